#include "KV61RT/Lib/RegInfo/ClusterLib.h"

#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/Exceptions.h"

namespace KV61RT {

TClusterLib::TClusterLib(QObject* AOwner) : TComponent(AOwner) {}

TClusterLib::~TClusterLib()
{
    // The owned clusters are freed after these lists are gone: they must not report to them.
    for (TCluster* cluster : std::as_const(Items))
        disconnect(cluster, &QObject::destroyed, this, nullptr);
    Items.clear();
    Dic.clear();
}

void TClusterLib::AddItem(TCluster* Value)
{
    if (!Value) return;
    if (!Value->Owner()) InsertComponent(Value);
    Items.append(Value);
    const QString name = Value->objectName();
    if (Dic.contains(name)) RaiseDuplicateKey(name);
    Dic.insert(name, Value);
    // A cluster freed elsewhere leaves the library.
    connect(Value, &QObject::destroyed, this, [this, Value, name] {
        Items.removeAll(Value);
        if (Dic.value(name) == Value) Dic.remove(name);
    });
}

bool TClusterLib::FindCluster(const QString& ClusterName, TCluster*& Cluster) const
{
    Cluster = Dic.value(ClusterName);
    return Cluster != nullptr;
}

QObject* TClusterLib::GetClusterObj(const QString& ClusterName) const
{
    return GetCluster(ClusterName);
}

} // namespace KV61RT
