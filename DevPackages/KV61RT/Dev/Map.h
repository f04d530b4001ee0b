#pragma once

// The register map of one KV61RT device: the platform's global database shared by every map, the model's
// own database, and the loading of clusters with their structures from either of them.

#include "KV61RT/Lib/RegInfo/Map.h"

#include "KV61RT/Lib/DB.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "MBSensitiveReads.h"

#include <QStringList>
#include <functional>
#include <memory>

class TClusterFeatureGroup;
class TDevModBusProxyExt;
struct TColumnInfo;

namespace KV61RT {

class TPathMaskRegWithData;
class TStyleChecker;
class TKV61RT_Dev_DB;
class TKV61RT_Dev_DB_Global;
class TKV61RT_Lib_DB;
class TRegInfoComparer;
class TRegWithData;

// Called for a cluster before its structure is loaded (Key as given to the load).
using TClusterCustomProc = std::function<void(TCluster* Cluster, int Key)>;

class TKV61RT_Dev_Map : public TMap
{
    Q_OBJECT
public:
    explicit TKV61RT_Dev_Map(QObject* AOwner = nullptr);
    ~TKV61RT_Dev_Map() override;

    // Opens the databases after construction (NewKV61RTDevMap); a failure is logged and kept, never raised.
    void Create(int DevID);

    // The model's code: eight hexadecimal digits naming its register-map folder in the program settings.
    virtual QString DevCode() const = 0;
    // Loads the clusters every device needs.
    virtual void Init();
    void InitClusterProc(TCluster* Cluster, int Key);

    // --- databases ---
    void CreateDevDB(int DevID);
    bool DBConnected() const;
    // Why the databases could not be opened at creation; "" when they were.
    QString DBOpenError() const { return fDBOpenError; }
    TKV61RT_Dev_DB* GetDevDB() const { return fDBDev; }
    TKV61RT_Dev_DB* DBDev() const { return fDBDev; }
    TKV61RT_Dev_DB_Global* GetDevDBGlobal() const { return fDBGlobal.get(); }
    TKV61RT_Dev_DB_Global* DBGlobal() const { return fDBGlobal.get(); }
    TRegInfoComparer* GetRegInfoComparer(bool Global) const;
    // The device database's value, else the global one.
    QString GetStorageStrValue(const QString& Key) const;
    int GetStorageIntValue(const QString& Key) const;

    // --- request proxy for queued reads and writes ---
    // Creates the proxy when missing and binds it to the map's line and server address.
    void CreateDevExt();
    TDevModBusProxyExt* GetModBusProxyExt() const { return fDevExt.get(); }
    TDevModBusProxyExt* DevExt() const { return fDevExt.get(); }

    // --- clusters ---
    bool TryGetCluster(const QString& ClusterName, TCluster*& Cluster) const;
    TCluster* FindOrAddCluster(const QString& ClusterName, bool DoCreate, TKV61RT_Lib_DB* FromDB);
    void FindOrAddStructure(TCluster* Cluster, TKV61RT_Lib_DB* FromDB, bool DoFill);
    void AssignMBInfoToStructure(TCluster* Cluster, TKV61RT_Lib_DB* DB);
    TCluster* LoadClusterInfo(const QString& ClusterName, TKV61RT_Lib_DB* FromDB, int Key,
                              const TClusterCustomProc& CustomProc, bool DoFill);
    TCluster* LoadClusterAndStructure(const QString& ClusterName, TKV61RT_Lib_DB* FromDB,
                                      const TClusterCustomProc& CustomProc = {}, int Key = 0);
    void LoadClusterAndStructures(const QStringList& ClusterNames, TKV61RT_Lib_DB* FromDB, int Key,
                                  const TClusterCustomProc& CustomProc);
    TCluster* LoadClusterInfoFromDevDB(const QString& ClusterName, int Key = 0,
                                       const TClusterCustomProc& CustomProc = {});
    void LoadClusterInfoAndUpdateFeatures(const QString& ClusterName, bool UpdateFeatures);
    void FillClusterStructureDef(TCluster* Cluster);
    void FillClusterStructureDef(const QString& ClusterName);

    // Loads the definition when missing and gives the cluster its feature collection.
    TCluster* CreateCluster(const QString& ClusterName);

    // --- features and grid layouts: the global texts first, then the model's ---
    void ImportFeatureGroups(const QString& ClusterName);
    void UpdateStyleChecker(const QString& ClusterName);
    void UpdateStylesAndFeatures(const QString& ClusterName);
    int IndexOfLayout(const QString& ClusterName, const std::vector<TPathMaskRegWithData*>& Source,
                      TColumnInfo& ColumnInfo) const;
    TClusterFeatureGroup* FeatGroup() const { return fFeatGroup.get(); }
    TStyleChecker* StyleChecker() const { return fStyleChecker.get(); }
    int FeatImportCount = 0;

    // --- registers by "cluster\path" ---
    TRegWithData* RegDataByCustomPath(const QString& Path) const;
    bool ClusterOffsetAndSizeForFragment(const QString& FragmentName, TCluster*& Cluster, int& Offset,
                                         int& Size) const;
    TCluster* GetFragmentOffsetAndSize(const QString& FragmentName, int& Offset, int& Size) const;

    // --- loading a cluster with its data: the device, or the emulation image in emulation ---
    TCluster* LoadCluster(const QString& ClusterName, TKV61RT_Lib_DB* FromDB, int Key = 0,
                          const TClusterCustomProc& CustomProc = {}, bool AddBaseInfo = false);
    TCluster* LoadClusterFromDevDB(const QString& ClusterName, int Key = 0,
                                   const TClusterCustomProc& CustomProc = {}, bool AddBaseInfo = false);
    TCluster* LoadClusterFromGlobalDB(const QString& ClusterName);

    // --- whole clusters ---
    void LoadClusterDataFromDB(TCluster* Cluster, TKV61RT_Lib_DB* FromDB);
    void LoadClusterDataFromDevDB(TCluster* Cluster);
    void LoadClusterDataFromGlobalDB(TCluster* Cluster);
    quint32 LoadClusterDataFromDev(TCluster* Cluster);
    void LoadClusterData(TCluster* Cluster);
    quint32 SaveClusterDataToDev(TCluster* Cluster);
    quint32 UpdateClusterDataInDevice(const QString& ClusterName);
    void UpdateClusterData(TCluster* Cluster, bool DoConfirm);
    void UpdateClusterDataFast(TCluster* Cluster, int Offset, int Count);
    void ConfirmComandForPC(TCluster* Cluster);
    void RemoveCluster(TCluster* Cluster);

    // --- stored images ---
    void SaveClusterData(TCluster* Cluster, TKV61RT_Lib_DB* ToDB, const QString& FieldName);
    void SaveClusterDataToDevDB_Emul(TCluster* Cluster);
    void SaveClusterDataToDevDB_Default(TCluster* Cluster);
    void SaveClusterDataToGlobalDB_Emul(TCluster* Cluster);
    void SaveClusterDataToGlobalDB_Default(TCluster* Cluster);
    void LoadClusterData_Emul(TCluster* Cluster, TKV61RT_Lib_DB* DB, const QString& DataFieldName);
    void LoadClusterDataFromDevDB_Emul(TCluster* Cluster);
    void LoadClusterDataEmul_By_ClusterName(const QString& ClusterName);

    // --- ranges ---
    int ReadClusterDataDef(TCluster* Cluster, quint8* Dest, int Offset, int Size,
                           const TKV61RTNotifyEvent& OnCompleteEvent);
    int WriteClusterDataDef(TCluster* Cluster, const quint8* Source, int Offset, int Size,
                            const TKV61RTNotifyEvent& OnCompleteEvent);
    // Size -1: the whole image. Dest null: the image at Offset, else Dest from its start (sized to hold the
    // range). Source nullptr: the image at Offset.
    qint64 ReadClusterWithEvents(TCluster* Cluster, TModBusImage Dest, int Offset, int Size,
                                 const TKV61RTBlockEvent& OnReadBlockEvent,
                                 const TKV61RTNotifyEvent& OnCompleteEvent);
    qint64 WriteClusterWithEvents(TCluster* Cluster, const quint8* Source, int Offset, int Size,
                                  const TKV61RTBlockEvent& OnBlockEvent,
                                  const TKV61RTNotifyEvent& OnCompleteEvent);

    // Reads MemSize bytes at StartReg into MemData (sized to hold them); in emulation from the model's image
    // of Cluster at StartReg - its address.
    quint32 ReadMemDataEx(const TModBusImage& MemData, quint32 StartReg, int MemSize,
                          const TKV61RTBlockEvent& OnReadBlockEvent,
                          const TKV61RTNotifyEvent& OnCompleteEvent, quint8 FuncNum, TCluster* Cluster);
    // The whole image from the relay (nothing in emulation).
    quint32 ReadFullClusterData(TCluster* Cluster, const TKV61RTBlockEvent& OnReadBlockEvent,
                                const TKV61RTNotifyEvent& OnCompleteEvent,
                                const TKV61RTCompleteProc& OnCompleteProc = {});
    // MemSize 0: the image size, or the cluster's length in FromDB (the model database when null). MemData
    // is created when null and sized to MemSize.
    quint32 ReadMemDataFromCluster(TModBusImage& MemData, TCluster* Cluster, TKV61RT_Lib_DB* FromDB,
                                   int MemSize, const TKV61RTBlockEvent& OnReadBlockEvent,
                                   const TKV61RTNotifyEvent& OnCompleteEvent, int MemOffset = 0,
                                   const TKV61RTCompleteProc& OnCompleteProc = {});
    // Count reads of Size bytes, Step apart, from Offset. Dest null: the image at Offset.
    qint64 ReadClusterByStepAndSize(TCluster* Cluster, TModBusImage Dest, int Offset, int Count, int Step,
                                    int Size, const TKV61RTBlockEvent& OnReadBlockEvent,
                                    const TKV61RTNotifyEvent& OnCompleteEvent);
    // Records (index, offset, Size bytes) per step from Start. Dest null: the image at Start.
    qint64 ReadClusterBySteps(TCluster* Cluster, TModBusImage Dest, int Start, int Size,
                              const std::vector<TOffsetRec>& Steps, const TKV61RTBlockEvent& OnReadBlockEvent,
                              const TKV61RTNotifyEvent& OnCompleteEvent);

    // The whole image in one queued 0x66 write through the proxy; in emulation stored as the model's image.
    // False when nothing could be queued.
    bool WriteClusterDataWithDevExt(TCluster* Cluster);

    // Reads each known fragment ("cluster\\path") into its cluster image, one after the other; the completion
    // follows the last read queued, or comes at once when no fragment is known.
    void ReadDevMemFragments(const QStringList& FragmentNames, const TKV61RTNotifyEvent& OnCompleteEvent);

    // --- custom transactions ---
    quint32 ExecCustomTransaction(quint32 StartReg, quint8 FuncNum, const TBytes& RequestData,
                                  const TTransferDest& Answer, const TKV61RTNotifyEvent& OnCompleteEvent,
                                  std::shared_ptr<TObject> UserData = {});
    // Year as two digits or in full (only its value modulo 256 after adding $30 is sent).
    quint32 SetClockValues(int Year, int Month, int Day, int Hour, int Minute, int Second,
                           const TKV61RTNotifyEvent& OnCompleteEvent = {});

    // --- settings CRC ---
    void SaveCRCData(TCluster* Cluster);
    void OnSetCRCData(TCluster* Cluster) { ConfirmComandForPC(Cluster); }
    bool Set_CRC16_Bytes(const QString& Src_ClusterName, const QString& Dst_ClusterName);

    // --- texts and streams ---
    void SaveClusterToList(TStrings& List, const QString& ClusterName,
                           const TAllowRegDataFunc& AllowRegFunc = {});
    void SaveClustersToList(TStrings& List, const QStringList& ClusterNames,
                            const TAllowRegDataFunc& AllowRegFunc = {});
    void SaveAllClustersToList(TStrings& List);
    void LoadClusterFromList(const TStrings& List, const QString& ClusterName);
    void LoadClusterDataFromList(const QString& ClusterName, const TStrings* List, bool DoUpdate,
                                 const TClusterEvent& AfterSetEvent = {}, const TRegValueProc& Proc = {},
                                 const TRegValueProc& CmpProc = {});
    void SaveClusterToStream(QIODevice& Stream, const QString& ClusterName);
    void SaveClustersToStream(QIODevice& Stream, const QStringList& ClusterNames);
    int LoadClusterFromStream(QIODevice& Stream, const QString& ClusterName);
    int LoadClustersFromStream(QIODevice& Stream, const QStringList& ClusterNames);
    void SaveDevInfoToList(TStrings& List, const QStringList& InfoItems) const;
    int CheckDevInfoFromList(const TStrings& List, const QStringList& InfoItems) const;
    // The proxy, created when missing and following the map's line and server address.
    void DevExtReady();

protected:
    // Where the databases lie; the program's settings by default.
    virtual QString GlobalDBFileName() const;
    virtual QString DevDBFileName(int DevID) const;
    // The global database the maps of this kind share in the process: it goes with the last of them.
    virtual std::weak_ptr<TKV61RT_Dev_DB_Global>& SharedGlobalDB() const;
    // How the databases this map opens keep their captions.
    virtual TKV61RT_CaptionRule DBCaptionRule() const { return {}; }
    // Whether the model database opens only beside its interface database ("F_" + its name).
    virtual bool DevDBNeedsCompanion() const { return true; }
    void DestroyClassVar() override;

private:
    static bool CompanionExists(const QString& ModelPath);
    static void SplitCustomPath(const QString& Path, QString& ClusterName, QString& RegPath);
    void OpenDatabases(int DevID);

    TKV61RT_Dev_DB* fDBDev = nullptr; // owned as a child
    std::shared_ptr<TKV61RT_Dev_DB_Global> fDBGlobal;
    QString fDBOpenError;
    std::unique_ptr<TClusterFeatureGroup> fFeatGroup;
    std::unique_ptr<TStyleChecker> fStyleChecker;
    // The user area holds the relay's password: its reads stay out of the line monitor while the map lives.
    void EnterPasswordRead();
    TMBSensitiveRead fPasswordRead;
    bool fPasswordReadEntered = false;
    std::unique_ptr<TDevModBusProxyExt> fDevExt;
};

template <class T> T* NewKV61RTDevMap(int DevID, QObject* AOwner = nullptr)
{
    auto* map = new T(AOwner);
    map->TMap::Create();
    map->Create(DevID);
    return map;
}

} // namespace KV61RT
