#pragma once

// The LED status window of the KV610-LNb measurement page: two groups of eight LEDs whatever the device,
// each 20 taller than the input and relay groups. After every complete read the colour registers
// "UST_VDs_ColorVD01_08" and "UST_VDs_ColorVD09_16" give each LED its colour: bit j, counted from the
// least significant bit of the register's last byte, 0 red and 1 green. A model may name one colour register
// instead (GHT): bit n - 1 for LED n, counted from the register's first byte.

#include "KV610/KV610Forms/Measurement/uKV610_frmMeasIOStatus.h"

#include <QPointer>

namespace KV610Pattern {

class TKV610LNb_frmVDStatus : public TfrmMeasIOStatus
{
    Q_OBJECT
public:
    explicit TKV610LNb_frmVDStatus(QObject* AOwner = nullptr);
    ~TKV610LNb_frmVDStatus() override;

    void Init(TKV610_RootInfo* Info);
    void KVUpdate() override { KVAutoUpdate(); }

    // Whether the tiles show their (empty) assignment lists; the groups are then no taller than the
    // family's.
    bool ListsShown = false;
    // LEDs in each of the two groups (a relay with fewer than sixteen LEDs).
    int VDInGroup = 8;
    // Applies the colour registers as last read (also the handler of a complete read).
    void ApplyColours();
    // One colour register for all LEDs in place of the pair (before the first showing).
    void SetColourReg(const QString& Name);

protected:
    // The groups are built at the first showing, then bound and filled.
    void FirstInit() override;

private:
    void ApplyOneColourReg();
    QPointer<TKV610_RootInfo> fInfo;
    QString fColourReg;
};

} // namespace KV610Pattern
