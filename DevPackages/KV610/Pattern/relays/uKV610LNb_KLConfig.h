#pragma once

// The relay configuration page inside the relay frame: the block scheme of the selected relay's mode with
// its timing editors and assignment buttons, the AND/OR logic and output inversion above it, and the
// mode's time diagram on a second tab. All eight drawings exist at once; the mode decides which show.

#include "KV610/KV610Forms/Units/uKV610_TfrmPage.h"

#include <QList>

class TKVComboBox;
class TPageControl;
class TPanel;
class TTabSheet;

namespace KV610Pattern {

class TKLRelayScheme;
class TTimeDiagramFrame;
class TfrmKLDoubleImpulse;
class TfrmKLFixation;
class TfrmKLImpuls;
class TfrmKLPotential;
class TfrmKLTimeDoubleImpuls;
class TfrmKLTimeFixation;
class TfrmKLTimeImpuls;
class TfrmKLTimePotential;

class TfrmKLConfig : public TKV610_TfrmPage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKLConfig(QObject* AOwner = nullptr);

    TPageControl* pgc;
    TTabSheet* tsKLDiagram;
    TPanel* pnlTop;
    TKVComboBox* cbbLogic;   // bit 0 of the relay's LOGIC register
    TKVComboBox* cbbInverse; // bit 1
    TPanel* pnlDiagram;
    TTabSheet* tsKLTimeDiagram;
    TfrmKLImpuls* frmKLImpuls;
    TfrmKLDoubleImpulse* frmKLDoubleImpulse;
    TfrmKLPotential* frmKLPotential;
    TfrmKLFixation* frmKLFixation;
    TfrmKLTimeImpuls* frmTimeImpuls;
    TfrmKLTimeDoubleImpuls* frmKLTimeDoubleImpuls;
    TfrmKLTimePotential* frmKLTimePotential;
    TfrmKLTimeFixation* frmKLTimeFixation;

    QList<TKLRelayScheme*> BlockSchemes() const;
    QList<TTimeDiagramFrame*> TimeDiagrams() const;

    void SetInfo(TKV610_RootInfo* Value) override;
    // Binds the editors to one relay; raises for a timing or LOGIC register the relay's group lacks.
    void SetDM(Tdm* Value) override;
    // LOGIC once from the two combos, then the changed editors of the shown block scheme.
    void SaveChange() override;
    // Shows the drawings of that mode; no drawing for a value outside 0..3.
    void SetActiveDiagram(int Value);
    TNotifyEvent OnCntrlChange() const { return fOnCntrlChange; }
    void SetOnCntrlChange(const TNotifyEvent& Handler);

    void cbbLogicChange(QObject* Sender);
    void cbbInverseChange(QObject* Sender);
    void BtnKLFunctionClick(QObject* Sender);
    void BtnLogicOutClick(QObject* Sender);
    void BtnResetClick(QObject* Sender);

private:
    // The relay's five registers again, after a dialog.
    void ReadRelay();
    TNotifyEvent fOnCntrlChange;
};

} // namespace KV610Pattern
