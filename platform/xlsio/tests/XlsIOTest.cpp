#include "ExternalTools.h"
#include "XlsIO.h"

#include "Exception.h"

#include <QDir>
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

} // namespace
