#pragma once

#include <QString>
#include <cstdint>

// A firmware version as the relays count it, shown with a point after its first digit: at least one digit
// more than Decimals, so in hundredths 123 is "1.23", 45 "0.45", 7 "0.07" and 1234 "1.234", and in
// thousandths 101 is "0.101".
inline QString POVersionText(std::uint16_t Version, int Decimals = 2)
{
    QString digits = QString::number(Version).rightJustified(Decimals + 1, QLatin1Char('0'));
    digits.insert(1, QLatin1Char('.'));
    return digits;
}
