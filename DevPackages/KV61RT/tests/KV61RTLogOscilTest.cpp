// The oscillogram page over the demo model in emulation: the record list from the header table and the
// stored first AI blocks, its settings and the marking of rows whose analog data are gone.

#include "KV61RT/Forms/Pages/LogOscil.h"

#include "ComCtrls.h"
#include "Crc16.h"
#include "DateUtils.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "Forms.h"
#include "Graphics.h"
#include "JvPageList.h"
#include "KV61RT/ChannelVars.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/TextViewer.h"
#include "KV61RT/Forms/Trees/Big.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/UserInfo.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RTWindowFixture.h"
#include "MessageBoxService.h"
#include "PtyConnection.h"
#include "PtyModbusSlave.h"
#include "RelaySimOscil.h"
#include "SQLite.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TEncoding.h"
#include "TMBRTUConnection.h"
#include "TestWait.h"
#include "TreeView.h"
#include "uKVPaths.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {

// A model's oscillogram page: four channels, 10 points per AI block (block 80 bytes, coefficients 16).
class LogOscilTestPage : public KV61RT::TKV61RT_LogOscilPage
{
    Q_OBJECT
public:
    using TKV61RT_LogOscilPage::TKV61RT_LogOscilPage;
    using TKV61RT_LogPage::fRecIndexes;

    KV61RT::TChannelVars Channels;
    std::vector<double> Scales{1.0, 1.0, 1.0, 1.0};

protected:
    // The model's tree tables: the header's common fields and its time stamp.
    bool GetConfigStrings(KV61RT::TConfigStringRec& Rec, const QString& Name, int Option) override
    {
        if (!TKV61RT_LogOscilPage::GetConfigStrings(Rec, Name, Option)) return false;
        Rec.NodeCaption = Name == u"OscCommon" ? QStringLiteral("Общие") : QStringLiteral("Дата и время");
        return true;
    }
    void InitTreeInfoRecArrayFull(KV61RT::TTreeInfoRecArray& Items, const QString& Key,
                                  const QString&) override
    {
        const QStringList nodes = Key == u"OscCommon" ? QStringList{"$Common|Общие|0"}
                                                      : QStringList{"DT_Date|Дата|0", "DT_Time|Время|0"};
        for (const QString& node : nodes) {
            KV61RT::TTreeInfoRec rec;
            KV61RT::ChangeConfigInfo(rec, node);
            rec.ADesc = rec.ACaption;
            Items.append(rec);
        }
    }
    KV61RT::TChannelVars* GetChannelVars() override
    {
        Channels.Create(4, 10);
        const char* names[] = {"Ia", "Ib", "Ic", "Ua"};
        for (int i = 0; i < 4; ++i)
            Channels.SetCoefAndName(i, Scales[size_t(i)], QString::fromLatin1(names[i]));
        return &Channels;
    }
};

class LogOscilTest : public KV61RTWindowFixture
{
protected:
    void TearDown() override
    {
        delete Host.data();
        KV61RTWindowFixture::TearDown();
    }
    void Open()
    {
        MakeDescriptor();
        QObject* info = Descriptor->CreateDevInfo(0);
        Dev = Descriptor->FindDevObjByDevInfo(info);
        ASSERT_NE(Dev, nullptr);
        NewPage();
    }
    void NewPage()
    {
        delete Host.data();
        Host = new TForm();
        Host->SetBounds(0, 0, 900, 520);
        Page = new LogOscilTestPage(Host);
        if (!fScales.empty()) Page->Scales = fScales;
        Page->SetParent(Host);
        Page->SetAlign(alClient);
        Page->Init(Dev, "MapLogs", {}, {});
    }
    // Scales the page's channels get (before NewPage).
    void SetScales(const std::vector<double>& Scales) { fScales = Scales; }
    void Read()
    {
        Page->btnReadRecords->Click();
        QApplication::processEvents();
    }
    QString Row(int R) const
    {
        QStringList cells;
        for (int c = 0; c < 3; ++c)
            cells << (Page->lvRecList->item(R, c) ? Page->lvRecList->item(R, c)->text() : QString());
        return cells.join(u'\t');
    }
    QString Panel(int I) const { return Page->sbStatus->Panel(I)->Text(); }
    void SetBinData(const QByteArray& Value)
    {
        TSQLiteConnection db;
        db.Open(ModelDB(), TSQLiteConnection::TOpenMode::ReadWrite);
        TSQLiteStatement up(
            db, QStringLiteral(
                    "UPDATE tblBinData SET Value = ?1 WHERE Section = 'OscilData' AND Key = 'AIBuffer'"));
        up.Bind(1, QVariant(Value));
        up.Step();
    }

    // Changes the model's emulation image of the log area (the relay simulator serves it too).
    void PatchLogArea(const std::function<void(QByteArray&)>& Change)
    {
        TSQLiteConnection db;
        db.Open(ModelDB(), TSQLiteConnection::TOpenMode::ReadWrite);
        QByteArray image;
        {
            TSQLiteStatement st(db,
                                QStringLiteral("SELECT EmulData FROM tblAdresMap WHERE Name = 'MapLogs'"));
            ASSERT_TRUE(st.Step());
            image = st.Column(0).toByteArray();
        }
        Change(image);
        TSQLiteStatement up(db,
                            QStringLiteral("UPDATE tblAdresMap SET EmulData = ?1 WHERE Name = 'MapLogs'"));
        up.Bind(1, QVariant(image));
        up.Step();
    }
    // Where header Slot of the oscillogram area lies in the log area.
    static int HeaderAt(int Slot) { return 642 + 8 + Slot * 18; }

    KV61RT::TKV61RT_Dev* Dev = nullptr;
    QPointer<TForm> Host;
    LogOscilTestPage* Page = nullptr;
    std::vector<double> fScales;
};

} // namespace

// The three oscillograms of the demo model, newest first; the first one's points wrap around the ring end.
TEST_F(LogOscilTest, EmulationListsTheTaggedOscillogramsNewestFirst)
{
    Open();
    EXPECT_FALSE(Page->btnSaveAIPoints->Enabled());
    EXPECT_EQ(Page->CPUPointsPredBufCount(), 10);
    EXPECT_EQ(Page->WatchInterval(), 500);
    EXPECT_FALSE(Page->tmrOscWatch->isActive());
    Read();
    ASSERT_EQ(Page->lvRecList->rowCount(), 3);
    EXPECT_EQ(Row(0), " 1\t15/03/2024,11:00:00.000\tВнешний пуск");
    EXPECT_EQ(Row(1), " 2\t15/03/2024,10:00:00.000\tПуск ЗНЗ");
    EXPECT_EQ(Row(2), " 3\t15/03/2024,09:00:00.000\tПуск МТЗ");
    EXPECT_EQ((std::vector<int>(Page->fRecIndexes.begin(), Page->fRecIndexes.end())),
              (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(Page->OscTags(), QByteArray::fromHex("010203FFFFFFFFFF"));
    EXPECT_EQ(Page->AIBuffer().size(), 640);
    EXPECT_EQ(Panel(0), "  --] [--");
    EXPECT_TRUE(Page->btnSaveAIPoints->Enabled());
    QStringList top;
    for (TTreeNode* n = Page->TreeBig()->tv->Items()->GetFirstNode(); n; n = n->GetNextSibling())
        top << n->Text();
    EXPECT_EQ(top, (QStringList{"Общие", "Дата и время"}));
    Page->lvRecList->setCurrentCell(1, 0);
    EXPECT_EQ(Panel(0), "  -------");

    // Row 2's analog data are gone: painted in the disabled colour with red text.
    Page->SetCompOscBytes(QByteArray::fromHex("0102FF"));
    EXPECT_FALSE(Page->CorrectOscTag(2, false));
    EXPECT_TRUE(Page->CorrectOscTag(1, true));
    EXPECT_EQ(Page->lvRecList->item(2, 1)->background().color(), ColorToQColor(TColor(14869184)));
    EXPECT_EQ(Page->lvRecList->item(2, 1)->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(Page->lvRecList->item(1, 1)->background().style(), Qt::NoBrush);

    QApplication::processEvents();
    const QImage shot = Host->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    EXPECT_TRUE(shot.save(VORNA_BUILD_DIR "/artefacts/kv61rt-oscil.png"));
}

TEST_F(LogOscilTest, SettingsDefaultsAndLanguageVariants)
{
    struct SettingsCase
    {
        const char* Name;
        QString PredBuf; // empty: none stored
        QString Color;
        QStringList EventKeys; // the keys that hold event names, each with its own name for code 1
        int ExpectedPredBuf;
        TColor ExpectedColor;
        QString ExpectedName;
    };
    const std::vector<SettingsCase> cases = {
        {"shipped", "10", "", {"OscilPage\\EventNames"}, 10, 14869184, "Пуск МТЗ"},
        {"zero buffer, own colour", "0", "255", {"OscilPage\\EventNames"}, 100, 255, "Пуск МТЗ"},
        {"language first",
         "",
         "",
         {"OscilPage\\EventNames", "OscilPage\\EventNames.Ru"},
         100,
         14869184,
         "OscilPage\\EventNames.Ru"},
    };
    Open();
    KV61RT::TKV61RT_Dev_DB* db = Dev->Map()->DBDev();
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(c.Name);
        db->SetStorageStrValue("OscilPage\\PredBufPointCount", c.PredBuf);
        db->SetStorageStrValue("OscilPage\\DisabledColor", c.Color);
        for (const QString& key : c.EventKeys)
            if (key != u"OscilPage\\EventNames") db->SetStorageStrValue(key, "1=" + key);
        NewPage();
        EXPECT_EQ(Page->CPUPointsPredBufCount(), c.ExpectedPredBuf);
        EXPECT_EQ(Page->OscDisabledColor(), c.ExpectedColor);
        EXPECT_EQ(Page->EventNameDict().value("1"), c.ExpectedName);
    }
}

// A header table that does not fit the model's four channels (a stored AI buffer of the wrong size, an
// information record naming other channels or another header size): a message, an empty list, and the read
// ends with the page ready for the next one, which tells the same.
class LogOscilLayoutTest : public LogOscilTest
{
protected:
    // AIBuffer: the stored first AI blocks (empty: as shipped); InfoByte >= 0: that byte of the oscillogram
    // area's information record set to Value.
    void ExpectRefused(const QByteArray& AIBuffer, int InfoByte, char Value, const char* Shown)
    {
        if (!AIBuffer.isEmpty()) SetBinData(AIBuffer);
        if (InfoByte >= 0) PatchLogArea([&](QByteArray& image) { image[642 + InfoByte] = Value; });
        Open();
        for (int read = 1; read <= 2; ++read) {
            SCOPED_TRACE(read);
            Read();
            EXPECT_EQ(Page->lvRecList->rowCount(), 0);
            ASSERT_EQ(Boxes->Requests().size(), size_t(read));
            const QString text = Boxes->Requests().back().Text;
            EXPECT_TRUE(text.startsWith("Осциллограммы не прочитаны:\n")) << text.toStdString();
            EXPECT_TRUE(text.contains(Shown)) << text.toStdString();
            EXPECT_NE(Panel(1), "Чтение данных...");
            EXPECT_TRUE(Page->btnReadRecords->Enabled());
            EXPECT_FALSE(Page->btnSaveAIPoints->Enabled());
        }
    }
};

TEST_F(LogOscilLayoutTest, StoredAIBufferOfTheWrongSize)
{
    ExpectRefused(QByteArray(600, char(0xFF)), -1, 0, "AI Stream Size is 600, but AIBuffer Length is 640");
}

TEST_F(LogOscilLayoutTest, HeaderOfOtherChannels)
{
    ExpectRefused({}, 4, 6, "(каналы: 6/4, размер заголовка: 18/18)");
}

TEST_F(LogOscilLayoutTest, HeaderOfAnotherSize)
{
    ExpectRefused({}, 5, 20, "(каналы: 4/4, размер заголовка: 20/18)");
}

namespace {

// A request frame of slave 1 from its PDU (hex with blanks), with its CRC.
QString LogOscilFrame(const char* PduHex)
{
    QByteArray f = QByteArray(1, char(1)) + QByteArray::fromHex(QByteArray(PduHex).replace(' ', ""));
    const quint16 crc = Crc16Modbus(reinterpret_cast<const quint8*>(f.constData()), f.size());
    f.append(char(crc & 0xFF));
    f.append(char(crc >> 8));
    return QString::fromLatin1(f.toHex(' ').toUpper());
}

// The page against the relay simulator: the demo model's memory, the first AI blocks of tags 1 and 3, the
// 30 blocks of tag 2 (300 numbered points, pre-fault buffer full) and a ring of numbered CPU points.
class LogOscilOnLine : public LogOscilTest
{
protected:
    void SetUp() override
    {
        LogOscilTest::SetUp();
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
    }
    void TearDown() override
    {
        if (fRunnerSet) TFileDialog::SetRunner(fPreviousRunner);
        delete Host.data();
        if (Connection) Connection->Close();
        if (Line) Line->Stop();
        Line.reset();
        LogOscilTest::TearDown();
    }
    void Start()
    {
        Line = std::make_unique<TPtyModbusSlave>();
        ASSERT_TRUE(Line->StartRelaySim({ModelDB(), GlobalDB()}, RelaySimOscil::Scenario(Block1, Coefficients),
                                        fScenarioDir.path(), ExtraArgs))
            << Line->Error().toStdString();
        MakeDescriptor();
        Descriptor->SetEmul(false);
        QObject* info = Descriptor->CreateDevInfo(1);
        Dev = Descriptor->FindDevObjByDevInfo(info);
        ASSERT_NE(Dev, nullptr);
        Connection = KVLib->RTUConnection();
        OpenOnPty(*Connection, *Line);
        NewPage();
        // Every file dialog is answered with SaveAs in the scenario folder; what it proposed is kept.
        fPreviousRunner = TFileDialog::SetRunner([this](TFileDialog& D) {
            Proposed << D.FileName();
            D.SetFileName(fScenarioDir.filePath(SaveAs));
            return AcceptDialogs;
        });
        fRunnerSet = true;
    }

    QString SaveAs = "osc.cfg";
    bool AcceptDialogs = true;
    QStringList Proposed;
    TFileDialog::TRunner fPreviousRunner;
    bool fRunnerSet = false;

    QStringList ExtraArgs; // faults of the simulator
    // The calibration block the relay answers with: gain words, then offset words.
    QString Coefficients = QString(32, u'C');
    // Block 0 of oscillogram 1 as the relay keeps it.
    QString Block1 = "01" + QString(158, u'0');
    QTemporaryDir fScenarioDir;
    std::unique_ptr<TPtyModbusSlave> Line;
    QPointer<TMBRTUConnection> Connection;
};

} // namespace

// The information record, the 144 header bytes, then block 0 of each tagged oscillogram; the last reply
// rebuilds the list.
TEST_F(LogOscilOnLine, ReadsHeadersThenFirstBlocksWithExactFrames)
{
    Start();
    if (HasFatalFailure()) return;
    Page->btnReadRecords->Click();
    ASSERT_TRUE(SpinUntil([&] { return Page->lvRecList->rowCount() == 3 && Page->ReadingEnabled(); }, 8000))
        << Line->RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(Line->RelaySimRequests(),
              QStringList({LogOscilFrame("44 05 02 82 08"), LogOscilFrame("44 05 02 8A 90"),
                           LogOscilFrame("46 01 01 00 00"), LogOscilFrame("46 01 02 00 00"),
                           LogOscilFrame("46 01 03 00 00")}));
    EXPECT_EQ(Row(0), " 1\t15/03/2024,11:00:00.000\tВнешний пуск");
    EXPECT_EQ(quint8(Page->AIBuffer().at(80)), 2);
    EXPECT_EQ(quint8(Page->AIBuffer().at(3 * 80)), 0xFF);
    EXPECT_TRUE(Boxes->Requests().empty());
}

// The 10:00 record (IndPre 60, IndOsn 80, IndCur 120): coefficients, 60 CPU points from ring index 60 and
// 300 AI points; the pre-fault buffer is full (10 CPU points = 60 AI points) but the record wants 120, so 60
// empty points lead the sample buffer.
TEST_F(LogOscilOnLine, SavingTheTenOClockRecordJoinsCPUAndAIPoints)
{
    Start();
    if (HasFatalFailure()) return;
    Page->btnReadRecords->Click();
    ASSERT_TRUE(SpinUntil([&] { return Page->lvRecList->rowCount() == 3 && Page->ReadingEnabled(); }, 8000));
    const int before = int(Line->RelaySimRequests(true).size());
    QByteArray samples, cpu;
    Page->OnOscSamples = [&](const QByteArray& S, const QByteArray& C) {
        samples = S;
        cpu = C;
    };
    Page->lvRecList->setCurrentCell(1, 0);
    Page->btnSaveAIPoints->Click();
    ASSERT_TRUE(SpinUntil([&] { return !samples.isEmpty(); }, 15000))
        << Line->RelaySimLog().join('\n').toStdString();
    // The check of the row's block 0, then the coefficients, the CPU points and the 30 AI blocks.
    const QStringList sent = Line->RelaySimRequests(true).mid(before);
    ASSERT_GE(sent.size(), 33);
    EXPECT_EQ(sent[0], "46 01 02 00 00");
    EXPECT_EQ(sent[1], "46 04");
    EXPECT_TRUE(sent[2].startsWith("44 06 00 F0")) << sent[2].toStdString();
    EXPECT_EQ(sent.last(), "46 01 02 00 1D");
    EXPECT_EQ(sent.filter(QRegularExpression("^46 01 02 ")).size(), 31);
    EXPECT_EQ(Page->AICoefs(), QByteArray(16, char(0xCC)));

    ASSERT_EQ(samples.size(), 360 * 8);
    EXPECT_EQ(Page->FirstEmptyCount(), 60);
    EXPECT_EQ(samples.left(60 * 8), QByteArray(60 * 8, char(0xFF)));
    EXPECT_EQ(samples.mid(60 * 8), RelaySimOscil::AIPoints(0, 300));
    ASSERT_EQ(cpu.size(), 240);
    EXPECT_EQ(quint8(cpu[1]), 60);
    EXPECT_EQ(quint8(cpu[237]), 119);
    EXPECT_TRUE(Page->btnSaveAIPoints->Enabled());
    EXPECT_TRUE(Panel(2).startsWith("Запись точек AI: ")) << Panel(2).toStdString();
}

// Oscillogram 1 (the 09:00 record, row 3) has lost its AI data: one burst asks every row's block 0, the row
// is painted as overwritten, and saving it asks first; No reads nothing. The event loop keeps running
// meanwhile.
TEST_F(LogOscilOnLine, CheckMarksOverwrittenRecordsAndSavingAsksFirst)
{
    Block1 = "FF" + QString(158, u'0');
    Start();
    if (HasFatalFailure()) return;
    Page->btnReadRecords->Click();
    ASSERT_TRUE(SpinUntil([&] { return Page->lvRecList->rowCount() == 3 && Page->ReadingEnabled(); }, 8000));
    const int before = int(Line->RelaySimRequests().size());
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start();
    QObject* sender = nullptr;
    bool done = false;
    Page->CheckOscRecords(-1, [&](QObject* S) {
        sender = S;
        done = true;
    });
    EXPECT_TRUE(Page->CheckRunning());
    Page->SetCycleTaskDisabled(true);
    ASSERT_TRUE(SpinUntil([&] { return done; }, 5000)) << Line->RelaySimLog().join('\n').toStdString();
    EXPECT_GE(ticks, 1);
    EXPECT_EQ(sender, Page);
    EXPECT_FALSE(Page->CheckRunning());
    EXPECT_TRUE(Page->CycleTaskDisabled()); // asked for during the check, applied at its end
    EXPECT_EQ(Line->RelaySimRequests().mid(before),
              QStringList({LogOscilFrame("46 01 03 00 00"), LogOscilFrame("46 01 02 00 00"),
                           LogOscilFrame("46 01 01 00 00")}));
    EXPECT_EQ(Page->CompOscBytes(), QByteArray::fromHex("0302FF"));
    EXPECT_EQ(Page->lvRecList->item(2, 0)->background().color(), ColorToQColor(TColor(14869184)));
    EXPECT_EQ(Page->lvRecList->item(2, 0)->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(Page->lvRecList->item(0, 0)->background().style(), Qt::NoBrush);

    // Saving the overwritten record: the question, No, nothing more on the line.
    Page->lvRecList->setCurrentCell(2, 0);
    Boxes->Answer({IDNO});
    const int sent = int(Line->RelaySimRequests().size());
    Page->btnSaveAIPoints->Click();
    ASSERT_TRUE(SpinUntil([&] { return !Boxes->Requests().empty(); }, 5000));
    EXPECT_EQ(Boxes->Requests()[0].Caption, "Запрос на сохранение данных");
    EXPECT_EQ(Boxes->Requests()[0].Text, "Часть данных может быть перезаписана. Все равно сохранить?");
    QApplication::processEvents();
    // Only the check of that row went out.
    EXPECT_EQ(Line->RelaySimRequests().mid(sent), QStringList({LogOscilFrame("46 01 01 00 00")}));
    EXPECT_FALSE(Page->CycleTaskDisabled());
}

// Message 2077 hands the samples over again 200 ms later, with the CPU points as they were handed over: the
// pre-fault part (wrapped at ring index 70 here) is put in time order once.
TEST_F(LogOscilOnLine, HandOverAfterAPauseKeepsTheCPUPointsInTimeOrder)
{
    PatchLogArea([](QByteArray& Image) {
        Image[HeaderAt(1) + 8] = 0;
        Image[HeaderAt(1) + 9] = 70;
    });
    Start();
    if (HasFatalFailure()) return;
    Page->btnReadRecords->Click();
    ASSERT_TRUE(SpinUntil([&] { return Page->lvRecList->rowCount() == 3 && Page->ReadingEnabled(); }, 8000));
    QList<QByteArray> samples, cpu;
    Page->OnOscSamples = [&](const QByteArray& S, const QByteArray& C) {
        samples << S;
        cpu << C;
    };
    Page->lvRecList->setCurrentCell(1, 0);
    Page->btnSaveAIPoints->Click();
    ASSERT_TRUE(SpinUntil([&] { return !samples.isEmpty(); }, 15000))
        << Line->RelaySimLog().join('\n').toStdString();
    // The 20 pre-fault points from index 60: the ten from 70 on first, then those from 60.
    ASSERT_EQ(cpu[0].size(), 240);
    EXPECT_EQ(quint8(cpu[0][1]), 70);
    EXPECT_EQ(quint8(cpu[0][10 * 4 + 1]), 60);
    EXPECT_EQ(quint8(cpu[0][20 * 4 + 1]), 80);

    QElapsedTimer clock;
    clock.start();
    QCoreApplication::postEvent(Page,
                                new QEvent(QEvent::Type(KV61RT::TKV61RT_LogOscilPage::WM_HandOverAIPoints)));
    QApplication::processEvents();
    EXPECT_EQ(samples.size(), 1) << "handed over only after the pause";
    ASSERT_TRUE(SpinUntil([&] { return samples.size() == 2; }, 3000));
    EXPECT_EQ(Page->tmrHandOverAIPoints->interval(), 200);
    EXPECT_GE(clock.elapsed(), 150); // the platform's timers may fire a few per cent early
    EXPECT_EQ(samples[1], samples[0]);
    EXPECT_EQ(cpu[1], cpu[0]);
    // Message 2075 does nothing.
    QCoreApplication::postEvent(Page, new QEvent(QEvent::Type(KV61RT::TKV61RT_LogOscilPage::WM_NoAction)));
    SpinUntil([] { return false; }, 300);
    EXPECT_EQ(samples.size(), 2);
}

// The watch timer checks every listed record in one burst per tick, and nothing while the cyclic task is off.
TEST_F(LogOscilOnLine, WatchTimerChecksEveryRowUnlessTheCyclicTaskIsOff)
{
    Start();
    if (HasFatalFailure()) return;
    Page->btnReadRecords->Click();
    ASSERT_TRUE(SpinUntil([&] { return Page->lvRecList->rowCount() == 3 && Page->ReadingEnabled(); }, 8000));
    EXPECT_FALSE(Page->tmrOscWatch->isActive());
    const int before = int(Line->RelaySimRequests(true).size());
    Page->tmrOscWatch->setInterval(50);
    Page->tmrOscWatch->start();
    ASSERT_TRUE(SpinUntil([&] { return Line->RelaySimRequests(true).size() >= before + 3; }, 5000));
    Page->SetCycleTaskDisabled(true);
    ASSERT_TRUE(SpinUntil([&] { return !Page->CheckRunning(); }, 5000));
    EXPECT_EQ(Line->RelaySimRequests(true).mid(before, 3),
              QStringList({"46 01 03 00 00", "46 01 02 00 00", "46 01 01 00 00"}));
    SpinUntil([] { return false; }, 200);
    const int stopped = int(Line->RelaySimRequests(true).size());
    SpinUntil([] { return false; }, 300);
    EXPECT_EQ(Line->RelaySimRequests(true).size(), stopped);
    Page->tmrOscWatch->stop();
}

// The first AI block of every header slot, saved through the file dialog; 0xFF where no oscillogram is kept.
TEST_F(LogOscilOnLine, AIBufferFileHoldsTheFirstBlocks)
{
    Start();
    if (HasFatalFailure()) return;
    Page->btnReadRecords->Click();
    ASSERT_TRUE(SpinUntil([&] { return Page->lvRecList->rowCount() == 3 && Page->ReadingEnabled(); }, 8000));
    const QString target = fScenarioDir.filePath("out.buf");
    QStringList shown;
    const TFileDialog::TRunner previous = TFileDialog::SetRunner([&](TFileDialog& D) {
        shown << D.Title() << D.Filter() << QFileInfo(D.FileName()).fileName();
        D.SetFileName(target);
        return true;
    });
    const int before = int(Line->RelaySimRequests(true).size());
    Page->SaveAIBuffer();
    const bool written = SpinUntil([&] { return QFileInfo::exists(target); }, 5000);
    TFileDialog::SetRunner(previous);
    ASSERT_TRUE(written);
    EXPECT_EQ(Line->RelaySimRequests(true).mid(before),
              QStringList({"46 01 01 00 00", "46 01 02 00 00", "46 01 03 00 00"}));
    EXPECT_EQ(shown, (QStringList{"Select FileName for AIBuffer to save", "AI Buffers (*.buf)|*.buf",
                                  "AIBuffer.buf"}));
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_EQ(bytes.size(), 640);
    EXPECT_EQ(quint8(bytes[0]), 1);
    EXPECT_EQ(bytes.mid(80, 80), RelaySimOscil::AIPoints(0, 10));
    EXPECT_EQ(quint8(bytes[160]), 3);
    EXPECT_EQ(bytes.mid(240), QByteArray(400, char(0xFF)));
    EXPECT_TRUE(Panel(2).startsWith("out.buf: 640, ")) << Panel(2).toStdString();
}

// The 11:00 record wraps around the ring end (IndPre 150, IndCur 10): 200 bytes from 0x060258 before the AI
// points, the 40 bytes from the ring start after them; the CPU points run 150..199, 0..9.
TEST_F(LogOscilOnLine, SavingAWrappedRecordReadsBothRingSegments)
{
    Start();
    if (HasFatalFailure()) return;
    Page->btnReadRecords->Click();
    ASSERT_TRUE(SpinUntil([&] { return Page->lvRecList->rowCount() == 3 && Page->ReadingEnabled(); }, 8000));
    const int before = int(Line->RelaySimRequests(true).size());
    QByteArray cpu;
    Page->OnOscSamples = [&](const QByteArray&, const QByteArray& C) { cpu = C; };
    Page->lvRecList->setCurrentCell(0, 0);
    Page->btnSaveAIPoints->Click();
    ASSERT_TRUE(SpinUntil([&] { return !cpu.isEmpty(); }, 15000))
        << Line->RelaySimLog().join('\n').toStdString();
    const QStringList sent = Line->RelaySimRequests(true).mid(before);
    ASSERT_GE(sent.size(), 34);
    EXPECT_EQ(sent[1], "46 04");
    EXPECT_TRUE(sent[2].startsWith("44 06 02 58")) << sent[2].toStdString();
    EXPECT_EQ(sent.last(), "44 06 00 00 28");
    EXPECT_EQ(sent[sent.size() - 2], "46 01 03 00 1D");
    ASSERT_EQ(cpu.size(), 240);
    EXPECT_EQ(quint8(cpu[1]), 150);
    EXPECT_EQ(quint8(cpu[50 * 4 + 1]), 0);
    EXPECT_EQ(quint8(cpu[59 * 4 + 1]), 9);
}

// The check's burst fails (the sixth request, after the list reading, answers an exception): "Failed" in the
// status bar, and saving asks before it goes on.
TEST_F(LogOscilOnLine, FailedCheckAsksBeforeSaving)
{
    ExtraArgs = {"--exception", "4", "--fault-at", "6"};
    Start();
    if (HasFatalFailure()) return;
    Page->btnReadRecords->Click();
    ASSERT_TRUE(SpinUntil([&] { return Page->lvRecList->rowCount() == 3 && Page->ReadingEnabled(); }, 8000));
    Page->lvRecList->setCurrentCell(1, 0);
    Boxes->Answer({IDNO});
    Page->btnSaveAIPoints->Click();
    ASSERT_TRUE(SpinUntil([&] { return !Boxes->Requests().empty(); }, 5000))
        << Line->RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(Boxes->Requests()[0].Text, "Часть данных может быть перезаписана. Все равно сохранить?");
    EXPECT_EQ(Panel(0), "Failed");
    EXPECT_FALSE(Page->CheckRunning());
}

// A header table without tags: nothing to ask the AI memory for, and the list stays as it was.
TEST_F(LogOscilOnLine, HeadersWithoutTagsQueueNoAIRequests)
{
    PatchLogArea([](QByteArray& Image) {
        for (int slot = 0; slot < 3; ++slot)
            Image[HeaderAt(slot) + 3] = char(0xFF);
    });
    Start();
    if (HasFatalFailure()) return;
    Page->btnReadRecords->Click();
    ASSERT_TRUE(
        SpinUntil([&] { return Line->RelaySimRequests().size() == 2 && Page->ReadingEnabled(); }, 8000))
        << Line->RelaySimLog().join('\n').toStdString();
    QApplication::processEvents();
    EXPECT_EQ(Line->RelaySimRequests(true), QStringList({"44 05 02 82 08", "44 05 02 8A 90"}));
    EXPECT_EQ(Page->lvRecList->rowCount(), 0);
    EXPECT_TRUE(Boxes->Requests().empty());
}

// With Ctrl held the reading is only prepared: the status says so, nothing is read, the button stays off.
TEST_F(LogOscilOnLine, CtrlHeldReadsNothing)
{
    Start();
    if (HasFatalFailure()) return;
    Page->btnReadRecords->Click();
    ASSERT_TRUE(SpinUntil([&] { return Page->lvRecList->rowCount() == 3 && Page->ReadingEnabled(); }, 8000));
    const int before = int(Line->RelaySimRequests(true).size());
    Page->lvRecList->setCurrentCell(1, 0);
    HoldCtrl = true;
    Page->btnSaveAIPoints->Click();
    ASSERT_TRUE(SpinUntil([&] { return Panel(1) == "Чтение данных..."; }, 5000));
    HoldCtrl = false;
    QApplication::processEvents();
    EXPECT_EQ(Line->RelaySimRequests(true).mid(before), QStringList({"46 01 02 00 00"}));
    EXPECT_FALSE(Page->btnSaveAIPoints->Enabled());
    EXPECT_EQ(Page->ReadPlan().CPUPointsCount, 60);
}

// "CPU_AI Req": the requests of a header as upper-case hex; with Ctrl the header number is asked first.
TEST_F(LogOscilTest, RequestViewOfAHeader)
{
    Open();
    Read();
    EXPECT_EQ(Page->CPUAndAIRequestsText(1), "[CPU Reqs]\n"
                                             "Osc Header: 44 05 02 82 08\n"
                                             "Rec Header: 44 05 02 9C 12\n"
                                             "Point Data: 44 06 00 F0 04\n"
                                             "\n"
                                             "[AI Reqs]\n"
                                             "AI Data: 46 01 02 00 00\n"
                                             "AI Debug: 45 03 02 01 01 00");
    Page->cmbFileType->SetItemIndex(Page->cmbFileType->Items()->IndexOf("CPU_AI Req"));
    HoldCtrl = true;
    Inputs = {"9"};
    Page->btnReadRecords->Click();
    HoldCtrl = false;
    QApplication::processEvents();
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_TRUE(Boxes->Requests()[0].Text.startsWith("Failed to get record with index: 8"))
        << Boxes->Requests()[0].Text.toStdString();
}

// The user names of the digital channels: the language's list of the page's settings, each name with the
// path of the user's own text in the user-information cluster.
TEST_F(LogOscilTest, UserNamesOfTheDigitalChannelsComeFromTheLanguagesList)
{
    Open();
    KV61RT::TKV61RT_Dev_DB* db = Dev->Map()->DBDev();
    db->SetStorageStrValue("OscilPage\\UserNames", "pOSC_Points_Point1_DIs_DI1=plain");
    db->SetStorageStrValue(
        "OscilPage\\UserNames.Ru",
        "pOSC_Points_Point1_DIs_DI1=Пуск;Dev_STATION\r\npOSC_Points_Point1_KLs_KL1=Реле 1");
    NewPage();
    KV61RT::TKV61RT_UserInfoNames* names = Page->InfoNames();
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->Count(), 2);
    QString value, path;
    EXPECT_EQ(names->FindItem("pOSC_Points_Point1_DIs_DI1", value, path), 2);
    EXPECT_EQ(value, "Пуск");
    EXPECT_EQ(path, "Dev_STATION");
    // The user's own text is read from the cluster as the window holds it.
    QString user;
    EXPECT_FALSE(names->FindUserNameValue(path, user)) << "nothing read yet";
    Dev->Map()->LoadClusterDataEmul_By_ClusterName("MapSetingsB_UserInfo");
    ASSERT_TRUE(names->FindUserNameValue(path, user));
    EXPECT_EQ(user, "ПС-110");
    EXPECT_EQ(names->FindItem("pOSC_Points_Point1_KLs_KL1", value, path), 1);
    EXPECT_EQ(value, "Реле 1");
    EXPECT_EQ(names->FindItem("pOSC_Points_Point1_KLs_KL2", value, path), 0);
}

// Oscillograms have no table form: the export only warns and writes nothing.
TEST_F(LogOscilTest, ExcelExportOnlyWarns)
{
    Open();
    Read();
    const QString target = TKVPaths::DataDir() + "oscil.xlsx";
    TFileDialog::SetRunner([target](TFileDialog& D) {
        D.SetFileName(target);
        return true;
    });
    Page->btnExport->click();
    TFileDialog::SetRunner({});
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_EQ(Boxes->Requests()[0].Caption, "Log export in XLS format");
    EXPECT_EQ(Boxes->Requests()[0].Text, "Log export in XLS format is not implemented yet");
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(DevStored("LogOscilPage\\ExportFileName").isEmpty());
}

// Before any oscillogram was read there is nothing to hand over.
TEST_F(LogOscilTest, HandOverWithoutAReadingDoesNothing)
{
    Open();
    Read();
    int handed = 0;
    Page->OnOscSamples = [&](const QByteArray&, const QByteArray&) { ++handed; };
    QCoreApplication::postEvent(Page,
                                new QEvent(QEvent::Type(KV61RT::TKV61RT_LogOscilPage::WM_HandOverAIPoints)));
    QApplication::processEvents();
    EXPECT_TRUE(Page->tmrHandOverAIPoints->isActive());
    SpinUntil([&] { return !Page->tmrHandOverAIPoints->isActive(); }, 2000);
    QApplication::processEvents();
    EXPECT_EQ(handed, 0);
}

// --- the COMTRADE pair and the service files ---

namespace {

// An oscillogram as the assembly leaves it: P 6, 100 CPU points, four channels whose words are all 0x8000
// (the value 1), CPU points [tag, k, 0x0F, 0] (DI bits of k, KL1..KL4 set); gain words 1000, offset words
// 32767 for the currents and 32768 for the voltage; 20 CPU points before the trigger at 15/03/2024 10:00.
void FillComTradeFixture(KV61RT::TKV61RT_LogOscilPage* Page)
{
    KV61RT::TKV61RT_ComTradeSamples& s = Page->ComTrade();
    s = KV61RT::TKV61RT_ComTradeSamples();
    s.PointCoef = 6;
    s.CPUPointsCount = 100;
    s.PointSize = 8;
    s.CPUPointSize = 4;
    s.Buffer = QByteArray("\x80\x00", 2).repeated(2400);
    for (int k = 0; k < 100; ++k)
        s.CPUPoints += QByteArray(1, char(0)) + char(k) + char(0x0F) + char(0);
    s.AICoefs = QByteArray::fromHex("03E803E803E803E87FFF7FFF7FFF8000");
    s.IndOsnCor = 20;
    s.TriggerDT.AcceptDateTime(EncodeDateTime(2024, 3, 15, 10, 0, 0, 0));
    // The window holds the settings: the current channels' ratio comes from them.
    Page->Map()->LoadClusterFromDevDB("MapSetingsB_UST");
}

QStringList ComTradeFileLines(const QString& FileName)
{
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString text = TEncoding::OEM866()->GetString(f.readAll());
    if (!text.endsWith(QLatin1String("\r\n"))) return {QStringLiteral("(no CR LF at the end)")};
    text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

QStringList ComTradeDigitalLines(const QStringList& Names)
{
    QStringList lines;
    for (int i = 0; i < Names.size(); ++i)
        lines << QStringLiteral("%1,%2,,%3,0")
                     .arg(i + 1)
                     .arg(Names[i], Names[i].contains("_DIs_") ? "DI" : "KL");
    return lines;
}

QStringList ComTradeDefaultNames()
{
    QStringList names;
    for (int i = 1; i <= 8; ++i)
        names << QStringLiteral("pOSC_Points_Point1_DIs_DI%1=DI%1;").arg(i);
    for (int i = 1; i <= 4; ++i)
        names << QStringLiteral("pOSC_Points_Point1_KLs_KL%1=KL%1;").arg(i);
    return names;
}

} // namespace

TEST_F(LogOscilTest, ComTradePairFromAFixtureBuffer)
{
    SetScales({0.5, 0.5, 0.5, 0.1});
    Open();
    FillComTradeFixture(Page);
    QTemporaryDir dir;
    Page->SaveComTradeFiles(dir.filePath("osc.1.cfg"));
    KV61RT::TKV61RT_Dev_Info_Basic* info = Dev->Info()->Basic();
    QStringList expected{"Station," + info->DeviceName() + " " + info->Serial() + ",1999",
                         "16, 4A, 12D",
                         "1,Ia,A,,A,0.05,0,0,-32767,32767,110,1,P",
                         "2,Ib,B,,A,0.05,0,0,-32767,32767,110,1,P",
                         "3,Ic,C,,A,0.05,0,0,-32767,32767,110,1,P",
                         "4,Ua,A,,kV,0.01,-0.01,0,-32767,32767,1,1,P"};
    expected << ComTradeDigitalLines(ComTradeDefaultNames());
    expected << "50"
             << "1"
             << "1200,600"
             << "15/03/2024,09:59:59.900"
             << "15/03/2024,10:00:00.000"
             << "ASCII"
             << "1.0";
    EXPECT_EQ(ComTradeFileLines(dir.filePath("osc.1.cfg")).join('\n').toStdString(),
              expected.join('\n').toStdString());
    const QStringList data = ComTradeFileLines(dir.filePath("osc.1.dat"));
    ASSERT_EQ(data.size(), 600);
    // CPU point 0: no DI bit; KL1..KL4 set.
    EXPECT_EQ(data[0], "00000001, 00000000, 1, 1, 1, 1,0,0,0,0,0,0,0,0,1,1,1,1");
    // CPU point 99 = 0b01100011.
    EXPECT_EQ(data[599], "00000600, 00499167, 1, 1, 1, 1,1,1,0,0,0,1,1,0,1,1,1,1");
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_EQ(Boxes->Requests()[0].Text,
              "Точки осциллограммы сохранены в " + dir.filePath("osc.1") + "(*.cfg;*.dat)");
    EXPECT_FALSE(Panel(1).isEmpty());
}

// Raw data: multipliers 1 and offsets 0; a user name for DI1 replaces the generated one, in code page 866.
TEST_F(LogOscilTest, ComTradeRawDataAndUserNames)
{
    DevStorage("OscilPage\\UseRawData", "1");
    DevStorage("OscilPage\\UserNames", "pOSC_Points_Point1_DIs_DI1=Вход 1");
    Open();
    FillComTradeFixture(Page);
    QTemporaryDir dir;
    Page->SaveComTradeFiles(dir.filePath("raw.cfg"));
    const QStringList lines = ComTradeFileLines(dir.filePath("raw.cfg"));
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines.mid(2, 6).join('\n').toStdString(), "1,Ia,A,,A,1,0,0,-32767,32767,110,1,P\n"
                                                        "2,Ib,B,,A,1,0,0,-32767,32767,110,1,P\n"
                                                        "3,Ic,C,,A,1,0,0,-32767,32767,110,1,P\n"
                                                        "4,Ua,A,,kV,1,0,0,-32767,32767,1,1,P\n"
                                                        "1,Вход 1,,DI,0\n"
                                                        "2,pOSC_Points_Point1_DIs_DI2=DI2;,,DI,0");
    QFile f(dir.filePath("raw.cfg"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains(QByteArray::fromHex("312C82E5AEA420312C2C44492C300D0A")));
}

// A template of three lines for a calibration block of four channels: neither file, an error instead.
TEST_F(LogOscilTest, ComTradeTemplateAndCalibrationDisagree)
{
    DevStorage("OscilPage\\CTConfigMask",
               "Ia=A,,A,1,0,0,-32767,32767,1,1,P\r\nIb=B,,A,1,0,0,-32767,32767,1,1,P\r\n"
               "Ic=C,,A,1,0,0,-32767,32767,1,1,P");
    Open();
    FillComTradeFixture(Page);
    QTemporaryDir dir;
    Page->SaveComTradeFiles(dir.filePath("bad.cfg"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("bad.cfg")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("bad.dat")));
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_EQ(Boxes->Requests()[0].Text,
              "Template lines (3) and calibrated channels (4) differ: nothing was written");
}

// A bit number beyond its one-byte item: the error, after the page's controls are usable again.
TEST_F(LogOscilTest, ComTradeBitOutsideItsItem)
{
    {
        TSQLiteConnection db;
        db.Open(ModelDB(), TSQLiteConnection::TOpenMode::ReadWrite);
        TSQLiteStatement up(db,
                            QStringLiteral("UPDATE tblTypeBinary SET BitNumber = 9 WHERE Name = 'bnOscDIs' "
                                           "AND BitName = 'DI2'"));
        up.Step();
    }
    Open();
    FillComTradeFixture(Page);
    Page->btnReadRecords->SetEnabled(false);
    QTemporaryDir dir;
    bool enabledAtError = false;
    const TExceptionHandler previous = SetApplicationExceptionHandler([&](const Exception& E) {
        enabledAtError = Page->btnReadRecords->Enabled();
        ShowException(E);
    });
    Guarded([&] { Page->SaveComTradeFiles(dir.filePath("bit.cfg")); });
    SetApplicationExceptionHandler(previous);
    EXPECT_TRUE(enabledAtError);
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_TRUE(Boxes->Requests()[0].Text.startsWith(
        "Failed to get bit DI2 (Index=9, Size = 1) from pOSC_Points_Point1_DIs"))
        << Boxes->Requests()[0].Text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("bit.cfg")));
}

// The stored name when the file exists, else the data folder's default; a cancel forgets the name.
TEST_F(LogOscilTest, ComTradeFileChoice)
{
    Open();
    QTemporaryDir dir;
    QStringList seen;
    bool accept = true;
    const TFileDialog::TRunner previous = TFileDialog::SetRunner([&](TFileDialog& D) {
        seen << D.FileName() << D.Filter() << D.DefaultExt() << (D.IsSaveDialog() ? "save" : "open");
        D.SetFileName(dir.filePath("chosen.cfg"));
        return accept;
    });
    EXPECT_TRUE(Page->DoSaveAIPoints());
    EXPECT_EQ(seen, (QStringList{TKVPaths::DataDir() + "KV61RT_Oscil.cfg", "Comtrade files (*.cfg)|*.cfg",
                                 "cfg", "save"}));
    EXPECT_EQ(Page->CTFileName(), dir.filePath("chosen.cfg"));
    EXPECT_EQ(Dev->Map()->GetStorageStrValue("OscilPage\\CTFileName"), dir.filePath("chosen.cfg"));

    // Stored, but no such file yet: the default again; once it exists, the stored name.
    seen.clear();
    EXPECT_TRUE(Page->DoSaveAIPoints());
    EXPECT_EQ(seen.value(0), TKVPaths::DataDir() + "KV61RT_Oscil.cfg");
    QFile(dir.filePath("chosen.cfg")).open(QIODevice::WriteOnly);
    seen.clear();
    accept = false;
    EXPECT_FALSE(Page->DoSaveAIPoints());
    TFileDialog::SetRunner(previous);
    EXPECT_EQ(seen.value(0), dir.filePath("chosen.cfg"));
    EXPECT_TRUE(Page->CTFileName().isEmpty());
}

// "Osc Conf. Lines": the twelve digital channel names in their window.
TEST_F(LogOscilTest, ConfigLinesView)
{
    Open();
    Read();
    Page->cmbFileType->SetItemIndex(Page->cmbFileType->Items()->IndexOf("Osc Conf. Lines"));
    Page->btnSaveRecords->Click();
    QString shown, caption;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<KV61RT::TKV61RT_TextViewer*>(w); v && v->isVisible()) {
            shown = v->meTextViewer->Lines()->Text();
            caption = v->Caption();
        }
    EXPECT_EQ(caption, "CPU Config Lines");
    EXPECT_EQ(shown.split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts).join('\n').toStdString(),
              ComTradeDefaultNames().join('\n').toStdString());
    EXPECT_TRUE(Boxes->Requests().empty());
}

// In emulation the dumps come from the emulation images: the header area, then the point ring.
TEST_F(LogOscilTest, BinarySaveInEmulationWritesBothDumps)
{
    Open();
    Read();
    QTemporaryDir dir;
    const TFileDialog::TRunner previous = TFileDialog::SetRunner([&](TFileDialog& D) {
        D.SetFileName(dir.filePath("dump.bin"));
        return true;
    });
    Boxes->Answer({IDYES, IDOK, IDYES, IDOK});
    Page->cmbFileType->SetItemIndex(Page->cmbFileType->Items()->IndexOf("Binary - bin"));
    Page->btnSaveRecords->Click();
    TFileDialog::SetRunner(previous);
    EXPECT_EQ(QFileInfo(dir.filePath("dump.hdr")).size(), 152);
    EXPECT_EQ(QFileInfo(dir.filePath("dump.pnt")).size(), 800);
    ASSERT_EQ(Boxes->Requests().size(), 4u);
    EXPECT_TRUE(Boxes->Requests()[2].Text.contains(" $60000(393216) for $320(800) bytes to"))
        << Boxes->Requests()[2].Text.toStdString();
}

namespace {

// Runs the independent reader on a COMTRADE pair; its JSON, or an empty object with the error in Error.
QJsonObject ReadComTradeIndependently(const QString& CfgName, QString& Error)
{
    QProcess py;
    py.start("/usr/bin/python3", {KV61RT_COMTRADE_CHECK, CfgName});
    if (!py.waitForFinished(30000) || py.exitCode() != 0) {
        Error = QString::fromUtf8(py.readAllStandardError());
        return {};
    }
    return QJsonDocument::fromJson(py.readAllStandardOutput()).object();
}

} // namespace

// "Сохр. точки" in emulation writes the pair through the same assembly as the line: the coefficients and the
// record's first AI block from the model database, the CPU points from the emulated ring. The AI points after
// the stored block never come and are empty samples; with no coefficients stored the save still writes.
TEST_F(LogOscilTest, SavingPointsInEmulationWritesAComtradePair)
{
    {
        TSQLiteConnection db;
        db.Open(ModelDB(), TSQLiteConnection::TOpenMode::ReadWrite);
        TSQLiteStatement add(db, QStringLiteral("INSERT INTO tblBinData (Section, Key, Value) "
                                                "VALUES ('OscilData', 'AICoefs', ?1)"));
        add.Bind(1, QVariant(QByteArray::fromHex("03E803E803E803E87FFF7FFF7FFF8000")));
        add.Step();
    }
    SetScales({0.5, 0.5, 0.5, 0.1});
    Open();
    Page->Map()->LoadClusterFromDevDB("MapSetingsB_UST");
    Read();
    ASSERT_EQ(Page->lvRecList->rowCount(), 3);
    QTemporaryDir dir;
    const TFileDialog::TRunner previous = TFileDialog::SetRunner([&](TFileDialog& D) {
        D.SetFileName(dir.filePath("emul.cfg"));
        return true;
    });
    Page->lvRecList->setCurrentCell(1, 0);
    Page->btnSaveAIPoints->Click();
    TFileDialog::SetRunner(previous);
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_EQ(Boxes->Requests()[0].Text,
              "Точки осциллограммы сохранены в " + dir.filePath("emul") + "(*.cfg;*.dat)");

    QString error;
    const QJsonObject pair = ReadComTradeIndependently(dir.filePath("emul.cfg"), error);
    ASSERT_FALSE(pair.isEmpty()) << error.toStdString();
    EXPECT_EQ(pair["analog"].toArray().size(), 4);
    EXPECT_EQ(pair["digital"].toArray().size(), 12);
    EXPECT_DOUBLE_EQ(pair["analog"].toArray()[0].toObject()["a"].toDouble(), 0.05);
    EXPECT_EQ(pair["trigger"].toString(), "15/03/2024,10:00:00.000");
    const QJsonArray samples = pair["samples"].toArray();
    ASSERT_EQ(samples.size(), pair["rates"].toArray()[0].toArray()[1].toInt());
    ASSERT_GT(samples.size(), 10);
    // The stored first block of the record's slot: ten points of four words, most significant byte first.
    const int slot = Page->fRecIndexes[1];
    const QByteArray block = Page->AIBuffer().mid(qsizetype(slot) * 80, 80);
    ASSERT_EQ(block.size(), 80);
    const auto raw = [](int W) { return W == 0 || W == 0xFFFF ? KV61RT::cMissingValue : W - 32767; };
    const auto word = [&](int I) { return (quint8(block[2 * I]) << 8) | quint8(block[2 * I + 1]); };
    // The emulated pre-fault buffer is full and the leading empty points are left out of the files: the
    // stream's first point is the first sample.
    const int first = 0;
    int filled = 0;
    for (int k = 0; k < samples.size(); ++k) {
        const QJsonArray v = samples[k].toArray();
        ASSERT_EQ(v.size(), 2 + 4 + 12);
        const int point = k - first;
        for (int c = 0; c < 4; ++c) {
            const int expected = point >= 0 && point < 10 ? raw(word(point * 4 + c)) : raw(0xFFFF);
            ASSERT_EQ(v[2 + c].toInt(), expected) << "sample " << k << " channel " << c;
        }
        if (point >= 0 && point < 10) ++filled;
    }
    EXPECT_EQ(filled, 10);
    // The CPU points come from the emulated ring, not from a reading that never came (0xFF).
    const QByteArray cpu = Page->ComTrade().CPUPoints;
    ASSERT_FALSE(cpu.isEmpty());
    EXPECT_NE(cpu, QByteArray(cpu.size(), char(0xFF)));
}

// "Сохр. точки" on the 10:00 record over the line: the pair an independent reader accepts, 300 samples
// (the 60 leading empty points left out) with the trigger at sample 61, 50 ms after the start.
TEST_F(LogOscilOnLine, SavingTheTenOClockRecordWritesAComtradePair)
{
    Coefficients = "03E803E803E803E87FFF7FFF7FFF8000";
    SetScales({0.5, 0.5, 0.5, 0.1});
    Start();
    if (HasFatalFailure()) return;
    // The window holds the settings: the current channels' ratio comes from them.
    KV61RT::TCluster* settings = Dev->Map()->LoadClusterFromDevDB("MapSetingsB_UST");
    ASSERT_TRUE(SpinUntil(
        [&] { return settings->GetRegWithData("ToAI_StDataAI_KT_KTN")->ValueAsString().trimmed() == "110"; },
        8000));
    Page->btnReadRecords->Click();
    ASSERT_TRUE(SpinUntil([&] { return Page->lvRecList->rowCount() == 3 && Page->ReadingEnabled(); }, 8000));
    Page->lvRecList->setCurrentCell(1, 0);
    Page->btnSaveAIPoints->Click();
    const QString cfg = fScenarioDir.filePath("osc.cfg");
    ASSERT_TRUE(SpinUntil([&] { return !Boxes->Requests().empty(); }, 15000))
        << Line->RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(Boxes->Requests()[0].Text,
              "Точки осциллограммы сохранены в " + fScenarioDir.filePath("osc") + "(*.cfg;*.dat)");
    EXPECT_EQ(Proposed, QStringList{TKVPaths::DataDir() + "KV61RT_Oscil.cfg"});

    QString error;
    const QJsonObject pair = ReadComTradeIndependently(cfg, error);
    ASSERT_FALSE(pair.isEmpty()) << error.toStdString();
    EXPECT_EQ(pair["revision"].toString(), "1999");
    EXPECT_EQ(pair["analog"].toArray().size(), 4);
    EXPECT_EQ(pair["digital"].toArray().size(), 12);
    EXPECT_DOUBLE_EQ(pair["analog"].toArray()[0].toObject()["a"].toDouble(), 0.05);
    EXPECT_DOUBLE_EQ(pair["analog"].toArray()[3].toObject()["b"].toDouble(), -0.01);
    EXPECT_EQ(pair["frequency"].toDouble(), 50);
    EXPECT_EQ(pair["nrates"].toInt(), 1);
    EXPECT_EQ(pair["rates"].toArray()[0].toArray()[0].toDouble(), 1200);
    EXPECT_EQ(pair["rates"].toArray()[0].toArray()[1].toInt(), 300);
    EXPECT_EQ(pair["start"].toString(), "15/03/2024,09:59:59.950");
    EXPECT_EQ(pair["trigger"].toString(), "15/03/2024,10:00:00.000");
    EXPECT_EQ(pair["trigger_sample"].toInt(), 61);
    const QJsonArray samples = pair["samples"].toArray();
    ASSERT_EQ(samples.size(), 300);
    // The simulator's AI point i of tag 2: 0x0200, i, 0x1111, 0x1111; word 0 means no sample.
    const auto raw = [](int W) { return W == 0 || W == 0xFFFF ? KV61RT::cMissingValue : W - 32767; };
    for (int k = 0; k < 300; ++k) {
        const QJsonArray s = samples[k].toArray();
        ASSERT_EQ(s.size(), 2 + 4 + 12);
        const qint64 stamp = qRound64(k * 5000.0 / 6);
        const QList<int> expected{k + 1, int(stamp), raw(0x0200), raw(k), raw(0x1111), raw(0x1111)};
        for (int i = 0; i < expected.size(); ++i)
            ASSERT_EQ(s[i].toInt(), expected[i]) << "sample " << k << " value " << i;
    }
    EXPECT_EQ(samples[60].toArray()[1].toInt(), 50000);
    // The first sample is CPU point 10 of the record, ring index 70 = 0b01000110; KL byte 0xAA.
    QList<int> bits;
    for (int i = 6; i < 18; ++i)
        bits << samples[0].toArray()[i].toInt();
    EXPECT_EQ(bits, (QList<int>{0, 1, 1, 0, 0, 0, 1, 0, 0, 1, 0, 1}));
}

// A cancelled file choice reads nothing after the record check and forgets the stored name.
TEST_F(LogOscilOnLine, CancelledComtradeChoiceReadsNothing)
{
    Start();
    if (HasFatalFailure()) return;
    DevStorage("OscilPage\\CTFileName", fScenarioDir.filePath("old.cfg"));
    Page->btnReadRecords->Click();
    ASSERT_TRUE(SpinUntil([&] { return Page->lvRecList->rowCount() == 3 && Page->ReadingEnabled(); }, 8000));
    const int before = int(Line->RelaySimRequests(true).size());
    AcceptDialogs = false;
    Page->lvRecList->setCurrentCell(1, 0);
    Page->btnSaveAIPoints->Click();
    ASSERT_TRUE(SpinUntil([&] { return !Proposed.isEmpty(); }, 5000));
    QApplication::processEvents();
    EXPECT_EQ(Line->RelaySimRequests(true).mid(before), QStringList{"46 01 02 00 00"});
    EXPECT_TRUE(Page->CTFileName().isEmpty());
    EXPECT_TRUE(Page->btnSaveAIPoints->Enabled());
    EXPECT_FALSE(QFileInfo::exists(fScenarioDir.filePath("osc.cfg")));
    EXPECT_TRUE(Boxes->Requests().empty());
}

// The service files of the relay's memory: the calibration block, block 0 of every oscillogram and the
// header and point dumps one after the other.
TEST_F(LogOscilOnLine, ServiceFilesFromTheRelay)
{
    Coefficients = "0102030405060708090A0B0C0D0E0F10";
    Start();
    if (HasFatalFailure()) return;
    Page->btnReadRecords->Click();
    ASSERT_TRUE(SpinUntil([&] { return Page->lvRecList->rowCount() == 3 && Page->ReadingEnabled(); }, 8000));
    const auto save = [&](const char* Kind, const QString& Name) {
        SaveAs = Name;
        Page->cmbFileType->SetItemIndex(Page->cmbFileType->Items()->IndexOf(Kind));
        Page->btnSaveRecords->Click();
    };
    const auto bytes = [&](const QString& Name) {
        QFile f(fScenarioDir.filePath(Name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    int before = int(Line->RelaySimRequests(true).size());
    save("Osc AI Coefs", "coefs.aic");
    ASSERT_TRUE(SpinUntil([&] { return QFileInfo::exists(fScenarioDir.filePath("coefs.aic")); }, 5000));
    EXPECT_EQ(bytes("coefs.aic"), QByteArray::fromHex("0102030405060708090A0B0C0D0E0F10"));
    EXPECT_EQ(Line->RelaySimRequests(true).mid(before), QStringList{"46 04"});

    save("Osc AI Points", "points.aip");
    ASSERT_TRUE(SpinUntil([&] { return QFileInfo::exists(fScenarioDir.filePath("points.aip")); }, 5000));
    const QByteArray blocks = bytes("points.aip");
    ASSERT_EQ(blocks.size(), 640);
    EXPECT_EQ(blocks.mid(80, 80), RelaySimOscil::AIPoints(0, 10));
    EXPECT_EQ(blocks.mid(240), QByteArray(400, char(0xFF)));

    // The binary save: the header dump first, then, once it is written, the point dump; each asked first.
    Boxes->Answer({IDYES, IDOK, IDYES});
    before = int(Line->RelaySimRequests(true).size());
    const int boxes = int(Boxes->Requests().size());
    save("Binary - bin", "dump.bin");
    ASSERT_TRUE(SpinUntil([&] { return QFileInfo::exists(fScenarioDir.filePath("dump.pnt")); }, 8000))
        << Line->RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(bytes("dump.hdr").size(), 152);
    EXPECT_EQ(bytes("dump.pnt").size(), 800);
    EXPECT_EQ(quint8(bytes("dump.pnt")[60 * 4 + 1]), 60);
    const QStringList sent = Line->RelaySimRequests(true).mid(before);
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_TRUE(sent.first().startsWith("44 05 02 82")) << sent.join(" | ").toStdString();
    EXPECT_TRUE(sent.last().startsWith("44 06 0")) << sent.join(" | ").toStdString();
    const auto& asked = Boxes->Requests();
    ASSERT_GE(int(asked.size()), boxes + 2);
    EXPECT_TRUE(asked[boxes].Text.contains(" $50282(328322) for $98(152) bytes to"))
        << asked[boxes].Text.toStdString();
    EXPECT_TRUE(asked[boxes].Text.endsWith("dump.hdr?"));
}

#include "KV61RTLogOscilTest.moc"
