#pragma once

#include "Classes.h"
#include "DynArrays.h"
#include "Events.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <functional>

class TControl;
class TJvStringGrid;
class TMBClient;
class TCopyData;
class Tdm;
class TDBMBRegsAutoFill;
class TMBLetterAutoFill;
class TMBReg;
class TPageControl;
class TWinControl;

// ---------------------------------------------------------------------------------------------------
// What pages, page controls and measurement windows answer to (qobject_cast).

// Every page frame: refresh, edit permission, unsaved changes.
class IKVFrame
{
public:
    virtual ~IKVFrame() = default;
    virtual void KVUpdate() = 0;
    virtual void KVAccess(bool Value) = 0;
    virtual bool IsChange() = 0;
    virtual void SaveChange() = 0;
};

class IKVActive
{
public:
    virtual ~IKVActive() = default;
    virtual void KVActive() = 0;
    virtual void KVDeActive() = 0;
};

// Pages that re-read the device after saving when told so.
class INeedReadAware
{
public:
    virtual ~INeedReadAware() = default;
    virtual void SetNeedRead(bool Value) = 0;
    virtual bool GetNeedRead() = 0;
};

// Child windows of the measurement area.
class IMDIMeasurment
{
public:
    virtual ~IMDIMeasurment() = default;
    virtual void KVUpdate() = 0;
    virtual void KVAutoUpdate() = 0;
};

#define IKVFrame_iid "{0F162575-A3D3-4E0B-8FAA-EBFA657CD154}"
#define IKVActive_iid "{E3A14A16-E23F-432F-969E-EB8BB1DB170B}"
#define INeedReadAware_iid "{E3BE8484-EFE2-4F5C-8C4D-BF7155FC1202}"
#define IMDIMeasurment_iid "{CE89521D-A8FF-440B-A1D4-0BEC6038CF56}"
Q_DECLARE_INTERFACE(IKVFrame, IKVFrame_iid)
Q_DECLARE_INTERFACE(IKVActive, IKVActive_iid)
Q_DECLARE_INTERFACE(INeedReadAware, INeedReadAware_iid)
Q_DECLARE_INTERFACE(IMDIMeasurment, IMDIMeasurment_iid)

// ---------------------------------------------------------------------------------------------------
// Small shared types of the device pages.

enum class TKVCenterItem
{
    kvHor,
    kvVert
};
struct TKVCenter
{
    bool Hor = false;
    bool Vert = false;
};

// A field greater than 0 overrides the computed value.
struct TSmallBound
{
    std::int16_t FLeft = 0;
    std::int16_t FTop = 0;
    std::int16_t FWidth = 0;
    std::int16_t FHeight = 0;
};
static_assert(sizeof(TSmallBound) == 8);
using PSmallBound = TSmallBound*;

using TSmallBoundObjFunc = std::function<bool(int Key, TSmallBound& Bound)>;
using TRegUpdateProc = std::function<void(TMBReg* Reg)>;
using TSimpleEvent = std::function<void()>;
using TSimpleBoolEvent = std::function<void(bool Value)>;
using TSimpleIntEvent = std::function<void(int Value)>;

// The answer of the save-changes question.
enum TAllowJump
{
    jWithOutSave = 0,
    jWithSave = 1,
    jCancel = 2
};

enum TStrCutMode
{
    scmLeave = 0,
    scmDel = 1
};

struct TPhaseColor
{};

// A text lookup "Section\Key" -> text.
using TLangStrFunc = std::function<QString(const QString& Key)>;

using TControlArray = QVector<TControl*>;

// Helpers the device pages build and run with; static operations only.
class TBasicLib
{
public:
    TBasicLib() = delete;

    // --- the save question ---
    // True at once when the page has no changes; else asks: "Не сохранять" True, "Сохранить" saves and
    // True, "Отмена" False. Other answers raise "Not allowed answer!".
    static bool KVChangeConfirm(IKVFrame* KVFrame, const QString& AMessage);
    // nil, or a control that is no page, answers True.
    static bool KVChangeConfirm(QObject* Control, const QString& AMessage);
    // As above; before saving, a page that re-reads after saving is told NeedRead.
    static bool KVChangeConfirmWithNeedRead(QObject* Control, const QString& AMessage, bool NeedRead);
    // The jump dialog, owned by AOwner or the main form; an empty message keeps its own question.
    static TAllowJump ShowSaveChangeForm(const QString& AMessage, QObject* AOwner);
    static bool ShowConfirmUpdateDevUstForm();
    static bool ConfirmDefaultUstWriteToDev();

    // Shows the wait window for Client modally unless one is open already.
    static void WaitFormShow(QObject* AOwner, TMBClient* Client);
    // No firmware version check is made for these models.
    static bool VerCPUPOChekAccept(QObject* /*Storage*/, TMBLetterAutoFill* /*DBLetter*/) { return false; }

    // --- pages of a page control ---
    static void KVUpdatePgc(TPageControl* Pgc);
    static void KVActivePgc(TPageControl* Pgc, bool IsActivate);
    // The first control on the active sheet, or nullptr.
    static TControl* ActivePageControl(TPageControl* Pgc);

    // --- access ---
    static void SetAccessToAllCntrl(TWinControl* Cntrl, bool Value);
    static void AccessToKVCntrl(TControl* Cntrl, bool Value);

    // --- building register controls from decorated name lists ---
    // Entries read "Name[b1,b2]{caption mask}"; "!" becomes the fill's channel. Stops at the first
    // unknown name or register without a type and returns what it made so far.
    static TControlArray AddKVControls(TWinControl* Parent, const QStringList& RegNameList,
                                       TDBMBRegsAutoFill* DBAutoFill, TMBLetterAutoFill* DBLetter,
                                       const TNotifyEvent& OnControlChange, bool Access, int StartTop,
                                       int RightSpace, int CntrlWidth, int BetweenCntrlSpace);

    // All owned by Parent; a combo box whose list stays empty is dropped and the next control takes
    // its place. Number and text registers make one control per listed number ("%" in the name).
    static TControlArray AddKVControlsEx(TWinControl* Parent, const QStringList& RegNameList,
                                         TDBMBRegsAutoFill* DBAutoFill, TMBLetterAutoFill* DBLetter,
                                         bool Access, int StartTop, int RightSpace, int CntrlWidth,
                                         int CntrlHeight, int BetweenCntrlSpace);
    // As AddKVControlsEx; BoundFunc(list index) may give positive fields that replace the computed ones.
    static TControlArray AddKVControlsWithBounds(TWinControl* Parent, const QStringList& RegNameList,
                                                 TDBMBRegsAutoFill* DBAutoFill, TMBLetterAutoFill* DBLetter,
                                                 bool Access, int StartTop, int RightSpace, int CntrlWidth,
                                                 int CntrlHeight, int BetweenCntrlSpace,
                                                 const TSmallBoundObjFunc& BoundFunc,
                                                 const TRegUpdateProc& RegUpdateProc);
    // Spreads Source's names over group boxes whose controls are bound to Dest. Size: Lo the height per
    // control, Hi the extra height of a box.
    static void AddGroupBoxesWithKVControls(TControlArray& CntlLst, QPoint& TotalSize, TWinControl* Parent,
                                            Tdm* Source, Tdm* Dest, int StageCount, QPoint Start,
                                            std::uint16_t SizeLo, std::uint16_t SizeHi,
                                            const QString& MainTitle, const QStringList& TypeValues,
                                            const TNotifyEvent& OnChange, bool Access, bool StagesAsSteps,
                                            bool GbxToLine);

    // --- writing ---
    // Writes one bit-field register assembled from the bit combo boxes under Owner, in one request.
    static void WriteBinRegToDev(TWinControl* Owner, const QString& RegName, const TBytes& PreValue,
                                 int ChanelID);
    // Writes every changed control of the fill's names; bit registers through WriteBinRegToDev.
    static void WriteAllReg(TDBMBRegsAutoFill* DBAutoFill, TMBLetterAutoFill* DBLetter, TWinControl* Owner);

    // --- channel copy ---
    // Reads RegsNameList ("!" the channel) of the source channel and writes the bytes into each
    // destination channel; a pending copy is discarded.
    static void CopyRegDataByMask(Tdm* DM, const QStringList& RegsNameList, int SourceChanelIndex,
                                  const QVector<int>& DestChanelIndexAr, const QString& ChanelIndexMask);
    static TCopyData* PendingCopy();

    // --- text and arrays ---
    static QString CutBetween(const QString& InputString, const QString& StrTo, const QString& StrAfter,
                              TStrCutMode StrCutMode);
    static QString GetBetween(const QString& InputString, const QString& StrTo, const QString& StrAfter,
                              TStrCutMode StrCutMode);
    static QString FirstChrUpperCase(const QString& InputString);
    static bool IsOnlyNumber(const QString& Value);
    static QStringList JoinStringArrays(const QStringList& Src1, const QStringList& Src2, bool DoSort);
    static QStringList ListToStrDynArrayByRange(const QStringList& List, int First, int Last);
    static void AddItemToAr(TBytes& Ar, std::uint8_t Value) { Ar.append(char(Value)); }
    static void AddItemToAr(QStringList& Ar, const QString& Value) { Ar.append(Value); }

    // --- layout ---
    static int FormTitleBarHeight();
    static int FormFrameHorWidth();
    static int FormFrameVerWidth();
    // Equal column widths; the last column takes the rest less 5 pixels.
    static void GridColAutoWidth(TJvStringGrid* grd);
    static int AutoHigth(TWinControl* Parent);
    static void ControlEquallyWidth(TWinControl* Control);
    static void ControlToCenter(TControl* Control, TKVCenter Center, TWinControl* Parent = nullptr);

    // --- language hook ---
    // The service object installs its lookup once it has started and removes it when it goes.
    static void SetLangStrFunc(const TLangStrFunc& LangFunc);
    // The lookup's text for Key when there is one and it is not empty, else Def.
    static QString LangStrValue(const QString& Key, const QString& Def);
};
