#pragma once

#include <QString>
#include <functional>

// Completion handlers run inside Qt events, where nothing may be raised. What they raise is handed to one
// hook that the program installs (its application-error window); without one it goes to the Qt log.
using TModbusErrorHook = std::function<void(const QString& message)>;
void SetModbusErrorHook(TModbusErrorHook hook);
void ReportModbusError(const QString& message);

// Runs a handler; anything it raises is reported with `where` in front. True when it ran without an error.
bool CallModbusHandler(const char* where, const std::function<void()>& handler);
