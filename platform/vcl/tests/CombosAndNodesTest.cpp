/*
 * Checks combo boxes, tree node handles and the screen object against what Qt itself reports. The
 * combo tests reach the inner QComboBox through ComboBox() and either emit its signals, send it
 * key events or ask its delegate for sizes. The longest test puts a plain QComboBox beside each
 * TComboBox, gives both the same keys and compares their TEditState values. The handle test takes
 * handles of living nodes, deletes the nodes and looks the handles up again.
 */
#include "Forms.h"
#include "NodeHandles.h"
#include "ObjectHandles.h"
#include "StdCtrls.h"
#include "TreeView.h"
#include "TypInfo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <gtest/gtest.h>

namespace CombosAndNodesTest_impl {

// Works for any combo class that can be built with the form as owner. The form is also the parent,
// so the boxes go with it unless a test deletes one earlier.
template <class T> T* NewCombo(TForm& form)
{
    auto* combo = new T(&form);
    combo->SetParent(&form);
    return combo;
}

// What a user sees of an editable combo box after some keys.
struct TEditState
{
    QString text;
    QString selected;
    int index = -1;
    // Counted by the test from currentTextChanged, as the combo box keeps no such number. It tells
    // apart two boxes that end with the same text after a different number of signals.
    int textChanges = 0;
    bool operator==(const TEditState&) const = default;
};

// The events go straight to the widget, so it gets the keys even when it does not have the focus.
// Each key is a press and a release, as from a keyboard.
void Press(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {})
{
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(type, key, mods, text);
        QApplication::sendEvent(w, &e);
    }
}

void Type(QWidget* w, const QString& text)
{
    // The key code comes from the upper-case letter, as Qt's letter keys do, while the event's
    // text keeps the case typed: 't' is sent as Qt::Key_T with the text "t".
    for (QChar c : text)
        Press(w, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

// GoogleTest finds this function by its name in the namespace of the type and uses it in failure
// messages, in place of a dump of bytes.
void PrintTo(const TEditState& s, std::ostream* os)
{
    *os << '"' << s.text.toStdString() << "\" selected \"" << s.selected.toStdString() << "\" index "
        << s.index << " changes " << s.textChanges;
}

// The combo must be editable: lineEdit() is null on one that is not.
TEditState EditState(QComboBox* combo, int textChanges)
{
    return {combo->currentText(), combo->lineEdit()->selectedText(), combo->currentIndex(), textChanges};
}

} // namespace CombosAndNodesTest_impl

using CombosAndNodesTest_impl::EditState;
using CombosAndNodesTest_impl::NewCombo;
using CombosAndNodesTest_impl::Press;
using CombosAndNodesTest_impl::TEditState;
using CombosAndNodesTest_impl::Type;

// A choice from the drop-down fires OnCloseUp once the choice is current, on every combo kind that
// has the event; TComboBoxEx tells an index change through OnChange.
TEST(CombosAndNodes, CloseUpFollowsAChoiceAndComboBoxExTellsIndexChanges)
{
    TForm form;
    auto* combo = NewCombo<TComboBox>(form);
    combo->Items()->SetText(QStringLiteral("a\r\nb\r\nc"));
    auto* colors = NewCombo<TColorBox>(form);
    auto* ex = NewCombo<TComboBoxEx>(form);
    ex->Items()->SetText(QStringLiteral("x\r\ny"));

    QStringList seen;
    // Notes the class and the index as they are when the event fires. An event raised before the
    // choice was current would leave an old index in the list.
    auto record = [&](QObject* sender) {
        seen << QStringLiteral("%1:%2").arg(sender->metaObject()->className()).arg(
                    qobject_cast<TCustomCombo*>(sender)->ItemIndex());
    };
    combo->SetOnCloseUp(TNotifyEvent(record));
    colors->SetOnCloseUp(TNotifyEvent(record));
    ex->SetOnChange(TNotifyEvent(record));

    combo->ComboBox()->setCurrentIndex(2);
    EXPECT_TRUE(seen.isEmpty()); // a change from code is no choice
    // Qt emits activated only for a choice by the user, so the test emits it by hand after setting
    // the index.
    emit combo->ComboBox()->activated(2);
    colors->SetSelected(clRed);
    emit colors->ComboBox()->activated(colors->ItemIndex());
    // Here a plain index change from code is enough to raise the event, unlike OnCloseUp on the
    // other two.
    ex->SetItemIndex(1);
    // The index of the color box is read back, so the check holds wherever clRed stands in its
    // list.
    EXPECT_EQ(seen, QStringList({"TComboBox:2", QStringLiteral("TColorBox:%1").arg(colors->ItemIndex()),
                                 "TComboBoxEx:1"}));
    EXPECT_EQ(colors->Selected(), clRed);

    // Published events: OnCloseUp on TComboBox and TColorBox only; all three are TCustomCombo.
    EXPECT_TRUE(GetPropInfo(combo, QStringLiteral("OnCloseUp")).isValid());
    EXPECT_TRUE(GetPropInfo(colors, QStringLiteral("OnCloseUp")).isValid());
    EXPECT_FALSE(GetPropInfo(ex, QStringLiteral("OnCloseUp")).isValid());
    for (QObject* c : {static_cast<QObject*>(combo), static_cast<QObject*>(colors), static_cast<QObject*>(ex)})
        EXPECT_TRUE(c->metaObject()->inherits(&TCustomCombo::staticMetaObject));
    // TComboBoxEx is not a kind of TComboBox, so a cast to TComboBox misses it; code for all the
    // combos has to use TCustomCombo, as the recorder above does.
    EXPECT_FALSE(ex->metaObject()->inherits(&TComboBox::staticMetaObject));
}

TEST(CombosAndNodes, NodeHandlesMapBackOnlyWhileTheNodeLives)
{
    TForm form;
    auto* tree = new TTreeView(&form);
    tree->SetParent(&form);
    TTreeNode* root = tree->Items()->Add(nullptr, QStringLiteral("root"));
    TTreeNode* child = tree->Items()->AddChild(root, QStringLiteral("child"));

    const TObjectHandle h = NodeHandle(child);
    EXPECT_TRUE(IsNodeHandle(h));
    // Asking again for the same node gives the same handle, so handles can be compared in place of
    // nodes.
    EXPECT_EQ(NodeHandle(child), h);
    EXPECT_EQ(NodeFromHandle(h), child);
    EXPECT_EQ(NodeFromHandleText(NodeHandleText(child)), child);
    EXPECT_EQ(ObjectFromHandle(h), nullptr); // a node handle is never an object's
    EXPECT_FALSE(IsNodeHandle(ObjectHandle(tree)));
    // Null maps to handle 0.
    EXPECT_EQ(NodeHandle(nullptr), 0u);

    // Taken before the delete, since the root pointer must not be used after it.
    const TObjectHandle rootHandle = NodeHandle(root);
    root->Delete(); // frees the child too
    // A handle kept after its node is gone gives null and not a stale pointer. This holds for the
    // child as well, although only the root was deleted by name.
    EXPECT_EQ(NodeFromHandle(h), nullptr);
    EXPECT_EQ(NodeFromHandle(rootHandle), nullptr);

    EXPECT_STREQ(TTreeNode::staticMetaObject.className(), "TTreeNode");
    EXPECT_TRUE(tree->metaObject()->inherits(&TCustomTreeView::staticMetaObject));
    TCustomTreeView* base = tree;
    EXPECT_EQ(base->Selected(), nullptr);
    TTreeNode* other = tree->Items()->Add(nullptr, QStringLiteral("other"));
    tree->SetSelected(other);
    // The selection set through the derived class is read through the base pointer, so both look
    // at one state.
    EXPECT_EQ(base->Selected(), other);
    EXPECT_EQ(base->Items(), tree->Items());
    EXPECT_NE(base->Viewport(), nullptr);
}

TEST(CombosAndNodes, ScreenAnswersFromThePrimaryScreen)
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    // Stops the test here, because the pointer is dereferenced next.
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(Screen()->Width(), primary->geometry().width());
    EXPECT_EQ(Screen()->Height(), primary->geometry().height());
    // Two calls give the same object, so its address can be kept and compared.
    EXPECT_EQ(Screen(), Screen());
}

// A TComboBox builds its drop-down list and completer only when they are first used, a font change
// included. Untouched, it draws and sizes itself as Qt's editable combo box does; its list looks the
// same; keys give the same text, selection, index and text signals, with and without the focus; a
// read-only JVCL box takes no keys.
TEST(CombosAndNodes, ComboBoxActsAndDrawsAsAnEditableQtComboBox)
{
    TForm form;
    form.SetBounds(0, 0, 400, 300);
    const QStringList items{"one", "two", "Three", "thirty", "four"};
    // Gives a box and its reference in the same starting state: index 1, the text "two". The
    // reference is a child of the control, so deleting the control frees both.
    auto make = [&] {
        auto* combo = NewCombo<TComboBox>(form);
        combo->SetBounds(10, 10, 145, 21);
        combo->Items()->SetText(items.join("\r\n"));
        combo->SetItemIndex(1);
        // The box Qt makes editable itself: the same palette, font and size, inside the same control.
        auto* reference = new QComboBox(combo);
        reference->setPalette(combo->ComboBox()->palette());
        reference->setGeometry(combo->ComboBox()->geometry());
        reference->setEditable(true);
        // Without this, Return on a typed text that matches no item would add it to the
        // reference's list.
        reference->setInsertPolicy(QComboBox::NoInsert);
        reference->addItems(items);
        reference->setCurrentIndex(1);
        // Both boxes have the same geometry, so the reference goes below and the tested box stays
        // on top.
        reference->stackUnder(combo->ComboBox());
        return std::pair{combo, reference};
    };
    auto [combo, reference] = make();
    form.show();
    combo->Font()->SetSize(13); // a window sets its fonts once its boxes are made

    // Has to come before popup(), whose calls to showPopup() and view() build the list that must
    // not exist yet.
    EXPECT_TRUE(combo->ComboBox()->findChildren<QAbstractItemView*>().isEmpty());
    EXPECT_EQ(combo->ComboBox()->font(), reference->font());
    EXPECT_EQ(combo->ComboBox()->grab().toImage(), reference->grab().toImage());
    EXPECT_EQ(combo->ComboBox()->sizeHint(), reference->sizeHint());
    EXPECT_EQ(combo->ComboBox()->minimumSizeHint(), reference->minimumSizeHint());
    // Events are processed before the grab so that the open list gets to show itself, and it is
    // closed again before the other box opens its own. The delegate's class is compared along with
    // the picture.
    auto popup = [](QComboBox* box) {
        box->showPopup();
        QCoreApplication::processEvents();
        const QImage shown = box->view()->window()->grab().toImage();
        box->hidePopup();
        return std::pair{shown, QString(box->view()->itemDelegate()->metaObject()->className())};
    };
    EXPECT_EQ(popup(combo->ComboBox()), popup(reference));

    struct TKeys
    {
        const char* name;
        std::function<void(QWidget*)> press;
    };
    const TKeys keys[] = {
        {"a prefix completes inline", [](QWidget* w) { Type(w, "th"); }},
        {"case is ignored", [](QWidget* w) { Type(w, "TH"); }},
        {"Ctrl+Down walks the matches",
         [](QWidget* w) {
             // "Three" and "thirty" both begin with "th" when case is ignored, so there is a
             // second match to go to.
             Type(w, "th");
             Press(w, Qt::Key_Down, Qt::ControlModifier);
         }},
        {"no match leaves the text", [](QWidget* w) { Type(w, "xy"); }},
        {"Down moves the index", [](QWidget* w) { Press(w, Qt::Key_Down); }},
        {"Return takes a typed item",
         [](QWidget* w) {
             // The box starts at index 1 and "four" is at index 4, so taking the typed item has to
             // move the index.
             Type(w, "four");
             Press(w, Qt::Key_Return);
         }},
    };
    for (bool focused : {false, true}) {
        for (const TKeys& k : keys) {
            // A fresh pair for each of the 12 runs, six key sequences without and with the focus,
            // so no run starts from what the last one typed.
            auto [box, ref] = make();
            box->ComboBox()->show();
            ref->show();
            int boxChanges = 0;
            int refChanges = 0;
            // Connected only after make() has filled the boxes, so the signals of the setup are
            // not counted.
            QObject::connect(box->ComboBox(), &QComboBox::currentTextChanged, [&] { ++boxChanges; });
            QObject::connect(ref, &QComboBox::currentTextChanged, [&] { ++refChanges; });
            // Each is read before the other takes the focus (its focus-out takes a typed item).
            auto work = [&](QComboBox* w, const int& changes) {
                // With everything selected, the first typed letter replaces "two" and does not add
                // to it.
                w->lineEdit()->selectAll();
                if (focused) {
                    // A widget gets the focus only in the active window, so the form is activated
                    // first.
                    QApplication::setActiveWindow(&form);
                    w->setFocus();
                }
                k.press(w);
                // The counter is passed by reference and read here, after the keys; a copy taken
                // at the call would still be 0.
                return EditState(w, changes);
            };
            const TEditState boxState = work(box->ComboBox(), boxChanges);
            EXPECT_EQ(boxState, work(ref, refChanges)) << k.name << (focused ? ", focused" : "");
            EXPECT_NE(box->ComboBox()->completer(), nullptr);
            // The completer works on the box's own model, so it sees the items as they are and not
            // a second list.
            EXPECT_EQ(box->ComboBox()->completer()->model(), box->ComboBox()->model());
            // The form would otherwise keep the pair, still connected to counters that end with
            // this pass of the loop.
            delete box;
        }
    }

    auto* readOnly = NewCombo<TJvComboBox>(form);
    readOnly->Items()->SetText(items.join("\r\n"));
    readOnly->SetItemIndex(0);
    // Set after the items and the index, so only the keys that follow are refused. On an editable
    // box, "tw" would match "two" and Down would move on from index 0.
    readOnly->SetReadOnly(true);
    Type(readOnly->ComboBox(), "tw");
    Press(readOnly->ComboBox(), Qt::Key_Down);
    EXPECT_EQ(readOnly->Text(), "one");
    EXPECT_EQ(readOnly->ItemIndex(), 0);
}

// Items of one height while the style is csOwnerDrawFixed; the default drawing again after it.
TEST(CombosAndNodes, OwnerDrawnComboItemsTakeTheItemHeight)
{
    TForm form;
    auto* combo = NewCombo<TComboBox>(form);
    combo->Items()->SetText(QStringLiteral("a\r\nb"));
    // Fetches the view and its delegate again on each call, as a change of style may replace them.
    // The option is set up from the view so that the size is measured with its font.
    auto itemHeight = [&] {
        QAbstractItemView* view = combo->ComboBox()->view();
        QStyleOptionViewItem option;
        option.initFrom(view);
        return view->itemDelegate()->sizeHint(option, view->model()->index(0, 0)).height();
    };
    const int natural = itemHeight();
    combo->SetItemHeight(natural + 17);
    // The height is kept but has no effect in the default style. If the natural height were 18,
    // the items would stay at 18 here and become 35 once the style is csOwnerDrawFixed.
    EXPECT_EQ(itemHeight(), natural);
    combo->SetStyle(csOwnerDrawFixed);
    EXPECT_EQ(itemHeight(), natural + 17);
    combo->SetItemHeight(natural + 5);
    // While that style is on, a new height applies at once, without setting the style again.
    EXPECT_EQ(itemHeight(), natural + 5);
    combo->SetStyle(csDropDownList);
    EXPECT_NE(itemHeight(), natural + 5);
    EXPECT_FALSE(combo->ComboBox()->isEditable());
    combo->SetStyle(csDropDown);
    EXPECT_TRUE(combo->ComboBox()->isEditable());
}
