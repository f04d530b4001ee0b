#include "RegistrationTest.h"

#include "ExtCtrls.h"
#include "MessageBoxService.h"
#include "TestCtlManager.h"
#include "uRegCommon.h"
#include "uRegControls.h"
#include "uRegForm.h"
#include "TStrings.h"
#include "TestControls.h"
#include "TestHelpers.h"
#include "uRegCheck.h"
#include "uRegCombo.h"
#include "uRegCommon.h"
#include "uRegControls.h"
#include "uRegLabel.h"
#include "uRegVars.h"

#include <gtest/gtest.h>

namespace RegistrationTest_impl {

// Each item carries its own index as its number, so item and value agree. The owner deletes the
// combo; with a null owner, the caller must.
TRegCombo* Combo(QObject* owner, const QStringList& captions)
{
    auto* c = new TRegCombo(owner);
    for (int i = 0; i < captions.size(); ++i)
        c->Items()->AddIntObject(captions[i], i);
    return c;
}

class TRecordingManager : public TTestCtlManager
{
public:
    int UpdateControl(QObject* Control, int Option, int Hint) override
    {
        // Recorded before the base class acts, so the list shows the order in which controls are
        // reached.
        Seen.append(Control);
        return TTestCtlManager::UpdateControl(Control, Option, Hint);
    }
    QList<QObject*> Seen;
};

} // namespace RegistrationTest_impl

// A plain owner has no table to register in and is passed over without an error. On a page, the
// two checks owned by the panel are entered, but the panel itself is not, hence the count of 2.
TEST(Registration, OnlyOwnersWithAHolderRegisterAndPlainContainersAreEnteredOneLevelDeeper)
{
    TWinControl plainOwner;
    auto* lonely = new TRegCheck(&plainOwner);
    EXPECT_NO_THROW(CollectOwnerRegControls(&plainOwner, false));
    (void)lonely;

    TRegForm page;
    auto* panel = new TPanel(&page);
    new TRegCheck(panel);
    new TRegCheck(panel);
    CollectOwnerRegControls(&page, false);
    EXPECT_EQ(page.CompList()->Count(), 2);

    TRegForm bad;
    auto* noHash = new TRegCheck(&bad);
    // An empty link ID leaves the control without a key for the table, which stops the pass with
    // an exception.
    noHash->SetLinkID("");
    EXPECT_EQ(ErrorText([&] { CollectOwnerRegControls(&bad, false); }), "HandleRegControl: HashID is absent");
}

TEST(Registration, ServerAndClientLinksResolveOnThePageOrLater)
{
    using namespace RegistrationTest_impl;
    TRegForm page;
    TRegCombo* combo = Combo(&page, {"Off", "On"});
    auto* label = new TRegLabel(&page);
    label->Items()->Add("a");
    label->Items()->Add("b");
    combo->SetClientLink(label->LinkID()); // linked while nothing is selected yet
    label->SetDataSenderID(combo->LinkID());
    auto* orphan = new TRegLabel(&page);
    // No control has this ID yet. The first pass must leave the link open without an error.
    const QString laterID = QStringLiteral("$12345678");
    orphan->SetDataSenderID(laterID);

    CollectOwnerRegControls(&page, false);
    EXPECT_TRUE(combo->IsLinkActive());
    EXPECT_EQ(combo->GetClient(), label);
    EXPECT_EQ(combo->ClientLink(), label->LinkID());
    // ClientLink returns the link as text, GetClientLink the same link as a number that equals the
    // client's hash.
    EXPECT_EQ(combo->GetClientLink(), label->GetHashID());
    EXPECT_EQ(label->GetServerComp(), combo);
    EXPECT_EQ(orphan->GetServerComp(), nullptr);

    // The combo's selection now reaches the label as its data client.
    combo->SetItemIndex(1);
    EXPECT_EQ(label->ItemIndex(), 1);

    TRegCombo* later = Combo(&page, {"x"});
    later->SetLinkID(laterID);
    // The refresh looks the sender up in the page's table, so the new combo has to be entered
    // there first.
    page.PutCompAndHash(later->GetHashID(), later);
    RefreshOwnerRegControls(&page);
    EXPECT_EQ(orphan->GetServerComp(), later);
}

TEST(Registration, ListsAreResetByOrderAndDesignModeSkipsResetState)
{
    using namespace RegistrationTest_impl;
    struct TCase
    {
        QList<int> orders;
        bool design;
        QStringList expected;
    };
    // All states are reset before the first index. Orders then run from high to low, and the last
    // call gets true: 5 with false, 1 with true. A list with order 0 gets no index reset beside
    // the others, but does when it is alone.
    const QList<TCase> cases = {
        {{5, 1, 0}, false, {"reset", "reset", "reset", "5:false", "1:true"}},
        {{5, 1, 0}, true, {"5:false", "1:true"}},
        {{0}, false, {"reset", "0:true"}},
    };
    for (const TCase& c : cases) {
        QStringList log;
        TRegForm page;
        // Raised before each use, so every list gets a hash of its own, starting at 101.
        int hash = 100;
        for (int order : c.orders)
            new TTestRegList(++hash, order, &log, &page);
        CollectOwnerRegControls(&page, c.design);
        EXPECT_EQ(log, c.expected) << c.orders.size() << c.design;
    }
}

TEST(Registration, LinkClientAndServerReportsWhyALinkFails)
{
    using namespace RegistrationTest_impl;
    TScopedRecordingMessageBoxes boxes;
    TWinControl owner;
    TRegCombo* empty = Combo(&owner, {});
    TRegCombo* server = Combo(&owner, {"A", "B", "C"});
    TWinControl notListable;
    TRegLabel emptyClient, twoItems;
    twoItems.Items()->Add("1");
    twoItems.Items()->Add("2");

    TServerSideRec side;
    // Arguments 1 and 7 stay the same throughout; 7 is the client's hash, which shows up as
    // "$00000007" once a link succeeds.
    LinkClientAndServer(empty, &twoItems, empty->Items(), 1, 7, side);
    EXPECT_EQ(empty->GetLastErrorMessage(), "Item list is Empty");
    LinkClientAndServer(server, &notListable, server->Items(), 1, 7, side);
    EXPECT_EQ(server->GetLastErrorMessage(), "Interface IListable is not supported by the Client");

    // An empty client leads to a question. The answer No leaves the link inactive but is not an
    // error, so the message is cleared.
    boxes.Answer({IDNO});
    LinkClientAndServer(server, &emptyClient, server->Items(), 1, 7, side);
    EXPECT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(server->GetLastErrorMessage(), "");
    EXPECT_FALSE(side.fLinkActive);
    EXPECT_EQ(side.fClient, nullptr);

    LinkClientAndServer(server, &twoItems, server->Items(), 1, 7, side);
    EXPECT_EQ(server->GetLastErrorMessage(), "Client ItemCount is not the same as that of the Server");

    // With Yes, the client is filled up to the server's three items and the link becomes active.
    // This needs emptyClient to be still empty after the earlier No.
    boxes.Answer({IDYES});
    LinkClientAndServer(server, &emptyClient, server->Items(), 1, 7, side);
    EXPECT_TRUE(side.fLinkActive);
    EXPECT_EQ(emptyClient.GetItemCount(), 3);
    EXPECT_EQ(side.fClientLink, "$00000007");
}

// On a tab, the selected index goes to TabIndex; without one, it goes to GroupIdx and the earlier
// TabIndex of 2 stays. Without variables to write to, the result is -1.
TEST(Registration, RegVarIndexGoesToTheTabOrTheGroup)
{
    using namespace RegistrationTest_impl;
    TRegVariables vars;
    TTestPager pager;
    auto* tab = new TTestTab(&pager);
    tab->SetParent(&pager);
    TRegCombo* onTab = Combo(nullptr, {"a", "b", "c"});
    onTab->SetParent(tab);
    onTab->SetItemIndex(2);
    EXPECT_EQ(AssignRegVarIndex(onTab, &vars), 2);
    EXPECT_EQ(vars.TabIndex(), 2);
    EXPECT_EQ(vars.GroupIdx(), 0);

    onTab->SetParent(nullptr);
    onTab->SetItemIndex(1);
    EXPECT_EQ(AssignRegVarIndex(onTab, &vars), 1);
    EXPECT_EQ(vars.GroupIdx(), 1);
    EXPECT_EQ(vars.TabIndex(), 2);
    EXPECT_EQ(AssignRegVarIndex(onTab, nullptr), -1);
    // The combo has no owner and was taken off the tab, so nothing else deletes it.
    delete onTab;
}

TEST(Registration, DataClientsAreNotifiedFromASnapshotSkippingRemovedOnes)
{
    QStringList log;
    TTestDataClient a("a", &log), b("b", &log), c("c", &log);
    QList<QPointer<QObject>> list{&a, &b, &c};
    // Removes b while the notification is running. The walk must still reach c, yet skip b because
    // it is no longer in the live list.
    a.OnNotify = [&] { list.removeAll(&b); };
    NotifyDataClientsEx(nullptr, list, 2);
    EXPECT_EQ(log, QStringList({"a:2", "c:2"}));
}

TEST(Registration, RefreshLoadableChildrenReloadsTheTreeDepthFirstOnce)
{
    using namespace RegistrationTest_impl;
    TRecordingManager mgr;
    TWinControl root;
    // All controls share one owner and differ only in their parent, so the expected order follows
    // the parents.
    auto* first = new TTestValueControl(&root);
    first->SetParent(&root);
    auto* inner = new TWinControl(&root);
    inner->SetParent(&root);
    auto* nested = new TTestValueControl(&root);
    nested->SetParent(inner);

    RefreshLoadableChildren(&root, &mgr);
    EXPECT_TRUE(mgr.Seen.isEmpty()) << "nothing without the manager's need-update flag";
    // The flag allows one reload and is cleared by it, as the last check shows.
    mgr.SetNeedUpdate(true);
    RefreshLoadableChildren(&root, &mgr);
    const QList<QObject*> depthFirst{&root, first, inner, nested};
    EXPECT_EQ(mgr.Seen, depthFirst);
    EXPECT_FALSE(mgr.GetNeedUpdate());
}

TEST(Registration, PropItemsAreReorderedAndExtendedToOtherImages)
{
    // The leading number is compared as a number, so 2 comes before 10; within a number, the names
    // are sorted. A prefix that is not a number raises an exception.
    EXPECT_EQ(ReOrderPropItems("10.b=2;2.Font.Size=8;2.Color=1;10.a=1", u';'),
              "2.Color=1;2.Font.Size=8;10.a=1;10.b=2");
    EXPECT_NE(ErrorText([] { ReOrderPropItems("x.a=1", u';'); }), "<no error>");

    QStringList keys{"img0|1.Color=5;1.Font.Size=9;2.Color=7", "img1|2.Color=3", "img2|"};
    // Copies the items numbered 1 from entry 0 to the other entries the callback accepts. Entry 1
    // keeps its own 2.Color=3, and entry 2 is rejected and stays empty.
    const int n = ExtendPropValues(0, "1", keys, [](int i) { return i != 2; });
    EXPECT_EQ(n, 2);
    EXPECT_EQ(keys[1], "img1|1.Color=5;1.Font.Size=9;2.Color=3");
    EXPECT_EQ(keys[2], "img2|");
}
