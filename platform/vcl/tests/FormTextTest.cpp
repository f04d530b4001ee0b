#include "FormText.h"
#include "Exception.h"
#include "FormStreaming.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

QString Lines(std::initializer_list<const char*> lines)
{
    QString text;
    for (const char* l : lines)
        text += QString::fromUtf8(l) + QStringLiteral("\r\n");
    return text;
}

// Every value form of the grammar, written the way stored texts write them (not canonical).
const QString GrammarText = Lines({
    "inherited Form1: TForm1 [2]",
    "  Caption = 'It'#39's'",
    "  Hint = #1058#1086#1082",
    "  Long = 'first half ' +",
    "    'second'''",
    "  Left = -12",
    "  Mask = $FF",
    "  Ratio = 1.5",
    "  Tiny = 2.5E-3",
    "  Visible = False",
    "  Font.Style = [fsBold,fsItalic]",
    "  Anchors = []",
    "  Items.Strings = (",
    "    'a'",
    "    'b')",
    "  Panels = <",
    "    item",
    "      Width = 50",
    "    end",
    "    item",
    "      Text = 'x'",
    "    end>",
    "  Picture.Data = {",
    "    0A0b FF",
    "    00}",
    "  OnClick = btnOKClick",
    "  object TTimer",
    "  end",
    "  inline Frame1 : TFrame1",
    "    object Label1: TLabel",
    "    end",
    "  end",
    "end",
});

} // namespace

TEST(FormText, ReadsEveryValueFormOfTheGrammar)
{
    const TFormObject root = ParseFormText(GrammarText);
    EXPECT_EQ(root.Kind, TFormObjectKind::Inherited);
    EXPECT_EQ(root.Name, "Form1");
    EXPECT_EQ(root.ClassName, "TForm1");
    EXPECT_EQ(root.Index, 2);
    EXPECT_EQ(root.Line, 1);

    struct Case
    {
        const char* name;
        TFormValue value;
        int line;
    };
    const Case cases[] = {
        {"Caption", TFormValue::String("It's"), 2},
        {"Hint", TFormValue::String(QString::fromUtf8("Ток")), 3},
        {"Long", TFormValue::String("first half second'"), 4},
        {"Left", TFormValue::Integer(-12), 6},
        {"Mask", TFormValue::Integer(255), 7},
        {"Ratio", TFormValue::FloatValue(1.5), 8},
        {"Tiny", TFormValue::FloatValue(2.5e-3), 9},
        {"Visible", TFormValue::Ident("False"), 10},
        {"Font.Style", TFormValue::SetOf({"fsBold", "fsItalic"}), 11},
        {"Anchors", TFormValue::SetOf({}), 12},
        {"Items.Strings", TFormValue::StringList({"a", "b"}), 13},
        {"Picture.Data", TFormValue::Binary(QByteArray::fromHex("0A0BFF00")), 23},
        {"OnClick", TFormValue::Ident("btnOKClick"), 26},
    };
    for (const Case& c : cases) {
        const TFormProperty* p = root.FindProperty(QString::fromLatin1(c.name));
        ASSERT_NE(p, nullptr) << c.name;
        EXPECT_TRUE(p->Value == c.value) << c.name;
        EXPECT_EQ(p->Line, c.line) << c.name;
    }

    const TFormProperty* panels = root.FindProperty("Panels");
    ASSERT_NE(panels, nullptr);
    ASSERT_EQ(panels->Value.CollectionItems.size(), 2u);
    EXPECT_EQ(panels->Value.CollectionItems[0].Properties[0].Name, "Width");
    EXPECT_TRUE(panels->Value.CollectionItems[1].Properties[0].Value == TFormValue::String("x"));

    ASSERT_EQ(root.Children.size(), 2u);
    EXPECT_EQ(root.Children[0].Name, "");
    EXPECT_EQ(root.Children[0].ClassName, "TTimer");
    EXPECT_EQ(root.Children[1].Kind, TFormObjectKind::Inline);
    EXPECT_EQ(root.Children[1].Name, "Frame1");
    ASSERT_EQ(root.Children[1].Children.size(), 1u);
    EXPECT_EQ(root.Children[1].Children[0].Line, 30);
}

TEST(FormText, WriterUsesThePlatformLayout)
{
    TFormObject root;
    root.Name = "Form1";
    root.ClassName = "TForm1";
    const QString longText(70, u'x');
    root.Properties = {
        {"Caption", TFormValue::String(QString::fromUtf8("It's Ток")), 0},
        {"Hint", TFormValue::String(longText), 0},
        {"Font.Style", TFormValue::SetOf({"fsBold", "fsItalic"}), 0},
        {"Ratio", TFormValue::FloatValue(2), 0},
        {"Items.Strings", TFormValue::StringList({"a", "b"}), 0},
        {"Lines.Strings", TFormValue::StringList({}), 0},
        {"Data", TFormValue::Binary(QByteArray(33, '\x01')), 0},
    };
    TFormCollectionItem item;
    item.Properties = {{"Width", TFormValue::Integer(50), 0}};
    TFormValue panels;
    panels.Kind = TFormValueKind::Collection;
    panels.CollectionItems = {item};
    root.Properties.push_back({"Panels", panels, 0});
    TFormObject label;
    label.Name = "Label1";
    label.ClassName = "TLabel";
    TFormObject unnamed;
    unnamed.ClassName = "TTimer";
    root.Children = {label, unnamed};

    const QStringList expected = {
        "object Form1: TForm1",
        "  Caption = 'It'#39's '#1058#1086#1082",
        "  Hint =",
        "    '" + QString(64, u'x') + "' +",
        "    'xxxxxx'",
        "  Font.Style = [fsBold, fsItalic]",
        "  Ratio = 2.0",
        "  Items.Strings = (",
        "    'a'",
        "    'b')",
        "  Lines.Strings = ()",
        "  Data = {",
        "    " + QString("01").repeated(32),
        "    01}",
        "  Panels = <",
        "    item",
        "      Width = 50",
        "    end>",
        "  object Label1: TLabel",
        "  end",
        "  object TTimer",
        "  end",
        "end",
    };
    EXPECT_EQ(FormTextLines(root), expected);
}

TEST(FormText, QuotedCodePartsFollowTheNotation)
{
    struct Case
    {
        QString text;
        QStringList parts;
    };
    const Case cases[] = {
        {"", {"''"}},
        {"It's", {"'It'#39's'"}},
        {"''", {"#39#39"}},
        {"a'b\r\n", {"'a'#39'b'#13#10"}},
        {QString(100, u'a'), {"'" + QString(64, u'a') + "' +", "'" + QString(36, u'a') + "'"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuotedCodeParts(c.text), c.parts) << c.text.toStdString();
}

TEST(FormText, TextBinaryTextGivesTheCanonicalText)
{
    const QByteArray binary = ObjectTextToBinary(GrammarText);
    EXPECT_TRUE(IsFormBinary(binary));
    const QString canonical = FormTextString(ParseFormText(GrammarText));
    EXPECT_EQ(ObjectBinaryToText(binary), canonical);
    // The canonical text is a fixed point of both conversions.
    EXPECT_EQ(ObjectBinaryToText(ObjectTextToBinary(canonical)), canonical);
    EXPECT_EQ(FormTextString(ParseFormText(canonical)), canonical);
}

TEST(FormText, MalformedTextNamesTheLine)
{
    struct Case
    {
        QString text;
        QString message;
    };
    const Case cases[] = {
        {"object A: TA\r\n  Caption = 'open\r\nend\r\n", "Unterminated string on line 2"},
        {"object A: TA\r\n  Left = ,\r\nend\r\n", "Invalid property value on line 2"},
        {"object A: TA\r\n  Left =", "Property value expected on line 2"},
        {"object A: TA\r\n  Left 5\r\nend\r\n", "'=' expected on line 2"},
        {"object A: TA\r\n  Data = {0A0}\r\nend\r\n", "Invalid binary value on line 2"},
        {"object A: TA\r\n  Items.Strings = (\r\n    'a'\r\n", "')' expected on line 4"},
        {"object A: TA\r\n  Style = [fsBold, 5]\r\nend\r\n", "Set element expected on line 2"},
        {"object A: TA\r\n  Left = 12abc\r\nend\r\n", "Invalid number on line 2"},
        {"object A: TA\r\n  object B: TB\r\n", "'end' expected on line 3"},
        {"object A: TA\r\nend\r\nobject B: TB\r\nend\r\n", "End of text expected on line 3"},
        {"Caption = 'x'\r\n", "'object' expected on line 1"},
    };
    for (const Case& c : cases) {
        try {
            ParseFormText(c.text);
            ADD_FAILURE() << "no error for " << c.text.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message().toStdString(), c.message.toStdString()) << c.text.toStdString();
        }
    }
}

TEST(FormText, DeepNestingIsRefusedNotRecursedInto)
{
    QString text;
    for (int i = 0; i < 5000; ++i)
        text += QStringLiteral("object A: TA\n");
    EXPECT_THROW(ParseFormText(text), Exception);
    QString lists = QStringLiteral("object A: TA\n  X = ") + QString(5000, u'(');
    EXPECT_THROW(ParseFormText(lists), Exception);
}

TEST(FormText, EveryDamagedBinaryIsRejected)
{
    const QByteArray good = ObjectTextToBinary(GrammarText);
    EXPECT_NO_THROW(FormTreeFromBinary(good));
    // Every cut of the data, and the data with trailing bytes, fails cleanly.
    for (qsizetype n = 0; n < good.size(); ++n)
        EXPECT_THROW(FormTreeFromBinary(good.left(n)), Exception) << n;
    EXPECT_THROW(FormTreeFromBinary(good + '\0'), Exception);

    QByteArray badCount = QByteArray("VFRM\x01\x00", 6);
    badCount += QByteArray::fromHex("00");         // empty name
    badCount += QByteArray::fromHex("0141");       // class "A"
    badCount += QByteArray::fromHex("00");         // no index
    badCount += QByteArray::fromHex("FFFFFFFF0F"); // 4 294 967 295 properties
    EXPECT_THROW(FormTreeFromBinary(badCount), Exception);
    EXPECT_THROW(FormTreeFromBinary(QByteArray("XFRM\x01", 5)), Exception);
}
