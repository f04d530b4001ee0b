#pragma once

// The device window of the KV610-LNa relay: the W4 window over the model's record, with the pages the
// record gives.

#include "ufrmKV610W4.h"

class TfrmKV610LNa : public TfrmKV610W4
{
    Q_OBJECT
public:
    TfrmKV610LNa(QObject* AOwner, QObject* Info) : TfrmKV610W4(KV610Pattern::ModelLNa(), AOwner, Info) {}
};
