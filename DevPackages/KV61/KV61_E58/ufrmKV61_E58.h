#pragma once

// The KV61-E58 device window: the KV61-E5P window under the E58 class name, which its captions are
// stored by. Closing it stores the positions of its measurement windows before the family close.

#include "uKV61_E58_Log.h"
#include "uKV61_E58_OscilRead.h"
#include "ufrmKV61_E5P.h"
#include "ufrmKV61_E58_Config.h"
#include "ufrmKV61_E58_Settings.h"
#include "uKV61_E5P_frmMeasurement.h"

class TfrmKV61_E58 : public TfrmKV61_E5P
{
    Q_OBJECT
public:
    TfrmKV61_E58(QObject* AOwner, QObject* DevInfo)
        : TfrmKV61_E5P(AOwner, DevInfo,
                       {[](QObject* O) -> TKV61_E5P_frmConfig* { return new TKV61_E58_frmConfig(O); },
                        [](QObject* O) -> TKV61_E5P_frmSettings* { return new TKV61_E58_frmSettings(O); },
                        [](QObject* O) -> TfrmKV61_E5P_pgcLog* { return new TfrmKV61_E58_pgcLog(O); },
                        [](QObject* O) -> TfrmKV61_E5P_OscilRead* { return new TfrmKV61_E58_OscilRead(O); },
                        [](QObject* O) -> TKV61_E5P_frmMeasurement* { return new TKV61_E58_frmMeasurement(O); }})
    {}

    void DoOnClose() override
    {
        if (frmMeasurement) frmMeasurement->SaveChildFormPos();
        TfrmKV61_E5P::DoOnClose();
    }
};
