#pragma once

// The disconnector-control tab of the KV610-GYD relay: switch-on, switch-off, circuit-fault blocking,
// earthing-protection, position-contact and circuit-fault editors in six group boxes placed over the
// stored scheme of the disconnector control.

#include "uKV610LNb_ConfigFrame.h"

class TGroupBox;
class TQBPanel;
class TScrollBox;

namespace KV610GYD {

class TfrmConfigLR : public KV610Pattern::TConfigFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigLR(QObject* AOwner = nullptr);

    TScrollBox* scbShem;
    TQBPanel* pnlShem;
    TGroupBox* grpOn;
    TGroupBox* grpOff;
    TGroupBox* gbxBlockNCELR;
    TGroupBox* grpGroundPrOffByDI;
    TGroupBox* grpBKLR;
    TGroupBox* gbxNCELR;

    void Init(TKV610_RootInfo* Info) override;
    void FirstActive() override;
    // The editor names of the six boxes in the order above, bits as "Name[b]".
    static QList<QStringList> GroupRegs();

protected:
    void SaveAndConfirm() override;

private:
    TGroupBox* NewGroup(const char* Name, const char* Caption, const QRect& Bounds);
};

} // namespace KV610GYD
