#include "CanvasPainter.h"

#include <QImage>
#include <gtest/gtest.h>

namespace CanvasPainterTest_impl {

const QStringList SquareLines = {
    QStringLiteral("<?xml version=\"1.0\"?>"),
    QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\" viewBox=\"0 0 20 10\">"),
    QStringLiteral("<rect x=\"10\" y=\"0\" width=\"10\" height=\"10\" fill=\"#0000ff\"/>"),
    QStringLiteral("</svg>")};

} // namespace CanvasPainterTest_impl

TEST(CanvasPainter, PaintsLinesAtTheZoomOnTheBackground)
{
    using namespace CanvasPainterTest_impl;
    TCanvasPainter painter;
    ASSERT_TRUE(painter.LoadFromLines(SquareLines));
    EXPECT_EQ(painter.ImageSize(), QSize(20, 10));
    painter.SetBackgroundColor(Qt::yellow);
    painter.SetZoom(2);
    QImage bitmap;
    painter.PaintTo(bitmap, painter.ImageSize(), false);
    ASSERT_EQ(bitmap.size(), QSize(40, 20));
    EXPECT_EQ(bitmap.pixelColor(5, 10), QColor(Qt::yellow));
    EXPECT_EQ(bitmap.pixelColor(30, 10), QColor(Qt::blue));

    // At its native size the drawing fills the given size whatever the zoom.
    painter.PaintTo(bitmap, QSize(10, 5), true);
    ASSERT_EQ(bitmap.size(), QSize(10, 5));
    EXPECT_EQ(bitmap.pixelColor(8, 2), QColor(Qt::blue));
    EXPECT_EQ(bitmap.pixelColor(2, 2), QColor(Qt::yellow));

    painter.SetZoom(0);
    EXPECT_EQ(painter.Zoom(), 1.0) << "no zoom counts as 1";
}

TEST(CanvasPainter, RefusesUnreadableOrUnsafeText)
{
    TCanvasPainter painter;
    QString error;
    EXPECT_FALSE(painter.LoadFromLines({QStringLiteral("<svg><rect")}, &error));
    EXPECT_TRUE(painter.IsEmpty());
    EXPECT_FALSE(painter.LoadFromLines({QStringLiteral("<!DOCTYPE svg [<!ENTITY a \"b\">]>"),
                                        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\">&a;</svg>")},
                                       &error));
    EXPECT_FALSE(error.isEmpty());
    QImage bitmap;
    painter.PaintTo(bitmap, QSize(), false);
    EXPECT_TRUE(bitmap.isNull());
}
