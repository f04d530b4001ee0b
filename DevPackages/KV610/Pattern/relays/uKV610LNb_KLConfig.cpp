/*
 * Edits the mode of one output relay as a block scheme and a time diagram, each in four variants
 * of which SetActiveDiagram shows one. SetInfo loads captions and model diagrams, SetDM attaches
 * the editors to the registers of the selected relay, and SaveChange writes them to the device.
 * The variants share registers, so several editors hold the same value. The buttons open the
 * assignment dialogs, after which the relay is read again.
 */
#include "uKV610LNb_KLConfig.h"

#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Format.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "TKVSpinEdit.h"
#include "TMBRegs.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610LNb_KLDoubleImpuls.h"
#include "uKV610LNb_KLFixation.h"
#include "uKV610LNb_KLFunction.h"
#include "uKV610LNb_KLImpuls.h"
#include "uKV610LNb_KLPotential.h"
#include "uKV610LNb_KLReset.h"
#include "uKV610LNb_KLTimeDoubleImpuls.h"
#include "uKV610LNb_KLTimeFixation.h"
#include "uKV610LNb_KLTimeImpuls.h"
#include "uKV610LNb_KLTimePotential.h"
#include "uKV610LNb_LogicOut.h"
#include "uKV610Pattern_DiagramTexts.h"
#include "uKVControlsLib.h"
#include "uKVPassword.h"
#include "uLanguage.h"
#include "uMBLetters.h"

namespace KV610Pattern {

namespace {

// Makes a combo for a single bit. Both combos of this page sit on the same LOGIC register, bit 0
// for the gate type and bit 1 for the inversion.
TKVComboBox* NewBitCombo(QObject* Owner, TPanel* Parent, const QString& Name, int Bit)
{
    auto* c = new TKVComboBox(Owner);
    c->SetName(Name);
    c->SetParent(Parent);
    c->SetStyle(csDropDownList);
    c->SetBitNumber(Bit);
    c->SetShowRegCaption(true);
    c->SetBounds(120, 8, 90, 22);
    return c;
}

// Binds an editor to Name of DM's group, with the register's type and its current value.
template <class TEditor> void BindEditor(TEditor* Editor, Tdm* DM, const TMBReg& Reg)
{
    Editor->SetMBRegsAutoFill(DM->DBAutoFill);
    Editor->SetMBLetterAutoFill(DM->DBLetter);
    Editor->SetRegName(Reg.Name());
    Editor->SetRegTypeInfo(Reg);
    Editor->SetRegValue(Reg);
}

} // namespace

TfrmKLConfig::TfrmKLConfig(QObject* AOwner) : TKV610_TfrmPage(AOwner)
{
    SetName(QStringLiteral("frmKLConfig"));
    SetAlign(alClient);
    pgc = new TPageControl(this);
    pgc->SetName(QStringLiteral("pgc"));
    pgc->SetParent(this);
    pgc->SetAlign(alClient);
    tsKLDiagram = new TTabSheet(this);
    tsKLDiagram->SetName(QStringLiteral("tsKLDiagram"));
    tsKLDiagram->SetCaption(QStringLiteral("Блок-схема"));
    tsKLDiagram->SetPageControl(pgc);
    tsKLTimeDiagram = new TTabSheet(this);
    tsKLTimeDiagram->SetName(QStringLiteral("tsKLTimeDiagram"));
    tsKLTimeDiagram->SetCaption(QStringLiteral("Временная диаграмма"));
    tsKLTimeDiagram->SetPageControl(pgc);
    pgc->SetActivePage(tsKLDiagram);

    pnlTop = new TPanel(this);
    pnlTop->SetName(QStringLiteral("pnlTop"));
    pnlTop->SetParent(tsKLDiagram);
    pnlTop->SetAlign(alTop);
    pnlTop->SetHeight(38);
    pnlTop->SetBevelOuter(bvNone);
    pnlTop->SetCaption(QString());
    cbbLogic = NewBitCombo(this, pnlTop, QStringLiteral("cbbLogic"), 0);
    cbbInverse = NewBitCombo(this, pnlTop, QStringLiteral("cbbInverse"), 1);
    // Guarded reports an exception from the handler instead of letting it out into the event loop.
    // The same wrapping is used for the buttons below.
    cbbLogic->SetOnChange(TNotifyEvent([this](QObject* s) { Guarded([&] { cbbLogicChange(s); }); }));
    cbbInverse->SetOnChange(TNotifyEvent([this](QObject* s) { Guarded([&] { cbbInverseChange(s); }); }));
    pnlDiagram = new TPanel(this);
    pnlDiagram->SetName(QStringLiteral("pnlDiagram"));
    pnlDiagram->SetParent(tsKLDiagram);
    pnlDiagram->SetAlign(alClient);
    pnlDiagram->SetBevelOuter(bvNone);
    pnlDiagram->SetCaption(QString());

    // The frames start hidden on top of each other in the same area, and SetActiveDiagram later
    // picks one by its Tag.
    const auto place = [](TFrame* Frame, TWinControl* Parent) {
        Frame->SetParent(Parent);
        Frame->SetAlign(alClient);
        Frame->SetVisible(false);
    };
    frmKLImpuls = new TfrmKLImpuls(this);
    frmKLDoubleImpulse = new TfrmKLDoubleImpulse(this);
    frmKLPotential = new TfrmKLPotential(this);
    frmKLFixation = new TfrmKLFixation(this);
    for (TKLRelayScheme* s : BlockSchemes()) {
        place(s, pnlDiagram);
        s->btnKLSettings->SetOnClick(
            TNotifyEvent([this](QObject* o) { Guarded([&] { BtnKLFunctionClick(o); }); }));
        s->btnDI->SetOnClick(TNotifyEvent([this](QObject* o) { Guarded([&] { BtnLogicOutClick(o); }); }));
    }
    frmKLFixation->btnKLReset->SetOnClick(
        TNotifyEvent([this](QObject* o) { Guarded([&] { BtnResetClick(o); }); }));
    frmTimeImpuls = new TfrmKLTimeImpuls(this);
    frmKLTimeDoubleImpuls = new TfrmKLTimeDoubleImpuls(this);
    frmKLTimePotential = new TfrmKLTimePotential(this);
    frmKLTimeFixation = new TfrmKLTimeFixation(this);
    for (TTimeDiagramFrame* d : TimeDiagrams())
        place(d, tsKLTimeDiagram);
}

// Valid only once the constructor has created the four frames; before that the list would hold
// pointers not yet set.
QList<TKLRelayScheme*> TfrmKLConfig::BlockSchemes() const
{
    return {frmKLImpuls, frmKLDoubleImpulse, frmKLPotential, frmKLFixation};
}

QList<TTimeDiagramFrame*> TfrmKLConfig::TimeDiagrams() const
{
    return {frmTimeImpuls, frmKLTimeDoubleImpuls, frmKLTimePotential, frmKLTimeFixation};
}

void TfrmKLConfig::SetInfo(TKV610_RootInfo* Value)
{
    TKV610_TfrmPage::SetInfo(Value);
    if (!Value || !TKV610_RootInfo::DB_KV610_Connected() || !DB_KV610Forms->Lang) return;
    const auto items = [&](QWidget* Frame) {
        // The language texts are keyed by the bare class name, so the namespace is cut off:
        // "KV610Pattern::TfrmKLImpuls" becomes "TfrmKLImpuls".
        const QString cls =
            QString::fromLatin1(Frame->metaObject()->className()).section(QStringLiteral("::"), -1);
        DB_KV610Forms->Lang->LangLoadFormClassCaptions(Value->DevIdentName(), Frame);
        return DB_KV610Forms->Lang
            ->LangReadStr(Value->DevIdentName(), cls, QStringLiteral("CaptionAr"), QStringLiteral("Items"),
                          QStringLiteral("Error"))
            .split(u'|');
    };
    for (TKLRelayScheme* s : BlockSchemes()) {
        // The captions and the model's diagram data are set before Relayout, which draws from
        // them.
        s->CaptionAr = items(s);
        ApplyModelDiagram(Value, s);
        s->Relayout();
    }
    for (TTimeDiagramFrame* d : TimeDiagrams()) {
        d->CaptionAr = items(d);
        ApplyModelDiagram(Value, d);
        d->Relayout();
    }
}

// Called after each assignment dialog closes, so the page shows the registers as the device now
// holds them. Without a data module it does nothing.
void TfrmKLConfig::ReadRelay()
{
    if (DM()) DM()->DBLetter->ReadAllRegs();
}

void TfrmKLConfig::SetDM(Tdm* Value)
{
    TKV610_TfrmPage::SetDM(Value);
    if (!Value) return;
    QList<QWidget*> bound{cbbLogic, cbbInverse};
    for (TKLRelayScheme* s : BlockSchemes())
        bound << s->edtTWork;
    bound << frmKLImpuls->edtTOn << frmKLPotential->edtTOff << frmKLDoubleImpulse->edtTOn1
          << frmKLDoubleImpulse->edtTOn2 << frmKLDoubleImpulse->edtOff;
    // All eleven editors move to the new relay's module before any register is looked up, so a
    // lookup that throws below leaves none of them attached to the previous relay.
    for (QWidget* w : bound) {
        if (auto* c = qobject_cast<TKVComboBox*>(w)) {
            c->SetMBRegsAutoFill(Value->DBAutoFill);
            c->SetMBLetterAutoFill(Value->DBLetter);
        } else if (auto* e = qobject_cast<TKVSpinEdit*>(w)) {
            e->SetMBRegsAutoFill(Value->DBAutoFill);
            e->SetMBLetterAutoFill(Value->DBLetter);
        }
    }
    // The format must be the one used when the list was filled, or the names will not match: relay
    // 7 gives UST_KL07_TSRB with "%.2d" and UST_KL7_TSRB with "%d".
    const QString mask = Value->DBAutoFill->ChanelIDMask().isEmpty() ? QStringLiteral("%.2d")
                                                                       : Value->DBAutoFill->ChanelIDMask();
    const QString chanel = Format(mask, {Value->DBAutoFill->ChanelID()});
    const auto reg = [&](const char* Mask) -> TMBReg& {
        const QString name = QString::fromLatin1(Mask).replace(QLatin1Char('!'), chanel);
        TMBReg* r = Value->DBLetter->Regs()->GetItemByName(name);
        if (!r)
            throw Exception(QStringLiteral("Reg with name: ") + name + QStringLiteral("not in Regs list"));
        return *r;
    };
    // One pulse register serves three editors: the single impulse and both pulses of the double
    // one, which are thus of equal length.
    const TMBReg& pulse = reg("UST_KL!_TPulse");
    BindEditor(frmKLImpuls->edtTOn, Value, pulse);
    BindEditor(frmKLDoubleImpulse->edtTOn1, Value, pulse);
    BindEditor(frmKLDoubleImpulse->edtTOn2, Value, pulse);
    const TMBReg& work = reg("UST_KL!_TSRB");
    for (TKLRelayScheme* s : BlockSchemes())
        BindEditor(s->edtTWork, Value, work);
    const TMBReg& off = reg("UST_KL!_TOff");
    BindEditor(frmKLDoubleImpulse->edtOff, Value, off);
    BindEditor(frmKLPotential->edtTOff, Value, off);
    const TMBReg& logic = reg("UST_KL!_LOGIC");
    BindEditor(cbbLogic, Value, logic);
    BindEditor(cbbInverse, Value, logic);
    // Called by hand so that the schemes take the gate type and inversion just bound, whether or
    // not setting the value raised a change event.
    cbbLogicChange(cbbLogic);
    cbbInverseChange(cbbInverse);
    // The combos stand right of their bit-name labels.
    const auto labelWidth = [](TKVComboBox* c) { return c->RegCaption() ? c->RegCaption()->Width() : 0; };
    // With labels 50 and 70 wide and combos of 90, the first combo stands at 60 and the second at
    // 60 + 90 + 10 + 70 + 10 = 240.
    cbbLogic->SetLeft(labelWidth(cbbLogic) + 10);
    cbbInverse->SetLeft(cbbLogic->Left() + cbbLogic->Width() + 10 + labelWidth(cbbInverse) + 10);
}

// The two combos are bits of one register and are written together. Of the schemes only the
// visible one is written: the hidden ones are bound to the same registers and could put an older
// value over the one just edited.
void TfrmKLConfig::SaveChange()
{
    TBasicLib::WriteBinRegToDev(pnlTop, cbbLogic->RegName(), {}, 0);
    for (TKLRelayScheme* s : BlockSchemes())
        if (s->Visible()) TKVControlsLib::WriteToDevAllKVControls(s->pnl);
}

// The block scheme and the time diagram of a mode carry the same Tag. A value that matches none
// hides them all.
void TfrmKLConfig::SetActiveDiagram(int Value)
{
    for (TKLRelayScheme* s : BlockSchemes())
        s->SetVisible(s->Tag() == Value);
    for (TTimeDiagramFrame* d : TimeDiagrams())
        d->SetVisible(d->Tag() == Value);
}

// The handler is also stored, because the two combos keep their own change handlers and pass the
// event on from there.
void TfrmKLConfig::SetOnCntrlChange(const TNotifyEvent& Handler)
{
    fOnCntrlChange = Handler;
    for (TKVSpinEdit* e : {frmKLFixation->edtTWork, frmKLPotential->edtTWork, frmKLPotential->edtTOff,
                           frmKLDoubleImpulse->edtTWork, frmKLDoubleImpulse->edtOff,
                           frmKLDoubleImpulse->edtTOn2, frmKLImpuls->edtTWork, frmKLImpuls->edtTOn})
        e->SetOnChange(Handler);
}

// The item index is used directly as the gate type, so the order of the combo's items must follow
// TElType. An index of -1, nothing selected, leaves the schemes as they are, but the handler is
// still told.
void TfrmKLConfig::cbbLogicChange(QObject*)
{
    const int i = cbbLogic->ItemIndex();
    if (i == 0 || i == 1)
        for (TKLRelayScheme* s : BlockSchemes())
            s->SetLogic(TElType(i));
    if (fOnCntrlChange.Assigned()) fOnCntrlChange(cbbLogic);
}

void TfrmKLConfig::cbbInverseChange(QObject*)
{
    const int i = cbbInverse->ItemIndex();
    if (i == 0 || i == 1)
        for (TKLRelayScheme* s : BlockSchemes())
            s->SetKLInversion(i == 1);
    if (fOnCntrlChange.Assigned()) fOnCntrlChange(cbbInverse);
}

void TfrmKLConfig::BtnKLFunctionClick(QObject*)
{
    if (!Info()) throw Exception(QStringLiteral("Info not assigned"));
    ShowKLFunction(this, Info(), DM(), Access());
    ReadRelay();
}

void TfrmKLConfig::BtnLogicOutClick(QObject*)
{
    ShowLogicOut(this, Info(), DM(), Access());
    ReadRelay();
}

void TfrmKLConfig::BtnResetClick(QObject*)
{
    ShowKLReset(this, Info(), DM(), Access());
    ReadRelay();
}

} // namespace KV610Pattern
