/*
 * Shows binary records as text rows of a string grid and saves the visible columns as CSV or PDF.
 * AddMBStructurItems copies the item descriptions into fItems and creates their columns; AddData
 * then cuts each record into items, ItemTexts decodes them and WriteCell places the texts. The
 * columns must therefore be built before any data is added. An empty cell means "still free"
 * throughout, both for headers and for values, and the last row is the blank one that the next
 * record fills.
 */
#include "TKVGrid.h"

#include "Exception.h"
#include "TEncoding.h"
#include "TMBLib.h"
#include "TMBTypeInfo.h"
#include "TStrings.h"

#include <QDateTime>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTableWidget>
#include <cmath>

namespace TKVGrid_impl {

constexpr int MinColWidth = 30;
constexpr int ColPadding = 8;

QString XmlEscaped(const QString& s)
{
    return s.toHtmlEscaped();
}

QByteArray CreatorXmp(const QString& Author, const QString& Title)
{
    // Both values go in through one arg call, which replaces the two markers in a single pass, so
    // a "%2" inside the author's name stays text. They are escaped because an ampersand or angle
    // bracket in a title would break the XML.
    return QStringLiteral("<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
                          "<x:xmpmeta xmlns:x='adobe:ns:meta/'>"
                          "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
                          "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'>"
                          "<dc:creator><rdf:Seq><rdf:li>%1</rdf:li></rdf:Seq></dc:creator>"
                          "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%2</rdf:li></rdf:Alt></dc:title>"
                          "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end='w'?>")
        .arg(XmlEscaped(Author), XmlEscaped(Title))
        .toUtf8();
}

} // namespace TKVGrid_impl

TKVGrid::TKVGrid(QObject* AOwner) : TJvStringGrid(AOwner), fFixedColCaptions(std::make_unique<TStringList>())
{
    SetOptions(TGridOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRowSelect |
                            goThumbTracking));
}

TKVGrid::~TKVGrid() = default;

TMBTypeInfo* TKVGrid::TypyInfo() const
{
    return fTypyInfo.data();
}

void TKVGrid::SetTypyInfo(TMBTypeInfo* Value)
{
    fTypyInfo = Value;
}

TStrings* TKVGrid::FixedColCaptions() const
{
    return fFixedColCaptions.get();
}

void TKVGrid::SetFixedColCaptions(TStrings* Value)
{
    // The contents are copied into the grid's own list; null, or that same list, changes nothing.
    if (Value && Value != fFixedColCaptions.get()) fFixedColCaptions->Assign(*Value);
}

// Drops the items as well as the cells, so AddData ignores records until new items are added. What
// stays is the fixed part plus one blank row and one blank column, the spare ones that AddData and
// AddColumn start from.
void TKVGrid::ClearGrid()
{
    fItems.clear();
    Table()->clearContents();
    SetRowCount(FixedRows() + 1);
    SetColCount(FixedCols() + 1);
    for (int c = 0; c < ColCount(); ++c)
        for (int r = 0; r < RowCount(); ++r)
            SetCells(c, r, QString());
}

// Keeps the items and columns, so records can be added again at once. The rows beyond the first
// data row are cut off, which leaves only that one to blank.
void TKVGrid::ClearGridData()
{
    SetRowCount(FixedRows() + 1);
    for (int c = FixedCols(); c < ColCount(); ++c)
        SetCells(c, FixedRows(), QString());
}

void TKVGrid::ClearEmptyRows()
{
    // Goes from the bottom up so that a deletion does not shift rows still to be checked. Only
    // column 0 decides whether a row is empty, and the first data row is kept even then.
    for (int r = RowCount() - 1; r > FixedRows(); --r)
        if (Cells(0, r).isEmpty()) DeleteRow(r);
}

// Never returns null: a missing type database and an unknown type name both end in the exception.
const TMBRegTypeBin* TKVGrid::BinTypeOf(const TMBRegTypeStructure& Item) const
{
    const TMBRegTypeBin* type = fTypyInfo ? fTypyInfo->TypeBins()->GetItemByName(Item.RegTypeName) : nullptr;
    if (!type) throw Exception(QStringLiteral("Type %1 not in data base").arg(Item.RegTypeName));
    return type;
}

void TKVGrid::AddColumn(const QString& Header)
{
    // The grid grows by one, but the header goes into the first free header cell, normally the
    // spare column left by the previous call. One blank column thus remains at the right until
    // AddMBStructurItems removes it.
    SetColCount(ColCount() + 1);
    for (int c = 0; c < ColCount(); ++c)
        if (Cells(c, 0).isEmpty()) {
            SetCells(c, 0, Header);
            return;
        }
}

void TKVGrid::AppendItem(const TMBRegTypeStructure& Item)
{
    auto copy = std::make_unique<TMBRegTypeStructure>();
    // The grid owns this copy, so its list does not depend on the lifetime of the caller's item
    // object.
    copy->Assign(Item);
    copy->MBRegTypeItem = Item.MBRegTypeItem;
    // A bit field gets one column for each entry of its type's dictionary. ItemTexts splits under
    // the same condition and in the same order; if the two differed, the values after the field
    // would land under the wrong headers.
    if (fFillBitType && Item.RegType() == rtBin && fTypyInfo) {
        const TTypeDictionary& bits = BinTypeOf(Item)->Dictionary();
        const TMBRegTypeBin* type = BinTypeOf(Item);
        for (int i = 0; i < bits.Count(); ++i)
            AddColumn(type->GetBitName(bits.Names(i).toInt()));
    } else {
        AddColumn(Item.Caption);
    }
    fItems.push_back(std::move(copy));
}

void TKVGrid::AddMBStructurItems(const TMBRegTypeStructureArray& Items)
{
    ClearGrid();
    // Filling the corner cell first keeps the first item's header out of the fixed column.
    if (FixedCols() == 1 && fFixedColCaptions->Count() >= 1) SetCells(0, 0, fFixedColCaptions->Strings(0));
    for (const TMBRegTypeStructure* item : Items)
        if (item) AppendItem(*item);
    // Removes the spare column. With one fixed column, its caption and three plain items, the
    // count goes from 2 to 5 and ends at 4.
    SetColCount(ColCount() - 1);
}

void TKVGrid::GetTypeInfo()
{
    if (fTypyInfo) AddMBStructurItems(fTypyInfo->TypeStructurs()->ItemsByStructurName(fTypyInfoName));
}

// The result is a position in fItems, not a column number; the two differ once a bit field takes
// several columns or a fixed column is present.
int TKVGrid::MBStructurIndexByName(const QString& Name) const
{
    for (size_t i = 0; i < fItems.size(); ++i)
        if (fItems[i]->Name() == Name) return int(i);
    return -1;
}

TMBRegTypeStructure* TKVGrid::GetMBStructurItem(int Index) const
{
    return Index >= 0 && Index < int(fItems.size()) ? fItems[size_t(Index)].get() : nullptr;
}

QStringList TKVGrid::ItemTexts(TMBRegTypeStructure* Item, const TBytes& Record)
{
    // An item from the database may lie beyond the record; it is shown as no value, never read past.
    const int unit = fOffsetsInBits ? 8 : 1;
    const int offset = Item->Offset / unit;
    const int size = Item->Size / unit;
    if (Item->Offset < 0 || offset + size > Record.size()) return {QString()};
    const TBytes bytes = Record.mid(offset, size);
    // The handler comes before the built-in decoding. When it sets done its text replaces the
    // value, and WriteCell still splits that text at each "|", so one item can fill several
    // columns.
    if (OnDataToValue) {
        bool done = false;
        const TRegValue v = OnDataToValue(fTypyInfo ? fTypyInfo->TypeStructurs() : nullptr, Item, bytes, Record, done);
        if (done) return {v.Srt};
    }
    if (fFillBitType && Item->RegType() == rtBin && fTypyInfo) {
        const TMBRegTypeBin* type = BinTypeOf(*Item);
        QStringList texts;
        for (int i = 0; i < type->Dictionary().Count(); ++i) {
            const int n = type->Dictionary().Names(i).toInt();
            // A dictionary bit outside the item's bytes yields an empty text instead of being
            // skipped, so the following bits keep their columns.
            if (n < 0 || n >= bytes.size() * 8) {
                texts << QString();
                continue;
            }
            const bool bit = TMBLib::BitFromAr(bytes, n, fHiByteFirst);
            texts << (fBoolValueAs10 ? QString(bit ? QStringLiteral("1") : QStringLiteral("0")) : type->GetValue(n, bit));
        }
        return texts;
    }
    if (fTypyInfo) return {fTypyInfo->DataToValue(Item->RegType(), Item->RegTypeName, bytes, Item->Name(), -1).Srt};
    return {Item->DataToValue(bytes).Srt};
}

// Writes one text from NextCol on, passing cells already filled, such as a row caption in column
// 0. "5||7" fills three cells with 5, - and 7: the dash marks an empty value as used, since an
// empty cell would count as free. NextCol is left behind the last cell written, ready for the next
// text.
void TKVGrid::WriteCell(int Row, int& NextCol, const QString& Text)
{
    const QStringList parts = Text.isEmpty() ? QStringList{QString()} : Text.split(QLatin1Char('|'));
    for (const QString& part : parts) {
        const QString cell = part.isEmpty() ? QStringLiteral("-") : part;
        while (NextCol < ColCount() && !Cells(NextCol, Row).isEmpty())
            ++NextCol;
        // Texts that find no free column are dropped.
        if (NextCol >= ColCount()) return;
        SetCells(NextCol, Row, cell);
        // A column only grows to fit its new cell: re-measuring every row would make long logs quadratic.
        if (!IsHidden(NextCol)) GrowColToFit(NextCol, cell, TKVGrid_impl::MinColWidth, TKVGrid_impl::ColPadding);
        ++NextCol;
    }
}

void TKVGrid::AddData(const TBytes& Record)
{
    if (Record.isEmpty() || fItems.empty()) return;
    const TMBRegTypeStructure& last = *fItems.back();
    const int unit = fOffsetsInBits ? 8 : 1;
    // The record must end exactly where the last item ends, or it is ignored without an error.
    // With bit offsets, a last item at 48 of size 16 requires 8 bytes.
    if (Record.size() != (int(last.Offset) + int(last.Size)) / unit) return;
    const int row = RowCount() - 1;
    // Leftover text in the row would count as taken and push the values to the right.
    for (int c = 0; c < ColCount(); ++c)
        if (!Cells(c, row).isEmpty()) SetCells(c, row, QString());
    // Caption 0 belongs to the header corner, so row 1 takes caption 1. Rows beyond the list get
    // no caption.
    if (FixedCols() >= 1 && fFixedColCaptions->Count() >= RowCount())
        SetCells(0, row, fFixedColCaptions->Strings(RowCount() - 1));
    int next = 0;
    for (const auto& item : fItems) {
        if (!item) throw Exception(QStringLiteral("Structur item not assigned"));
        for (const QString& text : ItemTexts(item.get(), Record))
            WriteCell(row, next, text);
    }
    // Adds the blank row for the next record, so a filled grid ends with one empty row.
    SetRowCount(RowCount() + 1);
}

void TKVGrid::Progress(int Done, int Total)
{
    if (OnSaveProgress) OnSaveProgress(this, Done, Total);
}

// Builds the whole text in memory before the file is opened, so a refused value leaves an existing
// file as it was. Hidden columns are neither written nor checked.
void TKVGrid::SaveToCSVVisibleCol(const QString& FileName, QChar Separator, QChar QuoteChar, TEncoding* Encoding)
{
    if (!Encoding) Encoding = TEncoding::UTF8();
    const QString quote(QuoteChar);
    const int rows = RowCount(), cols = ColCount();
    QString text;
    Progress(0, rows);
    for (int r = 0; r < rows; ++r) {
        Progress(r, rows);
        for (int c = 0; c < cols; ++c) {
            if (IsHidden(c)) continue;
            QString value = Cells(c, r);
            // A separator inside a value is refused although every value is quoted.
            if (value.contains(Separator))
                throw Exception(QStringLiteral("Значение содержит разделительный символ: ") + Separator);
            // Quote characters inside a value are doubled: with a double quote, a"b is written as
            // "a""b".
            text += quote + value.replace(quote, quote + quote) + quote;
            if (c != cols - 1) text += Separator;
        }
        text += QStringLiteral("\r\n");
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
    // write does not destroy an earlier export.
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly)) throw Exception(QStringLiteral("Cannot create file \"%1\"").arg(FileName));
    file.write(Encoding->GetPreamble());
    file.write(Encoding->GetBytes(text));
    if (!file.commit()) throw Exception(QStringLiteral("Cannot create file \"%1\"").arg(FileName));
    Progress(rows, rows);
}

void TKVGrid::SaveToPDFVisibleCol(const QString& FileName, const QStringList& Caption, const QString& DocAuthor)
{
    QPdfWriter pdf(FileName);
    pdf.setResolution(72); // one unit is one point
    pdf.setTitle(Caption.isEmpty() ? QString() : Caption.first());
    pdf.setCreator(DocAuthor);
    pdf.setDocumentXmpMetadata(TKVGrid_impl::CreatorXmp(DocAuthor, pdf.title()));
    const QFont font = Table()->font();
    // A font height can be negative, hence the absolute value.
    const int fontHeight = std::abs(Font()->Height());
    const int lineHeight = int(std::nearbyint(fontHeight * 1.25));
    const int top = lineHeight, left = 2 * lineHeight;
    // The page widens to hold the visible columns; every page has the same size.
    int rowWidth = 0;
    for (int c = 0; c < ColCount(); ++c)
        if (!IsHidden(c)) rowWidth += ColWidths(c);
    const QSizeF a3(420, 297);
    // Points become millimetres here. A row of 1500 with margins of 30 on both sides is 1560
    // points, about 550 mm; a narrow table keeps the 420 mm of A3.
    const double widthMm = std::max(a3.width(), (left + rowWidth + left) * 25.4 / 72.0);
    // The layout is set before the painter starts, so it applies from the first page on.
    // ExactMatch keeps the computed width from being swapped for a similar standard size.
    pdf.setPageSize(QPageSize(QSizeF(widthMm, a3.height()), QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    pdf.setPageOrientation(QPageLayout::Portrait);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));

    QPainter p(&pdf);
    if (!p.isActive()) throw Exception(QStringLiteral("Cannot create file \"%1\"").arg(FileName));
    const QRect page = p.viewport();
    QFont f = font;
    f.setPixelSize(std::max(1, fontHeight));
    f.setBold(true);
    p.setFont(f);
    int y = top;
    for (const QString& line : Caption) {
        p.drawText(QRect(0, y, page.width(), lineHeight), Qt::AlignHCenter | Qt::AlignTop, line);
        y += lineHeight;
    }
    f.setBold(false);
    p.setFont(f);
    const int rows = RowCount();
    Progress(0, rows);
    for (int r = 0; r < rows; ++r) {
        const int h = RowHeights(r);
        // The second condition keeps a row taller than the page from causing another break at the
        // top of an empty page; it is drawn there and runs over the edge.
        if (y + h > page.height() && y > top) {
            pdf.newPage();
            y = top;
        }
        int x = left;
        for (int c = 0; c < ColCount(); ++c) {
            if (IsHidden(c)) continue;
            const QRect cell(x, y, ColWidths(c), h);
            p.drawRect(cell);
            p.drawText(cell.adjusted(2, 1, -1, 0), Qt::AlignLeft | Qt::AlignTop, Cells(c, r));
            x += cell.width();
        }
        y += h;
        Progress(r + 1, rows);
    }
    p.end();
}

// Selected holds grid column numbers, counted with the fixed columns, which are never hidden. An
// empty selection leaves the grid as it is instead of hiding everything, and columns hidden
// earlier are not shown again.
void HideNotSelectedCols(TJvStringGrid* Grid, const QList<int>& Selected)
{
    if (!Grid || Selected.isEmpty()) return;
    for (int c = Grid->ColCount() - 1; c >= Grid->FixedCols(); --c)
        if (!Selected.contains(c)) Grid->HideCol(c);
}
