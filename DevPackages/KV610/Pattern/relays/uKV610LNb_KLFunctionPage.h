#pragma once

// The page of the function-assignment list: the selected item's group boxes, built again for each item.

#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"

namespace KV610Pattern {

class TfrmKLFunctionPage : public TfrmFunctionPage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKLFunctionPage(QObject* AOwner = nullptr);
    void SetDM(Tdm* Value) override;
};

} // namespace KV610Pattern
