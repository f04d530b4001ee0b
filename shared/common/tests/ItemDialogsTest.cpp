/*
 * Drives four list dialogs as a user would: picking one item, ticking several, reordering within a
 * range and building an arrangement. Calls that block in a modal dialog need their answers
 * prepared first, so WhenModal is given a function before the call and that function presses the
 * buttons. Other tests fill a form directly and call its handlers. Both ways check the returned
 * value and also what the dialog leaves untouched in the caller's data.
 */
#include "BitBtn.h"
#include "CheckLst.h"
#include "Exception.h"
#include "MessageBoxService.h"
#include "ModalDriver.h"
#include "ScrollBox.h"
#include "StdCtrlsExt.h"
#include "TStrings.h"
#include "ufrmCheckItems.h"
#include "ufrmMoveItems.h"
#include "ufrmOrderItems.h"
#include "ufrmSelectItem.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QWheelEvent>
#include <array>
#include <gtest/gtest.h>

namespace {

QStringList Numbered(int n)
{
    QStringList items;
    for (int i = 0; i < n; ++i) items << QStringLiteral("item %1").arg(i);
    return items;
}

} // namespace

TEST(SelectItem, LongListsScrollAndTheStartIndexFallsBackToTheFirst)
{
    TfmSelectItem form;
    // Index 40 is one past the last of 40 items, so the first is selected; the form's height stops
    // at 600 and the rest scrolls.
    form.AcceptParams("Pick", Numbered(40), 40, false, {}, nullptr);
    EXPECT_EQ(form.ClientHeight(), 600);
    EXPECT_EQ(form.ContainerItemIndex(), 0);
    EXPECT_TRUE(qobject_cast<TRadioGroup*>(form.Container));
    EXPECT_GT(form.Container->Height(), form.scbxItems->ViewportSize().height());
    form.Show();
    // Lets the layout settle, so the scroll area has its real size when the wheel event arrives.
    QCoreApplication::processEvents();
    QWidget* viewport = form.scbxItems->ScrollArea()->viewport();
    // An angle of -120 is one notch downwards, expected to scroll by 30.
    QWheelEvent wheel(QPointF(5, 5), viewport->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    EXPECT_EQ(form.scbxItems->VertPosition(), 30);

    TfmSelectItem small;
    small.AcceptParams("Pick", {"first", "second"}, 1, false, {}, nullptr);
    EXPECT_EQ(small.ContainerItems()->Strings(0), "[000]: first");
    EXPECT_EQ(small.ContainerItems()->Strings(1), "[001]: second");
    EXPECT_EQ(small.ContainerItemIndex(), 1);
}

TEST(SelectItem, CloseCheckKeepsTheDialogOpenAndHiddenCancelMakesClosingAnAnswer)
{
    int asked = 0;
    bool openAfterRefusal = false;
    // The first click is refused with item 0 selected, and the dialog has to stay visible for the
    // second attempt with item 2.
    WhenModal<TfmSelectItem>([&openAfterRefusal](TfmSelectItem* f) {
        f->bbOk->PushButton()->click();
        QCoreApplication::processEvents();
        openAfterRefusal = f->isVisible();
        f->SetContainerItemIndex(2);
        f->bbOk->PushButton()->click();
    });
    int keys = -1;
    // The counter makes the first call false whatever is selected; the second passes because asked
    // is 2 and i is 2.
    const int chosen = SelectItemFromList("Pick", {"a", "b", "c"}, 0, false,
                                          [&asked](int i) { return ++asked > 1 && i == 2; }, &keys);
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(keys, 0);

    WhenModal<TfmSelectItem>([](TfmSelectItem* f) {
        f->SetContainerItemIndex(1);
        f->Close();
    });
    // With the last argument true there is no Cancel, so closing returns the selected item instead
    // of -1.
    EXPECT_EQ(SelectItemFromList("Pick", {"a", "b"}, 0, true), 1);

    WhenModal<TfmSelectItem>([](TfmSelectItem* f) { f->bbCancel->PushButton()->click(); });
    // Cancel gives -1 even though item 1 was selected from the start.
    EXPECT_EQ(SelectItemFromList("Pick", {"a", "b"}, 1), -1);
}

TEST(CheckItems, CaptionFlagsStartTheTicksAndOkWritesOneBitPerItem)
{
    // The upper four bits are set beforehand to show that writing four items leaves them alone.
    std::array<std::uint8_t, 1> bits{0xF0};
    QString copied;
    QStringList texts;
    // Reads the form while it is still open, since it exists only during the call below.
    WhenModal<TfrmCheckItems>([&](TfrmCheckItems* f) {
        texts = f->clbItems->Items()->ToStringList();
        f->bbCopy->PushButton()->click();
        copied = QGuiApplication::clipboard()->text();
        f->bbOk->PushButton()->click();
    });
    // The part after "|" sets the tick and is cut from the text: "+" and "1" tick, "0" or nothing
    // does not. Items 0 and 1 give 0x03, which with 0xF0 makes 0xF3.
    ASSERT_TRUE(CheckItemsInArray(MemBlock(bits), "Tick", {"A|+", "B|1", "C|0", "D"}, chkUseCaptions));
    EXPECT_EQ(texts, QStringList({"A", "B", "C", "D"}));
    EXPECT_EQ(copied, "1: A\r\n1: B\r\n0: C\r\n0: D\r\n");
    EXPECT_EQ(bits[0], 0xF3); // bits 0..3 written, the rest untouched
}

TEST(CheckItems, ItemsBeyondTheBlockAreNeitherReadNorWritten)
{
    // The fifth byte is a guard: the form is given four bytes, room for 32 of the 40 ticked items,
    // and must not touch it.
    std::array<std::uint8_t, 5> block{0, 0, 0, 0, 0x5A};
    TfrmCheckItems form;
    form.AcceptParams(std::span<const std::uint8_t>(block.data(), 4), "T", Numbered(40), chkAllTrue, false);
    form.GetCheckedBits(TMemBlock(block.data(), 4));
    EXPECT_EQ(block, (std::array<std::uint8_t, 5>{0xFF, 0xFF, 0xFF, 0xFF, 0x5A}));

    // The first byte is now 0xFF, so items 0 to 7 start ticked and items 8 and 9 have no bit to
    // read.
    form.AcceptParams(std::span<const std::uint8_t>(block.data(), 1), "T", Numbered(10), chkInputBits, false);
    EXPECT_TRUE(form.clbItems->Checked(7));
    EXPECT_FALSE(form.clbItems->Checked(8)); // past the block: not read
    // -1 inverts each tick: item 0 loses its own and item 9 gains one.
    form.SetValueForAll(-1);
    EXPECT_FALSE(form.clbItems->Checked(0));
    EXPECT_TRUE(form.clbItems->Checked(9));
}

TEST(OrderItems, RangeLimitsClicksMovesAndColours)
{
    TStringList list;
    // The number stored with an item has to travel with it when it moves, which the copied text
    // below shows.
    for (int i = 0; i < 5; ++i) list.AddIntObject(QStringLiteral("t%1").arg(i), 100 + i);
    std::vector<std::array<int, 2>> changes;
    QObject* told = nullptr;
    TOrderItemDlgParams params;
    // Items 1 to 3 may move; 0 and 4 are pinned and drawn grey.
    params.FirstIdx = 1;
    params.LastIdx = 3;
    params.ChangeProc = [&](QObject* l, int a, int b) {
        told = l;
        changes.push_back({a, b});
    };
    TfrmOrderItems form;
    form.AcceptParams("Order", &list, false, &params);
    EXPECT_EQ(form.ItemTextColor(0, false), clGrayText);
    EXPECT_EQ(form.ItemTextColor(4, false), clGrayText);
    EXPECT_EQ(form.ItemTextColor(4, true), clRed);
    EXPECT_EQ(form.ItemTextColor(2, false), clWindowText);
    EXPECT_EQ(form.lbxOrder->ItemIndex(), 1);
    // The selection starts at the first movable item, which has nowhere to go upwards.
    EXPECT_FALSE(form.sbnMoveUp->Enabled());

    form.lbxOrder->SetItemIndex(4);
    // Selecting in code does not run the handler, so it is called here; it pulls the selection
    // from 4 back to 3.
    form.lbxOrderClick(form.lbxOrder);
    EXPECT_EQ(form.lbxOrder->ItemIndex(), 3);
    // "First" means the start of the range: t3 goes from 3 to 1, and t0 stays on top.
    form.sbnMoveFirst->PushButton()->click();
    EXPECT_EQ(form.lbxOrder->Items()->ToStringList(), QStringList({"t0", "t3", "t1", "t2", "t4"}));
    EXPECT_EQ(form.lbxOrder->ItemIndex(), 1);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], (std::array<int, 2>{3, 1}));
    EXPECT_EQ(told, form.lbxOrder);

    TScopedRecordingMessageBoxes boxes;
    form.CopyListWithID();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("0: t0|100\r\n1: t3|103\r\n"));
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text, "Items with Index and ID were copied");
}

TEST(OrderItems, DropsOnlyWithinTheRange)
{
    QStringList items{"t0", "t1", "t2", "t3", "t4"};
    std::vector<std::array<int, 2>> changes;
    TOrderItemDlgParams params;
    params.FirstIdx = 1;
    params.LastIdx = 3;
    params.ChangeProc = [&](QObject*, int a, int b) { changes.push_back({a, b}); };
    TfrmOrderItems form;
    form.AcceptParams("Order", items, false, &params);
    form.Show();
    // Item rectangles are valid only after the list has been laid out.
    QCoreApplication::processEvents();
    QListWidget* list = form.lbxOrder->ListWidget();
    auto centre = [list](int row) { return list->visualItemRect(list->item(row)).center(); };
    // The selected row counts as the dragged one, so it matters to DragDropIndex as much as the
    // target does.
    form.lbxOrder->SetItemIndex(1);
    EXPECT_EQ(form.DragDropIndex(centre(3).x(), centre(3).y()), 3);
    EXPECT_EQ(form.DragDropIndex(centre(4).x(), centre(4).y()), -1);
    EXPECT_EQ(form.DragDropIndex(centre(0).x(), centre(0).y()), -1);
    // A drop through the list's own drag events: only its own items are taken.
    QMimeData mime;
    // The handler expects list box coordinates, while item rectangles are relative to the
    // viewport.
    const QPoint onThree = list->viewport()->mapTo(form.lbxOrder, centre(3));
    QDragMoveEvent foreign(onThree, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    form.lbxOrder->HandleDragEvent(&foreign, onThree);
    EXPECT_FALSE(foreign.isAccepted());
    // Marks the list as the origin of the drag, which is what makes the same move acceptable. It
    // is cleared after the drop, so no pointer to this form's list outlives the test.
    SetDragSource(form.lbxOrder);
    QDragMoveEvent own(onThree, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    form.lbxOrder->HandleDragEvent(&own, onThree);
    EXPECT_TRUE(own.isAccepted());
    QDropEvent drop(onThree, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    form.lbxOrder->HandleDragEvent(&drop, onThree);
    SetDragSource(nullptr);
    // The dropped item takes the target's place: t1 ends at 3 while t2 and t3 move up by one.
    EXPECT_EQ(form.lbxOrder->Items()->ToStringList(), QStringList({"t0", "t2", "t3", "t1", "t4"}));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], (std::array<int, 2>{1, 3}));
    form.lbxOrder->SetItemIndex(0);
    EXPECT_EQ(form.DragDropIndex(centre(2).x(), centre(2).y()), -1); // the dragged item is outside
}

TEST(MoveItems, DetectApplyAndArrange)
{
    TfrmMoveItems form;
    TStringList src;
    src.SetText("a\nb\nc");
    form.ShowMoveItemsDlg(&src);
    form.lbxDst->Items()->SetText("c\na\nb");
    form.DetectArList();
    // Each line reads target=source: "0=2" puts source item 2, "c", in first place.
    EXPECT_EQ(form.meArList->Lines()->ToStringList(), QStringList({"0=2", "1=0", "2=1"}));
    EXPECT_TRUE(form.btnApplyArList->Enabled());
    // Emptied so that the result can come only from the arrangement.
    form.lbxDst->Clear();
    form.ApplyArList();
    EXPECT_EQ(form.lbxDst->Items()->ToStringList(), QStringList({"c", "a", "b"}));

    TStringList list;
    list.SetText("a\nb\nc");
    // Reorders the list itself, with the same lines the form produced.
    ArrangeList(&list, form.meArList->Lines());
    EXPECT_EQ(list.ToStringList(), QStringList({"c", "a", "b"}));
}

TEST(MoveItems, BadArrangementsLeaveTheListsAsTheyWere)
{
    TfrmMoveItems form;
    TStringList src;
    src.SetText("a\nb\nc");
    form.ShowMoveItemsDlg(&src);
    // Contents unlike the source, so a partly applied arrangement would show.
    form.lbxDst->Items()->SetText("x\ny\nz");
    TScopedRecordingMessageBoxes boxes;
    // Two lines for three items: refused with a message, not an exception.
    form.meArList->Lines()->SetText("0=1\n1=0");
    form.ApplyArList();
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text, "Not equal count");
    // The first two lines are valid and the third is not a number. The lists must still be
    // unchanged after the exception, so nothing may be written before all lines are read.
    form.meArList->Lines()->SetText("0=1\n1=0\n2=q");
    EXPECT_THROW(form.ApplyArList(), Exception);
    EXPECT_EQ(form.lbxDst->Items()->ToStringList(), QStringList({"x", "y", "z"}));
    TStringList list;
    list.SetText("a\nb\nc");
    EXPECT_THROW(ArrangeList(&list, form.meArList->Lines()), Exception);
    EXPECT_EQ(list.ToStringList(), QStringList({"a", "b", "c"}));
}
