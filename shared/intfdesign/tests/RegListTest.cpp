/*
 * Checks the list control that picks an item and passes the choice to its clients. Items come from
 * a description with numbered selections, taken by SetOutlook. SetCurIndex or an accepted change
 * event then tells the registered clients, in the order they were added, and fires the update
 * event. A list can also be linked to one other list with the same count, and it can join a pager
 * that encloses it. Helpers build the descriptions, and a shared string log records who was told
 * what.
 */
#include "Forms.h"
#include "MessageBoxService.h"
#include "RegistrationTest.h"
#include "TStrings.h"
#include "uRegList.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <memory>

namespace RegListTest_impl {

// The section header comes last in the fixed part, so lines a caller adds later still count as
// selections.
std::unique_ptr<TStringList> Description(const QString& type, const QStringList& selections)
{
    auto l = std::make_unique<TStringList>();
    for (const QString& s : QStringList{"[Item]", "ItemPath=MapSetingsB_UST\\Stg%", "ItemType=" + type,
                                        "ItemCaption=Stages", "TokenSizes=Stg=12", "TokenValues=0", "",
                                        "[Selections]"} +
                                selections)
        l->Add(s);
    return l;
}

// Goes through SetOutlook as real use does, with each item numbered by its place: {"A", "B"}
// becomes "0=A" and "1=B".
void Fill(TRegList& list, const QStringList& items)
{
    auto d = Description("struc", {});
    for (int i = 0; i < items.size(); ++i)
        d->Add(QStringLiteral("%1=%2").arg(i).arg(items[i]));
    list.SetOutlook(d.get());
}

// Takes the index as an embedded page panel does.
class TIndexTaker : public QObject, public IAcceptIndex
{
    Q_OBJECT
    Q_INTERFACES(IAcceptIndex)
public:
    explicit TIndexTaker(QStringList* log) : fLog(log) {}
    void AcceptIndexValue(int Value) override { fLog->append(QStringLiteral("accept:%1").arg(Value)); }

private:
    // Borrowed, so the log has to outlive the taker.
    QStringList* fLog;
};

} // namespace RegListTest_impl

TEST(RegList, ItemsFromCountableDescription)
{
    using namespace RegListTest_impl;
    TRegList list;
    // "x=C" has no number before the equals sign, so it is left out and two items remain.
    auto good = Description("struc", {"0=A", "1=B", "x=C"});
    EXPECT_TRUE(list.SetOutlook(good.get()));
    ASSERT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(list.GetItemText(1), "B");
    EXPECT_EQ(list.GetItemText(2), "");
    // The item's data is the number in front of its equals sign.
    EXPECT_EQ(list.GetData(0), 0);
    EXPECT_EQ(list.GetData(1), 1);
    EXPECT_EQ(list.GetCurIndex(), 0);
    EXPECT_EQ(list.GetLastErrorMessage(), "");
    EXPECT_EQ(list.Template(), "MapSetingsB_UST\\Stg%");
    EXPECT_EQ(list.TokenSizeStr(), "Stg=12");

    struct
    {
        std::unique_ptr<TStringList> text;
        const char* error;
    } const bad[] = {
        {Description("num", {"0=A"}), "TypeIdent is not 'struc'"},
        {std::make_unique<TStringList>(), "Bad param list structure"},
    };
    // The list still holds items from the good description. A refused one must empty it as well as
    // set the error, so no stale items can be chosen.
    for (const auto& k : bad) {
        EXPECT_FALSE(list.SetOutlook(k.text.get()));
        EXPECT_EQ(list.GetItemCount(), 0);
        EXPECT_EQ(list.GetLastErrorMessage(), k.error);
    }
}

TEST(RegList, LinksOneListClientOfTheSameCount)
{
    using namespace RegListTest_impl;
    TRegList server;
    TRegList same, more, empty;
    Fill(server, {"A", "B", "C"});
    Fill(same, {"1", "2", "3"});
    Fill(more, {"1", "2", "3", "4"});

    // Four items against three: an index of one list could have no match in the other, so the link
    // is refused and the error kept.
    server.SetClient(&more, 7, 1);
    EXPECT_FALSE(server.IsLinkActive());
    EXPECT_EQ(server.GetLastErrorMessage(), "Client ItemCount is not the same as that of the Server");

    // A link that works clears the earlier error. Its id is shown as a dollar sign and eight hex
    // digits, 0x2A as "$0000002A".
    server.SetClient(&same, 0x2A, 1);
    EXPECT_TRUE(server.IsLinkActive());
    EXPECT_EQ(server.GetLastErrorMessage(), "");
    EXPECT_EQ(server.ClientLink(), "$0000002A");
    server.SetCurIndex(2);
    EXPECT_EQ(same.GetCurIndex(), 2) << "the linked client follows the selection";

    // An empty client is offered the items: no leaves it unlinked without an error, yes fills and links it.
    TScopedRecordingMessageBoxes boxes;
    // The answers are used up in order: No for the first SetClient on the empty list, Yes for the
    // second.
    boxes.Answer({IDNO, IDYES});
    TRegList other;
    Fill(other, {"A", "B", "C"});
    other.SetClient(&empty, 5, 1);
    EXPECT_FALSE(other.IsLinkActive());
    EXPECT_EQ(other.GetLastErrorMessage(), "");
    EXPECT_EQ(empty.GetItemCount(), 0);
    // The refusal is not remembered: the same call asks again, which is why two requests are
    // recorded.
    other.SetClient(&empty, 5, 1);
    EXPECT_TRUE(other.IsLinkActive());
    EXPECT_EQ(empty.GetItemCount(), 3);
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "Request for assigning item list");
}

TEST(RegList, ChoiceReachesClientsInRegistrationOrder)
{
    using namespace RegListTest_impl;
    QStringList log;
    TRegList list;
    Fill(list, {"A", "B", "C"});
    TIndexTaker panel(&log);
    TTestDataClient group("group", &log);
    list.AddDataClient(&panel);
    list.AddDataClient(&group);
    // Adding the panel a second time has no effect: the count stays 2 and the panel is told once.
    list.AddDataClient(&panel);
    int updates = 0;
    list.SetUpdateEvent(TNotifyEvent([&](QObject*) { ++updates; }));

    list.SetCurIndex(2);
    EXPECT_EQ(log, QStringList({"accept:2", "group:2"}));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(list.GetClientCount(), 2);
    EXPECT_EQ(list.GetDataClientByIntf(IRegDataClient_iid), &group);
    EXPECT_EQ(list.GetLinkPage(), nullptr) << "no page list among the clients";

    // A refused change goes back to the previous item and tells nobody.
    log.clear();
    bool allow = false;
    list.SetPageChangingEvent([&](QObject*, bool& Allow) { Allow = allow; });
    // SetItemIndex only moves the selection, as a click would. The change event then asks for
    // permission and, when refused, puts the index back to 2.
    list.SetItemIndex(0);
    list.OnChangeEvent(&list);
    EXPECT_EQ(list.GetCurIndex(), 2);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(updates, 1);

    // Deleting the chosen last item chooses its neighbour and runs the change.
    allow = true;
    // Item 2 was both chosen and last, so index 1 takes over. That is a real change, so clients
    // and the update event hear of it.
    list.DeleteItem(2);
    EXPECT_EQ(list.GetCurIndex(), 1);
    EXPECT_EQ(log, QStringList({"accept:1", "group:2"})) << "a plain client reads the index itself";
    EXPECT_EQ(updates, 2);

    TRegList empty;
    // With no items there is nothing to reset to, so the index stays -1 for either argument.
    empty.ResetIndex(false);
    empty.ResetIndex(true);
    EXPECT_EQ(empty.GetCurIndex(), -1);
}

TEST(RegList, GoingTellsClientsThatAreStillThere)
{
    QStringList log;
    auto list = std::make_unique<TRegList>();
    TOperClient oper(&log);
    auto gone = std::make_unique<TTestDataClient>("gone", &log);
    list->AddDataClient(&oper);
    list->AddDataClient(gone.get());
    // This client goes before the list does. When the list is then destroyed it must skip the dead
    // client and tell only the one still alive.
    gone.reset();
    list.reset();
    EXPECT_EQ(log, QStringList({"remove", "0"}));
}

TEST(RegList, ListOperations)
{
    using namespace RegListTest_impl;
    TRegList list;
    Fill(list, {"A", "B", "C"});
    // Two positions are packed into the pointer argument, 2 in the high word and 1 in the low
    // word. Moving between them turns A, B, C into A, C, B.
    list.ExecOperation(reinterpret_cast<void*>(std::intptr_t((2 << 16) | 1)), lotMovePageEx);
    EXPECT_EQ(list.Items()->ToStringList(), QStringList({"A", "C", "B"}));
    // Position 7 does not exist, and the first item cannot go further up, so both calls leave the
    // order alone.
    list.ExecOperation(reinterpret_cast<void*>(std::intptr_t((7 << 16) | 1)), lotMovePageEx);
    list.ExecOperation(reinterpret_cast<void*>(std::intptr_t(0)), lotPageUp);
    EXPECT_EQ(list.Items()->ToStringList(), QStringList({"A", "C", "B"})) << "moves outside the items";
    list.ExecOperation(reinterpret_cast<void*>(std::intptr_t(0)), lotPageDown);
    EXPECT_EQ(list.Items()->ToStringList(), QStringList({"C", "A", "B"}));
    // A was loaded with the number 0 and now stands at index 1, still carrying it.
    EXPECT_EQ(list.GetData(1), 0) << "an item keeps its object when moved";

    // The new item goes in ahead of B and not at the end, so B moves from index 2 to 3. The search
    // writes its result into Key, with -1 for a text that is not found.
    TStringKeyRec add{"D", 1};
    list.ExecOperation(&add, lotAddPage);
    TStringKeyRec find{"B", 0}, missing{"Z", 0};
    list.ExecOperation(&find, lotFindIndex);
    list.ExecOperation(&missing, lotFindIndex);
    EXPECT_EQ(find.Key, 3);
    EXPECT_EQ(missing.Key, -1);
    int count = 0;
    list.ExecOperation(&count, lotGetCount);
    EXPECT_EQ(count, 4);
}

TEST(RegList, JoinsTheEnclosingPagerOnce)
{
    using namespace RegListTest_impl;
    TForm form;
    auto* pager = new TTestPager(&form);
    pager->SetParent(&form);
    auto* tab = new TTestTab(&form);
    // The list sits on a tab and not on the pager itself, so it has to climb more than one parent
    // to find it.
    tab->SetParent(pager);
    auto* list = new TRegList(&form);
    list->SetParent(tab);
    QList<TControl*> joined;
    pager->OnAddLister = [&](TControl* c, int option) {
        // Only calls with option 1 are counted as joining.
        if (option == 1) joined.append(c);
    };
    list->ResetState();
    EXPECT_TRUE(joined.isEmpty()) << "an empty list joins nothing";
    // Once it has items the list joins, and filling plus resetting must add up to one entry.
    Fill(*list, {"A"});
    list->ResetState();
    EXPECT_EQ(joined, QList<TControl*>{list});
}

#include "RegListTest.moc"
