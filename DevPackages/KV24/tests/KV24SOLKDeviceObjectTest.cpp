// The KV24-SOLK device object without a line: its fixed counts, its two passwords, its unpadded serial
// number and the event-log record's layout.

#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "TMBReg.h"
#include "uKV24_SOLK_Info.h"
#include "uKV24_SOLK_Types.h"
#include "uKV24_SOLK_frmSettings.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

TEST(KV24SOLKDeviceObject, CountsAndSerial)
{
    TKV24_SOLK_Info info;
    EXPECT_EQ(info.DICount(), 15);
    EXPECT_EQ(info.KLCount(), 8);

    // Each byte is written as its own decimal number, and leading zero bytes are dropped: 0C 05
    // gives 12 and 5, so 125; 01 C8 gives 1 and 200, so 1200. All zeros, like no data, give an
    // empty text.
    const struct
    {
        QByteArray Bytes;
        const char* Text;
    } serials[] = {{QByteArray::fromHex("00000C05"), "125"},
                   {QByteArray::fromHex("01C8"), "1200"},
                   {QByteArray::fromHex("00000000"), ""},
                   {QByteArray(), ""}};
    TMBReg reg;
    for (const auto& s : serials) {
        reg.SetDataAr(TBytes(s.Bytes));
        EXPECT_EQ(info.SerialByReg(&reg), s.Text) << s.Bytes.toHex().toStdString();
    }
    // A missing register is told apart from an empty one: it gives seven zeros.
    EXPECT_EQ(info.SerialByReg(nullptr), "0000000");
}

TEST(KV24SOLKDeviceObject, EventRecordWordsComeHighByteFirst)
{
    const std::uint8_t bytes[20] = {20, 0, 0x01, 0x02, 26, 1, 15, 12, 30, 5, 99, 7,
                                    0x00, 0x81, 0x01, 0x00, 0x00, 0x3F, 0x0F, 0xFF};
    TKV24_SOLK_LogEventRec rec;
    // The record is copied over the struct byte by byte, so the struct must have no padding; a
    // changed field would stop the build here.
    static_assert(sizeof(rec) == sizeof(bytes));
    std::memcpy(&rec, bytes, sizeof(rec));
    EXPECT_EQ(KV24::RecWord(rec.ID), 0x0102);
    // The code is the single byte 11, the last one before the state words.
    EXPECT_EQ(rec.Code, 7);
    EXPECT_EQ(KV24::RecWord(rec.DIValues), 0x0081);
    EXPECT_EQ(KV24::RecWord(rec.KLValues), 0x0100);
    EXPECT_EQ(KV24::RecWord(rec.AVR_State), 0x0FFF);
}

TEST(KV24SOLKPages, TheSettingsPageNamesTheTargetModesAsTheFamilyDoes)
{
    const QStringList names{"Enable", "Work", "RunKL", "RunDI", "Block", "BKV", "Name"};
    // The modes are numbered from 0 without gaps, so a mode is also the index of its name; 7 is
    // the first number past them.
    for (int mode = KV61::tfmEnable; mode <= KV61::tfmName; ++mode)
        EXPECT_EQ(TKV24_SOLK_frmSettings::GetTargetFuncModeName(KV61::TTargetFuncMode(mode)), names[mode]);
    EXPECT_EQ(TKV24_SOLK_frmSettings::GetTargetFuncModeName(KV61::TTargetFuncMode(7)), "");
}

} // namespace
