#include "DiagTestSupport.h"

#include <QImage>

namespace DiagEdit {

namespace {

// Connections drawn on a white image of the panel's size.
class DiagConnectionTest : public DiagPanelTest
{
protected:
    void SetUp() override
    {
        DiagPanelTest::SetUp();
        image.fill(Qt::white);
        cons = std::make_unique<TDiagConnectList>(&image);
        src = objects->CreateObjByDiagType(doAndLogic, QRect(100, 50, 60, 100));
        dst = objects->CreateObjByDiagType(doOrLogic, QRect(300, 50, 60, 100));
    }
    void TearDown() override
    {
        cons.reset();
        DiagPanelTest::TearDown();
    }

    // A free connection with the given points.
    TDiagConnection* Free(const QList<QPoint>& pts)
    {
        auto* con = new TDiagConnection(cons.get());
        con->PointsRef() = pts;
        return con;
    }

    QImage image{400, 250, QImage::Format_RGB32};
    std::unique_ptr<TDiagConnectList> cons;
    TDiagObject* src = nullptr;
    TDiagObject* dst = nullptr;
};

} // namespace

TEST_F(DiagConnectionTest, AddConnectionAndSegments)
{
    EXPECT_EQ(cons->AddConnection(nullptr, 1, 40), 0);
    EXPECT_EQ(cons->AddConnection(src, 0, 40), 0); // no marker selected
    EXPECT_EQ(cons->Count(), 0);
    ASSERT_EQ(cons->AddConnection(src, 1, 40), 0);
    ASSERT_EQ(cons->Count(), 1);
    TDiagConnection* con = cons->Items(0);
    EXPECT_EQ(con->Points(), (QList<QPoint>{{157, 98}, {197, 98}}));
    EXPECT_EQ(con->SrcKey(), src->ObjKey());
    EXPECT_EQ(cons->ConnectIndex(src, 1), -1);

    EXPECT_EQ(cons->AddSegmentToConnection(0, 30, 2), 1);
    EXPECT_EQ(con->Points().last(), QPoint(197, 128));
    EXPECT_EQ(cons->AddSegmentToConnection(0, 10, -2), 2); // a left turn from going down: right
    EXPECT_EQ(con->Points().last(), QPoint(207, 128));
    EXPECT_EQ(cons->AddSegmentToConnection(0, 5, 0), 2); // lengthens the last segment
    EXPECT_EQ(con->Points().last(), QPoint(212, 128));
    EXPECT_EQ(cons->AddSegmentToConnection(5, 5, 0), -1);

    // A right turn from a segment going right goes down, a left turn up; diagonals stay diagonal.
    auto* free = Free({{0, 100}, {10, 100}});
    EXPECT_EQ(free->AddSegment(20, -2), 1);
    EXPECT_EQ(free->Points().last(), QPoint(10, 80));
    free->PointsRef() = {{0, 0}, {10, 10}};
    free->AddSegment(5, 7);
    EXPECT_EQ(free->Points().last(), QPoint(15, 15));
}

TEST_F(DiagConnectionTest, EditSegmentReadsAndWrites)
{
    auto* con = Free({{10, 10}, {60, 10}, {100, 10}});
    int size = 50, angle = 1;
    EXPECT_TRUE(con->EditSegment(0, size, angle, false));
    EXPECT_EQ(con->Points()[1], QPoint(45, 45));
    EXPECT_TRUE(con->EditSegment(0, size, angle, true));
    EXPECT_EQ(size, 49);
    EXPECT_EQ(angle, 1);
    size = 50;
    angle = 3;
    con->EditSegment(0, size, angle, false);
    EXPECT_EQ(con->Points()[1], QPoint(-25, 45));
    EXPECT_FALSE(con->EditSegment(2, size, angle, false));

    // The last segment of a connection bound at its end moves its start.
    ASSERT_EQ(cons->AddConnection(src, 1, 40), 1);
    TDiagConnection* bound = cons->Items(1);
    dst->SetSelMarkerIndex(-1);
    bound->EndConnection(dst, false);
    const QPoint end = bound->Points().last();
    size = 20;
    angle = 0;
    bound->EditSegment(bound->SegmentCount() - 1, size, angle, false);
    EXPECT_EQ(bound->Points().last(), end);
    EXPECT_EQ(bound->Points()[bound->SegmentCount() - 1], end - QPoint(20, 0));
}

TEST_F(DiagConnectionTest, DeletingSegmentsAndElements)
{
    ASSERT_EQ(cons->AddConnection(src, 1, 40), 0);
    std::uint32_t lr = MakeSegmentRef(1, 1);
    cons->DeleteSegmentByLongRec(lr);
    TDiagConnection* con = cons->Items(0);
    EXPECT_TRUE(con->Points().isEmpty());
    EXPECT_EQ(con->SrcObject(), nullptr);
    EXPECT_EQ(con->SrcConIdx(), 0);
    EXPECT_EQ(cons->Count(), 1);

    // A connection with a destination turns around when its source goes.
    ASSERT_EQ(cons->AddConnection(src, 1, 40), 1);
    TDiagConnection* joined = cons->Items(1);
    dst->SetSelMarkerIndex(-2);
    joined->EndConnection(dst, false);
    const QList<QPoint> pts = joined->Points();
    cons->UpdateBeforeDelete(src);
    // The emptied connection goes; the turned one stays, starting at the former destination.
    ASSERT_EQ(cons->Count(), 1);
    EXPECT_EQ(cons->Items(0), joined);
    EXPECT_EQ(joined->Points(), QList<QPoint>(pts.rbegin(), pts.rend()));
    EXPECT_EQ(joined->SrcObject(), dst);
    EXPECT_EQ(joined->SrcConIdx(), -2);
    EXPECT_EQ(joined->SrcKey(), dst->ObjKey());
    EXPECT_EQ(joined->DstObject(), nullptr);
    EXPECT_EQ(joined->DstKey(), 0u);

    // Losing its last element frees it.
    cons->UpdateBeforeDelete(dst);
    EXPECT_EQ(cons->Count(), 0);
}

TEST_F(DiagConnectionTest, FindBestSegmentLimitsAndTies)
{
    Free({{100, 100}, {200, 100}});
    Free({{100, 120}, {200, 120}});
    const struct { QPoint p; std::uint32_t expected; } cases[] = {
        {{150, 91}, MakeSegmentRef(1, 1)},  // 9 px beside the middle
        {{150, 89}, 0},                     // 11 px away
        {{250, 100}, 0},                    // on the line, beyond the segment's rectangle
    };
    for (const auto& c : cases)
        EXPECT_EQ(cons->FindBestSegment(c.p, nullptr, true, 0), c.expected) << c.p.y();
    EXPECT_EQ(cons->FindBestSegment(QPoint(250, 100), nullptr, false, 0), MakeSegmentRef(1, 1));
    // Equally near both: the first connection.
    EXPECT_EQ(cons->FindBestSegment(QPoint(150, 110), nullptr, false, 0), MakeSegmentRef(1, 1));
    EXPECT_EQ(cons->FindBestSegment(QPoint(150, 112), cons->Items(0), true, 0), MakeSegmentRef(2, 1));
}

TEST_F(DiagConnectionTest, JunctionFollowsAlignedSegment)
{
    TDiagConnection* target = Free({{100, 100}, {300, 100}});
    TDiagConnection* branch = Free({{150, 20}, {150, 90}});
    branch->EndConnection(nullptr, true);
    EXPECT_EQ(branch->Points().last(), QPoint(150, 100));
    EXPECT_EQ(branch->DstCrossInfo(), MakeSegmentRef(1, 1));

    cons->Paint();
    // The junction dot: radius 4 in the last segment's colour.
    EXPECT_EQ(image.pixelColor(153, 100), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(150, 97), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(150, 106), QColor(Qt::white));

    // Aligning the target's segment with a marker at y 120 slants it; the junction moves to the crossing.
    auto* block = objects->CreateObjByDiagType(doAndLogic, QRect(20, 50, 60, 100));
    block->SetSelMarkerIndex(-1); // its top input: y 50 + 25
    cons->AlignSegmentWithDiagObject(MakeSegmentRef(1, 1), block);
    EXPECT_EQ(target->Points()[1], QPoint(300, 75));
    EXPECT_EQ(branch->Points().last(), QPoint(150, 94)); // 100 - 25 * 50 / 200, to even

    const QRect none = cons->GetSegmentRect(MakeSegmentRef(1, 2));
    EXPECT_EQ(QList<int>({none.left(), none.top(), RightOf(none), BottomOf(none)}), QList<int>({-1, -1, -1, -1}));
    const QRect seg = cons->GetSegmentRect(MakeSegmentRef(2, 1));
    EXPECT_EQ(seg, EdgeRect(150, 20, 150, 94));
}

TEST_F(DiagConnectionTest, SelectionAndPathFollowElements)
{
    ASSERT_EQ(cons->AddConnection(src, 1, 40), 0);
    cons->AddSegmentToConnection(0, 30, 2);
    Free({{0, 0}, {10, 0}})->SetSelectedIndex(0);
    cons->SelectSegmentByLongRec(MakeSegmentRef(1, 2));
    EXPECT_EQ(cons->Items(0)->SelectedIndex(), 1);
    EXPECT_EQ(cons->Items(1)->SelectedIndex(), -1);

    // Moving the source shifts the first two points; re-attaching keeps the first segment level.
    src->ShiftByDelta(QPoint(0, 10));
    cons->ShiftByDelta(src, QPoint(0, 10));
    cons->UpdatePath(src);
    TDiagConnection* con = cons->Items(0);
    EXPECT_EQ(con->Points()[0], QPoint(158, 108));
    EXPECT_EQ(con->Points()[1], QPoint(197, 108));
}

} // namespace DiagEdit
