#pragma once

// The platform's state flags, read and written from any thread.
namespace KV61RT {

void SetRequestState(bool Value);
bool RequestIsRunning();
void SetUpdateValuesStatus(bool Value);
bool GetUpdateValuesStatus();
void SetEditStatus(int Value);
int GetEditStatus();

} // namespace KV61RT
