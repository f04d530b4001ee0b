#pragma once

// The package's status queue under the package's name: the framework's queue, adding nothing.
// RK5_Queue is the package's one instance.

#include "../uKV61_RK5_StatusQueue.h"
#include "uStatusQueue.h"

using TKV61_RK5_StatusQueue = TStatusQueue;
