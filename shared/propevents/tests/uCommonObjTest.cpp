/*
 * Exercises the registry of classes, property accessors and text functions, the table that links
 * classes to event names, and several keyed string lists. Small QObject classes supply the
 * meta-objects that serve as class keys. Registry calls answer 0 for success, 1 when nothing is
 * registered under the name and 2 when the function was found but refused. The collation locale is
 * shared by the whole process, so the test that changes it sets the system locale before it ends.
 * The classes are declared in a source file, which is why the moc output is included at the
 * bottom.
 */
#include "uCommonObj.h"

#include "SysUtils.h"

#include <QObject>
#include <gtest/gtest.h>

// Q_OBJECT gives each of these classes a meta-object of its own; without it staticMetaObject would
// be the parent's, and different classes would be one and the same key.
class TBaseThing : public QObject
{
    Q_OBJECT
};

class TDerivedThing : public TBaseThing
{
    Q_OBJECT
};

// Shares only QObject with the other two, so even a lookup that accepts descendants must miss it.
class TOtherThing : public QObject
{
    Q_OBJECT
};

TEST(uCommonObj, ClassesAreFoundByNameInAnyLetterCase)
{
    TRegFuncIntLists reg;
    reg.RegisterClasses({&TBaseThing::staticMetaObject, &TDerivedThing::staticMetaObject});
    // Registering a class a second time adds nothing, so the count below stays 2.
    reg.RegisterClass(&TBaseThing::staticMetaObject);
    EXPECT_EQ(reg.ObjClasses->Count(), 2);
    EXPECT_EQ(reg.GetClass(QStringLiteral("tbasething")), &TBaseThing::staticMetaObject);
    EXPECT_EQ(reg.GetClass(QStringLiteral("TDERIVEDTHING")), &TDerivedThing::staticMetaObject);
    EXPECT_EQ(reg.GetClass(QStringLiteral("TOtherThing")), nullptr);
}

TEST(uCommonObj, AccessorsBelongToTheirExactClass)
{
    TRegFuncIntLists reg;
    int calls = 0;
    // Returning doGet makes reads succeed and writes fail, so this one accessor can produce both
    // code 0 and code 2.
    reg.RegisterFunction(&TBaseThing::staticMetaObject, QStringLiteral("Level"),
                         [&](QObject*, int& value, bool doGet) {
                             ++calls;
                             if (doGet) value = 42;
                             return doGet;
                         });
    // A second accessor under the same name (any case) is ignored.
    reg.RegisterFunction(&TBaseThing::staticMetaObject, QStringLiteral("LEVEL"),
                         [](QObject*, int& value, bool) { return (value = 1), true; });

    TBaseThing base;
    TDerivedThing derived;
    int value = -1;
    EXPECT_EQ(reg.GetValue(QStringLiteral("level"), &base, value), 0);
    // 42 rather than 1 shows that the first accessor is still the one in use.
    EXPECT_EQ(value, 42);
    // Reset so that the check below can tell an untouched output from a written one.
    value = -1;
    EXPECT_EQ(reg.GetValue(QStringLiteral("Level"), &derived, value), 1); // no accessor for a descendant
    EXPECT_EQ(value, -1);
    EXPECT_EQ(reg.GetSetValue(QStringLiteral("Level"), &base, value, false), 2);
    // From here on a lookup by object goes to the accessors of TBaseThing, which is what lets
    // derived succeed on the next line.
    reg.SetFromClass(&TBaseThing::staticMetaObject);
    EXPECT_EQ(reg.GetValue(QStringLiteral("Level"), &derived, value), 0);

    QVariant v;
    EXPECT_EQ(reg.GetVarValueByClass(&TBaseThing::staticMetaObject, QStringLiteral("Level"), &base, v), 0);
    EXPECT_EQ(v.typeId(), QMetaType::Int);
    EXPECT_EQ(v.toInt(), 42);
    // The class argument decides, not the object: base has the accessor, TOtherThing has not. The
    // variant is also reset, so the earlier 42 cannot be taken for a result.
    EXPECT_EQ(reg.GetVarValueByClass(&TOtherThing::staticMetaObject, QStringLiteral("Level"), &base, v), 1);
    EXPECT_TRUE(v.isNull());
    // Two reads of value, one refused write and one variant read make 4; the two lookups that
    // ended with code 1 never reached the accessor.
    EXPECT_EQ(calls, 4);
}

TEST(uCommonObj, TextFunctionsAnswerByResultCode)
{
    TRegFuncIntLists reg;
    // The $ prefix makes the converter read hexadecimal: "1F" becomes "$1F" and gives 31, while
    // "$zz" fails and leads to code 2.
    reg.RegisterFunction(QStringLiteral("Hex"),
                         [](const QString& s, int& v) { return TryStrToInt(u'$' + s, v); });
    int value = 7;
    EXPECT_EQ(reg.GetValue(QStringLiteral("Missing"), QStringLiteral("1"), value), 1);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(reg.GetValue(QStringLiteral("hex"), QStringLiteral("zz"), value), 2);
    EXPECT_EQ(reg.GetValue(QStringLiteral("HEX"), QStringLiteral("1F"), value), 0);
    EXPECT_EQ(value, 31);
    try {
        reg.TryGetValue(TStrToIntFunc(), QStringLiteral("1"), value);
        FAIL() << "an empty function must raise";
    } catch (const EInvalidFuncPointer& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid Function Pointer"));
    }
    // The empty function is reported even though the object is null as well.
    EXPECT_THROW(reg.TryGetValue(TryPropToIntFunc(), nullptr, value, true), EInvalidFuncPointer);
}

TEST(uCommonObj, EventsKeepTheFirstNameAndTheFirstMatchingClassWins)
{
    TObjPropEvents events;
    // An empty event name is refused and takes up no index, so the next registration still gets 0.
    EXPECT_EQ(events.RegisterEvent(&TDerivedThing::staticMetaObject, QString()), -1);
    EXPECT_EQ(events.RegisterEvent(&TDerivedThing::staticMetaObject, QStringLiteral("OnChange")), 0);
    EXPECT_EQ(events.RegisterEvent(&TBaseThing::staticMetaObject, QStringLiteral("OnClick")), 1);
    // The class is already listed, so its existing index 0 comes back and the name OnOther is
    // dropped.
    EXPECT_EQ(events.RegisterEvent(&TDerivedThing::staticMetaObject, QStringLiteral("OnOther")), 0);
    EXPECT_EQ(events.GetEventName(&TDerivedThing::staticMetaObject), QStringLiteral("OnChange"));

    struct Case
    {
        TClass cls;
        bool inherited;
        int index;
    };
    // An entry covers its own class and, when asked, descendants, but not ancestors: looking up
    // TBaseThing with inheritance skips the TDerivedThing entry at 0 and finds 1.
    for (const Case& c :
         {Case{&TBaseThing::staticMetaObject, false, 1}, Case{&TBaseThing::staticMetaObject, true, 1},
          Case{&TDerivedThing::staticMetaObject, true, 0}, Case{&TOtherThing::staticMetaObject, true, -1}})
        EXPECT_EQ(events.IndexOfClass(c.cls, c.inherited), c.index) << c.cls->className();

    TDerivedThing derived;
    TOtherThing other;
    EXPECT_EQ(events.EventNameForObject(&derived, false), QStringLiteral("OnChange"));
    EXPECT_EQ(events.EventNameForObject(&other, true), QString());

    // Base registered first: it wins for a descendant too.
    TObjPropEvents baseFirst;
    baseFirst.RegisterEvent(&TBaseThing::staticMetaObject, QStringLiteral("OnClick"));
    baseFirst.RegisterEvent(&TDerivedThing::staticMetaObject, QStringLiteral("OnChange"));
    EXPECT_EQ(baseFirst.EventNameForObject(&derived, true), QStringLiteral("OnClick"));
    // Without inheritance only the exact class counts, so the search passes the base entry and
    // reaches the later one.
    EXPECT_EQ(baseFirst.EventNameForObject(&derived, false), QStringLiteral("OnChange"));
}

TEST(uCommonObj, UpCaseListStoresLatinUpperAndFindsCyrillicInAnyCase)
{
    // The expected order below holds only under Russian collation, so the locale is set before
    // anything is inserted.
    SetCollationLocale(QLocale(QLocale::Russian, QLocale::Russia));
    TUpCaseStringList list;
    list.AddIntObject(QStringLiteral("speed"), 1);
    // Cyrillic letters keep the case they came in, while Latin ones are raised: "ток a" is stored
    // as "ток A".
    list.AddIntObject(QString::fromUtf8("Скорость"), 2);
    list.AddIntObject(QStringLiteral("Speed"), 3); // present: adds nothing, keeps its object
    list.AddIntObject(QString::fromUtf8("ток a"), 4);
    // Russian collation puts Cyrillic first.
    EXPECT_EQ(list.ToStringList(), QStringList({QString::fromUtf8("Скорость"), QString::fromUtf8("ток A"),
                                                QStringLiteral("SPEED")}));
    int index = -1;
    EXPECT_TRUE(list.Find(QString::fromUtf8("СКОРОСТЬ"), index));
    EXPECT_EQ(list.IntObjects(index), 2);
    EXPECT_EQ(list.IntObjects(list.IndexOf(QStringLiteral("sPeEd"))), 1);
    EXPECT_EQ(list.GetObject(QStringLiteral("absent")), nullptr);
    EXPECT_EQ(list.GetObject(5), nullptr);
    // The checks above are all EXPECT ones, which do not leave the test, so a failed comparison
    // still gets here and later tests do not inherit the Russian order.
    SetCollationLocale(QLocale::system());
}

TEST(uCommonObj, ConvertListKeepsEachConversionOnce)
{
    TConvertStringList list;
    list.AddConverion(QStringLiteral("Ia"), QStringLiteral("Current"));
    // CURRENT equals the stored Current apart from case, so Ib shares the first spelling and is
    // later answered with "Current".
    list.AddConverion(QStringLiteral("Ib"), QStringLiteral("CURRENT"));
    list.AddConverion(QStringLiteral("Ua"), QStringLiteral("Voltage"));
    EXPECT_EQ(list.GetConversion(QStringLiteral("ib"), QStringLiteral("?")), QStringLiteral("Current"));
    // Ia and Ib both convert to Current; the reverse lookup gives the one added first.
    EXPECT_EQ(list.GetSource(QStringLiteral("current"), QStringLiteral("?")), QStringLiteral("Ia"));
    EXPECT_EQ(list.GetSource(QStringLiteral("Power"), QStringLiteral("?")), QStringLiteral("?"));
    // Starts with a text so that the test can see a failed lookup clearing it.
    QString value = QStringLiteral("old");
    EXPECT_FALSE(list.TryGetValue(QStringLiteral("Uc"), value));
    EXPECT_TRUE(value.isEmpty());

    // Index 0 is Ia. Current must survive because Ib still uses it, and the reverse lookup then
    // moves on to Ib.
    list.Delete(0); // the other keys keep their conversions
    EXPECT_EQ(list.GetConversion(QStringLiteral("Ib"), QString()), QStringLiteral("Current"));
    EXPECT_EQ(list.GetConversion(QStringLiteral("Ua"), QString()), QStringLiteral("Voltage"));
    EXPECT_EQ(list.GetSource(QStringLiteral("Current"), QString()), QStringLiteral("Ib"));
    list.Clear();
    EXPECT_EQ(list.GetSource(QStringLiteral("Voltage"), QStringLiteral("-")), QStringLiteral("-"));
}

TEST(uCommonObj, SortedStrIntList)
{
    TSortedStrIntList list;
    // A missing key reads as 0, just like a stored 0; ContainsKey tells the two apart.
    EXPECT_EQ(list.GetItem(QStringLiteral("absent")), 0);
    list.AddValue(QStringLiteral("b"), 2);
    list.AddValue(QStringLiteral("a"), -1);
    try {
        // B is the same key as b, and the failed call must leave the old value 2 in place.
        list.AddValue(QStringLiteral("B"), 5);
        FAIL() << "a duplicate key must raise";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TSortedStrIntList.AddValue: Duplicate keys are not allowed!"));
    }
    EXPECT_EQ(list.GetItem(QStringLiteral("b")), 2);
    list.SetItem(QStringLiteral("c"), 1);
    // SetItem adds a missing key and overwrites a present one, so c counts once and its first
    // value 1 is gone.
    list.SetItem(QStringLiteral("c"), 7);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Items(QStringLiteral("c")), 7);
    EXPECT_TRUE(list.ContainsValue(-1));
    EXPECT_FALSE(list.ContainsValue(1));
    EXPECT_EQ(list.ExtractByIndex(0).Key, QStringLiteral("a"));
    // Still the pair of a: ExtractByIndex reads the entry without removing it, so index 0 has not
    // moved on.
    EXPECT_EQ(list.ExtractByIndex(0).Value, -1);
    // Index 3 is one past the last of three entries and gives a pair with an empty key.
    EXPECT_TRUE(list.ExtractByIndex(3).Key.isEmpty());
    EXPECT_EQ(list.ExtractPair(QStringLiteral("C")).Value, 7);
    list.Remove(QStringLiteral("a"));
    EXPECT_FALSE(list.ContainsKey(QStringLiteral("a")));
    // Three entries less the removed a; the Extract calls took nothing out.
    EXPECT_EQ(list.Count(), 2);
}

#include "uCommonObjTest.moc"
