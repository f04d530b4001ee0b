/*
 * Keeps a tree of channels and a phasor chart in step. Each node carries a TChanelInfo, and the
 * channel's Name is also the key of its arrow, so showing, hiding, recolouring and new values all
 * reach the chart by that name. AddChanel checks a child channel's registers against the letter,
 * so the letter has to be filled before such channels are declared. PCUpdate starts a read; its
 * completion runs TreeNodeInfo, which carries the register values to the leaves and arrows.
 */
#include "KV61/KV61Forms/Measurement/uKV61_frmChart.h"

#include "KV61/KV61Forms/uKV61_frmRoundChart.h"

#include "AdvTreeView.h"
#include "Buttons.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "Format.h"
#include "QBPanel.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uDBAutoFill.h"
#include "uDM.h"

#include <memory>

namespace KV61 {

namespace frmChart_impl {

// The overload picks the no-value mark by argument type, so a ValueRe result has to stay a double
// and a ValueInt result a 32-bit integer; a conversion in between would compare with the wrong
// mark.
bool HasValue(double Value)
{
    return Value != TRegValue::NoReal;
}

bool HasValue(std::int32_t Value)
{
    return Value != TRegValue::NoInt;
}

} // namespace frmChart_impl

TKV61_frmChart::TKV61_frmChart(QObject* AOwner, TfrmRoundChart* Chart)
    : TChanelTreeForm(AOwner, QStringLiteral("Канал"), QStringLiteral("Значение"))
{
    SetName(QStringLiteral("KV61_frmChart"));
    SetCaption(QStringLiteral("Диаграмма"));
    SetHint(QStringLiteral("Векторная диаграмма измереных значений"));
    SetColor(clWhite);
    Font()->SetName(QStringLiteral("Tahoma"));
    Font()->SetHeight(-11);
    SetClientWidth(669);
    SetClientHeight(445);

    DM = new Tdm(this);
    // UpdateLeaf can raise, so the work runs inside Guarded instead of directly in the letter's
    // callback.
    DM->DBLetter->OnReadAllRegs = [this](TMBLetter*) { Guarded([this] { TreeNodeInfo(); }); };

    frmRoundChart = Chart ? Chart : new TfrmRoundChart(this);
    // setParent hands Qt ownership of the frame to the window, also for one passed in by the
    // caller; SetParent only places it on the panel.
    frmRoundChart->setParent(this);
    frmRoundChart->SetParent(pnlChart);
    frmRoundChart->SetAlign(alClient);
    ClearAllChanelInfo();
}

TKV61_frmChart::~TKV61_frmChart()
{
    // The handler captures this, so it is detached before the channels are torn down; a read
    // completing later must not reach the window.
    DM->DBLetter->OnReadAllRegs = nullptr;
    ClearAllChanelInfo();
}

void TKV61_frmChart::Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon)
{
    DM->Init(MBClient, MBTypeInfo, DBCon);
}

// This version ignores the code, which is there for overrides. A default text without a percent
// sign is returned as it stands and the item is dropped.
QString TKV61_frmChart::ErrorText(const QString&, const QString& Default, const QString& Item)
{
    return Default.contains(u'%') ? Format(Default, {Item}) : Default;
}

TChanelInfo* TKV61_frmChart::CreateClearChanelInfo()
{
    return new TChanelInfo();
}

// The cast is unchecked, so nothing but a TChanelInfo may be stored as a node's data object.
TChanelInfo* TKV61_frmChart::InfoOf(const TAdvTreeViewNode* Node)
{
    return Node ? static_cast<TChanelInfo*>(Node->DataObject()) : nullptr;
}

void TKV61_frmChart::AddParentChanel(const QString& ChanelCaption, TChanelType ChanelType)
{
    TChanelInfo* info = CreateClearChanelInfo();
    info->Name = ChanelCaption;
    info->ChanelType = ChanelType;
    AddChanel(info, QString(), true);
}

// ValueOnly and the four ArrowName fields keep their defaults here, so an arrow made this way
// starts at the centre. A channel that needs them has to be filled in by the caller and passed to
// AddChanel.
void TKV61_frmChart::AddChildeChanel(const QString& ChanelCaption, const QString& ParentCaption,
                                     const QString& ValueRegName, const QString& AngleRegName, TColor ChanelColor,
                                     TChanelType ChanelType)
{
    TChanelInfo* info = CreateClearChanelInfo();
    info->Name = ChanelCaption;
    info->ValueRegName = ValueRegName;
    info->AngleRegName = AngleRegName;
    info->ChanelColor = ChanelColor;
    info->ChanelType = ChanelType;
    AddChanel(info, ParentCaption, false);
}

TMBReg* TKV61_frmChart::LetterReg(const QString& Name) const
{
    return DM->DBLetter->Regs()->GetItemByName(Name);
}

bool TKV61_frmChart::LetterHolds(const QString& Name) const
{
    return LetterReg(Name) != nullptr;
}

void TKV61_frmChart::AddChanel(TChanelInfo* ChanelInfo, const QString& TreeParentName, bool HaveNode)
{
    // Ownership is taken before the first check, so each raise below frees the channel. The raw
    // pointer stays usable after release because the node then holds the same object.
    std::unique_ptr<TChanelInfo> owned(ChanelInfo);
    if (!ChanelInfo) return;
    TAdvTreeViewNode* parent = nullptr;
    if (HaveNode) {
        if (!TreeParentName.isEmpty()) {
            parent = NodeByText(TreeParentName);
            if (!parent) throw Exception(ErrorText(QStringLiteral("eNotInTree"), QStringLiteral("Node with name %s not in treeview"), TreeParentName));
        }
    } else if (!TreeParentName.isEmpty()) {
        parent = NodeByText(TreeParentName);
        if (!parent) throw Exception(ErrorText(QStringLiteral("eNotParrentTree"), QStringLiteral("Tree parent node with name %s not exist"), TreeParentName));
        if (!InfoOf(parent))
            throw Exception(ErrorText(QStringLiteral("eEmptyDataTree"), QStringLiteral("Tree node (%s) data is empty"), TreeParentName));
        // A missing register is reported while the channel is being declared, not at the first
        // read. The ArrowName registers are not looked up here; UpdateLeaf raises if one of them
        // is absent.
        if (!LetterHolds(ChanelInfo->ValueRegName))
            throw Exception(ErrorText(QStringLiteral("eNotRegLetter"), QStringLiteral("Reg with name %s, not in Letters"),
                                      ChanelInfo->ValueRegName));
        // A channel without an angle register keeps its first arrow; one that names it must have it.
        if (!ChanelInfo->AngleRegName.isEmpty() && !LetterHolds(ChanelInfo->AngleRegName))
            throw Exception(ErrorText(QStringLiteral("eNotARegLetter"), QStringLiteral("Reg with name %s, not in Letters"),
                                      ChanelInfo->AngleRegName));
    }
    // The tree is touched only after the checks have passed, so a rejected channel leaves no
    // half-made node.
    TAdvTreeViewNode* node = tree->AddNode(parent);
    node->SetDataObject(owned.release());
    node->SetText(0, ChanelInfo->Name);
    node->SetCheckable(0, true);
    // The box starts checked to match the arrow added below.
    node->SetChecked(0, true);
    if (HaveNode) return;
    // The channels' values are what the window is for: their group stands open.
    if (parent) parent->SetExpanded(true);
    node->SetIcon(0, ColorIcon(ChanelInfo->ChanelColor));
    node->SetText(1, QStringLiteral("0 < 0"));
    // A value-only channel has no direction to draw.
    if (ChanelInfo->IsValueOnly()) return;
    if (ChanelInfo->ChanelType == ctU)
        frmRoundChart->AddUArrow(ChanelInfo->Name, ChanelInfo->ChanelColor);
    else if (ChanelInfo->ChanelType == ctI)
        frmRoundChart->AddIArrow(ChanelInfo->Name, ChanelInfo->ChanelColor);
}

void TKV61_frmChart::ClearAllChanelInfo()
{
    DM->ClearAll();
    // The nodes hold plain pointers, so the channels are deleted while the tree can still be
    // walked, and each pointer is cleared so that none dangles until ClearNodes.
    EnumTreeNodes([](TAdvTreeViewNode* Node) {
        delete InfoOf(Node);
        Node->SetDataObject(nullptr);
    });
    tree->ClearNodes();
    // The arrows went with their channels.
    frmRoundChart->ClearAllArrow();
}

void TKV61_frmChart::PCUpdate()
{
    TMBLetter* letter = DM->DBLetter;
    // Without a client nothing is read. A refresh that comes while registers are still outstanding
    // is dropped, not queued; the next one tries again.
    if (letter->Client() && letter->ChekAllRegsResive()) letter->ReadAllRegs();
}

void TKV61_frmChart::TreeNodeInfo()
{
    EnumTreeNodes([this](TAdvTreeViewNode* Node) {
        if (Node->Count() == 0) UpdateLeaf(Node);
    });
    // One repaint after all leaves are updated, so the chart shows the values of a single read
    // together.
    frmRoundChart->Invalidate();
}

void TKV61_frmChart::UpdateLeaf(TAdvTreeViewNode* Node)
{
    using frmChart_impl::HasValue;
    const TChanelInfo* info = InfoOf(Node);
    if (!info) throw Exception(ErrorText(QStringLiteral("eEmptyDataTree"), QStringLiteral("Tree node (%s) data is empty"), Node->Text(0)));
    // A group without children also counts as a leaf in TreeNodeInfo; its empty value register
    // ends the update here.
    if (info->ValueRegName.isEmpty() || info->ChanelType == ctNone) return;
    if (info->AngleRegName.isEmpty() && !info->IsValueOnly()) return;
    auto reg = [this](const QString& Name) {
        TMBReg* r = LetterReg(Name);
        if (!r) throw Exception(ErrorText(QStringLiteral("eNotRegInList"), QStringLiteral("Reg with name %s not in reg list"), Name));
        return r;
    };
    if (info->IsValueOnly()) {
        // A magnitude without an angle register: the value alone, no arrow.
        const double value = reg(info->ValueRegName)->ValueRe();
        Node->SetText(1, !Node->Checked(0) ? QStringLiteral("-")
                         : HasValue(value) ? Format(QStringLiteral("%.2f < %s"), {value, QStringLiteral("-")})
                                           : QStringLiteral("- < -"));
        return;
    }
    TMBReg* valueReg = reg(info->ValueRegName);
    TMBReg* angleReg = reg(info->AngleRegName);
    const double value = valueReg->ValueRe();
    const std::int32_t angle = angleReg->ValueInt();
    // ArrowNameFromValue alone decides between an arrow from the centre and one between two
    // points. In both cases the text further down comes from ValueRegName and AngleRegName.
    if (info->ArrowNameFromValue.isEmpty()) {
        // A value the relay did not give leaves the arrow where it was: the chart's maxima would
        // otherwise follow the no-value marks.
        if (HasValue(value) && HasValue(angle)) {
            if (info->ChanelType == ctU)
                frmRoundChart->NewUValue(info->Name, value, angle);
            else if (info->ChanelType == ctI)
                frmRoundChart->NewIValue(info->Name, value, angle);
        }
    } else {
        const double fromValue = reg(info->ArrowNameFromValue)->ValueRe();
        const std::int32_t fromAngle = reg(info->ArrowNameFromAngle)->ValueInt();
        const double toValue = reg(info->ArrowNameToValue)->ValueRe();
        const std::int32_t toAngle = reg(info->ArrowNameToAngle)->ValueInt();
        // All four numbers are needed; with one end unknown the arrow keeps its last position.
        if (HasValue(fromValue) && HasValue(fromAngle) && HasValue(toValue) && HasValue(toAngle)) {
            if (info->ChanelType == ctU)
                frmRoundChart->NewBetwenUValue(fromValue, fromAngle, toValue, toAngle, info->Name);
            else if (info->ChanelType == ctI)
                frmRoundChart->NewBetwenIValue(fromValue, fromAngle, toValue, toAngle, info->Name);
        }
    }
    // For 57.74 at 120 the text is "57.74 < 120"; without the angle "57.74 < -", without the value
    // "- < 120", with neither "- < -". An unchecked channel shows "-" whatever was read.
    QString text;
    if (!Node->Checked(0))
        text = QStringLiteral("-");
    else if (!HasValue(angle))
        text = HasValue(value) ? Format(QStringLiteral("%.2f < %s"), {value, QStringLiteral("-")})
                               : QStringLiteral("- < -");
    else if (!HasValue(value))
        text = Format(QStringLiteral("- < %d"), {angle});
    else
        text = Format(QStringLiteral("%.2f < %d"), {value, angle});
    Node->SetText(1, text);
}

// Hiding deletes the arrow and showing adds it anew with the channel's current colour, so a colour
// chosen while it was hidden takes effect. Afterwards the reset button of the same quantity is
// clicked, leaving the other quantity alone.
void TKV61_frmChart::ShowArrow(TChanelInfo* Info, bool Show)
{
    if (!Info || Info->IsValueOnly()) return;
    if (!Show)
        frmRoundChart->DeleteArrow(Info->Name);
    else if (Info->ChanelType == ctU)
        frmRoundChart->AddUArrow(Info->Name, Info->ChanelColor);
    else if (Info->ChanelType == ctI)
        frmRoundChart->AddIArrow(Info->Name, Info->ChanelColor);
    if (Info->ChanelType == ctU)
        frmRoundChart->btnResetU->Click();
    else if (Info->ChanelType == ctI)
        frmRoundChart->btnResetI->Click();
}

// Checking a leaf brings its arrow back at once, but the text stays "-" until the next completed
// read writes it.
void TKV61_frmChart::SetNodeChecked(TAdvTreeViewNode* Node, bool Checked)
{
    Node->SetChecked(0, Checked);
    // A group carries no arrow of its own.
    if (Node->Count() > 0) return;
    ShowArrow(InfoOf(Node), Checked);
    if (!Checked) Node->SetText(1, QStringLiteral("-"));
}

// A group passes its state to its direct children only; a nested group would get its box set
// without its own children following.
void TKV61_frmChart::NodeCheckChanged(TAdvTreeViewNode* Node, bool Checked)
{
    if (!Node) return;
    if (Node->Count() > 0) {
        for (int i = 0; i < Node->Count(); ++i)
            SetNodeChecked(Node->Child(i), Checked);
        return;
    }
    // Only the parent's box is set. Going through the group branch instead would show the hidden
    // siblings as well. Unchecking a child leaves the parent as it is.
    if (Checked)
        if (TAdvTreeViewNode* parent = Node->Parent()) parent->SetChecked(0, true);
    SetNodeChecked(Node, Checked);
}

void TKV61_frmChart::SetAllChecked(bool Checked)
{
    // The walk visits every node, so nested groups need no recursion here.
    EnumTreeNodes([this, Checked](TAdvTreeViewNode* Node) { SetNodeChecked(Node, Checked); });
}

void TKV61_frmChart::NodeDblClick(TAdvTreeViewNode* Node)
{
    if (!Node || Node->Count() > 0) return;
    TChanelInfo* info = InfoOf(Node);
    if (!info) throw Exception(ErrorText(QStringLiteral("eChNotAssigned"), QStringLiteral("Chanel info not assigned"), Node->Text(0)));
    // The choice is made on a copy, so a declined dialog leaves the channel's colour unchanged.
    TColor color = info->ChanelColor;
    if (!AskNodeColor(Node, color)) return;
    info->ChanelColor = color;
    frmRoundChart->ChangeArrowColor(info->Name, color);
}

} // namespace KV61
