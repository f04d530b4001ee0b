#pragma once

// The input, relay and LED status window of the KV610 family: the KV61 tile groups with eleven inputs or
// ten relays a group, one register a tile ("DI_State%.2d"). A refresh reads the whole group; a refresh
// while the previous read is still out is skipped.

#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIOStatus.h"

class TKV610_RootInfo;

class TfrmMeasIOStatus : public TKV61_MeasIOStatus, public IUpdatePropValue
{
    Q_OBJECT
    Q_INTERFACES(IUpdatePropValue)
public:
    explicit TfrmMeasIOStatus(QObject* AOwner = nullptr, TTileKind Kind = TTileKind::DI);

    void Init(TKV610_RootInfo* Info);
    // Reads shown while a read is pending are skipped, unless the window reads at every call.
    void KVAutoUpdate() override;
    bool ReadsWhilePending = false;
    int ReadCount() const { return fReadCount; }
    // IUpdatePropValue: the hint and caption of this window's element (its caption) in the family texts.
    void UpdatePropValue(const QString& Name, QString& Value) override;

private:
    int fReadCount = 0;
};
