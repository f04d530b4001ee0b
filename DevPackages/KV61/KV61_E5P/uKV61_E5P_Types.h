/*
 * Decodes byte replies into records whose words are in host order. A record's Read passes the
 * buffer to ReadRecord, which compares its length with sizeof the record, sets a TRecordReader at
 * the first byte and runs the record's fill function. The fill functions read the fields in the
 * order they are declared, and the reader's position is the one thing that ties a field to its
 * bytes, so declaration, reads and skips must change together. The packing makes sizeof equal to
 * the length on the line, and the assertions at the end hold it there.
 */
#pragma once

// The records of the KV61-E5P relay's logs and oscillograms, as the relay sends them: packed to their
// byte sizes, words high byte first on the line. The readers fill a record from a reply's bytes and take
// nothing from a buffer shorter than the record.

#include "KV61/KV61Forms/Units/uKV61_Types.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace KV61_E5P {

// Reads bytes and big-endian words one after another from a buffer already checked to be long enough.
class TRecordReader
{
public:
    // Keeps a reference, not a copy: the buffer must outlive the reader.
    explicit TRecordReader(const QByteArray& Data) : fData(Data) {}
    // No bounds check here or in the methods built on it; the caller has to make sure the bytes
    // are there, as ReadRecord does.
    std::uint8_t Byte() { return std::uint8_t(fData[fPos++]); }
    std::uint16_t Word()
    {
        // The high byte is read in its own statement because C++ does not fix which operand of |
        // is evaluated first; in one expression the two bytes could swap. 0x12 0x34 gives 0x1234.
        const std::uint16_t hi = Byte();
        return std::uint16_t((hi << 8) | Byte());
    }
    void Skip(int Count) { fPos += Count; }
    // Takes seven bytes, with MilliSec in a single byte; FullDateTime takes eight, because its
    // MilliSec is a word. Using one in place of the other shifts the fields that follow.
    void DateTime(KV61::TDateTimeRec& Rec)
    {
        // The order of this list is the order of the bytes in the reply.
        for (std::uint8_t* field : {&Rec.Year, &Rec.Month, &Rec.Day, &Rec.Hour, &Rec.Minute, &Rec.Second, &Rec.MilliSec})
            *field = Byte();
    }
    void FullDateTime(KV61::TFullDateTimeRec& Rec)
    {
        for (std::uint8_t* field : {&Rec.Year, &Rec.Month, &Rec.Day, &Rec.Hour, &Rec.Minute, &Rec.Second})
            *field = Byte();
        Rec.MilliSec = Word();
    }
    int Pos() const { return fPos; }

private:
    const QByteArray& fData;
    int fPos = 0;
};

// True when Data holds a whole record of Size bytes; the record is then filled by Fill.
template <class TRec, class TFill> bool ReadRecord(const QByteArray& Data, TRec& Rec, TFill Fill)
{
    // A longer buffer is accepted and its tail ignored. On a short one Rec keeps its former
    // contents, so the caller must look at the result before using the record.
    if (Data.size() < qsizetype(sizeof(TRec))) return false;
    TRecordReader r(Data);
    // Fill must consume no more than sizeof(TRec) bytes, the length just checked.
    Fill(r, Rec);
    return true;
}

} // namespace KV61_E5P

#pragma pack(push, 1)
// A block of six bytes nested in the oscillogram header. Its Read checks no length and relies on
// the enclosing record's check, which counts these bytes.
struct TCoef_KT_Rec
{
    std::uint16_t Ktt = 0;
    std::uint16_t Ktt0 = 0;
    std::uint16_t Ktn = 0;

    void Read(KV61_E5P::TRecordReader& r)
    {
        Ktt = r.Word();
        Ktt0 = r.Word();
        Ktn = r.Word();
    }
};

// The 68 bytes add up as 3 for size and ID, 7 for the time, 1 for the code, 4 for DI and KL, 12
// for the six current words, 6 reserved, 2 for w_U0, 14 reserved, 16 for the eight words from
// A_I0m_U0 to w_TReal, and 3 single bytes.
struct TKV61_E5P_LogAlarmRec
{
    std::uint8_t Size = 0;
    std::uint16_t ID = 0;
    KV61::TDateTimeRec DT;
    std::uint8_t Code = 0;
    std::uint16_t DI = 0;
    std::uint16_t KL = 0;
    std::uint16_t w_Ia = 0;
    std::uint16_t w_Ib = 0;
    std::uint16_t w_Ic = 0;
    std::uint16_t w_I0m = 0;
    std::uint16_t w_I0c = 0;
    std::uint16_t w_I2 = 0;
    std::uint8_t Reserved1[6] = {};
    std::uint16_t w_U0 = 0;
    std::uint8_t Reserved2[14] = {};
    std::uint16_t A_I0m_U0 = 0;
    std::uint16_t A_I0c_U0 = 0;
    std::uint16_t w_Ktt = 0;
    std::uint16_t w_Ktt0 = 0;
    std::uint16_t w_Ktn = 0;
    std::uint16_t w_IWork = 0;
    std::uint16_t w_TWork = 0;
    std::uint16_t w_TReal = 0;
    std::uint8_t Mode_TC = 0;
    std::uint8_t Mode_Meas = 0;
    std::uint8_t Reserved3 = 0;

    bool Read(const QByteArray& Data)
    {
        return KV61_E5P::ReadRecord(Data, *this, [](KV61_E5P::TRecordReader& r, TKV61_E5P_LogAlarmRec& x) {
            x.Size = r.Byte();
            x.ID = r.Word();
            r.DateTime(x.DT);
            x.Code = r.Byte();
            x.DI = r.Word();
            x.KL = r.Word();
            x.w_Ia = r.Word();
            x.w_Ib = r.Word();
            x.w_Ic = r.Word();
            x.w_I0m = r.Word();
            x.w_I0c = r.Word();
            x.w_I2 = r.Word();
            // Must equal the size of Reserved1: it moves from offset 27 to 33, where w_U0 starts.
            // The skipped bytes are not stored, so the array keeps the value it had.
            r.Skip(6);
            x.w_U0 = r.Word();
            // Likewise the size of Reserved2, from offset 35 to 49.
            r.Skip(14);
            x.A_I0m_U0 = r.Word();
            x.A_I0c_U0 = r.Word();
            x.w_Ktt = r.Word();
            x.w_Ktt0 = r.Word();
            x.w_Ktn = r.Word();
            x.w_IWork = r.Word();
            x.w_TWork = r.Word();
            x.w_TReal = r.Word();
            x.Mode_TC = r.Byte();
            x.Mode_Meas = r.Byte();
            x.Reserved3 = r.Byte();
        });
    }
};

// Starts like the alarm record, but Code is a word here and a single byte there, so the two cannot
// share one fill function past the time.
struct TKV61_E5P_LogEventRec
{
    std::uint8_t Size = 0;
    std::uint16_t ID = 0;
    KV61::TDateTimeRec DT;
    std::uint16_t Code = 0;
    std::uint16_t NewValue = 0;
    std::uint16_t EventSrc = 0;

    bool Read(const QByteArray& Data)
    {
        return KV61_E5P::ReadRecord(Data, *this, [](KV61_E5P::TRecordReader& r, TKV61_E5P_LogEventRec& x) {
            x.Size = r.Byte();
            x.ID = r.Word();
            r.DateTime(x.DT);
            x.Code = r.Word();
            x.NewValue = r.Word();
            x.EventSrc = r.Word();
        });
    }
};

// Records lies at offsets 1 and 2, the same bytes from which ConvertOscilDataToList takes the
// record count without decoding the whole header.
struct TKV61_E5P_OscilInfoRec
{
    std::uint8_t Number = 0;
    std::uint16_t Records = 0;
    TCoef_KT_Rec KT_Rec;
    std::uint16_t TBefore = 0;
    KV61::TFullDateTimeRec DateTime;
    std::uint8_t Source = 0;
    std::uint16_t Duration = 0;

    bool Read(const QByteArray& Data)
    {
        return KV61_E5P::ReadRecord(Data, *this, [](KV61_E5P::TRecordReader& r, TKV61_E5P_OscilInfoRec& x) {
            x.Number = r.Byte();
            x.Records = r.Word();
            x.KT_Rec.Read(r);
            x.TBefore = r.Word();
            r.FullDateTime(x.DateTime);
            x.Source = r.Byte();
            x.Duration = r.Word();
        });
    }
};

// The odd run of 13 reserved bytes puts the words after it at odd offsets, which the packing
// allows; without it the compiler would pad the record past its 50 bytes.
struct TKV61_E5P_OscilDataRec
{
    std::uint16_t F = 0;
    std::uint16_t Ia_r = 0, Ia_m = 0, Ib_r = 0, Ib_m = 0, Ic_r = 0, Ic_m = 0;
    std::uint16_t I0_r_m = 0, I0_m_m = 0, I0_r_c = 0, I0_m_c = 0, U0_r = 0, U0_m = 0;
    std::uint8_t Reserved[13] = {};
    std::uint16_t DI = 0, KL = 0, Start = 0, Work = 0, Work_Groups = 0;
    std::uint8_t Protection = 0;

    bool Read(const QByteArray& Data)
    {
        return KV61_E5P::ReadRecord(Data, *this, [](KV61_E5P::TRecordReader& r, TKV61_E5P_OscilDataRec& x) {
            x.F = r.Word();
            x.Ia_r = r.Word();
            x.Ia_m = r.Word();
            x.Ib_r = r.Word();
            x.Ib_m = r.Word();
            x.Ic_r = r.Word();
            x.Ic_m = r.Word();
            x.I0_r_m = r.Word();
            x.I0_m_m = r.Word();
            x.I0_r_c = r.Word();
            x.I0_m_c = r.Word();
            x.U0_r = r.Word();
            x.U0_m = r.Word();
            r.Skip(13);
            x.DI = r.Word();
            x.KL = r.Word();
            x.Start = r.Word();
            x.Work = r.Word();
            x.Work_Groups = r.Word();
            x.Protection = r.Byte();
        });
    }
};
#pragma pack(pop)

// ReadRecord uses these sizes as reply lengths, so a padded or added field would make it refuse
// good replies. The last two equal the default InfoLength and DataLength of TKV61_E5X_OscModel.
// They check the declarations, not that Read consumes as many bytes.
static_assert(sizeof(TCoef_KT_Rec) == 6);
static_assert(sizeof(TKV61_E5P_LogAlarmRec) == 68);
static_assert(sizeof(TKV61_E5P_LogEventRec) == 16);
static_assert(sizeof(TKV61_E5P_OscilInfoRec) == 22);
static_assert(sizeof(TKV61_E5P_OscilDataRec) == 50);
