// The KV61G window's platform pages on the information tabs, switching pages with edits or a running
// read, and closing without losing edits, alone and when the main window closes all device windows.

#include "KV61GWindowFixture.h"

#include "ComCtrls.h"
#include "DateTimePicker.h"
#include "DateUtils.h"
#include "Grids.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/Pages/UserInfo.h"
#include "KV61RT/Forms/Pages/WorkData.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/Num.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "KV61RT/RemoteControl.h"
#include "KV61RT/TypeCodeDecode.h"
#include "KV61RT/uKV61RT_Password.h"
#include "Menus.h"
#include "ModalDriver.h"
#include "StdCtrls.h"
#include "TestWait.h"
#include "uCancelWindow.h"
#include "uJumpAllow.h"
#include "uSafeObjects.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <functional>
#include <memory>

namespace {

// A main window with a document area that counts its close requests and the device windows' messages.
class KV61GClosingMain : public QMainWindow
{
public:
    KV61GClosingMain() { setCentralWidget(Area = new QMdiArea(this)); }
    QMdiArea* Area;
    int CloseRequests = 0;
    int DevFormMessages = 0;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        ++CloseRequests;
        e->ignore();
    }
    bool event(QEvent* e) override
    {
        // The KV61RT windows' "initialised" and "destroyed" messages.
        if (int(e->type()) == 1725 || int(e->type()) == 1825) ++DevFormMessages;
        return QMainWindow::event(e);
    }
};

class KV61GClosing : public KV61GWindowFixture
{
protected:
    KV61GDemo::TKV61G_TestForm* OpenEditable()
    {
        KV61GDemo::TKV61G_TestForm* w = OpenWindow();
        if (!w) return nullptr;
        // The first activation reads the password and takes access back; a test main window is no
        // program main window, which the activation reports.
        w->show();
        QCoreApplication::processEvents();
        Boxes->Service().Requests.clear();
        w->DevObj()->Info()->pswd()->SetAccess(true);
        w->pgcMain->SetActivePage(w->pSettings);
        return w;
    }
    static KV61G::TfrmPage_GridsWithTopBtn* SettingsGrid(KV61G::TKV61G_MainForm* W)
    {
        return W->findChild<KV61G::TfrmPage_GridsWithTopBtn*>("pSettings_grd_MTZ1");
    }
    // The settings image in the emulation data of the window's model.
    static TBytes StoredImage(KV61G::TKV61G_MainForm* W)
    {
        TBytes image;
        W->Map()->DBDev()->ReadClusterBytesDef(QStringLiteral("MapSetingsB_UST"), image);
        return image;
    }
    // "MT3" Ust of group 1 as a window opened now shows it.
    QString StoredUst()
    {
        QPointer<KV61GDemo::TKV61G_TestForm> keep = Window;
        KV61GDemo::TKV61G_TestForm* w = OpenWindow();
        const QString shown = w && SettingsGrid(w) ? SettingsGrid(w)->grd()->DisplayText(1, 1) : QString();
        delete w;
        Window = keep;
        return shown;
    }
    static void ClickTab(TPageControl* Pager, TTabSheet* Page)
    {
        Pager->TabBar()->setCurrentIndex(Page->TabIndex());
    }
};

} // namespace

TEST_F(KV61GClosing, InformationTabsHoldThePlatformsPages)
{
    KV61GDemo::TKV61G_TestForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    // Both information areas are edited in the user-information grid.
    EXPECT_NE(qobject_cast<KV61G::TfrmPage_GridsUserInfo*>(Find<QObject>("pUserInfo_grd_STATION0")), nullptr);
    EXPECT_NE(qobject_cast<KV61G::TfrmPage_GridsUserInfo*>(Find<QObject>("pnlDevInfo_Версии")), nullptr);

    auto* page = qobject_cast<KV61G::TfrmKV61G_WorkData*>(w->WorkDataPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->parent(), w->pWorkData);
    EXPECT_TRUE(page->gbxSwitchRes->isHidden());
    EXPECT_EQ(w->pWorkData->findChildren<KV61G::TfrmKV61G_WorkData*>().size(), 1) << "one page per window";

    // Its writes go through the window's gate: without the device password the relay's password is asked
    // for (the window was never activated, the gate hands it over) and, refused, nothing is stored.
    auto storedTime = [&] {
        TBytes image;
        w->Map()->DBDev()->ReadClusterBytesDef(QStringLiteral("MapSetingsB_UserInfo"), image);
        return image.mid(0x40, 6);
    };
    const TBytes before = storedTime();
    const QDateTime when(QDate(2024, 3, 5), QTime(7, 8, 9));
    page->dtpLogLoadDate->SetDateTime(QDateTimeToDateTime(when));
    page->dtpLogLoadTime->SetDateTime(QDateTimeToDateTime(when));
    Boxes->Answer({IDYES});
    AnswerPassword(false);
    page->WriteLogLoadDateTime();
    EXPECT_EQ(storedTime(), before);
    EXPECT_EQ(AskedPasswords, QStringList({RelayPassword(w)}));
    ASSERT_EQ(Boxes->Requests().size(), 1u) << "the question only, no error box";
    EXPECT_EQ(Boxes->Requests()[0].Caption, "Журнал нагрузок");
}

TEST_F(KV61GClosing, PasswordChangesReachTheWindowBeforeItsFirstActivation)
{
    KV61GDemo::TKV61G_TestForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    QCoreApplication::processEvents();
    w->DevObj()->Info()->pswd()->SetAccess(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->Action("actAccess")->property("ImageIndex").toInt(), 2);
    w->DevObj()->Info()->pswd()->SetAccess(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->Action("actAccess")->property("ImageIndex").toInt(), 1);
}

TEST_F(KV61GClosing, TheAccessCommandBeforeTheFirstActivationAsksForTheRelaysPassword)
{
    KV61GDemo::TKV61G_TestForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    QCoreApplication::processEvents();
    AnswerPassword(true);
    w->Action("actAccess")->trigger();
    EXPECT_EQ(AskedPasswords, QStringList({RelayPassword(w)}));
    EXPECT_TRUE(w->DevObj()->Info()->pswd()->GetAccess());
    // Given again, the command takes the access back without a question.
    w->Action("actAccess")->trigger();
    EXPECT_FALSE(w->DevObj()->Info()->pswd()->GetAccess());
    EXPECT_EQ(AskedPasswords.size(), 1);
    EXPECT_TRUE(Boxes->Requests().empty());
}

TEST_F(KV61GClosing, LeavingAGridWithEditsAsksAndCountsWhatIsLeftUnwritten)
{
    KV61GDemo::TKV61G_TestForm* w = OpenEditable();
    ASSERT_NE(w, nullptr);
    KV61G::TfrmPage_GridsWithTopBtn* grid = SettingsGrid(w);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(w->pgcMain->ActivePage(), w->pSettings);
    ASSERT_TRUE(grid->grd()->EditCellText(1, 1, "6.00"));

    // "Отмена": the tab and the pending edits stay.
    WhenModal<TfrmJumpAllow>([](TfrmJumpAllow* f) { f->SetModalResult(mrCancel); });
    ClickTab(w->pgcMain, w->pConfig);
    EXPECT_EQ(w->pgcMain->ActivePage(), w->pSettings);
    EXPECT_TRUE(grid->IsPageChanged());
    // A settings load under way: no question, the tab stays.
    auto cancel = std::make_shared<TSafeBoolObject>();
    ShowCancelWindow(QStringLiteral("Загрузка"), QStringLiteral("Отмена"), cancel.get(), false);
    ClickTab(w->pgcMain, w->pConfig);
    EXPECT_EQ(w->pgcMain->ActivePage(), w->pSettings);
    FreeCancelWindow();
    QCoreApplication::processEvents();
    // "Сохранить": the edits are applied, still to be written, and the other tab shows.
    WhenModal<TfrmJumpAllow>([](TfrmJumpAllow* f) { f->SetModalResult(mrOk); });
    ClickTab(w->pgcMain, w->pConfig);
    EXPECT_EQ(w->pgcMain->ActivePage(), w->pConfig);
    EXPECT_FALSE(grid->IsPageChanged());
    EXPECT_EQ(w->ActiveGridPage(), grid);
    EXPECT_EQ(w->NotSaveCount(), 1u);
    EXPECT_FALSE(w->IsCloseEnabled());
}

TEST_F(KV61GClosing, ALogReadKeepsItsTabForPagesWithEditableData)
{
    KV61GDemo::TKV61G_TestForm* w = OpenEditable();
    ASSERT_NE(w, nullptr);
    w->pgcMain->SetActivePage(w->pLog);
    KV61RT::SetRequestState(true);
    ClickTab(w->pgcMain, w->pSettings);
    EXPECT_EQ(w->pgcMain->ActivePage(), w->pLog);
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    // The measurement tab has nothing to edit: it may show while the read goes on.
    ClickTab(w->pgcMain, w->pMeasPager);
    EXPECT_EQ(w->pgcMain->ActivePage(), w->pMeasPager);
    EXPECT_EQ(Boxes->Requests().size(), 1u);
    KV61RT::SetRequestState(false);
}

TEST_F(KV61GClosing, MeasurementTabsPauseTheTimerAndReadTheOscillographParameters)
{
    KV61GDemo::TKV61G_TestForm* w = OpenEditable();
    ASSERT_NE(w, nullptr);
    ClickTab(w->pgcMain, w->pMeasPager);
    w->pgcMeasPager->SetActivePage(w->pMeas);
    ASSERT_TRUE(w->TimerRunning());
    ClickTab(w->pgcMain, w->pSettings);
    EXPECT_FALSE(w->TimerRunning());
    ClickTab(w->pgcMain, w->pMeasPager);
    EXPECT_TRUE(w->TimerRunning());
    // The control tab reads the oscillograph parameters each time it is chosen.
    auto* control = qobject_cast<KV61G::TfrmKV61G_RemoteControl*>(w->RemoteControlFrame());
    ASSERT_NE(control, nullptr);
    control->lbl_Oscil_Time->SetCaption(QString());
    ClickTab(w->pgcMeasPager, w->pMeasControl);
    EXPECT_FALSE(control->lbl_Oscil_Time->Caption().isEmpty());
    ClickTab(w->pgcMeasPager, w->pMeas);
    // The control tab hidden: the inner pager goes back to the measurements.
    w->pMeasControl->SetTabVisible(false);
    w->pgcMeasPager->SetActivePage(w->pMeasControl);
    w->pgcMeasPagerChange();
    EXPECT_EQ(w->pgcMeasPager->ActivePage(), w->pMeas);
}

TEST_F(KV61GClosing, DiagnosticKeysShowTheHiddenCommandsOfThePageShown)
{
    KV61GDemo::TKV61G_TestForm* w = OpenEditable();
    ASSERT_NE(w, nullptr);
    w->pgcMain->SetActivePage(w->pDevInfo);
    auto* decoder = Find<KV61G::TfrmKV61G_SpecDecode>("frmSpecDecode");
    ASSERT_NE(decoder, nullptr);
    ASSERT_FALSE(decoder->mnuEditCell->Visible());
    EXPECT_FALSE(w->FormKeyUp(Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier));
    EXPECT_FALSE(decoder->mnuEditCell->Visible());
    EXPECT_TRUE(w->FormKeyUp(Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_TRUE(decoder->mnuEditCell->Visible());
    EXPECT_TRUE(w->MenuItem("mnuLogs")->Visible());
}

// In emulation a settings page stores the settings image and reports the write; the CRC area follows the
// new image.
TEST_F(KV61GClosing, AnEmulatedSettingsPageWriteIsStoredAndReported)
{
    KV61GDemo::TKV61G_TestForm* w = OpenEditable();
    ASSERT_NE(w, nullptr);
    const TBytes before = StoredImage(w);
    ASSERT_TRUE(SettingsGrid(w)->grd()->EditCellText(1, 1, "6.00"));
    SettingsGrid(w)->SaveChange(false, nullptr);
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_EQ(Boxes->Requests()[0].Caption, "Запись уставок устройства");
    EXPECT_EQ(Boxes->Requests()[0].Text, "Уставки устройства сохранены в базу данных");
    const TBytes stored = StoredImage(w);
    EXPECT_NE(stored, before);
    const quint16 crc = KV61RT::TLib_Num::CRC16(stored);
    EXPECT_EQ(w->Map()->FindCluster("MapSetingsB_UstCRC16")->Data()->Bytes().toHex(),
              QByteArray::number(crc, 16).rightJustified(4, '0'));
    EXPECT_FALSE(SettingsGrid(w)->IsPageChanged());
    EXPECT_EQ(StoredUst(), "6.00");
}

TEST_F(KV61GClosing, ClosingWithEditsAsks)
{
    struct TCase
    {
        const char* Name;
        int Answer;
        const char* Stored; // "MT3" Ust of group 1 afterwards
    };
    // Saving last: the other cases leave the stored value as it was.
    for (const TCase& c : {TCase{"stay", mrCancel, "5.00"}, TCase{"drop the edits", mrIgnore, "5.00"},
                           TCase{"save first", mrOk, "6.00"}}) {
        SCOPED_TRACE(c.Name);
        KV61GDemo::TKV61G_TestForm* w = OpenEditable();
        ASSERT_NE(w, nullptr);
        const TBytes before = StoredImage(w);
        ASSERT_TRUE(SettingsGrid(w)->grd()->EditCellText(1, 1, "6.00"));
        WhenModal<TfrmJumpAllow>([&](TfrmJumpAllow* f) { f->SetModalResult(c.Answer); });
        QPointer<KV61GDemo::TKV61G_TestForm> alive(w);
        EXPECT_EQ(w->close(), c.Answer == mrIgnore);
        if (c.Answer == mrIgnore) {
            EXPECT_TRUE(SpinUntil([&] { return !alive; }));
        } else if (c.Answer == mrCancel) {
            EXPECT_EQ(w->AllowCloseState(), 0);
            EXPECT_TRUE(SettingsGrid(w)->IsPageChanged());
            // Asked again at the next close.
            WhenModal<TfrmJumpAllow>([](TfrmJumpAllow* f) { f->SetModalResult(mrIgnore); });
            EXPECT_TRUE(w->close());
        } else {
            // The grid is written after the close request has returned; the end of the write is the
            // next close request, which lets the window go.
            EXPECT_EQ(w->AllowCloseState(), 2);
            EXPECT_EQ(StoredImage(w), before);
        }
        ASSERT_TRUE(SpinUntil([&] { return !alive; }));
        EXPECT_EQ(StoredUst(), c.Stored);
    }
}

TEST_F(KV61GClosing, TheLastWindowToAnswerClosesTheMainWindow)
{
    KV61GClosingMain main;
    main.resize(900, 700);
    main.show();
    QList<QPointer<KV61GDemo::TKV61G_TestForm>> windows;
    for (int i = 0; i < 2; ++i) {
        KV61GDemo::TKV61G_TestForm* w = OpenEditable();
        ASSERT_NE(w, nullptr);
        Window.clear();
        main.Area->addSubWindow(w)->show();
        windows << w;
        ASSERT_TRUE(SettingsGrid(w)->grd()->EditCellText(1, 1, "6.00"));
    }
    // The main window's first close asks each window: both save first and refuse for now.
    for (const auto& w : windows) {
        w->PrepareClose();
        WhenModal<TfrmJumpAllow>([](TfrmJumpAllow* f) { f->SetModalResult(mrOk); });
        bool canClose = true;
        w->OnCloseQuery(w.data(), canClose);
        EXPECT_FALSE(canClose);
        EXPECT_EQ(w->AllowCloseState(), 2);
    }
    // Each write's end closes its window, which counts itself; the second brings the count to the number
    // of windows and closes the main window.
    ASSERT_TRUE(SpinUntil([&] { return main.CloseRequests > 0; }));
    EXPECT_EQ(main.CloseRequests, 1);
    EXPECT_EQ(main.property("Tag").toInt(), 0);
    EXPECT_TRUE(SpinUntil([&] { return windows[0].isNull() && windows[1].isNull(); }));
    // Gone, the windows have posted nothing to the main window.
    for (const auto& w : windows)
        delete w.data();
    QCoreApplication::processEvents();
    EXPECT_EQ(main.DevFormMessages, 0);
}
