/*
 * Builds a dialog that copies stage values between setting groups and keeps one instance of it for
 * reuse. The caller's tree and grid supply the starting group, stage and sizes; taking a source or
 * destination reads them again from the tree's selection. One node text is shared by both sides: a
 * copy looks up the source and destination grids by group number plus that text, so the two are
 * the same page under different groups. Stages count from 1 in the edits and are turned into grid
 * columns just before data is assigned. The outcome goes to the status bar, and to an error dialog
 * on failure.
 */
#include "KV61G/Forms/CopyColumn.h"

#include "ComCtrls.h"
#include "Grids.h"
#include "JvPageList.h"
#include "KV61RT/Forms/Pages/Grids.h"
#include "KV61RT/Forms/Trees/Big.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/VclProcs.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "TreeView.h"

namespace KV61G {

namespace CopyColumn_impl {

// A QPointer turns null by itself when the dialog's owner deletes it, so the next
// ShowCopyColumnDlg builds a new dialog instead of using a dead one.
QPointer<TfrmCopyColumn> gCopyColumnDlg;

// These values go to AssignColumnData as its last argument. A single-stage copy picks between the
// first two by the save check box.
constexpr int cSaveToDevice = 1;
constexpr int cApplyOnly = 0;
// Copied without saving or applying: the group copy does that once at the end.
constexpr int cKeepChanges = 2;

TSpinEdit* NewSpinEdit(QObject* Owner, TWinControl* Parent, const QString& Name, int Tag, int Top)
{
    auto* e = new TSpinEdit(Owner);
    e->SetName(Name);
    e->SetParent(Parent);
    e->SetTag(Tag);
    e->SetBounds(100, Top, 60, 22);
    return e;
}

TLabel* NewLabel(QObject* Owner, TWinControl* Parent, const QString& Name, const QString& Caption, int Top)
{
    auto* l = new TLabel(Owner);
    l->SetName(Name);
    l->SetParent(Parent);
    l->SetCaption(Caption);
    // The label takes the same Top as its edit. For Top 20 it spans 23 to 39 while the 22 high
    // edit spans 20 to 42, which centres it with 3 pixels on either side.
    l->SetBounds(8, Top + 3, 90, 16);
    return l;
}

TButton* NewButton(QObject* Owner, TWinControl* Parent, const QString& Name, const QString& Caption, int Left,
                   int Top, int Width)
{
    auto* b = new TButton(Owner);
    b->SetName(Name);
    b->SetParent(Parent);
    b->SetCaption(Caption);
    b->SetBounds(Left, Top, Width, 25);
    return b;
}

// The first grid column of a stage (stages count from 1 after the fixed columns).
int StageColumn(const KV61RT::TfrmPage_Grid* Grid, int Stage)
{
    // With 2 fixed columns, stage 3 lies in grid column 2 + 3 - 1 = 4. The grid is dereferenced
    // without a test, so callers check it for null first.
    return Grid->grd()->FixedCols() + Stage - 1;
}

} // namespace CopyColumn_impl

// The outputs are reset before the first test, so a missing tree gives group 0, count 0 and an
// empty text rather than the caller's old values.
void GetTreeGroupInfo(const KV61RT::TfrmTreeBig* Tree, int& Group, int& GroupCount, QString& NodeText)
{
    Group = 0;
    GroupCount = 0;
    NodeText.clear();
    if (!Tree || !Tree->tv || !Tree->tv->Items()) return;
    // The count is set before the selection is looked at: with no node selected the caller still
    // learns how many groups there are, next to group 0.
    GroupCount = Tree->tv->Items()->TopCount();
    const TTreeNode* node = Tree->tv->Selected();
    if (!node) return;
    // A top-level node gives its text but leaves Group at 0, which AcceptParams takes as "no copy
    // possible".
    if (!node->Parent()) {
        NodeText = node->Text();
        return;
    }
    // Climbs until the parent is a top-level node. For a selection three levels below the second
    // top-level node, the loop stops at that node's direct child; its text is returned, and Group
    // becomes 1 + 1 = 2.
    while (node->Parent() && node->Parent()->Parent())
        node = node->Parent();
    NodeText = node->Text();
    Group = node->Parent()->Index() + 1;
}

TfrmCopyColumn::TfrmCopyColumn(QObject* AOwner) : TForm(AOwner)
{
    using namespace CopyColumn_impl;
    setObjectName(QStringLiteral("frmCopyColumn"));
    SetCaption(KV61RT::CommonLangValue(QStringLiteral("Копирование ступени")));
    SetPosition(poScreenCenter);
    SetClientWidth(400);
    SetClientHeight(190);

    gbxFromGroup = new TGroupBox(this);
    gbxFromGroup->SetName(QStringLiteral("gbxFromGroup"));
    gbxFromGroup->SetParent(this);
    gbxFromGroup->SetCaption(KV61RT::CommonLangValue(QStringLiteral("Источник")));
    gbxFromGroup->SetBounds(8, 8, 180, 80);
    lblFromGroup = NewLabel(this, gbxFromGroup, QStringLiteral("lblFromGroup"),
                            KV61RT::CommonLangValue(QStringLiteral("Из группы")), 20);
    seFromGroup = NewSpinEdit(this, gbxFromGroup, QStringLiteral("seFromGroup"), 1, 20);
    lblFromColumn = NewLabel(this, gbxFromGroup, QStringLiteral("lblFromColumn"),
                             KV61RT::CommonLangValue(QStringLiteral("Из ступени")), 48);
    seFromColumn = NewSpinEdit(this, gbxFromGroup, QStringLiteral("seFromColumn"), 2, 48);

    gbxToGroup = new TGroupBox(this);
    gbxToGroup->SetName(QStringLiteral("gbxToGroup"));
    gbxToGroup->SetParent(this);
    gbxToGroup->SetCaption(KV61RT::CommonLangValue(QStringLiteral("Назначение")));
    gbxToGroup->SetBounds(200, 8, 180, 80);
    lblToGroup = NewLabel(this, gbxToGroup, QStringLiteral("lblToGroup"),
                          KV61RT::CommonLangValue(QStringLiteral("В группу")), 20);
    seToGroup = NewSpinEdit(this, gbxToGroup, QStringLiteral("seToGroup"), 1, 20);
    lblToColumn = NewLabel(this, gbxToGroup, QStringLiteral("lblToColumn"),
                           KV61RT::CommonLangValue(QStringLiteral("В ступень")), 48);
    seToColumn = NewSpinEdit(this, gbxToGroup, QStringLiteral("seToColumn"), 2, 48);

    btnCopyColumn = NewButton(this, this, QStringLiteral("btnCopyColumn"),
                              KV61RT::CommonLangValue(QStringLiteral("Копировать ступень")), 8, 96, 180);
    cbxAllColumns = new TCheckBox(this);
    cbxAllColumns->SetName(QStringLiteral("cbxAllColumns"));
    cbxAllColumns->SetParent(this);
    cbxAllColumns->SetCaption(KV61RT::CommonLangValue(QStringLiteral("Все ступени")));
    cbxAllColumns->SetBounds(200, 96, 180, 17);
    cbxSaveToDevice = new TCheckBox(this);
    cbxSaveToDevice->SetName(QStringLiteral("cbxSaveToDevice"));
    cbxSaveToDevice->SetParent(this);
    cbxSaveToDevice->SetCaption(KV61RT::CommonLangValue(QStringLiteral("Сохр. в устройство")));
    cbxSaveToDevice->SetBounds(200, 116, 180, 17);
    cbxSaveToDevice->SetChecked(true);
    btnTakeSource = NewButton(this, this, QStringLiteral("btnTakeSource"),
                              KV61RT::CommonLangValue(QStringLiteral("Взять источник")), 8, 128, 120);
    btnTakeDest = NewButton(this, this, QStringLiteral("btnTakeDest"),
                            KV61RT::CommonLangValue(QStringLiteral("Взять назначение")), 136, 128, 120);
    btnClose = NewButton(this, this, QStringLiteral("btnClose"),
                         KV61RT::CommonLangValue(QStringLiteral("Закрыть")), 300, 128, 80);

    // The six panels form caption and value pairs: 0 and 1 for the size, 2 and 3 for the state, 4
    // and 5 for the node. The other methods write to panels 1, 3 and 5 by number, so a panel added
    // in between means changing those indexes too.
    sbNodeInfo = new TStatusBar(this);
    sbNodeInfo->SetName(QStringLiteral("sbNodeInfo"));
    sbNodeInfo->SetParent(this);
    sbNodeInfo->SetAlign(alBottom);
    sbNodeInfo->AddPanel(50, KV61RT::CommonLangValue(QStringLiteral("Размер")));
    sbNodeInfo->AddPanel(50);
    sbNodeInfo->AddPanel(70, KV61RT::CommonLangValue(QStringLiteral("Состояние")));
    sbNodeInfo->AddPanel(150);
    sbNodeInfo->AddPanel(50, KV61RT::CommonLangValue(QStringLiteral("Узел")));
    sbNodeInfo->AddPanel(50);

    // No handler has run by the end of the constructor. The initial captions and enabled edits
    // therefore have to match an unchecked cbxAllColumns, as AllColumnsClick would set them.
    cbxAllColumns->SetOnClick(TNotifyEvent([this](QObject*) { AllColumnsClick(); }));
    btnCopyColumn->SetOnClick(TNotifyEvent([this](QObject*) { CopyClick(); }));
    btnTakeSource->SetOnClick(TNotifyEvent([this](QObject*) { GetGroupAndColumnsInfo(false); }));
    btnTakeDest->SetOnClick(TNotifyEvent([this](QObject*) { GetGroupAndColumnsInfo(true); }));
    btnClose->SetOnClick(TNotifyEvent([this](QObject*) { Close(); }));
}

void TfrmCopyColumn::SetState(const QString& Text)
{
    sbNodeInfo->Panel(3)->SetText(Text);
}

// Reports parameters that rule a copy out before any data is assigned. Unlike ShowCopyResult it
// leaves the status bar as it was.
void TfrmCopyColumn::Refuse(const QString& Text)
{
    KV61RT::ShowErrorDialog(KV61RT::CommonLangValue(QStringLiteral("Недопустимые параметры")), Text);
}

// Takes Column as a stage number, not as a grid column. It can be called again on an open dialog,
// and then replaces the tree, the sizes and all four edit values.
void TfrmCopyColumn::AcceptParams(KV61RT::TfrmTreeBig* TreeBig, KV61RT::TfrmPage_Grid* Grid, int Group,
                                  int GroupCount, int Column, int ColumnCount, int RowCount, const QString& NodeText)
{
    fTreeBig = TreeBig;
    fGrid = Grid;
    // Group 2 of 4 enables the copy button. Group 0, from a top-level node or no selection,
    // disables it, as does a number above the count.
    const bool enabled = Group > 0 && GroupCount >= Group;
    btnCopyColumn->SetEnabled(enabled);
    if (!enabled) SetState(KV61RT::CommonLangValue(QStringLiteral("(Не выбр. узел)")));
    fRowCount = RowCount;
    // The edits start at 1, so a missing group is shown as 1; the button's state, set above, is
    // what tells the two cases apart.
    InitTwoParents(Group > 0 ? Group : 1, GroupCount, Column, ColumnCount);
    sbNodeInfo->Panel(1)->SetText(QString::asprintf("%dx%d", ColumnCount, RowCount));
    SetNodeText(NodeText);
}

// Sets both sides to the same group, with the destination at stage 1. If the source is stage 1 as
// well, the two sides are equal, and CopyColumn refuses until the user changes one of them.
void TfrmCopyColumn::InitTwoParents(int Group, int GroupCount, int Column, int ColumnCount)
{
    for (TSpinEdit* e : {seFromGroup, seFromColumn, seToGroup, seToColumn})
        e->SetMinValue(1);
    // Each maximum is set before its value, so that the value meets the range of the new grid and
    // not that of the grid taken earlier.
    seFromGroup->SetMaxValue(GroupCount);
    seFromGroup->SetValue(Group);
    seFromColumn->SetMaxValue(ColumnCount);
    seFromColumn->SetValue(Column);
    seToGroup->SetMaxValue(qAbs(GroupCount));
    seToGroup->SetValue(Group);
    seToColumn->SetMaxValue(ColumnCount);
    seToColumn->SetValue(1);
}

// Besides showing the text, this sets the key by which FindGridByGroup finds both grids, so it
// decides which page a copy works on.
void TfrmCopyColumn::SetNodeText(const QString& Text)
{
    fNodeText = Text;
    sbNodeInfo->Panel(5)->SetText(Text);
}

// Gives null when the tree is gone or when the control found for the group is not a grid page.
// Both copy methods count that as a failed copy.
KV61RT::TfrmPage_Grid* TfrmCopyColumn::FindGridByGroup(int Group) const
{
    if (!fTreeBig) return nullptr;
    return qobject_cast<KV61RT::TfrmPage_Grid*>(
        fTreeBig->FindControlByGroup(Group, fNodeText, &KV61RT::TfrmPage_Grid::staticMetaObject));
}

// The source has to be taken before the destination: taking a source resets the destination edits
// through InitTwoParents, while taking a destination is checked against the stored source and
// leaves the source edits alone.
void TfrmCopyColumn::GetGroupAndColumnsInfo(bool Destination)
{
    if (!fTreeBig) return;
    auto* grid = qobject_cast<KV61RT::TfrmPage_Grid*>(
        fTreeBig->GetControlByClass(&KV61RT::TfrmPage_Grid::staticMetaObject));
    if (!grid) return;
    int group = 0, groupCount = 0, column = 0, columnCount = 0, rowCount = 0;
    QString nodeText;
    GetTreeGroupInfo(fTreeBig, group, groupCount, nodeText);
    grid->GetColumnsInfo(column, columnCount, rowCount);
    // Turns the grid's current column into a stage, the reverse of StageColumn. With 2 fixed
    // columns, column 4 gives 4 - 2 + 1 = 3; a cursor in a fixed column would give 0 or less and
    // is raised to 1.
    const int stage = qMax(1, column - grid->grd()->FixedCols() + 1);
    if (Destination) {
        // A different node cannot be a destination, because one fNodeText serves the lookup of
        // both grids. A refusal here or below returns before any edit is changed.
        if (nodeText != fNodeText) {
            Refuse(KV61RT::CommonLangValue(QStringLiteral("Узлы источника и назначения не совпадают")));
            return;
        }
        // The stage's values are copied row for row, so the row count has to equal the one stored
        // when the source was taken.
        if (rowCount != fRowCount) {
            Refuse(KV61RT::CommonLangValue(QStringLiteral("Размеры источника и назначения не совпадают")));
            return;
        }
        SetNodeText(nodeText);
        seToGroup->SetMaxValue(groupCount);
        seToGroup->SetValue(group);
        seToColumn->SetMaxValue(columnCount);
        seToColumn->SetValue(stage);
        return;
    }
    SetNodeText(nodeText);
    fGrid = grid;
    // The button follows the same group test as in AcceptParams, made on the raw group below,
    // since the value passed here is already raised to 1.
    InitTwoParents(qMax(group, 1), groupCount, stage, columnCount);
    fRowCount = rowCount;
    sbNodeInfo->Panel(1)->SetText(QString::asprintf("%dx%d", columnCount, rowCount));
    btnCopyColumn->SetEnabled(group > 0 && groupCount >= group);
}

void TfrmCopyColumn::AllColumnsClick()
{
    const bool all = cbxAllColumns->Checked();
    // A whole-group copy pairs equal stage numbers, so the chosen stages have no say in it and
    // their edits are disabled.
    for (TControl* c : std::initializer_list<TControl*>{seFromColumn, seToColumn, lblFromColumn, lblToColumn})
        c->SetEnabled(!all);
    btnCopyColumn->SetCaption(all ? KV61RT::CommonLangValue(QStringLiteral("Копировать группу"))
                                  : KV61RT::CommonLangValue(QStringLiteral("Копировать ступень")));
}

void TfrmCopyColumn::CopyClick()
{
    if (cbxAllColumns->Checked())
        CopyGroup(seFromGroup->Value(), seFromColumn->MaxValue(), seToGroup->Value(), seToColumn->MaxValue());
    else
        CopyColumn(seFromGroup->Value(), seFromColumn->Value(), seToGroup->Value(), seToColumn->Value());
}

void TfrmCopyColumn::CopyColumn(int FromGroup, int FromColumn, int ToGroup, int ToColumn)
{
    using namespace CopyColumn_impl;
    // The same stage number in two groups is a valid pair, and so are two stages of one group;
    // just the identical cell column is refused.
    if (FromGroup == ToGroup && FromColumn == ToColumn) {
        Refuse(KV61RT::CommonLangValue(QStringLiteral("Источник и назначение совпадают")));
        return;
    }
    SetState(KV61RT::CommonLangValue(QStringLiteral("Работа...")));
    KV61RT::TfrmPage_Grid* source = FindGridByGroup(FromGroup);
    KV61RT::TfrmPage_Grid* dest = FindGridByGroup(ToGroup);
    // The order of the tests matters: StageColumn reads the grids, and the short-circuit keeps it
    // from running with a null source or dest. A missing grid thus ends as a reported failure.
    const bool ok = source && dest && FromColumn >= 1 && ToColumn >= 1 &&
                    dest->AssignColumnData(source, StageColumn(source, FromColumn), StageColumn(dest, ToColumn),
                                           cbxSaveToDevice->Checked() ? cSaveToDevice : cApplyOnly);
    ShowCopyResult(ok, source);
}

void TfrmCopyColumn::CopyGroup(int FromGroup, int FromCount, int ToGroup, int ToCount)
{
    using namespace CopyColumn_impl;
    // Stages are paired by number, so within one group each would be copied onto itself.
    if (FromGroup == ToGroup) {
        Refuse(KV61RT::CommonLangValue(QStringLiteral("Источник и назначение совпадают")));
        return;
    }
    // Both grids are looked up before the size check, which needs their real column counts. A
    // missing grid falls back to the count passed in, gets past its part of the check, and is
    // reported as a failure further down.
    KV61RT::TfrmPage_Grid* source = FindGridByGroup(FromGroup);
    KV61RT::TfrmPage_Grid* dest = FindGridByGroup(ToGroup);
    // The stage counts of the two grids themselves decide: the edits' maxima follow the grid last taken.
    const int fromStages = source ? source->grd()->ColCount() - source->grd()->FixedCols() : FromCount;
    const int toStages = dest ? dest->grd()->ColCount() - dest->grd()->FixedCols() : ToCount;
    // Both pairs have to agree. A source of 5 columns with 1 fixed has 4 stages; a destination of
    // 4 columns with 1 fixed has 3, and the copy is refused even if the edits' maxima are equal.
    if (FromCount != ToCount || fromStages != toStages) {
        Refuse(KV61RT::CommonLangValue(QStringLiteral("Размеры источника и назначения не совпадают")));
        return;
    }
    SetState(KV61RT::CommonLangValue(QStringLiteral("Работа...")));
    // A row count that differs is treated as a failed copy, not as refused parameters: the loop is
    // skipped and the error is shown.
    bool ok = source && dest && source->grd()->RowCount() == dest->grd()->RowCount();
    // Stops at the first stage that fails; the save or apply below is then left out.
    for (int stage = 1; ok && stage <= fromStages; ++stage)
        ok = dest->AssignColumnData(source, StageColumn(source, stage), StageColumn(dest, stage), cKeepChanges);
    // One call covers all the stages, so the group is saved or applied once instead of once per
    // column.
    if (ok) dest->SaveOrApplyChanges(cbxSaveToDevice->Checked());
    ShowCopyResult(ok, source);
}

void TfrmCopyColumn::ShowCopyResult(bool Success, KV61RT::TfrmPage_Grid* Source)
{
    if (Success && Source) {
        sbNodeInfo->Panel(1)->SetText(
            QString::asprintf("%dx%d", Source->grd()->ColCount() - 1, Source->grd()->RowCount() - 1));
        SetState(KV61RT::CommonLangValue(QStringLiteral("Готово")));
        return;
    }
    // A failure clears the size, so the bar does not show the dimensions of an earlier copy beside
    // the error state.
    sbNodeInfo->Panel(1)->SetText(QString());
    SetState(KV61RT::CommonLangValue(QStringLiteral("Ошибка")));
    KV61RT::ShowErrorDialog(KV61RT::CommonLangValue(QStringLiteral("Ошибка")),
                            KV61RT::CommonLangValue(QStringLiteral("Ошибка копирования данных")));
}

// Works out the values from the current selection and passes them to the longer overload. Without
// a grid the column values stay 0 and the dialog is shown all the same.
TfrmCopyColumn* ShowCopyColumnDlg(QObject* AOwner, KV61RT::TfrmTreeBig* TreeBig, KV61RT::TfrmPage_Grid* Grid)
{
    int column = 0, columnCount = 0, rowCount = 0, group = 0, groupCount = 0;
    QString nodeText;
    if (Grid) {
        Grid->GetColumnsInfo(column, columnCount, rowCount);
        // The grid reports a column that counts the fixed ones, while the dialog wants a stage, so
        // it is converted as in GetGroupAndColumnsInfo.
        column = qMax(1, column - Grid->grd()->FixedCols() + 1);
    }
    GetTreeGroupInfo(TreeBig, group, groupCount, nodeText);
    return ShowCopyColumnDlg(AOwner, TreeBig, Grid, group, groupCount, column, columnCount, rowCount, nodeText);
}

TfrmCopyColumn* ShowCopyColumnDlg(QObject* AOwner, KV61RT::TfrmTreeBig* TreeBig, KV61RT::TfrmPage_Grid* Grid,
                                  int Group, int GroupCount, int Column, int ColumnCount, int RowCount,
                                  const QString& NodeText)
{
    using namespace CopyColumn_impl;
    // AOwner matters just for the call that creates the dialog. Later calls reuse the window under
    // its first owner and give it new values.
    if (!gCopyColumnDlg) gCopyColumnDlg = new TfrmCopyColumn(AOwner);
    gCopyColumnDlg->AcceptParams(TreeBig, Grid, Group, GroupCount, Column, ColumnCount, RowCount, NodeText);
    gCopyColumnDlg->Show();
    return gCopyColumnDlg;
}

void FreeCopyColumnDlg()
{
    // Deleting a null pointer does nothing, so this can be called when the dialog was never shown
    // or its owner has already deleted it.
    delete CopyColumn_impl::gCopyColumnDlg.data();
    CopyColumn_impl::gCopyColumnDlg = nullptr;
}

TfrmCopyColumn* CopyColumnDlg()
{
    return CopyColumn_impl::gCopyColumnDlg.data();
}

} // namespace KV61G
