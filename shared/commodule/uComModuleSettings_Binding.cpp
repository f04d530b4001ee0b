// Each data control stands for a few bytes or bits of the board's memory image: its record says
// where, its class how the value is shown.

#include "uComModuleSettings.h"

#include "AdvSpin.h"
#include "Exception.h"
#include "QueryList.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "uCheckBoxes.h"
#include "uEditBoxes.h"
#include "uMacAddress.h"
#include "Variants.h"
#include "uPropUtils.h"
#include "uSimpleCheckList.h"
#include "udmComModule.h"

#include <QRegularExpression>
#include <algorithm>

namespace uComModuleSettings_Binding_impl {

bool IsSpinEdit(const QObject* Control)
{
    return qobject_cast<const TSpinEdit*>(Control) || qobject_cast<const TAdvSpinEdit*>(Control) ||
           qobject_cast<const TJvSpinEdit*>(Control);
}

bool UsesMemTable(const QObject* Control)
{
    const auto* list = qobject_cast<const TSimpleCheckList*>(Control);
    return list && list->UseMemTable();
}

// Builds the value from the highest byte down: {0x34, 0x12} gives 0x34 + 0x12 * 256 = 4660. Bytes
// count as unsigned, so a single 0xFF is 255 and not -1; the i-- > 0 test lets the unsigned index
// stop at zero.
qint64 ReadLE(TConstMemBlock Block)
{
    quint64 v = 0;
    for (std::size_t i = Block.size(); i-- > 0;)
        v = (v << 8) | Block[i];
    return qint64(v);
}

// Stores the low bytes and drops what does not fit: 300 in a one-byte block leaves 44. The shift
// is defined only for blocks of up to eight bytes; ReadDataFromControlEx passes at most four.
void WriteLE(TMemBlock Block, qint64 Value)
{
    for (std::size_t i = 0; i < Block.size(); ++i)
        Block[i] = std::uint8_t(quint64(Value) >> (8 * i));
}

} // namespace uComModuleSettings_Binding_impl

// The order of the tests counts: a control that is both a spin edit and a TCustomEdit must come
// out as a number, and a TBitCheckBox that is also a TCheckBox as bits, so the narrower classes
// are tested first.
TTypeIdent TfrmComModuleSettings::GetTypeIdent(const QObject* Control)
{
    using namespace uComModuleSettings_Binding_impl;
    if (qobject_cast<const TGroupBox*>(Control)) return tiStructur;
    if (qobject_cast<const TComboBox*>(Control)) return tiList;
    if (IsSpinEdit(Control)) return tiNum;
    if (qobject_cast<const TCustomEdit*>(Control)) return tiStr;
    if (qobject_cast<const TSimpleCheckList*>(Control) || qobject_cast<const TBitCheckBox*>(Control)) return tiBin;
    if (qobject_cast<const TCheckBox*>(Control)) return tiCheck;
    return tiUnknown;
}

QString TfrmComModuleSettings::GetPropName(const QObject* Control)
{
    using namespace uComModuleSettings_Binding_impl;
    if (qobject_cast<const TComboBox*>(Control)) return QStringLiteral("ItemIndex");
    if (IsSpinEdit(Control)) return QStringLiteral("Value");
    if (qobject_cast<const THexEdit*>(Control)) return QStringLiteral("IntValue");
    if (qobject_cast<const TCustomEdit*>(Control)) return QStringLiteral("Text");
    if (qobject_cast<const TCheckBox*>(Control)) return QStringLiteral("Checked");
    return {};
}

bool TfrmComModuleSettings::FindBaseRec(const QObject* Control, TBaseInfoChangeRec& Rec) const
{
    const auto it = fCtlBaseDic.constFind(Control);
    if (it == fCtlBaseDic.constEnd()) return false;
    Rec = *it;
    return true;
}

void TfrmComModuleSettings::LinkBaseParams(QObject* Control, TQueryList* BaseEntry, bool DoMinMax,
                                           const QStringList& AParams)
{
    // The first record of a control stays. ReadPropValues calls this again without a Base entry,
    // and that only adds a record for controls that have none yet.
    if (!Control || fCtlBaseDic.contains(Control)) return;
    TBaseInfoChangeRec rec;
    if (BaseEntry) {
        const auto number = [&](const QString& key) {
            const QString text = ReplaceParams(AParams, QString(), BaseEntry->GetValueByKey(key, QString()), nullptr,
                                               nullptr);
            int v = 0;
            // A missing or non-numeric Offset or Size becomes -1, which GetDataPtr turns down, so
            // such a control exchanges no bytes.
            return TryStrToInt(text.trimmed(), v) ? v : -1;
        };
        rec.BaseRec.Offset = number(QStringLiteral("Offset"));
        rec.BaseRec.Size = number(QStringLiteral("Size"));
    }
    rec.BaseRec.TypeIdent = GetTypeIdent(Control);
    rec.ChangeIdx = int(fCtlBaseDic.size());
    fCtlBaseDic.insert(Control, rec);
    // The order of linking is the order in which data is later moved between the controls and the
    // memory image, in both directions.
    fCtlOrder.emplace_back(Control);
    if (DoMinMax && rec.BaseRec.Offset >= 0 && rec.BaseRec.Size > 0) {
        // FMax is one past the last byte: offset 4 with size 2 leaves FMin at 4 or less and FMax
        // at 6 or more.
        FMin = std::min(FMin, rec.BaseRec.Offset);
        FMax = std::max(FMax, rec.BaseRec.Offset + rec.BaseRec.Size);
    }
}

void TfrmComModuleSettings::ReadPropValues(QObject* Control, TQueryList* Entry, TDezUdivuValueTypes ValueTypes,
                                           QObject*, const QStringList& Params, const QString& MapNameParams)
{
    using namespace uComModuleSettings_Binding_impl;
    if (!Control || !Entry || !(ValueTypes & vtDatabase)) return;
    const QStringList params = Params.isEmpty() ? GetLastParams(1) : Params;
    if (GetObjPropString(Control, QStringLiteral("Name")).isEmpty())
        throw Exception(QStringLiteral("Error: Empty Control.Name for MapNameParams: %1").arg(MapNameParams));
    // Without parameters passed in, the map name is resolved through the parameter stack. An empty
    // result leaves the control without a database binding.
    const QString mapName = (Params.isEmpty() ? GetValueByKeyFromStack(Entry, QStringLiteral("MapNameValue"))
                                              : GetValueByKeyWithParams(Entry, QStringLiteral("MapNameValue"), Params))
                                .trimmed();
    if (mapName.isEmpty()) return;
    int at = -1;
    if (Entry->FindItem(QStringLiteral("Count"), at)) {
        const auto number = [&](const QString& key) {
            int v = 0;
            TryStrToInt(ReplaceParams(params, QString(), Entry->GetValueByKey(key, QString()), nullptr, nullptr).trimmed(),
                        v);
            return v;
        };
        fDM->SetBinParams(number(QStringLiteral("Start")), number(QStringLiteral("Count")));
    } else {
        // The range is state of fDM, so an entry without Count has to reset it; otherwise the
        // range of an earlier control would still hold for the read below.
        fDM->SetBinParams(0, 0);
    }
    LinkBaseParams(Control, nullptr, false, {});
    const QString customType = fCfgDevTypes->GetValueByKey(mapName, QString());
    const bool asCheckBox = qobject_cast<TCheckBox*>(Control) != nullptr;
    // When nothing is read the control gets no entry in fCtlMapNameDic, so SaveOffsetsToSorter
    // does not list it by name and AddBitControlToArray, called without a name, passes it over.
    if (fDM->ReadPropValuesFromDB(Control, mapName, asCheckBox, customType) <= 0) return;

    // Only boards of the DNP3 variant speak DNP3 on their serial ports.
    static const QRegularExpression protocol(QStringLiteral("COM_\\dRS485_Protocol"));
    if (auto* combo = qobject_cast<TComboBox*>(Control); combo && !fIsDNP3 && protocol.match(mapName).hasMatch()) {
        const int idx = combo->Items()->IndexOf(QStringLiteral("DNP3"));
        // Deleting moves the items behind it, but stored values keep their meaning:
        // ConvertControlPropValue matches a list value by the number attached to an item, not by
        // its position.
        if (idx >= 0) combo->Items()->Delete(idx);
    }
    if (fDM->IsCheck()) SetCustomControlEvent(Control);
    fCtlMapNameDic.insert(Control, mapName);
}

void TfrmComModuleSettings::AddBitControlToArray(QObject* Control, const QString& Name)
{
    const QString name = Name.isEmpty() ? fCtlMapNameDic.value(Control) : Name;
    if (name.isEmpty()) return;
    // The first control under a name is the reference. It keeps its record, and each later one
    // takes over a copy, TypeIdent and ChangeIdx included. If the first control has been
    // destroyed, nothing is copied.
    auto it = fMapNameCtlDic.find(name);
    if (it == fMapNameCtlDic.end()) {
        fMapNameCtlDic.insert(name, {QPointer<QObject>(Control)});
        return;
    }
    if (!it->contains(QPointer<QObject>(Control))) it->append(Control);
    // Controls sharing a memory name share its place.
    const QObject* first = it->first();
    if (first && first != Control && fCtlBaseDic.contains(first)) fCtlBaseDic[Control] = fCtlBaseDic.value(first);
}

void TfrmComModuleSettings::LinkBitNumOfControls()
{
    for (const QPointer<QObject>& c : fCtlOrder) {
        if (!c) continue;
        const TBaseInfoChangeRec rec = fCtlBaseDic.value(c);
        if (rec.BaseRec.TypeIdent != tiBin) continue;
        const QVariant v = GetObjPropValue(c, QStringLiteral("BitNum"));
        if (v.isNull() || !v.isValid()) continue;
        const int bit = v.toInt();
        // Bit numbers are kept as quint16, so the range is checked before AddBitOffset narrows
        // them. A bit control whose BitNum is still -1 ends here with the exception.
        if (bit < 0 || bit > 65534)
            throw Exception(QStringLiteral("Error: Wrong bit index %1 for Offset %2, Ctl: ").arg(bit).arg(rec.BaseRec.Offset) +
                            GetObjPropString(c, QStringLiteral("Name")));
        AddBitOffset(c, bit);
    }
}

void TfrmComModuleSettings::AddBitOffset(QObject* Control, int Bit)
{
    const int offset = fCtlBaseDic.value(Control).BaseRec.Offset;
    QList<quint16>& bits = fBitOffsets[offset];
    // Keeps the list sorted and free of duplicates: with {1, 5}, adding 3 gives {1, 3, 5}, and
    // adding 5 changes nothing because lower_bound lands on it.
    const auto at = std::lower_bound(bits.begin(), bits.end(), quint16(Bit));
    if (at == bits.end() || *at != quint16(Bit)) bits.insert(at, quint16(Bit));
}

QList<quint16> TfrmComModuleSettings::GetBitNumbers(int Offset) const
{
    const auto it = fBitOffsets.find(Offset);
    return it == fBitOffsets.end() ? QList<quint16>() : it->second;
}

TMemBlock TfrmComModuleSettings::GetDataPtr(const TBaseInfoChangeRec& Rec, const QObject* Control)
{
    using namespace uComModuleSettings_Binding_impl;
    // The sum is taken in 64 bits, so large int values cannot overflow and slip past the range
    // test. In a block of 100 bytes, offset 98 with size 2 fits, while size 3 gives an empty span.
    const qint64 offset = Rec.BaseRec.Offset;
    const qint64 size = Rec.BaseRec.Size;
    // The span points straight into the storage. A resize of the buffer would invalidate it, so
    // callers fetch it anew for each transfer.
    TMemBlock block = UsesMemTable(Control)
                          ? TMemBlock(fEthBytes.Data(), std::size_t(TEthGenRndBytes::Size()))
                          : TMemBlock(reinterpret_cast<std::uint8_t*>(fMemStream->buffer().data()),
                                      std::size_t(fMemStream->buffer().size()));
    // A record that does not lie wholly inside its block transfers nothing.
    if (offset < 0 || size <= 0 || offset + size > qint64(block.size())) return {};
    return block.subspan(std::size_t(offset), std::size_t(size));
}

// DoRead true is the way from the control to memory, false the way from memory to the control.
QVariant TfrmComModuleSettings::ConvertControlPropValue(QObject* Control, const TBaseInfoChangeRec& Rec,
                                                        const QVariant& Value, bool DoRead) const
{
    switch (Rec.BaseRec.TypeIdent) {
    case tiNum: {
        const double v = Value.toDouble();
        const QVariant lo = GetObjPropValue(Control, QStringLiteral("MinValue"));
        const QVariant hi = GetObjPropValue(Control, QStringLiteral("MaxValue"));
        // The limits hold in both directions: with 1 and 10, a stored 0 is shown as 1. A missing
        // limit leaves that side open, and a fraction is cut off at the end.
        double r = v;
        if (lo.isValid() && !lo.isNull() && r < lo.toDouble()) r = lo.toDouble();
        if (hi.isValid() && !hi.isNull() && r > hi.toDouble()) r = hi.toDouble();
        return int(r);
    }
    case tiList: {
        auto* combo = qobject_cast<TComboBox*>(Control);
        if (!combo) return Value;
        TStrings* items = combo->Items();
        if (DoRead) {
            const int idx = Value.toInt();
            return idx >= 0 && idx < items->Count() ? int(items->IntObjects(idx)) : 0;
        }
        // With item numbers 0, 1 and 4, a stored 4 selects index 2, and index 2 is saved as 4
        // again. A number that no item carries selects index 0.
        for (int i = 0; i < items->Count(); ++i)
            if (items->IntObjects(i) == Value.toLongLong()) return i;
        return 0;
    }
    case tiCheck:
        return Value.toLongLong() != 0 ? 1 : 0;
    default:
        return Value;
    }
}

// Moves memory to the control. Bit controls and the MAC address get the raw bytes; of the string
// controls only TMacAddress takes part. Classes without a property name, such as group boxes, stop
// at the empty name.
void TfrmComModuleSettings::WriteDataToControl(QObject* Control, const TBaseInfoChangeRec& Rec)
{
    using namespace uComModuleSettings_Binding_impl;
    const TMemBlock block = GetDataPtr(Rec, Control);
    if (block.empty()) return;
    const TTypeIdent kind = Rec.BaseRec.TypeIdent;
    if (kind == tiBin) {
        if (auto* list = qobject_cast<TSimpleCheckList*>(Control)) list->LoadBinData(block);
        else if (auto* box = qobject_cast<TBitCheckBox*>(Control)) box->LoadBinData(block, -1);
        return;
    }
    if (kind == tiStr) {
        if (auto* mac = qobject_cast<TMacAddress*>(Control)) mac->LoadStrData(block);
        return;
    }
    const QString prop = GetPropName(Control);
    if (prop.isEmpty()) return;
    const bool numeric = kind == tiNum || kind == tiList || kind == tiCheck;
    const qint64 raw = numeric && block.size() <= 4 ? ReadLE(block) : 0;
    const QVariant value = ConvertControlPropValue(Control, Rec, raw, false);
    if (kind == tiCheck) SetObjPropValue(Control, prop, value.toInt() != 0, false, varUnknown);
    else SetObjPropValue(Control, prop, value, false, varUnknown);
}

void TfrmComModuleSettings::ReadDataFromControlEx(QObject* Control, const TBaseInfoChangeRec& Rec)
{
    using namespace uComModuleSettings_Binding_impl;
    const TMemBlock block = GetDataPtr(Rec, Control);
    if (block.empty()) return;
    const TTypeIdent kind = Rec.BaseRec.TypeIdent;
    if (kind == tiBin) {
        if (auto* list = qobject_cast<TSimpleCheckList*>(Control)) list->SaveBinData(block);
        else if (auto* box = qobject_cast<TBitCheckBox*>(Control)) box->SaveBinData(block, -1);
        return;
    }
    if (kind == tiStr) {
        if (auto* mac = qobject_cast<TMacAddress*>(Control)) mac->SaveStrData(block);
        return;
    }
    const QString prop = GetPropName(Control);
    if (prop.isEmpty()) return;
    QVariant v = GetObjPropValue(Control, prop);
    if (v.typeId() == QMetaType::Bool) v = v.toBool() ? 1 : 0;
    const QVariant value = ConvertControlPropValue(Control, Rec, v, true);
    // A block of more than four bytes is left as it is, while WriteDataToControl starts from 0 for
    // such a block.
    if ((kind == tiNum || kind == tiList || kind == tiCheck) && block.size() <= 4)
        WriteLE(block, qint64(std::llround(value.toDouble())));
}

void TfrmComModuleSettings::ReadDataFromStream()
{
    for (const QPointer<QObject>& c : fCtlOrder)
        if (c) WriteDataToControl(c, fCtlBaseDic.value(c));
}

void TfrmComModuleSettings::WriteDataToStream(bool WriteCRC)
{
    for (const QPointer<QObject>& c : fCtlOrder)
        if (c) ReadDataFromControlEx(c, fCtlBaseDic.value(c));
    // The sums come last: a control written after them would change bytes they were meant to
    // cover.
    if (WriteCRC) Write_CRC_Sums();
}

void TfrmComModuleSettings::SaveOffsetsToSorter()
{
    // Both indexes are rebuilt from scratch in linking order, and the first control at an offset
    // or under a name wins. String controls are left out of the offset index but not out of the
    // name index.
    fIntCtlSorter.clear();
    fNameCtlDic.clear();
    for (const QPointer<QObject>& c : fCtlOrder) {
        if (!c) continue;
        const TBaseInfoChangeRec rec = fCtlBaseDic.value(c);
        if (rec.BaseRec.TypeIdent != tiStr && !fIntCtlSorter.count(rec.BaseRec.Offset))
            fIntCtlSorter.emplace(rec.BaseRec.Offset, c);
        const QString name = fCtlMapNameDic.value(c);
        if (!name.isEmpty() && !fNameCtlDic.contains(name)) fNameCtlDic.insert(name, c);
    }
}
