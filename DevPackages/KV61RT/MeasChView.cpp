/*
 * Shows measurement values in a three-column list, in primary or secondary units, and refreshes
 * them from the device. Init opens the tables and builds the records in fMVRec, and LoadValues
 * turns the visible ones into rows that refer back to their record by index. UpdateMeasValues
 * queues the reads; their replies are copied into cluster data, and UpdateViewValues then redraws
 * the rows and calls the caller's completion. The flags fBusy and fChanging keep reads, unit
 * switches and the visibility dialog from disturbing one another. The unit mode, the visibility
 * and, on command, the row order are written back to the device database.
 */
#include "KV61RT/MeasChView.h"

#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/Cnst.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KV61RT/MeasChSelect.h"
#include "KeyState.h"
#include "ListView.h"
#include "Menus.h"
#include "TDataSet.h"
#include "TFDQuery.h"
#include "TFDTable.h"
#include "TField.h"
#include "TStrings.h"
#include "TVclUtils.h"
#include "uBaseInputQuery.h"
#include "uDevModBusProxyExt.h"
#include "uKVLib.h"
#include "uKVLibRoutines.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace KV61RT {

namespace MeasChView_impl {

// Fragment path that LoadDataArray looks up to fill KTBaseRec.
const QString cKTFragment = QStringLiteral("MapSetingsB_UST\\ToAI_StDataAI_KT");

TMenuItem* NewMenuItem(TPopupMenu* Menu, const QString& Caption, const std::function<void()>& Proc)
{
    auto* item = new TMenuItem(Menu);
    item->SetCaption(Caption);
    // Proc is captured by value, as the handler runs long after this call has returned.
    item->SetOnClick(TNotifyEvent([Proc](QObject*) { Proc(); }));
    Menu->Items()->Add(item);
    return item;
}

TToolButton* NewToolButton(TToolBar* Bar, const QString& Name, const QString& Caption, bool Check)
{
    auto* b = new TToolButton(Bar);
    b->SetName(Name);
    b->SetParent(Bar);
    b->SetCaption(Caption);
    if (Check) {
        b->SetStyle(tbsCheck);
        // Grouped check buttons release one another, so pressing one unit button lets the other
        // up.
        b->SetGrouped(true);
    }
    return b;
}

// "[vaSecond]" or "vaSecond, vaPrimary": the actions named in the stored set text.
int ParseActionSet(QString Text)
{
    Text = Text.trimmed();
    // Brackets are added where absent, so both stored forms reach the same split. An empty text
    // becomes "[]" and yields 0, and names that are not recognised are skipped.
    if (!Text.startsWith(u'[')) Text = u'[' + Text;
    if (!Text.endsWith(u']')) Text += u']';
    int set = 0;
    for (const QString& part : Text.mid(1, Text.size() - 2).split(u',', Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        if (name.compare(QLatin1String("vaPrimary"), Qt::CaseInsensitive) == 0)
            set |= vaPrimary;
        else if (name.compare(QLatin1String("vaSecond"), Qt::CaseInsensitive) == 0)
            set |= vaSecond;
    }
    return set;
}

} // namespace MeasChView_impl

TfrmMeasChView::TfrmMeasChView(QObject* AOwner) : TForm(AOwner), fAltRegList(std::make_unique<TStringList>())
{
    using namespace MeasChView_impl;
    SetName(QStringLiteral("frmMeasChView"));
    SetCaption(QStringLiteral("Телеизмерения"));
    SetHint(QStringLiteral("Окно с телеизмерениями"));
    SetBounds(0, 0, 400, 300);

    tbActions = new TToolBar(this);
    tbActions->SetName(QStringLiteral("tbActions"));
    tbActions->SetParent(this);
    tbActions->SetAlign(alTop);
    tbActions->SetShowCaptions(true);
    tbActions->SetButtonWidth(80);
    actPrimary = NewToolButton(tbActions, QStringLiteral("actPrimary"), QStringLiteral("Первичные"), true);
    actSecond = NewToolButton(tbActions, QStringLiteral("actSecond"), QStringLiteral("Вторичные"), true);
    actView = NewToolButton(tbActions, QStringLiteral("actView"), QStringLiteral("Видимость"), false);
    // The bar orders its buttons by their left edges.
    actPrimary->SetLeft(0);
    actSecond->SetLeft(80);
    actView->SetLeft(160);
    actPrimary->SetDown(true);
    actPrimary->SetOnClick(TNotifyEvent([this](QObject*) { actPrimaryExecute(); }));
    actSecond->SetOnClick(TNotifyEvent([this](QObject*) { actSecondExecute(); }));
    actView->SetOnClick(TNotifyEvent([this](QObject*) { actViewExecute(); }));

    lv = new TListView(this);
    lv->SetName(QStringLiteral("lv"));
    lv->SetParent(this);
    lv->SetAlign(alClient);
    lv->SetViewStyle(vsReport);
    lv->SetGridLines(true);
    lv->SetRowSelect(true);
    lv->SetReadOnly(true);
    // Starting widths; lvResize replaces them with equal shares when the window changes size.
    const struct
    {
        const char* Caption;
        int Width;
        TAlignment Align;
    } cols[] = {{"Канал", 120, taLeftJustify}, {"Значение", 80, taCenter}, {"Ед. изм.", 60, taLeftJustify}};
    for (const auto& c : cols) {
        auto* col = qobject_cast<TListColumn*>(lv->Columns()->Add());
        col->SetCaption(QString::fromUtf8(c.Caption));
        col->SetWidth(c.Width);
        col->SetAlignment(c.Align);
    }
    lv->TreeWidget()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lv->TreeWidget(), &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // A property that was never set reads as false, so the menu stays unavailable until
        // ShowSecretCommands(true) is called.
        if (lv->property("PopupAttached").toBool())
            pmHidden->Popup(lv->TreeWidget()->mapToGlobal(p).x(), lv->TreeWidget()->mapToGlobal(p).y());
    });

    pmHidden = new TPopupMenu(this);
    pmHidden->SetName(QStringLiteral("pmHidden"));
    NewMenuItem(pmHidden, QStringLiteral("Move Row Up"), [this] { MoveRowUp(); });
    NewMenuItem(pmHidden, QStringLiteral("Move Row Down"), [this] { MoveRowDown(); });
    NewMenuItem(pmHidden, QStringLiteral("Sort Rows by ID"), [this] { SortRowsByID(); });
    NewMenuItem(pmHidden, QStringLiteral("Save Rows Order"), [this] { SaveRowsOrder(); });
    NewMenuItem(pmHidden, QStringLiteral("Copy Link ColNames"), [this] { CopyLinkColNames(); });

    tbl = new TFDQuery(this);
    tbl->SetName(QStringLiteral("tbl"));
    fdtLinks = new TFDTable(this);
    fdtLinks->SetName(QStringLiteral("fdtLinks"));
    fdtLinks->SetTableName(QStringLiteral("MeasEthLinks"));
}

TfrmMeasChView::~TfrmMeasChView()
{
    // Set by Init once a device database is there; without it there is nowhere to store the unit
    // mode. The catch matters because an exception that leaves a destructor ends the program.
    if (fInitDone) {
        try {
            SaveSettings();
        } catch (const std::exception&) {
            // The window goes away whether or not the unit mode could be stored.
        }
    }
    // The dialog points into fMVRec, a member of this window, so it is deleted here, before the
    // members go. Left to the owner's clean-up, it would outlive the records. Deleting null does
    // nothing when it was never opened.
    delete fSelect.data();
}

void TfrmMeasChView::ShowSecretCommands(bool AVisible)
{
    lv->setProperty("PopupAttached", AVisible);
}

void TfrmMeasChView::LoadActionCaptions()
{
    if (!fMap || !fMap->DBGlobal()) return;
    fMap->DBGlobal()->LoadCtlCaption(this, QStringLiteral("Caption"), QStringLiteral("frmMeasChView"),
                                     "Caption");
    // Hidden buttons are passed over, so Init sets their visibility before it calls this.
    for (TToolButton* b : {actPrimary, actSecond, actView})
        if (b->Visible()) fMap->DBGlobal()->LoadCtlCaption(b, QStringLiteral("Caption"), {}, "Caption");
}

// Connects the window to its device and loads the rows. The steps build on each other: button
// visibility before captions, tables before records, and the unit mode before LoadDataArray, which
// already formats the values with it.
void TfrmMeasChView::Init(TKV61RT_Dev_Map* Map, TDevModBusProxyExt* DevExt)
{
    using namespace MeasChView_impl;
    fMap = Map;
    fDevExt = DevExt;
    if (!fMap || !fMap->GetDevDB()) return;
    fInitDone = true;
    // The storage names the actions to hide, so the set is inverted: "[vaSecond]" leaves just
    // vaPrimary, and an empty text leaves both.
    fVisibleActions = (vaPrimary | vaSecond) &
                      ~ParseActionSet(fMap->GetStorageStrValue(QStringLiteral("Meas\\HiddenActions")));
    actPrimary->SetVisible(fVisibleActions & vaPrimary);
    actSecond->SetVisible(fVisibleActions & vaSecond);
    LoadActionCaptions();
    // With 0 stored here the tables stay closed and no records are loaded, which is why
    // SaveVisibleStates and SaveRowsOrder check that fdtLinks is active.
    if (fMap->GetStorageIntValue(QStringLiteral("Meas\\LoadData")) == 0) return;

    if (KVLib) {
        const QString caps =
            KVLib->LangStrFunc(QStringLiteral("MainProg"), QStringLiteral("MeasViewColCaptions"));
        if (!caps.isEmpty()) TVclUtils::SetColCaptions(lv, caps);
    }
    TFDConnection* con = fMap->GetDevDB()->Connection();
    tbl->SetConnection(con);
    // The left join keeps links that have no row in MeasEthParams, with null parameter fields.
    // Sorting by SortIdx makes the order stored by SaveRowsOrder count at the next load.
    tbl->SQL().SetText(
        QStringLiteral("SELECT MeasEthLinks.*,\nMeasEthParams.*\nFROM MeasEthLinks\nLEFT JOIN\n"
                       "MeasEthParams ON MeasEthParams.Link = MeasEthLinks.RegLink\nWHERE\n"
                       "MeasEthLinks.Enabled <> 0\nORDER BY\nMeasEthLinks.SortIdx"));
    tbl->Open();
    fdtLinks->SetConnection(con);
    // The joined query supplies the records, while changes to visibility and order are written
    // through this plain table.
    fdtLinks->Open();

    // The stored value means "primary", the reverse of fSecondary: 0 selects secondary units, and
    // 1 or a value not yet stored selects primary.
    fSecondary = fMap->GetDevDB()->StorageIntValueDef(QStringLiteral("Meas\\IsPrimUnit"), 1) == 0;
    (fSecondary ? actSecond : actPrimary)->SetDown(true);
    LoadDataArray();
}

// Hands LoadMeasDataArray the query and three callbacks: one resolves alternative registers, one
// locates the cKTFragment block, one takes over the cluster and loads the alternative list. The
// rows are filled when it reports more than 0.
void TfrmMeasChView::LoadDataArray()
{
    using namespace MeasChView_impl;
    const int visited = LoadMeasDataArray(
        fMap, fMVRec, tbl, [this](const QString& Name) { return GetAltRegData(Name); },
        [this]() -> TCluster* {
            int offset = 0, size = 0;
            TCluster* c = fMap->GetFragmentOffsetAndSize(cKTFragment, offset, size);
            // Zeros replace the old position when the fragment is not found, so values from an
            // earlier load do not linger.
            KTBaseRec.Offset = c ? offset : 0;
            KTBaseRec.Size = c ? size : 0;
            return c;
        },
        [this](TCluster* Cluster) {
            LoadAltRegList();
            fMeasCluster = Cluster;
        });
    if (visited > 0) LoadValues();
}

// Turns the stored register paths into a sorted list of full paths with their register objects.
// The sorted flag doubles as "list is usable": GetAltRegData and UpdateMeasValues ignore the list
// while it is off, as it is for an empty text or one that starts with "-".
void TfrmMeasChView::LoadAltRegList()
{
    fAltRegList->Clear();
    fAltRegList->SetSorted(false);
    fAltRegList->SetText(fMap->GetStorageStrValue(QStringLiteral("Meas\\AltRegList")));
    if (fAltRegList->Count() == 0 || fAltRegList->Strings(0) == QLatin1String("-")) return;
    for (int i = 0; i < fAltRegList->Count(); ++i) {
        TRegWithData* reg = fMap->RegDataByCustomPath(fAltRegList->Strings(i));
        // An entry that cannot be resolved keeps its text and gets no register, so users of the
        // list must expect a null object.
        if (!reg || !reg->RegInfo()) continue;
        // Kept by its path in the cluster, which is the name the measurement rows use.
        fAltRegList->Put(i, reg->RegInfo()->FullPath());
        fAltRegList->SetObject(i, reg);
    }
    // Sorting waits until the paths are rewritten; earlier, entries could move while the loop
    // still addresses them by index.
    fAltRegList->SetSorted(true);
}

TRegWithData* TfrmMeasChView::GetAltRegData(const QString& RegName) const
{
    // Find relies on sorted order, so an unsorted list is treated as having no alternatives.
    if (!fAltRegList->Sorted()) return nullptr;
    int index = -1;
    if (!fAltRegList->Find(RegName, index)) return nullptr;
    return static_cast<TRegWithData*>(fAltRegList->Objects(index));
}

TMeasViewDataRec* TfrmMeasChView::ItemRec(const TListItem* Item) const
{
    // Undoes the shift made when the row was added: a row holding 1 belongs to record 0. The item
    // data is an index into fMVRec, not the record's ID.
    return Item ? fMVRec.Rec(int(Item->Data()) - 1) : nullptr;
}

void TfrmMeasChView::LoadValues()
{
    TListItems* items = lv->Items();
    items->BeginUpdate();
    items->Clear();
    for (int i = 0; i < fMVRec.Count(); ++i) {
        const TMeasViewDataRec* rec = fMVRec.Rec(i);
        // Hidden records get no row, so row numbers and record indexes drift apart; with record 0
        // hidden, the first row holds 2. Use ItemRec to get from a row to its record.
        if (!rec->Visible) continue;
        TListItem* item = items->Add();
        // 0 stands for "no record": indexes are kept one above.
        item->SetData(i + 1);
        rec->FillColumns(item, fSecondary);
    }
    items->EndUpdate();
}

// Updates the existing rows in place, which keeps the selection. A change in which records are
// visible needs LoadValues instead.
void TfrmMeasChView::RefreshItems()
{
    TListItems* items = lv->Items();
    items->BeginUpdate();
    for (int i = 0; i < items->Count(); ++i)
        if (const TMeasViewDataRec* rec = ItemRec(items->Item(i)))
            rec->UpdateColumns(items->Item(i), fSecondary);
    items->EndUpdate();
}

// Starts one refresh and reports its end through OnCompleteEvent. The paths that read nothing
// still run the completion, because the caller waits for it before going on.
void TfrmMeasChView::UpdateMeasValues(const std::function<void()>& OnCompleteEvent)
{
    fOnCompleteEvent = OnCompleteEvent;
    if (!fMap || fMap->Emul()) return UpdateViewValues(this);
    // While the dialog is open or the rows are changing, nothing is read or redrawn, and the
    // completion is called at once.
    if ((fSelect && fSelect->Visible()) || fChanging) {
        if (OnCompleteEvent) OnCompleteEvent();
        return;
    }
    TCluster* cluster = nullptr;
    try {
        cluster = fMap->FindOrAddCluster(cMeasClusterName, true, fMap->GetDevDB());
    } catch (const std::exception&) {
        // A model without the analog cluster has nothing to read.
    }
    // The proxy given to Init takes precedence over the map's own.
    TDevModBusProxyExt* ext = fDevExt ? fDevExt : fMap->DevExt();
    if (!cluster || !cluster->Data() || cluster->Data()->GetCount() <= 0 || !ext) {
        // Nothing to read, but the window must not stay busy: the refresh that waits for us goes on.
        WriteLogMessage(QStringLiteral("Measurements not read: ") +
                        (ext ? QStringLiteral("the model has no analog cluster %1").arg(cMeasClusterName)
                             : QStringLiteral("no request proxy")));
        UpdateViewValues(this);
        return;
    }
    fBusy = true;
    ext->ClearModBusQueue();
    // Each reply lands in bytes of its own and is copied into its cluster only if that still exists.
    auto queueRead = [ext](TCluster* Cluster, int Offset, int Size, const std::function<void()>& Done) {
        // Shared ownership keeps the buffer alive for the request and the callback, even though
        // this function has long returned.
        auto image = std::make_shared<TBytes>(Size, '\0');
        QPointer<TCluster> guard = Cluster;
        return ext->AddQueueModBusInfo(
                   0x44, 0, Size, MaxBufSize(), image, 0, 0, 5, 5, Cluster->Adres + quint32(Offset), {}, {},
                   [guard, image, Offset, Done](TObject*) {
                       // The cluster's data may have changed size since the request was queued, so
                       // the end is checked again: offset 10 with 4 bytes needs a count of at
                       // least 14. A reply that does not fit is dropped, yet Done still runs.
                       if (guard && guard->Data() && Offset + image->size() <= guard->Data()->GetCount())
                           std::memcpy(guard->Data()->Bytes().data() + Offset, image->constData(),
                                       size_t(image->size()));
                       if (Done) Done();
                   }) != nullptr;
    };
    if (fAltRegList->Sorted())
        for (int i = 0; i < fAltRegList->Count(); ++i) {
            auto* reg = static_cast<TRegWithData*>(fAltRegList->Objects(i));
            if (!reg || !reg->Cluster() || !reg->RegInfo()) continue;
            int offset = 0, size = 0;
            QString text;
            // A register that its cluster cannot place, or that has no size, is left out, and the
            // others are still read.
            if (!reg->Cluster()->TryGetOffsetAndSizeEx(reg->RegInfo()->FullPath(), offset, size, text) ||
                size <= 0)
                continue;
            queueRead(reg->Cluster(), offset, size, {});
        }
    QPointer<TfrmMeasChView> self = this;
    // This read of the whole cluster is queued last and is the one that carries a completion, so
    // the rows are redrawn once per refresh. The guarded pointer covers a window closed before the
    // reply arrives.
    if (!queueRead(cluster, 0, cluster->Data()->GetCount(), [self] {
            if (self) self->UpdateViewValues(self);
        })) {
        // Nothing could be queued: the caller must not wait for a read that never comes.
        UpdateViewValues(this);
        return;
    }
    // The requests were just collected so far; this call sets the queue going.
    ext->RunModBusQueue();
}

void TfrmMeasChView::UpdateViewValues(QObject*)
{
    RefreshItems();
    // The completion runs even when a value could not be shown, so that automatic refresh goes on.
    const auto done = fOnCompleteEvent;
    fBusy = false;
    if (done) done();
}

void TfrmMeasChView::SetUnitMode(bool Secondary)
{
    fSecondary = Secondary;
    (fSecondary ? actSecond : actPrimary)->SetDown(true);
    // A read under way shows the new units when it completes.
    if (fBusy) return;
    // Keeps UpdateMeasValues from starting a read during the redraw. No read is under way at this
    // point, so dropping the stored completion loses no pending call.
    fChanging = true;
    fOnCompleteEvent = {};
    RefreshItems();
    fChanging = false;
}

void TfrmMeasChView::actPrimaryExecute()
{
    SetUnitMode(false);
}

void TfrmMeasChView::actSecondExecute()
{
    SetUnitMode(true);
}

void TfrmMeasChView::SaveSettings()
{
    // Writes 1 for primary and 0 for secondary, matching the test in Init.
    if (fMap && fMap->GetDevDB())
        fMap->GetDevDB()->SetStorageIntValue(QStringLiteral("Meas\\IsPrimUnit"), fSecondary ? 0 : 1);
}

void TfrmMeasChView::actViewExecute()
{
    fChanging = true;
    // Clears fChanging on every way out, including an exception from the dialog or from saving. A
    // flag left set would stop further reads.
    struct TResetChanging
    {
        bool& Flag;
        ~TResetChanging() { Flag = false; }
    } reset{fChanging};
    // Created on first use and kept; InitWithMVRec reloads it from the records each time it is
    // shown.
    if (!fSelect) fSelect = new TfrmMeasChSelect(this);
    fSelect->InitWithMVRec(fMVRec);
    if (SelectRunner)
        SelectRunner(fSelect);
    else
        fSelect->ShowModal();
    // The result of the dialog is not asked for, since it has already changed the records. The
    // states are stored first, then the rows are rebuilt because the set of visible records may
    // differ.
    SaveVisibleStates();
    LoadValues();
}

void TfrmMeasChView::SaveVisibleStates()
{
    if (!fdtLinks->Active()) return;
    TField* id = fdtLinks->FindField(QStringLiteral("ID"));
    TField* visible = fdtLinks->FindField(QStringLiteral("Visible"));
    if (!id || !visible) return;
    for (fdtLinks->First(); !fdtLinks->Eof(); fdtLinks->Next()) {
        const int link = id->AsInteger();
        // Rows are matched by LinkID, not by the record's ID, which ExchangeRows may have swapped.
        // Links without a loaded record are left alone.
        const auto it = std::find_if(fMVRec.Recs.begin(), fMVRec.Recs.end(),
                                     [link](const auto& r) { return r->LinkID == link; });
        if (it == fMVRec.Recs.end()) continue;
        // Rows that already hold the right state are skipped, so just the changed ones are
        // written.
        if ((visible->AsInteger() != 0) == (*it)->Visible) continue;
        fdtLinks->Edit();
        visible->SetAsInteger((*it)->Visible ? 1 : 0);
        fdtLinks->Post();
    }
}

void TfrmMeasChView::lvResize()
{
    const int count = lv->Columns()->Count();
    if (count <= 0) return;
    const int width = lv->Width();
    QScrollBar* bar = lv->TreeWidget()->verticalScrollBar();
    const int s =
        bar && bar->isVisible() ? lv->TreeWidget()->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    const int w = width / count;
    lv->Columns()->BeginUpdate();
    for (int i = 0; i < count; ++i)
        lv->Column(i)->SetWidth(i + 1 < count ? w : width - w * (count - 1) - s - 1);
    lv->Columns()->EndUpdate();
}

void TfrmMeasChView::SizeChanged(const QSize& OldSize)
{
    TForm::SizeChanged(OldSize);
    if (!lv) return; // still being built
    lvResize();
}

// --- debug commands ---

bool TfrmMeasChView::ExchangeRows(int Direction)
{
    // Swaps the IDs of two neighbouring records and selects the target row; the rows themselves
    // stay put until SortRowsByID runs. Returns false at either end of the list or without a
    // selection.
    TListItem* sel = lv->Selected();
    if (!sel) return false;
    const int from = sel->Index();
    const int to = from + Direction;
    if (to < 0 || to >= lv->Items()->Count()) return false;
    TMeasViewDataRec* a = ItemRec(sel);
    TMeasViewDataRec* b = ItemRec(lv->Items()->Item(to));
    if (!a || !b) return false;
    std::swap(a->ID, b->ID);
    lv->SetItemIndex(to);
    return true;
}

void TfrmMeasChView::CustomMoveRow(int Direction)
{
    if (!fMap || !fMap->Emul()) {
        ShowErrorDialog(QStringLiteral("TfrmMeasChView.CustomMoveRow"),
                        QStringLiteral("This feature works only in emulation mode"));
        return;
    }
    // Without Ctrl the row moves one step. With it the user enters a count: text that is not a
    // number cancels, zero or less moves nothing, and too large a count stops at the end of the
    // list.
    int count = 1;
    if (KeyState::HeldModifiers() & Qt::ControlModifier) {
        QString value = QStringLiteral("1");
        if (!uBaseInputQuery::InputQuery(QStringLiteral("Input number of rows to move current row ") +
                                             (Direction < 0 ? QStringLiteral("up") : QStringLiteral("down")),
                                         QStringLiteral("Value"), value))
            return;
        bool ok = false;
        count = value.trimmed().toInt(&ok);
        if (!ok) return;
    }
    for (int i = 0; i < count; ++i) {
        if (!ExchangeRows(Direction)) break;
        // Each step moves the row on from where the last one left it.
        const int target = lv->ItemIndex();
        SortRowsByID();
        lv->SetItemIndex(target);
    }
}

void TfrmMeasChView::SortRowsByID()
{
    // The list is rebuilt in ID order; the selected record stays selected.
    const TMeasViewDataRec* selected = ItemRec(lv->Selected());
    // The indexes are gathered before Clear removes the items that hold them. Just the displayed
    // rows are sorted; fMVRec keeps its order, so the indexes stay valid.
    std::vector<int> order;
    for (int i = 0; i < lv->Items()->Count(); ++i)
        if (ItemRec(lv->Items()->Item(i))) order.push_back(int(lv->Items()->Item(i)->Data()) - 1);
    // A stable sort leaves rows with equal IDs in the order they had.
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return fMVRec.Rec(a)->ID < fMVRec.Rec(b)->ID; });
    TListItems* items = lv->Items();
    items->BeginUpdate();
    items->Clear();
    for (int index : order) {
        TListItem* item = items->Add();
        item->SetData(index + 1);
        fMVRec.Rec(index)->FillColumns(item, fSecondary);
        if (fMVRec.Rec(index) == selected) lv->SetSelected(item);
    }
    items->EndUpdate();
}

// Stores each listed record's ID as the SortIdx of its link, found by register name. Hidden
// records have no row and are not touched. A row that fails is counted and the rest go on; with
// the table closed, each row counts as an error.
void TfrmMeasChView::SaveRowsOrder()
{
    int errors = 0;
    TField* sortIdx = fdtLinks->Active() ? fdtLinks->FindField(QStringLiteral("SortIdx")) : nullptr;
    for (int i = 0; i < lv->Items()->Count(); ++i) {
        const TMeasViewDataRec* rec = ItemRec(lv->Items()->Item(i));
        if (!rec || !sortIdx || !fdtLinks->LocateNoCase(QStringLiteral("RegName"), rec->RegName)) {
            ++errors;
            continue;
        }
        if (sortIdx->AsInteger() == rec->ID) continue;
        try {
            fdtLinks->Edit();
            sortIdx->SetAsInteger(rec->ID);
            fdtLinks->Post();
        } catch (const std::exception&) {
            // Takes the table out of edit mode, so that the next row can be located and edited.
            fdtLinks->Cancel();
            ++errors;
        }
    }
    if (errors > 0)
        ShowErrorDialog(QStringLiteral("TfrmMeasChView.SaveRowsOrder"),
                        QStringLiteral("While saving occured errors: ") + QString::number(errors));
}

// Joins the field names with tabs, so they paste into a spreadsheet as one row. The reported
// length includes the tabs: "ID" and "SortIdx" alone would give 10.
void TfrmMeasChView::CopyLinkColNames()
{
    QStringList names;
    for (int i = 0; i < fdtLinks->FieldCount(); ++i)
        names << fdtLinks->Fields(i)->FieldName();
    const QString text = names.join(u'\t');
    QGuiApplication::clipboard()->setText(text);
    ShowInfoDialog(QStringLiteral("TfrmMeasChView.CopyLinkColNames"),
                   QStringLiteral("Copied to Clipboard: ") + QString::number(text.size()) +
                       QStringLiteral(" chars"));
}

} // namespace KV61RT
