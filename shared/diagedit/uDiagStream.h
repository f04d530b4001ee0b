#pragma once

#include "uDiagElements.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>

class QIODevice;

// The binary diagram stream (".dgm" files and blobs): little-endian fields without gaps, records of
// elements, connections and hosted controls, and the selection. Every write checks that all its bytes
// were taken and raises the stream write error otherwise; every read checks what is left first.
namespace DiagEdit {

class TDiagConnection;
class TDiagConnectList;
class TControlList;

inline constexpr std::uint32_t DiagramSignature = 0x98F35D4E;
// The smallest records: an element without labels and markers, a connection without points, a control
// with an empty name.
inline constexpr int MinDiagObjectRecSize = 37;
inline constexpr int MinDiagConnectionRecSize = 32;
inline constexpr int MinControlRecSize = 20;
// Every stored coordinate and size lies within plus or minus this, far beyond any page, so that the
// geometry worked out from what was read cannot overflow.
inline constexpr std::int32_t MaxStoredCoord = 1'000'000;

// One element as stored.
struct TDiagObjectRec
{
    std::uint8_t ObjType = doNone;
    QRect Bounds; // left, top, width, height
    std::int32_t DeltaWidth = 0;
    TDiagLabels Labels;
    TDotMarkers Inputs;
    TDotMarkers Outputs;
    std::uint32_t Key = 0;
};

// One connection as stored.
struct TDiagConnectionRec
{
    std::uint32_t SrcKey = 0;
    std::uint32_t DstKey = 0;
    std::uint32_t SrcCrossInfo = 0;
    std::uint32_t DstCrossInfo = 0;
    QList<QPoint> Points;
    std::int32_t SrcConIdx = 0;
    std::int32_t DstConIdx = 0;
    std::int32_t SelectedIndex = -1;
};

struct TControlRec
{
    QString Name;
    QRect Bounds; // left, top, width, height
};

// --- writing ---
void WriteInt32(QIODevice& Stream, std::int32_t value);
void WriteByte(QIODevice& Stream, std::uint8_t value);
void WritePoint(QIODevice& Stream, const QPoint& p);
// Left, top, right, bottom of r (right and bottom exclusive).
void WriteRect(QIODevice& Stream, const QRect& r);
void WriteString(QIODevice& Stream, const QString& s);
void WriteDiagObjectRec(QIODevice& Stream, const TDiagObjectRec& rec);
void WriteDiagConnectionRec(QIODevice& Stream, const TDiagConnectionRec& rec);

// --- reading: each read checks the bytes left and raises the stream read error when they are short or
// when a value cannot be right (an element type outside 1..4, a count below -1, a coordinate or size
// beyond MaxStoredCoord: that error names the element read) ---
class TDiagStreamReader
{
public:
    explicit TDiagStreamReader(QIODevice& Stream);

    qint64 BytesLeft() const;
    std::int32_t ReadInt32();
    std::uint8_t ReadByte();
    QPoint ReadPoint();
    QRect ReadRect();
    QString ReadString();
    // A record count: -1 (no list) or a count whose records of at least minRecSize bytes fit.
    std::int32_t ReadCount(int minRecSize);
    void CheckCount(std::int32_t count, int minRecSize) const;
    TDiagObjectRec ReadDiagObjectRec();
    TDiagConnectionRec ReadDiagConnectionRec();
    TControlRec ReadControlRec();

private:
    QByteArray ReadBytes(qint64 count);
    std::int32_t ReadCoord();

    QIODevice& FStream;
    QString FElement; // what is being read, for the range error
};

// Walks the whole layout (signature, elements, connections, controls, selection) without building
// anything and restores the position: true when every field is there and every count and type is
// sound. Without lists the reader has nowhere to put element and connection records: their counts
// must then be -1 or 0.
bool CheckDiagramStream(QIODevice& Stream, bool WithLists);

// The lists a diagram is written from and read into; absent lists are nullptr.
struct TDiagramLists
{
    TDiagObjectList* Objects = nullptr;
    TDiagConnectList* Connections = nullptr;
    TControlList* Controls = nullptr;
};

// Signature, elements (-1 without a list), connections (-1 without a list), controls, the selected
// segment reference and the key of the selected element.
void SaveDiagramToStream(QIODevice& Stream, const TDiagramLists& Lists, std::uint32_t SelSegment,
                         std::uint32_t SelObjKey);

enum class TDiagramLoadResult
{
    Ignored,       // 4 bytes or fewer left: nothing happened
    InvalidFormat, // wrong signature or a stream that does not hold a whole diagram: nothing changed
    Loaded,
};

// Checks the whole stream first, then replaces the lists' content; the selection is read only when
// both lists exist.
TDiagramLoadResult LoadDiagramFromStream(QIODevice& Stream, const TDiagramLists& Lists,
                                         const TNotifyObjectEvent& OnCreateObjEvent,
                                         const std::function<void(TDiagConnection*)>& OnCreateConEvent,
                                         std::uint32_t& SelSegment, std::uint32_t& SelObjKey);

} // namespace DiagEdit
