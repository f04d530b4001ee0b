/*
 * Carries the behaviour shared by the register editors: the caption label that follows the
 * control, and the write of a changed value to the device. WriteToDev gathers the bytes, WriteSent
 * makes the shown value count as the device's, and WriteAnswered closes the write, giving the old
 * value back on failure. fWritePending links the last two, so one write is settled once.
 */
#include "uKVRegEditor.h"

#include "Spin.h"
#include "StdCtrls.h"
#include "TMBReg.h"
#include "uDBAutoFill.h"
#include "uKVCaptionLabel.h"

#include <algorithm>

template <class TControlBase>
TKVRegEditor<TControlBase>::TKVRegEditor(QObject* AOwner)
    : TControlBase(AOwner), fBinding(this), fCaption(new TKVCaptionLabel(this))
{}

template <class TControlBase> TKVRegEditor<TControlBase>::~TKVRegEditor()
{
    // Both partners forget the editor before any of it is freed.
    fBinding.Unbind();
}

template <class TControlBase> void TKVRegEditor<TControlBase>::SetRegName(const QString& Value)
{
    fRegName = Value;
    fCaption->SetText(Value);
}

template <class TControlBase> bool TKVRegEditor<TControlBase>::ShowRegCaption() const
{
    return fCaption->Shown();
}

template <class TControlBase> void TKVRegEditor<TControlBase>::SetShowRegCaption(bool Value)
{
    fCaption->SetShown(Value);
}

template <class TControlBase> TLabel* TKVRegEditor<TControlBase>::RegCaption() const
{
    return fCaption->Label();
}

template <class TControlBase> int TKVRegEditor<TControlBase>::RegCaptionIdent() const
{
    return fCaption->Ident();
}

template <class TControlBase> void TKVRegEditor<TControlBase>::SetRegCaptionIdent(int Value)
{
    // 300 is stored as 255 and -5 as 0.
    fCaption->SetIdent(std::clamp(Value, 0, 255));
}

template <class TControlBase> TLabelPosition TKVRegEditor<TControlBase>::RegCaptionPosition() const
{
    return fCaption->Position();
}

template <class TControlBase> void TKVRegEditor<TControlBase>::SetRegCaptionPosition(TLabelPosition Value)
{
    fCaption->SetPosition(Value);
}

template <class TControlBase> void TKVRegEditor<TControlBase>::WriteToDev()
{
    if (!IsValueChange()) return;
    TMBReg* reg = BoundReg();
    if (!reg) return;
    bool isChange = false;
    TBytes bytes;
    if (OnWrite) bytes = OnWrite(this, *reg, isChange);
    // Bytes returned by OnWrite count only when it sets isChange; otherwise they are replaced
    // here. A handler that sets the flag and returns nothing stops the write.
    if (!isChange) bytes = RegBytes(*reg);
    if (bytes.isEmpty()) return;
    // Taken before the write: an emulated reply may come back inside it.
    WriteSent();
    bool sent = false;
    try {
        sent = MBLetterAutoFill()->WriteReg(reg, 0, bytes) > 0;
    } catch (...) {
        // Gives the old value back before the exception travels on, so the editor does not show an
        // unsent value as saved.
        WriteAnswered(false);
        throw;
    }
    // A write the line never took (closed meanwhile) leaves the value a change.
    if (!sent) WriteAnswered(false);
}

template <class TControlBase> void TKVRegEditor<TControlBase>::WriteSent()
{
    AdoptShownValue();
    fWritePending = true;
}

template <class TControlBase> void TKVRegEditor<TControlBase>::WriteAnswered(bool Confirmed)
{
    // Ignores an answer with no write open. When a reply inside WriteReg has already settled the
    // write, a later WriteAnswered(false) changes nothing.
    if (!fWritePending) return;
    fWritePending = false;
    if (!Confirmed) RestoreDeviceValue();
}

template <class TControlBase> int TKVRegEditor<TControlBase>::MBWidth() const
{
    return this->Width() + fCaption->SideWidth();
}

template <class TControlBase>
void TKVRegEditor<TControlBase>::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // The control moves first, because the label is placed beside its new bounds.
    TControlBase::SetBounds(ALeft, ATop, AWidth, AHeight);
    fCaption->Place();
}

template <class TControlBase> void TKVRegEditor<TControlBase>::SetParent(TWinControl* AParent)
{
    TControlBase::SetParent(AParent);
    fCaption->Follow();
}

template <class TControlBase> void TKVRegEditor<TControlBase>::SetVisible(bool Value)
{
    TControlBase::SetVisible(Value);
    fCaption->Follow();
}

template <class TControlBase> void TKVRegEditor<TControlBase>::SetEnabled(bool Value)
{
    TControlBase::SetEnabled(Value);
    fCaption->Follow();
}

// The control classes the register editors are built on.
template class TKVRegEditor<TEdit>;
// Since the member definitions are visible only here, an editor on another control class needs its
// own line, or linking fails.
template class TKVRegEditor<TJvSpinEdit>;
template class TKVRegEditor<TJvComboBox>;
