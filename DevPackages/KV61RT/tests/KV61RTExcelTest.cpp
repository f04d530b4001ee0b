// Settings as an Excel workbook: what the export writes (read back with openpyxl), the import of such a
// workbook and its refusals.

#include "ExternalTools.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegTypes.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RTDemoRelay.h"
#include "Menus.h"
#include "Ok_Cancel_Dlg.h"
#include "StdCtrls.h"
#include "uErrorForm.h"
#include "uKVPaths.h"

#include <QProcess>

namespace {

using KV61RT::TKV61RT_MainForm;

// Runs a Python script with openpyxl; its output lines.
QStringList KV61RTExcelPython(const QString& Script, const QStringList& Args)
{
    const QByteArray out = TestTools::RunPython(Script, Args, 30000);
    QStringList lines = QString::fromUtf8(out).split('\n');
    // Output that ends in a newline splits into one extra empty item, as "a\nb\n" gives a, b and
    // an empty text. Just that one is dropped; an empty sheet row prints its separators and stays.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// The first printed line holds the sheet names, so line i of the output is sheet row i counted
// from 1. Empty cells print as nothing between the bars, which keeps the column positions fixed.
const char* const cKV61RTDumpSheet = "import sys, openpyxl\n"
                                     "wb = openpyxl.load_workbook(sys.argv[1])\n"
                                     "print('|'.join(wb.sheetnames))\n"
                                     "for row in wb.worksheets[0].iter_rows(values_only=True):\n"
                                     "    print('|'.join('' if v is None else str(v) for v in row))\n";

// Sets cells: arguments path, then row, column (1-based), value triples.
const char* const cKV61RTSetCells =
    "import sys, openpyxl\n"
    "wb = openpyxl.load_workbook(sys.argv[1])\n"
    "ws = wb.worksheets[0]\n"
    "a = sys.argv[2:]\n"
    "for i in range(0, len(a), 3):\n"
    "    ws.cell(row=int(a[i]), column=int(a[i + 1])).value = a[i + 2] or None\n"
    "wb.save(sys.argv[1])\n";

// Collects what reaches the application's exception handler in a list, so a test can compare
// messages instead of meeting an error window. Workbooks are edited and read by Python on disk,
// between the calls to the program's own export and import.
class KV61RTExcel : public KV61RTDemoRelayFixture
{
protected:
    void SetUp() override
    {
        KV61RTDemoRelayFixture::SetUp();
        fOldHandler =
            SetApplicationExceptionHandler([this](const Exception& e) { Exceptions << e.Message(); });
    }
    void TearDown() override
    {
        // The installed handler captures this fixture, so the former one has to be back before the
        // fixture is destroyed.
        SetApplicationExceptionHandler(fOldHandler);
        // The import error form outlives the import that showed it; removing it keeps the next
        // test from finding it through frmError.
        if (TfrmError* e = frmError()) delete e;
        KV61RTDemoRelayFixture::TearDown();
    }
    QString Workbook() const { return QDir(TKVPaths::DataDir()).filePath("settings.xlsx"); }
    // Runs Python on the file at every call, so the result reflects the workbook as it is on disk
    // at that moment.
    QStringList Sheet() const { return KV61RTExcelPython(cKV61RTDumpSheet, {Workbook()}); }
    // Triples are row, column and value, with rows and columns counted from 1. The value is stored
    // as text, and an empty one clears the cell.
    void SetCells(const QStringList& Triples)
    {
        KV61RTExcelPython(cKV61RTSetCells, QStringList{Workbook()} + Triples);
    }
    // Returned by value, so a test can keep the image from before an import and compare it
    // afterwards.
    TBytes Ust() const { return Window->Map()->FindCluster("MapSetingsB_UST")->Data()->Bytes(); }
    TBytes UstCRC() const { return Window->Map()->FindCluster("MapSetingsB_UstCRC16")->Data()->Bytes(); }
    // The sheet row (1-based) whose ParamPath column (H) holds Path; 0 when none.
    int RowOf(const QString& Path) const
    {
        // One dump serves the whole search. Item 0 is the line of sheet names, hence the start at
        // 1, and the index found can go straight into SetCells; the first setting gives 6.
        const QStringList rows = Sheet();
        for (int i = 1; i < rows.size(); ++i)
            if (rows[i].split('|').value(7) == Path) return i;
        // No sheet has a row 0, and openpyxl refuses it, so a path that was not found cannot
        // change some other cell.
        return 0;
    }

    // The demo's stage settings start at 0, below their lower limit: they are put at it, so that the
    // image survives the import's range check unchanged.
    void ValidSettings()
    {
        KV61RT::TCluster* ust = Window->Map()->FindCluster("MapSetingsB_UST");
        for (const auto& reg : ust->ListRegWithData()) {
            // Registers with another check result keep their value, so the current of 100 that the
            // tests rely on is not touched.
            if (ust->CheckRegAndValue(reg.get(), reg->ValueAsString(), nullptr, {}, false) != 5) continue;
            double low = 0, high = 0;
            reg->RegInfo()->fRegType->GetMinMaxValues(low, high);
            // The limit is a shown value, so it goes through ValueToData to become the register's
            // own bytes.
            reg->SetData(reg->RegInfo()->ValueToData(QVariant(low)));
        }
    }
    // Opens the window with valid settings and exports them.
    void OpenAndExport()
    {
        // ASSERT macros need a void function and leave just this helper, so the calling test goes
        // on after a failure here.
        ASSERT_NE(OpenWindow(), nullptr);
        ValidSettings();
        ASSERT_TRUE(Window->ExportMainClusterToExcel(Workbook()));
    }

    // Messages in the order they arrived; an empty list means that nothing was raised.
    QStringList Exceptions;

private:
    // The handler found in place by SetUp, kept for TearDown.
    TExceptionHandler fOldHandler;
};

TEST_F(KV61RTExcel, ExportWritesDeviceInformationHeadersAndOneRowPerSetting)
{
    ASSERT_NE(OpenWindow(), nullptr);
    ASSERT_TRUE(Window->ExportMainClusterToExcel(Workbook()));
    const QStringList rows = Sheet();
    // Guards the direct indexing below: sheet names, three device rows, a blank row, the header
    // and the first settings have to be there.
    ASSERT_GT(rows.size(), 8);
    EXPECT_EQ(rows[0], "RT-Demo");
    // Out-of-range rows and columns give empty texts here, so a short row fails a comparison
    // instead of crashing the test.
    auto cells = [&rows](int Row) { return rows.value(Row).split('|'); };
    EXPECT_EQ(cells(1).mid(0, 3), QStringList({"", "Устройство", "RT-Demo"}));
    EXPECT_EQ(cells(2).value(1), "Серийный номер");
    EXPECT_FALSE(cells(2).value(2).isEmpty());
    EXPECT_EQ(cells(3).mid(1, 2), QStringList({"Language", "Ru"}));
    // A blank row is dumped as bars alone, so nothing is left once they are removed.
    EXPECT_TRUE(QString(rows[4]).remove('|').isEmpty());
    // The header stands in sheet row 5, which is why the settings start at row 6 here and in the
    // other tests.
    EXPECT_EQ(cells(5).mid(0, 9), QStringList({"№", "Адрес", "Группа", "Защита", "Параметр", "Значение",
                                               "Диапазон", "Путь", "Код"}));
    const QStringList iset = cells(6);
    EXPECT_EQ(iset.value(0), "1");
    EXPECT_EQ(iset.value(1), "0x00010000");
    EXPECT_EQ(iset.value(4), "Уставка по току");
    EXPECT_EQ(iset.value(5), "100");
    EXPECT_EQ(iset.value(7), "MapSetingsB_UST\\ToAI_Base_Iset");
    // The code column shows the raw register: the value 100 is 0x0064.
    EXPECT_EQ(iset.value(8), "0x0064");
    // A flag register is written bit by bit: the address gets the bit number and the path gets the
    // bit's name, both in brackets.
    EXPECT_EQ(cells(7).value(1), "0x00010002[00]");
    EXPECT_EQ(cells(7).value(7), "MapSetingsB_UST\\ToAI_Base_Flags[On]");
    // Rows are numbered without gaps; the register captioned "?" takes no row and no number.
    int number = 0;
    QStringList addresses;
    for (int i = 6; i < rows.size(); ++i) {
        const QStringList c = cells(i);
        // The counter moves with the rows, so row 6 must carry 1, row 7 must carry 2, and a
        // skipped register must leave no hole.
        EXPECT_EQ(c.value(0), QString::number(++number)) << rows[i].toStdString();
        EXPECT_NE(c.value(7), "MapSetingsB_UST\\ToAI_Base_Res");
        addresses << c.value(1);
    }
    QStringList sorted = addresses;
    // The addresses are hex texts of equal width, so sorting them as text also sorts them by
    // number, with a bit suffix as the second criterion.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(addresses, sorted);
    EXPECT_TRUE(addresses.contains("0x00010004") == false);
    EXPECT_EQ(Window->DevObj() != nullptr, true);
}

TEST_F(KV61RTExcel, ExportStopsAtAValueThatCannotBeShown)
{
    ASSERT_NE(OpenWindow(), nullptr);
    // A reference, not a copy: the write below has to reach the image that the export reads.
    TBytes& ust = Window->Map()->FindCluster("MapSetingsB_UST")->Data()->Bytes();
    ust[3] = char(9); // no item of the mode's list
    EXPECT_FALSE(Window->ExportMainClusterToExcel(Workbook()));
    // The export gives up before a file appears, so no partial workbook is left behind.
    EXPECT_FALSE(QFile::exists(Workbook()));
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_EQ(Boxes->Requests()[0].Caption, "ExportMainClusterToExcel");
    EXPECT_EQ(Boxes->Requests()[0].Text,
              "Export stopped at MapSetingsB_UST\\ToAI_Base_Mode: value cannot be shown");
}

// An exported workbook loads back: the same image, the CRC bytes left for the next write.
TEST_F(KV61RTExcel, ImportOfAnExportedWorkbook)
{
    OpenAndExport();
    // Taken before the import, which overwrites the window's image.
    const TBytes exported = Ust();
    // The sheet's CRC rows hold valid bytes; the import takes FF FF all the same.
    SetCells({QString::number(RowOf("MapSetingsB_UST\\ToAI_Base_Iset")), "6", "150"});
    ASSERT_TRUE(Window->ImportMainClusterFromExcel(Workbook())) << Boxes->Requests().size();
    const QStringList list = Window->LastIniList();
    // The import first turns the sheet into INI-style lines: a device section with the model's
    // identity, a blank line, then one section per cluster.
    EXPECT_EQ(list.mid(0, 4), QStringList({"[DevInfo]", "Ident=RT-DEMO-MODEL-1", "", "[MapSetingsB_UST]"}));
    EXPECT_TRUE(list.contains("ToAI_Base_Iset=150"));
    // The CRC cluster comes last, and its two bytes are listed as FF whatever the sheet says.
    EXPECT_EQ(list.mid(list.size() - 2), QStringList({"Byte1=$FF", "Byte2=$FF"}));
    // Apart from the edited current the image has to come back unchanged. 150 is 0x0096, stored
    // high byte first, so bytes 0 and 1 become 00 and 96.
    TBytes expected = exported;
    expected[0] = char(0x00);
    expected[1] = char(0x96);
    EXPECT_EQ(Ust().toHex(), expected.toHex());
    EXPECT_EQ(UstCRC().toHex(), "ffff");
    // Imported values count as unsaved changes of the window.
    EXPECT_TRUE(Window->SettingChanged());
    EXPECT_TRUE(Exceptions.isEmpty()) << Exceptions.join("\n").toStdString();
}

// What a workbook that does not fit the window does.
TEST_F(KV61RTExcel, ImportRefusals)
{
    // One refusal or question per entry. Cells alters the exported workbook, Answers is handed to
    // the message boxes, and the last three fields state the expected outcome.
    struct Case
    {
        const char* Name;
        QStringList Cells; // row, column, value
        std::vector<int> Answers;
        bool Loaded;
        const char* Box;       // caption/text of the first box, "" for none
        const char* Exception; // into the exception guard
    };
    // Row 1 of the sheet holds the device name in column 3, and row 3 holds the language label and
    // value in columns 2 and 3. Clearing both language cells still loads, while an unknown
    // language or a missing device name stops the import.
    const Case cases[] = {
        {"no language row", {"3", "2", "", "3", "3", ""}, {}, true, "", ""},
        {"unknown language", {"3", "3", "De"}, {}, false, "", "Language De is not available"},
        {"another device, declined",
         {"1", "3", "RT-Other"},
         {IDNO},
         false,
         "Импорт уставок/Файл создан для другого устройства. Продолжить?",
         ""},
        {"another device, accepted",
         {"1", "3", "RT-Other"},
         {IDYES},
         true,
         "Импорт уставок/Файл создан для другого устройства. Продолжить?",
         ""},
        {"no device name", {"1", "3", ""}, {}, false, "Импорт уставок/В файле не найдено имя устройства", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case starts from its own window and a newly exported workbook, so the cell changes
        // of one case do not reach the next.
        OpenAndExport();
        // The current is set to 150 in every case as a probe: afterwards byte 1 of the image is
        // 0x96 if the import went through and 0x64, the old 100, if it was refused.
        SetCells(QStringList(c.Cells) << QString::number(RowOf("MapSetingsB_UST\\ToAI_Base_Iset")) << "6"
                                      << "150");
        // Cleared after the export, so that request 0 below belongs to the import.
        Boxes->Service().Requests.clear();
        Boxes->Service().Answers = c.Answers;
        Exceptions.clear();
        Window->SetSettingChanged(false);
        EXPECT_EQ(Window->ImportMainClusterFromExcel(Workbook()), c.Loaded);
        EXPECT_EQ(quint8(Ust()[1]), c.Loaded ? 0x96 : 0x64);
        // An empty expected text means that no box may appear at all.
        if (*c.Box) {
            ASSERT_FALSE(Boxes->Requests().empty());
            EXPECT_EQ(Boxes->Requests()[0].Caption + "/" + Boxes->Requests()[0].Text,
                      QString::fromUtf8(c.Box));
        } else {
            EXPECT_TRUE(Boxes->Requests().empty()) << Boxes->Requests()[0].Text.toStdString();
        }
        // Joined and compared as a whole, so an additional unexpected message fails the case too.
        EXPECT_EQ(Exceptions.join("|"), QString::fromUtf8(c.Exception));
        // Destroys the window together with its imported image; the next case expects 100 again
        // even after a case that loaded 150.
        delete Window.data();
    }
}

TEST_F(KV61RTExcel, SheetWithoutHeaderRowShowsTheImportErrors)
{
    OpenAndExport();
    // Empties four cells of the header row, in columns 1, 2, 6 and 8; the setting rows below stay
    // intact.
    SetCells({"5", "1", "", "5", "2", "", "5", "6", "", "5", "8", ""});
    EXPECT_FALSE(Window->ImportMainClusterFromExcel(Workbook()));
    TfrmError* error = frmError();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->Caption(), "Ошибка импорта уставок");
    // The image still holds 100, so the failed import has changed nothing here.
    EXPECT_EQ(Ust()[1], char(0x64));
}

// A value out of range goes to the import-error dialog as "number;value".
TEST_F(KV61RTExcel, OutOfRangeValueIsListed)
{
    OpenAndExport();
    const int row = RowOf("MapSetingsB_UST\\ToAI_Base_Iset");
    SetCells({QString::number(row), "6", "5000"});
    bool asked = false;
    // The import waits inside the dialog, so the answer has to come from a timer that runs in the
    // dialog's event loop. It looks every 10 ms and presses Cancel once the dialog is visible.
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&asked] {
        TOkCancelDlg* d = OkCancelDlg();
        if (!d || !d->isVisible()) return;
        asked = true;
        d->CancelBtn->Click();
    });
    answer.start();
    Window->ImportMainClusterFromExcel(Workbook());
    answer.stop();
    // Without this check a run in which the dialog did not appear could go unnoticed.
    EXPECT_TRUE(asked);
    // The errors come as several lists; they are flattened because the test does not care which
    // list holds the entry.
    QStringList entries;
    for (const QStringList& list : Window->ImportErrors())
        entries += list;
    // The entry starts with the row's number in the sheet's first column, 1 for the current, and
    // not with the sheet row 6.
    EXPECT_TRUE(entries.join("\n").contains("1;5000")) << entries.join("\n").toStdString();
}

TEST_F(KV61RTExcel, ProposedNamesAndTheDataBaseExport)
{
    ASSERT_NE(OpenWindow(), nullptr);
    QString proposedDir, proposedName;
    int dialogs = 0;
    // Replaces the real dialog: it records the proposal and returns false, as if the user had
    // cancelled, so no export file is written.
    const auto old = TFileDialog::SetRunner([&](TFileDialog& D) {
        ++dialogs;
        proposedDir = D.InitialDir();
        proposedName = D.FileName();
        return false;
    });
    // A station name with a path separator becomes a plain file name.
    Window->Map()
        ->RegDataByCustomPath("MapSetingsB_UserInfo\\Dev_STATION_C")
        ->SetData(QByteArray("A/B").leftJustified(16, ' '));
    // The stored register bytes alone are not enough; this call takes the station name over into
    // the info object that builds the file name.
    Window->DevObj()->Info()->Basic()->GetStationAndFeeder();
    Window->MenuItem("mnuExportToExcel")->Click();
    // Both paths are made canonical, so a trailing separator or a symbolic link does not count as
    // a difference.
    EXPECT_EQ(QFileInfo(proposedDir).canonicalFilePath(), QFileInfo(TKVPaths::DataDir()).canonicalFilePath());
    EXPECT_TRUE(proposedName.startsWith("Settings_RT-Demo_")) << proposedName.toStdString();
    EXPECT_TRUE(proposedName.contains("A_B")) << proposedName.toStdString();
    EXPECT_FALSE(proposedName.contains('/'));
    EXPECT_TRUE(proposedName.endsWith(".xlsx"));

    // The data base export proposes a name and writes nothing.
    Window->MenuItem("mnuExportDataBase")->Click();
    // One dialog for the workbook and one for the database; the same count further down proves
    // that no third one opened.
    EXPECT_EQ(dialogs, 2);
    EXPECT_TRUE(proposedName.endsWith(".db"));
    // Closes the window before its database is changed, so that the next one starts from the
    // changed data.
    delete Window.data();

    // Without the stored file types the export cannot build its dialog, and it has to say so in a
    // message box.
    ExecFile(GlobalDB(), "DELETE FROM tblStorage WHERE Section = 'MainProg' AND Key = 'FileTypes'");
    ASSERT_NE(OpenWindow(), nullptr);
    Boxes->Service().Requests.clear();
    Window->ExportDataBase();
    EXPECT_EQ(dialogs, 2);
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_EQ(Boxes->Requests()[0].Caption, "TKV61RT_MainForm.ExportDataBase");
    EXPECT_EQ(Boxes->Requests()[0].Text, "Failed to create File Dialog with CreateFileDialogByFileType");
    // The replacement refers to local variables of this test, so it must not stay installed after
    // the test ends.
    TFileDialog::SetRunner(old);
}

} // namespace
