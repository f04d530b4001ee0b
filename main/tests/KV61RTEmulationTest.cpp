// End to end: the KV61RT test package "RT-Demo" opened from the emulated-device list of the main window.

#include "TestImages.h"
#include "ScanFixture.h"

#include "uKVMessages.h"
#include "uVirtualList.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPointer>

using namespace scantest;

namespace {

// Counts the device-window messages the main window receives.
class KV61RTEmulMessages : public QObject
{
public:
    // Returning false lets each event travel on to the main window, so counting does not change
    // how it handles them.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Type(WM_DEVFORM_INITIALIZED)) {
            ++Initialized;
            // The cast is valid only because the type was checked first. The QPointer turns null
            // by itself once the form is deleted.
            Form = static_cast<TDevFormInitializedEvent*>(e)->Form;
        } else if (e->type() == QEvent::Type(WM_DEVFORM_DESTROYED)) {
            ++Destroyed;
        }
        return false;
    }
    int Initialized = 0;
    int Destroyed = 0;
    QPointer<QObject> Form;
};

class KV61RTEmulation : public TProgramFixture
{
protected:
    QString ExtraSQL() const override
    {
        // Both rows share LibID 50, and the Name must stay equal to the text OpenDemo looks up.
        return QStringLiteral(
            "INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES "
            "(50, 'NVL', 1, 7, 'RT-Demo', 'RT-DEMO-MODEL-1', 'libkvgKV61RT_Demo.so', 'KV61RT/RTDemo.db');"
            "INSERT INTO LibInfo (LibID, Active, FormClass) VALUES (50, 1, 'TKV61RT_DEMO_MAINFORM');");
    }
    // A failed ASSERT returns from this helper only, so the test checks Windows() after calling
    // it.
    void OpenDemo()
    {
        QAction* action = Main()->Action(QStringLiteral("actVirtual"));
        // The action toggles the list: on the second call it is already checked, and triggering it
        // again would close the list.
        if (!action->isChecked()) action->trigger();
        TfrmVirtualList* list = Main()->VirtualList();
        ASSERT_NE(list, nullptr);
        const QList<QListWidgetItem*> rows =
            list->List()->findItems(QStringLiteral("RT-Demo"), Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1);
        list->List()->setCurrentItem(rows[0]);
        rows[0]->setSelected(true);
        list->OpenDevForm();
    }
};

} // namespace

TEST_F(KV61RTEmulation, OpensFromTheEmulatedListShowsTheSettingsAndReportsItsLife)
{
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/IntfData.db"), fProg.filePath("IntfData.db")));
    KV61RTEmulMessages messages;
    // Installed before the window is opened, so that its initialized message cannot be missed.
    Main()->installEventFilter(&messages);

    OpenDemo();
    ASSERT_EQ(Windows().size(), 1);
    QPointer<QWidget> window = Windows()[0];
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Устройство RT-Demo - (Эмуляция)"));
    ASSERT_TRUE(WaitFor(3000, [&] { return messages.Initialized > 0; }));
    EXPECT_EQ(messages.Initialized, 1);
    EXPECT_EQ(messages.Form.data(), window.data());
    auto* number = window->findChild<QWidget*>(QStringLiteral("numIset"));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->property("Text").toString(), QStringLiteral("100"));
    EXPECT_TRUE(Boxes().empty());

    // Handles events already queued, so the picture shows the window after them.
    QCoreApplication::processEvents();
    QDir().mkpath(ArtefactDir());
    const QImage grab = window->grab().toImage();
    EXPECT_TRUE(ImageNotBlank(grab));
    EXPECT_TRUE(grab.save(ArtefactDir() + QStringLiteral("/kv61rt-emulation.png")));

    window->close();
    ASSERT_TRUE(WaitFor(3000, [&] { return window.isNull() && messages.Destroyed > 0; }));
    // The condition is never true, so this waits the full 200 ms and gives a duplicate message
    // time to show up in the counts below.
    WaitFor(200, [] { return false; });
    EXPECT_EQ(messages.Destroyed, 1);
    EXPECT_EQ(messages.Initialized, 1);

    // The descriptor forgot the closed window: opening again makes a new one.
    OpenDemo();
    ASSERT_EQ(Windows().size(), 1);
    EXPECT_NE(Windows()[0], window.data());
    // The second window is still open here; its later messages must not reach this local counter.
    Main()->removeEventFilter(&messages);
}
