#pragma once

// What the KV61-Y7 status windows show after a read, computed without a window: the texts of the inputs
// DI 05 to DI 09 in the present configuration, the drive position from the BCD matrix of DI 10 to DI 15,
// and the names of the set bits of a condition register. The windows themselves come with the
// measurement page.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class TMBReg;

namespace KV61Y7 {

// A register of the window's group by name; nullptr when the group has none.
using TRegByName = std::function<TMBReg*(const QString& Name)>;

struct TDIShown
{
    QStringList DI05;      // the combo's items, the first one selected
    bool DI67BitNames;     // DI 06 and DI 07 show their bit names; else EmptyText
    QString DI08;
    QString DI09;
};

// From CONFIG_TimeSet, CONFIG_CntrlChanel, CONFIG_DI6DI7Work, CONFIG_RPNMode and CONFIG_DIKvit; a register
// the group lacks counts as not selecting its function, so its input shows EmptyText.
TDIShown DIShown(const TRegByName& Regs, const QString& EmptyText);

// The position of the lit inputs DI 10 … DI 15 (weights 1, 2, 4, 8, 10, 20) in decimal; "-" for 0.
QString BCDPosition(const std::array<bool, 6>& Lit);

// The non-empty names of the set bits of a bit-name register, in bit order; none for a missing register or
// one of another type.
QStringList ConditionList(TMBReg* Reg);

} // namespace KV61Y7
