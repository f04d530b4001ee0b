#pragma once

#include "DynArrays.h"
#include "KV61RT/Lib/RegInfo/Events.h"
#include "TObject.h"

#include <QString>
#include <QVariant>
#include <vector>

namespace KV61RT {

class TCluster;
class TRegInfo;
class TRegWithData;

enum TChangeSource
{
    csData,
    csNewData
};

using TChangeEvent = TMethodEvent<TRegWithData*, TChangeSource>;

// One register of a cluster: reads its bytes from the cluster data, keeps a pending new value and
// writes it back.
class TRegWithData : public TObject
{
public:
    TRegWithData(TCluster* rCluster, TRegInfo* rRegInfo);

    TCluster* Cluster() const { return fCluster; }
    TRegInfo* RegInfo() const { return fRegInfo; }
    const QVariant& NewValue() const { return fNewValue; }

    // Empty when the register lies outside the data.
    TBytes Data() const;
    // Writes through the cluster data and fires the change events with csData.
    void SetData(const TBytes& Value);
    QVariant Value() const;
    QVariant SafeValue() const;
    QString ValueAsString() const;
    QString FormatValueAsString() const;
    QString GetBitName(int BitNumber) const;
    QString DataToHexStr() const;
    // A plain text for exports.
    QString DataToValue() const;
    QString StrForSave() const;

    void SetNewValue(const QVariant& V);
    void ResetNewValue() { SetNewValue(Value()); }
    bool IsNewValue(const QVariant& AValue) const;
    bool HasNewValue() const { return IsNewValue(fNewValue); }
    void WriteNewValue();
    void LoadDataFromHexBinStr(const QString& HexData);
    bool IsBooleanType() const;
    bool IsBitReg() const;
    bool ReplaceValue(QVariant& V, QString* P) const;
    QVariant CorrectValue(const QVariant& V, QString* P) const;

    void AddChangeEvent(const TChangeEvent& Event) { AddUniqueEvent(fOnValueChangeList, Event); }
    void RemoveChangeEvent(const TChangeEvent& Event) { RemoveEvent(fOnValueChangeList, Event); }

private:
    void FireChange(TChangeSource Source);
    bool BitHiFirst() const;

    TCluster* fCluster = nullptr;
    TRegInfo* fRegInfo = nullptr;
    QVariant fNewValue;
    std::vector<TChangeEvent> fOnValueChangeList;
};

} // namespace KV61RT
