// The KV610-VS5 package in the program: opened from the emulated-device list with its information page
// and the DT stage without the medium side, found by the scan over the relay simulator, its differential
// cut-off read and written over the line, its map put on the older database by old firmware, and its
// oscillogram saved as an eight-channel COMTRADE pair.

#include "KV610PackagesFixture.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "FileDialogs.h"
#include "KV610/KV610Forms/Osc/ufrmKV610_OscilRead.h"
#include "KV610/KV610Forms/Units/uGroupSettingsBtn.h"
#include "KV610/KV610Forms/Units/uKV610_ModBusMap.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "KV610/KV610Forms/Units/ufrmDevSettings.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "KV610/KV610Forms/Units/ufrmSettingsPage.h"
#include "KV610/KV610Forms/ufrmDevMain.h"
#include "StdCtrls.h"
#include "TEncoding.h"
#include "TKVGrid.h"
#include "TKVSpinEdit.h"
#include "TMBClient.h"
#include "uFrmPageControl.h"
#include "uKVLib.h"
#include "uKVPassword.h"
#include "uScan.h"

#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

using namespace scantest;

namespace {

class KV610VS5Program : public KV610PackagesFixture
{
protected:
    // The settings tab after the relay's password, function Func's page shown.
    static TfrmSettingsPage* ShowSettings(QWidget* Window, int Func)
    {
        TfrmDevSettings* settings = OpenSettings(Window);
        if (!settings) return nullptr;
        settings->frmLstPage->SetSelectIndex(Func);
        return Page(settings, Func);
    }
    static QString Text(TfrmSettingsPage* Page, const char* RegName)
    {
        TKVSpinEdit* e = Editor(Page, QString::fromLatin1(RegName));
        return e ? e->Text() : QString();
    }
};

} // namespace

TEST_F(KV610VS5Program, OpensFromTheEmulatedListWithItsInformationAndTheDTStageOfTwoSides)
{
    const QString name = QStringLiteral("KV610-VS5");
    QPointer<QWidget> window = OpenEmulated(name);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->metaObject()->className(), QByteArray("TfrmKV610_VS5"));
    EXPECT_TRUE(window->windowTitle().contains(name + QStringLiteral(" - (Эмуляция)")))
        << window->windowTitle().toStdString();
    ASSERT_TRUE(WaitFor(5000, [&] { return StatusTexts(window).contains(QStringLiteral("Спецификация: 44440020")); }))
        << StatusTexts(window).toStdString();
    EXPECT_TRUE(StatusTexts(window).contains(QStringLiteral("123456"))) << StatusTexts(window).toStdString();
    TKV610_RootInfo* info = qobject_cast<TfrmDevMain*>(window.data())->DevInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(WaitFor(5000, [&] { return info->SubStation() == QStringLiteral("ПС Южная"); }));
    window->resize(900, 600);
    KeepGrab(window, QStringLiteral("kv610-vs5-emul-info.png"));

    // The DT stage: the mode, test mode, six settings and the two sides' weights; no medium side.
    TfrmSettingsPage* dt = ShowSettings(window, 1);
    ASSERT_NE(dt, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return Text(dt, "UST_GRP01_ToAI_DT_Kt_vn") == QStringLiteral("1.00"); }))
        << Text(dt, "UST_GRP01_ToAI_DT_Kt_vn").toStdString();
    EXPECT_EQ(Text(dt, "UST_GRP01_ToAI_DT_Kt_nn"), QStringLiteral("0.25"));
    EXPECT_EQ(Editor(dt, QStringLiteral("UST_GRP01_ToAI_DT_Kt_sn")), nullptr);
    QSet<QString> bound;
    for (QWidget* w : dt->findChildren<QWidget*>())
        if (const QString reg = w->property("RegName").toString(); !reg.isEmpty() && w->isVisibleTo(dt)) bound << reg;
    EXPECT_EQ(bound.size(), 9) << QStringList(bound.values()).join(u' ').toStdString();
    KeepGrab(window, QStringLiteral("kv610-vs5-emul.png"));
    CloseWindow(window);
}

// The scan lists the relay by its name plate; the DO stage reads 6.00, and 7.50 saved after the password
// is written, read back and confirmed in that order.
TEST_F(KV610VS5Program, OverTheLineTheCutOffIsReadAndWritten)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_VS5.db"), 1));
    ScanRange(fSlave.MasterPath(), 1, 1);
    ASSERT_EQ(MainScan->FoundDevices().size(), 1) << fSlave.RelaySimLog().join('\n').toStdString();
    auto* dev = qobject_cast<IDevGlobalInfo*>(MainScan->FoundDevices()[0].data());
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(dev->DeviceName(), QStringLiteral("KV610-VS5"));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenFound(window));
    ASSERT_EQ(window->metaObject()->className(), QByteArray("TfrmKV610_VS5"));
    window->resize(900, 600);
    TfrmSettingsPage* page = ShowSettings(window, 0);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return Text(page, "UST_GRP01_ToAI_DO_Ido") == QStringLiteral("6.00"); }))
        << Text(page, "UST_GRP01_ToAI_DO_Ido").toStdString();
    EXPECT_TRUE(fSlave.RelaySimRequests().contains(QStringLiteral("01 03 01 00 00 04 45 F5")))
        << fSlave.RelaySimLog().join('\n').toStdString();
    const qsizetype before = fSlave.RelaySimRequests().size();
    Editor(page, QStringLiteral("UST_GRP01_ToAI_DO_Ido"))->SetText(QStringLiteral("7.50"));
    ASSERT_TRUE(page->btnSave->Enabled());
    page->btnSave->Click();
    const QStringList expected{"01 10 01 02 00 01 02 02 EE 36 5E", "01 03 01 00 00 04 45 F5", "01 67 02 FE FF 00 15 BA"};
    ASSERT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, expected); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    EXPECT_TRUE(WaitFor(5000, [&] { return Text(page, "UST_GRP01_ToAI_DO_Ido") == QStringLiteral("7.50"); }));
    KeepGrab(window, QStringLiteral("kv610-vs5-pty.png"));
    CloseWindow(window);
}

// CPU firmware 0.088 over the line: after the window's first read the map is on KV610_VS5_Old.db, with
// the model's name.
TEST_F(KV610VS5Program, ARelayBeforeFirmware0089PutsTheMapOnTheOlderVS5Database)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_VS5.db"), 1, {},
                                       QJsonObject{{"registers", QJsonObject{{"14", "0058"}}}}));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    auto* main = qobject_cast<TfrmDevMain*>(window.data());
    ASSERT_TRUE(main && main->DevInfo());
    TKV610_ModBusMap* map = main->DevInfo()->KV610_ModBusMap();
    ASSERT_NE(map, nullptr);
    const auto storage = [map](const char* Key) {
        return map->DBCon->Connected()
                   ? map->DBCon
                         ->ExecSQLScalar(QStringLiteral("SELECT Value FROM Storage WHERE Section = 'Model' AND \"Key\" = ?"),
                                         {QString::fromLatin1(Key)})
                         .toString()
                   : QString();
    };
    EXPECT_TRUE(WaitFor(5000, [&] { return storage("Generation") == QStringLiteral("0.088"); }))
        << storage("Generation").toStdString();
    EXPECT_EQ(storage("Name"), QStringLiteral("KV610-VS5"));
    EXPECT_EQ(map->DevName(), QStringLiteral("KV610-VS5"));
    CloseWindow(window);
}

// The KV610-VS6 oscillogram of the simulator saved by a KV610-VS5 window: the medium side's three currents
// leave every data line, the configuration has eight channels, and an independent reader accepts the pair.
// Disabled until the VS5 oscillogram page drops the medium side's columns and the model database carries
// its eight-channel templates.
TEST_F(KV610VS5Program, TheOscillogramIsSavedAsAnEightChannelComtradePair)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_VS5.db"), 1, {}, KV610VS6OscScenario()));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    window->resize(900, 500);
    TfrmKV610_OscilRead* osc = ShowOscillograms(window);
    ASSERT_NE(osc, nullptr);
    ASSERT_TRUE(WaitFor(8000, [&] { return osc->grd->Cells(2, 1).size() > 1; }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(osc->grd->Cells(2, 1), QStringLiteral("15.12.2026 09:30:05.000"));

    QTemporaryDir dir;
    const auto old = TFileDialog::SetRunner([&](TFileDialog& D) {
        D.SetFileName(dir.filePath(QStringLiteral("osc.cfg")));
        return true;
    });
    osc->grd->SetRow(1);
    osc->btnSave->Click();
    const bool saved = WaitFor(20000, [&] { return QFile::exists(dir.filePath(QStringLiteral("osc.dat"))); });
    TFileDialog::SetRunner(old);
    ASSERT_TRUE(saved);
    KeepGrab(window, QStringLiteral("kv610-vs5-osc-pty.png"));

    QFile dat(dir.filePath(QStringLiteral("osc.dat")));
    ASSERT_TRUE(dat.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = dat.readAll().split('\n');
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines.first(), QByteArray("1,0,99999,1,1,1,1,1,1,1\r"));
    QFile raw(dir.filePath(QStringLiteral("osc.cfg")));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QStringList cfg = TEncoding::OEM866()->GetString(raw.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_GT(cfg.size(), 10);
    EXPECT_EQ(cfg[0], QStringLiteral("ПС Южная Т-1,KV610-VS5 123456,1999"));
    EXPECT_EQ(cfg[1], QStringLiteral("8,8A,0D"));
    QProcess check;
    check.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(VORNA_KV610_COMTRADE_CHECK),
                                                     dir.filePath(QStringLiteral("osc.cfg")), QStringLiteral("cp866")});
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString()
                                   << check.readAllStandardOutput().toStdString();
    CloseWindow(window);
}

// The VS5 window beside those of the VS6, whose units it runs, and of the LNb: each on its own model, map
// and device object, filled at once; with the VS6 window closed the VS5 one still fills a settings page.
TEST_F(KV610VS5Program, OpensBesideTheVS6AndLNbWindowsEachOnItsOwnModel)
{
    const QStringList models{QStringLiteral("KV610-VS6"), QStringLiteral("KV610-VS5"), QStringLiteral("KV610-LNb")};
    const QList<QByteArray> classes{"TfrmKV610_VS6", "TfrmKV610_VS5", "TfrmKV610LNb"};
    QList<QPointer<QWidget>> windows;
    for (const QString& name : models) {
        windows << OpenEmulated(name);
        ASSERT_TRUE(windows.last()) << name.toStdString();
    }
    ASSERT_EQ(Windows().size(), 3);
    for (int i = 0; i < models.size(); ++i) {
        SCOPED_TRACE(models[i].toStdString());
        QWidget* window = windows[i];
        EXPECT_EQ(window->metaObject()->className(), classes[i]);
        EXPECT_TRUE(window->windowTitle().contains(models[i] + QStringLiteral(" - (Эмуляция)")))
            << window->windowTitle().toStdString();
        TKV610_RootInfo* info = qobject_cast<TfrmDevMain*>(window)->DevInfo();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->DeviceName(), models[i]);
        EXPECT_TRUE(WaitFor(5000, [&] { return StatusTexts(window).contains(QStringLiteral("Спецификация: ")); }))
            << StatusTexts(window).toStdString();
    }

    ASSERT_NO_FATAL_FAILURE(CloseWindow(windows[0]));
    TfrmSettingsPage* dt = ShowSettings(windows[1], 1);
    ASSERT_NE(dt, nullptr);
    EXPECT_TRUE(WaitFor(5000, [&] { return Text(dt, "UST_GRP01_ToAI_DT_Kt_nn") == QStringLiteral("0.25"); }))
        << Text(dt, "UST_GRP01_ToAI_DT_Kt_nn").toStdString();
    EXPECT_EQ(Editor(dt, QStringLiteral("UST_GRP01_ToAI_DT_Kt_sn")), nullptr);
    CloseWindow(windows[1]);
    CloseWindow(windows[2]);
}
