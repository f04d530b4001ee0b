#pragma once

// A send page of the SCD import window: the control blocks the chosen IED sends, the settings of the
// selected block, the sub-network whose addresses apply with the block's connection, and the block's
// data set as a tree. The lists belong to the parser; the page only refers to them.

#include "Forms.h"
#include "uIECSCDParserLib.h"

#include <vector>

class QObject;
class TComboBox;
class TGroupBox;
class TLabel;
class TListBox;
class TTreeNode;
class TTreeView;
class TValueListEditor;

// Controls the import window's pages build alike.
namespace KV610ScdSendPage {
TValueListEditor* NewValueList(QObject* Owner, TWinControl* Parent, const QString& Name, const QString& Key,
                               const QString& Value);
TGroupBox* NewGroup(QObject* Owner, TWinControl* Parent, const QString& Name, const QString& Caption, TAlign Align);
} // namespace KV610ScdSendPage

class TfrmParserSend : public TFrame
{
    Q_OBJECT
public:
    explicit TfrmParserSend(QObject* AOwner = nullptr);

    TGroupBox* grpList;
    TListBox* lst;
    TGroupBox* grpSettings;
    TValueListEditor* lstSettings;
    TGroupBox* grpConnection;
    TLabel* lblSubNetwork;
    TComboBox* cbbSubNetwork;
    TValueListEditor* lstConnection;
    TGroupBox* grpDataSet;
    TTreeView* tvDataSet;

    void Init(const std::vector<TSubNetwork>* SubNetworks, TIEDList* IEDList, TCSDTypeList* DataTypeList);
    // Empty while the sub-network list is; "Sub network not selected" with items and no selection.
    TSubNetwork SelectedSubNetwork() const;
    // True when the list is filled (a selection is then required).
    bool SubNetworkListed() const;
    QString IEDName() const { return fIEDName; }
    virtual void SetIEDName(const QString& Value);

    // Rows stay when their values are emptied (an empty value would otherwise drop the row).
    static void ClearValueList(TValueListEditor* List);
    static void SetValue(TValueListEditor* List, const QString& Key, const QString& Value);

    // Items one data set's tree may hold: enough for any real data set, few enough to show at once.
    static constexpr int cMaxTreeItems = 10000;

protected:
    void AddRows(const QStringList& Settings, const QStringList& Connection);
    // The page's texts from the language table under "KVGlobal" and the frame's key.
    void LoadCaptions(const QString& FrameKey);
    void ClearAllCntrl();
    // The single item of that IED name (nullptr for several); "IED not in list" for none.
    TIEDItem* ItemOfName(const QString& Value) const;
    void FillSubNetworks();
    const TSubNetwork* CurrentSubNetwork() const;
    // A budget for the tree of that data set, and a tree node added within it.
    static TScdItemBudget TreeBudget(const QString& DataSet);
    TTreeNode* AddTreeNode(TScdItemBudget& Budget, const QString& TypeId, TTreeNode* Parent, const QString& Text);
    void resizeEvent(QResizeEvent* event) override;

    const std::vector<TSubNetwork>* fSubNetworks = nullptr;
    TIEDList* fIEDList = nullptr;
    TCSDTypeList* fDataTypeList = nullptr;
    QString fIEDName;
    TIEDItem* fIEDItem = nullptr;

private:
    virtual void lstClick() = 0;
    virtual void cbbSubNetworkChange() = 0;
};
