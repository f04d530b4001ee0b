#pragma once

#include "Exception.h"

#include <QString>
#include <functional>

// The message of the exception the call raises; "<no error>" when it raises none.
inline QString ErrorText(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<no error>");
}
