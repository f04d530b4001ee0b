// The stage pages of the settings windows: the base page, the characteristic circle and the MTZ pages, on a
// device object whose emulated client reads and writes the data folder's copy of the built model database.

#include "RK5StagePageFixture.h"

#include "uKV61RK5_Info.h"
#include "uKV61RK5_ModBusMap.h"
#include "uKV61_LibRK5.h"
#include "ufrmKV61RK5_Circle.h"
#include "ufrmKV61RK5_Page.h"
#include "uKV61RK5_SettingsMTZ.h"
#include "uKV61RK5_StageFrame.h"
#include "uKVComboBoxRK5.h"
#include "uKVSpinEditRK5.h"
#include "uBasicLibRK5.h"

#include "Exception.h"
#include "ExtCtrls.h"
#include "ExtCtrlsExt.h"
#include "Graphics.h"
#include "Keys.h"
#include "StdCtrls.h"
#include "TFDConnection.h"
#include "TMBClient.h"
#include "TMBLib.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TestWait.h"
#include "PtyModbusSlave.h"
#include "TMBRTUConnection.h"
#include "TMBConnection.h"
#include "ScrollBox.h"
#include <QScrollArea>
#include "uDBAutoFill.h"
#include "uKVControlsLib.h"
#include "uMBLetters.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QWheelEvent>
#include <cmath>
#include <memory>

namespace {

// qRgb puts 255 in the alpha byte, so the mask leaves the bare colour 0xD5A295. PixelAt masks its
// result in the same way; with alpha left on one side only, no comparison could match.
const QRgb SectorRgb = qRgb(213, 162, 149) & 0xFFFFFF;

// Reads one pixel at the point the frame's own GetAngPoint gives, so the angles in the tests are
// measured as the drawing code measures them. Radius must keep the point inside the image, since
// QImage::pixel has no meaningful answer for a position outside it.
QRgb PixelAt(const QImage& Image, QPoint Center, int Radius, int Angle)
{
    return Image.pixel(TfrmKV61RK5_Circle::GetAngPoint(Center, Radius, Angle)) & 0xFFFFFF;
}

// A circle frame of the given size, initialised.
std::unique_ptr<TfrmKV61RK5_Circle> Circle(int W, int H)
{
    // The alignment is cleared before the bounds are set, so that W and H are the size the frame
    // really has, and Init comes last because the picture it prepares is expected to have that
    // width.
    auto c = std::make_unique<TfrmKV61RK5_Circle>();
    c->SetAlign(alNone);
    c->SetBounds(0, 0, W, H);
    c->Init();
    return c;
}

} // namespace

// The interface is reached with qobject_cast, as a caller holding only a QObject would do it. That
// works only while the interface is declared to Qt's meta-object system for this class; a plain
// C++ base class would give null here.
TEST(KV61RK5StagePage, TheBasePageAnswersThePagePasswordWithNoLevel)
{
    TfrmKV61RK5_Page page;
    EXPECT_STREQ(page.metaObject()->className(), "TfrmKV61RK5_Page");
    auto* pswd = qobject_cast<IKV61_Pswd_interface*>(&page);
    ASSERT_NE(pswd, nullptr);
    EXPECT_EQ(pswd->GetKVPasswordKey(), 0);
    EXPECT_EQ(page.Width(), 320);
    EXPECT_EQ(page.Height(), 240);
}

// ---------------------------------------------------------------------------------------------------
// The characteristic circle

TEST(KV61RK5Circle, RadiiFollowTheWidthAndPointsAreRounded)
{
    // The odd width pins the integer arithmetic: 200 and 201 both give radii 65 and 70 and a
    // centre at x = 100, yet the picture keeps the full 201 pixels.
    for (int w : {200, 201}) {
        auto c = Circle(w, 160);
        EXPECT_EQ(c->Radius().Inner, 65) << w;
        EXPECT_EQ(c->Radius().Outer, 70) << w;
        EXPECT_EQ(c->Center(), QPoint(w / 2, 80)) << w;
        EXPECT_TRUE(c->img->Visible());
        EXPECT_EQ(c->img->Picture()->Width(), w);
    }
    const struct
    {
        // Angles run anticlockwise from the right-hand axis while image y grows downwards, so 90
        // degrees lies at y = 100 - 65 = 35. The result must be rounded: at 270 degrees the
        // computed cosine can fall a hair below zero, and truncation would then give x = 99. -90
        // and 270 must name the same point.
        int Angle;
        QPoint Expected;
    } points[] = {{0, {165, 100}}, {90, {100, 35}}, {180, {35, 100}}, {-90, {100, 165}}, {270, {100, 165}}};
    for (const auto& p : points)
        EXPECT_EQ(TfrmKV61RK5_Circle::GetAngPoint({100, 100}, 65, p.Angle), p.Expected) << p.Angle;
}

TEST(KV61RK5Circle, TheSectorIsDrawnAroundTheDirectionOnAFreshCircle)
{
    // Inside and outside angles stay clear of the red direction line and the axes.
    const struct
    {
        // The sector spans Direction minus and plus Segment / 2 in integer division. For 45 and 11
        // the half is 5, which gives 40 to 50, so 48 is inside and 35 and 55 are outside. The
        // samples keep a few degrees from each edge, where the pixel colour depends on how the
        // line is rasterised.
        int Direction, Segment;
        QList<int> Inside, Outside;
        QString Label;
    } cases[] = {
        {0, 60, {336, 24}, {324, 36, 156}, "0 °"},          // 330 .. 30 across the right-hand axis
        {-180, 180, {96, 264}, {84, 276}, "-180 °"},        // 90 .. -90: the left half
        {45, 11, {48}, {35, 55, 226}, "45 °"},              // 40 .. 50: an odd width loses a degree
        {90, 60, {66, 114}, {54, 126}, "90 °"},
    };
    // One circle serves all the cases, so each call must also wipe the sector before it. Angle 226
    // in the third case shows this: it lay inside the left half painted by the second case and
    // must be background again.
    auto c = Circle(200, 200);
    // Outside the sector the picture must show the control's own background colour. It is
    // converted to a QColor first, because a VCL-style colour value does not have the layout of a
    // QRgb.
    const QRgb frame = ColorToQColor(c->Color()).rgb() & 0xFFFFFF;
    const int ri = c->Radius().Inner;
    const int ro = c->Radius().Outer;
    for (const auto& k : cases) {
        c->MTZArea(k.Direction, k.Segment);
        const QImage& image = c->img->Picture()->Image();
        for (int a : k.Inside) EXPECT_EQ(PixelAt(image, c->Center(), ri - 10, a), SectorRgb & 0xFFFFFF) << a;
        for (int a : k.Outside) EXPECT_EQ(PixelAt(image, c->Center(), ri - 10, a), frame) << k.Direction << " " << a;
        // The direction line has to reach past the outer circle. At ro + 10, which is 80 for this
        // size, neither the sector nor the ring can supply the colour, so red there can only be
        // the line.
        EXPECT_EQ(PixelAt(image, c->Center(), ro + 10, k.Direction), 0xFF0000u) << k.Direction;
        EXPECT_EQ(c->Label(), k.Label);
    }
}

TEST(KV61RK5Circle, AnglesOutOfRangeLeaveThePictureAsItWas)
{
    auto c = Circle(200, 200);
    // This is a copy and not a reference: QImage shares its data until one side is changed, so the
    // snapshot keeps the old pixels when the circle is painted later.
    const QImage bare = c->img->Picture()->Image();
    // Refusal is tried on an untouched circle first, so a call that painted anything before
    // checking its arguments would show up against the bare picture.
    c->MTZArea(45, 9);
    EXPECT_EQ(c->img->Picture()->Image(), bare);
    c->MTZArea(30, 40);
    const QImage sector = c->img->Picture()->Image();
    // Without this check the loop below could pass for nothing: if the valid call drew no sector,
    // every later picture would equal the bare one anyway.
    ASSERT_NE(sector, bare);
    // Each pair breaks one limit by a small step: a segment of 9 is too narrow and 181 too wide,
    // and directions of 181 and -181 are past the half turn. The test above draws segments of 11
    // and 180 and a direction of -180, so the limits lie between these values.
    for (auto [d, s] : {std::pair{45, 9}, {181, 60}, {-181, 60}, {0, 181}}) {
        c->MTZArea(std::int16_t(d), std::int16_t(s));
        EXPECT_EQ(c->img->Picture()->Image(), sector) << d << " " << s;
    }
    // A sector in range starts again from the bare circle.
    c->MTZArea(30, 40);
    EXPECT_EQ(c->img->Picture()->Image(), sector);
}

// ---------------------------------------------------------------------------------------------------
// The MTZ pages on the emulated relay

class KV61RK5MTZPage : public RK5StagePageFixture
{
};

// Checks a whole page on its first activation, in the order building, reading, drawing. The later
// tests lean on what is fixed here: the control names, the panel each group sits in and the values
// of the model.
TEST_F(KV61RK5MTZPage, SixGroupsOfControlsWithTheirCaptionsBuiltOnceAndReadOnEachActivation)
{
    // StartInfo has to come before Open, because it creates the device object that the page is
    // opened on.
    StartInfo();
    auto* page = Open<TfrmSettingsMTZ1_1>();
    EXPECT_STREQ(page->metaObject()->className(), "TfrmSettingsMTZ1_1");
    // The lists give the controls in the order they are created, and a change of order fails the
    // test as well. The empty lists of grpBase3 and grpBase5 are placeholders, replaced further
    // down by the generated names.
    const struct
    {
        const char* Box;
        const char* Caption;
        QStringList Controls;
    } groups[] = {
        {"grpBase1", "Stage settings",
         {"cbMTZ1_1_Work", "sedtMTZ1_1_I_Work", "sedtMTZ1_1_T_Work", "cbMTZ1_1_Char", "cbMTZ1_1_Accel",
          "sedtMTZ1_1_T_Accel", "cbMTZ1_1_Block2H", "cbMTZ1_1_APV_Run", "cbMTZ1_1_Run_U"}},
        {"grpBase2", "Breaker failure relays", {"cbBitMTZ1_1_KL_UROV3", "cbBitMTZ1_1_KL_UROV6"}},
        {"grpBase3", "Blocking by inputs", {}},
        {"grpBase4", "Bus protection relays", {"cbBitMTZ1_1_KL_LZSH2", "cbBitMTZ1_1_KL_LZSH5"}},
        {"grpBase5", "Trip relays", {}},
        {"grpBase6", "Direction", {"cbMTZ1_1_Operation", "sedtMTZ1_1_Maxmumset", "sedtMTZ1_1_Angle_wight"}},
    };
    QStringList group3, group5;
    for (int b = 2; b <= 15; ++b) group3 << QStringLiteral("cbBitMTZ1_1_DI_Block%1").arg(b);
    // Bits 1, 4 and 7 have no box in the trip group, so the numbers cannot be produced by a plain
    // range as they are for the inputs above.
    for (int b : {0, 2, 3, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15}) group5 << QStringLiteral("cbBitMTZ1_1_KL_Work%1").arg(b);
    for (const auto& g : groups) {
        auto* box = Find<TGroupBox>(page, g.Box);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Caption(), g.Caption);
        QStringList expected = g.Controls;
        if (QLatin1String(g.Box) == "grpBase3") expected = group3;
        if (QLatin1String(g.Box) == "grpBase5") expected = group5;
        QStringList shown;
        // A group box also holds children such as labels, so the names are filtered by the two
        // prefixes the setting controls carry: cb for lists and bit boxes, sedt for spin edits.
        for (const QString& n : ChildNames(box))
            if (n.startsWith("cb") || n.startsWith("sedt")) shown << n;
        shown.removeAll("gbxCircle_MTZ1");
        EXPECT_EQ(shown, expected) << g.Box;
    }
    EXPECT_EQ(Find<TGroupBox>(page, "grpBase1")->Parent(), page->pnlLeft);
    EXPECT_EQ(Find<TGroupBox>(page, "grpBase6")->Parent(), page->pnlRight);

    // The read shows the relay's values, and the direction's hint.
    EXPECT_EQ(Find<TKVSpinEditRK5>(page, "sedtMTZ1_1_I_Work")->Text(), "5.00");
    EXPECT_EQ(Find<TKVSpinEditRK5>(page, "sedtMTZ1_1_T_Work")->Text(), "1.00");
    // MTZ1_1_KL_UROV holds 0008 in the model, so bit 3 is set and the box numbered 3 reads as yes.
    EXPECT_EQ(Find<TKVComboBoxRK5>(page, "cbBitMTZ1_1_KL_UROV3")->Text(), "Да");
    EXPECT_EQ(Find<TKVComboBoxRK5>(page, "cbMTZ1_1_Work")->Text(), "Введена");
    auto* angle = Find<TKVSpinEditRK5>(page, "sedtMTZ1_1_Maxmumset");
    EXPECT_EQ(angle->Hint(), "45");
    EXPECT_TRUE(angle->ShowHint());
    EXPECT_FALSE(page->btnSave->Enabled());
    // The sector runs from 0 to 90 degrees.
    ASSERT_EQ(page->DiagCircles.size(), 1);
    // The direction is 45 and the width 90, so the edges lie at 45 - 45 = 0 and 45 + 45 = 90. The
    // samples at 6 and 84 fall just inside, those at 96 and 354 just outside.
    TfrmKV61RK5_Circle* circle = page->DiagCircles.first();
    EXPECT_EQ(circle->objectName(), "DiagCircle1");
    const QImage& image = circle->img->Picture()->Image();
    const int r = circle->Radius().Inner - 10;
    EXPECT_EQ(PixelAt(image, circle->Center(), r, 6), SectorRgb);
    EXPECT_EQ(PixelAt(image, circle->Center(), r, 84), SectorRgb);
    EXPECT_NE(PixelAt(image, circle->Center(), r, 96), SectorRgb);
    EXPECT_NE(PixelAt(image, circle->Center(), r, 354), SectorRgb);

    // A second activation builds nothing new; each activation's read comes again.
    const int components = int(page->findChildren<QObject*>().size());
    const int reads = fReads;
    page->KVActive();
    EXPECT_TRUE(Read(page));
    EXPECT_EQ(int(page->findChildren<QObject*>().size()), components);
    EXPECT_GT(fReads, reads);
}

TEST_F(KV61RK5MTZPage, RowsLineUpAndTheWidthsFollowTheLanguage)
{
    const struct
    {
        const char* Lang;
        // Extra is added to the width of each group box, and Factor scales the sum of the two
        // columns into the width of the main panel.
        int Extra;
        double Factor;
    } cases[] = {{"Ua", 30, 1.2}, {"Ru", 50, 1.1}, {"En", 50, 1.1}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Lang);
        // The device object is created on the first pass only. Later passes change just the global
        // language, which a page must therefore pick up when it is opened and not from the device
        // object.
        if (!fInfo) StartInfo(k.Lang);
        ProgLanguage.Ident = k.Lang;
        auto* page = Open<TfrmSettingsMTZ2_2>();
        TGroupBox* g[7] = {};
        for (int n = 1; n <= 6; ++n) g[n] = Find<TGroupBox>(page, QStringLiteral("grpBase%1").arg(n));
        // Text widths depend on the fonts of the machine, so the expected sizes are measured with
        // the same library helpers and the test checks only how the page combines them. The 1.15
        // has to match the factor the page passes.
        const auto width = [](TWinControl* c) { return TKVControlsLib::MaxWidthAllKVControls(c, 1.15); };
        const auto height = [](TWinControl* c) { return TBasicLibRK5::AutoHigth(c); };
        EXPECT_EQ(g[1]->Top(), 0);
        EXPECT_EQ(g[1]->Height(), height(g[1]) + 80);
        // The left column is stacked from the top: group 2 directly under group 1, then group 3
        // after a gap of 10. The right column copies these tops and heights pair by pair, which
        // puts group 6 at the top beside group 1.
        EXPECT_EQ(g[2]->Top(), g[1]->Height());
        EXPECT_EQ(g[2]->Height(), height(g[2]) + 10);
        EXPECT_EQ(g[3]->Top(), g[2]->Top() + g[2]->Height() + 10);
        EXPECT_EQ(g[3]->Height(), height(g[3]) + 10);
        for (auto [right, left] : {std::pair{4, 2}, {5, 3}, {6, 1}}) {
            EXPECT_EQ(g[right]->Top(), g[left]->Top()) << right;
            EXPECT_EQ(g[right]->Height(), g[left]->Height()) << right;
        }
        const int m1 = width(g[1]);
        // The left column is sized by group 1 alone. The right column takes the widest of groups 1
        // to 4, so it is never narrower than the left, and groups 5 and 6 have no say in it.
        const int m4 = std::max({m1, width(g[2]), width(g[3]), width(g[4])});
        for (int n : {1, 2, 3}) EXPECT_EQ(g[n]->Width(), m1 + k.Extra) << n;
        for (int n : {4, 5, 6}) EXPECT_EQ(g[n]->Width(), m4 + k.Extra) << n;
        // nearbyint rounds an exact half to the even neighbour in the default rounding mode, 412.5
        // to 412, where std::round would give 413 and the comparison would be one pixel out.
        EXPECT_EQ(page->pnlMain->Width(),
                  int(std::nearbyint(k.Factor * (width(page->pnlLeft) + width(page->pnlRight)))));
        EXPECT_EQ(page->pnlMain->Height(), g[3]->Top() + g[3]->Height() + page->pnlBtn->Height() + 20);

        // The circle's box is placed from the height of group 1, which group 6 shares. For a
        // height of 300 the box starts at 150 - 65 = 85 and is 200 high and wide, so it ends at
        // 285, 15 above the bottom edge, and stands 10 from the right edge.
        const int h1 = g[1]->Height();
        auto* box = Find<TGroupBox>(page, "gbxCircle_MTZ1");
        EXPECT_EQ(box->Parent(), g[6]);
        EXPECT_EQ(box->Caption(), TBasicLibRK5::LangText("TfrmSettings1Ust", "CircleCapt", "Caption"));
        EXPECT_EQ(box->Top(), h1 / 2 - 65);
        EXPECT_EQ(box->Height(), h1 / 2 + 50);
        EXPECT_EQ(box->Width(), box->Height());
        EXPECT_EQ(box->Left(), g[6]->Width() - box->Width() - 10);
        auto* circle = Find<TfrmKV61RK5_Circle>(page, "DiagCircle1");
        EXPECT_EQ(circle->Parent(), box);
        // The circle starts at 15, 30 in its box and is 45 smaller than the client area both ways,
        // leaving 30 on the right and 15 at the bottom. The larger top inset keeps it clear of the
        // caption.
        EXPECT_EQ(QRect(circle->Left(), circle->Top(), circle->Width(), circle->Height()),
                  QRect(15, 30, box->ClientWidth() - 45, box->ClientHeight() - 45));
    }
}

TEST(KV61RK5StagePage, ALanguageWithoutFactorsTakesTheEnglishOnes)
{
    // An identifier that is not in the family's table must still give usable numbers. The
    // Ukrainian factor is read as well, to show that a listed language is found and does not fall
    // through to the English entry.
    const TStageLangFactor f = TKV61RK5_StageFrame::LanguageFactor(TfrmSettingsMTZ::Family(), "De");
    EXPECT_EQ(f.ExtraWidth, 50);
    EXPECT_DOUBLE_EQ(f.WidthFactor, 1.1);
    EXPECT_DOUBLE_EQ(TKV61RK5_StageFrame::LanguageFactor(TfrmSettingsMTZ::Family(), "Ua").WidthFactor, 1.2);
}

TEST_F(KV61RK5MTZPage, WithoutAccessEveryControlIsReadOnly)
{
    StartInfo();
    // The refused case runs first, so the second pass also shows that read-only is set for each
    // page and does not stick from the one before. The two ASSERT lines keep the loops from
    // passing on an empty list.
    for (bool access : {false, true}) {
        auto* page = Open<TfrmSettingsMTZ3_1>(access);
        const auto combos = page->findChildren<TKVComboBoxRK5*>();
        const auto edits = page->findChildren<TKVSpinEditRK5*>();
        ASSERT_FALSE(combos.isEmpty());
        ASSERT_FALSE(edits.isEmpty());
        for (auto* c : combos) EXPECT_EQ(c->ReadOnly(), !access) << c->objectName().toStdString();
        for (auto* e : edits) EXPECT_EQ(e->ReadOnly(), !access) << e->objectName().toStdString();
    }
}

TEST_F(KV61RK5MTZPage, TheWheelScrollsThePageAndThePanelsSplitInHalf)
{
    StartInfo();
    // The page is opened at 300 by 200, smaller than its content, because without an overflow the
    // scroll position could not leave zero.
    auto* page = Open<TfrmSettingsMTZ1_2>(true, 300, 200);
    page->SetVertScrollPosition(40);
    ASSERT_EQ(page->VertScrollPosition(), 40);
    const struct
    {
        // A notch of 120 moves the page by 12, and away from the user counts as down: 40 - 12 =
        // 28, back to 40, and a double notch gives 40 + 24 = 64. A delta of 5 is too small to move
        // anything, but the event must still be accepted.
        int Delta, Position;
    } steps[] = {{120, 28}, {-120, 40}, {5, 40}, {-240, 64}};
    for (const auto& s : steps) {
        QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, s.Delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        // Qt creates events as accepted, so the flag is cleared first; otherwise the check after
        // sending would pass even if nothing had handled the event.
        e.setAccepted(false);
        QCoreApplication::sendEvent(page, &e);
        EXPECT_TRUE(e.isAccepted());
        EXPECT_EQ(page->VertScrollPosition(), s.Position) << s.Delta;
    }
    // A notch over the scroll box moves the page by the same step, not by the box's own.
    QWidget* viewport = page->sbxMain->ScrollArea()->viewport();
    QWheelEvent over(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    // Starting from 64, one notch must give 64 - 12 = 52. If the scroll box also handled the event
    // with its own step, the position would end up somewhere else.
    QCoreApplication::sendEvent(viewport, &over);
    EXPECT_EQ(page->VertScrollPosition(), 52);

    TfrmSettingsMTZ4_1 fresh;
    // The first width guarantees that the second is a real change and fires a resize, whatever
    // width the panel starts with. The left panel takes the integer half, 425 / 2 = 212, so the
    // odd pixel goes to the right.
    fresh.pnlMain->SetWidth(600);
    fresh.pnlMain->SetWidth(425);
    EXPECT_EQ(fresh.pnlAll->Width(), 425);
    EXPECT_EQ(fresh.pnlLeft->Width(), 212);
}

TEST_F(KV61RK5MTZPage, SavingWritesBitRegistersWholeThenTheChangedListsAndReadsAgain)
{
    StartInfo();
    auto* page = Open<TfrmSettingsMTZ1_1>();
    auto* work = Find<TKVComboBoxRK5>(page, "cbMTZ1_1_Work");
    auto* chr = Find<TKVComboBoxRK5>(page, "cbMTZ1_1_Char");
    // The entries are looked up by their text, so the test does not depend on the order in which
    // the lists are filled.
    work->SetItemIndex(work->Items()->IndexOf("Выведена"));
    chr->SetItemIndex(chr->Items()->IndexOf("Зависимая"));
    EXPECT_TRUE(page->btnSave->Enabled());
    EXPECT_TRUE(Bold(work));
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    const QImage grab = page->grab().toImage();
    ASSERT_TRUE(grab.save(VORNA_BUILD_DIR "/artefacts/rk5-mtz1-1.png"));
    // Guards against a blank screenshot: an image that was never painted would reduce to one or
    // two colours when it is converted to a palette.
    EXPECT_GT(grab.convertToFormat(QImage::Format_Indexed8).colorCount(), 2);
    const int reads = fReads;
    page->btnSave->Click();
    // Both conditions are needed. The writes alone would let the checks run before the page has
    // read back, when the changed controls may still be bold and the button still enabled.
    ASSERT_TRUE(SpinUntil([&] { return fWrites.size() >= 6 && fReads > reads; }, 3000)) << fWrites.join(' ').toStdString();
    // Every bit-name register with boxes on the page, unchanged ones too, in register order; then the lists.
    EXPECT_EQ(fWrites, QStringList({"MTZ1_1_DI_Block", "MTZ1_1_KL_UROV", "MTZ1_1_KL_LZSH", "MTZ1_1_KL_Work",
                                    "MTZ1_1_Work", "MTZ1_1_Char"}));
    // The emulated client writes to the copy in the data folder. The built model is read as well
    // and must still hold 0001, or one test's saving would change the starting values of the next.
    const QString copy = Copy();
    EXPECT_EQ(Emul(copy, "MTZ1_1_Work"), "00 00");
    EXPECT_EQ(Emul(copy, "MTZ1_1_Char"), "00 01");
    EXPECT_EQ(Emul(copy, "MTZ1_1_KL_UROV"), "00 08");
    EXPECT_EQ(Emul(Model(), "MTZ1_1_Work"), "00 01");
    EXPECT_EQ(work->Text(), "Выведена");
    EXPECT_FALSE(Bold(work));
    EXPECT_FALSE(page->btnSave->Enabled());
}

TEST_F(KV61RK5MTZPage, TheDirectionsHintIsTheSignedWordAndTheCircleFollowsTheAngles)
{
    StartInfo();
    auto* page = Open<TfrmSettingsMTZ2_1>();
    auto* angle = Find<TKVSpinEditRK5>(page, "sedtMTZ2_1_Maxmumset");
    const struct
    {
        // The hint is the word taken as a signed 16-bit number, with no scaling: FFA6 is 65446,
        // and 65446 - 65536 = -90. The pair 7FFF and 8000 marks where the sign turns.
        const char* Data;
        const char* Hint;
    } words[] = {{"7FFF", "32767"}, {"8000", "-32768"}, {"FFA6", "-90"}, {"FFFF", "-1"}, {"0001", "1"}};
    for (const auto& w : words) {
        SetEmul("MTZ2_1_Maxmumset", w.Data);
        ASSERT_TRUE(Read(page));
        EXPECT_EQ(angle->Hint(), w.Hint) << w.Data;
    }
    // Puts 45 back (002D), so the last read again agrees with the angle the test returns to at its
    // end.
    SetEmul("MTZ2_1_Maxmumset", "002D");
    ASSERT_TRUE(Read(page));

    // Typing the two angles redraws at once and the save button follows in the same step.
    TfrmKV61RK5_Circle* circle = page->DiagCircles.first();
    const int r = circle->Radius().Inner - 10;
    // The direction alone already makes the page differ from the last read. With the width at 60
    // the sector becomes 90 - 30 to 90 + 30, so 66 and 114 are inside and 54 and 126 outside.
    angle->SetValue(90);
    EXPECT_TRUE(page->btnSave->Enabled());
    Find<TKVSpinEditRK5>(page, "sedtMTZ2_1_Angle_wight")->SetValue(60);
    const QImage& image = circle->img->Picture()->Image();
    EXPECT_EQ(PixelAt(image, circle->Center(), r, 66), SectorRgb);
    EXPECT_EQ(PixelAt(image, circle->Center(), r, 114), SectorRgb);
    EXPECT_NE(PixelAt(image, circle->Center(), r, 54), SectorRgb);
    EXPECT_NE(PixelAt(image, circle->Center(), r, 126), SectorRgb);
    EXPECT_EQ(circle->Label(), "90 °");
    // Typing the values of the last read back in must disable the button again. The page therefore
    // compares with what was read and does not merely remember that something was typed.
    angle->SetValue(45);
    Find<TKVSpinEditRK5>(page, "sedtMTZ2_1_Angle_wight")->SetValue(90);
    EXPECT_FALSE(page->btnSave->Enabled());
}

TEST_F(KV61RK5MTZPage, EnterSavesOnlyOnTheFirstStageOfTheFirstGroup)
{
    StartInfo();
    auto* page = Open<TfrmSettingsMTZ1_1>();
    auto* time = Find<TKVSpinEditRK5>(page, "sedtMTZ1_1_T_Work");
    time->SetValue(2.5);
    EXPECT_TRUE(Bold(time));
    EXPECT_TRUE(page->btnSave->Enabled());
    ASSERT_TRUE(time->OnKeyDown().Assigned());
    const int reads = fReads;
    TKeyCode key = VK_RETURN;
    // The handler is called directly, so the result does not depend on keyboard focus, which a
    // window in a test run may not get.
    time->OnKeyDown()(time, key, TShiftState());
    ASSERT_TRUE(SpinUntil([&] { return fReads > reads; }, 3000));
    EXPECT_TRUE(fWrites.contains("MTZ1_1_T_Work"));
    // The time is stored in hundredths: 2.50 becomes 250, which is 00FA.
    EXPECT_EQ(Emul(Copy(), "MTZ1_1_T_Work"), "00 FA");
    EXPECT_EQ(time->Text(), "2.50");
    EXPECT_FALSE(Bold(time));

    // Other keys, and Enter on the other pages, do nothing of the page's own.
    fWrites.clear();
    // A pending change is left on the page on purpose. If Escape saved, there would now be
    // something to write, and the empty write list at the end would expose it.
    time->SetValue(3);
    key = VK_ESCAPE;
    time->OnKeyDown()(time, key, TShiftState());
    auto* other = Open<TfrmSettingsMTZ2_1>();
    auto* otherTime = Find<TKVSpinEditRK5>(other, "sedtMTZ2_1_T_Work");
    EXPECT_FALSE(otherTime->OnKeyDown().Assigned());
    QCoreApplication::processEvents();
    EXPECT_TRUE(fWrites.isEmpty()) << fWrites.join(' ').toStdString();
}

// A copy whose angle of maximum sensitivity is a list: no angle spin edit, no redraw, and the page still
// reads and follows its changes.
TEST_F(KV61RK5MTZPage, WithoutTheAngleSpinEditOnlyTheSaveButtonFollows)
{
    // The model is changed before StartInfo, so that the page already meets a list when it builds
    // its controls. The value is set to 0001 along with the type, to give the list a small code in
    // place of an angle.
    Run(Model(), "UPDATE AddressMap SET ValueType = 'list', TypeName = 'lst_Work' WHERE Name = 'MTZ1_1_Maxmumset';"
                 "UPDATE RegData SET EmulData = X'0001' WHERE RegName = 'MTZ1_1_Maxmumset'");
    StartInfo();
    auto* page = Open<TfrmSettingsMTZ1_1>();
    EXPECT_EQ(page->findChild<TKVSpinEditRK5*>("sedtMTZ1_1_Maxmumset"), nullptr);
    // The prefix follows the type of the value, so the same register now appears as cb where a
    // spin edit would be sedt.
    auto* asList = Find<TKVComboBoxRK5>(page, "cbMTZ1_1_Maxmumset");
    ASSERT_TRUE(Read(page));
    asList->SetItemIndex(0);
    EXPECT_TRUE(page->btnSave->Enabled());
    // Changing the width normally redraws the sector from both angles. With no direction edit to
    // ask, the page has to skip the drawing and still update the button.
    Find<TKVSpinEditRK5>(page, "sedtMTZ1_1_Angle_wight")->SetValue(30);
    EXPECT_TRUE(page->btnSave->Enabled());
}

// The pattern on a family that puts nothing in the left column: the activation fails with the model's text,
// keeps what it built and does not build again.
namespace {
// Builds one group in the right column only, so the left panel stays empty when the main panel is
// sized. The register names are set in the constructor because the list has to be filled before
// Init; its empty strings do not appear in RegList.
class TRightOnlyStagePage : public TKV61RK5_StageFrame
{
public:
    TRightOnlyStagePage()
    {
        TMBLib::StrDynArrayToList(DBAutoFill->RegNameList(), {"", "MTZ4_2_Work", "", "MTZ4_2_Run_U"}, true);
    }
    int Builds = 0;
    void FirstActive() override
    {
        // Counted before anything can throw, so a failed build is included in the number.
        ++Builds;
        CommonFirstSteps();
        static const TStageFamily family{{{"En", 50, 1.1}}, {{1, true, "TfrmSettings1Ust", "NapravCapt", {{0}, {1}}}}};
        BuildGroup(family.Groups.first(), TKeyEvent());
        SizeMainPanel(LanguageFactor(family, "En").WidthFactor);
    }
};
} // namespace

TEST_F(KV61RK5MTZPage, AnEmptyLeftColumnFailsTheFirstActivationOnce)
{
    StartInfo();
    TRightOnlyStagePage page;
    page.Init(fInfo.get());
    page.KVAccess(true);
    try {
        page.KVActive();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "No controls on the page");
    }
    EXPECT_EQ(page.RegList(), QStringList({"MTZ4_2_Work", "MTZ4_2_Run_U"}));
    EXPECT_NE(page.findChild<TKVComboBoxRK5*>("cbMTZ4_2_Run_U"), nullptr);
    // The first activation must be marked as done even though it threw. A repeat would throw again
    // and try to create controls whose names already exist on the page.
    EXPECT_NO_THROW(page.KVActive());
    EXPECT_EQ(page.Builds, 1);
}

// The same page on a serial line to the relay simulator serving a copy of the model database.
TEST_F(KV61RK5MTZPage, OnTheLineThePageShowsTheRelaysValuesAndSavesWithItsFrames)
{
    StartInfo();
    TPtyModbusSlave line;
    const QString why = TPtyModbusSlave::RelaySimUnavailable();
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    const QString db = fData.filePath("relay.db");
    ASSERT_TRUE(QFile::copy(Model(), db));
    // QFile::copy carries over the permissions of the source, so a read-only model would give the
    // simulator a database it could not write the saved settings to.
    QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(line.StartRelaySim({db})) << line.Error().toStdString();
    TMBRTUConnection rtu;
    rtu.SetComSettings(TComSet{line.MasterPath(), br115200, psNone, db8, sb1, 3, 400});
    rtu.Open();
    TMBClient client;
    client.Connection()->SetRTU(&rtu);
    client.SetAdres(1);

    auto page = std::make_unique<TfrmSettingsMTZ1_1>();
    page->SetAlign(alNone);
    page->SetBounds(0, 0, 900, 700);
    page->Init(fInfo.get());
    // InitFrame gives the page the serial client, so its requests go down the line while the
    // device object still supplies the type information and the database.
    page->InitFrame(&client, fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon());
    page->KVAccess(true);
    int reads = 0;
    auto handler = page->DBLetter->OnReadAllRegs;
    page->DBLetter->OnReadAllRegs = [&](TMBLetter* Sender) {
        // The page's own handler runs before the counter is raised, so once the test sees the
        // number the controls already show the values.
        handler(Sender);
        ++reads;
    };
    page->show();
    page->KVActive();
    page->KVUpdate();
    ASSERT_TRUE(SpinUntil([&] { return reads == 1; }, 8000)) << line.Output().toStdString();
    auto* time = page->findChild<TKVSpinEditRK5*>("sedtMTZ1_1_T_Work");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->Text(), "1.00");
    EXPECT_EQ(page->findChild<TKVSpinEditRK5*>("sedtMTZ1_1_I_Work")->Text(), "5.00");
    EXPECT_EQ(page->findChild<TKVComboBoxRK5*>("cbBitMTZ1_1_KL_UROV3")->Text(), "Да");

    time->SetValue(2.5);
    page->btnSave->Click();
    ASSERT_TRUE(SpinUntil([&] { return reads == 2; }, 8000)) << line.Output().toStdString();
    EXPECT_EQ(time->Text(), "2.50");
    EXPECT_FALSE(Bold(time));
    // One write per bit-name register (addresses 0x1001, 0x1009-0x100B), then the time's frame.
    const QStringList log = line.RelaySimLog();
    QStringList writes;
    // Keeps the write requests of this page: slave 01, function 10 (write multiple registers) and
    // a register address beginning with 10. The reads in the log carry another function code.
    for (const QString& l : log)
        if (l.contains(QLatin1String("01 10 10"))) writes << l;
    // Four bit registers, written although unchanged, and one for the time. Registers 0x1009 to
    // 0x100B are neighbours, yet each gets a frame of its own: one register (00 01), two bytes
    // (02).
    ASSERT_EQ(writes.size(), 5) << log.join('\n').toStdString();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(writes[i].contains(QStringLiteral("01 10 10 %1 00 01 02").arg(QStringList{"01", "09", "0a", "0b"}[i]),
                                       Qt::CaseInsensitive))
            << writes[i].toStdString();
    // The time at 0x1003 comes last in spite of its lower address, because it belongs to the
    // changed values that follow the bit registers. 00 FA is 250 hundredths, and 37 E1 is the
    // checksum that closes an RTU frame.
    EXPECT_TRUE(writes[4].contains("01 10 10 03 00 01 02 00 FA 37 E1", Qt::CaseInsensitive)) << writes[4].toStdString();
    // The page holds a pointer to the client and the client one to the connection, so the page is
    // destroyed before the line is closed.
    page.reset();
    rtu.Close();
    line.Stop();
}
