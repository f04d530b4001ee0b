/*
 * Fills a tool bar from plain lists and from descriptions, then clicks its buttons to see what
 * reaches the linked sender. A click first moves the bar's own index; a token is sent on top of
 * that when the bar has one. The sender is a stub that records its clients and the texts applied
 * to it, so the tests can compare them exactly.
 */
#include "TStrings.h"
#include "TestHelpers.h"
#include "uRegCtlTypes.h"
#include "uRegToolBar.h"

#include <QToolButton>
#include <gtest/gtest.h>

namespace RegToolBarTest_impl {

// A data sender that takes tokens, as a page list or panel does.
class TTokenSender : public QObject, public IRegDataServer, public IApplyToken
{
    Q_OBJECT
    Q_INTERFACES(IRegDataServer IApplyToken)
    Q_PROPERTY(int ApplyDataTypeCode MEMBER ApplyDataTypeCode)
public:
    void AddDataClient(QObject* c) override { Clients << c; }
    void RemoveDataClient(QObject* c) override { Clients.removeAll(c); }
    void UpdateDataClients() override {}
    // The stub always agrees to take tokens, so in these tests a missing token text is due to the
    // bar.
    bool ApplyTokenEnabled() override { return true; }
    bool ApplyTokenNameAndValue(const QString& Text) override
    {
        Applied << Text;
        return true;
    }
    // Exposed as a Qt property as well. It starts at 0 and holds adToken once the bar has linked
    // itself.
    int ApplyDataTypeCode = 0;
    QList<QObject*> Clients;
    QStringList Applied;
};

void Fill(TRegToolBar& bar, const QStringList& lines)
{
    TStringList list;
    for (const QString& s : lines)
        list.Add(s);
    bar.AcceptList(&list);
}

// Path and type are parameters so that a test can spoil one of them while the rest stays valid.
// The two entries under Selections become the buttons.
std::unique_ptr<TStringList> Description(const QString& path, const QString& type)
{
    auto l = std::make_unique<TStringList>();
    for (const QString& s :
         QStringList{"[Item]", "ItemPath=" + path, "ItemType=" + type, "ItemCaption=Stages",
                     "TokenSizes=Stg=12", "TokenValues=0", "", "[Selections]", "0=Stage 1", "1=Stage 2"})
        l->Add(s);
    return l;
}

} // namespace RegToolBarTest_impl

TEST(RegToolBar, ButtonsInLineOrderWithOneDownAndTheCurrentIndexGuarded)
{
    using namespace RegToolBarTest_impl;
    TWinControl owner;
    auto* bar = new TRegToolBar(&owner);
    bar->SetParent(&owner);
    Fill(*bar, {"One", "Two", "Three"});
    ASSERT_EQ(bar->GetItemCount(), 3);
    TStringList out;
    bar->OutputList(&out);
    ASSERT_EQ(out.Count(), 3);
    EXPECT_EQ(out.Strings(0) + out.Strings(1) + out.Strings(2), "OneTwoThree");
    EXPECT_TRUE(bar->Buttons(0)->Down());
    EXPECT_EQ(bar->GetCurIndex(), 0);
    EXPECT_EQ(bar->Buttons(1)->Owner(), &owner); // named components of the bar's owner
    EXPECT_NE(bar->Buttons(1)->Name(), bar->Buttons(2)->Name());
    EXPECT_LT(bar->Buttons(0)->Left(), bar->Buttons(2)->Left());

    // -1 and 3 lie just outside the three buttons and 0 is the button already down; none of them
    // may change the state.
    for (int bad : {-1, 3, 0}) {
        bar->SetCurIndex(bad);
        EXPECT_EQ(bar->GetCurIndex(), 0) << bad;
        EXPECT_TRUE(bar->Buttons(0)->Down()) << bad;
    }
    bar->SetCurIndex(2);
    EXPECT_FALSE(bar->Buttons(0)->Down());
    EXPECT_TRUE(bar->Buttons(2)->Down());

    Fill(*bar, {"A", "B"}); // refilled: old buttons gone
    EXPECT_EQ(bar->GetItemCount(), 2);
    EXPECT_EQ(bar->GetCurIndex(), 0);
}

TEST(RegToolBar, ClicksSendTheTokenOnlyWhenThereIsOneAndTheSenderTakesTokens)
{
    using namespace RegToolBarTest_impl;
    TWinControl owner;
    auto* bar = new TRegToolBar(&owner);
    bar->SetParent(&owner);
    Fill(*bar, {"One", "Two", "Three"});
    TTokenSender sender;
    // Code 1 links both ways: the bar becomes a client of the sender and remembers it as its
    // server.
    bar->NotifyServerOrClient(&sender, 1);
    EXPECT_EQ(sender.ApplyDataTypeCode, int(adToken));
    EXPECT_EQ(sender.Clients, QList<QObject*>{bar});
    EXPECT_EQ(bar->GetServerComp(), &sender);

    bar->Buttons(1)->ToolButton()->click();
    EXPECT_EQ(bar->GetCurIndex(), 1);
    EXPECT_TRUE(sender.Applied.isEmpty()); // no token yet

    bar->SetToken("Stg%");
    bar->Buttons(2)->ToolButton()->click();
    // The text is the token, an equals sign and the index of the clicked button, so the third
    // button sends "Stg%=2".
    EXPECT_EQ(sender.Applied, QStringList{"Stg%=2"});
    int down = 0;
    for (int i = 0; i < 3; ++i)
        down += bar->Buttons(i)->Down() ? 1 : 0;
    EXPECT_EQ(down, 1);

    bar->NotifyServerOrClient(&sender, 2); // a sender's change means nothing to the bar
    EXPECT_EQ(sender.Applied.size(), 1);
    // Code 0 undoes the link and takes the bar off the sender's client list.
    bar->NotifyServerOrClient(&sender, 0);
    EXPECT_TRUE(sender.Clients.isEmpty());
}

TEST(RegToolBar, SelectionsOfRepeatedStructuresOnly)
{
    using namespace RegToolBarTest_impl;
    TWinControl owner;
    auto* bar = new TRegToolBar(&owner);
    bar->SetParent(&owner);
    auto good = Description("MapSetingsB_UST\\Stg%", "struc");
    EXPECT_TRUE(bar->SetOutlook(good.get()));
    // The token is the last step of the item path, with its % sign. A path whose last step has
    // none is refused below as a bad structure.
    EXPECT_EQ(bar->GetToken(), "Stg%");
    EXPECT_EQ(bar->GetItemCount(), 2);
    EXPECT_EQ(bar->Buttons(1)->Caption(), "Stage 2");

    auto noRepeat = Description("MapSetingsB_UST\\Stg", "struc");
    // The tool bar throws on a bad description, where the page list returns false and stores the
    // message. ErrorText turns the exception into its text.
    EXPECT_EQ(ErrorText([&] { bar->SetOutlook(noRepeat.get()); }), "Bad param list structure");
    auto notStruc = Description("MapSetingsB_UST\\Stg%", "num");
    EXPECT_EQ(ErrorText([&] { bar->SetOutlook(notStruc.get()); }), "TypeIdent is not 'struc'");
    EXPECT_EQ(bar->GetItemCount(), 2); // the bar keeps its buttons
    EXPECT_EQ(bar->GetToken(), "Stg%");
}

#include "RegToolBarTest.moc"
