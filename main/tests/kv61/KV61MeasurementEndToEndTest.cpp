// The family's measurements tab through the program: the test package's window shows the discrete
// inputs in tile groups, the output relays in panels with the functions the relay assigns to each, and
// the first inputs in panels. Opened from the emulated-device list it reads the model's copy; over a line
// the relay simulator at slave 3 sees the two panel windows, the measurement list and the protection bit
// grid take turns once "Авто." is down, one status read at a time, and the turns resume after a queue
// flush or a tab change dropped a read.
#include "ScanFixture.h"
#include "TestImages.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "KV61/KV61Forms/Measurement/uKV61_MeasIOForm.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIOStatus.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasurment.h"
#include "KV61/KV61Forms/Measurement/uKV61_ProtectionStatus.h"
#include "KV61/KV61Forms/Measurement/uKV61_ProtectionStatusLine.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmProtectStatus.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmTU.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmTeleMeasurment.h"
#include "ButtonGroup.h"
#include "Grids.h"
#include "ListView.h"
#include "StdCtrls.h"
#include "TKVRegImage.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/ufrm61_DBTreePage.h"
#include "KV61/KV61Forms/ufrmKV61_Common.h"
#include "KV61/KV61Forms/ufrmMain61_Pgc.h"
#include "JvPageList.h"
#include "ModalDriver.h"
#include "PtyModbusSlave.h"
#include "RichEdit.h"
#include "TMBClient.h"
#include "TMBConnection.h"
#include "TMBRTUConnection.h"
#include "TStrings.h"
#include "uKVLib.h"
#include "uKVPassword.h"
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
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

using scantest::WaitFor;

namespace KV61MeasurementEndToEndTest_impl {

QStringList MemoLines(TKV61_MeasIOForm* Form, int Panel)
{
    QStringList lines;
    TKV61_frmMeasIO* frame = GetMeasIO(Form->GetPanel(Panel));
    if (!frame) return lines;
    TStrings* memo = frame->meTargets->Lines();
    for (int i = 0; i < memo->Count(); ++i)
        lines << memo->Get(i);
    return lines;
}

bool Lit(TKV61_MeasIOForm* Form, int Panel)
{
    TKV61_frmMeasIO* frame = GetMeasIO(Form->GetPanel(Panel));
    return frame && frame->VD_Image && frame->VD_Image->IOEnable();
}

// The reads of the windows that take turns, among request PDUs: "KL" for the relays' state word, "DI"
// for the first four inputs, "Meas" for the measurement list's values, "Grid" for the bit grid's
// state words.
QStringList TurnReads(const QStringList& Pdus)
{
    QStringList reads;
    for (const QString& pdu : Pdus)
        if (pdu == QStringLiteral("03 00 80 00 01"))
            reads << QStringLiteral("KL");
        else if (pdu == QStringLiteral("03 00 78 00 04"))
            reads << QStringLiteral("DI");
        else if (pdu.startsWith(QStringLiteral("03 00 8C ")))
            reads << QStringLiteral("Meas");
        else if (pdu.startsWith(QStringLiteral("03 00 BE ")))
            reads << QStringLiteral("Grid");
    return reads;
}

// Every window that takes turns read at least once.
bool AllTookTurns(const QStringList& Reads)
{
    for (const char* w : {"KL", "DI", "Meas", "Grid"})
        if (!Reads.contains(QLatin1String(w))) return false;
    return true;
}

class KV61MeasurementProgram : public scantest::TProgramFixture
{
protected:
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
        QFile::setPermissions(forms, QFile::ReadOwner | QFile::WriteOwner);
    }
    void TearDown() override
    {
        if (fWindow) {
            fWindow->close();
            WaitFor(3000, [&] { return fWindow.isNull(); });
        }
        EnableAutoUpdate(0);
        delete frmMBError();
        if (KVLib && KVLib->RTUConnection()) KVLib->RTUConnection()->Close();
        fSlave.Stop();
        TProgramFixture::TearDown();
        KV61::DestroyKV61_Lib();
    }

    void AwaitWindow()
    {
        ASSERT_EQ(Windows().size(), 1);
        fWindow = qobject_cast<TfrmKV61_DevMain*>(Windows()[0]);
        ASSERT_NE(fWindow, nullptr);
        ASSERT_TRUE(WaitFor(5000, [&] {
            return fWindow && fWindow->sb->Panel(2)->Text().endsWith(QStringLiteral("1.05"));
        })) << fSlave.RelaySimLog().join('\n').toStdString();
        fPage = fWindow->findChild<TKV61_frmMeasurment*>();
        ASSERT_NE(fPage, nullptr);
        // The page control restores its last tab once after it opens; a tab chosen before would be undone.
        ASSERT_TRUE(WaitFor(5000, [&] { return fWindow->MainPgc() && !fWindow->MainPgc()->tmrLoad->isActive(); }));
        // The child windows belong to the page; they join the window's widgets once the tab is first shown.
        fStatus = qobject_cast<TKV61_MeasIOStatus*>(fPage->FindComponent(QStringLiteral("frmDIStatus")));
        fKL = qobject_cast<TKV61_MeasIOForm*>(fPage->FindComponent(QStringLiteral("frmKLPanels")));
        fDI = qobject_cast<TKV61_MeasIOForm*>(fPage->FindComponent(QStringLiteral("frmDIPanels")));
        ASSERT_TRUE(fStatus && fKL && fDI);
    }
    void ShowTab(TTabSheet* Sheet)
    {
        TfrmMain61_Pgc* pgc = fWindow->MainPgc();
        pgc->pgc->TabBar()->setCurrentIndex(Sheet->TabIndex());
        // The window restores its last tab on a timer after it opens: the change counts once that is past.
        WaitFor(3000, [&] {
            return pgc->pgc->ActivePage() == Sheet && (Sheet != pgc->tsMeasurements || fPage->IsTabActive());
        });
        QCoreApplication::processEvents();
    }
    // The remote-control, measurement and protection status windows of the tab.
    void FindViews()
    {
        fTU = qobject_cast<TKV61_frmTU*>(fPage->FindComponent(QStringLiteral("frmTU")));
        fTele = qobject_cast<TKV61_frmTeleMeasurment*>(fPage->FindComponent(QStringLiteral("frmTeleMeasurment")));
        fProt = qobject_cast<TKV61_ProtectionStatus*>(fPage->FindComponent(QStringLiteral("ProtectionStatus")));
        fGrid = qobject_cast<TKV61_frmProtectStatus*>(fPage->FindComponent(QStringLiteral("frmProtectStatus")));
        ASSERT_TRUE(fTU && fTele && fProt && fGrid);
    }
    // The lamps and assignment texts the model's data give.
    void ExpectTheRelaysState()
    {
        const bool shown = WaitFor(8000, [&] {
            return Lit(fKL, 0) && Lit(fKL, 2) && MemoLines(fKL, 2) == QStringList{"DI2 Block"} && Lit(fDI, 0) &&
                   fStatus->Chanel(8) && fStatus->Chanel(8)->GetButtonImage()->IOEnable();
        });
        EXPECT_TRUE(shown) << fSlave.RelaySimLog().join('\n').toStdString();
        for (int n = 1; n <= 8; ++n) {
            TfrmMeasIOChanel* tile = fStatus->Chanel(n);
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(tile->GetButtonImage()->IOEnable(), n == 1 || n == 3 || n == 8) << "DI" << n;
        }
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(Lit(fKL, k), k == 0 || k == 2) << "KL" << k + 1;
            EXPECT_EQ(Lit(fDI, k), k == 0 || k == 2) << "DI panel " << k + 1;
        }
        EXPECT_EQ(MemoLines(fKL, 0), QStringList({"MTZ1 Work", "TO1 Work"}));
        EXPECT_EQ(MemoLines(fKL, 1), QStringList());
        EXPECT_EQ(MemoLines(fKL, 2), QStringList({"DI2 Block"}));
        EXPECT_EQ(MemoLines(fKL, 3), QStringList({"MTZ1 Work"}));
    }
    void Grab(const char* Name)
    {
        Main()->resize(1240, 760);
        fWindow->parentWidget()->resize(960, 640);
        QCoreApplication::processEvents();
        QDir().mkpath(ArtefactDir());
        const QImage grab = Main()->grab().toImage();
        EXPECT_TRUE(ImageNotBlank(grab));
        EXPECT_TRUE(grab.save(ArtefactDir() + QLatin1Char('/') + QLatin1String(Name)));
    }
    void StartOverTheLine(const QStringList& Extra)
    {
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        const QString model = fData.filePath(QStringLiteral("relay.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_KV61TEST_DB), model));
        QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
        TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({model}, {}, fData.path(), Extra);
        options.SlaveAddress = 3;
        ASSERT_TRUE(fSlave.Start(options)) << fSlave.Error().toStdString();
        ScanRange(fSlave.MasterPath(), 1, 5);
        ASSERT_EQ(MainScan->FoundDevices().size(), 1) << fSlave.RelaySimLog().join('\n').toStdString();
        fInfo = qobject_cast<TKV61Common_Info*>(MainScan->FoundDevices()[0].data());
        ASSERT_NE(fInfo, nullptr);
        MainScan->CreateDevForm(0);
        AwaitWindow();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(WaitFor(8000, [&] { return fInfo->Client->CountPendingTransactions() == 0; }));
    }
    QStringList PdusFrom(int From) const
    {
        return TPtyModbusSlave::WithoutRetries(fSlave.RelaySimRequests(true).mid(From));
    }
    void PressAuto(bool Down)
    {
        TToolButton* button = fPage->MDIWithBtn()->btnAutoUpdate;
        button->SetDown(Down);
        button->Click();
    }
    void ReportLineErrors()
    {
        if (TfrmMBError* errors = frmMBError()) {
            QStringList lines;
            for (int i = 0; i < errors->mm->Lines()->Count(); ++i)
                lines << errors->mm->Lines()->Strings(i);
            ADD_FAILURE() << "line errors:\n" << lines.join('\n').toStdString();
        }
    }

    TPtyModbusSlave fSlave;
    QPointer<TfrmKV61_DevMain> fWindow;
    QPointer<TKV61Common_Info> fInfo;
    QPointer<TKV61_frmMeasurment> fPage;
    QPointer<TKV61_MeasIOStatus> fStatus;
    QPointer<TKV61_MeasIOForm> fKL;
    QPointer<TKV61_MeasIOForm> fDI;
    QPointer<TKV61_frmTU> fTU;
    QPointer<TKV61_frmTeleMeasurment> fTele;
    QPointer<TKV61_ProtectionStatus> fProt;
    QPointer<TKV61_frmProtectStatus> fGrid;
};

} // namespace KV61MeasurementEndToEndTest_impl

using namespace KV61MeasurementEndToEndTest_impl;

TEST_F(KV61MeasurementProgram, FromTheEmulatedListTheTabShowsLampsAndAssignments)
{
    QAction* action = Main()->Action(QStringLiteral("actVirtual"));
    if (!action->isChecked()) action->trigger();
    TfrmVirtualList* list = Main()->VirtualList();
    ASSERT_NE(list, nullptr);
    const QList<QListWidgetItem*> rows = list->List()->findItems(QStringLiteral("KV61-Test"), Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    list->List()->setCurrentItem(rows[0]);
    rows[0]->setSelected(true);
    list->OpenDevForm();
    AwaitWindow();
    ASSERT_FALSE(HasFatalFailure());
    ShowTab(fWindow->MainPgc()->tsMeasurements);
    EXPECT_TRUE(fPage->IsTabActive());
    EXPECT_EQ(fPage->MDIWithBtn()->ButtonCount(), 8);
    ExpectTheRelaysState();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(fKL->Caption(), "KL1-KL4");
    EXPECT_EQ(fStatus->GroupList.size(), 2);
    Grab("kv61-measurement-emul.png");

    // A double click on a relay's memo opens that relay's configuration page, behind its password.
    WhenModal<TfrmPassword>([](TfrmPassword* d) {
        d->edtPassword->SetText(QStringLiteral("0005"));
        d->btnOk->Click();
    });
    TKV61_frmMeasIO* kl3 = GetMeasIO(fKL->GetPanel(2));
    QWidget* viewport = kl3->meTargets->Editor()->viewport();
    const QPoint at(5, 5);
    QMouseEvent press(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &press);
    TfrmMain61_Pgc* pgc = fWindow->MainPgc();
    ASSERT_TRUE(WaitFor(5000, [&] { return pgc->pgc->ActivePage() == pgc->tsConfig; }));
    Tfrm61_DBTreePage* config = pgc->GetConfigPage(false);
    ASSERT_NE(config->pgPageList->ActivePage(), nullptr);
    EXPECT_EQ(config->pgPageList->ActivePage()->Name(), "jvpg_Cfg_KL3");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(KV61MeasurementProgram, OverTheLineTheStatusWindowsTakeTurnsOneReadAtATime)
{
    StartOverTheLine({});
    ASSERT_FALSE(HasFatalFailure());
    ShowTab(fWindow->MainPgc()->tsMeasurements);
    ExpectTheRelaysState();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(WaitFor(5000, [&] { return fInfo->Client->CountPendingTransactions() == 0; }));

    FindViews();
    ASSERT_FALSE(HasFatalFailure());
    const int mark = int(fSlave.RelaySimRequests(true).size());
    PressAuto(true);
    int mostPending = 0, mostBusy = 0;
    WaitFor(6000, [&] {
        mostPending = std::max(mostPending, fInfo->Client->CountPendingTransactions());
        mostBusy = std::max(mostBusy, int(fKL->IsBusy()) + int(fDI->IsBusy()) + int(fTele->IsBusy()) +
                                          int(fGrid->IsBusy()));
        return TurnReads(PdusFrom(mark)).size() >= 12;
    });
    const QStringList reads = TurnReads(PdusFrom(mark));
    ASSERT_GE(reads.size(), 12) << PdusFrom(mark).join('\n').toStdString();
    // The panel windows, the measurement list and the bit grid in turn, round after round.
    for (int i = 4; i < reads.size(); ++i)
        EXPECT_EQ(reads[i], reads[i - 4]) << reads.join(' ').toStdString();
    EXPECT_TRUE(AllTookTurns(reads.mid(0, 4))) << reads.join(' ').toStdString();
    // One window reads at a time; the list's read is its three requests (37, 140-141, 143).
    EXPECT_LE(mostBusy, 1);
    EXPECT_LE(mostPending, 3);
    PressAuto(false);
    ReportLineErrors();
    EXPECT_TRUE(Boxes().empty());
    Grab("kv61-measurement-pty.png");
}

TEST_F(KV61MeasurementProgram, TurnsResumeAfterTheClientDroppedAStatusRead)
{
    // Every reply comes 100 ms late, so that a read can be caught waiting in the client's queue; the
    // program waits 300 ms, which leaves room for a loaded machine.
    StartOverTheLine({QStringLiteral("--delay"), QStringLiteral("100")});
    ASSERT_FALSE(HasFatalFailure());
    ShowTab(fWindow->MainPgc()->tsMeasurements);
    ExpectTheRelaysState();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(WaitFor(5000, [&] { return fInfo->Client->CountPendingTransactions() == 0; }));

    FindViews();
    ASSERT_FALSE(HasFatalFailure());
    const auto busy = [&] {
        return fKL->IsBusy() || fDI->IsBusy() || fTele->IsBusy() || fGrid->IsBusy();
    };
    PressAuto(true);
    // The status window's read goes on the line behind the read of the window that has the turn, so
    // that the read of the window after it, when its turn comes, waits in the client's queue.
    ASSERT_TRUE(WaitFor(5000, busy));
    const QList<QObject*> first{fKL->IsBusy() ? fKL.data() : nullptr, fDI->IsBusy() ? fDI.data() : nullptr,
                                fTele->IsBusy() ? fTele.data() : nullptr, fGrid->IsBusy() ? fGrid.data() : nullptr};
    fStatus->KVUpdate();
    ASSERT_TRUE(WaitFor(5000, [&] {
        const QStringList pdus = PdusFrom(0);
        const bool next = (fKL->IsBusy() && !first.contains(fKL.data())) ||
                          (fDI->IsBusy() && !first.contains(fDI.data())) ||
                          (fTele->IsBusy() && !first.contains(fTele.data())) ||
                          (fGrid->IsBusy() && !first.contains(fGrid.data()));
        return next && !pdus.isEmpty() && pdus.last() == QStringLiteral("03 00 78 00 08");
    })) << PdusFrom(0).join('\n').toStdString();

    // The queue is flushed (as a settings page does before its own reads): the waiting read is gone, yet
    // the windows go on taking turns on the tab that stays in front.
    fInfo->Client->ClearWaitQueueAllLetters();
    const int mark = int(fSlave.RelaySimRequests(true).size());
    EXPECT_TRUE(WaitFor(8000, [&] { return AllTookTurns(TurnReads(PdusFrom(mark))); }))
        << PdusFrom(mark).join('\n').toStdString();

    // A tab change drops reads too; back on the tab the turns go on, the bit grid's among them.
    ShowTab(fWindow->MainPgc()->tsInfo);
    ASSERT_TRUE(WaitFor(5000, [&] { return fInfo->Client->CountPendingTransactions() == 0; }));
    const int back = int(fSlave.RelaySimRequests(true).size());
    ShowTab(fWindow->MainPgc()->tsMeasurements);
    EXPECT_TRUE(WaitFor(8000, [&] { return AllTookTurns(TurnReads(PdusFrom(back))); }))
        << PdusFrom(back).join('\n').toStdString();
    PressAuto(false);
}

// A double click on a relay's memo jumps to its configuration page: the measurement tab is left as a click
// on the configuration tab leaves it (its windows stop taking turns), and back on it they take turns again.
TEST_F(KV61MeasurementProgram, AJumpFromAMemoLeavesTheTabAndItsWindowsTakeTurnsAgainOnReturn)
{
    StartOverTheLine({});
    ASSERT_FALSE(HasFatalFailure());
    ShowTab(fWindow->MainPgc()->tsMeasurements);
    ExpectTheRelaysState();
    FindViews();
    ASSERT_FALSE(HasFatalFailure());
    PressAuto(true);
    const int start = int(fSlave.RelaySimRequests(true).size());
    ASSERT_TRUE(WaitFor(8000, [&] { return AllTookTurns(TurnReads(PdusFrom(start))); }));

    WhenModal<TfrmPassword>([](TfrmPassword* d) {
        d->edtPassword->SetText(QStringLiteral("0005"));
        d->btnOk->Click();
    });
    QWidget* viewport = GetMeasIO(fKL->GetPanel(2))->meTargets->Editor()->viewport();
    const QPoint at(5, 5);
    QMouseEvent click(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &click);
    TfrmMain61_Pgc* pgc = fWindow->MainPgc();
    ASSERT_TRUE(WaitFor(5000, [&] { return pgc->pgc->ActivePage() == pgc->tsConfig; }));
    EXPECT_FALSE(fPage->IsTabActive());
    ASSERT_TRUE(WaitFor(8000, [&] { return fInfo->Client->CountPendingTransactions() == 0; }));
    const int away = int(fSlave.RelaySimRequests(true).size());
    scantest::Settle(1500);
    EXPECT_TRUE(TurnReads(PdusFrom(away)).isEmpty()) << PdusFrom(away).join('\n').toStdString();

    const int back = int(fSlave.RelaySimRequests(true).size());
    ShowTab(pgc->tsMeasurements);
    EXPECT_TRUE(fPage->IsTabActive());
    EXPECT_TRUE(WaitFor(8000, [&] { return AllTookTurns(TurnReads(PdusFrom(back))); }))
        << PdusFrom(back).join('\n').toStdString();
    PressAuto(false);
    EXPECT_TRUE(Boxes().empty());
}

namespace KV61MeasurementEndToEndTest_impl {

// The measurement tab's remote-control, measurement and protection status windows.
class KV61MeasurementViewsProgram : public KV61MeasurementProgram
{
protected:
    QString TeleValue(int Row) const
    {
        TListItems* items = fTele->lv->Items();
        return Row < items->Count() ? items->Item(Row)->SubItems()->Get(0) : QString();
    }
    // Ia in primary values, ZNZ1's trip current and MTZ1 blocked through DI2 inverted.
    void ExpectTheViewsFilled()
    {
        const bool filled = WaitFor(8000, [&] {
            const QList<TKV61_ProtectionStatusLine*> lines = fProt->Lines();
            return TeleValue(0) == QStringLiteral("30.00") && lines.size() == 10 &&
                   lines[4]->lblI->Caption() == QStringLiteral("7.5") && lines[0]->VDBlock->IOEnable();
        });
        const QList<TKV61_ProtectionStatusLine*> lines = fProt->Lines();
        EXPECT_TRUE(filled) << "Ia " << TeleValue(0).toStdString() << ", ZNZ1 "
                            << (lines.size() == 10 ? lines[4]->lblI->Caption().toStdString() : std::string("?"))
                            << ", MTZ1 block " << (lines.size() == 10 && lines[0]->VDBlock->IOEnable()) << " visible "
                            << fTele->isVisible() << " busy " << fTele->IsBusy() << " boxes " << Boxes().size() << "\n"
                            << fSlave.RelaySimLog().join('\n').toStdString();
        ASSERT_EQ(fProt->Lines().size(), 10);
        EXPECT_EQ(fProt->Lines()[0]->VDBlock->RegName(), "Status_DI2");
        EXPECT_TRUE(fProt->Lines()[0]->VDBlock->IORevers());
    }
    // The list and the stage lines side by side, the bit grid and the remote control below them.
    void ArrangeViews()
    {
        TfrmMDIWorkArea* area = fPage->MDIWithBtn()->frmMDIWorkArea;
        QMdiSubWindow* tele = area->SubWindowOf(fTele);
        QMdiSubWindow* prot = area->SubWindowOf(fProt);
        QMdiSubWindow* grid = area->SubWindowOf(fGrid);
        QMdiSubWindow* tu = area->SubWindowOf(fTU);
        if (!tele || !prot || !grid || !tu) return;
        tele->setGeometry(0, 0, 330, 250);
        prot->move(tele->width(), 0);
        grid->move(0, tele->height());
        tu->move(tele->width(), prot->height());
        QCoreApplication::processEvents();
    }
};

// The register range of a function-3 request PDU "03 hh ll nn nn", or an empty pair.
QPair<int, int> ReadRange(const QString& Pdu)
{
    const QStringList b = Pdu.split(u' ');
    if (b.size() != 5 || b[0] != QStringLiteral("03")) return {-1, -1};
    const int start = (b[1] + b[2]).toInt(nullptr, 16);
    return {start, start + (b[3] + b[4]).toInt(nullptr, 16) - 1};
}

} // namespace KV61MeasurementEndToEndTest_impl

TEST_F(KV61MeasurementViewsProgram, FromTheEmulatedListTheViewsShowValuesStatesAndTheBitGrid)
{
    QAction* action = Main()->Action(QStringLiteral("actVirtual"));
    if (!action->isChecked()) action->trigger();
    TfrmVirtualList* list = Main()->VirtualList();
    ASSERT_NE(list, nullptr);
    const QList<QListWidgetItem*> rows = list->List()->findItems(QStringLiteral("KV61-Test"), Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    list->List()->setCurrentItem(rows[0]);
    rows[0]->setSelected(true);
    list->OpenDevForm();
    AwaitWindow();
    ASSERT_FALSE(HasFatalFailure());
    ShowTab(fWindow->MainPgc()->tsMeasurements);
    FindViews();
    ASSERT_FALSE(HasFatalFailure());
    ExpectTheViewsFilled();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(WaitFor(5000, [&] { return fGrid->grd->ImageIdx(2, 2) == 2; }));
    EXPECT_EQ(fGrid->grd->ImageIdx(1, 1), 1);
    EXPECT_EQ(fTU->btnGroup->Count(), 4);
    ArrangeViews();
    Grab("kv61-measurement-views-emul.png");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(KV61MeasurementViewsProgram, OverTheLineTheListReadsItsRegistersInBlocksAndARelayPressStaysWithTheModel)
{
    StartOverTheLine({});
    ASSERT_FALSE(HasFatalFailure());
    ShowTab(fWindow->MainPgc()->tsMeasurements);
    FindViews();
    ASSERT_FALSE(HasFatalFailure());
    ExpectTheViewsFilled();
    ASSERT_FALSE(HasFatalFailure());

    // The list's reads: function 3 over 140-143 and the ratio at 37, nothing else of its registers.
    bool ratio = false, ia = false;
    for (const QString& pdu : PdusFrom(0)) {
        const QPair<int, int> r = ReadRange(pdu);
        if (r.first < 0) continue;
        if (r.first == 37) ratio = ratio || r.second == 37;
        if (r.first >= 140 && r.first <= 143) {
            EXPECT_LE(r.second, 143) << pdu.toStdString();
            ia = ia || r.first == 140;
        }
    }
    EXPECT_TRUE(ratio && ia) << PdusFrom(0).join('\n').toStdString();

    ASSERT_TRUE(WaitFor(5000, [&] { return fInfo->Client->CountPendingTransactions() == 0; }));
    const int pressed = int(fSlave.RelaySimRequests(true).size());
    fTU->btnGroup->ClickButton(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(fTU->property("SentCommands").toStringList(), QStringList{"KL3:0"});
    for (const QString& pdu : PdusFrom(pressed))
        EXPECT_TRUE(pdu.startsWith(QStringLiteral("03"))) << pdu.toStdString();
    ArrangeViews();
    ReportLineErrors();
    EXPECT_TRUE(Boxes().empty());
    Grab("kv61-measurement-views-pty.png");
}
