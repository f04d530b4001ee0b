#pragma once

// Records of the page design and selection tools and of the exchange with the host, and the small
// enumerations and callback types around them.

#include "Events.h"
#include "uSimpleTypes.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <span>

class QIODevice;
class QObject;
class TComponentBase;
class TControl;
class TObject;
class TStrings;
class TWinControl;

struct TLangItemRec
{
    QString CompName, CompType, LinkID, Template, TypeName, Kind, Index, Key;
};

struct TAdjustParams
{
    QPoint StartPoint;
    QPoint Spacing;
};

struct TTokenParamRec
{
    QString Template, TokenSizeStr, TokenValueStr, TypeName;
};

struct TFormIDRec
{
    std::int32_t fTreeID = 0, fID = 0, fKey = 0;
};

struct TFormInfoRec
{
    std::int32_t ID = 0;
    QString Alias, Key;
    std::int32_t SubCount = 0, DataSize = 0;
    bool IsFound = false, Disabled = false, LazyLoad = false, Visible = false;

    void Clear() { *this = TFormInfoRec(); }
};

struct TFormDevRec
{
    std::uint16_t DevID = 0, TreeID = 0;
};

struct TFormInfoDevRec
{
    TFormDevRec DevRec;
    TFormInfoRec InfoRec;
};

// One item of a model's register tree.
struct TTreeItemRec
{
    QString Name, TypeName, DataType, Caption;
    std::int32_t Address = 0, Offset = 0, Size = 0, Qty = 0;

    // "N:%s|T:%s|D:%s|C:%s|A:%d|O:%d|S:%d|Q:%d|Z:%d"
    QString ToString() const;
    void FromString(const QString& S, QChar Delim);
    static QString GetValue(const QString& S);
    static int GetIntValue(const QString& S);
    static QString GetRecValue(const QString& S, const QString& Key);
    static QString GetRecName(const QString& S) { return GetRecValue(S, QStringLiteral("N")); }
    TTypeIdent TypeIdent() const;
    bool IsTypeIdent(TTypeIdent Kind) const;
    bool InTypeSet(TTypeIdentSet Kinds) const;
    int Total() const { return Size * Qty; }
};

struct TTreeItemListRec
{
    TTreeItemRec Rec;
    TStrings* List = nullptr; // not owned
};

struct TDBCaptionInfo
{
    QString Template, ItemKind, Value, BitItems, TypeStr, Lang;
    std::int32_t BitIndex = 0;
    bool UseItems = false;
};

struct TCopyStageRec
{
    std::int32_t PageIdx = 0, GroupIdx = 0, ChangeCount = 0;
};
using TCopyStageEvent = std::function<void(const TCopyStageRec& Rec)>;

// What the stage copy works on: the settings image of the window (every copy stays inside it) and the
// window's events before a copy (take pending edits), after it (reload and count) and for writing.
struct TCopyEventParams
{
    std::span<std::uint8_t> MemSrc;
    TCopyStageEvent PrepEvent, CopyEvent, CountEvent;
    TNotifyEvent SaveEvent; // told with the dialog
    std::int32_t ConfigID = 0;
};

// The device information answered to host request 324.
struct TDevInfoRec
{
    std::int32_t VendID = 0, DevID = 0, IsEmul = 0;
    QString DevName;
};

struct TCopyStageParams
{
    TDevInfoRec DevRec;
    TControl* List = nullptr;
    TControl* Group = nullptr;
    TControl* Page = nullptr;
    std::int32_t PageIdx = 0, PageCount = 0, GroupIdx = 0, GroupCount = 0;
    QString ItemCaption, Template, Lang, CopyBitStr;
    TCopyEventParams EventParams;
    std::function<QString(const QString&)> LangStrFunc;
    bool ShowTemplate = false;
};

struct TEqnInfoRec
{
    QString FormKey, CtlHash, Res;
    TStrings* List = nullptr; // not owned
    bool DoRead = false;
};

struct TCustomDataRec
{
    std::int32_t ID = 0;
    QString Key, Res;
    bool DoRead = false;
};

struct TImageDataRec
{
    std::int32_t Res = 0;
    QString ImageKey, ImageName;
    QIODevice* Stm = nullptr; // not owned
    bool DoRead = false;
};

struct TChartDataRec
{
    std::int32_t Res = 0;
    QString ImageKey, ImageName;
    QSize ImageSize;
    TStrings* List = nullptr; // not owned
    bool DoRead = false;
};

struct TStreamDataRec
{
    QString Key;
    QIODevice* Stm = nullptr;
    std::int32_t Res = 0;
    bool DoRead = false;
};

struct TStreamDevDataRec
{
    std::int32_t Offset = 0, Size = 0;
    void* AData = nullptr;
    std::int32_t Res = 0;
    bool DoRead = false;
};

struct TUndoRec
{
    TControl* Child = nullptr;
    QRect Bounds;
    QString Title;
};
using TUndoRecArray = QList<TUndoRec>;

struct TUndoRecsInfo
{
    TWinControl* FParent = nullptr;
    std::int32_t FChildCount = 0;
    TUndoRecArray Recs;
    bool IsContainer = false;

    void Init(TWinControl* AParent);
    void LoadControls() {}
    void SaveControls() {}
    void UndoControls(bool DoLoad)
    {
        if (DoLoad)
            LoadControls();
        else
            SaveControls();
    }
};

struct TDesignFormDataRec
{
    std::int32_t DevID = 0, TreeID = 0, FormID = 0;

    static TDesignFormDataRec Create(int ADevID, int ATreeID, int AFormID)
    {
        return {ADevID, ATreeID, AFormID};
    }
    // "dev_tree_form"; false (record unchanged) unless exactly three integers.
    bool LoadFromStr(const QString& S);
};

struct TActionDataRec
{
    TDesignFormDataRec FmRec;
    void* Param = nullptr;
    std::int32_t Action = 0;
    bool Res = false;
};

// One register-tree item chosen for a control; travels to the control as a description list.
struct TSelectionRec
{
    QString ItemPath, ItemType, ItemCaption, TypeName, TokenValues, TokenSizes;
    std::int32_t ItemIndex = 0, BitIndex = 0, Address = 0, ItemOffset = 0, ItemSize = 0;
    bool Countable = false, MultipleBits = false;
    QStringList Choices;

    void SaveToList(TStrings* List, const QString& Key = {}) const;
    bool ConvertBitTypeToList(int Index, TSelectionRec& ListRec, bool CorrectForImage) const;
    // Raises the integer conversion error for a bit number that is not a number.
    void CorrectBitTypeToList(const QString& Choice, int DelimPos);
    void ReplaceChoiceTokens(const QString& Token, const QString& Value, bool OnlyNums);
    void SetCountableTokenValue(int Shift);
    int IndexOfChoice(const QString&) const { return -1; }
    void DeleteChoice(const QString& S)
    {
        const int i = IndexOfChoice(S);
        if (i >= 0) Choices.removeAt(i);
    }
    void LoadFromList(TStrings*) {}
};
using TSelectionRecArray = QList<TSelectionRec>;
using TFormIDRecArray = QList<TFormIDRec>;
using TTreeItemRecArray = QList<TTreeItemRec>;
using TTreeItemListRecArray = QList<TTreeItemListRec>;

enum TDicType : std::uint8_t
{
    dicFormKey,
    dicLinkID,
    dicCaps,
    dicNumbers,
    dicCustom,
    dicFormats,
    dicWords,
    dicIndex,
    dicLang,
    dicAllKeys
};

enum TIntValueType : std::uint8_t
{
    ivtMemory,
    ivtSize,
    ivtCount
};

using TScanFormEvent = std::function<void(TStrings* List, const QString& Keys, int LangID)>;
using TDBCaptionInfoEvent = std::function<void(TDBCaptionInfo* Info)>;
using TCustomDataEvent = std::function<void(TCustomDataRec* Rec)>;
using TCreateDesignFormEvent = std::function<void(const QString& Key, TWinControl*& Form)>;
using TCreateDesignFormFunc = std::function<TWinControl*(const QString& Key)>;
using TShowDesignFormProc = std::function<void(const QString& Key, const QString& Tokens)>;
using TContainerChildEvent = std::function<void(TControl* Child, int Option)>;
using TRestoreFormEvent = std::function<void(QObject* Sender, int Option)>;
using ItemSelectEvent = std::function<void(QObject* Params)>;
// Creates the register control for a type-kind name, nil when the kind has none.
using TCreateRegControlFunc = TControl* (*)(QObject* AOwner, TWinControl* AParent, const QString& ItemType,
                                            bool SkipBinIdent);
using TScanFormProc = std::function<void()>;
using TGetSizeFunc = std::function<QSize(TControl* Control)>;
