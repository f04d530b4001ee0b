/*
 * Checks reading, writing and event binding of published properties by textual path against live
 * components, together with type detection, small text helpers and enumeration names. Most cases
 * share a fixture that puts a label inside a panel on a form, so that the label's parent and owner
 * are different objects and a mix-up between them shows. Handlers are bound by method name to the
 * form, which logs each click in a list that the event cases read back. The last case drives the
 * registration lists, which must be filled before they are asked to bind an event to an object.
 */
#include "uPropUtils.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "Forms.h"
#include "ObjectHandles.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "Variants.h"
#include "uCommonObj.h"
#include "uRTTIAdvanced.h"

#include <QPointer>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A form with published handlers, as form texts bind them by name.
class TPropForm : public TForm
{
    Q_OBJECT
public:
    using TForm::TForm;
    // Log of handler calls in the order they came; a case that reads last() needs at least one
    // call before it.
    QStringList calls;
    // Dereferences Sender, so callers must pass an object. A click on the label named lbl adds
    // "click:lbl".
    Q_INVOKABLE void lblClick(QObject* Sender) { calls << QStringLiteral("click:") + Sender->objectName(); }
    // Exists for lookup by name alone; no case calls it.
    Q_INVOKABLE int Twice(int x) { return 2 * x; }
};

// A combo box subclass, to check events registered for an ancestor class.
class TMyCombo : public TComboBox
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TMyCombo(QObject* AOwner = nullptr) : TComboBox(AOwner) {}
};

// The test framework builds a new fixture for each case, so property changes in one case do not
// reach the next. Panel and label get the form as owner and are not deleted here.
struct LabelOnForm : ::testing::Test
{
    TPropForm form;
    TPanel* panel = nullptr;
    TLabel* label = nullptr;
    void SetUp() override
    {
        panel = new TPanel(&form);
        panel->SetName(QStringLiteral("pnl"));
        panel->SetParent(&form);
        // Differs from any text the cases give the label, so a read or write that lands on the
        // wrong object is noticed.
        panel->SetCaption(QStringLiteral("outer"));
        label = new TLabel(&form);
        label->SetName(QStringLiteral("lbl"));
        // The label's parent is the panel while its owner stays the form; the Parent and Owner
        // checks rely on the two being different.
        label->SetParent(panel);
    }
};

} // namespace

TEST_F(LabelOnForm, PathsDescendIntoClassPropertiesAndStopAtPseudoProperties)
{
    label->Font()->SetSize(10);
    EXPECT_EQ(GetObjPropValue(label, QStringLiteral("Font.Size")).toInt(), 10);
    // Blanks around each segment and around the dot are ignored.
    EXPECT_EQ(GetObjPropValue(label, QStringLiteral(" Font . Size ")).toInt(), 10);
    // A path that ends at a class property has no plain value and reads as Null; with the last
    // argument true it reads as empty text instead.
    EXPECT_TRUE(VarIsNull(GetObjPropValue(label, QStringLiteral("Font"))));
    EXPECT_EQ(GetObjPropValue(label, QStringLiteral("Font"), QChar(), true).toString(), QString());

    // "Parent" is no published property: the walk stops with a handle of the parent.
    const QString parent = GetObjPropValue(label, QStringLiteral("Parent.Caption")).toString();
    EXPECT_EQ(parent.size(), 9);
    // The handle leads back to the panel itself, so the Caption segment after Parent was not
    // applied; otherwise the text would be "outer".
    EXPECT_EQ(ObjectFromHandleText(parent), panel);
    EXPECT_EQ(GetObjPropValue(label, QStringLiteral("Owner")).toString(), ObjectHandleText(&form));
    EXPECT_EQ(GetObjPropValue(label, QStringLiteral("Type")).toString(), QStringLiteral("TLabel"));
    EXPECT_EQ(ObjectFromHandleText(GetObjPropValue(label, QStringLiteral("Self")).toString()), label);
    // A font has no parent to give a handle for, and this raises instead of reading as Null.
    EXPECT_THROW(GetObjPropValue(label->Font(), QStringLiteral("Parent")), Exception);

    // Writes skip segments that name no property.
    EXPECT_TRUE(SetObjPropString(label, QStringLiteral("Foo.Caption"), QStringLiteral("own")));
    // Foo is skipped, so the text goes to the label's own Caption and the panel keeps "outer".
    EXPECT_EQ(label->Caption(), QStringLiteral("own"));
    EXPECT_EQ(panel->Caption(), QStringLiteral("outer"));
    // Neither a class property nor an unknown last segment can be set from text; both are reported
    // by false, without an exception.
    EXPECT_FALSE(SetObjPropString(label, QStringLiteral("Font"), QStringLiteral("x")));
    EXPECT_FALSE(SetObjPropString(label, QStringLiteral("Nothing"), QStringLiteral("x")));
}

TEST_F(LabelOnForm, ReadsInThePlatformsVariantForms)
{
    label->SetTag(5);
    const QVariant visible = GetObjPropValue(label, QStringLiteral("Visible"));
    EXPECT_EQ(VarType(visible), varShortInt);
    EXPECT_EQ(visible.toInt(), 1);
    // A boolean does not count as an integer here: Visible reads as 1 through the variant, yet the
    // caller's default -7 comes back.
    EXPECT_EQ(GetObjPropInt(label, QStringLiteral("Visible"), -7), -7);
    EXPECT_EQ(GetObjPropInt(label, QStringLiteral("Tag"), -7), 5);
    // The quote character is put on both sides of the value, so the number 5 becomes the three
    // characters '5'.
    EXPECT_EQ(GetObjPropValue(label, QStringLiteral("Tag"), u'\'', true).toString(), QStringLiteral("'5'"));
    EXPECT_EQ(GetObjPropString(label, QStringLiteral("Align")), QStringLiteral("alNone"));
    // A set without members reads as a pair of brackets, not as empty text.
    EXPECT_EQ(GetObjPropString(label, QStringLiteral("Font.Style")), QStringLiteral("[]"));

    QVariant v;
    // With the last argument true, a missing property counts as success with empty text; without
    // it the same path returns false.
    EXPECT_TRUE(TryGetObjPropValue(v, label, QStringLiteral("Missing"), QChar(), true));
    EXPECT_EQ(v.toString(), QString());
    EXPECT_FALSE(TryGetObjPropValue(v, label, QStringLiteral("Missing")));
    // A Tag beyond 32 bits still reads whole.
    label->SetTag(std::intptr_t(1) << 40);
    // The low 32 bits of this Tag are all zero, so a narrowed read would lose the value entirely.
    // The shift needs a 64-bit std::intptr_t.
    EXPECT_EQ(VarType(GetObjPropValue(label, QStringLiteral("Tag"))), varInt64);
}

TEST_F(LabelOnForm, WritesAcceptValuesByTypeAndReportWhetherTheyWrote)
{
    // The rows run in order on one label, so the checks after the loop see the last write that
    // succeeded for each property.
    struct Case
    {
        const char* path;
        QVariant value;
        bool detect;
        int hint;
        bool written;
    };
    // A known start value: the quoted '12' in the second row is refused, and the plain 12 in the
    // third is what sets Tag.
    label->SetTag(0);
    const Case cases[] = {
        {"Caption", QStringLiteral("'12'"), true, varUnknown, true}, // a quoted value is a text
        {"Tag", QStringLiteral("'12'"), true, varUnknown, false},
        {"Tag", QStringLiteral("12"), true, varUnknown, true},
        {"Visible", QStringLiteral("True"), true, varUnknown, true},
        {"Caption", QVariant(12), false, varInteger, true}, // a number becomes text
        {"Tag", QStringLiteral("77"), false, varString, false},
        {"Font.Style", QStringLiteral("[fsBold, fsItalic]"), false, varString, true},
        {"Align", QStringLiteral("alClient"), false, varUnknown, false}, // a plain text sets no enumeration
    };
    for (const Case& c : cases) {
        // Preset to the opposite of the expected result, so a call that never stores into the flag
        // fails the check.
        bool written = !c.written;
        // The return value is true for rows that wrote nothing too; only the flag tells a refused
        // value from a written one.
        EXPECT_TRUE(SetObjPropValue(label, QLatin1String(c.path), c.value, c.detect, c.hint, &written))
            << c.path;
        EXPECT_EQ(written, c.written) << c.path << " " << c.value.toString().toStdString();
    }
    // Two rows write 12 here: the first from a quoted text that loses its quotes, the other from a
    // number that is turned into text.
    EXPECT_EQ(label->Caption(), QStringLiteral("12"));
    // The later "77" came with detection off and a string hint, so it was refused and 12 stayed.
    EXPECT_EQ(label->Tag(), 12);
    EXPECT_TRUE(label->Visible());
    EXPECT_EQ(label->Font()->Style(), TFontStyles(fsBold | fsItalic));
    EXPECT_EQ(label->Align(), alNone);
    // An unknown enumeration name is the property write's own error.
    EXPECT_THROW(SetObjPropString(label, QStringLiteral("Align"), QStringLiteral("alMiddle")), Exception);
}

TEST(PropUtils, DetectsTypesWithoutTheLocale)
{
    struct Case
    {
        const char* text;
        int type;
    };
    // Both point and comma work as decimal separator. Dates need two digits for day and month, as
    // 1.5.2024 stays a text, and must exist in the calendar, as 31.02.2024 stays one too.
    const Case cases[] = {{"12", varInteger},        {" $1F ", varInteger},   {"1.5", varDouble},
                          {"1,5", varDouble},        {"01.05.2024", varDate}, {"1.5.2024", varString},
                          {"31.02.2024", varString}, {"abc", varString}};
    for (const Case& c : cases) {
        QVariant v;
        EXPECT_EQ(DetectDataTypeVar(QLatin1String(c.text), v), c.type) << c.text;
        // The reported type and the type of the variant differ for texts: varString is returned,
        // but the variant holds a varUString.
        EXPECT_EQ(VarType(v), c.type == varString ? varUString : c.type) << c.text;
    }
    QVariant v;
    DetectDataTypeVar(QStringLiteral("1,5"), v);
    EXPECT_DOUBLE_EQ(v.toDouble(), 1.5);
    DetectDataTypeVar(QStringLiteral(" $1F "), v);
    // The dollar sign marks a hexadecimal number: 1F is 16 + 15 = 31, and the blanks around it do
    // not count.
    EXPECT_EQ(v.toInt(), 31);
    DetectDataTypeVar(QStringLiteral(" abc "), v);
    // Blanks are ignored for detection only; a value that stays a text keeps them.
    EXPECT_EQ(v.toString(), QStringLiteral(" abc "));
}

TEST(PropUtils, TextHelpers)
{
    EXPECT_TRUE(IsNan(GetNan()));
    // IsNan accepts the value GetNan returns but not every NaN: the one from std::nan is refused.
    EXPECT_FALSE(IsNan(std::nan("")));
    // A lone opening quote is removed even though no closing one follows.
    EXPECT_EQ(DequoteStr(QStringLiteral("'abc")), QStringLiteral("abc"));
    // The second argument gives the opening and the closing character, in that order.
    EXPECT_EQ(DequoteStr(QStringLiteral("(x)"), QStringLiteral("()")), QStringLiteral("x"));
    // One character cannot be the opening and the closing quote at once, so the shortest quoted
    // text has two.
    EXPECT_FALSE(IsQuotedStr(QStringLiteral("'")));
    EXPECT_TRUE(IsQuotedStr(QStringLiteral("''")));
    // The character is compared without regard to case: x removes the leading X.
    EXPECT_EQ(DeleteFirstChar(QStringLiteral("Xab"), u'x'), QStringLiteral("ab"));
    int pos = 1;
    EXPECT_EQ(ExtractParamField(QStringLiteral(" a . b"), pos, u'.'), QStringLiteral("a"));
    EXPECT_EQ(ExtractParamField(QStringLiteral(" a . b"), pos, u'.'), QStringLiteral("b"));
    // Positions count from 1, and the text has six characters, so 7 is one past its end: nothing
    // is left to extract.
    EXPECT_EQ(pos, 7);
}

TEST(PropUtils, OrdinalTypeNames)
{
    const QMetaEnum align = QMetaEnum::fromType<Vcl::TAlign>();
    // The last argument is the length of the prefix to drop: alClient without its first 2
    // characters is Client.
    EXPECT_EQ(GoodObjTypeName(align, alClient, 2), QStringLiteral("Client"));
    EXPECT_EQ(GoodObjTypeIndex(align, QStringLiteral("Client"), 2), int(alClient));
    // The lookup compares case exactly and answers -1 for an unknown name.
    EXPECT_EQ(GoodObjTypeIndex(align, QStringLiteral("client"), 2), -1);
    TStringList items;
    EXPECT_EQ(FillObjTypeItems(&items, align, 2), 7);
    EXPECT_EQ(items[1], QStringLiteral("Top"));
    // Each item carries its ordinal in the object slot, so a selection can be turned back into the
    // enumeration value.
    EXPECT_EQ(items.IntObjects(5), int(alClient));
    AddOrdTypeNames(QMetaEnum::fromType<Vcl::TFontStyles>(), &items, 2);
    // Only the four style names remain, so filling replaced the seven alignment names instead of
    // adding to them.
    EXPECT_EQ(items.ToStringList(), (QStringList{"Bold", "Italic", "Underline", "StrikeOut"}));
    EXPECT_TRUE(IsBooleanType(BooleanTypeInfo()));
    EXPECT_FALSE(IsBooleanType(align));
}

TEST_F(LabelOnForm, ObjectsAndTypesAlongPaths)
{
    PPropInfo info;
    QObject* obj = nullptr;
    // The last argument true allows a class property as the result, and obj then receives the
    // object it holds. With false the same path gives sptNone further down.
    EXPECT_EQ(GetSimplePropTypeObj(label, QStringLiteral("Font"), info, obj, true), sptObject);
    EXPECT_EQ(obj, label->Font());
    EXPECT_EQ(GetSimplePropType(label, QStringLiteral("Font.Size"), info, false), sptInt);
    EXPECT_EQ(GetSimplePropType(label, QStringLiteral("Visible"), info, false), sptBoolean);
    EXPECT_EQ(GetSimplePropType(label, QStringLiteral("Align"), info, false), sptEnum);
    EXPECT_EQ(GetSimplePropType(label, QStringLiteral("Font.Style"), info, false), sptSet);
    EXPECT_EQ(GetSimplePropType(label, QStringLiteral("Font"), info, false), sptNone);
    auto* combo = new TComboBox(&form);
    EXPECT_EQ(GetSimplePropType(combo, QStringLiteral("Items"), info, true), sptList);

    // A custom resolver answers segments that are no properties, with object handles.
    auto resolver = [&](const QString& name, QObject*, int& value) {
        // Any other name is answered with a non-zero code, which marks it as unknown; 0 says that
        // value holds a handle.
        if (name != QLatin1String("Panel")) return 1;
        value = int(ObjectHandle(panel));
        return 0;
    };
    // Panel goes through the resolver to the panel, and Font is then read there, so the result is
    // the panel's font and not the label's.
    EXPECT_EQ(GetObjectPropLong(label, QStringLiteral("Panel.Font"), true, resolver), panel->Font());
    // With false the result is the object that has the last segment, here the font that has Size;
    // with true the segment itself must be an object, and Size is none.
    EXPECT_EQ(GetObjectPropLong(label, QStringLiteral("Font.Size"), false), label->Font());
    EXPECT_EQ(GetObjectPropLong(label, QStringLiteral("Font.Size"), true), nullptr);

    auto* sheet = new TTabSheet(&form);
    auto* pgc = new TPageControl(&form);
    pgc->SetParent(&form);
    EXPECT_TRUE(SetObjectPropLong(sheet, QStringLiteral("PageControl"), pgc));
    EXPECT_EQ(sheet->PageControl(), pgc);
    // An object of the wrong class raises, while a property that holds no object, such as Caption,
    // only gives false.
    EXPECT_THROW(SetObjectPropLong(sheet, QStringLiteral("PageControl"), label), Exception);
    EXPECT_FALSE(SetObjectPropLong(sheet, QStringLiteral("Caption"), pgc));

    // The first segment names a component of the form, found without regard to case; the rest is a
    // path from that component.
    EXPECT_EQ(GetChildPropValue(&form, QStringLiteral("LBL.Font.Size")).toInt(), label->Font()->Size());
    EXPECT_TRUE(VarIsNull(GetChildPropValue(&form, QStringLiteral("nobody.Caption"))));
    EXPECT_TRUE(SetChildPropValue(&form, QStringLiteral("pnl.Tag"), QStringLiteral("9"), true));
    EXPECT_EQ(panel->Tag(), 9);

    // The callback changes the current value in place, and the result is written back.
    EXPECT_TRUE(ReplacePropValue(label, QStringLiteral("Tag"), [](QVariant* v) { *v = v->toInt() + 1; }));
    // The unknown property gives false even though there is no callback to call.
    EXPECT_FALSE(ReplacePropValue(label, QStringLiteral("Nope"), nullptr));
    int n = 0;
    // The last argument true means read: n receives the property's value.
    GetSetObjPropValueInt(label, GetPropInfo(label, QStringLiteral("Width")), n, true);
    EXPECT_EQ(n, label->Width());
}

TEST_F(LabelOnForm, EventsAreBoundByNameAndRebound)
{
    EXPECT_TRUE(SetCustomEventByName(label, QStringLiteral("OnClick"), QStringLiteral("lblClick"), &form));
    label->Click();
    EXPECT_EQ(form.calls, QStringList{QStringLiteral("click:lbl")});
    // Three refusals follow, each by false: a property that is no event, a method the form lacks,
    // and no owner to look the method up in.
    EXPECT_FALSE(SetCustomEventByName(label, QStringLiteral("Caption"), QStringLiteral("lblClick"), &form));
    EXPECT_FALSE(
        SetCustomEventByName(label, QStringLiteral("OnClick"), QStringLiteral("NoSuchMethod"), &form));
    EXPECT_FALSE(SetCustomEventByName(label, QStringLiteral("OnClick"), QStringLiteral("lblClick"), nullptr));

    // The handler moves to a panel; without an owner, or unassigned, it clears.
    const TNotifyEvent handler = GetCustomEvent(label, QStringLiteral("OnClick"), nullptr);
    // The steps below pass this handler on, so the case stops here if it is not assigned.
    ASSERT_TRUE(handler.Assigned());
    EXPECT_TRUE(SetCustomEvent(panel, QStringLiteral("OnClick"), handler, &form));
    panel->Click();
    // The handler still belongs to the form, but the sender is now the panel, hence the new name
    // in the log.
    EXPECT_EQ(form.calls.last(), QStringLiteral("click:pnl"));
    EXPECT_TRUE(SetCustomEvent(label, QStringLiteral("OnClick"), TNotifyEvent(), &form));
    EXPECT_FALSE(label->OnClick().Assigned());
    EXPECT_TRUE(SetCustomEvent(panel, QStringLiteral("OnClick"), handler, nullptr));
    EXPECT_FALSE(panel->OnClick().Assigned());
    EXPECT_FALSE(SetCustomEvent(label, QStringLiteral("Caption"), handler, &form));

    // Without overwrite, events that have a handler are skipped.
    label->SetOnClick(handler);
    // The result is the index of the name that was bound: Caption is no event, OnClick is taken,
    // so OnDblClick at index 2 gets the handler.
    EXPECT_EQ(SetCustomEventFromMethodNames(label, {"Caption", "OnClick", "OnDblClick", "OnResize"}, handler,
                                            &form, false),
              2);
    EXPECT_TRUE(label->OnDblClick().Assigned());
    // With overwrite the occupied OnClick is accepted, at index 0; -1 below says that no name was
    // usable.
    EXPECT_EQ(SetCustomEventFromMethodNames(label, {"OnClick"}, handler, &form, true), 0);
    EXPECT_EQ(SetCustomEventFromMethodNames(label, {"Nothing"}, handler, &form, true), -1);
}

TEST_F(LabelOnForm, CallEventHandlerRaisesThePlatformsTexts)
{
    // Fails when no exception comes, and otherwise compares the whole message, which includes the
    // class name of the object.
    auto expectError = [&](const QString& event, const QString& text) {
        try {
            CallEventHandler(label, event, {});
            ADD_FAILURE() << event.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), text);
        }
    };
    expectError(QStringLiteral("OnFoo"), QStringLiteral("TLabel does not have an event called OnFoo"));
    expectError(QStringLiteral("Caption"), QStringLiteral("TLabel.Caption is not an event"));
    EXPECT_FALSE(CallEventHandler(label, QStringLiteral("OnClick"), {}).isValid()); // no handler: nothing
    RTTISetCustomEventByName(label, QStringLiteral("OnClick"), QStringLiteral("lblClick"), &form);
    // The argument list supplies the sender, so the log shows the panel although the event belongs
    // to the label.
    CallEventHandler(label, QStringLiteral("OnClick"), {QVariant::fromValue<QObject*>(panel)});
    EXPECT_EQ(form.calls.last(), QStringLiteral("click:pnl"));
    // A handler whose object lacks the method cannot be invoked.
    label->SetOnClick(TNotifyEvent(TMethod{TMethodCode::Published("lblClick"), panel}));
    // lblClick is a method of the form class, and the panel set as the handler's object has none
    // of that name.
    expectError(QStringLiteral("OnClick"),
                QStringLiteral("Event handler does not have the required RTTI to be dynamically invoked"));

    EXPECT_TRUE(PropertyExists(label, QStringLiteral("caption")));
    EXPECT_FALSE(PropertyExists(label, QStringLiteral("Nope")));
    EXPECT_TRUE(MethodExists(&form, QStringLiteral("Twice")));
    EXPECT_FALSE(MethodExists(label, QStringLiteral("Twice")));
    // The label has no OnCreate, so the search goes on to its owner, the form.
    EXPECT_EQ(FindOwnerWithPropName(label, QStringLiteral("OnCreate")), &form);
    EXPECT_EQ(FindOwnerWithPropName(label, QStringLiteral("Nothing")), nullptr);
}

TEST(PropUtils, RegisteredEventsReachDescendantsAndPublishedValuesBackAccessors)
{
    TPropForm form;
    TRegFuncIntLists reg;
    reg.RegisterEvent(&TComboBox::staticMetaObject, QStringLiteral("OnChange"));
    reg.RegisterEvent(&TMyCombo::staticMetaObject, QStringLiteral("OnSelect"));
    auto* combo = new TMyCombo(&form);
    const TNotifyEvent handler(&form, &TPropForm::lblClick);
    EXPECT_TRUE(reg.AssignEventToObject(combo, handler, &form));
    EXPECT_TRUE(combo->OnChange().Assigned()); // the first registered of the two related classes
    EXPECT_FALSE(combo->OnSelect().Assigned());
    // Clearing picks the event by the same lookup as assigning, so it clears the OnChange that was
    // set.
    EXPECT_TRUE(reg.ClearEventOfObject(combo));
    EXPECT_FALSE(combo->OnChange().Assigned());
    auto* label = new TLabel(&form);
    EXPECT_FALSE(reg.AssignEventToObject(label, handler, &form));

    label->SetWidth(33);
    QVariant v;
    // No accessor is registered for Width, so the published property supplies the value and the
    // code becomes 0.
    EXPECT_EQ(reg.GetVarValueByClass(&TLabel::staticMetaObject, QStringLiteral("Width"), label, v), 0);
    EXPECT_EQ(VarType(v), varInteger);
    EXPECT_EQ(v.toInt(), 33);
    // With neither an accessor nor a property, the code stays 1 and the earlier 33 in v is
    // replaced by Null.
    EXPECT_EQ(reg.GetVarValueByClass(&TLabel::staticMetaObject, QStringLiteral("Nothing"), label, v), 1);
    EXPECT_TRUE(VarIsNull(v));
}

#include "uPropUtilsTest.moc"
