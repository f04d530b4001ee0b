/*
 * Checks that a plain QObject can be asked at run time which library interfaces it offers, and
 * that those interfaces keep their fixed identifiers. A stub implements a page holder and a hash
 * control, and the test reaches it only through interface pointers obtained by casting. Its page
 * change runs through two events, the first of which can refuse the change.
 */
#include "Events.h"
#include "uLibTypes.h"

#include <QObject>
#include <gtest/gtest.h>

namespace {

// A page holder as a page container offers it, with the hash of a register control besides.
class HolderStub : public QObject, public IPageHolder, public IHashControl
{
    Q_OBJECT
    Q_INTERFACES(IPageChangeEvents IPageHolder IHashControl)
public:
    void SetPageChangeEvent(const TNotifyEvent& Event) override { change = Event; }
    void SetPageChangingEvent(const TTabChangingEvent& Event) override { changing = Event; }
    TControl* GetActivePage() override { return nullptr; }
    bool SetActiveIndex(int Index) override
    {
        active = Index;
        // The answer starts as true, so a holder without a changing handler permits the change.
        // The change event fires only after permission, and the caller gets the same answer back.
        bool allow = true;
        if (changing) changing(this, allow);
        if (allow && change.Assigned()) change(this);
        return allow;
    }
    TControl* GetPageByIndex(int) override { return nullptr; }
    int GetPageCount() override { return 3; }
    int GetHashID() override { return 4711; }

    TNotifyEvent change;
    TTabChangingEvent changing;
    int active = -1;
};

} // namespace

TEST(LibInterfaces, AQObjectIsAskedForItsCapabilities)
{
    HolderStub stub;
    // Going through the base pointer makes the casts below depend on the interfaces the stub
    // declares to Qt, not on its C++ type.
    QObject* obj = &stub;
    IPageHolder* holder = qobject_cast<IPageHolder*>(obj);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetPageCount(), 3);
    // The base interface of the page holder is declared separately in Q_INTERFACES, which is what
    // lets this cast succeed.
    ASSERT_NE(qobject_cast<IPageChangeEvents*>(obj), nullptr);
    EXPECT_EQ(qobject_cast<IHashControl*>(obj)->GetHashID(), 4711);
    // An interface that the object does not declare gives null, so callers must test the result
    // before use.
    EXPECT_EQ(qobject_cast<ILogFrame*>(obj), nullptr);
    EXPECT_EQ(qobject_cast<IPageItem*>(obj), nullptr);

    int changes = 0;
    qobject_cast<IPageChangeEvents*>(obj)->SetPageChangeEvent(TNotifyEvent([&](QObject*) { ++changes; }));
    // This handler refuses, so the call returns false and the counter stays at 0.
    holder->SetPageChangingEvent([](QObject*, bool& allow) { allow = false; });
    EXPECT_FALSE(holder->SetActiveIndex(2));
    EXPECT_EQ(changes, 0);
    // Passing null removes the handler; the next change goes through and is counted once.
    holder->SetPageChangingEvent(nullptr);
    EXPECT_TRUE(holder->SetActiveIndex(1));
    EXPECT_EQ(changes, 1);
}

TEST(LibInterfaces, IdentifiersAreTheirGuidTexts)
{
    // Qt compares these texts when it casts to an interface, so a changed identifier would break
    // casts between modules built with different ones.
    EXPECT_STREQ(qobject_interface_iid<IPageHolder*>(), "{743B6EED-25B5-49D8-93E7-AFFFA05FD407}");
    EXPECT_STREQ(qobject_interface_iid<ICtlParentAware*>(), "{031ADBD6-AAF1-4E40-8563-7C750C7A4EB6}");
    EXPECT_STREQ(qobject_interface_iid<IRemovePriority*>(), "{4EC4D3F5-2A46-43BB-AA53-350C4A2184F4}");
}

#include "LibInterfacesTest.moc"
