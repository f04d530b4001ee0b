// The device window's settings on the test model's emulated relay: the ".ust" file of the settings
// read, the Excel workbook written from them (read back with openpyxl), and such a workbook, edited,
// read back into the settings lines; the refusals of sheets that do not fit.
#include "KV61TestModelFixture.h"

#include "KV61/KV61Forms/ExcelExport.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_DevInfo.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestInfo.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestMain.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "KeyState.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TFDConnection.h"
#include "TStrings.h"
#include "uAppErrorForm.h"
#include "uBaseTextViewer.h"
#include "uDBAutoFill.h"
#include "uDataFlow.h"
#include "uKVPaths.h"

#include "ExternalTools.h"
#include "ModalDriver.h"
#include "TestWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <memory>

namespace {

// The info class is assigned in the constructor body, after the base has been built. The fixture
// passes this class to MakeEmulatedInfo together with TKV61Test_Info and keeps the result as a
// TKV61Test_Info, so the two must name the same info type.
class TKV61Excel_DevInfo : public TKV61Common_DevInfo
{
public:
    explicit TKV61Excel_DevInfo(bool IsEmul) : TKV61Common_DevInfo(IsEmul)
    {
        cKV61Common_Info = KV61Common_InfoClass<TKV61Test_Info>();
    }
};

// A transfer that hands on one line fewer than it read.
class TDroppingUstToFile : public TUstToFile
{
public:
    using TUstToFile::TUstToFile;

protected:
    // Wraps the completion handler instead of replacing it. The line is removed before the earlier
    // handler runs, so whoever waits for the end of the read already sees the short list. A null
    // or empty list is passed on as it is.
    void SaveData() override
    {
        // Copied before the member is overwritten; the lambda calls this copy, because calling the
        // member from inside would call the lambda itself again without end.
        const TNotifyEvent done = OnCompleteReadEvent;
        OnCompleteReadEvent = TNotifyEvent([this, done](QObject* Sender) {
            if (GetDataList() && GetDataList()->Count() > 0)
                GetDataList()->Delete(GetDataList()->Count() - 1);
            if (done.Assigned()) done(Sender);
        });
        TUstToFile::SaveData();
    }
};

// Overriding the factory is enough to bring the short read into an export: the rest of the window
// is the ordinary test window, so a failed export here comes from the missing line alone.
class TDroppingWindow : public TfrmKV61Test_Main
{
public:
    using TfrmKV61Test_Main::TfrmKV61Test_Main;
    TUstToFile* CreateUstToFile() override { return new TDroppingUstToFile(this); }
};

// The sheet as openpyxl reads it: the sheet names, then one line per row, cells joined by "|".
const char* const cDumpSheet = "import sys, openpyxl\n"
                               "wb = openpyxl.load_workbook(sys.argv[1])\n"
                               "print('|'.join(wb.sheetnames))\n"
                               "for row in wb.worksheets[0].iter_rows(values_only=True):\n"
                               "    print('|'.join('' if v is None else str(v) for v in row).rstrip('|'))\n";

// Sets cells (row, column 1-based, value; an empty value clears) or, with "rows" N, keeps N rows.
const char* const cEditSheet = "import sys, openpyxl\n"
                               "wb = openpyxl.load_workbook(sys.argv[1])\n"
                               "ws = wb.worksheets[0]\n"
                               "a = sys.argv[2:]\n"
                               "if a and a[0] == 'rows':\n"
                               "    ws.delete_rows(int(a[1]) + 1, ws.max_row)\n"
                               "    a = []\n"
                               "for i in range(0, len(a), 3):\n"
                               "    ws.cell(row=int(a[i]), column=int(a[i + 1])).value = a[i + 2] or None\n"
                               "wb.save(sys.argv[1])\n";

// The bytes stand low byte first: $F401 is 0x01F4 = 500, $0300 is 3, $6400 is 100 and $C800 is
// 200. SET_FLAGS is 0x1236, where bits 0, 3 and 8 are clear and bit 9 is set. Tests compare the
// whole list and edit entries 0 and 3 by index, so the order matters.
const QStringList cUstLines = {"SET_I1=$F401",    "SET_T1=$8002",     "SET_MODE=$0300",
                               "SET_FLAGS=$3612", "SET_MTZ1_I=$6400", "SET_MTZ2_I=$C800"};

// A null list gives an empty result, just as an empty one does, so a test can compare the lines
// without first asking whether the window has a list.
QStringList Lines(const TStrings* List)
{
    QStringList lines;
    for (int i = 0; List && i < List->Count(); ++i)
        lines << List->Get(i);
    return lines;
}

// Runs the settings window on an emulated device with the interactive parts replaced: the file
// dialog is answered from Answer, the modifier keys come from Keys, and message boxes and program
// errors are recorded. A test sets up storage or the model first, then calls Open, then Export,
// EditSheet and Import on one workbook.
class KV61SettingsExcel : public KV61TestModelFixture
{
protected:
    void SetUp() override
    {
        FormsOnKVLib::SetUp();
        StartOnTheTestModel(QStringLiteral("Ru"));
        // A fatal assertion inside a helper only leaves that helper, so its failure has to be
        // asked for here before the device info is built on a model that did not start.
        if (HasFatalFailure()) return;
        Info = MakeEmulatedInfo<TKV61Excel_DevInfo, TKV61Test_Info>();
        ASSERT_NE(Info, nullptr);
        // The handler, the dialog runner and the key source are all program-wide and capture this
        // fixture. The previous ones are kept so that TearDown can put them back before the
        // fixture is gone.
        fPreviousHandler =
            SetApplicationExceptionHandler([this](const Exception& e) { Errors << e.Message(); });
        fPreviousRunner = TFileDialog::SetRunner([this](TFileDialog& D) {
            // Every request is recorded before it is answered, so a cancelled dialog can be
            // checked too. The fields are title, default extension, filter, initial folder and
            // file name.
            Asked << D.Title() + u'|' + D.DefaultExt() + u'|' + D.Filter() + u'|' + D.InitialDir() + u'|' +
                         D.FileName();
            // An empty Answer plays the user who cancels; it is also the state each test starts
            // in.
            if (Answer.isEmpty()) return false;
            D.SetFileName(Answer);
            return true;
        });
        fPreviousKeys = KeyState::SetModifierSource([this] { return Keys; });
    }
    // Undoes SetUp from the outside in. The window was built on Info.get(), so it must be deleted
    // before Info is reset, and the library and the base fixture go last. Deleting a window that
    // was never opened is harmless, as the QPointer is then null.
    void TearDown() override
    {
        KeyState::SetModifierSource(fPreviousKeys);
        TFileDialog::SetRunner(fPreviousRunner);
        SetApplicationExceptionHandler(fPreviousHandler);
        delete frmAppError();
        delete Window.data();
        Info.reset();
        fMap.reset();
        KV61::DestroyKV61_Lib();
        SetDeviceID(0);
        FormsOnKVLib::TearDown();
    }
    // The window is kept through the base type, so TWindow must derive from TfrmKV61Test_Main.
    // Only the pointer is replaced: a test that opens a second window has to delete the first one
    // itself.
    template <class TWindow = TfrmKV61Test_Main> TfrmKV61Test_Main* Open()
    {
        Window = new TWindow(nullptr, Info.get());
        // The version arrives after construction, while events are being processed. It is waited
        // for because the device line of a settings file carries it, as in "KV61-TEST|v1.05".
        SpinUntil([this] { return Window->sb->Panel(2)->Text().endsWith("1.05"); }, 5000);
        return Window;
    }
    QString Workbook() const { return QDir(TKVPaths::DataDir()).filePath(QStringLiteral("settings.xlsx")); }
    // Exports through the menu command, the save dialog answered with the workbook.
    void Export()
    {
        Answer = Workbook();
        Window->ExportAsXLS();
    }
    QStringList Sheet() const
    {
        QStringList lines =
            QString::fromUtf8(TestTools::RunPython(cDumpSheet, {Workbook()}, 30000)).split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }
    // The arguments are strings, so an edited cell holds text: "600" is stored as characters and
    // the import has to parse it. With no arguments the workbook is still loaded and saved by
    // openpyxl, with its cells unchanged.
    void EditSheet(const QStringList& Args) const
    {
        TestTools::RunPython(cEditSheet, QStringList{Workbook()} + Args, 30000);
    }
    // Imports the workbook; the lines it gave.
    QStringList Import()
    {
        // The result and the lines are kept apart, so a test can check both that an import was
        // refused and that it left no lines behind.
        Imported = Window->ImportSettingsFromExcel(Workbook());
        return Lines(Window->GlobalDataList());
    }
    // Changes the model through the device's own connection. The caption test calls it before
    // Open, so the window is built on the changed row.
    void ModelSQL(const QString& Sql) { ASSERT_GE(Info->GetDevDBCon()->ExecSQL(Sql), 0); }
    // Holds the boxes since the start of the test, oldest first. Tests that provoke several
    // therefore take the count beforehand and use it as the index of the next one.
    QStringList BoxTexts() const
    {
        QStringList texts;
        for (const TMessageBoxRequest& r : Boxes.Requests())
            texts << r.Caption + u'|' + r.Text;
        return texts;
    }

    std::unique_ptr<TKV61Test_Info> Info;
    QPointer<TfrmKV61Test_Main> Window;
    QStringList Errors;
    QStringList Asked;
    QString Answer;
    // Read through a lambda at the moment the program asks, so a test can press Ctrl between two
    // exports by assigning this field.
    Qt::KeyboardModifiers Keys = Qt::NoModifier;
    bool Imported = false;
    TScopedRecordingMessageBoxes Boxes;
    TExceptionHandler fPreviousHandler;
    TFileDialog::TRunner fPreviousRunner;
    KeyState::TModifierSource fPreviousKeys;
};

} // namespace

// Follows one transfer through three ways of running it: a cancelled dialog, a chosen file, and no
// file at all. The stored folder is where the dialog starts, and after a successful save it
// becomes the folder of the chosen file.
TEST_F(KV61SettingsExcel, SettingsFileHoldsTheDeviceLineAndEachRegisterLastByteFirst)
{
    Open();
    const QString folder = QDir(TKVPaths::DataDir()).filePath(QStringLiteral("ust"));
    ASSERT_TRUE(QDir().mkpath(folder));
    Info->SetMapStorageStrValue(QStringLiteral("DataFlow\\UstToFile"), folder);

    // Cancelled: nothing read, nothing written.
    std::unique_ptr<TUstToFile> cancelled(Window->CreateUstToFile());
    EXPECT_FALSE(Window->SaveRegsToCompEx(cancelled.get(), QStringLiteral("DevSet"), {}, true));
    ASSERT_EQ(Asked.size(), 1);
    EXPECT_EQ(Asked[0], "Сохранить уставки как...|.ust|Уставки|*.ust|" + folder + "|KV61-TEST");
    EXPECT_EQ(Window->TotalRegs()->Count(), 0);

    const QString other = QDir(TKVPaths::DataDir()).filePath(QStringLiteral("other"));
    ASSERT_TRUE(QDir().mkpath(other));
    Answer = other + QStringLiteral("/KV61-TEST.ust");
    std::unique_ptr<TUstToFile> transfer(Window->CreateUstToFile());
    ASSERT_TRUE(Window->SaveRegsToCompEx(transfer.get(), QStringLiteral("DevSet"), {}, true));
    QFile file(Answer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The whole file is compared as bytes: the UTF-8 byte order mark, the device line with its
    // version, then the settings, with CR LF after each line including the last.
    EXPECT_EQ(file.readAll(),
              "\xEF\xBB\xBF" + (QStringList{"KV61-TEST|v1.05"} + cUstLines).join("\r\n").toUtf8() + "\r\n");
    EXPECT_EQ(Info->GetStorageStrValue(QStringLiteral("DataFlow\\UstToFile")), other);

    // Without a file: the procedure runs once with the transfer's auto-fill, the lines stay in the window.
    QList<bool> fills;
    // Cleared so that the lines compared below can only come from the run without a file.
    Window->TotalRegs()->Clear();
    EXPECT_TRUE(Window->SaveRegsToComp(
        {}, [&fills](QObject* Sender) { fills << (qobject_cast<TDBMBRegsAutoFill*>(Sender) != nullptr); }));
    EXPECT_EQ(fills, QList<bool>{true});
    EXPECT_EQ(Lines(Window->TotalRegs()), QStringList{"KV61-TEST|v1.05"} + cUstLines);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

TEST_F(KV61SettingsExcel, ExportWritesTheDeviceBlockTitlesAndARowPerSettingAndListedBit)
{
    if (const QString missing = TestTools::MissingPythonModules({"openpyxl"}); !missing.isEmpty())
        FAIL() << missing.toStdString();
    Open();
    // The first export is cancelled only to capture the name the program proposes; Export() then
    // answers the next dialog with the fixed workbook name.
    Answer.clear();
    Window->ExportAsXLS();
    ASSERT_EQ(Asked.size(), 1);
    const QString proposed = Info->GenerateFileNameEx(QStringLiteral("Settings_"), QStringLiteral("xlsx"));
    EXPECT_TRUE(proposed.startsWith(TKVPaths::DataDir()));
    EXPECT_TRUE(Asked[0].contains(QFileInfo(proposed).fileName())) << Asked[0].toStdString();

    Export();
    const QStringList sheet = Sheet();
    // Fills the tab, node, group and protection columns. The group is empty, hence the two bars in
    // a row.
    const QString general = QStringLiteral("Уставки|Общие||Общие|");
    // The value column is decoded while the code column keeps the register bytes: 0xF401 beside
    // 500. SET_FLAGS gives one row per listed bit, with the bit itself as code: of 0x1236 only bit
    // 9 reads 1. Three plain registers, four bits and two more registers make the numbers 1 to 9.
    const QStringList expected = {
        "KV61-Test",
        "|Устройство|KV61-Test",
        "|Серийный номер|01212345",
        "|Language|Ru",
        "",
        "№|Адрес|Вкладка|Узел|Группа|Защита|Параметр|Значение|Диапазон|Путь|Код",
        "1|0x0050|" + general + "Ток срабатывания|500|Min: 0; Max: 2000|SET_I1|0xF401",
        "2|0x0051|" + general + "Время срабатывания|2.5|Min: 0; Max: 10|SET_T1|0x8002",
        "3|0x0052|" + general + "Режим|3|0: Введено; 1: Сигнал; 3: Выведено|SET_MODE|0x0300",
        "4|0x0053[00]|" + general + "Действие [Пуск]|0|0: Нет; 1: Да|SET_FLAGS|0",
        "5|0x0053[03]|" + general + "Действие [Блокировка]|0|0: Нет; 1: Да|SET_FLAGS|0",
        "6|0x0053[08]|" + general + "Действие [Сигнал]|0|0: Нет; 1: Да|SET_FLAGS|0",
        "7|0x0053[09]|" + general + "Действие [Отключение]|1|0: Нет; 1: Да|SET_FLAGS|1",
        "8|0x0060|Уставки|МТЗ|1|МТЗ 1|Ток МТЗ 1|100|Min: 0; Max: 2000|SET_MTZ1_I|0x6400",
        "9|0x0061|Уставки|МТЗ|2|МТЗ 2|Ток МТЗ 2|200|Min: 0; Max: 2000|SET_MTZ2_I|0xC800"};
    EXPECT_EQ(sheet, expected) << sheet.join('\n').toStdString();

    // The status panel ends on the file; the message names it without its folder; the name is kept.
    EXPECT_EQ(Window->sb->Panel(3)->Text(), Workbook());
    EXPECT_EQ(BoxTexts().value(0), "Экспорт уставок устройства|Уставки сохранены в файл settings.xlsx");
    EXPECT_EQ(Info->GetStorageStrValue(QStringLiteral("MainForm\\ExportFileName")), Workbook());
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

TEST_F(KV61SettingsExcel, ACaptionStartingWithAQuestionMarkGivesNoRowAndTheNumbersCloseUp)
{
    if (const QString missing = TestTools::MissingPythonModules({"openpyxl"}); !missing.isEmpty())
        FAIL() << missing.toStdString();
    ModelSQL(QStringLiteral("UPDATE AddressMap SET Ru = '?Время' WHERE Name = 'SET_T1'"));
    Open();
    Export();
    QStringList paths;
    // Row 6 is the first setting. Section 0 is the number and section 9 the path, so "2:SET_MODE"
    // shows that the number freed by SET_T1 was given to the next row.
    for (const QString& row : Sheet().mid(6))
        paths << row.section(u'|', 0, 0) + u':' + row.section(u'|', 9, 9);
    EXPECT_EQ(paths, (QStringList{"1:SET_I1", "2:SET_MODE", "3:SET_FLAGS", "4:SET_FLAGS", "5:SET_FLAGS",
                                  "6:SET_FLAGS", "7:SET_MTZ1_I", "8:SET_MTZ2_I"}));
}

// Two causes lead to one message: a window told to export no captions, and a read that comes back
// a line short. Unlike the success message, it gives the full path, and no workbook may be left on
// disk.
TEST_F(KV61SettingsExcel, AnExportWithoutSettingsOrWithABadReadFailsWithTheFullName)
{
    struct Case
    {
        const char* Name;
        bool Dropping;
    };
    for (const Case c : {Case{"no captions", false}, Case{"a line dropped", true}}) {
        SCOPED_TRACE(c.Name);
        // Open only replaces the pointer, so the window of the previous case has to go first.
        delete Window.data();
        c.Dropping ? Open<TDroppingWindow>() : Open();
        Window->NoExportCaptions = !c.Dropping;
        const std::size_t before = Boxes.Requests().size();
        Export();
        ASSERT_EQ(Boxes.Requests().size(), before + 1);
        EXPECT_EQ(BoxTexts().last(),
                  "Экспорт уставок устройства|Не удалось сохранить уставки в файл " + Workbook());
        EXPECT_FALSE(QFile::exists(Workbook()));
    }
    // The failed read's error is the export's failure, not an error of the program.
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

// Takes the stored flag through both values. With 1 the form is shown, and ticking "hide" stores
// 0. With 0 the next export goes straight to the file. Ctrl shows the form in spite of the 0, and
// leaving the box unticked stores 1 again.
TEST_F(KV61SettingsExcel, TheExportFormShowsWhenAskedOrWithCtrlAndRemembersHideNextTime)
{
    Open();
    int shown = 0;
    // Has to be armed before Export, because the form runs modally inside it and the call would
    // not return until someone pressed OK.
    const auto answer = [&shown](bool Hide) {
        WhenModal<KV61::TfrmExcelExport>([&shown, Hide](KV61::TfrmExcelExport* f) {
            ++shown;
            f->SetHideNextTime(Hide);
            f->OKBtn->Click();
        });
    };
    Info->SetMapStorageIntValue(QStringLiteral("MainForm\\ShowExportDlg"), 1);
    answer(true);
    Export();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Info->GetStorageIntValue(QStringLiteral("MainForm\\ShowExportDlg")), 0);
    EXPECT_TRUE(QFile::exists(Workbook()));

    // Removed so that the file found afterwards proves the export without the form really wrote
    // one.
    QFile::remove(Workbook());
    Export();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(QFile::exists(Workbook()));

    Keys = Qt::ControlModifier;
    answer(false);
    Export();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(Info->GetStorageIntValue(QStringLiteral("MainForm\\ShowExportDlg")), 1);
}

TEST_F(KV61SettingsExcel, AnImportedSheetGivesTheSettingsLinesChangingOnlyTheCellsEdited)
{
    if (const QString missing = TestTools::MissingPythonModules({"openpyxl"}); !missing.isEmpty())
        FAIL() << missing.toStdString();
    Open();
    Export();
    // The imported device line has no version, unlike the one in the ".ust" file.
    EXPECT_EQ(Import(), QStringList{"KV61-TEST"} + cUstLines);
    EXPECT_TRUE(Imported);

    // SET_I1 (row 6, value column H) to 600 and bit 8 of SET_FLAGS (row 11) set: the other bits stay.
    EditSheet({"6", "8", "600", "11", "8", "1"});
    QStringList edited = cUstLines;
    edited[0] = "SET_I1=$5802";
    edited[3] = "SET_FLAGS=$3613";
    EXPECT_EQ(Import(), QStringList{"KV61-TEST"} + edited);

    // Through the menu command: the lines shown in the text viewer.
    QString viewed;
    // The viewer is modal, so its text is copied and the window closed from inside the callback;
    // otherwise ImportFromXLS would not come back.
    WhenModal<TBaseTextViewer>([&viewed](TBaseTextViewer* v) {
        viewed = v->meTextViewer->Text();
        v->Close();
    });
    Answer = Workbook();
    Window->ImportFromXLS();
    EXPECT_TRUE(viewed.contains("SET_I1=$5802")) << viewed.toStdString();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

// The block layout is replaced before the export, so the sheet is written and read with the same
// one. Its two extra lines push the titles down, and the import still finds the settings. Clearing
// the specification value, row 4 column 3, brings back the plain device name.
TEST_F(KV61SettingsExcel, TheSpecificationCellOfTheDeviceBlockNamesTheDeviceLine)
{
    if (const QString missing = TestTools::MissingPythonModules({"openpyxl"}); !missing.isEmpty())
        FAIL() << missing.toStdString();
    KVLib->SetStorageStrValue(QStringLiteral("Export\\DeviceInfo.Ru"),
                              "Устройство|$DevName\r\nСерийный номер|$Serial\r\nLanguage|$Lang\r\n"
                              "Спецификация|$Spec\r\nВерсия ПО|$CPUVer");
    Open();
    Export();
    EXPECT_EQ(Import().value(0), "KV61-TEST_2104");
    EditSheet({"4", "3", ""});
    EXPECT_EQ(Import(), QStringList{"KV61-TEST"} + cUstLines);
}

// Each case spoils a fresh copy of one good sheet and states where the refusal shows: the error
// handler, a message box, the application-error window, or neither window. The first case is the
// exception and still imports.
TEST_F(KV61SettingsExcel, SheetsThatDoNotFitImportNothing)
{
    if (const QString missing = TestTools::MissingPythonModules({"openpyxl"}); !missing.isEmpty())
        FAIL() << missing.toStdString();
    Open();
    Export();
    // EditSheet writes into the workbook itself, so an untouched copy is kept. QFile::copy does
    // not overwrite, which is why the loop removes the workbook before restoring it.
    const QString saved = Workbook() + QStringLiteral(".orig");
    ASSERT_TRUE(QFile::copy(Workbook(), saved));
    struct Case
    {
        const char* Name;
        QStringList Edit;
        QString Error;      // through the program's error handler
        QString Box;        // caption|text of a message box
        QString AppError;   // the application-error window's text
        QString Block = {}; // the program's device block at the import, when not the shipped one
    };
    const Case cases[] = {
        {"no language row", {"3", "2", "", "3", "3", ""}, {}, {}, {}},
        {"an unknown language", {"3", "3", "De"}, "Language De is not available", {}, {}},
        {"another device", {"1", "3", "KV61-OTHER"}, {}, {}, {}},
        {"a block without the device line",
         {},
         {},
         {},
         {},
         "Прибор|$Name\r\nСерийный номер|$Serial\r\nLanguage|$Lang"},
        {"an empty value",
         {"10", "8", ""},
         {},
         "Error in TfrmKV61_DevMain.XLSImportToListEx|Empty value for: Line 5 , RegName 'SET_FLAGS'",
         {}},
        {"a value out of range", {"6", "8", "2500"}, "Error in XLSImportToList: ", {}, {}},
        {"four rows", {"rows", "4"}, {}, {}, "В листе слишком мало строк"},
        {"a header changed", {"5", "8", "Величина"}, {}, {}, "Нет столбца значений"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QFile::remove(Workbook());
        ASSERT_TRUE(QFile::copy(saved, Workbook()));
        EditSheet(c.Edit);
        Errors.clear();
        const std::size_t boxes = Boxes.Requests().size();
        // A window left by an earlier case would be taken for this one's; after the delete
        // frmAppError() is null until a new one is made.
        delete frmAppError();
        const QString shipped = KVLib->GetStorageStrValue(QStringLiteral("Export\\DeviceInfo.Ru"));
        // Swapped only after the sheet was exported, so the sheet still carries the old labels.
        // The shipped block is put back right after the import, before any check can leave the
        // test.
        if (!c.Block.isEmpty()) KVLib->SetStorageStrValue(QStringLiteral("Export\\DeviceInfo.Ru"), c.Block);
        const QStringList lines = Import();
        KVLib->SetStorageStrValue(QStringLiteral("Export\\DeviceInfo.Ru"), shipped);
        if (QString(c.Name) == "no language row") {
            // Read as Russian.
            EXPECT_TRUE(Imported);
            EXPECT_EQ(lines, QStringList{"KV61-TEST"} + cUstLines);
            continue;
        }
        EXPECT_FALSE(Imported);
        EXPECT_TRUE(lines.isEmpty()) << lines.join('\n').toStdString();
        // Only the start of the message is compared; for the value 2500, above the maximum of
        // 2000, the ending with the register and type is checked next.
        EXPECT_EQ(Errors.join('\n').left(c.Error.size()), c.Error);
        if (!c.Error.isEmpty() && c.Error.startsWith("Error in XLSImportToList"))
            EXPECT_TRUE(Errors.value(0).endsWith(" ; RegName: SET_I1 ; TypeName: NUM_I"))
                << Errors.value(0).toStdString();
        if (c.Box.isEmpty())
            EXPECT_EQ(Boxes.Requests().size(), boxes);
        else
            EXPECT_EQ(BoxTexts().value(int(boxes)), c.Box);
        if (c.AppError.isEmpty()) {
            EXPECT_EQ(frmAppError(), nullptr);
        } else {
            ASSERT_NE(frmAppError(), nullptr);
            EXPECT_TRUE(frmAppError()->mm->Text().contains(c.AppError))
                << frmAppError()->mm->Text().toStdString();
            EXPECT_EQ(frmAppError()->Caption(), "Импорт уставок");
        }
    }
}

// Number and address change places, so an import that took its columns by the usual position would
// read one for the other. The list is stored before Open and serves both the export and the
// import.
TEST_F(KV61SettingsExcel, AColumnListWithTheAddressFirstImportsTheSameLines)
{
    if (const QString missing = TestTools::MissingPythonModules({"openpyxl"}); !missing.isEmpty())
        FAIL() << missing.toStdString();
    Info->SetMapStorageStrValue(
        QStringLiteral("DevInfoPage\\ColOrder"),
        "Address=Адрес|80\nIndex=№|40\nTabSheet=Вкладка|100\nNode=Узел|100\nGroup=Группа|60\n"
        "Protection=Защита|100\nParameter=Параметр|200\nTextValue=Значение|100\n"
        "Constraint=Диапазон|150\nParamPath=Путь|120\nBinValue=Код|80");
    Open();
    Export();
    EXPECT_EQ(Sheet().value(5).section(u'|', 0, 1), "Адрес|№");
    EXPECT_EQ(Import(), QStringList{"KV61-TEST"} + cUstLines);
    EXPECT_TRUE(Imported);
}

TEST(KV61BitWriter, ASeededImageKeepsTheBitsNoRowLists)
{
    TKV61_BitWriter w(true);
    // The image 12 36 becomes 13 36 when bit 0 of its first byte is set, and ApplyBinData writes
    // it last byte first as $3613. The remaining bits come from the seed alone, since no other row
    // is added.
    w.SeedImage("SET_FLAGS", QByteArray::fromHex("1236"));
    // Bit 0 of the first byte: bit 8 of the register as the sheet counts from its last byte.
    EXPECT_TRUE(w.AddBinData("0x0053[00]", "SET_FLAGS", "1", 2));
    TStringList lines;
    lines.Add("SET_FLAGS=");
    w.ApplyBinData(&lines);
    EXPECT_EQ(lines[0], "SET_FLAGS=$3613");
}
