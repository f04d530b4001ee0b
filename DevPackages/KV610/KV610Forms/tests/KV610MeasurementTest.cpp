// The family's measurement windows: the input and relay tile groups, the remote-control window and the
// vector chart, alone and on the test model's measurement tab, emulated and over a line.
#include "KV610Model.h"

#include "AdvTreeView.h"
#include "ButtonGroup.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "Grids.h"
#include "ListView.h"
#include "Menus.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610TestMeas.h"
#include "KV610/KV610Forms/Units/ufrmDevSettings.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "KV610/KV610Forms/Units/ufrmSettingsPage.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "KV610TestSettings.h"
#include "MessageBoxService.h"
#include "ModbusTestSlave.h"
#include "ModalDriver.h"
#include "ScrollBox.h"
#include "TKVSpinEdit.h"
#include "uKVPassword.h"
#include "PtyModbusSlave.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TDataSet.h"
#include "TFDQuery.h"
#include "TField.h"
#include "TKVRegImage.h"
#include "TMBClient.h"
#include "TMBRTUConnection.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "TestImages.h"
#include "TreeView.h"
#include "TFDMemTable.h"
#include "TFDConnection.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIOChanel.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIOGroup.h"
#include "KV61/KV61Forms/uKV61_frmRoundChart.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uMBLetters.h"
#include "uRoundChart.h"
#include "uFrmPageControl.h"
#include "uMBErrorForm.h"
#include "uMDIWorkArea.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Column 1 holds the value text. A missing node gets its own marker, so a failed check can tell it
// from a channel that shows "-".
QString ChartValue(TKV610_frmChart* Chart, const QString& Text)
{
    TAdvTreeViewNode* n = Chart->NodeByText(Text);
    return n ? n->Text(1) : QStringLiteral("<no node>");
}

// Each shown channel as "caption value unit".
QStringList Rows(TListView* Lv)
{
    QStringList rows;
    for (int i = 0; i < Lv->Items()->Count(); ++i) {
        TListItem* item = Lv->Items()->Item(i);
        rows << QStringList{item->Caption(), item->SubItems()->Strings(0), item->SubItems()->Strings(1)}.join(u' ');
    }
    return rows;
}

// Keeps the display order, so a hidden channel simply drops out: without Ia the list reads Ib, Ua,
// 3I0.
QStringList Captions(TListView* Lv)
{
    QStringList captions;
    for (int i = 0; i < Lv->Items()->Count(); ++i)
        captions << Lv->Items()->Item(i)->Caption();
    return captions;
}

// Visible of the channel in the model database at Path.
QVariant StoredVisible(const QString& Path, const char* RegName)
{
    TSQLiteConnection db;
    db.Open(Path, TSQLiteConnection::TOpenMode::ReadOnly);
    TSQLiteStatement st(db, QStringLiteral("SELECT Visible FROM AnalogChannels WHERE RegName = ?"));
    st.Bind(1, QString::fromLatin1(RegName));
    // With no matching row the result is an invalid QVariant, which toInt() turns into 0, the same
    // number as a stored 0.
    return st.Step() ? st.Column(0) : QVariant();
}

// The group counts, tile numbers and captions a count gives, for inputs and relays.
TEST(KV610MeasIOStatus, GroupsFollowTheCountAndTheKind)
{
    struct Case {
        TKV61_MeasIOStatus::TTileKind Kind;
        int Count, Groups, PerGroup;
        const char* LastCaption;
    };
    // Only whole groups are built. 25 inputs at 11 a group give 25 / 11 = 2 groups, so the last
    // three get no tile and the last caption still ends at 22. For 30 relays the third group
    // starts at 2 * 10 + 1 = 21.
    for (const Case& c : {Case{TKV61_MeasIOStatus::TTileKind::DI, 22, 2, 11, "DI 12-22"},
                          Case{TKV61_MeasIOStatus::TTileKind::KL, 30, 3, 10, "DI 21-30"},
                          Case{TKV61_MeasIOStatus::TTileKind::DI, 25, 2, 11, "DI 12-22"}}) {
        TfrmMeasIOStatus status(nullptr, c.Kind);
        // Both masks are set before the count because SetDIKLCount builds the groups and their
        // captions from them; without the register mask it throws, as the end of this test checks.
        status.GroupRegNameMask = QStringLiteral("DI_State%.2d");
        status.GroupCaptionMask = QStringLiteral("DI %d-%d");
        status.SetDIKLCount(c.Count);
        ASSERT_EQ(status.GroupList.size(), c.Groups) << c.Count;
        for (int g = 0; g < c.Groups; ++g) {
            EXPECT_EQ(status.GroupList[g]->Name(), QStringLiteral("frmIOGroup%1").arg(g + 1));
            EXPECT_EQ(status.GroupList[g]->ChanelList.size(), c.PerGroup);
        }
        EXPECT_EQ(status.GroupList.last()->grp->Caption(), QString::fromUtf8(c.LastCaption));
        EXPECT_EQ(status.Chanel(c.Groups * c.PerGroup + 1), nullptr) << "no tile beyond the groups";
        // Comparing the pointer, not the contents, proves that a repeated count keeps the existing
        // groups instead of building equal new ones.
        TfrmMeasIOGroup* first = status.GroupList.first();
        status.SetDIKLCount(c.Count);
        EXPECT_EQ(status.GroupList.first(), first) << "the same count builds once";
    }
    TfrmMeasIOStatus bare;
    try {
        bare.SetDIKLCount(22);
        ADD_FAILURE() << "no mask";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("GroupRegNameMask not set"));
    }
}

// Assignment lists by channel number, and a group hidden from the "Вид" menu keeps the window's width.
TEST(KV610MeasIOStatus, ChannelListsAndTheViewMenu)
{
    TfrmMeasIOStatus status;
    status.GroupRegNameMask = QStringLiteral("DI_State%.2d");
    status.GroupCaptionMask = QStringLiteral("DI %d-%d");
    status.SetDIKLCount(22);
    TStringList empty;
    // Channel numbers start at 1 and run on through the groups: the first group holds 1 to 11, so
    // channel 12 is tile 0 of the second. An empty list is shown as a text of its own.
    status.SetChanelList(12, &empty);
    EXPECT_EQ(status.GroupList[1]->ChanelList[0]->cbb->Text(), QStringLiteral("Нет назначений"));
    // 0 and 23 lie just outside 1 to 22. They must be ignored without an exception and must not
    // spill over into the nearest tiles, channels 1 and 22, which are checked next.
    for (int outside : {0, 23})
        status.SetChanelList(outside, &empty);
    EXPECT_EQ(status.GroupList[0]->ChanelList[0]->cbb->Items()->Count(), 0);
    EXPECT_EQ(status.GroupList[1]->ChanelList[10]->cbb->Items()->Count(), 0);

    const int width = status.ClientWidth();
    // The menu items follow the order of the groups, so item 1 switches the second group.
    TMenuItem* item = status.pm->Items()->Items(1);
    ASSERT_EQ(item->Caption(), QStringLiteral("DI 12-22"));
    item->Click();
    EXPECT_FALSE(status.GroupList[1]->Visible());
    EXPECT_EQ(status.ClientWidth(), width);
}

// Commands are recorded as "name:value" in SentCommands, which lets the test check them without a
// device.
TEST(KV610RemoteControl, RelayGridNumbersAndCommands)
{
    TKV610Test_frmTU tu;
    // Twelve relays in five columns need three rows, the last one only partly filled.
    tu.SetKLCount(12);
    EXPECT_EQ(tu.KLColumns(), 5);
    EXPECT_EQ(tu.KLRows(), 3);
    ASSERT_EQ(tu.btnGroup->Count(), 12);
    // Button indexes start at 0 and relay numbers at 1, so index 6 is KL07 here and KL7 in the
    // commands below.
    EXPECT_EQ(tu.btnGroup->Item(6)->Caption().trimmed(), QStringLiteral("KL07"));
    // Nothing shown yet: the press switches the relay on.
    tu.btnGroupButtonClicked(6);
    EXPECT_EQ(tu.SentCommands, QStringList{QStringLiteral("KL7:255")});
    // The command is the opposite of the state shown: once the relay is shown as on, the same
    // button sends 0 instead of 255.
    tu.SetKLStatus(7, true);
    tu.btnGroupButtonClicked(6);
    EXPECT_EQ(tu.SentCommands.last(), QStringLiteral("KL7:0"));
    // With twelve relays the valid numbers are 1 to 12, so 13 and 0 test both edges. Setter and
    // getter must both throw, because a silent return would hide a wrong number.
    for (int bad : {13, 0, -1}) {
        try {
            tu.SetKLStatus(bad, true);
            ADD_FAILURE() << bad;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("KL с таким номером нет. (%1)").arg(bad));
        }
        EXPECT_THROW(tu.GetKLStatus(bad), Exception) << bad;
    }
    tu.btnQGroupButtonClicked(1);
    EXPECT_EQ(tu.SentCommands.last(), QStringLiteral("Q1:0"));
    // The breaker picture loads once for the same state.
    tu.ShowQStatus(QOn);
    tu.ShowQStatus(QOn);
    EXPECT_EQ(tu.QImageLoads(), 1);
    EXPECT_EQ(tu.QImgResName(), QStringLiteral("ImgMesQOn"));
}

// The grid's header, the registers a poll reads and the fixed width; nothing is read while hidden.
TEST(KV610ProtectStatus, ThePollSkipsTheAcknowledgementAndOnlyTheHeightChanges)
{
    TfrmProtectStatus w;
    EXPECT_EQ(w.Caption(), QStringLiteral("Статус защит"));
    EXPECT_EQ(w.btnKvit->Caption(), QStringLiteral("Квитировать"));
    QStringList header;
    for (int c = 0; c < w.grd->ColCount(); ++c)
        header << w.grd->Cells(c, 0);
    EXPECT_EQ(header, QStringList({"Защита", "Пуск", "Работа", "Квит."}));
    EXPECT_EQ(w.grd->RowCount(), 25);
    // Column 0 holds the protection's name and has no picture, hence -1, while the first status
    // cell starts with picture 0.
    EXPECT_EQ(w.grd->ImageIdx(1, 1), 0);
    EXPECT_EQ(w.grd->ImageIdx(0, 1), -1);
    // A name with "%" is a pattern: "Prot_MTZ%_Start|1|2" expands to one register for each value
    // after the bars. The poll keeps the order of the list and leaves out TU_Kvit.
    for (const char* n : {"Prot_MTZ%_Start|1|2", "TU_Kvit", "Prot_MTZ%_Work|1|2"})
        w.DBAutoFill->RegNameList()->Add(QString::fromLatin1(n));
    EXPECT_EQ(w.PollRegNames(),
              QStringList({"Prot_MTZ1_Start", "Prot_MTZ2_Start", "Prot_MTZ1_Work", "Prot_MTZ2_Work"}));
    // The window has not been shown yet, so the update must return without starting a read.
    w.KVUpdate();
    EXPECT_EQ(w.ReadCount(), 0);
    const QSize before = w.size();
    w.show();
    w.resize(before.width() + 80, before.height() + 80);
    EXPECT_EQ(w.width(), before.width());
    EXPECT_EQ(w.height(), before.height() + 80);
}

// Prepares the test model either emulated or behind a simulated serial line, and opens its main
// window on the measurement tab. A test calls StartModel() first, then Emulated() or OnTheLine(),
// then OpenWindow() if it needs the main window.
class KV610Measurement : public KV610Model
{
protected:
    // The order follows who uses whom: the window works on fInfo, the client inside fInfo uses
    // fRtu, and fRtu talks to fLine. Each user goes before what it uses, and the base fixture
    // comes last.
    void TearDown() override
    {
        delete fWindow.data();
        delete frmMBError();
        fInfo.reset();
        fRtu.Close();
        fLine.Stop();
        KV610Model::TearDown();
    }
    TfrmKV610Test_Main* OpenWindow(std::uint8_t Adres)
    {
        bool read = false;
        // The callback writes to a local variable by reference, so the function waits here,
        // running the event loop, until the additional registers have arrived or ten seconds have
        // passed.
        fInfo->SetOnAdditionalRegResive(TNotifyEvent([&read](QObject*) { read = true; }));
        fInfo->GetAdditionalReg();
        EXPECT_TRUE(ProcessEventsUntil([&] { return read; }, 10000));
        fInfo->OnLetterReadAllRegs.clear();
        (void)Adres;
        // The window is created without an owner, so TearDown deletes it. It gets a plain pointer
        // to the device info, which must outlive it.
        fWindow = new TfrmKV610Test_Main(nullptr, fInfo.get());
        fWindow->resize(1200, 800);
        fWindow->show();
        fWindow->frmMainPgc->pgc->SetActivePage(fWindow->frmMainPgc->tsMeasurements);
        QCoreApplication::processEvents();
        return fWindow;
    }
    void Emulated()
    {
        // The descriptor is needed only to create the device info and dies with this function,
        // while fInfo lives on in the fixture. The register map is lent by the fixture and stays
        // there.
        TKV610Test_DevInfo descriptor(true);
        descriptor.ModBusMap = fMap.get();
        fInfo.reset(static_cast<TKV610_RootInfo*>(descriptor.CreateDevInfo(0)));
    }
    // The ASSERTs in here leave only this helper, not the test that called it. A caller has to
    // check HasFatalFailure() before it goes on.
    void OnTheLine()
    {
        const QString why = TPtyModbusSlave::RelaySimUnavailable();
        ASSERT_TRUE(why.isEmpty()) << why.toStdString();
        // The simulator works on a writable copy, so a set point saved by a test never changes the
        // built model database.
        const QString copy = fSim.filePath("KV610Test.db");
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_KV610TEST_DB), copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({copy}, {}, {}, {});
        // This address must equal the one given to CreateDevInfo below; it is also the leading 05
        // of every frame the tests look for.
        options.SlaveAddress = 5;
        ASSERT_TRUE(fLine.Start(options)) << fLine.Error().toStdString();
        // The program side opens the master end of the pseudo-terminal pair, and the simulated
        // relay answers at the other end.
        fRtu.SetComSettings(TComSet{fLine.MasterPath(), br115200, psNone, db8, sb1, 3, 400});
        fRtu.Open();
        TKV610Test_DevInfo descriptor(false);
        descriptor.ModBusMap = fMap.get();
        fInfo.reset(static_cast<TKV610_RootInfo*>(descriptor.CreateDevInfo(5)));
        // The connection is lent by pointer, so fInfo has to be gone before fRtu closes.
        fInfo->Client->Connection()->SetRTU(&fRtu);
    }
    // The tests' program has no main window: the window's activation says so, nothing else may.
    static void ExpectNoMessages(const TScopedRecordingMessageBoxes& Boxes)
    {
        for (const auto& r : Boxes.Requests())
            if (r.Text != QStringLiteral("Main form must have IfrmMain interface.")) ADD_FAILURE() << r.Text.toStdString();
    }
    QString Log() const { return fLine.RelaySimLog().join('\n'); }
    // The bytes are searched with a space on either side, so a match starts and ends on whole
    // bytes. The strings are complete Modbus RTU frames including their checksum, so a changed
    // address or length does not match.
    bool Sent(const char* Hex) const { return Log().contains(QStringLiteral(" %1 ").arg(QLatin1String(Hex))); }
    int Count(const char* Hex) const { return int(Log().count(QStringLiteral(" %1 ").arg(QLatin1String(Hex)))); }
    void Grab(const char* Name)
    {
        // Creates the folder on demand, then lets pending events run so that the picture shows the
        // finished state of the window.
        QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
        QCoreApplication::processEvents();
        const QImage grab = fWindow->grab().toImage();
        EXPECT_TRUE(ImageNotBlank(grab));
        EXPECT_TRUE(grab.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/") + QLatin1String(Name)));
    }

    QTemporaryDir fSim;
    TPtyModbusSlave fLine;
    TMBRTUConnection fRtu;
    std::unique_ptr<TKV610_RootInfo> fInfo;
    // Becomes null by itself when the window is destroyed elsewhere, which keeps the delete in
    // TearDown harmless.
    QPointer<TfrmKV610Test_Main> fWindow;
};

TEST_F(KV610Measurement, TheEmulatedTabShowsItsWindowsFilled)
{
    StartModel();
    TScopedRecordingMessageBoxes boxes;
    Emulated();
    TfrmKV610Test_Main& w = *OpenWindow(0);
    TKV610Test_frmMeasurment* meas = w.frmTestMeas();
    ASSERT_NE(meas, nullptr);
    ASSERT_NE(meas->frmMDIWithBtn, nullptr);
    // The page fills its windows on its first activation, which its page control's load timer starts.
    int windows = 0;
    ProcessEventsUntil(
        [&] {
            // The count starts afresh on every pass because the predicate runs many times while
            // the page fills; the last count stays available for the check after the wait.
            windows = 0;
            meas->frmMDIWithBtn->EnumChildForms([&](TForm*) { ++windows; });
            return windows == 6;
        },
        5000);
    EXPECT_EQ(windows, 6);
    // Four groups of 11 make 44 inputs and three groups of 10 make 30 relays. The same two numbers
    // appear as register counts in the line test.
    ASSERT_EQ(meas->DIStatus->GroupList.size(), 4);
    EXPECT_EQ(meas->DIStatus->GroupList[0]->ChanelList.size(), 11);
    ASSERT_EQ(meas->KLStatus->GroupList.size(), 3);
    EXPECT_EQ(meas->KLStatus->GroupList[2]->grp->Caption(), QStringLiteral("KL 21-30"));
    // A missing tile counts as off, so the predicate can be polled safely while the groups are
    // still being built.
    auto on = [](TfrmMeasIOStatus* S, int N) {
        TfrmMeasIOChanel* tile = S->Chanel(N);
        return tile && tile->GetButtonImage()->IOEnable();
    };
    // Waits for a lit tile in both windows first. The checks for unlit tiles below would prove
    // nothing before a read had arrived.
    ASSERT_TRUE(ProcessEventsUntil([&] { return on(meas->DIStatus, 2) && on(meas->KLStatus, 5); }, 5000));
    EXPECT_FALSE(on(meas->DIStatus, 1));
    EXPECT_FALSE(on(meas->KLStatus, 4));
    // A refresh while the previous read is out is skipped.
    const int reads = meas->DIStatus->ReadCount();
    meas->DIStatus->KVAutoUpdate();
    meas->DIStatus->KVAutoUpdate();
    EXPECT_EQ(meas->DIStatus->ReadCount(), reads + 1);
    meas->Chart->PCUpdate();
    // A vector reads "value < angle". Ua shows "-" in place of the angle because only its value is
    // known here.
    ASSERT_TRUE(ProcessEventsUntil([&] { return ChartValue(meas->Chart, "Ia") == "0.10 < 30"; }, 5000))
        << ChartValue(meas->Chart, "Ia").toStdString();
    EXPECT_EQ(ChartValue(meas->Chart, "Ua"), QStringLiteral("230.00 < -"));
    EXPECT_EQ(ChartValue(meas->Chart, "Z1"), QStringLiteral("12.50 < 75"));
    EXPECT_EQ(meas->TU->btnQGroup->Item(1)->Caption(), QStringLiteral("Вкл."));
    EXPECT_EQ(meas->Protect->grd->Cells(0, 2), QStringLiteral("MTZ2"));
    // value(0) gives an empty string while the list has no rows, so the polling needs no separate
    // size check.
    ASSERT_TRUE(ProcessEventsUntil([&] { return Rows(meas->Tele->lv).value(0) == "Ia 100.00 А"; }, 5000))
        << Rows(meas->Tele->lv).join(u',').toStdString();
    Grab("kv610-measurement-emul.png");
    ExpectNoMessages(boxes);
}

TEST_F(KV610Measurement, OverALineTheWindowsReadTheirGroupsAndSendCommands)
{
    StartModel();
    TScopedRecordingMessageBoxes boxes;
    OnTheLine();
    // A failure inside OnTheLine() only ended that helper; without this check the test would go on
    // with no device.
    ASSERT_FALSE(HasFatalFailure());
    TfrmKV610Test_Main& w = *OpenWindow(5);
    TKV610Test_frmMeasurment* meas = w.frmTestMeas();
    ASSERT_NE(meas, nullptr);
    // In the first frame slave 05 gets function 03 from register 0x0190 for 0x2C = 44 registers,
    // one for each input tile; the last two bytes are the checksum. The second reads 0x1E = 30
    // registers from 0x01C2 for the relays. Each window thus fetches its whole group in one
    // request.
    ASSERT_TRUE(ProcessEventsUntil([&] { return Sent("05 03 01 90 00 2c 44 42") && Sent("05 03 01 c2 00 1e 64 46"); },
                                   10000))
        << Log().toStdString();
    meas->TU->btnGroupButtonClicked(6);
    // Button index 6 is KL7. Function 06 writes the single register 0x01FA with FF00, the command
    // to switch on, as nothing is shown for the relay yet.
    ASSERT_TRUE(ProcessEventsUntil([&] { return Sent("05 06 01 fa ff 00 e8 73"); }, 10000)) << Log().toStdString();
    // The protection poll reads the six flags, never the acknowledgement register; each press of
    // "Квитировать" writes it once, with no apply command after.
    ASSERT_TRUE(ProcessEventsUntil([&] { return Sent("05 03 02 08 00 06 44 36"); }, 10000)) << Log().toStdString();
    for (int press = 1; press <= 2; ++press) {
        meas->Protect->btnKvit->Click();
        // Waiting for the exact count ties each press to its own write: one frame after the first
        // press, two after the second.
        ASSERT_TRUE(ProcessEventsUntil([&] { return Count("05 06 00 2b ff 00 b9 b6") == press; }, 10000))
            << Log().toStdString();
    }
    // The queue must be empty before the next step, or a late frame from the presses could be
    // taken for its result.
    ASSERT_TRUE(ProcessEventsUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }, 10000));
    // Without the register in its group the button sends nothing.
    meas->Protect->SetKvitRegName(QStringLiteral("TU_None"));
    meas->Protect->btnKvitClick();
    // The condition never holds, so this just runs the event loop for 200 ms and gives an unwanted
    // frame time to show up in the log.
    ProcessEventsUntil([] { return false; }, 200);
    EXPECT_EQ(Count("05 06 00 2b ff 00 b9 b6"), 2);
    EXPECT_FALSE(Log().contains(QStringLiteral(" 05 67 ")));

    ASSERT_TRUE(ProcessEventsUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }, 10000));
    meas->Chart->PCUpdate();
    ASSERT_TRUE(ProcessEventsUntil([&] { return ChartValue(meas->Chart, "Ia") == "0.10 < 30"; }, 10000))
        << ChartValue(meas->Chart, "Ia").toStdString() << Log().toStdString();
    Grab("kv610-measurement-pty.png");

    // The settings tab beside it still reads group 1 and saves a set point that reads back. Its first
    // entry asks for the relay's password.
    if (!fInfo->KVPassword) fInfo->CreateKVPasword();
    // This must be read before the tab is switched, since entering the tab changes it. It tells
    // whether the entry itself will open the password form or the test has to open it later.
    const bool asked = !fInfo->KVPassword->Access() && fInfo->KVPassword->IsFirst();
    // The answer is arranged in advance because the modal form holds up the code that opens it.
    if (asked)
        WhenModal<TfrmPassword>([](TfrmPassword* f) {
            f->edtPassword->SetText("0007");
            f->btnOk->Click();
        });
    w.frmMainPgc->pgc->SetActivePage(w.frmMainPgc->tsSetting);
    // Runs the page change handler directly, with the page control as sender, so that the settings
    // page reacts as it does to a user's click.
    w.frmMainPgc->pgc->OnChange()(w.frmMainPgc->pgc);
    auto* mtz = qobject_cast<TfrmSettingsChanel*>(w.frmTestSettings()->frmLstPage->GetPage(0));
    ASSERT_NE(mtz, nullptr);
    auto* page = qobject_cast<TfrmSettingsPage*>(mtz->frmPage());
    ASSERT_NE(page, nullptr);
    auto* spin = page->sb->findChild<TKVSpinEdit*>();
    ASSERT_NE(spin, nullptr);
    // Requires both the read of two registers from 0x0100 and the value 500 in the editor, so the
    // value has reached the screen and not just the log.
    ASSERT_TRUE(ProcessEventsUntil([&] { return Sent("05 03 01 00 00 02 c4 73") && spin->Value() == 500; }, 10000))
        << Log().toStdString();
    // Covers the case where entering the tab did not ask: the form is opened by hand, so either
    // way access is granted before saving.
    if (!asked) {
        WhenModal<TfrmPassword>([](TfrmPassword* f) {
            f->edtPassword->SetText("0007");
            f->btnOk->Click();
        });
        fInfo->KVPassword->ShowEnterPasswordForm();
    }
    ASSERT_TRUE(ProcessEventsUntil([&] { return fInfo->KVPassword->Access(); }, 10000));
    // 600 is 0x0258, the data bytes of the frame expected below: function 0x10, register 0x0100,
    // one register, two bytes, 02 58.
    spin->SetValue(600);
    ASSERT_TRUE(page->btnSave->Enabled());
    page->btnSave->Click();
    ASSERT_TRUE(ProcessEventsUntil([&] { return Sent("05 10 01 00 00 01 02 02 58 84 ca"); }, 10000))
        << Log().toStdString();
    // The save is complete only when the value has held and the page no longer counts as changed.
    // A sent frame alone does not show that.
    ASSERT_TRUE(ProcessEventsUntil([&] { return spin->Value() == 600 && !page->IsChange(); }, 10000));
    ExpectNoMessages(boxes);
}

TEST_F(KV610Measurement, TeleMeasurementShowsPrimaryOrSecondaryUnitsAndKeepsTheChoice)
{
    StartModel();
    Emulated();
    {
        // This window lives only inside the block. The second one, made after it is destroyed, can
        // know the choice of units only from the stored setting.
        TfrmTeleMesurment w;
        w.InitKV610(fInfo.get());
        EXPECT_EQ(w.Caption(), QStringLiteral("Телеизмерения"));
        EXPECT_EQ(w.lv->Column(0)->Caption(), QStringLiteral("Канал"));
        EXPECT_EQ(w.lv->Column(2)->Caption(), QStringLiteral("Ед. изм."));
        w.KVUpdate();
        // Until the first read arrives the row is "Ia - А", so the wait ends as soon as that text
        // changes.
        ASSERT_TRUE(ProcessEventsUntil([&] { return Rows(w.lv).value(0) != "Ia - А"; }, 5000));
        // 3I0 is computed and still shows "-", because no handler supplies its value yet.
        EXPECT_EQ(Rows(w.lv), QStringList({"Ia 100.00 А", "Ib 200.00 А", "Ua 23.00 кВ", "3I0 - А"}));

        // The computed channel shows what the package's handler puts into its row.
        w.OnCalcValue = TNotifyEvent([&w](QObject*) {
            w.tblValue->Edit();
            w.tblValue->FieldByName(QStringLiteral("ValuePrim"))->SetAsString(QStringLiteral("0.50"));
            w.tblValue->FieldByName(QStringLiteral("ValueSec"))->SetAsString(QStringLiteral("0.001"));
            w.tblValue->Post();
        });
        w.KVUpdate();
        ASSERT_TRUE(ProcessEventsUntil([&] { return Rows(w.lv).value(3) == "3I0 0.50 А"; }, 5000));

        // The list is compared right after the switch, with no new read: both sets of values are
        // already held. Ia goes from 100.00 to 0.100 А, and Ua from 23.00 кВ to 230.0 В, so the
        // unit changes along with the number.
        w.SetPrimUnit(false);
        EXPECT_EQ(Rows(w.lv), QStringList({"Ia 0.100 А", "Ib 0.200 А", "Ua 230.0 В", "3I0 0.001 А"}));
        EXPECT_EQ(fInfo->GetMapStorageStrValue(QStringLiteral("frmTeleMeasurment\\IsPrimUnit")), QStringLiteral("0"));

        // Two pieces caption the first two columns; the third keeps its text.
        w.LoadCaptions(nullptr, QString(), QString(), QStringLiteral("Name|Value"));
        EXPECT_EQ(w.lv->Column(1)->Caption(), QStringLiteral("Value"));
        EXPECT_EQ(w.lv->Column(2)->Caption(), QStringLiteral("Ед. изм."));
    }
    TfrmTeleMesurment again;
    again.InitKV610(fInfo.get());
    // The new window starts in secondary units, and the unit column already shows В although no
    // value has been read.
    EXPECT_FALSE(again.IsPrimUnit());
    EXPECT_EQ(Rows(again.lv).value(2), QStringLiteral("Ua - В"));
}

TEST_F(KV610Measurement, HidingAPhaseReachesTheDataFolderCopyAndTheList)
{
    StartModel();
    Emulated();
    TfrmTeleMesurment w;
    w.InitKV610(fInfo.get());
    bool ran = false;
    QString error;
    // actViewExecute() below does not return until the dialog closes, so these steps are queued
    // first and run inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        TfrmTeleMeaseView* d = w.ViewDialog();
        ASSERT_NE(d, nullptr);
        // An ASSERT in here would leave only the lambda. The flag lets the test itself see that
        // the dialog was really reached.
        ran = true;
        // I (A: Ia, B: Ib, 3I0 without a phase), U (A: Ua).
        TTreeNode* chanelI = d->tv->Items()->GetFirstNode();
        ASSERT_EQ(chanelI->Text(), QStringLiteral("I"));
        TTreeNode* phaseA = chanelI->Item(0);
        ASSERT_EQ(phaseA->Text(), QStringLiteral("A"));
        // The state pictures follow from the checks: 3 is hidden, 1 is shown, and the parent gets
        // 2 when only some of its phases are shown.
        d->ClickNodeState(phaseA);
        EXPECT_EQ(phaseA->StateIndex(), 3);
        EXPECT_EQ(chanelI->StateIndex(), 2);
        EXPECT_EQ(chanelI->Item(1)->StateIndex(), 1);
        // The list behind the dialog changes at once, without waiting for the dialog to close.
        EXPECT_EQ(Captions(w.lv), QStringList({"Ib", "Ua", "3I0"}));

        d->btnAllRightClick();
        EXPECT_TRUE(Captions(w.lv).isEmpty());
        EXPECT_EQ(d->lstRight->Count(), 4);
        d->btnAllLeftClick();
        EXPECT_EQ(Captions(w.lv), QStringList({"Ia", "Ib", "Ua", "3I0"}));
        // Hides phase A once more, as the button before it brought all four channels back. This is
        // the choice checked after the dialog closes.
        d->ClickNodeState(phaseA);

        // A list entry without its row in the dialog's table.
        const int bogus = d->lstLeft->Items()->AddIntObject(QStringLiteral("X"), 9);
        d->lstLeft->SetSelected(bogus, true);
        try {
            // The exception is caught here because it must not travel up through the Qt event
            // loop; its text is checked after the dialog has closed.
            d->btnRightClick();
        } catch (const Exception& e) {
            error = e.Message();
        }
        d->btnClose->Click();
    });
    w.actViewExecute();
    ASSERT_TRUE(ran);
    EXPECT_EQ(error, QStringLiteral("Field with Id = 9 not found."));
    EXPECT_EQ(Captions(w.lv), QStringList({"Ib", "Ua", "3I0"}));
    // The choice lives in the data folder's copy; the installed model stays as shipped.
    const QString used = fInfo->GetDevDBCon()->Database().Path();
    // Canonical paths resolve links, so this compares the real files and not just two spellings of
    // a path.
    EXPECT_NE(QFileInfo(used).canonicalFilePath(), QFileInfo(Model()).canonicalFilePath());
    EXPECT_EQ(StoredVisible(used, "Meas_Ia").toInt(), 0);
    EXPECT_EQ(StoredVisible(used, "Meas_Ib").toInt(), 1);
    EXPECT_EQ(StoredVisible(Model(), "Meas_Ia").toInt(), 1);
}

// The chart of the test model's tab: its captions, what a channel declaration refuses, the texts of a
// read, the line voltage between the phase tips and the dial's scales.
TEST_F(KV610Measurement, TheChartChecksItsChannelsAndDrawsTheLineVoltageBetweenThePhaseTips)
{
    StartModel();
    TScopedRecordingMessageBoxes boxes;
    Emulated();
    TfrmKV610Test_Main& w = *OpenWindow(0);
    TKV610_frmChart* chart = w.frmTestMeas()->Chart;
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->tree->Column(0)->Text(), QStringLiteral("Канал"));
    EXPECT_EQ(chart->tree->Column(1)->Text(), QStringLiteral("Значение"));
    // Each entry breaks one condition: the first names a parent node that does not exist, the
    // second a value register that is not among the letters' registers.
    const struct
    {
        const char* Parent;
        const char* ValueReg;
        const char* Error;
    } refused[] = {{"Нет", "Meas_Ua", "Tree parent node with name Нет not exist"},
                   {"U", "Meas_Q", "Reg with name Meas_Q, not in Letters"}};
    for (const auto& r : refused) {
        try {
            chart->AddChildeChanel(QStringLiteral("X"), QString::fromUtf8(r.Parent), QString::fromLatin1(r.ValueReg),
                                   QStringLiteral("Meas_UaAng"), clRed, KV61::ctU);
            ADD_FAILURE() << r.Error;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(r.Error));
        }
    }
    // A refused channel must leave no node behind, so the checks have to come before the tree is
    // changed.
    EXPECT_EQ(chart->NodeByText(QStringLiteral("X")), nullptr);

    const TRoundArrowSeries* u = chart->frmRoundChart->Series(u'U');
    const TRoundArrowSeries* i = chart->frmRoundChart->Series(u'I');
    // Ub is unticked before the read, so it gets no arrow and its text stays "-". Its values still
    // serve as the starting tip of Uab further down.
    chart->tree->ToggleCheck(chart->NodeByText(QStringLiteral("Ub")), 0);
    EXPECT_LT(u->IndexOf(QStringLiteral("Ub")), 0);
    chart->PCUpdate();
    ASSERT_TRUE(ProcessEventsUntil([&] { return ChartValue(chart, "Ia") == "0.10 < 30"; }, 5000));
    EXPECT_EQ(ChartValue(chart, "Ua"), QStringLiteral("230.00 < -"));
    EXPECT_EQ(ChartValue(chart, "Ub"), QStringLiteral("-"));
    EXPECT_EQ(ChartValue(chart, "Z1"), QStringLiteral("12.50 < 75"));
    // Z1 has a text in the tree but no arrow, neither among the voltages nor among the currents.
    EXPECT_LT(u->IndexOf(QStringLiteral("Z1")), 0);
    EXPECT_LT(i->IndexOf(QStringLiteral("Z1")), 0);

    // Once Ua has an angle, Uab runs from the tip of Ub (230 < 120) to the tip of Ua (230 < 0).
    TMBReg* uaAngle = chart->DM->DBLetter->Regs()->GetItemByName(QStringLiteral("Meas_UaAng"));
    ASSERT_NE(uaAngle, nullptr);
    // Gives Ua the angle it lacked: four zero bytes decode to 0. Calling the read handler by hand
    // then makes the chart recompute as if a poll had just finished.
    uaAngle->SetDataAr(QByteArray(4, '\0'));
    uaAngle->DataToValue();
    chart->DM->DBLetter->OnReadAllRegs(chart->DM->DBLetter);
    const int uab = u->IndexOf(QStringLiteral("Uab"));
    ASSERT_GE(uab, 0);
    const TRoundArrow& a = u->Points[size_t(uab)];
    // The tip of Ub is 230 * cos 120° = -115 and 230 * sin 120° = 199.19; the tip of Ua at angle 0
    // is (230, 0).
    EXPECT_NEAR(a.X0, -115, 1e-9);
    EXPECT_NEAR(a.Y0, 230 * std::sqrt(3.0) / 2, 1e-9);
    EXPECT_NEAR(a.X1, 230, 1e-9);
    EXPECT_NEAR(a.Y1, 0, 1e-9);

    // Unticking the parent removes all voltage arrows, the line voltage included, while the
    // currents stay.
    chart->tree->ToggleCheck(chart->NodeByText(QStringLiteral("U")), 0);
    EXPECT_TRUE(u->Points.empty());
    EXPECT_GE(i->IndexOf(QStringLiteral("Ia")), 0);

    // The dial's scales: rounded up above 1, to a tenth below, never 0.
    KV61::TfrmRoundChart* dial = chart->frmRoundChart;
    // The voltage arrows were just removed, and the dial takes values only for arrows it knows, so
    // Ua is added again before the scales are tried.
    dial->AddUArrow(QStringLiteral("Ua"), clRed);
    const struct
    {
        QChar Kind;
        bool Reset;
        // 57.7 gives 58. The next row does not reset, so 40 keeps the larger 58. 0.43 goes to the
        // nearest tenth, 0.4, and 0.02 would round to 0 but is held at 0.1.
        double Value, Max;
    } scales[] = {{u'U', true, 57.7, 58}, {u'U', false, 40, 58}, {u'I', true, 0.43, 0.4}, {u'I', true, 0.02, 0.1}};
    for (const auto& c : scales) {
        if (c.Reset) c.Kind == u'U' ? dial->ResetMaxUValue() : dial->ResetMaxIValue();
        if (c.Kind == u'U') {
            EXPECT_TRUE(dial->NewUValue(QStringLiteral("Ua"), c.Value, 0));
            EXPECT_DOUBLE_EQ(dial->MaxURoundValue(), c.Max) << c.Value;
        } else {
            EXPECT_TRUE(dial->NewIValue(QStringLiteral("Ia"), c.Value, 0));
            EXPECT_DOUBLE_EQ(dial->MaxIRoundValue(), c.Max) << c.Value;
        }
    }
    EXPECT_EQ(dial->lblUMax->Caption(), QStringLiteral("U max = 58.0 В"));
    // Uc has no arrow, so its value is refused and 500 must not stretch the scale, which stays at
    // 58.
    EXPECT_FALSE(dial->NewUValue(QStringLiteral("Uc"), 500, 0));
    EXPECT_DOUBLE_EQ(dial->MaxURoundValue(), 58);
    ExpectNoMessages(boxes);
}

} // namespace
