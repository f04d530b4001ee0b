#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <QtGlobal>

#include <algorithm>
#include <functional>

// A wait limit of the tests in the build at hand: a sanitizer build runs several times slower, so its
// test preset sets VORNA_TEST_WAIT_FACTOR and every limit grows by that one factor. A test still waits
// on its event, so a fast run is not slowed.
inline int ScaledWaitMs(int ms)
{
    static const int factor = std::max(1, qEnvironmentVariableIntValue("VORNA_TEST_WAIT_FACTOR"));
    return ms > 0 ? ms * factor : ms;
}

// Runs the event loop until done() holds or ms have passed (scaled); answers done() at the end.
inline bool SpinUntil(const std::function<bool()>& done, int ms = 10000)
{
    ms = ScaledWaitMs(ms);
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}
