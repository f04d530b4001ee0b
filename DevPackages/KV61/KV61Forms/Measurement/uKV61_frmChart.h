#pragma once

// The vector diagram of a KV61 or KV24 device: every measured voltage and current as an arrow on the
// family's phasor chart, with the channel tree beside it (check box: shown or not; colour square; the
// value as "magnitude < angle"). The device package fills the data module's register names with every
// register its channels name, calls Init, declares the groups and channels and asks for values with
// PCUpdate from its refresh; each completed read moves the arrows.

#include "TObject.h"
#include "uBasicLib.h"
#include "uChanelTreeForm.h"

#include <QString>
#include <functional>

class TAdvTreeViewNode;
class TFDConnection;
class TMBClient;
class TMBTypeInfo;
class TMBReg;
class Tdm;

namespace KV61 {

class TfrmRoundChart;

enum TChanelType
{
    ctNone,
    ctU, // a voltage arrow
    ctI, // a current arrow
    ctR  // no arrow
};

// A node's channel, owned by the window.
class TChanelInfo : public TObject
{
public:
    QString Name; // the node's text and the arrow's caption
    TChanelType ChanelType = ctNone;
    QString ValueRegName, AngleRegName;
    TColor ChanelColor = clWhite;
    // An arrow between two points: the registers of its start and end (all empty for an arrow from the
    // centre).
    QString ArrowNameFromValue, ArrowNameFromAngle, ArrowNameToValue, ArrowNameToAngle;
    // Without an angle register: the magnitude is shown with "-" for the angle and no arrow is drawn
    // (otherwise such a channel keeps its first text and arrow).
    bool ValueOnly = false;
    bool IsValueOnly() const { return ValueOnly && AngleRegName.isEmpty() && ArrowNameFromValue.isEmpty(); }
};

class TKV61_frmChart : public TChanelTreeForm, public IMDIMeasurment
{
    Q_OBJECT
    Q_INTERFACES(IMDIMeasurment)
public:
    // Chart: the phasor frame the window takes over (a model's frame); the family's one when nil.
    Q_INVOKABLE explicit TKV61_frmChart(QObject* AOwner = nullptr, KV61::TfrmRoundChart* Chart = nullptr);
    ~TKV61_frmChart() override;

    void Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon);

    static TChanelInfo* CreateClearChanelInfo();
    void AddParentChanel(const QString& ChanelCaption, TChanelType ChanelType);
    void AddChildeChanel(const QString& ChanelCaption, const QString& ParentCaption, const QString& ValueRegName,
                         const QString& AngleRegName, TColor ChanelColor, TChanelType ChanelType);
    // Takes ChanelInfo, also when it raises. A group (HaveNode) goes under the node named TreeParentName
    // or to the top; a channel under an existing group that has information and whose registers the
    // letter holds, or to the top without checks.
    void AddChanel(TChanelInfo* ChanelInfo, const QString& TreeParentName, bool HaveNode);
    // Empties the data module's register names, its letter's registers and the tree.
    void ClearAllChanelInfo();
    // A node before its children.
    void TreeNodeEnum(const std::function<void(TAdvTreeViewNode*)>& Proc) const { EnumTreeNodes(Proc); }

    // Asks for the next read once the previous one has delivered every register.
    void PCUpdate();
    void PCAutoUpdate() { PCUpdate(); }
    // A child window of the measurement page: the page's refresh asks for values.
    void KVUpdate() override { PCUpdate(); }
    void KVAutoUpdate() override { PCAutoUpdate(); }

    void ShowAll() override { SetAllChecked(true); }
    void HideAll() override { SetAllChecked(false); }
    // A channel's colour; raises "Chanel info not assigned" for a leaf without information.
    void NodeDblClick(TAdvTreeViewNode* Node) override;

    // The first node (a node before its children) with that text.
    TAdvTreeViewNode* NodeByText(const QString& Text) const { return FindNodeByText(Text, false); }
    static TChanelInfo* InfoOf(const TAdvTreeViewNode* Node);

    Tdm* DM = nullptr;                     // owned
    TfrmRoundChart* frmRoundChart = nullptr; // owned

protected:
    // The text of an error by its code ("eNotRegLetter"), formatted with the item named.
    virtual QString ErrorText(const QString& Code, const QString& Default, const QString& Item);
    void NodeCheckChanged(TAdvTreeViewNode* Node, bool Checked) override;
    // After a completed read: every leaf's arrow and text, then the chart is repainted.
    void TreeNodeInfo();
    void UpdateLeaf(TAdvTreeViewNode* Node);

private:
    TMBReg* LetterReg(const QString& Name) const;
    bool LetterHolds(const QString& Name) const;
    void ShowArrow(TChanelInfo* Info, bool Show);
    void SetNodeChecked(TAdvTreeViewNode* Node, bool Checked);
    void SetAllChecked(bool Checked);
};

} // namespace KV61
