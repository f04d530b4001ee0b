#pragma once

#include "DynArrays.h"
#include "KV61RT/LibInfo.h"
#include "uBaseTypes.h"

#include "DateUtils.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <span>

class QIODevice;
class QObject;
class QBuffer;
class TStrings;
class TControl;
class TWinControl;
class TMenuItem;
class TPopupMenu;
class TTreeNode;
class TProgressBar;
struct TAICalibRec;

// Small routines shared by the register model, the device window, its pages and the log views.
// Memory areas are sized blocks: a count, step or position beyond a block raises the range error
// instead of reading or writing past it. Where a routine advances a position, the block it gets by
// reference is moved on past what was read or written.
namespace KV61RT {

using TMemBlock = ::TMemBlock;
using TConstMemBlock = ::TConstMemBlock;
using TWords = QList<std::uint16_t>;

// -- byte and word buffers
// Len > 0 copies, Len < 0 copies -Len bytes reversed, 0 nothing.
void CopyBytes(TMemBlock Dst, TConstMemBlock Src, int Len);
void CopyBytes(TBytes& Bytes, TConstMemBlock Src, int Len);
// Bytes gets Len bytes: Src's, or zeros for an empty Src.
void CopyBytes(TConstMemBlock Src, int Len, TBytes& Bytes);
void CopyBytes(const TBytes& Bytes, TBytes& Bytes2);
void CopyBytes(const TBytes& Bytes, TMemBlock Dst, int Len);
void InvertBytes(TConstMemBlock Src, TMemBlock Dst, int Count);
void InvertBytes(TMemBlock Buf, int Count);
void InvertBytes(TBytes& Bytes);
bool CompareBytes(const TBytes& A, const TBytes& B);
// Len1 bytes of P1 then Len2 of P2 into Dst; P1 is skipped when it is empty or Dst itself.
void JoinBytes(TConstMemBlock P1, int Len1, TConstMemBlock P2, int Len2, TMemBlock Dst);
void JoinBytes(TConstMemBlock P1, int Len1, TConstMemBlock P2, int Len2, TBytes& Bytes);
void JoinBytes(const TBytes& A, const TBytes& B, TBytes& Bytes);
void JoinWords(const TWords& A, const TWords& B, TWords& Words);
void AppendWords(TWords& Words, const TWords& B);
void CopyWords(TWords& Words, std::span<const std::uint16_t> Src, int Count);
// For 0 < Pos < Len: bytes Pos..Len-1 come first, then 0..Pos-1 (ring buffers).
void ExchangeSegments(TMemBlock Buf, int Pos, int Len);
// Filter(address of the item) >= 0 lets an item through; returns the number copied.
using TMemFilterFunc = std::function<int(TConstMemBlock Item)>;
int CopyBytesWithStep(TConstMemBlock Src, TMemBlock Dst, int SrcStep, int DstStep, int Size, int Count,
                      const TMemFilterFunc& Filter = {});
int IndexOfMemSegment(TConstMemBlock Base, TConstMemBlock Pattern, int Step, int Len, int Count);
int IndexOfIntValue(std::int32_t Value, std::span<const std::int32_t> P, int Count);
int IndexOfWordValue(std::uint16_t Value, std::span<const std::uint16_t> P, int Count);
int IndexOfByteValue(std::uint8_t Value, TConstMemBlock P, int Count);
int IndexOfByteNotEqual(std::uint8_t Value, TConstMemBlock P, int Count);
// Writers and readers in native (little-endian) order that advance P.
int WriteBytes(TMemBlock& P, TConstMemBlock Src, int N);
void WriteByteValue(TMemBlock& P, std::uint8_t B);
void WriteWordValue(TMemBlock& P, std::uint16_t W);
void WriteIntValue(TMemBlock& P, std::int32_t I);
void ReadBytes(TConstMemBlock& P, TMemBlock Dst, int N);
void ReadWordValue(TConstMemBlock& P, std::uint16_t& W);
void ReadIntValue(TConstMemBlock& P, std::int32_t& I);
// Size bytes (at most 4) as an unsigned little-endian number.
std::uint32_t ReadIntValueBySize(TConstMemBlock& P, int Size);
void SaveBytes(TConstMemBlock Buf, int Count, const QString& FileName);
void SaveBytes(const TBytes& A, const TBytes& B, const QString& FileName);
void SaveBytes(QIODevice* Stream, const TBytes& Bytes);
// The one writer of whole files: the file is written whole or not at all (the old one stays until the new
// one is complete). False, with the reason in Error when asked for, where it cannot be written.
bool WriteWholeFile(const QString& FileName, const QByteArray& Bytes, QString* Error = nullptr);
// Lines as the settings files keep them: ASCII (another character becomes "?"), each ended by CR LF.
QByteArray AsciiFileLines(const QStringList& Lines);
// The rest of the stream from its current position.
void LoadBytes(QIODevice* Stream, TBytes& Bytes);
// Count zero bytes for an empty Buf.
void WriteMemoryToFile(TConstMemBlock Buf, int Count, const QString& FileName);

// -- bits and numbers
bool GetBit(TConstMemBlock P, int N);
void SetBit(TMemBlock P, int N, bool Value);
int ByteSize(int Bits);
// Ring 0..Max walked backwards (forwards), stepping once more over Skip (-1: none).
int GetPrevWord(int Index, int Max, int Skip);
int GetNextWord(int Index, int Max, int Skip);
int CorrectItemSize(int Pos, int Size, int Total);
bool EvalStrEx(const QString& Text, QChar DecimalSeparator, double& Value);
double GetAICalcCoef(std::uint16_t Zero, std::uint16_t Gain, int Direct, double K);
// Data: Count big-endian gain words then Count zero words; at most 10 channels.
void ConvertCalibData2CalibRecs(TConstMemBlock Data, std::span<TAICalibRec> Recs, std::span<const double> K,
                                int Count);
int ComTradeValue(std::uint16_t W);
void ReplaceChannelInfo(TStrings* List, int Analog, int Digital);
QString FormatFloatEx(const QString& Format, double Value, bool UseDot);
void DivModLong(int Dividend, int Divisor, int& Quotient, int& Remainder);
// Dst bits are set where Value < 0 or the Src bit equals Value; never cleared.
void CopyBits(TConstMemBlock Src, TMemBlock Dst, int Count, int Value);
std::uint32_t SumOfBytes(TConstMemBlock Buf, int Count);
void ExtendBytes(const TBytes& Bytes, TWords& Words);
void SwapBytes(const TBytes& A, TBytes& B);
void SwapFieldValues(std::uint32_t& L);
double CalcRemainedTime(double Elapsed, double Percent);
QString GetAnimateStr(int& Index);

// -- number lists and byte texts
QString IntsToStringEx(std::span<const int> Ints, int Count, const QString& Sep, int Index);
QString WordsToStringEx(const TWords& Words, const QString& Sep, int Index, int Count);
QString BytesToStringEx(const TBytes& Bytes, const QString& Sep, int Index, int Count, int Digits, bool Hex);
TBytes AnsiStringToBytes(const QByteArray& S);
TIntegerDynArray AnsiStringToIntegers(const QByteArray& S);
// From Pos (0-based) up to the next Delim, trimmed; Pos moves past the run of delimiters.
QByteArray ExtractAnsiToken(const QByteArray& S, int& Pos, char Delim);
// Delegate(token, length) per token; an empty token comes as an empty text.
using TAnsiTokenDelegate = std::function<void(const char* Token, int Len)>;
int ExtractAnsiTokens(const QByteArray& S, char Delim, const TAnsiTokenDelegate& Delegate);
QByteArray GetAnsiString(TConstMemBlock P, int Len);
QByteArray BytesToAnsiString(TConstMemBlock P, int Len);
QByteArray BytesToAnsiString(const TBytes& Bytes);

// -- strings and tokens
QString SplitWithFirstChar(QString& S, QChar Ch);
void SplitStrWithChar(const QString& S, QChar Ch, QString& Left, QString& Right, bool Trim = false);
QString SplitWithLastChar(QString& S, QChar Ch);
QString SplitWithLastCharEx(QString& S, QChar Ch, int N, bool Swap);
QString SplitWithLastCharPtr(const QString& S, QChar Ch, int N, QString* Left, bool Swap);
TSplitResult SplitStr(const QString& S, int Pos, int Skip, bool Trim);
TSplitResult SplitStr(const QString& S, QChar Ch, bool Trim = false);
bool FirstTokenExists(const QString& S, QChar Ch, QString& Token);
bool SecondTokenExists(const QString& S, QChar Ch, QString& Token);
QString GetFirstToken(const QString& S, QChar Ch);
QString GetLastToken(const QString& S, QChar StartCh, QChar EndCh = QChar());
QString CopyToken(const QString& S, int From, int To);
QString ExtractStrAndOptionsWithBrackets(QString& S, const QString& Src, const QString& Brackets);
QString ExtractOptionsWithBrackets(const QString& S, const QString& Brackets, int Start = 1);
QString ExtractOptionsWithBracketsEx(int& OpenPos, int& ClosePos, const QString& S, const QString& Brackets,
                                     int Start = 1);
int PosAndIndexOfChar(const QString& S, const QString& Chars, int Offset = 1, int* Index = nullptr);
int MinPosAndIndexOfChar(const QString& S, const QString& Chars, int Offset = 1, int* Index = nullptr);
int CheckForFirstChar(QString& S, QChar Ch, bool Delete);
int CheckForLastChar(QString& S, QChar Ch, bool Delete);
QString DeleteLastChar(const QString& S, int N);
QString DeleteLastChars(const QString& S, const QString& Chars);
QString DeleteLastDigits(const QString& S);
QString CharReplace(const QString& S, QChar Old, QChar New, bool All);
QString ReplaceCharForEndOfLine(const QString& S, QChar Ch);
// "Title#3": 3, the title loses "#3" and every "|" becomes CR; 0 and no change otherwise.
int ParseTitleForNumber(QString& Title);
int IndexOfStrValue(const QString& S, const TStringDynArray& Values, bool CaseSensitive);
QString GoodObjTypeName(const QMetaEnum& TypeInfo, int Value, int Skip);
QString GoodColumnKindValue(TColumnKind Kind);
void FillColOrders(TColOrders& Orders, const QStringList& Names);
int GetContainsPosIndex(const TStrings* List, const QString& S, int Pos, int Count, bool Forward, int Start);
QString ReplaceTokens(const QString& Text, const TStringDynArray& Tokens, const TGetSubTextFunc& GetSubText,
                      int MaxCount);
int IndexOfStartStr(const TStrings* List, const QString& S, bool ItemIsStart);
// "PREFIX%SUFFIX|N" matches PREFIX<1..N>SUFFIX...; an item without "|" matches as a prefix.
int IndexOfTemplate(const TStrings* List, const QString& S);
QString RemoveGroupToken(QString& S);
bool RestoreGroupToken(QString& S, const QString& Token);
QString RemoveCustomToken(QString& S, QChar Ch, bool AtEnd);
bool RestoreCustomToken(QString& S, const QString& Token, bool AtEnd);
QString LeadingZeroMask(int N);
QString DateTimeStrDef(TDateTime DT, bool WithMs, const QString& Default);
// The device-information template of exports in the current language.
QString GetDevInfoStorageStr();

// -- lists, streams and sections
void ProcessListItems(TStrings* List, int Index, int Count, const QString& Prefix, bool Trim);
bool IsCommonPart(const TStrings* List, int N);
int MostCommonCharCount(const TStrings* List, int Start);
std::intptr_t IntFromObjects(const TStrings* List, const QString& S, std::intptr_t Default);
void DeleteLastItems(TStrings* List, int N);
void AddPrefixToListItems(TStrings* List, const QString& Prefix);
void ProcessObjProcWithList(const std::function<void(TStrings*)>& Proc);
void ProcessObjProcWithList2(const std::function<void(TStrings*, TStrings*)>& Proc);
void ProcessProcWithStream(const std::function<void(QBuffer*)>& Proc);
void ProcessStringAsList(const QString& Text, int N, const TListDelegate& Delegate);
void ProcessKeyProcWithList(const std::function<void(TStrings*, const QString&, const QString&)>& Proc,
                            const QString& Key, const QString& Value);
void ProcessStrProcWithList(const std::function<void(TStrings*, const QString&)>& Proc, const QString& S);
// Object type 1: a temporary string list, 2: a memory stream; other types do nothing.
void ExecuteProcForObjType(int ObjType, const std::function<void(QObject*, TStrings*)>& Proc);
// The items joined by Delim (none behind the last); refilled from Value's tokens.
QString GetDelimText(const TStrings* List, QChar Delim);
void SetDelimText(TStrings* List, const QString& Value, QChar Delim);
void LoadStreamFromStr(QIODevice* Stream, const QString& S);
QString SaveStreamToStr(QIODevice* Stream);
// Sections gets each "[name]" line's name with the index of the line after it as object.
void LoadSections(const TStrings* Lines, TStrings* Sections);
int SectionIndex(const QString& Name, const TStrings* Lines, bool Scan, bool IsSection, int Start = 0);
void LoadSectionValues(const QString& Section, const TStrings* Lines, TStrings* Values, int LineIndex = 0,
                       bool Trim = false);
void LoadSectionValuesByHelpList(const QString& Section, const TStrings* Lines, TStrings* Values,
                                 const TStrings* HelpList);
// CRC-16/MODBUS of the stream's content, or of the list's text in UTF-8; -1 for no text.
int GetStreamCRC16(QIODevice* Stream);
int GetListCRC16(const TStrings* List);
// "Component.Property=Value" lines set published properties of Owner's components; lines that name
// no component or property are skipped with a diagnostic line each.
int ApplyObjectProperties(const TStrings* Lines, QObject* Owner);
int SetPropValueForAllControls(TControl* Parent, const QString& PropName, const QVariant& Value,
                               bool DetectVarType, int VarTypeHint);

// -- files
QString SearchFileInPaths(const QString& FileName, const TStringDynArray& Paths);
QString ExpandFileNameEx(const QString& FileName, const TStringDynArray& Paths);
qint64 GetFileDateSize(const QString& FileName, TDateTime& Time);
QString GetFileSizeAndTimeStr(const QString& FileName);
struct TFileDateSizeRec
{
    TDateTime DT = 0;
    std::int32_t Size = -1;
    std::int32_t CRC = -1;
};
TFileDateSizeRec GetFileDateSizeRec(const QString& FileName);
TFileDateSizeRec GetFileDateSizeRecEx(const QString& FileName, QObject* Obj);
TFileDateSizeRec GetFileDateSizeRecEx(const QString& FileName, TStrings* List);
TStringDynArray GetOnlyFileNames(const QString& Folder, const QString& Mask, bool NoExt);
int CreateStringList(std::unique_ptr<TStrings>& List, const QString& FileName);

// -- controls, menus and tree nodes
using TControlFunc = std::function<bool(TControl*)>;
bool EnumNestedControlsWithFunc(TControl* Control, const TControlFunc& Func);
TControl* FindControlByClass(TControl* Parent, const QMetaObject* Class);
TControl* FindControlByClassName(TControl* Parent, const QString& ClassName);
TControl* FindControlByName(TControl* Parent, const QString& Name);
TControl* FirstChildOfClass(TWinControl* Parent, const QMetaObject* Class);
TControl* FirstChildOfName(TWinControl* Parent, const QString& Name);
TControl* GetChildByIndex(TWinControl* Parent, int Index);
// Interfaces are named by their Qt interface ids.
TControl* FindControlByInterface(TControl* Parent, const QByteArray& IID);
TControl* FindParentByInterface(TControl* Control, const QByteArray& IID);
QObject* GetFirstInterface(TWinControl* Parent, const QByteArray& IID);
TControl* FirstChildOfInterface(TWinControl* Parent, const QByteArray& IID);
TWinControl* FirstParentOfClass(TControl* Control, const QList<const QMetaObject*>& Classes, QObject* Owner);
QString GetNameAndClassStr(const QObject* Component, bool OneLine);
QString GetControlSizeStr(TControl* Control, bool OneLine);
QString GetControlText(TControl* Control);
void IntProgressEvent(int Value, TProgressBar* Bar);
bool Ctrl_Is_Down();
bool Shift_Is_Down();
int IndexOfCheckedItem(TMenuItem* Menu);
bool ExecuteMenuItem(TMenuItem* Item);
void ApplyMenuItemInfo(TMenuItem* Item, TControl* Control);
bool ExecuteCheckedMenuItem(TMenuItem* Menu, TControl* Control, bool Execute);
TStringDynArray GetParentIndexStringArray(TTreeNode* Node, bool WithText, bool TopAsN);
TTreeNode* FirstLevelParent(TTreeNode* Node);

// -- threads
// Proc runs once on a worker thread after DelayMs; the caller does not wait.
void ExecuteProcInThread(std::function<void()> Proc, unsigned DelayMs);
void ExecuteEventInThread(const std::function<void(QObject*)>& Event, QObject* Sender);
// Closes the window on the main thread after DelayMs unless it is gone by then.
void CloseHandleInThread(QObject* Window, unsigned DelayMs);

// -- tree information
void ChangeConfigInfo(TTreeInfoRec& Rec, const QString& Text);
void AddTreeInfoConfigCustomChild(TTreeInfoRecArray& Arr, const QString& Text, int Count);
void ParseStrToAddConfigCustomChild(TTreeInfoRecArray& Arr, const QString& Text);
void ParseStrToAddConfigCustomChildren(TTreeInfoRecArray& Arr, QString& Caption, const QString& Text);
bool ParseConfigRecToAddConfigCustomChildren(TTreeInfoRecArray& Arr, TConfigStringRec& Rec);
void InitTreeInfoSysRootArray(TTreeInfoRecArray& Arr);
QString GetRootName(const QString& Key);
QString GetRootPath(const QString& Key);
QString GetInfoPath(const QString& Key);
QString GetMeasPath(const QString& Key);
QString GetRootPathFull(const QString& Key, const QString& ClusterName);
QString GetNodeCaption(const QString& Key);
QString GetInfoCaption(const QString& Key);
QString GetMeasCaption(const QString& Key);
bool IsSpecialStr(const QString& S);
bool IsSharpStr(const QString& S);
QString DeleteSpecialChar(const QString& S);
QString DeleteFirstChar(const QString& S);

// -- requests of the maker's memory functions (the data part: address bits 23-16, 15-8, 7-0, count)
// Request gets 4 bytes when empty; the position is Index * Step + Offset (into *POffset when given);
// the count is Size, or for Size 0 what is left of TotalSize after Index * Step, at most Step.
void Fill_x44_Request(TBytes& Request, int Index, int Step, int TotalSize, int Offset, quint32 BaseAddress,
                      int Size, int* POffset = nullptr);
// Fill_x44_Request with Size as total and count, then Size bytes of Source at the same position; the
// caller gives Request 4 + Size bytes.
void Fill_x66_Request(TBytes& Request, int Index, int Step, int Size, int Offset, quint32 BaseAddress,
                      const TBytes& Source);
// "44 AA BB CC NN": the function and the four request bytes in upper-case hex.
QString Get_x44_Request_Str(quint32 BaseAddress, int Offset, int Size);
// A settings text split at its "[Section]" lines: each section's non-empty trimmed lines; Names gets the
// sections in their order (a repeated section adds to the first).
QHash<QString, QStringList> SplitIniSections(const QStringList& Lines, QStringList& Names);
// The non-empty lines of a stored text, whatever its line ends.
QStringList StoredLines(const QString& Text);

} // namespace KV61RT
