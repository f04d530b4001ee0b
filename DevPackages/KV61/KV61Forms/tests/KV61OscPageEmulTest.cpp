// The oscillogram page of an emulated device: headers and records stored in the model's BinData table
// listed, saved one at a time or all together, the hidden menu's files, and what it does without them.
#include "KV61TestModelFixture.h"

#include "KV61/KV61Forms/Units/uDBUtils.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestInfo.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestOsc.h"

#include "FileDialogs.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "TEncoding.h"
#include "TFDConnection.h"
#include "TFDQuery.h"
#include "TKVGrid.h"
#include "uKVPaths.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace KV61OscPageEmulTest_impl {

// Eleven bytes of record content; RawStream puts a 6-byte request head before them and two zero
// bytes after, which gives its frame size of 19.
const char* const Record = "1388000000640003000402";

// Builds one 12-byte header: number, record count with the high byte first, eight date bytes, and
// a closing 1. DateTime must be 16 hex digits, or the length no longer matches the size of 12 that
// the tests pass to Stream. Number counts from zero, so Header(0, ...) is listed in the grid as 1.
TBytes Header(int Number, int Records, const char* DateTime)
{
    TBytes h;
    h.append(char(Number)).append(char(Records >> 8)).append(char(Records));
    h.append(QByteArray::fromHex(DateTime)).append(char(1));
    return h;
}

// Count and size, then chunks of a little-endian length and the bytes; LastLength overrides the last one's.
TBytes Stream(int Count, int Size, const QList<TBytes>& Chunks, int LastLength = -1)
{
    // Count and Size are written as little-endian words whose high byte is fixed at zero, so both
    // must stay below 256.
    TBytes s;
    s.append(char(Count)).append(char(0)).append(char(Size)).append(char(0));
    for (int i = 0; i < Chunks.size(); ++i) {
        // The default -1 keeps the true length, while zero or more replaces the length of the last
        // chunk and leaves its bytes alone. That is how a test makes a chunk claim more than it
        // holds.
        const int len = i == Chunks.size() - 1 && LastLength >= 0 ? LastLength : int(Chunks[i].size());
        s.append(char(len & 0xFF)).append(char(len >> 8)).append(Chunks[i]);
    }
    return s;
}

// Records frames of one oscillogram as the reader keeps them: count, frame size, length, the frames.
TBytes RawStream(int Number, int Records)
{
    // For RawStream(1, 3) this gives three frames of 6 + 11 + 2 = 19 bytes, so len is 57 and the
    // whole stream is 63 bytes with its 6-byte head. Here Number counts from one, unlike in
    // Header, and the record index r counts from zero.
    TBytes frames;
    for (int r = 0; r < Records; ++r)
        frames += QByteArray::fromHex("011401") + char(Number) + char(0) + char(r) +
                  QByteArray::fromHex(Record) + QByteArray(2, '\0');
    TBytes s;
    const int len = int(frames.size());
    s.append(char(Records)).append(char(0)).append(char(19)).append(char(0));
    s.append(char(len & 0xFF)).append(char(len >> 8));
    return s + frames;
}

class TOscTest_DevInfo : public TKV61Common_DevInfo
{
public:
    using TKV61Common_DevInfo::TKV61Common_DevInfo;
    // Makes the test package's info object whatever device number is asked for. The emulation flag
    // and the register map are passed on here, because a new info object has neither from this
    // class.
    QObject* CreateDevInfo(std::uint8_t) override
    {
        auto* info = new TKV61Test_Info;
        info->SetEmul(Emul());
        info->AssignModBusMap(ModBusMap);
        return info;
    }
    // No device form is needed: the tests build the oscillogram page themselves in Shown.
    QWidget* CreateDevForm(QObject*, QObject*) override { return nullptr; }
};

// Runs the page without a relay. Store fills the model's BinData table, Shown opens a page on it,
// AcceptIn answers the file dialogs, and the tests then compare the grid, the recorded message
// boxes and the written files.
class KV61OscPageEmul : public KV61TestModelFixture
{
protected:
    void SetUp() override
    {
        FormsOnKVLib::SetUp();
        StartOnTheTestModel(QStringLiteral("Ru"));
        // A failed ASSERT inside the call above leaves that function alone, so without this check
        // the set-up would go on with no model.
        if (HasFatalFailure()) return;
        Info = MakeEmulatedInfo<TOscTest_DevInfo, TKV61Test_Info>();
        ASSERT_NE(Info, nullptr);
    }
    void TearDown() override
    {
        // The runner is static and outlives a test, and the one from AcceptIn holds this fixture's
        // pointer, so it is cleared first. Info is then released before the map, and both before
        // the library is destroyed.
        TFileDialog::SetRunner({});
        Info.reset();
        fMap.reset();
        KV61::DestroyKV61_Lib();
        SetDeviceID(0);
        FormsOnKVLib::TearDown();
    }
    // The model's stream table with the values given.
    void Store(const QMap<QString, TBytes>& Values)
    {
        TFDConnection* con = fMap->DBCon;
        ASSERT_TRUE(TKVPaths::MakeWritable(con));
        // The table is made on first use, so Store({}) leaves an existing but empty table, which
        // is a different case for the page from having no table at all.
        if (!KV61::TableExists(con, "BinData"))
            ASSERT_TRUE(KV61::CreateTable(con, "BinData", "Section\\Key", "Value"));
        TFDQuery q;
        q.SetConnection(con);
        q.SQL().SetText("SELECT * FROM BinData");
        q.Open();
        // A key stored again gets the new value; the save-all test relies on this when it replaces
        // its headers. The ASSERT ends Store but not the calling test.
        for (auto it = Values.begin(); it != Values.end(); ++it)
            ASSERT_EQ(KV61::SaveBinData(&q, it.key(), it.value()), 0);
    }
    // Gives records to the first oscillogram alone. Its header carries number 0, while its stream
    // key and its frames carry 1.
    void StoreTwo()
    {
        // Stored in the order the relay gave them: the second one first.
        Store({{"OscData\\Headers",
                Stream(2, 12, {Header(1, 2, "18030F0B00000000"), Header(0, 3, "18030F0A141E00FA")})},
               {"OscData\\Data_01", RawStream(1, 3)}});
    }
    // Opens a page the way the program would: Init has to come before KVActive, which already
    // fetches the stored count but lists no headers. The page works on the raw Info pointer, so it
    // must be gone before TearDown.
    std::unique_ptr<TfrmKV61Test_Osc> Shown()
    {
        auto page = std::make_unique<TfrmKV61Test_Osc>(nullptr);
        page->Init(Info.get());
        page->resize(700, 300);
        page->KVActive();
        return page;
    }
    // Finds a column by its title in row 0 and returns -1 if there is none, so callers check the
    // result before using it as an index.
    static int ColOf(TKVGrid* Grid, const QString& Title)
    {
        for (int c = 0; c < Grid->ColCount(); ++c)
            if (Grid->Cells(c, 0) == Title) return c;
        return -1;
    }
    // Skips row 0, which holds the titles.
    static QStringList Column(TKVGrid* Grid, int Col)
    {
        QStringList out;
        for (int r = 1; r < Grid->RowCount(); ++r)
            out << Grid->Cells(Col, r);
        return out;
    }
    // Accepts every file dialog with the proposed name in Folder (its own folder when empty).
    QStringList proposed;
    void AcceptIn(const QString& Folder = {})
    {
        // Folder is captured by value because the runner is called long after this function
        // returns. The proposed path is noted before the name is changed, so the tests see what
        // the page itself suggested.
        TFileDialog::SetRunner([this, Folder](TFileDialog& d) {
            proposed << QDir(d.InitialDir()).filePath(d.FileName());
            d.SetFileName(QDir(Folder.isEmpty() ? d.InitialDir() : Folder).filePath(d.FileName()));
            return true;
        });
    }
    // Joins the recorded boxes as "caption: text" lines, so a test can search for a caption and
    // its text in one string.
    QString Shown(const TScopedRecordingMessageBoxes& Boxes) const
    {
        QStringList texts;
        for (const auto& r : Boxes.Requests())
            texts << r.Caption + ": " + r.Text;
        return texts.join('\n');
    }

    std::unique_ptr<TKV61Test_Info> Info;
};

TEST_F(KV61OscPageEmul, StoredHeadersAreListedInNumberOrder)
{
    StoreTwo();
    auto page = Shown();
    EXPECT_EQ(page->lblTotal->Caption(), "Сохраненных осцилограмм: 2");
    EXPECT_EQ(page->Reader()->TotalItem, 32);
    // The count alone does not allow saving; the button waits until headers have been read into
    // the grid.
    EXPECT_FALSE(page->btnSave->Enabled());
    page->sbnRead->Click();
    TKVGrid* grd = page->grd;
    EXPECT_EQ(Column(grd, 0), (QStringList{"1", "2"}));
    const int dateTime = ColOf(grd, "Дата и время"), duration = ColOf(grd, "Длительность, с");
    ASSERT_GT(dateTime, 0);
    ASSERT_GT(duration, 0);
    // The header bytes 18 03 0F 0A 14 1E 00 FA read as year 24, month 3, day 15, 10:20:30 and
    // 0x00FA = 250 milliseconds.
    EXPECT_EQ(grd->Cells(dateTime, 1), "15.03.2024 10:20:30.250");
    // Each record stands for 0.020 s: three records give 0.060 and two give 0.040. The rows follow
    // the numbers, although number 2 was stored first.
    EXPECT_EQ(Column(grd, duration), (QStringList{"0.060", "0.040"}));
    QList<int> visible;
    for (int c = 0; c < grd->ColCount(); ++c)
        if (!grd->IsHidden(c)) visible << c;
    // The columns are gathered from left to right, so this fixes their order as well as which ones
    // are shown.
    EXPECT_EQ(visible, (QList<int>{0, dateTime, ColOf(grd, "Источник"), duration}));
    EXPECT_TRUE(page->btnSave->Enabled());
    EXPECT_TRUE(page->btnSaveAll->Enabled());
}

TEST_F(KV61OscPageEmul, NothingStoredListsNothing)
{
    {
        auto page = Shown(); // the model has no stream table: nothing to ask it for
        EXPECT_FALSE(page->HasBinData());
        page->sbnRead->Click();
        EXPECT_EQ(page->lblTotal->Caption(), "Сохраненных осцилограмм: 0");
        EXPECT_EQ(page->Reader()->TotalItem, 32);
        EXPECT_FALSE(page->btnSave->Enabled());
        EXPECT_FALSE(page->btnSaveAll->Enabled());
        int dialogs = 0;
        // The comma expression counts the call and accepts the dialog, so a dialog opened by
        // mistake shows up in the count.
        TFileDialog::SetRunner([&](TFileDialog&) { return ++dialogs, true; });
        page->actAllFilesToDB->trigger();
        EXPECT_EQ(dialogs, 0);
    }
    // An empty table now exists, so HasBinData turns true while the count stays 0.
    Store({});
    auto page = Shown();
    EXPECT_TRUE(page->HasBinData());
    EXPECT_EQ(page->lblTotal->Caption(), "Сохраненных осцилограмм: 0");
    EXPECT_FALSE(page->btnSave->Enabled());

    // One stored: listed, but saving all has nothing to go through.
    Store({{"OscData\\Headers", Stream(1, 12, {Header(0, 3, "18030F0A141E00FA")})}});
    auto one = Shown();
    one->sbnRead->Click();
    EXPECT_TRUE(one->btnSaveAll->Enabled());
    int dialogs = 0;
    // This runner cancels. Save all is enabled with one oscillogram, yet the click must end before
    // it asks for a file.
    TFileDialog::SetRunner([&](TFileDialog&) { return ++dialogs, false; });
    one->btnSaveAll->Click();
    EXPECT_EQ(dialogs, 0);
}

TEST_F(KV61OscPageEmul, SavingOneWritesTheConfigurationTheSamplesInCodePage866AndTheRawStream)
{
    StoreTwo();
    auto page = Shown();
    page->sbnRead->Click();
    // With this action checked, saving also writes the raw stream as an .osc file beside the .cfg
    // and .dat.
    page->actAutoSaveRecs->setChecked(true);
    QTemporaryDir out;
    AcceptIn(out.path());
    page->grd->SetRow(1);
    page->btnSave->Click();
    ASSERT_EQ(proposed.size(), 1);
    // The proposed name is built from the device name and the oscillogram's time, with characters
    // unfit for file names replaced.
    EXPECT_EQ(proposed[0], QDir(TKVPaths::DataDir()).filePath("KV61-Test_15_03_2024-10_20_30_250"));
    const QString base = QDir(out.path()).filePath("KV61-Test_15_03_2024-10_20_30_250");

    QFile cfg(base + ".cfg");
    ASSERT_TRUE(cfg.open(QIODevice::ReadOnly));
    EXPECT_EQ(cfg.readAll(), "KV61-Test,1,1999\r\n2,2A,0D\r\n");
    QFile dat(base + ".dat");
    ASSERT_TRUE(dat.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = dat.readAll().split('\n');
    // Three records of four samples make the 12 sample lines. The split leaves one empty piece
    // after the last line feed, and a carriage return at the end of the other pieces.
    ASSERT_EQ(lines.size(), 14); // 12 samples, the package's line, the end
    EXPECT_EQ(lines[0], "00000001, 0000000000,00000100,00000004,0,1,0,0,0,0,0,0\r");
    // Compared as bytes, since the line is in code page 866 and a literal in this source's UTF-8
    // would not match.
    EXPECT_EQ(lines[12], QByteArray::fromHex("94A0A7A020410D"));
    QFile osc(base + ".osc");
    ASSERT_TRUE(osc.open(QIODevice::ReadOnly));
    // The raw file is the stored stream byte for byte, including its 6-byte head.
    EXPECT_EQ(osc.readAll(), RawStream(1, 3));
    // The path of the last .dat file is kept in the map's storage, and the next save takes its
    // starting folder from the last one.
    EXPECT_EQ(Info->GetMapStorageStrValue("OscilPage\\CTFileName"), base + ".dat");
    EXPECT_FALSE(page->Busy());

    // The next save starts in the folder of the last one.
    proposed.clear();
    page->btnSave->Click();
    ASSERT_EQ(proposed.size(), 1);
    EXPECT_EQ(QFileInfo(proposed[0]).path(), out.path());
}

TEST_F(KV61OscPageEmul, SaveAllGoesOnPastAMissingHeaderAndAStreamThatDoesNotLoad)
{
    // Header 2's chunk has the wrong length: listed from the first chunk only, the number 1 has no
    // header of its own; number 2 has no stored records.
    Store({{"OscData\\Headers", Stream(2, 12, {Header(1, 2, "18030F0B00000000"), TBytes(5, '\0')})},
           {"OscData\\Data_02", RawStream(2, 2)}});
    auto page = Shown();
    page->sbnRead->Click();
    ASSERT_EQ(Column(page->grd, 0), QStringList{"2"});
    // Records the message boxes instead of showing them, so the run cannot stop and wait for a
    // user.
    TScopedRecordingMessageBoxes boxes;
    QTemporaryDir out;
    AcceptIn(out.path());
    page->btnSaveAll->Click(); // a single one listed, but two counted: the run saves what is listed
    const QString shown = Shown(boxes);
    EXPECT_TRUE(shown.contains("Осциллограмма: Нет заголовка осциллограммы")) << shown.toStdString();
    // Number 1 has no header, so no samples may be written for it, though its .cfg is still
    // expected.
    EXPECT_FALSE(QFile::exists(QDir(out.path()).filePath("OscRecords_01.dat")));
    EXPECT_TRUE(QFile::exists(QDir(out.path()).filePath("OscRecords_01.cfg")));
    EXPECT_FALSE(page->Busy());

    // Both headers are now good, but stream 2 is cut to 20 bytes: its head announces 38 bytes of
    // frames and only 14 follow.
    Store({{"OscData\\Headers",
            Stream(2, 12, {Header(0, 3, "18030F0A141E00FA"), Header(1, 2, "18030F0B00000000")})},
           {"OscData\\Data_01", RawStream(1, 3)},
           {"OscData\\Data_02", RawStream(2, 2).left(20)}});
    // A new page is needed, as the stored headers are read again through its own KVActive and read
    // button.
    auto second = Shown();
    second->sbnRead->Click();
    TScopedRecordingMessageBoxes boxes2;
    second->btnSaveAll->Click();
    EXPECT_TRUE(Shown(boxes2).contains("Failed to load osc. data record for #2"))
        << Shown(boxes2).toStdString();
    // This file was absent after the first run into the same folder, so it comes from this one:
    // the failure of number 2 does not cost number 1 its files.
    EXPECT_TRUE(QFile::exists(QDir(out.path()).filePath("OscRecords_01.dat")));
    EXPECT_FALSE(QFile::exists(QDir(out.path()).filePath("OscRecords_02.dat")));
    EXPECT_FALSE(second->Busy());
}

TEST_F(KV61OscPageEmul, HiddenMenuFilesAndTheStoreOfATruncatedHeaderFile)
{
    Store({});
    auto page = Shown();
    TScopedRecordingMessageBoxes boxes;
    // Nothing has been read yet, so both actions must report an empty stream.
    page->actSaveHeaders->trigger();
    page->actSaveRecords->trigger();
    EXPECT_TRUE(Shown(boxes).contains("Data Stream is empty!"));
    EXPECT_TRUE(Shown(boxes).contains("OscilStream Stream is empty!"));

    // The menu opens on a right click with Ctrl and Shift on the top panel (Ctrl alone is not enough
    // there), or with Ctrl on the read button.
    page->show();
    struct Click
    {
        QWidget* target;
        Qt::KeyboardModifiers mods;
        bool opens;
    };
    for (const Click& c : {Click{page->pnlTop, Qt::ControlModifier, false},
                           Click{page->pnlTop, Qt::ControlModifier | Qt::ShiftModifier, true},
                           Click{page->sbnRead->PushButton(), Qt::NoModifier, false},
                           Click{page->sbnRead->PushButton(), Qt::ControlModifier, true}}) {
        // On a release the button is named as the cause but is no longer among those held, hence
        // RightButton followed by NoButton.
        QMouseEvent click(QEvent::MouseButtonRelease, QPointF(5, 5), c.target->mapToGlobal(QPointF(5, 5)),
                          Qt::RightButton, Qt::NoButton, c.mods);
        // sendEvent delivers at once, so the menu's state can be checked on the next line and the
        // event may live on the stack.
        QCoreApplication::sendEvent(c.target, &click);
        EXPECT_EQ(page->pmHidden->isVisible(), c.opens) << c.target->metaObject()->className() << c.mods;
        // Closes the menu so that the next case starts from a hidden one.
        page->pmHidden->hide();
    }

    // A header file whose second chunk runs past its end: stored, and the first header listed.
    QTemporaryDir files;
    // The second chunk claims 40 bytes but 12 follow, so it runs 28 past the end of the 32-byte
    // file.
    const TBytes truncated =
        Stream(2, 12, {Header(0, 3, "18030F0A141E00FA"), Header(1, 2, "18030F0B00000000")}, 40);
    QFile hdr(QDir(files.path()).filePath("Osc.hdr"));
    ASSERT_TRUE(hdr.open(QIODevice::WriteOnly));
    hdr.write(truncated);
    // Closing flushes the written bytes, which the page has to find when it opens the file itself.
    hdr.close();
    QFile rec(QDir(files.path()).filePath("OscRecords_01.osc"));
    ASSERT_TRUE(rec.open(QIODevice::WriteOnly));
    rec.write(RawStream(1, 3));
    rec.close();
    // The files above carry the names the page proposes, so accepting each proposal in this folder
    // picks them up.
    AcceptIn(files.path());
    page->actAllFilesToDB->trigger();
    EXPECT_EQ(proposed.value(0), QDir(TKVPaths::DataDir()).filePath("Osc.hdr"));

    auto stored = Shown();
    stored->sbnRead->Click();
    EXPECT_EQ(Column(stored->grd, 0), QStringList{"1"});
    proposed.clear();
    stored->actSaveHeaders->trigger();
    EXPECT_EQ(proposed.value(0), QDir(TKVPaths::DataDir()).filePath("Osc.hdr"));
    QFile saved(QDir(files.path()).filePath("Osc.hdr"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The headers are stored and saved as they came, with the false length of 40, although the
    // grid lists just the first.
    EXPECT_EQ(saved.readAll(), truncated);
    stored->btnSave->Click(); // loads the stored records into the raw stream
    // The save above also opened a dialog, so its name is dropped to leave the raw file's name at
    // index 0.
    proposed.clear();
    stored->actSaveRecords->trigger();
    EXPECT_EQ(QFileInfo(proposed.value(0)).fileName(), "OscRecords_01.osc");
}

} // namespace KV61OscPageEmulTest_impl
