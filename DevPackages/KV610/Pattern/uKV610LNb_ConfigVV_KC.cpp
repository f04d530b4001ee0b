/*
 * Draws a fixed logic diagram in which only the texts vary; they are picked by index from
 * CaptionAr at each paint. The coordinates are absolute and rest on a pin length of 30 shared by
 * the elements, so many neighbouring pins overlap and need no wire of their own. Moving one
 * element therefore means moving its neighbours, the dots and the polylines too.
 */
#include "uKV610LNb_ConfigVV_KC.h"

#include "Canvas.h"
#include "ExtCtrlsExt.h"
#include "ExceptionGuard.h"
#include "QBPanel.h"
#include "uKVDiagrams.h"

namespace KV610Pattern {

namespace {

// QList::value gives an empty string for an index past the end, so a short CaptionAr leaves blank
// lines instead of failing.
QStringList KCTexts(const QStringList& All, std::initializer_list<int> Entries)
{
    QStringList out;
    for (int i : Entries) out << All.value(i);
    return out;
}

} // namespace

TfrmConfigVV_KC::TfrmConfigVV_KC(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("frmConfigVV_KC"));
    SetCaption(QStringLiteral("Логическая схема КС"));
    SetBorderStyle(bsDialog);
    pnlMain = new TQBPanel(this);
    pnlMain->SetName(QStringLiteral("pnlMain"));
    pnlMain->SetParent(this);
    pnlMain->SetCaption(QString());
    pnlMain->SetBounds(0, 0, 780, 375);
    pnlMain->SetOnPaint(TNotifyEvent([this](QObject*) { Guarded([this] { pnlMainPaint(); }); }));
    // The dialog is as large as its drawing.
    SetClientWidth(780);
    SetClientHeight(375);
}

// P is the middle of the dialog's lower side, with 25 pixels kept free: for P (500, 600) and a
// panel of 780 by 375 at top 0, the left is 110 and the top 200.
void TfrmConfigVV_KC::SetLocationCenter(const QPoint& P)
{
    fLocationCenter = P;
    SetLeft(P.x() - pnlMain->Width() / 2);
    SetTop(P.y() - pnlMain->Height() - pnlMain->Top() - 25);
}

void TfrmConfigVV_KC::pnlMainPaint()
{
    QPaintDevice* dc = pnlMain->Handle();
    const auto box = [&](const QRect& R, int Ins, int Outs, std::initializer_list<int> Entries) {
        TElText t(dc);
        t.SetDeltaWidth(30);
        t.SetTextHeight(12);
        t.SetRect(R);
        t.SetInCount(Ins);
        t.SetOutCount(Outs);
        t.SetStrAr(KCTexts(CaptionAr, Entries));
        t.Paint();
    };
    const auto gate = [&](const QRect& R, TElType Type) {
        TElLogical g(dc);
        g.SetDeltaWidth(30);
        g.SetTextHeight(12);
        g.SetRect(R);
        g.SetInCount(2);
        g.SetOutCount(1);
        g.ElType = Type;
        g.Paint();
    };
    box(QRect(30, 30, 105, 30), 0, 1, {0, 1});
    box(QRect(30, 120, 105, 30), 0, 1, {2, 3});
    box(QRect(30, 180, 105, 30), 0, 1, {4, 5});
    // Its input pins cover x 135 to 165 at y 135 and 195, exactly where the output pins of the two
    // boxes before it lie, so no polyline joins them.
    gate(QRect(165, 105, 30, 120), etOr);
    gate(QRect(255, 75, 30, 120), etAnd);
    TElTriger t(dc);
    t.SetDeltaWidth(30);
    t.SetTextHeight(12);
    t.SetRect(QRect(345, 90, 45, 180));
    // Input 1 is the lower one, at y 225. It takes the first OR gate's output inverted, through
    // the wire down x 225 that also feeds the timer.
    t.SetInputType(1, itInversion);
    t.Paint();
    gate(QRect(450, 90, 30, 120), etOr);
    gate(QRect(540, 105, 30, 180), etAnd);
    box(QRect(630, 135, 120, 30), 1, 0, {6});
    box(QRect(630, 225, 120, 30), 1, 0, {7, 8});
    TElText timer(dc);
    timer.SetDeltaWidth(30);
    timer.SetTextHeight(12);
    timer.SetRect(QRect(270, 300, 150, 30));
    timer.SetInCount(1);
    timer.SetOutCount(1);
    timer.SetStrAr(KCTexts(CaptionAr, {9, 10}));
    timer.Paint();

    // The dots mark wire branches of the whole drawing; the timer element only lends its Dot
    // method.
    for (const QPoint& p : {QPoint(225, 45), QPoint(225, 165), QPoint(225, 225), QPoint(600, 195)}) timer.Dot(p);
    TCanvas* c = pnlMain->Canvas();
    c->Pen()->SetColor(clBlack);
    const QList<QList<QPoint>> lines = {
        {{165, 45}, {420, 45}, {420, 120}},
        {{225, 45}, {225, 105}},
        {{225, 165}, {225, 315}, {240, 315}},
        {{225, 225}, {315, 225}},
        {{450, 315}, {510, 315}, {510, 240}},
        {{600, 150}, {600, 240}},
        // The pulse sign inside the timer box.
        {{276, 315}, {285, 315}, {285, 303}, {294, 303}},
        {{300, 303}, {276, 327}},
        {{285, 327}, {294, 327}, {294, 315}, {306, 315}, {306, 327}, {315, 327}},
    };
    for (const QList<QPoint>& l : lines) c->Polyline(l);
}

} // namespace KV610Pattern
