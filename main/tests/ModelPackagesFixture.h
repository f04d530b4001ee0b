#pragma once

// The main program with the shipped relay-model packages: models opened from the emulated-device list,
// and the relay simulator on a pty answering from the model database of key 71EBA52C.

#include "ScanFixture.h"

#include "ComCtrls.h"
#include "PtyModbusSlave.h"
#include "TMBClient.h"
#include "TMBRTUConnection.h"
#include "TestImages.h"
#include "uKVDevInfo.h"
#include "uMBLetters.h"
#include "uScan.h"
#include "uVirtualList.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <functional>

namespace scantest {

// A device window as the work area shows it just opened: at least its own minimum size (or the hint of
// its contents), whole inside the work area, and maximise and restore give the work area and back.
inline void ExpectUsableInWorkArea(QMdiArea* Area, QWidget* Window)
{
    auto* sub = Window ? qobject_cast<QMdiSubWindow*>(Window->parentWidget()) : nullptr;
    ASSERT_NE(sub, nullptr);
    QMdiArea* area = Area;
    ASSERT_EQ(sub->mdiArea(), area);
    QCoreApplication::processEvents();
    const QSize least = sub->minimumSizeHint().expandedTo(sub->minimumSize()).expandedTo(QSize(400, 300));
    const QRect opened = sub->geometry();
    EXPECT_GE(opened.width(), least.width()) << opened.width();
    EXPECT_GE(opened.height(), least.height()) << opened.height();
    EXPECT_GE(Window->height(), Window->minimumSizeHint().height());
    EXPECT_TRUE(area->viewport()->rect().contains(opened)) << opened.x() << ',' << opened.y() << ' '
                                                           << opened.width() << 'x' << opened.height();
    sub->showMaximized();
    EXPECT_TRUE(WaitFor(3000, [&] { return sub->size() == area->viewport()->size(); }))
        << sub->width() << 'x' << sub->height();
    sub->showNormal();
    EXPECT_TRUE(WaitFor(3000, [&] { return sub->geometry() == opened; }))
        << sub->width() << 'x' << sub->height();
}

// Transactions on their way for the device window Window: every one its line holds when it works over a
// line (the window's device is the only one on it), and those of every client its pages' letters use.
inline int PendingTransactions(QWidget* Window)
{
    int pending = 0;
    if (KVLib && KVLib->RTUConnection()) pending += KVLib->RTUConnection()->PendingTransactionCount();
    QSet<const TMBClient*> seen;
    for (const TMBLetter* letter : Window->findChildren<TMBLetter*>()) {
        const TMBClient* client = letter->Client();
        if (!client || seen.contains(client)) continue;
        seen.insert(client);
        pending += client->CountPendingTransactions();
    }
    return pending;
}

// Nothing on its way in the device window Window: no transaction waiting (Pending counts them), no short
// timer of its pages running (a page control takes its stored tab from one, and the page's reads follow)
// and no box open; with TakesClicks, the window unlocked again too (the wait cursor unlocks it at its next
// check after the reads).
inline bool NothingOnItsWay(QWidget* Window, bool TakesClicks, const std::function<int(QWidget*)>& Pending)
{
    if (!Window || QApplication::activeModalWidget() || (TakesClicks && !Window->isEnabled())) return false;
    if (Pending(Window) > 0) return false;
    for (const QTimer* t : Window->findChildren<QTimer*>())
        if (t->isActive() && t->isSingleShot()) return false;
    return true;
}

// Runs the event loop until nothing is on its way in Window on two passes in a row (the handler of a last
// reply may start the next read from the event loop), at most Ms milliseconds; whether it came to rest.
// A window that goes meanwhile has nothing on its way any more.
inline bool WaitQuiet(QWidget* Window, bool TakesClicks, int Ms = 30000,
                      const std::function<int(QWidget*)>& Pending = PendingTransactions)
{
    const QPointer<QWidget> window(Window);
    int quiet = 0;
    return WaitFor(Ms, [&] {
        quiet = !window || NothingOnItsWay(window, TakesClicks, Pending) ? quiet + 1 : 0;
        return quiet >= 2;
    });
}

// The device window Widget is part of: the widget its work-area frame holds, else Widget's top level.
inline QWidget* DeviceWindowOf(QWidget* Widget)
{
    QWidget* w = Widget;
    while (w && w->parentWidget() && !qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        w = w->parentWidget();
    return w;
}

class ModelPackagesEmulation : public TProgramFixture
{
protected:
    bool WithModelPackages() const override { return true; }

    QPointer<QWidget> OpenEmulated(const QString& Name)
    {
        QAction* action = Main()->Action(QStringLiteral("actVirtual"));
        if (!action->isChecked()) action->trigger();
        TfrmVirtualList* list = Main()->VirtualList();
        if (!list) return nullptr;
        const QList<QListWidgetItem*> rows = list->List()->findItems(Name, Qt::MatchExactly);
        if (rows.size() != 1) return nullptr;
        list->List()->setCurrentItem(rows[0]);
        rows[0]->setSelected(true);
        const qsizetype before = Windows().size();
        list->OpenDevForm();
        return Windows().size() > before ? Windows().last() : nullptr;
    }

    void ExpectUsableInWorkArea(QWidget* Window) { scantest::ExpectUsableInWorkArea(Main()->MdiArea(), Window); }

    void KeepGrab(QWidget* Window, const QString& File)
    {
        QCoreApplication::processEvents();
        QDir().mkpath(ArtefactDir());
        const QImage grab = Window->grab().toImage();
        EXPECT_TRUE(ImageNotBlank(grab)) << qPrintable(File);
        // Quick compression (zlib level 1): about as small, a third faster than the default.
        EXPECT_TRUE(grab.save(ArtefactDir() + u'/' + File, "PNG", 80));
    }

    void CloseWindow(QPointer<QWidget> Window)
    {
        Window->close();
        ASSERT_TRUE(WaitFor(3000, [&] { return Window.isNull(); }));
    }
};

// The relay simulator on a pty answering as a KV61G-JR6 at slave 1 from the test model database.
class ModelPackagesOverLine : public ModelPackagesEmulation
{
protected:
    void TearDown() override
    {
        if (KVLib && KVLib->RTUConnection()) KVLib->RTUConnection()->Close();
        fSlave.Stop();
        ModelPackagesEmulation::TearDown();
    }
    // ServerId answers the identification request (function 17); Memory adds words of the relay's memory
    // (address: hex bytes) to its edit status; Database is the model database the relay answers from.
    void StartRelay(const QByteArray& ServerId = QByteArray("KV61G-JR6\xFF"), QJsonObject Memory = {},
                    const QString& Database = QStringLiteral("71EBA52C.db"))
    {
        Memory.insert(QStringLiteral("0xE000"), QStringLiteral("07"));
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        const QString models = QStringLiteral(VORNA_TEST_PLUGIN_DIR "/KV61RT/");
        const QJsonObject scenario{{"memory", Memory}, {"server_id", QString::fromLatin1(ServerId.toHex())}};
        ASSERT_TRUE(fSlave.StartRelaySim({models + Database, models + QStringLiteral("KV61RT_Global.db")}, scenario,
                                         fData.path()))
            << fSlave.Error().toStdString();
    }
    void Scan() { ScanAddressOne(fSlave.MasterPath()); }
    // The reads from From on that start one of the areas Starts names, in order: an area larger than one
    // reply is read in several parts, of which only the first is kept.
    QStringList AreaReads(qsizetype From, const QStringList& Starts) const
    {
        QStringList reads;
        for (const QString& start : MemoryReads().mid(From))
            if (Starts.contains(start)) reads << start;
        return reads;
    }
    // The memory reads (function 0x44) the simulator received, as "AA AA AA" start addresses.
    QStringList MemoryReads() const
    {
        QStringList starts;
        for (const QString& pdu : fSlave.RelaySimRequests(true)) {
            const QStringList bytes = pdu.split(u' ');
            if (bytes.size() >= 4 && bytes[0] == u"44") starts << bytes.mid(1, 3).join(u' ');
        }
        return starts;
    }

    TPtyModbusSlave fSlave;
};

// A KV61-family window opened from the emulated list or over the relay simulator: the family's forms
// database beside the program, the line closed and the simulator stopped after each test.
class KV61FamilyWindows : public ModelPackagesEmulation
{
protected:
    void SetUp() override
    {
        ModelPackagesEmulation::SetUp();
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/KV610Forms.db"),
                                fProg.filePath(QStringLiteral("KV610Forms.db"))));
        QFile::setPermissions(fProg.filePath(QStringLiteral("KV610Forms.db")), QFile::ReadOwner | QFile::WriteOwner);
    }
    void TearDown() override
    {
        if (KVLib && KVLib->RTUConnection()) KVLib->RTUConnection()->Close();
        fSlave.Stop();
        ModelPackagesEmulation::TearDown();
    }
    // The text of status panel i of a device window.
    static QString Panel(QWidget* Window, int i)
    {
        auto* sb = Window->findChild<TStatusBar*>(QStringLiteral("sb"));
        return sb && sb->Panel(i) ? sb->Panel(i)->Text() : QString();
    }

    TPtyModbusSlave fSlave;
};

} // namespace scantest
