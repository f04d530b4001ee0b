/*
 * Shows which functions are assigned to the device's inputs and relays, as lists on both sides of
 * a drawn wiring diagram. The constructor builds the panels alone; Init must follow with the
 * device object, because it creates the two destinations and puts a text list into each list
 * panel. KVUpdate then requests the registers, and each answer comes back through a letter's
 * OnReadAllRegs handler, which has fInfo process it and shows the destination's Items in the
 * lists. Panels and Items are matched by position, so the order in which panels are created is
 * part of the logic. Resizing recomputes the layout from the outer frame inwards, and pb draws the
 * diagram in its paint handler.
 */
#include "ufrmKV24_SQZ_Wiring.h"

#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Graphics.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/ufrmMain61_Pgc.h"
#include "QBPanel.h"
#include "RichEdit.h"
#include "StdCtrls.h"
#include "TMBLib.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uIO.h"
#include "uKV24_SQZ_Info.h"
#include "uMBLetters.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>

#include <cmath>

namespace {

// Starting height of relay panels 2 to 5. LayoutKL keeps whatever height they have at the time.
constexpr int cListPanelHeight = 40;
// Caption of a list panel, visible until the first answer makes the list inside it appear.
const char* const cLoading = "Загрузка...";

} // namespace

TfrmKV24_SQZ_Wiring::TfrmKV24_SQZ_Wiring(QObject* AOwner) : TfrmKV61_Page(AOwner)
{
    SetName(QStringLiteral("frmKV24_SQZ_Wiring"));
    SetBounds(0, 0, 451, 304);

    pnlBtn = new TPanel(this);
    pnlBtn->SetName(QStringLiteral("pnlBtn"));
    pnlBtn->SetParent(this);
    pnlBtn->SetAlign(alBottom);
    pnlBtn->SetHeight(50);
    pnlBtn->SetCaption(QString());
    pnl = new TPanel(this);
    pnl->SetName(QStringLiteral("pnl"));
    pnl->SetParent(pnlBtn);
    pnl->SetBevelOuter(bvNone);
    pnl->SetCaption(QString());
    pnl->SetBounds(0, 4, 276, 41);
    btnSave = new TButton(this);
    btnSave->SetName(QStringLiteral("btnSave"));
    btnSave->SetParent(pnl);
    btnSave->SetCaption(QStringLiteral("Сохранить"));
    btnSave->SetBounds(8, 4, 117, 33);
    btnPrint = new TButton(this);
    btnPrint->SetName(QStringLiteral("btnPrint"));
    btnPrint->SetParent(pnl);
    btnPrint->SetCaption(QStringLiteral("Печать"));
    btnPrint->SetBounds(151, 4, 117, 33);

    pnlMain = MakePanel(this, QStringLiteral("pnlMain"));
    for (TPadding* p : {pnlMain->Padding()}) {
        p->SetLeft(3);
        p->SetTop(3);
        p->SetRight(3);
        p->SetBottom(3);
    }
    pnlLeft = MakePanel(pnlMain, QStringLiteral("pnlLeft"));
    pnlLeft->Padding()->SetLeft(1);
    pnlLeft->Padding()->SetTop(2);
    pnlLeft->Padding()->SetRight(2);
    pnlLeft->Padding()->SetBottom(2);
    pb = MakePanel(pnlMain, QStringLiteral("pb"));
    pnlRight = MakePanel(pnlMain, QStringLiteral("pnlRight"));
    pnlKL = MakePanel(pnlRight, QStringLiteral("pnlKL"));
    for (auto side : {&TPadding::SetLeft, &TPadding::SetTop, &TPadding::SetRight, &TPadding::SetBottom})
        (pnlKL->Padding()->*side)(2);
    // The creation order gives the child indexes 0 to 4, which ShowDestinationLists uses as item
    // indexes and AddLists turns into tags.
    pnlKL1 = MakePanel(pnlKL, QStringLiteral("pnlKL1"), true);
    pnlKL2 = MakePanel(pnlKL, QStringLiteral("pnlKL2"), true);
    pnlKL3 = MakePanel(pnlKL, QStringLiteral("pnlKL3"), true);
    pnlKL4 = MakePanel(pnlKL, QStringLiteral("pnlKL4"), true);
    pnlKL5 = MakePanel(pnlKL, QStringLiteral("pnlKL5"), true);
    pnlDeshant = MakePanel(pnlLeft, QStringLiteral("pnlDeshant"));
    pnlDeshant1 = MakePanel(pnlDeshant, QStringLiteral("pnlDeshant1"), true);
    pnlDeshant2 = MakePanel(pnlDeshant, QStringLiteral("pnlDeshant2"), true);
    pnlDI = MakePanel(pnlLeft, QStringLiteral("pnlDI"));
    pnlDI1 = MakePanel(pnlDI, QStringLiteral("pnlDI1"), true);
    pnlDI2 = MakePanel(pnlDI, QStringLiteral("pnlDI2"), true);
    pnlDI3 = MakePanel(pnlDI, QStringLiteral("pnlDI3"), true);
    pnlDI4 = MakePanel(pnlDI, QStringLiteral("pnlDI4"), true);
    // pnlKL1 is left out because LayoutKL gives it the remaining space.
    for (TQBPanel* kl : {pnlKL2, pnlKL3, pnlKL4, pnlKL5})
        kl->SetHeight(cListPanelHeight);
    // The diagram's background is the main panel's colour.
    pb->SetOnPaint(TNotifyEvent([this](QObject*) { Guarded([this] { pbPaint(); }); }));
}

TfrmKV24_SQZ_Wiring::~TfrmKV24_SQZ_Wiring()
{
    // The letters may still answer while the page goes: their handlers must not reach it.
    for (TdmIODestonation* d : {DI_Destination, KL_Destination})
        if (d) d->IOLetter->OnReadAllRegs = nullptr;
    // The handler captures this, and pb is destroyed only after this body has finished, so a late
    // paint must find no handler.
    pb->SetOnPaint({});
}

// The page owns every panel, while Parent decides where it appears and at which child index. A
// list panel also gets a border, padding and the loading caption.
TQBPanel* TfrmKV24_SQZ_Wiring::MakePanel(TWinControl* Parent, const QString& Name, bool ListPanel)
{
    auto* panel = new TQBPanel(this);
    panel->SetName(Name);
    panel->SetParent(Parent);
    panel->SetBevelOuter(bvNone);
    panel->SetCaption(ListPanel ? QString::fromUtf8(cLoading) : QString());
    if (ListPanel) {
        panel->SetBorderStyle(bsSingle);
        panel->Padding()->SetLeft(5);
        panel->Padding()->SetBottom(2);
    }
    return panel;
}

// Creates one destination: its letter and register filler are bound to fInfo, its answer handler
// is set, and its registers are registered from Masks. fInfo must be set beforehand.
TdmIODestonation* TfrmKV24_SQZ_Wiring::MakeDestination(int Count, const QStringList& Masks,
                                                       void (TfrmKV24_SQZ_Wiring::*OnRead)(TMBLetter*))
{
    auto* d = new TdmIODestonation(this);
    KV61::InitAutoFillObjects(fInfo, d->IOAutoFill, d->IOLetter, 0, false);
    // An answer can arrive after the page has gone; the guarded pointer then drops it.
    QPointer<TfrmKV24_SQZ_Wiring> self = this;
    d->IOLetter->OnReadAllRegs = [self, OnRead](TMBLetter* Letter) {
        if (self) Guarded([&] { (self.data()->*OnRead)(Letter); });
    };
    d->Init(Count);
    TStringList names;
    for (const QString& mask : Masks)
        names.Add(mask);
    // Each mask carries its own range after the bars, with % marking the place of the number. That
    // is why KL%_Work_On_Off can run from 1 to 3 while the other relay masks run from 1 to 4.
    TMBLib::RegNameListDecode(&names, QStringLiteral("%"), QStringLiteral("|"));
    d->IOAutoFill->RegNameList()->AddStrings(names);
    // Comes last, when the expanded names are in the register list.
    d->IOAutoFill->FillRegs();
    return d;
}

// The order matters: fInfo is used by MakeDestination, and the lists must exist before any answer
// can be shown. Four items serve the four input panels. Of the six relay items, 0 to 4 belong to
// the relay panels and 5 to the deshunting pair.
void TfrmKV24_SQZ_Wiring::Init(TKV24_SQZ_Info* Info)
{
    fInfo = Info;
    DI_Destination = MakeDestination(4,
                                     {"MTZ%_DI_Block|1|2", "TO%_DI_Block|1|2", "ZNZ%_DI_Block|1|2", "AChR_DI_Function",
                                      "APV_DI_Block", "APV_DI_BKV", "APV_DI_Start", "VZ_DI_Function", "DI_ForKvit"},
                                     &TfrmKV24_SQZ_Wiring::DILetterReadAllRegs);
    KL_Destination = MakeDestination(6,
                                     {"KL%_Signal_Function|1|4", "KL%_TU|1|4", "KL%_Work_On_Off|1|3", "KL4_Reset",
                                      "KLD_Signal_Function", "KLD_TU"},
                                     &TfrmKV24_SQZ_Wiring::KLLetterReadAllRegs);
    AddLists(pnlDeshant, 5, -1, &TfrmKV24_SQZ_Wiring::pnlKLDblClick);
    AddLists(pnlDI, 0, -1, &TfrmKV24_SQZ_Wiring::pnlDIDblClick);
    // Relay list i opens page i + 1; the fifth relay has no page of its own.
    AddLists(pnlKL, 1, 4, &TfrmKV24_SQZ_Wiring::pnlKLDblClick);
    // AddLists sets the double click on every panel, even at NoActionAt, so it is removed here.
    // The list inside has none already because its tag is -1.
    pnlKL5->SetOnDblClick({});
    FrameResize();
}

// Puts a text list into each child panel of Container and gives panel and list the same tag and
// handlers, so the mouse works alike on both. FirstTag 1 numbers the children: the five relay
// panels get 1, 2, 3, 4 and -1. Other values are repeated, so both deshunting panels get 5.
void TfrmKV24_SQZ_Wiring::AddLists(TWinControl* Container, int FirstTag, int NoActionAt,
                                   void (TfrmKV24_SQZ_Wiring::*OnDblClick)(QObject*))
{
    // The new lists become children of the panels, not of Container, so the count stays the same
    // during the loop.
    for (int i = 0; i < Container->ControlCount(); ++i) {
        auto* panel = qobject_cast<TWinControl*>(Container->Controls(i));
        if (!panel) continue;
        // Fixed-tag containers (the inputs, the deshunting pair) give every list the same tag.
        const int tag = i == NoActionAt ? -1 : FirstTag == 1 ? i + 1 : FirstTag;
        ListCreate(panel, tag, OnDblClick);
        panel->SetTag(tag);
        panel->SetOnMouseEnter(TNotifyEvent([this](QObject* S) { pnlMouseEnter(S); }));
        panel->SetOnMouseLeave(TNotifyEvent([this](QObject* S) { pnlMouseLeave(S); }));
        panel->SetOnDblClick(TNotifyEvent([this, OnDblClick](QObject* S) { (this->*OnDblClick)(S); }));
    }
}

// Fills Panel with a read-only borderless list that takes over the panel's colour. A negative Tag
// leaves it without a double click.
void TfrmKV24_SQZ_Wiring::ListCreate(TWinControl* Panel, int Tag, void (TfrmKV24_SQZ_Wiring::*OnDblClick)(QObject*))
{
    auto* list = new TRichEdit(this);
    // The child count is taken before the list gets its parent, so the first list in pnlKL1 is
    // named lstpnlKL10.
    list->SetName(QStringLiteral("lst") + Panel->Name() + QString::number(Panel->ControlCount()));
    list->SetParent(Panel);
    list->SetAlign(alClient);
    list->SetReadOnly(true);
    list->SetBorderStyle(bsNone);
    list->SetParentColor(true);
    // Hidden so that the panel's loading caption shows until data arrives.
    list->SetVisible(false);
    list->SetTag(Tag);
    list->SetOnMouseEnter(TNotifyEvent([this](QObject* S) { pnlMouseEnter(S); }));
    list->SetOnMouseLeave(TNotifyEvent([this](QObject* S) { pnlMouseLeave(S); }));
    // No caret in a list that only shows.
    list->SetOnMouseUp(
        TMouseEvent([list](QObject*, TMouseButton, TShiftState, int, int) { list->Editor()->setCursorWidth(0); }));
    if (Tag >= 0) list->SetOnDblClick(TNotifyEvent([this, OnDblClick](QObject* S) { (this->*OnDblClick)(S); }));
}

// Relies on the list being the panel's first child. Gives null for a null panel, one without
// children, or one whose first child is something else.
TRichEdit* TfrmKV24_SQZ_Wiring::ListOf(TWinControl* Panel)
{
    return Panel && Panel->ControlCount() > 0 ? qobject_cast<TRichEdit*>(Panel->Controls(0)) : nullptr;
}

void TfrmKV24_SQZ_Wiring::FirstActive()
{
    TfrmKV61_Page::FirstActive();
}

// Requests fresh data; the lists change later, when the letters are answered. Does nothing until
// Init has run.
void TfrmKV24_SQZ_Wiring::KVUpdate()
{
    if (!fInfo || !DI_Destination) return;
    fInfo->UpdateProtectStatus();
    // The fifth relay's list ends with the device status: the object reads it before the relays' letter
    // is answered (one line, requests in order).
    const QString status = QStringLiteral("Dev_Status");
    // The status register is added on the first call alone; later calls find it and don't add it
    // twice.
    if (fInfo->DBAutoFill->RegNameList()->IndexOf(status) < 0) {
        fInfo->DBAutoFill->RegNameList()->Add(status);
        fInfo->DBAutoFill->FillRegs();
    }
    // Stays ahead of the relay request, because the relay lists are composed with the status this
    // read brings.
    fInfo->DBLetter->ReadRegsByName({status});
    KL_Destination->KVUpdate();
    DI_Destination->KVUpdate();
}

// fInfo has to process the letter before the lists are shown, since they are drawn from the
// destination's Items.
void TfrmKV24_SQZ_Wiring::DILetterReadAllRegs(TMBLetter* Letter)
{
    if (!fInfo) return;
    fInfo->DI_Destination_ReadAllRegs(DI_Destination, Letter);
    ShowDestinationLists(pnlDI, DI_Destination, 0, 0, -1);
}

void TfrmKV24_SQZ_Wiring::KLLetterReadAllRegs(TMBLetter* Letter)
{
    if (!fInfo) return;
    fInfo->KL_Destination_ReadAllRegs(KL_Destination, Letter);
    ShowDestinationLists(pnlKL, KL_Destination, 0, 0, -1);
    if (pnlDeshant->Visible()) {
        // Both panels show item 5, which takes two calls with one child each. A single call over
        // children 0 to 1 would ask for items 5 and 6, and the relay destination was made for six,
        // 0 to 5.
        ShowDestinationLists(pnlDeshant, KL_Destination, 0, 5, 0);
        ShowDestinationLists(pnlDeshant, KL_Destination, 1, 5, 1);
    }
}

// Rewrites the lists of children FirstChild to LastChild, where a negative LastChild means up to
// the last one. Children and items advance together from their first values.
void TfrmKV24_SQZ_Wiring::ShowDestinationLists(TWinControl* Panel, TdmIODestonation* Destination, int FirstChild,
                                               int FirstItem, int LastChild)
{
    if (!Panel || !Destination) return;
    const int last = LastChild < 0 ? Panel->ControlCount() - 1 : LastChild;
    for (int k = FirstChild; k <= last && k < Panel->ControlCount(); ++k) {
        TRichEdit* list = ListOf(qobject_cast<TWinControl*>(Panel->Controls(k)));
        const int item = FirstItem + k - FirstChild;
        // A panel without a list or without a matching item is passed over and keeps what it
        // shows.
        if (!list || item < 0 || item >= Destination->Items.size()) continue;
        const QList<TIOValue>& values = Destination->Items[item];
        // Repainting is held back while the text is built piece by piece, which avoids flicker.
        list->Editor()->setUpdatesEnabled(false);
        list->Clear();
        for (int i = 0; i < values.size(); ++i) {
            // The style applies to the text inserted next, so it must be set before each piece:
            // bold for enabled values, italic for the others.
            list->SelAttributes().Style = values[i].Enable ? TFontStyles(fsBold) : TFontStyles(fsItalic);
            // Every value but the last takes a comma, in its own style: A, B and C become "A,B,C".
            list->SetSelText(i + 1 < values.size() ? values[i].Srt + u',' : values[i].Srt);
        }
        // An assignment without values gets an explicit text, which tells it apart from a list
        // still loading. The text is translated when the library object exists.
        if (values.isEmpty()) {
            list->SelAttributes().Style = {};
            list->SetSelText(KV61::KV61_Lib ? KV61::KV61_Lib->GetLangPropValue(QStringLiteral("Нет назначений"))
                                            : QStringLiteral("Нет назначений"));
        }
        list->Editor()->setUpdatesEnabled(true);
        // From here on the list covers the loading caption of its panel.
        list->SetVisible(true);
    }
}

void TfrmKV24_SQZ_Wiring::pnlDIDblClick(QObject* Sender)
{
    Guarded([&] { ActivateConfigPage(Sender, QStringLiteral("DI")); });
}

// Serves the relay panels with tags 1 to 4 and also both deshunting panels, which carry tag 5.
void TfrmKV24_SQZ_Wiring::pnlKLDblClick(QObject* Sender)
{
    Guarded([&] { ActivateConfigPage(Sender, QStringLiteral("KL")); });
}

void TfrmKV24_SQZ_Wiring::pnlMouseEnter(QObject* Sender)
{
    if (auto* control = qobject_cast<TControl*>(Sender)) control->SetColor(clSilver);
}

void TfrmKV24_SQZ_Wiring::pnlMouseLeave(QObject* Sender)
{
    auto* control = qobject_cast<TControl*>(Sender);
    // The colour is taken from the parent, so no earlier colour has to be remembered. A control
    // without a parent is left as it is.
    if (control && control->Parent()) control->SetColor(control->Parent()->Color());
}

// ---------------------------------------------------------------------------------------------------
// Layout

void TfrmKV24_SQZ_Wiring::resizeEvent(QResizeEvent* event)
{
    TfrmKV61_Page::resizeEvent(event);
    Guarded([this] { FrameResize(); });
}

// Fits the main panel into the space above the buttons at a ratio of 2.5 to 1 and centres it. For
// 1000 by 300 the height limits: 750 by 300, placed 125 from the left. For 500 by 300 the width
// limits: 500 by 200, placed 50 from the top.
void TfrmKV24_SQZ_Wiring::FrameResize()
{
    const int W = ClientWidth();
    const int H = ClientHeight() - pnlBtn->Height();
    int w = W;
    int h = int(std::nearbyint(W / 2.5));
    if (W > 2.5 * H) {
        w = int(std::nearbyint(2.5 * H));
        h = H;
    }
    pnlMain->SetBounds((W - w) / 2, (H - h) / 2, w, h);
    pnl->SetLeft((pnlBtn->Width() - pnl->Width()) / 2);
    pnlMainResize();
}

void TfrmKV24_SQZ_Wiring::pnlMainResize()
{
    const QRect inner = pnlMain->Padding()->Inset(QRect(0, 0, pnlMain->Width(), pnlMain->Height()));
    // Each side column takes 30 percent of the width but at most 300: a width of 750 gives 225,
    // and 1200 gives 300 instead of 360.
    const int side = std::min(int(std::nearbyint(0.3 * pnlMain->Width())), 300);
    pnlLeft->SetBounds(inner.left(), inner.top(), side, std::max(0, inner.height() - 5));
    pnlRight->SetBounds(inner.left() + inner.width() - side, inner.top(), side, inner.height());
    // The diagram takes what the columns leave, less 5 on each side. With an inner width of 744
    // and columns of 225 it is 284 wide. The lower limit of 1 keeps its surface from becoming
    // empty in a tiny window.
    pb->SetBounds(inner.left() + side + 5, inner.top() + 5, std::max(1, inner.width() - 2 * side - 10),
                  std::max(1, inner.height() - 10));
    pnlKL->SetBounds(0, 5, side, std::max(0, pnlRight->Height() - 10));
    // Reads the size of pnlKL, so it has to follow the line that sets it.
    LayoutKL();

    TPadding* pad = pnlLeft->Padding();
    const int h = pnlLeft->Height() - pad->Top() - pad->Bottom();
    const int w = pnlLeft->Width() - pad->Left() - pad->Right();
    // Integer halves: an inner height of 291 gives 145 to each part and leaves one pixel unused.
    pnlDeshant->SetBounds(pad->Left(), pad->Top(), w, h / 2);
    // The inputs keep the lower half whether the deshunting column shows or not.
    pnlDI->SetBounds(pad->Left(), pnlDeshant->Top() + pnlDeshant->Height(), w, h / 2);
    // The children are spread once both containers have their final size.
    pnlCaResize(pnlDeshant);
    pnlCaResize(pnlDI);
}

// Stacks the children of Panel at equal heights. Each top is rounded from the exact fraction, so
// rounding errors don't add up: three children in 100 pixels start at 0, 33 and 67 and are 32
// high, which leaves a narrow gap between them.
void TfrmKV24_SQZ_Wiring::pnlCaResize(TWinControl* Panel)
{
    const int n = Panel ? Panel->ControlCount() : 0;
    // Also prevents the division by zero below.
    if (n == 0) return;
    TPadding* pad = Panel->Padding();
    const double x = double(Panel->Height() - pad->Top() - pad->Bottom()) / n;
    for (int i = 0; i < n; ++i)
        Panel->Controls(i)->SetBounds(pad->Left(), int(std::nearbyint(i * x)) + pad->Top(),
                                      Panel->Width() - pad->Left() - pad->Right(), int(std::nearbyint(x)) - 1);
}

void TfrmKV24_SQZ_Wiring::LayoutKL()
{
    // From the top: KL5, KL4, KL3, KL2 at the heights the diagram gives them, KL1 filling the rest.
    TPadding* pad = pnlKL->Padding();
    const int width = pnlKL->Width() - pad->Left() - pad->Right();
    int top = pad->Top();
    for (TQBPanel* panel : {pnlKL5, pnlKL4, pnlKL3, pnlKL2}) {
        panel->SetBounds(pad->Left(), top, width, panel->Height());
        top += panel->Height();
    }
    // With the starting heights of 40, a padding of 2 and pnlKL 200 high, the four panels end at
    // 162 and pnlKL1 gets 36. It keeps at least one pixel when nothing is left.
    pnlKL1->SetBounds(pad->Left(), top, width, std::max(1, pnlKL->Height() - pad->Bottom() - top));
}

// Derives one font height for all lists from pnlKL2, so they look alike: a panel height of 40
// gives 40 / 5 - 1 = 7. Run it again after that panel's height changes. Lists that already have
// the height are not touched.
void TfrmKV24_SQZ_Wiring::SetFontList()
{
    const int height = int(std::nearbyint(pnlKL2->Height() / 5.0)) - 1;
    for (TWinControl* container : std::initializer_list<TWinControl*>{pnlKL, pnlDeshant, pnlDI})
        for (int i = 0; i < container->ControlCount(); ++i)
            if (TRichEdit* list = ListOf(qobject_cast<TWinControl*>(container->Controls(i))))
                if (list->Font()->Height() != height) list->Font()->SetHeight(height);
}

// ---------------------------------------------------------------------------------------------------
// Drawing

void TfrmKV24_SQZ_Wiring::pbPaint()
{
    // Before Init there is no fInfo, and the diagram is painted with an empty specification.
    QPainter painter(pb->Handle());
    painter.setRenderHint(QPainter::TextAntialiasing);
    KV24::TPainterCanvas canvas(painter);
    canvas.Font = painter.font();
    PaintWiring(canvas, ColorToQColor(pnlMain->Color()), fInfo ? fInfo->Spec() : QString(),
                pb->Image().size());
}

// Can be called on each repaint: the specification is remembered before the message is queued, so
// repeated paints don't queue it again. Just the last one is kept, so going from one to another
// and back warns each time. The timer is bound to the page, and the message is dropped if the page
// is destroyed first.
void TfrmKV24_SQZ_Wiring::WarnSpecOnce(const QString& Spec)
{
    if (fWarnedSpec == Spec) return;
    fWarnedSpec = Spec;
    // Never from inside the paint: the box would repaint the surface under it.
    QTimer::singleShot(0, this, [] { Guarded([] { KV61::ShowCustomLangDlg(QStringLiteral("MainProg\\CPUVersionErrorShort"), dlgWarning); }); });
}
