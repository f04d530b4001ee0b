/*
 * Shows the chosen signals of one table region as group rows with signal rows beneath them, in a
 * flat string grid whose column 0 marks the groups. Loading a layout builds columns, key ranges
 * and hints from the configuration and then creates the group rows. After that, ticks in the
 * signal tree arrive at ChangeChildStateEvent, which inserts or removes signal rows and keeps the
 * key data in fLayout.RangeRecs in step. Cell texts are for display, while the cell objects carry
 * the working data: node state, signal count and key number. Columns are addressed through
 * variables such as ctgName, which follow the configured column order, so row operations need a
 * loaded layout.
 */
#include "uEtherGrid.h"

#include "Controls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "Format.h"
#include "ImgList.h"
#include "QueryList.h"
#include "SysUtils.h"
#include "TConvertUtils.h"
#include "uEtherTree.h"
#include "uEtherVars.h"
#include "uNotifyHint.h"

#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>

namespace uEtherGrid_impl {

// Column 0 of a group row holds its node state; signal rows hold 0 there.
constexpr int cNodeExpanded = 1;
// Both states are nonzero because IsNode recognises a group row by a nonzero object in column 0.
constexpr int cNodeCollapsed = 2;

// The position of a name is its TEtherVarType value, since LoadColumns casts the index to that
// type. Reordering the names would give columns the wrong type; "Class", for example, stands for
// 3.
const QStringList& VarTypeNames()
{
    static const QStringList names{QStringLiteral("Kind"), QStringLiteral("Name"), QStringLiteral("Number"),
                                   QStringLiteral("Class"), QStringLiteral("Text"), QStringLiteral("Value")};
    return names;
}

// Ignores case and surrounding blanks, so " value " gives 5; an empty or unknown name gives -1.
int VarTypeIndex(const QString& Name)
{
    const QStringList& names = VarTypeNames();
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(Name.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The column of a type in this grid's own column entries, -1 when it has none.
int ColumnOfType(const QStringList& ColTitles, int Type)
{
    // An entry reads title|align|width|type|hide, so the type is part 3. Entry 0 belongs to grid
    // column 1, because column 0 holds the node marks and has no entry.
    for (int i = 0; i < ColTitles.size(); ++i) {
        const QStringList parts = ColTitles[i].split(QLatin1Char('|'));
        bool ok = false;
        if (parts.size() > 3 && parts[3].toInt(&ok) == Type && ok)
            return i + 1;
    }
    return -1;
}

// The hints of one range of Count keys from hint line Line on; Line moves past the lines used.
QStringList ConvertRangeHints(const QStringList& Hints, int& Line, int Count)
{
    // Running out of hint lines raises an error rather than leaving keys without hints.
    if (Line < 0 || Line >= Hints.size())
        throw Exception::ListIndexError(Line);
    const QString first = Hints[Line];
    QStringList result;
    // An "@" line is passed on unchanged as a single entry, whatever Count is; SetNodeHints
    // translates it later.
    if (first.startsWith(QLatin1Char('@'))) {
        result << first;
        ++Line;
        return result;
    }
    // A "#" line is a pattern that yields the hints of all Count keys, so it uses up one line. A
    // lone "#" counts as a plain hint.
    if (first.startsWith(QLatin1Char('#')) && first.size() > 1) {
        const TConvertHintRec rec(first.mid(1), QStringLiteral(","), QLatin1Char(','));
        if (rec.Count == 0)
            throw Exception(QStringLiteral("Failed to create TConvertHintRec"));
        if (rec.Count < 0)
            throw Exception(QStringLiteral("Invalid format to create TConvertHintRec"));
        for (int k = 0; k < Count; ++k)
            result << rec.Convert(k);
        ++Line;
        return result;
    }
    for (int k = 0; k < Count; ++k) {
        if (Line + k >= Hints.size())
            throw Exception::ListIndexError(Line + k);
        result << Hints[Line + k];
    }
    Line += Count;
    return result;
}

QStringList LinesOf(TStrings* List)
{
    QStringList lines;
    if (List)
        for (int i = 0; i < List->Count(); ++i)
            lines << List->Strings(i);
    return lines;
}

// Looks of the cells and the value editor: font size 10, bold titles, bold groups with rows; an
// editor only where the grid allows one, committed through the grid's validation.
class TEtherGridDelegate : public QStyledItemDelegate
{
public:
    TEtherGridDelegate(TEtherGrid* Grid, QStringList Aligns)
        : QStyledItemDelegate(Grid->Table()), fGrid(Grid), fAligns(std::move(Aligns))
    {
    }

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const int row = index.row(), col = index.column();
        option->font = fGrid->CellFont(option->font, col, row);
        // The title row and column 0 keep their default alignment. fAligns starts with column 1,
        // hence col - 1; letters other than R and C align left.
        if (row > 0 && col >= 1 && col <= fAligns.size()) {
            const QString a = fAligns[col - 1];
            const Qt::Alignment h = a == QLatin1String("R")   ? Qt::AlignRight
                                    : a == QLatin1String("C") ? Qt::AlignHCenter
                                                              : Qt::AlignLeft;
            option->displayAlignment = h | Qt::AlignVCenter;
        }
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // The edit triggers are on for the whole table, so this is where BeginValueEdit decides
        // whether the cell may be edited. A null editor tells Qt to open none.
        bool open = false;
        Guarded([&] { open = fGrid->BeginValueEdit(index.column(), index.row()); });
        if (!open)
            return nullptr;
        auto* editor = new QLineEdit(parent);
        editor->setFont(QFont(editor->font().family(), 10));
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
            edit->setText(index.data(Qt::DisplayRole).toString());
    }

    // Does not write to the model itself: the typed text goes to ValidateValueText instead.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
            Guarded([&] { fGrid->ValidateValueText(index.column(), index.row(), edit->text()); });
    }

    // Counterpart of BeginValueEdit. Qt also gets here when an edit is cancelled and setModelData
    // is not called, so ending the edit there instead would miss that case.
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        Guarded([&] { fGrid->EndValueEdit(); });
        QStyledItemDelegate::destroyEditor(editor, index);
    }

private:
    TEtherGrid* fGrid;
    QStringList fAligns;
};

} // namespace uEtherGrid_impl

TEtherGrid::TEtherGrid(QObject* AOwner) : TStringGrid(AOwner)
{
    // The layout holds a pointer to the flag, not a copy, so it sees later changes by
    // SetHideClsCol. The pointer is valid only while this grid lives.
    fLayout.HideClsCol = &fHideClsCol;
    connect(Table(), &QTableWidget::cellClicked, this, GuardedSlot([this](int row, int col) {
                if (col == 0 && IsNode(row)) {
                    if (IsExpanded(row))
                        ContractNode(row);
                    else
                        ExpandNode(row);
                }
            }));
}

TEtherGrid::~TEtherGrid() = default;

// ---- layout ----

void TEtherGrid::LoadLayoutFromConfigList(TWinControl* AParent, TQueryList* ConfigList, TQueryList* CfgDevList,
                                          const TEtherFloatParamsFunc& AParamsFunc, const TStrStrFunc& LangStrFunc,
                                          bool HideVolColumn, bool HideClsColumn)
{
    Q_UNUSED(HideClsColumn); // the frame applies it once the columns exist
    // The steps build on each other: column titles need the language function, LoadRanges needs
    // the columns and the hint section, CollectFloatHints needs the FloatKey found in the ranges,
    // and Init needs the finished lists to size the grid.
    fParamsFunc = AParamsFunc;
    fLangFunc = LangStrFunc;
    fLayout.NameClassDic.clear();
    fLayout.RangeRecs.Clear();
    LoadColumns(ConfigList, HideVolColumn);
    // The device list goes first and is the one that supplies class numbers. SetNodeHints keeps
    // the first hints of a group, so hints found here win over those in ConfigList.
    if (CfgDevList)
        LoadRanges(CfgDevList->FindListByPath(QStringLiteral("Ranges"), QLatin1Char('|'), false), true);
    if (ConfigList)
        LoadRanges(ConfigList->FindListByPath(QStringLiteral("Ranges"), QLatin1Char('|'), false), false);
    fLayout.RangeRecs.Pack();
    // An entry that is present but empty also falls back to the default.
    const auto format = [ConfigList](const QString& Key, const QString& Def) {
        const QString v = ConfigList ? ConfigList->GetValueByPath(QStringLiteral("Formats|") + Key, Def) : Def;
        return v.isEmpty() ? Def : v;
    };
    // With the default, group "Speed" and number 3 give "Speed 03". The padding matters to
    // FindChildPlace, which sorts by text.
    fLayout.CapFormat = format(QStringLiteral("CapFormat"), QStringLiteral("%s %.2d"));
    fLayout.InfoFormat = format(QStringLiteral("InfoFormat"), QStringLiteral("%d"));
    CollectFloatHints(ConfigList);
    Init(AParent, ConfigList ? ConfigList->FindListByPath(QStringLiteral("Options"), QLatin1Char('|'), false)
                             : nullptr);
}

// [Text] is taken literally, {Key} is looked up in the language texts, and anything else gives an
// empty title, which makes LoadColumns skip the entry. With section "Grid", {Name} asks for
// "Grid\Name", while {Main\Name} is used as it stands. An empty translation falls back to the key.
QString TEtherGrid::ColumnTitle(const QString& Key, const QString& LangSection) const
{
    const QString k = Key.trimmed();
    if (k.size() >= 2 && k.startsWith(QLatin1Char('[')) && k.endsWith(QLatin1Char(']')))
        return k.mid(1, k.size() - 2);
    if (k.size() >= 2 && k.startsWith(QLatin1Char('{')) && k.endsWith(QLatin1Char('}'))) {
        const QString inner = k.mid(1, k.size() - 2);
        const QString langKey = inner.contains(QLatin1Char('\\')) ? inner : LangSection + QLatin1Char('\\') + inner;
        const QString text = fLangFunc ? fLangFunc(langKey) : QString();
        return text.isEmpty() ? inner : text;
    }
    return {};
}

void TEtherGrid::LoadColumns(TQueryList* ConfigList, bool HideVolColumn)
{
    using namespace uEtherGrid_impl;
    fLayout.ColTitles.clear();
    fUseIndex = false;
    TQueryList* columns =
        ConfigList ? ConfigList->FindListByPath(QStringLiteral("Columns"), QLatin1Char('|'), false) : nullptr;
    if (!columns)
        return;
    QString langSection;
    // Read before the loop because the titles need LangSection. "@Params" is not a bracketed
    // title, so the loop passes over it.
    if (TQueryList* params = columns->GetItemList(QStringLiteral("@Params"))) {
        langSection = params->GetValueByKey(QStringLiteral("LangSection"), QString());
        HintSection = params->GetValueByKey(QStringLiteral("HintSection"), QString());
        fUseIndex = params->GetIntValueByKey(QStringLiteral("UseIndex"), 0) != 0;
    }
    const int count = columns->Count() - (HideVolColumn ? 1 : 0);
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const QString title = ColumnTitle(columns->Strings(i), langSection);
        if (title.isEmpty())
            continue;
        TQueryList* item = columns->GetDataList(i);
        const auto value = [item](const char* Key, const QString& Def) {
            const QString v = item ? item->GetValueByKey(QString::fromLatin1(Key), Def) : Def;
            return v.isEmpty() ? Def : v;
        };
        const int type = VarTypeIndex(value("Type", QString()));
        if (type < 0)
            throw Exception(QStringLiteral("LoadColumns: Failed to get TypeIndex for Column: ") + title);
        // Skipped before n is raised, so the remaining columns are numbered without a gap.
        if (HideVolColumn && type == evtValue)
            continue;
        ++n;
        AssignEtherGridVar(TEtherVarType(type), n);
        // Tree columns count two lower than grid columns: grid column 2 is tree column 0, and the
        // first configured column gets -1.
        AssignEtherTreeVar(TEtherVarType(type), n - 2);
        // The order of the parts is fixed: Init reads parts 0 to 2 and ColumnOfType reads part 3.
        // A "|" inside a title would shift them.
        fLayout.ColTitles << QStringList{title, value("Align", QStringLiteral("L")).left(1),
                                         value("Width", QStringLiteral("100")), QString::number(type),
                                         value("HideInTree", QStringLiteral("0"))}
                                 .join(QLatin1Char('|'));
    }
}

void TEtherGrid::LoadRanges(TQueryList* Ranges, bool WithClasses)
{
    using namespace uEtherGrid_impl;
    if (!Ranges)
        return;
    const bool classColumn = ColumnOfType(fLayout.ColTitles, evtClass) > 0;
    for (int i = 0; i < Ranges->Count(); ++i) {
        const QString name = Ranges->Strings(i);
        TEtherNodeRangeRec* rec = fLayout.RangeRecs.AddRangeRec(name, 0);
        if (!rec)
            continue;
        TQueryList* item = Ranges->GetDataList(i);
        if (WithClasses && classColumn)
            SetClassID(name, item ? item->GetIntValueByKey(QStringLiteral("Class"), 0) : 0);
        if (!item)
            continue;
        // Null when hints for this group are already stored; its ranges are then still added, but
        // no hints are gathered.
        TStrings* hintList =
            fLayout.NodeHints.contains(name) ? nullptr : item->GetItemStrings(QStringLiteral("Hints"));
        const QStringList hints = LinesOf(hintList);
        QStringList gathered;
        int hintLine = 0;
        bool anyCount = false;
        for (const QString& line : LinesOf(item->GetItemStrings(QStringLiteral("Range")))) {
            // AddRange has to run even without hints, since it adds the keys. A count of 0 takes
            // the whole hint list; a positive count takes its own share, and hintLine carries on
            // from there for the next range.
            const int count = rec->AddRange(line);
            if (count < 0 || !hintList)
                continue;
            if (count == 0) {
                gathered << hints;
            } else {
                anyCount = true;
                gathered << ConvertRangeHints(hints, hintLine, count);
            }
        }
        // A later group with this flag replaces an earlier one, so at most one group shows values.
        if (item->GetIntValueByKey(QStringLiteral("ShowVCol"), 0) != 0)
            FloatKey = name;
        rec->AnID = std::uint16_t(item->GetIntValueByKey(QStringLiteral("ID"), 0));
        if (hintList) {
            // A single range without a count of its own gets as many keys as there are hints: 12
            // hints make 12 keys.
            if (rec->GetCount() == 1 && !anyCount)
                rec->SetKeyCount(0, int(gathered.size()));
            SetNodeHints(name, gathered);
        }
    }
}

void TEtherGrid::CollectFloatHints(TQueryList* ConfigList)
{
    if (!fParamsFunc || FloatKey.isEmpty() || ExistsHiddenKey(FloatKey))
        return;
    TEtherFloatParamsAnswer answer;
    fParamsFunc(-2, answer);
    // Takes effect only if no hints are stored for this group yet.
    SetNodeHints(FloatKey, answer.Captions);
    if (!ConfigList)
        return;
    // The value group's hints in the configuration (the signal tree of the frame reads it too).
    TStrings* hints = ConfigList->FindItemsByPath(QStringLiteral("Ranges|") + FloatKey + QStringLiteral("|Hints"),
                                                  QLatin1Char('|'), true);
    // Filled only while empty, so configured hints stay and a second load does not append the
    // captions again. They go in untranslated, unlike the grid's own copy.
    if (hints && hints->Count() == 0)
        for (const QString& caption : answer.Captions)
            hints->Add(caption);
}

void TEtherGrid::Init(TWinControl* AParent, TQueryList* AOptions)
{
    using namespace uEtherGrid_impl;
    if (AParent) {
        SetParent(AParent);
        SetAlign(alClient);
    }
    // Without an option list the titles are bold; with one, a missing FixedFontBold makes them
    // normal.
    bool bold = true;
    int rowHeight = 23, colWidth = 26;
    if (AOptions) {
        bold = AOptions->GetIntValueByKey(QStringLiteral("FixedFontBold"), 0) != 0;
        rowHeight = AOptions->GetIntValueByKey(QStringLiteral("DefRowHeight"), 23);
        colWidth = AOptions->GetIntValueByKey(QStringLiteral("FixedColWidth"), 26);
    }
    fTitleBold = bold;
    const int columns = int(fLayout.ColTitles.size());
    const int groups = fLayout.RangeRecs.RangeRecCount();
    SetFixedCols(0);
    SetFixedRows(1);
    SetRowCount(0);
    // One extra column holds the node marks and one extra row the titles, so range record r - 1
    // starts out in row r.
    SetColCount(columns + 1);
    SetRowCount(groups + 1);
    SetDefaultRowHeight(rowHeight);
    SetDefaultColWidth(colWidth);
    const int titleHeight = AOptions ? AOptions->GetIntValueByKey(QStringLiteral("TitleHeight"), 0) : 0;
    // Multi-line titles need a nonzero TitleHeight and a MultiLineColCount equal to the number of
    // columns actually loaded.
    fMultiLineTitles = AOptions && titleHeight != 0 &&
                       AOptions->GetIntValueByKey(QStringLiteral("MultiLineColCount"), 0) == columns;
    if (fMultiLineTitles)
        SetRowHeights(0, titleHeight);
    QStringList aligns;
    for (int i = 1; i <= columns; ++i) {
        const QStringList parts = fLayout.ColTitles[i - 1].split(QLatin1Char('|'));
        QString title = parts.value(0);
        // A backslash marks the line break, so "Signal\Name" takes two lines.
        if (fMultiLineTitles)
            title.replace(QLatin1Char('\\'), QLatin1Char('\n'));
        SetCells(i, 0, title);
        bool ok = false;
        // A width that is not a number becomes 100.
        const int width = parts.value(2).toInt(&ok);
        SetColWidths(i, ok ? width : 100);
        aligns << parts.value(1);
    }
    for (int r = 1; r <= groups; ++r)
        if (fLayout.RangeRecs.GetKeyCount(r - 1) > 0)
            AddRootItem(fLayout.RangeRecs.GetRecName(r - 1), r);
    SetOptions(Options() | goColSizing | goEditing);
    Table()->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    Table()->setWordWrap(fMultiLineTitles);
    // setItemDelegate neither takes ownership nor deletes the old delegate, so without this each
    // new layout would leave another one behind on the table.
    delete Table()->itemDelegate();
    Table()->setItemDelegate(new TEtherGridDelegate(this, aligns));
}

void TEtherGrid::AssignIconImages(const TImageList* Images)
{
    // Both marks are needed; with fewer images the grid keeps what it has. Group rows that already
    // exist are updated below, so images may arrive after the layout.
    if (!Images || Images->Count() < 2)
        return;
    fNodeMarks[0] = QPixmap::fromImage(Images->GetImage(0));
    fNodeMarks[1] = QPixmap::fromImage(Images->GetImage(1));
    for (int r = 1; r < RowCount(); ++r)
        if (IsNode(r))
            UpdateNodeMark(r);
}

// The first hints stored for a group stay; later calls with the same name are ignored.
void TEtherGrid::SetNodeHints(const QString& NodeCaption, const QStringList& NodeHints)
{
    if (!fLayout.NodeHints.contains(NodeCaption))
        fLayout.NodeHints.insert(NodeCaption, TranslateHints(NodeHints));
}

// Null means that nothing is stored, as opposed to an empty list. The pointer leads into the
// dictionary, so do not hold it across SetNodeHints.
const QStringList* TEtherGrid::GetNodeHints(const QString& NodeCaption) const
{
    const auto it = fLayout.NodeHints.constFind(NodeCaption);
    return it == fLayout.NodeHints.constEnd() ? nullptr : &it.value();
}

// A leading "@" marks a language key: with section "Hints", "@Speed" asks for "Hints\Speed".
// Without a section or language function the hint stays as written, "@" included.
QString TEtherGrid::TranslateHint(const QString& Hint) const
{
    if (HintSection.isEmpty() || !Hint.startsWith(QLatin1Char('@')) || !fLangFunc)
        return Hint;
    return fLangFunc(HintSection + QLatin1Char('\\') + Hint.mid(1));
}

QStringList TEtherGrid::TranslateHints(const QStringList& Src) const
{
    QStringList result;
    for (const QString& hint : Src)
        result << TranslateHint(hint);
    return result;
}

// The first class stored for a name stays. GetClassID answers 0 for names without one.
void TEtherGrid::SetClassID(const QString& Name, int ClassID)
{
    if (!fLayout.NameClassDic.contains(Name))
        fLayout.NameClassDic.insert(Name, ClassID);
}

int TEtherGrid::GetClassID(const QString& Name) const
{
    return fLayout.NameClassDic.value(Name, 0);
}

void TEtherGrid::AddHiddenKey(const QString& Key)
{
    if (!fHiddenKeys.contains(Key))
        fHiddenKeys << Key;
}

bool TEtherGrid::ExistsHiddenKey(const QString& Key) const
{
    return fHiddenKeys.contains(Key);
}

// Without a class column neither the flag nor the grid changes. InsertChildAt also reads the flag
// and writes no class text while it is set.
void TEtherGrid::SetHideClsCol(bool Value)
{
    const int col = uEtherGrid_impl::ColumnOfType(fLayout.ColTitles, evtClass);
    if (col < 0)
        return;
    fHideClsCol = Value;
    Value ? HideColumn(col) : UnHideColumn(col);
}

// Does nothing when the layout has no value column, or when it has a class column as well.
void TEtherGrid::SetHideVCol(bool Value)
{
    const int col = uEtherGrid_impl::ColumnOfType(fLayout.ColTitles, evtValue);
    if (col < 0 || uEtherGrid_impl::ColumnOfType(fLayout.ColTitles, evtClass) >= 0)
        return;
    fHideVCol = Value;
    Value ? HideColumn(col) : UnHideColumn(col);
}

bool TEtherGrid::ValueColumnShown() const
{
    return !fHideVCol && uEtherGrid_impl::ColumnOfType(fLayout.ColTitles, evtValue) > 0;
}

QString TEtherGrid::GridColWidthStr() const
{
    QStringList widths;
    for (int c = 0; c < ColCount(); ++c)
        widths << QString::number(ColWidths(c));
    return widths.join(QLatin1Char('|'));
}

QFont TEtherGrid::CellFont(const QFont& Base, int ACol, int ARow) const
{
    QFont font = Base;
    font.setPointSize(10);
    // For a group row the object in ctgKind is the signal count stored by SetNodeStyleInfo, so the
    // caption turns bold with the first signal and normal again when the last one goes.
    font.setBold(ARow == 0 ? fTitleBold : ACol == 1 && IsNode(ARow) && CellObject(ctgKind, ARow) != 0);
    return font;
}

// ---- node rows ----

bool TEtherGrid::IsNode(int ARow) const
{
    return ARow >= 1 && ARow < RowCount() && CellObject(0, ARow) != 0;
}

// Walks upwards, and ARow itself counts. With groups in rows 1 and 4, row 6 gives 4 and row 3
// gives 1; the title row or a row past the end gives -1.
int TEtherGrid::GetNodeRow(int ARow) const
{
    if (ARow >= RowCount())
        return -1;
    for (int r = ARow; r >= 1; --r)
        if (IsNode(r))
            return r;
    return -1;
}

// Counts up to the next group row or the end of the grid, including the hidden rows of a collapsed
// group. A signal row gives 0.
int TEtherGrid::GetChildCount(int ANodeRow) const
{
    if (!IsNode(ANodeRow))
        return 0;
    int n = 0;
    for (int r = ANodeRow + 1; r < RowCount() && !IsNode(r); ++r)
        ++n;
    return n;
}

bool TEtherGrid::IsExpanded(int ANodeRow) const
{
    return CellObject(0, ANodeRow) == uEtherGrid_impl::cNodeExpanded;
}

void TEtherGrid::SetNodeRowHidden(int ANodeRow, bool Hidden)
{
    const int n = GetChildCount(ANodeRow);
    for (int r = ANodeRow + 1; r <= ANodeRow + n; ++r)
        Table()->setRowHidden(r, Hidden);
}

void TEtherGrid::ExpandNode(int ANodeRow)
{
    // This check lets ExpandAll call the method for every row, signal rows included.
    if (!IsNode(ANodeRow))
        return;
    SetCellObject(0, ANodeRow, uEtherGrid_impl::cNodeExpanded);
    SetNodeRowHidden(ANodeRow, false);
    UpdateNodeMark(ANodeRow);
}

void TEtherGrid::ContractNode(int ANodeRow)
{
    if (!IsNode(ANodeRow))
        return;
    // The state is set before UpdateNodeMark, which reads it back to pick the mark.
    SetCellObject(0, ANodeRow, uEtherGrid_impl::cNodeCollapsed);
    SetNodeRowHidden(ANodeRow, true);
    UpdateNodeMark(ANodeRow);
}

void TEtherGrid::ExpandAll()
{
    for (int r = 1; r < RowCount(); ++r)
        ExpandNode(r);
}

void TEtherGrid::ContractAll()
{
    for (int r = 1; r < RowCount(); ++r)
        ContractNode(r);
}

void TEtherGrid::UpdateNodeMark(int ANodeRow)
{
    QTableWidgetItem* item = Table()->item(ANodeRow, 0);
    if (!item)
        return;
    const QPixmap& mark = fNodeMarks[IsExpanded(ANodeRow) ? 1 : 0];
    item->setData(Qt::DecorationRole, mark.isNull() ? QVariant() : QVariant(mark));
}

// ---- rows ----

void TEtherGrid::SelectCell(int ACol, int ARow)
{
    if (ARow >= 0 && ARow < RowCount() && ACol >= 0 && ACol < ColCount())
        Table()->setCurrentCell(ARow, ACol);
}

void TEtherGrid::AddRootItem(const QString& AText, int AKey)
{
    // The row must already exist, which is why Init sets the row count before adding groups.
    if (AKey < 1 || AKey >= RowCount() || ctgKind < 0 || ctgKind >= ColCount())
        return;
    SetCells(0, AKey, QString());
    SetCellObject(0, AKey, uEtherGrid_impl::cNodeExpanded);
    SetCells(ctgKind, AKey, AText);
    SetCellObject(ctgKind, AKey, 0);
    // Enabled alone lets clicks through to toggle the group, while the cell can be neither
    // selected nor edited. The item is used unchecked, so it must exist after the writes above.
    Table()->item(AKey, 0)->setFlags(Qt::ItemIsEnabled);
    UpdateNodeMark(AKey);
}

// ARow is the row above the new one and the result is the new row, so ARow 4 creates row 5. AddKey
// is false when the caller has already filled the key data, as InsertChildren does.
int TEtherGrid::InsertChildAt(int ARow, int AIndex, int LineIdx, const QString& NodeCaption, const QString& AText,
                              const QString& AInfo, const QStringList* Hints, bool AddFloat, bool AddKey)
{
    const int row = ARow + 1;
    InsertRow(row);
    // Columns outside the grid are skipped here and in putObject, so the calls below need no
    // checks for columns the layout lacks.
    const auto put = [this, row](int Col, const QString& Text) {
        if (Col >= 1 && Col < ColCount())
            SetCells(Col, row, Text);
    };
    const auto putObject = [this, row](int Col, std::intptr_t Value) {
        if (Col >= 1 && Col < ColCount())
            SetCellObject(Col, row, Value);
    };
    // LineIdx counts from 1, and 0 means none is given: LineIdx 3 picks hint 2, LineIdx 0 picks
    // hint AIndex.
    const int hintIndex = LineIdx > 0 ? LineIdx - 1 : AIndex;
    const QStringList* hints = Hints ? Hints : GetNodeHints(NodeCaption);
    const QString hint = hints && hintIndex >= 0 && hintIndex < hints->size() ? hints->at(hintIndex) : QString();
    const int infNum = StrToInt(AInfo);
    if (AddKey)
        fLayout.RangeRecs.AddKeyToData(infNum, NodeCaption);
    putObject(ctgNumber, infNum);
    put(ctgText, hint);
    put(ctgName, AText);
    const int classCol = uEtherGrid_impl::ColumnOfType(fLayout.ColTitles, evtClass);
    if (classCol > 0 && !fHideClsCol)
        put(ctgClass, QString::number(GetClassID(NodeCaption)));
    // With fUseIndex the cell shows the hint index, but its object still holds the key number, on
    // which RemoveChild and FindInfNumIndex rely.
    put(ctgNumber, fUseIndex ? Format(fLayout.InfoFormat, {hintIndex}) : AInfo);
    if (AddFloat) {
        putObject(ctgValue, AIndex + 1);
        put(ctgValue, !ValueStr.isEmpty() ? ValueStr : GetFormattedValue(AIndex, 0, QStringLiteral("0"), QStringLiteral("Min")));
    }
    // A new row starts out visible, so it has to be hidden when its group is collapsed.
    const int nodeRow = GetNodeRow(row);
    if (nodeRow > 0 && !IsExpanded(nodeRow))
        Table()->setRowHidden(row, true);
    return row;
}

// Adds one signal at its sorted place and records its key. The group's stored count is not
// touched; ChangeChildStateEvent updates it afterwards.
int TEtherGrid::InsertChild(int AParentRow, int AIndex, int LineIdx, const QString& AText, const QString& AInfo,
                            bool AddFloat)
{
    const QString name = Cells(ctgKind, AParentRow);
    const int place = FindChildPlace(AParentRow, ctgName, AText);
    const int row = InsertChildAt(place, AIndex, LineIdx, name, AText, AInfo, nullptr, AddFloat, true);
    SelectCell(ctgName, row);
    return row;
}

// Fills a whole group. FillKeyData records the keys in one go, so the rows are inserted without
// adding them again. They follow key order and need no search: with the group in row 4 and ACount
// 3 they land in rows 5, 6 and 7.
void TEtherGrid::InsertChildren(int AParentRow, int ACount, bool AddFloat, int)
{
    if (!IsNode(AParentRow))
        return;
    const QString name = Cells(ctgKind, AParentRow);
    // Rows a partly chosen group already has would otherwise appear twice.
    for (int r = AParentRow + GetChildCount(AParentRow); r > AParentRow; --r)
        DeleteRow(r);
    fLayout.RangeRecs.FillKeyData(name);
    const TEtherNodeRangeRec* rec = fLayout.RangeRecs.GetNodeRangeRec(name);
    for (int p = 0; p < ACount; ++p) {
        const QString text = Format(fLayout.CapFormat, {name, p + 1});
        const int key = rec ? rec->GetKey(p + 1, -1) : -1;
        InsertChildAt(AParentRow + p, p, p + 1, name, text, Format(fLayout.InfoFormat, {key}), nullptr, AddFloat,
                      false);
    }
}

// InfNum decides about the key data: a positive number removes that key, 0 removes the key stored
// in the row, and a negative number or an empty AName leaves the data alone. Group rows are
// refused.
void TEtherGrid::RemoveChild(int ARow, int InfNum, const QString& AName)
{
    if (ARow <= 1 || ARow >= RowCount() || IsNode(ARow))
        return;
    if (!AName.isEmpty() && InfNum >= 0) {
        // The row's number has to be read before DeleteRow, after which ARow would mean another
        // row.
        const int number = InfNum == 0 ? int(CellObject(ctgNumber, ARow)) : InfNum;
        fLayout.RangeRecs.RemoveKeyFromData(number, AName);
    }
    DeleteRow(ARow);
}

void TEtherGrid::RemoveChildren(int AParentRow, const QString& AName)
{
    const int n = GetChildCount(AParentRow);
    if (n > 0) {
        // The keys go in one call, so the rows are removed with -1. Working from the bottom up
        // keeps the row numbers still to be visited valid.
        fLayout.RangeRecs.ClearKeyData(AName);
        for (int r = AParentRow + n; r > AParentRow; --r)
            RemoveChild(r, -1, QString());
    }
    SelectCell(1, AParentRow);
}

// Removes the signal rows of every group but leaves the key data, which ClearNodes clears
// beforehand. The groups end up expanded, with their stored count back at 0.
void TEtherGrid::ClearAllChildren()
{
    for (int r = 1; r < RowCount(); ++r) {
        if (!IsNode(r))
            continue;
        ExpandNode(r);
        for (int c = r + GetChildCount(r); c > r; --c)
            DeleteRow(c);
        SetNodeStyleInfo(r);
    }
    SelectCell(1, 1);
}

void TEtherGrid::ClearNodes()
{
    for (TEtherNodeRangeRec& rec : fLayout.RangeRecs.Recs)
        rec.ClearKeyData();
    ClearAllChildren();
    fDstData.clear();
}

// Mirrors one tick in the signal tree: a top-level node adds or removes its whole group, a node
// below it a single signal. Groups and signals are matched by caption, so tree and grid must use
// the same texts; an unknown group is ignored.
void TEtherGrid::ChangeChildStateEvent(TAdvTreeViewNode* ANode)
{
    if (!ANode)
        return;
    TAdvTreeViewNode* group = ANode->Level() == 0 ? ANode : ANode->Parent();
    if (!group)
        return;
    const QString name = group->Text(ctiName);
    const int row = FindParent(name);
    if (row < 0)
        return;
    ExpandNode(row);
    const bool addFloat = ValueColumnShown() && name == FloatKey;
    if (ANode == group) {
        if (ANode->DataBoolean())
            InsertChildren(row, ANode->Count(), addFloat, int(ANode->Tag()));
        else
            RemoveChildren(row, name);
        SelectCell(1, row);
    } else {
        const quint32 data = TEtherTree::NodeDataObject(ANode);
        const int infNum = int(data >> 16), lineIdx = int(data & 0xFFFF);
        if (ANode->DataBoolean()) {
            InsertChild(row, ANode->Index(), lineIdx, ANode->Text(ctiName), QString::number(infNum), addFloat);
        } else {
            const int r = FindChild(row, ctgName, ANode->Text(ctiName));
            if (r >= 0) {
                RemoveChild(r, infNum, name);
                const int n = GetChildCount(row);
                // Keeps the selection in place where possible. With signals in rows 5 to 7,
                // removing row 5 selects the new row 5, and removing row 7 selects row 6. An
                // emptied group is selected itself.
                if (n == 0)
                    SelectCell(1, row);
                else
                    SelectCell(std::max(1, Col()), r <= row + n ? r : r - 1);
            }
        }
    }
    // Comes after the rows have changed, because it stores their new count.
    SetNodeStyleInfo(row);
}

int TEtherGrid::FindParent(const QString& AText) const
{
    for (int r = 1; r < RowCount(); ++r)
        if (IsNode(r) && Cells(ctgKind, r) == AText)
            return r;
    return -1;
}

bool TEtherGrid::FindParentRow(const QString& AText)
{
    const int row = FindParent(AText);
    if (row >= 0)
        SelectCell(1, row);
    return row >= 0;
}

int TEtherGrid::FindChild(int AParentRow, int ACol, const QString& AText) const
{
    const int n = GetChildCount(AParentRow);
    for (int r = AParentRow + 1; r <= AParentRow + n; ++r)
        if (Cells(ACol, r) == AText)
            return r;
    return -1;
}

// The result is a grid row, not an index within the group. It compares the cell object, so it also
// works when the cell shows a hint index.
int TEtherGrid::FindInfNumIndex(int AParentRow, int InfNum) const
{
    const int n = GetChildCount(AParentRow);
    for (int r = AParentRow + 1; r <= AParentRow + n; ++r)
        if (CellObject(ctgNumber, r) == InfNum)
            return r;
    return -1;
}

// Returns the row below which the text belongs, as InsertChildAt expects; equal texts go after
// existing ones. With the group in row 4 and "Speed 01" and "Speed 03" under it, "Speed 02" gives
// 5. An empty group gives its own row.
int TEtherGrid::FindChildPlace(int AParentRow, int ACol, const QString& AText) const
{
    const int n = GetChildCount(AParentRow);
    if (n == 0)
        return AParentRow;
    for (int r = AParentRow + 1; r <= AParentRow + n; ++r)
        if (QString::compare(Cells(ACol, r), AText) > 0)
            return r - 1;
    return AParentRow + n;
}

QString TEtherGrid::GetParentTextAt(int ARow) const
{
    const int node = GetNodeRow(ARow);
    return node > 0 ? Cells(ctgKind, node) : QString();
}

QString TEtherGrid::GetParentText() const
{
    return GetParentTextAt(Row());
}

// Title and group rows give an empty text, as do rows outside the grid.
QString TEtherGrid::GetChildText(int ARow, int ACol) const
{
    return ARow >= 1 && ARow < RowCount() && !IsNode(ARow) ? Cells(ACol, ARow) : QString();
}

void TEtherGrid::SetInfoNumAtRow(int ARow, int InfNum)
{
    SetCellObject(ctgNumber, ARow, InfNum);
}

int TEtherGrid::GetInfoNumAtRow(int ARow) const
{
    return int(CellObject(ctgNumber, ARow));
}

// Call this after adding or removing signal rows, since the insert and remove methods do not
// update the count that CellFont reads.
void TEtherGrid::SetNodeStyleInfo(int AParentRow)
{
    if (IsNode(AParentRow))
        SetCellObject(ctgKind, AParentRow, GetChildCount(AParentRow));
}

void TEtherGrid::CopyCell(QWidget* AParent)
{
    const QString text = Cells(Col(), Row());
    QGuiApplication::clipboard()->setText(text);
    // Without a parent the notice is attached to the grid itself.
    ShowAppHint(AParent ? AParent : this, QStringLiteral("Copied: ") + text, 800);
}
