#pragma once

#include "VclTypes.h"
#include "uKVControlsLib.h"

class TKVCaptionLabel;
class TLabel;
class TWinControl;

// What every register editor does the same way, whatever platform control it is built on: the binding to
// the register group and the database fill, the register name and the caption label beside the editor
// (which follows the editor's place, parent, visibility and enabled state), the room it takes, and the
// path that writes the shown value back to the device. The editor itself reads register types and values
// and turns its value into bytes; it declares the published properties (moc reads them from the editor's
// own class) and lists the interfaces in Q_INTERFACES.
//
// The member definitions are in uKVRegEditor.cpp, instantiated there for each control class an editor
// is built on.
template <class TControlBase>
class TKVRegEditor : public TControlBase, public IMBAutoFill, public IMBWrite, public IMBSize
{
public:
    explicit TKVRegEditor(QObject* AOwner);
    ~TKVRegEditor() override;
    TKVRegEditor(const TKVRegEditor&) = delete;
    TKVRegEditor& operator=(const TKVRegEditor&) = delete;

    QString RegName() const { return fRegName; }
    void SetRegName(const QString& Value);
    TMBLetterAutoFill* MBLetterAutoFill() const { return fBinding.Letter(); }
    void SetMBLetterAutoFill(TMBLetterAutoFill* Value) { fBinding.SetLetter(Value); }
    TDBMBRegsAutoFill* MBRegsAutoFill() const { return fBinding.Fill(); }
    void SetMBRegsAutoFill(TDBMBRegsAutoFill* Value) { fBinding.SetFill(Value); }
    bool ShowRegCaption() const;
    void SetShowRegCaption(bool Value);
    TLabel* RegCaption() const;
    int RegCaptionIdent() const;
    // Kept within 0..255.
    void SetRegCaptionIdent(int Value);
    TLabelPosition RegCaptionPosition() const;
    void SetRegCaptionPosition(TLabelPosition Value);

    // IMBAutoFill
    QString MBRegNames() const override { return fRegName; }
    void SetRegNames(const QString& Value) override { SetRegName(Value); }
    // IMBWrite: the editor's own bytes (RegBytes) unless OnWrite says it has done the job; nothing is sent
    // without a change, without the register in the bound group, or for no bytes.
    // The shown value counts as the device's from the write on; a refused or unanswered write makes it
    // a change again, so only a failed save keeps the page asking.
    void WriteToDev() override;
    void WriteAnswered(bool Confirmed) override;
    // The shown value goes to the device in a write made for it elsewhere (a bit of a register shared
    // with other controls), as with WriteToDev's own write: called before that write, and followed by
    // WriteAnswered(false) when the line took none.
    void WriteSent();
    int GetRegBitNumber() const override { return -1; }
    std::uint32_t GetRegValue() const override { return 0; }
    // IMBSize
    int MBWidth() const override;

    // The caption label follows the editor's place, parent, visibility and enabled state.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void SetParent(TWinControl* AParent) override;
    void SetVisible(bool Value) override;
    void SetEnabled(bool Value) override;

    TMBRegEvent OnRegTypeInfo;
    TMBRegWithChangeEvent OnRegValue;
    TMBWriteEvent OnWrite;

protected:
    // The bytes that write the shown value into Reg; empty for nothing to write.
    virtual TBytes RegBytes(const TMBReg& Reg) = 0;
    // The shown value taken as the device's while its write is on the way; given back when it fails.
    virtual void AdoptShownValue() = 0;
    virtual void RestoreDeviceValue() = 0;
    // The bound group's register of this editor's first name; nullptr when unbound or absent.
    TMBReg* BoundReg() const { return fBinding.FindReg(fRegName); }
    TKVCaptionLabel* CaptionLabel() const { return fCaption; }

private:
    TKVControlBinding fBinding;
    TKVCaptionLabel* fCaption; // a child of the editor, freed with it
    QString fRegName;
    bool fWritePending = false;
};
