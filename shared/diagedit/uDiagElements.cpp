#include "uDiagElements.h"

#include "Exception.h"
#include "Graphics.h"
#include "TEncoding.h"
#include "uDiagStream.h"

#include <QIODevice>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace DiagEdit {

namespace uDiagElements_impl {

// Keys of new elements: a process-wide counter, never 0.
std::uint32_t gLastKey = 0;

std::uint32_t NextCounterKey()
{
    if (++gLastKey == 0) ++gLastKey;
    return gLastKey;
}

double PointDistance(const QPoint& a, const QPoint& b)
{
    return std::hypot(double(a.x() - b.x()), double(a.y() - b.y()));
}

} // namespace uDiagElements_impl

// --- unit routines ---

QString ToDiagObjectString(const QString& text)
{
    TEncoding* ansi = TEncoding::ANSI();
    return ansi->GetString(ansi->GetBytes(text).left(DiagObjectStringLength));
}

QString GoodDiagObjTypeName(TDiagObjectType type)
{
    static const char* const names[] = {"None", "Text", "AndLogic", "OrLogic", "RSTrigger"};
    return type <= doRSTrigger ? QString::fromLatin1(names[type]) : QString();
}

QString GoodMarkerTypeName(int index)
{
    static const char* const names[] = {"Direct", "Inversion", "Arrow"};
    return index >= 0 && index < GoodMarkerTypeCount ? QString::fromLatin1(names[index]) : QString();
}

QPoint DefaultObjectSize(TDiagObjectType type)
{
    switch (type) {
    case doText: return {150, 50};
    case doAndLogic:
    case doOrLogic: return {60, 100};
    case doRSTrigger: return {100, 200};
    default: return {0, 0};
    }
}

QPoint StrToPoint(const QString& text)
{
    int v[2] = {0, 0};
    const QStringList parts = text.split(u',');
    for (int i = 0; i < 2; ++i)
        v[i] = StrToInt(i < parts.size() ? parts[i] : QString());
    return {v[0], v[1]};
}

TLongRec StrToLongRec(const QString& text)
{
    const QPoint p = StrToPoint(text);
    TLongRec r;
    r.Hi = std::uint16_t(p.x());
    r.Lo = std::uint16_t(p.y());
    return r;
}

QString IntArrayToString(const int* values, int count)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << QString::number(values[i]);
    return parts.join(u',');
}

void StringToIntArray(const QString& text, int* values, int count)
{
    const QStringList parts = text.split(u',');
    const int n = std::min<int>(count, int(parts.size()));
    for (int i = 0; i < n; ++i) {
        const QString part = Trim(parts[i]);
        const int v = StrToInt(part);
        // Texts come from files and the user: a coordinate past the bound would overflow the geometry.
        if (v < -MaxStoredCoord || v > MaxStoredCoord)
            throw Exception::ConvertError(QStringLiteral("'%1' lies outside the diagram").arg(part));
        values[i] = v;
    }
}

// --- TDiagObject ---

TDiagObject::TDiagObject(TDiagObjectList* Owner, TDiagObjectType ObjType)
    : TShape(Owner->Parent() ? OwnerOf(Owner->Parent()) : nullptr), FOwnerLink(Owner->FLink),
      FParentColor(clBtnFace), FObjType(ObjType)
{
    FObjKey = Owner->NewKey();
    SetParent(Owner->Parent());
    // Graphic controls lie under the parent's windowed children.
    lower();
    SetVisible(true);
    Owner->Append(this);
}

TDiagObject::TDiagObject(TDiagObjectList* Owner, int ALeft, int ATop, int AWidth, int AHeight,
                         TDiagObjectType ObjType, bool)
    : TDiagObject(Owner, ObjType)
{
    SetBounds(ALeft, ATop, AWidth, AHeight);
}

TDiagObject::~TDiagObject()
{
    if (TDiagObjectList* list = ObjOwner()) list->Forget(this);
}

TDiagObjectList* TDiagObject::ObjOwner() const
{
    return FOwnerLink ? *FOwnerLink : nullptr;
}

void TDiagObject::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    TShape::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (OnModifyBounds) OnModifyBounds(this);
}

QString TDiagObject::SaveBoundsToStr() const
{
    const int v[4] = {Left(), Top(), Left() + Width(), Top() + Height()};
    return IntArrayToString(v, 4);
}

void TDiagObject::LoadBoundsFromStr(const QString& S)
{
    int v[4] = {Left(), Top(), Left() + Width(), Top() + Height()};
    StringToIntArray(S, v, 4);
    SetBounds(v[0], v[1], v[2] - v[0], v[3] - v[1]);
}

void TDiagObject::SetDeltaWidth(int value)
{
    FDeltaWidth = value;
    repaint();
}

void TDiagObject::SetSelected(bool value)
{
    FSelected = value;
    if (!value) FSelMarkerIndex = 0;
    SetVisibleBorder(value);
}

void TDiagObject::SetVisibleBorder(bool value)
{
    if (value == FVisibleBorder) return;
    FVisibleBorder = value;
    Invalidate();
}

// --- markers ---

const TDotMarker* TDiagObject::GetMarkersPtr(int Index) const
{
    if (Index < 0 && -Index <= FInputs.size()) return &FInputs[-Index - 1];
    if (Index > 0 && Index <= FOutputs.size()) return &FOutputs[Index - 1];
    return nullptr;
}

TDotMarker* TDiagObject::GetMarkersPtr(int Index)
{
    return const_cast<TDotMarker*>(std::as_const(*this).GetMarkersPtr(Index));
}

bool TDiagObject::GetConPoint(int Index, QPoint& P, bool UseMainRect) const
{
    const TDotMarker* m = GetMarkersPtr(Index);
    if (!m) return false;
    P = pos() + m->P;
    if (UseMainRect) P.rx() += Index < 0 ? FDeltaWidth : -FDeltaWidth;
    return true;
}

int TDiagObject::NearestMarkerIndex(const QPoint& From, double MinDist) const
{
    int best = 0;
    double bestDist = 0;
    for (int i = -int(FInputs.size()); i <= int(FOutputs.size()); ++i) {
        QPoint p;
        if (i == 0 || !GetConPoint(i, p, true)) continue;
        const double d = uDiagElements_impl::PointDistance(p, From);
        if (d <= MinDist && (best == 0 || d < bestDist)) {
            best = i;
            bestDist = d;
        }
    }
    return best;
}

int TDiagObject::SelectNearestMarker(const QPoint& From, bool DoUpdate, double MinDist)
{
    if (From.x() == -1 || From.y() == -1) {
        if (DoUpdate) SetSelMarkerIndex(0);
        return 0;
    }
    const int index = NearestMarkerIndex(From, MinDist);
    if (index != 0) SetSelMarkerIndex(index);
    return index;
}

void TDiagObject::SetSelMarkerIndex(int value)
{
    FSelMarkerIndex = value;
    Invalidate();
}

int TDiagObject::SelMarkerSize() const
{
    const TDotMarker* m = GetMarkersPtr(FSelMarkerIndex);
    return m ? m->Size : 0;
}

void TDiagObject::SetSelMarkerSize(int value)
{
    if (TDotMarker* m = GetMarkersPtr(FSelMarkerIndex)) m->Size = std::uint8_t(value);
    repaint();
}

int TDiagObject::SelMarkerPos() const
{
    const TDotMarker* m = GetMarkersPtr(FSelMarkerIndex);
    return m ? m->P.y() : -1;
}

void TDiagObject::SetSelMarkerPos(int value)
{
    if (TDotMarker* m = GetMarkersPtr(FSelMarkerIndex)) {
        m->P.setY(value);
        if (OnModifyMarkers) OnModifyMarkers(this);
    }
    repaint();
}

// --- labels ---

void TDiagObject::AddLabel(const QPoint& Start, const QString& Text, std::uint8_t Height, bool DoUpdate)
{
    FLabels.append(TDiagLabel{Start, ToDiagObjectString(Text), Height});
    if (DoUpdate) Invalidate();
}

int TDiagObject::GetLabelHeight(const TDiagLabel& Label) const
{
    return Label.Height != 0 ? Label.Height : FTextHeight;
}

void TDiagObject::SetTextHeight(std::uint8_t value)
{
    FTextHeight = value;
    if (FLabels.size() == 1) FLabels[0].Height = value;
}

QString TDiagObject::TextValues() const
{
    QStringList parts;
    for (const TDiagLabel& l : FLabels)
        parts << l.Text;
    return parts.join(u'|');
}

void TDiagObject::SetTextValues(const QString& value)
{
    const QStringList parts = value.split(u'|');
    const qsizetype n = std::min(parts.size(), FLabels.size());
    for (qsizetype i = 0; i < n; ++i)
        FLabels[i].Text = ToDiagObjectString(parts[i]);
    UpdateAlignments();
}

QString TDiagObject::TextHeights() const
{
    QStringList parts;
    for (const TDiagLabel& l : FLabels)
        parts << QString::number(l.Height);
    return parts.join(u'|');
}

void TDiagObject::SetTextHeights(const QString& value)
{
    const QStringList parts = value.split(u'|');
    const qsizetype n = std::min(parts.size(), FLabels.size());
    for (qsizetype i = 0; i < n; ++i)
        FLabels[i].Height = std::uint8_t(StrToInt(parts[i]) & 0xFF);
    UpdateAlignments();
}

QString TDiagObject::TextPosValues() const
{
    QStringList parts;
    for (const TDiagLabel& l : FLabels)
        parts << QStringLiteral("%1,%2").arg(l.Start.x()).arg(l.Start.y());
    return parts.join(u'|');
}

void TDiagObject::SetTextPosValues(const QString& value)
{
    const QStringList parts = value.split(u'|');
    const qsizetype n = std::min(parts.size(), FLabels.size());
    for (qsizetype i = 0; i < n; ++i)
        FLabels[i].Start = StrToPoint(parts[i]);
}

void TDiagObject::AlignLabelInRect(const QRect& R, TDiagLabel& Label)
{
    TFont* font = Canvas()->Font();
    font->SetHeight(GetLabelHeight(Label));
    const int tw = Canvas()->TextWidth(Label.Text);
    const int th = Canvas()->TextHeight(Label.Text);
    auto offset = [](int align, int extent, int text) {
        if (align > 0) return align;
        if (align < 0) return extent + align - text;
        return extent > text ? (extent - text) / 2 : 0;
    };
    Label.Start = QPoint(R.left() + offset(AlignHoriz, R.width(), tw), R.top() + offset(AlignVert, R.height(), th));
}

void TDiagObject::AlignLabelInRectFloat(const QRect& R, TDiagLabel& Label, double QHoriz, double QVert)
{
    Canvas()->Font()->SetHeight(GetLabelHeight(Label));
    const int tw = Canvas()->TextWidth(Label.Text);
    const int th = Canvas()->TextHeight(Label.Text);
    Label.Start = QPoint(R.left() + int(Round((R.width() - tw) * QHoriz)),
                         R.top() + int(Round((R.height() - th) * QVert)));
}

void TDiagObject::ChangeAlignment(TDiagLabel& Label)
{
    if (SetMainRect()) AlignLabelInRect(FMainRect, Label);
}

void TDiagObject::UpdateAlignments()
{
    if (FLabels.isEmpty() || !SetMainRect()) return;
    for (qsizetype i = 0; i < FLabels.size(); ++i) {
        if (i < FRegions.size())
            AlignLabelInRectFloat(FRegions[i].R, FLabels[i], FRegions[i].QHoriz, FRegions[i].QVert);
        else
            AlignLabelInRect(FMainRect, FLabels[i]);
    }
}

// --- rectangles ---

QRect TDiagObject::GetShapeRect() const
{
    const int p = FPenWidth;
    const int h = p / 2;
    int w = Width() - p + 1;
    int v = Height() - p + 1;
    if (p == 0) {
        --w;
        --v;
    }
    return EdgeRect(h, h, h + w, h + v);
}

QRect TDiagObject::ShapeToMainRect(const QRect& R) const
{
    return EdgeRect(R.left() + FDeltaWidth, R.top() + FDeltaShift, RightOf(R) - FDeltaWidth,
                    BottomOf(R) - FDeltaShift);
}

bool TDiagObject::SetMainRect()
{
    FShapeRect = GetShapeRect();
    FMainRect = ShapeToMainRect(FShapeRect);
    return FMainRect.width() > 0 && FMainRect.height() > 0;
}

// --- painting ---

void TDiagObject::QuietChange(const std::function<void()>& change)
{
    ++FPaintCount;
    try {
        change();
    } catch (...) {
        --FPaintCount;
        throw;
    }
    --FPaintCount;
}

void TDiagObject::Paint()
{
    if (FPaintCount > 0) return;
    MainPaint();
    if (DisablePaint) return;
    PaintLabels();
    PaintMarkers(FInputs, true);
    PaintMarkers(FOutputs, false);
}

void TDiagObject::MainPaint()
{
    FShapeRect = GetShapeRect();
    if (!FVisibleBorder) return;
    TCanvas* c = Canvas();
    QuietChange([&] {
        c->Pen()->SetWidth(1);
        c->Pen()->SetColor(clRed);
        c->Brush()->SetColor(FParentColor);
    });
    c->Rectangle(FShapeRect);
}

void TDiagObject::PaintLabels()
{
    TCanvas* c = Canvas();
    for (const TDiagLabel& l : std::as_const(FLabels)) {
        c->Font()->SetHeight(GetLabelHeight(l));
        c->TextOut(l.Start.x(), l.Start.y(), l.Text);
    }
}

void TDiagObject::PaintMarkers(const TDotMarkers& Markers, bool IsInput)
{
    for (qsizetype i = 0; i < Markers.size(); ++i) {
        const int index = IsInput ? -int(i + 1) : int(i + 1);
        if (index == FSelMarkerIndex)
            PaintMarker(Markers[i], IsInput, FMarkerColor, 6);
        else
            PaintMarker(Markers[i], IsInput, clBlack, 2);
    }
}

void TDiagObject::PaintMarker(const TDotMarker& Marker, bool IsInput, TColor Color, int Width)
{
    TCanvas* c = Canvas();
    const int x = Marker.P.x();
    const int y = Marker.P.y();
    const int xb = IsInput ? FMainRect.left() : RightOf(FMainRect);
    QuietChange([&] {
        c->Pen()->SetWidth(Width);
        c->Pen()->SetColor(Color);
    });
    c->MoveTo(x, y);
    c->LineTo(xb, y);
    QuietChange([&] { c->Pen()->SetWidth(2); });
    if (Marker.IOType == itInversion) {
        const int s = Marker.Size;
        const TColor keep = c->Brush()->Color();
        QuietChange([&] { c->Brush()->SetColor(clWhite); });
        c->Ellipse(xb - s, y - s, xb + s, y + s);
        QuietChange([&] { c->Brush()->SetColor(keep); });
    } else if (Marker.IOType == itArrow) {
        const int L = 2 * Marker.Size;
        const int k = int(Round(0.4 * L));
        const int xe = IsInput ? xb - L : xb + L;
        c->MoveTo(xb, y - 1);
        c->LineTo(xe, y - k);
        c->MoveTo(xb, y - 1);
        c->LineTo(xe, y + k);
    }
}

void TDiagObject::SaveToStream(QIODevice& Stream) const
{
    TDiagObjectRec rec;
    rec.ObjType = FObjType;
    rec.Bounds = QRect(Left(), Top(), Width(), Height());
    rec.DeltaWidth = FDeltaWidth;
    rec.Labels = FLabels;
    rec.Inputs = FInputs;
    rec.Outputs = FOutputs;
    rec.Key = FObjKey;
    WriteDiagObjectRec(Stream, rec);
}

TDiagObject* TDiagObject::LoadFromStream(QIODevice& Stream, TDiagObjectList* Owner)
{
    TDiagStreamReader reader(Stream);
    return Owner->CreateFromRec(reader.ReadDiagObjectRec());
}

// --- TDiagText ---

TDiagText::TDiagText(TDiagObjectList* Owner, TDiagObjectType ObjType, int ALeft, int ATop, int AWidth,
                     int AHeight, const QString& AText, int AHoriz, int AVert)
    : TDiagObject(Owner, ALeft, ATop, AWidth, AHeight, ObjType)
{
    FBorderColor = clBlack;
    FPenWidth = 2;
    FMainColor = clSilver;
    AlignHoriz = AHoriz;
    AlignVert = AVert;
    if (!AText.isEmpty()) AddAlignedLabel(AText);
}

TDiagText::TDiagText(TDiagObjectList* Owner, int ALeft, int ATop, int AWidth, int AHeight, const QString& AText,
                     int AHoriz, int AVert, bool)
    : TDiagText(Owner, doText, ALeft, ATop, AWidth, AHeight, AText, AHoriz, AVert)
{
}

void TDiagText::AddAlignedLabel(const QString& Text)
{
    AddLabel(QPoint(0, 0), Text, FTextHeight, false);
    ChangeAlignment(FLabels.last());
}

void TDiagText::SetInCount(int value)
{
    FInputs.resize(std::max(0, value));
    FInCount = value;
    SetInPosEx(-1, -1, 0, -1);
    AllInputsType(itDirect, 0, -1);
}

void TDiagText::SetOutCount(int value)
{
    FOutputs.resize(std::max(0, value));
    FOutCount = value;
    SetOutPosEx(-1, -1, 0, -1);
    AllOutputsType(itDirect, 0, -1);
}

void TDiagText::SetInPosEx(int YTop, int YBottom, int First, int Last)
{
    SetMarkers(FInputs, true, YTop, YBottom, First, Last);
}

void TDiagText::SetOutPosEx(int YTop, int YBottom, int First, int Last)
{
    SetMarkers(FOutputs, false, YTop, YBottom, First, Last);
}

void TDiagText::SetMarkers(TDotMarkers& Markers, bool IsInput, int YTop, int YBottom, int First, int Last)
{
    SetMainRect();
    const int n = int(Markers.size());
    if (YTop < 0) YTop = FMainRect.top() - FShapeRect.top();
    if (YBottom < 0) YBottom = FMainRect.height() - 1;
    if (Last < 0) Last = n - 1;
    if (n <= 0 || First >= n || Last >= n || Last < First || First < 0) return;
    const int count = Last - First + 1;
    const int step = (YBottom - YTop) / (2 * count);
    const int x = IsInput ? 0 : FShapeRect.width() - 1;
    for (int i = First; i <= Last; ++i) {
        Markers[i].P = QPoint(x, YTop + (2 * (i - First) + 1) * step);
        Markers[i].Size = std::uint8_t(FMarkerSize);
    }
}

void TDiagText::SetMarkersType(TDotMarkers& Markers, TIOType IOType, int i1, int i2)
{
    if (i2 < 0) i2 = int(Markers.size()) - 1;
    if (i2 < i1) return;
    for (int i = std::max(0, i1); i <= i2 && i < Markers.size(); ++i)
        Markers[i].IOType = IOType;
}

void TDiagText::AllInputsType(TIOType IOType, int i1, int i2)
{
    SetMarkersType(FInputs, IOType, i1, i2);
}

void TDiagText::AllOutputsType(TIOType IOType, int i1, int i2)
{
    SetMarkersType(FOutputs, IOType, i1, i2);
}

void TDiagText::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    DisablePaint = true;
    try {
        TDiagObject::SetBounds(ALeft, ATop, AWidth, AHeight);
        if (FResizeMode != 1) {
            SetInPosEx(-1, -1, 0, -1);
            SetOutPosEx(-1, -1, 0, -1);
        }
        MakeRegions();
    } catch (...) {
        DisablePaint = false;
        Invalidate();
        throw;
    }
    DisablePaint = false;
    Invalidate();
}

void TDiagText::MainPaint()
{
    TDiagObject::MainPaint();
    if (DisablePaint) return;
    FMainRect = ShapeToMainRect(FShapeRect);
    TCanvas* c = Canvas();
    QuietChange([&] {
        c->Pen()->SetWidth(FPenWidth);
        c->Pen()->SetColor(FBorderColor);
        c->Brush()->SetColor(FMainColor);
    });
    c->Rectangle(FMainRect);
}

// --- logic blocks ---

TDiagLogic::TDiagLogic(TDiagObjectList* Owner, TDiagObjectType ObjType, int ALeft, int ATop, int AWidth,
                       int AHeight, int AHoriz, int AVert, const QString& AText)
    : TDiagText(Owner, ObjType, ALeft, ATop, AWidth, AHeight, AText, AHoriz, AVert)
{
    DisablePaint = true;
    FMarkerSize = 6;
    SetInCount(2);
    SetOutCount(1);
    DisablePaint = false;
}

TDiagAndLogic::TDiagAndLogic(TDiagObjectList* Owner, int ALeft, int ATop, int AWidth, int AHeight, int AHoriz,
                             int AVert, bool)
    : TDiagLogic(Owner, doAndLogic, ALeft, ATop, AWidth, AHeight, AHoriz, AVert, QStringLiteral("&"))
{
}

TDiagOrLogic::TDiagOrLogic(TDiagObjectList* Owner, int ALeft, int ATop, int AWidth, int AHeight, int AHoriz,
                           int AVert, bool)
    : TDiagLogic(Owner, doOrLogic, ALeft, ATop, AWidth, AHeight, AHoriz, AVert, QStringLiteral("1"))
{
}

TDiagRSTrigger::TDiagRSTrigger(TDiagObjectList* Owner, int ALeft, int ATop, int AWidth, int AHeight,
                               double QHoriz, double QVert, bool, const QString& AText)
    : TDiagLogic(Owner, doRSTrigger, ALeft, ATop, AWidth, AHeight, 0, 15, QString())
{
    AddDiagLabels(AText);
    HorizRatio = QHoriz;
    VertRatio = QVert;
    MakeRegions();
    UpdateAlignments();
}

void TDiagRSTrigger::AddDiagLabels(const QString& Text)
{
    for (const QString& part : Text.split(u'|'))
        AddLabel(QPoint(0, 0), part, FTextHeight, false);
}

void TDiagRSTrigger::MakeRegions()
{
    if (!SetMainRect()) return;
    const int L = FMainRect.left();
    const int T = FMainRect.top();
    const int W = FMainRect.width();
    const int H = FMainRect.height();
    FMidHoriz = int(Round(W * HorizRatio));
    FMidVert = int(Round(H * VertRatio));
    if (FRegions.isEmpty()) FRegions.resize(3);
    FRegions[0].R = EdgeRect(L, T, L + FMidHoriz, T + FMidVert);
    FRegions[1].R = EdgeRect(L, T + FMidVert, L + FMidHoriz, T + H - 1);
    // The third region ends at the body's width, not at its right edge, as the stored diagrams expect.
    FRegions[2].R = EdgeRect(L + FMidHoriz, T, W - 1, T + H - 1);
    for (TRegion& r : FRegions) {
        r.QHoriz = 0.5;
        r.QVert = 0.2;
    }
}

void TDiagRSTrigger::Paint()
{
    if (FPaintCount > 0) return;
    TDiagLogic::Paint();
    if (DisablePaint) return;
    // The dividing lines take the middles as the element's own coordinates.
    Canvas()->Polyline({QPoint(FMainRect.left(), FMidVert), QPoint(FMidHoriz, FMidVert)});
    Canvas()->Polyline({QPoint(FMidHoriz, FMainRect.top()), QPoint(FMidHoriz, BottomOf(FMainRect) - 1)});
}

// --- TDiagObjectList ---

TDiagObjectList::TDiagObjectList(TWinControl* AParent)
    : FParent(AParent), FLink(std::make_shared<TDiagObjectList*>(this))
{
}

TDiagObjectList::~TDiagObjectList()
{
    Clear();
    *FLink = nullptr;
}

TDiagObject* TDiagObjectList::Items(int index) const
{
    if (index < 0 || index >= FItems.size()) throw Exception::ListIndexError(index);
    return FItems[index];
}

void TDiagObjectList::Append(TDiagObject* obj)
{
    FItems.append(obj);
}

std::uint32_t TDiagObjectList::NewKey() const
{
    std::uint32_t key = uDiagElements_impl::NextCounterKey();
    while (FindObjByKey(key))
        key = uDiagElements_impl::NextCounterKey();
    return key;
}

TDiagObject* TDiagObjectList::CreateObjByDiagType(TDiagObjectType ObjType, const QRect& R)
{
    TDiagObject* obj = nullptr;
    switch (ObjType) {
    case doText:
        obj = new TDiagText(this, R.left(), R.top(), R.width(), R.height(), QStringLiteral("Text"), 0, 0);
        break;
    case doAndLogic: obj = new TDiagAndLogic(this, R.left(), R.top(), R.width(), R.height(), 0, 15); break;
    case doOrLogic: obj = new TDiagOrLogic(this, R.left(), R.top(), R.width(), R.height(), 0, 15); break;
    case doRSTrigger:
        obj = new TDiagRSTrigger(this, R.left(), R.top(), R.width(), R.height(), 0.65, 0.5, true,
                                 QStringLiteral("R|S|T"));
        break;
    default: return nullptr;
    }
    // Constructors cannot reach the overrides; the bounds are applied once more on the whole element.
    obj->SetBounds(R.left(), R.top(), R.width(), R.height());
    return obj;
}

TDiagObject* TDiagObjectList::FindObjByKey(std::uint32_t Key) const
{
    for (TDiagObject* obj : FItems)
        if (obj->ObjKey() == Key) return obj;
    return nullptr;
}

void TDiagObjectList::DeselectAll(TDiagObject* SkipObj)
{
    for (TDiagObject* obj : std::as_const(FItems))
        if (obj != SkipObj) obj->SetSelected(false);
}

void TDiagObjectList::DeleteObject(TDiagObject* Obj, bool DoFree)
{
    if (!Obj || !FItems.contains(Obj)) return;
    if (OnDeleteObject) OnDeleteObject(Obj);
    FItems.removeAll(Obj);
    if (DoFree) delete Obj;
}

void TDiagObjectList::Clear()
{
    const QList<TDiagObject*> items = FItems;
    FItems.clear();
    for (TDiagObject* obj : items)
        delete obj;
}

void TDiagObjectList::Refresh()
{
    for (TDiagObject* obj : std::as_const(FItems))
        obj->Invalidate();
}

void TDiagObjectList::AssignObjEvents(const TNotifyObjectEvent& ObjEvent)
{
    if (!ObjEvent) return;
    const QList<TDiagObject*> items = FItems;
    for (TDiagObject* obj : items)
        ObjEvent(obj);
}

void TDiagObjectList::SaveToStream(QIODevice& Stream) const
{
    WriteInt32(Stream, std::int32_t(FItems.size()));
    for (const TDiagObject* obj : FItems)
        obj->SaveToStream(Stream);
}

void TDiagObjectList::LoadFromStream(QIODevice& Stream, const TNotifyObjectEvent& OnCreateObjEvent, int n)
{
    TDiagStreamReader reader(Stream);
    if (n == -1) n = reader.ReadCount(MinDiagObjectRecSize);
    QList<TDiagObjectRec> recs;
    if (n > 0) {
        reader.CheckCount(n, MinDiagObjectRecSize);
        recs.reserve(n);
        for (int i = 0; i < n; ++i)
            recs.append(reader.ReadDiagObjectRec());
    }
    Clear();
    for (const TDiagObjectRec& rec : std::as_const(recs)) {
        TDiagObject* obj = CreateFromRec(rec);
        if (OnCreateObjEvent) OnCreateObjEvent(obj);
    }
}

TDiagObject* TDiagObjectList::CreateFromRec(const TDiagObjectRec& rec)
{
    TDiagObject* obj = CreateObjByDiagType(TDiagObjectType(rec.ObjType), rec.Bounds);
    if (!obj) return nullptr;
    obj->FDeltaWidth = rec.DeltaWidth;
    obj->FLabels = rec.Labels;
    obj->FInputs = rec.Inputs;
    obj->FOutputs = rec.Outputs;
    obj->FObjKey = rec.Key;
    return obj;
}

} // namespace DiagEdit
