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
#include "uKVLib.h"

#include <algorithm>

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
            if (Rows[i].split(u'|').contains(QString::fromUtf8(Name))) return i + 1;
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
    // Each register row carries the settings tab's caption and the page's tree node texts; the earth-fault
    // current has the range of the relay's variant.
    const QStringList cells = rows[time - 1].split(u'|');
    ASSERT_GE(cells.size(), 7);
    EXPECT_EQ(cells.mid(2, 4), QStringList({"Уставки", "МТЗ", "", "МТЗ 1"}));
    const int earthFault = RowOf(rows, "ZNZ1_I_Work");
    ASSERT_GT(earthFault, 0);
    EXPECT_TRUE(rows[earthFault - 1].contains(QStringLiteral("|Min: 0.02; Max: 5|"))) << rows[earthFault - 1].toStdString();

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

// Over a line: the sheet exported from the relay, edited and imported through the menu under the
// configuration password; the edited values are written to the relay and read back.
TEST_F(KV24Excel, OverALineTheSheetsEditedValuesReachTheRelay)
{
    if (const QString missing = TestTools::MissingPythonModules({"openpyxl"}); !missing.isEmpty())
        FAIL() << missing.toStdString();
    Main()->resize(1400, 1000);
    StartKV24();
    if (HasFatalFailure()) return;
    QPointer<TfrmKV61_DevMain> window = OpenFound();
    ASSERT_TRUE(window) << fSlave.RelaySimLog().join('\n').toStdString();
    const QString book = fData.filePath(QStringLiteral("kv24-relay.xlsx"));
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

    // The window's own reads after the export are over before the command asks for the password.
    Settle(1500);
    int asked = 0;
    AnswerPassword(QStringLiteral("0005"), &asked);
    AnswerBoxes({IDYES, IDYES, IDOK, IDOK});
    const qsizetype before = RequestCount();
    Click(window, "mnuImportFromXLS");
    EXPECT_TRUE(WaitFor(15000, [&] { return Accepted(window); })) << BoxTexts().toStdString();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(WaitFor(3000, [&] { return Writes(before).contains("01 10 00 CD 00 01 02 00 96 36 23"); }))
        << Writes(before).join('\n').toStdString();
    const QStringList writes = Writes(before);
    EXPECT_TRUE(std::any_of(writes.begin(), writes.end(),
                            [](const QString& w) { return w.startsWith("01 10 00 CE 00 01 02 00 02"); }))
        << writes.join('\n').toStdString();
    EXPECT_EQ(window->sb->Panel(3)->Text(), book);
    EXPECT_TRUE(BoxTexts().contains(QStringLiteral("kv24-relay.xlsx"))) << BoxTexts().toStdString();

    // The relay answers the new values on the settings page.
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
    EXPECT_TRUE(WaitFor(8000, [&] { return edit->Text() == "1.50" && kind->ItemIndex() == 2; }))
        << edit->Text().toStdString();
    CloseFrame(window.data());
}

// A sheet whose device block names the relay's type code: a code other than the relay's own is asked
// about before anything is written, and "No" writes nothing.
TEST_F(KV24Excel, ASheetOfAnotherVariantIsAskedAbout)
{
    if (const QString missing = TestTools::MissingPythonModules({"openpyxl"}); !missing.isEmpty())
        FAIL() << missing.toStdString();
    ASSERT_NE(KVLib, nullptr);
    KVLib->SetStorageStrValue(QStringLiteral("Export\\DeviceInfo.Ru"),
                              KVLib->GetStorageStrValue(QStringLiteral("Export\\DeviceInfo.Ru")) +
                                  QStringLiteral("\r\nСпецификация|$Spec"));
    QPointer<TfrmKV61_DevMain> window = OpenEmulatedWindow();
    ASSERT_TRUE(window);
    const QString book = fData.filePath(QStringLiteral("kv24-variant.xlsx"));
    AnswerDialogs(book);
    AnswerBoxes({IDOK, IDOK, IDOK});
    window->ExportAsXLS();
    ASSERT_TRUE(WaitFor(15000, [&] { return window->sb->Panel(3)->Text() == book; })) << BoxTexts().toStdString();
    const QStringList rows = Sheet(book);
    const int spec = RowOf(rows, "Спецификация");
    ASSERT_GT(spec, 0) << rows.join('\n').toStdString();
    EXPECT_EQ(rows[spec - 1].split(u'|').value(2), "111");

    const auto import = [&](const char* Code) {
        TestTools::RunPython(cKv24EditSheet, {book, QString::number(spec), "3", QString::fromLatin1(Code)}, 30000);
        if (!window->ImportSettingsFromExcel(book)) return QString();
        const QString device = window->GlobalDataList()->ToStringList().value(0);
        AnswerPassword(QStringLiteral("0005"));
        AnswerBoxes({IDNO, IDNO, IDNO});
        window->LoadAllTextData(nullptr);
        Settle(1500);
        return device;
    };
    const qsizetype boxes = Boxes().size();
    EXPECT_EQ(import("211"), "KV24-SQ_211");
    EXPECT_FALSE(Accepted(window));
    ASSERT_GT(Boxes().size(), boxes);
    EXPECT_EQ(Boxes()[boxes].Text, "Файл настроек сгенерирован для устройства с другой версией ПО CPU. Продолжить?")
        << BoxTexts().toStdString();
    CloseFrame(window.data());
}

} // namespace
