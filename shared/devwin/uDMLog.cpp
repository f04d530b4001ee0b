/*
 * Extends the register module with a log dataset that follows the group's type container,
 * whichever Init binds the module.
 */
#include "uDMLog.h"

#include "TMBRegs.h"
#include "uDBAutoFill.h"
#include "uMBStructurDataSet.h"

TdmLog::TdmLog(QObject* AOwner) : Tdm(AOwner), mbCDS(new TMBStructurDataSet(this))
{
    mbCDS->setObjectName(QStringLiteral("mbCDS"));
    mbCDS->SetBoolValAs10(true);
    mbCDS->SetBinDataSize(10);
    mbCDS->SetDataSize(30);
    mbCDS->SetHiFirst(true);
}

void TdmLog::Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon)
{
    Tdm::Init(MBClient, MBTypeInfo, DBCon);
    mbCDS->SetMBTypeInfo(MBTypeInfo);
}

void TdmLog::Init(Tdm* DM)
{
    Tdm::Init(DM);
    // Read back from the group, so a null DM simply hands over the container already in use.
    mbCDS->SetMBTypeInfo(DBLetter->Regs()->MBTypeInfo());
}
