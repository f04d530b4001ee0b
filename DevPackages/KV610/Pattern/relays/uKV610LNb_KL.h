#pragma once

// The "Выходы KL" tab: the forty output relays in a list beside the frame of the selected one. Every relay
// has its own register data module with its mode, timings and logic; the list is built on the tab's first
// activation.

#include "KV610/KV610Forms/Units/uLstFrame.h"

#include <QPointer>

class TKV610_RootInfo;

namespace KV610Pattern {

class TfrmKLMode;

class TfrmKL : public TlstFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKL(QObject* AOwner = nullptr);

    static constexpr int RelayCount = 40;
    TfrmKLMode* frmKLMode = nullptr;

    // Binds the list to the device's client and model database and hides it until its first activation.
    void Init(TKV610_RootInfo* Info);
    void FirstActive() override;

private:
    QPointer<TKV610_RootInfo> fDevInfo;
};

} // namespace KV610Pattern
