#pragma once

#include "TStrings.h"

// Holds a list inside one BeginUpdate/EndUpdate bracket, closed also when the filling raises.
class TListUpdateScope
{
public:
    explicit TListUpdateScope(TStrings* list) : fList(list) { fList->BeginUpdate(); }
    ~TListUpdateScope() { fList->EndUpdate(); }
    TListUpdateScope(const TListUpdateScope&) = delete;
    TListUpdateScope& operator=(const TListUpdateScope&) = delete;

private:
    TStrings* fList;
};
