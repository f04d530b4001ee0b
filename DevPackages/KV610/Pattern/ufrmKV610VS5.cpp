/*
 * Passes the VS5 record to the VS6 window, then calls AfterConstruction.
 */
#include "ufrmKV610VS5.h"

#include "uKV610Pattern_Model.h"

TfrmKV610_VS5::TfrmKV610_VS5(QObject* AOwner, QObject* Info) : TfrmKV610_VS6(KV610Pattern::ModelVS5(), AOwner, Info)
{
    AfterConstruction();
}
