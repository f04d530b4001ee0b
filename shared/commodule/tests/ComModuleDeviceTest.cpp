/*
 * Opens the settings dialog on a pseudo-terminal Modbus line and checks both what it shows and
 * what it sends. The checks are queued on a zero timer, since ShowComModuleSettings comes back
 * once the dialog is closed; they then run inside its event loop and wait there with SpinUntil.
 * Requests are compared with the simulator's log, and written data is fetched again through
 * ReadBack, past the dialog. In the log a request reads as 01, the function (43 to read, 65 to
 * write), three address bytes and one size byte.
 */
#include "ComCtrls.h"
#include "ComModuleSessionSupport.h"
#include "ComModuleTableSupport.h"
#include "ExtCtrls.h"
#include "PtyClientFixture.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "TestWait.h"
#include "uMacAddress.h"

#include <QAction>
#include <QDir>
#include <QScopeGuard>
#include <QTimer>
#include <gtest/gtest.h>

using namespace ComModuleSessionSupport;

// The dialog over a device line: the relay simulator holds the test image at the relay's address, and
// every completion arrives later from the event loop.
class ComModuleDeviceLine : public PtyClientFixture
{
protected:
    TPtyModbusSlave::TOptions SlaveOptions() const override
    {
        TPtyModbusSlave::TOptions options;
        options.RelaySim = true;
        options.RelaySimArgs = {QStringLiteral("--scenario"),
                                QStringLiteral(VORNA_TEST_DATA_DIR "/commodule_scenario.json")};
        return options;
    }

    // The simulator's memory, read with the client under another owner.
    QByteArray ReadBack(int Start, int Size)
    {
        QByteArray bytes;
        bool done = false;
        // The address of this variable is the owner token; its value is not used.
        const int owner = 0;
        client.OnReadList.Add(&owner, [&](TMBClient*, TServerReply Reply, std::uint8_t, std::uint32_t,
                                          const TBytes& Values, TLetterOwner Owner) {
            // Replies to requests of other owners, such as the dialog, must not end this wait.
            if (Owner != &owner) return;
            // An error reply also ends the wait but leaves the array empty, so callers check the
            // size before they look at the bytes.
            if (Reply == srNormalReply) bytes = Values;
            done = true;
        });
        client.Read(0x43, std::uint32_t(Start), std::uint16_t(Size), &owner);
        SpinUntil([&] { return done; }, 5000);
        // The handler refers to locals of this function, so it has to go before the return, after
        // a timeout as well.
        client.OnReadList.Remove(&owner);
        return bytes;
    }
};

TEST_F(ComModuleDeviceLine, ReadsShowsAndSavesOverTheLine)
{
    if (!Ready()) return;
    TSession s;
    s.Host.SetClient(&client);
    TComModuleDlgParams p = s.Params();
    p.IsEmul = false;
    bool ran = false;
    // Must be queued before ShowComModuleSettings is called. The lambda uses locals by reference,
    // which stay valid because that call keeps this function on the stack.
    QTimer::singleShot(0, [&] {
        TfrmComModuleSettings* dlg = ComModuleSettingsDlg();
        ASSERT_NE(dlg, nullptr);
        ran = true;
        // A failed ASSERT leaves the lambda, not the test. The guard closes the dialog on that
        // path too; otherwise ShowComModuleSettings would go on waiting.
        const auto close = qScopeGuard([dlg] { dlg->close(); });
        ASSERT_TRUE(SpinUntil([&] { return dlg->IsReady(); }, 10000));
        // The count below is exact, so repeated requests are taken out first.
        const QStringList memReads =
            TPtyModbusSlave::WithoutRetries(line.RelaySimRequests()).filter(QStringLiteral("01 43 "));
        ASSERT_EQ(memReads.size(), 2);
        // Address 0 with size 0x10: the 16 hardware bytes. The next request takes 0x40 = 64 bytes
        // from address 0x10, which completes the 80-byte image.
        EXPECT_TRUE(memReads[0].contains(QStringLiteral("01 43 00 00 00 10"))) << memReads[0].toStdString();
        EXPECT_TRUE(memReads[1].contains(QStringLiteral("01 43 00 00 10 40"))) << memReads[1].toStdString();
        EXPECT_TRUE(dlg->pnlControls->Visible());
        auto* address = qobject_cast<TSpinEdit*>(dlg->FindComponent(QStringLiteral("seCOM1_Address")));
        ASSERT_NE(address, nullptr);
        EXPECT_EQ(address->Value(), 5);
        EXPECT_EQ(qobject_cast<TComboBox*>(dlg->FindComponent(QStringLiteral("cbCOM1_Baud")))->Text(),
                  QStringLiteral("38400"));
        EXPECT_EQ(qobject_cast<TMacAddress*>(dlg->FindComponent(QStringLiteral("edETH_MAC")))->Text(),
                  QStringLiteral("00:1A:2B:3C:4D:5E"));
        EXPECT_FALSE(dlg->btnSave->Enabled());

        address->SetValue(7);
        ASSERT_TRUE(dlg->btnSave->Enabled());
        dlg->actSaveToDev->trigger();
        // The Save button goes grey again when the write has been completed, so it serves as the
        // end signal here.
        ASSERT_TRUE(SpinUntil([&] { return !dlg->btnSave->Enabled(); }, 10000));
        const QStringList writes =
            TPtyModbusSlave::WithoutRetries(line.RelaySimRequests()).filter(QStringLiteral("01 65 "));
        ASSERT_EQ(writes.size(), 1);
        // The data starts at address 16: 01, 00, 02 and then 07 at offset 19, the address just
        // set. The whole 64-byte range is sent although one byte changed.
        EXPECT_TRUE(writes[0].contains(QStringLiteral("01 65 00 00 10 40 01 00 02 07"))) << writes[0].toStdString();
        EXPECT_EQ(dlg->sbStatus->Panel(1)->Text(), QStringLiteral("Data are written to the module"));
        const QByteArray back = ReadBack(0, 80);
        ASSERT_EQ(back.size(), 80);
        EXPECT_EQ(back.mid(19, 1).toHex(), "07");
        // Bytes 40 and 41 lie inside the written range 16 to 79, so this shows that the write
        // carries them along with the value 5A5A.
        EXPECT_EQ(back.mid(40, 2).toHex().toUpper(), "5A5A");
        QDir().mkpath(QStringLiteral("artefacts"));
        EXPECT_TRUE(dlg->grab().save(QStringLiteral("artefacts/commodule-pty.png")));
    });
    ShowComModuleSettings(p);
    EXPECT_TRUE(ran);
    EXPECT_EQ(s.Host.DeviceErrors, 0);
    s.Host.SetClient(nullptr);
}

// The communication table over the line: the header, then the regions it names, with progress and
// status texts; a ticked signal writes only the table, in place, leaving the board's own region.
TEST_F(ComModuleDeviceLine, TableIsReadAndWrittenOverTheLine)
{
    using namespace ComModuleTableSupport;
    if (!Ready()) return;
    TSession s;
    s.Host.SetClient(&client);
    TComModuleDlgParams p = TableParams(s);
    p.IsEmul = false;
    bool ran = false;
    QTimer::singleShot(0, [&] {
        TfrmComModuleSettings* dlg = ComModuleSettingsDlg();
        ASSERT_NE(dlg, nullptr);
        ran = true;
        const auto close = qScopeGuard([dlg] { dlg->close(); });
        QStringList panel1;
        // The predicate also samples the status text at each poll and keeps its changes, because
        // the reading message is gone by the time the dialog is ready.
        ASSERT_TRUE(SpinUntil([&] {
            const QString text = dlg->sbStatus->Panel(1)->Text();
            if (panel1.isEmpty() || panel1.back() != text) panel1 << text;
            return dlg->IsReady();
        }, 20000));
        // The first two reads are the board image, as in the test above. Then come 0x64 = 100
        // header bytes at 0xA000, and the 220-byte table from its start as 128 bytes and 0x5C = 92
        // bytes at 0xA080.
        const QStringList reads = line.RelaySimLog().filter(QStringLiteral("01 43 "));
        ASSERT_EQ(reads.size(), 5);
        EXPECT_TRUE(reads[2].contains(QStringLiteral("01 43 00 a0 00 64"))) << reads[2].toStdString();
        EXPECT_TRUE(reads[3].contains(QStringLiteral("01 43 00 a0 00 80"))) << reads[3].toStdString();
        EXPECT_TRUE(reads[4].contains(QStringLiteral("01 43 00 a0 80 5c"))) << reads[4].toStdString();
        EXPECT_TRUE(panel1.contains(QStringLiteral("Reading the signal table..."))) << panel1.join(u'/').toStdString();
        EXPECT_TRUE(dlg->sbStatus->Panel(1)->Text().startsWith(QStringLiteral("Table read in ")));
        // A negative entry announces the size of the coming read, and the positive ones after it
        // are running totals: 100 of 100, then 128 and 220 of 220.
        EXPECT_EQ(s.Host.Progress, (std::vector<int>{-100, 100, -220, 128, 220}));
        EXPECT_EQ(dlg->CancelObj(), s.Host.CancelFlag.get());

        auto* rnd = qobject_cast<TEtherFrame*>(dlg->FindComponent(QStringLiteral("frm_Ether_Rnd")));
        auto* gen = qobject_cast<TEtherFrame*>(dlg->FindComponent(QStringLiteral("frm_Ether_Gen")));
        ASSERT_TRUE(rnd && gen);
        EXPECT_EQ(TableRows(rnd, "AV"), (QStringList{"AV 01|12.5|Ua", "AV 02|3|Ia"}));
        QStringList genRows;
        for (const QString& row : TableRows(gen, "DI") + TableRows(gen, "DQ"))
            genRows << row.section(u'|', 0, 0);
        EXPECT_EQ(genRows, (QStringList{"DI 01", "DI 02", "DQ 40"}));

        TickInTree(gen, QStringLiteral("DI"), 2);
        ASSERT_TRUE(dlg->btnSave->Enabled());
        dlg->actSaveToDev->trigger();
        // Checked without running the event loop in between: the write has started, its completion
        // is still to come, and Close stays disabled until then.
        EXPECT_EQ(dlg->sbStatus->Panel(1)->Text(), QStringLiteral("Writing the signal table..."));
        EXPECT_FALSE(dlg->btnClose->Enabled());
        ASSERT_TRUE(SpinUntil([&] { return dlg->WriteFlags() == 0; }, 20000));
        const QStringList writes = line.RelaySimLog().filter(QStringLiteral("01 65 "));
        ASSERT_EQ(writes.size(), 2);
        EXPECT_TRUE(writes[0].contains(QStringLiteral("01 65 00 a0 00 80"))) << writes[0].toStdString();
        // 0x66 = 102 bytes follow the first 128, so 230 bytes are written, ten more than were
        // read. Bytes 220 to 229 are those ten, expected below as FF.
        EXPECT_TRUE(writes[1].contains(QStringLiteral("01 65 00 a0 80 66"))) << writes[1].toStdString();
        EXPECT_TRUE(dlg->sbStatus->Panel(1)->Text().startsWith(QStringLiteral("Table written in ")));
        EXPECT_TRUE(dlg->btnClose->Enabled());
        // Two reads of 128 bytes cover the 230 written ones with some to spare.
        const QByteArray back = ReadBack(0xA000, 128) + ReadBack(0xA080, 128);
        ASSERT_EQ(back.size(), 256);
        const TInfDataArray region = RegionOf(back, 9);
        ASSERT_EQ(region.size(), 4u);
        EXPECT_EQ((std::vector<int>{region[0].InfNum, region[1].InfNum, region[2].InfNum, region[3].InfNum}),
                  (std::vector<int>{160, 161, 162, 339}));
        EXPECT_EQ(back.mid(220, 10), QByteArray(10, char(0xFF)));
        EXPECT_EQ(quint8(back[86]), 4);
        // Both ranges lie inside the rewritten 230 bytes, so they have to come back with the
        // board's original content.
        EXPECT_EQ(back.left(10), BoardTable().left(10));
        EXPECT_EQ(back.mid(100, 30), BoardTable().mid(100, 30));
    });
    ShowComModuleSettings(p);
    EXPECT_TRUE(ran);
    EXPECT_EQ(s.Host.DeviceErrors, 0);
    s.Host.SetClient(nullptr);
}
