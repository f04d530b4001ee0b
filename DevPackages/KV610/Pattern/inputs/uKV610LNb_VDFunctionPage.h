#pragma once

// The page of the LED function list: the selected item's bit combos. Saving writes each of the item's
// registers once, whole: the bits the item shows from its combos, the others as read.

#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"

namespace KV610Pattern {

class TfrmVDFunctionPage : public TfrmFunctionPage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmVDFunctionPage(QObject* AOwner = nullptr);
    void SetDM(Tdm* Value) override;
    void SaveChange() override;
};

} // namespace KV610Pattern
