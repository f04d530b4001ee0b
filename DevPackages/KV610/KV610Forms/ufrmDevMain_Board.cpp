// The device window's communication-board and IEC commands: board detection and the menus it shows,
// initialisation, GOOSE erase, board settings files, the ICD, IID and SCD work, the GOOSE binary writer
// and the 103/104 dialogs, with the settings-change watcher paused while their windows are open.
#include "ufrmDevMain.h"
#include "KV610/KV610Forms/Units/ufrmDevInfo.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "KV610/KV610Forms/IEC/uComComands.h"
#include "KV610/KV610Forms/IEC/uIEC61850.h"
#include "KV610/KV610Forms/IEC/udmCOMInit.h"
#include "KV610/KV610Forms/IEC/ufrmDezUdivuSettings.h"
#include "KV610/KV610Forms/IEC/ufrmPr_103_104_Ident.h"
#include "KV610/KV610Forms/IEC/ufrmPr_103_104_tblAI_Gen.h"
#include "KV610/KV610Forms/Log/ufrmKV610_pgcLog.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "Menus.h"
#include "MessageBoxService.h"
#include "TMBClient.h"
#include "uChekUstUpdate.h"
#include "uDBAutoFill.h"
#include "uDataFlow.h"
#include "udmComCheck.h"

#include <QFileInfo>
#include <memory>

namespace {

const QString cBoardDevName = QStringLiteral("DezUdivu");
const QString cBoardUstExt = QStringLiteral(".ust");
const QString cBoardUstFilter = QStringLiteral("Уставки|*.ust");
// Saving and loading keep their folders under two different keys, so a folder picked in one dialog
// does not move the other.
const QString cBoardToFileKey = QStringLiteral("DataFlow\\UstToFile");
const QString cBoardFromFileKey = QStringLiteral("DataFlow\\SetFromFile");

// Anything but an explicit Yes counts as a refusal, so a box that is simply closed lets no erase
// or initialisation through.
bool Confirmed(const QString& Text)
{
    return MessageBox(Text, QStringLiteral("Внимание"), MB_YESNO | MB_ICONWARNING) == IDYES;
}

} // namespace

// Builds the whole board menu up front and leaves it to DetectComInDevDone to show or hide the
// parts that depend on the fitted board. The items are kept in members because detection switches
// them later; the separators N4, N5 and N6 are not needed again.
void TfrmDevMain::CreateBoardMenu()
{
    using W = TfrmDevMain;
    // Moves an item that AddItem has already put under Parent. It has to be taken out first, as
    // otherwise the same item would be inserted into its menu twice. Index is worked out before
    // the removal, so it holds only for an item standing behind that position.
    const auto place = [this](TMenuItem* Parent, int Index, TMenuItem* Item) {
        Parent->Remove(Item);
        Parent->Insert(Index, Item);
    };
    // Both submenus stand right after the separator in front of the board and Excel items.
    int at = mmKV610->IndexOf(mmS2) + 1;
    mmEthernetSettings = AddItem(mmKV610, QStringLiteral("mmEthernetSettings"), QStringLiteral("Com плата"));
    // The running index keeps the two submenus in order: with mmS2 at position 5, the board
    // submenu goes to 6 and the IEC submenu, placed further down with the same counter, to 7.
    place(mmKV610, at++, mmEthernetSettings);
    mmDezUdivu = AddItem(mmEthernetSettings, QStringLiteral("mmDezUdivu"), QStringLiteral("Настройки COM платы"),
                         &W::mmDezUdivuClick);
    mmBIN = AddItem(mmEthernetSettings, QStringLiteral("mmBIN"), QStringLiteral("Записать GOOSE файл"), &W::mmBINClick);
    AddItem(mmEthernetSettings, QStringLiteral("N4"), QStringLiteral("-"));
    mmCOMInit = AddItem(mmEthernetSettings, QStringLiteral("mmCOMInit"), QStringLiteral("Инициализация COM платы"),
                        &W::mmCOMInitClick);
    mmEraseGooseTable = AddItem(mmEthernetSettings, QStringLiteral("mmEraseGooseTable"),
                                QStringLiteral("Стереть таблицу Goose"), &W::mmEraseGooseTableClick);
    AddItem(mmEthernetSettings, QStringLiteral("N5"), QStringLiteral("-"));
    mmSaveCOMToPC = AddItem(mmEthernetSettings, QStringLiteral("mmSaveCOMToPC"),
                            QStringLiteral("Сохранить настройки COM платы на ПК"), &W::mmSaveCOMToPCClick);
    mmLoadCOMFromPC = AddItem(mmEthernetSettings, QStringLiteral("mmLoadCOMFromPC"),
                              QStringLiteral("Записать настройки COM платы с ПК"), &W::mmLoadCOMFromPCClick);
    mmIEC618501 = AddItem(mmKV610, QStringLiteral("mmIEC618501"), QStringLiteral("IEC 61850"));
    place(mmKV610, at++, mmIEC618501);
    mmicd = AddItem(mmIEC618501, QStringLiteral("mmicd"), QStringLiteral("Экспорт .icd файл"), &W::mmicdClick);
    mmscd = AddItem(mmIEC618501, QStringLiteral("mmscd"), QStringLiteral("Импорт .scd файла"), &W::mmscdClick);
    AddItem(mmIEC618501, QStringLiteral("N6"), QStringLiteral("-"));
    mmIEC61850IIDFileGen = AddItem(mmIEC618501, QStringLiteral("mmIEC61850IIDFileGen"), QStringLiteral("Экспорт .iid файла"),
                                   &W::mmIEC61850IIDFileGenClick);
    mnuDetectComInDev = AddItem(mmKV610, QStringLiteral("mnuDetectComInDev"), QStringLiteral("Detect Com in Dev"),
                                &W::mnuDetectComInDevClick);
    // Hidden as soon as it is made, and DetectComInDevDone does not show it either; its click
    // handler just runs the detection again.
    mnuDetectComInDev->SetVisible(false);

    mmEraseGooseLog = AddItem(mmClear, QStringLiteral("mmEraseGooseLog"), QStringLiteral("Стереть журнал Goose"),
                              &W::mmEraseGooseLogClick);
    place(mmClear, mmClear->IndexOf(mmClearOscil) + 1, mmEraseGooseLog);
    mmPr_103_104 = AddItem(mmConfigurator, QStringLiteral("mmPr_103_104"), QStringLiteral("Протокол 103/104"));
    mmPr_103_104_tblAIGen = AddItem(mmPr_103_104, QStringLiteral("mmPr_103_104_tblAIGen"),
                                    QStringLiteral("Генерировать таблицу AI"), &W::mmPr_103_104_tblAIGenClick);
    mm103Ident = AddItem(mmPr_103_104, QStringLiteral("mm103Ident"), QStringLiteral("Идентификация"), &W::mm103IdentClick);
}

// --- detection ---

void TfrmDevMain::DetectComInDev()
{
    if (!fInfo) return;
    // The no-answer handler is swapped before the request goes out, so that a board that stays
    // silent is handled by ComInDevNoneAnswer. DetectComInDevDone puts the former handler back,
    // which makes the two calls a pair.
    PrepareCreateChekComInDev();
    // An emulated relay may have been given another type code since its check was made: a detection asked
    // for again follows the code it pretends now.
    if (fInfo->IsEmul() && fInfo->ComCheckInDev) delete fInfo->ComCheckInDev.data();
    fInfo->CreateChekComInDev();
    const QPointer<TfrmDevMain> self(this);
    // The result arrives through a callback, by which time the window may have been closed; the
    // QPointer then reads null and the answer is dropped. Guarded keeps an exception of the menu
    // update from escaping into the code that delivers the answer.
    if (fInfo->ComCheckInDev)
        fInfo->ComCheckInDev->SendRequest([self](TdmComCheck*) {
            if (self) Guarded([&] { self->DetectComInDevDone(); });
        });
    ExecDevInfoProcs();
    // A later detection replaces the service object; the one before still holds its dialogs' data.
    delete IEC61850.data();
    // Deleting the object above also cleared the QPointer, and this call relies on that:
    // CreateIEC61850 returns at once while the pointer is still set.
    CreateIEC61850();
}

// Makes the service object at most once per lifetime of the pointer, so a repeated call is
// harmless. The window is its owner, and without device info nothing is made, which is why the IEC
// commands test the pointer first.
void TfrmDevMain::CreateIEC61850()
{
    if (IEC61850 || !fInfo) return;
    IEC61850 = new TIEC61850(this);
    IEC61850->SetInfo(fInfo);
}

// Turns the check's answer into menu visibility. A missing check object counts as no board, so
// everything is hidden again when a later detection finds none.
void TfrmDevMain::DetectComInDevDone()
{
    TdmComCheck* check = fInfo ? fInfo->ComCheckInDev.data() : nullptr;
    const bool fitted = check && check->DezUdivuInDev() == cpidYes;
    // GOOSE is considered only for a fitted board. A board without the cpspGoose flag therefore
    // shows its own submenu, but without the GOOSE file and table commands, and the IEC 61850
    // submenu stays hidden.
    const bool goose = fitted && check->SupportProtocol().testFlag(cpspGoose);
    if (fitted && frmpgcLog) frmpgcLog->CreateComLog();
    mmEthernetSettings->SetVisible(fitted);
    mmIEC618501->SetVisible(goose);
    mmBIN->SetVisible(goose);
    mmEraseGooseTable->SetVisible(goose);
    if (frmInfo) frmInfo->ComBoardDetected();
    RestoreInitialNoneAnswer();
}

void TfrmDevMain::mnuDetectComInDevClick()
{
    DetectComInDev();
}

// --- the watcher ---

void TfrmDevMain::PauseWatcher()
{
    TChekUstUpdate* watcher = fInfo ? fInfo->ChekUstUpdate : nullptr;
    if (!watcher) return;
    // Pauses nest, and only the outermost one records the watcher's state; an inner one would read
    // the already switched-off watcher and the final resume would leave it off. The block flag
    // goes up after the switch-off and comes down before the switch-on in ResumeWatcher, so the
    // window's own changes are both made while it is down.
    if (fWatcherPauses++ == 0) {
        fWatcherWasOn = watcher->Enabel();
        watcher->SetEnabel(false);
        watcher->BlockEnableChange = true;
    }
    // Done on every pause, nested ones included, so that requests still waiting on the line do not
    // run in between the work that follows.
    if (fInfo->Client) fInfo->Client->ClearWaitQueueAllLetters();
}

void TfrmDevMain::ResumeWatcher()
{
    TChekUstUpdate* watcher = fInfo ? fInfo->ChekUstUpdate : nullptr;
    // A resume without a matching pause is ignored, which keeps the counter from going below zero.
    if (!watcher || fWatcherPauses == 0) return;
    // Only the last resume acts: after two pauses the counter goes from 2 to 1 and returns here,
    // then from 1 to 0 and restores the state saved by the first pause.
    if (--fWatcherPauses > 0) return;
    watcher->BlockEnableChange = false;
    watcher->SetEnabel(fWatcherWasOn);
}

void TfrmDevMain::DoSomeThingWithDezUdivu(const std::function<void()>& Proc)
{
    PauseWatcher();
    try {
        if (Proc) Proc();
    } catch (...) {
        // Without this the counter would stay raised after a failure, and no later resume would
        // reach zero and switch the watcher back on. The exception still goes on to the caller.
        ResumeWatcher();
        throw;
    }
    ResumeWatcher();
}

// --- board commands ---

void TfrmDevMain::mmDezUdivuClick()
{
    if (!fInfo) return;
    DoSomeThingWithDezUdivu([this] {
        std::unique_ptr<TfrmDezUdivuSettings> window(new TfrmDezUdivuSettings(this));
        try {
            window->SetInfo(fInfo);
            window->ShowModal();
        } catch (...) {
            // The events are put back on both ways out, while the window still exists and before
            // DoSomeThingWithDezUdivu resumes the watcher.
            window->SetOldEmulEvents();
            throw;
        }
        window->SetOldEmulEvents();
    });
}

void TfrmDevMain::mmBINClick()
{
    if (IEC61850) IEC61850->WriteBINFile();
}

void TfrmDevMain::mmCOMInitClick()
{
    const QPointer<TfrmDevMain> self(this);
    // The password comes first and the warning second, so the question is put only to a user who
    // may carry the command out. The window and its device info are tested again because the
    // password step may outlast them.
    ExecWithPassword([self] {
        if (!self || !self->fInfo) return;
        if (!Confirmed(QStringLiteral("Инициализация COM платы приведет к сбросу всех настроек к заводским. Продолжить?")))
            return;
        TdmCOMInit::InitDezUdivu(self, self->fInfo);
    });
}

void TfrmDevMain::mmEraseGooseTableClick()
{
    const QPointer<TfrmDevMain> self(this);
    ExecWithPassword([self] {
        if (!self || !self->fInfo) return;
        if (!Confirmed(QStringLiteral("Стирание таблицы GOOSE приведет к потере настроек. Продолжить?"))) return;
        TComComands::EraseGooseTable(self->fInfo->Client, self);
    });
}

void TfrmDevMain::mmEraseGooseLogClick()
{
    if (fInfo) TComComands::EraseGooseLog(fInfo->Client, this);
}

void TfrmDevMain::ComUstSaveAfterUstListLoad(QObject* Sender)
{
    auto* flow = qobject_cast<TDataFlow*>(Sender);
    if (!flow) throw Exception(QStringLiteral("DezUdivu ust save error"));
    // Init gave the transfer the device's own connection; this hook redirects just the automatic
    // fill once the register names are loaded. If the database, the transfer window or its fill
    // object is absent, the connection stays as it was.
    if (DB_KV610Forms && flow->frmDataFlow() && flow->frmDataFlow()->DBAutoFill)
        flow->frmDataFlow()->DBAutoFill->SetDBConnection(DB_KV610Forms->DBCon);
}

void TfrmDevMain::mmSaveCOMToPCClick()
{
    if (!fInfo) return;
    TUstToFile transfer(this);
    transfer.Init(fInfo->GetDevDBCon(), fInfo->GetClient(), fInfo->GetMBTypeInfo());
    transfer.AfterGetRegNameList = [this](QObject* Sender) { ComUstSaveAfterUstListLoad(Sender); };
    transfer.DevName = cBoardDevName;
    // A dash stands in for the version when no board check has been made.
    transfer.Ver_PO_CPU = fInfo->ComCheckInDev ? fInfo->ComCheckInDev->Version() : QStringLiteral("-");
    transfer.SetColumnName(QStringLiteral("RegData"), QStringLiteral("RegName"), QStringLiteral("DevUst_Com"), QString());
    TSaveDialog* dialog = transfer.SaveDialog();
    dialog->SetTitle(QStringLiteral("Сохранить уставки COM платы как..."));
    dialog->SetDefaultExt(cBoardUstExt);
    dialog->SetFilter(cBoardUstFilter);
    dialog->SetInitialDir(StoredFolder(cBoardToFileKey));
    dialog->SetFileName(fInfo->DeviceName() + QStringLiteral("_DezUdivu"));
    if (!dialog->Execute()) return;
    // The folder is remembered as soon as a file is chosen, even if the transfer then fails; a
    // cancelled dialog has returned above and changes nothing.
    fInfo->SetMapStorageStrValue(cBoardToFileKey, QFileInfo(dialog->FileName()).absolutePath());
    transfer.FileName = dialog->FileName();
    transfer.frmDataFlow()->ShowModal();
}

void TfrmDevMain::mmLoadCOMFromPCClick()
{
    const QPointer<TfrmDevMain> self(this);
    ExecWithPassword([self] {
        if (!self || !self->fInfo) return;
        TKV610_RootInfo* info = self->fInfo;
        {
            TFileToDev transfer(self);
            transfer.AfterGetRegNameList = [self](QObject* Sender) {
                if (self) self->ComUstSaveAfterUstListLoad(Sender);
            };
            transfer.Init(info->GetDevDBCon(), info->GetClient(), info->GetMBTypeInfo());
            transfer.DevName = cBoardDevName;
            transfer.SetColumnName(QStringLiteral("RegData"), QStringLiteral("RegName"), QStringLiteral("DevUst_Com"),
                                   QString());
            TOpenDialog* dialog = transfer.OpenDialog();
            dialog->SetTitle(QStringLiteral("Открыть файл с уставками..."));
            dialog->SetDefaultExt(cBoardUstExt);
            dialog->SetFilter(cBoardUstFilter);
            dialog->SetInitialDir(self->StoredFolder(cBoardFromFileKey));
            if (dialog->Execute()) {
                info->SetMapStorageStrValue(cBoardFromFileKey, QFileInfo(dialog->FileName()).absolutePath());
                transfer.FileName = dialog->FileName();
                transfer.Ver_PO_CPU = info->ComCheckInDev ? info->ComCheckInDev->Version() : QStringLiteral("-");
                // The transfer's scope closes right after this modal run, so the transfer object
                // is gone before the reload command is sent.
                transfer.frmDataFlow()->ShowModal();
            }
        }
        // The board takes what it holds now, whether the load ran or not.
        if (self) TComComands::Reload(info->Client, self);
    });
}

// --- IEC commands ---

void TfrmDevMain::GenerateWithTemplate(const QString& Key,
                                       void (TIEC61850::*Generate)(const std::function<void()>&))
{
    if (!IEC61850) return;
    const QString text = DB_KV610Forms ? DB_KV610Forms->GetStorageStrValue(Key) : QString();
    // Thrown before PauseWatcher, so a missing template or database leaves the pause counter
    // untouched.
    if (text.isEmpty()) throw Exception(QStringLiteral("Шаблон ICD файла - отсутствует"));
    PauseWatcher();
    const QPointer<TfrmDevMain> self(this);
    bool resumed = false;
    // Handed to the generator, which may thus let the watcher run again before it returns. The
    // flag records that, since a second resume from the catch block would take away a pause held
    // by an outer caller.
    const auto resume = [self, &resumed] {
        resumed = true;
        if (self) self->ResumeWatcher();
    };
    // The generators take no template argument, so the text reaches them through this field and is
    // set afresh on every run.
    IEC61850->XMLTemplateString = text;
    try {
        (IEC61850.data()->*Generate)(resume);
    } catch (...) {
        if (!resumed) resume();
        throw;
    }
}

void TfrmDevMain::mmicdClick()
{
    GenerateWithTemplate(QStringLiteral("IEC61850\\ICD_XML_Template"), &TIEC61850::GenerateICDFile);
}

void TfrmDevMain::mmIEC61850IIDFileGenClick()
{
    // The IID export starts from the same stored template as the ICD export; only the generator
    // differs.
    GenerateWithTemplate(QStringLiteral("IEC61850\\ICD_XML_Template"), &TIEC61850::GenerateIIDFile);
}

void TfrmDevMain::mmicdClickSimple()
{
    GenerateWithTemplate(QStringLiteral("IEC61850\\ICD_XML_Template_Simple_MinIO"), &TIEC61850::GenerateICDFileSimple);
}

void TfrmDevMain::mmscdClick()
{
    if (IEC61850) IEC61850->ParseSCDFile();
}

void TfrmDevMain::mmPr_103_104_tblAIGenClick()
{
    if (!fInfo) return;
    // The window is freed on return, not left to its owner, which would otherwise collect one for
    // every click. The watcher keeps running here, unlike in mm103IdentClick.
    std::unique_ptr<TfrmPr_103_104_tblAI_Gen> window(new TfrmPr_103_104_tblAI_Gen(this));
    window->SetDevInfo(fInfo);
    window->ShowModal();
}

void TfrmDevMain::mm103IdentClick()
{
    if (!fInfo) return;
    std::unique_ptr<TfrmPr_103_104_Ident> window(new TfrmPr_103_104_Ident(this));
    // Init is inside the pause together with the modal run, so the watcher is already off when the
    // dialog is set up.
    DoSomeThingWithDezUdivu([&] {
        window->Init(fInfo);
        window->ShowModal();
    });
}
