// A device window built from its page table the way the KV61RT window builds it: holders from the page
// rows, each page read through the standard frame hook, lazy pages on first show.
#include "uCustomProcs.h"

#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "TFDConnection.h"
#include "TFDTable.h"
#include "TStrings.h"
#include "TVclUtils.h"
#include "Exception.h"
#include "uAdvProcs.h"

#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Pages are read into a frame of this class, because SetUp hands its meta object to
// SetStdFrameClasses. The constructor is Q_INVOKABLE since Qt can create an object through a meta
// object only with such a constructor.
class TDesignFrame : public TFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDesignFrame(QObject* AOwner = nullptr) : TFrame(AOwner) {}
};

// The window: takes the lazy pages and reads each when its tab is first shown.
class DeviceWindow : public TForm, public IParentKeyList
{
    Q_OBJECT
    Q_INTERFACES(IParentKeyList)
public:
    explicit DeviceWindow(TDataSet* pages) : fPages(pages)
    {
        SetClientWidth(640);
        SetClientHeight(420);
        SetCaption("KV61RT");
    }
    void AcceptParentKey(TWinControl* AParent, int Key) override
    {
        // The key is stored under the page control itself, so PageShown can look it up from the
        // holder's current page.
        lazy.insert(AParent, Key);
        // Its holder tells the window when the page shows.
        if (auto* holder = qobject_cast<IPageHolder*>(AParent->Parent()))
            holder->SetPageChangeEvent(TNotifyEvent([this](QObject* s) { PageShown(s); }));
    }
    void Build()
    {
        // This has to come first: it builds the holders and pages and fills list with each page as
        // the object and its row key as the text, which the loop below walks.
        LoadPagesFromDS(this, this, fPages, &CreateStdPageHolder, &list, "tab");
        // The last argument is false here and true in PageShown. With false, lazy page 2 goes to
        // AcceptParentKey and stays empty, while page 3 gets its frame at once.
        for (int i = 0; i < list.Count(); ++i)
            SaveLoadChildrenByDataSet(fPages, qobject_cast<TWinControl*>(list.QObjects(i)), this, list.Get(i).toInt(),
                                      "DFM", nullptr, true, nullptr, false, nullptr, false, false);
    }
    TWinControl* Tab(int id) const { return qobject_cast<TWinControl*>(TVclUtils::FindComponentByTag(const_cast<DeviceWindow*>(this), id)); }

    QHash<TWinControl*, int> lazy;
    TStringList list;

private:
    void PageShown(QObject* holder)
    {
        // The event's sender is the holder, so the page just shown has to be asked from it.
        auto* page = qobject_cast<TWinControl*>(GetCurrentPage(qobject_cast<TControl*>(holder)));
        if (!lazy.contains(page)) return;
        // take removes the entry while handing over the key, so a page is read once and later
        // visits to its tab return at the check above.
        SaveLoadChildrenByDataSet(fPages, page, this, lazy.take(page), "DFM", nullptr, true, nullptr, false, nullptr,
                                  false, true);
    }
    TDataSet* fPages;
};

struct PageTreeEndToEnd : ::testing::Test
{
    void SetUp() override
    {
        // The page texts name their classes, so these registrations come before any page is read.
        RegisterClass<TDesignFrame>();
        RegisterPageHolders();
        TVclUtils::RegisterStandardVCLTypes();
        const QString path = dir.filePath("pagetree.db");
        // The tests work on a copy in a temporary directory, so the source database stays as it
        // is. QFile::copy also copies the permissions, and a read-only source would give a
        // read-only database without the next line.
        QFile::copy(VORNA_TEST_DB_DIR "/pagetree.db", path);
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        // A failed ASSERT here ends SetUp, and googletest then skips the test body, so no test
        // runs on a table that was never opened.
        ASSERT_TRUE(InitConnection(&con, path));
        pages.SetConnection(&con);
        pages.SetTableName("Pages");
        pages.SetIndexFieldNames("ID");
        pages.Open();
        ASSERT_EQ(SetFrameHeadersWithFDCon(&con, "Storage"), 3);
        SetStdFrameTypes(TConvertToFrameType::cftFrame, TConvertToFrameType::cftNone);
        SetStdFrameClasses(&TDesignFrame::staticMetaObject, nullptr);
        SetStdReadWriteCompFuncs();
    }
    void TearDown() override
    {
        // The hooks outlive the fixture, so they are cleared here, including the failing write
        // hook that the saving test puts in.
        SetReadCompFunc(nullptr);
        SetWriteCompFunc(nullptr);
    }

    // The order of these members matters: they are destroyed in reverse, so the table goes before
    // its connection and the connection before the directory with the database file.
    QTemporaryDir dir;
    TFDConnection con;
    TFDTable pages;
};

} // namespace

TEST_F(PageTreeEndToEnd, TheWindowShowsItsPagesReadsLazyOnesOnShowAndKeepsThePagePath)
{
    // The path lives outside the block because it must outlast the first window. It holds plain
    // indexes and no pointers to controls, so it can be applied to a second window.
    TIntegerDynArray path;
    {
        DeviceWindow win(&pages);
        win.Build();
        TWinControl* settings = win.Tab(1);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->Name(), "tstabMain");
        EXPECT_TRUE(qobject_cast<IPageItem*>(settings));
        EXPECT_TRUE(qobject_cast<IPageHolder*>(settings->Parent()));

        // Tab 3: a frame holding a panel with two labels, read from its page text.
        TWinControl* prot = win.Tab(3);
        ASSERT_EQ(prot->ControlCount(), 1);
        auto* frame = qobject_cast<TDesignFrame*>(prot->Controls(0));
        ASSERT_NE(frame, nullptr);
        auto* panel = qobject_cast<TPanel*>(frame->Controls(0));
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->ControlCount(), 2);
        EXPECT_EQ(qobject_cast<TLabel*>(panel->Controls(0))->Caption(), "Stage 1");
        EXPECT_EQ(qobject_cast<TLabel*>(panel->Controls(1))->Caption(), "Delay 0.5 s");

        EXPECT_EQ(win.Tab(4)->ControlCount(), 0); // disabled
        TWinControl* info = win.Tab(2);
        EXPECT_EQ(win.lazy.value(info), 2);
        EXPECT_EQ(info->ControlCount(), 0);

        // The user opens the lazy page: it is read then.
        auto* top = qobject_cast<TStdPageHolder*>(info->Parent());
        // Tab positions count from 0, so index 1 is the page with ID 2. Going through the tab bar
        // makes the holder fire its change event, which runs PageShown.
        top->TabBar()->setCurrentIndex(1);
        EXPECT_EQ(info->ControlCount(), 1);
        EXPECT_TRUE(win.lazy.isEmpty());

        // Back to the settings page and its second inner tab; then the window closes.
        top->TabBar()->setCurrentIndex(0);
        auto* inner = qobject_cast<TStdPageHolder*>(GetFirstPageHolder(settings));
        inner->TabBar()->setCurrentIndex(0);
        EXPECT_EQ(GetActivePageFast(&win), prot);
        // The path reads from the outside in: settings is page 0 of the top holder, and tab 3 is
        // page 0 of the holder inside settings.
        path = GetPageStepDownIntArray(GetActivePageFast(&win));
        EXPECT_EQ(path, TIntegerDynArray({0, 0}));

        win.show();
        // QPixmap::save does not create directories, so the target directory has to exist first.
        QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
        EXPECT_TRUE(win.grab().save(VORNA_BUILD_DIR "/artefacts/page-tree.png"));
    }
    DeviceWindow reopened(&pages);
    reopened.Build();
    // Starting on the other page makes the restore do real work: the first 0 of the path must
    // bring settings back, and the second 0 opens tab 3 inside it.
    GetFirstPageHolder(&reopened)->setProperty("ActivePageIndex", 1);
    SetLastActivePage(&reopened, path);
    EXPECT_EQ(GetActivePageFast(&reopened), reopened.Tab(3));
}

TEST_F(PageTreeEndToEnd, FillingTheTableLoadsEveryEnabledPageAtOnce)
{
    TForm win;
    TStringList list;
    LoadPagesFromDS(&win, &win, &pages, &CreateStdPageHolder, &list, "tab");
    FillPagesFromDS(&win, &list, &pages, false);
    // Page 2, which DeviceWindow::Build leaves empty until it is shown, has its control straight
    // after the fill. Page 4 is disabled and stays empty.
    EXPECT_EQ(qobject_cast<TWinControl*>(TVclUtils::FindComponentByTag(&win, 2))->ControlCount(), 1);
    EXPECT_EQ(qobject_cast<TWinControl*>(TVclUtils::FindComponentByTag(&win, 3))->ControlCount(), 1);
    EXPECT_EQ(qobject_cast<TWinControl*>(TVclUtils::FindComponentByTag(&win, 4))->ControlCount(), 0);
}

// The save hook is process-wide and stays once installed, so this program is the one that installs it.
TEST_F(PageTreeEndToEnd, SavingGoesThroughTheHooksAndTheirFailuresNameThePage)
{
    TForm win;
    win.SetName("frmDevice");
    auto* page = new TPanel(&win);
    page->SetParent(&win);
    auto* label = new TLabel(&win);
    label->SetName("lblKept");
    label->SetParent(page);
    // SetUp passed cftNone as the second argument. With cftFrame the saved text has a TDesignFrame
    // as its root, in place of the panel that holds the label.
    SetStdFrameTypes(TConvertToFrameType::cftFrame, TConvertToFrameType::cftFrame);
    SetStdReadWriteCompFuncs();
    QString savedKey, savedField, savedText;
    int answer = 1;
    GetSetSaveVarByKeyFunc([&](const QVariant& v, const QString& key, const QString& field) {
        savedText = v.toString();
        savedKey = key;
        savedField = field;
        return answer;
    });
    const auto save = [&] {
        // The seventh argument is false for saving, where the loading calls pass true. The key 4
        // comes back in the hook as the text "4".
        SaveLoadChildrenByDataSet(&pages, page, &win, 4, "DFM", nullptr, false, nullptr, false, nullptr, false, false);
    };
    save();
    EXPECT_EQ(savedKey, "4");
    EXPECT_EQ(savedField, "DFM");
    EXPECT_TRUE(savedText.startsWith("object DesignFrame: TDesignFrame"));
    EXPECT_TRUE(savedText.contains("object lblKept: TLabel"));
    // The hook received the text in place of the table, so the row still holds its old content.
    EXPECT_TRUE(con.ExecSQLScalar("SELECT DFM FROM Pages WHERE ID = 4").toString().contains("never shown"));

    // A negative answer from the save hook becomes an exception that carries the page key.
    answer = -1;
    try {
        save();
        // ADD_FAILURE does not throw, so it cannot land in the handler below; it is reached only
        // when the save returns normally.
        ADD_FAILURE() << "nothing raised";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "SaveLoadChildrenByDataSet: Failed to save text by ID: 4");
    }
    // A negative result from the write hook raises as well, with a message different from that of
    // a refused save.
    SetWriteCompFunc([](QObject*, TStrings*, TStrings*) { return -3; });
    try {
        save();
        ADD_FAILURE() << "nothing raised";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "SaveLoadChildrenByDataSet: WriteCompFunc failed with code = 4");
    }
}

#include "PageTreeEndToEndTest.moc"
