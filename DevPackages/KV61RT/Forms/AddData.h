#pragma once

// The additional data of an event record: a memory structure before and after the event (a settings group
// the event changed, for example), shown as two settings tree-grids side by side whose node and row
// selections follow each other. In virtual mode (a log export) the window is never shown and only builds
// the tree-grids, whose cells the export reads.

#include "Forms.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <memory>

class TPanel;
class TSplitter;
class TStatusBar;
class TStringGrid;
class TStringList;
class TTreeNodes;

namespace KV61RT {

class TCluster;
class TKV61RT_Dev;
class TKV61RT_Dev_Map;
class TfrmTreeGridBig;

class TfrmKV61RT_AddData : public TForm
{
    Q_OBJECT
public:
    explicit TfrmKV61RT_AddData(QObject* AOwner = nullptr, const QList<quint8>& HiddenStateCodes = {},
                                bool VirtualMode = false);
    ~TfrmKV61RT_AddData() override;

    void Init(TKV61RT_Dev* Dev, const QString& ACaption);
    // Shows the states of one record: Src holds Count bytes of additional data, Code is the event code and
    // Key the record's index. DataLength gets the size of the described cluster's data (0 without one).
    // Raises "Error: DataPath '<cluster>' is not found" when the old state cannot be shown.
    void ShowAddData(int& DataLength, const quint8* Src, int Count, int Code, int Key);
    bool VisibleAddData() const;
    TfrmTreeGridBig* GetExtDataGrid(bool NewData) const;
    TTreeNodes* GetExtDataTreeNodes(bool NewData) const;
    void ClearAddData();
    void AdjustPanelWidth();
    void SaveSplitterPos();
    int SrcCode() const { return fSrcCode; }

    TPanel* pnlOldState = nullptr;
    TSplitter* Splitter1 = nullptr;
    TPanel* pnlNewState = nullptr;
    TStatusBar* sbStatus = nullptr;

private:
    // Old: offset 0 in Src; new: after the old state. False when the state cannot be shown.
    bool ShowState(bool NewData, const quint8* Src, int Count, const QString& ClusterName,
                   const QString& RegPath, const QString& Options);
    void RestoreSplitterPos();
    void PairSides();
    void NodeChanged(bool FromNew);
    void RowChanged(bool FromNew, TStringGrid* Grid);
    TPanel* StateBody(bool NewData) const { return NewData ? fNewBody : fOldBody; }

    QPointer<TKV61RT_Dev> fDev;
    QPointer<TKV61RT_Dev_Map> fMap;
    QPointer<TCluster> Root;
    std::unique_ptr<TStringList> fClusterNames;
    QHash<int, QString> ExtraKeys;
    QList<quint8> fHideNewStateCodes;
    QPointer<TfrmTreeGridBig> OldTGB;
    QPointer<TfrmTreeGridBig> NewTGB;
    TPanel* fOldBody = nullptr;
    TPanel* fNewBody = nullptr;
    int fSrcCode = -1;
    bool fPosReady = false;
    bool fVirtualMode = false;
    bool fSyncing = false; // a selection made for the partner does not come back
};

} // namespace KV61RT
