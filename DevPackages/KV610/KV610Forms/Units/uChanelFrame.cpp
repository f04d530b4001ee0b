#include "uChanelFrame.h"

#include "Exception.h"
#include "Format.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Graphics.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "TMBClient.h"
#include "TMBLib.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TKVRegLable.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKVControlsLib.h"
#include "uKVPassword.h"
#include "uKV610_DB_KV610Forms.h"
#include "uLanguage.h"
#include "uMBLetters.h"


namespace {

// The channel number as the module's fill prints it into register names.
QString ChanelTextOf(const Tdm* DM)
{
    return Format(DM->DBAutoFill->ChanelIDMask(), {DM->DBAutoFill->ChanelID()});
}

TPanel* NewPanel(QObject* Owner, TWinControl* Parent, const QString& Name, TAlign Align)
{
    auto* p = new TPanel(Owner);
    p->SetName(Name);
    p->SetParent(Parent);
    p->SetAlign(Align);
    p->SetBevelOuter(bvNone);
    p->SetCaption(QString());
    return p;
}

TLabel* NewLabel(QObject* Owner, TWinControl* Parent, const QString& Name, const QString& Caption, int Left)
{
    auto* l = new TLabel(Owner);
    l->SetName(Name);
    l->SetParent(Parent);
    l->SetCaption(Caption);
    l->SetLeft(Left);
    l->SetTop(11);
    return l;
}

QString FamilyText(const QString& Name, const QString& Default = QStringLiteral("Error"))
{
    if (!DB_KV610_Connected() || !DB_KV610Forms->Lang) return Default;
    return DB_KV610Forms->Lang->LangReadStr(QStringLiteral("KV610Forms"), QStringLiteral("ChnlFrame"),
                                            QStringLiteral("Msg"), Name, Default);
}

// The name Dest holds under the mask Source's register Name comes from: the source's channel text
// exchanged for the destination's at its first place.
QString PartnerName(const QString& Name, const QString& SourceChanel, const QString& DestChanel)
{
    const qsizetype at = SourceChanel.isEmpty() ? -1 : Name.indexOf(SourceChanel);
    if (at < 0) return Name;
    return Name.left(at) + DestChanel + Name.mid(at + SourceChanel.size());
}

} // namespace

TChnlFrame::TChnlFrame(QObject* AOwner) : TfrmPage(AOwner)
{
    SetAlign(alClient);
    pnlTop = NewPanel(this, this, QStringLiteral("pnlTop"), alTop);
    pnlTop->SetHeight(36);
    lblChnlName = new TKVRegLable(this);
    lblChnlName->SetName(QStringLiteral("lblChnlName"));
    lblChnlName->SetParent(pnlTop);
    lblChnlName->SetAlign(alLeft);
    lblChnlName->SetLayout(tlCenter);
    lblChnlCaption = new TKVRegLable(this);
    lblChnlCaption->SetName(QStringLiteral("lblChnlCaption"));
    lblChnlCaption->SetParent(pnlTop);
    lblChnlCaption->SetAlign(alLeft);
    lblChnlCaption->SetLayout(tlCenter);
    btnSave = new TButton(this);
    btnSave->SetName(QStringLiteral("btnSave"));
    btnSave->SetParent(pnlTop);
    btnSave->SetCaption(QStringLiteral("Сохранить"));
    btnSave->SetBounds(0, 5, 100, 26);
    btnSave->SetAlign(alRight);
    btnSave->SetEnabled(false);
    btnSave->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { btnSaveClick(); }); }));

    pnlBottom = NewPanel(this, this, QStringLiteral("pnlBottom"), alBottom);
    pnlBottom->SetHeight(36);
    lblCopy = NewLabel(this, pnlBottom, QStringLiteral("lblCopy"), QStringLiteral("Скопировать настройки "), 8);
    lblNameCopy = NewLabel(this, pnlBottom, QStringLiteral("lblNameCopy"), QString(), 150);
    lblNameCopy->Font()->SetStyle(TFontStyles(fsBold));
    lblTo = NewLabel(this, pnlBottom, QStringLiteral("lblTo"), QStringLiteral("в"), 200);
    cbbCopy = new TComboBox(this);
    cbbCopy->SetName(QStringLiteral("cbbCopy"));
    cbbCopy->SetParent(pnlBottom);
    cbbCopy->SetBounds(215, 7, 90, 21);
    cbbCopy->SetDropDownCount(14);
    btnCopy = new TButton(this);
    btnCopy->SetName(QStringLiteral("btnCopy"));
    btnCopy->SetParent(pnlBottom);
    btnCopy->SetCaption(QStringLiteral("Копировать"));
    btnCopy->SetBounds(315, 5, 81, 26);
    btnCopy->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { btnCopyClick(); }); }));

    pnlMain = NewPanel(this, this, QStringLiteral("pnlMain"), alClient);
    if (DB_KV610_Connected() && DB_KV610Forms->Lang)
        DB_KV610Forms->Lang->LangLoadFormCaptions(QStringLiteral("KV610Forms"), QStringLiteral("ChnlFrame"), this);
}

void TChnlFrame::SetChanelId(int Value)
{
    fChanelId = Value;
}

void TChnlFrame::LoadCopyList(TStrings* Value, int SelfItem)
{
    if (SelfItem < 0 || !Value) return;
    if (SelfItem > Value->Count() - 1) throw Exception(QStringLiteral("SelfItem not in range"));
    TStrings* items = cbbCopy->Items();
    items->Clear();
    for (int i = 0; i < Value->Count(); ++i)
        if (i != SelfItem) items->AddObject(Value->Strings(i), Value->QObjects(i));
    lblNameCopy->SetCaption(Value->Strings(SelfItem));
    if (items->Count() > 0) {
        cbbCopy->SetItemIndex(0);
        items->AddObject(QStringLiteral("все"), nullptr);
    }
}

void TChnlFrame::SetDM(Tdm* Value)
{
    TfrmPage::SetDM(Value);
    if (!Value) return;
    Value->DBLetter->OnReadAllRegs = [self = QPointer<TChnlFrame>(this)](TMBLetter* Letter) {
        if (self) Guarded([&] { self->OnReadAllRegs(Letter); });
    };
}

void TChnlFrame::OnReadAllRegs(TMBLetter*)
{
    ChekChange();
}

void TChnlFrame::OnCntrlChange(QObject*)
{
    ChekChange();
}

TNotifyEvent TChnlFrame::CntrlChangeEvent()
{
    return TNotifyEvent([self = QPointer<TChnlFrame>(this)](QObject* Sender) {
        if (self) self->OnCntrlChange(Sender);
    });
}

void TChnlFrame::ChekChange()
{
    btnSave->SetEnabled(IsChange());
}

bool TChnlFrame::IsChange()
{
    return TKVControlsLib::ChekValToSave(pnlMain) || TKVControlsLib::ChekValToSave(pnlTop);
}

void TChnlFrame::SaveChange()
{
    TKVControlsLib::WriteToDevAllKVControls(pnlTop);
    TKVControlsLib::WriteToDevAllKVControls(pnlMain);
    KVUpdate();
}

void TChnlFrame::KVUpdate()
{
    TfrmPage::KVUpdate();
    if (DM()) DM()->DBLetter->ReadAllRegs();
}

void TChnlFrame::btnSaveClick()
{
    SaveChange();
    if (DM() && DM()->DBLetter->Client()) DM()->DBLetter->Client()->ConfirmComandKV610();
}

void TChnlFrame::btnCopyClick()
{
    if (!KVPassword) throw Exception(QStringLiteral("KVPasword not assigned"));
    if (MessageBox(FamilyText(QStringLiteral("CopySettings")), FamilyText(QStringLiteral("Confirm")),
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (!Access() && !KVPassword->EnterPassword()) return;
    if (btnSave->Enabled()) {
        MessageBox(FamilyText(QStringLiteral("NoSaveData")), FamilyText(QStringLiteral("Attention")),
                   MB_OK | MB_ICONWARNING);
        return;
    }
    CopyChnlData();
}

void TChnlFrame::CopyChnlData()
{
    Tdm* own = DM();
    if (!own) return;
    const int selected = cbbCopy->ItemIndex();
    if (selected < 0) return;
    QStringList skipped;
    if (auto* target = qobject_cast<Tdm*>(cbbCopy->Items()->QObjects(selected))) {
        skipped = CopyDM(own, target);
        target->DBLetter->WriteAllRegs();
        CopyAddidionData(target->DBAutoFill->ChanelID());
    } else {
        for (int i = 0; i < cbbCopy->Items()->Count(); ++i) {
            auto* dest = qobject_cast<Tdm*>(cbbCopy->Items()->QObjects(i));
            if (!dest || dest == own) continue;
            skipped += CopyDM(own, dest);
            dest->DBLetter->WriteAllRegs();
        }
        CopyAddidionData(0);
    }
    WarnSkipped(skipped);
}

QStringList TChnlFrame::CopyDM(Tdm* Source, Tdm* Dest)
{
    QStringList skipped;
    if (!Source || !Dest) return skipped;
    TMBRegs* from = Source->DBLetter->Regs();
    TMBRegs* to = Dest->DBLetter->Regs();
    const QString sourceChanel = ChanelTextOf(Source);
    const QString destChanel = ChanelTextOf(Dest);
    for (int i = 0; i < from->Count(); ++i) {
        TMBReg* reg = from->GetItem(i);
        const QString name = PartnerName(reg->Name(), sourceChanel, destChanel);
        TMBReg* partner = to->GetItemByName(name);
        if (!partner || partner->DataAr().size() != reg->DataAr().size()) {
            skipped << name;
            continue;
        }
        partner->SetDataAr(reg->DataAr());
    }
    return skipped;
}

QStringList TChnlFrame::CopyDMBit(Tdm* Source, Tdm* Dest, int SourceBitIndex, int DestBitIndex)
{
    QStringList skipped;
    if (!Source || !Dest) return skipped;
    TMBRegs* from = Source->DBLetter->Regs();
    TMBRegs* to = Dest->DBLetter->Regs();
    const QString sourceChanel = ChanelTextOf(Source);
    const QString destChanel = ChanelTextOf(Dest);
    for (int i = 0; i < from->Count(); ++i) {
        TMBReg* reg = from->GetItem(i);
        const QString name = PartnerName(reg->Name(), sourceChanel, destChanel);
        TMBReg* partner = to->GetItemByName(name);
        const qsizetype bits = reg->DataAr().size() * 8;
        if (!partner || partner->DataAr().size() != reg->DataAr().size() || SourceBitIndex >= bits ||
            DestBitIndex >= bits || SourceBitIndex < 0 || DestBitIndex < 0) {
            skipped << name;
            continue;
        }
        // Bit n lies in byte n div 8 from the first byte, lowest bit first.
        TBytes merged = reg->DataAr();
        const bool value = (std::uint8_t(merged[SourceBitIndex / 8]) >> (SourceBitIndex % 8)) & 1;
        std::uint8_t& byte = reinterpret_cast<std::uint8_t&>(merged[DestBitIndex / 8]);
        byte = value ? std::uint8_t(byte | (1u << (DestBitIndex % 8))) : std::uint8_t(byte & ~(1u << (DestBitIndex % 8)));
        partner->SetDataAr(merged);
        reg->SetDataAr(merged);
    }
    return skipped;
}

void TChnlFrame::WarnSkipped(const QStringList& Skipped)
{
    if (Skipped.isEmpty()) return;
    MessageBox(QStringLiteral("Не скопированы (нет в устройстве или другой размер): %1").arg(Skipped.join(QStringLiteral(", "))),
               FamilyText(QStringLiteral("Attention"), QStringLiteral("Внимание")), MB_OK | MB_ICONWARNING);
}
