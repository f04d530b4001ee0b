#pragma once

namespace KV61RT {

// Whether a request is running; when it is and ShowMsg is set, the wait-for-end box is shown first.
bool CheckForRequestIsRunning(bool ShowMsg);

} // namespace KV61RT
