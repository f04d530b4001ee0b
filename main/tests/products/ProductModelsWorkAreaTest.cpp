// Device windows in the main window's work area as a user works with them: each comes back at its own
// place, and the one refresh switch they share changes only when a user presses a button.

#include "ProductModelsFixture.h"

#include "ComCtrls.h"
#include "uMDIWorkArea.h"
#include "uStatusQueue.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

namespace ProductModelsWorkArea_impl {

class ProductModelsWorkArea : public scantest::TProductProgram
{
protected:
    void TearDown() override
    {
        EnableAutoUpdate(0);
        scantest::TProductProgram::TearDown();
    }
    // The window of Row with its measurement tab in front; the tab's work area with its "Авто." button.
    TfrmMDIWithBtn* OpenOnMeasurements(const QString& Row, QPointer<QWidget>& Window)
    {
        Window = OpenRow(Row);
        if (!Window) return nullptr;
        for (TTabSheet* tab : OuterTabs(Window))
            if (tab->objectName() == u"tsMeasurements") ShowTab(tab);
        for (TfrmMDIWithBtn* frame : Window->findChildren<TfrmMDIWithBtn*>())
            if (frame->isVisible()) return frame;
        return nullptr;
    }
    static void Press(TToolButton* Button, bool Down)
    {
        Button->SetDown(Down);
        Button->Click();
    }
};

} // namespace ProductModelsWorkArea_impl

using ProductModelsWorkArea_impl::ProductModelsWorkArea;

// A second window that opens and comes to the front shows the switch as it is and leaves the first one
// refreshing; switched off in the second, both stop and both buttons show it.
TEST_F(ProductModelsWorkArea, ASecondWindowShowsTheOneRefreshSwitchAndLeavesTheFirstRefreshing)
{
    QPointer<QWidget> first, second;
    TfrmMDIWithBtn* a = OpenOnMeasurements(QStringLiteral("KV610-LNb"), first);
    ASSERT_NE(a, nullptr);
    Press(a->btnAutoUpdate, true);
    ASSERT_TRUE(EnableAutoUpdate(-1));
    ASSERT_TRUE(a->tmrAutoUpdate->isActive());

    TfrmMDIWithBtn* b = OpenOnMeasurements(QStringLiteral("KV61-Y7"), second);
    ASSERT_NE(b, nullptr);
    scantest::Settle(300);
    EXPECT_TRUE(EnableAutoUpdate(-1));
    EXPECT_TRUE(a->btnAutoUpdate->Down());
    EXPECT_TRUE(a->tmrAutoUpdate->isActive());
    EXPECT_TRUE(b->btnAutoUpdate->Down());
    EXPECT_TRUE(b->tmrAutoUpdate->isActive());

    Press(b->btnAutoUpdate, false);
    EXPECT_FALSE(EnableAutoUpdate(-1));
    EXPECT_FALSE(b->tmrAutoUpdate->isActive());
    EXPECT_FALSE(a->btnAutoUpdate->Down());
    EXPECT_FALSE(a->tmrAutoUpdate->isActive());
    for (const QString& problem : TakeProblems())
        ADD_FAILURE() << qPrintable(problem);
    CloseWindow(second);
    CloseWindow(first);
}

// A device window moved and resized comes back where it was left; a place that no longer fits a smaller
// work area comes back inside it.
TEST_F(ProductModelsWorkArea, DeviceWindowsComeBackWhereTheyWereLeftInsideTheWorkArea)
{
    for (const char* row : {"KV61-RK5", "KV61-VS5", "KV61-Y7"}) {
        SCOPED_TRACE(row);
        Main()->resize(1280, 1000);
        scantest::Settle(50);
        QPointer<QWidget> window = OpenRow(QString::fromLatin1(row));
        ASSERT_TRUE(window);
        const QRect area = Main()->MdiArea()->viewport()->rect();
        const QRect placed(area.width() - 760, area.height() - 520, 740, 500);
        window->parentWidget()->setGeometry(placed);
        CloseWindow(window);

        window = OpenRow(QString::fromLatin1(row));
        ASSERT_TRUE(window);
        EXPECT_EQ(window->parentWidget()->geometry(), placed);
        CloseWindow(window);

        Main()->resize(1000, 760);
        scantest::Settle(50);
        window = OpenRow(QString::fromLatin1(row));
        ASSERT_TRUE(window);
        const QRect smaller = Main()->MdiArea()->viewport()->rect();
        EXPECT_TRUE(smaller.contains(window->parentWidget()->geometry()))
            << window->parentWidget()->x() << ',' << window->parentWidget()->y();
        CloseWindow(window);
        for (const QString& problem : TakeProblems())
            ADD_FAILURE() << qPrintable(problem);
    }
}

// The status windows of a KV61-RK5 or KV61-VS5 measurement tab come back where they were left.
TEST_F(ProductModelsWorkArea, StatusWindowsComeBackWhereTheyWereLeft)
{
    for (const char* row : {"KV61-RK5", "KV61-VS5"}) {
        SCOPED_TRACE(row);
        QPointer<QWidget> window;
        ASSERT_NE(OpenOnMeasurements(QString::fromLatin1(row), window), nullptr);
        auto* status = window->findChild<QWidget*>(QStringLiteral("frmDIStatus"));
        ASSERT_TRUE(status && status->parentWidget());
        const QPoint placed(37, 23);
        status->parentWidget()->move(placed);
        CloseWindow(window);

        ASSERT_NE(OpenOnMeasurements(QString::fromLatin1(row), window), nullptr);
        status = window->findChild<QWidget*>(QStringLiteral("frmDIStatus"));
        ASSERT_TRUE(status && status->parentWidget());
        EXPECT_EQ(status->parentWidget()->pos(), placed);
        CloseWindow(window);
        for (const QString& problem : TakeProblems())
            ADD_FAILURE() << qPrintable(problem);
    }
}
