#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Answers the next modal window of class T once it is up (the caller then starts the modal call);
// gives up after about two seconds so a test never hangs.
template <class T> void KV61RTWhenModal(std::function<void(T*)> Action, int Tries = 200)
{
    QTimer::singleShot(10, [Action, Tries] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            Action(w);
            return;
        }
        if (Tries > 0) KV61RTWhenModal<T>(Action, Tries - 1);
    });
}
