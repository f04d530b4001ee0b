#pragma once

// The measurement tab of the KV610-LNb device window: a work area of floating child windows with a tool
// bar of toggle buttons, one a window, in this order: the family's telemeasurement table, the input,
// relay and LED status windows.

#include "KV610/KV610Forms/Units/uKV610_frmMeasurment.h"

#include <QList>
#include <QPointer>

class TForm;
class TfrmMDIWithBtn;
class TfrmTeleMesurment;

namespace KV610Pattern {

class TKV610LNb_DIStatus;
class TKV610LNb_frmKLStatus;
class TKV610LNb_frmVDStatus;

class TfrmMeasurement : public TKV610_frmMeasurment
{
    Q_OBJECT
public:
    explicit TfrmMeasurement(QObject* AOwner = nullptr);
    ~TfrmMeasurement() override;

    // Builds the child windows (once).
    void Init(TKV610_RootInfo* Info) override;
    // Puts the child windows into the work area with their buttons (first activation of the tab).
    void FirstActive() override;
    void KVActive() override;
    void KVDeActive() override;
    void KVUpdate() override;
    bool IsChange() override { return false; }

    // The child windows in the order of their buttons.
    QList<TForm*> ButtonOrder() const;

    QPointer<TfrmTeleMesurment> frmTeleMesurment;
    QPointer<TKV610LNb_DIStatus> frmDIStatus;
    QPointer<TKV610LNb_frmKLStatus> frmKLStatus;
    QPointer<TKV610LNb_frmVDStatus> frmVDStatus;
    TfrmMDIWithBtn* frmMDIWithBtn = nullptr;
};

} // namespace KV610Pattern
