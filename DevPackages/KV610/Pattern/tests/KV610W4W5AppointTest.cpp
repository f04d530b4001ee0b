// The assignment read-back of model KV610-W4 over the emulated relay on a copy of the shipped model
// database: what an input and a relay list after the whole device's registers were read, one table of
// emulation data and lists.

#include "PatternAppointFixture.h"

#include "Exception.h"
#include "ModbusErrors.h"
#include "SQLite.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "TestWait.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "uDM.h"
#include "uKV610LNb_Appointment.h"
#include "uKV610LNb_DevInfo.h"
#include "uKV610LNb_Info.h"
#include "uKV610LNb_ModBusMap.h"
#include "uKV610Pattern_Model.h"
#include "uMBLetters.h"

#include <QDir>
#include <memory>

namespace {

using TEmul = TPatternEmul;

// Binds the shared fixture to the W4 map, device info, info and assignment classes. SetUp is not
// overridden here, so each test has to call StartRelay itself before it touches fAppoint.
class KV610W4Appoint : public TPatternAppointFixture<TKV610W4_ModBusMap, TKV610W4_DevInfo, TKV610W4_Info,
                                                     TKV610W4_Appointment>
{
protected:
    // Returns void because the ASSERT macros inside leave only this function on failure. Callers
    // wrap the call in ASSERT_NO_FATAL_FAILURE so that a failed start ends the test too.
    void StartRelay()
    {
        ASSERT_NO_FATAL_FAILURE(StartProgram(QStringLiteral("KV610_W4.db"), 502));
        fMap = std::make_unique<TKV610W4_ModBusMap>(KV610Pattern::ModelW4());
        ASSERT_NO_FATAL_FAILURE(CreateRelay());
    }
};

const QString cNone = QStringLiteral("Нет назначений");

// Joins the lines with a bar so that whole lists, order included, compare as one readable string.
// An empty list gives an empty string and so differs from a list holding cNone.
std::string Shown(const QStringList& Lines)
{
    return Lines.join(u'|').toStdString();
}

// One input's list after the global input read, each case on the relay's own data otherwise.
TEST_F(KV610W4Appoint, AnInputListsWhatIsAssignedToIt)
{
    struct TCase
    {
        const char* What;
        // Register name and its new bytes in hex. The list only refers to its elements, whose
        // arrays live as long as the table below; a TCase copied out to outlive that table would
        // be left with dangling Data.
        std::initializer_list<TEmul> Data;
        int Input;
        QStringList Expected;
    };
    // Assignment registers hold the input's number: 0003 in UST_GRP01_DF1_VS01 puts input 3 on
    // signal 01. The others are bit masks starting at the first byte: 0100 in DF1_not has bit 0
    // set and inverts signal 01, 0200 in DF6_not inverts signal 02, and 08 at the head of
    // UST_OSC_StOnDI is bit 3, input 4.
    const TCase cases[] = {
        {"own blocking register", {{"UST_DI01_LogUse_blocking_MTZ1", "0001"}}, 1, {"Блокировка МТЗ1 Вкл."}},
        {"a plain input register", {{"UST_CVV_RPV", "0007"}}, 7, {"Вход РПВ"}},
        {"DF of the active group, inverted",
         {{"UST_GRP01_DF1_VS01", "0003"}, {"UST_GRP01_DF1_not", "0100"}}, 3, {"Д.Ф. 01: Сигнал 01 инв."}},
        {"DF 6 inverted (every DF's inversion is read)",
         {{"UST_GRP01_DF6_VS02", "0002"}, {"UST_GRP01_DF6_not", "0200"}}, 2, {"Д.Ф. 06: Сигнал 02 инв."}},
        {"DF of the other group", {{"UST_GRP02_DF1_VS01", "0003"}, {"UST_GRP01_DF1_VS01", "0000"}}, 3, {cNone}},
        {"DF of group 2 while it is active",
         {{"INFO_UstInfo", "0002"}, {"UST_GRP02_DF1_VS01", "0003"}, {"UST_GRP01_DF1_VS01", "0003"}}, 3,
         {"Д.Ф. 01: Сигнал 01 прямо."}},
        {"group input A, group chosen by inputs", {{"UST_CGroup_GRP", "0000"}, {"UST_CGroup_Inp_A", "0001"}}, 2,
         {"Выбор гр. уст."}},
        {"group input A, group 1 fixed", {{"UST_CGroup_GRP", "0001"}, {"UST_CGroup_Inp_A", "0001"}}, 2, {cNone}},
        {"group input B never lists", {{"UST_CGroup_GRP", "0000"}, {"UST_CGroup_Inp_B", "0001"}}, 2, {cNone}},
        {"oscillograph start", {{"UST_OSC_StOnDI", "080000000000"}}, 4, {"Пуск осцилографа"}},
        {"nothing assigned", {}, 6, {cNone}},
    };
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // One relay serves every case, so the changes are undone at the end of each pass. Declared
        // inside the loop, the list starts empty and carries nothing over from the case before.
        QList<QPair<QString, QByteArray>> undo;
        ASSERT_NO_FATAL_FAILURE(Relay(c.Data, &undo));
        ASSERT_NO_FATAL_FAILURE(ReadGlobal(true));
        EXPECT_EQ(Shown(List(&TKV610W4_Appointment::GetDIAppoint, std::uint8_t(c.Input))), Shown(c.Expected));
        Restore(undo);
    }
    // Checked once for the whole table, after the case's trace has gone out of scope, so a failure
    // here shows the error texts but not the case name.
    EXPECT_TRUE(fErrors.isEmpty()) << fErrors.join(u'\n').toStdString();
}

// The global read takes the group first and then reads what the active group and the device hold: a
// value changed in the relay reaches the module only for those registers.
TEST_F(KV610W4Appoint, TheGlobalInputReadFollowsTheActiveGroup)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    // This first read gives the module its values under group 1. The nines written afterwards can
    // then reach it only through the second read.
    ASSERT_NO_FATAL_FAILURE(ReadGlobal(true));
    EXPECT_EQ(fAppoint->GroupUstNumber(), 1);
    ASSERT_NO_FATAL_FAILURE(Relay({{"INFO_UstInfo", "0002"}, {"UST_GRP02_DF8_VS04", "0009"}, {"UST_GRP02_DF8_not", "0900"},
                                   {"UST_KL30_OffKL_DI", "0009"}, {"UST_OSC_StOnDI", "090000000000"},
                                   {"UST_GRP01_DF1_VS01", "0009"}, {"UST_CVV_RPO", "0009"}}));
    ASSERT_NO_FATAL_FAILURE(ReadGlobal(true));
    EXPECT_EQ(fAppoint->GroupUstNumber(), 2);
    const TMBRegs& regs = *fAppoint->GlobalDI()->DBLetter->Regs();
    // The pairs deduce to const char* and bool whatever the name's length, which the braced list
    // needs to have one element type. UST_CVV_RPO belongs to no group by its name, yet is expected
    // to stay unread.
    for (const auto& [reg, read] : {std::pair{"UST_GRP02_DF8_VS04", true}, std::pair{"UST_GRP02_DF8_not", true},
                                     std::pair{"UST_KL30_OffKL_DI", true}, std::pair{"UST_OSC_StOnDI", true},
                                     std::pair{"UST_GRP01_DF1_VS01", false}, std::pair{"UST_CVV_RPO", false}}) {
        const TMBReg* r = regs.GetItemByName(QString::fromLatin1(reg));
        ASSERT_NE(r, nullptr) << reg;
        // Looks for the byte 9 at any position, since 0009, 0900 and 090000000000 place it
        // differently. The two unread registers must not hold that byte in the shipped data, or
        // the check would fail.
        EXPECT_EQ(r->DataAr().contains(char(9)), read) << reg;
    }
}

TEST_F(KV610W4Appoint, ARelayListsWhatSwitchesItAndWhatItsLogicOutputsFeed)
{
    struct TCase
    {
        const char* What;
        std::initializer_list<TEmul> Data;
        bool Logic;
        int Relay;
        QStringList Expected;
    };
    // Relay numbers are stored like input numbers: 0003 in UST_GRP01_DF2_VS10 feeds relay 3 from
    // signal 10. In the blocking mask 01000000 the first byte has bit 0 set, which lists MTZ1.
    const TCase cases[] = {
        {"switched by an input", {{"UST_KL01_OnKL_DI05", "0001"}}, false, 1, {"DI05 Вкл."}},
        {"DF signal, not inverted", {{"UST_GRP01_DF2_VS10", "0003"}, {"UST_GRP01_DF2_not", "0000"}}, false, 3,
         {"Д.Ф. 02: Сигнал 10 прямо."}},
        {"DF signal of the other group", {{"UST_GRP02_DF2_VS10", "0003"}}, false, 3, {cNone}},
        {"telecontrol is not listed", {{"UST_KL02_LOGIC", "0400"}}, false, 2, {cNone}},
        {"logic output blocking", {{"UST_KL01_LogUse_blocking_Bs", "01000000"}}, true, 1, {"Блокировка МТЗ1"}},
        {"nothing assigned", {}, true, 4, {cNone}},
    };
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        QList<QPair<QString, QByteArray>> undo;
        ASSERT_NO_FATAL_FAILURE(Relay(c.Data, &undo));
        ASSERT_NO_FATAL_FAILURE(ReadGlobal(false));
        // Both methods must keep the same signature, as the conditional needs one member pointer
        // type.
        EXPECT_EQ(Shown(List(c.Logic ? &TKV610W4_Appointment::GetKLAppointLogic
                                     : &TKV610W4_Appointment::GetKLAppointPhis,
                             std::uint8_t(c.Relay))),
                  Shown(c.Expected));
        Restore(undo);
    }
    EXPECT_TRUE(fErrors.isEmpty()) << fErrors.join(u'\n').toStdString();
}

TEST_F(KV610W4Appoint, ChannelsOutOfRangeAreRefusedAndLEDsListNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    // Turns a refusal into its text and a normal return into an empty string, so a missing
    // exception shows up as a failed comparison. Exceptions of other types pass through to the
    // test framework.
    const auto message = [](const std::function<void()>& F) {
        try {
            F();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    };
    const TAppointIndexProc any = [](std::uint8_t, TStringList*) {};
    EXPECT_EQ(message([&] { fAppoint->GetDIAppoint(34, any); }), QStringLiteral("ChanelNumber not in range"));
    // Input 33 is the last one accepted and 34 the first refused, so the pair pins the upper
    // limit.
    EXPECT_EQ(Shown(List(&TKV610W4_Appointment::GetDIAppoint, 33)), Shown({cNone}));
    EXPECT_EQ(message([&] { fAppoint->GetKLAppointPhis(31, any); }), QStringLiteral("ChanelNumber not in range"));
    EXPECT_EQ(message([&] { fAppoint->GetKLAppointLogic(31, any); }), QStringLiteral("ChanelNumber not in range"));
    bool called = false;
    fAppoint->GetVDAppoint(1, [&](std::uint8_t, TStringList*) { called = true; });
    fAppoint->GetVDAppointPhis(1, [&](std::uint8_t, TStringList*) { called = true; });
    // Runs events already posted, so a callback that was queued instead of called directly would
    // still set the flag before it is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
}

} // namespace
