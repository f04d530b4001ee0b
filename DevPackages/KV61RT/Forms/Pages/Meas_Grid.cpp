/*
 * Builds row captions by the extended rule, and answers a nested call with the plain inherited
 * caption, which stops the recursion.
 */
#include "KV61RT/Forms/Pages/Meas_Grid.h"

#include "Graphics.h"

namespace KV61RT {

TfrmPage_Meas_Grid::TfrmPage_Meas_Grid(QObject* AOwner) : TfrmPage_Grid(AOwner) {}

QString TfrmPage_Meas_Grid::GetRowCaptionStr(int Index, const QString& Text)
{
    if (fInCaption) return TfrmPage_Grid::GetRowCaptionStr(Index, Text);
    fInCaption = true;
    // Clears the flag on return and on an exception alike.
    struct TReset
    {
        bool& Flag;
        ~TReset() { Flag = false; }
    } reset{fInCaption};
    return GetRowCaptionStrEx(Index, Text, true);
}

void TfrmPage_Meas_Grid::PrepareGrid()
{
    TfrmPage_Grid::PrepareGrid();
    EnableActiveCellShow(false, clNone);
}

} // namespace KV61RT
