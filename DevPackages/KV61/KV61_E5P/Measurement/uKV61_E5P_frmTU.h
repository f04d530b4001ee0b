#pragma once

// The remote-control child window of the KV61-E5P measurements tab: a command per output relay (relay 8
// has none), the acknowledgement and the oscillograph start, and the oscillograph's record time. Commands
// are written as FF 00; in emulation the acknowledgement and the oscillograph start only say that they
// are not available. The window is no status-queue member: it reads when shown and when asked.

#include "KV61/KV61Forms/Measurement/uKV61_frmTU.h"

class TMBLetter;
class TMBReg;

class TKV61_E5P_frmTU : public TKV61_frmTU
{
    Q_OBJECT
public:
    explicit TKV61_E5P_frmTU(QObject* AOwner = nullptr);
    ~TKV61_E5P_frmTU() override;

    // Mode 0 switches the relay (FF 00), mode 1 releases it (00 00); other modes send nothing.
    void SendComandKLMode(int Relay, int Mode);
    void SendComandOscilStart();
    // The window's own height, once the family set-up has closed up the hidden switch group.
    void ApplyDesignedHeight() { SetClientHeight(fClientHeight); }
    void btnKvitClick();
    void KVUpdate() override;
    void KVAutoUpdate() override {}
    void DBLetterReadAllRegs(TMBLetter* Letter);
    void DBLetterWriteReg(TMBLetter* Letter, TMBReg* Reg);

protected:
    TKV61_E5P_frmTU(QObject* AOwner, int Relays, int ClientHeight);
    void SendComandKL(int Relay, bool Off) override { SendComandKLMode(Relay, Off ? 1 : 0); }
    void SendComandQ(int, bool) override {}
    void GetKLColRowCount(int& Cols, int& Rows) override
    {
        Cols = 4;
        Rows = 0;
    }

private:
    bool InEmulation() const;
    void WriteCommand(const QString& RegName, bool On);
    int fClientHeight;
};

// The KV61-E58 window: twelve relays.
class TKV61_E58_frmTU : public TKV61_E5P_frmTU
{
    Q_OBJECT
public:
    explicit TKV61_E58_frmTU(QObject* AOwner = nullptr) : TKV61_E5P_frmTU(AOwner, 12, 301) {}
};
