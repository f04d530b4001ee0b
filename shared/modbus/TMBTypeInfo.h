#pragma once

#include "Classes.h"
#include "MBRegTypeCollections.h"

#include <functional>
#include <memory>

// Decodes a register that has no type (kind rtNone).
using TOnNoneType = std::function<TRegValue(const QString& RegName, const TBytes& Data)>;
// Takes over decoding of any register; setting Done makes the returned value final.
using TOnTypeDataToValue = std::function<TRegValue(TRegType RegType, const QString& TypeName,
                                                   const TBytes& Data, bool& Done, const QString& RegName)>;

// The register types of a model: enumerations, bit names, fixed-point numbers and structure items.
// Data modules hold one, and the global service object owns the shared one.
class TMBTypeInfo : public TComponent
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TMBTypeInfo(QObject* AOwner = nullptr);
    ~TMBTypeInfo() override;

    TMBRegTypeLists* TypeLists() const { return fTypeLists.get(); }
    TMBRegTypeBins* TypeBins() const { return fTypeBins.get(); }
    TMBRegTypeNumbers* TypeNumbers() const { return fTypeNumbers.get(); }
    TMBRegTypeStructurs* TypeStructurs() const { return fTypeStructurs.get(); }
    // Setting a collection copies its items.
    void SetTypeLists(const TMBRegTypeLists& Value) { fTypeLists->Assign(Value); }
    void SetTypeBins(const TMBRegTypeBins& Value) { fTypeBins->Assign(Value); }
    void SetTypeNumbers(const TMBRegTypeNumbers& Value) { fTypeNumbers->Assign(Value); }
    void SetTypeStructurs(const TMBRegTypeStructurs& Value) { fTypeStructurs->Assign(Value); }

    TOnNoneType OnNoneType;
    TOnTypeDataToValue OnDataToValue;

    // The value of Data read by the type of that kind and name; cleared for an unknown type.
    // BitNum takes no part in decoding (registers pass -1).
    TRegValue DataToValue(TRegType RegType, const QString& TypeName, const TBytes& Data,
                          const QString& RegName, int BitNum = -1) const;
    // The named list, bit-name or number type's constraint text; "" for other kinds or unknown names.
    QString ConstraintStr(TRegType RegType, const QString& TypeName) const;
    static void ClearValue(TRegValue& Value) { Value.Clear(); }
    void ClearAllDataType();
    // Copies the list, bit-name and number types of Source; structure items are not copied.
    void Assign(const TMBTypeInfo& Source);

private:
    friend void TypeItemRemoving(TMBTypeInfo* Owner, const TMBRegTypeColItem* Item);

    std::unique_ptr<TMBRegTypeLists> fTypeLists;
    std::unique_ptr<TMBRegTypeBins> fTypeBins;
    std::unique_ptr<TMBRegTypeNumbers> fTypeNumbers;
    std::unique_ptr<TMBRegTypeStructurs> fTypeStructurs;
};
