/*
 * Edits a text register and shows in bold when its text differs from the value last taken from the
 * device. SetRegValue stores that value, Change compares against it, and RegBytes encodes the text
 * for writing. AdoptShownValue and RestoreDeviceValue form a pair that accepts the shown text and
 * takes that back.
 */
#include "TKVEdit.h"

#include "TEncoding.h"
#include "TMBReg.h"
#include "uKVCaptionLabel.h"
#include "uKVEditorState.h"

TKVEdit::TKVEdit(QObject* AOwner) : TKVRegEditor<TEdit>(AOwner)
{
    SetEnabled(false);
}

void TKVEdit::SetRegTypeInfo(const TMBReg& Reg)
{
    if (Reg.RegType() == rtStr) {
        SetMaxLength(Reg.Count() * Reg.BytesInOneReg());
        CaptionLabel()->SetText(Reg.Caption());
    }
    if (OnRegTypeInfo) OnRegTypeInfo(this, Reg);
}

void TKVEdit::SetRegValue(const TMBReg& Reg)
{
    SetEnabled(true);
    bool isChange = false;
    if (OnRegValue) OnRegValue(this, Reg, isChange);
    if (fShowRegValue && !isChange) {
        // Stored before SetText, so a Change raised by it already compares equal.
        fRegValue = Reg.ValueStr();
        SetText(fRegValue);
    }
    KVEditorState::SetBold(this, IsValueChange());
}

bool TKVEdit::IsValueChange() const
{
    return Text() != fRegValue;
}

void TKVEdit::AdoptShownValue()
{
    // Kept so that RestoreDeviceValue can bring the old value back.
    fValueBeforeWrite = fRegValue;
    fRegValue = Text();
    KVEditorState::SetBold(this, IsValueChange());
}

void TKVEdit::RestoreDeviceValue()
{
    fRegValue = fValueBeforeWrite;
    KVEditorState::SetBold(this, IsValueChange());
}

void TKVEdit::Change()
{
    TEdit::Change();
    KVEditorState::SetBold(this, IsValueChange());
}

TBytes TKVEdit::RegBytes(const TMBReg& Reg)
{
    if (Reg.RegType() != rtStr) return {};
    const int size = Reg.CountInByte();
    QString text = Text();
    if (text.size() > size) {
        text.truncate(size);
        SetText(text);
    }
    TBytes bytes = TEncoding::ANSI()->GetBytes(text);
    bytes.truncate(size);
    // A 4-byte register with "AB" gets two trailing spaces.
    bytes.append(QByteArray(size - bytes.size(), ' '));
    return bytes;
}
