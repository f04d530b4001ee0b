#pragma once

// The utility routines of the KV61 family library: words, bits, byte arrays, serial-number texts,
// searching and sorting, angles, splitting, tokens, number lists, page names and string lists. None
// keeps state. The device packages of the KV61 and KV24 models call them directly and rely on their
// exact results.
//
// Bytes handed in from relay replies come as sized blocks: a bit index, offset or count beyond a block
// raises the range error instead of reading past it. Bytes of a reply are high byte first. Character
// positions count from 1, list and array indexes from 0.

#include "DateUtils.h"
#include "DynArrays.h"
#include "MBRegTypes.h"
#include "SysUtils.h"
#include "uBaseTypes.h"
#include "Events.h"
#include "Format.h"

#include <QList>
#include <qnamespace.h>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class QIODevice;
class QMetaEnum;
class QObject;
class QVariant;
class TControl;
class TDBMBRegsAutoFill;
class TKV61Common_Info;
class TKV61_Password;
class TMBLetter;
class TMenuItem;
class TPopupMenu;
struct TKVCenter;
class TRichEdit;
class TCanvas;
struct TGraphic;
class TPageControl;
class TListView;
class TTreeNode;
class TTreeNodes;
class TFont;
class TProgressBar;
struct QMetaObject;
class TMBLetterAutoFill;
class TMBReg;
class TMBRegs;
class TMBRegTypeStructure;
class TQueryList;
class TStrings;
class TStringList;
class TWinControl;
struct TSmallBound;

namespace KV61 {

using ::TConstMemBlock;
using ::TMemBlock;
using ::TSplitResult;

// The parts of a page name "<First>_<Source>_<Target>_<Level>".
struct TPageNameRec
{
    QString First;
    QString Source;
    QString Target;
    QString Level;
};

// ---------------------------------------------------------------------------------------------------
// Words and bits

std::uint16_t MakeWord(std::uint8_t Lo, std::uint8_t Hi);
std::uint32_t MakeLong(std::uint16_t Lo, std::uint16_t Hi);
std::uint16_t HiWord(std::uint32_t Value);
std::uint8_t HiByte(std::uint16_t Value);
std::uint16_t WSwap(std::uint16_t Value);
void SwapArgs(std::int32_t& A, std::int32_t& B);

// Bit N of the block seen as little-endian 32-bit words: bit N mod 8 of byte N div 8.
int GetBit(TConstMemBlock Data, int N);
void SetBit(TMemBlock Data, int N, bool Value);
// Bits 0 .. Count-1: "0:1,1:0,2:1" with WithIndex, "101" without.
QString GetBitStr(TConstMemBlock Data, int Count, bool WithIndex);
// Count entries of 0 or 1: bit Start + i of Value (0 beyond bit 31).
TBytes Bit_Get(std::uint32_t Value, int Start, int Count);
// Bits 0 .. Count-1 as "0" and "1", bit 0 first.
QString DataToBinStr(TConstMemBlock Data, int Count);
// As many bits as the array has bytes (not eight per byte).
QString BytesToBinStr(const TBytes& Bytes);

// ---------------------------------------------------------------------------------------------------
// Byte arrays

// The big-endian 16-bit value at byte Offset.
std::uint16_t ArrayByte_To_UInt16(TConstMemBlock Data, int Offset);
std::int16_t ArrayByte_To_Int16(TConstMemBlock Data, int Offset);
// Bit StartBit + i of the memory from byte Offset, each digit followed by Separator (also the last).
QString ArrayByte_To_String_Binary(TConstMemBlock Data, int Offset, int StartBit, int Count,
                                   const QString& Separator);
// Bits StartBit .. StartBit + Count - 1 of the big-endian 16-bit value at Offset, each digit followed by
// Separator.
QString ArrayByte_To_String_Binary_Inverse(TConstMemBlock Data, int Offset, int StartBit, int Count,
                                           const QString& Separator);
// The same of the last two of ByteCount bytes from Offset (one byte when ByteCount is 1).
QString ArrayByte_To_String_Binary_Inverse(TConstMemBlock Data, int Offset, int ByteCount, int StartBit,
                                           int Count, const QString& Separator);
// Upper-case hexadecimal pairs, Text between them, Separator (unless QChar()) in front.
QString ConvertBytesToStr(const TBytes& Bytes, const QString& Text, QChar Separator = QChar());
TBytes ReverseBytesArray(const TBytes& Bytes);
// Four bytes: "%.4d%.4d" of the two big-endian words, the last eight characters; else "00000000".
QString SerialBytesToStr(const TBytes& Bytes);
// Four bytes: "%.8d" of the little-endian signed 32-bit value; else "00000000".
QString FastSerialBytesToStr(const TBytes& Bytes);
// Four bytes: the big-endian value as "%.8d"; else "00000000".
QString ReverseSerialBytesToStr(const TBytes& Bytes);
// Each byte through Format (one integer); an empty Format gives the bytes' Windows-1251 characters.
// SkipLeadingZeros leaves the leading zero bytes out of a formatted text.
QString ByteArrayToString(const TBytes& Bytes, const QString& Format, bool SkipLeadingZeros);
TDateTime KV61_DateTimeToValue(const TBytes& Bytes);
// The big-endian unsigned fixed-point number of IntBytes + FracBytes bytes from Start, times Factor.
double ConvertArrayToFloat(const TBytes& Bytes, int IntBytes, int FracBytes, double Factor, int Start);

// ---------------------------------------------------------------------------------------------------
// Searching and sorting

// Binary search over the first Count bytes (ascending): Index is the first equal byte or where Value
// would go; Count 0 gives false and Index -1.
bool BinSearchByte(TConstMemBlock Data, int Count, std::uint8_t Value, int& Index);
bool BinSearchByte(const TBytes& Bytes, std::uint8_t Value, int& Index);
// Index of the first byte equal to Value among the first Count; -1 when none.
int SearchByte(std::uint8_t Value, TConstMemBlock Data, int Count);
bool SearchByte(const TBytes& Bytes, std::uint8_t Value, int& Index);

// Compare(element, value): negative, zero or positive. Without one the element difference.
using TIntCompareFunc = std::function<int(int, int)>;
// Compare(element, item) of two items.
using TItemCompareFunc = std::function<int(const void*, const void*)>;
// Binary search over Values[0 .. Count-1]: the leftmost match or the insertion position.
bool QuickFindItemPosition(const TIntegerDynArray& Values, int Count, int Value,
                           const TIntCompareFunc& Compare, int& Index);
bool QuickFindItemIndex(const QList<const void*>& Items, int Count, const void* Item,
                        const TItemCompareFunc& Compare, int& Index);
void QuickSortIntArray(TIntegerDynArray& Values, int L, int R, const TIntCompareFunc& Compare = {});
void QuickSortItemArray(QList<const void*>& Items, int L, int R, const TItemCompareFunc& Compare);

// Compares two records by the field of Size bytes at Offset: 1 the byte difference, 2 the big-endian
// words' difference, 4 the little-endian signed values' difference. A record too short for the field
// raises the range error.
using TRecordComparer = std::function<int(TConstMemBlock, TConstMemBlock)>;
// Empty (no comparer) for any other Size.
TRecordComparer GetCustomRecordComparer(int Offset, int Size);

// ---------------------------------------------------------------------------------------------------
// Numbers

int VarToIntDef(const QVariant& Value, int Default);
// arcsin(Opp / Hyp) when Hyp > 0 and |Opp| <= Hyp, else 0.
void CalcArcSin(double Hyp, double Opp, double& Angle, bool InDegrees);
// Magnitude and angle in -pi .. pi of the vector (X, Y); the zero vector gives 0, 0.
void CalcPolarCoords(double X, double Y, double& Magnitude, double& Angle, bool InDegrees);
// Pairs of 16-bit integers (hundredths) as complex values; magnitudes below MinMagnitude are not
// valid. With two valid pairs or more the angles are relative to the first valid one. Only the first
// 32 pairs can be valid.
void CalculateComplexValues(const QList<std::int16_t>& Pairs, QList<double>& Re, QList<double>& Im,
                            QList<double>& Magnitude, QList<double>& Angle, double MinMagnitude);

// ---------------------------------------------------------------------------------------------------
// Splitting

// Pos 0 is the place after the end; a negative Pos gives the empty result. s1 = characters before
// Pos, s2 = from Pos + 1 - Back.
TSplitResult SplitStr(const QString& S, int Pos, int Back);
// At the first Ch; without Ch s1 = S.
TSplitResult SplitStr(const QString& S, QChar Ch);
// As SplitStr, but Pos 0 also gives the empty result.
TSplitResult SplitStrFast(const QString& S, int Pos, int Back);
TSplitResult SplitStrFast(const QString& S, QChar Ch);
// At every character of Delimiters; adjacent delimiters give empty elements.
TStringDynArray SplitString(const QString& S, const QString& Delimiters);
void SplitStrToStrings(const QString& S, const QString& Delimiters, TStrings* Strings, bool DoClear);
// The numbers of S (split at ","): a part that is not a number raises the conversion error when
// Default >= 0 and gives Default otherwise; Sorted keeps them ascending without repeats.
TBytes SplitStrToBytes(const QString& S, int Default, bool Sorted);
// "MASK!1,2": Mask "MASK!", Bytes 1, 2; false when nothing precedes "!".
bool SplitMaskAndArray(const QString& S, QString& Mask, TBytes& Bytes, bool Sorted = false);
// "1-3,7": 1, 2, 3, 7. A descending range adds nothing; one of more than 2^20 values raises.
TBytes ExpandStrToBytes(const QString& S, const QString& ListSep, const QString& RangeSep);
// "1-3,7" -> "1,2,3,7"; parts that are no numbers are left out.
QString ExpandStringAsIntArray(const QString& S);
// Lo and Hi of "lo<Ch>hi"; a part that is no number gives 0.
TLongRec GetBoundsFromStr(const QString& S, QChar Ch);
// True when both parts are numbers; Lo is written even when Hi is not one.
bool TryGetBoundsFromStr(TLongRec& Bounds, const QString& S, QChar Ch);

// ---------------------------------------------------------------------------------------------------
// Tokens and markers

// The trimmed text before the first Ch; S itself without Ch.
QString FirstToken(const QString& S, QChar Ch);
// The characters strictly between the two positions.
QString CopyToken(const QString& S, int StartPos, int EndPos);
// The text between the opening bracket at or after Pos and the next closing one.
QString ExtractOptionsWithBrackets(const QString& S, const QString& Brackets, int Pos = 1);
// "Name(1,2)": Str "Name", result "1,2".
QString ExtractStrAndOptionsWithBrackets(QString& Str, const QString& Values, const QString& Brackets);
// Per occurrence of Marker: the marker and the character after it (only that character with Skip).
TStringDynArray ExtractMarkerValues(const QString& S, const QString& Marker, bool Skip = false);
QString ExtractMarkerChars(const QString& S, const QString& Marker);
QString GetLastCharsOf(const QString& S, const QString& Chars);
QString GetNextCharsOf(const QString& S, const QString& Chars, int Pos);
int GetLastNumberOf(const QString& S, const QString& Digits, int Default);
int GetNextNumberOf(const QString& S, int Pos, const QString& Digits, int Default);
// The first (last) character dropped when it is Ch, letters compared without regard to case.
QString DeleteFirstChar(const QString& S, QChar Ch);
QString DeleteLastChar(const QString& S, QChar Ch);
// For each character of Chars in turn, the last character dropped when it is that one.
QString DeleteLastChars(const QString& S, const QString& Chars);
// Each end dropped on its own: the first quote at the front, the second (or the first) at the back.
QString DequoteStr(const QString& S, const QString& Quotes);
QString StuffStr(const QString& S, int Pos, int Len, const QString& Sub);
// "A@B", then "@C" when C is not empty.
QString JoinParts(const QString& A, const QString& B, const QString& C);
// The first "$" replaced by S1, then the first "#" by S2, then the first "!" by S3.
QString ApplyFormatStr(const QString& Text, const QString& S1, const QString& S2, const QString& S3);
// FormatFloat with "." as decimal point whatever the settings say.
QString ValueToStr(double Value, const QString& Format);
// The name of an enumeration value without its first PrefixLen characters.
QString GoodObjTypeName(const QMetaEnum& TypeInfo, int Value, int PrefixLen);
// Strings := the names of all values (a set type passes its element enumeration).
void AddOrdTypeNames(const QMetaEnum& TypeInfo, TStrings* Strings, int PrefixLen);

// ---------------------------------------------------------------------------------------------------
// Lists and arrays

// With a Delimiter the delimited text of S, otherwise its lines.
std::unique_ptr<TStringList> ListFromStr(const QString& S, QChar Delimiter = QChar());
void StringsToArray(const TStrings* Strings, TStringDynArray& Arr);
TStringDynArray StringsToArrayOfStr(const TStrings* Strings);
// Arr grows by the line count, line i at the old length + i; with Unique a line already in Arr leaves
// its slot empty.
void AddStringsToArray(const TStrings* Strings, TStringDynArray& Arr, bool Unique);
void ObjectsToArray(const TStrings* Strings, TIntegerDynArray& Arr);
void StringsAndObjectsToArrays(const TStrings* Strings, TStringDynArray& Texts, TIntegerDynArray& Objects);
// Arr[0 .. High] into Strings, within one update bracket.
void ArrayToStrings(const TStringDynArray& Arr, int High, TStrings* Strings, bool DoClear, bool Unique);
// Arr[First .. Last] (Last -1: to the end) joined by Separator.
QString ArrayToStringEx(const TStringDynArray& Arr, const QString& Separator, int First, int Last);
// The first line (forward from Start, or backward over at most the last Count lines) that contains
// Text without regard to case, at character Pos when Pos is not 0; -1 when none.
int GetContainsPosIndex(const TStrings* Strings, const QString& Text, int Pos, int Count, bool Forward,
                        int Start);
void ReplaceCharInList(const TStrings* Source, TStrings* Dest, QChar Old, QChar New);
// With Channel > 0 and a Dest: Dest holds Source with every "!" replaced by the channel number;
// otherwise the result is Source.
const TStrings* ReplaceChannelInList(const TStrings* Source, TStrings* Dest, int Channel);
// Each "name=value" of Source replaces the value of Dest's line of that name, or is appended.
void UpdateKeysAndValuesInStrings(const TStrings* Source, TStrings* Dest);

// ---------------------------------------------------------------------------------------------------
// Page names and translation

bool SplitPageName(const QString& Name, TPageNameRec& Rec);
// The first "!" replaced by Target, then the first "$L" by Level, then the first "$S" by Source.
QString DeMaskStrWithPageNameRec(const QString& S, const TPageNameRec& Rec);

using TTranslateFunc = std::function<QString(const QString&)>;
// Translates the text before the first digit and keeps the digits ("Ступень 1" -> "Stage 1").
QString TranslateWithDigits(const QString& Text, const TTranslateFunc& Translate);

// ---------------------------------------------------------------------------------------------------
// Registers and the controls bound to them (uCtrlUtils_Reg.cpp)

// Binds a page's fill and group to the device: the map's database and type container, the device's
// client; the fill takes Letter only when it has no group yet. DoFill fills Letter's registers.
void InitAutoFillObjects(TKV61Common_Info* Info, TDBMBRegsAutoFill* AutoFill, TMBLetterAutoFill* Letter,
                         std::uint8_t ChannelID, bool DoFill);
// Loads one type into the map's type container; 1 when it was found, else 0.
int AddRegTypeItem(TKV61Common_Info* Info, TDBMBRegsAutoFill* AutoFill, TRegType Kind,
                   const QString& TypeName);
// A page that names a password level makes it the device's KVPasswordKey and gets that level's
// password; any other page gets nullptr and leaves the device alone.
TKV61_Password* GetPasswordObjByPage(QObject* Page, TKV61Common_Info* Info);

// Bit Bit of the register's bytes (from the last byte with HiFirst); raises "BitNum error" beyond them.
int GetBitValueFromReg(const TMBReg* Reg, int Bit, bool HiFirst);
// The text of a list register's value, of bit Index of a bin register or of the structure field that
// begins at (list) or holds (bin) bit Index; PValue, when given, gets the value the text stands for.
QString GetStrValueByReg(const TMBReg* Reg, int Index, bool HiFirst, int* PValue = nullptr);
using TBitValueFunc = std::function<int(const QString& RegName)>;
using TListTextFunc = std::function<QString(const QString& TypeName, int Value)>;
// The text of list register RegName or of bit Index of bin register RegName; Default stands for a list
// value 0 and for a clear bit (with OnlyWhenSet: Default for a set bit, "" for a clear one). Bits
// above 31 have no value to come from and give "".
QString GetRegText(const QString& RegName, const TMBLetter* Letter, int Index, const QString& Default,
                   bool OnlyWhenSet, const TBitValueFunc& BitValueFunc = {},
                   const TListTextFunc& ListTextFunc = {});
// The bits of the structure field at Bit: a list field's Size when it begins there, 1 inside a bin
// field, 0 when none.
int GetStrucItemSize(const QList<TMBRegTypeStructure*>& Items, int Bit);
// The value of register RegName with what the bound controls below Parent show put into it; Found
// tells whether any control contributed. 0 and false for a register Regs does not hold.
std::uint32_t GetValueByRegName(TWinControl* Parent, const TMBRegs* Regs, const QString& RegName,
                                bool& Found);
// Writes the value GetValueByRegName composes, high byte first in the register's own byte count (up
// to four); nothing when no control contributed.
void WriteBinValuesByRegName(TWinControl* Parent, TMBLetterAutoFill* Letter, const QString& RegName);
// The register's bytes for Value, as many as it has (at most four): high byte first when HiFirst,
// low byte first otherwise.
TBytes RegValueBytes(const TMBReg* Reg, std::uint32_t Value, bool HiFirst);

// Date-time registers: year - 2000, month, day, hour, minute, second.
void SaveDateTimeToReg(TMBLetter* Letter, const QString& RegName, TDateTime Date, TDateTime Time);
// Default for a missing register and for bytes that are no moment.
TDateTime GetDateTimeFromReg(const TMBLetter* Letter, const QString& RegName, TDateTime Default);

using TControlList = QList<TControl*>;
using TBoundFunc = std::function<bool(int Key, TSmallBound& Bound)>;
using TRegUpdateFunc = std::function<void(TMBReg* Reg)>;
// Controls for the named registers laid out from StartTop; HiFirstMode 0 or 1 sets every control's
// HiFirst, a negative one leaves it.
void CreateKVControls(TControlList& Controls, TWinControl* Parent, const QStringList& RegNames,
                      TDBMBRegsAutoFill* AutoFill, TMBLetterAutoFill* Letter, bool Access, int StartTop,
                      int RightSpace, int CntrlWidth, int CntrlHeight, int BetweenCntrlSpace,
                      int HiFirstMode);
void CreateKVControlsWithBounds(TControlList& Controls, TWinControl* Parent, const QStringList& RegNames,
                                TDBMBRegsAutoFill* AutoFill, TMBLetterAutoFill* Letter, bool Access,
                                int StartTop, int RightSpace, int CntrlWidth, int CntrlHeight,
                                int BetweenCntrlSpace, int HiFirstMode, const TBoundFunc& BoundFunc,
                                const TRegUpdateFunc& RegUpdateProc);

// Each control below AParent with a published property PropName adds its text once.
void SaveChildRegNamesToList(TWinControl* AParent, TStrings* AList, const QString& PropName, bool DoClear);
// As SaveChildRegNamesToList, but a control's Tag (or the nearest container's) of w*100 + n with
// UseChannels gives n names, "!" replaced by 1..n in w digits; a container of negative Tag is skipped.
void SaveRegNamesToList(TWinControl* Parent, TStrings* List, const QString& PropName, bool UseChannels,
                        bool DoClear);
// One child list per register name below Root: "@Reg" with the register, then the names of the bound
// controls with the controls. Raises "ModBus RegName not found: " + name for a register Regs lacks.
void SaveChildRegNamesToQueryList(TWinControl* Parent, const TMBRegs* Regs, TQueryList* List, bool ListIsRoot,
                                  bool DoClear);
// The controls below Parent: each one's identity text (an object handle, see ObjectHandles.h), or with
// DBLetter those bound to its registers with the register as object (OnlyChanged: changed ones only).
void AddParentControlRegs(TWinControl* Parent, TMBLetterAutoFill* DBLetter, TStrings* Dest, bool OnlyChanged,
                          bool DoClear, bool ControlAsObject);

// Saved log data: count and record size, then chunks of a length and its bytes; every number W bytes,
// little-endian.
void WriteHeaderToStream(QIODevice& Stream, int Count, int RecSize, int W);
void WriteDataToStream(QIODevice& Stream, const void* Data, int Len, int W);
void WriteBytesToStream(QIODevice& Stream, const TBytes& Bytes, int W, int Offset);
// The next chunk's length (W without reading it when not ReadSize), cut to what is left before Limit;
// the position moves over the chunk. 0 when fewer than W bytes are left.
int CheckVarSize(QIODevice& Stream, int W, qint64 Limit, bool ReadSize);
int ReadArray(QIODevice& Stream, TBytes& Data, int W, qint64 Limit, bool ReadSize);
// The header's record count when the stream holds at least one whole record; -1 otherwise.
int CheckDataStream(QIODevice& Stream, int W, int ExpectedCount, int ExpectedSize);
// ExpectedSize with Data the N-th chunk when N chunks of that size are there; -1 otherwise.
int LoadStreamData(QIODevice& Stream, int N, int W, int ExpectedSize, TBytes& Data);

// Texts of the model's storage under Section\Key; LineSep (unless QChar()) stands for line breaks.
QString LoadStrFromStorage(TKV61Common_Info* Info, const QString& Section, const QString& Key, QChar LineSep);
void SaveStrToStorage(TKV61Common_Info* Info, const QString& Section, const QString& Key,
                      const QString& Value);
void LoadStringsFromStorage(TKV61Common_Info* Info, const QString& Section, const QString& Key,
                            TStrings* Strings, QChar LineSep);
void SaveStringsToStorage(TKV61Common_Info* Info, const QString& Section, const QString& Key,
                          const TStrings* Strings);
// The program storage's device-information text of the current language.
QString GetDevInfoStorageStr();
QStringList CustomRegNamesArray();

// ---------------------------------------------------------------------------------------------------
// Controls, menus and layout (uCtrlUtils_Ctl.cpp). Searches answer nullptr (or the default) when
// nothing is found.

using TControlPredicate = std::function<bool(TControl*)>;
using TMenuItemPredicate = std::function<bool(TMenuItem*)>;

// The first component Owner owns (in ownership order) of AClass or a descendant.
QObject* FirstCompOfClass(QObject* Owner, const QMetaObject* AClass);
// The nearest owner up the owner chain, Component itself left out, of AClass.
QObject* FirstOwnerOfClass(QObject* Component, const QMetaObject* AClass);
// The first direct child of AClass.
TControl* FirstChildOfClass(TWinControl* Parent, const QMetaObject* AClass);
// The direct child at Index when it exists and (no AClass or) is of AClass.
TControl* GetChildByIndex(TWinControl* Parent, int Index, const QMetaObject* AClass);
// The first direct child of that Name (with ByCaption: of that published "Caption").
TControl* FindChildByName(TWinControl* Parent, const QString& Name, bool ByCaption);
// Every control below Parent, any depth, by Name without regard to case: the last one visited.
TControl* FindControlByName(TWinControl* Parent, const QString& Name);
QString FindTextOfControlByName(TWinControl* Parent, const QString& Name, const QString& Default);
// The ItemIndex of the control of that name when it is a combo box, else Default.
int FindIndexOfComboByName(TWinControl* Parent, const QString& Name, int Default);
QString GetTextOfControl(TControl* Control);
// Level 0: Control; else the first-child chain followed Level times, the last windowed control met.
TWinControl* GetGroupControlByLevel(int Level, TWinControl* Control);
// Format ("%s", "%d") of the class name without its first letter and the first Index from Index on
// that the owner holds no component of; "" without an owner.
QString NewInstanceName(QObject* Component, int Index, const QString& Format);
// Control, then its children depth first; stops at and answers the first true.
bool EnumNestedChildren(TControl* Control, const TControlPredicate& Func);
bool EnumNestedMenuItems(TMenuItem* Item, const TMenuItemPredicate& Func);
void ProcessListWithProc(const std::function<void(TStrings*)>& Proc);
// The width in pixels of Text drawn with Font, with the screen's font metrics.
int GetTextWidth(const QString& Text, TFont* Font);

// The first direct sub-item of that Name (with ByCaption: that Caption).
TMenuItem* FindMenuItemByName(TMenuItem* Parent, const QString& Name, bool ByCaption);
// The first Token in the captions of Item and of its direct sub-items becomes Value.
void ReplaceTokensInMenu(TMenuItem* Item, const QString& Token, const QString& Value);

// A negative Value sets the bar's maximum to -Value, any other its position.
void IntProgressEvent(TProgressBar* Bar, int Value);

// Layout of direct children; a child counts when it is visible and not client-aligned.
// The summed heights of the counting children, Except left out, margins of margin-aligned ones added.
int GetTotalChildrenHeight(TWinControl* Parent, TControl* Except);
// The largest right edge of the non-aligned children, visible or not; 0 for nil.
int GetAutoWidthForParent(TWinControl* Parent);
// The counting children at equal gaps along one direction (Start -1: equal gaps at both ends too);
// a child at a position another already holds stays where it is.
void SpreadControlsWithEqualIntervals(TWinControl* Parent, bool Horizontal, int Start);

// Tree views and their nodes. Page trees carry a page index on their page-index nodes only.
TTreeNodes* GetTreeNodes(TControl* Control);
// The first node in absolute order whose text equals Text without regard to case; MakeVisible
// expands its ancestors.
TTreeNode* GetNodeByText(TTreeNodes* Nodes, const QString& Text, bool MakeVisible);
void ClearDataForNodes(TTreeNodes* Nodes);
// The node of that absolute index of a tree view.
TTreeNode* FindObjectInTree(TControl* Control, int Index);
bool IsParentOfNode(const TTreeNode* Parent, const TTreeNode* Node);
// The same parent; two top nodes are siblings.
bool IsSiblingOfNode(const TTreeNode* A, const TTreeNode* B);
// Every ancestor gets Node's image and selected image.
void PropagateImageIndexes(TTreeNode* Node);
// The node standing for the page: of the first run of page-index nodes with PageIndex (plain nodes
// passed over), the last one.
TTreeNode* FindBestNode(TTreeNodes* Nodes, int PageIndex);
// The page index of the first node when it is a page-index node; -1 otherwise.
int GetFirstNodePageIndex(TTreeNodes* Nodes);
TTreeNode* FindBestNodeInTreeView(TControl* Control, int PageIndex);
// "Name(A;B)": the node's text "Name", child i the i-th part; without "(" the text as it is.
void ReplaceTreeNodeCaptions(TTreeNode* Node, const QString& Text);
// With Translate every node's text translated with its digits kept; otherwise the i-th top node
// takes ReplaceTreeNodeCaptions of line i of Strings.
void ReplaceCaptionsOfTreeNodes(TTreeNodes* Nodes, const TStrings* Strings, const TTranslateFunc& Translate);

// Menu items bound to events: "the code of Event bound to X" is Event's code run on X.
// The source's sub-item Name must have a click handler; the copy runs it on Source's owner.
TMenuItem* CopyCustomMenuItem(TMenuItem* Source, TMenuItem* Dest, const QString& Name, const QString& NewName,
                              const QString& Caption);
// The sub-item Name of Parent, made when missing, with that caption, AutoCheck and click code.
TMenuItem* CreateCustomMenuItem(TMenuItem* Parent, const QString& Name, const QString& Caption, bool AutoCheck,
                                const TNotifyEvent& Event);
// An item whose Tag holds the device object's handle; without Event's code a click asks for the
// type code (AssignSpecValueFunc).
TMenuItem* CreateMenuForSpecValueAssignment(TMenuItem* Parent, const QString& Name, const QString& Caption,
                                            TKV61Common_Info* Info, const TNotifyEvent& Event);
// Asks for the type code of the device held in Sender's Tag and applies it when confirmed; -2
// without a device.
int AssignSpecValueFunc(QObject* Sender);

// Opens Menu at X, Y of Control for a right click (with UseCtrlKey only while Shift holds Ctrl); true
// when it opened.
bool InvokePopupMenu(TControl* Control, TPopupMenu* Menu, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                     int Y, bool UseCtrlKey);

// Held modifier keys as the application's key state tells them.
bool Ctrl_Is_Down();
bool Shift_Is_Down();

// Dialogs with texts from the language tables ("caption|text").
// Shows nothing unless the key's text has exactly a caption and a text; Arg fills the text's "%s".
void ShowCustomMessageDlg(const QString& Key, const QString& Arg, int Flags);
void ShowLangErrorDialog(const QString& Section, const QString& TextKey, const QString& CaptionKey,
                         const std::vector<TVarRec>& Args);
void ShowLangCustomDialog(const QString& Section, const QString& TextKey, const QString& CaptionKey,
                          const std::vector<TVarRec>& Args, int Flags);
// Above 0 when confirmed; Value holds the initial and the edited text.
int ShowCustomInputQueryDlg(const QString& Key, QString& Value);
int ShowCustomLangDlg(const QString& Key, TCustomDialogType DlgType);
int ShowCustomInfoDialogFast(const QString& Caption, const QString& Text, TCustomDialogType DlgType);

// Property values kept as a query list. With ByComponents each line names a component ("@Self":
// Component itself, else the one Component owns of that name) whose child list is assigned; without,
// each line with a property path and a value sets that property (Func may rewrite the value first).
using TPropValueFunc = std::function<QString(const QString& Name, const QString& Value)>;
void AssignPropValues(QObject* Component, const TStrings* Strings, bool ByComponents,
                      const TPropValueFunc& Func = {});

// Page controls: only the tab of page Index shown; the tabs Options enables by page name shown.
void ActivateOnlyOnePage(TPageControl* PageControl, int Index);
void SetVisibleTabsForPageControl(TPageControl* PageControl, TQueryList* Options);

// Column captions and grid text: Text split at Separator, part i for column i.
void SetListViewColumnCaptions(TListView* ListView, const QString& Text, QChar Separator);
// A string grid's rows from its first non-fixed row, each delimited by Separator, joined by CR LF;
// a value-list editor's rows, title row included, as key and value so delimited. Separator QChar(0)
// gives empty rows; any other control an empty text.
QString GetCustomGridText(TControl* Grid, QChar Separator);
// Part i of Text into row 0 of a string grid's column i, or as a value-list editor's title caption i.
void SetCustomGridColumnCaptions(TControl* Grid, const QString& Text, QChar Separator);

// Moves Parent's children into a panel inside a client-aligned scroll box, keeping their positions;
// the panel reaches Margin beyond the widest right edge and the lowest bottom.
void PutChildrenInScrollableArea(TWinControl* Parent, int Margin);

// Every register-writing control below AParent with a method property ProcName runs Event's code on
// AParent's owner (an Event without code clears the property).
void AssignEventToChildren(TWinControl* AParent, const QString& ProcName, const TNotifyEvent& Event);
// The direct register-writing children's OnKeyDown bound to the "SaveKeyDownEvent" of Parent or its
// nearest ancestor that has one; the search stops at a device window.
void SetDefKeyDownEventsToChildren(TWinControl* Parent);
// The canvas of a control that paints on one of its own; nullptr for any other.
TCanvas* GetControlCanvas(TControl* Control);
// The program's image Name into Bitmap; false for no bitmap, an unknown name or any failure.
bool AssignBitmapFromResource(TGraphic* Bitmap, const QString& Name);

// Assignment and target entries "A@B@C;extra" (optionally in brackets) shown with translated names:
// "DI@Блок@3" as "DI3 Блок", others as "A B" with C unless it is "0", then the extra text. A style
// below 0 (or no GetStyle) adds the text to Dest; style 0 (italic) or 1 (bold) inserts it into
// RichEdit and adds an empty line to Dest. Text is not used.
using TEntryStyleFunc = std::function<int(const QString& NameAndIndex)>;
void AddStringsWithFormat(TRichEdit* RichEdit, const TStrings* Source, TStrings* Dest, const QString& Text,
                          const TEntryStyleFunc& GetStyle, const TTranslateFunc& Translate);

// Layout helpers over the platform's routines.
void SetAutoHeightForParent(TWinControl* Parent, int Extra);
void AdjustParentSizeByControl(TWinControl* Parent, TWinControl* Control, int Margin);
bool SaveLoadControlPos(QString& Text, TControl* Control, bool Save);
// Every direct child centred in Parent along the sides Sides names.
void CenterChildControls(TWinControl* Parent, const TKVCenter& Sides);

} // namespace KV61
