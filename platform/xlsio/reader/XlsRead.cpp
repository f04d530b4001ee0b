// vorna-xlsread FILE first|all
//
// Reads a legacy .xls workbook with FreeXL and writes its cells to standard output. The program runs
// it as a short-lived child process, so that a fault inside the library ends only this process. The
// output is ASCII lines:
//   VORNA-XLS 1
//   SHEET <name, base64 of UTF-8> <rows> <cols>
//   <row> <col> <value, base64>        one line per non-empty cell of the sheet above: "n" and a
//                                      number, or "t" and UTF-8 text
//   END <sheets> <cells>
// or, when FreeXL refuses the file, "ERROR <FreeXL code>" and exit code 2. Exit code 1: bad arguments
// or standard output could not be written.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <freexl.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int cExitRefused = 2;

class TOutput
{
public:
    TOutput() { fOut.open(stdout, QIODevice::WriteOnly); }
    void Line(const QByteArray& Text)
    {
        if (fOut.write(Text) != Text.size() || !fOut.putChar('\n')) fFailed = true;
    }
    bool Finish() { return fOut.flush() && !fFailed; }

private:
    QFile fOut;
    bool fFailed = false;
};

struct THandle
{
    const void* Xls = nullptr;
    ~THandle()
    {
        if (Xls) freexl_close(Xls);
    }
};

// "n" and the number with all its digits (the program writes it as its own number text), or "t" and
// the text.
QByteArray CellText(const FreeXL_CellValue& V)
{
    switch (V.type) {
    case FREEXL_CELL_INT:
        return "n" + QByteArray::number(V.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return "n" + QByteArray::number(V.value.double_value, 'g', 17);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return V.value.text_value ? "t" + QByteArray(V.value.text_value) : QByteArray();
    default:
        return QByteArray();
    }
}

// The selected sheet's cells; a FreeXL error code, or FREEXL_OK.
int WriteSheet(const void* Xls, const QByteArray& Name, TOutput& Out, long long& Cells)
{
    unsigned int rows = 0;
    unsigned short cols = 0;
    int rc = freexl_worksheet_dimensions(Xls, &rows, &cols);
    if (rc != FREEXL_OK) return rc;
    Out.Line("SHEET " + (Name.isEmpty() ? QByteArray("-") : Name.toBase64()) + ' ' + QByteArray::number(rows) +
             ' ' + QByteArray::number(cols));
    for (unsigned int r = 0; r < rows; ++r)
        for (unsigned short c = 0; c < cols; ++c) {
            FreeXL_CellValue v{};
            if ((rc = freexl_get_cell_value(Xls, r, c, &v)) != FREEXL_OK) return rc;
            const QByteArray text = CellText(v);
            if (text.size() <= 1) continue;
            Out.Line(QByteArray::number(r) + ' ' + QByteArray::number(c) + ' ' + text.toBase64());
            ++Cells;
        }
    return FREEXL_OK;
}

int Read(const char* FileName, bool All, TOutput& Out)
{
    THandle h;
    int rc = freexl_open(FileName, &h.Xls);
    if (rc != FREEXL_OK) return rc;
    unsigned int count = 1;
    if (All && (rc = freexl_get_info(h.Xls, FREEXL_BIFF_SHEET_COUNT, &count)) != FREEXL_OK) return rc;
    if (count > 65535) return FREEXL_BIFF_INVALID_SST;
    Out.Line("VORNA-XLS 1");
    long long cells = 0;
    for (unsigned short i = 0; i < count; ++i) {
        const char* name = nullptr;
        if (All && (rc = freexl_get_worksheet_name(h.Xls, i, &name)) != FREEXL_OK) return rc;
        if ((rc = freexl_select_active_worksheet(h.Xls, i)) != FREEXL_OK) return rc;
        if ((rc = WriteSheet(h.Xls, name ? QByteArray(name) : QByteArray(), Out, cells)) != FREEXL_OK) return rc;
    }
    Out.Line("END " + QByteArray::number(count) + ' ' + QByteArray::number(cells));
    return FREEXL_OK;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || (std::strcmp(argv[2], "first") != 0 && std::strcmp(argv[2], "all") != 0)) {
        std::fputs("usage: vorna-xlsread FILE first|all\n", stderr);
        return 1;
    }
    TOutput out;
    const int rc = Read(argv[1], std::strcmp(argv[2], "all") == 0, out);
    if (rc != FREEXL_OK) {
        // Whatever was written before the refusal is left for the reader to reject with the error line.
        out.Line("ERROR " + QByteArray::number(rc));
        out.Finish();
        return cExitRefused;
    }
    return out.Finish() ? 0 : 1;
}
