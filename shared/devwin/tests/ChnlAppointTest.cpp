// Phasor arithmetic, the channel-assignment reads against tools/mbslave and the office automation that
// this platform does not have.
#include "MessageBoxService.h"
#include "PtyClientFixture.h"
#include "TFDConnection.h"
#include "TMBReg.h"
#include "TMBTypeInfo.h"
#include "TStrings.h"
#include "TestExceptions.h"
#include "TestWait.h"
#include "uChnlAppoint.h"
#include "uCmplxValue.h"
#include "uExcel.h"

#include <cmath>

namespace {

constexpr double NoVal = TCmplxValue::NoValue;

class ChnlAppointOnSlave : public PtyClientFixture
{
protected:
    TPtyModbusSlave::TOptions SlaveOptions() const override
    {
        // Address 8 holds 0x01F4; the four bytes at 20 fill registers 20 and 21 with 0x0064 and
        // 0x00C8, which the reads below return as UST_GRP1_I and UST_GRP2_I.
        return {.Registers = {{8, QByteArray::fromHex("01F4")}, {20, QByteArray::fromHex("006400C8")}}};
    }

    void SetUp() override
    {
        PtyClientFixture::SetUp();
        // Returning from SetUp does not stop the test body, so the test using the fixture repeats
        // this check itself.
        if (!Ready()) return;
        model.Params().Add(QStringLiteral("Database=" VORNA_TESTMODEL_DB));
        model.Params().Add(QStringLiteral("OpenMode=ReadOnly"));
        model.Open();
        names.Add(QStringLiteral("NUM_RANGE"));
        // The "!" in a name gives way to the channel number: channel 2 reads UST_GRP2_I. NUM_RANGE
        // has no "!" and is the same register for both channels.
        names.Add(QStringLiteral("UST_GRP!_I"));
        appoint.Init(&client, &types, &model, 2, QStringLiteral("%d"), &names);
    }

    static QStringList Names(const QList<TMBReg*>& Regs)
    {
        QStringList out;
        for (TMBReg* r : Regs)
            out << r->Name() + "=" + QString::fromLatin1(r->DataAr().toHex());
        return out;
    }

    // appoint is declared last and so destroyed first, while the objects whose addresses Init
    // received still exist.
    TFDConnection model;
    TMBTypeInfo types;
    TStringList names;
    TChnlAppoint appoint;
};

} // namespace

TEST(CmplxValue, PolarAndRectangularForms)
{
    TCmplxValue v;
    // Both parts negative put the phasor in the third quadrant: 180 + 45 = 225 degrees, not the 45
    // that a plain arctangent of 1 gives.
    v.CreateByRI(-1, -1);
    EXPECT_NEAR(v.Modul, std::sqrt(2.0), 1e-12);
    EXPECT_EQ(v.ModulToStr(), "1.41");
    EXPECT_NEAR(v.Angle(), 225, 1e-9);
    v.CreateByRI(0, -5);
    EXPECT_NEAR(v.Angle(), 270, 1e-9);
    // A zero phasor has a length but no direction, so its angle prints as "-".
    v.CreateByRI(0, 0);
    EXPECT_EQ(v.Modul, 0);
    EXPECT_EQ(v.AngleToStr(), "-");
    // A small negative angle is wrapped (-30 + 360 = 330), but 20000 becomes NoValue instead of
    // being reduced to 200.
    v.SetAngle(-30);
    EXPECT_EQ(v.Angle(), 330);
    v.SetAngle(20000);
    EXPECT_EQ(v.Angle(), NoVal);

    // A missing second pair leaves the first as the result; only with both missing does the result
    // print as "-".
    const TCmplxValue line = LineValue(100, 0, NoVal, NoVal);
    EXPECT_NEAR(line.Modul, 100, 1e-9);
    EXPECT_NEAR(line.Angle(), 0, 1e-9);
    EXPECT_EQ(LineValue(NoVal, NoVal, NoVal, NoVal).ModulToStr(), "-");

    TCmplxValue u, i;
    u.CreateByMA(100, 30);
    // A current of 0.05 is too small to divide by and gives no impedance. With 2 at 10 degrees the
    // result is 100 / 2 = 50 at 30 - 10 = 20 degrees.
    i.CreateByMA(0.05, 0);
    EXPECT_EQ(CalcZValue(u, i).Modul, NoVal);
    i.CreateByMA(2, 10);
    const TCmplxValue z = CalcZValue(u, i);
    EXPECT_NEAR(z.Modul, 50, 1e-9);
    EXPECT_NEAR(z.Angle(), 20, 1e-9);

    u.DivOnValue(0.0);
    EXPECT_EQ(u.ModulToStr(), "-");
}

TEST(Excel, NoAutomationServerOnThisPlatform)
{
    TScopedRecordingMessageBoxes boxes;
    TExcel excel;
    EXPECT_FALSE(TExcel::CheckExcelInstall());
    EXPECT_FALSE(excel.RunExcel(true, true));
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "Ошибка");
    EXPECT_EQ(boxes.Requests()[0].Text, "Приложение MS Excel не установлено на этом компьютере");
    EXPECT_FALSE(excel.AddWorkBook(true));
    EXPECT_EQ(excel.GetAllWorkBooks()->Count(), 0);
}

TEST_F(ChnlAppointOnSlave, ChannelAndProtectionReads)
{
    if (!Ready()) return;
    ASSERT_EQ(appoint.DMList.size(), 2);
    EXPECT_EQ(ExceptionText([&] { appoint.GetChnlAppoint(0, [](std::uint8_t, const QList<TMBReg*>&) {}); }),
              "ChanelNumber not in range");
    EXPECT_EQ(ExceptionText([&] { appoint.GetChnlAppoint(1, {}); }), "Proc not assigned");

    int chanel = 0;
    QStringList got;
    // The call only starts the read; the callback runs later, inside SpinUntil, so chanel and got
    // must outlive that wait.
    appoint.GetChnlAppoint(2, [&](std::uint8_t c, const QList<TMBReg*>& regs) {
        chanel = c;
        got = Names(regs);
    });
    // This second request must come before events are processed, since channel 2 is busy only
    // until its answer arrives.
    EXPECT_EQ(ExceptionText([&] { appoint.GetChnlAppoint(2, [](std::uint8_t, const QList<TMBReg*>&) {}); }),
              "DBLetter.Tag <> 0");
    // While channel 2 is busy no channel is read for the protection list.
    int protectCalls = 0;
    EXPECT_EQ(ExceptionText([&] {
                  appoint.GetProtectAppoint("NUM_RANGE", [&](const QList<TMBReg*>&) { ++protectCalls; });
              }),
              "DBLetter.Tag <> 0");
    ASSERT_TRUE(SpinUntil([&] { return chanel != 0; }, 10000));
    EXPECT_EQ(chanel, 2);
    EXPECT_EQ(got, (QStringList{"NUM_RANGE=01f4", "UST_GRP2_I=00c8"}));

    QStringList all;
    // The names are separated by "|". NUM_RANGE comes back twice, once for each channel, and
    // UST_GRP1_I once, because it belongs to channel 1 alone.
    appoint.GetProtectAppoint("UST_GRP1_I|NUM_RANGE", [&](const QList<TMBReg*>& regs) {
        ++protectCalls;
        all = Names(regs);
    });
    ASSERT_TRUE(SpinUntil([&] { return protectCalls > 0; }, 10000));
    // A total of one also shows that the request refused above never reached its callback.
    EXPECT_EQ(protectCalls, 1);
    EXPECT_EQ(all, (QStringList{"UST_GRP1_I=0064", "NUM_RANGE=01f4", "NUM_RANGE=01f4"}));
}
