/*
 * Builds a frame of editors for the IED name, sub-network name, IP address, mask and gateway, and
 * keeps them in step with a TEthernetSettings object. SetEthernetSettings shows the object's
 * values; from then on an edit in one of the editors copies the whole set back, unless fShowing
 * marks that the frame itself is filling them. The port buttons take another path:
 * GetEthernetSettings builds a register list by name, DBLetter reads it, and DBLetterReadAllRegs
 * puts the bytes together as addresses. That read needs SetInfo first, because without a client
 * and a database connection it returns at once.
 */
#include "ufrmEthernetSettings.h"

#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "KV610/KV610Forms/IEC/udmCOMInit.h"
#include "KV610/KV610Forms/IEC/uEthernetSettings.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uDBAutoFill.h"
#include "uKVDevInfo.h"
#include "uLanguage.h"

namespace {

// An address editor's text as the settings take it: the blanks of a half-typed group read as nothing,
// an empty group as 0, so typing never raises on the way to a whole address.
QString EditorAddress(const TIPAddressEdit* Edit)
{
    QStringList parts = Edit->Text().split(u'.');
    for (QString& part : parts) {
        part.remove(u' ');
        if (part.isEmpty()) part = QStringLiteral("0");
    }
    return parts.join(u'.');
}

} // namespace

TfrmEthernetSettings::TfrmEthernetSettings(QObject* AOwner) : TFrame(AOwner)
{
    SetName(QStringLiteral("frmEthernetSettings"));
    SetBounds(0, 0, 356, 211);

    pnlIEDName = Row(this, QStringLiteral("pnlIEDName"), QStringLiteral("IED имя:"), lblIEDName);
    edtIEDName = new TEdit(this);
    edtIEDName->SetName(QStringLiteral("edtIEDName"));
    edtIEDName->SetParent(pnlIEDName);
    edtIEDName->SetBounds(110, 4, 205, 21);

    pnlSubNetworkName = Row(this, QStringLiteral("pnlSubNetworkName"), QStringLiteral("Имя подсети:"),
                            lblSubNetworkName);
    // Top-aligned rows are ordered by their Top, so this row is put just under the one before it;
    // the mask, gateway and button panels below do the same.
    pnlSubNetworkName->SetTop(pnlIEDName->Top() + pnlIEDName->Height());
    edtSubNetworkName = new TEdit(this);
    edtSubNetworkName->SetName(QStringLiteral("edtSubNetworkName"));
    edtSubNetworkName->SetParent(pnlSubNetworkName);
    edtSubNetworkName->SetBounds(110, 4, 205, 21);
    // The row is hidden, yet its editor still takes part in ToMuzzle and FromMuzzle, so the name
    // is carried through unseen.
    pnlSubNetworkName->SetVisible(false);

    grpEthernet = new TGroupBox(this);
    grpEthernet->SetName(QStringLiteral("grpEthernet"));
    grpEthernet->SetParent(this);
    grpEthernet->SetCaption(QStringLiteral("Ethernet:"));
    grpEthernet->SetAlign(alClient);
    const auto address = [this](const QString& Panel, const QString& Caption, TLabel*& Label, TPanel*& Row_,
                                TIPAddressEdit*& Edit, const QString& EditName) {
        Row_ = Row(grpEthernet, Panel, Caption, Label);
        Edit = new TIPAddressEdit(this);
        Edit->SetName(EditName);
        Edit->SetParent(Row_);
        Edit->SetBounds(110, 4, 120, 21);
    };
    address(QStringLiteral("pnlIP"), QStringLiteral("IP адрес:"), lblIP, pnlIP, edtIP, QStringLiteral("edtIP"));
    address(QStringLiteral("pnlSubNet"), QStringLiteral("Маска:"), lblSubNet, pnlSubNet, edtSubNet,
            QStringLiteral("edtSubNet"));
    address(QStringLiteral("pnlGateway"), QStringLiteral("Шлюз:"), lblGateway, pnlGateway, edtGateway,
            QStringLiteral("edtGateway"));
    pnlSubNet->SetTop(pnlIP->Top() + pnlIP->Height());
    pnlGateway->SetTop(pnlSubNet->Top() + pnlSubNet->Height());

    pnlGetEthernetSettings = new TPanel(this);
    pnlGetEthernetSettings->SetName(QStringLiteral("pnlGetEthernetSettings"));
    pnlGetEthernetSettings->SetParent(grpEthernet);
    pnlGetEthernetSettings->SetAlign(alTop);
    pnlGetEthernetSettings->SetTop(pnlGateway->Top() + pnlGateway->Height());
    pnlGetEthernetSettings->SetHeight(33);
    pnlGetEthernetSettings->SetBevelOuter(bvNone);
    pnlGetEthernetSettings->SetCaption(QString());
    const auto button = [this](const QString& Name, const QString& Caption, int Tag, int Left) {
        auto* b = new TButton(this);
        b->SetName(Name);
        b->SetParent(pnlGetEthernetSettings);
        b->SetCaption(Caption);
        // Tag is the port number. It completes the hint and is captured by value for the click, so
        // 2 gives "Eth2" and calls GetEthernetSettings(2).
        b->SetTag(Tag);
        b->SetBounds(Left, 4, 120, 25);
        b->SetHint(QStringLiteral("Получить настройки порта Eth%1").arg(Tag));
        b->SetShowHint(true);
        b->SetOnClick(TNotifyEvent([this, Tag](QObject*) { Guarded([this, Tag] { GetEthernetSettings(Tag); }); }));
        return b;
    };
    btnGetEthernetSettings1 = button(QStringLiteral("btnGetEthernetSettings1"), QStringLiteral("Настройки Eth1"), 1, 10);
    btnGetEthernetSettings2 = button(QStringLiteral("btnGetEthernetSettings2"), QStringLiteral("Настройки Eth2"), 2, 220);

    DBAutoFill = new TDBMBRegsAutoFill(this);
    DBAutoFill->SetName(QStringLiteral("DBAutoFill"));
    DBLetter = new TMBLetterAutoFill(this);
    DBLetter->SetName(QStringLiteral("DBLetter"));
    DBAutoFill->SetMBLetter(DBLetter);
    DBLetter->OnReadAllRegs = [this](TMBLetter*) { DBLetterReadAllRegs(); };

    // One handler serves all five editors, since FromMuzzle copies the whole set whichever of them
    // changed.
    const TNotifyEvent changed([this](QObject*) { Guarded([this] { EthernetSettingsFromMuzzle(); }); });
    for (TCustomEdit* e : {static_cast<TCustomEdit*>(edtIEDName), static_cast<TCustomEdit*>(edtSubNetworkName),
                           static_cast<TCustomEdit*>(edtIP), static_cast<TCustomEdit*>(edtSubNet),
                           static_cast<TCustomEdit*>(edtGateway)})
        e->SetOnChange(changed);

    if (DB_KV610_Connected() && DB_KV610Forms->Lang)
        DB_KV610Forms->Lang->LangLoadFormCaptions(QStringLiteral("DezUdivu"), Name(), this);
    ClearMuzzle();
}

TfrmEthernetSettings::~TfrmEthernetSettings() = default;

// Name must begin with a three-letter prefix, because mid(3) drops it to name the label: "pnlIP"
// yields "lblIP". The new label is handed back through the reference.
TPanel* TfrmEthernetSettings::Row(TWinControl* Parent, const QString& Name, const QString& Caption, TLabel*& Label)
{
    auto* p = new TPanel(this);
    p->SetName(Name);
    p->SetParent(Parent);
    p->SetAlign(alTop);
    p->SetHeight(29);
    p->SetBevelOuter(bvNone);
    p->SetCaption(QString());
    Label = new TLabel(this);
    Label->SetName(QStringLiteral("lbl") + Name.mid(3));
    Label->SetParent(p);
    Label->SetAutoSize(false);
    Label->SetAlignment(taRightJustify);
    Label->SetBounds(4, 7, 100, 13);
    Label->SetCaption(Caption);
    return p;
}

// A null Value takes the client away, after which GetEthernetSettings does nothing.
void TfrmEthernetSettings::SetInfo(IDevInfo* Value)
{
    fInfo = Value;
    DBLetter->SetClient(Value ? Value->GetClient() : nullptr);
    if (DB_KV610Forms) {
        DBLetter->Regs()->SetMBTypeInfo(DB_KV610Forms->ti);
        DBAutoFill->SetDBConnection(DB_KV610Forms->DBCon);
    }
}

void TfrmEthernetSettings::SetEthernetSettings(TEthernetSettings* Value)
{
    // Held through a QPointer: if the object is destroyed first, this turns null and later edits
    // go nowhere.
    fEthernetSettings = Value;
    ToMuzzle(Value);
}

void TfrmEthernetSettings::ToMuzzle(const TEthernetSettings* Value)
{
    if (!Value) {
        ClearMuzzle();
        return;
    }
    // The editors' change events would copy the half-shown values back into the object.
    fShowing = true;
    // The default texts for empty names are not written to Value here. The next FromMuzzle stores
    // what the editors hold, so an empty sub-network name then becomes "None".
    edtIEDName->SetText(Value->IEDName.isEmpty() ? TEthernetSettings::cDefaultIEDName : Value->IEDName);
    edtSubNetworkName->SetText(Value->SubNetName.isEmpty() ? QStringLiteral("None") : Value->SubNetName);
    edtIP->SetText(Value->IPAdress.GetFormatedStr());
    edtSubNet->SetText(Value->SubNet.GetFormatedStr());
    edtGateway->SetText(Value->Gateway.GetFormatedStr());
    fShowing = false;
}

void TfrmEthernetSettings::FromMuzzle(TEthernetSettings* Value) const
{
    if (!Value) return;
    // An emptied IED name is replaced by the default, while the sub-network name below is stored
    // as typed, even when empty.
    Value->IEDName = edtIEDName->Text().isEmpty() ? TEthernetSettings::cDefaultIEDName : edtIEDName->Text();
    Value->IPAdress.SetValueStr(EditorAddress(edtIP));
    Value->SubNet.SetValueStr(EditorAddress(edtSubNet));
    Value->Gateway.SetValueStr(EditorAddress(edtGateway));
    Value->SubNetName = edtSubNetworkName->Text();
}

void TfrmEthernetSettings::ClearMuzzle()
{
    // Keeps the bound object from being overwritten with blanks while the editors are emptied one
    // by one.
    fShowing = true;
    edtIEDName->Clear();
    edtSubNetworkName->Clear();
    edtIP->Clear();
    edtSubNet->Clear();
    edtGateway->Clear();
    fShowing = false;
}

void TfrmEthernetSettings::EthernetSettingsFromMuzzle()
{
    if (fShowing) return;
    FromMuzzle(fEthernetSettings);
}

void TfrmEthernetSettings::GetEthernetSettings(int Port)
{
    if (Port < 1 || Port > 2 || !DBAutoFill->DBConnection() || !DBLetter->Client()) return;
    // Both lists are emptied so that registers of a port read earlier do not mix with the new
    // ones. The names must be in place before FillRegs, and FillRegs must run before ReadAllRegs;
    // the outcome arrives in DBLetterReadAllRegs.
    DBAutoFill->RegNameList()->Clear();
    DBLetter->Regs()->Clear();
    for (const QString& name : TdmCOMInit::Get_COM_Ether_RegNames(std::uint8_t(Port)))
        DBAutoFill->RegNameList()->Add(name);
    DBAutoFill->FillRegs();
    DBLetter->ReadAllRegs();
}

void TfrmEthernetSettings::DBLetterReadAllRegs()
{
    // A port read that did not come back whole leaves the editors as they were.
    if (DBLetter->RunFailed()) return;
    TIPAdress ip, gateway, mask;
    TMBRegs* regs = DBLetter->Regs();
    for (int i = 0; i < regs->Count(); ++i) {
        TMBReg* reg = regs->Items(i);
        // A register without data is skipped, which leaves its group at the initial value of the
        // TIPAdress.
        if (reg->DataAr().isEmpty()) continue;
        const std::uint8_t value = std::uint8_t(reg->DataAr()[0]);
        // The digit in the register name is the group index: a name containing "Ether_IP2" with
        // first byte 5 sets group 2 of ip to 5, so the order of the registers does not matter.
        for (int j = 0; j < 4; ++j) {
            if (reg->Name().contains(QStringLiteral("Ether_IP%1").arg(j))) ip.SetValue(j, value);
            if (reg->Name().contains(QStringLiteral("Ether_Gateway%1").arg(j))) gateway.SetValue(j, value);
            if (reg->Name().contains(QStringLiteral("Ether_Mask%1").arg(j))) mask.SetValue(j, value);
        }
    }
    // fShowing stays false here, so the new texts reach the bound settings object through the
    // change handler. The first call can store the new IP beside the old mask and gateway; after
    // the last one all three are new.
    edtIP->SetText(ip.GetFormatedStr());
    edtSubNet->SetText(mask.GetFormatedStr());
    edtGateway->SetText(gateway.GetFormatedStr());
}
