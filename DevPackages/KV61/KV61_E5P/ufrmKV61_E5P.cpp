/*
 * Builds the device window's actions, menu and pages, and moves settings between the device,
 * files, stored texts and the model database. The constructor needs its order: actions come first
 * because the device info and the page control take the access action, and tab visibility is
 * loaded before any page is made. The menu commands are thin wrappers that pick a mode for a few
 * shared routines, and those run a modal transfer window. Transfers into the device first wait for
 * a password and then start from the event queue, while reads from the device start at once.
 * ConfigFileName and IsConfigAccepted carry the outcome of one transfer to the handler that chains
 * the next one.
 */
#include "ufrmKV61_E5P.h"

#include "ActnList.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Const.h"
#include "KV61/KV61Forms/Units/uKV61_DataFlow.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "KV61/KV61Forms/ufrmMain61_Pgc.h"
#include "Menus.h"
#include "TStrings.h"
#include "uBasicLib.h"
#include "uDataFlow.h"
#include "uKV61_E5P_Log.h"
#include "uKV61_E5P_OscilRead.h"
#include "uKV61_E5P_frmInfo.h"
#include "ufrmKV61_E5P_Config.h"
#include "ufrmKV61_E5P_Settings.h"
#include "uKV61_E5P_frmMeasurement.h"
#include "uMDIWorkArea.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QMetaObject>
#include <QStandardPaths>
#include <QToolBar>
#include <memory>

namespace {

// Used as the status column of the transfers and also as part of the storage key of the default
// settings, so another value here would no longer find defaults that are already stored.
const QString cDevUst = QStringLiteral("DevUst");
// Has two jobs: it is the name inside the storage key, and LoadConfigToKV61 compares against it to
// decide whether to ask for confirmation.
const QString cDefValues = QStringLiteral("setDefValues");
const QString cConfigExt = QStringLiteral(".con");
const QString cConfigFilter = QStringLiteral("Конфигурации (*.con)|*.con");

// Name with its extension replaced by Ext (".set").
QString WithExtension(const QString& Name, const QString& Ext)
{
    // "D:/kv/a.b.set" with ".con" gives "D:/kv/a.b.con", as only the last suffix is replaced. An
    // empty Ext leaves the name untouched.
    if (Ext.isEmpty()) return Name;
    const QFileInfo info(Name);
    // A name such as ".set" has no base name, so the whole file name is kept and the result ends
    // in ".set.con" instead of a bare ".con".
    const QString base = info.completeBaseName().isEmpty() ? info.fileName() : info.completeBaseName();
    // QFileInfo reports "." as the path of a bare file name. That case is dropped so that "a.set"
    // becomes "a.con" and not "./a.con".
    const QString dir = info.path() == u"." && !Name.startsWith(u'.') ? QString() : info.path() + u'/';
    // The dot is added when it is missing, so "con" and ".con" give the same name.
    return dir + base + (Ext.startsWith(u'.') ? Ext : u'.' + Ext);
}

QString DocumentsDir()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt returns an empty string when it cannot determine the location; the home folder then
    // stands in, so callers get a usable folder.
    return dir.isEmpty() ? QDir::homePath() : dir;
}

} // namespace

namespace {

// The initialisers are positional and must follow the field order of TKV61_E5X_PageClasses:
// configuration, settings, log, oscillograms, measurement.
TKV61_E5X_PageClasses E5PPages()
{
    return {[](QObject* AOwner) { return new TKV61_E5P_frmConfig(AOwner); },
            [](QObject* AOwner) { return new TKV61_E5P_frmSettings(AOwner); },
            [](QObject* AOwner) { return new TfrmKV61_E5P_pgcLog(AOwner); },
            [](QObject* AOwner) { return new TfrmKV61_E5P_OscilRead(AOwner); },
            [](QObject* AOwner) { return new TKV61_E5P_frmMeasurement(AOwner); }};
}

} // namespace

TfrmKV61_E5P::TfrmKV61_E5P(QObject* AOwner, QObject* DevInfo) : TfrmKV61_E5P(AOwner, DevInfo, E5PPages()) {}

// Another model's window passes its own factories here. They are stored before the body runs,
// because CreateFrames at the end of it already calls them.
TfrmKV61_E5P::TfrmKV61_E5P(QObject* AOwner, QObject* DevInfo, const TKV61_E5X_PageClasses& Pages)
    : TfrmKV61_DevMain(AOwner, DevInfo), fPageClasses(Pages)
{
    setMinimumSize(600, 400);
    SetClientWidth(1016);
    SetClientHeight(621);
    // Taken right after the client size is set, before any later layout can change it; sizeHint
    // returns this value.
    fDesignedSize = size();
    if (sb && sb->Panels()->Count() > 0) sb->Panel(0)->SetWidth(250);
    fDisableDiagActions = true;
    // Must precede InitDeviceInfo and CreatePageControl, which are both handed actAccess.
    CreateActions();
    CreateMenu();
    InitDeviceInfo(actAccess);
    TfrmMain61_Pgc* pgc = CreatePageControl(MainPgcClass<TfrmMain61_Pgc>(), this, actAccess);
    pgc->SetAlign(alClient);
    // Sets which tabs are visible. CreateFrames builds a page only on a visible tab, so this has
    // to come before it.
    pgc->LoadVisibleTabs();
    // The wiring diagram is not offered for these relays, whatever the model database says.
    pgc->tsWiring->SetTabVisible(false);
    if (KV61::KV61_Lib)
        KV61::KV61_Lib->InitPropValues(this, QStringLiteral("Main"), QStringLiteral("Key"), QStringLiteral("SubKey"),
                                       QStringLiteral("Value"), QStringLiteral("Comments"));
    // Comes last because the pages need both the device info and the final tab visibility.
    CreateFrames();
}

TfrmKV61_E5P::~TfrmKV61_E5P() = default;

void TfrmKV61_E5P::CreateActions()
{
    amMain = new TActionManager(this);
    amMain->SetName(QStringLiteral("amMain"));
    amMain->SetImages(ilToolBar);
    actKVUpdate = amMain->AddAction(QStringLiteral("actKVUpdate"), QStringLiteral("Обновить"), QStringLiteral("Basic"), 0);
    actKVUpdate->setToolTip(QStringLiteral("Обновить информацию на открытой вкладке"));
    connect(actKVUpdate, &QAction::triggered, this, [this] { Guarded([this] { actKVUpdateExecute(); }); });
    // No handler is connected here; the action is passed on to InitDeviceInfo and
    // CreatePageControl by the constructor.
    actAccess = amMain->AddAction(QStringLiteral("actAccess"), QStringLiteral("Доступ"), QStringLiteral("Basic"), 1);
    actAccess->setToolTip(QStringLiteral("Разрешение изменения уставок"));
    actConfiguratorView =
        amMain->AddAction(QStringLiteral("actConfiguratorView"), QStringLiteral("actConfiguratorView"), QStringLiteral("mm"));
    actConfiguratorView->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F10));
    actConfiguratorView->setShortcutContext(Qt::WindowShortcut);
    // The action is not on the toolbar below, and Qt fires a shortcut only for an action that
    // belongs to a widget, so it is added to the window itself.
    addAction(actConfiguratorView);
    connect(actConfiguratorView, &QAction::triggered, this, [this] { Guarded([this] { actConfiguratorViewExecute(); }); });

    tbMain = new QToolBar(this);
    tbMain->setObjectName(QStringLiteral("tbMain"));
    AddActionsToToolBarEx(tbMain, {actKVUpdate, actAccess}, QStringLiteral("Basic"), false);
}

// Creates an item owned by the window and appends it to Parent, so the order of the calls is the
// order in the menu. A null Handler gives an item without a click action, as for separators and
// submenu heads.
TMenuItem* TfrmKV61_E5P::AddItem(TMenuItem* Parent, const char* Name, const QString& Caption, bool Visible,
                                 void (TfrmKV61_E5P::*Handler)())
{
    auto* item = new TMenuItem(this);
    item->SetName(QString::fromLatin1(Name));
    item->SetCaption(Caption);
    item->SetVisible(Visible);
    // Handlers can throw, as SaveConfigFromKV61 does, and Qt does not support exceptions leaving a
    // handler into its event loop, so the call runs inside Guarded.
    if (Handler) item->SetOnClick(TNotifyEvent([this, Handler](QObject*) { Guarded([this, Handler] { (this->*Handler)(); }); }));
    Parent->Add(item);
    return item;
}

void TfrmKV61_E5P::CreateMenu()
{
    mmMain = new TMainMenu(this);
    mmMain->SetName(QStringLiteral("mmMain"));
    using W = TfrmKV61_E5P;
    mniKV61 = AddItem(mmMain->Items(), "mniKV61", QStringLiteral("~Name"), true, nullptr);
    mmSaveUstToPC = AddItem(mniKV61, "mmSaveUstToPC", QStringLiteral("Сохранить настройки ~Name на ПК"), true,
                            &W::mmSaveUstToPCClick);
    mmLoadUstFromPC = AddItem(mniKV61, "mmLoadUstFromPC", QStringLiteral("Загрузить настройки из ПК на ~Name"), true,
                              &W::mmLoadUstFromPCClick);
    mmSaveDefUstToPC = AddItem(mniKV61, "mmSaveDefUstToPC", QStringLiteral("Сохранить как настройки по умолчанию"),
                               false, &W::mmSaveDefUstToPCClick);
    mmLoadDefUstFromPC = AddItem(mniKV61, "mmLoadDefUstFromPC", QStringLiteral("Загрузить настройки по умолчанию"),
                                 true, &W::mmLoadDefUstFromPCClick);
    AddItem(mniKV61, "mmSepConfig", QStringLiteral("-"), false, nullptr);
    mmSaveConfigToPC = AddItem(mniKV61, "mmSaveConfigToPC", QStringLiteral("Сохранить конфиг. ~Name на ПК"), false,
                               &W::mmSaveConfigToPCClick);
    mmLoadConfigFromPC = AddItem(mniKV61, "mmLoadConfigFromPC", QStringLiteral("Загрузить конфиг. из ПК на ~Name"),
                                 false, nullptr);
    AddItem(mniKV61, "mmSepDefault", QStringLiteral("-"), false, nullptr);
    mmDefaultUstToDev = AddItem(mniKV61, "mmDefaultUstToDev", QStringLiteral("Записать заводские уставки в ~Name"),
                                false, &W::mmDefaultUstToDevClick);
    mmDefaultUstToDev->SetAutoCheck(true);
    AddItem(mniKV61, "mmSepAll", QStringLiteral("-"), false, nullptr);
    mmSaveAllToPC = AddItem(mniKV61, "mmSaveAllToPC", QStringLiteral("Сохранить все из ~Name на ПК"), false,
                            &W::SaveFullData);
    mmLoadAllFromPC = AddItem(mniKV61, "mmLoadAllFromPC", QStringLiteral("Загрузить все из ПК на ~Name"), false,
                              &W::LoadFullData);
    // Starts hidden and is toggled by actConfiguratorViewExecute. Its two items are created
    // visible, so showing this head is enough to reach them.
    mmConfigurator = AddItem(mmMain->Items(), "mmConfigurator", QStringLiteral("Конфигуратор"), false, nullptr);
    mmSaveUstAsDefault = AddItem(mmConfigurator, "mmSaveUstAsDefault",
                                 QStringLiteral("Сохранить уставки ~Name как заводские"), true,
                                 &W::mmSaveUstAsDefaultClick);
    mmDevDataToEmul = AddItem(mmConfigurator, "mmDevDataToEmul",
                              QStringLiteral("Записать уставки ~Name в эмулированое устр."), true,
                              &W::mmDevDataToEmulClick);
}

void TfrmKV61_E5P::CreateFrames()
{
    TfrmMain61_Pgc* pgc = MainPgc();
    if (!pgc) return;
    // Without a visible tab the page is not created and its pointer stays null, so code that uses
    // a page pointer has to test it first.
    if (pgc->tsInfo->TabVisible()) {
        frmInfo = new TKV61_E5P_frmInfo(this);
        frmInfo->SetParent(pgc->tsInfo);
        // Connected before Init, so the handler is already in place while the page initialises.
        frmInfo->OnSetSpecValue = TNotifyEvent(static_cast<TfrmKV61_DevMain*>(this), &TfrmKV61_DevMain::OnSetSpecValue);
        frmInfo->KVAccess(true);
        frmInfo->Init(Info());
    }
    CreateFramesAfterReadInfo(this);
}

// Meant to run once per window: nothing here looks for existing pages, so a second call would
// build another set and point the members at it. An empty factory skips its page just as a hidden
// tab does. Sender is not used.
void TfrmKV61_E5P::CreateFramesAfterReadInfo(QObject*)
{
    TfrmMain61_Pgc* pgc = MainPgc();
    if (!pgc) return;
    // These two pages get no access here: their passwords give it.
    if (pgc->tsConfig->TabVisible() && fPageClasses.NewConfig) {
        frmConfig = fPageClasses.NewConfig(this);
        frmConfig->SetName(QStringLiteral("frmConfig"));
        frmConfig->SetParent(pgc->tsConfig);
        frmConfig->SetAlign(alClient);
        frmConfig->Init(Info());
    }
    if (pgc->tsSetting->TabVisible() && fPageClasses.NewSettings) {
        frmSettings = fPageClasses.NewSettings(this);
        frmSettings->SetName(QStringLiteral("frmSettings"));
        frmSettings->SetParent(pgc->tsSetting);
        frmSettings->SetAlign(alClient);
        frmSettings->Init(Info());
    }
    if (pgc->tsLog->TabVisible() && fPageClasses.NewLog) {
        frmLog = fPageClasses.NewLog(this);
        frmLog->SetName(QStringLiteral("frmLog"));
        frmLog->SetParent(pgc->tsLog);
        frmLog->SetAlign(alClient);
        frmLog->Init(Info(), pgc->VisibleTabs());
        frmLog->KVAccess(true);
    }
    if (pgc->tsOscil->TabVisible() && fPageClasses.NewOscil) {
        frmOscil = fPageClasses.NewOscil(this);
        frmOscil->SetName(QStringLiteral("frmOscil"));
        frmOscil->SetParent(pgc->tsOscil);
        frmOscil->SetAlign(alClient);
        frmOscil->Init(Info());
        frmOscil->KVAccess(true);
    }
    if (pgc->tsMeasurements->TabVisible() && fPageClasses.NewMeasurement) {
        frmMeasurement = fPageClasses.NewMeasurement(this);
        frmMeasurement->SetParent(pgc->tsMeasurements);
        frmMeasurement->SetAlign(alClient);
        frmMeasurement->KVAccess(true);
        frmMeasurement->Init(Info());
    }
}

void TfrmKV61_E5P::RefreshActivePage()
{
    if (TfrmMain61_Pgc* pgc = MainPgc()) pgc->KVUpdate();
}

void TfrmKV61_E5P::actKVUpdateExecute()
{
    RefreshActivePage();
}

void TfrmKV61_E5P::actConfiguratorViewExecute()
{
    // Each trigger flips the state, so the same shortcut shows and hides the menu.
    if (mmConfigurator) mmConfigurator->SetVisible(!mmConfigurator->Visible());
}

// Returns nullptr without a device object or when neither key has a password, which the caller
// must check. Although the method is const, the fallback changes the shared device object:
// KVPasswordKey stays at 2 afterwards.
TKV61_Password* TfrmKV61_E5P::PasswordOfCurrentKey() const
{
    TKV61Common_Info* info = Info();
    if (!info) return nullptr;
    if (TKV61_Password* password = info->GetKVPassword()) return password;
    info->KVPasswordKey = 2;
    return info->GetKVPassword();
}

QString TfrmKV61_E5P::DefaultSettingsKey(const QString& StatusCol, const QString& Name) const
{
    // A type code written shorter is blank-padded: a blank is no variant.
    const QString spec = Info() ? Info()->Spec().trimmed() : QString();
    // Also covers a missing device object, whose code counts as empty. The two callers react
    // differently to the empty key: saving raises an error before any transfer, loading reports
    // that no defaults were found.
    if (spec.size() < 7) return {};
    // Index 6 is the seventh character. A code "ABCDEF2" padded with blanks is trimmed to seven
    // characters and ends the key with "_2".
    return QStringLiteral("DefConfig_") + StatusCol + u'\\' + Name + u'_' + spec[6];
}

// Only the folder of the stored file has to exist, not the file, so a deleted or renamed file
// still leads the dialog to the last folder used.
QString TfrmKV61_E5P::DialogStartFile(const QString& StorageKey, const QString& DefaultExt) const
{
    TKV61Common_Info* info = Info();
    const QString stored = info ? info->GetStorageStrValue(StorageKey) : QString();
    const QString alias = info ? info->AliasName() : QString();
    // The program folder is read-only: without a stored file the dialog starts in the documents folder.
    const QString name = !stored.isEmpty() && QFileInfo(stored).dir().exists() ? stored
                                                                                 : DocumentsDir() + u'/' + alias;
    // The extension is replaced on the remembered name too: after "a.set" was used, a dialog for
    // ".con" files proposes "a.con".
    return WithExtension(name, DefaultExt);
}

// Returns before anything is transferred. The work goes through three stages: the password update,
// a queued call, then the modal transfer. A caller that needs the result must therefore use
// OnConfigAccepted and not read IsConfigAccepted after the call.
void TfrmKV61_E5P::LoadConfigToKV61(const QString& ATitle, const QString& ADefaultExt, const QString& AFilter,
                                    const QString& AStatusCol, const QString& AFileName, int PasswordKey,
                                    const TNotifyEvent& OnConfigAccepted)
{
    TKV61Common_Info* info = Info();
    if (!info) return;
    // Cleared first, so that a refused password, a cancelled dialog or an error leaves it false.
    IsConfigAccepted = false;
    // Has to be set before GetKVPassword, which is asked for the password of this key.
    info->KVPasswordKey = PasswordKey;
    TKV61_Password* password = info->GetKVPassword();
    if (!password) return;
    // The window and the password object may both be gone by the time the reply arrives, so the
    // callbacks hold guarded pointers and test them.
    const QPointer<TfrmKV61_E5P> self(this);
    const QPointer<TKV61_Password> guard(password);
    // The transfer runs its own modal window: it starts once the password read has been handed over,
    // never inside the client's handling of that reply, or the client could not take the transfer's.
    password->UpdatePassword([=] {
        if (!self) return;
        // The window is the context object of the queued call, so Qt discards the call if the
        // window is destroyed before it runs.
        QMetaObject::invokeMethod(self.data(), [=] { Guarded([&] {
            if (!self || !guard || !guard->CheckAccess()) return;
            // Only the stored defaults ask for confirmation. Declining returns before the refresh
            // object exists, so the page is not read again.
            if (ATitle.isEmpty() && AFileName == cDefValues && !TBasicLib::ConfirmDefaultUstWriteToDev()) return;
            // The page in front is re-read whatever the transfer did.
            struct TRefresh
            {
                // Doing this in a destructor covers the early returns and exceptions below as
                // well. The object is declared before the list and the transfer and so is
                // destroyed after them: the page is read again only when the transfer is gone.
                QPointer<TfrmKV61_E5P> Window;
                ~TRefresh()
                {
                    if (Window) Window->RefreshActivePage();
                }
            } refresh{self};
            TKV61Common_Info* devInfo = self->Info();
            if (!devInfo) return;
            // Declared before the transfer, which is given its address in the stored-defaults
            // mode, so the list outlives it.
            TStringList list;
            auto transfer = std::make_unique<TKV61_FileToDev>(self.data());
            transfer->InitWithInfo(devInfo);
            transfer->DevName = devInfo->DevIdentName();
            transfer->Ver_PO_CPU = devInfo->Spec();
            transfer->SetColumnName(QStringLiteral("RegData"), QStringLiteral("RegName"), AStatusCol, QString());
            transfer->CheckCPUVersion = false;
            QString name = AFileName;
            // A title together with a file name skips the dialog; LoadConfigAcceptedEvent relies
            // on this to load the companion file without asking again.
            if (!ATitle.isEmpty() && AFileName.isEmpty()) {
                TOpenDialog dialog(self.data());
                dialog.SetTitle(ATitle);
                dialog.SetDefaultExt(ADefaultExt);
                dialog.SetFilter(AFilter);
                const QString start = self->DialogStartFile(QStringLiteral("DataFlow\\SetFromFile"), ADefaultExt);
                dialog.SetInitialDir(QFileInfo(start).path());
                dialog.SetFileName(QFileInfo(start).fileName());
                if (!dialog.Execute()) return;
                name = dialog.FileName();
            }
            if (name.isEmpty()) return;
            // The title alone tells the modes apart. In file mode the name is recorded before the
            // transfer runs: in the storage for the next dialog, and in ConfigFileName for the
            // chained load.
            if (!ATitle.isEmpty()) {
                devInfo->SetMapStorageStrValue(QStringLiteral("DataFlow\\SetFromFile"), name);
                self->ConfigFileName = name;
                transfer->FileName = name;
            } else {
                const QString key = self->DefaultSettingsKey(AStatusCol, name);
                const QString text = key.isEmpty() ? QString() : devInfo->GetStorageStrValue(key);
                // An unusable type code and a key with nothing stored both end here, so an empty
                // list is never sent to the device.
                if (text.isEmpty()) throw Exception(QStringLiteral("Error: Default settings were not found in DB"));
                list.SetText(text);
                transfer->SetDataList(&list);
            }
            transfer->frmDataFlow()->ShowModal();
            // The modal window processes events, so this window may have been closed meanwhile.
            if (!self) return;
            self->IsConfigAccepted = transfer->ModalResult() == mrOk;
            // The handler may call LoadConfigToKV61 again, which resets IsConfigAccepted, so the
            // flag is tested before the call and not used after it.
            if (self->IsConfigAccepted && OnConfigAccepted.Assigned()) OnConfigAccepted(self.data());
        }); }, Qt::QueuedConnection);
    });
}

// Unlike loading, this runs to its end before returning and asks for no password.
void TfrmKV61_E5P::SaveConfigFromKV61(const QString& ATitle, const QString& ADefaultExt, const QString& AFilter,
                                      const QString& AStatusCol, const QString& AFileName,
                                      const TNotifyEvent& OnConfigAccepted)
{
    TKV61Common_Info* info = Info();
    if (!info) return;
    IsConfigAccepted = false;
    QString name = AFileName;
    QString defaultsKey;
    // The key is worked out before the transfer, so an unusable type code fails at once and not
    // after the whole device has been read.
    if (ATitle.isEmpty()) {
        // Default settings are kept per rated-current variant: the type code's seventh character.
        defaultsKey = DefaultSettingsKey(AStatusCol, name);
        if (defaultsKey.isEmpty())
            throw Exception(QStringLiteral("Error: Default settings need the 7th character of the specification code"));
    } else if (name.isEmpty()) {
        TSaveDialog dialog(this);
        dialog.SetTitle(ATitle);
        dialog.SetDefaultExt(ADefaultExt);
        dialog.SetFilter(AFilter);
        const QString start = DialogStartFile(QStringLiteral("DataFlow\\UstToFile"), ADefaultExt);
        dialog.SetInitialDir(QFileInfo(start).path());
        dialog.SetFileName(QFileInfo(start).fileName());
        if (dialog.Execute()) name = dialog.FileName();
    }
    // Reached with an empty name when the dialog was cancelled. Nothing is transferred and
    // OnConfigAccepted is not called.
    if (name.isEmpty()) return;

    TStringList list;
    std::unique_ptr<TUstToFile> transfer(CreateUstToFile());
    transfer->Init(info->GetDevDBCon(), info->Client, info->GetMBTypeInfo());
    transfer->DevName = info->DevIdentName() + u'|' + info->Spec();
    transfer->Ver_PO_CPU.clear();
    transfer->SetColumnName(QStringLiteral("RegData"), QStringLiteral("RegName"), AStatusCol, QString());
    // The name is kept before the transfer starts, both for the next dialog and for
    // SaveConfigAcceptedEvent, which derives its own file name from it.
    if (!ATitle.isEmpty()) {
        info->SetMapStorageStrValue(QStringLiteral("DataFlow\\UstToFile"), name);
        transfer->FileName = name;
        ConfigFileName = name;
    } else {
        // Without a file the data is collected in the local list, which is declared before the
        // transfer and outlives it.
        transfer->SetDataList(&list);
    }
    transfer->frmDataFlow()->ShowModal();
    // Only a complete read is stored as the default settings.
    if (ATitle.isEmpty() && transfer->ModalResult() == mrOk) info->SetMapStorageStrValue(defaultsKey, list.Text());
    // The transfer is destroyed before the handler runs, because the handler can start another
    // transfer, as SaveConfigAcceptedEvent does.
    transfer.reset();
    if (OnConfigAccepted.Assigned()) OnConfigAccepted(this);
}

void TfrmKV61_E5P::mmSaveUstToPCClick()
{
    // The empty file name is what makes the save dialog appear.
    SaveConfigFromKV61(KV61::setTitleSave, QStringLiteral(".set"), KV61::setFilter, cDevUst, QString(), TNotifyEvent());
}

void TfrmKV61_E5P::mmLoadUstFromPCClick()
{
    // Asks for key 2, the same key PasswordOfCurrentKey falls back to.
    LoadConfigToKV61(KV61::setTitleOpen, QStringLiteral(".set"), KV61::setFilter, cDevUst, QString(), 2, TNotifyEvent());
}

void TfrmKV61_E5P::mmSaveDefUstToPCClick()
{
    // The empty title selects the stored defaults, so no dialog is shown. The status column and
    // name must match those in mmLoadDefUstFromPCClick, or the load would look under another key.
    SaveConfigFromKV61(QString(), QString(), QString(), cDevUst, cDefValues, TNotifyEvent());
}

void TfrmKV61_E5P::mmLoadDefUstFromPCClick()
{
    LoadConfigToKV61(QString(), QString(), QString(), cDevUst, cDefValues, 2, TNotifyEvent());
}

void TfrmKV61_E5P::mmSaveConfigToPCClick()
{
    SaveConfigFromKV61(QStringLiteral("Сохранить конфигурацию как ..."), cConfigExt, cConfigFilter, cDevUst, QString(),
                       TNotifyEvent());
}

// The first of two saves: the user picks the ".set" file, then SaveConfigAcceptedEvent writes a
// ".con" file beside it.
void TfrmKV61_E5P::SaveFullData()
{
    SaveConfigFromKV61(KV61::setTitleSave, QStringLiteral(".set"), KV61::setFilter, cDevUst, QString(),
                       TNotifyEvent(this, &TfrmKV61_E5P::SaveConfigAcceptedEvent));
}

void TfrmKV61_E5P::SaveConfigAcceptedEvent(QObject*)
{
    if (ConfigFileName.isEmpty()) return;
    // With "a.set" in ConfigFileName this writes "a.con" in the same folder. The title only
    // selects file mode and is not displayed, since a given name skips the dialog; the empty event
    // ends the chain.
    SaveConfigFromKV61(QStringLiteral("Открыть конфигурацию из файла ..."), cConfigExt, cConfigFilter, cDevUst,
                       WithExtension(ConfigFileName, cConfigExt), TNotifyEvent());
}

// The ".set" file goes first; LoadConfigAcceptedEvent follows only when that transfer ended with
// mrOk.
void TfrmKV61_E5P::LoadFullData()
{
    LoadConfigToKV61(KV61::setTitleOpen, QStringLiteral(".set"), KV61::setFilter, cDevUst, QString(), 2,
                     TNotifyEvent(this, &TfrmKV61_E5P::LoadConfigAcceptedEvent));
}

void TfrmKV61_E5P::LoadConfigAcceptedEvent(QObject*)
{
    if (!IsConfigAccepted || ConfigFileName.isEmpty()) return;
    const QString config = WithExtension(ConfigFileName, cConfigExt);
    // The companion file is optional: if "a.con" is not there, the load ends after "a.set" without
    // a message.
    if (!QFileInfo(config).isFile()) return;
    // Goes through the password update and access check again, as it is a separate load.
    LoadConfigToKV61(QStringLiteral("Открыть конфигурацию из файла ..."), cConfigExt, cConfigFilter, cDevUst, config,
                     2, TNotifyEvent());
}

// Sends the values held in the database, not a file or a stored text, so it sets up its own
// transfer and leaves ConfigFileName and IsConfigAccepted alone.
void TfrmKV61_E5P::mmDefaultUstToDevClick()
{
    TKV61_Password* password = PasswordOfCurrentKey();
    if (!password) return;
    const QPointer<TfrmKV61_E5P> self(this);
    const QPointer<TKV61_Password> guard(password);
    // As in LoadConfigToKV61: the transfer starts after the password reply has been handled.
    password->UpdatePassword([self, guard] {
        if (!self) return;
        QMetaObject::invokeMethod(self.data(), [self, guard] { Guarded([&] {
            if (!self || !guard || !guard->CheckAccess()) return;
            TKV61Common_Info* info = self->Info();
            if (info && TBasicLib::ConfirmDefaultUstWriteToDev()) {
                auto transfer = std::make_unique<TDBToDev>(self.data());
                transfer->Init(info->GetDevDBCon(), info->Client, info->GetMBTypeInfo());
                // The same pair of columns that mmSaveUstAsDefaultClick fills, so what was saved
                // there is what is written to the device here.
                transfer->SetColumnName(QStringLiteral("RegData"), QStringLiteral("RegName"), cDevUst,
                                        QStringLiteral("DevUstData"));
                transfer->frmDataFlow()->ShowModal();
            }
            // Runs after a declined confirmation too, but not when access was refused. The
            // transfer object has already been destroyed, and the window is tested again because
            // it may have closed during the modal transfer.
            if (self) self->RefreshActivePage();
        }); }, Qt::QueuedConnection);
    });
}

// Reads the device into the database column DataCol, with StatusCol as the status column. It asks
// for no password and does not refresh the page in front.
void TfrmKV61_E5P::RunDevToDB(const QString& StatusCol, const QString& DataCol)
{
    TKV61Common_Info* info = Info();
    if (!info) return;
    auto transfer = std::make_unique<TDevToDB>(this);
    transfer->Init(info->GetDevDBCon(), info->Client, info->GetMBTypeInfo());
    transfer->SetColumnName(QStringLiteral("RegData"), QStringLiteral("RegName"), StatusCol, DataCol);
    transfer->frmDataFlow()->ShowModal();
}

void TfrmKV61_E5P::mmSaveUstAsDefaultClick()
{
    // Replaces the values that mmDefaultUstToDevClick later writes to a device.
    RunDevToDB(cDevUst, QStringLiteral("DevUstData"));
}

void TfrmKV61_E5P::mmDevDataToEmulClick()
{
    // Uses its own pair of columns, so the factory values in DevUstData are not the target.
    RunDevToDB(QStringLiteral("Emul"), QStringLiteral("EmulData"));
}
