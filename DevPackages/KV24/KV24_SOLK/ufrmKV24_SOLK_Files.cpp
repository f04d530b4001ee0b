// The file commands of the KV24-SOLK window: settings and configuration files, default settings kept in
// the model database, the factory settings and the emulation copy.

#include "ufrmKV24_SOLK.h"

#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "TStrings.h"
#include "uBasicLib.h"
#include "uDataFlow.h"
#include "uKV24_Common.h"

#include <QFileInfo>
#include <QMetaObject>
#include <memory>

namespace {

// With an empty title this serves as the last part of the storage key for the default settings,
// not as a file name: DefConfig_DevUst\setDefValues.
const QString cDefValues = QStringLiteral("setDefValues");
const QString cUstTitleSave = QStringLiteral("Сохранить настройки как ...");
const QString cUstTitleOpen = QStringLiteral("Открыть настройки из файла ...");
const QString cConTitleSave = QStringLiteral("Сохранить конфигурацию как ...");
const QString cConTitleOpen = QStringLiteral("Открыть конфигурацию из файла ...");
const QString cUstFilter = QStringLiteral("Уставки (*.ust)|*.ust");
const QString cConFilter = QStringLiteral("Конфигурации (*.con)|*.con");

} // namespace

// Starts a load that goes on after this method has returned: it sets the password key, asks for
// the password and leaves the transfer to LoadSteps. A caller that needs the outcome passes
// OnConfigAccepted, since IsConfigAccepted is still false when control comes back.
void TfrmKV24_SOLK::LoadConfigToKV24(const QString& ATitle, const QString& ADefaultExt, const QString& AFilter,
                                     const QString& AStatusCol, const QString& AFileName, int Keys,
                                     const std::function<void()>& OnConfigAccepted)
{
    IsConfigAccepted = false;
    TKV61Common_Info* info = Info();
    if (!info) return;
    info->KVPasswordKey = Keys;
    TKV61_Password* password = info->GetKVPassword();
    if (!password) return;
    // The reply may come when the window or the password object is gone, so both are held by
    // QPointer and checked again at each stage. The lambdas capture by value because the
    // parameters are references, some to temporaries that die when the calling command returns.
    const QPointer<TfrmKV24_SOLK> self(this);
    const QPointer<TKV61_Password> guard(password);
    // The transfer runs its own modal window: it starts once the password reply has been handled.
    password->UpdatePassword([=] {
        if (!self) return;
        QMetaObject::invokeMethod(
            self.data(),
            [=] {
                // Runs from the event loop, and Qt does not support exceptions that leave an event
                // handler, so the whole step is wrapped. A refused password ends the command here,
                // before LoadSteps and its page refresh.
                Guarded([&] {
                    if (!self || !guard || !guard->CheckAccess()) return;
                    self->LoadSteps(ATitle, ADefaultExt, AFilter, AStatusCol, AFileName, OnConfigAccepted);
                });
            },
            Qt::QueuedConnection);
    });
}

// ATitle chooses the source. With a title the settings come from a file: AFileName if given,
// otherwise the one picked in a dialog. Without a title AFileName is the name of an entry in the
// storage, and the text found there is sent. It expects access to have been checked already, as
// LoadConfigToKV24 does.
void TfrmKV24_SOLK::LoadSteps(const QString& ATitle, const QString& ADefaultExt, const QString& AFilter,
                              const QString& AStatusCol, const QString& AFileName,
                              const std::function<void()>& OnConfigAccepted)
{
    // Refreshes the active page on every way out, be it a missing Info, a cancelled dialog, absent
    // defaults or a finished transfer. Being declared first it is destroyed last, so the refresh
    // comes after the transfer object is gone.
    struct TRefresh
    {
        TfrmKV24_SOLK* Window;
        ~TRefresh() { Window->RefreshActivePage(); }
    } refresh{this};
    TKV61Common_Info* info = Info();
    if (!info) return;
    // Declared before the transfer, which is given a pointer to it, so that the list outlives its
    // user.
    TStringList list;
    auto transfer = std::make_unique<TFileToDev>(this);
    transfer->Init(info->GetDevDBCon(), info->Client, info->GetMBTypeInfo());
    transfer->DevName = info->DevIdentName();
    transfer->Ver_PO_CPU = SpecText();
    transfer->SetColumnName(QStringLiteral("RegData"), QStringLiteral("RegName"), AStatusCol, QString());
    QString name = AFileName;
    // A title together with a name skips the dialog; mmLoadAllFromPCClick uses this for its second
    // file.
    if (!ATitle.isEmpty() && name.isEmpty()) {
        TOpenDialog dialog(this);
        name = KV24::ChooseFile(dialog, info, QStringLiteral("DataFlow\\SetFromFile"), ATitle, ADefaultExt, AFilter);
        if (name.isEmpty()) return;
    }
    if (!ATitle.isEmpty()) {
        // The name is stored under the key the dialog was given. ConfigFileName is set before the
        // transfer runs because the callback derives the companion file's name from it.
        info->SetMapStorageStrValue(QStringLiteral("DataFlow\\SetFromFile"), name);
        ConfigFileName = name;
        transfer->FileName = name;
    } else {
        // The key must be built just as SaveConfigFromKV24 builds it: status column DevUst and
        // name setDefValues give DefConfig_DevUst\setDefValues. An empty text counts as no stored
        // defaults and is reported instead of being sent.
        const QString stored = info->GetStorageStrValue(QStringLiteral("DefConfig_") + AStatusCol + u'\\' + name);
        if (stored.isEmpty()) {
            TDataFlow::ShowProgramDialog(QStringLiteral("DataFlow\\DefaultSettingsNotFound"), dlgError);
            return;
        }
        list.SetText(stored);
        transfer->SetDataList(&list);
    }
    transfer->frmDataFlow()->ShowModal();
    IsConfigAccepted = transfer->ModalResult() == mrOk;
    // The callback runs only after an accepted transfer, while the transfer object still exists
    // and the page is not yet refreshed. Work that opens another transfer should therefore be
    // queued, as mmLoadAllFromPCClick does.
    if (IsConfigAccepted && OnConfigAccepted) OnConfigAccepted();
}

// The counterpart of LoadSteps, without a password: a title means a file, no title means the
// storage entry named by AFileName. It runs to the end before returning, apart from what the
// callback may queue.
void TfrmKV24_SOLK::SaveConfigFromKV24(const QString& ATitle, const QString& ADefaultExt, const QString& AFilter,
                                       const QString& AStatusCol, const QString& AFileName,
                                       const std::function<void()>& OnConfigAccepted)
{
    TKV61Common_Info* info = Info();
    if (!info) return;
    QString name = AFileName;
    if (!ATitle.isEmpty() && name.isEmpty()) {
        TSaveDialog dialog(this);
        name = KV24::ChooseFile(dialog, info, QStringLiteral("DataFlow\\UstToFile"), ATitle, ADefaultExt, AFilter);
        if (name.isEmpty()) return;
    }
    TStringList list;
    std::unique_ptr<TUstToFile> transfer(CreateUstToFile());
    transfer->Init(info->GetDevDBCon(), info->Client, info->GetMBTypeInfo());
    // The device name and the type text travel in one field, joined by a bar, and Ver_PO_CPU stays
    // empty; the load passes the two separately.
    transfer->DevName = info->DevIdentName() + u'|' + SpecText();
    transfer->Ver_PO_CPU.clear();
    transfer->SetColumnName(QStringLiteral("RegData"), QStringLiteral("RegName"), AStatusCol, QString());
    if (!ATitle.isEmpty()) {
        info->SetMapStorageStrValue(QStringLiteral("DataFlow\\UstToFile"), name);
        transfer->FileName = name;
        ConfigFileName = name;
    } else {
        // With no file the transfer collects its output in the list, whose text goes to the
        // storage afterwards.
        transfer->SetDataList(&list);
    }
    transfer->frmDataFlow()->ShowModal();
    // The result has to be read before the reset, which destroys the transfer while the list it
    // pointed to lives on.
    const bool done = transfer->ModalResult() == mrOk;
    transfer.reset();
    // A failed read stores nothing.
    if (done && ATitle.isEmpty())
        info->SetMapStorageStrValue(QStringLiteral("DefConfig_") + AStatusCol + u'\\' + name, list.Text());
    // The first transfer is already destroyed here, so the callback can start another at once, as
    // mmSaveAllToPCClick does.
    if (OnConfigAccepted) OnConfigAccepted();
}

void TfrmKV24_SOLK::mmSaveUstToPCClick()
{
    SaveConfigFromKV24(cUstTitleSave, QStringLiteral(".ust"), cUstFilter, QStringLiteral("DevUst"), QString());
}

void TfrmKV24_SOLK::mmLoadUstToKV24SQClick()
{
    LoadConfigToKV24(cUstTitleOpen, QStringLiteral(".ust"), cUstFilter, QStringLiteral("DevUst"), QString(), 2);
}

void TfrmKV24_SOLK::mniLoadDefUstToKV24SQClick()
{
    LoadConfigToKV24(QString(), QString(), QString(), QStringLiteral("DevUst"), cDefValues, 2);
}

// Reads the settings from the device into the storage entry that mniLoadDefUstToKV24SQClick later
// sends back; no file takes part.
void TfrmKV24_SOLK::mmSaveDefUstFromPCClick()
{
    SaveConfigFromKV24(QString(), QString(), QString(), QStringLiteral("DevUst"), cDefValues);
}

// Despite its name the command writes a file: it reads the device and saves a .con configuration.
void TfrmKV24_SOLK::mmSaveConfigToKV24SQClick()
{
    SaveConfigFromKV24(cConTitleSave, QStringLiteral(".con"), cConFilter, QStringLiteral("DevUst"), QString());
}

void TfrmKV24_SOLK::mmLoadConfigToKV24SQClick()
{
    LoadConfigToKV24(cConTitleOpen, QStringLiteral(".con"), cConFilter, QStringLiteral("DevUst"), QString(), 2);
}

// Asks for one name only. The second save takes its path from ConfigFileName, which the first has
// just set; cancelling the dialog returns before the callback, so neither file is written.
void TfrmKV24_SOLK::mmSaveAllToPCClick()
{
    const QPointer<TfrmKV24_SOLK> self(this);
    SaveConfigFromKV24(cUstTitleSave, QStringLiteral(".ust"), cUstFilter, QStringLiteral("DevUst"), QString(),
                       [self] {
                           if (!self) return;
                           // The configuration file beside the settings file, without a dialog.
                           self->SaveConfigFromKV24(cConTitleOpen, QStringLiteral(".con"), cConFilter,
                                                    QStringLiteral("DevUst"),
                                                    KV24::WithExtension(self->ConfigFileName, QStringLiteral(".con")));
                       });
}

void TfrmKV24_SOLK::mmLoadAllFromPCClick()
{
    const QPointer<TfrmKV24_SOLK> self(this);
    LoadConfigToKV24(cUstTitleOpen, QStringLiteral(".ust"), cUstFilter, QStringLiteral("DevUst"), QString(), 2,
                     [self] {
                         if (!self) return;
                         // Worked out now and captured by value, because the second load
                         // overwrites ConfigFileName with the .con path.
                         const QString con = KV24::WithExtension(self->ConfigFileName, QStringLiteral(".con"));
                         // A settings file without a configuration beside it is a normal case: the
                         // settings alone are loaded, with no message.
                         if (!QFileInfo::exists(con)) return;
                         // Queued so that LoadSteps can first unwind, destroying its transfer and
                         // refreshing the page. The second load then goes through the password
                         // step again.
                         QMetaObject::invokeMethod(
                             self.data(),
                             [self, con] {
                                 if (self)
                                     self->LoadConfigToKV24(cConTitleOpen, QStringLiteral(".con"), cConFilter,
                                                            QStringLiteral("DevUst"), con, 2);
                             },
                             Qt::QueuedConnection);
                     });
}

void TfrmKV24_SOLK::mmDefaultUstToDevClick()
{
    TKV61Common_Info* info = Info();
    // The key stays as it is: the command asks the password the engineer last worked under.
    TKV61_Password* password = info ? info->GetKVPassword() : nullptr;
    if (!password) return;
    const QPointer<TfrmKV24_SOLK> self(this);
    const QPointer<TKV61_Password> guard(password);
    password->UpdatePassword([self, guard] {
        if (!self) return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, guard] {
                Guarded([&] {
                    if (!self || !guard || !guard->CheckAccess()) return;
                    TKV61Common_Info* devInfo = self->Info();
                    // The question is asked only after the password has been accepted. Declining
                    // skips the write, but the page is still refreshed.
                    if (devInfo && TBasicLib::ConfirmDefaultUstWriteToDev()) {
                        auto transfer = std::make_unique<TDBToDev>(self.data());
                        transfer->Init(devInfo->GetDevDBCon(), devInfo->Client, devInfo->GetMBTypeInfo());
                        transfer->SetColumnName(QStringLiteral("RegData"), QStringLiteral("RegName"),
                                                QStringLiteral("DevUst"), QStringLiteral("DevUstData"));
                        transfer->frmDataFlow()->ShowModal();
                    }
                    // The modal windows above run their own event loops, during which this window
                    // may have been destroyed, hence the new check.
                    if (self) self->RefreshActivePage();
                });
            },
            Qt::QueuedConnection);
    });
}

// Copies data from the device into one pair of database columns, the status and the data: DevUst
// with DevUstData for the defaults, Emul with EmulData for the emulation copy.
void TfrmKV24_SOLK::DevToDB(const QString& StatusCol, const QString& Column)
{
    TKV61Common_Info* info = Info();
    if (!info) return;
    auto transfer = std::make_unique<TDevToDB>(this);
    transfer->Init(info->GetDevDBCon(), info->Client, info->GetMBTypeInfo());
    transfer->SetColumnName(QStringLiteral("RegData"), QStringLiteral("RegName"), StatusCol, Column);
    transfer->frmDataFlow()->ShowModal();
}

// Fills the same columns that mmDefaultUstToDevClick writes back to the device, so the two
// commands must keep naming the same pair.
void TfrmKV24_SOLK::mmSaveUstAsDefaultClick()
{
    DevToDB(QStringLiteral("DevUst"), QStringLiteral("DevUstData"));
}

void TfrmKV24_SOLK::mmDevDataToEmulClick()
{
    DevToDB(QStringLiteral("Emul"), QStringLiteral("EmulData"));
}
