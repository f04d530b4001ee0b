/*
 * Drives a port watcher with a made-up port list and records the add and remove events it reports.
 * The first test calls CheckPorts() directly, while the second lets the timer do it inside an
 * event loop. Errors thrown by a handler are collected through the application's exception
 * handler.
 */
#include "Exception.h"
#include "ExceptionGuard.h"
#include "uKVComEvent.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Catches what reaches the application's error handler while it lives.
struct TCaughtErrors
{
    TCaughtErrors()
    {
        // The installed handler captures this object, so the destructor must put the previous one
        // back before the object is gone.
        previous = SetApplicationExceptionHandler([this](const Exception& e) { messages << e.Message(); });
    }
    ~TCaughtErrors() { SetApplicationExceptionHandler(previous); }
    QStringList messages;
    TExceptionHandler previous;
};

QString Describe(TEventType type, const QString& port)
{
    return (type == ComAdd ? QStringLiteral("add ") : QStringLiteral("remove ")) + port;
}

} // namespace

TEST(KVComEvent, ReportsPortsThatComeAndGo)
{
    QStringList ports{"/dev/ttyS0", "/dev/ttyUSB0"};
    TKVComEvent watcher;
    watcher.SetEnumerator([&] { return ports; });
    QStringList events;
    watcher.OnComChange = [&](TEventType type, const QString& port) { events << Describe(type, port); };

    // Ports already present when the enumerator was set are not news.
    watcher.CheckPorts();
    EXPECT_TRUE(events.isEmpty());
    ports = {"/dev/ttyS0", "/dev/ttyUSB1"};
    watcher.CheckPorts();
    // Removals are reported before additions.
    EXPECT_EQ(events, (QStringList{"remove /dev/ttyUSB0", "add /dev/ttyUSB1"}));

    // A handler that fails is reported with the watcher's text; the next change is reported again.
    TCaughtErrors errors;
    watcher.OnComChange = [&](TEventType type, const QString& port) {
        events << Describe(type, port);
        throw Exception(QStringLiteral("no window"));
    };
    events.clear();
    ports = {"/dev/ttyS0"};
    watcher.CheckPorts();
    ports = {};
    // The failed handler did not undo the first change: ttyUSB1 is not reported again, and only
    // ttyS0 is new here.
    watcher.CheckPorts();
    EXPECT_EQ(events, (QStringList{"remove /dev/ttyUSB1", "remove /dev/ttyS0"}));
    EXPECT_EQ(errors.messages,
              QStringList(2, "TKVComEvent.WndProc - Error while handling COM port event: no window"));
}

TEST(KVComEvent, PollsOnItsTimerAndMayBeFreedByItsHandler)
{
    QStringList ports;
    auto watcher = std::make_unique<TKVComEvent>();
    watcher->SetEnumerator([&] { return ports; });
    watcher->SetInterval(5);
    QStringList events;
    watcher->OnComChange = [&](TEventType type, const QString& port) {
        events << Describe(type, port);
        // This destroys the watcher together with the handler being run, so it comes last and no
        // capture is used after it. The second port is then never reported.
        watcher.reset();
    };
    ports = {"/dev/ttyACM0", "/dev/ttyACM1"};
    QElapsedTimer clock;
    clock.start();
    // Stops as soon as the handler has freed the watcher, or after three seconds if no event
    // comes.
    while (watcher && clock.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(events, QStringList{"add /dev/ttyACM0"});
}
