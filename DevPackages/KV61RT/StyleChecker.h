#pragma once

// Which column layout a register grid uses for a set of registers: rules per cluster, each a regular
// expression over the path of the first register of a source element.

#include "TObject.h"
#include "uSimpleTypes.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <vector>

class TQueryList;

namespace KV61RT {

class TPathMaskRegWithData;

struct TStyleCheckInfo
{
    QString fPattern;
    QRegularExpression RegEx;
    TColumnInfo ColumnInfo;
    bool CheckAll = false;
};

class TStyleChecker : public TObject
{
public:
    // s: a tab-indented text of cluster names, their patterns and each pattern's keys.
    void LoadFromStr(const QString& s, const QString& ClusterName = {});
    void ParseQueryList(TQueryList& List, const QString& ClusterName = {});
    // The index of the first rule of the cluster (by default the cluster of the first register) that
    // matches, with its layout; -1 when none does.
    int IndexOfColumnInfo(const QString& ClusterName, const std::vector<TPathMaskRegWithData*>& Source,
                          TColumnInfo& ColumnInfo) const;
    int IndexOfLayout(const std::vector<TPathMaskRegWithData*>& Source, const QList<int>& Indexes) const;
    int Count() const { return int(fStyleDic.size()); }
    const TStyleCheckInfo& Style(int Index) const { return fStyles.at(size_t(Index)); }

private:
    bool Matches(const TStyleCheckInfo& Style, const std::vector<TPathMaskRegWithData*>& Source) const;

    std::vector<TStyleCheckInfo> fStyles;
    QHash<QString, QList<int>> fStyleDic;
};

} // namespace KV61RT
