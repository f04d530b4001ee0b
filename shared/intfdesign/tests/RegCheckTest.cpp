/*
 * Checks a check box bound to one bit of a byte buffer. A selection record gives the box its bit,
 * title and binding, the test control manager loads it from the buffer, and clicks then travel
 * back by direct save or by an explicit save. The fixture holds buffer, page, manager and box
 * together, and tests change the buffer behind the box to see what a reload reports. The remaining
 * tests need no manager: label and bounds behaviour, and the label spacing kept in form text.
 */
#include "FormStreaming.h"
#include "TestCtlManager.h"
#include "uRegForm.h"
#include "TStrings.h"
#include "uRegCheck.h"
#include "uRegCombo.h"
#include "uRegPageControls.h"

#include <QCheckBox>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace RegCheckTest_impl {

// Builds a one-byte "bin" description at offset 1, so the bound byte is buf[1] in the fixture. The
// choices are left to the caller, because their number and text are what the tests vary.
TSelectionRec BinRec(const QStringList& choices)
{
    TSelectionRec rec;
    rec.ItemPath = "Buf\\Flags";
    rec.ItemType = "bin";
    rec.ItemCaption = "Flags";
    rec.ItemOffset = 1;
    rec.ItemSize = 1;
    rec.Choices = choices;
    return rec;
}

// A check box on bit 2 of byte 1 of a four-byte buffer, registered with a page's control manager.
struct TCheckFixture
{
    explicit TCheckFixture(bool direct)
    {
        mgr.SetDirectSave(direct);
        // The manager works on the vector's own memory: tests write to buf and see it on the next
        // load. The vector must therefore not be resized after this call.
        mgr.AddSource("Buf", buf.data(), int(buf.size()));
        box = new TRegCheck(&page);
        box->SetParent(&page);
        box->SetName("chk");
        box->AcceptSelectionRec(BinRec({"2=Защита [Пуск]"}));
    }
    // The buffer outlives the manager: a manager going away saves what is still marked changed.
    std::vector<std::uint8_t> buf{0x00, 0x04, 0x00, 0x00};
    TRegForm page;
    TTestCtlManager mgr;
    // Owned by the page, which deletes it, so the fixture does not.
    TRegCheck* box;
};

} // namespace RegCheckTest_impl

TEST(RegCheck, DescriptionGivesBitTitleAndBindingOrKeepsTheError)
{
    using namespace RegCheckTest_impl;
    TRegCheck box;
    box.AcceptSelectionRec(BinRec({"2=Защита [Пуск]"}));
    EXPECT_EQ(box.GetLastErrorMessage(), "");
    EXPECT_EQ(box.BitIndex(), 2);
    // The text in brackets becomes the bit name and is cut out of the title. The space before the
    // bracket stays, so the expected title ends with one.
    EXPECT_EQ(box.GetTitle(), "Защита ");
    EXPECT_EQ(box.BitName(), "Пуск");
    EXPECT_EQ(box.Template(), "Buf\\Flags");
    EXPECT_EQ(box.DataOffset(), 1);

    TRegCheck plain;
    plain.AcceptSelectionRec(BinRec({"5=Alarm"}));
    EXPECT_EQ(plain.GetTitle(), "Alarm");
    EXPECT_EQ(plain.BitName(), "");

    TRegCheck two;
    two.AcceptSelectionRec(BinRec({"1=A", "2=B"}));
    // The error is kept on the box and not thrown. Nothing of the faulty record is applied, so
    // binding and title are still empty.
    EXPECT_EQ(two.GetLastErrorMessage(), "Item Count should be exactly 1");
    EXPECT_EQ(two.Template(), "");
    EXPECT_EQ(two.GetTitle(), "");
}

TEST(RegCheck, SquareBoxLabelClickAndCurIndex)
{
    TWinControl parent;
    TRegCheck box;
    box.SetName("chkRun");
    EXPECT_EQ(box.GetTitle(), "chkRun") << "an empty title takes the new name";
    box.SetParent(&parent);
    box.SetBounds(0, 0, 80, 17);
    // The first SetBounds takes the height as the width, so 80 by 17 becomes 17 by 17. The same
    // call afterwards is obeyed as given.
    EXPECT_EQ(box.Width(), 17);
    box.SetBounds(0, 0, 80, 17);
    EXPECT_EQ(box.Width(), 80) << "only the first bounds are made square";
    EXPECT_EQ(box.Text(), "") << "the title is the label";

    // The label passes its click on to the box, and that click obeys AutoCheck just as the switch
    // says: ignored when off, toggling when on.
    box.SetAutoCheck(false);
    box.EditLabel()->Click();
    EXPECT_FALSE(box.Checked());
    box.SetAutoCheck(true);
    box.EditLabel()->Click();
    EXPECT_TRUE(box.Checked());

    box.SetCurIndex(5);
    EXPECT_TRUE(box.Checked());
    box.SetCurIndex(0);
    EXPECT_FALSE(box.Checked());
    // -1 ticks the box as 5 does. It is not read as "nothing chosen", unlike the index handling of
    // other controls.
    box.SetCurIndex(-1);
    EXPECT_TRUE(box.Checked());
}

TEST(RegCheck, LoadShowsTheBitAndIsNotAChange)
{
    using namespace RegCheckTest_impl;
    TCheckFixture f(false);
    f.mgr.RegisterAll({f.box});
    EXPECT_TRUE(f.box->IsLoaded());
    // buf[1] starts as 0x04, which is bit 2 set, so loading ticks the box. That tick comes from
    // the data and must not be listed as a change.
    EXPECT_TRUE(f.box->Checked());
    EXPECT_TRUE(f.mgr.Changed().isEmpty());

    // The same bit again: nothing runs; a changed bit: one change, reported with the box.
    f.box->LoadBySource(*f.mgr.SourceOf(f.box), false);
    EXPECT_TRUE(f.mgr.Changed().isEmpty());
    // Clears bit 2 behind the box, so the next load finds a state different from the one shown.
    f.buf[1] = 0x00;
    f.box->LoadBySource(*f.mgr.SourceOf(f.box), false);
    EXPECT_FALSE(f.box->Checked());
    ASSERT_EQ(f.mgr.Changed().size(), 1);
    EXPECT_EQ(f.mgr.Changed().first(), f.box);
}

TEST(RegCheck, CancelReturnsToTheLoadedOrSavedState)
{
    using namespace RegCheckTest_impl;
    TCheckFixture f(false);
    f.mgr.RegisterAll({f.box});
    f.box->CheckBox()->click(); // the user unticks
    EXPECT_FALSE(f.box->Checked());
    f.mgr.CancelChangedData();
    EXPECT_TRUE(f.box->Checked());

    f.box->CheckBox()->click();
    f.mgr.SaveChangedData();
    EXPECT_EQ(f.buf[1], 0x00);
    f.box->CheckBox()->click();
    // Saving moves the point that cancel returns to: the box was loaded ticked but saved unticked,
    // so cancel now gives unticked, and the byte stays 0x00.
    f.mgr.CancelChangedData();
    EXPECT_FALSE(f.box->Checked()) << "back to the saved state";
    EXPECT_EQ(f.buf[1], 0x00);
}

TEST(RegCheck, DirectModeWritesAtOnceCopyModeOnlyOnSave)
{
    using namespace RegCheckTest_impl;
    for (const bool direct : {true, false}) {
        TCheckFixture f(direct);
        // Bit 2 is clear in 0xF0, so the click sets it: 0xF0 | 0x04 = 0xF4. Writing the whole byte
        // instead of the bit would lose the upper four.
        f.buf[1] = 0xF0; // neighbouring bits must survive
        f.mgr.RegisterAll({f.box});
        f.box->EditLabel()->Click();
        EXPECT_EQ(f.buf[1], direct ? 0xF4 : 0xF0) << direct;
        // In direct mode the byte is already written and a further save must not alter it. In copy
        // mode this is the step that writes it.
        f.box->Save();
        EXPECT_EQ(f.buf[1], 0xF4) << direct;
    }
}

TEST(RegCheck, BindingOutsideTheBufferKeepsTheErrorAndStaysUnloaded)
{
    using namespace RegCheckTest_impl;
    TCheckFixture f(false);
    // Offset 40 lies outside the four-byte buffer. One badly bound control must not break the
    // registration of a page, so the error stays on the box and no exception leaves RegisterAll.
    f.box->SetDataOffset(40);
    EXPECT_NO_THROW(f.mgr.RegisterAll({f.box}));
    EXPECT_FALSE(f.box->IsLoaded());
    EXPECT_FALSE(f.box->GetLastErrorMessage().isEmpty());
}

TEST(RegCheck, LabelSpacingSurvivesFormText)
{
    // The form text names its classes, so they have to be registered before the reader can create
    // the page and the box from it.
    RegisterPageValueControls();
    RegisterClass<TRegForm>();
    const auto read = [](const QString& body) {
        auto page = std::make_unique<TRegForm>();
        ReadComponentFromText(page.get(), "object Page: TRegForm\r\n  object chk: TRegCheck\r\n" + body +
                                              "  end\r\nend\r\n");
        return page;
    };
    auto plain = read("");
    // Text that does not mention the property leaves the default of 4.
    EXPECT_EQ(qobject_cast<TRegCheck*>(FindOwnedComponent(plain.get(), "chk"))->LabelSpacing(), 4);

    auto three = read("    LabelSpacing = 3\r\n");
    auto* box = qobject_cast<TRegCheck*>(FindOwnedComponent(three.get(), "chk"));
    ASSERT_EQ(box->LabelSpacing(), 3);
    const QString text = WriteComponentToLines(three.get()).join("\r\n") + "\r\n";
    EXPECT_TRUE(text.contains("LabelSpacing = 3")) << text.toStdString();
    TRegForm again;
    // Reads the written text into a fresh page, which shows that 3 survives writing as well as
    // reading.
    ReadComponentFromText(&again, text);
    EXPECT_EQ(qobject_cast<TRegCheck*>(FindOwnedComponent(&again, "chk"))->LabelSpacing(), 3);
}
