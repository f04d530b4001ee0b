#include "XlsIO.h"

#include "Exception.h"

#include <QFile>

#include <freexl.h>

namespace xlsio {
namespace xlsreader_impl {

[[noreturn]] void Fail(const QString& FileName, int Code)
{
    throw Exception(
        QStringLiteral("Cannot read \"%1\": not a readable .xls workbook (error %2)").arg(FileName).arg(Code),
        ExceptionKind::File);
}

struct THandle
{
    const void* Xls = nullptr;
    ~THandle()
    {
        if (Xls) freexl_close(Xls);
    }
};

QString CellText(const FreeXL_CellValue& V)
{
    switch (V.type) {
    case FREEXL_CELL_INT:
        return QString::number(V.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return NumberText(V.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return V.value.text_value ? QString::fromUtf8(V.value.text_value) : QString();
    default:
        return QString();
    }
}

} // namespace xlsreader_impl

namespace xlsreader_impl {

TSheetData ReadSelectedSheet(THandle& h, const QString& FileName, const TProgressProc& Progress)
{
    int rc;
    unsigned int rows = 0;
    unsigned short cols = 0;
    if ((rc = freexl_worksheet_dimensions(h.Xls, &rows, &cols)) != FREEXL_OK) Fail(FileName, rc);
    TSheetData sheet;
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < cols; ++c) {
            FreeXL_CellValue v{};
            if ((rc = freexl_get_cell_value(h.Xls, r, c, &v)) != FREEXL_OK) Fail(FileName, rc);
            const QString text = CellText(v);
            if (!text.isEmpty()) sheet.Set(int(r), int(c), text);
        }
        if (Progress) Progress(1, 1, int(r) + 1, int(rows));
    }
    return sheet;
}

} // namespace xlsreader_impl

TSheetData ReadXls(const QString& FileName, const TProgressProc& Progress)
{
    using namespace xlsreader_impl;
    THandle h;
    const QByteArray path = QFile::encodeName(FileName);
    int rc = freexl_open(path.constData(), &h.Xls);
    if (rc != FREEXL_OK) Fail(FileName, rc);
    if ((rc = freexl_select_active_worksheet(h.Xls, 0)) != FREEXL_OK) Fail(FileName, rc);
    return ReadSelectedSheet(h, FileName, Progress);
}

std::vector<TNamedSheet> ReadAllSheetsXls(const QString& FileName)
{
    using namespace xlsreader_impl;
    THandle h;
    const QByteArray path = QFile::encodeName(FileName);
    int rc = freexl_open(path.constData(), &h.Xls);
    if (rc != FREEXL_OK) Fail(FileName, rc);
    unsigned int count = 0;
    if ((rc = freexl_get_info(h.Xls, FREEXL_BIFF_SHEET_COUNT, &count)) != FREEXL_OK) Fail(FileName, rc);
    std::vector<TNamedSheet> sheets;
    for (unsigned short i = 0; i < count; ++i) {
        const char* name = nullptr;
        if ((rc = freexl_get_worksheet_name(h.Xls, i, &name)) != FREEXL_OK) Fail(FileName, rc);
        if ((rc = freexl_select_active_worksheet(h.Xls, i)) != FREEXL_OK) Fail(FileName, rc);
        sheets.push_back({name ? QString::fromUtf8(name) : QString(), ReadSelectedSheet(h, FileName, nullptr)});
    }
    return sheets;
}

} // namespace xlsio
