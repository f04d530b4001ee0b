#pragma once

// The KV610-GYD model's assignment object: the pattern's class over the model's record.

#include "uKV610LNb_Appointment.h"

using TKV610GYD_Appointment = TKV610Pattern_Appointment;
