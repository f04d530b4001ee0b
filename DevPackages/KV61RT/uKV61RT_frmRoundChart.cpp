#include "KV61RT/uKV61RT_frmRoundChart.h"

#include "Menus.h"

#include <functional>
#include <utility>

namespace KV61RT {

namespace {

TRoundChartRules PlatformRules()
{
    TRoundChartRules r;
    r.Quantities = {
        {u'U', QStringLiteral("U max = %.1f В"), TRoundNegativeMax::HideLabel, TRoundCorner::TopLeft, 4, 0},
        {u'I', QStringLiteral("I max = %.1f A"), TRoundNegativeMax::HideLabel, TRoundCorner::TopLeft, 20, 1},
        {u'Z', QStringLiteral("Z max = %.1f Ω"), TRoundNegativeMax::HideLabel, TRoundCorner::BottomRight, 4, -1}};
    r.Reset = TRoundReset::ToLongest;
    r.ValueRaisesMax = false;
    r.InitialAxisRange = 0;
    r.FrameSize = {300, 300};
    return r;
}

} // namespace

TfrmRoundChart::TfrmRoundChart(QObject* AOwner)
    : TRoundChart(AOwner, PlatformRules()), sUArrow(*Series(u'U')), sIArrow(*Series(u'I')),
      sZArrow(*Series(u'Z'))
{
    lblUMax = MaxLabel(u'U');
    lblIMax = MaxLabel(u'I');
    lblZMax = MaxLabel(u'Z');
    btnResetI = ResetButton(u'I');
    btnResetU = ResetButton(u'U');

    pmReset = new TPopupMenu(this);
    pmReset->SetName(QStringLiteral("pmReset"));
    for (const auto& [caption, letter] :
         {std::pair{"Reset I", u'I'}, std::pair{"Reset U", u'U'}, std::pair{"Reset Z", u'Z'}}) {
        auto* item = new TMenuItem(pmReset);
        item->SetCaption(QString::fromLatin1(caption));
        item->SetOnClick(TNotifyEvent([this, l = QChar(letter)](QObject*) { ResetMaxValue(l); }));
        pmReset->Items()->Add(item);
    }
}

} // namespace KV61RT
