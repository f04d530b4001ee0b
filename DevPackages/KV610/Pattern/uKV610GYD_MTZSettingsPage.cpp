#include "uKV610GYD_MTZSettingsPage.h"

#include "ExtCtrls.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "ScrollBox.h"
#include "StdCtrls.h"
#include "uBasicLib.h"
#include "uDM.h"

#include <QPointer>

namespace KV610GYD {

namespace {

// The directions' texts: forward, reverse.
constexpr int cForwardText = 2526;
constexpr int cReverseText = 2527;

QString FamilyText(int Id)
{
    return DB_KV610Forms ? DB_KV610Forms->getLangValue(Id) : QString();
}

// Hides a control for a rebuild and shows it again however the rebuild ends.
class THiddenWhileBuilt
{
public:
    explicit THiddenWhileBuilt(TControl* Control) : fControl(Control)
    {
        if (fControl) fControl->SetVisible(false);
    }
    ~THiddenWhileBuilt()
    {
        if (fControl) fControl->SetVisible(true);
    }
    THiddenWhileBuilt(const THiddenWhileBuilt&) = delete;
    THiddenWhileBuilt& operator=(const THiddenWhileBuilt&) = delete;

private:
    QPointer<TControl> fControl;
};

} // namespace

TfrmMTZSettingsPage::TfrmMTZSettingsPage(int TitleId, QObject* AOwner)
    : KV610Pattern::TSettingsColumnPage(AOwner), fTitleId(TitleId)
{}

void TfrmMTZSettingsPage::SetDM(Tdm* Value)
{
    TfrmSettingsPage::SetDM(Value);
    THiddenWhileBuilt hidden(pnlSettings);
    ClearCntlLst();
    for (const QPointer<TWinControl>& box : std::as_const(fBoxes))
        delete box.data();
    fBoxes.clear();
    QPoint total;
    // The editors bind to the stage's own module, whose letter the page saves.
    TBasicLib::AddGroupBoxesWithKVControls(CntlLst, total, sb, Value, Value, 2, QPoint(10, 10), 40, 5,
                                           FamilyText(fTitleId), {FamilyText(cForwardText), FamilyText(cReverseText)},
                                           ChangeEvent(), Access(), false, false);
    // Every box the build made, also one that got no editors (a module whose registers are not filled
    // yet): the next build makes its boxes under the same names.
    for (TGroupBox* box : findChildren<TGroupBox*>())
        if (box->Parent() == sb && !fBoxes.contains(box)) fBoxes.append(box);
    if (!Value) return;
    pnlSettings->SetWidth(total.x());
    pnlSettings->SetHeight(total.y());
}

} // namespace KV610GYD
