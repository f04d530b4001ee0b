/*
 * Fills the registry with the names that property expressions can use and supplies the code behind
 * them. A lookup by class and property name yields an accessor, which casts the TScriptObject it
 * gets, answers false if the cast fails, and otherwise moves one int through Value in the
 * direction given by DoGet. Objects cross that int as handles, so one accessor's result can be
 * turned back into an object for the next. The constructor does all the registering, and
 * GetVclFuncList shares a single instance.
 */
#include "uFuncList.h"

#include "Controls.h"
#include "Forms.h"
#include "Graphics.h"
#include "NodeHandles.h"
#include "ObjectHandles.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TreeView.h"

#include <limits>

namespace uFuncList_impl {

bool _StrToInt(const QString& S, int& Value)
{
    return TryStrToInt(S, Value);
}

// Value is written only when IdentToColor recognises the text, so after a false result the
// caller's number is still the one it passed in.
bool _StrToColor(const QString& S, int& Value)
{
    TColor c = 0;
    if (!IdentToColor(S, c)) return false;
    Value = c;
    return true;
}

// Gives nullptr for no object, for an object of another class and for a tree node, whose Object()
// is nullptr; accessors need only this one test. Descendants of T pass, although the registry
// finds accessors by exact class.
template <class T> T* As(const TScriptObject& Obj)
{
    return qobject_cast<T*>(Obj.Object());
}

// Accessors that only read answer false to a write.
template <class Get> bool ReadOnly(bool DoGet, int& Value, Get get)
{
    // Value is left alone on a refused write, and the registry reports the false as code 2.
    if (!DoGet) return false;
    Value = get();
    return true;
}

// The unsigned handle is carried bit for bit in an int, so a large one shows up negative and must
// be cast back to std::uint32_t before FromHandle. No object gives 0.
int HandleOf(const TScriptObject& obj)
{
    return int(obj.Handle());
}

// On a write, true means only that Obj was a combo; whether the control took the index is not
// checked.
bool CustomCombo_ItemIndex(TScriptObject Obj, int& Value, bool DoGet)
{
    auto* combo = As<TCustomCombo>(Obj);
    if (!combo) return false;
    if (DoGet)
        Value = combo->ItemIndex();
    else
        combo->SetItemIndex(Value);
    return true;
}

bool CustomTreeView_Canvas(TScriptObject Obj, int& Value, bool DoGet)
{
    auto* tree = As<TCustomTreeView>(Obj);
    // What is handed out as the canvas is the handle of the viewport object. The lambda runs only
    // after tree has been tested, so it may dereference it.
    return tree && ReadOnly(DoGet, Value, [&] { return HandleOf(TScriptObject(tree->Viewport())); });
}

bool CustomTreeView_Selected(TScriptObject Obj, int& Value, bool DoGet)
{
    auto* tree = As<TCustomTreeView>(Obj);
    // With nothing selected the read still succeeds and gives 0, so a script must test the value,
    // not the result code.
    return tree && ReadOnly(DoGet, Value, [&] { return HandleOf(TScriptObject(tree->Selected())); });
}

// The node stores a pointer-sized number but Value has 32 bits. Writes always fit; reads may not.
bool TreeNode_Data(TScriptObject Obj, int& Value, bool DoGet)
{
    TTreeNode* node = Obj.Node();
    if (!node) return false;
    if (!DoGet) {
        node->SetData(Value);
        return true;
    }
    const std::intptr_t data = node->Data();
    // Refuse rather than truncate: a stored 5000000000 answers false and leaves Value as it was.
    if (data < std::numeric_limits<int>::min() || data > std::numeric_limits<int>::max()) return false;
    Value = int(data);
    return true;
}

bool TreeNode_ImageIndex(TScriptObject Obj, int& Value, bool DoGet)
{
    TTreeNode* node = Obj.Node();
    if (!node) return false;
    if (DoGet)
        Value = node->ImageIndex();
    else
        node->SetImageIndex(Value);
    return true;
}

bool TreeNode_SelectedIndex(TScriptObject Obj, int& Value, bool DoGet)
{
    TTreeNode* node = Obj.Node();
    if (!node) return false;
    if (DoGet)
        Value = node->SelectedIndex();
    else
        node->SetSelectedIndex(Value);
    return true;
}

bool TreeNode_Owner(TScriptObject Obj, int& Value, bool DoGet)
{
    TTreeNode* node = Obj.Node();
    return node && ReadOnly(DoGet, Value, [&] { return HandleOf(TScriptObject(node->Owner())); });
}

bool TreeNode_Parent(TScriptObject Obj, int& Value, bool DoGet)
{
    TTreeNode* node = Obj.Node();
    return node && ReadOnly(DoGet, Value, [&] { return HandleOf(TScriptObject(node->Parent())); });
}

// A command in the form of a property: writing 1 calls repaint(), writing 2 calls Refresh(), and
// any other number does nothing but still answers true. Reading gives 0, never the last number
// written.
bool TreeView_Refresh(TScriptObject Obj, int& Value, bool DoGet)
{
    auto* tree = As<TCustomTreeView>(Obj);
    if (!tree) return false;
    if (DoGet) {
        Value = 0;
        return true;
    }
    if (Value == 1)
        tree->repaint();
    else if (Value == 2)
        tree->Refresh();
    return true;
}

bool TreeNodes_Owner(TScriptObject Obj, int& Value, bool DoGet)
{
    auto* nodes = As<TTreeNodes>(Obj);
    return nodes && ReadOnly(DoGet, Value, [&] { return HandleOf(TScriptObject(nodes->Owner())); });
}

bool IsFontBold(TScriptObject Obj, int& Value, bool DoGet)
{
    auto* font = As<TFont>(Obj);
    if (!font) return false;
    if (DoGet) {
        Value = font->Style().testFlag(fsBold) ? 1 : 0;
        return true;
    }
    // Start from the current style so that only the bold flag changes and the other styles
    // survive. Any nonzero Value sets it: writing -1 reads back as 1.
    TFontStyles style = font->Style();
    style.setFlag(fsBold, Value != 0);
    font->SetStyle(style);
    return true;
}

bool TWinControl_ClientHeight(TScriptObject Obj, int& Value, bool DoGet)
{
    auto* control = As<TWinControl>(Obj);
    if (!control) return false;
    if (DoGet)
        Value = control->ClientHeight();
    else
        control->SetClientHeight(Value);
    return true;
}

bool TWinControl_ClientWidth(TScriptObject Obj, int& Value, bool DoGet)
{
    auto* control = As<TWinControl>(Obj);
    if (!control) return false;
    if (DoGet)
        Value = control->ClientWidth();
    else
        control->SetClientWidth(Value);
    return true;
}

// The screen's size is not the program's to change: a write is accepted and ignored.
bool TScreen_Height(TScriptObject Obj, int& Value, bool DoGet)
{
    auto* screen = As<TScreen>(Obj);
    if (!screen) return false;
    if (DoGet) Value = screen->Height();
    return true;
}

// As with the height, a write answers true with Value untouched, unlike the ReadOnly accessors,
// which answer false.
bool TScreen_Width(TScriptObject Obj, int& Value, bool DoGet)
{
    auto* screen = As<TScreen>(Obj);
    if (!screen) return false;
    if (DoGet) Value = screen->Width();
    return true;
}

} // namespace uFuncList_impl

TVclFuncList::TVclFuncList()
{
    AddFunctions();
    AddEvents();
    AddClasses();
}

// Accessors are keyed by the exact class given here. For an object of a descendant class the
// caller has to look up with the registered class, through SetFromClass or GetValueByClass; the
// accessor's own cast then accepts the descendant.
void TVclFuncList::AddFunctions()
{
    using namespace uFuncList_impl;
    RegisterFunction(QStringLiteral("StrToInt"), _StrToInt);
    RegisterFunction(QStringLiteral("StrToColor"), _StrToColor);

    const TClass combo = &TCustomCombo::staticMetaObject;
    const TClass tree = &TCustomTreeView::staticMetaObject;
    const TClass node = &TTreeNode::staticMetaObject;
    RegisterFunction(combo, QStringLiteral("ItemIndex"), CustomCombo_ItemIndex);
    RegisterFunction(tree, QStringLiteral("Canvas"), CustomTreeView_Canvas);
    RegisterFunction(tree, QStringLiteral("Selected"), CustomTreeView_Selected);
    RegisterFunction(node, QStringLiteral("Data"), TreeNode_Data);
    RegisterFunction(node, QStringLiteral("ImageIndex"), TreeNode_ImageIndex);
    RegisterFunction(node, QStringLiteral("SelectedIndex"), TreeNode_SelectedIndex);
    RegisterFunction(node, QStringLiteral("Owner"), TreeNode_Owner);
    RegisterFunction(node, QStringLiteral("Parent"), TreeNode_Parent);
    RegisterFunction(tree, QStringLiteral("Refresh"), TreeView_Refresh);
    RegisterFunction(&TTreeNodes::staticMetaObject, QStringLiteral("Owner"), TreeNodes_Owner);
    RegisterFunction(&TFont::staticMetaObject, QStringLiteral("IsBold"), IsFontBold);
    RegisterFunction(&TWinControl::staticMetaObject, QStringLiteral("ClientHeight"), TWinControl_ClientHeight);
    RegisterFunction(&TWinControl::staticMetaObject, QStringLiteral("ClientWidth"), TWinControl_ClientWidth);
    RegisterFunction(&TScreen::staticMetaObject, QStringLiteral("Height"), TScreen_Height);
    RegisterFunction(&TScreen::staticMetaObject, QStringLiteral("Width"), TScreen_Width);
}

// An entry here only makes a class findable by name through GetClass. Accessors do not depend on
// it: TWinControl has two and is not in this list.
void TVclFuncList::AddClasses()
{
    RegisterClasses({&TCustomCombo::staticMetaObject, &TComboBoxEx::staticMetaObject,
                     &TCustomTreeView::staticMetaObject, &TTreeNode::staticMetaObject,
                     &TTreeNodes::staticMetaObject, &TFont::staticMetaObject, &TScreen::staticMetaObject});
}

// Order counts for inherited lookups, where the first registered match wins: a class entered ahead
// of its own descendant also answers for that descendant.
void TVclFuncList::AddEvents()
{
    RegisterEvent(&TComboBox::staticMetaObject, QStringLiteral("OnCloseUp"));
    RegisterEvent(&TComboBoxEx::staticMetaObject, QStringLiteral("OnChange"));
    RegisterEvent(&TColorBox::staticMetaObject, QStringLiteral("OnCloseUp"));
    RegisterEvent(&TCheckBox::staticMetaObject, QStringLiteral("OnClick"));
}

// Calling this again is harmless, since a name already present keeps its first function.
void TVclStrToIntFuncs::AddFunctions()
{
    RegisterFunction(QStringLiteral("StrToInt"), uFuncList_impl::_StrToInt);
    RegisterFunction(QStringLiteral("StrToColor"), uFuncList_impl::_StrToColor);
}

TVclFuncList* GetVclFuncList()
{
    // A function-local static is built once, even with several threads calling, and lives until
    // program exit. The caller gets a borrowed pointer and must not delete it.
    static TVclFuncList list;
    return &list;
}
