#include "KV61RT/Lib/Procs.h"

#include "uKVFormEnv.h"
#include "uProgSettings.h"

namespace KV61RT {

QString GetDevInfoStorageStr()
{
    return KVGlobal::FormStorageStr(QStringLiteral("Export\\DeviceInfo.") + ProgLanguage.Ident, {});
}

} // namespace KV61RT
