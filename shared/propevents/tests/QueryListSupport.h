#pragma once

#include "QueryList.h"

#include "QtPrinters.h"

#include <QStringList>
#include <ostream>

// The tree as one line: keys joined by ",", a non-empty child in braces: "A{B{C}},D".
inline QString Dump(const TStrings* list)
{
    QStringList parts;
    for (int i = 0; list && i < list->Count(); ++i) {
        QString s = list->Get(i);
        const TStrings* child = TQueryList::StringsOrNil(list->GetSlot(i));
        if (child && child->Count() > 0) s += u'{' + Dump(child) + u'}';
        parts << s;
    }
    return parts.join(u',');
}

// Lines joined by LF, for table rows written in one string.
inline QString Lines(std::initializer_list<const char*> lines)
{
    QStringList r;
    for (const char* l : lines)
        r << QString::fromUtf8(l);
    return r.join(u'\n');
}
