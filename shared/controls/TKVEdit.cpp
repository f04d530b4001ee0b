#include "TKVEdit.h"

#include "TEncoding.h"
#include "TMBReg.h"
#include "uDBAutoFill.h"
#include "uKVCaptionLabel.h"
#include "uKVEditorState.h"

TKVEdit::TKVEdit(QObject* AOwner) : TEdit(AOwner), fBinding(this), fCaption(new TKVCaptionLabel(this))
{
    SetEnabled(false);
}

TKVEdit::~TKVEdit()
{
    fBinding.Unbind();
}

void TKVEdit::SetRegName(const QString& Value)
{
    fRegName = Value;
    fCaption->SetText(Value);
}

bool TKVEdit::ShowRegCaption() const
{
    return fCaption->Shown();
}

void TKVEdit::SetShowRegCaption(bool Value)
{
    fCaption->SetShown(Value);
}

TLabel* TKVEdit::RegCaption() const
{
    return fCaption->Label();
}

int TKVEdit::RegCaptionIdent() const
{
    return fCaption->Ident();
}

void TKVEdit::SetRegCaptionIdent(int Value)
{
    fCaption->SetIdent(std::clamp(Value, 0, 255));
}

TLabelPosition TKVEdit::RegCaptionPosition() const
{
    return fCaption->Position();
}

void TKVEdit::SetRegCaptionPosition(TLabelPosition Value)
{
    fCaption->SetPosition(Value);
}

void TKVEdit::SetRegTypeInfo(const TMBReg& Reg)
{
    if (Reg.RegType() == rtStr) {
        SetMaxLength(Reg.Count() * Reg.BytesInOneReg());
        fCaption->SetText(Reg.Caption());
    }
    if (OnRegTypeInfo) OnRegTypeInfo(this, Reg);
}

void TKVEdit::SetRegValue(const TMBReg& Reg)
{
    SetEnabled(true);
    bool isChange = false;
    if (OnRegValue) OnRegValue(this, Reg, isChange);
    if (fShowRegValue && !isChange) {
        fRegValue = Reg.ValueStr();
        SetText(fRegValue);
    }
    KVEditorState::SetBold(this, IsValueChange());
}

bool TKVEdit::IsValueChange() const
{
    return Text() != fRegValue;
}

void TKVEdit::Change()
{
    TEdit::Change();
    KVEditorState::SetBold(this, IsValueChange());
}

void TKVEdit::WriteToDev()
{
    if (!IsValueChange()) return;
    TMBReg* reg = fBinding.FindReg(fRegName);
    if (!reg) return;
    bool isChange = false;
    TBytes bytes;
    if (OnWrite) bytes = OnWrite(this, *reg, isChange);
    if (!isChange) {
        if (reg->RegType() != rtStr) return;
        const int size = reg->CountInByte();
        QString text = Text();
        if (text.size() > size) {
            text.truncate(size);
            SetText(text);
        }
        bytes = TEncoding::ANSI()->GetBytes(text);
        bytes.truncate(size);
        bytes.append(QByteArray(size - bytes.size(), ' '));
    }
    MBLetterAutoFill()->WriteReg(reg, 0, bytes);
}

int TKVEdit::MBWidth() const
{
    return Width() + fCaption->SideWidth();
}

void TKVEdit::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    TEdit::SetBounds(ALeft, ATop, AWidth, AHeight);
    fCaption->Place();
}

void TKVEdit::SetParent(TWinControl* AParent)
{
    TEdit::SetParent(AParent);
    fCaption->Follow();
}

void TKVEdit::SetVisible(bool Value)
{
    TEdit::SetVisible(Value);
    fCaption->Follow();
}

void TKVEdit::SetEnabled(bool Value)
{
    TEdit::SetEnabled(Value);
    fCaption->Follow();
}
