#include "KV61RT/Lib/RegInfo/Map.h"

#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/ClusterLib.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "KV61RT/Lib/RegInfo/Libs.h"
#include "KV61RT/Lib/RegInfo/RegTypes.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "ModbusClient.h"

namespace KV61RT {

TMap::TMap(QObject* AOwner) : TComponent(AOwner) {}

TMap::~TMap()
{
    // Registers point into the structures: the clusters go first.
    delete fClusterLib;
    fClusterLib = nullptr;
    DestroyClassVar();
}

void TMap::Create()
{
    CreateStructurLib();
    CreateRegTypeLib();
    CreateClusterLib();
    CreateModBus();
}

void TMap::CreateStructurLib()
{
    if (!fStructurLib) fStructurLib = std::make_shared<TStructurLib>();
}

void TMap::CreateRegTypeLib()
{
    if (!fRegTypeLib) fRegTypeLib = std::make_shared<TRegTypeLib>();
}

void TMap::CreateClusterLib()
{
    if (!fClusterLib) fClusterLib = new TClusterLib(this);
}

void TMap::CreateModBus()
{
    fModBus = new TDevModBus(this);
}

void TMap::DestroyClassVar()
{
    fStructurLib.reset();
    fRegTypeLib.reset();
}

TFullClusterPath TMap::ParseFullRegPath(const QString& Value)
{
    TFullClusterPath p;
    p.Init(Value);
    return p;
}

TCluster* TMap::FindCluster(const QString& ClusterName) const
{
    return fClusterLib ? fClusterLib->GetCluster(ClusterName) : nullptr;
}

QVariant TMap::GetVarValueOfReg(const QString& ClusterName, const QString& RegPath) const
{
    TCluster* c = FindCluster(ClusterName);
    return c ? c->GetVarValueOfReg(RegPath) : QVariant();
}

bool TMap::TryGetRegValueByName(const QString& RegName, QVariant& Value) const
{
    Value = QVariant();
    const TFullClusterPath path = ParseFullRegPath(RegName);
    TCluster* c = FindCluster(path.ClusterName);
    TRegWithData* reg = nullptr;
    if (!c || !c->TryGetRegWithData(path.RegPath.GetFullPath(), reg) || !reg) return false;
    Value = reg->Value();
    return !Value.isNull();
}

QVariant TMap::GetRegValueByName(const QString& RegName) const
{
    QVariant v;
    TryGetRegValueByName(RegName, v);
    return v;
}

QString TMap::GetRegStrValue(const QString& RegName) const
{
    const TFullClusterPath path = ParseFullRegPath(RegName);
    TCluster* c = FindCluster(path.ClusterName);
    TRegWithData* reg = nullptr;
    if (!c || !c->TryGetRegWithData(path.RegPath.GetFullPath(), reg) || !reg) return cErrorText;
    return reg->ValueAsString();
}

bool TMap::TryGetDirRegsWithData(const TFullClusterPath& ClusterPath, std::vector<TRegWithData*>& Value) const
{
    Value.clear();
    TCluster* c = FindCluster(ClusterPath.ClusterName);
    return c && c->TryGetDirRegsWithData(ClusterPath.RegPath.GetFullPath(), Value) && !Value.empty();
}

bool TMap::TryGetDirRegsWithData(const QString& DirName, std::vector<TRegWithData*>& Value) const
{
    return TryGetDirRegsWithData(ParseFullRegPath(DirName), Value);
}

QString TMap::GetDirStrValue(const QString& DirName) const
{
    std::vector<TRegWithData*> regs;
    if (!TryGetDirRegsWithData(DirName, regs)) return cErrorText;
    QString s;
    for (TRegWithData* r : regs)
        s += r->ValueAsString();
    return s.trimmed();
}

bool TMap::Emul() const
{
    return !fModBus || !fModBus->MBClient() || fModBus->MBClient()->ServerAddress() == 0;
}

bool TMap::IsConnectionActive() const
{
    if (Emul()) return true;
    TModbusClient* client = fModBus->MBClient();
    return client->Connection() && client->Connection()->Active();
}

} // namespace KV61RT
