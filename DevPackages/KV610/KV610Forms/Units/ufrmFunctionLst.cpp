/*
 * Lays out a function list with a button panel below it and the selected item's page to its right,
 * and switches all items off on request. Selecting an item hands its data module to the page and
 * then fits the frame to the page's size. The static helpers produce packed index ranges and
 * numbered names.
 */
#include "ufrmFunctionLst.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uDM.h"
#include "uKVLib.h"
#include "uKVPassword.h"
#include "uLanguage.h"
#include "uMBLetters.h"
#include "ufrmFunctionPage.h"

namespace {

QString OffText(const QString& Name)
{
    if (!KVLib || !KVLib->Lang()) return QStringLiteral("Error");
    return KVLib->Lang()->LangReadStr(QStringLiteral("KV610Forms"), QStringLiteral("TfrmFunctionLst"),
                                      QStringLiteral("OffConfirm"), Name, QStringLiteral("Error"));
}

} // namespace

TfrmFunctionLst::TfrmFunctionLst(QObject* AOwner) : TlstFrame(AOwner)
{
    setMinimumSize(200, 250);
    lst->SetAlign(alNone);
    lst->SetBounds(0, 0, 110, 193);
    pnlBtn = new TPanel(this);
    pnlBtn->SetName(QStringLiteral("pnlBtn"));
    pnlBtn->SetParent(this);
    pnlBtn->SetBevelOuter(bvNone);
    pnlBtn->SetCaption(QString());
    pnlBtn->SetBounds(0, 193, 110, 41);
    btnOffAll = new TButton(this);
    btnOffAll->SetName(QStringLiteral("btnOffAll"));
    btnOffAll->SetParent(pnlBtn);
    btnOffAll->SetCaption(QStringLiteral("Откл. все"));
    btnOffAll->SetBounds(3, 5, 104, 31);
    btnOffAll->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { btnOffAllClick(); }); }));
    if (KVLib && KVLib->Lang())
        KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KV610Forms"), QStringLiteral("TfrmFunctionLst"), this);
    PlaceButtons();
}

TfrmFunctionLst::~TfrmFunctionLst()
{
    // The page goes first: it refers to the items' data modules.
    delete fPage.data();
}

TfrmFunctionPage* TfrmFunctionLst::frmFunctionPage() const
{
    return fPage;
}

// Null is passed on as the page and nothing is placed.
void TfrmFunctionLst::SetfrmKLPage(TfrmFunctionPage* Value)
{
    fPage = Value;
    SetPage(Value);
    if (!Value) return;
    Value->SetParent(this);
    Value->SetLeft(lst->Left() + lst->Width());
    Value->SetTop(0);
}

void TfrmFunctionLst::ItemChange(TlstFrame* Sender, int ItemIndex)
{
    // The page gets the new data module before the base handler runs; the frame is sized
    // afterwards, from the page's resulting dimensions.
    if (fPage) fPage->SetDM(GetItemDM(ItemIndex));
    TlstFrame::ItemChange(Sender, ItemIndex);
    if (!fPage) return;
    SetWidth(lst->Width() + fPage->Width());
    SetHeight(fPage->Height());
    PlaceButtons();
}

void TfrmFunctionLst::resizeEvent(QResizeEvent* e)
{
    TlstFrame::resizeEvent(e);
    PlaceButtons();
}

void TfrmFunctionLst::PlaceButtons()
{
    // A frame 234 high with the 41 high panel leaves 193 for the list, and the panel starts at
    // 193. A frame lower than the panel gives the list height 0, not a negative one.
    lst->SetHeight(std::max(0, Height() - pnlBtn->Height()));
    pnlBtn->SetTop(lst->Top() + lst->Height());
    pnlBtn->SetWidth(lst->Width());
}

void TfrmFunctionLst::pnlMainDemention()
{
    if (!fPage) return;
    fPage->SetLeft(lst->Left() + lst->Width());
    fPage->SetTop(5);
    fPage->SetWidth(Width() - fPage->Left());
    fPage->SetHeight(Height());
}

void TfrmFunctionLst::btnOffAllClick()
{
    if (!KVPassword) throw Exception(QStringLiteral("KVPasword not assigned"));
    if (MessageBox(OffText(QStringLiteral("Question")), OffText(QStringLiteral("Caption")),
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // The password is asked for only after the confirmation, and only when access is not already
    // open.
    if (Access() || KVPassword->EnterPassword()) OffAll();
}

// Asks for neither confirmation nor password; btnOffAllClick does that before calling.
void TfrmFunctionLst::OffAll()
{
    Tdm* last = nullptr;
    for (int i = 0; i < Count(); ++i) {
        Tdm* dm = GetItemDM(i);
        if (!dm) continue;
        TMBRegs* regs = dm->DBLetter->Regs();
        for (int r = 0; r < regs->Count(); ++r)
            regs->GetItem(r)->DataToMin();
        dm->DBLetter->WriteAllRegs();
        last = dm;
    }
    KVUpdate();
    // Sent once, after the writes of all items were issued, through the last item's client. With
    // no item nothing is sent.
    if (last && last->DBLetter->Client()) last->DBLetter->Client()->ConfirmComandKV610();
}

// Start 1, Step 8, Count 2 gives the ranges 1 to 8 and 9 to 16, packed as 0x00080001 and
// 0x00100009. Only the low 16 bits of an index are kept, so indexes must not exceed 65535.
TIntegerDynArray TfrmFunctionLst::MakeBoundsArray(int Start, int Step, int Count)
{
    TIntegerDynArray result;
    for (int k = 0; k < Count; ++k) {
        const int first = Start + k * Step;
        const int last = Start + (k + 1) * Step - 1;
        result << int((std::uint32_t(last & 0xFFFF) << 16) | std::uint32_t(first & 0xFFFF));
    }
    return result;
}

// "KL#_Func" with MaskChar "#", Start 3 and Count 2 gives "KL3_Func" and "KL4_Func". A mask
// without MaskChar is repeated unchanged Count times.
TStringDynArray TfrmFunctionLst::MakeSymbolArray(const QString& Mask, int Start, int Count, QChar MaskChar)
{
    TStringDynArray result;
    const qsizetype at = Mask.indexOf(MaskChar);
    for (int k = 0; k < Count; ++k)
        result << (at < 0 ? Mask : Mask.left(at) + QString::number(Start + k) + Mask.mid(at + 1));
    return result;
}
