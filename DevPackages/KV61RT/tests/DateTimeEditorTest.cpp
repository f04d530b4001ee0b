#include "TestImages.h"
#include "KV61RT/DateTimeEditor.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/DateTimeEdit.h"
#include "KV61RTWindowFixture.h"

#include "DateUtils.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "PtyConnection.h"
#include "PtyModbusSlave.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TMBRTUConnection.h"
#include "TestWait.h"
#include "uKVLib.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>

namespace {

const char* const cClockRead = "01 44 00 06 04 08";

// The relay simulator on a pty line serving the demo model, with its clock bytes at 0x000604, and the demo
// package's device object at address 1 on the program's serial connection.
class ClockDialogOnLine : public KV61RTWindowFixture
{
protected:
    void SetUp() override
    {
        KV61RTWindowFixture::SetUp();
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        OldHandler = SetApplicationExceptionHandler([this](const Exception& e) { Errors << e.Message(); });
    }
    void TearDown() override
    {
        if (Connection) Connection->Close();
        if (Line) Line->Stop();
        Line.reset();
        SetApplicationExceptionHandler(OldHandler);
        KV61RTWindowFixture::TearDown();
    }
    // Starts the simulator with the clock bytes and any fault arguments, and the device on its line.
    void Start(const QByteArray& ClockHex, const QStringList& Faults = {})
    {
        const QJsonObject scenario{{"memory", QJsonObject{{"0x000604", QString::fromLatin1(ClockHex)}}}};
        Line = std::make_unique<TPtyModbusSlave>();
        ASSERT_TRUE(Line->StartRelaySim({ModelDB(), GlobalDB()}, scenario, ProgFile(QString()), Faults))
            << Line->Error().toStdString();
        MakeDescriptor();
        Descriptor->SetEmul(false);
        Connection = KVLib->RTUConnection();
        OpenOnPty(*Connection, *Line);
        Dev = Descriptor->FindDevObjByDevInfo(Descriptor->CreateDevInfo(1));
        ASSERT_NE(Dev, nullptr);
        ASSERT_TRUE(Dev->DBConnected());
    }
    // The simulator's request frames, upper-case hex with blanks.
    QStringList Frames() const
    {
        return Line->RelaySimRequests();
    }
    int CountOf(const QString& Prefix) const
    {
        return int(Frames().filter(QRegularExpression("^" + Prefix)).size());
    }
    std::unique_ptr<KV61RT::TKV61RT_DateTimeEditor> NewEditor()
    {
        auto editor = std::make_unique<KV61RT::TKV61RT_DateTimeEditor>();
        editor->DateTimeEdit->SetNowFunc([] { return EncodeDateTime(2025, 1, 2, 3, 4, 5, 0); });
        editor->Init(Dev->Map(), [this](TObject*) { ++Completions; });
        return editor;
    }
    static void Settle(int Ms)
    {
        SpinUntil([] { return false; }, Ms);
    }

    std::unique_ptr<TPtyModbusSlave> Line;
    QPointer<TMBRTUConnection> Connection;
    KV61RT::TKV61RT_Dev* Dev = nullptr;
    TExceptionHandler OldHandler;
    QStringList Errors;
    int Completions = 0;
};

} // namespace

TEST_F(ClockDialogOnLine, ShowsTheRelayClockAndReadsOneAtATime)
{
    Start("18 03 0F 0A 14 1E 01 F4");
    auto editor = NewEditor();
    KV61RT::TKV61RT_DateTimeEdit* e = editor->DateTimeEdit;
    // The dialog refreshes every second; from here the test gives the ticks itself, as the dialog's own
    // could come in between on a slow machine.
    EXPECT_TRUE(e->tmr->isActive());
    EXPECT_EQ(e->tmr->interval(), 1000);
    e->tmr->stop();
    ASSERT_TRUE(SpinUntil([&] { return e->lblDate->Caption() == "15.03.2024"; }, 5000))
        << Errors.join('\n').toStdString();
    EXPECT_EQ(e->lblTime->Caption(), "10:20:30");
    EXPECT_EQ(Frames().size(), 1);
    EXPECT_TRUE(Frames().value(0).startsWith(cClockRead)) << Frames().join('\n').toStdString();
    EXPECT_EQ(editor->Caption(), "Date/Time Editor");
    EXPECT_FALSE(e->pnlSetDate->Visible());
    EXPECT_EQ(editor->ClientHeight(), e->pnlSinhron->Top() + e->pnlSinhron->Height() + 10);

    // A tick while the read is outstanding sends nothing more.
    e->ShowDateAndTime();
    e->ShowDateAndTime();
    ASSERT_TRUE(SpinUntil([&] { return !e->Busy(); }, 5000));
    Settle(100);
    EXPECT_EQ(CountOf(cClockRead), 2);

    // Freeing the dialog stops the refresh.
    e->tmr->start();
    QPointer<QTimer> timer = e->tmr;
    editor.reset();
    EXPECT_TRUE(timer.isNull());
    Settle(1300);
    EXPECT_EQ(CountOf(cClockRead), 2);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

TEST_F(ClockDialogOnLine, UnreadableClockShowsTheNoDateTexts)
{
    Start("FF FF FF FF FF FF FF FF");
    auto editor = NewEditor();
    KV61RT::TKV61RT_DateTimeEdit* e = editor->DateTimeEdit;
    e->tmr->stop(); // a refresh tick on a slow machine would add a read of its own
    ASSERT_TRUE(SpinUntil([&] { return !e->Busy(); }, 5000));
    EXPECT_EQ(e->lblDate->Caption(), "Нет даты");
    EXPECT_EQ(e->lblTime->Caption(), "Нет времени");
    // The bad reply is not retried on its own.
    Settle(300);
    EXPECT_EQ(CountOf(cClockRead), 1);
}

TEST_F(ClockDialogOnLine, UnansweredReadIsGivenUpAfterThreeTicks)
{
    Start("18 03 0F 0A 14 1E 01 F4", {"--drop", "--fault-at", "2"});
    auto editor = NewEditor();
    KV61RT::TKV61RT_DateTimeEdit* e = editor->DateTimeEdit;
    e->tmr->stop(); // the test drives the ticks
    ASSERT_TRUE(SpinUntil([&] { return !e->Busy(); }, 5000));
    e->ShowDateAndTime(); // the relay stays silent
    ASSERT_TRUE(SpinUntil([&] { return !Errors.isEmpty(); }, 5000));
    EXPECT_TRUE(e->Busy());
    for (int tick = 0; tick < 3; ++tick) {
        e->ShowDateAndTime();
        Settle(50);
    }
    EXPECT_EQ(CountOf(cClockRead), 2);
    e->lblDate->SetCaption("");
    e->ShowDateAndTime();
    ASSERT_TRUE(SpinUntil([&] { return e->lblDate->Caption() == "15.03.2024"; }, 5000));
    EXPECT_EQ(CountOf(cClockRead), 3);
}

TEST_F(ClockDialogOnLine, SettingPanelSourcesAndWrite)
{
    Start("18 03 0F 0A 14 1E 01 F4");
    auto editor = NewEditor();
    KV61RT::TKV61RT_DateTimeEdit* e = editor->DateTimeEdit;
    e->tmr->stop();
    ASSERT_TRUE(SpinUntil([&] { return !e->Busy(); }, 5000));

    e->btnSinhron->click();
    EXPECT_TRUE(e->btnSinhron->isChecked());
    EXPECT_TRUE(e->pnlSetDate->Visible());
    EXPECT_EQ(editor->ClientHeight(), e->pnlSetDate->Top() + e->pnlSetDate->Height() + 10);
    EXPECT_FALSE(e->grpDateTime->Enabled());
    e->ShowDateAndTime();
    EXPECT_EQ(QList<int>({e->edtDay->Value(), e->edtMonth->Value(), e->edtYear->Value(), e->edtHour->Value(),
                          e->edtMin->Value(), e->edtSec->Value()}),
              QList<int>({2, 1, 2025, 3, 4, 5}));
    ASSERT_TRUE(SpinUntil([&] { return !e->Busy(); }, 5000));

    // Typed values stay; 15.03.2024 10:20:30 goes to the relay with the year's low byte.
    e->rg->SetItemIndex(1);
    EXPECT_TRUE(e->grpDateTime->Enabled());
    const int values[] = {15, 3, 2024, 10, 20, 30};
    TSpinEdit* edits[] = {e->edtDay, e->edtMonth, e->edtYear, e->edtHour, e->edtMin, e->edtSec};
    for (int i = 0; i < 6; ++i)
        edits[i]->SetValue(values[i]);
    e->ShowDateAndTime();
    EXPECT_EQ(e->edtYear->Value(), 2024);
    e->btnSave->Click(); // the read just sent goes first, then the write
    ASSERT_TRUE(SpinUntil([&] { return Completions == 1; }, 5000)) << Errors.join('\n').toStdString();
    Settle(200);
    EXPECT_EQ(Completions, 1);
    const QStringList writes = Frames().filter(QRegularExpression("^01 69"));
    ASSERT_EQ(writes.size(), 1);
    EXPECT_TRUE(writes[0].startsWith("01 69 F0 01 00 03 18 03 0F 0A 14 1E")) << writes[0].toStdString();

    // 31 February is refused before anything is sent.
    e->edtDay->SetValue(31);
    e->edtMonth->SetValue(2);
    Guarded([&] { e->btnSave->Click(); }); // as a press of the button runs it
    Settle(200);
    EXPECT_EQ(Errors, QStringList({"Invalid argument to date encode"}));
    EXPECT_EQ(Frames().filter(QRegularExpression("^01 69")).size(), 1);
    e->btnSinhron->click();
    EXPECT_FALSE(e->pnlSetDate->Visible());
    EXPECT_EQ(editor->ClientHeight(), e->pnlSinhron->Top() + e->pnlSinhron->Height() + 10);
}

// The dialog as the window runs it: modal, the relay's clock shown, the computer's time written.
TEST_F(ClockDialogOnLine, ModalDialogSynchronisesTheRelayEndToEnd)
{
    Start("18 03 0F 0A 14 1E 01 F4");
    bool checked = false;
    QImage shot;
    auto* driver = new QTimer;
    driver->setSingleShot(true);
    QObject::connect(driver, &QTimer::timeout, [&, driver] {
        driver->deleteLater();
        auto* dlg = qobject_cast<KV61RT::TKV61RT_DateTimeEditor*>(QApplication::activeModalWidget());
        if (!dlg) return;
        KV61RT::TKV61RT_DateTimeEdit* e = dlg->DateTimeEdit;
        checked = SpinUntil([&] { return e->lblTime->Caption() == "10:20:30"; }, 5000);
        e->btnSinhron->click();
        e->ShowDateAndTime(); // the computer's clock fills the edits
        SpinUntil([&] { return !e->Busy(); }, 5000);
        e->btnSave->Click();
        SpinUntil([&] { return Completions == 1; }, 5000);
        shot = dlg->grab().toImage();
        dlg->SetModalResult(mrOk);
    });
    driver->start(0);
    KV61RT::ShowDateTimeEditor(Dev->Map(), [this](TObject*) { ++Completions; });
    EXPECT_TRUE(checked);
    EXPECT_EQ(Completions, 1) << Errors.join('\n').toStdString();

    QDateTime now = QDateTime::currentDateTime();
    const QStringList writes = Frames().filter(QRegularExpression("^01 69"));
    ASSERT_EQ(writes.size(), 1);
    // The six data bytes as the computer's clock gave them (the test's clock function is not installed here).
    const QStringList bytes = writes[0].split(' ').mid(6, 6);
    ASSERT_EQ(bytes.size(), 6);
    EXPECT_EQ(bytes[0].toInt(nullptr, 16), now.date().year() % 100);
    EXPECT_EQ(bytes[1].toInt(nullptr, 16), now.date().month());
    EXPECT_EQ(bytes[2].toInt(nullptr, 16), now.date().day());
    const int sentSecs =
        bytes[3].toInt(nullptr, 16) * 3600 + bytes[4].toInt(nullptr, 16) * 60 + bytes[5].toInt(nullptr, 16);
    EXPECT_LE(std::abs(now.time().msecsSinceStartOfDay() / 1000 - sentSecs), 10);

    ASSERT_FALSE(shot.isNull());
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    EXPECT_TRUE(shot.save(VORNA_BUILD_DIR "/artefacts/kv61rt-clock.png"));
    EXPECT_TRUE(ImageNotBlank(shot)) << "the dialog's grab is blank";
}
