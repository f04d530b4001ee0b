/*
 * Places a start button among the editors of a settings column and opens the function's
 * start-assignment dialog from it. The base page builds the editors for a data module first; the
 * button is then inserted at its place and the column is laid out again. Each change of data
 * module repeats this, and without one there is no button.
 */
#include "uKV610W4_Settings.h"

#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "ScrollBox.h"
#include "StdCtrls.h"
#include "uDM.h"
#include "uKVControlsLib.h"
#include "uKV610W4_StartDialogs.h"

namespace KV610W4 {

TStartButtonPage::TStartButtonPage(const TStartDialogSpec& Spec, int CaptionId, int AfterEditor, QObject* AOwner)
    : TSettingsColumnPage(AOwner), fSpec(Spec), fCaptionId(CaptionId), fAfterEditor(AfterEditor)
{}

void TStartButtonPage::SetDM(Tdm* Value)
{
    // The column frees the editors of the module before, the button among them.
    fStart = nullptr;
    TSettingsColumnPage::SetDM(Value);
    if (!DM()) return;
    fStart = new TButton(sb);
    fStart->SetName(QStringLiteral("btnStart"));
    fStart->SetParent(sb);
    fStart->SetCaption(DB_KV610Forms ? DB_KV610Forms->getLangValue(fCaptionId) : QStringLiteral("-"));
    // With fAfterEditor 1 and the second editor at top 40, height 23, the button's top is 70. A
    // shorter column puts it under the last editor; -1 or an empty column gives 10.
    const int top = fAfterEditor >= 0 && fAfterEditor < CntlLst.size()
                        ? CntlLst[fAfterEditor]->Top() + CntlLst[fAfterEditor]->Height() + 7
                    : fAfterEditor >= 0 && !CntlLst.isEmpty() ? CntlLst.last()->Top() + CntlLst.last()->Height() + 7
                                                              : 10;
    fStart->SetBounds(sb->Width() - 100 - 10, top, 100, 23);
    fStart->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([&] { OnbtnStartClick(); }); }));
    // Editors from this index on move down before the insertion, so the button itself is not
    // shifted: 30 is its height 23 plus the gap 7.
    const int at = std::clamp(fAfterEditor + 1, 0, int(CntlLst.size()));
    for (int i = at; i < CntlLst.size(); ++i)
        CntlLst[i]->SetTop(CntlLst[i]->Top() + 30);
    CntlLst.insert(at, fStart);
    // Measured with the button already in the column; the right-alignment below replaces its first
    // left position.
    pnlSettings->SetWidth(TKVControlsLib::MaxWidthAllKVControls(pnlSettings, 1.3));
    for (TControl* c : std::as_const(CntlLst))
        c->SetLeft(pnlSettings->Width() - c->Width() - 25);
}

void TStartButtonPage::OnbtnStartClick()
{
    if (!DM()) return;
    ShowStartDialog(fSpec, this, DM(), DM()->GroupIndex + 1, Access());
}

TfrmUROVSettingsPage::TfrmUROVSettingsPage(QObject* AOwner) : TStartButtonPage(UROVStartSpec(), 3039, 1, AOwner) {}

TfrmAPVSettingsPage::TfrmAPVSettingsPage(QObject* AOwner) : TStartButtonPage(APVStartSpec(), 3032, -1, AOwner) {}

} // namespace KV610W4
