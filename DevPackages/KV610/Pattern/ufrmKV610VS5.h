#pragma once

// The device window of the KV610-VS5 relays: the KV610-VS6 window over the VS5 record.

#include "ufrmKV610VS6.h"

class TfrmKV610_VS5 : public TfrmKV610_VS6
{
    Q_OBJECT
public:
    TfrmKV610_VS5(QObject* AOwner, QObject* Info);
};
