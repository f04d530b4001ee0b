#include "uKV61Y7_Settings2U.h"

namespace KV61Y7 {

TfrmSettings2U::TfrmSettings2U(QObject* AOwner)
    : TfrmSettingsU(QStringLiteral("2U"), QStringLiteral("CONFIG_I2"), AOwner)
{
}

} // namespace KV61Y7
