#pragma once

#include "Forms.h"

class TButton;
class TCheckBox;
class TGroupBox;
class TListBox;
class TMemo;
class TPanel;
class TStrings;

// Builds an arrangement list: lines "d=s" saying that item s of the source list goes to index d of
// the destination list.
class TfrmMoveItems : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmMoveItems(QObject* AOwner = nullptr);

    // Shows the dialog with SrcList's items; on OK ArList takes the arrangement list.
    static bool MoveListItems(TStrings* SrcList, TStrings* ArList);

    void ShowMoveItemsDlg(TStrings* SrcList);
    // The destination list from the dual-list dialog.
    void ArrangeItems();
    void PasteDstList();
    void DetectArList();
    // Rebuilds the destination list from the source list and the arrangement list; leaves it as it
    // was when the counts differ or a line is bad (the bad line raises).
    void ApplyArList();
    void TestArList();

    TGroupBox* gbxSrc;
    TListBox* lbxSrc;
    TGroupBox* gbxDst;
    TListBox* lbxDst;
    TGroupBox* gbxArList;
    TMemo* meArList;
    TPanel* pnlControls;
    TButton* btnPasteDstList;
    TButton* btnArrange;
    TButton* btnDetectArList;
    TButton* btnSaveArList;
    TButton* btnLoadArList;
    TButton* btnApplyArList;
    TCheckBox* cbxAutoApply;
    TButton* btnTestArList;
    TCheckBox* cbxUseSrcList;
    TButton* btnOK;
    TButton* btnCancel;
};

// Reorders List by the arrangement lines: the item equal to the original item s moves to index d, in
// line order. Different counts show "Not equal count"; a bad line raises before anything moves.
void ArrangeList(TStrings* List, TStrings* ArList);
