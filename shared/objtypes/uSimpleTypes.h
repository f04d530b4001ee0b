#pragma once

// Plain types the device subsystems share: cell type identifiers of register tables, the descriptors
// that place a value in a raw register buffer, and callback types named for their callers. Types that
// the common library already declares are taken from there, so each exists once.

#include "uBaseTypes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

class QObject;
class TStrings;

// --- cell type identifiers ---

enum TTypeIdent : std::uint8_t
{
    tiUnknown,
    tiNum,
    tiBin,
    tiList,
    tiStr,
    tiStructur,
    tiCheck,
    tiImage
};
using TTypeIdentSet = TSet<TTypeIdent>;

extern const std::array<QString, 8> TypeIdentNames; // indexed by TTypeIdent

struct TTypeIdentHelper
{
    static QString ToString(TTypeIdent ident);
};

struct TTypeIdentRec
{
    // The identifier whose name equals name exactly (case-sensitive); tiUnknown when none, also for
    // "error".
    static TTypeIdent ToType(const QString& name);
};

// --- cell and data descriptors ---

#pragma pack(push, 1)
// Where a value lies in a raw register buffer.
struct TCellDataRec
{
    std::int32_t Offset = 0; // bytes from the start of the buffer
    std::uint16_t Size = 0;  // bytes
    std::uint16_t Frac = 0;  // digits after the decimal point
    std::int16_t BitIdx = 0; // bit of a single-bit cell
};
#pragma pack(pop)
static_assert(sizeof(TCellDataRec) == 10);
using PCellDataRec = TCellDataRec*;

struct TCellType
{
    TTypeIdent Ident = tiUnknown;
    TStrings* ItemNames = nullptr; // not owned
    std::uint16_t ItemCount = 0;
    QString AFormat;
    std::uint16_t RealPart = 0;
    double MinValue = 0;
    double MaxValue = 0;
    bool IsDateTime = false;
    bool UseItemNames = false;

    // The item name at index, or "<E>(index)" when there is none there.
    QString GetItemName(int index) const;
};
using PCellType = TCellType*;

struct TCellDeskTypeRec
{
    QList<TCellDataRec> CellDesc;
    QList<TCellType> CellTypes;
};

struct TCellTypeDataRec
{
    std::int32_t DataRecIdx = 0;  // into TCellDeskTypeRec::CellDesc
    std::int32_t CellTypeIdx = 0; // into TCellDeskTypeRec::CellTypes
    QString Name;
    QString Prefix;
};

// The data record and cell type an entry names. The entry's indexes come from stored tables, so both are
// checked: when either lies outside its array the answer is false and both outputs are nullptr.
bool GetCellDataTypeRecs(TCellDeskTypeRec& table, const TCellTypeDataRec& entry, PCellDataRec& dataRec,
                         PCellType& cellType);

struct TBaseInfoRec
{
    std::int32_t Offset = 0;
    std::int32_t Size = 0;
    TTypeIdent TypeIdent = tiUnknown;
};

struct TDataInfoRec
{
    std::int32_t Offset = 0;
    std::int32_t Size = 0;
    std::int32_t Count = 0;
    TTypeIdent TypeIdent = tiUnknown;
};

struct TBaseDataRec
{
    std::int32_t Size = 0;
    std::uint8_t* PData = nullptr; // Size bytes, owned by whoever filled the record
};

struct TColumnInfo
{
    QStringList Titles;
    QList<int> ColWidths;
    std::int32_t FixedRH = 0;
    bool IsVert = false;
    bool MultiLine = false;
};

struct TRowInfo
{
    bool IsVisible = false;
};

// --- enumerations ---

enum TCustomObjectType : std::uint8_t
{
    objSimple,
    objStrings,
    objStream
};

// The device code's other name for rqNone, rtNone, is not declared: it is the first register type of the
// register model, and both are seen together by the device windows.

// --- callback types named for their callers ---

using TObjectByNameFunc = std::function<QObject*(const QString& Name)>;
using TObjectByNameMethod = std::function<QObject*(const QString& Name)>;
using TObjKeyValueProc = std::function<void(TObject* Obj, const QString& Key, const QString& Value)>;
using TObjStrValueEvent = std::function<void(TObject* Obj, const QString& Value)>;
using TObjStrValueProc = std::function<void(QObject* Obj, const QString& Value)>; // a component and a value
using TObjStrKeyValueProc =
    std::function<void(TObject* Obj, const QString& Value, const QString& Key, const QString& KeyValue)>;
using TBoolObjFunc = std::function<bool(QObject* Obj)>; // a test on a component
using TBoolStrFunc = std::function<bool(const QString& s)>;
// Told the size and offset of a block of data.
using TDataSizeProc = std::function<void(std::int32_t Size, std::int32_t Offset)>;
