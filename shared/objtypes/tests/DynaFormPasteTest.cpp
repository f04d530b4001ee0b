/*
 * Exercises pasting of component text in three ways: building live controls under a parent,
 * merging the pasted lines into a form's text, and rewriting only names or link identifiers. New
 * names are checked against an owner component or a list of names, whichever the caller supplies.
 * Most tests start from the same small form, in which Label1 is already taken, so a pasted Label1
 * has to be renamed. Text results are judged by exact lines and by whether objects and ends still
 * pair up; refused pastes are judged by their negative codes.
 */
#include "ExtCtrls.h"
#include "Forms.h"
#include "TStrings.h"
#include "uCommonObj.h"
#include "uDynaForm.h"

#include "QtPrinters.h"

#include "TestStrings.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// The form text's levels: each line's object/end balance must close at 0 and never go below.
bool Balanced(const TStrings& lines)
{
    int level = 0;
    for (int i = 0; i < lines.Count(); ++i) {
        const QString t = lines.Get(i).trimmed();
        if (t.startsWith("object ")) ++level;
        // The decrement runs only on an "end" line, because && stops at the first false part. An
        // "end" too many takes the level to -1 and fails at once, even if a later object would
        // bring the sum back to 0.
        if (t == "end" && --level < 0) return false;
    }
    return level == 0;
}

const QRegularExpression LinkID("^'\\$[0-9A-F]{8}'$");

struct TPageForm
{
    // The panel and label are created with this form as owner, so the raw pointers below are not
    // deleted here.
    TForm form;
    TPanel* panel;
    TLabel* label;

    TPageForm()
    {
        form.SetName("Form1");
        panel = new TPanel(&form);
        panel->SetName("Panel1");
        panel->SetParent(&form);
        label = new TLabel(&form);
        label->SetName("Label1");
        // Owner and parent differ on purpose: the form owns the label and so keeps its name
        // unique, while the panel is its parent and decides where it is nested in the text.
        label->SetParent(panel);
    }
};

} // namespace

TEST(DynaFormPaste, NamesAreCheckedWhereTheOwnerKeepsThem)
{
    TForm form;
    auto* label = new TLabel(&form);
    label->SetName("Label1");
    TUpCaseStringList names;
    names.Add("EDIT1");
    // The option tells where names are looked up: 1 for an owner component, 2 for a name list, 0
    // when neither is given.
    EXPECT_EQ(GetFindOption({&form, nullptr}), 1);
    EXPECT_EQ(GetFindOption({nullptr, &names}), 2);
    EXPECT_EQ(GetFindOption({}), 0);
    // A wished name is kept if it is free, as Caption1 is. An empty or taken one gives the base
    // plus the first free number: Label1 exists, so Label2; "edit1" clashes with EDIT1 despite its
    // case, so Edit2.
    EXPECT_EQ(GetUniqueName({&form, nullptr}, "Label", ""), "Label2");
    EXPECT_EQ(GetUniqueName({&form, nullptr}, "Label", "Caption1"), "Caption1");
    EXPECT_EQ(GetUniqueName({nullptr, &names}, "Edit", "edit1"), "Edit2");

    TStringList paste;
    Fill(paste, {"object Label1: TLabel", "end", "object Label7: TLabel", "end"});
    QStringList given;
    // The callback supplies the base name. The result myLabel shows that it gets the class without
    // its leading T, and that a free base is used with no number added.
    SetNewObjectLines({nullptr, &names}, &paste, nullptr, [](const QString& cls) { return "my" + cls; });
    EXPECT_EQ(paste.Get(0), "object myLabel : TLabel");
    // The call rewrites the lines in place, so they are filled again before the run without a
    // callback.
    Fill(paste, {"object Label1: TLabel", "end", "object Label7: TLabel", "end"});
    SetNewObjectLines({nullptr, &names}, &paste);
    EXPECT_EQ(paste.Get(0), "object Label1 : TLabel");
    EXPECT_EQ(paste.Get(2), "object Label2 : TLabel"); // the list learnt the first new name
}

TEST(DynaFormPaste, LinkIdentifiersFollowTheGroup)
{
    TStringList paste;
    // A refers to B's identifier, B refers to one that no object here has, and C repeats A's
    // identifier. These are the three cases checked after the call.
    Fill(paste, {
                    "object A: TLabel",
                    "  LinkID = '$00000011'",
                    "  LinkRef = '$00000022'",
                    "end",
                    "object B: TLabel",
                    "  LinkID = '$00000022'",
                    "  LinkRef = '$000000FF'",
                    "end",
                    "object C: TLabel",
                    "  LinkID = '$00000011'",
                    "end",
                });
    // The first property in the list holds an object's own identifier and the following one refers
    // to others. The blank after the semicolon does no harm.
    ReplaceLinkNames(&paste, "LinkID; LinkRef");
    // Everything after " = " is taken, quotes included, which is why the LinkID pattern expects
    // the quotes too.
    const QString idA = paste.Get(1).section(" = ", 1);
    const QString idB = paste.Get(5).section(" = ", 1);
    EXPECT_TRUE(LinkID.match(idA).hasMatch()) << idA.toStdString();
    EXPECT_NE(idA, "'$00000011'");
    EXPECT_EQ(paste.Get(2), "  LinkRef = " + idB);      // inside the group: the new identifier
    EXPECT_EQ(paste.Get(6), "  LinkRef = '$00000000'"); // outside it: cut
    EXPECT_EQ(paste.Get(9), "  LinkID = '$00000011'");  // a repeated old identifier is left

    TStringList unchanged;
    Fill(unchanged, {"object A: TLabel", "  LinkID = '$00000011'", "end"});
    // With an empty first entry there is no identifier property, so the text stays as it is.
    ReplaceLinkNames(&unchanged, ";LinkRef");
    EXPECT_EQ(unchanged.Get(1), "  LinkID = '$00000011'");
}

TEST(DynaFormPaste, PasteComponentBuildsRenamedControls)
{
    TPageForm page;
    TStringList paste;
    Fill(paste, {"object Label1: TLabel", "  Caption = 'copy'", "end"});
    // The result equals the number of pasted lines: 3 here, 4 for the two empty labels below.
    EXPECT_EQ(PasteComponent(page.panel, &paste, "LinkID;LinkRef"), 3);
    // The copy is looked up through the form, since the form owns it even though its parent is the
    // panel.
    auto* copy = qobject_cast<TLabel*>(page.form.FindComponent("Label2"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), page.panel);
    EXPECT_EQ(copy->Caption(), "copy");

    TStringList two;
    // Both objects ask for Label1. Label1 and Label2 are taken by now, so they become Label3 and
    // Label4; the second must also avoid the name just given to the first.
    Fill(two, {"object Label1: TLabel", "end", "object Label1: TLabel", "end"});
    EXPECT_EQ(PasteComponent(page.panel, &two, ""), 4);
    EXPECT_NE(page.form.FindComponent("Label3"), nullptr);
    EXPECT_NE(page.form.FindComponent("Label4"), nullptr);

    TDataModule module;
    // This panel's owner is a data module, not a form, which is what the -2 below stands for.
    auto* orphan = new TPanel(&module);
    TStringList one;
    Fill(one, {"object X: TLabel"});
    EXPECT_EQ(PasteComponent(orphan, &paste, ""), -2);
    // Each refusal has its own code: -5 for no parent, -4 for no lines, -3 for a text of a single
    // line.
    EXPECT_EQ(PasteComponent(nullptr, &paste, ""), -5);
    EXPECT_EQ(PasteComponent(page.panel, nullptr, ""), -4);
    EXPECT_EQ(PasteComponent(page.panel, &one, ""), -3);
    // Two lines get past the length check, so -10 comes from the class that cannot be created.
    Fill(paste, {"object X1: TNoSuchClass", "end"});
    EXPECT_EQ(PasteComponent(page.panel, &paste, ""), -10);
}

TEST(DynaFormPaste, PastingIntoFormText)
{
    TPageForm page;
    TStringList paste, formLines;
    Fill(paste, {"object Label1: TLabel", "  Caption = 'x'", "end"});
    EXPECT_EQ(PasteComponentToForm(&page.form, page.panel, &paste, &formLines, "", false), 3);
    EXPECT_TRUE(Balanced(formLines));
    // The last three lines are the ends of the pasted label, the panel and the form, so the label
    // went in as the panel's last child.
    EXPECT_EQ(formLines.Get(formLines.Count() - 3), "    end");
    // Pasted headers have a blank before the colon, while headers written from the form do not.
    // The exact comparisons in these tests depend on that difference.
    EXPECT_TRUE(formLines.ToStringList().contains("    object Label2 : TLabel"));
    // Read back, the text gives the form its pasted label.
    ReadComponentFromList(&page.form, &formLines);
    EXPECT_NE(page.form.FindComponent("Label2"), nullptr);

    TStringList one;
    Fill(one, {"object Label1: TLabel"});
    // A single line gives -4 here, where PasteComponent gives -3 for it. The output list is filled
    // all the same: it holds the form's own text without any paste, as the comparison with a fresh
    // write shows.
    EXPECT_EQ(PasteComponentToForm(&page.form, page.panel, &one, &formLines, "", false), -4);
    TStringList written;
    WriteComponentToList(&page.form, &written, true);
    EXPECT_EQ(formLines.ToStringList(), written.ToStringList());
    EXPECT_EQ(PasteComponentToForm(&page.form, nullptr, &paste, &formLines, "", false), -5);

    TStringList twoLines;
    Fill(twoLines, {"object Label1: TLabel", "end"});
    // The result counts the targets that were pasted into. A bare object and end reach none,
    // although PasteComponent accepts such a pair.
    EXPECT_EQ(PasteComponentsToFormEx(&page.form, {page.panel}, &twoLines, &formLines, "", true, false), 0);

    Fill(paste, {"object Label1: TLabel", "  Caption = 'x'", "end"});
    // Two targets, the panel and the form itself, give 2.
    EXPECT_EQ(
        PasteComponentsToFormEx(&page.form, {page.panel, &page.form}, &paste, &formLines, "", true, true), 2);
    EXPECT_TRUE(Balanced(formLines));
    EXPECT_EQ(formLines.Get(0), "  object Panel1: TPanel"); // cut to the form's children

    Fill(paste, {"object Label1: TLabel", "  Caption = 'x'", "end"});
    // The 3 passed in and the three pasted lines coincide, so this result alone does not tell
    // which of them is counted.
    EXPECT_EQ(PasteManyComponentsToFormEx(&page.form, page.panel, &paste, &formLines, 3, false), 3);
    EXPECT_TRUE(Balanced(formLines));
    EXPECT_EQ(PurePasteLines(&page.form, page.panel, &paste, &formLines, true), 3);
    EXPECT_TRUE(Balanced(formLines));
}

TEST(DynaFormPaste, PasteCompLinesInsertsBeforeTheBlocksEnd)
{
    TPageForm page;
    TStringList formLines, paste;
    WriteComponentToList(&page.form, &formLines, true);
    const QStringList before = formLines.ToStringList();
    Fill(paste, {"object Label1: TLabel", "  Caption = 'copy'", "end"});

    // Only the last argument differs between the two calls. With false nothing is pasted, and the
    // form text must stay line for line as it was.
    EXPECT_FALSE(PasteCompLines(&formLines, page.panel, &paste, "", false));
    EXPECT_EQ(formLines.ToStringList(), before);

    ASSERT_TRUE(PasteCompLines(&formLines, page.panel, &paste, "", true));
    EXPECT_TRUE(Balanced(formLines));
    const QStringList after = formLines.ToStringList();
    // The last line closes the form, so the one before it closes the panel. Counting upwards from
    // there reads the pasted block backwards.
    const int panelEnd = int(after.size()) - 2;
    EXPECT_EQ(after[panelEnd], "  end");
    EXPECT_EQ(after[panelEnd - 1], "    end");
    EXPECT_EQ(after[panelEnd - 2], "      Caption = 'copy'");
    // The block is moved in by four blanks to sit inside the panel, so its caption goes from two
    // blanks to six. The rename to Label2 happens on a copy of the caller's lines.
    EXPECT_EQ(after[panelEnd - 3], "    object Label2 : TLabel");
    EXPECT_TRUE(after.contains("    object Label1: TLabel"));
    EXPECT_EQ(paste.Get(0), "object Label1: TLabel"); // the caller's lines stay as they were
}
