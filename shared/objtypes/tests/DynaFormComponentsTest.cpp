/*
 * Checks how live components are turned into form text and built again from it, in files, streams
 * and string lists. Classes are found by their registered names, so a class must be registered
 * before text that mentions it is read. The tests write blocks for a form, a single component or
 * the children of a parent, then read them into other forms and compare names, parents and
 * properties. Two helper classes stand for a form that indexes components by hash and a control
 * that carries such a hash. The last test runs a whole dialog from text and reads its answer.
 */
#include "ComCtrls.h"
#include "Exception.h"
#include "Forms.h"
#include "TStrings.h"
#include "uDynaForm.h"
#include "uLibTypes.h"

#include "QtPrinters.h"

#include "TestStrings.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// A form that keeps hash-aware components, as register pages do.
class THolderForm : public TForm, public ICompListHolder
{
    Q_OBJECT
    Q_INTERFACES(ICompListHolder)
public:
    using TForm::TForm;
    // Maps a hash to its component without owning the component.
    QHash<int, QObject*> held;
    bool PutCompAndHash(int Hash, QObject* Component) override
    {
        // The first component under a hash stays; a duplicate is refused and does not replace it.
        if (held.contains(Hash)) return false;
        held.insert(Hash, Component);
        return true;
    }
    bool GetCompByHash(int Hash, QObject*& Component) override
    {
        // For an unknown hash value() returns null, so Component is overwritten on a miss as well.
        Component = held.value(Hash);
        return Component != nullptr;
    }
    void ClearCompList() override { held.clear(); }
};

// The property lets form text set HashID by name, and the invokable constructor lets the class be
// created through its meta-object.
class THashLabel : public TLabel, public IHashControl
{
    Q_OBJECT
    Q_INTERFACES(IHashControl)
    Q_PROPERTY(int HashID READ GetHashID WRITE SetHashID)
public:
    Q_INVOKABLE explicit THashLabel(QObject* AOwner = nullptr) : TLabel(AOwner) {}
    int GetHashID() override { return fHash; }
    void SetHashID(int value) { fHash = value; }

private:
    int fHash = 0;
};

// Owner and parent are separate: the owner is where FindComponent looks the label up, the parent
// is the control whose block encloses it in the text. The tests often pass the form as owner and a
// panel as parent.
TLabel* AddLabel(QObject* owner, TWinControl* parent, const char* name, const char* caption)
{
    auto* label = new TLabel(owner);
    label->SetName(QString::fromLatin1(name));
    label->SetParent(parent);
    label->SetCaption(QString::fromLatin1(caption));
    return label;
}

} // namespace

TEST(DynaFormComponents, BuiltInClassesAreRegistered)
{
    // Form text names classes as strings, so a class missing from the registry could not be
    // created from it.
    for (const char* name :
         {"TLabel", "TEdit", "TMemo", "TCheckBox", "TRadioButton", "TListBox", "TGroupBox", "TRadioGroup",
          "TPanel", "TSplitter", "TStringGrid", "TImage", "TButton", "TPageControl", "TProgressBar",
          "TTreeView", "TListView", "TStatusBar", "TShape"})
        EXPECT_NE(GetClass(QString::fromLatin1(name)), nullptr) << name;
}

TEST(DynaFormComponents, ReplaceFormClassName)
{
    struct Case
    {
        std::initializer_list<const char*> lines;
        const char* cls;
        const char* form;
        int result;
        const char* first;
    };
    // The result is 2 when the first line is an object header, even if both new names are empty
    // and nothing changes. It is 1 when the line is no header, and 0 for an empty list. An empty
    // class or form name keeps what the line already has.
    const Case cases[] = {
        {{"object Page1: TForm", "end"}, "TRegForm", "", 2, "object Page1: TRegForm"},
        {{"object Page1: TForm", "end"}, "TRegForm", "Main", 2, "object Main: TRegForm"},
        {{"object Page1: TForm", "end"}, "", "", 2, "object Page1: TForm"},
        {{":object Page1", "end"}, "TRegForm", "", 1, ":object Page1"},
        {{}, "TRegForm", "", 0, nullptr},
    };
    for (const Case& c : cases) {
        TStringList list;
        Fill(list, c.lines);
        EXPECT_EQ(ReplaceFormClassName(&list, QString::fromLatin1(c.cls), QString::fromLatin1(c.form)),
                  c.result);
        if (c.first) EXPECT_EQ(list.Get(0), QString::fromLatin1(c.first));
    }
}

TEST(DynaFormComponents, FilesAndListsOfOneComponent)
{
    QTemporaryDir dir;
    const QString textFile = dir.filePath("form.dfm");
    const QString binFile = dir.filePath("form.bin");
    TForm form;
    form.SetName("Form1");
    AddLabel(&form, &form, "Label1", "Ia");

    TStringList list;
    list.Add("before");
    // With these arguments the text goes to the list in place of the file, after the line that is
    // already there.
    WriteComponentToFile(&form, textFile, false, true, &list);
    EXPECT_FALSE(QFile::exists(textFile));
    EXPECT_EQ(list.Get(0), "before");
    EXPECT_EQ(list.Get(1), "object Form1: TForm");

    WriteComponentToFile(&form, binFile, true, false);
    TForm copy;
    // With false the child components in the file are not created; the same file read with true
    // brings the label.
    ReadComponentFromFile(&copy, binFile, false);
    EXPECT_EQ(copy.ComponentCount(), 0);
    ReadComponentFromFile(&copy, binFile, true);
    ASSERT_EQ(copy.ComponentCount(), 1);
    EXPECT_EQ(static_cast<TLabel*>(copy.Components(0))->Caption(), "Ia");
    EXPECT_THROW(ReadComponentFromFile(&copy, dir.filePath("none.bin"), true), Exception);

    // Text to binary and back through streams.
    QBuffer binary;
    binary.open(QIODevice::ReadWrite);
    WriteComponentToText(&form, &list);
    ConvertTextToBinary(&list, &binary);
    // Writing left the position at the end of the buffer, so it is rewound before reading.
    binary.seek(0);
    TStringList back;
    ConvertBinaryToText(&binary, &back);
    EXPECT_EQ(back.ToStringList(), list.ToStringList());
}

TEST(DynaFormComponents, EventsAreListedByPublishedName)
{
    TForm form;
    auto* button = new TButton(&form);
    button->SetName("Button1");
    button->SetOnClick(TNotifyEvent(TMethod{TMethodCode::Published("ButtonClick"), &form}));
    // A lambda has no published name, so this event is missing from the list below although it is
    // assigned.
    button->SetOnResize(TNotifyEvent([](QObject*) {}));
    TStringList methods;
    methods.Add("  Caption = 'x'");
    WriteMethodsToList(button, &methods, false);
    EXPECT_EQ(methods.ToStringList(), QStringList({"  Caption = 'x'", "  OnClick = ButtonClick"}));
    // An event without a handler gives the default text passed in, whereas a property that is not
    // an event gives an empty string.
    EXPECT_EQ(GetMethodValue(button, GetPropInfo(button, "OnDblClick"), "None"), "None");
    EXPECT_EQ(GetMethodValue(button, GetPropInfo(button, "Caption"), "None"), "");
    // click, double click, resize, the five mouse events, wheel, drag over and drop, key down and up
    EXPECT_EQ(CreatePropInfo(button, {tkMethod}, true).size(), 13u);
}

TEST(DynaFormComponents, CreateChildrenForParentBuildsEachControlOnce)
{
    TForm form;
    auto* host = new TPanel(&form);
    host->SetName("Host");
    host->SetParent(&form);
    TStringList lines;
    Fill(lines, {
                    "object Panel1: TPanel",
                    "  Left = 4",
                    "  object Label1: TLabel",
                    "    Caption = 'a:b'",
                    "  end",
                    "  object Label2: TLabel",
                    "  end",
                    "end",
                    "object Host: TPanel",
                    "end",
                });
    std::vector<QString> made;
    CreateChildrenForParent(host, &form, &lines, [&](QObject* c) { made.push_back(c->objectName()); });
    // Objects are reported in text order, a parent before its children. The form already owns a
    // Host, so the new panel is renamed to Panel2, the next free number after the Panel1 made just
    // before.
    EXPECT_EQ(made, (std::vector<QString>{"Panel1", "Label1", "Label2", "Panel2"}));
    auto* panel = qobject_cast<TPanel*>(form.FindComponent("Panel1"));
    auto* label1 = qobject_cast<TLabel*>(form.FindComponent("Label1"));
    ASSERT_TRUE(panel && label1);
    EXPECT_EQ(panel->Parent(), host);
    EXPECT_EQ(panel->Left(), 4);
    EXPECT_EQ(label1->Parent(), panel);
    // The colon inside the quotes must not make the line count as an object header.
    EXPECT_EQ(label1->Caption(), "a:b");
    EXPECT_EQ(lines.Get(8), "object Panel2: TPanel"); // the taken name was changed in the text

    Fill(lines, {"object Foo1: TFoo", "end"});
    try {
        CreateChildrenForParent(host, &form, &lines);
        // Reached only if nothing was thrown; the try block is used because the message is checked
        // too.
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "CreateChildrenForParent: Not found class for 'TFoo'");
    }
}

TEST(DynaFormComponents, ComponentsOfAFormAsText)
{
    TForm form;
    form.SetName("Form1");
    auto* panel = new TPanel(&form);
    panel->SetName("Panel1");
    panel->SetParent(&form);
    AddLabel(&form, panel, "Label1", "Ia");
    AddLabel(&form, panel, "Label2", "Ib");
    // Has no owner, so the text of the form contains no block for it.
    TPanel stranger;
    stranger.SetName("Stranger");

    TStringList dst;
    ASSERT_TRUE(WriteComponentByForm(&form, &dst, panel, false, false));
    EXPECT_EQ(dst.Get(0), "  object Panel1: TPanel");
    try {
        WriteComponentByForm(&form, &dst, &stranger, false, false);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "WriteFormToList: Failed to Extract Component from DFM List");
    }
    // With the last argument true, a component that is not in the form's text gives false instead
    // of the exception above.
    EXPECT_FALSE(WriteComponentByForm(&form, &dst, &stranger, false, true));
    EXPECT_FALSE(WriteComponentByForm(nullptr, &dst, panel, false, false));
    // A missing form merely gives false, but a root that is not a form throws.
    EXPECT_THROW(WriteComponentByForm(panel, &dst, panel, false, false), Exception);

    dst.Clear();
    // The stranger, the form itself and the null pointer are skipped, which leaves one block.
    // Label2 sits two levels deep in the form, yet its block starts at column 0.
    EXPECT_EQ(WriteComponentsFromForm(&form, &dst, {form.FindComponent("Label2"), &stranger, &form, nullptr},
                                      false, false),
              1);
    EXPECT_EQ(dst.Get(0), "object Label2: TLabel");

    // Replaces the content of dst and starts with the first child, leaving out the form's own
    // header. A form without children has nothing to write and throws.
    WriteFormToList(&form, &dst, true);
    EXPECT_EQ(dst.Get(0), "  object Panel1: TPanel");
    TForm empty;
    EXPECT_THROW(WriteFormToList(&empty, &dst, true), Exception);
}

TEST(DynaFormComponents, ChildrenWrittenAndReadBack)
{
    TForm form;
    auto* panel = new TPanel(&form);
    panel->SetName("Panel1");
    panel->SetParent(&form);
    AddLabel(&form, panel, "Label1", "Ia");
    TLabel* label2 = AddLabel(&form, panel, "Label2", "Ib");
    label2->SetLeft(40);

    TStringList cleared;
    // With true the list ends up holding the children's blocks alone; with false, further down,
    // they go between the header and the end that are already there.
    WriteChildrenToList(panel, &form, &cleared, 1, true);
    const QStringList blocks = cleared.ToStringList();
    ASSERT_GE(blocks.size(), 4);
    EXPECT_EQ(blocks.first(), "  object Label1: TLabel");
    EXPECT_EQ(blocks.last(), "  end");

    TStringList kept;
    Fill(kept, {"object Panel1: TPanel", "end"});
    WriteChildrenToList(panel, &form, &kept, 1, false);
    QStringList expected = {"object Panel1: TPanel"};
    expected << blocks << "end";
    EXPECT_EQ(kept.ToStringList(), expected);

    // A second form with an empty panel of the same name, so that the labels found later can only
    // come from the text.
    TForm other;
    auto* fresh = new TPanel(&other);
    fresh->SetName("Panel1");
    fresh->SetParent(&other);
    EXPECT_EQ(ReadParentChildren(fresh, &cleared), 0);
    auto* copy2 = qobject_cast<TLabel*>(fresh->FindChildControl("Label2"));
    ASSERT_NE(copy2, nullptr);
    EXPECT_EQ(copy2->Parent(), fresh);
    EXPECT_EQ(copy2->Caption(), "Ib");
    EXPECT_EQ(copy2->Left(), 40);
    EXPECT_EQ(fresh->ControlCount(), 2);
    // A second read replaces the children instead of adding to them.
    EXPECT_EQ(ReadParentChildren(fresh, &cleared), 0);
    EXPECT_EQ(fresh->ControlCount(), 2);
}

TEST(DynaFormComponents, HashAwareChildrenJoinTheFormsList)
{
    // Must come before the read, which looks the class up by the name in the text.
    RegisterClass<THashLabel>();
    THolderForm form;
    TStringList children;
    Fill(children,
         {"  object Hashed: THashLabel", "    HashID = 77", "  end", "  object Plain: THashLabel", "  end"});
    EXPECT_EQ(ReadFormChildren(&form, &children), 0);
    QObject* found = nullptr;
    ASSERT_TRUE(form.GetCompByHash(77, found));
    EXPECT_EQ(found, form.FindComponent("Hashed"));
    // Plain sets no HashID, so it keeps 0 and is left out of the form's list.
    EXPECT_EQ(form.held.size(), 1);

    TForm plainForm;
    auto* label = new THashLabel(&plainForm);
    label->SetHashID(5);
    // This form does not implement ICompListHolder, so there is nowhere to enter the label
    // although it has a hash.
    EXPECT_EQ(AddComponentsToListHolder(&plainForm, &plainForm), 0);
}

TEST(DynaFormComponents, FormsFromText)
{
    TStringList text;
    TForm form;
    // Three results occur in this test: 0 when there is no form or no text, 1 when reading fails
    // on an unknown class, and 2 on success. CreateFormByDFM answers the failing text with a null
    // pointer.
    EXPECT_EQ(ReadFormFromDFM(nullptr, &text), 0);
    EXPECT_EQ(ReadFormFromDFM(&form, &text), 0);
    Fill(text, {"object F: TForm", "  object X: TNoSuchClass", "  end", "end"});
    EXPECT_EQ(ReadFormFromDFM(&form, &text), 1);
    EXPECT_EQ(CreateFormByDFM(&text), nullptr);
    Fill(text, {"object F: TForm", "  Caption = 'Hi'", "end"});
    EXPECT_EQ(ReadFormFromDFM(&form, &text), 2);
    std::unique_ptr<TForm> made = CreateFormByDFM(&text);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Caption(), "Hi");

    QBuffer stream;
    stream.setData(QByteArray("object F: TForm\r\n  Caption = 'S'\r\nend\r\n"));
    stream.open(QIODevice::ReadOnly);
    // Position 10 is where "TForm" begins in the header, so reading from there would lose the
    // object's name.
    stream.seek(10);
    made = CreateFormByDFM(&stream); // read from the start
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Caption(), "S");

    TStringList children;
    Fill(children, {"object Label1: TLabel", "  Caption = 'x'", "end"});
    // The list has no enclosing form object, so the function supplies the form, with the given
    // client size and a font of size 10.
    std::unique_ptr<TForm> holder = CreateFormForDFMList(&children, 300, 200);
    EXPECT_EQ(holder->ClientWidth(), 300);
    EXPECT_EQ(holder->Font()->Size(), 10);
    EXPECT_NE(holder->FindComponent("Label1"), nullptr);

    TForm source;
    source.SetName("Source");
    auto* panel = new TPanel(&source);
    panel->SetName("Panel1");
    panel->SetParent(&source);
    panel->SetBounds(10, 10, 120, 80);
    AddLabel(&source, panel, "Label1", "x");
    // The new form's client width is the panel's 120 and the copied panel fills the form, so the
    // offset of 10, 10 plays no part.
    std::unique_ptr<TForm> copy = CreateFormForControl(panel, nullptr, true);
    ASSERT_NE(copy, nullptr);
    auto* copied = qobject_cast<TPanel*>(copy->FindComponent("Panel1"));
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Align(), alClient);
    EXPECT_EQ(copy->ClientWidth(), 120);
    EXPECT_NE(copy->FindComponent("Label1"), nullptr);
}

TEST(DynaFormComponents, ResultFromADialogText)
{
    // The Options section says where the answer is read from, here the Text property of edtValue;
    // the DFM section holds the dialog itself.
    const QString text = QStringLiteral("[Options]\r\n"
                                        "Result = edtValue.Text\r\n"
                                        "DataType = String\r\n"
                                        "[DFM]\r\n"
                                        "object Dialog: TForm\r\n"
                                        "  object edtValue: TEdit\r\n"
                                        "  end\r\n"
                                        "end\r\n");
    auto answer = [&](int modalResult, const QString& typed) {
        // The callback gets the finished form before the dialog runs, with the start value already
        // in the edit.
        return GetResultFromDynaForm(text, "start", "", "default", "[]", nullptr, [&](TForm* form) {
            auto* edit = qobject_cast<TEdit*>(form->FindComponent("edtValue"));
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->Text(), "start");
            // Runs from the dialog's event loop, after the callback has returned. Passing form as
            // context drops the call if the form is gone by then.
            QTimer::singleShot(0, form, [form, edit, modalResult, typed] {
                edit->SetText(typed);
                form->SetModalResult(modalResult);
            });
        });
    };
    EXPECT_EQ(answer(mrOk, "typed"), "typed");
    // Any text typed is ignored on cancel, and the default passed in is returned.
    EXPECT_EQ(answer(mrCancel, "typed"), "default");
}

#include "DynaFormComponentsTest.moc"
