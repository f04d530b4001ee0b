/*
 * Decodes logged codes and values into text by looking them up in six dictionary queries. Init
 * must run first: it opens the queries and keeps pointers to the fields read most.
 * EventValueByCode turns the event bytes into one 32-bit value, finds the parameter's row and lets
 * DecodeValue choose a decoder by value type; a structure is then decoded field by field through
 * the same DecodeValue. The type names and bit range of the value at hand are kept in members that
 * the decoders and the result hook share, so one decode must end before the next begins.
 */
#include "KV61/KV61Forms/Log/udmAddrMap.h"

#include "Format.h"
#include "MBRegTypeItems.h"
#include "MBRegTypes.h"
#include "TFDConnection.h"
#include "TFDQuery.h"
#include "TField.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace KV61 {

namespace {

// The separator after every decoded entry; the last one is cut off.
const QString cEntrySep = QStringLiteral(" | ");
// What a structure parameter decodes to before its fields replace it.
const QString cStructureMark = QStringLiteral("<>");
// Also the limit for bit numbers, as shifting a 32-bit value by 32 or more is undefined.
constexpr int cValueBits = 32;

bool IsParam(int Code)
{
    return Code >= TdmAddrMap::cFirstParam && Code <= TdmAddrMap::cLastParam;
}

// Up to four bytes little-endian, then the two bytes of the lower half swapped: the relay sends the
// low word high byte first and the high word as it is.
std::uint32_t EventValue(const TBytes& Data)
{
    // The bytes 01 2C are first put together as 0x2C01, and the swap gives 0x012C = 300. Four
    // bytes 01 2C 03 00 give 0x0003012C. Missing bytes count as zero, and empty data gives 0.
    std::uint32_t v = 0;
    for (int i = std::min<int>(int(Data.size()), 4) - 1; i >= 0; --i)
        v = (v << 8) | std::uint8_t(Data[i]);
    return (v & 0xFFFF0000u) | ((v & 0xFFu) << 8) | ((v >> 8) & 0xFFu);
}

void CutLastSep(QString& S)
{
    // Takes off as many characters as the separator has without looking at them, so a text that
    // isn't empty must end with one.
    if (!S.isEmpty()) S.chop(cEntrySep.size());
}

TFDQuery* NewQuery(QObject* Owner, const QString& Name, const QString& Sql)
{
    auto* q = new TFDQuery(Owner);
    q->SetName(Name);
    q->SQL().SetText(Sql);
    return q;
}

} // namespace

TdmAddrMap::TdmAddrMap(QObject* AOwner) : TDataModule(AOwner), fNumber(std::make_unique<TMBRegTypeNumber>())
{
    // The alias matters: ParamNameByAddress reads this column as "Channel".
    fdqParams = NewQuery(this, QStringLiteral("fdqParams"),
                         QStringLiteral("SELECT Name, Address, ChanelIndex as Channel, ValueType, TypeName, Count, "
                                        "Ru, En, Ua FROM AddressMap ORDER BY Address"));
    fdqEvents = NewQuery(this, QStringLiteral("fdqEvents"),
                         QStringLiteral("SELECT ListName, Value, Ru, Ua, En FROM TypeList WHERE ListName = "
                                        "'EventCode' ORDER BY Value;"));
    fdqList = NewQuery(this, QStringLiteral("fdqList"),
                       QStringLiteral("SELECT ListName, Value, Ru, Ua, En FROM TypeList ORDER BY ListName, Value;"));
    fdqBynary = NewQuery(this, QStringLiteral("fdqBynary"),
                         QStringLiteral("SELECT BinName, Count, Ru, Ua, En FROM TypeBinary ORDER BY BinName, Count"));
    fdqNumber = NewQuery(this, QStringLiteral("fdqNumber"), QStringLiteral("SELECT * FROM TypeNumber ORDER BY NumName"));
    fdqStruc = NewQuery(this, QStringLiteral("fdqStruc"),
                        QStringLiteral("SELECT * FROM TypeStructur ORDER BY StrucrurName, Offset"));
}

// Defined here because the header only declares TMBRegTypeNumber, and unique_ptr needs the full
// type to delete it.
TdmAddrMap::~TdmAddrMap() = default;

void TdmAddrMap::Init(TFDConnection* DBCon, const QString& ALang)
{
    for (TFDQuery* q : {fdqParams, fdqEvents, fdqList, fdqBynary, fdqNumber, fdqStruc}) {
        // Closing first lets Init be called again with another connection.
        q->Close();
        q->SetConnection(DBCon);
        q->Open();
    }
    // Fetched after the queries are open; each pointer then reads whatever row its query stands
    // on, so a Locate must come before its use.
    fParamValueType = fdqParams->FieldByName(QStringLiteral("ValueType"));
    fParamTypeName = fdqParams->FieldByName(QStringLiteral("TypeName"));
    fStrucValueType = fdqStruc->FieldByName(QStringLiteral("ValueType"));
    fStrucTypeName = fdqStruc->FieldByName(QStringLiteral("TypeName"));
    fStrucOffset = fdqStruc->FieldByName(QStringLiteral("Offset"));
    fStrucSize = fdqStruc->FieldByName(QStringLiteral("Size"));
    // The language only ever picks a column of the results; one no table has fails here, not later.
    for (TFDQuery* q : {fdqParams, fdqEvents, fdqList, fdqBynary})
        q->FieldByName(ALang);
    fLang = ALang;
    fMaxBit = 15;
}

QString TdmAddrMap::LangText(TFDQuery* Query) const
{
    return Query->FieldByName(fLang)->AsString();
}

QString TdmAddrMap::ParamNameByAddress(std::uint16_t Address)
{
    // The range check comes first, so an event code never reaches the table.
    if (!IsParam(Address) || !fdqParams->Locate(QStringLiteral("Address"), int(Address))) return {};
    const QString full = LangText(fdqParams);
    QString name = full;
    if (fParamValueType->AsString() == QLatin1String("num")) {
        // With the default rules "Current MTZ1, A @step=0.01 A" is cut to "Current MTZ1". A
        // caption without the end character is kept whole.
        const qsizetype end = full.indexOf(Rules.NumNameEnd);
        if (end >= 0) name = full.left(end);
        if (Rules.TrimNumName) {
            while (!name.isEmpty() && name.back() == u' ')
                name.chop(1);
        }
        const QString mark = QStringLiteral("@step");
        // Searched in the full caption, since the cut above may have removed the mark from the
        // name. In the example the six characters after "=" are "0.01 A", which gives "Current
        // MTZ1, 0.01 A".
        const qsizetype at = full.indexOf(mark);
        if (at >= 0) {
            // The character after the mark is skipped; the step is the six after it.
            QString step = full.mid(at + mark.size() + 1, 6).trimmed();
            if (Rules.DropStepParen && step.endsWith(u')')) step.chop(1);
            if (!step.isEmpty()) name += QStringLiteral(", ") + step;
        }
    }
    const QString channel = fdqParams->FieldByName(QStringLiteral("Channel"))->AsString();
    // Every "!" is replaced, for all value types: channel 2 turns "MTZ!" into "MTZ2".
    if (channel != QLatin1String("0")) name.replace(u'!', channel);
    return name;
}

QString TdmAddrMap::EventTypeByValue(std::uint16_t Value)
{
    const int code = IsParam(Value) ? cFirstParam : Value;
    if (!fdqEvents->Locate(QStringLiteral("Value"), code)) return {};
    return LangText(fdqEvents);
}

QString TdmAddrMap::EventValueByCode(std::uint16_t Code, const TBytes& AData)
{
    // Cleared on each call so that the hook sees empty names for an event code;
    // CorrectEventAssignResult relies on this to recognise event 8.
    fValueType.clear();
    fTypeName.clear();
    fStrucName.clear();
    const TBytes data = AData.left(4);
    const std::uint32_t value = EventValue(data);
    QString res;
    if (!IsParam(Code)) {
        // An event code has no dictionary type, so the text stays empty unless the hook fills it.
        // The index -1 tells the hook that no single bit is meant.
        AssignResult(Code, -1, value, res);
        return res;
    }
    // A structure decoded earlier leaves its last field's range here. A plain bit parameter needs
    // the full low word, bits 0 to 15.
    fMinBit = 0;
    fMaxBit = 15;
    if (!fdqParams->Locate(QStringLiteral("Address"), int(Code))) return {};
    fValueType = fParamValueType->AsString();
    fTypeName = fParamTypeName->AsString();
    res = DecodeValue(Code, value, data);
    // The mark postpones the structure to this second step, so DecodeValue never calls
    // DecodeStructure and a nested structure can't recurse.
    if (res == cStructureMark) res = DecodeStructure(Code, value, data);
    return res;
}

QString TdmAddrMap::DecodeValue(std::uint16_t Code, std::uint32_t Value, const TBytes& AData)
{
    if (fValueType == QLatin1String("bit")) return DecodeBits(Code, Value);
    if (fValueType == QLatin1String("list")) return DecodeList(Code, Value);
    if (fValueType == QLatin1String("num")) return DecodeNumber(Code, Value, AData);
    if (fValueType == QLatin1String("structur")) return cStructureMark;
    return {};
}

QString TdmAddrMap::DecodeBits(std::uint16_t Code, std::uint32_t Value)
{
    QString res;
    const int last = std::min(fMaxBit, cValueBits - 1);
    for (int i = std::max(fMinBit, 0); i <= last; ++i) {
        // A bit without a caption row is left out; one with a row is shown whether it is 0 or 1.
        if (!fdqBynary->Locate(QStringLiteral("BinName;Count"), {fTypeName, i})) continue;
        res += Format(Rules.BitFormat, {LangText(fdqBynary), int((Value >> i) & 1u)}) + cEntrySep;
    }
    // The hook runs once, after the loop, with the index just past the last bit. The closing
    // separator is still there, so an entry added by the hook must end with a separator too, or
    // the cut below takes its last characters.
    AssignResult(Code, last + 1, Value, res);
    CutLastSep(res);
    return res;
}

QString TdmAddrMap::DecodeList(std::uint16_t Code, std::uint32_t Value)
{
    // Widened to 64 bits so that a value with bit 31 set is searched as a positive number. A value
    // not in the list returns here, before the hook.
    if (!fdqList->Locate(QStringLiteral("ListName;Value"), {fTypeName, qint64(Value)})) return {};
    QString res = LangText(fdqList);
    AssignResult(Code, -1, Value, res);
    return res;
}

// The number is read from the whole event data, also for a field of a structure (the family's rule;
// the structures these relays log hold bit and list fields only).
QString TdmAddrMap::DecodeNumber(std::uint16_t Code, std::uint32_t Value, const TBytes& AData)
{
    if (!fdqNumber->Locate(QStringLiteral("NumName"), fTypeName)) return {};
    auto field = [this](const char* Name) { return fdqNumber->FieldByName(QString::fromLatin1(Name)); };
    // One number object serves all types, so each property set here has to be set on every call,
    // or the previous type's would remain.
    fNumber->MinValue = field("MinValue")->AsFloat();
    fNumber->MaxValue = field("MaxValue")->AsFloat();
    fNumber->IntPart = std::uint8_t(std::clamp(field("IntPart")->AsInteger(), 0, 8));
    fNumber->RealPart = std::uint8_t(std::clamp(field("RealPart")->AsInteger(), 0, 8));
    fNumber->SetStep(field("Step")->AsFloat());
    fNumber->Multiplier = field("Multiplier")->AsFloat();
    // A model that gives its numbers a display format ("%.2f") has them shown so in the log too.
    TField* format = fdqNumber->FindField(QStringLiteral("Format"));
    // The format column is optional. Without it the format is emptied, so that an earlier one
    // doesn't stay in force.
    fNumber->DisplayFormat = format ? format->AsString() : QString();
    QString res = fNumber->DataToValue(AData).Srt;
    AssignResult(Code, -1, Value, res);
    return res;
}

QString TdmAddrMap::DecodeStructure(std::uint16_t Code, std::uint32_t Value, const TBytes& AData)
{
    // Saved before the loop puts each field's type into fTypeName; the hook is given both names.
    fStrucName = fTypeName;
    QString res;
    for (const TStrucField& f : StructureFields(fStrucName)) {
        // A field outside the 32-bit value is a damaged row: it decodes to nothing.
        if (f.TypeName == QLatin1String("none") || f.Offset < 0 || f.Size < 1 || f.Offset + f.Size > cValueBits)
            continue;
        fValueType = f.ValueType;
        fTypeName = f.TypeName;
        fMinBit = f.Offset;
        fMaxBit = f.Size - 1;
        // Bit fields keep the whole value and use absolute bit numbers: offset 8 and size 2 look
        // up captions 8 and 9. Other fields are moved down to bit 0: offset 4 and size 3 turn 0x50
        // into 5. Size 32 has its own mask because 1u << 32 is undefined.
        const bool bits = fValueType == QLatin1String("bit");
        std::uint32_t v = Value;
        if (bits)
            fMaxBit = f.Offset + f.Size - 1;
        else
            v = (Value >> f.Offset) & (f.Size == cValueBits ? 0xFFFFFFFFu : ((1u << f.Size) - 1));
        // A list or number field holding 0 adds no entry, while a bit field is still decoded to
        // show its cleared bits.
        if (!bits && v == 0) continue;
        const QString text = DecodeValue(Code, v, AData);
        // A structure inside a structure is not decoded.
        if (!text.isEmpty() && text != cStructureMark) res += text + cEntrySep;
    }
    CutLastSep(res);
    return res;
}

std::vector<TdmAddrMap::TStrucField> TdmAddrMap::StructureFields(const QString& StrucName)
{
    std::vector<TStrucField> fields;
    // The rows are ordered by structure name and offset: the structure's rows follow its first one.
    if (!fdqStruc->Locate(QStringLiteral("StrucrurName"), StrucName)) return fields;
    TField* name = fdqStruc->FieldByName(QStringLiteral("StrucrurName"));
    // Stops at the first row of another structure, so it depends on the query's ORDER BY; rows in
    // another order would lose fields.
    for (; !fdqStruc->Eof() && name->AsString() == StrucName; fdqStruc->Next())
        fields.push_back({fStrucValueType->AsString(), fStrucTypeName->AsString(), fStrucOffset->AsInteger(),
                          fStrucSize->AsInteger()});
    return fields;
}

void TdmAddrMap::AssignResult(std::uint16_t Code, int BitIndex, std::uint32_t Value, QString& Res) const
{
    if (!OnAssignResultEvent) return;
    TEventAssignRec rec;
    rec.StrucName = fStrucName;
    rec.ValueType = fValueType;
    rec.TypeName = fTypeName;
    rec.Code = Code;
    rec.BitIndex = BitIndex;
    // A value with bit 31 set reaches the hook as negative: 0xFFFFFFFF as -1.
    rec.Value = int(Value);
    OnAssignResultEvent(rec, Res);
}

} // namespace KV61
