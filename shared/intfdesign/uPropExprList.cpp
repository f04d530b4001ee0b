#include "uPropExprList.h"

#include "Exception.h"
#include "QueryList.h"
#include "SysUtils.h"
#include "TExpressionParser.h"
#include "TStrings.h"
#include "uRegCommon.h"
#include "uRegCtlTypes.h"

#include <QMetaType>
#include <algorithm>
#include <cmath>

namespace uPropExprList_impl {

const QString cEquationsKey = QStringLiteral("MapSetingsB_UST");
const QString cStartKey = QStringLiteral("@Start");
// Equations that set a server's value can start that server's chain again; a cycle in the page's
// equations must not recurse without end.
constexpr int cMaxChainDepth = 32;

// A link ID as the text writes it: "$" and hexadecimal digits, or a decimal number; 0 when neither.
std::int32_t LinkIDOf(const QString& Text)
{
    return StrToIntDef(Text.trimmed(), 0);
}

void InsertAscending(std::vector<int>& Values, int Value)
{
    const auto at = std::lower_bound(Values.begin(), Values.end(), Value);
    if (at == Values.end() || *at != Value) Values.insert(at, Value);
}

QString TemplateOf(QObject* Comp)
{
    const PPropInfo info = GetPropInfo(Comp, QStringLiteral("Template"));
    if (!info.isValid()) return QString();
    return GetPropValue(Comp, info).toString();
}

void CollectParents(TQueryList* List, QList<TQueryList*>& Parents)
{
    for (int i = 0; i < List->Count(); ++i) {
        TQueryList* child = List->GetDataList(i);
        if (!child || child->Count() == 0) continue;
        const QString name = List->Strings(i).trimmed();
        if (name.startsWith(u'$') && LinkIDOf(name) != 0) {
            if (!Parents.contains(List)) Parents.append(List);
            continue;
        }
        CollectParents(child, Parents);
    }
}

} // namespace uPropExprList_impl

// --- free routines ---

void LoadExprParentsEx(TQueryList* Root, QList<TQueryList*>& ExprParents)
{
    ExprParents.clear();
    if (Root) uPropExprList_impl::CollectParents(Root, ExprParents);
}

QString ReplaceLinkIDAndPropName(const QString& S, QString& Hash, QString& PropName)
{
    Hash.clear();
    PropName.clear();
    QString r = S;
    const int dashes = int(r.indexOf(QStringLiteral("---.")));
    if (dashes >= 0) r.remove(dashes, 4);
    const int dollar = int(r.indexOf(u'$'));
    if (dollar < 0) return r;
    if (dollar > 0 && r[dollar - 1] == u'.') r[dollar - 1] = u' ';
    const int dot = int(r.indexOf(u'.', dollar));
    // A "." before the tenth character cannot end "$" and eight digits: no reference.
    if (dot < 0 || dot < 9) return r;
    // The variables are defined with upper-case digits; a text written in lower case binds them too.
    Hash = r.mid(dollar, dot - dollar).toUpper();
    r.replace(dollar, dot - dollar, Hash);
    r[dollar] = u'V';
    r[dot] = u'_';
    for (int i = dot + 1; i < r.size(); ++i) {
        const QChar c = r[i];
        if (c == u' ' || c == u'=' || c == u'<') {
            PropName = r.mid(dot + 1, i - dot - 1);
            break;
        }
    }
    return r;
}

bool GetEqnParts(const QString& S, QString& LinkID, QString& PropName, QString& Value)
{
    LinkID.clear();
    PropName.clear();
    Value.clear();
    int first = -1, last = -1;
    for (int i = 0; i < S.size(); ++i) {
        if (S[i] == u'=' || S[i] == u'<' || S[i] == u'>') {
            if (first < 0) first = i;
            last = i;
        }
    }
    if (first < 0) return false;
    const QStringList parts = S.left(first).split(u'.');
    if (parts.size() < 3) return false;
    LinkID = parts.at(1).trimmed();
    PropName = parts.mid(2).join(u'.').trimmed();
    Value = S.mid(last + 1).trimmed();
    return true;
}

bool RoundEquationResult(double Value, std::int32_t& Result)
{
    if (!std::isfinite(Value)) return false;
    double rounded = std::floor(Value);
    const double rest = Value - rounded;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(rounded, 2.0) != 0)) rounded += 1;
    constexpr double cWrap = 4294967296.0;
    double low = std::fmod(rounded, cWrap);
    if (low < 0) low += cWrap;
    Result = static_cast<std::int32_t>(static_cast<std::uint32_t>(low));
    return true;
}

// --- TPropValueRec ---

void TPropValueRec::Init(QObject* AComp, const QString& APropName, TPropValueType AValueType)
{
    Comp = AComp;
    PropName = APropName;
    PropInfo = AComp ? GetPropInfo(AComp, APropName) : PPropInfo();
    ValueType = AValueType;
    ValReady = false;
}

bool TPropValueRec::Update()
{
    if (ValuePtr) *ValuePtr = 0;
    ValReady = false;
    if (!Comp || !PropInfo.isValid()) return false;
    if (ValueType == pvtInput) return true;
    QVariant v;
    try {
        v = GetPropValue(Comp, PropInfo, false);
    } catch (const Exception&) {
        return false;
    }
    if (v.isNull() || !v.isValid()) return false;
    bool ok = false;
    const qlonglong i = v.toLongLong(&ok);
    if (!ok) return false;
    if (ValuePtr) *ValuePtr = double(i);
    ValReady = true;
    return true;
}

bool TPropValueRec::ApplyIntValue(std::int32_t AValue)
{
    if (!Comp || !PropInfo.isValid() || ValueType == pvtOutput) return false;
    const bool isBool = PropInfo.metaType().id() == QMetaType::Bool;
    try {
        SetPropValue(Comp, PropInfo, isBool ? QVariant(AValue != 0) : QVariant(AValue));
    } catch (const Exception&) {
        return false;
    }
    if (ValuePtr) *ValuePtr = AValue;
    return true;
}

bool TPropValueRec::Apply()
{
    std::int32_t v = 0;
    return RoundEquationResult(GetPropVal(), v) && ApplyIntValue(v);
}

void TPropValueRec::AssignValue(double AValue)
{
    SetPropVal(AValue);
}

double TPropValueRec::GetPropVal() const
{
    return ValuePtr ? *ValuePtr : 0;
}

void TPropValueRec::SetPropVal(double Value)
{
    if (!ValuePtr) throw Exception(QStringLiteral("TPropValueRec: Failed to assign Value"));
    *ValuePtr = Value;
}

// --- TPropRecList ---

TPropRecList::TPropRecList(int MaxLength)
{
    // The length is the expected size only: the list grows beyond it.
    fPropDic.reserve(std::max(MaxLength, 0));
}

void TPropRecList::Clear()
{
    fPropDic.clear();
    fPropIndex = -1;
    for (double& v : fPropValues)
        v = 0;
}

QString TPropRecList::KeyNameOf(QObject* AComp, const QString& APropName, std::int32_t AHashValue)
{
    if (AHashValue != 0)
        return QStringLiteral("V%1_%2")
            .arg(QString::number(std::uint32_t(AHashValue), 16).toUpper().rightJustified(8, u'0'), APropName);
    return (AComp ? AComp->objectName() : QString()) + u'_' + APropName;
}

TPropValueRec* TPropRecList::CreatePropValueRec(QObject* AComp, const QString& APropName, QString& KeyName,
                                                bool* PExisted, int* PIndex, std::int32_t AHashValue)
{
    KeyName = KeyNameOf(AComp, APropName, AHashValue);
    int index = fPropDic.value(KeyName, -1);
    const bool existed = index >= 0;
    if (!existed) {
        index = ++fPropIndex;
        if (index >= int(fPropRecs.size())) {
            fPropRecs.emplace_back();
            fPropValues.push_back(0);
        }
        TPropValueRec& rec = fPropRecs[size_t(index)];
        rec = TPropValueRec();
        rec.Init(AComp, APropName, pvtBoth);
        rec.SetValuePtr(&fPropValues[size_t(index)]);
        fPropValues[size_t(index)] = 0;
        fPropDic.insert(KeyName, index);
    }
    if (PExisted) *PExisted = existed;
    if (PIndex) *PIndex = index;
    return &fPropRecs[size_t(index)];
}

TPropValueRec* TPropRecList::Items(int Index)
{
    return ValidIndex(Index) ? &fPropRecs[size_t(Index)] : nullptr;
}

bool TPropRecList::UpdateRec(int AIndex)
{
    return ValidIndex(AIndex) && fPropRecs[size_t(AIndex)].Update();
}

bool TPropRecList::ApplyRec(int AIndex)
{
    return ValidIndex(AIndex) && fPropRecs[size_t(AIndex)].Apply();
}

bool TPropRecList::ApplyIntValue(int AIndex, std::int32_t AValue)
{
    return ValidIndex(AIndex) && fPropRecs[size_t(AIndex)].ApplyIntValue(AValue);
}

bool TPropRecList::ApplyIntValue(const QString& KeyName, std::int32_t AValue)
{
    return ApplyIntValue(IndexOf(KeyName), AValue);
}

int TPropRecList::UpdateAllRecs()
{
    int failed = 0;
    for (int i = 0; i <= fPropIndex; ++i)
        failed += !fPropRecs[size_t(i)].Update();
    return failed;
}

int TPropRecList::ApplyAllRecs()
{
    int failed = 0;
    for (int i = 0; i <= fPropIndex; ++i)
        failed += !fPropRecs[size_t(i)].Apply();
    return failed;
}

// --- TPropExprList ---

TPropExprList::TPropExprList()
    : fExprParser(std::make_unique<TExpressionParser>()),
      fPropRecs(std::make_unique<TPropRecList>(1000)),
      fStartRecs(std::make_unique<TPropRecList>(100)),
      fCodeList(std::make_unique<TQueryList>()),
      fAlive(std::make_shared<bool>(true))
{
    fExprParser->DefineVariable(QStringLiteral("TabIndex"), &fTabIndex);
}

TPropExprList::~TPropExprList()
{
    *fAlive = false;
}

void TPropExprList::ImportCompCode(const TStrings* List, const TGetCompByHashFunc& Func)
{
    LoadCodeList(List);
    ParseCodeList(Func);
    ParseStartList();
}

void TPropExprList::LoadCodeList(const TStrings* List)
{
    fCodeList = std::make_unique<TQueryList>();
    if (List) fCodeList->ImportFromListWithTabs(*List, false);
    LoadExprParentsEx(fCodeList->GetItemList(uPropExprList_impl::cEquationsKey), fExprParents);
}

int TPropExprList::CreatePropVariable(QObject* AComp, const QString& APropName, std::int32_t AHash)
{
    QString key;
    bool existed = false;
    int index = -1;
    TPropValueRec* rec = fPropRecs->CreatePropValueRec(AComp, APropName, key, &existed, &index, AHash);
    if (!existed) fExprParser->DefineVariable(key, rec->ValuePtr);
    return index;
}

TExpressionInfoRec TPropExprList::ParsePropCode(QObject* Client, int ResIdx, const TStrings* Lines,
                                                const TGetCompByHashFunc& Func)
{
    TExpressionInfoRec rec;
    rec.ResIdx = ResIdx;
    QString text;
    for (int i = 0; Lines && i < Lines->Count(); ++i) {
        QString hash, propName;
        text += u' ' + ReplaceLinkIDAndPropName(Lines->Strings(i), hash, propName);
        if (hash.isEmpty() || propName.isEmpty()) continue;
        const std::int32_t id = uPropExprList_impl::LinkIDOf(hash);
        QObject* server = Func(id);
        if (!server) continue;
        AddClientToServer(Client, server);
        uPropExprList_impl::InsertAscending(rec.Args, CreatePropVariable(server, propName, id));
    }
    rec.ExpIdx = fExprParser->AddExpression(text);
    return rec;
}

void TPropExprList::AddClientToServer(QObject* Client, QObject* Server)
{
    for (auto& entry : fCtlPtrDic) {
        if (entry.first == Server) {
            if (!entry.second.contains(Client)) entry.second.append(Client);
            return;
        }
    }
    fCtlPtrDic.append({QPointer<QObject>(Server), QList<QObject*>{Client}});
}

void TPropExprList::SaveInfoRecs(QObject* Client, std::vector<TExpressionInfoRec>&& Recs)
{
    fClients.push_back({QPointer<QObject>(Client), std::move(Recs)});
    fClnPtrDic.insert(Client, int(fClients.size()) - 1);
}

void TPropExprList::ParseCodeList(const TGetCompByHashFunc& Func)
{
    fExprParser->ClearExpressions();
    fClients.clear();
    fServers.clear();
    fClnPtrDic.clear();
    fCtlPtrDic.clear();
    if (fExprParents.isEmpty() || !Func) return;
    for (TQueryList* parent : std::as_const(fExprParents)) {
        for (int i = 0; i < parent->Count(); ++i) {
            const std::int32_t id = uPropExprList_impl::LinkIDOf(parent->Strings(i));
            if (id == 0) continue;
            QObject* client = Func(id);
            if (!client) continue;
            TQueryList* props = parent->GetDataList(i);
            std::vector<TExpressionInfoRec> recs;
            try {
                for (int j = 0; props && j < props->Count(); ++j) {
                    const QString propName = props->Strings(j).trimmed();
                    const int resIdx = CreatePropVariable(client, propName, id);
                    recs.push_back(ParsePropCode(client, resIdx, props->GetData(j), Func));
                }
            } catch (const std::exception&) {
                throw Exception(QStringLiteral("ParseCodeList Error: Failed to compile code for %1 ; Template = %2")
                                    .arg(client->objectName(), uPropExprList_impl::TemplateOf(client)));
            }
            SaveInfoRecs(client, std::move(recs));
        }
    }
    AssignServerPosValues();
}

void TPropExprList::AssignServerPosValues()
{
    fServers.clear();
    std::weak_ptr<bool> alive = fAlive;
    for (const auto& [server, clients] : std::as_const(fCtlPtrDic)) {
        std::vector<int> positions;
        positions.reserve(size_t(clients.size()));
        for (QObject* client : clients)
            positions.push_back(fClnPtrDic.value(client, -1));
        const int key = int(fServers.size());
        fServers.push_back(std::move(positions));
        if (auto* keyServer = qobject_cast<IKeyEventServer*>(server.data())) {
            keyServer->AcceptKeyEvent(key, [this, alive](QObject*, int Key) {
                const auto flag = alive.lock();
                if (flag && *flag) ExecuteServerChain(Key);
            });
        }
    }
}

void TPropExprList::ParseStartList()
{
    fStartRecs->Clear();
    TQueryList* start = fCodeList->GetItemList(uPropExprList_impl::cStartKey);
    const TGetCompByHashFunc func = GetDefCompByHashFunc();
    if (!start || start->Count() == 0 || !func) return;
    for (int i = 0; i < start->Count(); ++i) {
        QString linkID, propName, value;
        if (!GetEqnParts(start->Strings(i), linkID, propName, value) || propName.isEmpty()) continue;
        QObject* comp = func(uPropExprList_impl::LinkIDOf(linkID));
        if (!comp) continue;
        QString key;
        TPropValueRec* rec = fStartRecs->CreatePropValueRec(comp, propName, key, nullptr, nullptr, 0);
        int v = 0;
        if (TryStrToInt(value, v)) rec->AssignValue(v);
    }
}

void TPropExprList::ExecuteAllCodes(bool DoStart)
{
    for (int pos = 0; pos < int(fClients.size()); ++pos)
        ExecuteCode(pos);
    if (DoStart) fStartRecs->ApplyAllRecs();
}

void TPropExprList::ExecuteServerChain(int ADataPos)
{
    if (ADataPos < 0 || ADataPos >= int(fServers.size())) return;
    if (fChainDepth >= uPropExprList_impl::cMaxChainDepth) return;
    ++fChainDepth;
    try {
        for (int pos : fServers[size_t(ADataPos)])
            if (pos >= 0) ExecuteCode(pos);
    } catch (...) {
        --fChainDepth;
        throw;
    }
    --fChainDepth;
}

void TPropExprList::ExecuteCode(int ADataPos)
{
    if (ADataPos < 0 || ADataPos >= int(fClients.size())) return;
    for (const TExpressionInfoRec& rec : fClients[size_t(ADataPos)].Recs)
        ExecuteCodeByInfoRec(rec);
}

void TPropExprList::ExecuteCodeByInfoRec(const TExpressionInfoRec& InfoRec)
{
    for (int arg : InfoRec.Args)
        fPropRecs->UpdateRec(arg);
    std::int32_t value = 0;
    // A NaN or infinite result has no integer: the property and its variable keep their values.
    if (RoundEquationResult(fExprParser->EvaluateByIndex(InfoRec.ExpIdx), value))
        fPropRecs->ApplyIntValue(InfoRec.ResIdx, value);
}

void TPropExprList::Clear()
{
    fExprParser->ClearExpressions();
    fPropRecs->Clear();
    fClients.clear();
    fServers.clear();
    fClnPtrDic.clear();
}

const std::vector<TExpressionInfoRec>* TPropExprList::ClientRecs(QObject* Client) const
{
    const int pos = fClnPtrDic.value(Client, -1);
    return pos >= 0 ? &fClients[size_t(pos)].Recs : nullptr;
}
