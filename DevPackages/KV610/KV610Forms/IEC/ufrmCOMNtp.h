#pragma once

// The communication board's SNTP client: on or off, the time zone and summer time, the synchronisation
// period and three servers' addresses, shown while the client is on.

#include "KV610/KV610Forms/IEC/uCOMSettingsFrame.h"

class TPanel;

class TfrmCOMNtp : public TfrmCOMSettingsFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmCOMNtp(QObject* AOwner = nullptr);

    TGroupBox* grpNtp;
    TPanel* pnlTop;
    TKVComboBox* cbbOn;
    TPanel* pnlAdition;
    TKVSpinEdit* edtOffset;
    TKVComboBox* cbbSign;
    TKVComboBox* cbbSummer;
    TKVSpinEdit* edtTimeSync;
    TGroupBox* grpServer1;
    TGroupBox* grpServer2;
    TGroupBox* grpServer3;

    // The group's registers: the 17 SNTP names.
    void Init();

protected:
    void CntrlChange() override;

private:
    TGroupBox* ServerGroup(int Server, const QString& Caption, int Top);
};
