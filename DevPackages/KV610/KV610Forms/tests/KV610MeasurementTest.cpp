// The family's measurement windows: the input and relay tile groups, the remote-control window and the
// vector chart, alone and on the test model's measurement tab, emulated and over a line.
#include "KV610Model.h"

#include "AdvTreeView.h"
#include "ButtonGroup.h"
#include "Exception.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610TestMeas.h"
#include "MessageBoxService.h"
#include "PtyModbusSlave.h"
#include "StdCtrls.h"
#include "TKVRegImage.h"
#include "TMBClient.h"
#include "TMBRTUConnection.h"
#include "TestImages.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIOChanel.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIOGroup.h"
#include "uFrmPageControl.h"
#include "uMBErrorForm.h"
#include "uMDIWorkArea.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace {

QString ChartValue(TKV610_frmChart* Chart, const QString& Text)
{
    TAdvTreeViewNode* n = Chart->NodeByText(Text);
    return n ? n->Text(1) : QStringLiteral("<no node>");
}

// The group counts, tile numbers and captions a count gives, for inputs and relays.
TEST(KV610MeasIOStatus, GroupsFollowTheCountAndTheKind)
{
    struct Case {
        TKV61_MeasIOStatus::TTileKind Kind;
        int Count, Groups, PerGroup;
        const char* LastCaption;
    };
    for (const Case& c : {Case{TKV61_MeasIOStatus::TTileKind::DI, 22, 2, 11, "DI 12-22"},
                          Case{TKV61_MeasIOStatus::TTileKind::KL, 30, 3, 10, "DI 21-30"},
                          Case{TKV61_MeasIOStatus::TTileKind::DI, 25, 2, 11, "DI 12-22"}}) {
        TfrmMeasIOStatus status(nullptr, c.Kind);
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

TEST(KV610RemoteControl, RelayGridNumbersAndCommands)
{
    TKV610Test_frmTU tu;
    tu.SetKLCount(12);
    EXPECT_EQ(tu.KLColumns(), 5);
    EXPECT_EQ(tu.KLRows(), 3);
    ASSERT_EQ(tu.btnGroup->Count(), 12);
    EXPECT_EQ(tu.btnGroup->Item(6)->Caption().trimmed(), QStringLiteral("KL07"));
    // Nothing shown yet: the press switches the relay on.
    tu.btnGroupButtonClicked(6);
    EXPECT_EQ(tu.SentCommands, QStringList{QStringLiteral("KL7:255")});
    tu.SetKLStatus(7, true);
    tu.btnGroupButtonClicked(6);
    EXPECT_EQ(tu.SentCommands.last(), QStringLiteral("KL7:0"));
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

class KV610Measurement : public KV610Model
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
    TfrmKV610Test_Main* OpenWindow(std::uint8_t Adres)
    {
        bool read = false;
        fInfo->SetOnAdditionalRegResive(TNotifyEvent([&read](QObject*) { read = true; }));
        fInfo->GetAdditionalReg();
        EXPECT_TRUE(ProcessEventsUntil([&] { return read; }, 10000));
        fInfo->OnLetterReadAllRegs.clear();
        (void)Adres;
        fWindow = new TfrmKV610Test_Main(nullptr, fInfo.get());
        fWindow->resize(1200, 800);
        fWindow->show();
        fWindow->frmMainPgc->pgc->SetActivePage(fWindow->frmMainPgc->tsMeasurements);
        QCoreApplication::processEvents();
        return fWindow;
    }
    void Emulated()
    {
        TKV610Test_DevInfo descriptor(true);
        descriptor.ModBusMap = fMap.get();
        fInfo.reset(static_cast<TKV610_RootInfo*>(descriptor.CreateDevInfo(0)));
    }
    void OnTheLine()
    {
        const QString why = TPtyModbusSlave::RelaySimUnavailable();
        ASSERT_TRUE(why.isEmpty()) << why.toStdString();
        const QString copy = fSim.filePath("KV610Test.db");
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_KV610TEST_DB), copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({copy}, {}, {}, {});
        options.SlaveAddress = 5;
        ASSERT_TRUE(fLine.Start(options)) << fLine.Error().toStdString();
        fRtu.SetComSettings(TComSet{fLine.MasterPath(), br115200, psNone, db8, sb1, 3, 400});
        fRtu.Open();
        TKV610Test_DevInfo descriptor(false);
        descriptor.ModBusMap = fMap.get();
        fInfo.reset(static_cast<TKV610_RootInfo*>(descriptor.CreateDevInfo(5)));
        fInfo->Client->Connection()->SetRTU(&fRtu);
    }
    // The tests' program has no main window: the window's activation says so, nothing else may.
    static void ExpectNoMessages(const TScopedRecordingMessageBoxes& Boxes)
    {
        for (const auto& r : Boxes.Requests())
            if (r.Text != QStringLiteral("Main form must have IfrmMain interface.")) ADD_FAILURE() << r.Text.toStdString();
    }
    QString Log() const { return fLine.RelaySimLog().join('\n'); }
    bool Sent(const char* Hex) const { return Log().contains(QStringLiteral(" %1 ").arg(QLatin1String(Hex))); }
    void Grab(const char* Name)
    {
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
    int windows = 0;
    meas->frmMDIWithBtn->EnumChildForms([&](TForm*) { ++windows; });
    EXPECT_EQ(windows, 4);
    ASSERT_EQ(meas->DIStatus->GroupList.size(), 4);
    EXPECT_EQ(meas->DIStatus->GroupList[0]->ChanelList.size(), 11);
    ASSERT_EQ(meas->KLStatus->GroupList.size(), 3);
    EXPECT_EQ(meas->KLStatus->GroupList[2]->grp->Caption(), QStringLiteral("KL 21-30"));
    auto on = [](TfrmMeasIOStatus* S, int N) {
        TfrmMeasIOChanel* tile = S->Chanel(N);
        return tile && tile->GetButtonImage()->IOEnable();
    };
    ASSERT_TRUE(ProcessEventsUntil([&] { return on(meas->DIStatus, 2) && on(meas->KLStatus, 5); }, 5000));
    EXPECT_FALSE(on(meas->DIStatus, 1));
    EXPECT_FALSE(on(meas->KLStatus, 4));
    // A refresh while the previous read is out is skipped.
    const int reads = meas->DIStatus->ReadCount();
    meas->DIStatus->KVAutoUpdate();
    meas->DIStatus->KVAutoUpdate();
    EXPECT_EQ(meas->DIStatus->ReadCount(), reads + 1);
    meas->Chart->PCUpdate();
    ASSERT_TRUE(ProcessEventsUntil([&] { return ChartValue(meas->Chart, "Ia") == "0.10 < 30"; }, 5000))
        << ChartValue(meas->Chart, "Ia").toStdString();
    EXPECT_EQ(ChartValue(meas->Chart, "Ua"), QStringLiteral("230.00 < -"));
    EXPECT_EQ(ChartValue(meas->Chart, "Z1"), QStringLiteral("12.50 < 75"));
    EXPECT_EQ(meas->TU->btnQGroup->Item(1)->Caption(), QStringLiteral("Вкл."));
    Grab("kv610-measurement-emul.png");
    ExpectNoMessages(boxes);
}

TEST_F(KV610Measurement, OverALineTheWindowsReadTheirGroupsAndSendCommands)
{
    StartModel();
    TScopedRecordingMessageBoxes boxes;
    OnTheLine();
    ASSERT_FALSE(HasFatalFailure());
    TfrmKV610Test_Main& w = *OpenWindow(5);
    TKV610Test_frmMeasurment* meas = w.frmTestMeas();
    ASSERT_NE(meas, nullptr);
    ASSERT_TRUE(ProcessEventsUntil([&] { return Sent("05 03 01 90 00 2c 44 42") && Sent("05 03 01 c2 00 1e 64 46"); },
                                   10000))
        << Log().toStdString();
    meas->TU->btnGroupButtonClicked(6);
    ASSERT_TRUE(ProcessEventsUntil([&] { return Sent("05 06 01 fa ff 00 e8 73"); }, 10000)) << Log().toStdString();
    ASSERT_TRUE(ProcessEventsUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }, 10000));
    meas->Chart->PCUpdate();
    ASSERT_TRUE(ProcessEventsUntil([&] { return ChartValue(meas->Chart, "Ia") == "0.10 < 30"; }, 10000))
        << ChartValue(meas->Chart, "Ia").toStdString() << Log().toStdString();
    Grab("kv610-measurement-pty.png");
    ExpectNoMessages(boxes);
}

} // namespace
