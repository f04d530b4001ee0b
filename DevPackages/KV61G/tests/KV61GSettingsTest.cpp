// Settings of the KV61G window as a whole, in emulation: the settings file and an independent reader of it,
// loading a file or the defaults, the checks that refuse a file, repeated loads, the Excel CRC lines and
// the device password.

#include "KV61GWindowFixture.h"

#include "ComCtrls.h"
#include "FileDialogs.h"
#include "Grids.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/Num.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "KV61RT/uKV61RT_Password.h"
#include "KeyState.h"
#include "Menus.h"
#include "ModalDriver.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TJclCounter.h"
#include "TestWait.h"
#include "uBaseInputQuery.h"
#include "uCancelWindow.h"
#include "uKVPassword.h"
#include "uProgSettings.h"
#include "uTextViewer.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <functional>

namespace {

// A settings text of the test model: the identifier, the settings image, its CRC.
QByteArray KV61GSettingsText(const QString& Ident, const QByteArray& UstLines, bool WithCRC = true)
{
    // The section order and the CRLF ends matter, because the save test compares a saved file byte
    // for byte with this text. UstLines has to end with its own CRLF, or the CRC header would run
    // on from the last register line.
    QByteArray t = "[DevInfo]\r\nIdent=" + Ident.toLatin1() + "\r\n\r\n[MapSetingsB_UST]\r\n" + UstLines;
    // The two CRC bytes are fixed whatever UstLines holds: with the first word changed to $0258
    // the text still says $06 $21, and the load test expects such a file to go through. A test
    // that needs a CRC matching an edited image builds its own text from ExcelCRCLines.
    if (WithCRC) t += "\r\n[MapSetingsB_UstCRC16]\r\nByte1=$06\r\nByte2=$21\r\n";
    return t;
}

// The settings text the test model saves (its image as delivered).
const char* const cKV61GSavedUst =
    "ToAI_Ix_GRP1_MTZ1_Ust=$0500\r\nToAI_Ix_GRP1_MTZ1_T=$004D\r\nToAI_Ix_GRP1_MTZ1_Mode=$01\r\n"
    "ToAI_Ix_GRP1_MTZ1_Spare=$00000000000000\r\nToAI_Ix_GRP1_MTZ2_Ust=$0780\r\nToAI_Ix_GRP1_MTZ2_T=$0080\r\n"
    "ToAI_Ix_GRP1_MTZ2_Mode=$00\r\nToAI_Ix_GRP1_MTZ2_Spare=$00000000000000\r\nToAI_Ix_GRP2_MTZ1_Ust=$0600\r\n"
    "ToAI_Ix_GRP2_MTZ1_T=$0100\r\nToAI_Ix_GRP2_MTZ1_Mode=$01\r\nToAI_Ix_GRP2_MTZ1_Spare=$00000000000000\r\n"
    "ToAI_Ix_GRP2_MTZ2_Ust=$0800\r\nToAI_Ix_GRP2_MTZ2_T=$0180\r\nToAI_Ix_GRP2_MTZ2_Mode=$00\r\n"
    "ToAI_Ix_GRP2_MTZ2_Spare=$00000000000000\r\nToAI_StDataAI_KT_Ia=$0064\r\nToAI_StDataAI_KT_Ib=$0064\r\n"
    "ToAI_StDataAI_KT_Ic=$0064\r\nToAI_StDataAI_KT_Ua=$003C\r\nCGroup_ActGrp=$00\r\n"
    "CGroup_Flags[F1]=1\r\nCGroup_Flags[F2]=0\r\nCGroup_Flags[F3]=1\r\nCGroup_Flags[F4]=0\r\n"
    "CGroup_Spare=$000000000000\r\n";

// Records, with every box, whether the window's main menu was enabled when it came up.
class KV61GMenuAtBox : public TRecordingMessageBoxService
{
public:
    // The menu state is taken before the base class records the request, so MenuEnabled[i] belongs
    // to Requests[i]. A menu item that is unset or already destroyed counts as disabled.
    int Show(const TMessageBoxRequest& R) override
    {
        MenuEnabled.push_back(Menu && Menu->Enabled());
        return TRecordingMessageBoxService::Show(R);
    }
    // Set by the test before the first box comes up; the QPointer turns null if the window and its
    // menu go first.
    QPointer<TMenuItem> Menu;
    std::vector<bool> MenuEnabled;
};

// Tests act through the menu of an open window and then compare three places: the boxes recorded
// in Boxes, the settings the window holds in memory (UstImage) and the settings in the model
// database (StoredUst). File dialogs are answered by a runner, so none has to be operated by hand.
class KV61GSettings : public KV61GWindowFixture
{
protected:
    // The test files carry Ident=KV61G-JR6, so with this row a load runs without the question
    // about another model; KV61G-Y6 is what the tests use to provoke it.
    void SetUp() override
    {
        KV61GWindowFixture::SetUp();
        // The model's own identifier, as a relay of this model reports it.
        ExecFile(TKVPaths::ProgramDir() + QStringLiteral("/ProgSet.db"),
                 "UPDATE LibNames SET Ident = 'KV61G-JR6' WHERE LibID = 70;");
    }
    // The dialog runner and the modifier source are static and outlive a test. The runner from
    // AnswerFileDialog holds this fixture's pointer, so it has to be taken out before the fixture
    // goes, and a Shift or Ctrl left behind would change how the next test's menu commands act.
    void TearDown() override
    {
        TFileDialog::SetRunner({});
        KeyState::SetModifierSource({});
        KV61GWindowFixture::TearDown();
    }
    // The window with the device password granted.
    KV61GDemo::TKV61G_TestForm* Open()
    {
        // The password test calls OpenWindow directly instead, because it has to start without
        // access.
        KV61GDemo::TKV61G_TestForm* w = OpenWindow();
        // A window that failed to open is passed on as null, so that the caller's ASSERT_NE
        // reports it.
        if (w) w->DevObj()->Info()->pswd()->SetAccess(true);
        return w;
    }
    // The next file dialog answers with File (and remembers what it was shown).
    void AnswerFileDialog(const QString& File)
    {
        // File is captured by value because the dialog comes up after this method has returned.
        // What the dialog proposes is copied before SetFileName replaces it, so ShownName is the
        // program's proposal and not the answer. An empty File makes the runner return false,
        // which is a cancelled dialog, yet the Shown fields are still filled.
        TFileDialog::SetRunner([this, File](TFileDialog& D) {
            ShownDir = D.InitialDir();
            ShownName = D.FileName();
            ShownFilter = D.Filter();
            ShownTitle = D.Title();
            D.SetFileName(File);
            return !File.isEmpty();
        });
    }
    QString WriteFile(const QString& Name, const QByteArray& Text)
    {
        // Opening for writing truncates, so a name such as refused.set can be used again for the
        // next case. The file is closed when f goes out of scope at the return, which puts the
        // whole text on disk before a load reads it.
        const QString path = DataPath(Name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Text);
        return path;
    }
    // Needs an open window: the cluster belongs to the map of the current Window, so after a
    // window is deleted and opened again this gives the new window's cluster.
    KV61RT::TCluster* Ust() const { return Window->Map()->FindCluster(QStringLiteral("MapSetingsB_UST")); }
    QByteArray UstImage() const { return Ust()->Data()->Bytes(); }
    // The emulation image of the settings as the model database the window uses holds it.
    QByteArray StoredUst()
    {
        // The settings take 64 bytes: four stages of 2 + 2 + 1 + 7 = 12 bytes make 48, the four KT
        // words add 8, and the group byte, the flag byte and six spare bytes add the last 8. The
        // array has its full size beforehand because the read writes through a raw pointer.
        QByteArray bytes(64, '\0');
        KV61RT::TKV61RT_Dev_DB* db = Window->Map()->DBDev();
        db->ReadClusterData(Ust(), db->DBFieldNames().EmulData_FieldName, reinterpret_cast<quint8*>(bytes.data()), 0,
                            64);
        return bytes;
    }
    static std::string Str(const QString& S) { return S.toStdString(); }
    static std::string Str(const QStringList& S) { return S.join(" | ").toStdString(); }

    // Filled by the runner of AnswerFileDialog and overwritten by the next dialog, so they are
    // read right after the click that opened it.
    QString ShownDir, ShownName, ShownFilter, ShownTitle;
};

} // namespace

// Saves twice: the first save checks the proposed name, the file's exact bytes, the report and the
// remembered path; the second is cancelled and shows only that the remembered path is proposed.
TEST_F(KV61GSettings, SaveWritesTheThreeSectionsAndAnIndependentReaderAgrees)
{
    KV61GDemo::TKV61G_TestForm* w = Open();
    ASSERT_NE(w, nullptr);
    const QString file = DataPath("saved.set");
    AnswerFileDialog(file);
    w->MenuItem("mnuSaveToFile")->Click();
    // No settings file is remembered yet, so the proposal is the data folder with a name made for
    // this model.
    EXPECT_EQ(ShownDir, TKVPaths::DataDir());
    EXPECT_EQ(ShownName, "KV61G_JR6.set");
    EXPECT_EQ(ShownFilter, "Уставки (*.set)|*.set");
    EXPECT_EQ(ShownTitle, "Сохранить настройки как...");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), KV61GSettingsText("KV61G-JR6", cKV61GSavedUst));
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_EQ(Boxes->Requests()[0].Caption, "Сохранение уставок устройства");
    EXPECT_EQ(Boxes->Requests()[0].Text, "Уставки устройства сохранены в файл 'saved.set'");
    EXPECT_EQ(w->Map()->DBDev()->GetStorageStrValue("MainForm\\SettingsFileName"), file);

    // A reader that shares nothing with the program sees the same sections and values.
    QProcess py;
    // ConfigParser would by default turn the keys to lower case and treat a percent sign as
    // interpolation; optionxform and interpolation=None switch both off. A key missing from a
    // section prints as an empty string, which is where the runs of spaces in the expected lines
    // come from.
    py.start("/usr/bin/python3",
             {"-c", "import configparser,sys\n"
                    "c=configparser.ConfigParser(interpolation=None)\n"
                    "c.optionxform=str\n"
                    "c.read(sys.argv[1])\n"
                    "for s in c.sections():\n"
                    "  print(s, len(c[s]), c[s].get('Ident', ''), c[s].get('ToAI_Ix_GRP2_MTZ2_T', ''),"
                    " c[s].get('Byte2', ''))\n",
              file});
    ASSERT_TRUE(py.waitForFinished(20000));
    // The 26 keys are 4 stages × 4 registers, 4 KT words, the active group, 4 flags printed on
    // lines of their own, and the spare bytes: 16 + 4 + 1 + 4 + 1.
    EXPECT_EQ(QString::fromUtf8(py.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
              QStringList({"DevInfo 1 KV61G-JR6  ", "MapSetingsB_UST 26  $0180 ", "MapSetingsB_UstCRC16 2   $21"}));

    // The stored file is proposed next time, wherever it lies.
    AnswerFileDialog({});
    // The runner answers with a cancel here; the folder and name are noted before that, so they
    // can still be checked.
    w->MenuItem("mnuSaveToFile")->Click();
    EXPECT_EQ(ShownDir, DataPath(""));
    EXPECT_EQ(ShownName, "saved.set");
}

// The file differs from the delivered settings in its first word and has one register the model
// doesn't know. The load is expected to finish, write the rest and list that name in a text
// viewer.
TEST_F(KV61GSettings, LoadingAFileWritesTheImageReportsTheTimeAndListsUnknownRegisters)
{
    KV61GDemo::TKV61G_TestForm* w = Open();
    ASSERT_NE(w, nullptr);
    // Replaces the fixture's box service for this test, so the boxes are read from service and not
    // from Boxes. The unique_ptr handed over owns it; the raw pointer stays valid until the
    // previous service is put back.
    auto* service = new KV61GMenuAtBox;
    service->Menu = w->MenuItem("mnuFile");
    auto previous = SetMessageBoxService(std::unique_ptr<TMessageBoxService>(service));
    // A load that takes a tenth of a second by the window's clock.
    std::int64_t now = 0;
    // Time moves on by 50,000,000 with each reading of the clock and not with the machine's speed,
    // which keeps the time in the report text fixed.
    w->LoadCounter()->SetClock([&now] { return now += 50'000'000; });
    // The saved text ends with CRLF, so the unknown register becomes a line of its own at the end
    // of the settings section.
    const QString file = WriteFile("load.set", KV61GSettingsText("KV61G-JR6",
        QByteArray(cKV61GSavedUst).replace("GRP1_MTZ1_Ust=$0500", "GRP1_MTZ1_Ust=$0258") + "Unknown_Reg=$01\r\n"));
    AnswerFileDialog(file);
    QString viewer;
    // Has to be armed before the click: the viewer is modal and comes up inside it, and the click
    // returns once the viewer is closed.
    WhenModal<TKV61G_TextViewer>([&viewer](TKV61G_TextViewer* v) {
        viewer = v->Caption() + '|' + v->meTextViewer->Text();
        v->Close();
    });
    w->MenuItem("mnuLoadFromFile")->Click();
    // Words are stored high byte first, so $0258 becomes 02 58.
    EXPECT_EQ(UstImage().left(2), QByteArray("\x02\x58", 2));
    // In emulation the model's image is the relay: the settings go there.
    EXPECT_EQ(StoredUst().left(2), QByteArray("\x02\x58", 2));
    ASSERT_EQ(service->Requests.size(), 1u);
    EXPECT_EQ(service->Requests[0].Caption, "Загрузка уставок устройства");
    EXPECT_EQ(service->Requests[0].Text,
              "Уставки устройства загружены из файла 'load.set'.\rВремя загрузки 0.1 c");
    // The main menu is still locked while the report is on screen and is released by the time the
    // click returns, so no second command can be started from the box.
    EXPECT_FALSE(service->MenuEnabled[0]);
    EXPECT_TRUE(w->MenuItem("mnuFile")->Enabled());
    EXPECT_EQ(w->NotFoundNames(), QStringList({"Unknown_Reg"}));
    EXPECT_EQ(w->LastSettingsFile(), file);
    EXPECT_EQ(w->Map()->DBDev()->GetStorageStrValue("MainForm\\SettingsFileName"), file);
    EXPECT_TRUE(viewer.startsWith("Not Found RegNames|")) << viewer.toStdString();
    // Comes last because it drops the service that the checks above read.
    SetMessageBoxService(std::move(previous));
}

// Each refused file carries a changed first word, so a load that went through by mistake would
// show in the stored image. The last part answers Yes to the same question and shows that this
// file does load.
TEST_F(KV61GSettings, ARefusedFileChangesNothing)
{
    KV61GDemo::TKV61G_TestForm* w = Open();
    ASSERT_NE(w, nullptr);
    const QByteArray changed = QByteArray(cKV61GSavedUst).replace("GRP1_MTZ1_Ust=$0500", "GRP1_MTZ1_Ust=$0258");
    struct TCase
    {
        const char* Name;
        QByteArray Text;
        int Answer;
        QString Caption, Message;
    };
    // The order counts: the check of the default button after the loop reads the box left by the
    // last case, which has to be the question about the model.
    const TCase cases[] = {
        {"no CRC section", KV61GSettingsText("KV61G-JR6", changed, false), IDYES, "Ошибка загрузки уставок",
         "Объем данных неполный"},
        {"another model, answered No", KV61GSettingsText("KV61G-Y6", changed), IDNO, "Проверка версии устройства",
         "Идентификатор устройства из файла (KV61G-Y6) не совпадает с текущим.\r\nПродолжить загрузку уставок?"},
    };
    const QByteArray image = UstImage(), stored = StoredUst();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Boxes->Service().Requests.clear();
        Boxes->Answer({c.Answer});
        AnswerFileDialog(WriteFile("refused.set", c.Text));
        w->MenuItem("mnuLoadFromFile")->Click();
        ASSERT_EQ(Boxes->Requests().size(), 1u);
        EXPECT_EQ(Boxes->Requests()[0].Caption, c.Caption) << Str(Boxes->Requests()[0].Caption) << " " << Str(Boxes->Requests()[0].Text);
        EXPECT_EQ(Boxes->Requests()[0].Text, c.Message);
        EXPECT_EQ(StoredUst(), stored);
        EXPECT_TRUE(w->MenuItem("mnuFile")->Enabled());
        // Lets queued events run first, so that a cancel window opened from one of them would be
        // seen.
        QCoreApplication::processEvents();
        EXPECT_FALSE(CancelWindowVisible());
    }
    // The other model's question is a No by default; Yes loads.
    EXPECT_EQ(Boxes->Requests()[0].DefaultButton(), IDNO);
    // The incomplete file's error follows the program's language.
    {
        // The language is global. It is put back straight after the click, before the first ASSERT
        // that could leave the test early and carry English into the tests that follow.
        const TLangInfo language = ProgLanguage;
        ProgLanguage.Ident = QStringLiteral("En");
        Boxes->Service().Requests.clear();
        AnswerFileDialog(WriteFile("refused.set", cases[0].Text));
        w->MenuItem("mnuLoadFromFile")->Click();
        ProgLanguage = language;
        ASSERT_EQ(Boxes->Requests().size(), 1u);
        EXPECT_EQ(Boxes->Requests()[0].Caption, "Error loading settings");
        EXPECT_EQ(Boxes->Requests()[0].Text, "Data volume incomplete");
        EXPECT_EQ(StoredUst(), stored);
    }
    Boxes->Service().Requests.clear();
    // The one answer goes to the question about the model; the second box is the report of the
    // finished load.
    Boxes->Answer({IDYES});
    AnswerFileDialog(WriteFile("other.set", KV61GSettingsText("KV61G-Y6", changed)));
    w->MenuItem("mnuLoadFromFile")->Click();
    ASSERT_EQ(Boxes->Requests().size(), 2u);
    EXPECT_EQ(Boxes->Requests()[1].Caption, "Загрузка уставок устройства");
    EXPECT_EQ(StoredUst().left(2), QByteArray("\x02\x58", 2));
    (void)image;
}

TEST_F(KV61GSettings, ShiftRepeatsTheLoadAndTheCountIsChecked)
{
    KV61GDemo::TKV61G_TestForm* w = Open();
    ASSERT_NE(w, nullptr);
    KeyState::SetModifierSource([] { return Qt::KeyboardModifiers(Qt::ShiftModifier); });
    const QString file = WriteFile("repeat.set", KV61GSettingsText("KV61G-JR6", cKV61GSavedUst));
    // Arms the answer for one count dialog, so it is called before each click that should open it.
    auto answerCount = [](const char* Value) {
        WhenModal<TfmBaseInputQuery>([Value](TfmBaseInputQuery* d) {
            EXPECT_EQ(d->Caption(), "Query for Load Settings Count");
            d->lbeValue->SetText(Value);
            d->OKBtn->Click();
        });
    };
    // Out of range: an error and no file dialog.
    answerCount("101");
    // The count is checked before a file is asked for; a dialog that came up anyway would fail the
    // test here.
    TFileDialog::SetRunner([](TFileDialog&) {
        ADD_FAILURE() << "no file is asked after a wrong count";
        return false;
    });
    w->MenuItem("mnuLoadFromFile")->Click();
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_EQ(Boxes->Requests()[0].Caption, "Error");
    EXPECT_EQ(Boxes->Requests()[0].Text, "Invalid Load Settings Count: 101");

    // Three loads end in one report (the remaining-loads texts and a cancel are seen over the line).
    Boxes->Service().Requests.clear();
    answerCount("3");
    AnswerFileDialog(file);
    w->MenuItem("mnuLoadFromFile")->Click();
    // The click has already taken the first load off the count: the panel still shows 3, the loads
    // including that one, while LoadsLeft says 2 are to follow.
    EXPECT_EQ(w->StatusBar()->Panel(2)->Text(), "Remained loads: 3");
    EXPECT_EQ(w->LoadsLeft(), 2);
    // The other loads run from the event loop, and the report comes after the last one. Turning
    // the loop once more then shows that neither another load nor a second report follows.
    ASSERT_TRUE(SpinUntil([&] { return !Boxes->Requests().empty(); }, 3000));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->LoadsLeft(), 0);
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_EQ(Boxes->Requests()[0].Caption, "Загрузка уставок устройства");
    EXPECT_TRUE(w->StatusBar()->Panel(2)->Text().isEmpty());
}

// Goes through the command's four outcomes in one window: refused, confirmed, listed with Ctrl,
// and confirmed with no defaults in the database. The boxes are cleared between them, so the
// counts hold for one outcome at a time.
TEST_F(KV61GSettings, DefaultsAreConfirmedWrittenOnceOrListed)
{
    KV61GDemo::TKV61G_TestForm* w = Open();
    ASSERT_NE(w, nullptr);
    // No keeps everything.
    Boxes->Answer({IDNO});
    w->MenuItem("mnuLoadDefaults")->Click();
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_EQ(Boxes->Requests()[0].Caption, "Подтвердите перезапись уставок устройства");
    EXPECT_EQ(Boxes->Requests()[0].Text,
              "Загрузка уставок по умолчанию перезапишет текущие уставки устройства. В целях безопасности "
              "рекомендуется предварительно сохранить их в файле на диске. Вы согласны применить уставки по "
              "умолчанию ?");
    EXPECT_EQ(Boxes->Requests()[0].DefaultButton(), IDNO);
    EXPECT_EQ(UstImage().left(2), QByteArray("\x05\x00", 2));

    Boxes->Service().Requests.clear();
    Boxes->Answer({IDYES});
    w->MenuItem("mnuLoadDefaults")->Click();
    ASSERT_EQ(Boxes->Requests().size(), 2u);
    EXPECT_EQ(Boxes->Requests()[1].Caption, "Загрузка уставок устройства");
    // Only the start is compared, since this load runs on the real clock and its time varies.
    EXPECT_TRUE(Boxes->Requests()[1].Text.startsWith("Загружены уставки устройства по умолчанию.\rВремя загрузки "));
    // The defaults begin with $0258 where the delivered settings have $0500, so these two bytes
    // tell whether they were written. The CRC beside them is 0x8239, high byte first.
    EXPECT_EQ(StoredUst().left(2), QByteArray("\x02\x58", 2));
    EXPECT_EQ(w->Map()->FindCluster("MapSetingsB_UstCRC16")->Data()->Bytes(), QByteArray("\x82\x39", 2));
    QCoreApplication::processEvents();
    EXPECT_FALSE(CancelWindowVisible());

    // With Ctrl the names are listed and nothing is asked or written.
    Boxes->Service().Requests.clear();
    KeyState::SetModifierSource([] { return Qt::KeyboardModifiers(Qt::ControlModifier); });
    QString listed;
    WhenModal<TKV61G_TextViewer>([&listed](TKV61G_TextViewer* v) {
        listed = v->meTextViewer->Text();
        v->Close();
    });
    w->MenuItem("mnuLoadDefaults")->Click();
    EXPECT_TRUE(Boxes->Requests().empty());
    EXPECT_TRUE(listed.contains("MapSetingsB_UST\\ToAI_Ix_GRP1_MTZ1_Ust")) << listed.toStdString();
    // With Ctrl still reported, the next click would list the names again instead of loading.
    KeyState::SetModifierSource({});

    // An empty item is an error.
    w->Map()->DBDev()->SetBinDataValue("Settings\\Default", QByteArray());
    Boxes->Answer({IDYES});
    w->MenuItem("mnuLoadDefaults")->Click();
    // The confirmation comes first even when there is nothing to load, so the error is the second
    // box.
    ASSERT_EQ(Boxes->Requests().size(), 2u);
    EXPECT_EQ(Boxes->Requests()[1].Text, "Error: No default settings found in device DB");
}

// ExcelCRCLines is static and needs no window, hence a plain TEST. The bytes are written as bare
// hexadecimal numbers: 0x0B gives $b, not $0b.
TEST(KV61GExcelCRC, HighByteFirstLowerCaseWithoutLeadingZeros)
{
    // 01 02 03 04 gives CRC-16/MODBUS 0x2BA1; the second image is chosen for a CRC of 0x1A0B.
    EXPECT_EQ(KV61G::TKV61G_MainForm::ExcelCRCLines(QByteArray("\x01\x02\x03\x04", 4)),
              QStringList({"Byte1=$2b", "Byte2=$a1"}));
    QByteArray image;
    // Tries the two-byte images from 00 00 to FF FF and stops at the match. For two bytes a 16-bit
    // CRC gives a different value for each image, so exactly one of them has 0x1A0B.
    for (int i = 0; i < 65536 && image.isEmpty(); ++i) {
        const QByteArray probe = QByteArray(1, char(i >> 8)) + char(i & 0xFF);
        if (KV61G::TKV61G_MainForm::ExcelCRCLines(probe) == QStringList({"Byte1=$1a", "Byte2=$b"})) image = probe;
    }
    EXPECT_FALSE(image.isEmpty());
}

// In emulation the model's data is the relay: a write stores the settings with their CRC, so a window
// opened later reads a CRC that matches the settings (and a settings file saved there carries it).
TEST_F(KV61GSettings, AnEmulatedWriteStoresTheCRCWithTheSettings)
{
    struct TCase
    {
        const char* Name;
        std::function<void(KV61GDemo::TKV61G_TestForm*)> Write;
    };
    const TCase cases[] = {
        {"settings file",
         [this](KV61GDemo::TKV61G_TestForm* W) {
             // A file whose CRC lines are those of its own settings, as a relay's file has them.
             QByteArray image = W->Map()->FindCluster("MapSetingsB_UST")->Data()->Bytes();
             // The same change as the text replacement below, $0500 to $0258, made in the image so
             // that the CRC is worked out over what the file will load.
             image[0] = '\x02';
             image[1] = '\x58';
             const QStringList crc = KV61G::TKV61G_MainForm::ExcelCRCLines(image);
             const QByteArray text =
                 "[DevInfo]\r\nIdent=KV61G-JR6\r\n\r\n[MapSetingsB_UST]\r\n" +
                 QByteArray(cKV61GSavedUst).replace("GRP1_MTZ1_Ust=$0500", "GRP1_MTZ1_Ust=$0258") +
                 "\r\n[MapSetingsB_UstCRC16]\r\n" + crc.join("\r\n").toLatin1() + "\r\n";
             AnswerFileDialog(WriteFile("crc.set", text));
             W->MenuItem("mnuLoadFromFile")->Click();
         }},
        {"settings page",
         [](KV61GDemo::TKV61G_TestForm* W) {
             W->pgcMain->SetActivePage(W->pSettings);
             auto* grid = W->findChild<KV61G::TfrmPage_GridsWithTopBtn*>("pSettings_grd_MTZ1");
             ASSERT_NE(grid, nullptr);
             // The value is kept in 1/256 steps: 5.00 is $0500, so 6.00 becomes $0600. A failed
             // ASSERT leaves just this lambda; the comparison of the images after Write then ends
             // the test.
             ASSERT_TRUE(grid->grd()->EditCellText(1, 1, "6.00"));
             grid->SaveChange(false, nullptr);
         }},
    };
    // The database keeps what a case wrote, so the second case starts from $0258, not from the
    // delivered $0500. The cases have to write different values, or the image would not change and
    // the second would fail.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        KV61GDemo::TKV61G_TestForm* w = Open();
        ASSERT_NE(w, nullptr);
        const QByteArray before = UstImage();
        c.Write(w);
        const QByteArray written = UstImage();
        ASSERT_NE(written, before);
        ASSERT_EQ(Boxes->Requests().size(), 1u);
        EXPECT_TRUE(Boxes->Requests()[0].Caption.startsWith("Загрузка уставок") ||
                    Boxes->Requests()[0].Caption.startsWith("Запись уставок"))
            << Str(Boxes->Requests()[0].Caption);
        Boxes->Service().Requests.clear();

        // The window's own copy goes with it, so the next one has to take settings and CRC from
        // the database.
        delete w;
        w = Open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(UstImage(), written);
        // The relay keeps its CRC high byte first.
        const quint16 crc = KV61RT::TLib_Num::CRC16(written);
        // With the rest of the image as delivered, the file case gives 82 39 and the page case 57
        // 61.
        QByteArray expected;
        expected.append(char(crc >> 8));
        expected.append(char(crc & 0xFF));
        EXPECT_EQ(w->Map()->FindCluster("MapSetingsB_UstCRC16")->Data()->Bytes(), expected);
        EXPECT_TRUE(Boxes->Requests().empty());
        delete w;
    }
}

TEST_F(KV61GSettings, PasswordComesFromTheDeviceAndTogglesTheAccessImage)
{
    // Opened without the granted access that Open gives, since the first toggle has to meet a
    // locked device.
    KV61GDemo::TKV61G_TestForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    KV61RT::TKV61RT_Password* pswd = w->DevObj()->Info()->pswd();
    ASSERT_NE(pswd, nullptr);
    QAction* access = w->Action("actAccess");
    EXPECT_EQ(access->property("ImageIndex").toInt(), 1);
    // The relay's password word, in the platform's user area.
    KV61RT::TCluster* user = w->Map()->LoadClusterFromGlobalDB("EEPROM_User");
    ASSERT_NE(user, nullptr);
    // The word is stored high byte first, so 7 in its second byte makes the password 7, typed as
    // 00007.
    user->Data()->Bytes()[1] = 7;
    // The cluster was changed directly, so the window has to take the password from it again
    // before the toggle.
    w->InitPasswordValue();
    // The toggle asks for the password the relay holds, five digits with leading zeros.
    QString typed;
    WhenModal<TfrmPassword>([&typed](TfrmPassword* d) {
        d->edtPassword->SetText("00007");
        typed = d->edtPassword->Text();
        d->btnOk->Click();
    });
    // The event queue takes ownership of the event, so it is created with new and not deleted
    // here. The password dialog runs inside the delivery that follows, which is why its answer is
    // armed first.
    QCoreApplication::postEvent(w, new QEvent(QEvent::Type(KV61G::TKV61G_MainForm::WM_PasswordAccess)));
    QCoreApplication::sendPostedEvents(w);
    EXPECT_EQ(typed, "00007");
    EXPECT_TRUE(pswd->GetAccess());
    // The access image is looked at after a second delivery of posted events; GetAccess already
    // has its new value after the first.
    QCoreApplication::sendPostedEvents(w);
    EXPECT_EQ(access->property("ImageIndex").toInt(), 2);
    // Toggled again: access goes without a question.
    QCoreApplication::postEvent(w, new QEvent(QEvent::Type(KV61G::TKV61G_MainForm::WM_PasswordAccess)));
    // No dialog answer is armed for this delivery, because giving up access asks for nothing.
    QCoreApplication::sendPostedEvents(w);
    EXPECT_FALSE(pswd->GetAccess());
    QCoreApplication::sendPostedEvents(w);
    EXPECT_EQ(access->property("ImageIndex").toInt(), 1);
    EXPECT_TRUE(Boxes->Requests().empty());
}
