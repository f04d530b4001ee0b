#pragma once

// Stand-ins that record what the registration pass and the link routines do to them.

#include "Controls.h"
#include "uLibTypes.h"
#include "uRegCtlTypes.h"

#include <QStringList>
#include <functional>

// A list control with a reset order; it logs "order:flag" for every ResetIndex and "reset" for ResetState.
class TTestRegList : public TWinControl, public IHashControl, public IRegList, public IOnlineReset
{
    Q_OBJECT
    Q_INTERFACES(IHashControl IRegList IOnlineReset)
    Q_PROPERTY(int ResetOrder MEMBER fOrder)
public:
    TTestRegList(int hash, int order, QStringList* log, QObject* owner)
        : TWinControl(owner), fHash(hash), fOrder(order), fLog(log)
    {}
    int GetHashID() override { return fHash; }
    void ResetIndex(bool Value) override
    {
        fLog->append(QStringLiteral("%1:%2").arg(fOrder).arg(Value ? "true" : "false"));
    }
    void ResetState() override { fLog->append(QStringLiteral("reset")); }

private:
    int fHash;
    int fOrder;
    QStringList* fLog;
};

// A data client that logs its notifications; it can drop another client from a list when told.
class TTestDataClient : public QObject, public IRegDataClient
{
    Q_OBJECT
    Q_INTERFACES(IRegDataClient)
public:
    TTestDataClient(QString name, QStringList* log) : fName(std::move(name)), fLog(log) {}
    int GetServerLink() override { return 0; }
    QObject* GetServerComp() override { return nullptr; }
    void NotifyServerOrClient(QObject*, int Option) override
    {
        fLog->append(QStringLiteral("%1:%2").arg(fName).arg(Option));
        if (OnNotify) OnNotify();
    }
    std::function<void()> OnNotify;

private:
    QString fName;
    QStringList* fLog;
};

class TTestPager : public TWinControl, public IPagerOperation
{
    Q_OBJECT
    Q_INTERFACES(IPagerOperation)
public:
    using TWinControl::TWinControl;
    void UpdateChildPagers(int) override {}
    void AddRemoveChildPager(TControl*, int) override {}
    void UpdateChildListers(int) override {}
    void AddRemoveChildLister(TControl* Control, int Option) override
    {
        if (OnAddLister) OnAddLister(Control, Option);
    }
    TControl* GetParentPage() override { return nullptr; }
    void SetParentPage(TControl*) override {}

    std::function<void(TControl*, int)> OnAddLister;
};

class TTestTab : public TWinControl, public ITabAware
{
    Q_OBJECT
    Q_INTERFACES(ITabAware)
public:
    using TWinControl::TWinControl;
    int GetParentIndex() override { return 0; }
    void SetActive() override {}
    TWinControl* GetPageParent() override { return Parent(); }
};

// An operation-aware data client: logs the operations and the notices it receives.
class TOperClient : public QObject, public IRegDataOperation, public IRegDataClient
{
    Q_OBJECT
    Q_INTERFACES(IRegDataOperation IRegDataClient)
public:
    explicit TOperClient(QStringList* log) : fLog(log) {}
    void ExecDataOperation(void*, TDataOperType Oper) override
    {
        fLog->append(Oper == dtRemove ? "remove" : Oper == dotRefresh ? "refresh" : "other");
    }
    int GetServerLink() override { return 0; }
    QObject* GetServerComp() override { return nullptr; }
    void NotifyServerOrClient(QObject*, int Option) override { fLog->append(QString::number(Option)); }

private:
    QStringList* fLog;
};
