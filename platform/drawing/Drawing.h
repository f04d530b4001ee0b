#pragma once

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>
#include <memory>

class QPainter;
class QSvgRenderer;

// One drawn element of a layer, with its bounds in drawing coordinates.
struct TDrawingShape
{
    QString Id;
    QString Tag;
    QRectF Bounds;
};

// A group of shapes drawn together (the drawing's top-level groups).
struct TDrawingLayer
{
    QString Id;
    QList<TDrawingShape> Shapes;
};

// A loaded drawing: its layers and shapes and the renderer that paints it.
class TDrawing
{
public:
    TDrawing();
    ~TDrawing();
    TDrawing(const TDrawing&) = delete;
    TDrawing& operator=(const TDrawing&) = delete;

    bool IsEmpty() const { return fLayers.isEmpty(); }
    const QList<TDrawingLayer>& Layers() const { return fLayers; }
    QList<TDrawingLayer>& Layers() { return fLayers; }
    // Paints the whole drawing with its own coordinates mapped onto Target.
    void Paint(QPainter& Painter, const QRectF& Target) const;
    // The drawing's own size (the view box, else the union of all shapes).
    QRectF ViewBox() const;
    void Clear();

private:
    friend class TDrawingLoader;
    QList<TDrawingLayer> fLayers;
    std::unique_ptr<QSvgRenderer> fRenderer;
};

// Reads drawings from SVG. The reader takes no document type and resolves no entities; elements without
// an id get one ("shape<n>") so each shape can be measured.
class TDrawingLoader
{
public:
    // False with Error set when the text is no readable drawing; Drawing is then empty.
    static bool LoadFromData(const QByteArray& Data, TDrawing& Drawing, QString* Error = nullptr);
    static bool LoadFromFile(const QString& FileName, TDrawing& Drawing, QString* Error = nullptr);
};
