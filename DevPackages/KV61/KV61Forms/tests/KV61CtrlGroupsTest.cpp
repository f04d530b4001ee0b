// Group layout by column and row order, the row records of the layout tables (tests/GroupRows.sql) and
// the special channels of a register.
#include "KV61/KV61Forms/Units/uCtrlGroups.h"
#include "KV61/KV61Forms/Units/uDBUtils.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "TFDConnection.h"
#include "TFDQuery.h"
#include "TestExceptions.h"
#include "uBasicLib.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace KV61;

TGroupPosRec Pos(int HOrder, int VOrder)
{
    TGroupPosRec p;
    p.FWidth = 200;
    p.FHeight = 120;
    p.HOrder = HOrder;
    p.VOrder = VOrder;
    p.FSpace = 5;
    p.FMargin = 10;
    p.FontSize = 9;
    return p;
}

QRect Bounds(const TWinControl* C)
{
    return {C->Left(), C->Top(), C->Width(), C->Height()};
}

class KV61CtrlGroups : public ::testing::Test
{
protected:
    void SetUp() override { parent.SetBounds(0, 0, 700, 500); }
    TPanel parent;
    TGroupDataList list{&TGroupBox::staticMetaObject};
};

TEST_F(KV61CtrlGroups, GroupsGoRightOfAndBelowThoseBefore)
{
    TWinControl* a = list.AddWinControl(Pos(1, 1), "МТЗ", &parent, {}, true);
    TWinControl* b = list.AddWinControl(Pos(2, 1), "", &parent, {}, true);
    TWinControl* c = list.AddWinControl(Pos(1, 2), "", &parent, {}, true);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(Bounds(a), QRect(10, 10, 200, 120));
    EXPECT_EQ(Bounds(b), QRect(215, 10, 200, 120)); // right of the first, at its top
    EXPECT_EQ(Bounds(c), QRect(10, 135, 200, 120)); // below the lower of the two
    EXPECT_TRUE(qobject_cast<TGroupBox*>(a));
    EXPECT_EQ(a->Parent(), &parent);
    EXPECT_EQ(qobject_cast<TGroupBox*>(a)->Caption(), "МТЗ");
    EXPECT_EQ(a->Font()->Size(), 9);

    // Overrides of width, height and font size; the same column as b, the same row as c.
    TGroupPosRec d = Pos(2, 2);
    d.GWidth = 150;
    d.GHeight = 80;
    d.GFontSize = 11;
    TWinControl* g = list.AddWinControl(d, "", &parent, {}, true);
    ASSERT_TRUE(g);
    EXPECT_EQ(Bounds(g), QRect(215, 135, 150, 80));
    EXPECT_EQ(g->Font()->Size(), 11);

    const TLongRec max = list.MaxPosValues();
    EXPECT_EQ(max.Lo, 415);
    EXPECT_EQ(max.Hi, 255);
    EXPECT_EQ(list.IndexOfPos(0, 1), 0); // 0 matches any column
    EXPECT_EQ(list.IndexOfPos(2, 0), 1);
    EXPECT_EQ(list.IndexOfPos(1, 2), 2);
    EXPECT_EQ(list.IndexOfPos(3, 0), -1);
    EXPECT_EQ(list.IndexOfNearestGroup(211, 131, true), 1); // b lies above and reaches past 211
    EXPECT_EQ(list.IndexOfNearestGroup(500, 131, true), -1);
}

TEST_F(KV61CtrlGroups, TheFirstGroupSitsAtTheMarginAndAGroupWithoutReferenceIsNotMade)
{
    EXPECT_EQ(Bounds(list.AddWinControl(Pos(3, 2), "", &parent, {}, true)).topLeft(), QPoint(10, 10));
    TGroupDataList shifted{&TGroupBox::staticMetaObject};
    const TLongRec s = shifted.CalcGroupPos(Pos(1, 1), {3, 4}, true);
    EXPECT_EQ(s.Lo, 13);
    EXPECT_EQ(s.Hi, 14);

    // Only a group at column 2, row 1: nothing to the left of column 1 or above row 2 to refer to.
    TGroupDataList only{&TGroupBox::staticMetaObject};
    auto* b = new TGroupBox(&parent);
    b->SetParent(&parent);
    b->SetBounds(215, 10, 200, 120);
    only.AddGroup(2, 1, b);
    const int children = int(parent.children().size());
    EXPECT_EQ(only.AddWinControl(Pos(1, 2), "x", &parent, {}, true), nullptr);
    EXPECT_EQ(int(parent.children().size()), children);
    // Without the order every group goes to the margin.
    EXPECT_EQ(Bounds(only.AddWinControl(Pos(1, 2), "", &parent, {}, false)).topLeft(), QPoint(10, 10));
}

class KV61GroupRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString path = dir.filePath(QStringLiteral("GroupRows.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_TEST_DB_DIR "/GroupRows.db"), path));
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        KV61::InitConnection(&con, path);
        q.SetConnection(&con);
    }
    TDataSet* Rows(const QString& Sql)
    {
        q.Open(Sql);
        return &q;
    }

    QTemporaryDir dir;
    TFDConnection con;
    TFDQuery q;
};

TEST_F(KV61GroupRows, RecordsFillFromTheirRows)
{
    TGroupInfoRec g;
    g.FillRec(Rows("SELECT * FROM Groups WHERE GroupID = 1"));
    EXPECT_EQ(g.GroupID, 1);
    EXPECT_EQ(g.GrpName, "grpMTZ");
    EXPECT_EQ(g.LangRec.Ru, "МТЗ");
    EXPECT_EQ(g.LangRec.En, "Overcurrent");
    EXPECT_EQ(g.LangRec.Ua, "МСЗ");
    EXPECT_EQ(g.LangRec.Lng, "");
    EXPECT_EQ(std::tuple(g.CSpace, g.CMargin, g.CapFontSize, g.GrpFontSize, g.GrpWidth, g.MinHeight),
              std::tuple(4, 6, 9, 8, 190, 60));
    EXPECT_TRUE(g.HiFirst);
    EXPECT_EQ(std::tuple(g.PosRec.FWidth, g.PosRec.FHeight, g.PosRec.HOrder, g.PosRec.VOrder, g.PosRec.FSpace,
                         g.PosRec.FMargin, g.PosRec.FontSize),
              std::tuple(200, 120, 1, 1, 5, 10, 9));
    EXPECT_EQ(std::tuple(g.PosRec.GWidth, g.PosRec.GHeight, g.PosRec.GFontSize), std::tuple(0, 0, 0));

    TGroupItemRec plain;
    plain.FillRec(Rows("SELECT * FROM GroupItems WHERE ID = 1"));
    EXPECT_EQ(plain.RegName, "SET_MTZ1_I");
    EXPECT_FALSE(plain.UseDialog); // null
    EXPECT_EQ(plain.BitNums, "0-3");
    EXPECT_EQ(plain.DisNums, "1-3,5");
    EXPECT_EQ(plain.HidNums, "7,300");
    EXPECT_EQ(std::tuple(plain.ALeft, plain.ATop, plain.AWidth, plain.AHeight, plain.Space, plain.Margin),
              std::tuple(-1, -1, -1, -1, -1, -1));
    TSmallBound bound{1, 1, 1, 1};
    EXPECT_FALSE(plain.UseBound(bound));

    TGroupItemRec placed;
    placed.FillRec(Rows("SELECT * FROM GroupItems WHERE ID = 2"));
    EXPECT_TRUE(placed.UseDialog);
    EXPECT_EQ(placed.BitNumber, 2);
    EXPECT_EQ(std::tuple(placed.Space, placed.Margin), std::tuple(3, 2));
    EXPECT_TRUE(placed.UseBound(bound));
    EXPECT_EQ(std::tuple(bound.FLeft, bound.FTop, bound.FWidth, bound.FHeight), std::tuple(-1, 30, -1, -1));

    TButtonItemRec button;
    button.FillRec(Rows("SELECT * FROM GroupButtons"));
    EXPECT_EQ(button.LangRec.En, "Write");
    EXPECT_EQ(std::tuple(button.PosRec.FWidth, button.PosRec.FHeight, button.PosRec.HOrder, button.PosRec.FontSize),
              std::tuple(90, 25, 2, 8));

    TItemDlgLinkRec link;
    link.FillRec(Rows("SELECT * FROM GroupDlgLinks"));
    EXPECT_EQ(std::tuple(link.ID, link.GrpName, link.ImgName, link.ProcName, link.Context),
              std::tuple(4, QString("grpMTZ"), QString("imgChar"), QString("ShowCharacteristic"), QString("MTZ1")));
    EXPECT_EQ(link.Ua, "Характеристика");
    EXPECT_EQ(std::tuple(link.FLeft, link.FTop, link.FWidth, link.FHeight, link.FontSize),
              std::tuple(8, 90, 120, 22, 8));
}

TEST_F(KV61GroupRows, SpecialChannelsOfARegisterAreTakenOnce)
{
    TSpecialChannels channels;
    TGroupItemRec item;
    item.FillRec(Rows("SELECT * FROM GroupItems WHERE ID = 1"));
    TryAddSpecialChannels(item, channels);
    ASSERT_TRUE(channels.contains("SET_MTZ1_I"));
    TByteSet disabled, hidden;
    for (int n : {1, 2, 3, 5})
        disabled.set(size_t(n));
    hidden.set(7); // 300 is no channel
    EXPECT_EQ(channels["SET_MTZ1_I"].Disabled, disabled);
    EXPECT_EQ(channels["SET_MTZ1_I"].Hidden, hidden);

    // An entry already there stays as it was.
    item.DisNums = "9";
    TryAddSpecialChannels(item, channels);
    EXPECT_EQ(channels["SET_MTZ1_I"].Disabled, disabled);

    TGroupItemRec none;
    none.FillRec(Rows("SELECT * FROM GroupItems WHERE ID = 2"));
    TryAddSpecialChannels(none, channels);
    EXPECT_FALSE(channels.contains("SET_MTZ2_I"));

    // A stored range of two billion numbers is refused instead of filling memory.
    TGroupItemRec huge;
    huge.FillRec(Rows("SELECT * FROM GroupItems WHERE ID = 3"));
    EXPECT_EQ(ExceptionText([&] { TryAddSpecialChannels(huge, channels); }),
              "Range '1-2000000000' has too many values");
    EXPECT_FALSE(channels.contains("SET_T1"));
}

} // namespace
