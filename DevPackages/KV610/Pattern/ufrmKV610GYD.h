#pragma once

// The device window of the KV610-GYD relay: the W4 window over the model's record, which gives the
// pages the model has so far.

#include "ufrmKV610W4.h"

class TfrmKV610GYD : public TfrmKV610W4
{
    Q_OBJECT
public:
    TfrmKV610GYD(QObject* AOwner, QObject* Info) : TfrmKV610W4(KV610Pattern::ModelGYD(), AOwner, Info) {}
};
