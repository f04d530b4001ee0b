/*
 * Drives pages that contain other pages, using the demo databases as the source of page texts. A
 * list or a tab bar picks the visible page, and embedded pages use a token to shift the offset of
 * one common Stage page. The fixture logs the locator of each page text request, so tests can tell
 * when an embedded page was built and how often. Further tests cover editing, saving and
 * cancelling through the outer page, modal windows, window fitting, a shared panel and a tab that
 * fails to build.
 */
#include "Exception.h"
#include "ExceptionGuard.h"
#include "Forms.h"
#include "MessageBoxService.h"
#include "PageDemoHost.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "uRegControls.h"
#include "uRegCtlManager.h"
#include "uRegEmbPanel.h"
#include "uRegForm.h"
#include "uRegList.h"
#include "uRegNumber.h"
#include "uRegPager.h"
#include "uRegPglist.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QTabBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

namespace PageNavigationEndToEndTest_impl {

// The user's click on item Index of a list box: press and release on the item.
void ClickItem(TListBox* List, int Index)
{
    QListWidget* view = List->ListWidget();
    // The item rectangle is in viewport coordinates, so the events go to the viewport and not to
    // the list widget itself.
    const QPoint at = view->visualItemRect(view->item(Index)).center();
    QWidget* port = view->viewport();
    const QPointF global = port->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The buttons argument is the state after the event, so a release carries NoButton where the
    // press carries LeftButton.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(port, &press);
    QApplication::sendEvent(port, &release);
}

// The device window over a 256-byte settings buffer; it records the page key of every 303.
class NavigationPages : public ::testing::Test
{
protected:
    // The buffer is resized before SettingsRec is called, because resizing may move the memory and
    // rec keeps a plain pointer to it. The pattern i * 7 + 1 gives 256 different byte values, so
    // reading from a wrong offset shows up.
    void SetUp() override
    {
        RegisterControls();
        InitRegControls();
        host.Settings.assign(256, 0);
        for (std::size_t i = 0; i < host.Settings.size(); ++i)
            host.Settings[i] = std::uint8_t(i * 7 + 1);
        rec = host.SettingsRec();
        // The original handler is copied first and then captured by value. Calling
        // host.Answers[303] from inside the replacement would make it call itself without end.
        const TPageDemoHost::TAnswer pageText = host.Answers[303];
        host.Answers[303] = [this, pageText](TObject* Instance) {
            if (auto* r = RequestRecOf<TStringObjRec>(Instance)) Requested << r->Str;
            pageText(Instance);
        };
    }

    // The numbers of the embedded stage pages under Root, in page order.
    static QList<TRegNumber*> Numbers(QObject* Root) { return Root->findChildren<TRegNumber*>("numValue"); }

    // The host owns the bytes rec points to and answers the page hooks. As a fixture member it
    // outlives the windows and pages made in a test body.
    TPageDemoHost host;
    TDataSizeRec rec;
    QStringList Requested;
};

} // namespace PageNavigationEndToEndTest_impl

using PageNavigationEndToEndTest_impl::NavigationPages;

TEST_F(NavigationPages, StagesBuildTheirEmbeddedPagesAtRegistration)
{
    TWinControl parent;
    TRegForm* page = CreateRegFormFast(&parent, "FormKey=Stages", "", &host.Holder, rec, {});
    ASSERT_NE(page, nullptr);
    // The outer page is requested once and the Stage page three times, before anything is shown or
    // clicked.
    EXPECT_EQ(Requested, QStringList({"FormKey=Stages", "FormKey=Stage", "FormKey=Stage", "FormKey=Stage"}));
    auto* pages = page->findChild<TRegPglist*>("plStages");
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->GetPageCount(), 3);
    QList<int> offsets;
    for (int i = 0; i < 3; ++i) {
        const QList<TRegNumber*> n = Numbers(pages->GetPageByIndex(i));
        ASSERT_EQ(n.size(), 1) << "page " << i;
        offsets << n.first()->DataOffset();
    }
    // The stages are 12 bytes apart: 32 + 0 * 12, 32 + 1 * 12 and 32 + 2 * 12.
    EXPECT_EQ(offsets, (QList<int>{32, 44, 56}));
}

TEST_F(NavigationPages, StageChosenByMouseIsEditedSavedAndCancelled)
{
    using PageNavigationEndToEndTest_impl::ClickItem;
    // Copied before the page exists, as the reference for both the cancel and the save check.
    const std::vector<std::uint8_t> image = host.Settings;
    QList<int> heard; // outlives the page: destroying the page reports a final save
    TForm window;
    window.SetBounds(0, 0, 500, 300);
    TRegForm* page = CreateRegFormFast(&window, "FormKey=Stages", "", &host.Holder, rec, {});
    window.Show();
    page->SetRestoreEvent([&](QObject*, int Option) { heard << Option; });
    auto* list = page->findChild<TRegList*>("lstStages");
    auto* pages = page->findChild<TRegPglist*>("plStages");
    ASSERT_TRUE(list && pages);

    ClickItem(list, 2);
    EXPECT_EQ(list->GetCurIndex(), 2);
    ASSERT_EQ(pages->GetCurIndex(), 2);
    EXPECT_TRUE(pages->GetPageByIndex(2)->Visible());
    EXPECT_FALSE(pages->GetPageByIndex(0)->Visible());
    TRegNumber* number = Numbers(pages->GetPageByIndex(2)).value(0);
    ASSERT_NE(number, nullptr);
    const double shown = number->Value();
    number->SetValue(300);
    EXPECT_EQ(page->NotSavedCount(), 1) << "counted through the panel";
    EXPECT_TRUE(heard.contains(0)) << "the host hears of the change on the outer page";

    // Cancel puts the number back and leaves the buffer as it was.
    page->RestoreProc(&host, -1);
    EXPECT_EQ(number->Value(), shown);
    EXPECT_EQ(host.Settings, image);
    EXPECT_EQ(page->NotSavedCount(), 0);

    // Cancelling took the first edit back, so the value is entered again. RestoreProc with 1 then
    // saves, where -1 cancelled.
    number->SetValue(300);
    page->RestoreProc(&host, 1);
    // Stage 2 has its number in the two bytes at 56; nothing else in the 256 bytes may change.
    for (int i = 0; i < int(image.size()); ++i)
        if (i != 56 && i != 57) EXPECT_EQ(host.Settings[size_t(i)], image[size_t(i)]) << "byte " << i;
    // Compared as one 16-bit value, because a new number need not change both of its bytes.
    EXPECT_NE(host.Settings[56] | (host.Settings[57] << 8), image[56] | (image[57] << 8));
}

TEST_F(NavigationPages, ModalStagesAskBeforeClosingAnEmbeddedEdit)
{
    using PageNavigationEndToEndTest_impl::ClickItem;
    TScopedRecordingMessageBoxes boxes;
    boxes.Answer({IDYES});
    bool checked = false;
    // ShowRegForm blocks until its window closes, so the steps are queued beforehand and run
    // inside the modal event loop.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<TRegSmpForm*>(QApplication::activeModalWidget());
        if (!w) return;
        auto* list = w->findChild<TRegList*>("lstStages");
        auto* pages = w->findChild<TRegPglist*>("plStages");
        // Closing on an early exit lets ShowRegForm return. The flag checked then stays false, and
        // the test fails instead of hanging.
        if (!list || !pages) return w->Close();
        ClickItem(list, 1);
        TRegNumber* number = Numbers(pages->GetPageByIndex(1)).value(0);
        if (!number) return w->Close();
        EXPECT_FALSE(w->btnSave->Enabled());
        number->SetValue(77);
        EXPECT_TRUE(w->btnSave->Enabled());
        EXPECT_TRUE(w->btnCancel->Enabled());
        checked = true;
        // Closing with an unsaved edit in the embedded page must ask first. The prepared IDYES
        // answers the question, and the recorder keeps its caption for the check below.
        w->Close();
    });
    int n = -1;
    ShowRegForm(n, "FormKey=Stages", "", &host.Holder, rec, {}, false, true);
    EXPECT_TRUE(checked);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "Confirm Quit");
}

TEST_F(NavigationPages, FitWindowFollowsThePageTheListShows)
{
    using PageNavigationEndToEndTest_impl::ClickItem;
    bool checked = false;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<TRegSmpForm*>(QApplication::activeModalWidget());
        if (!w) return;
        auto* list = w->findChild<TRegList*>("lstFit");
        auto* far = w->findChild<TControl*>("lblFar");
        if (!list || !far) return w->Close();
        const int narrow = w->ClientWidth();
        EXPECT_LT(narrow, 600) << "page 0 fitted";
        ClickItem(list, 1);
        // The right edge of the label is converted to window coordinates, since the label sits on
        // a nested page and its own position is relative to its parent.
        const QPoint farRight = far->mapTo(w, QPoint(far->width(), 0));
        EXPECT_LE(farRight.x(), w->ClientWidth()) << "the label at 600 lies inside the client area";
        EXPECT_GT(w->ClientWidth(), narrow);
        checked = true;
        w->Close();
    });
    int n = -1;
    ShowRegForm(n, "FormKey=Fit", "", &host.Holder, rec, {}, false, true);
    EXPECT_TRUE(checked);
}

TEST_F(NavigationPages, TabsBuildTheirEmbeddedPageWhenFirstShown)
{
    TForm window;
    window.SetBounds(0, 0, 500, 300);
    TRegForm* page = CreateRegFormFast(&window, "FormKey=Tabs", "", &host.Holder, rec, {});
    window.Show();
    auto* pager = page->findChild<TRegPager*>("pgrTabs");
    ASSERT_NE(pager, nullptr);
    EXPECT_EQ(Requested.count("FormKey=Stage"), 1) << "tab 0 only";
    // Choosing tab 2 builds its page on demand, with its number at 32 + 2 * 12 = 56. Returning to
    // tab 0 uses the page already built.
    pager->TabBar()->setCurrentIndex(2);
    EXPECT_EQ(Requested.count("FormKey=Stage"), 2);
    EXPECT_EQ(Numbers(pager->Pages(2)).value(0)->DataOffset(), 56);
    pager->TabBar()->setCurrentIndex(0);
    EXPECT_EQ(Requested.count("FormKey=Stage"), 2) << "built once";

    int changes = 0;
    pager->SetPageChangeEvent(TNotifyEvent([&](QObject*) { ++changes; }));
    // A veto must undo the whole step: the index returns to 0, page 0 stays visible, no change
    // event follows, and the page of tab 1 is not requested.
    pager->SetPageChangingEvent([](QObject*, bool& Allow) { Allow = false; });
    pager->TabBar()->setCurrentIndex(1);
    EXPECT_EQ(pager->GetCurIndex(), 0);
    EXPECT_TRUE(pager->Pages(0)->Visible());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Requested.count("FormKey=Stage"), 2);
}

TEST_F(NavigationPages, SharedPanelIsFoundByTemplateAndMovedToItsPage)
{
    using PageNavigationEndToEndTest_impl::ClickItem;
    TForm window;
    window.SetBounds(0, 0, 500, 300);
    TRegForm* page = CreateRegFormFast(&window, "FormKey=Shared", "", &host.Holder, rec, {});
    window.Show();
    auto* list = page->findChild<TRegList*>("lstShared");
    auto* pages = page->findChild<TRegPglist*>("plShared");
    auto* second = page->findChild<TRegEmbPnl*>("embShared2");
    ASSERT_TRUE(list && pages && second);
    // The panel can be found by its template before its page is chosen. Choosing item 1 then sets
    // its token to Stg=1 and moves it under that page, with the number at 32 + 12 = 44.
    EXPECT_EQ(page->CtlManager()->GetControlByTemplate("MapSetingsB_UST\\Stg%\\1"), second);
    ClickItem(list, 1);
    EXPECT_EQ(pages->GetCurIndex(), 1);
    EXPECT_EQ(second->GetTokens(), "Stg=1");
    EXPECT_EQ(second->Parent(), pages->GetPageByIndex(1));
    EXPECT_EQ(Numbers(second).value(0)->DataOffset(), 44);
}

TEST_F(NavigationPages, FailingTabReportsAndLeavesTheChoice)
{
    // The recorder takes the place of real message boxes, so the error raised while the tab is
    // built can be counted and read without a user.
    TScopedRecordingMessageBoxes boxes;
    TForm window;
    window.SetBounds(0, 0, 500, 300);
    TRegForm* page = CreateRegFormFast(&window, "FormKey=BadTabs", "", &host.Holder, rec, {});
    window.Show();
    auto* pager = page->findChild<TRegPager*>("pgrBad");
    ASSERT_NE(pager, nullptr);
    pager->TabBar()->setCurrentIndex(1);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_TRUE(boxes.Requests()[0].Text.startsWith("GetSourceAndSize: Template 'MapUnknown' is not found"))
        << boxes.Requests()[0].Text.toStdString();
    // The error does not undo the choice. Going back to tab 0 works as usual and adds no second
    // message.
    EXPECT_EQ(pager->GetCurIndex(), 1) << "the tab the user chose";
    pager->TabBar()->setCurrentIndex(0);
    EXPECT_EQ(pager->GetCurIndex(), 0) << "the next click works";
    EXPECT_EQ(boxes.Requests().size(), 1u);
}
