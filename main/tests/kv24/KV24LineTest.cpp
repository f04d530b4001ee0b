// The KV24-SQZ window over a line to the relay simulator of the KV24 family: the scan finds the relay and
// the window captions itself; settings are read into a file and a file is written back (decimal values,
// a bad value refused); a configuration preset goes to the relay behind the settings password and a
// configuration file then holds it; the erase commands carry their guard.

#include "KV24Fixture.h"

#include "DBGrids.h"
#include "KV61/KV61Forms/Units/uKV61_Const.h"
#include "KV61/KV61Forms/uKV61_SelectItemDlg.h"
#include "TDataSet.h"

#include <algorithm>

using namespace kv24;

namespace {

class KV24Line : public KV24Windows
{
protected:
    QPointer<TfrmKV61_DevMain> OpenRelay()
    {
        StartKV24();
        if (HasFatalFailure()) return nullptr;
        return OpenFound();
    }
    QStringList SaveSettings(QWidget* Window, const char* File)
    {
        AnswerDialogs(DataFile(File));
        Click(Window, "mmSaveUstToPC");
        WaitFor(5000, [&] { return QFile::exists(DataFile(File)); });
        return Lines(DataFile(File));
    }
};

TEST_F(KV24Line, TheScanFindsTheRelayAndItsWindowCaptionsItself)
{
    Main()->resize(1400, 1000);
    QPointer<TfrmKV61_DevMain> window = OpenRelay();
    ASSERT_TRUE(window) << fSlave.RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(window->Name(), "frmKV24_SQ_1");
    EXPECT_TRUE(WaitFor(3000, [&] { return window->Caption() == "1. KV24-SQ_111_Фидер 12_ПС Северная"; }))
        << window->Caption().toStdString();
    EXPECT_EQ(window->DevAdres(), 1);
    EXPECT_EQ(window->sb->Panel(1)->Text(), "Серийный №: 0000125");
    EXPECT_TRUE(WaitFor(3000, [&] { return window->isEnabled(); }));
    KeepGrab(Main(), QStringLiteral("kv24-sqz-pty.png"));
    CloseFrame(window.data());
}

TEST_F(KV24Line, SettingsAreReadIntoAFileAndAFileIsWrittenBack)
{
    QPointer<TfrmKV61_DevMain> window = OpenRelay();
    ASSERT_TRUE(window);
    const qsizetype from = RequestCount();
    const QStringList lines = SaveSettings(window, "relay.set");
    ASSERT_EQ(lines.size(), 68) << BoxTexts().toStdString();
    EXPECT_EQ(lines.value(0), "KV24-SQ_111");
    EXPECT_TRUE(lines.contains("MTZ1_T_Work=$0064"));
    // The settings were read from the relay with function 3.
    const QStringList reads = fSlave.RelaySimRequests().mid(from);
    EXPECT_TRUE(std::any_of(reads.begin(), reads.end(), [](const QString& r) {
        return r.startsWith("01 03 00 C8");
    })) << reads.join('\n').toStdString();

    // A value that is neither "$" with two digits a byte nor a decimal word refuses the whole file.
    for (const char* bad : {"MTZ1_T_Work=abc", "MTZ1_T_Work=$096"}) {
        QStringList file = lines;
        file[file.indexOf("MTZ1_T_Work=$0064")] = QString::fromLatin1(bad);
        WriteLines(DataFile("bad.set"), file);
        const qsizetype before = RequestCount();
        LoadSteps(window, KV61::setTitleOpen, ".set", DataFile("bad.set"), "DevSet", KV61::setFilter);
        EXPECT_FALSE(Accepted(window)) << bad;
        EXPECT_TRUE(Writes(before).isEmpty()) << bad;
        EXPECT_TRUE(Boxes().back().Text.contains(QString::fromLatin1(bad))) << BoxTexts().toStdString();
    }
    // A decimal value is written as its word.
    QStringList file = lines;
    file[file.indexOf("MTZ1_T_Work=$0064")] = QStringLiteral("MTZ1_T_Work=150");
    WriteLines(DataFile("good.set"), file);
    const qsizetype before = RequestCount();
    LoadSteps(window, KV61::setTitleOpen, ".set", DataFile("good.set"), "DevSet", KV61::setFilter);
    EXPECT_TRUE(WaitFor(15000, [&] { return Accepted(window); })) << BoxTexts().toStdString();
    EXPECT_TRUE(Writes(before).contains("01 10 00 CD 00 01 02 00 96 36 23"))
        << Writes(before).join('\n').toStdString();
    EXPECT_EQ(Boxes().back().Text, "Уставки загружены из файла:\ngood.set");
    EXPECT_EQ(window->sb->Panel(3)->Text(), DataFile("good.set"));
    EXPECT_TRUE(SaveSettings(window, "check.set").contains("MTZ1_T_Work=$0096"));
    CloseFrame(window.data());
}

TEST_F(KV24Line, APresetGoesToTheRelayAndTheEraseCommandsCarryTheirGuard)
{
    QPointer<TfrmKV61_DevMain> window = OpenRelay();
    ASSERT_TRUE(window);
    WhenModal<TKV61_SelectItemDlg>([](TKV61_SelectItemDlg* d) {
        d->dbgItems->DataSet()->Locate(QStringLiteral("Caption"), QStringLiteral("KV24W5R-1"));
        d->btnOK->Click();
    });
    AnswerPassword("0007");
    AnswerBoxes({IDYES});
    const qsizetype from = RequestCount();
    Click(window, "mmDefaultUstToDev");
    EXPECT_TRUE(WaitFor(20000, [&] { return Accepted(window); })) << BoxTexts().toStdString();
    EXPECT_TRUE(Writes(from).contains("01 10 00 7F 00 01 02 00 01 6C 5F"))
        << Writes(from).join('\n').toStdString();

    AnswerDialogs(DataFile("relay.con"));
    Click(window, "mmSaveConfigToPC");
    ASSERT_TRUE(WaitFor(5000, [&] { return QFile::exists(DataFile("relay.con")); }));
    EXPECT_TRUE(Lines(DataFile("relay.con")).contains("KL1_Mode=$0001"));

    const qsizetype erase = RequestCount();
    for (const char* command : {"mmClearLogAlarmClick", "mmClearLogEventClick", "mmClearOscilClick"})
        QMetaObject::invokeMethod(window, command);
    Settle(800);
    EXPECT_EQ(fSlave.RelaySimRequests().mid(erase),
              (QStringList{"01 67 03 FE FF 00 14 46", "01 67 04 FE FF 00 15 32", "01 67 01 FE FF 00 15 FE"}));
    CloseFrame(window.data());
}

} // namespace
