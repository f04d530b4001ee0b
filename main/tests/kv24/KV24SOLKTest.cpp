// The KV24-SOLK device window opened from the program's emulated-device list: identity, tabs, the
// configuration and settings pages filled from the model database and each under its own password, the
// menu's start state, the configurator shortcut, the settings files, default and factory settings; and
// the settings tab over a line against the relay simulator.

#include "KV24Fixture.h"

#include "ActnList.h"
#include "JvPageList.h"
#include "KV61/KV61Forms/ufrm61_DBTreePage.h"
#include "SQLite.h"
#include "TKVComboBox.h"
#include "TKVEdit.h"
#include "TKVSpinEdit.h"
#include "uKVPaths.h"

#include <QAction>
#include <QDir>
#include <QToolBar>

using namespace kv24;

namespace {

class KV24SOLKEmulated : public KV24Windows
{
protected:
    void SetUp() override
    {
        KV24Windows::SetUp();
        // The forms database's "Main" rows are another model's window's.
        TSQLiteConnection db;
        db.Open(fProg.filePath(QStringLiteral("KV610Forms.db")), TSQLiteConnection::TOpenMode::ReadWrite);
        db.ExecScript(QStringLiteral("DELETE FROM Storage WHERE Section = 'Main';"));
    }
    // The window from the emulated list. It opens on the measurement tab; the tests then go to the
    // configuration tab, whose page asks the configuration password at once, answered with ConfigPassword
    // (cancelled when empty).
    QPointer<TfrmKV61_DevMain> OpenSOLK(const QString& ConfigPassword = QString())
    {
        OpenEmulated(QStringLiteral("KV24-SOLK"));
        if (Windows().isEmpty()) return nullptr;
        QPointer<TfrmKV61_DevMain> window = qobject_cast<TfrmKV61_DevMain*>(Windows().last());
        if (!window) return nullptr;
        WaitFor(5000, [&] { return window && window->sb->Panel(2)->Text().endsWith(u"1.02"); });
        EXPECT_EQ(window->MainPgc()->pgc->ActivePage(), window->MainPgc()->tsMeasurements);
        int asked = 0;
        AnswerPassword(ConfigPassword, &asked);
        ChooseTab(window->MainPgc(), window->MainPgc()->tsConfig);
        EXPECT_TRUE(WaitFor(5000, [&] { return asked == 1; })) << "the configuration password was not asked";
        Settle();
        return window;
    }
    // The value of a settings register as a settings file written now shows it.
    QString SavedValue(QWidget* Window, const QString& RegName)
    {
        const QString file = DataFile("check.ust");
        QFile::remove(file);
        AnswerDialogs(file);
        Click(Window, "mmSaveUstToPC");
        WaitFor(5000, [&] { return QFile::exists(file); });
        for (const QString& line : Lines(file))
            if (line.startsWith(RegName + u'=')) return line.mid(RegName.size() + 1);
        return QStringLiteral("<none>");
    }
    // The lines of a settings file of the device's values now, RegName's set to Value.
    QStringList SettingsWith(QWidget* Window, const QString& RegName, const QString& Value)
    {
        SavedValue(Window, RegName);
        QStringList lines = Lines(DataFile("check.ust"));
        for (QString& line : lines)
            if (line.startsWith(RegName + u'=')) line = RegName + u'=' + Value;
        return lines;
    }
    // The device object's password of Key (1 settings, 2 configuration).
    static TKV61_Password* PasswordOf(TfrmKV61_DevMain* Window, int Key)
    {
        for (const auto& password : Window->Info()->Passwords())
            if (password->PasswordKey == Key) return password.get();
        return nullptr;
    }
    static QString Stored(QWidget* Window, const QString& Key)
    {
        return qobject_cast<TfrmKV61_DevMain*>(Window)->Info()->GetStorageStrValue(Key);
    }
    static Tfrm61_DBTreePage* Page(QWidget* Window, const char* Name)
    {
        return Window->findChild<Tfrm61_DBTreePage*>(QString::fromLatin1(Name));
    }
};

TEST_F(KV24SOLKEmulated, TheWindowOpensWithItsTabsPagesAndMenus)
{
    Main()->resize(1400, 1000);
    QPointer<TfrmKV61_DevMain> window = OpenSOLK(QStringLiteral("0005"));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Name(), "frmKV24_SOLK_Emul");
    EXPECT_STREQ(window->metaObject()->className(), "TfrmKV24_SOLK");
    EXPECT_EQ(window->Caption(), "KV24-SOLK - (Эмуляция)");
    EXPECT_EQ(window->ClientWidth(), 1016);
    EXPECT_EQ(window->ClientHeight(), 473);
    EXPECT_EQ(window->sb->Panel(1)->Text(), "Серийный №: 125");
    const int widths[] = {220, 250, 300, 150};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(window->sb->Panel(i)->Width(), widths[i]) << i;
    EXPECT_EQ(window->DevAdres(), 0);
    EXPECT_EQ(window->DevName(), "KV24-SOLK");

    TfrmMain61_Pgc* pgc = window->MainPgc();
    ASSERT_NE(pgc, nullptr);
    EXPECT_FALSE(pgc->tsOscil->TabVisible());
    EXPECT_FALSE(pgc->tsWiring->TabVisible());
    // The window's tool bar joins the main window's while the window is active.
    auto* toolBar = Main()->findChild<QToolBar*>(QStringLiteral("tbKV24_SQ"));
    ASSERT_NE(toolBar, nullptr);
    QStringList tools;
    for (QAction* action : toolBar->actions())
        tools << action->text();
    EXPECT_EQ(tools, (QStringList{"Обновить", "Доступ"}));

    // The configuration page: nine pages in list order, the event-log bits one box each.
    Tfrm61_DBTreePage* config = Page(window, "frmConfig");
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->pgPageList->PageCount(), 9);
    const char* pages[] = {"jvpg_Cfg_AVR_Main",  "jvpg_Cfg_AVR_Permits", "jvpg_Cfg_AVR_TU",
                           "jvpg_Cfg_EL_Common", "jvpg_Cfg_EL_Ready",    "jvpg_Cfg_EL_Run",
                           "jvpg_Cfg_EL_Work",   "jvpg_CFG_EL_DI",       "jvpg_CFG_EL_KL"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(config->pgPageList->Pages(i)->Name(), QString::fromLatin1(pages[i]));
        EXPECT_EQ(config->pgPageList->Pages(i)->Tag(), i);
    }
    QList<int> runBits;
    for (TKVComboBox* box : config->pgPageList->Pages(5)->findChildren<TKVComboBox*>()) {
        EXPECT_EQ(box->RegName(), "CONFLogEvent_AVR");
        runBits << box->BitNumber();
    }
    EXPECT_EQ(runBits, (QList<int>{4, 5, 6, 7}));
    EXPECT_EQ(config->GetKVPasswordKey(), 2);

    // The first tab shown is the configuration's, whose page asked its password ("0005") on opening.
    EXPECT_EQ(pgc->pgc->ActivePage(), pgc->tsConfig);
    ASSERT_TRUE(WaitFor(3000, [&] { return config->WasActive(); }));
    EXPECT_EQ(config->pgTreeView->Items()->Item(0)->Text(), "АВР: основные");

    EXPECT_EQ(Item(window, "mmSaveUstToPC")->Caption(), "Сохранить настройки KV24-SOLK на ПК");
    for (const char* visible : {"mmSaveUstToPC", "mmLoadUstToKV24SQ", "mniLoadDefUstToKV24SQ",
                                "mmSaveDefUstFromPC", "N2", "mmDefaultUstToDev"})
        EXPECT_TRUE(Item(window, visible)->Visible()) << visible;
    for (const char* hidden : {"N1", "mmSaveConfigToKV24SQ", "mmLoadConfigToKV24SQ", "N3", "mmSaveAllToPC",
                               "mmLoadAllFromPC", "mmConfigurator"})
        EXPECT_FALSE(Item(window, hidden)->Visible()) << hidden;
    QAction* configurator = window->GetActionManager()->FindAction(QStringLiteral("actConfiguratorView"));
    ASSERT_NE(configurator, nullptr);
    configurator->trigger();
    EXPECT_TRUE(Item(window, "mmConfigurator")->Visible());
    configurator->trigger();
    EXPECT_FALSE(Item(window, "mmConfigurator")->Visible());

    KeepGrab(Main(), QStringLiteral("kv24-solk-emul.png"));
    CloseFrame(window.data());
}

TEST_F(KV24SOLKEmulated, TheSettingsPageShowsTheTimersAndThePlace)
{
    Main()->resize(1400, 1000);
    QPointer<TfrmKV61_DevMain> window = OpenSOLK();
    ASSERT_TRUE(window);
    TfrmMain61_Pgc* pgc = window->MainPgc();
    ASSERT_NE(pgc, nullptr);
    Tfrm61_DBTreePage* settings = Page(window, "frmSettings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetKVPasswordKey(), 1);
    AnswerPassword(QStringLiteral("0007"));
    ChooseTab(pgc, pgc->tsSetting);
    auto* timer = settings->findChild<TKVSpinEdit*>(QStringLiteral("seAVR1_T_Work"));
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return settings->WasActive(); }));
    EXPECT_TRUE(WaitFor(5000, [&] { return timer->Text() == "0.50"; })) << timer->Text().toStdString();
    EXPECT_EQ(timer->MaxValue(), 300.0);
    EXPECT_EQ(settings->pgTreeView->Items()->Item(0)->Text(), "Выдержки времени");
    EXPECT_EQ(settings->pgTreeView->Items()->Item(1)->Text(), "Место установки");
    // The installation place is shown, and stays disabled once its values have come and the settings
    // password has been granted.
    auto* station = settings->findChild<TKVEdit*>(QStringLiteral("edStation"));
    auto* fider = settings->findChild<TKVEdit*>(QStringLiteral("edFider"));
    ASSERT_TRUE(station && fider);
    EXPECT_TRUE(WaitFor(3000, [&] { return station->Text() == "ПС Северная"; })) << station->Text().toStdString();
    EXPECT_EQ(fider->Text(), "Фидер 12");
    EXPECT_FALSE(station->isEnabled());
    EXPECT_FALSE(fider->isEnabled());
    EXPECT_TRUE(WaitFor(3000, [&] { return !timer->ReadOnly(); }));

    KeepGrab(Main(), QStringLiteral("kv24-solk-settings-emul.png"));
    CloseFrame(window.data());
}

// Each page has its password: the settings password does not open the configuration page, and the
// configuration password does not open the settings page.
TEST_F(KV24SOLKEmulated, EachPageOpensOnlyWithItsOwnPassword)
{
    QPointer<TfrmKV61_DevMain> window = OpenSOLK();
    ASSERT_TRUE(window);
    TfrmMain61_Pgc* pgc = window->MainPgc();
    Tfrm61_DBTreePage* config = Page(window, "frmConfig");
    Tfrm61_DBTreePage* settings = Page(window, "frmSettings");
    ASSERT_TRUE(config && settings);
    auto* scheme = config->findChild<TKVSpinEdit*>(QStringLiteral("seScheme_Number"));
    auto* timer = settings->findChild<TKVSpinEdit*>(QStringLiteral("seAVR1_T_Work"));
    TKV61_Password* configPassword = PasswordOf(window, 2);
    ASSERT_TRUE(scheme && timer && configPassword);
    EXPECT_FALSE(configPassword->Access());
    EXPECT_TRUE(scheme->ReadOnly());

    // The configuration password on the settings tab is refused.
    int asked = 0;
    AnswerPassword(QStringLiteral("0005"), &asked);
    ChooseTab(pgc, pgc->tsSetting);
    ASSERT_TRUE(WaitFor(5000, [&] { return asked == 1 && settings->WasActive(); }));
    Settle();
    EXPECT_TRUE(timer->ReadOnly());
    // The settings password through the access action opens the settings page only.
    AnswerPassword(QStringLiteral("0007"), &asked);
    window->GetActionManager()->FindAction(QStringLiteral("actAccess"))->trigger();
    ASSERT_TRUE(WaitFor(5000, [&] { return asked == 2 && !timer->ReadOnly(); }));
    EXPECT_FALSE(configPassword->Access());
    EXPECT_TRUE(scheme->ReadOnly());

    // Back on the configuration tab its page asks again: "0007" is refused, "0005" grants.
    AnswerPassword(QStringLiteral("0007"), &asked);
    ChooseTab(pgc, pgc->tsConfig);
    ASSERT_TRUE(WaitFor(5000, [&] { return asked == 3; }));
    Settle();
    EXPECT_FALSE(configPassword->Access());
    AnswerPassword(QStringLiteral("0005"), &asked);
    window->GetActionManager()->FindAction(QStringLiteral("actAccess"))->trigger();
    ASSERT_TRUE(WaitFor(5000, [&] { return asked == 4 && configPassword->Access(); }));
    EXPECT_FALSE(scheme->ReadOnly());
    CloseFrame(window.data());
}

TEST_F(KV24SOLKEmulated, SettingsSaveNamesTheDeviceAndItsSettingsRegisters)
{
    QPointer<TfrmKV61_DevMain> window = OpenSOLK();
    ASSERT_TRUE(window);
    const QString file = DataFile("relay.ust");
    AnswerDialogs(file);
    Click(window, "mmSaveUstToPC");
    ASSERT_TRUE(WaitFor(5000, [&] { return QFile::exists(file); }));
    const QStringList lines = Lines(file);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), "KV24-SOLK|211");
    EXPECT_TRUE(lines.contains("UST_AVR1_T_Work=$3200")) << lines.join(u' ').toStdString();
    EXPECT_EQ(lines.size(), 1 + 22 + 6);
    EXPECT_FALSE(lines.join(u' ').contains(u"INFO_"));
    EXPECT_EQ(Stored(window, "DataFlow\\UstToFile"), file);
    EXPECT_EQ(fDialogs, 1);
    // Without a stored file the dialog started in the user's data folder.
    EXPECT_EQ(fDialogDirs.value(0), QDir(TKVPaths::DataDir()).path());

    // "Save all": a cancelled dialog writes nothing; an accepted one writes the configuration file beside
    // the settings file without a second dialog.
    AnswerDialogs(QString());
    Click(window, "mmSaveAllToPC");
    EXPECT_FALSE(QFile::exists(DataFile("all.con")));
    AnswerDialogs(DataFile("all.ust"));
    const int dialogs = fDialogs;
    Click(window, "mmSaveAllToPC");
    ASSERT_TRUE(WaitFor(5000, [&] { return QFile::exists(DataFile("all.con")); }));
    EXPECT_EQ(fDialogs, dialogs + 1);
    EXPECT_EQ(Lines(DataFile("all.con")), Lines(DataFile("all.ust")));

    // A cancelled open dialog writes nothing and keeps the stored file.
    AnswerDialogs(QString());
    AnswerPassword(QStringLiteral("0005"));
    Click(window, "mmLoadUstToKV24SQ");
    Settle(500);
    EXPECT_FALSE(window->property("IsConfigAccepted").toBool());
    EXPECT_EQ(Stored(window, "DataFlow\\SetFromFile"), "");
    CloseFrame(window.data());
}

// Loading a settings file asks the configuration password, re-read first; "load all" takes the
// configuration file beside it only after an accepted load and only when it is there.
TEST_F(KV24SOLKEmulated, LoadsWriteTheFileUnderTheConfigurationPassword)
{
    QPointer<TfrmKV61_DevMain> window = OpenSOLK();
    ASSERT_TRUE(window);
    WriteLines(DataFile("relay.ust"), SettingsWith(window, "UST_AVR1_T_Work", "$6400"));
    fDialogs = 0;
    AnswerDialogs(DataFile("relay.ust"));
    int asked = 0;
    AnswerPassword(QStringLiteral("0007"), &asked);
    Click(window, "mmLoadUstToKV24SQ");
    ASSERT_TRUE(WaitFor(5000, [&] { return asked == 1; }));
    Settle();
    EXPECT_FALSE(window->property("IsConfigAccepted").toBool());
    EXPECT_EQ(fDialogs, 0);
    EXPECT_EQ(SavedValue(window, "UST_AVR1_T_Work"), "$3200");

    AnswerDialogs(DataFile("relay.ust"));
    AnswerPassword(QStringLiteral("0005"), &asked);
    Click(window, "mmLoadUstToKV24SQ");
    ASSERT_TRUE(WaitFor(5000, [&] { return window->property("IsConfigAccepted").toBool(); }))
        << BoxTexts().toStdString();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Stored(window, "DataFlow\\SetFromFile"), DataFile("relay.ust"));
    EXPECT_EQ(SavedValue(window, "UST_AVR1_T_Work"), "$6400");

    // Load all: without "relay.con" the settings file only; with it, the configuration file after it.
    WriteLines(DataFile("relay.ust"), SettingsWith(window, "UST_AVR1_T_Work", "$1400"));
    AnswerDialogs(DataFile("relay.ust"));
    Click(window, "mmLoadAllFromPC");
    ASSERT_TRUE(WaitFor(5000, [&] { return SavedValue(window, "UST_AVR1_T_Work") == "$1400"; }));
    WriteLines(DataFile("relay.con"), SettingsWith(window, "UST_AVR1_T_Work", "$9600"));
    AnswerDialogs(DataFile("relay.ust"));
    const int dialogs = fDialogs;
    Click(window, "mmLoadAllFromPC");
    Settle(1000);
    EXPECT_EQ(fDialogs, dialogs + 1);
    EXPECT_EQ(SavedValue(window, "UST_AVR1_T_Work"), "$9600");
    CloseFrame(window.data());
}

// Default settings kept in the model's storage, the factory settings written under the password of the
// current key, and the device's values kept as factory settings or as emulation data.
TEST_F(KV24SOLKEmulated, DefaultAndFactorySettings)
{
    QPointer<TfrmKV61_DevMain> window = OpenSOLK(QStringLiteral("0005"));
    ASSERT_TRUE(window);
    // The model ships default settings: every settings register at its factory value.
    const QString shipped = Stored(window, "DefConfig_DevUst\\setDefValues");
    EXPECT_EQ(shipped.split(QStringLiteral("\r\n")).size(), 1 + 22 + 6) << shipped.toStdString();
    Click(window, "mniLoadDefUstToKV24SQ");
    ASSERT_TRUE(WaitFor(5000, [&] { return window->property("IsConfigAccepted").toBool(); }))
        << BoxTexts().toStdString();
    EXPECT_EQ(SavedValue(window, "UST_AVR1_T_Work"), "$C800");

    Click(window, "mmSaveDefUstFromPC");
    const QString stored = Stored(window, "DefConfig_DevUst\\setDefValues");
    ASSERT_TRUE(stored.contains("UST_AVR1_T_Work=$C800")) << stored.toStdString();
    // The load writes exactly the stored text.
    const QString defaults = SettingsWith(window, "UST_AVR1_T_Work", "$2800").join(QStringLiteral("\r\n"));
    window->Info()->SetMapStorageStrValue(QStringLiteral("DefConfig_DevUst\\setDefValues"), defaults);
    Click(window, "mniLoadDefUstToKV24SQ");
    ASSERT_TRUE(WaitFor(5000, [&] { return window->property("IsConfigAccepted").toBool(); }))
        << BoxTexts().toStdString();
    EXPECT_EQ(SavedValue(window, "UST_AVR1_T_Work"), "$2800");

    // After the settings load the current key is the configuration's: the factory write asks "0005".
    // A refused password writes nothing; "no" to the question writes nothing; "yes" writes the factory
    // bytes.
    int asked = 0;
    AnswerPassword(QStringLiteral("0007"), &asked);
    ASSERT_NE(PasswordOf(window, 2), nullptr);
    PasswordOf(window, 2)->SetAccess(false);
    Click(window, "mmDefaultUstToDev");
    ASSERT_TRUE(WaitFor(5000, [&] { return asked == 1; }));
    Settle();
    EXPECT_EQ(SavedValue(window, "UST_AVR1_T_Work"), "$2800");
    AnswerPassword(QStringLiteral("0005"), &asked);
    AnswerBoxes({IDNO});
    Click(window, "mmDefaultUstToDev");
    ASSERT_TRUE(WaitFor(5000, [&] { return asked == 2; }));
    Settle();
    EXPECT_EQ(Boxes().back().Text, "Все уставки в устройстве будут заменены заводскими значениями. Продолжить?");
    EXPECT_EQ(SavedValue(window, "UST_AVR1_T_Work"), "$2800");
    AnswerBoxes({IDYES});
    Click(window, "mmDefaultUstToDev");
    EXPECT_TRUE(WaitFor(5000, [&] { return SavedValue(window, "UST_AVR1_T_Work") == "$C800"; }));
    EXPECT_EQ(asked, 2);

    // With no default settings stored the load writes nothing and says so.
    window->Info()->SetMapStorageStrValue(QStringLiteral("DefConfig_DevUst\\setDefValues"), QString());
    const size_t boxes = Boxes().size();
    Click(window, "mniLoadDefUstToKV24SQ");
    ASSERT_TRUE(WaitFor(5000, [&] { return Boxes().size() > boxes; }));
    EXPECT_TRUE(Boxes().back().Text.contains(QStringLiteral("не найдены"))) << Boxes().back().Text.toStdString();
    EXPECT_FALSE(window->property("IsConfigAccepted").toBool());

    // The configurator's commands keep the device's values: as factory settings, and as the emulated
    // device's data in the data folder's copy of the model database.
    WriteLines(DataFile("relay.ust"), SettingsWith(window, "UST_AVR1_T_Work", "$6400"));
    AnswerDialogs(DataFile("relay.ust"));
    Click(window, "mmLoadUstToKV24SQ");
    ASSERT_TRUE(WaitFor(5000, [&] { return SavedValue(window, "UST_AVR1_T_Work") == "$6400"; }));
    Click(window, "mmSaveUstAsDefault");
    Click(window, "mmDevDataToEmul");
    const QString copy = TKVPaths::DataDir() + QStringLiteral("/DevMap/KV24/KV24_SOLK.db");
    ASSERT_TRUE(QFile::exists(copy));
    {
        // Closed before the window goes: a statement left open holds a read lock on the copy, and the
        // window's last store (its pages' places) would wait for it until SQLite gives up.
        TSQLiteConnection db;
        db.Open(copy, TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement st(db, QStringLiteral("SELECT DevUstData, EmulData FROM RegData WHERE RegName = ?"));
        st.Bind(1, QStringLiteral("UST_AVR1_T_Work"));
        ASSERT_TRUE(st.Step());
        EXPECT_EQ(st.Column(0).toByteArray(), QByteArray::fromHex("0064"));
        EXPECT_EQ(st.Column(1).toByteArray(), QByteArray::fromHex("0064"));
    }
    CloseFrame(window.data());
}

} // namespace

namespace {

// Over a line: the relay simulator of the KV24 family answering from a copy of the KV24-SOLK model.
class KV24SOLKLine : public KV24Windows
{
protected:
    QPointer<TfrmKV61_DevMain> OpenRelay()
    {
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty()) {
            ADD_FAILURE() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
            return nullptr;
        }
        const QString model = fData.filePath(QStringLiteral("relay.db"));
        if (!QFile::copy(QStringLiteral(VORNA_TEST_PLUGIN_DIR "/KV24/KV24_SOLK.db"), model)) return nullptr;
        QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
        if (!fSlave.Start(TPtyModbusSlave::RelaySimOptions(
                {model}, {}, fData.path(), {QStringLiteral("--family"), QStringLiteral("KV24")}))) {
            ADD_FAILURE() << fSlave.Error().toStdString();
            return nullptr;
        }
        ScanRange(fSlave.MasterPath(), 1, 3);
        if (MainScan->FoundDevices().size() != 1) return nullptr;
        // The window opens on the measurement tab, which asks no password.
        MainScan->CreateDevForm(0);
        if (Windows().isEmpty()) return nullptr;
        QPointer<TfrmKV61_DevMain> window = qobject_cast<TfrmKV61_DevMain*>(Windows().last());
        if (window) WaitFor(5000, [&] { return window && window->sb->Panel(2)->Text().endsWith(u"1.02"); });
        Settle();
        if (window) EXPECT_EQ(window->MainPgc()->pgc->ActivePage(), window->MainPgc()->tsMeasurements);
        return window;
    }
};

TEST_F(KV24SOLKLine, TheSettingsTabReadsWritesAndSavesTheRelaysTimers)
{
    Main()->resize(1400, 1000);
    QPointer<TfrmKV61_DevMain> window = OpenRelay();
    ASSERT_TRUE(window) << fSlave.RelaySimLog().join('\n').toStdString();
    EXPECT_TRUE(WaitFor(3000, [&] { return window->Caption() == "1. KV24-SOLK_211_Фидер 12_ПС Северная"; }))
        << window->Caption().toStdString();
    EXPECT_EQ(window->DevAdres(), 1);

    TfrmMain61_Pgc* pgc = window->MainPgc();
    ASSERT_NE(pgc, nullptr);
    auto* settings = window->findChild<Tfrm61_DBTreePage*>(QStringLiteral("frmSettings"));
    ASSERT_NE(settings, nullptr);
    AnswerPassword(QStringLiteral("0007"));
    ChooseTab(pgc, pgc->tsSetting);
    auto* timer = settings->findChild<TKVSpinEdit*>(QStringLiteral("seAVR1_T_Work"));
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return timer->Text() == "0.50"; })) << timer->Text().toStdString();

    // A change asks the settings password; "0007" grants it and the value goes to the relay.
    const qsizetype before = RequestCount();
    timer->SetValue(1.0);
    Settle(800);
    settings->btnSave->Click();
    Settle(1500);
    EXPECT_TRUE(WaitFor(5000, [&] { return Writes(before).contains("01 10 00 CA 00 01 02 00 64 B6 11"); }))
        << Writes(before).join('\n').toStdString() << BoxTexts().toStdString();
    EXPECT_TRUE(WaitFor(5000, [&] { return timer->Text() == "1.00"; })) << timer->Text().toStdString();

    AnswerDialogs(DataFile("relay.ust"));
    Click(window, "mmSaveUstToPC");
    WaitFor(5000, [&] { return QFile::exists(DataFile("relay.ust")); });
    EXPECT_TRUE(Lines(DataFile("relay.ust")).contains("UST_AVR1_T_Work=$6400"))
        << Lines(DataFile("relay.ust")).join(u' ').toStdString();
    KeepGrab(Main(), QStringLiteral("kv24-solk-settings-pty.png"));
    CloseFrame(window.data());
}

} // namespace
