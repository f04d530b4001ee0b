#pragma once

// Register-grid masks: a parent mask expands into the column names (setting groups and the like), each
// child mask into row names appended to a parent's prefix; bit references expand through a bit-name
// function into the names of a binary register's bits.
//
// Brackets, tried in this order over the whole mask (the first kind present decides):
//   [ ]  register prefix, or a single bit          ("Flags[5]", "[<0-7>]")
//   { }  numbered or listed names, N means 1..N     ("GRP{4}", "GRP{.12}", "Ch{A|B|C}", "K{2,5,7}")
//   < >  bit names through the function, N: 0..N    ("REG[<0-2>]", "<*>")
// ";" opens a comment line, "!" in a child list marks the listed bits as the ones left out, and the
// parent mask "$Root" stands for one parent without prefix.

#include "DynArrays.h"

#include <QString>
#include <functional>
#include <vector>

class TStrings;

enum TDecodeType
{
    dtPrefix,
    dtName,
    dtIndex
};

// (register name, bit index) -> bit name; index -1 asks for the highest bit index (or, for "*", the
// range text).
using TBitNameFunc = std::function<QString(const QString& RegName, int BitIdx)>;
// (first position, second position, name); grid callers read them as column and row.
using TInsertNameProc = std::function<void(int First, int Second, const QString& Name)>;

// The parent prefix: empty for "$Root" and an empty name, else the name followed by "_".
QString MakePrefix(const QString& s);
// Empty for a comment line (one beginning with ";").
QString DelComment(const QString& s);

// One expandable group of a mask.
struct TDecodeRec
{
    TIntegerDynArray IdxArray;
    TStringDynArray FTokens;
    QString FParName;
    QString FPrefix;
    QString Fmt;
    QString IntFmt = QStringLiteral("%d");
    int FMin = 0;
    int FMax = -1;
    TBitNameFunc FBitFunc;
    TDecodeType decType = dtPrefix;
    bool UseArray = false;
    bool UseTokens = false;

    // The name at index i of the range.
    QString GetString(int i) const;
    void Decode(TStringDynArray& Dest, const QString& AParName);
    // Calls InsertProc(ParentIdx, Start + ChildIdx, name) per name, counting ChildIdx up; without a
    // procedure it only counts.
    void Decode(const TInsertNameProc& InsertProc, int ParentIdx, int Start, const QString& AParName,
                int& ChildIdx);
    void GetRange(int& AMin, int& AMax) const;
    // Stores the parent prefix; a format that opens with "[" drops its trailing "_".
    void SetParName(const QString& AParName);

private:
    QString FillFormat(const QString& Value) const;
};
using TDecodeRecs = std::vector<TDecodeRec>;

// One mask: a plain name, or a reference to its group record.
struct TStringRec
{
    QString Value;
    TDecodeRecs* PRecs = nullptr;
    int Idx = -1;
    int FStart = 0;

    // Parses AMask; a new group record goes to Recs. ExcludeRange: the group lists bits to leave out.
    void AddMask(const QString& AMask, TDecodeRecs& Recs, bool ExcludeRange, const QString& FirstParName,
                 const TBitNameFunc& BitFunc);
    void Decode(TStringDynArray& Dest, const QString& APrefix);
    void Decode(const TInsertNameProc& InsertProc, int ParentIdx, const QString& APrefix, int& ChildIdx);
    QString GetString(int i, const QString& APrefix) const;
    void GetRange(int& AMin, int& AMax) const;

private:
    const TDecodeRec* Rec() const;
    TDecodeRec* Rec();
};

// One list of masks. The records point into DRecs, so a group is neither copied nor moved.
class TStringRecGroup
{
public:
    TStringRecGroup() = default;
    TStringRecGroup(const TStringRecGroup&) = delete;
    TStringRecGroup& operator=(const TStringRecGroup&) = delete;

    std::vector<TStringRec> SRecs;
    TDecodeRecs DRecs;
    QString FPrefix;
    int FParentIdx = 0;
    bool FShowHiddenRegs = false; // carried for the callers

    void Init(const QString& s);
    void Init(const TStringDynArray& Source, const TBitNameFunc& BitFunc, const QString& APrefix);
    // One record per line, at least one; ";" lines are comments, a leading "!" marks an excluded list.
    void Init(const TStrings* Source, const TBitNameFunc& BitFunc, const QString& APrefix,
              bool UseFirstStr = false);
    void Decode(TStringDynArray& Dest);
    void Decode(TStrings* Dest); // replaces the list's content
    void Decode(const TInsertNameProc& InsertProc);
    void DecodeWithPrefixAndIndex(const TInsertNameProc& InsertProc, const QString& APrefix, int Start,
                                  int AIndex);
    int GetActualChildCount();
    // Only for a group of exactly one mask.
    void GetRange(int& AMin, int& AMax) const;
    QString GetString(int i) const;
    QString FirstDecodedString() const;
    void Clear();

private:
    void AddLine(QString s, const TBitNameFunc& BitFunc, const QString& APrefix);
};

// The parent mask and the child masks of a register grid.
class TExpandStringRecGroup
{
public:
    TStringRecGroup Parent;
    TStringRecGroup Children;
    bool fShowHiddenRegs = false;

    void InitParent(const QString& ParentMask);
    void InitChildren(const TStrings* ChildList, const TBitNameFunc& BitFunc, const QString& APrefix);
    // The children are parsed with the prefix of the first parent name ("*" and "!" ask the bit-name
    // function about that parent's register).
    void InitParentAndChildren(const QString& ParentMask, const TStrings* Children,
                               const TBitNameFunc& BitFunc, bool ShowHiddenRegs = false);
    void GetParentRange(int& AMin, int& AMax) const;
    int GetActualChildCount();
    void DecodeAtIndex(int I, TStringDynArray& Dest);
    void DecodeAtIndex(int I, int AMin, const TInsertNameProc& InsertProc);
    void DecodeAtMinIndex(TStringDynArray& Dest);
    void Decode(TStringDynArray& Dest);
    void Decode(TStrings* Dest);
    void Decode(const TInsertNameProc& InsertProc);
    // Parent names at (position + 1, 0), child names without parent prefix at (0, position + 1).
    void DecodeFirstRowAndColumn(const TInsertNameProc& InsertProc);
};

// Dest receives exactly the parent names (emptied first, whatever DoClear says).
void ExpandParentsToList(const QString& ParentMask, TStrings* Dest, bool DoClear = true);
// Dest receives the child names of every parent, parent by parent (emptied first, whatever DoClear says).
void ExpandChildrenToList(const QString& ParentMask, const TStrings* Children, TStrings* Dest,
                          const TBitNameFunc& BitFunc, bool DoClear = true, bool ShowHiddenRegs = false);
