#pragma once

// The KV610-LNa model's register map, descriptor, device object and assignment object: the pattern's
// classes over the model's record (models/ModelLNa.cpp).

#include "uKV610LNb_Appointment.h"
#include "uKV610LNb_DevInfo.h"
#include "uKV610LNb_Info.h"
#include "uKV610LNb_ModBusMap.h"

using TKV610LNa_ModBusMap = TKV610Pattern_ModBusMap;
using TKV610LNa_DevInfo = TKV610Pattern_DevInfo;
using TKV610LNa_Info = TKV610Pattern_Info;
using TKV610LNa_Appointment = TKV610Pattern_Appointment;
