// The oscillogram page over the demo model in emulation: the record list from the header table and the
// stored first AI blocks, its settings and the marking of rows whose analog data are gone.

#include "KV61RT/Forms/Pages/LogOscil.h"

#include "ComCtrls.h"
#include "Forms.h"
#include "Graphics.h"
#include "KV61RT/ChannelVars.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RTWindowFixture.h"
#include "SQLite.h"
#include "StdCtrls.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>

namespace {

// A model's oscillogram page: four channels, 10 points per AI block (block 80 bytes, coefficients 16).
class LogOscilTestPage : public KV61RT::TKV61RT_LogOscilPage
{
    Q_OBJECT
public:
    using TKV61RT_LogOscilPage::TKV61RT_LogOscilPage;
    using TKV61RT_LogPage::fRecIndexes;

    KV61RT::TChannelVars Channels;

protected:
    KV61RT::TChannelVars* GetChannelVars() override
    {
        Channels.Create(4, 10);
        const char* names[] = {"Ia", "Ib", "Ic", "Ua"};
        for (int i = 0; i < 4; ++i)
            Channels.SetCoefAndName(i, 1.0, QString::fromLatin1(names[i]));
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
        Page->SetParent(Host);
        Page->SetAlign(alClient);
        Page->Init(Dev, "MapLogs", {}, {});
    }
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
            db, QStringLiteral("UPDATE tblBinData SET Value = ?1 WHERE Section = 'OscilData' AND Key = 'AIBuffer'"));
        up.Bind(1, QVariant(Value));
        up.Step();
    }

    KV61RT::TKV61RT_Dev* Dev = nullptr;
    QPointer<TForm> Host;
    LogOscilTestPage* Page = nullptr;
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
    EXPECT_EQ((std::vector<int>(Page->fRecIndexes.begin(), Page->fRecIndexes.end())), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(Page->OscTags(), QByteArray::fromHex("010203FFFFFFFFFF"));
    EXPECT_EQ(Page->AIBuffer().size(), 640);
    EXPECT_EQ(Panel(0), "  --] [--");
    EXPECT_TRUE(Page->btnSaveAIPoints->Enabled());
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
        QStringList EventKeys;     // the keys that hold event names, each with its own name for code 1
        int ExpectedPredBuf;
        TColor ExpectedColor;
        QString ExpectedName;
    };
    const std::vector<SettingsCase> cases = {
        {"shipped", "10", "", {"OscilPage\\EventNames"}, 10, 14869184, "Пуск МТЗ"},
        {"zero buffer, own colour", "0", "255", {"OscilPage\\EventNames"}, 100, 255, "Пуск МТЗ"},
        {"language first", "", "", {"OscilPage\\EventNames", "OscilPage\\EventNames.Ru"}, 100, 14869184,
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

// The stored AI blocks must be one per header slot.
TEST_F(LogOscilTest, StoredAIBufferOfTheWrongSizeIsRefused)
{
    SetBinData(QByteArray(600, char(0xFF)));
    Open();
    Read();
    EXPECT_EQ(Page->lvRecList->rowCount(), 0);
    bool shown = false;
    for (const auto& box : Boxes->Requests())
        shown = shown || box.Text.contains("AI Stream Size is 600, but AIBuffer Length is 640");
    EXPECT_TRUE(shown);
}

#include "KV61RTLogOscilTest.moc"
