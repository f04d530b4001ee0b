#pragma once

#include "Canvas.h"
#include "Controls.h"
#include "VclTypesExt.h"

#include <QBrush>
#include <QImage>
#include <QPen>
#include <functional>

// A bar between aligned controls; dragging it resizes the control it borders, aligned the same way.
// Windowed here (a graphic control on the platform): aligned children are placed in child order
// with the non-windowed ones first, and a splitter must keep its place between the panels it splits.
class TSplitter : public TCustomControl
{
    Q_OBJECT
    Q_PROPERTY(int MinSize READ MinSize WRITE SetMinSize)
    Q_PROPERTY(bool AutoSnap READ AutoSnap WRITE SetAutoSnap)
    Q_PROPERTY(bool Beveled READ Beveled WRITE SetBeveled)
    Q_PROPERTY(VclExt::TResizeStyle ResizeStyle READ ResizeStyle WRITE SetResizeStyle)
    Q_PROPERTY(TNotifyEvent OnMoved READ OnMoved WRITE SetOnMoved)
public:
    Q_INVOKABLE explicit TSplitter(QObject* AOwner = nullptr);

    int MinSize() const { return fMinSize; }
    void SetMinSize(int value) { fMinSize = std::max(1, value); }
    bool AutoSnap() const { return fAutoSnap; }
    void SetAutoSnap(bool value) { fAutoSnap = value; }
    bool Beveled() const { return fBeveled; }
    void SetBeveled(bool value);
    TResizeStyle ResizeStyle() const { return fResizeStyle; }
    void SetResizeStyle(TResizeStyle value) { fResizeStyle = value; }

    TNotifyEvent OnMoved() const { return fOnMoved; }
    void SetOnMoved(const TNotifyEvent& e) { fOnMoved = e; }

    // The sibling the splitter resizes: aligned like it, and touching it on the side it is aligned to.
    TControl* ResizedControl() const;
    // Moves the splitter by delta pixels along its axis and fires OnMoved once; the control keeps
    // MinSize. A user's drag moves it step by step and fires OnMoved once, when the drag ends.
    void MoveBy(int delta);

protected:
    void enterEvent(QEnterEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // One step of a move without the notification; whether the resized control changed.
    bool MoveStep(int delta);

    int fMinSize = 30;
    bool fAutoSnap = true;
    bool fBeveled = false;
    TResizeStyle fResizeStyle = rsPattern;
    bool fDragging = false;
    bool fDragMoved = false;
    QPoint fDragStart;
    TNotifyEvent fOnMoved;
};

// The picture of a TImage. Form texts keep it as "Picture.Data = {...}": a length byte and a format
// name, then the bytes of an image file (the project writes PNG).
class TPicture : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPicture(QObject* parent = nullptr);

    const QImage& Image() const { return fImage; }
    void SetImage(const QImage& image);
    bool Empty() const { return fImage.isNull(); }
    int Width() const { return fImage.width(); }
    int Height() const { return fImage.height(); }
    void Assign(const TPicture& source) { SetImage(source.fImage); }
    void Clear() { SetImage(QImage()); }
    // Raises the rtl file exception when the file cannot be read or is no image.
    void LoadFromFile(const QString& fileName);
    void SaveToFile(const QString& fileName) const;

    // The stored form described above; an empty picture gives no bytes.
    QByteArray Data() const;
    // Raises the rtl exception for data that is malformed or holds no image.
    void SetData(const QByteArray& data);

    std::function<void()> OnChange;

private:
    QImage fImage;
};

class TImage : public TGraphicControl
{
    Q_OBJECT
    Q_PROPERTY(TPicture* Picture READ Picture)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    Q_PROPERTY(bool Center READ Center WRITE SetCenter)
    Q_PROPERTY(bool Proportional READ Proportional WRITE SetProportional)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(QStringList PaintedTexts READ PaintedTexts)
public:
    Q_INVOKABLE explicit TImage(QObject* AOwner = nullptr);
    ~TImage() override;

    TPicture* Picture() const { return fPicture; }
    bool Stretch() const { return fStretch; }
    void SetStretch(bool value);
    bool Center() const { return fCenter; }
    void SetCenter(bool value);
    bool Proportional() const { return fProportional; }
    void SetProportional(bool value);
    bool Transparent() const { return fTransparent; }
    void SetTransparent(bool value);
    bool AutoSize() const { return fAutoSize; }
    void SetAutoSize(bool value);
    // Where the picture is drawn in the control, as Stretch, Proportional and Center say.
    QRect DestRect() const;
    // The interface texts drawn on the picture's image.
    QStringList PaintedTexts() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PictureChanged();

    TPicture* fPicture;
    bool fStretch = false;
    bool fCenter = false;
    bool fProportional = false;
    bool fTransparent = false;
    bool fAutoSize = false;
};

class TBrush : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(VclExt::TBrushStyle Style READ Style WRITE SetStyle)
public:
    Q_INVOKABLE explicit TBrush(QObject* parent = nullptr);
    TColor Color() const { return fColor; }
    void SetColor(TColor value);
    TBrushStyle Style() const { return fStyle; }
    void SetStyle(TBrushStyle value);
    QBrush ToQBrush() const;
    std::function<void()> OnChange;

private:
    TColor fColor = clWhite;
    TBrushStyle fStyle = bsSolid;
};

class TPen : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(VclExt::TPenStyle Style READ Style WRITE SetStyle)
public:
    Q_INVOKABLE explicit TPen(QObject* parent = nullptr);
    TColor Color() const { return fColor; }
    void SetColor(TColor value);
    int Width() const { return fWidth; }
    void SetWidth(int value);
    TPenStyle Style() const { return fStyle; }
    void SetStyle(TPenStyle value);
    QPen ToQPen() const;
    std::function<void()> OnChange;

private:
    TColor fColor = clBlack;
    int fWidth = 1;
    TPenStyle fStyle = psSolid;
};

// A rectangle, square, rounded shape, ellipse or circle, filled with Brush and outlined with Pen.
class TShape : public TGraphicControl
{
    Q_OBJECT
    Q_PROPERTY(VclExt::TShapeType Shape READ Shape WRITE SetShape)
    Q_PROPERTY(TBrush* Brush READ Brush)
    Q_PROPERTY(TPen* Pen READ Pen)
public:
    Q_INVOKABLE explicit TShape(QObject* AOwner = nullptr);
    ~TShape() override;

    TShapeType Shape() const { return fShape; }
    void SetShape(TShapeType value);
    TBrush* Brush() const { return fBrush; }
    TPen* Pen() const { return fPen; }
    // The outline's rectangle in the control (square shapes centred), inside half the pen width.
    QRect ShapeRect() const;
    // The control's own canvas; it draws only while the control paints (see TCanvas).
    TCanvas* Canvas() const { return fCanvas; }

protected:
    // Brackets the canvas with the event's painter and calls Paint.
    void paintEvent(QPaintEvent* event) override;
    // Draws the shape; subclasses draw through Canvas() instead.
    virtual void Paint();

private:
    TShapeType fShape = stRectangle;
    TBrush* fBrush;
    TPen* fPen;
    TCanvas* fCanvas;
};

// A control that its owner draws: OnPaint (and Paint in descendants) draws through Canvas() while the
// control paints.
class TPaintBox : public TGraphicControl, public TPaintedTextSink
{
    Q_OBJECT
    Q_PROPERTY(TNotifyEvent OnPaint READ OnPaint WRITE SetOnPaint)
    Q_PROPERTY(QStringList PaintedTexts READ PaintedTexts)
public:
    Q_INVOKABLE explicit TPaintBox(QObject* AOwner = nullptr);

    TCanvas* Canvas() const { return fCanvas; }
    // The interface texts of the last paint.
    QStringList PaintedTexts() const { return fPainted.Texts(); }
    void AddPaintedText(const QString& Text, PaintedTexts::TKind Kind) override { fPainted.Add(Text, Kind); }
    TNotifyEvent OnPaint() const { return fOnPaint; }
    void SetOnPaint(const TNotifyEvent& e) { fOnPaint = e; }

protected:
    // Brackets the canvas with the event's painter and calls Paint, guarded.
    void paintEvent(QPaintEvent* event) override;
    // Fires OnPaint; descendants draw their own picture here.
    virtual void Paint();

private:
    TCanvas* fCanvas;
    TNotifyEvent fOnPaint;
    TPaintedTextRecord fPainted;
};
