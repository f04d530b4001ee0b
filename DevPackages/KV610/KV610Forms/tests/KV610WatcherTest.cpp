// The settings-change watcher over an emulated relay whose counter byte another program changes in the
// model database between the watcher's reads.
#include "KV610Model.h"

#include "uChekUstUpdate.h"
#include "ModbusTestSlave.h"
#include "TDataSet.h"
#include "TFDConnection.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKVLibRoutines.h"
#include "uMBLetters.h"

#include <QList>

namespace {

class KV610Watcher : public KV610Model
{
protected:
    void SetUp() override
    {
        KV610Model::SetUp();
        StartModel();
        fClient = std::make_unique<TMBClient>();
        fClient->SetConnection(KVLib->EmulConnection());
        fClient->OnGetEmulData = [this](TMBReg* Reg, TBytes& Data) {
            TKVLibRoutines::GetEmulData(Reg, Data, "EmulData", fMap->DBCon);
        };
        fClient->OnSetEmulData = [this](TMBReg* Reg, TBytes& Data) {
            TKVLibRoutines::SetEmulData(Reg, Data, "EmulData", fMap->DBCon);
        };
    }
    void TearDown() override
    {
        fWatcher.reset();
        fClient.reset();
        KV610Model::TearDown();
    }
    // The relay's counter as another program sets it.
    void SetCounter(std::uint8_t Value)
    {
        // On the map's connection: the program's first write moved the model into the data folder.
        std::unique_ptr<TDataSet> none;
        fMap->DBCon->ExecSQL("UPDATE RegData SET EmulData = ? WHERE RegName = 'INFO_UstInfo'",
                             {QByteArray(1, char(Value)) + QByteArray(1, 0)}, none);
    }
    void MakeWatcher()
    {
        fWatcher = std::make_unique<TChekUstUpdate>();
        fWatcher->Init("INFO_UstInfo", TNotifyEvent([this](QObject*) { ++fReports; }), fClient.get(),
                       fMap->ti, fMap->DBCon, 20);
    }

    std::unique_ptr<TMBClient> fClient;
    std::unique_ptr<TChekUstUpdate> fWatcher;
    int fReports = 0;
};

} // namespace

TEST_F(KV610Watcher, ReportsOnlyChangesItDidNotCause)
{
    MakeWatcher();
    EXPECT_FALSE(fWatcher->Enabel());
    EXPECT_EQ(fWatcher->Interval(), 20);

    // The counter each read finds, and the reports counted after it. After read 3 the program writes.
    const QList<std::uint8_t> counter = {0x05, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0xFF, 0x00};
    const QList<int> expected = {0, 0, 1, 1, 1, 1, 2, 3, 4};
    QList<int> seen;
    const int owner = 0;
    // Runs after the watcher's own handling of each reply: notes the reports, sets the next counter.
    fClient->OnReadList.Add(&owner, [&](TMBClient*, TServerReply Reply, std::uint8_t, std::uint32_t Start,
                                        const TBytes&, TLetterOwner) {
        if (Reply != srNormalReply || Start != 18) return;
        seen.append(fReports);
        if (seen.size() == 3) fWatcher->SetEnabel(false);
        if (seen.size() < counter.size()) SetCounter(counter[seen.size()]);
    });
    SetCounter(counter[0]);
    fWatcher->SetEnabel(true);
    ASSERT_TRUE(ProcessEventsUntil([&] { return seen.size() == 3; }, 5000));

    // Any write reply of the client: here a ratio written through another register group.
    Tdm writer;
    writer.Init(fClient.get(), fMap->ti, fMap->DBCon);
    writer.DBAutoFill->RegNameList()->Add("UST_KTT");
    writer.DBAutoFill->FillRegs();
    bool written = false;
    writer.DBLetter->OnWriteAllRegs = [&](TMBLetter*) { written = true; };
    writer.DBLetter->WriteRegByName("UST_KTT", 0, QByteArray::fromHex("07D0"));
    ASSERT_TRUE(ProcessEventsUntil([&] { return written; }, 5000));
    EXPECT_EQ(fWatcher->Counter().ChangeFlag(), -3);

    fWatcher->SetEnabel(true);
    ASSERT_TRUE(ProcessEventsUntil([&] { return seen.size() == counter.size(); }, 5000));
    fWatcher->SetEnabel(false);
    EXPECT_EQ(seen, expected);
    fClient->OnReadList.Remove(&owner);
}

TEST_F(KV610Watcher, ABlockedSwitchKeepsTheTimerAsItIs)
{
    MakeWatcher();
    fWatcher->SetEnabel(true);
    fWatcher->BlockEnableChange = true;
    fWatcher->SetEnabel(false);
    EXPECT_TRUE(fWatcher->Enabel());
    fWatcher->BlockEnableChange = false;
    fWatcher->SetEnabel(false);
    EXPECT_FALSE(fWatcher->Enabel());

    // A freed watcher leaves the client's write listeners (its own and its register group's).
    EXPECT_EQ(fClient->OnWriteList.Count(), 2);
    fWatcher.reset();
    EXPECT_EQ(fClient->OnWriteList.Count(), 0);
}
