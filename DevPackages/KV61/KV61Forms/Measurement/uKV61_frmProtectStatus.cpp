/*
 * Shows protection states as a grid of lamps: rows are bits, columns are registers, and a cell
 * lights when its bit is set. Init or LoadLayoutFromText parses the layout, and LoadLayout turns
 * it into captions, fRegNames (indexed by grid column) and fBitIndexes (indexed by row minus one),
 * which later reads rely on. KVUpdate starts a read, DBLetterReadAllRegs receives its end, and
 * ProcessRegsAfterRead repaints the cells. The fIsBusy flag spans one read turn, and
 * OnUpdateStatus is asked or told at each stage so that several windows can take turns.
 */
#include "KV61/KV61Forms/Measurement/uKV61_frmProtectStatus.h"

#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "ImgList.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "Messages.h"
#include "QueryList.h"
#include "TKVRegImage.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uKVLib.h"
#include "uLanguage.h"
#include "uStatusQueue.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableWidget>
#include <array>

TKV61_frmProtectStatus::TKV61_frmProtectStatus(QObject* AOwner) : TForm(AOwner), QList(new TQueryGroupList)
{
    SetName(QStringLiteral("frmProtectStatus"));
    setWindowFlag(Qt::Tool, true);
    SetCaption(QStringLiteral("Статус защит"));
    SetHint(QStringLiteral("Статус защит"));
    il = new TImageList(this);
    il->SetName(QStringLiteral("il"));
    // The order fixes the image indexes: None is 0, LedGreen is 1 and LedRed is 2. GetBitImageIdx
    // returns these numbers directly, so reordering the names would change the lamp colours.
    for (const char* name : {"None", "LedGreen", "LedRed"})
        il->Add(TKVRegImage::LoadResourcePicture(QString::fromLatin1(name)));
    pnlBtn = new TPanel(this);
    pnlBtn->SetName(QStringLiteral("pnlBtn"));
    pnlBtn->SetParent(this);
    pnlBtn->SetAlign(alBottom);
    pnlBtn->SetHeight(6);
    pnlBtn->SetBevelOuter(bvNone);
    pnlBtn->SetCaption(QString());
    grd = new TStringGrid(this);
    grd->SetName(QStringLiteral("grd"));
    grd->SetParent(this);
    grd->SetAlign(alClient);
    grd->SetScrollBars(ssVertical);
    grd->SetDefaultColWidth(80);
    grd->SetDefaultRowHeight(24);
    grd->SetImages(il);
    grd->Table()->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBLetter = new TMBLetterAutoFill(this);
    DBLetter->SetName(QStringLiteral("DBLetter"));
    DBAutoFill = new TDBMBRegsAutoFill(this);
    DBAutoFill->SetName(QStringLiteral("DBAutoFill"));
    DBAutoFill->SetMBLetter(DBLetter);
    DBLetter->OnReadAllRegs = [this](TMBLetter* Sender) { DBLetterReadAllRegs(Sender); };
}

TKV61_frmProtectStatus::~TKV61_frmProtectStatus()
{
    // The queue handler was added under this window as its key, so the same key removes it before
    // the window goes away.
    if (fWatched) fWatched->OnClearWaitQueue.Remove(this);
    // The letter object outlives this destructor body, so the callback is dropped here to keep a
    // late reply from reaching a window that is half destroyed.
    DBLetter->OnReadAllRegs = nullptr;
}

void TKV61_frmProtectStatus::InitForm(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon)
{
    DBLetter->SetClient(MBClient);
    DBLetter->Regs()->SetMBTypeInfo(MBTypeInfo);
    DBAutoFill->SetDBConnection(DBCon);
}

// Info must not be null, while its map may be, in which case the type info and the connection are
// passed as null. LoadLayout has to run before FillRegs because it is what puts the column
// registers into RegNameList.
void TKV61_frmProtectStatus::Init(TKV61Common_Info* Info)
{
    fInfo = Info;
    TKV61_ModBusMap* map = Info->ModBusMap();
    InitForm(Info->Client, map ? map->ti : nullptr, map ? map->DBCon : nullptr);
    QList->Clear();
    QList->ImportFromStrWithTabs(Info->GetStorageStrValue(QStringLiteral("frmMeasurement\\ProtectStatus")), true);
    LoadLayout();
    DBAutoFill->FillRegs();
    if (KVLib && KVLib->Lang())
        KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KV61Forms"), QStringLiteral("frmProtectStatus"), this);
}

// Replaces the layout without Info or a storage read. Unlike Init it does not call FillRegs
// itself, so the caller decides when the registers are filled.
void TKV61_frmProtectStatus::LoadLayoutFromText(const QString& Text)
{
    QList->Clear();
    QList->ImportFromStrWithTabs(Text, true);
    LoadLayout();
}

// A missing "Columns" or "Rows" list counts as empty, which leaves a grid of one column and a
// header row. With 3 columns and 5 rows the grid gets 3 columns and 6 grid rows, the first row and
// the first column being fixed.
void TKV61_frmProtectStatus::LoadLayout()
{
    TQueryList* columns = QList->GetItemList(QStringLiteral("Columns"));
    TQueryList* rows = QList->GetItemList(QStringLiteral("Rows"));
    const int colCount = columns ? columns->Count() : 0;
    const int rowCount = rows ? rows->Count() : 0;
    grd->SetColCount(std::max(1, colCount));
    grd->SetRowCount(rowCount + 1);
    grd->SetFixedRows(1);
    grd->SetFixedCols(colCount > 1 ? 1 : 0);
    // QVector's fill with a size also resizes, so indexes left from a longer previous layout are
    // gone.
    fBitIndexes.fill(0, rowCount);
    for (int r = 0; r < rowCount; ++r) {
        QString key, value;
        rows->GetKeyAndValue(r, QStringLiteral("0"), key, value);
        if (fLayoutKeyFirst) std::swap(key, value);
        grd->SetCells(0, r + 1, RowCaption(key));
        bool ok = false;
        // The text "5" gives bit 5, while "32", "-1" or a text that is no number gives -1, which
        // ProcessRegsAfterRead treats as a lamp that stays off.
        const int bit = value.trimmed().toInt(&ok);
        // A bit outside a 32-bit state word never lights.
        fBitIndexes[r] = ok && bit >= 0 && bit < 32 ? bit : -1;
    }
    DBAutoFill->RegNameList()->Clear();
    // The list keeps an empty name for a column without a register, so that the index in fRegNames
    // stays equal to the grid column.
    fRegNames = QStringList(std::max(1, colCount), QString());
    for (int c = 0; c < colCount; ++c) {
        QString key, value;
        columns->GetKeyAndValue(c, QStringLiteral("-"), key, value);
        if (fLayoutKeyFirst) std::swap(key, value);
        grd->SetCells(c, 0, ColCaption(key));
        // A missing value reads as "-" through the default above. Such a column, typically the
        // caption column 0, gets its heading but no lamps and no register.
        if (value.isEmpty() || value == QStringLiteral("-")) continue;
        DBAutoFill->RegNameList()->Add(value);
        fRegNames[c] = value;
        for (int row = 1; row <= rowCount; ++row)
            AddBitImage(c, row, false);
    }
    FixWidth();
}

// The lambda holds a guarded pointer, so a destroyed Info leaves the caption untranslated instead
// of being dereferenced.
QString TKV61_frmProtectStatus::RowCaption(const QString& Caption)
{
    QPointer<TKV61Common_Info> info = fInfo;
    return KV61::TranslateWithDigits(Caption, [info](const QString& S) {
        return info ? info->GetLangTranslationShort(S) : S;
    });
}

QString TKV61_frmProtectStatus::ColCaption(const QString& Caption)
{
    return KV61::KV61_Lib ? KV61::KV61_Lib->GetLangPropValue(QStringLiteral("-"), Caption) : Caption;
}

// Sizes the window to the grid. For three columns of 80 and six grid rows of 24 the client width
// is 240 + 24 = 264 and the client height is 144 + 6 + 8 = 158.
void TKV61_frmProtectStatus::FixWidth()
{
    int width = 0;
    for (int c = 0; c < grd->ColCount(); ++c)
        width += grd->ColWidths(c);
    const int height = grd->DefaultRowHeight() * grd->RowCount();
    SetClientWidth(width + 24);
    SetClientHeight(height + pnlBtn->Height() + 8);
    // Only the height can change.
    setFixedWidth(Width());
}

int TKV61_frmProtectStatus::GetBitImageIdx(int Col, int, bool Bit)
{
    if (!Bit) return 0;
    return Col == 1 || Col == 2 ? Col : 0;
}

void TKV61_frmProtectStatus::AddBitImage(int Col, int Row, bool Bit)
{
    grd->AddImageIdx(Col, Row, GetBitImageIdx(Col, Row, Bit));
}

void TKV61_frmProtectStatus::HandleBitValue(int Col, int Row, bool Bit)
{
    grd->SetImageIdx(Col, Row, GetBitImageIdx(Col, Row, Bit));
}

void TKV61_frmProtectStatus::ProcessRegsAfterRead()
{
    // Column 0 carries the row captions, so lamps start at column 1.
    for (int col = 1; col < fRegNames.size(); ++col) {
        if (fRegNames[col].isEmpty()) continue;
        TMBReg* reg = DBLetter->Regs()->GetItemByName(fRegNames[col]);
        if (!reg) continue; // a register the model lacks keeps its cells as they are
        const std::uint32_t value = std::uint32_t(DBLetter->Regs()->RegValueByName(fRegNames[col]).Int);
        // The word is split low byte first, so bit numbers count from the least significant bit:
        // 0x0105 becomes 5, 1, 0, 0.
        const std::array<std::uint8_t, 4> bytes{std::uint8_t(value), std::uint8_t(value >> 8),
                                                std::uint8_t(value >> 16), std::uint8_t(value >> 24)};
        for (int row = 1; row <= fBitIndexes.size(); ++row) {
            const int bit = fBitIndexes[row - 1];
            // The test for a negative index comes first, so GetBit is not called with -1.
            HandleBitValue(col, row, bit >= 0 && KV61::GetBit(bytes, bit) != 0);
        }
    }
    grd->Table()->viewport()->update();
}

// Without a handler the answer is yes, which lets the window work outside a status queue.
bool TKV61_frmProtectStatus::UpdateStatus(TUpdateStatusKind Kind)
{
    return !OnUpdateStatus || OnUpdateStatus(this, Kind);
}

void TKV61_frmProtectStatus::KVUpdate()
{
    if (!UpdateStatus(TUpdateStatusKind::usUpdate)) return;
    QStringList names;
    for (const QString& n : fRegNames)
        if (!n.isEmpty()) names << n;
    // The flag is raised before the read starts, so a reply that arrives inside the call can clear
    // it, and EndTurnWithoutReply then sees a finished turn.
    fIsBusy = true;
    try {
        if (!names.isEmpty() && DBLetter->Client()) DBLetter->ReadRegsByName(names);
    } catch (...) {
        // A read that failed to start also has to give up its turn before the error travels on.
        EndTurnWithoutReply();
        throw;
    }
    EndTurnWithoutReply();
}

void TKV61_frmProtectStatus::EndTurnWithoutReply()
{
    // A turn that put nothing on the line (no column register the model knows, no line) gets no reply
    // to end it, and the queue would wait for it for good.
    if (!fIsBusy || DBLetter->RunActive()) return;
    fIsBusy = false;
    UpdateStatus(TUpdateStatusKind::usAfter);
}

// The busy flag drops before anything else. A refusal of usBefore skips only the repaint, and
// usAfter is still sent.
void TKV61_frmProtectStatus::DBLetterReadAllRegs(TMBLetter*)
{
    fIsBusy = false;
    // The turn moves on even when the bits cannot be shown: a failure goes to the exception guard.
    if (UpdateStatus(TUpdateStatusKind::usBefore)) Guarded([this] { ProcessRegsAfterRead(); });
    UpdateStatus(TUpdateStatusKind::usAfter);
}

// Needs an owner that implements IUpdateGroup and has its tab active; without such an owner the
// answer is no, even for a visible window.
bool TKV61_frmProtectStatus::IsUpdatePossible()
{
    auto* group = Owner() ? qobject_cast<IUpdateGroup*>(Owner()) : nullptr;
    return group && group->IsTabActive() && isVisible();
}

void TKV61_frmProtectStatus::PostUpdateStatusMessage()
{
    // Posted in emulation too: the grid has no other refresh.
    PostMessage(this, WM_UPDATE_STATUS);
}

bool TKV61_frmProtectStatus::event(QEvent* e)
{
    if (int(e->type()) == WM_UPDATE_STATUS) {
        // The read runs inside a Qt event handler, which exceptions must not leave, hence the
        // guard.
        Guarded([this] { KVUpdate(); });
        return true;
    }
    return TForm::event(e);
}

void TKV61_frmProtectStatus::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    Guarded([this] {
        WasActive = true;
        // With automatic updates off the window reads at once; with them on, the usShow answer
        // decides whether it reads now.
        if (!EnableAutoUpdate(-1) || EnableKVUpdate()) KVUpdate();
    });
}

void TKV61_frmProtectStatus::WatchClientQueue(TMBClient* Client, const std::function<void()>& OnDiscarded)
{
    // The earlier handler goes first, so a repeated call leaves one registration, and a null
    // Client simply ends the watching.
    if (fWatched) fWatched->OnClearWaitQueue.Remove(this);
    fWatched = Client;
    if (!Client) return;
    QPointer<TKV61_frmProtectStatus> self = this;
    Client->OnClearWaitQueue.Add(this, [self, OnDiscarded](QObject*) {
        if (!self) return;
        // A discarded read gets no reply, so the busy flag is cleared here before the queue is
        // told to go on.
        self->fIsBusy = false;
        if (OnDiscarded) OnDiscarded();
    });
}
