/*
 * Checks that the wait cursor and the wait window follow a client's count of pending transactions.
 * The fixture puts the client on the emulated connection type, and Queue adds reads that stay
 * unanswered until events are processed, so a test can hold the count at a chosen value while it
 * looks at the widgets. The override cursor belongs to the whole application, so a test has to end
 * with none set.
 */
#include "Forms.h"
#include "TMBClient.h"
#include "TMBConnection.h"
#include "TMBReg.h"
#include "uKVWaitCursor.h"
#include "uWaitRWForm.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// An emulating client: queued reads stay pending until the event loop answers them.
class PendingClient : public ::testing::Test
{
protected:
    void SetUp() override
    {
        client.Connection()->SetConnectionType(mbEmul);
        reg.SetName(QStringLiteral("Ident"));
        reg.SetAdress(0x100);
        reg.SetMBFuncRead(3);
    }
    // Compares with the count found on entry, so a test can call it again while earlier reads are
    // pending. The ASSERT leaves only this function, not the calling test.
    void Queue(int count)
    {
        const int before = client.CountPendingTransactions();
        for (int i = 0; i < count; ++i)
            client.ReadEmul(&reg, this);
        ASSERT_EQ(client.CountPendingTransactions(), before + count);
    }

    TMBClient client;
    TMBReg reg;
};

} // namespace

TEST_F(PendingClient, WaitCursorFollowsThePendingCount)
{
    TKVWaitCursor cursor;
    TForm form;
    cursor.SetFormToLock(&form);
    EXPECT_EQ(cursor.Timer()->interval(), 200);

    cursor.SetClient(&client); // nothing pending: not taken
    EXPECT_EQ(cursor.Client(), nullptr);

    Queue(1);
    cursor.SetClient(&client);
    EXPECT_EQ(cursor.Client(), &client);
    EXPECT_FALSE(cursor.Timer()->isActive());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(form.isEnabled());
    EXPECT_TRUE(form.isVisible());

    // One pending read changed nothing on screen; 1 + 2 = 3 make Chek start the timer, set the
    // cursor and lock the form.
    Queue(2);
    cursor.Chek();
    EXPECT_TRUE(cursor.Timer()->isActive());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_FALSE(form.isEnabled());

    QCoreApplication::processEvents(); // the emulation answers
    ASSERT_EQ(client.CountPendingTransactions(), 0);
    cursor.Chek();
    EXPECT_FALSE(cursor.Timer()->isActive());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(form.isEnabled());
}

TEST_F(PendingClient, WaitCursorGivesItsCursorBackWhenItGoes)
{
    Queue(3);
    {
        // Ends the cursor's life with three reads still pending, so only its destruction can have
        // removed the override cursor.
        TKVWaitCursor cursor;
        cursor.SetClient(&client);
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(PendingClient, WaitWindowClosesOnceNothingIsPending)
{
    Queue(2);
    TfrmWaitRW wait(nullptr, &client);
    EXPECT_EQ(frmWaitRW(), &wait);
    // A client that never empties would keep the window: fail instead of hanging.
    QTimer::singleShot(5000, &wait, [&] { wait.SetModalResult(mrAbort); });
    // ShowModal runs an event loop, in which the queued reads get their answers. ResultClose
    // instead of mrAbort shows that the window closed by itself.
    EXPECT_EQ(wait.ShowModal(), TfrmWaitRW::ResultClose);
    EXPECT_EQ(client.CountPendingTransactions(), 0);
}
