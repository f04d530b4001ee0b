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

QString TSheetData::At(int Row, int Col) const
{
    if (Row < 0 || Col < 0 || Row >= Rows || Col >= Cols) return QString();
    return Cells[std::size_t(Row) * std::size_t(Cols) + std::size_t(Col)];
}

namespace xlsio_impl {

void CheckSheetSize(qint64 ARows, qint64 ACols)
{
    if (ARows < 0 || ACols < 0 || ARows > cMaxRows || ACols > cMaxCols || ARows * ACols > cMaxCells)
        throw Exception(QStringLiteral("Sheet size %1 x %2 out of range").arg(ARows).arg(ACols),
                        ExceptionKind::File);
}

} // namespace xlsio_impl

void TSheetData::Resize(int ARows, int ACols)
{
    xlsio_impl::CheckSheetSize(ARows, ACols);
    if (ACols == Cols) {
        Cells.resize(std::size_t(ARows) * std::size_t(ACols));
    } else {
        std::vector<QString> cells(std::size_t(ARows) * std::size_t(ACols));
        for (int r = 0; r < qMin(Rows, ARows); ++r)
            for (int c = 0; c < qMin(Cols, ACols); ++c)
                cells[std::size_t(r) * std::size_t(ACols) + std::size_t(c)] =
                    std::move(Cells[std::size_t(r) * std::size_t(Cols) + std::size_t(c)]);
        Cells.swap(cells);
    }
    Rows = ARows;
    Cols = ACols;
}

void TSheetData::Set(int Row, int Col, const QString& Text)
{
    if (Row < 0 || Col < 0) return;
    if (Row >= Rows || Col >= Cols) Resize(qMax(Rows, Row + 1), qMax(Cols, Col + 1));
    Cells[std::size_t(Row) * std::size_t(Cols) + std::size_t(Col)] = Text;
}

void TSheetBuilder::Set(int Row, int Col, QString Text)
{
    if (Row < 0 || Col < 0) return;
    const int rows = qMax(fRows, Row + 1);
    const int cols = qMax(fCols, Col + 1);
    xlsio_impl::CheckSheetSize(rows, cols);
    // Duplicates of one place do not grow the table, but they must not grow the list without end.
    if (qint64(fCells.size()) >= cMaxCells)
        throw Exception(QStringLiteral("Sheet holds more than %1 cells").arg(cMaxCells), ExceptionKind::File);
    fRows = rows;
    fCols = cols;
    fCells.push_back({Row, Col, std::move(Text)});
}

TSheetData TSheetBuilder::Take()
{
    TSheetData sheet;
    sheet.Resize(fRows, fCols);
    for (TCell& c : fCells)
        sheet.Cells[std::size_t(c.Row) * std::size_t(fCols) + std::size_t(c.Col)] = std::move(c.Text);
    fCells.clear();
    fRows = fCols = 0;
    return sheet;
}

QString NumberText(double Value)
{
    if (std::isfinite(Value) && Value == std::trunc(Value) && std::fabs(Value) < 1e15)
        return QString::number(qint64(Value));
    return QString::number(Value, 'g', 15);
}

std::vector<TNamedSheet> ReadAllSheets(const QString& FileName)
{
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Cannot open file \"%1\". %2").arg(FileName, f.errorString()),
                        ExceptionKind::File);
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
