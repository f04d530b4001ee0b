// Derived oscillogram channels: the equation engine, the COMTRADE counts line and the rule-driven
// generator of the new configuration and data lines.
#include "KV610/KV610Forms/Osc/UChannelValueGen.h"
#include "KV610/KV610Forms/Osc/UMoreChannels.h"

#include "Exception.h"
#include "TStrings.h"

#include <QMap>
#include <gtest/gtest.h>

// Named: the test sources are compiled together, and helpers of the same name elsewhere must not meet.
namespace kv610_channel_gen {

// Turns the outcome of a call into text that a test can compare. The marker for a call that raised
// nothing can't equal an expected message, so a missing exception fails with readable output. Only
// Exception is caught; anything else goes on to the test framework.
template <class F> QString RaisedText(F&& Call)
{
    try {
        Call();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<no exception>");
}

// Channel n at position n + 1, channels 0..9.
TChannelOffsets NextPositions()
{
    // The braces zero every entry, so a channel above 9 has no position here. The generators take
    // this table by address, which is why each test declares it before its generator and the table
    // outlives it.
    TChannelOffsets offsets{};
    for (int n = 0; n <= 9; ++n)
        offsets[size_t(n)] = std::uint8_t(n + 1);
    return offsets;
}

TEST(KV610ChannelEquations, EachFormCompilesToItsOperation)
{
    const TChannelOffsets offsets = NextPositions();
    // A constant operand is packed with its value in the upper 16 bits and ones in the lower 16: 5
    // gives 0x5FFFF. Packed the same way, 65535 would give 0xFFFFFFFF, which is -1, the mark of an
    // absent operand; the case @7=@1+65535 accordingly expects a plain Equate.
    const int five = (5 << 16) | 0xFFFF;
    const struct
    {
        const char* Line;
        TSimpleStringFunc Func;
        // These are positions in the data line, not channel numbers: with the table above @1
        // becomes 2, @2 becomes 3 and @7 becomes 8. An Arg2 of -1 means that there is no second
        // operand.
        int Arg1, Arg2, Res;
    } cases[] = {
        {"@7=@1-@2", &Subtract, 2, 3, 8}, {"@7=-@2", &Negate, 3, -1, 8},      {"@7=@2", &Equate, 3, -1, 8},
        {"@7=+@2", &Equate, 3, -1, 8},    {"@7=@1+5", &AddFunc, 2, five, 8}, {"@7=@1+65535", &Equate, 2, -1, 8},
        {"@9=@1-@2", &Subtract, 2, 3, 10},
    };
    for (const auto& c : cases) {
        TSimpleValueGenerator gen;
        gen.Init(&offsets, 9);
        gen.CompileWithOneFunc(QString::fromLatin1(c.Line));
        // Stops the test here if nothing was compiled, because the first entry is read straight
        // afterwards.
        ASSERT_EQ(gen.FuncList.size(), 1u) << c.Line;
        const TSimpleFuncArgRec& f = gen.FuncList[0];
        EXPECT_EQ(f.Func, c.Func) << c.Line;
        // The integer counterpart stored with a function has to be the one FindIntFunc pairs with
        // it, or the two forms of Generate could compute different things.
        EXPECT_EQ(f.IFunc, FindIntFunc(c.Func)) << c.Line;
        EXPECT_EQ(f.Arg1, c.Arg1) << c.Line;
        EXPECT_EQ(f.Arg2, c.Arg2) << c.Line;
        EXPECT_EQ(f.Res, c.Res) << c.Line;
    }
}

TEST(KV610ChannelEquations, AFaultyLineRaisesAndKeepsTheLinesBeforeIt)
{
    const TChannelOffsets offsets = NextPositions();
    const struct
    {
        // Among the faults are blanks around the equals sign, a constant without any channel, and
        // channel 10, which has no position in the table.
        const char* Line;
        const char* Error;
    } cases[] = {
        {"@7 = @1-@2", "UMoreChannels.TSimpleValueGenerator.ComplileStr: Invalid equation format"},
        {"@7=@x", "UMoreChannels.CheckVar: Invalid integer format"},
        {"=@1", "UMoreChannels.CheckVar: Empty string"},
        {"@7=65535", "UMoreChannels.ComplileStr, Invalid argument in : @7=65535"},
        {"@10=@1", "Offset not found for channel: 10"},
    };
    for (const auto& c : cases) {
        TSimpleValueGenerator gen;
        gen.Init(&offsets, 9);
        TStringList lines;
        // A good line stands before the faulty one and another after it, so the size of the list
        // tells where compilation stopped.
        lines.Add(QStringLiteral("@8=@1-@2"));
        lines.Add(QString::fromLatin1(c.Line));
        lines.Add(QStringLiteral("@9=@4-@5"));
        EXPECT_EQ(RaisedText([&] { gen.CompileWithOneFunc(lines); }), QString::fromLatin1(c.Error)) << c.Line;
        // One entry means that @8 was kept, the faulty line added nothing and @9 was not reached.
        // Skipping the fault and going on would give two.
        EXPECT_EQ(gen.FuncList.size(), 1u) << c.Line;
    }
}

TEST(KV610ChannelEquations, GenerateReadsOperandsFromTheSourceAndStaysInsideTheLine)
{
    TSimpleValueGenerator gen;
    // The arguments are first operand, second operand and result, all as positions, so no channel
    // table is needed.
    gen.AddFunction(2, 3, 3, &Subtract, false); // position 3 := position 2 - position 3
    gen.AddFunction(3, -1, 1, &Equate, false);  // position 1 := position 3, as the source has it
    const std::vector<int> src{5, 100, 30, 10};
    std::vector<int> res = src;
    gen.Generate(src, res);
    // Position 3 becomes 30 - 10 = 20. Position 1 becomes 10, the source's position 3, and not the
    // 20 just computed, so the order of the functions doesn't let one result feed another.
    // Position 2 keeps its copied 30.
    EXPECT_EQ(res, std::vector<int>({5, 10, 30, 20}));

    // The in-place text form inserts the result unless it replaces it.
    QStringList values{"1", "2", "3"};
    TSimpleValueGenerator text;
    text.AddFunction(0, 1, 1, &Subtract, false);
    text.Generate(values);
    // 1 - 2 = -1 goes in at position 1 and pushes the old 2 and 3 one place to the right.
    EXPECT_EQ(values, QStringList({"1", "-1", "2", "3"}));
    text.FuncList[0].ReplaceRes = true;
    text.Generate(values);
    // The second run works on the list the first one left: 1 - (-1) = 2 overwrites the -1 at
    // position 1, and the length stays at four.
    EXPECT_EQ(values, QStringList({"1", "2", "2", "3"}));

    // A result or operand beyond the line raises before anything is written.
    TSimpleValueGenerator outside;
    outside.AddFunction(0, -1, 2, &Equate, false);
    // The first function is valid and would write 5 to position 2. Only this second one is out of
    // range, so an untouched result proves that every position is checked before the first write.
    outside.AddFunction(1, 2, 20, &Subtract, false);
    res = src;
    EXPECT_EQ(RaisedText([&] { outside.Generate(src, res); }), "UMoreChannels.Generate: position 20 outside the line");
    EXPECT_EQ(res, src);
    // Removes the function with the bad result, so that the operand at position 7 is the only
    // fault left; the line has positions 0 to 3.
    outside.FuncList.pop_back();
    outside.AddFunction(7, -1, 0, &Negate, false);
    EXPECT_EQ(RaisedText([&] { outside.Generate(src, res); }), "UMoreChannels.Generate: position 7 outside the line");
}

TEST(KV610ComtradeCounts, TheCountsLineReadsWritesAndGrowsByTheEquations)
{
    // The odd starting values show whether a refused line leaves the counts alone. The total of 12
    // is not returned; the array takes analog first, then digital.
    std::array<int, 2> counts{-7, -7};
    EXPECT_EQ(GetAIChannelCounts("12,9A,3D", counts), 0);
    EXPECT_EQ(counts, (std::array<int, 2>{9, 3}));
    counts = {-7, -7};
    EXPECT_EQ(GetAIChannelCounts("12,9A", counts), -1);
    EXPECT_EQ(counts, (std::array<int, 2>{-7, -7}));
    EXPECT_EQ(GetAIChannelCounts("2,0X,2D", counts), -1);
    // The leading total is computed from the two counts: 9 + 3 = 12.
    EXPECT_EQ(GetAIChannelStr({9, 3}), "12,9A,3D");

    TStringList cfg;
    cfg.Add("ПС,KV610,1999");
    cfg.Add("8,6A,2D");
    for (int i = 1; i <= 6; ++i)
        cfg.Add(QStringLiteral("%1,Ch%1 I%1,,,A,1,0,0,-32767,32767,1,1,P").arg(i));
    cfg.Add("1,DI1,,,0");
    cfg.Add("2,DI2,,,0");
    TSimpleValueGenerator gen;
    gen.InsertChannelsInfo("@7=@1-@2", cfg);
    // Ten lines went in: the header, the counts, six analog and two digital. The equation adds
    // one, and the indexes below rely on that.
    ASSERT_EQ(cfg.Count(), 11);
    // Both the total and the analog count grow by one, while the digital count stays.
    EXPECT_EQ(cfg.Strings(1), "9,7A,2D");
    EXPECT_EQ(cfg.Strings(7), "6,Ch6 I6,,,A,1,0,0,-32767,32767,1,1,P");
    // The new line comes after the last analog one and is modelled on the line of the first
    // operand. Its name joins both operands' names, with the shared "Ch1"-style prefix taken from
    // the first: Ch1 I1 and Ch2 I2 give Ch1 I1-I2.
    EXPECT_EQ(cfg.Strings(8), "7,Ch1 I1-I2,,,A,1,0,0,-32767,32767,1,1,P");
    // The first digital line has moved from index 8 to 9 but keeps its own number 1.
    EXPECT_EQ(cfg.Strings(9), "1,DI1,,,0");
}

// ------------------------------------------------------------------------------ the generator

const char* const kRules = "[Common]\n"
                           "k=2\n"
                           "[Params]\n"
                           "@I=#UST_KTT\n"
                           "@U=#UST_KTN\n"
                           "@N=#Scheme_N\n"
                           "Mask=Scheme%d\n"
                           "CoefStart=5\n"
                           "[I_Coefs]\n"
                           "@aI=@I/1000!\n"
                           "@bI=0\n"
                           "Channels=1,2,3,7\n"
                           "[U_Coefs]\n"
                           "@aU=@U/100!\n"
                           "@bU=0\n"
                           "Channels=4,5,6,9\n"
                           "[Names]\n"
                           "@1=Ia\n@2=Ib\n@3=Ic\n@4=Ua\n@5=Ub\n@6=Uc\n@7=Ia-Ib\n@8=\n@9=Ua-Ub\n"
                           "[Offsets]\n"
                           "@1=2\n@2=3\n@3=4\n@4=5\n@5=6\n@6=7\n@7=8\n@8=9\n@9=10\n"
                           "[Scheme1]\n"
                           "@7=@1-@2\n"
                           "@9=@4-@5\n";

// The rule text with Line put into Section: it replaces the line of the same key, or comes last.
QStringList RulesWith(const QString& Section, const QString& Line)
{
    QStringList lines = QString::fromLatin1(kRules).split(u'\n', Qt::SkipEmptyParts);
    // An empty section name asks for the rules unchanged.
    if (Section.isEmpty()) return lines;
    // The equals sign is part of the key, so that @1 can't match a line such as @10=. The
    // comparison is case-sensitive.
    const QString key = Line.section(u'=', 0, 0) + u'=';
    // The section must exist in kRules; the search for its end starts from this index.
    int at = int(lines.indexOf(u'[' + Section + u']'));
    int end = at + 1;
    while (end < lines.size() && !lines[end].startsWith(u'['))
        ++end;
    for (int i = at + 1; i < end; ++i)
        if (lines[i].startsWith(key)) {
            lines[i] = Line;
            return lines;
        }
    // No such key was found, so the line goes in just before the next section header, or at the
    // end of the text, and stays inside its own section.
    lines.insert(end, Line);
    return lines;
}

// The source oscillogram: six analog (currents Ia..Ic, voltages Ua..Uc) and two digital channels.
QStringList SourceConfig()
{
    // The counts must agree with the lines added below. Analog lines take indexes 2 to 7 and
    // digital ones start at 8, which the Build test uses when it compares the tail.
    QStringList cfg{"ПС Северная,KV610-Test,1999", "8,6A,2D"};
    for (int i = 1; i <= 6; ++i)
        cfg << QStringLiteral("%1,Ch%1,,,%2,0.5,0,0,-32767,32767,1,1,S").arg(i).arg(i <= 3 ? "A" : "V");
    cfg << "1,DI1,,,0" << "2,DI2,,,0" << "50" << "1" << "1200,3" << "18/12/2026,10:00:00.000000"
        << "18/12/2026,10:00:00.000000" << "ASCII" << "1";
    return cfg;
}

// The generator works on lists owned by the fixture. It is declared last and therefore destroyed
// first, while the lists and the containers its callbacks write to still exist.
class KV610ChannelGen : public ::testing::Test
{
protected:
    // Reloads only the rules and the source configuration. The source lines, data, Shown, Progress
    // and Regs carry over from one call to the next within a test.
    void Use(const QStringList& Rules, bool WithDevice = true)
    {
        rules.Clear();
        rules.AddStrings(Rules);
        comtrade.Clear();
        comtrade.AddStrings(SourceConfig());
        // Registers are looked up when the generator asks for them, so a test may change Regs and
        // compile again without calling Use. An unknown name reads as 0. An empty function stands
        // for having no device.
        gen.Init(WithDevice ? TGetFloatValueFunc([this](const QString& Name) { return Regs.value(Name); })
                            : TGetFloatValueFunc(),
                 &source, &rules, &comtrade, &config, &data,
                 [this](const QString& Context, const QString& Value) { Shown << Context + u'|' + Value; });
    }

    QMap<QString, double> Regs{{"UST_KTT", 1000}, {"UST_KTN", 100}, {"Scheme_N", 1}};
    QStringList Shown;
    QList<int> Progress;
    TStringList source, rules, comtrade, config, data;
    TChannelValueGenerator gen{[this](int Lines) { Progress << Lines; }};
};

TEST_F(KV610ChannelGen, CompileReadsTheDevicesRatiosAndShowsTheMarkedLines)
{
    Use(RulesWith({}, {}));
    EXPECT_EQ(gen.Compile(), 0);
    EXPECT_DOUBLE_EQ(gen.ICoefs().a, 1);
    EXPECT_DOUBLE_EQ(gen.UCoefs().a, 1);
    // A channel set has bit n for channel n, here 4, 5, 6 and 9 from the Channels line.
    EXPECT_EQ(gen.UCoefs().Channels, TValidChannels((1 << 4) | (1 << 5) | (1 << 6) | (1 << 9)));
    EXPECT_DOUBLE_EQ(gen.VarValue("K"), 2); // names in any letter case
    // Only the two formulas ending in an exclamation mark are reported, and the mark is left out
    // of the reported text.
    ASSERT_EQ(Shown.size(), 2);
    EXPECT_TRUE(Shown[0].startsWith("I_Coefs|@aI=@I/1000 : ")) << Shown[0].toStdString();
    EXPECT_TRUE(Shown[1].startsWith("U_Coefs|@aU=@U/100 : "));
    // Scheme_N is 1 and the mask is Scheme%d, so the two equations of [Scheme1] are the ones
    // compiled.
    EXPECT_EQ(gen.Engine().FuncList.size(), 2u);

    // Compiling again reads the registers afresh: 6000 / 100 = 60. The list still has two entries'
    // worth of messages only because Shown is cleared first.
    Regs["UST_KTN"] = 6000;
    Shown.clear();
    EXPECT_EQ(gen.Compile(), 0);
    EXPECT_DOUBLE_EQ(gen.UCoefs().a, 60);
    ASSERT_EQ(Shown.size(), 2);
    EXPECT_EQ(Shown[1], "U_Coefs|@aU=@U/100 : 6.000000000000000E+001");

    // Without a device nothing is read and nothing raises; with one, @N must be there.
    Use(RulesWith({}, {}), false);
    EXPECT_EQ(gen.Compile(), -1);
    QStringList noScheme = RulesWith({}, {});
    // The missing @N goes unnoticed without a device, where Compile returns -1 early, and raises
    // as soon as there is one.
    noScheme.removeAll("@N=#Scheme_N");
    Use(noScheme, false);
    EXPECT_EQ(gen.Compile(), -1);
    Use(noScheme);
    EXPECT_EQ(RaisedText([&] { gen.Compile(); }), "ConvertSrcStr: Empty string");
}

TEST_F(KV610ChannelGen, FaultsOfTheRuleTextRaiseTheirTexts)
{
    const struct
    {
        const char* Section;
        const char* Line;
        // A minus is refused after an operator but accepted at the start of a formula, as x=-5
        // shows below. Offsets 0 and 256 fall just outside what a one-byte position can hold if 0
        // is kept for "none". Channel 32 is refused as well.
        const char* Error;
    } cases[] = {
        {"Common", "x=2*-5", "Invalid formula: 2*-5"},
        {"Common", "x=@U", "Variable not found: @U"},
        {"Common", "x=1/0", "Zero divide in :1/0"},
        {"Params", "@I=UST_KTT", "GetExtValue: First char should be: #"},
        {"Params", "@I=#", "GetExtValue: Length of string argument should be > 1, but it is 0"},
        {"Offsets", "@3=0", "Invalid offset: in 0"},
        {"Offsets", "@3=256", "Invalid offset: in 256"},
        {"Names", "@32=Z", "Invalid channel: in @32"},
        {"Offsets", "Z=5", "Invalid channel: in Z"},
    };
    for (const auto& c : cases) {
        Use(RulesWith(QString::fromLatin1(c.Section), QString::fromLatin1(c.Line)));
        EXPECT_EQ(RaisedText([&] { gen.Compile(); }), QString::fromLatin1(c.Error)) << c.Line;
    }
    Use(RulesWith("Common", "x=-5"));
    EXPECT_EQ(gen.Compile(), 0);
    EXPECT_DOUBLE_EQ(gen.VarValue("x"), -5);
    // A name longer than 31 characters is cut.
    Use(RulesWith("Names", "@8=" + QString(40, u'N')));
    EXPECT_EQ(gen.Compile(), 0);
    EXPECT_EQ(gen.Names()[8], QString(31, u'N'));
    // The three direct calls fail for different reasons: no equals sign, text after the
    // exclamation mark with no arguments supplied, and nothing after the equals sign.
    EXPECT_EQ(RaisedText([&] { gen.ConvertSrcStr({}, false, "x"); }), "ConvertSrcStr: Invalid string");
    EXPECT_EQ(RaisedText([&] { gen.ConvertSrcStr({}, false, "x=1!a"); }), "ConvertSrcStr: No extra arguments available");
    EXPECT_EQ(RaisedText([&] { gen.ConvertSrcStr({}, false, "x="); }), "ConvertSrcStr: Empty formula");
}

TEST_F(KV610ChannelGen, BuildAddsTheDerivedValuesAndChannels)
{
    Use(RulesWith({}, {}));
    // A data line holds the sample number, the time, the analog values from position 2 and then
    // the digital ones.
    source.Add("1,0,10,4,0,0,0,0,1,0");
    source.Add("2,833,-5,7,100,40,0,0,0,1");
    source.Add("1,0,10,4"); // no digital part
    ASSERT_EQ(gen.Compile(), 0);
    EXPECT_EQ(gen.Build(), 0);
    // The first report is the number of source lines, negated; then comes the number of each
    // finished line.
    EXPECT_EQ(Progress, QList<int>({-3, 1, 2, 3}));
    // In the second line channel 7 is -5 - 7 = -12 and channel 9 is 40 - 0 = 40. Channel 8 has no
    // equation and gets 0, and the digital values move to position 11. The short third line is
    // filled with zeros up to position 10 and gets no digital part.
    EXPECT_EQ(data.ToStringList(), QStringList({"1,0,10,4,0,0,0,0,6,0,0,1,0", "2,833,-5,7,100,40,0,0,-12,0,40,0,1",
                                                "1,0,10,4,0,0,0,0,6,0,0"}));
    const QStringList cfg = config.ToStringList();
    ASSERT_EQ(cfg.size(), 20);
    EXPECT_EQ(cfg[0], "ПС Северная,KV610-Test,1999");
    EXPECT_EQ(cfg[1], "11,9A,2D");
    // The computed ratio 1 replaces the source's factor 0.5. Current factors are written with
    // twelve decimals, voltage factors with eight.
    EXPECT_EQ(cfg[2], "1,Ia,,,A,1.000000000000,0,0,-32767,32767,1,1,S");
    // Every new line follows the first analog line: only index, name and factors change.
    EXPECT_EQ(cfg[5], "4,Ua,,,A,1.00000000,0,0,-32767,32767,1,1,S");
    EXPECT_EQ(cfg[8], "7,Ia-Ib,,,A,1.000000000000,0,0,-32767,32767,1,1,S");
    EXPECT_EQ(cfg[9], "8,,,,A,1.000000000000,0,0,-32767,32767,1,1,S"); // the previous channel's factors
    EXPECT_EQ(cfg[10], "9,Ua-Ub,,,A,1.00000000,0,0,-32767,32767,1,1,S");
    // Three more analog lines shift everything after them from index 8 to 11 without changing it.
    EXPECT_EQ(cfg.mid(11), SourceConfig().mid(8));

    // A result placed beyond the line: the data line is not touched.
    QStringList far = RulesWith("Offsets", "@8=20");
    far = QStringList(far);
    // Makes channel 8 the result of an equation, so that its position 20 is really written to; an
    // offset alone would not trigger the check.
    far.replaceInStrings("@9=@4-@5", "@8=@1-@2");
    Use(far);
    ASSERT_EQ(gen.Compile(), 0);
    EXPECT_EQ(RaisedText([&] { gen.Build(); }), "UMoreChannels.Generate: position 20 outside the line");
    // The three source lines are still loaded, and data held the earlier output, so an empty list
    // also shows that the old lines are gone by the time the fault is raised.
    EXPECT_TRUE(data.ToStringList().isEmpty());
}

} // namespace kv610_channel_gen
