#pragma once

// The remote-control window of a KV61-RK5: sixteen output relays switched one by one, acknowledgement
// and the oscillograph start, on the family's remote-control window without the breaker. In emulation
// the relay buttons and the acknowledgement change the emulation data of "MEAS_KL" instead.

#include "KV61/KV61Forms/Measurement/uKV61_frmTU.h"

#include <functional>

class TKV61RK5_Info;
class QTimer;

class TfrmTURK5 : public TKV61_frmTU
{
    Q_OBJECT
public:
    explicit TfrmTURK5(QObject* AOwner = nullptr);
    ~TfrmTURK5() override;

    void Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon, TKV61RK5_Info* Info);
    using TKV61_frmTU::Init;

    virtual void SendComandKL(int KLNumber, int State);
    virtual void SetFormSize();
    void FirstActive() override;
    void KVUpdate() override;
    void KVAutoUpdate() override;

    void btnKvitClick();
    virtual void btnOscilStartClick();
    void SetKLCountRK5(int N);

    // The wait between the oscillograph start and its message; running while it lasts.
    QTimer* tmrOscil;
    // The message shown when the recording time has passed (a message box when not set).
    std::function<void(const QString&)> OnOscilReady;

protected:
    // The language form of the window's own texts (a sister model keys them under its class).
    virtual QString LangForm() const { return QStringLiteral("TfrmTURK5"); }
    void WriteCommand(const QString& RegName, bool On);
    void SendComandKL(int KLNumber, bool) override;
    void GetKLColRowCount(int& Cols, int& Rows) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ReadAllRegsDone();
    void OscilWaitDone();
    void StoreEmulKL(const TBytes& Data);

    QPointer<TKV61RK5_Info> fInfoRK5;
};
