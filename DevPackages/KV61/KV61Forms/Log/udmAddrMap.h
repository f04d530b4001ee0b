#pragma once

// Readable texts of the KV61 family's log records: the name of the parameter at a register address,
// the name of an event code and the decoded value of an event (bits, list captions, numbers, the fields
// of a structure), from the dictionaries of the model's register database in the program's language.

#include "Classes.h"
#include "DynArrays.h"
#include "KV61/KV61Forms/Units/uKV61_Types.h"

#include <QChar>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TFDConnection;
class TFDQuery;
class TField;
class TMBRegTypeNumber;

namespace KV61 {

// Lets a model add its own text to what was decoded (Res holds the text so far).
using TOnAssignResultValue = std::function<void(const TEventAssignRec& Rec, QString& Res)>;

// How a model's log names its parameters and bits. The defaults are the family's; the KV61-RK5 and
// KV61-VS5 logs cut a number's name at "(", trim it, drop a final ")" from its step and write bits as
// "%s=%d".
struct TAddrMapRules
{
    QChar NumNameEnd = u',';      // a number's name is the text before the first of these
    bool TrimNumName = false;     // trailing blanks of that name removed
    bool DropStepParen = false;   // a final ")" of the step text dropped
    QString BitFormat = QStringLiteral("%s = %d"); // a bit's caption and state (0 or 1)
};

class TdmAddrMap : public TDataModule
{
    Q_OBJECT
public:
    // Register addresses of this range are parameters listed in AddressMap; other codes are events.
    static constexpr int cFirstParam = 80;
    static constexpr int cLastParam = 1295;

    Q_INVOKABLE explicit TdmAddrMap(QObject* AOwner = nullptr);
    ~TdmAddrMap() override;

    // Opens the dictionaries on the model database. ALang names their text column ("Ru", "En", "Ua");
    // a language no table has raises the data layer's "Field '<ALang>' not found".
    void Init(TFDConnection* DBCon, const QString& ALang);

    // The parameter's caption; a number's is cut to its name and step ("Current MTZ1, 0.01 A"), and
    // "!" is its channel unless the channel is 0. "" outside the parameter range or for no row.
    QString ParamNameByAddress(std::uint16_t Address);
    // The caption of the event code (every parameter code reads as 80); "" when there is none.
    QString EventTypeByValue(std::uint16_t Value);
    // The event data decoded by the parameter's type; an event code's data only through
    // OnAssignResultEvent. Of data longer than four bytes the first four form the value.
    QString EventValueByCode(std::uint16_t Code, const TBytes& AData);

    TAddrMapRules Rules;
    TOnAssignResultValue OnAssignResultEvent;

    TFDQuery* fdqParams = nullptr;
    TFDQuery* fdqEvents = nullptr;
    TFDQuery* fdqList = nullptr;
    TFDQuery* fdqBynary = nullptr;
    TFDQuery* fdqNumber = nullptr;
    TFDQuery* fdqStruc = nullptr;

private:
    struct TStrucField
    {
        QString ValueType;
        QString TypeName;
        int Offset = 0; // first bit
        int Size = 0;   // bits
    };
    std::vector<TStrucField> StructureFields(const QString& StrucName);
    QString DecodeValue(std::uint16_t Code, std::uint32_t Value, const TBytes& AData);
    QString DecodeBits(std::uint16_t Code, std::uint32_t Value);
    QString DecodeList(std::uint16_t Code, std::uint32_t Value);
    QString DecodeNumber(std::uint16_t Code, std::uint32_t Value, const TBytes& AData);
    QString DecodeStructure(std::uint16_t Code, std::uint32_t Value, const TBytes& AData);
    void AssignResult(std::uint16_t Code, int BitIndex, std::uint32_t Value, QString& Res) const;
    QString LangText(TFDQuery* Query) const;

    std::unique_ptr<TMBRegTypeNumber> fNumber;
    TField* fParamValueType = nullptr;
    TField* fParamTypeName = nullptr;
    TField* fStrucValueType = nullptr;
    TField* fStrucTypeName = nullptr;
    TField* fStrucOffset = nullptr;
    TField* fStrucSize = nullptr;
    // The decoding state of the value at hand.
    QString fValueType;
    QString fTypeName;
    QString fStrucName;
    QString fLang;
    int fMinBit = 0;
    int fMaxBit = 15;
};

} // namespace KV61
