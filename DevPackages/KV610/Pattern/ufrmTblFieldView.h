#pragma once

// The table visibility dialog: a caller's rows split into visible (left) and hidden (right) lists the
// user moves rows between, and a tree of the rows' channels with their phases. The caller fills it from
// a table of its own and reads the two tables back; the dialog applies nothing itself.

#include "Forms.h"
#include "KV61/KV61Forms/Measurement/uTeleMeaseView.h"

class TButton;
class TDataSet;
class TFDMemTable;
class TLabel;
class TListBox;
class TPanel;
class TTreeView;

class TfrmTblFieldView : public TForm
{
    Q_OBJECT
public:
    explicit TfrmTblFieldView(QObject* AOwner = nullptr);

    // The visible and hidden rows (Id, Caption, Ident, Chanel, Phase), each ordered by Id; the channel
    // tree's nodes (Id the parent node's number, 0 for a top node; Child the node's own; Value).
    TFDMemTable* tblLeft;
    TFDMemTable* tblRight;
    TFDMemTable* tblPhase;
    TPanel* pnlChanelView;
    TPanel* pnlLeft;
    TLabel* lblLeft;
    TListBox* lstLeft;
    TPanel* pnlCenter;
    TButton* btnRight;
    TButton* btnLeft;
    TButton* btnAllLeft;
    TButton* btnAllRight;
    TPanel* pnlRight;
    TLabel* lblRight;
    TListBox* lstRight;
    TPanel* pnlTree;
    TLabel* lblTree;
    TTreeView* tvChanel;
    TPanel* pnlBtn;
    TButton* btnOK;
    TButton* btnApply;
    TButton* btnClose;
    // Where the dialog keeps its size and place (the caller's storage, under "%FORM_NAME%\").
    TFormPlacementStore frmStorage;

    // The lists and the tree from Source's rows, each field named by the caller; nothing for a missing or
    // empty source. A row's number in Source is its Id.
    void AddRecords(TDataSet* Source, const QString& FieldCaptionName, const QString& FieldIdentName,
                    const QString& FieldVisibleName, const QString& FieldChanelName, const QString& FieldPhaseName);
    // The current record of Source moved to Dest; a record that cannot be posted stays where it was.
    void MooveRecord(TFDMemTable* Source, TFDMemTable* Dest);

    void btnRightClick() { MoveCurrent(tblLeft, lstLeft, tblRight); }
    void btnLeftClick() { MoveCurrent(tblRight, lstRight, tblLeft); }
    void btnAllRightClick() { MoveAll(tblLeft, tblRight); }
    void btnAllLeftClick() { MoveAll(tblRight, tblLeft); }
    void lstLeftDblClick() { btnRightClick(); }
    void lstRightDblClick() { btnLeftClick(); }
    // Each list panel half of the view beside the centre buttons.
    void pnlChanelViewResize();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void MoveCurrent(TFDMemTable* Source, TListBox* List, TFDMemTable* Dest);
    void MoveAll(TFDMemTable* Source, TFDMemTable* Dest);
    // The lists from their tables, each on its table's current record; the tree from the node table.
    void ShowLists();
    void ShowTree();
    bool fRestored = false;
};
