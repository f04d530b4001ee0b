#pragma once

#include "Forms.h"

class TImage;

// A still image of a form laid over it while the form rebuilds, so the user sees no flicker.
class TfmCurtain : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmCurtain(QObject* AOwner = nullptr);

    // Takes the image of the form's client area and covers that area with it.
    void AcceptFormImage(TForm* Form);

    TImage* imgCurtain;
};

// Creates the curtain on first use and shows it over Form without waiting.
void ShowCurtainForm(TForm* Form);
// Raises "Host Form is not the same as it was on the Create moment" for another form (the curtain
// stays); otherwise frees the curtain.
void CloseCurtainForm(TForm* Form);
// The curtain shown now, nullptr when none.
TfmCurtain* fmCurtain();
