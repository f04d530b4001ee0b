#pragma once

// The remote-control window of a KV61-VS5: the KV61-RK5 window (sixteen relays five to a row, the
// acknowledgement, the emulated relay word) with this model's two-byte command registers and texts. The
// oscillograph start only sends its command: the relay reports a running recording itself, through
// "TU_Oscil_Start", at the window's next read.

#include "uKV61RK5_frmTU.h"

namespace KV61VS5 {

class TfrmTUVS5 : public TfrmTURK5
{
    Q_OBJECT
public:
    explicit TfrmTUVS5(QObject* AOwner = nullptr);

    void btnOscilStartClick() override;

protected:
    QString LangForm() const override { return QStringLiteral("TfrmTUVS5"); }
};

} // namespace KV61VS5

using TfrmTUVS5 = KV61VS5::TfrmTUVS5;
