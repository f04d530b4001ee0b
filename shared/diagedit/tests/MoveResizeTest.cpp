/*
 * Drives TdmMoveResize with synthetic mouse events and checks the hosted control's bounds, the
 * places of the eight nodes around it and the cursor. The fixture puts a control on the panel,
 * creates the nodes there too and hooks the control's events; the drag tests then press, move and
 * release through Send. A drag spans several such calls, so it is ended by a release before
 * another node is pressed.
 */
#include "DiagTestSupport.h"

#include "uMoveResize.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>

namespace DiagEdit {

namespace {

class MoveResizeTest : public DiagPanelTest
{
protected:
    void SetUp() override
    {
        DiagPanelTest::SetUp();
        control = new TPanel(form.get());
        control->SetParent(panel);
        control->SetName(QStringLiteral("pnlHosted"));
        control->SetBounds(100, 50, 80, 40);
        dm = new TdmMoveResize(form.get());
        dm->CreateNodes(form.get(), panel);
        EXPECT_TRUE(dm->AssignControlEvents(control, false));
    }

    // A real mouse event at a point of w's client area.
    static void Send(QWidget* w, QEvent::Type type, const QPoint& local)
    {
        // A released button is no longer among the held ones, and a move names no button of its
        // own while the left one stays held.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        // The global point follows from where w stands now, so once a drag has moved w, the same
        // local point means another place.
        QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    QList<QPoint> NodePositions() const
    {
        QList<QPoint> pts;
        for (int i = 0; i < TdmMoveResize::NodeCount; ++i)
            pts << dm->Node(i)->pos();
        return pts;
    }

    TPanel* control = nullptr;
    TdmMoveResize* dm = nullptr;
};

} // namespace

TEST_F(MoveResizeTest, NodesFrameTheControlOnce)
{
    ASSERT_EQ(dm->NodeListCount(), 8);
    dm->PositionNodes(control);
    // Clockwise from the top-left corner, each node 2 pixels left of and above its point on the
    // frame. Node 3, on the middle of the right edge, is at 100 + 80 - 2 = 178 and 50 + 20 - 2 =
    // 68.
    EXPECT_EQ(NodePositions(), (QList<QPoint>{{98, 48}, {138, 48}, {178, 48}, {178, 68}, {178, 88}, {138, 88},
                                              {98, 88}, {98, 68}}));
    EXPECT_EQ(dm->CurrentNodeControl(), control);
    EXPECT_TRUE(dm->Node(0)->Visible());
    EXPECT_EQ(dm->Node(3)->Name(), QStringLiteral("_Node_3"));
    EXPECT_EQ(dm->Node(3)->cursor().shape(), Qt::SizeHorCursor);
    EXPECT_EQ(dm->Node(0)->cursor().shape(), Qt::SizeFDiagCursor);
    EXPECT_EQ(dm->Node(2)->cursor().shape(), Qt::SizeBDiagCursor);
    EXPECT_EQ(dm->Node(1)->cursor().shape(), Qt::SizeVerCursor);

    const int components = form->ComponentCount();
    dm->CreateNodes(form.get(), panel);
    EXPECT_EQ(dm->NodeListCount(), 8);
    EXPECT_EQ(form->ComponentCount(), components);

    const TMouseEvent handler = dm->Node(0)->OnMouseDown();
    // A node is refused and keeps its own handler. With true as second argument the call takes the
    // handlers off the control, and it returns false then as well.
    EXPECT_FALSE(dm->AssignControlEvents(dm->Node(0), false));
    EXPECT_TRUE(dm->Node(0)->OnMouseDown() == handler);
    EXPECT_FALSE(dm->AssignControlEvents(control, true));
    EXPECT_FALSE(control->OnMouseDown().Assigned());

    dm->SetNodesVisible(false);
    EXPECT_FALSE(dm->Node(0)->Visible());
    EXPECT_EQ(dm->CurrentNodeControl(), nullptr);
}

TEST_F(MoveResizeTest, DraggingANodeResizes)
{
    dm->PositionNodes(control);
    TControl* node = dm->Node(3);
    Send(node, QEvent::MouseButtonPress, {2, 2});
    // Node 3 stands at 178, so the pointer reaches 230 on the panel and the width becomes 230 -
    // 100 = 130.
    Send(node, QEvent::MouseMove, {230 - 178, 2});
    EXPECT_EQ(control->geometry(), QRect(100, 50, 130, 40));
    EXPECT_EQ(dm->Node(3)->pos(), QPoint(228, 68));
    // Past the left edge the width stops at one pixel.
    Send(node, QEvent::MouseMove, node->mapFromGlobal(panel->mapToGlobal(QPoint(50, 70))));
    EXPECT_EQ(control->geometry(), QRect(100, 50, 1, 40));
    Send(node, QEvent::MouseButtonRelease, {0, 0});

    // The top-left corner moves the left and top edges.
    TControl* corner = dm->Node(0);
    Send(corner, QEvent::MouseButtonPress, {2, 2});
    Send(corner, QEvent::MouseMove, corner->mapFromGlobal(panel->mapToGlobal(QPoint(90, 30))));
    // The right edge 101 and the bottom edge 90 stay put: 101 - 90 = 11 wide, 90 - 30 = 60 high.
    EXPECT_EQ(control->geometry(), QRect(90, 30, 11, 60));
    Send(corner, QEvent::MouseButtonRelease, {0, 0});
}

TEST_F(MoveResizeTest, DraggingTheControlMovesItWithItsNodes)
{
    Send(control, QEvent::MouseButtonPress, {10, 10});
    EXPECT_TRUE(dm->InResizeMode());
    EXPECT_EQ(dm->CurrentNodeControl(), control);
    // The pointer is 15 and 5 away from the press point, and the control shifts by just that.
    Send(control, QEvent::MouseMove, {25, 15});
    EXPECT_EQ(control->geometry(), QRect(115, 55, 80, 40));
    EXPECT_EQ(dm->Node(0)->pos(), QPoint(113, 53));
    ASSERT_TRUE(QGuiApplication::overrideCursor());
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::SizeAllCursor);
    // The control has moved, so this point is (140, 70) on the panel while the last move was at
    // (125, 65). The release must not shift the control, which the last check of the test
    // confirms.
    Send(control, QEvent::MouseButtonRelease, {25, 15});
    EXPECT_FALSE(dm->InResizeMode());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    dm->SetEnableMoveResize(false);
    Send(control, QEvent::MouseButtonPress, {10, 10});
    EXPECT_FALSE(dm->InResizeMode());
    Send(control, QEvent::MouseMove, {30, 30});
    EXPECT_EQ(control->geometry(), QRect(115, 55, 80, 40));
}

} // namespace DiagEdit
