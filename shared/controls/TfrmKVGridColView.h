#pragma once

#include "Forms.h"

#include <QPointer>

class TButton;
class TJvStringGrid;
class TLabel;
class TListBox;

Q_MOC_INCLUDE("Grids.h")

// The dialog in which the user chooses the visible columns of a grid. Entries carry their column index;
// both lists stay sorted by it. "Применить" applies and leaves the dialog open.
class TfrmKVGridColView : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TJvStringGrid* KVGrid READ KVGrid WRITE SetKVGrid)
public:
    Q_INVOKABLE explicit TfrmKVGridColView(QObject* AOwner = nullptr);

    TJvStringGrid* KVGrid() const { return fGrid.data(); }
    // Another grid loads its columns.
    void SetKVGrid(TJvStringGrid* Value);

    TListBox* lbVisible;
    TListBox* lbHidden;
    TButton* btnHideSelected; // ">"
    TButton* btnHideAll;      // ">>"
    TButton* btnShowSelected; // "<"
    TButton* btnShowAll;      // "<<"
    TButton* btnApply;
    TButton* btnClose;

    void HideSelected() { Move(lbVisible, lbHidden, false); }
    void HideAll() { Move(lbVisible, lbHidden, true); }
    void ShowSelected() { Move(lbHidden, lbVisible, false); }
    void ShowAll() { Move(lbHidden, lbVisible, true); }
    void Apply();

private:
    void LoadColumns();
    void Move(TListBox* From, TListBox* To, bool All);
    static void SortByColumn(TListBox* List);
    void UpdateButtons();

    QPointer<TJvStringGrid> fGrid;
};
