#pragma once

#include <QString>

#include <ostream>

// Failing expectations show Qt texts as readable quoted text instead of bytes.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
