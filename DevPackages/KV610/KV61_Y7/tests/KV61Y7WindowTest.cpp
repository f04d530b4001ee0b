// The KV61-Y7 device window and its configuration and voltage settings pages, offscreen, on an emulated
// device.

#include "Y7Fixture.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "Menus.h"
#include "TKVComboBox.h"
#include "TKVSpinEdit.h"
#include "uFrmPageControl.h"
#include "uKV61Y7_ConfigBasic.h"
#include "uKV61Y7_DevInfo.h"
#include "uKV61Y7_Info.h"
#include "uKV61Y7_RPNPosition.h"
#include "uKV61Y7_Settings1U.h"
#include "uKV61Y7_Settings2U.h"
#include "uKVControlsLib.h"
#include "ufrmKV61Y7.h"

#include <QAction>
#include <cmath>
#include <memory>

namespace {

// Keeps one descriptor and one device object for the windows and pages under test. A test declares
// its window locally, so the window is gone before TearDown destroys the device object it was
// given.
class KV61Y7Window : public Y7Fixture
{
protected:
    // The address is narrowed to one byte, so it must lie within 0 to 255. Callers wrap this in
    // ASSERT_NO_FATAL_FAILURE, otherwise they would go on with a null fInfo.
    void StartDevice(bool Emul = true, int Adres = 1)
    {
        ASSERT_NO_FATAL_FAILURE(StartModel());
        fDescriptor = std::make_unique<TKV61Y7_DevInfo>(Emul);
        fObject.reset(fDescriptor->CreateDevInfo(std::uint8_t(Adres)));
        fInfo = qobject_cast<TKV61Y7_Info*>(fObject.get());
        ASSERT_NE(fInfo, nullptr);
    }
    // The device object is destroyed before the descriptor that created it, and both before the
    // fixture takes down what StartModel set up.
    void TearDown() override
    {
        fObject.reset();
        fDescriptor.reset();
        Y7Fixture::TearDown();
    }
    // The page activated as its tab does it, and read.
    template <class T> void Activate(T& Page)
    {
        // The order matters: the page needs its device before anything else, then access is
        // granted so that its editors can be written, and only then is it activated and read.
        Page.Init(fInfo);
        Page.KVAccess(true);
        Page.KVActive();
        Page.KVUpdate();
    }
    // The register editors placed on Parent, in the order they were made.
    static TControlArray Editors(TWinControl* Parent)
    {
        // Only direct children are taken, so controls nested inside an editor are not counted as
        // editors, and labels or panels drop out because they lack the IMBWrite interface.
        TControlArray editors;
        for (TControl* c : Parent->findChildren<TControl*>(Qt::FindDirectChildrenOnly))
            if (qobject_cast<IMBWrite*>(c)) editors << c;
        return editors;
    }
    static QStringList Names(const TControlArray& Controls)
    {
        QStringList names;
        for (TControl* c : Controls)
            if (auto* w = qobject_cast<IMBWrite*>(c)) names << w->MBRegNames();
        return names;
    }
    // Works like Names but leaves out hidden editors. The order of the array is kept, so the first
    // name belongs to the first visible editor.
    static QStringList VisibleNames(const TControlArray& Controls)
    {
        QStringList names;
        for (TControl* c : Controls)
            if (c->Visible())
                if (auto* w = qobject_cast<IMBWrite*>(c)) names << w->MBRegNames();
        return names;
    }

    std::unique_ptr<TKV61Y7_DevInfo> fDescriptor;
    std::unique_ptr<QObject> fObject;
    // A typed view of the object that fObject owns. It must not be deleted through this pointer.
    TKV61Y7_Info* fInfo = nullptr;
};

TEST_F(KV61Y7Window, AnotherDeviceObjectIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    QObject other;
    try {
        TfrmKV61Y7 window(nullptr, &other);
        // Reached only if the constructor accepts the foreign object. Without it the test would
        // pass when nothing is thrown.
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("DevInfo object not is TKV61Y7_Info class"));
    }
}

TEST_F(KV61Y7Window, TheEmulatedWindowIsNamedForEmulationAndItsMenusCarryTheDeviceName)
{
    ASSERT_NO_FATAL_FAILURE(StartDevice(true));
    TfrmKV61Y7 window(nullptr, fInfo);
    // An emulated window is named by the suffix and not by its address, although the device here
    // has address 1.
    EXPECT_EQ(window.objectName(), QStringLiteral("frmKV61_Y7_Emul"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("KV61-Y7 - (Эмуляция)"));
    EXPECT_EQ(window.mmKV61_Y7->Caption(), QStringLiteral("KV61-Y7"));
    EXPECT_EQ(window.mmSaveUstToPC->Caption(), QStringLiteral("Сохранить все уставки KV61-Y7 на ПК"));
    EXPECT_EQ(window.mmLoadUstToKV610->Caption(), QStringLiteral("Записать все уставки с ПК в KV61-Y7"));
    EXPECT_EQ(window.mmDefaultUstToDev->Caption(), QStringLiteral("Записать заводские уставки в KV61-Y7"));
    EXPECT_EQ(window.mmKalibLog->Caption(), QStringLiteral("Калибровка логометра"));
    EXPECT_EQ(window.mmSaveUstAsDefault->Caption(), QStringLiteral("Сохранить уставки KV61-Y7 как заводские"));
    // The configurator appears and goes again with Ctrl+Shift+F10.
    EXPECT_EQ(window.actConfiguratorView->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F10));
    EXPECT_FALSE(window.mmConfigurator->Visible());
    window.actConfiguratorView->trigger();
    EXPECT_TRUE(window.mmConfigurator->Visible());
    window.actConfiguratorView->trigger();
    EXPECT_FALSE(window.mmConfigurator->Visible());
}

TEST_F(KV61Y7Window, TheRealDescriptorMakesAWindowEachCall)
{
    ASSERT_NO_FATAL_FAILURE(StartDevice(false, 3));
    // The caller owns each window it gets. Both are alive at the same time, so different pointers
    // really mean different windows.
    std::unique_ptr<QWidget> first(fDescriptor->CreateDevForm(nullptr, fInfo));
    std::unique_ptr<QWidget> second(fDescriptor->CreateDevForm(nullptr, fInfo));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->objectName(), QStringLiteral("frmKV61_Y7_3"));
}

TEST_F(KV61Y7Window, ActivationNeedsAMainWindowWithTheControlBar)
{
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    TfrmKV61Y7 window(nullptr, fInfo);
    try {
        // The test has no main window, so activation throws here, while constructing the window
        // above works without one.
        window.FormActivate();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Main form must have IControlBar interface"));
    }
}

TEST_F(KV61Y7Window, ARealDevicesWindowIsNamedByItsAddressAndTypeCode)
{
    // The device starts emulated so that its identity can be read without a line. Emulation is
    // switched off only after that and before the window is made, because the window takes its
    // name and title from the state it finds then.
    ASSERT_NO_FATAL_FAILURE(StartDevice(true, 17));
    // The identity the scan read before the window opens.
    fInfo->GetAdditionalReg();
    ASSERT_TRUE(WaitUntil(3000, [&] { return fInfo->Spec() == QStringLiteral("71200001"); }));
    fInfo->SetEmul(false);
    TfrmKV61Y7 window(nullptr, fInfo);
    EXPECT_EQ(window.objectName(), QStringLiteral("frmKV61_Y7_17"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("17. KV61-Y7_71200001__"));
}

TEST_F(KV61Y7Window, TheStatusBarFollowsEachReadOfTheDeviceObjectUntilTheWindowCloses)
{
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    auto window = std::make_unique<TfrmKV61Y7>(nullptr, fInfo);
    // Reads the panel through the window each time it is called, so a wait on it sees later
    // changes.
    auto panel = [&](int i) { return window->sb->Panel(i)->Text(); };
    EXPECT_EQ(window->sb->Panels()->Count(), 4);
    // The test has not asked for the version itself, so this text shows that opening the window is
    // enough to have it read.
    ASSERT_TRUE(WaitUntil(3000, [&] { return panel(2) == QStringLiteral("Версия ПО: 1.23"); })) << panel(2).toStdString();
    fInfo->GetAdditionalReg();
    ASSERT_TRUE(WaitUntil(3000, [&] { return panel(0) == QStringLiteral("Спецификация: 71200001"); }));
    EXPECT_EQ(panel(1), QStringLiteral("Зав. №: 123456"));
    EXPECT_EQ(panel(3), QString());

    // After closing, the window object still exists, so its panel can be compared even though it
    // no longer listens to the device.
    window->DoOnClose();
    SetEmul("INFO_SN", QByteArray::fromHex("00000007"));
    fInfo->GetAdditionalReg();
    // The wait is on the device object, not on the panel. Once the new serial 7 has arrived there,
    // the old text in the panel proves that the window was not told; checked earlier, it would
    // prove nothing.
    ASSERT_TRUE(WaitUntil(3000, [&] { return fInfo->Serial() == QStringLiteral("7"); }));
    EXPECT_EQ(panel(1), QStringLiteral("Зав. №: 123456"));
}

TEST_F(KV61Y7Window, TheGeneralSettingsSplitTheirTwentyRegistersInTwoColumns)
{
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    KV61Y7::TfrmConfigBasic page;
    Activate(page);
    const QStringList left = Names(Editors(page.pnlLeft));
    ASSERT_EQ(left.size(), 10);
    EXPECT_EQ(left.first(), QStringLiteral("CONFIG_KTN1"));
    // After activation CntrlAr holds the ten editors of the right column, which is why the left
    // ones are collected from their panel.
    ASSERT_EQ(Names(page.CntrlAr).size(), 10);
    EXPECT_EQ(Names(page.CntrlAr).first(), QStringLiteral("CONFIG_DI3Inv"));
    // The panel is a tenth wider than the widest editors of both columns together. Columns of 200
    // and 300 would give 1.1 * 500 = 550.
    const int width = int(std::lround(1.1 * (TKVControlsLib::MaxWidthAllKVControls(page.pnlLeft, 1.15) +
                                             TKVControlsLib::MaxWidthAllKVControls(page.pnlRight, 1.15))));
    EXPECT_EQ(page.pnlMain->Width(), width);
    // An odd width also checks the rounding: 611 / 2 leaves 305 for the left column. The events
    // are processed next because the columns may follow the resize only then.
    page.pnlMain->SetWidth(611);
    QCoreApplication::processEvents();
    EXPECT_EQ(page.pnlLeft->Width(), page.pnlAll->Width() / 2);
    EXPECT_EQ(page.pnlAll->Width(), 611);

    KV61Y7::TfrmRPNPosition position;
    Activate(position);
    EXPECT_EQ(Names(position.CntrlAr), KV61Y7::TfrmRPNPosition::RegNames());
}

TEST_F(KV61Y7Window, WithoutAccessTheEditorsAreReadOnly)
{
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    KV61Y7::TfrmConfigBasic page;
    // The steps of Activate are repeated here without KVAccess, so the editors keep the state they
    // have before access is granted.
    page.Init(fInfo);
    page.KVActive();
    auto* ktn = qobject_cast<TKVSpinEdit*>(TKVControlsLib::CntrlByRegName(page.pnlLeft, QStringLiteral("CONFIG_KTN1")));
    ASSERT_NE(ktn, nullptr);
    EXPECT_TRUE(ktn->ReadOnly());
}

TEST_F(KV61Y7Window, AModelWithoutARegisterOfTheListStopsTheColumnThere)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    // The row must go before the descriptor and the page are made, as the page looks its registers
    // up in the model. This is why the device is not started through StartDevice.
    KV61Y7_ModBusMap->DBCon->ExecSQL(QStringLiteral("DELETE FROM AddressMap WHERE Name = 'CONFIG_I2'"));
    TKV61Y7_DevInfo emul(true);
    std::unique_ptr<QObject> object(emul.CreateDevInfo(1));
    fInfo = qobject_cast<TKV61Y7_Info*>(object.get());
    KV61Y7::TfrmConfigBasic page;
    Activate(page);
    // CONFIG_I2 would be the sixth name. The column ends before it and does not skip to the next
    // register of the list.
    EXPECT_EQ(Names(Editors(page.pnlLeft)),
              QStringList({"CONFIG_KTN1", "CONFIG_KTT1", "CONFIG_I1", "CONFIG_KTN2", "CONFIG_KTT2"}));
}

TEST_F(KV61Y7Window, TheVoltagePageShowsTheCurrentSettingItsSelectorChooses)
{
    ASSERT_NO_FATAL_FAILURE(StartDevice());
    KV61Y7::TfrmSettings1U u1;
    u1.Init(fInfo);
    u1.KVActive();
    // Before the first read neither current setting is shown.
    EXPECT_EQ(VisibleNames(u1.CntrlAr).first(), QStringLiteral("SETTINGS_1U_TRepeat"));

    struct TCase
    {
        const char* Selector;
        const char* First;
        bool OneShown;
        bool FiveShown;
    };
    // Selector 0 chooses the first setting, while 1 and 2 both choose the other, so the third case
    // must leave the page as the second one made it.
    for (const TCase& c : {TCase{"0000", "SETTINGS_1U_IRTB_1", true, false}, TCase{"0001", "SETTINGS_1U_IRTB_5", false, true},
                           TCase{"0002", "SETTINGS_1U_IRTB_5", false, true}}) {
        SCOPED_TRACE(c.Selector);
        // The emulated register has to change before KVUpdate, which reads it and so decides which
        // setting is shown.
        SetEmul("CONFIG_I1", QByteArray::fromHex(c.Selector));
        u1.KVUpdate();
        TControl* one = TKVControlsLib::CntrlByRegName(u1.pnlRight, QStringLiteral("SETTINGS_1U_IRTB_1"));
        TControl* five = TKVControlsLib::CntrlByRegName(u1.pnlRight, QStringLiteral("SETTINGS_1U_IRTB_5"));
        ASSERT_TRUE(one && five);
        ASSERT_TRUE(WaitUntil(3000, [&] { return one->Visible() == c.OneShown && five->Visible() == c.FiveShown; }));
        // For selector 2 the wait above is satisfied at once, because nothing needs to change.
        // These 100 ms let the answer arrive, so that a wrong late switch would still be seen.
        WaitUntil(100, [] { return false; });
        const QStringList shown = VisibleNames(u1.CntrlAr);
        ASSERT_EQ(shown.size(), 6);
        EXPECT_EQ(shown.first(), QString::fromLatin1(c.First));
        // Closed up from the top, 10 apart, 10 from the right edge.
        int i = 0;
        for (TControl* ctl : u1.CntrlAr) {
            if (!ctl->Visible()) continue;
            // The place counts visible editors only, so the hidden one leaves no gap. With editors
            // 24 high the tops are 10, 44 and 78.
            EXPECT_EQ(ctl->Top(), i == 0 ? 10 : 10 + i * (10 + ctl->Height()));
            EXPECT_EQ(ctl->Left(), u1.pnlRight->Width() - 10 - ctl->Width());
            ++i;
        }
    }

    // The 2U page reads its own selector and never changes the 1U page.
    SetEmul("CONFIG_I1", QByteArray::fromHex("0000"));
    // Brings the first setting back, so that the 1U page shows the opposite choice to the one the
    // 2U page is about to show.
    u1.KVUpdate();
    TControl* one = TKVControlsLib::CntrlByRegName(u1.pnlRight, QStringLiteral("SETTINGS_1U_IRTB_1"));
    ASSERT_TRUE(WaitUntil(3000, [&] { return one->Visible(); }));
    KV61Y7::TfrmSettings2U u2;
    Activate(u2);
    TControl* five2 = TKVControlsLib::CntrlByRegName(u2.pnlRight, QStringLiteral("SETTINGS_2U_IRTB_5"));
    ASSERT_NE(five2, nullptr);
    ASSERT_TRUE(WaitUntil(3000, [&] { return five2->Visible(); }));
    // CONFIG_I1 is still 0 while the 2U page shows its second setting, so the two pages cannot be
    // sharing one selector or one visibility state.
    EXPECT_TRUE(one->Visible());
    auto* u0 = qobject_cast<TKVSpinEdit*>(TKVControlsLib::CntrlByRegName(u2.pnlLeft, QStringLiteral("SETTINGS_2U_U0")));
    ASSERT_NE(u0, nullptr);
    // The value arrives with the page's own read, so it is waited for. The text keeps its one
    // decimal place even for a whole number.
    EXPECT_TRUE(WaitUntil(3000, [&] { return u0->Text() == QStringLiteral("100.0"); })) << u0->Text().toStdString();
}

} // namespace
