/*
 * Ties a spin edit to a number in a register buffer, in both directions. SetOutlook turns a
 * description into value type, limits, step and decimals. RefreshOutlook reads fMemRec by way of
 * fInfoRec into fDataRec and shows it; Change takes an edited value back the same way and tells
 * the clients. The fShowing counter keeps the two directions apart: while it is not zero, a value
 * set by code runs no change cycle. A sender can also drive the field through ApplyServerChange.
 * Display and change both leave the buffer alone until fMemRec is ready.
 */
#include "uRegNumber.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "TStrings.h"
#include "uDataProcs.h"
#include "uPropUtils.h"
#include "uRegCommon.h"
#include "uRegCtlBinding.h"
#include "uRegCtlUtils.h"
#include "uRegIniList.h"

#include <QEvent>
#include <cmath>

TRegNumber::TRegNumber(QObject* AOwner)
    : TRegTitledCtl<TJvSpinEdit>(AOwner, 3), TRegSenderLink(this, adNone), TRegClientList(this)
{
    // Until the manager first loads the field, values set to it run no change cycle.
    fChangeAttached = false;
    // The spin edit neither checks nor crops: a value out of range is reported when the field is left.
    SetCheckMinValue(false);
    SetCheckMaxValue(false);
    ClearReadyState();
    // The keyboard focus sits in the inner editor, so its FocusOut reaches DoExit by way of this
    // filter.
    if (QWidget* ed = Editor()) ed->installEventFilter(this);
}

TRegNumber::~TRegNumber()
{
    LeaveSender();
    ReleaseClients();
}

// --- properties and title ---

bool TRegNumber::TitleVisible() const
{
    return fEditLabel && fEditLabel->Visible();
}

void TRegNumber::SetShowTitle(bool v)
{
    // The wish is stored in design mode too, where the label is left as it is; FirstParented reads
    // it as well.
    fShowTitle = v;
    if (!DesignMode()) SetTitleVisible(v);
}

bool TRegNumber::DesignMode() const
{
    return GetDesignModeOfControl(this);
}

void TRegNumber::SetDesignMode(bool Value)
{
    SetDesignModeOfControl(this, Value);
    if (fEditLabel) SetDesignModeOfControl(fEditLabel, Value);
}

void TRegNumber::FirstParented()
{
    // A hidden field hides its title even in design mode, because Visible() must hold in both
    // cases.
    fEditLabel->SetVisible(Visible() && (fShowTitle || DesignMode()));
}

// --- description ---

bool TRegNumber::AcceptSelectionRec(const TSelectionRec& Rec)
{
    AcceptSelectionList(Rec, [this](TStrings* List) { SetOutlook(List); });
    return false;
}

bool TRegNumber::SetOutlook(TStrings* List)
{
    TRegIniList ini;
    if (!ReadDescription(ini, List, fWaitForIdent, fErrorMessage)) return false;
    TRegNumberParams params;
    if (!ini.ExportFloatParams(params)) {
        fErrorMessage = QStringLiteral("Bad Float Params");
        return false;
    }
    TakeItemPlace(ini, fTemplateRec, fInfoRec);
    {
        // New limits may make the spin edit adjust its value; the guard keeps that from reaching
        // the buffer as if the user had typed it.
        TShowGuard guard(fShowing);
        // Without decimals the limits become whole numbers: MinVal 0.4 and MaxVal 99.6 give 0 and
        // 100.
        if (params.PrecVal <= 0) {
            SetValueType(vtInteger);
            SetMinValue(std::round(params.MinVal));
            SetMaxValue(std::round(params.MaxVal));
            SetIncrement(std::round(params.IncVal));
        } else {
            SetValueType(vtFloat);
            SetMinValue(params.MinVal);
            SetMaxValue(params.MaxVal);
            SetIncrement(params.IncVal);
            SetDecimal(params.PrecVal);
        }
    }
    fInfoRec.fi.FracSize = std::uint8_t(params.DecimPart);
    fInfoRec.DataType = dtFloat;
    fInfoRec.BitIndex = 0;
    // The lower bound is applied before the cast, since -1 would wrap to 255 in eight bits.
    fInfoRec.fi.FloatDigits = std::uint8_t(std::max(0, params.PrecVal));
    fInfoRec.fi.MaxValue = params.MaxVal;
    SetTitle(GetNumCaption(ini.GetItemCaption(), params));
    // The answer is false on success as well; a refused parameter set is told by fErrorMessage.
    return false;
}

// --- load, change, save, cancel ---

void TRegNumber::PrepareBinding()
{
    // An offset that cannot be computed names the field it belongs to.
    try {
        TRegBoundValue::PrepareBinding();
    } catch (const Exception& e) {
        throw Exception(e.Message() + QStringLiteral(" in ") + Name());
    }
    // Filled after the base call from what the spin edit holds now, so a field set up without
    // SetOutlook has these entries too.
    fInfoRec.DataType = dtFloat;
    fInfoRec.BitIndex = -1;
    fInfoRec.fi.FloatDigits = std::uint8_t(std::max(0, Decimal()));
    fInfoRec.fi.MaxValue = MaxValue();
}

void TRegNumber::ReloadChanged()
{
    // A reload that changed the value runs the change cycle even while the manager loads.
    const bool attached = fChangeAttached;
    fChangeAttached = true;
    Change();
    fChangeAttached = attached;
}

void TRegNumber::RefreshOutlook()
{
    // Until the buffer is ready the field keeps what it shows.
    if (!fMemRec.Ready()) return;
    MemToDataVar(fMemRec, fInfoRec, fDataRec);
    // Integer fields show whole numbers; fractions are rounded to the shown digits.
    if (fInfoRec.fi.FracSize == 0) fDataRec.VFloat = std::round(fDataRec.VFloat);
    ShowValue(fDataRec.VFloat);
}

void TRegNumber::ShowValue(double Value)
{
    TShowGuard guard(fShowing);
    SetValue(Value);
}

void TRegNumber::Change()
{
    // The buffer is written before NotifyClients, so a client that reads it in turn finds the new
    // value. The inherited Change runs even when this block is skipped.
    if (fShowing == 0 && fChangeAttached) {
        fDataRec.Clear();
        fDataRec.VFloat = Value();
        if (fMemRec.Ready()) DataToMemVar(fDataRec, fInfoRec, fMemRec);
        NotifyClients(2);
        InvokeDefChangeEvent(this);
        if (fOnControlChange.Assigned()) fOnControlChange(this);
    }
    TJvSpinEdit::Change();
}

void TRegNumber::Save()
{
    // A value mirroring its sender is not written.
    if (fDataSender && fApplyDataType == adFloat) return;
    // Sets the editor's own value again under the guard, so SaveBound follows without another
    // change cycle.
    ShowValue(Value());
    SaveBound();
}

void TRegNumber::Cancel()
{
    // ShowValue holds Change back, so the old value must be put into the buffer here; otherwise
    // the field would show fPrevData while the buffer kept the edit.
    fDataRec = fPrevData;
    ShowValue(fDataRec.VFloat);
    if (fMemRec.Ready()) DataToMemVar(fDataRec, fInfoRec, fMemRec);
}

// --- range ---

int TRegNumber::RangeState() const
{
    // The limits themselves are in range: with 0 to 100, a value of 100 gives 0, 100.5 gives 1 and
    // -0.5 gives -1.
    const double v = Value();
    if (v > MaxValue()) return 1;
    if (v < MinValue()) return -1;
    return 0;
}

void TRegNumber::DoExit()
{
    if (RangeState() != 0 && fOutOfRangeEvent.Assigned()) fOutOfRangeEvent(this);
}

bool TRegNumber::eventFilter(QObject* watched, QEvent* event)
{
    // DoExit does not consume the event; it goes on to the base class afterwards.
    if (event->type() == QEvent::FocusOut && watched == Editor()) Guarded([this] { DoExit(); });
    return TJvSpinEdit::eventFilter(watched, event);
}

// --- tokens and senders ---

bool TRegNumber::ApplyTokenNameAndValue(const QString& Text)
{
    if (!ApplyTokenEnabled()) return false;
    // An empty result leaves the tokens as they were and the answer is still true; false means
    // there were no token values to begin with.
    const QString values = BuildTokenValue(fTemplateRec.TokenSizeStr, fTemplateRec.TokenValueStr, Text);
    if (!values.isEmpty()) {
        fTemplateRec.TokenValueStr = values;
        ClearReadyState();
    }
    return true;
}

void TRegNumber::ReloadWithNewTokenValue(const QString& Value)
{
    if (Value == fTemplateRec.TokenValueStr) return;
    // The current value belongs to the element the old tokens name, so it is saved before they are
    // replaced.
    Save();
    fTemplateRec.TokenValueStr = Value;
    ClearReadyState();
    if (auto* mgr = qobject_cast<IControlManager*>(fManager.data()))
        if (mgr->UpdateControl(this, 201, 0) < 0)
            throw Exception(QStringLiteral("TRegCombo.LoadWithManager: Failed to do lazy load"));
}

void TRegNumber::AcceptIndexValue(int Value)
{
    if (fApplyDataType == adToken && Value >= 0)
        ReloadWithNewTokenValue(ReplaceLastTokenValue(fTemplateRec.TokenValueStr, Value));
}

void TRegNumber::ApplyServerChange()
{
    if (fApplyDataType == adNone || !fDataSender) return;
    auto* list = qobject_cast<IListable*>(fDataSender.data());
    // A sender that is no list counts as -1, which the index-driven cases skip; adFloat and adText
    // read a property of the sender and need no index.
    const int idx = list ? list->GetCurIndex() : -1;
    switch (fApplyDataType) {
    case adEnabled:
    case adVisible:
        if (idx >= 0) SetApplyDataTypeForControl(this, idx, fApplyDataType, nullptr);
        break;
    case adFloat: {
        const QVariant v = GetObjPropValue(fDataSender.data(), QStringLiteral("Value"));
        // Set without TShowGuard, so an attached field runs its change cycle and passes the value
        // on to its own clients.
        if (!v.isNull()) SetValue(v.toDouble());
        break;
    }
    case adText: {
        const QVariant v = GetObjPropValue(fDataSender.data(), QStringLiteral("Text"), QChar(), true);
        if (!v.isNull()) SetText(v.toString());
        break;
    }
    case adToken:
        if (fManager && idx >= 0) AcceptIndexValue(idx);
        break;
    default:
        break;
    }
}
