#pragma once

// A register grid of measured values (the record grids of the fault and load logs): row captions
// name the measurement, and there is no active-cell highlight.

#include "KV61RT/Forms/Pages/Grids.h"

namespace KV61RT {

class TfrmPage_Meas_Grid : public TfrmPage_Grid
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmPage_Meas_Grid(QObject* AOwner = nullptr);

    QString GetRowCaptionStr(int Index, const QString& Text = {}) override;

protected:
    void PrepareGrid() override;

private:
    // The inherited rule falls back to GetRowCaptionStr for rows it cannot name.
    bool fInCaption = false;
};

} // namespace KV61RT
