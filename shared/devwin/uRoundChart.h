#pragma once

// The phasor dial the device windows share: four circles, angle lines every 30 degrees and arrows from
// the centre, one arrow series per quantity (voltage U, current I, impedance Z, ...), each quantity on
// its own scale whose maximum lands on the outer circle. What differs between the windows that show it
// (which quantities, how a maximum is set and reset, where the labels and buttons sit) is the data of
// TRoundChartRules; the frames of the platforms configure one TRoundChart with it.

#include "Forms.h"
#include "Graphics.h"
#include "PaintedTexts.h"

#include <QChar>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TLabel;
class TSpeedButton;

struct TRoundArrow
{
    QString Caption;
    double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0; // chart units, Y upwards
    TColor Color = 0;
};

struct TRoundArrowSeries
{
    QString Name; // "sUArrow", "sIArrow", ...
    std::vector<TRoundArrow> Points;
    int IndexOf(const QString& Caption) const;
};

// An axis of one quantity ("UBottom", "ULeft", ...): the range the outer circle stands for.
struct TRoundAxis
{
    QString Title;
    bool Horizontal = true;
    double Minimum = -1.05, Maximum = 1.05;
};

// What a negative maximum given to a quantity's setter does.
enum class TRoundNegativeMax
{
    HideLabel, // the label goes, the maximum stays
    Ignore,    // nothing happens
    Raise      // "Max value mus be greate then 0"
};

// What resetting a quantity's maximum does.
enum class TRoundReset
{
    ToLongest, // the longest phasor shown becomes the maximum (none: the setter gets -1)
    Forget     // the maximum becomes -1, so the next value sets it; the axes keep their range
};

enum class TRoundCorner
{
    TopLeft,
    BottomLeft,
    BottomRight
};

struct TRoundQuantity
{
    QChar Letter;        // names its series "s<L>Arrow", axes "<L>Bottom"/"<L>Left", label "lbl<L>Max"
    QString LabelFormat; // the maximum's label, one floating-point argument
    TRoundNegativeMax Negative = TRoundNegativeMax::HideLabel;
    TRoundCorner LabelCorner = TRoundCorner::TopLeft;
    int LabelOffset = 4; // from the corner's horizontal edge (the vertical one is always 4 pixels away)
    int ButtonSlot = -1; // its reset button counted from the top right corner; -1: none
};

struct TRoundChartRules
{
    std::vector<TRoundQuantity> Quantities; // in series order
    TRoundReset Reset = TRoundReset::ToLongest;
    bool ValueRaisesMax = false; // a new arrow end beyond the maximum makes it the maximum
    double InitialAxisRange = 0; // each axis spans -r..r before the first maximum
    QSize FrameSize{300, 300};
    // The labels at the ends of the axes: left maximum and minimum, bottom maximum and minimum.
    QString LeftMaxLabel = QStringLiteral("90"), LeftMinLabel = QStringLiteral("270");
    QString BottomMaxLabel = QStringLiteral("0"), BottomMinLabel = QStringLiteral("180");
    // The text of an error by its code ("eMaxValZero"); empty: the built-in text.
    std::function<QString(const QString& Code, const QString& Default)> ErrorText;
};

class TRoundChartArea;

class TRoundChart : public TFrame
{
    Q_OBJECT
public:
    TRoundChart(QObject* AOwner, TRoundChartRules Rules);
    ~TRoundChart() override;

    const TRoundChartRules& Rules() const { return fRules; }
    // The quantity's series, label, maximum; nullptr (or -1) for a letter the dial does not show.
    TRoundArrowSeries* Series(QChar Letter);
    const TRoundArrowSeries* Series(QChar Letter) const;
    TLabel* MaxLabel(QChar Letter) const;
    TSpeedButton* ResetButton(QChar Letter) const;
    double MaxRoundValue(QChar Letter) const;

    // An arrow from the centre to the centre, unless an arrow of any quantity has that caption; the
    // quantity's label shows.
    void AddArrow(QChar Letter, const QString& Caption, TColor Color);
    // Every arrow of the quantity with that caption ends at (Value, Angle degrees counter-clockwise
    // from the right); true when there was one.
    bool NewValue(QChar Letter, const QString& Caption, double Value, double Angle);
    // The quantity's first arrow of that caption from one polar point to another.
    void NewBetwenValue(QChar Letter, double FromValue, double FromAngle, double ToValue, double ToAngle,
                        const QString& Caption);
    // Rounded to one decimal below 1, else up to an integer, never 0; the quantity's axes then span
    // +-1.05 times it and its label shows it. The same maximum again changes nothing.
    void SetMaxRoundValue(QChar Letter, double X);
    void ResetMaxValue(QChar Letter);
    // The longest phasor of the series; -1 for an empty one.
    static double CalcMaxValue(const TRoundArrowSeries& Series);

    // The first arrow of that caption, in series order.
    void ChangeArrowColor(const QString& ArrowCaption, TColor NewColor);
    void DeleteArrow(const QString& ArrowCaption);
    void ClearAllArrow();
    bool HasArrow(const QString& Caption) const;

    const TRoundAxis* Axis(const QString& Title) const;
    // Where the chart draws an arrow's head and its label, in the chart area's pixels.
    QPointF HeadPoint(const TRoundArrowSeries& Series, int Index) const;
    QPointF LabelPoint(const TRoundArrowSeries& Series, int Index) const;
    // A point of the series' chart units in the chart area's pixels.
    QPointF PixelOf(const TRoundArrowSeries& Series, double X, double Y) const;

    TRoundChartArea* cht = nullptr;

protected:
    void SizeChanged(const QSize& OldSize) override;

private:
    struct TQuantityState;
    TQuantityState* StateOf(QChar Letter) const;
    void PlaceLabel(const TQuantityState& Q);

    TRoundChartRules fRules;
    std::vector<std::unique_ptr<TQuantityState>> fQuantities;
    std::vector<TRoundAxis> fAxes;
};

// The painted square of the dial.
class TRoundChartArea : public TWinControl, public TPaintedTextSink
{
    Q_OBJECT
    Q_PROPERTY(QStringList PaintedTexts READ PaintedTexts)
public:
    explicit TRoundChartArea(TRoundChart* Chart);

    // The texts the last paint drew: the angle marks and the arrows' captions.
    QStringList PaintedTexts() const { return fPainted.Texts(); }
    void AddPaintedText(const QString& Text, PaintedTexts::TKind Kind) override { fPainted.Add(Text, Kind); }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void PaintFigure(QPainter& P) const;
    void PaintArrow(QPainter& P, const TRoundArrowSeries& Series, int Index) const;

    TRoundChart* fChart;
    TPaintedTextRecord fPainted;
};
