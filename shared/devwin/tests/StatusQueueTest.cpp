#include "Messages.h"
#include "uStatusQueue.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A status window that counts the update messages it receives.
class TQueueWin : public QObject, public IUpdateStatus
{
    Q_OBJECT
    Q_INTERFACES(IUpdateStatus)
public:
    bool Wants = false;
    int Posted = 0;
    void PostUpdateStatusMessage() override { PostMessage(this, WM_UPDATE_STATUS); }
    bool IsUpdatePossible() override { return Wants; }
    bool event(QEvent* e) override
    {
        if (int(e->type()) == WM_UPDATE_STATUS) {
            ++Posted;
            return true;
        }
        return QObject::event(e);
    }
};

struct StatusQueueTest : ::testing::Test
{
    void SetUp() override
    {
        fSaved = EnableAutoUpdate(-1);
        for (auto& w : Wins)
            w = std::make_unique<TQueueWin>();
        for (auto& w : Wins)
            Q.AddStatusObject(w.get());
        Q.CountStatusObjects();
    }
    void TearDown() override { EnableAutoUpdate(fSaved ? 1 : 0); }
    static void Deliver() { QCoreApplication::sendPostedEvents(); }
    TQueueWin* W(int i) { return Wins[i].get(); }

    TStatusQueue Q;
    std::unique_ptr<TQueueWin> Wins[3];
    bool fSaved = false;
};

} // namespace

TEST_F(StatusQueueTest, RoundRobinPostsToTheNextWindowThatWantsData)
{
    struct Case
    {
        bool Wants[3];
        int ExpectIndex;
        int ExpectPosted[3];
    };
    const Case cases[] = {
        {{false, false, true}, 2, {0, 0, 1}},  // only C: C becomes current
        {{false, false, false}, 0, {0, 0, 0}}, // nobody: every one tried once, back where it started
        {{true, true, false}, 1, {0, 1, 0}},   // the one after the current goes first
        {{true, false, false}, 0, {1, 0, 0}},  // the current one itself is tried last
    };
    EnableAutoUpdate(1);
    for (const Case& c : cases) {
        Q.CountStatusObjects();
        for (int i = 0; i < 3; ++i) {
            W(i)->Wants = c.Wants[i];
            W(i)->Posted = 0;
        }
        Q.UpdateNextUpdatableObject();
        Deliver();
        EXPECT_EQ(Q.StatusIndex(), c.ExpectIndex);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(W(i)->Posted, c.ExpectPosted[i]) << "window " << i;
    }
    // With the switch off the step does nothing.
    EnableAutoUpdate(0);
    Q.CountStatusObjects();
    W(2)->Posted = 0;
    Q.UpdateNextUpdatableObject();
    Deliver();
    EXPECT_EQ(W(2)->Posted, 0);
}

TEST_F(StatusQueueTest, ManualModeAcceptsAnyRegisteredWindow)
{
    EnableAutoUpdate(0);
    TQueueWin stranger;
    EXPECT_TRUE(Q.UpdateStatus(W(0), TUpdateStatusKind::usUpdate));
    EXPECT_TRUE(Q.UpdateStatus(W(1), TUpdateStatusKind::usUpdate));
    EXPECT_FALSE(Q.UpdateStatus(W(0), TUpdateStatusKind::usUpdate)); // its read is still outstanding
    // B reads again before its reply: the group reports both reads at once, so B stays queued once.
    EXPECT_TRUE(Q.UpdateStatus(W(1), TUpdateStatusKind::usUpdate));
    // Both reads are outstanding and their replies are processed in the order of the reads, each by its
    // own window.
    EXPECT_FALSE(Q.UpdateStatus(W(1), TUpdateStatusKind::usBefore));
    EXPECT_TRUE(Q.UpdateStatus(W(0), TUpdateStatusKind::usBefore));
    Q.UpdateStatus(W(0), TUpdateStatusKind::usAfter);
    EXPECT_TRUE(Q.UpdateStatus(W(1), TUpdateStatusKind::usBefore));
    Q.UpdateStatus(W(1), TUpdateStatusKind::usAfter);
    EXPECT_TRUE(Q.StatusQueueIsEmpty());
    EXPECT_FALSE(Q.UpdateStatus(&stranger, TUpdateStatusKind::usUpdate));
    // An object without the interface is never registered.
    QObject plain;
    Q.AddStatusObject(&plain);
    Q.AddStatusObject(W(0));
    EXPECT_EQ(Q.RegisteredCount(), 3);
}

TEST_F(StatusQueueTest, AutomaticModeLetsOneReadAtATime)
{
    EnableAutoUpdate(1);
    EXPECT_TRUE(Q.UpdateStatus(W(0), TUpdateStatusKind::usUpdate));
    EXPECT_FALSE(Q.UpdateStatus(W(1), TUpdateStatusKind::usUpdate)); // A's read is outstanding
    EXPECT_FALSE(Q.UpdateStatus(W(1), TUpdateStatusKind::usBefore)); // not B's reply
    Q.UpdateStatus(W(1), TUpdateStatusKind::usAfter);                // leaves A's read alone
    EXPECT_TRUE(Q.UpdateStatus(W(0), TUpdateStatusKind::usBefore));

    W(1)->Wants = true;
    Q.UpdateStatus(W(0), TUpdateStatusKind::usAfter);
    Deliver();
    EXPECT_EQ(W(1)->Posted, 1);
    EXPECT_EQ(Q.StatusIndex(), 1);
    EXPECT_TRUE(Q.UpdateStatus(W(1), TUpdateStatusKind::usUpdate));

    // usShow while another window wants data answers false and leaves the turn where it is.
    EXPECT_FALSE(Q.UpdateStatus(W(2), TUpdateStatusKind::usShow));
    EXPECT_EQ(Q.StatusIndex(), 1);
    W(1)->Wants = false;
    EXPECT_TRUE(Q.UpdateStatus(W(2), TUpdateStatusKind::usShow));
    EXPECT_EQ(Q.StatusIndex(), 2);

    EXPECT_TRUE(EnableAutoUpdate(-1));
    EXPECT_TRUE(EnableAutoUpdate(-1));
    EXPECT_FALSE(EnableAutoUpdate(0));
    EXPECT_FALSE(EnableAutoUpdate(-1));
}

TEST_F(StatusQueueTest, PauseWhilePausedKeepsTheFirstSavedState)
{
    EnableAutoUpdate(1);
    EXPECT_TRUE(Q.PauseAutoUpdate(true));
    EXPECT_TRUE(Q.PauseAutoUpdate(true));
    EXPECT_FALSE(EnableAutoUpdate(-1));
    EXPECT_FALSE(Q.UpdateStatus(W(0), TUpdateStatusKind::usPause));
    EXPECT_TRUE(EnableAutoUpdate(-1));
    // A resume without a pause changes nothing.
    EnableAutoUpdate(0);
    EXPECT_FALSE(Q.PauseAutoUpdate(false));
    EXPECT_FALSE(EnableAutoUpdate(-1));
}

TEST_F(StatusQueueTest, DestroyedOrDiscardedReadsDoNotStallTheTurn)
{
    EnableAutoUpdate(1);
    ASSERT_TRUE(Q.UpdateStatus(W(0), TUpdateStatusKind::usUpdate));
    W(1)->Wants = true;
    Wins[0].reset(); // destroyed with its read outstanding
    Deliver();
    EXPECT_EQ(Q.RegisteredCount(), 2);
    EXPECT_TRUE(Q.StatusQueueIsEmpty());
    EXPECT_EQ(W(1)->Posted, 1);
    EXPECT_TRUE(Q.UpdateStatus(W(1), TUpdateStatusKind::usUpdate));

    // The port closed and the read's transactions were dropped: the window resets the queue.
    EXPECT_FALSE(Q.UpdateStatus(W(2), TUpdateStatusKind::usUpdate));
    Q.ResetInProgress();
    EXPECT_TRUE(Q.StatusQueueIsEmpty());
    EXPECT_TRUE(Q.EnableStatusQueue(-1));

    // usWrite posts the window's own update message.
    W(2)->Posted = 0;
    EXPECT_TRUE(Q.UpdateStatus(W(2), TUpdateStatusKind::usWrite));
    Deliver();
    EXPECT_EQ(W(2)->Posted, 1);
}

#include "StatusQueueTest.moc"
