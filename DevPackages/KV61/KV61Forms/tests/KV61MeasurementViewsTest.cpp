// The measurement tab's building blocks on the family's emulated test device: channel tiles and their
// groups, the tile-group status window with its view menu, the indicator panel, the panel window with
// its layout and status cycle, and the measurement page that drives the cycle only for the window in
// front.
#include "KV61TestModelFixture.h"

#include "KV61/KV61Forms/Measurement/uKV61_MeasIOForm.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIO.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIOGroup.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIOStatus.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasurment.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestInfo.h"

#include "Exception.h"
#include "ExtCtrls.h"
#include "Menus.h"
#include "Messages.h"
#include "RichEdit.h"
#include "StdCtrls.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "TestWait.h"
#include "uDBAutoFill.h"
#include "uKVLib.h"
#include "uMDIWorkArea.h"
#include "uStatusQueue.h"

#include <QMdiArea>
#include <QTimer>
#include <QMdiSubWindow>

namespace {

class TMeasTest_DevInfo : public TKV61Common_DevInfo
{
public:
    explicit TMeasTest_DevInfo(bool IsEmul) : TKV61Common_DevInfo(IsEmul)
    {
        cKV61Common_Info = KV61Common_InfoClass<TKV61Test_Info>();
    }
};

// Counts the refreshes and does not pass them on, so the window can be tested without a device
// behind it.
class TTestIOStatus : public TKV61_MeasIOStatus
{
public:
    using TKV61_MeasIOStatus::TKV61_MeasIOStatus;
    int Refreshes = 0;
    void KVAutoUpdate() override { ++Refreshes; }
};

// A panel window that counts its refreshes and the reads it processed.
class TTestPanels : public TKV61_MeasIOForm
{
public:
    // Key 0 makes the panels use their own number as key. Any other value is returned for each
    // panel, and -1 stands for a panel without a key.
    explicit TTestPanels(QObject* AOwner = nullptr, int Key = 0) : TKV61_MeasIOForm(AOwner), fKey(Key) {}
    int Updates = 0;
    int Processed = 0;
    // Set where a test needs to know that a refresh was asked for, without a read being started.
    bool CountOnly = false;
    void KVUpdate() override
    {
        ++Updates;
        if (!CountOnly) TKV61_MeasIOForm::KVUpdate();
    }
    int KeyOfEditDblClick(int Index) override { return fKey ? fKey : Index; }

protected:
    // Counts the reads that got as far as processing, so a reply dropped because it came out of
    // turn leaves the number as it was.
    void ProcessRegsAfterRead() override { ++Processed; }

private:
    int fKey;
};

// A device window in front of the program's work area.
class TFrontWindow : public TForm, public IDevFormInfo
{
    Q_OBJECT
    Q_INTERFACES(IDevFormInfo)
public:
    // The address and the name are how the page recognises its own device window, so two of these
    // can differ in the address alone. The interface is declared to Qt so that it can be found
    // from a plain widget pointer.
    TFrontWindow(std::uint8_t Adres, QString Name) : fAdres(Adres), fName(std::move(Name)) {}
    std::uint8_t DevAdres() override { return fAdres; }
    QString DevName() override { return fName; }
    void DoOnClose() override {}

private:
    std::uint8_t fAdres;
    QString fName;
};

class TTestMeasPage : public TKV61_frmMeasurment
{
public:
    using TKV61_frmMeasurment::TKV61_frmMeasurment;
    int Rounds = 0;
    // Counts the rounds the page would start and asks no child window to read, so the tests see
    // just the decision to refresh.
    void UpdateNextUpdatableObject() override { ++Rounds; }
};

class KV61MeasViews : public KV61TestModelFixture
{
protected:
    void SetUp() override
    {
        FormsOnKVLib::SetUp();
        StartOnTheTestModel();
        if (HasFatalFailure()) return;
        fInfo = MakeEmulatedInfo<TMeasTest_DevInfo, TKV61Test_Info>();
        ASSERT_NE(fInfo, nullptr);
    }
    // The info object goes before the map it was made on, and the library after both. The device
    // number is reset so that the next test starts without one.
    void TearDown() override
    {
        EnableAutoUpdate(0);
        fInfo.reset();
        fMap.reset();
        KV61::DestroyKV61_Lib();
        SetDeviceID(0);
        FormsOnKVLib::TearDown();
    }

    std::unique_ptr<TKV61Test_Info> fInfo;
};

} // namespace

TEST(KV61MeasTiles, CaptionsLampAndSizeOfEachVariant)
{
    struct Case
    {
        // A function and not an object, since each case needs a tile of a different class.
        std::function<TfrmMeasIOChanel*()> Make;
        const char* Initial;
        const char* Channel5;
    };
    // The DI caption takes the number as it is, while KL and VD pad it to two digits: channel 5
    // gives DI5 but KL05 and VD05.
    const Case cases[] = {
        {[] { return new TfrmMeasDIChanel(); }, "DI", "DI5"},
        {[] { return new TfrmMeasKLChanel(); }, "KL", "KL05"},
        {[] { return new TfrmMeasVDChanel(); }, "VD", "VD05"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TfrmMeasIOChanel> tile(c.Make());
        EXPECT_EQ(tile->CaptionLabel()->Caption(), c.Initial);
        tile->SetChanelNumber(5);
        EXPECT_EQ(tile->CaptionLabel()->Caption(), c.Channel5);
        TKVRegImage* lamp = tile->GetButtonImage();
        ASSERT_NE(lamp, nullptr);
        EXPECT_EQ(lamp->parent(), tile.get());
        // Both sizes are packed into one number, the height in the upper 16 bits and the width in
        // the lower 16. The height is that of the tallest of lamp, label and combo box.
        const std::uint32_t size = tile->GetChannelSize();
        const int height = std::max({lamp->Height(), tile->CaptionLabel()->Height(), tile->cbb->Height()});
        EXPECT_EQ(int(size >> 16), height) << c.Initial;
        const int withCombo = int(size & 0xFFFF);
        // A hidden combo box gives back its width and the gap of 6 beside it, so the width is
        // worked out anew on each call.
        tile->cbb->SetVisible(false);
        EXPECT_EQ(int(tile->GetChannelSize() & 0xFFFF), withCombo - tile->cbb->Width() - 6) << c.Initial;
    }
    TfrmMeasVDChanel vd;
    vd.SetVDColor(TKVRegVD::VDGreen);
    EXPECT_EQ(vd.imgVD->VDColor(), TKVRegVD::VDGreen);
    EXPECT_EQ(vd.imgVD->OnResourceName(), "LedGreen");
}

TEST(KV61MeasTiles, GroupNumbersItsTilesFromTheFirstChannelAndBuildsOnce)
{
    TMBLetterAutoFill letter;
    TDBMBRegsAutoFill fill;
    TfrmMeasIOGroup group;
    group.Init(&letter, &fill, QStringLiteral("Status_DI%d"), MeasIOChanelClass<TfrmMeasDIChanel>());
    // The first number and the caption mask are set before SetChanelCount, which uses both when it
    // builds the tiles.
    group.MinChanelNumber = 5;
    group.GroupCaptionMask = QStringLiteral("DI %d-%d");
    // Four tiles from channel 5 cover 5 to 8. The component names still count from 1, so the tile
    // named frmIOChanel1 is bound to Status_DI5.
    group.SetChanelCount(4);
    EXPECT_EQ(group.grp->Caption(), "DI 5-8");
    ASSERT_EQ(group.ChanelList.size(), 4);
    for (int k = 0; k < 4; ++k) {
        TfrmMeasIOChanel* tile = group.ChanelList[k];
        EXPECT_EQ(tile->Name(), QStringLiteral("frmIOChanel%1").arg(k + 1));
        EXPECT_EQ(tile->GetButtonImage()->RegName(), QStringLiteral("Status_DI%1").arg(k + 5));
        EXPECT_EQ(tile->ChanelNumber(), k + 5);
        EXPECT_EQ(tile->GetButtonImage()->MBLetterAutoFill(), &letter);
    }
    // Keeps the tile addresses. Setting the same count again must leave these very objects in
    // place, as a rebuild would give new ones.
    const QList<TfrmMeasIOChanel*> built = group.ChanelList;
    const int height = group.Height();
    EXPECT_EQ(height, built.last()->Top() + built.last()->Height() + 20);
    group.SetChanelCount(4);
    EXPECT_EQ(group.ChanelList, built);
    // Zero removes the tiles but leaves the height alone, since there is no last tile to measure
    // it from.
    group.SetChanelCount(0);
    EXPECT_TRUE(group.ChanelList.isEmpty());
    EXPECT_EQ(group.Height(), height);
}

TEST(KV61MeasTiles, StatusWindowGroupsViewMenuAndChannelLists)
{
    TTestIOStatus status;
    EXPECT_EQ(status.NoAppointmentStr, "Нет назначений");
    // Without a register mask the tiles could not be bound, so the call is refused. It is made
    // twice, once for the exception type and once for its text.
    EXPECT_THROW(status.CreateIOGroups(2, 4, true, 0), Exception);
    try {
        status.CreateIOGroups(2, 4, true, 0);
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "GroupRegNameMask not set");
    }

    status.GroupRegNameMask = QStringLiteral("Status_DI%d");
    status.GroupCaptionMask = QStringLiteral("DI %d-%d");
    // 16 channels in groups of 4 make 4 groups, the last holding 13 to 16, with one menu item for
    // each group.
    status.SetDIKLCount(16);
    EXPECT_EQ(status.DIKLCount(), 16);
    ASSERT_EQ(status.GroupList.size(), 4);
    ASSERT_EQ(status.pm->Items()->Count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(status.GroupList[i]->Name(), QStringLiteral("frmIOGroup%1").arg(i + 1));
        EXPECT_EQ(status.GroupList[i]->ChanelList.size(), 4);
        TMenuItem* item = status.pm->Items()->Items(i);
        EXPECT_EQ(item->Name(), QStringLiteral("mmItem%1").arg(i + 1));
        EXPECT_TRUE(item->Checked());
        // The Tag holds the group's index from 0, while the item's name counts from 1.
        EXPECT_EQ(item->Tag(), i);
    }
    EXPECT_EQ(status.GroupList[3]->grp->Caption(), "DI 13-16");
    EXPECT_EQ(status.GroupList[1]->Left(), status.GroupList[0]->Width());

    const int width = status.ClientWidth();
    // Hiding the second group closes the gap: the third moves to its place, right beside the
    // first, and the window gets narrower.
    status.pm->Items()->Items(1)->Click();
    EXPECT_FALSE(status.GroupList[1]->Visible());
    EXPECT_FALSE(status.pm->Items()->Items(1)->Checked());
    EXPECT_EQ(status.GetVisibleGroupCount(), 3);
    EXPECT_LT(status.ClientWidth(), width);
    EXPECT_EQ(status.GroupList[2]->Left(), status.GroupList[0]->Width());

    TStringList empty;
    // Channels count from 1 through the groups. Channel 3 is (3 - 1) / 4 = group 0, tile 2;
    // channel 6 below is (6 - 1) / 4 = group 1 with remainder 1, so tile 1.
    status.SetChanelList(3, &empty);
    TComboBox* combo = status.GroupList[0]->ChanelList[2]->cbb;
    EXPECT_EQ(combo->Text(), "Нет назначений");
    TStringList two;
    two.Add(QStringLiteral("МТЗ 1"));
    two.Add(QStringLiteral("ТО 1"));
    status.SetChanelList(6, &two);
    EXPECT_EQ(status.GroupList[1]->ChanelList[1]->cbb->Items()->Count(), 2);
    EXPECT_EQ(status.GroupList[1]->ChanelList[1]->cbb->Text(), "МТЗ 1");
    // 17 and 0 lie just outside the range of 1 to 16 and are passed over without an error.
    status.SetChanelList(17, &two);
    status.SetChanelList(0, &two);
    status.KVUpdate();
    EXPECT_EQ(combo->Items()->Count(), 0);
    EXPECT_EQ(status.Refreshes, 1);
}

TEST(KV61MeasTiles, IndicatorPanelBindsTheBitAndSwitchesPictures)
{
    TMBLetterAutoFill letter;
    TDBMBRegsAutoFill fill;
    TKV61_frmMeasIO panel;
    // The number in brackets is split off as the bit index, leaving Status_KL as the register
    // name. The picture names are given with the off picture first.
    panel.Init(KVRegImageClass<TKVRegKL>(), &fill, &letter, QStringLiteral("KL3"), QStringLiteral("Status_KL[2]"),
               QStringLiteral("KLOff|KLOn"), false);
    ASSERT_NE(panel.VD_Image, nullptr);
    EXPECT_EQ(panel.lbl_VDTitle->Caption(), "KL3");
    EXPECT_EQ(panel.VD_Image->RegName(), "Status_KL");
    EXPECT_EQ(panel.VD_Image->IOIndex(), 2);
    EXPECT_EQ(panel.VD_Image->OffResourceName(), "KLOff");
    EXPECT_EQ(panel.VD_Image->OnResourceName(), "KLOn");
    EXPECT_EQ(panel.VD_Image->MBLetterAutoFill(), &letter);

    panel.SetColor(true);
    EXPECT_EQ(panel.VD_Image->OnResourceName(), "LedGreen");
    panel.SetMidStateParams(QStringLiteral("None"), true, true, QStringLiteral("MTZ1_Work"), {}, 1);
    EXPECT_TRUE(panel.VD_Image->UseMidState());
    EXPECT_EQ(panel.VD_Image->MidResourceName(), "None");
    EXPECT_EQ(panel.VD_Image->IOIndex(), 1);
    EXPECT_TRUE(panel.VD_Image->SkipUpdate());
    // Turning the middle state off must not disturb the on picture, which stays as SetColor left
    // it.
    panel.SetMidStateParams(QStringLiteral("LedGreen"), false, false, QString(), {}, -1);
    EXPECT_FALSE(panel.VD_Image->UseMidState());
    EXPECT_EQ(panel.VD_Image->OnResourceName(), "LedGreen");
    panel.SetColorAndEnable(false, false);
    EXPECT_EQ(panel.VD_Image->OnResourceName(), "LedRed");
    EXPECT_FALSE(panel.VD_Image->IOEnable());

    TKV61_frmMeasIO bare;
    // Without an image class no lamp is made, so VD_Image may be null after Init. The title is set
    // all the same.
    bare.Init({}, &fill, &letter, QStringLiteral("Title"), QStringLiteral("Status_KL"), QString(), false);
    EXPECT_EQ(bare.VD_Image, nullptr);
    EXPECT_EQ(bare.lbl_VDTitle->Caption(), "Title");
}

TEST_F(KV61MeasViews, PanelWindowLayoutNamesAndPanels)
{
    TTestPanels panels;
    panels.Init(fInfo.get(), nullptr, QStringLiteral("KL"), QString(), QStringLiteral("Status_KL"));
    EXPECT_EQ(panels.Caption(), "KL1-KL4");
    EXPECT_EQ(panels.PanelCount(), 4);
    // A panel takes 100 in width and the frame adds 6. The heights below follow the same pattern
    // with 200 to a panel row.
    EXPECT_EQ(panels.ClientWidth(), 4 * 100 + 6);
    TKV61_frmMeasIO* third = GetMeasIO(panels.GetPanel(2));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->VD_Image->RegName(), "Status_KL");
    EXPECT_EQ(third->VD_Image->IOIndex(), 2);
    // The key counts from 1 and the bit from 0, so the third panel has key 3 and bit 2.
    EXPECT_EQ(third->GetKey(), 3);
    EXPECT_TRUE(third->meTargets->OnDblClick().Assigned());

    struct Size
    {
        int Count, Rows, Width, Height;
    };
    // With two rows asked for, 7 panels come out as 3 columns, and since 3 by 2 holds only 6 there
    // are 3 rows: 306 by 606. 9 panels take 5 columns and 2 rows, 506 by 406.
    for (const Size& s : {Size{7, 2, 306, 606}, Size{9, 2, 506, 406}, Size{4, 1, 406, 206}}) {
        panels.SetClientSize(s.Count, s.Rows);
        EXPECT_EQ(panels.ClientWidth(), s.Width) << s.Count << "/" << s.Rows;
        EXPECT_EQ(panels.ClientHeight(), s.Height) << s.Count << "/" << s.Rows;
    }

    QString title, reg;
    // With a single status register the panel number becomes a bit, one lower: 3 gives
    // Status_KL[2]. With a name mask, as tested below, it goes in unchanged and gives Status_DI3.
    panels.GetRegNameAndTitle(3, title, reg);
    EXPECT_EQ(title, "KL3");
    EXPECT_EQ(reg, "Status_KL[2]");
    // The strings still hold the answer for panel 3, so this shows that a number out of range
    // clears them.
    panels.GetRegNameAndTitle(0, title, reg);
    EXPECT_TRUE(title.isEmpty() && reg.isEmpty());
    TTestPanels masked;
    masked.Init(fInfo.get(), nullptr, QStringLiteral("DI"), QStringLiteral("Status_DI%d"), QString());
    masked.GetRegNameAndTitle(3, title, reg);
    EXPECT_EQ(title, "DI3");
    EXPECT_EQ(reg, "Status_DI3");

    TTestPanels noKey(nullptr, -1);
    // With -1 as key a panel has nothing to open, so no double-click handler is attached.
    noKey.Init(fInfo.get(), nullptr, QStringLiteral("KL"), QString(), QStringLiteral("Status_KL"));
    EXPECT_FALSE(GetMeasIO(noKey.GetPanel(0))->meTargets->OnDblClick().Assigned());

    EXPECT_EQ(panels.GetPanel(9), nullptr);
    EXPECT_EQ(panels.GetPanel(-1), nullptr);
    // An index without a panel is ignored. The next call shows that indexes count from 0 here, as
    // in GetPanel.
    panels.ToggleVisibility(9);
    panels.ToggleVisibility(1);
    EXPECT_FALSE(panels.GetPanel(1)->Visible());
}

TEST_F(KV61MeasViews, StatusCyclePostsOnlyForARealDeviceAndIgnoresAReadOutOfTurn)
{
    TTestPanels emulated;
    emulated.CountOnly = true;
    emulated.Init(fInfo.get(), nullptr, QStringLiteral("KL"), QString(), QStringLiteral("Status_KL"));
    emulated.PostUpdateStatusMessage();
    TTestPanels real;
    real.CountOnly = true;
    // This window was not given an emulated device, so its message is posted and leads to one
    // refresh.
    real.PostUpdateStatusMessage();
    // The message is delivered through the event loop. The second pass takes in what the first may
    // have posted, so a count of zero is not just a late message.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(emulated.Updates, 0);
    EXPECT_EQ(real.Updates, 1);

    // Two windows on one queue: the first reads, the second's completion out of turn changes nothing.
    TStatusQueue queue;
    TTestPanels first, second;
    for (TTestPanels* p : {&first, &second}) {
        p->Init(fInfo.get(), nullptr, QStringLiteral("DI"), QStringLiteral("Status_DI%d"), QString());
        p->OnUpdateStatus = [&queue](QObject* Sender, TUpdateStatusKind Kind) { return queue.UpdateStatus(Sender, Kind); };
        queue.AddStatusObject(p);
    }
    queue.CountStatusObjects();
    first.KVUpdate();
    EXPECT_TRUE(first.IsBusy());
    EXPECT_TRUE(queue.CheckStatusObject(&first));
    // Hands the second window a finished read while the first holds the turn. It must neither
    // process the values nor end the turn of the other window.
    second.DBLetterReadAllRegs(second.DBLetter);
    EXPECT_EQ(second.Processed, 0);
    EXPECT_TRUE(queue.CheckStatusObject(&first));
    // Now the first window's own reply arrives, is processed once and gives the turn back.
    ASSERT_TRUE(SpinUntil([&] { return first.Processed == 1; }, 5000));
    EXPECT_TRUE(queue.StatusQueueIsEmpty());
    EXPECT_FALSE(first.IsBusy());
    TKV61_frmMeasIO* frame = GetMeasIO(first.GetPanel(0));
    EXPECT_TRUE(frame->VD_Image->IOEnable()); // Status_DI1 is 00 01
    EXPECT_FALSE(GetMeasIO(first.GetPanel(1))->VD_Image->IOEnable());
}

TEST_F(KV61MeasViews, PageDrivesTheRefreshOnlyForTheIdleWindowInFront)
{
    TTestMeasPage page;
    page.Init(fInfo.get());
    ASSERT_NE(page.MDIWithBtn(), nullptr);
    EXPECT_EQ(page.MDIWithBtn()->tmrAutoUpdate->interval(), 500);
    EXPECT_TRUE(page.UpdateIsEnabled());

    QMdiArea area;
    // The library is pointed at a local work area for this test. The old one is kept and put back
    // at the end, since the local one goes away with the test.
    QMdiArea* old = KVLib->MDIArea();
    KVLib->SetMDIArea(&area);
    // Both windows carry the same alias and differ in the address, so the page has to compare the
    // address to tell them apart.
    auto* other = new TFrontWindow(5, fInfo->AliasName());
    auto* mine = new TFrontWindow(fInfo->GetAdres(), fInfo->AliasName());
    QMdiSubWindow* otherSub = area.addSubWindow(other);
    QMdiSubWindow* mineSub = area.addSubWindow(mine);
    area.show();
    otherSub->show();
    mineSub->show();

    area.setActiveSubWindow(otherSub);
    // The timer's handler is called directly, so the count does not depend on the interval
    // passing.
    page.OnAutoUpdate(&page);
    EXPECT_EQ(page.Rounds, 0);
    area.setActiveSubWindow(mineSub);
    page.OnAutoUpdate(&page);
    EXPECT_EQ(page.Rounds, 1);

    // "Авто." pressed twice starts one round; released, it may start again.
    page.OnAutoUpdateChange(true);
    page.OnAutoUpdateChange(true);
    EXPECT_EQ(page.Rounds, 2);
    EXPECT_TRUE(page.IsUpdating());
    page.OnAutoUpdateChange(false);
    EXPECT_FALSE(page.IsUpdating());
    page.OnAutoUpdateChange(true);
    EXPECT_EQ(page.Rounds, 3);
    page.OnAutoUpdateChange(false);

    page.KVDeActive();
    EXPECT_FALSE(page.IsTabActive());
    page.KVActive();
    EXPECT_TRUE(page.IsTabActive());
    // Coming back to the tab starts a round of its own, although the automatic refresh was
    // released before.
    EXPECT_EQ(page.Rounds, 4);
    KVLib->SetMDIArea(old);
}

TEST_F(KV61MeasViews, ChildWindowPlacesAreKeptPerModel)
{
    TTestMeasPage page;
    page.resize(800, 600);
    page.Init(fInfo.get());
    auto* wide = new TForm(&page);
    // The name is the key under which a window's place is stored, so each child needs one.
    wide->SetName(QStringLiteral("frmWide"));
    auto* thin = new TForm(&page);
    thin->SetName(QStringLiteral("frmThin"));
    page.MDIWithBtn()->AddFormWithBtn(wide, QStringLiteral("W"), QImage(), QString());
    page.MDIWithBtn()->AddFormWithBtn(thin, QStringLiteral("T"), QImage(), QString());
    QMdiSubWindow* wideSub = page.MDIWithBtn()->frmMDIWorkArea->SubWindowOf(wide);
    QMdiSubWindow* thinSub = page.MDIWithBtn()->frmMDIWorkArea->SubWindowOf(thin);
    // Stored as left, top, right and bottom and not as a size: 30 + 300 = 330 and 40 + 200 = 240.
    wideSub->setGeometry(30, 40, 300, 200);
    // The minimum size is lifted so that a width of 20 can be set at all. A window that thin is
    // left out of the stored text, which below names frmWide alone.
    thinSub->setMinimumSize(0, 0);
    thinSub->setGeometry(10, 10, 20, 100);
    page.SaveChildFormPos();
    EXPECT_EQ(fInfo->GetStorageStrValue(QStringLiteral("frmMeasurement\\ChildFormPos")).trimmed(),
              "frmWide=30,40,330,240");

    struct Case
    {
        const char* Stored;
        QRect Expected;
    };
    // In the second case the left edge moves from 5 to 20 while the right edge stays at 330, so
    // the width becomes 310. Three numbers, a width of 20 or text that is no number leave the
    // window where it was.
    const Case cases[] = {
        {"frmWide=30,40,330,240", QRect(30, 40, 300, 200)},
        {"frmWide=5,40,330,240", QRect(20, 40, 310, 200)},
        {"frmWide=1,2,3", QRect(50, 60, 200, 100)},
        {"frmWide=0,0,20,100", QRect(50, 60, 200, 100)},
        {"frmWide=a,b,c,d", QRect(50, 60, 200, 100)},
    };
    for (const Case& c : cases) {
        // Sets a known place before each load, so an entry that is refused shows up as exactly
        // these numbers.
        wideSub->setGeometry(50, 60, 200, 100);
        fInfo->SetMapStorageStrValue(QStringLiteral("frmMeasurement\\ChildFormPos"), QString::fromLatin1(c.Stored));
        page.LoadChildFormPos();
        EXPECT_EQ(wideSub->geometry(), c.Expected) << c.Stored;
    }
}

TEST_F(KV61MeasViews, SimpleChildWindowsRefreshAtTheirFirstShowOnly)
{
    struct TCounting : TKV61_SimpleMeasForm
    {
        int Firsts = 0, Updates = 0;
        // Counts the call and passes it on, because the base version is what starts the refresh
        // counted below.
        void FirstActive() override
        {
            ++Firsts;
            TKV61_SimpleMeasForm::FirstActive();
        }
        void KVAutoUpdate() override { ++Updates; }
    } simple;
    simple.show();
    simple.hide();
    simple.show();
    EXPECT_EQ(simple.Firsts, 1);
    EXPECT_EQ(simple.Updates, 1);

    TKV61_DBSimpleMeasForm db;
    db.Init(fInfo.get());
    KV61::InitAutoFillObjects(fInfo.get(), db.DBAutoFill, db.DBLetter, 0, false);
    // The names are added before FillRegs, which makes the registers from them, and both come
    // before the first show, which starts the read.
    db.DBAutoFill->RegNameList()->Add(QStringLiteral("Status_DI1"));
    db.DBAutoFill->RegNameList()->Add(QStringLiteral("Status_KL"));
    db.DBAutoFill->FillRegs();
    int reads = 0;
    // The handler is set before the window is shown, so the read started by the first show cannot
    // be missed.
    db.DBLetter->OnReadAllRegs = [&reads](TMBLetter*) { ++reads; };
    db.show();
    ASSERT_TRUE(SpinUntil([&] { return reads == 1; }, 5000));
    EXPECT_TRUE(db.IsWasActive());
    EXPECT_EQ(db.DBLetter->Regs()->GetItemByName(QStringLiteral("Status_KL"))->ValueInt(), 5);
    db.hide();
    db.show();
    // Lets anything queued by the second show run before the count is checked, since a further
    // read would not be seen at once.
    QCoreApplication::processEvents();
    EXPECT_EQ(reads, 1);
}

#include "KV61MeasurementViewsTest.moc"
