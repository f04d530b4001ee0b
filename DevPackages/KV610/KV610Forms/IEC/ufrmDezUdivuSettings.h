#pragma once

// The communication board's settings window: two RS-485 ports, two Ethernet ports, the SNTP client,
// the virtual register offsets and the 103 lists, one tab each. A tab reads its registers when it is
// shown; "Сохранить" writes what changed (both RS-485 ports whole), has the board reload its settings
// and reads the shown tab again. While the window is bound, the device's emulated registers are the
// model database's RegData.EmulData, so the board's registers have values in emulation too.

#include "Forms.h"

#include "DynArrays.h"
#include "KV610/KV610Forms/Units/uKV610_FormStorage.h"

#include <QPointer>
#include <functional>

class TButton;
class TKV610_RootInfo;
class TMBReg;
class TPageControl;
class TPanel;
class TTabSheet;
class TfrmCOMEtherSettings;
class TfrmCOMNtp;
class TfrmCOMProt103;
class TfrmCOMRS485Settings;
class TfrmCOMSettingsFrame;
class TfrmCOMVirtualOffset;

class TfrmDezUdivuSettings : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmDezUdivuSettings(QObject* AOwner = nullptr);
    ~TfrmDezUdivuSettings() override;

    TPageControl* pgc;
    TTabSheet* ts2RS485;
    TTabSheet* ts3RS485;
    TTabSheet* ts1Ether;
    TTabSheet* ts2Ether;
    TTabSheet* tsNtp;
    TTabSheet* tsVirtualOffset;
    TTabSheet* tsProt103;
    TfrmCOMRS485Settings* frm2RS485Settings;
    TfrmCOMRS485Settings* frm3RS485Settings;
    TfrmCOMEtherSettings* frm1EtherSettings;
    TfrmCOMEtherSettings* frm2EtherSettings;
    TfrmCOMNtp* frmNtp;
    TfrmCOMVirtualOffset* frmCOMVirtualOffset;
    TfrmCOMProt103* frmCOMProt103;
    TPanel* pnlBtn;
    TButton* btnSave;
    TButton* btnClose;

    TKV610_RootInfo* Info() const { return fInfo.data(); }
    void SetInfo(TKV610_RootInfo* Value);
    // Reads the registers of the selected tab's frame only.
    void KVUpdate();
    // The client's own emulation handlers back; the owner calls it before freeing the window.
    void SetOldEmulEvents();
    void btnSaveClick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TTabSheet* NewSheet(const QString& Name, const QString& Caption, TfrmCOMSettingsFrame* Frame);
    TfrmCOMSettingsFrame* Frame(int Index) const;
    void FrameChange();
    // The writes of every frame, the board's reload and the shown tab read again.
    void SaveAll();

    QPointer<TKV610_RootInfo> fInfo;
    // The client's own emulation handlers while the window's stand in for them.
    std::function<void(TMBReg* Reg, TBytes& Data)> fOnGetEmulData;
    std::function<void(TMBReg* Reg, TBytes& Data)> fOnSetEmulData;
    bool fEmulReplaced = false;
    TKV610_FormStorage fStorage;
};
