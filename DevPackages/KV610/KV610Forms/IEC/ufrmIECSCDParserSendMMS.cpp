/*
 * Shows the report control blocks of one IED, with the settings and data set of the selected block
 * and the address of the IED's access point. SetIEDName fills the list and runs lstClick for the
 * first block; lstClick rebuilds the tree and then refills the sub-networks, which ends in
 * cbbSubNetworkChange. The tree follows the type definitions recursively, held in check by a depth
 * limit and by the item budget shared across one data set.
 */
#include "ufrmIECSCDParserSendMMS.h"

#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TStrings.h"
#include "TreeView.h"
#include "ValEdit.h"

namespace {
// Structures nest only a few levels; a type that names itself must not recurse for ever.
constexpr int cMaxDepth = 16;
} // namespace

TfrmParserSendMMS::TfrmParserSendMMS(QObject* AOwner) : TfrmParserSend(AOwner)
{
    SetName(QStringLiteral("frmParserSendMMS"));
    // These names must match the keys used in lstClick and cbbSubNetworkChange, because SetValue
    // skips a key without a row.
    AddRows({QStringLiteral("rptID"), QStringLiteral("datSet"), QStringLiteral("confRev"), QStringLiteral("bufTime"),
             QStringLiteral("buffered"), QStringLiteral("intgPd")},
            {QStringLiteral("SA"), QStringLiteral("IP"), QStringLiteral("IP-SUBNET"), QStringLiteral("IP-GATEWAY"),
             QStringLiteral("OSI-AP-Title"), QStringLiteral("OSI-AE-Qualifier"), QStringLiteral("OSI-TSEL"),
             QStringLiteral("OSI-PSEL"), QStringLiteral("OSI-SSEL")});
    LoadCaptions(QStringLiteral("frmParserSendMMS"));
}

void TfrmParserSendMMS::SetIEDName(const QString& Value)
{
    fIEDName = Value;
    ClearAllCntrl();
    // Cleared first so that no item of the previous IED is left if ItemOfName throws.
    fIEDItem = nullptr;
    fIEDItem = ItemOfName(Value);
    if (!fIEDItem) return;
    for (const auto& [name, block] : fIEDItem->RptCntrs)
        lst->Items()->Add(name);
    if (lst->Count() == 0) return;
    lst->SetItemIndex(0);
    lstClick();
}

// The row text is the map key. The returned block stays owned by the IED item, and callers may use
// fIEDItem once the result is non-null.
TRptCntrItem* TfrmParserSendMMS::SelectedBlock() const
{
    if (!fIEDItem || fIEDName.isEmpty()) return nullptr;
    const int index = lst->ItemIndex();
    if (index < 0) return nullptr;
    const auto it = fIEDItem->RptCntrs.find(lst->Items()->Strings(index));
    return it == fIEDItem->RptCntrs.end() ? nullptr : it->second.get();
}

void TfrmParserSendMMS::lstClick()
{
    ClearValueList(lstSettings);
    // FillTree only adds nodes, so the old tree has to be removed here, also when no block is
    // selected.
    tvDataSet->Items()->Clear();
    if (const TRptCntrItem* block = SelectedBlock()) {
        SetValue(lstSettings, QStringLiteral("rptID"), block->rptID);
        SetValue(lstSettings, QStringLiteral("datSet"), block->datSet);
        SetValue(lstSettings, QStringLiteral("confRev"), block->confRev);
        SetValue(lstSettings, QStringLiteral("bufTime"), block->bufTime);
        SetValue(lstSettings, QStringLiteral("buffered"), block->buffered);
        SetValue(lstSettings, QStringLiteral("intgPd"), block->intgPd);
        FillTree(*block);
        tvDataSet->FullExpand();
    }
    FillSubNetworks();
}

void TfrmParserSendMMS::FillTree(const TRptCntrItem& Block)
{
    const auto ds = fIEDItem->DataSetList.find(Block.datSet);
    if (ds == fIEDItem->DataSetList.end() || !fDataTypeList) return;
    TScdItemBudget budget = TreeBudget(ds->second->dsName);
    for (const TDataSetValue& entry : ds->second->dsItems) {
        const TCSDTypeItem* ln = entry.TypeItem;
        if (!ln) continue;
        // The root shows the logical node's class when it has no prefix, so that its text is not
        // left blank.
        TTreeNode* root = AddTreeNode(budget, ln->Id, nullptr, ln->Info.prefix.isEmpty() ? ln->Info.lnClass : ln->Info.prefix);
        // "mag.f" becomes the parts "mag" and "f". The empty case is handled apart because
        // splitting an empty string yields one empty part, which would filter out the named
        // attributes.
        const QStringList path = entry.daName.isEmpty() ? QStringList() : entry.daName.split(QLatin1Char('.'));
        for (const TCSDChildInfo& dobj : ln->Child) {
            // An empty doName takes in every data object of the logical node.
            if (!entry.doName.isEmpty() && dobj.Name != entry.doName) continue;
            const TCSDTypeItem* doType = fDataTypeList->Find(dobj.Id);
            // Tested before the node is added, so an object of unknown type leaves no empty
            // branch.
            if (!doType) continue;
            AddAttributes(budget, AddTreeNode(budget, ln->Id, root, dobj.Name), *doType, path, 0);
        }
    }
}

// Depth is both the nesting level and the index into Path. For "mag.f", level 0 keeps only "mag"
// and level 1 only "f"; below the end of the path every child is listed. At the depth limit a
// structure still has its own node, but its children are left out.
void TfrmParserSendMMS::AddAttributes(TScdItemBudget& Budget, TTreeNode* Parent, const TCSDTypeItem& Type,
                                      const QStringList& Path, int Depth)
{
    if (Depth >= cMaxDepth) return;
    for (const TCSDChildInfo& child : Type.Child) {
        // With a daName only the children along its parts, level by level; every child without one.
        if (Depth < Path.size() && child.Name != Path[Depth]) continue;
        const TCSDTypeItem* type = fDataTypeList->Find(child.Id);
        if (type && type->HaveChild()) {
            AddAttributes(Budget, AddTreeNode(Budget, Type.Id, Parent, child.Name), *type, Path, Depth + 1);
        } else {
            // A child whose type is not found is still shown, by its name alone, and does not stop
            // the fill.
            const QString bType = type ? type->Info.bType : QString();
            AddTreeNode(Budget, Type.Id, Parent,
                        bType.isEmpty() ? child.Name : QStringLiteral("%1 (%2)").arg(child.Name, bType));
        }
    }
}

void TfrmParserSendMMS::cbbSubNetworkChange()
{
    ClearValueList(lstConnection);
    const TSubNetwork* sub = CurrentSubNetwork();
    TConnectionAP ap;
    // The order of the tests matters: SelectedBlock must succeed before fIEDItem is used. The
    // block itself takes no part in the lookup, since the address belongs to the access point and
    // is the same for all its reports.
    if (!sub || !SelectedBlock() || !sub->TryGetConnection(fIEDItem->ItemName, fIEDItem->AccessPoint, ap)) return;
    const TAddress& a = ap.Address;
    const std::pair<const char*, QString> rows[] = {
        {"SA", a.SA}, {"IP", a.IP}, {"IP-SUBNET", a.IP_SUBNET}, {"IP-GATEWAY", a.IP_GATEWAY},
        {"OSI-AP-Title", a.OSI_AP_Title}, {"OSI-AE-Qualifier", a.OSI_AE_Qualifier}, {"OSI-TSEL", a.OSI_TSEL},
        {"OSI-PSEL", a.OSI_PSEL}, {"OSI-SSEL", a.OSI_SSEL}};
    for (const auto& [key, value] : rows)
        SetValue(lstConnection, QString::fromLatin1(key), value);
}
