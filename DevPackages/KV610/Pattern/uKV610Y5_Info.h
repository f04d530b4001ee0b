#pragma once

// The KV610-Y5 package's model classes: the pattern's device object (no firmware switch), register map,
// descriptor and assignment tables, all working on the Y5 record (models/ModelY5.cpp).

#include "uKV610LNb_Appointment.h"
#include "uKV610LNb_DevInfo.h"
#include "uKV610LNb_Info.h"
#include "uKV610LNb_ModBusMap.h"

using TKV610Y5_ModBusMap = TKV610Pattern_ModBusMap;
using TKV610Y5_DevInfo = TKV610Pattern_DevInfo;
using TKV610Y5_Info = TKV610Pattern_Info;
using TKV610Y5_Appointment = TKV610Pattern_Appointment;
