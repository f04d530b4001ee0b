#include "Forms.h"
#include "NodeHandles.h"
#include "ObjectHandles.h"
#include "StdCtrls.h"
#include "TreeView.h"
#include "TypInfo.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace CombosAndNodesTest_impl {

template <class T> T* NewCombo(TForm& form)
{
    auto* combo = new T(&form);
    combo->SetParent(&form);
    return combo;
}

} // namespace CombosAndNodesTest_impl

using CombosAndNodesTest_impl::NewCombo;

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
    auto record = [&](QObject* sender) {
        seen << QStringLiteral("%1:%2").arg(sender->metaObject()->className()).arg(
                    qobject_cast<TCustomCombo*>(sender)->ItemIndex());
    };
    combo->SetOnCloseUp(TNotifyEvent(record));
    colors->SetOnCloseUp(TNotifyEvent(record));
    ex->SetOnChange(TNotifyEvent(record));

    combo->ComboBox()->setCurrentIndex(2);
    EXPECT_TRUE(seen.isEmpty()); // a change from code is no choice
    emit combo->ComboBox()->activated(2);
    colors->SetSelected(clRed);
    emit colors->ComboBox()->activated(colors->ItemIndex());
    ex->SetItemIndex(1);
    EXPECT_EQ(seen, QStringList({"TComboBox:2", QStringLiteral("TColorBox:%1").arg(colors->ItemIndex()),
                                 "TComboBoxEx:1"}));
    EXPECT_EQ(colors->Selected(), clRed);

    // Published events: OnCloseUp on TComboBox and TColorBox only; all three are TCustomCombo.
    EXPECT_TRUE(GetPropInfo(combo, QStringLiteral("OnCloseUp")).isValid());
    EXPECT_TRUE(GetPropInfo(colors, QStringLiteral("OnCloseUp")).isValid());
    EXPECT_FALSE(GetPropInfo(ex, QStringLiteral("OnCloseUp")).isValid());
    for (QObject* c : {static_cast<QObject*>(combo), static_cast<QObject*>(colors), static_cast<QObject*>(ex)})
        EXPECT_TRUE(c->metaObject()->inherits(&TCustomCombo::staticMetaObject));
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
    EXPECT_EQ(NodeHandle(child), h);
    EXPECT_EQ(NodeFromHandle(h), child);
    EXPECT_EQ(NodeFromHandleText(NodeHandleText(child)), child);
    EXPECT_EQ(ObjectFromHandle(h), nullptr); // a node handle is never an object's
    EXPECT_FALSE(IsNodeHandle(ObjectHandle(tree)));
    EXPECT_EQ(NodeHandle(nullptr), 0u);

    const TObjectHandle rootHandle = NodeHandle(root);
    root->Delete(); // frees the child too
    EXPECT_EQ(NodeFromHandle(h), nullptr);
    EXPECT_EQ(NodeFromHandle(rootHandle), nullptr);

    EXPECT_STREQ(TTreeNode::staticMetaObject.className(), "TTreeNode");
    EXPECT_TRUE(tree->metaObject()->inherits(&TCustomTreeView::staticMetaObject));
    TCustomTreeView* base = tree;
    EXPECT_EQ(base->Selected(), nullptr);
    TTreeNode* other = tree->Items()->Add(nullptr, QStringLiteral("other"));
    tree->SetSelected(other);
    EXPECT_EQ(base->Selected(), other);
    EXPECT_EQ(base->Items(), tree->Items());
    EXPECT_NE(base->Viewport(), nullptr);
}

TEST(CombosAndNodes, ScreenAnswersFromThePrimaryScreen)
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(Screen()->Width(), primary->geometry().width());
    EXPECT_EQ(Screen()->Height(), primary->geometry().height());
    EXPECT_EQ(Screen(), Screen());
}
