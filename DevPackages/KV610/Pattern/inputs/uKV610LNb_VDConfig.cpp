/*
 * Holds the drawings of both LED modes and shows those of the current one. Four frames are created
 * once and tagged 0 or 1; SetActiveDiagram only switches their visibility. SetInfo loads texts and
 * model-specific drawings, SetDM binds both colour combos to the same bit of the shared register,
 * and SetLedNumber writes the button captions. The caption templates filled by SetInfo are used by
 * SetLedNumber, so a new number has to be set after SetInfo for loaded texts to reach the buttons.
 */
#include "uKV610LNb_VDConfig.h"
#include "relays/uKV610Pattern_DiagramTexts.h"
#include "relays/uKV610LNb_KLListItems.h"
#include "uKV610Pattern_Model.h"

#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "QBPanel.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "TMBRegs.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610LNb_DIFunctionLst.h"
#include "uKV610LNb_VDFunction.h"
#include "uKV610LNb_VDReset.h"
#include "uKV610Pattern_Tables.h"
#include "uKV610LNb_Appointment.h"
#include "uLanguage.h"
#include "uMBLetters.h"

namespace KV610Pattern {

TfrmVDConfig::TfrmVDConfig(QObject* AOwner) : TKV610_TfrmPage(AOwner)
{
    SetName(QStringLiteral("frmVDConfig"));
    pgc = new TPageControl(this);
    pgc->SetName(QStringLiteral("pgc"));
    pgc->SetParent(this);
    pgc->SetAlign(alClient);
    tsVDDiagram = new TTabSheet(this);
    tsVDDiagram->SetName(QStringLiteral("tsVDDiagram"));
    tsVDDiagram->SetPageControl(pgc);
    tsVDDiagram->SetCaption(QStringLiteral("Блок-схема"));
    tsVDTimeDiagram = new TTabSheet(this);
    tsVDTimeDiagram->SetName(QStringLiteral("tsVDTimeDiagram"));
    tsVDTimeDiagram->SetPageControl(pgc);
    tsVDTimeDiagram->SetCaption(QStringLiteral("Временная диаграмма"));
    // The tag given here is the mode index that SetActiveDiagram compares against, so each tab
    // needs one frame for each mode.
    const auto place = [](TKV610_frmDiagram* Frame, TTabSheet* Tab, int Tag) {
        Frame->SetParent(Tab);
        Frame->SetAlign(alClient);
        Frame->SetTag(Tag);
    };
    frmVDPotential = new TfrmVDPotential(this);
    place(frmVDPotential, tsVDDiagram, 0);
    frmFixation = new TfrmFixation(this);
    place(frmFixation, tsVDDiagram, 1);
    frmVDTimePotential = new TfrmVDTimePotential(this);
    place(frmVDTimePotential, tsVDTimeDiagram, 0);
    frmVDTimeFixation = new TfrmVDTimeFixation(this);
    place(frmVDTimeFixation, tsVDTimeDiagram, 1);
    for (TVDLedScheme* s : BlockSchemes()) {
        // The page's colour combos: a drop-down list captioned with the register's caption.
        s->cbb->SetStyle(csDropDownList);
        s->cbb->SetUseMask(true);
        s->cbb->SetRegCaptionMask(QStringLiteral("@RegStr"));
        s->cbb->SetShowRegCaption(true);
        s->btnVDFunction->SetOnClick(TNotifyEvent([this](QObject* o) { Guarded([&] { OnFunctionBtnClick(o); }); }));
        // Stored in the order of BlockSchemes(), because SetInfo and SetLedNumber pair captions
        // and schemes by index.
        fButtonCaptions << s->btnVDFunction->Caption();
    }
    // Without texts of their own the LED time diagrams still draw, with one axis name.
    for (TTimeDiagramFrame* d : TimeDiagrams())
        d->CaptionAr = QStringList{QStringLiteral("t")};
    frmFixation->btnReset->SetOnClick(TNotifyEvent([this](QObject* o) { Guarded([&] { OnResetClick(o); }); }));
    SetActiveDiagram(0);
}

TfrmVDConfig::~TfrmVDConfig()
{
    // Deleting a child removes it from its parent, so the later clean-up of the parent's children
    // doesn't delete these two again.
    delete frmFixation;
    delete frmVDPotential;
}

void TfrmVDConfig::SetInfo(TKV610_RootInfo* Value)
{
    // The base loads the class captions of the page and of every drawing on it.
    TKV610_TfrmPage::SetInfo(Value);
    // Without a device object the built-in texts and button captions stay.
    if (!Value) return;
    // Both time diagrams take the potential diagram's texts; the latching one has none of its own.
    const QStringList captions =
        LNbFormText(Value, QStringLiteral("TfrmVDTimePotential"), QStringLiteral("CaptionAr"), QStringLiteral("Items"))
            .split(u'|');
    for (TTimeDiagramFrame* d : TimeDiagrams()) {
        d->CaptionAr = captions;
        ApplyModelDiagram(Value, d);
        // Laid out again only after both the texts and the model's changes are in place.
        d->Relayout();
    }
    // The button captions as loaded, "!" still in them; a missing text keeps the built-in one.
    const QList<TVDLedScheme*> schemes = BlockSchemes();
    const TKV610ModelTables* tables = ModelTablesOf(Value);
    for (int i = 0; i < schemes.size() && i < fButtonCaptions.size(); ++i) {
        // The meta-object's name includes the namespace, while the texts are looked up by the bare
        // class name: "KV610Pattern::TfrmFixation" becomes "TfrmFixation".
        const QString cls = QString::fromLatin1(schemes[i]->metaObject()->className()).section(QStringLiteral("::"), -1);
        const QString text = LNbFormText(Value, cls, QStringLiteral("btnVDFunction"), QStringLiteral("Caption"));
        if (text != QLatin1String("Error")) fButtonCaptions[i] = text;
        // A model may give the button a text of its own, "!" the LED number.
        if (tables && tables->LedFunctionButton.IsSet())
            fButtonCaptions[i] = tables->LedFunctionButton.Text();
        schemes[i]->Relayout();
    }
}

void TfrmVDConfig::SetLedNumber(int Value)
{
    const QList<TVDLedScheme*> schemes = BlockSchemes();
    // The replacement is made on a copy, so the stored template keeps its "!" and the next LED
    // number can be put in. With Value 5, a template ending in "VD!" ends in "VD5".
    for (int i = 0; i < schemes.size() && i < fButtonCaptions.size(); ++i)
        schemes[i]->btnVDFunction->SetCaption(QString(fButtonCaptions[i]).replace(QLatin1Char('!'), QString::number(Value)));
}

void TfrmVDConfig::SetDM(Tdm* Value)
{
    TKV610_TfrmPage::SetDM(Value);
    if (!Value) return;
    // The shared colour register: the second of the model's LED registers.
    QString colour = QStringLiteral("UST_VDs_ColorVD");
    // The built-in name stays when there is no device object, its appointment is of another type
    // or it lists fewer than two registers.
    if (Info())
        if (auto* a = dynamic_cast<TKV610Pattern_Appointment*>(Info()->Appointment); a && a->VDRegNameAr().size() > 1)
            colour = a->VDRegNameAr()[1];
    TMBReg* reg = Value->DBLetter->Regs()->GetItemByName(colour);
    for (TVDLedScheme* s : BlockSchemes()) {
        s->cbb->SetMBRegsAutoFill(Value->DBAutoFill);
        s->cbb->SetMBLetterAutoFill(Value->DBLetter);
        if (!reg) continue;
        s->cbb->SetRegName(colour);
        // One register serves all LEDs, a bit for each: LED 1 uses bit 0, LED 16 uses bit 15.
        s->cbb->SetBitNumber(Value->DBAutoFill->ChanelID() - 1);
        s->cbb->SetRegTypeInfo(*reg);
        s->cbb->SetRegValue(*reg);
    }
}

void TfrmVDConfig::SetActiveDiagram(int Value)
{
    // The casts give the four frame types one common type, which the braced list needs.
    for (TKV610_frmDiagram* d : {static_cast<TKV610_frmDiagram*>(frmVDPotential), static_cast<TKV610_frmDiagram*>(frmFixation),
                                 static_cast<TKV610_frmDiagram*>(frmVDTimePotential),
                                 static_cast<TKV610_frmDiagram*>(frmVDTimeFixation)}) {
        // Value comes from the mode combo's index. Index 1 shows the two frames tagged 1 and hides
        // the two tagged 0; -1, no selection, matches no tag and hides all four.
        d->SetVisible(d->Tag() == Value);
        if (d->Visible()) d->pnl->Repaint();
    }
}

void TfrmVDConfig::ShowColourValues()
{
    for (TVDLedScheme* s : BlockSchemes()) {
        const int value = s->cbb->SelectedValue();
        // A negative value leaves the label as it was.
        if (value >= 0) s->lbl->SetCaption(QString::number(value));
    }
}

void TfrmVDConfig::SetOnCntrlChange(const TNotifyEvent& Handler)
{
    fOnCntrlChange = Handler;
    // Both combos get the same handler, so whichever mode is showing, a colour change reaches the
    // owner of the page.
    for (TVDLedScheme* s : BlockSchemes())
        s->cbb->SetOnChange(Handler);
}

void TfrmVDConfig::OnFunctionBtnClick(QObject*)
{
    // The dialog is modal, so this returns only after it closes. ShowVDFunction throws when there
    // is no device object; the Guarded wrapper set in the constructor surrounds the call.
    ShowVDFunction(this, Info(), DM(), Access());
}

void TfrmVDConfig::OnResetClick(QObject*)
{
    ShowVDReset(this, Info(), DM(), Access());
}

} // namespace KV610Pattern
