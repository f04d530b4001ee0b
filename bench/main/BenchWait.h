#pragma once

// Runs the event loop until Done() or Ms milliseconds have passed; whether Done() came.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

inline bool ProcessUntil(const std::function<bool()>& Done, int Ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!Done()) {
        if (clock.elapsed() > Ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}
