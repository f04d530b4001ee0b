// The file commands of the KV24-SQZ window: settings and configuration files, default settings kept in
// the model database, the Excel exchange and the folder import of configuration presets.

#include "ufrmKV24_SQZ.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "FileDialogs.h"
#include "Forms.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Const.h"
#include "KV61/KV61Forms/uKV61_frmProgress.h"
#include "KV61/KV61Forms/ufrm61_DBTreePage.h"
#include "TDialogUtils.h"
#include "TFDConnection.h"
#include "TFileUtils.h"
#include "TStrings.h"
#include "uBasicLib.h"
#include "uCommonObj.h"
#include "uDataFlow.h"
#include "uKV24_Common.h"
#include "uKV24_SQZ_ImpExp.h"
#include "uKV24_SQZ_ModBusMap.h"
#include "uKV24_SQZ_frmInfo.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uTextViewer.h"
#include "udmAddrNames.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

namespace {

// Passed as AFileName, this name selects the default settings kept in the model database instead
// of a file, and it also becomes part of their storage key.
const QString cDefValues = QStringLiteral("setDefValues");

using KV24::WithExtension;

TStrStrFunc ProgramTexts()
{
    return [](const QString& Key) { return TDataFlow::LangText(Key); };
}

// The message of Key ("caption|text" with "%s") showing the file's name.
void ShowFileMessage(const QString& Key, const QString& FileName)
{
    // The message shows the bare file name; the directory is dropped.
    TDialogUtils::ShowCustomInfoDialogEx(Key, QFileInfo(FileName).fileName(), ProgramTexts(), dlgInfo);
}

} // namespace

// The result is one path. Callers split it into the dialog's initial directory and its proposed
// file name.
QString TfrmKV24_SQZ::DialogStartFile(const QString& StorageKey, const QString& DefaultExt) const
{
    return KV24::DialogStartFile(Info(), StorageKey, DefaultExt);
}

namespace {

// The key a page's granted password reports. Only the first page is asked, and the page selectors (1
// configuration, 2 settings) are not the passwords' keys (configuration 2, settings 1): the command waits
// for this key, else it would never run.
int SqzGrantKey(Tfrm61_DBTreePage* Page)
{
    return Page ? Page->GetKVPasswordKey() : 0;
}

} // namespace

// Checks the password of the page chosen by Keys, then runs LoadConfigSteps. A non-empty ATitle
// means loading from a file, asking for one when AFileName is empty. An empty ATitle means either
// the stored defaults (AFileName is cDefValues) or the lines already in fGlobalDataList.
// OnConfigAcceptedEvent fires just for an accepted transfer, so its handlers need not test
// IsConfigAccepted.
void TfrmKV24_SQZ::LoadConfigToKV24(const QString& ATitle, const QString& ADefaultExt,
                                    const TNotifyEvent& OnConfigAcceptedEvent, int Keys,
                                    const QString& AFileName, const QString& AStatusCol,
                                    const QString& AFilter)
{
    // Cleared before the early return below, so a result left by an earlier command can't pass for
    // this one.
    IsConfigAccepted = false;
    Tfrm61_DBTreePage* pages[2];
    GetFramesByPassword(Keys, pages);
    // A command is guarded by a page's password: without the page there is nothing to grant it.
    if (!pages[0]) return;
    // The steps are handed over as a callback that captures its arguments by value, because it may
    // run after this method has returned. The guarded pointer covers a window closed in the
    // meantime.
    const QPointer<TfrmKV24_SQZ> self(this);
    CheckPasswordForConfigPages(pages[0], nullptr, SqzGrantKey(pages[0]), [=] {
        if (!self) return;
        self->LoadConfigSteps(ATitle, ADefaultExt, AFileName, AStatusCol, AFilter);
        // LoadConfigSteps opens modal dialogs, during which the window can be destroyed, so self
        // is tested a second time.
        if (self && self->IsConfigAccepted && OnConfigAcceptedEvent.Assigned())
            OnConfigAcceptedEvent(self.data());
    });
}

// Picks the source, prepares the transfer form, lets the user run it modally and reports the
// outcome. Each early return leaves IsConfigAccepted false, which keeps the caller's follow-up
// event from firing.
void TfrmKV24_SQZ::LoadConfigSteps(const QString& ATitle, const QString& ADefaultExt,
                                   const QString& AFileName, const QString& AStatusCol,
                                   const QString& AFilter)
{
    // The page in front is read again whatever the load did.
    struct TRefresh
    {
        // Declared ahead of the first return, so its destructor also runs after a missing info
        // object, a cancelled dialog or an unreadable source.
        TfrmKV24_SQZ* Window;
        ~TRefresh() { Window->RefreshActivePage(); }
    } refresh{this};
    TKV61Common_Info* info = Info();
    if (!info) return;
    IsConfigAccepted = false;
    const bool defaults = AFileName == cDefValues;
    if (ATitle.isEmpty() && defaults && !TBasicLib::ConfirmDefaultUstWriteToDev()) return;

    auto transfer = std::make_unique<TKV24_SQZ_FileToDev>(this);
    transfer->InitWithInfo(info);
    // The name stored with the default configuration is used for the old device; without one, the
    // old and the new name are the same.
    const QString oldName = info->GetStorageStrValue(QStringLiteral("DefConfig\\Old_DevName"));
    transfer->Old_DevName = oldName.isEmpty() ? info->DevIdentName() : oldName;
    transfer->DevName = info->DevIdentName();
    transfer->Ver_PO_CPU = SpecText();
    transfer->SetColumnName(QStringLiteral("RegData"), QStringLiteral("RegName"), AStatusCol, QString());

    QString source = AFileName;
    if (!ATitle.isEmpty()) {
        // A name passed in together with a title skips the dialog. LoadConfigAcceptedEvent uses
        // this to load the second file of a pair.
        if (source.isEmpty()) {
            TOpenDialog dialog(this);
            dialog.SetTitle(ATitle);
            dialog.SetDefaultExt(ADefaultExt);
            dialog.SetFilter(AFilter);
            const QString start = DialogStartFile(QStringLiteral("DataFlow\\SetFromFile"), ADefaultExt);
            dialog.SetInitialDir(QFileInfo(start).path());
            dialog.SetFileName(QFileInfo(start).fileName());
            if (!dialog.Execute()) return;
            source = dialog.FileName();
        }
        // Stored under the key that DialogStartFile is given above, so the next dialog can start
        // from this file.
        info->SetMapStorageStrValue(QStringLiteral("DataFlow\\SetFromFile"), source);
        // LoadCompleted reports this name, and LoadConfigAcceptedEvent derives the name of the
        // .con file from it.
        ConfigFileName = source;
    } else if (defaults) {
        // The key joins the column, the file name and the first character of the specification.
        // With DevSet, setDefValues and a specification starting with 7 it is
        // DefConfig_DevSet\setDefValues_7. The value is the settings text itself, not a path.
        source = info->GetStorageStrValue(QStringLiteral("DefConfig_") + AStatusCol + u'\\' + AFileName +
                                          u'_' + SpecText().left(1));
        if (source.isEmpty()) {
            TDataFlow::ShowProgramDialog(QStringLiteral("DataFlow\\DefaultSettingsNotFound"), dlgError);
            return;
        }
        // Must precede the IsActive test below, which decides whether old address names are
        // translated.
        dmAddrNames->SetConnection(info->GetDevDBCon());
    } else {
        // The lines the Excel import made.
        transfer->GetDataList()->Assign(*fGlobalDataList);
        // The lines are already in the transfer's list, so OpenTextFile gets neither a path nor a
        // text.
        source.clear();
    }
    // Stays empty when the address names are inactive. Otherwise it holds a guarded pointer and
    // answers with an empty string once the module is gone.
    TAddrNameTransFunc translate;
    if (dmAddrNames->IsActive())
        translate = [names = QPointer<TdmAddrNames>(dmAddrNames)](const QString& Old) {
            return names ? names->FindNewAddrName(Old) : QString();
        };
    // The last argument is true when source holds the text itself, which is the defaults case. It
    // is false for a file, which has a title, and for the Excel lines, whose source is empty. A
    // negative result ends the load before the transfer form is shown.
    if (transfer->OpenTextFile(source, translate, ATitle.isEmpty() && !source.isEmpty()) < 0) return;

    if (frmInfo) frmInfo->LoadCustomDataTypes();
    transfer->frmDataFlow()->ShowModal();
    IsConfigAccepted = transfer->ModalResult() == mrOk;
    if (!IsConfigAccepted) return;
    LoadCompleted(defaults && ATitle.isEmpty());
}

// Runs after an accepted transfer. Defaults clear the status panel; otherwise the panel shows
// ConfigFileName or, when that is empty, the last Excel file. If both are empty, the panel keeps
// its text and no message appears.
void TfrmKV24_SQZ::LoadCompleted(bool Defaults)
{
    fGlobalDataList->Clear();
    // The status bar or its panel may be absent; the messages below are shown regardless.
    TStatusPanel* panel = sb ? sb->Panel(3) : nullptr;
    if (Defaults) {
        if (panel) panel->SetText(QString());
        TDialogUtils::ShowCustomLangDialog(QStringLiteral("ImportDataCaption\\DefDataMessage|DefDataCaption"),
                                           ProgramTexts(), dlgInfo);
    } else if (ConfigFileName.isEmpty()) {
        if (LastExcelFileName().isEmpty()) return;
        if (panel) panel->SetText(LastExcelFileName());
        TDialogUtils::ShowCustomInfoDialogEx(QStringLiteral("ImportSet\\Export_OK_Msg"),
                                             QFileInfo(LastExcelFileName()).fileName(), ProgramTexts(),
                                             dlgInfo);
    } else {
        if (panel) panel->SetText(ConfigFileName);
        ShowFileMessage(QStringLiteral("MainProg\\LoadSettingsMsg"), ConfigFileName);
    }
}

// Reads the device through a modal transfer form and delivers the result by the arguments: with a
// title to a file, without a title but with a name to the model database, and with neither to
// TotalRegList. A cancelled file dialog returns before OnConfigAcceptedEvent, but a rejected
// transfer still fires it, so handlers must test IsConfigAccepted themselves.
void TfrmKV24_SQZ::SaveConfigFromKV24(const QString& ATitle, const QString& ADefaultExt,
                                      const TNotifyEvent& OnConfigAcceptedEvent, const QString& AFileName,
                                      const QString& AStatusCol, const QString& AFilter)
{
    TKV61Common_Info* info = Info();
    if (!info) return;
    IsConfigAccepted = false;
    QString name = AFileName;
    if (!ATitle.isEmpty() && name.isEmpty()) {
        TSaveDialog dialog(this);
        dialog.SetTitle(ATitle);
        dialog.SetDefaultExt(ADefaultExt);
        dialog.SetFilter(AFilter);
        const QString start = DialogStartFile(QStringLiteral("DataFlow\\UstToFile"), ADefaultExt);
        dialog.SetInitialDir(QFileInfo(start).path());
        dialog.SetFileName(QFileInfo(start).fileName());
        if (!dialog.Execute()) return;
        name = dialog.FileName();
    }

    // Declared before the transfer, which may be given its address, so that it outlives the
    // transfer on every path.
    TStringList list;
    std::unique_ptr<TUstToFile> transfer(CreateUstToFile());
    transfer->Init(info->GetDevDBCon(), info->Client, info->GetMBTypeInfo());
    transfer->DevName = info->DevIdentName() + u'_' + SpecText();
    transfer->Ver_PO_CPU.clear();
    transfer->SetColumnName(QStringLiteral("RegData"), QStringLiteral("RegName"), AStatusCol, QString());
    if (!ATitle.isEmpty()) {
        info->SetMapStorageStrValue(QStringLiteral("DataFlow\\UstToFile"), name);
        transfer->FileName = name;
        ConfigFileName = name;
    } else {
        // Without a title the lines are collected in memory and placed further down.
        transfer->SetDataList(&list);
    }
    transfer->frmDataFlow()->ShowModal();
    // Has to be read before the reset on the next line destroys the form.
    IsConfigAccepted = transfer->ModalResult() == mrOk;
    transfer.reset();
    // A failed read stores and reports nothing.
    if (IsConfigAccepted) {
        if (!ATitle.isEmpty()) {
            if (TStatusPanel* panel = sb ? sb->Panel(3) : nullptr) panel->SetText(ConfigFileName);
            ShowFileMessage(QStringLiteral("MainProg\\SaveSettingsMsg"), ConfigFileName);
        } else if (!name.isEmpty()) {
            // The whole list is stored as one text value under a key made of the column and the
            // name.
            info->SetMapStorageStrValue(QStringLiteral("DefConfig_") + AStatusCol + u'\\' + name,
                                        list.Text());
        } else {
            TotalRegList->Clear();
            // Starts at 1 because the first line is left out: three lines give two entries, and
            // one line or none leaves TotalRegList empty.
            for (int i = 1; i < list.Count(); ++i)
                TotalRegList->Add(list.Strings(i));
        }
    }
    // Reached for accepted and rejected transfers alike.
    if (OnConfigAcceptedEvent.Assigned()) OnConfigAcceptedEvent(this);
}

void TfrmKV24_SQZ::mmSaveUstToPCClick()
{
    SaveConfigFromKV24(KV61::setTitleSave, QStringLiteral(".set"), TNotifyEvent(), QString(),
                       QStringLiteral("DevSet"), KV61::setFilter);
}

void TfrmKV24_SQZ::mmLoadUstFromPCClick()
{
    LoadConfigToKV24(KV61::setTitleOpen, QStringLiteral(".set"), TNotifyEvent(), 2, QString(),
                     QStringLiteral("DevSet"), KV61::setFilter);
}

// The empty title together with cDefValues leads LoadConfigSteps to the stored text and to its
// confirmation question.
void TfrmKV24_SQZ::mmLoadDefUstFromPCClick()
{
    LoadConfigToKV24(QString(), QString(), TNotifyEvent(), 513, cDefValues, QStringLiteral("DevSet"),
                     QString());
}

void TfrmKV24_SQZ::mmSaveDefUstToPCClick()
{
    SaveConfigFromKV24(QString(), QString(), TNotifyEvent(), cDefValues, QStringLiteral("DevUst"), QString());
}

void TfrmKV24_SQZ::mmSaveConfigToPCClick()
{
    SaveConfigFromKV24(KV61::conTitleSave, QStringLiteral(".con"), TNotifyEvent(), QString(),
                       QStringLiteral("DevConf"), KV61::conFilter);
}

void TfrmKV24_SQZ::mmLoadConfigFromPCClick()
{
    LoadConfigToKV24(KV61::conTitleOpen, QStringLiteral(".con"), TNotifyEvent(), 1, QString(),
                     QStringLiteral("DevConf"), KV61::conFilter);
}

// Saves a pair of files: the settings go first to the file the user picks, then
// SaveConfigAcceptedEvent saves the configuration beside it without a second dialog.
void TfrmKV24_SQZ::mmSaveAllToPCClick()
{
    SaveConfigFromKV24(KV61::setTitleSave, QStringLiteral(".set"),
                       TNotifyEvent(this, &TfrmKV24_SQZ::SaveConfigAcceptedEvent), QString(),
                       QStringLiteral("DevUst"), KV61::setFilter);
}

void TfrmKV24_SQZ::SaveConfigAcceptedEvent(QObject*)
{
    // The event also arrives after a rejected transfer, hence the flag test.
    if (!IsConfigAccepted || ConfigFileName.isEmpty()) return;
    // As a name is passed, no dialog opens, and the title just selects the file branch. The empty
    // event ends the chain after the second file. The call replaces ConfigFileName with the .con
    // name.
    SaveConfigFromKV24(KV61::conTitleOpen, QStringLiteral(".con"), TNotifyEvent(),
                       WithExtension(ConfigFileName, QStringLiteral(".con")), QStringLiteral("DevConf"),
                       KV61::conFilter);
}

// Counterpart of mmSaveAllToPCClick. The settings and the configuration belong to different page
// selectors, 2 and 1, so each load passes its own password check.
void TfrmKV24_SQZ::mmLoadAllFromPCClick()
{
    LoadConfigToKV24(KV61::setTitleOpen, QStringLiteral(".set"),
                     TNotifyEvent(this, &TfrmKV24_SQZ::LoadConfigAcceptedEvent), 2, QString(),
                     QStringLiteral("DevUst"), KV61::setFilter);
}

void TfrmKV24_SQZ::LoadConfigAcceptedEvent(QObject*)
{
    if (ConfigFileName.isEmpty()) return;
    const QString config = WithExtension(ConfigFileName, QStringLiteral(".con"));
    // A settings file without a .con beside it is a normal case: the settings stay loaded and
    // nothing more happens.
    if (!QFileInfo(config).isFile()) return;
    LoadConfigToKV24(KV61::conTitleOpen, QStringLiteral(".con"), TNotifyEvent(), 1, config,
                     QStringLiteral("DevConf"), KV61::conFilter);
}

// A null List keeps the lines already in fGlobalDataList. They are converted in place first, since
// the empty title and name make LoadConfigSteps take its data from that list.
void TfrmKV24_SQZ::LoadAllTextData(TStrings* List)
{
    if (List) fGlobalDataList->Assign(*List);
    KV24::ExcelLinesToModelText(fGlobalDataList.get(), SpecText());
    LoadConfigToKV24(QString(), QString(), TNotifyEvent(), 1, QString(), QStringLiteral("DevSet"), QString());
}

void TfrmKV24_SQZ::mnuExportAsXLSClick()
{
    ExportAsXLS();
}

// The password is checked before the import starts, under the same page selector that
// LoadAllTextData uses for its load.
void TfrmKV24_SQZ::mnuImportFromXLSClick()
{
    IsConfigAccepted = false;
    Tfrm61_DBTreePage* pages[2];
    GetFramesByPassword(1, pages);
    if (!pages[0]) return;
    const QPointer<TfrmKV24_SQZ> self(this);
    CheckPasswordForConfigPages(pages[0], nullptr, SqzGrantKey(pages[0]), [self] {
        if (self) self->ImportFromXLS();
    });
}

void TfrmKV24_SQZ::mmLoadConfigFromDirClick()
{
    QString dir = TKVPaths::DataDir();
    if (!TFileUtils::SelectDirectory(QStringLiteral("Select Directory"), TKVPaths::DataDir(), dir, 0, this))
        return;
    LoadConfigFromDir(dir);
}

// Matches each .con file of the folder, by its name, to a column of the configuration menu and
// writes its content there. Matching is completed for all files first: a single unknown name shows
// the list of unknown names and nothing is written.
void TfrmKV24_SQZ::LoadConfigFromDir(const QString& Dir)
{
    TKV61Common_Info* info = Info();
    auto* map = info ? qobject_cast<TKV24_SQZ_ModBusMap*>(info->ModBusMap()) : nullptr;
    const QDir folder(Dir);
    if (!map || Dir.isEmpty() || !folder.exists()) return;
    // Subfolders are not searched, and the files are taken in name order.
    const QFileInfoList files = folder.entryInfoList({QStringLiteral("*.con")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) return;
    map->FillConfigMenuList();
    TConvertStringList* menu = map->ConfigMenuList();
    QStringList targets, paths, missing;
    for (const QFileInfo& file : files) {
        // Cuts just the last suffix, so a caption may contain dots: "1.2.con" gives "1.2".
        QString caption = file.completeBaseName();
        const int analog = caption.indexOf(QStringLiteral("аналог"));
        if (analog >= 0) caption.replace(analog, 6, QStringLiteral("Аналогично"));
        // File names may be typed with Cyrillic letters that look like the Latin ones of the captions.
        QString column = menu->GetSource(caption, QString());
        // The replacements add up and the lookup is repeated after each one. A caption with
        // Cyrillic С and М is tried as typed, then with a Latin C, then with both letters Latin.
        // The first match stops the loop.
        for (const auto& [cyr, lat] : {std::pair{u'С', u'C'}, std::pair{u'М', u'M'}, std::pair{u'Р', u'P'}}) {
            if (!column.isEmpty()) break;
            caption.replace(QChar(cyr), QChar(lat));
            column = menu->GetSource(caption, QString());
        }
        if (column.isEmpty()) {
            missing << file.completeBaseName();
            continue;
        }
        // Both lists grow together, so one index addresses a file and its column.
        targets << column;
        paths << file.absoluteFilePath();
    }
    if (!missing.isEmpty()) {
        TStringList lines;
        lines.SetText(missing.join(u'\n'));
        ViewListAsText(&lines, QString(),
                       QStringLiteral("Not found Values: ") + QString::number(missing.size()));
        return;
    }
    // Needed by the name lookup in the progress callback and released after the run.
    dmAddrNames->SetConnection(info->GetDevDBCon());
    int written = 0;
    const int count = int(paths.size());
    const QPointer<TfrmKV24_SQZ> self(this);
    KV61::RunProgress(count, QStringLiteral("Обработка файлов"), QStringLiteral("Отмена"), true, nullptr,
                      [&](int Item) {
                          // Item counts from 1: with three files, items 1 to 3 address indexes 0
                          // to 2. Other values are ignored.
                          if (Item < 1 || Item > count || !self) return;
                          const QString path = paths[Item - 1];
                          if (!QFileInfo::exists(path)) return;
                          TStringList lines;
                          // A file that vanished or can't be read is skipped without a message; it
                          // shows up as the difference between the two numbers at the end.
                          if (TFileUtils::LoadTextFromFile(path, &lines) < 0) return;
                          map->WriteConfigDataFromList(
                              &lines, targets[Item - 1],
                              [names = QPointer<TdmAddrNames>(dmAddrNames)](const QString& Name) {
                                  // A name without a translation is kept as it stands, so its line
                                  // still reaches the map under the old name.
                                  const QString found = names ? names->FindNewAddrName(Name) : QString();
                                  return found.isEmpty() ? Name : found;
                              },
                              1);
                          ++written;
                      });
    // The window may have been closed while the progress was running.
    if (!self) return;
    dmAddrNames->SetConnection(nullptr);
    TDialogUtils::ShowInfoDialog(QString(),
                                 QStringLiteral("Files processed: %1 of %2").arg(written).arg(count));
}
