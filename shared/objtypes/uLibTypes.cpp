/*
 * Fills the packed time-stamp records from TDateTime values and converts them back, and builds two
 * small records for controls. A device stamp is copied in raw, has its millisecond bytes put into
 * host order exactly once, and is then converted; the methods with Corrected in their names do the
 * last two steps together. Records filled from a TDateTime already hold host order and need no
 * correction.
 */
#include "uLibTypes.h"

#include "Exception.h"
#include "Format.h"

#include <QObject>
#include <bit>
#include <cstring>

// The byte swap of the millisecond word turns the device's order into the host's.
static_assert(std::endian::native == std::endian::little, "time stamps assume a little-endian host");

void TSysDateRec::AcceptDateTime(TDateTime value)
{
    int y, m, d;
    DecodeDate(value, y, m, d);
    Year = std::uint16_t(y);
    Month = std::uint16_t(m);
    Day = std::uint16_t(d);
}

void TSysTimeRec::AcceptDateTime(TDateTime value)
{
    // The decoder fills int variables, so the narrower record fields are set through casts
    // afterwards.
    int h, mi, s, ms;
    DecodeTime(value, h, mi, s, ms);
    Hour = std::uint16_t(h);
    Minute = std::uint16_t(mi);
    Second = std::uint16_t(s);
    mSecond = std::uint16_t(ms);
}

void TSysDateTimeRec::AcceptDateTime(TDateTime value)
{
    ADate.AcceptDateTime(value);
    ATime.AcceptDateTime(value);
}

TDateTime TSysDateTimeRec::ConvertToDateTime() const
{
    TDateTime value = 0;
    if (!TryEncodeDateTime(ADate.Year, ADate.Month, ADate.Day, ATime.Hour, ATime.Minute, ATime.Second,
                           ATime.mSecond, value))
        throw Exception(QStringLiteral("Failed to convert data to TDateTime"));
    return value;
}

void TDateRec::AcceptDateTime(TDateTime value)
{
    int y, m, d;
    DecodeDate(value, y, m, d);
    // One byte covers the years 2000 to 2255; 2024 is stored as 24.
    Year = std::uint8_t(y - 2000);
    Month = std::uint8_t(m);
    Day = std::uint8_t(d);
}

void TTimeRec::AcceptDateTime(TDateTime value)
{
    int h, mi, s, ms;
    DecodeTime(value, h, mi, s, ms);
    Hour = std::uint8_t(h);
    Minute = std::uint8_t(mi);
    Second = std::uint8_t(s);
    mSecond = std::uint16_t(ms);
}

void TTimeRec::CorrectMilliSecond(bool zero)
{
    const std::uint16_t ms = mSecond;
    // For 500 ms the device sends 01 F4, which the host reads as 0xF401 (62465); the swap gives
    // 0x01F4, which is 500.
    mSecond = zero ? 0 : std::uint16_t((ms >> 8) | (ms << 8));
}

bool TDateTimeRec::ReadFrom(TConstMemBlock data, std::size_t offset)
{
    // The first test keeps the unsigned subtraction from wrapping. With 10 bytes, offset 2 leaves
    // exactly 8 and passes, offset 3 leaves 7 and fails.
    if (offset > data.size() || data.size() - offset < sizeof(TDateTimeRec)) return false;
    std::memcpy(static_cast<void*>(this), data.data() + offset, sizeof(TDateTimeRec));
    return true;
}

void TDateTimeRec::AcceptDateTime(TDateTime value)
{
    AcceptDateAndTime(value, value);
}

void TDateTimeRec::AcceptDateAndTime(TDateTime date, TDateTime time)
{
    ADate.AcceptDateTime(date);
    ATime.AcceptDateTime(time);
}

// Unless zero is set, source must still be in device order; it stays unchanged, as only the copy
// is corrected.
void TDateTimeRec::SetDateTimeRec(const TDateTimeRec& source, bool zero)
{
    std::memcpy(static_cast<void*>(this), &source, sizeof(TDateTimeRec));
    ATime.CorrectMilliSecond(zero);
}

bool TDateTimeRec::TryConvertToDateTime(TDateTime& value) const
{
    // Expects corrected milliseconds: an unswapped 62465 is out of range and makes the conversion
    // fail.
    return TryEncodeDateTime(2000 + ADate.Year, ADate.Month, ADate.Day, ATime.Hour, ATime.Minute,
                             ATime.Second, ATime.mSecond, value);
}

TDateTime TDateTimeRec::ConvertToDateTime() const
{
    TDateTime value = 0;
    // Seconds and milliseconds are passed as 0, so bad values in those fields cannot raise the
    // exception.
    if (!TryEncodeDateTime(2000 + ADate.Year, ADate.Month, ADate.Day, ATime.Hour, ATime.Minute, 0, 0, value))
        throw Exception(QStringLiteral("Failed to convert data to TDateTime for: ") +
                        Format(QStringLiteral("%.2d.%.2d.%.4d %.2d:%.2d"),
                               {int(ADate.Day), int(ADate.Month), 2000 + ADate.Year, int(ATime.Hour),
                                int(ATime.Minute)}));
    return value;
}

TDateTime TDateTimeRec::ConvertCorrectedDateTime(bool zero)
{
    // The result ignores milliseconds, yet the record itself is left corrected for later use.
    ATime.CorrectMilliSecond(zero);
    return ConvertToDateTime();
}

bool TDateTimeRec::TryConvertCorrectedDateTime(bool zero, TDateTime& value)
{
    // The record changes even when the conversion then fails, so a retry should call
    // TryConvertToDateTime, not this method.
    ATime.CorrectMilliSecond(zero);
    return TryConvertToDateTime(value);
}

TControlEventRec TControlEventRec::Create(const QObject* control, const QString& eventName)
{
    // A null control gives a key that starts with "@", the same as a control without a name.
    return TControlEventRec{(control ? control->objectName() : QString()) + u'@' + eventName};
}

TControlReplyRec TControlReplyRec::Create(TStrings* list, const QString& param, bool doLoad)
{
    return TControlReplyRec{list, param, doLoad};
}
