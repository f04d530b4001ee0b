#include "TRttiUtils.h"

#include "Classes.h"
#include "Exception.h"
#include "QueryList.h"
#include "StdCtrls.h"
#include "SysUtils.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

enum TMode : std::uint8_t
{
    mdOff,
    mdAuto
};
constexpr const char* cModeNames[] = {"mdOff", "mdAuto"};
const TRttiType cModeType{
    .Kind = tkEnumeration, .Name = "TMode", .Size = 1, .Unsigned = true, .EnumNames = cModeNames};

struct TPoint2
{
    int X = 1;
    int Y = 2;
};
const TRttiField cPoint2Fields[] = {{"X", &RttiTypes::Integer, offsetof(TPoint2, X)},
                                    {"Y", &RttiTypes::Integer, offsetof(TPoint2, Y)}};
const TRttiType cPoint2Type{
    .Kind = tkRecord, .Name = "TPoint2", .Size = sizeof(TPoint2), .Fields = cPoint2Fields};

struct TSettingsRec
{
    QString Note;
    double Ratio = 0;
    TMode Mode = mdOff;
    std::vector<int> Items;
    std::uint32_t Flags = 0; // a set: not walked
    QObject* Owner = nullptr;
    std::int16_t Small = 0;
};
const TRttiType cIntArrayType = TRttiDynArrayOf<int>::Type("TIntegerDynArray", &RttiTypes::Integer);
const TRttiType cFlagsType{.Kind = tkSet, .Name = "TFlags", .Size = 4};
const TRttiType cOwnerType{.Kind = tkClass, .Name = "TObject", .Size = sizeof(void*)};
const TRttiField cSettingsFields[] = {{"Note", &RttiTypes::String, offsetof(TSettingsRec, Note)},
                                      {"Ratio", &RttiTypes::Double, offsetof(TSettingsRec, Ratio)},
                                      {"Mode", &cModeType, offsetof(TSettingsRec, Mode)},
                                      {"Items", &cIntArrayType, offsetof(TSettingsRec, Items)},
                                      {"Flags", &cFlagsType, offsetof(TSettingsRec, Flags)},
                                      {"Owner", &cOwnerType, offsetof(TSettingsRec, Owner)},
                                      {"Small", &RttiTypes::SmallInt, offsetof(TSettingsRec, Small)}};
const TRttiType cSettingsType{
    .Kind = tkRecord, .Name = "TSettingsRec", .Size = sizeof(TSettingsRec), .Fields = cSettingsFields};

QStringList RttiLines(const TStrings& l)
{
    return l.ToStringList();
}

// Keeps the process-wide decimal separator as it was.
struct DecimalSeparatorScope
{
    explicit DecimalSeparatorScope(QChar c) : saved(FormatSettings.DecimalSeparator)
    {
        FormatSettings.DecimalSeparator = c;
    }
    ~DecimalSeparatorScope() { FormatSettings.DecimalSeparator = saved; }
    QChar saved;
};

TEST(RttiUtilsWrite, RecordInTreeAndFlatMode)
{
    TPoint2 p;
    TStringList tree;
    TRttiUtils::WriteVariableToList(&cPoint2Type, &p, "P", &tree, true, true);
    EXPECT_EQ(RttiLines(tree), QStringList({"P: TPoint2", "\tX: Integer = 1", "\tY: Integer = 2"}));
    EXPECT_EQ(tree.IntObjects(0), 0);

    TStringList flat;
    TRttiUtils::WriteVariableToList(&cPoint2Type, &p, "P", &flat, false, false);
    EXPECT_EQ(RttiLines(flat), QStringList({"P.X = 1", "P.Y = 2"}));
}

TEST(RttiUtilsWrite, ArraysSetsAndClassesAndNestedNames)
{
    TSettingsRec s;
    s.Note = "n";
    TStringList tree;
    TRttiUtils::WriteVariableToList(&cSettingsType, &s, "S", &tree, false, true);
    // the empty dynamic array keeps its header; the set and the class field give nothing
    EXPECT_EQ(RttiLines(tree),
              QStringList({"S", "\tNote = n", "\tRatio = 0", "\tMode = mdOff", "\tItems", "\tSmall = 0"}));

    TStringList flat;
    TRttiUtils::WriteVariableToList(&cSettingsType, &s, "S", &flat, false, false);
    EXPECT_EQ(RttiLines(flat), QStringList({"S.Note = n", "S.Ratio = 0", "S.Mode = mdOff", "S.Small = 0"}));

    s.Items = {7, 8};
    TStringList withItems;
    TRttiUtils::WriteVariableToList(&cSettingsType, &s, "S", &withItems, false, false);
    EXPECT_TRUE(withItems.ToStringList().contains("S.Items[1] = 8"));
    TStringList treeItems;
    TRttiUtils::WriteVariableToList(&cSettingsType, &s, "S", &treeItems, false, true);
    EXPECT_TRUE(treeItems.ToStringList().contains("\t\t[0] = 7"));
}

TEST(RttiUtilsWrite, ValueAsPointerGivesNameAndObject)
{
    TStringList l;
    TRttiUtils::WriteVariableToList(&RttiTypes::Integer, reinterpret_cast<void*>(std::intptr_t(42)), "V", &l,
                                    true, true, true);
    ASSERT_EQ(l.Count(), 1);
    EXPECT_EQ(l[0], "V");
    EXPECT_EQ(l.IntObjects(0), 42);
}

TEST(RttiUtilsList, TextsAreQuotedAndReadBackUndoubled)
{
    TSettingsRec s;
    s.Note = "it's";
    s.Mode = mdAuto;
    s.Small = -5;
    TStringList l;
    TRttiUtils::ProcessVariableWithList(&cSettingsType, &s, "", &l, false, false, false);
    EXPECT_EQ(l.Values("Note"), "'it''s'");
    EXPECT_EQ(l.Values("Mode"), "mdAuto");
    EXPECT_EQ(l.Values("Small"), "-5");

    TSettingsRec back;
    TRttiUtils::ProcessVariableWithList(&cSettingsType, &back, "", &l, false, false, true);
    EXPECT_EQ(back.Note, "it's");
    EXPECT_EQ(back.Mode, mdAuto);
    EXPECT_EQ(back.Small, -5);
}

TEST(RttiUtilsList, ReadingBadTextsAndUnknownNames)
{
    TSettingsRec s;
    s.Small = 9;
    s.Mode = mdAuto;
    s.Note = "keep";
    TStringList l;
    l.Add("Small=abc");
    l.Add("Mode=mdNone"); // not a value of the type: the field keeps its value
    TRttiUtils::ProcessVariableWithList(&cSettingsType, &s, "", &l, false, false, true);
    EXPECT_EQ(s.Small, 0);
    EXPECT_EQ(s.Mode, mdAuto);
    EXPECT_EQ(s.Note, "keep"); // missing key: unchanged

    l.Add("Ratio=x1");
    EXPECT_THROW(TRttiUtils::ProcessVariableWithList(&cSettingsType, &s, "", &l, false, false, true),
                 Exception);
}

TEST(RttiUtilsList, FloatsFollowTheDecimalSeparator)
{
    DecimalSeparatorScope comma(u',');
    TSettingsRec s;
    s.Ratio = 1.5;
    TStringList l;
    TRttiUtils::ProcessVariableWithList(&cSettingsType, &s, "Cfg", &l, false, false, false);
    EXPECT_EQ(l.Values("Cfg.Ratio"), "1,5");
    TSettingsRec back;
    TRttiUtils::ProcessVariableWithList(&cSettingsType, &back, "Cfg", &l, false, false, true);
    EXPECT_DOUBLE_EQ(back.Ratio, 1.5);
}

TEST(RttiUtilsList, QueryListKeepsPaths)
{
    TSettingsRec s;
    s.Note = "a";
    s.Small = 3;
    TQueryList q;
    TRttiUtils::ProcessVariableWithList(&cSettingsType, &s, "Cfg", &q, false, false, false);
    EXPECT_EQ(q.FindStrByPath("Cfg.Small", u'.', 0, QString()), "3");
    TSettingsRec back;
    TRttiUtils::ProcessVariableWithList(&cSettingsType, &back, "Cfg", &q, false, false, true);
    EXPECT_EQ(back.Note, "a");
    EXPECT_EQ(back.Small, 3);
}

TEST(RttiUtilsNames, EnumerationNamesAndPropertyTexts)
{
    EXPECT_EQ(TRttiUtils::IndexToTypeName(&cModeType, 1, 2), "Auto");
    EXPECT_EQ(TRttiUtils::TypeNameToIndex(&cModeType, "Auto", 2), 1);
    EXPECT_EQ(TRttiUtils::TypeNameToIndex(&cModeType, "auto", 2), -1);
    EXPECT_EQ(TRttiUtils::TypeNameToIndex(&cModeType, "nothing", 0), -1);

    TEdit e;
    e.SetName("e1");
    EXPECT_TRUE(QRegularExpression("^\\$[0-9A-F]{8}$").match(TRttiUtils::GetPropStr(&e, "Hash")).hasMatch());
    bool found = false;
    EXPECT_EQ(TRttiUtils::GetPropStr(&e, "Name", &found), "e1");
    EXPECT_TRUE(found);
    EXPECT_EQ(TRttiUtils::GetPropStr(&e, "NoSuchProp", &found), "");
    EXPECT_FALSE(found);
}

} // namespace
