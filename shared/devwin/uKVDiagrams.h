#pragma once

#include "Graphics.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <cstdint>

class QLabel;
class QPaintDevice;
class TCanvas;
class TJvSpinEdit;

// Elements of the logic schemes and time diagrams of protection functions. Each draws on a canvas of its
// own attached to a paint device the caller keeps (a diagram panel's image). Rectangles follow the
// platform's rule: Right = Left + Width, Bottom = Top + Height.

enum TIOType
{
    itDirect,
    itInversion,
    itArrow
};

// A connection: P is the outer end of its line.
struct TIO
{
    QPoint P;
    TIOType IOType = itDirect;
};

enum TElType
{
    etAnd,
    etOr
};

class TElRect
{
public:
    explicit TElRect(QPaintDevice* DC);
    virtual ~TElRect();
    TElRect(const TElRect&) = delete;
    TElRect& operator=(const TElRect&) = delete;

    double Ratio() const { return fRatio; }
    // Width to height; the width follows the height. Negative: free.
    void SetRatio(double Value);
    QRect Rect() const { return fRect; }
    virtual void SetRect(const QRect& Value);
    std::uint8_t TextHeight() const { return fTextHeight; }
    virtual void SetTextHeight(std::uint8_t Value);
    virtual void Paint();
    TCanvas* Canvas() const { return fCanvas; }

protected:
    int Left() const { return fRect.left(); }
    int Top() const { return fRect.top(); }
    int Right() const { return fRect.left() + fRect.width(); }
    int Bottom() const { return fRect.top() + fRect.height(); }

    double fRatio = -1;
    QRect fRect;
    std::uint8_t fTextHeight = 12;
    TCanvas* fCanvas;
};

class TElIORect : public TElRect
{
public:
    explicit TElIORect(QPaintDevice* DC);

    const QList<TIO>& Inputs() const { return fInputs; }
    const QList<TIO>& OutPuts() const { return fOutPuts; }
    int InCount() const { return int(fInputs.size()); }
    void SetInCount(int Value);
    int OutCount() const { return int(fOutPuts.size()); }
    void SetOutCount(int Value);
    int DeltaWidth() const { return fDeltaWidth; }
    void SetDeltaWidth(int Value);
    void SetRect(const QRect& Value) override;
    void SetTextHeight(std::uint8_t Value) override;
    // Places inputs i1..i2 evenly in the band y1..y2; nothing for invalid indexes.
    void SetInPosEx(int i1, int i2, int y1, int y2);
    void SetOutPosEx(int i1, int i2, int y1, int y2);
    void AllInputsType(TIOType IOType);
    void AllOutputsType(TIOType IOType);
    void SetInputType(int Index, TIOType IOType);
    void SetOutputType(int Index, TIOType IOType);
    // Moves the element so that connection IOnumber ends at Value.
    void LocateByIO(int IOnumber, const QPoint& Value, bool IsInput);
    // A connection node.
    void Dot(const QPoint& P);
    void Paint() override;

protected:
    void PlaceInputs();
    void PlaceOutputs();
    void PaintIO(const TIO& IO, bool IsInput);

    QList<TIO> fInputs;
    QList<TIO> fOutPuts;
    int fDeltaWidth = 10;
};

class TElText : public TElIORect
{
public:
    using TElIORect::TElIORect;
    const QStringList& StrAr() const { return fStrAr; }
    void SetStrAr(const QStringList& Value) { fStrAr = Value; }
    void Paint() override;

private:
    QStringList fStrAr;
};

class TElLogical : public TElIORect
{
public:
    using TElIORect::TElIORect;
    void Paint() override;
    TElType ElType = etOr;
};

class TElTriger : public TElIORect
{
public:
    explicit TElTriger(QPaintDevice* DC);
    void SetRect(const QRect& Value) override;
    void Paint() override;
    QString In1_Caption = QStringLiteral("S");
    QString In2_Caption = QStringLiteral("R");
};

class TElDelay : public TElIORect
{
public:
    explicit TElDelay(QPaintDevice* DC);
    void Paint() override;
    QString Caption;
    TJvSpinEdit* Edit = nullptr; // the caller's
    TColor ParentColor = clBtnFace;
};

class TELLamp
{
public:
    explicit TELLamp(QPaintDevice* DC);
    virtual ~TELLamp();
    TELLamp(const TELLamp&) = delete;
    TELLamp& operator=(const TELLamp&) = delete;
    virtual void Paint(const QPoint& P);
    TCanvas* Canvas() const { return fCanvas; }
    int Radius = 0;
    TColor Color = clWhite;
    bool Cross = true;

private:
    TCanvas* fCanvas;
};

// The axes of a time diagram; positions along it are percentages of its width and height.
class TTimeLine
{
public:
    explicit TTimeLine(QPaintDevice* DC);
    virtual ~TTimeLine();
    TTimeLine(const TTimeLine&) = delete;
    TTimeLine& operator=(const TTimeLine&) = delete;

    std::uint8_t TextHeight() const { return fTextHeight; }
    void SetTextHeight(std::uint8_t Value) { fTextHeight = Value; }
    int DeltaWidth() const { return fDeltaWidth; }
    void SetDeltaWidth(int Value) { fDeltaWidth = Value; }
    QLabel* CaptionY() const { return fCaptionY; }
    void SetCaptionY(QLabel* Value);
    virtual void Paint();
    void PaintLines(const QList<std::uint8_t>& LineAr);
    void FillBetwinLine(int Line1, int Line2, int H, TColor C);
    void TextBetwinLine(int Line1, int Line2, int H, const QString& Str, TColor C);
    TCanvas* Canvas() const { return fCanvas; }

    QRect Rect;
    QString CaptionX;
    TColor ParentColor = clBtnFace;
    bool ArrowY = false;
    int TextXOfset = 0;

private:
    int Left() const { return Rect.left(); }
    int Top() const { return Rect.top(); }
    int Right() const { return Rect.left() + Rect.width(); }
    int Bottom() const { return Rect.top() + Rect.height(); }

    TCanvas* fCanvas;
    std::uint8_t fTextHeight = 12;
    int fDeltaWidth = 10;
    QLabel* fCaptionY = nullptr;
};

// Kept for the packages that derive their diagrams from it.
class TTimeDiagram
{
};
