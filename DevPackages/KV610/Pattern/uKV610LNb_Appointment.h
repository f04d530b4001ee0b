#pragma once

// The assignment object of a KV610-pattern model: which functions act on each input and relay.

#include "KV610/KV610Forms/Units/uKV610_Appointment.h"

struct TKV610PatternModel;

class TKV610Pattern_Appointment : public TKV610_Appointment
{
    Q_OBJECT
public:
    explicit TKV610Pattern_Appointment(const TKV610PatternModel& Model, QObject* AOwner = nullptr)
        : TKV610_Appointment(AOwner), fModel(Model)
    {}
    QStringList KTRegNameAr() const override;

private:
    const TKV610PatternModel& fModel;
};

using TKV610LNb_Appointment = TKV610Pattern_Appointment;
