#pragma once

#include "Forms.h"

class TImage;
class TLabel;
class TMemo;

// The application's error window: one stay-on-top window whose memo shows the latest error text,
// cut to its last MaxLine lines.
class TfrmAppError : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmAppError(QObject* AOwner = nullptr);
    ~TfrmAppError() override;

    // Opens the window on first use (owner: the main form) and shows S in it (not modal). An empty
    // ATitle or ACaption takes its default from the language text "MainProg\AppErrorMsg"
    // ("caption|title"; "Error|An error occurred in the program" when it has fewer than two parts).
    // UpdateEvent, when assigned, gets the window before it is shown.
    static void AddError(const QString& S, const QString& ATitle = QString(),
                         const QString& ACaption = QString(),
                         const TNotifyEvent& UpdateEvent = TNotifyEvent());

    int MaxLine = 500;
    TImage* img;
    TLabel* lblCaption;
    TMemo* mm;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetErrorText(const QString& S);
};

// The open application-error window, nullptr while there is none.
TfrmAppError* frmAppError();
