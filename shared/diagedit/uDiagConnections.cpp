/*
 * Keeps the lines between diagram elements as point lists, draws them and holds their ends to pins
 * or to other lines. A connection registers itself with its list, which owns it. Segments are
 * addressed from outside by a packed reference with connection and segment counted from 1, where 0
 * means none; Addressed turns it into a connection and a 0-based segment. When an element moves,
 * the list shifts or rebuilds the lines tied to it. Streams carry element keys instead of
 * pointers, so loaded lines need BindEnds once the elements exist.
 */
#include "uDiagConnections.h"

#include "Canvas.h"
#include "Exception.h"
#include "ExtCtrlsExt.h"
#include "Graphics.h"
#include "uDiagStream.h"
#include "uGeometry.h"

#include <QIODevice>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace DiagEdit {

namespace uDiagConnections_impl {

// Gives -1, 0 or 1.
int Sign(int v)
{
    return (v > 0) - (v < 0);
}

// The reach of the limited hit test around a segment, in pixels.
constexpr int HitLimit = 10;

} // namespace uDiagConnections_impl

// --- TDiagConnection ---

TDiagConnection::TDiagConnection(TDiagConnectList* AOwner) : FOwner(AOwner)
{
    // The list takes ownership here, so a connection must be created with new and must not be
    // deleted by its creator.
    AOwner->FItems.emplace_back(this);
}

void TDiagConnection::SetSelectedIndex(int value)
{
    FSelectedIndex = value;
    Paint();
}

// A loose end has no pin, so its index goes back to 0. The stored key is left alone.
void TDiagConnection::SetSrcObject(TDiagObject* obj)
{
    FSource = obj;
    if (!obj) FSrcConIdx = 0;
}

void TDiagConnection::SetDstObject(TDiagObject* obj)
{
    FDest = obj;
    if (!obj) FDstConIdx = 0;
}

// Gives the end of a segment that follows the last one; at least two points are needed. Angle
// counts steps of 45 degrees, of which 2 and -2 turn by a right angle and other values go straight
// on. After (0,0)-(50,0), Size 20 with Angle 2 gives (50,20), and with -2 gives (50,-20).
QPoint TDiagConnection::NextPoint(int Size, int Angle) const
{
    const QPoint v = FPoints.last() - FPoints[FPoints.size() - 2];
    int dx = uDiagConnections_impl::Sign(v.x());
    int dy = uDiagConnections_impl::Sign(v.y());
    if (Angle == 2) {
        std::tie(dx, dy) = std::pair(-dy, dx);
    } else if (Angle == -2) {
        std::tie(dx, dy) = std::pair(dy, -dx);
    }
    return FPoints.last() + QPoint(Size * dx, Size * dy);
}

// Returns the index of the last segment, or -2 when there is no point to start from. An empty line
// first takes its start from the source pin.
int TDiagConnection::AddSegment(int Size, int Angle)
{
    QPoint p;
    if (FPoints.isEmpty() && FSource && FSource->GetConPoint(FSrcConIdx, p, false)) {
        // The line starts one pixel inside the element, so that it touches the pin.
        p.rx() += FSrcConIdx > 0 ? -1 : 1;
        FPoints.append(p);
    }
    if (FPoints.isEmpty()) return -2;
    QPoint next;
    // The first segment runs horizontally, to the left for a negative pin index. With pin 2 at
    // (100,40) and Size 30 the line goes from (99,40) to (129,40).
    if (FPoints.size() == 1)
        next = FPoints[0] + QPoint(FSrcConIdx < 0 ? -Size : Size, 0);
    else
        next = NextPoint(Size, Angle);
    // Going straight on lengthens the last segment instead of adding a second one in the same
    // direction.
    if (Angle == 0 && FPoints.size() >= 2)
        FPoints.last() = next;
    else
        FPoints.append(next);
    return int(FPoints.size()) - 2;
}

// Reads a segment as length and angle, or reshapes it from them. The angle is in steps of 45
// degrees: Size 20 with Angle 1 gives the offset (14,14), which reads back as 20 and 1.
bool TDiagConnection::EditSegment(int Index, int& Size, int& Angle, bool DoRead)
{
    if (Index < 0 || Index >= SegmentCount()) return false;
    if (DoRead) {
        const QPoint v = FPoints[Index + 1] - FPoints[Index];
        Size = int(Round(std::hypot(double(v.x()), double(v.y()))));
        const int degrees = int(Round(std::atan2(double(v.y()), double(v.x())) * 180 / std::numbers::pi));
        // Integer division drops the remainder, so a slope of 80 degrees reads as 1.
        Angle = degrees / 45;
        return true;
    }
    const double a = Angle * std::numbers::pi / 4;
    const QPoint v(int(Round(Size * std::cos(a))), int(Round(Size * std::sin(a))));
    const bool boundEnd = FDest || FDstCrossInfo != 0;
    // An end tied to a pin or a crossing must stay put, so the last segment then moves its start
    // point. In the other cases the end point moves. The neighbouring segment shares that point
    // and changes with it.
    if (Index == SegmentCount() - 1 && boundEnd)
        FPoints[Index] = FPoints[Index + 1] - v;
    else
        FPoints[Index + 1] = FPoints[Index] + v;
    Paint();
    return true;
}

void TDiagConnection::ReleaseEnd()
{
    FDest = nullptr;
    FDstConIdx = 0;
    FDstKey = 0;
    FDstCrossInfo = 0;
}

// Removes the segment's end point, so the next segment now begins where this one began: A, B, C
// without segment 0 becomes A, C. Returns the segment to select next, the one before or 0, and -1
// for a bad index.
int TDiagConnection::DeleteSegment(int Index)
{
    if (Index < 0 || Index >= SegmentCount()) return -1;
    // The last segment carries the tie to the destination, which goes with it.
    if (Index == SegmentCount() - 1) ReleaseEnd();
    FPoints.removeAt(Index + 1);
    // A single point is no line, so the connection is emptied and both ends are untied. The object
    // itself stays in the list.
    if (FPoints.size() == 1) {
        FPoints.clear();
        FSource = nullptr;
        FSrcConIdx = 0;
        FSrcKey = 0;
        FSrcCrossInfo = 0;
        ReleaseEnd();
    }
    Paint();
    return Index - 1 < 0 ? Index : Index - 1;
}

// Takes the height from the element's selected pin. Without one, an outer segment uses the line's
// own end and an inner segment is left alone.
void TDiagConnection::AlignSegmentByDiagObject(int Index, TDiagObject* DiagObj)
{
    if (Index < 0 || Index >= SegmentCount()) return;
    QPoint ref;
    const int last = SegmentCount() - 1;
    if (!DiagObj || !DiagObj->GetConPoint(DiagObj->SelMarkerIndex(), ref, false)) {
        if (Index == 0)
            ref = FPoints.first();
        else if (Index == last)
            ref = FPoints.last();
        else
            return;
    }
    // The last point of a line tied to an element stays on its pin, so the point before it is
    // moved instead.
    const int moved = (FDest && Index == last) ? Index : Index + 1;
    FPoints[moved].setY(ref.y());
    Paint();
}

// Puts the tied ends back on their pins after an element has moved or changed. The neighbouring
// point takes over the pin's height, which keeps the end segment horizontal.
void TDiagConnection::MakePath()
{
    if (FPoints.size() < 2) return;
    QPoint p;
    if (FSource && FSource->GetConPoint(FSrcConIdx, p, false)) {
        FPoints[0] = p;
        FPoints[1].setY(p.y());
    }
    if (FDest && FDest->GetConPoint(FDstConIdx, p, false)) {
        FPoints.last() = p;
        // With three points the one before last is also the second point, already levelled with
        // the source pin, so it is moved only from four points on.
        if (FPoints.size() > 3) FPoints[FPoints.size() - 2].setY(p.y());
    }
}

// Moves the end point together with its neighbour. The end segment keeps its length and direction,
// and the segment next to it takes up the difference.
void TDiagConnection::ShiftByDelta(TDiagObject* diag, const QPoint& Delta)
{
    if (FPoints.size() < 2 || !diag) return;
    if (diag == FSource) {
        FPoints[0] += Delta;
        FPoints[1] += Delta;
    }
    if (diag == FDest) {
        FPoints.last() += Delta;
        FPoints[FPoints.size() - 2] += Delta;
    }
}

// Unties the line from an element about to go. A lost destination leaves a loose end; a lost
// source without a destination empties the line, and UpdateBeforeDelete then removes it.
void TDiagConnection::OnDeleteDiagObject(TDiagObject* diag)
{
    if (!diag) return;
    if (diag == FSource) {
        FSource = nullptr;
        FSrcConIdx = 0;
        FSrcKey = 0;
        if (FDest) {
            // The connection turns around: it now starts at its former destination.
            std::reverse(FPoints.begin(), FPoints.end());
            FSource = FDest;
            FSrcConIdx = FDstConIdx;
            FSrcKey = FDstKey;
            FDest = nullptr;
            FDstConIdx = 0;
            FDstKey = 0;
        } else {
            FPoints.clear();
        }
    } else if (diag == FDest) {
        FDest = nullptr;
        FDstConIdx = 0;
        FDstKey = 0;
    }
}

// Gives 1 for a vertical last segment, 2 for a horizontal one and 0 for a slanted or missing one.
// The same numbers serve as the kind in the crossing and nearest-segment searches.
int TDiagConnection::GetLastDirection() const
{
    if (FPoints.size() < 2) return 0;
    const QPoint v = FPoints.last() - FPoints[FPoints.size() - 2];
    if (v.x() == 0) return 1;
    if (v.y() == 0) return 2;
    return 0;
}

int TDiagConnection::LookForBestSegment(std::uint32_t& LR, bool DoCalc) const
{
    LR = 0;
    const int d = GetLastDirection();
    // A slanted end has no direction to search along, so LR stays 0. The line itself is left out
    // of the search.
    if (d != 0 && DoCalc) LR = FOwner->FindBestSegment(FPoints.last(), this, false, d);
    return d;
}

// P goes in as the point to extend from and comes out as the crossing. A negative coordinate means
// there is none. P is overwritten in that case too, so callers pass a copy.
bool TDiagConnection::FindCrossPoint(int SegIndex, QPoint& P, int Kind) const
{
    if (SegIndex < 0 || SegIndex >= SegmentCount()) return false;
    P = QuickCrossCalc({FPoints[SegIndex], FPoints[SegIndex + 1]}, Kind, P);
    return P.x() >= 0 && P.y() >= 0;
}

// Ends the line at the selected pin of DiagObj or, without an element, at the crossing with the
// nearest segment in the last direction. If no such target is found, the line stays unchanged.
void TDiagConnection::EndConnection(TDiagObject* DiagObj, bool UseLastPoint)
{
    if (FPoints.size() < 2) return;
    QPoint target;
    std::uint32_t lr = 0;
    if (DiagObj) {
        if (!DiagObj->GetConPoint(DiagObj->SelMarkerIndex(), target, false)) return;
    } else {
        const int d = LookForBestSegment(lr, true);
        int seg = -1;
        const TDiagConnection* other = d != 0 ? FOwner->Addressed(lr, seg) : nullptr;
        target = FPoints.last();
        if (!other || !other->FindCrossPoint(seg, target, d)) return;
    }
    // Here the existing last point moves to the target; in the other branch a new segment leads
    // there and the end is tied to the element or crossing.
    if (UseLastPoint || DiagObj == FDest.data()) {
        FPoints.last() = target;
        if (!DiagObj) FDstCrossInfo = lr;
    } else {
        FPoints.append(target);
        if (DiagObj) {
            FDest = DiagObj;
            FDstConIdx = DiagObj->SelMarkerIndex();
            FDstKey = DiagObj->ObjKey();
        } else {
            FDstCrossInfo = lr;
        }
    }
    Paint();
}

// Ties the end to a segment picked by the caller. Needs a horizontal or vertical last segment and
// an end not yet tied to a crossing, otherwise nothing changes.
void TDiagConnection::EndConnectionWithSegment(std::uint32_t LR)
{
    if (FDstCrossInfo != 0 || FPoints.size() < 2) return;
    const int d = GetLastDirection();
    if (d == 0 || LR == 0) return;
    int seg = -1;
    const TDiagConnection* other = FOwner->Addressed(LR, seg);
    QPoint p = FPoints.last();
    if (!other || !other->FindCrossPoint(seg, p, d)) return;
    FPoints.last() = p;
    FDstCrossInfo = LR;
    Paint();
}

bool TDiagConnection::GetSegmentRect(int Index, QRect& R, int Inflate) const
{
    if (Index < 0 || Index >= SegmentCount()) return false;
    const QPoint a = FPoints[Index];
    const QPoint b = FPoints[Index + 1];
    // The corners are sorted, so the direction of drawing does not matter. Segment (50,20)-(10,20)
    // with Inflate 10 gives edges 0, 10, 60 and 30; without Inflate its height is zero.
    R = EdgeRect(std::min(a.x(), b.x()) - Inflate, std::min(a.y(), b.y()) - Inflate,
                 std::max(a.x(), b.x()) + Inflate, std::max(a.y(), b.y()) + Inflate);
    return true;
}

bool TDiagConnection::PointInSegmentRect(int Index, const QPoint& P, int Inflate) const
{
    QRect r;
    if (!GetSegmentRect(Index, r, Inflate)) return false;
    // Left and top edges belong to the rectangle, right and bottom edges do not.
    return P.x() >= r.left() && P.x() < RightOf(r) && P.y() >= r.top() && P.y() < BottomOf(r);
}

// With UseLimit a segment counts only within HitLimit by distance and inside its box widened by
// the same amount. Dist is written only when a segment is found.
int TDiagConnection::FindNearestSegment(const QPoint& P, double* Dist, bool UseLimit, int ContainType) const
{
    double d = MaxDistance;
    int i = IndexOfMinDistance(FPoints, int(FPoints.size()) - 1, P, &d, ContainType);
    if (i >= 0 && UseLimit &&
        (d > uDiagConnections_impl::HitLimit || !PointInSegmentRect(i, P, uDiagConnections_impl::HitLimit)))
        i = -1;
    if (i >= 0 && Dist) *Dist = d;
    return i;
}

// Turns the stored keys into elements. Key 0 or an unknown key leaves that end loose with pin
// index 0, while the points stay as loaded.
void TDiagConnection::BindEnds(const TDiagObjectList& list)
{
    SetSrcObject(FSrcKey != 0 ? list.FindObjByKey(FSrcKey) : nullptr);
    SetDstObject(FDstKey != 0 ? list.FindObjByKey(FDstKey) : nullptr);
}

void TDiagConnection::Paint()
{
    TCanvas* c = FOwner->Canvas();
    if (!c || FPoints.size() < 2) return;
    c->Pen()->SetWidth(FPenWidth);
    c->MoveTo(FPoints[0].x(), FPoints[0].y());
    for (qsizetype i = 1; i < FPoints.size(); ++i) {
        // Point i closes segment i - 1, so the colour is chosen anew for each stretch.
        c->Pen()->SetColor(i - 1 == FSelectedIndex ? FSelSegmentColor : clBlack);
        c->LineTo(FPoints[i].x(), FPoints[i].y());
    }
    // An end on another line gets a filled dot in the colour of the last segment; the brush colour
    // is put back afterwards.
    if (FDstCrossInfo != 0) {
        const TColor keep = c->Brush()->Color();
        c->Brush()->SetColor(c->Pen()->Color());
        const QPoint p = FPoints.last();
        c->Ellipse(p.x() - 4, p.y() - 4, p.x() + 4, p.y() + 4);
        c->Brush()->SetColor(keep);
    }
}

// Sets the keys but not the elements, so BindEnds has to follow before the line can move with
// them.
void TDiagConnection::AssignRec(const TDiagConnectionRec& rec)
{
    FSrcKey = rec.SrcKey;
    FDstKey = rec.DstKey;
    FSrcCrossInfo = rec.SrcCrossInfo;
    FDstCrossInfo = rec.DstCrossInfo;
    FPoints = rec.Points;
    FSrcConIdx = rec.SrcConIdx;
    FDstConIdx = rec.DstConIdx;
    FSelectedIndex = rec.SelectedIndex;
}

void TDiagConnection::SaveToStream(QIODevice& Stream) const
{
    TDiagConnectionRec rec;
    rec.SrcKey = FSrcKey;
    rec.DstKey = FDstKey;
    rec.SrcCrossInfo = FSrcCrossInfo;
    rec.DstCrossInfo = FDstCrossInfo;
    rec.Points = FPoints;
    rec.SrcConIdx = FSrcConIdx;
    rec.DstConIdx = FDstConIdx;
    rec.SelectedIndex = FSelectedIndex;
    WriteDiagConnectionRec(Stream, rec);
}

TDiagConnection* TDiagConnection::LoadFromStream(QIODevice& Stream, TDiagConnectList* AOwner)
{
    TDiagStreamReader reader(Stream);
    // The record is read before the object is created, so a read that throws adds nothing to the
    // list.
    const TDiagConnectionRec rec = reader.ReadDiagConnectionRec();
    auto* con = new TDiagConnection(AOwner);
    con->AssignRec(rec);
    return con;
}

TDiagObjConnection::TDiagObjConnection(TDiagConnectList* AOwner, TDiagObject* Source, int SrcConIdx, int Size)
    : TDiagConnection(AOwner)
{
    FSource = Source;
    FSrcConIdx = SrcConIdx;
    FSrcKey = Source ? Source->ObjKey() : 0;
    AddSegment(Size, 0);
}

// --- TDiagConnectList ---

TDiagConnectList::TDiagConnectList(TCanvas* ACanvas) : FreeCanvas(false), FCanvas(ACanvas)
{
    if (FCanvas) {
        FCanvas->Pen()->SetWidth(2);
        FCanvas->Pen()->SetColor(clBlack);
    }
}

// The canvas made here belongs to the list, while one passed to the other constructor stays with
// the caller.
TDiagConnectList::TDiagConnectList(QPaintDevice* DC) : TDiagConnectList(new TCanvas(DC))
{
    FreeCanvas = true;
}

TDiagConnectList::~TDiagConnectList()
{
    // Connections reach the canvas through the list, so they go first.
    Clear();
    if (FreeCanvas) delete FCanvas;
}

TDiagConnection* TDiagConnectList::Items(int index) const
{
    if (index < 0 || index >= Count()) throw Exception::ListIndexError(index);
    return FItems[size_t(index)].get();
}

int TDiagConnectList::IndexOf(const TDiagConnection* con) const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].get() == con) return int(i);
    return -1;
}

void TDiagConnectList::Clear()
{
    FItems.clear();
}

void TDiagConnectList::Paint()
{
    for (const auto& con : FItems)
        con->Paint();
}

void TDiagConnectList::Refresh()
{
    for (const auto& con : FItems)
        con->MakePath();
}

// MarkerIndex 0 stands for the element's selected pin; if none is selected, nothing is created.
int TDiagConnectList::AddConnection(TDiagObject* DiagObj, int MarkerIndex, int Size)
{
    if (!DiagObj) return 0;
    const int index = MarkerIndex != 0 ? MarkerIndex : DiagObj->SelMarkerIndex();
    if (index == 0) return 0;
    new TDiagObjConnection(this, DiagObj, index, Size);
    return Count() - 1;
}

// Tells which line uses a pin and by which end: for the third connection, -3 if it starts there
// and 3 if it ends there. 0 means the pin is free, and the first match wins.
int TDiagConnectList::ConnectIndex(TDiagObject* DiagObj, int MarkerIndex) const
{
    if (!DiagObj) return 0;
    const int index = MarkerIndex != 0 ? MarkerIndex : DiagObj->SelMarkerIndex();
    for (int i = 0; i < Count(); ++i) {
        const TDiagConnection* con = FItems[size_t(i)].get();
        if (con->FSource == DiagObj && con->FSrcConIdx == index) return -(i + 1);
        if (con->FDest == DiagObj && con->FDstConIdx == index) return i + 1;
    }
    return 0;
}

// Returns -1 for a bad connection index, which differs from the -2 of a line without a starting
// point.
int TDiagConnectList::AddSegmentToConnection(int ConIndex, int Size, int Angle)
{
    if (ConIndex < 0 || ConIndex >= Count()) return -1;
    TDiagConnection* con = FItems[size_t(ConIndex)].get();
    const int result = con->AddSegment(Size, Angle);
    con->Paint();
    return result;
}

// Checks both parts of a reference against the present list. Connection 3 with segment 2 leads to
// FItems[2] and segIndex 1. On failure segIndex is not written.
TDiagConnection* TDiagConnectList::Addressed(std::uint32_t LR, int& segIndex) const
{
    const int c = SegmentRefCon(LR);
    const int s = SegmentRefSeg(LR);
    if (LR == 0 || c < 1 || c > Count()) return nullptr;
    TDiagConnection* con = FItems[size_t(c - 1)].get();
    if (s < 1 || s > con->SegmentCount()) return nullptr;
    segIndex = s - 1;
    return con;
}

void TDiagConnectList::EditSegmentOfConnection(std::uint32_t LR, int& Size, int& Angle, bool DoRead)
{
    int seg = -1;
    if (TDiagConnection* con = Addressed(LR, seg)) con->EditSegment(seg, Size, Angle, DoRead);
}

void TDiagConnectList::DeleteSegmentByLongRec(std::uint32_t& LR)
{
    int seg = -1;
    TDiagConnection* con = Addressed(LR, seg);
    if (!con) return;
    const int r = con->DeleteSegment(seg);
    if (r >= 0) {
        // DeleteSegment answers from 0 and references count from 1: deleting segment 3 of a line
        // returns 1, so LR then names segment 2.
        LR = MakeSegmentRef(SegmentRefCon(LR), r + 1);
        SelectSegmentByLongRec(LR);
    } else {
        LR = 0;
    }
}

void TDiagConnectList::SelectSegmentByLongRec(std::uint32_t LR)
{
    int seg = -1;
    TDiagConnection* target = Addressed(LR, seg);
    if (!target) return;
    target->SetSelectedIndex(seg);
    // The target is skipped, so the selection just made survives.
    DeselectAll(target);
}

QRect TDiagConnectList::GetSegmentRect(std::uint32_t LR) const
{
    int seg = -1;
    QRect r = EdgeRect(-1, -1, -1, -1);
    if (const TDiagConnection* con = Addressed(LR, seg)) con->GetSegmentRect(seg, r, 0);
    return r;
}

void TDiagConnectList::AlignSegmentWithDiagObject(std::uint32_t LR, TDiagObject* DiagObj)
{
    int seg = -1;
    TDiagConnection* con = Addressed(LR, seg);
    if (!con) return;
    con->AlignSegmentByDiagObject(seg, DiagObj);
    // Lines that end on this connection have to follow its new course.
    AdjustEndConnections(SegmentRefCon(LR) - 1);
}

void TDiagConnectList::EndConnectionByLongRec(std::uint32_t LR, TDiagObject* DiagObj, const std::uint32_t* PDest)
{
    int seg = -1;
    TDiagConnection* con = Addressed(LR, seg);
    if (!con) return;
    // A given segment takes precedence over DiagObj. With neither, the last point is moved to the
    // nearest crossing.
    if (PDest)
        con->EndConnectionWithSegment(*PDest);
    else
        con->EndConnection(DiagObj, DiagObj == nullptr);
}

std::uint32_t TDiagConnectList::FindBestSegment(const QPoint& P, const TDiagConnection* SkipCon, bool UseLimit,
                                                int ContainType) const
{
    std::uint32_t best = 0;
    double bestDist = 0;
    for (int i = 0; i < Count(); ++i) {
        const TDiagConnection* con = FItems[size_t(i)].get();
        if (con == SkipCon) continue;
        double d = 0;
        const int s = con->FindNearestSegment(P, &d, UseLimit, ContainType);
        // On equal distance the earlier connection is kept.
        if (s >= 0 && (best == 0 || d < bestDist)) {
            best = MakeSegmentRef(i + 1, s + 1);
            bestDist = d;
        }
    }
    return best;
}

int TDiagConnectList::LookForBestSegment(int Index, std::uint32_t& LR) const
{
    if (Index < 0 || Index >= Count()) return 0;
    return FItems[size_t(Index)]->LookForBestSegment(LR, true);
}

void TDiagConnectList::UpdatePath(TDiagObject* diag)
{
    if (!diag) return;
    for (const auto& con : FItems)
        if (con->FSource == diag || con->FDest == diag) con->MakePath();
}

void TDiagConnectList::ShiftByDelta(TDiagObject* diag, const QPoint& Delta)
{
    for (const auto& con : FItems)
        con->ShiftByDelta(diag, Delta);
}

// Call this while the element still exists, since lines are matched by its pointer. Lines with
// fewer than two points or without a tied end are then dropped, which shifts the indexes after
// them.
void TDiagConnectList::UpdateBeforeDelete(TDiagObject* diag)
{
    if (!diag) return;
    for (const auto& con : FItems)
        con->OnDeleteDiagObject(diag);
    std::erase_if(FItems, [](const std::unique_ptr<TDiagConnection>& con) {
        return con->FPoints.size() < 2 || (!con->FSource && !con->FDest);
    });
}

// Finds the crossing anew for each line ending on this segment. The search covers the other lines
// too, so an end may settle on a different segment, and its reference is updated with it.
void TDiagConnectList::UpdateEndConnections(std::uint32_t LR)
{
    if (LR == 0) return;
    for (const auto& con : FItems)
        if (con->FDstCrossInfo == LR) con->EndConnection(nullptr, true);
}

void TDiagConnectList::AdjustEndConnections(int ConIndex)
{
    if (ConIndex < 0 || ConIndex >= Count()) return;
    const int segments = FItems[size_t(ConIndex)]->SegmentCount();
    for (int s = 1; s <= segments; ++s)
        UpdateEndConnections(MakeSegmentRef(ConIndex + 1, s));
}

// Connections without a selection are passed over, which spares them a repaint.
void TDiagConnectList::DeselectAll(const TDiagConnection* SkipCon)
{
    for (const auto& con : FItems)
        if (con.get() != SkipCon && con->FSelectedIndex != -1) con->SetSelectedIndex(-1);
}

void TDiagConnectList::SaveToStream(QIODevice& Stream) const
{
    WriteInt32(Stream, Count());
    for (const auto& con : FItems)
        con->SaveToStream(Stream);
}

// Replaces the list by n records. The default case n = -1 reads the count from the stream, as
// SaveToStream writes it; other values suit a caller that already knows it.
void TDiagConnectList::LoadFromStream(QIODevice& Stream,
                                      const std::function<void(TDiagConnection*)>& OnCreateConEvent, int n)
{
    TDiagStreamReader reader(Stream);
    if (n == -1) n = reader.ReadCount(MinDiagConnectionRecSize);
    QList<TDiagConnectionRec> recs;
    if (n > 0) {
        reader.CheckCount(n, MinDiagConnectionRecSize);
        recs.reserve(n);
        for (int i = 0; i < n; ++i)
            recs.append(reader.ReadDiagConnectionRec());
    }
    // The old connections go only after all records have been read, so a failed read keeps them.
    Clear();
    for (const TDiagConnectionRec& rec : std::as_const(recs)) {
        auto* con = new TDiagConnection(this);
        con->AssignRec(rec);
        // The callback gets a filled connection already in the list, but its ends are not bound to
        // elements yet.
        if (OnCreateConEvent) OnCreateConEvent(con);
    }
}

} // namespace DiagEdit
