/*
 * Reads the request flag once, so the box and the returned answer always agree.
 */
#include "KV61RT/GlobalProcs.h"

#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/VclProcs.h"

namespace KV61RT {

bool CheckForRequestIsRunning(bool ShowMsg)
{
    const bool running = RequestIsRunning();
    if (running && ShowMsg) ShowInfoWaitForEndDialogDef();
    return running;
}

} // namespace KV61RT
