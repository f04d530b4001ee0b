#pragma once

#include "Forms.h"
#include "uBaseTextViewer.h"

#include <functional>

class TButton;
class TMenuItem;
class TPageControl;
class TPanel;
class TPopupMenu;
class TQueryList;
class TRichEdit;
class TStatusBar;
class TTabSheet;
class TTreeNode;
class TTreeView;

// A tree beside its plain text: shows an indented text, a string list, a query list or a stream as a
// tree, finds nodes, copies node texts and can write the tree back.
class TBaseTreeViewer : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBaseTreeViewer(QObject* AOwner = nullptr);

    virtual void AcceptParams(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                              const TViewerUpdateProc& UpdateProc, bool AReadOnly, std::uint8_t Option);
    virtual void OutputResult(TTextViewerSource Obj);
    void ShowButtons(std::uint8_t Option);
    // The selected node's text and, with PLevel, its level; "" and -1 when nothing is selected.
    QString GetNodeText(int* PLevel = nullptr) const;
    // The first node in tree order with exactly that text at that level (any level when negative).
    TTreeNode* FindNodeByText(int ALevel, const QString& AText, bool DoSelect, bool DoExpand);
    // Finds, selects and expands; a missing node is reported in an information box.
    void SelectNodeByText(int ALevel, const QString& AText);
    bool SelectNode(TTreeNode* ANode);
    // Asks for a text and selects the node at that level.
    void FindNode(int ALevel);
    void FindParent() { FindNode(0); }
    void FindChild() { FindNode(1); }
    void ShowNodePath(TTreeNode* Node);
    void CopyText();

    TNotifyEvent DoubleClickEvent;
    std::function<void(QObject*)> DoubleClickProc;
    bool IgnoreDefaultName() const { return FIgnoreDefaultName; }
    void SetIgnoreDefaultName(bool Value) { FIgnoreDefaultName = Value; }

    QString File_Name;
    TPanel* pnlButtons;
    TButton* btnOK;
    TButton* btnCancel;
    TButton* btnLoad;
    TButton* btnSave;
    TPageControl* pgcPages;
    TTabSheet* tsTree;
    TTabSheet* tsList;
    TTreeView* tvTree;
    TRichEdit* rtfList;
    TStatusBar* sbStatus;
    TPopupMenu* pmTree;

protected:
    // The check-tree viewer builds its own tree and caption through this.
    TBaseTreeViewer(QObject* AOwner, bool CheckTree);
    virtual QString FindNodeCaption() const { return QStringLiteral("TBaseTreeViewer.FindNode"); }
    void ShowCounts();
    void FinishFilling(const QString& ACaption, const TViewerUpdateProc& UpdateProc, bool AReadOnly,
                       std::uint8_t Option);
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool FIgnoreDefaultName = false;

private:
    void Build(bool CheckTree);
    void tvTreeChange(QObject* Sender, TTreeNode* Node);
};

namespace uBaseTreeViewer {

// A filled viewer, not shown; read-only with bit 64 of Option. The caller frees it.
TBaseTreeViewer* CreateTreeViewer(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                                  const TViewerUpdateProc& UpdateProc, std::uint8_t Option);
// Shown modally; on OK (not read-only, with an object) the tree is written back.
bool EditObjAsTree(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                   const TViewerUpdateProc& UpdateProc, bool AReadOnly, std::uint8_t Option);
bool ViewObjAsTree(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                   const TViewerUpdateProc& UpdateProc, std::uint8_t Option);
TBaseTreeViewer* BaseTreeViewer();

} // namespace uBaseTreeViewer

// The node's name (its text up to the first "=", trimmed) after its ancestors' texts, each with "/".
QString GetNodePath(TTreeNode* Node);
