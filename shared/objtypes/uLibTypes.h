#pragma once

// The relays' packed time-stamp records with their conversions, small records shared by pages, forms and
// register-bound controls, and the interfaces by which they find each other.

#include "DateUtils.h"
#include "uSimpleTypes.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>
#include <functional>

class QObject;
class TStrings;

// --- date-time records ---

#pragma pack(push, 1)

struct TSysDateRec
{
    std::uint16_t Year = 0;
    std::uint16_t Month = 0;
    std::uint16_t Day = 0;

    void AcceptDateTime(TDateTime value);
};

struct TSysTimeRec
{
    std::uint16_t Hour = 0;
    std::uint16_t Minute = 0;
    std::uint16_t Second = 0;
    std::uint16_t mSecond = 0;

    void AcceptDateTime(TDateTime value);
};

struct TSysDateTimeRec
{
    TSysDateRec ADate;
    TSysTimeRec ATime;

    void AcceptDateTime(TDateTime value);
    // Raises "Failed to convert data to TDateTime" when a field is out of range.
    TDateTime ConvertToDateTime() const;
};

// The date half of a relay time stamp: the year counts from 2000.
struct TDateRec
{
    std::uint8_t Year = 0; // years since 2000
    std::uint8_t Month = 0;
    std::uint8_t Day = 0;

    void AcceptDateTime(TDateTime value);
};

// The time half; as received from the device the milliseconds' high byte comes first.
struct TTimeRec
{
    std::uint8_t Hour = 0;
    std::uint8_t Minute = 0;
    std::uint8_t Second = 0;
    std::uint16_t mSecond = 0;

    // Stores the milliseconds in host order (low byte first).
    void AcceptDateTime(TDateTime value);
    // With zero the milliseconds become 0; without, the two bytes are swapped from device to host order.
    // A record is corrected once, right after it was copied from the device data: a second call swaps back.
    void CorrectMilliSecond(bool zero);
};

// The relay's 8-byte time stamp: year - 2000, month, day, hour, minute, second, milliseconds (high byte
// first).
struct TDateTimeRec
{
    TDateRec ADate;
    TTimeRec ATime;

    // Copies the 8 bytes at offset of a device buffer; false (record unchanged) when they do not all lie
    // inside it.
    bool ReadFrom(TConstMemBlock data, std::size_t offset);

    void AcceptDateTime(TDateTime value);
    void AcceptDateAndTime(TDateTime date, TDateTime time);
    void SetDateTimeRec(const TDateTimeRec& source, bool zero);
    // True and the value for 2000 + year .. milliseconds when every field is in range.
    bool TryConvertToDateTime(TDateTime& value) const;
    // To the minute (seconds and milliseconds taken as 0). Raises "Failed to convert data to TDateTime for:
    // dd.mm.yyyy hh:nn" when a field is out of range.
    TDateTime ConvertToDateTime() const;
    TDateTime ConvertCorrectedDateTime(bool zero);
    // The conversion of every device time stamp: corrects the milliseconds in place, then converts.
    bool TryConvertCorrectedDateTime(bool zero, TDateTime& value);
};
using PDateTimeRec = TDateTimeRec*;

struct TSpecSN_Info_Rec
{
    std::array<std::uint8_t, 16> Spec{};
    std::array<std::uint8_t, 8> SN{};
};

#pragma pack(pop)

static_assert(sizeof(TSysDateRec) == 6);
static_assert(sizeof(TSysTimeRec) == 8);
static_assert(sizeof(TSysDateTimeRec) == 14);
static_assert(sizeof(TDateRec) == 3);
static_assert(sizeof(TTimeRec) == 5);
static_assert(sizeof(TDateTimeRec) == 8);
static_assert(sizeof(TSpecSN_Info_Rec) == 24);

// --- other records ---

// The key of a control's event: control name, "@", event name.
struct TControlEventRec
{
    QString Evt;

    static TControlEventRec Create(const QObject* control, const QString& eventName);
};

struct TControlReplyRec
{
    TStrings* List = nullptr; // not owned
    QString Param;
    bool DoLoad = false;

    static TControlReplyRec Create(TStrings* list, const QString& param, bool doLoad);
};

struct TDateSizeRec
{
    TDateTime fDate = 0;
    std::int32_t fSize = 0;
    std::uint32_t fCRC = 0;
};

struct TBaseInfoChangeRec
{
    TBaseInfoRec BaseRec;
    std::int32_t ChangeIdx = 0;
};

struct TCpuDataRec
{
    QString BitPath;
    QString BitName;
    std::int32_t Offset = 0;
    std::int32_t BitNum = 0;
    std::int32_t Size = 0;
};

struct TDataSizeRec
{
    std::int32_t Size = 0;
    std::int32_t Offset = 0;
};

// Slope and offset of one analog channel.
struct TAICalibRec
{
    double c1 = 0;
    double c0 = 0;
};
using PAICalibRec = TAICalibRec*;

struct TDateTimeIndexRec
{
    TDateTime DT = 0;
    std::int32_t Index = 0;
};
using TOscilTimeTagRec = TDateTimeIndexRec;

// Two 16-bit halves of a 32-bit value.
struct TLongRec
{
    std::uint16_t Lo = 0;
    std::uint16_t Hi = 0;
};

using TScaleCoefArray = std::array<double, 9>;
using PScaleCoefArray = TScaleCoefArray*;
using TAICalibRecArray = std::array<TAICalibRec, 9>;
using PAICalibRecArray = TAICalibRecArray*;
using TAICalibRecDynArray = QList<TAICalibRec>;
using TDateTimeIndexRecArray = QList<TDateTimeIndexRec>;
using TOscilTimeTagRecArray = QList<TOscilTimeTagRec>;
using TLongRecArray = QList<TLongRec>;

// --- enumerations ---

// The conversion kinds of frames from form text. Scoped, because the register feature groups have a
// cftNone of their own.
enum class TConvertToFrameType : std::uint8_t
{
    cftNone,
    cftForm,
    cftObject,
    cftFrame,
    cftBadInit,
    cftChildren
};

// --- callback types ---

using TSaveVarByKeyFunc =
    std::function<int(const QVariant& Value, const QString& Key, const QString& FieldName)>;
using TGetCompByHashFunc = std::function<QObject*(int Hash)>;
using TGetHashByCompFunc = std::function<int(QObject* Component)>;
