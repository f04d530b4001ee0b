// A page's register group bound to the family's device object: the map's database, type container
// and storage, the device's client and passwords, controls made for named registers, and the register
// list module read over the emulated client.

#include "KV61TestModelFixture.h"

#include "ExtCtrls.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_DevInfo.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "KV61/KV61Forms/Units/uRegsListContainer.h"
#include "MBRegTypeItems.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "TStrings.h"
#include "TestWait.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uKVDevInfo.h"
#include "uKV_ModBusMap.h"

#include <QDir>
#include <QFile>

using namespace KV61;

namespace {

// The test model's device object with the second password level.
class TKV61Bound_Info : public TKV61Common_Info
{
public:
    explicit TKV61Bound_Info(QObject* AOwner = nullptr) : TKV61Common_Info(AOwner) {}
    QString DevStatus(bool& Halth) override
    {
        Halth = true;
        return {};
    }
    int DICount() override { return 0; }
    int KLCount() override { return 0; }
    void CreateKVPassword() override
    {
        // The guard makes a repeated call harmless; otherwise the second level would be added
        // again each time.
        if (!Passwords().empty()) return;
        TKV61Common_Info::CreateKVPassword();
        // Added after the base class's passwords, with key 2, the level TBoundLevelPage asks for
        // in the password test.
        AddPassword(QStringLiteral("SET_PSWD_C"))->PasswordKey = 2;
    }
};

class TKV61Bound_DevInfo : public TKV61Common_DevInfo
{
public:
    explicit TKV61Bound_DevInfo(bool IsEmul) : TKV61Common_DevInfo(IsEmul)
    {
        // Selects TKV61Bound_Info as the class of the info object, matching the type the fixture
        // asks MakeEmulatedInfo for.
        cKV61Common_Info = KV61Common_InfoClass<TKV61Bound_Info>();
    }
};

// A page that names its password level through GetKVPasswordKey, the value GetPasswordObjByPage
// looks up.
class TBoundLevelPage : public TfrmKV61_Page
{
public:
    explicit TBoundLevelPage(int Key) : fKey(Key) {}
    int GetKVPasswordKey() override { return fKey; }

private:
    int fKey;
};

class KV61RegisterBinding : public KV61TestModelFixture
{
protected:
    void SetUp() override
    {
        FormsOnKVLib::SetUp();
        StartOnTheTestModel(QStringLiteral("En"));
        // An ASSERT inside a helper leaves just that helper, so the failure has to be checked here
        // before the device object is built on a model that isn't there.
        if (HasFatalFailure()) return;
        fInfo = MakeEmulatedInfo<TKV61Bound_DevInfo, TKV61Bound_Info>();
        ASSERT_NE(fInfo, nullptr);
    }
    void TearDown() override
    {
        // The order matters: fInfo works with the map's connection, types and storage, so it goes
        // before fMap, and the library goes after both.
        fInfo.reset();
        fMap.reset();
        DestroyKV61_Lib();
        SetDeviceID(0);
        FormsOnKVLib::TearDown();
    }

    std::unique_ptr<TKV61Bound_Info> fInfo;
};

} // namespace

// Checks by identity, not by value, that the page's group shares the device's connection, client
// and type container instead of getting its own.
TEST_F(KV61RegisterBinding, PageGroupTakesTheDevicesDatabaseTypesAndClient)
{
    TDBMBRegsAutoFill fill;
    TMBLetterAutoFill letter, other;
    // The "!" in the name stands for the channel: with channel 2, SET_MTZ!_I is filled in as
    // SET_MTZ2_I.
    fill.RegNameList()->Add("SET_MTZ!_I");
    InitAutoFillObjects(fInfo.get(), &fill, &letter, 2, true);
    EXPECT_EQ(fill.DBConnection(), fMap->DBCon);
    EXPECT_EQ(fill.MBLetter(), &letter);
    EXPECT_EQ(fill.ChanelID(), 2);
    EXPECT_EQ(letter.Client(), fInfo->Client);
    EXPECT_EQ(letter.Regs()->MBTypeInfo(), fMap->ti);
    ASSERT_EQ(letter.Regs()->Count(), 1);
    EXPECT_EQ(letter.Regs()->Items(0)->Name(), "SET_MTZ2_I");

    // A fill that has a group keeps it.
    InitAutoFillObjects(fInfo.get(), &fill, &other, 2, false);
    EXPECT_EQ(fill.MBLetter(), &letter);

    // The new type lands in the map's container, so everything that shares this container sees it.
    EXPECT_EQ(AddRegTypeItem(fInfo.get(), &fill, rtNum, "NUM_I"), 1);
    EXPECT_NE(fMap->ti->TypeNumbers()->GetItemByName("NUM_I"), nullptr);
}

TEST_F(KV61RegisterBinding, PagePasswordIsTheLevelThePageNames)
{
    fInfo->CreateKVPassword();
    TBoundLevelPage guarded(2);
    // The lookup also has a side effect: it records the page's level in fInfo->KVPasswordKey.
    TKV61_Password* pswd = GetPasswordObjByPage(&guarded, fInfo.get());
    ASSERT_NE(pswd, nullptr);
    EXPECT_EQ(pswd->PasswordKey, 2);
    EXPECT_EQ(fInfo->KVPasswordKey, 2);

    TPanel plain;
    // A plain panel names no level. The result is null and the recorded level stays at 2 instead
    // of being reset.
    EXPECT_EQ(GetPasswordObjByPage(&plain, fInfo.get()), nullptr);
    EXPECT_EQ(fInfo->KVPasswordKey, 2);
}

TEST_F(KV61RegisterBinding, TextsInTheModelsStorage)
{
    SaveStrToStorage(fInfo.get(), "S", "K", "a|b");
    // The separator is turned into a line break on loading only; the stored text remains "a|b", as
    // the raw read of S\K shows. A null QChar means no replacement.
    EXPECT_EQ(LoadStrFromStorage(fInfo.get(), "S", "K", QChar('|')), "a\nb");
    EXPECT_EQ(LoadStrFromStorage(fInfo.get(), "S", "K", QChar()), "a|b");
    EXPECT_EQ(fMap->GetStorageStrValue("S\\K"), "a|b");
    TStringList lines;
    LoadStringsFromStorage(fInfo.get(), "S", "K", &lines, QChar('|'));
    EXPECT_EQ(lines.Count(), 2);
    SaveStringsToStorage(fInfo.get(), "S", "L", &lines);
    // A string list is stored with a CR LF after each line, including the last.
    EXPECT_EQ(LoadStrFromStorage(fInfo.get(), "S", "L", QChar()), "a\r\nb\r\n");
    // A missing key gives an empty string, not an error.
    EXPECT_EQ(LoadStrFromStorage(fInfo.get(), "S", "none", QChar('|')), "");

    KVLib->SetStorageStrValue("Export\\DeviceInfo.Ru", "device info");
    // The language is part of the key: with Ident "Ru" the text is taken from
    // Export\DeviceInfo.Ru.
    ProgLanguage.Ident = QStringLiteral("Ru");
    EXPECT_EQ(GetDevInfoStorageStr(), "device info");
}

TEST_F(KV61RegisterBinding, ControlsMadeForNamedRegisters)
{
    TPanel page, page2, page3;
    TDBMBRegsAutoFill fill;
    TMBLetterAutoFill letter;
    for (const char* name : {"SET_FLAGS", "SET_MODE", "SET_I1"})
        fill.RegNameList()->Add(name);
    InitAutoFillObjects(fInfo.get(), &fill, &letter, 0, true);
    TControlList made;
    // The last argument picks the byte order kept in the control's HiFirst property: 1 sets it, -1
    // in the second call clears it.
    CreateKVControls(made, &page, {"SET_MODE", "SET_I1"}, &fill, &letter, true, 0, 10, 100, 20, 4, 1);
    ASSERT_EQ(made.size(), 2);
    EXPECT_TRUE(made[0]->property("HiFirst").toBool());
    TControlList left;
    CreateKVControls(left, &page2, {"SET_MODE"}, &fill, &letter, true, 0, 10, 100, 20, 4, -1);
    ASSERT_EQ(left.size(), 1);
    EXPECT_FALSE(left[0]->property("HiFirst").toBool());

    TControlList placed;
    QList<TMBReg*> updated;
    CreateKVControlsWithBounds(
        placed, &page3, {"SET_I1", "SET_MODE"}, &fill, &letter, true, 0, 10, 100, 20, 4, 0,
        [](int Key, TSmallBound& Bound) {
            // Key counts the names from 0, so 1 is SET_MODE. Returning false keeps the computed
            // place; returning true takes the bounds filled in here.
            if (Key != 1) return false;
            Bound.FLeft = 300;
            Bound.FTop = 150;
            return true;
        },
        [&updated](TMBReg* Reg) { updated << Reg; });
    ASSERT_EQ(placed.size(), 2);
    EXPECT_EQ(placed[1]->Top(), 150);
    EXPECT_NE(placed[0]->Top(), 150);
    // The register callback runs for both controls, also for the one whose bounds were not
    // replaced.
    EXPECT_EQ(updated.size(), 2);
}

TEST_F(KV61RegisterBinding, RegisterListModuleIndexesWhatItRead)
{
    QObject owner;
    TKV61_RegList* list = TKV61_RegList::CreateAndInit(&owner, fInfo.get());
    EXPECT_EQ(list->DBLetter->Client(), fInfo->Client);
    for (const char* name : {"SET_MODE", "SET_I1"})
        list->DBAutoFill->RegNameList()->Add(name);
    // The registers must be filled from the names before the read; ReadAllRegs works on what
    // FillRegs has put into the group.
    list->DBAutoFill->FillRegs();
    QObject* sender = nullptr;
    list->ReadAllRegs(TNotifyEvent([&sender](QObject* Sender) { sender = Sender; }));
    // The answer comes through the event loop, so the test spins until the notification has
    // delivered its sender.
    ASSERT_TRUE(SpinUntil([&] { return sender != nullptr; }, 5000));
    EXPECT_EQ(sender, list->DBLetter);
    EXPECT_EQ(list->RegNameCount(), 2);
    // The index does not follow the order of adding: SET_MODE was added first, yet index 0 is
    // SET_I1.
    EXPECT_EQ(list->GetRegObject(0, true)->Name(), "SET_I1");
    EXPECT_EQ(list->GetRegObject(100, true), nullptr);
    EXPECT_EQ(list->GetRegObject("SET_MODE"), list->DBLetter->Regs()->GetItemByName("SET_MODE"));
    EXPECT_EQ(list->GetRegValue("SET_MODE"), 3);
    // An unknown name gives 0, the same as a register that holds 0. Where that matters, ask
    // GetRegObject first: an index outside the list gives null there.
    EXPECT_EQ(list->GetRegValue("NOPE"), 0);
}
