#pragma once

// The device access password of the KV61-RK5 device objects: the family's keyed password, under the
// package's name.

#include "KV61/KV61Forms/Units/uKV61_Password.h"

using TKV61_PasswordRK5 = TKV61_Password;
