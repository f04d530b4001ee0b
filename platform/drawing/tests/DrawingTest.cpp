// Drawings read from SVG: layers and shape bounds, generated ids, refused document types.

#include "Drawing.h"
#include "DrawingViewer.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

const QByteArray TwoLayers = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">
  <g id="terminals"><rect x="10" y="10" width="20" height="10"/><circle id="c" cx="60" cy="30" r="5"/></g>
  <g id="wires"><line x1="0" y1="0" x2="150" y2="80" stroke="black"/></g>
</svg>)";

TEST(Drawing, TopLevelGroupsAreLayersWithMeasuredShapes)
{
    TDrawing d;
    QString error;
    ASSERT_TRUE(TDrawingLoader::LoadFromData(TwoLayers, d, &error)) << error.toStdString();
    ASSERT_EQ(d.Layers().size(), 2);
    EXPECT_EQ(d.Layers()[0].Id, QStringLiteral("terminals"));
    ASSERT_EQ(d.Layers()[0].Shapes.size(), 2);
    EXPECT_EQ(d.Layers()[0].Shapes[0].Id, QStringLiteral("shape1"));
    EXPECT_EQ(d.Layers()[0].Shapes[0].Bounds, QRectF(10, 10, 20, 10));
    EXPECT_EQ(d.Layers()[0].Shapes[1].Bounds, QRectF(55, 25, 10, 10));
    EXPECT_NEAR(d.Layers()[1].Shapes[0].Bounds.right(), 150, 1);

    // Without groups the drawing is one layer; a shifted group moves its shapes.
    const QByteArray flat = "<svg xmlns='http://www.w3.org/2000/svg'><rect x='1' y='2' width='3' height='4'/>"
                            "<ellipse cx='5' cy='5' rx='1' ry='1'/></svg>";
    ASSERT_TRUE(TDrawingLoader::LoadFromData(flat, d));
    ASSERT_EQ(d.Layers().size(), 1);
    EXPECT_EQ(d.Layers()[0].Shapes.size(), 2);
    const QByteArray moved = "<svg xmlns='http://www.w3.org/2000/svg'><g transform='translate(100,0)'>"
                             "<rect x='1' y='2' width='3' height='4'/></g></svg>";
    ASSERT_TRUE(TDrawingLoader::LoadFromData(moved, d));
    EXPECT_EQ(d.Layers()[0].Shapes[0].Bounds, QRectF(101, 2, 3, 4));
}

TEST(Drawing, RefusesDocumentTypesEntitiesAndOtherFiles)
{
    TDrawing d;
    QString error;
    const QByteArray entity = R"(<?xml version="1.0"?><!DOCTYPE svg [<!ENTITY x SYSTEM "file:///etc/passwd">]>
<svg xmlns="http://www.w3.org/2000/svg"><text>&x;</text></svg>)";
    EXPECT_FALSE(TDrawingLoader::LoadFromData(entity, d, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(d.IsEmpty());
    EXPECT_FALSE(TDrawingLoader::LoadFromData("<html><body/></html>", d, &error));
    EXPECT_FALSE(TDrawingLoader::LoadFromData("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect", d, &error));
    EXPECT_FALSE(TDrawingLoader::LoadFromFile(QStringLiteral("/nonexistent/x.svg"), d, &error));
}

TEST(DrawingViewer, PaintsTheDrawingAtItsZoom)
{
    TDrawingViewer v;
    v.resize(300, 200);
    ASSERT_TRUE(v.LoadFromData(TwoLayers));
    v.SetLayerSize(200, 100);
    v.SetZoom(200);
    QImage img(v.size(), QImage::Format_RGB32);
    v.render(&img);
    // The rectangle at (10,10)-(30,20) is black (the default fill) at twice its size.
    EXPECT_EQ(img.pixelColor(40, 30), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(70, 30), QColor(Qt::white));
    v.ZoomToRect(QRectF(50, 20, 20, 20));
    EXPECT_EQ(v.Origin(), QPointF(50, 20));
    EXPECT_EQ(v.Zoom(), 1000);
    EXPECT_EQ(v.MapToDrawing(QPoint(0, 0)), QPointF(50, 20));
}

} // namespace
