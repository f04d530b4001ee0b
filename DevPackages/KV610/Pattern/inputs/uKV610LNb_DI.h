#pragma once

// The "Входы DI" tab: the relay's discrete inputs in a list beside the frame of the selected one. Every
// input's item holds its debounce time; the frame below it lists what the input blocks or accelerates.
// The list is built on the tab's first activation.

#include "KV610/KV610Forms/Units/uLstFrame.h"

#include <QPointer>

class TKV610_RootInfo;

namespace KV610Pattern {

class TfrmDIMode;

class TfrmDI : public TlstFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmDI(QObject* AOwner = nullptr);

    // The list always shows the model's inputs (this many without a model record), whatever the device
    // reports.
    static constexpr int InputCount = 44;
    TfrmDIMode* frmDIMode = nullptr; // a child of the list

    // Binds the list to the device's client and model database and hides it until its first activation.
    void Init(TKV610_RootInfo* Info);
    void FirstActive() override;
    // The input's debounce time, then the selected function item.
    void KVUpdate() override;

private:
    QPointer<TKV610_RootInfo> fDevInfo;
};

} // namespace KV610Pattern
