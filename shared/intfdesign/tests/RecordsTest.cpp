/*
 * Feeds small literal inputs to the framework's record types and compares the exact text or
 * numbers that come back: tree item text, form ids, selection descriptions, number ranges. The
 * client-list test works differently: two stub QObjects implement different sets of interfaces and
 * log the calls they receive, so the log shows which interface the list picked for an index. The
 * last test walks a generated table of interface identifiers and checks that each matches its
 * expected text and occurs once. The tests share no state, so they can run in any order.
 */
#include "TStrings.h"
#include "TestHelpers.h"
#include "uDataClients.h"
#include "uDesignTypes.h"
#include "uRegCommon.h"
#include "uRegCtlTypes.h"
#include "uRegVars.h"

#include <gtest/gtest.h>

#include <QSet>

TEST(Records, TreeItemText)
{
    TTreeItemRec rec;
    // Fields are found by their letter, so the absent T, D, C, A and O come out as empty text or
    // 0. Z is not part of the input: ToString writes it from Total, here 2 * 3 = 6.
    rec.FromString("N:Ua|S:2|Q:3", u'|');
    EXPECT_EQ(rec.Name, "Ua");
    EXPECT_EQ(rec.Size, 2);
    EXPECT_EQ(rec.Qty, 3);
    EXPECT_EQ(rec.Total(), 6);
    EXPECT_EQ(rec.ToString(), "N:Ua|T:|D:|C:|A:0|O:0|S:2|Q:3|Z:6");
    EXPECT_EQ(TTreeItemRec::GetRecValue("N:Ua|T:x", "T"), "x");
    EXPECT_EQ(TTreeItemRec::GetRecValue("N:Ua|T:x", "C"), "");

    TDesignFormDataRec fm = TDesignFormDataRec::Create(7, 8, 9);
    // Two parts are too few. The failed parse must leave the earlier 7, 8, 9 in place instead of
    // storing the 1 and 2 it could already read.
    EXPECT_FALSE(fm.LoadFromStr("1_2"));
    EXPECT_EQ(fm.DevID, 7);
    EXPECT_EQ(fm.FormID, 9);
    EXPECT_TRUE(fm.LoadFromStr("1_2_3"));
    EXPECT_EQ(fm.DevID, 1);
    EXPECT_EQ(fm.TreeID, 2);
    EXPECT_EQ(fm.FormID, 3);
}

TEST(Records, SelectionDescriptionList)
{
    TSelectionRec sel;
    sel.ItemPath = "Grp%\\Val";
    sel.ItemType = "num";
    sel.ItemSize = 2;
    sel.MultipleBits = true;
    sel.Choices = {"0=MinValue|1"};
    TStringList list;
    sel.SaveToList(&list);
    EXPECT_EQ(list.ToStringList(),
              QStringList({"[Item]", "ItemPath=Grp%\\Val", "ItemType=num", "ItemIndex=0", "BitIndex=0",
                           "Address=0", "ItemOffset=0", "ItemSize=2", "Countable=False", "MultipleBits=True",
                           "", "[Selections]", "0=MinValue|1"}));
    TStringList keyed;
    // The key is appended to both section names, giving [Item2] and [Selection2], where the list
    // without a key has [Item] and [Selections].
    sel.SaveToList(&keyed, "2");
    EXPECT_EQ(keyed[0], "[Item2]");
    EXPECT_TRUE(keyed.IndexOf("[Selection2]") > 0);
}

TEST(Records, SelectionConversions)
{
    TSelectionRec bin;
    bin.ItemType = "bin";
    // One choice packs a whole bit: 5 is the bit index, Mode the caption, and the part after the
    // bar is split at the semicolon into Off and On. Index 1 fails below because there is a single
    // choice.
    bin.Choices = {"5=Mode|Off;On"};
    TSelectionRec lst;
    EXPECT_FALSE(bin.ConvertBitTypeToList(1, lst, false));
    ASSERT_TRUE(bin.ConvertBitTypeToList(0, lst, false));
    EXPECT_EQ(lst.ItemType, "lst");
    EXPECT_EQ(lst.BitIndex, 5);
    EXPECT_EQ(lst.ItemCaption, "Mode");
    EXPECT_EQ(lst.Choices, QStringList({"Off", "On"}));

    TSelectionRec counted;
    counted.Countable = true;
    counted.Choices = {"Stage=2"};
    // The token value is the number in the choice plus the given index: "Stage=2" with 1 gives 2 +
    // 1 = 3, while the text before the equals sign becomes the caption.
    counted.SetCountableTokenValue(1);
    EXPECT_EQ(counted.ItemCaption, "Stage");
    EXPECT_EQ(counted.TokenValues, "3");
}

TEST(Records, RegVariablesAndNumberRecord)
{
    TRegVariables vars;
    EXPECT_EQ(vars.Name(), "RegVars");
    EXPECT_EQ(vars.property("LinkID").toString(), "$FFFFFFFF");
    TRegNumberRec rec;
    rec.SimpleInit("k", "t", 5);
    EXPECT_TRUE(rec.FEditEnabled);
    EXPECT_EQ(rec.FKey, "k");
    EXPECT_DOUBLE_EQ(rec.FParams.MinVal, 1);
    EXPECT_DOUBLE_EQ(rec.FParams.MaxVal, 5);
    EXPECT_DOUBLE_EQ(rec.FParams.IncVal, 1);
    EXPECT_EQ(rec.FParams.PrecVal, 0);
}

namespace RecordsTest_impl {

// A client offering several capabilities; records which one was used.
class TMultiClient : public QObject, public IListable, public IAcceptIndex, public IRegDataClient
{
    Q_OBJECT
    Q_INTERFACES(IListable IAcceptIndex IRegDataClient)
public:
    int GetItemCount() override { return 0; }
    int GetCurIndex() override { return 0; }
    // The three logging methods use different prefixes, so a test can tell by which interface an
    // index arrived.
    void SetCurIndex(int v) override { Calls << QStringLiteral("list %1").arg(v); }
    void AcceptList(TStrings*) override {}
    void OutputList(TStrings*) override {}
    void DeleteItem(int) override {}
    void ClearList() override {}
    QVariant GetData(int) override { return {}; }
    void AcceptIndexValue(int v) override { Calls << QStringLiteral("accept %1").arg(v); }
    int GetServerLink() override { return 0; }
    QObject* GetServerComp() override { return nullptr; }
    void NotifyServerOrClient(QObject*, int o) override { Calls << QStringLiteral("notify %1").arg(o); }
    QStringList Calls;
};

class TNotifyClient : public QObject, public IRegDataClient
{
    Q_OBJECT
    Q_INTERFACES(IRegDataClient)
public:
    int GetServerLink() override { return 0; }
    QObject* GetServerComp() override { return nullptr; }
    // Keeps the sender as well as the number, because the list has to pass its server here and not
    // itself.
    void NotifyServerOrClient(QObject* c, int o) override { Calls << qMakePair(c, o); }
    QList<QPair<QObject*, int>> Calls;
};

} // namespace RecordsTest_impl

TEST(Records, DataClientList)
{
    using namespace RecordsTest_impl;
    QObject server;
    TDataClientList list(&server);
    TMultiClient multi;
    TNotifyClient notify;
    list.Add(&multi);
    // Adding the same client again is ignored, so Count stays at 2 after three calls.
    list.Add(&multi);
    list.Add(&notify);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_TRUE(list.ApplyEnabled());
    // A negative index means that nothing is chosen and must not reach the clients.
    list.ApplyIndex(-1);
    EXPECT_TRUE(multi.Calls.isEmpty());
    list.ApplyIndex(2);
    // The client could take the index in three ways. IAcceptIndex wins, and exactly one entry
    // shows that it is not served a second time as a list or by notification.
    EXPECT_EQ(multi.Calls, QStringList{"accept 2"});
    ASSERT_EQ(notify.Calls.size(), 1);
    EXPECT_EQ(notify.Calls[0], qMakePair(static_cast<QObject*>(&server), 2));
    EXPECT_EQ(ErrorText([&] { list.Items(5); }), "TDataClientList.GetItems: Range violation with Index = 5");
    // Remove returns the position the client held, here 0, and IndexOf then reports -1.
    EXPECT_EQ(list.Remove(&multi), 0);
    EXPECT_EQ(list.IndexOf(&multi), -1);
}

TEST(Records, InterfaceIdentifiers)
{
    const QList<QPair<const char*, const char*>> table = {
#include "InterfaceTable.inc"
    };
    // Two interfaces with one identifier would make qobject_cast answer for the wrong one, so
    // every identifier is remembered and a repeat fails with its text.
    QSet<QString> seen;
    for (const auto& [iid, text] : table) {
        EXPECT_STREQ(iid, text);
        EXPECT_FALSE(seen.contains(QString::fromLatin1(iid))) << iid;
        seen.insert(QString::fromLatin1(iid));
    }
    // A fixed count makes the test fail when an entry is added to or dropped from the table, so
    // this number has to change along with it.
    EXPECT_EQ(seen.size(), 99);
    // The framework's identifiers do not collide with those of the object library.
    for (const char* other : {IHashControl_iid, ITitleAdjustable_iid, ICompListHolder_iid, IPageHolder_iid})
        EXPECT_FALSE(seen.contains(QString::fromLatin1(other)));
}

#include "RecordsTest.moc"
