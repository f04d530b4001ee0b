#include "MBHandlerList.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace MBHandlerListTest_impl {

// Owners by name; a handler records its name when it is called and may then change the list.
struct TListeners
{
    TMBHandlerList<void()> list;
    QStringList heard;
    const char owners[4] = {'a', 'b', 'c', 'd'};

    const void* Owner(char name) const { return &owners[name - 'a']; }
    std::function<void()> Hear(const QString& name, std::function<void()> then = {})
    {
        return [this, name, then] {
            heard << name;
            if (then) then();
        };
    }
    QStringList Walk(const void* replyOwner)
    {
        heard.clear();
        list.ForEach([](const auto& handler) { handler(); }, replyOwner);
        return heard;
    }
};

} // namespace MBHandlerListTest_impl

using MBHandlerListTest_impl::TListeners;

// Handlers for every reply and handlers for their owner's replies are called together in the order they
// were added; a walk for another owner's reply passes the latter by.
TEST(MBHandlerList, AWalkCallsTheHandlersForEveryReplyAndThoseOfTheReplysOwnerInListOrder)
{
    TListeners l;
    l.list.Add(l.Owner('a'), l.Hear("a"));
    l.list.AddForOwnReplies(l.Owner('b'), l.Hear("b own"));
    l.list.AddForOwnReplies(l.Owner('c'), l.Hear("c own"));
    l.list.Add(l.Owner('c'), l.Hear("c 1"), 1);
    l.list.AddForOwnReplies(l.Owner('b'), l.Hear("b own 2"), 2);
    l.list.AddForOwnReplies(nullptr, l.Hear("nobody's own"));
    l.list.Add(l.Owner('d'), {}); // no handler: passed by

    const struct
    {
        const void* replyOwner;
        QStringList heard;
    } cases[] = {
        {l.Owner('b'), {"a", "b own", "c 1", "b own 2"}},
        {l.Owner('c'), {"a", "c own", "c 1"}},
        {l.Owner('d'), {"a", "c 1"}},
        {nullptr, {"a", "c 1", "nobody's own"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(l.Walk(c.replyOwner), c.heard) << c.heard.join(", ").toStdString();

    // Replacing keeps the place; a handler may change from every reply to its owner's own and back.
    l.list.AddForOwnReplies(l.Owner('a'), l.Hear("a own"));
    l.list.Add(l.Owner('b'), l.Hear("b"));
    EXPECT_EQ(l.Walk(l.Owner('b')), QStringList({"b", "c 1", "b own 2"}));
    EXPECT_EQ(l.Walk(l.Owner('a')), QStringList({"a own", "b", "c 1"}));
    EXPECT_EQ(l.list.IndexOf(l.Owner('c'), 1), 3);
    EXPECT_TRUE(l.list.Remove(l.Owner('b')));
    EXPECT_FALSE(l.list.Remove(l.Owner('b')));
    EXPECT_EQ(l.list.IndexOf(l.Owner('c'), 1), 2);
    EXPECT_EQ(l.list.IndexOf(l.Owner('b')), -1);
    EXPECT_EQ(l.list.Count(), 6);
    EXPECT_EQ(l.Walk(l.Owner('b')), QStringList({"c 1", "b own 2"}));
    l.list.Clear();
    EXPECT_EQ(l.list.Count(), 0);
    EXPECT_FALSE(l.list.Contains(l.Owner('c'), 1));
    EXPECT_TRUE(l.Walk(l.Owner('b')).isEmpty());
}

// What a handler does to the list during a walk: one it removes is not called any more, one it adds
// waits for the next walk, one it replaces ahead is called with its new handler, one it turns into
// another owner's own is passed by; the walk goes on where it was.
TEST(MBHandlerList, AHandlerThatChangesTheListDuringAWalk)
{
    TListeners l;
    const void* b = l.Owner('b');
    l.list.Add(l.Owner('a'), l.Hear("a", [&] {
        l.list.Remove(l.Owner('a'));
        l.list.Remove(l.Owner('c'), 1);
        l.list.AddForOwnReplies(b, l.Hear("b added"), 9);
        l.list.Add(l.Owner('d'), l.Hear("d replaced"));
    }));
    l.list.AddForOwnReplies(b, l.Hear("b own", [&] {
        l.list.AddForOwnReplies(l.Owner('c'), l.Hear("c now own"), 2);
        l.list.AddForOwnReplies(b, l.Hear("b own again"));
    }));
    l.list.Add(l.Owner('c'), l.Hear("c 1"), 1);
    l.list.Add(l.Owner('c'), l.Hear("c 2"), 2);
    l.list.Add(l.Owner('d'), l.Hear("d"));
    l.list.AddForOwnReplies(b, l.Hear("b own 3"), 3);

    EXPECT_EQ(l.Walk(b), QStringList({"a", "b own", "d replaced", "b own 3"}));
    EXPECT_EQ(l.Walk(b), QStringList({"b own again", "d replaced", "b own 3", "b added"}));
    EXPECT_EQ(l.Walk(l.Owner('c')), QStringList({"c now own", "d replaced"}));
}
