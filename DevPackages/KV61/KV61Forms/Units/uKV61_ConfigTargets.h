#pragma once

// The configuration registers behind the assignments of a KV61 relay, read in one go: which relay
// signals which function, the functions' work and input bits, the relays' modes and the LEDs' modes.
// Pages ask their values by register name once the read is done.

#include "Events.h"
#include "uDM.h"

#include <QMap>
#include <QString>
#include <QStringList>

class TKV61Common_Info;
class TMBLetter;

class TKV61_ConfigTargets : public Tdm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61_ConfigTargets(QObject* AOwner = nullptr);

    static TKV61_ConfigTargets* CreateAndInit(QObject* AOwner, TKV61Common_Info* Info);
    // Binds the fill and the group to the device and makes the registers the model has.
    virtual void Init(TKV61Common_Info* Info);
    using Tdm::Init;

    // The register names, in the order the group is filled.
    static QStringList RegNames();

    // Reads every register; ReadAllRegsEvent gets the group once the values are stored.
    void ReadAllRegs(const TNotifyEvent& ReadAllRegsEvent);
    // The value read under AName; 0 for a name not read.
    int GetRegValue(const QString& AName) const;

private:
    void DBLetterReadAllRegs(TMBLetter* Sender);

    TNotifyEvent fReadAllRegsEvent;
    QMap<QString, int> fValues;
};
