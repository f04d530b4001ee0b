// The database tree page on the family's emulated test device: the page fills its register group from
// the model, reads the whole group once and then the page on screen, writes only what changed and reads
// it back, keeps the Save button in step and asks for the device password. What the emulated relay
// reads and stores is recorded at its emulation hooks.
#include "KV61TestModelFixture.h"

#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uJVUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_DevInfo.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/Units/uKV61_Messages.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "KV61/KV61Forms/Units/uStrDict.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestInfo.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestSettings.h"
#include "KV61/KV61Forms/ufrm61_DBTreePage.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "Forms.h"
#include "JvPageList.h"
#include "MBRegTypeCollections.h"
#include "MBRegTypeItems.h"
#include "Messages.h"
#include "ObjectHandles.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "TKVEdit.h"
#include "TKVSpinEdit.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "TreeView.h"
#include "uDBAutoFill.h"
#include "uKVControlsLib.h"
#include "uKVPassword.h"
#include "uMBLetters.h"

#include "ModalDriver.h"
#include "TestWait.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <memory>

namespace {

// Collects the password-check messages a device window receives.
class TMessageHost : public QObject
{
public:
    QList<QPair<qintptr, qintptr>> Checks;

protected:
    bool event(QEvent* e) override
    {
        if (TMessage* m = MessageOf(e); m && m->Msg == WM_KV61_PSWD_CHECK) {
            Checks.append({m->WParam, m->LParam});
            return true;
        }
        return QObject::event(e);
    }
};

void AnswerPassword(const QString& Typed)
{
    WhenModal<TfrmPassword>([Typed](TfrmPassword* d) {
        if (Typed.isEmpty()) {
            d->btnCancel->Click();
            return;
        }
        d->edtPassword->SetText(Typed);
        d->btnOk->Click();
    });
}

void Settle(int Ms = 300)
{
    SpinUntil([] { return false; }, Ms);
}

class TKV61DBTree_DevInfo : public TKV61Common_DevInfo
{
public:
    explicit TKV61DBTree_DevInfo(bool IsEmul) : TKV61Common_DevInfo(IsEmul)
    {
        cKV61Common_Info = KV61Common_InfoClass<TKV61Test_Info>();
    }
};

class KV61DBTreePage : public KV61TestModelFixture
{
protected:
    void SetUp() override
    {
        FormsOnKVLib::SetUp();
        StartOnTheTestModel();
        if (HasFatalFailure()) return;
        Info = MakeEmulatedInfo<TKV61DBTree_DevInfo, TKV61Test_Info>();
        ASSERT_NE(Info, nullptr);
        Info->CreateKVPassword();
        ASSERT_EQ(Info->Passwords().size(), 2u);
        // What the emulated relay is asked for and what it stores.
        const TOnEmul get = Info->Client->OnGetEmulData;
        Info->Client->OnGetEmulData = [this, get](TMBReg* Reg, TBytes& Data) {
            Reads.append(Reg->Name());
            if (get) get(Reg, Data);
        };
        const TOnEmul set = Info->Client->OnSetEmulData;
        Info->Client->OnSetEmulData = [this, set](TMBReg* Reg, TBytes& Data) {
            Writes.append(Reg->Name() + ":" +
                          QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(Data.data()),
                                                         int(Data.size()))
                                                  .toHex(' ')));
            if (set) set(Reg, Data);
        };
        fWindow = std::make_unique<TForm>();
        fWindow->SetBounds(0, 0, 741, 477);
        // An error that reaches the guard would otherwise wait in a message box.
        fPreviousHandler = SetApplicationExceptionHandler([this](const Exception& e) { Errors.append(e.Message()); });
    }

    void TearDown() override
    {
        SetApplicationExceptionHandler(fPreviousHandler);
        EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
        fWindow.reset();
        Info.reset();
        fMap.reset();
        KV61::DestroyKV61_Lib();
        SetDeviceID(0);
        FormsOnKVLib::TearDown();
    }

    void Store(const QString& Section, const QString& Key, const QString& Value)
    {
        KV61::SaveStrToStorage(Info.get(), Section, Key, Value);
    }

    // The settings page of the test package, on the emulated device.
    TfrmKV61Test_Settings* NewSettings()
    {
        auto* page = new TfrmKV61Test_Settings(fWindow.get());
        page->SetParent(fWindow.get());
        page->SetAlign(alClient);
        page->Init(Info.get());
        return page;
    }

    void GrantAccess(int Key)
    {
        Info->Passwords()[std::size_t(Key - 1)]->SetAccess(true);
    }

    // KVUpdate and the wait for its read.
    static bool Update(Tfrm61_DBTreePage* Page)
    {
        Page->KVUpdate();
        return SpinUntil([Page] { return !Page->IsBusy(); }, 5000);
    }

    QString Node(Tfrm61_DBTreePage* Page, int Index) const
    {
        return Page->pgTreeView->Items()->Item(Index)->Text();
    }

    std::unique_ptr<TKV61Test_Info> Info;
    std::unique_ptr<TForm> fWindow;
    QStringList Reads;
    QStringList Writes;
    QStringList Errors;
    TExceptionHandler fPreviousHandler;
};

} // namespace

TEST_F(KV61DBTreePage, InitHidesLoadAndTheFirstActivationShowsTheRememberedPage)
{
    Store("frmSettings", "ActiveTabSheet", "pgMTZ2");
    Store("Translations.frmSettings.Ru", "Strings", "Общие=Общие параметры");
    auto* page = NewSettings();
    EXPECT_EQ(page->ActivePagePath(), "frmSettings\\ActiveTabSheet");
    EXPECT_FALSE(page->btnLoad->Visible());
    EXPECT_FALSE(page->btnSave->Enabled());
    EXPECT_EQ(page->btnSave->Caption(), "Сохранить");
    EXPECT_EQ(page->gbxCategories->Caption(), "Разделы");
    EXPECT_EQ(page->btnSave->Left() + page->btnSave->Width(), page->btnLoad->Left() + page->btnLoad->Width());

    page->FirstActive();
    EXPECT_TRUE(page->WasActive());
    EXPECT_EQ(page->pgPageList->ActivePage()->Name(), "pgMTZ2");
    EXPECT_EQ(Node(page, 0), "Общие параметры");

    // An explicit page wins over the stored one; leaving the frame remembers the page shown.
    delete page;
    Store("frmSettings", "ActiveTabSheet", "pgMTZ2");
    page = NewSettings();
    page->FirstActiveEx("pgMain");
    EXPECT_EQ(page->pgPageList->ActivePage()->Name(), "pgMain");
    page->pgPageList->SetActivePage(page->pgPageList->Pages(1));
    page->FrameExit(page);
    delete page;
    EXPECT_EQ(KV61::LoadStrFromStorage(Info.get(), "frmSettings", "ActiveTabSheet", QChar()), "pgMTZ1");

    // Without a stored name the first node's page is shown.
    Store("frmSettings", "ActiveTabSheet", "");
    page = NewSettings();
    page->FirstActive();
    EXPECT_EQ(page->pgPageList->ActivePage()->Name(), "pgMain");
}

TEST_F(KV61DBTreePage, TheFirstReadCoversTheGroupAndLaterOnesTheActivePage)
{
    GrantAccess(1);
    auto* page = NewSettings();
    page->KVUpdate();
    EXPECT_FALSE(page->IsBusy());
    Settle(100);
    EXPECT_TRUE(Reads.isEmpty()) << Reads.join(' ').toStdString();

    page->FirstActiveEx("pgMain");
    ASSERT_TRUE(Update(page));
    for (const char* name : {"SET_I1", "SET_T1", "SET_MODE", "SET_FLAGS", "INFO_Station", "SET_MTZ1_I",
                             "SET_MTZ2_I"})
        EXPECT_TRUE(Reads.join(' ').contains(name)) << name;
    EXPECT_EQ(page->I1->Text(), "500");
    EXPECT_EQ(page->T1->Text(), "2.5");
    EXPECT_EQ(page->Mode->Text(), "Выведено");
    EXPECT_EQ(page->Station->Text(), "ПС Северная");
    EXPECT_FALSE(page->btnSave->Enabled());

    // Later reads: the page on screen only; a page without registers is done at once.
    page->ActivatePageByName("pgMTZ1", true);
    ASSERT_TRUE(SpinUntil([page] { return !page->IsBusy(); }, 5000));
    Reads.clear();
    ASSERT_TRUE(Update(page));
    EXPECT_EQ(Reads.join(' '), "SET_MTZ1_I");
    page->ActivatePageByName("pgEmpty", true);
    ASSERT_TRUE(SpinUntil([page] { return !page->IsBusy(); }, 5000));
    Reads.clear();
    page->KVUpdate();
    EXPECT_FALSE(page->IsBusy());
    Settle(100);
    EXPECT_TRUE(Reads.isEmpty());
}

TEST_F(KV61DBTreePage, SaveWritesTheChangedRegistersOnlyAndReadsThemBack)
{
    GrantAccess(1);
    Store("PagesForBinValues", "frmSettings", "pgMain=SET_FLAGS");
    auto* page = NewSettings();
    page->FirstActiveEx("pgMain");
    ASSERT_TRUE(Update(page));

    page->I1->SetValue(600);
    EXPECT_TRUE(page->btnSave->Enabled());
    EXPECT_TRUE(page->IsChange());
    Reads.clear();
    page->btnSave->Click();
    ASSERT_TRUE(SpinUntil([page] { return !page->IsBusy(); }, 5000));
    EXPECT_EQ(Writes, QStringList{"SET_I1:02 58"});
    EXPECT_EQ(Reads, QStringList{"SET_I1"});
    EXPECT_FALSE(page->btnSave->Enabled());
    EXPECT_TRUE(page->DataSaved());

    // A bit combo: the register as the combos compose it, high byte first.
    Writes.clear();
    Reads.clear();
    for (int i = 0; i < page->Flags8->Items()->Count(); ++i)
        if (page->Flags8->Items()->IntObjects(i) == 1) page->Flags8->SetItemIndex(i);
    EXPECT_TRUE(page->btnSave->Enabled());
    page->btnSave->Click();
    ASSERT_TRUE(SpinUntil([page] { return !page->IsBusy(); }, 5000));
    EXPECT_EQ(Writes, QStringList{"SET_FLAGS:13 36"});
    EXPECT_EQ(Reads, QStringList{"SET_FLAGS"});

    // The page's listed bit registers: the value the bit combos compose, high byte first; a page without
    // a list writes nothing.
    Writes.clear();
    for (int i = 0; i < page->Flags8->Items()->Count(); ++i)
        if (page->Flags8->Items()->IntObjects(i) == 1) page->Flags8->SetItemIndex(i);
    EXPECT_TRUE(page->WriteBinValuesByPageName(""));
    ASSERT_TRUE(SpinUntil([this] { return !Writes.isEmpty(); }, 5000));
    EXPECT_EQ(Writes, QStringList{"SET_FLAGS:13 36"});
    EXPECT_FALSE(page->WriteBinValuesByPageName("pgMTZ1"));
}

TEST_F(KV61DBTreePage, SaveDuringAReadSendsNothingAndLeavesTheChangePending)
{
    GrantAccess(1);
    auto* page = NewSettings();
    page->FirstActiveEx("pgMain");
    ASSERT_TRUE(Update(page));
    page->I1->SetValue(600);
    Reads.clear();

    page->KVUpdate();
    ASSERT_TRUE(page->IsBusy());
    page->SaveChange();
    EXPECT_FALSE(page->DataSaved());
    EXPECT_TRUE(page->btnSave->Enabled());
    ASSERT_TRUE(SpinUntil([page] { return !page->IsBusy(); }, 5000));
    EXPECT_TRUE(Writes.isEmpty());

    // The refresh leaves the edited register alone: the edit survives and is saved once.
    EXPECT_EQ(page->I1->Text(), "600");
    EXPECT_FALSE(Reads.contains("SET_I1"));
    page->SaveChange();
    ASSERT_TRUE(SpinUntil([page] { return !page->IsBusy(); }, 5000));
    EXPECT_EQ(Writes, QStringList{"SET_I1:02 58"});
}

TEST_F(KV61DBTreePage, StationNameWritesAreTextsOfTheRegistersLength)
{
    GrantAccess(1);
    auto* page = NewSettings();
    page->FirstActive(); // the first node's page, pgMain; the name registers are listed
    ASSERT_TRUE(Update(page));
    TMBReg* station = page->DBLetter->Regs()->GetItemByName("INFO_Station");
    ASSERT_NE(station, nullptr);
    const int encoding = Info->ModBusMap()->Encoding();

    struct Case
    {
        QString Text;
        QByteArray Hex;
    };
    const Case cases[] = {
        {"ПС1", "cfd131" + QByteArray(13 * 2, '0').replace("00", "20")},
        {"ABCDEFGHIJKLMNOPQRST", "4142434445464748494a4b4c4d4e4f50"},
    };
    for (const Case& c : cases) {
        page->Station->SetText(c.Text);
        bool changed = false;
        const TBytes bytes = Tfrm61_DBTreePage::GetWriteInfoBytes(page->Station, station, changed, encoding);
        EXPECT_TRUE(changed);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())).toHex(), c.Hex)
            << c.Text.toStdString();
    }
    bool changed = true;
    EXPECT_TRUE(Tfrm61_DBTreePage::GetWriteInfoBytes(page->I1, station, changed, encoding).isEmpty());
    EXPECT_FALSE(changed);

    // Saved through the page: one write of the whole register, its read-back counts one name register.
    page->Station->SetText("ПС1");
    Writes.clear();
    Reads.clear();
    page->btnSave->Click();
    ASSERT_TRUE(SpinUntil([page] { return !page->IsBusy(); }, 5000));
    EXPECT_EQ(Writes, QStringList{"INFO_Station:cf d1 31 20 20 20 20 20 20 20 20 20 20 20 20 20"});
    EXPECT_EQ(Reads, QStringList{"INFO_Station"});
    EXPECT_EQ(page->UserInfoCounts, QList<int>{1});
    EXPECT_TRUE(page->DataSaved());
    EXPECT_FALSE(page->btnSave->Enabled());
}

TEST_F(KV61DBTreePage, AWriteCompletionWithoutASaveIsAnErrorThatStaysInTheGuard)
{
    GrantAccess(1);
    auto* page = NewSettings();
    page->FirstActiveEx("pgMain");
    ASSERT_TRUE(Update(page));

    page->DBLetter->OnWriteReg(page->DBLetter, page->DBLetter->Regs()->GetItemByName("SET_I1"));
    const QString error = Errors.isEmpty() ? QString() : Errors.takeFirst();
    EXPECT_EQ(error, "OnWriteRegSaveEvent: Active Container is not assigned");
}

TEST_F(KV61DBTreePage, PasswordsAreAskedAfterTheFirstReadAndReportedToTheWindow)
{
    auto* settings = NewSettings();
    auto* config = new TfrmKV61Test_Config(fWindow.get());
    config->Init(Info.get());
    settings->FirstActiveEx("pgMain");
    config->FirstActive();

    // The first full read asks for the settings password.
    AnswerPassword("0007");
    ASSERT_TRUE(Update(settings));
    ASSERT_TRUE(SpinUntil([this] { return Info->Passwords()[0]->Access(); }, 5000));
    EXPECT_TRUE(settings->Access());

    TMessageHost host;
    int runs = 0;
    AnswerPassword("0005");
    KV61::CheckPasswordForPages(settings, config, &host, [&runs] { ++runs; });
    ASSERT_TRUE(SpinUntil([&runs] { return runs > 0; }, 5000));
    Settle(100);
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(host.Checks.size(), 2);
    EXPECT_EQ(host.Checks[0], qMakePair(qintptr(1), qintptr(1)));
    EXPECT_EQ(host.Checks[1], qMakePair(qintptr(2), qintptr(1)));

    // Escape at the second dialog: the first check is reported, nothing more runs.
    Info->Passwords()[1]->SetAccess(false);
    host.Checks.clear();
    runs = 0;
    AnswerPassword("");
    KV61::CheckPasswordForPages(settings, config, &host, [&runs] { ++runs; });
    Settle(1000);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(host.Checks.size(), 1);
}

TEST_F(KV61DBTreePage, PagesWithoutALevelFollowAnUnnumberedPasswordOrPassFreely)
{
    Tfrm61_DBTreePage plain;
    plain.Init(Info.get());
    // No password object has key 0: the page passes.
    EXPECT_TRUE(plain.CheckPasswordWithDialog(false, nullptr));
    // A password added and not yet numbered guards pages of key 0, by its access.
    TKV61_Password* extra = Info->AddPassword("SET_PSWD");
    EXPECT_FALSE(plain.CheckPasswordWithDialog(false, nullptr));
    extra->SetAccess(true);
    EXPECT_TRUE(plain.CheckPasswordWithDialog(false, nullptr));

    // A frame without a password object never continues.
    int runs = 0;
    TMessageHost host;
    Tfrm61_DBTreePage none;
    none.CheckPasswordWithDlgAndMessage(&host, [&runs] { ++runs; });
    Settle(100);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(host.Checks.isEmpty());
}

TEST_F(KV61DBTreePage, ExportCaptionsNameEveryRegisterAfterItsNodes)
{
    Store("Translations.frmSettings.Ru", "Strings", "Общие=Общие параметры");
    auto* page = NewSettings();
    page->FirstActive();

    TStrStrDictionary dic;
    page->CollectExportCaptions(&dic, "Уставки", "Группа 1", true, nullptr, false);
    const QString general = "Уставки|Общие параметры|Группа 1|Общие параметры";
    for (const char* key : {"SET_I1", "SET_T1", "SET_MODE", "SET_FLAGS@0", "SET_FLAGS@8", "INFO_Station"})
        EXPECT_EQ(dic.Items().value(key), general) << key;
    EXPECT_EQ(dic.Items().value("SET_MTZ1_I"), "Уставки|МТЗ|Группа 1|МТЗ 1");
    EXPECT_EQ(dic.Items().value("SET_MTZ2_I"), "Уставки|МТЗ|Группа 1|МТЗ 2");
    EXPECT_FALSE(dic.ContainsKey("SET_FLAGS"));

    // A key already there keeps its caption; a control that writes nothing is no register's, and the
    // other suffix names the bit with "&".
    const TMBRegs* regs = page->DBLetter->Regs();
    EXPECT_TRUE(KV61::AddRegNameAndBitNumByControl(page->I1, regs, &dic, "x", "", false));
    EXPECT_EQ(dic.Items().value("SET_I1"), general);
    EXPECT_TRUE(KV61::AddRegNameAndBitNumByControl(page->Flags8, regs, &dic, "y", "+", false));
    EXPECT_EQ(dic.Items().value("SET_FLAGS&8"), "y");
    EXPECT_FALSE(KV61::AddRegNameAndBitNumByControl(page->btnSave, regs, &dic, "z", "", false));

    // Only the extra function: registers are left out, the controls without registers go to it.
    int extra = 0;
    page->CollectExportCaptions(
        &dic, "Уставки", "Группа 1", true,
        [&extra](int, QObject* Control, const TMBRegs*, TStrStrDictionary*, const QString&) {
            EXPECT_EQ(qobject_cast<IMBWrite*>(Control), nullptr);
            ++extra;
            return false;
        },
        true);
    EXPECT_EQ(dic.Count(), 0);
    EXPECT_GT(extra, 0);
}

TEST_F(KV61DBTreePage, ControlValueListsSaveChangedControlsAndLoadThoseStillThere)
{
    GrantAccess(1);
    auto* page = NewSettings();
    page->FirstActiveEx("pgMain");
    ASSERT_TRUE(Update(page));

    page->I1->SetValue(600);
    page->AddActiveKVControls(true);
    ASSERT_EQ(page->RegObjList->Count(), 1);
    EXPECT_EQ(page->RegObjList->Get(0), ObjectHandleText(page->I1));
    Writes.clear();
    page->SaveValuesOfKVControls();
    ASSERT_TRUE(SpinUntil([this] { return !Writes.isEmpty(); }, 5000));
    EXPECT_EQ(Writes, QStringList{"SET_I1:02 58"});

    // A control freed after the list was made is passed over; the others show their registers again.
    page->AddActiveKVControls(false);
    EXPECT_GE(page->RegObjList->Count(), 6);
    page->T1->SetValue(9);
    delete page->I1;
    page->I1 = nullptr;
    page->UpdateValuesOfKVControls(false);
    EXPECT_EQ(page->T1->Text(), "2.5");
}

TEST_F(KV61DBTreePage, NumberTypesComeFromTheModelAndRegistersOfOtherTypesGetACopy)
{
    auto* page = NewSettings();
    TMBRegTypeNumber* number = page->AddRegTypeNumber("NUM_I");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->Name(), "NUM_I");
    EXPECT_EQ(page->AddRegTypeNumber("NO_SUCH_TYPE"), nullptr);

    TMBTypeInfo own;
    TMBReg reg;
    reg.SetTypeInfo(&own);
    TMBRegTypeNumber* copy = page->AssignTypeNameOfTypeNumReg(&reg, "NUM_I");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, number);
    EXPECT_EQ(own.TypeNumbers()->Count(), 1);
    EXPECT_EQ(copy->Name(), "NUM_I");
    EXPECT_EQ(reg.RegTypeName(), "NUM_I");
    // Asked again, the register's own copy answers and nothing more is added.
    EXPECT_EQ(page->AssignTypeNameOfTypeNumReg(&reg, "NUM_I"), copy);
    EXPECT_EQ(own.TypeNumbers()->Count(), 1);
    EXPECT_EQ(page->AssignTypeNameOfTypeNumReg(&reg, "NO_SUCH_TYPE"), nullptr);
}

TEST_F(KV61DBTreePage, AStoredTreeBuildsAnEmptyFrameWithAPagePerLeaf)
{
    Store("frmTree", "TreeView", "A\n\tA1\n\tA2\nB");
    struct Case
    {
        QString Options;
        int Nodes;
    };
    for (const Case& c : {Case{"", 0}, Case{"LoadTreeView\n\t1", 4}}) {
        Store("frmTree", "Options", c.Options);
        Tfrm61_DBTreePage frame(fWindow.get());
        frame.SetName("frmTree");
        frame.Init(Info.get());
        frame.AddTreeViewNodesFast();
        ASSERT_EQ(frame.pgTreeView->Items()->Count(), c.Nodes) << c.Options.toStdString();
        if (c.Nodes == 0) continue;

        frame.PageListProxy = std::make_shared<TJvPageListProxy>(frame.pgPageList, "T");
        frame.AddTreeViewPages();
        ASSERT_EQ(frame.pgPageList->PageCount(), 3);
        QStringList names;
        for (int i = 0; i < 3; ++i)
            names << frame.pgPageList->Pages(i)->Name();
        EXPECT_EQ(names, QStringList({"jvpg_T_A1", "jvpg_T_A2", "jvpg_T_B"}));
        // A branch shows the page of its first leaf.
        EXPECT_EQ(TJvPageListTreeView::PageIndexOf(frame.pgTreeView->Items()->Item(0)), 0);
        EXPECT_EQ(TJvPageListTreeView::PageIndexOf(frame.pgTreeView->Items()->Item(2)), 1);
    }
}
