#include "TKeybdUtils.h"

#include "KeyState.h"

bool TKeybdUtils::Ctrl_Is_Down()
{
    return KeyState::HeldModifiers().testFlag(Qt::ControlModifier);
}

bool TKeybdUtils::Shift_Is_Down()
{
    return KeyState::HeldModifiers().testFlag(Qt::ShiftModifier);
}

int TKeybdUtils::Ctrl_Shift_Down()
{
    const Qt::KeyboardModifiers m = KeyState::HeldModifiers();
    return (m.testFlag(Qt::ControlModifier) ? 1 : 0) | (m.testFlag(Qt::ShiftModifier) ? 2 : 0);
}

int TKeybdUtils::Flag_Index(int shiftDown)
{
    switch (shiftDown) {
    case 1:
        return 0;
    case 2:
        return 1;
    default:
        return -1;
    }
}
