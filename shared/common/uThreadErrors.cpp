// Exceptions of worker threads and of their synchronised calls reach the application's error handler,
// like every other exception that must not cross the event loop.

#include "ExceptionGuard.h"
#include "TThread.h"

namespace {

struct InstallThreadErrorHandler
{
    InstallThreadErrorHandler()
    {
        TThread::SetExceptionHandler([](std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (...) {
                HandleCurrentException();
            }
        });
    }
} install;

} // namespace
