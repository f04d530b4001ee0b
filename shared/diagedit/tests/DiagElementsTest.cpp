/*
 * Checks diagram elements, the list that creates and deletes them, the text conversion routines
 * and the painted pixels. Elements come from CreateObjByDiagType with a position and size, and
 * keep markers, regions and labels relative to their own corner; connection points and pixel
 * checks use panel coordinates, which add the element's position. Markers are addressed by a
 * signed index: -1 and -2 are the first and second input, 1 is the first output, and 0 means no
 * marker.
 */
#include "DiagTestSupport.h"

#include "Exception.h"

#include <QColor>

namespace DiagEdit {

namespace {

// Takes four edges, unlike the QRect constructor, whose last two numbers are width and height. The
// bounds passed to CreateObjByDiagType are in the latter form.
QRect Edges(int l, int t, int r, int b)
{
    return DiagEdit::EdgeRect(l, t, r, b);
}

} // namespace

TEST_F(DiagPanelTest, LogicBlockGeometryAndConnectionPoints)
{
    TDiagObject* obj = objects->CreateObjByDiagType(DiagEdit::doAndLogic, QRect(100, 50, 60, 100));
    ASSERT_TRUE(obj);
    EXPECT_EQ(obj->GetShapeRect(), Edges(1, 1, 60, 100));
    EXPECT_EQ(obj->GetMainRect(), Edges(9, 3, 52, 98));
    ASSERT_EQ(obj->Inputs().size(), 2);
    ASSERT_EQ(obj->Outputs().size(), 1);
    EXPECT_EQ(obj->Inputs()[0].P, QPoint(0, 25));
    EXPECT_EQ(obj->Inputs()[1].P, QPoint(0, 71));
    EXPECT_EQ(obj->Outputs()[0].P, QPoint(58, 48));
    EXPECT_EQ(obj->Inputs()[0].Size, 6);

    // Each row holds the pin's inner end at the body and its outer end, picked by the last
    // argument of GetConPoint. For -1 the marker at (0, 25) on an element at (100, 50) gives the
    // outer end (100, 75), and the inner end lies 8 further right.
    const struct { int index; QPoint body; QPoint edge; } cases[] = {
        {-1, {108, 75}, {100, 75}}, {-2, {108, 121}, {100, 121}}, {1, {150, 98}, {158, 98}}};
    for (const auto& c : cases) {
        QPoint p;
        ASSERT_TRUE(obj->GetConPoint(c.index, p, true)) << c.index;
        EXPECT_EQ(p, c.body) << c.index;
        ASSERT_TRUE(obj->GetConPoint(c.index, p, false)) << c.index;
        EXPECT_EQ(p, c.edge) << c.index;
    }
    QPoint p;
    // Index 0 names no marker, and this element has two inputs and one output, so -3 and 2 are
    // just past the ends.
    EXPECT_FALSE(obj->GetConPoint(0, p, true));
    EXPECT_FALSE(obj->GetConPoint(-3, p, true));
    EXPECT_FALSE(obj->GetConPoint(2, p, true));
}

TEST_F(DiagPanelTest, RSTriggerRegionsAndLabels)
{
    auto* rs = qobject_cast<DiagEdit::TDiagRSTrigger*>(
        objects->CreateObjByDiagType(DiagEdit::doRSTrigger, QRect(10, 10, 100, 200)));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->GetMainRect(), Edges(9, 3, 92, 198));
    // The middles are offsets from the body's corner at (9, 3): 9 + 54 = 63 is where the columns
    // meet, and 3 + 98 = 101 is where the two left regions meet.
    EXPECT_EQ(rs->MidHoriz(), 54);
    EXPECT_EQ(rs->MidVert(), 98); // 97.5 goes to the even integer
    ASSERT_EQ(rs->Regions().size(), 3);
    EXPECT_EQ(rs->Regions()[0].R, Edges(9, 3, 63, 101));
    EXPECT_EQ(rs->Regions()[1].R, Edges(9, 101, 63, 197));
    EXPECT_EQ(rs->Regions()[2].R, Edges(63, 3, 82, 197));
    EXPECT_EQ(rs->TextValues(), QStringLiteral("R|S|T"));
    for (int i = 0; i < 3; ++i) {
        const QRect r = rs->Regions()[i].R;
        const QSize t = TextSize(rs, rs->Labels()[i].Text, 26);
        // A label is centred across its region but has only a fifth of the spare height above it.
        // Both offsets are rounded before they are added to the region's corner.
        const QPoint expected(r.left() + int(Round((r.width() - t.width()) * 0.5)),
                              r.top() + int(Round((r.height() - t.height()) * 0.2)));
        EXPECT_EQ(rs->Labels()[i].Start, expected) << i;
    }
}

TEST_F(DiagPanelTest, MarkerPlacementAndNearestMarker)
{
    auto* obj = static_cast<DiagEdit::TDiagText*>(
        objects->CreateObjByDiagType(DiagEdit::doAndLogic, QRect(0, 0, 60, 100)));
    // Bands too narrow for the markers: all on YTop.
    obj->SetInPosEx(10, 13, 0, -1);
    EXPECT_EQ(obj->Inputs()[0].P.y(), 10);
    EXPECT_EQ(obj->Inputs()[1].P.y(), 10);
    // Both inputs now at the same distance from a point: the lower signed index wins.
    EXPECT_EQ(obj->NearestMarkerIndex(QPoint(8, 10), 5), -2);
    EXPECT_EQ(obj->NearestMarkerIndex(QPoint(8, 30), 5), 0); // beyond MinDist

    auto* text = objects->CreateObjByDiagType(DiagEdit::doText, QRect(0, 0, 150, 50));
    // Even a reach of 1000 finds nothing on a text element, and the answer is 0.
    EXPECT_EQ(text->NearestMarkerIndex(QPoint(0, 0), 1000), 0);

    obj->SetSelMarkerIndex(1);
    // From (-1, 5) to the inner end (8, 10) is about 10.3, just over the reach of 10, so nothing
    // is hit. The flag decides what a miss does to the selection: false keeps marker 1, true
    // clears it to 0.
    EXPECT_EQ(obj->SelectNearestMarker(QPoint(-1, 5), false, 10), 0);
    EXPECT_EQ(obj->SelMarkerIndex(), 1);
    EXPECT_EQ(obj->SelectNearestMarker(QPoint(-1, 5), true, 10), 0);
    EXPECT_EQ(obj->SelMarkerIndex(), 0);
    // The output's inner end is exactly (50, 48), so this is a hit and it becomes selected
    // although the flag is false.
    EXPECT_EQ(obj->SelectNearestMarker(QPoint(50, 48), false, 3), 1);
    EXPECT_EQ(obj->SelMarkerIndex(), 1);
}

TEST_F(DiagPanelTest, LabelTextsHeightsAndCounts)
{
    auto* rs = objects->CreateObjByDiagType(DiagEdit::doRSTrigger, QRect(0, 0, 100, 200));
    // Fewer texts than labels leave the remaining labels unchanged, so the third keeps T.
    rs->SetTextValues(QStringLiteral("a|b"));
    EXPECT_EQ(rs->TextValues(), QStringLiteral("a|b|T"));

    auto* two = objects->CreateObjByDiagType(DiagEdit::doAndLogic, QRect(0, 0, 60, 100));
    two->AddLabel(QPoint(0, 0), QStringLiteral("x"), 0, false);
    // Here there are more texts than labels, and c and d are dropped.
    two->SetTextValues(QStringLiteral("a|b|c|d"));
    EXPECT_EQ(two->TextValues(), QStringLiteral("a|b"));
    // Without a separator the whole string goes to the first label, which is cut to 32 characters.
    two->SetTextValues(QString(40, u'z'));
    EXPECT_EQ(two->Labels()[0].Text, QString(32, u'z'));

    // One label follows the default height, two keep their own.
    auto* one = objects->CreateObjByDiagType(DiagEdit::doOrLogic, QRect(0, 0, 60, 100));
    one->SetTextHeight(14);
    EXPECT_EQ(one->Labels()[0].Height, 14);
    const std::uint8_t before = two->Labels()[0].Height;
    two->SetTextHeight(14);
    EXPECT_EQ(two->TextHeight(), 14);
    EXPECT_EQ(two->Labels()[0].Height, before);

    try {
        // Heights are applied from left to right, so 12 is already stored when x fails to convert.
        // A caller that catches the exception is left with a partly updated element.
        two->SetTextHeights(QStringLiteral("12|x"));
        ADD_FAILURE() << "no conversion error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Kind(), ExceptionKind::Convert);
    }
    EXPECT_EQ(two->Labels()[0].Height, 12);

    auto* logic = static_cast<DiagEdit::TDiagText*>(one);
    // Gives the inputs a type and a position of their own first, to show that changing the count
    // resets both.
    logic->AllInputsType(DiagEdit::itInversion, 0, -1);
    logic->InputsRef()[1].P = QPoint(3, 44);
    logic->SetInCount(3);
    ASSERT_EQ(logic->Inputs().size(), 3);
    for (const DiagEdit::TDotMarker& m : logic->Inputs())
        EXPECT_EQ(m.IOType, DiagEdit::itDirect);
    // Re-placed in three bands between the body's top margin and its height.
    EXPECT_EQ(logic->Inputs()[0].P, QPoint(0, 2 + 15));
    EXPECT_EQ(logic->Inputs()[1].P, QPoint(0, 2 + 3 * 15));
    EXPECT_EQ(logic->Inputs()[2].P, QPoint(0, 2 + 5 * 15));

    // Too narrow for a body: the labels stay where they were.
    auto* narrow = objects->CreateObjByDiagType(DiagEdit::doText, QRect(0, 0, 150, 50));
    const QPoint start = narrow->Labels()[0].Start;
    narrow->SetBounds(0, 0, 16, 50);
    narrow->UpdateAlignments();
    EXPECT_EQ(narrow->Labels()[0].Start, start);
}

TEST(DiagUnitRoutines, NamesSizesAndConversions)
{
    const std::pair<TDiagObjectType, QPoint> sizes[] = {
        {doText, {150, 50}}, {doAndLogic, {60, 100}}, {doOrLogic, {60, 100}}, {doRSTrigger, {100, 200}}};
    for (const auto& [type, size] : sizes)
        EXPECT_EQ(DefaultObjectSize(type), size) << int(type);
    EXPECT_EQ(GoodDiagObjTypeName(doNone), QStringLiteral("None"));
    EXPECT_EQ(GoodDiagObjTypeName(doRSTrigger), QStringLiteral("RSTrigger"));
    EXPECT_EQ(GoodDiagObjTypeName(doAndLogic), QStringLiteral("AndLogic"));
    EXPECT_EQ(GoodMarkerTypeName(0), QStringLiteral("Direct"));
    EXPECT_EQ(GoodMarkerTypeName(1), QStringLiteral("Inversion"));
    EXPECT_EQ(GoodMarkerTypeName(2), QStringLiteral("Arrow"));
    EXPECT_EQ(StrToPoint(QStringLiteral("3,4")), QPoint(3, 4));
    // The first number goes to Hi and the second to Lo.
    const TLongRec lr = StrToLongRec(QStringLiteral("2,5"));
    EXPECT_EQ(lr.Hi, 2);
    EXPECT_EQ(lr.Lo, 5);
    const int values[] = {1, 2, 3};
    EXPECT_EQ(IntArrayToString(values, 2), QStringLiteral("1,2"));
    EXPECT_EQ(IntArrayToString(values, 0), QString());
    int v[4] = {0, 0, 9, 9};
    // Spaces before a number are accepted. Two numbers fill two elements, and the rest of the
    // array keeps its old 9s although the limit is 4.
    StringToIntArray(QStringLiteral(" 7, 8"), v, 4);
    EXPECT_EQ(v[0], 7);
    EXPECT_EQ(v[1], 8);
    EXPECT_EQ(v[2], 9);
    EXPECT_THROW(StrToPoint(QStringLiteral("3,x")), Exception);
}

TEST_F(DiagPanelTest, ListCreationDeletionAndKeys)
{
    EXPECT_EQ(objects->CreateObjByDiagType(DiagEdit::doNone, QRect(0, 0, 10, 10)), nullptr);
    EXPECT_EQ(objects->Count(), 0);

    TDiagObject* a = objects->CreateObjByDiagType(DiagEdit::doAndLogic, QRect(0, 0, 60, 100));
    TDiagObject* b = objects->CreateObjByDiagType(DiagEdit::doOrLogic, QRect(100, 0, 60, 100));
    EXPECT_NE(a->ObjKey(), 0u);
    EXPECT_NE(a->ObjKey(), b->ObjKey());
    // A key taken by a loaded element is skipped by the next new one.
    b->SetObjKey(a->ObjKey() + 1);
    TDiagObject* c = objects->CreateObjByDiagType(DiagEdit::doText, QRect(0, 0, 150, 50));
    EXPECT_NE(c->ObjKey(), b->ObjKey());
    EXPECT_EQ(objects->FindObjByKey(b->ObjKey()), b);

    QObject* told = nullptr;
    int countWhenTold = -1;
    // The handler runs while the element is still listed, so it sees three elements although two
    // remain afterwards.
    objects->OnDeleteObject = [&](QObject* o) {
        told = o;
        countWhenTold = objects->Count();
    };
    objects->DeleteObject(b, true);
    EXPECT_EQ(told, b);
    EXPECT_EQ(countWhenTold, 3);
    EXPECT_EQ(objects->Count(), 2);

    DiagEdit::TDiagObjectList other(panel);
    TDiagObject* foreign = other.CreateObjByDiagType(DiagEdit::doText, QRect(0, 0, 150, 50));
    told = nullptr;
    // An element of another list is ignored: no notification is sent, and its own list keeps it.
    objects->DeleteObject(foreign, true);
    EXPECT_EQ(told, nullptr);
    EXPECT_EQ(other.Count(), 1);

    // Freed by its owner form: the list forgets it and clears without touching it again.
    EXPECT_EQ(a->Owner(), form.get());
    // Deleting the element directly must also take it off the list, or Clear would later reach a
    // dangling pointer. Destroying the form does the same for the elements left in both lists.
    delete c;
    EXPECT_EQ(objects->Count(), 1);
    form.reset();
    EXPECT_EQ(objects->Count(), 0);
    EXPECT_EQ(other.Count(), 0);
    objects->Clear();
}

TEST_F(DiagPanelTest, PaintsBodyMarkersSelectionAndArrows)
{
    auto* obj = static_cast<DiagEdit::TDiagText*>(
        objects->CreateObjByDiagType(DiagEdit::doAndLogic, QRect(100, 50, 60, 100)));
    // The range 1..1 inverts just the second input, the one at panel height 50 + 71 = 121.
    obj->AllInputsType(DiagEdit::itInversion, 1, 1);
    QImage img = Grab();
    // Below the label, inside the body: silver; the body outline black.
    EXPECT_EQ(img.pixelColor(130, 135), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(img.pixelColor(109, 135), QColor(Qt::black));
    // The inverted input's circle is white at its centre on the body's edge.
    EXPECT_EQ(img.pixelColor(109, 121), QColor(Qt::white));

    obj->SetSelMarkerIndex(1);
    obj->SetSelected(true);
    obj->SetSelMarkerIndex(1);
    img = Grab();
    // The output pin runs from x 150 to 158 at height 98, so 155 lies on it.
    EXPECT_EQ(img.pixelColor(155, 98), QColor(0xFF, 0x00, 0xFF)); // the selected output's pin
    EXPECT_EQ(img.pixelColor(101, 60), QColor(Qt::red)); // the selection frame

    // Arrow strokes open away from the body: inputs toward the left, outputs toward the right.
    obj->SetSelected(false);
    obj->AllInputsType(DiagEdit::itArrow, 0, 0);
    obj->OutputsRef()[0].IOType = DiagEdit::itArrow;
    // L is twice the marker's size, so this output's strokes are half as long as those of an input
    // of size 6.
    obj->OutputsRef()[0].Size = 3; // L = 6, k = 2
    obj->Invalidate();
    img = Grab();
    // The body's edges are 9 and 52 within the element, as in GetMainRect, which gives 109 and 152
    // on the panel.
    const int xbIn = 100 + 9;
    const int xbOut = 100 + 52;
    // Input 1 at y 75: its strokes reach x xb - 12 at y 75 - 1 - ... toward the left of the body edge.
    EXPECT_EQ(img.pixelColor(xbIn - 8, 75 - 4), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(xbOut + 4, 98 - 2), QColor(Qt::black));
    // This point lies inside the body and would be black if the output arrow opened the wrong way.
    EXPECT_NE(img.pixelColor(xbOut - 4, 98 - 3), QColor(Qt::black));
}

} // namespace DiagEdit
