#include "uKV610GYD_Info.h"

#include "KV610/KV610Forms/Units/uKV610_ModBusMap.h"
#include "uKV610GYD_DevInfo.h"

// The names come from the map, not from the descriptor that owns the object: the test descriptor's
// names carry the mark already, and the flag alone decides it.
QString TKV610GYD_Info::DeviceName()
{
    const QString name = KV610_ModBusMap() ? KV610_ModBusMap()->DevName() : QString();
    return IsTestDev ? name + KV610GYDTestNameMark() : name;
}

QString TKV610GYD_Info::DevIdentName()
{
    const QString name = KV610_ModBusMap() ? KV610_ModBusMap()->DevIdentName() : QString();
    return IsTestDev ? name + KV610GYDTestIdentMark() : name;
}
