/*
 * Presents one register value, one bit or one field of a bit structure as a drop-down choice, and
 * turns the choice back into register bytes. SetRegTypeInfo fills the items, each with its integer
 * attached; SetRegValue then selects the item that carries the received value, so the fill has to
 * come first. fRegValue ties reading and writing together: it holds the value counted as the
 * device's, and a selection that differs from it is an unsaved change, shown bold.
 */
#include "uKVRegComboBox.h"

#include "ExceptionGuard.h"
#include "MBExceptions.h"
#include "TMBLib.h"
#include "TMBReg.h"
#include "TMBTypeInfo.h"
#include "uKVCaptionLabel.h"
#include "uKVEditorState.h"
#include "uMBLetters.h"

#include <QComboBox>
#include <QScopeGuard>

TKVRegComboBox::TKVRegComboBox(QObject* AOwner, const TOptions& Options)
    : TKVRegEditor<TJvComboBox>(AOwner), fFireRegValue(Options.FireRegValue), fBitNumber(Options.BitNumber)
{
    SetStyle(csDropDownList);
    // Hooked to the Qt signal and not to OnChange, so clearing OnChange in SetRegValue does not
    // disconnect the marking done here.
    connect(ComboBox(), &QComboBox::currentIndexChanged, this, GuardedSlot([this](int) { EditChanged(); }));
}

void TKVRegComboBox::SetShowRegCaption(bool Value)
{
    TKVRegEditor<TJvComboBox>::SetShowRegCaption(Value);
    // Replaces the register name that SetRegName put on the label; without a bound register the
    // label keeps its text.
    if (Value)
        if (const TMBReg* reg = BoundReg()) CaptionLabel()->SetText(reg->Caption());
}

int TKVRegComboBox::SelectedValue() const
{
    const int i = ItemIndex();
    // An item may itself carry -1, so code that must recognise an empty selection also tests
    // ItemIndex(), as IsValueChange and SelectListValue do.
    return i >= 0 && i < Items()->Count() ? int(Items()->IntObjects(i)) : -1;
}

int TKVRegComboBox::IndexOfValue(int Value) const
{
    // With duplicate values the first item wins.
    for (int i = 0; i < Items()->Count(); ++i)
        if (int(Items()->IntObjects(i)) == Value) return i;
    return -1;
}

int TKVRegComboBox::RegValue() const
{
    const TMBReg* reg = BoundReg();
    if (!reg) return -1;
    if (reg->RegType() == rtList) return reg->ValueInt();
    if (reg->RegType() == rtBin && fBitNumber >= 0 && fBitNumber < 32)
        return TMBLib::BitFromCardinal(std::uint32_t(reg->ValueInt()), fBitNumber) ? 1 : 0;
    return -1;
}

void TKVRegComboBox::FillList(const TMBRegTypeList* Type, const QString& Caption)
{
    // Also set for a list field inside a structure, so EditChanged applies the on/off colours to
    // bit boxes only.
    fRegType = rtList;
    Items()->Clear();
    if (Type) {
        const TTypeDictionary& d = Type->Dictionary();
        // The dictionary's name is the number and its value the text: name "3" with value "Run"
        // gives an item "Run" carrying 3. A name that is no decimal number becomes 0.
        for (int i = 0; i < d.Count(); ++i)
            Items()->AddIntObject(d.ValueFromIndex(i), d.Names(i).toInt());
    }
    if (!Caption.isEmpty()) CaptionLabel()->SetText(Caption);
}

void TKVRegComboBox::FillBits(const TMBRegTypeBin* Type, int Bit, const QString& Caption)
{
    fRegType = rtBin;
    // Taken before the items change and set again after the refill, so the control keeps its size.
    const int height = Height();
    Items()->Clear();
    // A bit the dictionary does not name leaves the list empty; SelectBitValue then finds no item
    // and clears the selection.
    if (!Type || Type->Dictionary().IndexOfName(QString::number(Bit)) < 0) return;
    const QString bitName = Type->GetBitName(Bit);
    CaptionLabel()->SetText(fUseMask ? TKVControlsLib::ComboBoxMaskToStr(fRegCaptionMask, Caption, bitName) : bitName);
    // The attached 0 and 1 are what SelectBitValue looks up and ShowBitColor tests, whatever the
    // texts say.
    Items()->AddIntObject(Type->GetValue(Bit, false), 0);
    Items()->AddIntObject(Type->GetValue(Bit, true), 1);
    SetHeight(height);
}

void TKVRegComboBox::FillStructur(const TMBReg& Reg)
{
    Items()->Clear();
    TMBTypeInfo* info = Reg.TypeInfo();
    if (!info) return;
    // The first matching item wins. A list field must start exactly at fBitNumber, while a bit
    // field matches anywhere in its range: Offset 4 with Size 3 takes bits 4, 5 and 6. SetRegValue
    // repeats both conditions, and they must stay alike, or the items would come from one field
    // and the value from another.
    for (TMBRegTypeStructure* item : info->TypeStructurs()->ItemsByStructurName(Reg.RegTypeName())) {
        if (item->RegType() == rtList && item->Offset == fBitNumber) {
            FillList(info->TypeLists()->GetItemByName(item->RegTypeName), item->Caption);
            return;
        }
        if (item->RegType() == rtBin && item->Offset <= fBitNumber && fBitNumber < item->Offset + item->Size) {
            FillBits(info->TypeBins()->GetItemByName(item->RegTypeName), fBitNumber, item->Caption);
            return;
        }
    }
}

void TKVRegComboBox::SetRegTypeInfo(const TMBReg& Reg)
{
    // Runs before the fill, so a bit number or caption mask set by the handler already applies to
    // it.
    if (OnRegTypeInfo) OnRegTypeInfo(this, Reg);
    TMBTypeInfo* info = Reg.TypeInfo();
    switch (Reg.RegType()) {
    case rtList:
        FillList(info ? info->TypeLists()->GetItemByName(Reg.RegTypeName()) : nullptr, Reg.Caption());
        break;
    case rtBin:
        if (fBitNumber >= 0 && fBitNumber < Reg.CountInByte() * 8)
            FillBits(info ? info->TypeBins()->GetItemByName(Reg.RegTypeName()) : nullptr, fBitNumber, Reg.Caption());
        break;
    case rtStructur:
        FillStructur(Reg);
        break;
    default:
        break;
    }
}

void TKVRegComboBox::SelectListValue(int Value)
{
    // Stored before the index moves, because EditChanged compares the selection with it.
    fRegValue = Value;
    // An item that already carries the value stays selected, even when an earlier item has the
    // same value. The index is tested separately because SelectedValue() also gives -1 for no
    // selection, which would pass for a received -1.
    if (ItemIndex() < 0 || SelectedValue() != Value) {
        const int i = IndexOfValue(Value);
        if (i < 0) {
            // The device holds a value the list does not know: shown, not refused.
            KVEditorState::SetError(this, QString::number(Value));
            return;
        }
        SetItemIndex(i);
    }
    // A read-back of the chosen value ends the change.
    KVEditorState::SetBold(this, IsValueChange());
    KVEditorState::ClearError(this);
}

void TKVRegComboBox::SelectBitValue(int Value)
{
    fRegValue = Value;
    // An unknown value gives index -1, which clears the selection; IsValueChange is then false and
    // the colour stays as it was.
    SetItemIndex(IndexOfValue(Value));
    KVEditorState::SetBold(this, IsValueChange());
    ShowBitColor();
}

void TKVRegComboBox::ShowBitColor()
{
    const int v = SelectedValue();
    if (v == 0) SetColor(KVEditorState::BitOffColor);
    if (v == 1) SetColor(KVEditorState::BitOnColor);
}

void TKVRegComboBox::SetRegValue(const TMBReg& Reg)
{
    bool isChange = false;
    if (fFireRegValue && OnRegValue) OnRegValue(this, Reg, isChange);
    // A handler that took the value over ends the call here, with fRegValue and the selection
    // untouched.
    if (isChange) return;
    const int before = ItemIndex();
    // Selecting the device's value is no user's choice: the control's own change event stays quiet, and
    // OnChange is called once below when the selection moved.
    const TNotifyEvent onChange = OnChange();
    SetOnChange({});
    // Puts the handler back when a step below throws; the normal path does so itself before
    // calling it.
    const auto restore = qScopeGuard([&] { SetOnChange(onChange); });
    switch (Reg.RegType()) {
    case rtList:
        SelectListValue(Reg.ValueInt());
        break;
    case rtBin:
        if (fBitNumber >= 0 && fBitNumber < Reg.CountInByte() * 8)
            SelectBitValue(TMBLib::BitFromAr(Reg.DataAr(), fBitNumber, fHiFirst) ? 1 : 0);
        break;
    case rtStructur: {
        TMBTypeInfo* info = Reg.TypeInfo();
        // The value is handled as 32 bits, and shifting it by 32 or more is undefined in C++.
        if (!info || fBitNumber < 0 || fBitNumber > 31) break;
        std::uint32_t v = std::uint32_t(Reg.ValueInt());
        // Swaps the two low bytes and keeps the upper half: 0x1234 becomes 0x3412.
        if (!fHiFirst) v = (v & 0xFFFF0000u) | ((v & 0xFFu) << 8) | ((v >> 8) & 0xFFu);
        for (TMBRegTypeStructure* item : info->TypeStructurs()->ItemsByStructurName(Reg.RegTypeName())) {
            if (item->RegType() == rtList && item->Offset == fBitNumber) {
                // Size 32 needs its own case because 1u << 32 is undefined. For Size 3 the mask is
                // 7, so with fBitNumber 4 a value of 0x50 gives 5.
                const std::uint32_t mask = item->Size >= 32 ? 0xFFFFFFFFu : (1u << item->Size) - 1;
                SelectListValue(int((v >> fBitNumber) & mask));
                break;
            }
            if (item->RegType() == rtBin && item->Offset <= fBitNumber && fBitNumber < item->Offset + item->Size) {
                SelectBitValue(int((v >> fBitNumber) & 1u));
                break;
            }
        }
        break;
    }
    default:
        break;
    }
    SetOnChange(onChange);
    // Compares positions, so receiving the value already selected raises no event.
    if (ItemIndex() != before && onChange.Assigned()) onChange(this);
}

void TKVRegComboBox::EditChanged()
{
    KVEditorState::SetBold(this, IsValueChange());
    if (fRegType == rtBin) ShowBitColor();
}

bool TKVRegComboBox::IsValueChange() const
{
    // An empty selection is never a change, which keeps WriteToDev from sending anything for it.
    return ItemIndex() >= 0 && SelectedValue() != fRegValue;
}

void TKVRegComboBox::AdoptShownValue()
{
    // With 2 from the device and 5 selected, 2 is kept aside and 5 becomes fRegValue, so the bold
    // mark goes. A failed write brings 2 back through RestoreDeviceValue, and 5 is a change again.
    fValueBeforeWrite = fRegValue;
    if (ItemIndex() >= 0) fRegValue = SelectedValue();
    KVEditorState::SetBold(this, IsValueChange());
}

void TKVRegComboBox::RestoreDeviceValue()
{
    fRegValue = fValueBeforeWrite;
    KVEditorState::SetBold(this, IsValueChange());
}

TBytes TKVRegComboBox::RegBytes(const TMBReg& Reg)
{
    const int count = Reg.CountInByte();
    if (Reg.RegType() == rtList) {
        TBytes bytes(count, '\0');
        const std::uint32_t v = std::uint32_t(SelectedValue());
        // The lowest byte goes last: 0x0102 in a two-byte register gives 01 02. In registers over
        // four bytes the leading ones stay zero.
        for (int i = 0; i < count && i < 4; ++i)
            bytes[count - 1 - i] = char((v >> (8 * i)) & 0xFF);
        return bytes;
    }
    if (Reg.RegType() == rtBin) {
        const int last = count * 8 - 1;
        if (count > 4) throw Exception(MaxBitNumberError());
        if (fBitNumber < 0 || fBitNumber > last) throw Exception(BitNumberRangeError(last));
        // Starts from the register's present bytes, so the other bits are written back as they
        // were last known.
        TBytes bytes = Reg.DataAr();
        return TMBLib::BitToAr(bytes, fBitNumber, SelectedValue() != 0, fHiFirst);
    }
    // Empty bytes make WriteToDev send nothing, so a structure field is written only with bytes
    // from elsewhere, such as OnWrite.
    return {};
}

QString TKVRegComboBox::MaxBitNumberError() const
{
    return QStringLiteral("Max bit number = 31");
}

QString TKVRegComboBox::BitNumberRangeError(int Top) const
{
    return QStringLiteral("Bit number must be in [0..%1]").arg(Top);
}

void TKVRegComboBox::WriteBitsOf(const QList<QPointer<TKVRegComboBox>>& Boxes, TMBLetter* Letter, TMBReg* Reg,
                                 const TBytes& Bytes)
{
    // Each box adopts its value before the write, since the answer may arrive inside WriteReg. The
    // pointers are tested again afterwards because a box may be destroyed meanwhile.
    for (const QPointer<TKVRegComboBox>& box : Boxes)
        if (box) box->WriteSent();
    const bool sent = Letter->WriteReg(Reg, 0, Bytes) > 0;
    for (const QPointer<TKVRegComboBox>& box : Boxes)
        if (box && !sent) box->WriteAnswered(false);
}
