// End to end with the shipped KV61-VS5 package: the oscillogram and log tabs of its window, from the
// emulated-device list (the two oscillograms the model database keeps, logs without records) and over a pty
// from a scan of the relay simulator at address 5 (the same oscillograms, two alarms and three events); the
// independent COMTRADE reader reads the saved pairs. Then every page of the window on both roads.

#include "KV61WholeWindowWalk.h"

#include "FileDialogs.h"
#include "TKVGrid.h"

#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

using namespace scantest;

namespace KV61VS5OscilLogsWindowTest_impl {

// Two alarms (70-byte records): MTZ stage 1 and an external trip.
const char* const cAlarm1 = "46 0001 1803050E07090C 01 0005 0001"
                            " 0005 0000 0000 000A 0000 0000 012C 0000 0000 0002 0003 0000 0000 0064"
                            " FFFF 0384 0FA0 07D0 03E8 2710 0000 0000 04D2 0064 0000 0000 0000 01";
const char* const cAlarm2 = "46 0002 1803050E08000C 14 0001 0000"
                            " 0010 0010 0010 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000"
                            " 1C20 1FA4 0FA0 07D0 03E8 2710 0000 0000 0000 0000 0000 0000 0000 00";
// The two oscillograms the model database keeps: three records (channel 0: 1000, 1000, 2000) and one.
const char* const cHeader1 = "00 0003 0FA0 07D0 03E8 2710 00C8 1803050E0709 0078 0001";
const char* const cHeader2 = "01 0001 0FA0 07D0 03E8 2710 00C8 1803050E0800 0000 0002";

QString Record(int Ch0M)
{
    return QStringLiteral("1388 0000 %1").arg(Ch0M, 4, 16, QChar(u'0')) + QString(" 0000").repeated(22) +
           QStringLiteral(" 0005 0001 0001 0000 0000");
}

QJsonObject Oscillograms()
{
    return QJsonObject{{"capacity", 32},
                       {"descriptions", QJsonObject{{"1", cHeader1}, {"2", cHeader2}}},
                       {"records", QJsonObject{{"1", QJsonArray{Record(1000), Record(1000), Record(2000)}},
                                               {"2", QJsonArray{Record(1000)}}}}};
}

class KV61VS5OscilLogsWindow : public KV61WholeWindowWalk
{
protected:
    void SetUp() override
    {
        KV61WholeWindowWalk::SetUp();
        fAlarms = QJsonArray{cAlarm1, cAlarm2};
        fOscillograms = Oscillograms();
    }
    void TearDown() override
    {
        TFileDialog::SetRunner({});
        KV61WholeWindowWalk::TearDown();
    }
    static TfrmMainPgc* MainPgc(QWidget* Window)
    {
        return Window->findChild<TfrmMainPgc*>(QStringLiteral("frmMainPgc"));
    }
    static TfrmOscilRead* ShowOscil(QWidget* Window)
    {
        TfrmMainPgc* pgc = MainPgc(Window);
        if (!pgc) return nullptr;
        pgc->pgc->TabBar()->setCurrentIndex(pgc->tsOscil->TabIndex());
        auto* page = Window->findChild<TfrmOscilRead*>(QStringLiteral("frmOscilVS5"));
        if (page) page->KVActive();
        return page;
    }
    static TfrmPageControl* ShowLogs(QWidget* Window)
    {
        TfrmMainPgc* pgc = MainPgc(Window);
        if (!pgc) return nullptr;
        pgc->pgc->TabBar()->setCurrentIndex(pgc->tsLog->TabIndex());
        return Window->findChild<TfrmPageControl*>(QStringLiteral("frmpgcLogVS5"));
    }
    static QString CountOf(TfrmLogTable* Page)
    {
        auto* label = Page->findChild<QLabel*>(QStringLiteral("lblCount"));
        return label ? label->text() : QString();
    }
    static int Rows(TfrmLogTable* Page) { return Page->grd->model() ? Page->grd->model()->rowCount() : -1; }
    static TButton* Button(QWidget* Page, const char* Name)
    {
        return Page->findChild<TButton*>(QString::fromLatin1(Name));
    }
    static bool List(TfrmOscilRead* Page)
    {
        Button(Page, "sbnRead")->Click();
        return WaitFor(8000, [Page] { return Page->grd->RowCount() >= 3 && !Page->grd->Cells(0, 2).isEmpty(); });
    }
    static void Save(TfrmOscilRead* Page, int Row, const QString& File)
    {
        TFileDialog::SetRunner([File](TFileDialog& D) {
            D.SetFileName(File);
            return true;
        });
        Page->grd->SetRow(Row);
        Button(Page, "btnSave")->Click();
    }
    static QJsonObject Check(const QString& Cfg, QString& Error)
    {
        QProcess py;
        py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(VORNA_COMTRADE_CHECK), Cfg, "cp866"});
        if (!py.waitForFinished(30000) || py.exitCode() != 0) {
            Error = QString::fromUtf8(py.readAllStandardError());
            return {};
        }
        return QJsonDocument::fromJson(py.readAllStandardOutput()).object();
    }
    void ExpectPair(const QString& Cfg, int Samples)
    {
        QString error;
        const QJsonObject read = Check(Cfg, error);
        ASSERT_FALSE(read.isEmpty()) << error.toStdString();
        EXPECT_EQ(read.value("analog").toArray().size(), 12);
        EXPECT_EQ(read.value("digital").toArray().size(), 56);
        EXPECT_EQ(read.value("samples").toArray().size(), Samples);
        EXPECT_EQ(read.value("rates").toArray().first().toArray().first().toDouble(), 1600);
        EXPECT_EQ(read.value("trigger_offset_us").toDouble(), 200000);
    }
    void Grab(QWidget* Window, const QString& File)
    {
        Main()->resize(1120, 680);
        if (QWidget* frame = Window->parentWidget()) frame->resize(840, 520);
        WaitFor(3000, [Window] { return Window->isEnabled(); });
        KeepGrab(Main(), File);
    }
    QPointer<QWidget> OpenOverTheLine()
    {
        StartRelay(QStringLiteral("KV61_VS5.db"));
        ScanAddress(fSlave.MasterPath(), 5);
        if (MainScan->FoundDevices().size() != 1) return nullptr;
        MainScan->CreateDevForm(0);
        if (Windows().size() != 1) return nullptr;
        QPointer<QWidget> window = Windows()[0];
        WaitFor(8000, [&] { return window && Panel(window, 2) == QStringLiteral("Версия ПО: 3.07"); });
        return window;
    }
    QStringList Requests(qsizetype From, const char* Prefix) const
    {
        QStringList asked;
        for (const QString& r : fSlave.RelaySimRequests().mid(From))
            if (r.startsWith(QLatin1String(Prefix))) asked << r;
        return asked;
    }
    QString Log() const { return fSlave.RelaySimLog().join('\n'); }

    QTemporaryDir fOut;
};

} // namespace KV61VS5OscilLogsWindowTest_impl

using namespace KV61VS5OscilLogsWindowTest_impl;

TEST_F(KV61VS5OscilLogsWindow, TheEmulatedRelaysOscillogramsAndLogs)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61-VS5"));
    ASSERT_TRUE(window);
    ASSERT_TRUE(WaitFor(5000, [&] { return Panel(window, 2) == QStringLiteral("Версия ПО: 3.07"); }));
    TfrmOscilRead* page = ShowOscil(window);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(List(page));
    EXPECT_EQ(page->grd->Cells(0, 1), "1");
    EXPECT_EQ(page->grd->Cells(0, 2), "2");
    const QString cfg = fOut.filePath(QStringLiteral("one.cfg"));
    Save(page, 1, cfg);
    ASSERT_TRUE(WaitFor(5000, [&] { return QFile::exists(fOut.filePath(QStringLiteral("one.dat"))); }));
    ExpectPair(cfg, 96);
    Grab(window, QStringLiteral("vs5-oscil.png"));

    const qsizetype boxes = Boxes().size();
    TfrmPageControl* logs = ShowLogs(window);
    ASSERT_NE(logs, nullptr);
    EXPECT_EQ(logs->pgc->Pages(0)->Caption(), QStringLiteral("Журнал аварий"));
    EXPECT_EQ(logs->pgc->Pages(1)->Caption(), QStringLiteral("Журнал событий"));
    auto* alarms = logs->findChild<TfrmLogTable*>(QStringLiteral("frmLogAlarmTableVS5"));
    ASSERT_NE(alarms, nullptr);
    ASSERT_TRUE(WaitFor(3000, [&] { return CountOf(alarms) == QStringLiteral("Записей: 0 из 0"); }))
        << CountOf(alarms).toStdString();
    EXPECT_GT(alarms->GridColCount(), 20);
    Grab(window, QStringLiteral("vs5-logs-emul.png"));
    EXPECT_EQ(Boxes().size(), std::size_t(boxes));
    CloseWindow(window);
}

TEST_F(KV61VS5OscilLogsWindow, OverTheLineTheOscillogramsAndLogsAreReadFromTheRelay)
{
    QPointer<QWidget> window = OpenOverTheLine();
    ASSERT_TRUE(window) << Log().toStdString();
    qsizetype from = fSlave.RelaySimRequests().size();
    TfrmOscilRead* page = ShowOscil(window);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return !Requests(from, "05 14").isEmpty(); })) << Log().toStdString();
    ASSERT_TRUE(List(page)) << Log().toStdString();
    EXPECT_EQ(Requests(from, "05 14"), (QStringList{"05 14 00 00 00 00 30 4D", "05 14 00 00 00 00 30 4D",
                                                    "05 14 00 01 00 00 61 8D", "05 14 00 02 00 00 91 8D"}));
    from = fSlave.RelaySimRequests().size();
    const QString cfg = fOut.filePath(QStringLiteral("one.cfg"));
    Save(page, 1, cfg);
    ASSERT_TRUE(WaitFor(8000, [&] { return QFile::exists(fOut.filePath(QStringLiteral("one.dat"))); }))
        << Log().toStdString();
    // No register is read for the configuration: the headers carry every ratio.
    EXPECT_EQ(Requests(from, "05"), (QStringList{"05 14 01 01 00 01 A1 B1", "05 14 01 01 00 02 E1 B0",
                                                 "05 14 01 01 00 03 20 70"}));
    ExpectPair(cfg, 96);
    Grab(window, QStringLiteral("vs5-oscil-pty.png"));

    from = fSlave.RelaySimRequests().size();
    TfrmPageControl* logs = ShowLogs(window);
    ASSERT_NE(logs, nullptr);
    auto* alarms = logs->findChild<TfrmLogTable*>(QStringLiteral("frmLogAlarmTableVS5"));
    ASSERT_NE(alarms, nullptr);
    ASSERT_TRUE(WaitFor(8000, [&] { return CountOf(alarms) == QStringLiteral("Записей: 2 из 100"); }))
        << CountOf(alarms).toStdString() << "\n" << Log().toStdString();
    alarms->btnGet->Click();
    ASSERT_TRUE(WaitFor(10000, [&] { return Rows(alarms) == 2 && !alarms->pb->isVisible(); })) << Log().toStdString();
    const QStringList asked = Requests(from, "05 20");
    ASSERT_GE(asked.size(), 4) << asked.join('\n').toStdString();
    EXPECT_EQ(asked.first(), "05 20 00 00 00 00 81 89");
    EXPECT_EQ(asked.mid(asked.size() - 2), (QStringList{"05 20 00 01 00 01 11 89", "05 20 00 02 00 01 E1 89"}));
    Grab(window, QStringLiteral("vs5-logs.png"));

    logs->pgc->TabBar()->setCurrentIndex(1);
    auto* events = logs->findChild<TfrmLogTable*>(QStringLiteral("frmLogEventTableVS5"));
    ASSERT_NE(events, nullptr);
    events->KVActive();
    ASSERT_TRUE(WaitFor(8000, [&] { return CountOf(events) == QStringLiteral("Записей: 3 из 100"); }))
        << CountOf(events).toStdString() << "\n" << Log().toStdString();
    EXPECT_TRUE(Requests(from, "05 18").contains("05 18 00 00 00 00 20 4C"));
    events->btnGet->Click();
    ASSERT_TRUE(WaitFor(10000, [&] { return Rows(events) == 3 && !events->pb->isVisible(); })) << Log().toStdString();
    CloseWindow(window);
}

TEST_F(KV61VS5OscilLogsWindow, EveryPageFromTheEmulatedList)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61-VS5"));
    ASSERT_TRUE(window);
    ASSERT_TRUE(WaitFor(5000, [&] { return Panel(window, 2) == QStringLiteral("Версия ПО: 3.07"); }));
    WalkWindow(window, QStringLiteral("vs5"), QStringLiteral("emul"));
    CloseWindow(window);
}

TEST_F(KV61VS5OscilLogsWindow, EveryPageOverTheLine)
{
    QPointer<QWidget> window = OpenOverTheLine();
    ASSERT_TRUE(window) << Log().toStdString();
    WalkWindow(window, QStringLiteral("vs5"), QStringLiteral("pty"));
    CloseWindow(window);
}
