// The KV61-Y7 ratio-meter calibration table over the relay simulator: saved from the relay to a ".kl" file
// through the model menu after the password, and a file written back to the relay.

#include "KV610PackagesFixture.h"

#include "FileDialogs.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "uDataFlow.h"
#include "SQLite.h"
#include "uScan.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QTimer>

using namespace scantest;

namespace {

// Runs the calibration table's save and load through the window's menu and checks both the
// requests sent and the rows of the resulting SQLite file. A run passes through three windows in
// turn: password, file dialog and progress window. Their answers are set up before the menu item
// is clicked, and a timer watches the progress label and closes the window. The file dialog's
// runner is shared by the whole program, so it is cleared after each test.
class KV61Y7Calibration : public KV610PackagesFixture
{
protected:
    void TearDown() override
    {
        TFileDialog::SetRunner({});
        KV610PackagesFixture::TearDown();
    }
    // The menu item clicked, the password Typed, the dialog answered with File; the progress window closed once
    // its label reads Done (its picture kept as Grab when given). Answers the last label.
    QString RunFromMenu(QWidget* Window, const char* Item, const char* Typed, const QString& File, const QString& Done,
                        const QString& Grab = {})
    {
        // File is captured by value, since the runner stays installed after this method returns.
        TFileDialog::SetRunner([File](TFileDialog& D) {
            D.SetFileName(File);
            return true;
        });
        // Shared ownership, because the timer chain may still be running when the wait below gives
        // up and this method returns. The text "no run" is what comes back if no progress window
        // was ever seen.
        auto label = std::make_shared<QString>(QStringLiteral("no run"));
        auto closed = std::make_shared<bool>(false);
        // Up to 400 further looks at 20 ms make about 8 seconds, well inside the 15 seconds waited
        // below.
        WhenModal<TfrmDataFlow>(
            [this, label, closed, Done, Grab](TfrmDataFlow* f) { CloseWhen(f, Done, Grab, label, closed, 400); }, 1000);
        AnswerPassword(Typed);
        Window->findChild<TMenuItem*>(QString::fromLatin1(Item))->Click();
        // The result is not tested here: after a timeout the last label seen is returned, and the
        // caller's comparison fails with that text.
        WaitFor(15000, [&] { return *closed; });
        Settle(200);
        return *label;
    }
    // Looks at the label once per timer shot and schedules itself again with one try fewer, so the
    // event loop runs on between looks and the data exchange can proceed.
    void CloseWhen(QPointer<TfrmDataFlow> F, QString Done, QString Grab, std::shared_ptr<QString> Label,
                   std::shared_ptr<bool> Closed, int Tries)
    {
        QTimer::singleShot(20, [=, this] {
            // The window may have gone by itself. Closed then stays false and RunFromMenu waits
            // out its full time, still returning the last label read.
            if (!F) return;
            *Label = F->lbl->text();
            // When the tries run out the window is closed all the same, so that a stuck run cannot
            // leave a modal window open; the label tells the caller that the text was not reached.
            if (*Label != Done && Tries > 0) return CloseWhen(F, Done, Grab, Label, Closed, Tries - 1);
            if (!Grab.isEmpty()) KeepGrab(F, Grab);
            F->Close();
            *Closed = true;
        });
    }
    // Three records of eight hexadecimal words, the first being the record's number and the others
    // Offset + 10 * k + f. With Offset 0, record 1 is 1 followed by 11 to 17, sent as 0001 000b
    // 000c up to 0011.
    static QJsonArray Table(int Offset)
    {
        QJsonArray records;
        for (int k = 1; k <= 3; ++k) {
            QString hex = QStringLiteral("%1").arg(k, 4, 16, QLatin1Char('0'));
            for (int f = 1; f < 8; ++f) hex += QStringLiteral(" %1").arg(Offset + 10 * k + f, 4, 16, QLatin1Char('0'));
            records << hex;
        }
        return records;
    }
    // The rows of a ".kl" file, each its eight fields in their order.
    static QStringList Rows(const QString& File)
    {
        TSQLiteConnection db;
        db.Open(File, TSQLiteConnection::TOpenMode::ReadOnly);
        // Sorted by Count, so that two files with the same records compare equal whatever order
        // they were stored in.
        TSQLiteStatement st(db, QStringLiteral("SELECT Count, I1, I2, I1Rev, I2Rev, K, R1, R2 FROM KalibLog ORDER BY Count"));
        QStringList rows;
        while (st.Step()) {
            QStringList fields;
            for (int i = 0; i < 8; ++i) fields << st.Column(i).toString();
            rows << fields.join(u' ');
        }
        return rows;
    }
};

} // namespace

TEST_F(KV61Y7Calibration, SavedFromTheRelayAndWrittenBackAfterThePassword)
{
    // The simulator serves the model's calibration function with the KV61 family's forms.
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV61_Y7.db"), 1, {QStringLiteral("--family"), QStringLiteral("KV61")},
                                       QJsonObject{{QStringLiteral("calibration"),
                                                    QJsonObject{{QStringLiteral("capacity"), 100},
                                                                {QStringLiteral("records"), Table(0)}}}}));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window, 1, 2));
    auto* save = window->findChild<TMenuItem*>(QStringLiteral("mmSaveLog"));
    auto* load = window->findChild<TMenuItem*>(QStringLiteral("mmLoadLog"));
    ASSERT_TRUE(save && load);
    EXPECT_EQ(save->Caption(), QStringLiteral("Сохранить колбр. коэф. логометра на ПК"));
    EXPECT_EQ(load->Caption(), QStringLiteral("Записать колибр. коэф. логометра в устройство"));

    // A wrong password: nothing is asked of the relay's table.
    const QString first = fData.filePath(QStringLiteral("first.kl"));
    qsizetype sent = fSlave.RelaySimRequests().size();
    WhenModal<TfrmPassword>(
        [](TfrmPassword* f) {
            f->edtPassword->SetText(QStringLiteral("1111"));
            f->btnOk->Click();
            // The dialog is expected to stay open after the wrong password, so it has to be
            // cancelled for the click on the menu item to return.
            f->btnCancel->Click();
        },
        1000);
    save->Click();
    // That nothing is sent cannot be waited for, so a fixed two seconds pass before the requests
    // are looked at.
    WaitFor(2000, [] { return false; });
    // Just the frames of function 0x64 are ruled out; other requests may go on in the meantime.
    for (const QString& r : fSlave.RelaySimRequests().mid(sent))
        EXPECT_FALSE(r.startsWith(QStringLiteral("01 64"))) << r.toStdString();
    EXPECT_FALSE(QFile::exists(first));

    // The right password but the file dialog cancelled: nothing either.
    TFileDialog::SetRunner([](TFileDialog&) { return false; });
    sent = fSlave.RelaySimRequests().size();
    AnswerPassword("0007");
    save->Click();
    WaitFor(2000, [] { return false; });
    for (const QString& r : fSlave.RelaySimRequests().mid(sent))
        EXPECT_FALSE(r.startsWith(QStringLiteral("01 64"))) << r.toStdString();
    // No password or progress window may be left open by the cancelled run, or it would block the
    // next one.
    EXPECT_FALSE(QApplication::activeModalWidget());

    sent = fSlave.RelaySimRequests().size();
    EXPECT_EQ(RunFromMenu(window, "mmSaveLog", "0007", first, QStringLiteral("Таблица сохранена"),
                          QStringLiteral("kv61-y7-calib-pty.png")),
              QStringLiteral("Таблица сохранена"))
        << fSlave.RelaySimLog().mid(sent).join('\n').toStdString();
    const QStringList reads = fSlave.RelaySimRequests().mid(sent);
    // The last word of these frames runs from 0 to 3, the number of records served. Their order is
    // not checked here.
    for (const char* frame : {"01 64 00 00 00 00 70 02", "01 64 00 00 00 01 B1 C2", "01 64 00 00 00 03 30 03"})
        EXPECT_TRUE(reads.contains(QString::fromLatin1(frame))) << frame;
    const QStringList relay = Rows(first);
    ASSERT_EQ(relay.size(), 3);
    // Record 1 of Table(0) in decimal, which shows that every word reached its own column.
    EXPECT_EQ(relay[0], QStringLiteral("1 11 12 13 14 15 16 17"));

    // Another table written to the relay and read back, then the first file restores the relay's table.
    const QString other = fData.filePath(QStringLiteral("other.kl"));
    ASSERT_TRUE(QFile::copy(first, other));
    // A copy takes over the permissions of its source, and the update below needs to write to it.
    QFile::setPermissions(other, QFile::ReadOwner | QFile::WriteOwner);
    {
        // The connection lives in its own block, so it is closed before Rows opens the same file.
        TSQLiteConnection db;
        db.Open(other, TSQLiteConnection::TOpenMode::ReadWrite);
        // K becomes 501, 502 and 503. Row 1 changes from "1 11 12 13 14 15 16 17" to "1 11 12 13
        // 14 501 16 17".
        db.ExecScript(QStringLiteral("UPDATE KalibLog SET K = 500 + Count;"));
    }
    // If the tables were equal, the loop could not tell a write that worked from one that changed
    // nothing.
    ASSERT_NE(Rows(other), relay);
    // The changed table must go first: the relay already holds the original, so writing that one
    // proves something only after another has replaced it.
    for (const auto& [file, expected] : {std::pair{other, Rows(other)}, std::pair{first, relay}}) {
        SCOPED_TRACE(file.toStdString());
        sent = fSlave.RelaySimRequests().size();
        ASSERT_EQ(RunFromMenu(window, "mmLoadLog", "0007", file, QStringLiteral("Таблица записана в устройство")),
                  QStringLiteral("Таблица записана в устройство"))
            << fSlave.RelaySimLog().mid(sent).join('\n').toStdString();
        // One write frame for each of the three records.
        EXPECT_EQ(fSlave.RelaySimRequests().mid(sent).filter(QStringLiteral("01 64 64 46")).size(), 3);
        // The same name is used in both rounds, so the second save meets the first one's file and
        // has to replace its rows for the comparison to hold.
        const QString back = fData.filePath(QStringLiteral("back.kl"));
        ASSERT_EQ(RunFromMenu(window, "mmSaveLog", "0007", back, QStringLiteral("Таблица сохранена")),
                  QStringLiteral("Таблица сохранена"));
        EXPECT_EQ(Rows(back), expected);
    }
    CloseWindow(window);
}

// The relay refusing the table's function: the window hands the exception answer to the run, which ends
// with "Error" and reads no records.
TEST_F(KV61Y7Calibration, AnExceptionAnswerEndsTheRunWithError)
{
    // The simulator is given a full table along with the refusal, so the missing records below
    // come from the exception answer and not from an empty table.
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV61_Y7.db"), 1,
                                       {QStringLiteral("--family"), QStringLiteral("KV61"), QStringLiteral("--exception"),
                                        QStringLiteral("4"), QStringLiteral("--fault-functions"), QStringLiteral("0x64")},
                                       QJsonObject{{QStringLiteral("calibration"),
                                                    QJsonObject{{QStringLiteral("capacity"), 100},
                                                                {QStringLiteral("records"), Table(0)}}}}));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window, 1, 2));
    const QString file = fData.filePath(QStringLiteral("refused.kl"));
    const qsizetype sent = fSlave.RelaySimRequests().size();
    EXPECT_EQ(RunFromMenu(window, "mmSaveLog", "0007", file, QStringLiteral("Error")), QStringLiteral("Error"))
        << fSlave.RelaySimLog().mid(sent).join('\n').toStdString();
    // An exact list: the first request is sent once, and no request for a record follows the
    // refusal.
    EXPECT_EQ(fSlave.RelaySimRequests().mid(sent).filter(QStringLiteral("01 64")),
              QStringList{QStringLiteral("01 64 00 00 00 00 70 02")});
    EXPECT_FALSE(QFile::exists(file));
    CloseWindow(window);
}
