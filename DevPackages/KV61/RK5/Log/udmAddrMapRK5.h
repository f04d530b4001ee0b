#pragma once

// The address map of the KV61-RK5 event log: the family's map with the model's naming rules. A number's
// caption is cut at "(" and trimmed, its step loses a final ")", and bits read "%s=%d".

#include "KV61/KV61Forms/Log/udmAddrMap.h"

namespace KV61RK5 {

KV61::TAddrMapRules AddrMapRules();
// Sets Map to the model's rules.
void SetAddrMapRules(KV61::TdmAddrMap& Map);

} // namespace KV61RK5
