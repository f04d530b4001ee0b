#pragma once

// The KV61-E58 oscillogram page: the KV61-E5P page with the E58 sizes (20-byte headers, 26-byte
// records), four analog and 41 digital channels and the E58 ratio rules of the COMTRADE template.

#include "uKV61_E5P_OscilRead.h"

class TfrmKV61_E58_OscilRead : public TfrmKV61_E5P_OscilRead
{
    Q_OBJECT
public:
    explicit TfrmKV61_E58_OscilRead(QObject* AOwner = nullptr) : TfrmKV61_E5P_OscilRead(AOwner, KV61_E58_OscModel()) {}
};
