#pragma once

// The configuration page of the selected LED: the block scheme of its mode with the colour combo and the
// dialog buttons on one tab, the mode's time diagram on the other. Both modes' drawings exist at once;
// the mode combo decides which show.

#include "KV610/KV610Forms/Units/uKV610_TfrmPage.h"
#include "relays/uKV610LNb_Fixation.h"
#include "relays/uKV610LNb_VDPotential.h"
#include "relays/uKV610LNb_VDTimeFixation.h"
#include "relays/uKV610LNb_VDTimePotential.h"

#include <QList>

class TKVComboBox;
class TPageControl;
class TTabSheet;

namespace KV610Pattern {

class TfrmVDConfig : public TKV610_TfrmPage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmVDConfig(QObject* AOwner = nullptr);
    ~TfrmVDConfig() override;

    TPageControl* pgc;
    TTabSheet* tsVDDiagram;
    TTabSheet* tsVDTimeDiagram;
    TfrmVDPotential* frmVDPotential;         // Tag 0
    TfrmFixation* frmFixation;               // Tag 1
    TfrmVDTimePotential* frmVDTimePotential; // Tag 0
    TfrmVDTimeFixation* frmVDTimeFixation;   // Tag 1

    QList<TVDLedScheme*> BlockSchemes() const { return {frmVDPotential, frmFixation}; }
    QList<TTimeDiagramFrame*> TimeDiagrams() const { return {frmVDTimePotential, frmVDTimeFixation}; }

    void SetInfo(TKV610_RootInfo* Value) override;
    // Both colour combos on the LED's bit of UST_VDs_ColorVD.
    void SetDM(Tdm* Value) override;
    // The mode and colour are saved by the LED frame.
    void SaveChange() override {}
    // The drawings whose Tag is Value show; the others hide.
    void SetActiveDiagram(int Value);
    // The button captions' "!" becomes the LED number.
    void SetLedNumber(int Value);
    // Each scheme's label shows the value of its colour combo's selection.
    void ShowColourValues();
    TNotifyEvent OnCntrlChange() const { return fOnCntrlChange; }
    void SetOnCntrlChange(const TNotifyEvent& Handler);

    void OnFunctionBtnClick(QObject* Sender);
    void OnResetClick(QObject* Sender);

private:
    TNotifyEvent fOnCntrlChange;
    QStringList fButtonCaptions; // per scheme, "!" unreplaced
};

} // namespace KV610Pattern
