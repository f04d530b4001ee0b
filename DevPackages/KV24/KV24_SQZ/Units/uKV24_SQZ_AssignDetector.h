#pragma once

// The KV24-SQZ assignment detector: the family detector over this model's bit types, plus the answer to
// "which bits of an output's function register stand for a function's work or run" that the settings
// targets and the measurement windows use.

#include "KV61/KV61Forms/Units/uKV61_AssignDetector.h"
#include "KV61/KV61Forms/Units/uKV61_Targets.h"

class TKV24_SQZ_AssignDetector : public TKV61_AssignDetector
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV24_SQZ_AssignDetector(QObject* AOwner = nullptr);

    // Target is the function family ("MTZ", "TO", ...), Index its stage (0: none). Mask gets the register
    // looked up, Text the bit type's name; BitNumbers the first two matching bits, 0xFF where none.
    void DetectLinkWorkBitNumbers(const QString& Target, KV61::TTargetLink Link, KV61::TTargetFuncMode Mode,
                                  int Channel, int Index, QString& Mask, QString& Text,
                                  KV61::TWorkBitNumbers& BitNumbers);
    // The procedure in the form the target lists take.
    KV61::TGetLinkWorkBitNumbers LinkWorkBitsProc();
};
