#include "FormStreaming.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "ExtCtrlsExt.h"
#include "Forms.h"
#include "ListView.h"
#include "Menus.h"
#include "StdCtrlsExt.h"
#include "TreeView.h"

#include "QtPrinters.h"

#include <QComboBox>
#include <QImage>
#include <QPointer>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// A form class that publishes the handler the texts bind by name.
class TTestForm : public TForm
{
    Q_OBJECT
public:
    using TForm::TForm;
    int clicks = 0;
    Q_INVOKABLE void btnOKClick(QObject*) { ++clicks; }
};

void RegisterTestClasses()
{
    static const bool done = [] {
        RegisterClass<TPanel>();
        RegisterClass<TLabel>();
        RegisterClass<TEdit>();
        RegisterClass<TButton>();
        RegisterClass<TComboBox>();
        RegisterClass<TPageControl>();
        RegisterClass<TTabSheet>();
        RegisterClass<TStatusBar>();
        RegisterClass<TPopupMenu>();
        RegisterClass<TMenuItem>();
        RegisterClass<TMemo>();
        RegisterClass<TRadioButton>();
        RegisterClass<TListBox>();
        RegisterClass<TRadioGroup>();
        RegisterClass<TSplitter>();
        RegisterClass<TImage>();
        RegisterClass<TTreeView>();
        RegisterClass<TListView>();
        RegisterClass<TShape>();
        return true;
    }();
    (void)done;
}

QString Text(std::initializer_list<const char*> lines)
{
    QString text;
    for (const char* l : lines)
        text += QString::fromUtf8(l) + QStringLiteral("\r\n");
    return text;
}

const QString PageText = Text({
    "object Form1: TTestForm",
    "  Caption = 'Test'",
    "  object Panel1: TPanel",
    "    Align = alClient",
    "    object Label1: TLabel",
    "      Caption = #1058#1086#1082",
    "      Font.Style = [fsBold]",
    "    end",
    "    object Label2: TLabel",
    "      Left = 8",
    "      Top = 30",
    "      Caption = 'Second'",
    "      FocusControl = ComboBox1",
    "    end",
    "  end",
    "  object ComboBox1: TComboBox",
    "    ItemIndex = 1",
    "    Items.Strings = (",
    "      'a'",
    "      'b')",
    "  end",
    "  object PageControl1: TPageControl",
    "    ActivePage = TabSheet2",
    "    object TabSheet1: TTabSheet",
    "      Caption = 'One'",
    "    end",
    "    object TabSheet2: TTabSheet",
    "      Caption = 'Two'",
    "    end",
    "  end",
    "  object btnOK: TButton",
    "    Caption = 'OK'",
    "    OnClick = btnOKClick",
    "  end",
    "end",
});

template <class T> T* Find(const QObject* owner, const char* name)
{
    return qobject_cast<T*>(FindOwnedComponent(owner, QString::fromLatin1(name)));
}

QString ReadError(QObject* root, const QString& text)
{
    try {
        ReadComponentFromText(root, text);
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

} // namespace

TEST(FormStreaming, ReadsAPageWithOwnersParentsReferencesAndEvents)
{
    RegisterTestClasses();
    TTestForm form;
    ReadComponentFromText(&form, PageText);

    EXPECT_EQ(form.Name(), "Form1");
    EXPECT_EQ(form.Caption(), "Test");
    auto* panel = Find<TPanel>(&form, "Panel1");
    auto* label1 = Find<TLabel>(&form, "Label1");
    auto* label2 = Find<TLabel>(&form, "Label2");
    auto* combo = Find<TComboBox>(&form, "ComboBox1");
    auto* pages = Find<TPageControl>(&form, "PageControl1");
    auto* sheet2 = Find<TTabSheet>(&form, "TabSheet2");
    auto* button = Find<TButton>(&form, "btnOK");
    ASSERT_TRUE(panel && label1 && label2 && combo && pages && sheet2 && button);

    EXPECT_EQ(label1->Owner(), &form);
    EXPECT_EQ(label1->Parent(), panel);
    EXPECT_EQ(panel->Parent(), &form);
    EXPECT_EQ(panel->Align(), alClient);
    EXPECT_EQ(label1->Caption(), QString::fromUtf8("Ток"));
    EXPECT_EQ(label1->Font()->Style(), TFontStyles(fsBold));
    // ItemIndex came before the items and still selects; FocusControl named a later component.
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(combo->ComboBox()->currentText(), "b");
    EXPECT_EQ(label2->FocusControl(), combo);
    EXPECT_EQ(pages->PageCount(), 2);
    EXPECT_EQ(pages->ActivePage(), sheet2);
    EXPECT_EQ(sheet2->PageControl(), pages);
    EXPECT_FALSE(form.IsLoading());
    EXPECT_FALSE(label1->IsLoading());

    button->Click();
    EXPECT_EQ(form.clicks, 1);
}

TEST(FormStreaming, WrittenTextReadsBackIntoTheSameComponents)
{
    RegisterTestClasses();
    TTestForm form;
    ReadComponentFromText(&form, PageText);
    const QStringList written = WriteComponentToLines(&form);

    TTestForm copy;
    ReadComponentFromText(&copy, written.join(QStringLiteral("\r\n")));
    EXPECT_EQ(WriteComponentToLines(&copy), written);
    ASSERT_EQ(copy.ComponentCount(), form.ComponentCount());
    for (int i = 0; i < form.ComponentCount(); ++i) {
        const QObject* a = form.Components(i);
        const QObject* b = copy.Components(i);
        EXPECT_EQ(a->objectName(), b->objectName());
        EXPECT_STREQ(a->metaObject()->className(), b->metaObject()->className());
        const auto* ca = qobject_cast<const TControl*>(a);
        const auto* cb = qobject_cast<const TControl*>(b);
        ASSERT_TRUE(ca && cb);
        EXPECT_EQ(ca->Parent() ? ca->Parent()->Name() : QString(),
                  cb->Parent() ? cb->Parent()->Name() : QString());
    }
    EXPECT_EQ(Find<TPageControl>(&copy, "PageControl1")->ActivePage(), Find<TTabSheet>(&copy, "TabSheet2"));
    Find<TButton>(&copy, "btnOK")->Click();
    EXPECT_EQ(copy.clicks, 1);

    // Through the binary form the text comes back in the writer's layout.
    const QString text = written.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    EXPECT_EQ(ObjectBinaryToText(WriteComponentToBinary(&form)), text);
    TTestForm fromBinary;
    ReadComponentFromBinary(&fromBinary, ObjectTextToBinary(PageText));
    EXPECT_EQ(WriteComponentToLines(&fromBinary), written);
}

TEST(FormStreaming, WriterKeepsOnlyWhatDiffersFromAFreshInstance)
{
    RegisterTestClasses();
    TTestForm form;
    form.SetName("Form1");
    auto* panel = new TPanel(&form);
    panel->SetName("Panel1");
    panel->SetParent(&form);
    panel->SetCaption("x");
    auto* edit = new TEdit(&form);
    edit->SetName("Edit1");
    edit->SetParent(panel);
    edit->SetOnChange(TNotifyEvent([](QObject*) {})); // native code has no name to write
    edit->SetOnExit(TNotifyEvent(TMethod{TMethodCode::Published("btnOKClick"), &form}));

    const QStringList lines = WriteComponentToLines(&form);
    const QStringList expected = {
        "object Form1: TTestForm",
        "  object Panel1: TPanel",
        "    Caption = 'x'",
        "    object Edit1: TEdit",
        "      OnExit = btnOKClick",
        "    end",
        "  end",
        "end",
    };
    EXPECT_EQ(lines, expected);
}

TEST(FormStreaming, ReadErrorsNameTheLineAndUndoTheRead)
{
    RegisterTestClasses();
    struct Case
    {
        QString text;
        QString message;
    };
    const Case cases[] = {
        {Text({"object F: TTestForm", "  object Label1: TLabel", "  end", "  object Foo1: TFoo", "  end",
               "end"}),
         "Class TFoo not found on line 4"},
        {Text({"object F: TTestForm", "  object Label1: TLabel", "    Foo = 1", "  end", "end"}),
         "Error reading Label1.Foo: Property Foo does not exist on line 3"},
        {Text({"object F: TTestForm", "  object Label1: TLabel", "    Font.Size = 'big'", "  end", "end"}),
         "Error reading Label1.Font.Size: Invalid property value on line 3"},
        {Text({"object F: TTestForm", "  object B: TButton", "    OnClick = deleteLater", "  end", "end"}),
         "Error reading B.OnClick: Method deleteLater is not a published method of TTestForm on line 3"},
        {Text({"object F: TTestForm", "  object B: TButton", "    OnClick = NoSuchClick", "  end", "end"}),
         "Error reading B.OnClick: Method NoSuchClick is not a published method of TTestForm on line 3"},
        {Text({"object F: TTestForm", "  object Label1: TLabel", "    Align = alMiddle", "  end", "end"}),
         "Error reading Label1.Align: Invalid property element: alMiddle on line 3"},
        {Text({"object F: TTestForm", "  object Label1: TLabel", "  end", "  object Label1: TButton", "  end",
               "end"}),
         "A component named Label1 already exists on line 4"},
    };
    for (const Case& c : cases) {
        TTestForm form;
        EXPECT_EQ(ReadError(&form, c.text), c.message);
        EXPECT_EQ(form.ComponentCount(), 0) << c.message.toStdString();
        EXPECT_FALSE(form.IsLoading());
    }
}

TEST(FormStreaming, ReadingAgainReusesTheComponentsOfTheRoot)
{
    RegisterTestClasses();
    TTestForm form;
    ReadComponentFromText(&form, PageText);
    const int count = form.ComponentCount();
    ReadComponentFromText(&form, PageText);
    EXPECT_EQ(form.ComponentCount(), count);
    EXPECT_EQ(Find<TPageControl>(&form, "PageControl1")->PageCount(), 2);
}

TEST(FormStreaming, ReferencesCollectionsAndMenus)
{
    RegisterTestClasses();
    TTestForm form;
    ReadComponentFromText(&form, Text({
                                     "object Form1: TTestForm",
                                     "  object PopupMenu1: TPopupMenu",
                                     "    object miOpen: TMenuItem",
                                     "      Caption = 'Open'",
                                     "      object miRecent: TMenuItem",
                                     "        Caption = 'Recent'",
                                     "      end",
                                     "    end",
                                     "  end",
                                     "  object StatusBar1: TStatusBar",
                                     "    Panels = <",
                                     "      item",
                                     "        Width = 120",
                                     "      end",
                                     "      item",
                                     "        Text = 'ready'",
                                     "      end>",
                                     "  end",
                                     "  object Label1: TLabel",
                                     "    FocusControl = Missing1",
                                     "  end",
                                     "end",
                                 }));
    auto* popup = Find<TPopupMenu>(&form, "PopupMenu1");
    auto* open = Find<TMenuItem>(&form, "miOpen");
    auto* recent = Find<TMenuItem>(&form, "miRecent");
    ASSERT_TRUE(popup && open && recent);
    EXPECT_EQ(popup->Items()->Count(), 1);
    EXPECT_EQ(popup->Items()->Items(0), open);
    EXPECT_EQ(recent->Parent(), open);
    auto* bar = Find<TStatusBar>(&form, "StatusBar1");
    ASSERT_EQ(bar->Panels()->Count(), 2);
    EXPECT_EQ(bar->Panel(0)->Width(), 120);
    EXPECT_EQ(bar->Panel(1)->Text(), "ready");
    // A name found nowhere leaves the reference empty.
    EXPECT_EQ(Find<TLabel>(&form, "Label1")->FocusControl(), nullptr);

    const QStringList lines = WriteComponentToLines(&form);
    EXPECT_TRUE(lines.contains("      object miRecent: TMenuItem"));
    EXPECT_TRUE(lines.contains("        Width = 120"));
    TTestForm copy;
    ReadComponentFromText(&copy, lines.join(u'\n'));
    EXPECT_EQ(WriteComponentToLines(&copy), lines);
}

TEST(FormStreaming, TheListTreeAndGraphicControlsSurviveARoundTrip)
{
    RegisterTestClasses();
    TTestForm form;
    form.SetName("Form1");
    auto add = [&form](auto* c, const char* name) {
        c->SetName(QString::fromLatin1(name));
        c->SetParent(&form);
        return c;
    };
    auto* memo = add(new TMemo(&form), "Memo1");
    memo->Lines()->AddStrings(QStringList{"one", "two"});
    auto* radio = add(new TRadioButton(&form), "Radio1");
    radio->SetChecked(true);
    auto* list = add(new TListBox(&form), "ListBox1");
    list->Items()->AddStrings(QStringList{"x", "y", "z"});
    list->SetItemIndex(2);
    auto* group = add(new TRadioGroup(&form), "RadioGroup1");
    group->Items()->AddStrings(QStringList{"off", "on"});
    group->SetColumns(2);
    group->SetItemIndex(1);
    add(new TSplitter(&form), "Splitter1");
    auto* image = add(new TImage(&form), "Image1");
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    image->Picture()->SetImage(picture);
    auto* tree = add(new TTreeView(&form), "TreeView1");
    TTreeNode* root = tree->Items()->AddChild(nullptr, "Relays");
    tree->Items()->AddChildObject(root, QString::fromUtf8("Реле"), 42);
    auto* view = add(new TListView(&form), "ListView1");
    view->SetViewStyle(vsReport);
    static_cast<TListColumn*>(view->Columns()->Add())->SetCaption("Name");
    TListItem* item = view->Items()->Add();
    item->SetCaption("row");
    item->SubItems()->Add("cell");
    auto* shape = add(new TShape(&form), "Shape1");
    shape->SetShape(stCircle);
    shape->Brush()->SetColor(clRed);
    shape->Pen()->SetWidth(3);
    shape->SetCursor(crHandPoint);

    const QStringList lines = WriteComponentToLines(&form);
    EXPECT_TRUE(lines.contains(QStringLiteral("    Cursor = crHandPoint"))) << lines.join(u'\n').toStdString();
    TTestForm copy;
    ReadComponentFromText(&copy, lines.join(u'\n'));
    EXPECT_EQ(WriteComponentToLines(&copy), lines);

    EXPECT_EQ(Find<TMemo>(&copy, "Memo1")->Text(), "one\r\ntwo");
    EXPECT_TRUE(Find<TRadioButton>(&copy, "Radio1")->Checked());
    EXPECT_EQ(Find<TListBox>(&copy, "ListBox1")->ItemIndex(), 2);
    EXPECT_EQ(Find<TRadioGroup>(&copy, "RadioGroup1")->ItemIndex(), 1);
    EXPECT_EQ(Find<TImage>(&copy, "Image1")->Picture()->Image().pixelColor(1, 1), QColor(Qt::red));
    const TTreeNodes* nodes = Find<TTreeView>(&copy, "TreeView1")->Items();
    ASSERT_EQ(nodes->Count(), 2);
    EXPECT_EQ(nodes->Item(1)->Text(), QString::fromUtf8("Реле"));
    EXPECT_EQ(nodes->Item(1)->Data(), 42);
    EXPECT_EQ(nodes->Item(1)->Parent(), nodes->Item(0));
    const TListView* copyView = Find<TListView>(&copy, "ListView1");
    ASSERT_EQ(copyView->Items()->Count(), 1);
    EXPECT_EQ(copyView->Items()->Item(0)->SubItems()->Get(0), "cell");
    EXPECT_EQ(copyView->Column(0)->Caption(), "Name");
    EXPECT_EQ(Find<TShape>(&copy, "Shape1")->Brush()->Color(), clRed);
    EXPECT_EQ(Find<TShape>(&copy, "Shape1")->Cursor(), crHandPoint);
}

#include "FormStreamingTest.moc"
