#pragma once

#include "MBRegTypes.h"
#include "TObject.h"
#include "TStrings.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <cstdint>

template <class TItem> class TMBRegTypeCollection;

// A dictionary of "number=text" lines that answers lookups by number without scanning its lines on
// every decode: a register type decodes every register of every poll. The lookup table is rebuilt on
// the first lookup after any change of the lines. Like the rest of the register model it is used from
// the main thread only.
class TTypeDictionary : public TStringList
{
public:
    // The text after "=" of the first line named Key in decimal, nullptr when there is none.
    const QString* Lookup(std::int64_t Key) const;

protected:
    void Changing() override;

private:
    mutable QHash<std::int64_t, QString> fByKey;
    mutable bool fValid = false;
};

// The base of all register types: a named way of turning bytes into a value and text back into bytes.
class TMBRegTypeColItem : public TObject
{
public:
    ~TMBRegTypeColItem() override = default;

    virtual QString ClassName() const = 0;
    const QString& Name() const { return fName; }
    void SetName(const QString& Name) { fName = Name; }
    TRegType RegType() const { return fRegType; }
    void SetRegType(TRegType Value) { fRegType = Value; }
    int ID() const { return fID; } // the collection ID; 0 outside a collection

    virtual TRegValue DataToValue(const TBytes& Data) const; // base: a cleared value
    virtual QVariant StrToVar(const QString& Str) const = 0;
    virtual QString ConstraintStr() const = 0;
    // Base: the value as a 32-bit integer, its lowest ByteCount bytes, least significant first.
    virtual TBytes ValueToData(const QVariant& Value, std::uint8_t ByteCount) const;
    TBytes StrToData(const QString& Str, std::uint8_t ByteCount) const;
    // Copies name and fields from an item of the same class; any other class raises.
    virtual void Assign(const TMBRegTypeColItem& Source);

protected:
    TMBRegTypeColItem(TRegType Type, const QString& NamePrefix);
    void CheckAssignable(const TMBRegTypeColItem& Source) const;

private:
    template <class TItem> friend class TMBRegTypeCollection;
    void SetCollectionID(int ID);

    QString fName;
    TRegType fRegType;
    QString fNamePrefix;
    int fID = 0;
};

// An enumeration: a number selects a text (lines "key=text").
class TMBRegTypeList : public TMBRegTypeColItem
{
public:
    TMBRegTypeList();
    QString ClassName() const override { return QStringLiteral("TMBRegTypeList"); }

    TTypeDictionary& Dictionary() { return fDictionary; }
    const TTypeDictionary& Dictionary() const { return fDictionary; }
    void SetDictionary(const TStrings& Lines) { fDictionary.Assign(Lines); }

    QString GetValue(std::int64_t Key) const; // "" when the key has no line
    void SetValue(std::int64_t Key, const QString& Text);

    TRegValue DataToValue(const TBytes& Data) const override;
    // The key of a text that is a key with a text; raises TListIndexException or TListBoundException.
    QVariant StrToVar(const QString& Str) const override;
    QString ConstraintStr() const override; // "1: On; 3: Off"
    void Assign(const TMBRegTypeColItem& Source) override;

private:
    TTypeDictionary fDictionary;
};

// Bit names: every bit has a name (Bits: "bit=name") and two value words (Dictionary: "bit=false|true").
class TMBRegTypeBin : public TMBRegTypeColItem
{
public:
    TMBRegTypeBin();
    QString ClassName() const override { return QStringLiteral("TMBRegTypeBin"); }

    TTypeDictionary& Dictionary() { return fDictionary; }
    const TTypeDictionary& Dictionary() const { return fDictionary; }
    void SetDictionary(const TStrings& Lines) { fDictionary.Assign(Lines); }
    TTypeDictionary& Bits() { return fBits; }
    const TTypeDictionary& Bits() const { return fBits; }
    void SetBits(const TStrings& Lines) { fBits.Assign(Lines); }

    QString GetValue(int Key, bool BinValue) const; // the false or true word of bit Key
    void SetValue(int Key, bool BinValue, const QString& Text);
    QString GetBitName(int BitNum) const;
    void SetBitName(int BitNum, const QString& Name);

    TRegValue DataToValue(const TBytes& Data) const override;
    QVariant StrToVar(const QString& Str) const override; // "0" or "1"; else TBitBoundException
    QString ConstraintStr() const override;               // the bit names, "0: Start; 1: Stop"
    QString BitValues(int Key) const;                     // "0: open; 1: closed"
    // A cleared value whose Int is bit BitNum of Data (counted from the last byte) and, with GetStr,
    // whose text is that bit's value word.
    TRegValue BitNumToValue(const TBytes& Data, int BitNum, bool GetStr) const;
    QStringList TrueBitNameAr(const TBytes& Data) const;
    // TrueVal or FalseVal per named bit up to the highest one, each followed by DelimStr, the final
    // delimiter character removed.
    QString DataToString(const TBytes& Data, const QString& DelimStr, const QString& TrueVal,
                         const QString& FalseVal, bool HiFirst = true) const;
    void Assign(const TMBRegTypeColItem& Source) override;

private:
    QStringView Word(int Key, bool BinValue) const; // a view into the dictionary line

    TTypeDictionary fDictionary;
    TTypeDictionary fBits;
};

// A fixed-point number: IntPart integer bytes and RealPart fraction bytes, shown times Multiplier.
class TMBRegTypeNumber : public TMBRegTypeColItem
{
public:
    TMBRegTypeNumber();
    QString ClassName() const override { return QStringLiteral("TMBRegTypeNumber"); }

    double MinValue = 0; // raw units, before the multiplier
    std::uint8_t RealPart = 0;
    double Multiplier = 0;
    double MaxValue = 0; // raw units
    std::uint8_t IntPart = 0;
    QString DisplayFormat;       // a format with one floating-point argument; empty: the general form
    std::int32_t FromIndex = -1; // first data byte of the number; -1: the whole data

    double Step() const { return fStep; }
    void SetStep(double Value);                          // also sets the precision
    std::int8_t Precision() const { return fPrecision; } // minus the decimals of Step
    static int NumAfterPoint(double Value);              // decimals of |Value|, at most 6

    TRegValue DataToValue(const TBytes& Data) const override;
    QVariant StrToVar(const QString& Str) const override; // the text as a floating-point number
    // Value / Multiplier as fixed point; a value that does not fit raises TOutBoundException.
    TBytes ValueToData(const QVariant& Value, std::uint8_t ByteCount) const override;
    QString ConstraintStr() const override; // "Min: %g; Max: %g" in shown units
    void Assign(const TMBRegTypeColItem& Source) override;

private:
    double fStep = 0;
    std::int8_t fPrecision = 0;
};

// One field of a structure register: Size bytes at Offset, read by a type of its own.
class TMBRegTypeStructure : public TMBRegTypeColItem
{
public:
    TMBRegTypeStructure();
    QString ClassName() const override { return QStringLiteral("TMBRegTypeStructure"); }

    QString StructurName;
    QString RegTypeName; // the item's own type
    std::int16_t Offset = 0;
    std::uint16_t Size = 0;
    QString Caption;
    TMBRegTypeColItem* MBRegTypeItem = nullptr; // not owned; the container clears it when the type goes
    std::int32_t Code = 0;

    TRegValue DataToValue(const TBytes& Data) const override; // through MBRegTypeItem
    QVariant StrToVar(const QString& Str) const override;
    QString ConstraintStr() const override;
    void Assign(const TMBRegTypeColItem& Source) override;
};
