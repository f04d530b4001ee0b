/*
 * Shows the platform's open and save dialogs through QFileDialog and brings the chosen name back
 * into a file name edit. Browse fills a short-lived dialog from the edit's settings and takes the
 * name over only when Execute returns true. Execute first passes the texts through the text hook,
 * then lets the runner answer if one is set, and otherwise shows the Qt dialog. Runner and hook
 * are statics shared by all dialogs of the process.
 */
#include "FileDialogs.h"

#include "ExceptionGuard.h"

#include <QFileDialog>
#include <QToolButton>
#include <memory>
#include <QFileInfo>
#include <QWidget>

namespace {

TFileDialog::TRunner& Runner()
{
    static TFileDialog::TRunner runner;
    return runner;
}

TFileDialog::TTextHook& TextHook()
{
    static TFileDialog::TTextHook hook;
    return hook;
}

} // namespace

TFileDialog::TRunner TFileDialog::SetRunner(TRunner runner)
{
    TRunner old = std::move(Runner());
    Runner() = std::move(runner);
    return old;
}

TFileDialog::TTextHook TFileDialog::SetTextHook(TTextHook hook)
{
    TTextHook old = std::move(TextHook());
    TextHook() = std::move(hook);
    return old;
}

QStringList TFileDialog::QtNameFilters(const QString& filter)
{
    // "Text (*.txt)|*.txt|Sources|*.c;*.h" gives "Text (*.txt)" and "Sources (*.c *.h)". A last
    // caption without masks is dropped, and an empty filter gives an empty list.
    QStringList result;
    const QStringList parts = filter.split(u'|');
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString caption = parts[i].trimmed();
        const QString masks = parts[i + 1].trimmed().replace(u';', u' ');
        // Qt reads the patterns from the parentheses of the caption.
        result.append(caption.endsWith(u')') ? caption : caption + QStringLiteral(" (") + masks + u')');
    }
    return result;
}

bool TFileDialog::Execute()
{
    if (TextHook()) {
        // The hook's results replace the fields, so the runner sees them too. Only even parts are
        // captions; the masks between them stay untouched.
        fTitle = TextHook()(fTitle);
        QStringList parts = fFilter.split(u'|');
        for (int i = 0; i < parts.size(); i += 2)
            parts[i] = TextHook()(parts[i]);
        fFilter = parts.join(u'|');
    }
    if (Runner()) return Runner()(*this);
    QFileDialog dlg(qobject_cast<QWidget*>(Owner()), fTitle);
    dlg.setAcceptMode(IsSaveDialog() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(IsSaveDialog() ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = QtNameFilters(fFilter);
    dlg.setNameFilters(filters);
    if (fFilterIndex >= 1 && fFilterIndex <= filters.size()) dlg.selectNameFilter(filters[fFilterIndex - 1]);
    dlg.setDefaultSuffix(fDefaultExt);
    const QFileInfo start(fFileName);
    dlg.setDirectory(!fInitialDir.isEmpty() ? fInitialDir : start.absolutePath());
    if (!fFileName.isEmpty()) dlg.selectFile(start.fileName());
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    fFileName = dlg.selectedFiles().first();
    // With two filters and the second chosen, indexOf gives 1 and the index becomes 2. A filter
    // not found gives -1, hence 0, which the next line lifts to 1.
    fFilterIndex = int(filters.indexOf(dlg.selectedNameFilter())) + 1;
    if (fFilterIndex < 1) fFilterIndex = 1;
    return true;
}

// --- TJvFilenameEdit ---

TJvFilenameEdit::TJvFilenameEdit(QObject* AOwner) : TCustomEdit(AOwner), fButton(new QToolButton(this))
{
    fButton->setText(QStringLiteral("..."));
    fButton->setFocusPolicy(Qt::NoFocus);
    connect(fButton, &QToolButton::clicked, this, GuardedSlot([this] { Browse(); }));
}

void TJvFilenameEdit::Browse()
{
    std::unique_ptr<TFileDialog> dialog;
    if (fDialogKind == dkSave)
        dialog = std::make_unique<TSaveDialog>(this);
    else
        dialog = std::make_unique<TOpenDialog>(this);
    dialog->SetTitle(fDialogTitle);
    dialog->SetFilter(fFilter);
    // The extension goes to the dialog without its leading dot: ".txt" becomes "txt".
    dialog->SetDefaultExt(fDefaultExt.startsWith(u'.') ? fDefaultExt.mid(1) : fDefaultExt);
    dialog->SetFileName(FileName());
    if (dialog->Execute()) SetFileName(dialog->FileName());
}

void TJvFilenameEdit::SizeChanged(const QSize& oldSize)
{
    TCustomEdit::SizeChanged(oldSize);
    const int side = height();
    // At 200 by 24 the edit gets 176 pixels and the button a 24-pixel square at x = 176. Narrower
    // than high, the edit shrinks to zero width.
    fEdit->setGeometry(0, 0, std::max(0, width() - side), side);
    fButton->setGeometry(std::max(0, width() - side), 0, side, side);
}
