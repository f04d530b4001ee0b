// Property values from query lists, page-control tabs, list and grid captions and text, and pages
// moved into a scrollable area with the family's control utilities.
#include "KV61/KV61Forms/Units/uCtrlUtils.h"

#include "Classes.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Graphics.h"
#include "Grids.h"
#include "ListView.h"
#include "QueryList.h"
#include "ScrollBox.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "ValEdit.h"

#include <gtest/gtest.h>

#include <memory>

using namespace KV61;

namespace {

// Parses tab-indented text into a nested list, one leading tab per level. The caller owns the
// result, and a pointer taken with get() is valid only as long as it lives.
std::unique_ptr<TQueryList> QueryOf(const QString& text)
{
    auto list = std::make_unique<TQueryList>();
    list->ImportFromStrWithTabs(text, false);
    return list;
}

} // namespace

TEST(KV61CtrlUtilsPage, PropertyValuesFromAQueryList)
{
    TForm form(nullptr);
    auto* lbl = new TLabel(&form);
    lbl->SetName("lblA");
    lbl->SetParent(&form);
    // "@Self" addresses the form itself, other top lines a component by name, and nested names
    // join with dots, so Font, Size, 12 sets Font.Size to 12. lblNone matches no component, and
    // the second lblA entry ends at Caption without a value; neither may change anything.
    const auto values = QueryOf("@Self\n\tCaption\n\t\tОкно\nlblA\n\tFont\n\t\tSize\n\t\t\t12\n"
                                "lblNone\n\tCaption\n\t\tx\nlblA\n\tCaption\n");
    AssignPropValues(&form, values.get(), true);
    EXPECT_EQ(form.Caption(), "Окно");
    EXPECT_EQ(lbl->Font()->Size(), 12);
    EXPECT_EQ(lbl->Caption(), ""); // a line without a value is skipped

    QStringList seen;
    // The callback gets the dotted property path and the listed value, and what it returns is
    // assigned instead. It is not called for the unknown component or for the line without a
    // value, hence two names in seen.
    AssignPropValues(&form, values.get(), true, [&](const QString& name, const QString& value) {
        seen << name;
        return name == "Caption" ? QStringLiteral("'Другое'") : value;
    });
    EXPECT_EQ(seen, QStringList({"Caption", "Font.Size"}));
    EXPECT_EQ(form.Caption(), "Другое"); // the quotes taken off
    // A null list must be accepted.
    AssignPropValues(&form, nullptr, true);
}

TEST(KV61CtrlUtilsPage, TabsShownByIndexAndOptions)
{
    TForm form(nullptr);
    auto* pc = new TPageControl(&form);
    pc->SetParent(&form);
    const QStringList names = {"tsA", "tsB", "tsC"};
    for (const QString& name : names) {
        auto* ts = new TTabSheet(&form);
        ts->SetName(name);
        ts->SetPageControl(pc);
    }
    // Besides activating page 2 this hides tabs 0 and 1, which is the starting state for the
    // options below.
    ActivateOnlyOnePage(pc, 2);
    EXPECT_EQ(pc->ActivePageIndex(), 2);
    EXPECT_EQ(QList<bool>({pc->Pages(0)->TabVisible(), pc->Pages(1)->TabVisible(), pc->Pages(2)->TabVisible()}),
              QList<bool>({false, false, true}));

    // Options are keyed by tab name: 1 brings the hidden tsA back, while 0 keeps tsB hidden.
    const auto options = QueryOf("tsA\n\t1\ntsB\n\t0\n");
    SetVisibleTabsForPageControl(pc, options.get());
    EXPECT_TRUE(pc->Pages(0)->TabVisible());
    EXPECT_FALSE(pc->Pages(1)->TabVisible());
    // Null options leave visibility as it was, so tsB does not reappear.
    SetVisibleTabsForPageControl(pc, nullptr);
    EXPECT_FALSE(pc->Pages(1)->TabVisible());
}

TEST(KV61CtrlUtilsPage, GridTextAndCaptions)
{
    TStringGrid grid(nullptr);
    grid.SetColCount(2);
    grid.SetRowCount(3);
    // Three captions meet two columns: the surplus one is dropped and the column count stays. The
    // captions land in row 0.
    SetCustomGridColumnCaptions(&grid, "Key;Value;Extra", u';');
    grid.SetCells(0, 1, "a");
    grid.SetCells(1, 1, "1");
    grid.SetCells(0, 2, "b c");
    grid.SetCells(1, 2, "2");
    EXPECT_EQ(grid.Cells(1, 0), "Value");
    // The caption row is fixed and so left out. A cell with a space is quoted, and CRLF stands
    // between rows but not after the last one.
    EXPECT_EQ(GetCustomGridText(&grid, u';'), "a;1\r\n\"b c\";2"); // from the first non-fixed row
    // With a null separator the cell text is dropped and only the break between the two rows
    // remains.
    EXPECT_EQ(GetCustomGridText(&grid, QChar(0)), "\r\n");
    TEdit edit(nullptr);
    // A control that is not a grid gives an empty text.
    EXPECT_EQ(GetCustomGridText(&edit, u';'), "");

    TListView lv(nullptr);
    for (int i = 0; i < 2; ++i) lv.Columns()->Add();
    // The list view follows the same rule: the third caption has no column and is ignored.
    SetListViewColumnCaptions(&lv, "Имя|Значение|Лишнее", u'|');
    EXPECT_EQ(qobject_cast<TListColumn*>(lv.Columns()->Items(1))->Caption(), "Значение");
}

TEST(KV61CtrlUtilsPage, ValueListTextHasTheTitleRowFirst)
{
    TValueListEditor vle(nullptr);
    vle.Strings()->Add("a=1");
    vle.Strings()->Add("b c=2");
    // Unlike the string grid, the value list exports its title row, here with the default titles.
    EXPECT_EQ(GetCustomGridText(&vle, u';'), "Key;Value\r\na;1\r\n\"b c\";2");
    // Title row plus two pairs make three empty lines, hence two breaks.
    EXPECT_EQ(GetCustomGridText(&vle, QChar(0)), "\r\n\r\n");

    // The editor has just two columns, so the third caption must not enlarge TitleCaptions.
    SetCustomGridColumnCaptions(&vle, "Имя|Значение|Лишнее", u'|');
    EXPECT_EQ(vle.TitleCaptions()->Count(), 2);
    EXPECT_EQ(GetCustomGridText(&vle, u'|').section("\r\n", 0, 0), "Имя|Значение");
    // An empty caption text changes nothing; row 0 of Keys is the title row and still shows the
    // earlier caption.
    SetCustomGridColumnCaptions(&vle, "", u'|');
    EXPECT_EQ(vle.Keys(0), "Имя");

    // Without pairs the title row stands alone, with no trailing break.
    TValueListEditor empty(nullptr);
    EXPECT_EQ(GetCustomGridText(&empty, u';'), "Key;Value");
}

TEST(KV61CtrlUtilsPage, ChildrenMoveIntoAScrollableArea)
{
    TForm form(nullptr);
    auto* page = new TPanel(&form);
    page->SetParent(&form);
    page->SetBounds(0, 0, 100, 100);
    auto* a = new TEdit(&form);
    a->SetParent(page);
    a->SetBounds(10, 20, 50, 20);
    auto* b = new TEdit(&form);
    b->SetParent(page);
    // This edit reaches beyond the 100 by 100 page, to 140 across and 120 down. With the margin of
    // 20 the inner panel must become 160 by 140.
    b->SetBounds(40, 90, 100, 30);
    PutChildrenInScrollableArea(page, 20);

    // The former children now sit two levels down: the page holds the scroll box, the box holds a
    // panel, and the panel holds the edits.
    ASSERT_EQ(page->ControlCount(), 1);
    auto* box = qobject_cast<TScrollBox*>(page->Controls(0));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Align(), alClient);
    auto* panel = qobject_cast<TPanel*>(box->Controls(0));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(QRect(panel->Left(), panel->Top(), panel->Width(), panel->Height()), QRect(0, 0, 160, 140));
    EXPECT_EQ(a->Parent(), panel);
    // The panel starts at 0, 0, so the moved controls keep their coordinates.
    EXPECT_EQ(QRect(b->Left(), b->Top(), b->Width(), b->Height()), QRect(40, 90, 100, 30));

    // A page without children gets no scroll box.
    TPanel empty(nullptr);
    PutChildrenInScrollableArea(&empty, 20);
    EXPECT_EQ(empty.ControlCount(), 0);
}
