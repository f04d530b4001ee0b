/*
 * Finds which bits of an output relay's function register stand for a function's work or run. The
 * answer comes in three steps: the link and channel give a register name, that name gives its bit
 * type, and a query over the type's bits leaves rows that are copied into a fixed array. The same
 * lookup is also handed out as a callable that may outlive the detector.
 */
#include "Units/uKV24_SQZ_AssignDetector.h"

#include "TFDQuery.h"
#include "TField.h"

#include <QPointer>

TKV24_SQZ_AssignDetector::TKV24_SQZ_AssignDetector(QObject* AOwner) : TKV61_AssignDetector(AOwner) {}

void TKV24_SQZ_AssignDetector::DetectLinkWorkBitNumbers(const QString& Target, KV61::TTargetLink Link,
                                                        KV61::TTargetFuncMode Mode, int Channel, int Index,
                                                        QString& Mask, QString& Text,
                                                        KV61::TWorkBitNumbers& BitNumbers)
{
    // Filled first, so each early return below leaves "no bit" in every slot.
    BitNumbers.fill(0xFF);
    Text.clear();
    // Relays 1 to 4 share a bit type; relay 5 is the deshunting relay "KLD" with its own. The LEDs have no
    // function register.
    if (Link != KV61::tlKL)
        Mask.clear();
    else if (Channel == 5)
        Mask = QStringLiteral("KLD_Signal_Function");
    else
        Mask = QStringLiteral("KL%1_Signal_Function").arg(Channel > 0 ? Channel : 1);
    // Work and run are the two modes looked up here; another mode returns with Mask set but Text
    // empty.
    if (Mask.isEmpty()) return;
    QString dest;
    if (Mode == KV61::tfmWork)
        dest = QStringLiteral("Work");
    else if (Mode == KV61::tfmRunKL)
        dest = QStringLiteral("Run");
    else
        return;
    Text = GetBinTypeName(Mask);
    if (Text.isEmpty()) return;
    // Stage 2 of "MTZ" is searched as "MTZ2", stage 0 as plain "MTZ".
    const QString source = Index > 0 ? Target + QString::number(Index) : Target;
    const int rows = FindTypeNameBitNums(Text, 0, -1, source, dest, false);
    TFDQuery* found = BitRows();
    if (rows <= 0 || !found) return;
    found->First();
    for (std::size_t i = 0; i < BitNumbers.size() && !found->Eof(); ++i, found->Next()) {
        const int bit = found->FieldByName(QStringLiteral("BitNum"))->AsInteger();
        // 0xFF is the "none" mark, so a bit number of 255 or above leaves its slot unfilled.
        if (bit >= 0 && bit < 0xFF) BitNumbers[i] = std::uint8_t(bit);
    }
}

KV61::TGetLinkWorkBitNumbers TKV24_SQZ_AssignDetector::LinkWorkBitsProc()
{
    // A guarded pointer: after the detector is destroyed, callers get the same "nothing found"
    // answer.
    QPointer<TKV24_SQZ_AssignDetector> self = this;
    return [self](const QString& Target, KV61::TTargetLink Link, KV61::TTargetFuncMode Mode, int Channel, int Index,
                  QString& Mask, QString& Text, KV61::TWorkBitNumbers& BitNumbers) {
        if (self) {
            self->DetectLinkWorkBitNumbers(Target, Link, Mode, Channel, Index, Mask, Text, BitNumbers);
        } else {
            BitNumbers.fill(0xFF);
            Mask.clear();
            Text.clear();
        }
    };
}
