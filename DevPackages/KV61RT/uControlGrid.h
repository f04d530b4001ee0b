#pragma once

// A regular grid of equal controls created cell by cell inside a host control, the host sized to fit and
// the controls' click and mouse enter/leave events sent to their owner.

#include "Events.h"
#include "Graphics.h"

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QtGlobal>
#include <vector>

class QMetaObject;
class QObject;
class TControl;
class TWinControl;

namespace KV61RT {

struct TSizeMetric
{
    quint8 Rows = 0;
    quint8 Cols = 0;
};

struct TGridPanelParams
{
    quint16 Count = 0;
    QPoint Start;    // left/top of the first cell
    QPoint Space;    // space around each control inside its cell
    QPoint Margin;   // extra space at the right and bottom
    QPoint ItemSize; // width and height of a control
    TSizeMetric Metric; // exactly one of rows and columns given
    QString CaptionMask; // one integer argument: the control's number from 1
    TColor ButtonColor = clBtnFace;
};

struct TGridCell
{
    QPoint Location;
    QPointer<TControl> Control;
};

class TControlGrid
{
public:
    // ItemClass: a control class with an invokable constructor taking the owner.
    TControlGrid(QObject* AOwner, TWinControl* AGrid, const QMetaObject* ItemClass, TNotifyEvent ItemClick,
                 TNotifyEvent ItemEnter, TNotifyEvent ItemExit);
    ~TControlGrid();
    TControlGrid(const TControlGrid&) = delete;
    TControlGrid& operator=(const TControlGrid&) = delete;

    // Sizes the host, lays out the cells and creates the controls, replacing any earlier ones. Raises
    // "CalcClientSize: Invalid parameters" unless exactly one of rows and columns is given.
    void ApplyParams(const TGridPanelParams& AParams);
    // The control of cell Index, or none outside the cells.
    TControl* GetControl(int Index) const;
    static void SetParentParams(QObject* Control);

    int CellCount() const { return int(Cells.size()); }
    const TGridCell& Cell(int Index) const { return Cells[size_t(Index)]; }
    TSizeMetric NewMetric() const { return fNewMetric; }
    QPoint ClientSize() const { return fClientSize; }
    QPoint CellSize() const { return fCellSize; }
    TWinControl* SizedControl() const { return FParent; }

private:
    void PrepareGrid();
    void FreeItems();
    void CreateCells();
    void CreateItems();

    QPointer<QObject> FOwner;
    QPointer<TWinControl> FParent;
    QPointer<TWinControl> Grid;
    const QMetaObject* FItemClass = nullptr;
    TNotifyEvent FItemClick, FItemEnter, FItemExit;
    TGridPanelParams Params;
    TSizeMetric fNewMetric;
    QPoint fClientSize, fCellSize;
    std::vector<TGridCell> Cells;
};

} // namespace KV61RT
