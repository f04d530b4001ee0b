#pragma once

// The IEC 60870-5-103 tab of the board settings window: two buttons opening the selection of the
// inputs and outputs the protocol watches, or answers on request. It has no register controls of its
// own, so it reports no change and saves nothing.

#include "KV610/KV610Forms/IEC/uCOMSettingsFrame.h"

class TButton;

class TfrmCOMProt103 : public TfrmCOMSettingsFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmCOMProt103(QObject* AOwner = nullptr);

    TGroupBox* grp103;
    TButton* btnWatch;
    TButton* btnQuery;

    // Places the buttons in the group.
    void Init();
    void KVUpdate() override {}

    // The selection window for the two registers, shown modally and freed afterwards.
    void ShowSelection(const QString& DIRegName, const QString& KLRegName);
};
