#pragma once

// The wiring tab of a KV24-SQZ device window: the relay's rear terminals drawn for the hardware variant
// the type code names, and beside the output relays, the deshunting contacts and the inputs
// the protection functions assigned to each, bold when the function is switched on and italic when it
// is off. A double click on a list opens the configuration page where the assignment is made.

#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "uKV24_WiringGeometry.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>

class TButton;
class TKV24_SQZ_Info;
class TMBLetter;
class TPanel;
class TQBPanel;
class TRichEdit;
class TWinControl;
class TdmIODestonation;

class TfrmKV24_SQZ_Wiring : public TfrmKV61_Page
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKV24_SQZ_Wiring(QObject* AOwner = nullptr);
    ~TfrmKV24_SQZ_Wiring() override;

    TPanel* pnlBtn;
    TPanel* pnl;
    TButton* btnSave;
    TButton* btnPrint;
    TQBPanel* pnlMain;
    TQBPanel* pb;
    TQBPanel* pnlRight;
    TQBPanel* pnlKL;
    TQBPanel* pnlKL1;
    TQBPanel* pnlKL2;
    TQBPanel* pnlKL3;
    TQBPanel* pnlKL4;
    TQBPanel* pnlKL5;
    TQBPanel* pnlLeft;
    TQBPanel* pnlDeshant;
    TQBPanel* pnlDeshant1;
    TQBPanel* pnlDeshant2;
    TQBPanel* pnlDI;
    TQBPanel* pnlDI1;
    TQBPanel* pnlDI2;
    TQBPanel* pnlDI3;
    TQBPanel* pnlDI4;

    TdmIODestonation* DI_Destination = nullptr;
    TdmIODestonation* KL_Destination = nullptr;

    void Init(TKV24_SQZ_Info* Info);
    void FirstActive() override;
    void KVUpdate() override;

    // The list shown in a list panel (its first control), or nullptr.
    static TRichEdit* ListOf(TWinControl* Panel);

    // Layout (also run on every resize of the page).
    void FrameResize();
    void pnlMainResize();
    void pnlCaResize(TWinControl* Panel);
    void SetFontList();

    // The diagram on Canvas for a surface of Size; the page's relay lists follow the drawn terminals.
    void PaintWiring(KV24::TWiringCanvas& Canvas, const QColor& Color, const QString& Spec, const QSize& Size);

    // The handlers.
    void DILetterReadAllRegs(TMBLetter* Letter);
    void KLLetterReadAllRegs(TMBLetter* Letter);
    void pnlDIDblClick(QObject* Sender);
    void pnlKLDblClick(QObject* Sender);
    void pnlMouseEnter(QObject* Sender);
    void pnlMouseLeave(QObject* Sender);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TQBPanel* MakePanel(TWinControl* Parent, const QString& Name, bool ListPanel = false);
    TdmIODestonation* MakeDestination(int Count, const QStringList& Masks,
                                      void (TfrmKV24_SQZ_Wiring::*OnRead)(TMBLetter*));
    void ListCreate(TWinControl* Panel, int Tag, void (TfrmKV24_SQZ_Wiring::*OnDblClick)(QObject*));
    void AddLists(TWinControl* Container, int FirstTag, int NoActionAt,
                  void (TfrmKV24_SQZ_Wiring::*OnDblClick)(QObject*));
    void ShowDestinationLists(TWinControl* Panel, TdmIODestonation* Destination, int FirstChild, int FirstItem,
                              int LastChild);
    void LayoutKL();
    void pbPaint();
    // The warning of a type code without a known analog variant, once per text, outside the paint.
    void WarnSpecOnce(const QString& Spec);

    // The painters of the blocks.
    void KLTerminalsPaint(KV24::TWiringCanvas& C, const KV24::TWiringGeometry& G, const QRect& Block);
    void DITerminalsPaint(KV24::TWiringCanvas& C, const KV24::TWiringGeometry& G, const QRect& Block, int Digit2);
    void RS485TerminalsPaint(KV24::TWiringCanvas& C, const KV24::TWiringGeometry& G, const QRect& Block);
    void PowerTerminalsPaint(KV24::TWiringCanvas& C, const KV24::TWiringGeometry& G, const QRect& Block);
    void AITerminalsPaint(KV24::TWiringCanvas& C, const KV24::TWiringGeometry& G, const QRect& Block, int Digit1);
    void AITTPitPaint(KV24::TWiringCanvas& C, const KV24::TWiringGeometry& G, const QRect& Block);
    void KLDeshPaint(KV24::TWiringCanvas& C, const KV24::TWiringGeometry& G, const QRect& Block);

    QPointer<TKV24_SQZ_Info> fInfo;
    QString fWarnedSpec;
};

// The drawing primitives the painters share.
namespace KV24 {
void TextToRect(TWiringCanvas& C, const QRect& Box, const QString& Text);
void BlockCaption(TWiringCanvas& C, const TWiringGeometry& G, int Side, int Orientation, const QString& Text,
                  const QRect& Block);
// Frames and numbers the terminals; answers their wiring points, top to bottom.
QList<QPoint> ClemPaint(TWiringCanvas& C, const QRect& Block, int Start, bool Ascending, int Side, int Size,
                        int Count);
QPoint KLPaint(TWiringCanvas& C, QPoint Pivot, QPoint Fixed, bool Up, bool LongStub);
void AIKL(TWiringCanvas& C, QPoint Top, QPoint Bottom);
QPoint TT(TWiringCanvas& C, int X, int Y, int Width, int Count, const QString& Caption);
} // namespace KV24
