#include "KV61RT/uKV61RT_frmChart.h"

#include "AdvTreeView.h"
#include "Exception.h"
#include "ExtCtrlsExt.h"
#include "Format.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/uKV61RT_frmRoundChart.h"
#include "Menus.h"
#include "QBPanel.h"
#include "uKVLib.h"

#include <QPixmap>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace KV61RT {

namespace frmChart_impl {

QString ColumnTitle(const QString& Key, const char* Default)
{
    const QString title = KVLib ? KVLib->LangStrFunc(QStringLiteral("ColumnCaption"), Key) : QString();
    return title.isEmpty() ? QString::fromLatin1(Default) : title;
}

} // namespace frmChart_impl

TKV61RT_frmChart::TKV61RT_frmChart(QObject* AOwner)
    : TChanelTreeForm(AOwner, frmChart_impl::ColumnTitle(QStringLiteral("Channel"), "ChanelName"),
                      frmChart_impl::ColumnTitle(QStringLiteral("Value"), "ChanelValue"))
{
    SetName(QStringLiteral("KV61RT_frmChart"));
    SetCaption(QStringLiteral("Диаграмма"));
    SetHint(QStringLiteral("Векторная диаграмма измереных значений"));
    SetColor(clWhite);
    SetBounds(0, 0, 700, 420);

    frmRoundChart = new TfrmRoundChart(this);
    frmRoundChart->SetParent(pnlChart);
    frmRoundChart->SetAlign(alClient);
}

TKV61RT_frmChart::~TKV61RT_frmChart()
{
    ClearAllChanelInfo();
}

TChanelInfo* TKV61RT_frmChart::CreateClearChanelInfo()
{
    return new TChanelInfo();
}

TChanelInfo* TKV61RT_frmChart::InfoOf(const TAdvTreeViewNode* Node)
{
    return Node ? static_cast<TChanelInfo*>(Node->DataObject()) : nullptr;
}

void TKV61RT_frmChart::AddParentChanel(const QString& ChanelCaption, TChanelType ChanelType,
                                       bool ChannelActive)
{
    TChanelInfo* info = CreateClearChanelInfo();
    info->Name = ChanelCaption;
    info->ChanelType = ChanelType;
    info->IsParent = true;
    info->Active = ChannelActive;
    AddChanel(info, QString(), true);
}

void TKV61RT_frmChart::AddChildChanel(TChanelInfo*& ChanelInfo, const QString& ChanelCaption,
                                      const QString& ParentCaption, const QString& ValueRegName,
                                      const QString& AngleRegName, TColor ChanelColor, TChanelType ChanelType,
                                      bool ChannelActive)
{
    ChanelInfo = CreateClearChanelInfo();
    ChanelInfo->Name = ChanelCaption;
    ChanelInfo->ValueRegName = ValueRegName;
    ChanelInfo->AngleRegName = AngleRegName;
    ChanelInfo->ChanelColor = ChanelColor;
    ChanelInfo->ChanelType = ChanelType;
    ChanelInfo->Active = ChannelActive;
    AddChanel(ChanelInfo, ParentCaption, false);
}

void TKV61RT_frmChart::AddChanel(TChanelInfo* ChanelInfo, const QString& TreeParentName, bool HaveNode)
{
    std::unique_ptr<TChanelInfo> owned(ChanelInfo);
    TAdvTreeViewNode* parent = nullptr;
    if (!TreeParentName.isEmpty()) {
        parent = TreeNodeByText(TreeParentName);
        if (HaveNode && !parent)
            throw Exception(Format(QStringLiteral("Node with name %s not in treeview"), {TreeParentName}));
        if (!HaveNode && !parent)
            throw Exception(
                Format(QStringLiteral("Tree parent node with name %s not exist"), {TreeParentName}));
        if (!HaveNode && !InfoOf(parent))
            throw Exception(Format(QStringLiteral("Tree node (%s) data is empty"), {TreeParentName}));
    }
    TAdvTreeViewNode* node = tree->AddNode(parent);
    node->SetDataObject(owned.release());
    node->SetText(0, ChanelInfo->Name);
    node->SetChecked(0, ChanelInfo->Active);
    if (!HaveNode) {
        node->SetIcon(0, ColorIcon(ChanelInfo->ChanelColor));
        node->SetText(1, QStringLiteral("0 ∠ 0"));
        if (ChanelInfo->ChanelType == ctU)
            frmRoundChart->AddUArrow(ChanelInfo->Name, ChanelInfo->ChanelColor);
        else if (ChanelInfo->ChanelType == ctI)
            frmRoundChart->AddIArrow(ChanelInfo->Name, ChanelInfo->ChanelColor);
    }
}

void TKV61RT_frmChart::ClearAllChanelInfo()
{
    EnumTreeNodes([](TAdvTreeViewNode* Node) {
        delete InfoOf(Node);
        Node->SetDataObject(nullptr);
    });
}

void TKV61RT_frmChart::EnumDataObjects(const std::function<void(TChanelInfo*)>& Proc) const
{
    if (!Proc) return;
    EnumTreeNodes([&Proc](TAdvTreeViewNode* Node) { Proc(InfoOf(Node)); });
}

bool TKV61RT_frmChart::IsChannelActive(const QString& Name) const
{
    const TChanelInfo* info = InfoOf(TreeNodeByText(Name));
    return info && info->Active;
}

void TKV61RT_frmChart::AddVector(TAdvTreeViewNode* Node)
{
    TChanelInfo* info = InfoOf(Node);
    if (!info)
        throw Exception(
            Format(QStringLiteral("Tree node (%s) data is empty"), {Node ? Node->Text(0) : QString()}));
    if (info->ValueRegName.isEmpty() || info->AngleRegName.isEmpty() || info->ChanelType == ctNone) return;
    constexpr double cInvalidMag = std::numeric_limits<double>::lowest();
    double m = info->mag ? info->mag->Value().toDouble() : cInvalidMag;
    qint64 a = info->ang ? qint64(std::llround(info->ang->Value().toDouble())) : 65535;
    const bool magValid = m != cInvalidMag;
    const bool angValid = a < 65535;
    if (!angValid) {
        a = 0;
        m = 0;
    }
    if (info->ArrowNameFromValue.isEmpty()) {
        if (!magValid || !angValid) {
            frmRoundChart->DeleteArrow(info->Name);
        } else if (info->Active && m > 0.001) {
            if (!frmRoundChart->HasArrow(info->Name)) {
                if (info->ChanelType == ctU)
                    frmRoundChart->AddUArrow(info->Name, info->ChanelColor);
                else if (info->ChanelType == ctI)
                    frmRoundChart->AddIArrow(info->Name, info->ChanelColor);
                else
                    frmRoundChart->AddZArrow(info->Name, info->ChanelColor);
            }
            if (info->ChanelType == ctU)
                frmRoundChart->NewUValue(info->Name, m, double(a));
            else if (info->ChanelType == ctI)
                frmRoundChart->NewIValue(info->Name, m, double(a));
            else
                frmRoundChart->NewZValue(info->Name, m, double(a));
        }
    }
    QString text;
    if (!Node->Checked(0))
        text = QStringLiteral("-");
    else if (magValid && angValid)
        text = Format(QStringLiteral("%.2f ∠ %d"), {m, a});
    else if (!magValid)
        text = QStringLiteral("- ∠ -");
    else
        text = Format(QStringLiteral("%.2f ∠ -"), {m});
    Node->SetText(1, text);
}

void TKV61RT_frmChart::TreeNodeInfo()
{
    EnumTreeNodes([this](TAdvTreeViewNode* Node) {
        if (Node->Count() == 0) AddVector(Node);
    });
    ResetAllMaxValues();
    tree->ExpandAll();
}

void TKV61RT_frmChart::ResetAllMaxValues()
{
    frmRoundChart->ResetMaxUValue();
    frmRoundChart->ResetMaxIValue();
    frmRoundChart->ResetMaxZValue();
}

void TKV61RT_frmChart::ResetMaxOf(TChanelType Type)
{
    if (Type == ctU)
        frmRoundChart->ResetMaxUValue();
    else if (Type == ctI)
        frmRoundChart->ResetMaxIValue();
    else if (Type == ctZ)
        frmRoundChart->ResetMaxZValue();
}

void TKV61RT_frmChart::TreeCheckedChange(TAdvTreeViewNode* Node, bool Checked)
{
    TChanelInfo* info = InfoOf(Node);
    if (!info) return;
    info->Active = Checked;
    if (Checked) {
        AddVector(Node);
    } else {
        frmRoundChart->DeleteArrow(info->Name);
        if (!info->IsParent) Node->SetText(1, QStringLiteral("-"));
    }
    ResetMaxOf(info->ChanelType);
}

void TKV61RT_frmChart::NodeCheckChanged(TAdvTreeViewNode* Node, bool Checked)
{
    TChanelInfo* info = InfoOf(Node);
    if (!info) return;
    if (info->IsParent || Node->Count() > 0) {
        info->Active = Checked;
        for (int i = 0; i < Node->Count(); ++i) {
            Node->Child(i)->SetChecked(0, Checked);
            TreeCheckedChange(Node->Child(i), Checked);
        }
        return;
    }
    if (Checked)
        if (TAdvTreeViewNode* parent = Node->Parent()) {
            parent->SetChecked(0, true);
            // The group counts as shown again, so that it is stored that way.
            if (TChanelInfo* p = InfoOf(parent)) p->Active = true;
        }
    TreeCheckedChange(Node, Checked);
}

void TKV61RT_frmChart::SetAllChecked(bool Checked)
{
    EnumTreeNodes([this, Checked](TAdvTreeViewNode* Node) {
        Node->SetChecked(0, Checked);
        TreeCheckedChange(Node, Checked);
    });
}

void TKV61RT_frmChart::NodeDblClick(TAdvTreeViewNode* Node)
{
    if (!Node || Node->Count() > 0) return;
    TChanelInfo* info = InfoOf(Node);
    if (!info) throw Exception(QStringLiteral("Chanel info not assigned"));
    TColor color = info->ChanelColor;
    if (!AskNodeColor(Node, color)) return;
    info->ChanelColor = color;
    frmRoundChart->ChangeArrowColor(info->Name, color);
}

} // namespace KV61RT
