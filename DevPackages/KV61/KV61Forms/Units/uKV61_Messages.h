#pragma once

// Window messages between the KV61 family's pages and their device main window.

#include "Messages.h"

// A settings page tells its device main window the outcome of a page-password check: WParam the
// page's password key, LParam the password object's access (1 granted). Posted with PostMessage.
constexpr int WM_KV61_PSWD_CHECK = 0x07FF; // 2047

// The check arrives as the platform's message event of that type; it needs no class of its own.
using TKV61PswdCheckEvent = TMessageEvent;
