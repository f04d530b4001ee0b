// The communication module's service: the device holder of the scan list's service entry, its memory
// function on the relay simulator and in emulation, and the window's module menu and memory dumps.

#include "FileDialogs.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/ChannelVars.h"
#include "KV61RT/DevHolder.h"
#include "KV61RTDemoRelay.h"
#include "KV61RTTestLogPage.h"
#include "Menus.h"
#include "PtyModbusSlave.h"
#include "TFDConnection.h"
#include "uComModuleSettings.h"
#include "uKVDevInfo.h"
#include "uKVPaths.h"
#include "uDevModBusProxyExt.h"
#include "uModBusQueue.h"

#include <QBuffer>
#include <QFileInfo>

namespace {

using KV61RT::TDevHolder;

QByteArray KV61RTComPattern(int Size, int Seed)
{
    QByteArray bytes;
    for (int i = 0; i < Size; ++i)
        bytes.append(char((i * 7 + Seed) & 0xFF));
    return bytes;
}

class KV61RTComModule : public KV61RTDemoRelayFixture
{
protected:
    void TearDown() override
    {
        TFileDialog::SetRunner(fOldRunner);
        KV61RTDemoRelayFixture::TearDown();
    }
    // An emulated device of the scan list.
    KV61RT::TKV61RT_Dev* ScannedDev()
    {
        if (!Descriptor) MakeDescriptor();
        return Descriptor->FindDevObjByDevInfo(Descriptor->CreateDevInfo(0));
    }
    // File dialogs answered with Answer (cancelled when empty); the proposals are kept.
    void AnswerFileDialogs(const QString& Answer)
    {
        fOldRunner = TFileDialog::SetRunner([this, Answer](TFileDialog& D) {
            ++Dialogs;
            ProposedDir = D.InitialDir();
            ProposedName = D.FileName();
            if (Answer.isEmpty()) return false;
            D.SetFileName(Answer);
            return true;
        });
    }

    int Dialogs = 0;
    QString ProposedDir, ProposedName;

private:
    TFileDialog::TRunner fOldRunner;
};

TEST_F(KV61RTComModule, ServiceEntryOpensTheModuleDialogModally)
{
    KV61RT::TKV61RT_Dev* dev = ScannedDev();
    ASSERT_NE(dev, nullptr);
    QString caption;
    QTimer::singleShot(0, [&caption] {
        TfrmComModuleSettings* dlg = ComModuleSettingsDlg();
        ASSERT_NE(dlg, nullptr);
        SpinUntil([dlg] { return dlg->Text().contains("DU-ETH"); }, 3000);
        caption = dlg->Text();
        dlg->close();
    });
    EXPECT_EQ(Descriptor->CreateCustomForm(nullptr, dev->Info()->Basic(), KVServiceCode), nullptr);
    EXPECT_TRUE(caption.contains("2.10 | DU-ETH")) << caption.toStdString();
    EXPECT_EQ(ComModuleSettingsDlg(), nullptr);

    // Any other option opens nothing.
    const int before = int(QApplication::topLevelWidgets().size());
    EXPECT_EQ(Descriptor->CreateCustomForm(nullptr, dev->Info()->Basic(), 1), nullptr);
    EXPECT_EQ(int(QApplication::topLevelWidgets().size()), before);
}

TEST_F(KV61RTComModule, DialogParametersOfTheHolder)
{
    DevStorage("IEC60870\\EthHiddenKeys", "Eth1,Eth2");
    KV61RT::TKV61RT_Dev* dev = ScannedDev();
    ASSERT_NE(dev, nullptr);
    // A handler a window set on the same device stays.
    int disconnects = 0;
    dev->Map()->ModBus()->OnDisconnectEvent = [&disconnects](QObject*) { ++disconnects; };
    TDevHolder holder;
    holder.Init(dev);
    dev->Map()->ModBus()->OnDisconnectEvent(nullptr);
    EXPECT_EQ(disconnects, 1);

    TComModuleDlgParams p;
    holder.GetComModuleDlgParams(p);
    EXPECT_EQ(p.DevCon, dev->Map()->DBDev()->Connection());
    EXPECT_EQ(p.LangName, "Ru");
    EXPECT_EQ(p.DevName, "RT-Demo");
    EXPECT_EQ(p.DevIdent, "RT-DEMO-MODEL-1");
    EXPECT_EQ(p.DBFileFolder, "");
    EXPECT_EQ(p.HiddenEthKeys, "Eth1,Eth2");
    EXPECT_EQ(p.StorageName, "tblStorage");
    EXPECT_FALSE(p.InitWithZero);
    EXPECT_TRUE(p.IsEmul);
    ASSERT_TRUE(p.EthRegProc && p.MemDataFunc && p.LangStrFunc && p.SaveChangeFunc);
    TEtherFloatEditParamsArray regs;
    p.EthRegProc(regs);
    ASSERT_EQ(regs.size(), 2u);
    EXPECT_EQ(regs[0].CapStr, "Ua");
    EXPECT_EQ(regs[0].Ptr, 1);
    EXPECT_EQ(regs[0].MaxVal, 100);
    EXPECT_EQ(regs[1].RegName, "Meas_I_A_mag");
    EXPECT_EQ(regs[1].Ptr, 2);

    // Without the view there are none; the global key stands in for the model's.
    dev->Map()->DBDev()->Connection()->ExecSQL("DROP VIEW MeasEthView", {});
    holder.FillEthMeasRegArray(regs);
    EXPECT_TRUE(regs.empty());
}

// In emulation the module's blocks of the model database stand in for its memory.
TEST_F(KV61RTComModule, EmulatedMemory)
{
    KV61RT::TKV61RT_Dev* dev = ScannedDev();
    ASSERT_NE(dev, nullptr);
    TDevHolder holder;
    holder.Init(dev);
    const KV61RT::TMemDataFunc func = holder.GetMemDataFunc();
    int completions = 0;
    const TNotifyEvent done([&completions](QObject*) { ++completions; });

    QBuffer eth;
    eth.open(QIODevice::ReadWrite);
    EXPECT_EQ(func(&eth, 0, 16, KV61RT::mdfRead | KV61RT::mdfEthParams, done), 16);
    EXPECT_EQ(eth.data().toHex(), "e0e1e2e3e4e5e6e7e8e9eaebecedeeef");
    QBuffer params;
    params.open(QIODevice::ReadWrite);
    EXPECT_EQ(func(&params, 0, 100, KV61RT::mdfRead, done), 100);
    EXPECT_EQ(params.data().mid(8, 8), "    2.10");
    EXPECT_EQ(params.pos(), 0);
    // A stored set shorter than the dialog's buffer gives the buffer's size in zeros.
    QBuffer big;
    big.open(QIODevice::ReadWrite);
    big.write(QByteArray(300, 'x'));
    EXPECT_EQ(func(&big, 0, 300, KV61RT::mdfRead, done), 300);
    EXPECT_EQ(big.data(), QByteArray(300, '\0'));
    EXPECT_EQ(completions, 3);

    // A write stores the stream from its start, once the password is given; a refusal stores nothing.
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    out.write(QByteArray::fromHex("A1A2A3"));
    SetPasswordAccess(dev, false);
    EXPECT_EQ(func(&out, 0, 3, 0, done), 0);
    EXPECT_EQ(dev->Map()->DBDev()->GetBinDataValue("ComModule\\Params").size(), 100);
    SetPasswordAccess(dev, true);
    EXPECT_EQ(func(&out, 0, 3, 0, done), 3);
    EXPECT_EQ(dev->Map()->DBDev()->GetBinDataValue("ComModule\\Params").toHex(), "a1a2a3");
    EXPECT_EQ(completions, 4);
}

// On the relay: the requests of reads and writes and where their bytes land.
TEST_F(KV61RTComModule, RelayMemoryTransfers)
{
    const QByteArray module = KV61RTComPattern(0x200, 3);
    const QByteArray table = KV61RTComPattern(0x100, 11);
    KV61RT::TKV61RT_Dev* dev = DevOnRelay(QJsonObject{{"0x000000", QString::fromLatin1(module.toHex())},
                                                      {"0x00A000", QString::fromLatin1(table.toHex())}});
    ASSERT_NE(dev, nullptr);
    TDevHolder holder;
    holder.Init(dev);
    const KV61RT::TMemDataFunc func = holder.GetMemDataFunc();
    int completions = 0;
    const TNotifyEvent done([&completions](QObject*) { ++completions; });

    QBuffer s1;
    s1.open(QIODevice::ReadWrite);
    qsizetype before = Frames().size();
    EXPECT_EQ(func(&s1, 0x100, 16, KV61RT::mdfRead, done), 0x110);
    ASSERT_TRUE(SpinUntil([&] { return completions == 1; }, 5000))
        << Frames().join("\n").toStdString() << Errors.join("\n").toStdString();
    EXPECT_EQ(s1.data().size(), 0x110);
    EXPECT_EQ(s1.data().mid(0x100), module.mid(0x100, 16));
    EXPECT_EQ(TPtyModbusSlave::ModuleMemoryRequests(TPtyModbusSlave::WithoutRetries(Frames().mid(before))), QStringList{"01 43 00 01 00 10"});

    QBuffer s2;
    s2.open(QIODevice::ReadWrite);
    before = Frames().size();
    EXPECT_EQ(func(&s2, 0xA000, 256, KV61RT::mdfRead | KV61RT::mdfEthTransfer, done), 256);
    ASSERT_TRUE(SpinUntil([&] { return completions == 2; }, 5000));
    EXPECT_EQ(s2.data(), table);
    EXPECT_EQ(TPtyModbusSlave::ModuleMemoryRequests(TPtyModbusSlave::WithoutRetries(Frames().mid(before))), QStringList({"01 43 00 A0 00 80", "01 43 00 A0 80 80"}));

    // A write needs the password; refused, nothing goes out.
    QBuffer w;
    w.open(QIODevice::ReadWrite);
    w.write(KV61RTComPattern(200, 99));
    SetPasswordAccess(dev, false);
    before = Frames().size();
    EXPECT_EQ(func(&w, 0, 200, 0, done), 0);
    KV61RTDemoWait(200);
    EXPECT_EQ(Frames().size(), before);
    SetPasswordAccess(dev, true);
    EXPECT_EQ(func(&w, 0, 200, 0, done), 200);
    ASSERT_TRUE(SpinUntil([&] { return completions == 3; }, 5000));
    const QStringList frames = Frames().mid(before);
    EXPECT_EQ(TPtyModbusSlave::ModuleMemoryRequests(frames), QStringList({"01 65 00 00 00 80", "01 65 00 00 80 48", "01 68 00 00"}));
    EXPECT_EQ(completions, 3);
}

// The holder handles its proxy's failures unless a window on the device does: a failed identification
// read shows "MainProg\DeviceWorkError", another failure goes to the handler a user assigned. A channel
// layout set before Init gives the proxy its block sizes.
TEST_F(KV61RTComModule, HolderFailureHandlerAndChannelLayout)
{
    KV61RT::TKV61RT_Dev* dev = DevOnRelay({}, QJsonObject{{"11", "91 04"}, {"43 00 01 00", "C3 04"}});
    ASSERT_NE(dev, nullptr);
    TModBusQueue* queue = dev->Map()->DevExt()->ModBusQueue();
    {
        KV61RT::TChannelVars layout;
        layout.fNChannels = 3;
        layout.fNPoints = 10;
        TDevHolder holder;
        holder.fChVars = &layout;
        int failures = 0;
        holder.fFatalExceptionHandler = TNotifyEvent([&failures](QObject*) { ++failures; });
        holder.Init(dev);
        EXPECT_EQ(holder.DevExt()->AICoefSize(), 12);
        EXPECT_EQ(holder.DevExt()->AIBlockSize(), 60);

        const std::size_t boxes = Boxes->Requests().size();
        holder.DevExt()->AddQueueModBusInfo(0x11, 0, 16, 16, std::make_shared<TBytes>(16, '\0'), 0, 0, 1, 0, 0,
                                            {}, {}, {});
        holder.DevExt()->RunModBusQueue();
        ASSERT_TRUE(SpinUntil([&] { return Boxes->Requests().size() > boxes; }, 5000))
            << Frames().join("\n").toStdString();
        EXPECT_EQ(Boxes->Requests().back().Text, "Ошибка в работе с устройством");
        EXPECT_EQ(failures, 0);

        QBuffer s;
        s.open(QIODevice::ReadWrite);
        holder.GetMemDataFunc()(&s, 0x100, 16, KV61RT::mdfRead, {});
        ASSERT_TRUE(SpinUntil([&] { return failures == 1; }, 5000));
        EXPECT_EQ(Boxes->Requests().size(), boxes + 1) << "no message of the holder's own";
    }
    EXPECT_FALSE(bool(queue->OnFatalException)) << "the holder's handler left with it";

    // A handler already installed (a window's) stays, also after the holder.
    int windowFailures = 0;
    queue->OnFatalException = [&windowFailures](TObject*, const QString&) { ++windowFailures; };
    {
        TDevHolder holder;
        holder.Init(dev);
        queue->OnFatalException(nullptr, {});
    }
    ASSERT_TRUE(bool(queue->OnFatalException));
    queue->OnFatalException(nullptr, {});
    EXPECT_EQ(windowFailures, 2);
    queue->OnFatalException = {};
}

TEST_F(KV61RTComModule, WindowMenu)
{
    ASSERT_NE(OpenWindow(), nullptr);
    TMenuItem* menu = Window->MenuItem("mnuComModule");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Caption(), "Модуль связи");
    EXPECT_TRUE(menu->Visible());
    QStringList items;
    for (int i = 0; i < menu->Count(); ++i)
        items << menu->Items(i)->Caption();
    EXPECT_EQ(items, QStringList({"Настройки ...", "Save Eth. Data", "Save ComModule Data"}));
    EXPECT_TRUE(Window->MenuItem("mnuSaveEthData")->AutoCheck());
    delete Window.data();

    DevStorage("IEC60870\\Hide", 1);
    ASSERT_NE(OpenWindow(), nullptr);
    EXPECT_FALSE(Window->MenuItem("mnuComModule")->Visible());
    EXPECT_EQ(Window->MenuItem("mnuSaveComModuleData"), nullptr);
}

// A dump in emulation is the stored block, offered at once; the data folder is proposed.
TEST_F(KV61RTComModule, DumpInEmulation)
{
    ASSERT_NE(OpenWindow(), nullptr);
    const QString file = QDir(TKVPaths::DataDir()).filePath("eth.bin");
    AnswerFileDialogs(file);
    Window->MenuItem("mnuSaveEthData")->Click();
    Window->MenuItem("mnuSaveComModuleData")->Click();
    EXPECT_EQ(Dialogs, 1);
    EXPECT_EQ(ProposedName, "ComModuleData.ethd");
    EXPECT_EQ(QFileInfo(ProposedDir).canonicalFilePath(), QFileInfo(TKVPaths::DataDir()).canonicalFilePath());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toHex(), "e0e1e2e3e4e5e6e7e8e9eaebecedeeef");
    ASSERT_FALSE(Boxes->Requests().empty());
    EXPECT_EQ(Boxes->Requests().back().Text,
              QString("DataStream saved to file %1 with size 16 bytes").arg(file));
}

// On the relay: the module memory after its first 8 bytes in four reads; a failed transfer offers nothing.
TEST_F(KV61RTComModule, DumpOnTheRelay)
{
    const QByteArray module = KV61RTComPattern(0x200, 5);
    ASSERT_TRUE(OpenOnRelay({}, QJsonObject{{"0x000000", QString::fromLatin1(module.toHex())}}));
    const QString file = QDir(TKVPaths::DataDir()).filePath("module.comd");
    AnswerFileDialogs(file);
    const qsizetype before = Frames().size();
    Window->MenuItem("mnuSaveComModuleData")->Click();
    ASSERT_TRUE(SpinUntil([this] { return Dialogs == 1; }, 20000));
    EXPECT_EQ(TPtyModbusSlave::ModuleMemoryRequests(TPtyModbusSlave::WithoutRetries(Frames().mid(before))), QStringList({"01 43 00 00 08 80", "01 43 00 00 88 80",
                                                           "01 43 00 01 08 80", "01 43 00 01 88 27"}));
    EXPECT_EQ(ProposedName, "ComModuleData.comd");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray saved = f.readAll();
    EXPECT_EQ(saved.size(), 431);
    EXPECT_EQ(saved.left(8), QByteArray(8, '\0'));
    EXPECT_EQ(saved.mid(8), module.mid(8, 423));
}

// With "Save Eth. Data" checked the dump is the module's Ethernet table: 0x8000 bytes from 0xA000, the
// address travelling with each request.
TEST_F(KV61RTComModule, EthernetDumpOnTheRelay)
{
    const QByteArray table = KV61RTComPattern(0x8000, 17);
    // The module's memory apart from the relay's, whose settings lie in the table's address range.
    ExtraScenario.insert("moduleMemory", QJsonObject{{"0x00A000", QString::fromLatin1(table.toHex())}});
    ASSERT_TRUE(OpenOnRelay());
    const QString file = QDir(TKVPaths::DataDir()).filePath("module.ethd");
    AnswerFileDialogs(file);
    const qsizetype before = Frames().size();
    Window->MenuItem("mnuSaveEthData")->Click();
    Window->MenuItem("mnuSaveComModuleData")->Click();
    ASSERT_TRUE(SpinUntil([this] { return Dialogs == 1; }, 60000)) << Errors.join("\n").toStdString();
    const QStringList reads = TPtyModbusSlave::ModuleMemoryRequests(TPtyModbusSlave::WithoutRetries(Frames().mid(before)));
    ASSERT_EQ(reads.size(), 256);
    EXPECT_EQ(reads.first(), "01 43 00 A0 00 80");
    EXPECT_EQ(reads[1], "01 43 00 A0 80 80");
    EXPECT_EQ(reads.last(), "01 43 01 1F 80 80");
    EXPECT_EQ(ProposedName, "ComModuleData.ethd");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), table);
    EXPECT_EQ(Boxes->Requests().back().Text,
              QString("DataStream saved to file %1 with size 32768 bytes").arg(file));
}

TEST_F(KV61RTComModule, FailedDumpOffersNoFile)
{
    ASSERT_TRUE(OpenOnRelay(QJsonObject{{"43 00 00 08", "C3 04"}}));
    AnswerFileDialogs(QDir(TKVPaths::DataDir()).filePath("x.comd"));
    Window->MenuItem("mnuSaveComModuleData")->Click();
    KV61RTDemoWait(1500);
    EXPECT_EQ(Dialogs, 0);
}

} // namespace
