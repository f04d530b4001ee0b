#pragma once

// A frame that starts the relay's oscillograph with the maker's function 0x42 and shows the recording
// time and start permission from the settings image. The package exports it; the platform itself does
// not place it.

#include "Forms.h"
#include "uBaseTypes.h"

#include <QPointer>

class TButton;
class TDevModBusProxyExt;
class TGroupBox;
class TLabel;

namespace KV61RT {

class TKV61RT_Dev_Map;

class TfrmKV61RT_RemoteControl : public TFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKV61RT_RemoteControl(QObject* AOwner = nullptr);
    ~TfrmKV61RT_RemoteControl() override;

    void Init(TKV61RT_Dev_Map* Map);
    void ReadOscilParams();
    void SetEnabledValue(bool Enabled);
    // What the button does.
    void OscilStart();

    // The frames of the last start: slave address, function code, data, CRC.
    const TBytes& Query() const { return fQuery; }
    const TBytes& Reply() const { return fReply; }

    TGroupBox* gbxOscil_Start = nullptr;
    TLabel* lblDuration = nullptr;
    TLabel* lbl_Oscil_Time = nullptr;
    TLabel* lblStart = nullptr;
    TLabel* lblStartEnabled = nullptr;
    TButton* btn_Oscil_Start = nullptr;

private:
    void btn_Oscil_StartClick(QObject* Sender);
    void StartComplete();
    void RemoveTransactionEvent();

    QPointer<TKV61RT_Dev_Map> fMap;
    TDevModBusProxyExt* fDevExt = nullptr;
    TBytes fQuery, fReply;
    bool fEventSet = false;
};

} // namespace KV61RT
