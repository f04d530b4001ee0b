/*
 * Shows a relay block scheme in a paint box and offers it as a saved BMP file or as an in-memory
 * image with a title. The scheme itself comes from a paint handler given to SetPaintEvent, which
 * can build it from the drawing methods here: blocks, arrows, captions and symbols. They draw on
 * the canvas that Canvas() picks, either the paint box's own or a temporary one set in fCanvas.
 * Pen, brush and font live on that canvas and carry over from one call to the next, so the order
 * of calls affects colours and text size. Most block methods return the middle of their right
 * edge, from which the next connection can start.
 */
#include "KV61/KV61Forms/ufrmKV61_Scheme.h"

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"

#include "Canvas.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "ExtCtrlsExt.h"
#include "FileDialogs.h"
#include "StdCtrls.h"
#include "uBaseTextViewer.h"
#include "uKVLib.h"
#include "uLanguage.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace ufrmKV61_Scheme_impl {

// To the nearest integer, halves to even.
int Rnd(double X)
{
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4, whereas std::round would give 3
    // for the first. Coordinates of the whole scheme rest on this rule.
    return int(std::nearbyint(X));
}

// The edge just past the last pixel, unlike QRect::right(), which is one less: for x 10 and width
// 20 this gives 30 and right() gives 29.
int Right(const QRect& R)
{
    return R.x() + R.width();
}

// Same convention as Right: one more than QRect::bottom(). Mixing the two would shift edges by a
// pixel.
int Bottom(const QRect& R)
{
    return R.y() + R.height();
}

// From left, top, right and bottom edges.
QRect Edges(int L, int T, int R, int B)
{
    // The counterpart of Right and Bottom: Edges(10, 5, 30, 15) is 20 wide and 10 high, and Right
    // of it is 30 again.
    return QRect(L, T, R - L, B - T);
}

// Dx taken off the left and right, Dy off the top and bottom.
QRect Shrunk(const QRect& R, int Dx, int Dy)
{
    // The width falls by twice Dx, so 20 with Dx 3 becomes 14. Nothing is clamped: a margin over
    // half the side gives a negative size.
    return Edges(R.x() + Dx, R.y() + Dy, Right(R) - Dx, Bottom(R) - Dy);
}

// The point where a block's output leaves. For y 10 and height 25 the middle is 22.5, which rounds
// to 22.
QPoint RightMiddle(const QRect& R)
{
    return QPoint(Right(R), Rnd((R.y() + Bottom(R)) / 2.0));
}

} // namespace ufrmKV61_Scheme_impl

using namespace ufrmKV61_Scheme_impl;

// Builds the controls in code: a button panel at the bottom and a white panel with the paint box
// in the remaining area. The captions set here stay in force until Init loads the translated ones.
TfrmKV61_Scheme::TfrmKV61_Scheme(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("frmKV61_Scheme"));
    SetCaption(QStringLiteral("Блок схема"));
    SetFormStyle(fsStayOnTop);
    SetPosition(poOwnerFormCenter);
    Font()->SetName(QStringLiteral("Tahoma"));
    Font()->SetHeight(-10);
    SetClientWidth(710);
    SetClientHeight(386);

    pnlBottom = new TPanel(this);
    pnlBottom->SetName(QStringLiteral("pnlBottom"));
    pnlBottom->SetParent(this);
    pnlBottom->SetAlign(alBottom);
    pnlBottom->SetHeight(35);
    pnlBottom->SetCaption(QString());
    int left = 8;
    // Each call moves left on by 98, so the 90 wide buttons stand at 8, 106 and 204 with gaps of
    // 8. The order of the calls is thus the order on the panel.
    auto button = [&](TButton*& B, const char* Name, const char* Caption) {
        B = new TButton(this);
        B->SetName(QString::fromLatin1(Name));
        B->SetParent(pnlBottom);
        B->SetCaption(QString::fromUtf8(Caption));
        B->SetBounds(left, 5, 90, 25);
        left += 98;
    };
    button(btnClose, "btnClose", "Закрыть");
    button(btnPrint, "btnPrint", "Печать");
    button(btnSave, "btnSave", "Сохранить");
    btnClose->SetCancel(true);
    btnClose->SetOnClick(TNotifyEvent([this](QObject*) { close(); }));
    btnSave->SetOnClick(TNotifyEvent([this](QObject*) { SaveScheme(); }));

    pnlMain = new TPanel(this);
    pnlMain->SetName(QStringLiteral("pnlMain"));
    pnlMain->SetParent(this);
    pnlMain->SetAlign(alClient);
    pnlMain->SetColor(clWhite);
    pnlMain->SetCaption(QString());
    // A margin of 4 on each side keeps the paint box smaller than pnlMain, so the picture
    // SaveScheme grabs is smaller than the one from GetWiringBMap.
    for (auto side : {&TPadding::SetLeft, &TPadding::SetTop, &TPadding::SetRight, &TPadding::SetBottom})
        (pnlMain->Padding()->*side)(4);
    pbMain = new TPaintBox(this);
    pbMain->SetName(QStringLiteral("pbMain"));
    pbMain->SetParent(pnlMain);
    pbMain->SetAlign(alClient);

    sdScheme = new TSaveDialog(this);
    sdScheme->SetName(QStringLiteral("sdScheme"));
    sdScheme->SetDefaultExt(QStringLiteral(".bmp"));
    sdScheme->SetFilter(QStringLiteral("Рисунки|*.bmp"));
    sdScheme->SetTitle(QStringLiteral("Сохранить бок схему"));
}

TfrmKV61_Scheme::~TfrmKV61_Scheme() = default;

// Without Info the form still works, but SaveScheme neither reads nor stores its last folder.
void TfrmKV61_Scheme::Init(TKV61Common_Info* Info)
{
    fInfo = Info;
    if (KVLib && KVLib->Lang()) KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KV61Forms"), QStringLiteral("Scheme"), this);
}

void TfrmKV61_Scheme::SetPaintEvent(const TNotifyEvent& PaintEvent)
{
    fPaintEvent = PaintEvent;
    // The wrapper looks at fPaintEvent at the time of painting, so an unassigned handler simply
    // leaves the box undrawn. update() only schedules the repaint.
    pbMain->SetOnPaint(TNotifyEvent([this](QObject* Sender) {
        if (fPaintEvent.Assigned()) fPaintEvent(Sender);
    }));
    pbMain->update();
}

QString TfrmKV61_Scheme::StoredKey() const
{
    // The form's storage path is its name.
    return objectName() + QStringLiteral("\\InitialDir");
}

// Asks for a file, starting in the folder used last, and writes the paint box as a bitmap.
// Cancelling the dialog changes nothing in the storage.
void TfrmKV61_Scheme::SaveScheme()
{
    QString dir = fInfo ? fInfo->GetStorageStrValue(StoredKey()) : QString();
    // The program's own folder may be read only: the user's data folder is the default.
    if (dir.isEmpty()) dir = uBaseTextViewer::UserDataFolder();
    sdScheme->SetInitialDir(dir);
    if (!sdScheme->Execute()) return;
    QString name = sdScheme->FileName();
    // "plan" becomes "plan.bmp", while "plan.v2" stays as it is because "v2" counts as a suffix.
    // The format is given explicitly below, so the content is BMP under either name.
    if (QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".bmp");
    // Stored before the file is written, so the folder is remembered even when the write fails and
    // throws.
    if (fInfo) fInfo->SetMapStorageStrValue(StoredKey(), QFileInfo(name).absolutePath());
    // grab() has the widget paint itself again, so parts covered by other windows are in the
    // picture too.
    const QImage picture = pbMain->grab(QRect(QPoint(0, 0), pbMain->size())).toImage();
    if (!picture.save(name, "BMP"))
        throw Exception(QStringLiteral("Error in TfrmKV61_Scheme.SaveScheme: ") + name + QStringLiteral(" not written"));
}

// Returns a pointer to the form's own image: the caller must not delete it, and the next call
// overwrites its content. The image is reallocated only when the panel size has changed.
QImage* TfrmKV61_Scheme::GetWiringBMap()
{
    const QSize size = pnlMain->size();
    if (fWiringBMap.size() != size) fWiringBMap = QImage(size, QImage::Format_RGB32);
    fWiringBMap.fill(Qt::white);
    // Runs the paint handler as well, so fCanvas is switched only afterwards: the handler has to
    // draw through the paint box's canvas here, not straight onto the image.
    pnlMain->render(&fWiringBMap);
    TCanvas canvas(&fWiringBMap);
    canvas.Font()->Assign(*Font());
    TCanvas* keep = fCanvas;
    fCanvas = &canvas;
    const QString title = (KV61::KV61_Lib ? KV61::KV61_Lib->GetLangPropValue(QStringLiteral(" Блок схема "))
                                          : QStringLiteral(" Блок схема ")) +
                          QLatin1Char(' ') + pnlMain->Caption();
    // The title takes the top tenth of the image, over what was rendered there: 35 pixels of a
    // height of 351.
    const QRect strip(0, 0, size.width(), Rnd(size.height() * 0.1));
    FittedCentred(strip, title);
    // The canvas above is a local object, so fCanvas must not keep pointing to it after the
    // return.
    fCanvas = keep;
    return &fWiringBMap;
}

void TfrmKV61_Scheme::showEvent(QShowEvent* Event)
{
    TForm::showEvent(Event);
    pbMain->update();
}

void TfrmKV61_Scheme::changeEvent(QEvent* Event)
{
    TForm::changeEvent(Event);
    // The event also comes when the window loses activation; isActiveWindow() limits the repaint
    // to gaining it.
    if (Event->type() == QEvent::ActivationChange && isActiveWindow()) pbMain->update();
}

void TfrmKV61_Scheme::moveEvent(QMoveEvent* Event)
{
    TForm::moveEvent(Event);
    // Repainted only when the client area lies wholly on its screen.
    QScreen* screen = this->screen();
    if (!screen) return;
    const QRect area = screen->geometry();
    // Made relative to the screen's own corner, so a second monitor works too: on a screen
    // starting at x 1920, a window at 2000 gives 80. The comparisons below are strict, so a client
    // area touching the screen edge does not count as inside.
    const QPoint topLeft = mapToGlobal(QPoint(0, 0)) - area.topLeft();
    const QPoint bottomRight = topLeft + QPoint(width(), height());
    if (topLeft.x() > 0 && topLeft.y() > 0 && bottomRight.x() < area.width() && bottomRight.y() < area.height())
        pbMain->update();
}

// --- drawing ---

TCanvas* TfrmKV61_Scheme::Canvas() const
{
    // The single switch between screen and image. Drawing code that went to pbMain directly would
    // miss the image's title.
    return fCanvas ? fCanvas : pbMain->Canvas();
}

// The size of the surface being drawn on, so that text scaled by it fits an image as well as the
// paint box. When fCanvas can name no device, the paint box size is used.
QSize TfrmKV61_Scheme::PaintArea() const
{
    if (fCanvas) {
        if (const QPaintDevice* device = fCanvas->Handle()) return QSize(device->width(), device->height());
        if (fCanvas->Painter() && fCanvas->Painter()->device())
            return QSize(fCanvas->Painter()->device()->width(), fCanvas->Painter()->device()->height());
    }
    return pbMain->size();
}

// Gives Proc a QPainter that carries the canvas's pen, brush and font, for shapes and rotated
// text. Colours and styles must therefore be set on the canvas before the call.
void TfrmKV61_Scheme::Draw(const std::function<void(QPainter&)>& Proc)
{
    TCanvas* c = Canvas();
    auto setUp = [c](QPainter& p) {
        QPen pen = c->Pen()->ToQPen();
        // Flat caps end a line exactly at its end point and mitred joins keep the corners of arrow
        // heads and pentagons sharp.
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(c->Brush()->ToQBrush());
        p.setFont(c->Font()->ToQFont());
        p.setRenderHint(QPainter::Antialiasing, false);
    };
    if (QPainter* painter = c->Painter()) {
        // The painter belongs to the canvas, so the rotation or brush that Proc sets must not leak
        // into later drawing.
        painter->save();
        setUp(*painter);
        Proc(*painter);
        painter->restore();
        return;
    }
    QPaintDevice* device = c->Handle();
    // Qt lets a widget be painted only during its paint event. With no active painter, a drawing
    // aimed at a widget is dropped, while an image gets a painter of its own below.
    if (!device || dynamic_cast<QWidget*>(device)) return;
    QPainter p(device);
    setUp(p);
    Proc(p);
}

int TfrmKV61_Scheme::TextWidth(const QString& S) const
{
    return Canvas()->TextWidth(S);
}

int TfrmKV61_Scheme::TextHeightOf(const QString& S) const
{
    return Canvas()->TextHeight(S);
}

void TfrmKV61_Scheme::Text(int X, int Y, const QString& S)
{
    // A clear brush keeps the text from filling its background over the block below. The style is
    // put back because later shapes use the same brush.
    TBrush* brush = Canvas()->Brush();
    const auto keep = brush->Style();
    brush->SetStyle(VclExt::bsClear);
    Canvas()->TextOut(X, Y, S);
    brush->SetStyle(keep);
}

// (X, Y) is the lower left corner of the turned text: it runs upward from Y by its width and
// extends right from X by its height. The pen takes the font colour, since drawText uses the pen
// and Draw has loaded the canvas's line pen.
void TfrmKV61_Scheme::TextOutUp(int X, int Y, const QString& S, PaintedTexts::TKind Kind)
{
    const TColor color = Canvas()->Font()->Color();
    Draw([&](QPainter& p) {
        const QFontMetrics fm(p.font());
        p.translate(X, Y);
        p.rotate(-90);
        p.setPen(ColorToQColor(color));
        p.drawText(0, fm.ascent(), S);
        PaintedTexts::Record(p.device(), S, Kind);
    });
}

void TfrmKV61_Scheme::Block(const QRect& R)
{
    BlockStyle();
    Canvas()->Rectangle(R.x(), R.y(), Right(R), Bottom(R));
}

// Puts back the colours and styles that Dot, Invers or earlier blocks may have changed, so it has
// to come before the outline is drawn. The font height is left alone.
void TfrmKV61_Scheme::BlockStyle()
{
    TCanvas* c = Canvas();
    c->Pen()->SetColor(clBlack);
    c->Pen()->SetStyle(VclExt::psSolid);
    c->Pen()->SetWidth(1);
    c->Brush()->SetStyle(VclExt::bsSolid);
    c->Brush()->SetColor(BlockColor);
    c->Font()->SetColor(clBlack);
}

// Picks the largest font height at which S stays strictly inside R by growing from 1 until it no
// longer fits: if 12 fits and 13 does not, the result is 12. If even 1 is too big, it stays at 1.
// The font keeps this height for later calls, and other methods rely on that. An empty S leaves
// the font unchanged.
void TfrmKV61_Scheme::TextHeight(const QRect& R, const QString& S)
{
    if (S.isEmpty()) return;
    TFont* font = Canvas()->Font();
    int height = 1;
    font->SetHeight(height);
    while (TextWidth(S) < R.width() && TextHeightOf(S) < R.height())
        font->SetHeight(++height);
    // The last height that still fitted.
    font->SetHeight(std::max(1, height - 1));
}

// Centres S with the font as it is, without fitting it; text wider than R sticks out on both
// sides. For x 10, width 40 and a text width of 21, x is 30 - 10 = 20.
void TfrmKV61_Scheme::TextToR(const QRect& R, const QString& S)
{
    const int x = Rnd((R.x() + Right(R)) / 2.0) - Rnd(TextWidth(S) / 2.0);
    const int y = R.y() + Rnd((R.height() - TextHeightOf(S)) / 2.0);
    Text(x, y, S);
}

void TfrmKV61_Scheme::FittedCentred(const QRect& R, const QString& S)
{
    TextHeight(R, S);
    TextToR(R, S);
}

// Uses a box of 5% of the surface in each direction, starting at P.x and ending just above P. On a
// surface of 700 by 340 it is 35 by 17 and begins 18 above P, which leaves a pixel between text
// and line.
void TfrmKV61_Scheme::TextToPoint(const QPoint& P, const QString& S)
{
    const QSize area = PaintArea();
    const int w = Rnd(area.width() * 0.05);
    const int h = Rnd(area.height() * 0.05);
    FittedCentred(QRect(P.x(), P.y() - Rnd(1.05 * h), w, h), S);
}

// The line runs on to the tip, under the head. The black fill is set only on the painter, so the
// canvas brush keeps its colour.
void TfrmKV61_Scheme::Arrow(const QPoint& P1, const QPoint& P2, int H)
{
    TCanvas* c = Canvas();
    c->Pen()->SetColor(clBlack);
    c->Pen()->SetWidth(1);
    c->MoveTo(P1.x(), P1.y());
    c->LineTo(P2.x(), P2.y());
    const QPolygon head = ArrowHead(P2, H);
    Draw([&](QPainter& p) {
        p.setBrush(Qt::black);
        p.drawPolygon(head);
    });
}

// The head points right wherever the line came from, so arrows have to run left to right. For P2
// (100, 50) and H 10 the back edge is at x 82, from y 45 to 55.
QPolygon TfrmKV61_Scheme::ArrowHead(const QPoint& P2, int H)
{
    const int back = P2.x() - Rnd(1.8 * H);
    const int half = Rnd(H / 2.0);
    return QPolygon({P2, QPoint(back, P2.y() - half), QPoint(back, P2.y() + half)});
}

void TfrmKV61_Scheme::ArrowWithCaption(const QPoint& P1, const QPoint& P2, int H, const QString& S)
{
    Arrow(P1, P2, H);
    // With both ends at y 50 and H 10 the caption box runs from 15 to 40, clear of the head. Its
    // width is P2.x - P1.x, so P1 must lie left of P2.
    FittedCentred(Edges(P1.x(), P1.y() - Rnd(2.5 * H) - H, P2.x(), P2.y() - H), S);
}

QPoint TfrmKV61_Scheme::SAnd(const QRect& R)
{
    Block(R);
    // The sign is not fitted to the block; it takes the font height left by the previous text.
    Text(R.x() + Rnd(R.width() / 5.0), R.y() + Rnd(R.height() / 30.0), QStringLiteral("&"));
    return RightMiddle(R);
}

// The caption fills the upper half of R. The pentagon keeps the full height H but is moved down by
// half of it, so it reaches below R: with R from 0 to 40 it spans 20 to 60 and its tip is at 40.
// Callers need that room underneath.
QPoint TfrmKV61_Scheme::InPut(const QRect& R, const QString& sName, const QString& sCaption)
{
    const int W = R.width(), H = R.height();
    const QRect upper(R.x(), R.y(), W, Rnd(H / 2.0));
    Canvas()->Font()->SetColor(clBlack);
    FittedCentred(Shrunk(upper, Rnd(upper.width() / 10.0), Rnd(upper.height() / 10.0)), sCaption);
    const QRect moved = R.translated(0, Rnd(H / 2.0));
    const int l = moved.x(), t = moved.y(), r = Right(moved), b = Bottom(moved), h2 = Rnd(H / 2.0);
    const QPoint tip(r, t + h2);
    const QPolygon pentagon({QPoint(l, t), QPoint(r - h2, t), tip, QPoint(r - h2, b), QPoint(l, b)});
    BlockStyle();
    Draw([&](QPainter& p) { p.drawPolygon(pentagon); });
    // sName is drawn in the size that was fitted to the caption, not to the pentagon.
    TextToR(moved, sName);
    return tip;
}

// Draws the "T" in the upper half and the delay symbol in the lower half: two uprights, a bar
// between them and a slash. The caption lies outside R, above it, so the caller has to leave space
// there.
QPoint TfrmKV61_Scheme::Delay(const QRect& R, const QString& Caption)
{
    const int W = R.width(), H = R.height();
    Block(R);
    const QRect upper(R.x(), R.y(), W, Rnd(H / 2.0));
    const int hu = upper.height();
    FittedCentred(Shrunk(upper, Rnd(0.05 * hu), Rnd(0.05 * hu)), QStringLiteral("T"));
    // The caption above the block, twice as wide and centred over it.
    const QRect above(R.x() - Rnd(W / 2.0), R.y() - Rnd(1.1 * hu), 2 * W, hu);
    FittedCentred(Shrunk(above, 0, Rnd(0.12 * hu)), Caption);
    const QRect lower = Edges(R.x(), R.y() + hu, Right(R), Bottom(R));
    const QRect s = Shrunk(lower, Rnd(lower.width() / 5.0), Rnd(lower.height() / 5.0));
    TCanvas* c = Canvas();
    const int l = s.x(), t = s.y(), r = Right(s), b = Bottom(s), h = s.height();
    const int mid = Rnd((t + b) / 2.0), centre = Rnd((l + r) / 2.0);
    c->MoveTo(l, t);
    c->LineTo(l, b);
    c->MoveTo(r, t);
    c->LineTo(r, b);
    c->MoveTo(l, mid);
    c->LineTo(r, mid);
    // The slash spans h both across and upward, so it stays at 45 degrees whatever the width of
    // the block.
    c->MoveTo(centre - Rnd(h / 2.0), b);
    c->LineTo(centre + Rnd(h / 2.0), t);
    return RightMiddle(R);
}

// The left 40% holds an R cell over an S cell, with "T" at the upper right. P receives the middle
// of the R cell's left edge, where an input can end; the output point is returned. For a block of
// 50 by 100 at the origin, P is (0, 25) and the result (50, 50).
QPoint TfrmKV61_Scheme::Triger(const QRect& R, QPoint& P)
{
    const int W = R.width(), H = R.height();
    Block(R);
    TCanvas* c = Canvas();
    const int colRight = R.x() + Rnd(0.4 * W);
    const int mid = Rnd((R.y() + Bottom(R)) / 2.0);
    c->Rectangle(R.x(), R.y(), colRight, Bottom(R));
    c->MoveTo(R.x(), mid);
    c->LineTo(colRight, mid);
    const QRect upper = Edges(R.x(), R.y(), colRight, mid);
    const QRect lower = Edges(R.x(), mid, colRight, Bottom(R));
    FittedCentred(Shrunk(upper, Rnd(0.12 * upper.width()), Rnd(0.12 * upper.height())), QStringLiteral("R"));
    FittedCentred(Shrunk(lower, Rnd(0.12 * lower.width()), Rnd(0.12 * lower.height())), QStringLiteral("S"));
    const QRect t(R.x() + Rnd(0.4 * W), R.y() + Rnd(0.1 * H), Rnd(0.6 * W), Rnd(0.35 * H));
    FittedCentred(Shrunk(t, Rnd(0.1 * t.width()), Rnd(0.1 * t.height())), QStringLiteral("T"));
    P = QPoint(R.x(), Rnd((R.y() + mid) / 2.0));
    return RightMiddle(R);
}

// Draws a step from low to high at the centre, with the pen as the caller left it.
void TfrmKV61_Scheme::RisingStep(const QRect& S)
{
    TCanvas* c = Canvas();
    const int centre = Rnd((S.x() + Right(S)) / 2.0);
    c->Polyline({QPoint(S.x(), Bottom(S)), QPoint(centre, Bottom(S)), QPoint(centre, S.y()), QPoint(Right(S), S.y())});
}

namespace ufrmKV61_Scheme_impl {

// Where upward text of that size starts so that it sits centred in Box.
QPoint UpwardCentred(const QRect& Box, int TextWidth, int TextHeight)
{
    // Turned text takes its height across the box and its width along it, so the two swap roles.
    // The y is the lower end: for a box from 0 to 100 and a text width of 60 it is 80, and the
    // text runs up to 20.
    return QPoint(Box.x() + Rnd((Box.width() - TextHeight) / 2.0), Box.y() + Rnd((TextWidth + Box.height()) / 2.0));
}

} // namespace ufrmKV61_Scheme_impl

QPoint TfrmKV61_Scheme::Step(const QRect& R, const QString& eName, const QString& Value)
{
    const int H = R.height();
    Block(R);
    const int w = Rnd(R.width() / 2.0);
    const QRect right = Shrunk(Edges(R.x() + w, R.y(), Right(R), Bottom(R)), Rnd(w / 10.0), Rnd(H / 10.0));
    // One font size serves both texts. It is fitted to eName, so the length of Value has no
    // influence on it.
    TextHeight(right, eName);
    const QPoint v = UpwardCentred(right, TextWidth(Value), TextHeightOf(Value));
    TextOutUp(v.x(), v.y(), Value, PaintedTexts::TKind::Data);
    const QRect leftUpper(R.x(), R.y(), w, Rnd(H / 2.0));
    const QPoint n = UpwardCentred(leftUpper, TextWidth(eName), TextHeightOf(eName));
    TextOutUp(n.x(), n.y(), eName);
    const QRect leftLower = Edges(R.x(), R.y() + Rnd(H / 2.0), R.x() + w, Bottom(R));
    RisingStep(Shrunk(leftLower, 2 * Rnd(w / 10.0), Rnd(H / 10.0)));
    return RightMiddle(R);
}

QPoint TfrmKV61_Scheme::AI(const QRect& R, const QString& Code, const QString& AName, const QString& Value)
{
    const int W = R.width(), H = R.height();
    const int a = Rnd(H / 10.0);
    Canvas()->Font()->SetColor(clBlack);
    const QRect strip(R.x(), R.y(), W, a);
    FittedCentred(Shrunk(strip, Rnd(a / 5.0), Rnd(a / 5.0)), AName);
    // The height of the fitted name is the unit for the input labels below, which are drawn in the
    // same font size.
    const int t = TextHeightOf(AName);
    const QRect inner = Edges(R.x(), R.y() + a, Right(R), Bottom(R) - a);
    const int half = Rnd(W / 2.0);
    const QRect box = Edges(R.x() + half, inner.y(), Right(R), Bottom(inner));
    Block(box);
    const int f = Rnd(inner.height() / 4.0);
    const QRect textArea = Edges(box.x(), box.y(), Right(box), Bottom(box) - f);
    const QString current = QStringLiteral("Iy = ") + Value + QStringLiteral(" A");
    const QPoint v = UpwardCentred(textArea, TextWidth(current), TextHeightOf(current));
    TextOutUp(v.x(), v.y(), current, PaintedTexts::TKind::Data);
    const QRect stepArea = Edges(box.x(), Bottom(box) - f, Right(box), Bottom(box));
    RisingStep(Shrunk(stepArea, Rnd(stepArea.width() / 5.0), Rnd(stepArea.height() / 5.0)));

    // The heights of the three inputs, with y2 derived from y3. For R.y 0, H 400 and t 20, f is 80
    // and this gives y1 80, y3 320 and y2 180, so IB lies between IA and IC.
    const int y1 = inner.y() + Rnd(f / 2.0);
    const int y3 = y1 - 2 * t + Rnd(3.5 * f);
    const int y2 = y3 - 2 * t - Rnd(1.25 * f);
    // Only the first character of Code counts: "12" gives IA and IC, while "3" or an empty Code
    // gives all three.
    QList<QPair<QString, int>> inputs{{QStringLiteral("IA"), y1}};
    // Models of codes 1 and 2 measure two phase currents only.
    if (!Code.startsWith(QLatin1Char('1')) && !Code.startsWith(QLatin1Char('2'))) inputs.append({QStringLiteral("IB"), y2});
    inputs.append({QStringLiteral("IC"), y3});
    for (const auto& [label, y] : inputs) {
        // Each label sits in a strip two text heights high that ends on its arrow's line.
        TextToR(QRect(R.x(), y - 2 * t, half, 2 * t), label);
        Arrow(QPoint(R.x(), y), QPoint(R.x() + half, y), Rnd(half / 5.0));
    }
    return QPoint(Right(R), RightMiddle(box).y());
}

QPoint TfrmKV61_Scheme::Deraction(const QRect& R, const QString& eName, const QString& S1, const QString& S2)
{
    const int W = R.width(), H = R.height();
    Block(R);
    const int sh = Rnd(0.2 * H);
    const QRect strip = Shrunk(QRect(R.x(), R.y(), W, sh), Rnd(0.03 * W), Rnd(0.03 * sh));
    FittedCentred(strip, eName);
    const int h = H - strip.height();
    const int c = Rnd(W / 2.0);
    // The fitting box has its sides swapped because the text runs upward: its length is limited by
    // h and its height by the column width c. Only the size of the box matters, so it starts at 0,
    // 0. S2 is drawn in the size found for S1.
    TextHeight(Shrunk(QRect(0, 0, h, c), Rnd(0.1 * h), Rnd(0.1 * c)), S1);
    const int y = R.y() + h;
    TextOutUp(R.x() + Rnd((c - TextHeightOf(S1)) / 2.0), y + Rnd((h - TextWidth(S1)) / 2.0), S1);
    TextOutUp(R.x() + c + Rnd((c - TextHeightOf(S2)) / 2.0), y + Rnd((h - TextWidth(S2)) / 2.0), S2);
    return RightMiddle(R);
}

// R is the radius. The canvas brush stays solid black afterwards, which the next Block resets
// through BlockStyle.
void TfrmKV61_Scheme::Dot(const QPoint& P, int R)
{
    TCanvas* c = Canvas();
    c->Pen()->SetColor(clBlack);
    c->Brush()->SetStyle(VclExt::bsSolid);
    c->Brush()->SetColor(clBlack);
    c->Ellipse(P.x() - R, P.y() - R, P.x() + R, P.y() + R);
}

// The white fill covers whatever lies beneath, so a line passing through the circle has to be
// drawn before it. The brush stays white afterwards.
void TfrmKV61_Scheme::Invers(const QPoint& P, int R)
{
    TCanvas* c = Canvas();
    c->Pen()->SetColor(clBlack);
    c->Brush()->SetStyle(VclExt::bsSolid);
    c->Brush()->SetColor(clWhite);
    c->Ellipse(P.x() - R, P.y() - R, P.x() + R, P.y() + R);
}
