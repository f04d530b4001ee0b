/*
 * Keeps three process-wide state values behind plain set and get functions, each in its own
 * function-local static object.
 */
#include "KV61RT/GlobalVars.h"

#include "uSafeObjects.h"

namespace KV61RT {

namespace uGlobalVars_impl {

// The object is built on the first call, which C++ makes safe between threads, so code running
// during static initialisation can already use it.
TSafeBoolObject& RequestFlag()
{
    static TSafeBoolObject flag;
    return flag;
}

TSafeBoolObject& UpdateValuesFlag()
{
    static TSafeBoolObject flag;
    return flag;
}

TSafeIntObject& EditStatus()
{
    static TSafeIntObject status;
    return status;
}

} // namespace uGlobalVars_impl

void SetRequestState(bool Value)
{
    uGlobalVars_impl::RequestFlag().SetValue(Value);
}
bool RequestIsRunning()
{
    return uGlobalVars_impl::RequestFlag().GetValue();
}
void SetUpdateValuesStatus(bool Value)
{
    uGlobalVars_impl::UpdateValuesFlag().SetValue(Value);
}
bool GetUpdateValuesStatus()
{
    return uGlobalVars_impl::UpdateValuesFlag().GetValue();
}
void SetEditStatus(int Value)
{
    uGlobalVars_impl::EditStatus().SetValue(Value);
}
int GetEditStatus()
{
    return uGlobalVars_impl::EditStatus().GetValue();
}

} // namespace KV61RT
