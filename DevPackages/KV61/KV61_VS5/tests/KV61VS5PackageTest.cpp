// The built plug-in loaded and unloaded as the program does, under library 302 of the program database:
// what it registers, the identification check, its database check, and the plug-in beside the KV61-RK5
// plug-in whose units it carries: each answers from its own register map.

#include "VS5Fixture.h"

#include "Exception.h"
#include "Forms.h"
#include "uKVLib.h"
#include "TMBReg.h"

#include <QLibrary>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace {

// Every test here runs with a bare main window in place, because a loaded plug-in leaves a child
// of that window behind as one of its traces, and FormsModules() counts those children.
class KV61VS5Package : public VS5Program
{
protected:
    void SetUp() override
    {
        VS5Program::SetUp();
        fMain = std::make_unique<QWidget>();
        Application()->SetMainWindow(fMain.get());
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the application drops its pointer before the widget is
        // destroyed, so it never holds a freed window, and the base fixture goes last.
        Application()->SetMainWindow(nullptr);
        fMain.reset();
        VS5Program::TearDown();
    }
    int FormsModules() const
    {
        int n = 0;
        // Looks at direct children only and compares class names as text, so the copies made by
        // two different plug-ins count alike: 2 with both loaded, 0 after unloading.
        for (QObject* c : fMain->children())
            n += QByteArray(c->metaObject()->className()) == "TDB_KV61RK5Forms" ? 1 : 0;
        return n;
    }
    // The type code an emulated relay of Desc answers once its identity has been read.
    static QString EmulatedSpec(TKVDevInfo* Desc)
    {
        std::unique_ptr<QObject> dev(Desc->CreateDevInfo(1));
        auto* info = qobject_cast<IDevGlobalInfo*>(dev.get());
        // ASSERT macros need a void function, so a failure comes back as text that equals no
        // expected code and shows up in the caller's comparison.
        if (!info) return QStringLiteral("no device object");
        bool read = false;
        // Set before the request, so an answer is caught whether it comes during
        // GetAdditionalReg() or later, while SpinUntil waits.
        info->SetOnAdditionalRegResive(TNotifyEvent([&](QObject*) { read = true; }));
        info->GetAdditionalReg();
        if (!SpinUntil([&] { return read; })) return QStringLiteral("no read");
        // The handler refers to the local flag and must not outlive it.
        info->SetOnAdditionalRegResive(TNotifyEvent());
        return info->Spec();
    }
    std::unique_ptr<QWidget> fMain;
};

} // namespace

TEST_F(KV61VS5Package, LoadingRegistersOnePairAndUnloadingTakesItBack)
{
    StartProgram();
    // The counts are taken before loading and later checks are relative to them, so the lists need
    // not start empty.
    const int real = DevInfoList()->Count(), emul = EmulInfoList()->Count();
    QLibrary lib(QStringLiteral(VORNA_VS5_DIR "/libkgKV61_VS5.so"));
    ASSERT_TRUE(lib.load()) << lib.errorString().toStdString();
    // Fatal on failure, because Last() below is the plug-in's own descriptor only if exactly one
    // was added to each list.
    ASSERT_EQ(DevInfoList()->Count(), real + 1);
    ASSERT_EQ(EmulInfoList()->Count(), emul + 1);
    EXPECT_EQ(FormsModules(), 1);
    TKVDevInfo* r = DevInfoList()->Last();
    TKVDevInfo* e = EmulInfoList()->Last();
    EXPECT_EQ(r->DeviceName(), "KV61-VS5");
    EXPECT_EQ(e->DeviceName(), "KV61-VS5");
    EXPECT_EQ(r->DevIdentName(), "KV61-VS5");
    EXPECT_TRUE(r->DBConnected());
    TMBReg* head = r->GetHeadReg();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->Name(), "INFO_DEVNAME");
    EXPECT_EQ(head->Adress(), 0u);
    EXPECT_EQ(head->CountInByte(), 16);

    // The 8 characters of the name and 8 spaces fill the 16 bytes of the head register. The
    // lower-case reply is given without padding, and the other model's name has the right length
    // but must still be refused.
    const struct
    {
        QByteArray Reply;
        bool Match;
    } cases[] = {{QByteArray("KV61-VS5") + QByteArray(8, ' '), true},
                 {"kv61-vs5", false},
                 {QByteArray("KV61-RK5") + QByteArray(8, ' '), false}};
    for (const auto& c : cases)
        EXPECT_EQ(r->CheckHeadReg(c.Reply), c.Match) << c.Reply.toStdString();

    // Address 5 comes back from GetAdres() and again as the ending of the window name,
    // frmKV61_VS5_5.
    std::unique_ptr<QObject> dev(r->CreateDevInfo(5));
    auto* info = qobject_cast<IDevGlobalInfo*>(dev.get());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetAdres(), 5);
    EXPECT_STREQ(dev->metaObject()->className(), "KV61VS5::TKV61VS5_Info");
    // A real relay's window is new every time.
    std::unique_ptr<QWidget> w1(r->CreateDevForm(fMain.get(), dev.get()));
    std::unique_ptr<QWidget> w2(r->CreateDevForm(fMain.get(), dev.get()));
    ASSERT_TRUE(w1 && w2);
    EXPECT_NE(w1.get(), w2.get());
    EXPECT_STREQ(w1->metaObject()->className(), "KV61VS5::TfrmKV61VS5");
    EXPECT_EQ(w1->objectName(), "frmKV61_VS5_5");
    // The windows go before the device object they were made for, and all of them before unload():
    // their destructors are code in the library and cannot run once it is unmapped.
    w1.reset();
    w2.reset();
    dev.reset();

    ASSERT_TRUE(lib.unload());
    EXPECT_EQ(DevInfoList()->Count(), real);
    EXPECT_EQ(EmulInfoList()->Count(), emul);
    EXPECT_EQ(FormsModules(), 0);
}

TEST_F(KV61VS5Package, ConnectedOnlyWithTheFormsAndTheModelDatabase)
{
    // Each row is a whole program run: take one file away, start, load, compare, unload, shut
    // down, put the file back. The row with nullptr removes nothing.
    const struct
    {
        const char* Removed;
        bool Connected;
    // The model database first: once the map has opened it, the data folder keeps a copy.
    } cases[] = {{"DevMap/KV61/KV61_VS5.db", false}, {"KV610Forms.db", false}, {nullptr, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Removed ? c.Removed : "both there");
        // Renamed before the program starts, so neither the start nor the loading can find the
        // file.
        if (c.Removed) ASSERT_TRUE(QFile::rename(ProgFile(c.Removed), ProgFile(c.Removed) + ".away"));
        StartProgram();
        QLibrary lib(QStringLiteral(VORNA_VS5_DIR "/libkgKV61_VS5.so"));
        ASSERT_TRUE(lib.load()) << lib.errorString().toStdString();
        EXPECT_EQ(DevInfoList()->Last()->DBConnected(), c.Connected);
        EXPECT_EQ(EmulInfoList()->Last()->DBConnected(), c.Connected);
        ASSERT_TRUE(lib.unload());
        DestroyKVLib();
        // Put back before the next row, so that each row lacks one file at most.
        if (c.Removed) ASSERT_TRUE(QFile::rename(ProgFile(c.Removed) + ".away", ProgFile(c.Removed)));
    }
}

// The carried units are compiled once, into both plug-ins: each plug-in's copy reads its own map.
TEST_F(KV61VS5Package, BesideTheRK5PackageEachRegistersItsOwnPairAndReadsItsOwnMap)
{
    StartProgram();
    const int emul = EmulInfoList()->Count();
    // The library number is changed before each load, so that it is already in place while the
    // plug-in registers itself: 301 for the first, 302 for the second.
    SetDeviceID(301);
    QLibrary rk5(QStringLiteral(VORNA_RK5_DIR "/libkgKV61RK5.so"));
    ASSERT_TRUE(rk5.load()) << rk5.errorString().toStdString();
    SetDeviceID(302);
    QLibrary vs5(QStringLiteral(VORNA_VS5_DIR "/libkgKV61_VS5.so"));
    ASSERT_TRUE(vs5.load()) << vs5.errorString().toStdString();
    ASSERT_EQ(EmulInfoList()->Count(), emul + 2);
    EXPECT_EQ(FormsModules(), 2);
    // New descriptors follow the existing ones in load order: with 3 there before, RK5 is item 3
    // and VS5 item 4.
    TKVDevInfo* rk5Emul = EmulInfoList()->Items(emul);
    TKVDevInfo* vs5Emul = EmulInfoList()->Items(emul + 1);
    EXPECT_EQ(rk5Emul->DeviceName(), "KV61-RK5");
    EXPECT_EQ(vs5Emul->DeviceName(), "KV61-VS5");
    EXPECT_EQ(EmulatedSpec(rk5Emul), "21431120");
    EXPECT_EQ(EmulatedSpec(vs5Emul), "341120");
    // Each descriptor recognises its own relay only.
    EXPECT_FALSE(vs5Emul->CheckHeadReg(QByteArray("KV61-RK5") + QByteArray(8, ' ')));
    EXPECT_TRUE(rk5Emul->CheckHeadReg(QByteArray("KV61-RK5") + QByteArray(8, ' ')));

    // With VS5 gone, the RK5 descriptor is the last one again, and a fresh read shows that its map
    // and units survived the unloading of the other plug-in.
    ASSERT_TRUE(vs5.unload());
    EXPECT_EQ(EmulatedSpec(EmulInfoList()->Last()), "21431120");
    ASSERT_TRUE(rk5.unload());
    EXPECT_EQ(EmulInfoList()->Count(), emul);
}

// The emulated relay has one window while the work area holds it; a real relay's window coming and going
// leaves that window kept. A device object of another model makes no window.
TEST_F(KV61VS5Package, TheEmulatedWindowIsKeptWhileOpenWhateverRealWindowsDo)
{
    StartProgram();
    // Owned by the main window, so it is not deleted here; KVLib is only told about it and must be
    // made to forget it before TearDown destroys the window.
    auto* area = new QMdiArea(fMain.get());
    KVLib->SetMDIArea(area);
    QLibrary lib(QStringLiteral(VORNA_VS5_DIR "/libkgKV61_VS5.so"));
    ASSERT_TRUE(lib.load()) << lib.errorString().toStdString();
    TKVDevInfo* r = DevInfoList()->Last();
    TKVDevInfo* e = EmulInfoList()->Last();
    std::unique_ptr<QObject> emulDev(e->CreateDevInfo(0));
    std::unique_ptr<QObject> realDev(r->CreateDevInfo(5));

    // A QPointer turns null when its widget is destroyed, which is how the closing is checked
    // further down.
    QPointer<QWidget> first = e->CreateDevForm(fMain.get(), emulDev.get());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->objectName(), "frmKV61_VS5_Emul");
    // Wraps the form in a QMdiSubWindow, which becomes its parent; from here the form counts as
    // held by the work area.
    area->addSubWindow(first);
    EXPECT_EQ(e->CreateDevForm(fMain.get(), emulDev.get()), first.data());

    QMdiSubWindow* realSub = area->addSubWindow(r->CreateDevForm(fMain.get(), realDev.get()));
    // Deleting the frame deletes the real relay's form inside it.
    delete realSub;
    EXPECT_EQ(e->CreateDevForm(fMain.get(), emulDev.get()), first.data());

    // The parent is the MDI frame, so this closes the emulated window as a whole.
    delete first->parentWidget();
    ASSERT_TRUE(first.isNull());
    // Checked only for being there: a new window may get the old one's address, so comparing
    // pointers would prove nothing.
    QPointer<QWidget> second = e->CreateDevForm(fMain.get(), emulDev.get());
    ASSERT_TRUE(second);
    // This one was never put into the work area, so no frame deletes it, and it has to go before
    // the library is unloaded.
    delete second.data();

    QObject stranger;
    try {
        // The exception is expected from CreateDevForm(), so the delete runs only if a window was
        // wrongly made, and then keeps it from leaking.
        delete r->CreateDevForm(fMain.get(), &stranger);
        ADD_FAILURE() << "a window for another device object";
    } catch (const Exception& ex) {
        EXPECT_EQ(ex.Message(), QStringLiteral("Объект устройства не является объектом KV61-VS5"));
    }
    // Both device objects are plug-in code too and must be gone before unload().
    emulDev.reset();
    realDev.reset();
    KVLib->SetMDIArea(nullptr);
    ASSERT_TRUE(lib.unload());
}
