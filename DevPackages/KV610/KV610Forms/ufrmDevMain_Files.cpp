// The device menu's settings transfers: all settings to and from a file, factory settings to the
// device, the device's settings as factory or emulation values.
#include "KV610/KV610Forms/ufrmDevMain.h"

#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KeyState.h"
#include "TDialogUtils.h"
#include "TFileUtils.h"
#include "TMBClient.h"
#include "TStrings.h"
#include "uBasicLib.h"
#include "uDataFlow.h"
#include "uFrmPageControl.h"
#include "uKVPassword.h"
#include "uKVPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

namespace {

const QString cUstToFileKey = QStringLiteral("DataFlow\\UstToFile");
const QString cSetFromFileKey = QStringLiteral("DataFlow\\SetFromFile");
const QString cExportFileNameKey = QStringLiteral("MainForm\\ExportFileName");
const QString cUstExt = QStringLiteral(".ust");

QString FormsText(int Id)
{
    return TKV610_RootInfo::DB_KV610_Connected() ? DB_KV610Forms->getLangValue(Id) : QString();
}

} // namespace

QString TfrmDevMain::StoredFolder(const QString& Key) const
{
    const QString folder = fInfo ? fInfo->GetStorageStrValue(Key) : QString();
    return !folder.isEmpty() && QDir(folder).exists() ? folder : TKVPaths::DataDir();
}

void TfrmDevMain::ExecWithPassword(const std::function<void()>& Proc)
{
    TKVPassword* password = fInfo ? fInfo->KVPassword : nullptr;
    if (!password) return;
    // The register is read again; the check (asking for the password without access) follows the read.
    const QPointer<TKVPassword> guard(password);
    const QPointer<TfrmDevMain> self(this);
    password->UpdatePassword([guard, self, Proc] {
        if (!guard || !self) return;
        Guarded([&] {
            if (guard->CheckAccess() && Proc) Proc();
        });
    });
}

void TfrmDevMain::ApplyAfterTransfer(int Result)
{
    // Only a completed transfer is applied: a refused, declined or failed file would commit a half-written
    // set.
    if (Result == 1 && fInfo && fInfo->Client) fInfo->Client->ConfirmComandKV610();
    if (frmMainPgc) frmMainPgc->KVUpdate();
}

void TfrmDevMain::mmSaveUstToPCClick()
{
    if (!fInfo) return;
    TUstToFile transfer(this);
    transfer.Init(fInfo->GetDevDBCon(), fInfo->GetClient(), fInfo->GetMBTypeInfo());
    transfer.DevName = fInfo->DevIdentName();
    transfer.Ver_PO_CPU = fInfo->POVer.CPU_AsString();
    transfer.SetColumnName(QStringLiteral("RegData"), QStringLiteral("RegName"), fInfo->DevUstStatusColNameByPO_CPU(),
                           QString());
    TSaveDialog* dialog = transfer.SaveDialog();
    dialog->SetTitle(FormsText(3387));
    dialog->SetDefaultExt(cUstExt);
    dialog->SetFilter(FormsText(3386));
    dialog->SetInitialDir(StoredFolder(cUstToFileKey));
    dialog->SetFileName(fInfo->DeviceName());
    if (!dialog->Execute()) return;
    fInfo->SetMapStorageStrValue(cUstToFileKey, QFileInfo(dialog->FileName()).absolutePath());
    transfer.FileName = dialog->FileName();
    transfer.frmDataFlow()->ShowModal();
}

void TfrmDevMain::mmLoadUstToKV610Click()
{
    if (!fInfo) return;
    Ctrl_Down = KeyState::HeldModifiers().testFlag(Qt::ControlModifier);
    if (Ctrl_Down) {
        LoadUstWithDialog();
        return;
    }
    const QPointer<TfrmDevMain> self(this);
    ExecWithPassword([self] {
        if (!self || !self->fInfo) return;
        TFileToDev transfer(self);
        transfer.Init(self->fInfo->GetDevDBCon(), self->fInfo->GetClient(), self->fInfo->GetMBTypeInfo());
        transfer.DevName = self->fInfo->DevIdentName();
        transfer.SetColumnName(QStringLiteral("RegData"), QStringLiteral("RegName"),
                               self->fInfo->DevUstStatusColNameByPO_CPU(), QString());
        TOpenDialog* dialog = transfer.OpenDialog();
        dialog->SetTitle(FormsText(3385));
        dialog->SetDefaultExt(cUstExt);
        dialog->SetFilter(FormsText(3386));
        dialog->SetInitialDir(self->StoredFolder(cSetFromFileKey));
        if (!dialog->Execute()) return;
        self->fInfo->SetMapStorageStrValue(cSetFromFileKey, QFileInfo(dialog->FileName()).absolutePath());
        transfer.FileName = dialog->FileName();
        transfer.Ver_PO_CPU = self->fInfo->POVer.CPU_AsString();
        transfer.frmDataFlow()->ShowModal();
        self->ApplyAfterTransfer(transfer.ModalResult());
    });
}

void TfrmDevMain::LoadUstWithDialog()
{
    const QPointer<TfrmDevMain> self(this);
    ExecWithPassword([self] {
        if (!self || !self->fInfo) return;
        TOpenDialog dialog;
        dialog.SetTitle(FormsText(3385));
        dialog.SetDefaultExt(cUstExt);
        dialog.SetFilter(FormsText(3386));
        dialog.SetInitialDir(self->StoredFolder(cSetFromFileKey));
        if (!dialog.Execute()) return;
        self->LoadUstFromFile(dialog.FileName());
        if (self) self->fInfo->SetMapStorageStrValue(cSetFromFileKey, QFileInfo(dialog.FileName()).absolutePath());
    });
}

void TfrmDevMain::LoadUstFromFile(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) {
        TDialogUtils::ShowErrorDialog(QStringLiteral("Error"), QStringLiteral("Cannot read file '%1'").arg(FileName));
        return;
    }
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    TStringList list;
    for (const QString& line : text.split(u'\n'))
        if (!line.trimmed().isEmpty()) list.Add(QString(line).remove(u'\r'));
    LoadUstFromList(&list);
}

void TfrmDevMain::LoadUstFromList(TStrings* List)
{
    if (!fInfo || !List) return;
    TFileToDev transfer(this);
    transfer.Init(fInfo->GetDevDBCon(), fInfo->GetClient(), fInfo->GetMBTypeInfo());
    transfer.DevName = fInfo->DevIdentName();
    transfer.SetColumnName(QStringLiteral("RegData"), QStringLiteral("RegName"), fInfo->DevUstStatusColNameByPO_CPU(),
                           QString());
    transfer.FileName.clear();
    transfer.SetDataList(List);
    transfer.Ver_PO_CPU = fInfo->POVer.CPU_AsString();
    transfer.frmDataFlow()->ShowModal();
    ApplyAfterTransfer(transfer.ModalResult());
}

void TfrmDevMain::mmDefaultUstToDevClick()
{
    const QPointer<TfrmDevMain> self(this);
    ExecWithPassword([self] {
        if (!self || !self->fInfo || !TBasicLib::ConfirmDefaultUstWriteToDev()) return;
        TDBToDev transfer(self);
        transfer.Init(self->fInfo->GetDevDBCon(), self->fInfo->GetClient(), self->fInfo->GetMBTypeInfo());
        transfer.SetColumnName(QStringLiteral("RegData"), QStringLiteral("RegName"),
                               self->fInfo->DevUstStatusColNameByPO_CPU(), QStringLiteral("DevUstData"));
        transfer.frmDataFlow()->ShowModal();
        self->ApplyAfterTransfer(transfer.ModalResult());
    });
}

void TfrmDevMain::mmSaveUstAsDefaultClick()
{
    if (!fInfo) return;
    TDevToDB transfer(this);
    transfer.Init(fInfo->GetDevDBCon(), fInfo->GetClient(), fInfo->GetMBTypeInfo());
    transfer.SetColumnName(QStringLiteral("RegData"), QStringLiteral("RegName"), fInfo->DevUstStatusColNameByPO_CPU(),
                           QStringLiteral("DevUstData"));
    transfer.frmDataFlow()->ShowModal();
}

void TfrmDevMain::mmDevDataToEmulClick()
{
    if (!fInfo) return;
    TDevToDB transfer(this);
    transfer.Init(fInfo->GetDevDBCon(), fInfo->GetClient(), fInfo->GetMBTypeInfo());
    transfer.SetColumnName(QStringLiteral("RegData"), QStringLiteral("RegName"), QStringLiteral("Emul"),
                           QStringLiteral("EmulData"));
    transfer.frmDataFlow()->ShowModal();
}

QString TfrmDevMain::GenerateFileName(const QString& Prefix, const QString& Ext)
{
    return GetDefaultFileName(Prefix, Ext);
}

QString TfrmDevMain::GetDefaultFileName(const QString& Prefix, const QString& Ext)
{
    const QString stored = fInfo ? fInfo->GetStorageStrValue(cExportFileNameKey) : QString();
    if (!stored.isEmpty()) return stored;
    return fInfo ? fInfo->GenerateFileNameEx(Prefix, Ext) : TKVPaths::DataDir() + Prefix + Ext;
}

void TfrmDevMain::ProcessCustomFile(TOpenDialog* Dialog, const std::function<void(const QString&)>& Proc,
                                    bool ShowInfo, const QString& Prefix)
{
    if (!Dialog) {
        TDialogUtils::ShowErrorDialog(QStringLiteral("ProcessCustomFile"), QStringLiteral("File dialog is not created"));
        return;
    }
    if (!Proc) {
        TDialogUtils::ShowErrorDialog(QStringLiteral("ProcessCustomFile"),
                                      QStringLiteral("FileName Proc is not assigned"));
        return;
    }
    const QString start =
        Dialog->FileName().isEmpty() ? GetDefaultFileName(Prefix, Dialog->DefaultExt()) : Dialog->FileName();
    const QString chosen = TFileUtils::GetFileNameByDialog(Dialog, start);
    if (chosen.isEmpty()) return;
    Proc(chosen);
    if (ShowInfo) ShowFileSizeAndTime(chosen);
}
