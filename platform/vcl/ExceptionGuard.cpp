#include "ExceptionGuard.h"

#include "Exception.h"
#include "MessageBoxService.h"

#include <QCoreApplication>

namespace {

TExceptionHandler& Handler()
{
    static TExceptionHandler handler;
    return handler;
}

QString& Title()
{
    static QString title;
    return title;
}

} // namespace

TExceptionHandler SetApplicationExceptionHandler(TExceptionHandler handler)
{
    std::swap(handler, Handler());
    return handler;
}

QString ApplicationTitle()
{
    return Title().isEmpty() ? QCoreApplication::applicationName() : Title();
}

void SetApplicationTitle(const QString& title)
{
    Title() = title;
}

void ShowException(const Exception& e)
{
    QString msg = e.Message();
    if (!msg.isEmpty() && msg.back() > u'.') msg += u'.';
    MessageBox(msg, ApplicationTitle(), MB_OK | MB_ICONSTOP);
}

void HandleException(const Exception& e)
{
    if (Handler())
        Handler()(e);
    else
        ShowException(e);
}

void HandleCurrentException() noexcept
{
    try {
        try {
            throw;
        } catch (const Exception& e) {
            HandleException(e);
        } catch (const std::exception& e) {
            HandleException(Exception(QString::fromLocal8Bit(e.what())));
        } catch (...) {
            HandleException(Exception(QStringLiteral("Unknown exception")));
        }
    } catch (...) {
        // A handler that throws must not take the event loop down with it.
    }
}
