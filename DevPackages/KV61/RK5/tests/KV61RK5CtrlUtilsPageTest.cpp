// The package's page utilities: register names collected from a page, the query list of registers and
// their controls, the page tree's best node, the language message box, and a date register written to
// a relay on a serial line.

#include "RK5ControlsFixture.h"

#include "uCtrlUtilsRK5.h"
#include "uKVComboBoxRK5.h"
#include "uKVSpinEditRK5.h"

#include "Exception.h"
#include "JvPageList.h"
#include "MessageBoxService.h"
#include "PtyModbusSlave.h"
#include "QueryList.h"
#include "TMBRTUConnection.h"
#include "TStrings.h"
#include "TreeView.h"

#include <gtest/gtest.h>

namespace {

template <class T> T* Named(TWinControl* Parent, const QString& RegName, int Tag = 0)
{
    auto* c = new T(Parent);
    c->SetParent(Parent);
    c->SetRegName(RegName);
    c->SetTag(Tag);
    return c;
}

TPanel* Box(TWinControl* Parent, int Tag)
{
    auto* p = new TPanel(Parent);
    p->SetParent(Parent);
    p->SetTag(Tag);
    return p;
}

} // namespace

// A control's Tag (or its container's when 0) of w*100 + n gives n names of the mask.
TEST(KV61RK5CtrlUtils, RegisterNamesAreExpandedFromTheChannelCounts)
{
    TPanel page(nullptr);
    Named<TKVSpinEditRK5>(&page, "UST_!_I", 203);
    Named<TKVComboBoxRK5>(Box(&page, 4), "KL!_F");
    Named<TKVComboBoxRK5>(Box(&page, -1), "HIDDEN");
    Named<TKVComboBoxRK5>(&page, "NONE_!", 200);       // width 2, no numbers
    Named<TKVComboBoxRK5>(&page, "TWO!_!", 102);       // only the first mark is a number
    Named<TKVComboBoxRK5>(&page, "UST_!_I", 203);      // the same names again: added once

    TStringList list;
    list.Add("KEPT");
    KV61RK5::SaveRegNamesToList(&page, &list, "RegName", false, true);
    EXPECT_EQ(list.CommaText().toStdString(), "KEPT,UST_01_I,UST_02_I,UST_03_I,KL1_F,KL2_F,KL3_F,KL4_F,TWO1_!,TWO2_!");

    KV61RK5::SaveRegNamesToList(&page, &list, "RegName", true, false);
    EXPECT_EQ(list.CommaText().toStdString(), "UST_!_I,KL!_F,NONE_!,TWO!_!");
}

// Each register name maps to "@Reg" and the controls that edit it; a name the group lacks raises the
// model's text, and what came before stays.
TEST_F(KV61RK5Controls, QueryListMapsRegistersToTheirControlsInTheModelsWords)
{
    fForm->SetName("pnlPage");
    auto* bit1 = Bound<TKVComboBoxRK5>("BIN_KL", 10);
    auto* bit4 = Bound<TKVComboBoxRK5>("BIN_KL", 40);
    auto* mode = Bound<TKVComboBoxRK5>("LST_MODE", 70);
    fDM->DBAutoFill->FillRegs();

    TQueryList list;
    KV61RK5::SaveChildRegNamesToQueryList(fForm.get(), fDM->DBLetter->Regs(), &list, false, true);
    TQueryList* root = list.GetItemList("pnlPage");
    ASSERT_NE(root, nullptr);
    TStrings* kl = root->GetItemStrings("BIN_KL");
    ASSERT_NE(kl, nullptr);
    ASSERT_EQ(kl->Count(), 3);
    EXPECT_EQ(kl->Get(0), "@Reg");
    EXPECT_EQ(kl->Objects(0), Reg("BIN_KL"));
    EXPECT_NE(kl->IndexOf(bit1->Name()), -1);
    EXPECT_EQ(kl->QObjects(kl->IndexOf(bit4->Name())), bit4);
    ASSERT_NE(root->GetItemStrings("LST_MODE"), nullptr);
    EXPECT_EQ(root->GetItemStrings("LST_MODE")->QObjects(1), mode);

    auto* stray = new TKVComboBoxRK5(fForm.get());
    stray->SetParent(fForm.get());
    stray->SetName("cbStray");
    stray->SetRegName("NO_SUCH");
    TQueryList flat;
    try {
        KV61RK5::SaveChildRegNamesToQueryList(fForm.get(), fDM->DBLetter->Regs(), &flat, true, true);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "ModBus register not found: NO_SUCH");
    }
    ASSERT_NE(flat.GetItemStrings("BIN_KL"), nullptr);
    EXPECT_EQ(flat.GetItemStrings("BIN_KL")->Count(), 3);
    EXPECT_NE(flat.GetItemStrings("LST_MODE"), nullptr);
    EXPECT_EQ(flat.GetItemStrings("NO_SUCH"), nullptr); // no list without its register
}

// Of the first run of page-index nodes showing the page, the last; a plain node does not end the run.
TEST(KV61RK5CtrlUtils, ThePageTreesBestNode)
{
    TJvPageListTreeView tree(nullptr);
    for (int page : {0, 1, -1, 1, 2}) {
        TTreeNode* n = tree.Items()->Add(nullptr, QString::number(page));
        if (page >= 0) TJvPageListTreeView::SetPageIndexOf(n, page);
    }
    TTreeNode* best = KV61RK5::FindBestNode(tree.Items(), 1);
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->AbsoluteIndex(), 3);
    EXPECT_EQ(KV61RK5::FindBestNodeInTreeView(&tree, 1), best);
    EXPECT_EQ(KV61RK5::FindBestNode(tree.Items(), 3), nullptr);
}

namespace {

class KV61RK5Messages : public RK5Program
{
protected:
    void SetUp() override
    {
        RK5Program::SetUp();
        Run(ProgFile("LangData.db"),
            "INSERT INTO Storage VALUES ('MainProg', 'RK5Msg', 'x', 'Cap|One\\nTwo\\nThree', 'x')");
        StartProgram(QStringLiteral("En"));
    }
};

} // namespace

TEST_F(KV61RK5Messages, AMessageBreaksItsLineAtTheFirstMarkOnly)
{
    TScopedRecordingMessageBoxes boxes;
    KV61RK5::ShowCustomMessageDlg("MainProg\\RK5Msg", "", MB_OK | MB_ICONWARNING);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "Cap");
    EXPECT_EQ(boxes.Requests()[0].Text, "One\nTwo\\nThree");
    EXPECT_EQ(boxes.Requests()[0].Icon(), MB_ICONWARNING);
}

// The date register on a serial line to a Modbus slave this project did not write, and read back.
TEST_F(KV61RK5Controls, ADateRegisterOnTheLine)
{
    TPtyModbusSlave slave;
    const QString why = TPtyModbusSlave::Unavailable();
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    TPtyModbusSlave::TOptions options;
    options.Registers = {{0x40, QByteArray::fromHex("000000000000")}};
    ASSERT_TRUE(slave.Start(options)) << slave.Error().toStdString();
    TMBRTUConnection rtu;
    rtu.SetComSettings(TComSet{slave.MasterPath(), br115200, psNone, db8, sb1, 3, 400});
    rtu.Open();
    TMBClient client;
    client.Connection()->SetRTU(&rtu);
    client.SetAdres(1);
    TMBTypeInfo types;
    Tdm dm;
    dm.Init(&client, &types, fCon.get());
    int reads = 0;
    dm.DBLetter->OnReadAllRegs = [&](TMBLetter*) { ++reads; };
    dm.DBAutoFill->RegNameList()->Add("DT_REG");
    dm.DBAutoFill->FillRegs();

    KV61RK5::SaveDateTimeToReg(dm.DBLetter, "DT_REG", EncodeDate(2025, 3, 5), EncodeTime(14, 7, 9, 0));
    EXPECT_TRUE(SpinUntil([&] { return slave.CountRequests("01 10 00 40 00 03 06 19 03 05 0E 07 09 01 64") == 1; },
                          5000))
        << slave.Output().toStdString();
    dm.DBLetter->ReadAllRegs();
    ASSERT_TRUE(SpinUntil([&] { return reads == 1; }, 5000)) << slave.Output().toStdString();
    EXPECT_EQ(KV61RK5::GetDateTimeFromReg(dm.DBLetter, "DT_REG", 0.0),
              EncodeDate(2025, 3, 5) + EncodeTime(14, 7, 9, 0));
    rtu.Close();
    slave.Stop();
}
