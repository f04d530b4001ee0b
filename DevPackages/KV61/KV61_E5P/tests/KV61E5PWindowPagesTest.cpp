// The KV61-E5P device window, made by the model's descriptor as the program's lists make it, with the
// configuration and settings pages of the shipped model database built on its tabs: in emulation and
// over a serial line to the relay simulator answering from a copy of the shipped model. Each run leaves a
// picture of both tabs in the build's artefacts folder.

#include "E5PFixture.h"

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/ufrm61_DBTreePage.h"
#include "KV61/KV61Forms/ufrmKV61_Common.h"
#include "KV61/KV61Forms/ufrmMain61_Pgc.h"
#include "ufrmKV61_E5P_Cfg_DI3.h"
#include "uKV61_E5P_DevInfo.h"
#include "udmKV61_E5P_Config.h"

#include "ComCtrls.h"
#include "Forms.h"
#include "JvPageList.h"
#include "PtyModbusSlave.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "TKVSpinEdit.h"
#include "TMBRTUConnection.h"
#include "TestImages.h"
#include "uKVLib.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

namespace {

// A page tree of the window holding the named pages of the shipped layout, built at its first activation.
class TShippedPages : public Tfrm61_DBTreePage
{
public:
    TShippedPages(QObject* AOwner, const QString& AName, TdmKV61_E5P_Config* Config, const QStringList& Pages)
        : Tfrm61_DBTreePage(AOwner), fConfig(Config), fPages(Pages)
    {
        SetName(AName);
        LoadOptionsList = false;
    }
    void CreateRunTimeComponents() override
    {
        for (const QString& name : fPages) {
            auto* page = new TJvStandardPage(this);
            page->SetName(name);
            page->SetPageList(pgPageList);
        }
    }
    void CreateGroupsForAllPages() override
    {
        // The stage codes of the captions in the program language.
        AddLangTranslations();
        TCreateGroupRec rec;
        rec.EventList = EventList();
        rec.Access = true;
        rec.Lang = QStringLiteral("Ru");
        for (int i = 0; i < pgPageList->PageCount(); ++i) {
            rec.AFrameParentName.clear();
            CreateGroupFrame(fConfig, pgPageList->Pages(i), DBLetter, rec, nullptr);
        }
    }

private:
    TdmKV61_E5P_Config* fConfig;
    QStringList fPages;
};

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

    // The window of a relay of the descriptor (Emul: the emulated one) with the shipped pages on its
    // configuration and settings tabs.
    void OpenWindow(bool Emul, bool Start = true)
    {
        if (Start) StartProgram();
        KV61::CreateKV61_Lib();
        fMap = KV61_E5X_ModBusMapClass<TKV61_E5P_ModBusMap>()();
        TKV61_E5P_DevInfo descriptor(Emul);
        descriptor.ModBusMap = fMap.get();
        fInfo.reset(qobject_cast<TKV61Common_Info*>(descriptor.CreateDevInfo(Emul ? 0 : 1)));
        ASSERT_TRUE(fInfo);
        fWindow = qobject_cast<TfrmKV61_DevMain*>(descriptor.CreateDevForm(fMain.get(), fInfo.get()));
        ASSERT_TRUE(fWindow);
        fWindow->setParent(fMain.get());
        fWindow->setGeometry(0, 0, 1300, 950);
        fWindow->show();
        TfrmMain61_Pgc* pgc = fWindow->MainPgc();
        ASSERT_NE(pgc, nullptr);
        fConfig = Tree(pgc->tsConfig, "frmConfig", {"jvpg_Cfg_Main", "jvpg_Cfg_DI4"});
        fSettings = Tree(pgc->tsSetting, "frmSettings", {"jvpg_Set_MTZ_1_1", "jvpg_Set_ZNZ_1_1"});
    }
    TShippedPages* Tree(TTabSheet* Tab, const char* Key, const QStringList& Pages)
    {
        Tab->SetTabVisible(true);
        auto* module = new TdmKV61_E5P_Config(fWindow);
        module->Init(fInfo.get());
        module->SetKeyName(QString::fromLatin1(Key));
        auto* tree = new TShippedPages(fWindow, QString::fromLatin1(Key), module, Pages);
        tree->SetParent(Tab);
        tree->SetAlign(alClient);
        tree->Init(fInfo.get());
        return tree;
    }
    // Shows the page of the tree on its tab and reads it.
    static void Show(TfrmMain61_Pgc* Pgc, TTabSheet* Tab, Tfrm61_DBTreePage* Tree, const QString& Page)
    {
        Pgc->pgc->SetActivePage(Tab);
        if (!Tree->WasActive()) Tree->FirstActive();
        Tree->ActivatePageByName(Page, true);
        SpinUntil([Tree] { return !Tree->IsBusy(); }, 5000);
        Tree->KVUpdate();
        SpinUntil([Tree] { return !Tree->IsBusy(); }, 5000);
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
        Show(pgc, pgc->tsConfig, fConfig, "jvpg_Cfg_DI4");
        auto* inputs = fConfig->FindComponent("jvpg_Cfg_DI4") ? qobject_cast<QWidget*>(fConfig->FindComponent("jvpg_Cfg_DI4")) : nullptr;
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

        Show(pgc, pgc->tsSetting, fSettings, "jvpg_Set_MTZ_1_1");
        auto* stage = qobject_cast<QWidget*>(fSettings->FindComponent("jvpg_Set_MTZ_1_1"));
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
        auto* znz = qobject_cast<QWidget*>(fSettings->FindComponent("jvpg_Set_ZNZ_1_1"))->findChild<TfrmKV61_E5P_Cfg_DI3*>();
        ASSERT_NE(znz, nullptr);
        EXPECT_EQ(znz->findChild<TButton*>(QStringLiteral("btnGroup7")), nullptr);
    }

    std::unique_ptr<QWidget> fMain;
    std::unique_ptr<TKV61_ModBusMap> fMap;
    std::unique_ptr<TKV61Common_Info> fInfo;
    QPointer<TfrmKV61_DevMain> fWindow;
    TShippedPages* fConfig = nullptr;
    TShippedPages* fSettings = nullptr;
    TPtyModbusSlave fLine;
    QTemporaryDir fData;
};

} // namespace

TEST_F(KV61E5PWindowPages, TheEmulatedWindowShowsTheShippedPages)
{
    OpenWindow(true);
    if (HasFatalFailure()) return;
    CheckPages(QStringLiteral("e5p-pages-emul"));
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
    // The relay was asked for the pages' registers.
    EXPECT_FALSE(fLine.RelaySimRequests().isEmpty());
}
