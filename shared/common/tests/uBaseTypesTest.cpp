/*
 * Pins down the basic types and constants that other code relies on by value. Enumerations are
 * checked through their ordinals and the bits they take in a set, and interfaces through Qt's
 * run-time casts. The name and value records are checked by splitting and joining text, and the
 * two table types by adding, finding and saving records. The text and integer forms differ in what
 * they do on a failed search and when saving to a list, so each has its own test.
 */
#include "uBaseTypes.h"
#include "TStrings.h"
#include "uBaseConst.h"

#include <QObject>
#include <gtest/gtest.h>

TEST(uBaseTypes, SetsAreBitsOfTheOrdinalsInTheirByteSize)
{
    // A member sets the bit of its ordinal: ordinal 1 gives 2, ordinal 7 gives 128. Eight ordinals
    // still fit one byte, while an ordinal of 16, as in the control property set, needs a wider
    // one.
    EXPECT_EQ(TExcelImportErrors{errBadRowCount}.Bits(), 2);
    EXPECT_EQ(TExcelImportErrors{errNoAddress}.Bits(), 128);
    EXPECT_EQ((TExcelImportErrors{errBadHeader, errNoNumber}.Bits()), 4 + 16);
    static_assert(sizeof(TExcelImportErrors) == 1);
    static_assert(sizeof(TControlPropTypes) == 4);
    EXPECT_EQ(TControlPropTypes{cptRegName}.Bits(), 1u << 16);

    // Ordinals other libraries and files rely on, including the names spelt as they are stored.
    EXPECT_EQ(int(dtRemove), 7);
    EXPECT_EQ(int(dotSetData), 9);
    EXPECT_EQ(int(ckBinValue), 10);
    EXPECT_EQ(int(upConductor), 3);
    EXPECT_EQ(TUserPriveleges{upSigner}.Bits(), 4);
    EXPECT_EQ(int(etClone), 9);
    EXPECT_EQ(int(dlgNumber), 5);
    EXPECT_EQ(cDevInfoTokens[dtkSpec], "$Spec");
    EXPECT_EQ(cImageExtArray[cJpegImage], ".jpeg");
}

TEST(uBaseConst, CyrillicInitialNamesAreKept)
{
    // These five names begin with the Cyrillic letter с. It looks like the Latin c but makes a
    // different identifier, so retyping a name with the Latin letter will not refer to the same
    // constant.
    EXPECT_EQ(сFile_Dlg_Caption, "File_Dlg_Caption");
    EXPECT_EQ(сExport_Error_Msg, "Export_Error_Msg");
    EXPECT_EQ(сExport_Error_Caption, "Export_Error_Caption");
    EXPECT_EQ(сExportError, "ExportError");
    EXPECT_EQ(сDataNotSaved, "DataNotSaved");
    EXPECT_EQ(cEndOfLine, "\r\n");
    EXPECT_EQ(FieldsSection, "[Fields]");
}

namespace {

// Supports two of the optional interfaces, so a cast to a third one must fail. QObject has to be
// the first base, and Q_INTERFACES has to list an interface before qobject_cast can find it.
class TCommandViewer : public QObject, public ICustomCommands, public IListOwner
{
    Q_OBJECT
    Q_INTERFACES(ICustomCommands IListOwner)

public:
    void ShowCustomButton(bool Value) override { fShown = Value; }
    int AddCommand(const QString&, const TNotifyEvent&, QObject*) override { return 0; }
    QObject* GetCommandObj(int) override { return nullptr; }
    // Hands out a member, so the list stays owned by the viewer and the caller must not delete it.
    TStrings* GetListObj() override { return &fLines; }
    QObject* GetListOwner() override { return this; }
    void ShowCaretPos() override {}

    bool fShown = false;
    TStringList fLines;
};

} // namespace

TEST(uBaseTypes, OptionalInterfacesAreQueriedAtRunTime)
{
    TCommandViewer viewer;
    QObject* asObject = &viewer;
    ICustomCommands* commands = qobject_cast<ICustomCommands*>(asObject);
    ASSERT_NE(commands, nullptr);
    commands->ShowCustomButton(true);
    EXPECT_TRUE(viewer.fShown);
    EXPECT_NE(qobject_cast<IListOwner*>(asObject), nullptr);
    EXPECT_EQ(qobject_cast<IStatusCommands*>(asObject), nullptr);
    // Qt matches an interface by this identifier string, so changing it breaks the casts between
    // modules built with different values.
    EXPECT_STREQ(qobject_interface_iid<ICustomCommands*>(), "{7E6D80A9-7D57-4582-B505-20AB48E5B502}");
}

TEST(TNameValue, InitSplitsAtTheFirstCharacter)
{
    TNameValue nv;
    nv.Init(" a = b ", false, u'=');
    EXPECT_EQ(nv.Name, "a");
    EXPECT_EQ(nv.Value, "b");
    // With the swap flag the left part becomes the value and the right part the name.
    nv.Init(" a = b ", true, u'=');
    EXPECT_EQ(nv.Name, "b");
    EXPECT_EQ(nv.Value, "a");
    // Without the delimiter the text is taken whole as the name, and its blanks are not trimmed as
    // they are above.
    nv.Init(" no char ", false, u'=');
    EXPECT_EQ(nv.Name, " no char ");
    EXPECT_EQ(nv.Value, "");
    // An empty name leaves out the delimiter too.
    EXPECT_EQ(TNameValue::Create("", "v").JoinFields(u':'), "v");
    EXPECT_EQ(TNameValue::Create("n", "v").JoinFields(u':'), "n:v");
}

TEST(TNameValueInt, InitAndAccept)
{
    struct Case
    {
        const char* text;
        bool swap;
        const char* name;
        int value;
    };
    // A lone text becomes the value if it is a number and the name if it is not. A value that does
    // not parse counts as 0.
    for (const Case& c :
         {Case{"42", false, "", 42}, Case{"abc", false, "abc", 0}, Case{"n = x", false, "n", 0},
          Case{"n = 5", false, "n", 5}, Case{"7 = n", true, "n", 7}}) {
        // Filled beforehand to show that Init replaces both fields, even where the text supplies
        // one of them.
        TNameValueInt nv{"old", 99};
        nv.Init(c.text, c.swap);
        EXPECT_EQ(nv.Name, c.name) << c.text;
        EXPECT_EQ(nv.Value, c.value) << c.text;
    }
    TNameValueInt nv{"keep", 9};
    // Unlike Init, a refused text keeps the old name, yet the value is still set to 0.
    EXPECT_FALSE(nv.Accept("no equals"));
    EXPECT_EQ(nv.Name, "keep");
    EXPECT_EQ(nv.Value, 0);
    EXPECT_TRUE(nv.Accept(" k = 12 "));
    EXPECT_EQ(nv.JoinFields(), "k=12");
    EXPECT_FALSE(nv.Accept("k=x"));
}

TEST(TNameValueArrayRec, TableOperations)
{
    auto table = TNameValueArrayRec::Create(u';', u'=');
    // Index -1 stands for the last record, and an empty table has none to give.
    EXPECT_EQ(table.RecPtr(-1), nullptr);
    EXPECT_EQ(table.JoinRecs(), "");
    EXPECT_EQ(table.AddNameValue("a", "1"), 0);
    EXPECT_EQ(table.AddNameValue("b", "2"), 1);
    EXPECT_EQ(table.AddNameValue("a", "3"), 0); // a present name changes, the count stays
    EXPECT_EQ(table.ValueCount(), 2);
    EXPECT_EQ(table.JoinRecs(), "a=3;b=2");
    EXPECT_EQ(table.RecPtr(-1)->Name, "b");
    // Names are compared with regard to case.
    EXPECT_EQ(table.IndexOf("A"), -1);

    QString found = "stale";
    EXPECT_EQ(table.FindValue("zz", found), -1);
    EXPECT_EQ(found, "");
    TNameValue rec{"x", "y"};
    // Index 2 is just past the two records; the call fails and clears the record passed in.
    EXPECT_FALSE(table.GetRecBy(2, rec));
    EXPECT_EQ(rec.Name, "");

    TStringList list;
    list.Add("old");
    table.SaveToListEx(&list, 5);
    // The old line is gone, so the list is cleared first. This mode writes an empty line for each
    // record, and mode 4 puts the value in front of the name.
    EXPECT_EQ(list.ToStringList(), QStringList({"", ""}));
    table.SaveToListEx(&list, 4);
    EXPECT_EQ(list.ToStringList(), QStringList({"3=a", "2=b"}));
}

TEST(TNameValueIntArrayRec, TableOperations)
{
    auto table = TNameValueIntArrayRec::Create(u';', u'=');
    table.AddNameValue("a", 1);
    table.AddNameValue("b", 2);
    EXPECT_EQ(table.JoinRecs(), "a=1;b=2");
    int found = 77;
    EXPECT_EQ(table.FindValue("zz", found), -1);
    EXPECT_EQ(found, 77); // the integer form leaves it
    TNameValueInt rec{"x", 5};
    EXPECT_FALSE(table.GetRecBy(-1, rec));
    // On failure the integer record gets -1 as its value, not 0.
    EXPECT_EQ(rec.Value, -1);

    TStringList list;
    list.Add("kept");
    // Here the true flag goes with keeping the existing line; the names follow it, with the
    // numbers attached as integer objects.
    table.SaveToList(&list, true);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list[2], "b");
    EXPECT_EQ(list.IntObjects(2), 2);
    table.SaveToListEx(&list, 3); // appends: the integer form does not clear
    // Three lines were there and two records are added.
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(list[4], "b=2");
}

#include "uBaseTypesTest.moc"
