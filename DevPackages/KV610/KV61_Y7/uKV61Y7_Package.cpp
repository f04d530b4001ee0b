// The KV61-Y7 package: everything it registers is made when the plug-in is loaded and undone when it is
// unloaded.

#include "uKV61Y7_DevInfo.h"

namespace {

const TKV61Y7_Package gPackage;

} // namespace
