#pragma once

// The main program with the shipped relay-model packages: models opened from the emulated-device list,
// and the relay simulator on a pty answering from the model database of key 71EBA52C.

#include "ScanFixture.h"

#include "ComCtrls.h"
#include "PtyModbusSlave.h"
#include "TMBRTUConnection.h"
#include "TestImages.h"
#include "uKVDevInfo.h"
#include "uScan.h"
#include "uVirtualList.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace scantest {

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

    // A device window as the work area shows it just opened: at least its own minimum size (or the hint of
    // its contents), whole inside the work area, and maximise and restore give the work area and back.
    void ExpectUsableInWorkArea(QWidget* Window)
    {
        auto* sub = Window ? qobject_cast<QMdiSubWindow*>(Window->parentWidget()) : nullptr;
        ASSERT_NE(sub, nullptr);
        QMdiArea* area = Main()->MdiArea();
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

    void KeepGrab(QWidget* Window, const QString& File)
    {
        QCoreApplication::processEvents();
        QDir().mkpath(ArtefactDir());
        const QImage grab = Window->grab().toImage();
        EXPECT_TRUE(ImageNotBlank(grab)) << qPrintable(File);
        EXPECT_TRUE(grab.save(ArtefactDir() + u'/' + File));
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
