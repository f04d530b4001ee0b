#pragma once

// The time diagram of an output relay's or LED's working mode on the configuration page: the forcing
// signal on top and, below it, how the relay or LED answers in the chosen mode, with the intervals named.
// Each repaint draws the diagram afresh with a new time chart on the frame's paint panel.

#include "uFrmDiagram.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class QPaintDevice;
class TLabel;
class TPanel;
namespace DiagEdit {
class TTimeChart;
}

enum TTimeDiagramType : std::uint8_t
{
    tdNone,
    tdImpulse,
    tdPotential,
    tdKvit,
    tdDeshunt,
    tdFixedVD,
    tdPotentialVD
};

class TKV24_SQZ_TimeDiagram : public TfrmDiagram
{
    Q_OBJECT
public:
    // Makes the chart a repaint draws with; tests replace it to record the drawing steps.
    using TChartFactory = std::function<std::unique_ptr<DiagEdit::TTimeChart>(QPaintDevice* DC)>;
    static void SetChartFactory(const TChartFactory& Factory);

    Q_INVOKABLE explicit TKV24_SQZ_TimeDiagram(QObject* AOwner = nullptr);
    ~TKV24_SQZ_TimeDiagram() override;

    // The family's time-diagram text of Key ("string" when the language table has none).
    static QString LangStr(const QString& Key);
    // The shared X-axis text (first call) and the labels' texts.
    void Init();
    // The panel fills the frame instead of keeping its proportions.
    void ExtendCanvasPanel();

    TTimeDiagramType DiagramType() const { return fDiagramType; }
    // A new type is kept and the panel repainted later; the same type again changes nothing.
    void SetDiagramType(TTimeDiagramType Value);
    // Draws the current type on the panel's surface now.
    void Redraw();
    // Repaints asked for by type changes.
    int InvalidateCount() const { return fInvalidateCount; }

    void pnlPaint(QObject* Sender);
    void ShowImpulseTimeChart(DiagEdit::TTimeChart* Chart, int H, int W, int T);
    void ShowPotentialTimeChart(DiagEdit::TTimeChart* Chart, int H, int W, int T);
    void ShowKvitTimeChart(DiagEdit::TTimeChart* Chart, int H, int W, int T);
    void ShowDeshuntTimeChart(DiagEdit::TTimeChart* Chart, int H, int W, int T);
    void ShowFixedVDTimeChart(DiagEdit::TTimeChart* Chart, int H, int W, int T);
    void ShowPotentialVDTimeChart(DiagEdit::TTimeChart* Chart, int H, int W, int T);

    TLabel* lblSignal;
    TLabel* lblPotentialMode;
    TLabel* lblImpulseMode;
    TPanel* pnlOffset;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TLabel* NewLabel(const char* Name, const QString& Caption, int Left, int Top, int Height);
    // The first row with the forcing signal, common to all diagrams.
    void PrepareFirstRow(DiagEdit::TTimeChart* Chart, int H, int W, int T);
    // The next row, overlapping the previous one by the delta width T.
    void NextRow(DiagEdit::TTimeChart* Chart, int H, int T, TLabel* Label);
    // A named bar between two positions with its dimension arrow.
    static void Bar(DiagEdit::TTimeChart* Chart, int X1, int X2, const QString& Key);
    // A bar without text and lines.
    static void PlainBar(DiagEdit::TTimeChart* Chart, int X1, int X2);

    void ScheduleRedraw();

    TTimeDiagramType fDiagramType = tdNone;
    bool fRedrawPending = false;
    int fInvalidateCount = 0;
    bool fExtended = false;
};
