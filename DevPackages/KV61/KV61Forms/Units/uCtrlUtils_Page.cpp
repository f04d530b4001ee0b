// Property values from query lists, page controls, list and grid captions and scrollable pages of the
// family's utility module.
#include "KV61/KV61Forms/Units/uCtrlUtils.h"

#include "Classes.h"
#include "ComCtrls.h"
#include "Controls.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "ListView.h"
#include "QueryList.h"
#include "ScrollBox.h"
#include "TStrings.h"
#include "ValEdit.h"
#include "uPropUtils.h"

#include <algorithm>

namespace KV61 {

namespace {

constexpr int kVarUnknown = 13; // the value's type is guessed from its text

// Removes one matching pair of single or double quotes. The size test keeps a lone quote character
// from counting as both ends.
QString Unquoted(const QString& Value)
{
    if (Value.size() >= 2 && Value.front() == u'\'' && Value.back() == u'\'') return Value.mid(1, Value.size() - 2);
    if (Value.size() >= 2 && Value.front() == u'"' && Value.back() == u'"') return Value.mid(1, Value.size() - 2);
    return Value;
}

// The cells joined by the list's delimited-text rule; Separator QChar(0) gives an empty row.
QString DelimitedRow(const QStringList& Cells, QChar Separator)
{
    if (Separator.isNull()) return QString();
    TStringList row;
    row.SetDelimiter(Separator);
    row.AddStrings(Cells);
    return row.DelimitedText();
}

} // namespace

// Works at two levels. With ByComponents each string names a component, "@Self" being Component
// itself, and the list in its slot holds the assignments, applied by one recursive call. Otherwise
// the strings are the assignments. Names that are not found are skipped.
void AssignPropValues(QObject* Component, const TStrings* Strings, bool ByComponents, const TPropValueFunc& Func)
{
    if (!Strings || !Component) return;
    for (int i = 0; i < Strings->Count(); ++i) {
        if (ByComponents) {
            const QString name = Strings->Strings(i);
            const TComponentBase* base = AsComponent(Component);
            QObject* target = name == QStringLiteral("@Self") ? Component
                              : base                         ? base->FindComponent(name)
                                                             : nullptr;
            if (target) AssignPropValues(target, TQueryList::StringsOrNil(Strings->GetSlot(i)), false, Func);
            continue;
        }
        QString path;
        QString value;
        if (!GetPropNameAndValue(Strings, i, path, value)) continue;
        // Func sees the value with its quotes still on; they are removed afterwards, also from
        // what Func returns.
        if (Func) value = Func(path, value);
        SetObjPropValue(Component, path, Unquoted(value), true, kVarUnknown);
    }
}

void ActivateOnlyOnePage(TPageControl* PageControl, int Index)
{
    if (!PageControl) return;
    // The wanted page is made active before the other tabs are hidden. An Index that matches no
    // page leaves every tab hidden.
    PageControl->SetActivePageIndex(Index);
    for (int i = 0; i < PageControl->PageCount(); ++i) PageControl->Pages(i)->SetTabVisible(i == Index);
}

void SetVisibleTabsForPageControl(TPageControl* PageControl, TQueryList* Options)
{
    if (!PageControl || !Options) return;
    for (int i = 0; i < PageControl->PageCount(); ++i) {
        TTabSheet* page = PageControl->Pages(i);
        // The page's component name is the key looked up in Options, not its caption. The active
        // page is not changed here.
        page->SetTabVisible(Options->IsKeyEnabled(page->Name()));
    }
}

void SetListViewColumnCaptions(TListView* ListView, const QString& Text, QChar Separator)
{
    if (!ListView) return;
    const QStringList parts = Text.split(Separator);
    TCollection* columns = ListView->Columns();
    // Stops at the shorter of the two lists, so surplus captions are ignored and surplus columns
    // keep theirs.
    for (int i = 0; i < parts.size() && i < columns->Count(); ++i)
        if (auto* column = qobject_cast<TListColumn*>(columns->Items(i))) column->SetCaption(parts[i]);
}

QString GetCustomGridText(TControl* Grid, QChar Separator)
{
    QStringList rows;
    // A value-list editor is a string grid too: its own rule first.
    if (auto* list = qobject_cast<TValueListEditor*>(Grid)) {
        for (int r = 0; r < list->RowCount(); ++r)
            rows << DelimitedRow({list->Keys(r), list->Cells(1, r)}, Separator);
    } else if (auto* grid = qobject_cast<TStringGrid*>(Grid)) {
        // Fixed rows are left out as headings, but fixed columns are included. Rows are joined by
        // CR LF with none after the last; a null Separator leaves just those breaks.
        for (int r = grid->FixedRows(); r < grid->RowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid->ColCount(); ++c) cells << grid->Cells(c, r);
            rows << DelimitedRow(cells, Separator);
        }
    }
    return rows.join(QStringLiteral("\r\n"));
}

void SetCustomGridColumnCaptions(TControl* Grid, const QString& Text, QChar Separator)
{
    // Splitting an empty text would still give one empty part and blank the first caption.
    if (Text.isEmpty()) return;
    const QStringList parts = Text.split(Separator);
    if (auto* list = qobject_cast<TValueListEditor*>(Grid)) {
        TStrings* titles = list->TitleCaptions();
        for (int i = 0; i < parts.size() && i < titles->Count(); ++i) titles->Put(i, parts[i]);
    } else if (auto* grid = qobject_cast<TStringGrid*>(Grid)) {
        // A string grid has its captions in row 0, which is overwritten whether or not it is a
        // fixed row.
        for (int i = 0; i < parts.size() && i < grid->ColCount(); ++i) grid->SetCells(i, 0, parts[i]);
    }
}

void PutChildrenInScrollableArea(TWinControl* Parent, int Margin)
{
    if (!Parent || Parent->ControlCount() == 0) return;
    // A copy taken before the scroll box is added: the box becomes a child of Parent too, and
    // moving the controls changes the parent's own list.
    const std::vector<TControl*> children = Parent->ControlList();
    int bottom = 0;
    // Aligned controls take their size from the parent and say nothing about the height needed. A
    // lowest unaligned child with Top 100 and Height 20 and a Margin of 8 give a panel height of
    // 128.
    for (TControl* c : children)
        if (c->Align() == alNone) bottom = std::max(bottom, c->Top() + c->Height());
    const int width = Margin + GetAutoWidthForParent(Parent);
    const int height = Margin + bottom;
    QObject* owner = AsComponent(Parent) ? AsComponent(Parent)->Owner() : nullptr;
    auto* box = new TScrollBox(owner);
    box->SetParent(Parent);
    box->SetAlign(alClient);
    auto* panel = new TPanel(owner);
    panel->SetParent(box);
    panel->SetBevelOuter(bvNone);
    panel->SetBorderStyle(bsNone);
    // The panel keeps this fixed size instead of being aligned, so the box has something to scroll
    // when it is smaller.
    panel->SetBounds(0, 0, width, height);
    for (TControl* c : children) {
        // The bounds are saved before the parent changes and set again after, so the child keeps
        // its place relative to the new panel.
        const QRect bounds(c->Left(), c->Top(), c->Width(), c->Height());
        c->SetParent(panel);
        c->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    }
}

} // namespace KV61
