/*
 * Lets the user pick a number from an evenly stepped range, whole or fractional, in a modal
 * window. InputFloatSmart sets up the range and the window, AcceptParams turns the range into list
 * texts and spin limits, and after OK OutputResult reads the active input and clamps it to the
 * range. The window keeps only a pointer to the range description, so that object must stay alive
 * from AcceptParams to OutputResult. FAsInteger decides throughout which member of the number
 * union is read or written, so the caller has to fill the matching one.
 */
#include "uBaseInputFloat.h"

#include "AdvSpin.h"
#include "Format.h"
#include "FormatFloat.h"
#include "StdCtrls.h"
#include "TConvertUtils.h"
#include "TStringUtils.h"
#include "TStrings.h"
#include "uDialogControls.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace uBaseInputFloat_impl {

// Whole numbers round half to even, as the rtl does.
std::int64_t RoundToInt(double Value)
{
    // nearbyint follows the current floating-point rounding mode, half to even by default: 2.5
    // gives 2 and 3.5 gives 4.
    return std::int64_t(std::nearbyint(Value));
}

} // namespace uBaseInputFloat_impl

void TInputFloatParams::Init(double Start, double Step, int Count, int AccDigits, bool AsInteger, bool UseList,
                             const TStrStrFunc& LangFunc)
{
    FStart = Start;
    FStep = Step;
    FCount = Count;
    FAccDigits = AccDigits;
    FAsInteger = AsInteger;
    FUseList = UseList;
    FLangFunc = LangFunc;
    // Three digits give "0.000". The max keeps a negative digit count from becoming a negative
    // fill length; zero or less leaves "0.".
    FFormat = AsInteger ? QStringLiteral("%d") : QStringLiteral("0.") + QString(std::max(0, AccDigits), u'0');
}

double TInputFloatParams::GetRangeValue(int Index) const
{
    // With FStart 1, FStep 0.5 and FCount 5, index -1 becomes 4 and the result is 3. There is no
    // upper check: an index past the end simply continues the steps.
    if (Index < 0) Index = FCount - 1;
    return FStart + Index * FStep;
}

QString TInputFloatParams::FormatValuePtr(const TOutputNumberRec& Value) const
{
    // The union holds no mark of its own content, so the flag must match the member that was last
    // written.
    if (FAsInteger) return Format(FFormat, {qint64(Value.I)});
    return FormatFloat(FFormat, Value.F);
}

QString TInputFloatParams::FormatValue(double Value) const
{
    TOutputNumberRec rec;
    if (FAsInteger)
        rec.I = uBaseInputFloat_impl::RoundToInt(Value);
    else
        rec.F = Value;
    return FormatValuePtr(rec);
}

void TInputFloatParams::FillValues(TStrings* List) const
{
    if (!List) return;
    List->BeginUpdate();
    // Item i is the text of range value i, which lets AcceptParams use the index from FindValue as
    // the item index.
    for (int i = 0; i < FCount; ++i) List->Add(FormatValue(GetRangeValue(i)));
    List->EndUpdate();
}

// The value is formatted like the list items before the search, so noise below the shown digits
// does not matter: 0.30000000000000004 with two digits becomes "0.30" and matches that item. The
// search relies on the list being in ascending number order.
bool TInputFloatParams::FindValue(const TOutputNumberRec& Value, const TStrings* List, int& Index) const
{
    Index = 0;
    if (FAsInteger) return TStringUtils::QuickFindValue(Index, List, FormatValuePtr(Value), IntValueSortFunc);
    // Fractional values are compared as numbers: the integer order would refuse their texts.
    return TStringUtils::QuickFindValue(Index, List, FormatValuePtr(Value), [](const QString& a, const QString& b) {
        double x = 0, y = 0;
        TConvertUtils::TryStrToFloat(a, &x);
        TConvertUtils::TryStrToFloat(b, &y);
        return x < y ? -1 : (x > y ? 1 : 0);
    });
}

int TInputFloatParams::FindIndex(const TOutputNumberRec& Value, const TStrings* List) const
{
    // The found flag is dropped, so the result may be a place to insert; for a value above all
    // items it equals the item count.
    int index = 0;
    FindValue(Value, List, index);
    return index;
}

int IntValueSortFunc(const QString& S1, const QString& S2)
{
    int a = 0, b = 0;
    TConvertUtils::TryStrToInt(S1, &a, true);
    TConvertUtils::TryStrToInt(S2, &b, true);
    // As numbers "9" comes before "10"; plain text order would put it after.
    return a < b ? -1 : (a > b ? 1 : 0);
}

TfrmBaseInputFloat::TfrmBaseInputFloat(QObject* AOwner) : TForm(AOwner)
{
    SetCaption(QStringLiteral("Input Float or Integer"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(400);
    SetClientHeight(193);
    cbxUseList = new TCheckBox(this);
    cbxUseList->SetName(QStringLiteral("cbxUseList"));
    cbxUseList->SetParent(this);
    cbxUseList->SetCaption(QStringLiteral("Use List"));
    cbxUseList->SetBounds(32, 9, 150, 17);
    cbxUseList->SetChecked(true);
    gbxValues = new TGroupBox(this);
    gbxValues->SetName(QStringLiteral("gbxValues"));
    gbxValues->SetParent(this);
    gbxValues->SetCaption(QStringLiteral("Value List"));
    gbxValues->SetBounds(16, 32, 177, 97);
    cmbValues = new TComboBox(this);
    cmbValues->SetName(QStringLiteral("cmbValues"));
    cmbValues->SetParent(gbxValues);
    cmbValues->SetStyle(csDropDownList);
    cmbValues->SetBounds(16, 40, 145, 23);
    gbxManualInput = new TGroupBox(this);
    gbxManualInput->SetName(QStringLiteral("gbxManualInput"));
    gbxManualInput->SetParent(this);
    gbxManualInput->SetCaption(QStringLiteral("Manual Input"));
    gbxManualInput->SetBounds(208, 32, 177, 97);
    // Disabled to agree with the checked box above: the list is the active input until SetUseList
    // swaps the two.
    gbxManualInput->SetEnabled(false);
    seValue = new TAdvSpinEdit(this);
    seValue->SetName(QStringLiteral("seValue"));
    seValue->SetParent(gbxManualInput);
    seValue->SetBounds(16, 40, 145, 23);
    seValue->SetEnabled(false);
    seValue->SetIncrementFloat(0.1);
    seValue->SetIncrementFloatPage(1);
    btnOK = uDialogControls::AddButton(this, this, QStringLiteral("btnOK"), QStringLiteral("OK"), 104, 148,
                                       89, 27);
    uDialogControls::MakeOkButton(btnOK);
    btnCancel = uDialogControls::AddButton(this, this, QStringLiteral("btnCancel"), QStringLiteral("Cancel"),
                                           208, 148, 89, 27);
    uDialogControls::MakeCancelButton(btnCancel);
    // Connected last, because the handler reaches controls of both groups and they must exist by
    // then.
    cbxUseList->SetOnClick(TNotifyEvent(this, &TfrmBaseInputFloat::cbxUseListClick));
}

void TfrmBaseInputFloat::AcceptParams(TInputFloatParams* Params, const TOutputNumberRec& Value)
{
    FParams = Params;
    cmbValues->Items()->Clear();
    Params->FillValues(cmbValues->Items());
    if (Params->FUseList) {
        int index = 0;
        // A value that is not in the list turns list mode off in the caller's params too. With
        // items 0.0, 0.5 and 1.0, a start value of 0.7 opens the window on manual entry.
        Params->FUseList = Params->FindValue(Value, cmbValues->Items(), index);
        if (Params->FUseList) cmbValues->SetItemIndex(index);
    }
    // A negative step makes the first value the larger one, hence the min and max below: start 10,
    // step -2 and count 4 give limits 4 and 10.
    const double first = Params->GetRangeValue(0);
    const double last = Params->GetRangeValue(-1);
    if (Params->FAsInteger) {
        seValue->SetPrecision(0);
        // Rounded in the same way as the list texts, so both inputs offer the same end values.
        seValue->SetMinFloatValue(double(uBaseInputFloat_impl::RoundToInt(std::min(first, last))));
        seValue->SetMaxFloatValue(double(uBaseInputFloat_impl::RoundToInt(std::max(first, last))));
        seValue->SetIncrementFloat(1);
        seValue->SetFloatValue(double(Value.I));
    } else {
        seValue->SetPrecision(Params->FAccDigits);
        seValue->SetMinFloatValue(std::min(first, last));
        seValue->SetMaxFloatValue(std::max(first, last));
        // The spin step is one unit of the last shown digit: 0.01 for two digits.
        seValue->SetIncrementFloat(std::pow(10.0, -Params->FAccDigits));
        seValue->SetFloatValue(Value.F);
    }
    cbxUseList->SetChecked(Params->FUseList);
    // Called directly, so the enabled states are right even if setting the check box changes
    // nothing and no click handler runs.
    SetUseList(Params->FUseList);
}

void TfrmBaseInputFloat::SetUseList(bool Value)
{
    gbxValues->SetEnabled(Value);
    cmbValues->SetEnabled(Value);
    gbxManualInput->SetEnabled(!Value);
    seValue->SetEnabled(!Value);
}

void TfrmBaseInputFloat::cbxUseListClick(QObject*)
{
    SetUseList(cbxUseList->Checked());
}

void TfrmBaseInputFloat::OutputResult(TOutputNumberRec& Value) const
{
    // Before AcceptParams there is no range to read, and Value stays as it is.
    if (!FParams) return;
    const bool asInteger = FParams->FAsInteger;
    if (cbxUseList->Checked()) {
        // The result comes from the shown text and so has only the shown digits. A text that does
        // not convert leaves Value as it came in, and the clamp below still applies to it.
        const QString text = cmbValues->Text();
        if (asInteger) {
            qint64 v = 0;
            if (TConvertUtils::TryStrToInt64(text, &v)) Value.I = v;
        } else {
            double v = 0;
            if (TConvertUtils::TryStrToFloat(text, &v)) Value.F = v;
        }
    } else if (asInteger) {
        Value.I = seValue->Value();
    } else {
        Value.F = seValue->FloatValue();
    }
    const double first = FParams->GetRangeValue(0);
    const double last = FParams->GetRangeValue(-1);
    if (asInteger) {
        const std::int64_t lo = uBaseInputFloat_impl::RoundToInt(std::min(first, last));
        const std::int64_t hi = uBaseInputFloat_impl::RoundToInt(std::max(first, last));
        Value.I = std::clamp(Value.I, lo, hi);
    } else {
        // Rounding for display can step over the end: for 0 to 2/3 with two digits the last item
        // reads "0.67" and is pulled back to 0.666... here. The min and max also meet std::clamp's
        // demand that the lower limit is not above the upper.
        Value.F = std::clamp(Value.F, std::min(first, last), std::max(first, last));
    }
}

bool InputFloatSmart(const QString& ACaption, TOutputNumberRec* PValue, double Start, double Step, int Count,
                     int AccDigits, bool AsInteger, bool UseList, const TStrStrFunc& LangFunc)
{
    if (!PValue) return false;
    auto form = std::make_unique<TfrmBaseInputFloat>(nullptr);
    form->SetCaption(ACaption);
    TInputFloatParams params;
    params.Init(Start, Step, Count, AccDigits, AsInteger, UseList, LangFunc);
    // The incoming value selects the first shown item or fills the spin edit, so it must be set
    // before the call. The form keeps the address of this local, which stays valid through
    // OutputResult.
    form->AcceptParams(&params, *PValue);
    if (form->ShowModal() != mrOk) return false;
    form->OutputResult(*PValue);
    return true;
}
