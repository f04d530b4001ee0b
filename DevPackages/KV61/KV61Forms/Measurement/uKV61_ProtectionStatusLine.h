#pragma once

// One line of the protection status window: the stage's caption (bold while the stage is switched on,
// italic while it is off), its current state, its acknowledgement state, the discrete input that
// blocks it and the current of its last trip.

#include "Forms.h"

#include <QStringList>

class TDBMBRegsAutoFill;
class TKVRegLable;
class TKVRegVD;
class TLabel;
class TMBLetterAutoFill;
class TMBReg;

class TKV61_ProtectionStatusLine : public TFrame
{
    Q_OBJECT
public:
    explicit TKV61_ProtectionStatusLine(QObject* AOwner = nullptr);

    TKVRegLable* lblName;
    TKVRegVD* VDStatus;
    TKVRegVD* VDKvit;
    TKVRegVD* VDBlock;
    TLabel* lblI;

    // An empty register name leaves that lamp unbound.
    void Init(TMBLetterAutoFill* Letter, TDBMBRegsAutoFill* LetterAutoFill, const QString& RegCaption,
              const QString& CaptionRegName, const QString& StatusRegName, const QString& KvitRegName);
    // The lamps' registers: state, acknowledgement and, when bound, the blocking input.
    QStringList LineRegsNameStrAr() const;
    // The caption turns bold from the label's Tag on (at least 1); 0 makes it italic and frees the block lamp.
    void lblNameRegValue(const TMBReg& Reg);
    void FrameResize();

protected:
    void resizeEvent(QResizeEvent* event) override;
};
