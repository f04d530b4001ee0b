#include "ufrmKV24_SQZ_OscilRead.h"

#include "DateUtils.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "MBRegTypeItems.h"
#include "TEncoding.h"
#include "TFDConnection.h"
#include "TKVGrid.h"
#include "TStrings.h"
#include "uKV24_SQZ_Info.h"
#include "uKV24_SQZ_Types.h"
#include "uKVLib.h"
#include "uKVLibRoutines.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QSaveFile>
#include <cmath>

namespace ufrmKV24_SQZ_OscilRead_impl {

constexpr int cOscHeaderKey = 0;
constexpr int cOscHeaderSamples = 2;
constexpr int cOscHeaderDateTime = 4;
constexpr int cOscDateTimeSize = 6;
// Offsets in a stored data record.
constexpr int cOscStoredNumber = 4;
constexpr int cOscStoredAnalog = KV24::cOscStoredRecPrefix + 2;
constexpr int cOscStoredDigital = KV24::cOscStoredRecPrefix + 12;
// The digital channels: per byte of the record from offset 12, its first bit and how many channels.
struct TOscDigitalByte
{
    int Offset, FirstBit, Count;
};
constexpr TOscDigitalByte cOscDigital[] = {{0, 0, 4}, {1, 0, 5}, {2, 0, 6}, {3, 0, 6}, {4, 2, 1}};
// The longest line: 8 + 10 digits, five signed samples of 9, 22 channels and their commas.
constexpr int cOscMaxLineLength = 8 + 1 + 10 + 1 + 5 * (9 + 1) + 22 * 2;

// BeginUpdate now, EndUpdate when the scope ends.
struct TStringsUpdate
{
    explicit TStringsUpdate(TStrings* List) : fList(List) { fList->BeginUpdate(); }
    ~TStringsUpdate() { fList->EndUpdate(); }
    TStringsUpdate(const TStringsUpdate&) = delete;
    TStringsUpdate& operator=(const TStringsUpdate&) = delete;
    TStrings* fList;
};

int OscBEWord(const TBytes& Bytes, qsizetype Pos)
{
    return std::uint8_t(Bytes[Pos]) << 8 | std::uint8_t(Bytes[Pos + 1]);
}

// A number of at least Digits digits, with a minus sign in front of the digits for a negative one, written
// at Out, which moves past it.
void OscPutPadded(char16_t*& Out, qint64 Value, int Digits)
{
    char16_t digits[24];
    int n = 0;
    quint64 v = Value < 0 ? quint64(-Value) : quint64(Value);
    do {
        digits[n++] = char16_t(u'0' + v % 10);
        v /= 10;
    } while (v);
    if (Value < 0) *Out++ = u'-';
    for (int i = n; i < Digits; ++i)
        *Out++ = u'0';
    while (n)
        *Out++ = digits[--n];
}

// A text in a comma-separated COMTRADE field: a comma or a line break would start another field or line.
QString OscFieldText(QString Text)
{
    for (QChar& c : Text)
        if (c == u',' || c == u'\r' || c == u'\n') c = u' ';
    return Text;
}

QString OscComTradeTime(const QDateTime& When)
{
    return When.toString(QStringLiteral("dd/MM/yyyy,hh:mm:ss.zzz")) + QStringLiteral("000");
}

} // namespace ufrmKV24_SQZ_OscilRead_impl

using namespace ufrmKV24_SQZ_OscilRead_impl;

TfrmKV24_SQZ_OscilRead::TfrmKV24_SQZ_OscilRead(QObject* AOwner) : TfrmKV61_E5X_OscilRead(AOwner)
{
    setObjectName(QStringLiteral("frmKV24_SQZ_OscilRead"));
}

void TfrmKV24_SQZ_OscilRead::Init(TKV61Common_Info* Info)
{
    TfrmKV61_E5X_OscilRead::Init(Info);
    SetOscDataParams(0x41, 0, KV24::cOscStoredRecPrefix);
}

void TfrmKV24_SQZ_OscilRead::FirstActive()
{
    TfrmKV61_E5X_OscilRead::FirstActive();
    // The ".cfg" names the inputs and relays: their names are read when the page is first shown.
    if (auto* sqz = qobject_cast<TKV24_SQZ_Info*>(Info())) sqz->ReadIONames();
}

void TfrmKV24_SQZ_OscilRead::showEvent(QShowEvent* Event)
{
    TfrmKV61_E5X_OscilRead::showEvent(Event);
    if (IsFirstActive() && Info()) Guarded([this] { KVActive(); });
}

int TfrmKV24_SQZ_OscilRead::OscInfoLength()
{
    return int(sizeof(TKV24_SQZ_OscilInfoRec));
}

int TfrmKV24_SQZ_OscilRead::OscDataLength()
{
    return int(sizeof(TKV24_SQZ_OscilDataRec));
}

int TfrmKV24_SQZ_OscilRead::AIChannelCount()
{
    return KV24::cOscAnalogChannels;
}

KV61::TRecordComparer TfrmKV24_SQZ_OscilRead::GetRecordComparer()
{
    return KV61::GetCustomRecordComparer(cOscHeaderKey, 2);
}

void TfrmKV24_SQZ_OscilRead::SetOscText_FileName(const QString&) {}

QString TfrmKV24_SQZ_OscilRead::CellOf(const QString& Name, int Row) const
{
    TMBRegTypeStructure* item = grd->GetMBStructurItem(grd->MBStructurIndexByName(Name));
    if (!item) return {};
    for (int c = 0; c < grd->ColCount(); ++c)
        if (grd->Cells(c, 0) == item->Caption) return grd->Cells(c, Row);
    return {};
}

void TfrmKV24_SQZ_OscilRead::AppendDurationValue(const TBytes& Header)
{
    const int row = grd->RowCount() - 2; // the row just added; the last one is the empty next row
    TMBRegTypeStructure* item = grd->GetMBStructurItem(grd->MBStructurIndexByName(QStringLiteral("Duration")));
    if (Header.size() < cOscHeaderSamples + 2 || row < 1 || !item) return;
    const double seconds = double(OscBEWord(Header, cOscHeaderSamples)) / KV24::cOscSampleRate;
    for (int c = 0; c < grd->ColCount(); ++c)
        if (grd->Cells(c, 0) == item->Caption) grd->SetCells(c, row, QString::number(seconds, 'f', 3));
}

bool TfrmKV24_SQZ_OscilRead::ConvertOscilDataToList(const TBytes& Header, const TBytes& Data, int Size,
                                                    TStrings* List)
{
    if (Header.size() != OscInfoLength() || !List) return false;
    const qsizetype size = std::min<qsizetype>(Size, Data.size());
    if (size < KV24::cOscStreamHeader) return false;
    const int n = OscBEWord(Header, cOscHeaderSamples);
    const int stored = std::uint8_t(Data[0]) | std::uint8_t(Data[1]) << 8;
    // A header that does not count the stored records has no samples to give: the ".dat" would be empty.
    if (n != stored || n == 0) return false;
    if (KV24::cOscStreamHeader + qint64(n) * KV24::cOscStoredRecSize > size) return false;

    pbWait->setMinimum(1);
    pbWait->setMaximum(n + 1);
    pbWait->setValue(1);
    pnlWait->show();
    // The records come in order or the list is left as it was.
    for (int k = 1; k <= n; ++k) {
        const qsizetype at = KV24::cOscStreamHeader + qsizetype(k - 1) * KV24::cOscStoredRecSize;
        const int number = OscBEWord(Data, at + cOscStoredNumber);
        if (number != k) throw Exception(QString::asprintf("Record_Index = %d, but must be %d", number, k));
    }
    // Each line is formatted in one buffer on the stack and goes into the list as it is: no text of the
    // whole file to build and split again.
    TStringsUpdate update(List);
    List->Clear();
    char16_t line[cOscMaxLineLength];
    for (int k = 1; k <= n; ++k) {
        const qsizetype at = KV24::cOscStreamHeader + qsizetype(k - 1) * KV24::cOscStoredRecSize;
        char16_t* out = line;
        OscPutPadded(out, k, 8);
        *out++ = u',';
        // Microseconds from the first sample, rounded from the sample period.
        OscPutPadded(out, std::llround(double(k - 1) * 1e6 / KV24::cOscSampleRate), 10);
        *out++ = u',';
        for (int ch = 0; ch < KV24::cOscAnalogChannels; ++ch) {
            OscPutPadded(out, std::int16_t(OscBEWord(Data, at + cOscStoredAnalog + 2 * ch)), 8);
            *out++ = u',';
        }
        for (const TOscDigitalByte& d : cOscDigital) {
            const int bits = std::uint8_t(Data[at + cOscStoredDigital + d.Offset]);
            for (int b = d.FirstBit; b < d.FirstBit + d.Count; ++b) {
                *out++ = (bits >> b) & 1 ? u'1' : u'0';
                *out++ = u',';
            }
        }
        --out; // the last comma of the line
        List->Add(QString(reinterpret_cast<const QChar*>(line), out - line));
        if ((k & 0xFF) == 0 || k == n) pbWait->setValue(k);
    }
    return true;
}

QString TfrmKV24_SQZ_OscilRead::Template() const
{
    TKV61_ModBusMap* map = Info() ? Info()->ModBusMap() : nullptr;
    if (!map || !map->DBCon) return {};
    const auto stored = [map](const QString& Key) {
        return map->DBCon->ExecSQLScalar(QStringLiteral("SELECT Value FROM BinData WHERE Section = ? AND \"Key\" = ?"),
                                         {QStringLiteral("frmOscil"), Key});
    };
    // The template names the protections' signals in words of a language: the language's own template
    // ("ComTradeMask_En"), or the Russian one, which stands for every language without one.
    QVariant value = stored(QStringLiteral("ComTradeMask_") + (KVLib ? KVLib->LangIdent() : QString()));
    if (!value.isValid() || value.isNull()) value = stored(QStringLiteral("ComTradeMask"));
    return QString::fromUtf8(value.toByteArray());
}

QString TfrmKV24_SQZ_OscilRead::ComTradeCfgText(int Row, int OscilNumber)
{
    TKV61Common_Info* info = Info();
    if (!info) throw Exception(QStringLiteral("SaveComTradeCfg: no device"));
    bool ok = false;
    const int divider = CellOf(QStringLiteral("3I0_Divider"), Row).trimmed().toInt(&ok);
    if (!ok || divider == 0)
        throw Exception(QStringLiteral("SaveComTradeCfg: 3I0_Divider \"%1\" is not a divisor")
                            .arg(CellOf(QStringLiteral("3I0_Divider"), Row)));
    const int before = CellOf(QStringLiteral("TBefore"), Row).trimmed().toInt(&ok);
    if (!ok) throw Exception(QStringLiteral("SaveComTradeCfg: TBefore is not an integer"));
    // The trip's date and time from the stored header of this oscillogram.
    TBytes header;
    QBuffer* headers = HeadersStream();
    if (!headers || KV61::LoadStreamData(*headers, OscilNumber, 2, OscInfoLength(), header) < 0)
        throw Exception(QStringLiteral("SaveComTradeCfg: no header of oscillogram %1").arg(OscilNumber));
    const TDateTime dt = TKVLibRoutines::ByteArToDateTime(header.mid(cOscHeaderDateTime, cOscDateTimeSize));
    const QDateTime when = DateTimeToQDateTime(dt);
    if (dt == 0 || !when.isValid()) throw Exception(QStringLiteral("SaveComTradeCfg: invalid DateTime"));

    QString text = Template();
    const auto put = [&text](const QString& Token, const QString& Value) {
        text.replace(Token, Value, Qt::CaseInsensitive);
    };
    put(QStringLiteral("{station}"), OscFieldText(info->SubStation().trimmed()));
    put(QStringLiteral("{fider}"), OscFieldText(info->Fider().trimmed()));
    put(QStringLiteral("{source}"), OscFieldText(CellOf(QStringLiteral("Source"), Row)));
    put(QStringLiteral("{name}"), OscFieldText(info->DeviceName().trimmed()));
    put(QStringLiteral("{serial}"), OscFieldText(info->Serial().trimmed()));
    put(QStringLiteral("{d3I0}"), QString::number(1.0 / divider, 'g', 15));
    put(QStringLiteral("{Ktt}"), OscFieldText(CellOf(QStringLiteral("Ktt"), Row)));
    put(QStringLiteral("{Ktt0}"), OscFieldText(CellOf(QStringLiteral("Ktt0"), Row)));
    put(QStringLiteral("{Ktn0}"), OscFieldText(CellOf(QStringLiteral("Ktn0"), Row)));
    auto* sqz = qobject_cast<TKV24_SQZ_Info*>(info);
    for (int i = 1; i <= 4; ++i)
        put(QStringLiteral("{DI%1Name}").arg(i),
            OscFieldText(sqz ? sqz->RegText(QStringLiteral("DI%1_Name").arg(i)).trimmed() : QString()));
    for (int i = 1; i <= 5; ++i)
        put(QStringLiteral("{KL%1Name}").arg(i),
            OscFieldText(sqz ? sqz->RegText(QStringLiteral("KL%1_Name").arg(i)).trimmed() : QString()));
    put(QStringLiteral("{samp}"), QString::number(KV24::cOscSampleRate));
    put(QStringLiteral("{endstamp}"), OscFieldText(CellOf(QStringLiteral("Records"), Row)));
    put(QStringLiteral("{timestamp1}"), OscComTradeTime(when));
    put(QStringLiteral("{timestamp2}"), OscComTradeTime(when.addMSecs(before)));
    return text;
}

void TfrmKV24_SQZ_OscilRead::SaveComTradeCfg(const QString& FileName, int Row, int OscilNumber)
{
    const QString text = ComTradeCfgText(Row, OscilNumber);
    const QFileInfo chosen(FileName);
    const QString cfg = chosen.dir().filePath(chosen.completeBaseName() + QStringLiteral(".cfg"));
    QSaveFile file(cfg);
    const QByteArray bytes = TEncoding::OEM866()->GetBytes(text);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Exception(QStringLiteral("SaveComTradeCfg: cannot write ") + cfg);
}
