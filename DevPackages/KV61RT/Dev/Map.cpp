/*
 * Opens the databases behind one device's register map, builds its clusters from them and resolves
 * registers by path. Create comes after construction and opens the global database, shared between
 * maps, then the model's own. Init then loads the basic clusters, enters the password read and
 * makes the request proxy. A load goes through LoadClusterInfo, which finds or adds the cluster,
 * lets the caller adjust it and attaches a structure shared by name. Clusters, structures and
 * Modbus descriptions point into one another, so the order of destruction matters.
 */
#include "KV61RT/Dev/Map.h"

#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/ClusterLib.h"
#include "KV61RT/Lib/RegInfo/Exceptions.h"
#include "KV61RT/Lib/RegInfo/Libs.h"
#include "KV61RT/StyleChecker.h"
#include "ModbusClient.h"
#include "TFDConnection.h"
#include "uDevModBusProxyExt.h"
#include "uKVLib.h"
#include "uKVLibRoutines.h"
#include "uKVPaths.h"
#include "uModBusQueue.h"
#include "uRegFeatures.h"

#include <QDir>
#include <QFileInfo>
#include <exception>

namespace KV61RT {

namespace uKV61RTDevMap_impl {

// A relative path is taken as lying below the program folder. An absolute path outside the known
// folders is returned unchanged.
QString ResolveProgramFile(const QString& Path)
{
    // A file below the program folder opens as the data folder's copy once the program wrote one.
    if (Path.isEmpty()) return Path;
    if (!QFileInfo(Path).isAbsolute()) return TKVPaths::ProgramFilePath(Path);
    const QString rel = TKVPaths::RelativeToFolders(Path);
    return rel.isEmpty() ? Path : TKVPaths::ProgramFilePath(rel);
}

} // namespace uKV61RTDevMap_impl

TKV61RT_Dev_Map::TKV61RT_Dev_Map(QObject* AOwner) : TMap(AOwner) {}

// Unlike Create, this needs no earlier success: the members it releases may still be null or unset
// after a failed opening.
TKV61RT_Dev_Map::~TKV61RT_Dev_Map()
{
    // Queued requests write into clusters and call into the map: the proxy goes before either.
    fDevExt.reset();
    // The clusters point into the structures and the global Modbus descriptions: they go first.
    if (fPasswordReadEntered) RemoveSensitiveRead(fPasswordRead);
    delete fClusterLib;
    fClusterLib = nullptr;
    // Derived parts are already gone at this point, so the call reaches this class's version and
    // not an override further down.
    DestroyClassVar();
}

// Kept apart from the constructor because the opening calls virtual methods for file names and
// caption rules, and overrides in a derived map take effect only once that map is fully
// constructed.
void TKV61RT_Dev_Map::Create(int DevID)
{
    // Both helpers are made outside the try block, so feature and style calls have their objects
    // even when no database opens.
    fFeatGroup = std::make_unique<TClusterFeatureGroup>();
    fStyleChecker = std::make_unique<TStyleChecker>();
    try {
        OpenDatabases(DevID);
    } catch (const std::exception& e) {
        // The map stays usable (the device is listed); the window shows why it is empty.
        fDBOpenError = QString::fromUtf8(e.what());
        // A device database that failed halfway is closed, so DBConnected reports false for it.
        if (fDBDev && fDBDev->Connection()) fDBDev->Connection()->Close();
        WriteLogMessage(QStringLiteral("KV61RT device map %1: %2").arg(DevID).arg(fDBOpenError));
    }
}

void TKV61RT_Dev_Map::OpenDatabases(int DevID)
{
    // Takes a strong reference if another map still holds the database. Such a database is used as
    // it is and not opened a second time.
    fDBGlobal = SharedGlobalDB().lock();
    if (!fDBGlobal) {
        fDBGlobal = std::make_shared<TKV61RT_Dev_DB_Global>();
        fDBGlobal->SetCaptionRule(DBCaptionRule());
        fDBGlobal->Create();
        // The shared slot is weak: only the maps' own references keep the database alive.
        SharedGlobalDB() = fDBGlobal;
        const QString path = uKV61RTDevMap_impl::ResolveProgramFile(GlobalDBFileName());
        if (!path.isEmpty() && QFileInfo::exists(path)) fDBGlobal->InitDB(path);
    }
    SetMBInfoLib(fDBGlobal->MBInfoLib());
    // The model database is opened only on top of a connected global one; otherwise fDBDev stays
    // null.
    if (fDBGlobal->Connection() && fDBGlobal->Connection()->Connected()) CreateDevDB(DevID);
}

// Maps that use this version share one slot for the whole process; an override gives another kind
// of map a slot of its own.
std::weak_ptr<TKV61RT_Dev_DB_Global>& TKV61RT_Dev_Map::SharedGlobalDB() const
{
    static std::weak_ptr<TKV61RT_Dev_DB_Global> db;
    return db;
}

QString TKV61RT_Dev_Map::GlobalDBFileName() const
{
    if (!KVLib) return {};
    return TKVLib::GetDBFileName(KVLib->GlobalCode() + QStringLiteral("_N4"), QStringLiteral("InfoCreate"),
                                 QStringLiteral("Global_DB_Path"));
}

QString TKV61RT_Dev_Map::DevDBFileName(int DevID) const
{
    return KVLib ? KVLib->GetDBPath(DevID) : QString();
}

void TKV61RT_Dev_Map::CreateDevDB(int DevID)
{
    // The object is created before the file is looked for, so a non-null fDBDev does not mean an
    // open database; DBConnected tells that.
    if (!fDBDev) {
        fDBDev = new TKV61RT_Dev_DB(this);
        fDBDev->SetCaptionRule(DBCaptionRule());
        fDBDev->Create();
    }
    const QString path = uKV61RTDevMap_impl::ResolveProgramFile(DevDBFileName(DevID));
    // A missing model file or companion is no error: the method returns quietly and the database
    // stays unopened. Only a file that exists but does not connect raises.
    if (path.isEmpty() || !QFileInfo::exists(path)) return;
    if (DevDBNeedsCompanion() && !CompanionExists(path)) return;
    fDBDev->InitDB(path);
    if (!fDBDev->Connection()->Connected())
        throw TKV61RT_Exception(this, QStringLiteral("Cannot open device database: ") + path);
    fDBDev->Init();
}

// For a model "models/ab.db" outside the program's folders the companion is "models/F_ab.db".
// Inside them the relative folder is kept and the path is resolved again, because model and
// companion may lie in different folders.
bool TKV61RT_Dev_Map::CompanionExists(const QString& ModelPath)
{
    // The model is usable only with its interface database beside it; a data-folder copy finds the
    // installed companion by the same rule.
    const QFileInfo fi(ModelPath);
    const QString rel = TKVPaths::RelativeToFolders(fi.absolutePath());
    const QString companionName = QStringLiteral("F_") + fi.fileName();
    const QString companion = rel.isEmpty()
                                  ? fi.absoluteDir().filePath(companionName)
                                  : TKVPaths::ProgramFilePath(rel + QLatin1Char('/') + companionName);
    return !companion.isEmpty() && QFileInfo::exists(companion);
}

bool TKV61RT_Dev_Map::DBConnected() const
{
    return fDBDev && fDBDev->Connection() && fDBDev->Connection()->Connected();
}

// A comparer comes only from the global database; a request for the device's own gives null.
TRegInfoComparer* TKV61RT_Dev_Map::GetRegInfoComparer(bool Global) const
{
    return Global && fDBGlobal ? fDBGlobal->GetRegInfoComparer() : nullptr;
}

QString TKV61RT_Dev_Map::GetStorageStrValue(const QString& Key) const
{
    QString value;
    if (DBConnected()) value = fDBDev->GetStorageStrValue(Key);
    // An empty device value counts as absent, so the global text shows through it.
    if (value.isEmpty() && fDBGlobal && fDBGlobal->OpenStorage()) value = fDBGlobal->GetStorageStrValue(Key);
    return value;
}

// Text that is not entirely a whole number gives 0: " 12 " yields 12, "12a" yields 0. Callers
// cannot tell a stored 0 from a missing value.
int TKV61RT_Dev_Map::GetStorageIntValue(const QString& Key) const
{
    bool ok = false;
    const int v = GetStorageStrValue(Key).trimmed().toInt(&ok);
    return ok ? v : 0;
}

// Each stage turns its exception into one that names the stage. Clusters loaded by earlier stages
// remain in the map when a later one fails.
void TKV61RT_Dev_Map::Init()
{
    // Together with key 1 this sets AddBaseInfo on each of the four clusters before its structure
    // is loaded.
    const auto keep = [this](TCluster* C, int Key) { InitClusterProc(C, Key); };
    try {
        LoadClusterAndStructures({QStringLiteral("EEPROM_Trade"), QStringLiteral("EEPROM_User")},
                                 fDBGlobal.get(), 1, keep);
    } catch (const std::exception&) {
        throw Exception(QStringLiteral(
            "Error in TKV61RT_Dev_Map.Init: LoadClusterAndStructures[EEPROM_Trade, EEPROM_User] failed"));
    }
    // Has to follow the first load, since it takes the address of EEPROM_User from the loaded
    // cluster.
    EnterPasswordRead();
    try {
        LoadClusterAndStructures({QStringLiteral("MapSetingsB_UserInfo"), QStringLiteral("MapSInfo_ERInfo")},
                                 fDBDev, 1, keep);
    } catch (const std::exception&) {
        throw Exception(
            QStringLiteral("Error in TKV61RT_Dev_Map.Init: "
                           "LoadClusterAndStructures[MapSetingsB_UserInfo, cMapUserInfoRoot] failed"));
    }
    try {
        CreateDevExt();
    } catch (const std::exception&) {
        throw Exception(QStringLiteral("Error in TKV61RT_Dev_Map.Init: CreateDevExt failed"));
    }
}

// The coefficient is read from storage only when the proxy is first made; later calls just bind
// the existing proxy to the current client.
void TKV61RT_Dev_Map::CreateDevExt()
{
    if (!fDevExt)
        fDevExt = std::make_unique<TDevModBusProxyExt>(
            quint8(GetStorageIntValue(QStringLiteral("OscilPage\\PointCoef"))),
            [](bool Running) { SetRequestState(Running); });
    fDevExt->InitWithClient(fModBus ? fModBus->MBClient() : nullptr, {});
    fDevExt->ModBusQueue()->OnFatalException = {};
}

void TKV61RT_Dev_Map::DevExtReady()
{
    // Callers can use the proxy after this call even if Init has not run.
    if (!fDevExt) CreateDevExt();
    // The map's client may have been moved to another line or address since the proxy was bound.
    TModbusClient* own = fModBus ? fModBus->MBClient() : nullptr;
    // The proxy is rebound only when it has no client, or when its line or server address differs
    // from the map's. If the map's client moved from address 1 to 5, the next call binds the proxy
    // again; with no difference it is left undisturbed.
    TModbusClient* ext = fDevExt->MBClient();
    if (own &&
        (!ext || ext->Connection() != own->Connection() || ext->ServerAddress() != own->ServerAddress()))
        fDevExt->InitWithClient(own, {});
}

// Does nothing without the user cluster or a client, since both supply parts of the entry. The
// flag prevents a second entry, and the stored record lets the destructor remove the same one it
// added.
void TKV61RT_Dev_Map::EnterPasswordRead()
{
    TCluster* user = FindCluster(QStringLiteral("EEPROM_User"));
    if (!user || fPasswordReadEntered || !fModBus || !fModBus->MBClient()) return;
    fPasswordRead = {quint8(fModBus->MBClient()->ServerAddress()), 0x44, user->Adres, 16};
    AddSensitiveRead(fPasswordRead);
    fPasswordReadEntered = true;
}

// Key 0 leaves the cluster as it is; any other key switches AddBaseInfo on.
void TKV61RT_Dev_Map::InitClusterProc(TCluster* Cluster, int Key)
{
    if (Cluster && Key != 0) Cluster->AddBaseInfo = true;
}

bool TKV61RT_Dev_Map::TryGetCluster(const QString& ClusterName, TCluster*& Cluster) const
{
    // Cleared first, so the caller gets null and not a stale pointer when no cluster library
    // exists.
    Cluster = nullptr;
    return fClusterLib && fClusterLib->FindCluster(ClusterName, Cluster);
}

// An existing cluster is returned whatever DoCreate and FromDB say. Without DoCreate an unknown
// name gives null; with it the result is a new cluster or an exception.
TCluster* TKV61RT_Dev_Map::FindOrAddCluster(const QString& ClusterName, bool DoCreate, TKV61RT_Lib_DB* FromDB)
{
    TCluster* cluster = nullptr;
    if (TryGetCluster(ClusterName, cluster) || !DoCreate) return cluster;
    // The device database is the source when the caller names none.
    TKV61RT_Lib_DB* db = FromDB ? FromDB : fDBDev;
    const int address = db ? db->GetClusterAddress(ClusterName) : -1;
    if (address == -1) throw Exception(QStringLiteral("Failed to get address for Cluster: ") + ClusterName);
    auto* created = new TCluster;
    created->Adres = quint32(address);
    // The name is the key by which the structure, the data size and the Modbus description are
    // looked up afterwards.
    created->setObjectName(ClusterName);
    fClusterLib->AddItem(created);
    return created;
}

// Structures are shared by cluster name. A known one is attached and the cluster's registers are
// built from it; a new one also needs a data size and a Modbus description. FromDB must not be
// null.
void TKV61RT_Dev_Map::FindOrAddStructure(TCluster* Cluster, TKV61RT_Lib_DB* FromDB, bool DoFill)
{
    const QString name = Cluster->objectName();
    if (TStructur* existing = fStructurLib->Dic.value(name)) {
        Cluster->SetStructur(existing);
        Cluster->CreateRegWithDataByStructur();
        if (DoFill)
            FromDB->FillCluster(Cluster, fRegTypeLib.get(), fMBInfoLib);
        else
            FromDB->FillClusterInfo(Cluster, false);
        return;
    }
    TStructur* structur = fStructurLib->CreateItem(name);
    // The order matters: AssignMBInfoToStructure writes into the structure just attached, and the
    // description is in place before the registers are filled.
    Cluster->CreateData(FromDB->GetClusterSize(name));
    Cluster->SetStructur(structur);
    AssignMBInfoToStructure(Cluster, FromDB);
    // Without DoFill a new structure gets no registers from this method; FillClusterStructureDef
    // can add them later from the device database.
    if (DoFill) FromDB->FillCluster(Cluster, fRegTypeLib.get(), fMBInfoLib);
}

// An empty name and a name missing from the library raise different texts, which tells a gap in
// the database from a gap in the library.
void TKV61RT_Dev_Map::AssignMBInfoToStructure(TCluster* Cluster, TKV61RT_Lib_DB* DB)
{
    const QString name = DB->GetMBInfoName(Cluster->objectName());
    if (name.isEmpty()) throw TKV61RT_Exception(this, QStringLiteral("MBInfo not in lib: <Empty name>"));
    TMBInfo* info = fMBInfoLib ? fMBInfoLib->Find(name) : nullptr;
    if (!info) throw TKV61RT_Exception(this, QStringLiteral("MBInfo not in lib: \"%1\"").arg(name));
    Cluster->Structur()->MBInfo = info;
}

TCluster* TKV61RT_Dev_Map::LoadClusterInfo(const QString& ClusterName, TKV61RT_Lib_DB* FromDB, int Key,
                                           const TClusterCustomProc& CustomProc, bool DoFill)
{
    // The global database is required even for a load from the device database, because the Modbus
    // descriptions come from it.
    if (!FromDB || !fDBGlobal)
        throw TKV61RT_Exception(this, QStringLiteral("Error load cluster: ") + ClusterName);
    TCluster* cluster = FindOrAddCluster(ClusterName, true, FromDB);
    // Runs before the structure is attached, so settings such as AddBaseInfo are in place when the
    // registers are built.
    if (CustomProc) CustomProc(cluster, Key);
    // This step also runs for a cluster that was already loaded, so a repeated load builds its
    // registers again from the known structure.
    FindOrAddStructure(cluster, FromDB, DoFill);
    return cluster;
}

TCluster* TKV61RT_Dev_Map::LoadClusterAndStructure(const QString& ClusterName, TKV61RT_Lib_DB* FromDB,
                                                   const TClusterCustomProc& CustomProc, int Key)
{
    return LoadClusterInfo(ClusterName, FromDB, Key, CustomProc, true);
}

// The first failure ends the loop with its exception; names handled before it stay loaded.
void TKV61RT_Dev_Map::LoadClusterAndStructures(const QStringList& ClusterNames, TKV61RT_Lib_DB* FromDB,
                                               int Key, const TClusterCustomProc& CustomProc)
{
    for (const QString& name : ClusterNames)
        LoadClusterInfo(name, FromDB, Key, CustomProc, true);
}

TCluster* TKV61RT_Dev_Map::LoadClusterInfoFromDevDB(const QString& ClusterName, int Key,
                                                    const TClusterCustomProc& CustomProc)
{
    return LoadClusterInfo(ClusterName, fDBDev, Key, CustomProc, true);
}

void TKV61RT_Dev_Map::LoadClusterInfoAndUpdateFeatures(const QString& ClusterName, bool UpdateFeatures)
{
    TCluster* cluster = nullptr;
    // A cluster that is already known is left untouched, and its features and styles are not
    // refreshed either.
    if (TryGetCluster(ClusterName, cluster)) return;
    LoadClusterInfo(ClusterName, fDBDev, 0, {}, false);
    if (UpdateFeatures) UpdateStylesAndFeatures(ClusterName);
}

// Uses the device database, also for a cluster that was first loaded from the global one.
void TKV61RT_Dev_Map::FillClusterStructureDef(TCluster* Cluster)
{
    if (!Cluster || !fDBDev) return;
    fDBDev->FillCluster(Cluster, fRegTypeLib.get(), fMBInfoLib);
}

void TKV61RT_Dev_Map::FillClusterStructureDef(const QString& ClusterName)
{
    FillClusterStructureDef(FindCluster(ClusterName));
}

// A failed load raises, so the result is not null. The feature texts are not imported here; that
// is the task of ImportFeatureGroups.
TCluster* TKV61RT_Dev_Map::CreateCluster(const QString& ClusterName)
{
    TCluster* cluster = FindCluster(ClusterName);
    if (!cluster) cluster = LoadClusterInfo(ClusterName, fDBDev, 0, {}, false);
    cluster->RegFeatColn = fFeatGroup->GetFeatureCollection(cluster, true);
    return cluster;
}

void TKV61RT_Dev_Map::ImportFeatureGroups(const QString& ClusterName)
{
    TCluster* cluster = FindCluster(ClusterName);
    if (!cluster) return;
    // Gives the importer a way to turn cluster names in the text into the map's own objects.
    const TObjectByNameFunc byName = [this](const QString& Name) -> QObject* {
        return fClusterLib->GetClusterObj(Name);
    };
    const QString key = QStringLiteral("ExtraRegInfo\\FeatureList");
    for (TKV61RT_Lib_DB* db :
         {static_cast<TKV61RT_Lib_DB*>(fDBGlobal.get()), static_cast<TKV61RT_Lib_DB*>(fDBDev)}) {
        // A database that was not created, or whose storage does not open, is passed over and the
        // other one still counts.
        if (!db || !db->OpenStorage()) continue;
        const QString text = db->GetStorageStrValue(key);
        if (text.isEmpty()) continue;
        fFeatGroup->ImportFromStr(text, byName, ClusterName);
        // Counts imported texts, not clusters: one call adds 2 when both databases hold a text.
        ++FeatImportCount;
    }
    // Fetched after the imports, and also when neither database had a text.
    cluster->RegFeatColn = fFeatGroup->GetFeatureCollection(cluster, true);
}

void TKV61RT_Dev_Map::UpdateStyleChecker(const QString& ClusterName)
{
    if (!FindCluster(ClusterName)) return;
    const QString key = QStringLiteral("MainProg\\GridStyle");
    for (TKV61RT_Lib_DB* db :
         {static_cast<TKV61RT_Lib_DB*>(fDBGlobal.get()), static_cast<TKV61RT_Lib_DB*>(fDBDev)}) {
        if (!db || !db->OpenStorage()) continue;
        const QString text = db->GetStorageStrValue(key);
        // The global text is loaded before the model's, each for this cluster; an empty text
        // leaves the loaded styles alone.
        if (!text.isEmpty()) fStyleChecker->LoadFromStr(text, ClusterName);
    }
}

void TKV61RT_Dev_Map::UpdateStylesAndFeatures(const QString& ClusterName)
{
    ImportFeatureGroups(ClusterName);
    UpdateStyleChecker(ClusterName);
}

int TKV61RT_Dev_Map::IndexOfLayout(const QString& ClusterName,
                                   const std::vector<TPathMaskRegWithData*>& Source,
                                   TColumnInfo& ColumnInfo) const
{
    // Before Create there is no style checker, and -1 is returned with ColumnInfo untouched.
    return fStyleChecker ? fStyleChecker->IndexOfColumnInfo(ClusterName, Source, ColumnInfo) : -1;
}

// Cuts at the first backslash only: "A\B\C" gives cluster "A" and register path "B\C". A path
// without one names the cluster and leaves the register path empty.
void TKV61RT_Dev_Map::SplitCustomPath(const QString& Path, QString& ClusterName, QString& RegPath)
{
    const qsizetype i = Path.indexOf(QLatin1Char('\\'));
    ClusterName = i < 0 ? Path : Path.left(i);
    RegPath = i < 0 ? QString() : Path.mid(i + 1);
}

// Looks only among clusters already in the map and loads nothing; null means that the cluster or
// the register is unknown.
TRegWithData* TKV61RT_Dev_Map::RegDataByCustomPath(const QString& Path) const
{
    QString clusterName, regPath;
    SplitCustomPath(Path, clusterName, regPath);
    TCluster* cluster = nullptr;
    return TryGetCluster(clusterName, cluster) ? cluster->GetRegWithData(regPath) : nullptr;
}

bool TKV61RT_Dev_Map::ClusterOffsetAndSizeForFragment(const QString& FragmentName, TCluster*& Cluster,
                                                      int& Offset, int& Size) const
{
    // Offset and size are zero when the cluster is unknown. Cluster may be set even on a false
    // result, when only the register path was not found, so callers must check the result first.
    Offset = 0;
    Size = 0;
    QString clusterName, regPath;
    SplitCustomPath(FragmentName, clusterName, regPath);
    return TryGetCluster(clusterName, Cluster) && Cluster->TryGetOffsetAndSize(regPath, Offset, Size);
}

TCluster* TKV61RT_Dev_Map::GetFragmentOffsetAndSize(const QString& FragmentName, int& Offset, int& Size) const
{
    TCluster* cluster = nullptr;
    // Turns that case into null, so a non-null cluster here vouches for offset and size.
    return ClusterOffsetAndSizeForFragment(FragmentName, cluster, Offset, Size) ? cluster : nullptr;
}

void TKV61RT_Dev_Map::DestroyClassVar()
{
    TMap::DestroyClassVar();
    // Deleted by hand although it is a child: Qt takes it off the parent's list, so the parent
    // does not delete it again.
    delete fDBDev;
    fDBDev = nullptr;
    // The description library comes from the global database, so the pointer is dropped before the
    // reference that keeps that database alive.
    SetMBInfoLib(nullptr);
    fDBGlobal.reset();
}

} // namespace KV61RT
