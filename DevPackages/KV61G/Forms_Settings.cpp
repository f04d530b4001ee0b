// Settings of the KV61G window as a whole: the settings file (identifier, settings area, its CRC), loading a
// file or the model's defaults and writing the loaded image to the relay as one block with its CRC and a
// confirmation, repeated loads for production testing, and the device password.

#include "KV61G/MainForm.h"

#include "Classes.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/Cnst.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/Num.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/Exceptions.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KV61RT/PropLanguage.h"
#include "KV61RT/uKV61RT_Password.h"
#include "Menus.h"
#include "Messages.h"
#include "ModbusClient.h"
#include "ModbusConnection.h"
#include "TJclCounter.h"
#include "TKeybdUtils.h"
#include "uAppErrorForm.h"
#include "uBaseInputQuery.h"
#include "uBaseTypes.h"
#include "uCancelWindow.h"
#include "uDevModBusProxyExt.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uLibObjects.h"
#include "uLibTypes.h"
#include "uModBusQueue.h"
#include "uSafeObjects.h"
#include "uTextViewer.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

namespace KV61G {

namespace KV61GSettings_impl {

// These names are matched against the section headings of a settings file. The first two also name
// the clusters that are saved and written, so changing one would make existing files unreadable
// for that area.
const QString cUST = QStringLiteral("MapSetingsB_UST");
const QString cUstCRC = QStringLiteral("MapSetingsB_UstCRC16");
const QString cDevInfo = QStringLiteral("DevInfo");
// The settings files, after their translated name.
const QString cFilter = QStringLiteral(" (*.set)|*.set");
constexpr int cMaxLoadCount = 100;

QString LangText(const QString& Section, const QString& Key)
{
    return KVLib ? KVLib->LangStrFunc(Section, Key) : QString();
}

// A UTF-8 byte order mark is cut off, since it would otherwise stick to the first heading and hide
// that section. The pair \r\n comes first in the pattern so that it counts as one line break and
// not two. Empty input still gives a list with one empty string, which LoadDefaults has to allow
// for.
QStringList TextLines(const QByteArray& Bytes)
{
    QByteArray b = Bytes;
    if (b.startsWith("\xEF\xBB\xBF")) b.remove(0, 3);
    return QString::fromUtf8(b).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
}

void ToStrings(const QStringList& Lines, TStringList& List)
{
    List.Clear();
    for (const QString& l : Lines)
        List.Add(l);
}

} // namespace KV61GSettings_impl

// Menu items and the access action are found by name, and one that does not exist is skipped.
void TKV61G_MainForm::ConnectSettingsCommands()
{
    const std::pair<const char*, void (TKV61G_MainForm::*)()> items[] = {
        {"mnuSaveToFile", &TKV61G_MainForm::mnuSaveToFileClick},
        {"mnuLoadFromFile", &TKV61G_MainForm::mnuLoadFromFileClick},
        {"mnuLoadDefaults", &TKV61G_MainForm::mnuLoadDefaultsClick},
    };
    for (const auto& [name, handler] : items)
        if (TMenuItem* m = fMenus.value(QString::fromLatin1(name))) {
            auto h = handler;
            m->SetOnClick(TNotifyEvent([this, h](QObject*) { Guarded([this, h] { (this->*h)(); }); }));
        }
    if (QAction* a = fActions.value(QStringLiteral("actAccess")))
        connect(a, &QAction::triggered, this, [this] {
            Guarded([this] {
                // The user's command may come before the window's first activation (a window opened
                // behind another): the relay's password is handed over first, so that it is asked for.
                if (!fPasswordInitDone) InitPasswordValue();
                ChangePasswordAccess();
            });
        });
}

// --- the gate every whole-area load passes ---

bool TKV61G_MainForm::OperationDisabled(bool ShowMessages)
{
    // True means the operation must not go on. The checks run in order: an active connection (not
    // needed in emulation), no request under way, then the password. With ShowMessages false the
    // answer comes without any dialog, as ChangePasswordAccess needs it.
    if (!IsEmul()) {
        TModbusConnection* con = fMap && fMap->ModBus() && fMap->ModBus()->MBClient()
                                     ? fMap->ModBus()->MBClient()->Connection()
                                     : nullptr;
        if (!con || !con->Active()) {
            if (ShowMessages) KV61RT::ShowConnectionErrorDlgDef();
            return true;
        }
    }
    if (KV61RT::RequestIsRunning()) {
        if (ShowMessages) KV61RT::ShowInfoWaitForEndDialogDef();
        return true;
    }
    TKV61G_Password* pswd = fDev && fDev->Info() ? fDev->Info()->pswd() : nullptr;
    // Without a password object there is nothing to ask for, so the operation is allowed just as
    // with access already given.
    if (!pswd || pswd->GetAccess()) return false;
    // A silent call cannot ask for the password, so missing access counts as disabled here.
    if (!ShowMessages) return true;
    // A window that was never activated (opened behind another) has not yet handed the password object
    // the relay's password: it does so now, so that the edit asks for the real password.
    if (!fPasswordInitDone) InitPasswordValue();
    try {
        // CheckAccess may throw; the error is shown and the operation counts as refused.
        return !pswd->CheckAccess();
    } catch (const Exception& e) {
        KV61RT::ShowErrorDialog(Caption(), e.Message());
        return true;
    }
}

// The flag is created on first use and owned by the window; callers get a plain pointer and must
// not delete it.
TSafeBoolObject* TKV61G_MainForm::LoadCancel()
{
    if (!fLoadCancel) fLoadCancel = std::make_shared<TSafeBoolObject>();
    return fLoadCancel.get();
}

// Puts back the handler used outside a load or a watched write. The window is held by QPointer, so
// a failure reported after it was destroyed does nothing.
void TKV61G_MainForm::RestoreFatalHandler()
{
    TDevModBusProxyExt* proxy = fMap ? fMap->DevExt() : nullptr;
    if (!proxy || !proxy->ModBusQueue()) return;
    QPointer<TKV61G_MainForm> self(this);
    proxy->ModBusQueue()->OnFatalException = [self](TObject*, const QString&) {
        if (self) self->OnReadIdentFatalException();
    };
}

// The handler set here serves one failure: it first restores the usual handler, then runs that
// one's action itself and finally calls OnFail. If there is no queue, nothing is installed and
// OnFail will not be called.
void TKV61G_MainForm::WatchWriteFailure(const std::function<void()>& OnFail)
{
    TDevModBusProxyExt* proxy = fMap ? fMap->DevExt() : nullptr;
    if (!proxy || !proxy->ModBusQueue()) return;
    QPointer<TKV61G_MainForm> self(this);
    proxy->ModBusQueue()->OnFatalException = [self, OnFail](TObject*, const QString&) {
        // This handler is replaced below: what it needs afterwards is copied out first.
        const QPointer<TKV61G_MainForm> window = self;
        const std::function<void()> fail = OnFail;
        if (!window) return;
        window->RestoreFatalHandler();
        window->OnReadIdentFatalException();
        if (window->AllowClose == 2) window->AllowClose = 0;
        if (fail) fail();
    };
}

void TKV61G_MainForm::ShowLoadCancelWindow()
{
    ReleaseCursor();
    // A run that ended before the message came needs no window.
    if (!fLoadRunning) return;
    // The cancel window gets the same flag that OnLoadSettingsEvent reads between two loads, which
    // is how a cancel reaches the run.
    ShowCancelWindow(KV61RT::CommonLangValue(QStringLiteral("Ожидание окончания операции")),
                     KV61RT::CommonLangValue(QStringLiteral("Отмена")), LoadCancel(), ShowCancelStatus);
}

// --- saving ---

bool TKV61G_MainForm::InitFileSettingsDialog(TFileDialog& Dialog, const QString& Title)
{
    using namespace KV61GSettings_impl;
    // Shared by the save and the load dialog. The last used file is proposed if it still exists;
    // otherwise the proposal is a name built from the model's alias, so an alias of ABC gives
    // ABC.set in the data folder.
    Dialog.SetTitle(Title);
    Dialog.SetFilter(KV61RT::CommonLangValue(QStringLiteral("Уставки")) + cFilter);
    Dialog.SetDefaultExt(QStringLiteral("set"));
    Dialog.SetFilterIndex(1);
    // SettingsFileName is replaced by the stored value even when that is empty; with no database
    // the member keeps what it had.
    if (KV61RT::TKV61RT_Dev_DB* db = fMap ? fMap->DBDev() : nullptr)
        SettingsFileName = db->GetStorageStrValue(QStringLiteral("MainForm\\SettingsFileName"));
    const QFileInfo stored(SettingsFileName);
    if (!SettingsFileName.isEmpty() && stored.exists()) {
        Dialog.SetInitialDir(stored.absolutePath());
        Dialog.SetFileName(stored.fileName());
        return true;
    }
    // The program's folder is read-only here: the user's data folder and the model's alias.
    QString alias =
        fMap && fMap->DBDev() ? fMap->DBDev()->DevName().GetPropValue(QStringLiteral("Alias")) : QString();
    // The device object names the model by its library; the alias stays in the model's storage.
    if (alias.isEmpty() && fMap && fMap->DBDev())
        alias = fMap->DBDev()->GetStorageStrValue(QStringLiteral("Dev\\BasicInfo\\Alias"));
    // With neither source giving an alias, the proposed file is Settings.set.
    if (alias.isEmpty()) alias = QStringLiteral("Settings");
    Dialog.SetInitialDir(TKVPaths::DataDir());
    Dialog.SetFileName(alias + QStringLiteral(".set"));
    return true;
}

// The order is the identity section with its Ident line, an empty line, then the settings area and
// its CRC. CheckIniListBySection and LoadFromIniList read the same sections back. fMap must be
// set, as it is used here without a test.
QStringList TKV61G_MainForm::SettingsFileLines()
{
    using namespace KV61GSettings_impl;
    TStringList list;
    list.Add(u'[' + cDevInfo + u']');
    fMap->SaveDevInfoToList(list, {QStringLiteral("Ident")});
    list.Add(QString());
    // Every register, with an empty line between the two areas.
    fMap->SaveClustersToList(list, {cUST, cUstCRC}, [](KV61RT::TRegWithData*, int) { return 1; });
    return list.ToStringList();
}

void TKV61G_MainForm::mnuSaveToFileClick()
{
    TSaveDialog dialog(this);
    InitFileSettingsDialog(dialog, KV61RT::CommonLangValue(QStringLiteral("Сохранить настройки как...")));
    if (!dialog.Execute()) return;
    SaveSettingsToFile(dialog.FileName());
}

// The file name is remembered, in the window and in the model's database, after the write has
// succeeded. A failed save therefore leaves the earlier proposal for the next dialog.
bool TKV61G_MainForm::SaveSettingsToFile(const QString& FileName)
{
    QString error;
    if (!KV61RT::WriteWholeFile(FileName, KV61RT::AsciiFileLines(SettingsFileLines()), &error)) {
        KV61RT::ShowErrorDialog(KV61RT::CommonLangValue(QStringLiteral("Сохранение уставок устройства")),
                                error);
        return false;
    }
    SettingsFileName = FileName;
    if (KV61RT::TKV61RT_Dev_DB* db = fMap->DBDev())
        db->SetStorageStrValue(QStringLiteral("MainForm\\SettingsFileName"), FileName);
    KV61RT::ShowInfoDialog(KV61RT::CommonLangValue(QStringLiteral("Сохранение уставок устройства")),
                           KV61RT::FormatLangValue(QStringLiteral("Уставки устройства сохранены в файл '*'"),
                                                   QStringLiteral("%s"), {QFileInfo(FileName).fileName()}));
    return true;
}

// --- loading a file ---

void TKV61G_MainForm::mnuLoadFromFileClick()
{
    // The gate comes before the file dialog, so that the user does not choose a file for a load
    // that cannot start.
    if (OperationDisabled(true)) return;
    LoadSettingsFromFile(false);
}

// Holding Shift asks for a number of repeated loads; otherwise there is one. The file is chosen,
// read and checked against the device before any running state is set, so each early return has
// just the counter to put back to zero.
void TKV61G_MainForm::LoadSettingsFromFile(bool NamesOnly)
{
    using namespace KV61GSettings_impl;
    fLoadSettingsCount = 1;
    if (TKeybdUtils::Shift_Is_Down()) {
        // Zero is set before the question, so that a cancelled or invalid entry ends the command
        // below.
        fLoadSettingsCount = 0;
        QString value = QStringLiteral("1");
        if (uBaseInputQuery::InputQuery(QStringLiteral("Query for Load Settings Count"),
                                        QString::asprintf("Value (1..%d):", cMaxLoadCount), value)) {
            bool ok = false;
            // Spaces around the number are accepted: " 5 " gives 5. The entries 0, 101 and abc are
            // rejected with a message.
            const int count = value.trimmed().toInt(&ok);
            if (ok && count >= 1 && count <= cMaxLoadCount)
                fLoadSettingsCount = count;
            else
                KV61RT::ShowErrorDialog(QStringLiteral("Error"),
                                        QStringLiteral("Invalid Load Settings Count: ") + value);
        }
    }
    if (fLoadSettingsCount <= 0) return;
    TOpenDialog dialog(this);
    InitFileSettingsDialog(dialog, KV61RT::CommonLangValue(QStringLiteral("Загрузить настройки из...")));
    if (!dialog.Execute()) {
        fLoadSettingsCount = 0;
        return;
    }
    // The name must be set before the identity check, whose question uses it to tell a file from
    // the defaults.
    TempFileName = dialog.FileName();
    QFile file(TempFileName);
    if (!file.open(QIODevice::ReadOnly)) {
        KV61RT::ShowErrorDialog(KV61RT::CommonLangValue(QStringLiteral("Ошибка загрузки уставок")),
                                file.errorString());
        fLoadSettingsCount = 0;
        return;
    }
    IniList = TextLines(file.readAll());
    if (!CheckIniListBySection(IniList, cDevInfo)) {
        fLoadSettingsCount = 0;
        return;
    }
    // The cancel window comes from the event loop, once this command has returned. Its flag is the
    // window's own: the queue clears its flag with every new write, and a cancel must only stop the loads
    // still to come, never the write under way.
    ShowCancelStatus = fLoadSettingsCount > 1;
    LoadCancel()->SetValue(false);
    // This must be set before the message is handled, because ShowLoadCancelWindow opens no window
    // for a run that is not marked as running. It also keeps the refresh timer's ticks away from
    // the write.
    fLoadRunning = true;
    PostMessage(this, WM_CancelWindow);
    ElapseCounter->Start();
    // The total is kept apart because fLoadSettingsCount counts down; the time estimate and the
    // average need both.
    fLoadCountTotal = fLoadSettingsCount;
    ImportFromExcelMode = false;
    LoadSettingsFromTempFile(NamesOnly);
}

// Starts one load and is called again for each further one. The counter drops before the load
// begins, so OnLoadSettingsEvent sees the loads still to come: of 3, the panel shows 3 during the
// first and the counter already holds 2.
void TKV61G_MainForm::LoadSettingsFromTempFile(bool NamesOnly)
{
    if (fLoadSettingsCount > 1)
        if (TStatusPanel* p = sbStatus->Panel(2))
            p->SetText(QStringLiteral("Remained loads: %1").arg(fLoadSettingsCount));
    if (fLoadSettingsCount <= 0) return;
    --fLoadSettingsCount;
    if (NamesOnly)
        ShowIniListNames();
    else
        LoadFromIniList(IniList, TempFileName);
}

// Returns true if the load may go on: the identity matches, there is no map to compare with, or
// the user agrees to continue despite a difference. As a side effect Sections and ItemsList are
// refilled from List.
bool TKV61G_MainForm::CheckIniListBySection(const QStringList& List, const QString& Section)
{
    using namespace KV61GSettings_impl;
    Sections.clear();
    const QHash<QString, QStringList> sections = KV61RT::SplitIniSections(List, Sections);
    // A section that is not in the list gives an empty ItemsList, which is still handed to the
    // comparison.
    ItemsList = sections.value(Section);
    TStringList info;
    ToStrings(ItemsList, info);
    // Zero from the comparison means that the identity matches; any other result leads to the
    // question.
    if (!fMap || fMap->CheckDevInfoFromList(info, {QStringLiteral("Ident")}) == 0) return true;
    const QString source = KV61RT::CommonLangValue(
        TempFileName.isEmpty() ? QStringLiteral("из уставок по умолчанию") : QStringLiteral("файла"));
    const QString text =
        KV61RT::CommonLangValue(QStringLiteral("Идентификатор устройства из %1 (%2) не совпадает с текущим."))
            .arg(source, info.Values(QStringLiteral("Ident"))) +
        QStringLiteral("\r\n") + KV61RT::CommonLangValue(QStringLiteral("Продолжить загрузку уставок?"));
    return KV61RT::ShowYesNoQuestionDialog(
        KV61RT::CommonLangValue(QStringLiteral("Проверка версии устройства")), text);
}

// Works in two phases: the text is first put into the clusters' data in memory, then the settings
// area and its CRC are written together. The caller must have passed the gate and the identity
// check, and fMap must be set. An empty FileName, as for the defaults, leaves the remembered file
// alone.
void TKV61G_MainForm::LoadFromIniList(const QStringList& List, const QString& FileName)
{
    using namespace KV61GSettings_impl;
    if (!FileName.isEmpty()) {
        SettingsFileName = FileName;
        if (KV61RT::TKV61RT_Dev_DB* db = fMap->DBDev())
            db->SetStorageStrValue(QStringLiteral("MainForm\\SettingsFileName"), FileName);
    }
    EnableMainMenu(false);
    TDevModBusProxyExt* proxy = fMap->DevExt();
    QPointer<TKV61G_MainForm> self(this);
    // While the load runs, a fatal queue error must end it through OnApplyFailEvent and not be
    // treated as a failed read. OnApplyDataEvent puts the usual handler back.
    if (proxy && proxy->ModBusQueue())
        proxy->ModBusQueue()->OnFatalException = [self](TObject*, const QString&) {
            if (self) self->OnApplyFailEvent();
        };
    // Cleared for every load, so that repeated loads of one file do not list the same name several
    // times.
    NotFoundRegNames.clear();
    if (TStatusPanel* p = sbStatus->Panel(1)) p->SetText(KV61RT::CommonLangValue(QStringLiteral("Загрузка уставок...")));

    QStringList names;
    const QHash<QString, QStringList> sections = KV61RT::SplitIniSections(List, names);
    KV61RT::TCluster* main = nullptr;
    KV61RT::TCluster* crc = nullptr;
    // Sections are handled in file order, and one that matches no cluster is passed over without a
    // message.
    for (const QString& name : names) {
        if (name == cDevInfo) continue;
        KV61RT::TCluster* cluster = fMap->FindCluster(name);
        if (!cluster) continue;
        ItemsList = sections.value(name);
        // Both pointers must be found by the end of the loop for anything to be written. In an
        // Excel import the settings section must also come before the CRC section, since the CRC
        // is computed from data already loaded.
        if (name == cUST) main = cluster;
        if (name == cUstCRC) crc = cluster;
        // An Excel import brings no CRC of its own: it is computed from the settings just loaded.
        if (ImportFromExcelMode && cluster == crc && main && main->Data())
            ItemsList = ExcelCRCLines(main->Data()->Bytes());
        // Callbacks left from an earlier use of the cluster are removed before new ones are set,
        // so that they cannot fire during this load.
        cluster->OnNotFoundRegName = {};
        cluster->ClearProgressEvent();
        cluster->OnAllowRegName = {};
        if (!IsEmul() && cluster == main) {
            cluster->ProgressEvent = [self](int Value) {
                if (self) self->ClusterProgress(Value);
            };
            cluster->OnAllowRegName = [](const QString& Name) { return Name.isEmpty() ? 0 : 1; };
        }
        TStringList lines;
        ToStrings(ItemsList, lines);
        // A line whose register the area does not know is skipped and listed when the load is over.
        const KV61RT::TRegValueProc notFound = [self](KV61RT::TRegWithData* Reg, const QString& Key, int Status,
                                                      const QString&) {
            // The part before the equals sign is kept: a line "ABC=12" is listed as ABC. Lines
            // whose register was found are not listed here, whatever their status.
            if (self && !Reg && Status == 1) self->NotFoundRegNames << Key.section(u'=', 0, 0);
        };
        fMap->LoadClusterDataFromList(name, &lines, false, {}, notFound);
    }
    if (ProgressUpdater) ProgressUpdater->SetActive(true);
    QString writing = LangText(QStringLiteral("WritingToDevice"), QStringLiteral("Message"));
    if (TStatusPanel* p = sbStatus->Panel(1)) p->SetText(writing);
    // A file that lacks either area is refused before anything is written. No completion or
    // failure event will follow in that case, so the running flag, the menu, the cancel window,
    // the counter and the handler are put back here.
    if (!main || !crc || !main->Data()) {
        fLoadRunning = false;
        EnableMainMenu(true);
        HideCancelWindow();
        fLoadSettingsCount = 0;
        KV61RT::ShowSettingsIncompleteError();
        RestoreFatalHandler();
        return;
    }
    // The texts must be ready before the write starts, because its completion or failure shows
    // them. OnApplyFailEvent replaces the message but keeps the caption.
    SetApplyDataStrings();
    // Null data with offset 0 and the full count means the cluster's whole own image. Completion
    // goes to OnLoadSettingsEvent, which decides between another load and the end of the run.
    WriteClusterDataWithEvents(
        main, crc, nullptr, 0, main->Data()->GetCount(),
        [self](int Value) {
            if (self) self->ClusterProgress(Value);
        },
        [self] {
            if (self) self->OnLoadSettingsEvent();
        });
}

// The import flag is tested first, so it wins over a file name. An empty TempFileName stands for
// the defaults, which is why LoadDefaults clears it.
void TKV61G_MainForm::SetApplyDataStrings()
{
    if (ImportFromExcelMode) {
        ApplyDataMessage =
            KV61RT::CommonLangValue(QStringLiteral("Уставки устройства импортированы из XLS файла."));
        ApplyDataCaption = KV61RT::CommonLangValue(QStringLiteral("Импорт уставок устройства"));
    } else if (!TempFileName.isEmpty()) {
        ApplyDataMessage =
            KV61RT::FormatLangValue(QStringLiteral("Уставки устройства загружены из файла '*'."),
                                    QStringLiteral("%s"), {QFileInfo(TempFileName).fileName()});
        ApplyDataCaption = KV61RT::CommonLangValue(QStringLiteral("Загрузка уставок устройства"));
    } else {
        ApplyDataMessage =
            KV61RT::CommonLangValue(QStringLiteral("Загружены уставки устройства по умолчанию."));
        ApplyDataCaption = KV61RT::CommonLangValue(QStringLiteral("Загрузка уставок устройства"));
    }
}

// Gives the CRC as two register lines, high byte first, in hexadecimal without leading zeros:
// 0x1A05 becomes Byte1=$1a and Byte2=$5.
QStringList TKV61G_MainForm::ExcelCRCLines(const TBytes& Data)
{
    const quint16 crc = KV61RT::TLib_Num::CRC16(Data);
    return {QStringLiteral("Byte1=$%1").arg(crc >> 8, 0, 16), QStringLiteral("Byte2=$%1").arg(crc & 0xFF, 0, 16)};
}

// Puts the CRC of the settings image into the CRC cluster's data, high byte first: 0x1A05 is
// stored as 1A 05. This changes memory and writes nothing to the relay.
void TKV61G_MainForm::StoreSettingsCRC(KV61RT::TCluster* Settings, KV61RT::TCluster* CRC)
{
    if (!Settings || !Settings->Data() || !CRC) return;
    const quint16 crc = KV61RT::TLib_Num::CRC16(Settings->Data()->Bytes());
    TBytes word;
    word.append(char(crc >> 8));
    word.append(char(crc & 0xFF));
    // Data that is absent or not two bytes long is created anew, so that its size fits the word
    // stored next.
    if (!CRC->Data() || CRC->Data()->GetCount() != word.size()) CRC->CreateData(int(word.size()));
    CRC->Data()->SetDataAr(word);
}

// In emulation the model takes the data; with a relay, the block, its CRC and a confirmation are
// queued in that order. A null Data means the cluster's own image. Without cluster data, or
// without a proxy for a relay, the call returns with nothing written and OnComplete is not called.
void TKV61G_MainForm::WriteClusterDataWithEvents(KV61RT::TCluster* Cluster, KV61RT::TCluster* CRCCluster,
                                                 const TBytes* Data, int Offset, int Size,
                                                 const std::function<void(int)>& OnProgress,
                                                 const std::function<void()>& OnComplete)
{
    if (!Cluster || !Cluster->Data()) return;
    if (IsEmul()) {
        // The model's data is the relay here: it keeps the settings and, as a relay does once it has taken
        // them, their CRC, so a window opened later reads a CRC that matches them. No confirmation.
        const TBytes& image = Cluster->Data()->Bytes();
        const quint8* source = Data ? reinterpret_cast<const quint8*>(Data->constData())
                                    : reinterpret_cast<const quint8*>(image.constData()) + Offset;
        QPointer<TKV61G_MainForm> self(this);
        // The cluster is held by QPointer because the completion may come later, when the model
        // and its clusters could be gone.
        QPointer<KV61RT::TCluster> crc(CRCCluster);
        fMap->WriteClusterWithEvents(Cluster, source, Offset, Size, OnProgress, [self, crc, OnComplete](TObject*) {
            // The CRC is written from the completion of the settings, so that it follows them, and
            // OnComplete comes after both have been started.
            if (self && self->fMap && crc && crc->Data() && crc->Data()->GetCount() > 0)
                Guarded([&] { self->fMap->WriteClusterWithEvents(crc.data(), nullptr, 0, -1, {}, {}); });
            if (OnComplete) Guarded(OnComplete);
        });
        return;
    }
    TDevModBusProxyExt* proxy = fMap->DevExt();
    if (!proxy) return;
    const TBytes& image = Cluster->Data()->Bytes();
    const TBytes source = Data ? *Data : image;
    // The sum is formed in 64 bits so that large values cannot overflow: offset 10 and size 5 in
    // 12 bytes give 15 and throw. The test stands before the queue is cleared, so a bad range
    // leaves waiting requests untouched.
    if (Offset < 0 || Size <= 0 || qint64(Offset) + Size > source.size())
        throw KV61RT::TKV61RT_Exception(this, QStringLiteral("WriteClusterDataWithEvents: range outside the data"));
    proxy->ClearModBusQueue();
    // The queue gets its own copy of the bytes, kept alive by the shared pointer, so later edits
    // of the cluster do not change a write under way.
    auto part = std::make_shared<TBytes>(source.mid(Offset, Size));
    // The target address moves by the same offset as the source bytes, so a part of the image
    // lands at its own place in the area.
    proxy->AddQueueModBusInfo(0x66, 0, Size, KV61RT::MaxBufSize(), part, 0, 0, 5, 10, Cluster->Adres + quint32(Offset),
                              {}, OnProgress, {});
    // The CRC comes from the CRC cluster as it stands and is not computed here; a caller that
    // changed the settings must refresh it first, for example with StoreSettingsCRC. A missing or
    // empty CRC cluster leaves this step out.
    if (CRCCluster && CRCCluster->Data() && CRCCluster->Data()->GetCount() > 0) {
        auto crc = std::make_shared<TBytes>(CRCCluster->Data()->Bytes());
        proxy->AddQueueModBusInfo(0x66, 0, int(crc->size()), int(crc->size()), crc, 0, 0, 1, 5, CRCCluster->Adres,
                                  {}, {}, {});
    }
    // OnComplete hangs on the last request, so that it reports the whole sequence and not just the
    // settings block.
    proxy->AddQueueModBusInfo(0x67, 2, 4, 4, {}, 0, 0, 1, 5, 0, {}, {}, [OnComplete](TObject*) {
        if (OnComplete) Guarded(OnComplete);
    });
    proxy->RunModBusQueue();
}

// Runs after each completed load. The cancel flag is read here, between loads, so a cancel ends
// the run after the load under way and goes through the normal ending.
void TKV61G_MainForm::OnLoadSettingsEvent()
{
    if (fLoadSettingsCount <= 0 || LoadCancel()->Value()) {
        fLoadSettingsCount = 0;
        OnApplyDataEvent();
        return;
    }
    const int total = qMax(fLoadCountTotal, 1);
    // With 4 loads and 3 still to come, done is 0.25; if 10 seconds have passed, the estimate is
    // 10 / 0.25 - 10, so 30 seconds remain. The total is held at 1 or more to keep the division
    // valid.
    const double done = double(total - fLoadSettingsCount) / total;
    const double elapsed = ElapseCounter->RunElapsedTime();
    SetStatusStrings(
        {KV61RT::FormatLangValue(QStringLiteral("Загрузки: *"), QStringLiteral("%d"), {fLoadSettingsCount})},
        1);
    if (done > 0) SetRemainedTime(elapsed / done - elapsed);
    // The next load starts from the event loop, so a cancel pressed in between is seen.
    QPointer<TKV61G_MainForm> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self) Guarded([&] { self->LoadSettingsFromTempFile(false); });
    });
}

// A failure drops the remaining loads by clearing the counter, then shares the ending with a
// successful run, so that the window's state is restored in one place.
void TKV61G_MainForm::OnApplyFailEvent()
{
    using namespace KV61GSettings_impl;
    ApplyDataMessage = LangText(QStringLiteral("MainProg"), QStringLiteral("SaveSettingsErrorMessage"));
    fLoadSettingsCount = 0;
    OnApplyDataEvent();
}

// Both value kinds are recomputed in all grids of the two settings pages, because a load may have
// changed registers on pages not shown now.
void TKV61G_MainForm::RecomputeSettingsGrids()
{
    for (TTabSheet* page : {pConfig, pSettings})
        if (page)
            for (TfrmPage_Grid* g : page->findChildren<TfrmPage_Grid*>())
                g->UpdateAllCellValues({ucvBoolean, ucvNotBoolean});
}

// The common end of a load, whether completed, cancelled or failed. It releases the window's
// running state first and reports afterwards, so that the message appears with the cancel window
// already gone.
void TKV61G_MainForm::OnApplyDataEvent()
{
    using namespace KV61GSettings_impl;
    ReleaseCursor();
    // Cleared before the window is hidden, so that a cancel message still waiting in the event
    // loop opens no new window.
    fLoadRunning = false;
    HideCancelWindow();
    RecomputeSettingsGrids();
    if (ProgressUpdater) ProgressUpdater->Stop();
    // A counter that has already been stopped is not stopped again; its last measured time is
    // used.
    const double seconds = ElapseCounter->Counting() ? ElapseCounter->Stop() : ElapseCounter->ElapsedTime();
    for (int i : {1, 2})
        if (TStatusPanel* p = sbStatus->Panel(i)) p->SetText(QString());
    // The run is over: a later failed read is a line failure again, not a failed save.
    RestoreFatalHandler();
    TDevModBusProxyExt* proxy = fMap ? fMap->DevExt() : nullptr;
    // The proxy's collected failure messages decide the report: if there are some, they are joined
    // into the error form, and otherwise the prepared text is shown with the time.
    const QStringList fails = proxy ? proxy->GetFailMessages() : QStringList();
    if (!fails.isEmpty()) {
        TfrmAppError::AddError(fails.join(QStringLiteral("\r\n")), ApplyDataCaption, Caption());
    } else {
        // The time shown is an average: 3 loads in 12 seconds give 4.0. The lower bound of 1 keeps
        // the divisor from being zero.
        const double perLoad = seconds / qMax(fLoadCountTotal, 1);
        QString text = ApplyDataMessage;
        if (text.isEmpty()) text = LangText(QStringLiteral("MainProg"), QStringLiteral("SaveSettingsErrorMessage"));
        KV61RT::ShowInfoDialog(ApplyDataCaption,
                               text + u'\r' +
                                   KV61RT::FormatLangValue(QStringLiteral("Время загрузки * c"),
                                                           QStringLiteral("%.1f"), {perLoad}));
    }
    ResetProgress();
    EnableMainMenu(true);
    // Shown last, after the menu is enabled again. The names are those of the latest load, as
    // LoadFromIniList clears the list each time.
    if (!NotFoundRegNames.isEmpty())
        ViewListAsText(nullptr, NotFoundRegNames.join(QStringLiteral("\r\n")), QStringLiteral("Not Found RegNames"));
}

// Lists the registers of IniList without loading or writing anything. A line "ABC=5" in section
// DEF appears as DEF\ABC; the identity section is left out.
void TKV61G_MainForm::ShowIniListNames()
{
    using namespace KV61GSettings_impl;
    QStringList names;
    const QHash<QString, QStringList> sections = KV61RT::SplitIniSections(IniList, names);
    QStringList shown;
    for (const QString& s : names) {
        if (s == cDevInfo) continue;
        for (const QString& line : sections.value(s))
            shown << s + u'\\' + line.section(u'=', 0, 0);
    }
    ViewListAsText(nullptr, shown.join(QStringLiteral("\r\n")), QStringLiteral("Register names"));
}

// --- defaults ---

void TKV61G_MainForm::mnuLoadDefaultsClick()
{
    if (OperationDisabled(true)) return;
    LoadDefaults();
}

// Loads the settings stored in the model's database. With Ctrl held it just lists their register
// names, so the overwrite question is skipped.
void TKV61G_MainForm::LoadDefaults()
{
    using namespace KV61GSettings_impl;
    const bool namesOnly = TKeybdUtils::Ctrl_Is_Down();
    if (!namesOnly &&
        !KV61RT::ShowYesNoQuestionDialog(
            KV61RT::CommonLangValue(QStringLiteral("Подтвердите перезапись уставок устройства")),
            KV61RT::CommonLangValue(QStringLiteral(
                "Загрузка уставок по умолчанию перезапишет текущие уставки устройства. В целях "
                "безопасности рекомендуется предварительно сохранить их в файле на диске. Вы согласны "
                "применить уставки по умолчанию ?"))))
        return;
    // Zero loads remain after this one, so OnLoadSettingsEvent ends the run at the first
    // completion. The total of 1 makes the average equal to the measured time.
    fLoadSettingsCount = 0;
    fLoadCountTotal = 1;
    ElapseCounter->Start();
    TempFileName.clear();
    const TBytes stored =
        fMap && fMap->DBDev() ? fMap->DBDev()->GetBinDataValue(QStringLiteral("Settings\\Default")) : TBytes();
    IniList = TextLines(stored);
    // Needed for the test below: with nothing stored, TextLines still returns one empty string,
    // and the list would not count as empty.
    IniList.removeAll(QString());
    if (IniList.isEmpty()) {
        ElapseCounter->Stop();
        KV61RT::ShowErrorDialog(Caption(), QStringLiteral("Error: No default settings found in device DB"));
        return;
    }
    if (namesOnly) {
        ShowIniListNames();
        return;
    }
    if (!CheckIniListBySection(IniList, cDevInfo)) return;
    LoadCancel()->SetValue(false);
    ImportFromExcelMode = false;
    LoadFromIniList(IniList, QString());
}

// --- password ---

void TKV61G_MainForm::InitPasswordValue()
{
    // Takes the password from the register EEPROM_User\PSW and hands it to the password object
    // together with this window. If no number can be read, fPasswordInitDone stays false, so that
    // the next caller tries again.
    TKV61G_Password* pswd = fDev && fDev->Info() ? fDev->Info()->pswd() : nullptr;
    if (!fMap || !pswd) return;
    KV61RT::TRegWithData* reg = fMap->RegDataByCustomPath(QStringLiteral("EEPROM_User\\PSW"));
    bool ok = false;
    int value = reg ? reg->SafeValue().toInt(&ok) : 0;
    if (!ok && IsEmul()) {
        // No relay sends its user area in emulation: the emulated relay's one is the platform database's.
        // Without it there is no password to take, as with a relay that did not answer.
        try {
            fMap->LoadClusterFromGlobalDB(QStringLiteral("EEPROM_User"));
        } catch (const std::exception&) {
        }
        // The register is looked up again because the load may have supplied what the first lookup
        // did not find.
        reg = fMap->RegDataByCustomPath(QStringLiteral("EEPROM_User\\PSW"));
        value = reg ? reg->SafeValue().toInt(&ok) : 0;
    }
    if (ok) {
        // The number is padded with zeros to at least five digits, so 42 becomes 00042; the plain
        // number would lose leading zeros.
        pswd->Init(QString::asprintf("%.5d", value), this);
        fPasswordInitDone = true;
    }
    RefreshActiveGrid();
}

void TKV61G_MainForm::BindPasswordChange()
{
    // Every change of access reaches the window (tool-bar picture, editable grids), also before the first
    // activation hands the password object the relay's password and its owner.
    TKV61G_Password* pswd = fDev && fDev->Info() ? fDev->Info()->pswd() : nullptr;
    if (!pswd) return;
    QPointer<TKV61G_MainForm> self(this);
    pswd->OnAfterPasswordChange = [self, pswd] {
        // The change is posted and not handled on the spot, so the window reacts from its event
        // loop, after the password object has finished its own call. Qt owns the event once it is
        // posted. The access level is read now, not at delivery.
        if (self) QCoreApplication::postEvent(self, new KV61RT::TKV61RTPasswordEvent(pswd->GetAccess(), pswd));
    };
}

// Works as a toggle: access that is open is closed, and closed access leads to the password form,
// provided the relay's password was already handed over.
void TKV61G_MainForm::ChangePasswordAccess()
{
    ReleaseCursor();
    TKV61G_Password* pswd = fDev && fDev->Info() ? fDev->Info()->pswd() : nullptr;
    if (!pswd) return;
    if (pswd->GetAccess())
        pswd->SetAccess(false);
    else if (fPasswordInitDone)
        Guarded([pswd] { pswd->ShowEnterPasswordForm(); });
    // Before the relay's password was read there is nothing to enter: the first toggle after start
    // comes before the window was ever activated in that case.
    if (!OperationDisabled(false) || pswd->GetAccess()) RefreshActiveGrid();
}

void TKV61G_MainForm::OnAfterPasswordChange(int Level)
{
    if (QAction* a = fActions.value(QStringLiteral("actAccess"))) {
        // The level is shifted by one to index the pictures: -1 gives ImgKVUpdate, 0 gives ImgLock
        // and 1 gives ImgUnLock. A level outside this range still sets ImageIndex but keeps the
        // current icon.
        const int image = Level + 1;
        a->setProperty("ImageIndex", image);
        static const char* const icons[] = {"ImgKVUpdate", "ImgLock", "ImgUnLock"};
        if (image >= 0 && image < 3)
            a->setIcon(QIcon(QStringLiteral(":/kvglobal/images/%1.png").arg(QString::fromLatin1(icons[image]))));
    }
    RefreshActiveGrid();
}

// Reaches the editable grids of both settings pages, not just the one shown. It schedules a
// repaint and reads nothing from the relay, so it may be called at any access level.
void TKV61G_MainForm::RefreshActiveGrid()
{
    // The editable grids repaint with the new access.
    for (TTabSheet* page : {pConfig, pSettings})
        if (page)
            for (TfrmPage_Grid* g : page->findChildren<TfrmPage_Grid*>())
                if (g->CanEdit() && g->grd()) g->grd()->update();
}

} // namespace KV61G
