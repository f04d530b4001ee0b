#pragma once

// A modal question box: a read-only message with OK, Cancel and an optional Help button.

#include "Forms.h"

class TButton;
class TMemo;

class TOkCancelDlg : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TOkCancelDlg(QObject* AOwner = nullptr);

    TMemo* meMessage;
    TButton* OKBtn;
    TButton* CancelBtn;
    TButton* HelpBtn;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Modal result of the Help button.
constexpr int mrHelp = 9;

// The dialog while one is shown, else nullptr.
TOkCancelDlg* OkCancelDlg();
// Without Help; non-empty button captions replace "OK" and "Cancel". True unless the dialog ended with
// Cancel (the button, Escape or closing the window).
bool QueryOkCancelReply(const QString& ACaption, const QString& AMessage, const QString& AOkCaption = {},
                        const QString& ACancelCaption = {});
// With Help; the modal result: 1 OK, 2 Cancel, 9 Help.
int QueryOkCancelHelpReply(const QString& ACaption, const QString& AMessage, const QString& AOkCaption = {},
                           const QString& ACancelCaption = {}, const QString& AHelpCaption = {});
