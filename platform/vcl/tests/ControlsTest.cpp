/*
 * Exercises the form controls against the Qt widgets beneath them: who owns and who parents a
 * control, how alignment, anchors and fonts pass from parent to child, and how properties,
 * colours, handles, messages and handlers behave. A test typically puts a form on the stack and
 * creates controls on the heap with that form as owner, so the form's end frees them. Expectations
 * are read twice where it matters, once from the control and once from its Qt widget, since the
 * two must stay in step. The helper form at the top supplies handlers that can be found by name
 * and a record of the messages it receives.
 */
#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "Graphics.h"
#include "Forms.h"
#include "Grids.h"
#include "Menus.h"
#include "MessageBoxService.h"
#include "Messages.h"
#include "ObjectHandles.h"
#include "Spin.h"
#include "TypInfo.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QIcon>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <gtest/gtest.h>

namespace {

// A form with a published handler, as form texts bind them by name.
class THandlerTestForm : public TForm
{
    Q_OBJECT
public:
    using TForm::TForm;
    int clicks = 0;
    // Message numbers in order of arrival, filled by WndProc; the parameters are not kept.
    std::vector<int> messages;
    // Q_INVOKABLE puts the method into Qt's meta-object, where it can be found by its text name.
    // The click test binds "btnOKClick" as a string, so a rename here has to be made there too;
    // the compiler will not notice a mismatch.
    Q_INVOKABLE void btnOKClick(QObject* Sender)
    {
        (void)Sender;
        ++clicks;
    }
    // The text has no full stop, while the message box is expected to show one: the step that
    // reports the error adds it.
    Q_INVOKABLE void btnFailClick(QObject*) { throw Exception(QStringLiteral("Device did not answer")); }

protected:
    // Records the number and does not pass the message on to TForm, so a message sent to this form
    // gets no default handling.
    void WndProc(TMessage& m) override { messages.push_back(m.Msg); }
};

} // namespace

TEST(Controls, OwnedWidgetThatDiesWithItsParentLeavesTheOwner)
{
    TForm form;
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    // A QPointer turns null when its object is destroyed, which lets the test look at the button
    // after the panel is gone without touching freed memory.
    QPointer<TButton> button = new TButton(&form);
    button->SetParent(panel);
    // Both count as components of the form although the button sits on the panel: the owner is set
    // by the constructor, the parent by SetParent.
    EXPECT_EQ(form.ComponentCount(), 2);
    EXPECT_EQ(button->Owner(), &form);
    EXPECT_EQ(button->Parent(), panel);
    EXPECT_EQ(button->parentWidget(), panel);
    // The panel takes its child button with it. The button must also leave the form's list, or the
    // form would free it a second time at the end of the test; hence the count falls from 2 to 0,
    // not to 1.
    delete panel;
    EXPECT_TRUE(button.isNull());
    EXPECT_EQ(form.ComponentCount(), 0);
    EXPECT_EQ(form.ControlCount(), 0);
}

TEST(Controls, OwnerFreesWidgetsParentedElsewhere)
{
    // On the heap because the test ends its life by hand while the host form still stands.
    auto* owner = new TComponent;
    TForm host;
    QPointer<TEdit> edit = new TEdit(owner);
    edit->SetParent(&host);
    // The reverse of the previous test: the owner goes first, and the edit must be freed and drop
    // out of the host's child list even though the host never owned it.
    delete owner;
    EXPECT_TRUE(edit.isNull());
    EXPECT_EQ(host.ControlCount(), 0);
}

TEST(Controls, NonWindowedChildrenAreListedFirst)
{
    TForm form;
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    // Added after the edit, yet expected at index 0: a label has no window of its own, and such
    // children are listed ahead of windowed ones whatever the order of insertion.
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    ASSERT_EQ(form.ControlCount(), 2);
    EXPECT_EQ(form.Controls(0), label);
    EXPECT_EQ(form.Controls(1), edit);
    EXPECT_THROW(form.Controls(2), Exception);
}

TEST(Controls, AlignmentFollowsKindThenChildOrder)
{
    TForm form;
    form.SetBounds(0, 0, 400, 300);
    // Gives the panel a square size before aligning it. Alignment then keeps one side and
    // stretches the other: a top panel keeps its height, a left panel its width, and the client
    // panel keeps neither.
    auto make = [&](TAlign align, int size) {
        auto* p = new TPanel(&form);
        p->SetBounds(0, 0, size, size);
        p->SetParent(&form);
        p->SetAlign(align);
        return p;
    };
    // Created first on purpose: the client panel must still get what the others leave, so creation
    // order cannot decide between different kinds of alignment.
    TPanel* client = make(alClient, 10);
    TPanel* top1 = make(alTop, 30);
    TPanel* top2 = make(alTop, 20);
    TPanel* left = make(alLeft, 50);
    TPanel* bottom = make(alBottom, 40);
    // Top and bottom panels are placed before the left one, and the client last. The tops take 30
    // and 20, so the rest starts at y 50; the bottom sits at 300 - 40 = 260; the left gets the
    // height between, 260 - 50 = 210; the client gets the width 400 - 50 = 350.
    EXPECT_EQ(top1->BoundsRect(), QRect(0, 0, 400, 30));
    EXPECT_EQ(top2->BoundsRect(), QRect(0, 30, 400, 20));
    EXPECT_EQ(bottom->BoundsRect(), QRect(0, 260, 400, 40));
    EXPECT_EQ(left->BoundsRect(), QRect(0, 50, 50, 210));
    EXPECT_EQ(client->BoundsRect(), QRect(50, 50, 350, 210));
    form.SetBounds(0, 0, 500, 300); // alignment is redone on resize
    EXPECT_EQ(client->BoundsRect(), QRect(50, 50, 450, 210));
    // A hidden control gives up its space, so the second top panel moves from y 30 to 0.
    top1->SetVisible(false);
    EXPECT_EQ(top2->BoundsRect(), QRect(0, 0, 500, 20));
}

TEST(Controls, AnchoredRightAndBottomFollowTheParent)
{
    TForm form;
    form.SetBounds(0, 0, 300, 200);
    auto* b = new TButton(&form);
    b->SetParent(&form);
    b->SetBounds(200, 150, 75, 25);
    // Replaces the left and top anchors, so the button moves and keeps its size. It ends 25 short
    // of the right edge (300 - 275) and 25 short of the bottom (200 - 175); in a parent of 400 by
    // 250 that puts it at 400 - 25 - 75 = 300 and 250 - 25 - 25 = 200.
    b->SetAnchors(TAnchors(akRight | akBottom));
    form.SetBounds(0, 0, 400, 250);
    EXPECT_EQ(b->BoundsRect(), QRect(300, 200, 75, 25));
}

TEST(Controls, FontFollowsTheParentUntilSetOwn)
{
    TForm form;
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    auto* label = new TLabel(&form);
    label->SetParent(panel);
    // Must travel two levels, from the form through the panel to the label.
    form.Font()->SetSize(12);
    EXPECT_EQ(label->Font()->Size(), 12);
    // The height is the size in pixels with a minus sign: 12 points at 96 dots per inch are 12 *
    // 96 / 72 = 16.
    EXPECT_EQ(label->Font()->Height(), -16);
    // Changing one attribute of the label's font cuts the whole font loose from the parent. The
    // label therefore keeps size 12 when the form goes to 8, while the panel, which changed
    // nothing, follows.
    label->Font()->SetStyle(TFontStyles(fsBold));
    EXPECT_FALSE(label->ParentFont());
    form.Font()->SetSize(8);
    EXPECT_EQ(label->Font()->Size(), 12);
    EXPECT_EQ(panel->Font()->Size(), 8);
}

TEST(Controls, PageControlShowsOnlyTheActiveSheet)
{
    TForm form;
    auto* pgc = new TPageControl(&form);
    pgc->SetParent(&form);
    auto* s0 = new TTabSheet(&form);
    s0->SetPageControl(pgc);
    s0->SetCaption(QStringLiteral("First"));
    auto* s1 = new TTabSheet(&form);
    s1->SetPageControl(pgc);
    EXPECT_EQ(pgc->PageCount(), 2);
    // The first page became active without being chosen, and adding a second did not displace it.
    EXPECT_EQ(pgc->ActivePage(), s0);
    EXPECT_EQ(s1->Parent(), pgc);
    EXPECT_EQ(s1->PageIndex(), 1);
    int changes = 0;
    pgc->SetOnChange(TNotifyEvent([&](QObject*) { ++changes; }));
    pgc->TabBar()->setCurrentIndex(1); // as a user click does
    EXPECT_EQ(pgc->ActivePage(), s1);
    EXPECT_TRUE(s1->Visible());
    EXPECT_FALSE(s0->Visible());
    EXPECT_EQ(changes, 1);
    // Asked first, with the page about to show; a refusal keeps the page and tells nothing.
    TTabSheet* askedFor = nullptr;
    pgc->OnChanging = [&](QObject*, bool& allow) {
        // ChangingTo names the page only while the question is open; it is checked to be null
        // again afterwards.
        askedFor = pgc->ChangingTo();
        allow = false;
    };
    // The bar itself moves to tab 0 before the refusal is known, so the control has to put it back
    // to 1. The counter staying at 1 shows that putting it back does not count as a change.
    pgc->TabBar()->setCurrentIndex(0);
    EXPECT_EQ(askedFor, s0);
    EXPECT_EQ(pgc->ActivePage(), s1);
    EXPECT_EQ(pgc->TabBar()->currentIndex(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(pgc->ChangingTo(), nullptr);
    // Takes the question away, so that the steps below are not refused by the handler.
    pgc->OnChanging = {};
    // Hides the tab without removing the page: the page has no place in the bar (-1), and the bar
    // is down to one tab.
    s1->SetTabVisible(false);
    EXPECT_EQ(s1->TabIndex(), -1);
    EXPECT_EQ(pgc->TabBar()->count(), 1);
    // A page deleted directly must leave the control's list, and the remaining page becomes
    // active.
    delete s1;
    EXPECT_EQ(pgc->PageCount(), 1);
    EXPECT_EQ(pgc->ActivePage(), s0);
}

// The tab bar shows the captions and pictures of the pages whose tabs are visible, in page order, with
// the active page's tab current (the first tab while no visible page is active), whatever changed.
TEST(Controls, PageControlTabsFollowThePages)
{
    TForm form;
    auto* pgc = new TPageControl(&form);
    pgc->SetParent(&form);
    // Shown before the pages are added, so the steps below run on a control that is on screen.
    form.show();
    // A plain picture of one colour, so the pixel read back from the middle of a tab's icon
    // identifies it.
    auto solid = [](QRgb c) {
        QImage i(8, 8, QImage::Format_RGB32);
        i.fill(c);
        return i;
    };
    // The red parts, 255 and 0, are what tells the two pictures apart in the expected texts.
    pgc->SetImages({solid(qRgb(255, 0, 0)), solid(qRgb(0, 255, 0))});
    TTabSheet* sheets[4];
    for (int i = 0; i < 4; ++i) {
        sheets[i] = new TTabSheet(&form);
        // The caption is set before the page joins the control, so the new tab has to pick up a
        // caption that already exists.
        sheets[i]->SetCaption(QStringLiteral("p%1").arg(i));
        sheets[i]->SetPageControl(pgc);
    }
    // What the bar shows: "caption:picture", the picture as its colour's red part or "-" for none.
    auto bar = [&] {
        // Reads the Qt bar and not the page control, and ends with "@" and the current tab. "p0:-
        // p1:255 @0" would be two tabs, the second with the red picture, the first one current.
        QStringList tabs;
        for (int i = 0; i < pgc->TabBar()->count(); ++i) {
            const QIcon icon = pgc->TabBar()->tabIcon(i);
            tabs << pgc->TabBar()->tabText(i) + ":" +
                        (icon.isNull() ? QStringLiteral("-")
                                       : QString::number(qRed(icon.pixmap(8, 8).toImage().pixel(4, 4))));
        }
        return tabs.join(' ') + " @" + QString::number(pgc->TabBar()->currentIndex());
    };
    // The steps form one story: they run in order on the same control, and each expected text is
    // the whole bar after that step. Inserting or reordering a step changes the expectations of
    // those after it.
    const struct
    {
        const char* change;
        std::function<void()> make;
        const char* shown;
    } steps[] = {
        {"built", [] {}, "p0:- p1:- p2:- p3:- @0"},
        {"pictures",
         [&] {
             // Picture 0 is red, so page 1 shows 255; picture 1 is green, so page 2 shows 0, which
             // differs from "-", no picture.
             sheets[1]->SetImageIndex(0);
             sheets[2]->SetImageIndex(1);
         },
         "p0:- p1:255 p2:0 p3:- @0"},
        {"a picture out of range", [&] { sheets[3]->SetImageIndex(5); }, "p0:- p1:255 p2:0 p3:- @0"},
        {"renamed", [&] { sheets[2]->SetCaption("two"); }, "p0:- p1:255 two:0 p3:- @0"},
        {"active", [&] { pgc->SetActivePage(sheets[2]); }, "p0:- p1:255 two:0 p3:- @2"},
        {"a tab hidden", [&] { sheets[1]->SetTabVisible(false); }, "p0:- two:0 p3:- @1"},
        {"moved", [&] { sheets[0]->SetPageIndex(3); }, "two:0 p3:- p0:- @0"},
        {"other pictures",
         [&] {
             // Pages keep their index, not the picture: page 2 stays at index 1 and now shows 128.
             // Page 1 is hidden at this moment, and its new picture 0 (red part 0) is seen once
             // its tab returns.
             pgc->SetImages({solid(qRgb(0, 0, 255)), solid(qRgb(128, 0, 0))});
         },
         "two:128 p3:- p0:- @0"},
        {"picture taken away", [&] { sheets[2]->SetImageIndex(-1); }, "two:- p3:- p0:- @0"},
        {"the active tab hidden", [&] { sheets[2]->SetTabVisible(false); }, "p3:- p0:- @0"},
        {"shown again",
         [&] {
             // Both tabs return in page order, ahead of p3 and p0. Page 2 stayed the active page
             // while its tab was hidden, so the bar goes back to it, at position 1.
             sheets[1]->SetTabVisible(true);
             sheets[2]->SetTabVisible(true);
         },
         "p1:0 two:- p3:- p0:- @1"},
        {"removed", [&] { delete sheets[3]; }, "p1:0 two:- p0:- @1"},
        // A click whose question renames a page: the bar changes under the click, which still goes on.
        {"renamed while a click asks",
         [&] {
             // This handler stays in place until the next step replaces it.
             pgc->OnChanging = [&](QObject*, bool& allow) {
                 sheets[0]->SetCaption("zero");
                 allow = true;
             };
             // Tab 2 is page 0 at this point, since it was moved to the end and page 3 is gone.
             pgc->TabBar()->setCurrentIndex(2);
         },
         "p1:0 two:- zero:- @2"},
        {"renamed while a refused click asks",
         [&] {
             // Here the rename must stay although the switch is refused: the first tab reads
             // "one", and the current tab returns to 2.
             pgc->OnChanging = [&](QObject*, bool& allow) {
                 sheets[1]->SetCaption("one");
                 allow = false;
             };
             pgc->TabBar()->setCurrentIndex(0);
             // Taken off so that nothing after this step is asked or refused.
             pgc->OnChanging = nullptr;
         },
         "one:0 two:- zero:- @2"},
    };
    for (const auto& step : steps) {
        // Each step acts first and is then compared; its name appears in the failure message to
        // tell which one broke.
        step.make();
        EXPECT_EQ(bar(), step.shown) << step.change;
    }
    // The refused click in the last step left the page chosen by the click before it.
    EXPECT_EQ(pgc->ActivePage(), sheets[0]);
}

// A page chosen from code once the control is shown is asked and told as a click; while the control is
// being built it only switches; from inside its own change it only switches too.
TEST(Controls, PageControlChangesFromCodeAsAClickOnceShown)
{
    TForm form;
    auto* pgc = new TPageControl(&form);
    pgc->SetParent(&form);
    TTabSheet* sheets[3];
    for (TTabSheet*& s : sheets) {
        s = new TTabSheet(&form);
        s->SetPageControl(pgc);
    }
    QStringList told;
    // Read by the handler at the time of the question, so the test can switch from agreeing to
    // refusing later on. The handler's own parameter differs from it by the capital letter alone.
    bool allow = true;
    pgc->OnChanging = [&](QObject*, bool& Allow) {
        told << QStringLiteral("leave %1").arg(pgc->ActivePageIndex());
        Allow = allow;
    };
    pgc->SetOnChange(TNotifyEvent([&](QObject*) {
        told << QStringLiteral("show %1").arg(pgc->ActivePageIndex());
        // Moves on to page 2 from within the report of page 1. Were this second change asked and
        // told as well, the log would go on with "leave 1" and "show 2".
        if (pgc->ActivePage() == sheets[1]) pgc->SetActivePage(sheets[2]);
    }));
    // The form is not shown yet, so the page changes silently and the log stays empty.
    pgc->SetActivePage(sheets[1]);
    EXPECT_TRUE(told.isEmpty());
    // Back to page 0, so that the first change after showing starts there and logs "leave 0".
    pgc->SetActivePage(sheets[0]);
    form.show();
    pgc->SetActivePage(sheets[1]);
    // The question comes while the old page is still active, the report once the new one is.
    EXPECT_EQ(told, QStringList({"leave 0", "show 1"}));
    EXPECT_EQ(pgc->ActivePage(), sheets[2]);
    EXPECT_EQ(pgc->TabBar()->currentIndex(), 2);
    allow = false;
    pgc->SetActivePageIndex(0);
    EXPECT_EQ(pgc->ActivePage(), sheets[2]);
    EXPECT_EQ(pgc->TabBar()->currentIndex(), 2);
}

// With MultiLine the tabs of a control narrower than its tabs wrap into rows inside its width: every tab
// is whole on screen, none behind scroll arrows, the pages start below the rows, and a click on a tab of a
// lower row shows its page.
TEST(Controls, MultiLinePageControlShowsEveryTabInRows)
{
    TForm form;
    // Larger than the page control, so the form does not cut into the 700 by 400 that the tabs are
    // measured against.
    form.resize(720, 420);
    auto* pgc = new TPageControl(&form);
    pgc->SetParent(&form);
    pgc->SetBounds(0, 0, 700, 400);
    pgc->SetMultiLine(true);
    QList<TTabSheet*> sheets;
    for (int i = 1; i <= 16; ++i) {
        auto* s = new TTabSheet(&form);
        s->SetPageControl(pgc);
        s->SetCaption(QStringLiteral("Конфигурация %1").arg(i));
        sheets << s;
    }
    form.show();
    // Lets pending layout and show events run before tab positions are read.
    QCoreApplication::processEvents();
    // Collects the distinct top edges of the tabs, one for each row.
    QSet<int> rows;
    for (int i = 0; i < 16; ++i) {
        const QRect tab = pgc->TabRect(i);
        EXPECT_TRUE(QRect(0, 0, 700, 400).contains(tab)) << i;
        // A tab must be wider than its text, so that the caption is not shortened to fit.
        EXPECT_GT(tab.width(), pgc->TabBar()->fontMetrics().horizontalAdvance(sheets[i]->Caption())) << i;
        rows.insert(tab.top());
    }
    EXPECT_GT(rows.size(), 1);
    // The child widgets of a Qt tab bar include its scroll buttons; none may be visible.
    for (QWidget* arrow : pgc->TabBar()->findChildren<QWidget*>())
        EXPECT_FALSE(arrow->isVisible());
    // The last tab lies in the lowest row, so a page that starts beneath it starts beneath all
    // rows.
    EXPECT_GT(sheets[0]->y(), pgc->TabRect(15).bottom());

    // TabRect counts from the page control's corner, while a mouse event needs a point relative to
    // the tab bar.
    const QPoint at = pgc->TabRect(15).center() - pgc->TabBar()->pos();
    // A real press is sent instead of setting the current index, because finding the tab under the
    // mouse in a lower row is what is being tested.
    QMouseEvent press(QEvent::MouseButtonPress, at, pgc->TabBar()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pgc->TabBar(), &press);
    EXPECT_EQ(pgc->ActivePage(), sheets[15]);
    EXPECT_TRUE(sheets[15]->isVisible());
    EXPECT_GT(sheets[15]->y(), pgc->TabRect(15).bottom());

    // Without MultiLine the same tabs scroll in one row.
    pgc->SetMultiLine(false);
    EXPECT_EQ(pgc->TabRect(15).top(), pgc->TabRect(0).top());
}

TEST(Controls, PublishedPropertiesUseThePlatformNamesAndTexts)
{
    TForm form;
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    // The property name is given in lower case and must still be found.
    SetPropValue(label, QStringLiteral("align"), QStringLiteral("alClient"));
    EXPECT_EQ(label->Align(), alClient);
    EXPECT_EQ(GetPropValue(label, QStringLiteral("Align")).toString(), QStringLiteral("alClient"));
    // With false as the last argument the value comes back as its number and not as its name.
    EXPECT_EQ(GetPropValue(label, QStringLiteral("Align"), false).toInt(), int(alClient));
    // Sets are read with or without spaces after the comma but written without them. Brackets may
    // also be left out, as the single name further down shows.
    SetPropValue(label->Font(), QStringLiteral("Style"), QStringLiteral("[fsBold, fsItalic]"));
    EXPECT_EQ(label->Font()->Style(), TFontStyles(fsBold | fsItalic));
    EXPECT_EQ(GetPropValue(label->Font(), QStringLiteral("Style")).toString(),
              QStringLiteral("[fsBold,fsItalic]"));
    SetPropValue(label->Font(), QStringLiteral("Style"), QStringLiteral("fsUnderline"));
    EXPECT_EQ(label->Font()->Style(), TFontStyles(fsUnderline));
    // An unknown name raises an error, also when it stands beside a valid one in a set.
    EXPECT_THROW(SetPropValue(label, QStringLiteral("Align"), QStringLiteral("alMiddle")), Exception);
    EXPECT_THROW(SetPropValue(label->Font(), QStringLiteral("Style"), QStringLiteral("[fsBold,fsHeavy]")),
                 Exception);
    SetPropValue(label, QStringLiteral("Visible"), QStringLiteral("False"));
    EXPECT_FALSE(label->Visible());
    EXPECT_THROW(SetPropValue(label, QStringLiteral("Width"), QStringLiteral("wide")), Exception);
    SetPropValue(label, QStringLiteral("Color"), QVariant(int(clBtnFace)));
    EXPECT_EQ(label->Color(), clBtnFace);
    // Qt's own properties are not published.
    EXPECT_FALSE(IsPublishedProp(label, QStringLiteral("objectName")));
    EXPECT_FALSE(IsPublishedProp(label, QStringLiteral("geometry")));
    EXPECT_EQ(PropKind(GetPropInfo(label, QStringLiteral("Font"))), tkClass);
    EXPECT_EQ(PropKind(GetPropInfo(label, QStringLiteral("OnClick"))), tkMethod);
    EXPECT_EQ(PropKind(GetPropInfo(label, QStringLiteral("Tag"))), tkInteger);
    // A yes/no property counts as an enumeration, which fits its being set above with the text
    // "False".
    EXPECT_EQ(PropKind(GetPropInfo(label, QStringLiteral("Visible"))), tkEnumeration);
}

TEST(Controls, ColoursKeepThePlatformEncoding)
{
    // Red is the lowest byte and blue the third: 0x12 + 0x34 * 256 + 0x56 * 65536 gives 0x563412,
    // the reverse of the reading order.
    EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x563412);
    EXPECT_EQ(ColorToQColor(clRed), QColor(255, 0, 0));
    TColor c = 0;
    ASSERT_TRUE(TryStringToColor(QStringLiteral("clbtnface"), c));
    // A system colour is marked by 0xFF in the top byte and holds an index below it, here 15, in
    // place of red, green and blue. The name was found although written in lower case.
    EXPECT_EQ(c, TColor(0xFF00000F));
    ASSERT_TRUE(TryStringToColor(QStringLiteral("$00563412"), c));
    EXPECT_EQ(c, 0x563412);
    // A colour without a name is written as "$" and eight hex digits, one with a name as that
    // name.
    EXPECT_EQ(ColorToString(0x563412), QStringLiteral("$00563412"));
    EXPECT_EQ(ColorToString(clWindow), QStringLiteral("clWindow"));
}

TEST(Controls, HandlesMapBackOnlyWhileTheObjectLives)
{
    auto* c = new TComponent;
    const QString text = ObjectHandleText(c);
    // A "$" and eight hex digits.
    ASSERT_EQ(text.size(), 9);
    EXPECT_TRUE(text.startsWith(u'$'));
    EXPECT_NE(ObjectHandle(c), 0u);
    // Asking twice must give the same handle, or a text stored earlier would stop matching its
    // object.
    EXPECT_EQ(ObjectHandle(c), ObjectHandle(c));
    EXPECT_EQ(ObjectFromHandleText(text), c);
    EXPECT_EQ(ObjectFromHandleText(QStringLiteral("$00000000")), nullptr);
    EXPECT_EQ(ObjectFromHandleText(QStringLiteral("garbage")), nullptr);
    delete c;
    // The text outlives the object, and looking it up has to give null, not the old address.
    EXPECT_EQ(ObjectFromHandleText(text), nullptr);
}

TEST(Controls, HandlerBoundByNameRunsOnClickAndItsErrorReachesTheUser)
{
    // Must stand before the failing click: it records the message box requests that the test reads
    // back.
    TScopedRecordingMessageBoxes boxes;
    SetApplicationTitle(QStringLiteral("VORNA"));
    THandlerTestForm form;
    auto* ok = new TButton(&form);
    ok->SetParent(&form);
    TMethod m{TMethodCode::Published("btnOKClick"), &form};
    // Sets the handler through the property's description, knowing nothing but names; the second
    // button below gets its handler through the setter.
    SetMethodProp(ok, GetPropInfo(ok, QStringLiteral("OnClick")), m);
    ok->PushButton()->click();
    EXPECT_EQ(form.clicks, 1);

    auto* fail = new TButton(&form);
    fail->SetParent(&form);
    fail->SetOnClick(TNotifyEvent(TMethod{TMethodCode::Published("btnFailClick"), &form}));
    fail->PushButton()->click(); // must not unwind through Qt
    // The successful click asked for no box, so the one request belongs to the failing handler.
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text, QStringLiteral("Device did not answer."));
    EXPECT_EQ(boxes.Requests()[0].Caption, QStringLiteral("VORNA"));
    EXPECT_EQ(boxes.Requests()[0].Icon(), MB_ICONERROR);
    // The application goes on: the next click still runs.
    ok->PushButton()->click();
    EXPECT_EQ(form.clicks, 2);
}

TEST(Controls, PostedWindowMessagesArriveThroughTheEventLoop)
{
    THandlerTestForm form;
    EXPECT_TRUE(PostMessage(&form, 1725));
    // WM_USER is 1024, so this is message 1024 + 1030 = 2054.
    EXPECT_TRUE(PostMessage(&form, WM_USER + 1030, 0, 7));
    EXPECT_FALSE(PostMessage(&form, 15)); // outside Qt's user range
    // Posting merely queues; nothing reaches the form until its posted events are delivered.
    EXPECT_TRUE(form.messages.empty());
    // Delivers what is queued for this form, in the order posted, without running a full event
    // loop.
    QCoreApplication::sendPostedEvents(&form);
    EXPECT_EQ(form.messages, (std::vector<int>{1725, 2054}));
    // Sending, unlike posting, calls the form at once, so the message is there on the next line.
    SendMessage(&form, 1825);
    EXPECT_EQ(form.messages.back(), 1825);
}

TEST(Controls, ComboItemsStayInStepWithTheList)
{
    TForm form;
    auto* combo = new TComboBox(&form);
    combo->SetParent(&form);
    combo->Items()->Add(QStringLiteral("one"));
    combo->Items()->Add(QStringLiteral("two"));
    combo->SetItemIndex(1);
    EXPECT_EQ(combo->Text(), QStringLiteral("two"));
    // Replaces the whole list through one text with line breaks. The selection is kept by
    // position: index 1 was "two" and is now "b".
    combo->Items()->SetText(QStringLiteral("a\r\nb\r\nc"));
    EXPECT_EQ(combo->ComboBox()->count(), 3);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(PropKind(GetPropInfo(combo, QStringLiteral("Items"))), tkClass);
    EXPECT_EQ(GetStringsProp(combo, GetPropInfo(combo, QStringLiteral("Items"))), combo->Items());
}

TEST(Controls, StatusPanelsAndGridCells)
{
    TForm form;
    auto* bar = new TStatusBar(&form);
    bar->SetParent(&form);
    bar->AddPanel(100, QStringLiteral("a"));
    bar->AddPanel(50);
    EXPECT_EQ(bar->Panels()->Count(), 2);
    // The second panel starts where the first, 100 wide, ends.
    EXPECT_EQ(bar->PanelRect(1).left(), 100);
    auto* grid = new TStringGrid(&form);
    grid->SetParent(&form);
    grid->SetColCount(3);
    grid->SetRowCount(2);
    grid->SetCells(0, 0, QStringLiteral("hdr"));
    grid->SetCells(2, 1, QStringLiteral("x"));
    EXPECT_EQ(grid->Cells(2, 1), QStringLiteral("x"));
    // Reading outside the grid gives an empty text, while writing there is an error. Column 3 is
    // the first one outside, since three columns run from 0 to 2.
    EXPECT_EQ(grid->Cells(9, 9), QString());
    EXPECT_THROW(grid->SetCells(3, 0, QStringLiteral("y")), Exception);
}

TEST(Controls, MenuItemsFormATreeApartFromOwnership)
{
    TForm form;
    auto* popup = new TPopupMenu(&form);
    auto* a = new TMenuItem(&form);
    a->SetCaption(QStringLiteral("&Open"));
    auto* b = new TMenuItem(&form);
    // The submenu item is attached before its parent joins the popup, so the tree can be built in
    // either order.
    a->Add(b);
    popup->Items()->Add(a);
    EXPECT_EQ(popup->Items()->Count(), 1);
    EXPECT_EQ(b->Parent(), a);
    // Find ignores both the "&" that marks the shortcut letter and the case.
    EXPECT_EQ(popup->Items()->Find(QStringLiteral("open")), a);
    // The item must leave two lists, its menu parent's and its owner's: the form goes from three
    // components (the popup and two items) to two.
    delete b;
    EXPECT_EQ(a->Count(), 0);
    EXPECT_EQ(form.ComponentCount(), 2);
}

TEST(Controls, PageFontTahomaResolvesToTheFreeTahomaOrASansStandIn)
{
    TFont font;
    // An assertion and not an expectation, since the rest means nothing for another font name.
    ASSERT_EQ(font.Name(), "Tahoma");
    // QFontInfo tells which font is actually used, where QFont would merely repeat the name
    // requested.
    const QFontInfo info(font.ToQFont());
    // The expectation depends on the machine: with this file present the exact family is required,
    // otherwise it is enough that some font was found.
    if (QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")))
        EXPECT_EQ(info.family(), "Tahoma") << "loaded from fonts-wine";
    else
        EXPECT_FALSE(info.family().isEmpty());
}

#include "ControlsTest.moc"
