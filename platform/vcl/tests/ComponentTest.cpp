/*
 * Checks the rules of ownership, naming, notification and registration that TComponent keeps on
 * top of QObject. Components are made with an owner, then renamed, moved or deleted, and the
 * effect is read from the owner's list, the Qt parent or a QPointer. TWatcher records the
 * notifications, and the registry test goes from a class name to a live object and back to
 * nothing.
 */
#include "Classes.h"
#include "Exception.h"

#include <QPointer>
#include <QVariant>
#include <gtest/gtest.h>

namespace {

// Records what its owner tells it, to check the notifications.
class TWatcher : public TComponent
{
public:
    using TComponent::TComponent;
    // Entries may point to components already freed, so they are compared as addresses and never
    // dereferenced.
    std::vector<std::pair<QObject*, TOperation>> seen;

protected:
    void Notification(QObject* c, TOperation op) override { seen.emplace_back(c, op); }
};

} // namespace

TEST(Component, OwnerFreesWhatItOwnsAndFindsByNameWithoutCase)
{
    auto* owner = new TComponent;
    auto* a = new TComponent(owner);
    a->SetName(QStringLiteral("dsMain"));
    // Owned by the first component and not by the owner itself, so it goes only if freeing works
    // down through both levels. QPointer turns null when its object dies.
    QPointer<TComponent> b = new TComponent(a);
    EXPECT_EQ(a->parent(), owner);
    EXPECT_EQ(owner->ComponentCount(), 1);
    EXPECT_EQ(owner->FindComponent(QStringLiteral("DSMAIN")), a);
    EXPECT_EQ(owner->FindComponent(QString()), nullptr);
    EXPECT_EQ(a->ComponentIndex(), 0);
    delete owner;
    EXPECT_TRUE(b.isNull());
}

TEST(Component, NamesAreIdentifiersUniqueWithinTheOwner)
{
    TComponent owner;
    auto* a = new TComponent(&owner);
    auto* b = new TComponent(&owner);
    a->SetName(QStringLiteral("pnl1"));
    try {
        b->SetName(QStringLiteral("PNL1"));
        FAIL();
    } catch (const Exception& e) {
        // The clash is found without regard to case, and the message shows the name as it was
        // asked for, not as the other component has it.
        EXPECT_EQ(e.Message(), QStringLiteral("A component named PNL1 already exists"));
    }
    EXPECT_THROW(b->SetName(QStringLiteral("1abc")), Exception);
    EXPECT_THROW(b->SetName(QStringLiteral("a b")), Exception);
    b->SetName(QString()); // unnamed is allowed, and never clashes
    EXPECT_EQ(b->objectName(), QString());
    // The name is the Qt object name and a published property.
    EXPECT_TRUE(b->setProperty("Name", QStringLiteral("pnl2")));
    EXPECT_EQ(b->objectName(), QStringLiteral("pnl2"));
}

TEST(Component, TagHoldsAFullPointerWidthValue)
{
    TComponent c;
    // Needs 37 bits: cut to 32, it would read back as 0x3456789A.
    const std::intptr_t big = std::intptr_t(0x123456789A);
    EXPECT_TRUE(c.setProperty("Tag", QVariant::fromValue(big)));
    EXPECT_EQ(c.Tag(), big);
    EXPECT_EQ(c.property("Tag").value<std::intptr_t>(), big);
}

TEST(Component, RemovalAndFreeingAreNotified)
{
    TWatcher owner;
    TWatcher other;
    auto* a = new TComponent(&owner);
    ASSERT_EQ(owner.seen.size(), 1u);
    EXPECT_EQ(owner.seen[0].second, TOperation::opInsert);
    // This watcher does not own the component and hears of its end because it asked to; the owner
    // is told without asking.
    other.FreeNotification(a);
    delete a;
    EXPECT_EQ(owner.ComponentCount(), 0);
    ASSERT_FALSE(other.seen.empty());
    EXPECT_EQ(other.seen.back(), std::make_pair(static_cast<QObject*>(a), TOperation::opRemove));
    EXPECT_EQ(owner.seen.back().second, TOperation::opRemove);
}

TEST(Component, InsertComponentMovesBetweenOwners)
{
    TComponent first, second;
    auto* a = new TComponent(&first);
    // One call takes the component out of the first owner's list and changes its Qt parent as
    // well.
    second.InsertComponent(a);
    EXPECT_EQ(first.ComponentCount(), 0);
    EXPECT_EQ(a->Owner(), &second);
    EXPECT_EQ(a->parent(), &second);
}

TEST(Component, RegistryCreatesByClassNameWithOwner)
{
    RegisterClass(&TDataModule::staticMetaObject);
    TClass cls = GetClass(QStringLiteral("tdatamodule"));
    ASSERT_EQ(cls, &TDataModule::staticMetaObject);
    EXPECT_EQ(GetClass(QStringLiteral("TNoSuchClass")), nullptr);
    TComponent owner;
    QObject* made = CreateComponent(cls, &owner);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(OwnerOf(made), &owner);
    EXPECT_TRUE(InheritsFrom(made, &TComponent::staticMetaObject));
    // Data modules are global components until they go.
    made->setObjectName(QStringLiteral("dmMain"));
    EXPECT_EQ(FindGlobalComponent(QStringLiteral("DMMAIN")), made);
    // Deleting the module takes it out of both the global lookup and its owner's list.
    delete made;
    EXPECT_EQ(FindGlobalComponent(QStringLiteral("dmMain")), nullptr);
    EXPECT_EQ(owner.ComponentCount(), 0);
}
