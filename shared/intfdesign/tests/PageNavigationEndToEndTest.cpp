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
#include "uRegPglist.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

namespace PageNavigationEndToEndTest_impl {

// The user's click on item Index of a list box: press and release on the item.
void ClickItem(TListBox* List, int Index)
{
    QListWidget* view = List->ListWidget();
    const QPoint at = view->visualItemRect(view->item(Index)).center();
    QWidget* port = view->viewport();
    const QPointF global = port->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(port, &press);
    QApplication::sendEvent(port, &release);
}

// The device window over a 256-byte settings buffer; it records the page key of every 303.
class NavigationPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterControls();
        InitRegControls();
        host.Settings.assign(256, 0);
        for (std::size_t i = 0; i < host.Settings.size(); ++i)
            host.Settings[i] = std::uint8_t(i * 7 + 1);
        rec = host.SettingsRec();
        const TPageDemoHost::TAnswer pageText = host.Answers[303];
        host.Answers[303] = [this, pageText](TObject* Instance) {
            if (auto* r = RequestRecOf<TStringObjRec>(Instance)) Requested << r->Str;
            pageText(Instance);
        };
    }

    // The numbers of the embedded stage pages under Root, in page order.
    static QList<TRegNumber*> Numbers(QObject* Root) { return Root->findChildren<TRegNumber*>("numValue"); }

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
    EXPECT_EQ(offsets, (QList<int>{32, 44, 56}));
}

TEST_F(NavigationPages, StageChosenByMouseIsEditedSavedAndCancelled)
{
    using PageNavigationEndToEndTest_impl::ClickItem;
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
    number->SetValue(300);
    EXPECT_EQ(page->NotSavedCount(), 1) << "counted through the panel";
    EXPECT_TRUE(heard.contains(0)) << "the host hears of the change on the outer page";

    // Cancel puts the number back and leaves the buffer as it was.
    page->RestoreProc(&host, -1);
    EXPECT_EQ(host.Settings, image);
    EXPECT_EQ(page->NotSavedCount(), 0);

    number->SetValue(300);
    page->RestoreProc(&host, 1);
    for (int i = 0; i < int(image.size()); ++i)
        if (i != 56 && i != 57) EXPECT_EQ(host.Settings[size_t(i)], image[size_t(i)]) << "byte " << i;
    EXPECT_NE(host.Settings[56] | (host.Settings[57] << 8), image[56] | (image[57] << 8));
}
