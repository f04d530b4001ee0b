#pragma once

#include "Classes.h"
#include "KV61RT/Lib/RegInfo/BitWriter.h"
#include "KV61RT/Lib/RegInfo/Events.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "uSimpleTypes.h"

#include <QHash>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class TStrings;
class TRegFeatureCollection;
struct TRegFeatureDataArrayRec;

namespace KV61RT {

class TCluster;
class TRegInfo;
class TRegWithData;

using TClusterEvent = TMethodEvent<TCluster*>;
// Told about a register name the cluster does not know (AOwner nullptr and "" once before loading).
using TNotFoundRegNameEvent = std::function<void(QObject* AOwner, const QString& Value)>;
// Allows a register (Key 1: saving to a text list); 0 refuses.
using TAllowRegDataFunc = std::function<int(TRegWithData* Instance, int Key)>;
// Allows a "cluster\register" name while loading; 0 refuses.
using TAllowRegNameFunc = std::function<int(const QString& Value)>;
// A report on one value: the register (nullptr for an unknown name), the key, a status and a text.
using TRegValueProc =
    std::function<void(TRegWithData* Reg, const QString& Key, int Status, const QString& Text)>;

// A block of device memory at a device address, described by a structure, with one register-with-data
// object per register.
class TCluster : public TComponent
{
    Q_OBJECT
public:
    explicit TCluster(QObject* AOwner = nullptr);
    ~TCluster() override;

    TStructur* Structur() const { return fStructur; }
    // Another structure drops every register with data.
    void SetStructur(TStructur* Value);
    TStructurData* Data() const { return fData; }
    // Creates the data when missing and grows it to Len.
    void CreateData(int Len);

    void AddRegInfo(TRegInfo* RegInfo);
    TRegWithData* CreateRegWithData(TRegInfo* RegInfo);
    void CreateRegWithDataByStructur();
    bool RegInCluster(const QString& RegPath) const { return fDicRegWithDataRegPath.contains(RegPath); }
    TRegWithData* GetRegWithData(const QString& RegPath) const
    {
        return fDicRegWithDataRegPath.value(RegPath);
    }
    bool TryGetRegWithData(const QString& RegPath, TRegWithData*& Value) const;
    QVariant GetVarValueOfReg(const QString& RegPath) const;
    bool TryGetDirRegsWithData(const QString& DirName, std::vector<TRegWithData*>& Values) const;
    const std::vector<std::unique_ptr<TRegWithData>>& ListRegWithData() const { return fListRegWithData; }

    void AddBaseInfoRec(const QString& RegPath, const TBaseInfoRec& BaseRec);
    bool TryGetBaseInfoRec(const QString& RegPath, TBaseInfoRec& BaseRec) const;
    bool TryGetOffsetAndSize(const QString& DirName, int& Offset, int& Size) const;
    bool TryGetOffsetAndSizeEx(const QString& RegPath, int& Offset, int& Size, QString& Text) const;

    void AddAfterGetDataEvent(const TClusterEvent& Event) { AddUniqueEvent(fOnAfterGetDataList, Event); }
    // A listener that goes before the cluster takes itself off.
    void RemoveAfterGetDataEvent(const TClusterEvent& Event) { std::erase(fOnAfterGetDataList, Event); }
    void AddAfterSetDataEvent(const TClusterEvent& Event) { AddUniqueEvent(fOnAfterSetDataList, Event); }
    std::vector<TClusterEvent>& OnAfterApplyDataList() { return fOnAfterApplyDataList; }
    void DoOnAfterGetData() { CallEvents(fOnAfterGetDataList); }
    void DoOnAfterSetData() { CallEvents(fOnAfterSetDataList); }
    // The one after-set listener from now on (the settings CRC confirms after its own write).
    void ReplaceAfterSetDataEvents(const TClusterEvent& Event) { fOnAfterSetDataList = {Event}; }
    bool HasAfterSetDataEvents() const { return !fOnAfterSetDataList.empty(); }
    void ClearAfterSetDataEvents() { fOnAfterSetDataList.clear(); }
    void DoOnAfterApplyData() { CallEvents(fOnAfterApplyDataList); }
    void AfterSetDataEvent(QObject* Sender);
    void ClearProgressEvent();

    // Register features of the device database.
    bool IsRegVisible(const QString& RegName, QString& RegCaption) const;
    bool GetFeatureDataArrayRec(const TRegType* RegType, const QString& RegName,
                                TRegFeatureDataArrayRec& ARec) const;
    bool IsIntegerType(const TRegType* RegType, const QString& RegName) const;
    bool ReplaceValue(const TRegType* RegType, const QString& RegName, QVariant& V, QString* P) const;

    // Text form of settings files.
    void SaveToList(TStrings& List, const TAllowRegDataFunc& AllowRegFunc = {}) const;
    void LoadFromList(const TStrings& List, const TRegValueProc& Proc, const TRegValueProc& CmpProc = {});
    int CheckRegAndValue(TRegWithData* Reg, const QString& Value, TStrings* DataList,
                         const TRegValueProc& Proc, bool UseValueForProc) const;
    void ConvertVarNames(const TStrings& List, TStrings& Dest) const;

    // Binary form: address (4 bytes), length (2 bytes), both least significant first, then the bytes.
    void SaveToStream(QIODevice& Stream) const;
    // -1 another address, -2 another length (data unchanged), else the length read.
    int LoadFromStream(QIODevice& Stream);

    TRegFeatureCollection* RegFeatColn = nullptr; // set by the device map, not owned
    TNotFoundRegNameEvent OnNotFoundRegName;
    TAllowRegDataFunc OnAllowRegData;
    TAllowRegNameFunc OnAllowRegName;
    TKV61RT_BitWriter& BitWriter() { return *fBitWriter; }
    int CustomKey = 0;
    int SendCount = 0;
    bool AddBaseInfo = false;
    bool IsFilled = false;
    quint32 Adres = 0;
    TIntProgressEvent ProgressEvent;

private:
    void CallEvents(const std::vector<TClusterEvent>& List);
    void ClearRegsWithData();
    QString RegCaptionOf(const QString& RegName) const;

    std::vector<TClusterEvent> fOnAfterGetDataList;
    std::vector<TClusterEvent> fOnAfterSetDataList;
    std::vector<TClusterEvent> fOnAfterApplyDataList;
    std::unique_ptr<TKV61RT_BitWriter> fBitWriter;
    QPointer<TStructur> fStructur;
    std::vector<std::unique_ptr<TRegWithData>> fListRegWithData;
    QHash<QString, TRegWithData*> fDicRegWithDataRegPath;
    QHash<QString, TBaseInfoRec> fBaseDic;
    TStructurData* fData = nullptr; // owned as a component
};

} // namespace KV61RT
