#include "KV61RT/Lib/Common.h"

#include "uPropUtils.h"

#include <QObject>
#include <QVariant>

namespace KV61RT {

namespace Common_impl {

// Process-wide, set at start-up, shutdown or by a user command on the UI thread.
bool gDebugMode = false;
TLangFunc gLangFunc = nullptr;
TLangObjFunc gLangObjFunc;

} // namespace Common_impl

bool GetSetDebugMode(std::optional<bool> NewValue)
{
    if (NewValue) Common_impl::gDebugMode = *NewValue;
    return Common_impl::gDebugMode;
}

void SetPropLangFunc(TLangFunc Func)
{
    Common_impl::gLangFunc = Func;
    Common_impl::gLangObjFunc = nullptr;
}

void SetPropLangObjFunc(TLangObjFunc Method)
{
    Common_impl::gLangObjFunc = std::move(Method);
    Common_impl::gLangFunc = nullptr;
}

QString CommonLangFunc(const QString& Section, const QString& Key)
{
    if (Common_impl::gLangFunc) return Common_impl::gLangFunc(Section, Key);
    if (Common_impl::gLangObjFunc) return Common_impl::gLangObjFunc(Section, Key);
    return Key;
}

QString CommonLangValue(const QString& Key)
{
    return CommonLangFunc(QStringLiteral("-"), Key);
}

QString FormatLangValue(const QString& Key, const QString& AFormat, const std::vector<TVarRec>& Args)
{
    return CommonLangValue(Key).replace(u'*', Format(AFormat, Args));
}

void SetPropLangValues(QObject* Component, const QStringList& PropertyNames)
{
    if (!Component) return;
    for (const QString& name : PropertyNames) {
        const QString text = GetObjPropValue(Component, name).toString();
        if (!text.isEmpty()) SetObjPropString(Component, name, CommonLangValue(text));
    }
}

void SetPropLangValues(const QList<QObject*>& Components, const QString& PropertyName)
{
    for (QObject* c : Components)
        SetPropLangValues(c, QStringList{PropertyName});
}

} // namespace KV61RT

#include "Controls.h"
#include "Grids.h"
#include "ListView.h"
#include "SysUtils.h"
#include "TStrings.h"

namespace KV61RT {

namespace Common_impl {

int DataRows(const TStringGrid* Grid)
{
    return int(Grid->Tag());
}

void SetDataRows(TStringGrid* Grid, int Count)
{
    Grid->SetTag(Count);
}

TRowItem GridRow(TStringGrid* Grid, int Row)
{
    TRowItem r;
    r.Grid = Grid;
    r.GridRow = Row;
    return r;
}

QStringList GridRowTexts(const TRowItem& Row)
{
    QStringList texts;
    for (int c = 0; c < Row.Grid->ColCount(); ++c)
        texts << Row.Grid->Cells(c, Row.GridRow);
    return texts;
}

} // namespace Common_impl

TRowItem AddRowItem(TControl* Control)
{
    TRowItem r;
    if (auto* lv = qobject_cast<TListView*>(Control)) {
        r.Item = lv->Items()->Add();
    } else if (auto* grid = qobject_cast<TStringGrid*>(Control)) {
        const int count = Common_impl::DataRows(grid) + 1;
        Common_impl::SetDataRows(grid, count);
        if (grid->RowCount() - grid->FixedRows() < count) grid->SetRowCount(grid->RowCount() + 1);
        r = Common_impl::GridRow(grid, grid->RowCount() - 1);
    }
    return r;
}

void ClearRowItems(TControl* Control)
{
    if (auto* lv = qobject_cast<TListView*>(Control)) {
        lv->Items()->Clear();
    } else if (auto* grid = qobject_cast<TStringGrid*>(Control)) {
        grid->SetRowCount(grid->FixedRows() + 1);
        for (int c = 0; c < grid->ColCount(); ++c)
            grid->SetCells(c, grid->FixedRows(), {});
        Common_impl::SetDataRows(grid, 0);
    }
}

int GetRowItemCount(TControl* Control)
{
    if (auto* lv = qobject_cast<TListView*>(Control)) return lv->Items()->Count();
    if (auto* grid = qobject_cast<TStringGrid*>(Control)) return Common_impl::DataRows(grid);
    return -1;
}

int GetRowItemIndex(TControl* Control)
{
    if (auto* lv = qobject_cast<TListView*>(Control)) return lv->ItemIndex();
    if (auto* grid = qobject_cast<TStringGrid*>(Control)) {
        // A grid without a current cell stands on its first data row, as the platform's grids do.
        const int row = std::max(grid->Row(), grid->FixedRows());
        if (row == grid->FixedRows() && Common_impl::DataRows(grid) == 0) return -1;
        return row - grid->FixedRows();
    }
    return -1;
}

void SetRowItemIndex(TControl* Control, int Index)
{
    if (auto* lv = qobject_cast<TListView*>(Control))
        lv->SetItemIndex(Index);
    else if (auto* grid = qobject_cast<TStringGrid*>(Control))
        grid->SetRow(Index + grid->FixedRows());
}

int ConvertRowToIndex(TControl* Control, int Row)
{
    if (qobject_cast<TListView*>(Control)) return Row;
    if (auto* grid = qobject_cast<TStringGrid*>(Control))
        return Common_impl::DataRows(grid) <= 0 ? -1 : Row - grid->FixedRows();
    return -1;
}

void SetRowItemCount(TControl* Control, int Count)
{
    if (Count == 0) {
        ClearRowItems(Control);
        return;
    }
    if (auto* lv = qobject_cast<TListView*>(Control)) {
        while (lv->Items()->Count() < Count)
            lv->Items()->Add();
        while (lv->Items()->Count() > Count)
            lv->Items()->Delete(lv->Items()->Count() - 1);
    } else if (auto* grid = qobject_cast<TStringGrid*>(Control)) {
        grid->SetRowCount(Count + grid->FixedRows());
        Common_impl::SetDataRows(grid, Count);
    }
}

TRowItem GetRowItemObj(TControl* Control, int Index)
{
    TRowItem r;
    if (auto* lv = qobject_cast<TListView*>(Control)) {
        if (Index == -1)
            r.Columns = lv->Columns();
        else if (Index >= 0 && Index < lv->Items()->Count())
            r.Item = lv->Items()->Item(Index);
    } else if (auto* grid = qobject_cast<TStringGrid*>(Control)) {
        if (Index == -1 && grid->FixedRows() == 1)
            r = Common_impl::GridRow(grid, 0);
        else if (Index >= 0 && Index < Common_impl::DataRows(grid))
            r = Common_impl::GridRow(grid, Index + grid->FixedRows());
    }
    return r;
}

void BeginUpdateRowItems(TControl* Control, bool Begin)
{
    if (auto* lv = qobject_cast<TListView*>(Control))
        Begin ? lv->Items()->BeginUpdate() : lv->Items()->EndUpdate();
}

void BeginUpdateColItems(TControl*, bool)
{
    // A grid's cells take no update brackets here.
}

void SetListItemParts(const TRowItem& Target, const QString& Text, QChar Separator)
{
    const QStringList parts = Text.split(Separator);
    if (Target.Lines || Target.Grid) {
        for (int i = 0; i < parts.size(); ++i) {
            const QString part = CommonLangFunc(QStringLiteral("-"), parts[i]);
            if (Target.Lines) {
                if (i < Target.Lines->Count())
                    Target.Lines->Put(i, part);
                else
                    Target.Lines->Add(part);
            } else if (i < Target.Grid->ColCount()) {
                Target.Grid->SetCells(i, Target.GridRow, part);
            }
        }
    } else if (Target.Item) {
        const int columns =
            Target.Item->Owner() ? Target.Item->Owner()->Owner()->Columns()->Count() : INT_MAX;
        for (int i = 0; i < parts.size() && i < columns; ++i) {
            if (i == 0) {
                Target.Item->SetCaption(parts[0]);
            } else {
                TStrings* sub = Target.Item->SubItems();
                if (i - 1 < sub->Count())
                    sub->Put(i - 1, parts[i]);
                else
                    sub->Add(parts[i]);
            }
        }
    } else if (Target.Columns) {
        for (int i = 0; i < parts.size() && i < Target.Columns->Count(); ++i)
            if (auto* col = qobject_cast<TListColumn*>(Target.Columns->Items(i)))
                col->SetCaption(CommonLangFunc(QStringLiteral("-"), parts[i]));
    }
}

void SetListOwnerItemParts(TControl* Control, int Index, const QString& Text, QChar Separator)
{
    const TRowItem row = GetRowItemObj(Control, Index);
    if (!row.IsNil()) SetListItemParts(row, Text, Separator);
}

QString GetListItemParts(const TRowItem& Target, QChar Separator)
{
    QStringList parts;
    if (Target.Lines) {
        parts = Target.Lines->ToStringList();
    } else if (Target.Grid) {
        parts = Common_impl::GridRowTexts(Target);
    } else if (Target.Item) {
        parts << Target.Item->Caption() << Target.Item->SubItems()->ToStringList();
    } else if (Target.Columns) {
        for (int i = 0; i < Target.Columns->Count(); ++i)
            if (auto* col = qobject_cast<TListColumn*>(Target.Columns->Items(i))) parts << col->Caption();
    }
    return parts.join(Separator);
}

QString GetListOwnerItemParts(TControl* Control, int Index, QChar Separator)
{
    const TRowItem row = GetRowItemObj(Control, Index);
    return row.IsNil() ? QString() : GetListItemParts(row, Separator);
}

QString GetColumnWidthStr(TControl* Control, TControl* Parent, QChar Separator)
{
    QStringList widths;
    if (auto* lv = qobject_cast<TListView*>(Control)) {
        for (int i = 0; i < lv->Columns()->Count(); ++i)
            widths << QString::number(lv->Column(i)->Width());
    } else if (auto* grid = qobject_cast<TStringGrid*>(Control)) {
        for (int i = 0; i < grid->ColCount(); ++i)
            widths << QString::number(grid->ColWidths(i));
    } else {
        return {};
    }
    QString text = Parent ? QString::number(Parent->Width()) : QString();
    text += u':';
    for (const QString& w : widths)
        text += w + Separator;
    text.chop(1);
    return text;
}

int SetColumnWidthStr(TControl* Control, TControl* Parent, const QString& Text, QChar Separator)
{
    auto* lv = qobject_cast<TListView*>(Control);
    auto* grid = qobject_cast<TStringGrid*>(Control);
    const QStringList parts = Text.split(u':');
    if (!Parent || parts.isEmpty() || (!lv && !grid)) return 0;
    if (lv) {
        Parent->SetWidth(StrToInt(parts[0]));
    } else if (const int w = StrToIntDef(parts[0], 0); w > 0) {
        Parent->SetWidth(w);
    }
    int count = 1;
    if (parts.size() != 2) return count;
    const QStringList pieces = parts[1].split(Separator);
    const int columns = lv ? lv->Columns()->Count() : grid->ColCount();
    for (int i = 0; i < pieces.size() && i < columns; ++i) {
        const int w = StrToInt(pieces[i]);
        if (lv)
            lv->Column(i)->SetWidth(w);
        else
            grid->SetColWidths(i, w);
        ++count;
    }
    return count;
}

} // namespace KV61RT
