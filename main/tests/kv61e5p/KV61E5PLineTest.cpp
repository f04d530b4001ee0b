// The KV61-E5P window over a line to the relay simulator: the scan finds the relay, the window captions
// itself from its identity, and the model menu moves settings between the relay, files and the model
// database (stored default settings, factory settings), each transfer behind the configuration password.

#include "KV61E5PFixture.h"

#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "FaultyLineSave.h"
#include "KV61/KV61Forms/ufrm61_DBTreePage.h"
#include "SQLite.h"
#include "TKVSpinEdit.h"
#include "uJumpAllow.h"

#include <QSet>
#include <memory>
#include <algorithm>

using namespace kv61e5p;

namespace {

// A register's bytes as a settings file holds them: "$" and the bytes, the last one first.
QString FileValue(const QByteArray& Bytes)
{
    QByteArray reversed = Bytes;
    std::reverse(reversed.begin(), reversed.end());
    return u'$' + QString::fromLatin1(reversed.toHex().toUpper());
}

// The start of the relay's settings file as shipped: the device line, then the information and
// configuration registers and the first stage's pickup current and time.
const QStringList cFirstSettingsLines{
    "KV61-E5P|11000020",
    "INFO_Station=" + FileValue(QByteArray::fromHex("A02D31") + QByteArray(13, ' ')),
    "INFO_Fider=" + FileValue(QByteArray::fromHex("AA2D3132") + QByteArray(12, ' ')),
    "CONFIG_KTT=$6400",
    "CONFIG_KTT0=$0A00",
    "CONFIG_KTN=$6400",
    "MTZ1_1_I_Work=$F401",
    "MTZ1_1_T_Work=$6400"};

// The whole settings file of the relay as shipped: the device line, then every register the settings
// set carries (the configuration and settings trees' registers too), in the model's table order, with
// the values the simulator answers.
const QStringList& SettingsLines()
{
    static const QStringList lines = [] {
        QStringList l{cFirstSettingsLines.first()};
        TSQLiteConnection shipped;
        shipped.Open(QStringLiteral(VORNA_TEST_PLUGIN_DIR "/KV61/KV61_E5P.db"), TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement st(shipped, "SELECT RegName, EmulData FROM RegData WHERE DevUst = 1 ORDER BY rowid");
        while (st.Step())
            l << st.Column(0).toString() + u'=' + FileValue(st.Column(1).toByteArray());
        return l;
    }();
    return lines;
}
// The registers a settings transfer writes.
int SettingsRegs()
{
    return int(SettingsLines().size()) - 1;
}

class KV61E5PLine : public E5PWindows
{
protected:
    // The window of the relay at slave 1, its information page read. It opens on its first tab, the
    // measurement page, which asks for no password: every command below asks for its own.
    QPointer<TfrmKV61_DevMain> OpenRelay()
    {
        StartE5P();
        if (HasFatalFailure()) return nullptr;
        QPointer<TfrmKV61_DevMain> window = OpenFound();
        if (!window) return window;
        EXPECT_EQ(window->MainPgc()->pgc->ActivePage(), window->MainPgc()->tsMeasurements);
        Settle();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        return window;
    }
    bool Accepted(QWidget* Window) const { return Window->property("IsConfigAccepted").toBool(); }
    // Runs a menu command and waits until the line is quiet again.
    void Click(QWidget* Window, const char* Name)
    {
        TMenuItem* item = Item(Window, Name);
        ASSERT_NE(item, nullptr) << Name;
        item->Click();
        EXPECT_TRUE(WaitQuiet(Window, false, 15000)) << PendingTransactions(Window) << " transactions pending";
    }
    // The relay's settings read through a save to File.
    QStringList SaveSettings(QWidget* Window, const char* File)
    {
        AnswerDialogs(DataFile(File));
        Click(Window, "mmSaveUstToPC");
        WaitFor(5000, [&] { return QFile::exists(DataFile(File)); });
        return Lines(DataFile(File));
    }
    // Waits until a transfer started at From has written Count registers and the page was read again.
    bool WaitWrites(qsizetype From, int Count)
    {
        const bool written = WaitFor(15000, [&] { const QStringList w = Writes(From);
            return QSet<QString>(w.begin(), w.end()).size() >= Count; });
        // The page's read that follows the transfer.
        if (!Windows().isEmpty()) EXPECT_TRUE(WaitQuiet(Windows().last(), false, 15000));
        return written;
    }
    QString RelayModel() const { return fData.filePath(QStringLiteral("relay.db")); }
};

} // namespace

// Every value of the first overcurrent stage of group 1 changed and saved over a line that spoils one write
// reply in five (lost, with a broken CRC, or later than the wait for it): what the page shows as saved is the
// relay's, and the same seed gives the same outcome.
TEST_F(KV61E5PLine, AWholePageSavedOverAFaultyLineShowsSavedOnlyWhatTheRelayHolds)
{
    Main()->resize(1400, 1000);
    faultyline::ForEachFaultTwice([&](const QStringList& Options, QStringList& Changed) {
        QFile::remove(RelayModel());
        StartE5P(Options);
        if (HasFatalFailure()) return;
        const qsizetype start = fSlave.RelaySimRequests().size();
        QPointer<TfrmKV61_DevMain> window = OpenFound();
        ASSERT_TRUE(window) << fSlave.RelaySimLog().join('\n').toStdString();
        TfrmMain61_Pgc* pgc = window->MainPgc();
        auto* tree = window->findChild<Tfrm61_DBTreePage*>(QStringLiteral("frmSettings"));
        ASSERT_NE(tree, nullptr);
        AnswerPassword(QStringLiteral("1111"));
        pgc->pgc->TabBar()->setCurrentIndex(pgc->tsSetting->TabIndex());
        ASSERT_TRUE(WaitFor(5000, [&] { return QApplication::activeModalWidget() == nullptr; }));
        if (!tree->WasActive()) tree->FirstActive();
        tree->ActivatePageByName(QStringLiteral("jvpg_Set_MTZ_1_1"), true);
        auto* stage = tree->findChild<QWidget*>(QStringLiteral("jvpg_Set_MTZ_1_1"));
        ASSERT_NE(stage, nullptr);
        TKVSpinEdit* current = nullptr;
        ASSERT_TRUE(WaitFor(10000, [&] {
            for (TKVSpinEdit* e : stage->findChildren<TKVSpinEdit*>())
                if (e->property("RegName").toString() == u"MTZ1_1_I_Work") current = e;
            return current && current->Text() == "5.00" && !tree->IsBusy();
        }));
        ASSERT_NO_FATAL_FAILURE(faultyline::SaveAndCheck(
            stage, tree->DBLetter, tree->btnSave, fSlave, start,
            [&](qsizetype Before) {
                return !Writes(Before).isEmpty() && !tree->IsBusy() &&
                       tree->DBLetter->Client()->CountPendingTransactions() == 0;
            },
            4, 2, Changed));
        // Values the relay did not confirm are still changes: closing asks, and they are dropped.
        if (!Changed.isEmpty()) WhenModal<TfrmJumpAllow>([](TfrmJumpAllow* f) { f->btnNoSave->Click(); });
        CloseFrame(window.data());
        KVLib->RTUConnection()->Close();
        fSlave.Stop();
    });
}

TEST_F(KV61E5PLine, TheScanFindsTheRelayAndItsWindowCaptionsItself)
{
    // Room for the window's designed size in the main window's work area.
    Main()->resize(1400, 1000);
    QPointer<TfrmKV61_DevMain> window = OpenRelay();
    ASSERT_TRUE(window) << fSlave.RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(window->Name(), "frmKV61_E5P_1");
    EXPECT_TRUE(WaitFor(3000, [&] { return window->Caption() == "1. KV61-E5P_11000020_Ф-12_Б-1"; }))
        << window->Caption().toStdString();
    EXPECT_EQ(window->DevAdres(), 1);
    EXPECT_EQ(window->sb->Panel(0)->Text(), "Спецификация: 11000020");
    EXPECT_TRUE(WaitFor(3000, [&] { return window->isEnabled(); }));
    KeepGrab(Main(), QStringLiteral("e5p-pty.png"));
    CloseFrame(window.data());
}

TEST_F(KV61E5PLine, SettingsGoToAFileAndBackBehindTheConfigurationPassword)
{
    QPointer<TfrmKV61_DevMain> window = OpenRelay();
    ASSERT_TRUE(window);
    EXPECT_EQ(SaveSettings(window, "relay.set"), SettingsLines());
    // The known registers first, then those of the configuration and settings trees.
    EXPECT_EQ(SettingsLines().mid(0, cFirstSettingsLines.size()), cFirstSettingsLines);
    EXPECT_TRUE(SettingsLines().contains("DI4_T_Work=$0A00"));
    EXPECT_TRUE(SettingsLines().contains("ZNZ2_2_K_Return=$5F00"));
    EXPECT_EQ(window->Info()->GetStorageStrValue("DataFlow\\UstToFile"), DataFile("relay.set"));
    // The first dialog starts in the documents folder (the program folder is read-only), the next in the
    // folder of the file stored.
    ASSERT_EQ(fDialogTitles.value(0), "Сохранить настройки как ...");
    EXPECT_NE(fDialogDirs.value(0), fData.path());
    EXPECT_EQ(SaveSettings(window, "again.set"), SettingsLines());
    EXPECT_EQ(fDialogDirs.value(1), fData.path());

    // Two settings changed in the file go to the relay with the configuration password only.
    QStringList changed = SettingsLines();
    changed[3] = "CONFIG_KTT=$C800";
    changed[6] = "MTZ1_1_I_Work=$E803";
    WriteLines(DataFile("relay.set"), changed);
    AnswerDialogs(DataFile("relay.set"));
    qsizetype from = RequestCount();
    AnswerPassword("1111");
    Click(window, "mmLoadUstFromPC");
    EXPECT_TRUE(fSlave.RelaySimRequests().mid(from).contains("01 03 00 2A 00 02 E5 C3"));
    EXPECT_TRUE(Writes(from).isEmpty()) << Writes(from).join('\n').toStdString();
    EXPECT_FALSE(Accepted(window));

    from = RequestCount();
    AnswerPassword("2222");
    Click(window, "mmLoadUstFromPC");
    ASSERT_TRUE(WaitWrites(from, SettingsRegs())) << BoxTexts().toStdString();
    EXPECT_EQ(fSlave.RelaySimRequests().mid(from).value(0), "01 03 00 2A 00 02 E5 C3");
    EXPECT_TRUE(Writes(from).contains("01 10 00 50 00 01 02 00 C8 AB 96")) << Writes(from).join('\n').toStdString();
    // Each register once, every reply taken: the transfer is accepted.
    EXPECT_EQ(Writes(from).size(), SettingsRegs()) << Writes(from).join('\n').toStdString();
    EXPECT_TRUE(Accepted(window)) << BoxTexts().toStdString();
    EXPECT_EQ(window->Info()->GetStorageStrValue("DataFlow\\SetFromFile"), DataFile("relay.set"));
    EXPECT_EQ(SaveSettings(window, "check.set").mid(1), changed.mid(1));

    // A cancelled dialog transfers nothing, and the page in front, the information page, is read again.
    window->MainPgc()->pgc->SetActivePage(window->MainPgc()->tsInfo);
    Settle(800);
    AnswerDialogs(QString());
    from = RequestCount();
    Click(window, "mmLoadUstFromPC");
    EXPECT_TRUE(Writes(from).isEmpty());
    EXPECT_TRUE(fSlave.RelaySimRequests().mid(from).contains("01 03 00 08 00 07 85 CA"));
    EXPECT_FALSE(Accepted(window));
    EXPECT_TRUE(Boxes().empty()) << BoxTexts().toStdString();
    CloseFrame(window.data());
}

TEST_F(KV61E5PLine, SaveAllWritesTheConfigurationAfterTheSettingsAndLoadAllFollowsTheSettings)
{
    QPointer<TfrmKV61_DevMain> window = OpenRelay();
    ASSERT_TRUE(window);
    // Cancelling the settings file writes neither file.
    AnswerDialogs(QString());
    Click(window, "mmSaveAllToPC");
    EXPECT_EQ(fDialogs, 1);
    EXPECT_FALSE(QFile::exists(DataFile("relay.con")));

    AnswerDialogs(DataFile("relay.set"));
    Click(window, "mmSaveAllToPC");
    ASSERT_TRUE(WaitFor(5000, [&] { return QFile::exists(DataFile("relay.con")); }));
    EXPECT_EQ(fDialogs, 2);
    EXPECT_EQ(Lines(DataFile("relay.set")), SettingsLines());
    EXPECT_EQ(Lines(DataFile("relay.con")), SettingsLines());

    // Load all: the settings, then the configuration file of the same name.
    QStringList config = SettingsLines();
    config[5] = "CONFIG_KTN=$2C01";
    WriteLines(DataFile("relay.con"), config);
    AnswerPassword("2222");
    qsizetype loaded = RequestCount();
    Click(window, "mmLoadAllFromPC");
    ASSERT_TRUE(WaitWrites(loaded, SettingsRegs() + 1)) << BoxTexts().toStdString();
    EXPECT_TRUE(Accepted(window));
    EXPECT_EQ(SaveSettings(window, "check.set").value(5), "CONFIG_KTN=$2C01");
    // Without a configuration file of that name only the settings load.
    ASSERT_TRUE(QFile::remove(DataFile("relay.con")));
    loaded = RequestCount();
    Click(window, "mmLoadAllFromPC");
    EXPECT_TRUE(WaitWrites(loaded, SettingsRegs()));
    Settle(1000);
    EXPECT_EQ(Writes(loaded).size(), SettingsRegs());

    // A transfer the password refuses loads no configuration.
    WriteLines(DataFile("relay.con"), SettingsLines());
    AnswerDialogs(DataFile("relay.set"));
    window->Info()->ResetPasswordAccess();
    AnswerPassword("1111");
    const qsizetype from = RequestCount();
    Click(window, "mmLoadAllFromPC");
    EXPECT_FALSE(Accepted(window));
    EXPECT_TRUE(Writes(from).isEmpty());
    CloseFrame(window.data());
}

TEST_F(KV61E5PLine, DefaultSettingsAreKeptPerRatedCurrentVariant)
{
    QPointer<TfrmKV61_DevMain> window = OpenRelay();
    ASSERT_TRUE(window);
    TKV61Common_Info* info = window->Info();
    Click(window, "mmSaveDefUstToPC");
    const QString stored2 = info->GetStorageStrValue("DefConfig_DevUst\\setDefValues_2");
    EXPECT_EQ(stored2.split("\r\n", Qt::SkipEmptyParts), SettingsLines());

    info->SetVirtualSpec("11000050");
    Settle(800);
    ASSERT_EQ(info->Spec(), "11000050");
    Click(window, "mmSaveDefUstToPC");
    EXPECT_FALSE(info->GetStorageStrValue("DefConfig_DevUst\\setDefValues_5").isEmpty());
    EXPECT_EQ(info->GetStorageStrValue("DefConfig_DevUst\\setDefValues_2"), stored2);

    // Load: the question first; No sends nothing.
    qsizetype from = RequestCount();
    AnswerPassword("2222");
    AnswerBoxes({IDNO});
    Click(window, "mmLoadDefUstFromPC");
    EXPECT_TRUE(Writes(from).isEmpty());
    EXPECT_FALSE(Accepted(window));
    // Yes with a stored value writes it.
    AnswerPassword("2222");
    AnswerBoxes({IDYES});
    Click(window, "mmLoadDefUstFromPC");
    EXPECT_TRUE(WaitWrites(from, SettingsRegs())) << BoxTexts().toStdString();
    EXPECT_TRUE(Accepted(window));
    CloseFrame(window.data());
}

TEST_F(KV61E5PLine, DefaultSettingsNeedTheSeventhCharacterOfTheTypeCode)
{
    QPointer<TfrmKV61_DevMain> window = OpenRelay();
    ASSERT_TRUE(window);
    TKV61Common_Info* info = window->Info();
    info->SetVirtualSpec("1100");
    Settle(800);
    ASSERT_EQ(info->Spec().trimmed(), "1100");

    QStringList errors;
    const TExceptionHandler previous =
        SetApplicationExceptionHandler([&](const Exception& e) { errors << e.Message(); });
    qsizetype from = RequestCount();
    Click(window, "mmSaveDefUstToPC");
    EXPECT_EQ(errors, QStringList{"Error: Default settings need the 7th character of the specification code"});
    EXPECT_TRUE(Writes(from).isEmpty());

    AnswerPassword("2222");
    AnswerBoxes({IDYES});
    Click(window, "mmLoadDefUstFromPC");
    EXPECT_EQ(errors.value(1), "Error: Default settings were not found in DB");
    EXPECT_TRUE(Writes(from).isEmpty());
    SetApplicationExceptionHandler(previous);
    CloseFrame(window.data());
}

TEST_F(KV61E5PLine, FactorySettingsWithTheInformationTabInFrontTakeTheConfigurationPassword)
{
    QPointer<TfrmKV61_DevMain> window = OpenRelay();
    ASSERT_TRUE(window);
    // The information tab in front: its pages have no password key.
    window->MainPgc()->pgc->SetActivePage(window->MainPgc()->tsInfo);
    window->Info()->KVPasswordKey = 0;
    const qsizetype from = RequestCount();
    AnswerPassword("1111");
    Click(window, "mmDefaultUstToDev");
    EXPECT_TRUE(Writes(from).isEmpty());
    EXPECT_TRUE(fSlave.RelaySimRequests().mid(from).contains("01 03 00 2A 00 02 E5 C3"));

    AnswerPassword("2222");
    AnswerBoxes({IDNO});
    Click(window, "mmDefaultUstToDev");
    EXPECT_TRUE(Writes(from).isEmpty());

    AnswerBoxes({IDYES});
    Click(window, "mmDefaultUstToDev");
    // The factory bytes of the model database go to the relay.
    EXPECT_TRUE(WaitWrites(from, SettingsRegs())) << BoxTexts().toStdString();
    EXPECT_TRUE(Writes(from).contains("01 10 00 50 00 01 02 00 64 AB EB")) << Writes(from).join('\n').toStdString();
    CloseFrame(window.data());
}

TEST_F(KV61E5PLine, TheConfiguratorStoresTheRelaysSettingsInTheDataFolderCopy)
{
    QPointer<TfrmKV61_DevMain> window = OpenRelay();
    ASSERT_TRUE(window);
    QStringList changed = SettingsLines();
    changed[4] = "CONFIG_KTT0=$1400";
    WriteLines(DataFile("relay.set"), changed);
    AnswerDialogs(DataFile("relay.set"));
    const qsizetype from = RequestCount();
    AnswerPassword("2222");
    Click(window, "mmLoadUstFromPC");
    ASSERT_TRUE(WaitWrites(from, SettingsRegs()));

    Click(window, "mmSaveUstAsDefault");
    Click(window, "mmDevDataToEmul");
    TFDConnection* db = window->Info()->GetDevDBCon();
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->ExecSQLScalar("SELECT hex(DevUstData) FROM RegData WHERE RegName = 'CONFIG_KTT0'").toString(), "0014");
    EXPECT_EQ(db->ExecSQLScalar("SELECT hex(EmulData) FROM RegData WHERE RegName = 'CONFIG_KTT0'").toString(), "0014");
    // The shipped model is untouched.
    TSQLiteConnection shipped;
    shipped.Open(QStringLiteral(VORNA_TEST_PLUGIN_DIR "/KV61/KV61_E5P.db"), TSQLiteConnection::TOpenMode::ReadOnly);
    TSQLiteStatement st(shipped, "SELECT hex(DevUstData) FROM RegData WHERE RegName = 'CONFIG_KTT0'");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.Column(0).toString(), "000A");
    CloseFrame(window.data());
}

TEST_F(KV61E5PLine, DeviceObjectsAtTwoAddressesHaveAWindowEach)
{
    StartE5P();
    ASSERT_EQ(MainScan->FoundDevices().size(), 1);
    TKVDevInfo* descriptor = nullptr;
    for (int i = 0; i < DevInfoList()->Count(); ++i)
        if (DevInfoList()->Items(i)->DeviceName() == "KV61-E5P") descriptor = DevInfoList()->Items(i);
    ASSERT_NE(descriptor, nullptr);
    QList<QPointer<QWidget>> windows;
    for (std::uint8_t adres : {1, 2}) {
        QObject* info = descriptor->CreateDevInfo(adres);
        ASSERT_NE(info, nullptr);
        windows << descriptor->CreateDevForm(Main(), info);
        ASSERT_TRUE(windows.last());
        info->setParent(windows.last());
    }
    WaitFor(2000, [&] { return windows[1]->objectName() == "frmKV61_E5P_2"; });
    EXPECT_EQ(windows[0]->objectName(), "frmKV61_E5P_1");
    EXPECT_EQ(windows[1]->objectName(), "frmKV61_E5P_2");
    for (const QPointer<QWidget>& w : windows)
        CloseFrame(w);
}
