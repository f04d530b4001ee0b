#pragma once

// The modal dialog in which the user chooses which measurement channels the measurement view lists:
// two lists (visible, hidden) and a tree of channels and phases with three-state marks. It edits the
// view's records in place.

#include "Forms.h"

#include <QSize>

#include <functional>

class TButton;
class TListBox;
class TPanel;
class TTreeNode;
class TTreeView;
class TDataSet;

namespace KV61RT {

struct TMeasViewDataArrayRec;
struct TMeasViewDataRec;

using TOnViewChange = std::function<void(QObject* Sender, TDataSet* Table)>;

class TfrmMeasChSelect : public TForm
{
    Q_OBJECT
public:
    // Marks of the tree: all shown, some shown, none shown.
    static constexpr int cMarkChecked = 1;
    static constexpr int cMarkPartly = 2;
    static constexpr int cMarkUnchecked = 3;

    Q_INVOKABLE explicit TfrmMeasChSelect(QObject* AOwner = nullptr);

    void InitWithMVRec(TMeasViewDataArrayRec& AData);
    void SetOnViewChange(const TOnViewChange& Event) { fOnViewChange = Event; }

    // The buttons and double clicks.
    void btnLeftClick() { UpdateSelection(lstRight, true, false); }
    void btnRightClick() { UpdateSelection(lstLeft, false, false); }
    void btnAllLeftClick() { UpdateSelection(lstRight, true, true); }
    void btnAllRightClick() { UpdateSelection(lstLeft, false, true); }
    // A click on the selected node: only one on its mark changes anything.
    void tvClick(bool OnMark);
    // Raises "Field with ID = <ID> not found." for an unknown record.
    void UpdateVisible(int ID, bool Value);

    TPanel* pnlLeft = nullptr;
    TPanel* pnlRight = nullptr;
    TPanel* pnlMiddle = nullptr;
    TPanel* pnlChannels = nullptr;
    TPanel* pnlTree = nullptr;
    TListBox* lstLeft = nullptr;
    TListBox* lstRight = nullptr;
    TButton* btnLeft = nullptr;
    TButton* btnRight = nullptr;
    TButton* btnAllLeft = nullptr;
    TButton* btnAllRight = nullptr;
    TButton* btnClose = nullptr;
    TTreeView* tv = nullptr;

protected:
    void SizeChanged(const QSize& OldSize) override;

private:
    void LoadMVRecData();
    void UpdateSelection(TListBox* List, bool Visible, bool All);
    void LoadTree(bool Expand);
    void SetActualNodeStates();
    void UpdateChannelsVisibility();
    void SetLeafMarks(TTreeNode* Node, int Mark);
    TMeasViewDataRec* RecOf(int ID) const;

    TMeasViewDataArrayRec* fMVRec = nullptr;
    TOnViewChange fOnViewChange;
};

} // namespace KV61RT
