// The window's communication module: the probe over the device proxy (module name, which menu, the board
// items), the proxy's connection log, the no-answer handling of board detection, the module dialog's
// parameters and the module memory on the relay simulator and in the stored images.
#include "KV610Model.h"

#include "ComCtrls.h"
#include "Forms.h"
#include "Grids.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/ufrmDevInfo.h"
#include "Menus.h"
#include "MessageBoxService.h"
#include "ModalDriver.h"
#include "PtyModbusSlave.h"
#include "TMBClient.h"
#include "TMBRTUConnection.h"
#include "TestImages.h"
#include "TestWait.h"
#include "uComModuleSettings.h"
#include "uDevModBusProxyExt.h"
#include "uFrmPageControl.h"
#include "uKVPassword.h"
#include "uKVPaths.h"
#include "uMBErrorForm.h"
#include "uModBusQueue.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The module's memory: the name "MDL01" at 40, the module's kind at 8 (KindBytes), the rest counting.
QByteArray ModuleMemory(const QByteArray& KindBytes)
{
    QByteArray memory(256, '\0');
    for (int i = 0; i < memory.size(); ++i)
        memory[i] = char(i);
    memory.replace(8, 8, KindBytes);
    memory.replace(40, 5, QByteArrayLiteral("MDL01"));
    return memory;
}

const QByteArray cModuleKind = QByteArray::fromHex("0102030405060708");

TMenuItem* ComModuleItem(TfrmDevMain& W)
{
    for (int i = 0; i < W.mm->Items()->Count(); ++i)
        if (W.mm->Items()->Items(i)->Name() == QStringLiteral("mnuComModule")) return W.mm->Items()->Items(i);
    return nullptr;
}

class KV610ComModuleOnTheLine : public KV610Model
{
protected:
    void TearDown() override
    {
        delete fWindow.data();
        delete frmMBError();
        fInfo.reset();
        fRtu.Close();
        fLine.Stop();
        KV610Model::TearDown();
    }
    // The relay at slave 5 with the module's memory (none when Memory is empty) and the simulator's faults.
    void StartLine(const QByteArray& Memory, const QStringList& Faults = {})
    {
        StartModel();
        const QString why = TPtyModbusSlave::RelaySimUnavailable();
        if (!why.isEmpty()) FAIL() << why.toStdString();
        const QString copy = fSim.filePath("KV610Test.db");
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_KV610TEST_DB), copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        QJsonObject scenario;
        if (!Memory.isEmpty())
            scenario.insert("moduleMemory", QJsonObject{{"0x000000", QString::fromLatin1(Memory.toHex())}});
        TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({copy}, scenario, fSim.path(), Faults);
        options.SlaveAddress = 5;
        ASSERT_TRUE(fLine.Start(options)) << fLine.Error().toStdString();
        fRtu.SetComSettings(TComSet{fLine.MasterPath(), br115200, psNone, db8, sb1, 3, 400});
        fRtu.Open();
        TKV610Test_DevInfo descriptor(false);
        descriptor.ModBusMap = fMap.get();
        fInfo.reset(static_cast<TKV610_RootInfo*>(descriptor.CreateDevInfo(5)));
        fInfo->Client->Connection()->SetRTU(&fRtu);
    }
    // The window made and shown the way the program does (its probe runs), the line quiet again.
    TfrmKV610Test_Main& Open()
    {
        bool read = false;
        fInfo->SetOnAdditionalRegResive(TNotifyEvent([&read](QObject*) { read = true; }));
        fInfo->GetAdditionalReg();
        EXPECT_TRUE(ProcessEventsUntil([&] { return read; }, 10000)) << Log().toStdString();
        fInfo->OnLetterReadAllRegs.clear();
        fWindow = new TfrmKV610Test_Main(nullptr, fInfo.get());
        fWindow->AfterConstruction();
        fWindow->FormShow();
        EXPECT_TRUE(ProcessEventsUntil([&] { return fWindow->sb->Panel(2)->Text().endsWith("1.23"); }, 10000))
            << Log().toStdString();
        EXPECT_TRUE(Idle());
        return *fWindow;
    }
    bool Idle()
    {
        return ProcessEventsUntil(
            [&] {
                return fInfo->Client->CountPendingTransactions() == 0 && (!fWindow || !fWindow->ProbeRunning()) &&
                       (!fWindow || !fWindow->DevExt() || !fWindow->DevExt()->ModBusQueue()->Running());
            },
            10000);
    }
    QString Log() const { return fLine.RelaySimLog().join('\n'); }
    int Count(const char* Hex) const
    {
        return int(Log().count(QStringLiteral(" %1 ").arg(QLatin1String(Hex))));
    }
    qsizetype At(const char* Hex, qsizetype From = 0) const
    {
        return Log().indexOf(QStringLiteral(" %1 ").arg(QLatin1String(Hex)), From);
    }
    TfrmDevInfo* InfoPage() const { return fWindow->findChild<TfrmDevInfo*>(); }

    QTemporaryDir fSim;
    TPtyModbusSlave fLine;
    TMBRTUConnection fRtu;
    std::unique_ptr<TKV610_RootInfo> fInfo;
    QPointer<TfrmKV610Test_Main> fWindow;
};

} // namespace

// The three answers a relay can give the probe: a module (name and kind), the old board (a name but a
// zero kind), and none at all.
struct TProbeCase
{
    const char* Name;
    QByteArray Memory;
    QStringList Faults;
    bool KindRead, ModuleMenu, BoardItems;
    const char* Row7;
};

class KV610ComModuleProbe : public KV610ComModuleOnTheLine, public ::testing::WithParamInterface<TProbeCase>
{
};

TEST_P(KV610ComModuleProbe, TheProbeTellsTheModuleFromTheOldBoard)
{
    const TProbeCase& c = GetParam();
    StartLine(c.Memory, c.Faults);
    TScopedRecordingMessageBoxes boxes;
    TfrmKV610Test_Main& w = Open();
    ASSERT_TRUE(ProcessEventsUntil([&] { return Count("05 43 00 00 28 05 9b 82") > 0; }, 5000)) << Log().toStdString();
    if (c.KindRead)
        ASSERT_TRUE(ProcessEventsUntil([&] { return Count("05 43 00 00 08 08 43 87") > 0; }, 5000))
            << Log().toStdString();
    ASSERT_TRUE(Idle());
    SpinUntil([] { return false; }, 300);
    EXPECT_EQ(Count("05 43 00 00 08 08 43 87"), c.KindRead ? 1 : 0);
    EXPECT_EQ(ComModuleItem(w) != nullptr, c.ModuleMenu);
    for (TMenuItem* item : {w.mmS2, w.mnuExportUstToPC, w.mnuImportUstFromPC})
        EXPECT_EQ(item->Visible(), c.BoardItems) << item->Name().toStdString();
    EXPECT_EQ(InfoPage()->lstPoVer->Cells(1, 7), QString::fromUtf8(c.Row7));
    // A failed probe is no device error: no box.
    EXPECT_TRUE(boxes.Requests().empty());
    if (!c.ModuleMenu) return;

    EXPECT_EQ(ComModuleItem(w)->Caption(), QStringLiteral("COM-модуль"));
    EXPECT_TRUE(w.mnuComModuleSettings->Enabled());
    QFile log(TKVPaths::DataDir() + QStringLiteral("DevExtCon.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << log.fileName().toStdString();
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("DevExt is created"))) << text.toStdString();
    EXPECT_GT(text.indexOf(QStringLiteral("DevExt is connected")), text.indexOf(QStringLiteral("DevExt is created")));

    // The information page as a click on its tab shows it: read, with the module on the board row.
    w.resize(760, 620);
    w.frmMainPgc->pgc->findChild<QTabBar*>()->setCurrentIndex(w.frmMainPgc->tsInfo->TabIndex());
    ASSERT_TRUE(ProcessEventsUntil([&] { return InfoPage()->lstPoVer->Cells(1, 3) != QStringLiteral("-"); }, 10000));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(InfoPage()->lstPoVer->Cells(1, 7), QStringLiteral("MDL01"));
    // The window is locked while a read runs.
    ProcessEventsUntil([&] { return w.isEnabled() && fInfo->Client->CountPendingTransactions() == 0; }, 5000);
    QCoreApplication::processEvents();
    QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
    const QImage grab = w.grab().toImage();
    EXPECT_TRUE(ImageNotBlank(grab));
    EXPECT_TRUE(grab.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/kv610-module-pty.png")));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, KV610ComModuleProbe,
    ::testing::Values(TProbeCase{"Module", ModuleMemory(cModuleKind), {}, true, true, false, "MDL01"},
                      TProbeCase{"OldBoard", ModuleMemory(QByteArray(8, '\0')), {}, true, false, true, "MDL01"},
                      TProbeCase{"NoAnswer", ModuleMemory(cModuleKind), {"--drop", "--fault-functions", "0x43"},
                                 false, false, false, ""}),
    [](const ::testing::TestParamInfo<TProbeCase>& Info) { return std::string(Info.param.Name); });

// Module memory on the relay: a read enlarges the caller's stream to what it asked for, a write ends
// with the module's confirmation and only then tells the caller, and a stream too short for the write
// sends nothing.
TEST_F(KV610ComModuleOnTheLine, ModuleMemoryIsReadAndWrittenThroughTheProxy)
{
    const QByteArray memory = ModuleMemory(cModuleKind);
    StartLine(memory);
    TfrmKV610Test_Main& w = Open();
    const THandleMemDataOptionFunc func = w.GetMemDataFunc();
    int completions = 0;
    bool confirmedFirst = false;
    const TNotifyEvent done([&](QObject*) {
        ++completions;
        confirmedFirst = Count("05 68 00 00 81 34") > 0;
    });

    QBuffer in;
    in.open(QIODevice::ReadWrite);
    EXPECT_EQ(func(&in, 8, 100, 1, done), 108);
    EXPECT_EQ(in.data().size(), 108);
    ASSERT_TRUE(ProcessEventsUntil([&] { return completions == 1; }, 5000)) << Log().toStdString();
    EXPECT_EQ(Count("05 43 00 00 08 64 43 aa"), 1);
    EXPECT_EQ(in.data().mid(8), memory.mid(8, 100));
    ASSERT_TRUE(Idle());

    QBuffer out;
    out.open(QIODevice::ReadWrite);
    QByteArray bytes(108, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(0xA0 ^ i);
    out.write(bytes);
    const qsizetype start = Log().size();
    EXPECT_EQ(func(&out, 8, 100, 0, done), 108);
    ASSERT_TRUE(ProcessEventsUntil([&] { return completions == 2; }, 5000)) << Log().toStdString();
    EXPECT_TRUE(confirmedFirst);
    EXPECT_GT(At("05 68 00 00 81 34", start), Log().indexOf(QStringLiteral(" 05 65 00 00 08 64 "), start));
    ASSERT_TRUE(Idle());
    QBuffer back;
    back.open(QIODevice::ReadWrite);
    func(&back, 8, 100, 1, done);
    ASSERT_TRUE(ProcessEventsUntil([&] { return completions == 3; }, 5000));
    EXPECT_EQ(back.data().mid(8), bytes.mid(8, 100));
    ASSERT_TRUE(Idle());

    // 20 bytes cannot carry 100 from 8 on: nothing is queued.
    QBuffer shortStream;
    shortStream.open(QIODevice::ReadWrite);
    shortStream.write(QByteArray(20, '\x55'));
    const qsizetype before = Log().size();
    EXPECT_EQ(func(&shortStream, 8, 100, 0, done), 0);
    SpinUntil([] { return false; }, 300);
    EXPECT_EQ(Log().size(), before);
    EXPECT_EQ(completions, 3);

    // Memory the module does not have: the transfer fails and the user is told of a device error.
    TScopedRecordingMessageBoxes boxes;
    QBuffer beyond;
    beyond.open(QIODevice::ReadWrite);
    func(&beyond, 250, 100, 1, done);
    ASSERT_TRUE(ProcessEventsUntil([&] { return !boxes.Requests().empty(); }, 15000)) << Log().toStdString();
    EXPECT_EQ(boxes.Requests()[0].Text, QStringLiteral("Ошибка в работе с устройством"));
    EXPECT_EQ(completions, 3);
}

// Board detection swaps the client's no-answer handler: the first module read without an answer hides
// the board items, the third gives the saved handler back; other functions are not its concern.
TEST_F(KV610ComModuleOnTheLine, BoardDetectionNoAnswersHideTheBoardItemsOnceAndRestoreTheHandler)
{
    StartLine(ModuleMemory(QByteArray(8, '\0')));
    TfrmKV610Test_Main& w = Open();
    ASSERT_TRUE(w.mmS2->Visible());
    int saved = 0;
    fInfo->Client->OnNoneAnswer = [&saved](TMBClient*, TServerReply, std::uint8_t, std::uint32_t) { ++saved; };
    w.PrepareCreateChekComInDev();
    fInfo->Client->OnNoneAnswer(fInfo->Client, srNone, 0x44, 0);
    EXPECT_TRUE(w.mmS2->Visible());
    fInfo->Client->OnNoneAnswer(fInfo->Client, srNone, 0x43, 0);
    EXPECT_FALSE(w.mmS2->Visible());
    EXPECT_FALSE(w.mnuExportUstToPC->Visible());
    fInfo->Client->OnNoneAnswer(fInfo->Client, srNone, 0x43, 0);
    EXPECT_EQ(saved, 0);
    fInfo->Client->OnNoneAnswer(fInfo->Client, srNone, 0x43, 0);
    fInfo->Client->OnNoneAnswer(fInfo->Client, srNone, 0x43, 0);
    EXPECT_EQ(saved, 1);
}

// --- emulation ---

namespace {

class KV610ComModuleEmul : public KV610Model
{
protected:
    void TearDown() override
    {
        delete fWindow.data();
        fInfo.reset();
        KV610Model::TearDown();
    }
    TfrmKV610Test_Main& Open()
    {
        StartModel();
        TKV610Test_DevInfo descriptor(true);
        descriptor.ModBusMap = fMap.get();
        fInfo.reset(static_cast<TKV610_RootInfo*>(descriptor.CreateDevInfo(0)));
        // As the program does: the identity is read before the window opens.
        bool read = false;
        fInfo->SetOnAdditionalRegResive(TNotifyEvent([&read](QObject*) { read = true; }));
        fInfo->GetAdditionalReg();
        EXPECT_TRUE(ProcessEventsUntil([&] { return read; }, 5000));
        fInfo->OnLetterReadAllRegs.clear();
        fWindow = new TfrmKV610Test_Main(nullptr, fInfo.get());
        fWindow->AfterConstruction();
        fWindow->FormShow();
        EXPECT_TRUE(ProcessEventsUntil([&] { return fWindow->sb->Panel(2)->Text().endsWith("1.23"); }, 5000));
        return *fWindow;
    }

    std::unique_ptr<TKV610_RootInfo> fInfo;
    QPointer<TfrmKV610Test_Main> fWindow;
};

} // namespace

TEST_F(KV610ComModuleEmul, TheDialogGetsTheDeviceAndTheEthernetValuesInIdOrder)
{
    TfrmKV610Test_Main& w = Open();
    EXPECT_EQ(w.DevExt(), nullptr); // an emulated relay has no line
    TComModuleDlgParams p = w.GetComModuleDlgParams();
    EXPECT_EQ(p.DevName, QStringLiteral("KV610-Test"));
    EXPECT_EQ(p.DevIdent, QStringLiteral("KV610-TEST-DEV01"));
    EXPECT_EQ(p.LangName, QStringLiteral("Ru"));
    EXPECT_EQ(p.StorageName, QStringLiteral("Storage"));
    EXPECT_TRUE(p.DBFileFolder.isEmpty());
    EXPECT_FALSE(p.InitWithZero);
    EXPECT_TRUE(p.IsEmul);
    EXPECT_EQ(p.DevCon, fInfo->GetDevDBCon());
    ASSERT_TRUE(p.MemDataFunc && p.LangStrFunc && p.SaveChangeFunc && p.EthRegProc);

    TEtherFloatEditParamsArray regs;
    p.EthRegProc(regs);
    ASSERT_EQ(regs.size(), 3u);
    const char* captions[] = {"Ia", "Ib", "Ua"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(regs[i].Ptr, std::intptr_t(i + 1));
        EXPECT_EQ(regs[i].CapStr, QString::fromUtf8(captions[i]));
        EXPECT_EQ(regs[i].MaxVal, 100.0 * (i + 1));
    }
    EXPECT_EQ(regs[2].RegName, QStringLiteral("Meas_Ua"));
    fInfo->SetMapStorageIntValue(QStringLiteral("Meas\\UseEthRegCaptions"), 1);
    p.EthRegProc(regs);
    ASSERT_EQ(regs.size(), 3u);
    EXPECT_EQ(regs[0].CapStr, QStringLiteral("Рег Meas_Ia"));
    // Without the view the list is empty.
    fInfo->GetDevDBCon()->ExecSQL(QStringLiteral("DROP VIEW MeasEthView"), {});
    p.EthRegProc(regs);
    EXPECT_TRUE(regs.empty());
}

TEST_F(KV610ComModuleEmul, TheSettingsItemAsksThePasswordThenOpensTheModuleDialog)
{
    TfrmKV610Test_Main& w = Open();
    ASSERT_NE(w.mnuComModuleSettings, nullptr);
    // The opening's reads (the board detection's among them) are through before the click.
    ASSERT_TRUE(ProcessEventsUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }, 10000));
    TScopedRecordingMessageBoxes boxes;
    bool asked = false;
    WhenModal<TfrmPassword>([&asked](TfrmPassword* f) {
        asked = true;
        f->edtPassword->SetText(QStringLiteral("0007"));
        f->btnOk->Click();
    });
    QString devName;
    bool opened = false;
    std::function<void()> watch;
    watch = [&] {
        if (TfrmComModuleSettings* dlg = ComModuleSettingsDlg()) {
            opened = true;
            dlg->close();
            return;
        }
        if (!opened) QTimer::singleShot(20, watch);
    };
    QTimer::singleShot(0, watch);
    w.mnuComModuleSettings->Click();
    ASSERT_TRUE(ProcessEventsUntil([&] { return opened; }, 10000));
    EXPECT_TRUE(asked);
    ProcessEventsUntil([] { return ComModuleSettingsDlg() == nullptr; }, 5000);
}

// The stored images stand for the module's memory: the parameters cut to what was asked for, the
// Ethernet table whole, and a write stores the stream as the new image.
TEST_F(KV610ComModuleEmul, TheStoredImagesStandForTheModuleMemory)
{
    TfrmKV610Test_Main& w = Open();
    const THandleMemDataOptionFunc func = w.GetMemDataFunc();
    int completions = 0;
    const TNotifyEvent done([&completions](QObject*) { ++completions; });

    QBuffer params;
    params.open(QIODevice::ReadWrite);
    EXPECT_EQ(func(&params, 0, 64, 1, done), 256);
    QByteArray expected;
    for (int i = 0; i < 64; ++i)
        expected.append(char(i));
    EXPECT_EQ(params.data(), expected);
    EXPECT_EQ(params.pos(), 0);

    QBuffer eth;
    eth.open(QIODevice::ReadWrite);
    EXPECT_EQ(func(&eth, 0, 16, 1 | 4, done), 64);
    EXPECT_EQ(eth.data().size(), 64);
    EXPECT_EQ(quint8(eth.data()[0]), 0xFF);

    QBuffer out;
    out.open(QIODevice::ReadWrite);
    out.write(QByteArray::fromHex("a1a2a3"));
    EXPECT_EQ(func(&out, 0, 3, 0, done), 3);
    QBuffer back;
    back.open(QIODevice::ReadWrite);
    func(&back, 0, 100, 1, done);
    EXPECT_EQ(back.data().toHex(), "a1a2a3");
    EXPECT_EQ(completions, 4);
}
