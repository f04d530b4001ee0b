#include "ExternalTools.h"
#include "XlsIO.h"

#include "Exception.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Debian's python3-* packages install for the system interpreter, not for whatever python3 is first
// on PATH.
QString Python(const QString& script, const QStringList& args)
{
    const QByteArray out = TestTools::RunPython(script, args, 60000);
    return QString::fromUtf8(out);
}

const std::vector<std::vector<QString>> cTable = {
    {"Index", "Address", "TextValue", "ParamPath"},
    {"1", "0x100", "Ток фазы A", "МТЗ|Уставка"},
    {"2", "257", "it's \"quoted\" & <tagged>", ""},
    {"3", "01", "1.5", "x"},
};

void WriteTable(const QString& path, const QString& sheet = "Regs")
{
    xlsio::WriteXlsx(path, int(cTable.size()), 4, [](int r, int c) { return cTable[r][c]; },
                     {.SheetName = sheet, .ColWidths = {70, 140}});
}

TEST(XlsIO, WrittenWorkbookReadsTheSameInOpenpyxlAndBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("regs.xlsx");
    WriteTable(path);

    const QString dump = Python("import sys, openpyxl\n"
                                "wb = openpyxl.load_workbook(sys.argv[1])\n"
                                "ws = wb.active\n"
                                "print(ws.title)\n"
                                "for row in ws.iter_rows(values_only=True):\n"
                                "    print('\\t'.join('' if v is None else repr(v) for v in row))\n",
                                {path});
    const QStringList lines = dump.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5) << dump.toStdString();
    EXPECT_EQ(lines[0], "Regs");
    EXPECT_EQ(lines[1], "'Index'\t'Address'\t'TextValue'\t'ParamPath'");
    EXPECT_EQ(lines[2], "1\t'0x100'\t'Ток фазы A'\t'МТЗ|Уставка'");
    EXPECT_EQ(lines[4], "3\t'01'\t'1.5'\t'x'"); // "01" stays a text

    const xlsio::TSheetData back = xlsio::ReadFirstSheet(path);
    ASSERT_EQ(back.Rows, 4);
    ASSERT_EQ(back.Cols, 4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(back.At(r, c), cTable[r][c]) << r << "," << c;
}

// Whether a library of this name is mapped into this process.
bool Mapped(const QByteArray& Name)
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(Name);
}

// libxlsxwriter, and the crypto library it links, come in with the first workbook written, not with the
// library: a program that only starts (or only reads) does not map them. Sheets written by the module
// read back with their names, cells and active sheet.
TEST(XlsIO, TheWriterIsLoadedWithTheFirstWorkbook)
{
    if (Mapped("vorna-xlsxwrite.so")) GTEST_SKIP() << "a workbook was written before in this process";
    EXPECT_FALSE(Mapped("libxlsxwriter"));

    QTemporaryDir dir;
    xlsio::TNamedSheet first{"Уставки", {}, {}}, second{"Log", {}, {}};
    first.Data.Set(0, 0, "Ток");
    first.Data.Set(1, 2, "12");
    second.Data.Set(2, 1, "x");
    const QString path = dir.filePath("two.xlsx");
    xlsio::WriteXlsxSheets(path, {first, second}, 1);
    EXPECT_TRUE(Mapped("libxlsxwriter"));

    const std::vector<xlsio::TNamedSheet> back = xlsio::ReadAllSheets(path);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].Name, "Уставки");
    EXPECT_EQ(back[0].Data.At(0, 0), "Ток");
    EXPECT_EQ(back[0].Data.At(1, 2), "12");
    EXPECT_EQ(back[1].Name, "Log");
    EXPECT_EQ(back[1].Data.At(2, 1), "x");
    const QString active = Python("import sys, openpyxl\nprint(openpyxl.load_workbook(sys.argv[1]).active.title)\n", {path});
    EXPECT_EQ(active.trimmed(), "Log");
}

TEST(XlsIO, WorkbooksOfOtherWritersAreRead)
{
    QTemporaryDir dir;
    const QString xls = dir.filePath("legacy.xls");
    const QString xlsx = dir.filePath("shared.xlsx");
    Python("import sys, xlwt\n"
           "wb = xlwt.Workbook(encoding='utf-8')\n"
           "ws = wb.add_sheet('Regs')\n"
           "rows = [['Index', 'TextValue'], [1, 'Ток'], [2, 2.25]]\n"
           "for r, row in enumerate(rows):\n"
           "    for c, v in enumerate(row):\n"
           "        ws.write(r, c, v)\n"
           "wb.save(sys.argv[1])\n"
           "import openpyxl\n"
           "wb = openpyxl.Workbook()\n"
           "ws = wb.active\n"
           "for row in rows: ws.append(row)\n"
           "ws['D5'] = 'far'\n"
           "wb.save(sys.argv[2])\n",
           {xls, xlsx});
    for (const QString& path : {xls, xlsx}) {
        const xlsio::TSheetData s = xlsio::ReadFirstSheet(path);
        EXPECT_EQ(s.At(0, 0), "Index") << path.toStdString();
        EXPECT_EQ(s.At(1, 0), "1");
        EXPECT_EQ(s.At(1, 1), "Ток");
        EXPECT_EQ(s.At(2, 1), "2.25");
    }
    const xlsio::TSheetData s = xlsio::ReadFirstSheet(xlsx);
    EXPECT_EQ(s.Rows, 5);
    EXPECT_EQ(s.Cols, 4);
    EXPECT_EQ(s.At(4, 3), "far");
}

TEST(XlsIO, DamagedFilesRaiseAndFailedWritesKeepTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("regs.xlsx");
    WriteTable(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray good = f.readAll();
    f.close();

    struct Case
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"text.xlsx", "not a workbook at all"},
                 {"cut.xlsx", good.left(good.size() / 2)},
                 {"ole.xls", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, '\0')}};
    for (const Case& c : cases) {
        QFile bad(dir.filePath(c.name));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write(c.bytes);
        bad.close();
        EXPECT_THROW(xlsio::ReadFirstSheet(bad.fileName()), Exception) << c.name;
    }
    EXPECT_THROW(xlsio::ReadFirstSheet(dir.filePath("missing.xlsx")), Exception);

    // a writer that fails half-way leaves the previous workbook and no temporary file
    EXPECT_THROW(xlsio::WriteXlsx(path, 3, 2,
                                  [](int r, int) -> QString {
                                      if (r == 2) throw Exception("cell failed");
                                      return "v";
                                  }),
                 Exception);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), good);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(".regs.xlsx").size(), 0);
}

// Files that once hung or corrupted the program: the wide row reads at once, the workbook that makes
// FreeXL read past its own buffer gives the reader's error, and the program goes on.
TEST(XlsIO, HostileFilesReadQuicklyOrFailCleanly)
{
    const QString wide = VORNA_TEST_DATA_DIR "/data/xlsx-wide-row.xlsx";
    QElapsedTimer clock;
    clock.start();
    const xlsio::TSheetData s = xlsio::ReadFirstSheet(wide);
    // Minutes when each new column copied the table; a loose bound, the benchmark measures.
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_EQ(s.Cols, 16384);
    EXPECT_GT(s.Rows, 600);
    EXPECT_FALSE(s.At(s.Rows - 1, 16383).isEmpty());

    const QString overread = VORNA_TEST_DATA_DIR "/data/xls-freexl-overread.xls";
    for (int i = 0; i < 2; ++i) {
        try {
            xlsio::ReadFirstSheet(overread);
            ADD_FAILURE() << "read";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Cannot read \"%1\"").arg(overread)))
                << e.Message().toStdString();
        }
        EXPECT_THROW(xlsio::ReadAllSheets(overread), Exception);
    }
}

// Cells arrive in any order; the sheet is as large as the farthest cell, a later cell of one place wins,
// a smaller size drops what lies outside it, and the limits hold as cells arrive.
TEST(XlsIO, SheetDataGrowsWithItsCellsWithinTheLimits)
{
    xlsio::TSheetData s;
    s.Set(2, 1, "c");
    s.Set(0, 3, "a");
    s.Set(0, 3, "b");
    s.Set(-1, 0, "ignored");
    EXPECT_EQ(s.Rows, 3);
    EXPECT_EQ(s.Cols, 4);
    EXPECT_EQ(s.At(0, 3), "b");
    EXPECT_EQ(s.At(2, 1), "c");
    EXPECT_EQ(s.At(1, 1), "");
    EXPECT_EQ(s.At(2, 3), "");
    EXPECT_EQ(s.At(3, 0), "");
    s.Resize(2, 3);
    EXPECT_EQ(s.At(0, 3), "");
    s.Resize(5, 5);
    EXPECT_EQ(s.At(0, 3), "") << "dropped cells do not come back";
    EXPECT_EQ(s.At(4, 4), "");

    xlsio::TSheetData far;
    EXPECT_THROW(far.Set(1048575, 16383, "x"), Exception) << "beyond the cells a grid can hold";
    EXPECT_THROW(far.Set(0, 16384, "x"), Exception);
    EXPECT_THROW(far.Resize(-1, 1), Exception);
    far.Set(1048575, 0, "last row");
    far.Set(0, 8, "x");
    EXPECT_EQ(far.Rows, 1048576);
    EXPECT_EQ(far.At(1048575, 0), "last row");
}

// The legacy reader's child process: its failures are the reader's file error, never the program's.
TEST(XlsIO, LegacyReaderChildFailuresAreFileErrors)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("any.xls");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    const auto shell = [](const QString& Script) {
        xlsio::TXlsChild c;
        c.Program = "/bin/sh";
        c.Arguments = {"-c", Script, "sh"};
        c.TimeoutMs = 3000;
        return c;
    };
    const QString head = "printf 'VORNA-XLS 1\\nSHEET %s 2 2\\n' $(printf Regs | base64); ";
    // A well-formed answer first, so each case below differs from it by its one fault.
    const QString good = head + "printf '1 1 %s\\nEND 1 1\\n' $(printf tTok | base64)";
    const std::vector<xlsio::TNamedSheet> sheets = xlsio::RunXlsChild(file, true, shell(good));
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].Name, "Regs");
    EXPECT_EQ(sheets[0].Data.At(1, 1), "Tok");

    struct
    {
        const char* Name;
        QString Script;
        const char* Why;
    } cases[] = {
        {"crash", "kill -SEGV $$", "the reader stopped"},
        {"exit code", head + "exit 3", "the reader stopped"},
        {"refused", "echo 'ERROR -12'; exit 2", "error -12"},
        {"time", "sleep 20", "the reader took too long"},
        {"garbage", "echo hello", "the reader's output is damaged"},
        {"no end", head, "the reader's output is damaged"},
        {"cell outside", head + "printf '2 0 %s\\nEND 1 1\\n' $(printf t1 | base64)", "the reader's output is damaged"},
        {"bad base64", head + "printf '0 0 ***\\nEND 1 1\\n'", "the reader's output is damaged"},
        {"wrong count", head + "printf 'END 1 5\\n'", "the reader's output is damaged"},
        {"unknown kind", head + "printf '0 0 %s\\nEND 1 1\\n' $(printf x1 | base64)", "the reader's output is damaged"},
        {"endless", "yes", "the reader wrote too much"},
    };
    for (const auto& c : cases) {
        xlsio::TXlsChild child = shell(c.Script);
        child.TimeoutMs = 1500;
        child.OutputLimit = 1 << 20;
        QElapsedTimer clock;
        clock.start();
        try {
            xlsio::RunXlsChild(file, false, child);
            ADD_FAILURE() << c.Name << " read";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Cannot read \"%1\": not a readable .xls workbook (%2)")
                                       .arg(file, QString::fromUtf8(c.Why)))
                << c.Name;
        }
        EXPECT_LT(clock.elapsed(), 10000) << c.Name;
    }
}

// The child's address space is limited: a reader that grows without end is stopped by the system.
TEST(XlsIO, LegacyReaderChildHasAMemoryLimit)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "no address-space limit under AddressSanitizer";
#endif
    QTemporaryDir dir;
    const QString file = dir.filePath("any.xls");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    xlsio::TXlsChild child;
    child.Program = "/usr/bin/python3";
    // Prints the header only when 2 GB could be had.
    child.Arguments = {"-c", "import sys\nb = bytearray(2 << 30)\nprint('VORNA-XLS 1')\nprint('END 0 0')"};
    child.MemoryLimit = 256LL << 20;
    EXPECT_THROW(xlsio::RunXlsChild(file, true, child), Exception);
    child.MemoryLimit = 0;
    child.Arguments = {"-c", "print('VORNA-XLS 1')\nprint('END 0 0')"};
    EXPECT_TRUE(xlsio::RunXlsChild(file, true, child).empty());
}

} // namespace
