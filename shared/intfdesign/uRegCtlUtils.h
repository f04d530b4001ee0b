#pragma once

// Small routines that the page value controls share: reading link texts, splitting a selection caption
// into its title and bit name, and the state guards that keep shown and loaded values out of the change
// cycle.

#include <QString>

// A link text ("$" and hex digits, or a decimal number) as an integer; 0 when it is neither.
int LinkTextToInt(const QString& Text);
// "Title [Bit]" gives "Title " and "Bit"; a caption without brackets is the whole title.
void SplitTitleAndBitName(const QString& Caption, QString& Title, QString& BitName);

// Counts nested "showing a value" sections of a control; while one is open, change signals that the
// platform base raises for values set by code are not user changes.
class TShowGuard
{
public:
    explicit TShowGuard(int& counter) : fCounter(counter) { ++fCounter; }
    ~TShowGuard() { --fCounter; }
    TShowGuard(const TShowGuard&) = delete;
    TShowGuard& operator=(const TShowGuard&) = delete;

private:
    int& fCounter;
};

// Keeps a control's change cycle off while it is open (a load by the manager); it is back on however the
// section ends, an exception included.
class TChangeDetach
{
public:
    explicit TChangeDetach(bool& attached) : fAttached(attached) { fAttached = false; }
    ~TChangeDetach() { fAttached = true; }
    TChangeDetach(const TChangeDetach&) = delete;
    TChangeDetach& operator=(const TChangeDetach&) = delete;

private:
    bool& fAttached;
};
