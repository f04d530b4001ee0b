// The family's string dictionaries, configuration store, mixed-radix routines and shared declarations.
#include "KV61/KV61Forms/Units/uConfigStorage.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61_Const.h"
#include "KV61/KV61Forms/Units/uKV61_Messages.h"
#include "KV61/KV61Forms/Units/uKV61_Types.h"
#include "KV61/KV61Forms/Units/uMathUtils.h"
#include "KV61/KV61Forms/Units/uStrDict.h"

#include "QueryList.h"
#include "TStrings.h"
#include "TestExceptions.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <gtest/gtest.h>

namespace {

// Q_INTERFACES lets qobject_cast find the interface at run time; without it the cast in the last
// test gives null. Q_OBJECT in a .cpp file also needs the .moc include at the end.
class TPswdPage : public QObject, public IKV61_Pswd_interface
{
    Q_OBJECT
    Q_INTERFACES(IKV61_Pswd_interface)
public:
    int GetKVPasswordKey() override { return 2; }
};

// Keeps the key and access of every password-check message it gets.
class TPswdCheckSink : public QObject
{
public:
    QList<QPair<qintptr, qintptr>> Checks;
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::Type(WM_KV61_PSWD_CHECK)) return QObject::event(e);
        const auto* check = static_cast<TKV61PswdCheckEvent*>(e);
        Checks.append({check->Message.WParam, check->Message.LParam});
        return true;
    }
};

} // namespace

TEST(KV61Declarations, PasswordChecksArriveAsPostedMessages)
{
    TPswdCheckSink window;
    ASSERT_TRUE(PostMessage(&window, WM_KV61_PSWD_CHECK, 2, 1));
    EXPECT_TRUE(window.Checks.isEmpty()); // posted, not sent
    QCoreApplication::sendPostedEvents(&window);
    EXPECT_EQ(window.Checks, (QList<QPair<qintptr, qintptr>>{{2, 1}}));
}

TEST(KV61StrDict, LoadingReplacingAndSaving)
{
    TStrStrReplaceDic replace;
    replace.LoadFromStr("a=1\nb=x=y");
    replace.LoadFromStr("a=2");
    EXPECT_EQ(replace.Trasform("a", ""), "2");
    EXPECT_EQ(replace.Trasform("b", ""), "x=y");
    EXPECT_EQ(replace.Trasform("c", "none"), "none");

    TStrStrDictionary strict;
    strict.LoadFromStr("z=0");
    EXPECT_EQ(ExceptionText([&] { strict.LoadFromStr("a=1\na=2"); }), "Duplicate key: a");
    // A load replaces the earlier content: the a of the failed load does not clash, and z is gone.
    strict.LoadFromStr("c=3\na=1\nb=2");
    EXPECT_EQ(strict.Trasform("z", "gone"), "gone");
    TStringList saved;
    saved.Add("old");
    // Saving clears the target list first and writes the pairs sorted by key, not in the loaded
    // order c, a, b.
    strict.SaveToStrings(&saved);
    EXPECT_EQ(KV61::StringsToArrayOfStr(&saved), (QStringList{"a=1", "b=2", "c=3"}));

    TStrStrList list;
    list.LoadFromStr("a=1");
    list.LoadFromStr("b=2");
    EXPECT_EQ(list.Trasform("a", "-"), "1");
    EXPECT_EQ(list.Trasform("b", "-"), "2");
    EXPECT_EQ(list.Trasform("c", "-"), "-");
    TStringList fresh;
    fresh.Add("c=3");
    // The second argument clears the list before loading; the plain loads above add to it.
    list.LoadFromStrings(&fresh, true);
    EXPECT_EQ(list.Trasform("a", "-"), "-");
    EXPECT_EQ(list.Trasform("c", "-"), "3");

    TStringTrasform numbers;
    numbers.AddIntStr(7, "seven");
    numbers.AddIntStr(7, "Seven");
    // Text resolves in two steps: VII gives 7, and 7 gives Seven. A number without an entry, such
    // as 8, gives an empty text, while unknown text such as x gives the default.
    numbers.AddStrInt("VII", 7);
    EXPECT_EQ(numbers.Trasform("7", "default"), "Seven");
    EXPECT_EQ(numbers.Trasform("VII", "default"), "Seven");
    EXPECT_EQ(numbers.Trasform("x", "default"), "default");
    EXPECT_EQ(numbers.Trasform("8", "default"), "");
}

TEST(KV61ConfigStorage, SectionKeysAndRegisterNameConstants)
{
    TConfigStorage config;
    EXPECT_EQ(config.GetValue("Main"), "");
    // Tabs give the depth: a section, its keys, and a key's value as the child line. A value that
    // names an entry under @Const is replaced by that entry's value, so RegNames goes through
    // Names1 to KL1,KL2, while Feeder has no such entry and stays.
    config.LoadFromStr("Main\n"
                       "\tRegNames\n"
                       "\t\tNames1\n"
                       "\tCaption\n"
                       "\t\tFeeder\n"
                       "\tEmptyNames\n"
                       "@Const\n"
                       "\tNames1\n"
                       "\t\tKL1,KL2\n");
    struct Case
    {
        const char* path;
        const char* value;
    };
    // A path has two parts, section and key; one part, three parts or a key without a value give
    // an empty text.
    const Case cases[] = {
        {"Main\\RegNames", "KL1,KL2"}, {"Main\\Caption", "Feeder"}, {"Main", ""},
        {"Main\\Caption\\x", ""},      {"Main\\Absent", ""},        {"@Const\\Names1", "KL1,KL2"},
        {"Main\\EmptyNames", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(config.GetValue(c.path), c.value) << c.path;
    // Lookups create nothing.
    EXPECT_EQ(config.GetValue("Main\\Absent"), "");
    EXPECT_EQ(config.QueryList()->Count(), 2);
}

TEST(KV61MathUtils, ChainProductsAndDivisions)
{
    KV61::TCardinalArray products;
    EXPECT_EQ(KV61::ExecChainProduct({2, 3, 4}, products, 3), 24u);
    // Entry i is the product of the first i factors, starting from 1, so three factors fill four
    // entries and the last is the result.
    EXPECT_EQ(products, (KV61::TCardinalArray{1, 2, 6, 24}));
    EXPECT_EQ(KV61::ExecChainProduct({2, 3, 4}, products, 0), 0u);

    KV61::TCardinalArray quotients, remainders;
    // Works from the last divisor down, passing on the remainder, with remainders running from 1
    // up to the divisor instead of from 0. So 6 by 3 is 1 with remainder 3, and that 3 by 1 is 2
    // with remainder 1.
    KV61::ExecChainDivision(6, {1, 3}, quotients, remainders, 2);
    EXPECT_EQ(quotients, (KV61::TCardinalArray{2, 1}));
    EXPECT_EQ(remainders, (KV61::TCardinalArray{1, 3}));
    KV61::ExecChainDivision(7, {1, 3}, quotients, remainders, 2);
    EXPECT_EQ(quotients, (KV61::TCardinalArray{0, 2}));
    EXPECT_EQ(remainders, (KV61::TCardinalArray{1, 1}));

    quotients = {9};
    remainders = {9};
    // With a count of 1 nothing is divided and the output arrays keep their content.
    KV61::ExecChainDivision(6, {3}, quotients, remainders, 1);
    EXPECT_EQ(quotients, (KV61::TCardinalArray{9}));
    EXPECT_EQ(remainders, (KV61::TCardinalArray{9}));

    EXPECT_EQ(ExceptionText([&] {
                  KV61::ExecChainDivision(6, {1, 0}, quotients, remainders, 2);
              }),
              "ExecChainDivision: divisor 0 at position 1");
    EXPECT_EQ(quotients, (KV61::TCardinalArray{9}));
    EXPECT_NE(ExceptionText([&] { KV61::ExecChainProduct({2}, products, 2); }), "<no exception>");
}

TEST(KV61Declarations, EnumerationsConstantsAndInterfaces)
{
    const QMetaEnum dest = QMetaEnum::fromType<KV61::TAssignDestType>();
    EXPECT_EQ(QString::fromLatin1(dest.valueToKey(KV61::adtAChR)), "adtAChR");
    EXPECT_EQ(dest.keyCount(), 8);
    EXPECT_EQ(QMetaEnum::fromType<KV61::TKV61LogWorkType>().keyCount(), 5); // lwtReadCustomData last
    // value() takes an index, so this fixes adkInverse as the third entry; inserting one before it
    // would break the test.
    EXPECT_EQ(QMetaEnum::fromType<KV61::TAssignDI_DestKind>().value(2), KV61::adkInverse);

    EXPECT_EQ(KV61::cUserInfoTotal[4], "INFO_Fider");
    EXPECT_EQ(KV61::cUserInfoArray[0], "INFO_Station");
    EXPECT_EQ(KV61::InfoRegName(irvSerial), "INFO_SN");
    EXPECT_EQ(KV61::InfoRegName(irvVersion), "INFO_VERPO");
    EXPECT_EQ(KV61::InfoRegName(irvSpec), "INFO_COD");
    EXPECT_TRUE(KV61::setFilter.isEmpty());

    KV61::TByteSetRec sets;
    // 255 is the largest byte value, so the set needs 256 places; a set one place short would fail
    // here.
    sets.Hidden.set(255);
    EXPECT_TRUE(sets.Hidden.test(255));
    EXPECT_FALSE(sets.Disabled.any());

    TPswdPage page;
    QObject* object = &page;
    IKV61_Pswd_interface* pswd = qobject_cast<IKV61_Pswd_interface*>(object);
    ASSERT_NE(pswd, nullptr);
    EXPECT_EQ(pswd->GetKVPasswordKey(), 2);
}

#include "KV61DeclarationsTest.moc"
