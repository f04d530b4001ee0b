#include "Exception.h"
#include "TStringUtils.h"
#include "TStrings.h"

#include "TestStrings.h"

#include <gtest/gtest.h>

namespace {

QStringList Items(const TStrings& list)
{
    return list.ToStringList();
}

} // namespace

TEST(TStringUtilsLists, ArraysAndRanges)
{
    const TStringDynArray abc{"a", "b", "c"};
    const std::array<std::uint8_t, 1> bits02{0b101};
    EXPECT_EQ(TStringUtils::JoinArrayItems(abc, u',', 0, -1, ConstMemBlock(bits02)), "a,c");
    EXPECT_EQ(TStringUtils::JoinArrayItems(abc, QChar(), 0, -1, ConstMemBlock(bits02)), "ac");
    EXPECT_EQ(TStringUtils::JoinArrayItems(abc, u'|', 1), "b|c");
    const std::array<std::uint8_t, 0> noBits{};
    EXPECT_EQ(TStringUtils::JoinArrayItems(abc, u',', 0, -1, ConstMemBlock(noBits)),
              ""); // bits beyond: clear

    EXPECT_TRUE(TStringUtils::CopyArrayItems(abc, 2, 1).isEmpty());
    EXPECT_EQ(TStringUtils::CopyArrayItems(abc, 1), QStringList({"b", "c"}));
    EXPECT_EQ(TStringUtils::CopyArrayItems(abc, -5, 10), abc); // clamped, never outside

    TStringDynArray dst{"a", "b", "c", "d"};
    TStringUtils::AssignStrValues(&dst, "x", 2, 99);
    EXPECT_EQ(dst, QStringList({"a", "b", "x", "x"}));
    auto fixed = std::make_unique<TStrPointerArray>();
    TStringUtils::AssignValues(fixed.get(), 5000, "v");
    EXPECT_EQ((*fixed)[1023], "v");

    TStringDynArray dest{"a", "b", "a"};
    TStringUtils::ExcludeListItems(TStringDynArray{"a"}, dest);
    EXPECT_EQ(dest, QStringList({"b", "a"}));

    EXPECT_EQ(TStringUtils::CreateArrayWithFunc("S", {"k0", "k1"},
                                                [](const QString&, const QString& key) {
                                                    return key == "k0" ? QString("zero") : QString();
                                                }),
              QStringList({"zero", "$1"}));
    EXPECT_EQ(TStringUtils::LoadArrayFromStr("a\r\nbb\nc\n", [](const QString& s) { return s.size() == 1; }),
              QStringList({"a", "c"}));

    QStringList seen;
    std::array<QString, 5> values{"0", "1", "2", "3", "4"};
    TStringUtils::ProcessValues(
        values, 3, [&](QString* s, int i) { seen << *s + ":" + QString::number(i); }, 2);
    EXPECT_EQ(seen, QStringList({"0:0", "2:1", "4:2"}));
    EXPECT_THROW(TStringUtils::ProcessValues(
                     values, 4, [](QString*, int) {}, 2),
                 Exception);
}

TEST(TStringUtilsLists, FragmentsCopiesAndEnumeration)
{
    TStringList src, dst;
    Fill(src, {"i0", "i1", "i2"});
    TStringUtils::LoadFragment(&src, &dst, 1, -1, true);
    EXPECT_EQ(Items(dst), QStringList({"i1", "i2"}));
    TStringUtils::LoadFragment(&src, &dst, 1, 1, true);
    EXPECT_EQ(Items(dst), QStringList({"i1"}));
    TStringUtils::LoadFragment(&src, &dst, 2, 9, true);
    EXPECT_EQ(Items(dst), QStringList({"i2"}));

    TStringList empty;
    QStringList calls;
    TStringUtils::EnumListItems(&empty,
                                [&](const QString& s, int i) { calls << s + "/" + QString::number(i); });
    EXPECT_EQ(calls, QStringList({"/0"}));
    calls.clear();
    TStringUtils::EnumListItems(&src,
                                [&](const QString& s, int i) { calls << s + "/" + QString::number(i); });
    EXPECT_EQ(calls, QStringList({"/-3", "i0/0", "i1/1", "i2/2"}));

    // The mask may be longer than the list: nothing past the last item is read.
    const std::array<std::uint8_t, 4> all{0xFF, 0xFF, 0xFF, 0xFF};
    TStringUtils::CollectListItems(&src, &dst, ConstMemBlock(all));
    EXPECT_EQ(dst.Count(), 4);

    TStringList withObjects;
    TStringUtils::AddListItemsWithObjects(&withObjects, "A=1;B=2", u';', true);
    EXPECT_EQ(TStringUtils::JoinListItemsObj(&withObjects, u',', u':'), "A:1,B:2");
    TStringList framed;
    TStringUtils::AddListItemsEx(&withObjects, &framed, "<", ">", true);
    EXPECT_EQ(framed[1], "<B>");
    EXPECT_EQ(framed.IntObjects(1), 2);
}

TEST(TStringUtilsLists, SplittingLists)
{
    TStringList src, d1, d2;
    Fill(src, {"a", "b", "--", "c"});
    EXPECT_EQ(TStringUtils::SplitListIntoParts(&src, &d1, &d2, {"==", "--"}), 2);
    EXPECT_EQ(Items(d1), QStringList({"a", "b"}));
    EXPECT_EQ(Items(d2), QStringList({"c"}));
    int which = -2;
    TStringUtils::SplitListIntoParts(&src, &d1, &d2, {"==", "--"}, &which, true);
    EXPECT_EQ(Items(d2), QStringList({"--", "c"}));
    EXPECT_EQ(which, 1);
    EXPECT_EQ(TStringUtils::SplitListIntoParts(&src, &d1, &d2, {"none"}, &which), -1);
    EXPECT_EQ(Items(d1), Items(src));
    EXPECT_EQ(d2.Count(), 0);
    EXPECT_EQ(which, -1);

    struct Case
    {
        bool valueAsObj, swap, onlyFirst;
        QStringList items;
    };
    Fill(src, {"3=Three", "x=Bad", "7=Seven|y", "-1=Neg"});
    for (const Case& c :
         {Case{false, false, false, {"Three=3", "y=7"}}, Case{false, true, false, {"3=Three", "7=y"}},
          Case{false, false, true, {"Three", "y"}}, Case{false, true, true, {"3", "7"}},
          Case{true, false, false, {"Three", "y"}}}) {
        EXPECT_EQ(TStringUtils::SplitItemsIntoParts(&src, &d1, c.valueAsObj, c.swap, c.onlyFirst), 2);
        EXPECT_EQ(Items(d1), c.items);
    }
    EXPECT_EQ(d1.IntObjects(1), 7);
}

TEST(TStringUtilsLists, SetOperations)
{
    TStringList src, dst;
    Fill(src, {"a"});
    Fill(dst, {"a", "b", "A"});
    TStringUtils::ExcludeListItems(&src, &dst);
    EXPECT_EQ(Items(dst), QStringList({"b", "A"}));

    Fill(src, {"x", "x"});
    dst.Clear();
    TStringUtils::IncludeListItems(&src, &dst);
    EXPECT_EQ(Items(dst), QStringList({"x", "x"}));

    Fill(src, {"A=1", "a=", "B=2", "junk"});
    dst.Clear();
    TStringUtils::JoinIniKeyValues(&src, &dst);
    EXPECT_EQ(Items(dst), QStringList({"B=2"}));

    TStringList minus;
    Fill(src, {"a", "b", "c"});
    Fill(dst, {"B"});
    TStringUtils::SubtractListItems(&src, &dst, &minus, true);
    EXPECT_EQ(Items(minus), QStringList({"a", "c"}));

    Fill(dst, {"0", "1", "2", "3", "4"});
    EXPECT_EQ(TStringUtils::MoveItem(&dst, 1, 1, 0, 4), 2);
    EXPECT_EQ(Items(dst), QStringList({"0", "2", "1", "3", "4"}));
    EXPECT_EQ(TStringUtils::MoveItem(&dst, 0, 10, 0, 3), 3);
    EXPECT_EQ(Items(dst), QStringList({"2", "1", "3", "0", "4"}));
    EXPECT_EQ(TStringUtils::MoveItem(&dst, 2, 0, 0, 4), 2);
}

TEST(TStringUtilsLists, PackingAndDelimitedText)
{
    TStringList src, dst;
    Fill(src, {"Stage1", "Stage2", "Stage3"});
    TStringUtils::PackList(&src, &dst);
    EXPECT_EQ(Items(dst), QStringList({"Stage{1|2|3}"}));
    Fill(src, {"Feeder", "Feeder 2"});
    TStringUtils::PackList(&src, &dst, true);
    EXPECT_EQ(Items(dst), QStringList({"Feeder{|2}"}));
    Fill(src, {"only"});
    TStringUtils::PackList(&src, &dst);
    EXPECT_EQ(Items(dst), QStringList({"only"}));

    TStringList list;
    list.SetDelimiter(u';');
    TStringUtils::LoadListFromString(&list, "a b,\"c,d\"", u',');
    EXPECT_EQ(Items(list), QStringList({"a", "b", "c,d"}));
    EXPECT_EQ(list.Delimiter(), u';');
    EXPECT_EQ(TStringUtils::SaveListToString(&list, u'|'), "a|b|c,d");
    TStringUtils::LoadListByDelim(&list, "x|y||z", u'|');
    EXPECT_EQ(Items(list), QStringList({"x", "y", "", "z"}));

    TStringUtils::LoadListByFormat(&list, 2, 1, "%s %d", "Group", true, true);
    EXPECT_EQ(Items(list), QStringList({"Group 1", "Group 2"}));
    EXPECT_EQ(TStringUtils::ApplyFormat("%d:%s", "a", 3), "3:a");
    EXPECT_EQ(TStringUtils::ApplyFormat("N%d", "", 3), "N3");
    EXPECT_THROW(TStringUtils::ApplyFormat("%d", "a", 3, true), Exception);

    Fill(list, {"a", " ", "", "b", "\t", ""});
    EXPECT_EQ(TStringUtils::DeleteLastEmpty(&list), 4);
    Fill(list, {"abcdef", "xy"});
    TStringUtils::ProcessListItems(&list, 0, -2, "> ", false);
    EXPECT_EQ(Items(list), QStringList({"> abcdef", "> xy"}));
    TStringUtils::ProcessListItems(&list, 1, -2, "", false);
    EXPECT_EQ(Items(list), QStringList({"> abcd", "> "}));
    TStringUtils::ProcessListItems(&list, 3, 2, "", true);
    EXPECT_EQ(Items(list), QStringList({"ab", ""}));
}
