/*
 * Tests the text routines that turn path templates with '%' places, size lists and value lists
 * into offsets and names, and those that read such texts from controls. Sizes and values are
 * paired by position. Values count from 0 in offset sums, while resolved names count from 1. The
 * later tests apply the same rules to info records, to properties inherited from containers and to
 * link IDs.
 */
#include "TestControls.h"
#include "TestHelpers.h"
#include "uRegCommon.h"

#include <gtest/gtest.h>

TEST(Templates, OffsetsByTemplate)
{
    const QString tmpl = QStringLiteral("Grp%\\Stg%\\Val");
    // The sum starts at 1000: 1000 + 2 * 100 + 3 * 10 = 1230. In the failing cases, the offset
    // must stay at 1000, so no partial sum may be left behind.
    const struct
    {
        QString sizes, values;
        int offset;
        QString error;
    } cases[] = {
        {"Grp=100|Stg=10", "2|3", 1230, {}},
        {"Stg=10|Grp=100", "3|2", 1230, {}}, // values follow the size list, not the template
        {"Grp=100", "2", 0, "Failed to Calculate Real Offset: Param Index is NOT correct"},
        {"Grp=100|Stg=10", "", 0, "Failed to Calculate Real Offset: Param Values are empty"},
        {"Grp=100|Stg=10", "2", 0, "Failed to Calculate Real Offset: Param Index is NOT correct"},
    };
    for (const auto& c : cases) {
        std::int32_t offset = 1000;
        const QString err = ErrorText([&] { CalcRealOffsetByTemplate(offset, tmpl, c.sizes, c.values); });
        EXPECT_EQ(err, c.error.isEmpty() ? QStringLiteral("<no error>") : c.error) << c.sizes.toStdString();
        EXPECT_EQ(offset, c.error.isEmpty() ? c.offset : 1000) << c.sizes.toStdString();
    }
    std::int32_t offset = 5;
    // A template without '%' has nothing to resolve, so the call succeeds and ignores the size and
    // value given.
    EXPECT_TRUE(CalcRealOffsetByTemplate(offset, QStringLiteral("Grp\\Val"), "Grp=100", "2"));
    EXPECT_EQ(offset, 5);

    // Names are one higher than the values, so 2 and 3 become Grp3 and Stg4. The extraction below
    // keeps the raw values and returns the last token or, with true, all of them.
    EXPECT_EQ(ResolveTemplate(tmpl, "Grp=100|Stg=10", "2|3"), "Grp3\\Stg4\\Val");
    EXPECT_EQ(ExtractTokenNameAndValue(tmpl, "Grp=100|Stg=10", "2|3", false), "Stg=3");
    EXPECT_EQ(ExtractTokenNameAndValue(tmpl, "Grp=100|Stg=10", "2|3", true), "Grp=2|Stg=3");
}

TEST(Templates, PositionalOffsetAndInfoRec)
{
    TInfoRec info;
    info.Offset = 7;
    // An empty size list means there is nothing to add and is not an error, whereas two sizes with
    // one value are.
    EXPECT_TRUE(CalcRealOffset(info, "", "1"));
    EXPECT_EQ(info.Offset, 7);
    EXPECT_EQ(ErrorText([&] { CalcRealOffset(info, "4|8", "1"); }),
              "Failed to Calculate Real Offset: Param Values have invalid count");
    EXPECT_EQ(info.Offset, 7);

    const TTemplateRec rec{"Grp%\\Stg%", "Grp=16|Stg=4", "1|2"};
    CalcRealOffsetForInfoRec(info, rec);
    // Adds 1 * 16 + 2 * 4 = 24 and keeps the start value 7 in ZeroOffset. This also marks the
    // record as resolved, so a second call adds nothing; ResetOffset restores 7 and sets the mark
    // back to -1.
    EXPECT_EQ(info.Offset, 7 + 24);
    EXPECT_EQ(info.ZeroOffset, 7);
    CalcRealOffsetForInfoRec(info, rec); // already resolved: nothing added again
    EXPECT_EQ(info.Offset, 31);
    info.ResetOffset();
    EXPECT_EQ(info.Offset, 7);
    EXPECT_EQ(info.ZeroOffset, -1);
}

TEST(Templates, TokenTexts)
{
    EXPECT_EQ(CutTemplateByLastToken("Grp\\Stg%"), "Grp\\Stg");
    // A template with a single level is left as it is, including its '%'.
    EXPECT_EQ(CutTemplateByLastToken("G%"), "G%");
    EXPECT_EQ(BuildTokenValue("Grp=1|Stg=1", "0|0", "0|5"), "0|5");
    // A named value replaces just its own token, while a plain list replaces the whole value. If
    // sizes and values differ in count, the result is empty.
    EXPECT_EQ(BuildTokenValue("Grp=1|Stg=1", "0|0", "Stg=7"), "0|7");
    EXPECT_EQ(BuildTokenValue("Grp=1|Stg=1", "0", "Stg=7"), "");
    EXPECT_EQ(ReplaceLastTokenValue("1|2|3", 9), "1|2|9");
    EXPECT_EQ(ReplaceLastTokenValue("", 9), "");
    EXPECT_EQ(BuildTokenStr("Grp=16|Stg=4", "1|2"), "Grp=1|Stg=2");
    EXPECT_EQ(BuildTokenStr("Grp=16", "1|2"), "");
    EXPECT_EQ(GetLocalTokenValue("Grp=1|Stg=2", 5), "Grp=1|Stg=5");
    EXPECT_EQ(ApplyReplaceTokens("Grp=1|Stg=2", "Stg=Page"), "Grp=1|Page=2");
    // A replacement without '=' has no new name and gives an empty result, while an empty
    // replacement leaves the text unchanged.
    EXPECT_EQ(ApplyReplaceTokens("Grp=1|Stg=2", "Stg"), "");
    EXPECT_EQ(ApplyReplaceTokens("Grp=1", ""), "Grp=1");
    QStringList tokens;
    EXPECT_TRUE(ExtractTemplateTokens("Grp%\\Stg%\\Val", tokens));
    EXPECT_EQ(tokens, QStringList({"Grp", "Stg"}));
}

TEST(Templates, TemplateOfControlsAndLinkIDs)
{
    TWinControl form;
    auto* panel = new TTestContainer(&form);
    panel->SetParent(&form);
    auto* value = new TTestValueControl(&form);
    value->SetParent(panel);
    // Set to show that it is ignored: the template is taken from the container, both before and
    // after the panel gets one.
    value->setProperty("Template", "Own\\Path");

    TTemplateRec rec;
    EXPECT_TRUE(GetTemplateRec(value, &form, rec, false, false));
    EXPECT_EQ(rec.Template, "MapSetingsB_UST"); // a value control takes its place from its container
    panel->setProperty("Template", "Grp%\\Stg%");
    panel->setProperty("TokenSizeStr", "Grp=16|Stg=4");
    panel->setProperty("TokenValueStr", "1|2");
    GetTemplateRec(value, &form, rec, false, true);
    // The last flag cuts the '%' off the final token; the values are still complete.
    EXPECT_EQ(rec.Template, "Grp%\\Stg");
    EXPECT_EQ(rec.TokenValueStr, "1|2");
    EXPECT_EQ(GetTemplatePath(value, &form, true), "Grp2\\Stg3");

    QList<TControl*> pages;
    for (int i = 0; i < 3; ++i) {
        auto* page = new TTestContainer(&form);
        page->SetParent(&form);
        page->setProperty("Template", "Grp%\\Stg%");
        page->setProperty("TokenSizeStr", "Grp=16|Stg=4");
        page->setProperty("TokenValueStr", "1|0");
        pages << page;
    }
    // The first page is the model. Later pages get its values with the last one raised by their
    // position, so 1|0 becomes 1|1 and 1|2.
    CopyTokenParams(pages);
    EXPECT_EQ(pages[0]->property("TokenValueStr").toString(), "1|0");
    EXPECT_EQ(pages[1]->property("TokenValueStr").toString(), "1|1");
    EXPECT_EQ(pages[2]->property("TokenValueStr").toString(), "1|2");

    // A missing control gives -1 as eight hex digits when a number is asked for. This keeps it
    // apart from a control without a link, which gives zero.
    EXPECT_EQ(GetLinkIDValue(nullptr, false, true), "$FFFFFFFF");
    EXPECT_EQ(GetLinkIDValue(nullptr, false, false), "");
    EXPECT_EQ(GetLinkIDValue(value, false, true), "$00000000");
    EXPECT_EQ(GetLinkIDValue(value, true, true), "");
    value->setProperty("LinkID", "$0000002A");
    // The '$' marks hexadecimal: 2A is 2 * 16 + 10 = 42.
    EXPECT_EQ(GetLinkIDInt(value), 42);
}
