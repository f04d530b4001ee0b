// The KV61G device window of a relay at slave address 1, over a pseudo-terminal pair with the relay
// simulator serving the test model: the start-up reads with their exact frames, and the failures that
// stop the start.

#include "TestImages.h"
#include "KV61GRelayWindowFixture.h"

#include "KV61GTestSupport.h"

#include "ComCtrls.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "Menus.h"
#include "ModbusClient.h"
#include "ModbusConnection.h"
#include "PtyConnection.h"
#include "PtyModbusSlave.h"
#include "TestWait.h"

#include <QCoreApplication>
#include <QImage>

namespace {

class KV61GSerialWindow : public KV61GRelayWindowFixture
{
};

} // namespace

TEST_F(KV61GSerialWindow, StartReadsTheMainAreasThenTheMeasurementsAndShowsTheRelaysValues)
{
    // Sizes of 30 and below leave the platform's block size alone.
    DevStorage("Modbus\\BufferSize", 20);
    ASSERT_TRUE(StartLine());
    KV61GDemo::TKV61G_TestForm* w = OpenRelayWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Устройство KV61G-TEST - (Aдрес 1)"));
    EXPECT_EQ(w->windowTitle().at(w->windowTitle().indexOf(QStringLiteral("дрес")) - 1),
              QChar(u'A')); // Latin
    ASSERT_TRUE(SpinUntil([&] { return w->Loaded(); }, 15000)) << Frames().join('\n').toStdString();
    EXPECT_EQ(KV61RT::MaxBufSize(), 240);
    // The main areas, then, while the pages are built, the work-data page's start time of the load log
    // (six bytes of the user-information area) and last the measurements.
    EXPECT_EQ(Frames(),
              QStringList({"01 44 01 05 00 60 E0 10", "01 44 01 00 00 40 F1 C9", "01 44 02 00 00 10 F1 B1",
                           "01 44 00 F0 00 20 F0 2E", "01 44 01 04 00 02 30 39", "01 44 01 05 40 06 51 FA",
                           "01 44 04 00 00 20 F1 2D"}));
    // The pages come straight from the read, not through the model's override.
    EXPECT_EQ(w->CreateFramesCalls, 0);
    EXPECT_TRUE(Boxes->Requests().empty());

    auto* grid = w->findChild<KV61G::TfrmPage_Grid*>("pSettings_grd_MTZ1");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->grd()->DisplayText(1, 1), "5.00");
    EXPECT_EQ(grid->grd()->DisplayText(1, 2), "0.30");
    auto* meas = w->findChild<KV61G::TfrmPage_Grid*>("pMeas_grd_PhV_phs_0");
    ASSERT_NE(meas, nullptr);
    EXPECT_EQ(meas->grd()->DisplayText(1, 1), "57.7");

    w->resize(900, 600);
    w->show();
    QCoreApplication::processEvents();
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    const QImage grab = w->grab().toImage();
    EXPECT_TRUE(ImageNotBlank(grab));
    EXPECT_TRUE(grab.save(VORNA_BUILD_DIR "/artefacts/kv61g-serial.png"));
}

TEST_F(KV61GSerialWindow, FailedReadsReachTheFatalHandlerAndLeaveAUsableWindow)
{
    // Every read unanswered, or answered short: after its retries the queue gives up.
    const QStringList faults[] = {{"--drop:1.0", "--fault-functions", "0x44"},
                                  {"--corrupt", "short:1.0", "--fault-functions", "0x44"}};
    for (const QStringList& f : faults) {
        SCOPED_TRACE(f.join(' ').toStdString());
        Boxes->Service().Requests.clear();
        ASSERT_TRUE(StartLine(f));
        KV61GDemo::TKV61G_TestForm* w = OpenRelayWindow();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(SpinUntil([&] { return !Boxes->Requests().empty(); }, 20000));
        ASSERT_EQ(Boxes->Requests().size(), 1u);
        EXPECT_EQ(Boxes->Requests()[0].Caption, QStringLiteral("Ошибка работы устройства"));
        EXPECT_EQ(Boxes->Requests()[0].Text,
                  QStringLiteral("Ошибочный ответ или связь с устройством отсутствует!"));
        EXPECT_FALSE(w->Loaded());
        EXPECT_EQ(w->findChild<KV61G::TfrmTreeBig*>("frmTreeBig_pSettings"), nullptr);
        EXPECT_TRUE(w->MenuItem("mnuFile")->Enabled());
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(w->StatusBar()->Panel(i)->Text().isEmpty());
        QPointer<QWidget> gone(w);
        w->Close();
        EXPECT_TRUE(SpinUntil([&] { return gone.isNull(); }, 3000));
        TearDownLine();
    }
}
