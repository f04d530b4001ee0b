#pragma once

#include "TStrings.h"

#include <QString>

#include <initializer_list>

// Replaces the lines of a list with the given UTF-8 lines.
inline void Fill(TStrings& list, std::initializer_list<const char*> lines)
{
    list.Clear();
    for (const char* l : lines)
        list.Add(QString::fromUtf8(l));
}
