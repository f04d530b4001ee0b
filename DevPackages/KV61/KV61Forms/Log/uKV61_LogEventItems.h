#pragma once

// The items of the KV61 family's 16-byte event record as the event logs show them: the record's size
// (0), its number (1), time (3, 7 bytes), the code (10: a parameter's register address or an event
// number), the new value (12) and the source of the change (14), words high byte first. The KV61-RK5,
// KV61-VS5, KV61-E5P and KV61-E58 event logs decode them alike.

#include "DynArrays.h"
#include "KV61/KV61Forms/Units/uKV61_Types.h"

#include <QString>

class TMBRegTypeStructure;
class TdmKV61_LogAlarmTable;
struct TRegValue;

namespace KV61 {

constexpr int cEventRecSize = 16;

// How the inputs of event 7 are written as bit digits: the value's 16 bits from bit 15 down (the
// KV61-RK5 and KV61-VS5 logs), or each byte from its bit 0, the low byte first (KV61-E5P, KV61-E58).
enum class TEventInputBits { HighBitFirst, LowByteBit0First };

// The text of the "Code", "NewValue" or "EventSrc" item of Rec (a record of another size, or another
// item, is left to the item's type: false). A code the list does not name is the name of the parameter
// at that address; code 13 has no value, code 7 gives the inputs as bit digits, others the value as the
// parameter's type gives it.
bool DecodeEventLogItem(TdmKV61_LogAlarmTable* Dm, TMBRegTypeStructure* Item, const TBytes& ItemData,
                        const TBytes& Rec, TRegValue& Value,
                        TEventInputBits InputBits = TEventInputBits::HighBitFirst);

// The address map's hook for the texts it builds: angles above 180 as negative, an empty run value of a
// stage, event 8 (the relays) as bit digits.
void CorrectEventAssignResult(const TEventAssignRec& Rec, QString& Res);

} // namespace KV61
