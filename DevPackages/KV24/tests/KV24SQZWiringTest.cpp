// The KV24-SQZ wiring tab without a program window: the diagram's measures, the drawing of each hardware
// variant (recorded, and grabbed as artefacts), the relay lists following the terminals, the assignment
// lists filled from an emulated relay, the double clicks and the layout.

#include "KV24Fixture.h"

#include "ExtCtrls.h"
#include "Graphics.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "QBPanel.h"
#include "RichEdit.h"
#include "StdCtrls.h"
#include "TestImages.h"
#include "uIO.h"
#include "uKV24_WiringGeometry.h"
#include "ufrmKV24_SQZ_Wiring.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <gtest/gtest.h>

using namespace KV24;

namespace {

// Fixes the whole layout for one surface size. The drawing tests below paint on the same 400 by
// 500 surface, so their coordinates can be checked against these numbers.
TEST(KV24SQZWiringGeometry, TheUnitsAndBlocksOfA400By500Surface)
{
    const TWiringGeometry g(400, 500);
    EXPECT_EQ(g.a, 5.0);
    EXPECT_EQ(g.e, 4.0);
    EXPECT_EQ(g.t, 18); // round(17.5), halves to even
    EXPECT_EQ(g.S, 22);
    // The outer columns are both 88 wide and keep one pixel free at the surface's edges: this one
    // spans 311 to 398 of 0 to 399, and the left ones start at 1.
    EXPECT_EQ(g.KLBlock(), QRect(311, 10, 88, 475));
    EXPECT_EQ(g.PowerBlock(), QRect(220, 100, 80, 60));
    EXPECT_EQ(g.RS485Block(), QRect(220, 185, 80, 75));
    EXPECT_EQ(g.DeshBlock(), QRect(1, 10, 88, 230));
    EXPECT_EQ(g.AIBlock(), QRect(108, 100, 88, 200));
    EXPECT_EQ(g.AITTBlock(), QRect(108, 325, 88, 160));
    EXPECT_EQ(g.DIBlock(), QRect(1, 250, 88, 240));

    // The output terminals: 10 + round(27.5) = 38, numbered 20 down to 1, neighbours sharing a line.
    const QList<TClem> kl = TWiringGeometry::Clems(g.KLBlock(), 0, false, 4, g.S, 20);
    ASSERT_EQ(kl.size(), 20);
    // The squares sit on the block's right edge: 311 + 88 - 22 = 377. They are 22 high but 21
    // apart, so the next one starts at 38 + 21 = 59 and its top line falls on the last line of the
    // one above.
    EXPECT_EQ(kl[0].Box, QRect(377, 38, 22, 22));
    EXPECT_EQ(kl[0].Number, 20);
    EXPECT_EQ(kl[1].Box.top(), 59);
    EXPECT_EQ(kl[19].Number, 1);
    EXPECT_EQ(kl[0].Point, QPoint(377, 49)); // the side facing the block
    // A left-edge column: 1 at the top, the point on the square's right side.
    const QList<TClem> ai = TWiringGeometry::Clems(g.AIBlock(), 0, true, 3, g.S, 8);
    EXPECT_EQ(ai[0].Number, 1);
    EXPECT_EQ(ai[7].Number, 8);
    // The square starts at the block's left edge, 108, and its last pixel column is 108 + 22 - 1 =
    // 129.
    EXPECT_EQ(ai[0].Point.x(), 108 + 21);
}

TEST(KV24SQZWiringGeometry, ContactPoints)
{
    const struct
    {
        // Pivot is where the blade turns and Fixed the opposite side of the contact. Up chooses
        // the side the blade opens to, and false mirrors the heights about the pivot's line: 23
        // becomes 77 and 41 becomes 59. Long makes the stub reach the height of the blade's end,
        // 50 - 27 = 23, where the short one stops at 39.
        QPoint Pivot, Fixed;
        bool Up, Long;
        QPoint Blade, Stub, Result;
    } cases[] = {
        // d 40, L 54: blade (100 + round(46.77), 50 - 27), result (100 + 27, 23 + 18); stub 27 or 11.
        {{100, 50}, {140, 50}, true, true, {147, 23}, {140, 23}, {127, 41}},
        {{100, 50}, {140, 50}, true, false, {147, 23}, {140, 39}, {127, 41}},
        {{100, 50}, {140, 50}, false, false, {147, 77}, {140, 61}, {127, 59}},
        // d 10, L 10 + round(3.5) = 14: blade (12, 7 from 0 ... ) halves to even on the way.
        {{0, 100}, {10, 100}, true, false, {12, 93}, {10, 97}, {7, 98}},
    };
    for (const auto& c : cases) {
        const TKLContact k = TWiringGeometry::KLPaint(c.Pivot, c.Fixed, c.Up, c.Long);
        EXPECT_EQ(k.BladeEnd, c.Blade) << c.Pivot.x() << " " << c.Up;
        EXPECT_EQ(k.StubEnd, c.Stub) << c.Pivot.x() << " " << c.Up << c.Long;
        EXPECT_EQ(k.Result, c.Result) << c.Pivot.x() << " " << c.Up;
    }
    // A vertical contact 60 high: k 20, m 5.
    const TWiringGeometry::TAIKL v = TWiringGeometry::AIKL({50, 0}, {50, 60});
    // The lead runs 20 down from the start, then 20 sideways to (70, 20). The blade starts 5 left
    // of and 5 above that corner, at (65, 15), and ends 20 short of the lower end, at 60 - 20 =
    // 40.
    EXPECT_EQ(v.Lead, (QList<QPoint>{{50, 0}, {50, 20}, {70, 20}}));
    EXPECT_EQ(v.BladeFrom, QPoint(65, 15));
    EXPECT_EQ(v.BladeTo, QPoint(50, 40));

    // Three coils 8 wide from (10, 50): upper half circles, the end at (34, 50), the caption above them.
    TRecordingCanvas rec;
    // The returned point is where the next line continues: 10 + 3 * 8 = 34 on the same height. The
    // coils are half circles of radius 4, so the caption has to lie above 50 - 4 = 46.
    EXPECT_EQ(TT(rec, 10, 50, 8, 3, QStringLiteral("ТН 3U0")), QPoint(34, 50));
    EXPECT_EQ(rec.Arcs, 3);
    ASSERT_EQ(rec.TextList(), QStringList{"ТН 3U0"});
    EXPECT_LT(rec.Texts[0].At.y(), 50 - 4);
}

// Compares the fitted height with the plain loop that tries one pixel size after another, which
// serves as the reference result.
TEST(KV24SQZWiringGeometry, TheFittedHeightIsTheOnePixelLoops)
{
    QFont font;
    const struct
    {
        // The boxes are chosen so that sometimes the width and sometimes the height sets the
        // limit: 5 by 100 is very narrow, 1000000 by 9 can only be limited by height, and 1 by 1
        // leaves no room at all.
        QSize Box;
        const char* Text;
    } cases[] = {{{120, 20}, "KV24-SQ 111"}, {{120, 20}, "W"}, {{120, 20}, "~/=Uпит ~/=Uпит ~/=Uпит"},
                 {{22, 22}, "20"},           {{5, 100}, "KL4.2"}, {{1000000, 9}, "RS485"},
                 {{300, 300}, "i"},          {{1, 1}, "x"}};
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.Text);
        EXPECT_EQ(FittedTextHeight(font, c.Box, text), FittedTextHeightLoop(font, c.Box, text))
            << c.Text << " " << c.Box.width() << "x" << c.Box.height();
    }
    // An empty text yields the smallest height, 1, rather than 0.
    EXPECT_EQ(FittedTextHeight(font, {120, 20}, QString()), 1);
    // The first height that reaches the box: one less still fits.
    const int h = FittedTextHeight(font, {120, 20}, QStringLiteral("KV24-SQ 111"));
    QFont below(font);
    // One pixel smaller, both the font height and the text width must be strictly below the box,
    // so h really is the first size at which one of them reaches it.
    below.setPixelSize(h - 1);
    EXPECT_LT(QFontMetrics(below).height(), 20);
    EXPECT_LT(QFontMetrics(below).horizontalAdvance(QStringLiteral("KV24-SQ 111")), 120);
}

// Covers the page both as a drawing on a canvas and as a set of panels, since painting also
// changes the panels.
class KV24SQZWiring : public KV24Program
{
protected:
    // The condition is never true, so this waits out the whole time. It gives late messages a
    // chance to appear before a test counts them.
    static void Settle(int Ms) { SpinUntil([] { return false; }, Ms); }
    void TearDown() override
    {
        KV24Program::TearDown();
        KV61::DestroyKV61_Lib();
    }
    // Paints into a recording canvas and returns the record. The page itself changes too: painting
    // a variant shows or hides the deshunting column and sets the heights of the relay panels.
    static TRecordingCanvas Record(TfrmKV24_SQZ_Wiring& Page, const QString& Spec, QSize Size = {400, 500})
    {
        TRecordingCanvas canvas;
        Page.PaintWiring(canvas, Qt::white, Spec, Size);
        return canvas;
    }
    // The list's text runs as "text:b" (bold), "text:i" (italic) or "text" (plain).
    static QStringList Runs(TRichEdit* List)
    {
        QStringList runs;
        // A fragment is a stretch of text with one format, so a change from bold to italic starts
        // a new entry even within a line. An empty block adds nothing, and bold wins if a run is
        // both.
        for (QTextBlock b = List->Editor()->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                const QTextCharFormat format = f.charFormat();
                runs << f.text() + (format.fontWeight() == QFont::Bold ? ":b" : format.fontItalic() ? ":i" : "");
            }
        return runs;
    }
};

TEST_F(KV24SQZWiring, EachVariantDrawsItsBlocksAndTexts)
{
    StartProgram();
    TfrmKV24_SQZ_Wiring page;
    page.resize(1000, 600);
    const struct
    {
        // The first digit decides the voltage transformer and the text at terminals 5-6, the
        // second the input voltage, and the last the deshunting and supply parts: 1 gives
        // deshunting, 2 the supply transformers, 3 both. A missing or unknown second digit reads
        // "error", and with no last digit neither part is drawn.
        const char* Spec;
        bool Deshunt, SupplyTT, VoltageTT;
        const char* Zero; // terminals 5-6
        const char* DIVoltage;
    } cases[] = {
        {"111", true, false, true, "TT 3I0", "110В"}, {"322", false, true, false, "TTB", "220В"},
        {"133", true, true, true, "TT 3I0", "error"},   {"1", false, false, true, "TT 3I0", "error"},
        {"1x1", true, false, true, "TT 3I0", "error"},
    };
    // Takes the text in the library's current language, or the Russian source text when there is
    // no library.
    const QString dry = KV61::KV61_Lib ? KV61::KV61_Lib->GetLangPropValue(QStringLiteral("сухой конт."))
                                       : QStringLiteral("сухой конт.");
    for (const auto& c : cases) {
        const QString spec = QString::fromLatin1(c.Spec);
        const TRecordingCanvas rec = Record(page, spec);
        const QStringList texts = rec.TextList();
        EXPECT_EQ(texts.first(), "KV24-SQ " + spec);
        EXPECT_EQ(rec.Count("ТН 3U0"), c.VoltageTT ? 1 : 0) << c.Spec;
        EXPECT_EQ(rec.Count(QString::fromUtf8(c.Zero)), 1) << c.Spec;
        EXPECT_EQ(rec.Count("TTA"), 1) << c.Spec;
        EXPECT_EQ(rec.Count("TTC"), 1) << c.Spec;
        // Three texts carry the voltage and one the dry-contact wording. That wording is compared
        // by its first 16 characters, which leaves the 11 characters of the Russian text whole.
        EXPECT_EQ(rec.Count(QString::fromUtf8(c.DIVoltage)), 3) << c.Spec;
        EXPECT_EQ(rec.Count(dry.left(16)), 1) << c.Spec;
        EXPECT_EQ(rec.Count("Деш."), c.Deshunt ? 2 : 0) << c.Spec;
        EXPECT_EQ(rec.Count("DSH"), c.Deshunt ? 1 : 0) << c.Spec;
        // The panel column must agree with the drawing, because the painting is what switches it
        // for the variant.
        EXPECT_EQ(page.pnlDeshant->Visible(), c.Deshunt) << c.Spec;
        EXPECT_EQ(rec.Count("ТТ пит А"), c.SupplyTT ? 1 : 0) << c.Spec;
        EXPECT_EQ(rec.Rects.contains(TWiringGeometry(400, 500).AITTBlock()), c.SupplyTT) << c.Spec;

        // The same drawing on an image, kept.
        QImage image(400, 500, QImage::Format_RGB32);
        // A QImage made from a size starts with undefined pixels, so it has to be filled before
        // the blank check can mean anything.
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the image is examined and saved.
            QPainter painter(&image);
            TPainterCanvas canvas(painter);
            page.PaintWiring(canvas, Qt::white, spec, image.size());
        }
        EXPECT_TRUE(ImageNotBlank(image)) << c.Spec;
        QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
        image.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/kv24-wiring-%1.png").arg(spec));
    }
    // None of the variants may raise a message, not even those whose input voltage reads "error".
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join('\n').toStdString();

    // Every label of variant "133", in drawing order where it matters.
    const TRecordingCanvas rec = Record(page, QStringLiteral("133"));
    const QStringList texts = rec.TextList();
    for (const char* label :
         {"KL", "DI", "RS", "PW", "AI", "ВР", "DSH", "KL5", "KL4.2", "KL4.1", "KL3.2", "KL3.1", "KL2", "KL1", "C", "B",
          "A", "R", "RS485", "*3U0", "3U0", "*Ia", "Ia", "*3I0", "3I0", "*Ic", "Ic", "*Iaп", "Iaп", "*Icп", "Icп",
          "ТТ пит С", "*Iaд", "Iaд", "*Icд", "Iсд", "DI1", "DI4"})
        EXPECT_GE(rec.Count(QString::fromUtf8(label)), 1) << label;
    EXPECT_EQ(rec.Count("~/=Uпит"), 2);
    const int c = int(texts.indexOf("C")), r = int(texts.indexOf("R"));
    // Takes the stretch from "C" to "R" and compares it whole, so the four letters must be drawn
    // directly after one another in this order.
    EXPECT_EQ(texts.mid(c, r - c + 1), (QStringList{"C", "B", "A", "R"}));
    for (const auto& item : rec.Texts)
        if (item.Text == u"RS485" || item.Text == u"KL" || item.Text == u"DSH") EXPECT_EQ(item.Tenths, 900) << item.Text.toStdString();
    // The output terminals' numbers, 20 at the top.
    QStringList numbers;
    // The squares of the output column start at x 377 on this surface, so the limit of 370 leaves
    // out the other columns. toInt gives 0 for a text that is not a number, which drops the labels
    // as well.
    for (const auto& item : rec.Texts)
        if (item.At.x() > 370 && item.Text.toInt() > 0) numbers << item.Text;
    EXPECT_EQ(numbers.first(), "20");
    EXPECT_EQ(numbers.last(), "1");
}

TEST_F(KV24SQZWiring, TheRelayListsLineUpWithTheirTerminalsAndAnUnknownVariantWarnsOnce)
{
    StartProgram();
    TfrmKV24_SQZ_Wiring page;
    page.resize(1000, 600);
    Record(page, QStringLiteral("111"));
    const TWiringGeometry g(400, 500);
    const QList<TClem> kl = TWiringGeometry::Clems(g.KLBlock(), 0, false, 4, g.S, 20);
    // The list runs from terminal 20 down to 1, so terminal n is at index 20 - n; terminal 19 is
    // index 1, with its point at 59 + 11 = 70.
    const auto P = [&](int n) { return kl[20 - n].Point.y(); };
    const struct
    {
        TQBPanel* Panel;
        int Terminal;
    } follow[] = {{page.pnlKL5, 19}, {page.pnlKL4, 13}, {page.pnlKL3, 7}, {page.pnlKL2, 4}};
    // Each panel has to end 10 pixels below its terminal's point, wherever it starts. For the
    // fifth relay that means a bottom at 70 + 10 = 80.
    for (const auto& f : follow)
        EXPECT_EQ(f.Panel->Height(), P(f.Terminal) + 10 - f.Panel->Top()) << f.Terminal << " top " << f.Panel->Top();
    EXPECT_EQ(TfrmKV24_SQZ_Wiring::ListOf(page.pnlDI1), nullptr); // no lists before Init

    // A first digit above 3: no transformer on 5-6, one warning after the paint, none at the repaint.
    const TRecordingCanvas rec = Record(page, QStringLiteral("411"));
    EXPECT_EQ(rec.Count("TT 3I0") + rec.Count("TTB"), 0);
    EXPECT_TRUE(BoxTexts().isEmpty());
    // The warning is not shown from inside the painting; it comes up once events are processed,
    // which is why the list is still empty just before this wait.
    SpinUntil([&] { return !BoxTexts().isEmpty(); }, 1000);
    Record(page, QStringLiteral("411"));
    // Leaves time for a second warning, which would make the count below 2.
    Settle(100);
    EXPECT_EQ(BoxTexts().size(), 1) << BoxTexts().join('\n').toStdString();
}

TEST_F(KV24SQZWiring, TheListsShowTheAssignmentsBoldWhenOnItalicWhenOff)
{
    // KL2 on MTZ1 and HS1 trips; MTZ1 switched on, HS1 off.
    TKV24_SQZ_Info* info = MakeInfo(
        QStringLiteral("UPDATE RegData SET EmulData = X'0300' WHERE RegName = 'KL2_Signal_Function';"
                       "UPDATE RegData SET EmulData = X'0001' WHERE RegName = 'MTZ1_Work';"
                       "UPDATE RegData SET EmulData = X'0000' WHERE RegName = 'TO1_Work';"));
    KV61::CreateKV61_Lib();
    TfrmKV24_SQZ_Wiring page;
    page.resize(1000, 600);
    // Init creates the lists inside the panels; before it ListOf returns null. The lists start
    // hidden, and the panel's caption shows the loading text until the first values arrive.
    page.Init(info);
    const struct
    {
        TQBPanel* Panel;
        const char* Name;
        int Tag;
    } lists[] = {{page.pnlKL1, "lstpnlKL10", 1},   {page.pnlKL3, "lstpnlKL30", 3},
                 {page.pnlKL5, "lstpnlKL50", -1},  {page.pnlDI2, "lstpnlDI20", 0},
                 {page.pnlDeshant1, "lstpnlDeshant10", 5}};
    for (const auto& l : lists) {
        TRichEdit* list = TfrmKV24_SQZ_Wiring::ListOf(l.Panel);
        ASSERT_NE(list, nullptr) << l.Name;
        EXPECT_EQ(list->Name(), l.Name);
        EXPECT_EQ(list->Tag(), l.Tag) << l.Name;
        EXPECT_FALSE(list->Visible()) << l.Name;
        EXPECT_EQ(l.Panel->Caption(), "Загрузка...");
        // A tag of -1 marks a list that cannot be edited by double click, here the fifth relay's;
        // its panel has no handler either.
        EXPECT_EQ(bool(list->OnDblClick().Assigned()), l.Tag >= 0) << l.Name;
    }
    EXPECT_FALSE(page.pnlKL5->OnDblClick().Assigned());
    EXPECT_EQ(page.DI_Destination->IOAutoFill->RegNameList()->Count(), 12);
    EXPECT_EQ(page.KL_Destination->IOAutoFill->RegNameList()->Count(), 14);

    // The values arrive later through the event loop, so the test waits until an output list and
    // an input list are both visible, for at most 5 seconds.
    page.KVUpdate();
    TRichEdit* kl2 = TfrmKV24_SQZ_Wiring::ListOf(page.pnlKL2);
    ASSERT_TRUE(SpinUntil([&] { return kl2->Visible() && TfrmKV24_SQZ_Wiring::ListOf(page.pnlDI1)->Visible(); }, 5000))
        << BoxTexts().join('\n').toStdString();
    // The separating comma belongs to the entry before it and takes that entry's format, so it is
    // bold here.
    EXPECT_EQ(Runs(kl2), (QStringList{"МТЗ1,:b", "ТО1:i"}));
    // DI1 has no function; the fifth relay's list ends with the device status; both deshunting lists
    // show the deshunting relay's.
    EXPECT_EQ(Runs(TfrmKV24_SQZ_Wiring::ListOf(page.pnlDI1)), (QStringList{"Нет назначений"}));
    EXPECT_TRUE(TfrmKV24_SQZ_Wiring::ListOf(page.pnlKL5)->Text().endsWith("Норма"))
        << TfrmKV24_SQZ_Wiring::ListOf(page.pnlKL5)->Text().toStdString();
    const QString desh = TfrmKV24_SQZ_Wiring::ListOf(page.pnlDeshant1)->Text();
    EXPECT_FALSE(desh.isEmpty());
    EXPECT_EQ(TfrmKV24_SQZ_Wiring::ListOf(page.pnlDeshant2)->Text(), desh);

    // An input register naming input 7: the filling stops, the lists keep their text, one error.
    const QString di2 = TfrmKV24_SQZ_Wiring::ListOf(page.pnlDI2)->Text();
    // Written straight into the model file after the page was filled, so the next update reads the
    // new value. The text of the DI2 list is kept beforehand for the comparison.
    Run(ModelFile(), "UPDATE RegData SET EmulData = X'0007' WHERE RegName = 'MTZ2_DI_Block';");
    const qsizetype boxes = BoxTexts().size();
    page.KVUpdate();
    SpinUntil([&] { return BoxTexts().size() > boxes; }, 3000);
    // The wait above ends at the first new message. This pause would let further ones show up, so
    // the count really proves that the filling stopped with a single error.
    Settle(200);
    EXPECT_EQ(BoxTexts().size(), boxes + 1) << BoxTexts().join('\n').toStdString();
    EXPECT_EQ(TfrmKV24_SQZ_Wiring::ListOf(page.pnlDI2)->Text(), di2);

    // The lists' text height: round(height of KL2's panel / 5) - 1.
    page.pnlKL2->SetHeight(52);
    page.SetFontList();
    // 52 / 5 = 10.4, rounded to 10, less 1 gives 9. The height is taken from one panel but applies
    // to the lists of the others too, here an input's.
    EXPECT_EQ(TfrmKV24_SQZ_Wiring::ListOf(page.pnlDI3)->Font()->Height(), 9);

    // The mouse over a list: silver, then the parent's colour again.
    TRichEdit* kl3 = TfrmKV24_SQZ_Wiring::ListOf(page.pnlKL3);
    page.pnlMouseEnter(kl3);
    EXPECT_EQ(kl3->Color(), clSilver);
    page.pnlMouseLeave(kl3);
    EXPECT_EQ(kl3->Color(), page.pnlKL3->Color());
}

TEST_F(KV24SQZWiring, TheLayoutFollowsThePageSize)
{
    StartProgram();
    TfrmKV24_SQZ_Wiring page;
    const struct
    {
        QSize Page;
        // The main panel keeps a width of 2.5 times its height and is centred in the page less 50
        // pixels of height. For 1000 by 350 the height decides: 300 high, 750 wide, (1000 - 750) /
        // 2 = 125 from the left. For 600 by 450 the width decides: 240 high and (400 - 240) / 2 =
        // 80 from the top. Each side panel takes three tenths of the width, 225 and 180.
        QRect Main;
        int Side;
    } cases[] = {{{1000, 350}, {125, 0, 750, 300}, 225}, {{600, 450}, {0, 80, 600, 240}, 180}};
    for (const auto& c : cases) {
        page.resize(c.Page);
        page.FrameResize();
        EXPECT_EQ(page.pnlMain->BoundsRect(), c.Main) << c.Page.width();
        EXPECT_EQ(page.pnlLeft->Width(), c.Side);
        EXPECT_EQ(page.pnlRight->Width(), c.Side);
    }
    // Four inputs in an inner height of 200: tops 0, 50, 100, 150 below the padding, each 49 high.
    page.pnlDI->SetBounds(0, 0, 100, 200);
    page.pnlCaResize(page.pnlDI);
    for (int i = 0; i < 4; ++i) {
        // Each input gets 200 / 4 = 50 pixels, and the height of 49 leaves one pixel as a gap.
        EXPECT_EQ(page.pnlDI->Controls(i)->Top(), 50 * i) << i;
        EXPECT_EQ(page.pnlDI->Controls(i)->Height(), 49) << i;
    }
    // Without the deshunting column the inputs keep the lower half.
    page.resize(1000, 350);
    page.FrameResize();
    const QRect before = page.pnlDI->BoundsRect();
    page.pnlDeshant->SetVisible(false);
    // Lays the panel out again with the column hidden. The inputs must not move up into the freed
    // space, and the check on top rules out that they had started at the upper edge anyway.
    page.pnlMainResize();
    EXPECT_EQ(page.pnlDI->BoundsRect(), before);
    EXPECT_GT(before.top(), 0);
    EXPECT_EQ(page.btnSave->Caption(), "Сохранить");
    EXPECT_EQ(page.btnPrint->Caption(), "Печать");
}

} // namespace
