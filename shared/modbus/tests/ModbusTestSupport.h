#pragma once

#include "DynArrays.h"
#include "SysUtils.h"

#include "QtPrinters.h"

#include <QString>
#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>

// Bytes written the way device replies are read in the tests: B({0x01, 0xF4}).
inline TBytes B(std::initializer_list<int> bytes)
{
    TBytes r;
    for (int b : bytes)
        r.append(char(b));
    return r;
}

// Value texts in the tests use the point, whatever the machine's locale says.
class PointDecimalSeparator : public ::testing::Environment
{
public:
    void SetUp() override { FormatSettings = TFormatSettings{}; }
};
