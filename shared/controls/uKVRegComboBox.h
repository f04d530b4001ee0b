#pragma once

#include "MBRegTypes.h"
#include "StdCtrls.h"
#include "uKVRegEditor.h"

#include <QPointer>

class TMBLetter;

class TMBRegTypeBin;
class TMBRegTypeList;

Q_MOC_INCLUDE("uDBAutoFill.h")

// A drop-down list of a list register, of one bit of a bit-field register or of one field of a bit
// structure. Each item carries the value it stands for. The fill, the selection and the bytes are the
// same for every register combo box; the families' boxes differ only in what the constructor gives: the
// bit a new box edits, whether OnRegValue may take a value over, and the texts of the two write errors.
class TKVRegComboBox : public TKVRegEditor<TJvComboBox>
{
    Q_OBJECT
    Q_INTERFACES(IMBAutoFill IMBWrite IMBSize)
    Q_PROPERTY(QString RegName READ RegName WRITE SetRegName)
    Q_PROPERTY(TMBLetterAutoFill* MBLetterAutoFill READ MBLetterAutoFill WRITE SetMBLetterAutoFill)
    Q_PROPERTY(TDBMBRegsAutoFill* MBRegsAutoFill READ MBRegsAutoFill WRITE SetMBRegsAutoFill)
    Q_PROPERTY(bool ShowRegCaption READ ShowRegCaption WRITE SetShowRegCaption)
    Q_PROPERTY(TLabel* RegCaption READ RegCaption)
    Q_PROPERTY(int RegCaptionIdent READ RegCaptionIdent WRITE SetRegCaptionIdent)
    Q_PROPERTY(Vcl::TLabelPosition RegCaptionPosition READ RegCaptionPosition WRITE SetRegCaptionPosition)
    Q_PROPERTY(int BitNumber READ BitNumber WRITE SetBitNumber)
    Q_PROPERTY(bool HiFirst READ HiFirst WRITE SetHiFirst)
    Q_PROPERTY(bool UseMask READ UseMask WRITE SetUseMask)
    Q_PROPERTY(QString RegCaptionMask READ RegCaptionMask WRITE SetRegCaptionMask)
public:
    // Writes Bytes into Reg through Letter for Boxes, whose bits the bytes carry: the boxes' values count as
    // the device's while the write is on the way, as with an editor's own write, and stay changes when the
    // line took no write.
    static void WriteBitsOf(const QList<QPointer<TKVRegComboBox>>& Boxes, TMBLetter* Letter, TMBReg* Reg,
                            const TBytes& Bytes);

    struct TOptions
    {
        int BitNumber = -1;      // the bit a new box edits
        bool FireRegValue = true; // OnRegValue sees each value first and may keep it from the box
    };

    // Showing the label takes the register's caption when the bound group has the register.
    void SetShowRegCaption(bool Value);
    int BitNumber() const { return fBitNumber; }
    void SetBitNumber(int Value) { fBitNumber = Value; }
    bool HiFirst() const { return fHiFirst; }
    void SetHiFirst(bool Value) { fHiFirst = Value; }
    bool UseMask() const { return fUseMask; }
    void SetUseMask(bool Value) { fUseMask = Value; }
    QString RegCaptionMask() const { return fRegCaptionMask; }
    void SetRegCaptionMask(const QString& Value) { fRegCaptionMask = Value; }

    // The register type the items were filled for.
    TRegType ItemsRegType() const { return fRegType; }
    // The value the selected item carries; -1 without a selection.
    int SelectedValue() const;
    // The bound register's value as this control reads it: a list value, the bit (0 or 1), or -1.
    virtual int RegValue() const;

    // IMBAutoFill
    void SetRegTypeInfo(const TMBReg& Reg) override;
    void SetRegValue(const TMBReg& Reg) override;
    // IMBWrite
    bool IsValueChange() const override;
    int GetRegBitNumber() const override { return fBitNumber; }
    std::uint32_t GetRegValue() const override { return std::uint32_t(SelectedValue()); }

protected:
    TKVRegComboBox(QObject* AOwner, const TOptions& Options);

    // The texts of the two bit errors of a write.
    virtual QString MaxBitNumberError() const;
    virtual QString BitNumberRangeError(int Top) const;
    // The selected list value in the register's bytes, or the register's bytes with the bit set to the
    // selection; none for other registers.
    TBytes RegBytes(const TMBReg& Reg) override;
    void AdoptShownValue() override;
    void RestoreDeviceValue() override;

private:
    void FillList(const TMBRegTypeList* Type, const QString& Caption);
    void FillBits(const TMBRegTypeBin* Type, int Bit, const QString& Caption);
    void FillStructur(const TMBReg& Reg);
    void SelectListValue(int Value);
    void SelectBitValue(int Value);
    void ShowBitColor();
    void EditChanged();
    int IndexOfValue(int Value) const;

    bool fFireRegValue;
    int fBitNumber;
    bool fHiFirst = false;
    bool fUseMask = false;
    QString fRegCaptionMask = QStringLiteral("@BitStr");
    TRegType fRegType = rtNone;
    int fRegValue = -1; // the value last received from the device
    int fValueBeforeWrite = -1;
};
