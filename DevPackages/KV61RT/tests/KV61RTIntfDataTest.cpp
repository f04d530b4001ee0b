/*
 * Checks KV61RT::TdmIntfData against scratch copies of two SQLite databases, a common one and a
 * model's. The fixture copies both into a temporary program folder, sets the global paths and
 * language before each test and resets them afterwards. A test opens the common database with
 * Init, adds the model's with InitDevIntf, and selects a form with InitFormData before asking for
 * its pages. Results come back through reference arguments; the load and save calls also return a
 * count, or -1.
 */
#include "Exception.h"
#include "SQLite.h"
#include "TFDConnection.h"
#include "uKVPaths.h"
#include "uProgSettings.h"
#include "udmIntfData.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void KV61RTIntfScript(const QString& Path, const QString& SQL)
{
    TSQLiteConnection db;
    // The file already exists on both uses, and its tables must survive the opening, because the
    // scripts insert into and delete from them.
    db.Open(Path, TSQLiteConnection::TOpenMode::CreateUTF8);
    db.ExecScript(SQL);
}

QByteArray KV61RTIntfHash(const QString& Path)
{
    QFile f(Path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

// A common and a model interface database below a program folder of their own.
class KV61RTIntfData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fOldXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", fData.path().toUtf8());
        TKVPaths::SetProgramDir(fProg.path());
        ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
        // The shipped common database and the test model's own, with one common image added.
        ASSERT_TRUE(QFile::copy(KV61RT_INTF_DB, Common()));
        ASSERT_TRUE(QFile::copy(KV61RT_TEST_INTF_DB, Model()));
        // QFile::copy carries the source's permissions over, so a read-only source would give a
        // copy that the INSERT below could not change.
        QFile::setPermissions(Common(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::setPermissions(Model(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        KV61RTIntfScript(Common(), "INSERT INTO tblImages VALUES ('Pic', 'Картинка', X'0102', NULL, 0, 0);");
    }
    // Runs even after a failed ASSERT in the test body, so a test that stopped while the language
    // was English does not pass it on to the next.
    void TearDown() override
    {
        TKVPaths::SetProgramDir({});
        qputenv("XDG_DATA_HOME", fOldXdg);
        ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
    }
    QString Common() const { return fProg.filePath("IntfData.db"); }
    QString Model() const { return fProg.filePath("F_KV61RT_Test.db"); }

    QTemporaryDir fProg, fData;
    QByteArray fOldXdg;
};

} // namespace

TEST_F(KV61RTIntfData, PagesPropertiesAndEquations)
{
    KV61RT::TdmIntfData dm;
    EXPECT_FALSE(dm.Init(fProg.filePath("missing.db")));
    ASSERT_TRUE(dm.Init(Common()));
    ASSERT_TRUE(dm.InitDevIntf(Model(), 60));
    EXPECT_FALSE(dm.InitFormData("Nope"));
    ASSERT_TRUE(dm.InitFormData("Tabs"));
    EXPECT_TRUE(dm.AssignIDValues());

    QStringList lines;
    dm.SaveFormToLines("TreeID=1;ID=101", lines);
    EXPECT_EQ(lines, QStringList({"object tsSettings: TFrame", "  Caption = 'Уставки'", "end"}));
    ProgLanguage = {QStringLiteral("En"), QStringLiteral("English")};
    dm.SaveFormToLines("TreeID=1;ID=101", lines);
    EXPECT_EQ(lines, QStringList({"object tsSettings: TFrame", "  Caption = 'Settings'", "end"}));
    // The list still holds the three lines of the previous call, so the check shows that an
    // unknown ID empties it.
    dm.SaveFormToLines("TreeID=1;ID=999", lines);
    EXPECT_TRUE(lines.isEmpty());
    dm.SaveExtPropsToLines("TreeID=1;ID=101", lines);
    EXPECT_EQ(lines, QStringList({"ShowButtons=1", "CaptionKey=Settings"}));

    QString eqn;
    // The result is the text's length: two lines of 23 characters plus 2 for the line break make
    // 48.
    EXPECT_EQ(dm.LoadSaveEqnDataStr("tsSettings", "", eqn, true), 48);
    EXPECT_EQ(eqn, "pnlSettings.Visible = 1\r\npnlSettings.Enabled = 1");
    EXPECT_EQ(dm.LoadSaveEqnDataStr("tsSettings", "hash", eqn, true), -1);
    const QByteArray shipped = KV61RTIntfHash(Model());
    QString changed = "z=3";
    EXPECT_EQ(dm.LoadSaveEqnDataStr("tsSettings", "", changed, false), 3);
    // The save must leave the model file's bytes as they were, yet the next load returns the new 3
    // characters, so the change is kept elsewhere.
    EXPECT_EQ(KV61RTIntfHash(Model()), shipped);
    EXPECT_EQ(dm.LoadSaveEqnDataStr("tsSettings", "", eqn, true), 3);
}

TEST_F(KV61RTIntfData, FrameHeadersOfTheCommonDatabase)
{
    KV61RT::TdmIntfData dm;
    ASSERT_TRUE(dm.Init(Common()));
    EXPECT_NO_THROW(dm.FillFrameHeaders());
    KV61RTIntfScript(Common(), "DELETE FROM tblCommon WHERE Key = 'FrameHeader';");
    // A second object reads the database after the deletion; without those rows one header is
    // still filled, below the minimum of two.
    KV61RT::TdmIntfData without;
    ASSERT_TRUE(without.Init(Common()));
    try {
        without.FillFrameHeaders();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "TdmIntfData.FillAdvHeaders: Headers filled: 1, but must be >= 2");
    }
}

TEST_F(KV61RTIntfData, ImagesAndCharts)
{
    KV61RT::TdmIntfData dm;
    ASSERT_TRUE(dm.Init(Common()));
    ASSERT_TRUE(dm.InitDevIntf(Model(), 60));
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QString name;
    EXPECT_EQ(dm.LoadSaveImageData("LogoL", buffer, name, true), 70);
    EXPECT_EQ(name, "Логотип");
    QImage logo;
    EXPECT_TRUE(logo.loadFromData(buffer.data(), "PNG"));
    EXPECT_EQ(logo.size(), QSize(1, 1));
    QStringList chart;
    QSize size;
    // Emptied so that the name checked below can only come from the chart call, not from the image
    // load.
    name.clear();
    EXPECT_EQ(dm.LoadSaveChartData("LogoL", chart, name, size, true), 2);
    EXPECT_EQ(chart, QStringList({"L1", "L2"}));
    EXPECT_EQ(size, QSize(100, 50));
    EXPECT_EQ(name, "Логотип");

    QBuffer other;
    other.open(QIODevice::ReadWrite);
    QString unchanged = "keep";
    EXPECT_EQ(dm.LoadSaveImageData("Pic", other, unchanged, false), -1);
    EXPECT_EQ(unchanged, "keep");
    EXPECT_TRUE(other.data().isEmpty());
    // Still the two bytes X'0102' from SetUp, so the refused save did not alter the stored image.
    EXPECT_EQ(dm.LoadSaveImageData("Pic", other, name, true), 2);
    EXPECT_EQ(name, "Картинка");
    EXPECT_EQ(dm.LoadSaveImageData("", other, name, true), 1);
    EXPECT_EQ(dm.LoadSaveImageData("Logo", other, name, true), -1); // not a common image

    QStringList seen;
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    dm.ProcessImageNames({"Картинка", "Nope", "Картинка"}, &stream,
                         [&](const QString& n, const QString& k, QIODevice& s) {
                             seen << n + "/" + k + "/" + QString::number(s.size());
                         });
    // The unknown name is skipped and the repeated one reported twice. Size 2 both times shows
    // that the shared stream is emptied between images; appending would give 4.
    EXPECT_EQ(seen, QStringList({"Картинка/Pic/2", "Картинка/Pic/2"}));
}
