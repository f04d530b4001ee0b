// The KV61-VS5 package: loading it makes this plug-in's register map, model library, status queue and
// forms module under the device ID the program set, and registers the model's two descriptors; unloading
// undoes it.

#include "uKV61VS5_DevInfo.h"

namespace {

const KV61VS5::TKV61VS5_Package gPackage;

} // namespace
