// The wiring page: layer sizing after a load, fit to page, wheel and button zoom, the right-button zoom
// rectangle, walking the shapes, and opening a chosen file.

#include "FileDialogs.h"
#include "QBPanel.h"
#include "uFrmDiagram.h"
#include "uKVDiagrams.h"
#include "uKVWiringViewer.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

const QByteArray SmallWiring = "<svg xmlns='http://www.w3.org/2000/svg'>"
                               "<g id='a'><rect x='0' y='0' width='50' height='20'/><rect x='5' y='25' width='20' height='15'/></g>"
                               "<g id='b'><circle cx='30' cy='30' r='5'/><circle cx='10' cy='10' r='2'/></g></svg>";

class WiringViewer : public ::testing::Test
{
protected:
    WiringViewer()
    {
        page.resize(400, 300);
        EXPECT_TRUE(page.WiringViewer()->LoadFromData(SmallWiring));
    }
    TfrmKVWiringViewer page;
};

TEST_F(WiringViewer, SizesTheLayerAndFitsThePage)
{
    TKVWiringViewer* v = page.WiringViewer();
    EXPECT_EQ(v->LayerWidth(), 110);
    EXPECT_EQ(v->LayerHeight(), 110);
    // Free paint area 220 x 110 (after the indent of 3 and 3 more pixels): fits by height.
    v->resize(220 + 9, 110 + 9);
    page.WiringAutoZoom(true, true);
    EXPECT_EQ(v->Zoom(), 100);
    page.WiringAutoZoom(true, false);
    EXPECT_EQ(v->Zoom(), 200);
    page.WiringAutoZoom(false, false);
    EXPECT_EQ(v->Zoom(), 200);
}

TEST_F(WiringViewer, WheelButtonsAndRightButtonRectangleZoom)
{
    TKVWiringViewer* v = page.WiringViewer();
    v->SetZoom(100);
    for (int i = 0; i < 2; ++i) {
        QWheelEvent wheel(QPointF(10, 10), v->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(v, &wheel);
    }
    EXPECT_EQ(v->Zoom(), 120);
    page.btnZoomOut->click();
    EXPECT_EQ(v->Zoom(), 110);

    v->resize(209, 109);
    v->SetZoom(100);
    auto mouse = [&](QEvent::Type Type, QPoint P) {
        QMouseEvent e(Type, P, v->mapToGlobal(P), Qt::RightButton,
                      Type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(v, &e);
    };
    mouse(QEvent::MouseButtonPress, QPoint(13, 23));
    EXPECT_TRUE(page.ZoomRect.Work);
    mouse(QEvent::MouseButtonRelease, QPoint(33, 43));
    EXPECT_FALSE(page.ZoomRect.Work);
    EXPECT_EQ(page.ZoomRect.Rect, QRectF(10, 20, 20, 20));
    EXPECT_EQ(v->Origin(), QPointF(10, 20));
    EXPECT_EQ(v->Zoom(), 515); // 103 pixels high over 20 units, the smaller of the two
}

TEST_F(WiringViewer, ShapesAreWalkedLayerByLayerUntilTheFunctionAnswers)
{
    QStringList seen;
    TfrmKVWiringViewer::ChildProcShapes(page.WiringViewer(), [&](const TDrawingShape& S) {
        seen << S.Id;
        return S.Tag == QLatin1String("rect") || S.Tag == QLatin1String("circle");
    });
    EXPECT_EQ(seen.size(), 2); // the first shape of each layer
    TfrmKVWiringViewer::ChildProcShapes(page.WiringViewer(), nullptr);
}

TEST_F(WiringViewer, OpenButtonLoadsTheChosenFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("w.svg"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<svg xmlns='http://www.w3.org/2000/svg'><rect x='0' y='0' width='300' height='150'/></svg>");
    f.close();
    const auto previous = TOpenDialog::SetRunner([&](TFileDialog& d) {
        d.SetFileName(file);
        return true;
    });
    page.btn1->click();
    TOpenDialog::SetRunner(previous);
    EXPECT_EQ(page.WiringViewer()->LayerWidth(), 310);
    EXPECT_EQ(page.WiringViewer()->LayerHeight(), 160);
}

// A page as a device package builds it: a logic scheme beside a wiring drawing, kept as a picture.
TEST(DiagramPage, LogicSchemeAndWiringDrawingGrab)
{
    QWidget page;
    page.resize(900, 320);
    auto* layout = new QHBoxLayout(&page);
    auto* diagram = new TfrmDiagram;
    auto* wiring = new TfrmKVWiringViewer;
    layout->addWidget(diagram, 1);
    layout->addWidget(wiring, 1);
    page.show();
    QApplication::processEvents();
    TQBPanel* pnl = diagram->pnl;
    pnl->SetColor(clBtnFace);
    pnl->ClearImage();
    TElLogical andEl(pnl->Handle());
    andEl.ElType = etAnd;
    andEl.SetRect(QRect(60, 40, 50, 60));
    andEl.SetInCount(2);
    andEl.SetOutCount(1);
    andEl.SetInputType(1, itInversion);
    andEl.Paint();
    TElTriger trig(pnl->Handle());
    trig.SetRect(QRect(160, 40, 60, 60));
    trig.LocateByIO(0, andEl.OutPuts()[0].P, true);
    trig.Paint();
    TELLamp lamp(pnl->Handle());
    lamp.Radius = 10;
    lamp.Color = clRed;
    lamp.Paint(trig.OutPuts()[0].P + QPoint(12, 0));
    pnl->Repaint();
    ASSERT_TRUE(wiring->WiringViewer()->LoadFromData(SmallWiring));
    wiring->WiringAutoZoom(true, true);
    const QString artefacts = QStringLiteral(VORNA_BUILD_DIR) + QStringLiteral("/artefacts");
    QDir().mkpath(artefacts);
    const QImage grab = page.grab().toImage();
    EXPECT_TRUE(grab.save(artefacts + QStringLiteral("/diagram-page.png")));
    EXPECT_FALSE(grab.isNull());
}

} // namespace
