#pragma once

#include "Forms.h"

#include <QPoint>
#include <QString>
#include <functional>

class TButton;
class TLabel;
class TSpinEdit;

namespace DiagEdit {

// Shows a dialog form and returns its modal result; replaceable so that code asking the user can run
// without a person (the default shows the form modally).
using TDiagDialogRunner = std::function<int(TForm& Form)>;

struct TSizeParamRec
{
    int Value = 0;
    int MinValue = 0;
    int MaxValue = 0;
    int Increment = 1;
};

// One whole number within a range.
class TfmEditSizeValue : public TForm
{
    Q_OBJECT
public:
    explicit TfmEditSizeValue(QObject* AOwner = nullptr);

    void AcceptParams(const TSizeParamRec& Rec, const QString& Caption, const QPoint& Pos);
    void SaveParams(TSizeParamRec& Rec) const;

    TLabel* lblSize;
    TSpinEdit* lbeSize;
    TButton* btnOk;
    TButton* btnCancel;
};

// True on OK, with Rec.Value written back; Rec unchanged otherwise. An empty caption keeps the form's;
// a coordinate of Pos of 0 or more places the dialog there on the screen.
bool EditSizeValue(TSizeParamRec& Rec, const QString& Caption, const QPoint& Pos = QPoint(-1, -1));
bool EditSizeValue(int& Value, int MinValue, int MaxValue, int Increment, const QString& Caption);

TDiagDialogRunner SetSizeValueRunner(TDiagDialogRunner runner);

// Places a dialog at Pos (a coordinate below 0 keeps the form's placement) and runs it through runner,
// or modally without one.
int RunDiagDialog(TForm& Form, const QString& Caption, const QPoint& Pos, const TDiagDialogRunner& runner);

} // namespace DiagEdit
