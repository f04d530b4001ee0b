/*
 * Drives a page list through the ways its pages and current page can change: descriptions, plain
 * lists, packed operations, and notifications from a combo or a list that acts as its server.
 * Notification code 1 makes a link and code 2 reports a change in the sender, so a test has to
 * send 1 before 2 means anything. Other tests cover form text, the order in which linked controls
 * are destroyed, and a page change handler that throws. Controls are mostly owned by a form local
 * to the test, which frees whatever the test has not deleted itself.
 */
#include "ExceptionGuard.h"
#include "FormStreaming.h"
#include "Forms.h"
#include "NavigationProbes.h"
#include "RegistrationTest.h"
#include "TStrings.h"
#include "uRegCombo.h"
#include "uRegControls.h"
#include "uRegEmbPanel.h"
#include "uRegList.h"
#include "uRegPager.h"
#include "uRegPglist.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <memory>

namespace RegPglistTest_impl {

QStringList Captions(TRegPglist& list)
{
    QStringList res;
    for (int i = 0; i < list.GetPageCount(); ++i)
        res << list.GetPageByIndex(i)->Caption();
    return res;
}

// The cast relies on the list holding nothing but TRegPage objects, which is true of pages made
// from a description.
QStringList TokenValues(TRegPglist& list)
{
    QStringList res;
    for (int i = 0; i < list.GetPageCount(); ++i)
        res << static_cast<TRegPage*>(list.GetPageByIndex(i))->TokenValueStr();
    return res;
}

} // namespace RegPglistTest_impl

TEST(RegPglist, PagesFromCountableDescription)
{
    using namespace RegPglistTest_impl;
    // The last part of the token value runs with the page index while earlier parts stay: "3|0"
    // gives "3|2" for page 2. A value that is no number still yields three pages, but with empty
    // token values.
    struct
    {
        const char* tokens;
        QStringList values;
    } const cases[] = {
        {"0", {"0", "1", "2"}},
        {"3|0", {"3|0", "3|1", "3|2"}},
        // Token values that cannot take the index: the page is made, with no token value.
        {"x", {"", "", ""}},
    };
    for (const auto& k : cases) {
        TForm form;
        auto* list = new TRegPglist(&form);
        list->SetParent(&form);
        auto d = NavDescription("struc", k.tokens, {"A", "B", "C"});
        EXPECT_TRUE(list->SetOutlook(d.get())) << k.tokens;
        EXPECT_EQ(Captions(*list), QStringList({"[A]", "[B]", "[C]"}));
        EXPECT_EQ(TokenValues(*list), k.values) << k.tokens;
        EXPECT_EQ(list->GetCurIndex(), 0);
        auto* last = static_cast<TRegPage*>(list->GetPageByIndex(2));
        EXPECT_EQ(last->Template(), "MapSetingsB_UST\\Stg%");
        EXPECT_EQ(last->TokenSizeStr(), "Stg=12");
        EXPECT_EQ(last->Owner(), &form) << "pages belong to the page list's owner";
        // Page 0 is current after the description is taken, so the last page has to be hidden.
        EXPECT_FALSE(last->Visible());
    }

    TForm form;
    auto* list = new TRegPglist(&form);
    auto d = NavDescription("struc", "0", {"A", "B", "C"});
    list->SetOutlook(d.get());
    list->SetOutlook(d.get());
    EXPECT_EQ(list->GetPageCount(), 6) << "a second description appends";

    // A rejected description returns false and leaves the six pages alone. Its reason is kept in
    // StoredError, while GetLastErrorMessage stays empty.
    struct
    {
        std::unique_ptr<TStringList> text;
        const char* error;
    } const bad[] = {
        {NavDescription("num", "0", {"A"}), "TypeIdent is not 'struc'"},
        {std::make_unique<TStringList>(), "Bad param list structure"},
    };
    for (const auto& k : bad) {
        EXPECT_FALSE(list->SetOutlook(k.text.get()));
        EXPECT_EQ(list->GetPageCount(), 6);
        EXPECT_EQ(list->StoredError(), k.error);
        EXPECT_EQ(list->GetLastErrorMessage(), "");
    }
}

TEST(RegPglist, CaptionsFromAList)
{
    using namespace RegPglistTest_impl;
    TForm form;
    auto* list = new TRegPglist(&form);
    TStringList four;
    four.AddStrings(QStringList{"a", "b", "c", "d"});
    list->AcceptList(&four);
    // QPointer turns null when the page is destroyed, so the test can tell a freed page from one
    // merely taken out of the list.
    QPointer<TControl> third = list->GetPageByIndex(2);
    TStringList two;
    // A caption that already has brackets does not get a second pair, and an empty one still
    // becomes "[]".
    two.AddStrings(QStringList{"[X]", ""});
    list->AcceptList(&two);
    EXPECT_EQ(Captions(*list), QStringList({"[X]", "[]"}));
    EXPECT_TRUE(third.isNull()) << "the pages past the list are freed";
    TStringList five;
    five.AddStrings(QStringList{"1", "2", "3", "4", "5"});
    list->AcceptList(&five);
    EXPECT_EQ(Captions(*list), QStringList({"[1]", "[2]", "[3]", "[4]", "[5]"}));
    EXPECT_EQ(list->GetCurIndex(), 0);

    TStringList out;
    list->OutputList(&out);
    EXPECT_EQ(out.Count(), 5);
    // Besides its text, an output entry carries the page itself as its object.
    EXPECT_EQ(out.QObjects(4), list->GetPageByIndex(4));
}

TEST(RegPglist, ListOperationsAndDeleting)
{
    using namespace RegPglistTest_impl;
    TForm form;
    auto* list = new TRegPglist(&form);
    auto d = NavDescription("struc", "0", {"A", "B", "C"});
    list->SetOutlook(d.get());
    // Two page indexes travel in one pointer-sized value, 2 in the high 16 bits and 1 in the low
    // 16. The pages are neighbours, so A, B, C becomes A, C, B. With 9 in the high part the order
    // must not change.
    list->ExecOperation(reinterpret_cast<void*>(std::intptr_t((2 << 16) | 1)), lotMovePageEx);
    EXPECT_EQ(Captions(*list), QStringList({"[A]", "[C]", "[B]"}));
    list->ExecOperation(reinterpret_cast<void*>(std::intptr_t((9 << 16) | 1)), lotMovePageEx);
    EXPECT_EQ(Captions(*list), QStringList({"[A]", "[C]", "[B]"})) << "a move outside the pages";
    // The record is both input and output: the name goes in without brackets, and Key comes back
    // as the page index, or -1 when no page has that name.
    TStringKeyRec b{"B", 0}, z{"Z", 0};
    list->ExecOperation(&b, lotFindIndex);
    list->ExecOperation(&z, lotFindIndex);
    EXPECT_EQ(b.Key, 2);
    EXPECT_EQ(z.Key, -1);
    // The new page goes in at index 0, in front of the existing ones, and not at the end.
    TStringKeyRec add{"N", 0};
    list->ExecOperation(&add, lotAddPage);
    EXPECT_EQ(Captions(*list), QStringList({"[N]", "[A]", "[C]", "[B]"}));

    list->DeleteItem(0);
    // The last of three pages is made current and then deleted, so index 2 no longer exists and
    // the current index has to fall back to 1.
    list->SetCurIndex(2);
    list->DeleteItem(2);
    EXPECT_EQ(list->GetPageCount(), 2);
    EXPECT_EQ(list->GetCurIndex(), 1) << "deleting the last page shows the one before";
    list->DeleteItem(1);
    list->DeleteItem(0);
    // With no pages left the current index is -1, and SetActiveIndex refuses both 0 and -1 instead
    // of reporting a change.
    EXPECT_EQ(list->GetCurIndex(), -1);
    EXPECT_FALSE(list->SetActiveIndex(0));
    EXPECT_FALSE(list->SetActiveIndex(-1));
}

TEST(RegPglist, FollowsItsSenderFromTheSecondNotification)
{
    TForm form;
    TNavProbeManager manager;
    auto* combo = new TRegCombo(&form);
    combo->SetParent(&form);
    for (const char* s : {"0", "1", "2"})
        combo->Items()->Add(s);
    // The combo stands at 1 before it is linked, so a page list that copied the sender's index on
    // linking would show up as a move from page 0.
    combo->SetItemIndex(1);
    auto* list = new TRegPglist(&form);
    list->SetParent(&form);
    list->SetManager(&manager);
    auto d = NavDescription("struc", "0", {"A", "B", "C"});
    list->SetOutlook(d.get());
    int changes = 0;
    list->SetPageChangeEvent(TNotifyEvent([&](QObject*) { ++changes; }));

    list->NotifyServerOrClient(combo, 1);
    EXPECT_EQ(list->GetCurIndex(), 0) << "the link itself changes no page";
    EXPECT_EQ(changes, 0);

    combo->SetItemIndex(2);
    list->NotifyServerOrClient(combo, 2);
    EXPECT_EQ(list->GetCurIndex(), 2);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(manager.Reloaded.isEmpty()) << "nothing pending, nothing reloaded";

    // The reload depends on the manager's pending flag: the change before this one reloaded
    // nothing because the flag was off. Now the new page is the first thing reloaded, and the flag
    // is cleared afterwards.
    manager.NeedUpdate = true;
    combo->SetItemIndex(1);
    list->NotifyServerOrClient(combo, 2);
    ASSERT_FALSE(manager.Reloaded.isEmpty());
    EXPECT_EQ(manager.Reloaded.first(), list->GetPageByIndex(1)) << "the new page's controls only";
    EXPECT_FALSE(manager.NeedUpdate);

    // A list selector sets the page directly and reloads nothing.
    manager.Reloaded.clear();
    // The flag is set again so that an empty Reloaded proves that this route skips the reload, not
    // that there was no work waiting.
    manager.NeedUpdate = true;
    TRegList selector;
    auto items = NavDescription("struc", "0", {"A", "B", "C"});
    selector.SetOutlook(items.get());
    selector.AddDataClient(list);
    selector.SetCurIndex(2);
    EXPECT_EQ(list->GetCurIndex(), 2);
    EXPECT_TRUE(manager.Reloaded.isEmpty());
}

TEST(RegPglist, ServerLinkDroppedOnlyWhileNotificationIsOn)
{
    TForm form;
    auto* server = new TRegList(&form);
    auto items = NavDescription("struc", "0", {"A", "B", "C"});
    server->SetOutlook(items.get());
    QPointer<TRegPglist> list = new TRegPglist(&form);
    auto d = NavDescription("struc", "0", {"A", "B", "C"});
    list->SetOutlook(d.get());
    // Once the link is made, NotifyKey reads 1 and an index change in the server is passed on to
    // the page list.
    server->SetClient(list, 9, 1);
    ASSERT_TRUE(server->IsLinkActive());
    EXPECT_EQ(list->NotifyKey(), 1);
    server->SetCurIndex(1);
    EXPECT_EQ(list->GetCurIndex(), 1) << "the linked page list follows";

    // From here NotifyKey reads -1, and deleting the page list no longer makes the server drop its
    // link.
    list->EnableNotification(true);
    EXPECT_EQ(list->NotifyKey(), -1);
    delete list.data();
    EXPECT_TRUE(server->IsLinkActive()) << "the server was not told";
    EXPECT_EQ(server->GetHashID() != 0, true);

    auto* other = new TRegPglist(&form);
    other->SetOutlook(d.get());
    server->SetClient(other, 9, 1);
    // Here EnableNotification was not called, so clearing the list both removes its pages and ends
    // the server's link.
    other->ClearList();
    EXPECT_FALSE(server->IsLinkActive());
    EXPECT_EQ(other->GetPageCount(), 0);

    // The hash is the link ID read as a number, where $ marks hexadecimal: "$0000000A" gives 10.
    // Text that is no number gives 0.
    struct
    {
        const char* link;
        int hash;
    } const hashes[] = {{"$0000000A", 10}, {"x", 0}};
    for (const auto& k : hashes) {
        other->SetLinkID(k.link);
        EXPECT_EQ(other->GetHashID(), k.hash) << k.link;
    }
}

TEST(RegPglist, FormTextKeepsPagesInOrder)
{
    using namespace RegPglistTest_impl;
    RegisterControls();
    TForm form;
    auto* list = new TRegPglist(&form);
    list->SetName("Pages");
    list->SetParent(&form);
    for (const char* c : {"A", "B", "C"})
        list->AddRegPage(c);
    // The same line ends are used for both texts, so the last comparison is exact: any property or
    // page order lost in reading would show.
    const QString text = WriteComponentToLines(&form).join("\r\n") + "\r\n";

    TForm read;
    ReadComponentFromText(&read, text);
    auto* copy = read.findChild<TRegPglist*>("Pages");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Captions(*copy), QStringList({"[A]", "[B]", "[C]"}));
    EXPECT_EQ(copy->GetCurIndex(), 0);
    // Visibility has to be right straight after reading, with the first page shown and the second
    // hidden, though nothing here selects a page.
    EXPECT_TRUE(copy->GetPageByIndex(0)->Visible());
    EXPECT_FALSE(copy->GetPageByIndex(1)->Visible());
    EXPECT_EQ(WriteComponentToLines(&read).join("\r\n") + "\r\n", text);
}

TEST(RegPglist, LinkedControlsDieInAnyOrder)
{
    // A list serving a page list (data sender and linked client), an embedded panel and a pager that
    // knows the list: whichever goes first, the others never call into it.
    for (const bool listFirst : {true, false}) {
        TForm form;
        auto* pager = new TRegPager(&form);
        pager->SetParent(&form);
        auto* tab = pager->AddRegTab("T");
        auto* list = new TRegList(&form);
        list->SetParent(tab);
        auto items = NavDescription("struc", "0", {"A", "B"});
        list->SetOutlook(items.get());
        auto* pages = new TRegPglist(&form);
        pages->SetParent(&form);
        auto d = NavDescription("struc", "0", {"A", "B"});
        pages->SetOutlook(d.get());
        auto* panel = new TRegEmbPnl(&form);
        // The panel sits on a page, so deleting the page list takes the panel along. The second
        // branch depends on this to see both clients leave at once.
        panel->SetParent(static_cast<TWinControl*>(pages->GetPageByIndex(1)));
        // Both ends are wired: the page list and the panel take the list as their sender, and the
        // list then gets the page list as its linked client. The page list counts once, which
        // makes two clients together with the panel.
        pages->NotifyServerOrClient(list, 1);
        panel->NotifyServerOrClient(list, 1);
        list->SetClient(pages, 5, 1);
        list->ResetState();
        ASSERT_EQ(pager->ChildListerCount(), 1);
        ASSERT_EQ(list->GetClientCount(), 2);

        if (listFirst) {
            delete list;
            EXPECT_EQ(pages->GetServerComp(), nullptr);
            EXPECT_EQ(panel->GetServerComp(), nullptr);
            // The pager had registered the list as a child lister, so firing its change event now
            // shows whether it still reaches for the deleted list.
            pager->OnChangeEvent(pager);
            delete pages;
        } else {
            delete pages; // with the panel on its page
            EXPECT_EQ(list->GetClientCount(), 0);
            EXPECT_FALSE(list->IsLinkActive());
            // Changing the index sends notifications, which must find neither the page list nor
            // the panel.
            list->SetCurIndex(1);
            delete list;
        }
        pager->OnChangeEvent(pager);
    }
}

TEST(RegPglist, FailingPageChangeReachesTheApplicationAndKeepsThePage)
{
    TForm form;
    auto* list = new TRegPglist(&form);
    auto d = NavDescription("struc", "0", {"A", "B", "C"});
    list->SetOutlook(d.get());
    QStringList reported;
    // The handler is application-wide and the new one captures a local string list, so the
    // previous one is put back before the test ends.
    const TExceptionHandler previous =
        SetApplicationExceptionHandler([&](const Exception& e) { reported << e.Message(); });
    bool fail = true;
    list->SetPageChangeEvent(TNotifyEvent([&](QObject*) {
        if (fail) throw Exception("GetSourceAndSize: Template 'MapUnknown' is not found for edtOrphan");
    }));
    // The handler's exception does not come out of SetActiveIndex. It goes to the application
    // handler, the call still returns true, and the page stays changed.
    EXPECT_TRUE(list->SetActiveIndex(2));
    EXPECT_EQ(list->GetCurIndex(), 2);
    fail = false;
    EXPECT_TRUE(list->SetActiveIndex(1));
    EXPECT_EQ(list->GetCurIndex(), 1);
    SetApplicationExceptionHandler(previous);
    EXPECT_EQ(reported, QStringList{"GetSourceAndSize: Template 'MapUnknown' is not found for edtOrphan"});
}
