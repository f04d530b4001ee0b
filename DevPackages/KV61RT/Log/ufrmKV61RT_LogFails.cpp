/*
 * Fills the failure log grid from a cluster buffer and works out two computed columns from the raw
 * records. InitLog binds the frame to its data paths and column layout. Each reading then goes
 * through PrepareReading, which resets the correction flag, and BuildTreeItems, which corrects the
 * records in place before the grid is filled. The computed texts come from the same buffer and are
 * refused until the correction has run. The column layout is written back when the frame is
 * destroyed.
 */
#include "KV61RT/Log/ufrmKV61RT_LogFails.h"

#include "ExceptionGuard.h"
#include "Format.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Log/uColumnStates.h"
#include "KV61RT/Log/uLogObjects.h"
#include "TStrings.h"
#include "uDBTreeParser.h"
#include "uProgSettings.h"

#include <algorithm>
#include <memory>

namespace ufrmKV61RT_LogFails_impl {

const QString cClusterName = QStringLiteral("MapLogs");
const QString cColumnStatesKey = QStringLiteral("LogFailsPage\\ColumnStates");

// The entry's text lies between the first '&' and the next '|': "5&Trip|note" gives "Trip". An
// entry without '&' gives an empty caption.
QString Caption(const QString& Entry)
{
    const qsizetype amp = Entry.indexOf(u'&');
    QString caption = amp < 0 ? QString() : Entry.mid(amp + 1);
    const qsizetype bar = caption.indexOf(u'|');
    if (bar >= 0) caption.truncate(bar);
    return caption.trimmed();
}

} // namespace ufrmKV61RT_LogFails_impl

namespace KV61RT {

TfrmKV61RT_LogFails::TfrmKV61RT_LogFails(QObject* AOwner) : TfrmKV61RT_Log(AOwner)
{
    setObjectName(QStringLiteral("frmKV61RT_LogFails"));
}

TfrmKV61RT_LogFails::~TfrmKV61RT_LogFails()
{
    // A layout that cannot be stored costs the next run its columns, not this one its window.
    Guarded([this] { SaveColumnVisibility(); });
}

void TfrmKV61RT_LogFails::InitLog(TKV61RT_Dev* Dev, const TNotifyEvent& ProgressEvent)
{
    Init(Dev, ufrmKV61RT_LogFails_impl::cClusterName, ProgressEvent, TNotifyEvent());
    InitDataParams(QStringLiteral("eIndexFL"), QStringLiteral("eCountFL"),
                   QStringLiteral("LOGFL\\REC\\Data\\DT"), QStringLiteral("LOGFL\\REC"));
    LoadPossibleNegNames(QStringLiteral("LogFailsPage\\NegativeCols"));
    InitManager();
    LoadColumnVisibility();
}

QString TfrmKV61RT_LogFails::LogPageTitleStr(bool FromDevDB)
{
    // Without a map or the chosen database the title is empty. The key ends in the language
    // identifier, so each language has its own stored title.
    if (!fMap) return QString();
    const QString key = QStringLiteral("LogFailsPage\\ColTitles.") + ProgLanguage.Ident;
    if (FromDevDB) return fMap->DBDev() ? fMap->DBDev()->GetStorageStrValue(key) : QString();
    return fMap->GetDevDBGlobal() ? fMap->GetDevDBGlobal()->GetStorageStrValue(key) : QString();
}

void TfrmKV61RT_LogFails::LoadColumnVisibility()
{
    LoadColorScheme(QStringLiteral("LogFailsPage\\ColorScheme"));
    LoadColStates(ufrmKV61RT_LogFails_impl::cColumnStatesKey);
}

void TfrmKV61RT_LogFails::SaveColumnVisibility()
{
    // The destructor also gets here when InitLog never ran, hence the test for fMap. An empty set
    // of column states is not written, so it cannot replace a stored layout.
    if (fMap && fColStates->KeyCount() > 0) SaveColStates(ufrmKV61RT_LogFails_impl::cColumnStatesKey);
}

void TfrmKV61RT_LogFails::PrepareReading(int Step)
{
    TfrmKV61RT_Log::PrepareReading(Step);
    if (Step != 1) return;
    // The names are kept from one reading to the next; a list that stayed empty is tried again at
    // the next reading.
    if (EventNames.isEmpty()) FillEventNames();
    // New data arrive with their head bits set, so they have to be corrected again.
    DataCorrected = false;
}

void TfrmKV61RT_LogFails::FillEventNames()
{
    ++fEventNamesBuilt;
    TTreeItemRec acce;
    QString firstCaption;
    if (fParser->GetTreeItemRecByPath(fLogName + QStringLiteral("\\Data\\Acce"), acce)) {
        // Made relative to the start of a record, because EventText sees one record at a time.
        AccelValuesOffset = acce.Offset - fRecOffset;
        const QStringList bits = fParser->GetBinIndexArray(acce, QStringLiteral(","), ProgLanguage.Ident);
        AccelValidCount = int(bits.size());
        if (!bits.isEmpty()) firstCaption = ufrmKV61RT_LogFails_impl::Caption(bits.first());
    }
    // -1 switches the remark in EventText off; it stays when the first bit's caption is not among
    // the event names.
    AccelValuesStart = -1;
    TTreeItemRec code;
    if (fParser->GetTreeItemRecByPath(fLogName + QStringLiteral("\\COD"), code)) {
        for (const QString& entry : fParser->GetBinIndexArray(code, QStringLiteral(","), ProgLanguage.Ident))
            EventNames << ufrmKV61RT_LogFails_impl::Caption(entry);
        // The bits are taken to follow the event codes in order: if the first bit's caption is
        // event name 12, code 12 belongs to bit 0 and code 20 to bit 8.
        if (!firstCaption.isEmpty()) AccelValuesStart = int(EventNames.indexOf(firstCaption));
    }
}

void TfrmKV61RT_LogFails::CorrectRecData()
{
    if (DataCorrected || !fClusterData) return;
    BadItemIndex = -1;
    const std::span<quint8> data = ClusterData();
    // Leaving here keeps DataCorrected false, so EnableSpecialStrValue gives no text for such
    // data.
    if (fRecOffset < 0 || std::size_t(fRecOffset) > data.size()) return;
    CorrectRecDataAndSaveDateTime(data.subspan(std::size_t(fRecOffset)), fRecSize, fCount, fIndex, fCountMax);
    DataCorrected = true;
}

void TfrmKV61RT_LogFails::CorrectRecDataAndSaveDateTime(std::span<quint8> Records, int RecSize, int Count,
                                                        int Index, int CountMax)
{
    if (RecSize <= 1 || Count <= 0 || CountMax <= 0) return;
    const int available = int(Records.size() / std::size_t(RecSize));
    const quint8* head = nullptr;
    int index = Index == 0xFFFF ? 0 : Index;
    // With Index 1, CountMax 5 and Count 4 the walk visits records 1, 0, 4 and 3. A position
    // outside the buffer still uses up a step. Records met before the first head keep their own
    // bytes, as there is nothing to copy yet.
    for (int step = 0; step < Count; ++step) {
        if (index >= 0 && index < available) {
            quint8* rec = Records.data() + std::size_t(index) * std::size_t(RecSize);
            if (rec[0] & 0x80) {
                rec[0] &= 0x7F;
                head = rec;
            } else if (head) {
                // Byte 0 is left out, so each record keeps its own event code.
                std::copy(head + 1, head + RecSize, rec + 1);
            }
        }
        if (Index == 0xFFFF)
            ++index;
        else
            index = index == 0 ? CountMax - 1 : index - 1;
    }
}

void TfrmKV61RT_LogFails::BuildTreeItems()
{
    // Must come before the rows are filled, since the computed columns read the corrected bytes.
    CorrectRecData();
    SetInfoForRecListItems(true);
}

QString TfrmKV61RT_LogFails::EventText(std::span<const quint8> Record) const
{
    // A code beyond the name list is shown as a number, for example "<E>(45)".
    const int code = Record[0] & 0x7F;
    QString text = code < EventNames.size() ? EventNames[code]
                                            : Format(QStringLiteral("%s(%d)"), {QStringLiteral("<E>"), code});
    const int bit = code - AccelValuesStart;
    if (AccelValuesStart >= 0 && AccelValuesOffset > 0 && bit >= 0 && bit < AccelValidCount) {
        // A bit outside the record counts as not set.
        const qint64 at = qint64(AccelValuesOffset) + bit / 8;
        // Bits count from the lowest one of each byte: with offset 10, start 12 and code 21, bit
        // is 9, which is bit 1 of byte 11.
        if (at < qint64(Record.size()) && (Record[std::size_t(at)] >> (bit % 8)) & 1)
            text += CommonLangValue(QStringLiteral(" с уск."));
    }
    return text;
}

bool TfrmKV61RT_LogFails::EnableSpecialStrValue(int Index, int Key, QString& Text)
{
    Text.clear();
    if (!DataCorrected || !fClusterData || fRecSize <= 0 || Index < 0) return false;
    const qint64 start = qint64(fRecOffset) + qint64(Index) * fRecSize;
    // The whole record must lie in the buffer; together with fRecSize > 0 this makes record[0]
    // readable below.
    if (start < 0 || start + fRecSize > fClusterData->size()) return false;
    const std::span<const quint8> record = ClusterData().subspan(std::size_t(start), std::size_t(fRecSize));
    if (Key == spkCOD_Acce)
        Text = EventText(record);
    else if (Key == spkCOD_Num)
        Text = QString::number(record[0] & 0x7F);
    return !Text.isEmpty();
}

TfrmKV61RT_LogFails* CreateKV61RTFailsLogFrame(QObject* Owner, TWinControl* Parent, TKV61RT_Dev* Dev,
                                               const TNotifyEvent& ProgressEvent)
{
    if (!Dev || !Dev->Map() || !Dev->Map()->DBDev()) return nullptr;
    if (Dev->Map()->DBDev()->GetStorageIntValue(QStringLiteral("Logs\\Hide")) == 1) return nullptr;
    // Held by unique_ptr so that an exception from InitLog deletes the half-built frame; release
    // hands it over only when it is ready.
    auto frame = std::make_unique<TfrmKV61RT_LogFails>(Owner);
    frame->SetParent(Parent);
    frame->SetAlign(alClient);
    frame->InitLog(Dev, ProgressEvent);
    return frame.release();
}

} // namespace KV61RT
