#pragma once

// The vector diagram of a KV61-RK5 measurement area: the family's channel tree and dial with the
// model's quantities (phase currents, both 3I0 and the phase voltages with their angles), the model's
// texts, and reads taken in turn through the package's status queue.

#include "KV61/KV61Forms/Measurement/uKV61_frmChart.h"
#include "uKVDevInfo.h"

#include <QPointer>

class TKV61RK5_Info;
class TStatusQueue;
class TfrmRoundChartRK5;

using TChanelType = KV61::TChanelType;
using TChanelInfo = KV61::TChanelInfo;

class TKV61RK5_frmChart : public KV61::TKV61_frmChart, public IUpdateStatus
{
    Q_OBJECT
    Q_INTERFACES(IMDIMeasurment IUpdateStatus)
public:
    explicit TKV61RK5_frmChart(QObject* AOwner = nullptr, TStatusQueue* Queue = nullptr);

    TfrmRoundChartRK5* frmRoundChartRK5() const;
    virtual void SetTreeStartPropertes();

    void KVUpdate() override;
    void KVAutoUpdate() override { KVUpdate(); }
    bool IsUpdatePossible() override { return isVisible(); }
    void PostUpdateStatusMessage() override;
    bool UpdateStatus(TUpdateStatusKind Kind);
    bool EnableKVUpdate() { return UpdateStatus(TUpdateStatusKind::usShow); }
    void OnReadAllRegs();
    TStatusQueue* Queue() const;

    // The pop-up's handlers, published: the form attaches the pop-up to no control.
    Q_INVOKABLE void mniN1Click() { ExpandAll(); }
    Q_INVOKABLE void mniN2Click() { CollapseAll(); }
    Q_INVOKABLE void mniN4Click() { ShowAll(); }
    Q_INVOKABLE void mniN5Click() { HideAll(); }

protected:
    QString ErrorText(const QString& Code, const QString& Default, const QString& Item) override;
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* event) override;

private:
    QPointer<TStatusQueue> fQueue;
};

class TfrmChart : public TKV61RK5_frmChart
{
    Q_OBJECT
public:
    explicit TfrmChart(QObject* AOwner = nullptr, TStatusQueue* Queue = nullptr);

    TKV61RK5_Info* Info() const { return fDevInfo.data(); }
    void SetInfo(TKV61RK5_Info* Value);
    // The family's Init, then the model's registers and quantities.
    void Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon);

private:
    QPointer<TKV61RK5_Info> fDevInfo;
};
