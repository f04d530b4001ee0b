// The KV61-RK5 package: everything it registers is made when the plug-in is loaded and undone when it is
// unloaded.

#include "uKV61RK5_DevInfo.h"

namespace {

const TKV61RK5_Package gPackage;

} // namespace
