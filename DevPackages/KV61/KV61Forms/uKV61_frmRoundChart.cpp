/*
 * Sets up the shared dial chart for the two quantities U and I, and binds references to their
 * series, labels and reset buttons, all found by letter once the base constructor has taken the
 * rules.
 */
#include "KV61/KV61Forms/uKV61_frmRoundChart.h"

namespace KV61 {

TRoundChartRules TfrmRoundChart::FamilyRules()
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

TfrmRoundChart::TfrmRoundChart(QObject* AOwner) : TfrmRoundChart(AOwner, FamilyRules()) {}

// Adjusted rules must keep both letters, since the references are bound by dereferencing the two
// lookups.
TfrmRoundChart::TfrmRoundChart(QObject* AOwner, TRoundChartRules Rules)
    : TRoundChart(AOwner, std::move(Rules)), sUArrow(*Series(u'U')), sIArrow(*Series(u'I'))
{
    SetAlign(alClient);
    lblUMax = MaxLabel(u'U');
    lblIMax = MaxLabel(u'I');
    btnResetI = ResetButton(u'I');
    btnResetU = ResetButton(u'U');
}

} // namespace KV61
