// The KV610 settings workbook: an emulated relay's settings exported to an .xlsx sheet (read back with
// the program's own reader) and the sheet imported back, edited or not; the group number of a name.
#include "KV610Model.h"

#include "ExternalTools.h"
#include "FileDialogs.h"
#include "ModalDriver.h"
#include "uKVPassword.h"
#include "uKVPaths.h"

#include "KV610/KV610Forms/KV610/ExcelExport.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "MessageBoxService.h"
#include "PtyModbusSlave.h"
#include "TMBClient.h"
#include "TMBRTUConnection.h"
#include "StdCtrls.h"
#include "TestImages.h"
#include "XlsIO.h"
#include "uAppErrorForm.h"
#include "uMBErrorForm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(KV610ExcelGroups, TheGroupNumberComesFromTheDigitsAfterUstGrp)
{
    const struct
    {
        // The digits right after the prefix are read as a number, so "12" gives 12 and "01" gives
        // 1. Letters in their place, another prefix or nothing after it give 0, which thus stands
        // for "no group".
        const char* Name;
        int Group;
    } cases[] = {{"UST_GRP12_X", 12}, {"UST_GRP01_MTZ1_I", 1}, {"UST_GRPAB_X", 0}, {"SET_X", 0}, {"UST_GRP", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(KV610::DefineGroupIndex(QString::fromLatin1(c.Name)), c.Group) << c.Name;
}

// Keeps one emulated relay and its main window for each test. The tests drive the window's export
// and import and look at the result through files in a temporary folder.
class KV610Excel : public KV610Model
{
protected:
    void TearDown() override
    {
        // The window works on the object in fInfo, and that object uses the map of the base
        // fixture. They are therefore taken down in this order: window, error form, device object,
        // base.
        delete fWindow.data();
        delete frmMBError();
        fInfo.reset();
        KV610Model::TearDown();
    }
    // WithVersionAndLanguage: the program's device block has the processor version and the language
    // under its four lines, as an installation may have it.
    TfrmKV610Test_Main* OpenEmulated(bool WithVersionAndLanguage = true)
    {
        // The lines are appended to the stored block, so its four own lines stay; char(13, 10) is
        // the line break between entries, and each entry is a title and a token separated by a
        // bar. This has to run before the model is started.
        if (WithVersionAndLanguage)
            Exec("UPDATE Storage SET Value = Value || char(13, 10) || 'Версия ПО CPU|$CPUVer' || char(13, 10) || "
                 "'Language|$Lang' WHERE Section = 'Export' AND Key = 'DeviceInfo'");
        StartModel();
        // The argument true makes an emulated device; the fixture for the serial line below passes
        // false.
        TKV610Test_DevInfo descriptor(true);
        descriptor.ModBusMap = fMap.get();
        // CreateDevInfo returns a base pointer, and fInfo takes over ownership of the object.
        fInfo.reset(static_cast<TKV610_RootInfo*>(descriptor.CreateDevInfo(0)));
        bool read = false;
        fInfo->SetOnAdditionalRegResive(TNotifyEvent([&read](QObject*) { read = true; }));
        fInfo->GetAdditionalReg();
        EXPECT_TRUE(ProcessEventsUntil([&] { return read; }, 5000));
        // The listener refers to the local variable read, so it is removed before this method
        // returns.
        fInfo->OnLetterReadAllRegs.clear();
        fWindow = new TfrmKV610Test_Main(nullptr, fInfo.get());
        fInfo->GetPoVersion();
        // The condition is never true, so this just runs the event loop for 300 ms. In that time
        // the version answer arrives, which the device block needs for $CPUVer.
        ProcessEventsUntil([] { return false; }, 300);
        return fWindow.data();
    }
    // The row of the sheet whose path column holds Path (-1 when none).
    static int RowOf(const xlsio::TSheetData& Sheet, const QString& Path, int PathCol = 6)
    {
        for (int r = 0; r < Sheet.Rows; ++r)
            if (Sheet.At(r, PathCol) == Path) return r;
        return -1;
    }

    QTemporaryDir fDir;
    std::unique_ptr<TKV610_RootInfo> fInfo;
    // Becomes null if the window is destroyed elsewhere, so the delete in TearDown cannot hit it
    // twice.
    QPointer<TfrmKV610Test_Main> fWindow;
};

} // namespace

TEST_F(KV610Excel, SettingsGoToASheetUnderTheDeviceBlockAndComeBackUnchangedOrEdited)
{
    TfrmKV610Test_Main* w = OpenEmulated();
    ASSERT_TRUE(w);
    TScopedRecordingMessageBoxes boxes;
    const QString file = fDir.filePath(QStringLiteral("settings.xlsx"));
    ASSERT_TRUE(w->ExportSettingsToExcel(file));
    const std::vector<xlsio::TNamedSheet> sheets = xlsio::ReadAllSheets(file);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].Name, QStringLiteral("KV610-Test"));
    const xlsio::TSheetData& sheet = sheets[0].Data;
    EXPECT_EQ(sheet.At(0, 1), QStringLiteral("Устройство"));
    EXPECT_EQ(sheet.At(0, 2), QStringLiteral("KV610-Test"));
    // The length of the device block depends on the stored text, so the title row is searched for
    // and not assumed at a fixed place.
    int titles = -1;
    for (int r = 0; r < sheet.Rows && titles < 0; ++r)
        if (sheet.At(r, 0) == QStringLiteral("№")) titles = r;
    ASSERT_GE(titles, 0);
    // An empty row separates the device block from the table.
    EXPECT_EQ(sheet.At(titles - 1, 1), QString());
    EXPECT_EQ(sheet.At(titles, 1), QStringLiteral("Адрес"));
    EXPECT_EQ(sheet.At(titles, 7), QStringLiteral("Код"));
    const int current = RowOf(sheet, QStringLiteral("UST_GRP01_MTZ1_I"));
    ASSERT_GT(current, titles);
    // Numbered from 1 in address order under the titles.
    EXPECT_EQ(sheet.At(current, 0), QString::number(current - titles));
    EXPECT_EQ(sheet.At(current, 1), QStringLiteral("0x0100"));
    EXPECT_EQ(sheet.At(current, 2), QStringLiteral("1"));
    EXPECT_EQ(sheet.At(current, 3), QStringLiteral("Ток срабатывания"));
    EXPECT_EQ(sheet.At(current, 4), QStringLiteral("500"));
    EXPECT_EQ(sheet.At(current, 5), QStringLiteral("Min: 0; Max: 2000"));
    // 500 is 0x01F4, and this column shows the stored bytes with the low one first: F4 01.
    EXPECT_EQ(sheet.At(current, 7), QStringLiteral("0xF401"));
    const int mode = RowOf(sheet, QStringLiteral("UST_GRP01_MTZ1_Mode"));
    // The rows follow the addresses, and the mode register lies after the current.
    ASSERT_GT(mode, current);
    EXPECT_EQ(sheet.At(mode, 4), QStringLiteral("0"));
    // The export remembers the path it wrote to in the settings storage.
    EXPECT_EQ(fInfo->GetStorageStrValue(QStringLiteral("MainForm\\ExportFileName")), file);

    // Unchanged, then with the current setting at 600: the relay holds what the sheet says.
    ASSERT_TRUE(w->ImportSettingsFromExcel(file));
    std::vector<xlsio::TNamedSheet> edited = sheets;
    // Just the value column is changed. The code column still says 0xF401, the old 500, so a
    // result of 600 shows that the import goes by the value.
    edited[0].Data.Set(current, 4, QStringLiteral("600"));
    const QString changed = fDir.filePath(QStringLiteral("changed.xlsx"));
    xlsio::WriteXlsxSheets(changed, edited, 0);
    ASSERT_TRUE(w->ImportSettingsFromExcel(changed));
    ASSERT_TRUE(w->ExportSettingsToExcel(file));
    // The sheet is exported again and not the register looked at, so both directions of the
    // conversion take part in the check.
    const xlsio::TSheetData again = xlsio::ReadAllSheets(file)[0].Data;
    EXPECT_EQ(again.At(RowOf(again, QStringLiteral("UST_GRP01_MTZ1_I")), 4), QStringLiteral("600"));

    // A value that does not convert: nothing written, one error naming the register.
    edited[0].Data.Set(current, 4, QStringLiteral("abc"));
    xlsio::WriteXlsxSheets(changed, edited, 0);
    EXPECT_FALSE(w->ImportSettingsFromExcel(changed));
    ASSERT_TRUE(frmAppError());
    // The error text has to name the register, as a sheet can hold many rows and the user must
    // find the wrong one.
    EXPECT_TRUE(frmAppError()->mm->Text().contains(QStringLiteral("UST_GRP01_MTZ1_I")));
    ASSERT_TRUE(w->ExportSettingsToExcel(file));
    const xlsio::TSheetData kept = xlsio::ReadAllSheets(file)[0].Data;
    // The 600 of the earlier import is still there, so the failed import has changed nothing.
    EXPECT_EQ(kept.At(RowOf(kept, QStringLiteral("UST_GRP01_MTZ1_I")), 4), QStringLiteral("600"));

    // QImage::save does not create folders, so the target has to exist first.
    QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
    w->resize(760, 480);
    // Lets the new size take effect before the window is painted into the image.
    QCoreApplication::processEvents();
    const QImage grab = w->grab().toImage();
    EXPECT_TRUE(ImageNotBlank(grab));
    EXPECT_TRUE(grab.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/kv610-excel-emul.png")));
}

// Through the device menu: the save dialog proposes the device's file in the data folder, the sheet
// read back by an independent reader holds the device block, an empty row and the titles; the import
// asks the password first and then writes the sheet's settings.
TEST_F(KV610Excel, TheMenuCommandsProposeTheDevicesFileAndTheSheetReadsBackElsewhere)
{
    // Without the two extra lines the block has four rows, so the empty row is the fifth and the
    // titles are the sixth, just within the six rows the script prints.
    TfrmKV610Test_Main* w = OpenEmulated(false);
    ASSERT_TRUE(w);
    TScopedRecordingMessageBoxes boxes;
    const QString file = fDir.filePath(QStringLiteral("menu.xlsx"));
    QString title, proposed;
    // Answers the file dialogs without showing them and notes what they proposed. It serves the
    // save dialog and later the open dialog, and refers to local variables, so the previous runner
    // is restored once both have been seen.
    const TFileDialog::TRunner previous = TFileDialog::SetRunner([&](TFileDialog& D) {
        title = D.Title();
        proposed = D.FileName();
        D.SetFileName(file);
        return true;
    });
    // The export window is shown while "MainForm\\ShowExportDlg" is 1, and the setting stays.
    fInfo->SetMapStorageIntValue(QStringLiteral("MainForm\\ShowExportDlg"), 1);
    bool shown = false;
    // Must be arranged before the command is called: the modal window blocks inside ExportAsXLS,
    // and nothing after that call would run to close it.
    WhenModal<KV610::TfrmExcelExport>([&shown](KV610::TfrmExcelExport* f) {
        shown = true;
        f->SetModalResult(mrOk);
    });
    w->ExportAsXLS();
    EXPECT_TRUE(shown);
    EXPECT_EQ(fInfo->GetStorageIntValue(QStringLiteral("MainForm\\ShowExportDlg")), 1);
    // Switched off again so that the later export of this test does not stop at the window.
    fInfo->SetMapStorageIntValue(QStringLiteral("MainForm\\ShowExportDlg"), 0);
    EXPECT_EQ(title, QStringLiteral("Экспорт уставок в Excel"));
    EXPECT_EQ(proposed, TKVPaths::DataDir() + QStringLiteral("Settings_KV610-Test_123456_Фидер 12_ПС Северная.xlsx"));
    ASSERT_TRUE(QFile::exists(file));

    // Prints the sheet's name, the widths of columns A to H and then six rows with up to eight
    // cells each, an empty cell as an empty text between bars. The file name is passed as an
    // argument.
    const QByteArray out = TestTools::RunPython("import sys, openpyxl\n"
                                                "wb = openpyxl.load_workbook(sys.argv[1])\n"
                                                "ws = wb.active\n"
                                                "print(ws.title)\n"
                                                "print(','.join(str(ws.column_dimensions[c].width) for c in 'ABCDEFGH'))\n"
                                                "for r in ws.iter_rows(min_row=1, max_row=6, values_only=True):\n"
                                                "    print('|'.join('' if v is None else str(v) for v in r[:8]))\n",
                                                {file});
    QStringList lines = QString::fromUtf8(out).split(u'\n');
    // One line for the name, one for the widths and six for the rows make eight.
    ASSERT_GE(lines.size(), 8) << out.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("KV610-Test"));
    // "ColWidths" 40,80,50,300,100,200,200,100: the widths keep their proportions.
    QList<double> widths;
    // takeAt removes the widths line from the list. From here on the index equals the sheet's row
    // number: lines[1] is row 1 and lines[6] the title row.
    for (const QString& w : lines.takeAt(1).split(u','))
        widths << w.toDouble();
    ASSERT_EQ(widths.size(), 8);
    // Ratios are compared, not the widths themselves: 80 to 40 is 2, 300 to 100 is 3 and 200 to
    // 100 is 2. The tolerance leaves room for rounding in the file's own unit.
    EXPECT_NEAR(widths[1] / widths[0], 2.0, 0.2);
    EXPECT_NEAR(widths[3] / widths[4], 3.0, 0.3);
    EXPECT_NEAR(widths[5] / widths[7], 2.0, 0.2);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("|Устройство|KV610-Test"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("|Серийный номер|123456"))) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("|Подстанция|Фидер 12"))) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("|Присоединение|ПС Северная"))) << lines[4].toStdString();
    // With the bars removed nothing may be left, which proves the row empty whatever number of
    // cells was printed.
    EXPECT_EQ(QString(lines[5]).remove(u'|'), QString());
    EXPECT_EQ(lines[6], QStringLiteral("№|Адрес|Группа|Параметр|Значение|Диапазон|Путь|Код"));

    // The import: the password first, then the file, then the sheet's settings written.
    std::vector<xlsio::TNamedSheet> sheets = xlsio::ReadAllSheets(file);
    const int current = RowOf(sheets[0].Data, QStringLiteral("UST_GRP01_MTZ1_I"));
    ASSERT_GE(current, 0);
    sheets[0].Data.Set(current, 4, QStringLiteral("650"));
    xlsio::WriteXlsxSheets(file, sheets, 0);
    bool asked = false;
    // Arranged before the import for the same reason as the export window: it fills in the
    // password and presses OK while the command is waiting.
    WhenModal<TfrmPassword>([&asked](TfrmPassword* f) {
        asked = true;
        f->edtPassword->SetText(QStringLiteral("0007"));
        f->btnOk->Click();
    });
    // Cleared so that a text found in it afterwards can come from the import's dialog alone and
    // not from the export's.
    title.clear();
    w->ImportFromXLS();
    // The file dialog may come only after the command has returned, so the event loop runs until
    // the runner has been called or five seconds have passed.
    ProcessEventsUntil([&] { return !title.isEmpty(); }, 5000);
    TFileDialog::SetRunner(previous);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(title.isEmpty());
    // The import's writes may still be queued at this point. Exporting before they are done could
    // read the old value.
    ProcessEventsUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }, 5000);
    const QString again = fDir.filePath(QStringLiteral("again.xlsx"));
    ASSERT_TRUE(w->ExportSettingsToExcel(again));
    const xlsio::TSheetData read = xlsio::ReadAllSheets(again)[0].Data;
    EXPECT_EQ(read.At(RowOf(read, QStringLiteral("UST_GRP01_MTZ1_I")), 4), QStringLiteral("650"));
}

// A model without settings to read makes no workbook.
TEST_F(KV610Excel, NoSettingReadWritesNoFile)
{
    // Clears the mark on every register of the model, so the export finds no setting with a value.
    // It has to be done before the relay is opened.
    Run(Model(), "UPDATE RegData SET DevUst = 0");
    TfrmKV610Test_Main* w = OpenEmulated();
    ASSERT_TRUE(w);
    TScopedRecordingMessageBoxes boxes;
    const QString file = fDir.filePath(QStringLiteral("none.xlsx"));
    // The refusal is reported by the return value, and no empty or half-made file may be left
    // behind.
    EXPECT_FALSE(w->ExportSettingsToExcel(file));
    EXPECT_FALSE(QFile::exists(file));
}

// A 16-byte text setting goes out and comes back whole.
TEST_F(KV610Excel, ATextSettingKeepsItsWholeLength)
{
    // Makes the station name a setting: the flag is set and its emulated bytes are copied as the
    // setting's data.
    Run(Model(), "UPDATE RegData SET DevUst = 1, DevUstData = EmulData WHERE RegName = 'SET_STATION'");
    TfrmKV610Test_Main* w = OpenEmulated();
    ASSERT_TRUE(w);
    TScopedRecordingMessageBoxes boxes;
    const QString file = fDir.filePath(QStringLiteral("text.xlsx"));
    ASSERT_TRUE(w->ExportSettingsToExcel(file));
    std::vector<xlsio::TNamedSheet> sheets = xlsio::ReadAllSheets(file);
    const int row = RowOf(sheets[0].Data, QStringLiteral("SET_STATION"));
    ASSERT_GE(row, 0);
    // The register is padded with spaces to its full length, so the text is trimmed before it is
    // compared.
    EXPECT_EQ(sheets[0].Data.At(row, 4).trimmed(), QStringLiteral("ПС Северная"));
    // At 14 characters this is longer than the 11 of the old name and still fits into 16 bytes. A
    // transfer that cut the text to the old length would show.
    sheets[0].Data.Set(row, 4, QStringLiteral("ПС Южная-Запад"));
    xlsio::WriteXlsxSheets(file, sheets, 0);
    ASSERT_TRUE(w->ImportSettingsFromExcel(file));
    ASSERT_TRUE(w->ExportSettingsToExcel(file));
    const xlsio::TSheetData back = xlsio::ReadAllSheets(file)[0].Data;
    EXPECT_EQ(back.At(RowOf(back, QStringLiteral("SET_STATION")), 4).trimmed(), QStringLiteral("ПС Южная-Запад"));
}

// A row without its address is no setting of the sheet: its value is not taken.
TEST_F(KV610Excel, ARowWithoutAddressIsSkipped)
{
    TfrmKV610Test_Main* w = OpenEmulated();
    ASSERT_TRUE(w);
    TScopedRecordingMessageBoxes boxes;
    // Answers kept ready in case the import asks whether to write fewer settings, since one row
    // will not count.
    boxes.Answer({IDYES, IDYES, IDYES});
    const QString file = fDir.filePath(QStringLiteral("noaddress.xlsx"));
    ASSERT_TRUE(w->ExportSettingsToExcel(file));
    std::vector<xlsio::TNamedSheet> sheets = xlsio::ReadAllSheets(file);
    const int current = RowOf(sheets[0].Data, QStringLiteral("UST_GRP01_MTZ1_I"));
    const int mode = RowOf(sheets[0].Data, QStringLiteral("UST_GRP01_MTZ1_Mode"));
    ASSERT_GE(current, 0);
    ASSERT_GE(mode, 0);
    sheets[0].Data.Set(current, 4, QStringLiteral("800"));
    // The path stays in its column and just the address is removed, so the test shows that the
    // path alone does not make a row count.
    sheets[0].Data.Set(current, 1, QString());
    // A second, valid edit shows that the rest of the sheet is still imported.
    sheets[0].Data.Set(mode, 4, QStringLiteral("1"));
    xlsio::WriteXlsxSheets(file, sheets, 0);
    ASSERT_TRUE(w->ImportSettingsFromExcel(file));
    ASSERT_TRUE(w->ExportSettingsToExcel(file));
    const xlsio::TSheetData back = xlsio::ReadAllSheets(file)[0].Data;
    // The setting keeps the exported 500. The 800 stood in the row without an address and was
    // ignored without failing the import.
    EXPECT_EQ(back.At(RowOf(back, QStringLiteral("UST_GRP01_MTZ1_I")), 4), QStringLiteral("500"));
    EXPECT_EQ(back.At(RowOf(back, QStringLiteral("UST_GRP01_MTZ1_Mode")), 4), QStringLiteral("1"));
}

TEST_F(KV610Excel, ASheetTooShortIsRefusedWithOneError)
{
    TfrmKV610Test_Main* w = OpenEmulated();
    ASSERT_TRUE(w);
    TScopedRecordingMessageBoxes boxes;
    const QString file = fDir.filePath(QStringLiteral("short.xlsx"));
    // A sheet with the device line alone: the name is right, so the import gets past that check
    // and fails on the number of rows.
    xlsio::TNamedSheet sheet;
    sheet.Name = QStringLiteral("KV610-Test");
    sheet.Data.Set(0, 1, QStringLiteral("Устройство"));
    sheet.Data.Set(0, 2, QStringLiteral("KV610-Test"));
    xlsio::WriteXlsxSheets(file, {sheet}, 0);
    EXPECT_FALSE(w->ImportSettingsFromExcel(file));
    EXPECT_TRUE(w->ExcelImportErrors.Contains(errBadRowCount));
    ASSERT_TRUE(frmAppError());
    const QString shown = frmAppError()->mm->Text();
    // The error is counted and not just searched for, because one bad sheet must not be reported
    // several times.
    EXPECT_EQ(shown.count(QStringLiteral("В листе слишком мало строк")), 1) << shown.toStdString();
}

TEST_F(KV610Excel, ABitSetSettingTakesARowPerListedBitAndAllOfThemOrNothing)
{
    // The patch adds the bit-set and reserved settings and has to be applied before the relay is
    // opened on the model.
    ApplyPatch(Model(), QStringLiteral("ExcelFlags.sql"));
    TfrmKV610Test_Main* w = OpenEmulated();
    ASSERT_TRUE(w);
    TScopedRecordingMessageBoxes boxes;
    const QString file = fDir.filePath(QStringLiteral("flags.xlsx"));
    ASSERT_TRUE(w->ExportSettingsToExcel(file));
    std::vector<xlsio::TNamedSheet> sheets = xlsio::ReadAllSheets(file);
    ASSERT_EQ(sheets.size(), 1u);
    xlsio::TSheetData& sheet = sheets[0].Data;
    // The reserved setting is left out of the sheet, which matters for the question asked further
    // down.
    EXPECT_EQ(RowOf(sheet, QStringLiteral("UST_Reserve")), -1);
    int first = -1;
    for (int r = 0; r < sheet.Rows && first < 0; ++r)
        if (sheet.At(r, 1) == QStringLiteral("0x010a[00]")) first = r;
    ASSERT_GE(first, 0);
    EXPECT_EQ(sheet.At(first, 3), QStringLiteral("Флаги[Пуск]"));
    EXPECT_EQ(sheet.At(first, 4), QStringLiteral("1"));
    EXPECT_EQ(sheet.At(first + 1, 1), QStringLiteral("0x010a[03]"));
    EXPECT_EQ(sheet.At(first + 1, 3), QStringLiteral("Флаги[Блокировка]"));
    EXPECT_EQ(sheet.At(first + 1, 4), QStringLiteral("1"));
    // The path is that of the whole register and is the same for its bit rows, so it cannot tell
    // them apart.
    EXPECT_EQ(sheet.At(first + 1, 6), QStringLiteral("UST_Flags"));

    // Start cleared and the current changed, but bit 3's row missing: the whole sheet is refused.
    const int current = RowOf(sheet, QStringLiteral("UST_GRP01_MTZ1_I"));
    ASSERT_GE(current, 0);
    // sheet refers into sheets[0], so these two edits stay for the complete import below; partial
    // is a copy that additionally loses one row.
    sheet.Set(first, 4, QStringLiteral("0"));
    sheet.Set(current, 4, QStringLiteral("700"));
    xlsio::TNamedSheet partial = sheets[0];
    // Address, path and value are all emptied, so the row cannot be recognised by any of them.
    partial.Data.Set(first + 1, 1, QString());
    partial.Data.Set(first + 1, 6, QString());
    partial.Data.Set(first + 1, 4, QString());
    const QString edited = fDir.filePath(QStringLiteral("edited.xlsx"));
    xlsio::WriteXlsxSheets(edited, {partial}, 0);
    EXPECT_FALSE(w->ImportSettingsFromExcel(edited));
    ASSERT_TRUE(w->ExportSettingsToExcel(file));
    xlsio::TSheetData kept = xlsio::ReadAllSheets(file)[0].Data;
    // The 700 was valid on its own, yet it was not written: the missing bit stops the whole import
    // and not just its own register.
    EXPECT_EQ(kept.At(RowOf(kept, QStringLiteral("UST_GRP01_MTZ1_I")), 4), QStringLiteral("500"));
    EXPECT_EQ(kept.At(first, 4), QStringLiteral("1"));

    // With both bit rows: start cleared, block kept. The reserved setting is not in the sheet: the
    // transfer asks whether to write fewer settings.
    xlsio::WriteXlsxSheets(edited, sheets, 0);
    // The recorder keeps the requests of the whole test, so the number before the import is needed
    // to see whether a new one was added.
    const size_t asked = boxes.Requests().size();
    boxes.Answer({IDYES, IDYES, IDYES});
    ASSERT_TRUE(w->ImportSettingsFromExcel(edited));
    ASSERT_TRUE(w->ExportSettingsToExcel(file));
    kept = xlsio::ReadAllSheets(file)[0].Data;
    EXPECT_EQ(kept.At(RowOf(kept, QStringLiteral("UST_GRP01_MTZ1_I")), 4), QStringLiteral("700"));
    EXPECT_EQ(kept.At(first, 4), QStringLiteral("0"));
    EXPECT_EQ(kept.At(first + 1, 4), QStringLiteral("1"));
    EXPECT_GT(boxes.Requests().size(), asked);
}

TEST_F(KV610Excel, ASheetOfAnotherDeviceOrLanguageIsAskedAboutOrRefused)
{
    TfrmKV610Test_Main* w = OpenEmulated();
    ASSERT_TRUE(w);
    TScopedRecordingMessageBoxes boxes;
    const QString file = fDir.filePath(QStringLiteral("settings.xlsx"));
    ASSERT_TRUE(w->ExportSettingsToExcel(file));
    const std::vector<xlsio::TNamedSheet> exported = xlsio::ReadAllSheets(file);
    ASSERT_EQ(exported.size(), 1u);
    // This row exists because OpenEmulated appends the language line by default; its place depends
    // on the stored block, so it is searched for.
    int language = -1;
    for (int r = 0; r < exported[0].Data.Rows && language < 0; ++r)
        if (exported[0].Data.At(r, 1) == QStringLiteral("Language")) language = r;
    ASSERT_GE(language, 0);
    const struct
    {
        // A Row of -1 stands for the language row, whose number is known just at run time. The
        // first case is stopped by the answer "no"; the other two fail although their box is
        // answered with OK.
        int Row, Col;
        const char* Text;
        int Answer;
        bool Asked;
        const char* Box;
    } cases[] = {
        // another device: asked, "no" writes nothing
        {0, 2, "KV610-Other", IDNO, true, "Файл создан для другого устройства. Продолжить?"},
        {0, 2, "", IDOK, true, "В файле не найдено имя устройства"}, // no device name: an error box
        {-1, 2, "De", IDOK, true, "Language De is not available"},   // a language the program has not
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh copy of the exported sheet, so it holds one wrong cell and
        // not those of the cases before.
        std::vector<xlsio::TNamedSheet> sheets = exported;
        sheets[0].Data.Set(c.Row < 0 ? language : c.Row, c.Col, QString::fromUtf8(c.Text));
        const QString edited = fDir.filePath(QStringLiteral("edited.xlsx"));
        xlsio::WriteXlsxSheets(edited, sheets, 0);
        const size_t asked = boxes.Requests().size();
        boxes.Answer({c.Answer});
        EXPECT_FALSE(w->ImportSettingsFromExcel(edited)) << c.Text;
        EXPECT_EQ(boxes.Requests().size() > asked, c.Asked) << c.Text;
        if (boxes.Requests().size() > asked)
            EXPECT_TRUE(boxes.Requests().back().Text.contains(QString::fromUtf8(c.Box)))
                << boxes.Requests().back().Text.toStdString();
    }
}

// --- over a line ---

namespace {

// Runs the same window against a simulated relay on a serial line instead of the emulation, so the
// bytes that are really sent can be checked in the relay's log.
class KV610ExcelOnTheLine : public KV610Model
{
protected:
    void SetUp() override
    {
        KV610Model::SetUp();
        Exec("UPDATE Storage SET Value = Value || char(13, 10) || 'Версия ПО CPU|$CPUVer' || char(13, 10) || "
             "'Language|$Lang' WHERE Section = 'Export' AND Key = 'DeviceInfo'");
        StartModel();
        const QString why = TPtyModbusSlave::RelaySimUnavailable();
        // A missing simulator fails the test and does not skip it, and the message gives the
        // reason.
        if (!why.isEmpty()) FAIL() << why.toStdString();
        // The simulator gets its own copy of the database, so writes from the test do not change
        // the shared file.
        const QString copy = fSim.filePath("KV610Test.db");
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_KV610TEST_DB), copy));
        // QFile::copy takes over the permissions of the source, so a copy of a read-only file has
        // to be made writable first.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({copy}, {}, {}, {});
        // Has to match the address given to CreateDevInfo below; the relay would not answer
        // requests for another one.
        options.SlaveAddress = 5;
        ASSERT_TRUE(fLine.Start(options)) << fLine.Error().toStdString();
        // The port's path is taken from the line, which is therefore started first. The speed,
        // parity, data bits and stop bits are 115200, none, 8 and 1.
        fRtu.SetComSettings(TComSet{fLine.MasterPath(), br115200, psNone, db8, sb1, 3, 400});
        fRtu.Open();
        TKV610Test_DevInfo descriptor(false);
        descriptor.ModBusMap = fMap.get();
        fInfo.reset(static_cast<TKV610_RootInfo*>(descriptor.CreateDevInfo(5)));
        // The client uses the connection of the fixture through a plain pointer, so fRtu must live
        // longer than fInfo.
        fInfo->Client->Connection()->SetRTU(&fRtu);
    }
    void TearDown() override
    {
        // The users go first: the window, then the device object with its client, and after them
        // the port and the simulated relay at its other end.
        delete fWindow.data();
        delete frmMBError();
        fInfo.reset();
        fRtu.Close();
        fLine.Stop();
        KV610Model::TearDown();
    }
    bool Idle()
    {
        // True once the client has no transaction left, false if some remain after ten seconds.
        // Replies need the event loop, so a plain wait would not do.
        return ProcessEventsUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }, 10000);
    }
    // Joins the log anew at each call. An offset taken earlier stays usable because new lines are
    // added at the end.
    QString Log() const { return fLine.RelaySimLog().join('\n'); }
    TfrmKV610Test_Main& Open()
    {
        bool read = false;
        fInfo->SetOnAdditionalRegResive(TNotifyEvent([&read](QObject*) { read = true; }));
        fInfo->GetAdditionalReg();
        EXPECT_TRUE(ProcessEventsUntil([&] { return read; }, 10000)) << Log().toStdString();
        // As in the emulated fixture, the listener refers to a local variable and must not stay
        // behind.
        fInfo->OnLetterReadAllRegs.clear();
        fWindow = new TfrmKV610Test_Main(nullptr, fInfo.get());
        fInfo->GetPoVersion();
        // The version in the status bar is the last thing the window shows from its first reading,
        // so a test starts with the device block's values present.
        EXPECT_TRUE(ProcessEventsUntil([&] { return fWindow->sb->Panel(2)->Text().endsWith("1.23"); }, 10000))
            << Log().toStdString();
        // Makes sure no request from opening the window is still under way and mixes with the
        // traffic the test looks at.
        EXPECT_TRUE(Idle());
        return *fWindow;
    }

    QTemporaryDir fSim;
    TPtyModbusSlave fLine;
    TMBRTUConnection fRtu;
    std::unique_ptr<TKV610_RootInfo> fInfo;
    QPointer<TfrmKV610Test_Main> fWindow;
};

} // namespace

TEST_F(KV610ExcelOnTheLine, AnEditedSheetIsWrittenToTheRelayAndReadsBack)
{
    TfrmKV610Test_Main& w = Open();
    TScopedRecordingMessageBoxes boxes;
    const QString file = fSim.filePath(QStringLiteral("settings.xlsx"));
    ASSERT_TRUE(w.ExportSettingsToExcel(file)) << Log().toStdString();
    std::vector<xlsio::TNamedSheet> sheets = xlsio::ReadAllSheets(file);
    ASSERT_EQ(sheets.size(), 1u);
    int current = -1;
    for (int r = 0; r < sheets[0].Data.Rows && current < 0; ++r)
        if (sheets[0].Data.At(r, 6) == QStringLiteral("UST_GRP01_MTZ1_I")) current = r;
    ASSERT_GE(current, 0);
    EXPECT_EQ(sheets[0].Data.At(current, 4), QStringLiteral("500"));
    // The relay's copy holds 500, so 600 is a real change that must cause a write.
    sheets[0].Data.Set(current, 4, QStringLiteral("600"));
    xlsio::WriteXlsxSheets(file, sheets, 0);

    // The place where the import's traffic starts. Searches begin here, so a similar frame from
    // the opening or the export is not taken for the import's.
    const qsizetype start = Log().size();
    ASSERT_TRUE(w.ImportSettingsFromExcel(file));
    // Waits for this frame and not for the end of the call, because the log fills while the event
    // loop runs. The spaces at both ends keep the match on whole bytes.
    ASSERT_TRUE(ProcessEventsUntil([&] { return Log().indexOf(" 05 67 02 fe ff 00 14 3e ", start) >= 0; }, 15000))
        << Log().toStdString();
    // A Modbus write of several registers: address 05, function 10, first register 0100, one
    // register, two data bytes, value 0258, which is 600. On the line the high byte goes first,
    // unlike in the sheet's code column.
    const qsizetype write = Log().indexOf(" 05 10 01 00 00 01 02 02 58 ", start);
    EXPECT_GE(write, 0) << Log().toStdString();
    // The order matters as much as the presence: this frame may follow the write but must not come
    // before it.
    EXPECT_GT(Log().indexOf(" 05 67 02 fe ff 00 14 3e ", start), write);
    ASSERT_TRUE(Idle());

    ASSERT_TRUE(w.ExportSettingsToExcel(file));
    const xlsio::TSheetData again = xlsio::ReadAllSheets(file)[0].Data;
    // The row number of the first export is used again, since the second export lists the same
    // settings in the same order.
    EXPECT_EQ(again.At(current, 4), QStringLiteral("600"));
}
