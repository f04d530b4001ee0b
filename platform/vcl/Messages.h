#pragma once

#include <QEvent>
#include <cstdint>

class QObject;

// Window messages are Qt events whose type is the message number (1725, 1825, 2054 = WM_USER + 1030,
// ...): PostMessage queues one, SendMessage delivers it at once. Receivers look at QEvent::type().
constexpr int WM_USER = 0x0400;

struct TMessage
{
    int Msg = 0;
    std::intptr_t WParam = 0;
    std::intptr_t LParam = 0;
    std::intptr_t Result = 0;
};

class TMessageEvent : public QEvent
{
public:
    explicit TMessageEvent(const TMessage& message) : QEvent(QEvent::Type(message.Msg)), Message(message) {}
    TMessage Message;
};

// Message numbers must lie in Qt's user range (1000..65535); others are refused (false / 0).
bool PostMessage(QObject* target, int msg, std::intptr_t wParam = 0, std::intptr_t lParam = 0);
// Delivers at once and returns the receiver's Result.
std::intptr_t SendMessage(QObject* target, int msg, std::intptr_t wParam = 0, std::intptr_t lParam = 0);
// The message an event carries, or nullptr for other events.
TMessage* MessageOf(QEvent* event);
