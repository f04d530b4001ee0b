/*
 * Writes and reads the binary form of a logic diagram: a signature, the elements, the connections,
 * the hosted controls, then the selected segment and element, with integers in little-endian
 * order. The Write functions and the methods of the reader mirror each other field by field, so a
 * change to one side needs the same change on the other. Loading makes two passes:
 * CheckDiagramStream parses everything and rewinds, then LoadDiagramFromStream hands the stream to
 * each list in turn. The reader keeps no bytes back, so it and the lists can take turns on one
 * stream position.
 */
#include "uDiagStream.h"

#include "Exception.h"
#include "uControlList.h"
#include "uDiagConnections.h"

#include <QIODevice>
#include <QtEndian>

namespace DiagEdit {

namespace uDiagStream_impl {

[[noreturn]] void ReadError()
{
    throw Exception(QStringLiteral("Stream read error"), ExceptionKind::Stream);
}

// QIODevice::write returns the number of bytes taken, or -1 on error; either mismatch raises, so a
// partly written record never passes as success.
void WriteRaw(QIODevice& Stream, const char* data, qint64 size)
{
    if (Stream.write(data, size) != size)
        throw Exception(QStringLiteral("Stream write error"), ExceptionKind::Stream);
}

void WriteMarkers(QIODevice& Stream, const TDotMarkers& markers)
{
    WriteInt32(Stream, std::int32_t(markers.size()));
    for (const TDotMarker& m : markers) {
        WritePoint(Stream, m.P);
        WriteByte(Stream, m.IOType);
        WriteByte(Stream, m.Size);
        WriteByte(Stream, m.Reserved[0]);
        WriteByte(Stream, m.Reserved[1]);
    }
}

TDotMarkers ReadMarkers(TDiagStreamReader& r)
{
    // 12 is the stored size of one marker: two 4-byte coordinates and four single bytes. The count
    // may be -1, hence the clamp before reserve; the loop then runs zero times.
    const std::int32_t n = r.ReadCount(12);
    TDotMarkers markers;
    markers.reserve(std::max(0, n));
    for (std::int32_t i = 0; i < n; ++i) {
        TDotMarker m;
        m.P = r.ReadPoint();
        m.IOType = TIOType(r.ReadByte());
        m.Size = r.ReadByte();
        m.Reserved[0] = r.ReadByte();
        m.Reserved[1] = r.ReadByte();
        markers.append(m);
    }
    return markers;
}

} // namespace uDiagStream_impl

// --- writing ---

void WriteInt32(QIODevice& Stream, std::int32_t value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    uDiagStream_impl::WriteRaw(Stream, bytes, 4);
}

void WriteByte(QIODevice& Stream, std::uint8_t value)
{
    const char byte = char(value);
    uDiagStream_impl::WriteRaw(Stream, &byte, 1);
}

void WritePoint(QIODevice& Stream, const QPoint& p)
{
    WriteInt32(Stream, p.x());
    WriteInt32(Stream, p.y());
}

void WriteRect(QIODevice& Stream, const QRect& r)
{
    // Edges are stored with right and bottom exclusive. QRect::right() would give one less: for
    // left 10 and width 30 it returns 39, while RightOf gives 40, from which EdgeRect restores the
    // width 30 on reading.
    WriteInt32(Stream, r.left());
    WriteInt32(Stream, r.top());
    WriteInt32(Stream, RightOf(r));
    WriteInt32(Stream, BottomOf(r));
}

// The length prefix counts UTF-16 units, not bytes: "AB" is stored as the number 2 and four bytes
// of text, 8 bytes altogether.
void WriteString(QIODevice& Stream, const QString& s)
{
    WriteInt32(Stream, std::int32_t(s.size()));
    QByteArray bytes(s.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i)
        qToLittleEndian(s[i].unicode(), bytes.data() + 2 * i);
    uDiagStream_impl::WriteRaw(Stream, bytes.constData(), bytes.size());
}

void WriteDiagObjectRec(QIODevice& Stream, const TDiagObjectRec& rec)
{
    WriteByte(Stream, rec.ObjType);
    WriteRect(Stream, rec.Bounds);
    WriteInt32(Stream, rec.DeltaWidth);
    WriteInt32(Stream, std::int32_t(rec.Labels.size()));
    for (const TDiagLabel& l : rec.Labels) {
        WritePoint(Stream, l.Start);
        WriteByte(Stream, l.Height);
        WriteString(Stream, l.Text);
    }
    uDiagStream_impl::WriteMarkers(Stream, rec.Inputs);
    uDiagStream_impl::WriteMarkers(Stream, rec.Outputs);
    // The unsigned key passes through a signed integer with its 32 bits unchanged; the reader
    // casts it back.
    WriteInt32(Stream, std::int32_t(rec.Key));
}

void WriteDiagConnectionRec(QIODevice& Stream, const TDiagConnectionRec& rec)
{
    WriteInt32(Stream, std::int32_t(rec.SrcKey));
    WriteInt32(Stream, std::int32_t(rec.DstKey));
    WriteInt32(Stream, std::int32_t(rec.SrcCrossInfo));
    WriteInt32(Stream, std::int32_t(rec.DstCrossInfo));
    WriteInt32(Stream, std::int32_t(rec.Points.size()));
    for (const QPoint& p : rec.Points)
        WritePoint(Stream, p);
    WriteInt32(Stream, rec.SrcConIdx);
    WriteInt32(Stream, rec.DstConIdx);
    WriteInt32(Stream, rec.SelectedIndex);
}

// --- reading ---

TDiagStreamReader::TDiagStreamReader(QIODevice& Stream) : FStream(Stream) {}

// For a sequential device only the bytes already available count, so data still to arrive is
// treated as absent. For others the clamp yields 0 when the position is past the end.
qint64 TDiagStreamReader::BytesLeft() const
{
    if (FStream.isSequential()) return FStream.bytesAvailable();
    return std::max<qint64>(0, FStream.size() - FStream.pos());
}

QByteArray TDiagStreamReader::ReadBytes(qint64 count)
{
    // Compared before reading, so a damaged length raises instead of asking for a huge buffer.
    if (count < 0 || count > BytesLeft()) uDiagStream_impl::ReadError();
    QByteArray bytes = FStream.read(count);
    // A device may still deliver less than it announced.
    if (bytes.size() != count) uDiagStream_impl::ReadError();
    return bytes;
}

std::int32_t TDiagStreamReader::ReadInt32()
{
    return qFromLittleEndian<std::int32_t>(ReadBytes(4).constData());
}

std::uint8_t TDiagStreamReader::ReadByte()
{
    return std::uint8_t(ReadBytes(1)[0]);
}

// Accepts values from -MaxStoredCoord to MaxStoredCoord inclusive. The error names the record
// being read through FElement, for example "connection 5-7", and falls back to "a point" when that
// is empty.
std::int32_t TDiagStreamReader::ReadCoord()
{
    const std::int32_t v = ReadInt32();
    if (v < -MaxStoredCoord || v > MaxStoredCoord)
        throw Exception(QStringLiteral("Stream read error: %1 lies outside the diagram (%2)")
                            .arg(FElement.isEmpty() ? QStringLiteral("a point") : FElement)
                            .arg(v),
                        ExceptionKind::Stream);
    return v;
}

QPoint TDiagStreamReader::ReadPoint()
{
    // Read in a statement of its own because C++ leaves the evaluation order of function arguments
    // open; two reads inside one call could swap x and y.
    const int x = ReadCoord();
    return QPoint(x, ReadCoord());
}

QRect TDiagStreamReader::ReadRect()
{
    const int l = ReadCoord();
    const int t = ReadCoord();
    const int r = ReadCoord();
    const int b = ReadCoord();
    return EdgeRect(l, t, r, b);
}

QString TDiagStreamReader::ReadString()
{
    const std::int32_t count = ReadInt32();
    // A negative length gives an empty string here, whereas ReadCount raises for anything below
    // -1.
    if (count <= 0) return {};
    // Widened before doubling so that a large length can't overflow; ReadBytes then rejects it
    // before the string is allocated.
    const QByteArray bytes = ReadBytes(qint64(count) * 2);
    QString s(count, Qt::Uninitialized);
    for (std::int32_t i = 0; i < count; ++i)
        s[i] = QChar(qFromLittleEndian<char16_t>(bytes.constData() + 2 * i));
    return s;
}

// Rejects a count whose records can't fit in the remaining bytes even at their smallest, which
// bounds the later reserve calls. With 500 bytes left, 1000 markers of 12 bytes need 12000 and
// raise. -1 passes as a missing list and needs no bytes.
void TDiagStreamReader::CheckCount(std::int32_t count, int minRecSize) const
{
    if (count < -1 || qint64(std::max(0, count)) * minRecSize > BytesLeft()) uDiagStream_impl::ReadError();
}

std::int32_t TDiagStreamReader::ReadCount(int minRecSize)
{
    const std::int32_t count = ReadInt32();
    CheckCount(count, minRecSize);
    return count;
}

TDiagObjectRec TDiagStreamReader::ReadDiagObjectRec()
{
    TDiagObjectRec rec;
    rec.ObjType = ReadByte();
    // Checked before the cast to the enum below; doNone is refused too.
    if (rec.ObjType < doText || rec.ObjType > doRSTrigger) uDiagStream_impl::ReadError();
    FElement = QStringLiteral("element \"%1\"").arg(GoodDiagObjTypeName(TDiagObjectType(rec.ObjType)));
    rec.Bounds = ReadRect();
    rec.DeltaWidth = ReadCoord();
    // 13 is the smallest label: 8 bytes of position, 1 of height and 4 for the length of an empty
    // text.
    const std::int32_t labels = ReadCount(13);
    rec.Labels.reserve(std::max(0, labels));
    for (std::int32_t i = 0; i < labels; ++i) {
        TDiagLabel l;
        l.Start = ReadPoint();
        l.Height = ReadByte();
        // The whole stored string is consumed before the text is cut to 32 characters, so the next
        // field is still read from the right place.
        l.Text = ToDiagObjectString(ReadString());
        rec.Labels.append(l);
    }
    rec.Inputs = uDiagStream_impl::ReadMarkers(*this);
    rec.Outputs = uDiagStream_impl::ReadMarkers(*this);
    rec.Key = std::uint32_t(ReadInt32());
    FElement.clear();
    return rec;
}

TDiagConnectionRec TDiagStreamReader::ReadDiagConnectionRec()
{
    TDiagConnectionRec rec;
    // Keys use all 32 bits, so they are read without the coordinate limit.
    rec.SrcKey = std::uint32_t(ReadInt32());
    rec.DstKey = std::uint32_t(ReadInt32());
    FElement = QStringLiteral("connection %1-%2").arg(rec.SrcKey).arg(rec.DstKey);
    rec.SrcCrossInfo = std::uint32_t(ReadInt32());
    rec.DstCrossInfo = std::uint32_t(ReadInt32());
    const std::int32_t n = ReadCount(8);
    rec.Points.reserve(std::max(0, n));
    for (std::int32_t i = 0; i < n; ++i)
        rec.Points.append(ReadPoint());
    rec.SrcConIdx = ReadInt32();
    rec.DstConIdx = ReadInt32();
    rec.SelectedIndex = ReadInt32();
    FElement.clear();
    return rec;
}

TControlRec TDiagStreamReader::ReadControlRec()
{
    TControlRec rec;
    // The name comes first in the record, so a bad rectangle can be reported with it.
    rec.Name = ReadString();
    FElement = QStringLiteral("control \"%1\"").arg(rec.Name);
    rec.Bounds = ReadRect();
    FElement.clear();
    return rec;
}

// --- the whole diagram ---

bool CheckDiagramStream(QIODevice& Stream, bool WithLists)
{
    // The position is restored on success and on failure alike, so the caller can read the same
    // bytes again.
    const qint64 start = Stream.pos();
    bool ok = true;
    try {
        TDiagStreamReader r(Stream);
        if (std::uint32_t(r.ReadInt32()) != DiagramSignature) uDiagStream_impl::ReadError();
        const std::int32_t objects = r.ReadCount(MinDiagObjectRecSize);
        // Without both lists there is nowhere to put elements or connections, so only a count of 0
        // or -1 is accepted for either.
        if (!WithLists && objects > 0) uDiagStream_impl::ReadError();
        for (std::int32_t i = 0; i < objects; ++i)
            r.ReadDiagObjectRec();
        const std::int32_t connections = r.ReadCount(MinDiagConnectionRecSize);
        if (!WithLists && connections > 0) uDiagStream_impl::ReadError();
        for (std::int32_t i = 0; i < connections; ++i)
            r.ReadDiagConnectionRec();
        const std::int32_t controls = r.ReadCount(MinControlRecSize);
        // ReadCount lets -1 through, but the controls have no such marker: a diagram saved without
        // them stores 0.
        if (controls < 0) uDiagStream_impl::ReadError();
        for (std::int32_t i = 0; i < controls; ++i)
            r.ReadControlRec();
        r.ReadInt32(); // selected segment
        r.ReadInt32(); // selected element
    } catch (const Exception&) {
        ok = false;
    }
    Stream.seek(start);
    return ok;
}

void SaveDiagramToStream(QIODevice& Stream, const TDiagramLists& Lists, std::uint32_t SelSegment,
                         std::uint32_t SelObjKey)
{
    WriteInt32(Stream, std::int32_t(DiagramSignature));
    // A missing element or connection list is written as -1, which the reader takes as no records.
    if (Lists.Objects)
        Lists.Objects->SaveToStream(Stream);
    else
        WriteInt32(Stream, -1);
    if (Lists.Connections)
        Lists.Connections->SaveToStream(Stream);
    else
        WriteInt32(Stream, -1);
    if (Lists.Controls)
        Lists.Controls->SaveToStream(Stream);
    else
        WriteInt32(Stream, 0);
    WriteInt32(Stream, std::int32_t(SelSegment));
    WriteInt32(Stream, std::int32_t(SelObjKey));
}

TDiagramLoadResult LoadDiagramFromStream(QIODevice& Stream, const TDiagramLists& Lists,
                                         const TNotifyObjectEvent& OnCreateObjEvent,
                                         const std::function<void(TDiagConnection*)>& OnCreateConEvent,
                                         std::uint32_t& SelSegment, std::uint32_t& SelObjKey)
{
    TDiagStreamReader r(Stream);
    // Four bytes or fewer hold at most the signature; this is reported as Ignored, apart from
    // InvalidFormat.
    if (r.BytesLeft() < 5) return TDiagramLoadResult::Ignored;
    const bool withLists = Lists.Objects && Lists.Connections;
    // Checked before any list is touched, so a malformed stream leaves the current diagram as it
    // was.
    if (!CheckDiagramStream(Stream, withLists)) return TDiagramLoadResult::InvalidFormat;
    r.ReadInt32(); // the signature, checked above
    // With no list, reading the count alone is enough: the check has already refused a positive
    // one, so no records follow. The same holds for the connections.
    if (Lists.Objects)
        Lists.Objects->LoadFromStream(Stream, OnCreateObjEvent, -1);
    else
        r.ReadInt32();
    if (Lists.Connections)
        Lists.Connections->LoadFromStream(Stream, OnCreateConEvent, -1);
    else
        r.ReadInt32();
    if (Lists.Controls) {
        Lists.Controls->LoadFromStream(Stream);
    } else {
        // Controls may be present even when no list takes them; their records are read and dropped
        // to reach the selection fields.
        const std::int32_t controls = r.ReadInt32();
        for (std::int32_t i = 0; i < controls; ++i)
            r.ReadControlRec();
    }
    // Otherwise the caller's selection values stay unchanged and the last 8 bytes remain unread.
    if (withLists) {
        SelSegment = std::uint32_t(r.ReadInt32());
        SelObjKey = std::uint32_t(r.ReadInt32());
    }
    return TDiagramLoadResult::Loaded;
}

} // namespace DiagEdit
