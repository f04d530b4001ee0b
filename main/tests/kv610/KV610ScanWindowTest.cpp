// End to end through the program's scan: the relay simulator serves the KV610 family's test model at
// address 5 on a pseudo-terminal; the scan of addresses 1-6 finds it, its window opens in the MDI area and
// drives the device object over the line: the processor version written and read back, the settings
// watcher polling while a settings page of the active window is shown, the window told of new user texts.
// The device object's page switching and its password are checked on the same window. The protection
// settings window on the settings tab is driven both from the emulated-device list (edits land in the data
// folder's copy of the model) and over the line (the write, its re-read and the relay's apply command).

#include "KV610TestPackageProgram.h"
#include "TestImages.h"

#include "ComCtrls.h"
#include "uChekUstUpdate.h"
#include "ExternalTools.h"
#include "FileDialogs.h"
#include "Menus.h"
#include "KV610/KV610Forms/Log/udmKV610_LogAlarmTable.h"
#include "KV610/KV610Forms/Log/udmLogEventTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_LogAlarmTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_LogEventTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_pgcLog.h"
#include "KV610/KV610Forms/Log/ufrmLogComGoose.h"
#include "KV610/KV610Forms/Osc/ufrmKV610_OscilRead.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "ModalDriver.h"
#include "PtyModbusSlave.h"
#include "StdCtrls.h"
#include "Buttons.h"
#include "ScrollBox.h"
#include "StdCtrlsExt.h"
#include "TEncoding.h"
#include "TMBClient.h"
#include "uFrmPageControl.h"
#include "uKVMessages.h"
#include "uKVPassword.h"
#include "uMBErrorForm.h"
#include "uVirtualList.h"
#include "uDevInfoTools.h"
#include "Grids.h"
#include "KV610/KV610Forms/Units/ufrmDevInfo.h"
#include "KV610/KV610Forms/IEC/uComComands.h"
#include "KV610/KV610Forms/IEC/udmComInit_103_104.h"
#include "KV610/KV610Forms/IEC/ufrmIECWaitForm.h"
#include "KV610/KV610Forms/IEC/ufrmBinFileToDev.h"
#include "KV610/KV610Forms/IEC/uIECCSDParserToBin.h"
#include "KV610/KV610Forms/tests/IidBoardMemory.h"
#include "KV610/KV610Forms/tests/ScdStation.h"
#include "KV610/KV610Forms/IEC/uIEC61850.h"
#include "KV610/KV610Forms/IEC/ufrmCOMRS485Settings.h"
#include "KV610/KV610Forms/IEC/ufrmDezUdivuSettings.h"
#include "KV610/KV610Forms/IEC/ufrmEthernetSettings.h"
#include "KV610/KV610Forms/IEC/ufrmICDDataSet.h"
#include "KV610/KV610Forms/IEC/ufrmICDDataSetFrame.h"
#include "KV610/KV610Forms/IEC/ufrmICDSettings.h"
#include "KV610/KV610Forms/IEC/ufrm_IID_GSE.h"
#include "KV610/KV610Forms/IEC/ufrm_IID_GSEFrame.h"
#include "TKVComboBox.h"
#include "udmComCheck.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uMBLetters.h"
#include "uDM.h"
#include "KV610/KV610Forms/ufrmDevMain.h"
#include "KV610/KV610Forms/Units/ufrmDevSettings.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "KV610/KV610Forms/Units/ufrmSettingsPage.h"
#include "KV610/KV610Forms/Units/uGroupSettingsBtn.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "SQLite.h"
#include "TKVSpinEdit.h"
#include "TFDMemTable.h"
#include "TField.h"
#include "TKVGrid.h"
#include "TKVRegLable.h"
#include "TMBConnection.h"
#include "uLogTable.h"
#include "uMBStructurDataSet.h"
#include "uKVLib.h"
#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"
#include "TKVEdit.h"
#include "uScan.h"
#include <QJsonArray>
#include <QAbstractItemModel>
#include <QListView>
#include <QTabBar>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QTableView>
#include <QTreeWidget>

using namespace scantest;

namespace {

// Counts the user-information messages a window receives.
class TUserInfoCounter : public QObject
{
public:
    int Count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (int(e->type()) == WM_UPDATE_USER_INFO) ++Count;
        return false;
    }
};

// What the window shows of the relay: its caption and the four status-bar panels.
QStringList ShownTexts(const QWidget* Window)
{
    QStringList texts;
    if (!Window) return texts;
    texts << Window->windowTitle();
    if (auto* sb = Window->findChild<TStatusBar*>(QStringLiteral("sb")))
        for (int i = 0; i < sb->Panels()->Count(); ++i)
            texts << sb->Panel(i)->Text();
    return texts;
}

bool Shows(const QWidget* Window, const QString& Text)
{
    return ShownTexts(Window).join(u'\n').contains(Text);
}

class KV610Program : public KV610TestPackageProgram
{
protected:
    QStringList ExtraFormsSQL() const override
    {
        return {QStringLiteral("INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES "
                               "('KV610-TEST-DEV01', 'TKV610Test_frmDiagram', 'lblTitle', 'Caption', "
                               "'Импульсный режим', 'Pulse mode', 'Імпульсний режим')")};
    }

    // The device window shown in the MDI area and its device object, once the identity is on it.
    void AwaitWindow(const QString& Text)
    {
        ASSERT_EQ(Windows().size(), 1);
        fWindow = Windows()[0];
        ASSERT_EQ(fWindow->metaObject()->className(), QByteArray("TfrmKV610Test_Main"));
        ASSERT_TRUE(WaitFor(5000, [&] { return fWindow && Shows(fWindow, Text); }))
            << ShownTexts(fWindow).join(", ").toStdString() << fSlave.RelaySimLog().join('\n').toStdString();
        fPgc = fWindow->findChild<TfrmMainPgc*>();
        ASSERT_NE(fPgc, nullptr);
    }
    void CloseWindow()
    {
        if (!fWindow) return;
        fWindow->close();
        WaitFor(3000, [&] { return fWindow.isNull(); });
    }

    // The settings window on the settings tab, its first function and the stage page's current editor.
    struct TSettingsView
    {
        TfrmDevSettings* Settings = nullptr;
        TfrmSettingsPage* Page = nullptr;
        TKVSpinEdit* Current = nullptr;
    };
    TSettingsView SettingsTab()
    {
        TSettingsView view;
        // The tab is password-protected: its first entry asks for the relay's number.
        auto* window = qobject_cast<TfrmDevMain*>(fWindow.data());
        TKV610_RootInfo* info = window ? window->DevInfo() : nullptr;
        if (info && info->KVPassword && !info->KVPassword->Access() && info->KVPassword->IsFirst())
            WhenModal<TfrmPassword>([](TfrmPassword* f) {
                f->edtPassword->SetText(QStringLiteral("0007"));
                f->btnOk->Click();
            });
        ShowTab(fPgc->tsSetting);
        view.Settings = fWindow->findChild<TfrmDevSettings*>();
        if (!view.Settings || !view.Settings->frmLstPage) return view;
        auto* chanel = qobject_cast<TfrmSettingsChanel*>(view.Settings->frmLstPage->GetPage(0));
        view.Page = chanel ? qobject_cast<TfrmSettingsPage*>(chanel->frmPage()) : nullptr;
        view.Current = view.Page ? view.Page->sb->findChild<TKVSpinEdit*>() : nullptr;
        return view;
    }
    // The relay's settings password typed into the dialog the device object shows.
    bool EnterPassword(TKV610_RootInfo& Info, const char* Typed)
    {
        if (!Info.KVPassword) Info.CreateKVPasword();
        // Given at the tab's first entry already.
        if (WaitFor(3000, [&] { return Info.KVPassword->Access(); })) return true;
        WhenModal<TfrmPassword>([Typed](TfrmPassword* f) {
            f->edtPassword->SetText(QString::fromLatin1(Typed));
            f->btnOk->Click();
        });
        Info.KVPassword->ShowEnterPasswordForm();
        return WaitFor(5000, [&] { return Info.KVPassword->Access(); });
    }
    void Grab(QWidget* Widget, const char* Name, QSize Size = QSize(760, 480))
    {
        Widget->resize(Size);
        QCoreApplication::processEvents();
        QDir().mkpath(ArtefactDir());
        const QImage grab = Widget->grab().toImage();
        EXPECT_TRUE(ImageNotBlank(grab));
        EXPECT_TRUE(grab.save(ArtefactDir() + QLatin1Char('/') + QLatin1String(Name)));
    }

};

class KV610Scan : public KV610Program
{
protected:
    // ModelSQL changes the relay's copy of the model before the simulator reads it.
    void StartRelay(const QJsonObject& Scenario = {}, const QString& ModelSQL = {})
    {
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        const QString model = fData.filePath(QStringLiteral("relay.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_KV610TEST_DB), model));
        QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
        if (!ModelSQL.isEmpty()) {
            TSQLiteConnection db;
            db.Open(model, TSQLiteConnection::TOpenMode::ReadWrite);
            TSQLiteStatement(db, ModelSQL).Step();
        }
        TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({model}, Scenario, fData.path(), {});
        options.SlaveAddress = 5;
        ASSERT_TRUE(fSlave.Start(options)) << fSlave.Error().toStdString();
    }
    // How many requests of these bytes the simulator has logged.
    int Sent(const char* Hex) const
    {
        return int(fSlave.RelaySimLog().join('\n').count(QStringLiteral(" %1 fault").arg(QLatin1String(Hex))));
    }
    // Scans Min..Max, opens the one relay found and answers its device object once the window shows
    // its identity.
    TKV610_RootInfo* OpenFound(int Min, int Max, const QJsonObject& Scenario = {}, const QString& ModelSQL = {})
    {
        StartRelay(Scenario, ModelSQL);
        ScanRange(fSlave.MasterPath(), Min, Max);
        if (MainScan->FoundDevices().size() != 1) {
            ADD_FAILURE() << fSlave.RelaySimLog().join('\n').toStdString();
            return nullptr;
        }
        auto* info = qobject_cast<TKV610_RootInfo*>(MainScan->FoundDevices()[0].data());
        if (!info) return nullptr;
        MainScan->CreateDevForm(0);
        AwaitWindow(QStringLiteral("1.23"));
        return fPgc && info->frmMainPgc == fPgc ? info : nullptr;
    }
    int Polls() const { return Sent("05 03 00 12 00 01 25 8b"); }
    // Where the simulator logged a request of these bytes after position From, -1 when it did not.
    qsizetype At(const char* Hex, qsizetype From = 0) const
    {
        return fSlave.RelaySimLog().join('\n').indexOf(QStringLiteral(" %1 ").arg(QLatin1String(Hex)), From);
    }
    int Count(const char* Hex) const
    {
        return int(fSlave.RelaySimLog().join('\n').count(QStringLiteral(" %1 ").arg(QLatin1String(Hex))));
    }
};

using KV610Emulation = KV610Program;

constexpr int kKV610TestID = 64; // the library ID the fixture lists the package under

QByteArray StoredEmulBytes(const QString& Path, const QString& Name)
{
    TSQLiteConnection db;
    db.Open(Path, TSQLiteConnection::TOpenMode::ReadOnly);
    TSQLiteStatement query(db, QStringLiteral("SELECT EmulData FROM RegData WHERE RegName = ?"));
    query.Bind(1, Name);
    return query.Step() ? query.Column(0).toByteArray() : QByteArray();
}

using TRows = QList<QPair<QString, QString>>;

TRows Rows(const TStringGrid* Grid)
{
    TRows rows;
    for (int r = 0; r < Grid->RowCount(); ++r)
        rows.append({Grid->Cells(0, r), Grid->Cells(1, r)});
    return rows;
}

} // namespace

TEST_F(KV610Scan, FindsTheRelayAt5AndItsWindowDrivesItOverTheLine)
{
    Main()->findChild<QAction*>(QStringLiteral("mnuLogScanning"))->setChecked(true);
    TKV610_RootInfo* info = OpenFound(1, 6);
    ASSERT_NE(info, nullptr);
    // The relay's information ends the scan's wait for it (its device object reports with its register
    // group as the sender): the scan never gives up waiting.
    QFile log(TKVPaths::DataDir() + QStringLiteral("DeviceScanLog.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString scanned = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(scanned.contains(QStringLiteral("=== End of scanning for Address #5"))) << scanned.toStdString();
    EXPECT_FALSE(scanned.contains(QStringLiteral("No additional information in time"))) << scanned.toStdString();
    EXPECT_EQ(info->GetAdres(), 5);
    EXPECT_EQ(info->DeviceName(), QStringLiteral("KV610-Test"));
    EXPECT_EQ(info->SubStation(), QStringLiteral("ПС Северная"));
    EXPECT_EQ(info->Fider(), QStringLiteral("Фидер 12"));
    EXPECT_EQ(ShownTexts(fWindow),
              QStringList({"5. KV610-Test_12341100_Фидер 12_ПС Северная", "Спецификация: 12341100",
                           "Серийный номер: 123456", "Версия ПО CPU: 1.23", ""}));

    // The processor version goes out high byte first and is read back.
    info->SetVerCPU(0x0102);
    ASSERT_TRUE(WaitFor(5000, [&] { return Sent("05 03 00 0e 00 01 e4 4d") == 1; }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(Sent("05 10 00 0e 00 01 02 01 02 15 ef"), 1);
    info->GetPoVersion();
    EXPECT_TRUE(WaitFor(5000, [&] { return Shows(fWindow, QStringLiteral("2.58")); }))
        << ShownTexts(fWindow).join(", ").toStdString();

    // With the first page shown in the active window every reply keeps the watcher polling.
    ASSERT_NE(info->ChekUstUpdate, nullptr);
    info->ChekUstUpdate->SetInterval(50);
    fPgc->pgc->SetActivePageIndex(0);
    Main()->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(fWindow->parentWidget()));
    info->GetPoVersion();
    const int before = Polls();
    ASSERT_TRUE(WaitFor(5000, [&] { return Polls() >= before + 3; }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    EXPECT_TRUE(info->ChekUstUpdate->Enabel());
    // The fourth page is no settings page: the next reply stops it.
    fPgc->pgc->SetActivePageIndex(3);
    ASSERT_TRUE(WaitFor(3000, [&] { return !info->ChekUstUpdate->Enabel(); }));
    Settle(100);
    const int stopped = Polls();
    Settle(400);
    EXPECT_EQ(Polls(), stopped);

    // A new feeder name written to the relay: the window hears of it once.
    TUserInfoCounter counter;
    fWindow->installEventFilter(&counter);
    QByteArray link = TEncoding::ANSI()->GetBytes(QStringLiteral("Фидер 14"));
    link = link.leftJustified(16, ' ');
    int written = 0;
    info->Client->OnWriteList.Add(this, [&](TMBClient*, TServerReply Reply, std::uint8_t, std::uint32_t,
                                            const TBytes&, TLetterOwner) { written += Reply == srNormalReply; });
    const int owner = 0;
    info->Client->Write(16, 28, link, &owner);
    ASSERT_TRUE(WaitFor(5000, [&] { return written == 1; })) << fSlave.RelaySimLog().join('\n').toStdString();
    info->Client->OnWriteList.Remove(this);
    info->UpdateUserInfo();
    EXPECT_TRUE(WaitFor(3000, [&] { return counter.Count > 0; }));
    Settle(100);
    EXPECT_EQ(counter.Count, 1);
    // Read again, the new name reaches the caption with the next message.
    info->GetAdditionalReg();
    ASSERT_TRUE(WaitFor(5000, [&] { return info->Fider() == QStringLiteral("Фидер 14"); }));
    info->UpdateUserInfo();
    EXPECT_TRUE(WaitFor(5000, [&] { return Shows(fWindow, QStringLiteral("_Фидер 14_")); }));
    EXPECT_EQ(frmMBError(), nullptr);
    EXPECT_TRUE(Boxes().empty());

    fWindow->parentWidget()->resize(420, 320);
    QCoreApplication::processEvents();
    QDir().mkpath(ArtefactDir());
    const QImage grab = Main()->grab().toImage();
    EXPECT_TRUE(ImageNotBlank(grab));
    EXPECT_TRUE(grab.save(ArtefactDir() + QStringLiteral("/kv610-test-pty.png")));
    CloseWindow();
    // A closed window hears nothing more.
    info->UpdateUserInfo();
    Settle(50);
}

// Every normal reply of the client switches the watcher by what the main window shows: on while the
// device's window is the active one with one of its first three pages; off otherwise. Other replies
// and a freed page control change nothing.
TEST_F(KV610Scan, RepliesSwitchTheWatcherByTheActiveWindowAndPage)
{
    TKV610_RootInfo* info = OpenFound(5, 5);
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->ChekUstUpdate, nullptr);
    QMdiArea* area = Main()->MdiArea();
    auto* own = qobject_cast<QMdiSubWindow*>(fWindow->parentWidget());
    ASSERT_NE(own, nullptr);
    QMdiSubWindow* other = area->addSubWindow(new QWidget);
    other->show();

    struct TCase
    {
        int Page;
        bool OwnActive;
        TServerReply Reply;
        bool Before;
        bool After;
    };
    const TCase cases[] = {
        {0, true, srNormalReply, false, true},       {1, true, srNormalReply, false, true},
        {2, true, srNormalReply, false, true},       {3, true, srNormalReply, true, false},
        {6, true, srNormalReply, true, false},       {0, false, srNormalReply, true, false},
        {0, true, srExceptionReply, false, false},   {3, true, srNone, true, true},
        {3, true, srInvalidFrame, true, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.Page << " own " << c.OwnActive << " reply " << int(c.Reply));
        fPgc->pgc->SetActivePageIndex(c.Page);
        area->setActiveSubWindow(c.OwnActive ? own : other);
        QCoreApplication::processEvents();
        ASSERT_EQ(area->activeSubWindow(), c.OwnActive ? own : other);
        info->ChekUstUpdate->SetEnabel(c.Before);
        info->ClientRead(info->Client, c.Reply, 3, 18, TBytes(), nullptr);
        EXPECT_EQ(info->ChekUstUpdate->Enabel(), c.After);
    }
    info->ChekUstUpdate->SetEnabel(false);
    delete other;

    // Without its page control the object leaves the watcher alone.
    area->setActiveSubWindow(own);
    fPgc->pgc->SetActivePageIndex(0);
    delete fPgc.data();
    // The measurements tab shown again started the watcher as a click on it does.
    info->ChekUstUpdate->SetEnabel(false);
    info->ClientRead(info->Client, srNormalReply, 3, 18, TBytes(), nullptr);
    EXPECT_FALSE(info->ChekUstUpdate->Enabel());
    CloseWindow();
}

// The settings password of the relay ("0007" in its register) opens access; another number does not.
TEST_F(KV610Scan, TheSettingsPasswordGrantsAccessOnlyForTheRelaysNumber)
{
    TKV610_RootInfo* info = OpenFound(5, 5);
    ASSERT_NE(info, nullptr);
    struct TCase
    {
        const char* Typed;
        bool Access;
    };
    for (const TCase& c : {TCase{"0008", false}, TCase{"0007", true}}) {
        SCOPED_TRACE(c.Typed);
        info->CreateKVPasword();
        ASSERT_NE(info->KVPassword, nullptr);
        bool read = false;
        info->KVPassword->UpdatePassword([&read] { read = true; });
        ASSERT_TRUE(WaitFor(5000, [&] { return read; }));
        ASSERT_TRUE(info->KVPassword->HasPassword());
        QString status;
        WhenModal<TfrmPassword>([&](TfrmPassword* f) {
            f->edtPassword->SetText(QString::fromLatin1(c.Typed));
            f->btnOk->Click();
            // A wrong number keeps the dialog open with its error text.
            if (f->isVisible()) {
                status = f->lblStatus->Caption();
                f->btnCancel->Click();
            }
        });
        EXPECT_EQ(info->KVPassword->CheckAccess(), c.Access);
        EXPECT_EQ(info->KVPassword->Access(), c.Access);
        EXPECT_EQ(status.isEmpty(), c.Access) << status.toStdString();
    }
    CloseWindow();
}

// "KV610-Test" opened from the emulated-device list: the information tab decodes the relay's type code and
// lists every board's version; the settings tab shows the first function of group 1 with the relay's set
// point, and a saved edit lands in the data folder's copy of the model, not on a line.
TEST_F(KV610Emulation, TheInformationAndSettingsTabsShowTheRelayAndASaveLandsInTheDataFolder)
{
    QAction* action = Main()->Action(QStringLiteral("actVirtual"));
    if (!action->isChecked()) action->trigger();
    TfrmVirtualList* list = Main()->VirtualList();
    ASSERT_NE(list, nullptr);
    const QList<QListWidgetItem*> rows = list->List()->findItems(QStringLiteral("KV610-Test"), Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    list->List()->setCurrentItem(rows[0]);
    rows[0]->setSelected(true);
    list->OpenDevForm();
    ASSERT_NO_FATAL_FAILURE(AwaitWindow(QStringLiteral("1.23")));
    auto* info = qobject_cast<TKV610_RootInfo*>(EmulTypeList->CreateDevObject(kKV610TestID, 0));
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->frmMainPgc, fPgc);

    ShowTab(fPgc->tsInfo);
    auto* devInfo = fWindow->findChild<TfrmDevInfo*>();
    ASSERT_NE(devInfo, nullptr);
    const TRows spec = {{"Спецификация", "12341100"}, {"Платы KL", "3 платы"}, {"Платы DI", "4 платы"},
                        {"Плата связи", "Нет"}};
    ASSERT_TRUE(WaitFor(5000, [&] { return Rows(devInfo->lstSpec) == spec; }));
    ASSERT_GE(devInfo->lstPoVer->RowCount(), 7);
    const QStringList versions = {"1.23", "0.45", "1.26", "1.1", "3.0", "1.0", "-"};
    for (int r = 0; r < versions.size(); ++r)
        EXPECT_EQ(devInfo->lstPoVer->Cells(1, r), versions[r]) << r;
    EXPECT_EQ(devInfo->lstPoVer->Cells(0, 0), QStringLiteral("Версия ПО CPU"));
    EXPECT_EQ(devInfo->lblDevVersion->Caption(), QStringLiteral("Версия устройства: 01"));

    const TSettingsView view = SettingsTab();
    ASSERT_NE(view.Current, nullptr);
    EXPECT_EQ(view.Settings->frmLstPage->lst->Items()->Get(0), QStringLiteral("МТЗ"));
    EXPECT_EQ(view.Settings->frmLstPage->SelectIndex(), 0);
    EXPECT_TRUE(view.Settings->GroupBtn->Button(0)->Down());
    EXPECT_FALSE(view.Settings->GroupBtn->Button(1)->Down());
    ASSERT_TRUE(WaitFor(5000, [&] { return view.Current->Value() == 500; }));

    ASSERT_TRUE(EnterPassword(*info, "0007"));
    view.Current->SetValue(600);
    ASSERT_TRUE(view.Page->btnSave->Enabled());
    view.Page->btnSave->Click();
    ASSERT_TRUE(WaitFor(5000, [&] { return info->Client->CountPendingTransactions() == 0; }));
    // Emulated: the client's connection is the model's database, nothing goes to a port.
    EXPECT_TRUE(info->Client->Connection()->IsEmul());
    const QString copy = KVLib->GetDBPath(kKV610TestID);
    EXPECT_TRUE(copy.startsWith(fData.path())) << copy.toStdString();
    EXPECT_EQ(StoredEmulBytes(copy, QStringLiteral("UST_GRP01_MTZ1_I")).toHex(), "0258");
    EXPECT_TRUE(WaitFor(5000, [&] { return view.Current->Value() == 600 && !view.Page->IsChange(); }));
    EXPECT_EQ(frmMBError(), nullptr);
    EXPECT_TRUE(Boxes().empty());

    Grab(fWindow->parentWidget(), "kv610-settings-emul.png");
    // The window itself: its caption and status bar, on the information tab.
    EXPECT_EQ(fWindow->metaObject()->className(), QByteArray("TfrmKV610Test_Main"));
    EXPECT_EQ(ShownTexts(fWindow), QStringList({"KV610-Test - (Эмуляция)", "Спецификация: 12341100",
                                                "Серийный номер: 123456", "Версия ПО CPU: 1.23", ""}));
    ShowTab(fPgc->tsInfo);
    // The window is locked while the page reads.
    ASSERT_TRUE(WaitFor(5000, [&] { return info->Client->CountPendingTransactions() == 0 && fWindow->isEnabled(); }));
    Grab(fWindow->parentWidget(), "kv610-window-emul.png");
    CloseWindow();
}

// Over the line: the settings tab reads stage 1 of group 1; with the relay's password a saved set point is
// written, read back and applied by the relay's command, in that order; a stage copy writes the target
// stage and applies nothing.
TEST_F(KV610Scan, TheSettingsTabReadsSavesWithTheApplyCommandAndCopiesAStageWithout)
{
    TKV610_RootInfo* info = OpenFound(5, 5);
    ASSERT_NE(info, nullptr);
    const TSettingsView view = SettingsTab();
    ASSERT_NE(view.Current, nullptr);
    ASSERT_TRUE(WaitFor(10000, [&] { return view.Current->Value() == 500; }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    EXPECT_GE(At("05 03 01 00 00 02 c4 73"), 0);

    ASSERT_TRUE(EnterPassword(*info, "0007"));
    const qsizetype start = fSlave.RelaySimLog().join('\n').size();
    view.Current->SetValue(600);
    ASSERT_TRUE(view.Page->btnSave->Enabled());
    view.Page->btnSave->Click();
    ASSERT_TRUE(WaitFor(10000, [&] { return At("05 67 02 fe ff 00 14 3e", start) >= 0; }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    const qsizetype write = At("05 10 01 00 00 01 02 02 58 84 ca", start);
    ASSERT_GE(write, 0) << fSlave.RelaySimLog().join('\n').toStdString();
    const qsizetype reread = At("05 03 01 00 00 02 c4 73", write);
    ASSERT_GE(reread, 0);
    EXPECT_GT(At("05 67 02 fe ff 00 14 3e", start), reread);
    EXPECT_EQ(Count("05 67 02 fe ff 00 14 3e"), 1);
    ASSERT_TRUE(WaitFor(10000, [&] { return view.Current->Value() == 600 && !view.Page->IsChange(); }));

    // Stage 1 onto stage 2: both of its registers written, no apply command.
    AnswerBoxes({IDYES});
    view.Page->cbbCopyChanel->SetItemIndex(1);
    view.Page->btnCopy->Click();
    ASSERT_TRUE(WaitFor(10000, [&] { return At("05 10 01 03 00 01 02 00 00 84 63") >= 0; }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(Count("05 10 01 02 00 01 02 02 58 85 28"), 1);
    Settle(200);
    EXPECT_EQ(Count("05 67 02 fe ff 00 14 3e"), 1);
    EXPECT_EQ(frmMBError(), nullptr);

    Grab(fWindow->parentWidget(), "kv610-settings-pty.png");

    // All settings to a file and back: the load ends with the relay's apply command.
    const QString ust = fData.filePath(QStringLiteral("KV610-Test.ust"));
    const TFileDialog::TRunner previous = TFileDialog::SetRunner([&](TFileDialog& D) {
        D.SetFileName(ust);
        return true;
    });
    auto* window = qobject_cast<TfrmDevMain*>(fWindow.data());
    ASSERT_NE(window, nullptr);
    window->mmSaveUstToPC->Click();
    ASSERT_TRUE(WaitFor(10000, [&] { return QFile::exists(ust) && info->Client->CountPendingTransactions() == 0; }));
    const int applied = Count("05 67 02 fe ff 00 14 3e");
    window->mmLoadUstToKV610->Click();
    const bool loaded = WaitFor(15000, [&] { return Count("05 67 02 fe ff 00 14 3e") == applied + 1; });
    TFileDialog::SetRunner(previous);
    ASSERT_TRUE(loaded) << fSlave.RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(frmMBError(), nullptr);
    ShowTab(fPgc->tsInfo);
    Grab(fWindow->parentWidget(), "kv610-window-pty.png");
    CloseWindow();
}

// --- journals and oscillograms ---

namespace {

QJsonObject JournalScenario()
{
    QFile file(QStringLiteral(KV610_JOURNALS_SCENARIO));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QStringList Column(TDataSet* DataSet, const QString& Field)
{
    QStringList out;
    for (DataSet->First(); !DataSet->Eof(); DataSet->Next())
        out << DataSet->FieldByName(Field)->AsString();
    return out;
}

QStringList TopNodes(const QTreeWidget* Tree)
{
    QStringList out;
    for (int i = 0; i < Tree->topLevelItemCount(); ++i)
        out << Tree->topLevelItem(i)->text(0);
    return out;
}

// The journal pages of an open test window: the family's classes the test package derives from.
struct TJournalView
{
    TfrmKV610_pgcLog* Log = nullptr;
    TfrmKV610_LogAlarmTable* Alarms = nullptr;
    TfrmKV610_LogEventTable* Events = nullptr;
    TfrmKV610_OscilRead* Osc = nullptr;
    bool Complete() const { return Log && Alarms && Events && Osc; }
};

TJournalView JournalView(QWidget* Window)
{
    TJournalView view;
    view.Log = Window->findChild<TfrmKV610_pgcLog*>();
    view.Alarms = Window->findChild<TfrmKV610_LogAlarmTable*>();
    view.Events = Window->findChild<TfrmKV610_LogEventTable*>();
    view.Osc = Window->findChild<TfrmKV610_OscilRead*>();
    return view;
}

// Selects a tab of the journal page the way a click on it does.
void ShowLogTab(TfrmKV610_pgcLog* Log, TTabSheet* Tab)
{
    Log->pgc->SetActivePage(Tab);
    Log->pgc->OnChange()(Log->pgc);
}

int OscilRows(TfrmKV610_OscilRead* Osc)
{
    return Osc->grd->RowCount() - Osc->grd->FixedRows() - 1; // the grid keeps an empty last row
}

} // namespace

// "KV610-Test" from the emulated-device list: the journal tab shows the relay's record counts; reading a
// journal or the oscillogram list sends nothing (file records go over a serial line only), so the grids stay
// empty and every page is ready again.
TEST_F(KV610Emulation, TheJournalTabsShowTheCountsAndReadNothingWithoutALine)
{
    QAction* action = Main()->Action(QStringLiteral("actVirtual"));
    if (!action->isChecked()) action->trigger();
    TfrmVirtualList* list = Main()->VirtualList();
    ASSERT_NE(list, nullptr);
    const QList<QListWidgetItem*> rows = list->List()->findItems(QStringLiteral("KV610-Test"), Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    list->List()->setCurrentItem(rows[0]);
    rows[0]->setSelected(true);
    list->OpenDevForm();
    ASSERT_NO_FATAL_FAILURE(AwaitWindow(QStringLiteral("1.23")));
    auto* info = qobject_cast<TKV610_RootInfo*>(EmulTypeList->CreateDevObject(kKV610TestID, 0));
    ASSERT_NE(info, nullptr);
    const TJournalView view = JournalView(fWindow);
    ASSERT_TRUE(view.Complete());

    ShowTab(fPgc->tsLog);
    EXPECT_EQ(view.Log->tsLogAlarmTable->Caption(), QStringLiteral("Журнал аварий"));
    EXPECT_FALSE(view.Log->tsComGoose->TabVisible());
    ASSERT_TRUE(WaitFor(5000, [&] { return view.Alarms->lblCount->Text() == "5"; }))
        << view.Alarms->lblCount->Text().toStdString();
    view.Alarms->btnGet->Click();
    ASSERT_TRUE(WaitFor(3000, [&] { return view.Alarms->btnGet->isEnabled(); }));
    EXPECT_TRUE(view.Alarms->pb->isHidden());
    EXPECT_EQ(view.Alarms->dmLogAlarmTable()->mbCDS->RecordCount(), 0);

    ShowLogTab(view.Log, view.Log->tsLogEventTable);
    ASSERT_TRUE(WaitFor(5000, [&] { return view.Events->lblCount->Text() == "30"; }))
        << view.Events->lblCount->Text().toStdString();
    view.Events->btnGet->Click();
    ASSERT_TRUE(WaitFor(3000, [&] { return view.Events->btnGet->isEnabled(); }));
    EXPECT_TRUE(view.Events->pnlPB->isHidden());
    EXPECT_EQ(view.Events->tree->topLevelItemCount(), 0);

    ShowTab(fPgc->tsOscil);
    Settle(200);
    EXPECT_EQ(OscilRows(view.Osc), 0);
    EXPECT_EQ(info->Client->CountPendingTransactions(), 0);
    EXPECT_EQ(frmMBError(), nullptr);
    EXPECT_TRUE(Boxes().empty());

    ShowTab(fPgc->tsLog);
    Grab(fWindow->parentWidget(), "kv610-journals-emul.png");
    CloseWindow();
}

// Over the line at slave 5: the alarm grid shows the five records, the event tree thirty nodes in journal
// order and its export opens as a workbook, the oscillogram grid lists the five stored oscillograms and
// "Сохранить" reads the selected one's data file, the GOOSE tab shows the board's two items; the settings
// tab of the same window still reads and writes.
TEST_F(KV610Scan, TheJournalAndOscillogramTabsReadTheRelaysFilesOverTheLine)
{
    const QJsonObject scenario = JournalScenario();
    ASSERT_FALSE(scenario.isEmpty()) << KV610_JOURNALS_SCENARIO;
    TKV610_RootInfo* info = OpenFound(5, 5, scenario);
    ASSERT_NE(info, nullptr);
    const TJournalView view = JournalView(fWindow);
    ASSERT_TRUE(view.Complete());
    const auto log = [&] { return fSlave.RelaySimLog().join('\n').toStdString(); };

    // Alarms: three requests of two, two and one record.
    ShowTab(fPgc->tsLog);
    ASSERT_TRUE(WaitFor(5000, [&] { return view.Alarms->lblCount->Text() == "5"; })) << log();
    view.Alarms->btnGet->Click();
    TMBStructurDataSet* alarms = view.Alarms->dmLogAlarmTable()->mbCDS;
    ASSERT_TRUE(WaitFor(10000, [&] { return view.Alarms->btnGet->isEnabled(); })) << log();
    EXPECT_EQ(Count("05 14 0e 06 01 00 00 00 00 32 06 01 00 00 01 00 32 d3 a4"), 1) << log();
    EXPECT_EQ(Count("05 14 07 06 01 00 00 04 00 32 79 34"), 1);
    EXPECT_EQ(Column(alarms, "Value"), QStringList({"100", "101", "102", "103", "104"}));
    EXPECT_EQ(Column(alarms, "Code")[1], QStringLiteral("Отключение МТЗ"));
    EXPECT_EQ(view.Alarms->grd->model()->rowCount(), 5);
    EXPECT_TRUE(view.Alarms->pb->isHidden());

    // Events: the tree in journal order, each record's values below it.
    ShowLogTab(view.Log, view.Log->tsLogEventTable);
    ASSERT_TRUE(WaitFor(5000, [&] { return view.Events->lblCount->Text() == "30"; })) << log();
    view.Events->btnGet->Click();
    ASSERT_TRUE(WaitFor(10000, [&] { return view.Events->btnGet->isEnabled(); })) << log();
    const QStringList nodes = TopNodes(view.Events->tree);
    ASSERT_EQ(nodes.size(), 30) << log();
    EXPECT_EQ(nodes.first(), QStringLiteral("001. (-) - Изменение уставки"));
    EXPECT_EQ(nodes[1], QStringLiteral("002. (-) - Вход DI1"));
    EXPECT_EQ(nodes.last(), QStringLiteral("030. (-) - Вход DI1"));
    const QTreeWidgetItem* last = view.Events->tree->topLevelItem(29);
    ASSERT_EQ(last->childCount(), 1);
    ASSERT_EQ(last->child(0)->childCount(), 1);
    EXPECT_EQ(last->child(0)->child(0)->text(1), "29");
    EXPECT_EQ(last->child(0)->child(0)->text(2), "30");
    EXPECT_TRUE(view.Events->pnlPB->isHidden());

    QStringList opened;
    const TOpenFileHook previous = SetOpenFileHook([&](const QString& File) { opened << File; });
    const QString book = fData.filePath(QStringLiteral("events.xlsx"));
    view.Events->ToExcel(book);
    SetOpenFileHook(previous);
    EXPECT_EQ(opened, QStringList({book}));
    const QString dump = QString::fromUtf8(TestTools::RunPython(
        "import sys, openpyxl\n"
        "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
        "print(ws.title + '|' + str(ws.cell(1, 1).value) + '|' + str(ws.cell(2, 3).value))\n",
        {book}));
    EXPECT_EQ(dump.trimmed(), QStringLiteral("Журнал событий|001. (-) - Изменение уставки|Событие"));

    // Oscillograms: the list, then the first one's data file of three periods.
    ShowTab(fPgc->tsOscil);
    ASSERT_TRUE(WaitFor(10000, [&] { return OscilRows(view.Osc) == 5; })) << log();
    EXPECT_EQ(Count("05 14 23 06 02 00 00 00 00 05 06 02 00 00 01 00 05 06 02 00 00 02 00 05 06 02 00 00 03 00 05 06 "
                    "02 00 00 04 00 05 b4 bc"),
              1);
    view.Osc->grd->SetRow(view.Osc->grd->FixedRows());
    view.Osc->btnSave->Click();
    ASSERT_TRUE(WaitFor(10000, [&] { return Count("05 14 07 06 02 01 00 02 00 25 e4 c8") == 1; })) << log();
    EXPECT_EQ(Count("05 14 07 06 02 01 00 00 00 25 45 08"), 1);
    EXPECT_TRUE(WaitFor(5000, [&] { return view.Osc->pnlWait->isHidden(); }));

    // The board's GOOSE journal once a board is known.
    ShowTab(fPgc->tsLog);
    view.Log->CreateComLog();
    ASSERT_NE(view.Log->frmLogComGoose, nullptr);
    ShowLogTab(view.Log, view.Log->tsComGoose);
    TfrmLogComGoose* goose = view.Log->frmLogComGoose;
    goose->btnGet->Click();
    ASSERT_TRUE(WaitFor(10000, [&] { return goose->tbl->RecordCount() == 2 && goose->btnGet->isEnabled(); }))
        << log();
    EXPECT_EQ(Count("05 43 60 00 00 80 5a 21"), 1);
    EXPECT_EQ(Column(goose->tbl, "DT"),
              QStringList({"1970.01.01 00:00:00.500", "2024.03.14 12:00:00.250"}));
    EXPECT_EQ(Column(goose->tbl, "SourceStr"), QStringList({"Отправлен GOOSE 2", ""}));
    EXPECT_TRUE(goose->pb->isHidden());
    ShowLogTab(view.Log, view.Log->tsLogEventTable);
    EXPECT_TRUE(WaitFor(5000, [&] { return view.Events->lblCount->Text() == "30"; }));
    Grab(fWindow->parentWidget(), "kv610-journals-pty.png");

    // The settings tab of the same window: group 1 read, 600 written and read back.
    const TSettingsView settings = SettingsTab();
    ASSERT_NE(settings.Current, nullptr);
    ASSERT_TRUE(WaitFor(10000, [&] { return settings.Current->Value() == 500; })) << log();
    ASSERT_TRUE(EnterPassword(*info, "0007"));
    settings.Current->SetValue(600);
    settings.Page->btnSave->Click();
    ASSERT_TRUE(WaitFor(10000, [&] { return Count("05 10 01 00 00 01 02 02 58 84 ca") == 1; })) << log();
    EXPECT_TRUE(WaitFor(10000, [&] { return settings.Current->Value() == 600 && !settings.Page->IsChange(); }));
    EXPECT_EQ(frmMBError(), nullptr);
    CloseWindow();
}

namespace {

// The type code of a relay with a communication board that speaks GOOSE.
constexpr char kBoardCode[] = "12222300";

// What board detection does once the relay's type code is known: the board check made and read, then the
// information tab's board keys and a refresh. Returns the rows 7 and 8 once they show the board.
bool ReadBoardOntoInfoTab(TKV610_RootInfo& Info, TfrmMainPgc& Pgc, TfrmDevInfo& Page)
{
    Info.CreateChekComInDev();
    if (!Info.ComCheckInDev) return false;
    int calls = 0;
    Info.ComCheckInDev->SendRequest([&calls](TdmComCheck*) { ++calls; });
    if (!WaitFor(5000, [&] { return calls == 1; })) return false;
    Page.InitComCaptions();
    Pgc.KVUpdate();
    return WaitFor(5000, [&] {
        return Info.Client->CountPendingTransactions() == 0 && Page.lstPoVer->Cells(1, 8) == u"1.01" &&
               Page.lstPoVer->Cells(1, 7) == u"1.23 (0.23.42.1)";
    });
}

const TRows kBoardRows = {{"Версия ПО платы связи", "1.23 (0.23.42.1)"}, {"Версия загрузчика платы связи", "1.01"}};

} // namespace

// "KV610-Test" from the emulated-device list with a board in its type code: the board's versions and serial
// come from the model's emulation values onto rows 7 and 8 of the information tab.
TEST_F(KV610Emulation, TheInformationTabShowsTheCommunicationBoardsVersions)
{
    QAction* action = Main()->Action(QStringLiteral("actVirtual"));
    if (!action->isChecked()) action->trigger();
    TfrmVirtualList* list = Main()->VirtualList();
    ASSERT_NE(list, nullptr);
    const QList<QListWidgetItem*> rows = list->List()->findItems(QStringLiteral("KV610-Test"), Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    list->List()->setCurrentItem(rows[0]);
    rows[0]->setSelected(true);
    list->OpenDevForm();
    ASSERT_NO_FATAL_FAILURE(AwaitWindow(QStringLiteral("1.23")));
    auto* info = qobject_cast<TKV610_RootInfo*>(EmulTypeList->CreateDevObject(kKV610TestID, 0));
    ASSERT_NE(info, nullptr);
    // The emulated relay's type code bytes 01 02 02 02 02 03 00 00.
    info->SetVirtualSpec(QLatin1String(kBoardCode));
    ASSERT_TRUE(WaitFor(5000, [&] { return info->Spec() == QLatin1String(kBoardCode); })) << info->Spec().toStdString();

    // The window detected the board of the code it opened with; asked again, it detects the new code's.
    auto* window = qobject_cast<TfrmDevMain*>(fWindow.data());
    ASSERT_NE(window, nullptr);
    window->mnuDetectComInDev->Click();
    ShowTab(fPgc->tsInfo);
    auto* devInfo = fWindow->findChild<TfrmDevInfo*>();
    ASSERT_NE(devInfo, nullptr);
    ASSERT_TRUE(ReadBoardOntoInfoTab(*info, *fPgc, *devInfo)) << Rows(devInfo->lstPoVer).size();
    EXPECT_EQ(info->ComCheckInDev->DezUdivuInDev(), cpidYes);
    EXPECT_EQ(Rows(devInfo->lstPoVer).mid(7), kBoardRows);
    EXPECT_EQ(frmMBError(), nullptr);
    EXPECT_TRUE(Boxes().empty());
    ASSERT_TRUE(WaitFor(5000, [&] { return fWindow->isEnabled(); }));
    Grab(fWindow->parentWidget(), "kv610-board-emul.png", QSize(1010, 720));
    CloseWindow();
}

// The relay found at 5 over the line with a board: one request reads the board's memory onto the information
// tab; the 103 device name is written and read back; a reload gives the line back its retries, and closing
// the window 200 ms into a second reload ends that wait at once with the line and the report restored.
TEST_F(KV610Scan, TheBoardIsReadNamedAndReloadedThroughTheRelaysWindow)
{
    const QJsonObject scenario{{"family", "KV610"},
                               {"memory", QJsonObject{{"0x500000", "00 7B 00 17 2A 01 00 65"},
                                                      {"0x520000", QString(QByteArray(1280, 0).toHex())}}}};
    TKV610_RootInfo* info = OpenFound(
        5, 5, scenario, QStringLiteral("UPDATE RegData SET EmulData = X'0102020202030000' WHERE RegName = 'INFO_COD'"));
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->Spec(), QLatin1String(kBoardCode));

    ShowTab(fPgc->tsInfo);
    auto* devInfo = fWindow->findChild<TfrmDevInfo*>();
    ASSERT_NE(devInfo, nullptr);
    ASSERT_TRUE(ReadBoardOntoInfoTab(*info, *fPgc, *devInfo)) << fSlave.RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(Count("05 43 50 00 00 08 55 47"), 1) << fSlave.RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(Rows(devInfo->lstPoVer).mid(7), kBoardRows);

    // The 103 name into the board and back.
    TdmComInit_103_104 init;
    init.Init(info);
    init.SetDevName(QStringLiteral("KV610-T1"));
    init.WriteDevNameToDev();
    ASSERT_TRUE(WaitFor(5000, [&] { return Count("05 65 52 04 01 08 4b 56 36 31 30 2d 54 31 52 5a") == 1; }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    TMBReg* name = init.dmForms->DBLetter->Regs()->GetItemByName(QStringLiteral("COM_103_DevName"));
    ASSERT_NE(name, nullptr);
    init.dmForms->DBLetter->ReadRegsByName({QStringLiteral("COM_103_DevName")});
    ASSERT_TRUE(WaitFor(5000, [&] { return Count("05 43 52 04 01 08 14 ae") == 1; }));
    ASSERT_TRUE(WaitFor(5000, [&] { return name->DataAr() == QByteArray("KV610-T1"); }));

    TModbusConnection* line = info->Client->Connection()->RTU();
    ASSERT_NE(line, nullptr);
    line->SetMaxRetries(3);
    int noneAnswers = 0;
    info->Client->OnNoneAnswer = [&noneAnswers](TMBClient*, TServerReply, std::uint8_t, std::uint32_t) {
        ++noneAnswers;
    };
    int reloaded = 0;
    TComComands::Reload(info->Client, fWindow, [&reloaded] { ++reloaded; });
    EXPECT_EQ(line->MaxRetries(), 1);
    ASSERT_NE(frmIECWaitForm, nullptr);
    EXPECT_EQ(frmIECWaitForm->PlannedMs(), 1500);
    ASSERT_TRUE(WaitFor(5000, [&] { return reloaded == 1; }));
    EXPECT_EQ(Count("05 68 33 11 55 c8"), 1) << fSlave.RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(line->MaxRetries(), 3);
    EXPECT_TRUE(info->Client->OnNoneAnswer);
    EXPECT_EQ(frmMBError(), nullptr);
    EXPECT_TRUE(Boxes().empty());
    ASSERT_TRUE(WaitFor(5000, [&] { return fWindow->isEnabled(); }));
    Grab(fWindow->parentWidget(), "kv610-board-pty.png", QSize(1010, 720));

    // The window closed during the wait: nothing of the window is touched afterwards.
    TComComands::Reload(info->Client, fWindow, [&reloaded] { ++reloaded; });
    Settle(200);
    ASSERT_NE(frmIECWaitForm, nullptr);
    CloseWindow();
    ASSERT_TRUE(fWindow.isNull());
    EXPECT_EQ(frmIECWaitForm, nullptr);
    EXPECT_EQ(line->MaxRetries(), 3);
    EXPECT_TRUE(info->Client->OnNoneAnswer);
    Settle(1600);
    EXPECT_EQ(reloaded, 1);
    EXPECT_EQ(noneAnswers, 0);
    info->Client->OnNoneAnswer = nullptr;
}

namespace {

// The program's MDI area with the relay's window and the menu of Item open over it.
void GrabWithMenu(QWidget* Window, TMenuItem* Item, const char* Name)
{
    QWidget* area = Window->parentWidget();
    area->resize(1010, 720);
    QCoreApplication::processEvents();
    QImage grab = area->grab().toImage();
    QMenu* menu = Item->SubMenu();
    ASSERT_NE(menu, nullptr);
    menu->adjustSize();
    const QImage items = menu->grab().toImage();
    EXPECT_TRUE(ImageNotBlank(items));
    QPainter painter(&grab);
    painter.drawImage(QPoint(60, 50), items);
    painter.end();
    EXPECT_TRUE(ImageNotBlank(grab));
    QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
    EXPECT_TRUE(grab.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/") + QLatin1String(Name)));
}

void ChooseItem(TKVComboBox* Box, const QString& Text)
{
    for (int i = 0; i < Box->Items()->Count(); ++i)
        if (Box->Items()->Strings(i) == Text) Box->SetItemIndex(i);
    if (Box->OnChange().Assigned()) Box->OnChange()(Box);
}

} // namespace

// The relay found at 5 by the scan with a board that speaks GOOSE and no communication module: the window's
// probe finds the old board and its detection reads the board and shows its menus. "Настройки COM платы"
// reads the RS-485 block with the watcher quiet; 57600 goes out before the board's reload and reads back;
// the board settings file saved next holds the new speed.
TEST_F(KV610Scan, TheScannedRelaysProbeFindsTheBoardWhoseSettingsWindowWritesTheSpeed)
{
    QJsonObject memory = IidBoardMemory();
    memory.insert(QStringLiteral("0x000000"), QString(QByteArray(48, 0).toHex()));
    TKV610_RootInfo* info = OpenFound(
        5, 5, QJsonObject{{"family", "KV610"}, {"memory", memory}},
        QStringLiteral("UPDATE RegData SET EmulData = X'0102020202030000' WHERE RegName = 'INFO_COD'"));
    ASSERT_NE(info, nullptr);
    auto* window = qobject_cast<TfrmDevMain*>(fWindow.data());
    ASSERT_NE(window, nullptr);
    const auto frames = [this] { return TPtyModbusSlave::WithoutRetries(fSlave.RelaySimRequests()); };
    ASSERT_TRUE(WaitFor(10000, [&] { return window->IEC61850 && fWindow->findChildren<TfrmLogComGoose*>().size() == 1; }))
        << frames().join('\n').toStdString();
    ASSERT_TRUE(WaitFor(5000, [&] { return info->Client->CountPendingTransactions() == 0; }));
    EXPECT_TRUE(window->mmEthernetSettings->Visible());
    EXPECT_TRUE(window->mmIEC618501->Visible());
    EXPECT_TRUE(window->mmBIN->Visible());
    EXPECT_TRUE(frames().contains(QStringLiteral("05 43 50 00 00 08 55 47")));
    EXPECT_EQ(fWindow->findChildren<TfrmLogComGoose*>().size(), 1);
    ASSERT_NE(window->IEC61850, nullptr);
    EXPECT_EQ(window->IEC61850->Info(), static_cast<IDevInfo*>(info));

    TChekUstUpdate* watcher = info->ChekUstUpdate;
    ASSERT_NE(watcher, nullptr);
    watcher->SetEnabel(true);
    qsizetype opened = 0, closed = 0;
    bool quiet = false;
    QString shown;
    WhenModal<TfrmDezUdivuSettings>([&](TfrmDezUdivuSettings* W) {
        opened = frames().size();
        quiet = !watcher->Enabel();
        WaitFor(5000, [&] { return W->frm2RS485Settings->cbbSpeed->Text() == u"115200"; });
        shown = W->frm2RS485Settings->cbbSpeed->Text();
        ChooseItem(W->frm2RS485Settings->cbbSpeed, QStringLiteral("57600"));
        W->btnSave->Click();
        WaitFor(5000, [&] { return frames().mid(opened).contains(QStringLiteral("05 68 33 11 55 C8")); });
        WaitFor(10000, [&] { return frmIECWaitForm.isNull() && info->Client->CountPendingTransactions() == 0; });
        EXPECT_EQ(W->frm2RS485Settings->cbbSpeed->Text(), QStringLiteral("57600"));
        closed = frames().size();
        W->close();
    });
    window->mmDezUdivu->Click();
    EXPECT_TRUE(quiet);
    EXPECT_EQ(shown, QStringLiteral("115200"));
    const QStringList during = frames().mid(opened, closed - opened);
    EXPECT_TRUE(during.contains(QStringLiteral("05 43 53 00 40 08 64 C3"))) << during.join('\n').toStdString();
    const qsizetype write = during.indexOf(QStringLiteral("05 65 53 00 42 01 03 22 7C"));
    EXPECT_GE(write, 0) << during.join('\n').toStdString();
    EXPECT_GT(during.indexOf(QStringLiteral("05 68 33 11 55 C8")), write);
    EXPECT_FALSE(during.contains(QStringLiteral("05 03 00 12 00 01 25 8B")));
    EXPECT_TRUE(watcher->Enabel());
    EXPECT_FALSE(watcher->BlockEnableChange);

    const QString file = fData.filePath(QStringLiteral("board.ust"));
    const auto old = TFileDialog::SetRunner([&file](TFileDialog& D) {
        D.SetFileName(file);
        return true;
    });
    window->mmSaveCOMToPC->Click();
    TFileDialog::SetRunner(old);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(saved.readAll()).contains(QStringLiteral("COM_2RS485_Speed=$03")));
    EXPECT_EQ(frmMBError(), nullptr);

    GrabWithMenu(window, window->mmEthernetSettings, "kv610-board-menus-pty.png");
    CloseWindow();
}

// "KV610-Test" from the emulated-device list with a board that speaks GOOSE: "Detect Com in Dev" shows the
// board and IEC menus; "Экспорт .iid файла" fills the shipped template from the settings window (IED1,
// DataSet0 with DI23, gse1 on it) and the family's SCL reader reads the file back; "Настройки COM платы"
// stores the new RS-485 speed in the emulated relay's model.
TEST_F(KV610Emulation, TheDetectedBoardsMenusWriteAnIidAndStoreTheBoardSettings)
{
    QAction* action = Main()->Action(QStringLiteral("actVirtual"));
    if (!action->isChecked()) action->trigger();
    TfrmVirtualList* list = Main()->VirtualList();
    ASSERT_NE(list, nullptr);
    const QList<QListWidgetItem*> rows = list->List()->findItems(QStringLiteral("KV610-Test"), Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    list->List()->setCurrentItem(rows[0]);
    rows[0]->setSelected(true);
    list->OpenDevForm();
    ASSERT_NO_FATAL_FAILURE(AwaitWindow(QStringLiteral("1.23")));
    auto* window = qobject_cast<TfrmDevMain*>(fWindow.data());
    ASSERT_NE(window, nullptr);
    TKV610_RootInfo* info = window->DevInfo();
    ASSERT_NE(info, nullptr);
    info->SetVirtualSpec(QLatin1String(kBoardCode));
    ASSERT_TRUE(WaitFor(5000, [&] { return info->Spec() == QLatin1String(kBoardCode); })) << info->Spec().toStdString();
    window->mnuDetectComInDev->Click();
    ASSERT_TRUE(WaitFor(5000, [&] { return window->mmIEC618501->Visible() && fWindow->findChildren<TfrmLogComGoose*>().size() == 1; }));
    EXPECT_TRUE(window->mmEthernetSettings->Visible());

    const QString file = fData.filePath(QStringLiteral("emulated.iid"));
    bool shown = false;
    WhenModal<TfrmICDSettings>([&](TfrmICDSettings* W) {
        shown = true;
        W->edtFileName->SetText(file);
        W->frmEthernetSettings->edtIEDName->SetText(QStringLiteral("IED1"));
        W->frmICDDataSet->btnAddDataSet->Click();
        W->frmICDDataSet->AddItems({QStringLiteral("DI23")});
        W->frmICDDataSet->RefreshPage();
        W->pgc->SetActivePage(W->tsGSE);
        W->frm_IID_GSE->btnAdd->Click();
        W->frm_IID_GSE->cbDataSet->SetItemIndex(0);
        W->btnGen->Click();
        QCoreApplication::processEvents();
        QDir().mkpath(ArtefactDir());
        const QImage grab = W->grab().toImage();
        EXPECT_TRUE(ImageNotBlank(grab));
        EXPECT_TRUE(grab.save(ArtefactDir() + QStringLiteral("/kv610-iid-settings-emul.png")));
        W->btnClose->Click();
    });
    window->mmIEC61850IIDFileGen->Click();
    ASSERT_TRUE(shown);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Text, QStringLiteral("Файл сгенерирован"));

    const QByteArray out = TestTools::RunPython(
        "import runpy, sys\nsys.argv = sys.argv[1:]\nrunpy.run_path(sys.argv[0], run_name='__main__')\n",
        {QStringLiteral(VORNA_KV610_SCL_CHECK), file});
    const QJsonObject s = QJsonDocument::fromJson(out).object();
    ASSERT_FALSE(s.isEmpty()) << out.toStdString();
    const auto strings = [](const QJsonValue& Value) {
        QStringList texts;
        for (const QJsonValue& v : Value.toArray())
            texts << (v.isArray() ? QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact)) : v.toString());
        return texts;
    };
    EXPECT_EQ(s["root"].toString(), QStringLiteral("{http://www.iec.ch/61850/2003/SCL}SCL"));
    EXPECT_TRUE(s["bom"].toBool());
    EXPECT_FALSE(s["cyrillic"].toBool());
    EXPECT_EQ(s["header"].toObject()["id"].toString(), QStringLiteral("KV610TESTDEV01123456"));
    EXPECT_EQ(s["ied"].toObject()["name"].toString(), QStringLiteral("IED1"));
    EXPECT_EQ(s["iedNameAP"].toString(), QStringLiteral("IED1"));
    const QStringList ln = strings(s["ln"]);
    ASSERT_EQ(ln.size(), 3);
    EXPECT_TRUE(ln[0].contains(QStringLiteral(R"(["prefix","DI_"])")));
    EXPECT_TRUE(ln[1].contains(QStringLiteral(R"(["prefix","VDI_"])")));
    EXPECT_TRUE(ln[2].contains(QStringLiteral(R"(["prefix","OUT_"])")));
    const QStringList refs = strings(s["extRefs"]);
    ASSERT_EQ(refs.size(), 22);
    EXPECT_EQ(refs.first(), QStringLiteral("VDI_GGIO0.Ind23.stVal"));
    const QStringList ln0 = strings(s["ln0"]);
    ASSERT_FALSE(ln0.isEmpty());
    EXPECT_EQ(ln0.first(), QStringLiteral("DataSet:DataSet0"));
    EXPECT_EQ(ln0.last(), QStringLiteral("GSEControl:gse1"));
    EXPECT_EQ(QString::fromUtf8(QJsonDocument(s["dataSets"].toObject()["DataSet0"].toArray()).toJson(QJsonDocument::Compact)),
              QStringLiteral(R"([[["ldInst","LD0"],["prefix","VDI_"],["lnClass","GGIO"],["lnInst","1"],["doName","Ind23"],["fc","ST"]]])"));
    EXPECT_EQ(s["apLast"].toString(), QStringLiteral("GSE"));

    // "Настройки COM платы": 115200 → 57600 lands in the data folder's copy of the model.
    WhenModal<TfrmDezUdivuSettings>([&](TfrmDezUdivuSettings* W) {
        EXPECT_TRUE(WaitFor(5000, [&] { return W->frm2RS485Settings->cbbSpeed->Text() == u"115200"; }));
        ChooseItem(W->frm2RS485Settings->cbbSpeed, QStringLiteral("57600"));
        W->btnSave->Click();
        EXPECT_TRUE(WaitFor(10000, [&] { return frmIECWaitForm.isNull() && info->Client->CountPendingTransactions() == 0; }));
        W->close();
    });
    window->mmDezUdivu->Click();
    const QString copy = KVLib->GetDBPath(kKV610TestID);
    EXPECT_TRUE(copy.startsWith(fData.path())) << copy.toStdString();
    EXPECT_EQ(StoredEmulBytes(copy, QStringLiteral("COM_2RS485_Speed")).toHex(), "03");
    EXPECT_EQ(frmMBError(), nullptr);
    GrabWithMenu(window, window->mmEthernetSettings, "kv610-board-menus-emul.png");
    CloseWindow();
}

namespace {

// A file of Bytes bytes in the data folder, each byte its offset's low byte.
QString BinaryFile(const QTemporaryDir& Dir, int Bytes)
{
    QByteArray data;
    for (int i = 0; i < Bytes; ++i)
        data.append(char(i));
    const QString path = Dir.filePath(QStringLiteral("goose.bin"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size()) return {};
    return path;
}

} // namespace

// The GOOSE writer for the emulated "KV610-Test": pressing "Записать" sends nothing and shows nothing.
TEST_F(KV610Emulation, TheGooseWriterSendsNothingToAnEmulatedRelay)
{
    QAction* action = Main()->Action(QStringLiteral("actVirtual"));
    if (!action->isChecked()) action->trigger();
    TfrmVirtualList* list = Main()->VirtualList();
    ASSERT_NE(list, nullptr);
    const QList<QListWidgetItem*> rows = list->List()->findItems(QStringLiteral("KV610-Test"), Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    list->List()->setCurrentItem(rows[0]);
    rows[0]->setSelected(true);
    list->OpenDevForm();
    ASSERT_NO_FATAL_FAILURE(AwaitWindow(QStringLiteral("1.23")));
    auto* info = qobject_cast<TKV610_RootInfo*>(EmulTypeList->CreateDevObject(kKV610TestID, 0));
    ASSERT_NE(info, nullptr);
    info->SetVirtualSpec(QLatin1String(kBoardCode));
    ASSERT_TRUE(WaitFor(5000, [&] { return info->Spec() == QLatin1String(kBoardCode); }));

    auto* writer = new TfrmBinFileToDev(fWindow);
    writer->SetInfo(info);
    writer->edtFileName->SetFileName(BinaryFile(fData, 300));
    writer->Show();
    writer->btnOk->Click();
    Settle(300);
    EXPECT_EQ(info->Client->CountPendingTransactions(), 0);
    EXPECT_EQ(writer->mm->Text(), QString());
    EXPECT_EQ(frmMBError(), nullptr);
    EXPECT_TRUE(Boxes().empty());
    Grab(writer, "kv610-goose-writer-emul.png", writer->size());
    delete writer;
    CloseWindow();
}

// Over the line the writer on the relay at 5 writes the small station's binary (203 bytes, built from
// its model as the import window does) in two chunks as soon as it shows, asks the board to confirm and
// shows its answer; a read of the second chunk's area gives its bytes back.
TEST_F(KV610Scan, TheGooseWriterWritesABinaryIntoTheBoardAndShowsItsAnswer)
{
    const QJsonObject scenario{
        {"family", "KV610"},
        {"memory", QJsonObject{{"0x500000", "00 7B 00 17 2A 01 00 65"}, {"0x510000", QString(QByteArray(1024, 0).toHex())}}},
        {"replies", QJsonObject{{"68 33 00", "68 33 00 09 C7 E0 EF E8 F1 FC 20 4F 4B"}}}};
    TKV610_RootInfo* info = OpenFound(
        5, 5, scenario, QStringLiteral("UPDATE RegData SET EmulData = X'0102020202030000' WHERE RegName = 'INFO_COD'"));
    ASSERT_NE(info, nullptr);
    TModbusConnection* line = info->Client->Connection()->RTU();
    ASSERT_NE(line, nullptr);
    line->SetReceiveTimeout(700);

    TScdStation station;
    station.Resolve();
    TToBin builder;
    builder.Init(station.IEDs, station.Dev, station.W1, station.W1, station.W1, station.Types);
    const TBytes binary = builder.CreateBin();
    ASSERT_EQ(binary.size(), 203);

    auto* writer = new TfrmBinFileToDev(fWindow);
    writer->SetInfo(info);
    writer->BinAr = binary;
    writer->Show();
    ASSERT_TRUE(WaitFor(8000, [&] { return writer->mm->Text() == QStringLiteral("Запись OK"); }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(Count("05 68 33 00 95 c4"), 1);
    const QString log = fSlave.RelaySimLog().join('\n');
    EXPECT_GE(At("05 65 51 00 80 4b"), 0) << log.toStdString();
    EXPECT_LT(At("05 65 51 00 00 80"), At("05 65 51 00 80 4b"));
    EXPECT_EQ(line->ReceiveTimeout(), 700u);

    // The board keeps the bytes: 75 of them read back from 0x510080.
    QByteArray back;
    info->Client->OnReadList.Add(this, [&back](TMBClient*, TServerReply Reply, std::uint8_t Func, std::uint32_t,
                                               const TBytes& Values, TLetterOwner) {
        if (Reply == srNormalReply && Func == 0x43) back = Values;
    });
    info->Client->Read(0x43, 0x510080, 75, this);
    ASSERT_TRUE(WaitFor(5000, [&] { return !back.isEmpty(); })) << fSlave.RelaySimLog().join('\n').toStdString();
    info->Client->OnReadList.Remove(this);
    EXPECT_EQ(back.toHex(' '), binary.mid(128).toHex(' '));
    EXPECT_EQ(frmMBError(), nullptr);
    Grab(writer, "kv610-goose-writer-pty.png", writer->size());
    delete writer;
    CloseWindow();
}

// A new station name written on the configuration's "Названия" tab: the window's caption and the scan's
// entry of the relay follow.
TEST_F(KV610Scan, ANewStationNameFromTheNamesTabReachesTheCaptionAndTheScanEntry)
{
    TKV610_RootInfo* info = OpenFound(5, 5);
    ASSERT_NE(info, nullptr);
    WhenModal<TfrmPassword>([](TfrmPassword* f) {
        f->edtPassword->SetText(QStringLiteral("0007"));
        f->btnOk->Click();
    });
    ShowTab(fPgc->tsConfig);
    ASSERT_TRUE(WaitFor(5000, [&] { return info->KVPassword && info->KVPassword->Access(); }));
    auto* sheet = fWindow->findChild<TTabSheet*>(QStringLiteral("tsNames"));
    ASSERT_NE(sheet, nullptr);
    sheet->PageControl()->findChild<QTabBar*>()->setCurrentIndex(sheet->TabIndex());
    auto* page = fWindow->findChild<TfrmFunctionPage*>(QStringLiteral("frmCustomNamePage"));
    ASSERT_NE(page, nullptr);
    TKVEdit* station = nullptr;
    ASSERT_TRUE(WaitFor(5000, [&] {
        station = page->pnlMain->findChild<TKVEdit*>();
        return station && station->Text().trimmed() == QStringLiteral("ПС Северная");
    })) << fSlave.RelaySimLog().join('\n').toStdString();
    // The scan entry is drawn from the device object: it is redrawn once the object holds the new name.
    QListView* entries = MainScan->ScanFrame()->lst;
    QList<int> redrawn;
    QObject::connect(entries->model(), &QAbstractItemModel::dataChanged, fWindow,
                     [&](const QModelIndex& From, const QModelIndex&) { redrawn << From.row(); });
    station->SetText(QStringLiteral("ПС Южная"));
    page->ChekChange();
    ASSERT_TRUE(page->btnSave->Enabled());
    page->btnSave->Click();
    ASSERT_TRUE(WaitFor(10000, [&] { return Shows(fWindow, QStringLiteral("5. KV610-Test_12341100_Фидер 12_ПС Южная")); }))
        << ShownTexts(fWindow).join(", ").toStdString() << fSlave.RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(info->SubStation(), QStringLiteral("ПС Южная"));
    EXPECT_TRUE(WaitFor(5000, [&] { return redrawn.contains(0); }));
    EXPECT_EQ(frmMBError(), nullptr);
    EXPECT_TRUE(WaitFor(5000, [&] { return info->Client->CountPendingTransactions() == 0 && fWindow->isEnabled(); }));
    Grab(fWindow->parentWidget(), "kv610-names-pty.png");
    CloseWindow();
}
