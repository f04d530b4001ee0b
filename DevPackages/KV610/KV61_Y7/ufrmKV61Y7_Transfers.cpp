// The device window's whole-settings transfers: the settings to a file and back, the factory settings of
// the model database to the device, and the hidden configurator's copies of the device's settings into
// the data folder's model database.
#include "ufrmKV61Y7.h"

#include "uKV61Y7_Info.h"
#include "uKV61Y7_ModBusMap.h"

#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "uBasicLib.h"
#include "uDataFlow.h"
#include "uFrmPageControl.h"
#include "uKVPassword.h"
#include "uKVPaths.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

namespace {

const QString cRegData = QStringLiteral("RegData");
const QString cRegName = QStringLiteral("RegName");
const QString cDevUst = QStringLiteral("DevUst");
const QString cUstToFileKey = QStringLiteral("DataFlow\\UstToFile");
const QString cSetFromFileKey = QStringLiteral("DataFlow\\SetFromFile");
const QString cUstExt = QStringLiteral(".ust");

QString FormsText(int Id)
{
    return TKV610_RootInfo::DB_KV610_Connected() ? DB_KV610Forms->getLangValue(Id) : QString();
}

} // namespace

QString TfrmKV61Y7::StoredFolder(const QString& Key) const
{
    // A remembered folder that has since been deleted or sits on a removed drive falls back to the
    // data folder, as does a missing map or an empty entry, so the dialog opens on an existing
    // path whenever the stored one is unusable.
    const QString folder = KV61Y7_ModBusMap ? KV61Y7_ModBusMap->GetStorageStrValue(Key) : QString();
    return !folder.isEmpty() && QDir(folder).exists() ? folder : TKVPaths::DataDir();
}

void TfrmKV61Y7::StoreFolder(const QString& Key, const QString& FileName)
{
    if (KV61Y7_ModBusMap) KV61Y7_ModBusMap->SetStorageStrValue(Key, QFileInfo(FileName).absolutePath());
}

void TfrmKV61Y7::InitTransfer(TDataFlow* Flow, const QString& StatusCol, const QString& DataCol) const
{
    // Checked before Init because the next lines dereference both the map and the device object.
    // The exception leaves the caller before any dialog or transfer window is shown.
    if (!KV61Y7_ModBusMap || !fInfo) throw Exception(QStringLiteral("TDataFlow.Init: оne of working objects is not assigned"));
    Flow->Init(KV61Y7_ModBusMap->DBCon, fInfo->Client, KV61Y7_ModBusMap->ti);
    // An empty DataCol is what the two file transfers pass, since their values live in the file;
    // the database transfers name the column that holds the values.
    Flow->SetColumnName(cRegData, cRegName, StatusCol, DataCol);
    Flow->DevName = fInfo->DevIdentName();
}

void TfrmKV61Y7::WithPassword(const std::function<void()>& Step)
{
    TKVPassword* password = Password();
    if (!password) return;
    // The reply may come after the window closed: then nothing is left to do.
    const QPointer<TfrmKV61Y7> self(this);
    // The callback holds a guarded pointer and its own copy of Step, because it can run after this
    // method has returned.
    password->UpdatePassword([self, Step] {
        if (!self) return;
        Guarded([&] {
            TKVPassword* p = self->Password();
            // A closed window may still exist as an object, so fClosed is tested besides the
            // pointer. The password object is fetched anew rather than kept from the request.
            if (!self->fClosed && p && p->CheckAccess()) Step();
            // Step can run modal dialogs, during which the window may be destroyed, hence the
            // second test of self. The page is read again even when access was refused; an
            // exception from Step skips it.
            if (self && self->frmMainPgc) self->frmMainPgc->KVUpdate();
        });
    });
}

void TfrmKV61Y7::mmSaveUstToPCClick()
{
    std::unique_ptr<TUstToFile> flow(new TUstToFile(this));
    InitTransfer(flow.get(), cDevUst, QString());
    TSaveDialog* dialog = flow->SaveDialog();
    dialog->SetTitle(FormsText(3387));
    dialog->SetDefaultExt(cUstExt);
    dialog->SetFilter(FormsText(3386));
    dialog->SetInitialDir(StoredFolder(cUstToFileKey));
    dialog->SetFileName(DevName());
    // Cancelling leaves before StoreFolder, so the remembered folder changes only after a file was
    // chosen.
    if (!dialog->Execute()) return;
    const QString file = dialog->FileName();
    StoreFolder(cUstToFileKey, file);
    flow->FileName = file;
    flow->frmDataFlow()->ShowModal();
}

void TfrmKV61Y7::mmLoadUstToKV610Click()
{
    WithPassword([this] {
        std::unique_ptr<TFileToDev> flow(new TFileToDev(this));
        InitTransfer(flow.get(), cDevUst, QString());
        TOpenDialog* dialog = flow->OpenDialog();
        dialog->SetTitle(FormsText(3385));
        dialog->SetDefaultExt(cUstExt);
        dialog->SetFilter(FormsText(3386));
        // Loading keeps its folder under a key of its own, so it does not follow the folder last
        // used for saving.
        dialog->SetInitialDir(StoredFolder(cSetFromFileKey));
        if (!dialog->Execute()) return;
        const QString file = dialog->FileName();
        StoreFolder(cSetFromFileKey, file);
        flow->FileName = file;
        flow->frmDataFlow()->ShowModal();
    });
}

void TfrmKV61Y7::mmDefaultUstToDevClick()
{
    WithPassword([this] {
        // The question comes only after access is granted; declining it ends the step before a
        // transfer object exists.
        if (!TBasicLib::ConfirmDefaultUstWriteToDev()) return;
        std::unique_ptr<TDBToDev> flow(new TDBToDev(this));
        // These are the same columns that mmSaveUstAsDefaultClick fills, so settings saved there
        // become what this command writes.
        InitTransfer(flow.get(), cDevUst, QStringLiteral("DevUstData"));
        flow->frmDataFlow()->ShowModal();
    });
}

void TfrmKV61Y7::DevToDB(const QString& StatusCol, const QString& DataCol)
{
    std::unique_ptr<TDevToDB> flow(new TDevToDB(this));
    InitTransfer(flow.get(), StatusCol, DataCol);
    flow->frmDataFlow()->ShowModal();
}

void TfrmKV61Y7::mmSaveUstAsDefaultClick()
{
    DevToDB(cDevUst, QStringLiteral("DevUstData"));
}

void TfrmKV61Y7::mmDevDataToEmulClick()
{
    // The separate Emul columns keep this copy from overwriting the factory settings in
    // DevUstData.
    DevToDB(QStringLiteral("Emul"), QStringLiteral("EmulData"));
}
