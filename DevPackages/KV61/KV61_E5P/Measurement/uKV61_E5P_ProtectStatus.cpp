/*
 * Builds the windows that show protection states as a grid of bits, with the active setting group
 * above it, and the pages that host a status tree. On Init the grid window looks up the bit type
 * of the group register and hooks the client's queue; after a read, the inherited code hands each
 * grid cell to the virtual bit handlers, and the label is refreshed from the same register. The
 * E58 variant takes its turns from its own queue through Queue() and changes which columns the
 * handlers accept. The hosting pages own one tree page, made in Init, and pass updates and
 * activation on to it.
 */
#include "uKV61_E5P_ProtectStatus.h"

#include "uKV61_E5P_frmMeasurement.h"
#include "ufrmKV61_E5P_Load_DBTreePage.h"

#include "ExtCtrls.h"
#include "Grids.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "MBRegTypeCollections.h"
#include "MBRegTypeItems.h"
#include "StdCtrls.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uKVLib.h"
#include "uLanguage.h"
#include "uMBLetters.h"

namespace {

const QString cWSG = QStringLiteral("Work_Set_Group");

} // namespace

TKV61_E5P_ProtectStatus::TKV61_E5P_ProtectStatus(QObject* AOwner) : TKV61_frmProtectStatus(AOwner)
{
    // "register = caption" columns and "bit = caption" rows.
    fLayoutKeyFirst = true;
    DBAutoFill->SetChanelID(-1);
    SetCaption(QStringLiteral("Состояние защит"));
    SetHint(QStringLiteral("Состояние защит"));
    pnlTop = new TPanel(this);
    pnlTop->SetName(QStringLiteral("pnlTop"));
    pnlTop->SetParent(this);
    pnlTop->SetAlign(alTop);
    pnlTop->SetHeight(28);
    pnlTop->SetBevelOuter(bvNone);
    pnlTop->SetCaption(QString());
    lblGroupCaption = new TLabel(this);
    lblGroupCaption->SetName(QStringLiteral("lblGroupCaption"));
    lblGroupCaption->SetParent(pnlTop);
    lblGroupCaption->SetBounds(8, 6, 110, 16);
    lblGroupCaption->SetCaption(QStringLiteral("Группа уставок:"));
    lblGroupValue = new TLabel(this);
    lblGroupValue->SetName(QStringLiteral("lblGroupValue"));
    lblGroupValue->SetParent(pnlTop);
    lblGroupValue->SetBounds(122, 6, 40, 16);
    // Shown only until the first read, when ProcessRegsAfterRead puts in the register's value.
    lblGroupValue->SetCaption(QStringLiteral("1"));
}

TStatusQueue* TKV61_E5P_ProtectStatus::Queue() const
{
    return E5P_Queue;
}

void TKV61_E5P_ProtectStatus::Init(TKV61Common_Info* Info)
{
    // Cleared first so that a repeated Init can't keep a type from an earlier lookup. It stays
    // null unless the register exists and is binary, and HandleBitValue then leaves the text cells
    // alone.
    WSG_Type = nullptr;
    TKV61_frmProtectStatus::Init(Info);
    const int widths[] = {64, 78, 89, 87};
    // Stops at the shorter of the grid and the width table, so a layout with fewer or more than
    // four columns is fine.
    for (int c = 0; c < grd->ColCount() && c < 4; ++c)
        grd->SetColWidths(c, widths[c]);
    TMBReg* reg = DBLetter->Regs()->GetItemByName(cWSG);
    TMBTypeInfo* types = DBLetter->Regs()->MBTypeInfo();
    if (reg && types && reg->RegType() == rtBin) WSG_Type = types->TypeBins()->GetItemByName(reg->RegTypeName());
    if (Info) {
        // The callback may run after this window is destroyed; the QPointer turns null then and
        // the call does nothing.
        QPointer<TKV61_E5P_ProtectStatus> self = this;
        WatchClientQueue(Info->Client, [self] {
            if (self && self->Queue()) self->Queue()->ResetInProgress();
        });
    }
}

bool TKV61_E5P_ProtectStatus::UpdateStatus(TUpdateStatusKind Kind)
{
    TStatusQueue* queue = Queue();
    // Without a queue the answer is false and no turn is taken.
    return queue && queue->UpdateStatus(this, Kind);
}

void TKV61_E5P_ProtectStatus::AddBitImage(int Col, int Row, bool Bit)
{
    // From the setting-group column on the cells hold text only.
    if (Col < 3) TKV61_frmProtectStatus::AddBitImage(Col, Row, Bit);
}

void TKV61_E5P_ProtectStatus::HandleBitValue(int Col, int Row, bool Bit)
{
    if (Col < 3) {
        TKV61_frmProtectStatus::HandleBitValue(Col, Row, Bit);
        return;
    }
    // Row 0 holds the column captions, so grid row 1 asks for item 0 of the type, row 2 for item
    // 1.
    if (WSG_Type) grd->SetCells(Col, Row, WSG_Type->GetValue(Row - 1, Bit));
}

void TKV61_E5P_ProtectStatus::ProcessRegsAfterRead()
{
    TKV61_frmProtectStatus::ProcessRegsAfterRead();
    // Without the register the label shows 0.
    TMBReg* reg = DBLetter->Regs()->GetItemByName(cWSG);
    lblGroupValue->SetCaption(QString::number(reg ? DBLetter->Regs()->RegValueByName(cWSG).Int : 0));
}

// ---------------------------------------------------------------------------------------------------

TStatusQueue* TKV61_E58_ProtectStatus::Queue() const
{
    return E58_Queue;
}

void TKV61_E58_ProtectStatus::LoadLayout()
{
    // The inherited call comes first because the group register has to follow the layout's own;
    // each list is checked so that a layout already naming it doesn't get it twice.
    TKV61_frmProtectStatus::LoadLayout();
    // Read after the grid's registers, beyond its last column.
    if (DBAutoFill->RegNameList()->IndexOf(cWSG) < 0) DBAutoFill->RegNameList()->Add(cWSG);
    if (!fRegNames.contains(cWSG)) fRegNames << cWSG;
}

void TKV61_E58_ProtectStatus::AddBitImage(int Col, int Row, bool Bit)
{
    // Goes past the E5P override to the base window, so images aren't limited to the first three
    // columns.
    TKV61_frmProtectStatus::AddBitImage(Col, Row, Bit);
}

void TKV61_E58_ProtectStatus::HandleBitValue(int Col, int Row, bool Bit)
{
    // Drops the bits of the appended group register: in a grid of 4 columns, 0 to 3 pass and 4 is
    // ignored.
    if (Col < grd->ColCount()) TKV61_frmProtectStatus::HandleBitValue(Col, Row, Bit);
}

// ---------------------------------------------------------------------------------------------------

TKV61_E5P_SimpleStatusForm::TKV61_E5P_SimpleStatusForm(QObject* AOwner) : TKV61_SimpleMeasForm(AOwner) {}

void TKV61_E5P_SimpleStatusForm::Init(TKV61Common_Info* Info, const QString& KeyName)
{
    // A second Init replaces the tree page instead of stacking another over it.
    delete frmStatus;
    frmStatus = new Tfrm61_Status_TreePage(this);
    frmStatus->SetName(KeyName);
    frmStatus->SetParent(this);
    frmStatus->SetAlign(alClient);
    frmStatus->Init(Info);
    if (KVLib && KVLib->Lang()) KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KV61Forms"), Name(), this);
}

void TKV61_E5P_SimpleStatusForm::KVUpdate()
{
    TKV61_SimpleMeasForm::KVUpdate();
    if (frmStatus) frmStatus->KVUpdate();
}

void TKV61_E5P_SimpleStatusForm::FirstActive()
{
    TKV61_SimpleMeasForm::FirstActive();
    if (frmStatus) frmStatus->FirstActive();
}

TKV61_E5P_TechInfo::TKV61_E5P_TechInfo(QObject* AOwner) : TKV61_E5P_SimpleStatusForm(AOwner)
{
    SetCaption(QStringLiteral("Тех. информация"));
    SetHint(QStringLiteral("Техническая информация"));
    // Room for the tree and a page of counters beside it.
    SetClientWidth(680);
    SetClientHeight(300);
}
