#include "ExtCtrlsExt.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "FormStreaming.h"

#include <QBuffer>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The format name written before the image bytes of a picture's stored data.
const QByteArray PngFormatName = QByteArrayLiteral("TPngImage");

[[maybe_unused]] const bool PictureDataRegistered = [] {
    RegisterDefinedProperty(&TPicture::staticMetaObject,
                            {QStringLiteral("Data"),
                             [](QObject* obj, const TFormValue& v) {
                                 if (v.Kind != TFormValueKind::Binary)
                                     throw Exception(QStringLiteral("Invalid property value"),
                                                     ExceptionKind::Convert);
                                 static_cast<TPicture*>(obj)->SetData(v.Bytes);
                             },
                             [](const QObject* obj, TFormValue& v) {
                                 const QByteArray data = static_cast<const TPicture*>(obj)->Data();
                                 if (data.isEmpty()) return false;
                                 v = TFormValue::Binary(data);
                                 return true;
                             }});
    return true;
}();

} // namespace

// --- TSplitter ---

TSplitter::TSplitter(QObject* AOwner) : TCustomControl(AOwner)
{
    SetInitialBounds(3, 100);
    SetAlign(alLeft);
    SetParentColor(true);
}

void TSplitter::SetBeveled(bool value)
{
    fBeveled = value;
    update();
}

TControl* TSplitter::ResizedControl() const
{
    TWinControl* parent = Parent();
    if (!parent) return nullptr;
    QPoint p;
    switch (Align()) {
    case alLeft:
        p = QPoint(Left() - 1, Top());
        break;
    case alRight:
        p = QPoint(Left() + Width(), Top());
        break;
    case alTop:
        p = QPoint(Left(), Top() - 1);
        break;
    case alBottom:
        p = QPoint(Left(), Top() + Height());
        break;
    default:
        return nullptr;
    }
    for (TControl* c : parent->ControlList())
        if (c != this && c->Visible() && c->Align() == Align() && c->BoundsRect().contains(p)) return c;
    return nullptr;
}

void TSplitter::MoveBy(int delta)
{
    if (MoveStep(delta) && fOnMoved.Assigned()) fOnMoved(this);
}

bool TSplitter::MoveStep(int delta)
{
    TControl* c = ResizedControl();
    if (!c || delta == 0) return false;
    switch (Align()) {
    case alLeft:
        c->SetWidth(std::max(fMinSize, c->Width() + delta));
        break;
    case alRight:
        c->SetWidth(std::max(fMinSize, c->Width() - delta));
        break;
    case alTop:
        c->SetHeight(std::max(fMinSize, c->Height() + delta));
        break;
    case alBottom:
        c->SetHeight(std::max(fMinSize, c->Height() - delta));
        break;
    default:
        return false;
    }
    return true;
}

void TSplitter::enterEvent(QEnterEvent* event)
{
    setCursor(Align() == alTop || Align() == alBottom ? Qt::SplitVCursor : Qt::SplitHCursor);
    TCustomControl::enterEvent(event);
}

void TSplitter::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        fDragging = true;
        fDragMoved = false;
        fDragStart = event->globalPosition().toPoint();
    }
    TCustomControl::mousePressEvent(event);
}

void TSplitter::mouseMoveEvent(QMouseEvent* event)
{
    if (fDragging) {
        const QPoint now = event->globalPosition().toPoint();
        const bool vertical = Align() == alTop || Align() == alBottom;
        const int delta = vertical ? now.y() - fDragStart.y() : now.x() - fDragStart.x();
        if (delta != 0) {
            // The splitter moves with the control it resizes, so each step counts from here.
            fDragStart = now;
            Guarded([&] {
                if (MoveStep(delta)) fDragMoved = true;
            });
        }
    }
    TCustomControl::mouseMoveEvent(event);
}

void TSplitter::mouseReleaseEvent(QMouseEvent* event)
{
    // The platform tells of a drag once, when the user lets go.
    if (fDragging && fDragMoved && fOnMoved.Assigned()) Guarded([this] { fOnMoved(this); });
    fDragging = false;
    fDragMoved = false;
    TCustomControl::mouseReleaseEvent(event);
}

void TSplitter::paintEvent(QPaintEvent*)
{
    if (!fBeveled) return;
    QPainter p(this);
    const bool vertical = Align() == alTop || Align() == alBottom;
    p.setPen(palette().color(QPalette::Light));
    if (vertical)
        p.drawLine(0, 0, width() - 1, 0);
    else
        p.drawLine(0, 0, 0, height() - 1);
    p.setPen(palette().color(QPalette::Dark));
    if (vertical)
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
    else
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
}

// --- TPicture ---

TPicture::TPicture(QObject* parent) : QObject(parent) {}

void TPicture::SetImage(const QImage& image)
{
    fImage = image;
    if (OnChange) OnChange();
}

void TPicture::LoadFromFile(const QString& fileName)
{
    QImage image;
    if (!image.load(fileName))
        throw Exception(QStringLiteral("Cannot load picture from %1").arg(fileName), ExceptionKind::File);
    SetImage(image);
}

void TPicture::SaveToFile(const QString& fileName) const
{
    if (!PaintedTexts::Stripped(fImage).save(fileName))
        throw Exception(QStringLiteral("Cannot save picture to %1").arg(fileName), ExceptionKind::File);
}

QByteArray TPicture::Data() const
{
    if (fImage.isNull()) return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    PaintedTexts::Stripped(fImage).save(&buffer, "PNG");
    QByteArray data;
    data.append(char(PngFormatName.size()));
    data.append(PngFormatName);
    data.append(png);
    return data;
}

void TPicture::SetData(const QByteArray& data)
{
    if (data.isEmpty()) {
        Clear();
        return;
    }
    const int nameLength = quint8(data[0]);
    if (1 + nameLength >= data.size())
        throw Exception(QStringLiteral("Invalid picture data"), ExceptionKind::Stream);
    QImage image;
    if (!image.loadFromData(data.mid(1 + nameLength)))
        throw Exception(QStringLiteral("Invalid picture data"), ExceptionKind::Stream);
    SetImage(image);
}

// --- TImage ---

TImage::TImage(QObject* AOwner) : TGraphicControl(AOwner), fPicture(new TPicture(this))
{
    SetInitialBounds(105, 105);
    fPicture->OnChange = [this] { PictureChanged(); };
}

TImage::~TImage()
{
    fPicture->OnChange = nullptr;
}

void TImage::SetStretch(bool value)
{
    fStretch = value;
    update();
}

void TImage::SetCenter(bool value)
{
    fCenter = value;
    update();
}

void TImage::SetProportional(bool value)
{
    fProportional = value;
    update();
}

void TImage::SetTransparent(bool value)
{
    fTransparent = value;
    update();
}

void TImage::SetAutoSize(bool value)
{
    fAutoSize = value;
    PictureChanged();
}

void TImage::PictureChanged()
{
    if (fAutoSize && !fPicture->Empty()) SetBounds(Left(), Top(), fPicture->Width(), fPicture->Height());
    update();
}

QStringList TImage::PaintedTexts() const
{
    return PaintedTexts::Of(fPicture->Image());
}

QRect TImage::DestRect() const
{
    int w = fPicture->Width();
    int h = fPicture->Height();
    const int cw = width();
    const int ch = height();
    if (w <= 0 || h <= 0) return {};
    if (fStretch || (fProportional && (w > cw || h > ch))) {
        if (fProportional) {
            // The largest size with the picture's proportions that fits.
            if (qint64(cw) * h > qint64(ch) * w) {
                w = int(qint64(w) * ch / h);
                h = ch;
            } else {
                h = int(qint64(h) * cw / w);
                w = cw;
            }
        } else {
            w = cw;
            h = ch;
        }
    }
    QRect r(0, 0, w, h);
    if (fCenter) r.moveTo((cw - w) / 2, (ch - h) / 2);
    return r;
}

void TImage::paintEvent(QPaintEvent*)
{
    if (fPicture->Empty()) return;
    QPainter p(this);
    p.drawImage(DestRect(), fPicture->Image());
}

// --- TBrush, TPen ---

TBrush::TBrush(QObject* parent) : QObject(parent) {}

void TBrush::SetColor(TColor value)
{
    fColor = value;
    if (OnChange) OnChange();
}

void TBrush::SetStyle(TBrushStyle value)
{
    fStyle = value;
    if (OnChange) OnChange();
}

QBrush TBrush::ToQBrush() const
{
    static const Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                            Qt::VerPattern,   Qt::FDiagPattern,    Qt::BDiagPattern,
                                            Qt::CrossPattern, Qt::DiagCrossPattern};
    return QBrush(ColorToQColor(fColor), styles[fStyle]);
}

TPen::TPen(QObject* parent) : QObject(parent) {}

void TPen::SetColor(TColor value)
{
    fColor = value;
    if (OnChange) OnChange();
}

void TPen::SetWidth(int value)
{
    fWidth = std::max(0, value);
    if (OnChange) OnChange();
}

void TPen::SetStyle(TPenStyle value)
{
    fStyle = value;
    if (OnChange) OnChange();
}

QPen TPen::ToQPen() const
{
    static const Qt::PenStyle styles[] = {Qt::SolidLine,      Qt::DashLine, Qt::DotLine,  Qt::DashDotLine,
                                          Qt::DashDotDotLine, Qt::NoPen,    Qt::SolidLine};
    QPen pen(ColorToQColor(fColor));
    pen.setWidth(fWidth);
    pen.setStyle(styles[fStyle]);
    return pen;
}

// --- TShape ---

TShape::TShape(QObject* AOwner)
    : TGraphicControl(AOwner), fBrush(new TBrush(this)), fPen(new TPen(this)), fCanvas(new TCanvas(this, this))
{
    SetInitialBounds(65, 65);
    // Pen and brush changed while the shape paints itself must not schedule another paint.
    fBrush->OnChange = [this] {
        if (!fCanvas->InPaint()) update();
    };
    fPen->OnChange = [this] {
        if (!fCanvas->InPaint()) update();
    };
}

TShape::~TShape()
{
    fBrush->OnChange = nullptr;
    fPen->OnChange = nullptr;
}

void TShape::SetShape(TShapeType value)
{
    fShape = value;
    update();
}

QRect TShape::ShapeRect() const
{
    const int inset = fPen->Width() / 2;
    QRect r = QRect(0, 0, width(), height())
                  .adjusted(inset, inset, -inset - (fPen->Width() % 2 == 0 ? 0 : 1),
                            -inset - (fPen->Width() % 2 == 0 ? 0 : 1));
    if (fShape == stSquare || fShape == stRoundSquare || fShape == stCircle) {
        const int side = std::min(r.width(), r.height());
        r = QRect(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side, side);
    }
    return r;
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    fCanvas->BeginPaint(&p);
    Guarded([this] { Paint(); });
    fCanvas->EndPaint();
}

void TShape::Paint()
{
    QPainter& p = *fCanvas->Painter();
    p.setRenderHint(QPainter::Antialiasing, fShape == stEllipse || fShape == stCircle);
    p.setPen(fPen->ToQPen());
    p.setBrush(fBrush->ToQBrush());
    const QRect r = ShapeRect();
    switch (fShape) {
    case stRectangle:
    case stSquare:
        p.drawRect(r);
        break;
    case stRoundRect:
    case stRoundSquare: {
        const int radius = std::min(r.width(), r.height()) / 4;
        p.drawRoundedRect(r, radius, radius);
        break;
    }
    case stEllipse:
    case stCircle:
        p.drawEllipse(r);
        break;
    }
}

// --- TPaintBox ---

TPaintBox::TPaintBox(QObject* AOwner) : TGraphicControl(AOwner), fCanvas(new TCanvas(this, this))
{
    SetInitialBounds(105, 105);
}

void TPaintBox::paintEvent(QPaintEvent*)
{
    fPainted.Restart();
    QPainter p(this);
    fCanvas->BeginPaint(&p);
    Guarded([this] { Paint(); });
    fCanvas->EndPaint();
}

void TPaintBox::Paint()
{
    if (fOnPaint.Assigned()) fOnPaint(this);
}
