#pragma once

// The device window of the KV610-GHT relay: the pattern window over the model's record with the
// information page and the configuration window; the settings, measurement, journal and oscillogram
// pages join it later.

#include "ufrmKV610W4.h"

class TfrmKV610GHT : public TfrmKV610W4
{
    Q_OBJECT
public:
    TfrmKV610GHT(QObject* AOwner, QObject* Info) : TfrmKV610W4(KV610Pattern::ModelGHT(), AOwner, Info) {}

protected:
    void CreateFrames() override;
};
