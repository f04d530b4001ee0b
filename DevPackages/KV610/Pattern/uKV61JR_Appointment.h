#pragma once

// The KV61-JR model's assignment object: the pattern's class over the model's record.

#include "uKV610LNb_Appointment.h"

using TKV610JR_Appointment = TKV610Pattern_Appointment;
