// The KV24-SQZ configuration page on an emulated device over the shipped model database: its pages and
// tree, how the output and LED pages follow their working mode, which assignment dialog a button opens,
// the device object's target functions, the assignment dialog's binding and saving, and the load-log
// start time.

#include "KV24Fixture.h"

#include "ComCtrls.h"
#include "DateTimePicker.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "JvPageList.h"
#include "KV61/KV61Forms/Units/uConfigStorage.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "KeyState.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TKVComboBox.h"
#include "TKVEdit.h"
#include "TStrings.h"
#include "TreeView.h"
#include "uKV24_SQZ_CfgKLAssigns.h"
#include "uKV24_SQZ_ImpExp.h"
#include "uKV24_SQZ_TimeDiagram.h"
#include "uKV24_SQZ_frmConfig.h"
#include "uKV24_SQZ_ModBusMap.h"
#include "TFDTable.h"
#include "uDMDiagActions.h"
#include "uDiagContr.h"
#include "uJumpAllow.h"
#include "ModalDriver.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace kv24sqz_config_test {

class KV24SQZConfig : public KV24Program
{
protected:
    void TearDown() override
    {
        FreeKLAssignsDlg();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fPage.reset();
        KeyState::SetModifierSource({});
        KV24Program::TearDown();
        KV61::DestroyKV61_Lib();
    }
    // The page on an emulated device, shown and read once.
    TKV24_SQZ_frmConfig* Page(const QString& Sql = QString())
    {
        MakeInfo(Sql);
        KV61::CreateKV61_Lib();
        // What the device window does for its device object: the messages of the model.
        fInfo->ReadLangTranslations();
        fPage = std::make_unique<TKV24_SQZ_frmConfig>();
        fPage->Init(fInfo.get());
        fPage->resize(1000, 600);
        fPage->show();
        fPage->KVActive();
        fPage->KVUpdate();
        EXPECT_TRUE(SpinUntil([&] { return Combo("cmb_KL3_Work_On_Off")->ItemIndex() == 1; }, 5000))
            << Combo("cmb_KL3_Work_On_Off")->ItemIndex() << " " << Combo("cmb_KL3_Work_On_Off")->Items()->Count()
            << " " << fPage->DBLetter->Regs()->Count() << " " << fPage->WasActive();
        return fPage.get();
    }
    TKVComboBox* Combo(const char* Name) const { return fPage->findChild<TKVComboBox*>(QString::fromLatin1(Name)); }
    template <class T> T* Child(const QString& Name) const { return fPage->findChild<T*>(Name); }
    void Show(int Tag)
    {
        fPage->pgPageList->SetActivePage(fPage->PageByTag(Tag));
        QCoreApplication::processEvents();
    }
    TKV24_SQZ_TimeDiagram* Diagram(int Index) const { return fPage->TimeDiagrams().value(Index); }

    std::unique_ptr<TKV24_SQZ_frmConfig> fPage;
};

TEST_F(KV24SQZConfig, PagesTreeAndPasswordOfThePage)
{
    Page();
    QList<int> tags;
    for (int i = 0; i < fPage->pgPageList->PageCount(); ++i)
        tags << int(fPage->pgPageList->Pages(i)->Tag());
    EXPECT_EQ(tags, QList<int>({0, 1, 2, 3, 4, 5, 101, 102, 103, 104, 105, 106, 107, 0, -101, -102, -103, -104, -201,
                                0, 0}));
    // Top nodes translated by the model's texts, the outputs and LEDs below theirs.
    TTreeNodes* nodes = fPage->pgTreeView->Items();
    QStringList top;
    for (int i = 0; i < nodes->Count(); ++i)
        if (!nodes->Item(i)->Parent()) top << nodes->Item(i)->Text();
    EXPECT_EQ(top, QStringList({"Входы", "Выходные реле", "Светодиоды", "Осциллограф", "Журнал нагрузок",
                                "Ресурс выключателя"}));
    EXPECT_EQ(nodes->Count(), 6 + 5 + 7 + 6);
    EXPECT_EQ(fPage->GetKVPasswordKey(), 2);
    TStringList regs;
    fPage->CollectChildRegNames(fPage->jvpg_LoadLog, &regs);
    EXPECT_EQ(regs.Text().trimmed(), "LoadList_StartDate");
    // The page hands the device object its configuration text.
    ASSERT_NE(fInfo->CfgStorage, nullptr);
    EXPECT_EQ(fInfo->CfgStorage->GetValue("KLToOff\\RegNames"), "KL!_Signal_Function");
}

TEST_F(KV24SQZConfig, OutputAndLedPagesFollowTheirWorkingMode)
{
    Page();
    // KL3 works constantly (item 1): an impulse output whatever its mode combo says.
    Show(3);
    EXPECT_TRUE(fPage->IsActiveUpdate());
    EXPECT_TRUE(Child<TPanel>("pnlModeKL3")->isHidden());
    EXPECT_EQ(Child<TPanel>("pnl_Top_KL3")->ClientHeight(), Child<TPanel>("pnlControlsKL3")->Height() + 2);
    EXPECT_EQ(Diagram(2)->DiagramType(), tdImpulse);
    EXPECT_FALSE(Child<TKVEdit>("edtTOn3")->isHidden());
    EXPECT_TRUE(Child<TKVEdit>("edtTOff3")->isHidden());
    EXPECT_EQ(Child<TLabel>("lbl_KL3_WorkMode")->Caption(), "Режим KL3: импульсный");
    EXPECT_EQ(fPage->ActiveName, "pnlDiag_KL3_Work1_Mode1");

    struct Case
    {
        int Tag;
        int DiagramIndex;
        TTimeDiagramType Type;
        const char* ActiveName;
    } cases[] = {
        {1, 0, tdPotential, "pnlDiag_KL1_Work0_Mode0"},
        {4, 3, tdKvit, "pnlDiag_KL4_Work0_Mode0"},
        {5, 4, tdDeshunt, "pnlDiag_KL5_Work0_Mode0"},
        {103, 7, tdFixedVD, "pnlDiag_VD3_Work0_Mode2"},
        {101, 5, tdFixedVD, "pnlDiag_VD1_Work0_Mode1"},
    };
    for (const Case& c : cases) {
        Show(c.Tag);
        EXPECT_TRUE(fPage->IsActiveUpdate()) << c.Tag;
        EXPECT_EQ(Diagram(c.DiagramIndex)->DiagramType(), c.Type) << c.Tag;
        EXPECT_EQ(fPage->ActiveName, c.ActiveName) << c.Tag;
    }
    Show(1);
    EXPECT_FALSE(Child<TPanel>("pnlModeKL1")->isHidden());
    EXPECT_FALSE(Child<TKVEdit>("edtTOff1")->isHidden());
    EXPECT_TRUE(Child<TKVEdit>("edtTOn1")->isHidden());
    EXPECT_EQ(Child<TTabSheet>("tsKLTimeChart1")->Caption(), "Временная диаграмма");
    EXPECT_EQ(Child<TTabSheet>("tsDiagChart1")->Caption(), "Логическая схема");
    Show(2);
    EXPECT_EQ(Child<TButton>("btn_KL2_Settings")->Caption(), "Назначения KL2");
    Show(5);
    EXPECT_EQ(Child<TButton>("btn_KL5_Settings")->Caption(), "Назначения дешунтирования");
    Show(4);
    EXPECT_EQ(Child<TButton>("btn_KL4_Reset")->Caption(), "Сброс KL4");
    // A page without an output clears the diagram's place.
    Show(0);
    EXPECT_FALSE(fPage->IsActiveUpdate());
    EXPECT_EQ(fPage->ActiveParent, nullptr);

    // Switching KL1 to impulse: the page's diagram name follows the mode.
    Show(1);
    Combo("cmb_KL1_Mode")->SetItemIndex(1);
    fPage->DoComboChange(Combo("cmb_KL1_Mode"));
    EXPECT_EQ(fPage->ActiveName, "pnlDiag_KL1_Work0_Mode1");
    EXPECT_EQ(Diagram(0)->DiagramType(), tdImpulse);
    EXPECT_FALSE(Child<TKVEdit>("edtTOn1")->isHidden());
}

// Two logic blocks joined by a line, as the diagram editor stores them.
const char* const cTwoBlocks =
    "4E5DF3980200000002140000000A000000500000006E000000080000000100000018000000120000000001000000260002000000"
    "000000001900000000060000000000004700000001060000010000003A00000030000000000600000700000003A00000000A000000"
    "DC0000006E000000080000000100000018000000120000000001000000310002000000000000001900000000060000000000004700"
    "000000060000010000003A0000003000000000060000090000000100000007000000090000000000000000000000040000004D0000"
    "003A000000780000003A0000007800000023000000A00000002300000001000000FFFFFFFFFFFFFFFF000000000000000000000000";

// An output keeps one logic diagram per working mode: a mode change stores the diagram drawn so far under
// the old mode's name and shows the new mode's; going back shows the stored one again.
TEST_F(KV24SQZConfig, EachWorkingModeKeepsItsOwnLogicDiagram)
{
    Page();
    DiagEdit::CreateDiagActionsList(nullptr, fMap->tblStorage, QStringLiteral("frmKV24_SQ_Emul"), QStringLiteral("Ru"));
    struct TFree
    {
        ~TFree() { DiagEdit::FreeDiagActionsList(); }
    } freeList;
    const auto blocks = [](DiagEdit::TdmDiagActions* Module) {
        return Module && Module->DiagContr() ? Module->DiagContr()->ObjList()->Count() : -1;
    };
    const auto setMode = [&](int Item) {
        Combo("cmb_KL1_Mode")->SetItemIndex(Item);
        fPage->DoComboChange(Combo("cmb_KL1_Mode"));
        return DiagEdit::CurrentDiagActions();
    };
    Show(1);
    fPage->UpdateCurrentPage(true, false);
    DiagEdit::TdmDiagActions* potential = DiagEdit::CurrentDiagActions();
    ASSERT_NE(potential, nullptr);
    EXPECT_EQ(potential->Name(), "pnlDiag_KL1_Work0_Mode0");
    EXPECT_EQ(blocks(potential), 0);
    QByteArray drawn = QByteArray::fromHex(cTwoBlocks);
    QBuffer stream(&drawn);
    ASSERT_TRUE(stream.open(QIODevice::ReadOnly));
    potential->DiagContr()->LoadFromStream(stream);
    potential->SetNeedSave(true);
    ASSERT_EQ(blocks(potential), 2);

    DiagEdit::TdmDiagActions* impulse = setMode(1);
    ASSERT_NE(impulse, nullptr);
    EXPECT_NE(impulse, potential);
    EXPECT_EQ(impulse->Name(), "pnlDiag_KL1_Work0_Mode1");
    EXPECT_EQ(blocks(impulse), 0);
    // Only the stored copy is left of the first mode's diagram.
    potential->DiagContr()->Clear(false);
    EXPECT_EQ(setMode(0), potential);
    EXPECT_EQ(blocks(potential), 2);
    EXPECT_EQ(setMode(1), impulse);
    EXPECT_EQ(blocks(impulse), 0);
}

// A shown assignment dialog comes back where it was left; its size follows its content.
TEST_F(KV24SQZConfig, TheAssignmentDialogComesBackWhereItWasLeft)
{
    Page();
    Show(2);
    QRect first, second;
    WhenModal<TKV24_SQZ_CfgKLAssigns>([&](TKV24_SQZ_CfgKLAssigns* d) {
        d->move(40, 50);
        first = d->geometry();
        d->btnClose->Click();
    });
    Child<TButton>("btn_KL2_Settings")->Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    WhenModal<TKV24_SQZ_CfgKLAssigns>([&](TKV24_SQZ_CfgKLAssigns* d) {
        second = d->geometry();
        d->btnClose->Click();
    });
    Child<TButton>("btn_KL2_Settings")->Click();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(second, first);
    EXPECT_FALSE(fInfo->GetStorageStrValue(QStringLiteral("frmKLAssigns\\FormSize")).isEmpty());

    // An invisible dialog (the caption collection's) leaves the stored placement alone.
    const QString kept = fInfo->GetStorageStrValue(QStringLiteral("frmKLAssigns\\FormSize"));
    TKV24_SQZ_CfgKLAssigns* d = CreateKLAssignsDlg(fInfo.get(), 2, KLToOff, false, false, false, {});
    d->move(300, 300);
    FreeKLAssignsDlg();
    EXPECT_EQ(fInfo->GetStorageStrValue(QStringLiteral("frmKLAssigns\\FormSize")), kept);
}

TEST_F(KV24SQZConfig, ButtonsChooseTheirDialogType)
{
    Page();
    auto* kl1 = Child<TButton>("btn_KL1_Settings");
    struct Case
    {
        const char* Button;
        int Tag;
        int Index;
        TKLType Type;
    } cases[] = {
        {"btn_KL1_Settings", 1, 0, KLToOff},   {"btn_KL1_Settings", 1, 1, KLToOn},
        {"btn_KL1_Settings", 1, 2, KL_Uknown}, {"btn_KL3_Settings", 3, -1, KLToOn},
        {"btn_KL4_Settings", 4, -1, KL4},      {"btn_KL4_Reset", 4, -1, KL4Reset},
        {"btn_KL5_Settings", 5, -1, KLDeshunt}, {"btn_VD2_Settings", 102, -1, KLVD_Set},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fPage->KLTypeFor(Child<TButton>(QString::fromLatin1(c.Button)), c.Tag, c.Index), c.Type)
            << c.Button << " " << c.Index;
    // Without its work combo an output's dialog turns it off.
    delete Combo("cmb_KL1_Work_On_Off");
    EXPECT_EQ(fPage->KLTypeFor(kl1, 1, -1), KLToOff);
}

TEST_F(KV24SQZConfig, TargetFunctionsNameTheOutputsAndInputsOfAFunction)
{
    Page();
    using namespace KV61;
    const QString block = fInfo->Get_Target_Functions("MTZ", tfmBlock, 0, 1).value(0);
    struct Case
    {
        const char* Target;
        TTargetFuncMode Mode;
        int Channel;
        int Index;
        QStringList Result;
    } cases[] = {
        {"MTZ", tfmWork, 2, 1, {"KL2"}},  // KL2_Signal_Function bit 8
        {"MTZ", tfmWork, 3, 1, {}},       // KL3 has bit 8 clear
        {"ZNZ", tfmWork, 3, 1, {"KL3"}},  // and bit 11 set
        {"MTZ", tfmRunKL, 2, 3, {}},      // two run bits only
        {"MTZ", tfmBlock, 0, 1, {"Вход DI2"}}, // MTZ1_DI_Block's value text (emulated 2)
        {"APV", tfmBKV, 0, 0, {"Вход DI3"}},   // APV_DI_BKV emulated 3
        {"APV", tfmName, 0, 0, {}},
        {"XYZ", tfmWork, 2, 1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fInfo->Get_Target_Functions(c.Target, c.Mode, c.Channel, c.Index), c.Result) << c.Target << c.Mode;
    EXPECT_EQ(block, "Вход DI2");
    // A set input names its text.
    SetRegs(*fInfo, {});
    fPage->DBLetter->Regs()->GetItemByName("MTZ1_DI_Block")->SetDataAr(TBytes(QByteArray::fromHex("0002")));
    fPage->DBLetter->Regs()->GetItemByName("MTZ1_DI_Block")->DataToValue();
    EXPECT_EQ(fInfo->Get_Target_Functions("MTZ", tfmBlock, 0, 1), QStringList({"Вход DI2"}));
    // The page gone, the device object asks nobody.
    fPage.reset();
    EXPECT_TRUE(fInfo->Get_Target_Functions("MTZ", tfmWork, 2, 1).isEmpty());
}

TEST_F(KV24SQZConfig, TheAssignmentDialogBindsTheBitsOfItsTypeAndSavesThem)
{
    Page();
    Show(2);
    KeyState::SetModifierSource([] { return Qt::KeyboardModifiers(Qt::ControlModifier); });
    TKV24_SQZ_CfgKLAssigns* d =
        fPage->CreateKLSettingsForm(Child<TButton>("btn_KL2_Settings"), 2, -1, {}, true, true, false);
    KeyState::SetModifierSource({});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->KLType(), KLToOff);
    EXPECT_EQ(d->Caption(), "Назначения реле KL2");
    const QList<TKVComboBox*> combos = d->Combos(d->gbxRunWorkAssigns);
    QList<int> bits;
    for (TKVComboBox* c : combos)
        if (!c->isHidden()) {
            bits << c->BitNumber();
            EXPECT_EQ(c->RegName(), "KL2_Signal_Function");
            EXPECT_EQ(c->Hint(), QStringLiteral("Bit Number: %1").arg(c->BitNumber()));
            EXPECT_TRUE(c->ReadOnly());
        }
    EXPECT_EQ(bits, QList<int>({0, 1, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_TRUE(combos[11]->isHidden());
    EXPECT_EQ(d->ClientWidth(), d->gbxRunWorkAssigns->Left() + d->ActiveWidth() + 20);
    EXPECT_TRUE(d->tsRemoteControl->TabVisible() == false);

    // Access granted: the boxes are bound again, editable.
    d->KVAccess(true);
    EXPECT_FALSE(combos[0]->ReadOnly());
    ASSERT_TRUE(SpinUntil([&] { return combos[4]->ItemIndex() == 1; }, 3000)); // bit 8 set
    EXPECT_FALSE(d->btnSave->Enabled());
    combos[5]->SetItemIndex(1); // bit 9
    combos[5]->OnChange()(combos[5]);
    EXPECT_TRUE(d->btnSave->Enabled());
    d->btnSave->Click();
    TMBReg* reg = d->DBLetter->Regs()->GetItemByName("KL2_Signal_Function");
    ASSERT_NE(reg, nullptr);
    EXPECT_TRUE(SpinUntil([&] { return reg->DataAr() == TBytes(QByteArray::fromHex("0300")); }, 3000));
    EXPECT_TRUE(SpinUntil([&] { return !d->btnSave->Enabled(); }, 3000));
    // Closing with an unsaved change asks first; "Cancel" keeps the dialog open.
    combos[6]->SetItemIndex(1); // bit 10
    combos[6]->OnChange()(combos[6]);
    QString question;
    WhenModal<TfrmJumpAllow>([&](TfrmJumpAllow* f) {
        question = f->lbl->Caption();
        f->btnCancel->Click();
    });
    d->btnClose->Click();
    EXPECT_EQ(question, "Данные изменились. Сохранить?");
    EXPECT_EQ(KLAssignsDlg(), d);
    FreeKLAssignsDlg();

    // KL2 switched on constantly: the remote-control register, the whole value in one box.
    d = CreateKLAssignsDlg(fInfo.get(), 2, KLToOn, true, false, true, {});
    EXPECT_EQ(d->Combos(d->gbxRemoteControl)[0]->RegName(), "KL2_TU");
    EXPECT_EQ(d->Combos(d->gbxRemoteControl)[0]->BitNumber(), -1);
    EXPECT_TRUE(d->Combos(d->gbxRemoteControl)[1]->isHidden());
    EXPECT_FALSE(d->tsRunWorkAssigns->TabVisible());

    // An LED: both pages, the inputs' tab with its second caption.
    d = CreateKLAssignsDlg(fInfo.get(), 104, KLVD_Set, true, false, false, {});
    EXPECT_EQ(d->Caption(), "Назначения светодиода VD4");
    EXPECT_TRUE(d->tsRunWorkAssigns->TabVisible());
    EXPECT_TRUE(d->tsRemoteControl->TabVisible());
    EXPECT_EQ(d->tsRemoteControl->Caption(), "Входы DI");
    EXPECT_EQ(d->Combos(d->gbxRemoteControl)[3]->RegName(), "VD4_DI");
    EXPECT_EQ(d->Combos(d->gbxRunWorkAssigns)[0]->RegName(), "VD4_Signal_Function");
}

// Before the relay's values are read the dialog saves nothing: the register's bits it does not show would
// be written as zeros (here bit 8, the first overcurrent stage on KL2).
TEST_F(KV24SQZConfig, TheAssignmentDialogSavesNothingBeforeTheRelaysValuesAreRead)
{
    Page();
    TKV24_SQZ_CfgKLAssigns* d = CreateKLAssignsDlg(fInfo.get(), 2, KLToOff, false, false, true, {});
    ASSERT_NE(d, nullptr);
    const QList<TKVComboBox*> combos = d->Combos(d->gbxRunWorkAssigns);
    combos[5]->SetItemIndex(1); // bit 9
    combos[5]->OnChange()(combos[5]);
    EXPECT_FALSE(d->btnSave->Enabled());
    d->SaveChange();
    d->KVUpdate();
    TMBReg* reg = d->DBLetter->Regs()->GetItemByName("KL2_Signal_Function");
    ASSERT_NE(reg, nullptr);
    EXPECT_TRUE(SpinUntil([&] { return combos[4]->ItemIndex() == 1; }, 3000));
    EXPECT_EQ(reg->DataAr(), TBytes(QByteArray::fromHex("0100")));
    // Once read, a change is saved over the relay's value.
    combos[5]->SetItemIndex(1);
    combos[5]->OnChange()(combos[5]);
    EXPECT_TRUE(d->btnSave->Enabled());
    d->btnSave->Click();
    EXPECT_TRUE(SpinUntil([&] { return reg->DataAr() == TBytes(QByteArray::fromHex("0300")); }, 3000));
}

TEST_F(KV24SQZConfig, ADialogLayoutWithTwoRegistersAnErrorAndAMissingRegister)
{
    MakeInfo("INSERT INTO AddressMap (Name, Address, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, "
             "Ua) VALUES ('A2_X', 170, 3, 16, 2, 1, 'bit', 'F18', 'A', 'A', 'A'), "
             "('B2_X', 171, 3, 16, 2, 1, 'bit', 'F18', 'B', 'B', 'B');");
    const auto storage = [](const QString& Masks, const QString& Bits) {
        auto s = std::make_unique<TConfigStorage>();
        s->LoadFromStr(QStringLiteral("@Const\n\tM\n\t\t%1\nKLToOff\n\tRegNames\n\t\tM\n\tBitNumbers\n\t\t%2")
                           .arg(Masks, Bits));
        return s;
    };
    auto cfg = storage("A!_X;B!_X", "0,1,2,-1,0,1");
    fInfo->CfgStorage = cfg.get();
    TKV24_SQZ_CfgKLAssigns* d = CreateKLAssignsDlg(fInfo.get(), 2, KLToOff, true, false, false, {});
    QStringList bound;
    for (TKVComboBox* c : d->Combos(d->gbxRunWorkAssigns))
        if (!c->isHidden()) bound << c->RegName() + u'@' + QString::number(c->BitNumber());
    EXPECT_EQ(bound, QStringList({"A2_X@0", "A2_X@1", "A2_X@2", "B2_X@0", "B2_X@1"}));

    // A malformed entry names its position; the dialog is freed.
    cfg = storage("A!_X;B!_X", "0,x,2");
    fInfo->CfgStorage = cfg.get();
    try {
        CreateKLAssignsDlg(fInfo.get(), 2, KLToOff, true, false, false, {});
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "TKV24_SQZ_CfgKLAssigns.InitKVControls: error for bit number 2");
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(KLAssignsDlg(), nullptr);

    // A second register the model lacks ends the binding there.
    cfg = storage("A!_X;C!_X", "0,-1,0,1");
    fInfo->CfgStorage = cfg.get();
    d = CreateKLAssignsDlg(fInfo.get(), 2, KLToOff, true, false, false, {});
    bound.clear();
    for (TKVComboBox* c : d->Combos(d->gbxRunWorkAssigns))
        if (!c->isHidden()) bound << c->RegName() + u'@' + QString::number(c->BitNumber());
    EXPECT_EQ(bound, QStringList({"A2_X@0"}));
    fInfo->CfgStorage = nullptr;
}

TEST_F(KV24SQZConfig, TheLoadLogStartIsReadChangedAndWritten)
{
    Page();
    EXPECT_EQ(fPage->meLoadLog->Lines()->Count(), 3);
    Show(0);
    fPage->pgPageList->SetActivePage(fPage->jvpg_LoadLog);
    QCoreApplication::processEvents();
    EXPECT_EQ(QDateTime(QDate(1899, 12, 30), QTime()).addDays(qint64(fPage->dtpLoadLogDate->DateTime())).date(),
              QDate(2024, 3, 5));
    const int seconds = int(std::lround(fPage->dtpLoadLogTime->DateTime() * 86400)) % 86400;
    EXPECT_EQ(seconds, 10 * 3600 + 20 * 60 + 30);
    EXPECT_FALSE(fPage->btnSave->Enabled());
    fPage->dtpLoadLogTime->SetDateTime(fPage->dtpLoadLogTime->DateTime() + 1.0 / 24);
    EXPECT_TRUE(fPage->btnSave->Enabled());

    ASSERT_TRUE(SpinUntil([&] { return !fPage->IsBusy(); }, 3000));
    fPage->btnStartLoadLog->Click();
    ASSERT_TRUE(SpinUntil([&] { return !fBoxes->Requests().empty(); }, 5000));
    EXPECT_EQ(fBoxes->Requests().back().Text, "Время старта журнала нагрузок записано (эмуляция).");
    TMBReg* reg = fPage->DBLetter->Regs()->GetItemByName("LoadList_StartDate");
    EXPECT_EQ(reg->DataAr(), TBytes(QByteArray::fromHex("1803050B141E")));
    EXPECT_FALSE(fPage->btnSave->Enabled());
}

TEST_F(KV24SQZConfig, WithoutItsTextTheLoadLogGroupSaysSo)
{
    Page("DELETE FROM Storage WHERE Section = 'frmConfig_LoadLog';");
    EXPECT_EQ(fPage->gbxLoadLog->Caption(), "Failed to load MemoText");
}

} // namespace kv24sqz_config_test

namespace kv24sqz_config_test {

// The Excel import's lines become this model's file text: the type code on the device line, each value's
// bytes in register order (list values come that way already).
TEST(KV24SQZExcelLines, TheImportsLinesBecomeTheModelsText)
{
    TStringList lines;
    for (const char* l : {"KV24-SQ", "MTZ1_T_Work=$9600", "MTZ1_Chart=$0200", "KL1_Signal_Function=$0001",
                          "INFO_Station=$2020CF", "Bad=abc", "Odd=$096"})
        lines.Add(QString::fromLatin1(l));
    KV24::ExcelLinesToModelText(&lines, "111");
    QStringList text;
    for (int i = 0; i < lines.Count(); ++i)
        text << lines.Get(i);
    EXPECT_EQ(text, QStringList({"KV24-SQ_111", "MTZ1_T_Work=$0096", "MTZ1_Chart=$0002", "KL1_Signal_Function=$0100",
                                 "INFO_Station=$CF2020", "Bad=abc", "Odd=$096"}));
    // A sheet that named its type code keeps it.
    TStringList named;
    named.Add("KV24-SQ_211");
    KV24::ExcelLinesToModelText(&named, "111");
    EXPECT_EQ(named.Get(0), "KV24-SQ_211");
}

} // namespace kv24sqz_config_test
