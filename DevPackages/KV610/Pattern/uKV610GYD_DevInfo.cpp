/*
 * Adds the test mark to the names the base descriptor returns and hands the test flag on to the
 * device object, both when that object is prepared and when its form is made. Objects of another
 * type pass through unchanged.
 */
#include "uKV610GYD_DevInfo.h"

#include "uKV610GYD_Info.h"

TKV610GYD_DevInfo::TKV610GYD_DevInfo(TKV610Pattern_ModBusMap* Map, bool IsEmul, bool TestDev)
    : TKV610Pattern_DevInfo(Map, IsEmul), IsTestDev(TestDev)
{
}

QString TKV610GYD_DevInfo::DeviceName() const
{
    const QString name = TKV610Pattern_DevInfo::DeviceName();
    return IsTestDev ? name + KV610GYDTestNameMark() : name;
}

QString TKV610GYD_DevInfo::DevIdentName() const
{
    const QString name = TKV610Pattern_DevInfo::DevIdentName();
    return IsTestDev ? name + KV610GYDTestIdentMark() : name;
}

void TKV610GYD_DevInfo::PrepareInfo(TKV610Pattern_Info& Info)
{
    if (auto* gyd = qobject_cast<TKV610GYD_Info*>(&Info)) gyd->IsTestDev = IsTestDev;
}

QWidget* TKV610GYD_DevInfo::CreateDevForm(QObject* AOwner, QObject* DevInfo)
{
    // Set before the base call, so the form is created with the flag already in place.
    if (auto* gyd = qobject_cast<TKV610GYD_Info*>(DevInfo)) gyd->IsTestDev = IsTestDev;
    return TKV610Pattern_DevInfo::CreateDevForm(AOwner, DevInfo);
}
