#pragma once

// The KV61-RK5 text, array, bit, stream, search and phasor routines. Where the family library's routine
// of the same name does exactly this, the package answers through it, so the family's checks apply
// (a bit index or offset beyond a block raises the range error instead of reading past it). The package
// keeps its own code where it differs: page names need all three parts, duplicates are not appended,
// a bit is a Boolean, and the missing-comparer errors are the model's texts.

#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "uBasicLibRK5.h"

#include <QIODevice>
#include <QList>
#include <QMetaEnum>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <vector>

class TMBLetter;
class TMBLetterAutoFill;
class TMBReg;
class TMBRegs;
class TDBMBRegsAutoFill;
class TFont;
class TKV61RK5_Info;
class TMenuItem;
class TProgressBar;
class TStrings;
class TWinControl;
class TQueryList;
class TPageControl;
class TPopupMenu;
class TRichEdit;
class TCanvas;
class TGraphic;
class TTreeNode;
class TTreeNodes;

namespace KV61RK5 {

using KV61::TIntCompareFunc;
using KV61::TItemCompareFunc;
using KV61::TPageNameRec;
using KV61::TTranslateFunc;

// --- bits and words ---
inline std::uint16_t MakeWord(std::uint8_t Lo, std::uint8_t Hi) { return KV61::MakeWord(Lo, Hi); }
inline std::uint32_t MakeLong(std::uint16_t Lo, std::uint16_t Hi) { return KV61::MakeLong(Lo, Hi); }
inline std::uint16_t HiWord(std::uint32_t X) { return KV61::HiWord(X); }
inline std::uint8_t HiByte(std::uint16_t W) { return KV61::HiByte(W); }
inline std::uint16_t WSwap(std::uint16_t W) { return KV61::WSwap(W); }
inline void SwapArgs(std::int32_t& A, std::int32_t& B) { KV61::SwapArgs(A, B); }
// Bit N of a run of 32-bit words (word N div 32, bit N mod 32).
bool GetBit(TConstMemBlock Bits, int N);
inline void SetBit(TMemBlock Bits, int N, bool Value) { KV61::SetBit(Bits, N, Value); }
inline QString GetBitStr(TConstMemBlock Bits, int Count, bool AdvMode) { return KV61::GetBitStr(Bits, Count, AdvMode); }
inline TBytes Bit_Get(std::uint32_t Value, int StartBit, int Count) { return KV61::Bit_Get(Value, StartBit, Count); }
inline std::uint16_t ArrayByte_To_UInt16(TConstMemBlock P, int Offset) { return KV61::ArrayByte_To_UInt16(P, Offset); }
inline std::int16_t ArrayByte_To_Int16(TConstMemBlock P, int Offset) { return KV61::ArrayByte_To_Int16(P, Offset); }
inline QString ArrayByte_To_String_Binary_Inverse(TConstMemBlock P, int Offset, int StartBit, int Count,
                                                  const QString& Sep)
{
    return KV61::ArrayByte_To_String_Binary_Inverse(P, Offset, StartBit, Count, Sep);
}
inline QString ArrayByte_To_String_Binary_Inverse(TConstMemBlock P, int Start, int ByteCount, int StartBit, int Count,
                                                  const QString& Sep)
{
    return KV61::ArrayByte_To_String_Binary_Inverse(P, Start, ByteCount, StartBit, Count, Sep);
}
inline double ConvertArrayToFloat(const TBytes& Data, int IntPart, int RealPart, double Scale, int First)
{
    return KV61::ConvertArrayToFloat(Data, IntPart, RealPart, Scale, First);
}
inline TDateTime KV61_DateTimeToValue(const TBytes& Data) { return KV61::KV61_DateTimeToValue(Data); }

// --- streams: the oscillogram files; never past Limit, never backwards ---
inline int CheckVarSize(QIODevice& Stream, int Size, qint64 Limit, bool ReadSize)
{
    return KV61::CheckVarSize(Stream, Size, Limit, ReadSize);
}
inline int ReadArray(QIODevice& Stream, TBytes& Data, int Size, qint64 Limit, bool ReadSize)
{
    return KV61::ReadArray(Stream, Data, Size, Limit, ReadSize);
}

// --- search and sort ---
inline bool QuickFindItemPosition(const TIntegerDynArray& Items, int Count, int Value, const TIntCompareFunc& Compare,
                                  int& Pos)
{
    return KV61::QuickFindItemPosition(Items, Count, Value, Compare, Pos);
}
// Without a comparer: the model's "eQuickFindItemIndex" text.
bool QuickFindItemIndex(const QList<const void*>& Items, int Count, const void* Item, const TItemCompareFunc& Comparer,
                        int& Pos);
inline void QuickSortIntArray(TIntegerDynArray& Items, int L, int R, const TIntCompareFunc& Compare = {})
{
    KV61::QuickSortIntArray(Items, L, R, Compare);
}
// Without a comparer: the model's "eQuickSortItemArray" text.
void QuickSortItemArray(QList<const void*>& Items, int L, int R, const TItemCompareFunc& Comparer);

// --- arrays and string lists ---
inline void StringsToArray(const TStrings* List, TStringDynArray& Ar) { KV61::StringsToArray(List, Ar); }
// Appends List's strings; with SkipDuplicates a string Ar already holds (also one just appended) is left out.
void AddStringsToArray(const TStrings* List, TStringDynArray& Ar, bool SkipDuplicates);
inline void ObjectsToArray(const TStrings* List, TIntegerDynArray& Ar) { KV61::ObjectsToArray(List, Ar); }
inline void StringsAndObjectsToArrays(const TStrings* List, TStringDynArray& Strs, TIntegerDynArray& Objs)
{
    KV61::StringsAndObjectsToArrays(List, Strs, Objs);
}
inline void ArrayToStrings(const TStringDynArray& Values, TStrings* List, bool ClearFirst, bool SkipDuplicates)
{
    KV61::ArrayToStrings(Values, int(Values.size()) - 1, List, ClearFirst, SkipDuplicates);
}
inline QString ArrayToStringEx(const TStringDynArray& Src, const QString& Delim, int BegIndex, int EndIndex)
{
    return KV61::ArrayToStringEx(Src, Delim, BegIndex, EndIndex);
}
inline TStringDynArray SplitString(const QString& S, const QString& Delimiters) { return KV61::SplitString(S, Delimiters); }
inline void SplitStrToStrings(const QString& S, const QString& Delimiters, TStrings* List, bool ClearFirst)
{
    KV61::SplitStrToStrings(S, Delimiters, List, ClearFirst);
}
inline QString ExpandStringAsIntArray(const QString& S) { return KV61::ExpandStringAsIntArray(S); }
inline QString ByteArrayToString(const TBytes& Value, const QString& Format, bool FirstNonZero)
{
    return KV61::ByteArrayToString(Value, Format, FirstNonZero);
}
inline void ReplaceCharInList(const TStrings* Source, TStrings* Dest, QChar Old, QChar New)
{
    KV61::ReplaceCharInList(Source, Dest, Old, New);
}
inline const TStrings* ReplaceChannelInList(const TStrings* Source, TStrings* Dest, int Channel)
{
    return KV61::ReplaceChannelInList(Source, Dest, Channel);
}
inline void UpdateKeysAndValuesInStrings(const TStrings* Source, TStrings* Dest)
{
    KV61::UpdateKeysAndValuesInStrings(Source, Dest);
}
inline int GetContainsPosIndex(const TStrings* List, const QString& Text, int Pos, int Limit, bool Forward,
                               int StartIndex)
{
    return KV61::GetContainsPosIndex(List, Text, Pos, Limit, Forward, StartIndex);
}

// --- text ---
inline TSplitResult SplitStr(const QString& S, int Pos, int Shift) { return KV61::SplitStr(S, Pos, Shift); }
inline TSplitResult SplitStr(const QString& S, QChar Delim) { return KV61::SplitStr(S, Delim); }
inline QString CopyToken(const QString& S, int Start, int Stop) { return KV61::CopyToken(S, Start, Stop); }
inline QString StuffStr(const QString& S, int Index, int Count, const QString& Sub)
{
    return KV61::StuffStr(S, Index, Count, Sub);
}
inline QString JoinParts(const QString& A, const QString& B, const QString& C) { return KV61::JoinParts(A, B, C); }
inline QString DeleteFirstChar(const QString& S, QChar Ch) { return KV61::DeleteFirstChar(S, Ch); }
inline QString DeleteLastChar(const QString& S, QChar Ch) { return KV61::DeleteLastChar(S, Ch); }
inline QString DeleteLastChars(const QString& S, const QString& Chars) { return KV61::DeleteLastChars(S, Chars); }
inline QString DequoteStr(const QString& S, const QString& Quotes) { return KV61::DequoteStr(S, Quotes); }
inline QString ExtractOptionsWithBrackets(const QString& S, const QString& Brackets, int StartPos = 1)
{
    return KV61::ExtractOptionsWithBrackets(S, Brackets, StartPos);
}
inline QString ExtractStrAndOptionsWithBrackets(QString& Head, const QString& S, const QString& Brackets)
{
    return KV61::ExtractStrAndOptionsWithBrackets(Head, S, Brackets);
}
inline TLongRec GetBoundsFromStr(const QString& S, QChar Delim) { return KV61::GetBoundsFromStr(S, Delim); }
inline bool TryGetBoundsFromStr(TLongRec& Bounds, const QString& S, QChar Delim)
{
    return KV61::TryGetBoundsFromStr(Bounds, S, Delim);
}
inline TStringDynArray ExtractMarkerValues(const QString& S, const QString& Marker, bool OnlyNext)
{
    return KV61::ExtractMarkerValues(S, Marker, OnlyNext);
}
inline QString ExtractMarkerChars(const QString& S, const QString& Marker) { return KV61::ExtractMarkerChars(S, Marker); }
inline QString GetLastCharsOf(const QString& S, const QString& Chars) { return KV61::GetLastCharsOf(S, Chars); }
inline QString GetNextCharsOf(const QString& S, const QString& Chars, int Index)
{
    return KV61::GetNextCharsOf(S, Chars, Index);
}
inline int GetLastNumberOf(const QString& S, const QString& Digits, int Default)
{
    return KV61::GetLastNumberOf(S, Digits, Default);
}
inline int GetNextNumberOf(const QString& S, int Index, const QString& Digits, int Default)
{
    return KV61::GetNextNumberOf(S, Index, Digits, Default);
}
inline QString GoodObjTypeName(const QMetaEnum& TypeInfo, int Value, int Skip)
{
    return KV61::GoodObjTypeName(TypeInfo, Value, Skip);
}
inline void AddOrdTypeNames(const QMetaEnum& TypeInfo, TStrings* List, int Skip) { KV61::AddOrdTypeNames(TypeInfo, List, Skip); }
inline int VarToIntDef(const QVariant& V, int Default) { return KV61::VarToIntDef(V, Default); }
inline QString ValueToStr(double Value, const QString& Format) { return KV61::ValueToStr(Value, Format); }
inline QString TranslateWithDigits(const QString& Text, const TTranslateFunc& Translate)
{
    return KV61::TranslateWithDigits(Text, Translate);
}
// "<First>_<Source>_<Target>_<Level>" with Target and Level whole numbers; false (Rec cleared) otherwise.
bool SplitPageName(const QString& Name, TPageNameRec& Rec);
inline QString DeMaskStrWithPageNameRec(const QString& S, const TPageNameRec& Rec)
{
    return KV61::DeMaskStrWithPageNameRec(S, Rec);
}

// --- phasors: relative to the first valid pair ---
inline void CalculateComplexValues(const QList<std::int16_t>& Raw, QList<double>& Re, QList<double>& Im,
                                   QList<double>& Modulus, QList<double>& Phase, double MinModulus)
{
    KV61::CalculateComplexValues(Raw, Re, Im, Modulus, Phase, MinModulus);
}

// --- registers through the controls bound to them ---
// The register's value with every control below Parent bound to RegName applied; Found when one did.
inline std::uint32_t GetValueByRegName(TWinControl* Parent, const TMBRegs* Regs, const QString& RegName, bool& Found)
{
    return KV61::GetValueByRegName(Parent, Regs, RegName, Found);
}
// Writes that value, high byte first; nothing when no control contributed.
inline void WriteBinValuesByRegName(TWinControl* Parent, TMBLetterAutoFill* DBLetter, const QString& RegName)
{
    KV61::WriteBinValuesByRegName(Parent, DBLetter, RegName);
}
// Six bytes: year - 2000, month, day, hour, minute, second.
inline void SaveDateTimeToReg(TMBLetter* Letter, const QString& RegName, TDateTime Date, TDateTime Time)
{
    KV61::SaveDateTimeToReg(Letter, RegName, Date, Time);
}
inline TDateTime GetDateTimeFromReg(const TMBLetter* Letter, const QString& RegName, TDateTime Default)
{
    return KV61::GetDateTimeFromReg(Letter, RegName, Default);
}
inline QString GetRegText(const QString& RegName, const TMBLetter* Letter, int BitNum, const QString& Default,
                          bool OnlyMark, const KV61::TBitValueFunc& GetBinValue = {},
                          const KV61::TListTextFunc& GetListText = {})
{
    return KV61::GetRegText(RegName, Letter, BitNum, Default, OnlyMark, GetBinValue, GetListText);
}
inline QStringList CustomRegNamesArray() { return KV61::CustomRegNamesArray(); }
// Each control below Parent with a property PropName adds its text once.
inline void SaveChildRegNamesToList(TWinControl* Parent, TStrings* List, const QString& PropName, bool ClearFirst)
{
    KV61::SaveChildRegNamesToList(Parent, List, PropName, ClearFirst);
}
// As SaveChildRegNamesToList; with Expand a Tag of w*100 + n (the control's, or its container's when
// 0) gives n names, the first "!" replaced by 1..n in w digits. A container of negative Tag is skipped.
inline void SaveRegNamesToList(TWinControl* Parent, TStrings* List, const QString& PropName, bool ClearFirst,
                               bool Expand)
{
    KV61::SaveRegNamesToList(Parent, List, PropName, Expand, ClearFirst);
}
// One sub-list per register name below the root (List, or its sub-list named after Parent): "@Reg" with
// the register, then the names of the bound controls with the controls. A register Regs lacks raises
// the model's "eMBRegNameNotF" text followed by the name; what was added before stays.
void SaveChildRegNamesToQueryList(TWinControl* Parent, const TMBRegs* Regs, TQueryList* List, bool UseListAsRoot,
                                  bool ClearFirst);
// The controls below Parent by their object handle text, or with DBLetter those bound to one of its
// registers, with the register as object (OnlyChanged: changed ones only).
inline void AddParentControlRegs(TWinControl* Parent, TMBLetterAutoFill* DBLetter, TStrings* Dest, bool OnlyChanged,
                                 bool ClearFirst, bool ControlAsObject)
{
    KV61::AddParentControlRegs(Parent, DBLetter, Dest, OnlyChanged, ClearFirst, ControlAsObject);
}

// --- register groups ---
// Binds a page's fill and group to the device: the map's database and type information, the device's
// client; the fill takes DBLetter only when it has no group yet. DoFill creates the registers at once.
void InitAutoFillObjects_RK5(TKV61RK5_Info* Info, TDBMBRegsAutoFill* DBAutoFill, TMBLetterAutoFill* DBLetter,
                             std::uint8_t ChanelID, bool DoFill);
// The display text of a register value; of a bit-name register always the text of the bit's value.
QString GetStrValueByReg(TMBReg* Reg, int BitNum, bool HiFirst, std::int32_t* PValue = nullptr);
int GetStrucItemSize(const TMBRegTypeStructureArray& Items, int Index);
// The controls of AddKVControlsEx1 into Controls; HiFirst 0 or 1 sets every created box's HiFirst, a
// negative one leaves it. OnControlChange is not bound.
void CreateKVControls(TControlArray& Controls, TWinControl* Parent, const QStringList& RegNameList,
                      TDBMBRegsAutoFill* DBAutoFill, TMBLetterAutoFill* DBLetter, const TNotifyEvent& OnControlChange,
                      bool Access, int StartTop, int RightSpace, int CntrlWidth, int CntrlHeight,
                      int BetweenCntrlSpace, int HiFirst);

// --- strings in the model's storage (Section\Key) ---
// "" when absent; LineChar (unless QChar()) stands for line feeds.
QString LoadStrFromDBStorage(const QString& Section, const QString& Key, QChar LineChar);
void SaveStrToDBStorage(const QString& Section, const QString& Key, const QString& Value);

// --- controls, components and layout ---
inline TControl* FindControlByName(TWinControl* AParent, const QString& AName)
{
    return TBasicLibRK5::FindControlByName(AParent, AName);
}
inline TControl* FindChildByName(TWinControl* Parent, const QString& Name, bool ByCaption)
{
    return KV61::FindChildByName(Parent, Name, ByCaption);
}
inline QString FindTextOfControlByName(TWinControl* AParent, const QString& AName, const QString& Default)
{
    return TBasicLibRK5::FindTextOfControlByName(AParent, AName, Default);
}
inline int FindIndexOfComboByName(TWinControl* AParent, const QString& AName, int Default)
{
    return KV61::FindIndexOfComboByName(AParent, AName, Default);
}
inline QString GetTextOfControl(TControl* Control) { return TBasicLibRK5::GetTextOfControl(Control); }
inline QObject* FirstCompOfClass(QObject* Owner, const QMetaObject* Class) { return KV61::FirstCompOfClass(Owner, Class); }
inline QObject* FirstOwnerOfClass(QObject* Component, const QMetaObject* Class)
{
    return KV61::FirstOwnerOfClass(Component, Class);
}
inline TControl* FirstChildOfClass(TWinControl* Parent, const QMetaObject* Class)
{
    return KV61::FirstChildOfClass(Parent, Class);
}
inline TControl* GetChildByIndex(TWinControl* Parent, int Index, const QMetaObject* Class)
{
    return KV61::GetChildByIndex(Parent, Index, Class);
}
inline QString NewInstanceName(QObject* Component, int Index, const QString& Format)
{
    return KV61::NewInstanceName(Component, Index, Format);
}
inline TWinControl* GetGroupControlByLevel(int Level, TWinControl* Control)
{
    return KV61::GetGroupControlByLevel(Level, Control);
}
inline int GetAutoWidthForParent(TWinControl* Parent) { return KV61::GetAutoWidthForParent(Parent); }
inline int GetTotalChildrenHeight(TWinControl* Parent, TControl* Except)
{
    return KV61::GetTotalChildrenHeight(Parent, Except);
}
inline void SpreadControlsWithEqualIntervals(TWinControl* Parent, bool Horizontal, int Interval)
{
    KV61::SpreadControlsWithEqualIntervals(Parent, Horizontal, Interval);
}
inline bool EnumNestedChildren(TControl* Control, const KV61::TControlPredicate& Func)
{
    return KV61::EnumNestedChildren(Control, Func);
}
inline int GetTextWidth(const QString& Text, TFont* Font) { return KV61::GetTextWidth(Text, Font); }
inline void IntProgressEvent(TProgressBar* PB, int Value) { TBasicLibRK5::IntProgressEvent(PB, Value); }
inline bool EnumNestedMenuItems(TMenuItem* Item, const KV61::TMenuItemPredicate& Func)
{
    return KV61::EnumNestedMenuItems(Item, Func);
}
inline void ProcessListWithProc(const std::function<void(TStrings*)>& Proc) { KV61::ProcessListWithProc(Proc); }
inline void SetAutoHeightForParent(TWinControl* Parent, int Extra) { KV61::SetAutoHeightForParent(Parent, Extra); }
inline void AdjustParentSizeByControl(TWinControl* Parent, TWinControl* Control, int Margin)
{
    KV61::AdjustParentSizeByControl(Parent, Control, Margin);
}
inline void CenterChildControls(TWinControl* Parent, const TKVCenter& Sides) { KV61::CenterChildControls(Parent, Sides); }
inline void PutChildrenInScrollableArea(TWinControl* Parent, int Margin)
{
    KV61::PutChildrenInScrollableArea(Parent, Margin);
}
inline void ActivateOnlyOnePage(TPageControl* PageControl, int Index) { KV61::ActivateOnlyOnePage(PageControl, Index); }
inline void SetVisibleTabsForPageControl(TPageControl* PageControl, TQueryList* Keys)
{
    KV61::SetVisibleTabsForPageControl(PageControl, Keys);
}
inline void AssignPropValues(QObject* Component, const TStrings* Lines, bool Nested, const KV61::TPropValueFunc& Func = {})
{
    KV61::AssignPropValues(Component, Lines, Nested, Func);
}
inline bool SaveLoadControlPos(QString& S, TControl* Control, bool Save) { return KV61::SaveLoadControlPos(S, Control, Save); }
inline bool InvokePopupMenu(TControl* Control, TPopupMenu* Menu, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                            int X, int Y, bool OnlyWithCtrl)
{
    return KV61::InvokePopupMenu(Control, Menu, Button, Shift, X, Y, OnlyWithCtrl);
}
inline bool Ctrl_Is_Down() { return KV61::Ctrl_Is_Down(); }
inline bool Shift_Is_Down() { return KV61::Shift_Is_Down(); }
inline TCanvas* GetControlCanvas(TControl* Control) { return KV61::GetControlCanvas(Control); }
inline bool AssignBitmapFromResource(TGraphic* Bitmap, const QString& Name)
{
    return KV61::AssignBitmapFromResource(Bitmap, Name);
}

// --- menus ---
inline TMenuItem* FindMenuItemByName(TMenuItem* Item, const QString& Name, bool ByCaption)
{
    return KV61::FindMenuItemByName(Item, Name, ByCaption);
}
inline void ReplaceTokensInMenu(TMenuItem* Item, const QString& Old, const QString& New)
{
    KV61::ReplaceTokensInMenu(Item, Old, New);
}
inline TMenuItem* CopyCustomMenuItem(TMenuItem* Source, TMenuItem* Target, const QString& Name, const QString& NewName,
                                     const QString& Caption)
{
    return KV61::CopyCustomMenuItem(Source, Target, Name, NewName, Caption);
}
inline TMenuItem* CreateCustomMenuItem(TMenuItem* Parent, const QString& Name, const QString& Caption, bool AutoCheck,
                                       const TNotifyEvent& OnClick)
{
    return KV61::CreateCustomMenuItem(Parent, Name, Caption, AutoCheck, OnClick);
}
inline void AssignEventToChildren(TWinControl* Parent, const QString& EventName, const TNotifyEvent& Event)
{
    KV61::AssignEventToChildren(Parent, EventName, Event);
}

// --- tree views; page trees carry a page index on their page-index nodes only ---
inline TTreeNodes* GetTreeNodes(TControl* Control) { return KV61::GetTreeNodes(Control); }
inline TTreeNode* GetNodeByText(TTreeNodes* Nodes, const QString& Text, bool MakeVisible)
{
    return KV61::GetNodeByText(Nodes, Text, MakeVisible);
}
inline void ClearDataForNodes(TTreeNodes* Nodes) { KV61::ClearDataForNodes(Nodes); }
inline TTreeNode* FindObjectInTree(TControl* Control, int Index) { return KV61::FindObjectInTree(Control, Index); }
inline bool IsParentOfNode(const TTreeNode* Parent, const TTreeNode* Node) { return KV61::IsParentOfNode(Parent, Node); }
inline bool IsSiblingOfNode(const TTreeNode* A, const TTreeNode* B) { return KV61::IsSiblingOfNode(A, B); }
inline void PropagateImageIndexes(TTreeNode* Node) { KV61::PropagateImageIndexes(Node); }
// Of the first run of page-index nodes showing PageIndex (plain nodes passed over), the last one.
inline TTreeNode* FindBestNode(TTreeNodes* Nodes, int PageIndex) { return KV61::FindBestNode(Nodes, PageIndex); }
inline TTreeNode* FindBestNodeInTreeView(TControl* Control, int PageIndex)
{
    return KV61::FindBestNodeInTreeView(Control, PageIndex);
}
inline void ReplaceTreeNodeCaptions(TTreeNode* Node, const QString& Text) { KV61::ReplaceTreeNodeCaptions(Node, Text); }
inline void ReplaceCaptionsOfTreeNodes(TTreeNodes* Nodes, const TStrings* Captions, const TTranslateFunc& Translate)
{
    KV61::ReplaceCaptionsOfTreeNodes(Nodes, Captions, Translate);
}

// --- dialogs and text output, texts from the language tables ---
// Shows nothing unless Key's text is a caption and a text ("caption|text"); the first "\n" breaks the line.
inline void ShowCustomMessageDlg(const QString& Key, const QString& Arg, int Flags)
{
    KV61::ShowCustomMessageDlg(Key, Arg, Flags);
}
inline void ShowLangErrorDialog(const QString& Section, const QString& TextKey, const QString& CaptionKey,
                                const std::vector<TVarRec>& Args)
{
    KV61::ShowLangErrorDialog(Section, TextKey, CaptionKey, Args);
}
// 1 accepted, 0 cancelled, -1 a key without a caption and a prompt.
inline int ShowCustomInputQueryDlg(const QString& Key, QString& Value) { return KV61::ShowCustomInputQueryDlg(Key, Value); }
inline int ShowCustomLangDlg(const QString& Key, TCustomDialogType DlgType) { return KV61::ShowCustomLangDlg(Key, DlgType); }
inline int ShowCustomInfoDialogFast(const QString& Caption, const QString& Text, TCustomDialogType DlgType)
{
    return KV61::ShowCustomInfoDialogFast(Caption, Text, DlgType);
}
inline void AddStringsWithFormat(TRichEdit* RichEdit, const TStrings* Source, TStrings* Dest, const QString& Title,
                                 const KV61::TEntryStyleFunc& GetStyle, const TTranslateFunc& Translate)
{
    KV61::AddStringsWithFormat(RichEdit, Source, Dest, Title, GetStyle, Translate);
}

// --- the type-code menu item ---
// An item of Parent (owned by Parent's owner) for Info; without OnClick a click asks for the type code.
// Its caption is the model's text ("TfrmKV61RK5", Name, "Caption"), or Caption without one.
TMenuItem* CreateMenuForSpecValueAssignment(TMenuItem* Parent, const QString& Name, const QString& Caption,
                                            TKV61RK5_Info* Info, const TNotifyEvent& OnClick);
// Asks for the type code of the item's device object and gives it to the object; false when cancelled
// or when the item has no (more) device object.
bool AssignSpecValueFunc(QObject* Sender);
void AssignSpecValue(QObject* Sender);

} // namespace KV61RK5
