#include "ComCtrls.h"
#include "ComModuleSessionSupport.h"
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
        const int owner = 0;
        client.OnReadList.Add(&owner, [&](TMBClient*, TServerReply Reply, std::uint8_t, std::uint32_t,
                                          const TBytes& Values, TLetterOwner Owner) {
            if (Owner != &owner) return;
            if (Reply == srNormalReply) bytes = Values;
            done = true;
        });
        client.Read(0x43, std::uint32_t(Start), std::uint16_t(Size), &owner);
        SpinUntil([&] { return done; }, 5000);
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
    QTimer::singleShot(0, [&] {
        TfrmComModuleSettings* dlg = ComModuleSettingsDlg();
        ASSERT_NE(dlg, nullptr);
        ran = true;
        const auto close = qScopeGuard([dlg] { dlg->close(); });
        ASSERT_TRUE(SpinUntil([&] { return dlg->IsReady(); }, 10000));
        const QStringList log = line.RelaySimLog();
        const QStringList memReads = log.filter(QStringLiteral("01 43 "));
        ASSERT_EQ(memReads.size(), 2);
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
        ASSERT_TRUE(SpinUntil([&] { return !dlg->btnSave->Enabled(); }, 10000));
        const QStringList writes = line.RelaySimLog().filter(QStringLiteral("01 65 "));
        ASSERT_EQ(writes.size(), 1);
        EXPECT_TRUE(writes[0].contains(QStringLiteral("01 65 00 00 10 40 01 00 02 07"))) << writes[0].toStdString();
        EXPECT_EQ(dlg->sbStatus->Panel(1)->Text(), QStringLiteral("Data are written to the module"));
        const QByteArray back = ReadBack(0, 80);
        ASSERT_EQ(back.size(), 80);
        EXPECT_EQ(back.mid(19, 1).toHex(), "07");
        EXPECT_EQ(back.mid(40, 2).toHex().toUpper(), "5A5A");
        QDir().mkpath(QStringLiteral("artefacts"));
        EXPECT_TRUE(dlg->grab().save(QStringLiteral("artefacts/commodule-pty.png")));
    });
    ShowComModuleSettings(p);
    EXPECT_TRUE(ran);
    EXPECT_EQ(s.Host.DeviceErrors, 0);
    s.Host.SetClient(nullptr);
}
