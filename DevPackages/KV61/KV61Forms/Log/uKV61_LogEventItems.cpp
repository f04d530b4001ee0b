/*
 * Turns the code, new value and source words of an event record into text for the log grid, and
 * corrects the texts that the address map builds. DecodeEventLogItem picks its branch by the
 * item's name and returns false for whatever it leaves to the item's own type.
 * CorrectEventAssignResult runs as a hook: it gets the decoded text by reference and replaces or
 * clears it for a few types and one event code.
 */
#include "KV61/KV61Forms/Log/uKV61_LogEventItems.h"

#include "FormatFloat.h"
#include "KV61/KV61Forms/Log/Alarm/udmKV61_LogAlarmTable.h"
#include "MBRegTypeItems.h"
#include "MBRegTypes.h"
#include "TMBLib.h"

namespace KV61 {

namespace {

constexpr int cCodeAt = 10;
constexpr int cNewValueAt = 12;
constexpr int cEventSrcAt = 14;

int EventWord(const TBytes& Rec, int Pos)
{
    return std::uint8_t(Rec[Pos]) << 8 | std::uint8_t(Rec[Pos + 1]);
}

} // namespace

bool DecodeEventLogItem(TdmKV61_LogAlarmTable* Dm, TMBRegTypeStructure* Item, const TBytes& ItemData,
                        const TBytes& Rec, TRegValue& Value, TEventInputBits InputBits)
{
    // The size check comes before the byte reads and covers every later index, the highest being
    // 15, the low byte of the source.
    if (!Item || Rec.size() < cEventRecSize || std::uint8_t(Rec[0]) != cEventRecSize) return false;
    const int code = EventWord(Rec, cCodeAt);
    const QString name = Item->Name();
    if (name == QLatin1String("Code")) {
        Value = Item->DataToValue(ItemData);
        // The item's own type goes first; only a code it has no text for is looked up as a
        // parameter address.
        if (Value.Srt.isEmpty()) {
            Value.Srt = Dm ? Dm->ParamNameByAddress(std::uint16_t(code)) : QString();
            Value.Int = code;
        }
        return true;
    }
    if (name == QLatin1String("NewValue")) {
        const TBytes bytes = Rec.mid(cNewValueAt, 2);
        // The number is set for every code, so code 13 has a blank text but still a value.
        Value.Int = EventWord(Rec, cNewValueAt);
        if (code == 13)
            Value.Srt.clear();
        else if (code == 7 && InputBits == TEventInputBits::HighBitFirst)
            Value.Srt = TMBLib::ByteArToBinStr(bytes, true);
        else if (code == 7)
            Value.Srt = TMBLib::ByteArToBinStr(TBytes(1, bytes[1]) + bytes[0]);
        else
            Value.Srt = Dm ? Dm->EventValueByCode(std::uint16_t(code), bytes) : QString();
        return true;
    }
    if (name == QLatin1String("EventSrc")) {
        Value.Srt = FormatFloat(QStringLiteral("0.00"), EventWord(Rec, cEventSrcAt));
        return true;
    }
    return false;
}

void CorrectEventAssignResult(const TEventAssignRec& Rec, QString& Res)
{
    // Angles come as unsigned 16-bit words: 65446 becomes 65446 - 65536 = -90, while 90 is left as
    // decoded.
    if (Rec.StrucName.isEmpty() && Rec.TypeName == QLatin1String("F_Angle_Res") && Rec.Value > 180) {
        Res = QString::number(Rec.Value - 65536);
    } else if (!Rec.StrucName.isEmpty() && Rec.TypeName == QLatin1String("lst_MTZ_Run_I") && Rec.Value == 0) {
        Res.clear();
    } else if (Rec.StrucName.isEmpty() && Rec.Code == 8 && Rec.TypeName.isEmpty()) {
        // Two bytes, high first (a braced pair of chars would be QByteArray's count-and-fill form).
        TBytes bytes(2, '\0');
        bytes[0] = char((Rec.Value >> 8) & 0xFF);
        bytes[1] = char(Rec.Value & 0xFF);
        Res = TMBLib::ByteArToBinStr(bytes, true);
    }
}

} // namespace KV61
