#pragma once

// The KV61-E58 input, output and LED windows: the KV61-E5P windows evaluating the back assignment by the
// older rules of the KV61-E58 (the source mask taken whole, no source-range test, lines "N" or
// "N - text", additions read by their own register names).

#include "Measurement/uKV61_E5P_MeasIOForm.h"

class TKV61_E58_DI_MeasIOForm : public TKV61_E5P_DI_MeasIOForm
{
    Q_OBJECT
public:
    explicit TKV61_E58_DI_MeasIOForm(QObject* AOwner = nullptr) : TKV61_E5P_DI_MeasIOForm(AOwner, TRules::E58) {}
};

class TKV61_E58_KL_MeasIOForm : public TKV61_E5P_KL_MeasIOForm
{
    Q_OBJECT
public:
    explicit TKV61_E58_KL_MeasIOForm(QObject* AOwner = nullptr) : TKV61_E5P_KL_MeasIOForm(AOwner, TRules::E58) {}
};

class TKV61_E58_VD_MeasIOForm : public TKV61_E5P_VD_MeasIOForm
{
    Q_OBJECT
public:
    explicit TKV61_E58_VD_MeasIOForm(QObject* AOwner = nullptr) : TKV61_E5P_VD_MeasIOForm(AOwner, TRules::E58) {}
};
