/*
 * Checks the binary form of a diagram: the bytes that saving writes, what loading rebuilds from
 * them, and which damaged or out-of-range streams are refused. The fixture supplies an element
 * list on a panel, a connection list on an image and a list of hosted controls, and passes them
 * through in-memory buffers. A stream holds the signature, then elements, connections and hosted
 * controls, each group led by its count, then two selection numbers. Several tests patch or slice
 * bytes at fixed offsets, so a change of the record layout means changing these offsets too.
 */
#include "DiagTestSupport.h"

#include "Exception.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>

namespace DiagEdit {

namespace {

// Takes the first 10 bytes, then refuses.
class ShortDevice : public QIODevice
{
public:
    ShortDevice() { open(QIODevice::WriteOnly); }
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 len) override
    {
        // Grants only what is left of the 10 bytes: three writes of 4 get 4, 4 and 2, and later
        // ones get 0.
        const qint64 n = std::min(len, 10 - taken);
        taken += n;
        return n;
    }
    qint64 taken = 0;
};

class DiagStreamTest : public DiagPanelTest
{
protected:
    void SetUp() override
    {
        DiagPanelTest::SetUp();
        image.fill(Qt::white);
        cons = std::make_unique<TDiagConnectList>(&image);
        controls = std::make_unique<TControlList>(panel);
    }
    void TearDown() override
    {
        // Load binds connections to elements, so they go before the base class releases the
        // elements.
        cons.reset();
        DiagPanelTest::TearDown();
    }

    TDiagramLists Lists() const { return {objects.get(), cons.get(), controls.get()}; }

    // The default selection numbers give the eight zero bytes at the end that the byte comparisons
    // below count on.
    QByteArray Save(const TDiagramLists& lists, std::uint32_t selSeg = 0, std::uint32_t selKey = 0)
    {
        QBuffer buf;
        buf.open(QIODevice::ReadWrite);
        SaveDiagramToStream(buf, lists, selSeg, selKey);
        return buf.data();
    }

    // The callback binds the ends of a loaded connection to elements in objects. The selection
    // numbers read are dropped.
    TDiagramLoadResult Load(const QByteArray& bytes, const TDiagramLists& lists)
    {
        QBuffer buf;
        buf.setData(bytes);
        buf.open(QIODevice::ReadOnly);
        std::uint32_t seg = 0, key = 0;
        return LoadDiagramFromStream(
            buf, lists, nullptr, [&](TDiagConnection* c) { c->BindEnds(*objects); }, seg, key);
    }

    static bool Check(const QByteArray& bytes, bool withLists = true)
    {
        QBuffer buf;
        buf.setData(bytes);
        buf.open(QIODevice::ReadOnly);
        buf.seek(0);
        const bool ok = CheckDiagramStream(buf, withLists);
        // The check has to leave the stream where it stood, so that a caller can still read the
        // same bytes.
        EXPECT_EQ(buf.pos(), 0);
        return ok;
    }

    QImage image{400, 250, QImage::Format_RGB32};
    std::unique_ptr<TDiagConnectList> cons;
    std::unique_ptr<TControlList> controls;
};

// Builds a stored number, lowest byte first: -2 becomes FE FF FF FF.
QByteArray Int32(std::int32_t v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

} // namespace

TEST_F(DiagStreamTest, EmptyDiagramsWithAndWithoutLists)
{
    const QByteArray empty = Save(Lists());
    // 24 bytes in all: the signature, then zero for the three counts and the two selection
    // numbers.
    EXPECT_EQ(empty, QByteArray::fromHex("4E5DF398") + QByteArray(20, '\0'));
    // A missing list is stored as count -1, FF FF FF FF, not as 0. The controls are passed here
    // and keep the count 0.
    const QByteArray noLists = Save({nullptr, nullptr, controls.get()});
    EXPECT_EQ(noLists, QByteArray::fromHex("4E5DF398FFFFFFFFFFFFFFFF") + QByteArray(12, '\0'));

    // This element has to vanish: a stored count of -1 still empties the list on loading.
    objects->CreateObjByDiagType(doText, QRect(0, 0, 150, 50));
    EXPECT_EQ(Load(noLists, Lists()), TDiagramLoadResult::Loaded);
    EXPECT_EQ(objects->Count(), 0);
    EXPECT_EQ(cons->Count(), 0);

    // Four bytes or a wrong signature change nothing.
    objects->CreateObjByDiagType(doText, QRect(0, 0, 150, 50));
    EXPECT_EQ(Load(empty.left(4), Lists()), TDiagramLoadResult::Ignored);
    QByteArray wrong = empty;
    wrong[0] = 0;
    EXPECT_EQ(Load(wrong, Lists()), TDiagramLoadResult::InvalidFormat);
    EXPECT_EQ(objects->Count(), 1);
}

TEST_F(DiagStreamTest, ElementRecordLayout)
{
    TDiagObject* and1 = objects->CreateObjByDiagType(doAndLogic, QRect(20, 10, 60, 100));
    QBuffer buf;
    buf.open(QIODevice::ReadWrite);
    and1->SaveToStream(buf);
    const QByteArray rec = buf.data();
    // Type, bounds, margin, one label: its start, height, then the count 1 and "&" in UTF-16.
    EXPECT_EQ(rec.mid(0, 1), QByteArray::fromHex("02"));
    // Bounds are stored as edges, not as a size: right is 20 + 60 = 80 and bottom is 10 + 100 =
    // 110. QRect::right() would give 79.
    EXPECT_EQ(rec.mid(1, 16), Int32(20) + Int32(10) + Int32(80) + Int32(110));
    EXPECT_EQ(rec.mid(21, 4), Int32(1));
    // The label begins at 25; its start takes 8 bytes and its height 1, so the text count sits at
    // 34. The text ends at 40, where the input count follows.
    EXPECT_EQ(rec.mid(25 + 9, 6), QByteArray::fromHex("010000002600"));
    // The first input entry is the top input.
    EXPECT_EQ(rec.mid(40, 4), Int32(2));
    EXPECT_EQ(rec.mid(44, 8), Int32(0) + Int32(25));

    // Read back as a new element of the same list: same record, same key.
    buf.seek(0);
    TDiagObject* copy = TDiagObject::LoadFromStream(buf, objects.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(objects->Count(), 2);
    EXPECT_EQ(copy->ObjKey(), and1->ObjKey());
    QBuffer again;
    again.open(QIODevice::ReadWrite);
    copy->SaveToStream(again);
    EXPECT_EQ(again.data(), rec);
}

TEST_F(DiagStreamTest, TwoBlocksFixtureLoadsAndWritesBack)
{
    const QByteArray fixture = TwoBlocksDiagram();
    ASSERT_EQ(fixture.size(), 264);
    ASSERT_EQ(Load(fixture, Lists()), TDiagramLoadResult::Loaded);
    ASSERT_EQ(objects->Count(), 2);
    TDiagObject* a = objects->Items(0);
    TDiagObject* b = objects->Items(1);
    EXPECT_EQ(a->ObjKey(), 7u);
    EXPECT_EQ(b->ObjKey(), 9u);
    EXPECT_EQ(a->geometry(), QRect(20, 10, 60, 100));
    EXPECT_EQ(b->geometry(), QRect(160, 10, 60, 100));
    EXPECT_EQ(a->Inputs()[1].IOType, itInversion);
    EXPECT_EQ(a->Inputs()[0].IOType, itDirect);
    auto* logic = static_cast<TDiagText*>(a);
    EXPECT_EQ(logic->InCount(), 2);
    EXPECT_EQ(logic->OutCount(), 1);

    ASSERT_EQ(cons->Count(), 1);
    TDiagConnection* con = cons->Items(0);
    EXPECT_EQ(con->SrcObject(), a);
    EXPECT_EQ(con->DstObject(), b);
    EXPECT_EQ(con->SrcConIdx(), 1);
    EXPECT_EQ(con->DstConIdx(), -1);
    // The line ends on b's top input: b's corner (160, 10) plus the pin offset (0, 25) that
    // ElementRecordLayout finds for an element of this size.
    EXPECT_EQ(con->Points(), (QList<QPoint>{{77, 58}, {120, 58}, {120, 35}, {160, 35}}));
    EXPECT_EQ(con->SelectedIndex(), -1);

    // Compares all 264 bytes, keys included, so loading and saving may neither renumber nor
    // reorder anything.
    EXPECT_EQ(Save(Lists()), fixture);
}

TEST_F(DiagStreamTest, HostedControlsByName)
{
    auto* grid = new TPanel(form.get());
    grid->SetParent(panel);
    grid->SetName(QStringLiteral("pnlGrid"));
    grid->SetBounds(5, 5, 20, 20);
    controls->Add(grid);
    QByteArray bytes = QByteArray::fromHex("4E5DF398") + Int32(0) + Int32(0) + Int32(2);
    // Mirrors the stored string form: a character count, then two bytes for each character. The
    // high byte is fixed at zero, so it serves only characters below 256.
    auto name = [](const QString& s) {
        QByteArray b = Int32(int(s.size()));
        for (QChar c : s)
            b += QByteArray(1, char(c.unicode())) + QByteArray(1, '\0');
        return b;
    };
    // No control has this name. Its four edges must still be consumed, or the next entry would be
    // read from the wrong place.
    bytes += name(QStringLiteral("pnlOther")) + Int32(1) + Int32(2) + Int32(3) + Int32(4);
    // Differs from pnlGrid only in case and still matches. The edges 30, 40, 130 and 90 give a
    // size of 100 by 50.
    bytes += name(QStringLiteral("PNLGRID")) + Int32(30) + Int32(40) + Int32(130) + Int32(90);
    bytes += Int32(0) + Int32(0);
    ASSERT_EQ(Load(bytes, Lists()), TDiagramLoadResult::Loaded);
    EXPECT_EQ(grid->geometry(), QRect(30, 40, 100, 50));
    // Skips the signature and two counts, 12 bytes. Only the registered control is written, in its
    // own spelling.
    EXPECT_EQ(Save(Lists()).mid(12), Int32(1) + name(QStringLiteral("pnlGrid")) + Int32(30) + Int32(40) +
                                          Int32(130) + Int32(90) + Int32(0) + Int32(0));
}

TEST_F(DiagStreamTest, CheckerRefusesCorruptStreams)
{
    const QByteArray fixture = TwoBlocksDiagram();
    EXPECT_TRUE(Check(fixture));
    EXPECT_TRUE(Check(Save(Lists())));
    EXPECT_FALSE(Check(fixture, false)); // records without lists to take them

    // Overwrites in place with the same number of bytes, so later offsets stay valid. Byte 4 holds
    // the element count, 8 the first element's type, 184 the connection count and 252 the control
    // count.
    auto patched = [&](int offset, const QByteArray& bytes) {
        QByteArray b = fixture;
        b.replace(offset, bytes.size(), bytes);
        return b;
    };
    // Types 0 and 5 are the neighbours of the four valid values. Offset 42 is the first record's
    // start, 8, plus 34, where ElementRecordLayout finds the text count.
    const struct { const char* what; QByteArray bytes; } cases[] = {
        {"cut at byte 150", fixture.left(150)},
        {"element type 0", patched(8, QByteArray(1, '\0'))},
        {"element type 5", patched(8, QByteArray(1, '\x05'))},
        {"label length beyond the bytes left", patched(42, Int32(1000))},
        {"count -2", patched(4, Int32(-2))},
        {"elements beyond the bytes left", patched(4, Int32(7))},
        {"connections beyond the bytes left", patched(184, Int32(3))},
        {"controls beyond the bytes left", patched(252, Int32(1))},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(Check(c.bytes)) << c.what;

    // The loader refuses the same streams before touching the lists.
    objects->CreateObjByDiagType(doText, QRect(0, 0, 150, 50));
    EXPECT_EQ(Load(fixture.left(150), Lists()), TDiagramLoadResult::InvalidFormat);
    EXPECT_EQ(objects->Count(), 1);
    // The list's own loader raises and keeps its elements.
    QBuffer buf;
    // The list's loader starts at the element count, so the 4 signature bytes are left out. The
    // 100 bytes end inside the second element: the first can be read whole, yet must not reach the
    // list.
    buf.setData(fixture.mid(4, 100));
    buf.open(QIODevice::ReadOnly);
    EXPECT_THROW(objects->LoadFromStream(buf, nullptr, -1), Exception);
    EXPECT_EQ(objects->Count(), 1);
}

// A stored coordinate or size beyond the bound is refused by the reader, naming what it was reading; a
// whole diagram with one is refused before anything changes.
TEST_F(DiagStreamTest, CoordinatesBeyondTheBoundAreRefused)
{
    QFile repro(VORNA_TEST_DATA_DIR "/data/diagram-huge-rect.bin");
    ASSERT_TRUE(repro.open(QIODevice::ReadOnly));
    const QByteArray huge = repro.readAll();
    auto* grid = new TPanel(form.get());
    grid->SetParent(panel);
    grid->SetName(QStringLiteral("pnlGrid"));
    grid->SetBounds(5, 5, 20, 20);
    controls->Add(grid);
    EXPECT_FALSE(Check(huge));
    EXPECT_EQ(Load(huge, Lists()), TDiagramLoadResult::InvalidFormat);
    EXPECT_EQ(grid->geometry(), QRect(5, 5, 20, 20));

    const QByteArray fixture = TwoBlocksDiagram();
    const std::int32_t beyond = MaxStoredCoord + 1;
    // An element field at n in its record lies at 8 + n, so the margin at 17 is patched at 25.
    // INT32_MIN is among the values because its magnitude does not fit 32 bits: a check that
    // negated it would overflow.
    const struct
    {
        const char* what;
        int offset;
        std::int32_t value;
        int skip; // bytes before the record the case reads directly
        const char* message;
    } cases[] = {
        {"element left", 9, beyond, 8, "element \"AndLogic\" lies outside the diagram (1000001)"},
        {"element bottom", 21, -beyond, 8, "element \"AndLogic\" lies outside the diagram (-1000001)"},
        {"element margin", 25, INT32_MIN, 8, "element \"AndLogic\" lies outside the diagram (-2147483648)"},
        {"label start", 33, beyond, 8, "element \"AndLogic\" lies outside the diagram (1000001)"},
        {"input pin", 56, INT32_MAX, 8, "element \"AndLogic\" lies outside the diagram (2147483647)"},
        {"connection point", 212, -beyond, 188, "connection 7-9 lies outside the diagram (-1000001)"},
    };
    for (const auto& c : cases) {
        QByteArray b = fixture;
        b.replace(c.offset, 4, Int32(c.value));
        EXPECT_FALSE(Check(b)) << c.what;
        // A refused load leaves the list as it was, so it grows by one element in each pass and
        // the count is taken anew.
        objects->CreateObjByDiagType(doText, QRect(0, 0, 150, 50));
        const int before = objects->Count();
        EXPECT_EQ(Load(b, Lists()), TDiagramLoadResult::InvalidFormat) << c.what;
        EXPECT_EQ(objects->Count(), before) << c.what;
        QBuffer buf;
        // The reader is called on a bare record, so everything before it is cut: 8 bytes for the
        // first element, 188 for the connection.
        buf.setData(b.mid(c.skip));
        buf.open(QIODevice::ReadOnly);
        TDiagStreamReader r(buf);
        try {
            if (c.skip == 8)
                r.ReadDiagObjectRec();
            else
                r.ReadDiagConnectionRec();
            ADD_FAILURE() << c.what << " read";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Kind(), ExceptionKind::Stream);
            EXPECT_EQ(e.Message(), QStringLiteral("Stream read error: ") + QString::fromUtf8(c.message)) << c.what;
        }
    }
}

// Every corner of the bound loads, lays out, hit-tests and paints without overflow (run under UBSan by
// the sanitizer build).
TEST_F(DiagStreamTest, CornersOfTheBoundLoadAndPaint)
{
    const std::int32_t m = MaxStoredCoord;
    QBuffer buf;
    buf.open(QIODevice::ReadWrite);
    WriteInt32(buf, std::int32_t(DiagramSignature));
    // Two values for each of four edges give 16 rectangles a type, 64 for the four types. Only one
    // of the 16 has a positive width and height; the others are empty or inverted, such as left m
    // with right -m.
    const std::int32_t ends[] = {-m, m};
    QList<TDiagObjectRec> recs;
    std::uint32_t key = 1;
    for (std::uint8_t type = doText; type <= doRSTrigger; ++type)
        for (int l : ends)
            for (int t : ends)
                for (int r : ends)
                    for (int b : ends) {
                        TDiagObjectRec rec;
                        rec.ObjType = type;
                        rec.Bounds = EdgeRect(l, t, r, b);
                        // Uses key before key++ below, so odd keys get the margin m and even keys
                        // -m.
                        rec.DeltaWidth = (key % 2) ? m : -m;
                        rec.Labels = {TDiagLabel{QPoint(l, b), QStringLiteral("x"), 12}};
                        rec.Inputs = {TDotMarker{QPoint(l, t), itInversion, 255, {0, 0}}};
                        rec.Outputs = {TDotMarker{QPoint(r, b), itArrow, 255, {0, 0}}};
                        rec.Key = key++;
                        recs.append(rec);
                    }
    WriteInt32(buf, std::int32_t(recs.size()));
    for (const TDiagObjectRec& rec : std::as_const(recs))
        WriteDiagObjectRec(buf, rec);
    TDiagConnectionRec con;
    con.SrcKey = 1;
    // key is one past the last one used, so the connection joins element 1 to element 64.
    con.DstKey = key - 1;
    con.SrcConIdx = 1;
    con.DstConIdx = -1;
    // A closed loop around the whole range. Each side is 2,000,000 long, and the square of that,
    // 4,000,000,000,000, does not fit 32 bits.
    con.Points = {{-m, -m}, {m, -m}, {m, m}, {-m, m}, {-m, -m}};
    WriteInt32(buf, 1);
    WriteDiagConnectionRec(buf, con);
    WriteInt32(buf, 0);
    WriteInt32(buf, 0);
    WriteInt32(buf, 0);
    ASSERT_EQ(Load(buf.data(), Lists()), TDiagramLoadResult::Loaded);
    ASSERT_EQ(objects->Count(), 64);
    ASSERT_EQ(cons->Count(), 1);

    TDiagConnection* c = cons->Items(0);
    double dist = 0;
    // No result is compared: the calls only have to get through their arithmetic, at corners on
    // the loop and at the centre, far from it.
    for (const QPoint& p : {QPoint(-m, -m), QPoint(m, m), QPoint(0, 0), QPoint(m, -m)}) {
        c->FindNearestSegment(p, &dist, false, 0);
        QPoint cross = p;
        for (int i = 0; i < c->SegmentCount(); ++i) {
            QRect r;
            c->GetSegmentRect(i, r, 5);
            c->PointInSegmentRect(i, p, 5);
            c->FindCrossPoint(i, cross, 1);
            c->FindCrossPoint(i, cross, 2);
        }
    }
    c->Paint();
    for (int i = 0; i < objects->Count(); ++i) {
        TDiagObject* obj = objects->Items(i);
        obj->SetSelected(true);
        obj->SetDeltaWidth(obj->DeltaWidth());
    }
    // Grab handles pending events and then renders the panel, so the selected elements are painted
    // at these bounds.
    const QImage painted = Grab();
    EXPECT_FALSE(painted.isNull());

    // The hosted controls take corner bounds as well.
    auto* grid = new TPanel(form.get());
    grid->SetParent(panel);
    grid->SetName(QStringLiteral("pnlGrid"));
    controls->Add(grid);
    QBuffer cb;
    cb.open(QIODevice::ReadWrite);
    // The list's own loader begins at the control count, without a signature.
    WriteInt32(cb, 1);
    WriteString(cb, QStringLiteral("pnlGrid"));
    WriteRect(cb, EdgeRect(-m, -m, m, m));
    cb.seek(0);
    controls->LoadFromStream(cb);
    EXPECT_EQ(grid->geometry().topLeft(), QPoint(-m, -m));
}

TEST_F(DiagStreamTest, ShortWriteRaises)
{
    // The signature, the count and the type fill 9 bytes, so the device stops inside the first
    // edge of this element's bounds.
    objects->CreateObjByDiagType(doAndLogic, QRect(0, 0, 60, 100));
    ShortDevice dev;
    try {
        SaveDiagramToStream(dev, Lists(), 0, 0);
        ADD_FAILURE() << "no write error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Kind(), ExceptionKind::Stream);
        EXPECT_EQ(e.Message(), QStringLiteral("Stream write error"));
    }
}

} // namespace DiagEdit
