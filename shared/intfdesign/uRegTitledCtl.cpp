/*
 * Keeps a title label in step with the control it belongs to. Changes of parent, bounds, caption,
 * position or spacing end in AdjustTitle, which leaves the geometry to SetEditLabelPosition. The
 * label is held in a QPointer, so if something else deletes it the pointer turns null and the
 * methods skip the label.
 */
#include "uRegTitledCtl.h"

#include "ExtCtrlsExt.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "uRegCommon.h"

template <class TControlBase>
TRegTitledCtl<TControlBase>::TRegTitledCtl(QObject* AOwner, int LabelSpacing)
    : TControlBase(AOwner), fEditLabel(new TBoundLabel(nullptr)), fLabelSpacing(LabelSpacing)
{
    // The label is a part of the control, not a component of the page: it goes with the control.
    fEditLabel->SetFocusControl(this);
}

template <class TControlBase> TRegTitledCtl<TControlBase>::~TRegTitledCtl()
{
    // Does nothing when the label is already gone, since the QPointer is null then.
    delete fEditLabel.data();
}

template <class TControlBase> void TRegTitledCtl<TControlBase>::SetLabelPosition(TLabelPosition Value)
{
    fLabelPosition = Value;
    AdjustTitle();
}

template <class TControlBase> void TRegTitledCtl<TControlBase>::SetLabelSpacing(int Value)
{
    fLabelSpacing = Value;
    AdjustTitle();
}

template <class TControlBase> void TRegTitledCtl<TControlBase>::SetParent(TWinControl* AParent)
{
    TControlBase::SetParent(AParent);
    if (!fEditLabel) return;
    fEditLabel->SetParent(AParent);
    // A null parent does not count as the first one. Later moves skip FirstParented, so a title
    // hidden through SetTitleVisible stays hidden when the control changes parent.
    if (AParent && !fParented) {
        fParented = true;
        FirstParented();
    }
    AdjustTitle();
}

template <class TControlBase> void TRegTitledCtl<TControlBase>::FirstParented()
{
    // Needs no null test, because SetParent calls it only after checking the label.
    fEditLabel->SetVisible(this->Visible());
}

template <class TControlBase>
void TRegTitledCtl<TControlBase>::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    TControlBase::SetBounds(ALeft, ATop, AWidth, AHeight);
    AdjustTitle();
}

template <class TControlBase> void TRegTitledCtl<TControlBase>::SetEnabled(bool Value)
{
    TControlBase::SetEnabled(Value);
    if (fEditLabel) fEditLabel->SetEnabled(Value);
}

template <class TControlBase> void TRegTitledCtl<TControlBase>::AdjustTitle()
{
    if (!fEditLabel) return;
    SetEditLabelPosition(this, fEditLabel, TitleAlignment(), fLabelSpacing, fLabelPosition, fLabelPosition);
}

template <class TControlBase> QString TRegTitledCtl<TControlBase>::GetTitle()
{
    return fEditLabel ? fEditLabel->Caption() : QString();
}

template <class TControlBase> void TRegTitledCtl<TControlBase>::SetTitle(const QString& Value)
{
    if (!fEditLabel) return;
    fEditLabel->SetCaption(Value);
    AdjustTitle();
}

template <class TControlBase> void TRegTitledCtl<TControlBase>::SetTitleVisible(bool Value)
{
    if (fEditLabel) fEditLabel->SetVisible(Value);
}

template <class TControlBase> QRect TRegTitledCtl<TControlBase>::GetUnionRect()
{
    QRect r = this->BoundsRect();
    // Both rectangles are in the shared parent's coordinates; a label without a parent has no
    // place there. A control at (50,10) sized 100x20 and a label at (10,12) sized 35x15 give
    // (10,10) sized 140x20. A hidden label still counts.
    if (fEditLabel && fEditLabel->Parent()) r = r.united(fEditLabel->BoundsRect());
    return r;
}

// The member definitions are visible only here, so a value control built on another base class
// needs its own line or it will not link.
template class TRegTitledCtl<TCheckBox>;
template class TRegTitledCtl<TComboBox>;
template class TRegTitledCtl<TJvSpinEdit>;
template class TRegTitledCtl<TPaintBox>;
