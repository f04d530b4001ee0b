/*
 * Sets the compare string once at construction, and switches the highlight off again after each
 * inherited grid preparation.
 */
#include "KV61RT/Forms/Pages/MeasGrid.h"

#include "Graphics.h"

namespace KV61RT {

TfrmPage_MeasGrid::TfrmPage_MeasGrid(QObject* AOwner) : TfrmPage_GridsWithTopBtn(AOwner)
{
    SetMeasCompareStr(QStringLiteral("Llbp"));
}

void TfrmPage_MeasGrid::PrepareGrid()
{
    TfrmPage_GridsWithTopBtn::PrepareGrid();
    EnableActiveCellShow(false, clNone);
}

} // namespace KV61RT
