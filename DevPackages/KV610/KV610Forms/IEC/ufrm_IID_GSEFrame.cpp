/*
 * Edits a list of GOOSE control blocks: names on the left, the selected block's fields on the
 * right. ToMuzzle rebuilds the names from the list and GSEClick loads the selected block into the
 * fields. In the other direction, DetailChange copies the fields back into that block on an edit,
 * so there is no separate save step. Both directions share the same controls, so code that fills
 * them first detaches the change handlers through AttachChange.
 */
#include "ufrm_IID_GSEFrame.h"

#include "Buttons.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "ExtCtrlsExt.h"
#include "KV610/KV610Forms/IEC/uEthernetSettings.h"
#include "KV610/KV610Forms/IEC/uIECListRename.h"
#include "KV610/KV610Forms/IEC/ufrmICDDataSet.h"
#include "KV610/KV610Forms/IEC/ufrm_IID_GSE.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "uKVImages.h"

#include <QCursor>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>

namespace {

// Pads with zeros to at least Digits upper-case digits: Hex(1, 3) gives "001".
QString Hex(unsigned Value, int Digits)
{
    return QStringLiteral("%1").arg(Value, Digits, 16, QLatin1Char('0')).toUpper();
}

// Empty or unreadable text counts as 0, so a field that is still being filled in never raises.
unsigned HexOf(const TEdit* Edit)
{
    bool ok = false;
    const unsigned v = Edit->Text().trimmed().toUInt(&ok, 16);
    return ok ? v : 0;
}

} // namespace

Tfrm_IID_GSE::Tfrm_IID_GSE(QObject* AOwner) : TFrame(AOwner)
{
    SetName(QStringLiteral("frm_IID_GSE"));
    SetBounds(0, 0, 360, 300);

    pnlLeft = new TPanel(this);
    pnlLeft->SetName(QStringLiteral("pnlLeft"));
    pnlLeft->SetParent(this);
    pnlLeft->SetAlign(alLeft);
    pnlLeft->SetWidth(120);
    pnlLeft->SetBevelOuter(bvNone);
    pnlLeft->SetCaption(QString());
    pnlBtn = new TPanel(this);
    pnlBtn->SetName(QStringLiteral("pnlBtn"));
    pnlBtn->SetParent(pnlLeft);
    pnlBtn->SetAlign(alTop);
    pnlBtn->SetHeight(26);
    pnlBtn->SetBevelOuter(bvNone);
    pnlBtn->SetCaption(QString());
    // Click is copied into the handler because the parameter is gone once this lambda returns.
    const auto button = [this](const QString& Name, const QString& Image, int Left, std::function<void()> Click) {
        auto* b = new TSpeedButton(this);
        b->SetName(Name);
        b->SetParent(pnlBtn);
        b->SetBounds(Left, 2, 23, 22);
        QImage glyph;
        TKVImages::GetResource(&glyph, Image);
        b->SetGlyph(glyph);
        b->SetOnClick(TNotifyEvent([Click](QObject*) { Guarded(Click); }));
        return b;
    };
    btnAdd = button(QStringLiteral("btnAdd"), QStringLiteral("ImgPlus"), 2, [this] { AddClick(); });
    btnDel = button(QStringLiteral("btnDel"), QStringLiteral("ImgMinus"), 27, [this] { DelClick(); });
    lbGSE = new TListBox(this);
    lbGSE->SetName(QStringLiteral("lbGSE"));
    lbGSE->SetParent(pnlLeft);
    lbGSE->SetAlign(alClient);
    lbGSE->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { GSEClick(); }); }));
    lbGSE->SetOnDblClick(TNotifyEvent([this](QObject*) {
        // The cursor position is turned into coordinates of the list's viewport, since it starts
        // out relative to the screen.
        Guarded([this] { Rename->BeginAt(lbGSE->ListWidget()->viewport()->mapFromGlobal(QCursor::pos())); });
    }));
    edtRename = new TEdit(this);
    edtRename->SetName(QStringLiteral("edtRename"));
    edtRename->SetParent(pnlLeft);
    // After an edit the helper reports the row and its new name to NameSaved, which updates the
    // block itself.
    Rename = new TIECListRename(lbGSE, edtRename, QStringLiteral("gse"),
                                [this](int Index, const QString& Name) { NameSaved(Index, Name); });

    Splitter = new TSplitter(this);
    Splitter->SetName(QStringLiteral("Splitter"));
    Splitter->SetParent(this);
    Splitter->SetAlign(alLeft);
    // Panel and splitter are both left-aligned; this position puts the splitter to the right of
    // the panel.
    Splitter->SetLeft(pnlLeft->Width());

    pnlRight = new TPanel(this);
    pnlRight->SetName(QStringLiteral("pnlRight"));
    pnlRight->SetParent(this);
    pnlRight->SetAlign(alClient);
    pnlRight->SetBevelOuter(bvNone);
    pnlRight->SetCaption(QString());
    const auto group = [this](const QString& Name, const QString& Caption, TAlign Align, int Height) {
        auto* g = new TGroupBox(this);
        g->SetName(Name);
        g->SetParent(pnlRight);
        g->SetCaption(Caption);
        g->SetAlign(Align);
        g->SetHeight(Height);
        return g;
    };
    grpGSEData = group(QStringLiteral("grpGSEData"), QStringLiteral("Данные GSE:"), alTop, 100);
    grpGSEConnection = group(QStringLiteral("grpGSEConnection"), QStringLiteral("GSE Connection:"), alClient, 0);

    // Shared by reference with the layout lambdas, so increasing it moves the next label and
    // control down by 26 pixels. In row 1 the label's top is 46 and the control's is 42.
    int row = 0;
    const auto label = [this, &row](TGroupBox* Group, const QString& Caption) {
        auto* l = new TLabel(this);
        l->SetParent(Group);
        l->SetCaption(Caption);
        l->SetBounds(8, 20 + row * 26, 95, 13);
    };
    const auto at = [&row](TControl* Control, int Width) { Control->SetBounds(105, 16 + row * 26, Width, 21); };
    const auto spin = [this](TGroupBox* Group, const QString& Name, int Max) {
        auto* s = new TSpinEdit(this);
        s->SetName(Name);
        s->SetParent(Group);
        s->SetMinValue(0);
        s->SetMaxValue(Max);
        return s;
    };
    const auto hex = [this](TGroupBox* Group, const QString& Name, int Digits) {
        auto* e = new TEdit(this);
        e->SetName(Name);
        e->SetParent(Group);
        // One H per digit, so Digits of 4 gives "HHHH": the field takes hexadecimal digits and no
        // more than four of them. This keeps the entered value within the width of the member it
        // is stored in.
        e->LineEdit()->setInputMask(QString(Digits, u'H'));
        return e;
    };

    label(grpGSEData, QStringLiteral("Набор данных:"));
    cbDataSet = new TComboBox(this);
    cbDataSet->SetName(QStringLiteral("cbDataSet"));
    cbDataSet->SetParent(grpGSEData);
    // An editable style, so a data set name that is not in the list can still be shown and kept.
    cbDataSet->SetStyle(csDropDown);
    at(cbDataSet, 130);
    ++row;
    label(grpGSEData, QStringLiteral("appId:"));
    edtAppId = new TEdit(this);
    edtAppId->SetName(QStringLiteral("edtGseAppId"));
    edtAppId->SetParent(grpGSEData);
    at(edtAppId, 130);
    ++row;
    label(grpGSEData, QStringLiteral("ConfVer:"));
    seConfRev = spin(grpGSEData, QStringLiteral("seConfRev"), 9);
    at(seConfRev, 50);

    // Positions are relative to the group box, so the second group starts again from the top.
    row = 0;
    label(grpGSEConnection, QStringLiteral("MAC:"));
    lblMac = new TLabel(this);
    lblMac->SetName(QStringLiteral("lblMac"));
    lblMac->SetParent(grpGSEConnection);
    edtMac6 = hex(grpGSEConnection, QStringLiteral("edtMac6"), 2);
    edtMac6->SetBounds(175, 16, 30, 21);
    // The fixed bytes end where the sixth byte's field begins.
    lblMac->SetAutoSize(false);
    lblMac->SetAlignment(taRightJustify);
    // With the field at 175 the label spans 78 to 173, which leaves two pixels between the fixed
    // bytes and the sixth.
    lblMac->SetBounds(edtMac6->Left() - 97, 20, 95, 13);
    ++row;
    label(grpGSEConnection, QStringLiteral("APPID:"));
    edtAPPID = hex(grpGSEConnection, QStringLiteral("edtAPPID"), 4);
    at(edtAPPID, 50);
    ++row;
    label(grpGSEConnection, QStringLiteral("VLAN-ID:"));
    edtVLAN_ID = hex(grpGSEConnection, QStringLiteral("edtVLAN_ID"), 3);
    at(edtVLAN_ID, 50);
    ++row;
    label(grpGSEConnection, QStringLiteral("VLAN-PRIORITY:"));
    seVLAN_PRIORITY = spin(grpGSEConnection, QStringLiteral("seVLAN_PRIORITY"), 7);
    at(seVLAN_PRIORITY, 50);
    ++row;
    label(grpGSEConnection, QStringLiteral("Min Time:"));
    // The largest value of the 32-bit signed time members.
    seMinTime = spin(grpGSEConnection, QStringLiteral("seMinTime"), 0x7FFFFFFF);
    at(seMinTime, 80);
    ++row;
    label(grpGSEConnection, QStringLiteral("Max Time:"));
    seMaxTime = spin(grpGSEConnection, QStringLiteral("seMaxTime"), 0x7FFFFFFF);
    at(seMaxTime, 80);

    edtRename->SetWidth(lbGSE->Width());
    ClearAll();
    AttachChange(true);
}

Tfrm_IID_GSE::~Tfrm_IID_GSE() = default;

// Connects or disconnects DetailChange for all detail fields at once. Calls are not counted: a
// single true attaches the handlers again even if an outer caller had detached them. A method that
// fills fields therefore detaches right before doing so.
void Tfrm_IID_GSE::AttachChange(bool Attach)
{
    const auto changed = [this](QObject* Sender) { Guarded([this, Sender] { DetailChange(Sender); }); };
    const TNotifyEvent e = Attach ? TNotifyEvent(changed) : TNotifyEvent();
    cbDataSet->SetOnChange(e);
    edtAppId->SetOnChange(e);
    seConfRev->SetOnChange(e);
    edtMac6->SetOnChange(e);
    edtAPPID->SetOnChange(e);
    edtVLAN_ID->SetOnChange(e);
    seVLAN_PRIORITY->SetOnChange(e);
    seMinTime->SetOnChange(e);
    seMaxTime->SetOnChange(e);
}

// Empties the list and the fields without touching any block. Were the handlers still attached,
// blanking a field could make DetailChange store blanks in the selected block.
void Tfrm_IID_GSE::ClearAll()
{
    AttachChange(false);
    lbGSE->Clear();
    cbDataSet->Clear();
    cbDataSet->SetText(QString());
    edtAppId->Clear();
    seConfRev->SetValue(0);
    lblMac->SetCaption(QString());
    edtMac6->Clear();
    edtAPPID->Clear();
    edtVLAN_ID->Clear();
    seVLAN_PRIORITY->SetValue(0);
    seMinTime->SetValue(0);
    seMaxTime->SetValue(0);
    AttachChange(true);
}

void Tfrm_IID_GSE::ToMuzzle()
{
    ClearAll();
    if (!fICDGSEList) return;
    // Names are added in list order, so a row number is also the block's index; SelectedGSE and
    // DelClick rely on this.
    for (const auto& gse : fICDGSEList->Items())
        lbGSE->Items()->Add(gse->gseName);
    // Returns to the row remembered by NameSaved, or to the last row when that one no longer
    // exists. With fRenameIndex 2 and two rows left, row 1 is chosen.
    lbGSE->SetItemIndex(fRenameIndex < lbGSE->Count() ? fRenameIndex : lbGSE->Count() - 1);
    GSEClick();
}

TICDGSE* Tfrm_IID_GSE::SelectedGSE() const
{
    // With no row selected the index is -1, for which Item returns nullptr.
    return fICDGSEList ? fICDGSEList->Item(lbGSE->ItemIndex()) : nullptr;
}

void Tfrm_IID_GSE::GSEClick()
{
    AttachChange(false);
    try {
        ShowGSE(SelectedGSE());
    } catch (...) {
        // Reattached on failure as well, or later edits would no longer reach the block.
        AttachChange(true);
        throw;
    }
    AttachChange(true);
}

// Expects the change handlers to be detached, as GSEClick arranges. Otherwise the first field set
// would make DetailChange store the previous block's remaining values in this one. Without a block
// the fields stay as they are.
void Tfrm_IID_GSE::ShowGSE(const TICDGSE* GSE)
{
    if (!GSE) return;
    // Refilled on each selection, so the choices follow the current data set list.
    cbDataSet->Clear();
    if (fICDDataSetList)
        for (const auto& ds : fICDDataSetList->dsList())
            cbDataSet->Items()->Add(ds->DataSetName());
    const int chosen = GSE->DataSetName.isEmpty() ? -1 : cbDataSet->Items()->IndexOf(GSE->DataSetName);
    cbDataSet->SetItemIndex(chosen);
    // A name missing from the list is shown as plain text. DetailChange reads the name back from
    // this box, so leaving it blank would erase the stored name at the next edit of another field.
    if (chosen < 0) cbDataSet->SetText(GSE->DataSetName);
    edtAppId->SetText(GSE->appId);
    seConfRev->SetValue(GSE->confRev);
    const TICDGSEConnection* c = GSE->GSEConnection;
    QString mac;
    // The first five bytes go into the label with a trailing dash, for example 01-0C-CD-01-00-,
    // and the sixth into the edit field, so the user can change just the last byte.
    for (int i = 0; i < 5; ++i)
        mac += Hex(c->MacAddres[std::size_t(i)], 2) + u'-';
    lblMac->SetCaption(mac);
    edtMac6->SetText(Hex(c->MacAddres[5], 2));
    edtAPPID->SetText(Hex(c->APPID, 4));
    edtVLAN_ID->SetText(Hex(c->VLAN_ID, 3));
    seVLAN_PRIORITY->SetValue(c->VLAN_PRIORITY);
    seMinTime->SetValue(c->MinTime);
    seMaxTime->SetValue(c->MaxTime);
}

void Tfrm_IID_GSE::AddClick()
{
    if (!fICDGSEList) return;
    ClearAll();
    fICDGSEList->AddGSE();
    ToMuzzle();
}

void Tfrm_IID_GSE::DelClick()
{
    // Does nothing when no row is selected. After the deletion the following blocks move up by
    // one, so the rows have to be rebuilt.
    if (!fICDGSEList || lbGSE->ItemIndex() < 0) return;
    fICDGSEList->Delete(lbGSE->ItemIndex());
    ToMuzzle();
}

void Tfrm_IID_GSE::NameSaved(int Index, const QString& Name)
{
    TICDGSE* gse = fICDGSEList ? fICDGSEList->Item(Index) : nullptr;
    if (!gse) return;
    gse->gseName = Name;
    // Remembered before ToMuzzle, which clears the list and would otherwise lose the renamed row.
    fRenameIndex = Index;
    ToMuzzle();
}

// Writes all fields to the selected block whichever control changed, so the fields have to show
// that block completely. Sender matters just for proposing an appId.
void Tfrm_IID_GSE::DetailChange(QObject* Sender)
{
    TICDGSE* gse = SelectedGSE();
    // An appId is proposed when the data set changes and the field is still empty, so existing
    // text is not replaced. With IEDName "A", block "gse1", data set "ds1" and Count 1 it becomes
    // "Agse1ds11". Count then grows, so the next proposal ends in a different number.
    if (Sender == cbDataSet && edtAppId->Text().isEmpty() && fEthernetSettings && fICDGSEList && gse) {
        // Detached so that setting the text does not enter DetailChange a second time; the new
        // appId is stored further down in this same call.
        AttachChange(false);
        edtAppId->SetText(fEthernetSettings->IEDName + gse->gseName + cbDataSet->Text() + QString::number(Count));
        AttachChange(true);
        ++Count;
    }
    if (!gse) return;
    gse->DataSetName = cbDataSet->Text();
    if (fICDDataSetList)
        if (TICDDataSet* ds = fICDDataSetList->Find(gse->DataSetName)) gse->DataSet = ds;
    gse->appId = edtAppId->Text();
    gse->confRev = std::uint8_t(seConfRev->Value());
    TICDGSEConnection* c = gse->GSEConnection;
    // Bytes 0 to 4 are left alone. The narrowing casts here lose nothing, because the masks limit
    // the fields to two, four and three hexadecimal digits: at most FF, FFFF and FFF.
    c->MacAddres[5] = std::uint8_t(HexOf(edtMac6));
    c->APPID = std::uint16_t(HexOf(edtAPPID));
    c->VLAN_ID = std::uint16_t(HexOf(edtVLAN_ID));
    c->VLAN_PRIORITY = std::uint8_t(seVLAN_PRIORITY->Value());
    c->MinTime = seMinTime->Value();
    c->MaxTime = seMaxTime->Value();
}
