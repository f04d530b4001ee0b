/*
 * Turns the raw words of alarm and load records into display text and hosts the two log pages that
 * show it. A page lets the inherited handler treat a field first, then passes the field name, the
 * record bytes and its type-code flag to DecodeLogMeasuredValue, which picks the byte layout and
 * formula. A field it does not know goes back undone, for the register type to format. The flag is
 * taken in Init and again before each read, so it must be current before rows are decoded.
 */
#include "ufrmKV24_SQZ_LogTables.h"

#include "ExceptionGuard.h"
#include "FormatFloat.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "MBRegTypeItems.h"
#include "MBRegTypes.h"
#include "Log/udmKV24_SQZ_LogTables.h"
#include "uKV24_SQZ_Types.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace KV24 {

namespace ufrmKV24_SQZ_LogTables_impl {

// Offsets of the words the decoding uses.
struct TLogWordLayout
{
    int Ia, Ib, Ic, I0, U0, KI, KI0, KU, Div;
};
// Byte offsets from the start of the record, each naming a two-byte word. The load layout is the
// alarm layout moved four bytes towards the start: Ia at 13 becomes 9, Div at 31 becomes 27.
constexpr TLogWordLayout cLogAlarmLayout{13, 15, 17, 19, 21, 25, 27, 29, 31};
constexpr TLogWordLayout cLogLoadLayout{9, 11, 13, 15, 17, 21, 23, 25, 27};
constexpr int cLogAlarmCode = 10;
constexpr int cLogAlarmIWork = 33;
constexpr int cLogAlarmTWork = 35;

// The word at Pos, high byte first; nothing when the record is too short for it.
std::optional<std::int64_t> LogBEWord(const TBytes& Record, int Pos)
{
    // A word needs both its bytes: T_Work at 35 requires a record of at least 37 bytes.
    if (Pos < 0 || Pos + 2 > Record.size()) return std::nullopt;
    // The casts to unsigned keep a byte above 0x7F from being sign-extended. Bytes 0x01 and 0xF4
    // give 1 * 256 + 244 = 500.
    return std::int64_t(std::uint8_t(Record[Pos])) << 8 | std::uint8_t(Record[Pos + 1]);
}

// The product of two words scaled: the product is formed in 64 bits, so two full words never overflow.
std::optional<double> LogProduct(const TBytes& Record, int A, int B, double Scale)
{
    const auto a = LogBEWord(Record, A);
    const auto b = LogBEWord(Record, B);
    if (!a || !b) return std::nullopt;
    // With a current word of 250, a multiplier of 60 and a scale of 0.01 this is 15000 * 0.01 =
    // 150.
    return double(*a * *b) * Scale;
}

// A / Div (× M when M is given); a zero divisor has no value.
std::optional<double> LogQuotient(const TBytes& Record, int A, int Div, int M = -1)
{
    const auto a = LogBEWord(Record, A);
    const auto d = LogBEWord(Record, Div);
    if (!a || !d || *d == 0) return std::nullopt;
    // Divided as doubles to keep the fraction: 500 / 400 is 1.25, and a multiplier of 20 then
    // makes it 25.
    double value = double(*a) / double(*d);
    // The default of -1 means no multiplier. One that was asked for but lies outside the record
    // voids the whole value.
    if (M >= 0) {
        const auto m = LogBEWord(Record, M);
        if (!m) return std::nullopt;
        value *= double(*m);
    }
    return value;
}

// A record too short for a word and a zero divisor both arrive here as an empty optional and look
// the same to the user.
QString LogFormat(const std::optional<double>& Value, const char* Picture)
{
    return Value ? FormatFloat(QString::fromLatin1(Picture), *Value) : QStringLiteral("<Error>");
}

} // namespace ufrmKV24_SQZ_LogTables_impl

using namespace ufrmKV24_SQZ_LogTables_impl;

// True means that the member is known, not that it had a value: a known member with an unusable
// word returns true with the error text. For an unknown member Text is left untouched.
bool DecodeLogMeasuredValue(TLogKind Kind, const QString& Member, const TBytes& Record, bool Spec3, QString& Text)
{
    const TLogWordLayout& l = Kind == TLogKind::Alarm ? cLogAlarmLayout : cLogLoadLayout;
    if (Member == u"Ia")
        Text = LogFormat(LogProduct(Record, l.Ia, l.KI, 0.01), "0.00");
    else if (Member == u"Ib")
        Text = LogFormat(LogProduct(Record, l.Ib, l.KI, 0.01), "0.00");
    else if (Member == u"Ic")
        Text = LogFormat(LogProduct(Record, l.Ic, l.KI, 0.01), "0.00");
    else if (Member == u"3I0")
        Text = LogFormat(LogQuotient(Record, l.I0, l.Div, Spec3 ? l.KI : l.KI0), "0.000");
    else if (Member == u"3U0")
        Text = LogFormat(LogProduct(Record, l.U0, l.KU, 0.1), "0.000");
    else if (Kind == TLogKind::Alarm && Member == u"I_Work") {
        // A record too short for the code byte gives -1 and falls to the hundredths branch, where
        // the word lies outside the record as well, so the error text results.
        const int code = Record.size() > cLogAlarmCode ? std::uint8_t(Record[cLogAlarmCode]) : -1;
        // Codes 5 and 6 carry the working current as a quotient, the other codes in hundredths.
        if (code == 5 || code == 6) {
            Text = LogFormat(LogQuotient(Record, cLogAlarmIWork, l.Div), "0.000");
        } else {
            // The same word means different things by code: with a divisor of 400, a word of 500
            // shows 1.250 for code 5 but 5.00 for code 1.
            const auto w = LogBEWord(Record, cLogAlarmIWork);
            Text = LogFormat(w ? std::optional<double>(double(*w) * 0.01) : std::nullopt, "0.00");
        }
    } else if (Kind == TLogKind::Alarm && Member == u"T_Work") {
        const auto w = LogBEWord(Record, cLogAlarmTWork);
        Text = LogFormat(w ? std::optional<double>(double(*w) * 0.01) : std::nullopt, "0.00");
    } else {
        // I_Work and T_Work of a load record end up here too, since they are decoded for the alarm
        // log only.
        return false;
    }
    return true;
}

} // namespace KV24

namespace ufrmKV24_SQZ_LogTables_impl {

// Without an Info the answer is false, so 3I0 then uses the zero-sequence multiplier.
bool LogSpecBeginsWith3(TKV61Common_Info* Info)
{
    return Info && Info->Spec().startsWith(u'3');
}

} // namespace ufrmKV24_SQZ_LogTables_impl

using namespace ufrmKV24_SQZ_LogTables_impl;

// ---------------------------------------------------------------------------------------------------
// TfrmKV24_SQZ_LogTable

TfrmKV24_SQZ_LogTable::TfrmKV24_SQZ_LogTable(QObject* AOwner, const TdmKV61_LogAlarmTableClass& AdmLogClass,
                                             TLayout Layout)
    : TfrmKV61_Ext_LogAlarmTable(AOwner, AdmLogClass), fLayout(std::move(Layout))
{
}

// An exception leaving a destructor would end the program, so the save runs guarded.
TfrmKV24_SQZ_LogTable::~TfrmKV24_SQZ_LogTable()
{
    // The hidden columns go to the storage while the page is still whole.
    Guarded([this] { SaveHiddenColumnsToStorage(); });
}

void TfrmKV24_SQZ_LogTable::Init(TKV61Common_Info* Info)
{
    InitWithInfo(Info);
    fSpec3 = LogSpecBeginsWith3(Info);
}

void TfrmKV24_SQZ_LogTable::showEvent(QShowEvent* Event)
{
    TfrmKV61_Ext_LogAlarmTable::showEvent(Event);
    // Does nothing until Init has supplied the Info; a page shown earlier is not activated by that
    // showing.
    if (IsFirstActive() && Info()) Guarded([this] { KVActive(); });
}

void TfrmKV24_SQZ_LogTable::btnGetClick()
{
    fSpec3 = LogSpecBeginsWith3(Info());
    TfrmKV61_Ext_LogAlarmTable::btnGetClick();
}

bool TfrmKV24_SQZ_LogTable::VerifyChunkSize(int ChunkLength, const TBytes&, int RecSize)
{
    // An alarm reply is 41 + 5 = 46 bytes and a load reply 31 + 4 = 35; any other length is
    // rejected.
    return ChunkLength == RecSize + fLayout.ReplyOverhead;
}

// ---------------------------------------------------------------------------------------------------
// TfrmKV24_SQZ_LogAlarmTable

TfrmKV24_SQZ_LogAlarmTable::TfrmKV24_SQZ_LogAlarmTable(QObject* AOwner, const TdmKV61_LogAlarmTableClass& AdmLogClass)
    : TfrmKV24_SQZ_LogTable(AOwner, AdmLogClass ? AdmLogClass : KV61LogAlarmTableClass<TdmKV24_SQZ_LogAlarmTable>(),
                            {QStringLiteral("ALItem"), QStringLiteral("BinData\\LogFails"),
                             int(sizeof(TKV24_SQZ_LogAlarmRec)), 5})
{
    setObjectName(QStringLiteral("frmKV24_SQZ_LogAlarmTable"));
}

TRegValue TfrmKV24_SQZ_LogAlarmTable::OnLogDataToValue(TMBStructurDataSet* Sender, TMBRegTypeStructure* StructurItem,
                                                       const TBytes& Data, const TBytes& Line, bool& Done)
{
    TRegValue value = TfrmKV61_Ext_LogAlarmTable::OnLogDataToValue(Sender, StructurItem, Data, Line, Done);
    // The empty check must come before the first byte is read below, which holds the record's
    // size.
    if (Done || !StructurItem || Line.isEmpty()) return value;
    // A record of another size keeps its raw fields: their types show them.
    if (std::uint8_t(Line[0]) != KV24::cAlarmDecodedSize) return value;
    // Done carries the decoder's answer back: false leaves the field to its register type.
    Done = KV24::DecodeLogMeasuredValue(KV24::TLogKind::Alarm, StructurItem->Name(), Line, fSpec3, value.Srt);
    return value;
}

// ---------------------------------------------------------------------------------------------------
// TfrmKV24_SQZ_LogLoadTable

TfrmKV24_SQZ_LogLoadTable::TfrmKV24_SQZ_LogLoadTable(QObject* AOwner, const TdmKV61_LogAlarmTableClass& AdmLogClass)
    : TfrmKV24_SQZ_LogTable(AOwner, AdmLogClass ? AdmLogClass : KV61LogAlarmTableClass<TdmKV24_SQZ_LogLoadTable>(),
                            {QStringLiteral("LLItem"), QStringLiteral("BinData\\LogLoads"),
                             int(sizeof(TKV24_SQZ_LogLoadRec)), 4})
{
    setObjectName(QStringLiteral("frmKV24_SQZ_LogLoadTable"));
}

TRegValue TfrmKV24_SQZ_LogLoadTable::OnLogDataToValue(TMBStructurDataSet* Sender, TMBRegTypeStructure* StructurItem,
                                                      const TBytes& Data, const TBytes& Line, bool& Done)
{
    TRegValue value = TfrmKV61_Ext_LogAlarmTable::OnLogDataToValue(Sender, StructurItem, Data, Line, Done);
    // No check for an empty line is needed here, as the decoder tests each word against the
    // record's length and gives the error text.
    if (Done || !StructurItem) return value;
    Done = KV24::DecodeLogMeasuredValue(KV24::TLogKind::Load, StructurItem->Name(), Line, fSpec3, value.Srt);
    return value;
}
