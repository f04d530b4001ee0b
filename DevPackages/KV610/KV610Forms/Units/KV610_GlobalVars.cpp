#include "KV610_GlobalVars.h"

#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "uKVLib.h"
#include "uSafeObjects.h"

#include <memory>

// Defined here, before the start-up below, so that it exists when the start-up sets it.
QPointer<TDB_KV610Forms> DB_KV610Forms;

namespace {

// Made when the library is loaded and freed when it goes. The forms database is made here too when the
// service object already exists (a package loaded by the program). Its owner is the service object, but
// its code goes with this library: it is freed here when the library is unloaded before its owner.
struct TLibraryState
{
    TLibraryState()
        : Request_Is_Running(std::make_unique<TSafeBoolObject>()),
          EnableUpdateValues(std::make_unique<TSafeBoolObject>())
    {
        if (KVLib) TDB_KV610Forms::Create_DB_KV610Forms();
    }
    ~TLibraryState() { delete DB_KV610Forms.data(); }

    std::unique_ptr<TSafeBoolObject> Request_Is_Running;
    std::unique_ptr<TSafeBoolObject> EnableUpdateValues;
};

TLibraryState& State()
{
    static TLibraryState state;
    return state;
}

// Runs the library's start-up at load, not at the first call.
[[maybe_unused]] const TLibraryState& gStartUp = State();

} // namespace

void SetRequestState(bool IsRunning)
{
    State().Request_Is_Running->SetValue(IsRunning);
}

bool RequestIsRunning()
{
    return State().Request_Is_Running->GetValue();
}

void SetUpdateValuesStatus(bool DoUpdate)
{
    State().EnableUpdateValues->SetValue(DoUpdate);
}

bool GetUpdateValuesStatus()
{
    return State().EnableUpdateValues->GetValue();
}
