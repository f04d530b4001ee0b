#pragma once

// The protection status grid of a KV61-RK5: the family's bit grid with the model's layout ("register =
// caption" columns, "bit = caption" rows, "_ZPN" for firmware 2.xx), its captions and its status queue.

#include "KV61/KV61Forms/Measurement/uKV61_frmProtectStatus.h"

class TKV61RK5_Info;
class TMBRegTypeBin;
class TStatusQueue;

class TKV61_RK5_frmProtectBase : public TKV61_frmProtectStatus
{
    Q_OBJECT
public:
    explicit TKV61_RK5_frmProtectBase(QObject* AOwner = nullptr, TStatusQueue* Queue = nullptr);

    virtual void Init(TKV61RK5_Info* Info);
    using TKV61_frmProtectStatus::Init;
    // The storage key of the layout for a firmware version text.
    static QString LayoutKey(const QString& Version);
    QString LayoutKeyUsed() const { return fLayoutKey; }

    bool IsUpdatePossible() override { return isVisible(); }
    TStatusQueue* Queue() const;

protected:
    bool UpdateStatus(TUpdateStatusKind Kind) override;
    QString RowCaption(const QString& Caption) override;
    QString ColCaption(const QString& Caption) override;

    QPointer<TKV61RK5_Info> fInfoRK5;

private:
    QPointer<TStatusQueue> fQueue;
    QString fLayoutKey;
};

class TKV61_RK5_ProtectStatus : public TKV61_RK5_frmProtectBase
{
    Q_OBJECT
public:
    explicit TKV61_RK5_ProtectStatus(QObject* AOwner = nullptr, TStatusQueue* Queue = nullptr);

    void Init(TKV61RK5_Info* Info) override;
    void AddBitImage(int Col, int Row, bool Bit) override;
    void HandleBitValue(int Col, int Row, bool Bit) override;

    TMBRegTypeBin* WSG_Type = nullptr; // not owned
};
