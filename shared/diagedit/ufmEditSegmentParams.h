#pragma once

#include "ufmEditSizeValue.h"

namespace DiagEdit {

// A segment's length in pixels and its direction in degrees.
struct TSegmentParamRec
{
    int Size = 100;
    int Angle = 0;
    bool AngleFixed = false; // the direction is shown but cannot be edited
};

class TfmEditSegmentParams : public TForm
{
    Q_OBJECT
public:
    explicit TfmEditSegmentParams(QObject* AOwner = nullptr);

    void AcceptParams(const TSegmentParamRec& Rec, const QString& Caption, const QPoint& Pos);
    void SaveParams(TSegmentParamRec& Rec) const;

    TLabel* lblSize;
    TSpinEdit* lbeSize;
    TLabel* lblAngle;
    TSpinEdit* lbeAngle;
    TButton* btnOk;
    TButton* btnCancel;
};

// True on OK, with Size and Angle written back; Rec unchanged otherwise.
bool EditSegmentParams(TSegmentParamRec& Rec, const QString& Caption = QString(), const QPoint& Pos = QPoint(-1, -1));

TDiagDialogRunner SetSegmentParamsRunner(TDiagDialogRunner runner);

} // namespace DiagEdit
