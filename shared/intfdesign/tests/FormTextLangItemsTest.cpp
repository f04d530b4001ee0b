/*
 * Turns form text into tab-separated caption lines and compares them column by column. Collect
 * splits the text into lines, runs the collector and returns its items; the caption handler, when
 * one is installed, adds keys, type names and list texts on the way. That handler is process-wide,
 * so a guard object installs it for one test and clears it at the end. The target keys are the
 * other state: a list passed in by the caller carries them from one page to the next.
 */
#include "uDFMTreeBuilder.h"

#include "Exception.h"
#include "TStrings.h"
#include "uDesignTypes.h"

#include <gtest/gtest.h>

namespace FormTextLangItemsTest_impl {

// Page 101 of the design fixture, as stored.
const char* const kLangPage101 = R"(object pnlSettings: TRegPanel
  Left = 0
  LinkID = '$1A2B0001'
  object chkOn: TRegCheck
    Caption = #1042#1082#1083#1102#1095#1077#1085#1086
    LinkID = '$1A2B0003'
    Template = 'MapSetingsB_UST\On'
    BitIndex = 3
  end
  object cbMode: TRegCombo
    LinkID = '$1A2B0004'
    Template = 'MapSetingsB_UST\Mode'
    Items.Strings = (
      #1040#1074#1090#1086
      #1056#1091#1095#1085#1086#1081)
  end
end)";

// The design host's caption table for page 101.
void HostCaptionInfo(TDBCaptionInfo& Info)
{
    // The handler answers by filling Info in place, and a query it does not know leaves Info as it
    // came. A caption answer has the form key|text|type name.
    if (Info.Template == QLatin1String("MapSetingsB_UST\\On") && !Info.UseItems)
        Info.Value = QStringLiteral("capOn|Включено|tnOnOff");
    if (Info.Template == QLatin1String("MapSetingsB_UST\\Mode")) {
        // The same template is asked about twice in different ways: with UseItems for the list
        // entries, without it for the caption. An entry has the form index|key|text, one per line.
        if (Info.UseItems) {
            Info.ItemKind = QStringLiteral("lst");
            Info.Value = QStringLiteral("0|capAuto|Авто\n1|capMan|Ручной режим");
        } else {
            // The key and type name reach the output, but the text does not: the combo box stores
            // no caption, so its line shows "<>".
            Info.Value = QStringLiteral("capMode|Режим|tnMode");
        }
    }
}

// Without FormKeys a fresh key list is used, so calls do not affect each other. Pass the same list
// to several calls to have target keys checked across pages.
QStringList Collect(const QString& Text, TStringList* FormKeys = nullptr)
{
    TStringList src, items, keys;
    src.SetText(Text);
    IntfDesign::CollectLangItems(&src, &items, FormKeys ? FormKeys : &keys);
    return items.ToStringList();
}

QString Tabs(const QString& s)
{
    QString r = s;
    return r.replace(u'|', u'\t');
}

// Clearing in the destructor also covers a test left early by an exception or a fatal assertion.
// The guard does not bring back a previous handler, so guards should not be nested.
struct HandlerGuard
{
    explicit HandlerGuard(const IntfDesign::TBitListHandler& h) { IntfDesign::SetBitListHandler(h); }
    ~HandlerGuard() { IntfDesign::SetBitListHandler({}); }
};

} // namespace FormTextLangItemsTest_impl

TEST(FormTextLangItems, PageWithoutHandler)
{
    using namespace FormTextLangItemsTest_impl;
    // The panel itself gives no line. With nobody to ask, the type name column stays empty, the
    // key is "?", and the two items of the combo box do not appear.
    EXPECT_EQ(Collect(QString::fromUtf8(kLangPage101)),
              (QStringList{
                  Tabs(QStringLiteral("chkOn|TRegCheck|$1A2B0003|MapSetingsB_UST\\On||@C|-1|?|Включено")),
                  Tabs(QStringLiteral("cbMode|TRegCombo|$1A2B0004|MapSetingsB_UST\\Mode||\"\"|-1|?|<>"))}));
}

TEST(FormTextLangItems, PageWithHandlerKeepsCaptionsWithBlanksWhole)
{
    using namespace FormTextLangItemsTest_impl;
    HandlerGuard guard(HostCaptionInfo);
    // Where the stored and the host's text agree, as for entry 0, the text appears once. For entry
    // 1 they differ, so both are kept, the stored one first and a backtick between them.
    EXPECT_EQ(
        Collect(QString::fromUtf8(kLangPage101)),
        (QStringList{
            Tabs(
                QStringLiteral("chkOn|TRegCheck|$1A2B0003|MapSetingsB_UST\\On|tnOnOff|@C|-1|capOn|Включено")),
            Tabs(
                QStringLiteral("cbMode|TRegCombo|$1A2B0004|MapSetingsB_UST\\Mode|tnMode|\"\"|-1|capMode|<>")),
            Tabs(QStringLiteral("-|-|-|-|-|@L|-1|@ListBegin")),
            Tabs(QStringLiteral("cbMode|TRegCombo|$1A2B0004|MapSetingsB_UST\\Mode|tnMode|@L|0|capAuto|Авто")),
            Tabs(QStringLiteral(
                "cbMode|TRegCombo|$1A2B0004|MapSetingsB_UST\\Mode|tnMode|@L|1|capMan|Ручной`Ручной режим")),
            Tabs(QStringLiteral("-|-|-|-|-|@L|-1|@ListEnd")),
        }));
}

TEST(FormTextLangItems, ComponentKindsAndLists)
{
    using namespace FormTextLangItemsTest_impl;
    // answers by template: "lst3" three entries, "bin" a bit, "bin3" a bit with three states, "num" a number
    HandlerGuard guard([](TDBCaptionInfo& Info) {
        // Caption queries stay unanswered, which is why the caption lines below have an empty type
        // name and "?" as key.
        if (!Info.UseItems) return;
        if (Info.Template == QLatin1String("lst3")) {
            Info.ItemKind = QStringLiteral("lst");
            // Three entries against the two stored items: the counts disagree, so the list comes
            // out as its begin and end markers with nothing between.
            Info.Value = QStringLiteral("0|k0|a\n1|k1|b\n2|k2|c");
        } else if (Info.Template == QLatin1String("bin")) {
            Info.ItemKind = QStringLiteral("bin");
            // The part before the carriage return describes the bit itself (index 3), the lines
            // after it the two states. The stored items a and b are paired with states 0 and 1,
            // giving a`Off state and b`On.
            Info.Value = QStringLiteral("3|kBit|Bit three\r0|kOff|Off state\n1|kOn|On");
        } else if (Info.Template == QLatin1String("bin3")) {
            Info.ItemKind = QStringLiteral("bin");
            // One state more than a bit can have; this answer is kept for the error check after
            // the table.
            Info.Value = QStringLiteral("3|kBit|Bit\r0|a|A\n1|b|B\n2|c|C");
        } else if (Info.Template == QLatin1String("num")) {
            Info.ItemKind = QStringLiteral("lst");
            // The stored item is empty here, so the host's text 5 is used, and being a number it
            // is written as '5'.
            Info.Value = QStringLiteral("0|kNum|5");
        }
    });
    // All three arguments are replaced in one pass, so a percent sign inside a property text would
    // not be taken for a placeholder. The caller supplies the indentation of the properties.
    const auto comp = [](const QString& name, const QString& type, const QString& props) {
        return QStringLiteral("object %1: %2\n%3\nend").arg(name, type, props);
    };
    const QString items2 = QStringLiteral("  Items.Strings = (\n    'a'\n    'b')");
    // The component type decides which text counts. A panel without mask and a design frame give
    // no line of their own; an embedded panel uses Title, and with a Caption alone it falls back
    // to "<>".
    const struct
    {
        const char* what;
        QString text;
        // Order is part of the result: a caption line comes first and its list follows between
        // markers. With both a mask and a caption the whole list is repeated after each, and
        // entries the handler did not describe are numbered 001 and 002.
        QStringList want;
    } cases[] = {
        {"panel without mask gives only its child",
         QStringLiteral(
             "object p: TRegPanel\n  Left = 1\n  object c: TRegCheck\n    Caption = 'x'\n  end\nend"),
         {Tabs(QStringLiteral("c|TRegCheck|?|?||@C|-1|?|x"))}},
        {"design frame",
         comp(QStringLiteral("f"), QStringLiteral("TDesignFrame"), QStringLiteral("  Caption = 'x'")),
         {}},
        {"embedded panel with title",
         comp(QStringLiteral("e"), QStringLiteral("TRegEmbPnl"),
              QStringLiteral("  Title = 'T'\n  Caption = 'c'")),
         {Tabs(QStringLiteral("e|TRegEmbPnl|?|?||@T|-1|?|T"))}},
        {"embedded panel with caption only",
         comp(QStringLiteral("e"), QStringLiteral("TRegEmbPnl"), QStringLiteral("  Caption = 'c'")),
         {Tabs(QStringLiteral("e|TRegEmbPnl|?|?||\"\"|-1|?|<>"))}},
        {"mask and caption, list after each",
         comp(QStringLiteral("m"), QStringLiteral("TRegCombo"),
              QStringLiteral("  CaptionMask = 'M'\n  Caption = 'C'\n") + items2),
         {Tabs(QStringLiteral("m|TRegCombo|?|?||@M|-1|?|M")),
          Tabs(QStringLiteral("-|-|-|-|-|@L|-1|@ListBegin")),
          Tabs(QStringLiteral("m|TRegCombo|?|?||@L|001|?|a")),
          Tabs(QStringLiteral("m|TRegCombo|?|?||@L|002|?|b")),
          Tabs(QStringLiteral("-|-|-|-|-|@L|-1|@ListEnd")),
          Tabs(QStringLiteral("m|TRegCombo|?|?||@C|-1|?|C")),
          Tabs(QStringLiteral("-|-|-|-|-|@L|-1|@ListBegin")),
          Tabs(QStringLiteral("m|TRegCombo|?|?||@L|001|?|a")),
          Tabs(QStringLiteral("m|TRegCombo|?|?||@L|002|?|b")),
          Tabs(QStringLiteral("-|-|-|-|-|@L|-1|@ListEnd"))}},
        {"three entries for two items",
         comp(QStringLiteral("l"), QStringLiteral("TRegCombo"),
              QStringLiteral("  Template = 'lst3'\n") + items2),
         {Tabs(QStringLiteral("l|TRegCombo|?|lst3||\"\"|-1|?|<>")),
          Tabs(QStringLiteral("-|-|-|-|-|@L|-1|@ListBegin")),
          Tabs(QStringLiteral("-|-|-|-|-|@L|-1|@ListEnd"))}},
        {"bit list with blanks in its texts",
         comp(QStringLiteral("b"), QStringLiteral("TRegCheck"),
              QStringLiteral("  Template = 'bin'\n") + items2),
         {Tabs(QStringLiteral("b|TRegCheck|?|bin||\"\"|-1|?|<>")),
          Tabs(QStringLiteral("-|-|-|-|-|@B|-1|@BitsBegin")),
          Tabs(QStringLiteral("b|TRegCheck|?|bin||@BI|3|kBit|Bit three")),
          Tabs(QStringLiteral("-|-|-|-|-|@BL|-1|@Beg")),
          Tabs(QStringLiteral("b|TRegCheck|?|bin||@BL|0|kOff|a`Off state")),
          Tabs(QStringLiteral("b|TRegCheck|?|bin||@BL|1|kOn|b`On")),
          Tabs(QStringLiteral("-|-|-|-|-|@BL|-1|@End")), Tabs(QStringLiteral("-|-|-|-|-|@B|-1|@BitsEnd"))}},
        {"stored caption that is a number",
         comp(QStringLiteral("n"), QStringLiteral("TRegCombo"),
              QStringLiteral("  Template = 'num'\n  Items.Strings = (\n    '')")),
         {Tabs(QStringLiteral("n|TRegCombo|?|num||\"\"|-1|?|<>")),
          Tabs(QStringLiteral("-|-|-|-|-|@L|-1|@ListBegin")),
          Tabs(QStringLiteral("n|TRegCombo|?|num||@L|0|kNum|'5'")),
          Tabs(QStringLiteral("-|-|-|-|-|@L|-1|@ListEnd"))}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Collect(c.text), c.want) << c.what;

    // The failing page stands outside the table because Collect throws before it can return lines
    // to compare.
    try {
        Collect(comp(QStringLiteral("b"), QStringLiteral("TRegCheck"),
                     QStringLiteral("  Template = 'bin3'\n") + items2));
        ADD_FAILURE() << "no error for three states";
    } catch (const Exception& e) {
        // The message quotes the handler's answer unchanged, including its carriage return and
        // line feeds.
        EXPECT_EQ(e.Message(),
                  QStringLiteral("BitList Count must be 2, Info.Value=3|kBit|Bit\r0|a|A\n1|b|B\n2|c|C"));
    }
}

TEST(FormTextLangItems, DuplicateTargetAcrossPages)
{
    using namespace FormTextLangItemsTest_impl;
    const QString page = QStringLiteral("object t: TRegCheck\n  TargetStr = 'T1'\n  Caption = 'x'\nend");
    // This list outlives both calls. The first leaves T1 in it, so the identical second page is
    // refused.
    TStringList keys;
    EXPECT_EQ(Collect(page, &keys).size(), 1);
    try {
        Collect(page, &keys);
        ADD_FAILURE() << "no error for the second page";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("ExportLangItemsNested: Duplicate Target Key: T1"));
    }
}
