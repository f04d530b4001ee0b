#pragma once

// A named request's reply counted as the relay sent it. The proxy hands a reply's data without the
// function code (and, for the identification function 17, without its byte count too), while the window
// checks reply bytes by their position in the whole reply, function code at byte 0. This puts back what
// the proxy took away, so every position check reads the same numbering.

#include "DynArrays.h"

#include <QtGlobal>

namespace KV61RT {

class TNamedReply
{
public:
    // FuncCode: the request's function code (its first byte); Data: what the proxy handed on.
    TNamedReply(quint8 FuncCode, const TBytes& Data)
    {
        fBytes.reserve(Data.size() + 2);
        fBytes.append(char(FuncCode));
        // Report server identification answers with a byte count before its data.
        if (FuncCode == 0x11) fBytes.append(char(quint8(qMin<qsizetype>(Data.size(), 0xFF))));
        fBytes.append(Data);
    }

    int Length() const { return int(fBytes.size()); }
    bool Has(int Index) const { return Index >= 0 && Index < fBytes.size(); }
    // Byte Index of the whole reply; Fallback when the reply is shorter.
    quint8 Byte(int Index, quint8 Fallback = 0) const { return Has(Index) ? quint8(fBytes[Index]) : Fallback; }
    // Count bytes from Index; empty when the reply does not hold them all.
    TBytes Range(int Index, int Count) const
    {
        if (Index < 0 || Count < 0 || qint64(Index) + Count > fBytes.size()) return {};
        return fBytes.mid(Index, Count);
    }
    const TBytes& Bytes() const { return fBytes; }

private:
    TBytes fBytes;
};

} // namespace KV61RT
