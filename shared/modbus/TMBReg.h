#pragma once

#include "MBRegTypes.h"
#include "TObject.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

class TMBReg;
class TMBRegTypeColItem;
class TMBTypeInfo;
class TRegNameCollection;

using TOnRegDataChange = std::function<void(TMBReg* Reg)>;
// Decodes a register's bytes when it has no type container.
using TOnRegDataToValue = std::function<void(const TBytes& Data, TRegValue& Value)>;

// One named run of Modbus registers (or bytes, for the byte-addressed functions) at one address:
// read with one function, written with another, holding the bytes of the last reply and their value.
class TMBReg : public TObject
{
public:
    static constexpr int MaxDataBytes = 250;

    // A register outside any list (named "Reg0").
    TMBReg();
    ~TMBReg() override;

    TRegNameCollection* Collection() const { return fCollection; }
    int ID() const { return fID; }

    const QString& Name() const { return fName; }
    // Keeps the list's name index in step before the name changes.
    void SetName(const QString& Value);
    std::int32_t ChanelIndex() const { return fChanelIndex; }
    void SetChanelIndex(std::int32_t Value) { fChanelIndex = Value; }
    std::uint32_t Adress() const { return fAdress; }
    void SetAdress(std::uint32_t Value);
    std::uint8_t MBFuncRead() const { return fMBFuncRead; }
    void SetMBFuncRead(std::uint8_t Value);
    std::uint8_t MBFuncWrite() const { return fMBFuncWrite; }
    void SetMBFuncWrite(std::uint8_t Value);
    const QString& Caption() const { return fCaption; }
    void SetCaption(const QString& Value);

    // Data size: BytesInOneReg bytes per register unit, never more than 250 bytes in all; a change
    // that would exceed it raises "More then 250 bytes in reg" and changes nothing.
    std::uint8_t BytesInOneReg() const { return fBytesInOneReg; }
    void SetBytesInOneReg(std::uint8_t Value);
    int Count() const { return fBytesInOneReg ? int(fData.size()) / fBytesInOneReg : 0; }
    void SetCount(int Value);
    int GetRegsCount() const { return Count(); }
    int CountInByte() const { return int(fData.size()); }

    const TBytes& DataAr() const { return fData; }
    void SetDataAr(const TBytes& Value) { fData = Value; } // no size check, no event
    std::uint8_t GetData(int Index) const;                 // raises "Array index error" outside the data
    // Stores a byte inside the data or appends one at exactly the data length; any other index raises
    // "Array index error". Fires OnDataChange.
    void SetData(int Index, std::uint8_t Value);

    const TRegValue& Value() const { return fValue; }
    void SetValue(const TRegValue& Value) { fValue = Value; }
    std::int32_t ValueInt() const { return fValue.Int; }
    const QString& ValueStr() const { return fValue.Srt; }
    double ValueRe() const { return fValue.R; }
    std::int32_t GetValueInt() const { return fValue.Int; }
    const QString& GetValueStr() const { return fValue.Srt; }
    double GetValueRe() const { return fValue.R; }

    // Not owned; reads nullptr once the container is gone.
    TMBTypeInfo* TypeInfo() const;
    void SetTypeInfo(TMBTypeInfo* Value);
    const QString& RegTypeName() const { return fRegTypeName; }
    void SetRegTypeName(const QString& Value) { fRegTypeName = Value; }
    void SetTypeName(const QString& Value) { fRegTypeName = Value; }
    TRegType RegType() const { return fRegType; }
    void SetRegType(TRegType Value) { fRegType = Value; }

    TOnRegDataChange OnDataChange;
    TOnRegDataToValue OnDataToValue;

    // Decodes the data into the value and returns it.
    const TRegValue& DataToValue();
    // The data as Windows-1251 text without leading and trailing blanks and control characters.
    QString DataToStr() const;
    // Writes the minimum of the register's type (switches a protection function off).
    void DataToMin();
    void ClearData(); // all bytes 0, length kept
    bool IsDataZero() const;
    // The register's type in its container; nullptr without a container or when the kind has none.
    TMBRegTypeColItem* GetRegTypeItem() const;
    // Copies everything but the events; bytes go through SetData, so OnDataChange fires per byte.
    void Assign(const TMBReg& Source);

protected:
    // The collection item's change notification.
    void Changed();
    // A change an index of the collection by address must follow (address, read function, unit size).
    void LayoutChanged();

private:
    friend class TRegNameCollection;
    TMBReg(TRegNameCollection* Collection, int ID);
    [[noreturn]] static void TooManyBytes();

    TRegNameCollection* fCollection = nullptr;
    int fID = 0;
    QString fName;
    std::int32_t fChanelIndex = -1;
    std::uint32_t fAdress = 1;
    std::uint8_t fMBFuncRead = 3;
    std::uint8_t fBytesInOneReg = 1;
    TBytes fData;
    TRegValue fValue;
    QString fCaption;
    std::uint8_t fMBFuncWrite = 0;
    QPointer<TMBTypeInfo> fTypeInfo;
    QString fRegTypeName;
    TRegType fRegType = rtNone;
};
