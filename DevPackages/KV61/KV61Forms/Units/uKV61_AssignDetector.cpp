#include "KV61/KV61Forms/Units/uKV61_AssignDetector.h"

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "QueryList.h"
#include "TFDQuery.h"
#include "TField.h"
#include "TMBReg.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uMBLetters.h"

#include <QMetaEnum>

namespace {

// The five statements; every value is a bound parameter.
const char* const kBinAssignSQL =
    "SELECT c.BitNum, c.Source, c.Dest, c.Channel FROM TypeBinary b "
    "JOIN BinTypeCodes c ON c.Name = b.BinName AND c.BitNum = b.Count "
    "JOIN BinPowers w ON w.n = c.BitNum "
    "WHERE c.Name = :BinName AND (:Value < 0 OR (w.p & :Value) <> 0) "
    "AND (:Source = '' OR c.Source = :Source) AND (:Channel < 0 OR c.Channel = :Channel) "
    "AND (:Target = '' OR c.Dest = :Target) ORDER BY c.BitNum";
const char* const kBitValueSQL =
    "SELECT c.BitNum, c.Source, c.Dest, c.Channel FROM TypeBinary b "
    "JOIN BinTypeCodes c ON c.Name = b.BinName AND c.BitNum = b.Count "
    "JOIN BinPowers w ON w.n = c.BitNum "
    "WHERE c.Name = :BinName AND (:Source = '' OR c.Source = :Source) "
    "AND (:Channel < 0 OR c.Channel = :Channel) AND (:Target = '' OR c.Dest = :Target) ORDER BY c.BitNum";
const char* const kListValueSQL =
    "SELECT c.BitNum, c.Source, c.Dest, c.Channel FROM TypeList l "
    "JOIN BinTypeCodes c ON c.Name = l.ListName AND c.BitNum = l.Value "
    "WHERE c.Name = :ListName AND c.BitNum = :Value ORDER BY c.BitNum";
const char* const kRegNameCodesSQL = "SELECT * FROM RegNameCodes ORDER BY RegName";
const char* const kBinTypeNameSQL =
    "SELECT Name, TypeName FROM AddressMap WHERE ValueType = 'bit' AND Name = :Name";

TFDQuery* MakeQuery(QObject* Owner, const char* Sql)
{
    auto* query = new TFDQuery(Owner);
    query->SQL().SetText(QString::fromLatin1(Sql));
    return query;
}

void SetParam(TFDQuery* Query, const char* Name, const QVariant& Value)
{
    Query->ParamByName(QString::fromLatin1(Name))->SetValue(Value);
}

QString RowEntry(TFDQuery* Query)
{
    return Query->FieldByName(QStringLiteral("Source"))->AsString() + u'@' +
           Query->FieldByName(QStringLiteral("Dest"))->AsString() + u'@' +
           QString::number(Query->FieldByName(QStringLiteral("Channel"))->AsInteger());
}

} // namespace

TKV61_AssignDetector::TKV61_AssignDetector(QObject* AOwner) : TKV61_RegList(AOwner)
{
    qryBinAssign = MakeQuery(this, kBinAssignSQL);
    qryBitValue = MakeQuery(this, kBitValueSQL);
    qryListValue = MakeQuery(this, kListValueSQL);
    qryRegNameCodes = MakeQuery(this, kRegNameCodesSQL);
    qryBinTypeName = MakeQuery(this, kBinTypeNameSQL);
}

TKV61_AssignDetector::~TKV61_AssignDetector() = default;

void TKV61_AssignDetector::Init(TKV61Common_Info* Info)
{
    TKV61_RegList::Init(Info);
    TFDConnection* db = Info ? Info->GetDevDBCon() : nullptr;
    for (TFDQuery* q : {qryBinAssign, qryBitValue, qryListValue, qryRegNameCodes, qryBinTypeName})
        q->SetConnection(db);
    QPointer<TKV61Common_Info> info = Info;
    fTransFunc = [info](const QString& S) { return info ? info->GetLangTranslationShort(S) : S; };
}

void TKV61_AssignDetector::InitWithTypes(TKV61Common_Info* Info, int ASrcCount, KV61::TAssignSourceType ASrcType,
                                         KV61::TAssignDestType ADstType, KV61::TAssignDI_DestKind ADIKind)
{
    Init(Info);
    SrcCount = ASrcCount;
    SrcType = ASrcType;
    DstType = ADstType;
    DIKind = ADIKind;
}

void TKV61_AssignDetector::InitRecArrays(const KV61::TAssignSourceTypeArray& SrcTypes,
                                         const KV61::TCountArray& SrcCounts, const KV61::TAssignDestTypeArray&,
                                         const KV61::TCountArray&)
{
    for (int i = 0; i < std::min(SrcTypes.size(), SrcCounts.size()); ++i)
        fSrcRecs.append(KV61::TAssignSourceRec{SrcTypes[i], KV61::askSignal, SrcCounts[i]});
    BuildRegNames();
}

QString TKV61_AssignDetector::GetSrcRegNameMask(KV61::TAssignSourceType SrcType, KV61::TAssignSourceKind SrcKind)
{
    using namespace KV61;
    if (SrcType == astVD && SrcKind == askSignal) return QStringLiteral("VD!_Signal_Function");
    if (SrcType == astVD && SrcKind == askDI) return QStringLiteral("VD!_DI");
    if (SrcType == astKL && SrcKind == askSignal) return QStringLiteral("KL!_Signal_Function");
    if (SrcType == astKL && SrcKind == askRemote) return QStringLiteral("KL!_TU");
    if (SrcType == astDeshunt && SrcKind == askSignal) return QStringLiteral("KLD_Signal_Function");
    if (SrcType == astDeshunt && SrcKind == askRemote) return QStringLiteral("KLD_TU");
    return QString();
}

QString TKV61_AssignDetector::DeCodeMask(const QString& Mask, int Number, KV61::TAssignSourceType)
{
    const int at = Mask.indexOf(u'!');
    return at < 0 ? Mask : QString(Mask).replace(at, 1, QString::number(Number));
}

void TKV61_AssignDetector::BuildRegNames()
{
    TStringList* names = DBAutoFill->RegNameList();
    names->Clear();
    const QMetaEnum types = QMetaEnum::fromType<KV61::TAssignSourceType>();
    for (const KV61::TAssignSourceRec& rec : fSrcRecs) {
        const auto type = KV61::TAssignSourceType(rec.SrcType);
        const QString mask = GetSrcRegNameMask(type, KV61::TAssignSourceKind(rec.SrcKind));
        if (mask.isEmpty()) continue;
        const QString kind = QString::fromLatin1(types.valueToKey(type)).mid(3);
        const int count = rec.SrcCount > 0 ? rec.SrcCount : 1;
        for (int n = 1; n <= count; ++n) {
            const QString name = DeCodeMask(mask, n, type);
            fRegNames.insert(name, kind + u'|' + QString::number(n));
            names->Add(name);
        }
    }
    DBAutoFill->FillRegs();
}

int TKV61_AssignDetector::FindTypeNameBitNums(const QString& ATypeName, int Value, int Channel, const QString& Source,
                                              const QString& Target, bool UseValue)
{
    TFDQuery* q = UseValue ? qryBinAssign : qryBitValue;
    q->Close();
    SetParam(q, "BinName", ATypeName.left(8));
    SetParam(q, "Source", UseValue ? QString() : Source);
    SetParam(q, "Channel", UseValue ? -1 : Channel);
    SetParam(q, "Target", UseValue ? QString() : Target);
    if (UseValue) SetParam(q, "Value", Value);
    q->Open();
    fOpenRows = q;
    return q->RecordCount();
}

QString TKV61_AssignDetector::GetStrByListNameAndValue(const QString& AName, int Value)
{
    qryListValue->Close();
    SetParam(qryListValue, "ListName", AName);
    SetParam(qryListValue, "Value", Value);
    qryListValue->Open();
    const QString entry = qryListValue->RecordCount() == 1 ? RowEntry(qryListValue) : QString();
    qryListValue->Close();
    return entry;
}

QString TKV61_AssignDetector::GetBinTypeName(const QString& Name)
{
    qryBinTypeName->Close();
    SetParam(qryBinTypeName, "Name", Name.left(32));
    qryBinTypeName->Open();
    const QString type =
        qryBinTypeName->RecordCount() == 1 ? qryBinTypeName->FieldByName(QStringLiteral("TypeName"))->AsString() : QString();
    qryBinTypeName->Close();
    return type;
}

void TKV61_AssignDetector::AddBinAssignment(TStrings* List, const QString& Source, const QString& Dest, int Channel,
                                            bool)
{
    if (List) List->Add(Source + u'@' + Dest + u'@' + QString::number(Channel));
}

void TKV61_AssignDetector::DetectAssignments(TQueryGroupList* AGroupList, const TNotifyEvent& AfterDetectEvent)
{
    fGroupList = AGroupList;
    fAfterDetect = AfterDetectEvent;
    if (!fGroupList) return;
    ReadAllRegs(TNotifyEvent([this](QObject* Sender) { Detect(qobject_cast<TMBLetter*>(Sender)); }));
}

void TKV61_AssignDetector::Detect(TMBLetter* Sender)
{
    if (!fGroupList || !Sender) return;
    fGroupList->Clear();
    const TMBRegs* regs = Sender->Regs();
    for (int i = 0; i < regs->Count(); ++i) {
        const TMBReg* reg = regs->Items(i);
        if (reg->RegType() != rtBin) continue;
        if (FindTypeNameBitNums(reg->RegTypeName(), reg->ValueInt(), -1, QString(), QString(), true) > 0)
            AddBinAssignments(reg->Name());
    }
    if (fAfterDetect.Assigned()) fAfterDetect(this);
}

void TKV61_AssignDetector::AddBinAssignments(const QString& RegName)
{
    const auto it = fRegNames.constFind(RegName);
    if (it == fRegNames.constEnd() || !fOpenRows) return;
    TStrings* item = fGroupList->FindItemsByPath(it.value(), u'|', true);
    if (!item) return;
    for (fOpenRows->First(); !fOpenRows->Eof(); fOpenRows->Next()) {
        const QString source = fOpenRows->FieldByName(QStringLiteral("Source"))->AsString();
        AddBinAssignment(item, source, fOpenRows->FieldByName(QStringLiteral("Dest"))->AsString(),
                         fOpenRows->FieldByName(QStringLiteral("Channel"))->AsInteger(), source == QStringLiteral("DI"));
    }
}

QString TKV61_AssignDetector::GetTranslation(const QString& S) const
{
    return fTransFunc ? fTransFunc(S) : S;
}
