/*
 * Defines plain records, enumerations, callback signatures and abstract interfaces, along with two
 * templates that view a container's memory as bytes. The records are mostly bare data; the
 * name/value records add parsing and joining, and the two tables hold lists of them with their
 * delimiters. Several enumerations double as array indexes or set elements, so their ordinals are
 * tied to the size of other types here. Callbacks carry raw pointers without taking ownership, and
 * the interfaces become available to qobject_cast through the declarations at the end.
 */
#pragma once

// The vocabulary every library of the system shares: small records, enumerations and sets, callback
// types and the dialogs' optional interfaces. Member order and ordinal values are a contract between
// libraries and files: append, never reorder.

#include "DynArrays.h"
#include "Events.h"
#include "TObject.h"
#include "TSet.h"

#include <QString>
#include <QVariant>
#include <QObject>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <ranges>
#include <span>
#include <type_traits>

// Declared only, because the signatures below use these types through pointers. Code that calls
// into them has to include their own headers.
class QIODevice;
class QObject;
class TStrings;
class TStringList;
class TComponent;
class TControl;
class TWinControl;
class TField;
class TDataSet;

// ---------------------------------------------------------------------------------------------------
// Records

struct TSmallIntRec
{
    // Signed 16-bit, from -32768 to 32767; a larger int is narrowed when assigned.
    std::int16_t Lo = 0;
    std::int16_t Hi = 0;
};
using PSmallIntRec = TSmallIntRec*;

// Both numbers start at 0, which is also a valid index, so a default record cannot be told from a
// real entry for index 0.
struct TOffsetRec
{
    int Index = 0;
    int Offset = 0;
};
using POffsetRec = TOffsetRec*;

// Nothing here keeps FMin at or below FMax; whoever fills the record has to. The default is the
// range 0 to 0.
struct TMinMaxRec
{
    int FMin = 0;
    int FMax = 0;
};

// flag: bit 0 when s1 is not empty, bit 1 when s2 is not empty.
struct TSplitResult
{
    QString s1;
    QString s2;
    // Not computed by the record: whoever fills the strings must set it too. For example s1 "a"
    // with an empty s2 is 1, and both filled is 3.
    std::uint8_t flag = 0;
};

// Carries no flag, so test the strings themselves for emptiness.
struct TSplitRec
{
    QString s1;
    QString s2;
    QString s3;
};

// Create and the text table fill this by position, so Name has to stay before Value.
struct TNameValue
{
    QString Name;
    QString Value;

    // Stores both texts as given, without the trimming that Init does.
    static TNameValue Create(const QString& AName, const QString& AValue);
    // Splits S at the first Ch into trimmed name and value; without Ch the whole S (untrimmed) is the name.
    void Init(const QString& S, bool DoSwap = false, QChar Ch = u'=');
    // Use the Ch that was given to Init to get the pair back in the same form, apart from trimmed
    // blanks.
    QString JoinFields(QChar Ch = u'=') const;
};
using PNameValue = TNameValue*;

// The integer counterpart, with two ways to parse: Init accepts anything and falls back to 0,
// while Accept reports whether a number was found.
struct TNameValueInt
{
    QString Name;
    int Value = 0;

    static TNameValueInt Create(const QString& AName, int AValue);
    // Also takes a lone number, which goes to Value with an empty name.
    void Init(const QString& S, bool DoSwap = false);
    // "name = number": true when the text after "=" is an integer.
    bool Accept(const QString& S);
    // An empty name gives just the number, which Init reads back as a number.
    QString JoinFields() const;
};
using PNameValueInt = TNameValueInt*;

// The pointer is not owned: copying the record copies the pointer, and destroying it frees
// nothing.
struct TObjectRec
{
    TObject* Obj = nullptr;
};
using PObjectRec = TObjectRec*;

// The type behind the pointer is not recorded, so writer and reader have to agree on it.
struct TPointerRec
{
    void* Ptr = nullptr;
};
using PPointerRec = TPointerRec*;

struct TStrRec
{
    QString Str;
};
using PStrRec = TStrRec*;

// The pointer list is held by value: the record owns it and frees it with itself.
using TList = QList<void*>;
// Owning the list does not mean owning the items: void pointers are dropped without deleting what
// they point to.
struct TListRec
{
    TList List;
};
using PListRec = TListRec*;

struct TStrListRec
{
    // Copies of the record share one list, so a change through one is seen by all. The deleter is
    // fixed when the pointer is made, which is why the forward declaration of TStrings is enough
    // here.
    std::shared_ptr<TStrings> List;
};
using PStrListRec = TStrListRec*;

// Obj is a borrowed pointer, null by default. Option and Key start at 0, so a record filled only
// in part still has defined values.
struct TOptionKeyRec
{
    QString Str;
    TObject* Obj = nullptr;
    int Option = 0;
    int Key = 0;
};
using POptionKeyRec = TOptionKeyRec*;

// Obj is not freed with the record and must outlive its use.
struct TObjectKeyRec
{
    TObject* Obj = nullptr;
    int Key = 0;
};
using PObjectKeyRec = TObjectKeyRec*;

// Key is independent of the text; nothing here keeps either one unique.
struct TStringKeyRec
{
    QString Str;
    int Key = 0;
};
using PStringKeyRec = TStringKeyRec*;

// The text is held by value but the object only by address, so a copied record has its own text
// and the same object.
struct TStringObjRec
{
    QString Str;
    TObject* Obj = nullptr;
};
using PStringObjRec = TStringObjRec*;

// Two independent strings; changing Arg does not update Res.
struct TString2Rec
{
    QString Arg;
    QString Res;
};
using PString2Rec = TString2Rec*;

// Func carries no signature, so it has to be cast back to exactly the type it came from before it
// is called. Neither pointer is owned.
struct TFuncObjRec
{
    void* Func = nullptr;
    TObject* Obj = nullptr;
};
using PFuncObjRec = TFuncObjRec*;

using TNameValueArray = QList<TNameValue>;
using TNameValueIntArray = QList<TNameValueInt>;
using PNameValueArray = TNameValueArray*;
using PNameValueIntArray = TNameValueIntArray*;

// A growable table of name/text pairs, written as text with the two delimiters.
struct TNameValueArrayRec
{
    // Printed between records, never after the last one.
    QChar fRecDelim = u';';
    // Printed between a name and its value. Choose characters that do not occur in the data,
    // because the output is not escaped.
    QChar fValueDelim = u'=';
    // Open to direct access. Records appended here bypass the duplicate check in AddNameValue, and
    // lookups then find only the first of equal names.
    TNameValueArray Recs;

    static TNameValueArrayRec Create(QChar RecDelim, QChar ValueDelim);
    // Removes the records but keeps both delimiters, so the table can be refilled in the same
    // format.
    void Clear() { Recs.clear(); }
    int IndexOf(const QString& AName) const; // case-sensitive
    // Adds or overwrites and returns the index. Adding "a" twice leaves one record with the second
    // value.
    int AddNameValue(const QString& AName, const QString& AValue);
    // The result is an index, not a flag: 0 is a hit and -1 a miss, so compare with >= 0.
    int FindValue(const QString& AName, QString& Res) const;
    // Copies the record out, so later changes to the table do not affect Rec. Out of range it
    // returns false and Rec becomes empty.
    bool GetRecBy(int Index, TNameValue& Rec) const;
    // For changing a record in place. Do not keep the pointer across AddNameValue or Clear, which
    // can move or destroy the records.
    TNameValue* RecPtr(int Index); // -1: the last record; nullptr out of range
    // Counts records, so duplicates placed directly in Recs are counted separately.
    int ValueCount() const { return int(Recs.size()); }
    QString JoinRecs() const;
    void SaveToList(TStrings* List) const;
    // Option 1 names, 2 values, 3 name+delim+value, 4 value+delim+name, others empty lines; clears List.
    void SaveToListEx(TStrings* List, std::uint8_t Option) const;
};

// Works like the text table, with differences that matter when switching between them: a missed
// FindValue leaves Res untouched, a missed GetRecBy sets the value to -1, and SaveToListEx
// appends.
struct TNameValueIntArrayRec
{
    QChar fRecDelim = u';';
    QChar fValueDelim = u'=';
    TNameValueIntArray Recs;

    static TNameValueIntArrayRec Create(QChar RecDelim, QChar ValueDelim);
    void Clear() { Recs.clear(); }
    int IndexOf(const QString& AName) const;
    int AddNameValue(const QString& AName, int AValue);
    // Set Res to the wanted default before the call and ignore the result, or test the result for
    // >= 0.
    int FindValue(const QString& AName, int& Res) const;
    bool GetRecBy(int Index, TNameValueInt& Rec) const;
    // Follows the same rules as the text table: -1 means the last record, and an empty table gives
    // nullptr.
    TNameValueInt* RecPtr(int Index);
    int ValueCount() const { return int(Recs.size()); }
    QString JoinRecs() const;
    // With UseObjects the name is the line and the value its number slot.
    void SaveToList(TStrings* List, bool UseObjects = false) const;
    // As the text table's, but List is not cleared.
    void SaveToListEx(TStrings* List, std::uint8_t Option) const;
};

// Wraps the array in a named type, so it can be handed over by record pointer like the others.
struct TStringArrayRec
{
    TStringDynArray A;
};

// Create fills the fields by position: title, hint, extension. All three are strings, so a changed
// order would still compile and silently mix them up.
struct TFileDialogParams
{
    QString DlgTitle;
    QString FileHint;
    QString FileExt;

    static TFileDialogParams Create(const QString& ADlgTitle, const QString& AFileHint,
                                    const QString& AFileExt);
};

// Everything starts at 0, including Step and Multiplier, and nothing checks the range. Fill in
// each field the receiver reads.
struct TNumParamsRec
{
    double MinValue = 0;
    double MaxValue = 0;
    int IntPart = 0;
    int RealPart = 0;
    double Step = 0;
    double Multiplier = 0;
};

TStrRec GetStrRec(const QString& s);
// Takes the pointers in the order listed, nulls included.
TListRec GetListRec(std::initializer_list<void*> A);
// Makes a new list on each call; two calls with the same text share nothing.
TStrListRec GetStrListRec(const QString& s); // one item per line

// ---------------------------------------------------------------------------------------------------
// Arrays

using TFrameData = TBytes;
using PBytes = TBytes*;
using PFrameData = TFrameData*;
using TSimpleWordArray = QList<std::uint16_t>;
using PWords = TSimpleWordArray*;
using PSimpleWordArray = TSimpleWordArray*;
using PIntegers = TIntegerDynArray*;
using PSimpleIntArray = TIntegerDynArray*;
using PStringArrayType = TStringDynArray*;
using PStringDynArray = TStringDynArray*;
using TStrPointerArray = std::array<QString, 1024>;
using PStrPointerArray = TStrPointerArray*;
using TDoubleArray = std::array<double, 2048>;
using PDoubleArray = TDoubleArray*;
using TDynDoubleArray = QList<double>;
using TVariantDynArray = QList<QVariant>;
using TOffsetRecArray = QList<TOffsetRec>;
using TOpenCloseString = QString; // an opening and a closing character, at most 2

// ---------------------------------------------------------------------------------------------------
// Enumerations and sets

enum TLineCompareType : std::uint8_t
{
    // Ordinal 0, and therefore what a zero-initialized value means: comparison of the whole
    // string.
    lctSameStr,
    lctStartsWith,
    lctEndsWith,
    lctContains,
    lctRegExp
};
// Elements of TLineCompareOptions, so both can be in force together; an empty set asks for
// neither.
enum TLineCompareOption : std::uint8_t
{
    cmpIgnoreCase,
    cmpWholeWords
};
using TLineCompareOptions = TSet<TLineCompareOption>;

// Elements of a set, so trimming at both ends is lpTrimLeft and lpTrimRight together.
enum TLineProcessType : std::uint8_t
{
    lpTrimLeft,
    lpTrimRight,
    lpInverse
};
using TLineProcessTypes = TSet<TLineProcessType>;

// bpNone is 0, so a zero-initialized value names no operation.
enum TBitProcType : std::uint8_t
{
    bpNone,
    bpAnd,
    bpOr,
    bpXor
};

// Ordinals 0 to 10 index TColOrders, whose size of 11 is written out by hand. A new member needs a
// larger array, or its index falls outside.
enum TColumnKind : std::uint8_t
{
    ckIndex,
    ckAddress,
    // Start of the run covered by TRegCaptions. Its ordinal 2 is subtracted to get the index, so
    // ckNode, which is 3, uses caption 1.
    ckTabSheet,
    ckNode,
    ckGroup,
    // End of that run, with caption index 3. The four kinds have to stay adjacent for the
    // subtraction to work.
    ckProtection,
    ckParameter,
    ckTextValue,
    ckConstraint,
    ckParamPath,
    ckBinValue
};
using TColOrders = std::array<int, 11>;      // indexed by TColumnKind
using TRegCaptions = std::array<QString, 4>; // ckTabSheet .. ckProtection, index kind - ckTabSheet

// Zero is jmpWithOutSave and not jmpCancel, so a forgotten assignment does not read as a cancel.
enum TAllowSaveJump : std::uint8_t
{
    jmpWithOutSave,
    jmpWithSave,
    jmpCancel
};
enum TInfoRegValueType : std::uint8_t
{
    irvVersion,
    irvSerial,
    irvSpec
};
// rqNone is 0, so an unset value stands for no request.
enum TRequestType : std::uint8_t
{
    rqNone,
    rqAIData,
    rqAIDebug
};
// Passed to TStringDlgTypeFunc along with a key. A zero-initialized value is dlgInfo.
enum TCustomDialogType : std::uint8_t
{
    dlgInfo,
    dlgWarning,
    dlgError,
    dlgQuery,
    dlgCancel,
    dlgNumber
};
// cctAuto is 0 and so the value of a zero-initialized field; the others name a definite control.
enum TCustomControlType : std::uint8_t
{
    cctAuto,
    cctCheckBox,
    cctLabel,
    cctEdit,
    cctGroupBox
};

// Given to TListOperProc together with an untyped pointer. The handler has to look at the
// operation before it casts that pointer.
enum TListOperType : std::uint8_t
{
    lotBeginUpdate,
    lotEndUpdate,
    lotGetIndex,
    lotSetIndex,
    lotGetCount,
    lotDelete,
    lotPageUp,
    lotPageDown,
    lotMovePageEx,
    lotAddPage,
    lotFindIndex
};

// The eighth member is spelled dtRemove: stored files and other libraries know it by that name.
enum TDataOperType : std::uint8_t
{
    dotDisable,
    dotEnable,
    dotRefresh,
    dotReload,
    dotGetIndex,
    dotGetCount,
    dotSetOwner,
    // Its ordinal is 7, and the two members after it depend on it staying in this place.
    dtRemove,
    dotGetData,
    dotSetData
};

// Has 17 members with ordinals 0 to 16, one more than 16 bits can hold, which is why
// TControlPropTypes asks for 32-bit storage.
enum TControlPropType : std::uint8_t
{
    cptParent,
    cptOwner,
    cptFont,
    cptHandle,
    cptName,
    cptClassName,
    cptCaption,
    cptText,
    cptItems,
    cptCoord,
    cptSize,
    cptPlace,
    cptColor,
    cptStyle,
    cptAlign,
    cptMultiLine,
    cptRegName
};
using TControlPropTypes = TSet<TControlPropType, std::uint32_t>;
using TControlPropArray = QList<TControlPropType>;

// Collected in a set, so one import can report several errors at once through TImportErrorProc.
// There are eight members, with ordinals 0 to 7; check the default storage of TSet before adding a
// ninth.
enum TExcelImportError : std::uint8_t
{
    // An ordinary member: a set holding errGood is not empty, so an emptiness test and a test for
    // errGood are different questions.
    errGood,
    errBadRowCount,
    errBadHeader,
    errBadNumeration,
    errNoNumber,
    errNoTextValue,
    errNoParamPath,
    errNoAddress
};
using TExcelImportErrors = TSet<TExcelImportError>;

// Used as a set, where upNone is an element of its own and not the same as the empty set.
enum TUserPrivelege : std::uint8_t
{
    upNone,
    upAuthor,
    upSigner,
    upConductor
};
using TUserPriveleges = TSet<TUserPrivelege>;

enum TUserActionType : std::uint8_t
{
    uatEdit,
    uatSign,
    uatControl,
    uatConduct
};

// Ordinals 0 to 9 index TExternalEventArray, which has exactly ten slots: etUpdate uses slot 0 and
// etClone slot 9. A new member needs a larger array.
enum TExternalEventType : std::uint8_t
{
    etUpdate,
    etClose,
    etResize,
    etSave,
    etLoad,
    etShow,
    etOwner,
    etLink,
    etInfo,
    etClone
};

// Zero is sdtInteger, so an unset value cannot be told from a deliberate integer.
enum TSimpleDataType : std::uint8_t
{
    sdtInteger,
    sdtFloat,
    sdtString
};

// As set elements the two can be combined to cover both kinds of cell.
enum TUpdateCellValueType : std::uint8_t
{
    ucvBoolean,
    ucvNotBoolean
};
using TUpdateCellValueTypes = TSet<TUpdateCellValueType>;

// ---------------------------------------------------------------------------------------------------
// Callback types. Plain functions, methods and references to closures all become std::function: a
// method is a closure that captures its object.

// plain functions
using TGetPosFunc = std::function<int(const QString&, const QString&)>;
using TStringCompareFunc = std::function<bool(const QString&, const QString&)>;
using TStringSortFunc = std::function<int(const QString&, const QString&)>;
using TStringIntegerFunc = std::function<int(const QString&, const QString&, int)>;
using TBoolValueProc = std::function<void(bool)>;
using TSimpleCreateControlFunc = std::function<TControl*(QObject*, TWinControl*)>;
using TCreateObjectWithTabsFunc = std::function<TWinControl*(QObject*, TWinControl*, TStrings*)>;
using TKeyValueNameIntFunc = std::function<int(int, int, const QString&)>;
using TKeyValueIntFunc = std::function<int(int, int)>;
using TNotifyFunc = std::function<bool(TObject*)>;
using TStrObjFunc = std::function<QString(TObject*, int)>;
using TStringProc = std::function<void(const QString&)>;
using TSortObjFunc = std::function<int(TObject*, TObject*)>;

// methods
using TSaveChangeMsgFunc = std::function<int(const QString& AMessage, QObject* AOwner)>;
using TCustomDataProc = std::function<void(void* Src, int Size)>;
using TCustomBytesProc = std::function<void(TBytes& AData)>;
using TSimpleProc = std::function<void()>;
using TSimpleObjFunc = std::function<TObject*()>;
using TEnableIntFunc = std::function<bool(TObject* Obj)>;
using TEnableObjFunc = std::function<bool(TObject* Obj)>;
using TEnableStrFunc = std::function<bool(const QString& s)>;
using TConvertIntValue = std::function<int(int Group, int Value)>;
using TGetSetIntValue = std::function<int(int* Value)>;
using TGetSetBoolValue = std::function<bool(bool* Value)>;
using TCalcIntValue = std::function<int(int Value)>;
using TIntMapFunc = std::function<int(int Value)>;
using TIntStringFunc = std::function<int(const QString& Value)>;
using TObjStringFunc = std::function<TObject*(const QString& Value)>;
using TIntObjFunc = std::function<int(TObject* Instance, int Key)>;
using TEnableCoordStrFunc = std::function<bool(int X, int Y, QString& s)>;
using THandleCoordDataProc = std::function<void(int X, int Y, int Key, void* P)>;
using TStringDlgTypeFunc = std::function<int(const QString& Key, TCustomDialogType DlgType)>;
using TIntEvent = std::function<void(int Key)>;
// The sender is the control that asks (an embedded page panel hands itself as the new page's parent).
using TObjKeyValueEvent = std::function<void(QObject* Sender, const QString& Key, const QString& Value)>;
using TKeyValueProc = std::function<void(const QString& Key, const QString& Value)>;
using TStringEvent = std::function<void(const QString& Key)>;
using TIndexProc = std::function<void(TObject* Instance, int SrcIndex, int DstIndex)>;
using TIndexFunc = std::function<int(TObject* Instance, int SrcIndex, int DstIndex, int Param)>;
using TKeyValueObjProc = std::function<void(const QString& Key, const QString& Value, TObject* Obj)>;
using TKeyValueIntProc = std::function<void(const QString& Key, const QString& Value, int Param)>;
using TOwnerValueProc = std::function<void(TObject* AOwner, const QString& Value)>;
using TPropValueChangeProc = std::function<void(TObject* Instance, const QString& PropName)>;
using TIntObjProc = std::function<void(TObject* Instance, int Key)>;
using TStorageStrFunc = std::function<QString(const QString& Section, const QString& Key)>;
using TStrStrFunc = std::function<QString(const QString& Key)>;
using TCheckMemoryFunc = std::function<bool(void* Source, int Start, int Size, int Total)>;
using TSetCheckMemoryFuncProc = std::function<void(TCheckMemoryFunc Func)>;
using TImportErrorProc = std::function<void(TExcelImportErrors Errors)>;
using TFileNameMethod = std::function<void(const QString& FileName)>;
using TTransferDataFunc =
    std::function<int(void* Src, void* Dst, std::uint16_t Command, std::uint16_t Option)>;
using TListSortCompareObj = std::function<int(void* Item1, void* Item2)>;
using TFindCompareObj = std::function<int(int Index, void* PValue)>;
using TStrBoolFunc = std::function<bool(const QString& s)>;
using TIntBoolFunc = std::function<bool(int Index)>;
using TObjBoolFunc = std::function<bool(TObject* Obj)>;
using TObjBool2Func = std::function<bool(bool Param)>;
using TSetPropValueFunc =
    std::function<bool(TObject* Instance, const QString& PropName, const QVariant& Value)>;
using TGetRowStrFunc = std::function<QString(int ARow, const QString& DefValue)>;
using TVariableReadFunc = std::function<QString(const QString& Section, const QString& Key)>;
using TVariableWriteProc =
    std::function<void(const QString& Section, const QString& Key, const QString& Value)>;

// references to closures
using TRefListCompareFunc = std::function<int(TStrings*, int, int)>;
using TRefStringCompareFunc = std::function<bool(const QString&, const QString&)>;
using TRefStringSortFunc = std::function<int(const QString&, const QString&)>;
using TRefVarBytesProc = std::function<void(TBytes&)>;
using TRefConstBytesProc = std::function<void(const TBytes&)>;
// What a page function answers: a control or a number, never one passed as the other.
struct TPageOrCount
{
    // Null by default. The caller has to know which of the two fields its request fills, because a
    // null Obj with Count 0 is also what an untouched answer looks like.
    QObject* Obj = nullptr;
    int Count = 0;
};
using TCustomGetPageOrCountFunc = std::function<TPageOrCount(TWinControl*, int)>;
using TCustomLinesProc = std::function<void(TStrings*, const QString&)>;
// Two-phase file callback: first with no list (may change the file name, answers whether to go on),
// then with the list.
using TCustomLinesFunc = std::function<bool(TStrings*, QString&, bool)>;
using TCustomStreamFunc = std::function<bool(QIODevice*, QString&, bool)>;
using TStringListSortCompFunc = std::function<int(TStringList*, int, int)>;
using TCreateControlFunc = std::function<TControl*(QObject*, TWinControl*)>;
using TListOperProc = std::function<void(void*, TListOperType)>;
using TRefPtrOptionProc = std::function<void(void*, int)>;
using TRefPtrIndexOptionProc = std::function<void(void*, int, int)>;
using TRefIntVarProc = std::function<void(int, const QVariant&)>;
using TRefIntStrProc = std::function<void(const QString&, int)>;
using TRefKeyValStrProc = std::function<void(const QString&, int, int)>;
using TRefObjStrProc = std::function<void(const QString&, TObject*)>;
using TRefIntObjStrProc = std::function<void(const QString&, int, TObject*)>;
using TRefStrBoolFunc = std::function<bool(const QString&)>;
using TRefStrIntFunc = std::function<int(const QString&)>;
using TRefStrIntBoolFunc = std::function<bool(const QString&, int)>;
using TRefIntBoolFunc = std::function<bool(int)>;
using TRefObjBoolFunc = std::function<bool(TObject*)>;
using TRefObjStrFunc = std::function<QString(TObject*)>;
using TRefIndexStrFunc = std::function<QString(int)>;
using TRefIndexValueProc = std::function<void(int, int)>;
using TIntObjHandler = std::function<void(TObject*, int)>;
// Owners and owned components are QObjects: a control is a component too (see platform/vcl).
using TEnumCompsProc = std::function<void(QObject*)>;
using TCreatePageControlFunc =
    std::function<TControl*(QObject*, TWinControl*, const QString&, const QString&)>;
using TFileNameProc = std::function<void(const QString&)>;
using TRefSortCompareFunc = std::function<int(const void*, const void*)>;
using TCustomObjProc = std::function<void(TObject*)>;
using TCustomDataDelegate = std::function<void(void*, int)>;
using TListDelegate = std::function<void(TStrings*, int)>;
using TGetSubTextFunc = std::function<QString(const QString&, int, int)>;
using TCustomGetPageIndexOrParentFunc = std::function<TPageOrCount(TControl*, bool)>;
using TCustomGetPageIndexFunc = std::function<int(TWinControl*)>;
using TCustomGetStrByObjFunc = std::function<QString(TObject*)>;
using TCustomGetStrByObjPtrFunc = std::function<QString(TObject*, void*)>;
using TVariantReadFuncRef = std::function<QVariant(const QString&, const QString&, bool)>;
using TVariantWriteProcRef = std::function<void(const QString&, const QString&, const QVariant&, bool)>;
using TVariantReadWriteProcRef = std::function<void(const QString&, const QString&, QVariant&, bool, bool)>;
// Values and types of the run-time type walks (TRttiUtils): a value is a variant, a type one of the
// descriptors written beside the records that are walked.
using TValue = QVariant;
// Left incomplete on purpose of use: the callbacks only pass its address, so this header needs
// none of its members.
struct TRttiType;
using TVariableReadFuncRef = std::function<TValue(const QString&, const QString&, bool)>;
using TVariableReadFuncTypeNameRef = std::function<TValue(const QString&, const QString&, const QString&)>;
using TVariableEnumProcTypeNameRef = std::function<void(const QString&, const QString&, const TValue&)>;
// (indentation or section, field name, type name, value)
using TVariableWriteProcTypeNameRef =
    std::function<void(const QString&, const QString&, const QString&, const TValue&)>;
using TVariableReadProcTypeNameRef =
    std::function<void(const QString&, const QString&, const QString&, const TValue&)>;
using TVariableWriteProcRef = std::function<void(const QString&, const QString&, const TValue&, bool)>;
// (indentation, name, type, address of the part; nullptr for a record header)
using TVariableTypeProcRef = std::function<void(const QString&, const QString&, const TRttiType*, void*)>;
using TFieldEnableFunc = std::function<bool(TField*)>;
using TKeyFieldEnableFunc = std::function<bool(TField*, TField*)>;
using TDataSetProc = std::function<void(TDataSet*)>;
using TDataSetEnableFunc = std::function<bool(TDataSet*)>;
using TDataSetParamEnableFunc = std::function<bool(TDataSet*, void*)>;
using TDataSetStringFunc = std::function<QString(TDataSet*)>;

// ---------------------------------------------------------------------------------------------------
// Memory blocks handed to the byte and bit routines always carry their size, so a count or bit index
// taken from a device reply can be checked against the block before it is used.

using TMemBlock = std::span<std::uint8_t>;
using TConstMemBlock = std::span<const std::uint8_t>;

// Gives a writable view of r's elements, sized in bytes: four 16-bit words make a block of 8.
// Const containers are rejected, as are elements that cannot be copied bytewise, such as QString.
// The view owns nothing, so r must stay alive and must not be resized while the block is in use.
template <std::ranges::contiguous_range R>
requires std::is_trivially_copyable_v<std::ranges::range_value_t<R>> &&
    (!std::is_const_v<std::remove_reference_t<std::ranges::range_reference_t<R>>>)TMemBlock MemBlock(R& r)
{
    // Asking a non-const QList for its data detaches it first, so writes through the block do not
    // reach other copies of the list.
    auto bytes = std::as_writable_bytes(std::span(std::ranges::data(r), std::ranges::size(r)));
    return {reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()};
}

// The read-only counterpart, which also accepts const containers. It binds to temporaries too, and
// such a block is valid only until the end of the full expression; keep the container in a
// variable if the block is stored.
template <std::ranges::contiguous_range R>
requires std::is_trivially_copyable_v<std::ranges::range_value_t<R>> TConstMemBlock ConstMemBlock(const R& r)
{
    // The byte count is the element count times the element size, so an empty container gives an
    // empty block.
    auto bytes = std::as_bytes(std::span(std::ranges::data(r), std::ranges::size(r)));
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

// ---------------------------------------------------------------------------------------------------
// Callback types with events, and the optional interfaces of the dialogs. A caller asks a viewer for
// these with qobject_cast; a viewer that lacks one gives nullptr.

struct TEventObjRec
{
    // Held by value, while Obj beside it is only a borrowed pointer that must outlive the call.
    TNotifyEvent Event;
    TObject* Obj = nullptr;
};
using PEventObjRec = TEventObjRec*;

using TNotifyEventArray = QList<TNotifyEvent>;
using TExternalEventArray = std::array<TNotifyEvent, 10>; // indexed by TExternalEventType
using TCreatePageEvent = std::function<void(int Key, TWinControl* AParent, QObject* AOwner,
                                            const TNotifyEvent& CreateChildEvent)>;
using TCreatePageHandler = std::function<void(int, TWinControl*, QObject*, const TNotifyEvent&)>;
using THandleMemDataFunc = std::function<int(QIODevice* Stream, int Start, int Size, bool DoRead,
                                             const TNotifyEvent& OnCompleteEvent)>;

// An implementing QObject class has to list this in Q_INTERFACES; inheriting from it is not enough
// for qobject_cast to find it.
class ICustomCommands
{
public:
    // Virtual, so deleting through the interface pointer also destroys the implementing object
    // properly.
    virtual ~ICustomCommands() = default;
    virtual void ShowCustomButton(bool Value) = 0;
    virtual int AddCommand(const QString& ACaption, const TNotifyEvent& Event, QObject* Owner) = 0;
    virtual QObject* GetCommandObj(int Index) = 0;
};

// Kept apart from the command interface, so a viewer can offer a status line without offering
// commands. Test the cast result before calling.
class IStatusCommands
{
public:
    virtual ~IStatusCommands() = default;
    virtual void ShowStatusText(const QString& Value, int Index) = 0;
};

// Hands out the list and its owner as two raw pointers. The list is not a QObject pointer by type,
// so a QPointer cannot watch it.
class IListOwner
{
public:
    virtual ~IListOwner() = default;
    virtual TStrings* GetListObj() = 0;
    virtual QObject* GetListOwner() = 0;
    virtual void ShowCaretPos() = 0;
};

// qobject_cast matches interfaces by this string. Each must be unique and identical in every
// library that uses the interface, or the cast returns nullptr.
#define ICustomCommands_iid "{7E6D80A9-7D57-4582-B505-20AB48E5B502}"
#define IStatusCommands_iid "{156BC533-8813-406F-8BCD-8DDC0B339124}"
#define IListOwner_iid "{14E87DCF-CC3B-4126-900C-ECC6E3241F03}"
// These have to follow the class definitions, stand outside any namespace and be seen before the
// first qobject_cast to the interface.
Q_DECLARE_INTERFACE(ICustomCommands, ICustomCommands_iid)
Q_DECLARE_INTERFACE(IStatusCommands, IStatusCommands_iid)
Q_DECLARE_INTERFACE(IListOwner, IListOwner_iid)
