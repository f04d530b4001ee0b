#pragma once

// The register names of a KV61-VS5 stage page: <code><stage>_<group>_<item>, and for the item "VD" the
// stage's LED register Action_<code><stage>_<group>_VD.

#include <QString>
#include <QStringList>

namespace KV61VS5 {

inline QStringList StageRegNames(const QString& Code, int Stage, int Group, const QStringList& Items)
{
    const QString stage = QStringLiteral("%1%2_%3").arg(Code).arg(Stage).arg(Group);
    QStringList names;
    for (const QString& item : Items)
        names << (item == QLatin1String("VD") ? QStringLiteral("Action_") + stage + QStringLiteral("_VD")
                                              : stage + u'_' + item);
    return names;
}

} // namespace KV61VS5
