#include "TVclUtils.h"
#include "TQueryUtils.h"
#include "TWinUtils.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "Forms.h"
#include "Menus.h"
#include "MessageBoxService.h"
#include "ObjectHandles.h"
#include "QueryList.h"
#include "Spin.h"
#include "TDialogUtils.h"

#include <QPointer>
#include <QTabBar>
#include <gtest/gtest.h>

namespace {

struct Registered : ::testing::Test
{
    static void SetUpTestSuite() { TVclUtils::RegisterStandardVCLTypes(); }
};

std::unique_ptr<TStringList> Lines(std::initializer_list<const char*> lines)
{
    auto list = std::make_unique<TStringList>();
    for (const char* l : lines)
        list->Add(QString::fromUtf8(l));
    return list;
}

// A page control on a form: sheets s0, s1, s2; s1 holds an inner page control with sheets i0, i1.
struct NestedPages : Registered
{
    TForm form;
    TPageControl* pgc = nullptr;
    TTabSheet* s[3] = {};
    TPageControl* inner = nullptr;
    TTabSheet* i[2] = {};
    void SetUp() override
    {
        pgc = static_cast<TPageControl*>(TVclUtils::CreateStdPageControl(&form, &form, "pgcMain", ""));
        for (auto& sheet : s)
            sheet = static_cast<TTabSheet*>(TVclUtils::CreateStdPageControl(&form, pgc, "", "S"));
        inner = static_cast<TPageControl*>(TVclUtils::CreateStdPageControl(&form, s[1], "", ""));
        for (auto& sheet : i)
            sheet = static_cast<TTabSheet*>(TVclUtils::CreateStdPageControl(&form, inner, "", "I"));
    }
};

} // namespace

TEST_F(Registered, ControlsFromDefinitions)
{
    TForm form;
    TControl* p = CreateControl(&form, &form, "pnl1:TPanel");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Name(), "pnl1");
    EXPECT_TRUE(qobject_cast<TPanel*>(p));
    EXPECT_EQ(p->Parent(), &form);
    TControl* unnamed = CreateControl(&form, &form, ":TPanel");
    ASSERT_NE(unnamed, nullptr);
    EXPECT_EQ(unnamed->Name(), "");
    EXPECT_EQ(CreateControl(&form, &form, "TPanel"), nullptr);
    EXPECT_EQ(CreateControl(&form, &form, "x:TNoSuchClass"), nullptr);
    EXPECT_EQ(CreateControl(nullptr, &form, "x:TPanel"), nullptr);

    // A tab sheet under a panel: CreateControl parents it, the class-and-name factory refuses.
    auto* loose =
        qobject_cast<TTabSheet*>(CreateControl(&form, static_cast<TWinControl*>(p), "ts:TTabSheet"));
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->Parent(), p);
    EXPECT_EQ(loose->PageControl(), nullptr);
    EXPECT_EQ(TVclUtils::CreateControlByClassAndName(&form, static_cast<TWinControl*>(p),
                                                     &TTabSheet::staticMetaObject, "ts2", "Caption"),
              nullptr);
    try {
        TVclUtils::CreateControlByClassAndName(&form, &form, &TPanel::staticMetaObject, "PNL1", "");
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Component with name PNL1 already exists");
    }
    // The platform's naming rules still apply to a definition's name.
    EXPECT_THROW(CreateControl(&form, &form, "1bad:TPanel"), Exception);
}

TEST_F(Registered, PropertyLinesCountWhatWasWritten)
{
    TForm form;
    TControl* label = CreateControl(&form, &form, "lbl:TLabel");
    auto props = Lines({"$Children", "a:b=c", "Caption", "Font.Size=10", "Caption=Hello", "Align=alMiddle",
                        "Tag='7'", "=5", "Nothing=1", "Align=alBottom"});
    EXPECT_EQ(LoadControlProps(label, props.get()), 3);
    EXPECT_EQ(label->Font()->Size(), 10);
    EXPECT_EQ(label->Caption(), "Hello");
    EXPECT_EQ(label->Align(), alBottom); // the line after the refused one still applied
    EXPECT_EQ(label->Tag(), 0);
    EXPECT_EQ(LoadControlProps(nullptr, props.get()), 0);
}

TEST_F(Registered, GeneratedNames)
{
    TForm form;
    form.SetName("Form1");
    EXPECT_EQ(TVclUtils::GetValidComponentName(&form, "TPanel", ""), "Panel1");
    TVclUtils::CreateControlByClassAndName(&form, &form, &TPanel::staticMetaObject, "Panel1", "");
    EXPECT_EQ(TVclUtils::GetValidComponentName(&form, "TPanel", ""), "Panel2");
    EXPECT_EQ(TVclUtils::GetValidComponentName(&form, "TPanel", "pnlFree"), "pnlFree");
    EXPECT_EQ(TVclUtils::GetValidComponentName(nullptr, "TForm", ""), "Form2"); // the live form is global
    auto items = Lines({"Item1"});
    EXPECT_EQ(TVclUtils::GetUniqueName(items.get(), "Item", ""), "Item2");
    EXPECT_EQ(TVclUtils::GetUniqueName(items.get(), "Item", "Other"), "Other");
    EXPECT_EQ(TVclUtils::GetUniqueName(&form, "Panel", "panel1"), "Panel2");
    EXPECT_EQ(TVclUtils::GetUniqueName(static_cast<QObject*>(nullptr), "Form", ""), "Form2");
}

TEST_F(Registered, QueryListTreeBuildsPagesAndIndexPaths)
{
    TQueryList tree;
    tree.ImportFromStrWithTabs("pgcMain:TPageControl\n\tAlign=alClient\n\t$Children\n\t\ttsFirst:TTabSheet\n"
                               "\t\t\tCaption=First\n",
                               false);
    TForm form;
    form.SetBounds(0, 0, 400, 300);
    TQueryUtils::LoadControlTree(&form, &form, &tree);
    auto* pgc = qobject_cast<TPageControl*>(form.FindComponent("pgcMain"));
    ASSERT_NE(pgc, nullptr);
    EXPECT_EQ(pgc->Align(), alClient);
    EXPECT_EQ(pgc->BoundsRect(), QRect(0, 0, 400, 300));
    ASSERT_EQ(pgc->PageCount(), 1);
    EXPECT_EQ(pgc->Pages(0)->Caption(), "First");
    EXPECT_EQ(pgc->Pages(0)->Owner(), pgc); // names are unique per built control
}

TEST_F(Registered, PageTreeLoadersAlternateAndReportOwners)
{
    TQueryList tree;
    tree.ImportFromStrWithTabs("p1:TPanel\n\t$Children\n\t\tp2:TPanel\n\t\t\t$Children\n\t\t\t\tl:TLabel\n"
                               "e:TEdit\n",
                               false);
    TForm form;
    QStringList seen;
    TQueryUtils::LoadPageTree(&form, &form, &tree, [&](QObject* o) { seen << o->objectName(); });
    EXPECT_EQ(seen,
              (QStringList{"", "p2"})); // the top owner, then windowed controls reached through LoadPages
    ASSERT_NE(FindOwnedComponent(form.FindComponent("p1"), "p2"), nullptr);
    EXPECT_NE(form.FindComponent("e"), nullptr);
}

TEST_F(NestedPages, IndexTreeFlattensToPaths)
{
    TQueryList tree;
    TQueryUtils::FillWithChildrenEx(pgc, &tree, {&TTabSheet::staticMetaObject}, false);
    TStringList lines;
    TQueryUtils::FillWithObjects(&tree, &lines, u'-');
    ASSERT_EQ(lines.Count(), 4);
    EXPECT_EQ(lines.ToStringList(), (QStringList{"0", "1-0", "1-1", "2"}));
    EXPECT_EQ(lines.QObjects(0), s[0]);
    EXPECT_EQ(lines.QObjects(1), i[0]);
    EXPECT_EQ(lines.QObjects(3), s[2]);
    EXPECT_EQ(tree.Get(0), ObjectHandleText(s[0]));
    TStringList none;
    TQueryList empty;
    TQueryUtils::FillWithObjects(&empty, &none, u'-');
    EXPECT_EQ(none.Count(), 0);
}

TEST_F(NestedPages, WalksAndSearches)
{
    auto* button = new TButton(&form);
    button->SetName("btnGo");
    button->SetParent(i[1]);
    EXPECT_EQ(TVclUtils::GetNestedChildrenCount(button), 1);
    EXPECT_EQ(TVclUtils::GetNestedChildrenCount(pgc), 8);
    EXPECT_EQ(TVclUtils::FindControlByName(&form, "btnGo"), button);
    EXPECT_EQ(TVclUtils::FindControlByName(&form, "BTNGO"), nullptr);
    EXPECT_EQ(TVclUtils::FirstChildOfName(i[1], "BTNGO"), button);
    EXPECT_EQ(TVclUtils::FirstChildOfClassName(i[1], "tbutton"), button);
    EXPECT_EQ(TVclUtils::FirstChildOfClass(nullptr, &TButton::staticMetaObject), nullptr);
    EXPECT_EQ(TVclUtils::FindControlByClass(pgc, &TPageControl::staticMetaObject), pgc);
    EXPECT_EQ(TVclUtils::GetFirstChild(pgc, true), nullptr);
    EXPECT_EQ(TVclUtils::GetFirstChild(pgc, false), s[0]);
    EXPECT_EQ(TVclUtils::GetFirstChild(i[1], true), button);

    int visits = 0;
    TVclUtils::EnumChildrenWithLevel(
        pgc, [&](TControl*) { ++visits; }, 0, 1);
    EXPECT_EQ(visits, 3);
    visits = 0;
    TVclUtils::EnumChildrenWithLevel(
        pgc, [&](TControl*) { ++visits; }, 0, 0);
    EXPECT_EQ(visits, 0);

    EXPECT_EQ(TVclUtils::FirstParentOfClass(button, {&TPageControl::staticMetaObject}), inner);
    // The owner stops the walk even when a parent beyond it would match.
    EXPECT_EQ(TVclUtils::FirstParentOfClass(button, {&TForm::staticMetaObject}, s[1]), s[1]);
    EXPECT_EQ(TVclUtils::IndexOfType(button, {&TPanel::staticMetaObject, &TWinControl::staticMetaObject}), 1);
    button->SetTag(42);
    EXPECT_EQ(TVclUtils::FindComponentByTag(&form, 42), button);
    EXPECT_EQ(TVclUtils::FindParentForm(button), &form);
}

TEST_F(NestedPages, ActivePagesAreRecordedAndReplayed)
{
    pgc->SetActivePage(s[1]);
    inner->SetActivePage(i[0]);
    EXPECT_EQ(TVclUtils::GetActivePageStepDownArray(pgc), (TIntegerDynArray{1, 0}));
    EXPECT_EQ(TVclUtils::GetLastActivePage(&form), i[0]); // starts at the first page control inside
    auto* button = new TButton(&form);
    button->SetParent(i[1]);
    EXPECT_EQ(TVclUtils::GetBackStepDownArray(button), (TIntegerDynArray{1, 1}));
    EXPECT_EQ(TVclUtils::GetBackStepDownArray(s[0]), (TIntegerDynArray{0}));

    TPageControl bare(nullptr);
    EXPECT_EQ(TVclUtils::GetLastActivePage(&bare), nullptr);
}

TEST_F(Registered, BackStepsOfAButtonOnAnInnerPage)
{
    TForm form;
    auto* main = static_cast<TPageControl*>(TVclUtils::CreateStdPageControl(&form, &form, "", ""));
    auto* first = static_cast<TWinControl*>(TVclUtils::CreateStdPageControl(&form, main, "", "A"));
    auto* inner = static_cast<TPageControl*>(TVclUtils::CreateStdPageControl(&form, first, "", ""));
    TVclUtils::CreateStdPageControl(&form, inner, "", "B0");
    auto* second = static_cast<TWinControl*>(TVclUtils::CreateStdPageControl(&form, inner, "", "B1"));
    auto* button = new TButton(&form);
    button->SetParent(second);
    EXPECT_EQ(TVclUtils::GetBackStepDownArray(button), (TIntegerDynArray{0, 1}));
}

TEST_F(Registered, PageWalkMatchesTheDescriptionLayout)
{
    TForm form;
    auto* pgc = static_cast<TPageControl*>(TVclUtils::CreateStdPageControl(&form, &form, "", ""));
    auto* s0 = TVclUtils::CreateStdPageControl(&form, pgc, "", "a");
    auto* s1 = TVclUtils::CreateStdPageControl(&form, pgc, "", "b");
    using Visit = std::tuple<QObject*, int, int>;
    std::vector<Visit> visits;
    auto record = [&](QObject* o, int index, int level) { visits.emplace_back(o, index, level); };
    TVclUtils::EnumControlPages(pgc, nullptr, record, true);
    EXPECT_EQ(visits, (std::vector<Visit>{{pgc, 0, 0}, {nullptr, -1, 1}, {s0, 0, 2}, {s1, 1, 2}}));
    visits.clear();
    TVclUtils::EnumControlPages(pgc, nullptr, record, false);
    EXPECT_EQ(visits, (std::vector<Visit>{{pgc, 0, 0}, {s0, 0, 1}, {s1, 1, 1}}));
    visits.clear();
    TVclUtils::EnumControlPages(&form, nullptr, record, false); // no page function for a form
    EXPECT_TRUE(visits.empty());
}

TEST(VclUtilsLayout, SavedPlacementsAndBounds)
{
    TForm form;
    QString text = "40,0,1,-1,-1,-1,-1,10,10,300,200";
    EXPECT_FALSE(TVclUtils::SaveLoadWindowPos(text, &form, false));
    text = "44,0,1,-1,-1,-1,-1,10,20,310,220";
    EXPECT_TRUE(TVclUtils::SaveLoadWindowPos(text, &form, false));
    EXPECT_EQ(form.geometry(), QRect(10, 20, 300, 200));
    QString saved;
    ASSERT_TRUE(TVclUtils::SaveLoadWindowPos(saved, &form, true));
    EXPECT_EQ(saved, "44,0,1,-1,-1,-1,-1,10,20,310,220");
    text = "44,0,1";
    EXPECT_FALSE(TWinUtils::LoadHandleSizeAndState(&form, text));
    EXPECT_THROW(TWinUtils::LoadHandleSizeAndState(&form, "44,0,1,-1,-1,-1,-1,a,20,310,220"), Exception);

    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(5, 5, 21, 21);
    QString bounds = "unchanged";
    EXPECT_TRUE(TVclUtils::SaveLoadControlPos(bounds, panel, true));
    EXPECT_EQ(bounds, "5,5,26,26");
    panel->SetBounds(5, 5, 20, 100);
    bounds = "unchanged";
    EXPECT_FALSE(TVclUtils::SaveLoadControlPos(bounds, panel, true));
    EXPECT_EQ(bounds, "unchanged");
    bounds = "5,5,200,150";
    EXPECT_TRUE(TVclUtils::SaveLoadControlPos(bounds, panel, false));
    EXPECT_EQ(panel->BoundsRect(), QRect(QPoint(20, 20), QPoint(199, 149)));
    bounds = "";
    EXPECT_FALSE(TVclUtils::SaveLoadControlPos(bounds, panel, false));
    bounds = "0,0,15,100";
    EXPECT_FALSE(TVclUtils::SaveLoadControlPos(bounds, panel, false));
}

TEST(VclUtilsLayout, CentringAndSpreading)
{
    TForm form;
    auto* row = new TPanel(&form);
    row->SetParent(&form);
    row->SetBounds(0, 0, 300, 400);
    TControlArray buttons;
    for (int n = 0; n < 3; ++n) {
        auto* b = new TButton(&form);
        b->SetParent(row);
        b->SetWidth(60);
        buttons << b;
    }
    EXPECT_EQ(TVclUtils::CenterControlsHoriz(row, buttons, false), 3);
    EXPECT_EQ(buttons[0]->Left(), 30);
    EXPECT_EQ(buttons[1]->Left(), 120);
    EXPECT_EQ(buttons[2]->Left(), 210);
    buttons[0]->SetVisible(false);
    EXPECT_EQ(TVclUtils::CenterControlsHoriz(row, buttons, false), 2);
    EXPECT_EQ(buttons[1]->Left(), 60);
    EXPECT_EQ(buttons[2]->Left(), 180);
    row->SetWidth(122);
    EXPECT_EQ(TVclUtils::CenterControlsHoriz(row, buttons, true), 0); // no room

    auto* column = new TPanel(&form);
    column->SetParent(&form);
    column->SetBounds(0, 0, 100, 400);
    std::vector<TControl*> items;
    for (int top : {50, 10, 90}) {
        auto* e = new TEdit(&form);
        e->SetParent(column);
        e->SetBounds(0, top, 50, 40);
        items.push_back(e);
    }
    TVclUtils::SpreadControlsWithEqualIntervals(column, false, -1);
    EXPECT_EQ(items[1]->Top(), 70);
    EXPECT_EQ(items[0]->Top(), 180);
    EXPECT_EQ(items[2]->Top(), 290);
}

TEST(VclUtilsLayout, StatusPanelsAndTexts)
{
    TForm form;
    auto* bar = new TStatusBar(&form);
    bar->SetParent(&form);
    EXPECT_EQ(TVclUtils::IndexOfPanelUnderMouse(bar, 10), -1);
    bar->AddPanel(100);
    bar->AddPanel(50);
    EXPECT_EQ(TVclUtils::IndexOfPanelUnderMouse(bar, 50), 0);
    EXPECT_EQ(TVclUtils::IndexOfPanelUnderMouse(bar, 100), 1);
    EXPECT_EQ(TVclUtils::IndexOfPanelUnderMouse(bar, 500), 1);
    bar->SetSimplePanel(true);
    EXPECT_EQ(TVclUtils::IndexOfPanelUnderMouse(bar, 500), 0);
    bar->SetSimplePanel(false);
    auto* progress = new TProgressBar(&form);
    TVclUtils::InsertProgressInStatusBar(progress, bar, 1, clRed);
    EXPECT_EQ(progress->Parent(), bar);
    EXPECT_EQ(progress->Left(), 100);
    EXPECT_EQ(progress->BarColor(), clRed);

    EXPECT_EQ(TVclUtils::MaxTextWidth(QStringList{}, form.Font()), -1);
    TStringList empty;
    EXPECT_EQ(TVclUtils::MaxTextWidth(&empty, form.Font()), -1);
    EXPECT_GT(TVclUtils::MaxTextWidth(QStringList{"i", "WWWW"}, form.Font()),
              TVclUtils::GetTextWidth("i", form.Font()));
    const QString centred = TVclUtils::CenterCaptionByFont(form.Font(), "OK", 200, true);
    EXPECT_TRUE(centred.startsWith(' '));
    EXPECT_TRUE(centred.endsWith(' '));
    EXPECT_LE(TVclUtils::GetTextWidth(centred, form.Font()), 200);
    EXPECT_EQ(TVclUtils::CenterCaptionByFont(form.Font(), "OK", 5, false), "OK");
}

// A settings page described as a query list is built in a form; the active page path recorded
// there is replayed on a rebuilt form, and a keyed text is shown through the message-box service.
TEST_F(Registered, SettingsPageEndToEnd)
{
    const QString description = "pgcSettings:TPageControl\n"
                                "\tAlign=alClient\n"
                                "\t$Children\n"
                                "\t\ttsPort:TTabSheet\n"
                                "\t\t\tCaption=Port\n"
                                "\t\ttsDevice:TTabSheet\n"
                                "\t\t\tCaption=Device\n"
                                "\t\t\t$Children\n"
                                "\t\t\t\tgbAddress:TGroupBox\n"
                                "\t\t\t\t\tCaption=Address\n"
                                "\t\t\t\t\tAlign=alTop\n"
                                "\t\t\t\t\tHeight=80\n"
                                "\t\t\t\t\t$Children\n"
                                "\t\t\t\t\t\tlblAddr:TLabel\n"
                                "\t\t\t\t\t\t\tCaption=Slave address\n"
                                "\t\t\t\t\t\t\tFont.Size=10\n"
                                "\t\t\t\t\t\tedtAddr:TEdit\n"
                                "\t\t\t\t\t\t\tLeft=100\n"
                                "\t\t\t\t\t\t\tText=17\n";
    auto build = [&](TForm& form) {
        TQueryList tree;
        tree.ImportFromStrWithTabs(description, false);
        form.SetBounds(0, 0, 500, 350);
        TQueryUtils::LoadControlTree(&form, &form, &tree);
        return qobject_cast<TPageControl*>(form.FindComponent("pgcSettings"));
    };
    TIntegerDynArray path;
    {
        TForm form;
        TPageControl* pgc = build(form);
        ASSERT_NE(pgc, nullptr);
        ASSERT_EQ(pgc->PageCount(), 2);
        auto* edit = qobject_cast<TEdit*>(TVclUtils::FindControlByName(pgc, "edtAddr"));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->Text(), "17");
        EXPECT_EQ(qobject_cast<TLabel*>(TVclUtils::FindControlByName(pgc, "lblAddr"))->Font()->Size(), 10);
        EXPECT_EQ(TVclUtils::FindControlByName(pgc, "gbAddress")->Width(), pgc->Pages(1)->Width());
        pgc->TabBar()->setCurrentIndex(1); // the user picks the second sheet
        path = TVclUtils::GetActivePageStepDownArray(pgc);
        EXPECT_EQ(path, TIntegerDynArray{1});
    }
    TForm rebuilt;
    TPageControl* pgc = build(rebuilt);
    ASSERT_NE(pgc, nullptr);
    EXPECT_EQ(pgc->ActivePageIndex(), 0);
    TWinControl* pager = pgc;
    for (int index : path) { // select the recorded indexes level by level
        auto* pages = qobject_cast<TPageControl*>(
            TVclUtils::FindControlByClass(pager, &TPageControl::staticMetaObject));
        ASSERT_NE(pages, nullptr);
        pages->SetActivePageIndex(index);
        pager = pages->ActivePage();
    }
    EXPECT_EQ(pgc->ActivePage()->Caption(), "Device");
    EXPECT_TRUE(TVclUtils::FindControlByName(pgc, "edtAddr")->isVisibleTo(pgc));

    TScopedRecordingMessageBoxes boxes;
    const TStrStrFunc lang = [](const QString& key) {
        return key == "MainProg\\ExecRequestError" ? QString("Request|The request failed: %s") : QString();
    };
    TDialogUtils::ShowCustomInfoDialogEx("MainProg\\ExecRequestError", "read 0x43", lang, dlgError);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "Request");
    EXPECT_EQ(boxes.Requests()[0].Text, "The request failed: read 0x43");
    EXPECT_EQ(boxes.Requests()[0].Icon(), MB_ICONERROR);
}
