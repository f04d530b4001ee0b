/*
 * Runs the Ctrl and Shift queries against a substituted modifier source; one held key gives index
 * 0 or 1, while none or both give -1.
 */
#include "KeyState.h"
#include "TKeybdUtils.h"

#include <gtest/gtest.h>

TEST(KeybdUtils, ReadsTheReplaceableKeySource)
{
    const struct
    {
        Qt::KeyboardModifiers held;
        bool ctrl, shift;
        int both, flag;
    } cases[] = {
        {Qt::NoModifier, false, false, 0, -1},
        {Qt::ControlModifier, true, false, 1, 0},
        {Qt::ShiftModifier, false, true, 2, 1},
        {Qt::ControlModifier | Qt::ShiftModifier, true, true, 3, -1},
    };
    for (const auto& c : cases) {
        KeyState::SetModifierSource([&c] { return c.held; });
        EXPECT_EQ(TKeybdUtils::Ctrl_Is_Down(), c.ctrl);
        EXPECT_EQ(TKeybdUtils::Shift_Is_Down(), c.shift);
        EXPECT_EQ(TKeybdUtils::Ctrl_Shift_Down(), c.both);
        EXPECT_EQ(TKeybdUtils::Flag_Index(c.both), c.flag);
    }
    // The source captures an element of the local table by reference, so it is replaced before the
    // table goes away.
    KeyState::SetModifierSource({});
}
