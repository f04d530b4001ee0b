#pragma once

// The non-modal window in which the signals of one Ethernet table region are ticked in a check tree.
// Each signal frame keeps its own window; one of them is current, so switching frames hides the
// previous frame's window and shows the new one's.

#include "Events.h"
#include "Forms.h"
#include "uAdvNodeIcons.h"
#include "uEtherTree.h"
#include "uEtherTypes.h"

#include <functional>

class TMenuItem;
class TPanel;
class TPopupMenu;
class TQueryList;
class TStatusBar;
class TWinControl;

class TEtherTreeDlg : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEtherTreeDlg(QObject* AOwner = nullptr);
    ~TEtherTreeDlg() override;

    TStatusBar* sbStatus = nullptr;
    TPanel* pnlTree = nullptr;
    TPopupMenu* pmTree = nullptr;
    TMenuItem* mnuCollapseAllNodes = nullptr;
    TMenuItem* mnuExpandAllNodes = nullptr;
    TMenuItem* mnuFindCategoryInGrid = nullptr;
    TMenuItem* mnuShowStatusBar = nullptr;
    // "13PIX_00", "13PIX_01", "13PIX_02": the unchecked, checked and partly checked icons.
    TPictureContainer PicContr;

    // The tree, owned by the window, inside pnlTree, laid out and given its icons.
    void CreateTree(TQueryList* ConfigList, const TEtherLayoutParams* PLayout);
    void LoadNodes(const TEtherNodeKeyRangeRecs* RangeRecs);
    void AssignChildStateEvent(const TOnChangeChildState& Event);
    // Stores the callback and lets selections show the information number before calling it.
    void AssignNodeSelectEvent(const TEtherTree::TNodeSelectEvent& Event);
    void EnableNodeSelect(bool Value);
    // While the status bar is visible: "InfNum: N" of the node (the focused one without), or
    // "InfNum: N/A" for a group or no node.
    void ShowInfNum(TAdvTreeViewNode* ANode = nullptr);
    void ShowDlg();
    void HideDlg();

    TEtherTree* Tree() const { return ctv; }
    const TEtherTree::TStatesDic* StatesDic() const;
    bool IsClosed() const { return fIsClosed; }
    // Raised with the window whenever it closes (by the user or by HideDlg).
    TNotifyEvent OnCloseEvent() const { return fCloseEvent; }
    void SetOnCloseEvent(const TNotifyEvent& Event) { fCloseEvent = Event; }

private:
    void TreeNodeSelect(TAdvTreeViewNode* Node);
    void ShowStatusBarClick();

    TEtherTree* ctv = nullptr;
    TEtherTree::TNodeSelectEvent fSelectEvent;
    TNotifyEvent fCloseEvent;
    bool fIsClosed = false;
};

// Called with the window after its nodes are loaded (the frame places it and sets its caption).
using TEtherTreeDlgEvent = std::function<void(TEtherTreeDlg* Dlg)>;

TEtherTree* CreateTreeFast(QObject* AOwner, TWinControl* AParent);
// A new window (not current) with its tree, change event, node-select handling and close event, then
// updated.
TEtherTreeDlg* CreateEtherTreeDlg(QObject* AOwner, const TEtherLayoutParams* PLayout, TQueryList* ConfigList,
                                  const TNotifyEvent& CloseEvent, const TEtherTreeDlgEvent& UpdateEvent,
                                  const TOnChangeChildState& ChangeChildStateEvent);
void UpdateEtherTreeDlg(TEtherTreeDlg* EtherTreeDlg, const TEtherLayoutParams* PLayout,
                        const TEtherTreeDlgEvent& UpdateEvent);
// Creates the current window once, then loads and shows it.
TEtherTreeDlg* ShowEtherTreeDlg(QObject* AOwner, const TEtherLayoutParams* PLayout, TQueryList* ConfigList,
                                const TNotifyEvent& CloseEvent, const TEtherTreeDlgEvent& UpdateEvent,
                                const TOnChangeChildState& ChangeChildStateEvent);
// Makes TreeDlg current, hiding a visible previous one. With CheckIfClosed it is shown only when it
// had been hidden by such a switch; nothing happens when it is current already. No window: none is
// current afterwards.
void SetEtherTreeDlg(TEtherTreeDlg* TreeDlg, bool CheckIfClosed);
// The current window; a window freed by its frame is never current.
TEtherTreeDlg* GetEtherTreeDlg();
void DisplayEtherTreeDlg();
void CloseEtherTreeDlg();
bool EtherTreeDlgVisible();
const TEtherTree::TStatesDic* GetEtherTreeStatesDic();
void FreeEtherTreeDlg();
