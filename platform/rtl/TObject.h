#pragma once

// The common base of the non-Qt objects that lists keep in their object slots.
// It has a virtual destructor so a list that owns its objects can free any of them.
class TObject
{
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};
