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
#include "TestImages.h"
#include "uKVLib.h"

#include <QDir>
#include <QTabBar>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

namespace {

// Answers the next password dialog with Text (empty: cancels it).
void AnswerPassword(const QString& Text)
{
    WhenModal<TfrmPassword>([Text](TfrmPassword* d) {
        d->edtPassword->SetText(Text);
        if (Text.isEmpty())
            d->btnCancel->Click();
        else
            d->btnOk->Click();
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
    if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty()) FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
    const QString model = fData.filePath(QStringLiteral("relay.db"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/DevMap/KV61/KV61_E5P.db"), model));
    QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(fLine.Start(TPtyModbusSlave::RelaySimOptions({model}, {}, fData.path()))) << fLine.Error().toStdString();
    StartProgram();
    ASSERT_NE(KVLib->RTUConnection(), nullptr);
    KVLib->RTUConnection()->SetComSettings(TComSet{fLine.MasterPath(), br115200, psNone, db8, sb1, 3, 400});
    KVLib->RTUConnection()->Open();
    OpenWindow(false, false);
    if (HasFatalFailure()) return;
    CheckPages(QStringLiteral("e5p-pages-line"));
    SaveStageCurrent(QStringLiteral("e5p-settings-pty.png"));
    const QStringList requests = TPtyModbusSlave::WithoutRetries(fLine.RelaySimRequests());
    EXPECT_EQ(requests.count("01 10 01 00 00 01 02 02 58 B6 0A"), 1) << requests.join('\n').toStdString();
}

TEST_F(KV61E5PWindowPages, TheEmulatedE58WindowBuildsItsOwnTrees)
{
    OpenWindow(true, true, true);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(fConfig->inherits("TKV61_E58_frmConfig"));
    EXPECT_TRUE(fSettings->inherits("TKV61_E58_frmSettings"));
    // Its own tree: the overcurrent stages only.
    EXPECT_EQ(fSettings->pgPageList->PageCount(), 6);
    SaveStageCurrent(QStringLiteral("e58-settings.png"));
}
