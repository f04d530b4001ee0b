/*
 * Sets up the base event log module, then gives both of its record tables one shared hook that
 * widens the "NewValue" field to 200 and leaves the other fields as they are.
 */
#include "udmKV61_LogEventTable.h"

#include "TFDMemTable.h"
#include "uMBStructurDataSet.h"

TdmKV61_LogEventTable::TdmKV61_LogEventTable(QObject* AOwner) : TdmLogEventTable(AOwner)
{
    setObjectName(QStringLiteral("dmKV61_LogEventTable"));
}

void TdmKV61_LogEventTable::Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon)
{
    TdmLogEventTable::Init(MBClient, MBTypeInfo, DBCon);
    // A record's new value may be a long text.
    const auto wide = [](TFieldDefs::TFieldDef& Def) {
        if (Def.Name == QLatin1String("NewValue")) Def.Size = 200;
    };
    mbCDS->OnAddFieldDef = wide;
    mbTemp->OnAddFieldDef = wide;
    cdsAdition->CreateDataSet(); // created empty
}
