#include "uKVComEvent.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "TStrings.h"
#include "TWinUtils.h"

#include <QPointer>
#include <QTimer>
#include <utility>

namespace {

constexpr int PollInterval = 1000;

const bool gRegistered = [] {
    RegisterClass<TKVComEvent>();
    return true;
}();

// Runs one report; an error is handed on with the watcher's own text in front.
template <class F> void Report(F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        const auto* own = dynamic_cast<const Exception*>(&e);
        HandleException(
            Exception(QStringLiteral("TKVComEvent.WndProc - Error while handling COM port event: ") +
                      (own ? own->Message() : QString::fromLocal8Bit(e.what()))));
    } catch (...) {
        HandleException(
            Exception(QStringLiteral("TKVComEvent.WndProc - Error while handling COM port event")));
    }
}

} // namespace

TKVComEvent::TKVComEvent(QObject* AOwner) : TComponent(AOwner), fTimer(new QTimer(this))
{
    // The first list is taken at the first tick, not here: listing walks every tty of the system and the
    // watchers are made while the program starts.
    fTimer->setInterval(PollInterval);
    connect(fTimer, &QTimer::timeout, this, [this] { CheckPorts(); });
    fTimer->start();
}

TKVComEvent::~TKVComEvent() = default;

QStringList TKVComEvent::Ports() const
{
    if (fEnumerator) return fEnumerator();
    TStringList ports;
    TWinUtils::EnumSerialPorts(&ports);
    return ports.ToStringList();
}

void TKVComEvent::SetEnumerator(TComPortEnumerator Enumerator)
{
    fEnumerator = std::move(Enumerator);
    Report([this] {
        fLast = Ports();
        fListed = true;
    });
}

int TKVComEvent::Interval() const
{
    return fTimer->interval();
}

void TKVComEvent::SetInterval(int Ms)
{
    fTimer->setInterval(Ms);
}

void TKVComEvent::CheckPorts()
{
    QStringList now;
    bool listed = false;
    Report([&] {
        now = Ports();
        listed = true;
    });
    if (!listed) return;
    // The first list is the one later lists are compared with.
    if (!std::exchange(fListed, true)) {
        fLast = now;
        return;
    }
    const QStringList last = std::exchange(fLast, now);
    // The handler may free the watcher (its window closing): it is called through a copy, and the walk
    // stops once the watcher is gone.
    QPointer<TKVComEvent> self(this);
    const auto tell = [&](TEventType type, const QString& port) {
        const TComChangeEvent handler = OnComChange;
        if (handler) Report([&] { handler(type, port); });
    };
    for (const QString& port : last)
        if (self && !now.contains(port)) tell(ComRemove, port);
    for (const QString& port : now)
        if (self && !last.contains(port)) tell(ComAdd, port);
}
