#pragma once

// Records, enumerations, events and interfaces the whole KV61 family library shares. Records that
// travel in device replies and files are packed to their byte sizes; enumeration order is a contract
// with stored texts and the device packages: append, never reorder.

#include "DynArrays.h"

#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>

class TMBReg;
class TTreeNode;

namespace KV61 {
Q_NAMESPACE

// A set of byte values.
using TByteSet = std::bitset<256>;

struct TByteSetRec
{
    TByteSet Disabled;
    TByteSet Hidden;
};

struct TUserInfoRec
{
    std::uint16_t Lo = 0;
    std::uint16_t Hi = 0;
    TMBReg* Reg = nullptr; // not owned
    std::uint8_t Status = 0;
};

struct TEventAssignRec
{
    QString StrucName;
    QString ValueType;
    QString TypeName;
    int Code = 0;
    int BitIndex = 0;
    int Value = 0;
};

#pragma pack(push, 1)
// A device time stamp.
struct TDateTimeRec
{
    std::uint8_t Year = 0;
    std::uint8_t Month = 0;
    std::uint8_t Day = 0;
    std::uint8_t Hour = 0;
    std::uint8_t Minute = 0;
    std::uint8_t Second = 0;
    std::uint8_t MilliSec = 0;
};

struct TFullDateTimeRec
{
    std::uint8_t Year = 0;
    std::uint8_t Month = 0;
    std::uint8_t Day = 0;
    std::uint8_t Hour = 0;
    std::uint8_t Minute = 0;
    std::uint8_t Second = 0;
    std::uint16_t MilliSec = 0;
};

struct TOscilShortInfoRec
{
    std::uint8_t Number = 0;
    std::uint16_t Records = 0;
};
#pragma pack(pop)

struct TFullDateTimeWords
{
    std::uint16_t Year = 0;
    std::uint16_t Month = 0;
    std::uint16_t Day = 0;
    std::uint16_t Hour = 0;
    std::uint16_t Minute = 0;
    std::uint16_t Second = 0;
    std::uint16_t MilliSec = 0;
};

using TBinByteArray = std::array<std::uint8_t, 2>;
using TDouble4 = std::array<double, 4>;

static_assert(sizeof(TDateTimeRec) == 7);
static_assert(sizeof(TFullDateTimeRec) == 8);
static_assert(sizeof(TOscilShortInfoRec) == 3);
static_assert(sizeof(TBinByteArray) == 2);

enum TKV61LogWorkType
{
    lwtNone,
    lwtReadCount,
    lwtReadItems,
    lwtReadSubItems,
    lwtReadCustomData
};
Q_ENUM_NS(TKV61LogWorkType)

// (Sender, StartReg, Data): Data may be changed by the handler.
using TKV61_OnAddRecord = std::function<void(QObject* Sender, std::uint16_t StartReg, TBytes& Data)>;
using TGetDataFromArray = std::function<void(QObject* Sender, const TBytes& Data)>;
using TGetOscilData = std::function<void(QObject* Sender, std::uint16_t OscilNumber, std::uint16_t RecordItem,
                                         const TBytes& Data)>;

enum TTargetFuncMode
{
    tfmEnable,
    tfmWork,
    tfmRunKL,
    tfmRunDI,
    tfmBlock,
    tfmBKV,
    tfmName
};
Q_ENUM_NS(TTargetFuncMode)

// Sources and destinations of the assignments of protection functions to inputs and outputs.
enum TAssignSourceType
{
    astNone,
    astVD,
    astKL,
    astDI,
    astGood,
    astDeshunt
};
Q_ENUM_NS(TAssignSourceType)

enum TAssignSourceKind
{
    askSignal,
    askRemote,
    askDI,
    askReset
};
Q_ENUM_NS(TAssignSourceKind)

struct TAssignSourceRec
{
    int SrcType = 0;
    int SrcKind = 0;
    int SrcCount = 0;
};

enum TAssignDestType
{
    adtNone,
    adtMTZ,
    adtTO,
    adtZNZ,
    adtVZ,
    adtAPV,
    adtAChR,
    adtDI
};
Q_ENUM_NS(TAssignDestType)

struct TAssignDestRec
{
    int DstType = 0;
    int DstCount = 0;
};

enum TAssignDI_DestKind
{
    adkNone,
    adkDirect,
    adkInverse
};
Q_ENUM_NS(TAssignDI_DestKind)

using TAssignSourceTypeArray = QList<TAssignSourceType>;
using TAssignSourceKindArray = QList<TAssignSourceKind>;
using TAssignSourceRecArray = QList<TAssignSourceRec>;
using TAssignDestTypeArray = QList<TAssignDestType>;
using TAssignDestRecArray = QList<TAssignDestRec>;
using TAssignDI_DestKindArray = QList<TAssignDI_DestKind>;
using TCountArray = QList<int>;

} // namespace KV61

// The page list of a tree page, hidden behind the operations page-tree builders need. Pages are
// controls, so they travel as QObject.
class IPageListProxy
{
public:
    virtual ~IPageListProxy() = default;
    virtual QObject* AddPage(const QString& AName, TTreeNode* Node) = 0;
    virtual QObject* AddNewPage(const QString& AName, TTreeNode* Node, bool Decorate) = 0;
    virtual void LinkPage(QObject* Page, TTreeNode* Node) = 0;
    virtual int PageIndex(QObject* Page) = 0;
    virtual int PageIndexByNode(TTreeNode* Node) = 0;
    virtual int PageCount() = 0;
    virtual QObject* GetPage(int Index) = 0;
};

// The password level a page asks for: 0 none, 1 on "SET_PSWD", 2 on "SET_PSWD_C".
class IKV61_Pswd_interface
{
public:
    virtual ~IKV61_Pswd_interface() = default;
    virtual int GetKVPasswordKey() = 0;
};

#define IKV61_Pswd_interface_iid "{D80D66F6-9CD6-4BEC-A245-D564497E03C3}"
Q_DECLARE_INTERFACE(IKV61_Pswd_interface, IKV61_Pswd_interface_iid)
