/*
 * Shows a relay's type code as a grid, one row per position, using an INI table from the model's
 * storage. Init binds the device, restores titles and column widths, and calls DecodeTypeCode,
 * which loads the table into SpecIniFile and fills the grid from DecodeSpecTable. Cell edits go to
 * the grid and to SpecIniFile, and reach the database through StoreTable. The layout string and
 * the changed flag, both reset after decoding and after saving, tell the destructor whether there
 * is anything to write.
 */
#include "KV61RT/TypeCodeDecode.h"

#include "ExceptionGuard.h"
#include "Grids.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/TextViewer.h"
#include "Menus.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "TMemIniFile.h"
#include "TStrings.h"
#include "uBaseInputQuery.h"
#include "uLibTypes.h"
#include "uProgSettings.h"

#include <QModelIndex>
#include <QStringList>
#include <QTableWidget>

namespace KV61RT {

namespace uSpecDecode_impl {

constexpr int cDefColWidth = 300;
const QString cTableKey = QStringLiteral("DevInfoSpec\\Spec.Ru");

// The table in the program's language where the database has one, else the Russian table; it is read
// and saved under the same key.
QString TableKey(const TKV61RT_Dev_Map* Map)
{
    // The language's own key is taken only if it holds text. Reading and saving both ask here, so
    // an edited table goes back to the key it was loaded from.
    const QString key = QStringLiteral("DevInfoSpec\\Spec.") + ProgLanguage.Ident;
    return Map && !Map->GetStorageStrValue(key).isEmpty() ? key : cTableKey;
}
const QString cColWidthsKey = QStringLiteral("DevInfoSpec\\ColWidths");

// "|" in the table stands for a line break in the cells.
QString ToCell(QString Text)
{
    return Text.replace(u'|', u'\n');
}

QString FromCell(QString Text)
{
    // Trailing white space, line breaks included, goes first so that it leaves no bar at the end.
    // The pair "\r\n" is replaced before its single characters, or one break would give two bars:
    // "A\r\nB\n" becomes "A|B".
    while (!Text.isEmpty() && Text.back().isSpace())
        Text.chop(1);
    return Text.replace(QStringLiteral("\r\n"), QStringLiteral("|"))
        .replace(u'\n', u'|')
        .replace(u'\r', u'|');
}

} // namespace uSpecDecode_impl

// Rows follow the order of [CodeNames], not the order of positions. With Code "K25" the line
// "2=Current" gives position 2, the character "2", and so the text stored under key "2" in
// [Code2]; if that is empty, Undecoded supplies the text.
QList<TSpecDecodedRow> DecodeSpecTable(const TMemIniFile& Table, const QString& Code,
                                       const std::function<QString(QChar)>& Undecoded)
{
    QList<TSpecDecodedRow> rows;
    TStringList names;
    Table.ReadSectionValues(QStringLiteral("CodeNames"), names);
    for (int i = 0; i < names.Count(); ++i) {
        const QString line = names.Strings(i);
        const qsizetype eq = line.indexOf(u'=');
        TSpecDecodedRow row;
        // A line without "=" is all key and gets an empty caption.
        row.Key = eq < 0 ? line : line.left(eq);
        row.Caption = eq < 0 ? QString() : line.mid(eq + 1);
        bool ok = false;
        int pos = row.Key.trimmed().toInt(&ok);
        if (!ok) pos = 0;
        if (pos == 0) {
            row.Text = Code;
        } else if (pos > 0 && pos <= Code.size()) {
            // Positions count from 1 while string indexes count from 0.
            const QChar c = Code.at(pos - 1);
            row.Text = Table.ReadString(QStringLiteral("Code") + row.Key, QString(c), QString());
            if (row.Text.isEmpty() && Undecoded) row.Text = Undecoded(c);
        }
        // Height 0 is passed on as "none given"; AddSpecKeyValue puts the grid's default in its
        // place.
        row.Height = Table.ReadInteger(QStringLiteral("RowHeights"), row.Key, 0);
        rows.append(row);
    }
    return rows;
}

// Builds the controls and the menu but shows no data; fMap stays null until Init, and the methods
// that read or store the table return early without it.
TfrmKV61RT_SpecDecode::TfrmKV61RT_SpecDecode(QObject* AOwner)
    : TfrmKV61RT_Page(AOwner), SpecList(std::make_unique<TStringList>()),
      SpecIniFile(std::make_unique<TMemIniFile>())
{
    SetName(QStringLiteral("frmKV61RT_SpecDecode"));
    SetBounds(0, 0, 640, 400);
    SetAlign(alClient);
    gbxSpec = new TGroupBox(this);
    gbxSpec->SetName(QStringLiteral("gbxSpec"));
    gbxSpec->SetParent(this);
    gbxSpec->SetCaption(QStringLiteral("Расшифровка спецификации:"));
    gbxSpec->SetAlign(alClient);
    lstSpec = new TStringGrid(this);
    lstSpec->SetName(QStringLiteral("lstSpec"));
    lstSpec->SetParent(gbxSpec);
    lstSpec->SetAlign(alClient);
    lstSpec->SetColCount(2);
    lstSpec->SetRowCount(2);
    lstSpec->SetFixedCols(1);
    lstSpec->SetFixedRows(1);
    lstSpec->SetDefaultRowHeight(30);
    lstSpec->SetColWidths(0, 235);
    // The table is edited through the hidden commands only.
    lstSpec->OnCanEditCell = [](int, int, bool& canEdit) { canEdit = false; };
    // The caption column is bold, and the title row is centred while the other rows are
    // left-aligned.
    lstSpec->OnGetCellColor = [](int col, int row, bool, TGridCellLook& look) {
        look.FontSize = 11;
        look.Bold = col == 0;
        look.Alignment = (row == 0 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
    };

    pmSpec = new TPopupMenu(this);
    pmSpec->SetName(QStringLiteral("pmSpec"));
    pmSpec->SetOnPopup(TNotifyEvent(this, &TfrmKV61RT_SpecDecode::PopupOpened));
    TMenuItem* root = pmSpec->Items();
    mnuCopySpecList = AddItem(root, QStringLiteral("mnuCopySpecList"), QStringLiteral("Копировать список..."),
                              [](TfrmKV61RT_SpecDecode* f) { f->CopySpecList(); });
    mnuDivideByDefault =
        AddItem(root, QStringLiteral("mnuDivideByDefault"), QStringLiteral("Разделить по умолчанию"),
                [](TfrmKV61RT_SpecDecode* f) { f->DivideByDefault(); });
    mnuSetSpecValue = AddItem(root, QStringLiteral("mnuSetSpecValue"), QStringLiteral("Set Spec Value..."),
                              [](TfrmKV61RT_SpecDecode* f) { f->SetSpecValue(); });
    // This item only opens a submenu, so it has no handler.
    mnuEnableSizing =
        AddItem(root, QStringLiteral("mnuEnableSizing"), QStringLiteral("Enable Sizing"), nullptr);
    mnuSizingColumns =
        AddItem(mnuEnableSizing, QStringLiteral("mnuSizingColumns"), QStringLiteral("Sizing Columns"),
                [](TfrmKV61RT_SpecDecode* f) { f->lstSpec->SetFixedCols(0); });
    mnuSizingRows = AddItem(mnuEnableSizing, QStringLiteral("mnuSizingRows"), QStringLiteral("Sizing Rows"),
                            [](TfrmKV61RT_SpecDecode* f) { f->lstSpec->SetFixedCols(1); });
    // The shared group index makes the two items exclude each other. They switch the number of
    // fixed columns between 0 and 1, and the initial check below agrees with the SetFixedCols(1)
    // made above.
    for (TMenuItem* item : {mnuSizingColumns, mnuSizingRows}) {
        item->SetRadioItem(true);
        item->SetAutoCheck(true);
        item->SetGroupIndex(1);
    }
    mnuSizingRows->SetChecked(true);
    mnuEditCell = AddItem(root, QStringLiteral("mnuEditCell"), QStringLiteral("Edit Cell..."),
                          [](TfrmKV61RT_SpecDecode* f) { f->EditCell(); });
    mnuSaveGridCells = AddItem(root, QStringLiteral("mnuSaveGridCells"), QStringLiteral("Save Grid Cells"),
                               [](TfrmKV61RT_SpecDecode* f) { f->SaveGridCells(); });
    // The menu opens on the grid's cells; the cell under the mouse is the one "Edit Cell..." edits.
    QTableWidget* table = lstSpec->Table();
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position is relative to the table's viewport, which serves both the cell lookup and the
    // conversion to screen coordinates. A click beside the cells leaves ClickedCell at its former
    // value.
    connect(table, &QWidget::customContextMenuRequested, this, GuardedSlot([this, table](const QPoint& at) {
                const QModelIndex cell = table->indexAt(at);
                if (cell.isValid()) ClickedCell = QPoint(cell.column(), cell.row());
                const QPoint global = table->viewport()->mapToGlobal(at);
                pmSpec->Popup(global.x(), global.y());
            }));
    // Has to come after the items are created, because it uses their pointers.
    ShowSecretCommands(false);
}

TfrmKV61RT_SpecDecode::~TfrmKV61RT_SpecDecode()
{
    // Closing must not throw; a failing write only loses the layout change.
    try {
        // If the map is already gone, the QPointer is null and nothing is written. Otherwise an
        // edited cell, or a changed column width or row height, is enough to save both table and
        // layout.
        if (fMap && (fCellsChanged || LayoutWidths() != fDecodedLayout)) SaveGridCells();
    } catch (...) {
    }
}

// Handler is a plain function pointer, so the lambdas passed in capture nothing and get the frame
// as their argument. The item belongs to the frame and is appended to Parent, which fixes the menu
// order.
TMenuItem* TfrmKV61RT_SpecDecode::AddItem(TMenuItem* Parent, const QString& Name, const QString& Caption,
                                          void (*Handler)(TfrmKV61RT_SpecDecode*))
{
    auto* item = new TMenuItem(this);
    item->SetName(Name);
    item->SetCaption(Caption);
    if (Handler) {
        // The weak pointer turns a click that arrives after the frame's destruction into a no-op.
        QPointer<TfrmKV61RT_SpecDecode> self(this);
        item->SetOnClick(TNotifyEvent([self, Handler](QObject*) {
            if (self) Handler(self);
        }));
    }
    Parent->Add(item);
    return item;
}

// Column widths are set before decoding, since DecodeTypeCode ends by recording the layout; in the
// other order, restoring the saved widths would look like a change by the user. A null Dev leaves
// the grid as it is.
void TfrmKV61RT_SpecDecode::Init(TKV61RT_Dev* Dev, const TSpecChangeEvent& OnChangeSpecEvent)
{
    fDev = Dev;
    fMap = Dev ? Dev->Map() : nullptr;
    fOnChangeSpecEvent = OnChangeSpecEvent;
    InitSpecList();
    DecodeTypeCode();
}

void TfrmKV61RT_SpecDecode::InitSpecList()
{
    if (!fMap) return;
    if (lstSpec->FixedRows() > 0) {
        const QString titles =
            fMap->GetStorageStrValue(QStringLiteral("DevInfoSpec\\Titles.") + ProgLanguage.Ident);
        // Titles are stored as "left|right"; without a bar the whole text goes to the first
        // column.
        const qsizetype bar = titles.indexOf(u'|');
        lstSpec->SetCells(0, 0, bar < 0 ? titles : titles.left(bar));
        lstSpec->SetCells(1, 0, bar < 0 ? QString() : titles.mid(bar + 1));
    }
    const QString widths =
        fMap->DBDev() ? fMap->DBDev()->GetStorageStrValue(uSpecDecode_impl::cColWidthsKey) : QString();
    const QStringList parts = widths.split(u'|');
    // A missing, non-numeric or non-positive width falls back to the default: "235|x" gives 235
    // and 300.
    for (int col = 0; col < 2; ++col) {
        bool ok = false;
        const int w = parts.value(col).trimmed().toInt(&ok);
        lstSpec->SetColWidths(col, ok && w > 0 ? w : uSpecDecode_impl::cDefColWidth);
    }
}

// Builds a text that can be compared for changes: both column widths, then the height of each row
// below the titles. Two data rows of 30 and 45 under columns of 300 give "300|300|30|45".
QString TfrmKV61RT_SpecDecode::LayoutWidths() const
{
    QStringList parts{QString::number(lstSpec->ColWidths(0)), QString::number(lstSpec->ColWidths(1))};
    for (int row = 1; row < lstSpec->RowCount(); ++row)
        parts << QString::number(lstSpec->RowHeights(row));
    return parts.join(u'|');
}

// Rebuilds the grid from storage and the device's current type code, so it can be called again
// whenever the code changes. Without a device info the code is empty and the captions still
// appear.
void TfrmKV61RT_SpecDecode::DecodeTypeCode()
{
    if (!fMap) return;
    const QString suffix =
        fMap->GetStorageStrValue(QStringLiteral("DevInfoSpec\\Error.") + ProgLanguage.Ident);
    const QString table = fMap->GetStorageStrValue(uSpecDecode_impl::TableKey(fMap));
    SpecList->SetText(table);
    SpecIniFile->SetText(table);
    fRowCount = 0;
    fKeyValues.clear();
    // Shrinks the grid to the titles and one blank row, so that no text or height of an earlier
    // decoding remains there.
    lstSpec->SetRowCount(2);
    lstSpec->SetCells(0, 1, QString());
    lstSpec->SetCells(1, 1, QString());
    lstSpec->SetRowHeights(1, lstSpec->DefaultRowHeight());
    TKV61RT_Dev_Info_Basic* basic = fDev && fDev->Info() ? fDev->Info()->Basic() : nullptr;
    const QString code = basic ? basic->Spec() : QString();
    if (!table.trimmed().isEmpty()) {
        const auto undecoded = [&suffix](QChar c) { return QString(c) + suffix; };
        for (const TSpecDecodedRow& row : DecodeSpecTable(*SpecIniFile, code, undecoded))
            AddSpecKeyValue(row);
    }
    // Brings the grid to the exact number of rows; with an empty table only the title row is left.
    lstSpec->SetRowCount(fRowCount + 1);
    // Taken last, when all widths and heights are in place, as the reference for later
    // comparisons.
    fDecodedLayout = LayoutWidths();
    fCellsChanged = false;
}

void TfrmKV61RT_SpecDecode::AddSpecKeyValue(const TSpecDecodedRow& Row)
{
    using namespace uSpecDecode_impl;
    // Row 0 holds the titles, so the counter raised first is also the grid row to fill.
    ++fRowCount;
    if (lstSpec->RowCount() < fRowCount + 1) lstSpec->SetRowCount(fRowCount + 1);
    lstSpec->SetCells(0, fRowCount, ToCell(Row.Caption));
    lstSpec->SetCells(1, fRowCount, ToCell(Row.Text));
    lstSpec->SetRowHeights(fRowCount, Row.Height != 0 ? Row.Height : lstSpec->DefaultRowHeight());
    // Kept per row: the height, the position and the digit value of its character. A character that is no
    // digit counts 0 here and the decoding goes on.
    bool ok = false;
    int pos = Row.Key.trimmed().toInt(&ok);
    if (!ok) pos = 0;
    int digit = 0;
    TKV61RT_Dev_Info_Basic* basic = fDev && fDev->Info() ? fDev->Info()->Basic() : nullptr;
    const QString code = basic ? basic->Spec() : QString();
    if (pos > 0 && pos <= code.size() && code.at(pos - 1).isDigit()) digit = code.at(pos - 1).digitValue();
    // Packs the height in bits 0 to 15, the position in bits 16 to 23 and the digit above them:
    // height 45, position 3 and digit 7 give 0x0703002D. The unsigned casts keep each value inside
    // its own bits.
    fKeyValues.push_back(quint32(quint16(Row.Height)) | quint32(quint8(pos)) << 16 |
                         quint32(quint8(digit)) << 24);
}

void TfrmKV61RT_SpecDecode::ShowSecretCommands(bool AVisible)
{
    for (TMenuItem* item : {mnuEnableSizing, mnuEditCell, mnuSaveGridCells, mnuSetSpecValue})
        item->SetVisible(AVisible);
    // Enabled only for an emulated device. The state is taken at the moment of the call;
    // SetSpecValue checks it again for itself.
    mnuSetSpecValue->SetEnabled(fMap && fMap->Emul());
}

void TfrmKV61RT_SpecDecode::SetSpecValue()
{
    if (!fMap || !fMap->Emul()) {
        MessageBox(QStringLiteral("Changing type code is not enabled for real device"),
                   QStringLiteral("Error in SetSpecValue"), MB_OK | MB_ICONERROR);
        return;
    }
    TKV61RT_Dev_Info_Basic* basic = fDev && fDev->Info() ? fDev->Info()->Basic() : nullptr;
    if (!basic) return;
    const QString old = basic->Spec();
    QString value = old;
    // Cancelling and confirming the old value both end here without a message.
    if (!uBaseInputQuery::InputQuery(QStringLiteral("Changing type code"), QStringLiteral("Value:"), value) ||
        value == old)
        return;
    if (!basic->SetSpecValue(value)) {
        MessageBox(QStringLiteral("Failed to change type code"), QStringLiteral("Changing type code"),
                   MB_OK | MB_ICONERROR);
        return;
    }
    // The grid is decoded anew before the listener is told, so the listener finds it already
    // showing the new code.
    DecodeTypeCode();
    if (fOnChangeSpecEvent) fOnChangeSpecEvent(fDev->Info());
    MessageBox(QStringLiteral("Type code is changed to '%1'").arg(value),
               QStringLiteral("Changing type code"), MB_OK | MB_ICONINFORMATION);
}

void TfrmKV61RT_SpecDecode::CopySpecList()
{
    TStringList list;
    // Starts at row 0, so the titles head the list; a tab separates the columns.
    for (int row = 0; row < lstSpec->RowCount(); ++row)
        list.Add(lstSpec->Cells(0, row) + u'\t' + lstSpec->Cells(1, row));
    TKV61RT_Dev_Info_Basic* basic = fDev && fDev->Info() ? fDev->Info()->Basic() : nullptr;
    TextViewer::ViewListAsText(&list, {},
                               QStringLiteral("Type code for ") + (basic ? basic->Spec() : QString()));
}

void TfrmKV61RT_SpecDecode::DivideByDefault()
{
    // Walks up the owners to the nearest one that implements IPartialDivision and stops there;
    // without such an owner nothing happens.
    for (QObject* o = parent(); o; o = o->parent())
        if (auto* division = qobject_cast<IPartialDivision*>(o)) {
            division->SetPercentDivision(70);
            return;
        }
}

bool TfrmKV61RT_SpecDecode::EditCell()
{
    const int col = ClickedCell.x(), row = ClickedCell.y();
    // The initial ClickedCell of (-1, -1) fails this test, as does a cell that a later decoding
    // removed.
    if (col < 0 || col >= lstSpec->ColCount() || row < 0 || row >= lstSpec->RowCount()) return false;
    TStringList lines;
    lines.SetText(lstSpec->Cells(col, row));
    if (!TextViewer::EditListAsText(&lines, QStringLiteral("EditGridCell: Col=%1 ; Row=%2").arg(col).arg(row),
                                    2))
        return false;
    QStringList parts;
    for (int i = 0; i < lines.Count(); ++i)
        parts << lines.Strings(i);
    // Joining puts breaks between lines but none after the last.
    const QString text = parts.join(u'\n');
    lstSpec->SetCells(col, row, text);
    // Changes the table in memory only; "Save Grid Cells" or closing the frame writes it.
    SaveGridCell(col, row, false, text);
    return true;
}

// Puts one cell into SpecIniFile. Titles and the cell with the whole code have no entry in the
// table and are not recorded. With code "K25", column 1 of row 3 is position 2 and goes to key "2"
// of [Code2].
void TfrmKV61RT_SpecDecode::SaveGridCell(int Col, int Row, bool SaveNow, const QString& Text)
{
    const QString value = uSpecDecode_impl::FromCell(Text);
    // Grid row r stands for the table's key r - 1.
    if (Col == 0 && Row >= 1) {
        SpecIniFile->WriteString(QStringLiteral("CodeNames"), QString::number(Row - 1), value);
        fCellsChanged = true;
    } else if (Col == 1 && Row > 1) {
        TKV61RT_Dev_Info_Basic* basic = fDev && fDev->Info() ? fDev->Info()->Basic() : nullptr;
        const QString code = basic ? basic->Spec() : QString();
        const int pos = Row - 1;
        // Such a position has no character to serve as key, so the method leaves without storing,
        // even with SaveNow.
        if (pos > code.size()) return;
        SpecIniFile->WriteString(QStringLiteral("Code") + QString::number(pos), QString(code.at(pos - 1)),
                                 value);
        fCellsChanged = true;
    }
    if (SaveNow) StoreTable();
}

void TfrmKV61RT_SpecDecode::StoreTable()
{
    if (!fMap || !fMap->DBDev()) return;
    TStringList text;
    SpecIniFile->GetStrings(text);
    fMap->DBDev()->SetStorageStrValue(uSpecDecode_impl::TableKey(fMap), text.Text());
}

// Writes the column widths under their own key and the row heights into the table, then stores the
// table once. Each row gets an explicit height, including those that had the default. The final
// reset keeps the destructor from saving the same state again.
void TfrmKV61RT_SpecDecode::SaveGridCells()
{
    if (!fMap || !fMap->DBDev()) return;
    fMap->DBDev()->SetStorageStrValue(
        uSpecDecode_impl::cColWidthsKey,
        QStringLiteral("%1|%2").arg(lstSpec->ColWidths(0)).arg(lstSpec->ColWidths(1)));
    for (int row = 1; row < lstSpec->RowCount(); ++row)
        SpecIniFile->WriteInteger(QStringLiteral("RowHeights"), QString::number(row - 1),
                                  lstSpec->RowHeights(row));
    StoreTable();
    fDecodedLayout = LayoutWidths();
    fCellsChanged = false;
}

void TfrmKV61RT_SpecDecode::PopupOpened(QObject*)
{
    // Shows the current choice in the submenu's caption, for example "Enable - Sizing Rows".
    TMenuItem* checked = mnuSizingColumns->Checked() ? mnuSizingColumns : mnuSizingRows;
    mnuEnableSizing->SetCaption(QStringLiteral("Enable - ") + checked->Caption());
}

} // namespace KV61RT
