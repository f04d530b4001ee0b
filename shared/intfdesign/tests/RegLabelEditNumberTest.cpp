/*
 * Checks the label, text edit and number controls, alone and registered with a test manager that
 * maps the name "Buf" to a byte buffer. Registering a control loads its value from the buffer.
 * Edits stay in the control until Save or the manager's SaveChangedData writes them, and
 * cancelling goes back to the stored value. Values can also arrive from another control through
 * NotifyServerOrClient.
 */
#include "TestCtlManager.h"
#include "uRegCommon.h"
#include "uRegForm.h"
#include "RegistrationTest.h"
#include "TStrings.h"
#include "TestHelpers.h"
#include "uRegCombo.h"
#include "uRegEdit.h"
#include "uRegLabel.h"
#include "uRegNumber.h"

#include <QImage>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <vector>

namespace RegLabelEditNumberTest_impl {

void SetLines(TRegLabel& l, const QStringList& lines)
{
    TStringList list;
    for (const QString& s : lines)
        list.Add(s);
    l.SetItems(&list);
}

// Describes a two-byte number at offset 0 of "Buf". The step is left to the caller because it
// decides the type: "1" gives an integer control and "0.01" a float one.
TSelectionRec NumRec(const QString& step)
{
    TSelectionRec num;
    num.ItemPath = "Buf\\N";
    num.ItemType = "num";
    num.ItemCaption = "Ток";
    num.ItemOffset = 0;
    num.ItemSize = 2;
    num.Choices = {"0=DataType|float", "1=MinValue|-0.4", "2=MaxValue|1000.4", "3=Step|" + step,
                   "4=IntPart|2",      "5=RealPart|0",    "6=Multiplier|1"};
    return num;
}

} // namespace RegLabelEditNumberTest_impl

TEST(RegLabel, CaptionFollowsItemsIndexMaskAndTitle)
{
    using namespace RegLabelEditNumberTest_impl;
    TRegLabel l;
    l.SetCaption("keep");
    // An empty list sets the index to -1 and does not touch the caption.
    SetLines(l, {});
    EXPECT_EQ(l.ItemIndex(), -1);
    EXPECT_EQ(l.Caption(), "keep");
    // After the empty list the last line is selected, so the caption is "c", and a list of one
    // line then shows "x".
    SetLines(l, {"a", "b", "c"});
    EXPECT_EQ(l.Caption(), "c");
    SetLines(l, {"x"});
    EXPECT_EQ(l.Caption(), "x");
    SetLines(l, {"a", "b", "c"});
    // A caption set by hand does not disturb the index, which is still 2 after the next three
    // lines are set.
    l.SetCaption("own");
    SetLines(l, {"d", "e", "f"});
    EXPECT_EQ(l.ItemIndex(), 2);

    // The title is the one-line form of the caption: the line break turns into a backslash and an
    // n, and SetTitle turns it back.
    l.SetCaption("A\r\nB");
    EXPECT_EQ(l.GetTitle(), "A\\nB");
    l.SetTitle(l.GetTitle());
    EXPECT_EQ(l.Caption(), "A\r\nB");

    TRegLabel m;
    m.SetCaption("keep");
    m.SetApplyDataType(adCaption);
    m.SetCaptionMask("Ступень %d");
    // The mask shows the index counted from one, so 2 gives "Ступень 3". An index of -1 means no
    // choice and keeps the caption.
    m.AcceptIndexValue(-1);
    EXPECT_EQ(m.Caption(), "keep");
    m.AcceptIndexValue(2);
    EXPECT_EQ(m.Caption(), "Ступень 3");

    TStringList out;
    // This label was never given items, so its caption is what goes out as the single line.
    m.OutputList(&out);
    EXPECT_EQ(out.ToStringList(), QStringList({"Ступень 3"}));
}

TEST(RegLabel, NumberCaptionAndFrame)
{
    using namespace RegLabelEditNumberTest_impl;
    TRegLabel l;
    TStringList good;
    NumRec("1").SaveToList(&good);
    QString expected;
    // The expected text comes from the same export function, so the test holds that the label
    // shows it and not how it is worded.
    ASSERT_TRUE(ExportNumCaption(&good, expected));
    l.SetCaption("before");
    EXPECT_TRUE(l.AcceptNumCaption(&good));
    EXPECT_EQ(l.Caption(), expected);
    TStringList bad;
    bad.Add("nonsense");
    l.SetCaption("same");
    EXPECT_FALSE(l.AcceptNumCaption(&bad));
    EXPECT_EQ(l.Caption(), "same");

    // With an empty caption on a white ground, a black pixel in the top row can only come from the
    // frame.
    l.SetCaption("");
    l.SetBounds(0, 0, 40, 20);
    l.SetColor(clWhite);
    l.SetFrameStyle(psDash);
    const QImage img = l.grab().toImage();
    bool black = false;
    // Dashes leave gaps, so the whole row is searched and one black pixel is enough.
    for (int x = 0; x < 40 && !black; ++x)
        black = img.pixelColor(x, 0) == QColor(Qt::black);
    EXPECT_TRUE(black) << "a dashed frame along the top edge";
}

TEST(RegEdit, EditCancelSaveAndSenderText)
{
    std::vector<std::uint8_t> buf{'A', ' ', ' ', ' '};
    // Both save modes must behave alike here: typing leaves the buffer alone, and the explicit
    // save writes it.
    for (const bool direct : {false, true}) {
        buf = {'A', ' ', ' ', ' '};
        TTestCtlManager mgr;
        mgr.SetDirectSave(direct);
        mgr.AddSource("Buf", buf.data(), 4);
        TRegEdit e;
        e.SetTemplate("Buf\\S");
        e.SetDataSize(4);
        mgr.RegisterAll({&e});
        // The field is four bytes padded with spaces, and the padding does not show up in the
        // text.
        EXPECT_EQ(e.Text(), "A");
        EXPECT_TRUE(mgr.Changed().isEmpty());
        // Typing into the inner line edit stands for the user, so the change goes through the
        // control's own edit handling.
        e.LineEdit()->setText("B");
        EXPECT_EQ(buf[0], 'A') << "nothing is written while editing";
        if (!direct) {
            mgr.CancelChangedData();
            EXPECT_EQ(e.Text(), "A");
            e.LineEdit()->setText("B");
        }
        mgr.SaveChangedData();
        EXPECT_EQ(buf[0], 'B') << "saved even when the manager saves directly";
        e.LineEdit()->setText("C");
        // Cancel returns to the last saved text, "B", and not to the "A" the control was first
        // loaded with.
        e.Cancel();
        EXPECT_EQ(e.Text(), "B");
    }

    TRegEdit bad;
    TStringList list;
    list.Add("[Item]");
    list.Add("ItemType=num");
    // A number description does not fit a text edit, and the control reports this as an error
    // message.
    bad.SetOutlook(&list);
    EXPECT_EQ(bad.GetLastErrorMessage(), "Bad String Params");
}

TEST(RegEdit, TakesTheSendersTextAndSavesIt)
{
    std::vector<std::uint8_t> buf(4, ' ');
    TTestCtlManager mgr;
    mgr.AddSource("Buf", buf.data(), 4);
    TRegEdit sender, e;
    sender.SetText("XY");
    e.SetTemplate("Buf\\S");
    e.SetDataSize(4);
    e.SetApplyDataType(adText);
    mgr.RegisterAll({&e});
    // A sender that publishes Text: the edit mirrors it and saves it.
    TRegNumber numSender;
    numSender.SetValue(12);
    // The edit takes adText data, so it copies the number's Text. Unlike the mirrored number value
    // in a later test, this text does reach the buffer on Save.
    e.NotifyServerOrClient(&numSender, 1);
    EXPECT_EQ(e.Text(), numSender.Text());
    e.Save();
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(buf.data()), 2), numSender.Text().left(2).toLatin1());
}

TEST(RegNumber, DescriptionRangeSignAndExit)
{
    using namespace RegLabelEditNumberTest_impl;
    TRegNumber n;
    // With a step of 1 the control is an integer one and the limits are rounded: 1000.4 to 1000
    // and -0.4 to -0.0, which the check treats as equal to 0.
    n.AcceptSelectionRec(NumRec("1"));
    EXPECT_EQ(n.ValueType(), vtInteger);
    EXPECT_DOUBLE_EQ(n.MaxValue(), 1000);
    EXPECT_DOUBLE_EQ(n.MinValue(), -0.0);
    TRegNumber f;
    f.AcceptSelectionRec(NumRec("0.01"));
    EXPECT_EQ(f.ValueType(), vtFloat);
    EXPECT_EQ(f.Decimal(), 2);

    // High byte first, with the top bit as the sign: 0x80 0x05 is -5. Read as two's complement it
    // would be -32763.
    std::vector<std::uint8_t> buf{0x80, 0x05};
    TTestCtlManager mgr;
    mgr.AddSource("Buf", buf.data(), 2);
    int outOfRange = 0;
    mgr.SetOutOfRangeEvent(TNotifyEvent([&](QObject*) { ++outOfRange; }));
    mgr.RegisterAll({&n});
    EXPECT_DOUBLE_EQ(n.Value(), -5);
    EXPECT_TRUE(mgr.Changed().isEmpty());
    // The upper limit itself is allowed. The range is checked on leaving the control, so 1001
    // raises the event once, at DoExit.
    n.SetValue(1000);
    n.DoExit();
    EXPECT_EQ(outOfRange, 0);
    n.SetValue(1001);
    n.DoExit();
    EXPECT_EQ(outOfRange, 1);

    TRegNumber broken;
    TStringList list;
    NumRec("1").SaveToList(&list);
    // Runs backwards, so that deleting a line does not shift those still to be visited. Without
    // IntPart and RealPart the description is refused.
    for (int i = list.Count() - 1; i >= 0; --i)
        if (list[i].startsWith("4=") || list[i].startsWith("5=")) list.Delete(i);
    broken.SetOutlook(&list);
    EXPECT_EQ(broken.GetLastErrorMessage(), "Bad Float Params");
}

TEST(RegNumber, SenderValueTokensTitleAndOffsetErrors)
{
    using namespace RegLabelEditNumberTest_impl;
    std::vector<std::uint8_t> buf{0x00, 0x07};
    TTestCtlManager mgr;
    mgr.AddSource("Buf", buf.data(), 2);
    TRegNumber sender, mirror;
    mirror.AcceptSelectionRec(NumRec("1"));
    mirror.SetApplyDataType(adFloat);
    mgr.RegisterAll({&mirror});
    // Makes the sender the mirror's server; from then on the sender's UpdateDataClients hands over
    // its value.
    mirror.NotifyServerOrClient(&sender, 1);
    sender.SetValue(9);
    sender.UpdateDataClients();
    EXPECT_DOUBLE_EQ(mirror.Value(), 9);
    mirror.Save();
    EXPECT_EQ(buf[1], 0x07) << "a mirrored value is not written";

    TRegNumber tok;
    tok.AcceptSelectionRec(NumRec("1"));
    tok.SetTokenValueStr("2");
    mgr.RegisterAll({&tok});
    // Registration may have logged updates of its own. After clearing, an empty log proves that
    // reloading with the token value already in use does nothing.
    mgr.UpdateLog.clear();
    tok.ReloadWithNewTokenValue("2");
    EXPECT_TRUE(mgr.UpdateLog.isEmpty());

    TWinControl parent;
    TRegNumber t;
    t.SetParent(&parent);
    t.SetShowTitle(false);
    EXPECT_FALSE(t.TitleVisible());
    t.SetDesignMode(true);
    t.SetTitleVisible(true);
    t.SetShowTitle(false);
    EXPECT_TRUE(t.TitleVisible()) << "design mode keeps the label";

    TRegNumber off;
    off.SetName("numStage");
    off.SetTemplate("Buf\\Stg%");
    // The token size "x" is not a number, so working out the offset fails during registration. The
    // message ends with the control's name, which tells a form's author where to look.
    off.SetTokenSizeStr("Stg=x");
    off.SetTokenValueStr("1");
    off.SetDataSize(2);
    const QString err = ErrorText([&] { mgr.RegisterAll({&off}); });
    EXPECT_TRUE(err.endsWith(" in numStage")) << err.toStdString();
}
