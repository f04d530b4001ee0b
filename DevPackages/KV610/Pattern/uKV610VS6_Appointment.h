#pragma once

// The KV610-VS6 assignment tables: the pattern's appointment over the model's record (models/ModelVS6.cpp).

#include "uKV610LNb_Appointment.h"

using TKV610VS6_Appointment = TKV610Pattern_Appointment;
