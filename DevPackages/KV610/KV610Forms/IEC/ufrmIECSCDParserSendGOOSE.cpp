/*
 * Shows the GOOSE blocks of one IED and, for the selected block, its settings, its data set and
 * its address in the chosen sub-network. SetIEDName lists the blocks and selects the first;
 * lstClick then fills the settings and the tree and has the base class refill the sub-networks,
 * which leads to cbbSubNetworkChange. Both handlers find the block afresh through SelectedBlock,
 * so the list selection and fIEDItem are the only state that links them.
 */
#include "ufrmIECSCDParserSendGOOSE.h"

#include "Exception.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TStrings.h"
#include "TreeView.h"
#include "ValEdit.h"

TfrmParserSendGOOSE::TfrmParserSendGOOSE(QObject* AOwner) : TfrmParserSend(AOwner)
{
    SetName(QStringLiteral("frmParserSendGOOSE"));
    // The row names are the keys that SetValue looks up later. "appID" is an attribute of the
    // block and "APPID" a part of its address; they differ in source and stand in separate lists.
    AddRows({QStringLiteral("LDevice"), QStringLiteral("appID"), QStringLiteral("DataSet"), QStringLiteral("confRev"),
             QStringLiteral("ToDevice")},
            {QStringLiteral("MAC-Address"), QStringLiteral("APPID"), QStringLiteral("VLAN-ID"),
             QStringLiteral("VLAN-PRIORITY"), QStringLiteral("MinTime"), QStringLiteral("MaxTime")});
    LoadCaptions(QStringLiteral("frmParserSendGOOSE"));
}

void TfrmParserSendGOOSE::SetIEDName(const QString& Value)
{
    fIEDName = Value;
    ClearAllCntrl();
    // Reset before the lookup because ItemOfName may throw; otherwise the pointer to the previous
    // IED would remain beside the new name.
    fIEDItem = nullptr;
    // An IED of several access points or logical devices lists nothing.
    fIEDItem = ItemOfName(Value);
    if (!fIEDItem) return;
    for (const auto& [name, block] : fIEDItem->GSEList)
        lst->Items()->Add(name);
    if (lst->Count() == 0) return;
    lst->SetItemIndex(0);
    lstClick();
}

// Finds the block by the text of the selected row, so the rows must keep the exact map keys. The
// item's map still owns the result, and a non-null result also means that fIEDItem is set, which
// both handlers rely on.
TGSEItem* TfrmParserSendGOOSE::SelectedBlock() const
{
    if (!fIEDItem || fIEDName.isEmpty()) return nullptr;
    const int index = lst->ItemIndex();
    if (index < 0) return nullptr;
    const auto it = fIEDItem->GSEList.find(lst->Items()->Strings(index));
    return it == fIEDItem->GSEList.end() ? nullptr : it->second.get();
}

void TfrmParserSendGOOSE::lstClick()
{
    ClearValueList(lstSettings);
    const TGSEItem* block = SelectedBlock();
    if (block) {
        SetValue(lstSettings, QStringLiteral("LDevice"), fIEDItem->LDevice);
        SetValue(lstSettings, QStringLiteral("appID"), block->appID);
        SetValue(lstSettings, QStringLiteral("DataSet"), block->datSet);
        SetValue(lstSettings, QStringLiteral("confRev"), block->confRev);
        SetValue(lstSettings, QStringLiteral("ToDevice"), block->ToIEDName.join(QStringLiteral(", ")));
        FillTree(*block);
        tvDataSet->FullExpand();
    } else {
        tvDataSet->Items()->Clear();
    }
    // Runs without a block too, so that the connection values of an earlier selection are cleared.
    FillSubNetworks();
}

// Builds logical node, data object and attribute levels for each data set entry. An entry with
// doName "Pos" and daName "stVal" gives the prefix, then "Pos", then a single leaf such as "stVal
// (BOOLEAN)". With an empty daName every attribute of the object is listed.
void TfrmParserSendGOOSE::FillTree(const TGSEItem& Block)
{
    TTreeNodes* nodes = tvDataSet->Items();
    nodes->Clear();
    const auto ds = fIEDItem->DataSetList.find(Block.datSet);
    if (ds == fIEDItem->DataSetList.end() || !fDataTypeList) return;
    TScdItemBudget budget = TreeBudget(ds->second->dsName);
    for (const TDataSetValue& entry : ds->second->dsItems) {
        const TCSDTypeItem* ln = entry.TypeItem;
        if (!ln) continue;
        TTreeNode* root = AddTreeNode(budget, ln->Id, nullptr, ln->Info.prefix);
        for (const TCSDChildInfo& dobj : ln->Child) {
            const TCSDTypeItem* doType = fDataTypeList->Find(dobj.Id);
            // This check comes before the name filter, so an unknown type on any data object
            // reached in the logical node stops the fill, even if the entry names another object.
            if (!doType) throw Exception(QStringLiteral("Type not in list: ") + dobj.Id);
            if (dobj.Name != entry.doName) continue;
            TTreeNode* doNode = AddTreeNode(budget, ln->Id, root, dobj.Name);
            for (const TCSDChildInfo& da : doType->Child) {
                if (!entry.daName.isEmpty() && da.Name != entry.daName) continue;
                const TCSDTypeItem* daType = fDataTypeList->Find(da.Id);
                if (!daType) throw Exception(QStringLiteral("Type not in list: ") + da.Id);
                if (daType->HaveChild()) {
                    TTreeNode* daNode = AddTreeNode(budget, doType->Id, doNode, da.Name);
                    // Below a structure only its members of the structure's name (one level).
                    for (const TCSDChildInfo& member : daType->Child)
                        if (member.Name == da.Name) AddTreeNode(budget, daType->Id, daNode, member.Name);
                } else {
                    AddTreeNode(budget, doType->Id, doNode, QStringLiteral("%1 (%2)").arg(da.Name, daType->Info.bType));
                }
            }
        }
    }
}

// The values are emptied first, so each early return leaves blank rows and not the address of
// another block or sub-network.
void TfrmParserSendGOOSE::cbbSubNetworkChange()
{
    ClearValueList(lstConnection);
    const TSubNetwork* sub = CurrentSubNetwork();
    const TGSEItem* block = SelectedBlock();
    if (!sub || !block) return;
    TConnectionAP ap;
    TConGSE gse;
    // The lookup takes two steps: IED name and access point select the connection, then logical
    // device and block name select the GSE entry within it.
    if (!sub->TryGetConnection(fIEDItem->ItemName, fIEDItem->AccessPoint, ap)) return;
    if (!ap.TryGetConGSE(fIEDItem->LDevice, block->ItemName, gse)) return;
    SetValue(lstConnection, QStringLiteral("MAC-Address"), gse.GSEAdress.MAC_Address);
    SetValue(lstConnection, QStringLiteral("APPID"), gse.GSEAdress.APPID);
    SetValue(lstConnection, QStringLiteral("VLAN-ID"), gse.GSEAdress.VLAN_ID);
    SetValue(lstConnection, QStringLiteral("VLAN-PRIORITY"), gse.GSEAdress.VLAN_PRIORITY);
    SetValue(lstConnection, QStringLiteral("MinTime"), gse.MinTime);
    SetValue(lstConnection, QStringLiteral("MaxTime"), gse.MaxTime);
}
