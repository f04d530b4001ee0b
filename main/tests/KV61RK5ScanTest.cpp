// End to end with the shipped KV61-RK5 package row: the scan finds the relay simulator's KV61-RK5 at
// address 5 by its identification register and lists its identity, and the emulated-device list shows
// the model as present.

#include "ScanFixture.h"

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
#include <QListWidget>

using namespace scantest;

namespace {

// Runs the main program with the model packages and owns the simulator. Only the scan test starts
// the simulator; the list test works without a line.
class KV61RK5Scan : public TProgramFixture
{
protected:
    bool WithModelPackages() const override { return true; }
    void SetUp() override
    {
        TProgramFixture::SetUp();
        // The family forms database beside the program database: with it the package is complete.
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/KV610Forms.db"),
                                fProg.filePath(QStringLiteral("KV610Forms.db"))));
    }
    void TearDown() override
    {
        // KVLib may be null if the set-up failed early. The program's end of the line is closed
        // before the simulator is stopped, and both go before the base class takes the program
        // down.
        if (KVLib && KVLib->RTUConnection()) KVLib->RTUConnection()->Close();
        fSlave.Stop();
        TProgramFixture::TearDown();
    }

    TPtyModbusSlave fSlave;
};

} // namespace

TEST_F(KV61RK5Scan, TheScanFindsTheRelayAndListsItsIdentity)
{
    if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
        FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
    // The relay answers from a copy of the model database.
    const QString model = fData.filePath(QStringLiteral("relay.db"));
    // The simulator gets a copy in the test's data folder, so nothing it writes can reach the
    // shipped database.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_TEST_PLUGIN_DIR "/KV61/KV61_RK5.db"), model));
    QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
    TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({model}, {}, fData.path());
    // Has to equal the address passed to ScanAddress below, or the scan finds nothing.
    options.SlaveAddress = 5;
    ASSERT_TRUE(fSlave.Start(options)) << fSlave.Error().toStdString();

    ScanAddress(fSlave.MasterPath(), 5);
    // Function 3 at address 5, eight registers from register 0, then the CRC. The log is printed
    // only on failure.
    EXPECT_TRUE(fSlave.RelaySimRequests().contains(QStringLiteral("05 03 00 00 00 08 45 88")))
        << fSlave.RelaySimLog().join('\n').toStdString();
    ASSERT_EQ(MainScan->FoundDevices().size(), 1);
    auto* dev = qobject_cast<IDevGlobalInfo*>(MainScan->FoundDevices()[0].data());
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(dev->GetAdres(), 5);
    EXPECT_EQ(dev->DeviceName(), QStringLiteral("KV61-RK5"));
    // Polled for up to five seconds, while the address and name above are compared at once. The
    // three fields below are compared once, so they must be in place when this wait ends.
    EXPECT_TRUE(WaitFor(5000, [dev] { return dev->Fider() == QStringLiteral("Ф-12"); }))
        << dev->Fider().toStdString();
    EXPECT_EQ(dev->Spec(), QStringLiteral("21431120"));
    EXPECT_EQ(dev->Serial(), QStringLiteral("00000123"));
    EXPECT_EQ(dev->SubStation(), QStringLiteral("Б-3"));

    QCoreApplication::processEvents();
    QDir().mkpath(ArtefactDir());
    const QImage grab = Main()->grab().toImage();
    EXPECT_TRUE(ImageNotBlank(grab));
    EXPECT_TRUE(grab.save(ArtefactDir() + QStringLiteral("/rk5-scan.png")));
}

TEST_F(KV61RK5Scan, TheEmulatedListShowsTheModelAsPresent)
{
    QAction* action = Main()->Action(QStringLiteral("actVirtual"));
    // Triggering a checked action would uncheck it, so it is triggered only when the list is not
    // already shown.
    if (!action->isChecked()) action->trigger();
    TfrmVirtualList* list = Main()->VirtualList();
    ASSERT_NE(list, nullptr);
    // An exact match keeps out models whose names merely contain this one, and the size check also
    // catches a duplicate entry.
    const QList<QListWidgetItem*> rows = list->List()->findItems(QStringLiteral("KV61-RK5"), Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(list->EntryDBConnected(list->List()->row(rows[0])));
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty container.
    EXPECT_TRUE(Boxes().empty()) << Boxes().front().Text.toStdString();
}
