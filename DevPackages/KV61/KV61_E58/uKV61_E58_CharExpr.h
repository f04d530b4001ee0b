#pragma once

// The KV61-E58 equation classes: the KV61-E5P ones on the E58 model's configuration module.

#include "uKV61_E5P_CharExpr.h"
#include "uKV61_E5P_DBParseExpr.h"

class TKV61_E58_DBParseExpr : public TKV61_E5P_DBParseExpr
{
public:
    using TKV61_E5P_DBParseExpr::TKV61_E5P_DBParseExpr;
};

class TKV61_E58_CharExpr : public TKV61_E5P_CharExpr
{
public:
    using TKV61_E5P_CharExpr::TKV61_E5P_CharExpr;
};
