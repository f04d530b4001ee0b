#pragma once

// The channel visibility dialog of the measurement lists: visible channels on the left, hidden ones on
// the right, and a tree grouping the channels by channel and phase with a three-state mark per node.
// Every change goes to the dialog's table at once and is reported, so the caller's list follows while
// the dialog is still open.

#include "Forms.h"

#include <functional>

class TButton;
class TDataSet;
class TFDMemTable;
class TImageList;
class TLabel;
class TLang;
class TListBox;
class TPanel;
class TTreeNode;
class TTreeView;

using TOnViewChange = std::function<void(QObject* Sender, TDataSet* Data)>;
using TDataSetProc = std::function<void(TDataSet* DataSet)>;

// Where a window keeps its placement: one text value by key (the model's storage).
struct TFormPlacementStore
{
    std::function<QString(const QString& Key)> Read;
    std::function<void(const QString& Key, const QString& Value)> Write;
    // The key's section with its trailing "\"; empty: the form's name.
    QString Path;

    // "<path>Placement" = "left,top,width,height"; a malformed or missing value changes nothing.
    void Restore(QWidget* Form) const;
    void Save(const QWidget* Form) const;
    QString Key(const QWidget* Form) const;
};

class TfrmTeleMeaseView : public TForm
{
    Q_OBJECT
public:
    // Tree state images.
    enum TViewState
    {
        vsVisible = 1,
        vsPartly = 2,
        vsHidden = 3
    };

    explicit TfrmTeleMeaseView(QObject* AOwner = nullptr);
    ~TfrmTeleMeaseView() override;

    // Id, Caption, Phase, Chanel, Visible: one record per channel, filled by the caller before Init.
    TFDMemTable* tbl;
    TPanel* pnlChanelView;
    TPanel* pnlLeft;
    TLabel* lblLeft;
    TListBox* lstLeft;
    TPanel* pnlCenter;
    TButton* btnLeft;
    TButton* btnRight;
    TButton* btnAllLeft;
    TButton* btnAllRight;
    TPanel* pnlRight;
    TLabel* lblRight;
    TListBox* lstRight;
    TPanel* pnlTree;
    TLabel* lblTree;
    TTreeView* tv;
    TPanel* pnlBtn;
    TButton* btnClose;
    TImageList* il;
    TFormPlacementStore frmStorage;
    TOnViewChange OnViewChange;

    void Init();
    // The captions of the dialog from a model's language table (device "KV61Forms").
    void LoadCaptions(TLang* Lang);
    void LoadVisibleToLst();
    void LoadToTree();
    void UpdateTreeViewChanelsVisible();
    // Raises "TreeView StateIndex error" for a child state other than 1, 2 and 3.
    void RecalcGroupStates();
    // What a click on a node's state image does.
    void ClickNodeState(TTreeNode* Node);

    void btnLeftClick() { MoveItems(false, false); }
    void btnRightClick() { MoveItems(true, false); }
    void btnAllLeftClick() { MoveItems(false, true); }
    void btnAllRightClick() { MoveItems(true, true); }
    void pnlChanelViewResize();

    // Calls OnRec for every record of DataSet from the first; the record number comes back and the
    // batch closes, also on failure. An exception of OnRec cancels the pending edit and is raised again
    // as a new exception with its message.
    static void PluckTblRec(TDataSet* DataSet, bool OffControl, const TDataSetProc& OnRec,
                            const TDataSetProc& BeforPluck = {}, const TDataSetProc& AfterPluck = {});

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls();
    void MoveItems(bool FromLeft, bool All);
    void SetRecordVisible(int Id, bool Visible);
    void SetNodeState(TTreeNode* Node, int State);
    void SetSubtreeState(TTreeNode* Node, int State);
    int RecalcNode(TTreeNode* Node);
    void Changed();
    void tvItemClicked(TTreeNode* Node);
    bool fRestored = false;
};
