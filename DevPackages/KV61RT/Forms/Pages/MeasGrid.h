#pragma once

// The measurement grid: the register grid page with Apply, Cancel and Write above it, comparing
// measurement names and without the active-cell highlight (values change under the cursor).

#include "KV61RT/Forms/Pages/GridsWithTopBtn.h"

namespace KV61RT {

class TfrmPage_MeasGrid : public TfrmPage_GridsWithTopBtn
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmPage_MeasGrid(QObject* AOwner = nullptr);

protected:
    void PrepareGrid() override;
};

} // namespace KV61RT
