/*
 * Checks the module's services that need no window: matching registers to display texts, sorting
 * registers by address, user-defined names, the global request and edit flags, and value lookup by
 * full name. The first tests work on a small layout built in memory, later ones on databases in
 * the test folders or on a map assembled by hand. Lookups go from a cluster's structure through
 * its data bytes to text, so structure and data must be in place before a value is asked for. The
 * request and edit flags outlive a test, so the one that changes them puts them back.
 */
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/GlobalProcs.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "KV61RT/Lib/RegInfo/Map.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/LibInfo.h"
#include "KV61RT/RegInfoComp.h"
#include "KV61RT/UserInfo.h"
#include "KV61RTDBSupport.h"
#include "KV61RTTestLayout.h"
#include "MessageBoxService.h"
#include "ModbusConnection.h"

#include <thread>

TEST(KV61RTComparer, NamesValuesAndParents)
{
    KV61RTTestLayout layout;
    // The conditions are compared with register data, so the layout needs its emulated values
    // first.
    layout.FillEmulation();
    KV61RT::TRegInfoComparer comp;
    // One tab starts a condition, two tabs its fields, and commas separate alternatives: C1
    // accepts 012C or 0000, but only below GRP1. C2 lists Curve with the text "wrong", so a false
    // match on that register would show.
    comp.LoadConditions(
        "Conditions\n"
        "\tC1\n\t\tRegName = Tset\n\t\tValue = 012C, 0000\n\t\tChildOf = GRP1\n\t\tText = Off time\n"
        "\tC2\n\t\tRegName = Shift1, Curve\n\t\tValue = 0001, 0005, 01\n\t\tText = wrong\n"
        "\tC3\n\t\tRegName = KT_Un, Shift\n\t\tValue = 0001,0005\n\t\tText = Five\n");
    ASSERT_EQ(comp.Count(), 3);
    const struct
    {
        const char* Reg;
        const char* Text; // nullptr: no condition matches
    } cases[] = {
        {"ToAI_Ix_GRP1_Tset", "Off time"}, {"ToAI_Ix_GRP2_Tset", nullptr}, // 03 E8, and not below GRP1
        {"ToAI_Ix_GRP1_Curve", nullptr},                                   // a list register never matches
        {"ToAI_Ix_GRP2_Shift", "Five"},                                    // 00 05; "Shift1" is another name
        {"ToAI_Ix_GRP1_Shift", nullptr},                                   // 80 05
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Reg);
        QString text;
        ASSERT_NE(layout.Reg(c.Reg), nullptr);
        // The result alone says whether a condition matched; the text is compared only where one
        // is expected. For example, GRP1's Shift holds 80 05, which is not 0005, so the whole word
        // counts.
        EXPECT_EQ(comp.UseDisplayText(layout.Reg(c.Reg), text), c.Text != nullptr);
        if (c.Text) EXPECT_EQ(text, c.Text);
    }
}

TEST(KV61RTSorter, AddressAndBitOrderKeptOnAdd)
{
    KV61RTTestLayout layout;
    KV61RT::TRegWithDataSorter sorter;
    // Added in reverse, the registers still come out by address and bit.
    std::vector<KV61RT::TRegWithData*> regs;
    // Inserting at the front reverses the cluster's order. The pointers are borrowed; the layout's
    // cluster keeps the registers.
    for (const auto& r : layout.Cluster->ListRegWithData())
        regs.insert(regs.begin(), r.get());
    sorter.AddList(regs, true);
    ASSERT_EQ(sorter.Count(), 19);
    for (int i = 1; i < sorter.Count(); ++i) {
        const auto* a = sorter.GetItemAddr(i - 1);
        const auto* b = sorter.GetItemAddr(i);
        // The comparison is strict, so a register listed twice would fail as well as one out of
        // order.
        EXPECT_TRUE(a->Offset < b->Offset || (a->Offset == b->Offset && a->BitNum < b->BitNum)) << i;
    }
    EXPECT_EQ(sorter.GetItemAddr(0)->Offset, 0x2000);
    // Entries 2 and 4 are single bits of the Mode register, which shows that bits are listed one
    // by one between the other entries.
    EXPECT_EQ(sorter.GetItemAddr(2)->Reg->RegInfo()->FullPath(), "ToAI_Ix_GRP1_Mode[En]");
    EXPECT_EQ(sorter.GetItemAddr(4)->Reg->RegInfo()->FullPath(), "ToAI_Ix_GRP1_Mode[Block]");
    // A copy taken before the same registers are offered again through the cluster: the count must
    // stay 19 and no entry may move.
    const auto before = sorter.Items;
    sorter.AddCluster(layout.Cluster, false);
    ASSERT_EQ(sorter.Count(), 19);
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(sorter.Items[size_t(i)].Reg, before[size_t(i)].Reg);
    // Index 19 is one past the last entry and answers null.
    EXPECT_EQ(sorter.GetItemAddr(19), nullptr);
}

TEST(KV61RTUserNames, DefinitionsAndLookups)
{
    KV61RTTestLayout layout;
    KV61RT::TKV61RT_UserInfoNames none("Nope");
    try {
        none.Init(layout.Lib.get(), {});
        // Reached only if Init accepts the unknown cluster name without throwing.
        ADD_FAILURE() << "no exception";
    } catch (const KV61RT::TKV61RT_Exception& e) {
        EXPECT_EQ(e.Message(), "Failed to find cluster with name: Nope");
    }
    KV61RT::TKV61RT_UserInfoNames names("MapSetingsB_UST");
    std::vector<int> events;
    // A line reads name=value, optionally followed by ";" and a register path. The second K1 is a
    // duplicate: it is left out, so two names remain and K1 keeps Bit1.
    names.InitAndFillValues(
        layout.Lib.get(), {}, "K1=Bit1;Dev_STATION\nK2=Bit2\nK1=Other", [&](int v) { events.push_back(v); },
        true);
    // The callback first gets the number of lines as a negative value, then the position of the
    // line reached. The duplicate line is counted too, hence -3 and then 1 to 3.
    EXPECT_EQ(events, (std::vector<int>{-3, 1, 2, 3}));
    EXPECT_EQ(names.Count(), 2);
    QString value, path;
    // The result tells how much was found: 2 for value and path, 1 for a value without a path, 0
    // for an unknown name.
    EXPECT_EQ(names.FindItem("K1", value, path), 2);
    EXPECT_EQ(value, "Bit1");
    EXPECT_EQ(path, "Dev_STATION");
    EXPECT_EQ(names.FindItem("K2", value, path), 1);
    EXPECT_EQ(value, "Bit2");
    EXPECT_EQ(names.FindItem("K3", value, path), 0);
}

TEST(KV61RTGlobalFlags, WaitBoxAndThreads)
{
    TScopedRecordingMessageBoxes boxes;
    KV61RT::SetRequestState(false);
    // With no request running the answer is false and no box appears, even though the argument
    // allows one.
    EXPECT_FALSE(KV61RT::CheckForRequestIsRunning(true));
    KV61RT::SetRequestState(true);
    EXPECT_TRUE(KV61RT::CheckForRequestIsRunning(true));
    EXPECT_EQ(boxes.Requests().size(), 1u);
    // With false the same question is answered silently, so the number of boxes stays at one.
    EXPECT_TRUE(KV61RT::CheckForRequestIsRunning(false));
    EXPECT_EQ(boxes.Requests().size(), 1u);
    KV61RT::SetEditStatus(7);
    bool seen = false;
    int status = 0;
    // Read from a second thread to show that the flags are shared by all threads and not kept per
    // thread.
    std::thread worker([&] {
        seen = KV61RT::RequestIsRunning();
        status = KV61RT::GetEditStatus();
    });
    // The join must come before seen and status are read, since the worker writes them without a
    // lock.
    worker.join();
    EXPECT_TRUE(seen);
    EXPECT_EQ(status, 7);
    KV61RT::SetRequestState(false);
    KV61RT::SetEditStatus(0);
}

TEST_F(KV61RTDBFolders, GlobalComparerIsLoadedOnce)
{
    std::unique_ptr<KV61RT::TKV61RT_Dev_DB_Global> db(KV61RT::NewKV61RTDB<KV61RT::TKV61RT_Dev_DB_Global>());
    db->InitDB(GlobalDB());
    db->SetStorageStrValue("RegInfoComp\\Conditions",
                           "Conditions\n\tC\n\t\tRegName = Tset\n\t\tValue = 012C\n\t\tText = T\n");
    int reads = 0;
    // Set after the conditions are stored, so that write is not counted; only reads caused by the
    // comparer calls are.
    db->Connection()->SetOnTrace([&](const QString& sql) {
        if (sql.contains("tblStorage")) ++reads;
    });
    EXPECT_EQ(db->GetRegInfoComparer()->Count(), 1);
    EXPECT_EQ(db->GetRegInfoComparer()->Count(), 1);
    EXPECT_EQ(reads, 1);
}

TEST_F(KV61RTDBFolders, MapLooksUpValuesByFullName)
{
    std::unique_ptr<KV61RT::TMap> map(KV61RT::NewKV61RTMap<KV61RT::TMap>());
    map->SetMBInfoLib(&MBInfoLib);
    auto db = OpenTestDB();
    // The structure is created under the cluster's own name and attached before the database fills
    // in registers and data.
    for (const char* name : {"MapSInfo_ERInfo", "MapSetingsB_UST", "MapSetingsB_UserInfo"}) {
        auto* c = new KV61RT::TCluster;
        c->setObjectName(name);
        c->SetStructur(map->StructurLib()->CreateItem(name));
        map->ClusterLib()->AddItem(c);
        db->FillClusterInfo(c, true);
        db->FillCluster(c, map->RegTypeLib(), &MBInfoLib);
    }
    EXPECT_NE(map->GetRegStrValue("MapSInfo_ERInfo\\VerCPU_C"), "<Error>");
    // "<Error>" is the text for a failed lookup, given for an unknown register as well as for a
    // path that names no register; the variant form answers null.
    EXPECT_EQ(map->GetRegStrValue("MapSInfo_ERInfo\\VerXX_C"), "<Error>");
    EXPECT_TRUE(map->GetRegValueByName("MapSInfo_ERInfo\\VerXX_C").isNull());
    EXPECT_EQ(map->GetRegStrValue("MapSInfo_ERInfo"), "<Error>");
    // The text is decimal: 1000 is 03E8 in the register.
    EXPECT_EQ(map->GetRegStrValue("MapSetingsB_UST\\ToAI_Ix_GRP2_Tset"), "1000");
    std::vector<KV61RT::TRegWithData*> regs;
    EXPECT_TRUE(map->TryGetDirRegsWithData("MapSetingsB_UST\\ToAI_Ix_GRP1", regs));
    EXPECT_EQ(regs.size(), 7u);

    // The user's own names come from the user information cluster.
    KV61RT::TKV61RT_UserInfoNames names("MapSetingsB_UserInfo");
    names.Init(map->ClusterLib(), "K1=Bit1;Dev_STATION");
    QString station;
    // Looked up by the register path after the ";", not by the name K1; the answer is that
    // register's text.
    EXPECT_TRUE(names.FindUserNameValue("Dev_STATION", station));
    EXPECT_EQ(station, "ПС Северная");
    EXPECT_FALSE(names.FindUserNameValue("Dev_NONE", station));

    TModbusConnection line;
    map->ModBus()->MBClient()->SetConnection(&line);
    map->ModBus()->MBClient()->SetServerAddress(5);
    // The connection was never opened, so at address 5 it is inactive. Address 0 means emulation,
    // which counts as active without a line.
    EXPECT_FALSE(map->Emul());
    EXPECT_FALSE(map->IsConnectionActive());
    map->ModBus()->MBClient()->SetServerAddress(0);
    EXPECT_TRUE(map->Emul());
    EXPECT_TRUE(map->IsConnectionActive());
    // line is declared after map and so destroyed before it; the client must let go of the pointer
    // first.
    map->ModBus()->MBClient()->SetConnection(nullptr);
}

TEST(KV61RTMapDirs, StringDirectoryJoinsItsTexts)
{
    std::unique_ptr<KV61RT::TMap> map(KV61RT::NewKV61RTMap<KV61RT::TMap>());
    auto* type = new KV61RT::TRegTypeString("tsText");
    map->RegTypeLib()->AddItem(type);
    KV61RT::TStructur* s = map->StructurLib()->CreateItem("S");
    int offset = 0;
    // Offsets run on from the sizes: D_A at 0 with 2 bytes, D_B at 2 and D_C at 3, which fills the
    // 4 bytes of data created below.
    for (const auto& [name, size] : {std::pair{"D_A", 2}, std::pair{"D_B", 1}, std::pair{"D_C", 1}}) {
        auto* info = new KV61RT::TRegInfo(name, quint32(offset), quint32(size), -1);
        info->fRegType = type;
        s->AddRegInfo(info);
        offset += size;
    }
    auto* c = new KV61RT::TCluster;
    c->setObjectName("S");
    c->SetStructur(s);
    c->CreateData(4);
    c->CreateRegWithDataByStructur();
    // The explicit length 4 keeps the final zero byte. The parts are then "AB", "C" and an empty
    // text, and the directory D joins them to "ABC".
    c->Data()->AssignData(QByteArray("ABC\0", 4));
    map->ClusterLib()->AddItem(c);
    EXPECT_EQ(map->GetDirStrValue("S\\D"), "ABC");
    EXPECT_EQ(map->GetDirStrValue("S\\Nope"), "<Error>");
}
