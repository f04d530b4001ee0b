#pragma once

// The setting-group page: the active group, or selection by up to four discrete inputs that give the
// group number in binary. An input can be chosen only after the one before it; clearing one clears those
// after it. A model may give fewer inputs, all chosen freely while the group goes by inputs.

#include "uKV610LNb_ConfigFrame.h"

class TGroupBox;
class TKVComboBox;
class TMemo;

namespace KV610Pattern {

class TfrmGroupSettings : public TConfigFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmGroupSettings(QObject* AOwner = nullptr);

    TGroupBox* grp;
    TMemo* mm;

    void Init(TKV610_RootInfo* Info) override;
    void OnControlChange(QObject* Sender);
    // The last combo box under pnlMain whose register has a name in AcceptRegNames and channel Index.
    TKVComboBox* GetCntrlByChanelIndex(int Index, const QStringList& AcceptRegNames);
    // The last combo box under pnlMain bound to RegName.
    TKVComboBox* GetCntrlByRegName(const QString& RegName);

protected:
    // The group inputs in channel order; Chained: an input can be chosen only after the one before it
    // (otherwise selection by inputs enables them all).
    TfrmGroupSettings(const QStringList& Inputs, bool Chained, QObject* AOwner);

    int StartTop() const override;
    TNotifyEvent EditorChangeEvent() override;
    void AfterBuild() override;

private:
    QStringList fInputs;
    bool fChained = true;
};

} // namespace KV610Pattern
