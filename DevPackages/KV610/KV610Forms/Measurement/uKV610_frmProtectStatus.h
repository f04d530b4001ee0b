#pragma once

// The protection status window of the KV610 family: one row per protection function with start,
// operation and acknowledgement lamps, and "Квитировать", which writes FF 00 to the acknowledgement
// register. The model's descendant names the rows and registers (DBAutoFill's name list, masks allowed)
// and lights the lamps from its reads; this base polls those registers while the window is shown,
// never the acknowledgement register itself.

#include "KV61/KV61Forms/Measurement/uKV61_frmProtectStatus.h"

class TButton;
class TKV610_RootInfo;

class TfrmProtectStatus : public TKV61_frmProtectStatus, public IUpdatePropValue
{
    Q_OBJECT
    Q_INTERFACES(IUpdatePropValue)
public:
    explicit TfrmProtectStatus(QObject* AOwner = nullptr);

    TButton* btnKvit;

    void Init(TKV610_RootInfo* Info);
    // The names to read: the fill list with its masks expanded, without the acknowledgement register.
    QStringList PollRegNames() const;
    // IMDIMeasurment: reads only while the window is shown.
    void KVUpdate() override;
    void KVAutoUpdate() override { KVUpdate(); }
    // Writes FF 00 to KvitRegName; nothing when the group does not hold it. No command confirmation.
    void btnKvitClick();
    // IUpdatePropValue
    void UpdatePropValue(const QString& Name, QString& Value) override;

    QString KvitRegName() const { return TKV61_frmProtectStatus::KvitRegName; }
    void SetKvitRegName(const QString& Name) { TKV61_frmProtectStatus::KvitRegName = Name; }
    int ReadCount() const { return fReadCount; }
    // Lamps of the descendant; nothing in the base.
    void ProcessRegsAfterRead() override {}

private:
    int fReadCount = 0;
};
