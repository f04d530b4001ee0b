/*
 * Fits the platform's two main windows to one relay model. A descriptor names the map class and
 * creates the window; the window's overrides then supply its trees, captions and pages, with tree
 * tables and captions taken from ModelProcs. The log-frame overrides of each window meet in its
 * CreateLogPage, which records the page in fLogPages for LogPage() to find. The KV61RT window sets
 * its log pages up here, while the KV61G one hands them to PlaceLogPage. Both windows and the
 * oscillogram pages work on the single channel table of ModelChannelVars().
 */
#include "ModelForms.h"

#include "ModelLogPages.h"
#include "ModelProcs.h"
#include "ModelTraits.h"

#include "KV61RT/Forms/Pages/WorkData.h"
#include "KV61RT/Lib/Procs.h"
#include "StdCtrls.h"

#include <QFileInfo>
#include <dlfcn.h>
#include <memory>

namespace KV61RTModels {

namespace ModelForms_impl {

constexpr auto cWorkDataCaption =
    u"MapSetingsB_UserInfo\\WorcData[Раб. данные\\Mask=$WorkData;Cap=Ресурс выкл.;Inc=Rswi;Meas=1]";

// A Prefix of "KV61RT_JR6_N4" gives "TKV61RT_JR6_N4_Form"; the T and _Form are added here, so the
// trait must hold neither.
QString FormClassOf(const TModelTraits& Model)
{
    return QStringLiteral("T%1_Form").arg(QLatin1StringView(Model.Prefix));
}

// The package's page of a log, owned by the window: the KV61RT page here, the KV61G one below.
KV61RT::TKV61RT_LogPage* MakeModelLogPage(TModelLog Log, QObject* Owner)
{
    switch (Log) {
    case TModelLog::Fails:
        return new TModel_LogFailsPage(Owner);
    case TModelLog::Events:
        return new TModel_LogEventsPage(Owner);
    case TModelLog::Loads:
        return new TModel_LogLoadsPage(Owner);
    case TModelLog::Oscil:
        return new TModel_LogOscilPage(Owner);
    }
    return nullptr;
}

KV61RT::TKV61RT_LogPage* MakeModelGLogPage(TModelLog Log, QObject* Owner)
{
    switch (Log) {
    case TModelLog::Fails:
        return new TModelG_LogFailsPage(Owner);
    case TModelLog::Events:
        return new TModelG_LogEventsPage(Owner);
    case TModelLog::Loads:
        return new TModelG_LogLoadsPage(Owner);
    case TModelLog::Oscil:
        return new TModelG_LogOscilPage(Owner);
    }
    return nullptr;
}

// The KV61RT package's page of a log on the whole of Parent, reading the log area.
KV61RT::TKV61RT_LogPage* InitModelLogPage(TModelLog Log, QObject* Owner, TWinControl* Parent,
                                          KV61RT::TKV61RT_Dev* Dev, const TNotifyEvent& Progress,
                                          const TNotifyEvent& ApplyData, const TNotifyEvent& OnChange)
{
    // The unique_ptr deletes the page if a setup step throws; once all steps are done, release()
    // leaves it to Owner alone.
    std::unique_ptr<KV61RT::TKV61RT_LogPage> page(MakeModelLogPage(Log, Owner));
    page->SetParent(Parent);
    page->SetAlign(alClient);
    // The event page shows its records only; it takes no apply-data report.
    page->Init(Dev, QStringLiteral("MapLogs"), Progress,
               Log == TModelLog::Events ? TNotifyEvent() : ApplyData);
    page->SetOnChangeRecListItem(OnChange);
    return page.release();
}

} // namespace ModelForms_impl

KV61RT::TChannelVars& ModelChannelVars()
{
    // Built on the first call and the same object on each later one, so the pointer that
    // ModelLogChannelVars() gives the oscillogram pages leads to the table the windows use.
    static KV61RT::TChannelVars vars;
    return vars;
}

QString TModelRT_Dev_Map::DevCode() const
{
    return QString::fromLatin1(PackageTraits().DevCode);
}

QString TModelG_Dev_Map::DevCode() const
{
    return QString::fromLatin1(PackageTraits().DevCode);
}

QString LoadedPackageFile()
{
    Dl_info info{};
    // dladdr maps an address to the binary that contains it, so this function's own address is
    // enough to find the file. It returns 0 on failure; the empty path then makes ShowFileInfo
    // print "<Not found>".
    if (!dladdr(reinterpret_cast<const void*>(&LoadedPackageFile), &info) || !info.dli_fname) return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

void TfrmModel_AboutPage::ShowFileInfo()
{
    TfrmKV61RT_AboutPage::ShowFileInfo();
    const QString file = fPackageFile.isEmpty() ? LoadedPackageFile() : fPackageFile;
    // The version is compiled in; the row still says when the file is no longer where it was loaded from.
    InsertRow(QStringLiteral("Device Lib"), !file.isEmpty() && QFileInfo::exists(file)
                                                ? QString::fromLatin1(PackageTraits().FileVersion)
                                                : QStringLiteral("<Not found>"));
}

// --- KV61RT window ---

QString TModelRT_Form::ModelFormClass() const
{
    return ModelForms_impl::FormClassOf(PackageTraits());
}

bool TModelRT_Form::ShowSwitchRes() const
{
    return PackageTraits().ShowSwitchRes;
}

void TModelRT_Form::InitChannelVars()
{
    InitChannelVarsEx(ModelChannelVars());
}

void TModelRT_Form::InitTreeInfoRecArrayFull(std::vector<KV61RT::TTreeInfoRec>& Arr, const QString& Root)
{
    // The platform window names only the tree; its root cluster is the platform's for that name.
    KV61RT::TTreeInfoRecArray recs(Arr.begin(), Arr.end());
    // Qualified because the plain name would find this member function. A root the shared filler
    // does not know leaves recs as copied, so Arr comes back with its old rows.
    KV61RTModels::InitTreeInfoRecArrayFull(PackageTraits(), recs, Root, KV61RT::GetRootName(Root));
    Arr.assign(recs.begin(), recs.end());
}

bool TModelRT_Form::GetConfigStrings(KV61RT::TConfigStringRec& Rec, const QString& Root)
{
    if (!TKV61RT_MainForm::GetConfigStrings(Rec, Root)) return false;
    // The base call has to come first: RootName, which selects the caption source, is read from
    // the Rec it leaves. An unknown root gives an empty caption, which replaces the platform's.
    Rec.NodeCaption = GetNodeCaptionFull(Root, Rec.RootName);
    return true;
}

void TModelRT_Form::CreateAboutPage(TWinControl* Parent)
{
    auto* page = new TfrmModel_AboutPage(this);
    page->setObjectName(QStringLiteral("frmAbout"));
    page->SetParent(Parent);
    page->SetAlign(alClient);
    page->Init(DevObj());
}

void TModelRT_Form::CreateLogPage(TModelLog Log, TWinControl* Parent, const TNotifyEvent& OnChange)
{
    KV61RT::TKV61RT_LogPage* page = ModelForms_impl::InitModelLogPage(
        Log, this, Parent, DevObj(), PageProgressEvent(), PageApplyDataEvent(), OnChange);
    // The enumerators' values index the array and must stay within 0 to 3. The QPointer turns null
    // by itself when the page is destroyed, so LogPage() does not return a dangling pointer.
    fLogPages[int(Log)] = page;
    AssignRequestCallBack(page);
}

void TModelRT_Form::CreateEventLogFrame(TWinControl* Parent, const TNotifyEvent& OnChange)
{
    CreateLogPage(TModelLog::Events, Parent, OnChange);
}

void TModelRT_Form::CreateAlarmLogFrame(TWinControl* Parent, const TNotifyEvent& OnChange)
{
    CreateLogPage(TModelLog::Fails, Parent, OnChange);
}

void TModelRT_Form::CreateOscilLogFrame(TWinControl* Parent, const TNotifyEvent& OnChange)
{
    CreateLogPage(TModelLog::Oscil, Parent, OnChange);
}

void TModelRT_Form::CreateLoadLogFrame(TWinControl* Parent, const TNotifyEvent& OnChange)
{
    CreateLogPage(TModelLog::Loads, Parent, OnChange);
}

// --- KV61G window ---

void TModelG_Form::CreateLogPage(TModelLog Log, TWinControl* Parent, const TNotifyEvent& OnChange)
{
    // Kept in the window's field of the log as well: closing the window closes the event and failure
    // pages through it.
    QObject** fields[] = {&frmFails, &frmEvents, &frmLoads, &frmOscil};
    KV61RT::TKV61RT_LogPage* page = ModelForms_impl::MakeModelGLogPage(Log, this);
    // The index into fields is int(Log), so their order has to follow the enumerators' values:
    // failures, events, loads, oscillograms. The last argument is false for the event log only.
    PlaceLogPage(*fields[int(Log)], page, Parent, OnChange, Log != TModelLog::Events);
    fLogPages[int(Log)] = page;
}

void TModelG_Form::CreateEventLogFrame(TWinControl* Parent, const TNotifyEvent& OnChange)
{
    CreateLogPage(TModelLog::Events, Parent, OnChange);
}

void TModelG_Form::CreateAlarmLogFrame(TWinControl* Parent, const TNotifyEvent& OnChange)
{
    CreateLogPage(TModelLog::Fails, Parent, OnChange);
}

void TModelG_Form::CreateOscilLogFrame(TWinControl* Parent, const TNotifyEvent& OnChange)
{
    CreateLogPage(TModelLog::Oscil, Parent, OnChange);
}

void TModelG_Form::CreateLoadLogFrame(TWinControl* Parent, const TNotifyEvent& OnChange)
{
    CreateLogPage(TModelLog::Loads, Parent, OnChange);
}

QString TModelG_Form::ModelFormClass() const
{
    return ModelForms_impl::FormClassOf(PackageTraits());
}

bool TModelG_Form::ShowSwitchRes() const
{
    return PackageTraits().ShowSwitchRes;
}

void TModelG_Form::InitChannelVars()
{
    InitChannelVarsEx(ModelChannelVars());
}

void TModelG_Form::InitTreeInfoRecArrayFull(KV61G::TTreeInfoRecArray& Recs, const QString& ConfigKey,
                                            const QString& RootName)
{
    KV61RTModels::InitTreeInfoRecArrayFull(PackageTraits(), Recs, ConfigKey, RootName);
}

bool TModelG_Form::GetConfigStrings(KV61G::TConfigStringRec& Rec, const QString& ConfigKey)
{
    // The models with a switching resource show it as a read-only node of the work data.
    if (PackageTraits().ShowSwitchRes && ConfigKey == u"MeasInfo") {
        // The base is not asked here, so Rec is reset first to drop whatever the caller left in
        // it; RootName stays at its default and GetNodeCaptionFull is not used. Without a
        // switching resource, "MeasInfo" takes the ordinary path below.
        Rec = {};
        Rec.NodeCaption = QString::fromUtf16(ModelForms_impl::cWorkDataCaption);
        Rec.IsReadOnly = true;
        Rec.NeedParsing = true;
        return true;
    }
    if (!TKV61G_MainForm::GetConfigStrings(Rec, ConfigKey)) return false;
    Rec.NodeCaption = GetNodeCaptionFull(ConfigKey, Rec.RootName);
    return true;
}

void TModelG_Form::CreateAboutPage(TWinControl* Parent)
{
    auto* page = new TfrmModel_AboutPage(this);
    page->setObjectName(QStringLiteral("frmAbout"));
    page->SetParent(Parent);
    page->SetAlign(alClient);
    page->Init(DevObj());
}

void TModelG_Form::CreateWorkDataFrame(TWinControl* Parent)
{
    // Has to run before WorkDataPage() is asked for the page. The cast below gives null for a
    // missing page or one of another class, and the visibility is then left alone.
    TKV61G_MainForm::CreateWorkDataFrame(Parent);
    // The packages differ only in whether the page offers the breaker's switching resource.
    if (auto* page = qobject_cast<KV61G::TfrmKV61G_WorkData*>(WorkDataPage()))
        page->gbxSwitchRes->SetVisible(PackageTraits().ShowSwitchRes);
}

void TModelG_Form::CreateSettingsFrame(TWinControl* Parent)
{
    // With FramesFromDB the platform's own creation is skipped, so one call never puts both frames
    // on Parent.
    if (PackageTraits().FramesFromDB)
        LoadSettingsFrame(Parent);
    else
        TKV61G_MainForm::CreateSettingsFrame(Parent);
}

void TModelG_Form::CreateConfigFrame(TWinControl* Parent)
{
    if (PackageTraits().FramesFromDB)
        LoadConfigFrame(Parent);
    else
        TKV61G_MainForm::CreateConfigFrame(Parent);
}

// --- descriptors ---

TModelRT_InfoCreate::TModelRT_InfoCreate()
{
    // The class travels as a meta-object, and QMetaObject::newInstance can use only Q_INVOKABLE
    // constructors, so the map's constructor has to keep that mark.
    SetMapClass(&TModelRT_Dev_Map::staticMetaObject);
}

KV61RT::TKV61RT_MainForm* TModelRT_InfoCreate::CreateMainForm(QObject* AOwner)
{
    return new TModelRT_Form(AOwner);
}

TModelG_InfoCreate::TModelG_InfoCreate()
{
    SetMapClass(&TModelG_Dev_Map::staticMetaObject);
}

KV61G::TKV61G_MainForm* TModelG_InfoCreate::CreateKV61GMainForm(QObject* AOwner)
{
    return new TModelG_Form(AOwner);
}

} // namespace KV61RTModels
