#pragma once

// The remote-control window of the KV610-LNb measurement tab: forty relay commands in rows of five, the
// breaker commands with its position picture, the acknowledgement and the oscillograph start with its
// recording time. Each command is one write of its register (FF 00 or 00 00), without a question or a
// read after it; the states come from the next read. The LNa, VS5 and VS6 packages carry the same window
// and differ only in the recording-time text (RecordTimeText).

#include "KV610/KV610Forms/Measurement/uKV610_frmTU.h"

class TMBLetter;
class TMBReg;

namespace KV610Pattern {

class TKV610LNb_frmTU : public TKV610_frmTU
{
    Q_OBJECT
public:
    explicit TKV610LNb_frmTU(QObject* AOwner = nullptr);
    ~TKV610LNb_frmTU() override;

    // Fills the register group (first activation of the tab).
    void FirstActive() override;
    // The recording time once, then the states.
    void KVUpdate() override;
    // The relay commands, the breaker commands and position, the oscillograph state, at every call.
    void KVAutoUpdate() override;

    void SendComandOscilStart();
    void btnKvitClick();
    // Applies a completed read of the group, register by register; a relay channel above 40 raises and
    // leaves the registers after it unapplied.
    void DBLetterReadAllRegs(TMBLetter* Letter);

    static constexpr int cRelays = 40;

    // A model without breaker commands here (GHT): the breaker box hidden, its registers neither read nor
    // applied.
    void HideBreaker();
    // The relay buttons as the device has relays (-1: none); the states of relays above that count are
    // ignored instead of raising.
    void SetDeviceRelays(int Count);
    // The registers a refresh reads, in order.
    virtual QStringList AutoUpdateNames() const;

protected:
    using TKV610_frmTU::SendComandKL;
    using TKV610_frmTU::SendComandQ;
    // The button's picture decides: unchecked (0) switches on, checked (1) off, no state yet nothing.
    void SendComandKL(int Number, bool Off) override;
    void SendComandQ(int Index, bool State) override;
    // The recording-time label's text for a time in seconds: the family's text 146 here.
    virtual QString RecordTimeText(double Seconds) const;
    // One register of a completed read onto its button, picture or label.
    virtual void ApplyReg(TMBReg* Reg);
    // One command: FF 00 to go on, 00 00 to go off (a register the window lacks: nothing).
    void WriteCommand(const QString& RegName, bool On);
    bool HasBreaker() const { return fBreaker; }

private:
    bool fBreaker = true;
    bool fByDevice = false;
};

} // namespace KV610Pattern
