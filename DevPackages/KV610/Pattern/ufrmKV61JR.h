#pragma once

// The device window of the KV61-JR relay: the pattern window over the model's record with the
// information page, the configuration window, the settings window of four groups, and the measurement,
// journal and oscillogram pages.

#include "ufrmKV610W4.h"

class TfrmKV61JR : public TfrmKV610W4
{
    Q_OBJECT
public:
    TfrmKV61JR(QObject* AOwner, QObject* Info) : TfrmKV610W4(KV610Pattern::ModelJR(), AOwner, Info) {}
};
