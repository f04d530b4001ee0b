// The family's drawings through the program: the test package's measurement tab shows the vector
// diagram of the phase voltages and current, read from the model's copy in emulation and from the relay
// simulator at slave 3 over a line; the package's logic scheme window paints its scheme and saves it as
// a bitmap; a directional zone's dial sits in a group box as a settings page places it.
#include "ScanFixture.h"
#include "TestImages.h"

#include "AdvTreeView.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "ExtCtrlsExt.h"
#include "FileDialogs.h"
#include "Forms.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmChart.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasurment.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/uKV61_frmRoundChart.h"
#include "KV61/KV61Forms/ufrmKV61_Circle.h"
#include "KV61/KV61Forms/ufrmKV61_Common.h"
#include "KV61/KV61Forms/ufrmKV61_Scheme.h"
#include "KV61/KV61Forms/ufrmMain61_Pgc.h"
#include "PtyModbusSlave.h"
#include "StdCtrls.h"
#include "TMBClient.h"
#include "TMBRTUConnection.h"
#include "RichEdit.h"
#include "TStrings.h"
#include "uKVLib.h"
#include "uMBErrorForm.h"
#include "uMDIWorkArea.h"
#include "uScan.h"
#include "uStatusQueue.h"
#include "uVirtualList.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using scantest::WaitFor;

namespace KV61DiagramsEndToEndTest_impl {

// Runs the program with the KV61 test package registered and holds the window under test, its
// measurement page and its vector chart for both tests. A test opens the device window itself,
// then calls AwaitWindowOnTheTab, which fills the three pointers; ExpectThePhases and GrabChart
// rely on them and must come after it. The helpers use ASSERT macros, which leave just the helper,
// so a test checks HasFatalFailure before it goes on with the pointers.
class KV61DiagramsProgram : public scantest::TProgramFixture
{
protected:
    // The two rows are tied by LibID 61. The Name given here, KV61-Test, is the text the first
    // test looks up in the emulated-device list, so the two must change together.
    QString ExtraSQL() const override
    {
        return QStringLiteral(
            "INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES "
            "(61, 'NVL', 1, 62, 'KV61-Test', 'KV61-TEST', 'KV61/libkvgKV61Test.so', 'KV61Test.db');"
            "INSERT INTO LibInfo (LibID, Active, Alias) VALUES (61, 1, 'KV61Test');");
    }
    // The base SetUp comes first because the copy goes into the fProg directory.
    void SetUp() override
    {
        TProgramFixture::SetUp();
        const QString forms = fProg.filePath(QStringLiteral("KV610Forms.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/KV610Forms.db"), forms));
        // QFile::copy carries the source's permissions over, so a read-only source would leave a
        // copy that cannot be written.
        QFile::setPermissions(forms, QFile::ReadOwner | QFile::WriteOwner);
    }
    // The order matters: the window goes first, while the connection and the simulator still
    // exist, then the connection is closed, then the simulator stops, and the KV61 library is
    // destroyed after the base fixture is down.
    void TearDown() override
    {
        // The runner set by the first test captures a local of the test body by reference, so it
        // must not stay installed once the body has returned.
        TFileDialog::SetRunner(fPreviousRunner);
        if (fWindow) {
            fWindow->close();
            WaitFor(3000, [&] { return fWindow.isNull(); });
        }
        EnableAutoUpdate(0);
        // The error form may not exist; deleting a null pointer does nothing.
        delete frmMBError();
        if (KVLib && KVLib->RTUConnection()) KVLib->RTUConnection()->Close();
        fSlave.Stop();
        TProgramFixture::TearDown();
        KV61::DestroyKV61_Lib();
    }

    void AwaitWindowOnTheTab()
    {
        ASSERT_EQ(Windows().size(), 1);
        fWindow = qobject_cast<TfrmKV61_DevMain*>(Windows()[0]);
        ASSERT_NE(fWindow, nullptr);
        // The pointer is tested on each poll because the window could be destroyed while events
        // are processed. The text ending in 1.05 shows that the device's identity has arrived.
        ASSERT_TRUE(WaitFor(5000, [&] {
            return fWindow && fWindow->sb->Panel(2)->Text().endsWith(QStringLiteral("1.05"));
        })) << fSlave.RelaySimLog().join('\n').toStdString();
        fPage = fWindow->findChild<TKV61_frmMeasurment*>();
        ASSERT_NE(fPage, nullptr);
        // While tmrLoad is active the page control may still restore its last tab, which would
        // undo the tab chosen below.
        ASSERT_TRUE(WaitFor(5000, [&] { return fWindow->MainPgc() && !fWindow->MainPgc()->tmrLoad->isActive(); }));
        TfrmMain61_Pgc* pgc = fWindow->MainPgc();
        pgc->pgc->TabBar()->setCurrentIndex(pgc->tsMeasurements->TabIndex());
        ASSERT_TRUE(WaitFor(3000, [&] { return fPage->IsTabActive(); }));
        // The chart is looked up as a component of the page, and the check after it makes sure
        // that it also has a subwindow in the page's work area.
        fChart = qobject_cast<KV61::TKV61_frmChart*>(fPage->FindComponent(QStringLiteral("KV61_frmChart")));
        ASSERT_NE(fChart, nullptr);
        ASSERT_NE(fPage->MDIWithBtn()->frmMDIWorkArea->SubWindowOf(fChart), nullptr);
    }
    // Reads the second column of the channel's row. A missing row gives a text of its own, so a
    // failure message tells it from an empty value.
    QString Value(const char* Channel) const
    {
        TAdvTreeViewNode* node = fChart->NodeByText(QString::fromLatin1(Channel));
        return node ? node->Text(1) : QStringLiteral("<no node>");
    }
    // Waits for the current alone; the voltages are then compared at once, so they must be filled
    // by the time Ia is.
    void ExpectThePhases()
    {
        EXPECT_TRUE(WaitFor(8000, [&] { return Value("Ia") == "1.50 < 330"; }))
            << Value("Ia").toStdString() << '\n' << fSlave.RelaySimLog().join('\n').toStdString();
        EXPECT_EQ(Value("Ua"), "100.00 < 0");
        EXPECT_EQ(Value("Ub"), "100.00 < 120");
        const TRoundArrowSeries* u = fChart->frmRoundChart->Series(u'U');
        ASSERT_NE(u, nullptr);
        ASSERT_EQ(u->Points.size(), 2u);
        // The second point is the tip of Ub: 100 at 120 degrees gives X = 100 * cos 120 = -50 and
        // Y = 100 * sin 120 = 86.6. Y is positive, so the series holds mathematical coordinates
        // with Y pointing up, not screen ones.
        EXPECT_NEAR(u->Points[1].X1, -50, 1e-9);
        EXPECT_NEAR(u->Points[1].Y1, 100 * std::sqrt(3.0) / 2, 1e-9);
    }
    void GrabChart(const char* Name)
    {
        Main()->resize(1240, 760);
        fWindow->parentWidget()->resize(1100, 700);
        if (QMdiSubWindow* sub = fPage->MDIWithBtn()->frmMDIWorkArea->SubWindowOf(fChart)) {
            sub->resize(700, 480);
            sub->raise();
        }
        // Lets the new sizes and the repaint take effect before the picture is taken.
        QCoreApplication::processEvents();
        const QImage grab = fChart->grab().toImage();
        EXPECT_TRUE(ImageNotBlank(grab));
        // QImage::save does not create missing directories.
        QDir().mkpath(ArtefactDir());
        EXPECT_TRUE(grab.save(ArtefactDir() + QLatin1Char('/') + QLatin1String(Name)));
    }
    void Save(const QImage& Image, const char* Name)
    {
        EXPECT_TRUE(ImageNotBlank(Image)) << Name;
        QDir().mkpath(ArtefactDir());
        EXPECT_TRUE(Image.save(ArtefactDir() + QLatin1Char('/') + QLatin1String(Name)));
    }

    TPtyModbusSlave fSlave;
    // These pointers become null when their object is destroyed, which is how TearDown sees that
    // the window has really gone after close.
    QPointer<TfrmKV61_DevMain> fWindow;
    QPointer<TKV61_frmMeasurment> fPage;
    QPointer<KV61::TKV61_frmChart> fChart;
    TFileDialog::TRunner fPreviousRunner;
};

} // namespace KV61DiagramsEndToEndTest_impl

using namespace KV61DiagramsEndToEndTest_impl;

TEST_F(KV61DiagramsProgram, FromTheEmulatedListTheDiagramSchemeAndDialShow)
{
    QAction* action = Main()->Action(QStringLiteral("actVirtual"));
    // Triggering a checked action would switch it off and hide the list.
    if (!action->isChecked()) action->trigger();
    TfrmVirtualList* list = Main()->VirtualList();
    ASSERT_NE(list, nullptr);
    const QList<QListWidgetItem*> rows = list->List()->findItems(QStringLiteral("KV61-Test"), Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    list->List()->setCurrentItem(rows[0]);
    rows[0]->setSelected(true);
    list->OpenDevForm();
    AwaitWindowOnTheTab();
    ASSERT_FALSE(HasFatalFailure());
    fChart->PCUpdate();
    ExpectThePhases();
    ASSERT_FALSE(HasFatalFailure());
    GrabChart("kv61-vector.png");

    // The package's scheme window: painted by its procedure, saved where the user says.
    QPointer<TfrmKV61_Scheme> scheme =
        qobject_cast<TfrmKV61_Scheme*>(fPage->FindComponent(QStringLiteral("frmKV61_Scheme")));
    ASSERT_NE(scheme, nullptr);
    EXPECT_EQ(scheme->Caption(), "МТЗ 1");
    scheme->show();
    QCoreApplication::processEvents();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("mtz1.bmp"));
    // Answers the save dialog in the user's place: it sets the file name and returns true for
    // acceptance, so the click below does not wait for input.
    fPreviousRunner = TFileDialog::SetRunner([&](TFileDialog& d) {
        d.SetFileName(file);
        return true;
    });
    scheme->btnSave->Click();
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // A Windows bitmap starts with the bytes BM, so this checks the format written and not just
    // the extension.
    EXPECT_EQ(saved.read(2), QByteArray("BM"));
    saved.close();
    const QImage bitmap(file);
    // The saved picture has the size of the paint box, not of the whole scheme window.
    EXPECT_EQ(bitmap.size(), scheme->pbMain->size());
    Save(scheme->grab().toImage(), "kv61-scheme.png");
    scheme->close();

    // A directional zone's dial in its group box, placed as the settings page does.
    TForm settings;
    settings.SetClientWidth(320);
    settings.SetClientHeight(300);
    auto* box = new TGroupBox(&settings);
    box->SetParent(&settings);
    box->SetCaption(QStringLiteral("Направленность ЗНЗ"));
    box->SetBounds(10, 10, 300, 280);
    auto* circle = new TfrmKV61_Circle(box);
    circle->SetParent(box);
    // The dial is inset for the caption and borders: 300 - 45 = 255 wide and 280 - 45 = 235 high,
    // so it ends at 270 and 265, inside the box.
    circle->SetBounds(15, 30, box->Width() - 45, box->Height() - 45);
    circle->Init();
    circle->ZNZArea(10, 40);
    settings.show();
    QCoreApplication::processEvents();
    // pixel returns alpha in the top byte; the mask keeps the 24 colour bits for the comparison.
    EXPECT_EQ(circle->Image().pixel(TfrmKV61_Circle::GetAngPoint(circle->Centre(), 40, 20)) & 0xFFFFFF,
              TfrmKV61_Circle::SectorRgb);
    Save(settings.grab().toImage(), "kv61-circle.png");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(KV61DiagramsProgram, OverTheLineTheDiagramReadsTheSimulator)
{
    // An unavailable simulator fails the test instead of skipping it, so the line path cannot go
    // untested unnoticed.
    if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
        FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
    const QString model = fData.filePath(QStringLiteral("relay.db"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_KV61TEST_DB), model));
    QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
    TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({model}, {}, fData.path(), {});
    // The address must lie within the range 1 to 5 scanned below.
    options.SlaveAddress = 3;
    ASSERT_TRUE(fSlave.Start(options)) << fSlave.Error().toStdString();
    ScanRange(fSlave.MasterPath(), 1, 5);
    ASSERT_EQ(MainScan->FoundDevices().size(), 1) << fSlave.RelaySimLog().join('\n').toStdString();
    auto* info = qobject_cast<TKV61Common_Info*>(MainScan->FoundDevices()[0].data());
    ASSERT_NE(info, nullptr);
    MainScan->CreateDevForm(0);
    AwaitWindowOnTheTab();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(WaitFor(8000, [&] { return info->Client->CountPendingTransactions() == 0; }));

    // The tab's first refresh asked already; a refresh while that read is under way asks nothing more.
    fChart->PCUpdate();
    ExpectThePhases();
    // The refresh below is expected to send requests, so the previous read must have finished
    // first.
    ASSERT_TRUE(WaitFor(8000, [&] { return info->Client->CountPendingTransactions() == 0; }));
    // Once it is complete the next refresh reads the channels' registers again: 140-141 and 144-147.
    const int mark = int(fSlave.RelaySimRequests(true).size());
    fChart->PCUpdate();
    // Function 3, start register, count: 00 8C is 140 with 2 registers, 00 90 is 144 with 4.
    const QStringList reads = {QStringLiteral("03 00 8C 00 02"), QStringLiteral("03 00 90 00 04")};
    // Evaluated anew on each poll, since the simulator's request list grows while the test waits.
    auto pdus = [&] { return TPtyModbusSlave::WithoutRetries(fSlave.RelaySimRequests(true).mid(mark)); };
    EXPECT_TRUE(WaitFor(5000, [&] { return pdus().contains(reads[0]) && pdus().contains(reads[1]); }))
        << pdus().join('\n').toStdString();
    EXPECT_EQ(Value("Ia"), "1.50 < 330");
    // An existing error form counts as a failure even if the values came out right. The failure is
    // not fatal, so the chart is still saved.
    if (TfrmMBError* errors = frmMBError()) {
        QStringList lines;
        for (int i = 0; i < errors->mm->Lines()->Count(); ++i)
            lines << errors->mm->Lines()->Strings(i);
        ADD_FAILURE() << "line errors:\n"
                      << lines.join('\n').toStdString() << '\n' << fSlave.RelaySimLog().join('\n').toStdString();
    }
    EXPECT_TRUE(Boxes().empty());
    GrabChart("kv61-vector-pty.png");
}
