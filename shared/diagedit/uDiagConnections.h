#pragma once

#include "uDiagElements.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class QPaintDevice;
class TCanvas;

// The lines of a logic diagram: polylines from an element's marker that end on another element's
// marker, on another line (a junction) or nowhere. Segment references: low 16 bits the segment number
// within its connection, high 16 bits the connection number within the list, both from 1; 0 none.
namespace DiagEdit {

class TDiagConnectList;
struct TDiagConnectionRec;

inline std::uint32_t MakeSegmentRef(int conNumber, int segNumber)
{
    return (std::uint32_t(std::uint16_t(conNumber)) << 16) | std::uint16_t(segNumber);
}
inline int SegmentRefCon(std::uint32_t lr) { return int(lr >> 16); }
inline int SegmentRefSeg(std::uint32_t lr) { return int(lr & 0xFFFF); }

class TDiagConnection
{
public:
    // Appends itself to AOwner, which owns it from then on.
    explicit TDiagConnection(TDiagConnectList* AOwner);
    virtual ~TDiagConnection() = default;
    TDiagConnection(const TDiagConnection&) = delete;
    TDiagConnection& operator=(const TDiagConnection&) = delete;

    TDiagConnectList* Owner() const { return FOwner; }
    const QList<QPoint>& Points() const { return FPoints; }
    QList<QPoint>& PointsRef() { return FPoints; }
    int SegmentCount() const { return std::max(0, int(FPoints.size()) - 1); }

    int SelectedIndex() const { return FSelectedIndex; }
    void SetSelectedIndex(int value);
    std::uint32_t SrcKey() const { return FSrcKey; }
    std::uint32_t DstKey() const { return FDstKey; }
    std::uint32_t SrcCrossInfo() const { return FSrcCrossInfo; }
    std::uint32_t DstCrossInfo() const { return FDstCrossInfo; }
    TDiagObject* SrcObject() const { return FSource.data(); }
    void SetSrcObject(TDiagObject* obj);
    TDiagObject* DstObject() const { return FDest.data(); }
    void SetDstObject(TDiagObject* obj);
    int SrcConIdx() const { return FSrcConIdx; }
    int DstConIdx() const { return FDstConIdx; }

    // Answers the index of the last segment (-2 when the polyline stayed empty).
    int AddSegment(int Size, int Angle);
    bool EditSegment(int Index, int& Size, int& Angle, bool DoRead);
    int DeleteSegment(int Index);
    void AlignSegmentByDiagObject(int Index, TDiagObject* DiagObj);
    void MakePath();
    void ShiftByDelta(TDiagObject* diag, const QPoint& Delta);
    void OnDeleteDiagObject(TDiagObject* diag);
    void EndConnection(TDiagObject* DiagObj, bool UseLastPoint);
    void EndConnectionWithSegment(std::uint32_t LR);
    int LookForBestSegment(std::uint32_t& LR, bool DoCalc) const;
    // 1 vertical, 2 horizontal, 0 slanted or fewer than 2 points.
    int GetLastDirection() const;
    bool FindCrossPoint(int SegIndex, QPoint& P, int Kind) const;
    bool GetSegmentRect(int Index, QRect& R, int Inflate) const;
    bool PointInSegmentRect(int Index, const QPoint& P, int Inflate) const;
    int FindNearestSegment(const QPoint& P, double* Dist, bool UseLimit, int ContainType) const;
    // Binds the ends to the elements of list with the stored keys; a key without element leaves that end
    // unbound (its marker index 0).
    void BindEnds(const TDiagObjectList& list);

    virtual void Paint();
    void SaveToStream(QIODevice& Stream) const;
    static TDiagConnection* LoadFromStream(QIODevice& Stream, TDiagConnectList* AOwner);

protected:
    friend class TDiagConnectList;
    QPoint NextPoint(int Size, int Angle) const;
    void ReleaseEnd();
    void AssignRec(const TDiagConnectionRec& rec);

    TDiagConnectList* FOwner;
    QList<QPoint> FPoints;
    int FPenWidth = 2;
    TColor FSelSegmentColor = 0xFF00FF;
    int FSelectedIndex = -1;
    std::uint32_t FSrcCrossInfo = 0;
    std::uint32_t FDstCrossInfo = 0;
    std::uint32_t FSrcKey = 0;
    std::uint32_t FDstKey = 0;
    QPointer<TDiagObject> FSource;
    int FSrcConIdx = 0;
    QPointer<TDiagObject> FDest;
    int FDstConIdx = 0;
};

// A connection the list creates from an element's marker, with its first segment.
class TDiagObjConnection : public TDiagConnection
{
public:
    TDiagObjConnection(TDiagConnectList* AOwner, TDiagObject* Source, int SrcConIdx, int Size);
};

class TDiagConnectList
{
public:
    // Draws on ACanvas (not owned).
    explicit TDiagConnectList(TCanvas* ACanvas);
    // Draws on a canvas of its own over DC.
    explicit TDiagConnectList(QPaintDevice* DC);
    virtual ~TDiagConnectList();
    TDiagConnectList(const TDiagConnectList&) = delete;
    TDiagConnectList& operator=(const TDiagConnectList&) = delete;

    TCanvas* Canvas() const { return FCanvas; }
    int Count() const { return int(FItems.size()); }
    TDiagConnection* Items(int index) const; // raises the list index error
    int IndexOf(const TDiagConnection* con) const;

    virtual void Clear();
    void Paint();
    void Refresh();
    int AddConnection(TDiagObject* DiagObj, int MarkerIndex, int Size);
    int ConnectIndex(TDiagObject* DiagObj, int MarkerIndex) const;
    int AddSegmentToConnection(int ConIndex, int Size, int Angle);
    void EditSegmentOfConnection(std::uint32_t LR, int& Size, int& Angle, bool DoRead);
    void DeleteSegmentByLongRec(std::uint32_t& LR);
    void SelectSegmentByLongRec(std::uint32_t LR);
    QRect GetSegmentRect(std::uint32_t LR) const;
    void AlignSegmentWithDiagObject(std::uint32_t LR, TDiagObject* DiagObj);
    void EndConnectionByLongRec(std::uint32_t LR, TDiagObject* DiagObj, const std::uint32_t* PDest);
    std::uint32_t FindBestSegment(const QPoint& P, const TDiagConnection* SkipCon, bool UseLimit,
                                  int ContainType) const;
    int LookForBestSegment(int Index, std::uint32_t& LR) const;
    void UpdatePath(TDiagObject* diag);
    void ShiftByDelta(TDiagObject* diag, const QPoint& Delta);
    void UpdateBeforeDelete(TDiagObject* diag);
    void UpdateEndConnections(std::uint32_t LR);
    void AdjustEndConnections(int ConIndex);
    void DeselectAll(const TDiagConnection* SkipCon);

    void SaveToStream(QIODevice& Stream) const;
    // Reads n records (n = -1: the count first) and only then replaces the connections; a short or
    // corrupt stream raises the stream read error and leaves the list as it was.
    void LoadFromStream(QIODevice& Stream, const std::function<void(TDiagConnection*)>& OnCreateConEvent, int n);

private:
    friend class TDiagConnection;
    // The connection and segment index (from 0) LR addresses, or nullptr.
    TDiagConnection* Addressed(std::uint32_t LR, int& segIndex) const;

    bool FreeCanvas;
    TCanvas* FCanvas;
    std::vector<std::unique_ptr<TDiagConnection>> FItems;
};

} // namespace DiagEdit
