#pragma once

// The configuration tab of the KV61-RK5 device window: one tab per group of configuration registers,
// each holding its configuration page. The communication and acknowledgement tabs stay hidden on this
// model and get no page.

#include "uFrmPageControl.h"

#include <QPointer>

class TKV61RK5_Info;
class TTabSheet;
class TfrmConfigBasicRK5;
class TfrmConfigDIRK5;
class TfrmConfigKLRK5;
class TfrmConfigConnectRK5;
class TfrmConfigDTRK5;
class TfrmConfigNCEVORK5;
class TfrmConfigZOCHRK5;
class TfrmConfigSignalRK5;
class TfrmConfigOMPRK5;
class TfrmConfigStatFiderRK5;
class TfrmConfigOscil;

class TfrmConfigRK5 : public TfrmPageControl
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigRK5(QObject* AOwner = nullptr);

    TTabSheet* tsBasic;
    TTabSheet* tsDI;
    TTabSheet* tsKL;
    TTabSheet* tsConnect;
    TTabSheet* tsDT;
    TTabSheet* tsNCEVO;
    TTabSheet* tsZOCH;
    TTabSheet* tsKvit;
    TTabSheet* tsSignal;
    TTabSheet* tsOMP;
    TTabSheet* tsStationFider;
    TTabSheet* tsOscilParams;

    TKV61RK5_Info* fInfoRK5 = nullptr; // not owned
    // The pages, owned as components from the first activation on.
    QPointer<TfrmConfigBasicRK5> frmConfigBasic;
    QPointer<TfrmConfigDIRK5> frmConfigDI;
    QPointer<TfrmConfigKLRK5> frmConfigKL;
    QPointer<TfrmConfigConnectRK5> frmConfigCon;
    QPointer<TfrmConfigDTRK5> frmConfigDT;
    QPointer<TfrmConfigNCEVORK5> frmConfigNCEVO;
    QPointer<TfrmConfigZOCHRK5> frmConfigZOCH;
    QPointer<TfrmConfigSignalRK5> frmConfigSignal;
    QPointer<TfrmConfigOMPRK5> frmConfigOMP;
    QPointer<TfrmConfigStatFiderRK5> frmConfigStatFider;
    QPointer<TfrmConfigOscil> frmConfigOscil;

    // Keeps the device object and takes the tab captions from the model's language table.
    void Init(TKV61RK5_Info* Info);
    // Makes the ten pages, each on its tab and given the device object.
    void FirstActive() override;
    // The Basic page's register group; nullptr before the first activation.
    QObject* GetBasicLetterObj() const;
};
