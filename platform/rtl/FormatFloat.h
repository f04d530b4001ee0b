#pragma once

#include "SysUtils.h"

#include <QString>

// The platform's number pictures: up to three sections "positive;negative;zero".
//   0   digit, always shown          #   digit, shown when significant
//   .   decimal point (the first one counts)
//   ,   thousand separators in the integer part (anywhere before the decimal point)
//   E+ E- e+ e-   scientific notation; the zeros after it give the least exponent width
//   'text' "text"   literal text; any other character is copied as it stands
// An empty negative or zero section falls back to the first one (a negative value then gets "-").
// Values are rounded half away from zero on their 15 significant digits, the precision of a double
// text. An empty picture gives FloatToStr; not-a-number and infinities give "NAN", "INF", "-INF".
QString FormatFloat(const QString& picture, double value, const TFormatSettings& settings = FormatSettings);
