#pragma once

// The KV610-VS5 package's model classes over the KV610-VS6 ones: the device object (the VS6 firmware
// check, which puts the VS5 map on its own older database, the library ID + 200), the register map, the
// descriptor and the assignment tables, all working on the VS5 record (models/ModelVS6.cpp).

#include "uKV610VS6_Appointment.h"
#include "uKV610VS6_DevInfo.h"
#include "uKV610VS6_Info.h"
#include "uKV610VS6_ModBusMap.h"

class TKV610VS5_Info : public TKV610VS6_Info
{
    Q_OBJECT
public:
    using TKV610VS6_Info::TKV610VS6_Info;
};

using TKV610VS5_ModBusMap = TKV610VS6_ModBusMap;
using TKV610VS5_DevInfo = TKV610VS6_DevInfo;
using TKV610VS5_Appointment = TKV610VS6_Appointment;
