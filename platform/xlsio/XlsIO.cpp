/*
 * Keeps a sheet as ragged rows of texts and picks the reader for a workbook by the first bytes of
 * the file. Rows and Cols state the logical size, while RowCells stores no more than was set, so
 * reads go through At, which answers gaps with empty text. Resize and a growing Set pass the same
 * size check before they change anything. The file is closed again before the chosen reader opens
 * it by name.
 */
#include "XlsIO.h"

#include "Exception.h"

#include <QFile>
#include <cmath>

namespace xlsio {

// Sheets are bounded by the format's own limits, so a corrupt dimension cannot ask for more.
constexpr int cMaxRows = 1048576;
constexpr int cMaxCols = 16384;
// A table the grid can hold; a damaged file naming a far cell must not exhaust memory.
constexpr qint64 cMaxCells = 10'000'000;

namespace xlsio_impl {

void CheckSheetSize(qint64 ARows, qint64 ACols)
{
    // The sides are 64-bit so that their product cannot overflow: 1048576 x 16384 is far beyond an
    // int. Both limits apply together: 1048576 x 9 is 9437184 cells and passes, 1048576 x 10 is
    // 10485760 and raises.
    if (ARows < 0 || ACols < 0 || ARows > cMaxRows || ACols > cMaxCols || ARows * ACols > cMaxCells)
        throw Exception(QStringLiteral("Sheet size %1 x %2 out of range").arg(ARows).arg(ACols),
                        ExceptionKind::File);
}

} // namespace xlsio_impl

QString TSheetData::At(int Row, int Col) const
{
    // Rows may exceed the stored rows, since Resize can grow the sheet without storing any; the
    // last test covers that gap.
    if (Row < 0 || Col < 0 || Row >= Rows || Col >= Cols || std::size_t(Row) >= RowCells.size()) return QString();
    const std::vector<QString>& row = RowCells[std::size_t(Row)];
    return std::size_t(Col) < row.size() ? row[std::size_t(Col)] : QString();
}

void TSheetData::Resize(int ARows, int ACols)
{
    xlsio_impl::CheckSheetSize(ARows, ACols);
    // Storage is only ever cut here; growth is recorded in Rows and Cols alone.
    if (RowCells.size() > std::size_t(ARows)) RowCells.resize(std::size_t(ARows));
    for (std::vector<QString>& row : RowCells)
        if (row.size() > std::size_t(ACols)) row.resize(std::size_t(ACols));
    Rows = ARows;
    Cols = ACols;
}

void TSheetData::Set(int Row, int Col, const QString& Text)
{
    if (Row < 0 || Col < 0) return;
    if (Row >= Rows || Col >= Cols) {
        // Checked before any member changes, so a refused cell leaves the sheet as it was. Setting
        // (0, 5) and then (7, 0) on an empty sheet gives 8 x 6, with a single cell stored in the
        // last row.
        xlsio_impl::CheckSheetSize(qMax(Rows, Row + 1), qMax(Cols, Col + 1));
        Rows = qMax(Rows, Row + 1);
        Cols = qMax(Cols, Col + 1);
    }
    // std::vector grows its capacity geometrically: a row filled cell by cell is not copied per cell.
    if (RowCells.size() <= std::size_t(Row)) RowCells.resize(std::size_t(Row) + 1);
    std::vector<QString>& row = RowCells[std::size_t(Row)];
    if (row.size() <= std::size_t(Col)) row.resize(std::size_t(Col) + 1);
    row[std::size_t(Col)] = Text;
}

QString NumberText(double Value)
{
    // Whole numbers below 1e15 fit a qint64 and are exact in a double, so 3.0 becomes "3". The
    // rest gets 15 significant digits, which hides binary noise: 0.1 + 0.2 gives "0.3".
    if (std::isfinite(Value) && Value == std::trunc(Value) && std::fabs(Value) < 1e15)
        return QString::number(qint64(Value));
    return QString::number(Value, 'g', 15);
}

std::vector<double> ColWidthsIn256ths(std::initializer_list<int> Widths)
{
    std::vector<double> out;
    // The divisor is a double, so fractions survive: 2560 gives 10.0 and 2688 gives 10.5.
    for (const int w : Widths)
        out.push_back(w / 256.0);
    return out;
}

std::vector<TNamedSheet> ReadAllSheets(const QString& FileName)
{
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Cannot open file \"%1\". %2").arg(FileName, f.errorString()),
                        ExceptionKind::File);
    // A shorter file gives a shorter head, which then fails the eight-byte comparison below.
    const QByteArray head = f.read(8);
    f.close();
    if (head.startsWith("PK\x03\x04")) return ReadAllSheetsXlsx(FileName);
    if (head == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) return ReadAllSheetsXls(FileName);
    throw Exception(QStringLiteral("\"%1\" is not a spreadsheet file").arg(FileName), ExceptionKind::File);
}

TSheetData ReadFirstSheet(const QString& FileName, const TProgressProc& Progress)
{
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Cannot open file \"%1\". %2").arg(FileName, f.errorString()),
                        ExceptionKind::File);
    const QByteArray head = f.read(8);
    f.close();
    if (head.startsWith("PK\x03\x04")) return ReadXlsx(FileName, Progress);
    if (head == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) return ReadXls(FileName, Progress);
    throw Exception(QStringLiteral("\"%1\" is not a spreadsheet file").arg(FileName), ExceptionKind::File);
}

} // namespace xlsio
