/*
 * Asks for a segment's length and direction in a small dialog. EditSegmentParams fills the form
 * from the record, runs it through RunDiagDialog and copies the edits back when the result is 1. A
 * runner kept in a function-local static can take the place of the modal loop, and the accept and
 * save steps around it stay the same.
 */
#include "ufmEditSegmentParams.h"

#include "Spin.h"
#include "StdCtrls.h"

namespace DiagEdit {

namespace ufmEditSegmentParams_impl {
TDiagDialogRunner& Runner()
{
    static TDiagDialogRunner runner;
    return runner;
}

// The label's name is derived from the edit's by swapping the three-letter prefix: "lbeSize" gives
// mid(3) = "Size" and so "lblSize". The new label goes back to the caller through the reference.
TSpinEdit* AddEdit(TForm* form, const QString& name, const QString& caption, int top, TLabel*& label)
{
    label = new TLabel(form);
    label->SetParent(form);
    label->SetName(QStringLiteral("lbl") + name.mid(3));
    label->SetCaption(caption);
    label->SetBounds(8, top, 120, 16);
    auto* edit = new TSpinEdit(form);
    edit->SetParent(form);
    edit->SetName(name);
    edit->SetBounds(8, top + 18, 120, 24);
    label->SetFocusControl(edit);
    return edit;
}
} // namespace ufmEditSegmentParams_impl

TfmEditSegmentParams::TfmEditSegmentParams(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("fmEditSegmentParams"));
    SetCaption(QStringLiteral("Edit Params"));
    SetBorderStyle(Vcl::bsDialog);
    SetPosition(Vcl::poOwnerFormCenter);
    SetClientWidth(275);
    SetClientHeight(120);
    lbeSize = ufmEditSegmentParams_impl::AddEdit(this, QStringLiteral("lbeSize"), QStringLiteral("Size, pixels"), 4,
                                                 lblSize);
    lbeSize->SetMinValue(0);
    lbeSize->SetMaxValue(500);
    lbeSize->SetIncrement(10);
    lbeSize->SetValue(10);
    lbeAngle = ufmEditSegmentParams_impl::AddEdit(this, QStringLiteral("lbeAngle"),
                                                  QStringLiteral("Angle, degrees"), 52, lblAngle);
    lbeAngle->SetMinValue(-180);
    lbeAngle->SetMaxValue(180);
    lbeAngle->SetIncrement(90);
    lbeAngle->SetValue(0);
    btnOk = new TButton(this);
    btnOk->SetParent(this);
    btnOk->SetName(QStringLiteral("btnOk"));
    btnOk->SetCaption(QStringLiteral("Ok"));
    btnOk->SetBounds(190, 20, 75, 25);
    btnOk->SetDefault(true);
    btnOk->SetModalResult(1);
    btnCancel = new TButton(this);
    btnCancel->SetParent(this);
    btnCancel->SetName(QStringLiteral("btnCancel"));
    btnCancel->SetCaption(QStringLiteral("Cancel"));
    btnCancel->SetBounds(190, 60, 75, 25);
    btnCancel->SetCancel(true);
    btnCancel->SetModalResult(2);
}

void TfmEditSegmentParams::AcceptParams(const TSegmentParamRec& Rec, const QString&, const QPoint&)
{
    // A fixed angle doubles the range to -360..360, so 270 can be shown though it lies outside the
    // -180..180 open to editing. The limits are set before the value, since those of an earlier
    // record may not admit it.
    const int k = Rec.AngleFixed ? 2 : 1;
    lbeAngle->SetMinValue(-180 * k);
    lbeAngle->SetMaxValue(180 * k);
    lbeSize->SetValue(Rec.Size);
    lbeAngle->SetValue(Rec.Angle);
    lbeAngle->SetEnabled(!Rec.AngleFixed);
    lblAngle->SetEnabled(!Rec.AngleFixed);
}

void TfmEditSegmentParams::SaveParams(TSegmentParamRec& Rec) const
{
    Rec.Size = lbeSize->Value();
    Rec.Angle = lbeAngle->Value();
}

TDiagDialogRunner SetSegmentParamsRunner(TDiagDialogRunner runner)
{
    // The previous runner is handed back so that a caller can restore it later; an empty one
    // brings back ShowModal.
    return std::exchange(ufmEditSegmentParams_impl::Runner(), std::move(runner));
}

bool EditSegmentParams(TSegmentParamRec& Rec, const QString& Caption, const QPoint& Pos)
{
    TfmEditSegmentParams form(nullptr);
    form.AcceptParams(Rec, Caption, Pos);
    // btnOk carries 1 and btnCancel 2; a result other than 1 leaves the record untouched.
    if (RunDiagDialog(form, Caption, Pos, ufmEditSegmentParams_impl::Runner()) != 1) return false;
    form.SaveParams(Rec);
    return true;
}

} // namespace DiagEdit
