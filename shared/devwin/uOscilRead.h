#pragma once

#include "uFrmPage.h"

class QLabel;
class QProgressBar;
class QPushButton;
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
    QLabel* lblTotal = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnSaveAll = nullptr;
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
    int fPointsPerCycle = 3;
};
