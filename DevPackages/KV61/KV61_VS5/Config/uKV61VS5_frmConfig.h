#pragma once

// The configuration tab of the KV61-VS5 device window: ten tabs, each holding one configuration page.
// The pages are made on the tab's first activation; each builds its controls when first shown.

#include "uFrmPageControl.h"

#include <QPointer>

class TKV61RK5_Info;
class TTabSheet;

namespace KV61VS5 {

class TfrmConfigBasicVS5;
class TfrmConfigDIVS5;
class TfrmConfigKLVS5;
class TfrmConfigConnectVS5;
class TfrmConfigDTVS5;
class TfrmConfigNCEVOVS5;
class TfrmConfigKvitVS5;
class TfrmConfigSignalVS5;
class TfrmConfigStatFiderVS5;
class TfrmConfigOscil;

class TfrmConfigVS5 : public TfrmPageControl
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigVS5(QObject* AOwner = nullptr);

    TTabSheet* tsBasic;
    TTabSheet* tsDI;
    TTabSheet* tsKL;
    TTabSheet* tsConnect;
    TTabSheet* tsDT;
    TTabSheet* tsNCEVO;
    TTabSheet* tsKvit;
    TTabSheet* tsSignal;
    TTabSheet* tsStationFider;
    TTabSheet* tsOscilParams;

    TKV61RK5_Info* fInfoVS5 = nullptr; // a KV61-VS5 device object; not owned
    // The pages, owned as components from the first activation on.
    QPointer<TfrmConfigBasicVS5> frmConfigBasic;
    QPointer<TfrmConfigDIVS5> frmConfigDI;
    QPointer<TfrmConfigKLVS5> frmConfigKL;
    QPointer<TfrmConfigConnectVS5> frmConfigCon;
    QPointer<TfrmConfigDTVS5> frmConfigDT;
    QPointer<TfrmConfigNCEVOVS5> frmConfigNCEVO;
    QPointer<TfrmConfigKvitVS5> frmConfigKvit;
    QPointer<TfrmConfigSignalVS5> frmConfigSignal;
    QPointer<TfrmConfigStatFiderVS5> frmConfigStatFider;
    QPointer<TfrmConfigOscil> frmConfigOscil;

    // Keeps the device object and takes the tab captions from the model's language table.
    void Init(TKV61RK5_Info* Info);
    // Makes the ten pages in tab order, each on its tab and given the device object.
    void FirstActive() override;
};

} // namespace KV61VS5

using TfrmConfigVS5 = KV61VS5::TfrmConfigVS5;
