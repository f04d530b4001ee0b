#pragma once

#include "ExtCtrlsExt.h"
#include "SysUtils.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QIODevice;
class TWinControl;

// Elements of a logic diagram: text blocks, AND and OR blocks and RS triggers, each a shape control on
// the diagram's parent with a body, labels, inputs on its left and outputs on its right.
namespace DiagEdit {

enum TDiagObjectType : std::uint8_t
{
    doNone = 0,
    doText = 1,
    doAndLogic = 2,
    doOrLogic = 3,
    doRSTrigger = 4,
};

// The kind of a marker (an input or output pin).
enum TIOType : std::uint8_t
{
    itDirect = 0,
    itInversion = 1,
    itArrow = 2,
};

// Texts are kept as the single-byte code page holds them, at most this many characters.
inline constexpr int DiagObjectStringLength = 32;

struct TDiagLabel
{
    QPoint Start;       // top-left corner of the text in the element
    QString Text;       // at most 32 characters of Windows-1251
    std::uint8_t Height = 0; // font height in pixels; 0: the element's default
};

struct TDotMarker
{
    QPoint P; // where the pin leaves the control's edge, in the element
    TIOType IOType = itDirect;
    std::uint8_t Size = 0; // radius of the inversion circle; twice it is the arrow's length
    std::uint8_t Reserved[2] = {0, 0}; // kept as read, no meaning
};

struct TRegion
{
    QRect R; // right and bottom exclusive, as stored by the element
    double QHoriz = 0;
    double QVert = 0;
};

using TDotMarkers = QList<TDotMarker>;
using TDiagLabels = QList<TDiagLabel>;
using TRegions = QList<TRegion>;

class TDiagObject;
class TDiagObjectList;
struct TDiagObjectRec;
using TNotifyObjectEvent = std::function<void(TDiagObject*)>;

// A text as an element stores it: through Windows-1251 (unmappable characters become "?") and cut to
// its first 32 characters.
QString ToDiagObjectString(const QString& text);

QString GoodDiagObjTypeName(TDiagObjectType type);
inline constexpr int GoodMarkerTypeCount = 3;
QString GoodMarkerTypeName(int index);
// (width, height) of a new element of the type; (0, 0) for doNone.
QPoint DefaultObjectSize(TDiagObjectType type);
// "x,y"; raise the conversion error on a part that is no integer.
QPoint StrToPoint(const QString& text);
TLongRec StrToLongRec(const QString& text);
QString IntArrayToString(const int* values, int count);
// Fills at most count values from the parts of text split at ","; the rest stay as they were. A part that
// is no number, or lies beyond MaxStoredCoord, raises the conversion error.
void StringToIntArray(const QString& text, int* values, int count);

// A rectangle from the platform's edges (right and bottom exclusive).
inline QRect EdgeRect(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}
inline int RightOf(const QRect& r) { return r.left() + r.width(); }
inline int BottomOf(const QRect& r) { return r.top() + r.height(); }

class TDiagObject : public TShape
{
    Q_OBJECT
public:
    // Placed on the list's parent, owned (as a component) by that parent's owner, appended to the list.
    TDiagObject(TDiagObjectList* Owner, TDiagObjectType ObjType);
    TDiagObject(TDiagObjectList* Owner, int ALeft, int ATop, int AWidth, int AHeight, TDiagObjectType ObjType,
                bool AVisible = true);
    ~TDiagObject() override;

    TDiagObjectList* ObjOwner() const;
    TDiagObjectType DiagObjType() const { return FObjType; }
    std::uint32_t ObjKey() const { return FObjKey; }
    void SetObjKey(std::uint32_t key) { FObjKey = key; }

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    QPoint Location() const { return pos(); }
    void SetLocation(const QPoint& p) { SetBounds(p.x(), p.y(), Width(), Height()); }
    QPoint Size() const { return QPoint(Width(), Height()); }
    void SetSize(const QPoint& s) { SetBounds(Left(), Top(), s.x(), s.y()); }
    void ShiftByDelta(const QPoint& Delta) { SetBounds(Left() + Delta.x(), Top() + Delta.y(), Width(), Height()); }
    QString SaveBoundsToStr() const;
    void LoadBoundsFromStr(const QString& S);

    int DeltaWidth() const { return FDeltaWidth; }
    void SetDeltaWidth(int value);
    int DeltaShift() const { return FDeltaShift; }
    int PenWidth() const { return FPenWidth; }
    bool Selected() const { return FSelected; }
    void SetSelected(bool value);
    bool VisibleBorder() const { return FVisibleBorder; }
    void SetVisibleBorder(bool value);
    bool DisableFullPaint() const { return DisablePaint; }
    void SetDisableFullPaint(bool value) { DisablePaint = value; }
    int ResizeMode() const { return FResizeMode; }
    void SetResizeMode(int value) { FResizeMode = value; }
    TPen* GetPen() const { return Pen(); }
    TBrush* GetBrush() const { return Brush(); }

    // --- markers (signed index: -k the k-th input, +k the k-th output, 0 none) ---
    const TDotMarkers& Inputs() const { return FInputs; }
    const TDotMarkers& Outputs() const { return FOutputs; }
    TDotMarkers& InputsRef() { return FInputs; }
    TDotMarkers& OutputsRef() { return FOutputs; }
    // The marker the index addresses, or nullptr.
    TDotMarker* GetMarkersPtr(int Index);
    const TDotMarker* GetMarkersPtr(int Index) const;
    bool GetConPoint(int Index, QPoint& P, bool UseMainRect) const;
    int NearestMarkerIndex(const QPoint& From, double MinDist) const;
    int SelectNearestMarker(const QPoint& From, bool DoUpdate, double MinDist);
    int SelMarkerIndex() const { return FSelMarkerIndex; }
    void SetSelMarkerIndex(int value);
    int SelMarkerSize() const;
    void SetSelMarkerSize(int value);
    int SelMarkerPos() const;
    void SetSelMarkerPos(int value);

    // --- labels ---
    const TDiagLabels& Labels() const { return FLabels; }
    TDiagLabels& LabelsRef() { return FLabels; }
    const TRegions& Regions() const { return FRegions; }
    void AddLabel(const QPoint& Start, const QString& Text, std::uint8_t Height, bool DoUpdate);
    int GetLabelHeight(const TDiagLabel& Label) const;
    std::uint8_t TextHeight() const { return FTextHeight; }
    virtual void SetTextHeight(std::uint8_t value);
    QString TextValues() const;
    void SetTextValues(const QString& value);
    QString TextHeights() const;
    void SetTextHeights(const QString& value);
    QString TextPosValues() const;
    void SetTextPosValues(const QString& value);
    void AlignLabelInRect(const QRect& R, TDiagLabel& Label);
    void AlignLabelInRectFloat(const QRect& R, TDiagLabel& Label, double QHoriz, double QVert);
    void ChangeAlignment(TDiagLabel& Label);
    void UpdateAlignments();

    // --- rectangles (right and bottom exclusive) ---
    QRect GetShapeRect() const;
    QRect ShapeToMainRect(const QRect& R) const;
    QRect GetMainRect() const { return ShapeToMainRect(GetShapeRect()); }
    bool SetMainRect();
    QRect ShapeRectField() const { return FShapeRect; }
    QRect MainRectField() const { return FMainRect; }

    // --- stream ---
    void SaveToStream(QIODevice& Stream) const;
    // Reads one element record and creates the element in Owner; a short or corrupt record raises the
    // stream read error before anything is created.
    static TDiagObject* LoadFromStream(QIODevice& Stream, TDiagObjectList* Owner);

    std::function<void(QObject*)> OnModifyBounds;
    std::function<void(QObject*)> OnModifyMarkers;

    int AlignHoriz = 0;
    int AlignVert = 0;

protected:
    friend class TDiagObjectList;
    void Paint() override;
    virtual void MainPaint();
    void PaintLabels();
    void PaintMarkers(const TDotMarkers& Markers, bool IsInput);
    void PaintMarker(const TDotMarker& Marker, bool IsInput, TColor Color, int Width);
    // Runs a change of the canvas's pen or brush without letting it start a nested paint.
    void QuietChange(const std::function<void()>& change);

    std::shared_ptr<TDiagObjectList*> FOwnerLink;
    QRect FShapeRect;
    QRect FMainRect;
    TColor FParentColor;
    TColor FMainColor = 0xC0C0C0;
    TColor FBorderColor = 0x0000FF;
    TColor FMarkerColor = 0xFF00FF;
    int FSelMarkerIndex = 0;
    int FDeltaWidth = 8;
    int FDeltaShift = 2;
    int FPenWidth = 1;
    int FPaintCount = 0;
    TDiagObjectType FObjType;
    std::uint8_t FTextHeight = 26;
    TDiagLabels FLabels;
    TRegions FRegions;
    std::uint32_t FObjKey = 0;
    TDotMarkers FInputs;
    TDotMarkers FOutputs;
    bool DisablePaint = false;
    bool FVisibleBorder = false;
    bool FSelected = false;
    int FResizeMode = 0;
};

class TDiagText : public TDiagObject
{
    Q_OBJECT
public:
    TDiagText(TDiagObjectList* Owner, int ALeft, int ATop, int AWidth, int AHeight, const QString& AText,
              int AHoriz, int AVert, bool AVisible = true);

    void AddAlignedLabel(const QString& Text);
    int InCount() const { return FInCount; }
    void SetInCount(int value);
    int OutCount() const { return FOutCount; }
    void SetOutCount(int value);
    void SetInPosEx(int YTop, int YBottom, int First, int Last);
    void SetOutPosEx(int YTop, int YBottom, int First, int Last);
    void AllInputsType(TIOType IOType, int i1, int i2);
    void AllOutputsType(TIOType IOType, int i1, int i2);
    int MarkerSize() const { return FMarkerSize; }

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    virtual void MakeRegions() {}

protected:
    TDiagText(TDiagObjectList* Owner, TDiagObjectType ObjType, int ALeft, int ATop, int AWidth, int AHeight,
              const QString& AText, int AHoriz, int AVert);
    void MainPaint() override;
    void SetMarkers(TDotMarkers& Markers, bool IsInput, int YTop, int YBottom, int First, int Last);
    static void SetMarkersType(TDotMarkers& Markers, TIOType IOType, int i1, int i2);

    int FInCount = 0;
    int FOutCount = 0;
    int FMarkerSize = 0;
};

class TDiagLogic : public TDiagText
{
    Q_OBJECT
protected:
    TDiagLogic(TDiagObjectList* Owner, TDiagObjectType ObjType, int ALeft, int ATop, int AWidth, int AHeight,
               int AHoriz, int AVert, const QString& AText);
};

class TDiagAndLogic : public TDiagLogic
{
    Q_OBJECT
public:
    TDiagAndLogic(TDiagObjectList* Owner, int ALeft, int ATop, int AWidth, int AHeight, int AHoriz, int AVert,
                  bool AVisible = true);
};

class TDiagOrLogic : public TDiagLogic
{
    Q_OBJECT
public:
    TDiagOrLogic(TDiagObjectList* Owner, int ALeft, int ATop, int AWidth, int AHeight, int AHoriz, int AVert,
                 bool AVisible = true);
};

class TDiagRSTrigger : public TDiagLogic
{
    Q_OBJECT
public:
    TDiagRSTrigger(TDiagObjectList* Owner, int ALeft, int ATop, int AWidth, int AHeight, double QHoriz,
                   double QVert, bool AVisible, const QString& AText);

    void AddDiagLabels(const QString& Text);
    void MakeRegions() override;
    int MidHoriz() const { return FMidHoriz; }
    int MidVert() const { return FMidVert; }

    double HorizRatio = 0;
    double VertRatio = 0;

protected:
    void Paint() override;

    int FMidHoriz = 0;
    int FMidVert = 0;
};

// The elements of one diagram, in creation (and stream) order. The list frees its elements; an element
// freed elsewhere (by its owner form) leaves the list.
class TDiagObjectList
{
public:
    explicit TDiagObjectList(TWinControl* AParent);
    ~TDiagObjectList();
    TDiagObjectList(const TDiagObjectList&) = delete;
    TDiagObjectList& operator=(const TDiagObjectList&) = delete;

    TWinControl* Parent() const { return FParent; }
    int Count() const { return int(FItems.size()); }
    TDiagObject* Items(int index) const; // raises the list index error
    int IndexOf(const TDiagObject* obj) const { return int(FItems.indexOf(const_cast<TDiagObject*>(obj))); }

    TDiagObject* CreateObjByDiagType(TDiagObjectType ObjType, const QRect& R);
    TDiagObject* FindObjByKey(std::uint32_t Key) const;
    void DeselectAll(TDiagObject* SkipObj);
    void DeleteObject(TDiagObject* Obj, bool DoFree);
    void Clear();
    void Refresh();
    void AssignObjEvents(const TNotifyObjectEvent& ObjEvent);

    void SaveToStream(QIODevice& Stream) const;
    // Reads n element records (n = -1: the count first) and only then replaces the elements; a short or
    // corrupt stream raises the stream read error and leaves the list as it was.
    void LoadFromStream(QIODevice& Stream, const TNotifyObjectEvent& OnCreateObjEvent, int n);

    std::function<void(QObject*)> OnDeleteObject;

private:
    friend class TDiagObject;
    void Append(TDiagObject* obj);
    TDiagObject* CreateFromRec(const TDiagObjectRec& rec);
    void Forget(TDiagObject* obj) { FItems.removeAll(obj); }
    std::uint32_t NewKey() const;

    TWinControl* FParent;
    QList<TDiagObject*> FItems;
    std::shared_ptr<TDiagObjectList*> FLink;
};

} // namespace DiagEdit
