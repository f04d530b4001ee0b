#pragma once

#include "uFrmPage.h"

class QProgressBar;
class TButton;
class TLabel;
class QWidget;
class TKVGrid;
class TMBTypeInfo;

// The oscillogram list page: the records in a register-structure grid, a total line, a wait panel and
// the save buttons the device package handles.
class TfrmOscilRead : public TfrmPage
{
    Q_OBJECT
public:
    explicit TfrmOscilRead(QObject* AOwner = nullptr);

    TKVGrid* grd = nullptr;
    TLabel* lblTotal = nullptr;
    TButton* btnSave = nullptr;
    TButton* btnSaveAll = nullptr;
    QWidget* pnlWait = nullptr;
    QProgressBar* pbWait = nullptr;
    QWidget* pnlTop = nullptr;

    int PointsPerCycle() const { return fPointsPerCycle; }
    void OscilInit(TMBTypeInfo* MBTypeInfo);
    // The wait panel shown and the first record selected.
    void ProgBarStart();
    void ProgBarReset();
    void SetTotalCountCaption(const QString& Mask, int Max, int Real);

protected:
    void FirstActive() override;

    int fPointsPerCycle = 3;
};
