#include "ufrmMoveItems.h"

#include "Exception.h"
#include "ExtCtrls.h"
#include "Format.h"
#include "MessageBoxService.h"
#include "StdCtrlsExt.h"
#include "SysUtils.h"
#include "TStrings.h"
#include "uDialogControls.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <memory>
#include <utility>
#include <vector>

namespace ufrmMoveItems_impl {

void ShowNotEqualCount()
{
    Application()->MessageBox(QStringLiteral("Not equal count"), Application()->Title(), MB_OK);
}

// Every line "d=s" as a pair; a line that is not two integers raises the conversion error, so
// nothing is changed by a list with a bad line.
std::vector<std::pair<int, int>> ParseArList(const TStrings* ArList)
{
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < ArList->Count(); ++i) {
        const QString line = ArList->Strings(i);
        const qsizetype eq = line.indexOf(u'=');
        const int d = StrToInt(Trim(eq < 0 ? line : line.left(eq)));
        const int s = StrToInt(Trim(eq < 0 ? QString() : line.mid(eq + 1)));
        pairs.emplace_back(d, s);
    }
    return pairs;
}

// A button of the column on the right at Top.
TButton* AddButton(TForm* Owner, TWinControl* Parent, const QString& Name, const QString& Caption, int Top)
{
    return uDialogControls::AddButton(Owner, Parent, Name, Caption, 16, Top, 150, 27);
}

// The dual-list dialog: items move between the two sides with the arrow buttons.
class TDualListDialog : public TForm
{
public:
    TDualListDialog()
    {
        SetCaption(QStringLiteral("Arrange"));
        SetClientWidth(460);
        SetClientHeight(360);
        Left = MakeList(QStringLiteral("lbxLeft"), 8);
        Right = MakeList(QStringLiteral("lbxRight"), 262);
        auto* toRight = MakeButton(QStringLiteral(">"), 60);
        auto* toLeft = MakeButton(QStringLiteral("<"), 100);
        toRight->SetOnClick(TNotifyEvent([this](QObject*) { MoveSelected(Left, Right); }));
        toLeft->SetOnClick(TNotifyEvent([this](QObject*) { MoveSelected(Right, Left); }));
        auto* ok = MakeButton(QStringLiteral("OK"), 300);
        ok->SetModalResult(mrOk);
        ok->SetDefault(true);
        auto* cancel = MakeButton(QStringLiteral("Cancel"), 330);
        cancel->SetModalResult(mrCancel);
    }

    TListBox* Left;
    TListBox* Right;

private:
    TListBox* MakeList(const QString& Name, int X)
    {
        auto* l = new TListBox(this);
        l->SetName(Name);
        l->SetParent(this);
        l->SetBounds(X, 8, 190, 340);
        return l;
    }
    TButton* MakeButton(const QString& Caption, int Y)
    {
        auto* b = new TButton(this);
        b->SetParent(this);
        b->SetCaption(Caption);
        b->SetBounds(205, Y, 50, 25);
        return b;
    }
    static void MoveSelected(TListBox* From, TListBox* To)
    {
        const int i = From->ItemIndex();
        if (i < 0) return;
        To->Items()->Add(From->Items()->Strings(i));
        From->Items()->Delete(i);
        From->SetItemIndex(std::min(i, From->Count() - 1));
    }
};

} // namespace ufrmMoveItems_impl

TfrmMoveItems::TfrmMoveItems(QObject* AOwner) : TForm(AOwner)
{
    using namespace ufrmMoveItems_impl;
    SetCaption(QStringLiteral("frmMoveItems"));
    SetClientWidth(764);
    SetClientHeight(453);
    pnlControls = new TPanel(this);
    pnlControls->SetName(QStringLiteral("pnlControls"));
    pnlControls->SetParent(this);
    pnlControls->SetShowCaption(false);
    pnlControls->SetWidth(183);
    pnlControls->SetAlign(alRight);
    gbxSrc = new TGroupBox(this);
    gbxSrc->SetName(QStringLiteral("gbxSrc"));
    gbxSrc->SetParent(this);
    gbxSrc->SetCaption(QStringLiteral("Src"));
    gbxSrc->SetWidth(169);
    gbxSrc->SetAlign(alLeft);
    lbxSrc = new TListBox(this);
    lbxSrc->SetName(QStringLiteral("lbxSrc"));
    lbxSrc->SetParent(gbxSrc);
    lbxSrc->SetAlign(alClient);
    lbxSrc->SetDragMode(dmAutomatic);
    gbxDst = new TGroupBox(this);
    gbxDst->SetName(QStringLiteral("gbxDst"));
    gbxDst->SetParent(this);
    gbxDst->SetCaption(QStringLiteral("Dst"));
    gbxDst->SetWidth(212);
    gbxDst->SetAlign(alLeft);
    lbxDst = new TListBox(this);
    lbxDst->SetName(QStringLiteral("lbxDst"));
    lbxDst->SetParent(gbxDst);
    lbxDst->SetAlign(alClient);
    lbxDst->SetDragMode(dmAutomatic);
    gbxArList = new TGroupBox(this);
    gbxArList->SetName(QStringLiteral("gbxArList"));
    gbxArList->SetParent(this);
    gbxArList->SetCaption(QStringLiteral("Ar. List"));
    gbxArList->SetAlign(alClient);
    meArList = new TMemo(this);
    meArList->SetName(QStringLiteral("meArList"));
    meArList->SetParent(gbxArList);
    meArList->SetAlign(alClient);

    btnPasteDstList = AddButton(this, pnlControls, QStringLiteral("btnPasteDstList"), QStringLiteral("Paste DstList"), 16);
    btnPasteDstList->SetOnClick(TNotifyEvent([this](QObject*) { PasteDstList(); }));
    btnArrange = AddButton(this, pnlControls, QStringLiteral("btnArrange"), QStringLiteral("Arrange..."), 52);
    btnArrange->SetOnClick(TNotifyEvent([this](QObject*) { ArrangeItems(); }));
    btnDetectArList = AddButton(this, pnlControls, QStringLiteral("btnDetectArList"), QStringLiteral("Detect Ar. List"), 88);
    btnDetectArList->SetOnClick(TNotifyEvent([this](QObject*) { DetectArList(); }));
    btnSaveArList = AddButton(this, pnlControls, QStringLiteral("btnSaveArList"), QStringLiteral("Save Ar. List"), 124);
    btnSaveArList->SetEnabled(false);
    btnLoadArList = AddButton(this, pnlControls, QStringLiteral("btnLoadArList"), QStringLiteral("Load Ar. List"), 160);
    btnLoadArList->SetEnabled(false);
    btnApplyArList = AddButton(this, pnlControls, QStringLiteral("btnApplyArList"), QStringLiteral("Apply Ar. List"), 196);
    btnApplyArList->SetEnabled(false);
    btnApplyArList->SetOnClick(TNotifyEvent([this](QObject*) { ApplyArList(); }));
    cbxAutoApply = new TCheckBox(this);
    cbxAutoApply->SetName(QStringLiteral("cbxAutoApply"));
    cbxAutoApply->SetParent(pnlControls);
    cbxAutoApply->SetCaption(QStringLiteral("Apply after Load"));
    cbxAutoApply->SetBounds(16, 232, 150, 17);
    btnTestArList = AddButton(this, pnlControls, QStringLiteral("btnTestArList"), QStringLiteral("Test Ar. List"), 260);
    btnTestArList->SetOnClick(TNotifyEvent([this](QObject*) { TestArList(); }));
    cbxUseSrcList = new TCheckBox(this);
    cbxUseSrcList->SetName(QStringLiteral("cbxUseSrcList"));
    cbxUseSrcList->SetParent(pnlControls);
    cbxUseSrcList->SetCaption(QStringLiteral("Use SrcList"));
    cbxUseSrcList->SetBounds(16, 296, 150, 17);
    btnOK = AddButton(this, pnlControls, QStringLiteral("btnOK"), QStringLiteral("OK"), 370);
    uDialogControls::MakeOkButton(btnOK);
    btnCancel = AddButton(this, pnlControls, QStringLiteral("btnCancel"), QStringLiteral("Cancel"), 406);
    uDialogControls::MakeCancelButton(btnCancel);
}

bool TfrmMoveItems::MoveListItems(TStrings* SrcList, TStrings* ArList)
{
    auto form = std::make_unique<TfrmMoveItems>(nullptr);
    form->ShowMoveItemsDlg(SrcList);
    if (form->ShowModal() != mrOk) return false;
    if (ArList) ArList->Assign(*form->meArList->Lines());
    return true;
}

void TfrmMoveItems::ShowMoveItemsDlg(TStrings* SrcList)
{
    if (SrcList) lbxSrc->Items()->Assign(*SrcList);
    if (lbxSrc->Count() > 0) lbxSrc->SetItemIndex(0);
    lbxDst->Clear();
}

void TfrmMoveItems::ArrangeItems()
{
    ufrmMoveItems_impl::TDualListDialog dialog;
    dialog.Left->Items()->Assign(*lbxSrc->Items());
    if (dialog.ShowModal() == mrOk) lbxDst->Items()->Assign(*dialog.Right->Items());
}

void TfrmMoveItems::PasteDstList()
{
    lbxDst->Items()->SetText(QGuiApplication::clipboard()->text());
}

void TfrmMoveItems::DetectArList()
{
    const TStrings* src = lbxSrc->Items();
    const TStrings* dst = lbxDst->Items();
    if (src->Count() != dst->Count()) {
        ufrmMoveItems_impl::ShowNotEqualCount();
        return;
    }
    TStringList lines;
    bool allFound = true;
    for (int d = 0; d < dst->Count(); ++d) {
        const int s = src->IndexOf(dst->Strings(d));
        if (s < 0) {
            allFound = false;
            continue;
        }
        lines.Add(Format(QStringLiteral("%d=%d"), {d, s}));
    }
    meArList->Lines()->Assign(lines);
    btnSaveArList->SetEnabled(allFound);
    btnApplyArList->SetEnabled(allFound);
}

void TfrmMoveItems::ApplyArList()
{
    const TStrings* src = lbxSrc->Items();
    TStrings* ar = meArList->Lines();
    if (ar->Count() != src->Count()) {
        ufrmMoveItems_impl::ShowNotEqualCount();
        return;
    }
    const auto pairs = ufrmMoveItems_impl::ParseArList(ar);
    // Built aside, so a line pointing outside the lists leaves the destination as it was.
    TStringList built;
    for (const auto& [d, s] : pairs) {
        if (s < 0 || s >= src->Count()) throw Exception::ListIndexError(s);
        if (d < 0 || d > built.Count()) throw Exception::ListIndexError(d);
        built.Insert(d, src->Strings(s));
    }
    lbxDst->Items()->Assign(built);
}

void TfrmMoveItems::TestArList()
{
    ArrangeList(cbxUseSrcList->Checked() ? lbxSrc->Items() : lbxDst->Items(), meArList->Lines());
}

void ArrangeList(TStrings* List, TStrings* ArList)
{
    if (!List || !ArList) return;
    if (List->Count() != ArList->Count()) {
        ufrmMoveItems_impl::ShowNotEqualCount();
        return;
    }
    const auto pairs = ufrmMoveItems_impl::ParseArList(ArList);
    TStringList copy;
    copy.Assign(*List);
    List->BeginUpdate();
    for (const auto& [d, s] : pairs) {
        if (s < 0 || s >= copy.Count() || d < 0 || d >= List->Count()) continue;
        const int at = List->IndexOf(copy.Strings(s));
        if (at >= 0) List->Move(at, d);
    }
    List->EndUpdate();
}
