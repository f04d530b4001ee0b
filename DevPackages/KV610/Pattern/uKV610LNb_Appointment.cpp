#include "uKV610LNb_Appointment.h"

#include "uKV610Pattern_Model.h"

QStringList TKV610Pattern_Appointment::KTRegNameAr() const
{
    return fModel.KTRegNames;
}
