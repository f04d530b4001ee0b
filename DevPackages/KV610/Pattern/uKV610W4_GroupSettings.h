#pragma once

// The setting-group page of models W4 and W5: the active group and the one input that selects it. The
// input can be set only while selection by discrete input (item 0) is chosen, after every read of the
// relay as well as after every change.

#include "uKV610LNb_ConfigFrame.h"

class TKVComboBox;

namespace KV610W4 {

class TfrmGroupSettings : public KV610Pattern::TConfigFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmGroupSettings(QObject* AOwner = nullptr);

    void Init(TKV610_RootInfo* Info) override;
    void OnControlChange(QObject* Sender);
    TKVComboBox* Editor(const QString& RegName) const;

protected:
    TNotifyEvent EditorChangeEvent() override;
    void AfterBuild() override;

private:
    // Enables the input editor exactly while the group register holds 0.
    void UpdateInputEditor(bool ByInput);
};

} // namespace KV610W4
