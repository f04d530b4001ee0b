/*
 * Checks the relay password's access state together with the dialog that asks for it. Each test
 * gives the password object an expected text and an owner widget, lets a timer answer the modal
 * dialog, and compares the result with the events the owner received. The access events are
 * posted, not sent, so the queue has to be flushed before the owner's lists are read. The timer
 * must be armed before the check that opens the dialog, as that call blocks until the dialog
 * closes.
 */
#include "../../../shared/devwin/tests/FormsOnKVLib.h"
#include "Controls.h"
#include "Exception.h"
#include "StdCtrls.h"
#include "uKV61RT_Password.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

// Collects the access events posted to it.
class KV61RTPasswordOwner : public QWidget
{
public:
    QList<int> Flags;
    QList<KV61RT::TKV61RT_Password*> Senders;

protected:
    bool event(QEvent* e) override
    {
        // The flag and the sender are copied here because Qt deletes a posted event once it is
        // delivered.
        if (e->type() == KV61RT::TKV61RTPasswordEvent::cType) {
            auto* pe = static_cast<KV61RT::TKV61RTPasswordEvent*>(e);
            Flags << pe->Flag();
            Senders << pe->Password();
            return true;
        }
        return QWidget::event(e);
    }
};

// Answers the next password dialog: types Text and presses OK, or cancels for a null text.
void KV61RTAnswerPasswordDialog(const QString& Text)
{
    // The timer keeps running inside the dialog's modal loop. It polls until a password dialog is
    // on top, then stops before answering, so that one call answers one dialog.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, Text] {
        auto* f = qobject_cast<TfrmPassword*>(QApplication::activeModalWidget());
        if (!f) return;
        timer->stop();
        timer->deleteLater();
        // Null and empty differ here: an empty text that is not null would be typed and confirmed
        // with OK.
        if (Text.isNull()) {
            f->SetModalResult(mrCancel);
            return;
        }
        f->edtPassword->SetText(Text);
        f->btnOk->Click();
    });
    timer->start();
}

void KV61RTFlushPosted()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

class KV61RTPasswordTest : public ::FormsOnKVLib
{};

} // namespace

TEST_F(KV61RTPasswordTest, RightPasswordGrantsAccessOnce)
{
    Start();
    KV61RTPasswordOwner owner;
    KV61RT::TKV61RT_Password pswd;
    pswd.Init("12345", &owner);
    KV61RTFlushPosted();
    EXPECT_TRUE(owner.Flags.isEmpty()); // access was already off

    KV61RTAnswerPasswordDialog("12345");
    EXPECT_TRUE(pswd.CheckAccess());
    KV61RTFlushPosted();
    EXPECT_EQ(owner.Flags, QList<int>({1}));
    EXPECT_EQ(owner.Senders, QList<KV61RT::TKV61RT_Password*>({&pswd}));

    // Granted: no dialog, and the one-shot procedure still hears the answer once.
    QList<bool> answers;
    pswd.CheckAccessWithProc([&](bool v) { answers << v; });
    // The second check finds the access granted but must not reach the procedure again, so the
    // list keeps one answer.
    pswd.CheckAccess();
    EXPECT_EQ(answers, QList<bool>({true}));

    pswd.SetAccess(false);
    KV61RTFlushPosted();
    EXPECT_EQ(owner.Flags, QList<int>({1, 0}));
}

TEST_F(KV61RTPasswordTest, CancelAndBadExpectations)
{
    Start();
    KV61RTPasswordOwner owner;
    {
        // Before Init the stored placeholder is expected, which no relay password matches.
        KV61RT::TKV61RT_Password pswd;
        EXPECT_THROW(pswd.CheckAccess(), Exception);
        pswd.Init("1234", &owner);
        try {
            pswd.CheckAccess();
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Read password error");
        }
    }
    KV61RT::TKV61RT_Password pswd;
    pswd.Init("12345", &owner);
    KV61RTAnswerPasswordDialog(QString());
    QList<bool> answers;
    pswd.CheckAccessWithProc([&](bool v) { answers << v; });
    EXPECT_EQ(answers, QList<bool>({false}));
    EXPECT_FALSE(pswd.GetAccess());
    // An empty expected password refuses access without asking. No step in this test changes the
    // access state, so the owner has received no event.
    pswd.Init("", &owner);
    EXPECT_FALSE(pswd.CheckAccess()); // no dialog: nothing answers one here
    KV61RTFlushPosted();
    EXPECT_TRUE(owner.Flags.isEmpty());
}

// Runs without the fixture and its Start, and here the check before Init gives false instead of
// throwing.
TEST(KV61RTPasswordNoSettings, WithoutTheSettingNothingIsAsked)
{
    KV61RT::TKV61RT_Password pswd;
    EXPECT_FALSE(pswd.CheckAccess());
}
