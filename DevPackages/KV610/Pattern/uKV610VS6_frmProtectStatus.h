#pragma once

// The protection status window of the transformer relays: one row per protection stage from the model's
// record, its start, operation and acknowledgement cells showing the picture whose number the relay
// reports (0 nothing, 1 start, 2 operation). Reading and "Квитировать" are the family window's.

#include "KV610/KV610Forms/Measurement/uKV610_frmProtectStatus.h"

#include <vector>

struct TKV610ProtectRow;

class TKV610VS6_frmProtectStatus : public TfrmProtectStatus
{
    Q_OBJECT
public:
    TKV610VS6_frmProtectStatus(const std::vector<TKV610ProtectRow>& Rows, QObject* AOwner = nullptr);

    void Init(TKV610_RootInfo* Info);
    // The register of a row (from 1) and column (1 start, 2 operation, 3 acknowledgement).
    QString CellRegName(int Row, int Col) const;
    void ProcessRegsAfterRead() override;

private:
    const std::vector<TKV610ProtectRow>& fRows;
};
