// The device window's whole-settings transfers: the settings to a file and back, the factory settings
// of the model database to the relay, and the hidden configurator's copies of the relay's settings into
// the model database.
#include "ufrmKV61RK5.h"

#include "uBasicLibRK5.h"
#include "uKV61RK5_Info.h"
#include "uKV61RK5_ModBusMap.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "TStrings.h"
#include "uDataFlow.h"
#include "uDBAutoFill.h"
#include "uFrmPageControl.h"
#include "uKVPassword.h"
#include "uLanguage.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <memory>

namespace ufrmKV61RK5_Transfers_impl {

// InitTransfer hands this and the next name to SetColumnName ahead of the caller's status and data
// columns.
const QString cRegData = QStringLiteral("RegData");
const QString cRegName = QStringLiteral("RegName");
// Status column of the file and factory transfers. It is also part of the storage key that
// DefaultSettingsKey builds, so changing it changes where the factory settings are looked up.
const QString cDevUst = QStringLiteral("DevUst");
// Saving and loading remember their folders under separate keys, so choosing a folder for one
// leaves the other as it was.
const QString cUstToFileKey = QStringLiteral("DataFlow\\UstToFile");
const QString cSetFromFileKey = QStringLiteral("DataFlow\\SetFromFile");
// Not a file on disk: it marks a factory transfer, makes LoadConfigAfterPassword ask for
// confirmation, and forms part of the storage key.
const QString cFactoryFile = QStringLiteral("setDefValues");
// The relay's own password never leaves it for the model database.
const QString cPasswordReg = QStringLiteral("SET_PSWD");

// Without the map or its language object the text is empty, and the dialogs then open with an
// empty title, extension and filter.
QString DialogText(const char* Name)
{
    if (!KV61RK5_ModBusMap || !KV61RK5_ModBusMap->Lang) return {};
    return KV61RK5_ModBusMap->Lang->LangReadStr(QStringLiteral("Dialog_msg"), QStringLiteral("dlgmsg"),
                                                QString::fromLatin1(Name));
}

// The folder stored under Key, or the user's documents folder.
QString StoredFolder(const QString& Key)
{
    const QString stored = KV61RK5_ModBusMap ? KV61RK5_ModBusMap->GetStorageStrValue(Key) : QString();
    // A remembered folder that has since been deleted, or sits on a drive now absent, falls back
    // to the documents folder.
    if (!stored.isEmpty() && QDir(stored).exists()) return stored;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Keeps the folder alone: "D:/x/a.txt" stores "D:/x".
void StoreFolder(const QString& Key, const QString& FileName)
{
    if (KV61RK5_ModBusMap) KV61RK5_ModBusMap->SetStorageStrValue(Key, QFileInfo(FileName).absolutePath());
}

// Shows the dialog on Folder with the file Name proposed; the chosen file, or empty when cancelled.
QString RunDialog(TFileDialog* Dialog, const QString& Title, const QString& Folder, const QString& Name)
{
    Dialog->SetTitle(Title);
    Dialog->SetDefaultExt(DialogText("dRazsh"));
    Dialog->SetFilter(DialogText("dFilter"));
    Dialog->SetInitialDir(Folder);
    Dialog->SetFileName(Name);
    if (!Dialog->Execute()) return {};
    return Dialog->FileName();
}

} // namespace ufrmKV61RK5_Transfers_impl

using namespace ufrmKV61RK5_Transfers_impl;

// Has to run before a transfer's dialog or modal window: it connects the database and client and
// sets DevName, which the callers then propose as the file name. Missing objects raise an
// exception, so a caller never continues with a half-prepared transfer. DataCol is empty for the
// file transfers and named only by DevToDB.
void TfrmKV61RK5::InitTransfer(TDataFlow* Flow, const QString& StatusCol, const QString& DataCol) const
{
    if (!KV61RK5_ModBusMap || !fInfoRK5) throw Exception(QStringLiteral("TDataFlow.Init: оne of working objects is not assigned"));
    Flow->Init(KV61RK5_ModBusMap->DBCon, fInfoRK5->Client, KV61RK5_ModBusMap->ti);
    Flow->SetColumnName(cRegData, cRegName, StatusCol, DataCol);
    Flow->DevName = fInfoRK5->DevIdentName();
}

// Saving goes straight to the dialog, with no password step, unlike the transfers that write to
// the relay.
void TfrmKV61RK5::mmSaveUstToPCClick()
{
    std::unique_ptr<TUstToFile> flow(new TUstToFile(this));
    InitTransfer(flow.get(), cDevUst, QString());
    const QString file = RunDialog(flow->SaveDialog(), DialogText("dTitleSave"), StoredFolder(cUstToFileKey),
                                   flow->DevName);
    if (file.isEmpty()) return;
    StoreFolder(cUstToFileKey, file);
    flow->FileName = file;
    flow->frmDataFlow()->ShowModal();
}

void TfrmKV61RK5::mmLoadUstToKV610Click()
{
    // The click only starts the password read; the dialog and the transfer follow in
    // LoadUstAfterPassword when the reply arrives.
    TKVPassword* password = Password();
    if (!password) return;
    // The reply may come after the window closed: then nothing is left to do.
    const QPointer<TfrmKV61RK5> self(this);
    password->UpdatePassword([self] {
        if (self) Guarded([&] { self->LoadUstAfterPassword(); });
    });
}

void TfrmKV61RK5::LoadUstAfterPassword()
{
    TKVPassword* password = Password();
    // The weak pointer in the callback covers a window that is destroyed; fClosed covers one that
    // is closed but still exists. The password object is fetched again for the same reason, and
    // access is checked only now that it has been reread.
    if (fClosed || !password || !password->CheckAccess()) return;
    std::unique_ptr<TFileToDev> flow(new TFileToDev(this));
    InitTransfer(flow.get(), cDevUst, QString());
    const QString file = RunDialog(flow->OpenDialog(), DialogText("dTitleOpen"), StoredFolder(cSetFromFileKey),
                                   flow->DevName);
    if (file.isEmpty()) return;
    StoreFolder(cSetFromFileKey, file);
    flow->FileName = file;
    flow->frmDataFlow()->ShowModal();
    // The transfer object is freed before the pages are refreshed. The refresh runs whatever
    // result the modal window gave, but is skipped if the page control has gone in the meantime.
    flow.reset();
    if (frmMainPgcRK5) frmMainPgcRK5->KVUpdate();
}

void TfrmKV61RK5::mmDefaultUstToDevClick()
{
    // The empty title selects the factory branch of LoadConfigAfterPassword, and the file name
    // makes it ask for confirmation.
    LoadConfigToPC(QString(), QString(), cFactoryFile, cDevUst, QString(), TNotifyEvent());
}

QString TfrmKV61RK5::DefaultSettingsKey(const QString& AStatusCol, const QString& AFileName, const QString& Spec)
{
    // The seventh character of the type code names the relay's rated values.
    if (Spec.size() < 7) return {};
    // With "DevUst", "setDefValues" and the type code "ABCDEFG" the key is
    // "DefConfig_DevUst\setDefValues_G".
    return QStringLiteral("DefConfig_") + AStatusCol + u'\\' + AFileName + u'_' + Spec.at(6);
}

void TfrmKV61RK5::LoadConfigToPC(const QString& ATitle, const QString& ADefaultExt, const QString& AFileName,
                                 const QString& AStatusCol, const QString& AFilter,
                                 const TNotifyEvent& OnConfigAccepted)
{
    // Cleared before any early return, so a refused password or a cancelled dialog cannot leave
    // the result of an earlier transfer standing.
    IsConfigAccepted = false;
    TKVPassword* password = Password();
    if (!password) return;
    const QPointer<TfrmKV61RK5> self(this);
    // Captures by value because the arguments are references that may be gone when the reply
    // comes.
    password->UpdatePassword([=] {
        if (self)
            Guarded([&] {
                self->LoadConfigAfterPassword(ATitle, ADefaultExt, AFileName, AStatusCol, AFilter, OnConfigAccepted);
            });
    });
}

// The arguments choose the source. A title without a file name opens a dialog; no title reads the
// factory settings from the model database; a title with a file name uses that file without
// asking.
void TfrmKV61RK5::LoadConfigAfterPassword(const QString& ATitle, const QString& ADefaultExt, const QString& AFileName,
                                          const QString& AStatusCol, const QString& AFilter,
                                          const TNotifyEvent& OnConfigAccepted)
{
    TKVPassword* password = Password();
    if (fClosed || !password || !password->CheckAccess()) return;
    if (ATitle.isEmpty() && AFileName == cFactoryFile && !TBasicLibRK5::ConfirmDefaultUstWriteToDev()) return;

    std::unique_ptr<TFileToDev> flow(new TFileToDev(this));
    InitTransfer(flow.get(), AStatusCol, QString());
    flow->Ver_PO_CPU = fInfoRK5->Spec();
    flow->SetDataList(nullptr);
    flow->FileName = AFileName;
    // Declared outside the factory branch so that the address given to SetDataList stays valid
    // through ShowModal.
    TStringList lines;
    if (!ATitle.isEmpty() && AFileName.isEmpty()) {
        TOpenDialog* dialog = flow->OpenDialog();
        dialog->SetTitle(ATitle);
        dialog->SetDefaultExt(ADefaultExt);
        dialog->SetFilter(AFilter);
        dialog->SetInitialDir(StoredFolder(cSetFromFileKey));
        dialog->SetFileName(flow->DevName);
        if (!dialog->Execute()) return;
        QString file = dialog->FileName();
        // The required extension replaces whatever follows the last dot: with "set",
        // "D:/x/a.b.txt" becomes "D:/x/a.b.set". A name typed without an extension gains one.
        if (!ADefaultExt.isEmpty()) file = QFileInfo(file).path() + u'/' + QFileInfo(file).completeBaseName() + u'.' + ADefaultExt;
        StoreFolder(cSetFromFileKey, file);
        // Recorded before the transfer runs, so it names the last file chosen even if that
        // transfer is not accepted.
        ConfigFileName = file;
        flow->FileName = file;
    } else if (ATitle.isEmpty()) {
        const QString key = DefaultSettingsKey(AStatusCol, AFileName, fInfoRK5->Spec());
        const QString text = key.isEmpty() || !KV61RK5_ModBusMap ? QString() : KV61RK5_ModBusMap->GetStorageStrValue(key);
        // A type code that is too short, an absent map and an empty stored value all end here,
        // before the transfer window is shown.
        if (text.isEmpty()) throw Exception(QStringLiteral("Error: Default settings were not found in DB"));
        // Accepts both kinds of line ending and drops blank lines: "A\r\n\r\nB" yields the two
        // entries "A" and "B".
        for (QString line : text.split(u'\n')) {
            if (line.endsWith(u'\r')) line.chop(1);
            if (!line.isEmpty()) lines.Add(line);
        }
        flow->SetDataList(&lines);
    }
    IsConfigAccepted = flow->frmDataFlow()->ShowModal() == mrOk;
    // The handler runs after IsConfigAccepted is set and before the pages are refreshed, so it can
    // read the flag but sees the pages as they were.
    if (IsConfigAccepted && OnConfigAccepted.Assigned()) OnConfigAccepted(this);
    flow.reset();
    if (frmMainPgcRK5) frmMainPgcRK5->KVUpdate();
}

void TfrmKV61RK5::DevToDB(const QString& StatusCol, const QString& DataCol)
{
    std::unique_ptr<TDevToDB> flow(new TDevToDB(this));
    InitTransfer(flow.get(), StatusCol, DataCol);
    // Runs once the list of register names has been gathered, which is the point where the
    // password register can be taken out before the transfer.
    flow->AfterGetRegNameList = [](QObject* Sender) {
        auto* transfer = qobject_cast<TDataFlow*>(Sender);
        if (!transfer || !transfer->frmDataFlow()) return;
        TStrings* names = transfer->frmDataFlow()->DBAutoFill->RegNameList();
        // Counts down because Delete shifts the later names: after removing index 1 of three, the
        // former index 2 moves to 1 and has already been checked.
        for (int i = names->Count() - 1; i >= 0; --i)
            if (names->Strings(i).compare(cPasswordReg, Qt::CaseInsensitive) == 0) names->Delete(i);
    };
    flow->frmDataFlow()->ShowModal();
}

void TfrmKV61RK5::mmSaveUstAsDefaultClick()
{
    DevToDB(cDevUst, QStringLiteral("DevUstData"));
}

void TfrmKV61RK5::mmDevDataToEmulClick()
{
    DevToDB(QStringLiteral("Emul"), QStringLiteral("EmulData"));
}

// The general form of the password step, for callers that bring their own action. Step is copied
// into the callback, so the caller's object need not outlive the call, and it does not run at all
// if the window has closed or access is refused.
void TfrmKV61RK5::AfterPassword(const std::function<void()>& Step)
{
    TKVPassword* password = Password();
    if (!password) return;
    // The reply may come after the window closed: then nothing is left to do.
    const QPointer<TfrmKV61RK5> self(this);
    password->UpdatePassword([self, Step] {
        if (!self) return;
        Guarded([&] {
            TKVPassword* p = self->Password();
            if (self->fClosed || !p || !p->CheckAccess()) return;
            Step();
        });
    });
}
