// The vector diagram window on the family's emulated test device: the form and its channel tree, the
// checks made when channels are declared, the texts and arrows after a read (no-value marks, arrows
// between two points, errors that reach the exception guard), checking groups and channels, colours,
// and when a refresh asks for another read.
#include "KV61TestModelFixture.h"

#include "KV61/KV61Forms/Measurement/uKV61_frmChart.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestInfo.h"
#include "KV61/KV61Forms/uKV61_frmRoundChart.h"

#include "AdvTreeView.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "Menus.h"
#include "QBPanel.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TestWait.h"
#include "uDBAutoFill.h"
#include "uDM.h"

#include <QImage>
#include <cmath>
#include <numbers>

namespace {

using namespace KV61;

class TChartTest_DevInfo : public TKV61Common_DevInfo
{
public:
    explicit TChartTest_DevInfo(bool IsEmul) : TKV61Common_DevInfo(IsEmul)
    {
        cKV61Common_Info = KV61Common_InfoClass<TKV61Test_Info>();
    }
};

QRgb IconRgb(const TAdvTreeViewNode* Node)
{
    const QImage icon = Node->Icon(0).pixmap(12, 12).toImage();
    return icon.isNull() ? 0 : icon.pixel(6, 6) & 0xFFFFFF;
}

class KV61VectorDiagram : public KV61TestModelFixture
{
protected:
    void SetUp() override
    {
        FormsOnKVLib::SetUp();
        StartOnTheTestModel();
        if (HasFatalFailure()) return;
        fInfo = MakeEmulatedInfo<TChartTest_DevInfo, TKV61Test_Info>();
        ASSERT_NE(fInfo, nullptr);
        fPreviousHandler = SetApplicationExceptionHandler([this](const Exception& e) { Errors.append(e.Message()); });
        Chart = std::make_unique<TKV61_frmChart>();
        Chart->Init(fInfo->Client, fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon());
        for (const char* name : {"Meas_Ua", "Meas_UaAng", "Meas_Ub", "Meas_UbAng", "Meas_Ia", "Meas_IaAng"})
            Chart->DM->DBAutoFill->RegNameList()->Add(QString::fromLatin1(name));
        Chart->DM->DBAutoFill->FillRegs();
    }
    void TearDown() override
    {
        Chart.reset();
        SetApplicationExceptionHandler(fPreviousHandler);
        fInfo.reset();
        fMap.reset();
        KV61::DestroyKV61_Lib();
        SetDeviceID(0);
        FormsOnKVLib::TearDown();
    }

    // The test package's channels: Ua and Ub under "Напряжения", Ia under "Токи".
    void AddPhases()
    {
        Chart->AddParentChanel("Напряжения", ctU);
        Chart->AddChildeChanel("Ua", "Напряжения", "Meas_Ua", "Meas_UaAng", clRed, ctU);
        Chart->AddChildeChanel("Ub", "Напряжения", "Meas_Ub", "Meas_UbAng", clGreen, ctU);
        Chart->AddParentChanel("Токи", ctI);
        Chart->AddChildeChanel("Ia", "Токи", "Meas_Ia", "Meas_IaAng", clPurple, ctI);
    }
    TAdvTreeViewNode* Node(const QString& Text) const { return Chart->NodeByText(Text); }
    QString Value(const QString& Text) const
    {
        TAdvTreeViewNode* n = Node(Text);
        return n ? n->Text(1) : QStringLiteral("<no node>");
    }
    const TRoundArrow* Arrow(QChar Letter, const QString& Caption) const
    {
        const TRoundArrowSeries* s = Chart->frmRoundChart->Series(Letter);
        const int i = s ? s->IndexOf(Caption) : -1;
        return i >= 0 ? &s->Points[size_t(i)] : nullptr;
    }
    // The register's bytes as the relay would send them, then a completed read of the letter.
    void SetBytes(const char* Name, const QByteArray& Bytes)
    {
        TMBReg* reg = Chart->DM->DBLetter->Regs()->GetItemByName(QString::fromLatin1(Name));
        ASSERT_NE(reg, nullptr) << Name;
        reg->SetDataAr(Bytes);
        reg->DataToValue();
    }
    void ReadCompleted() { Chart->DM->DBLetter->OnReadAllRegs(Chart->DM->DBLetter); }
    void ReadFromTheDevice()
    {
        Chart->PCUpdate();
        ASSERT_TRUE(SpinUntil([&] { return Value("Ia") != "0 < 0"; }, 5000));
    }

    std::unique_ptr<TKV61Test_Info> fInfo;
    std::unique_ptr<TKV61_frmChart> Chart;
    QStringList Errors;
    TExceptionHandler fPreviousHandler;
};

} // namespace

TEST_F(KV61VectorDiagram, FormTreeAndDeclaredChannels)
{
    EXPECT_EQ(Chart->Caption(), "Диаграмма");
    EXPECT_EQ(Chart->ClientWidth(), 669);
    EXPECT_EQ(Chart->ClientHeight(), 445);
    EXPECT_EQ(Chart->pnlInfo->Width(), 261);
    ASSERT_EQ(Chart->tree->ColumnCount(), 2);
    EXPECT_EQ(Chart->tree->Column(0)->Text(), "Канал");
    EXPECT_EQ(Chart->tree->Column(1)->Text(), "Значение");
    QStringList items;
    for (int i = 0; i < Chart->pmTree->Items()->Count(); ++i)
        items << Chart->pmTree->Items()->Items(i)->Caption();
    EXPECT_EQ(items, QStringList({"Развернуть все", "Свернуть все", "-", "Показать все", "Скрыть все"}));

    AddPhases();
    ASSERT_EQ(Chart->tree->TopCount(), 2);
    TAdvTreeViewNode* voltages = Chart->tree->TopNode(0);
    EXPECT_EQ(voltages->Text(0), "Напряжения");
    EXPECT_TRUE(voltages->Checked(0));
    EXPECT_EQ(voltages->Count(), 2);
    TAdvTreeViewNode* ua = Node("Ua");
    ASSERT_EQ(ua->Parent(), voltages);
    EXPECT_TRUE(ua->Checked(0));
    EXPECT_EQ(ua->Text(1), "0 < 0");
    EXPECT_EQ(IconRgb(ua), 0xFF0000u);
    EXPECT_EQ(Chart->InfoOf(ua)->ChanelColor, clRed);
    EXPECT_NE(Arrow(u'U', "Ua"), nullptr);
    EXPECT_NE(Arrow(u'I', "Ia"), nullptr);
    EXPECT_EQ(Arrow(u'U', "Ia"), nullptr);
}

TEST_F(KV61VectorDiagram, DeclaringChecksTheParentAndTheRegisters)
{
    AddPhases();
    // A top node without channel information.
    Chart->tree->AddNode()->SetText(0, "Bare");
    struct Case
    {
        const char* What;
        std::function<void()> Add;
        const char* Error;
    };
    const Case cases[] = {
        {"unknown parent", [&] { Chart->AddChildeChanel("Uc", "Фазы", "Meas_Ua", "Meas_UaAng", clRed, ctU); },
         "Tree parent node with name Фазы not exist"},
        {"group under unknown", [&] { Chart->AddChanel(Chart->CreateClearChanelInfo(), "Фазы", true); },
         "Node with name Фазы not in treeview"},
        {"parent without data", [&] { Chart->AddChildeChanel("Uc", "Bare", "Meas_Ua", "Meas_UaAng", clRed, ctU); },
         "Tree node (Bare) data is empty"},
        {"value register", [&] { Chart->AddChildeChanel("Uc", "Напряжения", "Meas_X", "Meas_UaAng", clRed, ctU); },
         "Reg with name Meas_X, not in Letters"},
        {"angle register", [&] { Chart->AddChildeChanel("Uc", "Напряжения", "Meas_Ua", "Meas_Y", clRed, ctU); },
         "Reg with name Meas_Y, not in Letters"},
    };
    for (const Case& c : cases) {
        try {
            c.Add();
            ADD_FAILURE() << c.What << ": no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Error)) << c.What;
        }
    }
    EXPECT_EQ(Node("Uc"), nullptr);
    EXPECT_EQ(Arrow(u'U', "Uc"), nullptr);

    // At the top level the registers are not looked at; the arrow comes all the same.
    Chart->AddChildeChanel("U0", "", "Meas_X", "Meas_Y", clBlue, ctU);
    ASSERT_NE(Node("U0"), nullptr);
    EXPECT_EQ(Node("U0")->Parent(), nullptr);
    EXPECT_NE(Arrow(u'U', "U0"), nullptr);
}

TEST_F(KV61VectorDiagram, AReadGivesTextsAndArrows)
{
    AddPhases();
    ReadFromTheDevice();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Value("Ua"), "100.00 < 0");
    EXPECT_EQ(Value("Ub"), "100.00 < 120");
    EXPECT_EQ(Value("Ia"), "1.50 < 330");
    const TRoundArrow* ub = Arrow(u'U', "Ub");
    ASSERT_NE(ub, nullptr);
    EXPECT_NEAR(ub->X1, 100 * std::cos(120 * std::numbers::pi / 180), 1e-9);
    EXPECT_NEAR(ub->Y1, 100 * std::sin(120 * std::numbers::pi / 180), 1e-9);
    const TRoundArrow* ia = Arrow(u'I', "Ia");
    ASSERT_NE(ia, nullptr);
    EXPECT_NEAR(std::hypot(ia->X1, ia->Y1), 1.5, 1e-9);

    // Unchecked from code (no check event, so the arrow stays): the text is a dash, the arrow moves on.
    Node("Ub")->SetChecked(0, false);
    SetBytes("Meas_Ub", QByteArray::fromHex("00C8"));
    ReadCompleted();
    EXPECT_EQ(Value("Ub"), "-");
    ub = Arrow(u'U', "Ub");
    ASSERT_NE(ub, nullptr);
    EXPECT_NEAR(std::hypot(ub->X1, ub->Y1), 200, 1e-9);

    // The no-value marks: the angle alone, then the magnitude too. The arrow stays where it was.
    SetBytes("Meas_UaAng", QByteArray::fromHex("FFFF"));
    ReadCompleted();
    EXPECT_EQ(Value("Ua"), "100.00 < -");
    SetBytes("Meas_Ua", QByteArray::fromHex("FFFF"));
    ReadCompleted();
    EXPECT_EQ(Value("Ua"), "- < -");
    EXPECT_NEAR(Arrow(u'U', "Ua")->X1, 100, 1e-9);
    // A magnitude without value beside a valid angle.
    SetBytes("Meas_UaAng", QByteArray::fromHex("001E"));
    ReadCompleted();
    EXPECT_EQ(Value("Ua"), "- < 30");
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

TEST_F(KV61VectorDiagram, ArrowsBetweenTwoPointsSkippedChannelsAndErrorsOfARead)
{
    AddPhases();
    // Uab from the end of Ub to the end of Ua.
    TChanelInfo* uab = Chart->CreateClearChanelInfo();
    uab->Name = "Uab";
    uab->ChanelType = ctU;
    uab->ValueRegName = "Meas_Ua";
    uab->AngleRegName = "Meas_UaAng";
    uab->ArrowNameFromValue = "Meas_Ub";
    uab->ArrowNameFromAngle = "Meas_UbAng";
    uab->ArrowNameToValue = "Meas_Ua";
    uab->ArrowNameToAngle = "Meas_UaAng";
    Chart->AddChanel(uab, "Напряжения", false);
    // A channel without an arrow type is left alone.
    TChanelInfo* none = Chart->CreateClearChanelInfo();
    none->Name = "N";
    none->ValueRegName = "Meas_Ua";
    none->AngleRegName = "Meas_UaAng";
    Chart->AddChanel(none, "Напряжения", false);
    ReadFromTheDevice();
    ASSERT_FALSE(HasFatalFailure());
    const TRoundArrow* a = Arrow(u'U', "Uab");
    ASSERT_NE(a, nullptr);
    EXPECT_NEAR(a->X0, 100 * std::cos(120 * std::numbers::pi / 180), 1e-9);
    EXPECT_NEAR(a->Y0, 100 * std::sin(120 * std::numbers::pi / 180), 1e-9);
    EXPECT_NEAR(a->X1, 100, 1e-9);
    EXPECT_NEAR(a->Y1, 0, 1e-9);
    EXPECT_EQ(Value("Uab"), "100.00 < 0");
    EXPECT_EQ(Value("N"), "0 < 0");
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();

    // A leaf without information, then a register the letter no longer holds: each read ends in the guard.
    Chart->tree->AddNode(Node("Токи"))->SetText(0, "Bare");
    ReadCompleted();
    EXPECT_EQ(Errors, QStringList({"Tree node (Bare) data is empty"}));
    Chart->tree->RemoveNode(Node("Bare"));
    Errors.clear();
    TMBRegs* regs = Chart->DM->DBLetter->Regs();
    regs->Delete(regs->IndexOf(regs->GetItemByName("Meas_IaAng")));
    ReadCompleted();
    EXPECT_EQ(Errors, QStringList({"Reg with name Meas_IaAng not in reg list"}));
    Errors.clear();
}

TEST_F(KV61VectorDiagram, CheckingGroupsAndChannelsShowsAndHidesArrows)
{
    AddPhases();
    TfrmRoundChart* chart = Chart->frmRoundChart;
    chart->SetMaxURoundValue(500);
    Chart->tree->ToggleCheck(Node("Напряжения"), 0);
    EXPECT_FALSE(Node("Ua")->Checked(0));
    EXPECT_FALSE(Node("Ub")->Checked(0));
    EXPECT_EQ(Arrow(u'U', "Ua"), nullptr);
    EXPECT_EQ(Arrow(u'U', "Ub"), nullptr);
    EXPECT_NE(chart->MaxURoundValue(), 500); // the U maxima were reset
    EXPECT_NE(Arrow(u'I', "Ia"), nullptr);

    Chart->tree->ToggleCheck(Node("Ua"), 0);
    EXPECT_TRUE(Node("Ua")->Checked(0));
    EXPECT_TRUE(Node("Напряжения")->Checked(0));
    EXPECT_NE(Arrow(u'U', "Ua"), nullptr);
    EXPECT_EQ(Arrow(u'U', "Ub"), nullptr);

    chart->SetMaxIRoundValue(50);
    Chart->tree->ToggleCheck(Node("Ia"), 0);
    EXPECT_EQ(Arrow(u'I', "Ia"), nullptr);
    EXPECT_NE(chart->MaxIRoundValue(), 50);

    Chart->HideAll();
    for (const char* name : {"Напряжения", "Ua", "Ub", "Токи", "Ia"})
        EXPECT_FALSE(Node(name)->Checked(0)) << name;
    EXPECT_TRUE(chart->Series(u'U')->Points.empty());
    EXPECT_TRUE(chart->Series(u'I')->Points.empty());
    Chart->ShowAll();
    for (const char* name : {"Напряжения", "Ua", "Ub", "Токи", "Ia"})
        EXPECT_TRUE(Node(name)->Checked(0)) << name;
    EXPECT_EQ(chart->Series(u'U')->Points.size(), 2u);
    EXPECT_EQ(chart->Series(u'I')->Points.size(), 1u);
    // The groups carry no arrows of their own.
    EXPECT_EQ(Arrow(u'U', "Напряжения"), nullptr);

    Chart->CollapseAll();
    EXPECT_FALSE(Node("Напряжения")->Expanded());
    Chart->ExpandAll();
    EXPECT_TRUE(Node("Напряжения")->Expanded());
    EXPECT_TRUE(Node("Токи")->Expanded());
}

TEST_F(KV61VectorDiagram, ColoursRefreshAndClearing)
{
    AddPhases();
    Chart->ColorRunner = [](TColor& Color) {
        Color = clBlue;
        return true;
    };
    Chart->NodeDblClick(Node("Ia"));
    EXPECT_EQ(IconRgb(Node("Ia")), 0x0000FFu);
    EXPECT_EQ(Arrow(u'I', "Ia")->Color, clBlue);
    // A group is no channel: nothing happens.
    Chart->NodeDblClick(Node("Токи"));
    Chart->tree->AddNode(Node("Токи"))->SetText(0, "Bare");
    try {
        Chart->NodeDblClick(Node("Bare"));
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Chanel info not assigned");
    }
    Chart->tree->RemoveNode(Node("Bare"));

    // A refresh while the read is still on its way asks for nothing more.
    int reads = 0;
    TMBLetter* letter = Chart->DM->DBLetter;
    const TLetterEvent show = letter->OnReadAllRegs;
    letter->OnReadAllRegs = [&](TMBLetter* Sender) {
        ++reads;
        show(Sender);
    };
    Chart->PCUpdate();
    const bool pending = !letter->ChekAllRegsResive();
    Chart->PCUpdate();
    ASSERT_TRUE(SpinUntil([&] { return reads > 0 && letter->ChekAllRegsResive(); }, 5000));
    SpinUntil([] { return false; }, 100);
    if (pending) EXPECT_EQ(reads, 1);
    EXPECT_EQ(Value("Ia"), "1.50 < 330");

    Chart->ClearAllChanelInfo();
    EXPECT_EQ(Chart->tree->TopCount(), 0);
    EXPECT_EQ(letter->Regs()->Count(), 0);
    EXPECT_EQ(Chart->DM->DBAutoFill->RegNameList()->Count(), 0);
    EXPECT_TRUE(Chart->frmRoundChart->Series(u'U')->Points.empty());
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}
