#pragma once

// The base of the four relay block schemes: the assignment buttons, the operate-delay editor and the
// input gate every relay mode starts with, the exact count of caption texts the scheme needs, and the
// timing editors placed inside its delay blocks.

#include "uKV610LNb_KLScheme.h"

class TButton;
class TKVSpinEdit;

namespace KV610Pattern {

// The units of one block scheme's layout.
struct TSchemeUnits
{
    int UDiv, PDiv, TDiv; // u = W div UDiv, p = H div PDiv, t = H div TDiv
    double ButtonFont;    // the buttons' font height as a multiple of t
};

class TKLRelayScheme : public TSchemeFrame
{
    Q_OBJECT
public:
    TKLRelayScheme(QObject* AOwner, int DesignWidth, int DesignHeight, int CaptionCount,
                   const TSchemeUnits& Units);

    TButton* btnKLSettings;
    TKVSpinEdit* edtTWork;
    TButton* btnDI;

    int CaptionCount() const { return fCaptionCount; }
    // The buttons' font height as a multiple of t (a model may set its own).
    void SetButtonFont(double Factor) { fUnits.ButtonFont = Factor; }
    TSchemeLayout Layout(int W, int H) const override;

protected:
    // The mode's own part, after the common start (button and input gate G) is recorded.
    virtual void Build(TSchemeBuilder& B, TSchemeLayout& L) const = 0;
    TButton* NewButton(const QString& Name, const QString& Caption);
    TKVSpinEdit* NewEditor(const QString& Name);
    // A delay block of height round(1.2 p), width ratio 1.7, its editor inside it.
    TElIORect* MakeDelay(TSchemeBuilder& B, const TSchemeLayout& L, const QString& Editor) const;
    const TSchemeElement& RecordDelay(TSchemeBuilder& B, TElIORect* D, const QString& Editor,
                                      int Entry) const;
    // A logic gate: inputs plain unless listed in Inverted.
    static TElIORect* MakeGate(TSchemeBuilder& B, int Height, double Ratio, int InCount, TElType Type,
                               std::initializer_list<int> Inverted = {});
    int ButtonFont(int T) const { return RoundEven(fUnits.ButtonFont * T); }

private:
    int fCaptionCount;
    TSchemeUnits fUnits;
};

} // namespace KV610Pattern
