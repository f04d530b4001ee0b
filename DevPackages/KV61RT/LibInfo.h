#pragma once

#include "KV61RT/Lib/RegInfo/PathMask.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <vector>

namespace KV61RT {

// One node of a settings tree, that is one register grid page. A new record is all zero.
struct TTreeInfoRec
{
    std::int16_t MinValue = 0;  // first value put in place of "?"
    std::int16_t MaxValue = 0;  // last value put in place of "?"
    std::int16_t MaxLast = 0;   // above 0: "!" runs from 1 to this value
    std::uint8_t Digits = 0;    // zero-padded width of each "?" value
    std::uint8_t PathCount = 0; // leading path levels that caption a column (0: the whole path)
    QString RepItems;           // comma-separated texts for "?" instead of the numbers
    QString AMask;              // node key; a leading "$" marks a special node
    QString NodePath;
    QString AName; // name suffix of the page
    QString ALast; // "|"-separated bit-name filter; "#" negates an entry
    QString ARoot; // register path below the cluster, instead of the tree's own
    QString ACaption;
    QString ADesc;
    QString ADirCaption; // caption mask of the columns
    QString Excluded;    // "|"-separated register names left out
    QString Included;    // "|"-separated register names kept
    QString Custom;
    std::vector<TPathMask> DirMaskChilds;
    bool UseMeasRoot = false; // the page shows measurement values
};
using PTreeInfoRec = TTreeInfoRec*;
using TTreeInfoRecArray = QList<TTreeInfoRec>;
using PTreeInfoRecArray = TTreeInfoRecArray*;

// The root of one tree branch.
struct TConfigStringRec
{
    QString RootName;    // cluster name
    QString RootPath;    // register path in the cluster, "." for its root
    QString NodeCaption; // branch caption, or an option text when NeedParsing
    bool IsReadOnly = false;
    bool NeedParsing = false;
};

class TCluster;
class TRegWithData;

// A register with its device address (cluster address + offset) and bit, the sorter's key.
struct TOffsetRegWithDataRec
{
    int Offset = 0;
    int BitNum = 0;
    TRegWithData* Reg = nullptr;
};

// Orders by address, then by bit: the difference of the two numbers.
class TRegWithDataRecComparer
{
public:
    int Compare(const TOffsetRegWithDataRec& Left, const TOffsetRegWithDataRec& Right) const;
};

// Registers ordered by device address and bit.
class TRegWithDataSorter
{
public:
    void Clear() { Items.clear(); }
    int Count() const { return int(Items.size()); }
    // Appends without ordering.
    void Add(TRegWithData* RegWithData);
    // Inserts each register at its place; one whose address and bit are present already is left out.
    void AddList(const std::vector<TRegWithData*>& List, bool DoClear);
    void AddCluster(TCluster* Cluster, bool DoClear);
    void Sort();
    // nullptr for an index outside.
    TOffsetRegWithDataRec* GetItemAddr(int Idx);
    TOffsetRegWithDataRec* GetItemAddrFast(int Idx) { return &Items[size_t(Idx)]; }

    std::vector<TOffsetRegWithDataRec> Items;
    TRegWithDataRecComparer Comp;

private:
    static TOffsetRegWithDataRec RecOf(TRegWithData* Reg);
};

} // namespace KV61RT
