// The window's pages: the interface database, the page tree, filling pages from their form texts,
// equations and pictures, the host requests of the page framework and page changes with pending edits.

#include "KV61RT/MainForm.h"
#include "KV61RT/PropLanguage.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "Format.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/DevInfoTree.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/Exceptions.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KV61RT/udmIntfData.h"
#include "Menus.h"
#include "TFDConnection.h"
#include "TFDQuery.h"
#include "TField.h"
#include "TStrings.h"
#include "TVclUtils.h"
#include "uAdvProcs.h"
#include "uBaseTypes.h"
#include "uBasicLib.h"
#include "uCustomProcs.h"
#include "uDesignTypes.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uProgSettings.h"
#include "uPropExprList.h"
#include "uRegCommon.h"
#include "uRegControls.h"
#include "uRegCtlManager.h"
#include "uRegForm.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QRegularExpression>

namespace KV61RT {

namespace Forms_Pages_impl {

// The pictures pages name, shared by every window of the process and filled once.
QMap<QString, QImage>& BitmapList()
{
    // The list starts empty and LoadBitmapList fills it. KV61RTReleaseBitmaps empties it again,
    // after which the next window that finds it empty reloads it.
    static QMap<QString, QImage> list;
    return list;
}

// Tells whether the process-wide registration in CreateAndInitIntfData has run. The flag outlives
// the window that set it, so later windows skip that block until KV61RTReleaseBitmaps lowers it.
bool& FrameHeadersDone()
{
    static bool done = false;
    return done;
}

// The language's columns: page captions of TreeData and page texts of FormData. Only the program's
// three languages name columns.
QString CaptionColumn()
{
    // Cap_En and Cap_Ua are aliases made by the query in BuildPageTree, so a rename there must be
    // repeated here. Any Ident other than "En" and "Ua" falls back to Name.
    if (ProgLanguage.Ident == QLatin1String("En")) return QStringLiteral("Cap_En");
    if (ProgLanguage.Ident == QLatin1String("Ua")) return QStringLiteral("Cap_Ua");
    return QStringLiteral("Name");
}

// Must choose by the same idents as CaptionColumn, or captions and page contents would come in
// different languages. For "Ua" the pair is Cap_Ua and Txt_Ua; for an ident without its own
// columns it is Name and DFM.
QString TextColumn()
{
    if (ProgLanguage.Ident == QLatin1String("En")) return QStringLiteral("Txt_En");
    if (ProgLanguage.Ident == QLatin1String("Ua")) return QStringLiteral("Txt_Ua");
    return QStringLiteral("DFM");
}

// The well-known pages and the first page of each name the window keeps.
const char* const WellKnownNames[] = {"tsConfig",     "tsSettings", "tsOscil",    "tsLogs",
                                      "tsEvents",     "tsAlarms",   "tsLoads",    "tsInfo",
                                      "tsSwitchRes",  "tsCfgLoads", "tsMeas",     "tsMeasCtl",
                                      "tsMonitoring", "tsLogFails", "tsUserInfo", "tsDevInfo"};

// Pages are built on the standard holders; a page keeps the component name its row gives.
TControl* CreatePageHolder(QObject* AOwner, TWinControl* AParent, const QString& AName,
                           const QString& ACaption)
{
    TControl* c = CreateStdPageHolder(AOwner, AParent, AName, ACaption);
    if (c && !ACaption.isEmpty() && !AName.isEmpty()) TrySetName(AOwner, c, AName);
    return c;
}

// Every control below Parent that answers IHashControl.
void CollectHashControls(QObject* Parent, QList<QObject*>& Out)
{
    for (QObject* child : Parent->children()) {
        // There is no else branch: a control that answers the interface is listed and its own
        // children are searched as well. A parent therefore stands before its nested controls in
        // Out.
        if (qobject_cast<IHashControl*>(child)) Out << child;
        CollectHashControls(child, Out);
    }
}

// Brackets a page fill: page changes raised by the fill itself must not start loading again.
class TFillGuard
{
public:
    // Guards may nest, since a fill can lead to another fill. The first takes Depth from 0 to 1
    // and a nested one to 2; when the nested one ends Depth is 1 and changes stay disabled, and
    // the outer one brings it to 0 and enables them.
    TFillGuard(TRegCtlManager* Mgr, int& Depth) : fMgr(Mgr), fDepth(Depth)
    {
        ++fDepth;
        if (fMgr) fMgr->SetEnableChanges(false);
    }
    ~TFillGuard()
    {
        if (--fDepth == 0 && fMgr) fMgr->SetEnableChanges(true);
    }

private:
    // A QPointer, so the destructor skips the manager if it was destroyed while the fill ran. The
    // depth is a reference to the window's counter, so the window must outlive the guard.
    QPointer<TRegCtlManager> fMgr;
    int& fDepth;
};

} // namespace Forms_Pages_impl

// --- interface database ---

bool TKV61RT_MainForm::CreateAndInitIntfData()
{
    using namespace Forms_Pages_impl;
    // A repeated call reuses the data module. The common database has to open first, because the
    // frame headers and the pictures below are read through this module. A false result from this
    // method makes CreatePages throw.
    if (!dmIntfData) dmIntfData = CreateIntfData(this);
    const QString common = TKVPaths::ProgramFilePath(QStringLiteral("IntfData.db"));
    if (common.isEmpty() || !QFileInfo::exists(common) || !dmIntfData->Init(common)) return false;
    if (!FrameHeadersDone()) {
        // Once per process: page texts are design frames whose children land in the page itself.
        dmIntfData->FillFrameHeaders();
        RegisterClass<TDesignFrame>();
        RegisterDevInfoFrames();
        RegisterPageHolders();
        SetStdFrameTypes(TConvertToFrameType::cftFrame, TConvertToFrameType::cftFrame);
        SetStdFrameClasses(&TDesignFrame::staticMetaObject, nullptr);
        SetUseOwnerAsParent(false);
        SetStdReadWriteCompFuncs();
        // Raised as the last step, so an exception in the registrations above leaves the flag down
        // and the next attempt runs them again.
        FrameHeadersDone() = true;
    }
    // Runs once the common database is open and before any page text is read, so that the picture
    // function is in place when pages ask for their pictures.
    LoadBitmapList();
    // The model's page database lies beside its device database, under the same folder rule.
    TKV61RT_Dev_DB* db = fMap ? fMap->DBDev() : nullptr;
    const QString devPath = db ? db->GetDBPath() : QString();
    if (devPath.isEmpty()) return false;
    // The companion's name is the device database's file name with F_ in front: "abc.db" gives
    // "F_abc.db". If the folder has a path relative to the program's folders, the name goes
    // through ProgramFilePath with that path; otherwise the file is sought right beside the device
    // database.
    const QFileInfo fi(devPath);
    const QString rel = TKVPaths::RelativeToFolders(fi.absolutePath());
    const QString name = QStringLiteral("F_") + fi.fileName();
    const QString companion =
        rel.isEmpty() ? fi.absoluteDir().filePath(name) : TKVPaths::ProgramFilePath(rel + u'/' + name);
    if (companion.isEmpty() || !QFileInfo::exists(companion)) return false;
    if (!dmIntfData->InitDevIntf(companion, fDev->DevID()) ||
        !dmIntfData->InitFormData(QStringLiteral("Tabs")) || !dmIntfData->AssignIDValues())
        return false;
    SetDesignOwner(this);
    // The handlers below hold a guarded pointer instead of this. If one is called after the window
    // is gone, an edit request is ignored and a hash lookup gives nullptr.
    QPointer<TKV61RT_MainForm> self(this);
    SetDefEditIntfEvent([self](TObject* Rec, int Code) {
        if (self) self->EditFormEvent(Rec, Code);
    });
    SetDefCompByHashFunc([self](int Hash) { return self ? self->ComponentByHash(Hash) : nullptr; });
    return true;
}

void TKV61RT_MainForm::LoadBitmapList()
{
    using namespace Forms_Pages_impl;
    // A filled list is left alone, so later windows share the pictures. If nothing could be loaded
    // the list stays empty and the next window tries again.
    if (!BitmapList().isEmpty() || !fMap || !fMap->DBGlobal()) return;
    const QStringList names =
        fMap->DBGlobal()
            ->GetStorageStrValue(QStringLiteral("MainForm\\ImageNames"))
            .split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts);
    // Each name gets its own buffer, so bytes of one picture can't run into the next. Names
    // without data and data that QImage can't decode are skipped. The picture is stored under the
    // name from the list, not under the key the call returns.
    for (const QString& n : names) {
        QBuffer stream;
        stream.open(QIODevice::ReadWrite);
        QString key;
        if (dmIntfData->LoadImageDataByName(n, stream, key) < 0) continue;
        const QImage image = QImage::fromData(stream.data());
        if (!image.isNull()) BitmapList().insert(n, image);
    }
    // The function captures no window and so stays usable after this one closes. value() gives a
    // null image for an unknown name and adds no entry to the list.
    if (!BitmapList().isEmpty())
        SetDefPictureFunc([](const QString& Key) { return BitmapList().value(Key); });
}

int KV61RTBitmapCount(const QString& Name)
{
    // The map holds one picture per name, so the result is 1 or 0.
    return Forms_Pages_impl::BitmapList().count(Name);
}

// The flag has to fall together with the component read and write functions:
// SetStdReadWriteCompFuncs is called in this file only while the flag is down, so a window opened
// later would otherwise go without them.
void KV61RTReleaseBitmaps()
{
    Forms_Pages_impl::BitmapList().clear();
    Forms_Pages_impl::FrameHeadersDone() = false;
    SetDefPictureFunc({});
    SetReadCompFunc(nullptr);
    SetWriteCompFunc(nullptr);
}

// Hands the manager the address and length of each source cluster's own bytes, not a copy made
// here. With Repoint false the sources are added under the cluster's object name; with true a
// source of that name gets the current address, as is needed once a buffer has moved.
void TKV61RT_MainForm::BindCtlSources(bool Repoint)
{
    for (const TMainClusterEntry& e : MainClusterTable) {
        if (!(e.Flags & mcfSource)) continue;
        TCluster* c = Cluster(QString::fromLatin1(e.Name));
        // Clusters that are absent, have no data or are empty are passed over in both modes, so no
        // source is bound to a zero-length buffer.
        if (!c || !c->Data() || c->Data()->GetCount() == 0) continue;
        std::uint8_t* bytes = reinterpret_cast<std::uint8_t*>(c->Data()->Bytes().data());
        if (Repoint)
            fCtlManager->RepointSource(c->objectName(), bytes, c->Data()->GetCount());
        else
            fCtlManager->AddSourceWithName(c->objectName(), bytes, c->Data()->GetCount(), e.Flags & mcfMainSource,
                                           e.Flags & mcfStatusSource);
    }
}

void TKV61RT_MainForm::InitCtlManager()
{
    BindCtlSources(false);
    fCtlManager->SetLoadCount(0);
    fCtlManager->SetDirectSave(true);
    // The result of the check is dropped here; the call is made for its message and for returning
    // the focus to the control.
    fCtlManager->SetOutOfRangeEvent(TNotifyEvent([this](QObject* c) { CheckActiveValue(c, true); }));
    fCtlManager->SetFirstShowEvent([this](QObject* Parent, const QString& Key, const QString& Caption) {
        ShowEmbeddedForm(Parent, Key, Caption);
    });
    fCtlManager->SetRestoreEvent([this](QObject* Sender, int Flag) { RestoreFormEvent(Sender, Flag); }, this);
}

// --- the page tree ---

void TKV61RT_MainForm::CreatePages()
{
    if (!CreateAndInitIntfData())
        throw TKV61RT_Exception(this, QStringLiteral("Failed to Create and Init Intf Data"));
    // Must come before BuildPageTree: controls are bound and loaded while the pages are being
    // created, and by then the manager needs its sources.
    InitCtlManager();
    // TrySetParentObj keeps the first page of each name, so entries of an earlier tree must go
    // before a new one is built. The panel is emptied as well, because the main holder is later
    // taken as its first window control.
    fWellKnown.clear();
    FreeChildrenOf(pnlMain);
    FormKeyList.clear();
    BuildPageTree();
    fPMain = nullptr;
    for (QObject* c : pnlMain->children())
        if (auto* w = qobject_cast<TWinControl*>(c)) {
            fPMain = w;
            break;
        }
    if (!fPMain)
        throw TKV61RT_Exception(this, QStringLiteral("CreatePages: Failed to create main PageControl"));
    fPMain->SetName(QStringLiteral("pgcMain"));
    TWinControl* settings = fWellKnown.value(QStringLiteral("tsSettings"));
    auto* holder = qobject_cast<IPageHolder*>(fPMain);
    // The settings page must exist and also be found among the main holder's pages; a page of that
    // name elsewhere in the tree does not pass.
    if (!settings || !holder || IndexOfPageByIntf(holder, settings) < 0)
        throw TKV61RT_Exception(this, QStringLiteral("CreatePages: Failed to define Settings Page"));
    fCtlManager->SetEnableChanges(true);
    CompleteInit();
}

void TKV61RT_MainForm::FreeChildrenOf(TWinControl* Parent)
{
    // The loop runs over a copy, because deleting a child removes it from the parent's own list.
    // Children that are not controls are left in place.
    const QObjectList children = Parent->children();
    for (QObject* c : children)
        if (qobject_cast<TControl*>(c)) delete c;
}

void TKV61RT_MainForm::BuildPageTree()
{
    using namespace Forms_Pages_impl;
    // The query stays open as a member after the tree is built: LoadPageWithDFM fills pages from
    // it later and ExtPropsKey looks up form keys in it. Rows come ordered by level and then by
    // order number, and the left join keeps pages that have no form row.
    fPageData = std::make_unique<TFDQuery>();
    fPageData->SetConnection(dmIntfData->IntfDevCon());
    // Captions, texts and flags of this device's page rows; CompName names each page.
    fPageData->Open(
        QStringLiteral(
            "SELECT T.ID, T.Parent_ID, T.Level, T.OrdNum, T.Name, T.En AS Cap_En, T.Ua AS Cap_Ua, "
            "(SELECT E.CompName FROM FmExtData E WHERE E.DevID = T.DevID AND E.TreeID = T.TreeID "
            "AND E.ID = T.ID LIMIT 1) AS CompName, F.Visible, F.DFM, F.En AS Txt_En, F.Ua AS Txt_Ua, "
            "F.FormKey, COALESCE(F.Disabled, 0) AS Disabled, COALESCE(F.LazyLoad, 0) AS LazyLoad "
            "FROM TreeData T LEFT JOIN FormData F ON F.DevID = T.DevID AND F.TreeID = T.TreeID "
            "AND F.ID = T.ID WHERE T.DevID = :DevID AND T.TreeID = :TreeID ORDER BY T.Level, T.OrdNum"),
        {dmIntfData->DevID(), dmIntfData->TreeID()});
    const TCreatePageHandler handler = [this](int ID, TWinControl* Control, QObject*, const TNotifyEvent&) {
        if (!Control) return;
        // IDs below 1 stand for the holders, which get the change events; IDs from 1 up are page
        // rows and get their contents.
        if (ID < 1) {
            if (auto* events = qobject_cast<IPageChangeEvents*>(Control)) {
                events->SetPageChangeEvent(TNotifyEvent([this](QObject* s) { PageChangeEvent(s); }));
                events->SetPageChangingEvent([this](QObject* s, bool& a) { PageChangingEvent(s, a); });
            }
            return;
        }
        // The page is recorded under its well-known name before its text is loaded, so code run by
        // the load can already find it.
        TrySetParentObj(Control);
        CreatePageEvent(ID, Control);
    };
    TVclUtils::LoadPagesFromDataSet(this, pnlMain, fPageData.get(), &CreatePageHolder, handler,
                                    TNotifyEvent(), CaptionColumn(), 100);
}

void TKV61RT_MainForm::TrySetParentObj(TWinControl* Page)
{
    if (!qobject_cast<IPageItem*>(Page)) return;
    const QString name = Page->Name();
    // The first page of a name wins. An entry whose page has since been destroyed reads as null
    // and may be replaced.
    for (const char* known : Forms_Pages_impl::WellKnownNames)
        if (name == QLatin1String(known) && !fWellKnown.value(name)) fWellKnown.insert(name, Page);
}

void TKV61RT_MainForm::CreatePageEvent(int ID, TWinControl* Page)
{
    // The guard covers the binding too, so page changes raised while values are loaded don't start
    // another fill. The result of BindPageControls is ignored here, since a page without register
    // controls is acceptable while the tree is built.
    Forms_Pages_impl::TFillGuard guard(fCtlManager, fFillDepth);
    SaveLoadChildrenByDataSet(fPageData.get(), Page, this, ID, Forms_Pages_impl::TextColumn(), {}, true, {},
                              false, {}, false, false);
    BindPageControls(Page);
}

// Returns false when the page holds no register control. LoadPageWithDFM passes this on, and
// LoadControlsOnPage then turns to the frames built in code.
bool TKV61RT_MainForm::BindPageControls(TWinControl* Page)
{
    // The register controls the text made are bound to the window's buffers and show their values.
    QList<QObject*> controls;
    Forms_Pages_impl::CollectHashControls(Page, controls);
    if (controls.isEmpty()) return false;
    ProcessOwnerRegControls(this, controls, false);
    fCtlManager->LoadSelectedControls(controls);
    return true;
}

// --- interfaces of page building ---

void TKV61RT_MainForm::CopyPageChangeEvents(TNotifyEvent& ChangeEvent, TTabChangingEvent& ChangingEvent)
{
    // The same two handlers that BuildPageTree gives its holders, so holders that take them from
    // here also ask about pending edits before a page change.
    ChangeEvent = TNotifyEvent([this](QObject* s) { PageChangeEvent(s); });
    ChangingEvent = [this](QObject* s, bool& a) { PageChangingEvent(s, a); };
}

void TKV61RT_MainForm::AcceptFormKey(TWinControl* AParent, const QString& FormKey)
{
    (void)AParent;
    // The order of arrival matters: LoadLastPropEquations takes the last key as that of the page
    // just filled.
    FormKeyList << FormKey;
}

void TKV61RT_MainForm::AcceptParentKey(TWinControl* AParent, int Key)
{
    // LoadControlsOnPage reads this key back and uses it as the ID of the row whose text fills the
    // page. A parent without an entry reads as 0, which means no text.
    if (AParent) fParKeyList.insert(AParent, Key);
}

TObjKeyValueEvent TKV61RT_MainForm::GetEmbedShowEvent()
{
    return [this](QObject* Parent, const QString& Key, const QString& Caption) {
        ShowEmbeddedForm(Parent, Key, Caption);
    };
}

TShowDesignFormProc TKV61RT_MainForm::GetShowProc()
{
    // Modal pages come with the settings editors; nothing is shown from here yet.
    return [](const QString&, const QString&) {};
}

void TKV61RT_MainForm::ShowEmbeddedForm(QObject*, const QString&, const QString&)
{
    // Pages embedded in controls come with the container pages of the page framework.
}

void TKV61RT_MainForm::OnCreateComponent(QObject* Component)
{
    if (Component) fCtlManager->UpdateControl(Component, 200, 0);
}

// --- filling pages ---

TWinControl* TKV61RT_MainForm::ActivePage() const
{
    return qobject_cast<TWinControl*>(GetLastActivePage(pnlMain));
}

// Fills a page at its first showing; null means the active page. One direct child control is
// enough to count the page as filled, while a page left empty is tried again at its next showing.
// The page's text is tried first, then LoadPageOnline.
void TKV61RT_MainForm::LoadControlsOnPage(TWinControl* Page)
{
    if (!Page) Page = ActivePage();
    if (!Page) return;
    bool hasChildren = false;
    for (QObject* c : Page->children())
        if (qobject_cast<TControl*>(c)) hasChildren = true;
    if (hasChildren) return;
    const int id = fParKeyList.value(Page);
    if (id != 0 && LoadPageWithDFM(Page, id)) {
        // Page holders that came with the page take the window's tab-row option.
        if (fUseMultiLine) SetMultiLineMode(true);
        return;
    }
    LoadPageOnline(Page);
}

bool TKV61RT_MainForm::LoadPageWithDFM(TWinControl* Page, int ID)
{
    if (ID <= 0) return false;
    {
        Forms_Pages_impl::TFillGuard guard(fCtlManager, fFillDepth);
        SaveLoadChildrenByDataSet(fPageData.get(), Page, this, ID, Forms_Pages_impl::TextColumn(), {}, true,
                                  {}, false, {}, false, true);
        if (!BindPageControls(Page)) return false;
        // Has to follow the fill directly, because it relies on the last form key collected. The
        // controls must also exist by now, since the equations find them by hash.
        if (Page->Name() != QLatin1String("tsSettings")) LoadLastPropEquations(Page);
        if (Page->Name() == QLatin1String("tsSwitchRes")) CreateSwitchResFrame(Page);
        if (TMenuItem* scale = fMenus.value(QStringLiteral("mnuScaleFactor")); scale && scale->Visible()) {
            ::SetScaleFactor(fTotalScale);
            // The scale is applied in ten-thousandths: 1.25 becomes 12500 to 10000. A factor such
            // as 1.00004 rounds to 10000 and the page is left as it is.
            if (qRound(fTotalScale * 10000) != 10000) Page->ScaleBy(qRound(fTotalScale * 10000), 10000);
        }
    }
    return true;
}

void TKV61RT_MainForm::LoadPageOnline(TWinControl* Page)
{
    // The stored value 1 hides a page's contents. Any other value, or a window without a map, lets
    // the frame be built.
    auto hidden = [this](const char* key) {
        return fMap && fMap->GetStorageIntValue(QString::fromLatin1(key)) == 1;
    };
    // Compares with the recorded page, not with the name, so a second page of the same name does
    // not match. A name without a recorded page gives null, which can't equal the page being
    // filled.
    auto is = [this, Page](const char* name) {
        return Page == fWellKnown.value(QString::fromLatin1(name)).data();
    };
    if (is("tsSettings")) {
        CreateSettingsFrame(Page);
    } else if (is("tsConfig")) {
        CreateConfigFrame(Page);
    } else if (is("tsOscil")) {
        if (!hidden("Oscil\\Hide")) CreateOscilLogFrame(Page, {});
    } else if (is("tsEvents")) {
        if (!hidden("Logs\\Hide")) CreateEventLogFrame(Page, {});
    } else if (is("tsAlarms")) {
        if (!hidden("Logs\\Hide")) CreateAlarmLogFrame(Page, {});
    } else if (is("tsLoads")) {
        if (!hidden("Logs\\Hide")) CreateLoadLogFrame(Page, {});
    } else if (is("tsInfo")) {
        CreateInfoFrame(Page);
    } else if (is("tsCfgLoads")) {
        CreateWorkDataFrame(Page);
    } else if (Page->Name() == QLatin1String("tsLogFails")) {
        if (!hidden("Logs\\Hide")) CreateFailsLogFrame(Page);
    } else if (is("tsMeas")) {
        if (!hidden("Meas\\Hide")) LoadMeasuringTab();
    } else if (is("tsMonitoring")) {
        if (!hidden("Monitor\\Hide")) FillMonitorTab();
        // The hide value above governs the monitor tab alone; the remote control frame is created
        // whenever its parent is set.
        if (fRCParent) CreateRemoteControlFrame(fRCParent);
    }
}

void TKV61RT_MainForm::LoadLastPropEquations(TWinControl* Page)
{
    if (FormKeyList.isEmpty()) return;
    const QString key = FormKeyList.last();
    // Equations of a key are loaded once and then kept. A key that is not a number, or is 0, has
    // none to load.
    if (fExprLists.contains(key)) return;
    bool ok = false;
    const int number = key.toInt(&ok);
    if (!ok || number == 0) return;
    fEqnRequests[key] += 1;
    TStringList lines;
    LoadPropEquations(key, [&lines](TStrings* List) { lines.Assign(*List); });
    // A key without lines gets no entry in fExprLists, so it is asked for again when it next comes
    // last.
    if (lines.Count() == 0) return;
    // CancelChangedData uses this link to find the equations of the active page.
    fPageKeyList.insert(Page, key);
    auto list = std::make_shared<TPropExprList>();
    list->ImportCompCode(&lines, [this](int Hash) { return ComponentByHash(Hash); });
    // The list must be stored before the run, because RunEquations looks it up by key.
    fExprLists.insert(key, list);
    RunEquations(key, true);
}

void TKV61RT_MainForm::RunEquations(const QString& FormKey, bool DoStart)
{
    // The local shared pointer keeps the list alive through the run, even if an equation causes
    // its entry in the map to be replaced.
    const std::shared_ptr<TPropExprList> list = fExprLists.value(FormKey);
    if (!list) return;
    list->ExecuteAllCodes(DoStart);
    fEqnRuns[FormKey] += 1;
}

// --- host requests ---

void TKV61RT_MainForm::EditFormEvent(TObject* Rec, int Code)
{
    if (!Rec || !dmIntfData) return;
    // Answers the page framework's requests by filling the record it passes. Each branch works
    // only if the record is of the type that code expects; other records and unknown codes are
    // left untouched.
    switch (Code) {
    case 303:
    case 321:
        if (auto* r = RequestRecOf<TStringObjRec>(Rec)) {
            auto* list = dynamic_cast<TStrings*>(r->Obj);
            if (!list) return;
            QStringList lines;
            if (Code == 303)
                dmIntfData->SaveFormToLines(r->Str, lines);
            else
                dmIntfData->SaveExtPropsToLines(ExtPropsKey(r->Str), lines);
            // Request 303 replaces the contents of the list, while 321 adds its lines after those
            // already there.
            if (Code == 303) list->Clear();
            for (const QString& l : lines)
                list->Add(l);
        }
        return;
    case 324:
        if (auto* r = RequestRecOf<TDevInfoRec>(Rec)) {
            r->VendID = KVLib ? KVLib->VendorID() : 0;
            r->DevID = fDev ? fDev->DevID() : 0;
            r->IsEmul = IsEmul() ? 1 : 0;
        }
        return;
    case 402:
        if (auto* r = RequestRecOf<TEqnInfoRec>(Rec))
            dmIntfData->LoadSaveEqnDataStr(r->FormKey, r->CtlHash, r->Res, r->DoRead);
        return;
    case 404:
        if (auto* r = RequestRecOf<TImageDataRec>(Rec)) {
            QBuffer scratch;
            scratch.open(QIODevice::ReadWrite);
            // A request without a stream still gets its result in Res; the bytes of a read then go
            // to the scratch buffer and are dropped.
            QIODevice* stream = r->Stm ? r->Stm : &scratch;
            r->Res = dmIntfData->LoadSaveImageData(r->ImageKey, *stream, r->ImageName, r->DoRead);
        }
        return;
    case 405:
        if (auto* r = RequestRecOf<TChartDataRec>(Rec)) {
            QStringList lines;
            if (!r->DoRead && r->List) lines = r->List->ToStringList();
            r->Res = dmIntfData->LoadSaveChartData(r->ImageKey, lines, r->ImageName, r->ImageSize, r->DoRead);
            // The caller's list is rewritten on a read alone; on a write it is the source and
            // keeps its lines.
            if (r->DoRead && r->List) {
                r->List->Clear();
                for (const QString& l : lines)
                    r->List->Add(l);
            }
        }
        return;
    default:
        return;
    }
}

// Turns a form key into the key of its row: "FormKey=12" becomes "ID=7" if the row with form key
// 12 has ID 7. A string with another name before the sign, such as "ID=7", or a form key found
// nowhere is returned unchanged.
QString TKV61RT_MainForm::ExtPropsKey(const QString& KeyStr) const
{
    // The extended properties are kept by page row: a form key names the row through the page texts.
    const qsizetype eq = KeyStr.indexOf(u'=');
    if (eq < 0 || KeyStr.left(eq).trimmed() != QLatin1String("FormKey") || !fPageData) return KeyStr;
    if (fPageData->Locate(QStringLiteral("FormKey"), KeyStr.mid(eq + 1).trimmed()))
        return QStringLiteral("ID=") + QString::number(fPageData->FieldByName(QStringLiteral("ID"))->AsInteger());
    // Pages outside the tree (the monitor's status windows) are found in the form data itself.
    TFDQuery forms;
    forms.SetConnection(dmIntfData->IntfDevCon());
    forms.Open(QStringLiteral("SELECT ID FROM FormData WHERE DevID = :DevID AND TreeID = :TreeID AND FormKey = :Key"),
               {dmIntfData->DevID(), dmIntfData->TreeID(), KeyStr.mid(eq + 1).trimmed()});
    if (forms.Eof()) return KeyStr;
    return QStringLiteral("ID=") + QString::number(forms.FieldByName(QStringLiteral("ID"))->AsInteger());
}

// --- page changes and pending edits ---

void TKV61RT_MainForm::PageChangeEvent(QObject*)
{
    // While a TFillGuard is active changes are disabled, so page changes raised by a fill stop
    // here instead of loading again.
    if (fIsClosed || !fCtlManager->EnableChanges()) return;
    LoadControlsOnPage(nullptr);
    // A page built on its first showing comes with its texts in Russian.
    TranslateControlTexts(this);
}

void TKV61RT_MainForm::PageChangingEvent(QObject*, bool& Allow)
{
    Allow = PageChanging();
}

bool TKV61RT_MainForm::PageChanging()
{
    // Before loading is complete, or once the window is closed, pages change without a question.
    // The same holds when the manager counts no edits to restore.
    if (!fIsLoaded || fIsClosed) return true;
    if (fCtlManager->RestoreCount() <= 0) return true;
    // The range check comes before the question: a value outside its limits keeps the user on the
    // page with the message, and no choice to save or drop is offered.
    if (!CheckActiveValue(nullptr, true)) return false;
    const int answer =
        fSaveChangeQuestion ? fSaveChangeQuestion() : int(TBasicLib::ShowSaveChangeForm(QString(), this));
    // Answer 0 drops the edits, 1 applies them and 2 stays on the page. Any other answer lets the
    // page change and leaves the edits pending.
    switch (answer) {
    case 0:
        CancelChangedData();
        return true;
    case 1:
        ApplyChangedData();
        return true;
    case 2:
        return false;
    default:
        return true;
    }
}

// Returns true when the value may stand, which includes a control without a range and the case
// where no control was active. ShowMessage decides only whether the user is told; the result is
// false either way.
bool TKV61RT_MainForm::CheckActiveValue(QObject* Control, bool ShowMessage)
{
    if (!Control) Control = LastActiveControl.data();
    // CheckRange answers true for a value outside its limits.
    auto* range = qobject_cast<ICheckRange*>(Control);
    if (!range || !range->CheckRange()) return true;
    if (ShowMessage) {
        const QString text =
            KVLib ? KVLib->LangStrFunc(QStringLiteral("MainProg"), QStringLiteral("CheckRangeMsg"))
                  : QString();
        if (text.isEmpty()) throw Exception(QStringLiteral("Value is beyond allowed range"));
        // The text has the form "title|pattern". value() gives an empty string for a part that is
        // not there, so a text without the sign shows its title and an empty message.
        const QStringList parts = text.split(u'|');
        // The text comes from the language table: a pattern that does not fit two numbers is shown as is.
        QString message = parts.value(1);
        try {
            message = Format(message, {range->GetMinValue(), range->GetMaxValue()});
        } catch (const Exception&) {
        }
        ShowErrorDialog(parts.value(0), message);
        // The focus goes back to the control so the value can be corrected; a disabled control
        // could not take it.
        if (auto* w = qobject_cast<QWidget*>(Control); w && w->isEnabled()) w->setFocus();
    }
    return false;
}

void TKV61RT_MainForm::ApplyChangedData()
{
    if (CheckActiveValue(nullptr, true)) fCtlManager->RestoreChangedData(this, 1);
}

void TKV61RT_MainForm::CancelChangedData()
{
    fCtlManager->RestoreChangedData(this, -1);
    // Once the old values are back, the active page's equations run again, this time not as a
    // start, so that what depends on those values follows them. Pages without equations have no
    // key and are skipped.
    if (const QString key = fPageKeyList.value(ActivePage()); !key.isEmpty()) RunEquations(key, false);
}

void TKV61RT_MainForm::RestoreFormEvent(QObject* Sender, int Flag)
{
    // A control of this window that reported an edit becomes the one whose range is checked.
    if (auto* w = qobject_cast<TWinControl*>(Sender); w && isAncestorOf(w)) LastActiveControl = w;
    // Flag 0 enables Apply and Cancel; any other value disables both.
    SetApplyEnabledState(Flag == 0);
}

void TKV61RT_MainForm::SetApplyEnabledState(bool Enabled)
{
    for (const char* name : {"actApply", "actCancel"})
        if (QAction* a = fActions.value(QString::fromLatin1(name))) a->setEnabled(Enabled);
}

} // namespace KV61RT
