#pragma once

// The KV24-SOLK configuration page: the family's register tree page with the transfer scheme, its
// permits, the remote-control modes of the output relays and which events the relay logs, guarded by the
// configuration password (key 2).

#include "KV61/KV61Forms/ufrm61_DBTreePage.h"

class TJvStandardPage;
class TKVComboBox;
class TKVSpinEdit;

class TKV24_SOLK_frmConfig : public Tfrm61_DBTreePage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV24_SOLK_frmConfig(QObject* AOwner = nullptr);

    bool UsePassword() override { return true; }
    int GetKVPasswordKey() override;
    void Init(TKV61Common_Info* Info) override;
    // A choice changed: the page's controls are kept and the dependent fields follow.
    void DoComboChange(QObject* Sender);
    // Whether the configuration password has been granted.
    bool GetAccess();

    TKVSpinEdit* seScheme_Number = nullptr;

private:
    TJvStandardPage* AddPage(const char* Name, int Tag);
    TKVComboBox* AddCombo(TJvStandardPage* Page, const QString& RegName, int Bit, int Row);
    void PageChanged(QObject* Sender);
};
