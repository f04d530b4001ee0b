#pragma once

// The KV61G settings copy: the values of one stage (a grid column) of one setting group into a stage of
// another group, or every stage of a group into another group. One non-modal dialog serves the process;
// the device window frees it when it goes. It is not the page framework's copy dialog of the same names.

#include "Forms.h"

#include <QPointer>
#include <QString>

class TButton;
class TCheckBox;
class TGroupBox;
class TLabel;
class TSpinEdit;
class TStatusBar;

namespace KV61RT {
class TfrmPage_Grid;
class TfrmTreeBig;
} // namespace KV61RT

namespace KV61G {

// The group of the tree's selected node: its top-level node's number (1 = the first) when the node lies
// below one, else 0; the count of top-level nodes; the text of the node right below the group (the
// selected node's own text on the top level).
void GetTreeGroupInfo(const KV61RT::TfrmTreeBig* Tree, int& Group, int& GroupCount, QString& NodeText);

class TfrmCopyColumn : public TForm
{
    Q_OBJECT
public:
    explicit TfrmCopyColumn(QObject* AOwner = nullptr);

    void AcceptParams(KV61RT::TfrmTreeBig* TreeBig, KV61RT::TfrmPage_Grid* Grid, int Group, int GroupCount,
                      int Column, int ColumnCount, int RowCount, const QString& NodeText);
    void InitTwoParents(int Group, int GroupCount, int Column, int ColumnCount);
    void SetNodeText(const QString& Text);
    KV61RT::TfrmPage_Grid* FindGridByGroup(int Group) const;
    // Destination false: "Взять источник"; true: "Взять назначение".
    void GetGroupAndColumnsInfo(bool Destination);
    // The copy button's command.
    void CopyClick();
    void CopyColumn(int FromGroup, int FromColumn, int ToGroup, int ToColumn);
    void CopyGroup(int FromGroup, int FromCount, int ToGroup, int ToCount);

    TGroupBox* gbxFromGroup = nullptr;
    TGroupBox* gbxToGroup = nullptr;
    TLabel *lblFromGroup = nullptr, *lblFromColumn = nullptr, *lblToGroup = nullptr, *lblToColumn = nullptr;
    TSpinEdit *seFromGroup = nullptr, *seFromColumn = nullptr, *seToGroup = nullptr, *seToColumn = nullptr;
    TButton* btnCopyColumn = nullptr;
    TCheckBox* cbxAllColumns = nullptr;
    TCheckBox* cbxSaveToDevice = nullptr;
    TButton* btnTakeSource = nullptr;
    TButton* btnTakeDest = nullptr;
    TButton* btnClose = nullptr;
    TStatusBar* sbNodeInfo = nullptr;

private:
    void AllColumnsClick();
    // The state panel and, on success, the size panel of the source grid; false: the failure shown.
    void ShowCopyResult(bool Success, KV61RT::TfrmPage_Grid* Source);
    void SetState(const QString& Text);
    static void Refuse(const QString& Text);

    // Guarded: a page rebuilt while the dialog stays open leaves them null, never dangling.
    QPointer<KV61RT::TfrmTreeBig> fTreeBig;
    QPointer<KV61RT::TfrmPage_Grid> fGrid;
    QString fNodeText;
    int fRowCount = 0;
};

// Reads the grid's current stage, stage count and row count (fixed ones not counted) and the tree's
// group, then shows the dialog.
TfrmCopyColumn* ShowCopyColumnDlg(QObject* AOwner, KV61RT::TfrmTreeBig* TreeBig, KV61RT::TfrmPage_Grid* Grid);
// Creates the dialog with owner AOwner on first use, hands it the values and shows it (not modal).
TfrmCopyColumn* ShowCopyColumnDlg(QObject* AOwner, KV61RT::TfrmTreeBig* TreeBig, KV61RT::TfrmPage_Grid* Grid,
                                  int Group, int GroupCount, int Column, int ColumnCount, int RowCount,
                                  const QString& NodeText);
void FreeCopyColumnDlg();
// The dialog when it exists.
TfrmCopyColumn* CopyColumnDlg();

} // namespace KV61G
