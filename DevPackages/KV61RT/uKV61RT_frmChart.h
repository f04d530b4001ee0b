#pragma once

// A window with a phasor dial on the left and a tree of channels on the right. Each channel has a
// magnitude and an angle register; the tree shows "magnitude ∠ angle" and a check box that decides
// whether its phasor is drawn. Descendants fill the tree and ask for values.

#include "Graphics.h"
#include "TObject.h"
#include "uChanelTreeForm.h"

#include <QSize>
#include <QString>
#include <functional>

class TAdvTreeViewNode;

namespace KV61RT {

class TRegWithData;
class TfrmRoundChart;

enum TChanelType
{
    ctNone,
    ctU,
    ctI,
    ctZ
};

// One node's data, owned by the window.
class TChanelInfo : public TObject
{
public:
    QString Name; // caption, also the arrow's caption
    TRegWithData* mag = nullptr;
    TRegWithData* ang = nullptr;
    TChanelType ChanelType = ctNone;
    QString ValueRegName, AngleRegName;
    TColor ChanelColor = clWhite;
    bool IsParent = false;
    bool Active = false;
    // Arrows between two points are not fed on this platform; a channel with a source name set gets
    // no arrow.
    QString ArrowNameFromValue, ArrowNameFromAngle, ArrowNameToValue, ArrowNameToAngle;
};

using TColorRunner = ::TColorRunner;

class TKV61RT_frmChart : public TChanelTreeForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61RT_frmChart(QObject* AOwner = nullptr);
    ~TKV61RT_frmChart() override;

    static TChanelInfo* CreateClearChanelInfo();
    void AddParentChanel(const QString& ChanelCaption, TChanelType ChanelType, bool ChannelActive);
    void AddChildChanel(TChanelInfo*& ChanelInfo, const QString& ChanelCaption, const QString& ParentCaption,
                        const QString& ValueRegName, const QString& AngleRegName, TColor ChanelColor,
                        TChanelType ChanelType, bool ChannelActive);
    // Takes ChanelInfo (the node's data from now on).
    void AddChanel(TChanelInfo* ChanelInfo, const QString& TreeParentName, bool HaveNode);
    void ClearAllChanelInfo();
    void EnumDataObjects(const std::function<void(TChanelInfo*)>& Proc) const;

    // The user's actions.
    void ShowAll() override { SetAllChecked(true); }
    void HideAll() override { SetAllChecked(false); }
    void NodeDblClick(TAdvTreeViewNode* Node) override;

    // Children are searched before their parent.
    TAdvTreeViewNode* TreeNodeByText(const QString& Text) const { return FindNodeByText(Text, true); }
    static TChanelInfo* InfoOf(const TAdvTreeViewNode* Node);

    TfrmRoundChart* frmRoundChart = nullptr;

protected:
    void AddVector(TAdvTreeViewNode* Node);
    void TreeNodeInfo();
    void TreeCheckedChange(TAdvTreeViewNode* Node, bool Checked);
    void ResetAllMaxValues();
    bool IsChannelActive(const QString& Name) const;
    void NodeCheckChanged(TAdvTreeViewNode* Node, bool Checked) override;

private:
    void SetAllChecked(bool Checked);
    void ResetMaxOf(TChanelType Type);
};

} // namespace KV61RT
