/*
 * Answers the family's questions about one device from the model's record, falling back to the
 * family's base class where the record sets no channel count or newer column does not apply.
 */
#include "uKV610LNb_Info.h"

#include "uKV610LNb_Appointment.h"
#include "uKV610Pattern_Model.h"

// The record is kept by reference, so it must outlive the device object.
TKV610Pattern_Info::TKV610Pattern_Info(const TKV610PatternModel& Model, QObject* AOwner)
    : TKV610_RootInfo(AOwner), fModel(Model)
{
    POVer.Decimals = Model.VersionDecimals;
}

std::uint8_t TKV610Pattern_Info::DevSettingsGroupCount()
{
    return fModel.SettingsGroupCount;
}

int TKV610Pattern_Info::MaxDICount()
{
    return fModel.Appoint.DIChannels > 0 ? fModel.Appoint.DIChannels : TKV610_RootInfo::MaxDICount();
}

int TKV610Pattern_Info::MaxKLCount()
{
    return fModel.Appoint.KLChannels > 0 ? fModel.Appoint.KLChannels : TKV610_RootInfo::MaxKLCount();
}

QString TKV610Pattern_Info::DevUstStatusColNameByPO_CPU()
{
    // The bound itself is excluded: firmware equal to DevUst410After still uses the family's
    // column.
    if (POVer.CPU > fModel.DevUst410After) return QString::fromLatin1(fModel.DevUstNewerColumn);
    return TKV610_RootInfo::DevUstStatusColNameByPO_CPU();
}

void TKV610Pattern_Info::CreateAppointment()
{
    auto* appointment = new TKV610Pattern_Appointment(fModel, this);
    // Stored before Init, so Appointment is already set while Init runs.
    Appointment = appointment;
    appointment->Init(Client, GetMBTypeInfo(), GetDevDBCon());
}
