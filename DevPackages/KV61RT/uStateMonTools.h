#pragma once

// The physical map of a relay's state blocks: lines "DSEG [cluster\]register address", where the address
// is hexadecimal without prefix or "?" for the register's own place in its cluster. Only lines whose
// register name holds one of the monitor keys are kept, in the order of the text.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace KV61RT {

struct TStateMonParseRec
{
    QString RegKey;  // "DI", "KL" or "VD"
    QString ClsName; // "GlobalState" unless the line names a cluster
    QString RegName;
    QString HexAddr; // the third word as written
};

class TStateMonContainer
{
public:
    using TRecProc = std::function<void(TStateMonParseRec Rec)>;
    using TRecPtrProc = std::function<void(TStateMonParseRec* Rec)>;

    // Both replace the contents.
    void ParseStateMonStr(const QString& Text);
    void ParseStateMonList(const QStringList& Lines);
    void Clear() { fRecs.clear(); }
    int GetRecCount() const { return int(fRecs.size()); }
    // No range check: Index must lie in 0 .. GetRecCount() - 1.
    TStateMonParseRec* GetRecPtrFast(int Index) { return &fRecs[size_t(Index)]; }
    // The first record whose register name ends with Ending, or -1.
    int IndexOfRecByEnding(const QString& Ending) const;
    const TStateMonParseRec* FindRecByEnding(const QString& Ending) const;
    void EnumRecs(const TRecProc& Proc) const;
    void EnumRecPtrs(const TRecPtrProc& Proc);

    // The keys the monitor knows, in the order a register name is tested against them.
    static const QStringList& ValidKeys();
    // One line parsed; false when it is not used.
    static bool ParseLine(const QString& Line, TStateMonParseRec& Rec);

private:
    std::vector<TStateMonParseRec> fRecs;
};

} // namespace KV61RT
