// Settings files of the device window: the memory image saved as named register values or as binary
// cluster records with a trailing CRC, and loaded back from such a file or from the model's defaults.
// A load fills the image and the pages only; writing it to the relay stays the user's next step.

#include "KV61RT/MainForm.h"
#include "KV61RT/PropLanguage.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "FileDialogs.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/Num.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/Lib/RegInfo/Routines.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "KV61RT/Lib/VclProcs.h"
#include "Classes.h"
#include "Menus.h"
#include "TKeybdUtils.h"
#include "Ok_Cancel_Dlg.h"
#include "ufrmSelectItem.h"
#include "uBaseInputQuery.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uRegCtlManager.h"
#include "uTextViewer.h"
#include "uCancelWindow.h"
#include "uDevModBusProxyExt.h"
#include "uSafeObjects.h"
#include "ExceptionGuard.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace KV61RT {

namespace Forms_Files_impl {

const QString cUST = QStringLiteral("MapSetingsB_UST");
const QString cUstCRC = QStringLiteral("MapSetingsB_UstCRC16");
const QString cUserInfo = QStringLiteral("MapSetingsB_UserInfo");
const QString cDevInfo = QStringLiteral("DevInfo");
// The file kinds after the translated name of the settings files.
const QString cOpenFilter =
    QStringLiteral(" (*.set)|*.set|Binary files (*.bin)|*.bin|Text files (*.txt)|*.txt");
const QString cSaveFilter = QStringLiteral(" (*.set)|*.set|Binary files (*.bin)|*.bin");
constexpr int cMaxLoadCount = 100;

// The names of the value-conversion results, as the import list groups them.
const char* const ConvertErrorNames[] = {"None",       "NotFoundObject", "EmptyValue", "NoMinMaxError",
                                         "ConvertError", "RangeError",     "CRCError"};

QString LangText(const QString& Section, const QString& Key)
{
    return KVLib ? KVLib->LangStrFunc(Section, Key) : QString();
}

// The extension the filter's Index-th pattern names ("*.bin" -> "bin").
QString FilterExt(const QString& Filter, int Index)
{
    const QStringList parts = Filter.split(u'|');
    const QString pattern = parts.value(2 * (Index - 1) + 1);
    const qsizetype dot = pattern.lastIndexOf(u'.');
    return dot < 0 ? QStringLiteral("set") : pattern.mid(dot + 1);
}

} // namespace Forms_Files_impl

// --- binary stream helpers ---

void TKV61RT_MainForm::WriteCRCToEndOfMemStream(TBytes& Stream)
{
    const quint16 crc = TLib_Num::CRC16(Stream);
    Stream.append(char(crc & 0xFF));
    Stream.append(char(crc >> 8));
}

bool TKV61RT_MainForm::CheckMemStreamCRC(const TBytes& Stream)
{
    if (Stream.size() < 2) return false;
    // The CRC over the data and its own trailing word is 0 when they match.
    return TLib_Num::CRC16(Stream) == 0;
}

int TKV61RT_MainForm::ReadSettingsRecords(const TBytes& Stream, const QList<TCluster*>& Clusters)
{
    // Every record is read into a copy first: the image changes only when all of them fit the model.
    QList<TBytes> copies;
    qsizetype at = 0;
    int total = 0;
    auto le = [&Stream](qsizetype pos, int count) {
        quint32 v = 0;
        for (int i = count - 1; i >= 0; --i)
            v = (v << 8) | quint8(Stream[pos + i]);
        return v;
    };
    const qsizetype end = Stream.size() - 2; // the trailing CRC is no record
    for (TCluster* c : Clusters) {
        if (!c || !c->Data() || at + 6 > end) return -1;
        const quint32 address = le(at, 4);
        const int size = int(le(at + 4, 2));
        at += 6;
        if (address != c->Adres || size != c->Data()->GetCount() || at + size > end) return -1;
        copies << Stream.mid(at, size);
        at += size;
        total += size;
    }
    for (qsizetype i = 0; i < copies.size(); ++i) {
        TBytes& bytes = Clusters[i]->Data()->Bytes();
        // In place: the control manager keeps pointers into these buffers.
        std::copy(copies[i].cbegin(), copies[i].cend(), bytes.begin());
    }
    return total;
}

// --- save ---

TSettingsKinds TKV61RT_MainForm::GetSettingsKinds(QString& Text)
{
    using namespace Forms_Files_impl;
    QStringList items;
    for (int i = 1; i <= 3; ++i)
        items << LangText(QStringLiteral("SaveSettingsMsg"), QString::number(i));
    TSelectItemDlgParams params;
    params.CancelBtnCaption = LangText(QStringLiteral("MainProg"), QStringLiteral("CancelCaption"));
    params.CustomClientWidth = 380;
    params.ListBoxAsContainer = fMap && fMap->DBGlobal() &&
                                fMap->DBGlobal()->GetStorageIntValue(QStringLiteral("MainForm\\ListBoxAsContainer")) == 1;
    const int index = SelectItemFromList(LangText(QStringLiteral("SaveSettingsMsg"), QStringLiteral("0")), items, 0,
                                         false, {}, nullptr, &params);
    if (index < 0 || index > 2) return {};
    Text = items.value(index);
    static const TSettingsKinds kinds[] = {stkSettings, stkUserNames, stkSettings | stkUserNames};
    return kinds[index];
}

QStringList TKV61RT_MainForm::GetClustersNames(TSettingsKinds Kinds) const
{
    using namespace Forms_Files_impl;
    QStringList names;
    if (Kinds & stkSettings) names << cUST << cUstCRC;
    if (Kinds & stkUserNames) names << cUserInfo;
    return names;
}

QString TKV61RT_MainForm::DefaultSettingsFolder() const
{
    return TKVPaths::DataDir();
}

bool TKV61RT_MainForm::InitFileSettingsDialog(TFileDialog& Dialog, const QString& Title, bool ForSave)
{
    using namespace Forms_Files_impl;
    const QString filter = CommonLangValue(QStringLiteral("Уставки")) + (ForSave ? cSaveFilter : cOpenFilter);
    Dialog.SetFilter(filter);
    Dialog.SetDefaultExt(QStringLiteral("set"));
    Dialog.SetFilterIndex(fCtrlDown ? 2 : 1);
    Dialog.SetDefaultExt(FilterExt(filter, Dialog.FilterIndex()));
    Dialog.SetTitle(Title);
    if (TKV61RT_Dev_DB* db = fMap ? fMap->DBDev() : nullptr)
        SettingsFileName = db->GetStorageStrValue(QStringLiteral("MainForm\\SettingsFileName"));
    const QFileInfo stored(SettingsFileName);
    if (!SettingsFileName.isEmpty() && stored.exists()) {
        Dialog.SetInitialDir(stored.absolutePath());
        Dialog.SetFileName(stored.completeBaseName() + u'.' + Dialog.DefaultExt());
    } else {
        // The program's folder is not writable: the user's data folder and the model's alias.
        QString alias = fMap && fMap->DBDev() ? fMap->DBDev()->DevName().GetPropValue(QStringLiteral("Alias")) : QString();
        if (alias.isEmpty()) alias = DevName();
        if (alias.isEmpty()) alias = QStringLiteral("Settings");
        Dialog.SetInitialDir(DefaultSettingsFolder());
        Dialog.SetFileName(alias + u'.' + Dialog.DefaultExt());
    }
    return true;
}

void TKV61RT_MainForm::mnuSaveToFileClick()
{
    using namespace Forms_Files_impl;
    fCtrlDown = TKeybdUtils::Ctrl_Is_Down();
    QString title;
    fDlgPriorSaveUst = fMap && fMap->DBGlobal() &&
                       fMap->DBGlobal()->GetStorageIntValue(QStringLiteral("MainForm\\DlgPriorSaveUst")) == 1;
    if (fDlgPriorSaveUst) {
        SettingsKinds = GetSettingsKinds(title);
        if (!SettingsKinds) return;
    } else {
        SettingsKinds = stkSettings;
        title = LangText(QStringLiteral("MainProg"), QStringLiteral("SaveSettingsAs"));
    }
    TSaveDialog dialog(this);
    InitFileSettingsDialog(dialog, title, true);
    if (!dialog.Execute()) return;
    SaveSettingsToFile(dialog.FileName());
}

bool TKV61RT_MainForm::SaveSettingsToFile(const QString& FileName)
{
    ApplyChangedData();
    fCtlManager->SaveChangedData();
    TempFileName = FileName;
    IsBinFile = FileName.toLower().endsWith(QStringLiteral(".bin"));
    ZeroNotFoundBits();
    Update_Mem_CRC_Values(-1, nullptr, true);
    const bool ok = IsBinFile ? SaveSettingsAsBinFile(FileName) : SaveSettingsAsTextFile(FileName);
    if (!ok) return false;
    ShowFileSizeAndTime(FileName);
    if (!IsBinFile) WriteSettingsFileNameToDB();
    return true;
}

TBytes TKV61RT_MainForm::SettingsBinImage()
{
    using namespace Forms_Files_impl;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    fMap->SaveClustersToStream(buffer, {cUST, cUstCRC});
    TBytes bytes = buffer.data();
    WriteCRCToEndOfMemStream(bytes);
    return bytes;
}

bool TKV61RT_MainForm::SaveSettingsAsBinFile(const QString& FileName)
{
    QString error;
    if (!WriteWholeFile(FileName, SettingsBinImage(), &error)) {
        ShowErrorDialog(QStringLiteral("SaveSettingsAsBinFile"), error);
        return false;
    }
    return true;
}

QStringList TKV61RT_MainForm::SettingsTextLines()
{
    using namespace Forms_Files_impl;
    TStringList list;
    list.Add(u'[' + cDevInfo + u']');
    fMap->SaveDevInfoToList(list, {QStringLiteral("Ident")});
    list.Add(QString());
    const bool keepAbsent = fMap->GetStorageIntValue(QStringLiteral("AllowRegFunc\\DisableBitIndex")) != 0;
    const bool noWorkData = fDlgPriorSaveUst && (SettingsKinds & stkUserNames);
    const TAllowRegDataFunc allow = [this, keepAbsent, noWorkData](TRegWithData* r, int) -> int {
        if (!r || !r->RegInfo()) return 1;
        if (noWorkData && r->RegInfo()->fPath.GetPath().section(u'_', 0, 0) == QLatin1String("WorcData")) return 0;
        if (!keepAbsent && r->IsBitReg() && IsBitAbsent(r)) return 0;
        return 1;
    };
    const QStringList names = GetClustersNames(SettingsKinds);
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i > 0) list.Add(QString());
        // The cluster's list form starts with its own "[name]" line.
        fMap->SaveClusterToList(list, names[i], allow);
    }
    return list.ToStringList();
}

bool TKV61RT_MainForm::SaveSettingsAsTextFile(const QString& FileName)
{
    QString error;
    if (!WriteWholeFile(FileName, AsciiFileLines(SettingsTextLines()), &error)) {
        ShowErrorDialog(QStringLiteral("SaveSettingsAsTextFile"), error);
        return false;
    }
    return true;
}

void TKV61RT_MainForm::WriteSettingsFileNameToDB()
{
    if (TKV61RT_Dev_DB* db = fMap ? fMap->DBDev() : nullptr)
        db->SetStorageStrValue(QStringLiteral("MainForm\\SettingsFileName"), SettingsFileName.isEmpty() ? TempFileName : SettingsFileName);
    if (SettingsFileName.isEmpty()) SettingsFileName = TempFileName;
    ShowCustomMessageDlg(QStringLiteral("MainProg\\SaveSettingsMsg"), {}, dlgInfo, SettingsFileName);
}

void TKV61RT_MainForm::ShowFileSizeAndTime(const QString& FileName)
{
    TStatusPanel* size = sbStatus->Panel(1);
    TStatusPanel* name = sbStatus->Panel(2);
    if (FileName.isEmpty()) {
        if (size) size->SetText(QString());
        if (name) name->SetText(QString());
        return;
    }
    const QFileInfo info(FileName);
    if (size)
        size->SetText(QStringLiteral("%1 bytes | ").arg(info.size()) +
                      info.lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    const TMenuItem* full = fMenus.value(QStringLiteral("mnuFullFileName"));
    if (name) name->SetText(full && full->Checked() ? info.absoluteFilePath() : info.fileName());
}

// --- absent bits ---

bool TKV61RT_MainForm::IsBitAbsent(TRegWithData* Reg) const
{
    // "MainForm\NFBitList" names the bit registers this relay does not have, one path a line.
    const QString list = fMap ? fMap->GetStorageStrValue(QStringLiteral("MainForm\\NFBitList")) : QString();
    if (list.isEmpty() || !Reg || !Reg->RegInfo()) return false;
    const TRegInfo* info = Reg->RegInfo();
    const QString key = QStringLiteral("%1[%2]").arg(info->fPath.GetPath(), info->fPath.fBitName);
    return list.split(QRegularExpression(QStringLiteral("[\r\n;,]+")), Qt::SkipEmptyParts).contains(key);
}

void TKV61RT_MainForm::ZeroNotFoundBits()
{
    TCluster* ust = Cluster(Forms_Files_impl::cUST);
    if (!ust) return;
    for (const auto& reg : ust->ListRegWithData())
        if (reg->IsBitReg() && IsBitAbsent(reg.get()) && reg->Value().toBool()) reg->LoadDataFromHexBinStr(QStringLiteral("0"));
}

// --- load ---

bool TKV61RT_MainForm::CheckLoadGate()
{
    // Loading never starts while the line is down, a request runs or the password refuses.
    bool granted = false;
    CheckOperationWithProc([&granted](bool Access) { granted = Access; }, true);
    return granted;
}

void TKV61RT_MainForm::mnuLoadFromFileClick()
{
    if (!CheckLoadGate()) return;
    LoadSettingsFromFile(false);
}

void TKV61RT_MainForm::LoadSettingsFromFile(bool NamesOnly)
{
    using namespace Forms_Files_impl;
    fCtrlDown = TKeybdUtils::Ctrl_Is_Down();
    fLoadSettingsCount = 1;
    if (TKeybdUtils::Shift_Is_Down()) {
        QString value = QStringLiteral("1");
        if (!uBaseInputQuery::InputQuery(QStringLiteral("Query for Load Settings Count"),
                                         QString::asprintf("Value (1..%d):", cMaxLoadCount), value))
            return;
        bool ok = false;
        const int count = value.trimmed().toInt(&ok);
        if (!ok || count < 1 || count > cMaxLoadCount) {
            ShowErrorDialog(QStringLiteral("Error"), QStringLiteral("Invalid Load Settings Count: ") + value);
            return;
        }
        fLoadSettingsCount = count;
    }
    TOpenDialog dialog(this);
    InitFileSettingsDialog(dialog, LangText(QStringLiteral("MainProg"), QStringLiteral("LoadSettingsFrom")), false);
    if (!dialog.Execute()) {
        fLoadSettingsCount = 0;
        return;
    }
    LoadSettingsFromNamedFile(dialog.FileName(), NamesOnly);
}

void TKV61RT_MainForm::LoadSettingsFromNamedFile(const QString& FileName, bool NamesOnly)
{
    TempFileName = FileName;
    IsBinFile = FileName.toLower().endsWith(QStringLiteral(".bin"));
    fNeedFullWrite = true;
    if (fLoadSettingsCount < 1) fLoadSettingsCount = 1;
    if (IsBinFile)
        LoadSettingsFromBinFile();
    else
        LoadSettingsWithTempFileName(NamesOnly);
}

void TKV61RT_MainForm::LoadSettingsFromBinFile()
{
    using namespace Forms_Files_impl;
    QFile file(TempFileName);
    const TBytes bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : TBytes();
    if (!CheckMemStreamCRC(bytes)) {
        ShowErrorDialog(QStringLiteral("LoadSettingsFromBinFile"), QStringLiteral("Check CRC is failed"));
        return;
    }
    ImportFromExcelMode = false;
    ClearImportErrors();
    if (ReadSettingsRecords(bytes, {Cluster(cUST), Cluster(cUstCRC)}) <= 0) {
        ShowErrorDialog(QStringLiteral("LoadSettingsFromBinFile"), QStringLiteral("Loading data is failed"));
        return;
    }
    ZeroNotFoundBits();
    if (!CheckMemCRCValuesNoFix()) AddCRCErrors();
    if (!ImportErrorList.isEmpty()) {
        ShowImportList();
        return;
    }
    SettingsFileName = TempFileName;
    ImportStatusOK = LoadControlsByManager();
    fCtlManager->ChangeAllControls();
    SetSettingChanged(true);
    ShowFileSizeAndTime(TempFileName);
}

bool TKV61RT_MainForm::ReadIniFile(const QString& FileName, QStringList& Lines)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    Lines = QString::fromUtf8(bytes).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    return true;
}

void TKV61RT_MainForm::LoadSettingsWithTempFileName(bool NamesOnly)
{
    if (!ReadIniFile(TempFileName, IniList)) {
        ShowErrorDialog(QStringLiteral("LoadSettingsFromFile"), QStringLiteral("Failed to read ") + TempFileName);
        return;
    }
    if (!CheckIniListBySection(IniList, Forms_Files_impl::cDevInfo)) return;
    fLoadCountTotal = fLoadSettingsCount;
    fLoadStartMs = QDateTime::currentMSecsSinceEpoch();
    ImportFromExcelMode = false;
    LoadSettingsFromTempFile(NamesOnly);
}

void TKV61RT_MainForm::LoadSettingsFromTempFile(bool NamesOnly)
{
    if (fLoadSettingsCount > 1)
        if (TStatusPanel* p = sbStatus->Panel(2)) p->SetText(QStringLiteral("Remained loads: %1").arg(fLoadSettingsCount));
    const bool pending = fLoadSettingsCount > 0;
    if (fLoadSettingsCount > 0) --fLoadSettingsCount;
    if (!pending) return;
    if (NamesOnly) {
        ShowIniListNames();
        return;
    }
    ClearImportErrors();
    LoadFromIniList(IniList, TempFileName);
}

bool TKV61RT_MainForm::CheckIniListBySection(const QStringList& List, const QString& Section)
{
    using namespace Forms_Files_impl;
    QStringList names;
    const QHash<QString, QStringList> sections = KV61RT::SplitIniSections(List, names);
    TStringList info;
    for (const QString& line : sections.value(Section))
        info.Add(line);
    if (!fMap || fMap->CheckDevInfoFromList(info, {QStringLiteral("Ident")}) == 0) return true;
    const QStringList tokens = LangText(QStringLiteral("MainProg"), QStringLiteral("LoadSettingsTokens")).split(u'|');
    if (tokens.size() != 3) return false;
    const QStringList from = LangText(QStringLiteral("MainProg"), tokens[0]).split(u'|');
    QString what = TempFileName.isEmpty() ? from.value(0) : from.value(1);
    if (what.isEmpty()) what = TempFileName.isEmpty() ? QStringLiteral("from default settings") : QStringLiteral("from file");
    const QString fileIdent = info.Values(QStringLiteral("Ident"));
    const QString text = LangText(QStringLiteral("MainProg"), tokens[2]);
    const QStringList box = LangText(QStringLiteral("MainProg"), tokens[1]).split(u'|');
    QString message = box.value(1, box.value(0));
    message = message.arg(what, fileIdent, text);
    return ShowYesNoQuestionDialog(box.size() > 1 ? box.value(0) : QString(), message);
}

void TKV61RT_MainForm::ClearImportErrors()
{
    ImportErrorList.clear();
    NotEqualValues.clear();
    if (!ImportFromExcelMode) LoadSaveMainDataBlock(true);
}

void TKV61RT_MainForm::AddImportErrorValues(const QString& Path, const QString& Text, int Kind)
{
    using namespace Forms_Files_impl;
    const QString group = Kind >= 0 && Kind < int(std::size(ConvertErrorNames)) ? QString::fromLatin1(ConvertErrorNames[Kind])
                                                                               : QString::number(Kind);
    ImportErrorList[group] << (Path.contains(u'=') ? Path : Path + u'=' + Text);
}

void TKV61RT_MainForm::AddImportNotEqualValues(const QString& Path, const QString& Text)
{
    NotEqualValues << Path + u':' + Text;
}

bool TKV61RT_MainForm::LoadFromIniList(const QStringList& List, const QString& FileName)
{
    using namespace Forms_Files_impl;
    ++fNotSaveCount;
    ImportStatusOK = false;
    if (!FileName.isEmpty()) {
        SettingsFileName = FileName;
        if (TKV61RT_Dev_DB* db = fMap->DBDev()) db->SetStorageStrValue(QStringLiteral("MainForm\\SettingsFileName"), FileName);
    }
    EnableMainMenu(false);
    QStringList names;
    const QHash<QString, QStringList> sections = KV61RT::SplitIniSections(List, names);
    bool ust = false, crc = false, user = false;
    for (const QString& name : names) {
        if (name == cDevInfo) continue;
        TCluster* cluster = Cluster(name);
        if (!cluster) continue; // a section of another model's cluster
        ust |= name == cUST;
        crc |= name == cUstCRC;
        user |= name == cUserInfo;
        TStringList lines;
        for (const QString& l : sections.value(name))
            lines.Add(l);
        const TRegValueProc errors = [this](TRegWithData*, const QString& Key, int Status, const QString& Text) {
            if (!ImportFromExcelMode) AddImportErrorValues(Key, Text, Status);
        };
        const TRegValueProc differences = [this](TRegWithData* Reg, const QString& Key, int, const QString& Text) {
            // Both sides as the file writes them: "$" and the bytes, or the bit's 0/1.
            const qsizetype sep = Text.indexOf(QStringLiteral("<>"));
            QString current = sep < 0 ? QString() : Text.left(sep);
            if (Reg && !Reg->IsBitReg()) current = Reg->DataToHexStr();
            AddImportNotEqualValues(Key, sep < 0 ? Text : current + Text.mid(sep));
        };
        fMap->LoadClusterDataFromList(name, &lines, false, {}, errors, differences);
    }
    fSettingsLoaded = ust;
    if ((ust && crc) || user) {
        if (ust) ZeroNotFoundBits();
        SetApplyDataStrings();
        OnApplyData();
        return true;
    }
    EnableMainMenu(true);
    ShowSettingsIncompleteError();
    return false;
}

// --- applying the loaded image ---

void TKV61RT_MainForm::SetApplyDataStrings()
{
    using namespace Forms_Files_impl;
    const QString section = QStringLiteral("ImportDataCaption");
    if (ImportFromExcelMode) {
        ApplyDataMessage = LangText(section, QStringLiteral("XLSDataMessage"));
        ApplyDataCaption = LangText(section, QStringLiteral("XLSDataCaption"));
    } else if (!TempFileName.isEmpty()) {
        ApplyDataMessage = LangText(section, QStringLiteral("FileDataMessage"));
        // The message names the file where its text has a place for it.
        if (ApplyDataMessage.contains(QLatin1String("%s")))
            ApplyDataMessage.replace(QLatin1String("%s"), SettingsFileName);
        else if (ApplyDataMessage.contains(QLatin1String("%1")))
            ApplyDataMessage = ApplyDataMessage.arg(SettingsFileName);
        ApplyDataCaption = LangText(section, QStringLiteral("FileDataCaption"));
    } else {
        ApplyDataMessage = LangText(section, QStringLiteral("DefDataMessage"));
        ApplyDataCaption = LangText(section, QStringLiteral("DefDataCaption"));
    }
}

void TKV61RT_MainForm::OnApplyData()
{
    OnLoadSettingsEvent();
}

TSafeBoolObject* TKV61RT_MainForm::LoadCancelObj()
{
    if (TDevModBusProxyExt* proxy = fMap ? fMap->DevExt() : nullptr)
        if (TSafeBoolObject* own = proxy->GetCancelObj()) return own;
    if (!fLoadCancel) fLoadCancel = std::make_shared<TSafeBoolObject>();
    return fLoadCancel.get();
}

void TKV61RT_MainForm::OnLoadSettingsEvent()
{
    ++fLoadsDone;
    TSafeBoolObject* cancel = LoadCancelObj();
    if (fLoadSettingsCount <= 0 || (cancel && cancel->Value())) {
        fLoadSettingsCount = 0;
        OnApplyDataEvent();
        return;
    }
    // A repeated load: the count still to run and the time they will take, from the share done.
    const int total = qMax(fLoadCountTotal, 1);
    const double done = double(total - fLoadSettingsCount) / total;
    const double elapsed = (QDateTime::currentMSecsSinceEpoch() - fLoadStartMs) / 1000.0;
    // Shown once per repeated load: showing it again would clear a cancel pressed in between.
    if (!CancelWindowVisible())
        ShowCancelWindow(ApplyDataCaption.isEmpty() ? Caption() : ApplyDataCaption,
                         Forms_Files_impl::LangText(QStringLiteral("MainProg"), QStringLiteral("CancelCaption")),
                         cancel, true);
    SetStatusStrings(
        {FormatLangValue(QStringLiteral("Загрузки: *"), QStringLiteral("%d"), {fLoadSettingsCount})}, 1);
    if (done > 0) SetRemainedTime(elapsed / done - elapsed);
    // The next load runs from the event loop, so the cancel button can be pressed in between.
    QPointer<TKV61RT_MainForm> self(this);
    QTimer::singleShot(0, this, GuardedSlot([self] {
        if (self) self->LoadSettingsFromTempFile(false);
    }));
}

void TKV61RT_MainForm::OnApplyFailEvent()
{
    ApplyDataMessage = Forms_Files_impl::LangText(QStringLiteral("MainProg"), QStringLiteral("SaveSettingsErrorMessage"));
    OnApplyDataEvent();
}

void TKV61RT_MainForm::OnApplyDataEvent()
{
    HideCancelWindow();
    if (!ImportFromExcelMode && fSettingsLoaded && !CRC_Is_Valid()) Add_CRC_Error();
    if (ImportErrorList.isEmpty()) {
        if (fIsLoaded) {
            ImportStatusOK = LoadControlsByManager();
            fCtlManager->ChangeAllControls();
            SetSettingChanged(true);
        }
        // One more load the relay has not seen yet.
        ++fRegNotSavedCount;
        if (!LoadBeforeCreate) ShowImportFileName();
    } else {
        ShowImportList();
    }
    ResetProgress();
    EnableMainMenu(true);
}

bool TKV61RT_MainForm::LoadControlsByManager()
{
    if (!fIsLoaded) return true;
    // A cluster whose buffer had to move since the last load must not leave the controls on the old bytes.
    BindCtlSources(true);
    fCtlManager->LoadAllControlsEx(nullptr, {}, true);
    return true;
}

void TKV61RT_MainForm::LoadSaveMainDataBlock(bool Save)
{
    TCluster* ust = Cluster(Forms_Files_impl::cUST);
    TCluster* crc = Cluster(Forms_Files_impl::cUstCRC);
    if (!Save) {
        // A refused load puts the image saved before it back, and counts that load as undone.
        if (fDataBlockSaved) fDataBlock.LoadDataDef();
        if (fNotSaveCount > 0) --fNotSaveCount;
        return;
    }
    fDataBlock.Clear();
    fDataBlockSaved = false;
    int o0 = 0, s0 = 0, o1 = 0, s1 = 0;
    if (!ust || !ust->Data() || !Get_CRC_Range(1, o1, s1)) return;
    TBytes& bytes = ust->Data()->Bytes();
    if (WholeImageCRC())
        // One word over the whole image: the first block is empty, the second holds the image and its word.
        fDataBlock.SaveData(0, bytes, 0, 0);
    else if (Get_CRC_Range(0, o0, s0))
        fDataBlock.SaveData(0, bytes, o0, s0, &bytes, Get_CRC_Offset());
    else
        return;
    if (crc && crc->Data() && crc->Data()->GetCount() >= 2)
        fDataBlock.SaveData(1, bytes, o1, s1, &crc->Data()->Bytes(), 0);
    else
        fDataBlock.SaveData(1, bytes, o1, s1);
    // The check records the stored CRC words, which a restore puts back with the bytes.
    fDataBlock.CheckDataDef(true);
    fDataBlockSaved = true;
}

bool TKV61RT_MainForm::CRC_Is_Valid()
{
    return CheckMemCRCValuesNoFix();
}

void TKV61RT_MainForm::Add_CRC_Error()
{
    AddCRCErrors();
}

bool TKV61RT_MainForm::CheckMemCRCValuesNoFix() const
{
    for (int type = 0; type < 2; ++type) {
        int stored = 0;
        const int crc = Calc_CRC_Value(type, &stored);
        if (crc < 0) continue;
        if (stored != 0 && crc != stored) return false;
    }
    return true;
}

void TKV61RT_MainForm::AddCRCErrors()
{
    for (int type = 0; type < 2; ++type) {
        int stored = 0;
        const int crc = Calc_CRC_Value(type, &stored);
        if (crc >= 0 && stored != 0 && crc != stored)
            AddImportErrorValues(QStringLiteral("CRC%1").arg(type + 1),
                                 QStringLiteral("$%1|$%2").arg(quint16(stored), 4, 16, QLatin1Char('0')).arg(quint16(crc), 4, 16, QLatin1Char('0')).toUpper(),
                                 6);
    }
}

QString TKV61RT_MainForm::ImportListText() const
{
    QString text;
    for (auto it = ImportErrorList.cbegin(); it != ImportErrorList.cend(); ++it) {
        text += it.key() + QStringLiteral("\r\n");
        for (const QString& line : it.value())
            text += u'\t' + line + QStringLiteral("\r\n");
    }
    return text;
}

void TKV61RT_MainForm::ShowImportList()
{
    const QString caption = CommonLangValue(QStringLiteral("Ошибки загрузки/импорта"));
    const int answer = QueryOkCancelHelpReply(
        caption, CommonLangValue(QStringLiteral("Файл уставок содержит ошибки")),
        CommonLangValue(QStringLiteral("Продолжить")), CommonLangValue(QStringLiteral("Отменить")),
        CommonLangValue(QStringLiteral("Показать")));
    if (answer == 1) {
        ImportStatusOK = LoadControlsByManager();
        fCtlManager->ChangeAllControls();
        SetSettingChanged(true);
        ShowImportFileName();
        return;
    }
    LoadSaveMainDataBlock(false);
    if (answer == mrHelp) ViewListAsText(nullptr, ImportListText(), caption);
}

void TKV61RT_MainForm::ShowImportFileName()
{
    if (!TempFileName.isEmpty()) {
        ShowFileSizeAndTime(TempFileName);
        return;
    }
    if (ImportFromExcelMode) return;
    if (ApplyDataMessage.isEmpty()) SetApplyDataStrings();
    if (TStatusPanel* p = sbStatus->Panel(1)) p->SetText(ApplyDataMessage);
}

void TKV61RT_MainForm::ShowNotEqualValues()
{
    ViewListAsText(nullptr, NotEqualValues.join(QStringLiteral("\r\n")), QStringLiteral("ShowNotEqualValues"));
}

void TKV61RT_MainForm::ShowIniListNames()
{
    GetRegNames(IniList, TempFileName.isEmpty() ? QStringLiteral("Settings\\Default") : TempFileName);
}

// --- defaults ---

void TKV61RT_MainForm::mnuLoadDefaultsClick()
{
    if (!CheckLoadGate()) return;
    LoadDefaults();
}

void TKV61RT_MainForm::LoadDefaults()
{
    fCtrlDown = TKeybdUtils::Ctrl_Is_Down();
    if (!fCtrlDown && !LoadBeforeCreate && !ShowYesNoDlgWithKey(QStringLiteral("MainProg\\LoadDefSettingsCap\\LoadDefSettingsMsg;1-3")))
        return;
    fLoadSettingsCount = 0;
    fLoadCountTotal = 1;
    fLoadStartMs = QDateTime::currentMSecsSinceEpoch();
    TempFileName.clear();
    const TBytes data = fMap->DBDev() ? fMap->DBDev()->GetBinDataValue(QStringLiteral("Settings\\Default")) : TBytes();
    QByteArray bytes = data;
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    IniList = QString::fromUtf8(bytes).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts);
    if (IniList.isEmpty()) {
        ShowErrorDialog(QStringLiteral("Error"), QStringLiteral("Error: No default settings found in device DB"));
        return;
    }
    if (fCtrlDown) {
        ShowIniListNames();
        return;
    }
    if (!CheckIniListBySection(IniList, Forms_Files_impl::cDevInfo)) return;
    ImportFromExcelMode = false;
    ClearImportErrors();
    LoadFromIniList(IniList, QString());
}

void TKV61RT_MainForm::mnuSaveDefaultsClick()
{
    ShowInfoDialog(QStringLiteral("Save Defaults"), QStringLiteral("Sorry, this function is not relized yet!"));
}

// --- cluster dumps ---

bool TKV61RT_MainForm::SelectClusterName(QString& Name)
{
    // Every cluster the model database describes, in its own order.
    QStringList names;
    if (TKV61RT_Dev_DB* db = fMap ? fMap->DBDev() : nullptr; db && db->OpenStorage())
        db->ExecSQLAndEnumRec(QStringLiteral("SELECT Name FROM tblAdresMap ORDER BY rowid"), {},
                              [&names](const TDBRow& Row) { names << Row.Str(QStringLiteral("Name")); });
    if (names.isEmpty()) return false;
    const int start = qMax(0, int(names.indexOf(Forms_Files_impl::cUST)));
    const int index = SelectItemFromList(QStringLiteral("Select Cluster Name"), names, start);
    if (index < 0 || index >= names.size()) return false;
    Name = names[index];
    return true;
}

void TKV61RT_MainForm::SaveClusterData()
{
    QString name;
    if (!SelectClusterName(name)) return;
    TSaveDialog dialog(this);
    dialog.SetTitle(QStringLiteral("Save Cluster Data"));
    dialog.SetFilter(QStringLiteral("Full Cluster (*.bin)|*.bin|All files (*.*)|*.*"));
    dialog.SetFilterIndex(1);
    dialog.SetDefaultExt(QStringLiteral("bin"));
    // The program's folder is not writable: the dump goes to the user's data folder.
    dialog.SetInitialDir(DefaultSettingsFolder());
    dialog.SetFileName(name + QStringLiteral(".bin"));
    if (!dialog.Execute()) return;
    SaveClusterDataByName(name, dialog.FileName());
}

void TKV61RT_MainForm::SaveClusterDataByName(const QString& ClusterName, const QString& FileName)
{
    TKV61RT_Dev_DB* db = fMap ? fMap->DBDev() : nullptr;
    const int size = db ? db->GetClusterSize(ClusterName) : 0;
    if (size <= 0) return;
    auto write = [this, FileName](const TBytes& Bytes) {
        QString error;
        if (WriteWholeFile(FileName, Bytes, &error))
            ShowFileSizeAndTime(FileName);
        else
            ShowErrorDialog(QStringLiteral("SaveClusterData"), error);
    };
    if (IsEmul()) {
        TCluster* c = fMap->LoadClusterFromDevDB(ClusterName);
        write(c && c->Data() ? c->Data()->Bytes().left(size) : TBytes());
        return;
    }
    auto image = std::make_shared<TBytes>(size, '\0');
    LoadSaveCustomDataByDevProxy(db->GetClusterAddress(ClusterName), size, false, image,
                                 [write, image](TObject*) { write(*image); });
}

} // namespace KV61RT
