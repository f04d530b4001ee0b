// The family's test model package "KV61-Test": its device object, descriptor and device main window.
// Loading the package registers the two descriptors over the model's register map; unloading takes them
// back.
#include "Forms.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_DevInfo.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestInfo.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestMain.h"
#include "TStrings.h"
#include "uDBAutoFill.h"

namespace {

class TKV61Test_DevInfo : public TKV61Common_DevInfo
{
public:
    explicit TKV61Test_DevInfo(bool IsEmul) : TKV61Common_DevInfo(IsEmul)
    {
        cKV61Common_Info = KV61Common_InfoClass<TKV61Test_Info>();
        cKV61_DevMain = KV61_DevMainClass<TfrmKV61Test_Main>();
    }
};

const TDev61_Registration Registration(KV61_ModBusMapClass<TKV61_ModBusMap>(),
                                       KV61Common_DevInfoClass<TKV61Test_DevInfo>());

} // namespace
