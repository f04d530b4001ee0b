#pragma once

// The KV610 family's test model "KV610-Test": its map, appointment, device object, descriptors and a
// plain device window. The package plug-in registers the descriptors; the family's tests use the same
// classes directly.

#include "Forms.h"
#include "KV610/KV610Forms/Units/uKV610_Appointment.h"
#include "KV610/KV610Forms/Units/uKV610_ModBusMap.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "uKVDevInfo.h"

#include <QMap>
#include <QPointer>

class QLabel;
class TfrmDevInfo;
class TfrmKV610Test_Settings;
class TfrmKV610Test_Log;
class TfrmKV610Test_Osc;
class TfrmMainPgc;

class TKV610Test_ModBusMap : public TKV610_ModBusMap
{
    Q_OBJECT
public:
    explicit TKV610Test_ModBusMap(QObject* AOwner = nullptr);
};

class TKV610Test_Appointment : public TKV610_Appointment
{
    Q_OBJECT
public:
    using TKV610_Appointment::TKV610_Appointment;
    QStringList KTRegNameAr() const override;
};

class TKV610Test_RootInfo : public TKV610_RootInfo
{
    Q_OBJECT
public:
    using TKV610_RootInfo::TKV610_RootInfo;
    std::uint8_t DevSettingsGroupCount() override { return 2; }
    void CreateAppointment() override;
};

// The device window until the family's main window exists: the page control handed to the device
// object and labels with the relay's type code, serial, processor version, substation and feeder.
class TfrmKV610Test_Main : public TForm
{
    Q_OBJECT
public:
    TfrmKV610Test_Main(QObject* AOwner, TKV610_RootInfo* Info);
    ~TfrmKV610Test_Main() override;

    TfrmMainPgc* Pgc;
    QLabel* lblSpec;
    QLabel* lblSerial;
    QLabel* lblCPU;
    QLabel* lblStation;
    QLabel* lblFider;
    TfrmDevInfo* frmDevInfo = nullptr;             // on tsInfo
    TfrmKV610Test_Settings* frmSettings = nullptr; // on tsSetting
    TfrmKV610Test_Log* frmLog = nullptr;           // on tsLog
    TfrmKV610Test_Osc* frmOsc = nullptr;           // on tsOscil

    // Reads the identity and the versions again.
    void Refresh();

private:
    void ShowInfo(QObject* Sender);

    QPointer<TKV610_RootInfo> fInfo;
    TNotifyEvent fListener;
};

class TKV610Test_DevInfo : public TKVDevInfo
{
public:
    explicit TKV610Test_DevInfo(bool IsEmul) : fEmul(IsEmul) {}

    QPointer<TKV610_ModBusMap> ModBusMap;

    QString DeviceName() const override;
    QString DevIdentName() const override;
    TMBReg* GetHeadReg() override;
    // A device object in the family's calling order; the caller owns it.
    QObject* CreateDevInfo(std::uint8_t Adres) override;
    // One window per relay address: the open one is shown again.
    QWidget* CreateDevForm(QObject* AOwner, QObject* DevInfo) override;
    bool DBConnected() override;

private:
    bool fEmul;
    QMap<std::uint8_t, QPointer<QWidget>> fWindows;
};
