/*
 * Runs the property accessors of the shared function registry against live controls. A test picks
 * an accessor by class and property name, then passes it an object, an integer and a flag for
 * reading or writing. Objects travel through that integer as handles, with 0 standing for none,
 * and are turned back into pointers for comparison. The first test pins down what the registry
 * contains and in which order events were registered.
 */
#include "Forms.h"
#include "Graphics.h"
#include "NodeHandles.h"
#include "ObjectHandles.h"
#include "StdCtrls.h"
#include "TreeView.h"
#include "uFuncList.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh form with a combo box and a tree view. The controls are created with the
// form as owner, so there is no TearDown and the pointers here own nothing.
struct AccessorForm : ::testing::Test
{
    TForm form;
    TComboBox* combo = nullptr;
    TTreeView* tree = nullptr;
    // Shared by the whole program and not owned here; the tests look things up in it and register
    // nothing.
    TVclFuncList* reg = GetVclFuncList();

    void SetUp() override
    {
        combo = new TComboBox(&form);
        combo->SetParent(&form);
        // Three items, so 2 is the highest valid index.
        combo->Items()->SetText(QStringLiteral("a\r\nb\r\nc"));
        tree = new TTreeView(&form);
        tree->SetParent(&form);
    }
    // Reads (or writes) through the accessor registered under class c.
    int Call(TClass c, const QString& prop, TScriptObject obj, int& value, bool get)
    {
        const TryPropToIntFunc f = reg->GetFuncPtr(c, prop);
        if (!f) return -1;
        return reg->TryGetValue(f, obj, value, get) ? 1 : 0;
    }
};

} // namespace

TEST(VclFuncList, RegistersTheVocabularyInOrder)
{
    TVclFuncList* reg = GetVclFuncList();
    EXPECT_EQ(reg, GetVclFuncList());
    EXPECT_EQ(reg->StrToIntFuncs->Count(), 2);
    EXPECT_EQ(reg->ObjPropIntFuncs->Count(), 15);
    QStringList classes;
    for (int i = 0; i < reg->ObjClasses->Count(); ++i)
        classes << reg->ObjClasses->Get(i);
    // Sorted because only the set of classes matters here. The events below are compared unsorted,
    // since the first matching class wins and their order therefore decides the result.
    classes.sort();
    EXPECT_EQ(classes, QStringList({"TCOMBOBOXEX", "TCUSTOMCOMBO", "TCUSTOMTREEVIEW", "TFONT", "TSCREEN",
                                    "TTREENODE", "TTREENODES"}));
    QStringList events;
    for (int i = 0; i < reg->ObjPropEvents->Count(); ++i)
        events << QString::fromLatin1(reg->ObjPropEvents->ClassAt(i)->className()) + u'.' +
                      reg->ObjPropEvents->Get(i);
    EXPECT_EQ(events, QStringList({"TComboBox.OnCloseUp", "TComboBoxEx.OnChange", "TColorBox.OnCloseUp",
                                   "TCheckBox.OnClick"}));

    struct Case
    {
        const char* func;
        const char* text;
        int code;
        int value;
    };
    // "$1F" is read as hexadecimal 31, "4x" fails on its trailing letter, and "red" is refused
    // because colour names need the cl prefix.
    for (const Case& c : {Case{"StrToInt", "42", 0, 42}, Case{"StrToInt", "$1F", 0, 31},
                          Case{"StrToInt", "4x", 2, 0}, Case{"StrToColor", "clRed", 0, clRed},
                          Case{"StrToColor", "clBtnFace", 0, clBtnFace}, Case{"StrToColor", "red", 2, 0},
                          Case{"NoSuch", "1", 1, 0}}) {
        int value = 0;
        EXPECT_EQ(reg->GetValue(QString::fromLatin1(c.func), QString::fromLatin1(c.text), value), c.code) << c.text;
        // The value is compared on success only; for the other codes the number in the table is a
        // filler.
        if (c.code == 0) EXPECT_EQ(value, c.value) << c.text;
    }

    // A new list starts empty; filling it is a separate step through AddFunctions.
    TVclStrToIntFuncs texts;
    EXPECT_EQ(texts.Count(), 0);
    texts.AddFunctions();
    EXPECT_EQ(texts.Count(), 2);
    EXPECT_EQ(TVclPropIntFuncs().Count(), 0);
}

TEST_F(AccessorForm, ComboIndexOnlyUnderTheRegisteredClass)
{
    int value = 2;
    EXPECT_EQ(Call(&TCustomCombo::staticMetaObject, QStringLiteral("ItemIndex"), combo, value, false), 1);
    EXPECT_EQ(combo->ItemIndex(), 2);
    // An impossible index, so the 2 expected below can only come from the read.
    value = -5;
    EXPECT_EQ(Call(&TCustomCombo::staticMetaObject, QStringLiteral("ItemIndex"), combo, value, true), 1);
    EXPECT_EQ(value, 2);
    // GetSetValue takes the object's own class, TComboBox, and finds nothing there, although the
    // accessor of TCustomCombo accepts this object. Here 1 is the registry's code for a missing
    // accessor, not the success value of Call.
    EXPECT_EQ(reg->GetSetValue(QStringLiteral("ItemIndex"), combo, value, true), 1); // not under TComboBox
    // An accessor refuses an object of another class.
    EXPECT_EQ(Call(&TCustomCombo::staticMetaObject, QStringLiteral("ItemIndex"), tree, value, true), 0);
}

TEST_F(AccessorForm, TreeViewNodesAndTheirCollection)
{
    const TClass tv = &TCustomTreeView::staticMetaObject;
    const TClass tn = &TTreeNode::staticMetaObject;
    int value = -1;
    EXPECT_EQ(Call(tv, QStringLiteral("Selected"), tree, value, true), 1);
    // The read itself succeeds; having no selection is a valid answer and not an error.
    EXPECT_EQ(value, 0); // no selection ends a path walk

    TTreeNode* root = tree->Items()->Add(nullptr, QStringLiteral("root"));
    TTreeNode* child = tree->Items()->AddChild(root, QStringLiteral("child"));
    tree->SetSelected(child);
    EXPECT_EQ(Call(tv, QStringLiteral("Selected"), tree, value, true), 1);
    // The integer may hold a handle with its top bit set, so it goes back to unsigned before the
    // node is looked up.
    EXPECT_EQ(TScriptObject::FromHandle(quint32(value)).Node(), child);
    // Selected can be read but not set through the accessor.
    EXPECT_EQ(Call(tv, QStringLiteral("Selected"), tree, value, false), 0);

    EXPECT_EQ(Call(tn, QStringLiteral("Parent"), child, value, true), 1);
    EXPECT_EQ(TScriptObject::FromHandle(quint32(value)).Node(), root);
    EXPECT_EQ(Call(tn, QStringLiteral("Parent"), root, value, true), 1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(Call(tn, QStringLiteral("Owner"), child, value, true), 1);
    // Owner leads one step up each time: from the node to its collection, and from the collection
    // to the tree view.
    QObject* nodes = TScriptObject::FromHandle(quint32(value)).Object();
    EXPECT_EQ(nodes, tree->Items());
    EXPECT_EQ(Call(&TTreeNodes::staticMetaObject, QStringLiteral("Owner"), nodes, value, true), 1);
    EXPECT_EQ(ObjectFromHandle(TObjectHandle(value)), tree);

    for (const char* prop : {"Data", "ImageIndex", "SelectedIndex"}) {
        value = 7;
        EXPECT_EQ(Call(tn, QString::fromLatin1(prop), child, value, false), 1) << prop;
        // Cleared between writing and reading, so that the 7 must come back from the node.
        value = 0;
        EXPECT_EQ(Call(tn, QString::fromLatin1(prop), child, value, true), 1) << prop;
        EXPECT_EQ(value, 7) << prop;
    }
    EXPECT_EQ(child->Data(), 7);
    EXPECT_EQ(Call(tn, QStringLiteral("Data"), tree, value, true), 0); // a tree view is no node

    EXPECT_EQ(Call(tv, QStringLiteral("Canvas"), tree, value, true), 1);
    // The canvas handle names the tree's viewport, the widget that is painted on, and not the tree
    // itself.
    EXPECT_EQ(ObjectFromHandle(TObjectHandle(value)), tree->Viewport());
    EXPECT_EQ(Call(tv, QStringLiteral("Canvas"), tree, value, false), 0);
    // Refresh accepts several different values on writing and stores none of them: the read
    // afterwards gives 0 although 3 was written last.
    for (int v : {1, 2, 3}) {
        value = v;
        EXPECT_EQ(Call(tv, QStringLiteral("Refresh"), tree, value, false), 1) << v;
    }
    EXPECT_EQ(Call(tv, QStringLiteral("Refresh"), tree, value, true), 1);
    EXPECT_EQ(value, 0);
}

TEST_F(AccessorForm, FontBoldClientSizeAndScreen)
{
    TFont* font = combo->Font();
    int value = 1;
    // IsBold maps the integer onto the fsBold flag of the font style: 1 sets it and 0 takes it out
    // again.
    EXPECT_EQ(Call(&TFont::staticMetaObject, QStringLiteral("IsBold"), font, value, false), 1);
    EXPECT_TRUE(font->Style().testFlag(fsBold));
    EXPECT_EQ(Call(&TFont::staticMetaObject, QStringLiteral("IsBold"), font, value, true), 1);
    EXPECT_EQ(value, 1);
    value = 0;
    EXPECT_EQ(Call(&TFont::staticMetaObject, QStringLiteral("IsBold"), font, value, false), 1);
    EXPECT_FALSE(font->Style().testFlag(fsBold));

    value = 55;
    // The accessor is listed under TWinControl and accepts the tree view as a descendant.
    EXPECT_EQ(Call(&TWinControl::staticMetaObject, QStringLiteral("ClientWidth"), tree, value, false), 1);
    EXPECT_EQ(tree->ClientWidth(), 55);
    EXPECT_EQ(Call(&TWinControl::staticMetaObject, QStringLiteral("ClientHeight"), tree, value, true), 1);
    EXPECT_EQ(value, tree->ClientHeight());

    // Kept for the check after the write below, which reports success yet must leave the screen
    // height as it was.
    const int height = Screen()->Height();
    EXPECT_EQ(Call(&TScreen::staticMetaObject, QStringLiteral("Height"), Screen(), value, true), 1);
    EXPECT_EQ(value, height);
    value = 1;
    EXPECT_EQ(Call(&TScreen::staticMetaObject, QStringLiteral("Height"), Screen(), value, false), 1);
    EXPECT_EQ(Screen()->Height(), height);
    EXPECT_EQ(Call(&TScreen::staticMetaObject, QStringLiteral("Width"), Screen(), value, true), 1);
    EXPECT_EQ(value, Screen()->Width());
}
