/*
 * Checks device descriptors, the two registries that list them and the events sent to a window
 * about device objects. Small stand-alone descriptors with fixed names replace those of a package,
 * so no database is needed. Tests that use the registries allocate them through a local object,
 * which frees them on leaving the test; a registration puts its descriptors in on construction and
 * takes them out on destruction. The event test posts to a sink and delivers the queue by hand.
 */
#include "TEncoding.h"
#include "uKVDevInfo.h"
#include "uKVMessages.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

// A model descriptor as a package writes one: fixed names, nothing else.
class TTestInfo : public TKVDevInfo
{
public:
    // The names are fixed at construction, so a test can create several descriptors that differ in
    // one name alone.
    TTestInfo(QString Name, QString Ident) : fName(std::move(Name)), fIdent(std::move(Ident)) {}
    QString DeviceName() const override { return fName; }
    QString DevIdentName() const override { return fIdent; }
    TMBReg* GetHeadReg() override { return nullptr; }
    QObject* CreateDevInfo(std::uint8_t) override { return nullptr; }
    QWidget* CreateDevForm(QObject*, QObject*) override { return nullptr; }

private:
    QString fName;
    QString fIdent;
};

// A device object that keeps its descriptor.
class TOwnedDevice : public QObject, public IBaseOwner
{
    Q_OBJECT
    Q_INTERFACES(IBaseOwner)
public:
    // Q_INTERFACES above is what lets qobject_cast find IBaseOwner on a plain QObject pointer. The
    // descriptor is stored and not owned.
    void SetBaseOwner(TKVDevInfo* ABaseOwner) override { Owner = ABaseOwner; }
    TKVDevInfo* Owner = nullptr;
};

// The registries exist for one test.
struct TRegistries
{
    // A test has to declare this object before it uses DevInfoList or EmulInfoList. Its destructor
    // may run after the registries were already freed by hand, as one test below does.
    TRegistries() { AllocDevInfoListSpace(); }
    ~TRegistries() { FreeDevInfoListSpace(); }
};

// Gives the bytes a device would send, one per Cyrillic letter, where UTF-8 takes two.
QByteArray Cp1251(const QString& Text)
{
    return TEncoding::GetEncoding(1251)->GetBytes(Text);
}

// Collects the events a window would get.
class TEventSink : public QObject
{
public:
    // Each event leaves its type, and the two known kinds also leave the object they carry. The
    // guarded pointer is read at delivery, so an object deleted in the meantime is recorded as
    // null. Returning true marks the event as handled and keeps it from QObject.
    bool event(QEvent* e) override
    {
        if (auto* init = dynamic_cast<TDevFormInitializedEvent*>(e)) Forms << init->Form.data();
        if (auto* info = dynamic_cast<TUpdateUserInfoEvent*>(e)) DevObjs << info->DevObj.data();
        Types << int(e->type());
        return true;
    }
    QList<int> Types;
    QList<QObject*> Forms;
    QList<QObject*> DevObjs;
};

} // namespace

// Blanks, zeros and line ends are cut from both ends of the reply and the rest must equal the
// ident byte for byte in Windows-1251. So the nine bytes of a zero, a blank, KV610, CR and LF
// match, while a zero in the middle, an extra X or other letter case does not. A reply needs at
// least two bytes: K alone fails, K with a zero passes.
TEST(KVDevInfo, CheckHeadRegComparesTrimmedAnsiTextExactly)
{
    const QString cyrIdent = QStringLiteral("МТЗ-610");
    struct Case
    {
        QString Ident;
        // Replies containing zeros are built with an explicit length, since a C string would end
        // at the first one. The literal with the inner zero is split in two because \010 would be
        // read as a single octal escape.
        QByteArray Reply;
        bool Match;
    } cases[] = {
        {"K", QByteArray("K"), false}, // one byte never matches
        {"K", QByteArray("K\0", 2), true},
        {"KV610", QByteArray(""), false},
        {"", QByteArray("  \0\0", 4), false}, // no ident: nothing matches, not even blanks
        {"KV610", QByteArray("KV610"), true},
        {"KV610", QByteArray("  KV610  "), true},
        {"KV610", QByteArray("KV610\0\0\0\0", 9), true},
        {"KV610", QByteArray("\0 KV610\r\n", 9), true},
        {"KV610", QByteArray("kv610"), false},
        {"KV610",
         QByteArray("KV6\0"
                    "10",
                    6),
         false}, // a zero inside is part of the text
        {"KV610", QByteArray("KV610X"), false},
        {cyrIdent, Cp1251(cyrIdent) + QByteArray(3, '\0'), true},
        {cyrIdent, Cp1251(QStringLiteral("мтз-610")), false},
        {cyrIdent, cyrIdent.toUtf8(), false}, // the device speaks Windows-1251, not UTF-8
    };
    for (const Case& c : cases) {
        TTestInfo info(QStringLiteral("Dev"), c.Ident);
        // The reply is printed in hex, as zeros and Cyrillic bytes would not be readable in the
        // message.
        EXPECT_EQ(info.CheckHeadReg(c.Reply), c.Match)
            << c.Ident.toStdString() << " / " << c.Reply.toHex().data();
    }
}

// The descriptor asks the object for IBaseOwner and reports whether it could hand itself over; an
// object without the interface and a null pointer both give false.
TEST(KVDevInfo, AssignBaseOwnerOnlyToObjectsThatKeepIt)
{
    TTestInfo info(QStringLiteral("Dev"), QStringLiteral("ID"));
    TOwnedDevice owned;
    QObject plain;
    EXPECT_TRUE(info.AssignBaseOwner(&owned));
    EXPECT_EQ(owned.Owner, &info);
    EXPECT_FALSE(info.AssignBaseOwner(&plain));
    EXPECT_FALSE(info.AssignBaseOwner(nullptr));
    // These two answers come from the base class, as the test descriptor overrides neither: a
    // database counts as connected, and no custom form is made.
    EXPECT_TRUE(info.DBConnected());
    EXPECT_EQ(info.CreateCustomForm(nullptr, &owned, KVServiceCode), nullptr);
}

// With two descriptors of one name the two lookups differ: GetDevInfo gives the one added last,
// TryGetKVDevInfoByName the one added first. Callers that need a particular one depend on this
// order.
TEST(KVDevInfo, RegistryFindsLaterByGetDevInfoAndEarlierByName)
{
    TRegistries registries;
    TTestInfo first(QStringLiteral("KV610"), QStringLiteral("A"));
    TTestInfo second(QStringLiteral("KV610"), QStringLiteral("B"));
    TTestInfo other(QStringLiteral("KV61"), QStringLiteral("C"));
    TDevInfoListProxy* list = DevInfoList();
    ASSERT_NE(list, nullptr);
    list->Add(&first);
    list->Add(&second);
    list->Add(&other);

    EXPECT_EQ(list->GetDevInfo(QStringLiteral("KV610")), &second);
    // Preset to an unrelated descriptor, so that a hit has to overwrite it; the failing calls
    // below must likewise replace it with null.
    TKVDevInfo* found = &other;
    ASSERT_TRUE(TryGetKVDevInfoByName(QStringLiteral("KV610"), list, found));
    EXPECT_EQ(found, &first);

    // Names are compared exactly; absence is reported, never raised.
    EXPECT_EQ(list->GetDevInfo(QStringLiteral("kv610")), nullptr);
    EXPECT_FALSE(TryGetKVDevInfoByName(QStringLiteral("kv610"), list, found));
    EXPECT_EQ(found, nullptr);
    found = &other;
    EXPECT_FALSE(TryGetKVDevInfoByName(QString(), list, found));
    EXPECT_EQ(found, nullptr);
    // A null list counts as not found, so callers need no check of their own after the registries
    // are freed.
    EXPECT_FALSE(TryGetKVDevInfoByName(QStringLiteral("KV610"), nullptr, found));

    // Removal goes by address and not by name: the first KV610 stays and is now the one found. Two
    // entries remain, so index 2 is just past the end and gives null.
    list->Remove(&second);
    EXPECT_EQ(list->GetDevInfo(QStringLiteral("KV610")), &first);
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Last(), &other);
    EXPECT_EQ(list->Items(2), nullptr);
    EXPECT_EQ(EmulInfoList()->Count(), 0);
}

TEST(KVDevInfo, OperationProcedureIsToldOnlyWhenTheListIsActive)
{
    TRegistries registries;
    TTestInfo info(QStringLiteral("Dev"), QStringLiteral("ID"));
    QStringList told;
    // The expectation inside the procedure checks the object on each call; the list of words
    // checks which operations were told and in what order.
    AssignOperationProc([&](TObject* Obj, TOperation Op) {
        told << (Op == TOperation::opInsert ? "insert" : "remove");
        EXPECT_EQ(Obj, &info);
    });
    // As created, the registries keep the list and never call the procedure.
    DevInfoList()->Add(&info);
    DevInfoList()->Remove(&info);
    EXPECT_TRUE(told.isEmpty());

    // The first flag makes the list active, the second one, false here, tells it not to store. The
    // procedure is handed over from the registry, so both lists would call the same one.
    TDevInfoListProxy active(true, false);
    active.SetOperProc(DevInfoList()->OperProc());
    active.Add(&info);
    EXPECT_EQ(active.Count(), 0); // without the use-default flag the list keeps nothing
    active.Remove(&info);
    EXPECT_EQ(told, (QStringList{"insert", "remove"}));
}

// The placeholder is created once and reused: asking for address 3 and then 9 gives the same
// object, which now answers 9 to holders of either pointer. The descriptor never matches a reply,
// not even its own text, so it cannot be taken for a real device.
TEST(KVDevInfo, EmptyDescriptorMovesOnePlaceholderToTheLastAddress)
{
    TKVDevInfo_Empty empty;
    EXPECT_EQ(empty.DeviceName(), "<Empty>");
    EXPECT_EQ(empty.DevIdentName(), "<Empty>");
    EXPECT_FALSE(empty.CheckHeadReg(Cp1251(QStringLiteral("<Empty>"))));
    EXPECT_FALSE(empty.DBConnected());
    EXPECT_EQ(empty.GetHeadReg(), nullptr);

    QObject* at3 = empty.CreateDevInfo(3);
    QObject* at9 = empty.CreateDevInfo(9);
    ASSERT_NE(at3, nullptr);
    EXPECT_EQ(at3, at9);
    auto* global = qobject_cast<IDevGlobalInfo*>(at9);
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global->GetAdres(), 9);
    EXPECT_EQ(global->DeviceName(), "<DevName>");
    EXPECT_EQ(global->SubStation(), "<Sub>");
    EXPECT_EQ(global->Fider(), "<Fider>");
    EXPECT_TRUE(empty.AssignBaseOwner(at9));
    EXPECT_EQ(empty.CreateDevForm(nullptr, at9), nullptr);

    // A caller that frees the placeholder gets a new one next time, and the descriptor does not free
    // it a second time.
    delete at9;
    QObject* again = empty.CreateDevInfo(4);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(qobject_cast<IDevGlobalInfo*>(again)->GetAdres(), 4);
}

TEST(KVDevInfo, RegistrationAddsBothDescriptorsAndRemovesThemAgain)
{
    TRegistries registries;
    {
        TDevInfoRegistration reg(std::make_unique<TTestInfo>(QStringLiteral("KV61"), QStringLiteral("R")),
                                 std::make_unique<TTestInfo>(QStringLiteral("KV61"), QStringLiteral("E")));
        EXPECT_EQ(DevInfoList()->Last(), reg.Real());
        // The second argument goes to the emulation registry and not to the device one, so each
        // list has one entry here and none after the block.
        EXPECT_EQ(EmulInfoList()->Last(), reg.Emul());
    }
    EXPECT_EQ(DevInfoList()->Count(), 0);
    EXPECT_EQ(EmulInfoList()->Count(), 0);

    // Registries freed before a package goes: nothing to remove from, nothing breaks.
    auto late = std::make_unique<TDevInfoRegistration>(
        std::make_unique<TTestInfo>(QStringLiteral("A"), QString()), std::make_unique<TKVDevInfo_Empty>());
    // The registration outlives the lists on purpose: its destructor has to cope with a null
    // registry. The local TRegistries object then frees them a second time.
    FreeDevInfoListSpace();
    late.reset();
    EXPECT_EQ(DevInfoList(), nullptr);
}

TEST(KVDevInfo, FurtherRealDescriptorsRegisterAfterTheFirstAndGoWithIt)
{
    TRegistries registries;
    {
        // Filled with push_back and moved in below, because a vector of unique_ptr cannot be built
        // from an initializer list, which copies its elements.
        std::vector<std::unique_ptr<TKVDevInfo>> more;
        more.push_back(std::make_unique<TTestInfo>(QStringLiteral("KV61x"), QStringLiteral("T")));
        TDevInfoRegistration reg(std::make_unique<TTestInfo>(QStringLiteral("KV61"), QStringLiteral("R")),
                                 std::move(more),
                                 std::make_unique<TTestInfo>(QStringLiteral("KV61"), QStringLiteral("E")));
        ASSERT_EQ(DevInfoList()->Count(), 2);
        // The first descriptor takes index 0 and the further ones follow in the order given.
        // MoreReal counts the further ones alone, so MoreReal(0) is entry 1 of the registry and
        // MoreReal(1) is out of range and null.
        EXPECT_EQ(DevInfoList()->Items(0), reg.Real());
        EXPECT_EQ(DevInfoList()->Items(1), reg.MoreReal(0));
        EXPECT_EQ(reg.MoreReal(1), nullptr);
        EXPECT_EQ(EmulInfoList()->Last(), reg.Emul());
    }
    EXPECT_EQ(DevInfoList()->Count(), 0);
    EXPECT_EQ(EmulInfoList()->Count(), 0);
}

TEST(KVDevInfo, DeviceIdAndNamesAreKeptForTheNextCaller)
{
    SetDeviceID(7);
    EXPECT_EQ(GetDeviceID(), 7);
    SetDeviceAndIdentNames(QStringLiteral("KV610"), QStringLiteral("МТЗ"));
    QString name, ident;
    GetDeviceAndIdentNames(name, ident);
    EXPECT_EQ(name, "KV610");
    EXPECT_EQ(ident, "МТЗ");
    EXPECT_TRUE(DevMapPath().endsWith("/DevMap/"));
    // The ID is global, so it goes back to 0 for tests that run later in the same process.
    SetDeviceID(0);
}

TEST(KVMessages, EventsCarryGuardedObjects)
{
    // The numbers are pinned because the type sequence below is written with them, and sender and
    // receiver have to agree on each.
    EXPECT_EQ(WM_DEVFORM_INITIALIZED, 1725);
    EXPECT_EQ(WM_DEVFORM_DESTROYED, 1825);
    EXPECT_EQ(WM_UPDATE_USER_INFO, 2054);

    TEventSink sink;
    auto* form = new QObject;
    auto* gone = new QObject;
    QObject kept;
    ASSERT_TRUE(PostDevFormInitialized(form, &sink));
    ASSERT_TRUE(PostUpdateUserInfo(gone, &sink));
    ASSERT_TRUE(PostUpdateUserInfo(&kept, &sink));
    ASSERT_TRUE(PostDevFormDestroyed(&sink));
    delete gone; // freed before the main window gets to it
    // Delivers the queued events now and in posting order, without an event loop. The form is
    // deleted after this call, so its guarded pointer is still set on delivery.
    QCoreApplication::sendPostedEvents(&sink);
    delete form;

    EXPECT_EQ(sink.Types, (QList<int>{1725, 2054, 2054, 1825}));
    // Addresses alone are compared; the form is already deleted and is not touched through the
    // pointer.
    EXPECT_EQ(sink.Forms, (QList<QObject*>{form}));
    // The event for the deleted object still arrives, with null in its place.
    EXPECT_EQ(sink.DevObjs, (QList<QObject*>{nullptr, &kept}));
}

#include "KVDevInfoTest.moc"
