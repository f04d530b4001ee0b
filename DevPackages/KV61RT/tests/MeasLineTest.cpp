// The measurement list and the vector diagram reading the relay simulator over a pty pair, and the
// end-to-end window of both in emulation.

#include "TestImages.h"
#include "KV61RTTestSupport.h"
#include "KV61RTWindowFixture.h"

#include "AdvTreeView.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "KV61RT/MeasChSelect.h"
#include "KV61RT/MeasChView.h"
#include "KV61RT/uKV61RT_Tree_Chart.h"
#include "KV61RT/uKV61RT_frmRoundChart.h"
#include "ListView.h"
#include "ModbusClient.h"
#include "ModbusConnection.h"
#include "PtyConnection.h"
#include "PtyModbusSlave.h"
#include "TStrings.h"
#include "TestWait.h"
#include "uDevModBusProxyExt.h"
#include "uKVLibRoutines.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <cstring>
#include <memory>

namespace {

using KV61RT::TfrmMeasChView;
using KV61RT::TKV61RT_Tree_Chart;

// Flattens each row of the list view into one string, caption, value and unit joined by bars, such
// as "Ua|11.00|кВ", so a test can compare the whole display with a QStringList. It reads the text
// on screen and not the channel records, so it shows what the last repaint of the list left there.
QStringList KV61RTMeasRows(const TfrmMeasChView* View)
{
    QStringList rows;
    TListItems* items = View->lv->Items();
    for (int i = 0; i < items->Count(); ++i)
        rows << items->Item(i)->Caption() + u'|' + items->Item(i)->SubItems()->Strings(0) + u'|' +
                    items->Item(i)->SubItems()->Strings(1);
    return rows;
}

// Puts two sources of values side by side: the window opens on the model database, while the
// simulated relay answers from a changed copy of it. A value of the copy that turns up in a view
// must therefore have come over the line. Googletest runs TearDown even when an ASSERT stops SetUp
// halfway, hence the null checks there.
class KV61RTMeasLine : public KV61RTWindowFixture
{
protected:
    void SetUp() override
    {
        KV61RTWindowFixture::SetUp();
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        DevStorage("Meas\\LoadData", 1);
        // The simulated relay measures other values than the emulation shows: Ua 200, Ia 5, 50 Hz.
        SimDB = fSim.filePath("RTDemo.db");
        ASSERT_TRUE(QFile::copy(ModelDB(), SimDB));
        // QFile::copy carries the permissions over, so a write-protected model would give a copy
        // that refuses the updates below.
        QFile::setPermissions(SimDB, QFile::permissions(SimDB) | QFileDevice::WriteOwner);
        // The data are big-endian words: 00C8 is Ua 200, 0064 at byte 4 is Ub 100 with angle 00F0
        // = 240, then Ia 5 with angle 014A = 330. The 0032 = 50 of the second update is the
        // frequency the list shows, since that row takes its value from MapStatic_EROtherData.
        ExecFile(SimDB, "UPDATE tblAdresMap SET EmulData = X'00C80000006400F00005014A00320000' "
                        "WHERE Name = 'MapRamAIRx_vrIOAI_RX';"
                        "UPDATE tblAdresMap SET EmulData = X'00320000000000000000000000000000' "
                        "WHERE Name = 'MapStatic_EROtherData';");
        ASSERT_TRUE(OpenWindow());
        Map = Window->Map();
        // The clusters get their first contents from the window's own database, before a
        // connection is set. Without the analog one, FindCluster returns null for it, which is the
        // state the NoAnalog tests need.
        for (const char* name : {"MapSetingsB_UST", "MapStatic_EROtherData", "MapRamAIRx_vrIOAI_RX"})
            if (fLoadAnalog || std::strcmp(name, "MapRamAIRx_vrIOAI_RX") != 0)
                ASSERT_TRUE(Map->LoadClusterFromDevDB(QString::fromLatin1(name))) << name;
        Line = std::make_unique<TPtyModbusSlave>();
        ASSERT_TRUE(Line->StartRelaySim({SimDB})) << Line->Error().toStdString();
        Connection = std::make_unique<TModbusConnection>();
        OpenOnPty(*Connection, *Line);
        Map->ModBus()->MBClient()->SetConnection(Connection.get());
        Map->ModBus()->MBClient()->SetServerAddress(1);
        Map->CreateDevExt();
    }
    void TearDown() override
    {
        // The order matters: the views hold the map and its DevExt, so they go first. The client
        // then drops its pointer before the connection is destroyed, and the window that supplied
        // the map is torn down last.
        View.reset();
        Chart.reset();
        if (Map) Map->ModBus()->MBClient()->SetConnection(nullptr);
        if (Connection) Connection->Close();
        Connection.reset();
        if (Line) Line->Stop();
        Line.reset();
        KV61RTWindowFixture::TearDown();
    }
    // The request frames the simulator saw, upper-case hex with blanks.
    QStringList Frames() const
    {
        return Line->RelaySimRequests();
    }
    // Counts the frames that contain the given hex bytes anywhere. A frame counts once even if the
    // bytes occur twice in it, so the result is a number of requests.
    int Sent(const QString& Request) const
    {
        int n = 0;
        for (const QString& f : Frames())
            n += f.contains(Request) ? 1 : 0;
        return n;
    }

    // Read in SetUp, so a derived fixture has to change it in its constructor; in the test body it
    // would be too late.
    bool fLoadAnalog = true;
    // The expected texts are written with a decimal point, as in "11.00", so the separator is
    // fixed for the whole life of the fixture.
    KV61RTDecimalScope Dot{u'.'};
    QTemporaryDir fSim;
    QString SimDB;
    // Borrowed from the window and null until OpenWindow has succeeded; TearDown uses that to tell
    // whether there is a client to disconnect.
    KV61RT::TKV61RT_Dev_Map* Map = nullptr;
    std::unique_ptr<TPtyModbusSlave> Line;
    std::unique_ptr<TModbusConnection> Connection;
    std::unique_ptr<TfrmMeasChView> View;
    std::unique_ptr<TKV61RT_Tree_Chart> Chart;
};

TEST_F(KV61RTMeasLine, OneReadBringsTheRelaysValues)
{
    View = std::make_unique<TfrmMeasChView>();
    View->Init(Map, Map->DevExt());
    int done = 0;
    View->UpdateMeasValues([&done] { ++done; });
    EXPECT_TRUE(View->Busy());
    // Pressed while the read runs: only the flag changes, the completed read shows the new units.
    View->actSecondExecute();
    EXPECT_TRUE(View->Secondary());
    EXPECT_EQ(KV61RTMeasRows(View.get()).first(), "Ua|11.00|кВ");
    ASSERT_TRUE(SpinUntil([&] { return done > 0; }, 10000));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(View->Busy());
    const QStringList frames = Frames();
    // Asserted before indexing, as frames[1] would be out of range if the second request had not
    // gone out.
    ASSERT_GE(frames.size(), 2);
    EXPECT_TRUE(frames[0].contains("44 01 40 00 02")) << frames[0].toStdString();
    EXPECT_TRUE(frames[1].contains("44 01 60 00 10")) << frames[1].toStdString();
    EXPECT_EQ(KV61RTMeasRows(View.get()), QStringList({"Ua|200.0|В", "Угол Ua|0|°", "Ub|100.0|В",
                                                       "Угол Ub|240|°", "Ia|5.000|А", "Частота|50.00|Гц"}));
}

// SelectRunner takes the place of the modal dialog and is called from within actViewExecute, so
// the update is requested while the dialog counts as open. The callback has to run at once,
// otherwise a caller waiting for it would hang. Events are processed before the frames are
// checked, to give a queued request the chance to show up.
TEST_F(KV61RTMeasLine, NothingIsReadWhileTheVisibilityDialogIsOpen)
{
    View = std::make_unique<TfrmMeasChView>();
    View->Init(Map, Map->DevExt());
    int done = 0;
    View->SelectRunner = [this, &done](KV61RT::TfrmMeasChSelect*) {
        View->UpdateMeasValues([&done] { ++done; });
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(View->Busy());
    };
    View->actViewExecute();
    EXPECT_EQ(done, 1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Frames().isEmpty());
}

TEST_F(KV61RTMeasLine, DiagramReadsOnlyWithoutAutomaticRefresh)
{
    Chart = std::make_unique<TKV61RT_Tree_Chart>();
    ASSERT_TRUE(Chart->Init(Map));
    bool autoRefresh = true;
    // The callback captures autoRefresh by reference, so changing the variable further down
    // changes the answer without loading the channels again.
    ASSERT_TRUE(Chart->LoadChannels(Map->DevExt(), [&autoRefresh](bool*) { return autoRefresh; }));
    Chart->Show(); // shown: the device window's refresh brings the values
    QCoreApplication::processEvents();
    EXPECT_FALSE(Chart->NeedUpdate());
    EXPECT_EQ(Sent("44 01 60 00 10"), 0);

    // With automatic refresh off, DoLoadValues has to fetch the values itself. The node text
    // changes when the reply arrives, and the count of 1 shows that waiting for it did not repeat
    // the request.
    autoRefresh = false;
    Chart->DoLoadValues();
    EXPECT_TRUE(Chart->NeedUpdate());
    ASSERT_TRUE(SpinUntil([&] { return Chart->TreeNodeByText("Ua")->Text(1) == "200.00 ∠ 0"; }, 10000));
    EXPECT_EQ(Sent("44 01 60 00 10"), 1);
    EXPECT_EQ(Chart->TreeNodeByText("Ia")->Text(1), "5.00 ∠ 330");
}

// The map has no analog cluster yet: the caller still goes on, once, and nothing is sent.
class KV61RTMeasLineNoAnalog : public KV61RTMeasLine
{
protected:
    // Base members are already initialised here and SetUp has not run yet, so the flag takes
    // effect in time.
    KV61RTMeasLineNoAnalog() { fLoadAnalog = false; }
};

TEST_F(KV61RTMeasLineNoAnalog, ReadWithoutTheAnalogClusterStillCompletes)
{
    ASSERT_EQ(Map->FindCluster("MapRamAIRx_vrIOAI_RX"), nullptr);
    int calls = 0;
    // The callback is expected before any event is processed, so this path completes inside the
    // call itself.
    KV61RT::UpdateMeasValuesWithProc(Map, Map->DevExt(), [&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(Sent("44 01 60 00 10"), 0);
}

// Does the same through the view, which must also leave its busy state, and looks for the reason
// in the log. The log file is set before the view exists, so the message of the skipped read lands
// in it.
TEST_F(KV61RTMeasLineNoAnalog, MeasurementListWithoutTheAnalogClusterCompletesAndSaysWhy)
{
    SetLogFile("Meas.log", false, false);
    View = std::make_unique<TfrmMeasChView>();
    View->Init(Map, Map->DevExt());
    int done = 0;
    View->UpdateMeasValues([&done] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(View->Busy());
    QCoreApplication::processEvents();
    EXPECT_EQ(Sent("44 01 60 00 10"), 0);
    QFile log(LogFileName());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("Measurements not read: the model has no analog cluster "
                                       "MapRamAIRx_vrIOAI_RX"));
    SetLogFile("", false, false);
}

// A test window holding the list and the diagram of the demo device in emulation.
class KV61RTMeasWindow : public KV61RTWindowFixture
{
protected:
    KV61RTDecimalScope Dot{u'.'};
};

TEST_F(KV61RTMeasWindow, ListAndDiagramShowTheDemoDevice)
{
    DevStorage("Meas\\LoadData", 1);
    ASSERT_TRUE(OpenWindow());
    KV61RT::TKV61RT_Dev_Map* map = Window->Map();
    for (const char* name : {"MapSetingsB_UST", "MapStatic_EROtherData", "MapRamAIRx_vrIOAI_RX"})
        ASSERT_TRUE(map->LoadClusterFromDevDB(QString::fromLatin1(name))) << name;

    TForm host;
    host.SetBounds(0, 0, 1000, 440);
    // The views have the form as owner and are not deleted here. The form is local to the test, so
    // it goes before TearDown closes the window whose map they use.
    auto* view = new TfrmMeasChView(&host);
    view->SetParent(&host);
    view->SetAlign(alLeft);
    view->SetWidth(330);
    view->Init(map, map->DevExt());
    auto* chart = new TKV61RT_Tree_Chart(&host);
    ASSERT_TRUE(chart->Init(map));
    ASSERT_TRUE(chart->LoadChannels(map->DevExt(), {}));
    chart->SetParent(&host);
    chart->SetAlign(alClient);
    host.Show();
    view->Show();
    chart->Show();
    QCoreApplication::processEvents();

    // The model has seven channels with registers, but the angle of Ia is marked invisible, which
    // leaves six rows.
    EXPECT_EQ(KV61RTMeasRows(view).size(), 6);
    EXPECT_EQ(KV61RTMeasRows(view).first(), "Ua|11.00|кВ");
    KV61RT::TfrmRoundChart* dial = chart->frmRoundChart;
    // One arrow each for Ua, Ub and Ia. The sum does not tell how they are split between voltages
    // and currents.
    EXPECT_EQ(dial->sUArrow.Points.size() + dial->sIArrow.Points.size(), 3u);
    // The diagram shows secondary volts, 100.00 for Ub, while the list beside it starts in primary
    // units.
    EXPECT_EQ(chart->TreeNodeByText("Ub")->Text(1), "100.00 ∠ 240");

    const QImage shot = host.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // QImage::save does not create folders. The picture is stored before the blank check, so a
    // failed run leaves it for inspection.
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    EXPECT_TRUE(shot.save(VORNA_BUILD_DIR "/artefacts/kv61rt-measurements.png"));
    EXPECT_TRUE(ImageNotBlank(shot)) << "the window's grab is blank";
}

} // namespace
