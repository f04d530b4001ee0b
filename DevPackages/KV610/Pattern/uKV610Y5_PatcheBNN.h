#pragma once

// The KV610-Y5 service patch that clears the BNN blocking of every input: it writes zero to the two BNN
// blocking registers of all 44 inputs, has the relay confirm the new settings and says in a box whether
// every write was confirmed. One run per object: the object releases itself after the run.

#include "uDM.h"

#include <functional>

class QTimer;

class TPatcheBNN : public Tdm
{
    Q_OBJECT
public:
    explicit TPatcheBNN(QObject* AOwner = nullptr);
    ~TPatcheBNN() override;

    // Binds the register group and builds the registers the model database knows of the 88 names;
    // "Not assigned" when all three are missing.
    void Init(TFDConnection* DBCon, TMBClient* MBClient, TMBTypeInfo* MBTypeInfo);
    // Writes every register with zeros and waits at most the timer's interval for the confirmations.
    // With no register to write the run ends at once, as a failed one.
    void Patched();

    // The time a run may take, 40 s; tests shorten it.
    void SetInterval(int Milliseconds);
    int Interval() const;
    int Pending() const { return fRegCount; }
    bool Ended() const { return fEnded; }
    QTimer* tmr;

    // Called once the run has ended, before the object is released (the window forgets it there too).
    std::function<void()> OnEnded;

private:
    void WriteNext();
    void DBLetterWriteReg();
    void CloseDM();

    int fRegCount = 0;
    int fNext = 0;
    bool fStarted = false;
    bool fEnded = false;
};
