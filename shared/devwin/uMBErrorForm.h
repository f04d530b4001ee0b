#pragma once

#include "Forms.h"

class TImage;
class TLabel;
class TMemo;

// The one window that collects device-reply errors: every error after the first is appended to the
// open window, so a burst of failed requests makes one window, not a stack of boxes.
class TfrmMBError : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmMBError(QObject* AOwner = nullptr);
    ~TfrmMBError() override;

    // Appends S as a line to the open window, or opens the window (owner: the main form, not modal)
    // with S as its first line. The window keeps the latest MaxLines lines.
    static void ShowErrorForm(const QString& S);
    static constexpr int MaxLines = 500;

    TImage* img;
    TLabel* lblCaption;
    TMemo* mm;

private:
    void AddLine(const QString& S);
};

// The open device-reply error window, nullptr while there is none.
TfrmMBError* frmMBError();
