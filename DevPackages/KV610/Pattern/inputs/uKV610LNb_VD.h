#pragma once

// The "Светодиоды VD" tab: the relay's sixteen LEDs in a list beside the frame of the selected one. Every
// LED's item holds the registers all LEDs share (mode, colour, reset conditions), one bit per LED; its
// own switch-on and reset registers are read by the dialogs. Built on the tab's first activation.

#include "KV610/KV610Forms/Units/uLstFrame.h"

#include <QPointer>

class TKV610_RootInfo;

namespace KV610Pattern {

class TfrmVDMode;

class TfrmVD : public TlstFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmVD(QObject* AOwner = nullptr);

    static constexpr int LedCount = 16;
    TfrmVDMode* frmVDMode = nullptr; // a child of the list

    void Init(TKV610_RootInfo* Info);
    void FirstActive() override;

private:
    QPointer<TKV610_RootInfo> fDevInfo;
};

} // namespace KV610Pattern
