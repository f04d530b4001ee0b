#pragma once

// Finds out which protection functions drive which output relay, LED or input: reads the outputs'
// assignment registers (bit fields, one set bit per function and role) and decodes every set bit through
// the model database's tables TypeBinary, BinTypeCodes and BinPowers into entries
// "<source>@<destination>@<channel>" under the output kind and number of a group list.

#include "Events.h"
#include "KV61/KV61Forms/Units/uKV61_Types.h"
#include "KV61/KV61Forms/Units/uRegsListContainer.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class TFDQuery;
class TMBLetter;
class TQueryGroupList;
class TStrings;

class TKV61_AssignDetector : public TKV61_RegList
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61_AssignDetector(QObject* AOwner = nullptr);
    ~TKV61_AssignDetector() override;

    // The register list's binding; the queries run on the model's database.
    void Init(TKV61Common_Info* Info) override;
    using TKV61_RegList::Init;
    void InitWithTypes(TKV61Common_Info* Info, int SrcCount, KV61::TAssignSourceType SrcType,
                       KV61::TAssignDestType DstType, KV61::TAssignDI_DestKind DIKind);
    // A signal source per type with its count (the shorter array rules), then the register names.
    void InitRecArrays(const KV61::TAssignSourceTypeArray& SrcTypes, const KV61::TCountArray& SrcCounts,
                       const KV61::TAssignDestTypeArray& DstTypes = {}, const KV61::TCountArray& DstCounts = {});

    static QString GetSrcRegNameMask(KV61::TAssignSourceType SrcType, KV61::TAssignSourceKind SrcKind);
    // The first "!" of Mask becomes Number.
    virtual QString DeCodeMask(const QString& Mask, int Number, KV61::TAssignSourceType SrcType);

    // With UseValue the bits of TypeName set in Value, else the bits matching the filter; the rows stay
    // open in BitRows(). Answers the number of rows.
    int FindTypeNameBitNums(const QString& TypeName, int Value, int Channel, const QString& Source,
                            const QString& Target, bool UseValue);
    TFDQuery* BitRows() const { return fOpenRows; }
    // "<source>@<destination>@<channel>" of list ListName's value, "" unless exactly one row matches.
    QString GetStrByListNameAndValue(const QString& AName, int Value);
    // The bit type of register Name, "" unless exactly one bit register has that name.
    QString GetBinTypeName(const QString& Name);
    virtual void AddBinAssignment(TStrings* List, const QString& Source, const QString& Dest, int Channel, bool IsDI);

    // Reads the registers and fills AGroupList; AfterDetectEvent is told once the list is filled.
    void DetectAssignments(TQueryGroupList* AGroupList, const TNotifyEvent& AfterDetectEvent);
    QString GetTranslation(const QString& S) const;

    const KV61::TAssignSourceRecArray& SourceRecs() const { return fSrcRecs; }
    // Register name -> "<kind>|<number>".
    const QMap<QString, QString>& RegNameDict() const { return fRegNames; }

    int SrcCount = 0;
    KV61::TAssignSourceType SrcType = KV61::astNone;
    KV61::TAssignDestType DstType = KV61::adtNone;
    KV61::TAssignDI_DestKind DIKind = KV61::adkNone;
    QString TypeName;
    int TypeBitCount = 0;

protected:
    TFDQuery* qryBinAssign;   // the bits of a type set in a value
    TFDQuery* qryBitValue;    // the bits of a type matching a filter
    TFDQuery* qryListValue;   // the code of a list value
    TFDQuery* qryRegNameCodes; // the register names with codes (for descendants)
    TFDQuery* qryBinTypeName; // the bit type of a register

private:
    void BuildRegNames();
    void Detect(TMBLetter* Sender);
    void AddBinAssignments(const QString& RegName);

    KV61::TAssignSourceRecArray fSrcRecs;
    KV61::TAssignDestRecArray fDstRecs;
    TQueryGroupList* fGroupList = nullptr; // not owned
    TNotifyEvent fAfterDetect;
    QMap<QString, QString> fRegNames;
    std::function<QString(const QString&)> fTransFunc;
    TFDQuery* fOpenRows = nullptr;
};
