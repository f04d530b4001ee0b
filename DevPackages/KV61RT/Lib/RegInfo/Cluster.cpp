#include "KV61RT/Lib/RegInfo/Cluster.h"

#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/Lib/Str.h"
#include "QuotedStrings.h"
#include "SysUtils.h"
#include "TStrings.h"
#include "Variants.h"
#include "uRegFeatures.h"

#include <QIODevice>
#include <cmath>

namespace KV61RT {

namespace uCluster_impl {

// The text a decoded value is checked and encoded from: Booleans as the bit texts "1" and "0".
QString ValueCheckText(const QVariant& v)
{
    if (VarIsClear(v)) return {};
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return VarToStr(v);
}

bool SameValue(const QVariant& a, const QVariant& b)
{
    double x = 0;
    double y = 0;
    if (VarTryToDouble(a, x) && VarTryToDouble(b, y)) return x == y;
    return VarToStr(a) == VarToStr(b);
}

QByteArray ReadExactly(QIODevice& stream, qint64 count)
{
    const QByteArray bytes = stream.read(count);
    if (bytes.size() != count) throw Exception(QStringLiteral("Stream read error"), ExceptionKind::Stream);
    return bytes;
}

quint32 LittleEndian(const QByteArray& bytes)
{
    quint32 value = 0;
    for (qsizetype i = bytes.size() - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes[i]);
    return value;
}

} // namespace uCluster_impl

TCluster::TCluster(QObject* AOwner) : TComponent(AOwner), fBitWriter(std::make_unique<TKV61RT_BitWriter>()) {}

TCluster::~TCluster()
{
    // Registers point into the structure and the data; they go first.
    ClearRegsWithData();
}

void TCluster::ClearRegsWithData()
{
    fBitWriter->ClearBinData();
    fDicRegWithDataRegPath.clear();
    fListRegWithData.clear();
}

void TCluster::SetStructur(TStructur* Value)
{
    if (fStructur == Value) return;
    ClearRegsWithData();
    fStructur = Value;
}

void TCluster::CreateData(int Len)
{
    if (!fData) fData = new TStructurData(this);
    fData->SetDataLength(Len);
}

void TCluster::AddRegInfo(TRegInfo* RegInfo)
{
    if (!fStructur || !RegInfo) throw TKV61RT_Exception(this, QStringLiteral("Can't add RegInfo."));
    if (!fDicRegWithDataRegPath.contains(RegInfo->FullPath())) CreateRegWithData(RegInfo);
}

TRegWithData* TCluster::CreateRegWithData(TRegInfo* RegInfo)
{
    if (!RegInfo)
        throw TKV61RT_Exception(this, QStringLiteral("Can't create RegWithData. RegInfo not assigned"));
    const QString fullPath = RegInfo->FullPath();
    if (fDicRegWithDataRegPath.contains(fullPath)) RaiseDuplicateKey(fullPath);
    fListRegWithData.push_back(std::make_unique<TRegWithData>(this, RegInfo));
    fDicRegWithDataRegPath.insert(fullPath, fListRegWithData.back().get());
    return fListRegWithData.back().get();
}

void TCluster::CreateRegWithDataByStructur()
{
    if (!fStructur) return;
    for (const auto& info : fStructur->List())
        AddRegInfo(info.get());
}

bool TCluster::TryGetRegWithData(const QString& RegPath, TRegWithData*& Value) const
{
    Value = GetRegWithData(RegPath);
    return Value != nullptr;
}

QVariant TCluster::GetVarValueOfReg(const QString& RegPath) const
{
    const TRegWithData* reg = GetRegWithData(RegPath);
    return reg ? reg->Value() : VarNull();
}

bool TCluster::TryGetDirRegsWithData(const QString& DirName, std::vector<TRegWithData*>& Values) const
{
    Values.clear();
    const QList<TRegInfo*>* infos = fStructur ? fStructur->TryGetRegListInDir(DirName) : nullptr;
    if (!infos) return false;
    for (const TRegInfo* info : *infos)
        if (TRegWithData* reg = GetRegWithData(info->FullPath())) Values.push_back(reg);
    return !Values.empty();
}

void TCluster::AddBaseInfoRec(const QString& RegPath, const TBaseInfoRec& BaseRec)
{
    if (AddBaseInfo && !fBaseDic.contains(RegPath)) fBaseDic.insert(RegPath, BaseRec);
}

bool TCluster::TryGetBaseInfoRec(const QString& RegPath, TBaseInfoRec& BaseRec) const
{
    const auto it = fBaseDic.constFind(RegPath);
    if (it == fBaseDic.constEnd()) return false;
    BaseRec = it.value();
    return true;
}

bool TCluster::TryGetOffsetAndSize(const QString& DirName, int& Offset, int& Size) const
{
    Offset = 0;
    Size = 0;
    TBaseInfoRec base;
    if (DirName.isEmpty()) {
        Size = fData ? fData->GetCount() : 0;
    } else if (TryGetBaseInfoRec(DirName, base)) {
        Offset = base.Offset;
        Size = base.Size;
    } else if (const TRegWithData* reg = GetRegWithData(DirName)) {
        Offset = int(reg->RegInfo()->fOffset);
        Size = int(reg->RegInfo()->fCount);
    } else if (const QList<TRegInfo*>* infos = fStructur ? fStructur->TryGetRegListInDir(DirName) : nullptr) {
        qint64 first = -1;
        qint64 end = 0;
        for (const TRegInfo* info : *infos) {
            if (first < 0 || info->fOffset < first) first = info->fOffset;
            end = qMax<qint64>(end, qint64(info->fOffset) + info->fCount);
        }
        if (first >= 0) {
            Offset = int(first);
            Size = int(end - first);
        }
    }
    return Size > 0;
}

bool TCluster::TryGetOffsetAndSizeEx(const QString& RegPath, int& Offset, int& Size, QString& Text) const
{
    Text.clear();
    return TryGetOffsetAndSize(RegPath, Offset, Size);
}

void TCluster::CallEvents(const std::vector<TClusterEvent>& List)
{
    const std::vector<TClusterEvent> handlers = List;
    for (const TClusterEvent& handler : handlers)
        handler(this);
}

void TCluster::AfterSetDataEvent(QObject* Sender)
{
    (void)Sender;
    DoOnAfterSetData();
}

void TCluster::ClearProgressEvent()
{
    if (!ProgressEvent) return;
    const TIntProgressEvent event = ProgressEvent;
    ProgressEvent = {};
    event(0);
}

QString TCluster::RegCaptionOf(const QString& RegName) const
{
    const TRegWithData* reg = GetRegWithData(RegName);
    return reg ? reg->RegInfo()->fCaption.fMask : QString();
}

bool TCluster::IsRegVisible(const QString& RegName, QString& RegCaption) const
{
    if (!RegFeatColn) return true;
    TRegFeatureData data;
    if (!RegFeatColn->GetRegFeature(RegName, rftVisible, RegCaption, data)) return true;
    return data.IsVisible();
}

bool TCluster::GetFeatureDataArrayRec(const TRegType* RegType, const QString& RegName,
                                      TRegFeatureDataArrayRec& ARec) const
{
    if (!RegFeatColn || !RegType) return false;
    TRegFeatureDataArrayRec rec;
    if (!RegFeatColn->GetRegFeatureRec(RegName, RegCaptionOf(RegName), rec)) return false;
    const TRegFeatureData* type = rec.GetRegFeatureDataPtr(rftType);
    if (!type || VarToStr(type->Value) != TypeIdentNames[RegType->TypeIdent()]) return false;
    ARec = rec;
    return true;
}

bool TCluster::IsIntegerType(const TRegType* RegType, const QString& RegName) const
{
    TRegFeatureDataArrayRec rec;
    if (GetFeatureDataArrayRec(RegType, RegName, rec))
        if (const TRegFeatureData* value = rec.GetRegFeatureDataPtr(rftValue))
            return value->Value.toInt() == cvtInteger;
    return RegType && RegType->TypeIdent() == tiNum &&
           static_cast<const TRegTypeNumber*>(RegType)->RealPart() == 0;
}

bool TCluster::ReplaceValue(const TRegType* RegType, const QString& RegName, QVariant& V, QString* P) const
{
    if (!RegType || RegType->TypeIdent() != tiNum) return false;
    TRegFeatureDataArrayRec rec;
    if (!GetFeatureDataArrayRec(RegType, RegName, rec)) return false;
    const TRegFeatureData* func = rec.GetRegFeatureDataPtr(rftFunc);
    double value = 0;
    if (!func || !VarTryToDouble(V, value)) return false;
    const int kind = func->Value.toInt();
    if (kind != cftTrunc && kind != cftRound) return false;
    const double whole = kind == cftTrunc ? std::trunc(value) : std::nearbyint(value);
    V = QVariant(quint32(qint64(whole)));
    if (P) *P = QString::number(V.toUInt());
    return true;
}

void TCluster::SaveToList(TStrings& List, const TAllowRegDataFunc& AllowRegFunc) const
{
    List.Add(QStringLiteral("[%1]").arg(objectName()));
    for (const auto& reg : fListRegWithData) {
        if (OnAllowRegData) {
            if (OnAllowRegData(reg.get(), 1) == 0) continue;
        } else if (AllowRegFunc && AllowRegFunc(reg.get(), 1) == 0)
            continue;
        List.Add(reg->StrForSave());
    }
}

void TCluster::LoadFromList(const TStrings& List, const TRegValueProc& Proc, const TRegValueProc& CmpProc)
{
    fBitWriter->ClearBinData();
    if (OnNotFoundRegName) OnNotFoundRegName(nullptr, QString());
    for (int i = 0; i < List.Count(); ++i) {
        const QString line = List.Get(i);
        const qsizetype eq = line.indexOf(u'=');
        const QString name = eq < 0 ? line : line.left(eq);
        const QString valueText = eq < 0 ? QString() : line.mid(eq + 1);
        try {
            if (OnAllowRegName && OnAllowRegName(objectName() + cClusterNameDelim + name) == 0) continue;
            TRegWithData* reg = GetRegWithData(name);
            if (!reg) {
                if (Proc) Proc(nullptr, line, 1, QString());
                continue;
            }
            auto handler = [&](TRegWithData* r, const QString& key, int status, const QString& text) {
                if (status != 0 && Proc) Proc(r, name, status, valueText);
                if (status != 0 && status != 4 && status != 5) return;
                if (CmpProc && !key.startsWith(QStringLiteral("ToAI_CRC16_Byte"))) {
                    const TRegInfo* info = r->RegInfo();
                    const QVariant newValue =
                        r->IsBitReg() ? QVariant(StrToIntDef(text, 0) != 0)
                                      : info->fRegType->DataToValue(
                                            TKV61RT_Lib_Str::HexStrToByteAr(text, true), info->fBitNumber);
                    if (!uCluster_impl::SameValue(newValue, r->Value()))
                        CmpProc(r, key, 0, r->ValueAsString() + QStringLiteral("<>") + text);
                }
                if (!fBitWriter->AddBinData(r, text)) r->LoadDataFromHexBinStr(text);
            };
            CheckRegAndValue(reg, valueText, nullptr, handler, false);
        } catch (const Exception&) {
            throw TKV61RT_Exception(
                this, QStringLiteral("Failed to handle %1 at line %2").arg(QuotedStr(valueText)).arg(i));
        }
    }
    fBitWriter->ApplyBinData();
}

int TCluster::CheckRegAndValue(TRegWithData* Reg, const QString& Value, TStrings* DataList,
                               const TRegValueProc& Proc, bool UseValueForProc) const
{
    if (!Reg || !Reg->RegInfo()) return 1;
    const TRegInfo* info = Reg->RegInfo();
    const QString key = info->IsBitReg()
                            ? QStringLiteral("%1[%2]").arg(info->fPath.GetPath(), info->fPath.fBitName)
                            : info->fPath.GetPath();
    if (Value.isEmpty()) {
        // An empty value is worth telling the caller about, not only skipping.
        if (Proc) Proc(Reg, key, 2, Value);
        return 2;
    }
    const TRegType* type = info->fRegType;
    if (!type) return 3;
    const bool isData = Value.startsWith(u'$');
    QString valueText = Value;
    if (isData) {
        try {
            valueText = uCluster_impl::ValueCheckText(
                type->DataToValue(TKV61RT_Lib_Str::HexStrToByteAr(Value, true), info->fBitNumber));
        } catch (const Exception&) {
            valueText.clear();
        }
    }
    QString text2;
    const int status = type->TryStrToHex(valueText, text2, quint8(info->fCount));
    if (Proc) {
        const QString text = status != 0 ? (UseValueForProc ? Value : text2) : (isData ? Value : text2);
        Proc(Reg, key, status, text);
    }
    if (DataList) DataList->Add(key + u'=' + text2);
    return status;
}

void TCluster::ConvertVarNames(const TStrings& List, TStrings& Dest) const
{
    Dest.Clear();
    if (ProgressEvent) ProgressEvent(-List.Count());
    for (int i = 0; i < List.Count(); ++i) {
        const QString line = List.Get(i);
        const QString name = line.left(line.indexOf(u'='));
        if (const TRegWithData* reg = GetRegWithData(name)) {
            const TRegInfo* info = reg->RegInfo();
            QString place = QStringLiteral("%1[%2").arg(info->fOffset).arg(info->fCount);
            if (info->IsBitReg()) place += u',' + QString::number(info->fBitNumber);
            Dest.Add(name + u'=' + place + u']');
        }
        if (ProgressEvent) ProgressEvent(i + 1);
    }
}

void TCluster::SaveToStream(QIODevice& Stream) const
{
    const TBytes data = fData ? fData->Bytes() : TBytes();
    if (data.size() > 0xFFFF)
        throw TKV61RT_Exception(this,
                                QStringLiteral("Cluster %1: %2 bytes do not fit the stream's length field")
                                    .arg(objectName())
                                    .arg(data.size()));
    QByteArray head(6, '\0');
    for (int i = 0; i < 4; ++i)
        head[i] = char((Adres >> (8 * i)) & 0xFF);
    head[4] = char(data.size() & 0xFF);
    head[5] = char((data.size() >> 8) & 0xFF);
    if (Stream.write(head) != head.size() || Stream.write(data) != data.size())
        throw Exception(QStringLiteral("Stream write error"), ExceptionKind::Stream);
}

int TCluster::LoadFromStream(QIODevice& Stream)
{
    if (uCluster_impl::LittleEndian(uCluster_impl::ReadExactly(Stream, 4)) != Adres) return -1;
    const int length = fData ? fData->GetCount() : 0;
    if (int(uCluster_impl::LittleEndian(uCluster_impl::ReadExactly(Stream, 2))) != length) return -2;
    if (length == 0) return 0;
    // Read whole before anything changes: a short stream leaves the data as it was.
    fData->AssignData(uCluster_impl::ReadExactly(Stream, length));
    return length;
}

} // namespace KV61RT
