#pragma once

// Decode records of the KV61-E5P input and output status windows: how a register value becomes readable
// lines, loaded from a query-list description in the user's language. Bits name one text each; a list
// record takes a bit range whose value picks one of its texts. The window answers the bits and ranges
// through a callback.
//
// Description (query list): "Bits" › "Values" (bit numbers, "0-3,7") and "Bits" › <language> (one line per
// bit); "Lists" › <any key> › "Range" ("lo-hi") and › <language> › "0", "1", … (the text of each value).

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TQueryList;

// With AsBit, Idx is a bit and a positive result means it is set; otherwise Idx packs a bit range (low
// word the first bit, high word the last) and the result is the value of those bits.
using TEnableInfFunc = std::function<int(int Idx, bool AsBit)>;

struct TKV61_Bit_Decode_Rec
{
    QList<int> Bits;
    QStringList LangVals;
    TEnableInfFunc Func;

    void LoadFrom(TQueryList* List, const QString& Lang, const TEnableInfFunc& AFunc);
    bool Empty() const { return Bits.isEmpty(); }
    QString CollectLangValues() const;
};

struct TKV61_List_Rec
{
    // Ranges wider than this load no texts: the list would need more than 65 536 of them.
    static constexpr int cMaxRangeBits = 16;

    int Lo = 0;
    int Hi = 0;
    QStringList LangVals;
    TEnableInfFunc Func;

    void LoadFrom(TQueryList* List, const QString& Lang, const TEnableInfFunc& AFunc);
    bool Empty() const { return LangVals.isEmpty(); }
    QString CollectLangValues() const;
};

struct TKV61_List_Decode_Rec
{
    QList<TKV61_List_Rec> Recs;

    void LoadFrom(TQueryList* List, const QString& Lang, const TEnableInfFunc& AFunc);
    bool Empty() const { return Recs.isEmpty(); }
    QString CollectLangValues() const;
};

struct TKV61_Assign_Decode_Rec
{
    TKV61_Bit_Decode_Rec BitRec;
    TKV61_List_Decode_Rec LstRec;

    void LoadFrom(TQueryList* List, const QString& Lang, const TEnableInfFunc& AFunc);
    bool Empty() const { return BitRec.Empty() && LstRec.Empty(); }
    QString CollectLangValues() const;
};
