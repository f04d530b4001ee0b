#include "ufrmKV610VS5.h"

#include "uKV610Pattern_Model.h"
#include "uKV610VS5_frmMeasurement.h"

TfrmKV610_VS5::TfrmKV610_VS5(QObject* AOwner, QObject* Info) : TfrmKV610_VS6(KV610Pattern::ModelVS5(), AOwner, Info)
{
    AfterConstruction();
}

TKV610_frmMeasurment* TfrmKV610_VS5::CreateMeasurement()
{
    return new KV610VS5::TfrmMeasurement(this, &Model());
}
