#pragma once

// Which discrete inputs and output relays of a device carry at least one protection function: the
// device's assignment object is asked for each in turn and answers through the event loop. A wait window
// is up while the answers come; freeing the collector ends the collection without its procedure.

#include "Classes.h"

#include <QList>
#include <QPointer>
#include <cstdint>
#include <functional>

class IAppointment;
class IDevInfo;
class TStringList;

class TIECIOAppointment : public TComponent
{
    Q_OBJECT
public:
    using TAfterGet = std::function<void()>;

    Q_INVOKABLE explicit TIECIOAppointment(QObject* AOwner = nullptr);
    ~TIECIOAppointment() override;

    // Raises "Info not assigned" without a device.
    void Init(IDevInfo* Info);
    // Starts the collection; OnAfterGet runs once the last output has answered.
    void GetAppointment(const TAfterGet& OnAfterGet);

    const QList<std::uint8_t>& DIWithAppoint() const { return fDIWithAppoint; }
    const QList<std::uint8_t>& KLWithAppoint() const { return fKLWithAppoint; }
    // Kept for the LEDs; never filled.
    const QList<std::uint8_t>& VDWithAppoint() const { return fVDWithAppoint; }

private:
    void AskInputs(int Run);
    void InputAnswered(int Run, std::uint8_t Index, TStringList* List);
    void AskOutputs(int Run);
    void OutputAnswered(int Run, std::uint8_t Index, TStringList* List);
    void Finish(int Run);
    int MaxDI() const;
    int MaxKL() const;

    IDevInfo* fInfo = nullptr;
    QPointer<QObject> fInfoObject;
    IAppointment* fAppointment = nullptr;
    QList<std::uint8_t> fDIWithAppoint;
    QList<std::uint8_t> fKLWithAppoint;
    QList<std::uint8_t> fVDWithAppoint;
    TAfterGet fOnAfterGet;
    int fRun = 0; // answers of an earlier collection are ignored
};
