#pragma once

#include "uDM.h"

class TMBStructurDataSet;

// A register data module whose structure dataset turns log records into rows.
class TdmLog : public Tdm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdmLog(QObject* AOwner = nullptr);

    TMBStructurDataSet* mbCDS; // owned

    // Both also give the dataset the type container.
    void Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon) override;
    void Init(Tdm* DM) override;
};
