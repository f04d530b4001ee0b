// The table visibility dialog over in-memory tables: the caller's rows split by their visible field and
// grouped by channel and phase, the moves between the lists in source order, the form's texts and
// layout, Escape, and a channel text with a quote taken as it stands.

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TFDMemTable.h"
#include "TField.h"
#include "TStrings.h"
#include "TreeView.h"
#include "ufrmTblFieldView.h"

#include <QKeyEvent>
#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One source row; Source stores Ident in the Key column and reads the texts as UTF-8.
struct TRow
{
    const char* Caption;
    const char* Ident;
    bool Visible;
    const char* Chanel;
    const char* Phase;
};

// Builds an open in-memory table holding the rows in the order given, which is the order the
// dialog must keep. The five column names are repeated in Fill, so renaming one here means
// renaming it there as well. The caller owns the table and keeps it alive while using it.
std::unique_ptr<TFDMemTable> Source(std::initializer_list<TRow> Rows)
{
    auto t = std::make_unique<TFDMemTable>();
    t->FieldDefs().Add(QStringLiteral("Name"), ftString, 80);
    t->FieldDefs().Add(QStringLiteral("Key"), ftString, 80);
    t->FieldDefs().Add(QStringLiteral("Shown"), ftBoolean);
    t->FieldDefs().Add(QStringLiteral("Ch"), ftString, 5);
    t->FieldDefs().Add(QStringLiteral("Ph"), ftString, 5);
    t->CreateDataSet();
    for (const TRow& r : Rows) {
        t->Append();
        t->FieldByName(QStringLiteral("Name"))->SetAsString(QString::fromUtf8(r.Caption));
        t->FieldByName(QStringLiteral("Key"))->SetAsString(QString::fromUtf8(r.Ident));
        t->FieldByName(QStringLiteral("Shown"))->SetAsBoolean(r.Visible);
        t->FieldByName(QStringLiteral("Ch"))->SetAsString(QString::fromUtf8(r.Chanel));
        t->FieldByName(QStringLiteral("Ph"))->SetAsString(QString::fromUtf8(r.Phase));
        t->Post();
    }
    return t;
}

// Passes the column names by role: caption, identifier, visible flag, channel, phase.
void Fill(TfrmTblFieldView& View, TFDMemTable* S)
{
    View.AddRecords(S, QStringLiteral("Name"), QStringLiteral("Key"), QStringLiteral("Shown"), QStringLiteral("Ch"),
                    QStringLiteral("Ph"));
}

QStringList Items(TListBox* List)
{
    QStringList out;
    for (int i = 0; i < List->Items()->Count(); ++i) out << List->Items()->Get(i);
    return out;
}

// Walks the table from its first record and leaves the cursor at the end, so a check of the
// current record must come before this call.
QList<int> Ids(TFDMemTable* T)
{
    QList<int> out;
    for (T->First(); !T->Eof(); T->Next()) out << T->FieldByName(QStringLiteral("Id"))->AsInteger();
    return out;
}

// "Value" (children indented by "-") of the tree's nodes, depth first.
QStringList Tree(TTreeView* Tv)
{
    QStringList out;
    for (int i = 0; i < Tv->Items()->Count(); ++i) {
        // The index runs over nodes of every level, parents before their children. The prefix is a
        // single dash however deep the node lies.
        TTreeNode* n = Tv->Items()->Item(i);
        out << (n->Parent() ? QStringLiteral("-") : QString()) + n->Text();
    }
    return out;
}

// Row positions serve as the expected ids: Ia is 0, Ib is 1 and Ua is 2. Ib is the one hidden row,
// and channel A has two phases while B has one.
const std::initializer_list<TRow> cRows{{"Ia", "ia", true, "A", "a"}, {"Ib", "ib", false, "A", "b"},
                                        {"Ua", "ua", true, "B", "a"}};

TEST(TblFieldView, TheRowsAreSplitByTheirVisibleFieldAndGroupedByChannel)
{
    TfrmTblFieldView view;
    auto source = Source(cRows);
    Fill(view, source.get());
    EXPECT_EQ(Items(view.lstLeft), QStringList({"Ia", "Ua"}));
    // The ids are source positions and not list positions, so the hidden Ib leaves a gap between 0
    // and 2.
    EXPECT_EQ(Ids(view.tblLeft), (QList<int>{0, 2}));
    EXPECT_EQ(Items(view.lstRight), QStringList{"Ib"});
    EXPECT_EQ(Ids(view.tblRight), (QList<int>{1}));
    // Channel A's row with phase a adds no child of its own, while its row with phase b does, so
    // three rows make three nodes.
    EXPECT_EQ(Tree(view.tvChanel), QStringList({"A", "-b", "B"}));
    // Collects Child from the records whose Id is 0, the top level: two channels give 1 and 2. The
    // second number of the pair is a constant.
    QList<std::pair<int, int>> tops;
    for (view.tblPhase->First(); !view.tblPhase->Eof(); view.tblPhase->Next())
        if (view.tblPhase->FieldByName(QStringLiteral("Id"))->AsInteger() == 0)
            tops << std::pair{view.tblPhase->FieldByName(QStringLiteral("Child"))->AsInteger(), 0};
    EXPECT_EQ(tops, (QList<std::pair<int, int>>{{1, 0}, {2, 0}}));

    // A missing or empty source changes nothing.
    view.AddRecords(nullptr, QStringLiteral("Name"), {}, {}, {}, {});
    // This table has its columns but no rows, so the names passed are valid and there is nothing
    // to read.
    auto empty = Source({});
    Fill(view, empty.get());
    EXPECT_EQ(Items(view.lstLeft), QStringList({"Ia", "Ua"}));
    EXPECT_EQ(view.tblPhase->RecordCount(), 3);
}

// ">" moves the current visible row and selects the first hidden one; "<<" then ">>" leave both lists in
// source order; "Да" and "Применить" change nothing.
TEST(TblFieldView, MovesKeepTheSourceOrder)
{
    TfrmTblFieldView view;
    auto source = Source(cRows);
    Fill(view, source.get());
    // Ia has id 0 and Ib id 1, so Ia must land above Ib in the hidden list instead of at its end.
    view.lstLeft->SetItemIndex(0);
    view.btnRight->Click();
    EXPECT_EQ(Items(view.lstLeft), QStringList{"Ua"});
    EXPECT_EQ(Items(view.lstRight), QStringList({"Ia", "Ib"}));
    EXPECT_EQ(view.lstRight->ItemIndex(), 0);
    // The list's selection and the table's current record have to agree: index 0 is selected and
    // the record is Ia's.
    EXPECT_EQ(view.tblRight->FieldByName(QStringLiteral("Ident"))->AsString(), QStringLiteral("ia"));
    // Ib returns between its neighbours, because 1 lies between 0 and 2.
    view.btnAllLeft->Click();
    EXPECT_EQ(Items(view.lstLeft), QStringList({"Ia", "Ib", "Ua"}));
    EXPECT_TRUE(Items(view.lstRight).isEmpty());
    view.btnAllRight->Click();
    EXPECT_EQ(Ids(view.tblRight), (QList<int>{0, 1, 2}));
    EXPECT_TRUE(view.tblLeft->IsEmpty());
    // The hidden list now holds ids 0, 1 and 2, so index 1 picks Ib from the middle.
    view.lstRight->SetItemIndex(1);
    view.btnLeft->Click();
    EXPECT_EQ(Items(view.lstLeft), QStringList{"Ib"});
    view.btnOK->Click();
    view.btnApply->Click();
    EXPECT_EQ(Items(view.lstLeft), QStringList{"Ib"});
    EXPECT_EQ(Items(view.lstRight), QStringList({"Ia", "Ua"}));
}

TEST(TblFieldView, TheFormsTextsLayoutPlacementAndEscape)
{
    TfrmTblFieldView view;
    EXPECT_EQ(view.Caption(), QStringLiteral("Видимость"));
    EXPECT_EQ(view.ClientWidth(), 535);
    EXPECT_EQ(view.ClientHeight(), 359);
    EXPECT_EQ(view.lblLeft->Caption(), QStringLiteral("Видимые"));
    EXPECT_EQ(view.lblRight->Caption(), QStringLiteral("Скрытые"));
    EXPECT_EQ(view.lblTree->Caption(), QStringLiteral("Видимость групп"));
    QStringList buttons;
    for (TButton* b : {view.btnRight, view.btnLeft, view.btnAllLeft, view.btnAllRight, view.btnOK, view.btnApply,
                       view.btnClose})
        buttons << b->Caption();
    EXPECT_EQ(buttons, QStringList({">", "<", "<<", ">>", "Да", "Применить", "Закрыть"}));
    // The placeholder is expected unexpanded in the key.
    EXPECT_EQ(view.frmStorage.Key(&view), QStringLiteral("%FORM_NAME%\\Placement"));

    view.show();
    view.resize(800, 400);
    QApplication::processEvents();
    // Calls the resize handler directly, so the widths checked below come from the panel's present
    // width.
    view.pnlChanelViewResize();
    // Integer division drops an odd pixel: a panel 801 wide gives (801 - 40) / 2 = 380 for each
    // side.
    const int half = (view.pnlChanelView->Width() - 40) / 2;
    EXPECT_EQ(view.pnlLeft->Width(), half);
    EXPECT_EQ(view.pnlRight->Width(), half);

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the result and the visibility can be
    // checked at once.
    QApplication::sendEvent(&view, &escape);
    EXPECT_EQ(view.ModalResult(), mrCancel);
    EXPECT_FALSE(view.isVisible());
}

// The channel's node is found by comparing its text: a quote in it is no part of any expression.
TEST(TblFieldView, AChannelWithAQuoteIsOneNodeWithItsPhase)
{
    TfrmTblFieldView view;
    // Both rows name the same channel, so the second must find the node made by the first; a
    // failed match would show as a second top node.
    auto source = Source({{"I1", "i1", true, "A'B", "a"}, {"I2", "i2", true, "A'B", "b"}});
    Fill(view, source.get());
    EXPECT_EQ(Tree(view.tvChanel), QStringList({"A'B", "-b"}));
}

} // namespace
