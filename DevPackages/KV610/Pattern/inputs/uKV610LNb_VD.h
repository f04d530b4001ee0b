#pragma once

// The "Светодиоды VD" tab: the relay's LEDs (as many as its model record says) in a list beside the frame of the selected one. Every
// LED's item holds the registers all LEDs share (mode, colour, reset conditions), one bit per LED; its
// own switch-on and reset registers are read by the dialogs. Built on the tab's first activation.

#include "KV610/KV610Forms/Units/uLstFrame.h"

#include <QPointer>

class TKV610_RootInfo;

namespace KV610Pattern {

class TfrmVDMode;

// The LEDs' shared mode (Index 0) and colour (1) registers as the device's assignment names them; the
// LNb names without one.
QString VDSharedRegName(TKV610_RootInfo* Info, int Index);

class TfrmVD : public TlstFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmVD(QObject* AOwner = nullptr);

    // The LEDs listed: the model's count, sixteen without a model's device object.
    int LedCount() const;
    TfrmVDMode* frmVDMode = nullptr; // a child of the list

    void Init(TKV610_RootInfo* Info);
    void FirstActive() override;

private:
    QPointer<TKV610_RootInfo> fDevInfo;
};

} // namespace KV610Pattern
