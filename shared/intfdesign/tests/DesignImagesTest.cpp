/*
 * Checks how TdmData reads and writes pictures, charts, equations, device bytes and stored lists,
 * working on copies of the design databases. SetUp opens five copies in one module, and the tests
 * call it through dm. What was written is then looked up in the database files with Scalar, so a
 * value held only in the module's memory would not pass. Some tests change a file through a
 * connection of their own to see how the open module reacts. Writing a picture can open a modal
 * dialog, so its answer has to be queued before the call.
 */
#include "DesignCopies.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "uBaseInputQuery.h"
#include "TFDConnection.h"
#include "TStrings.h"
#include "uAdvProcs.h"
#include "udmData.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSize>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace DesignImagesTest_impl {

class DesignImages : public ::testing::Test, protected TDesignCopies
{
protected:
    // A failed ASSERT here ends the setup, and GoogleTest then skips the test body, so the tests
    // may use dm without checking it.
    void SetUp() override
    {
        ASSERT_TRUE(CopyDesignDatabases({"ProgSet.db", "DsgnGlobal.db", "DsgnMap.db", "F_DsgnMap.db", "IntfData.db"}));
        dm = std::make_unique<IntfDesign::TdmData>();
        ASSERT_TRUE(dm->InitDB(Path("ProgSet.db")));
        ASSERT_TRUE(dm->InitGlobalDB(Path("DsgnGlobal.db")));
        ASSERT_TRUE(dm->InitDeviceDB(Path("DsgnMap.db")));
        ASSERT_TRUE(dm->InitDevIntfDB(Path("F_DsgnMap.db")));
        ASSERT_TRUE(dm->InitIntfDB(Path("IntfData.db")));
    }

    // Reads a stored picture; its one pixel's colour, or an invalid colour when none was read.
    QColor Pixel(const QString& key, bool keyAsName, QString& name, int& bytes)
    {
        // The buffer is opened for both directions because the module writes the picture into it.
        // data() returns the whole content wherever the stream position was left.
        QBuffer stream;
        stream.open(QIODevice::ReadWrite);
        bytes = dm->LoadSaveImageData(key, &stream, name, true, keyAsName);
        QImage image;
        // The module reports an unread picture as -1, and a default QColor is invalid, so a failed
        // read can't equal an expected colour.
        if (bytes <= 0 || !image.loadFromData(stream.data())) return {};
        return image.pixelColor(0, 0);
    }

    // As a member of the derived class it is destroyed before the TDesignCopies base, so the
    // module goes first.
    std::unique_ptr<IntfDesign::TdmData> dm;
};

// Answers the next input dialog with Text (accepting) or cancels it (Text null), noting its labels.
void AnswerInput(const QString& Text, QStringList* Seen, int Tries = 200)
{
    // The timer fires only when an event loop runs, which during a blocking dialog is the dialog's
    // own loop. AnswerInput must therefore be called before the call that opens the dialog, and
    // Seen must outlive the timer because only its pointer is captured.
    QTimer::singleShot(10, [Text, Seen, Tries] {
        if (auto* d = qobject_cast<TfmBaseInputQuery*>(QApplication::activeModalWidget())) {
            *Seen << d->Caption() << d->lbeValue->EditLabel()->Caption();
            // A null Text cancels, while an empty but non-null one is entered and accepted.
            if (!Text.isNull()) d->lbeValue->SetText(Text);
            d->SetModalResult(Text.isNull() ? mrCancel : mrOk);
            return;
        }
        // The dialog may not be up yet, or another widget may be modal. The check is repeated
        // every 10 ms, at most 200 more times, so it gives up after about two seconds.
        if (Tries > 0) AnswerInput(Text, Seen, Tries - 1);
    });
}

QByteArray RedPng()
{
    // A new QImage has undefined pixels, so the fill has to come before saving.
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    image.save(&b, "PNG");
    return bytes;
}

} // namespace DesignImagesTest_impl

using DesignImagesTest_impl::DesignImages;

// A key ending in "L" is looked up in the model's images without that letter, other keys in the
// common table. When the key is taken as a name, the name handed back is the row's key instead, as
// "$0000D001" in the second case.
TEST_F(DesignImages, KeysChooseTheModelOrTheCommonTableAndInactiveRowsAreNotRead)
{
    struct TCase
    {
        const char* Key;
        bool KeyAsName;
        QColor Colour;
        const char* Name;
    };
    const TCase cases[] = {
        {"DsgnLogoL", false, Qt::red, "Логотип"},      // model row, key without its "L"
        {"DsgnLogoL", true, Qt::blue, "$0000D001"},    // by name in the common table
        {"DsgnLogo", false, Qt::green, "Common logo"}, // common row by key
    };
    for (const TCase& c : cases) {
        QString name;
        int bytes = 0;
        EXPECT_EQ(Pixel(c.Key, c.KeyAsName, name, bytes), c.Colour) << c.Key;
        // The result of a successful read is the picture's size in bytes, the same for all three
        // pictures.
        EXPECT_EQ(bytes, 69) << c.Key;
        EXPECT_EQ(name, QString::fromUtf8(c.Name)) << c.Key;
    }
    // The buffer gets content beforehand to show that a read which finds no usable row gives -1
    // and leaves the stream as it was.
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    stream.write("kept");
    QString name;
    EXPECT_EQ(dm->LoadSaveImageData("DsgnOffL", &stream, name, true, false), -1);
    EXPECT_EQ(stream.data(), "kept");
    // With an empty key the result is the number of common images, not a byte count.
    EXPECT_EQ(dm->LoadSaveImageData("", &stream, name, true, false),
              Scalar("IntfData.db", "SELECT COUNT(*) FROM tblImages").toInt());
}

TEST_F(DesignImages, WritingANewImageAsksOnceForItsName)
{
    // setData has no effect on an open QBuffer, so the bytes go in first.
    QBuffer stream;
    stream.setData(DesignImagesTest_impl::RedPng());
    stream.open(QIODevice::ReadOnly);
    QStringList seen;
    QString name;
    // The name is still empty, so the module asks for it. The dialog shows the key without its
    // "L", the form under which the row is stored.
    DesignImagesTest_impl::AnswerInput("Новый", &seen);
    EXPECT_EQ(dm->LoadSaveImageData("DsgnNewL", &stream, name, false, false), int(stream.size()));
    EXPECT_EQ(seen, QStringList({"Set ImageName for ImageKey = DsgnNew", "ImageName"}));
    EXPECT_EQ(name, "Новый");
    EXPECT_EQ(Scalar("F_DsgnMap.db", "SELECT ImageName FROM FmImages WHERE ImageKey = 'DsgnNew'").toString(),
              "Новый");

    // Cancelled: no name, the bytes are stored all the same.
    seen.clear();
    // The first call left "Новый" in name; clearing it lets the second call start without a name
    // as well.
    name.clear();
    DesignImagesTest_impl::AnswerInput(QString(), &seen);
    EXPECT_EQ(dm->LoadSaveImageData("DsgnBareL", &stream, name, false, false), int(stream.size()));
    // Two texts are the caption and the label of a single dialog.
    EXPECT_EQ(seen.size(), 2);
    EXPECT_TRUE(Scalar("F_DsgnMap.db", "SELECT ImageName FROM FmImages WHERE ImageKey = 'DsgnBare'").isNull());
    EXPECT_EQ(Scalar("F_DsgnMap.db", "SELECT length(ImageData) FROM FmImages WHERE ImageKey = 'DsgnBare'").toInt(),
              int(stream.size()));

    // Writing with the key taken as a name gives -1. No dialog answer is queued here, so the call
    // must return without asking.
    name = "x";
    EXPECT_EQ(dm->LoadSaveImageData("DsgnLogo", &stream, name, false, true), -1);
}

TEST_F(DesignImages, ChartsReadTheirLinesAndSize)
{
    TStringList lines;
    QString name;
    QSize size;
    // The result is the number of lines, while the size comes from columns of the row.
    EXPECT_EQ(dm->LoadSaveChartData("DsgnChartL", &lines, name, size, true, false), 2);
    EXPECT_EQ(size, QSize(120, 80));
    EXPECT_EQ(name, "Диаграмма");
    EXPECT_TRUE(lines.Get(0).startsWith("<svg"));

    TFDConnection con;
    ASSERT_TRUE(InitConnection(&con, Path("F_DsgnMap.db")));
    // SQLite accepts a text in a numeric column. The unreadable width becomes 0, while the height
    // and the lines are still read, and the module sees the change without being reopened.
    con.ExecSQL("UPDATE FmImages SET ChartWidth = 'x' WHERE ImageKey = 'DsgnChart'");
    EXPECT_EQ(dm->LoadSaveChartData("DsgnChartL", &lines, name, size, true, false), 2);
    EXPECT_EQ(size, QSize(0, 80));
}

// Filling the common images is all or nothing: an unreadable file leaves the old images in place.
TEST_F(DesignImages, FillImageDataSetReplacesTheImagesOrKeepsThemOnFailure)
{
    // Both files hold the same PNG bytes, b.jpg included.
    const QByteArray png = DesignImagesTest_impl::RedPng();
    for (const char* f : {"a.png", "b.jpg"}) {
        QFile file(Path(f));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(png);
    }
    const int before = Scalar("IntfData.db", "SELECT COUNT(*) FROM tblImages").toInt();
    TStringList list;
    list.Add(Path("a.png"));
    // A folder with a picture's name exists but cannot be read as a file (whoever runs the test).
    ASSERT_TRUE(QDir(dir.path()).mkdir("unreadable.png"));
    // The good file stands first in the list, so the failure comes when one picture has already
    // been handled, and the old row count must still be there afterwards.
    list.Add(Path("unreadable.png"));
    EXPECT_THROW(dm->FillImageDataSet(&list), Exception);
    EXPECT_EQ(Scalar("IntfData.db", "SELECT COUNT(*) FROM tblImages").toInt(), before);

    list.Clear();
    list.Add(Path("a.png"));
    // A file that doesn't exist is passed over and not treated as a failure: three paths give two
    // images.
    list.Add(Path("missing.png"));
    list.Add(Path("b.jpg"));
    EXPECT_EQ(dm->FillImageDataSet(&list), 2);
    // The names are the file names without their extension, and no older image is left beside
    // them.
    EXPECT_EQ(Scalar("IntfData.db", "SELECT group_concat(ImageName, ',') FROM (SELECT ImageName FROM tblImages "
                                    "ORDER BY ImageName)")
                  .toString(),
              "a,b");
    // GLOB is case-sensitive, so the new keys must be "$" and eight upper-case hex digits.
    EXPECT_EQ(Scalar("IntfData.db", "SELECT COUNT(*) FROM tblImages WHERE ImageKey GLOB "
                                    "'$[0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F]'")
                  .toInt(),
              2);
}

TEST_F(DesignImages, EquationsOfPagesAndControls)
{
    QString s;
    // The result is the length of the text: 5 characters, 2 for the line break and 9 make 16. An
    // empty second key means the page itself, otherwise it names a control on it.
    EXPECT_EQ(dm->LoadSaveEqnDataStr("$0000A101", "", s, true), 16);
    EXPECT_EQ(s, "a = 1\r\nb = a + 1");
    EXPECT_EQ(dm->LoadSaveEqnDataStr("$0000A101", "$1A2B0004", s, true), 15);
    EXPECT_EQ(s, "Visible = a > 0");
    // A page without equations gives -1 and also empties s, which still held the previous text.
    EXPECT_EQ(dm->LoadSaveEqnDataStr("$0000A102", "", s, true), -1);
    EXPECT_EQ(s, "");

    TStringList list;
    list.SetText("x = 2\r\ny = x");
    // The list calls count lines, unlike the string call above, which counts characters.
    EXPECT_EQ(dm->SaveListToEqnData("$0000A102", "", &list), 2);
    TStringList back;
    EXPECT_EQ(dm->LoadListFromEqnData("$0000A102", "", &back), 2);
    EXPECT_EQ(back.ToStringList(), list.ToStringList());
    EXPECT_EQ(Scalar("F_DsgnMap.db", "SELECT COUNT(*) FROM FmEqnData").toInt(), 2);
}

TEST_F(DesignImages, DeviceMapDataAndStoredLists)
{
    // Cluster names are matched without regard to case.
    EXPECT_EQ(dm->GetClusterType("mapsetingsb_ust"), "rsUST");
    TStringList names;
    // Unknown names are skipped, and the others keep the caller's spelling, hence "globalstate"
    // here. The number after the bar is also stored as the item's object.
    EXPECT_EQ(dm->AddClusterNames(&names, {"MapSetingsB_UST", "Nope", "globalstate"}), 2);
    EXPECT_EQ(names.ToStringList(), QStringList({"MapSetingsB_UST | 4096", "globalstate | 0"}));
    EXPECT_EQ(names.IntObjects(0), 4096);
    EXPECT_EQ(dm->GetDevDataLength(), 64);

    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    ASSERT_EQ(dm->LoadSaveDevDataWithStream(&stream, true), 64);
    QByteArray bytes = stream.data();
    EXPECT_EQ(bytes.at(10), 8);
    // bytes is a copy, so stream keeps the old data. The first byte of the whole block belongs to
    // MapSetingsB_UST, where the new value is looked up.
    bytes[0] = 0x55;
    QBuffer changed(&bytes);
    changed.open(QIODevice::ReadOnly);
    EXPECT_EQ(dm->LoadSaveDevDataWithStream(&changed, false), 64);
    EXPECT_EQ(Scalar("DsgnMap.db", "SELECT hex(substr(EmulData, 1, 1)) FROM tblAdresMap WHERE Name = 'MapSetingsB_UST'")
                  .toString(),
              "55");
    EXPECT_EQ(dm->LoadSaveDevDataByClusterName(&stream, "Nope", true), -1);

    EXPECT_EQ(dm->LoadSaveDevBinData(&stream, "S", "K", true), -1);
    // The same buffer was already handed over once above, yet all 64 bytes are stored, so the
    // caller needn't rewind it.
    EXPECT_EQ(dm->LoadSaveDevBinData(&changed, "S", "K", false), 64);
    EXPECT_EQ(Scalar("DsgnMap.db", "SELECT length(Value) FROM tblBinData WHERE Section = 'S'").toInt(), 64);

    TStringList settings;
    settings.SetText("a\r\nб");
    dm->SaveDefSettingsToDB(&settings);
    // The settings are stored as UTF-8 with a byte order mark, EF BB BF, which must not show up in
    // the first line when read back.
    EXPECT_EQ(Scalar("DsgnMap.db", "SELECT hex(substr(Value, 1, 3)) FROM tblBinData WHERE Key = 'Default'").toString(),
              "EFBBBF");
    TStringList back;
    dm->LoadDefSettingsFromDB(&back);
    EXPECT_EQ(back.ToStringList(), QStringList({"a", "б"}));
    TFDConnection con;
    ASSERT_TRUE(InitConnection(&con, Path("DsgnMap.db")));
    // An empty stored value leaves the target list alone: back keeps the two lines from the
    // earlier load.
    con.ExecSQL("UPDATE tblBinData SET Value = X'' WHERE Key = 'Default'");
    dm->LoadDefSettingsFromDB(&back);
    EXPECT_EQ(back.ToStringList(), QStringList({"a", "б"}));

    TStringList bits;
    bits.SetText("0=On\r\n1=Off");
    dm->SaveBitListToDB(&bits);
    dm->SaveNumInfoRecsToDB(&settings);
    TStringList bitsBack, recsBack;
    dm->LoadBitListFromDB(&bitsBack);
    dm->LoadNumInfoRecsFromDB(&recsBack);
    EXPECT_EQ(bitsBack.ToStringList(), bits.ToStringList());
    EXPECT_EQ(recsBack.Count(), 2);
    EXPECT_EQ(Scalar("DsgnMap.db", "SELECT COUNT(*) FROM tblStorage WHERE Section = 'MainForm'").toInt(), 2);

    EXPECT_EQ(dm->GetPhysMapKeys(&names), 2);
}

TEST_F(DesignImages, CommonListsAndFrameHeaders)
{
    TStringList names;
    EXPECT_EQ(dm->FillClusterNames(&names), 2);
    EXPECT_EQ(names.ToStringList(), QStringList({"MapSetingsB_UST | 4096", "GlobalState | 0"}));
    // names isn't cleared between the calls, so the fill has to replace the cluster names.
    EXPECT_EQ(dm->FillMeasImageNames(&names), 2);
    EXPECT_EQ(names.ToStringList(), QStringList({"Ia", "Ub"}));
    EXPECT_TRUE(dm->FillAdvHeaders());

    TFDConnection con;
    ASSERT_TRUE(InitConnection(&con, Path("IntfData.db")));
    // The row is removed under the open module, and the next call notices it, so an earlier
    // success isn't remembered.
    con.ExecSQL("DELETE FROM tblCommon WHERE Key = 'FrameHeader'");
    EXPECT_FALSE(dm->FillAdvHeaders());
}
