// Applying loaded settings in the "RT-Demo" window (emulation): the repeated load and its cancel window,
// the texts the applied data is reported with, the model's default settings, the cluster dump dialog, the
// options kept between openings and the password side of the operation gate.

#include "KV61RTWindowFixture.h"

#include "BitBtn.h"
#include "ComCtrls.h"
#include "FileDialogs.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/MeasChSelect.h"
#include "KV61RT/MeasChView.h"
#include "KV61RT/uKV61RT_Password.h"
#include "Menus.h"
#include "ModalDriver.h"
#include "Ok_Cancel_Dlg.h"
#include "StdCtrls.h"
#include "TestWait.h"
#include "uCancelWindow.h"
#include "uLibTypes.h"
#include "ufrmSelectItem.h"

#include <QFile>
#include <QStandardPaths>

namespace {

class KV61RTApplyData : public KV61RTWindowFixture
{
protected:
    void TearDown() override
    {
        TFileDialog::SetRunner({});
        FreeCancelWindow();
        KV61RTWindowFixture::TearDown();
    }
    QString DataFile(const QString& Name) const { return TKVPaths::DataDir() + Name; }
    QByteArray Ust() const { return Window->Map()->FindCluster("MapSetingsB_UST")->Data()->Bytes(); }
    QString StatusText(int Panel) const
    {
        TStatusPanel* p = Window->StatusBar()->Panel(Panel);
        return p ? p->Text() : QString();
    }
    // The file dialogs answer with Name in the data folder.
    void AnswerFileDialogs(const QString& Name)
    {
        const QString path = DataFile(Name);
        TFileDialog::SetRunner([path](TFileDialog& d) {
            d.SetFileName(path);
            return true;
        });
    }
};

} // namespace

// A count asked with Shift loads the file that many times from the event loop; the cancel window shows
// what is left, and its button stops the rest.
TEST_F(KV61RTApplyData, RepeatedLoadShowsWhatIsLeftAndStopsOnCancel)
{
    KV61RT::TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    // The shown value with the CRC words that go with it: every load is clean.
    const QByteArray ust = Ust();
    const QByteArray crc = w->Map()->FindCluster("MapSetingsB_UstCRC16")->Data()->Bytes();
    QFile f(DataFile("loop.set"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral(
                "[DevInfo]\r\nIdent=RT-DEMO-MODEL-1\r\n\r\n[MapSetingsB_UST]\r\nToAI_Base_Iset=$0064\r\n"
                "ToAI_CRC16_Byte1=$%1\r\nToAI_CRC16_Byte2=$%2\r\n\r\n[MapSetingsB_UstCRC16]\r\n"
                "Byte1=$%3\r\nByte2=$%4\r\n")
                .arg(quint8(ust[256]), 2, 16, QLatin1Char('0'))
                .arg(quint8(ust[257]), 2, 16, QLatin1Char('0'))
                .arg(quint8(crc[0]), 2, 16, QLatin1Char('0'))
                .arg(quint8(crc[1]), 2, 16, QLatin1Char('0'))
                .toLatin1());
    f.close();
    AnswerFileDialogs("loop.set");
    auto old = KeyState::SetModifierSource([] { return Qt::KeyboardModifiers(Qt::ShiftModifier); });

    Inputs = {"3"};
    int done = w->LoadsDone();
    w->LoadSettingsFromFile(false);
    EXPECT_EQ(w->LoadsDone(), done + 1) << "the first load runs at once";
    EXPECT_TRUE(w->ImportErrors().isEmpty()) << w->ImportListText().toStdString();
    ASSERT_TRUE(CancelWindowVisible());
    EXPECT_EQ(frmCancelWindow()->sbStatus->Panel(1)->Text(), "Загрузки: 2");
    EXPECT_EQ(StatusText(2), "Remained loads: 3");
    ASSERT_TRUE(SpinUntil([&] { return !CancelWindowVisible() && w->LoadSettingsCount() == 0; }, 5000));
    EXPECT_EQ(w->LoadsDone(), done + 3);
    EXPECT_TRUE(w->SettingChanged());

    // Cancelled after the first: the load already on its way runs, no other.
    Inputs = {"5"};
    done = w->LoadsDone();
    w->LoadSettingsFromFile(false);
    ASSERT_TRUE(CancelWindowVisible());
    EXPECT_EQ(frmCancelWindow()->sbStatus->Panel(1)->Text(), "Загрузки: 4");
    frmCancelWindow()->btnCancel->Click();
    ASSERT_TRUE(SpinUntil([&] { return !CancelWindowVisible(); }, 5000));
    SpinUntil([] { return false; }, 100);
    EXPECT_EQ(w->LoadsDone(), done + 2);
    EXPECT_EQ(w->LoadSettingsCount(), 0);
    KeyState::SetModifierSource(old);
}

// The model's defaults load without a CRC complaint and show their value; each source names itself.
TEST_F(KV61RTApplyData, DefaultsFileAndExcelReportTheirSource)
{
    KV61RT::TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    auto* number = w->findChild<QWidget*>("numIset");
    ASSERT_NE(number, nullptr);
    Boxes->Answer({IDYES});
    w->LoadDefaults();
    EXPECT_EQ(number->property("Text").toString(), "50");
    EXPECT_TRUE(w->ImportErrors().isEmpty()) << w->ImportListText().toStdString();
    EXPECT_EQ(w->ApplyCaption(), "Уставки по умолчанию");
    EXPECT_EQ(StatusText(1), "Загружены уставки по умолчанию");
    EXPECT_TRUE(w->NeedFullWrite());

    QFile f(DataFile("a.set"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[MapSetingsB_UserInfo]\r\nDev_LINK_C=$41\r\n");
    f.close();
    w->LoadSettingsFromNamedFile(DataFile("a.set"), false);
    EXPECT_EQ(w->ApplyCaption(), "Загрузка из файла");
    EXPECT_EQ(w->ApplyMessage(), "Уставки загружены из файла " + DataFile("a.set"));

    // An Excel sheet: no CRC check, nothing about a file in the status bar.
    w->SetImportFromExcelMode(true);
    w->SetApplyDataStrings();
    EXPECT_EQ(w->ApplyCaption(), "Импорт из Excel");
    EXPECT_EQ(w->ApplyMessage(), "Уставки загружены из книги Excel");
    const QString before = StatusText(1);
    w->ShowImportFileName();
    EXPECT_EQ(StatusText(1), before);
}

// A refused import puts back the image saved before it and counts the load as undone.
TEST_F(KV61RTApplyData, RefusedImportRestoresTheSavedBlocks)
{
    KV61RT::TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    const QByteArray before = Ust();
    const int unsaved = w->NotSaveCount();
    // Another value with the old CRC lines: the CRC no longer matches.
    const QByteArray crc = w->Map()->FindCluster("MapSetingsB_UstCRC16")->Data()->Bytes();
    QFile f(DataFile("bad.set"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[MapSetingsB_UST]\r\nToAI_Base_Iset=$01F4\r\n\r\n[MapSetingsB_UstCRC16]\r\n"
                           "Byte1=$%1\r\nByte2=$%2\r\n")
                .arg(quint8(crc[0]), 2, 16, QLatin1Char('0'))
                .arg(quint8(crc[1]), 2, 16, QLatin1Char('0'))
                .toLatin1());
    f.close();
    QTimer::singleShot(0, [] {
        TOkCancelDlg* d = OkCancelDlg();
        ASSERT_NE(d, nullptr);
        d->CancelBtn->Click();
    });
    w->LoadSettingsFromNamedFile(DataFile("bad.set"), false);
    EXPECT_TRUE(w->ImportListText().contains("CRC1")) << w->ImportListText().toStdString();
    EXPECT_EQ(Ust(), before);
    EXPECT_EQ(w->NotSaveCount(), unsaved);
}

// "Save Cluster Data...": the cluster chosen from the model's list (the settings first), its bytes in
// the file.
TEST_F(KV61RTApplyData, ClusterDumpAsksTheClusterAndTheFile)
{
    KV61RT::TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    // The list shows each name behind its number ("[000]: MapSetingsB_UST").
    QStringList offered;
    int chosen = -1;
    WhenModal<TfmSelectItem>([&](TfmSelectItem* d) {
        EXPECT_EQ(d->Caption(), "Select Cluster Name");
        for (int i = 0; i < d->ContainerItems()->Count(); ++i) {
            offered << d->ContainerItems()->Strings(i);
            if (offered.back().endsWith(": MapLogs_eDateTime")) chosen = i;
        }
        EXPECT_EQ(d->ContainerItemIndex(), 0);
        d->SetContainerItemIndex(chosen);
        d->bbOk->Click();
    });
    QString title;
    TFileDialog::SetRunner([&title, this](TFileDialog& d) {
        title = d.Title();
        EXPECT_TRUE(d.Filter().startsWith("Full Cluster"));
        EXPECT_EQ(d.InitialDir(), TKVPaths::DataDir());
        d.SetFileName(DataFile("date.bin"));
        return true;
    });
    w->MenuItem("mnuSaveClusterData")->Click();
    EXPECT_TRUE(offered.value(0).endsWith(": MapSetingsB_UST")) << offered.value(0).toStdString();
    EXPECT_GE(chosen, 0);
    QFile dump(DataFile("date.bin"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    EXPECT_EQ(dump.readAll().toHex(' '), "18 03 0f 0a 14 1e 00 00");
}

// The reconnect question and the tab rows are kept with the model and come back at the next opening.
TEST_F(KV61RTApplyData, ReconnectAndMultiLineOptionsOutliveTheWindow)
{
    KV61RT::TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->MenuItem("mnuShowReconnectDlg")->Checked());
    EXPECT_FALSE(w->MultiLineMode());
    w->MenuItem("mnuShowReconnectDlg")->SetChecked(true);
    w->SetMultiLineMode(true);
    auto* holder = qobject_cast<IMultiLine*>(w->pMain());
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->GetSetMultiLine(-1));
    w->Close();
    ASSERT_TRUE(SpinUntil([this] { return Window.isNull(); }, 3000));
    EXPECT_EQ(DevStored("MainForm\\ShowReconnectDlg"), "1");
    EXPECT_EQ(DevStored("MainForm\\UseMultiLine"), "1");

    w = OpenWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->MenuItem("mnuShowReconnectDlg")->Checked());
    EXPECT_TRUE(w->MultiLineMode());
    holder = qobject_cast<IMultiLine*>(w->pMain());
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->GetSetMultiLine(-1));
}

// A save needs the device password; without messages the present access decides.
TEST_F(KV61RTApplyData, SavesNeedThePassword)
{
    KV61RT::TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    KV61RT::TKV61RT_Password* pswd = w->DevObj()->Info()->pswd();
    ASSERT_NE(pswd, nullptr);
    pswd->SetAccess(false);
    EXPECT_TRUE(w->OperationDisabled(false));
    pswd->SetAccess(true);
    EXPECT_FALSE(w->OperationDisabled(false));
    EXPECT_FALSE(w->IsOperationDisabled());
}

// "Set Default Cell Size...": 8 to 14, stored in the global database for the next opening.
TEST_F(KV61RTApplyData, DefaultCellSize)
{
    KV61RT::TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    Inputs = {"15"};
    w->SetDefaultCellSize();
    ASSERT_FALSE(Boxes->Requests().empty());
    EXPECT_EQ(Boxes->Requests().back().Text, "Invalid integer value");
    EXPECT_TRUE(GlobalStored("MainProg\\CellFontSize").isEmpty());
    Inputs = {"12"};
    w->SetDefaultCellSize();
    EXPECT_EQ(GlobalStored("MainProg\\CellFontSize"), "12");
    EXPECT_EQ(Boxes->Requests().back().Text, "New Default Cell Size will have effect after module restart");
}

// A refresh tick on the measurement page lets its channel view read and report back: the busy state
// ends, so the next tick refreshes again.
TEST_F(KV61RTApplyData, MeasurementTicksEndTheirBusyState)
{
    ExecFile(
        ProgFile("DevMap/KV61RT/F_RTDemo.db"),
        "INSERT INTO TreeData (DevID, TreeID, ID, Parent_ID, Level, OrdNum, Name, En, Ua) VALUES "
        "(50, 1, 106, 100, 1, 6, 'Измерения', 'Measurements', 'Виміри');"
        "INSERT INTO FormData (DevID, TreeID, ID, DFM, FormKey, Disabled, LazyLoad, Visible) VALUES "
        "(50, 1, 106, '', '106', 0, 0, 1);"
        "INSERT INTO FmExtData (DevID, TreeID, ID, CompName, ExtProps) VALUES (50, 1, 106, 'tsMeas', NULL);");
    KV61RT::TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    TWinControl* meas = w->WellKnownPage("tsMeas");
    ASSERT_NE(meas, nullptr);
    auto* view = new KV61RT::TfrmMeasChView(meas);
    view->Init(w->Map(), nullptr);
    w->SelectPageIndexes({5});
    ASSERT_EQ(w->ActivePage(), meas);
    const int before = w->RefreshCount();
    for (int tick = 0; tick < 2; ++tick) {
        w->LaunchAutoUpdateProc(true, nullptr);
        EXPECT_FALSE(w->IsBusy()) << tick;
    }
    EXPECT_EQ(w->RefreshCount(), before + 2);
    EXPECT_FALSE(view->Busy());
}

// An emulated window shows its password state once it is first shown: access granted before the
// opening gives the open lock.
TEST_F(KV61RTApplyData, FirstShowInEmulationShowsThePasswordState)
{
    MakeDescriptor();
    QObject* info = Descriptor->CreateDevInfo(0);
    KV61RT::TKV61RT_Dev* dev = Descriptor->FindDevObjByDevInfo(info);
    ASSERT_TRUE(dev && dev->Info() && dev->Info()->pswd());
    dev->Info()->pswd()->SetAccess(true);
    Window = qobject_cast<KV61RT::TKV61RT_MainForm*>(Descriptor->CreateDevForm(nullptr, info));
    ASSERT_NE(Window, nullptr);
    Window->Show(); // the main window shows it in its work area
    ASSERT_TRUE(
        SpinUntil([this] { return Window->Action("actAccess")->property("ImageIndex").toInt() == 2; }, 2000));
}
