#include "uKV61RK5_ChekUstUpdate.h"

TChekUstUpdateRK5::TChekUstUpdateRK5(QObject* AOwner) : TChekUstUpdate(AOwner) {}

void TChekUstUpdateRK5::Init(TChekUstUpdate* ChekUstUpdate, const QString& ARegName,
                             const TNotifyEvent& OnUstChangeEvent, TMBClient* MBClient, TMBTypeInfo* MBTypeInfo,
                             TFDConnection* DBCon, int Interval)
{
    if (ChekUstUpdate) ChekUstUpdate->Init(ARegName, OnUstChangeEvent, MBClient, MBTypeInfo, DBCon, Interval);
}
