/*
 * Draws a fixed logic diagram on a panel and sets four groups of register editors beside it. The
 * constructor builds the diagram and the empty groups from a tab descriptor, Init fetches the
 * texts, and FirstActive creates the editors. Painting walks the elements and takes each text from
 * fTexts at the same index, so the two lists must stay equally long and in the same order. The two
 * concrete tabs supply nothing but their descriptors.
 */
#include "uKV610GHT_ConfigOR.h"

#include "Canvas.h"
#include "ExtCtrlsExt.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "QBPanel.h"
#include "StdCtrls.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uKV610LNb_DFScheme.h"
#include "uKV610Pattern_Model.h"
#include "uKVControlsLib.h"
#include "uMBLetters.h"

#include <QScopeGuard>
#include <QSet>

namespace KV610GHT {

namespace {

using TEl = TDisconnectorElement;

TEl Gate(TEl::TKind Kind, int Left, int Top, int Width, int Height, int Stub, QList<TIOType> Inputs)
{
    // Text height, output count and text id keep the defaults 20, 1 and 0.
    TEl e;
    e.Kind = Kind;
    e.Rect = QRect(Left, Top, Width, Height);
    e.Stub = Stub;
    e.Inputs = std::move(Inputs);
    return e;
}

// A text element of that size whose input (or output) 0 ends at P.
TEl TextAt(int Width, int Height, bool ByInput, const QPoint& P, int TextId)
{
    TEl e;
    e.Kind = TEl::Text;
    e.Stub = 20;
    e.TextHeight = 15;
    // With ByInput the element has one input and no output, otherwise one output and no input, so
    // pin 0 exists on the side that is placed.
    if (ByInput) e.Inputs = {itDirect};
    e.Outputs = ByInput ? 0 : 1;
    e.TextId = TextId;
    // The element is first laid out at the origin to learn where its pins fall, then moved so that
    // pin 0 meets P.
    const KV610Pattern::TSchemeBox box =
        KV610Pattern::SchemeElement(QRect(0, 0, Width, Height), int(e.Inputs.size()), e.Outputs, e.Stub);
    e.Rect = KV610Pattern::SchemePlaceBy(box, 0, ByInput, P, e.Stub).Rect;
    return e;
}

QPolygon Line(std::initializer_list<QPoint> Points)
{
    QPolygon p;
    for (const QPoint& q : Points) p << q;
    return p;
}

// Bit("X", 2) gives "X[2]{@BitStr}".
QString Bit(const QString& Reg, int B)
{
    return QStringLiteral("%1[%2]{@BitStr}").arg(Reg).arg(B);
}

} // namespace

// Coordinates are panel pixels, and the lines are drawn to the ends of the stubs. The first OR
// ends at 300 + 60 + 40 = 400, halfway down at 40 + 60 = 100, where the first line starts. Moving
// an element therefore means moving its lines and dots too.
TDisconnectorScheme TDisconnectorScheme::Make(int OnTextId, int OffTextId)
{
    TDisconnectorScheme s;
    const QList<TIOType> arrows{itArrow, itArrow, itArrow};
    const QList<TIOType> two{itDirect, itDirect};
    s.Elements << Gate(TEl::Or, 300, 40, 60, 120, 40, arrows) << Gate(TEl::Or, 300, 200, 60, 120, 40, arrows)
               << Gate(TEl::And, 460, 80, 40, 80, 20, two) << Gate(TEl::And, 460, 200, 40, 80, 20, two)
               << Gate(TEl::And, 600, 180, 40, 80, 20, two)
               << Gate(TEl::And, 780, 80, 40, 160, 20, {itDirect, itInversion});
    TEl trigger = Gate(TEl::Trigger, 680, 160, 60, 80, 20, {itInversion, itDirect});
    trigger.InputCaptions = {QStringLiteral("R"), QStringLiteral("S")};
    s.Elements << trigger;
    // Element 5 is the tall AND, counted in the order of the appends above, so inserting a gate
    // before it changes this index. The output point is copied out before more elements are
    // appended, since growing the list can invalidate the reference.
    const TEl& last = s.Elements[5];
    const QPoint out6 = KV610Pattern::SchemeElement(last.Rect, int(last.Inputs.size()), last.Outputs, last.Stub).Out[0];
    // The switch-on text hangs on the tall AND's output, the switch-off text on the end of the
    // last line, and text 944 feeds the point shared by the two left AND gates.
    s.Elements << TextAt(60, 40, true, out6, OnTextId) << TextAt(60, 40, true, QPoint(840, 300), OffTextId)
               << TextAt(40, 40, false, QPoint(440, 220), 944);

    // Some pins meet without a line: the trigger's output stub ends at x = 680 + 60 + 20 = 760,
    // where the tall AND's input stub begins at 780 - 20.
    s.Lines << Line({{400, 100}, {440, 100}}) << Line({{400, 260}, {440, 260}}) << Line({{440, 140}, {440, 220}})
            << Line({{520, 120}, {760, 120}}) << Line({{520, 240}, {580, 240}}) << Line({{580, 200}, {580, 120}})
            << Line({{660, 180}, {660, 160}, {580, 160}}) << Line({{540, 240}, {540, 300}, {840, 300}});
    s.Dots << QPoint(580, 120) << QPoint(580, 160) << QPoint(440, 220) << QPoint(540, 240);
    return s;
}

TfrmConfigDisconnector::TfrmConfigDisconnector(const TDisconnectorTab& Tab, QObject* AOwner)
    : TConfigFrame(Tab.Regs, -1, AOwner), fTab(Tab), fScheme(TDisconnectorScheme::Make(Tab.OnTextId, Tab.OffTextId))
{
    SetName(QLatin1String(Tab.Name));
    pnlShem = new TQBPanel(this);
    pnlShem->SetName(QStringLiteral("pnlShem"));
    pnlShem->SetParent(pnlMain);
    pnlShem->SetAlign(alClient);
    pnlShem->SetBevelOuter(bvNone);
    pnlShem->SetCaption(QString());
    pnlShem->SetBounds(0, 0, 953, 409);
    // The drawing is fixed to the panel's top left corner, so on growing Qt needs to repaint just
    // the newly exposed part.
    pnlShem->setAttribute(Qt::WA_StaticContents);
    pnlShem->SetOnPaint(TNotifyEvent([this](QObject*) { Guarded([this] { pnlShemPaint(); }); }));
    grpOn = NewGroup("grpOn", Tab.OnCaption);
    grpOff = NewGroup("grpOff", Tab.OffCaption);
    grpBK = NewGroup("grpBK", Tab.BKCaption);
    grpNC = NewGroup("grpNC", Tab.NCCaption);
    // One entry per element keeps the indexes aligned; a text element shows "Error" until Init
    // replaces it.
    for (const TEl& e : std::as_const(fScheme.Elements)) fTexts << (e.TextId ? QStringLiteral("Error") : QString());
}

TGroupBox* TfrmConfigDisconnector::NewGroup(const char* Name, const char* Caption)
{
    auto* g = new TGroupBox(this);
    g->SetName(QLatin1String(Name));
    g->SetParent(pnlShem);
    g->SetCaption(QString::fromUtf8(Caption));
    return g;
}

// Fewer than six registers give an empty list, and FirstActive then adds no editors. Otherwise
// bits 0 and 2 of the first register go with the second register to the switch-on group, and bits
// 1 and 3 with the third to the switch-off group.
QList<QStringList> TfrmConfigDisconnector::GroupRegs() const
{
    const QStringList& r = fTab.Regs;
    if (r.size() < 6) return {};
    return {{Bit(r[0], 0), Bit(r[0], 2), r[1]}, {Bit(r[0], 1), Bit(r[0], 3), r[2]}, {r[3], r[4]}, {Bit(r[0], 4), r[5]}};
}

// Without a database connection the text elements keep their earlier texts.
void TfrmConfigDisconnector::Init(TKV610_RootInfo* Info)
{
    TConfigFrame::Init(Info);
    for (int i = 0; i < fScheme.Elements.size(); ++i)
        if (const int id = fScheme.Elements[i].TextId; id && DB_KV610_Connected())
            fTexts[i] = DB_KV610Forms->getLangValue(id);
    Recenter();
}

// Calls TPnlFrame's version directly, passing over TConfigFrame. The names are set and the
// registers filled before the editors are created.
void TfrmConfigDisconnector::FirstActive()
{
    TPnlFrame::FirstActive();
    QStringList names;
    // Empty names are left out of this list alone; GroupRegs goes on indexing the full one, so its
    // positions do not shift.
    for (const QString& n : std::as_const(fTab.Regs))
        if (!n.isEmpty()) names << n;
    SetNames(names);
    pnlShem->setVisible(false);
    // Shows the panel again on every way out, including the early return below, which leaves the
    // drawing with empty groups.
    const auto show = qScopeGuard([this] { pnlShem->setVisible(true); });
    pnlMain->SetWidth(960);
    pnlMain->SetHeight(pnlBtn->Height() + 500);
    if (!DBLetter->Client()) return;
    DBAutoFill->FillRegs();
    const QList<QStringList> groups = GroupRegs();
    const QList<TGroupBox*> boxes{grpOn, grpOff, grpBK, grpNC};
    // The first two boxes match the OR gates in top and height, and end at x = 20 + 240 = 260,
    // where the gates' input stubs begin (300 - 40).
    const QList<QRect> bounds{{20, 40, 240, 120}, {20, 200, 240, 120}, {20, 360, 240, 100}, {280, 360, 360, 100}};
    for (int i = 0; i < boxes.size() && i < groups.size(); ++i) {
        TBasicLib::AddKVControls(boxes[i], groups[i], DBAutoFill, DBLetter, ControlChangeEvent(), Access(), 10, 10,
                                 100, 5);
        // Set after the editors are added, so these bounds are the final ones.
        boxes[i]->SetBounds(bounds[i].left(), bounds[i].top(), bounds[i].width(), bounds[i].height());
    }
}

void TfrmConfigDisconnector::SaveAndConfirm()
{
    SaveSchemeThenConfirm(pnlShem);
}

void TfrmConfigDisconnector::pnlShemPaint()
{
    QPaintDevice* dc = pnlShem->Handle();
    TElLogical gate(dc);
    for (int i = 0; i < fScheme.Elements.size(); ++i) {
        const TEl& e = fScheme.Elements[i];
        // The input count is set before the types, which are addressed by input index. The text
        // height is narrowed to a byte and so must stay within 0 to 255.
        const auto setUp = [&e](TElIORect& El) {
            El.SetTextHeight(std::uint8_t(e.TextHeight));
            El.SetDeltaWidth(e.Stub);
            El.SetRect(e.Rect);
            El.SetInCount(int(e.Inputs.size()));
            El.SetOutCount(e.Outputs);
            for (int k = 0; k < e.Inputs.size(); ++k) El.SetInputType(k, e.Inputs[k]);
        };
        switch (e.Kind) {
        case TEl::Or:
        case TEl::And: {
            TElLogical g(dc);
            setUp(g);
            g.ElType = e.Kind == TEl::Or ? etOr : etAnd;
            g.Paint();
            break;
        }
        case TEl::Trigger: {
            TElTriger t(dc);
            setUp(t);
            t.In1_Caption = e.InputCaptions.value(0);
            t.In2_Caption = e.InputCaptions.value(1);
            t.Paint();
            break;
        }
        case TEl::Text: {
            TElText t(dc);
            setUp(t);
            t.SetStrAr({fTexts.value(i)});
            t.Paint();
            break;
        }
        }
    }
    TCanvas* c = pnlShem->Canvas();
    c->Pen()->SetColor(clBlack);
    // Lines and then dots are painted last, so they lie over the elements.
    for (const QPolygon& l : std::as_const(fScheme.Lines)) c->Polyline(QList<QPoint>(l.begin(), l.end()));
    for (const QPoint& p : std::as_const(fScheme.Dots)) gate.Dot(p);
}

// Static because the descriptor is needed as a constructor argument, before the base frame exists.
TDisconnectorTab TfrmConfigOR::Tab()
{
    return {"frmConfigOR", KV610Pattern::ModelGHT().Appoint.OR, "Вкл. ОР:", "Откл. ОР:", "БКОР:", "НЦЭОР:", 1862, 1863};
}

TfrmConfigOR::TfrmConfigOR(QObject* AOwner) : TfrmConfigDisconnector(Tab(), AOwner) {}

TDisconnectorTab TfrmConfigLR::Tab()
{
    return {"frmConfigLR", KV610Pattern::ModelGHT().Appoint.LR, "Вкл. ЛР:", "Откл. ЛР:", "БКЛР:", "НЦЭЛР:", 1856, 1857};
}

TfrmConfigLR::TfrmConfigLR(QObject* AOwner) : TfrmConfigDisconnector(Tab(), AOwner) {}

} // namespace KV610GHT
