// The KV61-VS5 vector diagram over the emulated relay: the model's groups and channels, the values a read
// brings (an angle or a magnitude without value shown as "-"), and the tree's check boxes.
#include "VS5PageFixture.h"

#include "AdvTreeView.h"
#include "Buttons.h"
#include "Exception.h"
#include "Measurement/uKV61_RK5_StatusQueue.h"
#include "uDM.h"
#include "uKV61RK5_frmRoundChart.h"
#include "uKV61VS5_frmChart.h"
#include "uMBLetters.h"
#include "uStatusQueue.h"

using namespace vs5test;

// Puts the chart on top of the emulated device from the base fixture and counts its finished reads
// in fChartReads, which gives a test something to wait on while the event loop turns.
class KV61VS5Vector : public VS5Pages
{
protected:
    void SetUp() override
    {
        VS5Pages::SetUp();
        StartInfo();
        CreateRK5_Queue();
        EnableAutoUpdate(0);
        fChart = std::make_unique<TKV61VS5_frmChart>(nullptr, VS5_Queue);
        fChart->SetInfo(fInfo.get());
        fChart->Init(fInfo->Client, fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon());
        VS5_Queue->AddStatusObject(fChart.get());
        // The chart's own handler is kept and runs before the count goes up, so once fChartReads
        // has risen that handler has already dealt with the read. Replacing it without the call
        // would leave the tree unfilled.
        auto handler = fChart->DM->DBLetter->OnReadAllRegs;
        fChart->DM->DBLetter->OnReadAllRegs = [this, handler](TMBLetter* S) {
            handler(S);
            ++fChartReads;
        };
    }
    void TearDown() override
    {
        // The chart goes first: it was given the raw fInfo pointer, its client and its database
        // connection, and the base TearDown destroys fInfo.
        fChart.reset();
        DestroyRK5_Queue();
        VS5Pages::TearDown();
    }
    TAdvTreeViewNode* Node(const char* Text) const { return fChart->NodeByText(QString::fromUtf8(Text)); }
    // A missing caption gives "no node", so a comparison fails with a readable text instead of
    // dereferencing null.
    QString Value(const char* Text) const
    {
        TAdvTreeViewNode* n = Node(Text);
        return n ? n->Text(1) : QStringLiteral("no node");
    }
    // The count is taken before KVUpdate, so a read that finishes inside the call is seen too. The
    // result is false when no read ends within 3 seconds.
    bool Read()
    {
        const int before = fChartReads;
        fChart->KVUpdate();
        return SpinUntil([&] { return fChartReads > before; }, 3000);
    }
    size_t Arrows(char16_t Kind) const { return fChart->frmRoundChart->Series(Kind)->Points.size(); }

    std::unique_ptr<TKV61VS5_frmChart> fChart;
    int fChartReads = 0;
};

TEST_F(KV61VS5Vector, TheModelsChannelsTheirValuesAndTheTree)
{
    TAdvTreeView* tree = fChart->tree;
    EXPECT_EQ(tree->Column(0)->Text(), "Канал");
    EXPECT_EQ(tree->Column(1)->Text(), "Значение");
    QStringList groups, channels;
    for (int g = 0; g < tree->TopCount(); ++g) {
        groups << tree->TopNode(g)->Text(0);
        for (int c = 0; c < tree->TopNode(g)->Count(); ++c) {
            channels << tree->TopNode(g)->Child(c)->Text(0);
            EXPECT_EQ(tree->TopNode(g)->Child(c)->Text(1), "0 < 0");
            EXPECT_TRUE(tree->TopNode(g)->Child(c)->Checked(0));
        }
    }
    EXPECT_EQ(groups, QStringList({"Iвн", "Iнн", "3I0", "I2", "Id", "I", "U"}));
    EXPECT_EQ(channels, QStringList({"Ia вн", "Ib вн", "Ic вн", "Ia нн", "Ib нн", "Ic нн", "I2 вн", "I2 нн", "Ida",
                                     "Idb", "Idc", "3I0 изм.", "3I0 расч.", "3Uo"}));
    // The 14 channels split into 13 current arrows and one voltage arrow, 3Uo.
    EXPECT_EQ(Arrows(u'I'), 13u);
    EXPECT_EQ(Arrows(u'U'), 1u);
    EXPECT_FALSE(fChart->frmRoundChart->btnResetU->isVisibleTo(fChart.get()));
    EXPECT_EQ(fChart->DM->DBLetter->Regs()->Count(), 16);

    fChart->resize(669, 445);
    fChart->show();
    // KVUpdate has not been called yet, so this waits for a read the chart gets without the test
    // asking for one.
    ASSERT_TRUE(SpinUntil([&] { return fChartReads > 0; }, 3000));
    EXPECT_EQ(Value("3I0 изм."), "1.50 < 87");
    EXPECT_EQ(Value("3I0 расч."), "1.00 < -");
    // Channels without an angle register keep their first text.
    EXPECT_EQ(Value("Ia вн"), "0 < 0");
    // The new bytes go into the database only; the tree shows them after the next read.
    SetEmul("Meas_3I0_calc", "FFFF");
    ASSERT_TRUE(Read());
    EXPECT_EQ(Value("3I0 расч."), "- < -");

    // Unchecking "I" hides both 3I0 arrows and shows "-" at the next read; one of them checked brings "I" back.
    Node("I")->SetChecked(0, false);
    tree->OnNodeCheckChanged(Node("I"), 0, false);
    // 13 arrows less the two 3I0 ones leave 11, and this holds before any new read.
    EXPECT_EQ(Arrows(u'I'), 11u);
    ASSERT_TRUE(Read());
    EXPECT_EQ(Value("3I0 изм."), "-");
    EXPECT_EQ(Value("3I0 расч."), "-");
    Node("3I0 изм.")->SetChecked(0, true);
    tree->OnNodeCheckChanged(Node("3I0 изм."), 0, true);
    EXPECT_TRUE(Node("I")->Checked(0));
    // Only the measured 3I0 was checked again, so 11 + 1 = 12; the calculated one stays hidden.
    EXPECT_EQ(Arrows(u'I'), 12u);

    // A channel over a register the data module lacks is refused.
    EXPECT_THROW(fChart->AddChildeChanel("X", "I", "Meas_Nope", "", clRed, KV61::ctI), Exception);
    fChart->hide();
}
