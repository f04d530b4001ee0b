#include "KV61/KV61Forms/uKV61_frmRoundChart.h"

namespace KV61 {

namespace {

TRoundChartRules FamilyRules()
{
    TRoundChartRules r;
    r.Quantities = {
        {u'U', QStringLiteral("U max = %.1f В"), TRoundNegativeMax::Ignore, TRoundCorner::BottomLeft, 4, 1},
        {u'I', QStringLiteral("I max = %.1f A"), TRoundNegativeMax::Raise, TRoundCorner::TopLeft, 4, 0}};
    r.Reset = TRoundReset::Forget;
    r.ValueRaisesMax = true;
    r.InitialAxisRange = 50;
    r.FrameSize = {451, 305};
    return r;
}

} // namespace

TfrmRoundChart::TfrmRoundChart(QObject* AOwner)
    : TRoundChart(AOwner, FamilyRules()), sUArrow(*Series(u'U')), sIArrow(*Series(u'I'))
{
    SetAlign(alClient);
    lblUMax = MaxLabel(u'U');
    lblIMax = MaxLabel(u'I');
    btnResetI = ResetButton(u'I');
    btnResetU = ResetButton(u'U');
}

} // namespace KV61
