#pragma once

// The page of the LED function list: the selected item's bit combos. Its registers are bit sets as the
// logic outputs' are, so it saves as their page does: each of the item's registers once, whole.

#include "relays/uKV610LNb_LogicOutPage.h"

namespace KV610Pattern {

class TfrmVDFunctionPage : public TfrmLogicOutPage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmVDFunctionPage(QObject* AOwner = nullptr);
};

} // namespace KV610Pattern
