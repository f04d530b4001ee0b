#pragma once

// The remote control of a KV24-SQZ: the four output relays and the deshunting output, the breaker's two
// switch buttons, the acknowledgement and the oscillograph start with its recording time. Every command
// that would be written first asks the settings password (no dialog while it is granted). An emulated
// device takes the breaker commands only: the others are refused with a warning.

#include "KV61/KV61Forms/Measurement/uKV61_frmTU.h"
#include "KV61/KV61Forms/Units/uKV61_Types.h"

#include <QPointer>
#include <QStringList>
#include <cstdint>

class TKV61Common_Info;
class TKV61_Password;
class TMBLetter;
class TMBReg;

class TKV24_SQZ_frmTU : public TKV61_frmTU, public IKV61_Pswd_interface
{
    Q_OBJECT
    Q_INTERFACES(IMDIMeasurment IKV61_Pswd_interface)
public:
    explicit TKV24_SQZ_frmTU(QObject* AOwner = nullptr);
    ~TKV24_SQZ_frmTU() override;

    // The registers of the window, filled by name.
    static const QStringList& RegNames();
    // "TU_KL<n>" for n 1 to 4, "TU_D" for 5, "" otherwise.
    static QString GetKLRegName(int Number);

    void SetInfo(TKV61Common_Info* Info);
    int GetKVPasswordKey() override { return 1; }
    void KVAutoUpdate() override;

    void SendComandOscilStart();
    void btnKvitClick();
    void SendComandKL(int Number, bool State) override;
    void SendComandQ(int Index, bool State) override;

protected:
    void GetKLColRowCount(int& Cols, int& Rows) override
    {
        Cols = 1;
        Rows = 5;
    }
    void Fill_TU_Regs() override;
    QString GetButtonCaption(int Number) override;

private:
    // The password step, then the write of operate (0xFF 0x00) or release (0x00 0x00).
    void WriteCommand(const QString& RegName, bool Operate);
    void WriteRegister(const QString& RegName, bool Operate);
    // A warning of the language key and true when the device is emulated.
    bool RefusedInEmulation(const QString& Key);
    void DBLetterWriteReg(TMBLetter* Sender, TMBReg* Reg);
    void DBLetterWriteAllRegs(TMBLetter* Sender);
    void DBLetterReadAllRegs(TMBLetter* Sender);

    QPointer<TKV61Common_Info> fInfo;
};
