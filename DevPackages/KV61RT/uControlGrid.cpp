#include "uControlGrid.h"

#include "Controls.h"
#include "Format.h"
#include "Exception.h"
#include "SysUtils.h"
#include "uPropUtils.h"

#include <QMetaObject>
#include <QVariant>

namespace KV61RT {

TControlGrid::TControlGrid(QObject* AOwner, TWinControl* AGrid, const QMetaObject* ItemClass,
                           TNotifyEvent ItemClick, TNotifyEvent ItemEnter, TNotifyEvent ItemExit)
    : FOwner(AOwner), Grid(AGrid), FItemClass(ItemClass), FItemClick(std::move(ItemClick)),
      FItemEnter(std::move(ItemEnter)), FItemExit(std::move(ItemExit))
{
    // An aligned host takes its size from its parent, so the parent is the one sized to fit.
    FParent = AGrid && AGrid->Align() != alNone && AGrid->Parent() ? AGrid->Parent() : AGrid;
}

TControlGrid::~TControlGrid()
{
    FreeItems();
}

void TControlGrid::SetParentParams(QObject* Control)
{
    if (!Control) return;
    SetObjPropValue(Control, QStringLiteral("ParentBackground"), false, false, 0);
    SetObjPropValue(Control, QStringLiteral("ParentColor"), false, false, 0);
}

TControl* TControlGrid::GetControl(int Index) const
{
    return Index >= 0 && Index < int(Cells.size()) ? Cells[size_t(Index)].Control.data() : nullptr;
}

void TControlGrid::ApplyParams(const TGridPanelParams& AParams)
{
    Params = AParams;
    PrepareGrid();
    CreateCells();
    CreateItems();
}

void TControlGrid::PrepareGrid()
{
    fCellSize = 2 * Params.Space + Params.ItemSize;
    fNewMetric = Params.Metric;
    const int count = Params.Count;
    if (fNewMetric.Rows != 0 && fNewMetric.Cols == 0)
        fNewMetric.Cols = quint8((count + fNewMetric.Rows - 1) / fNewMetric.Rows);
    else if (fNewMetric.Cols != 0 && fNewMetric.Rows == 0)
        fNewMetric.Rows = quint8((count + fNewMetric.Cols - 1) / fNewMetric.Cols);
    else
        throw Exception(QStringLiteral("CalcClientSize: Invalid parameters"));
    fClientSize = QPoint(fCellSize.x() * fNewMetric.Cols + Params.Start.x() + Params.Margin.x(),
                         fCellSize.y() * fNewMetric.Rows + Params.Start.y() + Params.Margin.y());
    if (FParent) {
        FParent->SetClientWidth(fClientSize.x());
        FParent->SetClientHeight(fClientSize.y());
    }
}

void TControlGrid::FreeItems()
{
    for (TGridCell& cell : Cells)
        delete cell.Control.data();
    Cells.clear();
}

void TControlGrid::CreateCells()
{
    FreeItems();
    for (int row = 0; row < fNewMetric.Rows; ++row)
        for (int col = 0; col < fNewMetric.Cols && int(Cells.size()) < Params.Count; ++col)
            Cells.push_back({QPoint(Params.Start.x() + col * fCellSize.x(), Params.Start.y() + row * fCellSize.y()),
                             nullptr});
}

void TControlGrid::CreateItems()
{
    if (!FItemClass || !Grid) return;
    for (size_t i = 0; i < Cells.size(); ++i) {
        QObject* obj = FItemClass->newInstance(Q_ARG(QObject*, FOwner.data()));
        auto* control = qobject_cast<TControl*>(obj);
        if (!control) {
            delete obj;
            throw Exception(QStringLiteral("CreateItems: %1 is no control").arg(FItemClass->className()));
        }
        control->SetParent(Grid);
        const QPoint at = Cells[i].Location + Params.Space;
        control->SetBounds(at.x(), at.y(), Params.ItemSize.x(), Params.ItemSize.y());
        SetParentParams(control);
        control->SetCaption(Format(Params.CaptionMask, {int(i) + 1}));
        control->SetColor(Params.ButtonColor);
        control->SetOnClick(FItemClick);
        control->SetOnMouseEnter(FItemEnter);
        control->SetOnMouseLeave(FItemExit);
        control->SetTag(std::intptr_t(i) + 1);
        Cells[i].Control = control;
    }
}

} // namespace KV61RT
