#pragma once

#include <QString>
#include <QStringList>

namespace KV61RT {

// A register path: levels joined by "_", optionally followed by a bit name in brackets, as in
// UST_GRP1_ToAI_MTZ1_Mode[0].
struct TRegPath
{
    QStringList fLevels;
    QString fBitName = QStringLiteral("-");
    int fPathCount = 0; // 0: all levels

    // An empty name raises "RegName must not be empty".
    void Init(const QString& RegName);
    QString GetPath() const;
    QString GetFullPath() const;
    // Empty for fewer than two levels.
    QString GetDir() const;
    QString GetValue() const;
    QString RegWithBitName() const;
    // -1: the last level; other negative indexes and indexes beyond the levels: empty.
    QString GetLevels(int Index) const;
    int LevelsCount() const { return int(fLevels.size()); }
    bool HasBitName() const { return fBitName != QStringLiteral("-"); }
};

// The directory a register lies in: "." for a one-level path.
QString RegDirOf(const TRegPath& Path);

// A cluster name, "\" and a register path.
struct TFullClusterPath
{
    QString ClusterName;
    TRegPath RegPath;

    // Text without "\" gives the whole text to both parts.
    void Init(const QString& Text);
    QString FullPath() const;
};

inline const QString cClusterNameDelim = QStringLiteral("\\");

} // namespace KV61RT
