#pragma once

#include "uStringFuncs.h"

#include <TStrings.h>

#include <QList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class TEncoding;
class TQueryList;
class TQueryGroupList;

using TQueryListArray = std::vector<TQueryList*>;

// Callbacks (closures; a callee never keeps them beyond the call).
using TKeyAndItemsProc = std::function<void(int Index, const QString& Key, TStrings* Items)>;
using TQueryListArrayProc = std::function<void(const TQueryListArray& Lists)>;
using TNameEnableFunc = std::function<bool(const QString& Name)>;
using TObjNameEnableProc = std::function<void(TQueryList* List, const QString& Name)>;
using TQueryEnableFunc = std::function<bool(TQueryList* List, const QString& Name)>;
using TQueryEnableValueFunc = std::function<bool(TQueryList* List, const QString& Name, QString& Value)>;
using TQueryEnablePathValueFunc =
    std::function<bool(TQueryList* List, const QString& Name, const QString& Path, QString& Value)>;

// The kinds of child a key lookup may create.
enum : int
{
    qlNewDefault = -1,   // a query list when the list's NewAsQueryList is set, else a plain string list
    qlNewStringList = 0, // a plain TStringList
    qlNewQueryList = 1,  // a TQueryList with this list as owner
    qlNewGroupList = 2,  // a TQueryGroupList with this list as owner
};

// A tree of text items: every key may carry a child list in its object slot, which the list owns. The
// value of a key is the first line of its child. Lookups of absent things return nil, "" or the default.
class TQueryList : public TStringList
{
public:
    // Create: an empty root list.
    TQueryList();
    // CreateWithOptions: OwnIndex() becomes -1, or AOwner's item count when an owner is given.
    TQueryList(TQueryList* AOwner, bool ANewAsQueryList, bool ACreateIfNil, TEncoding* AEncoding);
    ~TQueryList() override;

    // --- options and links ---
    bool CreateIfNil() const { return FCreateIfNil; }
    void SetCreateIfNil(bool on) { FCreateIfNil = on; }
    TEncoding* Encoding() const { return FEncoding; } // unset: the ANSI code page for files
    void SetEncoding(TEncoding* encoding) { FEncoding = encoding; }
    TQueryList* Owner() const { return FOwner; }
    int OwnIndex() const { return FIndex; }
    bool NewAsQueryList() const { return FNewAsQueryList; }
    bool CreateSorted() const { return FCreateSorted; }

    // Key decorations of the section form ("--|" and "|--" by default).
    QString LeftChars = QStringLiteral("--|");
    QString RightChars = QStringLiteral("|--");

    // --- items and children ---
    // The child of the first item with key Item; with DoCreate a missing one is created of the kind
    // AsQueryList (see the enum above); another kind raises "Invalid new object type in TQueryList".
    TStrings* FindItemStrings(const QString& Item, bool DoCreate, int AsQueryList);
    // FindItemStrings(Item, DoCreate, qlNewQueryList); a child of another kind raises the invalid-cast error.
    TQueryList* FindItemList(const QString& Item, bool DoCreate);
    bool FindItem(const QString& S, int& Index) const;
    bool FindIndexOfItem(const QString& Item, int& Index, bool AsDecorated) const;
    // Adds Item unless present (searched linearly on an unsorted list), then its lines from AStrings.
    void AddItem(const QString& Item, const TStrings* AStrings, bool Replace);
    // Gives the item a plain TStringList child when it has none; then copies (Replace) or appends AStrings.
    void AddStringsByIndex(int Index, const TStrings* AStrings, bool Replace);
    void DeleteItemByIndex(int Index); // the child is freed with the item
    void DeleteItemStrings(const QString& Item);
    static bool DeleteItemInOwner(TQueryList* Item); // frees Item
    static QString GetNameInOwner(const TQueryList* Item);
    void SetLeftAndRightChars(const QString& ALeftChars, const QString& ARightChars);
    QString DecorateStr(const QString& Str) const;
    QString UnDecorateStr(const QString& Str) const;
    bool IsDecorated(const QString& Str) const;
    void FreeObjects(); // frees every child and empties its slot
    void ClearStrObjects();

    // --- copying whole lists ---
    using TStringList::Assign;
    // A query list is deep-copied (same-named siblings merge); another string list goes through
    // AssignFromStrings.
    void Assign(const TStrings& Source) override;
    void Assign(const TStrings* Source); // nil: nothing
    void AssignFromStrings(const TStrings& AStrings);
    void ImportFrom(const TQueryList* QList);
    void AssignFrom(const TQueryList* QList); // through the tab-indented form; nil empties the list
    // AStrings gets every key; with NewData each key carries a new TStringList copy of its child (those
    // copies belong to AStrings: give a list that owns its objects), without it the children themselves,
    // still owned by this list (copies are handed over instead when AStrings owns its objects).
    void AssignToStrings(TStrings& AStrings, bool NewData) const;
    bool AssignStringsByIndex(TStrings* AStrings, int Index, int Direction);
    bool SetDataSafe(int Index, const TStrings* Value);

    // --- tab-indented text ---
    void ImportFromListWithTabs(const TStrings& List, bool UseEqSignAsTab);
    void ImportFromStrWithTabs(const QString& S, bool UseEqSignAsTab);
    void ImportFromStreamWithTabs(QIODevice& Stream, bool UseEqSignAsTab); // UTF-8, BOM skipped
    void AssignByListWithTabs(const TStrings& List);
    bool SetTextWithTabs(const QString& Prefix, const QString& AText);
    void LoadFromFileWithTabs(const QString& FileName); // a missing file changes nothing
    void ExportToListWithTabs(TStrings& List) const;
    QString GetTextWithTabs(const QString& Prefix = QString()) const;
    void SaveToFileWithTabs(const QString& FileName) const;
    void SaveToStreamWithTabs(QIODevice& Stream) const;

    // --- decorated-section text ---
    void SaveToStr(QString& Str) const;
    using TStringList::SaveToStream;
    // The section text as UTF-16 little-endian without byte-order mark; nothing for an empty list.
    void SaveToStream(QIODevice& Stream) const override;
    void ExportToStrings(TStrings& AStrings) const;
    void ImportFromStrings(const TStrings& Source, const QString& SelectedItem, bool AsIniList);
    // Reads the section form; a missing file changes nothing. Encoding nullptr: the list's.
    void LoadFromFile(const QString& FileName, TEncoding* encoding = nullptr) override;
    // The platform list's writer (the top-level keys), with the list's encoding unless one is given.
    void SaveToFile(const QString& FileName, TEncoding* encoding = nullptr) const override;

    // --- lookup by key and index ---
    TStrings* GetItemStrings(const QString& Item) { return FindItemStrings(Item, false, qlNewQueryList); }
    TStrings* ItemStrings(const QString& Item) { return GetItemStrings(Item); }
    TQueryList* GetItemList(const QString& Item) { return FindItemList(Item, false); }
    TQueryList* ItemList(const QString& Item) { return GetItemList(Item); }
    void SetItemList(const QString& Item, const TQueryList* Value);
    TStrings* GetData(int Index) const;
    TQueryList* GetDataList(int Index) const;
    TQueryList* DataList(int Index) const { return GetDataList(Index); }
    bool GetKeyAndItems(int Index, const QString& DefValue, QString& Key, TStrings*& Items) const;
    bool GetKeyAndValue(int Index, const QString& DefValue, QString& Key, QString& Value) const;
    QString GetValueByIndex(int Index, const QString& DefValue) const;
    TStrings* GetQueryItemsAndName(int Index, QString& Name) const;
    TQueryList* GetQueryListAndName(int Index, QString& Name) const;
    bool GetQueryListAndName(int Index, QString& Name, TQueryList*& List) const;
    void EnumKeysAndItems(const TKeyAndItemsProc& Proc, const QString& DefValue, bool SkipNil) const;
    static QString GetFirstItemsDown(const TStrings* Root, int ACount, const QString& Delim);

    // --- values (the first line of a key's child); with CreateIfNil the getters create missing keys ---
    QString GetValueByKey(const QString& Key, const QString& DefValue);
    QString GetValueByKeyDef(const QString& Key) { return GetValueByKey(Key, QString()); }
    QString ValueByKey(const QString& Key) { return GetValueByKeyDef(Key); }
    QString DequoteValueByKey(const QString& Key, const QString& DefValue);
    void SetValueByKey(const QString& Key, const QString& Value);
    int GetIntValueByKey(const QString& Key, int Default); // decimal or "$" hex
    void SetIntValueByKey(const QString& Key, int Value);
    double GetFloatValueByKey(const QString& Key, double Default); // "," or "." as decimal point
    void SetFloatValueByKey(const QString& Key, double Value);
    bool IsKeyEnabled(const QString& Key); // False only for the value "0"

    // --- paths: keys walked downwards, each step creating TQueryList children when asked ---
    // Keys are trimmed; an empty Path gives this list. DoCreate needs NewAsQueryList, else nil.
    TStrings* FindItemsByPath(const QString& Path, QChar Delimiter, bool DoCreate);
    TQueryList* FindListByPath(const QString& Path, QChar Delimiter, bool DoCreate);
    TStrings* FindItemsByStrArray(const TStringDynArray& Path, bool DoCreate); // nil for an empty Path
    TQueryList* FindListByStrArray(const TStringDynArray& Path, bool DoCreate);
    TStrings* FindItemsByArray(const QVariantList& Path, bool DoCreate);
    TStrings* FindItemsAndTextByStrArray(const TStringDynArray& Path, QString& AText);
    QString FindStrByPath(const QString& Path, QChar Delimiter, int Index, const QString& Skip);
    QString FindStrByArray(const QVariantList& Path, int Index, const QString& Skip);
    QString FindStrByStrArray(const TStringDynArray& Path, int Index, const QString& Skip);
    QString GetValueByPath(const QString& Path, const QString& DefValue, QChar Delim = u'|');
    // Does nothing on a list without NewAsQueryList, where the walk cannot create the path.
    void SetValueByPath(const QString& Path, const QString& Value, QChar Delim = u'|');
    int GetIntValueByPath(const QString& Path, int Default, QChar Delim = u'|');
    void SetIntValueByPath(const QString& Path, int Value, QChar Delim = u'|');
    TStrings* AssignValuesByArray(const TStringDynArray& Path, const TStringDynArray& Values, bool DoCreate);
    TStrings* AssignValuesByPath(const QString& Path, QChar PathDelim, const TStringDynArray& Values,
                                 bool DoCreate);
    TStrings* AssignValuesByPath(const QString& Path, QChar PathDelim, const QString& Values,
                                 QChar ValueDelim, bool DoCreate);
    TQueryList* AddChild(const QString& AParent, const QString& AChild);
    QString PathFromRoot(QChar Delimiter) const;      // the keys above this list: "A|B"
    QString IndexPathFromRoot(QChar Delimiter) const; // the same with item indexes

    // --- whole-level edits ---
    // Every key i becomes Format(ItemFormat, [i + Shift]); nothing unless ItemFormat holds "%". A format
    // that does not take one integer raises the conversion error.
    void RenumberItems(const QString& ItemFormat, int Shift);
    void DeleteNotFoundItems(const TStrings& SearchList);
    void SortChildren();
    TStringDynArray ChildrenToArray() const;

    // --- token masks and filtering ---
    void ReplaceTokens(TStrings& Res, bool DoClear);
    // Dest gets the selected items (see the source for the selection rules), cleared first.
    void FilterItems(TStrings& Dest, const QString& Root, const QString& Key, const QString& Value,
                     bool Equal, const QString& SelKeys, const QString& NodePath, bool NumberAsObject);

    // --- slots ---
    // The slot's object as a string list: nil when empty; the invalid-cast error for anything else.
    static TStrings* StringsOf(const TListSlot& slot);
    // The same, nil instead of an error.
    static TStrings* StringsOrNil(const TListSlot& slot);
    static TQueryList* QueryListOf(TStrings* strings); // nil passes; another kind: invalid cast

protected:
    std::unique_ptr<TStrings> NewChild(int kind);
    // True when list is this list or hangs below it through owner links.
    bool HoldsInTree(const TStrings* list) const;

    TQueryList* FOwner = nullptr;
    int FIndex = 0;
    TEncoding* FEncoding = nullptr;
    bool FNewAsQueryList = false;
    bool FCreateIfNil = false;
    bool FCreateSorted = false;
};

// A query list whose key lookups create query-list children.
class TQueryGroupList : public TQueryList
{
public:
    TQueryGroupList();
    TQueryGroupList(TQueryList* AOwner, bool ANewAsQueryList, bool ACreateIfNil, TEncoding* AEncoding);

    // Searches Value in the groups [Root, Key, c] of the one or two option characters c: -(p + 1) when
    // found at 0-based p under the first, p + 1 under the second, 0 when absent or Options has another
    // length.
    int FindValueIndex(const QString& Root, const QString& Key, const QString& Value, const QString& Options);
    // Appends Value to the group [Root, Key, Option] (created when missing) unless present; returns its
    // 1-based position, or 0 when it was already there.
    int AddValue(const QString& Root, const QString& Key, const QString& Value, QChar Option);
};

// A query list that stays sorted, and whose key lookups create sorted children.
class TQuerySortedList : public TQueryList
{
public:
    TQuerySortedList();
};

// --- module routines: copying, text forms ---
void AssignQueryList(const TQueryList* Source, TQueryList* Dest);
void AssignFromArray(TStrings& AStrings, const TStringDynArray& Values);
// The tab-indented reader: every TAB or blank at a line's start is one level.
void ImportQueryListFromListWithTabs(TQueryList* QList, const TStrings& List);
// The tab-indented writer: appends List's subtree from Level to Res, every line ended by CR LF.
void ExportToStrWithTabs(QString& Res, const TStrings* List, int Level);
void ExportToStringWithTabs(const TQueryList* QList, QString& S);
// "key = value" -> s1 "key", s2 the value one TAB deeper; False (s2 "") when nothing follows the "=".
bool ConvertEqSignAsTab(const QString& s, QString& s1, QString& s2);
void ConvertListWithEqSignAsTab(const TStrings& Src, TStrings& Dst);
// Level counts the leading TABs and blanks; returns the 1-based position of the first other character.
int GetBufStart(const QString& Buffer, int& Level);
void DeleteLastEmptyItems(TStrings* Source);

// --- module routines: values and paths ---
QString ValueFromItems(const TStrings* Items, int Index, const QString& Skip);
// A one-line chain read as a dotted name and its leaf value ("Font.Style", "bold").
bool GetPropNameAndValue(const TStrings* Owner, int Index, QString& PropName, QString& PropValue);

namespace QueryList {
// The first "," becomes "."; then the whole text must be a number with "." as decimal point. Kept apart
// from the platform's TryStrToFloat, which follows the format settings.
bool TryStrToFloat(const QString& s, double* Res);
} // namespace QueryList

// --- module routines: token masks ---
void ReplaceTokensWithList(const TQueryList* QList, TStrings& Res);
void ReplaceTokensWithMaskExt(const TQueryList* QList, const QString& Mask, const QString& Token,
                              const QString& Value, TStrings& Res);
// AStart is 1-based.
void ReplaceTokensWithValue(const QString& Mask, const QString& Value, int AStart, int ALength,
                            TStrings& Res);
bool IsTokenable(const QString& s);
bool IsSkippable(const QString& s);
int RangePos(const QString& s);

// --- module routines: traversal (depth first, in item order, through query-list children only) ---
void EnumChildrenWithProc(TQueryList* QList, const QString& Name, const TObjNameEnableProc& Proc);
// A nil QList is passed to Func, and the walk stops there.
void EnumQueryChildren(TQueryList* QList, const QString& Name, const TQueryEnableFunc& Func);
void EnumQueryChildrenWithValue(TQueryList* QList, const QString& Name, QString& Value,
                                const TQueryEnableValueFunc& Func);
void EnumQueryChildrenWithPath(TQueryList* QList, const QString& Name, const QString& Path,
                               const TQueryEnablePathValueFunc& Func);
bool ParseQueryChildren(TQueryList* QList, const QString& Name, const TQueryEnableFunc& Func);
// The query lists below QList (never QList itself) with a non-empty key that SelectFunc accepts, ordered
// by address.
void SelectChildrenToArray(TQueryList* QList, TQueryListArray& Res, const TNameEnableFunc& SelectFunc);
// Binary search in the first Count values of an ascending List: Index is the match or the insert position.
bool QuickFindItemPosition(const TIntegerDynArray& List, int Count, int Item, int& Index);

// --- module routines: temporary lists, freed also when Proc raises ---
void ProcessProcWithQueryList(const std::function<void(TQueryGroupList* List)>& Proc);
void ProcessProcWithQueryList2(
    const std::function<void(TQueryGroupList* List1, TQueryGroupList* List2)>& Proc);
void ProcessProcWithQueryListArray(int Count, const TQueryListArrayProc& Proc);
