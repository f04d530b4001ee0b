// The KV61G window as host of the communication module's dialog: the parameter record, the module memory
// in emulation and on the relay, the Ethernet measurement list, the module menu and the memory dumps.

#include "KV61GRelayWindowFixture.h"

#include "FileDialogs.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/DevHolder.h"
#include "KV61RT/uKV61RT_Password.h"
#include "KeyState.h"
#include "Menus.h"
#include "PtyModbusSlave.h"
#include "TFDConnection.h"
#include "TestWait.h"
#include "uComModuleSettings.h"

#include <QBuffer>
#include <QFileInfo>

namespace {

QByteArray KV61GComPattern(int Size, int Seed)
{
    QByteArray bytes;
    for (int i = 0; i < Size; ++i)
        bytes.append(char((i * 7 + Seed) & 0xFF));
    return bytes;
}

// The stored module image of the model database: 01 02 ... 64 with the version "    2.10" at 8.
QByteArray KV61GStoredModuleImage()
{
    QByteArray bytes;
    for (int i = 1; i <= 100; ++i)
        bytes.append(char(i));
    bytes.replace(8, 8, "    2.10");
    return bytes;
}

class KV61GComModule : public KV61GRelayWindowFixture
{
protected:
    void SetUp() override
    {
        KV61GRelayWindowFixture::SetUp();
        ExecFile(TKVPaths::ProgramDir() + QStringLiteral("/ProgSet.db"),
                 "UPDATE LibNames SET Ident = 'KV61G-JR6' WHERE LibID = 70;");
    }
    void TearDown() override
    {
        TFileDialog::SetRunner({});
        KeyState::SetModifierSource({});
        KV61GRelayWindowFixture::TearDown();
    }
    // File dialogs answered with Answer (cancelled when empty); the proposals are kept.
    void AnswerFileDialogs(const QString& Answer)
    {
        TFileDialog::SetRunner([this, Answer](TFileDialog& D) {
            ++Dialogs;
            ProposedDir = D.InitialDir();
            ProposedName = D.FileName();
            ProposedFilter = D.Filter();
            ProposedTitle = D.Title();
            if (Answer.isEmpty()) return false;
            D.SetFileName(Answer);
            return true;
        });
    }
    KV61GDemo::TKV61G_TestForm* OpenGranted()
    {
        KV61GDemo::TKV61G_TestForm* w = OpenWindow();
        if (w) w->DevObj()->Info()->pswd()->SetAccess(true);
        return w;
    }
    static QByteArray FileBytes(const QString& Path)
    {
        QFile f(Path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    int Dialogs = 0;
    QString ProposedDir, ProposedName, ProposedFilter, ProposedTitle;
};

} // namespace

TEST_F(KV61GComModule, DialogParametersFollowTheModeAndCtrl)
{
    DevStorage("IEC60870\\EthHiddenKeys", "Eth1,Eth2");
    KV61GDemo::TKV61G_TestForm* w = OpenGranted();
    ASSERT_NE(w, nullptr);
    for (bool ctrl : {false, true}) {
        SCOPED_TRACE(ctrl);
        w->Ctrl_Down = ctrl;
        TComModuleDlgParams p;
        w->GetComModuleDlgParams(p);
        EXPECT_EQ(p.DevCon, w->Map()->DBDev()->Connection());
        EXPECT_EQ(p.DevCon, w->GetDBConnection());
        EXPECT_EQ(p.LangName, "Ru");
        // The device information block names the test model.
        EXPECT_EQ(p.DevName.toStdString(), "KV61G-TEST");
        EXPECT_EQ(p.DevIdent, "KV61G-JR6");
        EXPECT_EQ(p.DBFileFolder, "");
        EXPECT_EQ(p.HiddenEthKeys, "Eth1,Eth2");
        EXPECT_EQ(p.StorageName, "tblStorage");
        EXPECT_EQ(p.InitWithZero, ctrl);
        // Emulation is the memory function's: the dialog works as on a relay.
        EXPECT_FALSE(p.IsEmul);
        ASSERT_TRUE(p.EthRegProc && p.MemDataFunc && p.LangStrFunc && p.SaveChangeFunc);
    }

    TEtherFloatEditParamsArray regs;
    w->FillEthMeasRegArray(regs);
    ASSERT_EQ(regs.size(), 2u);
    EXPECT_EQ(regs[0].RegName, "Meas_PhV_phsA");
    EXPECT_EQ(regs[0].MaxVal, 150);
    EXPECT_EQ(regs[0].CapStr, "Ua");
    EXPECT_EQ(regs[0].Ptr, 1);
    EXPECT_EQ(regs[1].RegName, "Meas_A_phsA");
    EXPECT_EQ(regs[1].MaxVal, 10);
    EXPECT_EQ(regs[1].CapStr, "Ia");
    EXPECT_EQ(regs[1].Ptr, 2);
    w->Map()->DBDev()->Connection()->ExecSQL("DROP VIEW MeasEthView", {});
    w->FillEthMeasRegArray(regs);
    EXPECT_TRUE(regs.empty());
}

// In emulation the model database's items stand in for the module: a short or missing image reads as
// zeros of the stream's size, an empty stream takes the item as stored, a write stores the whole stream.
TEST_F(KV61GComModule, EmulatedModuleMemory)
{
    KV61GDemo::TKV61G_TestForm* w = OpenGranted();
    ASSERT_NE(w, nullptr);
    const KV61RT::TMemDataFunc func = w->GetMemDataFunc();
    ASSERT_TRUE(func);
    int completions = 0;
    const TNotifyEvent done([&completions](QObject*) { ++completions; });
    const auto read = [&](int StreamSize, int Flags) {
        QBuffer s;
        s.open(QIODevice::ReadWrite);
        s.write(QByteArray(StreamSize, 'x'));
        func(&s, 8, 423, Flags, done);
        EXPECT_EQ(s.pos(), 0);
        return s.data();
    };
    EXPECT_EQ(read(4096, KV61RT::mdfRead), QByteArray(4096, '\0'));
    EXPECT_EQ(read(0, KV61RT::mdfRead), KV61GStoredModuleImage());
    EXPECT_EQ(completions, 2);

    // Bit 2 chooses the Ethernet item; a write stores the stream from its start.
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    out.write(QByteArray::fromHex("A1A2A3A4"));
    func(&out, 0, 4, KV61RT::mdfEthParams, done);
    EXPECT_EQ(w->Map()->DBDev()->GetBinDataValue("ComModule\\EthParams").toHex(), "a1a2a3a4");
    EXPECT_EQ(read(0, KV61RT::mdfRead | KV61RT::mdfEthParams).toHex(), "a1a2a3a4");
    EXPECT_EQ(w->Map()->DBDev()->GetBinDataValue("ComModule\\Params"), KV61GStoredModuleImage());
    EXPECT_EQ(completions, 4);

    // Without the item at all the read gives zeros as well.
    w->Map()->DBDev()->Connection()->ExecSQL("DELETE FROM tblBinData WHERE Section = 'ComModule'", {});
    EXPECT_EQ(read(4096, KV61RT::mdfRead), QByteArray(4096, '\0'));
    EXPECT_TRUE(read(0, KV61RT::mdfRead).isEmpty());
}

TEST_F(KV61GComModule, ModuleMenuFollowsTheMapsStorage)
{
    ASSERT_NE(OpenWindow(), nullptr);
    TMenuItem* menu = Window->MenuItem("mnuComModule");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Caption(), "Модуль связи");
    QStringList items;
    for (int i = 0; i < menu->Count(); ++i)
        items << menu->Items(i)->Caption();
    EXPECT_EQ(items, QStringList({"Настройки ...", "Save Eth. Data", "Save ComModule Data"}));
    EXPECT_TRUE(Window->MenuItem("mnuSaveEthData")->AutoCheck());
    delete Window.data();

    DevStorage("IEC60870\\EnableComModule", 0);
    DevStorage("IEC60870\\ComModuleCaption", "");
    ASSERT_NE(OpenWindow(), nullptr);
    EXPECT_EQ(Window->MenuItem("mnuComModule")->Caption(), "COM-Модуль");
    EXPECT_EQ(Window->MenuItem("mnuComModule")->Count(), 1);
    EXPECT_EQ(Window->MenuItem("mnuSaveComModuleData"), nullptr);
}

TEST_F(KV61GComModule, DumpInEmulationOffersTheDataFolder)
{
    ASSERT_NE(OpenGranted(), nullptr);
    const QString file = DataPath("module.comd");
    AnswerFileDialogs(file);
    Window->MenuItem("mnuSaveComModuleData")->Click();
    EXPECT_EQ(Dialogs, 1);
    EXPECT_EQ(ProposedTitle, "Select file to save ComModule Data to ...");
    EXPECT_EQ(ProposedName, "ComModuleData.comd");
    EXPECT_EQ(ProposedFilter, "ComModule data|*.comd");
    EXPECT_EQ(QFileInfo(ProposedDir).canonicalFilePath(), QFileInfo(TKVPaths::DataDir()).canonicalFilePath());
    EXPECT_EQ(FileBytes(file), KV61GStoredModuleImage());
    EXPECT_EQ(Window->ComModuleDataStream(), nullptr);
    ASSERT_FALSE(Boxes->Requests().empty());
    EXPECT_EQ(Boxes->Requests().back().Caption, "OnReadComModuleData");
    EXPECT_EQ(Boxes->Requests().back().Text, QString("DataStream saved to file %1 with size 100 bytes").arg(file));
}

// On the relay: the memory from address 8 in four reads, the Ethernet table in 256, the write with its
// confirmation; a window closed during a dump frees its stream without a dialog.
TEST_F(KV61GComModule, RelayMemoryAndDumps)
{
    const QByteArray module = KV61GComPattern(0x200, 5);
    const QByteArray table = KV61GComPattern(0x8000, 11);
    ASSERT_TRUE(StartLine({}, QJsonObject{{"0x000000", QString::fromLatin1(module.toHex())},
                                          {"0x00A000", QString::fromLatin1(table.toHex())}}));
    KV61GDemo::TKV61G_TestForm* w = OpenRelayWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(SpinUntil([&] { return w->Loaded(); }, 15000));
    const QString file = DataPath("module.comd");
    AnswerFileDialogs(file);
    qsizetype before = Frames().size();
    w->MenuItem("mnuSaveComModuleData")->Click();
    ASSERT_TRUE(SpinUntil([this] { return Dialogs == 1; }, 20000)) << Frames().join('\n').toStdString();
    EXPECT_EQ(TPtyModbusSlave::ModuleMemoryRequests(TPtyModbusSlave::WithoutRetries(Frames().mid(before))), QStringList({"01 43 00 00 08 80", "01 43 00 00 88 80",
                                                                 "01 43 00 01 08 80", "01 43 00 01 88 27"}));
    const QByteArray saved = FileBytes(file);
    ASSERT_EQ(saved.size(), 431);
    EXPECT_EQ(saved.left(8), QByteArray(8, '\0'));
    EXPECT_EQ(saved.mid(8), module.mid(8, 423));

    const QString eth = DataPath("module.ethd");
    AnswerFileDialogs(eth);
    w->MenuItem("mnuSaveEthData")->Click();
    before = Frames().size();
    w->MenuItem("mnuSaveComModuleData")->Click();
    ASSERT_TRUE(SpinUntil([this] { return Dialogs == 2; }, 60000));
    EXPECT_EQ(ProposedName, "ComModuleData.ethd");
    const QStringList reads = TPtyModbusSlave::ModuleMemoryRequests(TPtyModbusSlave::WithoutRetries(Frames().mid(before)));
    ASSERT_EQ(reads.size(), 256);
    EXPECT_EQ(reads.first(), "01 43 00 A0 00 80");
    EXPECT_EQ(reads.last(), "01 43 01 1F 80 80");
    EXPECT_EQ(FileBytes(eth), table);

    // A write: parts of 128 bytes, then the module command, the completion once.
    int completions = 0;
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    out.write(KV61GComPattern(200, 99));
    // The window reads the relay's password after its start; the write needs it granted now.
    w->DevObj()->Info()->pswd()->SetAccess(true);
    before = Frames().size();
    w->GetMemDataFunc()(&out, 0, 200, 0, TNotifyEvent([&completions](QObject*) { ++completions; }));
    ASSERT_TRUE(SpinUntil([&] { return completions == 1; }, 5000)) << Frames().mid(before).join('\n').toStdString();
    EXPECT_EQ(TPtyModbusSlave::ModuleMemoryRequests(TPtyModbusSlave::WithoutRetries(Frames().mid(before))),
              QStringList({"01 65 00 00 00 80", "01 65 00 00 80 48", "01 68 00 00"}));

    // Closed while the module answers: no dialog, nothing left behind.
    w->MenuItem("mnuSaveEthData")->Click();
    w->MenuItem("mnuSaveComModuleData")->Click();
    EXPECT_NE(w->ComModuleDataStream(), nullptr);
    delete w;
    SpinUntil([] { return false; }, 500);
    EXPECT_EQ(Dialogs, 2);
}
