// End to end: the KV61 family's test package found by the program's scan at slave 1 of a line served by
// the relay simulator with two oscillograms. The oscillogram tab lists them, saves them all as COMTRADE
// files with their raw streams, and stores those in the model database, where the emulated device lists
// the same two without a line.
#include "ScanFixture.h"
#include "TestImages.h"

#include "ComCtrls.h"
#include "ExternalTools.h"
#include "FileDialogs.h"
#include "KV61/KV61Forms/Osc/ufrmKV61_E5X_OscilRead.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/ufrmKV61_Common.h"
#include "KV61/KV61Forms/ufrmMain61_Pgc.h"
#include "PtyModbusSlave.h"
#include "StdCtrls.h"
#include "TKVGrid.h"
#include "TMBRTUConnection.h"
#include "uMBErrorForm.h"
#include "uScan.h"
#include "uVirtualList.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QListWidget>
#include <QPointer>
#include <gtest/gtest.h>

using namespace scantest;

namespace KV61OscEndToEndTest_impl {

// Reads the file named by its first argument as cp866 and prints it line by line, so the Cyrillic
// text of a .dat file reaches the test as Python output, which is then taken as UTF-8.
const char* const cDecode = "import sys\n"
                            "for line in open(sys.argv[1], encoding='cp866').read().splitlines():\n"
                            "    print(line)\n";

// The 0003 and 0002 in the descriptions equal the number of records listed for each oscillogram,
// so keep the two in step. The checks on OscRecords_01.dat rest on these records: hex 1388 is
// 5000, and the third sample line there carries 10000, twice that.
QJsonObject Scenario()
{
    const QString rec = QStringLiteral("1388 0000 0064 0003 0004 02");
    return {{"family", "KV61"},
            {"oscillograms", QJsonObject{{"capacity", 32},
                                         {"descriptions", QJsonObject{{"1", "00 0003 18030F0A141E00FA 01"},
                                                                      {"2", "01 0002 18030F0B00000000 02"}}},
                                         {"records", QJsonObject{{"1", QJsonArray{rec, rec, rec}},
                                                                 {"2", QJsonArray{rec, rec}}}}}}};
}

class KV61OscEndToEnd : public TProgramFixture
{
protected:
    // The Name KV61-Test is the exact text the test later looks up in the virtual list, so both
    // must change together.
    QString ExtraSQL() const override
    {
        return QStringLiteral(
            "INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES "
            "(61, 'NVL', 1, 62, 'KV61-Test', 'KV61-TEST', 'KV61/libkvgKV61Test.so', 'KV61Test.db');"
            "INSERT INTO LibInfo (LibID, Active, Alias) VALUES (61, 1, 'KV61Test');");
    }
    void SetUp() override
    {
        TProgramFixture::SetUp();
        const QString forms = fProg.filePath(QStringLiteral("KV610Forms.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/KV610Forms.db"), forms));
        // QFile::copy carries the source's permissions over, so a read-only original would
        // otherwise leave a copy that cannot be written.
        QFile::setPermissions(forms, QFile::ReadOwner | QFile::WriteOwner);
    }
    // The order matters. The dialog runner refers to locals of the finished test body, so it is
    // dropped first. The master's connection is closed before the slave at the other end of the
    // line stops, and the KV61 library object goes after the base's TearDown. The KVLib checks
    // cover a test that failed before there was a connection.
    void TearDown() override
    {
        TFileDialog::SetRunner({});
        delete frmMBError();
        if (KVLib && KVLib->RTUConnection()) KVLib->RTUConnection()->Close();
        fSlave.Stop();
        TProgramFixture::TearDown();
        KV61::DestroyKV61_Lib();
    }
    // Gives null unless exactly one window is open and it is a KV61 one, so an earlier window must
    // be gone before the next call. The wait for the version text is not reported when it times
    // out. The QPointer turns null if the window is destroyed while events run, which is why the
    // condition tests it each time.
    TfrmKV61_DevMain* OpenedWindow()
    {
        if (Windows().size() != 1) return nullptr;
        QPointer<TfrmKV61_DevMain> window = qobject_cast<TfrmKV61_DevMain*>(Windows()[0]);
        if (!window) return nullptr;
        WaitFor(5000,
                [&] { return window && window->sb->Panel(2)->Text().endsWith(QStringLiteral("1.05")); });
        return window;
    }
    // Calls the page control's change handler directly after switching the page, then searches the
    // window's children; the result is null if no oscillogram page exists.
    static TfrmKV61_E5X_OscilRead* ShowOscil(TfrmKV61_DevMain* Window)
    {
        TfrmMain61_Pgc* pgc = Window->MainPgc();
        pgc->pgc->SetActivePage(pgc->tsOscil);
        pgc->pgc->OnChange()(pgc->pgc);
        return Window->findChild<TfrmKV61_E5X_OscilRead*>();
    }
    // Row 0 is skipped and blank cells in column 0 are left out, so an unfilled grid gives an
    // empty list.
    static QStringList Numbers(TfrmKV61_E5X_OscilRead* Page)
    {
        QStringList out;
        for (int r = 1; r < Page->grd->RowCount(); ++r)
            if (!Page->grd->Cells(0, r).isEmpty()) out << Page->grd->Cells(0, r);
        return out;
    }
    void Grab(TfrmKV61_DevMain* Window, const QString& Name)
    {
        EXPECT_TRUE(WaitFor(3000, [Window] { return Window->isEnabled(); }));
        if (Window->parentWidget()) Window->parentWidget()->resize(760, 480);
        // Lets the resize take effect before the picture is taken.
        QCoreApplication::processEvents();
        QDir().mkpath(ArtefactDir());
        const QImage grab = Main()->grab().toImage();
        EXPECT_TRUE(ImageNotBlank(grab));
        EXPECT_TRUE(grab.save(ArtefactDir() + u'/' + Name));
    }

    TPtyModbusSlave fSlave;
};

} // namespace KV61OscEndToEndTest_impl

using namespace KV61OscEndToEndTest_impl;

TEST_F(KV61OscEndToEnd, TheOscillogramTabSavesEveryOscillogramAndTheEmulatedDeviceListsThemAgain)
{
    if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
        FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
    const QString model = fData.filePath(QStringLiteral("relay.db"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_KV61TEST_DB), model));
    QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(fSlave.Start(TPtyModbusSlave::RelaySimOptions({model}, Scenario(), fData.path(), {})))
        << fSlave.Error().toStdString();
    ScanRange(fSlave.MasterPath(), 1, 5);
    ASSERT_EQ(MainScan->FoundDevices().size(), 1) << fSlave.RelaySimLog().join('\n').toStdString();
    MainScan->CreateDevForm(0);
    QPointer<TfrmKV61_DevMain> window = OpenedWindow();
    ASSERT_TRUE(window);

    TfrmKV61_E5X_OscilRead* page = ShowOscil(window);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return page->Reader()->ItemCount == 2; }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    page->sbnRead->Click();
    ASSERT_TRUE(WaitFor(5000, [&] {
        return !page->Busy() && Numbers(page) == QStringList{"1", "2"};
    })) << fSlave.RelaySimLog().join('\n').toStdString();
    Grab(window, QStringLiteral("kv61-oscillograms.png"));

    // Save all, raw streams too, into a folder of the test's own.
    QTemporaryDir out;
    const QDir dir(out.path());
    page->actAutoSaveRecs->setChecked(true);
    // Answers every file dialog by its filter: one that mentions hdr gets Osc.hdr, the rest get
    // relay.cfg. It stays in force after the save, so the later storing into the database gets its
    // answers here too.
    TFileDialog::SetRunner([&](TFileDialog& d) {
        d.SetFileName(dir.filePath(d.Filter().contains("hdr") ? "Osc.hdr" : "relay.cfg"));
        return true;
    });
    page->btnSaveAll->Click();
    // The file can exist while it is still being written, so the page must be idle as well.
    ASSERT_TRUE(WaitFor(8000, [&] {
        return QFile::exists(dir.filePath("OscRecords_02.dat")) && !page->Busy();
    })) << fSlave.RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(dir.entryList({"*.cfg"}, QDir::Files).size(), 2);
    EXPECT_EQ(dir.entryList({"*.dat"}, QDir::Files).size(), 2);
    EXPECT_EQ(dir.entryList({"*.osc"}, QDir::Files).size(), 2);
    EXPECT_EQ(dir.entryList({"*.hdr"}, QDir::Files), QStringList{"relay.hdr"});
    const QStringList lines =
        QString::fromUtf8(TestTools::RunPython(cDecode, {dir.filePath("OscRecords_01.dat")}))
            .split('\n', Qt::SkipEmptyParts);
    // Stops here on a wrong count, since lines[12] below would be out of range. Empty lines were
    // dropped by the split and are not counted.
    ASSERT_EQ(lines.size(), 13) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[0], "00000001, 0000000000,00000100,00000004,0,1,0,0,0,0,0,0");
    EXPECT_EQ(lines[2], "00000003, 0000010000,-00000100,-00000004,0,1,0,0,0,0,0,0");
    EXPECT_EQ(lines[12], "Фаза A");

    // Into the model database, for the emulated device.
    ASSERT_TRUE(QFile::rename(dir.filePath("relay.hdr"), dir.filePath("Osc.hdr")));
    page->actAllFilesToDB->trigger();
    window->close();
    // The window must really be gone, because OpenedWindow below accepts only a single open
    // window.
    ASSERT_TRUE(WaitFor(3000, [&] { return window.isNull(); }));

    QAction* action = Main()->Action(QStringLiteral("actVirtual"));
    // Triggering an action that is already checked would uncheck it.
    if (!action->isChecked()) action->trigger();
    TfrmVirtualList* list = Main()->VirtualList();
    ASSERT_NE(list, nullptr);
    const QList<QListWidgetItem*> rows =
        list->List()->findItems(QStringLiteral("KV61-Test"), Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    list->List()->setCurrentItem(rows[0]);
    rows[0]->setSelected(true);
    // Taken before the emulated device opens, while the simulator still runs, so an unchanged
    // count at the end shows that listing the stored oscillograms sent nothing over the line.
    const int sent = int(fSlave.RelaySimRequests().size());
    list->OpenDevForm();
    QPointer<TfrmKV61_DevMain> emul = OpenedWindow();
    ASSERT_TRUE(emul);
    TfrmKV61_E5X_OscilRead* stored = ShowOscil(emul);
    ASSERT_NE(stored, nullptr);
    stored->sbnRead->Click();
    // Checked without a wait, unlike the read over the line: the stored list has to be complete
    // when Click returns.
    EXPECT_EQ(Numbers(stored), (QStringList{"1", "2"}));
    Grab(emul, QStringLiteral("kv61-oscillograms-emul.png"));
    EXPECT_EQ(fSlave.RelaySimRequests().size(), sent);
    emul->close();
    WaitFor(3000, [&] { return emul.isNull(); });
}
