// End to end with the shipped KV61-VS5 package: its device window opened from the emulated-device list
// and, over a pty, from a scan of the relay simulator at address 5. The window captions itself from the
// relay's identity, fills its status bar, information page and configuration tab, keeps one emulated
// window, and moves the whole settings between relay, file and model database behind the relay's password.

#include "ModelPackagesFixture.h"

#include "ComCtrls.h"
#include "FileDialogs.h"
#include "Menus.h"
#include "ModalDriver.h"
#include "StdCtrls.h"
#include "TKVSpinEdit.h"
#include "TStrings.h"
#include "ValEdit.h"
#include "uBaseInputQuery.h"
#include "uFrmPage.h"
#include "uFrmPageControl.h"
#include "uKVMessages.h"
#include "uJumpAllow.h"
#include "uKVPassword.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QTabBar>
#include <QToolBar>

using namespace scantest;

namespace KV61VS5WindowTest_impl {

// Counts the events of one type an object gets.
class TEventCounter : public QObject
{
public:
    explicit TEventCounter(QEvent::Type Type) : fType(Type) {}
    int Count = 0;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == fType) ++Count;
        return QObject::eventFilter(Watched, Event);
    }

private:
    QEvent::Type fType;
};

void AnswerPassword(const QString& Text)
{
    WhenModal<TfrmPassword>([Text](TfrmPassword* d) {
        d->edtPassword->SetText(Text);
        d->btnOk->Click();
    });
}

// The leave-page question answered with one of its buttons.
void AnswerJump(int ModalResult)
{
    WhenModal<TfrmJumpAllow>([ModalResult](TfrmJumpAllow* d) { d->SetModalResult(ModalResult); });
}

// A wrong password leaves the dialog open with its error: the user gives up.
void RefusePassword(const QString& Wrong)
{
    WhenModal<TfrmPassword>([Wrong](TfrmPassword* d) {
        d->edtPassword->SetText(Wrong);
        d->btnOk->Click();
        d->btnCancel->Click();
    });
}

class KV61VS5Window : public ModelPackagesEmulation
{
protected:
    void SetUp() override
    {
        ModelPackagesEmulation::SetUp();
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/KV610Forms.db"),
                                fProg.filePath(QStringLiteral("KV610Forms.db"))));
        QFile::setPermissions(fProg.filePath(QStringLiteral("KV610Forms.db")), QFile::ReadOwner | QFile::WriteOwner);
        fOldRunner = TFileDialog::SetRunner([this](TFileDialog& d) {
            fDialogs << d.Title() + u'|' + d.FileName();
            if (fDialogFile.isEmpty()) return false;
            d.SetFileName(fDialogFile);
            return true;
        });
    }
    void TearDown() override
    {
        TFileDialog::SetRunner(fOldRunner);
        if (KVLib && KVLib->RTUConnection()) KVLib->RTUConnection()->Close();
        fSlave.Stop();
        ModelPackagesEmulation::TearDown();
    }
    static TStatusBar* Bar(QWidget* Window) { return Window->findChild<TStatusBar*>(QStringLiteral("sb")); }
    static QString Panel(QWidget* Window, int i)
    {
        TStatusBar* sb = Bar(Window);
        return sb && sb->Panel(i) ? sb->Panel(i)->Text() : QString();
    }
    static TfrmMainPgc* Pgc(QWidget* Window) { return Window->findChild<TfrmMainPgc*>(QStringLiteral("frmMainPgc")); }
    static void ShowInfo(QWidget* Window)
    {
        TfrmMainPgc* pgc = Pgc(Window);
        ASSERT_NE(pgc, nullptr);
        pgc->pgc->TabBar()->setCurrentIndex(pgc->tsInfo->TabIndex());
    }
    // The rows of one list of the information page, "key=value".
    static QStringList Rows(QWidget* Window, const char* List)
    {
        auto* list = Window->findChild<TValueListEditor*>(QString::fromLatin1(List));
        QStringList rows;
        if (!list) return {QStringLiteral("no list")};
        for (int i = 0; i < list->Strings()->Count(); ++i)
            rows << list->Strings()->Strings(i);
        return rows;
    }
    static TMenuItem* Item(QWidget* Window, const char* Name)
    {
        return Window->findChild<TMenuItem*>(QString::fromLatin1(Name));
    }
    void Grab(QWidget* Window, const QString& File)
    {
        Main()->resize(1120, 660);
        WaitFor(3000, [Window] { return Window->isEnabled(); });
        KeepGrab(Main(), File);
    }
    // Each page control restores its stored tab and reads its page again 50 ms after it is made. A test
    // that clicks or types before that races it: the late restore moves the tab back, the late read puts
    // the relay's value over an edit and the page counts as unchanged. Waits for the timers, then lets
    // the emulated relay's posted replies in.
    static void Settle(QWidget* Window)
    {
        ASSERT_TRUE(WaitFor(5000, [Window] {
            for (TfrmPageControl* pc : Window->findChildren<TfrmPageControl*>())
                if (pc->tmrLoad->isActive()) return false;
            return true;
        }));
        WaitFor(100, [] { return false; });
    }
    // Shows the configuration tab as a click does, answering the password, then the page on Sheet.
    static void ShowConfig(QWidget* Window, const char* Sheet, bool Answer = true)
    {
        TfrmMainPgc* pgc = Pgc(Window);
        ASSERT_NE(pgc, nullptr);
        // The answer waits for the dialog whether the click asks or the window's stored tab already did.
        if (Answer) AnswerPassword(QStringLiteral("0007"));
        Settle(Window);
        pgc->pgc->TabBar()->setCurrentIndex(pgc->tsConfig->TabIndex());
        TfrmPageControl* config = nullptr;
        ASSERT_TRUE(WaitFor(5000, [&] {
            config = Window->findChild<TfrmPageControl*>(QStringLiteral("frmConfigVS5"));
            return config && Window->findChild<TTabSheet*>(QString::fromLatin1(Sheet));
        }));
        Settle(Window);
        auto* ts = Window->findChild<TTabSheet*>(QString::fromLatin1(Sheet));
        config->pgc->TabBar()->setCurrentIndex(ts->TabIndex());
        Settle(Window);
    }
    // Shows the settings tab as a click does, answering the password unless Answer is false, then the stage
    // tab Stage of the group tab Group.
    static void ShowSettings(QWidget* Window, const char* Group, const char* Stage, bool Answer = true)
    {
        TfrmMainPgc* pgc = Pgc(Window);
        ASSERT_NE(pgc, nullptr);
        if (Answer) AnswerPassword(QStringLiteral("0007"));
        Settle(Window);
        pgc->pgc->TabBar()->setCurrentIndex(pgc->tsSetting->TabIndex());
        TfrmPageControl* settings = nullptr;
        TTabSheet* group = nullptr;
        ASSERT_TRUE(WaitFor(5000, [&] {
            settings = Window->findChild<TfrmPageControl*>(QStringLiteral("frmSettingsVS5"));
            group = Window->findChild<TTabSheet*>(QString::fromLatin1(Group));
            return settings && group && group->ControlCount() == 1;
        }));
        Settle(Window);
        settings->pgc->TabBar()->setCurrentIndex(group->TabIndex());
        auto* stages = qobject_cast<TfrmPageControl*>(group->Controls(0));
        ASSERT_NE(stages, nullptr);
        TTabSheet* stage = stages->findChild<TTabSheet*>(QString::fromLatin1(Stage));
        ASSERT_NE(stage, nullptr);
        Settle(Window);
        stages->pgc->TabBar()->setCurrentIndex(stage->TabIndex());
        Settle(Window);
    }
    static TComboBox* Combo(QWidget* Window, const char* Name)
    {
        return Window->findChild<TComboBox*>(QString::fromLatin1(Name));
    }
    // Chooses an item as the user does; the change event follows.
    static void Choose(QWidget* Window, const char* Name, int Item)
    {
        TComboBox* cb = Combo(Window, Name);
        ASSERT_NE(cb, nullptr) << Name;
        cb->SetItemIndex(Item);
        if (cb->OnChange().Assigned()) cb->OnChange()(cb);
    }
    static TKVSpinEdit* Edit(QWidget* Window, const char* Name)
    {
        return Window->findChild<TKVSpinEdit*>(QString::fromLatin1(Name));
    }
    // The relay simulator at address 5 on a copy of the shipped model database.
    void StartRelay(const QStringList& Extra = {})
    {
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        const QString model = fData.filePath(QStringLiteral("relay.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_TEST_PLUGIN_DIR "/KV61/KV61_VS5.db"), model));
        QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
        TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({model}, {}, fData.path(), Extra);
        options.SlaveAddress = 5;
        ASSERT_TRUE(fSlave.Start(options)) << fSlave.Error().toStdString();
    }
    // The relay's window, opened from the scan list once its status bar shows the identity.
    QPointer<QWidget> OpenScanned()
    {
        if (MainScan->FoundDevices().size() != 1) return nullptr;
        MainScan->CreateDevForm(0);
        QPointer<QWidget> window;
        for (QWidget* w : Windows())
            if (w->objectName() == u"frmKV61_VS5_5") window = w;
        if (!window) return nullptr;
        WaitFor(8000, [&] { return window && Panel(window, 2) == QStringLiteral("Версия ПО: 3.07"); });
        return window;
    }
    // Waits until the line has been silent for Ms milliseconds: the reads the window started are done.
    void Quiet(int Ms = 300)
    {
        qsizetype seen = -1;
        QElapsedTimer still;
        WaitFor(5000, [&] {
            const qsizetype n = fSlave.RelaySimRequests().size();
            if (n != seen) {
                seen = n;
                still.start();
            }
            return still.elapsed() >= Ms;
        });
    }
    // The requests on the line from From on that start with Prefix.
    QStringList Requests(qsizetype From, const QString& Prefix) const
    {
        QStringList found;
        for (const QString& r : fSlave.RelaySimRequests().mid(From))
            if (r.startsWith(Prefix)) found << r;
        return found;
    }
    // A column of the data folder's copy of the model database.
    QByteArray Column(const QString& Reg, const char* Col)
    {
        QDirIterator copies(fData.path(), {QStringLiteral("KV61_VS5.db")}, QDir::Files, QDirIterator::Subdirectories);
        if (!copies.hasNext()) return "no copy";
        TSQLiteConnection db;
        db.Open(copies.next(), TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement st(db, QStringLiteral("SELECT %1 FROM RegData WHERE RegName = ?").arg(QString::fromLatin1(Col)));
        st.Bind(1, Reg);
        if (!st.Step()) return "none";
        return st.Column(0).isNull() ? QByteArray("NULL") : st.Column(0).toByteArray().toHex(' ').toUpper();
    }
    QString Stored(const QString& Section, const QString& Key)
    {
        QDirIterator copies(fData.path(), {QStringLiteral("KV61_VS5.db")}, QDir::Files, QDirIterator::Subdirectories);
        if (!copies.hasNext()) return QStringLiteral("no copy");
        TSQLiteConnection db;
        db.Open(copies.next(), TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement st(db, QStringLiteral("SELECT Value FROM Storage WHERE Section = ? AND \"Key\" = ?"));
        st.Bind(1, Section);
        st.Bind(2, Key);
        return st.Step() ? st.Column(0).toString() : QString();
    }
    static QStringList FileLines(const QString& Path)
    {
        QFile file(Path);
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).remove(QChar(0xFEFF)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    TPtyModbusSlave fSlave;
    TFileDialog::TRunner fOldRunner;
    QStringList fDialogs;
    QString fDialogFile;
};

} // namespace KV61VS5WindowTest_impl

using namespace KV61VS5WindowTest_impl;

TEST_F(KV61VS5Window, OpensFromTheEmulatedListWithItsTabsStatusBarAndInformationPage)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61-VS5"));
    ASSERT_TRUE(window);
    EXPECT_STREQ(window->metaObject()->className(), "KV61VS5::TfrmKV61VS5");
    EXPECT_EQ(window->objectName(), QStringLiteral("frmKV61_VS5_Emul"));
    ASSERT_TRUE(WaitFor(5000, [&] { return Panel(window, 2) == QStringLiteral("Версия ПО: 3.07"); }))
        << Panel(window, 2).toStdString();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("KV61-VS5 (эмуляция)"));
    EXPECT_EQ(Panel(window, 0), QStringLiteral("Спецификация: 341120"));
    EXPECT_EQ(Panel(window, 1), QStringLiteral("Зав. №: 00000042"));
    QList<int> widths;
    for (int i = 0; i < Bar(window)->Panels()->Count(); ++i)
        widths << Bar(window)->Panel(i)->Width();
    EXPECT_EQ(widths, (QList<int>{180, 150, 300, 150}));

    // Every tab but the wiring one, each with its page.
    TfrmMainPgc* pgc = Pgc(window);
    ASSERT_NE(pgc, nullptr);
    for (TTabSheet* ts : {pgc->tsMeasurements, pgc->tsConfig, pgc->tsSetting, pgc->tsLog, pgc->tsOscil, pgc->tsInfo}) {
        EXPECT_TRUE(ts->TabVisible()) << ts->objectName().toStdString();
        EXPECT_EQ(ts->ControlCount(), 1) << ts->objectName().toStdString();
    }
    EXPECT_FALSE(pgc->tsWiring->TabVisible());
    // The tool bar works from the main window; the menus name the model.
    auto* bar = Main()->findChild<QToolBar*>(QStringLiteral("tbKV61VS5"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(WaitFor(3000, [&] { return bar->parentWidget() != window.data() && bar->isVisible(); }));
    EXPECT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(Item(window, "mmSaveUstToPC")->Caption(), QStringLiteral("Сохранить все уставки KV61-VS5 на ПК"));
    ASSERT_NE(Item(window, "mnuAssignSpecValue"), nullptr);
    EXPECT_EQ(Item(window, "mnuAssignSpecValue")->Caption(), QStringLiteral("Назначить спецификацию ..."));

    ShowInfo(window);
    ASSERT_TRUE(WaitFor(5000, [&] { return Rows(window, "lstSpec").size() == 4; }))
        << Rows(window, "lstSpec").join('\n').toStdString();
    EXPECT_EQ(Rows(window, "lstSpec"), (QStringList{"KV61-VS5 specification=341120", "Inputs=0", "Outputs=4 relays",
                                                    "Option="}));
    EXPECT_EQ(Rows(window, "lstPoVer"), (QStringList{"Версия ПО=3.07", "Серийный номер=00000042"}));
    EXPECT_EQ(Rows(window, "lstStationFider"), (QStringList{"Подстанция=Б-5", "Присоединение=Ф-4"}));
    // After the decoding the panels take the program's templates, here their default names.
    EXPECT_EQ(Panel(window, 0), QStringLiteral("Спецификация 341120"));
    EXPECT_EQ(Panel(window, 1), QStringLiteral("Зав. № 00000042"));
    EXPECT_EQ(Panel(window, 2), QStringLiteral("Версия ПО 3.07"));
    EXPECT_EQ(window->objectName(), QStringLiteral("frmKV61_VS5_Emul"));
    Grab(window, QStringLiteral("vs5-emul.png"));

    // The hidden service menu comes and goes with Ctrl+Shift+F10.
    auto* configurator = window->findChild<QAction*>(QStringLiteral("actConfiguratorView"));
    ASSERT_NE(configurator, nullptr);
    EXPECT_EQ(configurator->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F10));
    EXPECT_FALSE(Item(window, "mmConfigurator")->Visible());
    configurator->trigger();
    EXPECT_TRUE(Item(window, "mmConfigurator")->Visible());
    configurator->trigger();
    EXPECT_FALSE(Item(window, "mmConfigurator")->Visible());

    // Without access the access button asks for the relay's password and then shows it granted.
    auto* access = window->findChild<QAction*>(QStringLiteral("actAccess"));
    ASSERT_NE(access, nullptr);
    EXPECT_FALSE(access->isChecked());
    AnswerPassword(QStringLiteral("0007"));
    access->trigger();
    EXPECT_TRUE(WaitFor(3000, [&] { return access->isChecked(); }));
    CloseWindow(window);
}

// The emulated list detaches its handler from the device objects when it refreshes and when it goes:
// the window's own listener stays, and no read reaches a freed list.
TEST_F(KV61VS5Window, TheWindowKeepsItsListenerWhenTheEmulatedListRefreshesAndGoes)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61-VS5"));
    ASSERT_TRUE(window);
    ASSERT_TRUE(WaitFor(5000, [&] { return Panel(window, 2) == QStringLiteral("Версия ПО: 3.07"); }));
    Main()->VirtualList()->LoadDevItems();
    Main()->VirtualList()->LoadDevItems();
    Main()->Action(QStringLiteral("actVirtual"))->trigger();
    ASSERT_EQ(Main()->VirtualList(), nullptr);
    Bar(window)->Panel(2)->SetText(QString());
    auto* update = window->findChild<QAction*>(QStringLiteral("actKVUpdate"));
    ASSERT_NE(update, nullptr);
    ShowInfo(window);
    update->trigger();
    EXPECT_TRUE(WaitFor(5000, [&] { return !Panel(window, 2).isEmpty(); }));
    CloseWindow(window);
}

// The assigned type code is asked for and the window offers to close; the relay keeps its own.
TEST_F(KV61VS5Window, AssigningASpecificationClosesTheWindowAndKeepsTheRelaysOwn)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61-VS5"));
    ASSERT_TRUE(window);
    ASSERT_TRUE(WaitFor(5000, [&] { return Panel(window, 0) == QStringLiteral("Спецификация: 341120"); }));
    QString asked;
    WhenModal<TfmBaseInputQuery>([&](TfmBaseInputQuery* f) {
        asked = f->lbeValue->Text();
        f->lbeValue->SetText(QStringLiteral("1234"));
        f->OKBtn->Click();
    });
    AnswerBoxes({IDYES});
    Item(window, "mnuAssignSpecValue")->Click();
    EXPECT_EQ(asked, QStringLiteral("341120"));
    ASSERT_TRUE(WaitFor(3000, [&] { return window.isNull(); }));

    window = OpenEmulated(QStringLiteral("KV61-VS5"));
    ASSERT_TRUE(window);
    ASSERT_TRUE(WaitFor(5000, [&] { return Panel(window, 2) == QStringLiteral("Версия ПО: 3.07"); }));
    EXPECT_EQ(Panel(window, 0), QStringLiteral("Спецификация: 341120"));
    CloseWindow(window);
}

TEST_F(KV61VS5Window, OverTheLineTheScanFindsItAndTheWindowCaptionsFromTheIdentity)
{
    StartRelay();
    ScanRange(fSlave.MasterPath(), 1, 6);
    EXPECT_TRUE(fSlave.RelaySimRequests().contains(QStringLiteral("05 03 00 00 00 08 45 88")))
        << fSlave.RelaySimLog().join('\n').toStdString();
    ASSERT_EQ(MainScan->FoundDevices().size(), 1) << fSlave.RelaySimLog().join('\n').toStdString();
    auto* dev = qobject_cast<IDevGlobalInfo*>(MainScan->FoundDevices()[0].data());
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(dev->GetAdres(), 5);
    EXPECT_EQ(dev->DeviceName(), QStringLiteral("KV61-VS5"));

    // An emulated window is open beside the real relay's.
    QPointer<QWidget> emulated = OpenEmulated(QStringLiteral("KV61-VS5"));
    ASSERT_TRUE(emulated);
    QPointer<QWidget> window = OpenScanned();
    ASSERT_TRUE(window) << fSlave.RelaySimLog().join('\n').toStdString();
    EXPECT_TRUE(WaitFor(3000, [&] { return window->windowTitle() == QStringLiteral("5. KV61-VS5_341120_Ф-4_Б-5"); }))
        << window->windowTitle().toStdString();
    EXPECT_EQ(Panel(window, 0), QStringLiteral("Спецификация: 341120"));
    EXPECT_EQ(Panel(window, 1), QStringLiteral("Зав. №: 00000042"));

    // The device object's news of station and feeder: the window re-captions and tells the main window.
    TEventCounter forwarded{QEvent::Type(WM_UPDATE_USER_INFO)};
    Main()->installEventFilter(&forwarded);
    QCoreApplication::postEvent(window, new TUpdateUserInfoEvent(MainScan->FoundDevices()[0].data()));
    EXPECT_TRUE(WaitFor(3000, [&] { return forwarded.Count == 1; })) << forwarded.Count;
    Main()->removeEventFilter(&forwarded);

    ShowInfo(window);
    ASSERT_TRUE(WaitFor(8000, [&] { return Rows(window, "lstSpec").size() == 4; }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(Rows(window, "lstStationFider"), (QStringList{"Подстанция=Б-5", "Присоединение=Ф-4"}));
    WaitFor(500, [] { return false; });
    // The relay's window in front, where the emulated one stood.
    if (QWidget* frame = window->parentWidget()) {
        frame->move(0, 0);
        frame->raise();
    }
    Grab(window, QStringLiteral("vs5-pty.png"));

    // The real relay's window closing leaves the emulated one kept: asked again, it is the one shown.
    CloseWindow(window);
    ASSERT_TRUE(emulated);
    const qsizetype open = Windows().size();
    Main()->VirtualList()->OpenDevForm();
    EXPECT_EQ(Windows().size(), open);
    EXPECT_TRUE(Windows().contains(emulated.data()));
    CloseWindow(emulated);
}

// Save the whole settings to a file, write them back after the password, write the factory settings.
TEST_F(KV61VS5Window, OverTheLineTheWholeSettingsGoToAFileAndBackAndTheFactorySettingsIn)
{
    StartRelay();
    ScanAddress(fSlave.MasterPath(), 5);
    QPointer<QWidget> window = OpenScanned();
    ASSERT_TRUE(window) << fSlave.RelaySimLog().join('\n').toStdString();
    // On a busy machine the window's opening reads may still be on the line: they are not the load's.
    Quiet();

    // A cancelled dialog changes nothing.
    Item(window, "mmSaveUstToPC")->Click();
    ASSERT_EQ(fDialogs.size(), 1);
    EXPECT_EQ(fDialogs[0], QStringLiteral("Сохранить уставки в файл|KV61-VS5"));
    const QString stored = Stored(QStringLiteral("DataFlow"), QStringLiteral("UstToFile"));
    EXPECT_TRUE(stored.isEmpty() || stored == u"no copy") << stored.toStdString();
    EXPECT_FALSE(QFile::exists(fData.filePath(QStringLiteral("folder/vs5.ust"))));

    QDir().mkpath(fData.filePath(QStringLiteral("folder")));
    fDialogFile = fData.filePath(QStringLiteral("folder/vs5.ust"));
    Item(window, "mmSaveUstToPC")->Click();
    QStringList lines = FileLines(fDialogFile);
    // The name line, the four ratios, the 130 configuration registers, the 274 of the two setting groups,
    // the transformer connection group and the braking characteristic's five settings of each group.
    ASSERT_EQ(lines.size(), 420) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.mid(0, 5), (QStringList{"KV61-VS5", "CONFIG_KTT_vn=$9001", "CONFIG_KTT_nn=$C800",
                                           "CONFIG_KTT0=$3200", "CONFIG_KTN=$6400"}))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("DevAdres=$0500"))) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("NCEVO_Asgn=$9300")));
    EXPECT_TRUE(lines.contains(QStringLiteral("MTZ1_2_I_Work=$F401")));
    EXPECT_TRUE(lines.contains(QStringLiteral("ZNZ1_1_Maxmumset=$2D00")));
    EXPECT_EQ(Stored(QStringLiteral("DataFlow"), QStringLiteral("UstToFile")), fData.filePath(QStringLiteral("folder")));

    // Two values changed in the file go back to the relay after its password is read again.
    lines.replaceInStrings(QStringLiteral("CONFIG_KTT_vn=$9001"), QStringLiteral("CONFIG_KTT_vn=$2C01"));
    lines.replaceInStrings(QStringLiteral("CONFIG_KTN=$6400"), QStringLiteral("CONFIG_KTN=$C800"));
    {
        QFile file(fDialogFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    }
    Quiet();
    qsizetype before = fSlave.RelaySimRequests().size();
    RefusePassword(QStringLiteral("1234"));
    Item(window, "mmLoadUstToKV610")->Click();
    ASSERT_TRUE(WaitFor(5000, [&] { return !Requests(before, QStringLiteral("05 03 00 20 00 02")).isEmpty(); }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    WaitFor(800, [] { return false; });
    EXPECT_TRUE(Requests(before, QStringLiteral("05 06")).isEmpty());
    EXPECT_TRUE(Requests(before, QStringLiteral("05 10")).isEmpty());
    EXPECT_EQ(Requests(before, QStringLiteral("05 03")).size(), 1) << fSlave.RelaySimLog().join('\n').toStdString();

    before = fSlave.RelaySimRequests().size();
    AnswerPassword(QStringLiteral("0007"));
    Item(window, "mmLoadUstToKV610")->Click();
    ASSERT_TRUE(WaitFor(30000, [&] {
        return Requests(before, QStringLiteral("05 06")).size() >= 134 &&
               Requests(before, QStringLiteral("05 10")).size() >= 274;
    })) << fSlave.RelaySimLog().join('\n').toStdString();
    EXPECT_TRUE(Requests(before, QStringLiteral("05 06 01 00 01 2C")).size() == 1)
        << fSlave.RelaySimLog().join('\n').toStdString();
    EXPECT_TRUE(Requests(before, QStringLiteral("05 06 01 03 00 C8")).size() == 1);
    EXPECT_TRUE(Requests(before, QStringLiteral("05 06 01 01 00 C8")).size() == 1);

    // The factory settings: No sends nothing; Yes writes the model's stored values.
    WaitFor(500, [] { return false; });
    before = fSlave.RelaySimRequests().size();
    const std::size_t boxes = Boxes().size();
    AnswerBoxes({IDNO});
    Item(window, "mmDefaultUstToDev")->Click();
    ASSERT_TRUE(WaitFor(5000, [&] { return Boxes().size() == boxes + 1; }));
    EXPECT_TRUE(Boxes().back().Text.contains(QStringLiteral("KV61-VS5"))) << Boxes().back().Text.toStdString();
    WaitFor(300, [] { return false; });
    EXPECT_TRUE(Requests(before, QStringLiteral("05 06")).isEmpty());

    AnswerBoxes({IDYES});
    Item(window, "mmDefaultUstToDev")->Click();
    ASSERT_TRUE(WaitFor(30000, [&] {
        return Requests(before, QStringLiteral("05 06")).size() >= 134 &&
               Requests(before, QStringLiteral("05 10")).size() >= 274;
    })) << fSlave.RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(Requests(before, QStringLiteral("05 06 01 00 01 90")).size(), 1);
    EXPECT_EQ(Requests(before, QStringLiteral("05 06 01 03 00 64")).size(), 1);

    // The configurator keeps the relay's bytes as factory settings.
    WaitFor(500, [] { return false; });
    Item(window, "mmSaveUstAsDefault")->Click();
    EXPECT_EQ(Column(QStringLiteral("CONFIG_KTT_vn"), "DevUstData"), "01 90");
    EXPECT_EQ(Column(QStringLiteral("SET_PSWD"), "DevUstData"), "NULL");
    CloseWindow(window);
}

// The password read is still on the line when the window closes: its reply must not reach the window.
TEST_F(KV61VS5Window, AWindowClosedBeforeThePasswordReplyWritesNothing)
{
    StartRelay({QStringLiteral("--delay"), QStringLiteral("500")});
    Main();
    TfrmScan* frame = MainScan->ScanFrame();
    frame->edtMax->setValue(5);
    frame->edtMin->setValue(5);
    TMBRTUConnection* con = KVLib->RTUConnection();
    TComSet set = con->ComSettings();
    set.Name = fSlave.MasterPath();
    set.Speed = br115200;
    set.MaxRetries = 1;
    set.ReceiveTimeout = 2000;
    con->SetComSettings(set);
    Main()->ComPortExecute();
    ASSERT_TRUE(con->Active());
    frame->btnScan->click();
    ASSERT_TRUE(WaitFor(20000, [] { return !MainScan->Scanning(); }));
    QPointer<QWidget> window = OpenScanned();
    ASSERT_TRUE(window) << fSlave.RelaySimLog().join('\n').toStdString();
    WaitFor(1500, [] { return false; });

    for (const char* command : {"mmLoadUstToKV610", "mmDefaultUstToDev"}) {
        SCOPED_TRACE(command);
        if (!window) {
            window = nullptr;
            MainScan->CreateDevForm(0);
            for (QWidget* w : Windows())
                if (w->objectName() == u"frmKV61_VS5_5") window = w;
            ASSERT_TRUE(window);
            WaitFor(2500, [] { return false; });
        }
        const qsizetype before = fSlave.RelaySimRequests().size();
        Item(window, command)->Click();
        window->close();
        ASSERT_TRUE(WaitFor(3000, [&] { return window.isNull(); }));
        WaitFor(1500, [] { return false; });
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(Requests(before, QStringLiteral("05 06")).isEmpty());
        EXPECT_TRUE(Requests(before, QStringLiteral("05 10")).isEmpty());
    }
}

// The configuration tab of the emulated relay: the password asked once, the inputs page locks DI5's
// options, and a save of the general page lands in the data folder's copy, not in the installed file.
TEST_F(KV61VS5Window, ConfigurationTabFromTheEmulatedListLocksTheInputOptionsAndSaves)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61-VS5"));
    ASSERT_TRUE(window);
    ASSERT_TRUE(WaitFor(5000, [&] { return Panel(window, 2) == QStringLiteral("Версия ПО: 3.07"); }));
    ShowConfig(window, "tsDI");
    ASSERT_TRUE(WaitFor(5000, [&] { return Combo(window, "cbBitDI5_Options4") != nullptr; }));
    ASSERT_TRUE(WaitFor(3000, [&] {
        auto* cb = window->findChild<TJvComboBox*>(QStringLiteral("cbBitDI5_Options4"));
        return cb && !cb->ReadOnly();
    }));
    Choose(window, "cbBitDI5_Options1", 1);
    Choose(window, "cbBitDI5_Options4", 1);
    EXPECT_FALSE(Combo(window, "cbBitDI5_Options1")->Enabled());
    EXPECT_EQ(Combo(window, "cbBitDI5_Options1")->ItemIndex(), 0);
    auto* di = window->findChild<TPnlFrame*>(QStringLiteral("frmConfigDIVS5"));
    ASSERT_NE(di, nullptr);
    EXPECT_TRUE(di->btnSave->Enabled());
    Grab(window, QStringLiteral("vs5-config.png"));
    di->btnSave->Click();
    ASSERT_TRUE(WaitFor(5000, [di] { return !di->btnSave->Enabled(); }));
    EXPECT_EQ(Column(QStringLiteral("DI5_Options"), "EmulData"), "00 10");

    ShowConfig(window, "tsBasic", false);
    ASSERT_TRUE(WaitFor(5000, [&] { return Edit(window, "sedtCONFIG_KTT_vn") && Edit(window, "sedtCONFIG_KTT_vn")->Text() == u"400"; }));
    auto* basic = window->findChild<TPnlFrame*>(QStringLiteral("frmConfigBasicVS5"));
    ASSERT_NE(basic, nullptr);
    Grab(window, QStringLiteral("vs5-config-basic.png"));
    EXPECT_FALSE(Edit(window, "sedtCONFIG_KTT_vn")->ReadOnly());
    Edit(window, "sedtCONFIG_KTT_vn")->SetValue(500);
    ASSERT_TRUE(basic->btnSave->Enabled());
    basic->btnSave->Click();
    ASSERT_TRUE(WaitFor(5000, [basic] { return !basic->btnSave->Enabled(); }));
    EXPECT_EQ(Column(QStringLiteral("CONFIG_KTT_vn"), "EmulData"), "01 F4");
    TSQLiteConnection installed;
    installed.Open(QStringLiteral(VORNA_TEST_PLUGIN_DIR "/KV61/KV61_VS5.db"), TSQLiteConnection::TOpenMode::ReadOnly);
    TSQLiteStatement st(installed, QStringLiteral("SELECT hex(EmulData) FROM RegData WHERE RegName = 'CONFIG_KTT_vn'"));
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.Column(0).toString(), QStringLiteral("0190"));
    CloseWindow(window);
}

// Over the line: the inputs page reads its 59 adjacent registers in one request, DI5's item 1 goes as one
// structure word before the re-read, and the station page posts the names to the window once.
TEST_F(KV61VS5Window, OverTheLineTheConfigurationPagesReadAndWriteTheRelay)
{
    StartRelay();
    ScanAddress(fSlave.MasterPath(), 5);
    ASSERT_EQ(MainScan->FoundDevices().size(), 1) << fSlave.RelaySimLog().join('\n').toStdString();
    QPointer<QWidget> window = OpenScanned();
    ASSERT_TRUE(window) << fSlave.RelaySimLog().join('\n').toStdString();
    ShowConfig(window, "tsDI");
    ASSERT_TRUE(WaitFor(8000, [&] {
        return fSlave.RelaySimRequests().contains(QStringLiteral("05 03 01 0E 00 3B 65 A2"));
    })) << fSlave.RelaySimRequests().join('\n').toStdString();
    auto* page = window->findChild<TPnlFrame*>(QStringLiteral("frmConfigDIVS5"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(WaitFor(8000, [&] {
        auto* cb = window->findChild<TJvComboBox*>(QStringLiteral("cbBitDI5_Options1"));
        return cb && !cb->ReadOnly() && window->isEnabled();
    }));
    WaitFor(500, [] { return false; });
    Grab(window, QStringLiteral("vs5-config-pty.png"));
    qsizetype before = fSlave.RelaySimRequests().size();
    Choose(window, "cbBitDI5_Options1", 1);
    ASSERT_TRUE(page->btnSave->Enabled());
    page->btnSave->Click();
    ASSERT_TRUE(WaitFor(8000, [page] { return !page->btnSave->Enabled(); }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    const QStringList after = fSlave.RelaySimRequests().mid(before);
    const qsizetype write = after.indexOf(QStringLiteral("05 06 01 19 00 02 D9 B4"));
    ASSERT_GE(write, 0) << after.join('\n').toStdString();
    EXPECT_GT(after.lastIndexOf(QStringLiteral("05 03 01 0E 00 3B 65 A2")), write);

    TEventCounter userInfo{QEvent::Type(WM_UPDATE_USER_INFO)};
    window->installEventFilter(&userInfo);
    before = fSlave.RelaySimRequests().size();
    ShowConfig(window, "tsStationFider", false);
    ASSERT_TRUE(WaitFor(8000, [&] {
        return fSlave.RelaySimRequests().mid(before).contains(QStringLiteral("05 03 00 10 00 10 44 47"));
    })) << fSlave.RelaySimRequests().join('\n').toStdString();
    EXPECT_TRUE(WaitFor(3000, [&] { return userInfo.Count == 1; })) << userInfo.Count;
    WaitFor(300, [] { return false; });
    EXPECT_EQ(userInfo.Count, 1);
    window->removeEventFilter(&userInfo);
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("Б-5"))) << window->windowTitle().toStdString();
    CloseWindow(window);
}

// With a changed page the access button and closing the window ask first and "Отмена" keeps both; the
// configuration tab shown when the window closed is the one shown in the next window.
TEST_F(KV61VS5Window, AChangedPageIsAskedForBeforeAccessGoesOrTheWindowClosesAndItsTabIsRemembered)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61-VS5"));
    ASSERT_TRUE(window);
    ASSERT_TRUE(WaitFor(5000, [&] { return Panel(window, 2) == QStringLiteral("Версия ПО: 3.07"); }));
    ShowConfig(window, "tsBasic");
    ASSERT_TRUE(WaitFor(5000, [&] {
        TKVSpinEdit* e = Edit(window, "sedtCONFIG_KTT_vn");
        return e && e->Text() == u"400" && !e->ReadOnly();
    }));
    auto* basic = window->findChild<TPnlFrame*>(QStringLiteral("frmConfigBasicVS5"));
    ASSERT_NE(basic, nullptr);
    auto* access = window->findChild<QAction*>(QStringLiteral("actAccess"));
    ASSERT_NE(access, nullptr);
    ASSERT_TRUE(access->isChecked());
    Edit(window, "sedtCONFIG_KTT_vn")->SetValue(500);
    ASSERT_TRUE(basic->btnSave->Enabled());

    AnswerJump(mrCancel);
    access->trigger();
    EXPECT_TRUE(access->isChecked());
    EXPECT_FALSE(Edit(window, "sedtCONFIG_KTT_vn")->ReadOnly());
    AnswerJump(mrCancel);
    window->close();
    WaitFor(300, [] { return false; });
    ASSERT_TRUE(window);
    EXPECT_EQ(Edit(window, "sedtCONFIG_KTT_vn")->Value(), 500);

    // Leaving without saving withdraws access and reads the page again.
    AnswerJump(mrIgnore);
    access->trigger();
    EXPECT_FALSE(access->isChecked());
    EXPECT_TRUE(WaitFor(3000, [&] { return Edit(window, "sedtCONFIG_KTT_vn")->Value() == 400; }));
    EXPECT_TRUE(Edit(window, "sedtCONFIG_KTT_vn")->ReadOnly());
    // Nothing was written (the data folder holds no copy until a write).
    EXPECT_NE(Column(QStringLiteral("CONFIG_KTT_vn"), "EmulData"), "01 F4");

    ShowConfig(window, "tsKL", false);
    ASSERT_TRUE(WaitFor(5000, [&] { return window->findChild<TGroupBox*>(QStringLiteral("grpBaseParamKL1")); }));
    CloseWindow(window);

    window = OpenEmulated(QStringLiteral("KV61-VS5"));
    ASSERT_TRUE(window);
    AnswerPassword(QStringLiteral("0007"));
    Settle(window);
    TfrmMainPgc* pgc = Pgc(window);
    pgc->pgc->TabBar()->setCurrentIndex(pgc->tsConfig->TabIndex());
    TfrmPageControl* config = nullptr;
    ASSERT_TRUE(WaitFor(5000, [&] {
        config = window->findChild<TfrmPageControl*>(QStringLiteral("frmConfigVS5"));
        return config && window->findChild<TGroupBox*>(QStringLiteral("grpBaseParamKL1"));
    }));
    EXPECT_EQ(config->pgc->ActivePage()->objectName(), QStringLiteral("tsKL"));
    CloseWindow(window);
}

// The settings tab of the emulated relay: a stage value typed shows bold, Save lands it in the data
// folder's copy (the installed file unchanged) and the re-read shows it in normal type; the earth-fault
// page draws its direction chart.
TEST_F(KV61VS5Window, SettingsTabFromTheEmulatedListSavesAStageAndDrawsTheEarthFaultChart)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61-VS5"));
    ASSERT_TRUE(window);
    ASSERT_TRUE(WaitFor(5000, [&] { return Panel(window, 2) == QStringLiteral("Версия ПО: 3.07"); }));
    ShowSettings(window, "tsSettings1Ust", "tsMTZ1");
    ASSERT_TRUE(WaitFor(5000, [&] {
        TKVSpinEdit* e = Edit(window, "sedtMTZ1_1_I_Work");
        return e && e->Text() == u"5.00" && !e->ReadOnly();
    }));
    TKVSpinEdit* current = Edit(window, "sedtMTZ1_1_I_Work");
    auto* page = window->findChild<TPnlFrame*>(QStringLiteral("frameMTZ1_1"));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(current->Font()->Style().testFlag(fsBold));
    current->SetValue(6);
    EXPECT_TRUE(current->Font()->Style().testFlag(fsBold));
    ASSERT_TRUE(page->btnSave->Enabled());
    Grab(window, QStringLiteral("vs5-settings.png"));
    page->btnSave->Click();
    ASSERT_TRUE(WaitFor(5000, [page] { return !page->btnSave->Enabled(); }));
    EXPECT_EQ(Column(QStringLiteral("MTZ1_1_I_Work"), "EmulData"), "02 58");
    EXPECT_EQ(current->Text(), QStringLiteral("6.00"));
    EXPECT_FALSE(current->Font()->Style().testFlag(fsBold));
    TSQLiteConnection installed;
    installed.Open(QStringLiteral(VORNA_TEST_PLUGIN_DIR "/KV61/KV61_VS5.db"), TSQLiteConnection::TOpenMode::ReadOnly);
    TSQLiteStatement st(installed, QStringLiteral("SELECT hex(EmulData) FROM RegData WHERE RegName = 'MTZ1_1_I_Work'"));
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.Column(0).toString(), QStringLiteral("01F4"));

    ShowSettings(window, "tsSettings1Ust", "tsZNZ1", false);
    QWidget* chart = nullptr;
    ASSERT_TRUE(WaitFor(5000, [&] {
        chart = window->findChild<QWidget*>(QStringLiteral("DiagCircle1"));
        return chart && Edit(window, "sedtZNZ1_1_Maxmumset") && Edit(window, "sedtZNZ1_1_Maxmumset")->Text() == u"45";
    }));
    WaitFor(300, [] { return false; });
    Grab(window, QStringLiteral("vs5-settings-znz1.png"));
    KeepGrab(chart, QStringLiteral("vs5-znz1.png"));
    CloseWindow(window);
}

// Over the line: group 2's first stage reads its 13 registers in one request; a changed current goes after
// the page's four bit registers, as one write, before the re-read.
TEST_F(KV61VS5Window, OverTheLineASettingsPageReadsInOneRequestAndSavesBitRegistersFirst)
{
    StartRelay();
    ScanAddress(fSlave.MasterPath(), 5);
    ASSERT_EQ(MainScan->FoundDevices().size(), 1) << fSlave.RelaySimLog().join('\n').toStdString();
    QPointer<QWidget> window = OpenScanned();
    ASSERT_TRUE(window) << fSlave.RelaySimLog().join('\n').toStdString();
    ShowSettings(window, "tsSettings2Ust", "tsMTZ1");
    ASSERT_TRUE(WaitFor(8000, [&] {
        return fSlave.RelaySimRequests().contains(QStringLiteral("05 03 03 00 00 0D 85 CF"));
    })) << fSlave.RelaySimRequests().join('\n').toStdString();
    ASSERT_TRUE(WaitFor(8000, [&] {
        TKVSpinEdit* e = Edit(window, "sedtMTZ1_2_I_Work");
        return e && e->Text() == u"5.00" && !e->ReadOnly() && window->isEnabled();
    }));
    auto* page = window->findChild<TPnlFrame*>(QStringLiteral("frameMTZ1_2"));
    ASSERT_NE(page, nullptr);
    WaitFor(500, [] { return false; });
    Grab(window, QStringLiteral("vs5-settings-pty.png"));
    const qsizetype before = fSlave.RelaySimRequests().size();
    Edit(window, "sedtMTZ1_2_I_Work")->SetValue(6);
    ASSERT_TRUE(page->btnSave->Enabled());
    page->btnSave->Click();
    ASSERT_TRUE(WaitFor(8000, [page] { return !page->btnSave->Enabled(); }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    QStringList after = fSlave.RelaySimRequests().mid(before);
    // The four bit registers (DI_Block, KL_UROV, KL_LZSH, KL_Work), then the current, then the re-read.
    QStringList writes;
    for (const QString& r : after)
        if (r.startsWith(QStringLiteral("05 10"))) writes << r.mid(0, 11);
    EXPECT_EQ(writes, (QStringList{"05 10 03 01", "05 10 03 09", "05 10 03 0A", "05 10 03 0B", "05 10 03 02"}))
        << after.join('\n').toStdString();
    const qsizetype write = after.indexOf(QStringLiteral("05 10 03 02 00 01 02 02 58 A6 E8"));
    ASSERT_GE(write, 0) << after.join('\n').toStdString();
    EXPECT_GT(after.lastIndexOf(QStringLiteral("05 03 03 00 00 0D 85 CF")), write);
    CloseWindow(window);
}
