#pragma once

// The bypass (OR) and line (LR) disconnector tabs of the KV610-GHT configuration window: the switch-on,
// switch-off, position and circuit-fault editors in four group boxes on a panel that draws the control
// logic joining them. Both tabs are one frame over the model's table of six registers and two text ids.

#include "uKV610LNb_ConfigFrame.h"
#include "uKVDiagrams.h"

#include <QList>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QStringList>

class TGroupBox;
class TQBPanel;

namespace KV610GHT {

// One element of the drawing: its kind, rectangle (pixels of the panel), stub, text height, input types
// and captions, output count and, for a text element, its family text id.
struct TDisconnectorElement
{
    enum TKind
    {
        Or,
        And,
        Trigger,
        Text
    };
    TKind Kind = Or;
    QRect Rect;
    int Stub = 20;
    int TextHeight = 20;
    QList<TIOType> Inputs;
    QStringList InputCaptions; // the trigger's
    int Outputs = 1;
    int TextId = 0;
};

// The fixed control-logic drawing; only the switch-on and switch-off text ids differ between the tabs.
struct TDisconnectorScheme
{
    QList<TDisconnectorElement> Elements;
    QList<QPolygon> Lines;
    QList<QPoint> Dots;

    static TDisconnectorScheme Make(int OnTextId, int OffTextId);
};

// What distinguishes the two tabs.
struct TDisconnectorTab
{
    const char* Name;                  // the frame's object name
    QStringList Regs;                  // the model's six registers: modes, on, off, on and off positions, time
    const char* OnCaption;             // the group captions
    const char* OffCaption;
    const char* BKCaption;
    const char* NCCaption;
    int OnTextId = 0;                  // the drawing's texts
    int OffTextId = 0;
};

class TfrmConfigDisconnector : public KV610Pattern::TConfigFrame
{
    Q_OBJECT
public:
    TfrmConfigDisconnector(const TDisconnectorTab& Tab, QObject* AOwner);

    TQBPanel* pnlShem;
    TGroupBox* grpOn;
    TGroupBox* grpOff;
    TGroupBox* grpBK;
    TGroupBox* grpNC;

    void Init(TKV610_RootInfo* Info) override;
    void FirstActive() override;
    const TDisconnectorScheme& Scheme() const { return fScheme; }
    // The editor lists of the four groups, bits as "Name[b]{@BitStr}".
    QList<QStringList> GroupRegs() const;

protected:
    void SaveAndConfirm() override;

private:
    TGroupBox* NewGroup(const char* Name, const char* Caption);
    void pnlShemPaint();

    TDisconnectorTab fTab;
    TDisconnectorScheme fScheme;
    QStringList fTexts; // by element, the text elements' language texts
};

class TfrmConfigOR : public TfrmConfigDisconnector
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigOR(QObject* AOwner = nullptr);
    static TDisconnectorTab Tab();
};

class TfrmConfigLR : public TfrmConfigDisconnector
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigLR(QObject* AOwner = nullptr);
    static TDisconnectorTab Tab();
};

} // namespace KV610GHT
