/*
 * Edits one whole number within limits, and supplies the dialog launcher that other forms reuse.
 * EditSizeValue loads the record into the form, hands the form to RunDiagDialog and writes the
 * number back on a result of 1. The runner is looked up at the time of the call, so one installed
 * beforehand with SetSizeValueRunner decides how the form is run.
 */
#include "ufmEditSizeValue.h"

#include "Spin.h"
#include "StdCtrls.h"

#include <QGuiApplication>

namespace DiagEdit {

namespace ufmEditSizeValue_impl {
TDiagDialogRunner& Runner()
{
    // Built empty on first use, so until a runner is installed the form is shown modally.
    static TDiagDialogRunner runner;
    return runner;
}
} // namespace ufmEditSizeValue_impl

int RunDiagDialog(TForm& Form, const QString& Caption, const QPoint& Pos, const TDiagDialogRunner& runner)
{
    if (!Caption.isEmpty()) Form.SetCaption(Caption);
    // One coordinate of 0 or more is enough to leave the form's own placement mode; the other axis
    // then keeps the Left or Top the form already has. With Pos (-1, 50) the mode becomes
    // poDesigned and Top 50, with Left untouched.
    if (Pos.x() >= 0 || Pos.y() >= 0) {
        Form.SetPosition(Vcl::poDesigned);
        if (Pos.x() >= 0) Form.SetLeft(Pos.x());
        if (Pos.y() >= 0) Form.SetTop(Pos.y());
    }
    return runner ? runner(Form) : Form.ShowModal();
}

TfmEditSizeValue::TfmEditSizeValue(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("fmEditSizeValue"));
    SetCaption(QStringLiteral("Edit Size"));
    SetBorderStyle(Vcl::bsDialog);
    SetPosition(Vcl::poOwnerFormCenter);
    SetClientWidth(325);
    SetClientHeight(74);
    lblSize = new TLabel(this);
    lblSize->SetParent(this);
    lblSize->SetName(QStringLiteral("lblSize"));
    lblSize->SetCaption(QStringLiteral("Value"));
    lblSize->SetBounds(8, 4, 120, 16);
    lbeSize = new TSpinEdit(this);
    lbeSize->SetParent(this);
    lbeSize->SetName(QStringLiteral("lbeSize"));
    lbeSize->SetBounds(8, 22, 120, 24);
    lbeSize->SetMinValue(0);
    lbeSize->SetMaxValue(500);
    lbeSize->SetIncrement(10);
    lbeSize->SetValue(10);
    lblSize->SetFocusControl(lbeSize);
    btnOk = new TButton(this);
    btnOk->SetParent(this);
    btnOk->SetName(QStringLiteral("btnOk"));
    btnOk->SetCaption(QStringLiteral("Ok"));
    btnOk->SetBounds(160, 20, 75, 25);
    btnOk->SetDefault(true);
    btnOk->SetModalResult(1);
    btnCancel = new TButton(this);
    btnCancel->SetParent(this);
    btnCancel->SetName(QStringLiteral("btnCancel"));
    btnCancel->SetCaption(QStringLiteral("Cancel"));
    btnCancel->SetBounds(242, 20, 75, 25);
    btnCancel->SetCancel(true);
    btnCancel->SetModalResult(2);
}

void TfmEditSizeValue::AcceptParams(const TSizeParamRec& Rec, const QString&, const QPoint&)
{
    // The limits go in before the value because the constructor's 0..500 would not admit, say, 800
    // from a record with a maximum of 1000.
    lbeSize->SetMinValue(Rec.MinValue);
    lbeSize->SetMaxValue(Rec.MaxValue);
    lbeSize->SetIncrement(Rec.Increment);
    lbeSize->SetValue(Rec.Value);
}

void TfmEditSizeValue::SaveParams(TSizeParamRec& Rec) const
{
    Rec.Value = lbeSize->Value();
}

TDiagDialogRunner SetSizeValueRunner(TDiagDialogRunner runner)
{
    return std::exchange(ufmEditSizeValue_impl::Runner(), std::move(runner));
}

bool EditSizeValue(TSizeParamRec& Rec, const QString& Caption, const QPoint& Pos)
{
    TfmEditSizeValue form(nullptr);
    form.AcceptParams(Rec, Caption, Pos);
    if (RunDiagDialog(form, Caption, Pos, ufmEditSizeValue_impl::Runner()) != 1) return false;
    form.SaveParams(Rec);
    return true;
}

bool EditSizeValue(int& Value, int MinValue, int MaxValue, int Increment, const QString& Caption)
{
    // The braces fill the record in the order its fields are declared, so reordering TSizeParamRec
    // would silently mix up the value and its limits here.
    TSizeParamRec rec{Value, MinValue, MaxValue, Increment};
    if (!EditSizeValue(rec, Caption, QPoint(-1, -1))) return false;
    Value = rec.Value;
    return true;
}

} // namespace DiagEdit
