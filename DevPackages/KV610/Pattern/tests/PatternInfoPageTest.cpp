// The information page of every KV610-pattern model over its shipped database, beside the device window's
// status bar: the firmware versions in the model's own scale, and one row per input board.

#include "PatternAppointFixture.h"

#include "ComCtrls.h"
#include "Grids.h"
#include "KV610/KV610Forms/Units/ufrmDevInfo.h"
#include "KV610/KV610Forms/ufrmDevMain.h"
#include "uKV610LNb_DevInfo.h"
#include "uKVLib.h"
#include "uMBLetters.h"

#include <functional>

namespace {

// A model: its library ID, record and database, the CPU version its emulated relay reports, and whether
// its database has the input boards' version registers.
struct TInfoModel
{
    int LibID;
    const TKV610PatternModel& (*Model)();
    const char* DB;
    const char* CPUVersion;
    bool Boards;
};

const TInfoModel cModels[] = {
    {501, KV610Pattern::ModelLNb, "KV610_LNb.db", "4.11", true},
    {502, KV610Pattern::ModelW4, "KV610_W4.db", "1.01", true},
    {503, KV610Pattern::ModelW5, "KV610_W5.db", "1.01", true},
    {561, KV610Pattern::ModelGHT, "KV610_GHT.db", "1.23", true},
    {562, KV610Pattern::ModelJR, "KV61_JR.db", "1.04", true},
    {581, KV610Pattern::ModelLNa, "KV610_LNa.db", "4.11", true},
    // Firmware counted in thousandths.
    {571, KV610Pattern::ModelVS6, "KV610_VS6.db", "0.101", false},
    {572, KV610Pattern::ModelVS5, "KV610_VS5.db", "0.101", false},
    {583, KV610Pattern::ModelY5, "KV610_Y5.db", "1.01", true},
    {582, KV610Pattern::ModelGYD, "KV610_GYD.db", "1.23", true},
};

class KV610InfoPage
    : public TPatternRelayFixture<TKV610Pattern_ModBusMap, TKV610Pattern_DevInfo, TKV610Pattern_Info>
{
protected:
    // The program with every model's database; then, one by one, a model's map and emulated relay.
    void StartPrograms()
    {
        for (const TInfoModel& m : cModels)
            ASSERT_NO_FATAL_FAILURE(CopyPatternDatabases(fProg.path(), QLatin1String(m.DB), &m == cModels));
        ASSERT_NO_FATAL_FAILURE(Start());
        TDB_KV610Forms::Create_DB_KV610Forms();
        fBoxes = std::make_unique<TScopedRecordingMessageBoxes>();
    }
    void OpenModel(const TInfoModel& M)
    {
        fObject.reset();
        fDescriptor.reset();
        // Each window opens on its own first page, not on the tab the window before it was left at
        // (which, for a model without a measurement page, is its configuration and asks for the password).
        KVLib->SetStorageIntValue(QStringLiteral("frmMainPgc\\pgc.TabIndex"), -1);
        SetDeviceID(M.LibID);
        fMap = std::make_unique<TKV610Pattern_ModBusMap>(M.Model());
        ASSERT_NO_FATAL_FAILURE(CreateEmulatedRelay());
        ASSERT_TRUE(fMap->DBCon && fMap->DBCon->Connected()) << M.DB;
    }
    // The page's refresh over the relay, until both its reads are in and Done holds.
    bool Refresh(TfrmDevInfo& Page, const std::function<bool()>& Done)
    {
        Page.KVUpdate();
        return SpinUntil(
            [&] {
                return fInfo->Client->CountPendingTransactions() == 0 && !Page.DBLetter->RunActive() &&
                       Done();
            },
            5000);
    }
};

} // namespace

// The device window's status bar and the information page show the same CPU version register, both in
// the scale the model counts it in (VS6 and VS5 in thousandths).
TEST_F(KV610InfoPage, TheStatusBarShowsTheCPUVersionAsThePageDoes)
{
    ASSERT_NO_FATAL_FAILURE(StartPrograms());
    for (const TInfoModel& m : cModels) {
        SCOPED_TRACE(m.DB);
        ASSERT_NO_FATAL_FAILURE(OpenModel(m));
        std::unique_ptr<QWidget> window(fDescriptor->CreateDevForm(nullptr, fInfo));
        auto* main = qobject_cast<TfrmDevMain*>(window.get());
        ASSERT_NE(main, nullptr);
        TfrmDevInfo page;
        page.Init(fInfo);
        page.KVActive();
        const QString bar = QStringLiteral("Версия ПО CPU: ") + QLatin1String(m.CPUVersion);
        EXPECT_TRUE(Refresh(page, [&] {
            return main->sb->Panel(2)->Text() == bar && !page.lstPoVer->Cells(1, 0).isEmpty();
        })) << main->sb->Panel(2)->Text().toStdString();
        EXPECT_EQ(page.lstPoVer->Cells(1, 0), QLatin1String(m.CPUVersion));
    }
}

// Each of the four input-board rows names its own board and shows that board's version ("-" for the
// fourth, which the emulated relay lacks).
TEST_F(KV610InfoPage, EachInputBoardRowNamesItsBoard)
{
    ASSERT_NO_FATAL_FAILURE(StartPrograms());
    for (const TInfoModel& m : cModels) {
        if (!m.Boards) continue;
        SCOPED_TRACE(m.DB);
        ASSERT_NO_FATAL_FAILURE(OpenModel(m));
        TfrmDevInfo page;
        page.Init(fInfo);
        page.KVActive();
        ASSERT_TRUE(Refresh(page, [&] { return !page.lstPoVer->Cells(1, 6).isEmpty(); }));
        QList<QPair<QString, QString>> rows;
        for (int r = 3; r <= 6; ++r)
            rows.append({page.lstPoVer->Cells(0, r), page.lstPoVer->Cells(1, r)});
        EXPECT_EQ(rows, (QList<QPair<QString, QString>>{{"Версия платы входов 1", "1.1"},
                                                        {"Версия платы входов 2", "3.0"},
                                                        {"Версия платы входов 3", "1.0"},
                                                        {"Версия платы входов 4", "-"}}));
    }
}
