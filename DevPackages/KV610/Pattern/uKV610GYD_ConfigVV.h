#pragma once

// The breaker-control tab of the KV610-GYD relay: the editors of switching off, switching on, blocking,
// emergency trip, circuit-fault, breaker-contact and contact-monitor settings in group boxes placed over
// the stored scheme of the breaker control.

#include "uKV610LNb_ConfigFrame.h"

#include <QList>
#include <QPointer>

class TGroupBox;
class TKVComboBox;
class TQBPanel;
class TScrollBox;

namespace KV610GYD {

class TfrmConfigVV : public KV610Pattern::TConfigFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigVV(QObject* AOwner = nullptr);

    TScrollBox* scbShem;
    TQBPanel* pnlShem;
    TGroupBox* grpVVOn;
    TGroupBox* grpCrash;
    TGroupBox* grpVVOff;
    TGroupBox* grpProtect;
    TScrollBox* sbProtect;
    TGroupBox* grpBlocks;
    TGroupBox* grpBKV;
    TGroupBox* grpNCVO;
    TGroupBox* grpKVK;

    void Init(TKV610_RootInfo* Info) override;
    void FirstActive() override;
    // The two editors of the switch-on register's bit 4 (blocking and emergency boxes), once built.
    QList<TKVComboBox*> SharedBitEditors() const;

protected:
    void SaveAndConfirm() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TGroupBox* NewGroup(const char* Name, const char* Caption, TWinControl* Parent);
    void Build();
    void PlaceBelow(TGroupBox* Box, TGroupBox* Above, int Extra);
    // Keeps the other editor of the shared bit on the value just chosen, then marks the change.
    void SharedBitChanged(QObject* Sender);

    QPointer<TKVComboBox> fBlocksBit4;
    QPointer<TKVComboBox> fCrashBit4;
    bool fSyncing = false;
    bool fBuilt = false;
};

} // namespace KV610GYD
