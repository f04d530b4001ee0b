#pragma once

#include "Forms.h"

class TButton;
class TImage;
class TMemo;

// What the window's button does: hide the window (it stays, and blocks further errors until it is
// closed) or close and free it.
enum TDoOnBtnClick
{
    dobkHide,
    dobkClose
};

// A single error window: while one exists, further errors are not shown.
class TfrmError : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmError(QObject* AOwner = nullptr);
    ~TfrmError() override;

    // Nothing while the shared window exists (shown or hidden). Otherwise opens it (owner: the main
    // form, stay on top, centred on the main form) with the caption and the message.
    static void ShowError(const QString& Caption, const QString& Msg, TDoOnBtnClick DoOnBtnClick);
    // The memo holds Str and nothing else; the window's caption becomes CaptionStr.
    void ShowMessage(const QString& CaptionStr, const QString& Str);
    TDoOnBtnClick DoOnBtnClick() const { return fDoOnBtnClick; }
    void SetDoOnBtnClick(TDoOnBtnClick value) { fDoOnBtnClick = value; }

    TImage* img;
    TMemo* mm;
    TButton* btn;

private:
    void BtnClick();

    TDoOnBtnClick fDoOnBtnClick = dobkClose;
};

// The shared single error window, nullptr while there is none.
TfrmError* frmError();
