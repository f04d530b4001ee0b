#pragma once

// Whether Ctrl and Shift are held: many commands switch to their alternative form with them.
class TKeybdUtils
{
public:
    TKeybdUtils() = delete;

    static bool Ctrl_Is_Down();
    static bool Shift_Is_Down();
    // 0 none, 1 Ctrl only, 2 Shift only, 3 both.
    static int Ctrl_Shift_Down();
    // 0 for Ctrl only (1), 1 for Shift only (2), -1 for anything else.
    static int Flag_Index(int shiftDown);
};
