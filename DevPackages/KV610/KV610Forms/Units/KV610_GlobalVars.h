#pragma once

// The family's process-wide request flags, safe to read and write from any thread. They exist while the
// library is loaded; before and after, the setters do nothing and the readers answer false.

// A request of a device proxy is running; the KV610 main window's proxy reports its requests here.
void SetRequestState(bool IsRunning);
bool RequestIsRunning();

// Automatic value updates are enabled.
void SetUpdateValuesStatus(bool DoUpdate);
bool GetUpdateValuesStatus();
