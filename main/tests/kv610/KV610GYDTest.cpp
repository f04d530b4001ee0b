// The KV610-GYD package in the program: opened from the emulated-device list in the work area with its
// information and settings pages, the undervoltage setting saved in the data folder's copy; found by the
// scan over the relay simulator and its setting written over the line; and the test variant, which its
// own descriptor recognises and opens.

#include "KV610PackagesFixture.h"

#include "ComCtrls.h"
#include "uDiagElements.h"
#include "ButtonGroup.h"
#include "ExtCtrlsExt.h"
#include "KV610/KV610Forms/Measurement/uKV610_frmTU.h"
#include "KV610/KV610Forms/Units/uGroupSettingsBtn.h"
#include "KV610/KV610Forms/Units/uKV610_frmMeasurment.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "KV610/KV610Forms/Units/ufrmDevSettings.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "KV610/KV610Forms/Units/ufrmSettingsPage.h"
#include "KV610/KV610Forms/Units/ufrmDevConfig.h"
#include "KV610/KV610Forms/Units/uLstFrame.h"
#include "KV610/KV610Forms/Units/ufrmFunctionLst.h"
#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"
#include "KV610/KV610Forms/ufrmDevMain.h"
#include "TKVComboBox.h"
#include "TKVRegImage.h"
#include "TKVRegLable.h"
#include "SQLite.h"
#include "StdCtrls.h"
#include "TKVSpinEdit.h"
#include "TFDTable.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uFormDateTime.h"
#include "uFrmPageControl.h"
#include "uKVDevInfo.h"
#include "KV610/KV610Forms/Units/uKV610_ModBusMap.h"
#include "uKVLib.h"
#include "uKVMain.h"
#include "uKVPaths.h"
#include "uMBErrorForm.h"
#include "uMBLetters.h"
#include "uMDIWorkArea.h"
#include "uScan.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace scantest;

namespace {

constexpr int cGYDLibID = 582;
// The undervoltage function's place in the settings list.
constexpr int cZMN = 3;

class KV610GYD : public KV610PackagesFixture
{
protected:
    static TKVSpinEdit* Uy(TfrmSettingsPage* Page, int Group)
    {
        return Editor(Page, QStringLiteral("UST_GRP0%1_ToAI_ZMN_Uy").arg(Group));
    }
    static QString UyText(TfrmSettingsPage* Page, int Group)
    {
        TKVSpinEdit* e = Uy(Page, Group);
        return e ? e->Text() : QString();
    }
    // The settings tab with the undervoltage function of group 1 shown.
    static TfrmSettingsPage* ShowZMN(QWidget* Window, TfrmDevSettings*& Settings)
    {
        Settings = OpenSettings(Window);
        if (!Settings) return nullptr;
        Settings->frmLstPage->SetSelectIndex(cZMN);
        return Page(Settings, cZMN);
    }
    // Over the line: ZMN of group 1 read and shown, 65.0 written, read back and confirmed.
    void WriteUndervoltageOverTheLine(QWidget* Window, const QString& Grab)
    {
        TfrmDevSettings* settings = nullptr;
        TfrmSettingsPage* page = ShowZMN(Window, settings);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(WaitFor(5000, [&] { return UyText(page, 1) == QStringLiteral("70.0"); })) << UyText(page, 1).toStdString();
        EXPECT_TRUE(fSlave.RelaySimRequests().contains(QStringLiteral("01 03 01 1E 00 03 64 31")))
            << fSlave.RelaySimLog().join('\n').toStdString();
        const qsizetype before = fSlave.RelaySimRequests().size();
        Uy(page, 1)->SetText(QStringLiteral("65.0"));
        ASSERT_TRUE(page->btnSave->Enabled());
        page->btnSave->Click();
        const QStringList expected{"01 10 01 20 00 01 02 02 8A 31 37", "01 03 01 1E 00 03 64 31", "01 67 02 FE FF 00 15 BA"};
        ASSERT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, expected); }))
            << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
        EXPECT_TRUE(WaitFor(5000, [&] { return UyText(page, 1) == QStringLiteral("65.0"); })) << UyText(page, 1).toStdString();
        KeepGrab(Window, Grab);
    }
    static QByteArray StoredEmulBytes(const QString& Path, const QString& Name)
    {
        TSQLiteConnection db;
        db.Open(Path, TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement query(db, QStringLiteral("SELECT EmulData FROM RegData WHERE RegName = ?"));
        query.Bind(1, Name);
        return query.Step() ? query.Column(0).toByteArray() : QByteArray();
    }
    // The scheme frame of that name shown on its tab, its editors and its stored drawing there.
    static TPnlFrame* ShowScheme(TfrmDevConfig* Config, const QString& Tab, const char* Frame)
    {
        ShowConfigTab(Config, Tab);
        TPnlFrame* f = nullptr;
        WaitFor(5000, [&] {
            f = Config->findChild<TPnlFrame*>(QString::fromLatin1(Frame));
            return f && SchemeElements(f) > 0 && f->findChild<TKVComboBox*>();
        });
        return f;
    }
    // The breaker frame of the window's configuration shown with its scheme.
    static TPnlFrame* ShowBreaker(QWidget* Window)
    {
        TfrmDevConfig* config = OpenConfig(Window, "frmConfigVV");
        return config ? ShowScheme(config, QStringLiteral("Управление ВВ"), "frmConfigVV") : nullptr;
    }
    // The breaker frame's circuit-fault time editor once it shows Text; nullptr when it does not.
    static TKVSpinEdit* CircuitFaultTime(QWidget* Frame, const QString& Text)
    {
        TKVSpinEdit* time = nullptr;
        const bool shown = WaitFor(5000, [&] {
            time = Editor(Frame, QStringLiteral("UST_CVV_TsrNCV"));
            return time && time->Text() == Text;
        });
        return shown ? time : nullptr;
    }
    // The drawn elements of a scheme frame's panel.
    static int SchemeElements(QWidget* Frame)
    {
        auto* scheme = Frame->findChild<QWidget*>(QStringLiteral("pnlShem"));
        return scheme ? int(scheme->findChildren<DiagEdit::TDiagObject*>(Qt::FindDirectChildrenOnly).size()) : 0;
    }
    // The editor of the switch-on register's bit 4 in a group box of the breaker frame.
    static TKVComboBox* SharedBit(QWidget* Frame, const char* Box)
    {
        auto* box = Frame->findChild<QWidget*>(QString::fromLatin1(Box));
        if (!box) return nullptr;
        for (auto* c : box->findChildren<TKVComboBox*>())
            if (c->RegName() == QStringLiteral("UST_CVV_ON_Ss") && c->BitNumber() == 4) return c;
        return nullptr;
    }
    // The data folder's copy of the model database made before any window opens, so the program uses it.
    static QString MakeDataFolderCopy()
    {
        const QString installed = KVLib->GetDBPath(cGYDLibID);
        const QString copy = TKVPaths::DataDir() + TKVPaths::RelativeToFolders(installed);
        QDir().mkpath(QFileInfo(copy).absolutePath());
        if (!QFile::copy(installed, copy)) return {};
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        return copy;
    }
    static void RunOn(const QString& Path, const QString& Sql)
    {
        TSQLiteConnection db;
        db.Open(Path, TSQLiteConnection::TOpenMode::ReadWrite);
        db.ExecScript(Sql);
    }
    static TKVDevInfo* Registered(const QString& Name)
    {
        TDevInfoListProxy* list = DevInfoList();
        for (int i = 0; list && i < list->Count(); ++i)
            if (list->Items(i)->DeviceName() == Name) return list->Items(i);
        return nullptr;
    }
};

} // namespace

// As a user opens it from the list, before any resize: a sub-window of the work area, inside it and at
// least 600 x 400, the information page in front and every page's tab shown.
TEST_F(KV610GYD, OpensFromTheEmulatedListInTheWorkAreaWithEveryPage)
{
    const QString name = QStringLiteral("KV610-GYD");
    QPointer<QWidget> window = OpenEmulated(name);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->metaObject()->className(), QByteArray("TfrmKV610GYD"));
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("KV610-GYD - (Эмуляция)"))) << window->windowTitle().toStdString();
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->mdiArea(), Main()->MdiArea());
    EXPECT_TRUE(Main()->MdiArea()->viewport()->rect().contains(sub->geometry()))
        << sub->geometry().width() << "x" << sub->geometry().height();
    EXPECT_GE(window->width(), 600);
    EXPECT_GE(window->height(), 400);
    auto* pgc = window->findChild<TfrmMainPgc*>();
    ASSERT_NE(pgc, nullptr);
    EXPECT_EQ(pgc->pgc->ActivePage(), pgc->tsInfo);
    for (TTabSheet* shown : {pgc->tsInfo, pgc->tsConfig, pgc->tsSetting, pgc->tsMeasurements, pgc->tsLog, pgc->tsOscil})
        EXPECT_TRUE(shown->TabVisible()) << shown->Caption().toStdString();
    if (pgc->tsWiring) EXPECT_FALSE(pgc->tsWiring->TabVisible());
    // Not a bare title bar: the page control fills the window.
    EXPECT_TRUE(pgc->isVisible());
    EXPECT_GE(pgc->height(), 300);

    ASSERT_TRUE(WaitFor(5000, [&] { return StatusTexts(window).contains(QStringLiteral("Версия ПО CPU: 1.23")); }))
        << StatusTexts(window).toStdString();
    EXPECT_TRUE(StatusTexts(window).contains(QStringLiteral("Спецификация: 12441100"))) << StatusTexts(window).toStdString();
    TKV610_RootInfo* info = qobject_cast<TfrmDevMain*>(window.data())->DevInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(WaitFor(5000, [&] { return info->SubStation() == QStringLiteral("ПС Восточная"); }))
        << info->SubStation().toStdString();
    EXPECT_EQ(info->Fider(), QStringLiteral("Ф-7"));
    KeepGrab(window, QStringLiteral("kv610-gyd-emul.png"));

    // Every function of the list shows its page with editors.
    TfrmDevSettings* settings = OpenSettings(window);
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(settings->frmLstPage->lst->Items()->Count(), 12);
    for (int f = 0; f < 12; ++f) {
        settings->frmLstPage->SetSelectIndex(f);
        TfrmSettingsPage* page = Page(settings, f);
        ASSERT_NE(page, nullptr) << f;
        EXPECT_TRUE(WaitFor(3000, [&] { return !page->findChildren<TKVSpinEdit*>().isEmpty(); }))
            << settings->frmLstPage->lst->Items()->Get(f).toStdString();
        if (f == 0) KeepGrab(window, QStringLiteral("kv610-gyd-settings-mtz-emul.png"));
    }
    EXPECT_TRUE(Boxes().empty());

    // A second opening shows the same window; once it is closed a new one comes.
    EXPECT_EQ(OpenEmulated(name), nullptr);
    EXPECT_EQ(Windows().size(), 1);
    CloseWindow(window);
    QPointer<QWidget> second = OpenEmulated(name);
    ASSERT_TRUE(second);
    EXPECT_NE(second, window);
    CloseWindow(second);
}

TEST_F(KV610GYD, TheUndervoltageSettingIsSavedInTheDataFoldersCopyInEmulation)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-GYD"));
    ASSERT_TRUE(window);
    TfrmDevSettings* settings = nullptr;
    TfrmSettingsPage* page = ShowZMN(window, settings);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return UyText(page, 1) == QStringLiteral("70.0"); })) << UyText(page, 1).toStdString();
    Uy(page, 1)->SetText(QStringLiteral("65.0"));
    ASSERT_TRUE(page->btnSave->Enabled());
    page->btnSave->Click();
    TKV610_RootInfo* info = qobject_cast<TfrmDevMain*>(window.data())->DevInfo();
    ASSERT_TRUE(WaitFor(5000, [&] { return info->Client->CountPendingTransactions() == 0; }));
    const QString copy = KVLib->GetDBPath(cGYDLibID);
    EXPECT_EQ(StoredEmulBytes(copy, QStringLiteral("UST_GRP01_ToAI_ZMN_Uy")).toHex(), "028a") << copy.toStdString();
    EXPECT_TRUE(WaitFor(5000, [&] { return UyText(page, 1) == QStringLiteral("65.0") && !page->IsChange(); }));
    KeepGrab(window, QStringLiteral("kv610-gyd-settings-emul.png"));
    CloseWindow(window);
}

TEST_F(KV610GYD, TheScanFindsTheRelayAndItsUndervoltageSettingIsWrittenOverTheLine)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_GYD.db"), 1));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    ASSERT_EQ(window->metaObject()->className(), QByteArray("TfrmKV610GYD"));
    EXPECT_TRUE(WaitFor(5000, [&] {
        return window->windowTitle().contains(QStringLiteral("1. KV610-GYD_12441100_Ф-7_ПС Восточная"));
    })) << window->windowTitle().toStdString();
    window->resize(900, 600);
    ASSERT_NO_FATAL_FAILURE(WriteUndervoltageOverTheLine(window, QStringLiteral("kv610-gyd-pty.png")));
    CloseWindow(window);
}

// With every page in place, the fourth group's undervoltage stage over the line: read and shown, 55.0
// written after the password, read back and confirmed.
TEST_F(KV610GYD, WithEveryPageTheFourthGroupsUndervoltageIsWrittenOverTheLine)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_GYD.db"), 1));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    window->resize(900, 600);
    TfrmDevSettings* settings = nullptr;
    TfrmSettingsPage* page = ShowZMN(window, settings);
    ASSERT_NE(page, nullptr);
    const qsizetype read = fSlave.RelaySimRequests().size();
    settings->GroupBtn->Button(3)->Click();
    ASSERT_TRUE(WaitFor(5000, [&] { return UyText(page, 4) == QStringLiteral("70.0"); })) << Editors(page).toStdString();
    EXPECT_TRUE(fSlave.RelaySimRequests().mid(read).contains(QStringLiteral("01 03 04 1E 00 03 64 FD")))
        << fSlave.RelaySimLog().mid(read).join('\n').toStdString();
    const qsizetype before = fSlave.RelaySimRequests().size();
    Uy(page, 4)->SetText(QStringLiteral("55.0"));
    ASSERT_TRUE(page->btnSave->Enabled());
    page->btnSave->Click();
    const QStringList expected{"01 10 04 20 00 01 02 02 26 64 4A", "01 03 04 1E 00 03 64 FD", "01 67 02 FE FF 00 15 BA"};
    ASSERT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, expected); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    EXPECT_TRUE(WaitFor(5000, [&] { return UyText(page, 4) == QStringLiteral("55.0"); })) << UyText(page, 4).toStdString();
    EXPECT_TRUE(Boxes().empty());
    CloseWindow(window);
}

// A relay whose name register reads the ident name, six blanks and "x": the test descriptor accepts it
// and the relay's descriptor does not; the test descriptor's device object opens the marked window.
TEST_F(KV610GYD, TheTestVariantIsRecognisedByItsOwnDescriptorAndOpensItsWindow)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_GYD.db"), 1, {},
                                       QJsonObject{{"registers", QJsonObject{{"0", "4B56 3631 302D 4759 4420 2020 2020 2078"}}}}));
    // No library row names the test variant, so the scan finds nothing; it opens the line.
    ScanAddress(fSlave.MasterPath(), 1);
    EXPECT_TRUE(MainScan->FoundDevices().isEmpty());
    TKVDevInfo* relay = Registered(QStringLiteral("KV610-GYD"));
    TKVDevInfo* test = Registered(QStringLiteral("KV610-GYDx"));
    ASSERT_NE(relay, nullptr);
    ASSERT_NE(test, nullptr);
    QObject* object = test->CreateDevInfo(1);
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(test->AssignBaseOwner(object));
    auto* info = qobject_cast<TKV610_RootInfo*>(object);
    ASSERT_NE(info, nullptr);
    // The name register as the scan reads it, through the device object's client.
    static const int marker = 0;
    QByteArray reply;
    TMBEvent previous = info->Client->OnRead;
    info->Client->OnRead = [&](TMBClient* Sender, TServerReply Reply, std::uint8_t Func, std::uint32_t Start,
                               const TBytes& Values, TLetterOwner Owner) {
        if (Owner == &marker) reply = Reply == srNormalReply ? Values : QByteArray("-");
        else if (previous) previous(Sender, Reply, Func, Start, Values, Owner);
    };
    ASSERT_GT(info->Client->Read(3, 0, 16, &marker), 0);
    ASSERT_TRUE(WaitFor(5000, [&] { return !reply.isEmpty(); })) << fSlave.RelaySimLog().join('\n').toStdString();
    info->Client->OnRead = previous;
    EXPECT_EQ(reply, QByteArray("KV610-GYD      x"));
    EXPECT_TRUE(test->CheckHeadReg(reply));
    EXPECT_FALSE(relay->CheckHeadReg(reply));
    EXPECT_EQ(info->DeviceName(), QStringLiteral("KV610-GYDx"));

    QPointer<QWidget> window = test->CreateDevForm(AppObject(), object);
    ASSERT_TRUE(window);
    Main()->AddDevForm(window);
    EXPECT_TRUE(WaitFor(5000, [&] { return window->windowTitle().startsWith(QStringLiteral("1. KV610-GYDx_")); }))
        << window->windowTitle().toStdString();
    window->resize(900, 600);
    ASSERT_NO_FATAL_FAILURE(WriteUndervoltageOverTheLine(window, QStringLiteral("kv610-gyd-test-pty.png")));
    // The test device's settings read as the relay's: the list, the page's captions.
    TfrmDevSettings* settings = window->findChild<TfrmDevSettings*>(QStringLiteral("frmSettings"));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->frmLstPage->lst->Items()->Get(0), QStringLiteral("МТЗ"));
    TfrmSettingsPage* page = Page(settings, cZMN);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->btnSave->Caption(), QStringLiteral("Сохранить"));
    QStringList labels;
    for (TLabel* l : page->findChildren<TLabel*>()) labels << l->Caption().trimmed();
    EXPECT_TRUE(labels.contains(QStringLiteral("ЗМН: Напряжение срабатывания, В"))) << labels.join(u'|').toStdString();
    CloseWindow(window);
}

// The test variant's oscillograph list raises the record time's limit of the model's one type: its window
// takes 20000 ms and writes it. A relay that does not take it refuses the write, and the refusal is
// reported in the device-reply error window.
TEST_F(KV610GYD, ATestDevicesLongerRecordTimeIsWrittenAndARelaysRefusalIsReported)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_GYD.db"), 1,
                                       {QStringLiteral("--exception"), QStringLiteral("3"), QStringLiteral("--fault-functions"),
                                        QStringLiteral("16")},
                                       QJsonObject{{"registers", QJsonObject{{"0", "4B56 3631 302D 4759 4420 2020 2020 2078"}}}}));
    Connect(fSlave.MasterPath());
    TKVDevInfo* test = Registered(QStringLiteral("KV610-GYDx"));
    ASSERT_NE(test, nullptr);
    QObject* object = test->CreateDevInfo(1);
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(test->AssignBaseOwner(object));
    QPointer<QWidget> window = test->CreateDevForm(AppObject(), object);
    ASSERT_TRUE(window);
    Main()->AddDevForm(window);
    window->resize(1100, 700);
    TfrmDevConfig* config = OpenConfig<TfrmFunctionLst>(window, "frmOscillConfLst");
    ASSERT_NE(config, nullptr);
    ShowConfigTab(config, QStringLiteral("Конфиг. осциллографа"));
    auto* osc = config->findChild<TfrmFunctionLst*>(QStringLiteral("frmOscillConfLst"));
    ASSERT_NE(osc, nullptr);
    TKVSpinEdit* time = nullptr;
    ASSERT_TRUE(WaitFor(5000, [&] {
        time = Editor(osc, QStringLiteral("UST_OSC_TZAP"));
        return time && time->Text() == QStringLiteral("1000");
    })) << (time ? time->Text().toStdString() : std::string());
    const qsizetype before = fSlave.RelaySimRequests().size();
    time->SetText(QStringLiteral("20000"));
    osc->frmFunctionPage()->btnSave->Click();
    ASSERT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, {QStringLiteral("01 10 0C 1F 00 01 02 4E 20 5C 47")}); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    ASSERT_TRUE(WaitFor(5000, [&] { return frmMBError() != nullptr; }));
    EXPECT_FALSE(frmMBError()->mm->Text().trimmed().isEmpty());
    frmMBError()->Close();
    // The refused time is still a change: closing asks, and it is dropped.
    EXPECT_TRUE(osc->frmFunctionPage()->IsChange());
    WhenModal<TfrmJumpAllow>([](TfrmJumpAllow* f) { f->btnNoSave->Click(); });
    CloseWindow(window);
}

// Every shown configuration tab (all but the hidden BNN tab) shows the model database's values; the relay, input and LED lists
// hold 40, 44 and 14 channels; every item of every list shows its values; the group frame's two inputs
// follow the group selector.
TEST_F(KV610GYD, EveryShownConfigurationTabOfTheEmulatedRelayShowsItsValues)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-GYD"));
    ASSERT_TRUE(window);
    window->resize(1100, 700);
    TfrmDevConfig* config = OpenConfig(window, "frmConfigBasic");
    ASSERT_NE(config, nullptr);
    QStringList tabs;
    for (int i = 0; i < config->pgc->PageCount(); ++i)
        if (config->pgc->Pages(i)->TabVisible()) tabs << config->pgc->Pages(i)->Caption();
    EXPECT_EQ(tabs, QStringList({"Общие настройки", "Выходы KL", "Входы DI", "Светодиоды VD", "Управление ВВ",
                                 "Конфиг. КРВ", "Управление ЛР", "Группа уставок", "Квитирование", "Журнал аварий", "Журнал событий",
                                 "Конфиг. осциллографа", "Меню дежурного оператора", "Пользовательские имена"}));
    QMap<QString, int> lists;
    EXPECT_EQ(ConfigTabsWithoutValues(config, lists), QStringList());
    EXPECT_EQ(lists.value(QStringLiteral("Выходы KL")), 40);
    EXPECT_EQ(lists.value(QStringLiteral("Входы DI")), 44);
    EXPECT_EQ(lists.value(QStringLiteral("Светодиоды VD")), 14);
    for (const QString& tab : {QStringLiteral("Выходы KL"), QStringLiteral("Входы DI"), QStringLiteral("Светодиоды VD"),
                               QStringLiteral("Журнал аварий"), QStringLiteral("Журнал событий"),
                               QStringLiteral("Конфиг. осциллографа"), QStringLiteral("Пользовательские имена")})
        EXPECT_EQ(ListItemsWithoutValues(config, tab), QStringList());
    EXPECT_EQ(lists.value(QStringLiteral("Журнал аварий")), 14);
    EXPECT_EQ(lists.value(QStringLiteral("Журнал событий")), 21);
    EXPECT_EQ(lists.value(QStringLiteral("Конфиг. осциллографа")), 17);
    EXPECT_EQ(lists.value(QStringLiteral("Пользовательские имена")), 20);
    ShowConfigTab(config, QStringLiteral("Группа уставок"));
    auto* group = config->findChild<TPnlFrame*>(QStringLiteral("frmGroupSetting"));
    ASSERT_NE(group, nullptr);
    TKVComboBox* selector = Editor<TKVComboBox>(group, QStringLiteral("UST_CGroup_GRP"));
    TKVComboBox* a = Editor<TKVComboBox>(group, QStringLiteral("UST_CGroup_Inp_A"));
    TKVComboBox* b = Editor<TKVComboBox>(group, QStringLiteral("UST_CGroup_Inp_B"));
    ASSERT_TRUE(selector && a && b);
    ASSERT_TRUE(WaitFor(5000, [&] { return selector->ItemIndex() == 0; }));
    EXPECT_TRUE(WaitFor(3000, [&] { return a->isEnabled() && b->isEnabled(); }));
    selector->SetItemIndex(2);
    selector->OnChange()(selector);
    EXPECT_FALSE(a->isEnabled() || b->isEnabled());
    selector->SetItemIndex(0);
    selector->OnChange()(selector);
    EXPECT_TRUE(a->isEnabled() && b->isEnabled());
    ShowConfigTab(config, QStringLiteral("Общие настройки"));
    KeepGrab(window, QStringLiteral("kv610-gyd-config-emul.png"));
    EXPECT_TRUE(Boxes().empty());
    CloseWindow(window);
}

// Over the line: every shown configuration tab reads its registers from the relay; the general settings'
// maximum current is written, confirmed and read back; the KRV and disconnector tabs write and confirm too.
TEST_F(KV610GYD, OverTheLineTheShownConfigurationTabsReadTheRelayAndTheGeneralSettingsAreWritten)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_GYD.db"), 1));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    window->resize(1100, 700);
    TfrmDevConfig* config = OpenConfig(window, "frmConfigBasic");
    ASSERT_NE(config, nullptr);
    QMap<QString, int> lists;
    EXPECT_EQ(ConfigTabsWithoutValues(config, lists), QStringList()) << fSlave.RelaySimLog().join('\n').toStdString();
    ShowConfigTab(config, QStringLiteral("Общие настройки"));
    auto* basic = config->findChild<TPnlFrame*>(QStringLiteral("frmConfigBasic"));
    ASSERT_NE(basic, nullptr);
    TKVSpinEdit* imax = nullptr;
    ASSERT_TRUE(WaitFor(5000, [&] {
        imax = Editor(basic, QStringLiteral("UST_ToAI_Imax"));
        return imax && imax->Text() == QStringLiteral("1000");
    }));
    const qsizetype before = fSlave.RelaySimRequests().size();
    imax->SetText(QStringLiteral("1200"));
    basic->btnSave->Click();
    ASSERT_TRUE(WaitFor(5000, [&] {
        return SentInOrder(before, {QStringLiteral("01 10 07 4B 00 01 02 04 B0 DC 5F"), QStringLiteral("01 67 02 FE FF 00 15 BA")});
    })) << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    EXPECT_TRUE(WaitFor(5000, [&] { return imax->Text() == QStringLiteral("1200"); }));
    KeepGrab(window, QStringLiteral("kv610-gyd-config-pty.png"));
    // The KRV and disconnector saves write, then confirm, as the general one does.
    const struct
    {
        const char* Tab;
        const char* Frame;
        const char* Reg;
        const char* Read;
        const char* Typed;
        const char* Write;
    } saves[] = {{"Конфиг. КРВ", "frmConfigKRV", "UST_ToAI_KRV_Nonom", "0", "500", "01 10 07 42 00 01 02 01 F4 DF A5"},
                 {"Управление ЛР", "frmConfigLR", "UST_REL_TsrNCV", "0.00", "1.50", "01 10 07 25 00 01 02 00 96 57 CB"}};
    for (const auto& c : saves) {
        SCOPED_TRACE(c.Frame);
        ShowConfigTab(config, QString::fromUtf8(c.Tab));
        auto* frame = config->findChild<TPnlFrame*>(QLatin1String(c.Frame));
        ASSERT_NE(frame, nullptr);
        TKVSpinEdit* edit = nullptr;
        ASSERT_TRUE(WaitFor(5000, [&] {
            edit = Editor(frame, QLatin1String(c.Reg));
            return edit && edit->Text() == QLatin1String(c.Read);
        })) << (edit ? edit->Text().toStdString() : std::string());
        const qsizetype sent = fSlave.RelaySimRequests().size();
        edit->SetText(QLatin1String(c.Typed));
        frame->btnSave->Click();
        EXPECT_TRUE(WaitFor(5000, [&] {
            return SentInOrder(sent, {QLatin1String(c.Write), QStringLiteral("01 67 02 FE FF 00 15 BA")});
        })) << fSlave.RelaySimLog().mid(sent).join('\n').toStdString();
    }
    CloseWindow(window);
}

// The configuration window of the emulated relay: its fifteen tabs with their pictures, the hidden BNN tab
// without a frame, the general, KRV and setting-group frames' editors, and the scheme frames' boxes placed and sized by
// their editors; with room below, the breaker frame's panel takes the frame's height less 20.
TEST_F(KV610GYD, TheConfigurationTabsAndTheSchemeFramesBoxesAreLaidOutByTheirEditors)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-GYD"));
    ASSERT_TRUE(window);
    window->resize(1100, 700);
    TfrmDevConfig* config = OpenConfig(window, "frmConfigBasic");
    ASSERT_NE(config, nullptr);
    QStringList tabs;
    for (int i = 0; i < config->pgc->PageCount(); ++i) {
        TTabSheet* t = config->pgc->Pages(i);
        tabs << QStringLiteral("%1 %2%3").arg(t->Caption()).arg(t->ImageIndex()).arg(t->TabVisible() ? "" : " hidden");
    }
    EXPECT_EQ(tabs.join(u'\n').toStdString(),
              QStringList({"Общие настройки 0", "Выходы KL 1", "Входы DI 2", "Светодиоды VD 3", "Управление ВВ 15",
                           "Конфиг. КРВ 14", "Управление ЛР 15", "Группа уставок 4", "Квитирование 5", "Журнал аварий 8",
                           "Журнал событий 7", "Конфиг. осциллографа 6", "БНН 9 hidden", "Меню дежурного оператора 12",
                           "Пользовательские имена 11"})
                  .join(u'\n')
                  .toStdString());
    auto* bnn = config->findChild<TTabSheet*>(QStringLiteral("tsBNN1"));
    ASSERT_NE(bnn, nullptr);
    EXPECT_TRUE(bnn->findChildren<TfrmPage*>().isEmpty());

    // The names the editors of a frame (or box) show, bits as "[n]".
    const auto names = [](QWidget* Parent) {
        QStringList out;
        for (TKVComboBox* c : Parent->findChildren<TKVComboBox*>())
            out << (c->BitNumber() >= 0 ? QStringLiteral("%1[%2]").arg(c->RegName()).arg(c->BitNumber()) : c->RegName());
        for (TKVSpinEdit* e : Parent->findChildren<TKVSpinEdit*>()) out << e->RegName();
        out.sort();
        return out;
    };
    ShowConfigTab(config, QStringLiteral("Общие настройки"));
    auto* basic = config->findChild<TPnlFrame*>(QStringLiteral("frmConfigBasic"));
    ASSERT_TRUE(basic && WaitFor(5000, [&] { return names(basic).size() == 4; }));
    EXPECT_EQ(names(basic), QStringList({"UST_ToAI_AddFags[0]", "UST_ToAI_Imax", "UST_ToAI_Ncx", "UST_ToAI_Umax"}));
    EXPECT_EQ(basic->pnlMain->Width(), TKVControlsLib::MaxWidthAllKVControls(basic->pnlMain, 1.15));
    ShowConfigTab(config, QStringLiteral("Конфиг. КРВ"));
    auto* krv = config->findChild<TPnlFrame*>(QStringLiteral("frmConfigKRV"));
    ASSERT_TRUE(krv);
    EXPECT_TRUE(WaitFor(5000, [&] { return names(krv).size() == 11; })) << names(krv).join(u' ').toStdString();

    // The setting group's three editors from 10 down, 5 apart (each editor's top counts the space before it).
    ShowConfigTab(config, QStringLiteral("Группа уставок"));
    auto* group = config->findChild<TPnlFrame*>(QStringLiteral("frmGroupSetting"));
    ASSERT_TRUE(group && WaitFor(5000, [&] { return group->findChildren<TKVComboBox*>().size() == 3; }));
    QList<TKVComboBox*> rows = group->findChildren<TKVComboBox*>();
    std::sort(rows.begin(), rows.end(), [](TKVComboBox* a, TKVComboBox* b) { return a->Top() < b->Top(); });
    EXPECT_EQ(rows[0]->RegName(), QStringLiteral("UST_CGroup_GRP"));
    EXPECT_EQ(rows[0]->Top(), 10 + 5);
    for (int r = 1; r < 3; ++r) EXPECT_EQ(rows[r]->Top(), rows[r - 1]->Top() + rows[r - 1]->Height() + 5) << r;

    TPnlFrame* vv = ShowScheme(config, QStringLiteral("Управление ВВ"), "frmConfigVV");
    ASSERT_NE(vv, nullptr);
    const auto box = [&](TPnlFrame* Frame, const char* Name) {
        return Frame->findChild<TGroupBox*>(QString::fromLatin1(Name));
    };
    const auto wide = [](TGroupBox* Box) { return TKVControlsLib::MaxWidthAllKVControls(Box, 1.15); };
    TGroupBox* off = box(vv, "grpVVOff");
    TGroupBox* on = box(vv, "grpVVOn");
    TGroupBox* blocks = box(vv, "grpBlocks");
    TGroupBox* protect = box(vv, "grpProtect");
    TGroupBox* crash = box(vv, "grpCrash");
    TGroupBox* ncvo = box(vv, "grpNCVO");
    TGroupBox* bkv = box(vv, "grpBKV");
    TGroupBox* kvk = box(vv, "grpKVK");
    ASSERT_TRUE(off && on && blocks && protect && crash && ncvo && bkv && kvk);
    const auto bottom = [](TControl* C) { return C->Top() + C->Height(); };
    EXPECT_EQ(QPoint(off->Left(), off->Top()), QPoint(10, 0));
    EXPECT_EQ(QPoint(on->Left(), on->Top()), QPoint(0, bottom(off) + 10));
    EXPECT_EQ(QPoint(blocks->Left(), blocks->Top()), QPoint(0, bottom(on) + 10));
    EXPECT_EQ(QRect(protect->Left(), protect->Top(), 0, protect->Height()),
              QRect(blocks->Left() + blocks->Width() + 110, 40, 0, 400));
    auto* sbProtect = vv->findChild<QWidget*>(QStringLiteral("sbProtect"));
    ASSERT_NE(sbProtect, nullptr);
    QList<TControl*> emergency;
    for (TKVComboBox* c : sbProtect->findChildren<TKVComboBox*>()) emergency << c;
    EXPECT_EQ(emergency.size(), 1 + 8 + 14);
    for (TControl* c : emergency) EXPECT_EQ(c->Left(), protect->Width() - c->Width() - 35) << c->Name().toStdString();
    EXPECT_EQ(QSize(vv->pnlMain->Width(), vv->pnlMain->Height()), QSize(7 * protect->Width(), 850));
    for (const auto& [b, above] : {std::pair{crash, protect}, std::pair{ncvo, crash}, std::pair{bkv, ncvo}, std::pair{kvk, bkv}})
        EXPECT_EQ(QPoint(b->Left(), b->Top()), QPoint(protect->Left(), bottom(above) + 10)) << b->Name().toStdString();
    // The margins: none for the circuit-fault box, 10 or 20 for the others.
    for (const auto& [b, margin] : {std::pair{off, 10}, std::pair{on, 10}, std::pair{blocks, 10}, std::pair{crash, 10},
                                    std::pair{ncvo, 0}, std::pair{bkv, 20}, std::pair{kvk, 20}})
        EXPECT_EQ(b->Width(), wide(b) + margin) << b->Name().toStdString();
    EXPECT_EQ(names(off), QStringList({"UST_CVV_OFF_DI", "UST_CVV_OFF_Ss[0]", "UST_CVV_OFF_Ss[1]"}));
    EXPECT_EQ(names(blocks), QStringList({"UST_CVV_ON_LockDI", "UST_CVV_ON_Ss[4]", "UST_CVV_ON_Ss[5]", "UST_CVV_ON_Ss[6]",
                                          "UST_CVV_ON_Ss[7]"}));
    EXPECT_EQ(names(ncvo), QStringList({"UST_CVV_Modes[1]", "UST_CVV_Modes[2]", "UST_CVV_Modes[3]", "UST_CVV_Modes[4]",
                                        "UST_CVV_TsrNCV"}));
    EXPECT_EQ(names(bkv), QStringList({"UST_ToAI_AddFags[5]", "UST_ToAI_AddFags[6]", "UST_ToAI_AddFags[7]"}));
    EXPECT_EQ(names(kvk), QStringList({"UST_CVV_Modes[0]", "UST_CVV_TsrKVK"}));
    // With the window taller than the panel there is room below the buttons.
    window->resize(1100, 1300);
    EXPECT_TRUE(WaitFor(3000, [&] { return vv->pnlMain->Height() == vv->Height() - 20; }))
        << vv->pnlMain->Height() << " " << vv->Height();

    window->resize(1100, 700);
    TPnlFrame* lr = ShowScheme(config, QStringLiteral("Управление ЛР"), "frmConfigLR");
    ASSERT_NE(lr, nullptr);
    EXPECT_EQ(QSize(lr->pnlMain->Width(), lr->pnlMain->Height()), QSize(1400, lr->pnlBtn->Height() + 1000));
    const std::pair<const char*, QStringList> lrBoxes[] = {
        {"grpOn", {"UST_REL_Modes[4]", "UST_REL_Modes[6]", "UST_REL_OnDI"}},
        {"grpOff", {"UST_REL_Modes[5]", "UST_REL_Modes[7]", "UST_REL_OffDI"}},
        {"gbxBlockNCELR", {"UST_REL_Modes[0]", "UST_REL_Modes[1]"}},
        {"grpGroundPrOffByDI", {"UST_REL_ZemDI"}},
        {"grpBKLR", {"UST_REL_RPO", "UST_REL_RPV"}},
        {"gbxNCELR", {"UST_REL_Modes[2]", "UST_REL_Modes[3]", "UST_REL_TsrKVK", "UST_REL_TsrNCV"}}};
    for (const auto& [name, regs] : lrBoxes) {
        TGroupBox* b = box(lr, name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(names(b), regs) << name;
    }
    EXPECT_TRUE(Boxes().empty());
    CloseWindow(window);
}

// The breaker and disconnector tabs of the emulated relay show their editors with values over their stored
// schemes; bit 4 of the switch-on register has an editor in the blocking and in the emergency box, and a
// choice in either is shown in the other.
TEST_F(KV610GYD, TheSchemeTabsDrawTheirSchemesAndKeepTheSharedBreakerBitInStep)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-GYD"));
    ASSERT_TRUE(window);
    window->resize(1100, 700);
    TfrmDevConfig* config = OpenConfig(window, "frmConfigVV");
    ASSERT_NE(config, nullptr);
    TPnlFrame* lr = ShowScheme(config, QStringLiteral("Управление ЛР"), "frmConfigLR");
    ASSERT_NE(lr, nullptr);
    EXPECT_EQ(SchemeElements(lr), 8);
    EXPECT_NE(Editor<TKVComboBox>(lr, QStringLiteral("UST_REL_ZemDI")), nullptr);
    KeepGrab(window, QStringLiteral("kv610-gyd-tsConfigLR-emul.png"));
    TPnlFrame* vv = ShowScheme(config, QStringLiteral("Управление ВВ"), "frmConfigVV");
    ASSERT_NE(vv, nullptr);
    EXPECT_EQ(SchemeElements(vv), 8);
    TKVComboBox* blocks = SharedBit(vv, "grpBlocks");
    TKVComboBox* crash = SharedBit(vv, "grpCrash");
    ASSERT_TRUE(blocks && crash);
    ASSERT_TRUE(WaitFor(5000, [&] { return blocks->ItemIndex() == 0 && crash->ItemIndex() == 0; }));
    for (const auto& [edited, other, item] : {std::tuple{blocks, crash, 1}, std::tuple{crash, blocks, 0}}) {
        edited->SetItemIndex(item);
        edited->OnChange()(edited);
        EXPECT_EQ(other->ItemIndex(), item);
    }
    KeepGrab(window, QStringLiteral("kv610-gyd-tsConfigVV-emul.png"));
    CloseWindow(window);
}

// In emulation the breaker tab's save lands in the data folder's copy of the model: the circuit-fault time
// and bit 4 of the switch-on register changed in its emergency editor. The window opened again shows both.
TEST_F(KV610GYD, TheBreakerTabsSaveReachesTheDataFoldersCopyInEmulation)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-GYD"));
    ASSERT_TRUE(window);
    window->resize(1100, 700);
    TPnlFrame* vv = ShowBreaker(window);
    ASSERT_NE(vv, nullptr);
    TKVSpinEdit* time = CircuitFaultTime(vv, QStringLiteral("2.00"));
    ASSERT_NE(time, nullptr);
    TKVComboBox* crash = SharedBit(vv, "grpCrash");
    ASSERT_NE(crash, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return crash->ItemIndex() == 0; }));
    time->SetText(QStringLiteral("2.50"));
    crash->SetItemIndex(1);
    crash->OnChange()(crash);
    vv->btnSave->Click();
    TKV610_RootInfo* info = qobject_cast<TfrmDevMain*>(window.data())->DevInfo();
    ASSERT_TRUE(WaitFor(5000, [&] { return info->Client->CountPendingTransactions() == 0; }));
    const QString copy = KVLib->GetDBPath(cGYDLibID);
    EXPECT_TRUE(copy.startsWith(fData.path())) << copy.toStdString();
    EXPECT_EQ(StoredEmulBytes(copy, QStringLiteral("UST_CVV_TsrNCV")).toHex(), "00fa");
    EXPECT_EQ(StoredEmulBytes(copy, QStringLiteral("UST_CVV_ON_Ss")).toHex(), "1000");
    EXPECT_TRUE(WaitFor(5000, [&] { return !vv->IsChange(); }));
    EXPECT_TRUE(Boxes().empty()) << (Boxes().empty() ? std::string() : Boxes().back().Text.toStdString());
    CloseWindow(window);

    window = OpenEmulated(QStringLiteral("KV610-GYD"));
    ASSERT_TRUE(window);
    vv = ShowBreaker(window);
    ASSERT_NE(vv, nullptr);
    EXPECT_NE(CircuitFaultTime(vv, QStringLiteral("2.50")), nullptr);
    for (const char* box : {"grpBlocks", "grpCrash"}) {
        TKVComboBox* bit = SharedBit(vv, box);
        EXPECT_TRUE(bit && bit->ItemIndex() == 1) << box;
    }
    CloseWindow(window);
}

// Over a copy of the model database without the scheme rows the breaker tab draws nothing on its panel,
// and its editors show and save their values all the same; with the rows put back the tab shows the scheme.
TEST_F(KV610GYD, WithoutTheStoredSchemeTheBreakerTabDrawsNothingAndItsEditorsWork)
{
    const QString copy = MakeDataFolderCopy();
    ASSERT_FALSE(copy.isEmpty());
    const QString schemes = QStringLiteral("Section IN ('frmMain.frmConfig.frmConfigVV', 'frmMain.frmConfig.frmConfigLR') "
                                           "AND \"Key\" = 'DiagramChart'");
    RunOn(copy, QStringLiteral("CREATE TABLE KeptSchemes AS SELECT * FROM Storage WHERE ") + schemes +
                    QStringLiteral("; DELETE FROM Storage WHERE ") + schemes);
    // The panel's picture with the window at one size, the scheme frame on its tab.
    const auto open = [&](QPointer<QWidget>& Window, TPnlFrame*& Frame) {
        Window = OpenEmulated(QStringLiteral("KV610-GYD"));
        ASSERT_TRUE(Window);
        Window->resize(1100, 700);
        TfrmDevConfig* config = OpenConfig(Window, "frmConfigVV");
        ASSERT_NE(config, nullptr);
        // The program reads its storage table once; the rows changed under it are read again.
        qobject_cast<TfrmDevMain*>(Window.data())->DevInfo()->KV610_ModBusMap()->tblStorage->Refresh();
        ShowConfigTab(config, QStringLiteral("Управление ВВ"));
        Frame = config->findChild<TPnlFrame*>(QStringLiteral("frmConfigVV"));
        ASSERT_TRUE(Frame && CircuitFaultTime(Frame, QStringLiteral("2.00")));
    };
    const auto panel = [](TPnlFrame* Frame) {
        auto* scheme = Frame->findChild<TQBPanel*>(QStringLiteral("pnlShem"));
        return scheme ? scheme->grab().toImage() : QImage();
    };
    QPointer<QWidget> window;
    TPnlFrame* vv = nullptr;
    ASSERT_NO_FATAL_FAILURE(open(window, vv));
    EXPECT_EQ(SchemeElements(vv), 0);
    const QImage bare = panel(vv);
    KeepGrab(window, QStringLiteral("kv610-gyd-tsConfigVV-noscheme-emul.png"));
    Editor(vv, QStringLiteral("UST_CVV_TsrNCV"))->SetText(QStringLiteral("2.50"));
    vv->btnSave->Click();
    TKV610_RootInfo* info = qobject_cast<TfrmDevMain*>(window.data())->DevInfo();
    ASSERT_TRUE(WaitFor(5000, [&] { return info->Client->CountPendingTransactions() == 0; }));
    EXPECT_EQ(StoredEmulBytes(copy, QStringLiteral("UST_CVV_TsrNCV")).toHex(), "00fa");
    RunOn(copy, QStringLiteral("UPDATE RegData SET EmulData = X'00C8' WHERE RegName = 'UST_CVV_TsrNCV'"));
    EXPECT_TRUE(Boxes().empty()) << (Boxes().empty() ? std::string() : Boxes().back().Text.toStdString());
    CloseWindow(window);

    // Reading the missing scheme left the database as it was.
    {
        TSQLiteConnection db;
        db.Open(copy, TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement rows(db, QStringLiteral("SELECT COUNT(*) FROM Storage WHERE ") + schemes);
        ASSERT_TRUE(rows.Step());
        EXPECT_EQ(rows.Column(0).toInt(), 0);
    }
    RunOn(copy, QStringLiteral("INSERT INTO Storage SELECT * FROM KeptSchemes; DROP TABLE KeptSchemes"));
    ASSERT_NO_FATAL_FAILURE(open(window, vv));
    EXPECT_EQ(SchemeElements(vv), 8);
    const QImage drawn = panel(vv);
    ASSERT_EQ(drawn.size(), bare.size());
    EXPECT_NE(drawn, bare);
    CloseWindow(window);
}

// Over the line the breaker tab reads the relay's circuit-fault time and writes a new one together with
// bit 4 of the switch-on register changed in its blocking editor; a second save writes that bit changed
// back in its emergency editor only. An emulated window
// open at the same time draws its own schemes, and closing it leaves the relay's window drawn. The window
// opened again from the scan list reads the written time.
TEST_F(KV610GYD, OverTheLineTheBreakerTabWritesItsCircuitFaultTimeAndSharedBitBesideAnEmulatedWindow)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_GYD.db"), 1));
    QPointer<QWidget> emulated = OpenEmulated(QStringLiteral("KV610-GYD"));
    ASSERT_TRUE(emulated);
    ASSERT_NE(ShowBreaker(emulated), nullptr);

    ScanRange(fSlave.MasterPath(), 1, 1);
    ASSERT_EQ(MainScan->FoundDevices().size(), 1) << fSlave.RelaySimLog().join('\n').toStdString();
    MainScan->CreateDevForm(0);
    ASSERT_TRUE(WaitFor(3000, [&] { return Windows().size() == 2; }));
    QPointer<QWidget> window = Windows()[0] == emulated ? Windows()[1] : Windows()[0];
    window->resize(1100, 700);
    TPnlFrame* vv = ShowBreaker(window);
    ASSERT_NE(vv, nullptr);
    EXPECT_EQ(SchemeElements(vv), 8);
    TKVSpinEdit* time = CircuitFaultTime(vv, QStringLiteral("2.00"));
    ASSERT_NE(time, nullptr) << fSlave.RelaySimLog().join('\n').toStdString();
    // The switch-on register's bit 4 changed in the blocking box goes out with the time, each register once.
    TKVComboBox* bit4 = SharedBit(vv, "grpBlocks");
    ASSERT_NE(bit4, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return bit4->ItemIndex() == 0; }));
    const qsizetype before = fSlave.RelaySimRequests().size();
    time->SetText(QStringLiteral("2.50"));
    bit4->SetItemIndex(1);
    bit4->OnChange()(bit4);
    vv->btnSave->Click();
    ASSERT_TRUE(WaitFor(5000, [&] {
        return SentInOrder(before, {QStringLiteral("01 10 07 01 00 01 02 10 00 DC 81"),
                                    QStringLiteral("01 10 07 09 00 01 02 00 FA 50 4A"), QStringLiteral("01 67 02 FE FF 00 15 BA")});
    })) << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    // Then bit 4 changed back in the emergency box only: the switch-on register goes out alone, bit 4 clear.
    TKVComboBox* crash = SharedBit(vv, "grpCrash");
    ASSERT_NE(crash, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return !vv->IsChange() && crash->ItemIndex() == 1; }));
    const qsizetype second = fSlave.RelaySimRequests().size();
    crash->SetItemIndex(0);
    crash->OnChange()(crash);
    EXPECT_EQ(bit4->ItemIndex(), 0);
    vv->btnSave->Click();
    ASSERT_TRUE(WaitFor(5000, [&] {
        return SentInOrder(second, {QStringLiteral("01 10 07 01 00 01 02 00 00 D1 41"), QStringLiteral("01 67 02 FE FF 00 15 BA")});
    })) << fSlave.RelaySimLog().mid(second).join('\n').toStdString();
    for (const QString& r : fSlave.RelaySimRequests().mid(second))
        EXPECT_FALSE(r.startsWith(QStringLiteral("01 10 07 09"))) << r.toStdString();
    EXPECT_TRUE(WaitFor(5000, [&] { return !vv->IsChange(); }));

    CloseWindow(emulated);
    ASSERT_TRUE(window);
    EXPECT_EQ(SchemeElements(vv), 8);
    vv->repaint();
    CloseWindow(window);

    ASSERT_NO_FATAL_FAILURE(OpenFound(window));
    vv = ShowBreaker(window);
    ASSERT_NE(vv, nullptr);
    EXPECT_NE(CircuitFaultTime(vv, QStringLiteral("2.50")), nullptr);
    CloseWindow(window);
}

// The measurement tab of the emulated relay: seven buttons, the breaker-control inputs window with DI45 lit,
// the picture of the scheme bit and DI46 marked inverted, as the shipped database's flags have them.
TEST_F(KV610GYD, TheMeasurementTabShowsSevenWindowsAndTheBreakerControlInputsInEmulation)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-GYD"));
    ASSERT_TRUE(window);
    window->resize(1400, 900);
    TKV610_frmMeasurment* page = ShowMeasurements(window);
    ASSERT_NE(page, nullptr);
    auto* mdi = page->findChild<TfrmMDIWithBtn*>();
    auto* bv = page->findChild<TForm*>(QStringLiteral("frmCntrl_BV_DI"));
    auto* tu = page->findChild<TKV610_frmTU*>(QStringLiteral("frmTU"));
    ASSERT_TRUE(mdi && bv && tu);
    EXPECT_EQ(mdi->ButtonCount(), 7);
    EXPECT_EQ(mdi->ButtonOf(bv)->Caption(), QStringLiteral("Входы управления ВВ"));
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("frmChart")), nullptr);
    bv->show();
    tu->show();
    page->KVUpdate();
    auto* img = bv->findChild<TImage*>(QStringLiteral("img"));
    auto* di46 = bv->findChild<TKVRegLable*>(QStringLiteral("lblDI46"));
    ASSERT_TRUE(img && di46);
    ASSERT_TRUE(WaitFor(5000, [&] { return On(bv, "MEAS_DI45") && On(bv, "MEAS_KL41"); }));
    EXPECT_FALSE(On(bv, "MEAS_DI46"));
    EXPECT_TRUE(WaitFor(5000, [&] { return di46->Caption().endsWith(QStringLiteral(" (инверсия)")); }))
        << qPrintable(di46->Caption());
    EXPECT_FALSE(img->Picture()->Empty());
    EXPECT_EQ(img->Picture()->Image(), QImage(QStringLiteral(":/kvglobal/images/Pic_BV_DI_1.png")));
    EXPECT_EQ(tu->findChild<TGroupBox*>(QStringLiteral("grpREL"))->Caption(), QStringLiteral("Разъеденитель:"));
    int x = 0;
    for (TForm* w : std::initializer_list<TForm*>{bv, tu})
        if (QMdiSubWindow* sub = mdi->frmMDIWorkArea->SubWindowOf(w)) {
            sub->move(x, 0);
            x += sub->width();
        }
    EXPECT_TRUE(Boxes().empty());
    KeepGrab(window, QStringLiteral("kv610-gyd-meas-emul.png"));
    CloseWindow(window);
}

// Over the line: the clock as one request of function 0x47, relay 7 switched on from off and the
// disconnector opened, each one write of its register with function 16.
TEST_F(KV610GYD, OverTheLineTheClockARelayAndTheDisconnectorAreCommanded)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_GYD.db"), 1));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    window->resize(1400, 900);
    TKV610_frmMeasurment* page = ShowMeasurements(window);
    ASSERT_NE(page, nullptr);
    auto* clock = page->findChild<TFormDateTime*>(QStringLiteral("frmDateTime"));
    auto* tu = page->findChild<TKV610_frmTU*>(QStringLiteral("frmTU"));
    auto* rel = tu ? tu->findChild<TButtonGroup*>(QStringLiteral("btnRELGroup")) : nullptr;
    ASSERT_TRUE(clock && tu && rel);

    clock->show();
    ASSERT_TRUE(WaitFor(5000, [&] { return clock->lblDate->Caption() == QStringLiteral("06.05.2024"); }))
        << qPrintable(clock->lblDate->Caption());
    clock->rg->SetItemIndex(1);
    clock->SourceChanged();
    clock->FillFields(QDateTime(QDate(2024, 5, 6), QTime(10, 11, 12)));
    qsizetype before = fSlave.RelaySimRequests().size();
    clock->btnSave->Click();
    EXPECT_TRUE(WaitFor(5000, [&] {
        return SentInOrder(before, {"01 47 08 00 00 03 06 18 05 06 0A 0B 0C 11 8C", "01 03 08 00 00 03 07 AB"});
    })) << fSlave.RelaySimLog().mid(before).join('\n').toStdString();

    tu->show();
    ASSERT_TRUE(WaitFor(5000, [&] {
        return tu->btnGroup->Item(6) && tu->btnGroup->Item(6)->ImageIndex() == 0 && rel->Item(0)->ImageIndex() == 0;
    })) << fSlave.RelaySimLog().join('\n').toStdString();
    before = fSlave.RelaySimRequests().size();
    tu->btnGroupButtonClicked(6);
    ASSERT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, {"01 10 09 06 00 01 02 FF 00 7E C6"}); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    before = fSlave.RelaySimRequests().size();
    rel->ClickButton(0);
    EXPECT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, {"01 10 09 2D 00 01 02 FF 00 78 DD"}); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    auto* mdi = page->findChild<TfrmMDIWithBtn*>();
    int x = 0;
    for (TForm* w : std::initializer_list<TForm*>{clock, tu})
        if (QMdiSubWindow* sub = mdi ? mdi->frmMDIWorkArea->SubWindowOf(w) : nullptr) {
            sub->move(x, 0);
            x += sub->width();
        }
    EXPECT_TRUE(Boxes().empty());
    KeepGrab(window, QStringLiteral("kv610-gyd-meas-pty.png"));
    CloseWindow(window);
}
