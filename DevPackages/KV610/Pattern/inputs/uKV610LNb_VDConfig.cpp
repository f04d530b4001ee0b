#include "uKV610LNb_VDConfig.h"

#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "TMBRegs.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610LNb_DIFunctionLst.h"
#include "uKV610LNb_VDFunction.h"
#include "uKV610LNb_VDReset.h"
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
    const auto place = [](TKV610_frmDiagram* Frame, const char* Name, TTabSheet* Tab, int Tag) {
        Frame->SetName(QString::fromLatin1(Name));
        Frame->SetParent(Tab);
        Frame->SetAlign(alClient);
        Frame->SetTag(Tag);
    };
    frmVDPotential = new TVDPotentialScheme(this);
    place(frmVDPotential, "frmVDPotential", tsVDDiagram, 0);
    frmFixation = new TVDFixationScheme(this);
    place(frmFixation, "frmFixation", tsVDDiagram, 1);
    frmVDTimePotential = new TVDTimePotential(this);
    place(frmVDTimePotential, "frmVDTimePotential", tsVDTimeDiagram, 0);
    frmVDTimeFixation = new TVDTimeFixation(this);
    place(frmVDTimeFixation, "frmVDTimeFixation", tsVDTimeDiagram, 1);
    for (TVDLedSchemeBase* s : BlockSchemes()) {
        s->btnVDFunction->SetOnClick(TNotifyEvent([this](QObject* o) { Guarded([&] { OnFunctionBtnClick(o); }); }));
        fButtonCaptions << s->btnVDFunction->Caption();
    }
    frmFixation->btnReset->SetOnClick(TNotifyEvent([this](QObject* o) { Guarded([&] { OnResetClick(o); }); }));
    SetActiveDiagram(0);
}

TfrmVDConfig::~TfrmVDConfig()
{
    delete frmFixation;
    delete frmVDPotential;
}

void TfrmVDConfig::SetInfo(TKV610_RootInfo* Value)
{
    TKV610_TfrmPage::SetInfo(Value);
    if (!Value) return;
    const QString captions =
        LNbFormText(Value, QStringLiteral("TfrmVDTimePotential"), QStringLiteral("CaptionAr"), QStringLiteral("Items"));
    // Without a text of their own the diagrams keep their built-in signal names.
    if (captions != QLatin1String("Error"))
        for (TVDTimeDiagramBase* d : {static_cast<TVDTimeDiagramBase*>(frmVDTimePotential),
                                      static_cast<TVDTimeDiagramBase*>(frmVDTimeFixation)})
            d->SetCaptionAr(captions.split(u'|'));
    fButtonCaptions.clear();
    for (TVDLedSchemeBase* s : BlockSchemes())
        fButtonCaptions << LNbFormText(Value, s->LangFormName(), QStringLiteral("btnVDFunction"), QStringLiteral("Caption"));
}

void TfrmVDConfig::SetLedNumber(int Value)
{
    const QList<TVDLedSchemeBase*> schemes = BlockSchemes();
    for (int i = 0; i < schemes.size() && i < fButtonCaptions.size(); ++i)
        schemes[i]->btnVDFunction->SetCaption(QString(fButtonCaptions[i]).replace(QLatin1Char('!'), QString::number(Value)));
}

void TfrmVDConfig::SetDM(Tdm* Value)
{
    TKV610_TfrmPage::SetDM(Value);
    if (!Value) return;
    TMBReg* reg = Value->DBLetter->Regs()->GetItemByName(QStringLiteral("UST_VDs_ColorVD"));
    for (TVDLedSchemeBase* s : BlockSchemes()) {
        s->cbb->SetMBRegsAutoFill(Value->DBAutoFill);
        s->cbb->SetMBLetterAutoFill(Value->DBLetter);
        if (!reg) continue;
        s->cbb->SetRegName(QStringLiteral("UST_VDs_ColorVD"));
        s->cbb->SetBitNumber(Value->DBAutoFill->ChanelID() - 1);
        s->cbb->SetRegTypeInfo(*reg);
        s->cbb->SetRegValue(*reg);
    }
}

void TfrmVDConfig::SetActiveDiagram(int Value)
{
    for (TKV610_frmDiagram* d : {static_cast<TKV610_frmDiagram*>(frmVDPotential), static_cast<TKV610_frmDiagram*>(frmFixation),
                                 static_cast<TKV610_frmDiagram*>(frmVDTimePotential),
                                 static_cast<TKV610_frmDiagram*>(frmVDTimeFixation)}) {
        d->SetVisible(d->Tag() == Value);
        if (d->Visible()) d->update();
    }
}

void TfrmVDConfig::ShowColourValues()
{
    for (TVDLedSchemeBase* s : BlockSchemes()) {
        const int value = s->cbb->SelectedValue();
        if (value >= 0) s->lbl->SetCaption(QString::number(value));
        s->update();
    }
}

void TfrmVDConfig::SetOnCntrlChange(const TNotifyEvent& Handler)
{
    fOnCntrlChange = Handler;
    for (TVDLedSchemeBase* s : BlockSchemes())
        s->cbb->SetOnChange(Handler);
}

void TfrmVDConfig::OnFunctionBtnClick(QObject*)
{
    ShowVDFunction(this, Info(), DM(), Access());
}

void TfrmVDConfig::OnResetClick(QObject*)
{
    ShowVDReset(this, Info(), DM(), Access());
}

} // namespace KV610Pattern
