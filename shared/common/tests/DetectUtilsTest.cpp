/*
 * Checks how a text holding numbers is split into a translatable part and a remainder, and how a
 * translation is joined to that remainder again. Detection fills a parameter object, the test
 * replaces the text as a dictionary would, and the apply step reads the same object to rebuild the
 * result. The last test runs an older pair of functions with the same names, kept apart by
 * namespace, and pins where they agree and where they differ.
 */
#include "uDetectUtils.h"
#include "uLangUtils.h"

#include <gtest/gtest.h>

namespace DetectUtilsTest_impl {

// langIdx picks the entry of PreWords that opens a number range in a title: 0 is "от", 2 is
// "from".
TDetectLangParams Settings(int langIdx)
{
    TDetectLangParams L;
    L.LangIdx = langIdx;
    L.PreWords = {QStringLiteral("от"), QStringLiteral("від"), QStringLiteral("from")};
    L.NumTitleMark = u'#';
    L.OneNumberChar = u'$';
    L.MaskDelim = u'|';
    L.IntFormat = QStringLiteral("%d");
    L.MaskPreWord = QStringLiteral("in");
    return L;
}

} // namespace DetectUtilsTest_impl

TEST(DetectUtils, DetectsAndRebuildsNumberFormats)
{
    const TDetectLangParams L = DetectUtilsTest_impl::Settings(0);
    struct Case
    {
        const char* value;
        TDetectFormatType kind;
        const char* s;          // the text to translate
        const char* translated; // what the dictionary gave for it
        const char* rebuilt;
    };
    // "Stage 07" is looked up as "Stage" and comes back with "07", leading zero kept. A number
    // inside the text leaves "$" as its place, so the translation decides where 3 goes. An empty
    // mask or a second delimiter means no mask at all.
    const Case cases[] = {
        {"Ток|A", dftMasked, "Ток", "Current", "Current|A"},
        {"Ток|", dftNone, "Ток|", "Ток|", "Ток|"},
        {"Ток|A|B", dftNone, "Ток|A|B", "x", "x"},
        {"Stage 07", dftEndNumber, "Stage", "Ступень", "Ступень 07"},
        {"Канал 3 тока", dftOneNumber, "Канал $ тока", "Channel $ of current", "Channel 3 of current"},
        {"Ток 1-2", dftTwoNumbers, "Ток", "Current", "Current 1-2"},
        {"1-2 ток", dftTwoNumbers, " ток", " current", "1-2 current"},
        {"\"Stage 07\"", dftEndNumber, "Stage", "Ступень", "\"Ступень 07\""},
        {"'Stage 07'", dftEndNumber, "Stage", "Ступень", "Ступень 07"}, // apostrophes do not come back
        {"Value %d of 3", dftIntFormat, "Value %d of 3", "Значение %d из 3", "Значение %d из 3"},
    };
    for (const Case& c : cases) {
        TDetectNumParams P;
        DetectNumberFormat(QString::fromUtf8(c.value), L, P);
        EXPECT_EQ(P.FormatType, c.kind) << c.value;
        EXPECT_EQ(P.s, QString::fromUtf8(c.s)) << c.value;
        // Needs the P that detection filled, because the number or mask that was cut off is kept
        // there; P.s is overwritten with the result.
        ApplyNumberFormat(QString::fromUtf8(c.translated), L, P);
        EXPECT_EQ(P.s, QString::fromUtf8(c.rebuilt)) << c.value;
    }

    TDetectNumParams P;
    DetectNumberFormat("\"Ток\"", L, P);
    EXPECT_EQ(P.StrVal, QStringLiteral("Ток")); // no number: the text itself
    // ClearFormatType must bring back the detected text, so P.s is spoiled first.
    P.s = QStringLiteral("changed");
    ClearFormatType(P);
    EXPECT_EQ(P.s, QStringLiteral("Ток"));
}

TEST(DetectUtils, NumberedTitles)
{
    using DetectUtilsTest_impl::Settings;
    TDetectNumParams P;
    // The text ends in a digit, yet the range found at "от" wins: the kind stays dftNone and the
    // whole tail moves to MskVal.
    DetectNumberFormat("Уставка от 0 до 100 с шагом 1", Settings(0), P);
    EXPECT_TRUE(P.UseNumTitle);
    EXPECT_EQ(P.FormatType, dftNone);
    EXPECT_EQ(P.s, QStringLiteral("Уставка"));
    EXPECT_EQ(P.MskVal, QStringLiteral(" от 0 до 100 с шагом 1"));
    // A numbered title is rebuilt with the mark "#", not with the tail held in MskVal.
    ApplyNumberFormat("Setting", Settings(0), P);
    EXPECT_EQ(P.s, QStringLiteral("Setting#"));

    // P is reused on purpose: UseNumTitle was true and has to be reset by the new detection.
    DetectNumberFormat("Уставка от 0 до 100 с шагом 1", Settings(2), P); // "от" is not the English word
    EXPECT_FALSE(P.UseNumTitle);
    for (int lang : {0, 1, 2}) { // the mask's opening word counts in every language
        DetectNumberFormat("Уставка in @min до @max с шагом @step", Settings(lang), P);
        EXPECT_TRUE(P.UseNumTitle) << lang;
        EXPECT_EQ(P.s, QStringLiteral("Уставка"));
    }
    // Index -1 selects no opening word, so the closing mark alone has to identify the title.
    DetectNumberFormat("Уставка#", Settings(-1), P);
    EXPECT_TRUE(P.UseNumTitle);
    EXPECT_EQ(P.s, QStringLiteral("Уставка"));
    // Gives 0 for a title that DetectNumberFormat does split with these settings, so the two calls
    // do not answer the same question.
    EXPECT_EQ(GetRegNumTitleStart("Уставка от 0 до 100", Settings(0)), 0);
    TRegExInfoArray places;
    // A mask without a @step place is refused.
    EXPECT_FALSE(DetectMinMaxStepPlaces("@min @max", places));
}

TEST(DetectUtils, OlderUnitAgreesOnNumbersAndDiffersWhereCallersSee)
{
    using DetectUtilsTest_impl::Settings;
    // Has no mask delimiter set here; the older functions take it from the detection parameters,
    // as the end of this test shows.
    uLangUtils::TLangParams LL;
    LL.LangIdx = 1;
    LL.PreWords = Settings(0).PreWords;
    LL.NumTitleMark = u'#';
    LL.OneNumberChar = u'$';
    LL.IntFormat = QStringLiteral("%d");
    for (const char* value : {"Stage 07", "Канал 3 тока", "Ток 1-2"}) {
        TDetectNumParams P;
        DetectNumberFormat(QString::fromUtf8(value), Settings(1), P);
        uLangUtils::TDetectNumParams Q;
        EXPECT_TRUE(uLangUtils::DetectNumberFormat(QString::fromUtf8(value), LL, Q));
        EXPECT_EQ(Q.FormatType, P.FormatType) << value;
        EXPECT_EQ(Q.s, P.s) << value;
        // With "Канал 3 тока" the "$" gives way to the number, so both sides yield "T 3".
        ApplyNumberFormat("T $", Settings(1), P);
        uLangUtils::ApplyNumberFormat("T $", LL, Q);
        EXPECT_EQ(Q.s, P.s) << value;
    }
    uLangUtils::TDetectNumParams Q;
    EXPECT_TRUE(uLangUtils::DetectNumberFormat("Ток", LL, Q));
    // Here the older function leaves StrVal empty, where the newer one stores the text itself.
    EXPECT_TRUE(Q.StrVal.isEmpty());
    LL.LangIdx = 0;
    uLangUtils::DetectNumberFormat("Уставка#", LL, Q);
    EXPECT_TRUE(Q.UseNumTitle);
    EXPECT_EQ(Q.s, QStringLiteral("Уставка"));
    // Must be set before detection, which cuts at it; the apply step then restores "|A".
    Q.MaskDelim = u'|';
    uLangUtils::DetectNumberFormat("Ток|A", LL, Q);
    EXPECT_EQ(Q.s, QStringLiteral("Ток"));
    uLangUtils::ApplyNumberFormat("Current", LL, Q);
    EXPECT_EQ(Q.s, QStringLiteral("Current|A"));
}
