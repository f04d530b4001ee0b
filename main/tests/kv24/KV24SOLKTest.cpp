// The KV24-SOLK device window opened from the program's emulated-device list: identity, tabs, the
// configuration and settings pages filled from the model database, the menu's start state, the
// configurator shortcut and the settings file.

#include "KV24Fixture.h"

#include "ActnList.h"
#include "JvPageList.h"
#include "KV61/KV61Forms/ufrm61_DBTreePage.h"
#include "SQLite.h"
#include "TKVComboBox.h"
#include "TKVEdit.h"
#include "TKVSpinEdit.h"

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
    QPointer<TfrmKV61_DevMain> OpenSOLK()
    {
        OpenEmulated(QStringLiteral("KV24-SOLK"));
        if (Windows().isEmpty()) return nullptr;
        QPointer<TfrmKV61_DevMain> window = qobject_cast<TfrmKV61_DevMain*>(Windows().last());
        if (window) WaitFor(5000, [&] { return window && window->sb->Panel(2)->Text().endsWith(u"1.02"); });
        return window;
    }
    static Tfrm61_DBTreePage* Page(QWidget* Window, const char* Name)
    {
        return Window->findChild<Tfrm61_DBTreePage*>(QString::fromLatin1(Name));
    }
};

TEST_F(KV24SOLKEmulated, TheWindowOpensWithItsTabsPagesAndMenus)
{
    Main()->resize(1400, 1000);
    QPointer<TfrmKV61_DevMain> window = OpenSOLK();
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

    // A guarded page asks its password when it is first shown: the configuration password here.
    AnswerPassword(QStringLiteral("0005"));
    pgc->pgc->SetActivePage(pgc->tsConfig);
    ASSERT_TRUE(WaitFor(3000, [&] { return config->WasActive(); }));
    Settle(800);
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

TEST_F(KV24SOLKEmulated, DISABLED_TheSettingsPageShowsTheTimersAndThePlace)
{
    QPointer<TfrmKV61_DevMain> window = OpenSOLK();
    ASSERT_TRUE(window);
    TfrmMain61_Pgc* pgc = window->MainPgc();
    ASSERT_NE(pgc, nullptr);
    // The settings page: the timers and the installation place, shown but not editable.
    Tfrm61_DBTreePage* settings = Page(window, "frmSettings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetKVPasswordKey(), 1);
    AnswerPassword(QStringLiteral("0007"));
    pgc->pgc->SetActivePage(pgc->tsSetting);
    auto* timer = settings->findChild<TKVSpinEdit*>(QStringLiteral("seAVR1_T_Work"));
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return settings->WasActive(); }));
    EXPECT_TRUE(WaitFor(5000, [&] { return timer->Text() == "0.50"; })) << timer->Text().toStdString();
    EXPECT_EQ(settings->pgTreeView->Items()->Item(0)->Text(), "Выдержки времени");
    auto* station = settings->findChild<TKVEdit*>(QStringLiteral("edStation"));
    ASSERT_NE(station, nullptr);
    EXPECT_FALSE(station->isEnabled());

    CloseFrame(window.data());
}

TEST_F(KV24SOLKEmulated, DISABLED_SettingsSaveNamesTheDeviceAndItsSettingsRegisters)
{
    QPointer<TfrmKV61_DevMain> window = OpenSOLK();
    ASSERT_TRUE(window);
    const QString file = DataFile("relay.ust");
    AnswerDialogs(file);
    Click(window, "mmSaveUstToPC");
    Settle(1500);
    const QStringList lines = Lines(file);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), "KV24-SOLK|211");
    EXPECT_TRUE(lines.contains("UST_AVR1_T_Work=$3200")) << lines.join(u' ').toStdString();
    EXPECT_EQ(lines.size(), 1 + 22 + 6);
    EXPECT_FALSE(lines.join(u' ').contains(u"INFO_"));
    EXPECT_EQ(fDialogs, 1);

    // A cancelled open dialog writes nothing and keeps the stored file.
    AnswerDialogs(QString());
    AnswerPassword(QStringLiteral("0005"));
    Click(window, "mmLoadUstToKV24SQ");
    Settle(1000);
    EXPECT_FALSE(window->property("IsConfigAccepted").toBool());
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
        MainScan->CreateDevForm(0);
        if (Windows().isEmpty()) return nullptr;
        QPointer<TfrmKV61_DevMain> window = qobject_cast<TfrmKV61_DevMain*>(Windows().last());
        if (window) WaitFor(5000, [&] { return window && window->sb->Panel(2)->Text().endsWith(u"1.02"); });
        Settle();
        return window;
    }
};

TEST_F(KV24SOLKLine, DISABLED_TheSettingsTabReadsWritesAndSavesTheRelaysTimers)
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
    pgc->pgc->SetActivePage(pgc->tsSetting);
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
    KeepGrab(Main(), QStringLiteral("kv24-solk-pty.png"));
    CloseFrame(window.data());
}

} // namespace
