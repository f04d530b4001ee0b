#pragma once

#include "TDataSet.h"

// The common base of this layer's datasets (in-memory tables, queries and tables).
class TFDDataSet : public TDataSet
{
    Q_OBJECT

public:
    explicit TFDDataSet(QObject* owner = nullptr) : TDataSet(owner) {}
};
