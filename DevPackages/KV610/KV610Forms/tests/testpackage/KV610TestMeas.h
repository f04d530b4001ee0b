#pragma once

// The test model's measurement tab: the input and relay status windows, the remote-control window, the
// protection status, the vector chart and the telemeasurement list in the tab's work area.

#include "KV610/KV610Forms/Measurement/uKV610_frmChart.h"
#include "KV610/KV610Forms/Measurement/uKV610_frmMeasIOStatus.h"
#include "KV610/KV610Forms/Measurement/uKV610_frmProtectStatus.h"
#include "KV610/KV610Forms/Measurement/uKV610_frmTU.h"
#include "KV610/KV610Forms/Measurement/ufrmTeleMesurment.h"
#include "KV610/KV610Forms/Units/uKV610_frmMeasurment.h"

class TfrmMDIWithBtn;

// Relay commands write FF 00 to the relay's "TU_KL<nn>".
class TKV610Test_frmTU : public TKV610_frmTU
{
    Q_OBJECT
public:
    explicit TKV610Test_frmTU(QObject* AOwner = nullptr);
    QStringList SentCommands;

protected:
    void Fill_TU_Regs() override;
    using TKV610_frmTU::SendComandKL;
    using TKV610_frmTU::SendComandQ;
    void SendComandKL(int Number, std::uint8_t Value) override;
    void SendComandQ(bool On, bool State) override;
};

// Two overcurrent stages, MTZ1 and MTZ2: start, trip and acknowledgement flags, one register each.
class TKV610Test_frmProtectStatus : public TfrmProtectStatus
{
    Q_OBJECT
public:
    explicit TKV610Test_frmProtectStatus(QObject* AOwner = nullptr);
    void Init(TKV610_RootInfo* Info);
    void ProcessRegsAfterRead() override;
};

class TKV610Test_frmMeasurment : public TKV610_frmMeasurment
{
    Q_OBJECT
public:
    explicit TKV610Test_frmMeasurment(QObject* AOwner = nullptr);

    static constexpr int DICount = 44;
    static constexpr int KLCount = 30;

    void Init(TKV610_RootInfo* Info) override;
    void FirstActive() override;
    void KVActive() override;

    TfrmMDIWithBtn* frmMDIWithBtn = nullptr;
    TfrmMeasIOStatus* DIStatus = nullptr;
    TfrmMeasIOStatus* KLStatus = nullptr;
    TKV610Test_frmTU* TU = nullptr;
    TKV610_frmChart* Chart = nullptr;
    TKV610Test_frmProtectStatus* Protect = nullptr;
    TfrmTeleMesurment* Tele = nullptr;

private:
    void InitChart(TKV610_RootInfo* Info);
    bool fShown = false;
};
