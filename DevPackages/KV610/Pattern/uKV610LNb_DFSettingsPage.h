#pragma once

// The page of one DF function: its sixteen signals in three groups, each with its inversion, and beside
// them the live scheme (AND/OR element with inversion circles, timer with its editor, output labels). The
// layout pass places the logic combo and the timer editor; the paint only draws.

#include "KV610/KV610Forms/Units/ufrmSettingsPage.h"
#include "uKV610LNb_DFScheme.h"
#include "uKV610Pattern_Tables.h"
#include "uKVDiagrams.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class TGroupBox;
class TKVComboBox;
class TKVSpinEdit;
class TQBPanel;

namespace KV610Pattern {

class TfrmDFSettingsPage : public TfrmSettingsPage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmDFSettingsPage(QObject* AOwner = nullptr);

    TQBPanel* pnlSb;
    TPanel* pnlDFSignal;
    TGroupBox* grpSignalDI;
    TGroupBox* grpSignalProt;
    TGroupBox* grpSignalKL;
    TPanel* pnlSignalDILeft;
    TPanel* pnlSignalDIRight;
    TPanel* pnlSignalPropLeft;
    TPanel* pnlSignalPropRight;
    TPanel* pnlSignalKLLeft;
    TPanel* pnlSignalKLRight;
    TKVSpinEdit* edtTWork;
    TKVComboBox* cbbLogic;
    // The texts of the two output labels, two lines each.
    QStringList CaptionAr;

    // The model's DF table: taken from the device object at Init when not given.
    const TKV610DFTable* Table = nullptr;

    void Init(TKV610_RootInfo* Info) override;
    void SetDM(Tdm* Value) override;
    void KVUpdate() override;
    void OnChange(QObject* Sender);

    TElType Logic() const { return fLogic; }
    const QList<TControl*>& LocationCntrlList() const { return fLocationCntrlList; }
    const TDFSchemeLayout& Layout() const { return fLayout; }
    QString TimerCaption() const { return fTimerCaption; }
    // Recomputes the scheme from the current controls and places the combo and the timer editor.
    void Relayout();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildEditors(Tdm* DM);
    // One signal group: editors of Names on Left, inversion bits on Right; the box height follows.
    void BuildGroup(TGroupBox* Box, TPanel* Left, TPanel* Right, const QStringList& Names,
                    const QStringList& InvNames, const QString& Error, int SignalWidth, int InvWidth);
    void BindScheme(Tdm* DM, const QStringList& Names);
    void pnlSbPaint();

    QList<TControl*> fLocationCntrlList;
    TElType fLogic = etAnd;
    TDFSchemeLayout fLayout;
    QString fTimerCaption;
    bool fRelayout = false;
};

} // namespace KV610Pattern
