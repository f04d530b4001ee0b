// The family's device window over the emulated test model: name, caption, status bar, menus, the
// configurator's keys, placement, the password pages, the configuration and diagram bases; over a line
// the erase commands and the settings files.
#include "KV610Model.h"

#include "ActnList.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "FileDialogs.h"
#include "Forms.h"
#include "KeyState.h"
#include "KV610/KV610Forms/IEC/ufrmDezUdivuSettings.h"
#include "KV610/KV610Forms/IEC/ufrmCOMRS485Settings.h"
#include "TFDConnection.h"
#include "TKVComboBox.h"
#include "TStrings.h"
#include "KV610/KV610Forms/IEC/uIECCSDParserToBin.h"
#include "KV610/KV610Forms/IEC/uIECSCDParser.h"
#include "KV610/KV610Forms/IEC/ufrmIECSCDParser.h"
#include "KV610/KV610Forms/IEC/ufrmIECWaitForm.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/ufrmDevSettings.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "KV610/KV610Forms/Units/ufrmSettingsPage.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "TKVSpinEdit.h"
#include "uBaseTextViewer.h"
#include "uChekUstUpdate.h"
#include "uKVLib.h"
#include "uProgSettings.h"
#include "KV610Command.h"
#include "Menus.h"
#include "MessageBoxService.h"
#include "ModalDriver.h"
#include "PtyModbusSlave.h"
#include "SQLite.h"
#include "ScrollBox.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TMBClient.h"
#include "TMBRTUConnection.h"
#include "TestImages.h"
#include "ScdWindow.h"
#include "uBaseInputQuery.h"
#include "uFrmPageControl.h"
#include "uKVMessages.h"
#include "uJumpAllow.h"
#include "uKVPassword.h"
#include "uMBErrorForm.h"
#include "uMBLetters.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>

namespace {

// The program's main window as far as a device window needs it: a work area and a control bar.
class TKV610DevMainHost : public QMainWindow, public IfrmMain
{
    Q_OBJECT
    Q_INTERFACES(IfrmMain)
public:
    TKV610DevMainHost() : Area(new QMdiArea(this))
    {
        setCentralWidget(Area);
        resize(1000, 700);
    }
    void InsertToolBar(QWidget*) override {}
    void SelectDevInList(const QString&, std::uint8_t, const QString&, bool) override {}

    QMdiArea* Area;
};

QString PanelText(TfrmDevMain& Window, int Index)
{
    return Window.sb->Panel(Index)->Text();
}

TfrmMainPgc* Pgc(TfrmDevMain& Window)
{
    return Window.frmMainPgc.data();
}

// Selects a tab of the window's page control the way a click on its tab does (the changing question first).
void ClickTab(TfrmDevMain& Window, TTabSheet* Tab)
{
    Pgc(Window)->pgc->findChild<QTabBar*>()->setCurrentIndex(Tab->TabIndex());
}

TMenuItem* ItemNamed(TMenuItem* Parent, const QString& Name)
{
    for (int i = 0; i < Parent->Count(); ++i)
        if (Parent->Items(i)->Name() == Name) return Parent->Items(i);
    return nullptr;
}

// Types Text into the next input prompt and presses OK, or Cancel when Text is null; Preset gets what
// the prompt offered.
void AnswerPrompt(const QString& Text, QString* Preset = nullptr)
{
    WhenModal<TfmBaseInputQuery>([Text, Preset](TfmBaseInputQuery* f) {
        if (Preset) *Preset = f->lbeValue->Text();
        if (Text.isNull()) {
            f->CancelBtn->PushButton()->click();
            return;
        }
        f->lbeValue->SetText(Text);
        f->OKBtn->PushButton()->click();
    });
}

void TypePassword(const QString& Typed)
{
    WhenModal<TfrmPassword>([Typed](TfrmPassword* f) {
        f->edtPassword->SetText(Typed);
        f->btnOk->Click();
    });
}

class KV610DevMain : public KV610Model
{
protected:
    void TearDown() override
    {
        delete fWindow.data();
        delete frmMBError();
        fInfo.reset();
        KV610Model::TearDown();
    }
    // The test window of an emulated relay, its identity and versions read.
    TfrmKV610Test_Main* OpenEmulated(const QString& Version = QStringLiteral("1.23"))
    {
        TKV610Test_DevInfo descriptor(true);
        descriptor.ModBusMap = fMap.get();
        fInfo.reset(static_cast<TKV610_RootInfo*>(descriptor.CreateDevInfo(0)));
        // As the program does: the identity is read before the window opens.
        bool read = false;
        fInfo->SetOnAdditionalRegResive(TNotifyEvent([&read](QObject*) { read = true; }));
        fInfo->GetAdditionalReg();
        if (!ProcessEventsUntil([&] { return read; }, 5000)) ADD_FAILURE() << "identity";
        fInfo->OnLetterReadAllRegs.clear();
        auto* window = new TfrmKV610Test_Main(nullptr, fInfo.get());
        fWindow = window;
        fInfo->GetPoVersion();
        if (!ProcessEventsUntil([&] { return PanelText(*window, 2).endsWith(Version); }, 5000))
            ADD_FAILURE() << PanelText(*window, 2).toStdString();
        return window;
    }

    std::unique_ptr<TKV610_RootInfo> fInfo;
    QPointer<TfrmKV610Test_Main> fWindow;
};

} // namespace

TEST_F(KV610DevMain, TheEmulatedWindowIsNamedCaptionedAndShowsTheRelayInItsStatusBar)
{
    StartModel();
    TScopedRecordingMessageBoxes boxes;
    TfrmKV610Test_Main& w = *OpenEmulated();
    EXPECT_EQ(w.Name(), QStringLiteral("frmKV610_TEST_DEV01_Emul"));
    EXPECT_EQ(w.Caption(), QStringLiteral("KV610-Test - (Эмуляция)"));
    ASSERT_EQ(w.sb->Panels()->Count(), 4);
    const int widths[] = {250, 150, 300, 150};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w.sb->Panel(i)->Width(), widths[i]) << i;
    EXPECT_EQ(PanelText(w, 0), QStringLiteral("Спецификация: 12341100"));
    EXPECT_EQ(PanelText(w, 1), QStringLiteral("Серийный номер: 123456"));
    EXPECT_EQ(PanelText(w, 2), QStringLiteral("Версия ПО CPU: 1.23"));
    EXPECT_EQ(PanelText(w, 3), QString());
    EXPECT_TRUE(boxes.Requests().empty());

    // The device menu, the emulated relay's two extra items behind a separator.
    EXPECT_EQ(w.mmKV610->Caption(), QStringLiteral("KV610-Test"));
    EXPECT_EQ(w.mmSaveUstToPC->Caption(), QStringLiteral("Сохранить все уставки KV610-Test на ПК"));
    EXPECT_EQ(w.mmLoadUstToKV610->Caption(), QStringLiteral("Записать все уставки с ПК в KV610-Test"));
    EXPECT_EQ(w.mmDefaultUstToDev->Caption(), QStringLiteral("Записать заводские уставки в KV610-Test"));
    const int n = w.mmKV610->Count();
    ASSERT_GE(n, 3);
    EXPECT_EQ(w.mmKV610->Items(n - 3)->Name(), QStringLiteral("mmSepMenuItem1"));
    EXPECT_EQ(w.mmKV610->Items(n - 2)->Name(), QStringLiteral("mnuAssignSpecValue"));
    EXPECT_EQ(w.mmKV610->Items(n - 2)->Caption(), QStringLiteral("Назначить спецификацию ..."));
    EXPECT_EQ(w.mmKV610->Items(n - 1)->Caption(), QStringLiteral("Назначить версию ПО CPU ..."));

    // Ctrl+Shift+F10 shows the configurator and hides it again.
    EXPECT_EQ(w.actConfiguratorView->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F10));
    EXPECT_FALSE(w.mmConfigurator->Visible());
    w.actConfiguratorView->trigger();
    EXPECT_TRUE(w.mmConfigurator->Visible());
    w.actConfiguratorView->trigger();
    EXPECT_FALSE(w.mmConfigurator->Visible());

    // The configuration tab's page: its diagram initialised once, captioned from the forms database.
    ASSERT_NE(w.frmTestConfig(), nullptr);
    EXPECT_EQ(w.frmTestConfig()->Page->frmDiagram->InitCount, 1);
    EXPECT_EQ(w.frmTestConfig()->Page->frmDiagram->lblTitle->Caption(), QStringLiteral("Импульсный режим"));
}

TEST_F(KV610DevMain, MenuTokensAndFamilyCaptions)
{
    InstallForms();
    // A family caption of the device menu replaces the built-in one; its token takes the relay's name.
    Run(Forms(), "UPDATE Language SET Ru = 'Все уставки {DevName} в файл' WHERE DevName = 'KV610Forms' AND "
                 "FormName = 'TfrmDevMain' AND ElementName = 'mmSaveUstToPC'");
    StartModel();
    TfrmKV610Test_Main& w = *OpenEmulated();
    EXPECT_EQ(w.mmSaveUstToPC->Caption(), QStringLiteral("Все уставки KV610-Test в файл"));
    // The token of every item, the configurator's too.
    EXPECT_EQ(w.mmSaveUstAsDefault->Caption(), QStringLiteral("Сохранить уставки KV610-Test как заводские"));
    EXPECT_EQ(w.mmDevDataToEmul->Caption(),
              QStringLiteral("Записать уставки KV610-Test в эмулированое устр."));
    // Every remaining token of every item, "&" dropped from the top items.
    w.mmConfigurator->SetCaption(QStringLiteral("&Конфигуратор"));
    w.mmSaveUstAsDefault->SetCaption(QStringLiteral("Сохранить уставки {DevName} как заводские"));
    w.InitMainMenu(QStringLiteral("X"));
    EXPECT_EQ(w.mmSaveUstAsDefault->Caption(), QStringLiteral("Сохранить уставки X как заводские"));
    EXPECT_EQ(w.mmConfigurator->Caption(), QStringLiteral("Конфигуратор"));
    EXPECT_EQ(w.mmKV610->Caption(), QStringLiteral("KV610-Test"));
}

TEST_F(KV610DevMain, ADeviceObjectOfAnotherClassIsRefused)
{
    StartModel();
    QObject other;
    try {
        TfrmKV610Test_Main window(nullptr, &other);
        FAIL() << "created";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("DevInfo object is not of TKV610_RootInfo class"));
    }
}

TEST_F(KV610DevMain, AnInitFlagWithoutItsBitIsAFatalError)
{
    Run(Model(), "UPDATE RegData SET EmulData = X'8000' WHERE RegName = 'INFO_INITFLAG'");
    StartModel();
    TScopedRecordingMessageBoxes boxes;
    TfrmKV610Test_Main& w = *OpenEmulated();
    EXPECT_EQ(PanelText(w, 3), QStringLiteral("Fatal error"));
    // Told once the window shows, not while it is built.
    EXPECT_TRUE(boxes.Requests().empty());
    TKV610DevMainHost host;
    Application()->SetMainWindow(&host);
    host.Area->addSubWindow(&w)->show();
    w.show();
    host.show();
    ASSERT_TRUE(ProcessEventsUntil([&] { return !boxes.Requests().empty(); }, 3000));
    EXPECT_EQ(boxes.Requests().front().Caption, QStringLiteral("Error"));
    EXPECT_EQ(boxes.Requests().front().Text, QStringLiteral("Init flag not set"));
    host.Area->removeSubWindow(&w);
    Application()->SetMainWindow(nullptr);
}

TEST_F(KV610DevMain, AWindowBuiltWithNoConnectionOpensWithNoBoxAndTheStateInItsStatusBar)
{
    StartModel();
    TScopedRecordingMessageBoxes boxes;
    TKV610Test_DevInfo descriptor(false);
    descriptor.ModBusMap = fMap.get();
    fInfo.reset(static_cast<TKV610_RootInfo*>(descriptor.CreateDevInfo(1)));
    TKV610DevMainHost host;
    Application()->SetMainWindow(&host);
    auto* window = new TfrmKV610Test_Main(nullptr, fInfo.get());
    fWindow = window;
    host.Area->addSubWindow(window)->show();
    window->show();
    host.show();
    ASSERT_TRUE(ProcessEventsUntil([&] { return PanelText(*window, 3) == QStringLiteral("Fatal error"); }, 3000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.Requests().empty()) << boxes.Requests().front().Text.toStdString();
    host.Area->removeSubWindow(window);
    Application()->SetMainWindow(nullptr);
}

TEST_F(KV610DevMain, PlacementIsRestoredOnlyFromAWholeRecordAndSavedAtClose)
{
    StartModel();
    struct TCase
    {
        const char* Stored;
        QRect Expected;
    };
    const TCase cases[] = {{"44,0,1,-1,-1,-1,-1,10,20,610,420", QRect(10, 20, 600, 400)},
                           {"44,0,1,-1,-1,-1,-1,10,20,610", QRect(0, 0, 0, 0)},
                           {"43,0,1,-1,-1,-1,-1,10,20,610,420", QRect(0, 0, 0, 0)}};
    for (const TCase& c : cases) {
        TfrmKV610Test_Main& w = *OpenEmulated();
        w.resize(300, 200);
        w.move(70, 80);
        const QRect before = w.geometry();
        fInfo->SetMapStorageStrValue(QStringLiteral("MainForm\\FormSize"), QString::fromLatin1(c.Stored));
        w.LoadFormSizeAndState();
        EXPECT_EQ(w.geometry(), c.Expected.isEmpty() ? before : c.Expected) << c.Stored;
        w.close();
        ProcessEventsUntil([&] { return fWindow.isNull(); }, 2000);
        const QStringList saved = fInfo->GetStorageStrValue(QStringLiteral("MainForm\\FormSize")).split(u',');
        EXPECT_EQ(saved.size(), 11) << c.Stored;
        fInfo.reset();
    }
}

TEST_F(KV610DevMain, StationAndFeederNamesReachTheDeviceObjectOnlyOverALine)
{
    StartModel();
    TfrmKV610Test_Main& w = *OpenEmulated();
    TfrmDevConfig* config = w.frmTestConfig();
    ASSERT_NE(config, nullptr);
    // The device object's own group holds both names. Emulated, or without a group: nothing is posted.
    int posted = 0;
    struct TSink : QObject
    {
        int* Count;
        bool event(QEvent* e) override
        {
            if (int(e->type()) == WM_UPDATE_USER_INFO) ++*Count;
            return QObject::event(e);
        }
    } sink;
    sink.Count = &posted;
    fInfo->SetDevRootCtl(&sink);
    config->UpdateUserCustomInfo(fInfo->DBLetter);
    config->UpdateUserCustomInfo(nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(posted, 0);
    // Over a line the copied names are posted once.
    fInfo->SetEmul(false);
    config->UpdateUserCustomInfo(fInfo->DBLetter);
    QCoreApplication::processEvents();
    EXPECT_EQ(posted, 1);
    // A group holding neither register posts nothing.
    TMBLetter empty;
    config->UpdateUserCustomInfo(&empty);
    QCoreApplication::processEvents();
    EXPECT_EQ(posted, 1);
    fInfo->SetEmul(true);
}

TEST_F(KV610DevMain, AnEmulatedRelayTakesANewTypeCodeAndProcessorVersionFromItsMenu)
{
    StartModel();
    TScopedRecordingMessageBoxes boxes;
    TfrmKV610Test_Main* w = OpenEmulated();
    TMenuItem* spec = ItemNamed(w->mmKV610, QStringLiteral("mnuAssignSpecValue"));
    ASSERT_NE(spec, nullptr);

    // Cancelled: nothing changes and nothing more is asked.
    AnswerPrompt(QString());
    spec->Click();
    EXPECT_TRUE(boxes.Requests().empty());
    ASSERT_FALSE(fWindow.isNull());

    // A new type code, applied by closing the window: the reopened window shows it.
    QString preset;
    AnswerPrompt(QStringLiteral("12A4"), &preset);
    boxes.Answer({IDYES});
    spec->Click();
    EXPECT_EQ(preset, QStringLiteral("12341100"));
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, QStringLiteral("Спецификация"));
    EXPECT_EQ(boxes.Requests()[0].Text, QStringLiteral("Закрыть окно устройства, чтобы применить новую спецификацию?"));
    ASSERT_TRUE(ProcessEventsUntil([&] { return fWindow.isNull(); }, 3000));
    fInfo.reset();
    w = OpenEmulated();
    EXPECT_EQ(PanelText(*w, 0), QStringLiteral("Спецификация: 12040000"));

    // The processor version takes digits only; a refused text changes nothing.
    TMenuItem* cpu = ItemNamed(w->mmKV610, QStringLiteral("mnuAssignVerPOCPUValue"));
    ASSERT_NE(cpu, nullptr);
    AnswerPrompt(QStringLiteral("12a"), &preset);
    cpu->Click();
    EXPECT_EQ(preset, QStringLiteral("123"));
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[1].Caption, QStringLiteral("Версия ПО CPU"));
    EXPECT_EQ(boxes.Requests()[1].Text, QStringLiteral("Недопустимое значение версии ПО. Только цифры!"));
    EXPECT_EQ(fInfo->POVer.CPU, 123);
    ASSERT_FALSE(fWindow.isNull());

    AnswerPrompt(QStringLiteral("258"));
    boxes.Answer({IDYES});
    cpu->Click();
    ASSERT_EQ(boxes.Requests().size(), 3u);
    EXPECT_EQ(boxes.Requests()[2].Text, QStringLiteral("Закрыть окно устройства, чтобы применить новую версию ПО?"));
    ASSERT_TRUE(ProcessEventsUntil([&] { return fWindow.isNull(); }, 3000));
    fInfo.reset();
    w = OpenEmulated(QStringLiteral("2.58"));
    EXPECT_EQ(PanelText(*w, 2), QStringLiteral("Версия ПО CPU: 2.58"));
}

// The configurator's three views list the window's pages: properties indented by level (or, with Ctrl
// held, the short description with index and level), the active page's children with its path, and the
// tab sheets numbered by level.
TEST_F(KV610DevMain, TheConfiguratorsViewsShowThePageTreesAndTheNoAnswerCount)
{
    StartModel();
    TScopedRecordingMessageBoxes boxes;
    TfrmKV610Test_Main* w = OpenEmulated();
    ClickTab(*w, Pgc(*w)->tsLog);
    struct TCase
    {
        TMenuItem* Item;
        bool Ctrl;
        const char* Title;
        QStringList Lines; // whole lines the view holds
    };
    const TCase cases[] = {
        {w->mnuShowPageListTree,
         false,
         "Main Pages Tree",
         {"Name=pgc", "ClassName=TPageControl", "\t$Children", "\t\tName=tsSetting", "\t\tCaption=Уставки",
          "\t\t\t$Children", "\t\t\t\t\t\tName=Sheet_1", "\t\t\t\t\t\tCaption=Ступень 2",
          "\t\t\t\t\t\tName=tsImpulse", "\t\tName=tsInfo", "\t\tAlign=alNone"}},
        {w->mnuShowPageListTree, true, "Main Pages Tree", {"\t\ttsInfo:TTabSheet", "\t\tIndex: 6", "\t\tLevel: 2"}},
        {w->mnuShowActivePageTree,
         false,
         "Active Page Tree",
         {"Name=frmLogAlarm", "ClassName=TfrmKV610Test_Alarms", "Align=alClient", "Step-Down Str: 3-0",
          "Back Step-Down: 3-0"}},
        {w->mnuFillWithObjects,
         false,
         "List With Tree Objects",
         {"0\ttsMeasurements:TTabSheet\tИзмерения и контроль", "1-0\ttsImpulse:TTabSheet\tРежимы реле",
          "2-1\tSheet_1:TTabSheet\tСтупень 2", "3-2\ttsComGoose:TTabSheet\tЖурнал GOOSE",
          "6\ttsInfo:TTabSheet\tИнформация"}},
    };
    for (const TCase& c : cases) {
        QString title, text;
        WhenModal<TBaseTextViewer>([&title, &text](TBaseTextViewer* v) {
            title = v->Caption();
            text = v->meTextViewer->Text();
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(v->meTextViewer->Editor(), &esc);
        });
        if (c.Ctrl) KeyState::SetModifierSource([] { return Qt::KeyboardModifiers(Qt::ControlModifier); });
        c.Item->Click();
        KeyState::SetModifierSource({});
        EXPECT_EQ(title, QLatin1String(c.Title));
        const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r?\n")));
        for (const QString& line : c.Lines)
            EXPECT_TRUE(lines.contains(line)) << c.Title << (c.Ctrl ? " (Ctrl)" : "") << ": " << line.toStdString();
    }
    w->mnuShowNACount->Click();
    // (A window without a main window may also have reported its activation.)
    ASSERT_FALSE(boxes.Requests().empty());
    EXPECT_EQ(boxes.Requests().back().Text, QStringLiteral("NoneAnswerCount: 0"));
}

TEST_F(KV610DevMain, SizesAndPositionsAreClearedOnlyWhileSchemeEditingIsOn)
{
    StartModel();
    TScopedRecordingMessageBoxes boxes;
    TfrmKV610Test_Main* w = OpenEmulated();
    EXPECT_FALSE(w->mmClearCtrlSizeAndPos->Enabled());
    w->mmClearCtrlSizeAndPos->Click();
    EXPECT_TRUE(boxes.Requests().empty());

    w->mnuEnableDiagramEdit->Click();
    EXPECT_TRUE(w->mnuEnableDiagramEdit->Checked());
    EXPECT_TRUE(w->mmClearCtrlSizeAndPos->Enabled());
    boxes.Answer({IDCANCEL});
    w->mmClearCtrlSizeAndPos->Click();
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, QStringLiteral("Confirm action"));
    EXPECT_EQ(boxes.Requests()[0].Text, QStringLiteral("Clear Only Size & Position of Controls?"));
    EXPECT_EQ(boxes.Requests()[0].Buttons(), MB_YESNOCANCEL);
    EXPECT_EQ(boxes.Requests()[0].DefaultButton(), IDNO);

    w->mnuEnableDiagramEdit->Click();
    EXPECT_FALSE(w->mmClearCtrlSizeAndPos->Enabled());
}

// The settings watcher runs on the first three pages only and while the window is active; the settings
// page asks the relay's password on its first entry, after which the access button shows the open lock
// until it is pressed again.
TEST_F(KV610DevMain, TheWatcherFollowsThePagesAndThePasswordGuardsTheSettingsOnce)
{
    StartModel();
    TScopedRecordingMessageBoxes boxes;
    TfrmKV610Test_Main* w = OpenEmulated();
    // In its work area, as in the program: a modal prompt does not deactivate the sub-window.
    TKV610DevMainHost host;
    Application()->SetMainWindow(&host);
    KVLib->SetMDIArea(host.Area);
    host.show();
    host.Area->addSubWindow(w)->show();
    ASSERT_NE(fInfo->ChekUstUpdate, nullptr);
    ASSERT_NE(fInfo->KVPassword, nullptr);
    TfrmMainPgc* pgc = Pgc(*w);
    const auto watching = [&] { return fInfo->ChekUstUpdate->Enabel(); };

    // The window may open on the measurement tab already: the first click leaves it, so the next is a change.
    ClickTab(*w, pgc->tsLog);
    ClickTab(*w, pgc->tsMeasurements);
    EXPECT_TRUE(watching());
    ClickTab(*w, pgc->tsLog);
    EXPECT_FALSE(watching());
    ClickTab(*w, pgc->tsMeasurements);
    EXPECT_TRUE(watching());
    w->FormDeactivate();
    EXPECT_FALSE(watching());
    ClickTab(*w, pgc->tsOscil);
    ClickTab(*w, pgc->tsMeasurements);
    EXPECT_TRUE(watching());

    // First entry of the settings page: the password, then the access button checked with image 2.
    EXPECT_FALSE(fInfo->KVPassword->Access());
    TypePassword(QStringLiteral("0007"));
    ClickTab(*w, pgc->tsSetting);
    ASSERT_TRUE(ProcessEventsUntil([&] { return fInfo->KVPassword->Access(); }, 5000));
    EXPECT_TRUE(w->actAccess->isChecked());
    EXPECT_EQ(w->actAccess->property("ImageIndex").toInt(), 2);
    // The settings page is the third the watcher runs on; the information page stops it again.
    EXPECT_TRUE(watching());
    ClickTab(*w, pgc->tsInfo);
    EXPECT_FALSE(watching());
    ClickTab(*w, pgc->tsSetting);
    EXPECT_TRUE(watching());
    // A second press drops the access.
    w->actAccess->trigger();
    EXPECT_FALSE(fInfo->KVPassword->Access());
    EXPECT_FALSE(w->actAccess->isChecked());
    EXPECT_EQ(w->actAccess->property("ImageIndex").toInt(), 1);
    // Entered again, the page asks nothing.
    ClickTab(*w, pgc->tsInfo);
    ClickTab(*w, pgc->tsSetting);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(fInfo->KVPassword->Access());
    delete fWindow.data();
    KVLib->SetMDIArea(nullptr);
    Application()->SetMainWindow(nullptr);
}

// Under "En" and "Ua" the processor-version prompts, the device menu and the status bar speak the language.
TEST_F(KV610DevMain, PromptsMenuCaptionsAndStatusBarInEnglishAndUkrainian)
{
    StartModel();
    struct TCase
    {
        const char* Language;
        const char* LanguageName;
        const char* Prompts[3]; // AssignCPUVersion, CPUVersionError, ApplyNewCPUVersion
        const char* SaveItem;
        const char* FactoryItem;
        const char* VersionPanel;
    };
    const TCase cases[] = {
        {"En",
         "English",
         {"CPU software version|New version", "CPU software version|Invalid software version. Digits only!",
          "CPU software version|Close the device window to apply the new software version?"},
         "Save all settings of KV610-Test",
         "Write factory settings to KV610-Test",
         "CPU software: 1.23"},
        {"Ua",
         "Українська",
         {"Версія ПЗ CPU|Нова версія", "Версія ПЗ CPU|Неприпустиме значення версії ПЗ. Тільки цифри!",
          "Версія ПЗ CPU|Закрити вікно пристрою, щоб застосувати нову версію ПЗ?"},
         "Зберегти всі уставки KV610-Test на ПК",
         "Записати заводські уставки до KV610-Test",
         "Версія ПЗ CPU: 1.23"},
    };
    const char* keys[] = {"AssignCPUVersion", "CPUVersionError", "ApplyNewCPUVersion"};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Language);
        ProgLanguage = {QString::fromUtf8(c.Language), QString::fromUtf8(c.LanguageName)};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(KVLib->LangStrFunc(QStringLiteral("MainProg"), QLatin1String(keys[i])),
                      QString::fromUtf8(c.Prompts[i]))
                << keys[i];
        TfrmKV610Test_Main* w = OpenEmulated();
        EXPECT_EQ(w->mmSaveUstToPC->Caption(), QString::fromUtf8(c.SaveItem));
        EXPECT_EQ(w->mmDefaultUstToDev->Caption(), QString::fromUtf8(c.FactoryItem));
        EXPECT_EQ(PanelText(*w, 2), QString::fromUtf8(c.VersionPanel));
        delete fWindow.data();
        fInfo.reset();
    }
}

// --- over a line ---

namespace {

class KV610DevMainOnTheLine : public KV610Model
{
protected:
    // Options of the simulator's faults.
    virtual QStringList Faults() const { return {}; }
    void SetUp() override
    {
        KV610Model::SetUp();
        StartModel();
        const QString why = TPtyModbusSlave::RelaySimUnavailable();
        if (!why.isEmpty()) FAIL() << why.toStdString();
        const QString copy = fSim.filePath("KV610Test.db");
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_KV610TEST_DB), copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({copy}, {}, {}, Faults());
        options.SlaveAddress = 5;
        ASSERT_TRUE(fLine.Start(options)) << fLine.Error().toStdString();
        fRtu.SetComSettings(TComSet{fLine.MasterPath(), br115200, psNone, db8, sb1, 3, 400});
        fRtu.Open();
        TKV610Test_DevInfo descriptor(false);
        descriptor.ModBusMap = fMap.get();
        fInfo.reset(static_cast<TKV610_RootInfo*>(descriptor.CreateDevInfo(5)));
        fInfo->Client->Connection()->SetRTU(&fRtu);
        fPrevious = TFileDialog::SetRunner([this](TFileDialog& D) {
            fTitles << D.Title();
            fFilters << D.Filter();
            if (fChosen.isEmpty()) return false;
            D.SetFileName(fChosen);
            return true;
        });
    }
    void TearDown() override
    {
        TFileDialog::SetRunner(fPrevious);
        delete fWindow.data();
        delete frmMBError();
        fInfo.reset();
        fRtu.Close();
        fLine.Stop();
        KV610Model::TearDown();
    }
    bool Idle()
    {
        return ProcessEventsUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }, 10000);
    }
    QString Log() const { return fLine.RelaySimLog().join('\n'); }
    qsizetype At(const char* Hex, qsizetype From = 0) const
    {
        return Log().indexOf(QStringLiteral(" %1 ").arg(QLatin1String(Hex)), From);
    }
    int Count(const char* Hex) const
    {
        return int(Log().count(QStringLiteral(" %1 ").arg(QLatin1String(Hex))));
    }
    TfrmKV610Test_Main& Open()
    {
        bool read = false;
        fInfo->SetOnAdditionalRegResive(TNotifyEvent([&read](QObject*) { read = true; }));
        fInfo->GetAdditionalReg();
        EXPECT_TRUE(ProcessEventsUntil([&] { return read; }, 10000)) << Log().toStdString();
        fInfo->OnLetterReadAllRegs.clear();
        fWindow = new TfrmKV610Test_Main(nullptr, fInfo.get());
        fInfo->GetPoVersion();
        EXPECT_TRUE(ProcessEventsUntil([&] { return fWindow->sb->Panel(2)->Text().endsWith("1.23"); }, 10000))
            << Log().toStdString();
        EXPECT_TRUE(Idle());
        return *fWindow;
    }
    static void Password()
    {
        WhenModal<TfrmPassword>([](TfrmPassword* f) {
            f->edtPassword->SetText(QStringLiteral("0007"));
            f->btnOk->Click();
        });
    }

    QTemporaryDir fSim;
    TPtyModbusSlave fLine;
    TMBRTUConnection fRtu;
    std::unique_ptr<TKV610_RootInfo> fInfo;
    QPointer<TfrmKV610Test_Main> fWindow;
    TFileDialog::TRunner fPrevious;
    QString fChosen;
    QStringList fTitles, fFilters;
};

} // namespace

TEST_F(KV610DevMainOnTheLine, EraseCommandsGoOutInOrderWithTheirGuardThenThePagesRefresh)
{
    TfrmKV610Test_Main& w = Open();
    EXPECT_EQ(w.Name(), QStringLiteral("frmKV610_TEST_DEV01_5"));
    EXPECT_EQ(w.Caption(), QStringLiteral("5. KV610-Test_12341100_Фидер 12_ПС Северная"));
    const qsizetype start = Log().size();
    w.mmCkearAll->Click();
    ASSERT_TRUE(ProcessEventsUntil([&] { return At("05 67 01 fe ff 00 14 7a", start) >= 0; }, 10000))
        << Log().toStdString();
    const qsizetype alarm = At("05 67 03 fe ff 00 15 c2", start);
    const qsizetype events = At("05 67 04 fe ff 00 14 b6", start);
    ASSERT_GE(alarm, 0);
    EXPECT_GT(events, alarm);
    EXPECT_GT(At("05 67 01 fe ff 00 14 7a", start), events);
    ASSERT_TRUE(Idle());
    // One each.
    w.mmClearLogEvent->Click();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Count("05 67 04 fe ff 00 14 b6"), 2);
    EXPECT_EQ(Count("05 67 03 fe ff 00 15 c2"), 1);
}

TEST_F(KV610DevMainOnTheLine, ASavedSettingsFileLoadsBackAndOnlyACompletedLoadIsApplied)
{
    TfrmKV610Test_Main& w = Open();
    TScopedRecordingMessageBoxes boxes;
    fChosen = fSim.filePath(QStringLiteral("KV610-Test.ust"));
    w.mmSaveUstToPCClick();
    ASSERT_TRUE(Idle());
    QFile file(fChosen);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << Log().toStdString();
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    EXPECT_TRUE(text.section(u'\n', 0, 0).contains(QStringLiteral("KV610-TEST-DEV01|1.23"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("UST_GRP01_MTZ1_I=$F401"))) << text.toStdString();
    ASSERT_FALSE(fTitles.isEmpty());
    EXPECT_EQ(fTitles.last(), QStringLiteral("Сохранить уставки в файл"));
    EXPECT_EQ(fFilters.last(), QStringLiteral("Уставки (*.ust)|*.ust"));
    EXPECT_EQ(fInfo->GetStorageStrValue(QStringLiteral("DataFlow\\UstToFile")), fSim.path());

    // Loaded back: the settings written, then the relay's apply command.
    const qsizetype start = Log().size();
    Password();
    w.mmLoadUstToKV610Click();
    ASSERT_TRUE(ProcessEventsUntil([&] { return At("05 67 02 fe ff 00 14 3e", start) >= 0; }, 15000))
        << Log().toStdString();
    const qsizetype write = At("05 10 01 00 00 01 02 01 f4", start);
    EXPECT_GE(write, 0) << Log().toStdString();
    EXPECT_GT(At("05 67 02 fe ff 00 14 3e", start), write);
    ASSERT_TRUE(Idle());

    // A file of another device is refused, one of another version declined: nothing applied.
    const int applied = Count("05 67 02 fe ff 00 14 3e");
    struct TRefused
    {
        const char* Head;
        int Answer;
    };
    for (const TRefused& c : {TRefused{"KV610-OTHER|1.23", IDOK}, TRefused{"KV610-TEST-DEV01|9.99", IDNO}}) {
        QFile other(fSim.filePath(QStringLiteral("other.ust")));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly | QIODevice::Truncate));
        other.write(QByteArray(c.Head) + "\r\nUST_GRP01_MTZ1_I=$F401\r\n");
        other.close();
        fChosen = other.fileName();
        const size_t asked = boxes.Requests().size();
        boxes.Answer({c.Answer, c.Answer, c.Answer});
        w.mmLoadUstToKV610Click();
        ASSERT_TRUE(ProcessEventsUntil([&] { return boxes.Requests().size() > asked; }, 10000)) << c.Head;
        ASSERT_TRUE(Idle());
        ProcessEventsUntil([] { return false; }, 200);
        EXPECT_EQ(Count("05 67 02 fe ff 00 14 3e"), applied) << c.Head << "\n" << Log().toStdString();
    }

    // Ctrl held: the file is read into a list and loaded from it.
    fChosen = fSim.filePath(QStringLiteral("KV610-Test.ust"));
    KeyState::SetModifierSource([] { return Qt::KeyboardModifiers(Qt::ControlModifier); });
    w.mmLoadUstToKV610Click();
    KeyState::SetModifierSource({});
    ASSERT_TRUE(ProcessEventsUntil([&] { return Count("05 67 02 fe ff 00 14 3e") == applied + 1; }, 15000))
        << Log().toStdString();

    QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
    w.resize(760, 480);
    QCoreApplication::processEvents();
    const QImage grab = w.grab().toImage();
    EXPECT_TRUE(ImageNotBlank(grab));
    EXPECT_TRUE(grab.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/kv610-devmain-pty.png")));
}

TEST_F(KV610DevMainOnTheLine, FactorySettingsAskThePasswordThenTheQuestion)
{
    TfrmKV610Test_Main& w = Open();
    TScopedRecordingMessageBoxes boxes;
    boxes.Answer({IDNO});
    Password();
    w.mmDefaultUstToDevClick();
    ASSERT_TRUE(ProcessEventsUntil([&] { return !boxes.Requests().empty(); }, 10000));
    EXPECT_EQ(boxes.Requests().front().Text,
              QStringLiteral("Все уставки в устройстве будут заменены заводскими значениями. Продолжить?"));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Count("05 67 02 fe ff 00 14 3e"), 0);

    boxes.Answer({IDYES});
    w.mmDefaultUstToDevClick();
    ASSERT_TRUE(ProcessEventsUntil([&] { return Count("05 67 02 fe ff 00 14 3e") == 1; }, 15000))
        << Log().toStdString();
    EXPECT_GE(At("05 10 01 00 00 01 02 00 64"), 0) << Log().toStdString();
}


namespace {

// The relay answers every multiple-register write 300 ms late.
class KV610DevMainOnASlowLine : public KV610DevMainOnTheLine
{
protected:
    QStringList Faults() const override { return {"--delay", "300", "--fault-functions", "0x10"}; }
    // The settings page's set point editor, the tab entered (the password on its first entry).
    TKVSpinEdit* SettingsEditor(TfrmKV610Test_Main& W, TfrmSettingsPage** Page)
    {
        if (fInfo->KVPassword && fInfo->KVPassword->IsFirst()) Password();
        ClickTab(W, Pgc(W)->tsSetting);
        auto* settings = W.findChild<TfrmDevSettings*>();
        if (!settings || !settings->frmLstPage) return nullptr;
        auto* chanel = qobject_cast<TfrmSettingsChanel*>(settings->frmLstPage->GetPage(0));
        *Page = chanel ? qobject_cast<TfrmSettingsPage*>(chanel->frmPage()) : nullptr;
        return *Page ? (*Page)->sb->findChild<TKVSpinEdit*>() : nullptr;
    }
    // The editor keeps its unsaved look until the relay's value is read back, so leaving the page at
    // once asks the save question: answered "go on without saving", as the save is on its way already.
    void GoOnWithoutSaving()
    {
        WhenModal<TfrmJumpAllow>([this](TfrmJumpAllow* f) {
            ++fAsked;
            f->btnNoSave->Click();
        });
    }

    int fAsked = 0;
};

} // namespace

// A save still on its way keeps its write and the apply command through a tab change, and a close
// waits for them before the window goes; neither asks about the value being written.
TEST_F(KV610DevMainOnASlowLine, ASaveInProgressSurvivesATabChangeAndDelaysTheClose)
{
    TfrmKV610Test_Main& w = Open();
    TScopedRecordingMessageBoxes boxes;
    TfrmSettingsPage* page = nullptr;
    TKVSpinEdit* spin = SettingsEditor(w, &page);
    ASSERT_NE(spin, nullptr);
    ASSERT_TRUE(ProcessEventsUntil([&] { return spin->Value() == 500 && fInfo->KVPassword->Access(); }, 10000))
        << Log().toStdString();
    ASSERT_TRUE(Idle());

    qsizetype start = Log().size();
    spin->SetValue(600);
    page->btnSave->Click();
    // The value on its way is no unsaved change: neither the tab change nor the close asks.
    GoOnWithoutSaving();
    ClickTab(w, Pgc(w)->tsInfo);
    EXPECT_EQ(fAsked, 0);
    EXPECT_EQ(Pgc(w)->pgc->ActivePage(), Pgc(w)->tsInfo);
    ASSERT_TRUE(ProcessEventsUntil([&] { return At("05 67 02 fe ff 00 14 3e", start) >= 0; }, 10000))
        << Log().toStdString();
    EXPECT_GT(At("05 67 02 fe ff 00 14 3e", start), At("05 10 01 00 00 01 02 02 58 84 ca", start));
    EXPECT_GE(At("05 10 01 00 00 01 02 02 58 84 ca", start), 0);
    ASSERT_TRUE(Idle());

    spin = SettingsEditor(w, &page);
    ASSERT_NE(spin, nullptr);
    ASSERT_TRUE(ProcessEventsUntil([&] { return spin->Value() == 600; }, 10000)) << Log().toStdString();
    start = Log().size();
    spin->SetValue(700);
    page->btnSave->Click();
    GoOnWithoutSaving();
    EXPECT_FALSE(w.close());
    EXPECT_EQ(fAsked, 0);
    EXPECT_FALSE(fWindow.isNull());
    ASSERT_TRUE(ProcessEventsUntil([&] { return fWindow.isNull(); }, 10000)) << Log().toStdString();
    EXPECT_GE(At("05 10 01 00 00 01 02 02 bc 84 81", start), 0) << Log().toStdString();
    EXPECT_GE(At("05 67 02 fe ff 00 14 3e", start), 0) << Log().toStdString();
}

#include "KV610DevMainTest.moc"

// The SCD import on the emulated relay (type code with 22 inputs): the wait window's caption comes
// from the language table and the wait window is gone once the import window shows; the window offers
// the relay's IED, DI23 is chosen for the received signal and "Сохранить в файл" writes the
// configuration built for the relay. Without an IED or with a listed page unselected nothing is saved.
TEST_F(KV610DevMain, TheScdImportOfTheEmulatedRelaySavesItsBinary)
{
    Run(Model(), "UPDATE RegData SET EmulData = X'0102020202030000' WHERE RegName = 'INFO_COD'");
    StartModel();
    TScopedRecordingMessageBoxes boxes;
    OpenEmulated();
    QTemporaryDir dir;
    TIECSCDParser parser;
    parser.Info = fInfo.get();
    EXPECT_EQ(parser.WaitFormCaption(), QStringLiteral("Чтение SCD файла..."));
    EXPECT_TRUE(parser.tblDataType->Active());
    EXPECT_EQ(parser.tblDataType->FieldCount(), 5);

    QStringList asked;
    QString answer = dir.filePath(QStringLiteral("station.bin"));
    const auto old = TFileDialog::SetRunner([&](TFileDialog& D) {
        asked << QStringList{D.Title(), D.DefaultExt(), D.Filter()}.join(';');
        D.SetFileName(answer);
        return !answer.isEmpty();
    });
    bool waitGone = false;
    QImage grab;
    WhenModal<TfrmSCDParser>([&](TfrmSCDParser* W) {
        waitGone = frmIECWaitForm.isNull();
        EXPECT_EQ(W->cbbIEDName->Text(), QStringLiteral("KV610_T1"));
        W->pgc->SetActivePage(W->tsResive);
        ScdAssign(*W->frmReceive, ScdLeaf(*W->frmReceive->tvDataSet), QStringLiteral("DI23"));
        grab = W->grab().toImage();
        W->btnSaveToBinFile->Click();
        W->btnCancel->Click();
    });
    parser.ParseSCDFile(QStringLiteral(VORNA_TEST_DATA_DIR "/scd/station.scd"));
    EXPECT_TRUE(waitGone);
    EXPECT_TRUE(parser.findChildren<TfrmSCDParser*>().isEmpty());
    EXPECT_TRUE(ImageNotBlank(grab));
    QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
    EXPECT_TRUE(grab.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/kv610-scd-import-emul.png")));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], QStringLiteral("Сохранить бинарный файл;.bin;Binary|*.bin"));

    TIEDItem* dev = parser.IEDList->Items.at(QStringLiteral("KV610_T1|S1|LD0"));
    EXPECT_EQ(dev->Inputs[0]->ToVDIInfo->LastLeaf()->ToVDI, QStringLiteral("DI23"));
    TToBin bin;
    bin.Init(parser.IEDList, dev, parser.SubNetworks[0], parser.SubNetworks[0], parser.SubNetworks[0],
             parser.TypeList);
    const QByteArray expected = bin.CreateBin();
    EXPECT_EQ(expected.size(), 203);
    QFile f(answer);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toHex(' '), expected.toHex(' '));
    f.close();
    EXPECT_TRUE(boxes.Requests().empty());

    TScdChoice choice;
    parser.WriteDataToFile(choice);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text, QStringLiteral("Устройство не выбрано"));
    EXPECT_EQ(boxes.Requests()[0].Caption, QStringLiteral("Внимание"));
    choice.IEDItem = dev;
    choice.GOOSESend = choice.Receive = {true, nullptr};
    choice.MMSSend = {true, &parser.SubNetworks[0]};
    try {
        parser.WriteDataToFile(choice);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Sub network not selected"));
    }
    answer.clear();
    choice.GOOSESend = choice.Receive = choice.MMSSend;
    parser.WriteDataToFile(choice); // cancelled
    EXPECT_EQ(asked.size(), 2);
    TFileDialog::SetRunner(old);
}

// The board settings window on the emulated relay's device: the board's registers come from the
// model's emulated rows, a saved speed goes into the model's copy and a new window shows it.
TEST_F(KV610DevMain, TheBoardSettingsOfTheEmulatedRelayAreSavedIntoItsModel)
{
    Run(Model(), "UPDATE RegData SET EmulData = X'0102020202030000' WHERE RegName = 'INFO_COD'");
    StartModel();
    TScopedRecordingMessageBoxes boxes;
    OpenEmulated();
    const auto settle = [this] {
        ProcessEventsUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }, 5000);
        SpinUntil([] { return false; }, 50);
    };
    QImage grab;
    {
        TfrmDezUdivuSettings w;
        w.SetInfo(fInfo.get());
        w.show();
        settle();
        TKVComboBox* speed = w.frm2RS485Settings->cbbSpeed;
        EXPECT_EQ(w.pgc->ActivePage(), w.ts2RS485);
        EXPECT_EQ(speed->Text(), QStringLiteral("115200"));
        for (int i = 0; i < speed->Items()->Count(); ++i)
            if (speed->Items()->Strings(i) == QStringLiteral("57600")) speed->SetItemIndex(i);
        speed->OnChange()(speed);
        ASSERT_TRUE(w.btnSave->Enabled());
        w.btnSave->Click();
        settle();
        EXPECT_FALSE(w.btnSave->Enabled());
        grab = w.grab().toImage();
        w.SetOldEmulEvents();
    }
    TFDConnection* db = fInfo->GetDevDBCon();
    EXPECT_EQ(db->ExecSQLScalar(QStringLiteral("SELECT hex(EmulData) FROM RegData WHERE RegName = ?1"),
                                {QStringLiteral("COM_2RS485_Speed")})
                  .toString(),
              QStringLiteral("03"));
    // Port 3, never shown, was written its own values.
    EXPECT_EQ(db->ExecSQLScalar(QStringLiteral("SELECT hex(EmulData) FROM RegData WHERE RegName = ?1"),
                                {QStringLiteral("COM_3RS485_OnOff")})
                  .toString(),
              QStringLiteral("00"));
    TfrmDezUdivuSettings again;
    again.SetInfo(fInfo.get());
    again.show();
    settle();
    EXPECT_EQ(again.frm2RS485Settings->cbbSpeed->Text(), QStringLiteral("57600"));
    again.SetOldEmulEvents();
    EXPECT_TRUE(boxes.Requests().empty());
    EXPECT_TRUE(ImageNotBlank(grab));
    QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
    EXPECT_TRUE(grab.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/kv610-board-settings-emul.png")));
}

// An emulated relay stands for the module relay too: the module menu comes from the model's storage and
// the board and Excel items stay, whereas a relay over a line without a module answer loses them.
TEST_F(KV610DevMain, AnEmulatedRelayOffersTheModuleMenuBesideTheBoardItems)
{
    StartModel();
    TScopedRecordingMessageBoxes boxes;
    TfrmKV610Test_Main& w = *OpenEmulated();
    w.FormShow();
    w.FormShow(); // a second showing adds no second menu
    int modules = 0;
    for (int i = 0; i < w.mm->Items()->Count(); ++i)
        modules += w.mm->Items()->Items(i)->Name() == QStringLiteral("mnuComModule");
    EXPECT_EQ(modules, 1);
    ASSERT_NE(w.mnuComModule, nullptr);
    EXPECT_EQ(w.mnuComModule->Caption(), QStringLiteral("COM-модуль"));
    ASSERT_EQ(w.mnuComModule->Count(), 1);
    EXPECT_EQ(w.mnuComModuleSettings->Name(), QStringLiteral("mnuComModuleSettings"));
    EXPECT_EQ(w.mnuComModuleSettings->Caption(), QStringLiteral("Настройки ..."));
    EXPECT_EQ(w.mmKV610->Items(4), w.mmS2); // after the factory-settings item
    EXPECT_TRUE(w.mmS2->IsLine());

    w.HideComDevMenuItems();
    for (TMenuItem* item : {w.mmS2, w.mnuExportUstToPC, w.mnuImportUstFromPC})
        EXPECT_TRUE(item->Visible()) << item->Name().toStdString();
    EXPECT_TRUE(boxes.Requests().empty());
}

TEST_F(KV610DevMainOnTheLine, HidingTheBoardItemsTakesTheExcelSubmenusAlongOnce)
{
    TfrmKV610Test_Main& w = Open();
    w.FormShow();
    // Without a module answer a relay over a line gets no module menu.
    EXPECT_EQ(w.mnuComModule, nullptr);
    EXPECT_TRUE(w.mmS2->Visible());
    w.HideComDevMenuItems();
    for (TMenuItem* item : {w.mmS2, w.mnuExportUstToPC, w.mnuImportUstFromPC})
        EXPECT_FALSE(item->Visible()) << item->Name().toStdString();
    // Once hidden, a second call leaves a submenu shown since then alone.
    w.mnuExportUstToPC->SetVisible(true);
    w.HideComDevMenuItems();
    EXPECT_TRUE(w.mnuExportUstToPC->Visible());
}
