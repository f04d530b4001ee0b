#pragma once

#include <QList>
#include <QString>

class TStrings;

namespace KV61RT {

class TCluster;
class TClusterLib;
class TRegInfo;
class TRegWithData;

// False when the register is absent. Value: the display text read as a number (-32768 when it is
// none); Parts: integer bytes in the low word and fraction bytes in the high word of a number type.
bool GetRegValueFromCluster(const TCluster* Cluster, const QString& RegPath, int& Parts, double& Value);
bool GetRegValueFromClusterLib(const TClusterLib* ClusterLib, const QString& ClusterName,
                               const QString& RegPath, double& Value);
// -1 when the directory has no registers with data; else the list's count after adding the safe bit
// caption of every bit register whose last level is RegName (all for an empty RegName), bit number attached.
int ExportChildBinCaptionsToList(const TCluster* Cluster, const QString& DirName, const QString& RegName,
                                 TStrings& List, bool Clear);
// Counts the matching bit registers, takes Offset and Size from the first; List (when given) gets each
// bit's name with its bit description attached.
int ExportChildBinCaptionsToListEx(const TCluster* Cluster, const QString& DirName, const QString& RegName,
                                   TStrings* List, bool Clear, int& Offset, int& Size);
// "caption=bit number" lines, each ended by CR LF.
QString ExportChildBinCaptionsToString(const TCluster* Cluster, const QString& DirName,
                                       const QString& RegName);
QString GetStrByRegWithData(const TRegWithData* Obj);
// Smallest offset and the span of the descriptions; Size 0 for none.
void GetRangeByRegInfoList(const QList<TRegInfo*>& List, int& Offset, int& Size);

// Names of a device: its ident, main name and alias.
struct TDevName
{
    QString fIdent;
    QString fMain;
    QString fAlias;

    void Init(const QString& sIdent, const QString& sMain, const QString& sAlias);
    // "Ident", "Main" or "Alias"; anything else gives empty.
    QString GetPropValue(const QString& Key) const;
};

} // namespace KV61RT
