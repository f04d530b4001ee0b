// The KV24-SQZ window's measurement tab from the emulated-device list, reached through the family
// classes (the package's own classes live in the plug-in): the seven windows behind their buttons, the
// input, output and LED windows showing the emulated states.

#include "KV24Fixture.h"

#include "KV61/KV61Forms/Measurement/uKV61_MeasIOForm.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIO.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmTU.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "TMBClient.h"
#include "RichEdit.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "uMBLetters.h"
#include "TKVRegImage.h"
#include "uFormDateTime.h"
#include "uMDIWorkArea.h"
#include "uStatusQueue.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

using namespace kv24;

namespace kv24_sqz_measurement_test {

class KV24SQZMeasurementTab : public KV24Windows
{
protected:
    void TearDown() override
    {
        EnableAutoUpdate(0);
        KV24Windows::TearDown();
    }
    // The panels whose lamp is on, numbered from 1.
    static QList<int> Lit(TKV61_MeasIOForm* Window)
    {
        QList<int> lit;
        for (int i = 0; i < Window->PanelCount(); ++i)
            if (TKV61_frmMeasIO* frame = GetMeasIO(Window->GetPanel(i)))
                if (frame->VD_Image && frame->VD_Image->IOEnable()) lit << i + 1;
        return lit;
    }
    static QString Memo(TKV61_MeasIOForm* Window, int Panel)
    {
        TKV61_frmMeasIO* frame = GetMeasIO(Window->GetPanel(Panel - 1));
        return frame ? frame->meTargets->Lines()->Text().trimmed() : QString();
    }
};

TEST_F(KV24SQZMeasurementTab, TheEmulatedWindowShowsItsStatusWindows)
{
    Main()->resize(1400, 1000);
    QPointer<TfrmKV61_DevMain> window = OpenEmulatedWindow();
    ASSERT_TRUE(window);
    TfrmMain61_Pgc* pgc = window->MainPgc();
    EXPECT_TRUE(pgc->tsMeasurements->TabVisible());
    ChooseTab(pgc, pgc->tsMeasurements);
    TfrmMDIWithBtn* area = nullptr;
    ASSERT_TRUE(WaitFor(5000, [&] { return (area = window->findChild<TfrmMDIWithBtn*>()) && area->ButtonCount() == 7; }));
    const char* const names[] = {"frmTeleMeasurement", "frmTU", "frmProtectStatus", "frmDateTime",
                                 "DI_MeasIOForm",      "KL_MeasIOForm", "VD_MeasIOForm"};
    for (const char* name : names)
        EXPECT_NE(area->ButtonOf(window->findChild<TForm*>(QString::fromLatin1(name))), nullptr) << name;
    QList<TKV61_MeasIOForm*> status;
    for (const char* name : {"DI_MeasIOForm", "KL_MeasIOForm", "VD_MeasIOForm"}) {
        auto* form = window->findChild<TKV61_MeasIOForm*>(QString::fromLatin1(name));
        ASSERT_NE(form, nullptr) << name;
        if (!area->frmMDIWorkArea->FormShown(form)) area->ButtonOf(form)->Click();
        Settle(200);
        EXPECT_TRUE(area->frmMDIWorkArea->FormShown(form)) << name;
        status << form;
    }
    // DI_Status 00 05, KL_Status 00 02 with the deshunting output on, VD_Status 00 80.
    EXPECT_TRUE(WaitFor(5000, [&] { return Lit(status[0]) == QList<int>({1, 3}); })) << Lit(status[0]).size();
    EXPECT_TRUE(WaitFor(5000, [&] { return Lit(status[1]) == QList<int>({2, 6}); })) << Lit(status[1]).size();
    EXPECT_TRUE(WaitFor(5000, [&] { return Lit(status[2]) == QList<int>({8}); })) << Lit(status[2]).size();
    EXPECT_EQ(status[1]->Caption(), "KL1-KLD");
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) sub->showMaximized();
    if (auto* mdi = area->findChild<QMdiArea*>()) mdi->tileSubWindows();
    Settle(400);
    KeepGrab(Main(), QStringLiteral("kv24-sqz-measurement-emul.png"));
    CloseFrame(window.data());
    EXPECT_TRUE(Boxes().empty()) << BoxTexts().toStdString();
}


// Over a line: with automatic refresh the status windows read in turn; the remote control's commands
// after the settings password, and the relay clock written word by word.
TEST_F(KV24SQZMeasurementTab, OverTheLineTheWindowsReadInTurnAndTheCommandsAreWritten)
{
    Main()->resize(1400, 1000);
    StartKV24();
    QPointer<TfrmKV61_DevMain> window = OpenFound();
    ASSERT_TRUE(window) << fSlave.RelaySimLog().join('\n').toStdString();
    TfrmMain61_Pgc* pgc = window->MainPgc();
    ChooseTab(pgc, pgc->tsMeasurements);
    TfrmMDIWithBtn* area = nullptr;
    ASSERT_TRUE(WaitFor(5000, [&] { return (area = window->findChild<TfrmMDIWithBtn*>()) && area->ButtonCount() == 7; }));
    for (const char* name : {"DI_MeasIOForm", "KL_MeasIOForm", "VD_MeasIOForm", "frmTU", "frmDateTime"}) {
        TForm* form = window->findChild<TForm*>(QString::fromLatin1(name));
        ASSERT_NE(form, nullptr) << name;
        if (!area->frmMDIWorkArea->FormShown(form)) area->ButtonOf(form)->Click();
    }
    Settle(500);
    QList<TKV61_MeasIOForm*> status;
    for (const char* name : {"DI_MeasIOForm", "KL_MeasIOForm", "VD_MeasIOForm"})
        status << window->findChild<TKV61_MeasIOForm*>(QString::fromLatin1(name));
    // A window is on the line from its states' read to the end of its assignments' read: never two.
    int mostReading = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        int reading = 0;
        for (TKV61_MeasIOForm* form : status) {
            bool active = false;
            for (TMBLetter* letter : form->findChildren<TMBLetter*>())
                active = active || letter->RunActive();
            reading += active ? 1 : 0;
        }
        mostReading = std::max(mostReading, reading);
    });
    watch.start(1);
    qsizetype from = RequestCount();
    area->btnAutoUpdate->SetDown(true);
    area->btnAutoUpdate->Click();
    const auto sent = [&] { return TPtyModbusSlave::WithoutRetries(fSlave.RelaySimRequests().mid(from)); };
    EXPECT_TRUE(WaitFor(8000, [&] {
        const QStringList s = sent();
        return s.filter("01 03 01 90 00 01").size() >= 2 && s.filter("01 03 01 91 00 02").size() >= 2 &&
               s.filter("01 03 01 93 00 01").size() >= 2;
    })) << sent().join('\n').toStdString();
    // The relay's inputs 1 and 3, the assignments under them and under the relays.
    EXPECT_TRUE(WaitFor(5000, [&] { return Lit(status[0]) == QList<int>({1, 3}); }));
    EXPECT_TRUE(WaitFor(5000, [&] { return Memo(status[0], 2) == u"МТЗ1 блок."; })) << Memo(status[0], 2).toStdString();
    EXPECT_TRUE(WaitFor(5000, [&] { return Memo(status[1], 2) == u"МТЗ1 срабат."; })) << Memo(status[1], 2).toStdString();
    EXPECT_EQ(Memo(status[1], 6), u"ЗНЗ2 срабат.");
    // The inputs change on the relay: the next round shows input 1 alone.
    static const char owner = 0;
    ASSERT_GT(window->Info()->Client->Write(6, 400, TBytes::fromHex("0001"), &owner), 0);
    EXPECT_TRUE(WaitFor(5000, [&] { return Lit(status[0]) == QList<int>({1}); })) << Lit(status[0]).size();
    watch.stop();
    EXPECT_EQ(mostReading, 1);
    // Leaving the tab empties the line's queue, also of a read in progress: coming back, the windows read
    // again rather than wait for replies that will never come.
    for (int round = 0; round < 8; ++round) {
        ChooseTab(pgc, pgc->tsInfo);
        Settle(30 + 17 * round);
        ChooseTab(pgc, pgc->tsMeasurements);
        Settle(40 + 13 * round);
    }
    from = RequestCount();
    EXPECT_TRUE(WaitFor(6000, [&] {
        const QStringList s = sent();
        return s.filter("01 03 01 90 00 01").size() >= 1 && s.filter("01 03 01 91 00 02").size() >= 1 &&
               s.filter("01 03 01 93 00 01").size() >= 1;
    })) << sent().join('\n').toStdString();
    area->btnAutoUpdate->SetDown(false);
    area->btnAutoUpdate->Click();
    Settle(800);

    // The relay, breaker, acknowledgement and oscillograph commands: a wrong password sends nothing; the
    // settings password is asked once, then held until access is withdrawn.
    auto* tu = window->findChild<TKV61_frmTU*>(QStringLiteral("frmTU"));
    ASSERT_NE(tu, nullptr);
    int asked = 0;
    AnswerPassword(QStringLiteral("1234"), &asked);
    from = RequestCount();
    tu->btnGroupButtonClicked(4);
    ASSERT_TRUE(WaitFor(5000, [&] { return asked == 1; }));
    Settle(800);
    EXPECT_TRUE(sent().filter(QRegularExpression("^01 06 01 C")).isEmpty()) << sent().join('\n').toStdString();
    AnswerPassword(QStringLiteral("0007"), &asked);
    tu->btnGroupButtonClicked(4);
    EXPECT_TRUE(WaitFor(5000, [&] { return sent().contains("01 06 01 C6 FF 00 29 FB"); })) << sent().join('\n').toStdString();
    const auto boxes = Boxes().size();
    tu->btnQGroupButtonClicked(0);
    EXPECT_TRUE(WaitFor(5000, [&] { return sent().contains("01 06 01 C7 FF 00 78 3B"); })) << sent().join('\n').toStdString();
    tu->btnQGroupButtonClicked(1);
    EXPECT_TRUE(WaitFor(5000, [&] { return sent().contains("01 06 01 C8 FF 00 48 38"); })) << sent().join('\n').toStdString();
    tu->btnKvit->Click();
    EXPECT_TRUE(WaitFor(5000, [&] { return sent().contains("01 06 01 C9 FF 00 19 F8"); })) << sent().join('\n').toStdString();
    tu->btnOscilStart->Click();
    EXPECT_TRUE(WaitFor(5000, [&] { return sent().contains("01 06 01 CA FF 00 E9 F8"); })) << sent().join('\n').toStdString();
    EXPECT_EQ(asked, 2);
    ASSERT_TRUE(WaitFor(3000, [&] { return Boxes().size() >= boxes + 2; })) << BoxTexts().toStdString();
    EXPECT_EQ(Boxes()[boxes].Text, "Команда квитирования выполнена");
    EXPECT_EQ(Boxes()[boxes + 1].Text, "Осциллограф запущен");
    // Access withdrawn with the access action on the settings tab, whose password it is: back on the
    // measurement tab the next command asks again.
    ChooseTab(pgc, pgc->tsSetting);
    Settle(800);
    EXPECT_EQ(asked, 2);
    window->GetActionManager()->FindAction(QStringLiteral("actAccess"))->trigger();
    Settle(300);
    ChooseTab(pgc, pgc->tsMeasurements);
    Settle(500);
    AnswerPassword(QStringLiteral("0007"), &asked);
    from = RequestCount();
    tu->btnGroupButtonClicked(4);
    EXPECT_TRUE(WaitFor(5000, [&] { return asked == 3 && sent().contains("01 06 01 C6 FF 00 29 FB"); }))
        << asked << sent().join('\n').toStdString();
    Settle(500);

    auto* clock = window->findChild<TUpdDateTimeFrame*>(QStringLiteral("frmDateTime"));
    ASSERT_NE(clock, nullptr);
    from = RequestCount();
    clock->FillFields(QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)));
    clock->btnSave->Click();
    EXPECT_TRUE(WaitFor(5000, [&] {
        const QStringList s = sent();
        return s.contains("01 06 00 28 18 03 43 C3") && s.contains("01 06 00 29 05 0A DB 55") &&
               s.contains("01 06 00 2A 14 1E 27 0A") && s.contains("01 06 00 2B 00 00 F9 C2");
    })) << sent().join('\n').toStdString();
    EXPECT_TRUE(WaitFor(5000, [&] { return clock->DevDate == QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)); }));
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) sub->showMaximized();
    if (auto* mdi = area->findChild<QMdiArea*>()) mdi->tileSubWindows();
    Settle(400);
    KeepGrab(Main(), QStringLiteral("kv24-sqz-measurement-pty.png"));
    CloseFrame(window.data());
}

} // namespace kv24_sqz_measurement_test
