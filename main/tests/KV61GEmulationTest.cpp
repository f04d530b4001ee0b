// End to end: the KV61G test package "KV61G-TEST" opened from the emulated-device list of the main window.

#include "TestImages.h"
#include "ScanFixture.h"

#include "Grids.h"
#include "uKVMessages.h"
#include "uVirtualList.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPointer>

using namespace scantest;

namespace {

// Counts the device-window messages the main window receives: a KV61G window sends none.
class KV61GEmulMessages : public QObject
{
public:
    // Returning false passes the event on, so the main window handles it as it would without the
    // counter.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Type(WM_DEVFORM_INITIALIZED) ||
            e->type() == QEvent::Type(WM_DEVFORM_DESTROYED))
            ++Received;
        return false;
    }
    int Received = 0;
};

class KV61GEmulation : public TProgramFixture
{
protected:
    QString ExtraSQL() const override
    {
        // The row's Name is the text the test looks up in the list, and LibInfo must carry the
        // same LibID, 70. FormClass names the form for this package.
        return QStringLiteral(
            "INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES "
            "(70, 'NVL', 1, 7, 'KV61G-TEST', 'KV61G-TEST', 'libkvgKV61G_Demo.so', 'KV61RT/71EBA52C.db');"
            "INSERT INTO LibInfo (LibID, Active, FormClass) VALUES (70, 1, 'TKV61G_TESTFORM');");
    }
};

} // namespace

TEST_F(KV61GEmulation, OpensFromTheEmulatedListAndShowsTheSettings)
{
    KV61GEmulMessages messages;
    // The counter goes in before the window is opened, so a message sent during creation is
    // counted as well.
    Main()->installEventFilter(&messages);
    QAction* action = Main()->Action(QStringLiteral("actVirtual"));
    // Triggering a checkable action toggles it, so an already checked one is left alone; otherwise
    // the list would be switched off.
    if (!action->isChecked()) action->trigger();
    TfrmVirtualList* list = Main()->VirtualList();
    ASSERT_NE(list, nullptr);
    const QList<QListWidgetItem*> rows =
        list->List()->findItems(QStringLiteral("KV61G-TEST"), Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    list->List()->setCurrentItem(rows[0]);
    rows[0]->setSelected(true);
    list->OpenDevForm();

    ASSERT_EQ(Windows().size(), 1);
    // QPointer becomes null once the window is destroyed, which is what the wait after close()
    // tests for.
    QPointer<QWidget> window = Windows()[0];
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Устройство KV61G-TEST - (Эмуляция)"));
    EXPECT_TRUE(Boxes().empty());
    auto* page = window->findChild<QWidget*>(QStringLiteral("pSettings_grd_MTZ1"));
    ASSERT_NE(page, nullptr);
    auto* grid = page->findChild<TStringGrid*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->DisplayText(1, 1), QStringLiteral("5.00"));
    EXPECT_EQ(grid->DisplayText(1, 2), QStringLiteral("0.30"));

    QCoreApplication::processEvents();
    QDir().mkpath(ArtefactDir());
    const QImage grab = window->grab().toImage();
    EXPECT_TRUE(ImageNotBlank(grab));
    EXPECT_TRUE(grab.save(ArtefactDir() + QStringLiteral("/kv61g-emulation.png")));

    window->close();
    ASSERT_TRUE(WaitFor(3000, [&] { return window.isNull(); }));
    // The condition is never true, so this spends the full 200 ms giving a late message time to
    // arrive before the count is compared with zero.
    WaitFor(200, [] { return false; });
    EXPECT_EQ(messages.Received, 0);
    // A failed ASSERT above returns without reaching this line; Qt then drops the filter itself
    // when messages is destroyed.
    Main()->removeEventFilter(&messages);
}
