#pragma once

// The KV61-RK5 toolbox for pages built at run time from register names: it makes the package's own
// register controls by register type, names and stacks them, writes bit-name and structure registers
// back from those controls as one request per register, asks before unsaved changes are left and
// switches whole pages between read-only and editable. Static operations only; nothing is kept.
//
// Entries of a register-name list read "Name", "Name[i,j]" or "Name[i,j]{caption mask}"; "!" in the
// name stands for the register fill's channel. An entry's indexes and mask belong to that entry alone.

#include "Classes.h"
#include "Controls.h"
#include "DateUtils.h"
#include "DynArrays.h"
#include "Events.h"
#include "MBRegTypeCollections.h"
#include "uBaseTypes.h"
#include "uBasicLib.h"
#include "KV61/KV61Forms/Units/uKV61_Types.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <functional>

class TControl;
class TGroupBox;
class TJvStringGrid;
class TMBClient;
class TMBLetter;
class TMBReg;
class TMBRegTypeList;
class TMBRegTypeNumber;
class TPageControl;
class TProgressBar;
class TStrings;
class TWinControl;
class Tdm;
class TDBMBRegsAutoFill;
class TMBLetterAutoFill;

using KV61::TKV61LogWorkType;

// DoGet true: the register's decoded value becomes the value the controls edit; false: the edited value
// becomes the value written.
using TGetSetValueFunc = std::function<std::uint32_t(TMBReg* Reg, std::int32_t Value, bool DoGet)>;
using TReadCustomDataProc = std::function<void(QObject* Sender, void* Key, const TBytes& Data)>;
using IntValueByNameFunc = std::function<int(const QString& AName)>;
using TTranslationFunc = std::function<QString(const QString& S)>;
using StrValueByNameAndIDFunc = std::function<QString(const QString& AName, int ID)>;

class TBasicLibRK5
{
public:
    TBasicLibRK5() = delete;

    // --- building controls from register names ---
    // Builds the controls of each entry below Parent, one under the other at the right edge, and returns
    // them (of a bit-name entry only its last box). Stops at the first register the group lacks or that
    // has no type, and logs that; collections are skipped. NeedHiFirst is not consulted.
    static TControlArray AddKVControls(TWinControl* Parent, const QStringList& RegNameList,
                                       TDBMBRegsAutoFill* DBAutoFill, TMBLetterAutoFill* DBLetter,
                                       const TNotifyEvent& OnControlChange, bool Access, int StartTop,
                                       int RightSpace, int CntrlWidth, int BetweenCntrlSpace,
                                       bool NeedHiFirst = false, const TKeyEvent& FormKeyPress = TKeyEvent());
    // Every control owned by Parent and at least CntrlHeight high; combo boxes left without items are
    // dropped. Number and text entries make one control per listed index ("%" in the name). Only the
    // combo boxes get OnControlChange.
    static TControlArray AddKVControlsEx(TWinControl* Parent, const QStringList& RegNameList,
                                         TDBMBRegsAutoFill* DBAutoFill, TMBLetterAutoFill* DBLetter,
                                         const TNotifyEvent& OnControlChange, bool Access, int StartTop,
                                         int RightSpace, int CntrlWidth, int CntrlHeight, int BetweenCntrlSpace);
    // As AddKVControlsEx, without any change event.
    static TControlArray AddKVControlsEx1(TWinControl* Parent, const QStringList& RegNameList,
                                          TDBMBRegsAutoFill* DBAutoFill, TMBLetterAutoFill* DBLetter, bool Access,
                                          int StartTop, int RightSpace, int CntrlWidth, int CntrlHeight,
                                          int BetweenCntrlSpace);
    // The group box Caption + ItemIndex in Parent, owned by Parent's owner; any failure raises the
    // model's "eCreateItem" text.
    static TGroupBox* CreateGBKVControls(const QString& Caption, int ItemIndex, TWinControl* Parent);
    // Replaces the boxes of CntlLst by one box per stage holding Source's names bound to Dest.
    // SizeLo is the height per name, SizeHi the extra height of a box.
    static void AddGroupBoxesWithKVControls(TControlArray& CntlLst, QPoint& TotalSize, TWinControl* Parent,
                                            Tdm* Source, Tdm* Dest, int StageCount, QPoint Start,
                                            std::uint16_t SizeLo, std::uint16_t SizeHi, const QString& MainTitle,
                                            const QStringList& TypeValues, const TNotifyEvent& OnChange,
                                            bool Access, bool StagesAsSteps, bool GbxToLine,
                                            const TKeyEvent& FormKeyPress = TKeyEvent());
    // A list item's size when it starts at Index, 1 for a bit item covering Index, else 0.
    static int GetStrucItemSize(const TMBRegTypeStructureArray& StrucItems, int Index);

    // --- layout ---
    static void ControlToCenter(TControl* Control, TKVCenter Center, TWinControl* Parent = nullptr)
    {
        TBasicLib::ControlToCenter(Control, Center, Parent);
    }
    static void ControlEquallyWidth(TWinControl* Control) { TBasicLib::ControlEquallyWidth(Control); }
    static void GridColAutoWidth(TJvStringGrid* grd) { TBasicLib::GridColAutoWidth(grd); }
    // The lowest bottom edge of the children that are not aligned, hidden ones included.
    static int AutoHigth(TWinControl* Parent);
    // Stacks the visible controls of CntrlAr at the right edge of Owner.
    static void CntrlAlign(TWinControl* Owner, int kTop, int kRight, int kBetween, const TControlArray& CntrlAr);
    // The last control of that name below AParent (case-insensitive), children before their container.
    static TControl* FindControlByName(TWinControl* AParent, const QString& AName);
    static QString GetTextOfControl(TControl* Control);
    static QString FindTextOfControlByName(TWinControl* AParent, const QString& AName, const QString& Default);
    static int FormTitleBarHeight() { return TBasicLib::FormTitleBarHeight(); }
    static int FormFrameHorWidth() { return TBasicLib::FormFrameHorWidth(); }
    static int FormFrameVerWidth() { return TBasicLib::FormFrameVerWidth(); }

    // --- access, pages and confirmations ---
    static void AccessToKVCntrl(TControl* Cntrl, bool Value) { TBasicLib::AccessToKVCntrl(Cntrl, Value); }
    static void SetAccessToAllCntrl(TWinControl* Cntrl, bool Value) { TBasicLib::SetAccessToAllCntrl(Cntrl, Value); }
    static void KVActivePgc(TPageControl* Pgc, bool IsActivate) { TBasicLib::KVActivePgc(Pgc, IsActivate); }
    static void KVUpdatePgc(TPageControl* Pgc) { TBasicLib::KVUpdatePgc(Pgc); }
    // True when the page has no unsaved change; else asks: leave, save and leave, or stay.
    static bool KVChangeConfirm(IKVFrame* KVFrame, const QString& AMessage);
    // A nil control, or one that is no page, answers true.
    static bool KVChangeConfirm(QObject* Control, const QString& AMessage);
    // As KVChangeConfirm; before saving, a page that re-reads after saving is told NeedRead.
    static bool KVChangeConfirmWithNeedRead(QObject* Control, const QString& AMessage, bool NeedRead);
    // The unsaved-data question, owned by AOwner or the main form.
    static TAllowJump ShowSaveChangeForm(const QString& AMessage, QObject* AOwner);
    static void WaitFormShow(QObject* AOwner, TMBClient* Client) { TBasicLib::WaitFormShow(AOwner, Client); }
    static bool ConfirmDefaultUstWriteToDev();
    static bool ShowConfirmUpdateDevUstForm();

    // --- small routines ---
    static QString CutTo(const QString& S, const QString& Sub);
    static QString CutAfter(const QString& S, const QString& Sub);
    static bool Exists(const QString& S, const QString& Sub) { return S.contains(Sub); }
    static QString CutBetween(const QString& S, const QString& StrTo, const QString& StrAfter, TStrCutMode Mode)
    {
        return TBasicLib::CutBetween(S, StrTo, StrAfter, Mode);
    }
    static QString GetBetween(const QString& S, const QString& StrTo, const QString& StrAfter, TStrCutMode Mode)
    {
        return TBasicLib::GetBetween(S, StrTo, StrAfter, Mode);
    }
    static QString FirstChrUpperCase(const QString& S) { return TBasicLib::FirstChrUpperCase(S); }
    static bool IsOnlyNumber(const QString& S) { return TBasicLib::IsOnlyNumber(S); }
    static QString ReverseStringDown(const QString& S);
    // Pos counts from 1.
    static QString ReverseStringUp(const QString& S, int Pos);
    static TStringDynArray SplitString(const QString& S, const QString& Delimiters);
    static TSplitResult SplitStr(const QString& S, int Pos, int Shift);
    static TSplitResult SplitStr(const QString& S, QChar Delim);
    static QString ArrayToStringEx(const TStringDynArray& Src, const QString& Delim, int BegIndex, int EndIndex);
    static QStringList JoinStringArrays(const QStringList& Src1, const QStringList& Src2, bool DoSort)
    {
        return TBasicLib::JoinStringArrays(Src1, Src2, DoSort);
    }
    static void AddItemToAr(TBytes& Ar, std::uint8_t Value) { TBasicLib::AddItemToAr(Ar, Value); }
    static void AddItemToAr(QStringList& Ar, const QString& Value) { TBasicLib::AddItemToAr(Ar, Value); }
    // Ar is sorted (ordinal). The index S now has; the complement of its index when it was there.
    static int InsertString(QStringList& Ar, const QString& S);
    static QStringList ListToStrDynArrayByRange(const QStringList& List, int First, int Last)
    {
        return TBasicLib::ListToStrDynArrayByRange(List, First, Last);
    }
    static QString ByteArrayToString(const TBytes& Value, const QString& ConvertFormat, bool FirstNonZero);
    static std::uint16_t ArrayByte_To_UInt16(const TBytes& Value, int Index);
    // 2 x Length words; the first Length are the big-endian words from byte Index + 2 on, the rest 0.
    // Words the bytes do not hold stay 0.
    static QVector<std::uint16_t> ArrayByte_To_UInt16(const TBytes& Data, int Index, int Length);
    static std::uint16_t WSwap(std::uint16_t W);
    static QString GetBitStr(const QVector<std::uint32_t>& Addr, int Count, bool AdvMode);
    static std::uint32_t GetBitInt(std::uint32_t Value, int PositionOfBit, int CountOfBits);
    static int Bit_Get(std::uint32_t Source, int PositionOfBit);
    static TDateTime KV61_DateTimeToValue(const TBytes& Data);
    // The list's text of AValue, cut first to the field at BitNum when StrucItemSize > 0.
    static QString ValueFromTypeListEvent(const TMBRegTypeList* List, std::int32_t AValue, int BitNum,
                                          int StrucItemSize, std::int32_t* PValue = nullptr);
    // The text of one bit: from DataAr (high byte first) when AValue < 0, from AValue otherwise; "" for a
    // bit beyond CountInByte bytes.
    static QString ValueFromBinListEvent(const TMBRegTypeBin* List, std::int32_t AValue, const TBytes& DataAr,
                                         int BitNum, int CountInByte, bool NeedBitCaption, int StrucItemSize,
                                         std::int32_t* PValue = nullptr);
    // The display text of the register's value (list, bit-name or structure field).
    static QString GetStrValueByReg(TMBReg* Reg, int BitNum, bool HiFirst, bool NeedBitCaption,
                                    std::int32_t* PValue = nullptr);
    // The type of that name from the model database, into the model map's types; nullptr when absent.
    static TMBRegTypeNumber* AddRegTypeNumber(const QString& TypeName, TDBMBRegsAutoFill* DBAutoFill);
    static TMBRegTypeList* AddRegTypeList(const QString& TypeName, TDBMBRegsAutoFill* DBAutoFill);
    // A negative Value sets the maximum to -Value, any other the position.
    static void IntProgressEvent(TProgressBar* PB, int Value);

    // --- writing registers ---
    // Writes one bit-name register from its bit boxes below Owner, in one request.
    static void WriteBinRegToDev(TWinControl* Owner, const QString& RegName, const TBytes& PreValue, int ChanelID);
    static void WriteBinRegToDev(TWinControl* Owner, const QStringList& RegNames, const TBytes& PreValue,
                                 int ChanelID);
    // Bit-name registers of the fill's names through WriteBinRegToDev, the others' changed controls at once.
    static void WriteAllReg(TDBMBRegsAutoFill* DBAutoFill, TMBLetterAutoFill* DBLetter, TWinControl* Owner);
    // Reg's value with the changed controls below Owner applied; CompCount the number applied.
    static std::uint32_t GetStructurValue(TWinControl* Owner, TMBReg* Reg, int& CompCount,
                                          const TGetSetValueFunc& ValueFunc);
    // Composes a 2-byte register from its changed controls and writes it as one word.
    static void WriteStructurRegToDev(TWinControl* Owner, const QString& RegName, TMBLetter* MBLetter,
                                      const TGetSetValueFunc& ValueFunc, bool NeedByteSwap);

    // --- channel copy: the device-window framework's copy ---
    static void CopyRegDataByMask(Tdm* DM, const QStringList& RegsNameList, int SourceChanelIndex,
                                  const QVector<int>& DestChanelIndexAr, const QString& ChanelIndexMask)
    {
        TBasicLib::CopyRegDataByMask(DM, RegsNameList, SourceChanelIndex, DestChanelIndexAr, ChanelIndexMask);
    }

    // The model's language text ("Error" without the map or the row).
    static QString LangText(const QString& Form, const QString& Element, const QString& Name);
};
