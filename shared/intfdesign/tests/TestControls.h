/*
 * Gives tests QObject-based controls whose interfaces are found by qobject_cast through
 * Q_INTERFACES, and whose template, token and link properties map straight onto public fields. A
 * test fills a field, or sets the property bound to it, passes the object to the code under test
 * and then reads a counter or an answer. The methods hold no behaviour beyond fixed replies and
 * counting, so a test learns that a call arrived, not what it would do on a real page.
 */
#pragma once

// Small stand-ins for page controls and containers: they publish the properties and offer the
// capabilities that the framework's routines look for.

#include "Controls.h"
#include "uRegCtlTypes.h"

class TTestContainer : public TWinControl, public IHashControl
{
    Q_OBJECT
    Q_INTERFACES(IHashControl)
    Q_PROPERTY(QString Template MEMBER fTemplate)
    Q_PROPERTY(QString TokenSizeStr MEMBER fSizes)
    Q_PROPERTY(QString TokenValueStr MEMBER fValues)
    Q_PROPERTY(QString LinkID MEMBER fLinkID)
public:
    explicit TTestContainer(QObject* owner = nullptr) : TWinControl(owner) {}
    int GetHashID() override { return 0; }

    // MEMBER properties have no setter, so writing the property and writing the field are the same
    // thing: setProperty("TokenSizeStr", x) just changes fSizes.
    QString fTemplate, fSizes, fValues, fLinkID;
};

// A value control: ISmartLoadable, title adjustable, counting the calls it receives.
class TTestValueControl : public TWinControl,
                          public IHashControl,
                          public ISmartLoadable,
                          public ITitleAdjustable
{
    Q_OBJECT
    Q_INTERFACES(IHashControl IManagerAware ISmartLoadable ITitleAdjustable)
    Q_PROPERTY(QString Template MEMBER fTemplate)
    Q_PROPERTY(QString TokenSizeStr MEMBER fSizes)
    Q_PROPERTY(QString TokenValueStr MEMBER fValues)
    Q_PROPERTY(QString LinkID MEMBER fLinkID)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
public:
    explicit TTestValueControl(QObject* owner = nullptr) : TWinControl(owner) {}
    int GetHashID() override { return 0; }
    void SetManager(QObject*) override {}
    void LoadWithParams(const TDataSizeRec&, bool, const TNotifyEvent&) override {}
    void LoadBySource(const TDataSizeRec&, bool) override {}
    void SetTemplateRec(const TTemplateRec&) override {}
    void ClearReadyState() override {}
    void LazyLoad() override {}
    void RefreshOutlook() override {}
    void Save() override {}
    void AdjustTitle() override { ++AdjustCount; }

    QString fTemplate, fSizes, fValues, fLinkID;
    // Of the calls this control accepts, only AdjustTitle leaves a trace; loads, saves and
    // refreshes are dropped. The count is not reset here, so a test on a reused control must
    // compare with an earlier value.
    int AdjustCount = 0;
};

class TTestGroup : public TWinControl, public IHashControl, public IControlGroup, public ITitleAdjustable
{
    Q_OBJECT
    Q_INTERFACES(IHashControl IControlGroup ITitleAdjustable)
public:
    explicit TTestGroup(QObject* owner = nullptr) : TWinControl(owner) {}
    int GetHashID() override { return 0; }
    void ResizeGroupDef() override { ++ResizeCount; }
    void AdjustTitle() override { ++AdjustCount; }
    // Counted apart from the title adjustments, so a test can tell which of the two requests
    // reached the group.
    int ResizeCount = 0;
    int AdjustCount = 0;
};

// A device window as the host: it answers its device ID.
class TTestDeviceWindow : public TComponent, public IDevIDAware
{
    Q_OBJECT
    Q_INTERFACES(IDevIDAware)
public:
    TTestDeviceWindow(int devID, QObject* owner = nullptr) : TComponent(owner), fDevID(devID) {}
    int GetDevID() override { return fDevID; }

private:
    int fDevID;
};
