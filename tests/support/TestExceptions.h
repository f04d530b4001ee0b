#pragma once

#include "Exception.h"

#include <QString>

#include <functional>

// The message an action raises, or "<no exception>": one expectation pins both that it raised and what.
inline QString ExceptionText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<no exception>");
}
