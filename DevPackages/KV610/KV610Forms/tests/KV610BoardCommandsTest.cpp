// The device window's board and IEC commands: detection over the three specifications, the commands'
// password and confirmation, the board settings file, the template commands with the watcher paused.
#include "IidFixture.h"

#include "ExternalTools.h"
#include "Grids.h"
#include "KV610/KV610Forms/Units/ufrmDevInfo.h"
#include "FileDialogs.h"
#include "TestWait.h"
#include "KV610/KV610Forms/IEC/uIEC61850.h"
#include "KV610/KV610Forms/IEC/ufrmCOMRS485Settings.h"
#include "KV610/KV610Forms/IEC/ufrmDezUdivuSettings.h"
#include "KV610/KV610Forms/IEC/ufrmICDSettings.h"
#include "KV610/KV610Forms/IEC/ufrmIECWaitForm.h"
#include "TKVComboBox.h"
#include "TFDConnection.h"
#include "KV610/KV610Forms/IEC/ufrmPr_103_104_Ident.h"
#include "KV610/KV610Forms/Log/ufrmKV610_pgcLog.h"
#include "KV610/KV610Forms/Log/ufrmLogComGoose.h"
#include "Exception.h"
#include "Menus.h"
#include "MessageBoxService.h"
#include "ModalDriver.h"
#include "StdCtrls.h"
#include "TestImages.h"
#include "uChekUstUpdate.h"
#include "uDataFlow.h"
#include "uKVPassword.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Returns the message of the Exception raised by Call, or an empty text when none was; exceptions
// of other types pass through.
QString BoardRaised(const std::function<void()>& Call)
{
    try {
        Call();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

// One type code, as the hex of its eight bytes, with what the detection should find for it.
struct TDetectCase
{
    const char* Name;
    const char* InfoCod;
    bool Board;
    bool Goose;
};

class KV610BoardCommands : public KV610IidPages
{
protected:
    void StartWith(const char* InfoCod, bool OverALine)
    {
        Run(Model(), QStringLiteral("UPDATE RegData SET EmulData = X'%1' WHERE RegName = 'INFO_COD'").arg(QLatin1String(InfoCod)));
        // Set before Start, which would otherwise overwrite the code just stored with its default
        // one.
        fKeepCode = true;
        Start(OverALine);
    }
    int GooseLogs() const { return fWindow ? int(fWindow->findChildren<TfrmLogComGoose*>().size()) : 0; }
    TfrmKV610_pgcLog* Logs() const { return fWindow->findChild<TfrmKV610_pgcLog*>(); }
    QString Log() const { return fLine.RelaySimLog().join('\n'); }
    static void Password()
    {
        // Has to be called before the click that opens the password window: that window is modal,
        // so it must be answered from inside its own loop.
        WhenModal<TfrmPassword>([](TfrmPassword* f) {
            f->edtPassword->SetText(QStringLiteral("0007"));
            f->btnOk->Click();
        });
    }
};

class KV610BoardDetection : public KV610BoardCommands, public ::testing::WithParamInterface<TDetectCase>
{
protected:
    // The menus and the GOOSE journal as the detection leaves them for the case's type code.
    void ExpectDetected(TfrmKV610Test_Main& W)
    {
        EXPECT_EQ(W.mmEthernetSettings->Visible(), GetParam().Board);
        EXPECT_EQ(W.mmIEC618501->Visible(), GetParam().Goose);
        EXPECT_EQ(W.mmBIN->Visible(), GetParam().Goose);
        EXPECT_EQ(W.mmEraseGooseTable->Visible(), GetParam().Goose);
        // The journal follows the board, not GOOSE support: a board without GOOSE still gets one
        // journal while the GOOSE menus stay hidden.
        EXPECT_EQ(GooseLogs(), GetParam().Board ? 1 : 0);
    }
};

} // namespace

TEST_P(KV610BoardDetection, TheSpecificationDecidesTheMenusAndTheGooseJournal)
{
    for (bool line : {false, true}) {
        SCOPED_TRACE(line ? "over a line" : "emulated");
        if (line) {
            // Both passes share one test, so the first is taken down by hand in the order TearDown
            // uses. The base class is left up because its model is used again.
            delete fWindow.data();
            fInfo.reset();
            fRtu.Close();
            fLine.Stop();
        }
        StartWith(GetParam().InfoCod, line);
        TfrmKV610Test_Main& w = OpenWindow();
        // Marks where the detection starts, so that requests made while the window opened are not
        // counted as its own.
        const qsizetype before = Frames().size();
        w.DetectComInDev();
        // Only a board gives a visible sign to wait for; without one there is just the idle wait
        // below.
        if (GetParam().Board) {
            ASSERT_TRUE(ProcessEventsUntil([&] { return w.mmEthernetSettings->Visible() || GooseLogs() > 0; }, 5000));
        }
        Idle();
        ExpectDetected(w);
        ASSERT_NE(w.IEC61850, nullptr);
        EXPECT_EQ(w.IEC61850->Info(), static_cast<IDevInfo*>(fInfo.get()));
        if (line) {
            const QStringList frames = Frames().mid(before);
            // Address 5, function 43, a start of 0x500000 and a count of 8, then the checksum: the
            // eight version bytes in IidBoardMemory. Without a board that area must not be read at
            // all.
            if (GetParam().Board)
                EXPECT_TRUE(frames.contains("05 43 50 00 00 08 55 47")) << frames.join('\n').toStdString();
            else
                for (const QString& f : frames)
                    EXPECT_FALSE(f.startsWith("05 43 50 00 00")) << f.toStdString();
        }
    }
}

// An emulated window runs the detection itself when it shows, for the type code it opens with: the menus,
// the GOOSE journal and the board's rows of the information page follow the type code.
TEST_P(KV610BoardDetection, AnEmulatedWindowDetectsItsBoardWhenItShows)
{
    StartWith(GetParam().InfoCod, false);
    TfrmKV610Test_Main& w = OpenWindow();
    w.FormShow();
    ASSERT_TRUE(ProcessEventsUntil([&] { return w.IEC61850 != nullptr; }, 5000));
    // The service object can exist before the board's answer is in, so the journal is waited for
    // separately.
    if (GetParam().Board) ASSERT_TRUE(ProcessEventsUntil([&] { return GooseLogs() > 0; }, 5000));
    Idle();
    ExpectDetected(w);
    auto* info = w.findChild<TfrmDevInfo*>();
    ASSERT_NE(info, nullptr);
    TStringGrid* rows = info->lstPoVer;
    // Rows 7 and 8 are read below, which takes at least nine rows.
    ASSERT_GE(rows->RowCount(), 9);
    EXPECT_NE(rows->Cells(0, 7), QStringLiteral("-"));
    EXPECT_NE(rows->Cells(0, 8), QStringLiteral("-"));
    if (GetParam().Board)
        EXPECT_FALSE(rows->Cells(1, 7).isEmpty());
    else
        EXPECT_EQ(rows->Cells(1, 7), QStringLiteral("Нет платы"));
}

// The Name of a case becomes part of the test's name, so it must be unique and hold only letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Specifications, KV610BoardDetection,
                         ::testing::Values(TDetectCase{"GooseBoard", "0102020202030000", true, true},
                                           TDetectCase{"BoardWithoutGoose", "0102020202020000", true, false},
                                           TDetectCase{"NoBoard", "0102020201010000", false, false}),
                         [](const ::testing::TestParamInfo<TDetectCase>& Info) { return std::string(Info.param.Name); });

TEST_F(KV610BoardCommands, ASecondDetectionReplacesTheServiceObjectAndKeepsOneGooseJournal)
{
    StartWith("0102020202030000", false);
    TfrmKV610Test_Main& w = OpenWindow();
    w.DetectComInDev();
    ASSERT_TRUE(ProcessEventsUntil([&] { return GooseLogs() == 1; }, 5000));
    // A guarded pointer turns null when the object is destroyed, which shows that the second
    // detection replaced it rather than kept it.
    const QPointer<TIEC61850> first = w.IEC61850;
    w.mnuDetectComInDev->Click();
    Idle();
    // The condition is never met, so events simply run for 200 ms. A second journal made late, or
    // a deletion put off to the event loop, has happened by the time of the counts.
    SpinUntil([] { return false; }, 200);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(w.findChildren<TIEC61850*>().size(), 1);
    EXPECT_EQ(GooseLogs(), 1);
    // The item is hidden, yet Click above still ran the detection.
    EXPECT_FALSE(w.mnuDetectComInDev->Visible());
}

TEST_F(KV610BoardCommands, TheBoardMenusAreWhereThePartPutsThem)
{
    StartWith("0102020202030000", false);
    TfrmKV610Test_Main& w = OpenWindow();
    EXPECT_EQ(w.mmEthernetSettings->Caption(), "Com плата");
    // The board menu has to follow mmS2 directly; an item put between them breaks this.
    EXPECT_EQ(w.mmKV610->IndexOf(w.mmEthernetSettings), w.mmKV610->IndexOf(w.mmS2) + 1);
    EXPECT_EQ(w.mmDezUdivu->Caption(), "Настройки COM платы");
    EXPECT_EQ(w.mmIEC618501->Caption(), "IEC 61850");
    QStringList iec;
    // Compares captions and order together; "-" is the separator, which counts as an item.
    for (int i = 0; i < w.mmIEC618501->Count(); ++i)
        iec << w.mmIEC618501->Items(i)->Caption();
    EXPECT_EQ(iec, (QStringList{"Экспорт .icd файл", "Импорт .scd файла", "-", "Экспорт .iid файла"}));
    EXPECT_EQ(w.mmEraseGooseLog->Parent(), w.mmClear);
    EXPECT_EQ(w.mm103Ident->Caption(), "Идентификация");
    EXPECT_EQ(w.mmPr_103_104_tblAIGen->Caption(), "Генерировать таблицу AI");
    EXPECT_FALSE(w.mmConfigurator->Visible());
}

TEST_F(KV610BoardCommands, TemplateCommandsPauseTheWatcherUntilTheWindowCloses)
{
    StartWith("0102020202030000", false);
    TScopedRecordingMessageBoxes boxes;
    TfrmKV610Test_Main& w = OpenWindow();
    w.DetectComInDev();
    Idle();
    TChekUstUpdate* watcher = fInfo->ChekUstUpdate;
    ASSERT_NE(watcher, nullptr);
    watcher->SetEnabel(true);
    // Both start at the opposite of what is expected, so the checks below fail as well when the
    // window never opens.
    bool during = true, blocked = false;
    WhenModal<TfrmICDSettings>([&](TfrmICDSettings* W) {
        during = watcher->Enabel();
        // Pausing takes two things: the watcher is off, and changes to its enabled state are
        // blocked. Both must be undone after the window closes.
        blocked = watcher->BlockEnableChange;
        EXPECT_EQ(W->Caption(), "Настройки IID файла");
        W->btnClose->Click();
    });
    w.mmIEC61850IIDFileGen->Click();
    EXPECT_FALSE(during);
    EXPECT_TRUE(blocked);
    EXPECT_TRUE(watcher->Enabel());
    EXPECT_FALSE(watcher->BlockEnableChange);
    EXPECT_TRUE(w.IEC61850->XMLTemplateString.startsWith("<?xml version=\"1.0\"?>"));

    WhenModal<TfrmICDSettings>([&](TfrmICDSettings* W) { W->btnClose->Click(); });
    w.mmicdClickSimple();
    EXPECT_TRUE(w.IEC61850->XMLTemplateString.contains("{IEDDesc}"));

    // Without the template: the error, the watcher as it was.
    DB_KV610Forms->SetStorageStrValue("IEC61850\\ICD_XML_Template", QString());
    EXPECT_EQ(BoardRaised([&] { w.mmicdClick(); }), "Шаблон ICD файла - отсутствует");
    // The command ended in an exception, so this shows that the pause does not outlast a failure.
    EXPECT_TRUE(watcher->Enabel());
    EXPECT_FALSE(watcher->BlockEnableChange);
}

TEST_F(KV610BoardCommands, TheIdentificationPausesTheWatcherAlsoWhenItsInitFails)
{
    StartWith("0102020202030000", false);
    TScopedRecordingMessageBoxes boxes;
    TfrmKV610Test_Main& w = OpenWindow();
    TChekUstUpdate* watcher = fInfo->ChekUstUpdate;
    watcher->SetEnabel(true);
    bool during = true;
    WhenModal<TfrmPr_103_104_Ident>([&](TfrmPr_103_104_Ident* W) {
        during = watcher->Enabel();
        W->close();
    });
    w.mm103IdentClick();
    EXPECT_FALSE(during);
    EXPECT_TRUE(watcher->Enabel());
    // 160 is refused when the identification window is initialised, so the command fails after the
    // normal run above has passed. The watcher must come back on this way too.
    fInfo->SetMapStorageIntValue("ComInit_103_104\\DevFunction", 160);
    EXPECT_EQ(BoardRaised([&] { w.mm103IdentClick(); }), "103, 104 protocol device function not in range");
    EXPECT_TRUE(watcher->Enabel());
    EXPECT_FALSE(watcher->BlockEnableChange);
    EXPECT_EQ(BoardRaised([&] { w.ComUstSaveAfterUstListLoad(&w); }), "DezUdivu ust save error");
}

TEST_F(KV610BoardCommands, OnALineInitialisationAndEraseAskFirstAndTheLogEraseGoesAtOnce)
{
    StartWith("0102020202030000", true);
    TScopedRecordingMessageBoxes boxes;
    TfrmKV610Test_Main& w = OpenWindow();
    // Taken again before a new command's frames are looked at, since Frames holds the requests of
    // the whole run.
    qsizetype before = Frames().size();
    w.mmEraseGooseLog->Click();
    // Command 33 0D behind address 5 and function 68. No password is prepared and no answer
    // queued, so the frame can only arrive if the command asks for neither.
    ASSERT_TRUE(ProcessEventsUntil([&] { return Frames().mid(before).contains("05 68 33 0D 54 01"); }, 5000))
        << Frames().join('\n').toStdString();
    Idle();

    // "Нет" sends nothing.
    boxes.Answer({IDNO});
    before = Frames().size();
    Password();
    w.mmEraseGooseTable->Click();
    ASSERT_TRUE(ProcessEventsUntil([&] { return !boxes.Requests().empty(); }, 5000));
    // The absence of a frame proves something only once nothing is pending any more.
    Idle();
    EXPECT_EQ(boxes.Requests().back().Text, "Стирание таблицы GOOSE приведет к потере настроек. Продолжить?");
    EXPECT_EQ(boxes.Requests().back().Caption, "Внимание");
    for (const QString& f : Frames().mid(before))
        EXPECT_FALSE(f.startsWith("05 68")) << f.toStdString();
    boxes.Answer({IDYES});
    // The count before the second click shows that the question is put again and the earlier
    // answer is not reused.
    const std::size_t asked = boxes.Requests().size();
    Password();
    w.mmEraseGooseTable->Click();
    // The start mark is still that of the refused attempt. This works because that attempt was
    // just shown to send no function 68 frame, so the match belongs to the second click.
    ASSERT_TRUE(ProcessEventsUntil([&] { return Frames().mid(before).contains("05 68 33 02 14 05"); }, 5000))
        << Frames().join('\n').toStdString();
    EXPECT_GT(boxes.Requests().size(), asked);
    Idle();

    boxes.Answer({IDNO});
    before = Frames().size();
    Password();
    w.mmCOMInit->Click();
    // Waits for the text, not just for a question, because the box list already holds those of the
    // erase command.
    ASSERT_TRUE(ProcessEventsUntil([&] {
        return boxes.Requests().back().Text ==
               "Инициализация COM платы приведет к сбросу всех настроек к заводским. Продолжить?";
    }, 5000));
    Idle();
    // A refused initialisation may send neither a command (68) nor a write (65).
    for (const QString& f : Frames().mid(before))
        EXPECT_FALSE(f.startsWith("05 68") || f.startsWith("05 65")) << f.toStdString();
}

TEST_F(KV610BoardCommands, TheBoardSettingsGoToAFileAndComeBackWithTheReload)
{
    StartWith("0102020202030000", true);
    TScopedRecordingMessageBoxes boxes;
    TfrmKV610Test_Main& w = OpenWindow();
    w.DetectComInDev();
    Idle();
    QTemporaryDir dir;
    const QString file = dir.filePath("board.ust");
    QStringList asked;
    QString chosen = file;
    // Stands in for the file dialog: it notes what the dialog was opened with and returns the
    // chosen path. An empty path acts as Cancel. It refers to locals of this test, so the former
    // runner is put back before they go.
    const auto old = TFileDialog::SetRunner([&](TFileDialog& D) {
        asked << QStringList{D.Title(), D.DefaultExt(), D.Filter(), QFileInfo(D.FileName()).fileName()}.join(';');
        if (chosen.isEmpty()) return false;
        D.SetFileName(chosen);
        return true;
    });
    w.mmSaveCOMToPC->Click();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], "Сохранить уставки COM платы как...;.ust;Уставки|*.ust;KV610-Test_DezUdivu");
    // The folder of the chosen file is remembered in the device's map storage.
    EXPECT_EQ(fInfo->GetMapStorageStrValue("DataFlow\\UstToFile"), dir.path());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
    f.close();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines[0].startsWith("DezUdivu|")) << lines[0].toStdString();
    // The header line and 96 lines after it.
    EXPECT_EQ(lines.size(), 97);
    // The 04 is the byte that IidBoardMemory places at offset 0x42 of the settings area.
    EXPECT_TRUE(lines.contains("COM_2RS485_Speed=$04")) << lines.join('\n').toStdString();

    // Loading it back behind the password writes the registers and ends with the reload; a
    // cancelled dialog still sends the reload.
    QStringList changed = lines;
    // A single value is changed, so the byte looked for in the write frames below can only come
    // from this file.
    changed.replaceInStrings("COM_2RS485_Speed=$04", "COM_2RS485_Speed=$03");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(changed.join("\r\n").toUtf8() + "\r\n");
    f.close();
    qsizetype before = Frames().size();
    Password();
    w.mmLoadCOMFromPC->Click();
    ASSERT_TRUE(ProcessEventsUntil([&] { return Frames().mid(before).contains("05 68 33 11 55 C8"); }, 10000))
        << Frames().mid(before).join('\n').toStdString();
    // Compares the title, extension and filter; the fourth part, the suggested file name, is left
    // out.
    EXPECT_EQ(asked.last().section(';', 0, 2), "Открыть файл с уставками...;.ust;Уставки|*.ust");
    // The pipeline writes the board's settings in merged blocks: the byte at 0x530042 is the file's 03.
    bool written = false;
    for (const QString& frame : Frames().mid(before)) {
        const QByteArray b = QByteArray::fromHex(frame.toLatin1().replace(' ', ""));
        // A write frame is address, function 65, three address bytes, a count, the data and a
        // two-byte checksum. Eight bytes is thus the size without data, and 53 as the first
        // address byte selects the settings area.
        if (b.size() < 8 || b[1] != 0x65 || b[2] != 0x53) continue;
        const int start = (std::uint8_t(b[3]) << 8) | std::uint8_t(b[4]);
        const int count = std::uint8_t(b[5]);
        // Data starts at index 6, so a block from 0x40 with 8 bytes holds 0x42 at index 8. The
        // size test keeps the index off the checksum. If several blocks cover the byte, the last
        // one written decides.
        if (start <= 0x42 && 0x42 < start + count && 6 + 0x42 - start < b.size() - 2)
            written = b[6 + 0x42 - start] == 0x03;
    }
    EXPECT_TRUE(written) << Frames().mid(before).join('\n').toStdString();
    Idle();
    // From here on the dialog is cancelled, and the reload command is still expected.
    chosen.clear();
    before = Frames().size();
    Password();
    w.mmLoadCOMFromPC->Click();
    ASSERT_TRUE(ProcessEventsUntil([&] { return Frames().mid(before).contains("05 68 33 11 55 C8"); }, 10000));
    TFileDialog::SetRunner(old);

    QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
    w.resize(900, 600);
    w.show();
    QCoreApplication::processEvents();
    const QImage grab = w.grab().toImage();
    EXPECT_TRUE(ImageNotBlank(grab));
    EXPECT_TRUE(grab.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/kv610-board-file-pty.png")));
}

TEST_F(KV610BoardCommands, TheEmulatedRelaysDetectionShowsItsBoardAndItsIidMenuWritesAFile)
{
    StartWith("0102020202030000", false);
    TScopedRecordingMessageBoxes boxes;
    TfrmKV610Test_Main& w = OpenWindow();
    w.FormShow();
    // Showing gives the emulated relay its IEC commands; the board is read by the detection.
    ASSERT_NE(w.IEC61850, nullptr);
    w.mnuDetectComInDev->Click();
    ASSERT_TRUE(ProcessEventsUntil([&] { return w.mmEthernetSettings->Visible() && GooseLogs() == 1; }, 5000));
    EXPECT_TRUE(w.mmIEC618501->Visible());

    QTemporaryDir dir;
    const QString file = dir.filePath("menu.iid");
    // Prepared before the click: the menu command returns only after this window has closed, so
    // the file must be generated from inside it.
    WhenModal<TfrmICDSettings>([&](TfrmICDSettings* W) {
        W->edtFileName->SetText(file);
        W->btnGen->Click();
        W->btnClose->Click();
    });
    w.mmIEC61850IIDFileGen->Click();
    ASSERT_TRUE(QFile::exists(file));
    // The inline program drops its own entry from the arguments, so scl_check.py finds itself
    // first and the file second. Running it as __main__ starts its main part as a direct call
    // would.
    const QByteArray out = TestTools::RunPython(
        "import runpy, sys\nsys.argv = sys.argv[1:]\nrunpy.run_path(sys.argv[0], run_name='__main__')\n",
        {QStringLiteral(VORNA_TEST_DATA_DIR "/scl_check.py"), file});
    // The root must be the SCL element in the namespace of IEC 61850, not merely an element of
    // that name.
    EXPECT_TRUE(out.contains("\"root\": \"{http://www.iec.ch/61850/2003/SCL}SCL\"")) << out.toStdString();

    // The window with its board menu open.
    w.resize(900, 600);
    w.show();
    QCoreApplication::processEvents();
    QImage grab = w.grab().toImage();
    QMenu* menu = w.mmEthernetSettings->SubMenu();
    ASSERT_NE(menu, nullptr);
    // The menu has not been popped up, so it is given its size before it is drawn.
    menu->adjustSize();
    const QImage items = menu->grab().toImage();
    // A menu is a window of its own and does not appear in the grab of the main window, so its
    // picture is painted over that grab.
    QPainter painter(&grab);
    painter.drawImage(QPoint(40, 30), items);
    painter.end();
    EXPECT_TRUE(ImageNotBlank(items));
    QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
    EXPECT_TRUE(grab.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/kv610-board-menus-window-emul.png")));
}

// --- the board settings window from the menu ---

namespace {

void BoardChoose(TKVComboBox* Box, const QString& Text)
{
    // A text that is not in the list leaves the selection as it was, but the change event below is
    // called all the same.
    for (int i = 0; i < Box->Items()->Count(); ++i)
        if (Box->Items()->Strings(i) == Text) Box->SetItemIndex(i);
    // The event is called by hand so that the page reacts as it does to a user's pick.
    if (Box->OnChange().Assigned()) Box->OnChange()(Box);
}

} // namespace

TEST_F(KV610BoardCommands, TheBoardSettingsWindowRunsWithTheWatcherQuietAndSavesThroughTheBoard)
{
    StartWith("0102020202030000", true);
    TScopedRecordingMessageBoxes boxes;
    TfrmKV610Test_Main& w = OpenWindow();
    w.DetectComInDev();
    Idle();
    TChekUstUpdate* watcher = fInfo->ChekUstUpdate;
    watcher->SetEnabel(true);
    // Kept to compare after the window closes, which must leave the client with the handler it
    // had.
    const TOnEmul ownGet = fInfo->Client->OnGetEmulData;
    qsizetype opened = 0, closed = 0;
    bool quiet = true;
    // The whole body runs while the window is open, so the event loops in it are nested in the
    // modal one. The two marks taken here bound the frames sent in that time.
    WhenModal<TfrmDezUdivuSettings>([&](TfrmDezUdivuSettings* W) {
        opened = Frames().size();
        quiet = !watcher->Enabel();
        // The speed must have arrived from the board first; a choice made earlier could be
        // overwritten by the read.
        EXPECT_TRUE(ProcessEventsUntil([&] { return W->frm2RS485Settings->cbbSpeed->Text() == "115200"; }, 5000));
        BoardChoose(W->frm2RS485Settings->cbbSpeed, "57600");
        W->btnSave->Click();
        EXPECT_TRUE(ProcessEventsUntil([&] { return Frames().mid(opened).contains("05 68 33 11 55 C8"); }, 5000));
        // The wait form is gone when the save has finished; only then does the box show the value
        // that remains.
        EXPECT_TRUE(ProcessEventsUntil([&] { return frmIECWaitForm.isNull(); }, 10000));
        Idle();
        EXPECT_EQ(W->frm2RS485Settings->cbbSpeed->Text(), "57600");
        closed = Frames().size();
        W->close();
    });
    w.mmDezUdivu->Click();
    EXPECT_TRUE(quiet);
    const QStringList during = Frames().mid(opened, closed - opened);
    // Reads eight bytes from 0x530040, which include the speed at 0x530042.
    EXPECT_TRUE(during.contains("05 43 53 00 40 08 64 C3")) << during.join('\n').toStdString();
    // Writes one byte, 03, to 0x530042: only the changed setting goes out, not the whole area.
    const qsizetype write = during.indexOf("05 65 53 00 42 01 03 22 7C");
    EXPECT_GE(write, 0) << during.join('\n').toStdString();
    // The reload command must come after the write.
    EXPECT_GT(during.indexOf("05 68 33 11 55 C8"), write);
    // A read of one holding register at 0x0012; it must not turn up while the watcher is paused.
    EXPECT_FALSE(during.contains("05 03 00 12 00 01 25 8B"));
    EXPECT_TRUE(watcher->Enabel());
    EXPECT_FALSE(watcher->BlockEnableChange);
    // Two std::function objects cannot be compared with each other, so the types of their targets
    // are.
    EXPECT_TRUE(fInfo->Client->OnGetEmulData.target_type() == ownGet.target_type());

    // The board settings file saved next holds the new speed.
    QTemporaryDir dir;
    const QString file = dir.filePath("after.ust");
    const auto old = TFileDialog::SetRunner([&](TFileDialog& D) {
        D.SetFileName(file);
        return true;
    });
    w.mmSaveCOMToPC->Click();
    TFileDialog::SetRunner(old);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains("COM_2RS485_Speed=$03"));
}

TEST_F(KV610BoardCommands, TheEmulatedBoardSettingsWindowStoresTheSpeedInTheModel)
{
    StartWith("0102020202030000", false);
    TScopedRecordingMessageBoxes boxes;
    TfrmKV610Test_Main& w = OpenWindow();
    w.DetectComInDev();
    Idle();
    WhenModal<TfrmDezUdivuSettings>([&](TfrmDezUdivuSettings* W) {
        EXPECT_TRUE(ProcessEventsUntil([&] { return W->frm2RS485Settings->cbbSpeed->Text() == "115200"; }, 5000));
        BoardChoose(W->frm2RS485Settings->cbbSpeed, "57600");
        W->btnSave->Click();
        // An emulated relay has no frames to watch, so the end of the save is seen from the closed
        // wait form and the empty transaction queue.
        EXPECT_TRUE(ProcessEventsUntil([&] { return frmIECWaitForm.isNull() && fInfo->Client->CountPendingTransactions() == 0; }, 10000));
        W->close();
    });
    w.mmDezUdivu->Click();
    // Reads the device's database directly, so the check does not depend on what the window shows.
    EXPECT_EQ(fInfo->GetDevDBCon()
                  ->ExecSQLScalar(QStringLiteral("SELECT hex(EmulData) FROM RegData WHERE RegName = 'COM_2RS485_Speed'"), {})
                  .toString(),
              "03");
}

TEST_F(KV610BoardCommands, OnALineYesStartsTheInitialisationAndARefusedFileStillReloads)
{
    // Applied before the start, because the simulator works on a copy of the model made at that
    // moment.
    ApplyPatch(Model(), QStringLiteral("Board103.sql"));
    StartWith("0102020202030000", true);
    TScopedRecordingMessageBoxes boxes;
    TfrmKV610Test_Main& w = OpenWindow();
    w.DetectComInDev();
    Idle();
    qsizetype before = Frames().size();
    boxes.Answer({IDYES});
    Password();
    w.mmCOMInit->Click();
    ASSERT_TRUE(ProcessEventsUntil([&] { return Frames().mid(before).contains("05 68 33 12 15 C9"); }, 10000))
        << Frames().mid(before).join('\n').toStdString();
    QStringList board;
    for (const QString& f : Frames().mid(before))
        if (f.startsWith("05 68") || f.startsWith("05 65")) board << f;
    // Only commands and writes are kept, so reads in between do not matter: the initialisation
    // command must come before anything that changes the board.
    EXPECT_EQ(board.first(), "05 68 33 12 15 C9");
    ASSERT_TRUE(ProcessEventsUntil([&] { return Frames().mid(before).contains("05 68 33 11 55 C8"); }, 20000));
    ASSERT_TRUE(ProcessEventsUntil([&] { return frmIECWaitForm.isNull(); }, 20000));
    Idle();

    // A file of another device is refused by the pipeline's check; the reload still goes.
    QTemporaryDir dir;
    const QString file = dir.filePath("other.ust");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A board file begins with "DezUdivu|", as the saved one does; this header names another
    // device although the register line itself is a valid one.
    f.write("KV610-TEST-DEV01|1.23\r\nCOM_2RS485_Speed=$03\r\n");
    f.close();
    const auto old = TFileDialog::SetRunner([&](TFileDialog& D) {
        D.SetFileName(file);
        return true;
    });
    before = Frames().size();
    const std::size_t asked = boxes.Requests().size();
    Password();
    w.mmLoadCOMFromPC->Click();
    ASSERT_TRUE(ProcessEventsUntil([&] { return Frames().mid(before).contains("05 68 33 11 55 C8"); }, 10000))
        << Frames().mid(before).join('\n').toStdString();
    TFileDialog::SetRunner(old);
    // The refusal must come before the first register is written, while the reload sent after it
    // is still expected.
    for (const QString& fr : Frames().mid(before))
        EXPECT_FALSE(fr.startsWith("05 65")) << fr.toStdString();
    EXPECT_GE(boxes.Requests().size(), asked);
}
