#pragma once

// The KV24-SQZ back targets: for every input, output relay and LED of the measurement page, the
// protection functions acting on it, shown in the memo under its indicator. The inputs' list is made
// from the functions' input registers (each names the input that blocks, starts or acknowledges it) and
// turned around per input; the relays' and LEDs' lists come from the assignment detector.

#include "KV61/KV61Forms/Units/uKV61_Targets.h"

#include <QString>
#include <QStringList>
#include <functional>

class TKV24_SQZ_BackTargets : public KV61::TKV61_TargetsList
{
public:
    using TRegValueFunc = std::function<int(const QString& RegName)>;

    // The input registers the inputs' list is made from.
    static QStringList DIRegNames();
    // Rebuilds the list as "DI" -> input number -> "<function>@<role>;<inverted>" lines from the values
    // of the input registers: a value n (1..4) names input n, 100 + n the same input inverted; any other
    // value names no input.
    void FillBackTargets(const TRegValueFunc& ValueOf);
};
