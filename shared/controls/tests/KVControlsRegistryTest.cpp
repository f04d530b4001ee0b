/*
 * Checks that register controls can be created from their class names and set up through published
 * properties, and that an editor and its caption label stay together. The same property calls are
 * run on each of the three editors to show that binding, label and width behave alike. Label
 * positions are checked relative to the label's own size, so they do not depend on the font.
 */
#include "KVControlsTestSupport.h"
#include "StdCtrls.h"
#include "TKVSpinEdit.h"
#include "TypInfo.h"

#include <memory>

// Frame builders make the controls by class name and set their published properties by name.
TEST(KVControlsRegistry, ControlsByNameWithPublishedProperties)
{
    for (const char* name : {"TKVRegLable", "TKVRegImage", "TKVRegDI", "TKVRegKL", "TKVRegVD", "TKVSpinEdit",
                             "TKVComboBox", "TKVEdit", "TKVGrid"})
        EXPECT_NE(GetClass(name), nullptr) << name;
    TKVBench B;
    // Created without an owner, so the smart pointer frees it. That happens before the bench goes,
    // as the bench is declared first.
    std::unique_ptr<QObject> obj(CreateComponent(GetClass("TKVSpinEdit"), nullptr));
    SetPropValue(obj.get(), "RegName", "NUM");
    // An enumeration property accepts the name of its value as text.
    SetPropValue(obj.get(), "RegCaptionPosition", "lpAbove");
    SetPropValue(obj.get(), "ReadOnly", true);
    SetPropValue(obj.get(), "MBLetterAutoFill", QVariant::fromValue(static_cast<QObject*>(&B.Group)));
    auto* spin = qobject_cast<TKVSpinEdit*>(obj.get());
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->RegName(), "NUM");
    EXPECT_EQ(spin->RegCaptionPosition(), lpAbove);
    EXPECT_TRUE(spin->ReadOnly());
    EXPECT_EQ(B.Group.ControlList().Items(), QList<QObject*>{spin});
}

// The caption label sits beside its editor on the same parent and follows it.
TEST(KVControlsRegistry, CaptionLabelFollowsItsEditor)
{
    TKVBench B;
    auto* spin = new TKVSpinEdit(&B.Form);
    spin->setObjectName("seLimit");
    spin->SetParent(&B.Form);
    spin->SetBounds(200, 50, 100, 21);
    spin->SetRegName("LIMIT");
    TLabel* label = spin->RegCaption();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->objectName(), "lblseLimit");
    EXPECT_EQ(label->Parent(), &B.Form);
    EXPECT_EQ(label->Caption(), "LIMIT");
    // By default the label stands to the left with a gap of 5, so its right edge is at 195. It is
    // centred on the editor's height.
    EXPECT_EQ(label->Left() + label->Width() + 5, 200);
    EXPECT_EQ(label->Top(), 50 + (21 - label->Height()) / 2);
    spin->SetRegCaptionPosition(lpAbove);
    // Above the editor the same gap applies vertically: the label's bottom is at 45 and its right
    // edge at 300, in line with the editor.
    EXPECT_EQ(label->Top(), 50 - label->Height() - 5);
    EXPECT_EQ(label->Left(), 200 + 100 - label->Width()); // right-justified
    spin->SetTop(80);
    EXPECT_EQ(label->Top(), 80 - label->Height() - 5);
    spin->SetEnabled(false);
    EXPECT_FALSE(label->Enabled());
    spin->setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(label->layoutDirection(), Qt::RightToLeft);
    spin->SetVisible(false);
    EXPECT_FALSE(label->Visible());
    spin->SetVisible(true);
    spin->SetShowRegCaption(false);
    EXPECT_FALSE(label->Visible());
    delete label; // freed from outside: the editor forgets it
    EXPECT_EQ(spin->RegCaption(), nullptr);
    // Renaming the register would normally update the label, so this must cope with having none.
    // The width is then the editor's 100 alone.
    spin->SetRegName("OTHER");
    EXPECT_EQ(spin->MBWidth(), 100);
}

// The three register editors share their binding and caption label; each must reach it through the
// properties the frame texts name, whatever control it is built on.
TEST(KVControlsRegistry, EveryEditorBindsAndCarriesItsLabelByProperties)
{
    for (const char* name : {"TKVEdit", "TKVSpinEdit", "TKVComboBox"}) {
        SCOPED_TRACE(name);
        TKVBench B;
        auto* editor = qobject_cast<TControl*>(CreateComponent(GetClass(name), &B.Form));
        ASSERT_NE(editor, nullptr);
        editor->SetParent(&B.Form);
        editor->SetBounds(300, 40, 80, 21);
        SetPropValue(editor, "RegName", "X,MODE");
        SetPropValue(editor, "RegCaptionIdent", 300); // kept within 0..255
        SetPropValue(editor, "MBLetterAutoFill", QVariant::fromValue(static_cast<QObject*>(&B.Group)));
        EXPECT_EQ(GetPropValue(editor, "RegCaptionIdent").toInt(), 255);
        EXPECT_EQ(qobject_cast<IMBAutoFill*>(editor)->MBRegNames(), "X,MODE");
        EXPECT_EQ(B.Group.ControlList().Items(), QList<QObject*>{editor});

        auto* label = qobject_cast<TLabel*>(GetPropValue(editor, "RegCaption", false).value<QObject*>());
        ASSERT_NE(label, nullptr);
        // No type information was given, so the label shows the register names as written.
        EXPECT_EQ(label->Caption(), "X,MODE");
        // The indent of 300 was cut to 255, which puts the label's right edge at 45.
        EXPECT_EQ(label->Left() + label->Width() + 255, 300);
        // The reported width is editor plus label; the gap between them is not counted.
        EXPECT_EQ(qobject_cast<IMBSize*>(editor)->MBWidth(), 80 + label->Width());
        SetPropValue(editor, "ShowRegCaption", false);
        EXPECT_FALSE(label->Visible());

        // The bench outlives the editor within each round, so the group's list can still be read.
        delete editor;
        EXPECT_TRUE(B.Group.ControlList().Items().isEmpty());
    }
}
