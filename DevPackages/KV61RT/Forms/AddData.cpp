/*
 * Shows the bytes attached to an event by laying them over the data image of a register cluster
 * and letting tree-grids present that image. Init sets the device and the table of event codes;
 * ShowAddData then takes one record, finds its cluster and calls ShowState for the old and the new
 * half. Both halves patch the same Root image, each just before its own grid is built. PairSides
 * then links the selections of the two grids, and the splitter position is kept in the device
 * database. Init must come before ShowAddData, which otherwise stops after the status bar texts.
 */
#include "KV61RT/Forms/AddData.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "ExtCtrlsExt.h"
#include "Grids.h"
#include "JvPageList.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/EventExtraData.h"
#include "KV61RT/Forms/Pages/Grids.h"
#include "KV61RT/Forms/Pages/TreeGrid.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/Exceptions.h"
#include "TStrings.h"
#include "TreeView.h"
#include "uSimpleTypes.h"

#include <QStringList>
#include <QVariant>

namespace KV61RT {

namespace uAddData_impl {

const QString cSplitterKey = QStringLiteral("AddData\\SplitterPos");

TPanel* NewPanel(TfrmKV61RT_AddData* Owner, TWinControl* Parent, const QString& Name, TAlign Align,
                 const QString& Caption)
{
    auto* p = new TPanel(Owner);
    p->SetName(Name);
    p->SetParent(Parent);
    p->SetAlign(Align);
    p->SetCaption(Caption);
    p->SetShowCaption(!Caption.isEmpty());
    return p;
}

} // namespace uAddData_impl

TfrmKV61RT_AddData::TfrmKV61RT_AddData(QObject* AOwner, const QList<quint8>& HiddenStateCodes,
                                       bool VirtualMode)
    : TForm(AOwner), fClusterNames(std::make_unique<TStringList>()), fHideNewStateCodes(HiddenStateCodes),
      fVirtualMode(VirtualMode)
{
    using uAddData_impl::NewPanel;
    SetName(QStringLiteral("frmKV61RT_AddData"));
    SetClientWidth(706);
    SetClientHeight(346);
    SetPosition(poScreenCenter);
    sbStatus = new TStatusBar(this);
    sbStatus->SetName(QStringLiteral("sbStatus"));
    sbStatus->SetParent(this);
    sbStatus->SetAlign(alBottom);
    for (int w : {150, 150, 150, 50})
        sbStatus->AddPanel(w);
    pnlOldState = NewPanel(this, this, QStringLiteral("pnlOldState"), alLeft, QString());
    pnlOldState->SetWidth(350);
    Splitter1 = new TSplitter(this);
    Splitter1->SetName(QStringLiteral("Splitter1"));
    Splitter1->SetParent(this);
    Splitter1->SetAlign(alLeft);
    // One past the 350 pixels of pnlOldState, so the splitter lines up to the right of that panel
    // and not to its left.
    Splitter1->SetLeft(351);
    pnlNewState = NewPanel(this, this, QStringLiteral("pnlNewState"), alClient, QString());
    NewPanel(this, pnlOldState, QStringLiteral("pnlOldStateTitle"), alTop,
             CommonLangValue(QStringLiteral("Старое состояние")))
        ->SetHeight(22);
    NewPanel(this, pnlNewState, QStringLiteral("pnlNewStateTitle"), alTop,
             CommonLangValue(QStringLiteral("Новое состояние")))
        ->SetHeight(22);
    fOldBody = NewPanel(this, pnlOldState, QStringLiteral("pnlOldStateBody"), alClient, QString());
    fNewBody = NewPanel(this, pnlNewState, QStringLiteral("pnlNewStateBody"), alClient, QString());
}

TfrmKV61RT_AddData::~TfrmKV61RT_AddData()
{
    // Closing must not throw; a failing write only loses the splitter position.
    try {
        // Has to run before ClearAddData, because the tree width is read from OldTGB. A virtual
        // form has no layout of its own to store.
        if (!fVirtualMode) SaveSplitterPos();
    } catch (...) {
    }
    ClearAddData();
}

void TfrmKV61RT_AddData::Init(TKV61RT_Dev* Dev, const QString& ACaption)
{
    fDev = Dev;
    fMap = Dev ? Dev->Map() : nullptr;
    SetCaption(ACaption);
    ExtraKeys.clear();
    TKV61RT_Dev_DB* db = fMap ? fMap->DBDev() : nullptr;
    ExtraKeys =
        ReadEventExtraData(db ? db->GetStorageStrValue(QStringLiteral("EventPage\\ExtraData")) : QString());
}

bool TfrmKV61RT_AddData::VisibleAddData() const
{
    // Answers for the code of the latest ShowAddData call. True means that the code has a
    // description, not that a grid could be built for it.
    return ExtraKeys.contains(fSrcCode);
}

TfrmTreeGridBig* TfrmKV61RT_AddData::GetExtDataGrid(bool NewData) const
{
    return NewData ? NewTGB.data() : OldTGB.data();
}

TTreeNodes* TfrmKV61RT_AddData::GetExtDataTreeNodes(bool NewData) const
{
    TfrmTreeGridBig* tg = GetExtDataGrid(NewData);
    return tg ? tg->GetTreeControl()->Items() : nullptr;
}

void TfrmKV61RT_AddData::ClearAddData()
{
    // The QPointers become null with the deletion, so a repeated call does nothing and
    // GetExtDataGrid returns null until ShowState builds a new grid.
    delete OldTGB.data();
    delete NewTGB.data();
}

void TfrmKV61RT_AddData::ShowAddData(int& DataLength, const quint8* Src, int Count, int Code, int Key)
{
    fSrcCode = Code;
    sbStatus->Panel(0)->SetText(FormatLangValue(QStringLiteral("Код: *"), QStringLiteral("%d"), {Code}));
    // Key counts from 0 and the status bar from 1: key 0 is shown as 1.
    sbStatus->Panel(2)->SetText(
        FormatLangValue(QStringLiteral("Индекс: *"), QStringLiteral("%d"), {Key + 1}));
    // Comes before the early exits, so a record without a description leaves both sides empty
    // instead of showing the previous record's grids.
    ClearAddData();
    DataLength = 0;
    if (!ExtraKeys.contains(Code) || !fMap) return;
    const TEventExtraData desc = SplitEventExtraData(ExtraKeys.value(Code));
    const QString& clusterName = desc.ClusterName;
    const QString& regPath = desc.RegPath;
    const QString& options = desc.Options;

    Root = fMap->FindCluster(clusterName);
    if (!Root) {
        // Loaded with register positions, so a structure's place in the cluster can be looked up.
        Root = fMap->LoadClusterInfo(
            clusterName, fMap->DBDev(), 1, [](TCluster* C, int) { C->AddBaseInfo = true; }, true);
        if (Root) fClusterNames->Add(clusterName);
    }
    DataLength = Root && Root->Data() ? int(Root->Data()->Bytes().size()) : 0;
    // DataLength is already set here, so the caller learns the cluster's size even when nothing is
    // drawn. With a cluster of 256 bytes and a Count of 300 the method returns 256 and builds no
    // grid.
    if (DataLength == 0 || DataLength < Count) return;
    if (!ShowState(false, Src, Count, clusterName, regPath, options))
        throw TKV61RT_Exception(this, QStringLiteral("Error: DataPath '%1' is not found").arg(clusterName));
    // The result for the new state is ignored, unlike that of the old one: a record may hold the
    // old state alone. With a structure of 20 bytes and a Count of 20, the new state would need
    // bytes 20 to 39, so only the left side appears.
    if (fHideNewStateCodes.isEmpty() || !fHideNewStateCodes.contains(quint8(Code)))
        ShowState(true, Src, Count, clusterName, regPath, options);
    if (fVirtualMode) return;
    if (NewTGB) NewTGB->ShowHideTreeView(false);
    // Needs OldTGB, whose tree width it sets, so it follows ShowState. It runs once per form,
    // which lets a panel width dragged by the user survive the next record.
    if (!fPosReady) RestoreSplitterPos();
    PairSides();
}

bool TfrmKV61RT_AddData::ShowState(bool NewData, const quint8* Src, int Count, const QString& ClusterName,
                                   const QString& RegPath, const QString& Options)
{
    if (!Root || RegPath.isEmpty() || Options.isEmpty()) return false;
    QString path = RegPath;
    QString treeOptions = Options;
    // Options may start with a suffix for the register path. "@2|x" with the path "A" gives the
    // path "A_2" and the tree options "x"; "@2" without a bar gives the same path and empty tree
    // options.
    if (treeOptions.startsWith(u'@')) {
        const qsizetype bar = treeOptions.indexOf(u'|');
        path += u'_' + treeOptions.mid(1, bar < 0 ? -1 : bar - 1);
        treeOptions = bar < 0 ? QString() : treeOptions.mid(bar + 1);
    }
    TBaseInfoRec rec;
    if (!Root->TryGetBaseInfoRec(path, rec) || rec.Size <= 0) return false;
    // Device data: the state's bytes must lie inside the record and inside the cluster's image.
    const qint64 from = NewData ? qint64(rec.Size) : 0;
    // ShowAddData has already left if Root has no data, so Data() is not null here.
    TBytes image = Root->Data()->Bytes();
    if (!Src || from + rec.Size > Count || rec.Offset < 0 || qint64(rec.Offset) + rec.Size > image.size())
        return false;
    // As many bytes go in as come out, so the image keeps its length and the other registers keep
    // their offsets.
    image.replace(rec.Offset, rec.Size, reinterpret_cast<const char*>(Src + from), rec.Size);
    Root->Data()->SetDataAr(image);
    sbStatus->Panel(1)->SetText(
        FormatLangValue(QStringLiteral("Размер: *"), QStringLiteral("%d"), {rec.Size}));

    TPanel* body = StateBody(NewData);
    auto* tg = new TfrmTreeGridBig(this);
    // Gives pnlOldState_TG_0 and pnlNewState_TG_1.
    tg->SetName(StateBody(NewData)->Parent()->Name() + QStringLiteral("_TG_") + (NewData ? u'1' : u'0'));
    tg->SetParent(body);
    tg->SetAlign(alClient);
    tg->Init(fDev);
    tg->CreateLogPageFrame(ClusterName + u'\\' + path, treeOptions, true, 0, false);
    (NewData ? NewTGB : OldTGB) = tg;
    return true;
}

void TfrmKV61RT_AddData::PairSides()
{
    // Runs once for each pair of fresh grids. A second run on the same grids would wrap the row
    // handlers again.
    if (!OldTGB) return;
    for (bool fromNew : {false, true}) {
        TfrmTreeGridBig* side = GetExtDataGrid(fromNew);
        if (!side) continue;
        TMethod m;
        m.Data = this;
        m.Code = TMethodCode::Native([fromNew](QObject* self, const QVariantList&) {
            if (auto* form = qobject_cast<TfrmKV61RT_AddData*>(self)) form->NodeChanged(fromNew);
            return QVariant();
        });
        side->SetCustomTVChangedEvent(TTVChangedEvent(m));
        for (TfrmPage_Grid* page : side->FrameList()) {
            TStringGrid* grid = page->grd();
            // The page's own handler is kept and runs first; replacing it outright would lose the
            // page's reaction to a row change.
            const TNotifyEvent previous = grid->OnSelectionChange();
            // The form may be gone by the time the handler fires, or after the previous handler
            // returns, so it is checked through a QPointer.
            QPointer<TfrmKV61RT_AddData> self(this);
            grid->SetOnSelectionChange(TNotifyEvent([self, fromNew, grid, previous](QObject* Sender) {
                if (previous.Assigned()) previous(Sender);
                if (self) self->RowChanged(fromNew, grid);
            }));
        }
    }
}

void TfrmKV61RT_AddData::NodeChanged(bool FromNew)
{
    TfrmTreeGridBig* from = GetExtDataGrid(FromNew);
    TfrmTreeGridBig* to = GetExtDataGrid(!FromNew);
    if (fSyncing || !from || !to) return;
    TTreeNode* node = from->GetTreeControl()->Selected();
    if (!node) return;
    fSyncing = true;
    // Nodes are matched by position, which works because both trees are created from the same path
    // and options.
    to->SetNodeIndex(node->AbsoluteIndex());
    fSyncing = false;
}

void TfrmKV61RT_AddData::RowChanged(bool FromNew, TStringGrid* Grid)
{
    TfrmTreeGridBig* from = GetExtDataGrid(FromNew);
    TfrmTreeGridBig* to = GetExtDataGrid(!FromNew);
    if (fSyncing || !from || !to) return;
    // The grid of the same page on the other side follows.
    int index = -1;
    // The page's position in the frame list identifies its partner. The index stays -1 for a grid
    // that is not in the list, and then nothing is selected.
    for (int i = 0; i < from->FrameList().size(); ++i)
        if (from->FrameList()[i]->grd() == Grid) index = i;
    if (index < 0 || index >= to->FrameList().size()) return;
    fSyncing = true;
    TfrmPage_Grid::SetRowValueForGridObject(to->FrameList()[index]->grd(), Grid->Row());
    fSyncing = false;
}

void TfrmKV61RT_AddData::AdjustPanelWidth()
{
    // Halves what the splitter leaves: a client width of 706 and a splitter of 6 give 350.
    pnlOldState->SetWidth((ClientWidth() - Splitter1->Width()) / 2);
}

void TfrmKV61RT_AddData::RestoreSplitterPos()
{
    TKV61RT_Dev_DB* db = fMap ? fMap->DBDev() : nullptr;
    const QStringList parts = (db ? db->GetStorageStrValue(uAddData_impl::cSplitterKey) : QString())
                                  .split(u'|', Qt::SkipEmptyParts);
    int tvWidth = 0;
    // The stored text is "tree width|panel width", such as "120|360". Without both parts the panel
    // takes two thirds of the window: 706 gives 470, and the tree then gets a third of that, 156.
    if (parts.size() < 2) {
        pnlOldState->SetWidth(ClientWidth() * 2 / 3);
    } else {
        pnlOldState->SetWidth(parts[1].trimmed().toInt());
        tvWidth = parts[0].trimmed().toInt();
    }
    // Also catches text that is not a number, which toInt turns into 0.
    if (tvWidth <= 0) tvWidth = pnlOldState->Width() / 3;
    if (OldTGB) OldTGB->GetSetSplitterPos(tvWidth, false);
    fPosReady = true;
}

void TfrmKV61RT_AddData::SaveSplitterPos()
{
    TKV61RT_Dev_DB* db = fMap ? fMap->DBDev() : nullptr;
    if (!db) return;
    int tvWidth = 0;
    if (OldTGB) {
        OldTGB->GetSetSplitterPos(tvWidth, true);
    } else {
        // With no old grid to measure, the stored tree width is written back, so only the panel
        // width changes.
        tvWidth = db->GetStorageStrValue(uAddData_impl::cSplitterKey).section(u'|', 0, 0).trimmed().toInt();
    }
    if (tvWidth <= 0) tvWidth = pnlOldState->Width() / 3;
    db->SetStorageStrValue(uAddData_impl::cSplitterKey,
                           QStringLiteral("%1|%2").arg(tvWidth).arg(pnlOldState->Width()));
}

} // namespace KV61RT
