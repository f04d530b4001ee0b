/*
 * Gives a two-tab page its register panels: the tab index picks the class, 0 for 1U and any other
 * for 2U.
 */
#include "uKV61Y7_frmSettings.h"

#include "uKV61Y7_Settings1U.h"
#include "uKV61Y7_Settings2U.h"

namespace KV61Y7 {

TfrmSettings::TfrmSettings(QObject* AOwner)
    : TTwoTabPage("tsSettings1U", QStringLiteral("Уставки 1U"), "tsSettings2U", QStringLiteral("Уставки 2U"), AOwner)
{
    SetName(QStringLiteral("frmSettings"));
}

TRegPanel* TfrmSettings::CreatePanel(int Index)
{
    if (Index == 0) return new TfrmSettings1U(this);
    return new TfrmSettings2U(this);
}

} // namespace KV61Y7
