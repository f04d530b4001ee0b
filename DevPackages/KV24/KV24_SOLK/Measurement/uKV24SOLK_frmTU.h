#pragma once

// The remote control of a KV24-SOLK: the acknowledgement and the six controllable outputs, each with its
// state and "on" and "off" buttons. The first command asks the settings password unless it is granted;
// once a command has been allowed the window asks no more for as long as it lives.

#include "Forms.h"
#include "KV61/KV61Forms/Units/uKV61_Types.h"
#include "uBasicLib.h"
#include "KV61/KV61Forms/Measurement/uTeleMeaseView.h"

#include <QList>
#include <QPointer>
#include <cstdint>

class TButton;
class TDBMBRegsAutoFill;
class TFDConnection;
class TKV61Common_Info;
class TKV61_Password;
class TKVRegKL;
class TLabel;
class TMBClient;
class TMBLetterAutoFill;
class TMBTypeInfo;
class TPanel;
class TSpeedButton;

// One output: its name, its state and the two command buttons.
class TframeTU : public TFrame
{
    Q_OBJECT
public:
    explicit TframeTU(QObject* AOwner = nullptr);
    TLabel* lbl;
    TKVRegKL* img;
    TSpeedButton* btnOn;
    TSpeedButton* btnOff;
    void Init(TMBLetterAutoFill* DBLetter, TDBMBRegsAutoFill* DBAutoFill, int ChanelHeight);
};

class TKV24_SOLK_frmTU : public TForm, public IMDIMeasurment, public IKV61_Pswd_interface
{
    Q_OBJECT
    Q_INTERFACES(IMDIMeasurment IKV61_Pswd_interface)
public:
    explicit TKV24_SOLK_frmTU(QObject* AOwner = nullptr);

    TPanel* pnlMain;
    TButton* btnReset;
    QList<TframeTU*> Frames; // frmTU1 .. frmTU6
    TMBLetterAutoFill* DBLetter;
    TDBMBRegsAutoFill* DBAutoFill;
    TFormPlacementStore frmStorage;
    bool IsAccessed = false;

    void Init(TMBClient* Client, TMBTypeInfo* TypeInfo, TFDConnection* DBCon);
    void SetInfo(TKV61Common_Info* Info);
    void KVUpdate() override;
    void KVAutoUpdate() override { KVUpdate(); }
    int GetKVPasswordKey() override;
    TKV61_Password* GetKVPassword();

    // Output command of a frame's button: 0xFF for "Вкл.", 0x00 for "Откл.".
    void OutputCommand(QObject* Sender, std::uint8_t Value);
    void btnResetClick();
    void LayoutFrames();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The password step of every command: false when the password was refused.
    bool Accessed();

    QPointer<TKV61Common_Info> fInfo;
};
