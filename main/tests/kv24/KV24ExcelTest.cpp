// The KV24-SQZ window's settings through a spreadsheet: exported from the emulated relay, two values
// edited in the sheet, imported again and written; the lines reaching the load are this model's text
// and the relay answers the edited values.

#include "KV24Fixture.h"

#include "ExternalTools.h"
#include "KV61/KV61Forms/ufrm61_DBTreePage.h"
#include "SQLite.h"
#include "TKVComboBox.h"
#include "TKVSpinEdit.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uMBLetters.h"

#include <QFile>

using namespace kv24;

namespace {

// One line per row, cells joined by "|".
const char* const cKv24DumpSheet = "import sys, openpyxl\n"
                                   "wb = openpyxl.load_workbook(sys.argv[1])\n"
                                   "for row in wb.worksheets[0].iter_rows(values_only=True):\n"
                                   "    print('|'.join('' if v is None else str(v) for v in row))\n";
// Sets cells (row, column, value), 1-based.
const char* const cKv24EditSheet = "import sys, openpyxl\n"
                                   "wb = openpyxl.load_workbook(sys.argv[1])\n"
                                   "ws = wb.worksheets[0]\n"
                                   "a = sys.argv[2:]\n"
                                   "for i in range(0, len(a), 3):\n"
                                   "    ws.cell(row=int(a[i]), column=int(a[i + 1])).value = a[i + 2]\n"
                                   "wb.save(sys.argv[1])\n";

class KV24Excel : public KV24Windows
{
protected:
    void SetUp() override
    {
        KV24Windows::SetUp();
        TSQLiteConnection db;
        db.Open(fProg.filePath(QStringLiteral("KV610Forms.db")), TSQLiteConnection::TOpenMode::ReadWrite);
        db.ExecScript(QStringLiteral("DELETE FROM Storage WHERE Section = 'Main';"));
    }
    QStringList Sheet(const QString& File) const
    {
        QStringList rows = QString::fromUtf8(TestTools::RunPython(cKv24DumpSheet, {File}, 30000)).split('\n');
        if (!rows.isEmpty() && rows.last().isEmpty()) rows.removeLast();
        return rows;
    }
    // The 1-based row whose cells hold Name, 0 when none.
    static int RowOf(const QStringList& Rows, const char* Name)
    {
        for (int i = 0; i < Rows.size(); ++i)
            if (Rows[i].split(u'|').contains(QString::fromLatin1(Name))) return i + 1;
        return 0;
    }
};

TEST_F(KV24Excel, EditedSheetValuesComeBackAsTheModelsSettingsLines)
{
    if (const QString missing = TestTools::MissingPythonModules({"openpyxl"}); !missing.isEmpty())
        FAIL() << missing.toStdString();
    QPointer<TfrmKV61_DevMain> window = OpenEmulatedWindow();
    ASSERT_TRUE(window);
    const QString book = fData.filePath(QStringLiteral("kv24-settings.xlsx"));
    AnswerDialogs(book);
    AnswerBoxes({IDOK, IDOK, IDOK});
    window->ExportAsXLS();
    ASSERT_TRUE(WaitFor(15000, [&] { return window->sb->Panel(3)->Text() == book; }))
        << window->sb->Panel(3)->Text().toStdString() << BoxTexts().toStdString();
    const QStringList rows = Sheet(book);
    const int time = RowOf(rows, "MTZ1_T_Work");
    const int chart = RowOf(rows, "MTZ1_Chart");
    ASSERT_GT(time, 0) << rows.join('\n').toStdString();
    ASSERT_GT(chart, 0);
    EXPECT_TRUE(rows[time - 1].contains(QStringLiteral("|1.00|"))) << rows[time - 1].toStdString();

    TestTools::RunPython(cKv24EditSheet,
                         {book, QString::number(time), "8", "1.50", QString::number(chart), "8", "2"}, 30000);
    ASSERT_TRUE(window->ImportSettingsFromExcel(book)) << BoxTexts().toStdString();
    // The window turns the sheet's lines into this model's settings text before its load: the device
    // line with the relay's type code, each value (lists too) in register order.
    AnswerPassword(QStringLiteral("0005"));
    AnswerBoxes({IDYES, IDYES, IDOK});
    window->LoadAllTextData(nullptr);
    const QStringList text = window->GlobalDataList()->ToStringList();
    // Once the configuration password is granted the load runs.
    EXPECT_TRUE(WaitFor(8000, [&] { return Accepted(window); })) << BoxTexts().toStdString();
    EXPECT_EQ(text.value(0), "KV24-SQ_111");
    for (const char* line : {"MTZ1_T_Work=$0096", "MTZ1_Chart=$0002", "MTZ1_Work=$0001", "Ktt=$0064"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(line))) << line << '\n' << text.join('\n').toStdString();
    // The emulated relay took them: the settings page reads them back.
    auto* page = window->findChild<Tfrm61_DBTreePage*>(QStringLiteral("frmSettings"));
    ASSERT_NE(page, nullptr);
    AnswerPassword(QStringLiteral("0007"));
    ChooseTab(window->MainPgc(), window->MainPgc()->tsSetting);
    WaitFor(3000, [&] { return page->WasActive(); });
    page->ActivatePageByName(QStringLiteral("jvpg_MTZ1"), true);
    page->KVUpdate();
    auto* edit = page->findChild<TKVSpinEdit*>(QStringLiteral("edt_MTZ1_T_Work"));
    auto* kind = page->findChild<TKVComboBox*>(QStringLiteral("cbb_MTZ1_Chart"));
    ASSERT_TRUE(edit && kind);
    EXPECT_TRUE(WaitFor(5000, [&] { return edit->Text() == "1.50"; })) << edit->Text().toStdString();
    EXPECT_EQ(kind->ItemIndex(), 2);
    CloseFrame(window.data());
}

} // namespace
