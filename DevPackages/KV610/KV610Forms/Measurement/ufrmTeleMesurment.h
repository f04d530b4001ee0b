#pragma once

// The telemeasurement list of the KV610 family: the KV61 list over the model's AnalogChannels with the
// KV610 captions and column names, the channel-visibility dialog, and the choice of primary or secondary
// units kept in the device's storage ("frmTeleMeasurment\IsPrimUnit").

#include "KV61/KV61Forms/Measurement/uKV61_frmTeleMeasurment.h"

class TKV610_RootInfo;

class TfrmTeleMesurment : public TKV61_frmTeleMeasurment, public IUpdatePropValue
{
    Q_OBJECT
    Q_INTERFACES(IUpdatePropValue)
public:
    explicit TfrmTeleMesurment(QObject* AOwner = nullptr);

    void InitKV610(TKV610_RootInfo* Info);
    // Reads again only once every register answered the previous read.
    void KVAutoUpdate() override;
    // Primary (true) or secondary units, shown and stored.
    void SetPrimUnit(bool Primary);
    bool IsPrimUnit() const;
    // IUpdatePropValue
    void UpdatePropValue(const QString& Name, QString& Value) override;

private:
    void StorePrimUnit();
    QPointer<TKV610_RootInfo> fKV610Info;
};
