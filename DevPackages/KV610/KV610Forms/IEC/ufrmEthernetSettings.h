#pragma once

// The IED name, the optional sub-network name and the three addresses that go into an ICD or IID file,
// bound to a settings object it does not own. Two buttons copy the address data of Ethernet port 1 or 2
// from the relay's communication board.

#include "Forms.h"

#include "KV610/KV610Forms/IEC/uEthernetSettings.h"

#include <QPointer>

class IDevInfo;
class TButton;
class TDBMBRegsAutoFill;
class TEdit;
class TEthernetSettings;
class TGroupBox;
class TIPAddressEdit;
class TLabel;
class TMBLetterAutoFill;
class TPanel;

class TfrmEthernetSettings : public TFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmEthernetSettings(QObject* AOwner = nullptr);
    ~TfrmEthernetSettings() override;

    TPanel* pnlIEDName;
    TLabel* lblIEDName;
    TEdit* edtIEDName;
    TPanel* pnlSubNetworkName;
    TLabel* lblSubNetworkName;
    TEdit* edtSubNetworkName;
    TGroupBox* grpEthernet;
    TPanel* pnlIP;
    TLabel* lblIP;
    TIPAddressEdit* edtIP;
    TPanel* pnlSubNet;
    TLabel* lblSubNet;
    TIPAddressEdit* edtSubNet;
    TPanel* pnlGateway;
    TLabel* lblGateway;
    TIPAddressEdit* edtGateway;
    TPanel* pnlGetEthernetSettings;
    TButton* btnGetEthernetSettings1;
    TButton* btnGetEthernetSettings2;
    TDBMBRegsAutoFill* DBAutoFill;
    TMBLetterAutoFill* DBLetter;

    IDevInfo* Info() const { return fInfo; }
    void SetInfo(IDevInfo* Value);
    TEthernetSettings* EthernetSettings() const { return fEthernetSettings; }
    void SetEthernetSettings(TEthernetSettings* Value);

    void ToMuzzle(const TEthernetSettings* Value);
    void FromMuzzle(TEthernetSettings* Value) const;
    void ClearMuzzle();
    void EthernetSettingsFromMuzzle();
    // Port is 1 or 2.
    void GetEthernetSettings(int Port);

private:
    void DBLetterReadAllRegs();
    TPanel* Row(TWinControl* Parent, const QString& Name, const QString& Caption, TLabel*& Label);

    IDevInfo* fInfo = nullptr;
    QPointer<TEthernetSettings> fEthernetSettings;
    bool fShowing = false;
};
