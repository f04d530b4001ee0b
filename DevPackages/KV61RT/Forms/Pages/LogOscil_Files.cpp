// What the oscillogram page writes to disk: the COMTRADE pair of one oscillogram (the engineer's result)
// and the raw dumps and views the service department asks for.

#include "KV61RT/Forms/Pages/LogOscil.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "Format.h"
#include "KV61RT/ChannelVars.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/TextViewer.h"
#include "KV61RT/GlobalProcs.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/RegTypes.h"
#include "KV61RT/Lib/RegInfo/Routines.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KV61RT/UserInfo.h"
#include "MessageBoxService.h"
#include "QueryList.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TStrings.h"
#include "uDevModBusProxyExt.h"
#include "uLibObjects.h"
#include "uModBusTypes.h"
#include "uSafeObjects.h"
#include "uTimeCounter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTableWidget>
#include <memory>

namespace KV61RT {

namespace uLogOscilFiles_impl {

const QString PointClusterName = QStringLiteral("MapOscPoints");
const QString RatioClusterName = QStringLiteral("MapSetingsB_UST");
// The token of a template line is appended to this prefix to form the register name holding the
// ratio.
const QString RatioRegPrefix = QStringLiteral("ToAI_StDataAI_KT_");

// FileName without its last extension (a dot in a folder name is no extension).
QString WithoutExt(const QString& FileName)
{
    // In "C:\a.b\osc" the last dot is at 4 and the last slash at 6, so the name stays whole;
    // "osc.v1.cfg" becomes "osc.v1".
    const qsizetype slash = qMax(FileName.lastIndexOf(u'/'), FileName.lastIndexOf(u'\\'));
    const qsizetype dot = FileName.lastIndexOf(u'.');
    return dot > slash ? FileName.left(dot) : FileName;
}

// Replaces the last extension instead of appending one, so "osc.cfg" gives "osc.dat" for the
// partner file. A name such as "rec.01" loses its ".01".
QString WithExt(const QString& FileName, const QString& Ext)
{
    return WithoutExt(FileName) + u'.' + Ext;
}

// Numbers of the configuration file: "." as decimal separator whatever the locale, up to 15 digits.
QString CfgNumber(double Value)
{
    // A copy, so the program's global format settings stay as they are. A decimal comma would
    // split the number into two fields of the comma-separated file.
    TFormatSettings settings = FormatSettings;
    settings.DecimalSeparator = u'.';
    return FloatToStr(Value, settings);
}

} // namespace uLogOscilFiles_impl

// --- the COMTRADE pair ---

QString TKV61RT_LogOscilPage::GetDefaultFileName(const QString& Ext) const
{
    return TKV61RT_LogPage::GetDefaultFileName(Ext) + QStringLiteral("KV61RT_Oscil.") + Ext;
}

int TKV61RT_LogOscilPage::PrelimTimeLength() const
{
    // 20 pre-fault points make 100 ms.
    return fComTrade.IndOsnCor * 5;
}

TDateTime TKV61RT_LogOscilPage::GetCurrentDate(const quint8* Header) const
{
    TDateTimeRec dt = fComTrade.TriggerDT;
    // Header must have eight readable bytes at DateTimeOffset. A failed read returns 0 instead of
    // falling back to the selected oscillogram's time.
    if (Header && !dt.ReadFrom(TConstMemBlock(Header + TKV61RT_OscHeader::DateTimeOffset, 8), 0)) return 0;
    TDateTime value = 0;
    return dt.TryConvertCorrectedDateTime(false, value) ? value : 0;
}

// Creates the user-information cluster only when the page really has user names to resolve. It can
// be called before each use, since a filled dictionary ends it at once.
void TKV61RT_LogOscilPage::InitOscUserNames()
{
    if (!fMap || (fInfoNames && fInfoNames->Count() > 0)) return;
    const QString text = GetLangStrFromStorage(QStringLiteral("OscilPage\\UserNames"));
    if (text.trimmed().isEmpty()) return;
    // The names live in the user-information area: the map gets it before the dictionary is filled.
    TCluster* cluster = nullptr;
    // Only the existence matters here; FillInfoNames looks the cluster up through the map.
    if (!fMap->TryGetCluster(QStringLiteral("MapSetingsB_UserInfo"), cluster)) {
        try {
            fMap->CreateCluster(QStringLiteral("MapSetingsB_UserInfo"));
        } catch (const Exception&) {
            // Without the user area the channels keep their own names.
            return;
        }
    }
    FillInfoNames(text);
}

// An unknown channel gets a text from which a dictionary entry can be made: key "P_KLs_KL1" with
// caption "KL1" gives "P_KLs_KL1=KL1;". A known one gets its dictionary value, followed by a space
// and the user's own name where there is one.
QString TKV61RT_LogOscilPage::OscBitName(const QString& FullKey, const QString& Caption) const
{
    QString value, path;
    if (!fInfoNames || fInfoNames->FindItem(FullKey, value, path) <= 0)
        return FullKey + u'=' + Caption + u';';
    QString user;
    if (!path.isEmpty() && fInfoNames->FindUserNameValue(path, user)) value += u' ' + user;
    return value;
}

void TKV61RT_LogOscilPage::AddStructureToCPUClusterByIndex(int Number)
{
    // The registers of one CPU point are enough to name the digital channels and find their bits.
    if (!fDataCluster || !fMap || !fMap->DBDev() || !fDataCluster->Structur()) return;
    // Keeps a repeated call from adding the same point structure twice.
    if (fDataCluster->Structur()->DirCaptionExists(QStringLiteral("pOSC_Points_Point") +
                                                   QString::number(Number)))
        return;
    fMap->DBDev()->AddStructureToCluster(fDataCluster, QStringLiteral("pOSC"), false, fMap->RegTypeLib(),
                                         fMap->MBInfoLib(), Number);
}

// Rebuilds the digital channel list from the stored tree "OscilPage\CPUData". Byte offsets are
// summed up in the order of that tree, so it has to follow the layout of a CPU point. An empty
// tree leaves zero digital channels.
void TKV61RT_LogOscilPage::Add_CPU_Config(QStringList& Lines)
{
    fComTrade.OscBitList.clear();
    fOscBitCount = 0;
    fOscBitInfoSize = 1; // byte 0 of a CPU point is the tag, no channel
    if (!fMap) return;
    TQueryList list(nullptr, true, false, nullptr);
    list.ImportFromStrWithTabs(fMap->GetStorageStrValue(QStringLiteral("OscilPage\\CPUData")), false);
    if (list.Count() == 0) return;
    CreateDataCluster();
    if (!fDataCluster) return;
    // Has to precede the lines, because OscBitName reads the dictionary while they are made.
    InitOscUserNames();
    Add_CPU_Config_Lines(fDataCluster, Lines, &list);
}

// Walks the tree depth first. A node with children is only a path level; a leaf is a register key,
// and its path is the chain of parents joined by "_". Blank leaves are skipped.
void TKV61RT_LogOscilPage::Add_CPU_Config_Lines(TCluster* Cluster, QStringList& Lines, TQueryList* Node)
{
    for (int i = 0; i < Node->Count(); ++i) {
        QString key;
        TQueryList* child = nullptr;
        Node->GetQueryListAndName(i, key, child);
        if (child && child->Count() > 0)
            Add_CPU_Config_Lines(Cluster, Lines, child);
        else if (!key.trimmed().isEmpty())
            Add_CPU_Config_Item(Cluster, Lines, Node->PathFromRoot(u'_'), key.trimmed());
    }
}

void TKV61RT_LogOscilPage::Add_CPU_Config_Item(TCluster* Cluster, QStringList& Lines, const QString& Path,
                                               const QString& Key)
{
    TStringList captions;
    int offset = 0, size = 0;
    // A key without captions adds no channel and does not advance the byte offset.
    if (ExportChildBinCaptionsToListEx(Cluster, Path, Key, &captions, true, offset, size) <= 0) return;
    // Channels of these two groups are named by position, KL1, KL2 and so on, while other keys
    // keep the caption of each bit.
    const bool numbered = Key == u"KLs" || Key == u"DIs";
    const QString group = Key == u"KLs" ? QStringLiteral("KL") : Key == u"DIs" ? QStringLiteral("DI") : Key;
    for (int j = 0; j < captions.Count(); ++j) {
        const QString bitName = captions.Get(j);
        const auto* bit = dynamic_cast<const TBitInfo*>(captions.Objects(j));
        const QString caption = numbered ? group + QString::number(j + 1) : bitName;
        const QString name = OscBitName(Path + u'_' + Key + u'_' + caption, caption);
        TCpuDataRec rec;
        rec.BitPath = Path + u'_' + Key;
        rec.BitName = bitName;
        // All bits of one key share the same start offset and size; BitNum tells them apart.
        rec.Offset = fOscBitInfoSize;
        // Without bit information attached to the caption, its position in the list serves as the
        // bit number.
        rec.BitNum = bit ? bit->Number : j;
        rec.Size = size;
        fComTrade.OscBitList.append(rec);
        if (fViewCPUConfig)
            Lines << name;
        else
            Lines << ComTradeDigitalLine(fOscBitCount + j + 1, name, group);
    }
    // Advanced only after the loop, because the channel numbers and offsets inside it are relative
    // to the old totals. A first key of 16 captions and 2 bytes leaves 16 and 3, so the next key
    // starts at channel 17, byte 3.
    fOscBitCount += captions.Count();
    fOscBitInfoSize += size;
}

namespace uLogOscilFiles_impl {

QStringList TemplateLines(const QString& Text)
{
    QStringList lines;
    // Blank lines must go, since each remaining line stands for one analog channel and their
    // number is compared with the calibration block.
    for (const QString& line : Text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
        if (!line.trimmed().isEmpty()) lines << line;
    return lines;
}

} // namespace uLogOscilFiles_impl

// Composes the .cfg text in the order COMTRADE prescribes: station, channel counts, analog
// channels, digital channels, rates, times, data type. On the way it fills CalibRecs and
// OscBitList in fComTrade.
bool TKV61RT_LogOscilPage::GenerateComTradeConfig(QStringList& Lines)
{
    using namespace uLogOscilFiles_impl;
    Lines.clear();
    if (!fMap) return false;
    const QStringList t = TemplateLines(fMap->GetStorageStrValue(QStringLiteral("OscilPage\\CTConfigMask")));
    const int n = int(t.size());
    const QByteArray& coefs = fComTrade.AICoefs;
    // Four bytes per channel, a gain word and an offset word: 6 template lines need 24 bytes.
    if (coefs.size() != qint64(n) * 4) return false;

    TKV61RT_Dev_Info_Basic* info = fDev && fDev->Info() ? fDev->Info()->Basic() : nullptr;
    Lines << QStringLiteral("Station,%1 %2,1999")
                 .arg(info ? info->DeviceName() : QString(), info ? info->Serial() : QString());
    // Holds the place of the channel counts, which are known only after the digital channels have
    // been listed; Lines[1] is filled in further down.
    Lines << QString();

    // Gain words first, then offset words, most significant byte first.
    const auto word = [&](int i) { return quint16((quint8(coefs[2 * i]) << 8) | quint8(coefs[2 * i + 1])); };
    fComTrade.CalibRecs.clear();
    for (int i = 0; i < n; ++i) {
        const double scale =
            fChVars && i < int(fChVars->fScaleCoefs.size()) ? fChVars->fScaleCoefs[size_t(i)] : 1.0;
        TAICalibRec rec;
        // With 6 channels, channel 0 has its gain in word 0 (bytes 0 and 1) and its offset in word
        // 6 (bytes 12 and 13). The third argument selects the coefficient: 1 for the multiplier, 0
        // for the constant term.
        rec.c1 = GetAICalcCoef(word(n + i), word(i), 1, scale);
        rec.c0 = GetAICalcCoef(word(n + i), word(i), 0, scale);
        fComTrade.CalibRecs.append(rec);
    }

    for (int i = 0; i < n; ++i) {
        // The template line "Ia=A,<AIa>,<BIa>,<T>" yields the name "Ia" and the ratio token "T". A
        // line without "=" is all name and has an empty value.
        const qsizetype eq = t[i].indexOf(u'=');
        const QString name = (eq < 0 ? t[i] : t[i].left(eq)).trimmed();
        QString value = eq < 0 ? QString() : t[i].mid(eq + 1).trimmed();
        // The ratio token is the stored line's last one, taken before the channel's own tokens are replaced.
        const QString token = GetLastToken(value, u'<', u'>');
        const TAICalibRec& rec = fComTrade.CalibRecs[i];
        // Raw data are written with the neutral pair 1 and 0, so a reader of the file applies no
        // calibration.
        value.replace(QStringLiteral("<A") + name + u'>', CfgNumber(fUseRawData ? 1.0 : rec.c1));
        value.replace(QStringLiteral("<B") + name + u'>', CfgNumber(fUseRawData ? 0.0 : rec.c0));
        // When the register is not found, the token stays in the line as text.
        double ratio = 0;
        if (!token.isEmpty() &&
            GetRegValueFromClusterLib(fMap->ClusterLib(), RatioClusterName, RatioRegPrefix + token, ratio))
            value.replace(u'<' + token + u'>', CfgNumber(ratio));
        // Name and value go in through one arg call, so a "%1" inside either of them is not
        // replaced again.
        Lines << QStringLiteral("%1,%2,%3").arg(i + 1).arg(name, value);
    }

    // Selects full COMTRADE lines; with the flag set, Add_CPU_Config would return bare names.
    fViewCPUConfig = false;
    Add_CPU_Config(Lines);
    // 6 analog and 32 digital channels give "38, 6A, 32D". The digital count is valid only after
    // Add_CPU_Config.
    Lines[1] = QStringLiteral("%1, %2A, %3D").arg(n + fOscBitCount).arg(n).arg(fOscBitCount);

    // Line frequency, number of sampling rates, then the line of that one rate.
    Lines << QStringLiteral("50") << QStringLiteral("1") << GetFreqSampleStr();
    const TDateTime trigger = GetCurrentDate();
    // The time of the first sample comes before the trigger time; it is worked out from the
    // trigger and the number of pre-fault points.
    Lines << ComTradeDateTimeStr(ComTradeStartTime(trigger, fComTrade.IndOsnCor, fComTrade))
          << ComTradeDateTimeStr(trigger);
    // The data file type, then the time multiplier.
    Lines << QStringLiteral("ASCII") << QStringLiteral("1.0");
    return true;
}

// Works on fComTrade as GenerateComTradeConfig left it, channel bits and calibration included, so
// the configuration is generated first.
void TKV61RT_LogOscilPage::GenerateComTradeData(QStringList& Lines)
{
    GenerateComTradeDataLines(fComTrade, Lines);
}

// Both texts are composed in memory before anything is written, so a fault while composing leaves
// no file behind. An empty name, as after a cancelled dialog, does nothing.
void TKV61RT_LogOscilPage::SaveComTradeFiles(const QString& FileName)
{
    using namespace uLogOscilFiles_impl;
    if (FileName.isEmpty()) return;
    DetectEmptyCounts();
    QStringList config, data;
    if (!GenerateComTradeConfig(config)) {
        // A .cfg that does not describe the .dat is worse than none: nothing is written.
        RestoreGUI();
        // Counted again only for the message, so that the user sees both numbers that disagree.
        const int lines =
            int(TemplateLines(fMap ? fMap->GetStorageStrValue(QStringLiteral("OscilPage\\CTConfigMask"))
                                   : QString())
                    .size());
        ShowErrorDialog(
            QStringLiteral("Error"),
            QStringLiteral("Template lines (%1) and calibrated channels (%2) differ: nothing was written")
                .arg(lines)
                .arg(fComTrade.AICoefs.size() / 4));
        return;
    }
    try {
        GenerateComTradeData(data);
    } catch (...) {
        // The user can go on with the page before reading the error.
        RestoreGUI();
        throw;
    }
    // The .dat is not attempted once the .cfg has failed.
    if (!WriteComTradeTextFile(WithExt(FileName, QStringLiteral("cfg")), config) ||
        !WriteComTradeTextFile(WithExt(FileName, QStringLiteral("dat")), data))
        throw Exception(QStringLiteral("Failed to write file: ") + WithoutExt(FileName) +
                        QStringLiteral(".cfg/.dat"));
    TimeCounter()->SetTimeMark(false);
    // The KV61G build shows its own fixed text, whatever the model's language tables hold.
    const QString fixed = CommonLangValue(QStringLiteral("Время записи: %.2f с"));
    QString format = fVariant.FixedTexts
                         ? fixed
                         : GetLangStrValue(QStringLiteral("SavingTime"), QStringLiteral("Message"));
    // A model without a translation of this message still gets a usable pattern.
    if (format.isEmpty()) format = fixed;
    if (TStatusPanel* p = sbStatus->Panel(1)) p->SetText(Format(format, {TimeCounter()->TimeMark}));
    ::MessageBox(CommonLangValue(QStringLiteral("Точки осциллограммы сохранены в ")) + WithoutExt(FileName) +
                     QStringLiteral("(*.cfg;*.dat)"),
                 QCoreApplication::applicationName(), MB_OK | MB_ICONINFORMATION);
    DoProgress(0);
    ProgressUpdater->Stop();
}

// --- choosing the file ---

bool TKV61RT_LogOscilPage::ProcessComTradeFile(TFileDialog* Dialog,
                                               const std::function<void(const QString&)>& Proc)
{
    if (!Dialog || !fMap) return false;
    QString proposal = fMap->GetStorageStrValue(QStringLiteral("OscilPage\\CTFileName"));
    // The last used name is proposed only while that file still exists; otherwise a fresh default
    // name is made.
    if (proposal.isEmpty() || !QFileInfo(proposal).isFile())
        proposal = GetDefaultFileName(Dialog->DefaultExt());
    Dialog->SetInitialDir(QFileInfo(proposal).absolutePath());
    Dialog->SetFileName(proposal);
    if (!Dialog->Execute()) {
        // Without this, an earlier name would remain and a later save could write to it.
        fCTFileName.clear();
        return false;
    }
    fCTFileName = Dialog->FileName();
    if (fMap->DBDev())
        fMap->DBDev()->SetStorageStrValue(QStringLiteral("OscilPage\\CTFileName"), fCTFileName);
    // Proc is optional: DoSaveAIPoints passes none and only wants the name kept in fCTFileName.
    if (Proc) Proc(fCTFileName);
    return true;
}

bool TKV61RT_LogOscilPage::DoSaveAIPoints()
{
    TSaveDialog dialog(this);
    dialog.SetFilter(QStringLiteral("Comtrade files (*.cfg)|*.cfg"));
    dialog.SetDefaultExt(QStringLiteral("cfg"));
    return ProcessComTradeFile(&dialog, {});
}

void TKV61RT_LogOscilPage::SaveAIPoints()
{
    // The name is asked for before the relay is read, so cancelling costs no transfer. The reading
    // then runs for the selected row.
    if (cmbAIPointOptions->ItemIndex() == 0 && !DoSaveAIPoints()) return;
    GetAICoefsAndPointsInQueue(lvRecList->currentRow());
}

// --- service files ---

void TKV61RT_LogOscilPage::btnSaveRecordsClick()
{
    const QString kind = cmbFileType->Text();
    // These kinds start a transfer, so they first pass the checks below: a pending cancel returns
    // silently, a missing connection shows a dialog, and a running request ends the click.
    const bool relay = kind == u"Osc CPU Points" || kind == u"Osc AI Points" || kind == u"Osc AI Coefs";
    if (relay) {
        // These ask the relay itself.
        if (TDevModBusProxyExt* proxy = fMap ? fMap->DevExt() : nullptr)
            if (TSafeBoolObject* cancel = proxy->GetCancelObj(); cancel && cancel->GetValue()) return;
        if (!ActiveConnection()) {
            ShowConnectionErrorDlgDef();
            return;
        }
        if (CheckForRequestIsRunning(true)) return;
    }
    // The remaining kinds are sorted by their exact list text; one that is not named here goes to
    // SaveRecords.
    if (kind == u"Osc Tag List")
        btnReadRecordsClick();
    else if (kind == u"Osc CPU Points")
        SaveBinaryCPUPoints();
    else if (kind == u"Osc AI Points")
        SaveBinaryAIPoints();
    else if (kind == u"Osc AI Coefs")
        SaveBinaryAICoefs();
    else if (kind == u"Osc Conf. Lines")
        ViewConfigLines();
    else
        SaveRecords();
}

// Writes two files beside each other: ".hdr" with the whole oscillogram area and ".pnt" with the
// CPU point cluster. fTotalSize and fRootOffset must have been set by AssignRecSize.
void TKV61RT_LogOscilPage::SaveOscHeadersAndPoints(const QString& FileName)
{
    using namespace uLogOscilFiles_impl;
    if (!fMap || !fRoot) return;
    CreateDataCluster();
    const quint32 area = fRoot->Adres + quint32(fRootOffset);
    const QString points = WithExt(FileName, QStringLiteral("pnt"));
    // The second dump starts from a callback, when page or cluster may already be destroyed. The
    // guarded pointers turn that case into a quiet end.
    QPointer<TKV61RT_LogOscilPage> self(this);
    QPointer<TCluster> cluster(fDataCluster.data());
    // Both dumps share the page's one dump buffer: the points are read once the header dump is over.
    SaveCpuDataToFile(area, fTotalSize, WithExt(FileName, QStringLiteral("hdr")), [self, cluster, points] {
        if (!self || !cluster || !cluster->Data()) return;
        self->SaveCpuDataToFile(cluster->Adres, cluster->Data()->GetCount(), points, {}, cluster);
    });
}

void TKV61RT_LogOscilPage::SaveBinaryCPUPoints()
{
    std::unique_ptr<TFileDialog> dialog(CreateOscFileDialog(false));
    ProcessLogFile(dialog.get(), [this](const QString& Name) { SaveDataClusterToFile(Name); });
}

void TKV61RT_LogOscilPage::SaveDataClusterToFile(const QString& FileName)
{
    CreateDataCluster();
    // When no data cluster could be created, nothing is saved.
    if (fDataCluster) SaveCustomClusterToFile(fDataCluster, FileName);
}

void TKV61RT_LogOscilPage::SaveBinaryAIPoints()
{
    TCluster* list = nullptr;
    // The blocks are chosen by the tags in the header list, so that list's cluster has to exist
    // first.
    if (!fMap || !fMap->TryGetCluster(fClusterName, list) || !list) {
        ShowErrorDialog(QStringLiteral("Error"), QStringLiteral("Cluster is not created: ") + fClusterName +
                                                     QStringLiteral(" . Read List of records first"));
        return;
    }
    std::unique_ptr<TFileDialog> dialog(CreateOscFileDialog(false));
    ProcessLogFile(dialog.get(), [this](const QString& Name) { SaveAIPointsToFile(Name); });
}

void TKV61RT_LogOscilPage::SaveAIPointsToFile(const QString& FileName)
{
    // Kept in a field because the file is written only when the reading is done. Both service
    // dumps share the field, so the latest request decides the name.
    fServiceFileName = FileName;
    // Block 0 of every tagged header, 0xFF for the others; nothing is written when no header has a tag.
    ReadEveryFirstAIPointsEx([this] {
        RestoreGUI();
        WriteCustomDataToFile(fServiceFileName, fAIBuffer);
    });
}

void TKV61RT_LogOscilPage::SaveBinaryAICoefs()
{
    std::unique_ptr<TFileDialog> dialog(CreateOscFileDialog(false));
    ProcessLogFile(dialog.get(), [this](const QString& Name) { SaveAICoefsToFile(Name); });
}

void TKV61RT_LogOscilPage::SaveAICoefsToFile(const QString& FileName)
{
    fServiceFileName = FileName;
    if (!fMap || !fChVars) return;
    if (!fMap->DevExt()) fMap->CreateDevExt();
    TDevModBusProxyExt* proxy = fMap->DevExt();
    if (!proxy) return;
    const int size = fChVars->GetAICoefSize();
    // Owned jointly by the queued request and the completion callback, so the buffer outlives this
    // method. The 0xFF fill marks bytes that no reply has overwritten.
    auto coefs = std::make_shared<TBytes>(size, char(0xFF));
    QPointer<TKV61RT_LogOscilPage> self(this);
    // Drops whatever is still queued, so only this request runs.
    proxy->ClearModBusQueue();
    proxy->SetAICoefAndBlockSize(size, fChVars->GetAIBlockSize());
    TModBusInfoRec* item = proxy->AddQueueModBusInfo(
        0x46, 4, size, size, coefs, 0, 0, 9, 10, 0, {}, {}, [self, coefs](TObject* Sender) {
            if (!self) return;
            // Restored before the result is examined, so the page becomes usable again after a
            // failed reading too; a null Sender then ends the callback without a file.
            self->RestoreGUI();
            if (!Sender) return;
            Guarded([&] { self->WriteCustomDataToFile(self->fServiceFileName, *coefs); });
        });
    if (item) item->RequestName = QStringLiteral("AIReadCoefs");
    proxy->RunModBusQueue();
}

void TKV61RT_LogOscilPage::ViewConfigLines()
{
    QStringList lines;
    // Set only around the call: the lines then hold just the channel names, without COMTRADE
    // numbering. The call still rebuilds the digital channel list in fComTrade.
    fViewCPUConfig = true;
    Add_CPU_Config(lines);
    fViewCPUConfig = false;
    TextViewer::ShowTextViewer(this, nullptr, lines.join(u'\n'), QStringLiteral("CPU Config Lines"));
}

} // namespace KV61RT
