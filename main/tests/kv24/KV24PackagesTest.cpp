// The KV24-SQZ device window opened from the program's emulated-device list: name, caption, size, status
// bar, information page, model menu and configurator shortcut; its hooks, register lists and emulation
// copy; and its file commands in emulation (settings files, default settings, the folder import of
// configuration presets).

#include "KV24Fixture.h"

#include "ActnList.h"
#include "KV61/KV61Forms/uKV61_frmDevInfo.h"
#include "SQLite.h"
#include "TMBReg.h"
#include "ValEdit.h"
#include "uBaseTextViewer.h"
#include "uKVPaths.h"

#include <QDir>

using namespace kv24;

namespace {

class KV24Emulated : public KV24Windows
{
protected:
    void SetUp() override
    {
        KV24Windows::SetUp();
        // The forms database's "Main" rows are the KV61-E5P window's: the KV24-SQZ window keeps its own
        // start visibility without them.
        TSQLiteConnection db;
        db.Open(fProg.filePath(QStringLiteral("KV610Forms.db")), TSQLiteConnection::TOpenMode::ReadWrite);
        db.ExecScript(QStringLiteral("DELETE FROM Storage WHERE Section = 'Main';"));
    }
    // The column of a register in the data folder's copy of the model database.
    QByteArray StoredInCopy(const QString& Column, const QString& RegName) const
    {
        const QString copy = TKVPaths::DataDir() + QStringLiteral("/DevMap/KV24/KV24_SQZ.db");
        if (!QFile::exists(copy)) return "<no copy>";
        TSQLiteConnection db;
        db.Open(copy, TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement st(db, QStringLiteral("SELECT %1 FROM RegData WHERE RegName = ?").arg(Column));
        st.Bind(1, RegName);
        return st.Step() ? st.Column(0).toByteArray() : QByteArray("<no row>");
    }
    // The caption of the next modal window, which is then closed.
    QString NextModalCaption()
    {
        fModalCaption.clear();
        WhenModal<TBaseTextViewer>([this](TBaseTextViewer* f) {
            fModalCaption = f->Caption();
            f->Close();
        });
        return {};
    }
    QString fModalCaption;
};

TEST_F(KV24Emulated, TheWindowOpensWithItsIdentityInformationPageAndMenus)
{
    Main()->resize(1400, 1000);
    QPointer<TfrmKV61_DevMain> window = OpenEmulatedWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Name(), "frmKV24_SQ_Emul");
    EXPECT_STREQ(window->metaObject()->className(), "TfrmKV24_SQZ");
    EXPECT_EQ(window->Caption(), "KV24-SQ - (Эмуляция)");
    EXPECT_EQ(window->ClientWidth(), 1016);
    EXPECT_EQ(window->ClientHeight(), 600);
    EXPECT_EQ(window->sb->Panel(0)->Text(), "Спецификация: 111");
    EXPECT_EQ(window->sb->Panel(1)->Text(), "Серийный №: 0000125");
    EXPECT_EQ(window->sb->Panel(2)->Text(), "Версия ПО CPU: 1.05");
    EXPECT_EQ(window->DevAdres(), 0);
    EXPECT_EQ(window->DevName(), "KV24-SQ");

    TfrmMain61_Pgc* pgc = window->MainPgc();
    ASSERT_NE(pgc, nullptr);
    auto* info = window->findChild<TKV61_frmDevInfo*>();
    ASSERT_NE(info, nullptr);
    pgc->pgc->SetActivePage(pgc->tsInfo);
    ASSERT_TRUE(WaitFor(3000, [&] {
        return info->lstPoVer->Strings()->Count() >= 2 &&
               info->lstPoVer->Strings()->ValueFromIndex(0) == "1.05";
    }));
    EXPECT_EQ(info->lstPoVer->Strings()->ValueFromIndex(1), "0000125");
    ASSERT_GE(info->lstSpec->Strings()->Count(), 4);
    EXPECT_EQ(info->lstSpec->Strings()->Strings(0), "KV24-SQ=111");
    EXPECT_EQ(info->lstSpec->Strings()->Strings(1), "Аналоговые входы=3I + 3I0");
    EXPECT_EQ(info->lstSpec->Strings()->Strings(2), "Напряжение DI==220 В");
    EXPECT_EQ(info->lstSpec->Strings()->Strings(3), "Дешунтирование=Нет");

    EXPECT_EQ(Item(window, "mniKV61")->Caption(), "KV24-SQ");
    EXPECT_EQ(Item(window, "mmSaveUstToPC")->Caption(), "Сохранить уставки KV24-SQ на ПК");
    for (const char* visible :
         {"mmSaveUstToPC", "mmLoadUstFromPC", "mmLoadDefUstFromPC", "mnuExportUstToPC", "mnuImportUstFromPC"})
        EXPECT_TRUE(Item(window, visible)->Visible()) << visible;
    for (const char* hidden :
         {"mmSaveDefUstToPC", "mmSaveConfigToPC", "mmLoadConfigFromPC", "mmDefaultUstToDev", "mmSaveAllToPC",
          "mmLoadAllFromPC", "mmLoadConfigFromDir", "mnuPrepare_Export_Captions", "mnuOnlyExtraFunc",
          "mnuOnlyCurrentPage", "mmSepConfig", "mmConfigurator"})
        EXPECT_FALSE(Item(window, hidden)->Visible()) << hidden;
    QAction* configurator = window->GetActionManager()->FindAction(QStringLiteral("actConfiguratorView"));
    ASSERT_NE(configurator, nullptr);
    EXPECT_EQ(configurator->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F10));
    configurator->trigger();
    EXPECT_TRUE(Item(window, "mmConfigurator")->Visible());
    EXPECT_EQ(Item(window, "mmConfigurator")->Caption(), "Конфигуратор");
    configurator->trigger();
    EXPECT_FALSE(Item(window, "mmConfigurator")->Visible());

    EXPECT_TRUE(WaitFor(3000, [&] { return window->isEnabled(); }));
    KeepGrab(Main(), QStringLiteral("kv24-sqz-emul.png"));
    CloseFrame(window.data());
    EXPECT_TRUE(Boxes().empty()) << BoxTexts().toStdString();
}

TEST_F(KV24Emulated, HooksRegisterListsAndTheEmulationCopy)
{
    QPointer<TfrmKV61_DevMain> window = OpenEmulatedWindow();
    ASSERT_TRUE(window);
    // The earth-fault currents are typed by hardware variant.
    TMBReg znz, mtz;
    znz.SetName(QStringLiteral("ZNZ1_I_Work"));
    mtz.SetName(QStringLiteral("MTZ1_T_Work"));
    mtz.SetRegTypeName(QStringLiteral("NUM_T"));
    EXPECT_EQ(window->GetRegTypeName(&znz, QString(), QString()), "F_ZNZ_I1");
    EXPECT_EQ(window->GetRegTypeName(&znz, QString(), QStringLiteral("211")), "F_ZNZ_I2");
    EXPECT_EQ(window->GetRegTypeName(&mtz, QString(), QStringLiteral("211")), "NUM_T");
    // No page carries key 4; the pages of keys 1 and 2 come with their units.
    int keys = -1;
    QMetaObject::invokeMethod(window, "GetFramesByPassword", Q_RETURN_ARG(int, keys), Q_ARG(int, 4));
    EXPECT_EQ(keys, 0);

    // The register list of the information tab: nothing.
    window->MainPgc()->pgc->SetActivePage(window->MainPgc()->tsInfo);
    Item(window, "mmShowRegListOfPage")->Click();
    Settle();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The total register list: every configuration and settings register.
    NextModalCaption();
    Item(window, "mmShowTotalRegList")->Click();
    ASSERT_TRUE(WaitFor(5000, [&] { return !fModalCaption.isEmpty(); }));
    EXPECT_EQ(fModalCaption, "TotalRegList, Count: 133");
    QStringList total;
    QMetaObject::invokeMethod(window, "TotalRegLines", Q_RETURN_ARG(QStringList, total));
    EXPECT_EQ(total.value(0), "MTZ1_DI_Block=$0002");
    EXPECT_TRUE(total.contains("MTZ1_T_Work=$0064"));

    // The erase commands send nothing in emulation.
    for (const char* erase : {"mmClearLogAlarmClick", "mmClearLogEventClick", "mmClearOscilClick"})
        EXPECT_TRUE(QMetaObject::invokeMethod(window, erase)) << erase;

    // The device's values go to the emulation data of the data folder's copy.
    Click(window, "mmDevDataToEmul");
    EXPECT_TRUE(WaitFor(5000, [&] {
        return StoredInCopy("EmulData", "MTZ1_T_Work") == QByteArray::fromHex("0064");
    })) << StoredInCopy("EmulData", "MTZ1_T_Work").toHex().toStdString();
    CloseFrame(window.data());
    EXPECT_TRUE(Boxes().empty()) << BoxTexts().toStdString();
}

TEST_F(KV24Emulated, SettingsFilesAndDefaultSettings)
{
    QPointer<TfrmKV61_DevMain> window = OpenEmulatedWindow();
    ASSERT_TRUE(window);
    // Saving the settings: the device line, then the settings registers in address order, bytes first
    // byte first.
    AnswerDialogs(DataFile("relay.set"));
    Click(window, "mmSaveUstToPC");
    ASSERT_TRUE(WaitFor(5000, [&] { return QFile::exists(DataFile("relay.set")); }));
    const QStringList lines = Lines(DataFile("relay.set"));
    ASSERT_EQ(lines.size(), 68);
    EXPECT_EQ(lines.mid(0, 4), (QStringList{"KV24-SQ_111", "Ktt=$0064", "Ktt0=$000A", "Ktn0=$0064"}));
    EXPECT_TRUE(lines.contains("MTZ1_T_Work=$0064"));
    EXPECT_TRUE(lines.contains("ZNZ1_I_Work=$000A"));
    EXPECT_EQ(window->Info()->GetStorageStrValue("DataFlow\\UstToFile"), DataFile("relay.set"));
    EXPECT_EQ(window->sb->Panel(3)->Text(), DataFile("relay.set"));
    // Without a stored file the dialog started in the user's data folder.
    EXPECT_EQ(fDialogDirs.value(0), QDir(TKVPaths::DataDir()).path());

    // Save all: the settings file, then the configuration beside it without a second dialog.
    AnswerDialogs(QString());
    Click(window, "mmSaveAllToPC");
    EXPECT_FALSE(QFile::exists(DataFile("all.con")));
    AnswerDialogs(DataFile("all.set"));
    const int dialogs = fDialogs;
    Click(window, "mmSaveAllToPC");
    ASSERT_TRUE(WaitFor(5000, [&] { return QFile::exists(DataFile("all.con")); }));
    EXPECT_EQ(fDialogs, dialogs + 1);
    const QStringList config = Lines(DataFile("all.con"));
    EXPECT_EQ(config.value(0), "KV24-SQ_111");
    EXPECT_EQ(config.size(), 67);
    EXPECT_TRUE(config.contains("KL1_Mode=$0000"));
    EXPECT_TRUE(config.contains("KL2_Signal_Function=$0100")); // bit 8: overcurrent stage 1

    // The hidden save of the default settings keeps the text in the model's storage.
    QMetaObject::invokeMethod(window, "SaveConfigFromKV24", Q_ARG(QString, QString()),
                              Q_ARG(QString, QString()), Q_ARG(QString, QStringLiteral("setDefValues")),
                              Q_ARG(QString, QStringLiteral("DevUst")), Q_ARG(QString, QString()));
    Settle();
    EXPECT_EQ(window->Info()->GetStorageStrValue("DefConfig_DevUst\\setDefValues").split("\r\n").value(0),
              "KV24-SQ_111");

    // Loading the default settings of variant 1 asks first; "no" loads nothing.
    const size_t boxes = Boxes().size();
    AnswerBoxes({IDNO});
    LoadSteps(window, QString(), QString(), QStringLiteral("setDefValues"), QStringLiteral("DevSet"));
    ASSERT_EQ(Boxes().size(), boxes + 1);
    EXPECT_EQ(Boxes().back().Text,
              "Все уставки в устройстве будут заменены заводскими значениями. Продолжить?");
    EXPECT_FALSE(Accepted(window));
    AnswerBoxes({IDYES});
    LoadSteps(window, QString(), QString(), QStringLiteral("setDefValues"), QStringLiteral("DevSet"));
    EXPECT_TRUE(WaitFor(5000, [&] { return Accepted(window); })) << BoxTexts().toStdString();
    EXPECT_EQ(Boxes().back().Text, "Загружены уставки по умолчанию");
    EXPECT_EQ(window->sb->Panel(3)->Text(), "");
    // Without stored default settings for the variant nothing loads, and the window says so.
    window->Info()->SetMapStorageStrValue(QStringLiteral("DefConfig_DevSet\\setDefValues_1"), QString());
    const size_t asked = Boxes().size();
    AnswerBoxes({IDYES});
    LoadSteps(window, QString(), QString(), QStringLiteral("setDefValues"), QStringLiteral("DevSet"));
    EXPECT_FALSE(Accepted(window));
    ASSERT_EQ(Boxes().size(), asked + 2) << BoxTexts().toStdString();
    EXPECT_TRUE(Boxes().back().Text.contains(QStringLiteral("не найдены"))) << Boxes().back().Text.toStdString();
    CloseFrame(window.data());
}

// Each hardware variant of the type code loads its own default settings, every line a register of the
// variant (no question about more or fewer registers); variant 3 has no earth-fault stages.
TEST_F(KV24Emulated, EveryHardwareVariantLoadsItsDefaultSettings)
{
    QPointer<TfrmKV61_DevMain> window = OpenEmulatedWindow();
    ASSERT_TRUE(window);
    for (const auto& [spec, current] : {std::pair{"311", "000A"}, std::pair{"211", "00C8"}, std::pair{"111", "00C8"}}) {
        SCOPED_TRACE(spec);
        window->Info()->SetVirtualSpec(QString::fromLatin1(spec));
        ASSERT_TRUE(WaitFor(5000, [&] { return window->Info()->Spec().trimmed() == QLatin1String(spec); }));
        const size_t boxes = Boxes().size();
        AnswerBoxes({IDYES});
        LoadSteps(window, QString(), QString(), QStringLiteral("setDefValues"), QStringLiteral("DevSet"));
        EXPECT_TRUE(WaitFor(5000, [&] { return Accepted(window); })) << BoxTexts().toStdString();
        ASSERT_EQ(Boxes().size(), boxes + 2) << BoxTexts().toStdString();
        EXPECT_EQ(Boxes().back().Text, "Загружены уставки по умолчанию");
        EXPECT_EQ(StoredInCopy("EmulData", "MTZ2_I_Work"), QByteArray::fromHex("03E8"));
        EXPECT_EQ(StoredInCopy("EmulData", "ZNZ1_I_Work"), QByteArray::fromHex(current));
    }
    CloseFrame(window.data());
}

TEST_F(KV24Emulated, PresetsComeFromAFolderOfConfigurationFiles)
{
    QPointer<TfrmKV61_DevMain> window = OpenEmulatedWindow();
    ASSERT_TRUE(window);
    const QString dir = fData.filePath(QStringLiteral("presets"));
    ASSERT_TRUE(QDir().mkpath(dir));
    // "аналог" stands for "Аналогично"; the last name is written with a Cyrillic "С".
    const struct
    {
        QString File;
        const char* Column;
        const char* Value;
    } files[] = {{"KV24W5R-1.con", "KV24W5R_1", "3"},
                 {"аналог 9.con", "KV24W5_9", "4"},
                 {"KV24W5-24С.con", "KV24W5_24C", "$0002"}};
    for (const auto& f : files)
        WriteLines(dir + u'/' + f.File, {"KV24-SQ_111", QStringLiteral("KL1_Mode=") + f.Value});
    // A file without a preset of its name: the list of missing names, and nothing written.
    WriteLines(dir + QStringLiteral("/KV24W5-99.con"), {"KV24-SQ_111", "KL1_Mode=9"});
    NextModalCaption();
    QMetaObject::invokeMethod(window, "LoadConfigFromDir", Q_ARG(QString, dir));
    EXPECT_EQ(fModalCaption, "Not found Values: 1");
    EXPECT_EQ(StoredInCopy("KV24W5_9", "KL1_Mode"), "<no copy>");

    ASSERT_TRUE(QFile::remove(dir + QStringLiteral("/KV24W5-99.con")));
    QMetaObject::invokeMethod(window, "LoadConfigFromDir", Q_ARG(QString, dir));
    ASSERT_TRUE(WaitFor(5000, [&] { return !Boxes().empty(); }));
    EXPECT_EQ(Boxes().back().Text, "Files processed: 3 of 3");
    EXPECT_EQ(StoredInCopy("KV24W5R_1", "KL1_Mode"), QByteArray::fromHex("0003"));
    EXPECT_EQ(StoredInCopy("KV24W5_9", "KL1_Mode"), QByteArray::fromHex("0004"));
    EXPECT_EQ(StoredInCopy("KV24W5_24C", "KL1_Mode"), QByteArray::fromHex("0002"));
    CloseFrame(window.data());
}

} // namespace
