/*
 * Builds the remote-control window in code and keeps its relay grid, breaker buttons and breaker
 * picture in step with the values set on it. Init or InitForm binds the client, type info and
 * database and then fills the registers, while SetKLCount builds the relay buttons and resizes the
 * window around them. A press goes through a guarded button event to a click method, which calls
 * the virtual SendComandKL or SendComandQ. Showing the window or an automatic update reads the
 * registers through DBLetter.
 */
#include "KV61/KV61Forms/Measurement/uKV61_frmTU.h"

#include "ButtonGroup.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "ExtCtrlsExt.h"
#include "Format.h"
#include "ImgList.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "StdCtrls.h"
#include "TMBClient.h"
#include "TVclUtils.h"
#include "TWinUtils.h"
#include "uDBAutoFill.h"
#include "uKVImages.h"
#include "uKVLib.h"
#include "uLanguage.h"

#include <algorithm>

namespace uKV61_frmTU_impl {

constexpr int cKLButtonWidth = 75;
constexpr int cKLButtonHeight = 30;
constexpr int cLeftWidth = 170;

// Adapts a plain index handler to the button group's event type. The index is taken from the
// second argument, and a missing one would read as 0 because QList::value then returns an empty
// QVariant.
TGrpButtonEvent ButtonEvent(QObject* Owner, std::function<void(int)> Handler)
{
    TGrpButtonEvent e;
    e.Data = Owner;
    e.Code = TMethodCode::Native([Handler = std::move(Handler)](QObject*, const QVariantList& args) {
        const int index = args.value(1).toInt();
        Guarded([&] { Handler(index); });
        return QVariant();
    });
    return e;
}

// The form becomes the owner and Parent the visual container, two separate roles. The dynamic_cast
// lets a component that is no TControl be created without a parent.
template <class T> T* Make(TKV61_frmTU* Form, TWinControl* Parent, const char* Name)
{
    auto* c = new T(Form);
    c->SetName(QString::fromLatin1(Name));
    if (auto* w = dynamic_cast<TControl*>(c)) w->SetParent(Parent);
    return c;
}

QString QResName(TQStatus Status)
{
    switch (Status) {
    case QOn:
        return QStringLiteral("ImgMesQOn");
    case QOff:
        return QStringLiteral("ImgMesQOff");
    default:
        return QStringLiteral("ImgMesQNone");
    }
}

} // namespace uKV61_frmTU_impl

using namespace uKV61_frmTU_impl;

TKV61_frmTU::TKV61_frmTU(QObject* AOwner) : TForm(AOwner)
{
    setWindowFlag(Qt::Tool, true);
    SetName(QStringLiteral("frmTU"));
    SetCaption(QStringLiteral("ТУ"));
    SetHint(QStringLiteral("Телеуправление"));
    il = new TImageList(this);
    il->SetName(QStringLiteral("il"));
    TKVImageList checks;
    // The order gives image 0 to the unchecked picture and image 1 to the checked one, and the
    // breaker button state is read back from these indexes. The list is filled before the panels
    // are built because they hand it to the button groups.
    TKVImages::AddResImgsToImageList(checks, {QStringLiteral("ImgMesUnChecked"), QStringLiteral("ImgMesChecked")},
                                     clWhite);
    for (const QImage& image : checks)
        il->Add(image);
    BuildLeftPanel();
    BuildRightPanel();
    DBLetter = new TMBLetterAutoFill(this);
    DBLetter->SetName(QStringLiteral("DBLetter"));
    DBAutoFill = new TDBMBRegsAutoFill(this);
    DBAutoFill->SetName(QStringLiteral("DBAutoFill"));
    DBAutoFill->SetMBLetter(DBLetter);
    // SetQImg is called directly because fQState already starts as QNone, so SetQStatus(QNone)
    // would return without loading a picture.
    SetQImg(QNone);
    // Makes room for five relay columns before the number of relays is known: 75 * 5 + 6 = 381.
    // SetKLCount later replaces the window size with one that fits.
    pnlRigth->SetWidth(btnGroup->ButtonWidth() * 5 + 6);
    btnQGroup->SetButtonWidth(btnQGroup->Width() / 2);
    SetClientWidth(cLeftWidth + pnlRigth->Width());
    // The lowest group sets the height: 170 + 80 + 10 = 260.
    SetClientHeight(grpOscil->Top() + grpOscil->Height() + 10);
}

TKV61_frmTU::~TKV61_frmTU() = default;

// Gives descendants the event adapter, which is otherwise local to this source.
TGrpButtonEvent TKV61_frmTU::GroupClickEvent(QObject* Owner, std::function<void(int)> Handler)
{
    return ButtonEvent(Owner, std::move(Handler));
}

// The groups have fixed places from top to bottom: breaker at 5 to 110, acknowledgement at 112 to
// 167, oscillograph at 170 to 250. InitForm and SetKLCount calculate from these positions, so
// moving a group changes their results.
void TKV61_frmTU::BuildLeftPanel()
{
    pnlLeft = Make<TPanel>(this, this, "pnlLeft");
    pnlLeft->SetAlign(alLeft);
    pnlLeft->SetWidth(cLeftWidth);
    pnlLeft->SetBevelOuter(bvNone);
    pnlLeft->SetCaption(QString());

    grpOscil = Make<TGroupBox>(this, pnlLeft, "grpOscil");
    grpOscil->SetCaption(QStringLiteral("Осцилограф:"));
    grpOscil->SetBounds(5, 170, 160, 80);
    btnOscilStart = Make<TButton>(this, grpOscil, "btnOscilStart");
    btnOscilStart->SetCaption(QStringLiteral("Запись"));
    btnOscilStart->SetBounds(10, 20, 80, 25);
    pnlOscilInfo = Make<TPanel>(this, grpOscil, "pnlOscilInfo");
    pnlOscilInfo->SetBevelOuter(bvNone);
    pnlOscilInfo->SetCaption(QString());
    pnlOscilInfo->SetBounds(10, 50, 140, 20);
    lblOscilInfo = Make<TLabel>(this, pnlOscilInfo, "lblOscilInfo");
    lblOscilInfo->SetCaption(QStringLiteral("Tзаписи:"));
    lblOscilInfo->SetBounds(0, 2, 60, 16);
    lblOscilRecTime = Make<TLabel>(this, pnlOscilInfo, "lblOscilRecTime");
    lblOscilRecTime->SetCaption(QStringLiteral("0.00"));
    lblOscilRecTime->SetBounds(62, 2, 40, 16);
    lblOscilRecUnit = Make<TLabel>(this, pnlOscilInfo, "lblOscilRecUnit");
    lblOscilRecUnit->SetCaption(QStringLiteral("c"));
    lblOscilRecUnit->SetBounds(104, 2, 20, 16);

    grpQ = Make<TGroupBox>(this, pnlLeft, "grpQ");
    grpQ->SetCaption(QStringLiteral("Выключатель:"));
    grpQ->SetBounds(5, 5, 160, 105);
    imgQ = Make<TImage>(this, grpQ, "imgQ");
    imgQ->SetBounds(60, 18, 40, 40);
    imgQ->SetCenter(true);
    imgQ->SetProportional(true);
    btnQGroup = Make<TButtonGroup>(this, grpQ, "btnQGroup");
    btnQGroup->SetBounds(8, 64, 144, 30);
    btnQGroup->SetButtonHeight(30);
    btnQGroup->SetImages(il);
    // Two items have to exist here, because LoadQBtnCaption only renames existing buttons and adds
    // none.
    btnQGroup->AddItem(QStringLiteral("Error"));
    btnQGroup->AddItem(QStringLiteral("Error"));
    btnQGroup->SetOnButtonClicked(ButtonEvent(this, [this](int Index) { btnQGroupButtonClicked(Index); }));

    grpKvit = Make<TGroupBox>(this, pnlLeft, "grpKvit");
    grpKvit->SetCaption(QStringLiteral("Квитирование:"));
    grpKvit->SetBounds(5, 112, 160, 55);
    btnKvit = Make<TButton>(this, grpKvit, "btnKvit");
    btnKvit->SetCaption(QStringLiteral("Сквитировать"));
    btnKvit->SetBounds(10, 20, 140, 25);
}

void TKV61_frmTU::BuildRightPanel()
{
    pnlRigth = Make<TPanel>(this, this, "pnlRigth");
    pnlRigth->SetAlign(alClient);
    pnlRigth->SetBevelOuter(bvNone);
    pnlRigth->SetCaption(QString());
    grpKL = Make<TGroupBox>(this, pnlRigth, "grpKL");
    grpKL->SetCaption(QStringLiteral("KL"));
    grpKL->SetBounds(5, 5, 100, 60);
    // The group starts with no buttons; they come from SetKLCount.
    btnGroup = Make<TButtonGroup>(this, grpKL, "btnGroup");
    btnGroup->SetButtonWidth(cKLButtonWidth);
    btnGroup->SetButtonHeight(cKLButtonHeight);
    btnGroup->SetImages(il);
    btnGroup->SetBounds(8, 18, cKLButtonWidth, cKLButtonHeight);
    btnGroup->SetOnButtonClicked(ButtonEvent(this, [this](int Index) { btnGroupButtonClicked(Index); }));
}

// The connection, client and type info are set before Fill_TU_Regs, which needs them. The breaker
// captions are loaded separately from the form's captions because they come as one text split into
// items.
void TKV61_frmTU::Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon)
{
    if (KVLib && KVLib->Lang()) KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KV61Forms"), QStringLiteral("frmTU"), this);
    LoadQBtnCaption();
    DBAutoFill->SetDBConnection(DBCon);
    DBLetter->SetClient(MBClient);
    DBLetter->Regs()->SetMBTypeInfo(MBTypeInfo);
    Fill_TU_Regs();
}

// A null Info or a null map turns into null arguments for Init, and the base Fill_TU_Regs then
// does nothing for lack of a connection.
void TKV61_frmTU::InitForm(TKV61Common_Info* Info)
{
    TKV61_ModBusMap* map = Info ? Info->ModBusMap() : nullptr;
    Init(Info ? Info->Client : nullptr, map ? map->ti : nullptr, map ? map->DBCon : nullptr);
    // The test is relative to the form, so it gives the right answer even before the form itself
    // is shown, when isVisible would be false.
    if (!grpQ->isVisibleTo(this)) {
        // The groups below the breaker close up, as top-aligned groups do.
        const int shift = grpQ->Height() + (grpKvit->Top() - grpQ->Top() - grpQ->Height());
        // With the initial layout the shift is 105 + (112 - 5 - 105) = 107, which moves the
        // acknowledgement group from 112 to 5 and the oscillograph group from 170 to 63.
        for (TGroupBox* g : {grpKvit, grpOscil})
            g->SetTop(g->Top() - shift);
        SetClientHeight(grpOscil->Top() + grpOscil->Height() + grpOscil->Parent()->Top() + 5);
    }
}

void TKV61_frmTU::LoadQBtnCaption()
{
    const QString items =
        KVLib && KVLib->Lang()
            ? KVLib->Lang()->LangReadStr(QStringLiteral("KV61Forms"), QStringLiteral("frmTU"),
                                         QStringLiteral("btnQGroupCaptions"), QStringLiteral("Items"),
                                         QStringLiteral("Error"))
            : QStringLiteral("Error");
    // Splitting yields at least one part, even for an empty text, so constLast below has something
    // to return. With two buttons, "A|B|C" captions them A and B and ignores C.
    const QStringList parts = items.split(u'|');
    for (int i = 0; i < parts.size() && i < btnQGroup->Count(); ++i)
        btnQGroup->Item(i)->SetCaption(parts[i]);
    // A single text (no language row) captions every button.
    for (int i = int(parts.size()); i < btnQGroup->Count(); ++i)
        btnQGroup->Item(i)->SetCaption(parts.constLast());
}

void TKV61_frmTU::SetKLCount(int N)
{
    // The count starts at -1, so a first call with 0 still goes through.
    if (N == fKLCount) return;
    fKLCount = N;
    btnGroup->Items()->Clear();
    pnlRigth->SetAlign(alClient);
    grpKL->SetAlign(alNone);

    int cols = 0, rows = 0;
    GetKLColRowCount(cols, rows);
    // A descendant may fix either number; what it leaves at 0 is chosen here. For 13 relays this
    // gives 4 columns and 13 / 4 = 3 rows, and since 12 places are too few, the check below makes
    // it 4 rows. One extra row is enough because the remainder is smaller than the column count.
    if (cols <= 0) cols = N >= 20 ? 5 : N >= 12 ? 4 : N >= 9 ? 3 : 2;
    if (rows <= 0) rows = std::max(1, N / cols);
    if (cols * rows < N) ++rows;
    fKLCols = cols;
    fKLRows = rows;

    const int bw = btnGroup->ButtonWidth(), bh = btnGroup->ButtonHeight();
    // The left panel sets a minimum height: four rows need 30 * 4 + 20 = 140, but an oscillograph
    // group at 170 asks for 260, so 260 is used.
    SetClientHeight(std::max(bh * rows + 20, grpOscil->Top() + grpOscil->Height() + 10));
    SetClientWidth(pnlLeft->Width() + bw * cols + 20);
    const int frameW = grpKL->Width() - grpKL->ClientWidth();
    btnGroup->SetBounds(8, 18, bw * cols, bh * rows);
    grpKL->SetBounds(grpKL->Left(), grpKL->Top(), bw * cols + 16 + std::max(0, frameW), bh * rows + 26);

    // Relays count from 1 while button indexes count from 0. Without a caption from the
    // descendant, relay 3 becomes "KL03".
    for (int k = 1; k <= N; ++k) {
        QString caption = GetButtonCaption(k);
        if (caption.isEmpty()) caption = Format(QStringLiteral("KL%.2d"), {k});
        btnGroup->AddItem(TVclUtils::CenterCaptionByFont(grpKL->Font(), caption, bw - 25, false), -1);
    }
}

void TKV61_frmTU::SetQStatus(TQStatus Value)
{
    if (Value == fQState) return;
    fQState = Value;
    SetQImg(Value);
}

// Changes only the picture and its recorded resource name; fQState keeps its value, so SetQStatus
// is the call that changes the state.
void TKV61_frmTU::SetQImg(TQStatus Status)
{
    fQImgResName = QResName(Status);
    QImage image;
    TKVImages::GetResource(&image, fQImgResName);
    imgQ->Picture()->SetImage(image);
}

bool TKV61_frmTU::GetBtnQOnOffState(int Index) const
{
    TGrpButtonItem* item = btnQGroup->Item(Index);
    return item && item->ImageIndex() == 1;
}

void TKV61_frmTU::SetBtnQOnOffState(int Index, bool Value)
{
    if (TGrpButtonItem* item = btnQGroup->Item(Index)) item->SetImageIndex(Value ? 1 : 0);
}

// The press is remembered even when the relay takes no command. Index 7 is relay 8, which the base
// EnableKLNumber refuses.
void TKV61_frmTU::btnGroupButtonClicked(int Index)
{
    fHotIndex = Index;
    if (EnableKLNumber(Index + 1)) SendComandKL(Index + 1, false);
}

// Passes on the state shown at the moment of the press and leaves the picture as it is; a changed
// state has to come through SetBtnQOnOffState.
void TKV61_frmTU::btnQGroupButtonClicked(int Index)
{
    SendComandQ(Index, GetBtnQOnOffState(Index));
}

void TKV61_frmTU::ShowGroupButtonFeedBack(int)
{
    TWinUtils::ExecuteProcInThread([] {}, 0);
}

void TKV61_frmTU::Fill_TU_Regs()
{
    // Without a database connection there is nothing to fill from, so the call is skipped.
    if (DBAutoFill->DBConnection()) DBAutoFill->FillRegs();
}

void TKV61_frmTU::FirstActive()
{
    Fill_TU_Regs();
}

// KVUpdate ends here as well, so a show, a manual update and an automatic one all read the same
// registers. Without a client nothing is read.
void TKV61_frmTU::KVAutoUpdate()
{
    if (DBLetter->Client()) DBLetter->ReadAllRegs();
}

void TKV61_frmTU::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    Guarded([this] { KVUpdate(); });
}
