/*
 * Builds the naming rules as a fresh value and assigns them whole, replacing whatever rules the
 * map held before.
 */
#include "udmAddrMapRK5.h"

namespace KV61RK5 {

KV61::TAddrMapRules AddrMapRules()
{
    KV61::TAddrMapRules rules;
    rules.NumNameEnd = u'(';
    rules.TrimNumName = true;
    rules.DropStepParen = true;
    rules.BitFormat = QStringLiteral("%s=%d");
    return rules;
}

void SetAddrMapRules(KV61::TdmAddrMap& Map)
{
    Map.Rules = AddrMapRules();
}

} // namespace KV61RK5
