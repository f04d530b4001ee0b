#pragma once

// The receive page of the SCD import window: the senders whose GOOSE the chosen IED subscribes to,
// the sender's block and address, and every subscribed signal as a tree down to the attributes that
// the engineer assigns to the relay's virtual inputs. Assignments live in the model's signal trees.

#include "Forms.h"
#include "uIECSCDParserLib.h"

#include <map>
#include <vector>

class IDevInfo;
class TAdvTreeView;
class TAdvTreeViewNode;
class TComboBox;
class TGroupBox;
class TLabel;
class TListView;
class TPanel;
class TValueListEditor;

class TfrmParserReceive : public TFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmParserReceive(QObject* AOwner = nullptr);
    ~TfrmParserReceive() override;

    TGroupBox* grpSender;
    TListView* lvIED_GSE;
    TGroupBox* grpGSESettings;
    TValueListEditor* lstGSESettings;
    TGroupBox* grpConnection;
    TLabel* lblSubNetwork;
    TComboBox* cbbSubNetwork;
    TValueListEditor* lstConnection;
    TGroupBox* grpDataSet;
    TAdvTreeView* tvDataSet;
    TPanel* pnlIOSelect;
    TLabel* lblMsg;
    TLabel* lblIOSelect;
    TComboBox* cbbIOSelect;

    IDevInfo* Info() const { return fInfo; }
    // Offers "-" and the virtual inputs above the device's discrete inputs up to DI44.
    void SetInfo(IDevInfo* Info);
    void Init(const std::vector<TSubNetwork>* SubNetworks, TIEDList* IEDList, TCSDTypeList* DataTypeList);
    // Empty while the sub-network list is; "Sub network not selected" with items and no selection.
    TSubNetwork SelectedSubNetwork() const;
    bool SubNetworkListed() const;
    QString IEDName() const { return fIEDName; }
    void SetIEDName(const QString& Value);

    static bool AcceptDataType(const QString& Value);
    bool ChekIedName_GSE_IN_LV(const QString& IEDName, const QString& GSEName) const;

    // The handlers, for the controls' events and for callers without a mouse.
    void lvIED_GSEChange();
    void cbbSubNetworkChange();
    void tvDataSetAfterSelectNode();
    void cbbIOSelectChange();
    void cbbIOSelectExit();

    // The signal a tree node carries; nullptr for none.
    TToVDIInfo* SignalOf(const TAdvTreeViewNode* Node) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void ClearAllCntrl();
    void ClearTree();
    void DataSetToMuzzle(const TInputsFromInfo& Sender);
    void AddItemNodeToTree(TAdvTreeViewNode* Node, TToVDIInfo& Info);
    TInputsFromInfo* SelectedSender() const;
    // Changes the combo from code without running its change handler.
    void SetIOSelectIndex(int Index);
    void PlaceIOSelect();

    const std::vector<TSubNetwork>* fSubNetworks = nullptr;
    TIEDList* fIEDList = nullptr;
    TIEDItem* fIEDItem = nullptr;
    TCSDTypeList* fDataTypeList = nullptr;
    QString fIEDName;
    IDevInfo* fInfo = nullptr;
    QStringList fColumnCaptions;
    // Row data of the sender list are indexes into this list.
    std::vector<TInputsFromInfo*> fSenders;
    std::map<const TAdvTreeViewNode*, TToVDIInfo*> fSignals;
    int fQuiet = 0;
};
