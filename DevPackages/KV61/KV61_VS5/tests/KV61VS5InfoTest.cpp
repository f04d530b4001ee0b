// The KV61-VS5 device object on an emulated client over copies of the built model database: its register
// group, the identity and ratio reads, the scan list's handler beside the window's own listeners, the
// user-info message, the type code it keeps to itself, translations and a change of register map.

#include "VS5Fixture.h"

#include "uKV61VS5_Info.h"

#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uDBAutoFill.h"
#include "uKVMessages.h"

#include <QEvent>
#include <QWidget>
#include <memory>

namespace {

// Counts the user-info messages it gets.
class TCountingWindow : public QWidget
{
public:
    // The cast relies on the type check above it, because only an event with the
    // WM_UPDATE_USER_INFO number is taken for a TUpdateUserInfoEvent. Every other event goes on to
    // QWidget, so the window still behaves normally.
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::Type(WM_UPDATE_USER_INFO)) {
            ++Received;
            DevObj = static_cast<TUpdateUserInfoEvent*>(e)->DevObj;
            return true;
        }
        return QWidget::event(e);
    }
    int Received = 0;
    // Sender named by the last message, not owned; null until one arrives.
    QObject* DevObj = nullptr;
};

class KV61VS5Info : public VS5Program
{
protected:
    // Undoes StartInfo in reverse order. The device object does not own the map, so it goes first,
    // and the map is deleted here. The global is then cleared so that no later test finds a
    // dangling pointer.
    void TearDown() override
    {
        fInfo.reset();
        delete KV61VS5_ModBusMap;
        KV61VS5_ModBusMap = nullptr;
        DestroyKV61_LibRK5();
        VS5Program::TearDown();
    }
    // The order matters: the program environment comes first, then the library, the global map and
    // last the device object. A test that changes the model database does so before this call, so
    // that the map and the object are built from the changed rows.
    void StartInfo(bool Emul = true, const QString& Lang = QStringLiteral("Ru"))
    {
        StartProgram(Lang);
        CreateKV61_LibRK5();
        KV61VS5_ModBusMap = new TKV61VS5_ModBusMap(nullptr);
        fInfo = std::make_unique<TKV61VS5_Info>();
        fInfo->SetEmul(Emul);
        fInfo->SetAdres(5);
    }
    QStringList GroupNames() const
    {
        QStringList names;
        for (int i = 0; i < fInfo->DBLetter->Regs()->Count(); ++i)
            names << fInfo->DBLetter->Regs()->Items(i)->Name();
        return names;
    }
    // Reads the whole group and waits for the listeners.
    void ReadAll()
    {
        int reads = 0;
        // Kept in a named variable because removeAll below needs the same event to find it in the
        // list.
        const TNotifyEvent counter([&](QObject*) { ++reads; });
        fInfo->OnLetterReadAllRegs.append(counter);
        fInfo->ReadAllRegs();
        ASSERT_TRUE(SpinUntil([&] { return reads > 0; }));
        fInfo->OnLetterReadAllRegs.removeAll(counter);
    }
    // Gives a register's bytes as spaced upper-case hex, so the bytes 0x01 0x90 become "01 90". A
    // name absent from the group gives "none", which keeps a missing register distinct from one
    // with empty data.
    QByteArray Data(const char* Name) const
    {
        TMBReg* reg = fInfo->DBLetter->Regs()->GetItemByName(QString::fromLatin1(Name));
        return reg ? reg->DataAr().toHex(' ').toUpper() : QByteArray("none");
    }
    std::unique_ptr<TKV61VS5_Info> fInfo;
};

} // namespace

TEST_F(KV61VS5Info, HoldsTheNineRegistersInOrderAndReadsTheIdentity)
{
    StartInfo();
    EXPECT_EQ(GroupNames(), KV61VS5::cDevInfoRegs());
    // Building the object must queue no request; the values checked below come only from the
    // explicit read.
    EXPECT_EQ(fInfo->Client->CountPendingTransactions(), 0);
    ReadAll();
    EXPECT_EQ(fInfo->Spec(), "341120");
    EXPECT_EQ(fInfo->Serial(), "00000042");
    EXPECT_EQ(fInfo->POVers(), "3.07");
    EXPECT_EQ(fInfo->SubStation(), "Б-5");
    EXPECT_EQ(fInfo->Fider(), "Ф-4");
    EXPECT_EQ(fInfo->DevType(), "KV61_VS5");
    QString caption, value;
    EXPECT_TRUE(fInfo->GetRegValues(KV61VS5::TInfoRegValueTypeVS5::irvStation, caption, value));
    EXPECT_EQ(caption, "Подстанция");
    EXPECT_EQ(value, "Б-5");
    EXPECT_TRUE(fInfo->GetRegValues(KV61VS5::TInfoRegValueTypeVS5::irvVersion, caption, value));
    EXPECT_EQ(value, "3.07");
}

TEST_F(KV61VS5Info, TheRatioReadAsksForTheFourRatiosOnly)
{
    StartInfo();
    bool done = false;
    fInfo->OnLetterReadAllRegs.append(TNotifyEvent([&](QObject*) { done = true; }));
    fInfo->GetKTInfo();
    ASSERT_TRUE(SpinUntil([&] { return done; }));
    EXPECT_EQ(Data("CONFIG_KTT_vn"), "01 90");
    EXPECT_EQ(Data("CONFIG_KTT_nn"), "00 C8");
    EXPECT_EQ(Data("CONFIG_KTT0"), "00 32");
    EXPECT_EQ(Data("CONFIG_KTN"), "00 64");
    TMBReg* ktn = fInfo->DBLetter->Regs()->GetItemByName(QStringLiteral("CONFIG_KTN"));
    ASSERT_NE(ktn, nullptr);
    // Compared as a number: the address is decimal 259, not hex.
    EXPECT_EQ(ktn->Adress(), 259u);
    // The identity stays unread.
    EXPECT_EQ(fInfo->Spec(), "");
}

TEST_F(KV61VS5Info, WithoutTheVersionRegisterTheVersionIsAnError)
{
    // Removing the row before the start leaves eight of the nine registers in the group.
    Run(Model(), "DELETE FROM AddressMap WHERE Name = 'INFO_VERPO'");
    StartInfo();
    EXPECT_EQ(fInfo->DBLetter->Regs()->Count(), 8);
    EXPECT_EQ(fInfo->POVers(), "<Error>");
    // Both start as "x", so finding them empty proves that the failed call clears them rather than
    // leaving them alone.
    QString caption = "x", value = "x";
    EXPECT_FALSE(fInfo->GetRegValues(KV61VS5::TInfoRegValueTypeVS5::irvVersion, caption, value));
    EXPECT_TRUE(caption.isEmpty());
    EXPECT_TRUE(value.isEmpty());
}

// The scan list and the emulated list add their handler at every refresh and detach with an empty one
// before they go; the window's own listener must survive that.
TEST_F(KV61VS5Info, TheListHandlerIsAddedOnceAndAnEmptyOneTakesOnlyItBack)
{
    StartInfo();
    int window = 0, list = 0;
    const TNotifyEvent own([&](QObject*) { ++window; });
    fInfo->OnLetterReadAllRegs.append(own);
    const TNotifyEvent handler([&](QObject* Sender) {
        // Listeners receive the device object as sender, not the register group that did the
        // reading.
        EXPECT_EQ(Sender, fInfo.get());
        ++list;
    });
    fInfo->SetOnAdditionalRegResive(handler);
    // The second call passes the same handler; one read must still raise the list count by just
    // one.
    fInfo->SetOnAdditionalRegResive(handler);
    ReadAll();
    EXPECT_EQ(list, 1);
    EXPECT_EQ(window, 1);

    fInfo->SetOnAdditionalRegResive(TNotifyEvent());
    ReadAll();
    EXPECT_EQ(list, 1);
    EXPECT_EQ(window, 2);
    // ReadAll has taken its own counter off again, so the one entry left is the window's.
    EXPECT_EQ(fInfo->OnLetterReadAllRegs.size(), 1);
}

// The closed-window step has no count to check: it passes if the call leaves the destroyed window
// alone. The second object differs in being emulated, and that alone must keep its window's count
// at zero.
TEST_F(KV61VS5Info, UserInfoGoesOnlyToTheOpenWindowOfARealRelay)
{
    StartInfo(false);
    auto window = std::make_unique<TCountingWindow>();
    fInfo->UpdateUserInfo(); // no window yet
    fInfo->SetDevRootCtl(window.get());
    fInfo->UpdateUserInfo();
    // Lets a posted message reach the window before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->Received, 1);
    EXPECT_EQ(window->DevObj, fInfo.get());
    window.reset();
    fInfo->UpdateUserInfo(); // the window went
    QCoreApplication::processEvents();

    TKV61VS5_Info emulated;
    emulated.SetEmul(true);
    TCountingWindow other;
    emulated.SetDevRootCtl(&other);
    emulated.UpdateUserInfo();
    QCoreApplication::processEvents();
    EXPECT_EQ(other.Received, 0);
}

TEST_F(KV61VS5Info, AnAssignedTypeCodeChangesNothing)
{
    StartInfo();
    ReadAll();
    fInfo->SetVirtualSpec(QStringLiteral("1234"));
    // The condition is never true, so this simply runs the event loop for 200 ms, giving a delayed
    // request time to show up in the pending count.
    SpinUntil([] { return false; }, 200);
    EXPECT_EQ(fInfo->Client->CountPendingTransactions(), 0);
    ReadAll();
    // The emulated data still holds 341120, so the assigned 1234 was not stored there either.
    EXPECT_EQ(fInfo->Spec(), "341120");
}

// Covers three cases: a text with a pair is translated, an empty text stays empty, and a text
// without a pair comes back unchanged.
TEST_F(KV61VS5Info, TranslatesThroughTheModelsPairs)
{
    StartInfo(true, QStringLiteral("En"));
    fInfo->ReadLangTranslations();
    EXPECT_EQ(fInfo->GetLangTranslation(QStringLiteral("Пуск")), "Start");
    EXPECT_EQ(fInfo->GetLangTranslation(QString()), "");
    EXPECT_EQ(fInfo->GetLangTranslation(QStringLiteral("Стоп")), "Стоп");
}

// A second map over another model database: the object reads that one's emulation data from then on.
TEST_F(KV61VS5Info, AnotherMapGivesTheNextReadItsData)
{
    ASSERT_TRUE(QFile::copy(Model(), ProgFile("DevMap/KV61/KV61_VS5_b.db")));
    // Only the copy is changed, so the serial number tells which database a read used: 00000042
    // from the first, 00000007 from the copy.
    Run(ProgFile("DevMap/KV61/KV61_VS5_b.db"), "UPDATE RegData SET EmulData = X'00000007' WHERE RegName = 'INFO_SN'");
    Exec("INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES "
         "(399, 'NVL', 1, 62, 'KV61-VS5', 'KV61-VS5', 'KV61/KV61_VS5/libkgKV61_VS5.so', 'KV61_VS5_b.db')");
    Exec("INSERT INTO LibInfo (LibID, Active, Alias, FormClass) VALUES (399, 1, 'KV61-VS5', 'TFRMKV61VS5')");
    StartInfo();
    ReadAll();
    EXPECT_EQ(fInfo->Serial(), "00000042");
    // The map's constructor is given neither device nor database, so the device must be switched
    // before the second map is built.
    SetDeviceID(399);
    std::unique_ptr<TKV61VS5_ModBusMap> other(new TKV61VS5_ModBusMap(nullptr));
    ASSERT_TRUE(other->DBConnected());
    fInfo->AssignModBusMap(other.get());
    ReadAll();
    EXPECT_EQ(fInfo->Serial(), "00000007");
    EXPECT_EQ(fInfo->ModBusMap(), other.get());
    // The second map is a local and dies at the end of this test, before TearDown runs. The device
    // object still refers to it, so it has to go first; the reset in TearDown then finds nothing
    // to do.
    fInfo.reset();
}
