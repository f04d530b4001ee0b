#pragma once

// The BNN1 page (voltage-circuit fault block 1): its mode bits and settings. Saving composes the mode
// register from its bit editors and writes it once, writes the other changed editors, confirms, then
// reads back.

#include "uKV610LNb_ConfigFrame.h"

namespace KV610Pattern {

class TfrmBNN1 : public TConfigFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmBNN1(QObject* AOwner = nullptr);

protected:
    void SaveAndConfirm() override;
};

} // namespace KV610Pattern
