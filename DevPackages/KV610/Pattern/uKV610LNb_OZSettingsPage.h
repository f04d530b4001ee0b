#pragma once

// The OZ page: the single column laid out by the stage's mode and shape, and beside it the zone
// characteristic drawn from the values being edited, before anything is written.

#include "uKV610LNb_SettingsPages.h"

namespace KV610Pattern {

class TfrmOZDiagram;

class TfrmOZSettingsPage : public TSettingsModePage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmOZSettingsPage(QObject* AOwner = nullptr);

    TfrmOZDiagram* frmOZDiagram = nullptr;

    void Init(TKV610_RootInfo* Info) override;
    void OnChange(QObject* Sender) override;
    // The diagram's fields from the editors (GYST, Zn and Fn from the module's registers), then a repaint.
    void DataToDiagram();

private:
    // The value of the spin editor of a mask; false without one.
    bool SpinValue(const char* Ending, double& Value);
    int ItemOf(const char* Ending, bool& Found);
};

} // namespace KV610Pattern
