#pragma once

// The assignment object of a KV610-pattern model: which functions act on each input and relay.

#include "KV610/KV610Forms/Units/uKV610_Appointment.h"

struct TKV610PatternModel;
class TKV610_RootInfo;

class TKV610Pattern_Appointment : public TKV610_Appointment
{
    Q_OBJECT
public:
    explicit TKV610Pattern_Appointment(const TKV610PatternModel& Model, QObject* AOwner = nullptr)
        : TKV610_Appointment(AOwner), fModel(Model)
    {}
    QStringList KTRegNameAr() const override;

    // The model's mask tables, each a new list in the model's order.
    QStringList DIRegNameAr() const;
    QStringList KLToOnRegNameAr() const;
    QStringList KLLogicOutRegNameAr() const;
    QStringList KLResetRegNameAr() const;
    // Every mask of one relay: switch-on, logic outputs, then reset.
    QStringList KLRegNameAr() const;
    QStringList VDRegNameAr() const;
    QStringList VDResetRegNameAr() const;
    QStringList VDToOnRegNameAr() const;
    QStringList VVRegNameAr() const;
    QStringList LogEventRegNameAr() const;
    QStringList LogAlarmNameAr() const;
    // The oscillograph start conditions of the relay's firmware; raises "PO CPU version is not set" while
    // the version has not been read.
    QStringList OScillConfigRegNameAr(const TKV610_RootInfo* DevInfo) const;

private:
    const TKV610PatternModel& fModel;
};

using TKV610LNb_Appointment = TKV610Pattern_Appointment;
