// The built plug-in loaded and unloaded as the program does, under library 301 of the program database:
// what it registers, what the registry sees when it is told, the identification check and the device
// objects its descriptors make.

#include "RK5Fixture.h"

#include "Classes.h"
#include "Forms.h"
#include "uMBAutoFillIntf.h"
#include "uKVDevInfo.h"

#include <QFile>
#include <QLibrary>
#include <QWidget>
#include <memory>

namespace {

// Adds a main window to the started program, because the package hangs its forms module under that
// window and the tests look for it there.
class KV61RK5Package : public RK5Program
{
protected:
    void SetUp() override
    {
        RK5Program::SetUp();
        fMain = std::make_unique<QWidget>();
        // The window is in place before a test loads the library, so the forms module has a parent
        // to attach to.
        Application()->SetMainWindow(fMain.get());
    }
    void TearDown() override
    {
        // The application's pointer is cleared before the window is destroyed, so it never points
        // at a deleted widget.
        Application()->SetMainWindow(nullptr);
        fMain.reset();
        RK5Program::TearDown();
    }
    // Matches by class name text, so the test needs no type from the plug-in. Only direct children
    // are counted, not deeper descendants.
    int FormsModules() const
    {
        int n = 0;
        for (QObject* c : fMain->children())
            n += QByteArray(c->metaObject()->className()) == "TDB_KV61RK5Forms" ? 1 : 0;
        return n;
    }
    std::unique_ptr<QWidget> fMain;
};

} // namespace

TEST_F(KV61RK5Package, LoadingRegistersBothDescriptorsAndUnloadingTakesThemBack)
{
    StartProgram();
    ASSERT_NE(DevInfoList(), nullptr);
    const int real = DevInfoList()->Count(), emul = EmulInfoList()->Count();
    int told = 0, connectedWhenTold = 0;
    // The handler captures locals by reference, so it is replaced by an empty one at the end of
    // the test.
    DevInfoList()->SetOperProc([&](TObject* Obj, TOperation Op) {
        if (Op != TOperation::opInsert) return;
        ++told;
        // Counted apart from told: one notification and one connected descriptor together show
        // that the database was already connected when the insertion was announced, not just
        // afterwards.
        connectedWhenTold += static_cast<TKVDevInfo*>(Obj)->DBConnected() ? 1 : 0;
    });
    DevInfoList()->SetActive(true);

    QLibrary lib(QStringLiteral(VORNA_RK5_DIR "/libkgKV61RK5.so"));
    ASSERT_TRUE(lib.load()) << lib.errorString().toStdString();
    ASSERT_EQ(DevInfoList()->Count(), real + 1);
    ASSERT_EQ(EmulInfoList()->Count(), emul + 1);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(connectedWhenTold, 1);
    EXPECT_EQ(FormsModules(), 1);
    TKVDevInfo* r = DevInfoList()->Last();
    TKVDevInfo* e = EmulInfoList()->Last();
    EXPECT_EQ(r->DeviceName(), "KV61-RK5");
    EXPECT_EQ(e->DeviceName(), "KV61-RK5");
    EXPECT_TRUE(r->DBConnected());
    ASSERT_NE(r->GetHeadReg(), nullptr);

    // Surrounding spaces and trailing zero bytes are ignored, but letter case is not. The zero
    // bytes are appended as a separate array because a plain literal would end at the first of
    // them.
    const struct
    {
        QByteArray Reply;
        bool Match;
    } cases[] = {{"K", false},
                 {"  KV61-RK5  ", true},
                 {QByteArray("KV61-RK5") + QByteArray(8, '\0'), true},
                 {"kv61-rk5", false}};
    for (const auto& c : cases)
        EXPECT_EQ(r->CheckHeadReg(c.Reply), c.Match) << c.Reply.toHex().toStdString();

    std::unique_ptr<QObject> dev(r->CreateDevInfo(5));
    auto* info = qobject_cast<IDevGlobalInfo*>(dev.get());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetAdres(), 5);
    EXPECT_EQ(info->DeviceName(), "KV61-RK5");
    EXPECT_TRUE(r->AssignBaseOwner(dev.get()));
    std::unique_ptr<QWidget> window(r->CreateDevForm(fMain.get(), dev.get()));
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(window->metaObject()->className(), "TfrmKV61RK5");
    // The window goes before the device object it was made for, and both go before the unload,
    // since their code lives in the library.
    window.reset();
    dev.reset();

    // Page descriptions create the package's controls by class name while it is loaded.
    for (const char* name : {"TKVComboBoxRK5", "TKVEditRK5", "TKVSpinEditRK5"}) {
        const TClass cls = GetClass(QString::fromLatin1(name));
        ASSERT_NE(cls, nullptr) << name;
        std::unique_ptr<QObject> control(CreateComponent(cls, nullptr));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_STREQ(control->metaObject()->className(), name);
        EXPECT_NE(qobject_cast<IMBAutoFill*>(control.get()), nullptr) << name;
    }

    // Each control above was destroyed at the end of its loop pass, so none outlives its class
    // here.
    ASSERT_TRUE(lib.unload());
    for (const char* name : {"TKVComboBoxRK5", "TKVEditRK5", "TKVSpinEditRK5"})
        EXPECT_EQ(GetClass(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(DevInfoList()->Count(), real);
    EXPECT_EQ(EmulInfoList()->Count(), emul);
    EXPECT_EQ(FormsModules(), 0);
    DevInfoList()->SetOperProc({});
}

TEST_F(KV61RK5Package, WithoutTheFormsDatabaseTheDescriptorIsNotConnected)
{
    // Removed before the program starts, and asserted so that a wrong path can't let the test run
    // with the database still present.
    ASSERT_TRUE(QFile::remove(ProgFile("KV610Forms.db")));
    StartProgram();
    QLibrary lib(QStringLiteral(VORNA_RK5_DIR "/libkgKV61RK5.so"));
    ASSERT_TRUE(lib.load()) << lib.errorString().toStdString();
    // A missing forms database does not stop the load: the descriptor is still registered and
    // still has its identification register, and only the connection flag is false.
    EXPECT_FALSE(DevInfoList()->Last()->DBConnected());
    EXPECT_NE(DevInfoList()->Last()->GetHeadReg(), nullptr);
    ASSERT_TRUE(lib.unload());
}
