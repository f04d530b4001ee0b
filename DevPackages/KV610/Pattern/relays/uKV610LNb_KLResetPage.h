#pragma once

// The page of the reset dialog: the reset input, the acknowledgement and breaker resets (bits of the
// relay's LOGIC register) and, in grp, the additional functions that reset the relay.

#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"

class TGroupBox;

namespace KV610Pattern {

class TfrmKLResetPage : public TfrmFunctionPage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKLResetPage(QObject* AOwner = nullptr);
    TGroupBox* grp;
    // The input when changed, LOGIC once from its bit combos, OffKL_DF once from grp's, then a read.
    void SaveChange() override;
};

} // namespace KV610Pattern
