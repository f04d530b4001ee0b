#include "TVclUtils.h"

#include "ExtCtrls.h"
#include "ObjectHandles.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "TreeView.h"
#include "uRegExpUtils.h"

#include <gtest/gtest.h>

namespace {

TEST(VclDescribe, PropertyTextsOfOneKind)
{
    TEdit e;
    e.SetName("e1");
    EXPECT_EQ(TVclUtils::GetPropTypeValueStr(&e, cptName, u':', false), "Name:e1");
    TEdit unnamed;
    EXPECT_EQ(TVclUtils::GetPropTypeValueStr(&unnamed, cptName, u':', false), "Name:$Empty");
    EXPECT_EQ(TVclUtils::GetPropTypeValueStr(&e, cptColor, u':', true), "");
    EXPECT_EQ(TVclUtils::GetPropTypeValueStr(&e, cptColor, u':', false), "Color:");
    EXPECT_EQ(TVclUtils::GetPropTypeValueStr(nullptr, cptName, u':', false), "");
    // a property the control lacks is empty, not an error
    EXPECT_EQ(TVclUtils::GetPropTypeValueStr(&e, cptCaption, u'=', true), "");
    // objects are written as handle texts
    EXPECT_EQ(TVclUtils::GetPropTypeValueStr(&e, cptParent, u'=', true), "");
    TPanel p;
    auto* child = new TEdit(&p);
    child->SetParent(&p);
    EXPECT_EQ(TVclUtils::GetPropTypeValueStr(child, cptParent, u'=', true), "Parent=" + ObjectHandleText(&p));
    EXPECT_EQ(TVclUtils::GetPropTypeValueStr(child, cptOwner, u'=', true), "Owner=" + ObjectHandleText(&p));
    EXPECT_EQ(TVclUtils::GetPropTypeValueStr(child, cptHandle, u'=', true),
              "Handle=" + ObjectHandleText(child));
    EXPECT_EQ(TVclUtils::GetMinControlInfo(&e), "e1:TEdit");
    EXPECT_EQ(TVclUtils::GetMinControlInfo(nullptr), "<Empty:Empty>");
}

TEST(VclDescribe, PropertyStringsAndLists)
{
    TEdit e;
    e.SetBounds(10, 20, 100, 30);
    EXPECT_EQ(TVclUtils::GetControlPropStr(&e, {cptCoord, cptSize}, "  ", u'='),
              "  Coord=x: 10; y: 20\r\n  Size=w: 100; h: 30");
    EXPECT_EQ(TVclUtils::GetControlPropStr(&e, {cptPlace}, "", u'='), "Place=x: 10; y: 20; w: 100; h: 30");

    TComboBox cbx;
    cbx.SetName("cbx");
    cbx.Items()->Add("a");
    cbx.Items()->Add("b");
    TStringList l;
    TVclUtils::GetControlPropList(&cbx, {cptItems, cptName}, &l, 0, u':', true, true);
    EXPECT_EQ(l.ToStringList(), QStringList({"cbx:TComboBox", "\tItems", "\t\ta", "\t\tb"}));
}

TEST(VclDescribe, ValueListsNumberListedComponentsOnly)
{
    TPanel owner;
    for (const char* name : {"c1", "c2", "c3", "c4", "c5"}) {
        auto* l = new TLabel(&owner);
        l->SetName(name);
        l->SetCaption(QString(name) == "c2" ? "" : "cap");
    }
    // two listed before the third one
    QStringList values;
    EXPECT_EQ(TVclUtils::CollectPropValues(owner.Components(2), {"@Local", "Name", "@Total", "@x"}, values,
                                           true, false, 3, 3),
              4);
    EXPECT_EQ(values, QStringList({"@Local=00000003", "Name=c3", "@Total=00000003", "@x=x"}));

    TStringList lines;
    EXPECT_EQ(TVclUtils::CollectComponentCaptionsEx(&owner, &lines, nullptr, u';', false, true,
                                                    "@Local;Caption", nullptr),
              5);
    // an item whose every value is empty is not listed and does not advance "@Local"
    TStringList captions;
    EXPECT_EQ(TVclUtils::CollectComponentCaptionsEx(&owner, &captions, nullptr, u';', false, false, "Caption",
                                                    nullptr),
              4);
    EXPECT_EQ(captions.QObjects(1), owner.Components(2));
    TStringList numbered;
    QList<int> progress;
    TVclUtils::CollectComponentCaptionsEx(
        &owner, &numbered, [](QObject*, QStringList& v) { return v[1] == "'cap'"; }, u'|', false, true,
        "@Local;Caption;@Total", [&progress](int v) { progress << v; });
    EXPECT_EQ(numbered.ToStringList(),
              QStringList({"'00000001'|'cap'|'00000001'", "'00000002'|'cap'|'00000003'",
                           "'00000003'|'cap'|'00000004'", "'00000004'|'cap'|'00000005'"}));
    EXPECT_EQ(progress, QList<int>({-5, 1, 2, 3, 4, 5}));
}

TEST(VclDescribe, CaptionTasksAndControlTrees)
{
    TPanel panel;
    panel.SetName("pnl");
    auto* lbl1 = new TLabel(&panel);
    lbl1->SetName("lbl1");
    lbl1->SetCaption("A");
    lbl1->SetParent(&panel);
    auto* lbl2 = new TLabel(&panel);
    lbl2->SetName("lbl2");
    lbl2->SetCaption("B");
    lbl2->SetParent(&panel);
    auto* edit = new TEdit(&panel);
    edit->SetName("ed");
    edit->SetText("Ток");
    edit->SetParent(&panel);

    const QString tree = TVclUtils::GetParentTreeStr(
        &panel, [](TControl* c) { return c->objectName() != "ed"; }, "", "", TSaveParentProps{spCaption},
        spName, false);
    EXPECT_EQ(tree.split("\r\n", Qt::SkipEmptyParts),
              QStringList({"lbl1", "\tCaption", "\t\tA", "lbl2", "\tCaption", "\t\tB"}));

    // The same tree, with the panel's own node first, shown in a tree view.
    TTreeView view;
    view.Items()->Add(nullptr, "old node");
    TVclUtils::GetTreeOfControl(&view, &panel, nullptr, "", "-", TSaveParentProps{spCaption}, spName, true);
    QStringList nodes;
    for (int i = 0; i < view.Items()->Count(); ++i)
        nodes << QString(view.Items()->Item(i)->Level(), u'>') + view.Items()->Item(i)->Text();
    EXPECT_EQ(nodes, QStringList({"pnl", ">Caption", ">>-", ">lbl1", ">>Caption", ">>>A", ">lbl2",
                                  ">>Caption", ">>>B", ">ed", ">>Caption", ">>>-"}));

    lbl2->SetCaption("Ток фазы");
    TVclUtils::ReplaceCaptionsOfControls(&panel, {TRegExTask::Create("Ток", "Current")});
    EXPECT_EQ(lbl2->Caption(), "Current фазы");
    EXPECT_EQ(lbl1->Caption(), "A");
    EXPECT_EQ(edit->Text(), "Ток"); // no caption property

    TStringList lines;
    EXPECT_EQ(TVclUtils::CollectControlCaptionsEx(&panel, &lines, nullptr, u';', false, false, "Name;Caption",
                                                  nullptr),
              4);
    EXPECT_EQ(lines[1], "lbl1;A");
}

} // namespace
