#pragma once

// The KV610 family's test model "KV610-Test": its map, appointment, device object, descriptors and its
// device window. The package plug-in registers the descriptors; the family's tests use the same
// classes directly.

#include "Forms.h"
#include "KV610/KV610Forms/Units/uKV610_Appointment.h"
#include "KV610/KV610Forms/Units/uKV610_ModBusMap.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/uKV610_TfrmPage.h"
#include "KV610/KV610Forms/Units/uKV610_frmDiagram.h"
#include "KV610/KV610Forms/Units/ufrmDevConfig.h"
#include "KV610/KV610Forms/ufrmDevMain.h"
#include "KV610TestConfig.h"
#include "uKVDevInfo.h"

#include <QMap>
#include <QPointer>

class QLabel;
class TActionManager;
class TLabel;
class TfrmDevInfo;
class TfrmKV610Test_Settings;
class TfrmKV610Test_Log;
class TfrmKV610Test_Osc;
class TKV610Test_frmMeasurment;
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

// The test model's configuration: one tab with a page holding the impulse-mode time diagram.
class TKV610Test_frmDiagram : public TKV610_frmDiagram
{
    Q_OBJECT
public:
    explicit TKV610Test_frmDiagram(QObject* AOwner = nullptr);
    TLabel* lblTitle;
    int InitCount = 0;
    void Init(TKV610_RootInfo* Info) override;
};

class TKV610Test_ConfigPage : public TKV610_TfrmPage
{
    Q_OBJECT
public:
    explicit TKV610Test_ConfigPage(QObject* AOwner = nullptr);
    TKV610Test_frmDiagram* frmDiagram;
};

class TfrmKV610Test_Config : public TfrmDevConfig
{
    Q_OBJECT
public:
    explicit TfrmKV610Test_Config(QObject* AOwner = nullptr);
    void Init(TKV610_RootInfo* Info) override;
    TKV610Test_ConfigPage* Page;
    TKV610TestConfigTabs Tabs; // the relays, the event masks and the names
};

// The test model's device window: the family window with the six pages of the test package.
class TfrmKV610Test_Main : public TfrmDevMain
{
    Q_OBJECT
public:
    TfrmKV610Test_Main(QObject* AOwner, QObject* Info);

    TActionManager* amMain;
    TfrmDevInfo* frmDevInfo() const { return frmInfo; }
    TfrmKV610Test_Config* frmTestConfig() const;
    TfrmKV610Test_Settings* frmTestSettings() const;
    TfrmKV610Test_Log* frmLog() const;
    TfrmKV610Test_Osc* frmOsc() const;
    TKV610Test_frmMeasurment* frmTestMeas() const;

protected:
    TActionManager* GetActionManager() override { return amMain; }
    void CreateFrames() override;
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
