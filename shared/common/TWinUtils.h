#pragma once

#include <QString>

class QWidget;

// Window operations of the platform mapped onto Qt's windows.
class TWinUtils
{
public:
    TWinUtils() = delete;

    // The placement of a top-level window as eleven numbers "44,flags,show,minX,minY,maxX,maxY,
    // left,top,right,bottom", the form stored by the Windows installations. Show is 1 normal,
    // 2 minimised, 3 maximised; the minimised and maximised positions belong to the window manager
    // and are written as -1. "" for no window.
    static QString SaveHandleSizeAndState(QWidget* Handle);
    // Restores the normal rectangle and the state; false (nothing changed) unless there are exactly
    // eleven numbers and the first is 44. A part that is no integer raises the conversion error.
    static bool LoadHandleSizeAndState(QWidget* Handle, const QString& s);
};
