#pragma once

// Device information as a tree of topics with a name/value table per topic. The topics, their captions,
// columns and the items each table lists come from the option text "DevInfoPage\Information" of the
// model; the values come from the device's identification and the information area "MapSInfo_ERInfo",
// whose flag register decides which tables and rows show.

#include "Forms.h"
#include "uKVDevInfo.h"
#include "uLibTypes.h"

#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

class TJvPageList;
class TJvPageListTreeView;
class TJvStandardPage;
class TQueryList;
class TSplitter;
class TStringGrid;
class TStringList;
class TStrings;
class TTreeNode;

namespace KV61RT {

class TCluster;
class TKV61RT_Dev;
class TKV61RT_Dev_Map;

class TfrmDevInfoTree : public TFrame, public IUpdateUserDevInfo, public IUpdateTreeGridCells
{
    Q_OBJECT
    Q_INTERFACES(IUpdateUserDevInfo IUpdateTreeGridCells)
public:
    Q_INVOKABLE explicit TfrmDevInfoTree(QObject* AOwner = nullptr);
    ~TfrmDevInfoTree() override;

    // Raises "Device is not Assigned" for a nil device.
    void Init(TKV61RT_Dev* Dev);
    // Reads the information area anew; the tables are refilled when the read completes.
    void UpdateTreeGridCells() override;
    void UpdateUserDevInfo(QObject* Obj) override;
    // Rows 1 and 2 get the type code and the serial number; the names stay.
    void UpdateUserDevInfoEx(TStringGrid* Grid);

    // The grid that shows topic Index (the designed one for the first), nullptr without one.
    TStringGrid* TopicGrid(int Index) const;
    int TopicCount() const;

    TJvPageListTreeView* tv = nullptr;
    TSplitter* spl = nullptr;
    TJvPageList* lst = nullptr;
    TJvStandardPage* jvspDevInfo = nullptr;
    TStringGrid* sgDevInfo = nullptr;

private:
    void ReadControls();
    void SaveTreeNodes();
    void ReadControlPropValues();
    void LoadGridContents(TStringGrid* Grid, TQueryList* Topic);
    TStrings* GetGridContents(TQueryList* Options);
    bool GetBitValue(const QString& Root, const QString& Flag) const;
    void ShowGridContents(TStringGrid* Grid, const TStrings* Items);
    bool GetKeyNameAndValue(const QString& Key, QString& Name, QString& Value) const;
    static void SetKeyNameAndValue(TStringGrid* Grid, int Row, const QString& Value, const QString& Name);
    void OnUpdateEvent(QObject* Sender);

    TTreeNode* TopicNode(int Index) const;
    TStringGrid* GridOfTopic(int Index, TTreeNode* Node);
    TStringGrid* NewGrid(TJvStandardPage* Page);

    std::unique_ptr<TQueryList> fOptions;
    std::unique_ptr<TStringList> fNodes;
    QPointer<TKV61RT_Dev> fDev;
    QPointer<TKV61RT_Dev_Map> fMap;
    QPointer<TCluster> fRoot;
    QString fBitPath;
    std::vector<TJvStandardPage*> fTopicPages; // the pages of the topics after the first
};

// Registers the information frames with the component class registry, so page descriptions can name them.
void RegisterDevInfoFrames();

} // namespace KV61RT
