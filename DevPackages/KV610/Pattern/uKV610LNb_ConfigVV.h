#pragma once

// The breaker-control tab: the editors of switching on, its blocking, the position inputs, switching off and
// the emergency trip in five group boxes, on a panel that draws the command logic joining them. The last
// switch selects the path through the control-circuit logic, whose drawing the "КС" button shows.

#include "uKV610LNb_ConfigFrame.h"
#include "uKV610LNb_ConfigVVScheme.h"

#include <QPointer>
#include <QStringList>

class TButton;
class TGroupBox;
class TKVComboBox;
class TQBPanel;
class TScrollBox;

namespace KV610Pattern {

class TfrmConfigVV_KC;

// What a model's breaker-control tab shows: its registers, the editors of each group box (bits as
// "Name[b]"), whether the control-circuit path with its button, switch and dialog is there, and the frame
// height above which the panel is stretched.
struct TVVFrameOptions
{
    QStringList Regs;
    QStringList On, Blocking, BKV, Off, Protect;
    bool KCPath = true;
    int StretchAbove = 550;
};

// Model LNb's registers and boxes.
TVVFrameOptions LNbVVOptions();

class TfrmConfigVV : public TConfigFrame
{
    Q_OBJECT
public:
    // Model LNb's tab.
    Q_INVOKABLE explicit TfrmConfigVV(QObject* AOwner = nullptr);
    TfrmConfigVV(const TVVFrameOptions& Options, QObject* AOwner);

    TQBPanel* pnlShem;
    TGroupBox* grpVVOn;
    TGroupBox* grpBlocking;
    TGroupBox* grpBKV;
    TGroupBox* grpVVOff;
    TGroupBox* grpProtect;
    TScrollBox* sbProtect;
    TButton* btnKC = nullptr;      // with the control-circuit path only
    TKVComboBox* cbbKC = nullptr;  // with the control-circuit path only
    QStringList CaptionAr;

    void Init(TKV610_RootInfo* Info) override;
    void FirstActive() override;
    void btnKCClick();
    // The dialog while it is shown.
    TfrmConfigVV_KC* frmConfigVV_KC() const;
    const TVVSchemeLayout& Layout() const { return fLayout; }
    // Recomputes the scheme and moves "КС", the switch and the emergency box with it.
    void Relayout();

protected:
    void SaveAndConfirm() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TGroupBox* NewGroup(const QString& Name, const QString& Caption);
    TControlArray AddEditors(TWinControl* Parent, const QStringList& Names, int RightSpace);
    void pnlShemPaint();

    TVVFrameOptions fOptions;
    TVVSchemeLayout fLayout;
    QPointer<TfrmConfigVV_KC> fKC;
    bool fBuilt = false;
    bool fRelayout = false;
};

} // namespace KV610Pattern
