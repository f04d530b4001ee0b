/*
 * Sends errors that handlers raise to one process-wide hook, with the Qt log as the fallback.
 * CallModbusHandler turns what it catches into text for ReportModbusError and answers false.
 */
#include "ModbusErrors.h"

#include "Exception.h"

#include <QDebug>

namespace {
TModbusErrorHook& Hook()
{
    // Built on first use, so installing a hook does not depend on the order in which static
    // objects are initialised.
    static TModbusErrorHook hook;
    return hook;
}
} // namespace

void SetModbusErrorHook(TModbusErrorHook hook)
{
    Hook() = std::move(hook);
}

void ReportModbusError(const QString& message)
{
    if (Hook()) {
        try {
            Hook()(message);
            return;
        } catch (...) {
            // The hook itself failed; the Qt log is the last resort.
        }
    }
    qWarning().noquote() << message;
}

bool CallModbusHandler(const char* where, const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const Exception& e) {
        ReportModbusError(QLatin1String(where) + QLatin1String(": ") + e.Message());
    } catch (const std::exception& e) {
        ReportModbusError(QLatin1String(where) + QLatin1String(": ") + QString::fromUtf8(e.what()));
    } catch (...) {
        ReportModbusError(QLatin1String(where) + QLatin1String(": unknown error"));
    }
    return false;
}
