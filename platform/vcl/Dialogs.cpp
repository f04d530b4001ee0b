#include "Dialogs.h"

#include <QApplication>
#include <QInputDialog>

namespace Dialogs_impl {

bool RunInputDialog(const QString& Caption, const QString& Prompt, QString& Value)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), Caption, Prompt, QLineEdit::Normal, Value, &ok);
    if (ok) Value = text;
    return ok;
}

TInputQueryRunner& Runner()
{
    static TInputQueryRunner runner;
    return runner;
}

} // namespace Dialogs_impl

TInputQueryRunner SetInputQueryRunner(TInputQueryRunner runner)
{
    TInputQueryRunner old = std::move(Dialogs_impl::Runner());
    Dialogs_impl::Runner() = std::move(runner);
    return old;
}

bool InputQuery(const QString& Caption, const QString& Prompt, QString& Value)
{
    QString answer = Value;
    const bool ok = Dialogs_impl::Runner() ? Dialogs_impl::Runner()(Caption, Prompt, answer)
                                           : Dialogs_impl::RunInputDialog(Caption, Prompt, answer);
    if (ok) Value = answer;
    return ok;
}

QString InputBox(const QString& Caption, const QString& Prompt, const QString& Default)
{
    QString value = Default;
    return InputQuery(Caption, Prompt, value) ? value : Default;
}
