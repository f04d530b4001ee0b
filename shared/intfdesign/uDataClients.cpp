#include "uDataClients.h"

#include "Exception.h"
#include "uRegCtlTypes.h"

void TDataClientList::Add(QObject* AComp)
{
    if (!AComp || IndexOf(AComp) >= 0) return;
    TClientInfoRec rec;
    rec.FComp = AComp;
    rec.IClient = qobject_cast<IRegDataClient*>(AComp);
    rec.IServer = qobject_cast<IServerChange*>(AComp);
    rec.IList = qobject_cast<IListable*>(AComp);
    rec.IRegData = qobject_cast<IRegDataOperation*>(AComp);
    rec.IAccept = qobject_cast<IAcceptIndex*>(AComp);
    FClients.append(rec);
}

int TDataClientList::Remove(QObject* AComp)
{
    const int i = IndexOf(AComp);
    if (i >= 0) FClients.removeAt(i);
    return 0;
}

int TDataClientList::IndexOf(QObject* AComp) const
{
    for (int i = 0; i < FClients.size(); ++i)
        if (FClients[i].FComp == AComp) return i;
    return -1;
}

QObject* TDataClientList::Items(int Index) const
{
    if (Index < 0 || Index >= FClients.size())
        throw Exception(
            QStringLiteral("TDataClientList.GetItems: Range violation with Index = %1").arg(Index),
            ExceptionKind::ListIndex);
    return FClients[Index].FComp;
}

QList<QPointer<QObject>> TDataClientList::Comps() const
{
    QList<QPointer<QObject>> res;
    res.reserve(FClients.size());
    for (const TClientInfoRec& c : FClients)
        res.append(c.FComp);
    return res;
}

void TDataClientList::ApplyIndex(int Value)
{
    if (Value < 0) return;
    // A copy: a client may remove itself while it is told.
    const QList<TClientInfoRec> clients = FClients;
    for (const TClientInfoRec& c : clients) {
        if (!c.FComp) continue;
        if (c.IAccept)
            c.IAccept->AcceptIndexValue(Value);
        else if (c.IList)
            c.IList->SetCurIndex(Value);
        else if (c.IServer)
            c.IServer->ApplyServerChange();
        else if (c.IClient)
            c.IClient->NotifyServerOrClient(FOwner, 2);
    }
}
