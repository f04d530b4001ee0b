#pragma once

// The device object of a KV610-VS6 relay: the pattern's, with the settings-group registers in its list
// and the check of the CPU firmware after every read of its register group.

#include "uKV610LNb_Info.h"

class TKV610VS6_Info : public TKV610Pattern_Info
{
    Q_OBJECT
public:
    explicit TKV610VS6_Info(const TKV610PatternModel& Model, QObject* AOwner = nullptr);

    QStringList RegNameList() override;

protected:
    // A CPU firmware below 0.089 switches the model's map to the older database, then the family's
    // handler runs. Raises when the group has no INFO_VERCPU.
    void DBLetterReadAllRegs(TMBLetter* Sender) override;
};
