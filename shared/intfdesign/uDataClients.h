#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class IListable;
class IAcceptIndex;
class IServerChange;
class IRegDataClient;
class IRegDataOperation;

// The capabilities found on a client when it was added; each nil when the client lacks it.
struct TClientInfoRec
{
    QPointer<QObject> FComp;
    IListable* IList = nullptr;
    IAcceptIndex* IAccept = nullptr;
    IServerChange* IServer = nullptr;
    IRegDataClient* IClient = nullptr;
    IRegDataOperation* IRegData = nullptr;
};

class TDataClientsRoot
{
public:
    explicit TDataClientsRoot(QObject* AOwner) : FOwner(AOwner) {}
    virtual ~TDataClientsRoot() = default;
    virtual bool ApplyEnabled() { return false; }
    virtual void ApplyIndex(int Value) { (void)Value; }

protected:
    QObject* FOwner;
};

// The components that depend on one server control.
class TDataClientList : public TDataClientsRoot
{
public:
    explicit TDataClientList(QObject* AOwner) : TDataClientsRoot(AOwner) {}

    void Add(QObject* AComp);
    int Remove(QObject* AComp);
    int IndexOf(QObject* AComp) const;
    int Count() const { return int(FClients.size()); }
    // Raises "TDataClientList.GetItems: Range violation with Index = <n>" outside the list.
    QObject* Items(int Index) const;
    // The clients in registration order, for notifications that work on a snapshot.
    QList<QPointer<QObject>> Comps() const;
    bool ApplyEnabled() override { return true; }
    // Tells each client the index through its first capability of: IAcceptIndex, IListable,
    // IServerChange, IRegDataClient. Nothing for a negative index.
    void ApplyIndex(int Value) override;

private:
    QList<TClientInfoRec> FClients;
};
