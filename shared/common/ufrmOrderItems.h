#pragma once

#include "Forms.h"
#include "Graphics.h"
#include "uBaseTypes.h"

#include <functional>

class TBitBtn;
class TButton;
class TListBox;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TStrings;

// Told of every move: (list box, old index, new index).
using TOrderChangeProc = std::function<void(QObject* List, int SrcIndex, int DstIndex)>;

struct TOrderItemDlgParams
{
    std::function<void(QObject*)> UpdateProc;
    TOrderChangeProc ChangeProc;
    int FirstIdx = 0;      // the movable range
    int LastIdx = 0;       // 0 or less: up to the last item
    bool HideDlgButtons = false;
};
using POrderItemDlgParams = TOrderItemDlgParams*;

// Reorder the items of a list within a movable range. The list's context menu offers
// "Copy List" and "Copy List With ID".
class TfrmOrderItems : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmOrderItems(QObject* AOwner = nullptr);

    void AcceptParams(const QString& Title, const QStringList& Items, bool HideCancel,
                      const TOrderItemDlgParams* Params);
    void AcceptParams(const QString& Title, const TStrings* Items, bool HideCancel, const TOrderItemDlgParams* Params);
    void OutputParams(TStrings* Items) const;
    void OutputParams(QStringList& Items) const;
    // A negative i means the current selection; with ChangeIndex the selection moves to i.
    void UpdateButtons(int i, bool ChangeIndex);
    void MoveItem(int Delta, bool SaveIndex);
    // The item under a point of the list (its client coordinates) when both it and the selection lie
    // in the range; else -1.
    int DragDropIndex(int X, int Y) const;
    // Moves the selected item onto Target as a drop does.
    void DropAt(int Target);
    // "index: text" lines, with "|id" (the item's integer object) when WithID.
    QString CopyItems(bool WithID) const;
    void CopyList();
    void CopyListWithID();
    void CenterControls();
    void SetCurIndex(int) {}
    // The colour an item's text is drawn in: grey (red when selected) outside the range.
    TColor ItemTextColor(int Index, bool Selected) const;
    // What a click on the list does once the dialog is filled: a selection outside the range moves
    // to its nearest end.
    void lbxOrderClick(QObject* Sender);

    TPanel* pnlActions;
    TButton* sbnMoveFirst;
    TButton* sbnMoveUp;
    TButton* sbnMoveDn;
    TButton* sbnMoveLast;
    TListBox* lbxOrder;
    TPanel* pnlButtons;
    TBitBtn* bbOk;
    TBitBtn* bbCancel;
    TPopupMenu* pmList;
    TMenuItem* mnuMultiSelect;
    TMenuItem* mnuCopyList;
    TMenuItem* mnuCopyListWithID;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Only the list's own items move, and only within the range; drawn in the range's colours.
    void lbxOrderDragOver(QObject* Sender, QObject* Source, int X, int Y, TDragState State, bool& Accept);
    void lbxOrderDragDrop(QObject* Sender, QObject* Source, int X, int Y);
    void lbxOrderDrawItem(QObject* Control, int Index, const QRect& Rect, TOwnerDrawState State);
    void Fill(const QString& Title, bool HideCancel, const TOrderItemDlgParams* Params);
    void mnuMultiSelectClick(QObject* Sender);

    int fFirstIdx = 0;
    int fLastIdx = 0;
    TOrderChangeProc fChangeProc;
    bool TrackChange = false;
};

// True on OK, after the new order was written back.
bool OrderItemsInList(const QString& Title, TStrings* List, bool HideCancel = false,
                      const TOrderItemDlgParams* Params = nullptr);
bool OrderItemsInArray(const QString& Title, QStringList& Items, bool HideCancel = false,
                       const TOrderItemDlgParams* Params = nullptr);
