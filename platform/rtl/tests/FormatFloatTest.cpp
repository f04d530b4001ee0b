#include "FormatFloat.h"

#include <gtest/gtest.h>
#include <limits>

TEST(FormatFloat, Pictures)
{
    TFormatSettings dot;
    struct Case
    {
        const char* picture;
        double value;
        const char* text;
    };
    for (const Case& c : {
             Case{"0.00", 0.125, "0.13"}, // half away from zero
             Case{"0", 2.5, "3"},
             Case{"0", -2.5, "-3"},
             Case{"0.00", 1.005, "1.01"}, // rounded on 15 significant digits
             Case{"#,##0.00", 1234567.891, "1,234,567.89"},
             Case{"#,##0", 999, "999"},
             Case{"0.##", 1, "1"},
             Case{"0.##", 1.5, "1.5"},
             Case{"#.##", 0.5, ".5"},
             Case{"#", 0, "0"},
             Case{"000", 7, "007"},
             Case{"0.00", 123.456, "123.46"},
             Case{"0.0", 1e20, "100000000000000000000.0"},
             Case{"0.0", -0.04, "0.0"}, // no "-0.0"
             Case{"0.00E+00", 1234.5, "1.23E+03"},
             Case{"0.0E-0", 0.00012, "1.2E-4"},
             Case{"0.0E-0", 12, "1.2E1"},
             Case{"0.00E+00", 0, "0.00E+00"},
             Case{"0;(0);'zero'", -5, "(5)"},
             Case{"0;(0);'zero'", 0, "zero"},
             Case{"0;;'zero'", -5, "-5"},
             Case{"'#'0 \"pcs\"", 5, "#5 pcs"},
             Case{"0.0 A", 2.25, "2.3 A"},
             Case{"", 2.5, "2.5"},
         })
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.picture), c.value, dot), QString::fromUtf8(c.text))
            << c.picture << " " << c.value;

    TFormatSettings comma;
    comma.DecimalSeparator = u',';
    comma.ThousandSeparator = u' ';
    EXPECT_EQ(FormatFloat(QStringLiteral("#,##0.00"), 12345.5, comma), QStringLiteral("12 345,50"));
    EXPECT_EQ(FormatFloat(QStringLiteral("0.0"), std::numeric_limits<double>::quiet_NaN(), dot),
              QStringLiteral("NAN"));
    EXPECT_EQ(FormatFloat(QStringLiteral("0.0"), -std::numeric_limits<double>::infinity(), dot),
              QStringLiteral("-INF"));
}
