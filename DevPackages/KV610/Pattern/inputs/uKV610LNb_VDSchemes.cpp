/*
 * Paints the LED's logic scheme and its time diagram. Both take a latching flag from their
 * subclasses: it adds the reset button and trigger to the scheme, and a third line to the diagram.
 * The scheme's wires are computed from the positions of the real child controls, so moving a
 * button or the combo moves its wire too, while the gates have fixed horizontal places.
 */
#include "uKV610LNb_VDSchemes.h"

#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "QBPanel.h"

#include <QPaintEvent>
#include <QPainter>

namespace KV610Pattern {

namespace {

void Gate(QPainter& P, const QRect& R, const QString& Text)
{
    P.drawRect(R);
    P.drawText(R, Qt::AlignCenter, Text);
}

} // namespace

TVDLedSchemeBase::TVDLedSchemeBase(QObject* AOwner, bool Latching) : TKV610_frmDiagram(AOwner), fLatching(Latching)
{
    pnl->SetVisible(false);
    btnVDFunction = new TButton(this);
    btnVDFunction->SetName(QStringLiteral("btnVDFunction"));
    btnVDFunction->SetParent(this);
    btnVDFunction->SetCaption(QStringLiteral("Назначение на VD!"));
    btnVDFunction->SetBounds(20, 30, 170, 28);
    // In the potential mode btnReset stays null, so code using it must check first, as paintEvent
    // does.
    if (Latching) {
        btnReset = new TButton(this);
        btnReset->SetName(QStringLiteral("btnReset"));
        btnReset->SetParent(this);
        btnReset->SetCaption(QStringLiteral("Назначение на сброс"));
        btnReset->SetBounds(20, 80, 170, 28);
    }
    cbb = new TKVComboBox(this);
    cbb->SetName(QStringLiteral("cbb"));
    cbb->SetParent(this);
    cbb->SetStyle(csDropDownList);
    // Captioned with the register's caption ("Цвет") on its left.
    cbb->SetUseMask(true);
    cbb->SetRegCaptionMask(QStringLiteral("@RegStr"));
    cbb->SetShowRegCaption(true);
    cbb->SetBounds(70, 150, 120, 22);
    lbl = new TLabel(this);
    lbl->SetName(QStringLiteral("lbl"));
    lbl->SetParent(this);
    lbl->SetBounds(200, 153, 20, 16);
}

// Assigned signals through OR (and, latching, a trigger the reset clears) to the LED, whose lamp the
// colour bit picks.
void TVDLedSchemeBase::paintEvent(QPaintEvent* e)
{
    TKV610_frmDiagram::paintEvent(e);
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    // The signal line runs through the middle of the first button: 30 + 28 / 2 = 44, and the gates
    // are centred on it.
    const int y = btnVDFunction->Top() + btnVDFunction->Height() / 2;
    const QRect orGate(230, y - 20, 40, 40);
    p.drawLine(btnVDFunction->Left() + btnVDFunction->Width(), y, orGate.left(), y);
    Gate(p, orGate, QStringLiteral("1"));
    int x = orGate.right();
    if (fLatching && btnReset) {
        // Tall enough for both inputs with 20 pixels to spare. With the reset line at 80 + 14 = 94
        // the height is 94 - 44 + 40 = 90, from 24 down past 94.
        const QRect trigger(310, y - 20, 50, btnReset->Top() + btnReset->Height() / 2 - y + 40);
        p.drawLine(x, y, trigger.left(), y);
        const int ry = btnReset->Top() + btnReset->Height() / 2;
        p.drawLine(btnReset->Left() + btnReset->Width(), ry, trigger.left(), ry);
        Gate(p, trigger, QStringLiteral("T"));
        p.drawText(trigger.left() + 4, y + 5, QStringLiteral("S"));
        p.drawText(trigger.left() + 4, ry + 5, QStringLiteral("R"));
        // The rest of the chain is placed from x, so the trigger pushes the AND gate and the LED
        // to the right.
        x = trigger.right();
    }
    const QRect and1(x + 40, y - 20, 40, 40);
    p.drawLine(x, y, and1.left(), y);
    Gate(p, and1, QStringLiteral("&"));
    const int cy = cbb->Top() + cbb->Height() / 2;
    // Starts 30 pixels after the combo, at 220, which leaves room for lbl between 200 and 220. The
    // wire then turns up into the bottom of the AND gate.
    p.drawLine(cbb->Left() + cbb->Width() + 30, cy, and1.center().x(), cy);
    p.drawLine(and1.center().x(), cy, and1.center().x(), and1.bottom());
    // Index 1 is green; any other index, also no selection, is drawn red.
    const bool green = cbb->ItemIndex() == 1;
    const QRect led(and1.right() + 40, y - 15, 30, 30);
    p.drawLine(and1.right(), y, led.left(), y);
    p.setBrush(green ? QColor(0, 170, 0) : QColor(210, 0, 0));
    p.drawEllipse(led);
    p.setBrush(Qt::NoBrush);
    p.drawText(led.left(), led.bottom() + 16, QStringLiteral("VD"));
}

TVDTimeDiagramBase::TVDTimeDiagramBase(QObject* AOwner, bool Latching)
    : TKV610_frmDiagram(AOwner), fLatching(Latching)
{
    pnl->SetVisible(false);
    for (int row = 0; row < (Latching ? 3 : 2); ++row) {
        auto* name = new TLabel(this);
        name->SetParent(this);
        // Rows are 60 apart, so the labels start at 20, 80 and 140, each just above its row's base
        // line.
        name->SetBounds(10, cTop + row * cStep - 20, 85, 16);
        fNames << name;
    }
    SetCaptionAr(Latching ? QStringList{QStringLiteral("Сигнал"), QStringLiteral("VD"), QStringLiteral("Сброс")}
                          : QStringList{QStringLiteral("Сигнал"), QStringLiteral("VD")});
}

void TVDTimeDiagramBase::SetCaptionAr(const QStringList& Value)
{
    CaptionAr = Value;
    // Needs the labels to exist, hence the call at the end of the constructor. A list that is too
    // short blanks the remaining labels, and surplus names are not shown.
    for (int row = 0; row < fNames.size(); ++row)
        fNames[row]->SetCaption(CaptionAr.value(row));
}

// One line per signal: the forcing signal, the LED (following it, or held until the reset) and the reset.
void TVDTimeDiagramBase::paintEvent(QPaintEvent* e)
{
    TKV610_frmDiagram::paintEvent(e);
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    // The span never falls below 200 pixels, however narrow the window is.
    const int left = 100, right = std::max(left + 200, width() - 30), step = cStep;
    const int span = right - left;
    // From and To are percentages of the span. At a width of 430 the span is 300, so 15 and 35 put
    // the pulse between 145 and 205. The pulse rises 25 pixels above the base.
    const auto line = [&](int Row, int From, int To) {
        const int base = cTop + Row * step, high = base - 25;
        const int a = left + span * From / 100, b = left + span * To / 100;
        p.drawPolyline(QPolygon({{left, base}, {a, base}, {a, high}, {b, high}, {b, base}, {right, base}}));
    };
    line(0, 15, 35);
    if (fLatching) {
        // The LED outlives the signal, which ends at 35, and goes out at 70, exactly where the
        // reset pulse begins.
        line(1, 15, 70);
        line(2, 70, 80);
    } else {
        line(1, 15, 35);
    }
}

} // namespace KV610Pattern
