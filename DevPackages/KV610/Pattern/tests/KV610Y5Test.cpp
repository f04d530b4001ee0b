// The KV610-Y5 model over the pattern units: its plug-in beside the KV610-VS6 and KV610-VS5 ones, the
// mask tables and the assignment read-back on its shipped database, the settings window, the
// configuration tabs and relay dialogs, and the BNN blocking patch.

#include "PatternAppointFixture.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "KV610/KV610Forms/Units/uGroupSettingsBtn.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uLstFrame.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "KV610/KV610Forms/Units/ufrmFunctionLst.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "KV610/KV610Forms/Log/udmKV610_LogAlarmTable.h"
#include "uKV610LNb_AlarmCalc.h"
#include "MessageBoxService.h"
#include "MBRegTypeItems.h"
#include "uKV610LNb_Comtrade.h"
#include "AdvTreeView.h"
#include "ButtonGroup.h"
#include "Measurement/uKV610VS6_frmBrakingChart.h"
#include "Buttons.h"
#include "Grids.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIOChanel.h"
#include "KV61/KV61Forms/uKV61_frmRoundChart.h"
#include "uFormDateTime.h"
#include "uKV610LNb_frmChart.h"
#include "uKV610LNb_frmDIStatus.h"
#include "uKV610LNb_frmKLStatus.h"
#include "uKV610LNb_frmMeasurement.h"
#include "uKV610LNb_frmTU.h"
#include "uKV610VS6_frmProtectStatus.h"
#include "uMDIWorkArea.h"
#include "uAppErrorForm.h"
#include "ufrmKV610LNb_LogAlarmTable.h"
#include "ufrmKV610LNb_pgcLog.h"
#include "uMBStructurDataSet.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "ModalDriver.h"
#include "ufrmKV610Y5.h"
#include "uKVPassword.h"
#include "SQLite.h"
#include "TFDConnection.h"
#include "TMBClient.h"
#include "TMBLib.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "TestWait.h"
#include "relays/uKV610LNb_KLFunctionLst.h"
#include "relays/uKV610LNb_KLListItems.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610LNb_DFSettingsPage.h"
#include "uKV610LNb_SettingsPages.h"
#include "uKV610LNb_frmConfig.h"
#include "uKV610LNb_frmDevSettings.h"
#include "uKV610Pattern_Model.h"
#include "uKV610Y5_Info.h"
#include "uKV610Y5_PatcheBNN.h"
#include "uKVDevInfo.h"
#include "uKVLib.h"
#include "uMBLetters.h"

#include <QLibrary>
#include <QMdiArea>
#include <QPointer>
#include <QSet>

#include <memory>

namespace {

// The relay fixtures pass this ID to StartProgram, and the plug-in test sets it with SetDeviceID
// before loading the Y5 library; the VS6 and VS5 libraries get 571 and 572 there.
constexpr int cY5LibID = 583;
// The single line a read-back list holds when nothing is assigned to the channel, so an unassigned
// channel gives a list of one and not an empty list.
const QString cY5None = QStringLiteral("Нет назначений");

QString Y5Plugin(const char* Dir)
{
    // One arg() call fills both %1 marks, since QString::arg replaces each occurrence of the
    // lowest-numbered mark. "KV610_Y5" gives .../KV610/KV610_Y5/libkvgKV610_Y5.so, so the
    // directory and the library must share the name.
    return QStringLiteral(VORNA_BUILD_DIR "/bin/DevPackages/KV610/%1/libkvg%1.so").arg(QLatin1String(Dir));
}

// Joins the lines into one std::string, so that a failed comparison prints the whole list
// readably. A line that itself held '|' could not be told from two lines.
std::string Y5Shown(const QStringList& Lines)
{
    return Lines.join(u'|').toStdString();
}

// Runs F and returns the text of the Exception it raised. Exceptions not derived from Exception
// pass through to the test framework.
QString Y5Message(const std::function<void()>& F)
{
    try {
        F();
    } catch (const Exception& e) {
        return e.Message();
    }
    // Nothing was raised. The empty result makes a comparison with an expected message fail, so
    // callers need no separate check that F threw.
    return QString();
}

class KV610Y5 : public TPatternAppointFixture<TKV610Y5_ModBusMap, TKV610Y5_DevInfo, TKV610Y5_Info, TKV610Y5_Appointment>
{
protected:
    // The program with the shipped database (changed by Script first), the map and the emulated relay.
    void StartRelay(const QString& Script = QString())
    {
        // A fatal assertion inside a helper leaves only that helper. The wrapper also stops this
        // function, and callers wrap StartRelay in the same way, or a test would go on without a
        // relay.
        ASSERT_NO_FATAL_FAILURE(StartProgram(QStringLiteral("KV610_Y5.db"), cY5LibID));
        // The script runs on the database under the program's own directory, after StartProgram
        // and before the relay is created, so the relay starts from the changed rows. The
        // connection lives only in this block and is gone before CreateRelay.
        if (!Script.isEmpty()) {
            TSQLiteConnection db;
            db.Open(fProg.filePath(QStringLiteral("DevMap/KV610/KV610_Y5.db")), TSQLiteConnection::TOpenMode::ReadWrite);
            db.ExecScript(Script);
        }
        fMap = std::make_unique<TKV610Y5_ModBusMap>(KV610Pattern::ModelY5());
        ASSERT_NO_FATAL_FAILURE(CreateRelay());
    }
    // Spins until the client has no transaction pending and returns SpinUntil's result, hence the
    // ASSERT_TRUE at the calls. It watches transactions only; tests that also depend on queued
    // events call processEvents after it.
    bool Idle()
    {
        return SpinUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; });
    }
    // Searches the list in order and returns the first descriptor with this device name, or
    // nullptr if there is none, which the plug-in test uses to prove a removal.
    static TKVDevInfo* Named(TDevInfoListProxy* List, const QString& Name)
    {
        for (int i = 0; i < List->Count(); ++i)
            if (List->Items(i)->DeviceName() == Name) return List->Items(i);
        return nullptr;
    }
};

// --- the plug-in ---

TEST_F(KV610Y5, ThePluginRegistersItsDescriptorsBesideTheVS6AndVS5OnesAndUnloadingRemovesThem)
{
    // The databases must be in place before Start and before the plug-ins load. The name is
    // wrapped in QLatin1String so that == compares the characters; comparing two const char* would
    // compare addresses. The flag is true for KV610_Y5.db alone.
    for (const char* db : {"KV610_Y5.db", "KV610_VS6.db", "KV610_VS6_Old.db", "KV610_VS5.db", "KV610_VS5_Old.db"})
        ASSERT_NO_FATAL_FAILURE(CopyPatternDatabases(fProg.path(), QLatin1String(db), QLatin1String(db) == "KV610_Y5.db"));
    ASSERT_NO_FATAL_FAILURE(Start());
    TDB_KV610Forms::Create_DB_KV610Forms();
    TScopedRecordingMessageBoxes boxes;
    // The counts before any load are the baseline. The later checks are relative to them, so they
    // do not depend on what the lists already hold.
    const int real = DevInfoList()->Count();
    const int emul = EmulInfoList()->Count();
    // Each ID is set just before its library is loaded, because the loading itself registers the
    // descriptors. Moving a SetDeviceID after its load would leave the previous ID in force during
    // registration.
    SetDeviceID(571);
    QLibrary vs6(Y5Plugin("KV610_VS6"));
    ASSERT_TRUE(vs6.load()) << vs6.errorString().toStdString();
    SetDeviceID(572);
    QLibrary vs5(Y5Plugin("KV610_VS5"));
    ASSERT_TRUE(vs5.load()) << vs5.errorString().toStdString();
    SetDeviceID(cY5LibID);
    QLibrary y5(Y5Plugin("KV610_Y5"));
    ASSERT_TRUE(y5.load()) << y5.errorString().toStdString();
    // Three loads add three descriptors to the real list and three to the emulated list, one per
    // library in each.
    ASSERT_EQ(DevInfoList()->Count(), real + 3);
    ASSERT_EQ(EmulInfoList()->Count(), emul + 3);
    TKVDevInfo* line = Named(DevInfoList(), QStringLiteral("KV610-Y5"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->DevIdentName(), QStringLiteral("KV610-Y5"));
    // The header is compared as a 16-byte field padded with spaces. "KV610-Y5" has 8 characters
    // and gets 8 spaces; the VS6 header, padded the same way, must be refused.
    EXPECT_TRUE(line->CheckHeadReg(QByteArray("KV610-Y5").leftJustified(16, ' ')));
    EXPECT_FALSE(line->CheckHeadReg(QByteArray("KV610-VS6").leftJustified(16, ' ')));
    // The other two libraries go first while Y5 stays loaded, which shows that their unloading
    // takes away their own descriptors and leaves the Y5 one usable.
    ASSERT_TRUE(vs6.unload());
    ASSERT_TRUE(vs5.unload());
    EXPECT_EQ(Named(EmulInfoList(), QStringLiteral("KV610-VS6")), nullptr);
    TKVDevInfo* emulated = Named(EmulInfoList(), QStringLiteral("KV610-Y5"));
    ASSERT_NE(emulated, nullptr);
    ASSERT_TRUE(emulated->DBConnected());
    {
        // The pattern's device object, owning its assignment object.
        std::unique_ptr<QObject> info(emulated->CreateDevInfo(0));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->metaObject()->className(), QByteArray("TKV610Pattern_Info"));
        // The device object arrives as a plain QObject. The cast to the root class gives access to
        // Appointment, whose dynamic type must then be the Y5 one.
        auto* root = qobject_cast<TKV610_RootInfo*>(info.get());
        ASSERT_NE(root, nullptr);
        ASSERT_NE(dynamic_cast<TKV610Y5_Appointment*>(root->Appointment), nullptr);
        // With the device object as its QObject parent, the assignment object is deleted together
        // with it, so the test does not delete it separately.
        EXPECT_EQ(root->Appointment->parent(), info.get());
        // Both descriptors give the window they made or kept, in the work area.
        QMdiArea area;
        // The area is a local object, so KVLib is given nullptr again before this block ends;
        // otherwise it would keep a pointer to a destroyed area.
        KVLib->SetMDIArea(&area);
        QPointer<QWidget> window = emulated->CreateDevForm(nullptr, info.get());
        ASSERT_TRUE(window);
        EXPECT_EQ(window->metaObject()->className(), QByteArray("TfrmKV610_Y5"));
        area.addSubWindow(window);
        // While the window sits in the area, a second call must return the same window and not
        // make another.
        EXPECT_EQ(emulated->CreateDevForm(nullptr, info.get()), window.data());
        // removeSubWindow takes the widget out without deleting it, so the test deletes it. The
        // QPointer then becomes null, and the next call has to create a new window.
        area.removeSubWindow(window);
        delete window.data();
        QPointer<QWidget> again = emulated->CreateDevForm(nullptr, info.get());
        ASSERT_TRUE(again);
        EXPECT_NE(again.data(), window.data());
        delete again.data();
        KVLib->SetMDIArea(nullptr);
    }
    // The device object and both windows were destroyed in the block above. The library may only
    // go once no object whose code could lie in it is still alive.
    ASSERT_TRUE(y5.unload());
    EXPECT_EQ(DevInfoList()->Count(), real);
    EXPECT_EQ(EmulInfoList()->Count(), emul);
}

// --- the assignment tables ---

TEST_F(KV610Y5, TheMaskTablesNameRegistersOfTheShippedDatabaseAtDistinctAddresses)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    const QStringList kl = fAppoint->KLRegNameAr();
    // The size and both ends of the table are checked, so a lost mask, an extra one, or a change
    // at either end shows up.
    ASSERT_EQ(kl.size(), 24);
    EXPECT_EQ(kl.first(), QStringLiteral("UST_KL!_OnKL_DI%|1|44|2"));
    EXPECT_EQ(kl.last(), QStringLiteral("UST_KL!_OffKL_DF[%]|0|7"));
    EXPECT_EQ(fAppoint->KTRegNameAr(), (QStringList{"UST_ToAI_KTN", "UST_ToAI_KTN0"}));
    // The list of oscillograph settings depends on the CPU version. At 100 it has 10 masks; at 101
    // it has 11, with UST_ResolutionTC[1] at the end.
    fInfo->POVer.CPU = 100;
    fInfo->POVer.Status = poSetValue;
    EXPECT_EQ(fAppoint->OScillConfigRegNameAr(fInfo).size(), 10);
    fInfo->POVer.CPU = 101;
    ASSERT_EQ(fAppoint->OScillConfigRegNameAr(fInfo).size(), 11);
    EXPECT_EQ(fAppoint->OScillConfigRegNameAr(fInfo).last(), QStringLiteral("UST_ResolutionTC[1]"));

    TFDConnection* db = fInfo->GetDevDBCon();
    QSet<QString> names;
    // One scalar query fetches all register names: group_concat joins them with '|' and split
    // takes them apart again, which relies on '|' not occurring in a name.
    for (const QString& n : db->ExecSQLScalar(QStringLiteral("SELECT group_concat(Name, '|') FROM AddressMap")).toString().split(u'|'))
        names.insert(n);
    const TKV610PatternModel& m = KV610Pattern::ModelY5();
    const TKV610AppointTables& t = m.Appoint;
    // Missing names are collected and not asserted one by one, so a single run reports the total
    // and the first ten.
    QStringList missing;
    // Expands the masks for one channel and number format, removes the bit part from each result
    // and looks the bare register name up in the database. The channel is -1 where the masks have
    // no channel to fill in or '!' was already replaced by the caller.
    const auto check = [&](const QStringList& Masks, int Channel, const QString& Format) {
        for (const QString& reg : TMBLib::RegStrDynArDecode(Masks, Channel, Format))
            if (!names.contains(TMBLib::DeleteBitFromRegName(reg))) missing << reg;
    };
    check(t.LogEvent + t.LogAlarm + t.OScillConfig + t.VD + m.KTRegNames, -1, QStringLiteral("%.2d"));
    for (int g = 1; g <= 2; ++g) {
        QStringList global;
        // '!' becomes the group number in two digits, "01" or "02", as in UST_GRP01_DF3_VS02.
        // replace() changes the string in place, so it works on a copy and leaves the model's mask
        // intact for the next group.
        for (const QString& mask : t.GlobalDI + t.GlobalKLDF)
            global << QString(mask).replace(u'!', QStringLiteral("%1").arg(g, 2, 10, QChar(u'0')));
        check(global, -1, QStringLiteral("%d"));
        for (const TKV610SettingsFunc& f : m.SettingsFuncs)
            for (int stage = 1; stage <= f.Stages; ++stage) {
                QStringList masks;
                // Two marks are filled here: '!' with the two-digit group and '%' with the
                // unpadded stage. Group 2 and stage 3 give names beginning like
                // UST_GRP02_ToAI_ZMN3_.
                for (const QString& mask : f.Masks)
                    masks << QString(mask).replace(u'!', QStringLiteral("%1").arg(g, 2, 10, QChar(u'0')))
                                 .replace(u'%', QString::number(stage));
                check(masks, -1, QStringLiteral("%d"));
            }
    }
    // The number format follows the register names: inputs and LEDs have two digits (UST_DI07,
    // VD05), relays have none padded (UST_KL2). With the wrong format, the channels below 10 would
    // be reported missing.
    for (int n = 1; n <= 44; ++n) check(t.DI, n, QStringLiteral("%.2d"));
    for (int n = 1; n <= 40; ++n)
        check(t.KLToOn + t.KLLogicOut + t.KLReset + QStringList{"UST_KL!_MODE", "UST_KL!_TPulse", "UST_KL!_TSRB", "UST_KL!_TOff"},
              n, QStringLiteral("%d"));
    for (int n = 1; n <= 16; ++n) check(t.VDToOn + t.VDReset, n, QStringLiteral("%.2d"));
    // NameMasks are expanded here with two digits first; check then runs its own expansion over
    // the names that result.
    check(TMBLib::RegStrDynArDecode(m.Tables.NameMasks, -1, QStringLiteral("%.2d")), -1, QStringLiteral("%d"));
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << ": " << missing.mid(0, 10).join(u' ').toStdString();
    // A row occupies max(1, Size / 2) * Count registers from its Address: Size 4 and Count 2 at 40
    // end at 44, so a following row at 43 is listed. Comparing neighbours in address order is
    // enough, because a row that reaches past its neighbour into a later one also overlaps the
    // neighbour. The first row has no predecessor, so its NULL PrevEnd drops it.
    const QString overlaps = db->ExecSQLScalar(QStringLiteral(
        "SELECT group_concat(Prev || '/' || Name, ' ') FROM (SELECT Name, Address, lag(Name) OVER w AS Prev, "
        "lag(Address + max(1, Size / 2) * Count) OVER w AS PrevEnd FROM AddressMap WINDOW w AS (ORDER BY Address)) "
        "WHERE Address < PrevEnd"))
                                 .toString();
    // With no overlap, group_concat has no rows and returns NULL, which turns into an empty
    // string.
    EXPECT_TRUE(overlaps.isEmpty()) << overlaps.toStdString();
}

// The read-back's lists, one case a row: what differs from VS6 (no breaker inputs, the UFLS start input
// read instead, no reclosing LED) and the rules it shares.
TEST_F(KV610Y5, TheReadBackListsWhatIsAssignedToAChannel)
{
    // Which query a case asks: an input's assignments, a relay's physical or logical ones, or an
    // LED's.
    enum TView { DI, Phis, Logic, Led };
    struct TCase
    {
        const char* What;
        // Registers to change for this case, as name and hex bytes in the order they are stored.
        // The lists are built directly inside the cases array, so the arrays behind them live as
        // long as it does.
        std::initializer_list<TPatternEmul> Data;
        TView View;
        int Chanel;
        QStringList Expected;
    };
    // The data shows the coding. An input register holds the input's number: 0005 names DI5. In
    // the inversion register 0200, bit 1 of the first byte marks input 02 as inverted. In blocking
    // and LED masks each bit is one item: 81 has bits 0 and 7 set, which gives DI1 and DI8, or
    // ZMN1 and ZPN4 in 8100.
    const TCase cases[] = {
        {"an input nothing names", {}, DI, 3, {cY5None}},
        {"the input's own ZMN2 blocking", {{"UST_DI07_LogUse_blocking_ZMN2", "0001"}}, DI, 7, {"DI7: Блокировка ЗМН2 Прямой"}},
        {"the UFLS start input", {{"UST_CST_ACR_OnDI", "0004"}}, DI, 4, {"Вход пуска АЧР"}},
        {"a DF input of the active group", {{"UST_GRP01_DF3_VS02", "0005"}, {"UST_GRP01_DF3_not", "0200"}}, DI, 5,
         {"Д.Ф. 03: Д.Ф.3: Вход 02 инв."}},
        {"group byte 3: no group register", {{"INFO_UstInfo", "0003"}, {"UST_GRP01_DF3_VS02", "0005"}}, DI, 5, {cY5None}},
        {"a relay switched by input 5", {{"UST_KL2_OnKL_DI05", "0001"}}, Phis, 2, {"KL2: DI5 Прямой"}},
        {"logic output, ZMN1 and ZPN4", {{"UST_KL3_LogUse_blocking_B1", "8100"}}, Logic, 3,
         {"KL3: Блокировка ЗМН1", "KL3: Блокировка ЗПН4"}},
        {"LED 5 by inputs 1 and 8", {{"UST_VDs_VD05_ON_DIs_B1", "81"}}, Led, 5, {"DI1", "DI8"}},
        {"nothing lights LED 16", {}, Led, 16, {cY5None}},
    };
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    QList<std::uint32_t> reads;
    // Records the start address of each read, so that a case can prove which registers were left
    // alone.
    fInfo->Client->OnRead = [&](TMBClient*, TServerReply, std::uint8_t, std::uint32_t Start, const TBytes&, TLetterOwner) {
        reads << Start;
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TUndo undo;
        // Relay puts the case's data into the emulated device and fills undo. Restore uses it at
        // the end of the pass, so each case starts from the shipped values.
        ASSERT_NO_FATAL_FAILURE(Relay(c.Data, &undo));
        // Cleared just before the global read, so the address check below sees nothing from
        // earlier cases.
        reads.clear();
        // The registers shared by all channels are read before the single channel is asked for.
        // The argument says whether the case is about an input or about an output.
        ASSERT_NO_FATAL_FAILURE(ReadGlobal(c.View == DI));
        // Byte 3 names neither of the two groups, so no read may start from 0x100 up to 0x4FF. The
        // check is tied to the beginning of the case's text; renaming the case would switch it off
        // without a failure.
        if (QByteArray(c.What).startsWith("group byte 3"))
            for (std::uint32_t a : reads) EXPECT_FALSE(a >= 0x100 && a < 0x500) << a;
        // Picks the query by view as a member pointer, so all four kinds share the one List call
        // below.
        const TAsk ask = c.View == DI      ? &TKV610Y5_Appointment::GetDIAppoint
                         : c.View == Phis  ? &TKV610Y5_Appointment::GetKLAppointPhis
                         : c.View == Logic ? &TKV610Y5_Appointment::GetKLAppointLogic
                                           : &TKV610Y5_Appointment::GetVDAppoint;
        EXPECT_EQ(Y5Shown(List(ask, std::uint8_t(c.Chanel))), Y5Shown(c.Expected));
        Restore(undo);
    }
    // The input module holds the UFLS start input and none of VS6's breaker registers.
    QStringList module;
    for (int i = 0; i < fAppoint->GlobalDI()->DBLetter->Regs()->Count(); ++i)
        module << fAppoint->GlobalDI()->DBLetter->Regs()->Items(i)->Name();
    EXPECT_TRUE(module.contains(QStringLiteral("UST_CST_ACR_OnDI")));
    // The names are joined first, so the search finds UST_CVV as part of any register name;
    // contains on the list would match whole names only.
    EXPECT_FALSE(module.join(u' ').contains(QStringLiteral("UST_CVV"))) << module.join(u' ').toStdString();
    // Errors gather in fErrors over the whole test, so this one check covers all the cases.
    EXPECT_TRUE(fErrors.isEmpty()) << fErrors.join(u'\n').toStdString();
}

// A logical-relay query answered after a physical one: each list reaches its own procedure.
TEST_F(KV610Y5, ALogicalQueryAfterAPhysicalOneDeliversEachListToItsOwnProcedure)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    // 0002 in the relay's input register means the inverted input, where 0001 means the direct
    // one. Bit 0 of the first byte of blocking register B2 is ZNZ1.
    ASSERT_NO_FATAL_FAILURE(Relay({{"UST_KL4_OnKL_DI02", "0002"}, {"UST_KL4_LogUse_blocking_B2", "0100"}}));
    ASSERT_NO_FATAL_FAILURE(ReadGlobal(false));
    QStringList phis, logic;
    // Both queries go out without waiting between them, so the second is issued before the first
    // has been answered. A procedure shared between them would send one list to the wrong place.
    fAppoint->GetKLAppointPhis(4, [&](std::uint8_t, TStringList* L) { phis = L->ToStringList(); });
    fAppoint->GetKLAppointLogic(4, [&](std::uint8_t, TStringList* L) { logic = L->ToStringList(); });
    // Waits for both lists and assumes nothing about which one comes first.
    ASSERT_TRUE(SpinUntil([&] { return !phis.isEmpty() && !logic.isEmpty(); }));
    EXPECT_EQ(Y5Shown(phis), "KL4: DI2 Инверсный");
    EXPECT_EQ(Y5Shown(logic), "KL4: Блокировка ЗНЗ1");
}

TEST_F(KV610Y5, TheReadBackRaisesWithoutItsGroupRegisterProcedureOrBitType)
{
    // The type name is spoiled before the relay is created, so that register of LED 5 is left
    // without a known bit type.
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral(
        "UPDATE AddressMap SET TypeName = 'bfUnknown' WHERE Name = 'UST_VDs_VD05_ON_DIs_B1';")));
    // The empty procedure is noticed only when the answer comes. The error then arrives in fErrors
    // and not as an exception from this call, hence the wait.
    fAppoint->GetGlobalDIAppoint({});
    ASSERT_TRUE(SpinUntil([&] { return !fErrors.isEmpty(); }));
    EXPECT_TRUE(fErrors.last().endsWith(QStringLiteral("Proc not assigned"))) << fErrors.join(u'\n').toStdString();
    // Without this the next wait would end at once on the error already there.
    fErrors.clear();
    fAppoint->GetVDAppoint(5, [](std::uint8_t, TStringList*) {});
    ASSERT_TRUE(SpinUntil([&] { return !fErrors.isEmpty(); }));
    EXPECT_TRUE(fErrors.last().endsWith(QStringLiteral("Bin type not assign"))) << fErrors.join(u'\n').toStdString();
    fInfo->GetDevDBCon()->ExecSQL(QStringLiteral("DELETE FROM AddressMap WHERE Name = 'INFO_UstInfo'"));
    // A fresh assignment object is initialised on the database that now lacks the INFO_UstInfo
    // row. Here the error is raised by the call itself, so it is caught directly and must name the
    // register.
    TKV610Y5_Appointment appoint(KV610Pattern::ModelY5());
    appoint.Init(fInfo->GetClient(), fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon());
    EXPECT_TRUE(Y5Message([&] { appoint.GetGlobalKLAppoint([] {}); }).contains(QStringLiteral("INFO_UstInfo")));
}

// --- the settings window ---

TEST_F(KV610Y5, TheSettingsWindowListsSevenFunctionsWithTheirStagesAndMasks)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    const TKV610PatternModel& m = KV610Pattern::ModelY5();
    {
        // A window without Init has no device, so building its pages must raise and not run on a
        // null pointer.
        KV610Pattern::TfrmSettings bare(m);
        EXPECT_EQ(Y5Message([&] { bare.CreatelstPages(); }), QStringLiteral("Info not assigned"));
    }
    KV610Pattern::TfrmSettings settings(m);
    settings.resize(900, 600);
    settings.Init(fInfo);
    settings.KVActive();
    // Activation starts reads; they have to finish before the pages are inspected.
    ASSERT_TRUE(Idle());
    EXPECT_EQ(settings.GetGroupCount(), 2);
    QStringList list;
    for (int i = 0; i < settings.frmLstPage->lst->Items()->Count(); ++i) list << settings.frmLstPage->lst->Items()->Get(i);
    // The order of this list gives the function indexes used below: 0 is ЗМН, 3 is ЗНЗ and 6 is
    // Д.Ф.
    EXPECT_EQ(Y5Shown(list), "ЗМН|ЗПН|ОБР|ЗНЗ|АЧР|ЧАПВ|Д.Ф.");
    const auto tabs = [&](int F) {
        QStringList t;
        for (int i = 0; i < settings.Chanel(F)->pgc->PageCount(); ++i) t << settings.Chanel(F)->pgc->Pages(i)->Caption();
        return t;
    };
    EXPECT_EQ(Y5Shown(tabs(0)), "ЗМН 1|ЗМН 2|ЗМН 3|ЗМН 4");
    EXPECT_EQ(tabs(2).size(), 2);
    EXPECT_EQ(tabs(6).size(), 8);
    // The number of register masks per function, in the order of the list above.
    const int masks[] = {5, 6, 4, 5, 8, 9, 20};
    for (int f = 0; f < 7; ++f) EXPECT_EQ(m.SettingsFuncs[f].Masks.size(), masks[f]) << f;
    // Takes group and stage counted from 1, as in the register names, and subtracts one from each
    // for DMOf, which counts from 0.
    const auto names = [&](int F, int Group, int Stage) {
        return settings.Chanel(F)->DMOf(Group - 1, Stage - 1)->DBAutoFill->RegNameList()->ToStringList();
    };
    const QStringList zmn3 = names(0, 2, 3);
    // Fatal because the loop below would pass on an empty list without checking anything.
    ASSERT_FALSE(zmn3.isEmpty());
    for (const QString& n : zmn3) EXPECT_TRUE(n.startsWith(QStringLiteral("UST_GRP02_ToAI_ZMN3_"))) << n.toStdString();
    // UST_GRP01_ToAI_Uof has no stage number, so all four stages of the function must contain the
    // same register.
    for (int stage = 1; stage <= 4; ++stage)
        EXPECT_TRUE(names(3, 1, stage).contains(QStringLiteral("UST_GRP01_ToAI_Uof"))) << stage;
    for (int f = 0; f < 7; ++f) EXPECT_FALSE(names(f, 2, 1).isEmpty()) << f;
    // The DF page's output labels are W4's numbered texts.
    EXPECT_EQ(m.Tables.DF.LabelIds, (QList<int>{166, 7, 167, 7}));
    ASSERT_NE(dynamic_cast<KV610Pattern::TfrmDFSettingsPage*>(settings.Page(6)), nullptr);
}

// --- the configuration window ---

TEST_F(KV610Y5, TheConfigurationHasThirteenTabsAndTheRelayDialogsFillEveryBox)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    TScopedRecordingMessageBoxes boxes;
    fInfo->CreateKVPasword();
    KV610Pattern::TfrmConfig config(KV610Pattern::ModelY5());
    config.resize(1000, 700);
    config.Init(fInfo);
    config.FirstActive();
    QStringList tabs;
    // Hidden tabs are left out, so the expected list is what the user can see.
    for (int i = 0; i < config.pgc->PageCount(); ++i)
        if (config.pgc->Pages(i)->TabVisible()) tabs << config.pgc->Pages(i)->Caption();
    EXPECT_EQ(Y5Shown(tabs), "Общие настройки|Выходы KL|Входы DI|Светодиоды VD|Группа уставок|Квитирование|"
                           "Меню дежурного оператора|Конфиг. осцилографа|Журнал событий|Журнал аварий|БНН1|БНН2|"
                           "Пользовательские имена");
    // The dialog is built twice, for the functions with 10 entries and for the logic outputs with
    // 7.
    for (bool logic : {false, true}) {
        SCOPED_TRACE(logic ? "logic outputs" : "functions");
        KV610Pattern::TfrmKLFunctionLst relays;
        QString title;
        // Fills the captions, items and group captions straight into the dialog. This has to come
        // before Init, and so does ChanelID.
        ASSERT_TRUE(KV610Pattern::ModelRelayList(fInfo, logic, title, relays.CaptionAr, relays.Items, relays.GroupCaptions));
        relays.RequiredCaptionCount = -1;
        relays.ChanelID = 1;
        relays.Init(fInfo->Client, fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon());
        EXPECT_EQ(relays.lst->Items()->Count(), logic ? 7 : 10);
        for (int i = 0; i < relays.lst->Items()->Count(); ++i) {
            Tdm* dm = relays.GetItemDM(i);
            ASSERT_NE(dm, nullptr);
            EXPECT_NE(relays.lst->Items()->Get(i), QStringLiteral("Error"));
            // The box captions are one string split at '|'. There must be as many captions as
            // register groups, or captions and boxes would no longer match.
            EXPECT_EQ(dm->RegGroupNames.split(u'|').size(), dm->RegGroups.size()) << i;
            // Each register shown in a box, taken without its bit part, must be in the letter that
            // the data module reads, or the box would have no value behind it.
            for (const QStringList& box : dm->RegGroups)
                for (const QString& reg : box)
                    EXPECT_NE(dm->DBLetter->Regs()->GetItemByName(TMBLib::DeleteBitFromRegName(reg)), nullptr)
                        << reg.toStdString();
        }
    }
    // The recorder takes the place of the real boxes, so an unexpected message fails the test here
    // and does not stop it waiting for a click.
    EXPECT_TRUE(boxes.Requests().empty());
}

// --- the BNN patch ---

class KV610Y5Patch : public KV610Y5
{
protected:
    // The patch is created with new because it releases itself after its run. The test keeps only
    // the QPointer, which turns null when the object is gone.
    TPatcheBNN* NewPatch()
    {
        auto* p = new TPatcheBNN;
        fPatch = p;
        return p;
    }
    // A run ended from the test's own code is released by the deferred deletion the event loop would do.
    bool Released()
    {
        // Delivers DeferredDelete events alone, to all objects that have one waiting; timers and
        // replies are not handled here. The QPointer then tells whether the patch was among them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !fPatch;
    }
    TScopedRecordingMessageBoxes fBoxes;
    QPointer<TPatcheBNN> fPatch;
};

TEST_F(KV610Y5Patch, EveryInputsBlockingIsWrittenWithZerosThenTheBoxSaysItIsCleared)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    EXPECT_EQ(Y5Message([&] { TPatcheBNN().Init(nullptr, nullptr, nullptr); }), QStringLiteral("Not assigned"));
    QList<std::uint32_t> writes;
    fInfo->Client->OnWrite = [&](TMBClient*, TServerReply, std::uint8_t, std::uint32_t Start, const TBytes&, TLetterOwner) {
        writes << Start;
    };
    TPatcheBNN* patch = NewPatch();
    patch->Init(fInfo->GetDevDBCon(), fInfo->Client, fInfo->GetMBTypeInfo());
    TMBRegs* regs = patch->DBLetter->Regs();
    // 44 inputs with two blocking registers each, BNN1 and BNN2, make 88.
    ASSERT_EQ(regs->Count(), 88);
    EXPECT_EQ(regs->Items(0)->Name(), QStringLiteral("UST_DI01_LogUse_blocking_BNN1"));
    EXPECT_NE(regs->GetItemByName(QStringLiteral("UST_DI44_LogUse_blocking_BNN2")), nullptr);
    bool ended = false;
    // Set before Patched so that the end of the run cannot be missed.
    patch->OnEnded = [&] { ended = true; };
    patch->Patched();
    ASSERT_TRUE(SpinUntil([&] { return ended; }));
    EXPECT_EQ(writes.size(), 88);
    // value(0) gives 0 for an empty list, so if nothing was written this check fails cleanly
    // without an access out of range; the count above does not stop the test.
    EXPECT_EQ(writes.value(0), 0x1017u);
    ASSERT_EQ(fBoxes.Requests().size(), 1u);
    // Text 158 is the caption of the patch's box and 159 its success message; 157 is the error
    // message used in the next test.
    EXPECT_EQ(fBoxes.Requests()[0].Caption, DB_KV610Forms->getLangValue(158));
    EXPECT_EQ(fBoxes.Requests()[0].Text, DB_KV610Forms->getLangValue(159));
    // Released once the event that ended it has returned.
    EXPECT_TRUE(fPatch);
    ASSERT_TRUE(SpinUntil([&] { return !fPatch; }));
    // Looks at the emulated device's own storage: the two bytes of the first register are now
    // zero, so the writes arrived and were not only sent.
    EXPECT_EQ(fInfo->GetDevDBCon()
                  ->ExecSQLScalar(QStringLiteral("SELECT hex(EmulData) FROM RegData WHERE RegName = 'UST_DI01_LogUse_blocking_BNN1'"))
                  .toString(),
              QStringLiteral("0000"));
}

// Writes nobody answers: at the interval the error box, later confirmations ignored; a database without
// the BNN rows ends the run at once with the same box and writes nothing.
TEST_F(KV610Y5Patch, AnUnfinishedRunOrNothingToWriteEndsWithTheErrorBox)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    // Declared outside the patch's life: the patch is released further down, while this client
    // still exists.
    TMBClient silent; // no line: nothing is ever answered
    TPatcheBNN* patch = NewPatch();
    patch->Init(fInfo->GetDevDBCon(), &silent, fInfo->GetMBTypeInfo());
    EXPECT_EQ(patch->Interval(), 40000);
    patch->Patched();
    // The interval ends the run; the release waits for the event loop.
    QMetaObject::invokeMethod(patch->tmr, "timeout", Qt::DirectConnection);
    ASSERT_TRUE(patch->Ended());
    ASSERT_EQ(fBoxes.Requests().size(), 1u);
    EXPECT_EQ(fBoxes.Requests()[0].Text, DB_KV610Forms->getLangValue(157));
    // Plays a confirmation that comes after the run has ended. The object still exists because its
    // deletion is deferred, and the number of boxes must stay at one.
    patch->DBLetter->OnWriteAllRegs(patch->DBLetter);
    EXPECT_EQ(fBoxes.Requests().size(), 1u);
    ASSERT_TRUE(Released());

    TFDConnection copy;
    // The rows are deleted from a second file, so the relay's own database keeps them.
    ASSERT_TRUE(QFile::copy(fProg.filePath(QStringLiteral("DevMap/KV610/KV610_Y5.db")), fProg.filePath(QStringLiteral("nobnn.db"))));
    copy.Params().Add(QStringLiteral("Database=") + fProg.filePath(QStringLiteral("nobnn.db")));
    copy.Open();
    copy.ExecSQL(QStringLiteral("DELETE FROM AddressMap WHERE Name LIKE 'UST\\_DI%\\_LogUse\\_blocking\\_BNN%' ESCAPE '\\'"));
    QList<std::uint32_t> writes;
    fInfo->Client->OnWrite = [&](TMBClient*, TServerReply, std::uint8_t, std::uint32_t Start, const TBytes&, TLetterOwner) {
        writes << Start;
    };
    patch = NewPatch();
    patch->Init(&copy, fInfo->Client, fInfo->GetMBTypeInfo());
    EXPECT_EQ(patch->DBLetter->Regs()->Count(), 0);
    // With no register to write there is no answer to wait for, so the run has already ended when
    // Patched returns.
    patch->Patched();
    EXPECT_TRUE(patch->Ended());
    ASSERT_EQ(fBoxes.Requests().size(), 2u);
    EXPECT_EQ(fBoxes.Requests()[1].Text, DB_KV610Forms->getLangValue(157));
    // The patch has to be gone before the local database copy it was given is destroyed at the end
    // of the test.
    ASSERT_TRUE(Released());
    EXPECT_TRUE(writes.isEmpty());
}

// "БНН" in the window: the password is read again first; a refused password starts nothing, and a second
// click while the first is under way starts no second patch.
TEST_F(KV610Y5Patch, TheMenuItemAsksThePasswordAndRunsOnePatchAtATime)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    int writes = 0;
    fInfo->Client->OnWrite = [&](TMBClient*, TServerReply, std::uint8_t, std::uint32_t, const TBytes&, TLetterOwner) {
        ++writes;
    };
    // The window's own boxes (its status bar before the first read) are not the patch's.
    const QString caption = DB_KV610Forms->getLangValue(158);
    const auto boxes = [&] {
        QStringList texts;
        for (const TMessageBoxRequest& r : fBoxes.Requests())
            if (r.Caption == caption) texts << r.Text;
        return texts;
    };
    auto window = std::make_unique<TfrmKV610_Y5>(nullptr, fInfo);
    // The window's own first transactions finish here, before the access is changed and the menu
    // item is clicked.
    ASSERT_TRUE(Idle());
    ASSERT_NE(fInfo->KVPassword, nullptr);
    // Without access the click has to open the password dialog. The reaction to it is registered
    // before the click, because a modal dialog holds the click until it is closed.
    fInfo->KVPassword->SetAccess(false);
    // A wrong password keeps the dialog open; the user gives up.
    WhenModal<TfrmPassword>([](TfrmPassword* f) {
        f->edtPassword->SetText(QStringLiteral("1234"));
        f->btnOk->Click();
        f->btnCancel->Click();
    });
    window->mmBNNClick();
    ASSERT_TRUE(Idle());
    // Idle sees only transactions. Work queued behind the last answer must run too, before it can
    // be said that nothing was started.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->RunningPatch(), nullptr);
    EXPECT_EQ(writes, 0);
    EXPECT_TRUE(boxes().isEmpty());

    // With access granted the clicks open no dialog, so the two that follow come directly after
    // each other.
    fInfo->KVPassword->SetAccess(true);
    window->mmBNNClick();
    window->mmBNNClick();
    ASSERT_TRUE(SpinUntil([&] { return !boxes().isEmpty(); }));
    ASSERT_TRUE(Idle());
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes(), QStringList{DB_KV610Forms->getLangValue(159)});
    // One run's worth of writes: a second patch started by the second click would have made it
    // 176.
    EXPECT_EQ(writes, 88);
    // The reference is cleared: a new run may start.
    EXPECT_EQ(window->RunningPatch(), nullptr);
    window->mmBNNClick();
    ASSERT_TRUE(SpinUntil([&] { return boxes().size() == 2; }));
    // Two complete runs of 88 writes.
    EXPECT_EQ(writes, 176);
}

// --- the alarm journal ---

class KV610Y5Journal
    : public TPatternJournalFixture<TKV610Y5_ModBusMap, TKV610Y5_DevInfo, TKV610Y5_Info, TKV610Y5_Appointment>
{
protected:
    void StartPage()
    {
        ASSERT_NO_FATAL_FAILURE(StartProgram(QStringLiteral("KV610_Y5.db"), cY5LibID));
        fMap = std::make_unique<TKV610Y5_ModBusMap>(KV610Pattern::ModelY5());
        ASSERT_NO_FATAL_FAILURE(CreateRelay());
        // The page comes last, when the map and the relay it works with exist.
        ASSERT_NO_FATAL_FAILURE(ShowPage(KV610Pattern::ModelY5()));
    }
    // A record as it arrives: 77 bytes and the pad byte; code, damage at 1, the date at 13.
    static QByteArray Record(int Code, int Damage)
    {
        // 77 data bytes and one pad byte make 78, which is 39 whole registers.
        QByteArray r(78, 0);
        r[0] = char(Code);
        r[1] = char(Damage);
        // The date bytes are binary: 18 is year 24, 03 the month, 05 the day, 0A 14 1E the time
        // 10:20:30, and 01C8 is 456 milliseconds, high byte first. Eight bytes replace eight, so
        // the length stays 78.
        r.replace(13, 8, QByteArray::fromHex("1803050A141E01C8"));
        return r;
    }
};

// Three records of 39 registers a request; the code's bit 7 cleared, its stage's user name after its text;
// the damage byte shown for the earth-fault code only; a record cut short reported and left out.
TEST_F(KV610Y5Journal, TheRecordsAreDecodedWithTheStagesNameAndTheDamageOfEarthFaults)
{
    // Three records take 3 * 39 = 117 registers; a fourth would make it 156.
    EXPECT_EQ(FileRecordsPerRequest(77), 3);
    EXPECT_EQ(KV610LNbAlarm::RecordArrivalBytes(77), 78);
    ASSERT_NO_FATAL_FAILURE(StartPage());
    fAlarms->btnGet->Click();
    ASSERT_TRUE(SpinUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }));
    // 0x85 without bit 7 is code 5. The last record has 10 bytes where 78 are expected, so two
    // rows are left in the table.
    ASSERT_NO_FATAL_FAILURE(Answer({Record(0x85, 7), Record(6, 3), QByteArray(10, 1)}));
    ASSERT_EQ(fAlarms->dmLogAlarmTable()->mbCDS->RecordCount(), 2);
    EXPECT_EQ(Cell(0, "ItemNumber"), QStringLiteral("1"));
    EXPECT_EQ(Cell(0, "Code"), QStringLiteral("Срабатывание ЗМН1 (ЗМН шин)"));
    EXPECT_EQ(Cell(0, "DateTime"), QStringLiteral("05.03.2024 10:20:30 456"));
    // This record does carry a damage byte, 7, but its code is not an earth fault, so a dash is
    // shown.
    EXPECT_EQ(Cell(0, "Damage"), QStringLiteral("-"));
    EXPECT_EQ(Cell(1, "Code"), QStringLiteral("Срабатывание ЗНЗ1"));
    EXPECT_EQ(Cell(1, "Damage"), QStringLiteral("3"));
    ASSERT_NE(frmAppError(), nullptr);
    const QString errors = frmAppError()->mm->Lines()->Text();
    EXPECT_TRUE(errors.contains(DB_KV610Forms->getLangValue(100) + QStringLiteral(" record too short")))
        << errors.toStdString();
    // The short record must be the reported problem; an error about something not assigned would
    // mean that the page was set up incompletely.
    EXPECT_FALSE(errors.contains(QStringLiteral("not assigned"))) << errors.toStdString();
}

// --- the measurement page ---

class KV610Y5Measurement : public KV610Y5
{
protected:
    void TearDown() override
    {
        // The page goes first, while the device object it was initialised with still exists, and
        // boxes raised during its destruction are still counted below.
        fPage.reset();
        // In these tests any message box is a failure, and its text becomes the failure message.
        for (const TMessageBoxRequest& r : fBoxes.Requests()) ADD_FAILURE() << r.Text.toStdString();
        KV610Y5::TearDown();
    }
    void StartPage()
    {
        ASSERT_NO_FATAL_FAILURE(StartRelay());
        // The type code decides how many input and relay tiles are built, so it is set, and its
        // transactions finished, before the page is created.
        fInfo->SetVirtualSpec(QStringLiteral("12420010"));
        ASSERT_TRUE(Idle());
        fPage = std::make_unique<KV610Pattern::TfrmMeasurement>(nullptr, &KV610Pattern::ModelY5());
        fPage->resize(1200, 800);
        fPage->Init(fInfo);
        fPage->FirstActive();
        fPage->show();
    }
    TScopedRecordingMessageBoxes fBoxes;
    std::unique_ptr<KV610Pattern::TfrmMeasurement> fPage;
};

// The buttons without a braking chart; 22 input tiles in 2 groups and 40 relay tiles in 4 from the type
// code; the 33 status rows with ZMN1's operation; the remote control without the breaker; the voltages.
TEST_F(KV610Y5Measurement, TheWindowsFollowTheTypeCodeAndTheModelsRows)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    QStringList order;
    for (TForm* f : fPage->ButtonOrder()) order << f->Name();
    EXPECT_EQ(order.join(u' ').toStdString(),
              "frmTeleMesurment frmProtectStatus frmDIStatus frmKLStatus frmVDStatus frmDateTime frmTU frmChart");
    EXPECT_EQ(fPage->frmBrakingChart, nullptr);
    for (QWidget* w : std::initializer_list<QWidget*>{fPage->frmDIStatus, fPage->frmKLStatus, fPage->frmDateTime,
                                                      fPage->frmChart, fPage->frmProtectStatus, fPage->frmTU})
        w->show();
    QList<std::uint32_t> reads;
    fInfo->Client->OnRead = [&](TMBClient*, TServerReply, std::uint8_t, std::uint32_t Start, const TBytes&, TLetterOwner) {
        reads << Start;
    };
    fPage->KVUpdate();
    ASSERT_TRUE(Idle());
    ASSERT_FALSE(reads.isEmpty());
    // The transformer ratio register has to be the first one read in an update.
    EXPECT_EQ(reads.first(), 40u); // UST_ToAI_KTN
    // The handler refers to the local list above; it is removed once the order of reads has been
    // checked.
    fInfo->Client->OnRead = nullptr;
    const auto tiles = [](QWidget* Window) {
        QList<TGroupBox*> boxes = Window->findChildren<TGroupBox*>();
        // findChildren does not return the boxes in screen order, so they are sorted by their left
        // edge before the captions are joined.
        std::sort(boxes.begin(), boxes.end(), [](TGroupBox* a, TGroupBox* b) { return a->Left() < b->Left(); });
        QStringList out;
        for (TGroupBox* b : boxes) out << b->Caption();
        return out.join(u'|').toStdString();
    };
    EXPECT_EQ(tiles(fPage->frmDIStatus), "DI01 - DI11|DI12 - DI22");
    EXPECT_EQ(tiles(fPage->frmKLStatus), "KL01 - KL10|KL11 - KL20|KL21 - KL30|KL31 - KL40");

    TKV610VS6_frmProtectStatus* status = fPage->frmProtectStatus;
    ASSERT_NE(status, nullptr);
    status->KVUpdate();
    ASSERT_TRUE(Idle());
    // A count of 33 makes the rows 0 to 32, so row 32 checked below is the last one.
    EXPECT_EQ(status->grd->RowCount(), 33);
    EXPECT_EQ(status->grd->Cells(0, 9), QStringLiteral("ЗМН1"));
    EXPECT_EQ(status->grd->Cells(0, 32), QStringLiteral("БНН2"));
    EXPECT_EQ(status->grd->ImageIdx(2, 9), 2); // STATUS_ZMN1_Work 00 02
    // CellRegName takes the row first and then the column, the reverse of Cells and ImageIdx
    // above.
    EXPECT_EQ(status->CellRegName(32, 3), QStringLiteral("STATUS_BNN2_Kvit"));

    EXPECT_EQ(fPage->frmDateTime->lblDate->Caption(), QStringLiteral("01.02.2025"));

    KV610Pattern::TfrmChart* chart = fPage->frmChart;
    EXPECT_FALSE(chart->frmRoundChart->btnResetI->Visible());
    const QStringList names = chart->DM->DBAutoFill->RegNameList()->ToStringList();
    ASSERT_EQ(names.size(), 18);
    EXPECT_EQ(names.first() + u' ' + names.last(), QStringLiteral("MEAS_Ua MEAS_UopAngle"));
    QStringList top;
    QMap<QString, QString> under;
    QMap<QString, KV61::TChanelInfo*> leaves;
    // Walks the whole tree: roots go into top in their order, other nodes are stored with their
    // parent's text. InfoOf is asked only for nodes without children, because the channel data is
    // looked for on the leaves.
    chart->TreeNodeEnum([&](TAdvTreeViewNode* Node) {
        if (!Node->Parent()) top << Node->Text(0);
        else under[Node->Text(0)] = Node->Parent()->Text(0);
        if (KV61::TChanelInfo* info = Node->Count() == 0 ? TKV610_frmChart::InfoOf(Node) : nullptr)
            leaves[Node->Text(0)] = info;
    });
    EXPECT_EQ(top.join(u'|'), QStringLiteral("Фазные|Линейные|3U0|") + DB_KV610Forms->getLangValue(110) + QStringLiteral("|Uоп"));
    EXPECT_EQ(under.value(QStringLiteral("Ub")), QStringLiteral("Фазные"));
    ASSERT_TRUE(leaves.contains(QStringLiteral("Ubc")));
    const KV61::TChanelInfo* ubc = leaves.value(QStringLiteral("Ubc"));
    // The line voltage Ubc is drawn as an arrow from the end of Uc to the end of Ub, each end
    // given by a value register and an angle register.
    EXPECT_EQ(ubc->ArrowNameFromValue + u' ' + ubc->ArrowNameFromAngle, QStringLiteral("MEAS_Uc MEAS_UcAngle"));
    EXPECT_EQ(ubc->ArrowNameToValue + u' ' + ubc->ArrowNameToAngle, QStringLiteral("MEAS_Ub MEAS_UbAngle"));
    EXPECT_EQ(ubc->ChanelType, KV61::ctU);
    EXPECT_EQ(leaves.value(QStringLiteral("Ua"))->ChanelColor, RGB(204, 204, 0));
    chart->KVUpdate();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(chart->NodeByText(QStringLiteral("Ub"))->Text(1), QStringLiteral("57.70 < 240"));
}

// Relay 7 shown on is switched off (00 00), shown off on (FF 00); the recording button follows
// TU_OscilStart.
TEST_F(KV610Y5Measurement, TheRemoteControlSwitchesRelaysAndFollowsTheOscillograph)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    KV610Pattern::TKV610LNb_frmTU* tu = fPage->frmTU;
    ASSERT_NE(tu, nullptr);
    tu->show();
    // isVisibleTo asks whether the group would show inside its window, so the answer does not
    // depend on whether the page itself is on screen.
    EXPECT_FALSE(tu->grpQ->isVisibleTo(tu));
    EXPECT_EQ(tu->btnGroup->Items()->Count(), 40);
    // Relay 7 starts as on and a recording as running, which is why the start button must be
    // disabled after the update.
    ASSERT_NO_FATAL_FAILURE(Relay({{"TU_KL07", "0001"}, {"TU_OscilStart", "0001"}}));
    tu->KVUpdate();
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(tu->btnOscilStart->Enabled());
    // Reads the bytes that the emulated device has stored for relay 7, so the command itself is
    // checked and not the picture on the button.
    const auto stored = [&] {
        return fInfo->GetDevDBCon()
            ->ExecSQLScalar(QStringLiteral("SELECT hex(EmulData) FROM RegData WHERE RegName = 'TU_KL07'"))
            .toString();
    };
    // Buttons count from 0, so index 6 is relay 7.
    tu->btnGroupButtonClicked(6);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(stored(), QStringLiteral("0000"));
    // The command depends on the state shown. Without this refresh the button would still show the
    // relay as on, and the second click would send off again.
    tu->KVAutoUpdate();
    ASSERT_TRUE(Idle());
    tu->btnGroupButtonClicked(6);
    ASSERT_TRUE(Idle());
    // FF 00 is the Modbus value that sets a single coil; 00 00 clears it.
    EXPECT_EQ(stored(), QStringLiteral("FF00"));
    ASSERT_NO_FATAL_FAILURE(Relay({{"TU_OscilStart", "0000"}}));
    tu->KVAutoUpdate();
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(tu->btnOscilStart->Enabled());
}

// --- the oscillograms' zero-sequence voltage ---

// A sample with the computed 3U0 (flag bit 6 of the block item's first byte) keeps it in the input's
// scale, halves to even, and loses the input's column; without the flag it loses its own column and beeps;
// 00 80 stays "99999" either way; the block item or its bit type missing raises.
TEST(KV610Y5ZeroSeq, TheSampleKeepsOneZeroSequenceColumn)
{
    TMBRegTypeBin bits;
    bits.SetBitName(0, QStringLiteral("Блок 0"));
    // Owns the items; the items list holds plain pointers to them, so it must not be used after
    // owned is gone.
    std::vector<std::unique_ptr<TMBRegTypeStructure>> owned;
    QList<TMBRegTypeStructure*> items;
    const auto add = [&](const char* Name, int Offset, int Size, TRegType Type, const char* TypeName) {
        owned.push_back(std::make_unique<TMBRegTypeStructure>());
        TMBRegTypeStructure* item = owned.back().get();
        item->SetName(QString::fromLatin1(Name));
        item->Offset = std::int16_t(Offset);
        item->Size = std::uint16_t(Size);
        item->SetRegType(Type);
        item->RegTypeName = QString::fromLatin1(TypeName);
        items << item;
        return item;
    };
    add("3U0_t", 16, 2, rtNone, "fAI");
    TMBRegTypeStructure* flag = add("AI_Block_B6", 24, 2, rtBin, "bfAIBlock");
    // Gives the flag item its bit type. The end of the test takes it away again to see the error.
    flag->MBRegTypeItem = &bits;
    // Computed: factor 20000, zero 32767, K 0.5 (A 1); the input factor 40000 (A 2).
    const KV610LNbComtrade::TZeroSeqScales scales{1, 0, 2, 0};
    const TKV610ZeroSeqSource source{true};
    const struct
    {
        // The sample bytes in hex, low byte first: 0500 is 5 and 5 * 20000 / 40000 = 2.5, rounded
        // to the even 2; 0700 is 7, which gives 3.5 and so 4. 0080 is -32768, the value shown as
        // 99999.
        const char* Raw;
        int Flag;
        const char* Text;
        int Dropped;
        int Beeps;
    } cases[] = {{"0500", 0x40, "2", 5, 0}, {"0700", 0x40, "4", 5, 0}, {"0080", 0x40, "99999", 5, 0},
                 {"0500", 0x00, "", 6, 1},  {"0080", 0x00, "", 6, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Raw) + " " + std::to_string(c.Flag));
        // 26 bytes just reach the end of the last item, which starts at 24 and has 2 bytes.
        QByteArray sample(26, 0);
        sample.replace(16, 2, QByteArray::fromHex(c.Raw));
        sample[24] = char(c.Flag);
        // Column 5 is the input's voltage and column 6 the computed one. Raw 7 also comes with the
        // text "5" here, so the expected "4" can only come from the sample's bytes.
        QStringList texts{"1", "0", "1", "1", "1", "9", c.Raw == std::string("0080") ? "99999" : "5", "1", "1", "1", "0"};
        int beeps = 0;
        // The return value is the index of the column to leave out. The list keeps its length, so
        // index 6 can be read afterwards in both cases: rescaled with the flag, emptied without
        // it.
        EXPECT_EQ(KV610LNbComtrade::ApplyZeroSeqSource(items, sample, texts, source, scales, [&] { ++beeps; }),
                  c.Dropped);
        EXPECT_EQ(texts[6], QString::fromLatin1(c.Text));
        EXPECT_EQ(beeps, c.Beeps);
    }
    flag->MBRegTypeItem = nullptr;
    EXPECT_EQ(Y5Message([&] { KV610LNbComtrade::UsesComputedZeroSeq(items, QByteArray(26, 0), source); }),
              QStringLiteral("Bin type bfAIBlock not found"));
    // Takes the flag item off the list, though owned still holds it. The name lookup now fails
    // before the bit type matters, which gives a different message.
    items.removeLast();
    EXPECT_EQ(Y5Message([&] { KV610LNbComtrade::UsesComputedZeroSeq(items, QByteArray(26, 0), source); }),
              QStringLiteral("Structur type \"AI_Block_B6\" not found"));
}

} // namespace
