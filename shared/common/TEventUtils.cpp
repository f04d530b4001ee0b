#include "TEventUtils.h"

#include "ComCtrls.h"
#include "FormatFloat.h"
#include "uProcessMessages.h"

#include <QPointer>

void TEventUtils::IntProgressEvent(int value, TProgressBar* progress)
{
    QPointer<TProgressBar> bar(progress);
    if (bar) {
        if (value < 0) {
            bar->SetPosition(0);
            bar->SetMax(-value);
        } else {
            bar->SetPosition(value);
        }
    }
    ProcessPendingMessages();
}

void TEventUtils::StrProgressEvent(int value, QString& s, int max, const QString& fmt)
{
    if (value < 0 || max <= 0) {
        s.clear();
        return;
    }
    s = FormatFloat(fmt, double(value) * 100 / max) + u'%';
}
