#include "Exception.h"
#include "ExtCtrls.h"
#include "QueryList.h"
#include "StdCtrls.h"
#include "uComModuleSettings.h"

#include <gtest/gtest.h>

namespace {

// A bare dialog with two parameter frames; the top one is ("3", "C", "K").
class DescLanguage : public ::testing::Test
{
protected:
    DescLanguage()
    {
        dlg.PushParams({QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("J")});
        dlg.PushParams(top);
    }

    QString Message(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("<no error>");
    }

    const QStringList top{QStringLiteral("3"), QStringLiteral("C"), QStringLiteral("K")};
    TfrmComModuleSettings dlg;
};

} // namespace

TEST_F(DescLanguage, TokensNamesAndArithmetic)
{
    struct TCase
    {
        const char* Kind;
        QString Text;
        QString Expected;
    };
    const TCase cases[] = {
        {"params", "$Name_x", "ab_x"},         // the long token wins
        {"params", "$I`5", "35"},               // the backtick only separates
        {"params", "$X $I", "$X $I"},           // a "$" that starts no token ends it all
        {"params", "p$P[1]q$Common", "pCqC"},
        {"params", "$E$K", "K"},
        {"names", "n$I,2", "n1"},               // level 2: the frame below
        {"names", "n$I", "n3"},
        {"names", "a$Kb", "a$Kb"},              // $K survives in names for the cycles
        {"names", "plain", "plain"},
        {"math", "7/2", "7/2"},                 // a quotient alone is no trigger
        {"math", "(7/2)", "4"},                 // halves to even
        {"math", "(5/2)", "2"},
        {"math", "'1+2'", "'1+2'"},
        {"math", "2 * 3 - 1", "5"},
        {"withmath", "'1+2'", "1+2"},
        {"withmath", "$I * 2", "6"},
        {"withmath", "$10", "$10"},             // hexadecimal stays as written
        {"withmath", "50%", "50%"},
    };
    for (const TCase& c : cases) {
        const QString kind = QString::fromLatin1(c.Kind);
        QString r;
        if (kind == u"params") r = dlg.ReplaceParams(top, QStringLiteral("ab"), c.Text, nullptr, nullptr);
        else if (kind == u"names") r = dlg.ReplaceSpecialChars(c.Text, 1);
        else if (kind == u"math") r = dlg.ReplaceMath(c.Text);
        else r = dlg.ReplaceParamsWithMath(c.Text, top, nullptr, nullptr);
        EXPECT_EQ(r, c.Expected) << c.Kind << ": " << c.Text.toStdString();
    }
}

TEST_F(DescLanguage, ArgumentLists)
{
    QStringList args{QStringLiteral("'ts_'&$I"), QStringLiteral("$I+1"), QStringLiteral("~Step"), QString(),
                     QStringLiteral("'x'")};
    dlg.ReplaceParamsWithArguments(args, true);
    EXPECT_EQ(args, (QStringList{"'ts_3'", "4", "~Step", "", "'x'"}));

    // With an empty top frame the arguments stay as written.
    dlg.PushParams({});
    QStringList same{QStringLiteral("$I+1"), QStringLiteral("'a'&$I")};
    dlg.ReplaceParamsWithArguments(same, true);
    EXPECT_EQ(same, (QStringList{"$I+1", "'a'&$I"}));
    dlg.PopParams();
    EXPECT_EQ(dlg.GetLastParams(1), top);
    EXPECT_EQ(dlg.GetLastParams(3), QStringList());
}

TEST_F(DescLanguage, PropertyTokensAndErrors)
{
    TPanel panel;
    panel.SetWidth(120);
    panel.SetText(QStringLiteral("abc"));
    EXPECT_EQ(dlg.ReplaceParams(top, {}, QStringLiteral("$S.Width"), &panel, nullptr), QStringLiteral("120"));
    EXPECT_EQ(dlg.ReplaceParams(top, {}, QStringLiteral("$L.Width+4"), nullptr, &panel), QStringLiteral("120+4"));
    EXPECT_EQ(dlg.ReplaceParams(top, {}, QStringLiteral("$S"), &panel, nullptr), QStringLiteral("-1"));

    const auto kindOf = [&](const QString& text) {
        try {
            dlg.ReplaceParams(top, {}, text, &panel, nullptr);
        } catch (const Exception& e) {
            return e.Kind();
        }
        return ExceptionKind::General;
    };
    EXPECT_EQ(kindOf(QStringLiteral("$S.Caption")), ExceptionKind::Convert);
    EXPECT_EQ(kindOf(QStringLiteral("$P")), ExceptionKind::Convert);
    EXPECT_EQ(kindOf(QStringLiteral("$P[5]")), ExceptionKind::ListIndex);
    EXPECT_THROW(dlg.ReplaceParams({}, {}, QStringLiteral("$I"), nullptr, nullptr), Exception);

    // A replacement that keeps producing its own token ends with an error instead of running for ever.
    const QStringList looping{QStringLiteral("$P[0]")};
    EXPECT_EQ(Message([&] { dlg.ReplaceParams(looping, {}, QStringLiteral("$P[0]"), nullptr, nullptr); }),
              QStringLiteral("ReplaceParams: endless replacement in $P[0]"));
    // No integer to round to: the error, not an undefined conversion.
    EXPECT_THROW(dlg.ReplaceMath(QStringLiteral("(1/0)")), Exception);
    EXPECT_THROW(dlg.ReplaceMath(QStringLiteral("(0/0)")), Exception);
    EXPECT_THROW(dlg.ReplaceMath(QStringLiteral("(1+")), Exception);
}

TEST_F(DescLanguage, RangeFunctions)
{
    QString r;
    EXPECT_EQ(Message([&] { dlg.GetSysFuncStr(QStringLiteral("@DI('Count')"), r); }),
              QStringLiteral("Error in GetSysFuncStr - Uknown error: @DI('Count')"));
    dlg.CfgDevList()->ImportFromStrWithTabs(QStringLiteral("Ranges\n\tDI\n\t\tRange = 160,40\n\tKL\n\t\tRange = 7\n"),
                                            true);
    EXPECT_TRUE(dlg.GetSysFuncStr(QStringLiteral("@DI('Count')"), r));
    EXPECT_EQ(r, QStringLiteral("40"));
    EXPECT_TRUE(dlg.GetSysFuncStr(QStringLiteral("@DI('start')"), r));
    EXPECT_EQ(r, QStringLiteral("160"));
    EXPECT_TRUE(dlg.GetSysFuncStr(QStringLiteral("@KL('Count')"), r));
    EXPECT_EQ(r, QStringLiteral("0"));
    EXPECT_FALSE(dlg.GetSysFuncStr(QStringLiteral("DI('Count')"), r));
    EXPECT_EQ(Message([&] { dlg.GetSysFuncStr(QStringLiteral("@DI(Count)"), r); }),
              QStringLiteral("Error in GetSysFuncStr - Invalid function: @DI(Count)"));
    EXPECT_EQ(Message([&] { dlg.GetSysFuncStr(QStringLiteral("@VI('Count')"), r); }),
              QStringLiteral("Error in GetSysFuncStr - Invalid function: @VI('Count')"));
    EXPECT_EQ(Message([&] { dlg.GetSysFuncStr(QStringLiteral("@DI"), r); }),
              QStringLiteral("Error in GetSysFuncStr - Invalid expression: @DI"));
    QStringList args{QStringLiteral("@DI('Start')")};
    dlg.ReplaceParamsWithArguments(args, true);
    EXPECT_EQ(args, QStringList{QStringLiteral("160")});
}

TEST_F(DescLanguage, Conditions)
{
    struct TCase
    {
        QString Line;
        bool Expected;
    };
    const TCase lines[] = {
        {"3.LE.3", false}, {"2.LE.3", true},     {"10.GT.9", true},  {"abc.GT.abd", false},
        {"$I.EQ.3", true}, {"$C.NE.C", false},   {"$10.EQ.16", true}, {"1.5.EQ.1", false},
        {"3.eq.3", false}, {"", false},          {"$P[9].EQ.1", false},
    };
    for (const TCase& c : lines)
        EXPECT_EQ(dlg.EstimateCondition(c.Line, top, false), c.Expected) << c.Line.toStdString();
    EXPECT_TRUE(dlg.EstimateCondition(QStringLiteral("1.5.EQ.1"), top, true)); // the default
    EXPECT_TRUE(dlg.EstimateCondition(QStringLiteral("$P[9].EQ.1"), top, true));

    const auto entry = [](const QString& text) {
        auto list = std::make_unique<TQueryList>();
        list->ImportFromStrWithTabs(text, true);
        return list;
    };
    // An AND list stops at its first false line; an OR list at its first true one.
    EXPECT_TRUE(dlg.DisableCreation(entry("@JoinLogic = AND\n@DoCreate\n\t1.EQ.1\n\t1.EQ.2\n\t3.EQ.3\n").get()));
    EXPECT_FALSE(dlg.DisableCreation(entry("@JoinLogic = AND\n@DoCreate\n\t1.EQ.1\n\t2.EQ.2\n").get()));
    EXPECT_FALSE(dlg.DisableCreation(entry("@DoCreate\n\t1.EQ.2\n\t1.EQ.1\n\t2.EQ.3\n").get()));
    EXPECT_TRUE(dlg.DisableCreation(entry("@JoinLogic = and\n@DoCreate\n\t1.EQ.2\n").get())); // OR
    EXPECT_FALSE(dlg.DisableCreation(entry("@JoinLogic = and\n@DoCreate\n\t1.EQ.2\n\t1.EQ.1\n").get()));
    EXPECT_TRUE(dlg.DisableCreation(entry("@DoCreate\n\t1.EQ.1\n@NotCreate\n\t2.EQ.2\n").get()));
    EXPECT_FALSE(dlg.DisableCreation(entry("@NotCreate\n\t2.EQ.3\n").get()));
    EXPECT_FALSE(dlg.DisableCreation(entry("Type = TPanel\n").get()));
    QStringList none;
    EXPECT_EQ(dlg.EstimateConditionByList(none, entry("Type = TPanel\n").get(), QStringLiteral("@UseHint")), -1);
}

TEST_F(DescLanguage, EventActions)
{
    TPanel parent;
    parent.SetName(QStringLiteral("pnlHost"));
    auto* edit = new TEdit(&parent);
    edit->SetName(QStringLiteral("edSource"));
    edit->SetParent(&parent);
    auto* target = new TPanel(&parent);
    target->SetName(QStringLiteral("pnl3"));
    target->SetParent(&parent);

    TQueryList actions;
    actions.ImportFromStrWithTabs(QStringLiteral("Text\n\t<Empty>\n\t\tpnl$I.Visible = False\n\t\t@Self.Tag = 5\n"
                                                 "\tgo\n\t\tpnl$I.Visible = True\n\t\tnoDot = 1\n\t\tnobody.Tag = 2\n"
                                                 "@Code\n\t@Parent.Tag = 9\n@Other\n\tpnl3.Tag = 1\n"),
                                  true);
    target->SetVisible(true);
    dlg.ExecuteActions(edit, &actions, QStringLiteral("3|C"));
    EXPECT_FALSE(target->Visible());
    EXPECT_EQ(edit->Tag(), 5);
    EXPECT_EQ(parent.Tag(), 9);
    EXPECT_EQ(target->Tag(), 0);

    edit->SetText(QStringLiteral("go"));
    dlg.ExecuteActions(edit, &actions, QStringLiteral("3|C"));
    EXPECT_TRUE(target->Visible());
}
