// The KV61-E5P and KV61-E58 device windows, made by the model's descriptor as the program's lists make
// them, with the configuration and settings page trees the windows build from the shipped model database:
// in emulation and over a serial line to the relay simulator answering from a copy of the shipped model.
// Each run leaves pictures of both tabs in the build's artefacts folder.

#include "E5PFixture.h"

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/ufrm61_DBTreePage.h"
#include "KV61/KV61Forms/ufrmKV61_Common.h"
#include "KV61/KV61Forms/ufrmMain61_Pgc.h"
#include "ufrmKV61_E5P.h"
#include "ufrmKV61_E5P_Cfg_DI3.h"
#include "ufrmKV61_E5P_Config.h"
#include "ufrmKV61_E5P_Settings.h"
#include "uKV61_E58_DevInfo.h"
#include "uKV61_E5P_DevInfo.h"
#include "udmKV61_E5P_Config.h"

#include "ComCtrls.h"
#include "Forms.h"
#include "JvPageList.h"
#include "ModalDriver.h"
#include "TFDConnection.h"
#include "uKVPassword.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "PtyModbusSlave.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "TKVSpinEdit.h"
#include "TMBRTUConnection.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uMBLetters.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "MessageBoxService.h"
#include "ObjectHandles.h"
#include "TreeView.h"
#include "TestImages.h"
#include "uKVLib.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QImage>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <memory>

namespace {

// Answers the next password dialog with Text (empty: cancels it); a refused one is then cancelled.
void AnswerPassword(const QString& Text)
{
    WhenModal<TfrmPassword>([Text](TfrmPassword* d) {
        d->edtPassword->SetText(Text);
        if (!Text.isEmpty()) d->btnOk->Click();
        if (d->ModalResult() == mrNone) d->btnCancel->Click();
    });
}

class KV61E5PWindowPages : public E5PProgram
{
protected:
    void SetUp() override
    {
        E5PProgram::SetUp();
        fMain = std::make_unique<QWidget>();
        fMain->resize(1300, 950);
        Application()->SetMainWindow(fMain.get());
    }
    void TearDown() override
    {
        delete fWindow.data();
        fInfo.reset();
        fMap.reset();
        Application()->SetMainWindow(nullptr);
        fMain.reset();
        KV61::DestroyKV61_Lib();
        if (KVLib && KVLib->RTUConnection()) KVLib->RTUConnection()->Close();
        fLine.Stop();
        E5PProgram::TearDown();
    }

    // The window of a relay of the model (Emul: the emulated one) as the program's lists open it.
    void OpenWindow(bool Emul, bool Start = true, bool E58 = false)
    {
        if (Start) StartProgram(E58 ? 304 : 303);
        KV61::CreateKV61_Lib();
        if (E58) {
            fMap = KV61_E5X_ModBusMapClass<TKV61_E58_ModBusMap>()();
            TKV61_E58_DevInfo descriptor(Emul);
            descriptor.ModBusMap = fMap.get();
            Create(descriptor, Emul);
        } else {
            fMap = KV61_E5X_ModBusMapClass<TKV61_E5P_ModBusMap>()();
            TKV61_E5P_DevInfo descriptor(Emul);
            descriptor.ModBusMap = fMap.get();
            Create(descriptor, Emul);
        }
    }
    template <class TDescriptor> void Create(TDescriptor& Descriptor, bool Emul)
    {
        fInfo.reset(qobject_cast<TKV61Common_Info*>(Descriptor.CreateDevInfo(Emul ? 0 : 1)));
        ASSERT_TRUE(fInfo);
        fWindow = qobject_cast<TfrmKV61_DevMain*>(Descriptor.CreateDevForm(fMain.get(), fInfo.get()));
        ASSERT_TRUE(fWindow);
        fWindow->setParent(fMain.get());
        fWindow->setGeometry(0, 0, 1300, 950);
        fWindow->show();
        auto* window = qobject_cast<TfrmKV61_E5P*>(fWindow);
        ASSERT_NE(window, nullptr);
        fConfig = window->frmConfig;
        fSettings = window->frmSettings;
        ASSERT_NE(fConfig, nullptr);
        ASSERT_NE(fSettings, nullptr);
    }
    // Shows the tab as a click does, answering its password with Password, then the page, read.
    static void Show(TfrmMain61_Pgc* Pgc, TTabSheet* Tab, Tfrm61_DBTreePage* Tree, const QString& Page,
                     const QString& Password = QString())
    {
        if (Pgc->pgc->ActivePage() != Tab) {
            if (!Password.isNull()) AnswerPassword(Password);
            Pgc->pgc->TabBar()->setCurrentIndex(Tab->TabIndex());
        }
        if (!Tree->WasActive()) Tree->FirstActive();
        Tree->ActivatePageByName(Page, true);
        SpinUntil([Tree] { return !Tree->IsBusy(); }, 5000);
        Tree->KVUpdate();
        SpinUntil([Tree] { return !Tree->IsBusy(); }, 5000);
        SpinUntil([] { return QApplication::activeModalWidget() == nullptr; }, 3000);
    }
    static QWidget* PageOf(Tfrm61_DBTreePage* Tree, const QString& Name)
    {
        return Tree->findChild<QWidget*>(Name);
    }
    template <class T> static T* Bound(QWidget* Parent, const QString& RegName, int Bit = -1)
    {
        for (T* c : Parent->findChildren<T*>()) {
            if (c->property("RegName").toString() != RegName) continue;
            const QVariant bit = c->property("BitNumber");
            if (!bit.isValid() || bit.toInt() == Bit) return c;
        }
        return nullptr;
    }
    void KeepGrab(const QString& File)
    {
        QCoreApplication::processEvents();
        const QString dir = QStringLiteral(VORNA_BUILD_DIR "/artefacts");
        QDir().mkpath(dir);
        const QImage grab = fWindow->grab().toImage();
        EXPECT_TRUE(ImageNotBlank(grab)) << qPrintable(File);
        EXPECT_TRUE(grab.save(dir + u'/' + File));
    }

    // What both runs check: the pages of both tabs filled from the relay, with pictures.
    void CheckPages(const QString& Prefix)
    {
        TfrmMain61_Pgc* pgc = fWindow->MainPgc();
        Show(pgc, pgc->tsConfig, fConfig, "jvpg_Cfg_DI4", QStringLiteral("2222"));
        auto* inputs = PageOf(fConfig, "jvpg_Cfg_DI4");
        ASSERT_NE(inputs, nullptr);
        auto* frame = inputs->findChild<TfrmKV61_E5P_Cfg_DI3*>();
        ASSERT_NE(frame, nullptr);
        const QList<TGroupBox*> boxes = frame->findChildren<TGroupBox*>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(boxes.size(), 2);
        EXPECT_EQ(boxes[0]->Caption(), "Вход 4 — режим");
        EXPECT_EQ(boxes[1]->Caption(), "Параметры");
        auto* special = Bound<TKVComboBox>(frame, "DI4_Options", 4);
        ASSERT_NE(special, nullptr);
        EXPECT_EQ(frame->ComboTracker(), special);
        auto* delay = Bound<TKVSpinEdit>(frame, "DI4_T_Work");
        ASSERT_NE(delay, nullptr);
        EXPECT_TRUE(SpinUntil([&] { return delay->Text() == "0.10"; }, 5000)) << delay->Text().toStdString();
        EXPECT_EQ(special->ItemIndex(), 0);
        EXPECT_EQ(special->RegCaption()->Caption(), "Спец. функция");
        KeepGrab(Prefix + "-config-di4.png");

        Show(pgc, pgc->tsSetting, fSettings, "jvpg_Set_MTZ_1_1", QStringLiteral("1111"));
        auto* stage = PageOf(fSettings, "jvpg_Set_MTZ_1_1");
        ASSERT_NE(stage, nullptr);
        auto* stageFrame = stage->findChild<TfrmKV61_E5P_Cfg_DI3*>();
        ASSERT_NE(stageFrame, nullptr);
        const QList<TGroupBox*> stageBoxes = stageFrame->findChildren<TGroupBox*>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(stageBoxes.size(), 2);
        EXPECT_EQ(stageBoxes[0]->Caption(), "МТЗ-1 группа 1");
        EXPECT_EQ(stageBoxes[1]->Caption(), "Блокировки");
        auto* current = Bound<TKVSpinEdit>(stageFrame, "MTZ1_1_I_Work");
        ASSERT_NE(current, nullptr);
        EXPECT_TRUE(SpinUntil([&] { return current->Text() == "5.00"; }, 5000)) << current->Text().toStdString();
        EXPECT_NE(stageFrame->findChild<TButton*>(QStringLiteral("btnGroup7")), nullptr);
        fSettings->EventList()->Execute(nullptr);
        auto* characteristic = Bound<TKVComboBox>(stageFrame, "MTZ1_1_Char");
        ASSERT_NE(characteristic, nullptr);
        EXPECT_TRUE(SpinUntil([&] { return characteristic->Text() == "Нормально инверсная"; }, 5000))
            << characteristic->Text().toStdString();
        KeepGrab(Prefix + "-settings-mtz1.png");

        // The earth-fault page has no button 7.
        Show(pgc, pgc->tsSetting, fSettings, "jvpg_Set_ZNZ_1_1");
        ASSERT_NE(PageOf(fSettings, "jvpg_Set_ZNZ_1_1"), nullptr);
        auto* znz = PageOf(fSettings, "jvpg_Set_ZNZ_1_1")->findChild<TfrmKV61_E5P_Cfg_DI3*>();
        ASSERT_NE(znz, nullptr);
        EXPECT_EQ(znz->findChild<TButton*>(QStringLiteral("btnGroup7")), nullptr);
    }

    // The first stage's pickup current 6.00 saved from its page; the page reads it back.
    void SaveStageCurrent(const QString& Picture)
    {
        TfrmMain61_Pgc* pgc = fWindow->MainPgc();
        Show(pgc, pgc->tsSetting, fSettings, "jvpg_Set_MTZ_1_1");
        auto* current = Bound<TKVSpinEdit>(PageOf(fSettings, "jvpg_Set_MTZ_1_1"), "MTZ1_1_I_Work");
        ASSERT_NE(current, nullptr);
        ASSERT_TRUE(SpinUntil([&] { return current->Text() == "5.00"; }, 5000)) << current->Text().toStdString();
        current->SetValue(6.0);
        EXPECT_TRUE(fSettings->btnSave->Enabled());
        fSettings->btnSave->Click();
        EXPECT_TRUE(SpinUntil([&] { return !fSettings->btnSave->Enabled() && !fSettings->IsBusy(); }, 5000));
        fSettings->KVUpdate();
        SpinUntil([&] { return !fSettings->IsBusy(); }, 5000);
        EXPECT_EQ(current->Text(), "6.00");
        KeepGrab(Picture);
    }
    // The window of the relay simulator at slave 1 answering from a copy of the shipped model on which Sql
    // ran first.
    void OpenOverLine(const QString& Sql = QString(), bool E58 = false)
    {
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        const QString model = fData.filePath(QStringLiteral("relay.db"));
        ASSERT_TRUE(QFile::copy(E58 ? QStringLiteral(VORNA_BUILD_DIR "/bin/DevMap/KV61/KV61_E58.db")
                                    : QStringLiteral(VORNA_BUILD_DIR "/bin/DevMap/KV61/KV61_E5P.db"),
                                model));
        QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
        if (!Sql.isEmpty()) Run(model, Sql);
        ASSERT_TRUE(fLine.Start(TPtyModbusSlave::RelaySimOptions({model}, {}, fData.path())))
            << fLine.Error().toStdString();
        StartProgram(E58 ? 304 : 303);
        ASSERT_NE(KVLib->RTUConnection(), nullptr);
        KVLib->RTUConnection()->SetComSettings(TComSet{fLine.MasterPath(), br115200, psNone, db8, sb1, 3, 400});
        KVLib->RTUConnection()->Open();
        OpenWindow(false, false, E58);
        if (HasFatalFailure()) return;
        // The trees pick their number formats by the type code: it is read first.
        const QString spec = E58 ? QStringLiteral("11000030") : QStringLiteral("11000020");
        ASSERT_TRUE(SpinUntil([&] { return fInfo->Spec().trimmed() == spec; }, 5000)) << fInfo->Spec().toStdString();
    }
    // Answers the next password dialog with the wrong Text and cancels it; the flag tells it was refused.
    static std::shared_ptr<bool> RefusePassword(const QString& Text)
    {
        auto refused = std::make_shared<bool>(false);
        WhenModal<TfrmPassword>([refused, Text](TfrmPassword* d) {
            d->edtPassword->SetText(Text);
            d->btnOk->Click();
            *refused = d->ModalResult() == mrNone;
            d->btnCancel->Click();
        }, 500);
        return refused;
    }
    // The register writes (function 16) the simulator received from request From on.
    QStringList LineWrites(qsizetype From = 0) const
    {
        QStringList writes;
        for (const QString& frame : TPtyModbusSlave::WithoutRetries(fLine.RelaySimRequests()).mid(From))
            if (frame.mid(3, 2) == u"10") writes << frame;
        return writes;
    }
    // A fresh emulated window whose relay reports the type code Spec (blank-padded, as a relay sends a
    // shorter one). The code goes into the emulation data of the model copy the device object works on
    // before the window opens: a window opens on the tab that was in front when the last one closed, and
    // the settings tab builds its pages as it shows.
    void OpenWithSpec(const QString& Spec, bool E58 = false)
    {
        const QByteArray code = (Spec.toLatin1() + QByteArray(8, ' ')).left(8);
        OpenWithEmulData(QStringLiteral("INFO_COD"), code, E58);
        if (HasFatalFailure()) return;
        SpinUntil([&] { return fInfo->Spec().trimmed() == Spec; }, 3000);
        ASSERT_EQ(fInfo->Spec().trimmed(), Spec);
    }
    // A fresh emulated window whose relay holds Data in register RegName.
    void OpenWithEmulData(const QString& RegName, const QByteArray& Data, bool E58 = false)
    {
        if (!fWindow) OpenEmulatedAgain(E58);
        if (HasFatalFailure()) return;
        fInfo->ModBusMap()->DBCon->ExecSQL("UPDATE RegData SET EmulData = X'" + QString::fromLatin1(Data.toHex()) +
                                           "' WHERE RegName = '" + RegName + "'");
        OpenEmulatedAgain(E58);
    }
    // A window opens on the tab that was in front when the last one closed (a fresh program: the
    // measurement tab); a password that tab asks is cancelled. ConfigPassword given: the configuration
    // tab is then brought to the front and its question answered with it.
    void OpenEmulatedAgain(bool E58, const QString& ConfigPassword = QString())
    {
        delete fWindow.data();
        fInfo.reset();
        fMap.reset();
        KV61::DestroyKV61_Lib();
        // The window may open on the configuration tab, whose password is asked: cancelled here.
        auto asked = std::make_shared<bool>(false);
        auto armed = std::make_shared<bool>(true);
        WhenModal<TfrmPassword>(
            [asked, armed](TfrmPassword* d) {
                if (!*armed) return;
                *asked = true;
                d->btnCancel->Click();
            },
            1000);
        OpenWindow(true, !fStarted, E58);
        fStarted = true;
        if (HasFatalFailure()) return;
        TfrmMain61_Pgc* pgc = fWindow->MainPgc();
        // The stored tab is brought to the front once the page control has loaded.
        SpinUntil([pgc] { return !pgc->tmrLoad->isActive(); }, 5000);
        if (pgc->pgc->ActivePage() != pgc->tsMeasurements) SpinUntil([asked] { return *asked; }, 10000);
        *armed = false;
        if (ConfigPassword.isEmpty()) return;
        AnswerPassword(ConfigPassword);
        pgc->pgc->TabBar()->setCurrentIndex(pgc->tsConfig->TabIndex());
        SpinUntil([this] { return fConfig->Access() && !QApplication::activeModalWidget(); }, 3000);
    }
    // The settings tab in front with its password given, the frames built and page Name read.
    void ShowSettings(const QString& Name)
    {
        TfrmMain61_Pgc* pgc = fWindow->MainPgc();
        Show(pgc, pgc->tsSetting, fSettings, Name, QStringLiteral("1111"));
    }
    TTreeNode* NodeOf(Tfrm61_DBTreePage* Tree, const QString& Text) const
    {
        for (int i = 0; i < Tree->pgTreeView->Items()->Count(); ++i)
            if (Tree->pgTreeView->Items()->Item(i)->Text() == Text) return Tree->pgTreeView->Items()->Item(i);
        return nullptr;
    }
    QString TypeOf(const QString& RegName) const
    {
        TMBReg* reg = fSettings->DBLetter->Regs()->GetItemByName(RegName);
        return reg ? reg->RegTypeName() : QStringLiteral("<no register>");
    }
    // The node texts of a tree, top to bottom.
    static QStringList NodeTexts(Tfrm61_DBTreePage* Tree)
    {
        QStringList texts;
        for (int i = 0; i < Tree->pgTreeView->Items()->Count(); ++i)
            texts << Tree->pgTreeView->Items()->Item(i)->Text();
        return texts;
    }

    std::unique_ptr<QWidget> fMain;
    std::unique_ptr<TKV61_ModBusMap> fMap;
    std::unique_ptr<TKV61Common_Info> fInfo;
    QPointer<TfrmKV61_DevMain> fWindow;
    QPointer<TKV61_E5P_frmConfig> fConfig;
    QPointer<TKV61_E5P_frmSettings> fSettings;
    TPtyModbusSlave fLine;
    QTemporaryDir fData;
    bool fStarted = false;
};

} // namespace

TEST_F(KV61E5PWindowPages, TheEmulatedWindowShowsTheShippedPages)
{
    OpenWindow(true);
    if (HasFatalFailure()) return;
    // The trees as the model database describes them; firmware 3.07 has no second earth-fault stage.
    EXPECT_EQ(fConfig->pgPageList->PageCount(), 16);
    CheckPages(QStringLiteral("e5p-pages-emul"));
    // Node captions from the tabs' rows once the tree was first shown.
    EXPECT_EQ(NodeTexts(fConfig).mid(0, 6), QStringList({"Общие", "Общие", "Входы", "Вход 1", "Вход 2", "Вход 3"}));
    EXPECT_EQ(fSettings->pgPageList->PageCount(), 8);
    EXPECT_EQ(PageOf(fSettings, "jvpg_Set_ZNZ_2_1"), nullptr);
    EXPECT_NE(PageOf(fSettings, "jvpg_Set_ZNZ_1_2"), nullptr);
    SaveStageCurrent(QStringLiteral("e5p-settings.png"));
    TFDConnection* db = fInfo->ModBusMap()->DBCon;
    EXPECT_EQ(db->ExecSQLScalar(QStringLiteral("SELECT hex(EmulData) FROM RegData WHERE RegName = 'MTZ1_1_I_Work'"))
                  .toString(),
              "0258");
}

TEST_F(KV61E5PWindowPages, OverALineTheRelaySimulatorFillsTheShippedPages)
{
    OpenOverLine();
    if (HasFatalFailure()) return;
    CheckPages(QStringLiteral("e5p-pages-line"));
    SaveStageCurrent(QStringLiteral("e5p-settings-pty.png"));
    const QStringList requests = TPtyModbusSlave::WithoutRetries(fLine.RelaySimRequests());
    // The settings page read the settings password before it asked for it.
    EXPECT_TRUE(requests.contains("01 03 00 28 00 02 44 03")) << requests.join('\n').toStdString();
    EXPECT_EQ(requests.count("01 10 01 00 00 01 02 02 58 B6 0A"), 1) << requests.join('\n').toStdString();
}

TEST_F(KV61E5PWindowPages, OverALineEachTreeWritesOnlyBehindItsPasswordAndOnlyTheChangedBits)
{
    // Both option words carry bits the pages do not show: a hi-first one (the inputs') and a plain one.
    OpenOverLine("UPDATE RegData SET EmulData = X'1224' WHERE RegName = 'DI4_Options';"
                 "UPDATE RegData SET EmulData = X'1234' WHERE RegName = 'MTZ1_1_Block';");
    if (HasFatalFailure()) return;
    TfrmMain61_Pgc* pgc = fWindow->MainPgc();

    // A wrong settings password: the page stays read-only and Save writes nothing.
    auto refused = std::make_shared<bool>(false);
    WhenModal<TfrmPassword>([refused](TfrmPassword* d) {
        d->edtPassword->SetText(QStringLiteral("0000"));
        d->btnOk->Click();
        *refused = d->ModalResult() == mrNone;
        d->btnCancel->Click();
    }, 500);
    Show(pgc, pgc->tsSetting, fSettings, "jvpg_Set_MTZ_1_1");
    ASSERT_TRUE(SpinUntil([&] { return *refused && !QApplication::activeModalWidget(); }, 5000));
    EXPECT_FALSE(fSettings->Access());
    QWidget* stage = PageOf(fSettings, "jvpg_Set_MTZ_1_1");
    ASSERT_NE(stage, nullptr);
    auto* current = Bound<TKVSpinEdit>(stage, "MTZ1_1_I_Work");
    ASSERT_NE(current, nullptr);
    ASSERT_TRUE(SpinUntil([&] { return current->Text() == "5.00"; }, 5000)) << current->Text().toStdString();
    EXPECT_TRUE(current->property("ReadOnly").toBool());
    // Typed keys do not reach the value.
    for (const int key : {Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_6}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_6 ? QStringLiteral("6") : QString());
        QCoreApplication::sendEvent(current->LineEdit(), &press);
    }
    current->LineEdit()->editingFinished();
    EXPECT_EQ(current->Text(), "5.00");
    fSettings->btnSave->Click();
    SpinUntil([&] { return !fSettings->IsBusy() && !QApplication::activeModalWidget(); }, 3000);
    SpinUntil([] { return false; }, 300);
    EXPECT_TRUE(LineWrites().isEmpty()) << LineWrites().join('\n').toStdString();

    // The configuration password: the delay and one bit of the hi-first word go to the relay, the bits
    // the page does not show kept.
    Show(pgc, pgc->tsConfig, fConfig, "jvpg_Cfg_DI4", QStringLiteral("2222"));
    ASSERT_TRUE(SpinUntil([&] { return fConfig->Access() && !QApplication::activeModalWidget(); }, 5000));
    QWidget* input = PageOf(fConfig, "jvpg_Cfg_DI4");
    ASSERT_NE(input, nullptr);
    auto* delay = Bound<TKVSpinEdit>(input, "DI4_T_Work");
    auto* latch = Bound<TKVComboBox>(input, "DI4_Options", 2);
    ASSERT_TRUE(delay && latch);
    ASSERT_TRUE(SpinUntil([&] { return delay->Text() == "0.10"; }, 5000)) << delay->Text().toStdString();
    EXPECT_FALSE(delay->property("ReadOnly").toBool());
    EXPECT_EQ(latch->ItemIndex(), 1);
    qsizetype from = TPtyModbusSlave::WithoutRetries(fLine.RelaySimRequests()).size();
    delay->SetValue(0.5);
    latch->SetItemIndex(0);
    fConfig->btnSave->Click();
    EXPECT_TRUE(SpinUntil([&] { return LineWrites(from).size() >= 2 && !fConfig->IsBusy(); }, 5000));
    QStringList writes = LineWrites(from);
    EXPECT_EQ(writes.filter("01 10 00 7C 00 01 02 00 32 ").size(), 1) << writes.join('\n').toStdString();
    EXPECT_EQ(writes.filter("01 10 00 68 00 01 02 12 20 ").size(), 1) << writes.join('\n').toStdString();
    EXPECT_EQ(writes.size(), 2) << writes.join('\n').toStdString();
    fConfig->KVUpdate();
    SpinUntil([&] { return !fConfig->IsBusy(); }, 5000);
    EXPECT_EQ(delay->Text(), "0.50");
    EXPECT_EQ(latch->ItemIndex(), 0);

    // The settings password given: one bit of the plain word, which travels low byte first.
    Show(pgc, pgc->tsSetting, fSettings, "jvpg_Set_MTZ_1_1", QStringLiteral("1111"));
    ASSERT_TRUE(SpinUntil([&] { return fSettings->Access() && !QApplication::activeModalWidget(); }, 5000));
    auto* byInput2 = Bound<TKVComboBox>(stage, "MTZ1_1_Block", 1);
    ASSERT_NE(byInput2, nullptr);
    EXPECT_EQ(byInput2->ItemIndex(), 1);
    from = TPtyModbusSlave::WithoutRetries(fLine.RelaySimRequests()).size();
    byInput2->SetItemIndex(0);
    fSettings->btnSave->Click();
    EXPECT_TRUE(SpinUntil([&] { return !LineWrites(from).isEmpty() && !fSettings->IsBusy(); }, 5000));
    writes = LineWrites(from);
    EXPECT_EQ(writes.size(), 1) << writes.join('\n').toStdString();
    EXPECT_TRUE(writes.value(0).startsWith("01 10 01 31 00 01 02 10 34 ")) << writes.join('\n').toStdString();
    KeepGrab(QStringLiteral("e5p-settings-bits-pty.png"));
}

TEST_F(KV61E5PWindowPages, TheEmulatedE58WindowBuildsItsOwnTrees)
{
    OpenEmulatedAgain(true);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(fConfig->inherits("TKV61_E58_frmConfig"));
    EXPECT_TRUE(fSettings->inherits("TKV61_E58_frmSettings"));
    ShowSettings("jvpg_Set_MTZ_1_1");
    // Its own tree: the overcurrent stages only.
    EXPECT_EQ(fSettings->pgPageList->PageCount(), 6);
    SaveStageCurrent(QStringLiteral("e58-settings.png"));
}

TEST_F(KV61E5PWindowPages, ThePickupCurrentTakesTheNumberFormatOfTheTypeCode)
{
    // Character 1 the variant, character 7 the rated current; a variant "3" counts as rated current "0".
    const struct
    {
        const char* Spec;
        const char* Type;
    } cases[] = {{"11000020", "F4_I_MTZ_5A"},
                 {"11000010", "F4_I_MTZ_1A"},
                 {"31000010", "F4_I_MTZ_5A"},
                 // No item for rated current 5: the register keeps its own type.
                 {"11000050", "F4_I_MTZ_5A"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Spec);
        OpenWithSpec(QString::fromLatin1(c.Spec));
        if (HasFatalFailure()) return;
        ShowSettings("jvpg_Set_MTZ_1_1");
        EXPECT_EQ(TypeOf("MTZ1_1_I_Work"), c.Type);
    }
}

TEST_F(KV61E5PWindowPages, TheE58PageTakesNoNumberFormatFromAShortTypeCode)
{
    // Too short for a seventh character: no format applies, nothing is read past the code's end.
    for (const char* spec : {"11000010", "1100", ""}) {
        SCOPED_TRACE(spec);
        OpenWithSpec(QString::fromLatin1(spec), true);
        if (HasFatalFailure()) return;
        ShowSettings("jvpg_Set_MTZ_1_1");
        EXPECT_EQ(TypeOf("MTZ1_1_I_Work"), spec == QLatin1String("11000010") ? "F4_I_MTZ_1A" : "F4_I_MTZ_5A");
        // Straight through the handler too, with the stage's format entry.
        TMBReg* reg = fSettings->DBLetter->Regs()->GetItemByName(QStringLiteral("MTZ1_1_I_Work"));
        ASSERT_NE(reg, nullptr);
        TQueryList* group = fSettings->ZNZ_QueryList.GetItemList(QStringLiteral("SET_Start"));
        ASSERT_NE(group, nullptr);
        TQueryList* entry = group->GetItemList(QStringLiteral("2")) ? group->GetItemList(QStringLiteral("2"))
                                                                             ->GetItemList(QStringLiteral("MTZ"))
                                                                       : nullptr;
        ASSERT_NE(entry, nullptr);
        reg->SetRegTypeName(QStringLiteral("F4_I_MTZ_5A"));
        fSettings->Handle_With_ZNZ_QueryList(entry, reg);
        EXPECT_EQ(reg->RegTypeName(), spec == QLatin1String("11000010") ? "F4_I_MTZ_1A" : "F4_I_MTZ_5A");
        // The E58 page has no earth-fault handling.
        EXPECT_FALSE(fSettings->OnCustomValueChange.Assigned());
    }
}

TEST_F(KV61E5PWindowPages, TheEarthFaultCurrentFollowsItsCharacteristic)
{
    OpenWithSpec(QStringLiteral("11000020"));
    if (HasFatalFailure()) return;
    ShowSettings("jvpg_Set_ZNZ_1_1");
    EXPECT_EQ(fSettings->dmConfig->ZNZ_Num_Type_Name, "F4_I_ZNZ2_Work");
    EXPECT_EQ(fSettings->dmConfig->ZNZ_List_Type_Name, "ZNZ_Char_2");
    QWidget* page = PageOf(fSettings, "jvpg_Set_ZNZ_1_1");
    ASSERT_NE(page, nullptr);
    auto* characteristic = Bound<TKVComboBox>(page, "ZNZ1_1_Work");
    auto* current = Bound<TKVSpinEdit>(page, "ZNZ1_1_I_Work");
    ASSERT_NE(characteristic, nullptr);
    ASSERT_NE(current, nullptr);
    ASSERT_TRUE(fSettings->OnCustomValueChange.Assigned());

    // The combo's index as a code: 2 the fourth range, none the first. (The list has four items; an index
    // of 4 and more is code -4 and beyond, below.)
    const struct
    {
        int Index;
        const char* Type;
    } changes[] = {{2, "F4_I_ZNZ4_Work"}, {-1, "F4_I_ZNZ1_Work"}, {0, "F4_I_ZNZ3_Work"}};
    for (const auto& c : changes) {
        SCOPED_TRACE(c.Index);
        characteristic->SetItemIndex(c.Index);
        fSettings->OnCustomValueChange(characteristic);
        EXPECT_EQ(TypeOf("ZNZ1_1_I_Work"), c.Type);
    }

    // The codes straight: 0, -1, -2, -3 the table's 3, 2, 4, 1; 1, 2 and 5 the types 1, 2 and 4; others none.
    const struct
    {
        int Code;
        const char* Type;
    } codes[] = {{0, "F4_I_ZNZ3_Work"}, {-1, "F4_I_ZNZ2_Work"}, {-2, "F4_I_ZNZ4_Work"}, {-3, "F4_I_ZNZ1_Work"},
                 {-4, "F4_I_ZNZ1_Work"}, {1, "F4_I_ZNZ1_Work"}, {2, "F4_I_ZNZ2_Work"}, {5, "F4_I_ZNZ4_Work"},
                 {7, "F4_I_ZNZ4_Work"}};
    for (const auto& c : codes) {
        SCOPED_TRACE(c.Code);
        fSettings->Apply_Num_Type_By_Code(current, c.Code);
        EXPECT_EQ(TypeOf("ZNZ1_1_I_Work"), c.Type);
    }

    // Another rated current: no handler, the range stays.
    OpenWithSpec(QStringLiteral("11000050"));
    if (HasFatalFailure()) return;
    ShowSettings("jvpg_Set_ZNZ_1_1");
    EXPECT_FALSE(fSettings->OnCustomValueChange.Assigned());
    EXPECT_EQ(fSettings->dmConfig->ZNZ_Num_Type_Name, "F4_I_ZNZ3_Work");
}

TEST_F(KV61E5PWindowPages, ARatedCurrentWithoutEarthFaultRangesStopsTheSettingsTab)
{
    OpenWithSpec(QStringLiteral("11000090"));
    if (HasFatalFailure()) return;
    QStringList errors;
    const TExceptionHandler previous =
        SetApplicationExceptionHandler([&](const Exception& e) { errors << e.Message(); });
    TfrmMain61_Pgc* pgc = fWindow->MainPgc();
    AnswerPassword(QStringLiteral("1111"));
    pgc->pgc->TabBar()->setCurrentIndex(pgc->tsSetting->TabIndex());
    SpinUntil([&] { return !errors.isEmpty(); }, 5000);
    SpinUntil([] { return QApplication::activeModalWidget() == nullptr; }, 3000);
    SetApplicationExceptionHandler(previous);
    EXPECT_EQ(errors.value(0), "ZNZ_TypeName is empty");
    EXPECT_EQ(fSettings->pgPageList->PageCount() > 0 ? PageOf(fSettings, "jvpg_Set_MTZ_1_1")->findChild<TfrmKV61_E5P_Cfg_DI3*>()
                                                     : nullptr,
              nullptr);
}

TEST_F(KV61E5PWindowPages, TheConfigurationTreePopUpInspectsAndDeletesPages)
{
    OpenEmulatedAgain(false, QStringLiteral("2222"));
    if (HasFatalFailure()) return;
    TfrmMain61_Pgc* pgc = fWindow->MainPgc();
    Show(pgc, pgc->tsConfig, fConfig, "jvpg_Cfg_DI4");
    ASSERT_TRUE(fConfig->Access());
    TScopedRecordingMessageBoxes boxes;
    const auto lastBox = [&] { return boxes.Requests().empty() ? QString() : boxes.Requests().back().Text; };
    TTreeNode* input4 = NodeOf(fConfig, "Вход 4");
    ASSERT_NE(input4, nullptr);
    QWidget* page4 = PageOf(fConfig, "jvpg_Cfg_DI4");
    ASSERT_NE(page4, nullptr);
    // A node whose page index lies past the page list.
    TTreeNode* stray = fConfig->pgTreeView->Items()->AddChild(nullptr, QStringLiteral("Лишний"));
    TJvPageListTreeView::SetPageIndexOf(stray, 99);

    const QString index4 = QString::number(qobject_cast<TJvStandardPage*>(page4)->PageIndex());
    fConfig->GetPageIndex(input4);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Вход 4: ") + index4 +
                                   QStringLiteral(", jvpg_Cfg_DI4, frmKV61_E5P_Cfg_DI3_\\d+$"))
                    .match(lastBox())
                    .hasMatch())
        << lastBox().toStdString();
    const struct
    {
        void (TKV61_E5P_frmConfig::*Command)(TTreeNode*);
        const char* Text;
    } strays[] = {{&TKV61_E5P_frmConfig::GetPageIndex, "Лишний: 99, <Uknown Page>, <Uknown Control>"},
                  {&TKV61_E5P_frmConfig::GoToLinkPage, "Page not found: 99"},
                  {&TKV61_E5P_frmConfig::DeleteRootControl, "Page not found: 99"}};
    for (const auto& c : strays) {
        (fConfig->*c.Command)(stray);
        EXPECT_EQ(lastBox(), c.Text);
    }
    fConfig->CopyNodesTextToClipboard();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("Вход 4")));
    const std::size_t shown = boxes.Requests().size();
    fConfig->mnuSavetoFile->trigger();
    EXPECT_EQ(boxes.Requests().size(), shown);

    // Deleting the frame forgets its container and special control; the page, then another, still save.
    fConfig->DeleteRootControl(input4);
    EXPECT_EQ(page4->findChild<TfrmKV61_E5P_Cfg_DI3*>(), nullptr);
    EXPECT_EQ(fConfig->Containers()->IndexOf(QStringLiteral("jvpg_Cfg_DI4")), -1);
    EXPECT_FALSE(fConfig->SpecialObjDic.contains(page4));
    fConfig->DeleteRootControl(input4);
    EXPECT_EQ(lastBox(), "Error: Page.ControlCount = 0");
    fConfig->UpdateBySpecialControl(nullptr);
    fConfig->SaveChangeEvent(nullptr);
    fConfig->KVUpdate();
    SpinUntil([&] { return !fConfig->IsBusy(); }, 5000);
    Show(pgc, pgc->tsConfig, fConfig, "jvpg_Cfg_DI3");
    auto* delay3 = Bound<TKVSpinEdit>(PageOf(fConfig, "jvpg_Cfg_DI3"), "DI3_T_Work");
    ASSERT_NE(delay3, nullptr);
    delay3->SetValue(0.2);
    fConfig->SaveChangeEvent(nullptr);
    EXPECT_TRUE(SpinUntil([&] { return !fConfig->IsBusy() && fInfo->ModBusMap()->DBCon->ExecSQLScalar(
        QStringLiteral("SELECT hex(EmulData) FROM RegData WHERE RegName = 'DI3_T_Work'")).toString() == "0014"; }, 5000));
}

TEST_F(KV61E5PWindowPages, TheE58ConfigurationSaveTakesTheTextStillBeingTyped)
{
    OpenEmulatedAgain(true, QStringLiteral("2222"));
    if (HasFatalFailure()) return;
    TfrmMain61_Pgc* pgc = fWindow->MainPgc();
    Show(pgc, pgc->tsConfig, fConfig, "jvpg_Cfg_DI4");
    ASSERT_TRUE(fConfig->Access());
    auto* delay = Bound<TKVSpinEdit>(PageOf(fConfig, "jvpg_Cfg_DI4"), "DI4_T_Work");
    ASSERT_NE(delay, nullptr);
    ASSERT_TRUE(SpinUntil([&] { return delay->Text() == "0.10"; }, 5000));
    QLineEdit* line = delay->LineEdit();
    QWidget* editor = delay->Editor();
    ASSERT_NE(line, nullptr);
    ASSERT_NE(editor, nullptr);
    fMain->show();
    // The editor takes the focus (the offscreen platform activates the window on request).
    const auto focused = [&] { return delay->isAncestorOf(QApplication::focusWidget()); };
    ASSERT_TRUE(SpinUntil([&] { fMain->activateWindow(); editor->setFocus(); return focused(); }, 2000));
    // Typed, not yet committed: the editor still holds the focus.
    line->selectAll();
    line->insert(QStringLiteral("0.50"));
    ASSERT_TRUE(focused());
    // The save itself, as any caller but the Save button runs it (the button's handler takes the focus
    // on its own).
    fConfig->SaveChange();
    EXPECT_TRUE(SpinUntil([&] { return !fConfig->IsBusy() && fInfo->ModBusMap()->DBCon->ExecSQLScalar(
        QStringLiteral("SELECT hex(EmulData) FROM RegData WHERE RegName = 'DI4_T_Work'")).toString() == "0032"; }, 5000))
        << fInfo->ModBusMap()->DBCon->ExecSQLScalar(
               QStringLiteral("SELECT hex(EmulData) FROM RegData WHERE RegName = 'DI4_T_Work'")).toString().toStdString();
}

TEST_F(KV61E5PWindowPages, OverALineTheE58PageWritesOnlyBehindItsPasswords)
{
    OpenOverLine(QString(), true);
    if (HasFatalFailure()) return;
    TfrmMain61_Pgc* pgc = fWindow->MainPgc();

    // A wrong settings password: the page stays read-only and Save writes nothing.
    const std::shared_ptr<bool> refused = RefusePassword(QStringLiteral("0000"));
    Show(pgc, pgc->tsSetting, fSettings, "jvpg_Set_MTZ_1_1");
    ASSERT_TRUE(SpinUntil([&] { return *refused && !QApplication::activeModalWidget(); }, 5000));
    EXPECT_FALSE(fSettings->Access());
    auto* current = Bound<TKVSpinEdit>(PageOf(fSettings, "jvpg_Set_MTZ_1_1"), "MTZ1_1_I_Work");
    ASSERT_NE(current, nullptr);
    ASSERT_TRUE(SpinUntil([&] { return current->Text() == "5.00"; }, 5000)) << current->Text().toStdString();
    EXPECT_TRUE(current->property("ReadOnly").toBool());
    fSettings->btnSave->Click();
    SpinUntil([&] { return !fSettings->IsBusy() && !QApplication::activeModalWidget(); }, 3000);
    SpinUntil([] { return false; }, 300);
    EXPECT_TRUE(LineWrites().isEmpty()) << LineWrites().join('\n').toStdString();
    EXPECT_TRUE(TPtyModbusSlave::WithoutRetries(fLine.RelaySimRequests()).contains("01 03 00 28 00 02 44 03"));

    // "1111": the pickup current goes to the relay in one write and reads back.
    pgc->pgc->TabBar()->setCurrentIndex(pgc->tsMeasurements->TabIndex());
    SpinUntil([] { return false; }, 100);
    Show(pgc, pgc->tsSetting, fSettings, "jvpg_Set_MTZ_1_1", QStringLiteral("1111"));
    ASSERT_TRUE(fSettings->Access());
    SaveStageCurrent(QStringLiteral("e58-settings-pty.png"));
    EXPECT_EQ(LineWrites(), QStringList({"01 10 01 00 00 01 02 02 58 B6 0A"}));

    // The configuration asks its own password; the input's delay is written the same way.
    Show(pgc, pgc->tsConfig, fConfig, "jvpg_Cfg_DI4", QStringLiteral("2222"));
    ASSERT_TRUE(SpinUntil([&] { return fConfig->Access() && !QApplication::activeModalWidget(); }, 5000));
    auto* delay = Bound<TKVSpinEdit>(PageOf(fConfig, "jvpg_Cfg_DI4"), "DI4_T_Work");
    ASSERT_NE(delay, nullptr);
    ASSERT_TRUE(SpinUntil([&] { return delay->Text() == "0.10"; }, 5000)) << delay->Text().toStdString();
    const qsizetype from = TPtyModbusSlave::WithoutRetries(fLine.RelaySimRequests()).size();
    delay->SetValue(0.5);
    fConfig->btnSave->Click();
    EXPECT_TRUE(SpinUntil([&] { return !LineWrites(from).isEmpty() && !fConfig->IsBusy(); }, 5000));
    const QStringList writes = LineWrites(from);
    EXPECT_EQ(writes.size(), 1) << writes.join('\n').toStdString();
    EXPECT_TRUE(writes.value(0).startsWith("01 10 00 7C 00 01 02 00 32 ")) << writes.join('\n').toStdString();
}

TEST_F(KV61E5PWindowPages, EachTreeGivesItsPagesTheAccessOfItsOwnPassword)
{
    OpenEmulatedAgain(false);
    if (HasFatalFailure()) return;
    TfrmMain61_Pgc* pgc = fWindow->MainPgc();
    // 1 read-only, 0 editable, -1 no such editor on the page.
    const auto readOnly = [](Tfrm61_DBTreePage* Tree, const QString& Page, const QString& RegName) {
        QWidget* page = PageOf(Tree, Page);
        auto* edit = page ? Bound<TKVSpinEdit>(page, RegName) : nullptr;
        return edit ? int(edit->property("ReadOnly").toBool()) : -1;
    };

    // The settings password does not open the configuration: every page shown stays read-only.
    const std::shared_ptr<bool> refused = RefusePassword(QStringLiteral("1111"));
    Show(pgc, pgc->tsConfig, fConfig, "jvpg_Cfg_DI4");
    ASSERT_TRUE(SpinUntil([&] { return *refused && !QApplication::activeModalWidget(); }, 5000));
    EXPECT_FALSE(fConfig->Access());
    EXPECT_EQ(1, readOnly(fConfig, "jvpg_Cfg_DI4", "DI4_T_Work"));
    Show(pgc, pgc->tsConfig, fConfig, "jvpg_Cfg_DI3");
    EXPECT_EQ(1, readOnly(fConfig, "jvpg_Cfg_DI3", "DI3_T_Work"));

    // Its own one does; a page shown next takes that access.
    pgc->pgc->TabBar()->setCurrentIndex(pgc->tsMeasurements->TabIndex());
    SpinUntil([] { return false; }, 100);
    Show(pgc, pgc->tsConfig, fConfig, "jvpg_Cfg_DI5", QStringLiteral("2222"));
    EXPECT_TRUE(fConfig->Access());
    EXPECT_EQ(0, readOnly(fConfig, "jvpg_Cfg_DI5", "DI5_T_Work"));

    // The settings tree the same with "1111", page by page.
    Show(pgc, pgc->tsSetting, fSettings, "jvpg_Set_MTZ_1_1", QStringLiteral("1111"));
    EXPECT_TRUE(fSettings->Access());
    EXPECT_EQ(0, readOnly(fSettings, "jvpg_Set_MTZ_1_1", "MTZ1_1_I_Work"));
    Show(pgc, pgc->tsSetting, fSettings, "jvpg_Set_MTZ_2_2");
    EXPECT_EQ(0, readOnly(fSettings, "jvpg_Set_MTZ_2_2", "MTZ2_2_I_Work"));
}

TEST_F(KV61E5PWindowPages, TheSettingsTreeDropsTheStagesTheFirmwareLacks)
{
    // "ZNZ_2_1|4": the second earth-fault stage needs firmware 4; a node "X|5" firmware 5.
    const struct
    {
        const char* Version;
        int Major, Pages;
        bool SecondEarthFault;
        const char* NeedsFive;
    } cases[] = {{"0307", 3, 8, false, ""}, {"0400", 4, 10, true, ""}, {"0500", 5, 10, true, "X"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Version);
        OpenWithEmulData(QStringLiteral("INFO_VERPO"), QByteArray::fromHex(c.Version));
        if (HasFatalFailure()) return;
        ASSERT_TRUE(SpinUntil([&] { return fInfo->GetPoVersionInt(0) == c.Major; }, 3000)) << fInfo->GetPoVersionInt(0);
        ShowSettings("jvpg_Set_MTZ_1_1");
        EXPECT_EQ(fSettings->pgPageList->PageCount(), c.Pages);
        for (const char* page : {"jvpg_Set_ZNZ_2_1", "jvpg_Set_ZNZ_2_2"})
            EXPECT_EQ(PageOf(fSettings, page) != nullptr, c.SecondEarthFault) << page;
        EXPECT_NE(PageOf(fSettings, "jvpg_Set_ZNZ_1_2"), nullptr);
        // The pruner asks with the node's level in the high word; the builder without it keeps the name.
        EXPECT_EQ(fSettings->StrValueByNameAndLevelFunc(QStringLiteral("X|5"), 2u << 16), c.NeedsFive);
        EXPECT_EQ(fSettings->StrValueByNameAndLevelFunc(QStringLiteral("X|5"), 2u), "X");
        EXPECT_EQ(fSettings->StrValueByNameAndLevelShort(QStringLiteral("X|5"), 2u << 16), "X");
    }
}

TEST_F(KV61E5PWindowPages, WithoutCreateGroupsTheConfigurationPagesStayEmpty)
{
    // A copy of the model with the option off, and a family forms row for the page's Save button.
    Run(ProgFile("DevMap/KV61/KV61_E5P.db"),
        "UPDATE Storage SET Value = replace(Value, 'CreateGroups' || char(10) || char(9) || '1',"
        " 'CreateGroups' || char(10) || char(9) || '0') WHERE Section = 'frmConfig' AND \"Key\" = 'Options'");
    Run(ProgFile("KV610Forms.db"), QStringLiteral("INSERT INTO Storage (Section, \"Key\", SubKey, Value, Comments) "
                                                  "VALUES ('frmConfig', 'btnSave', 'Caption', 'Записать', 's')"));
    OpenEmulatedAgain(false);
    if (HasFatalFailure()) return;
    TfrmMain61_Pgc* pgc = fWindow->MainPgc();
    // Pages without registers read nothing, so the password (asked after the first read) is not.
    WhenModal<TfrmPassword>([](TfrmPassword* d) { d->btnCancel->Click(); }, 1000);
    Show(pgc, pgc->tsConfig, fConfig, "jvpg_Cfg_DI4");
    EXPECT_EQ(fConfig->btnSave->Caption(), "Записать");
    ASSERT_EQ(fConfig->pgPageList->PageCount(), 16);
    for (int i = 0; i < fConfig->pgPageList->PageCount(); ++i)
        EXPECT_EQ(fConfig->pgPageList->Pages(i)->ControlCount(), 0) << i;
    EXPECT_TRUE(fConfig->SpecialObjDic.isEmpty());
    // The tree and its captions are there all the same.
    EXPECT_NE(NodeOf(fConfig, "Вход 4"), nullptr);
}

TEST_F(KV61E5PWindowPages, AnInputsSpecialFunctionHidesItsParametersAndDisablesItsOtherEditors)
{
    // A copy of the model whose mode group holds the input's delay too: the special combo then governs
    // an editor of its own group besides the parameters' box.
    Run(ProgFile("DevMap/KV61/KV61_E5P.db"),
        "UPDATE CtrlGroups SET GrpName = 'DI_Special' WHERE GrpName = 'DI_Params' AND RegName = 'DI!_T_Work'");
    OpenEmulatedAgain(false, QStringLiteral("2222"));
    if (HasFatalFailure()) return;
    TfrmMain61_Pgc* pgc = fWindow->MainPgc();
    Show(pgc, pgc->tsConfig, fConfig, "jvpg_Cfg_DI4");
    ASSERT_TRUE(fConfig->Access());
    auto* frame = PageOf(fConfig, "jvpg_Cfg_DI4")->findChild<TfrmKV61_E5P_Cfg_DI3*>();
    ASSERT_NE(frame, nullptr);
    const QList<TGroupBox*> boxes = frame->findChildren<TGroupBox*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(boxes.size(), 2);
    ASSERT_EQ(boxes[1]->Caption(), "Параметры");
    auto* special = Bound<TKVComboBox>(frame, "DI4_Options", 4);
    auto* delay = Bound<TKVSpinEdit>(boxes[0], "DI4_T_Work");
    ASSERT_TRUE(special && delay);
    ASSERT_EQ(fConfig->SpecialObjDic.value(PageOf(fConfig, "jvpg_Cfg_DI4")), special);
    // The combo's index as the user picks it: only 1 (the function on) hides and disables.
    for (const int index : {1, 0, 1, -1}) {
        SCOPED_TRACE(index);
        special->SetItemIndex(index);
        fConfig->OnCustomValueChange(special);
        EXPECT_EQ(boxes[1]->isHidden(), index == 1);
        EXPECT_EQ(delay->Enabled(), index != 1);
        EXPECT_TRUE(special->Enabled());
    }
    // Input 2 has no such control.
    Show(pgc, pgc->tsConfig, fConfig, "jvpg_Cfg_DI2");
    EXPECT_EQ(fConfig->SpecialObjDic.value(PageOf(fConfig, "jvpg_Cfg_DI2")), nullptr);
}

TEST_F(KV61E5PWindowPages, AfterTheFirstReadTheCharacteristicButtonNamesTheStagesCharacteristic)
{
    OpenEmulatedAgain(false);
    if (HasFatalFailure()) return;
    // The settings pages take their ranges by the type code: it is read first.
    ASSERT_TRUE(SpinUntil([&] { return fInfo->Spec().trimmed() == u"11000020"; }, 5000));
    ShowSettings("jvpg_Set_MTZ_1_1");
    auto* characteristic = Bound<TKVComboBox>(PageOf(fSettings, "jvpg_Set_MTZ_1_1"), "MTZ1_1_Char");
    ASSERT_NE(characteristic, nullptr);
    // The button beside the combo; its hint comes from the page's event list run after the read.
    auto* button = qobject_cast<TControl*>(ObjectFromHandle(TObjectHandle(characteristic->Tag())));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(SpinUntil([&] { return button->Hint() == "Нормально инверсная"; }, 3000)) << button->Hint().toStdString();
}

TEST_F(KV61E5PWindowPages, AWindowOpeningOnItsSettingsTabWaitsForTheTypeCode)
{
    // This window closes with its settings tab in front: the next one of the model opens on it.
    OpenEmulatedAgain(false);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(SpinUntil([&] { return fInfo->Spec().trimmed() == u"11000020"; }, 5000));
    ShowSettings("jvpg_Set_MTZ_1_1");
    QStringList errors;
    const TExceptionHandler previous =
        SetApplicationExceptionHandler([&](const Exception& e) { errors << e.Message(); });
    // The next window's relay gives its type code (Code) only later, or (empty) never.
    const auto reopen = [&](const char* Code) {
        fInfo->ModBusMap()->DBCon->ExecSQL(
            QStringLiteral("UPDATE RegData SET EmulData = X'2020202020202020' WHERE RegName = 'INFO_COD'"));
        delete fWindow.data();
        fInfo.reset();
        fMap.reset();
        KV61::DestroyKV61_Lib();
        errors.clear();
        OpenWindow(true, false);
        if (HasFatalFailure()) return;
        TfrmMain61_Pgc* pgc = fWindow->MainPgc();
        ASSERT_TRUE(SpinUntil([&] { return pgc->pgc->ActivePage() == pgc->tsSetting; }, 5000));
        SpinUntil([] { return false; }, 300);
        EXPECT_FALSE(fSettings->WasActive());
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        if (!*Code) return;
        fInfo->ModBusMap()->DBCon->ExecSQL(QStringLiteral("UPDATE RegData SET EmulData = X'%1' WHERE RegName = 'INFO_COD'")
                                               .arg(QString::fromLatin1(QByteArray(Code).toHex())));
        WhenModal<TfrmPassword>([](TfrmPassword* d) {
            d->edtPassword->SetText(QStringLiteral("1111"));
            d->btnOk->Click();
        }, 500);
        fInfo->ReadAllRegs();
    };

    // The code arrives: the pages are built with its ranges, then read, then the password is asked.
    reopen("11000020");
    if (HasFatalFailure()) return;
    EXPECT_TRUE(SpinUntil([&] { return fSettings->WasActive() && fSettings->Access(); }, 5000));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(fSettings->dmConfig->ZNZ_Num_Type_Name, "F4_I_ZNZ2_Work");
    ASSERT_NE(PageOf(fSettings, "jvpg_Set_MTZ_1_1"), nullptr);
    auto* current = Bound<TKVSpinEdit>(PageOf(fSettings, "jvpg_Set_MTZ_1_1"), "MTZ1_1_I_Work");
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(SpinUntil([&] { return current->Text() == "5.00"; }, 3000)) << current->Text().toStdString();
    EXPECT_FALSE(current->property("ReadOnly").toBool());

    // A relay that never gives one meets the range error once the wait is over.
    reopen("");
    if (HasFatalFailure()) return;
    const int wait = TKV61_E5P_frmSettings::cSpecWaitCount * TKV61_E5P_frmSettings::cSpecWaitMs;
    EXPECT_TRUE(SpinUntil([&] { return !errors.isEmpty(); }, wait + 3000));
    EXPECT_EQ(errors.value(0), "ZNZ_TypeName is empty");
    SetApplicationExceptionHandler(previous);
}
