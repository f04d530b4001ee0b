/*
 * Builds the editors of one DF stage and draws the logic scheme that joins them. SetDM starts a
 * rebuild: BuildEditors fills the three signal groups, BindScheme ties the logic combo and the
 * timer to their registers, and the closing OnChange lays everything out. Relayout stores the
 * geometry in fLayout and pnlSbPaint only reads it, so a change of size or state has to go through
 * Relayout to show. The inversion editors in fLocationCntrlList, in signal order, are the inputs
 * of the logic element.
 */
#include "uKV610LNb_DFSettingsPage.h"
#include "relays/uKV610LNb_KLListItems.h"
#include "uKV610Pattern_Model.h"

#include "Canvas.h"
#include "ExtCtrlsExt.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "QBPanel.h"
#include "ScrollBox.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "TKVSpinEdit.h"
#include "TStrings.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610LNb_DFSettingsChanel.h"
#include "uKVControlsLib.h"
#include "uLanguage.h"
#include "uMBLetters.h"
#include "uWindowTexts.h"

#include <QFontMetrics>

#include <algorithm>

namespace KV610Pattern {

namespace {

TPanel* DFPanel(QObject* Owner, TWinControl* Parent, const QString& Name)
{
    auto* p = new TPanel(Owner);
    p->SetName(Name);
    p->SetParent(Parent);
    p->SetBevelOuter(bvNone);
    p->SetCaption(QString());
    return p;
}

TGroupBox* DFGroup(QObject* Owner, TWinControl* Parent, const QString& Name, const QString& Caption)
{
    auto* g = new TGroupBox(Owner);
    g->SetName(Name);
    g->SetParent(Parent);
    g->SetCaption(Caption);
    g->SetAlign(alTop);
    return g;
}

// The top of the group boxes' panels: below the box caption.
constexpr int cDFBoxTop = 15;

// pnlSettings stays hidden while the editors are rebuilt, whatever way the rebuild ends.
class TDFHideWhileBuilding
{
public:
    // Suspends repainting only; the widget keeps its visible state. It must not be null and must
    // outlive this object.
    explicit TDFHideWhileBuilding(QWidget* W) : fW(W) { fW->setUpdatesEnabled(false); }
    // Runs on an exception as well, which matters because BuildEditors and BuildGroup throw when
    // registers or editors are missing.
    ~TDFHideWhileBuilding() { fW->setUpdatesEnabled(true); }
    TDFHideWhileBuilding(const TDFHideWhileBuilding&) = delete;
    TDFHideWhileBuilding& operator=(const TDFHideWhileBuilding&) = delete;

private:
    QWidget* fW;
};

// Both ends are included: First 4 and Last 7 give "Name[4]" to "Name[7]".
QStringList DFBits(const QString& Name, int First, int Last)
{
    QStringList out;
    for (int b = First; b <= Last; ++b) out << QStringLiteral("%1[%2]").arg(Name).arg(b);
    return out;
}

} // namespace

TfrmDFSettingsPage::TfrmDFSettingsPage(QObject* AOwner) : TfrmSettingsPage(AOwner)
{
    SetName(QStringLiteral("frmDFSettingsPage"));
    pnlAppointment->SetAlign(alClient);
    pnlSettings->SetAlign(alLeft);
    pnlSettings->SetWidth(737);

    pnlSb = new TQBPanel(this);
    pnlSb->SetName(QStringLiteral("pnlSb"));
    pnlSb->SetParent(sb);
    pnlSb->SetBevelOuter(bvNone);
    pnlSb->SetCaption(QString());
    pnlSb->SetBounds(0, 0, 353, 400);
    pnlSb->SetOnPaint(TNotifyEvent([this](QObject*) { Guarded([this] { pnlSbPaint(); }); }));

    pnlDFSignal = DFPanel(this, pnlSb, QStringLiteral("pnlDFSignal"));
    pnlDFSignal->SetAlign(alLeft);
    pnlDFSignal->SetWidth(154);
    // Added in reverse: each top-aligned box goes below the ones before it.
    grpSignalDI = DFGroup(this, pnlDFSignal, QStringLiteral("grpSignalDI"), QStringLiteral("Входы DI:"));
    grpSignalProt = DFGroup(this, pnlDFSignal, QStringLiteral("grpSignalProt"), QStringLiteral("Защиты:"));
    grpSignalKL = DFGroup(this, pnlDFSignal, QStringLiteral("grpSignalKL"), QStringLiteral("Выходы KL:"));
    pnlSignalDILeft = DFPanel(this, grpSignalDI, QStringLiteral("pnlSignalDILeft"));
    pnlSignalDIRight = DFPanel(this, grpSignalDI, QStringLiteral("pnlSignalDIRight"));
    pnlSignalPropLeft = DFPanel(this, grpSignalProt, QStringLiteral("pnlSignalPropLeft"));
    pnlSignalPropRight = DFPanel(this, grpSignalProt, QStringLiteral("pnlSignalPropRight"));
    pnlSignalKLLeft = DFPanel(this, grpSignalKL, QStringLiteral("pnlSignalKLLeft"));
    pnlSignalKLRight = DFPanel(this, grpSignalKL, QStringLiteral("pnlSignalKLRight"));

    // The timer editor and the logic combo lie directly on the drawing panel; Relayout moves them
    // onto their scheme elements.
    edtTWork = new TKVSpinEdit(this);
    edtTWork->SetName(QStringLiteral("edtTWork"));
    edtTWork->SetParent(pnlSb);
    edtTWork->SetShowRegCaption(false);
    cbbLogic = new TKVComboBox(this);
    cbbLogic->SetName(QStringLiteral("cbbLogic"));
    cbbLogic->SetParent(pnlSb);
    cbbLogic->SetShowRegCaption(false);
    cbbLogic->SetBounds(0, 0, 54, 21);
    // A placeholder until Init supplies the label texts.
    CaptionAr = {QStringLiteral("Error")};
}

// Chooses the label texts by precedence: numbered texts of the model's table end the search,
// otherwise the database text is read and then replaced if the table has both labels of its own.
// Whatever the source, CaptionAr is read by position: entries 0 and 1 go to the delayed label, 2
// and 3 to the start label.
void TfrmDFSettingsPage::Init(TKV610_RootInfo* Info)
{
    TfrmSettingsPage::Init(Info);
    fLocationCntrlList.clear();
    fLogic = etAnd;
    // A table assigned beforehand is kept; only an empty pointer is filled from the model.
    if (!Table)
        if (const TKV610ModelTables* t = ModelTablesOf(Info)) Table = &t->DF;
    // A model with numbered texts names the two output labels by them.
    if (Table && !Table->LabelIds.isEmpty()) {
        CaptionAr.clear();
        for (int id : Table->LabelIds) CaptionAr << NumberedText(id);
        return;
    }
    QString text = QStringLiteral("Error");
    // Without a connected database the text stays "Error", which then appears as the first line of
    // the delayed label.
    if (Info && DB_KV610_Connected())
        text = DB_KV610Forms->Lang->LangReadStr(Info->DevIdentName(), QStringLiteral("TfrmDFSettingsPage"),
                                                QStringLiteral("CaptionAr"), QStringLiteral("Items"),
                                                QStringLiteral("Error"));
    CaptionAr = text.split(QLatin1Char('|'));
    // A model with labels of its own: two lines after the timer, two at the undelayed start.
    // The model record holds them in Russian: each line is translated.
    if (Table && Table->WorkLabel && Table->StartLabel) {
        // Each label must hold exactly two lines. With a single line in WorkLabel, the first line
        // of StartLabel would move up into the delayed label.
        CaptionAr = QString::fromUtf8(Table->WorkLabel).split(u'\n') + QString::fromUtf8(Table->StartLabel).split(u'\n');
        for (QString& line : CaptionAr) line = WindowTexts::Translate(line);
    }
}

// Rebuilds the editors for a new data module. Without a module, its register list or its letter it
// stops after the base class's part and leaves the existing editors alone.
void TfrmDFSettingsPage::SetDM(Tdm* Value)
{
    TfrmSettingsPage::SetDM(Value);
    if (!Value || !Value->DBAutoFill || !Value->DBLetter) return;
    TDFHideWhileBuilding hidden(pnlSettings);
    ClearCntlLst();
    // The list holds plain pointers to the editors of the previous build. It is emptied before the
    // new ones are added, since each entry becomes one input of the logic element.
    fLocationCntrlList.clear();
    BuildEditors(Value);
}

// Maps the flat list of register names onto the three groups: names 0-3 are inputs, 4-7
// protections and 8-15 outputs, each paired with its inversion bits. The groups must be built in
// this order, because the inversion editors are numbered as they are added.
void TfrmDFSettingsPage::BuildEditors(Tdm* DM)
{
    // The module's names are its channel's masks expanded for its group and stage, in the masks' order.
    const QStringList names = DM->DBAutoFill->RegNameList()->ToStringList();
    // One inversion register (19 masks): its bits 0-3, 4-7 and 8-15; otherwise bits 0-7 of the first
    // two's.
    const bool invVS = Table && Table->InvVS;
    // Guards the fixed indexes below: at least 19 names with one inversion register, 20 with two.
    if (names.size() < TfrmDFSettingsChanel::RegsName(invVS).size())
        throw Exception(QStringLiteral("Error SignalDI control create."));
    // Slots come in pairs, signal width then inversion width, for the three groups in turn. A
    // width of zero or less in the table means the default.
    const auto width = [&](int Panel, int Default) {
        return Table && Table->Widths[Panel] > 0 ? Table->Widths[Panel] : Default;
    };

    // BuildGroup only ever widens this panel, so it starts from zero; otherwise it would keep the
    // width of an earlier, wider build.
    pnlDFSignal->SetWidth(0);
    BuildGroup(grpSignalDI, pnlSignalDILeft, pnlSignalDIRight, names.mid(0, 4), DFBits(names[16], 0, 3),
               QStringLiteral("Error SignalDI control create."), width(0, 100), width(1, 85));
    BuildGroup(grpSignalProt, pnlSignalPropLeft, pnlSignalPropRight, names.mid(4, 4), DFBits(names[16], 4, 7),
               QStringLiteral("Error SignalProp control create."), width(2, 100), width(3, 85));
    // Signals 9 to 16 take bits 8-15 of the single register, or bits 0-7 of the second one: signal
    // 9 is bit 8 in the first case and bit 0 in the other.
    BuildGroup(grpSignalKL, pnlSignalKLLeft, pnlSignalKLRight, names.mid(8, 8),
               invVS ? DFBits(names[16], 8, 15) : DFBits(names[17], 0, 7),
               QStringLiteral("Error SignalProp control create."), width(4, 100), width(5, 85));
    // The height has to be set before BindScheme, whose final OnChange derives the logic element's
    // size from it.
    pnlSb->SetHeight(grpSignalDI->Height() + grpSignalProt->Height() + grpSignalKL->Height());
    // With one inversion register two empty names are put in, so that logic moves from 17 to 18
    // and the timer from 18 to 19, the positions BindScheme expects.
    BindScheme(DM, invVS ? names.mid(0, 16) + QStringList{QString(), QString(), names[17], names[18]} : names);
}

// Fills one group box with a column of signal editors and a column of inversion editors beside it,
// then sizes the box to fit both. Throws Error if either column comes out empty.
void TfrmDFSettingsPage::BuildGroup(TGroupBox* Box, TPanel* Left, TPanel* Right, const QStringList& Names,
                                    const QStringList& InvNames, const QString& Error, int SignalWidth,
                                    int InvWidth)
{
    Tdm* dm = DM();
    // The QPointer turns a change notice that arrives after the page is gone into a no-op.
    const TNotifyEvent change([self = QPointer<TfrmDFSettingsPage>(this)](QObject* Sender) {
        if (self) self->OnChange(Sender);
    });
    const TControlArray signal = TBasicLib::AddKVControls(Left, Names, dm->DBAutoFill, dm->DBLetter, change,
                                                          Access(), 5, 10, SignalWidth, 5);
    // Each column is recorded before the check below can throw, so the next ClearCntlLst still
    // knows about a half-built group.
    CntlLst << signal;
    const TControlArray inv = TBasicLib::AddKVControls(Right, InvNames, dm->DBAutoFill, dm->DBLetter, change,
                                                       Access(), 5, 10, InvWidth, 5);
    CntlLst << inv;
    fLocationCntrlList << inv;
    if (signal.isEmpty() || inv.isEmpty()) throw Exception(Error);

    const int lw = TKVControlsLib::MaxWidthAllKVControls(Left, 1.3);
    const int rw = TKVControlsLib::MaxWidthAllKVControls(Right, 1.3);
    // Both columns get the height of the taller one, so their rows keep a common base. With h 120
    // the box becomes 15 + 120 + 5 = 140 high.
    const int h = std::max(TBasicLib::AutoHigth(Left), TBasicLib::AutoHigth(Right)) + 5;
    Left->SetBounds(2, cDFBoxTop, lw, h);
    Right->SetBounds(2 + lw, cDFBoxTop, rw, h);
    Box->SetHeight(cDFBoxTop + h + 5);
    // The widest of the three groups decides: columns of 130 and 110 need 244, which includes 2
    // pixels on either side.
    pnlDFSignal->SetWidth(std::max(pnlDFSignal->Width(), lw + rw + 4));
}

// Ties the timer and the logic combo to their registers. Names must hold 20 entries, with logic at
// 18 and the timer at 19.
void TfrmDFSettingsPage::BindScheme(Tdm* DM, const QStringList& Names)
{
    edtTWork->SetMBLetterAutoFill(DM->DBLetter);
    edtTWork->SetMBRegsAutoFill(DM->DBAutoFill);
    edtTWork->SetRegName(Names[19]);
    edtTWork->SetOnChange(TNotifyEvent([this](QObject* Sender) { OnChange(Sender); }));
    // Cleared first, so that a missing or non-numeric register does not keep the caption of the
    // previous stage.
    fTimerCaption.clear();
    if (TMBReg* reg = DM->DBLetter->Regs()->GetItemByName(Names[19])) {
        // The type information is set before the limits and the step are read back from the editor
        // for the caption.
        edtTWork->SetRegTypeInfo(*reg);
        if (reg->RegType() == rtNum)
            fTimerCaption = TKVControlsLib::SpinEditMaskToStr(reg->Caption(), edtTWork->MinValue(),
                                                              edtTWork->MaxValue(), edtTWork->Increment());
    }
    edtTWork->SetEnabled(Access());

    cbbLogic->SetMBLetterAutoFill(DM->DBLetter);
    cbbLogic->SetMBRegsAutoFill(DM->DBAutoFill);
    cbbLogic->SetRegName(Names[18]);
    cbbLogic->SetOnChange(TNotifyEvent([this](QObject* Sender) { OnChange(Sender); }));
    if (TMBReg* reg = DM->DBLetter->Regs()->GetItemByName(Names[18])) cbbLogic->SetRegTypeInfo(*reg);
    cbbLogic->SetEnabled(Access());
    // Called by hand to take over the combo's current choice and lay the scheme out once, even if
    // no change event has come.
    OnChange(cbbLogic);
}

// Reads the registers again only when there is a client to read through and at least one register
// to read.
void TfrmDFSettingsPage::KVUpdate()
{
    TfrmSettingsPage::KVUpdate();
    if (DM() && DM()->DBLetter && DM()->DBLetter->Client() && DM()->DBLetter->Regs()->Count() > 0)
        DM()->DBLetter->ReadAllRegs();
}

// Refreshes the save button on every change, but the scheme only for the logic combo and the
// inversion editors. Signal and timer edits do not alter the drawing.
void TfrmDFSettingsPage::OnChange(QObject* Sender)
{
    btnSave->SetEnabled(IsChange());
    if (Sender == cbbLogic) {
        const int i = cbbLogic->ItemIndex();
        // The item index is used directly as the element type, so items 0 and 1 must keep the
        // order of TElType. With another index, such as -1 for no selection, the last gate stays.
        if (i == 0 || i == 1) fLogic = TElType(i);
        Relayout();
        return;
    }
    for (TControl* c : std::as_const(fLocationCntrlList))
        if (c == Sender) {
            Relayout();
            return;
        }
}

void TfrmDFSettingsPage::resizeEvent(QResizeEvent* event)
{
    TfrmSettingsPage::resizeEvent(event);
    Relayout();
}

// Collects the current sizes, computes the scheme, moves the combo and the timer editor onto it
// and repaints. It runs after each rebuild, resize and change of logic or inversion.
void TfrmDFSettingsPage::Relayout()
{
    // Setting widths below can bring a resize event, which calls Relayout again; the flag ends
    // that recursion.
    if (fRelayout) return;
    fRelayout = true;
    TDFSchemeInput in;
    in.Panel = QSize(pnlSb->Width(), pnlSb->Height());
    in.SignalLeft = pnlDFSignal->Left();
    in.SignalWidth = pnlDFSignal->Width();
    in.ComboHeight = cbbLogic->Height();
    in.EditHeight = edtTWork->Height();
    // The labels are drawn with text height 15: their box fits the widest line.
    QFont font = pnlSb->font();
    // Must equal the text height that pnlSbPaint gives the label element, or the measured width
    // would not match the drawn text.
    font.setPixelSize(15);
    const QFontMetrics metrics(font);
    for (const QString& line : std::as_const(CaptionAr)) in.LabelTextWidth = std::max(in.LabelTextWidth, metrics.horizontalAdvance(line));
    for (TControl* c : std::as_const(fLocationCntrlList)) {
        const auto* right = c->Parent();
        const auto* box = right ? right->Parent() : nullptr;
        const int boxTop = box ? box->Top() + pnlDFSignal->Top() : 0;
        // Adds the offsets of the nested parents to get panel coordinates: a box at 140, a column
        // at 15 and an editor at 30 with height 21 give a centre of 195.
        in.InvCentreY << boxTop + (right ? right->Top() : 0) + c->Top() + c->Height() / 2;
    }
    fLayout = LayoutDFScheme(in);
    const QRect& combo = fLayout.Combo;
    cbbLogic->SetBounds(combo.left(), combo.top(), combo.width(), cbbLogic->Height());
    edtTWork->SetBounds(fLayout.Edit.left(), fLayout.Edit.top(), fLayout.Edit.width(), edtTWork->Height());
    // A label wider than the panel widens it, and the settings column with it.
    const int right = std::max(fLayout.Delayed.Rect.left() + fLayout.Delayed.Rect.width(),
                               fLayout.Start.Rect.left() + fLayout.Start.Rect.width());
    // Widening needs no second layout pass, because LayoutDFScheme uses only the panel's height. A
    // right edge of 400 on a panel of 353 makes the panel 420 and the settings column 425 wide.
    if (right > pnlSb->Width()) {
        pnlSb->SetWidth(right + 20);
        pnlSettings->SetWidth(pnlSb->Width() + 5);
    }
    sb->UpdateScrollRange();
    fRelayout = false;
    pnlSb->Repaint();
}

// Draws from fLayout without computing positions. Relayout must have run before, since the timer's
// and the start label's pins are taken by index.
void TfrmDFSettingsPage::pnlSbPaint()
{
    constexpr int r = TDFSchemeLayout::PinLength;
    const TDFSchemeLayout& s = fLayout;
    TCanvas* c = pnlSb->Canvas();

    TElLogical L(pnlSb->Handle());
    L.SetDeltaWidth(r);
    L.SetTextHeight(20);
    L.SetRect(s.L.Rect);
    L.SetInCount(int(s.L.In.size()));
    L.SetOutCount(1);
    L.ElType = fLogic;
    // Editor i sets the sign of input i. Item 1 means inverted; any other index, no selection
    // included, is drawn direct.
    for (int i = 0; i < fLocationCntrlList.size(); ++i)
        if (auto* cb = qobject_cast<TKVComboBox*>(fLocationCntrlList[i]))
            L.SetInputType(i, cb->ItemIndex() == 1 ? itInversion : itDirect);
    L.Paint();

    c->Pen()->SetColor(clBlack);
    for (const QPolygon& w : s.Wires) c->Polyline(QList<QPoint>(w.begin(), w.end()));

    TElDelay D(pnlSb->Handle());
    D.SetDeltaWidth(r);
    D.SetTextHeight(15);
    D.SetRect(s.D.Rect);
    D.Caption = fTimerCaption;
    D.ParentColor = pnlSb->Color();
    // Marks the point where the undelayed branch leaves the wire in front of the timer.
    D.Dot(s.D.In[0]);
    D.Paint();

    TElText X(pnlSb->Handle());
    X.SetDeltaWidth(r);
    X.SetTextHeight(15);
    X.SetRect(s.Delayed.Rect);
    X.SetInCount(1);
    X.SetInputType(0, itArrow);
    // mid() returns what there is, so with fewer than three texts the start label is drawn empty.
    X.SetStrAr(CaptionAr.mid(0, 2));
    X.Paint();
    X.SetRect(s.Start.Rect);
    X.SetInCount(1);
    X.SetInputType(0, itArrow);
    X.SetStrAr(CaptionAr.mid(2, 2));
    X.Paint();
    c->Pen()->SetColor(clBlack);
    c->Polyline(QList<QPoint>(s.Branch.begin(), s.Branch.end()));
}

} // namespace KV610Pattern
