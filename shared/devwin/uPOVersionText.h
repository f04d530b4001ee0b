#pragma once

#include <QString>
#include <cstdint>

// A firmware version as the relays count it, shown with a point after its first digit: at least three
// digits, so 123 is "1.23", 45 "0.45", 7 "0.07" and 1234 "1.234".
inline QString POVersionText(std::uint16_t Version)
{
    QString digits = QString::number(Version).rightJustified(3, QLatin1Char('0'));
    digits.insert(1, QLatin1Char('.'));
    return digits;
}
