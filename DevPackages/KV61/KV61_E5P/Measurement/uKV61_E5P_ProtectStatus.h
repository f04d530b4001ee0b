#pragma once

// Two child windows of the KV61-E5P measurements tab. The protection grid marks, per protection function
// (row) and state register (column), whether its bit is set, and shows the active setting group: the
// grid's first two register columns as pictures, the setting-group column as the bit's text. The
// technical-information window holds the database-described page tree "frmTechInfo".

#include "KV61/KV61Forms/Measurement/uKV61_frmMeasurment.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmProtectStatus.h"

class TLabel;
class TMBRegTypeBin;
class TPanel;
class TStatusQueue;
class Tfrm61_Status_TreePage;

class TKV61_E5P_ProtectStatus : public TKV61_frmProtectStatus
{
    Q_OBJECT
public:
    explicit TKV61_E5P_ProtectStatus(QObject* AOwner = nullptr);

    TPanel* pnlTop;
    TLabel* lblGroupCaption;
    TLabel* lblGroupValue;
    // The bit-name type of "Work_Set_Group", when the register is of the bit kind.
    TMBRegTypeBin* WSG_Type = nullptr;

    void Init(TKV61Common_Info* Info) override;
    void AddBitImage(int Col, int Row, bool Bit) override;
    void HandleBitValue(int Col, int Row, bool Bit) override;
    void ProcessRegsAfterRead() override;

protected:
    bool UpdateStatus(TUpdateStatusKind Kind) override;
    virtual TStatusQueue* Queue() const;
};

// The KV61-E58 grid: pictures in every column; the setting group is read without a column of its own.
class TKV61_E58_ProtectStatus : public TKV61_E5P_ProtectStatus
{
    Q_OBJECT
public:
    using TKV61_E5P_ProtectStatus::TKV61_E5P_ProtectStatus;

    void LoadLayout() override;
    void AddBitImage(int Col, int Row, bool Bit) override;
    void HandleBitValue(int Col, int Row, bool Bit) override;

protected:
    TStatusQueue* Queue() const override;
};

// A child window holding a page tree of the model database, named by the key it is given.
class TKV61_E5P_SimpleStatusForm : public TKV61_SimpleMeasForm
{
    Q_OBJECT
public:
    explicit TKV61_E5P_SimpleStatusForm(QObject* AOwner = nullptr);

    Tfrm61_Status_TreePage* frmStatus = nullptr;

    // Raises the tree's "Error: FrameKey is not specified" when its options name no frame key.
    void Init(TKV61Common_Info* Info, const QString& KeyName);
    void KVUpdate() override;
    void KVAutoUpdate() override {}
    void FirstActive() override;
};

class TKV61_E5P_TechInfo : public TKV61_E5P_SimpleStatusForm
{
    Q_OBJECT
public:
    explicit TKV61_E5P_TechInfo(QObject* AOwner = nullptr);
};
