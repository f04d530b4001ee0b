#pragma once

#include "Classes.h"

#include <QHash>
#include <QList>
#include <QString>

namespace KV61RT {

class TCluster;

// The clusters of one device map, in adding order, by component name (exact case).
class TClusterLib : public TComponent
{
    Q_OBJECT
public:
    explicit TClusterLib(QObject* AOwner = nullptr);
    ~TClusterLib() override;

    // Takes ownership of a cluster that has no owner; a repeated name raises the duplicate error
    // after the cluster was put into the list.
    void AddItem(TCluster* Value);
    bool FindCluster(const QString& ClusterName, TCluster*& Cluster) const;
    TCluster* GetCluster(const QString& ClusterName) const { return Dic.value(ClusterName); }
    QObject* GetClusterObj(const QString& ClusterName) const;

    QHash<QString, TCluster*> Dic;
    QList<TCluster*> Items;
};

} // namespace KV61RT
