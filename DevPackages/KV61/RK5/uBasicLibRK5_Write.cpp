// Writing registers from the controls of a page: the relay takes a register as one write, so the bit
// boxes of a bit-name register and the field boxes of a structure register are folded into its bytes
// and sent once.

#include "uBasicLibRK5.h"

#include "Exception.h"
#include "ModbusErrors.h"
#include "TMBLib.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "uDBAutoFill.h"
#include "uKVComboBoxRK5.h"
#include "uKVControlsLib.h"
#include "uMBLetters.h"

#include <QPointer>
#include <set>

namespace {

QString WriteExceptionText(const char* Name)
{
    return TBasicLibRK5::LangText(QStringLiteral("Except_msg"), QStringLiteral("exmsg"), QString::fromLatin1(Name));
}

std::uint32_t WithBit(std::uint32_t Value, int Bit, bool On)
{
    return On ? Value | (1u << Bit) : Value & ~(1u << Bit);
}

} // namespace

void TBasicLibRK5::WriteBinRegToDev(TWinControl* Owner, const QString& RegName, const TBytes& PreValue, int ChanelID)
{
    QString name = TMBLib::DeleteCountMaskFromRegName(TMBLib::DeleteBitFromRegName(RegName));
    if (ChanelID > 0) name.replace(QLatin1Char('!'), QString::number(ChanelID));
    if (!Owner) return;

    TBytes bytes = PreValue;
    bool met = false;
    bool unread = false;
    TMBLetterAutoFill* letter = nullptr;
    TMBReg* reg = nullptr;
    QList<QPointer<TKVRegComboBox>> written;
    TKVControlsLib::ChildProcControl(Owner, [&](TControl* c) {
        auto* cb = qobject_cast<TKVComboBoxRK5*>(c);
        if (!cb || cb->RegName() != name) return;
        if (!letter) {
            // The first box's group is the one written to.
            letter = cb->MBLetterAutoFill();
            reg = TKVControlsLib::RegByExactName(letter, name);
        }
        if (!reg || reg->RegType() != rtBin) return;
        // A register whose group's last read did not come back whole holds no bytes of the relay's to keep
        // around the page's bits (its bytes are zeros or stale): nothing is written for it.
        if (bytes.isEmpty() && letter->RunAllNormal()) bytes = reg->DataAr();
        if (bytes.isEmpty()) {
            if (!unread) ReportModbusError(QStringLiteral("TBasicLibRK5.WriteBinRegToDev - register %1 was not read")
                                               .arg(name));
            unread = true;
            return;
        }
        met = true;
        const int bit = cb->GetRegBitNumber();
        if (bit < 0 || bit >= bytes.size() * 8) {
            // Such a box must not stop the save half-way; the others are still written.
            ReportModbusError(QStringLiteral("TBasicLibRK5.WriteBinRegToDev - bit %1 is outside register %2")
                                  .arg(bit)
                                  .arg(name));
            return;
        }
        const std::uint32_t v = cb->GetRegValue();
        if (v != 0 && v != 1) return; // no selection: the bit stays
        TMBLib::BitToAr(bytes, bit, v == 1, true);
        written.append(cb);
    });
    if (!met || !letter || !reg) return;
    TKVRegComboBox::WriteBitsOf(written, letter, reg, bytes);
}

void TBasicLibRK5::WriteBinRegToDev(TWinControl* Owner, const QStringList& RegNames, const TBytes& PreValue,
                                    int ChanelID)
{
    for (const QString& name : RegNames)
        WriteBinRegToDev(Owner, name, PreValue, ChanelID);
}

void TBasicLibRK5::WriteAllReg(TDBMBRegsAutoFill* DBAutoFill, TMBLetterAutoFill* DBLetter, TWinControl* Owner)
{
    if (!DBAutoFill || !DBLetter || !Owner || !DBAutoFill->RegNameList() || !DBLetter->Regs())
        throw Exception(WriteExceptionText("eWriteAllReg"));
    std::set<QString> names;
    for (int i = 0; i < DBAutoFill->RegNameList()->Count(); ++i) {
        const QString n = TMBLib::DeleteCountMaskFromRegName(
                              TMBLib::DeleteMaskFromRegName(TMBLib::DeleteBitFromRegName(
                                  DBAutoFill->RegNameList()->Strings(i))))
                              .trimmed();
        if (!n.isEmpty()) names.insert(n);
    }
    QStringList others;
    for (const QString& n : names) {
        TMBReg* reg = DBLetter->Regs()->GetItemByName(n);
        if (reg && reg->RegType() == rtBin)
            WriteBinRegToDev(Owner, n, TBytes(), 0);
        else
            others.append(n);
    }
    if (!others.isEmpty()) TKVControlsLib::WriteToDevKVControlWithRegName(Owner, others, 0);
}

std::uint32_t TBasicLibRK5::GetStructurValue(TWinControl* Owner, TMBReg* Reg, int& CompCount,
                                             const TGetSetValueFunc& ValueFunc)
{
    CompCount = 0;
    if (!Reg) return 0;
    const QString name = TMBLib::DeleteBitFromRegName(Reg->Name());
    TMBRegTypeStructureArray items;
    if (Reg->RegType() == rtStructur && Reg->TypeInfo() && Reg->TypeInfo()->TypeStructurs())
        items = Reg->TypeInfo()->TypeStructurs()->ItemsByStructurName(Reg->RegTypeName());
    std::uint32_t value = std::uint32_t(Reg->DataToValue().Int);
    if (ValueFunc) value = ValueFunc(Reg, std::int32_t(value), true);

    int count = 0;
    TKVControlsLib::ChildProcControl(Owner, [&](TControl* c) {
        auto* w = qobject_cast<IMBWrite*>(c);
        if (!w || !w->IsValueChange() || w->MBRegNames() != name) return;
        const int bit = w->GetRegBitNumber();
        const std::uint32_t v = w->GetRegValue();
        switch (Reg->RegType()) {
        case rtList:
            value = v;
            count = 1;
            break;
        case rtBin:
            if (bit >= 32) throw Exception(WriteExceptionText("eInvalidBitNum") + c->Name());
            if (bit < 0) return;
            value = WithBit(value, bit, v != 0);
            ++count;
            break;
        case rtStructur: {
            if (bit >= 32) throw Exception(WriteExceptionText("eInvalidBitNum") + c->Name());
            int size = GetStrucItemSize(items, bit);
            if (size <= 0 || bit < 0) return;
            size = std::min(size, 32 - bit); // a field past bit 31 keeps its low bits only
            if (size == 1) {
                value = WithBit(value, bit, v != 0);
            } else {
                const std::uint32_t mask = (size >= 32 ? 0xFFFFFFFFu : (1u << size) - 1u) << bit;
                value = (value & ~mask) | ((v << bit) & mask);
            }
            ++count;
            break;
        }
        default:
            break;
        }
    });
    CompCount = count;
    return value;
}

void TBasicLibRK5::WriteStructurRegToDev(TWinControl* Owner, const QString& RegName, TMBLetter* MBLetter,
                                         const TGetSetValueFunc& ValueFunc, bool NeedByteSwap)
{
    if (!MBLetter || !MBLetter->Regs()) return;
    TMBReg* reg = MBLetter->Regs()->GetItemByName(RegName);
    if (!reg) return;
    int count = 0;
    std::uint32_t value = GetStructurValue(Owner, reg, count, ValueFunc);
    if (count == 0) return;
    if (reg->CountInByte() != 2) {
        // The value goes out as one word: on a wider register the upper fields would be lost, on a
        // narrower one the neighbour overwritten.
        ReportModbusError(QStringLiteral("TBasicLibRK5.WriteStructurRegToDev - register %1 has %2 bytes, not 2")
                              .arg(reg->Name())
                              .arg(reg->CountInByte()));
        return;
    }
    if (ValueFunc) value = ValueFunc(reg, std::int32_t(value), false);
    const char lo = char(value & 0xFF), hi = char((value >> 8) & 0xFF);
    TBytes bytes;
    bytes.append(NeedByteSwap ? hi : lo);
    bytes.append(NeedByteSwap ? lo : hi);
    MBLetter->WriteReg(reg, 0, bytes);
}
