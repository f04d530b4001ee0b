#include "uAppErrorForm.h"

#include "ExtCtrls.h"
#include "ExtCtrlsExt.h"
#include "StdCtrlsExt.h"
#include "TStrings.h"
#include "uKVFormEnv.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <memory>

using namespace KVGlobal;

namespace {
QPointer<TfrmAppError> gAppError;

// Caption and title from "caption|title"; the built-in pair when the text has fewer than two parts.
void DefaultCaptionAndTitle(QString& Caption, QString& Title)
{
    QStringList parts = FormLangStr(QStringLiteral("MainProg\\AppErrorMsg")).split(QLatin1Char('|'));
    if (parts.size() < 2)
        parts = {QStringLiteral("Error"), QStringLiteral("An error occurred in the program")};
    Caption = parts[0];
    Title = parts[1];
}
} // namespace

TfrmAppError* frmAppError()
{
    return gAppError;
}

TfrmAppError::TfrmAppError(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("frmAppError"));
    SetBorderStyle(bsDialog);
    SetFormStyle(fsStayOnTop);
    SetKeyPreview(true);
    SetPosition(poMainFormCenter);
    SetCaption(QStringLiteral("Ошибка"));
    SetClientWidth(560);
    SetClientHeight(300);

    const TErrorBand band = AddErrorBand(this, QStringLiteral("В программе произошла ошибка"), 14);
    img = band.Image;
    lblCaption = band.Caption;
    lblCaption->Font()->SetSize(12);

    mm = NewControl<TMemo>(this, this, QStringLiteral("mm"));
    mm->SetReadOnly(true);
    mm->SetScrollBars(ssBoth);
    mm->SetWordWrap(false);
    mm->SetAlign(alClient);

    OnClose = [](QObject*, TCloseAction& Action) { Action = caFree; };
}

TfrmAppError::~TfrmAppError()
{
    if (gAppError == this) gAppError = nullptr;
}

void TfrmAppError::AddError(const QString& S, const QString& ATitle, const QString& ACaption,
                            const TNotifyEvent& UpdateEvent)
{
    QWidget* mainForm = MainFormWidget();
    const bool created = !gAppError;
    if (created) gAppError = new TfrmAppError(mainForm);
    QString caption = ACaption, title = ATitle;
    if (caption.isEmpty() || title.isEmpty()) {
        QString defCaption, defTitle;
        DefaultCaptionAndTitle(defCaption, defTitle);
        if (caption.isEmpty()) caption = defCaption;
        if (title.isEmpty()) title = defTitle;
    }
    QPointer<TfrmAppError> form = gAppError;
    form->SetCaption(caption);
    form->lblCaption->SetCaption(title);
    form->SetErrorText(S);
    if (UpdateEvent.Assigned()) UpdateEvent(form);
    if (!form) return; // the handler closed it
    if (created) CenterWindow(form, mainForm);
    form->Show();
}

void TfrmAppError::SetErrorText(const QString& S)
{
    QPlainTextEdit* editor = mm->Editor();
    const int caret = editor->textCursor().position();
    const int scroll = editor->verticalScrollBar()->value();
    TStrings* lines = mm->Lines();
    lines->BeginUpdate();
    lines->SetText(S);
    const int excess = lines->Count() - MaxLine;
    if (excess > 0) {
        auto kept = std::make_unique<TStringList>();
        for (int i = excess; i < lines->Count(); ++i)
            kept->Add(lines->Strings(i));
        lines->Assign(*kept);
    }
    lines->EndUpdate();
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(std::min(caret, editor->document()->characterCount() - 1));
    editor->setTextCursor(cursor);
    editor->verticalScrollBar()->setValue(scroll);
}

void TfrmAppError::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_A && event->modifiers() == Qt::ControlModifier) {
        mm->Editor()->selectAll();
        return;
    }
    TForm::keyPressEvent(event);
}
