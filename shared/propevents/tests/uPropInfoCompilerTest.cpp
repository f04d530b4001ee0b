/*
 * Compiles small property scripts against a live form and checks what running them does. Each
 * statement becomes a block in one of four engines: Normal when it has no suffix, otherwise the
 * engine its suffix names. Execute runs an engine by name or number, and results are read from
 * script variables, from EnabledInt or from the components. Running Event runs Normal first, and
 * SetOnChangeEvent ties the events of the used components to a rerun. An error, whether from
 * compiling or from running, blocks further runs until it is cleared, so the order of calls within
 * a test matters.
 */
#include "Forms.h"
#include "MessageBoxService.h"
#include "ObjectHandles.h"
#include "StdCtrls.h"
#include "uFuncList.h"
#include "uPropInfoCompiler.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace uPropInfoCompilerTest_impl {

// The list lives only for this call, yet the source lines can still be read from the compiler
// afterwards through SrcLines.
void Compile(TPropInfoCompiler& c, const QStringList& lines)
{
    TStringList list;
    list.AddStrings(lines);
    c.CompileEventList(list, true);
}

// The operations of one engine, in order.
std::vector<TOperType> Opers(const TPropInfoCompiler& c, int engine)
{
    std::vector<TOperType> ops;
    for (const TBlock& b : c.Engine(engine)->Code)
        ops.push_back(b.Oper);
    return ops;
}

// A settings page: two combo boxes, a check box and a label.
struct ScriptPage : ::testing::Test
{
    // Declared first and so destroyed last: the compiler holds the form's address and must go
    // before it.
    TForm form;
    TComboBox* work = nullptr;
    TComboBox* mode = nullptr;
    TCheckBox* check = nullptr;
    TLabel* label = nullptr;
    std::unique_ptr<TPropInfoCompiler> c;

    TComboBox* AddCombo(const QString& name)
    {
        auto* combo = new TComboBox(&form);
        // Scripts find components by this name, so it has to match the text in the statements
        // exactly as the tests write it.
        combo->SetName(name);
        combo->SetParent(&form);
        combo->SetStyle(csDropDownList);
        combo->Items()->SetText(QStringLiteral("Off\r\nOn\r\nSignal"));
        return combo;
    }
    void SetUp() override
    {
        work = AddCombo(QStringLiteral("cbb_MTZ1_Work"));
        mode = AddCombo(QStringLiteral("cbb_MTZ1_Mode"));
        check = new TCheckBox(&form);
        check->SetName(QStringLiteral("chk1"));
        check->SetParent(&form);
        label = new TLabel(&form);
        label->SetName(QStringLiteral("lbl1"));
        label->SetParent(&form);
        c = std::make_unique<TPropInfoCompiler>(&form, GetVclFuncList());
    }
    // Six lines give four blocks, since the comment and the empty line produce none. Enabled ends
    // as (work index > 0) & mode index.
    void CompileKV24()
    {
        Compile(*c, {"; enabled while the stage works", "Enabled = TCustomCombo(cbb_MTZ1_Work).ItemIndex",
                     "Enabled = Enabled > 0", "P = TCustomCombo(cbb_MTZ1_Mode).ItemIndex", "",
                     "Enabled = Enabled & P"});
    }
};

} // namespace uPropInfoCompilerTest_impl

using uPropInfoCompilerTest_impl::Compile;
using uPropInfoCompilerTest_impl::Opers;
using uPropInfoCompilerTest_impl::ScriptPage;

TEST_F(ScriptPage, ComboIndexesDecideTheEnabledState)
{
    CompileKV24();
    ASSERT_EQ(c->Error(), etNone) << c->BadCompileStr().toStdString();
    EXPECT_TRUE(c->IsCompiled());
    EXPECT_EQ(c->SrcLines()->Count(), 6);
    // A published ItemIndex wins over the accessor of the type cast's class.
    EXPECT_EQ(Opers(*c, 0), (std::vector<TOperType>{opValue, opLogic, opValue, opAnd}));
    // Block 2 is the assignment to P, and its line index 3 counts the comment at index 0, so it
    // points into the source and not into the blocks.
    EXPECT_EQ(c->Engine(0)->Code[2].LineIndex, 3);
    EXPECT_EQ(c->UsedCompCount(), 2);

    struct Case
    {
        int work, mode, enabled;
    };
    // The & works on bits: with work 1 and mode 2 the sum is 1 & 2 = 0, so the third mode disables
    // the stage just as the first one does.
    for (const Case& k : {Case{2, 1, 1}, Case{0, 1, 0}, Case{1, 0, 0}, Case{1, 2, 0}}) {
        work->SetItemIndex(k.work);
        mode->SetItemIndex(k.mode);
        c->Execute(QStringLiteral("Normal"));
        EXPECT_EQ(c->EnabledInt(), k.enabled) << k.work << "," << k.mode;
        // Stays true even where EnabledInt is 0, so the two are not interchangeable.
        EXPECT_TRUE(c->IsEnabled());
    }
}

TEST_F(ScriptPage, ChangeEventsRerunTheNormalEngine)
{
    CompileKV24();
    std::vector<QObject*> senders;
    TStringList unused;
    c->SetOnChangeEvent(TNotifyEvent([&](QObject* s) { senders.push_back(s); }), &unused);
    EXPECT_EQ(c->UsedEventCount(), 2);
    EXPECT_EQ(unused.Count(), 0);
    EXPECT_TRUE(work->OnCloseUp().Assigned());

    mode->SetItemIndex(1);
    work->SetItemIndex(2);
    // Setting the index from code raises no event here. The signal of the inner combo box, which
    // Qt sends for a user's choice, is what starts the rerun.
    emit work->ComboBox()->activated(2);
    EXPECT_EQ(c->EnabledInt(), 1);
    work->SetItemIndex(0);
    emit work->ComboBox()->activated(0);
    EXPECT_EQ(c->EnabledInt(), 0);
    // Two entries for two signals; the three index changes made from code added none.
    EXPECT_EQ(senders, (std::vector<QObject*>{work, work}));

    c->ClearAllEvents();
    EXPECT_EQ(c->UsedEventCount(), 0);
    EXPECT_FALSE(work->OnCloseUp().Assigned());
    work->SetItemIndex(2);
    emit work->ComboBox()->activated(2);
    // Work 2 and mode 1 would give 1, so the old 0 shows that nothing ran after the events were
    // cleared.
    EXPECT_EQ(c->EnabledInt(), 0);
    EXPECT_EQ(senders.size(), 2u);
}

TEST_F(ScriptPage, EachClassGetsItsRegisteredChangeEvent)
{
    auto* ex = new TComboBoxEx(&form);
    ex->SetName(QStringLiteral("cbx"));
    ex->SetParent(&form);
    ex->Items()->SetText(QStringLiteral("a\r\nb"));
    // C reads a label only to bring in a component that has no registered change event.
    Compile(*c, {"A = TCustomCombo(cbx).ItemIndex", "B = chk1.Checked", "C = lbl1.Tag", "Enabled = A + B"});
    ASSERT_EQ(c->Error(), etNone) << c->BadCompileStr().toStdString();
    EXPECT_EQ(Opers(*c, 0).front(), opValue); // TComboBoxEx publishes ItemIndex too
    TStringList unused;
    int runs = 0;
    c->SetOnChangeEvent(TNotifyEvent([&](QObject*) { ++runs; }), &unused);
    EXPECT_EQ(c->UsedEventCount(), 2);
    EXPECT_EQ(unused.ToStringList(), QStringList({"lbl1"})); // a label has no change event
    EXPECT_TRUE(ex->OnChange().Assigned());
    EXPECT_TRUE(check->OnClick().Assigned());
    // This class raises OnChange from SetItemIndex itself, so no signal has to be sent. A is now 1
    // and B still 0; checking the box then raises the sum to 2.
    ex->SetItemIndex(1);
    EXPECT_EQ(c->EnabledInt(), 1);
    check->SetChecked(true);
    EXPECT_EQ(c->EnabledInt(), 2);
    EXPECT_EQ(runs, 2);
}

TEST_F(ScriptPage, ADestroyedComponentLeavesTheListAndItsBlocksFail)
{
    CompileKV24();
    // An empty handler and a null list are both accepted; the components are bound all the same.
    c->SetOnChangeEvent(TNotifyEvent(), nullptr);
    ASSERT_EQ(c->UsedEventCount(), 2);
    // Deleting the combo must take it out of the compiler's component and event lists while the
    // other combo stays bound.
    delete mode;
    EXPECT_EQ(c->UsedCompCount(), 1);
    EXPECT_EQ(c->UsedEventCount(), 1);
    EXPECT_TRUE(work->OnCloseUp().Assigned());
    // The block reading the freed combo ends the run with an error instead of touching it.
    c->Execute(QStringLiteral("Normal"));
    EXPECT_EQ(c->Error(), etNotIntValue);
    // A component's own handler is not removed by a compiler that never bound it.
    TPropInfoCompiler other(&form, GetVclFuncList());
    Compile(other, {"X = chk1.Checked"});
    int own = 0;
    // This handler belongs to the page: other has compiled a script that uses chk1 but never
    // called SetOnChangeEvent, so its Clear must leave the handler in place.
    check->SetOnClick(TNotifyEvent([&](QObject*) { ++own; }));
    other.Clear();
    check->SetChecked(true);
    EXPECT_EQ(own, 1);
}

TEST_F(ScriptPage, MiddlePathsReachTheFontAccessor)
{
    label->Font()->SetStyle(TFontStyles(fsBold));
    Compile(*c, {"X = lbl1.Font.IsBold", "lbl1.Font.IsBold = 0, Event"});
    ASSERT_EQ(c->Error(), etNone) << c->BadCompileStr().toStdString();
    // IsBold is reached through the registry, so it is read by opExtProp and written by
    // opBackExtProp instead of the plain value operations.
    EXPECT_EQ(Opers(*c, 0), (std::vector<TOperType>{opExtProp}));
    EXPECT_EQ(Opers(*c, 1), (std::vector<TOperType>{opBackExtProp}));
    c->Execute(QStringLiteral("Normal"));
    EXPECT_EQ(c->GetVarValue(QStringLiteral("X"), -1), 1);
    c->Execute(QStringLiteral("Event"));
    EXPECT_FALSE(label->Font()->Style().testFlag(fsBold));
    // The Event run executed Normal before its own block, so X was read while the font was still
    // bold; it takes another Normal run to see 0.
    c->Execute(QStringLiteral("Normal"));
    EXPECT_EQ(c->GetVarValue(QStringLiteral("X"), -1), 0);

    TPropInfoCompiler bold(&form, GetVclFuncList());
    Compile(bold, {"lbl1.Font.IsBold = 1, Event"});
    bold.Execute(QStringLiteral("Event"));
    EXPECT_TRUE(label->Font()->Style().testFlag(fsBold));

    TPropInfoCompiler bad(&form, GetVclFuncList());
    Compile(bad, {"X = lbl1.Tag.IsBold"}); // Tag holds no object
    EXPECT_EQ(bad.Error(), etPropObjNotFound);
    EXPECT_EQ(bad.BadVarName(), QStringLiteral("Tag"));
    // With no registry there is no accessor to look for, and the error differs from that of an
    // unknown name on a compiler that has one.
    TPropInfoCompiler noReg(&form, nullptr);
    Compile(noReg, {"X = lbl1.Font.IsBold"});
    EXPECT_EQ(noReg.Error(), etPropNotFound);
    // Compiling again on the same object replaces the error left by the failed script before it.
    Compile(bad, {"X = lbl1.NoSuch"});
    EXPECT_EQ(bad.Error(), etPropFuncNotFound);
}

TEST_F(ScriptPage, ConditionalBlocksRunTheirPartPerEngine)
{
    // X must exist before compiling, because an unknown name being read is a compile error.
    c->AddExtVar(QStringLiteral("X"), 0);
    Compile(*c, {"IF X > 0 THEN (Event)", "lbl1.Visible = 1, Event", "P = 1", "ELSE", "lbl1.Visible = 0, Event",
                 "END"});
    ASSERT_EQ(c->Error(), etNone) << c->BadCompileStr().toStdString();
    EXPECT_EQ(c->GetCodeLength(0), 0); // "P = 1" has no suffix: no engine
    // Block 0 compares, 1 shows the label, 2 jumps over the ELSE part and 3 hides the label. A
    // false condition therefore goes from 0 to 3.
    EXPECT_EQ(Opers(*c, 1), (std::vector<TOperType>{opLogicJump, opBackValue, opJump, opBackValue}));
    // The comparison keeps its jump target in its cell: the start of the ELSE part.
    const int* target = c->VarList->FindVar(QStringLiteral("@J01_2"));
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(*target, 3);
    // The positive value comes back after a negative one to show that a jump taken earlier does
    // not change later runs.
    for (int x : {5, -5, 5}) {
        *c->GetExtVar(QStringLiteral("X")) = x;
        c->Execute(QStringLiteral("Event"));
        EXPECT_EQ(c->Error(), etNone);
        EXPECT_EQ(label->Visible(), x > 0) << x;
    }
    // Runs must only read this cell; an overwritten target would send the next false condition to
    // the wrong block.
    EXPECT_EQ(*target, 3);

    // Without a comparison the condition is assigned into the jump variable: the IF part always runs.
    TPropInfoCompiler always(&form, GetVclFuncList());
    always.AddExtVar(QStringLiteral("X"), 0);
    Compile(always, {"IF X THEN (Event)", "lbl1.Visible = 1, Event", "ELSE", "lbl1.Visible = 0, Event", "END"});
    EXPECT_EQ(Opers(always, 1).front(), opAssign);
    // Hidden first, so that a visible label proves the IF part ran even though X is 0.
    label->SetVisible(false);
    always.Execute(QStringLiteral("Event"));
    EXPECT_TRUE(label->Visible());
}

TEST_F(ScriptPage, AListEndingInsideABlockRunsAndEnds)
{
    c->AddExtVar(QStringLiteral("X"), -1);
    // With no END the false condition jumps past the last block, which simply ends the run without
    // an error.
    Compile(*c, {"IF X > 0 THEN (Event)", "lbl1.Tag = 1, Event"});
    ASSERT_EQ(c->Error(), etNone);
    c->Execute(QStringLiteral("Event"));
    EXPECT_EQ(c->Error(), etNone);
    EXPECT_EQ(label->Tag(), 0);
    *c->GetExtVar(QStringLiteral("X")) = 1;
    c->Execute(QStringLiteral("Event"));
    EXPECT_EQ(label->Tag(), 1);

    // Also one that stops after ELSE: the IF part's jump over the ELSE part has no target yet.
    TPropInfoCompiler open(&form, GetVclFuncList());
    open.AddExtVar(QStringLiteral("X"), 1);
    Compile(open, {"IF X > 0 THEN (Event)", "lbl1.Tag = 2, Event", "ELSE", "lbl1.Tag = 3, Event"});
    open.Execute(QStringLiteral("Event"));
    EXPECT_EQ(open.Error(), etNone);
    // 2 and not 3: the jump at the end of the IF part ends the run instead of falling into the
    // ELSE statements.
    EXPECT_EQ(label->Tag(), 2);
}

TEST_F(ScriptPage, StatementErrorsNameTheirCause)
{
    struct Case
    {
        QStringList lines;
        TErrorType error;
        const char* badName;
    };
    // In the two-line cases the first statement compiles and makes X known, so the expected error
    // comes from the second. An empty name means the bad name is not checked.
    const std::vector<Case> cases = {
        {{"X = A + B + C"}, etExtraArgs, ""},
        {{"X = 5", "5 = X"}, etAssignConst, "5"},
        {{"X = 1", "X = 5, Event"}, etAssignConst, "5"}, // would write X into the shared cell of 5
        {{"X = Y"}, etVarNameNotFound, "Y"},
        {{"X = -A"}, etBadConst, "-A"},
        {{"X = 1x"}, etBadConst, "1x"},
        {{"X = _a"}, etBadArgName, "_a"},
        {{"X + 1"}, etInvalidDelim, ""},
        {{"X = 1", "lbl1.Tag = X, event"}, etInvalidDelim, ""}, // suffixes are compared with case
        {{"IF X > 0 THEN"}, etInvalidDelim, ""},                 // no engine list: a plain statement
        {{"X = nosuch.Tag"}, etCompNotFound, "nosuch"},
        {{"X = 1", "Y = X +"}, etInvalidDelim, ""},
    };
    for (const Case& k : cases) {
        // A new compiler for each case, so no variable, constant or error carries over.
        TPropInfoCompiler comp(&form, GetVclFuncList());
        Compile(comp, k.lines);
        EXPECT_EQ(comp.Error(), k.error) << k.lines.join(" / ").toStdString();
        EXPECT_FALSE(comp.IsCompiled());
        if (*k.badName) EXPECT_EQ(comp.BadVarName(), QString::fromLatin1(k.badName)) << k.lines.join(" / ").toStdString();
        EXPECT_EQ(comp.BadCompileStr().isEmpty(), k.lines.isEmpty());
        // The shared constant keeps its value.
        if (const int* five = comp.ExtVarList->FindVar(QStringLiteral("5"))) EXPECT_EQ(*five, 5);
    }
}

TEST_F(ScriptPage, ArithmeticComparisonsAndConstants)
{
    c->AddExtVar(QStringLiteral("B"), 2);
    Compile(*c, {"A = -7", "Q = A / B", "M = A * B", "S = A - B", "O = A | B", "N = A ^ B", "E = A : A",
                 "U = A # B", "G = A > B", "L = A < B", "F = 5", "H = +5", "K = $5", "W = A = B"});
    ASSERT_EQ(c->Error(), etNone) << c->BadCompileStr().toStdString();
    c->Execute(QStringLiteral("Normal"));
    ASSERT_EQ(c->Error(), etNone);
    // Division cuts toward zero, so -7 / 2 is -3. Bit 1 is clear in -7, so | and ^ with 2 both
    // give -5. The colon tests equality and # inequality; a second = does not compare, and W just
    // takes the value of A.
    const std::vector<std::pair<const char*, int>> expected = {
        {"Q", -3}, {"M", -14}, {"S", -9}, {"O", -7 | 2}, {"N", -7 ^ 2}, {"E", 1}, {"U", 1},
        {"G", 0},  {"L", 1},   {"F", 5},  {"H", 5},      {"K", 5},      {"W", -7}};
    for (const auto& [name, value] : expected)
        EXPECT_EQ(c->GetVarValue(QString::fromLatin1(name), 99), value) << name;
    // Constants are stored under their spelling, so 5, +5 and $5 get three separate cells that
    // each hold 5.
    const int* five = c->ExtVarList->FindVar(QStringLiteral("5"));
    const int* plusFive = c->ExtVarList->FindVar(QStringLiteral("+5"));
    const int* hexFive = c->ExtVarList->FindVar(QStringLiteral("$5"));
    ASSERT_TRUE(five && plusFive && hexFive);
    EXPECT_TRUE(five != plusFive && plusFive != hexFive && five != hexFive);
    EXPECT_EQ(*five + *plusFive + *hexFive, 15);
    // External variables are not the script's: GetValue of the variable list gives the default.
    EXPECT_EQ(c->VarList->GetValue(QStringLiteral("B"), -1), -1);
    EXPECT_EQ(c->GetVarValue(QStringLiteral("B"), -1), -1);

    *c->GetExtVar(QStringLiteral("B")) = 1;
    c->Execute(quint8(4)); // no such engine level: nothing runs
    EXPECT_EQ(c->GetVarValue(QStringLiteral("Q"), 99), -3);
    c->Execute(quint8(0));
    // B is 1 by now, so -7 / 1 gives -7; the -3 above was left from the first run because engine 4
    // does not exist.
    EXPECT_EQ(c->GetVarValue(QStringLiteral("Q"), 99), -7);
    EXPECT_EQ(c->GetCodeLength(9), 0);
}

TEST_F(ScriptPage, ErrorsStopTheCompilerUntilExecuteCodeClearsThem)
{
    // A zero divisor is no compile error; it shows up only when the block runs.
    c->AddExtVar(QStringLiteral("B"), 0);
    Compile(*c, {"A = 1", "Q = A / B", "lbl1.Tag = A, Event"});
    ASSERT_EQ(c->Error(), etNone);
    c->Execute(QStringLiteral("Event"));
    EXPECT_EQ(c->Error(), etZeroDivide); // Normal runs first and fails
    EXPECT_EQ(label->Tag(), 0);
    *c->GetExtVar(QStringLiteral("B")) = 1;
    c->Execute(QStringLiteral("Normal"));
    EXPECT_EQ(c->Error(), etZeroDivide); // nothing runs while an error is set
    // The failed division stored nothing, so Q has its initial 0; 99 would mean that the variable
    // is missing.
    EXPECT_EQ(c->GetVarValue(QStringLiteral("Q"), 99), 0);

    // The engine itself starts again from block 0 with its error cleared.
    TCode* normal = c->Engine(0);
    normal->Execute();
    EXPECT_EQ(normal->Error(), etNone);
    EXPECT_EQ(c->GetVarValue(QStringLiteral("Q"), 99), 1);

    // The result counts the engines that had code to run, here 0 and 1. This call also clears the
    // compiler's error, which had blocked Execute above.
    EXPECT_EQ(c->ExecuteCodes({0, 1, 2}), 2); // After has no code
    EXPECT_EQ(c->Error(), etNone);
    EXPECT_EQ(label->Tag(), 1);
    c->Execute(QStringLiteral("event")); // engines are found without regard to case
    EXPECT_TRUE(c->IsEnabled());
}

TEST_F(ScriptPage, ObjectVariablesHoldHandles)
{
    TLabel* outside = new TLabel(&form); // not an owned component's name: reached through a variable
    outside->SetTag(4);
    // The variable carries a handle, not an address, so a destroyed object can be noticed when the
    // script runs.
    c->AddExtVar(QStringLiteral("Ptr"), int(ObjectHandle(outside)));
    c->AddExtVar(QStringLiteral("Junk"), 12345678);
    Compile(*c, {"X = Ptr.Tag"});
    ASSERT_EQ(c->Error(), etNone);
    // An object reached through a variable is not listed as a used component; only its handle ties
    // the script to it.
    EXPECT_EQ(c->UsedCompCount(), 0);
    c->Execute(QStringLiteral("Normal"));
    EXPECT_EQ(c->GetVarValue(QStringLiteral("X"), -1), 4);
    delete outside;
    c->Execute(QStringLiteral("Normal"));
    // The handle no longer leads to an object after the delete, so the read fails with an error
    // instead of using freed memory.
    EXPECT_EQ(c->Error(), etNotIntValue);

    TPropInfoCompiler junk(&form, GetVclFuncList());
    junk.AddExtVar(QStringLiteral("Junk"), 12345678);
    Compile(junk, {"X = Junk.Tag"});
    // The variable is resolved while compiling, so a number that is no handle fails before any
    // run.
    EXPECT_EQ(junk.Error(), etCompNotFound);
}

TEST_F(ScriptPage, TestPropValueSetsAtOnceOrSaysItFailed)
{
    // Collects message boxes for this scope, so that the failing calls below can be counted and do
    // not wait for a user.
    TScopedRecordingMessageBoxes boxes;
    c->TestPropValue(QStringLiteral("lbl1.Tag=7"));
    EXPECT_EQ(label->Tag(), 7);
    // Blanks around the statement and its parts are accepted, and paths through a sub-object work
    // as in scripts.
    c->TestPropValue(QStringLiteral(" lbl1.Font.IsBold = 1 "));
    EXPECT_TRUE(label->Font()->Style().testFlag(fsBold));
    EXPECT_TRUE(boxes.Requests().empty());
    // In turn: an unknown component, a value that is no number, a missing property, an unknown
    // property and a missing value. Each one brings up a single box.
    for (const char* bad : {"nosuch.Tag=7", "lbl1.Tag=x", "lbl1=7", "lbl1.NoProp=1", "lbl1.Tag"})
        c->TestPropValue(QString::fromLatin1(bad));
    ASSERT_EQ(boxes.Requests().size(), 5u);
    EXPECT_EQ(boxes.Requests().front().Text, QStringLiteral("Failed to set value"));
}

TEST(PropInfoCompilers, NamedCompilersAreOwned)
{
    // Declared before the list so that it outlives the compilers, which are given its address.
    TForm form;
    TPropInfoCompilers list;
    // The list owns the new compiler; the pointer is only borrowed and must not be deleted here.
    TPropInfoCompiler* a = list.AddCompiler(QStringLiteral("page1"), &form, GetVclFuncList());
    EXPECT_EQ(list.GetObject(QStringLiteral("page1")), a);
    EXPECT_EQ(a->CodeEngines()->Count(), 4);
    EXPECT_EQ(a->CodeEngines()->Get(3), QStringLiteral("Update"));
    // OnAfter is there as an external variable from the start, before any script is compiled.
    EXPECT_NE(a->GetExtVar(QStringLiteral("OnAfter")), nullptr);
}
