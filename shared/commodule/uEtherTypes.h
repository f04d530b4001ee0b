#pragma once

// The signal groups of the Ethernet table: ranges of information numbers with their display numbers,
// the chosen signals of each group, the layout the signal grid shares with the signal tree, and the
// measurement values a host offers for the analog rows of the communication table.

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class TAdvTreeViewNode;

// One value row: its limits, step, decimals and format, the register it comes from and its caption.
struct TEtherFloatEditParams
{
    double MinVal = 0;
    double MaxVal = 0;
    double IncVal = 0;
    int PrecVal = 0;
    QString FmtStr;
    QString RegName;
    QString CapStr;
    // Free for the host (the KV61RT and KV61G hosts keep the element's position here); never an address.
    std::intptr_t Ptr = 0;
};

using TEtherFloatEditParamsArray = std::vector<TEtherFloatEditParams>;

// What a grid's owner answers beside a row's parameters: for -1 the whole array, for -2 the captions
// of all rows (the two answers that once travelled as an address in Ptr).
struct TEtherFloatParamsAnswer
{
    TEtherFloatEditParams Params;
    TEtherFloatEditParamsArray Array; // index -1
    QStringList Captions;             // index -2
};

// Fills the host's measurement values.
using TEtherFloatParamsArrayProc = std::function<void(TEtherFloatEditParamsArray& Params)>;
// AIndex >= 0: the parameters of that row, false when there is none; -1: MaxVal the row count (MinVal 1)
// and the array; -2: the captions of all rows.
using TEtherFloatParamsFunc = std::function<bool(int AIndex, TEtherFloatParamsAnswer& Answer)>;

// ---- ranges of information numbers ----

// Keys AMin..AMax (AMax = AMin - 1 for an empty range); key k shows as the value k + AStart - AMin.
// Computed in integers: keys are 0-65535, and a count of 0 is an empty range.
struct TEtherNodeRange
{
    int AMin = 0;
    int AMax = -1;
    int AStart = 1;

    int GetCount() const { return AMax - AMin + 1; }
    void SetCount(int ACount) { AMax = AMin + ACount - 1; }
    int GetKey(int Value) const { return Value + AMin - AStart; }
    int GetValue(int Key) const { return Key + AStart - AMin; }
    int GetInfNum(int Index) const { return AMin + Index; }
    bool InKeyRange(int Key) const { return AMin <= Key && Key <= AMax; }
    bool InValueRange(int Value) const { return Value >= AStart && InKeyRange(GetKey(Value)); }
    std::vector<std::uint16_t> GetKeys() const;
    // Proc(k, value of k, Name, ID) for every key, ascending.
    void EnumKeysAndValues(int ID, const QString& Name,
                           const std::function<void(int Key, int Value, const QString& Name, int ID)>& Proc) const;
};

using TKeyValueRangeProc = std::function<void(int Key, int Value, const QString& Name, int ID)>;
using TKeyValueRangeMethod = std::function<void(int Key, const QString& Name, int ID)>;
using TKeyIDProc = std::function<void(int Key, int ID)>;
using TNameProc = std::function<void(const QString& Name)>;
using TPointerIntProc = std::function<void(void* P, int Value)>;
using TKeyValueWordProc = std::function<void(std::uint16_t Key, std::uint16_t Value)>;
using TPointerProc = std::function<void(void* P)>;
// Raised by the signal tree with the node whose check state changed.
using TOnChangeChildState = std::function<void(TAdvTreeViewNode* Node)>;

struct TEtherNodeRangeRec;
using TRangeRecProc = std::function<void(TEtherNodeRangeRec& Rec, int RangeIndex)>;

// One signal group: its ranges, the chosen keys (ascending, unique), its information ID and name.
struct TEtherNodeRangeRec
{
    std::vector<TEtherNodeRange> Ranges;
    std::vector<std::uint16_t> AData;
    std::uint16_t AnID = 0;
    QString AName;

    // "first,count[,start]"; the count of the new range, -1 when the text names no range, the first key
    // lies in a range already, or the range leaves 0-65535.
    int AddRange(const QString& S, QChar Delim = QLatin1Char(','));
    int GetCount() const { return int(Ranges.size()); }
    int RangeIndex(int Key) const;
    int ValueIndex(int Value) const;
    int GetKey(int Value, int AIndex = -1) const;
    int GetValue(int Key, int AIndex = -1) const;
    int GetKeyCount(int AIndex) const;
    void SetKeyCount(int AIndex, int KeyCount);
    int TotalKeyCount() const;
    // The key at position LineIdx (from 1) across the ranges in order; -1 outside.
    int FindInfNum(int LineIdx) const;
    int AddKeyToData(int Key, int AIndex = -1);
    bool DelKeyFromData(int Key);
    void ClearKeyData() { AData.clear(); }
    void FillKeyData();
    void EnumDataItems(const TKeyIDProc& Proc) const;
    void EnumDataItemsFull(const TKeyValueRangeProc& Proc) const;
    void EnumKeysAndValues(int ID, const QString& Name, const TKeyValueRangeProc& Proc) const;
    void Clear();
};

// One signal with its range and group.
struct TEtherNodeRec
{
    QString AKey;
    int AMin = 0;
    int AMax = 0;
    int AValue = 0;
    int AnID = 0;
    int AStart = 0;

    // Stores Value as AValue; whether it lies in AMin..AMax.
    bool InRange(int Value);
    bool Equal(const QString& Key, int Value) const;
    void GetIDAndValue(std::uint16_t& ID, std::uint16_t& Value) const;
};
using TEtherNodeRecArray = std::vector<TEtherNodeRec>;
int GetNodeRecIndexByNum(TEtherNodeRecArray& Nodes, int InfNum);
int GetNodeRecIndexByKey(const TEtherNodeRecArray& Nodes, const QString& Key);

// The row data of one signal in the grid.
struct TEtherCellData
{
    int AParentRow = 0;
    int AIndex = 0;
    int LineIdx = 0;
    int LValue = 0;
    QString AText;
    QString AInfo;
    QString FValue;
    bool AddFloat = false;
};

// The groups, with distinct names (case counts), in the order they were added. A record reference
// stays valid until the next add or remove.
struct TEtherNodeKeyRangeRecs
{
    std::vector<TEtherNodeRangeRec> Recs;

    // None when the name is taken.
    TEtherNodeRangeRec* AddRangeRec(const QString& Name, int ID);
    int IndexOfName(const QString& Name) const;
    QString GetRecName(int AIndex) const;
    int RangeRecCount() const { return int(Recs.size()); }
    TEtherNodeRangeRec* GetNodeRangeRec(const QString& Name);
    const TEtherNodeRangeRec* GetNodeRangeRec(const QString& Name) const;
    int GetKeyCount(int AIndex) const;
    void RemoveRec(int AIndex);
    void Pack();
    void Clear() { Recs.clear(); }
    int FindInfNum(const QString& Name, int LineIdx) const;
    std::vector<std::uint16_t> GetKeyData(const QString& Name) const;
    int ClearKeyData(const QString& Name);
    int FillKeyData(const QString& Name);
    void AddKeyToData(int Key, const QString& Name = QString());
    int RemoveKeyFromData(int Key, const QString& Name);
    bool FindAndExportNodeRec(int Key, TEtherNodeRec* NodeRec, const QString& Name = QString(), bool AddKey = false);
    bool FindAndExportCellData(int Key, TEtherCellData& CellData) const;
    bool FindRecAndRangeIndex(int Key, int& RecIdx, int& RangeIdx, const TRangeRecProc& Proc = {});
    void EnumNames(const TNameProc& Proc) const;
    void EnumDataItems(const TKeyIDProc& Proc) const;
    void EnumDataItemsFull(const TKeyValueRangeProc& Proc) const;
    // Per group: Proc(0, 0, name, ID), then every key of every range with its value.
    void EnumKeysAndValues(const TKeyValueRangeProc& Proc) const;
};

// A hint pattern: "fmt[,count[,brackets]]", count numbers per hint joined by Delim.
struct TConvertHintRec
{
    QString fmt;
    int Count = 0;  // -1: the pattern has no "%"
    QString Delim;
    QString Brackets;

    TConvertHintRec() = default;
    // A count that is not an integer raises the conversion error.
    TConvertHintRec(const QString& S, const QString& ADelim, QChar Sep);
    QString Convert(int Index) const;
};

// The layout the signal grid shares with the signal tree of its frame.
struct TEtherLayoutParams
{
    QHash<QString, QStringList> NodeHints;  // group name -> hint of each signal, by position
    TEtherNodeKeyRangeRecs RangeRecs;
    QHash<QString, int> NameClassDic;       // group name -> class number
    QStringList ColTitles;                  // "title|align|width|type|hide in tree"
    QString CapFormat;                      // from the group name and the display number
    QString InfoFormat;                     // from an integer
    std::function<void(int Key, int ID, const QString& Name)> ExtInsertProc;
    const bool* HideClsCol = nullptr;       // the grid's own flag
};
