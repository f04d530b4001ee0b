/*
 * Checks the indicators that show a register: the label's caption and colour, and the lamp's
 * picture. Registers are built by hand and passed straight to SetRegTypeInfo or SetRegValue, so no
 * device takes part. CountPictures hooks a picture's change event, which lets the lamp tests tell
 * a real repaint from a repeated value that should cause none.
 */
#include "KVControlsTestSupport.h"
#include "TKVRegImage.h"
#include "TKVRegLable.h"

namespace {

// Counts the pictures an indicator is given.
int* CountPictures(TKVRegImage& Image)
{
    // The caller owns the counter. The hook keeps the bare pointer, so the picture must not change
    // once the counter is freed.
    auto* count = new int(0);
    auto previous = Image.Picture()->OnChange;
    // The earlier handler is still called, so counting does not cut off what the image itself does
    // on a change.
    Image.Picture()->OnChange = [count, previous] {
        ++*count;
        if (previous) previous();
    };
    return count;
}

QImage Resource(const char* Name)
{
    return TKVRegImage::LoadResourcePicture(Name);
}

std::unique_ptr<TMBReg> MakeNumberReg(int Value)
{
    auto r = std::make_unique<TMBReg>();
    r->SetRegType(rtNum);
    r->SetValue(TRegValue{QString::number(Value), Value, double(Value)});
    return r;
}
// The register is a temporary that lives until the end of the full expression, so use this only as
// a call argument and keep no reference to it.
#define NumberReg(v) (*MakeNumberReg(v))

} // namespace

TEST(KVRegLable, CaptionBitNameAndChannelColour)
{
    TKVBench B;
    TMBRegTypeBin* bits = B.Types.TypeBins()->Add();
    bits->SetName("B");
    bits->SetBitName(2, "Trip");
    TMBReg* reg = B.AddReg("BITS", rtBin, "B", 1, 1, "Status");
    TKVRegLable label;
    label.SetCaption("start");
    label.SetMBLetterAutoFill(&B.Group);
    label.SetShowRegBinCaption(true);
    label.SetBitNumber(2);
    label.SetShowRegCaption(true);
    // The register caption wins over the bit name while both are switched on. The label picks its
    // text when the type information is applied, so each change of a switch is followed by this
    // call.
    label.SetRegTypeInfo(*reg);
    EXPECT_EQ(label.Caption(), "Status");
    label.SetShowRegCaption(false);
    label.SetRegTypeInfo(*reg);
    EXPECT_EQ(label.Caption(), "Trip");

    label.SetShowChanelColor(true);
    const TColor before = label.Color();
    // Channels 1 to 3 have colours of their own; 0 and 4, on either side of that range, leave the
    // label as it was.
    for (const auto& [index, colour] : {std::pair{0, before}, std::pair{4, before}, std::pair{1, clYellow},
                                        std::pair{2, clGreen}, std::pair{3, clRed}}) {
        reg->SetChanelIndex(index);
        label.SetRegTypeInfo(*reg);
        EXPECT_EQ(label.Color(), colour) << index;
    }
}

TEST(KVRegLable, ValueTextUnlessTheHandlerTookIt)
{
    TKVRegLable label;
    label.SetRegValue(NumberReg(12));
    EXPECT_EQ(label.Caption(), "12");
    label.OnRegValue = [](QObject* s, const TMBReg&, bool& IsChange) {
        static_cast<TKVRegLable*>(s)->SetCaption("mine");
        // Setting the flag keeps the label from replacing "mine" with "13".
        IsChange = true;
    };
    label.SetRegValue(NumberReg(13));
    EXPECT_EQ(label.Caption(), "mine");
}

TEST(KVRegImage, ResourcesAreAuthoredPngsFoundWithoutCase)
{
    for (const auto& [name, w] : {std::pair{"LedRed", 20}, std::pair{"LedGreen", 20}, std::pair{"LedOff", 20},
                                  std::pair{"None", 20}, std::pair{"KLOn", 25}, std::pair{"KLOff", 25}}) {
        const QImage i = Resource(name);
        EXPECT_EQ(i.size(), QSize(w, 20)) << name;
    }
    EXPECT_EQ(Resource("ledred"), Resource("LedRed"));
    TKVRegDI di;
    EXPECT_THROW(di.SetOffResourceName("Nope"), Exception);
}

TEST(KVRegImage, LampFollowsTheRegister)
{
    TKVRegDI di;
    EXPECT_EQ(di.IOState(), 0);
    EXPECT_EQ(di.Picture()->Image(), Resource("LedOff"));
    std::unique_ptr<int> repaints(CountPictures(di));

    struct TCase
    {
        int Value;
        bool Revers, On;
    };
    // Reversal is no plain negation: 2 lights the lamp with it and without it, while 1 with it
    // turns the lamp off.
    for (const TCase& c : {TCase{2, false, true}, TCase{2, true, true}, TCase{1, true, false}}) {
        di.SetIORevers(c.Revers);
        di.SetRegValue(NumberReg(c.Value));
        EXPECT_EQ(di.IOEnable(), c.On) << c.Value << c.Revers;
    }
    // The counter is reset after this call, so a repaint caused by the switch itself is not
    // counted.
    di.SetIORevers(false);
    *repaints = 0;
    di.SetRegValue(NumberReg(1));
    di.SetRegValue(NumberReg(1));
    EXPECT_EQ(*repaints, 1);
    EXPECT_EQ(di.Picture()->Image(), Resource("LedRed"));

    di.SetSkipUpdate(true);
    di.SetRegValue(NumberReg(0));
    // While updates are skipped the value 0 is ignored and the lamp stays lit.
    EXPECT_TRUE(di.IOEnable());
    di.SetSkipUpdate(false);

    TMBReg bits;
    bits.SetRegType(rtBin);
    // 0x04 has only bit 2 set, which is the bit that SetIOIndex selects below.
    bits.SetValue(TRegValue{QString(), 0x04, 0});
    di.SetIOIndex(2);
    di.SetRegValue(bits);
    EXPECT_TRUE(di.IOEnable());
}

TEST(KVRegImage, MiddleStateRepaintsWhenItsSourceChanges)
{
    TKVRegDI di;
    di.SetMidResourceName("None");
    di.SetUseMidState(true);
    bool middle = false;
    di.MidStateFunc = [&](QObject*) { return middle; };
    di.SetIOEnable(true);
    std::unique_ptr<int> repaints(CountPictures(di));
    di.SetIOEnable(true);
    EXPECT_EQ(*repaints, 0);
    middle = true;
    // The on state is the same as before; only the answer of MidStateFunc changed, so the function
    // has to be asked on each call for the picture to switch.
    di.SetIOEnable(true);
    EXPECT_EQ(*repaints, 1);
    EXPECT_EQ(di.Picture()->Image(), Resource("None"));
}

#undef NumberReg
