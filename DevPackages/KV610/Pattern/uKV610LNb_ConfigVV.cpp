/*
 * Shows the VV settings as a logic scheme: groups of register editors joined by painted gates, a
 * latch and lines. The constructor makes empty groups, Init loads the captions, and FirstActive
 * fills the groups and sets fBuilt, before which nothing is laid out or painted. A later resize
 * goes through Relayout, which measures the groups, stores the geometry in fLayout and asks for a
 * repaint; pnlShemPaint only draws what is stored there. fOptions.KCPath decides whether the extra
 * button, switch and three gates exist.
 */
#include "uKV610LNb_ConfigVV.h"

#include "Canvas.h"
#include "ExtCtrlsExt.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "QBPanel.h"
#include "ScrollBox.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uKV610LNb_ConfigVV_KC.h"
#include "uKV610W4_ConfigVVScheme.h"
#include "uKV610Pattern_Model.h"
#include "uKVControlsLib.h"
#include "uLanguage.h"
#include "uMBLetters.h"

#include <QFontMetrics>
#include <QScrollArea>
#include <QSet>
#include <QScrollBar>
#include <QResizeEvent>

#include <algorithm>

namespace KV610Pattern {

namespace {

// Both ends are included: ("R", 0, 3) gives R[0], R[1], R[2], R[3]. A Last below First gives an
// empty list.
QStringList VVBits(const QString& Name, int First, int Last)
{
    QStringList out;
    for (int b = First; b <= Last; ++b) out << QStringLiteral("%1[%2]").arg(Name).arg(b);
    return out;
}

int VVBoxBottom(TControl* C)
{
    return C->Top() + C->Height();
}

// Gives the form's captions as one text for the caller to split at "|". Without a device or
// database the result is "Error", which splits into a single entry.
QString VVLangText(TKV610_RootInfo* Info, const QString& Form)
{
    if (!Info || !DB_KV610_Connected()) return QStringLiteral("Error");
    return DB_KV610Forms->Lang->LangReadStr(Info->DevIdentName(), Form, QStringLiteral("Items"),
                                            QStringLiteral("CaptionAr"), QStringLiteral("Error"));
}

} // namespace

// Spreads the model's register list over the groups by position, so the list needs at least 13
// entries in a fixed order. Register 3 is shared: bits 0 to 5 go to On and bit 6 to Blocking.
// Protect gets register 8 and then 8 bits from each of registers 9 to 12, 33 entries in all. Regs
// keeps the bare names, which the scheme save needs to write bit-set registers.
TVVFrameOptions LNbVVOptions()
{
    const QStringList& vv = ModelLNb().Appoint.VV;
    TVVFrameOptions o;
    o.Regs = vv;
    o.On = QStringList{vv[2]} + VVBits(vv[3], 0, 5);
    o.Blocking = QStringList{vv[3] + QStringLiteral("[6]"), vv[4], vv[5]};
    o.BKV = QStringList{vv[0], vv[1]};
    o.Off = QStringList{vv[6]} + VVBits(vv[7], 0, 3);
    o.Protect = QStringList{vv[8]};
    for (int i = 9; i <= 12; ++i) o.Protect << VVBits(vv[i], 0, 7);
    return o;
}

TfrmConfigVV::TfrmConfigVV(QObject* AOwner) : TfrmConfigVV(LNbVVOptions(), AOwner) {}

TfrmConfigVV::TfrmConfigVV(const TVVFrameOptions& Options, QObject* AOwner)
    : TConfigFrame(Options.Regs, -1, AOwner), fOptions(Options)
{
    SetName(QStringLiteral("frmConfigVV"));
    pnlShem = new TQBPanel(this);
    pnlShem->SetName(QStringLiteral("pnlShem"));
    pnlShem->SetParent(pnlMain);
    pnlShem->SetAlign(alClient);
    pnlShem->SetBevelOuter(bvNone);
    pnlShem->SetCaption(QString());
    pnlShem->SetOnPaint(TNotifyEvent([this](QObject*) { Guarded([this] { pnlShemPaint(); }); }));
    grpVVOn = NewGroup(QStringLiteral("grpVVOn"), QStringLiteral("Включение ВВ по:"));
    grpBlocking = NewGroup(QStringLiteral("grpBlocking"), QStringLiteral("Блокировка включения ВВ:"));
    grpBKV = NewGroup(QStringLiteral("grpBKV"), QStringLiteral("БКВ:"));
    grpVVOff = NewGroup(QStringLiteral("grpVVOff"), QStringLiteral("Отключение ВВ по:"));
    grpProtect = NewGroup(QStringLiteral("grpProtect"), QStringLiteral("Аварийное отключение ВВ:"));
    sbProtect = new TScrollBox(this);
    sbProtect->SetName(QStringLiteral("sbProtect"));
    sbProtect->SetParent(grpProtect);
    sbProtect->SetAlign(alClient);
    sbProtect->ScrollArea()->setFrameShape(QFrame::NoFrame);
    sbProtect->ScrollArea()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sbProtect->ScrollArea()->verticalScrollBar()->setTracking(true);

    CaptionAr = {QStringLiteral("Error")};
    // Without the control-circuit path btnKC and cbbKC are never made, so code that uses them has
    // to test for null or for KCPath first.
    if (!fOptions.KCPath) return;
    btnKC = new TButton(this);
    btnKC->SetName(QStringLiteral("btnKC"));
    btnKC->SetParent(pnlShem);
    btnKC->SetCaption(QStringLiteral("КС"));
    btnKC->SetBounds(0, 0, 51, 23);
    btnKC->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { btnKCClick(); }); }));

    cbbKC = new TKVComboBox(this);
    cbbKC->SetName(QStringLiteral("cbbKC"));
    cbbKC->SetParent(pnlShem);
    cbbKC->SetMBLetterAutoFill(DBLetter);
    cbbKC->SetMBRegsAutoFill(DBAutoFill);
    // The switch edits bit 0 of UST_CVV_Mode; its type information is set in FirstActive, after
    // the registers are filled.
    cbbKC->SetBitNumber(0);
    cbbKC->SetRegName(QStringLiteral("UST_CVV_Mode"));
    cbbKC->SetRegCaptionMask(QStringLiteral("@BitStr"));
    cbbKC->SetRegCaptionPosition(lpAbove);
    cbbKC->SetBounds(0, 0, 100, 21);
    cbbKC->SetOnChange(ControlChangeEvent());
}

TGroupBox* TfrmConfigVV::NewGroup(const QString& Name, const QString& Caption)
{
    auto* g = new TGroupBox(this);
    g->SetName(Name);
    g->SetParent(pnlShem);
    g->SetCaption(Caption);
    return g;
}

void TfrmConfigVV::Init(TKV610_RootInfo* Info)
{
    if (Info && DB_KV610_Connected()) DB_KV610Forms->Lang->LangLoadFormClassCaptions(Info->DevIdentName(), this);
    TConfigFrame::Init(Info);
    if (Info && DB_KV610_Connected()) DB_KV610Forms->Lang->LangLoadFormClassCaptions(Info->DevIdentName(), this);
    if (fOptions.KCPath) {
        CaptionAr = VVLangText(Info, QStringLiteral("TfrmConfigVV")).split(QLatin1Char('|'));
    } else {
        // Without the control-circuit path the scheme's texts are the family's numbered texts.
        CaptionAr.clear();
        // The order of the ids fixes the caption indexes that the layout's text boxes refer to:
        // text 674 becomes entry 0 and text 678 entry 4.
        for (int id = 674; id <= 678; ++id)
            CaptionAr << (DB_KV610_Connected() ? DB_KV610Forms->getLangValue(id) : QStringLiteral("Error"));
    }
    Recenter();
}

TControlArray TfrmConfigVV::AddEditors(TWinControl* Parent, const QStringList& Names, int RightSpace)
{
    return TBasicLib::AddKVControls(Parent, Names, DBAutoFill, DBLetter, ControlChangeEvent(), Access(), 10,
                                    RightSpace, 100, 5);
}

void TfrmConfigVV::FirstActive()
{
    // Calls the panel's activation directly, passing over TConfigFrame::FirstActive, which would
    // build all editors in one column on pnlMain. The PrepareRegNames and AfterFillRegs hooks are
    // therefore not run for this page.
    TPnlFrame::FirstActive();
    if (!DBLetter->Client()) return;
    QStringList names;
    // Empty entries are dropped so that the fill gets only real register names.
    for (const QString& n : std::as_const(fOptions.Regs))
        if (!n.isEmpty()) names << n;
    SetNames(names);
    DBAutoFill->FillRegs();
    if (TMBReg* mode = DBLetter->Regs()->GetItemByName(QStringLiteral("UST_CVV_Mode")); mode && cbbKC)
        cbbKC->SetRegTypeInfo(*mode);
    pnlShem->setUpdatesEnabled(false);
    // Turns updates back on at every exit, an exception included; otherwise the scheme would stay
    // frozen on screen.
    struct TShowAgain
    {
        TQBPanel* P;
        ~TShowAgain() { P->setUpdatesEnabled(true); }
    } showAgain{pnlShem};

    AddEditors(grpVVOn, fOptions.On, 10);
    // The left boxes are stacked from the top down: each takes its top from the bottom of the one
    // above, so that box must already have its final height.
    grpVVOn->SetBounds(0, 0, grpVVOn->Width(), TBasicLib::AutoHigth(grpVVOn) + 5);
    int w = TKVControlsLib::MaxWidthAllKVControls(grpVVOn, 1.15);
    AddEditors(grpBlocking, fOptions.Blocking, 10);
    grpBlocking->SetBounds(0, VVBoxBottom(grpVVOn) + 10, grpBlocking->Width(), TBasicLib::AutoHigth(grpBlocking) + 5);
    w = std::max(w, TKVControlsLib::MaxWidthAllKVControls(grpBlocking, 1.15));
    AddEditors(grpBKV, fOptions.BKV, 10);
    w = std::max(w, TKVControlsLib::MaxWidthAllKVControls(grpBKV, 1.15));
    grpBKV->SetBounds(0, VVBoxBottom(grpBlocking) + 20, grpBKV->Width(), TBasicLib::AutoHigth(grpBKV) + 5);
    // The three left boxes share the widest of their widths, so their right edges line up for the
    // scheme's lines.
    for (TGroupBox* g : {grpVVOn, grpBKV, grpBlocking}) g->SetWidth(w);

    AddEditors(grpVVOff, fOptions.Off, 10);
    const int w2 = TKVControlsLib::MaxWidthAllKVControls(grpVVOff, 1.15);
    // The right column starts at twice the left column's width: boxes 150 wide put it at 300,
    // leaving 150 between them for the gates.
    grpVVOff->SetBounds(int(std::lround(2.0 * w)), 0, w2, TBasicLib::AutoHigth(grpVVOff) + 5);

    const TControlArray emergency = AddEditors(sbProtect, fOptions.Protect, 20);
    grpProtect->SetTop(VVBoxBottom(grpVVOff) + 10);
    grpProtect->SetLeft(grpVVOff->Left());
    // Both right boxes take the same width, at least 20 more than the Off editors need.
    const int w3 = std::max(TKVControlsLib::MaxWidthAllKVControls(grpProtect, 1.15), w2 + 20);
    grpProtect->SetWidth(w3);
    grpVVOff->SetWidth(w3);
    // Aligns the editors to the right with 25 left free beside them: in a box 300 wide, an editor
    // 200 wide gets left 75.
    for (TControl* c : emergency) c->SetLeft(grpProtect->Width() - c->Width() - 25);

    pnlMain->SetHeight(grpVVOn->Height() + 2 * grpBKV->Height() + pnlBtn->Height() + 100);
    pnlMain->SetWidth(grpProtect->Left() + 3 * grpProtect->Width());
    // A first height that fills the panel down to 10 above the button bar: 500 - 40 - 150 - 10 =
    // 300. Relayout replaces it with the layout's own value.
    grpProtect->SetHeight(pnlMain->Height() - pnlBtn->Height() - grpProtect->Top() - 10);
    sbProtect->UpdateScrollRange();
    fBuilt = true;
    // Calls the handler directly with the unchanged size, because the first layout must happen
    // even if no real resize follows.
    QResizeEvent resize(size(), size());
    resizeEvent(&resize);
}

void TfrmConfigVV::resizeEvent(QResizeEvent* event)
{
    TConfigFrame::resizeEvent(event);
    // The base centres only a narrower panel; a wider one would keep the place it was centred at before
    // the scheme grew and lose its right side: it starts at the left edge.
    if (pnlMain->Width() >= Width()) pnlMain->SetLeft(0);
    // A tall page stretches the panel to leave 20 free: with a limit of 600, a page of 700 gives
    // 680, while one of 600 leaves the panel's height alone.
    if (fBuilt && Height() > fOptions.StretchAbove) pnlMain->SetHeight(Height() - 20);
    Relayout();
}

void TfrmConfigVV::Relayout()
{
    // Resizing the boxes below may lead back here, so a nested call returns at once.
    if (!fBuilt || fRelayout) return;
    fRelayout = true;
    TVVSchemeInput in;
    in.Shem = QSize(pnlShem->Width(), pnlShem->Height());
    in.MainHeight = pnlMain->Height();
    in.BtnBarHeight = pnlBtn->Height();
    const auto rect = [](TControl* c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); };
    in.VVOn = rect(grpVVOn);
    in.Blocking = rect(grpBlocking);
    in.VVOff = rect(grpVVOff);
    in.Protect = rect(grpProtect);
    in.VVOnControls = grpVVOn->ControlCount();
    in.BlockingControls = grpBlocking->ControlCount();
    in.VVOffControls = grpVVOff->ControlCount();
    // Without the button or the switch its size keeps the default of the input structure.
    if (btnKC) in.Button = QSize(btnKC->Width(), btnKC->Height());
    if (cbbKC) in.Switch = QSize(cbbKC->Width(), cbbKC->Height());
    // The boxes' texts are drawn with text height 15; a box fits its widest line.
    QFont font = pnlShem->font();
    font.setPixelSize(15);
    const QFontMetrics metrics(font);
    for (const QString& line : std::as_const(CaptionAr)) in.TextWidth = std::max(in.TextWidth, metrics.horizontalAdvance(line));
    // The choice must match the test in pnlShemPaint, which draws K1, K2 and OUT only with KCPath.
    fLayout = fOptions.KCPath ? LayoutVVScheme(in) : LayoutVVSchemeW4(in);
    grpProtect->SetHeight(fLayout.ProtectHeight);
    if (btnKC) btnKC->SetBounds(fLayout.Button.left(), fLayout.Button.top(), btnKC->Width(), btnKC->Height());
    if (cbbKC) cbbKC->SetBounds(fLayout.Switch.left(), fLayout.Switch.top(), cbbKC->Width(), cbbKC->Height());
    fRelayout = false;
    pnlShem->Repaint();
}

void TfrmConfigVV::pnlShemPaint()
{
    if (!fBuilt) return;
    const TVVSchemeLayout& s = fLayout;
    QPaintDevice* dc = pnlShem->Handle();
    TElLogical gate(dc);
    gate.SetTextHeight(15);
    // One gate object is reused for the whole scheme. The pin counts come from the box's own point
    // lists, and Inverted holds the indexes of the inputs drawn as inverted: EN inverts input 1,
    // BK input 0.
    const auto paintGate = [&gate](const TSchemeBox& E, int Pin, TElType Type, QList<int> Inverted) {
        gate.SetDeltaWidth(Pin);
        gate.SetRect(E.Rect);
        gate.SetInCount(int(E.In.size()));
        gate.SetOutCount(int(E.Out.size()));
        for (int i : Inverted) gate.SetInputType(i, itInversion);
        gate.ElType = Type;
        gate.Paint();
    };
    paintGate(s.ON, 20, etOr, {});
    paintGate(s.BL, 20, etOr, {});
    paintGate(s.OFF, 20, etOr, {});
    paintGate(s.EM, 20, etOr, {});
    paintGate(s.EN, 20, etAnd, {1});
    paintGate(s.OC, 15, etOr, {});
    paintGate(s.ST, 15, etAnd, {});
    paintGate(s.BK, 15, etAnd, {0});
    if (fOptions.KCPath) {
        paintGate(s.K1, 15, etAnd, {});
        paintGate(s.K2, 15, etAnd, {1});
        paintGate(s.OUT, 15, etOr, {});
    }

    TElTriger latch(dc);
    latch.SetTextHeight(15);
    latch.SetDeltaWidth(15);
    latch.SetRect(s.T.Rect);
    latch.SetInputType(1, itInversion);
    latch.Paint();

    TElText text(dc);
    text.SetTextHeight(15);
    text.SetDeltaWidth(15);
    for (const TVVTextBox& t : s.Texts) {
        text.SetRect(t.Box.Rect);
        text.SetInCount(1);
        text.SetOutCount(0);
        QStringList lines;
        // value() gives an empty text for an index outside the list, so with the single "Error"
        // caption entry 0 shows "Error" and the others stay blank.
        for (int i : t.Entries) lines << CaptionAr.value(i);
        text.SetStrAr(lines);
        text.Paint();
    }
    TCanvas* c = pnlShem->Canvas();
    c->Pen()->SetColor(clBlack);
    for (const QPolygon& l : s.Lines) c->Polyline(QList<QPoint>(l.begin(), l.end()));
    for (const QPoint& p : s.Dots) gate.Dot(p);
}

void TfrmConfigVV::SaveAndConfirm()
{
    // The switch's binding puts its register in the fill's list as well: each register is written once.
    SaveSchemeThenConfirm(pnlShem);
}

// Null except while btnKCClick has the dialog open.
TfrmConfigVV_KC* TfrmConfigVV::frmConfigVV_KC() const
{
    return fKC;
}

void TfrmConfigVV::btnKCClick()
{
    if (!btnKC) return;
    fKC = new TfrmConfigVV_KC(this);
    // Deletes the dialog and clears fKC however the click ends, also when loading the captions or
    // ShowModal throws. fKC is a QPointer, so a dialog already destroyed elsewhere reads as null
    // and is not deleted twice.
    struct TFreeDialog
    {
        QPointer<TfrmConfigVV_KC>& D;
        ~TFreeDialog() { delete D.data(); D = nullptr; }
    } freeDialog{fKC};
    if (fDevInfo && DB_KV610_Connected()) DB_KV610Forms->Lang->LangLoadFormClassCaptions(fDevInfo->DevIdentName(), fKC);
    fKC->CaptionAr = VVLangText(fDevInfo, QStringLiteral("TfrmConfigVV_KC")).split(QLatin1Char('|'));
    // Passes the middle of the button's top edge in screen coordinates: left 100 and width 51 give
    // x = 125 within the scheme before mapping.
    fKC->SetLocationCenter(pnlShem->mapToGlobal(QPoint(btnKC->Left() + btnKC->Width() / 2, btnKC->Top())));
    fKC->ShowModal();
}

} // namespace KV610Pattern
