#include "KV61RT/Lib/RegInfo/RegPath.h"

#include "KV61RT/Lib/RegInfo/Exceptions.h"
#include "KV61RT/Lib/Str.h"

namespace KV61RT {

void TRegPath::Init(const QString& RegName)
{
    if (RegName.isEmpty()) throw TKV61RT_Exception(this, QStringLiteral("RegName must not be empty"));
    QString name = RegName;
    fBitName = TKV61RT_Lib_Str::GetBitName(RegName);
    if (fBitName != QStringLiteral("-")) {
        const qsizetype open = name.indexOf(u'[');
        const qsizetype close = name.indexOf(u']', open);
        name.remove(open, close - open + 1);
    }
    fLevels = name.split(u'_');
    fPathCount = 0;
}

QString TRegPath::GetPath() const
{
    if (fPathCount > 0 && fPathCount <= fLevels.size()) return fLevels.mid(0, fPathCount).join(u'_');
    return fLevels.join(u'_');
}

QString TRegPath::GetFullPath() const
{
    return HasBitName() ? GetPath() + u'[' + fBitName + u']' : GetPath();
}

QString TRegPath::GetDir() const
{
    if (fLevels.size() < 2) return {};
    return fLevels.mid(0, fLevels.size() - 1).join(u'_');
}

QString TRegPath::GetValue() const
{
    return fLevels.isEmpty() ? QString() : fLevels.last();
}

QString TRegPath::RegWithBitName() const
{
    return HasBitName() ? GetValue() + u'[' + fBitName + u']' : GetValue();
}

QString TRegPath::GetLevels(int Index) const
{
    if (Index == -1) return GetValue();
    if (Index < 0 || Index >= fLevels.size()) return {};
    return fLevels[Index];
}

QString RegDirOf(const TRegPath& Path)
{
    const QString dir = Path.GetDir();
    return dir.isEmpty() ? QStringLiteral(".") : dir;
}

void TFullClusterPath::Init(const QString& Text)
{
    const qsizetype delim = Text.indexOf(cClusterNameDelim);
    if (delim < 0) {
        ClusterName = Text;
        RegPath.Init(Text);
        return;
    }
    ClusterName = Text.left(delim);
    RegPath.Init(Text.mid(delim + 1));
}

QString TFullClusterPath::FullPath() const
{
    return ClusterName + cClusterNameDelim + RegPath.GetFullPath();
}

} // namespace KV61RT
