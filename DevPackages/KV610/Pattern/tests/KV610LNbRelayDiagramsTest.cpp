// The drawings of the output relay and LED modes: their geometry as computed from the panel size, the
// effect of the logic and inversion settings, the caption-count rule, and every frame painted at its
// design size.

#include "relays/uKV610LNb_Fixation.h"
#include "relays/uKV610LNb_KLDoubleImpuls.h"
#include "relays/uKV610LNb_KLFixation.h"
#include "relays/uKV610LNb_KLImpuls.h"
#include "relays/uKV610LNb_KLPotential.h"
#include "relays/uKV610LNb_KLTimeDoubleImpuls.h"
#include "relays/uKV610LNb_KLTimeFixation.h"
#include "relays/uKV610LNb_KLTimeImpuls.h"
#include "relays/uKV610LNb_KLTimePotential.h"
#include "relays/uKV610LNb_VDPotential.h"
#include "relays/uKV610LNb_VDTimeFixation.h"
#include "relays/uKV610LNb_VDTimePotential.h"

#include "QBPanel.h"
#include "StdCtrls.h"
#include "TKVSpinEdit.h"
#include "TestImages.h"

#include <gtest/gtest.h>

#include <QDir>

#include <memory>

using namespace KV610Pattern;

namespace {

// The texts are numbered from T0 so that a test can tell which entry of the list ended up in which
// block.
QStringList Texts(int Count)
{
    QStringList t;
    for (int i = 0; i < Count; ++i)
        t << QStringLiteral("T%1").arg(i);
    return t;
}

// Count has to match what the frame type expects, otherwise its layout comes back not drawn; the
// impulse scheme takes 4 and the latching one 3.
template <class F> std::unique_ptr<F> Scheme(int Count)
{
    auto f = std::make_unique<F>();
    f->CaptionAr = Texts(Count);
    return f;
}

QSize SizeOf(const QRect& R)
{
    return R.size();
}

} // namespace

TEST(KV610LNbRelayDiagrams, TheUnitsOfEachBlockSchemeFollowItsPanel)
{
    struct TCase
    {
        std::unique_ptr<TKLRelayScheme> Frame;
        // W and H go into the layout, the rest is expected from it; Pins is compared both with the
        // layout's R and with the lead length of the elements.
        int W, H, U, P, T, Pins;
    };
    TCase cases[] = {
        {Scheme<TfrmKLImpuls>(4), 553, 233, 46, 29, 11, 11},
        {Scheme<TfrmKLPotential>(4), 665, 337, 47, 33, 13, 11},
        {Scheme<TfrmKLFixation>(3), 769, 385, 69, 38, 12, 17},
        {Scheme<TfrmKLDoubleImpulse>(6), 641, 265, 32, 26, 10, 8},
    };
    for (const TCase& c : cases) {
        const char* name = c.Frame->metaObject()->className();
        // Layout works from the size passed in, so the frame needs to be neither resized nor shown
        // here.
        const TSchemeLayout l = c.Frame->Layout(c.W, c.H);
        ASSERT_TRUE(l.Drawn) << name;
        EXPECT_EQ((std::array{l.U, l.P, l.T, l.R}), (std::array{c.U, c.P, c.T, c.Pins})) << name;
        for (const TSchemeElement& e : l.Elements)
            EXPECT_EQ(e.DeltaWidth, c.Pins) << name << ' ' << e.Name.toStdString();
    }
}

TEST(KV610LNbRelayDiagrams, TheImpulseSchemePlacesItsBlocksAndControls)
{
    auto f = Scheme<TfrmKLImpuls>(4);
    const TSchemeLayout l = f->Layout(553, 233);
    const TControlPlace btn = l.Controls.value(QStringLiteral("btnKLSettings"));
    // With U = 46 and P = 29 the button starts one U from the left and one P from the top, and is
    // 3 * 29 = 87 high.
    EXPECT_EQ(btn.Rect, QRect(46, 29, 61, 87));
    EXPECT_EQ(btn.FontHeight, 8);
    const TSchemeElement* g = l.Element(QStringLiteral("G"));
    ASSERT_NE(g, nullptr);
    // The gate starts one lead length, 11, after the button's right edge: 46 + 61 + 11 = 118.
    EXPECT_EQ(g->Rect, QRect(46 + 61 + 11, 29, 35, 87));
    EXPECT_EQ(g->Inputs.size(), 3);
    EXPECT_EQ(g->Inputs[0].IOType, itArrow);
    const TSchemeElement* work = l.Element(QStringLiteral("edtTWork"));
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(SizeOf(work->Rect), QSize(60, 35));
    // Blocks are chained by shared points: the input of one must be exactly the output of the one
    // before it, or the drawing would show a gap.
    EXPECT_EQ(work->In(0), g->Out()); // the delay hangs on the gate's output
    EXPECT_EQ(work->Caption, QStringLiteral("T0"));
    // The element is the drawn block and the control of the same name is the editor lying on it,
    // which must not stick out.
    EXPECT_TRUE(work->Rect.contains(l.Controls.value(QStringLiteral("edtTWork")).Rect));
    const TSchemeElement* t = l.Element(QStringLiteral("T"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(SizeOf(t->Rect), QSize(44, 145));
    EXPECT_EQ(t->In(0), work->Out());
    EXPECT_EQ(l.Element(QStringLiteral("RG"))->Out(), t->In(1));
    const TSchemeElement* box = l.Element(QStringLiteral("OutBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(SizeOf(box->Rect), QSize(46, 29));
    EXPECT_EQ(box->Lines, (QStringList{"T2", "T3"}));
    const TSchemeElement* pu1 = l.Element(QStringLiteral("PU1"));
    // The box input is straight above the output of PU1, two P units or 58 pixels higher.
    EXPECT_EQ(box->In(0), QPoint(pu1->Out().x(), pu1->Out().y() - 2 * 29));
    const TControlPlace di = l.Controls.value(QStringLiteral("btnDI"));
    EXPECT_EQ(SizeOf(di.Rect), QSize(46, 44));
    EXPECT_EQ(di.Rect.left(), box->Rect.left());
    // The button is centred on the height of the PU1 output: its top plus 44 / 2 = 22.
    EXPECT_EQ(di.Rect.top() + di.Rect.height() / 2, pu1->Out().y());
    // Inversion has not been set on this frame, and an element that is not in the layout is
    // returned as null.
    EXPECT_EQ(l.Element(QStringLiteral("Inverter")), nullptr);
}

TEST(KV610LNbRelayDiagrams, LogicChangesOnlyTheGateSignAndInversionShiftsTheOutput)
{
    std::vector<std::unique_ptr<TKLRelayScheme>> frames;
    frames.push_back(Scheme<TfrmKLImpuls>(4));
    frames.push_back(Scheme<TfrmKLPotential>(4));
    frames.push_back(Scheme<TfrmKLFixation>(3));
    frames.push_back(Scheme<TfrmKLDoubleImpulse>(6));
    for (auto& f : frames) {
        const char* name = f->metaObject()->className();
        const int W = f->pnl->Width(), H = f->pnl->Height();
        // The same frame is laid out under both settings at one size, so a difference can only
        // come from the logic.
        f->SetLogic(etAnd);
        const TSchemeLayout andL = f->Layout(W, H);
        f->SetLogic(etOr);
        const TSchemeLayout orL = f->Layout(W, H);
        // The loop below indexes both lists together, so unequal counts have to stop the test
        // here.
        ASSERT_EQ(andL.Elements.size(), orL.Elements.size()) << name;
        for (size_t i = 0; i < andL.Elements.size(); ++i) {
            const TSchemeElement &a = andL.Elements[i], &o = orL.Elements[i];
            EXPECT_EQ(a.Rect, o.Rect) << name;
            // For G the AND layout must have the AND sign; for the other elements the type must
            // equal that of the OR layout.
            EXPECT_EQ(a.ElType, a.Name == u"G" ? etAnd : o.ElType) << name;
        }
        EXPECT_EQ(orL.Element(QStringLiteral("G"))->ElType, etOr) << name;
        EXPECT_EQ(andL.Lines, orL.Lines) << name;
        EXPECT_EQ(andL.Controls.value(QStringLiteral("btnDI")).Rect,
                  orL.Controls.value(QStringLiteral("btnDI")).Rect);

        // The logic is still OR at this point, which is why the inverted layout is compared with
        // orL and not with andL.
        f->SetKLInversion(true);
        const TSchemeLayout inv = f->Layout(W, H);
        const TSchemeElement* inverter = inv.Element(QStringLiteral("Inverter"));
        ASSERT_NE(inverter, nullptr) << name;
        EXPECT_EQ(inverter->Inputs[0].IOType, itInversion) << name;
        // The inverter takes its own width plus two lead lengths out of the row, so with R = 11
        // what follows it moves right by the width and 22. Heights do not change.
        const int shift = inverter->Rect.width() + 2 * inv.R;
        EXPECT_EQ(inv.Element(QStringLiteral("OutBox"))->Rect,
                  orL.Element(QStringLiteral("OutBox"))->Rect.translated(shift, 0))
            << name;
        EXPECT_EQ(inv.Controls.value(QStringLiteral("btnDI")).Rect,
                  orL.Controls.value(QStringLiteral("btnDI")).Rect.translated(shift, 0))
            << name;
    }
}

TEST(KV610LNbRelayDiagrams, TheLatchingSchemeStacksItsTwoButtons)
{
    auto f = Scheme<TfrmKLFixation>(3);
    const TSchemeLayout l = f->Layout(769, 385);
    EXPECT_EQ(l.Controls.value(QStringLiteral("btnKLSettings")).Rect, QRect(69, 38, 80, 114));
    // The second button repeats the first one P below it: 38 + 114 + 38 = 190, and the second gate
    // starts at the same height.
    EXPECT_EQ(l.Controls.value(QStringLiteral("btnKLReset")).Rect, QRect(69, 190, 80, 114));
    EXPECT_EQ(l.Element(QStringLiteral("G2"))->Rect.top(), 190);
}

// A scheme that gets another number of texts than it needs draws nothing and leaves its controls alone.
TEST(KV610LNbRelayDiagrams, AWrongCountOfCaptionTextsDrawsNothing)
{
    // The impulse scheme needs 4 texts, so 3 is a wrong count.
    auto f = Scheme<TfrmKLImpuls>(3);
    // Bounds no layout would produce, to show that Relayout did not move the button.
    f->btnDI->SetBounds(1, 2, 3, 4);
    f->Relayout();
    EXPECT_FALSE(f->CurrentLayout().Drawn);
    EXPECT_EQ(f->btnDI->BoundsRect(), QRect(1, 2, 3, 4));
    // Both too few and too many texts are refused; only the exact count draws.
    for (auto [count, drawn] : {std::pair{4, true}, {1, false}, {5, false}}) {
        TfrmKLTimeImpuls t;
        t.CaptionAr = Texts(count);
        EXPECT_EQ(t.Layout(401, 217).Drawn, drawn) << count;
    }
    // The LED diagrams draw with the one entry of a missing text.
    TfrmVDTimePotential led;
    // One entry is enough here whatever it says, while an empty list still draws nothing.
    led.CaptionAr = QStringList{QStringLiteral("Error")};
    EXPECT_TRUE(led.Layout(401, 241).Drawn);
    led.CaptionAr.clear();
    EXPECT_FALSE(led.Layout(401, 241).Drawn);
}

TEST(KV610LNbRelayDiagrams, TheImpulseTimeDiagramStacksItsLinesAndMarkers)
{
    TfrmKLTimeImpuls t;
    t.CaptionAr = Texts(4);
    const TTimeDiagramLayout l = t.Layout(401, 217);
    EXPECT_EQ(l.L, 54);
    EXPECT_EQ(l.D, 6);
    ASSERT_EQ(l.LineRects.size(), 4);
    EXPECT_EQ(l.LineRects[0], QRect(40, 5, 360, 54));
    // The second line starts at 5 + 54 - 6 = 53, so neighbouring lines overlap by D.
    EXPECT_EQ(l.LineRects[1].top(), 53);
    // The markers are symmetrical on the line from 40 to 400: 18 pixels in from either end, 126
    // between the outer pairs and 72 in the middle, which adds up to 360.
    EXPECT_EQ(l.MarkerX, (QList<int>{58, 184, 256, 382}));
    // The label fills the strip to the left of its line, with the same top and height.
    EXPECT_EQ(l.Controls.value(QStringLiteral("lblSignal")).Rect, QRect(0, 5, 40, 54));
}

// At twice the design size every rectangle doubles, give or take the integer divisions (which add up
// along a chain of placed elements).
TEST(KV610LNbRelayDiagrams, DrawingsScaleWithThePanel)
{
    // Positions within 3 % of the doubled panel, sizes within 8 pixels.
    int slack = 16;
    // slack is captured by reference, so the value set for each frame in the loop below is the one
    // used. The limit of 8 on sizes stays fixed.
    const auto near = [&slack](const QRect& A, const QRect& B) {
        return std::abs(A.left() - 2 * B.left()) <= slack && std::abs(A.top() - 2 * B.top()) <= slack &&
               std::abs(A.width() - 2 * B.width()) <= 8 && std::abs(A.height() - 2 * B.height()) <= 8;
    };
    std::vector<std::unique_ptr<TSchemeFrame>> frames;
    frames.push_back(Scheme<TfrmKLImpuls>(4));
    frames.push_back(Scheme<TfrmKLPotential>(4));
    frames.push_back(Scheme<TfrmKLFixation>(3));
    frames.push_back(Scheme<TfrmKLDoubleImpulse>(6));
    // (The LED schemes step in sixths of u and are left out here.)
    for (auto& f : frames) {
        const int W = f->pnl->Width(), H = f->pnl->Height();
        const TSchemeLayout one = f->Layout(W, H), two = f->Layout(2 * W, 2 * H);
        // Three percent of the doubled width, but at least 16; a panel 553 wide gives 3318 / 100 =
        // 33.
        slack = std::max(16, 2 * W * 3 / 100);
        ASSERT_EQ(one.Elements.size(), two.Elements.size());
        for (size_t i = 0; i < one.Elements.size(); ++i)
            EXPECT_TRUE(near(two.Elements[i].Rect, one.Elements[i].Rect))
                << f->metaObject()->className() << ' ' << one.Elements[i].Name.toStdString() << ' '
                << two.Elements[i].Rect.left() << ',' << two.Elements[i].Rect.top() << ' '
                << one.Elements[i].Rect.left() << ',' << one.Elements[i].Rect.top();
    }
    TfrmKLTimeFixation t;
    t.CaptionAr = Texts(5);
    // The time diagram is compared with the slack left from the last scheme in the loop above.
    const TTimeDiagramLayout a = t.Layout(401, 241), b = t.Layout(802, 482);
    // The first line keeps its 5-pixel top margin at every size.
    ASSERT_EQ(a.LineRects.size(), b.LineRects.size());
    for (int i = 0; i < a.LineRects.size(); ++i)
        EXPECT_TRUE(near(b.LineRects[i].translated(0, 5), a.LineRects[i])) << i;
}

TEST(KV610LNbRelayDiagrams, TheDoubleImpulseEditorsShowOneValue)
{
    TfrmKLDoubleImpulse f;
    // Both editors get the same upper limit, so a value entered in one also fits the other.
    for (TKVSpinEdit* e : {f.edtTOn1, f.edtTOn2})
        e->SetMaxValue(100);
    f.edtTOn1->SetText(QStringLiteral("7"));
    EXPECT_EQ(f.edtTOn2->Text(), QStringLiteral("7"));
    // The second change goes the other way, since the link has to work from either editor and must
    // settle on the newest value.
    f.edtTOn2->SetText(QStringLiteral("3"));
    EXPECT_EQ(f.edtTOn1->Text(), QStringLiteral("3"));
}

// Each frame at its design size, painted offscreen; kept as artefacts.
TEST(KV610LNbRelayDiagrams, EveryFramePaintsAtItsDesignSize)
{
    // The directory macro has to be a string literal, as it is joined to the path by the
    // preprocessor.
    const QString dir = QStringLiteral(VORNA_BUILD_DIR "/artefacts/kv610-lnb-diagrams");
    QDir().mkpath(dir);
    std::vector<std::unique_ptr<TKV610_frmDiagram>> frames;
    frames.push_back(Scheme<TfrmKLImpuls>(4));
    frames.push_back(Scheme<TfrmKLPotential>(4));
    frames.push_back(Scheme<TfrmKLFixation>(3));
    frames.push_back(Scheme<TfrmKLDoubleImpulse>(6));
    // Takes a plain pointer to keep the concrete type for CaptionAr; the list then owns the frame
    // and deletes it.
    const auto time = [&](auto* T, int Count) {
        T->CaptionAr = Texts(Count);
        frames.emplace_back(T);
    };
    time(new TfrmKLTimeImpuls, 4);
    time(new TfrmKLTimePotential, 7);
    time(new TfrmKLTimeFixation, 5);
    time(new TfrmKLTimeDoubleImpuls, 6);
    frames.push_back(std::make_unique<TfrmVDPotential>());
    frames.push_back(std::make_unique<TfrmFixation>());
    time(new TfrmVDTimePotential, 1);
    time(new TfrmVDTimeFixation, 1);
    // Four block schemes, four relay time diagrams and four LED frames; a frame added above needs
    // this number raised.
    ASSERT_EQ(frames.size(), 12u);
    for (auto& f : frames) {
        f->resize(f->pnl->Width() + 2, f->pnl->Height() + 2);
        f->show();
        // Relayout is declared on two different bases, so each frame is tried as both and the cast
        // that does not fit gives null. It comes after resize and show, so the drawing is computed
        // for the final size and texts.
        if (auto* s = qobject_cast<TSchemeFrame*>(f.get())) s->Relayout();
        if (auto* t = qobject_cast<TTimeDiagramFrame*>(f.get())) t->Relayout();
        const QImage grab = f->grab().toImage();
        // The class name carries its namespace; the last section after "::" leaves a plain file
        // name such as TfrmKLImpuls.png.
        const QString cls =
            QString::fromLatin1(f->metaObject()->className()).section(QStringLiteral("::"), -1);
        EXPECT_TRUE(ImageNotBlank(grab)) << cls.toStdString();
        // save reports failure by its result, so an unwritable directory fails the test too.
        EXPECT_TRUE(grab.save(dir + u'/' + cls + QStringLiteral(".png")));
    }
}
