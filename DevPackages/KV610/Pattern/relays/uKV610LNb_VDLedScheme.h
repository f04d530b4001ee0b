#pragma once

// The base of the two LED block schemes: the assignment button, the colour combo and its value label on
// the panel, and the two colour gates feeding the LED's green and red lamps.

#include "uKV610LNb_KLScheme.h"

class TButton;
class TKVComboBox;
class TLabel;

namespace KV610Pattern {

class TVDLedScheme : public TSchemeFrame
{
    Q_OBJECT
public:
    TVDLedScheme(QObject* AOwner, int DesignWidth, int DesignHeight);

    TButton* btnVDFunction;
    TKVComboBox* cbb; // bit 0: the LED's colour
    TLabel* lbl;

protected:
    TButton* NewButton(const QString& Name, const QString& Caption);
    // The combo under the buttons spanning to the input gate's right edge, and its label.
    static void PlaceCombo(TSchemeBuilder& B, const TSchemeLayout& L, int Top, int Left, int Right, int Q);
    // The LED rectangle right of the green gate and its two lamps.
    static void AddLed(TSchemeLayout& L, int Left, const TSchemeElement& AG, const TSchemeElement& AR);
};

} // namespace KV610Pattern
