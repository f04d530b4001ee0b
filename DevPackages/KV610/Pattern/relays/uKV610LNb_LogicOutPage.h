#pragma once

// The page of the logic-output list. Its registers are bit sets shared between items, so saving writes
// every register of the item whole from its bit combos, changed or not, each from the data last read.

#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"

namespace KV610Pattern {

class TfrmLogicOutPage : public TfrmFunctionPage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmLogicOutPage(QObject* AOwner = nullptr);
    void SetDM(Tdm* Value) override;
    void SaveChange() override;
};

} // namespace KV610Pattern
