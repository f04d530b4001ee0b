/*
 * Binds a diagram container to menus, dialogs and storage, and keeps the set of such modules.
 * Click handlers look the container up at click time, so it may be created, replaced or freed
 * after the menus are built. Load and save are virtual: the base uses a file, the table variant a
 * blob record found by generated keys. The free functions at the end share one state, a list that
 * must be created first and a current module. In the table variant a load clears FNeedSave and
 * design mode sets it, so loading has to come first.
 */
#include "uDMDiagActions.h"

#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "TDataSet.h"
#include "TField.h"
#include "uBinUtils.h"
#include "uDiagContr.h"
#include "uMoveResize.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace DiagEdit {

namespace uDMDiagActions_impl {

// State behind the free functions. List owns its modules, while Current only watches one and turns
// null by itself when that module is deleted.
struct TUnitState
{
    std::unique_ptr<TDiagActionsList> List;
    QPointer<TdmDiagActions> Current;
    QString Suffix;
};

// The state is built on the first call, so it does not depend on the order in which static objects
// are initialised.
TUnitState& State()
{
    static TUnitState state;
    return state;
}

const QString DiagFilter = QStringLiteral("Diagram files (*.dgm)|*.dgm");

} // namespace uDMDiagActions_impl

// --- TdmDiagActions ---

TdmDiagActions::TdmDiagActions(QObject* AOwner) : TDataModule(AOwner)
{
    BuildMenus();
    dlgOpen = new TOpenDialog(this);
    dlgOpen->SetName(QStringLiteral("dlgOpen"));
    dlgSave = new TSaveDialog(this);
    dlgSave->SetName(QStringLiteral("dlgSave"));
    for (TFileDialog* d : {static_cast<TFileDialog*>(dlgOpen), static_cast<TFileDialog*>(dlgSave)}) {
        d->SetDefaultExt(QStringLiteral("dgm"));
        d->SetFilter(uDMDiagActions_impl::DiagFilter);
    }
    // Must exist before CreateContainer, which hands it to the container.
    FMoveResize = new TdmMoveResize(this);
}

TdmDiagActions::~TdmDiagActions()
{
    // Frees the container while this module's own members and the objects created with it as owner
    // still exist.
    FreeContainer();
}

// Registers the item under its name in FItems, which is what MenuItem searches. The item has no
// click handler yet; the caller adds one or uses the item as a submenu.
TMenuItem* TdmDiagActions::AddSub(TMenuItem* Parent, const char* Name, const char* Caption)
{
    auto* item = new TMenuItem(this);
    item->SetName(QString::fromLatin1(Name));
    item->SetCaption(QString::fromLatin1(Caption));
    Parent->Add(item);
    FItems.insert(item->Name(), item);
    return item;
}

TMenuItem* TdmDiagActions::AddItem(TMenuItem* Parent, const char* Name, const char* Caption,
                                   void (TDiagContainer::*Command)())
{
    TMenuItem* item = AddSub(Parent, Name, Caption);
    // The weak pointer and the container test make a click do nothing once the module or its
    // container is gone.
    QPointer<TdmDiagActions> self(this);
    item->SetOnClick(TNotifyEvent([self, Command](QObject*) {
        if (self && self->FDiagContr) Guarded([&] { (self->FDiagContr.get()->*Command)(); });
    }));
    return item;
}

// Creates the fixed part of both menus. "mnuCreate" and "mnuChangeConType" stay empty here and are
// filled by FillCreateMenu and FillMarkerMenu, which use them without a null test, so both names
// must be kept in step.
void TdmDiagActions::BuildMenus()
{
    pmConnections = new TPopupMenu(this);
    pmConnections->SetName(QStringLiteral("pmConnections"));
    pmObjects = new TPopupMenu(this);
    pmObjects->SetName(QStringLiteral("pmObjects"));

    TMenuItem* c = pmConnections->Items();
    AddItem(c, "mnuAddSegment", "Add Segment ...", &TDiagContainer::AddSegmentToConnection);
    AddItem(c, "mnuEditSegment", "Edit Segment ...", &TDiagContainer::EditSegmentOfConnection);
    AddItem(c, "mnuGetSegmentIndex", "Get Seg. Index", &TDiagContainer::ShowSegmentIndex);
    AddItem(c, "mnuGetSegmentRect", "Get Seg. Rect", &TDiagContainer::ShowSegmentRect);
    AddItem(c, "mnuDelSegment", "Del. Segment", &TDiagContainer::DeleteCurSegment);
    AddItem(c, "mnuAlignSegment", "Align Segment", &TDiagContainer::AlignCurSegment);
    TMenuItem* ends = AddSub(c, "mnuEndConnections", "End Connections");
    AddItem(ends, "mnuEndConnection", "End Connection", &TDiagContainer::EndDiagConnection);
    AddItem(ends, "mnuEndWithCross", "End with Cross", &TDiagContainer::EndConnectionWithCross);
    AddItem(ends, "mnuEndWithSegment", "End with Segment", &TDiagContainer::EndConnectionWithSegment);
    TMenuItem* con = AddSub(c, "mnuConnection", "Connection");
    AddSub(con, "mnuChangeConType", "Change Type ...");
    AddItem(con, "mnuChangeConSize", "Change Size ...", &TDiagContainer::ChangeMarkerSize);
    AddItem(con, "mnuChangeConPos", "Change Pos ...", &TDiagContainer::ChangeMarkerPos);

    TMenuItem* o = pmObjects->Items();
    AddSub(o, "mnuCreate", "Create");
    AddItem(o, "mnuDelete", "Delete", &TDiagContainer::DelSelectedObject);
    AddItem(o, "mnuShiftBy", "Shift By Delta ...", &TDiagContainer::ShiftByDelta);
    AddItem(o, "mnuRefresh", "Refresh", &TDiagContainer::Refresh);
    AddItem(AddSub(o, "mnuInputs", "Inputs"), "mnuSetInputCount", "Set In Count ...", &TDiagContainer::SetInputCount);
    AddItem(AddSub(o, "mnuOutputs", "Outputs"), "mnuSetOutputCount", "Set Out Count ...",
            &TDiagContainer::SetOutputCount);
    AddItem(AddSub(o, "mnuMargins", "Margins"), "mnuHorizMargin", "Horiz. Margin ...", &TDiagContainer::SetHorizMargin);
    TMenuItem* text = AddSub(o, "mnuTextParams", "Text Params");
    AddItem(text, "mnuSetTitles", "Set Title ...", &TDiagContainer::SetTextValues);
    AddItem(text, "mnuSetTextSize", "Set Text Sizes ...", &TDiagContainer::SetTextHeights);
    AddItem(text, "mnuSetTextPos", "Set Text Pos ...", &TDiagContainer::SetTextPosValues);
    AddItem(text, "mnuAlignTitles", "Align Titles", &TDiagContainer::AlignTitles);
    TMenuItem* file = AddSub(o, "mnuFile", "File");
    QPointer<TdmDiagActions> self(this);
    // The file commands belong to the module and not to the container, so they are wired here by
    // hand instead of through AddItem.
    AddSub(file, "mnuSaveToFile", "Save To ...")->SetOnClick(TNotifyEvent([self](QObject*) {
        if (self) Guarded([&] { self->SaveDiagramToFile(); });
    }));
    AddSub(file, "mnuLoadFromFile", "Load From ...")->SetOnClick(TNotifyEvent([self](QObject*) {
        if (self) Guarded([&] { self->LoadDiagramFromFile(); });
    }));
}

TMenuItem* TdmDiagActions::MenuItem(const QString& Name) const
{
    return FItems.value(Name, nullptr);
}

// Replaces an earlier container, which is freed only after the new one has been built. The
// submenus are not filled twice, since the fill methods return when items are present.
void TdmDiagActions::CreateContainer(TWinControl* AParent, TCanvas* ACanvas)
{
    FDiagContr = std::make_unique<TDiagContainer>(AParent, ACanvas, FMoveResize);
    LinkEvents();
}

void TdmDiagActions::FreeContainer()
{
    FDiagContr.reset();
}

// Does nothing without a canvas, so a container made without one gets no context menus.
void TdmDiagActions::LinkEvents()
{
    if (!FDiagContr || !FDiagContr->Canvas()) return;
    FDiagContr->AssignContextMenus(pmConnections, pmObjects);
    FillCreateMenu(1);
    FillMarkerMenu(1);
}

void TdmDiagActions::UnlinkEvents()
{
    if (FDiagContr) FDiagContr->AssignContextMenus(nullptr, nullptr);
    FillCreateMenu(0);
    FillMarkerMenu(0);
}

// Fills the submenu on the first call. Once it has items, Link 0 takes their click handlers away
// and another value changes nothing.
void TdmDiagActions::FillCreateMenu(int Link)
{
    TMenuItem* sub = MenuItem(QStringLiteral("mnuCreate"));
    if (sub->Count() > 0) {
        if (Link == 0)
            for (int i = 0; i < sub->Count(); ++i)
                sub->Items(i)->SetOnClick(TNotifyEvent());
        return;
    }
    QPointer<TdmDiagActions> self(this);
    // Runs over the enum by number, so a type gets an item only if its value lies from doText to
    // doRSTrigger.
    for (int t = doText; t <= doRSTrigger; ++t) {
        const QString name = GoodDiagObjTypeName(TDiagObjectType(t));
        auto* item = new TMenuItem(this);
        item->SetName(QStringLiteral("mnu") + name);
        item->SetCaption(name);
        // The tag carries the object type; the handler passes the clicked item on as sender, so
        // the container can tell the items apart.
        item->SetTag(t);
        item->SetOnClick(TNotifyEvent([self](QObject* sender) {
            if (self && self->FDiagContr) Guarded([&] { self->FDiagContr->CreateDiagObEvent(sender); });
        }));
        sub->Add(item);
        FItems.insert(item->Name(), item);
    }
}

// Works like FillCreateMenu, with the marker type number, counted from 0, as the tag.
void TdmDiagActions::FillMarkerMenu(int Link)
{
    TMenuItem* sub = MenuItem(QStringLiteral("mnuChangeConType"));
    if (sub->Count() > 0) {
        if (Link == 0)
            for (int i = 0; i < sub->Count(); ++i)
                sub->Items(i)->SetOnClick(TNotifyEvent());
        return;
    }
    QPointer<TdmDiagActions> self(this);
    for (int t = 0; t < GoodMarkerTypeCount; ++t) {
        const QString name = GoodMarkerTypeName(t);
        auto* item = new TMenuItem(this);
        item->SetName(QStringLiteral("mnu") + name);
        item->SetCaption(name);
        item->SetTag(t);
        item->SetOnClick(TNotifyEvent([self](QObject* sender) {
            if (self && self->FDiagContr) Guarded([&] { self->FDiagContr->ChangeMarkerType(sender); });
        }));
        sub->Add(item);
        FItems.insert(item->Name(), item);
    }
}

// Turning design mode on marks the diagram as needing a save. Turning it off leaves the mark, so
// edits made meanwhile are still stored by a later SaveDiagram of the table variant.
void TdmDiagActions::SetDesignMode(bool Value)
{
    if (!FDiagContr) return;
    FDiagContr->SetDesignMode(Value);
    if (Value) FNeedSave = true;
}

bool TdmDiagActions::GetDesignMode() const
{
    return FDiagContr && FDiagContr->DesignMode();
}

TControl* TdmDiagActions::GetCurrentNodeControl() const
{
    return FDiagContr ? FDiagContr->GetCurrentNodeControl() : nullptr;
}

// Creates the data folder as a side effect, so that a first save has a place to go.
QString TdmDiagActions::DiagramWritePath(const QString& FileName)
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return QDir(dir).filePath(FileName);
}

// A file in the data folder wins over one of the same name beside the program. A diagram delivered
// with the program is thus read until a saved copy exists.
QString TdmDiagActions::DiagramReadPath(const QString& FileName)
{
    const QString data = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(FileName);
    if (QFileInfo::exists(data)) return data;
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(FileName);
    return QFileInfo::exists(program) ? program : QString();
}

// An empty Name stands for the module's own name. When neither folder has the file, the diagram on
// screen stays as it is.
void TdmDiagActions::LoadDiagram(const QString& Name)
{
    if (!FDiagContr) return;
    const QString path = DiagramReadPath(DiagramName(Name) + QStringLiteral(".dgm"));
    if (!path.isEmpty()) FDiagContr->LoadDiagramFromFile(path);
}

// Writes whether or not FNeedSave is set; only the table variant tests that flag.
void TdmDiagActions::SaveDiagram(const QString& Name)
{
    if (!FDiagContr) return;
    FDiagContr->SaveDiagramToFile(DiagramWritePath(DiagramName(Name) + QStringLiteral(".dgm")));
}

QString TdmDiagActions::DefaultFileName() const
{
    // The program's own diagram file lives in the data folder.
    return DiagramWritePath(QStringLiteral("vorna.dgm"));
}

void TdmDiagActions::SaveDiagramToFile()
{
    if (!FDiagContr) return;
    // The proposed file is the one last used for saving, else the one last opened, else the
    // default. It is split into folder and name for the dialog.
    QString file = dlgSave->FileName();
    if (file.isEmpty()) file = dlgOpen->FileName();
    if (file.isEmpty()) file = DefaultFileName();
    dlgSave->SetInitialDir(QFileInfo(file).absolutePath());
    dlgSave->SetFileName(QFileInfo(file).fileName());
    if (!dlgSave->Execute()) return;
    FDiagContr->SaveDiagramToFile(dlgSave->FileName());
}

void TdmDiagActions::LoadDiagramFromFile()
{
    if (!FDiagContr) return;
    QString file = dlgOpen->FileName();
    if (file.isEmpty()) file = DefaultFileName();
    dlgOpen->SetInitialDir(QFileInfo(file).absolutePath());
    dlgOpen->SetFileName(QFileInfo(file).fileName());
    if (!dlgOpen->Execute()) return;
    // The loaded diagram counts as a change, so the table variant's next SaveDiagram writes it
    // into the blob as well.
    FNeedSave = true;
    FDiagContr->LoadDiagramFromFile(dlgOpen->FileName());
}

void TdmDiagActions::LoadDefaultDiagramFile()
{
    if (FDiagContr) FDiagContr->LoadDefaultDiagramFile();
}

void TdmDiagActions::SaveDefaultDiagramFile()
{
    if (FDiagContr) FDiagContr->SaveDefaultDiagramFile();
}

// --- TdmTableDiagActions ---

TdmTableDiagActions::TdmTableDiagActions(QObject* AOwner, TDataSet* ADataSet, const QString& AModuleName)
    : TdmDiagActions(AOwner), FDataStore(ADataSet), FModuleName(AModuleName)
{
}

// Builds the key of the diagram's record, two fields with two values. With tab "tabA" and Name
// "Pump", KeyValues becomes "frmMain.tabA.Pump|DiagramChart". An empty tab name is replaced by
// "frmConfig" and stays so for later calls. As "|" separates the values, neither name may contain
// it.
void TdmTableDiagActions::GenKeyFieldsAndValues(const QString& Name)
{
    KeyFields = QStringLiteral("Section;Key");
    if (FTabName.isEmpty()) FTabName = QStringLiteral("frmConfig");
    QString values = QStringLiteral("frmMain.@T.@C|DiagramChart");
    values.replace(values.indexOf(QStringLiteral("@T")), 2, FTabName);
    values.replace(values.indexOf(QStringLiteral("@C")), 2, Name);
    KeyValues = values;
}

void TdmTableDiagActions::LoadDiagramEx(const QString& Name, const QString& TabName)
{
    // The tab name must be set before loading, because LoadDiagram builds the record key from it.
    // It is kept, so later saves go to the same record.
    FTabName = TabName;
    LoadDiagram(Name);
}

// Looks the column up anew on each call and opens the dataset first. The result is nullptr when
// the dataset has been destroyed, the column is missing or it holds no blob; callers then skip the
// transfer.
TField* TdmTableDiagActions::BlobField() const
{
    if (!FDataStore) return nullptr;
    FDataStore->Open();
    TField* field = FDataStore->FindField(FBlobFieldName.isEmpty() ? DiagBlobFieldName() : FBlobFieldName);
    return field && field->IsBlob() ? field : nullptr;
}

void TdmTableDiagActions::LoadDiagram(const QString& Name)
{
    if (TField* field = BlobField(); field && DiagContr()) {
        GenKeyFieldsAndValues(DiagramName(Name));
        QBuffer stream;
        stream.open(QIODevice::ReadWrite);
        ReadDataToStream(field, &stream, KeyFields, KeyValues);
        // ReadDataToStream leaves the buffer at its end, so it must be rewound before the
        // container reads it.
        stream.seek(0);
        DiagContr()->LoadFromStream(stream);
    }
    // What is shown now counts as unchanged. A caller that wants design mode has to switch it on
    // after this, or its save mark would be lost.
    FNeedSave = false;
}

// Writes only after design mode or a file load has set FNeedSave, so diagrams that were merely
// viewed do not touch the dataset.
void TdmTableDiagActions::SaveDiagram(const QString& Name)
{
    if (!FNeedSave) return;
    if (TField* field = BlobField(); field && DiagContr()) {
        QBuffer stream;
        stream.open(QIODevice::ReadWrite);
        DiagContr()->SaveToStream(stream);
        GenKeyFieldsAndValues(DiagramName(Name));
        // The write takes bytes from the current position, which after saving is the end of the
        // buffer.
        stream.seek(0);
        // Cleared ahead of the write, so a SaveDiagram reached from within it returns at once.
        FNeedSave = false;
        WriteDataFromStream(field, &stream, KeyFields, KeyValues);
    }
    FNeedSave = false;
}

// --- TDiagActionsList ---

TDiagActionsList::TDiagActionsList(QObject* AOwner, TDataSet* ADataSet, const QString& AModuleName)
    : FOwner(AOwner), FDataStore(ADataSet), FModuleName(AModuleName)
{
}

TDiagActionsList::TDiagActionsList(QObject* AOwner, TDataSet* ADataSet, const QString& AModuleName,
                                   const QString& Suffix)
    : TDiagActionsList(AOwner, ADataSet, AModuleName)
{
    // The name is never empty here, so modules of such a list do not fall back to the program's
    // suffix. Suffix "A" gives "BinData_A".
    FBlobFieldName = Suffix.isEmpty() ? QStringLiteral("BinData") : QStringLiteral("BinData_") + Suffix;
}

TDiagActionsList::~TDiagActionsList()
{
    Clear();
}

TdmDiagActions* TDiagActionsList::Find(const QString& Name) const
{
    return FItems.value(Name.toLower(), nullptr);
}

QList<TdmDiagActions*> TDiagActionsList::Modules() const
{
    return FItems.values();
}

// Returns the existing module when the name is known, whatever its case; Parent and Canvas are
// then ignored. A new module keeps its diagram in the dataset only if the list has both a dataset
// and a module name, otherwise in a file.
TdmDiagActions* TDiagActionsList::CreateDiagActions(const QString& Name, TWinControl* Parent, TCanvas* Canvas)
{
    if (TdmDiagActions* found = Find(Name)) return found;
    if (Name.isEmpty() || !Parent) return nullptr;
    // Held by a smart pointer until it is named and has its container, so an exception on the way
    // frees it and the list stays unchanged.
    std::unique_ptr<TdmDiagActions> module;
    if (FDataStore && !FModuleName.isEmpty()) {
        auto table = std::make_unique<TdmTableDiagActions>(FOwner.data(), FDataStore.data(), FModuleName);
        table->SetBlobFieldName(FBlobFieldName);
        module = std::move(table);
    } else
        module = std::make_unique<TdmDiagActions>(FOwner.data());
    module->SetName(Name); // raises the component-name error for a bad or taken name
    module->CreateContainer(Parent, Canvas);
    TdmDiagActions* result = module.release();
    FItems.insert(Name.toLower(), result);
    return result;
}

void TDiagActionsList::SaveDiagActions(const QString& Name)
{
    if (Name.isEmpty()) {
        SaveDiagrams();
        return;
    }
    // The empty name makes the module save under its own name.
    if (TdmDiagActions* module = Find(Name)) module->SaveDiagram(QString());
}

// Goes through the modules in order of their lower-case names.
void TDiagActionsList::SaveDiagrams()
{
    for (TdmDiagActions* module : FItems)
        module->SaveDiagram(QString());
}

void TDiagActionsList::EnableDesignMode(bool Value)
{
    for (TdmDiagActions* module : FItems)
        module->SetDesignMode(Value);
}

void TDiagActionsList::Clear()
{
    const QList<TdmDiagActions*> modules = FItems.values();
    // The map is emptied before the modules are deleted, so a Find during their destruction cannot
    // return one that is half gone.
    FItems.clear();
    qDeleteAll(modules);
}

// --- entry points ---

TDiagActionsList* DiagActionsList()
{
    return uDMDiagActions_impl::State().List.get();
}

TdmDiagActions* CurrentDiagActions()
{
    return uDMDiagActions_impl::State().Current.data();
}

QString DiagBlobFieldName()
{
    const QString& suffix = uDMDiagActions_impl::State().Suffix;
    return suffix.isEmpty() ? QStringLiteral("BinData") : QStringLiteral("BinData_") + suffix;
}

// While a list exists, a further call changes nothing, neither dataset nor suffix;
// FreeDiagActionsList must come in between.
void CreateDiagActionsList(QObject* AOwner, TDataSet* ADataSet, const QString& AModuleName, const QString& Suffix)
{
    auto& state = uDMDiagActions_impl::State();
    if (state.List) return;
    state.List = std::make_unique<TDiagActionsList>(AOwner, ADataSet, AModuleName);
    state.Suffix = Suffix;
}

// Deletes the modules without calling SaveDiagram, so pending changes have to be saved beforehand.
void FreeDiagActionsList()
{
    auto& state = uDMDiagActions_impl::State();
    state.Current = nullptr;
    state.List.reset();
}

TdmDiagActions* CreateDiagActions(const QString& Name, TWinControl* Parent, TCanvas* Canvas)
{
    TDiagActionsList* list = DiagActionsList();
    return list ? list->CreateDiagActions(Name, Parent, Canvas) : nullptr;
}

// Makes the named module current, creating it if needed, and leaves it as the only one that may be
// in design mode. Without Load an existing module keeps the diagram it shows.
TdmDiagActions* CreateAndLoadDiagActionsEx(const QString& Name, const QString& TabName, TWinControl* Parent,
                                           TCanvas* Canvas, bool DesignMode, bool Load)
{
    TDiagActionsList* list = DiagActionsList();
    if (!list) return nullptr;
    // Ends editing in the other modules first; their save marks survive this.
    list->EnableDesignMode(false);
    TdmDiagActions* module = list->CreateDiagActions(Name, Parent, Canvas);
    if (!module) return nullptr;
    uDMDiagActions_impl::State().Current = module;
    if (Load) {
        if (auto* table = qobject_cast<TdmTableDiagActions*>(module))
            table->LoadDiagramEx(Name, TabName);
        else
            module->LoadDiagram(QString());
    }
    // Comes after the load, which in the table variant resets FNeedSave; in the other order edits
    // made now would not be saved.
    module->SetDesignMode(DesignMode);
    return module;
}

// Loads in each case and names no tab: a table module uses the tab it already has, or "frmConfig"
// if none was set.
TdmDiagActions* CreateAndLoadDiagActions(const QString& Name, TWinControl* Parent, TCanvas* Canvas, bool DesignMode)
{
    TDiagActionsList* list = DiagActionsList();
    if (!list) return nullptr;
    list->EnableDesignMode(false);
    TdmDiagActions* module = list->CreateDiagActions(Name, Parent, Canvas);
    if (!module) return nullptr;
    uDMDiagActions_impl::State().Current = module;
    module->LoadDiagram(QString());
    module->SetDesignMode(DesignMode);
    return module;
}

// Without ForAll only the current module is switched, and nothing happens if there is none.
void EnableDesignMode(bool Value, bool ForAll)
{
    if (ForAll) {
        if (TDiagActionsList* list = DiagActionsList()) list->EnableDesignMode(Value);
        return;
    }
    if (TdmDiagActions* module = CurrentDiagActions()) module->SetDesignMode(Value);
}

bool IsDesignModeEnabled()
{
    TdmDiagActions* module = CurrentDiagActions();
    return module && module->GetDesignMode();
}

void ClearDiagActionsDiagram(bool OnlyControls)
{
    if (TdmDiagActions* module = CurrentDiagActions(); module && module->DiagContr())
        module->DiagContr()->Clear(OnlyControls);
}

// An empty Name saves the diagrams of the whole list.
void SaveDiagActionsDiagrams(const QString& Name)
{
    if (TDiagActionsList* list = DiagActionsList()) list->SaveDiagActions(Name);
}

void SaveDiagramToFile()
{
    if (TdmDiagActions* module = CurrentDiagActions()) module->SaveDiagramToFile();
}

void LoadDiagramFromFile()
{
    if (TdmDiagActions* module = CurrentDiagActions()) module->LoadDiagramFromFile();
}

TControl* GetCurrentNodeControl()
{
    TdmDiagActions* module = CurrentDiagActions();
    return module ? module->GetCurrentNodeControl() : nullptr;
}

} // namespace DiagEdit
