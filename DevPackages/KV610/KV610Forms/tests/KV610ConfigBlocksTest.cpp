// The configuration building blocks over the emulated test model: the register-group builders of
// function tables, the relay list with its channel frame and copies, the event-mask table and its
// "Откл. все", and the configuration tab of the test window.
#include "KV610Model.h"

#include "ComCtrls.h"
#include "Forms.h"
#include "uKVLib.h"
#include "Exception.h"
#include "KV610/KV610Forms/Units/uChanelFrame.h"
#include "KV610/KV610Forms/Units/ufrmFunctionLst.h"
#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"
#include "KV610Test.h"
#include "KV610TestConfig.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TestExceptions.h"
#include "TestImages.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uFrmPageControl.h"
#include "uKVPassword.h"
#include "uMBErrorForm.h"
#include "uMBLetters.h"
#include "ModalDriver.h"
#include "ExtCtrls.h"

#include <QComboBox>
#include <QDir>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QImage>

namespace {

// The program's main window as far as a device window needs it.
class TKV610ConfigHost : public QMainWindow, public IfrmMain
{
    Q_OBJECT
    Q_INTERFACES(IfrmMain)
public:
    TKV610ConfigHost() : Area(new QMdiArea(this))
    {
        setCentralWidget(Area);
        resize(1000, 700);
    }
    void InsertToolBar(QWidget*) override {}
    void SelectDevInList(const QString&, std::uint8_t, const QString&, bool) override {}

    QMdiArea* Area;
};

int Bound(int First, int Last)
{
    return (Last << 16) | First;
}

class KV610ConfigBlocks : public KV610Model
{
protected:
    void SetUp() override
    {
        KV610Model::SetUp();
        StartModel();
        TKV610Test_DevInfo descriptor(true);
        descriptor.ModBusMap = fMap.get();
        fInfo.reset(static_cast<TKV610_RootInfo*>(descriptor.CreateDevInfo(0)));
        fInfo->CreateKVPasword();
    }
    void TearDown() override
    {
        delete fWindow.data();
        if (fHost) {
            KVLib->SetMDIArea(nullptr);
            Application()->SetMainWindow(nullptr);
            fHost.reset();
        }
        delete frmMBError();
        fInfo.reset();
        KV610Model::TearDown();
    }
    // A table of channel 1 bound to the model.
    std::unique_ptr<TfrmFunctionLst> Table()
    {
        auto table = std::make_unique<TfrmFunctionLst>();
        table->Init(fInfo->Client, fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon());
        table->ChanelID = 1;
        return table;
    }
    QStringList Regs(Tdm* DM) const
    {
        QStringList names;
        for (int i = 0; i < DM->DBLetter->Regs()->Count(); ++i)
            names << DM->DBLetter->Regs()->GetItem(i)->Name();
        return names;
    }

    // The emulated test window on its configuration tab, showing Tab.
    TfrmKV610Test_Config* OpenConfig(TTabSheet* (*Tab)(TfrmKV610Test_Config*))
    {
        // As the program does: the identity is read before the window opens.
        bool read = false;
        fInfo->SetOnAdditionalRegResive(TNotifyEvent([&read](QObject*) { read = true; }));
        fInfo->GetAdditionalReg();
        if (!ProcessEventsUntil([&] { return read; }, 5000)) ADD_FAILURE() << "identity";
        fInfo->OnLetterReadAllRegs.clear();
        fHost = std::make_unique<TKV610ConfigHost>();
        Application()->SetMainWindow(fHost.get());
        KVLib->SetMDIArea(fHost->Area);
        fHost->show();
        auto* w = new TfrmKV610Test_Main(nullptr, fInfo.get());
        fWindow = w;
        fHost->Area->addSubWindow(w)->resize(900, 560);
        w->show();
        TfrmMainPgc* pgc = w->frmMainPgc.data();
        WhenModal<TfrmPassword>([](TfrmPassword* f) {
            f->edtPassword->SetText(QStringLiteral("0007"));
            f->btnOk->Click();
        });
        pgc->pgc->findChild<QTabBar*>()->setCurrentIndex(pgc->tsConfig->TabIndex());
        TfrmKV610Test_Config* config = w->frmTestConfig();
        if (!config) return nullptr;
        config->pgc->findChild<QTabBar*>()->setCurrentIndex(Tab(config)->TabIndex());
        ProcessEventsUntil([] { return false; }, 100);
        return config;
    }
    static TTabSheet* SheetOf(TfrmPage* Page) { return qobject_cast<TTabSheet*>(Page->parentWidget()); }
    static QString ComboText(TWinControl* Parent)
    {
        auto* combo = Parent->findChild<QComboBox*>();
        return combo ? combo->currentText() : QString();
    }

    std::unique_ptr<TKV610_RootInfo> fInfo;
    QPointer<QWidget> fWindow;
    std::unique_ptr<TKV610ConfigHost> fHost;
};

} // namespace

TEST(KV610FunctionTableHelpers, BoundsSymbolsExpandedIndexesAndMasks)
{
    const auto ranges = [](const TIntegerDynArray& Bounds) {
        QStringList r;
        for (int b : Bounds)
            r << QStringLiteral("%1-%2").arg(b & 0xFFFF).arg(std::uint32_t(b) >> 16);
        return r.join(u',');
    };
    EXPECT_EQ(ranges(TfrmFunctionLst::MakeBoundsArray(0, 11, 4)), QStringLiteral("0-10,11-21,22-32,33-43"));
    EXPECT_EQ(ranges(TfrmFunctionLst::MakeBoundsArray(5, 1, 3)), QStringLiteral("5-5,6-6,7-7"));
    EXPECT_EQ(TfrmFunctionLst::MakeSymbolArray(QStringLiteral("DI%_X%"), 1, 2, u'%'),
              QStringList({"DI1_X%", "DI2_X%"}));
    EXPECT_EQ(ExpandIntArray({1, -4, 7}), TIntegerDynArray({1, 2, 3, 4, 7}));
    EXPECT_EQ(ExpandIntArray({-3}), TIntegerDynArray({3}));
    EXPECT_EQ(ExpandIntArray({}), TIntegerDynArray());
    const std::pair<const char*, const char*> masks[] = {
        {"KL%_Func|1|32", "KL%_Func|3|8"}, {"KL_Func", "KL_Func"}, {"KL%_Func|1|32|2", "KL%_Func|3|8|2"}};
    for (const auto& [mask, applied] : masks)
        EXPECT_EQ(ApplyBoundsToMask(QLatin1String(mask), 3, 8), QLatin1String(applied)) << mask;
}

TEST_F(KV610ConfigBlocks, BuildersMakeItemsGroupsAndCaptions)
{
    {
        auto t = Table();
        t->AddRegGroups({"KL!_Func"}, {Bound(4, 4)}, "", {"Пуск", "Работа"}, {}, {}, false, false, 0, 0, 2, false);
        ASSERT_EQ(t->Count(), 2);
        EXPECT_EQ(t->lst->Items()->Strings(0), QStringLiteral("Пуск"));
        EXPECT_EQ(t->GetItemDM(0)->RegGroups, QList<QStringList>({{"KL01_Func[4]"}}));
        EXPECT_EQ(t->GetItemDM(1)->RegGroups, QList<QStringList>({{"KL01_Func[5]"}}));
        EXPECT_EQ(t->GetItemDM(1)->DBAutoFill->ChanelIDMask(), QStringLiteral("%.2d"));
    }
    {
        auto t = Table();
        t->AddRegGroups({"X%Y"}, {Bound(0, 3)}, "", {"T"}, {}, {}, true, false, 2, 2, 0, false);
        ASSERT_EQ(t->Count(), 1);
        EXPECT_EQ(t->GetItemDM(0)->RegGroups, QList<QStringList>({{"X01", "X02", "X03", "X04"}}));
        EXPECT_EQ(t->GetItemDM(0)->RegGroupNames, QStringLiteral("T 1-4"));
        t->AddRegGroups({"X"}, {Bound(7, 7)}, "", {"B"}, {}, {}, false, false, 0, 1, 0, false);
        EXPECT_EQ(t->GetItemDM(1)->RegGroups, QList<QStringList>({{"X[7]"}}));
        EXPECT_EQ(ExceptionText([&] {
                      t->AddRegGroups({"A", "B"}, {Bound(3, 1)}, "", {"R"}, {}, {}, false, false, 0, -1, 0, false);
                  }),
                  QStringLiteral("AddRegGroups: LastIndex < FirstIndex"));
        EXPECT_EQ(ExceptionText([&] {
                      t->AddRegGroups({"A|1"}, {Bound(0, 0)}, "", {"W"}, {}, {}, false, false, 0, 0, 0, false);
                  }),
                  QStringLiteral("TMBLib.RegNameDecode - Wrong format of register name mask"));
    }
    {
        auto t = Table();
        t->AddRegGroupsByMask({"KL%_Func|1|32"}, {Bound(0, 7), Bound(8, 15)}, "МТЗ", "", false);
        ASSERT_EQ(t->Count(), 1);
        Tdm* dm = t->GetItemDM(0);
        EXPECT_EQ(dm->RegGroupNames, QStringLiteral("МТЗ 1-8|МТЗ 9-16"));
        ASSERT_EQ(dm->RegGroups.size(), 2);
        EXPECT_EQ(dm->RegGroups[0].first(), QStringLiteral("KL1_Func"));
        EXPECT_EQ(dm->RegGroups[1].last(), QStringLiteral("KL16_Func"));
        t->AddRegGroupsByMask({"LogEv_ZNZ[%]|0|3"}, {Bound(0, 1), Bound(2, 3)}, "ЗНЗ", "", true);
        EXPECT_EQ(t->GetItemDM(1)->RegGroupNames, QStringLiteral("ЗНЗ 1-2|ЗНЗ 3-4"));
        // The mask once and unchanged: its register is filled once.
        EXPECT_EQ(Regs(t->GetItemDM(1)), QStringList({"LogEv_ZNZ"}));
    }
    {
        auto t = Table();
        t->AddRegGroupsInBatch({"A_I", "B_I", "A_T", "B_T"}, {0, 2}, {"A", "B"}, {"ток", "время"}, 0, 0, 0);
        ASSERT_EQ(t->Count(), 2);
        EXPECT_EQ(t->GetItemDM(0)->RegGroups, QList<QStringList>({{"A_I"}, {"A_T"}}));
        EXPECT_EQ(t->GetItemDM(0)->RegGroupNames, QStringLiteral("A ток|A время"));
        EXPECT_EQ(t->GetItemDM(1)->RegGroups, QList<QStringList>({{"B_I"}, {"B_T"}}));
        t->AddRegGroupsInBatch({"A_I"}, {}, {"A"}, {}, 0, 0, 0);
        t->AddRegGroupsInBatch({"A_I"}, {0}, {}, {}, 0, 0, 0);
        EXPECT_EQ(t->Count(), 2);
    }
    {
        auto t = Table();
        t->ChanelID = 3;
        t->AddRegGroupsFast({"DI!_Func1", "DI!_Func2", "DI!_Func3"}, {{0, -2}}, "DI", {"Функции"}, "%.2d", true);
        ASSERT_EQ(t->Count(), 1);
        EXPECT_EQ(t->GetItemDM(0)->RegGroupNames, QStringLiteral("DI Функции"));
        EXPECT_EQ(t->GetItemDM(0)->RegGroups, QList<QStringList>({{"DI03_Func1", "DI03_Func2", "DI03_Func3"}}));
        EXPECT_EQ(t->GetItemDM(0)->DBAutoFill->RegNameList()->Count(), 3);
        EXPECT_TRUE(t->GetItemDM(0)->DBAutoFill->RegNameList()->Strings(0).startsWith(QStringLiteral("DI")));
    }
}

// The relay list: KL1 shown first; the copy selector offers the other relays and "все"; indexes outside
// the list are refused or ignored; a bit copy merges one channel's bit into another's and both hold it.
TEST_F(KV610ConfigBlocks, TheRelayListBindsTheSelectedRelayAndOffersTheOthersForACopy)
{
    TScopedRecordingMessageBoxes boxes;
    TfrmKV610Test_Config* config = OpenConfig([](TfrmKV610Test_Config* c) { return SheetOf(c->Tabs.KL); });
    ASSERT_NE(config, nullptr);
    TfrmKV610Test_KLList* list = config->Tabs.KL;
    ASSERT_EQ(list->Count(), 5);
    ASSERT_NE(list->Frame, nullptr);
    EXPECT_EQ(list->SelectIndex(), 0);
    ASSERT_TRUE(ProcessEventsUntil([&] { return ComboText(list->Frame->pnlMain) == QStringLiteral("Импульсный"); },
                                   5000))
        << ComboText(list->Frame->pnlMain).toStdString() << list->Frame->Editors.size();
    EXPECT_TRUE(ProcessEventsUntil([&] { return fWindow->isEnabled(); }, 5000));
    QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
    const QImage grab = fWindow->grab().toImage();
    EXPECT_TRUE(ImageNotBlank(grab));
    EXPECT_TRUE(grab.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/kv610-config-emul.png")));

    list->SetSelectIndex(2);
    TStrings* offered = list->Frame->cbbCopy->Items();
    QStringList texts;
    for (int i = 0; i < offered->Count(); ++i)
        texts << offered->Strings(i);
    EXPECT_EQ(texts, QStringList({"KL1", "KL2", "KL4", "KL5", "все"}));
    EXPECT_EQ(list->Frame->cbbCopy->ItemIndex(), 0);
    EXPECT_EQ(list->Frame->DM(), list->GetItemDM(2));
    list->SetSelectIndex(list->Count());
    EXPECT_EQ(list->SelectIndex(), 2);
    EXPECT_EQ(ExceptionText([&] { list->Frame->LoadCopyList(list->lst->Items(), 5); }),
              QStringLiteral("SelfItem not in range"));
    EXPECT_FALSE(list->Frame->btnSave->Enabled());

    Tdm* source = list->GetItemDM(0);
    Tdm* dest = list->GetItemDM(1);
    TMBReg* from = source->DBLetter->Regs()->GetItemByName(QStringLiteral("KL01_Mode"));
    TMBReg* to = dest->DBLetter->Regs()->GetItemByName(QStringLiteral("KL02_Mode"));
    ASSERT_TRUE(from && to);
    from->SetDataAr(QByteArray::fromHex("0200"));
    to->SetDataAr(QByteArray::fromHex("0000"));
    EXPECT_TRUE(list->Frame->CopyDMBit(source, dest, 1, 4).isEmpty());
    EXPECT_EQ(from->DataAr().toHex(), QByteArray("1200"));
    EXPECT_EQ(to->DataAr().toHex(), QByteArray("1200"));
}

namespace {

// The model lacks the pulse time of relay 5.
class KV610ConfigBlocksWithoutKL5Time : public KV610ConfigBlocks
{
protected:
    void SetUp() override
    {
        KV610Model::SetUp();
        Run(Model(), QStringLiteral("DELETE FROM AddressMap WHERE Name = 'KL05_Time'"));
        StartModel();
        TKV610Test_DevInfo descriptor(true);
        descriptor.ModBusMap = fMap.get();
        fInfo.reset(static_cast<TKV610_RootInfo*>(descriptor.CreateDevInfo(0)));
        fInfo->CreateKVPasword();
    }
};

} // namespace

// A copy asks first, then refuses while an edit is unsaved; onto a relay whose model lacks a register it
// writes only the registers both relays hold and names the missing one.
TEST_F(KV610ConfigBlocksWithoutKL5Time, ACopyPairsTheRegistersByNameAndNamesTheMissing)
{
    TScopedRecordingMessageBoxes boxes;
    TfrmKV610Test_Config* config = OpenConfig([](TfrmKV610Test_Config* c) { return SheetOf(c->Tabs.KL); });
    ASSERT_NE(config, nullptr);
    TfrmKV610Test_KLList* list = config->Tabs.KL;
    ASSERT_NE(list->Frame, nullptr);
    TChnlFrame* frame = list->Frame;
    list->SetSelectIndex(1);
    ASSERT_TRUE(ProcessEventsUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }, 5000));
    Tdm* kl2 = list->GetItemDM(1);
    Tdm* kl5 = list->GetItemDM(4);
    EXPECT_EQ(Regs(kl5), QStringList({"KL05_Mode"}));
    kl2->DBLetter->Regs()->GetItemByName(QStringLiteral("KL02_Mode"))->SetDataAr(QByteArray::fromHex("0001"));
    kl2->DBLetter->Regs()->GetItemByName(QStringLiteral("KL02_Time"))->SetDataAr(QByteArray::fromHex("0014"));

    // "Нет" copies nothing.
    frame->cbbCopy->SetItemIndex(3); // KL5
    boxes.Answer({IDNO});
    frame->btnCopyClick();
    EXPECT_EQ(kl5->DBLetter->Regs()->GetItem(0)->DataAr().toHex(), QByteArray("0000"));

    // Unsaved edits: the warning, no copy.
    frame->btnSave->SetEnabled(true);
    boxes.Answer({IDYES, IDOK});
    frame->btnCopyClick();
    ASSERT_GE(boxes.Requests().size(), 3u);
    EXPECT_EQ(boxes.Requests().back().Text, QStringLiteral("Сохраните изменения перед копированием"));
    EXPECT_EQ(kl5->DBLetter->Regs()->GetItem(0)->DataAr().toHex(), QByteArray("0000"));
    frame->btnSave->SetEnabled(false);

    const size_t asked = boxes.Requests().size();
    boxes.Answer({IDYES, IDOK});
    frame->btnCopyClick();
    ASSERT_EQ(boxes.Requests().size(), asked + 2);
    EXPECT_EQ(boxes.Requests()[asked].Caption, QStringLiteral("Подтверждение"));
    EXPECT_EQ(boxes.Requests()[asked].Text, QStringLiteral("Скопировать уставки?"));
    EXPECT_TRUE(boxes.Requests().back().Text.contains(QStringLiteral("KL05_Time"))) << boxes.Requests().back().Text.toStdString();
    EXPECT_EQ(Regs(kl5), QStringList({"KL05_Mode"}));
    EXPECT_EQ(kl5->DBLetter->Regs()->GetItem(0)->DataAr().toHex(), QByteArray("0001"));
}

// The event-mask table: one group box of four bit editors for the selected function; "Откл. все" needs
// the password object and a Yes, then clears every function's mask.
TEST_F(KV610ConfigBlocks, TheEventMaskTableBuildsItsGroupAndSwitchesEverythingOff)
{
    TScopedRecordingMessageBoxes boxes;
    TfrmKV610Test_Config* config = OpenConfig([](TfrmKV610Test_Config* c) { return SheetOf(c->Tabs.Events); });
    ASSERT_NE(config, nullptr);
    TfrmKV610Test_EventMaskLst* table = config->Tabs.Events;
    ASSERT_EQ(table->Count(), 3);
    table->SetSelectIndex(1);
    TfrmFunctionPage* page = table->frmFunctionPage();
    ASSERT_EQ(page->GroupBoxes.size(), 1);
    EXPECT_EQ(page->GroupBoxes[0]->Name(), QStringLiteral("grp_0"));
    EXPECT_EQ(page->GroupBoxes[0]->Caption(), QStringLiteral("ЗНЗ"));
    EXPECT_EQ(page->CntrlList.size(), 4);
    EXPECT_LE(page->GroupBoxes[0]->Height(), 200);
    EXPECT_EQ(page->Height(), page->pnlTop->Height() + 200);
    EXPECT_EQ(table->Width(), table->lst->Width() + page->Width());

    for (auto& r : boxes.Requests()) ADD_FAILURE() << r.Caption.toStdString() << " | " << r.Text.toStdString();
    boxes.Answer({IDNO});
    const size_t before = boxes.Requests().size();
    table->btnOffAllClick();
    ASSERT_EQ(boxes.Requests().size(), before + 1);
    EXPECT_EQ(boxes.Requests().back().Text, QStringLiteral("Отключить все функции?"));
    EXPECT_EQ(boxes.Requests().back().Caption, QStringLiteral("Внимание"));
    EXPECT_EQ(table->GetItemDM(0)->DBLetter->Regs()->GetItem(0)->DataAr().toHex(), QByteArray("0005"));

    boxes.Answer({IDYES});
    table->btnOffAllClick();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(table->GetItemDM(i)->DBLetter->Regs()->GetItem(0)->DataAr().toHex(), QByteArray("0000")) << i;

    TKVPassword* password = table->KVPassword;
    table->KVPassword = nullptr;
    EXPECT_EQ(ExceptionText([&] { table->btnOffAllClick(); }), QStringLiteral("KVPasword not assigned"));
    table->KVPassword = password;
}

#include "KV610ConfigBlocksTest.moc"
