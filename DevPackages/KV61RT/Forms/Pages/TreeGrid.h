#pragma once

// A tree of grid pages built from an option text (the record views of the log pages).

#include "KV61RT/Forms/Trees/Big.h"
#include "TreeView.h"

#include <QList>

namespace KV61RT {

class TKV61RT_Dev;
class TfrmPage_Grid;

class TfrmTreeGridBig : public TfrmTreeBig
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmTreeGridBig(QObject* AOwner = nullptr);
    ~TfrmTreeGridBig() override;

    void Init(TKV61RT_Dev* Dev, const TTVChangedEvent& TVChangedEvent = {},
              const std::function<void()>& SelChangedEvent = {});
    // Options: "<caption>\<record>|<record>..." as the tree-information parser reads them.
    void CreateLogPageFrame(const QString& ConfigPath, const QString& Options, bool IsReadOnly, quint8 GroupIndex,
                            bool UseDispValueDic);
    // Selects the node without telling the custom change event.
    void SetNodeIndex(int Value);
    TJvPageListTreeView* GetTreeControl() const { return tv; }
    int GetPageCount() const;
    int GetNodeCount() const { return TreeItemCount(); }
    // nil out of range.
    TTreeNode* GetNodeObject(int NodeIndex) const;
    // While the tree view is visible: reads its width into TVPos, or sets a positive TVPos as width.
    void GetSetSplitterPos(int& TVPos, bool DoGet);
    bool GetConfigStrings() const { return false; }
    void InitTreeInfoRecArrayFull() {}

    TTVChangedEvent CustomTVChangedEvent() const { return fCustomTVChangedEvent; }
    void SetCustomTVChangedEvent(const TTVChangedEvent& Value) { fCustomTVChangedEvent = Value; }
    const QList<TfrmPage_Grid*>& FrameList() const { return fFrameList; }

private:
    void LocalTVChangedEvent(QObject* Sender, TTreeNode* Node);
    void FillTreeInfoArray(const QString& ConfigPath, const QString& Options, bool IsReadOnly, quint8 GroupIndex,
                           bool UseDispValueDic);

    TKV61RT_Dev* fDev = nullptr;
    QList<TfrmPage_Grid*> fFrameList;
    bool fDisableTVChange = false;
    TTVChangedEvent fOriginTVChangedEvent;
    TTVChangedEvent fCustomTVChangedEvent;
    std::function<void()> fSelChangedEvent;
};

} // namespace KV61RT
