#pragma once

// The setting-group page of models W4 and W5: the active group and the one input that selects it (or the
// inputs the model's record names). The inputs can be set only while selection by discrete input (item 0)
// is chosen, after every read of the relay as well as after every change.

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
    // The group register and the model's selection inputs when its record gives them.
    void PrepareRegNames() override;
    TNotifyEvent EditorChangeEvent() override;
    void AfterBuild() override;

private:
    // Enables the input editors exactly while the group register holds 0.
    void UpdateInputEditor(bool ByInput);
    QStringList InputRegs() const;
};

} // namespace KV610W4
