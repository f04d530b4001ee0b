// The work data page: the load log's start time and the breaker's switching resource, in emulation and
// over the relay simulator.

#include "DateTimePicker.h"
#include "DateUtils.h"
#include "ExtCtrls.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Forms/Pages/WorkData.h"
#include "KV61RT/uKV61RT_Password.h"
#include "KV61RTDemoRelay.h"
#include "StdCtrls.h"

#include <QDir>
#include <QPixmap>

namespace {

using KV61RT::TfrmKV61RT_WorkData;

// Drives the work data page through its own pickers and buttons, then checks what it shows, which
// message boxes appear and what was stored or sent. Tests open the page, grant or refuse password
// access, queue the answers, click, and wait for PendingTransfers to reach zero before checking.
// In emulation the result is read from the device database; on the simulator it is read from the
// request frames. Window, Boxes, Inputs and HoldCtrl are shared with the base fixture, so answers
// have to be queued before the click that uses them.
class KV61RTWorkData : public KV61RTDemoRelayFixture
{
protected:
    // The window's work data page, filled.
    TfrmKV61RT_WorkData* OpenPage()
    {
        // An already open window is reused, which lets the relay tests connect first; a failed
        // opening gives null, so callers assert on the result.
        if (!Window && !OpenWindow()) return nullptr;
        Window->LoadControlsOnPage(Window->WellKnownPage("tsCfgLoads"));
        return Window->WorkDataPage();
    }
    void GrantAccess(bool Granted) { SetPasswordAccess(Granted); }
    static QDateTime Shown(TfrmKV61RT_WorkData* P)
    {
        // Each picker holds a full date and time, so the date is taken from one and the time from
        // the other.
        return QDateTime(DateTimeToQDateTime(P->dtpLogLoadDate->DateTime()).date(),
                         DateTimeToQDateTime(P->dtpLogLoadTime->DateTime()).time());
    }
    static void Pick(TfrmKV61RT_WorkData* P, const QDateTime& When)
    {
        P->dtpLogLoadDate->SetDateTime(QDateTimeToDateTime(When));
        P->dtpLogLoadTime->SetDateTime(QDateTimeToDateTime(When));
    }
    QByteArray StoredWorkData() const
    {
        TBytes bytes;
        Window->Map()->DBDev()->ReadClusterBytesDef("MapSetingsB_UserInfo", bytes);
        // Bytes 64-69 are the start time and 70-71 the switching resource; reading them from the
        // database shows what was stored, whatever the page displays.
        return bytes.mid(64, 8);
    }
    // The stored work data as shipped (a case before may have written them).
    void RestoreWorkData()
    {
        TBytes bytes;
        Window->Map()->DBDev()->ReadClusterBytesDef("MapSetingsB_UserInfo", bytes);
        // Eight bytes replace eight, so the rest of the cluster keeps its content and offsets when
        // the whole of it is written back.
        bytes.replace(64, 8, QByteArray::fromHex("18030F0A141E4B80"));
        Window->Map()->DBDev()->WriteClusterBytesDef("MapSetingsB_UserInfo", bytes);
    }
    QStringList Texts() const
    {
        QStringList texts;
        for (const auto& r : Boxes->Requests())
            texts << r.Caption + "/" + r.Text;
        return texts;
    }
};

// Equals the first six bytes RestoreWorkData writes, one byte per part: 18 03 0F 0A 14 1E is year
// 24, month 3, day 15, 10:20:30.
const QDateTime cStored(QDate(2024, 3, 15), QTime(10, 20, 30));

TEST_F(KV61RTWorkData, ShowsTheStoredStartTimeInEmulation)
{
    TfrmKV61RT_WorkData* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Shown(page), cStored);
    EXPECT_EQ(page->txtLoadStatus->Caption(), "Время старта задано");
    EXPECT_FALSE(page->gbxSwitchRes->Visible());
    EXPECT_TRUE(Boxes->Requests().empty());

    Window->resize(700, 400);
    KV61RTDemoShowPage(Window, "tsCfgLoads");
    Window->show();
    // Pending layout and paint events run before the grab, and the folder is created first because
    // saving a pixmap does not create it. The picture is taken while the stored time is still
    // valid.
    QCoreApplication::processEvents();
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    EXPECT_TRUE(Window->grab().save(VORNA_BUILD_DIR "/artefacts/kv61rt-workdata.png"));

    // A record that is no time shows the computer's time and says the data are absent.
    ExecFile(Window->Map()->DBDev()->GetDBPath(),
             "UPDATE tblAdresMap SET EmulData = CAST(substr(EmulData, 1, 64) || X'000000000000' || "
             "substr(EmulData, 71) AS BLOB) "
             "WHERE Name = 'MapSetingsB_UserInfo'");
    // Differs from the stored time in every part, so a leftover field would show. The update above
    // zeroed the six time bytes, and month 0 with day 0 is no date; the resource bytes after them
    // were kept.
    const QDateTime now(QDate(2031, 7, 9), QTime(6, 5, 4));
    page->SetNowFunc([now] { return now; });
    page->RefreshFrame();
    EXPECT_EQ(Shown(page), now);
    EXPECT_EQ(page->txtLoadStatus->Caption(), "Время старта не задано");
    page->btnGetCurrentDT->Click();
    EXPECT_EQ(Shown(page), now);
}

// The confirmation of a new start time and what each answer does.
TEST_F(KV61RTWorkData, WritingTheStartTime)
{
    struct Case
    {
        const char* Name;
        int Answer;
        // With 1 a No answer is followed by a message, with 0 it stays silent; Cancel gives an
        // error box even with 0.
        int ShowAfterCancel;
        bool Granted;
        bool Written;
        QStringList After; // boxes after the question
    };
    const Case cases[] = {
        {"yes", IDYES, 0, true, true, {"Журнал нагрузок/Время старта журнала задано: 01.04.2024 08:00:00"}},
        {"no, quiet", IDNO, 0, true, false, {}},
        {"no, told", IDNO, 1, true, false, {"Отмена ввода данных/Пользователь отменил ввод данных"}},
        {"cancel", IDCANCEL, 0, true, false, {"Ошибка записи данных/Неизвестен источник данных"}},
        {"password refused", IDYES, 0, false, false, {}},
    };
    const QDateTime wanted(QDate(2024, 4, 1), QTime(8, 0, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Set for each case, so the value of the case before does not carry over.
        GlobalStorage("WorkDataError\\ShowMsgAfterCancel", c.ShowAfterCancel);
        TfrmKV61RT_WorkData* page = OpenPage();
        ASSERT_NE(page, nullptr);
        RestoreWorkData();
        GrantAccess(c.Granted);
        // Boxes raised while opening are dropped, so the first one recorded is the question and
        // the rest are its consequences.
        Boxes->Service().Requests.clear();
        Pick(page, wanted);
        Boxes->Answer({c.Answer});
        page->btnSetLogLoadDateTime->Click();
        SpinUntil([page] { return page->PendingTransfers() == 0; }, 2000);
        // Stops here when no box appeared, since first() must not be called on an empty list.
        ASSERT_FALSE(Texts().isEmpty());
        EXPECT_EQ(Texts().first(),
                  "Журнал нагрузок/Задать время старта журнала нагрузок 01.04.2024 08:00:00?");
        EXPECT_EQ(Texts().mid(1), c.After);
        EXPECT_EQ(StoredWorkData().left(6).toHex(' '),
                  c.Written ? QByteArray("18 04 01 08 00 00") : QByteArray("18 03 0f 0a 14 1e"));
        if (c.Written) EXPECT_EQ(Shown(page), wanted);
        // The next case needs a fresh window: OpenPage opens one because Window becomes null on
        // deletion.
        delete Window.data();
    }
}

// The switching resource: the value asked, checked against the register's limits and written.
TEST_F(KV61RTWorkData, WritingTheSwitchingResource)
{
    struct Case
    {
        const char* Name;
        const char* Input;
        const char* Override; // "WorkDataError\2"
        QStringList Boxes;
        const char* Stored; // the resource's two bytes afterwards
    };
    // The resource is stored as whole units and 256ths: 12.5 becomes 0c 80, that is 12 and
    // 128/256, and the initial 4b 80 is 75.5. Rejected input must leave those initial bytes.
    const Case cases[] = {
        {"no number", "abc", "", {"Ошибка ввода данных/Недопустимое значение: abc"}, "4b 80"},
        {"out of range",
         "150",
         "",
         {"Ошибка ввода данных/Значение 150 выходит за пределы диапазона 0-100"},
         "4b 80"},
        {"own text", "abc", "Свой заголовок|Не число: %s", {"Свой заголовок/Не число: abc"}, "4b 80"},
        {"written", "12.5", "", {}, "0c 80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The part before the bar replaces the caption and the part after it the text, where %s
        // takes the rejected input.
        if (*c.Override) GlobalStorage("WorkDataError\\2", QString::fromUtf8(c.Override));
        TfrmKV61RT_WorkData* page = OpenPage();
        ASSERT_NE(page, nullptr);
        RestoreWorkData();
        GrantAccess(true);
        // Fills the field from the stored bytes first, so that a later change of its text can be
        // put down to the write.
        page->ReadSwitchResource();
        const QString before = page->lbeSwitchRes->Text();
        EXPECT_FALSE(before.isEmpty());
        Boxes->Service().Requests.clear();
        Inputs = {QString::fromUtf8(c.Input)};
        page->btnSetSwitchRes->Click();
        SpinUntil([page] { return page->PendingTransfers() == 0; }, 2000);
        EXPECT_EQ(Texts(), c.Boxes);
        EXPECT_EQ(StoredWorkData().mid(6, 2).toHex(' '), QByteArray(c.Stored));
        if (QByteArray(c.Stored) != "4b 80") EXPECT_NE(page->lbeSwitchRes->Text(), before);
        delete Window.data();
        // The override lives in the global database and outlasts the window; left there, it would
        // replace the standard texts in later cases.
        ExecFile(GlobalDB(), "DELETE FROM tblStorage WHERE Section = 'WorkDataError' AND Key = '2'");
    }

    // Ctrl+"Задать" reads instead: no value is asked.
    TfrmKV61RT_WorkData* page = OpenPage();
    ASSERT_NE(page, nullptr);
    page->ReadSwitchResource();
    // Emptied so that any text found after the click must come from a new read.
    page->lbeSwitchRes->SetText("");
    HoldCtrl = true;
    // A probe: a prompt would take this entry, so a size still at 1 shows that none appeared.
    // Nothing waits after the click, so the read has to finish within it.
    Inputs = {"50"};
    page->btnSetSwitchRes->Click();
    HoldCtrl = false;
    EXPECT_FALSE(page->lbeSwitchRes->Text().isEmpty());
    EXPECT_EQ(Inputs.size(), 1u);
}

// Over the simulator: the page's own requests, and a reply whose count does not fit changes nothing.
TEST_F(KV61RTWorkData, ReadsAndWritesOnTheRelay)
{
    ASSERT_TRUE(OpenOnRelay());
    // Counted after the window opened, so its start-up traffic stays out of the comparison.
    qsizetype before = Frames().size();
    TfrmKV61RT_WorkData* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(SpinUntil([page] { return page->PendingTransfers() == 0; }, 5000));
    // Slave 01, function 44, address 01 10 40, count 06: the user information cluster's offset 64
    // is hex 40. Six bytes take 17 characters with spaces, which cuts off whatever follows.
    EXPECT_EQ(Frames().mid(before).join("|").left(17), "01 44 01 10 40 06");
    EXPECT_EQ(Shown(page), cStored);

    GrantAccess(true);
    before = Frames().size();
    Pick(page, QDateTime(QDate(2024, 4, 1), QTime(8, 0, 0)));
    Boxes->Answer({IDYES});
    page->btnSetLogLoadDateTime->Click();
    // The list is not cleared here, so box 0 is the question and box 1 the result provided that
    // opening the page raised none.
    ASSERT_TRUE(SpinUntil([this] { return Boxes->Requests().size() >= 2; }, 5000));
    QStringList frames = Frames().mid(before);
    ASSERT_EQ(frames.size(), 2) << Boxes->Requests()[0].Text.toStdString() << " / "
                                << Boxes->Requests()[1].Text.toStdString();
    // The write carries the six time bytes and leaves the resource out; the second frame reads the
    // time back.
    EXPECT_EQ(frames[0].left(35), "01 66 01 10 40 06 18 04 01 08 00 00");
    EXPECT_EQ(frames[1].left(17), "01 44 01 10 40 06");
    EXPECT_EQ(Boxes->Requests()[1].Text, "Время старта журнала задано: 01.04.2024 08:00:00");

    // A refused password sends nothing.
    GrantAccess(false);
    before = Frames().size();
    Boxes->Answer({IDYES});
    page->btnSetLogLoadDateTime->Click();
    // A frame that must not come cannot be waited for, so a fixed time passes before the count is
    // compared.
    KV61RTDemoWait(200);
    EXPECT_EQ(Frames().size(), before);
}

TEST_F(KV61RTWorkData, MismatchedReplyUpdatesNothing)
{
    // The count says 5 where 6 bytes were asked for.
    ASSERT_TRUE(OpenOnRelay(QJsonObject{{"44 01 10 40", "44 01 10 40 05 18 03 0F 0A 14"}}));
    TfrmKV61RT_WorkData* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // A rejected reply must still end its transfer, or the pending count would never reach zero.
    ASSERT_TRUE(SpinUntil([page] { return page->PendingTransfers() == 0; }, 5000));
    EXPECT_NE(Shown(page), cStored);
    // Empty means neither status was set: a bad reply is not treated as a relay without a start
    // time.
    EXPECT_TRUE(page->txtLoadStatus->Caption().isEmpty());
}

} // namespace
