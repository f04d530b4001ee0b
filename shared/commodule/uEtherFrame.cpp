/*
 * Hosts the signal grid with its buttons and popup menu, and links it to a separate tree window
 * for editing signals. Button and menu clicks are forwarded to the grid, while changes in the tree
 * window come back through ChangeChildStateEvent, which updates the grid and then raises
 * OnChangeSignals. AcceptParams has to run before CreateGrid or LoadGridLayout, because both pass
 * the stored parameter function on to the grid. One of those two must run before the data and
 * button methods, most of which use the grid without a check. The functions at the end create a
 * frame in that order and compute where the tree window goes.
 */
#include "uEtherFrame.h"

#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Graphics.h"
#include "ImgList.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "uEtherGrid.h"
#include "uEtherTreeDlg.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTableWidget>
#include <QWidget>

namespace uEtherFrame_impl {

// The frame owns the button while Parent displays it, so Bounds are relative to Parent.
TButton* AddFrameButton(TEtherFrame* Frame, TWinControl* Parent, const QString& Name, const QString& Caption,
                        const QRect& Bounds, std::function<void()> Action)
{
    auto* button = new TButton(Frame);
    button->SetName(Name);
    button->SetParent(Parent);
    button->SetBounds(Bounds.x(), Bounds.y(), Bounds.width(), Bounds.height());
    button->SetCaption(Caption);
    button->SetOnClick(TNotifyEvent([Action](QObject*) { Action(); }));
    return button;
}

TMenuItem* AddFrameMenuItem(TPopupMenu* Menu, const QString& Name, const QString& Caption,
                            std::function<void()> Action)
{
    auto* item = new TMenuItem(Menu);
    item->SetName(Name);
    item->SetCaption(Caption);
    // An empty Action leaves the item without a click handler; the nullptr passed for
    // mnuFindCategory arrives here as an empty function.
    if (Action)
        item->SetOnClick(TNotifyEvent([Action](QObject*) { Action(); }));
    Menu->Items()->Add(item);
    return item;
}

TPanel* AddFramePanel(TEtherFrame* Frame, const QString& Name, TAlign Align)
{
    auto* panel = new TPanel(Frame);
    panel->SetName(Name);
    panel->SetParent(Frame);
    panel->SetAlign(Align);
    panel->SetBevelOuter(bvNone);
    panel->SetShowCaption(false);
    return panel;
}

// Works on one axis: -1 puts the window before the owner, 0 centres it and 1 puts it behind;
// another value returns Keep. Edge is how far the window overlaps the owner: start 400, size 300
// and edge 8 give 108 for -1, so the window ends at 408.
int AlignedCoordinate(int Align, int OwnerStart, int OwnerSize, int Size, int Keep, int Edge)
{
    switch (Align) {
    case -1:
        return OwnerStart - Size + Edge;
    case 0:
        return OwnerStart + (OwnerSize - Size) / 2;
    case 1:
        return OwnerStart + OwnerSize - Edge;
    default:
        return Keep;
    }
}

// Keeps a 10-pixel margin to the screen's edges. On a screen from 0 to 1080 a window 300 high at
// 900 moves to 770, and one at 3 moves to 10.
int KeepOnScreen(int Pos, int Size, int ScreenStart, int ScreenSize)
{
    if (Pos < ScreenStart + 10)
        return ScreenStart + 10;
    if (Pos + Size + 10 > ScreenStart + ScreenSize)
        return ScreenStart + ScreenSize - Size - 10;
    return Pos;
}

} // namespace uEtherFrame_impl

TEtherFrame::TEtherFrame(QObject* AOwner) : TFrame(AOwner)
{
    using namespace uEtherFrame_impl;
    SetBounds(0, 0, 720, 448);
    Font()->SetName(QStringLiteral("Tahoma"));
    Font()->SetHeight(-13);

    pnlControls = AddFramePanel(this, QStringLiteral("pnlControls"), alBottom);
    pnlControls->SetHeight(80);
    // Takes the space that the bottom panel leaves free.
    pnlGrid = AddFramePanel(this, QStringLiteral("pnlGrid"), alClient);

    btnClear = AddFrameButton(this, pnlControls, QStringLiteral("btnClear"), QStringLiteral("Clear"),
                              QRect(16, 24, 115, 41), [this] { btnClearClick(); });
    btnEditSignals = AddFrameButton(this, pnlControls, QStringLiteral("btnEditSignals"),
                                    QStringLiteral("Edit Signals..."), QRect(184, 24, 209, 41),
                                    [this] { EditSignals(); });
    btnLoad = AddFrameButton(this, pnlControls, QStringLiteral("btnLoad"), QStringLiteral("Load"),
                             QRect(440, 24, 113, 41), [this] { btnLoadClick(); });
    btnSave = AddFrameButton(this, pnlControls, QStringLiteral("btnSave"), QStringLiteral("Save"),
                             QRect(592, 24, 105, 41), [this] { btnSaveClick(); });

    pmGrid = new TPopupMenu(this);
    pmGrid->SetName(QStringLiteral("pmGrid"));
    mnuCollapseAllRows = AddFrameMenuItem(pmGrid, QStringLiteral("mnuCollapseAllRows"),
                                          QStringLiteral("Collapse All Rows"), [this] { mnuCollapseAllRowsClick(); });
    mnuExpandAllRows = AddFrameMenuItem(pmGrid, QStringLiteral("mnuExpandAllRows"), QStringLiteral("Expand All Rows"),
                                        [this] { mnuExpandAllRowsClick(); });
    mnuFindCategory = AddFrameMenuItem(pmGrid, QStringLiteral("mnuFindCategory"), QStringLiteral("Find Category"),
                                       nullptr);
    mnuFindCategory->SetVisible(false);
    mnuCopyCell = AddFrameMenuItem(pmGrid, QStringLiteral("mnuCopyCell"), QStringLiteral("Copy Cell"),
                                   [this] { mnuCopyCellClick(); });

    Images = new TImageList(this);
    Images->SetName(QStringLiteral("Images"));
    Images->SetWidth(9);
    Images->SetHeight(9);
    // The order of the two calls fixes the indexes: 0 is the collapsed image, 1 the expanded one.
    Images->Add(QImage(QStringLiteral(":/commodule/NodeCollapsed")));
    Images->Add(QImage(QStringLiteral(":/commodule/NodeExpanded")));
}

TEtherFrame::~TEtherFrame()
{
    // The window's events call back into this frame: none may arrive while it is being freed.
    if (fTreeDlg) {
        fTreeDlg->SetOnCloseEvent(TNotifyEvent());
        fTreeDlg->AssignChildStateEvent(nullptr);
    }
}

void TEtherFrame::AcceptParams(const QString& btnCaption, const QString& dlgCaption,
                               const TEtherFloatParamsFunc& AParamsFunc)
{
    // An empty caption keeps the button's present text. The window caption is stored even when
    // empty, and AdjustDlgPosition then leaves the window's own caption alone.
    if (!btnCaption.isEmpty())
        btnEditSignals->SetCaption(btnCaption);
    dlg_Caption = dlgCaption;
    fParamsFunc = AParamsFunc;
}

void TEtherFrame::AttachGrid()
{
    atg->AssignIconImages(Images);
    QTableWidget* table = atg->Table();
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    // The frame is the connection's context object, so Qt drops the connection when the frame is
    // destroyed.
    connect(table, &QTableWidget::customContextMenuRequested, this, [this](const QPoint&) {
        // The signal's point is relative to the widget while the popup needs screen coordinates,
        // so the cursor position is used instead.
        const QPoint at = QCursor::pos();
        Guarded([&] { pmGrid->Popup(at.x(), at.y()); });
    });
}

// Can be called again: an existing grid is kept and gets the new layout. The parameter function is
// the one stored by AcceptParams, not Params.AParamsFunc.
void TEtherFrame::LoadGridLayout(const TCreateEtherFrameParams& Params)
{
    // Kept for EditSignals, which hands it to the tree window on creation, so the list must still
    // exist then.
    fConfigList = Params.ConfigList;
    if (!atg)
        atg = new TEtherGrid(this);
    atg->LoadLayoutFromConfigList(pnlGrid, Params.ConfigList, Params.CfgDevList, fParamsFunc, Params.ALangStrFunc,
                                  Params.HideVolColumn, Params.HideClsColumn);
    AttachGrid();
    atg->SetHideClsCol(Params.HideClsColumn);
    atg->SetHideVCol(Params.HideVolColumn);
}

// Sets the grid up without a layout; LoadGridLayout later fills this same grid instead of making a
// second one.
void TEtherFrame::CreateGrid()
{
    if (!atg)
        atg = new TEtherGrid(this);
    atg->SetParent(pnlGrid);
    atg->SetAlign(alClient);
    atg->SetParamsFunc(fParamsFunc);
    AttachGrid();
}

// Parameters not named here keep their defaults; captions and the parameter function still come
// from AcceptParams.
void TEtherFrame::LoadGridLayout(TQueryList* ConfigList, TQueryList* CfgDevList, bool HideVolColumn,
                                 bool HideClsColumn)
{
    TCreateEtherFrameParams params;
    params.ConfigList = ConfigList;
    params.CfgDevList = CfgDevList;
    params.HideVolColumn = HideVolColumn;
    params.HideClsColumn = HideClsColumn;
    LoadGridLayout(params);
}

void TEtherFrame::CreateGridAndLoadLayout(TQueryList* ConfigList, TQueryList* CfgDevList, bool HideVolColumn,
                                          bool HideClsColumn)
{
    CreateGrid();
    LoadGridLayout(ConfigList, CfgDevList, HideVolColumn, HideClsColumn);
}

// ---- data ----

void TEtherFrame::RaiseChangeSignals()
{
    if (OnChangeSignals.Assigned())
        OnChangeSignals(this);
}

void TEtherFrame::LoadFromStreamByRegID(QBuffer& Src, int RegID)
{
    atg->LoadNodesFromStream(Src, RegID);
    // Attached after loading, so on a frame's first load the cell changes made by loading itself
    // do not reach OnChangeSignals. fNodesLoaded stays as it was, so LoadControlsAndEditSignals
    // may still call LoadControls later.
    atg->SetOnCellChanged(TNotifyEvent([this](QObject*) { RaiseChangeSignals(); }));
}

void TEtherFrame::SaveToStreamWithRegID(QBuffer& Dst, int RegID)
{
    atg->SaveSrcDataToStream(Dst, RegID);
}

void TEtherFrame::LoadFromList(TStrings* List, int RegID)
{
    atg->LoadNodesFromList(List, RegID);
}

void TEtherFrame::SaveToList(TStrings* List, int RegID)
{
    atg->SaveNodesToList(List, RegID);
}

void TEtherFrame::LoadControls()
{
    atg->LoadNodes();
    atg->SetOnCellChanged(TNotifyEvent([this](QObject*) { RaiseChangeSignals(); }));
    // Tells LoadControlsAndEditSignals that the nodes are there. The Load button does not test it
    // and loads again on each click.
    fNodesLoaded = true;
}

void TEtherFrame::SaveControls()
{
    atg->SaveNodes();
}

void TEtherFrame::LoadControlsAndEditSignals()
{
    // Loads only the first time, so edits made since then are not replaced when this is called
    // again.
    if (!fNodesLoaded)
        LoadControls();
    SetEtherTreeDlg(fTreeDlg, true);
}

bool TEtherFrame::DataChanged() const
{
    // Can be asked before a grid exists; the answer is then false, as GridColWidthStr then gives
    // an empty string.
    return atg && atg->DataChanged();
}

QString TEtherFrame::GridColWidthStr() const
{
    return atg ? atg->GridColWidthStr() : QString();
}

// btnEditSignals is not touched, so editing stays available when the other three are hidden.
void TEtherFrame::ShowExtraButtons(bool Value)
{
    btnClear->SetVisible(Value);
    btnSave->SetVisible(Value);
    btnLoad->SetVisible(Value);
}

// ---- buttons, menu and the tree window ----

void TEtherFrame::btnClearClick()
{
    atg->ClearNodes();
    // Raised here directly, because the grid's cell handler is attached only once nodes have been
    // loaded.
    RaiseChangeSignals();
}

void TEtherFrame::btnLoadClick()
{
    LoadControls();
}

void TEtherFrame::btnSaveClick()
{
    SaveControls();
}

void TEtherFrame::mnuCollapseAllRowsClick()
{
    atg->ContractAll();
}

void TEtherFrame::mnuExpandAllRowsClick()
{
    atg->ExpandAll();
}

void TEtherFrame::mnuCopyCellClick()
{
    atg->CopyCell(atg);
}

// The first call creates the window and raises OnEditSignals; later calls only give the existing
// window the current layout and do not raise it again. Both ways pass the same adjust callback,
// which places the window and sets its caption.
void TEtherFrame::EditSignals()
{
    const TEtherTreeDlgEvent adjust = [this](TEtherTreeDlg* Dlg) { AdjustDlgPosition(Dlg); };
    if (!fTreeDlg) {
        fTreeDlg = CreateEtherTreeDlg(this, atg->LayoutPtr(), fConfigList,
                                      TNotifyEvent([this](QObject* Sender) { OnCloseEditDlg(Sender); }), adjust,
                                      [this](TAdvTreeViewNode* Node) { ChangeChildStateEvent(Node); });
        // fTreeDlg is already assigned here, so a handler that leads back into EditSignals takes
        // the update branch.
        if (OnEditSignals.Assigned())
            OnEditSignals(this);
    } else {
        UpdateEtherTreeDlg(fTreeDlg, atg->LayoutPtr(), adjust);
    }
    SetEtherTreeDlg(fTreeDlg, false);
}

void TEtherFrame::ChangeChildStateEvent(TAdvTreeViewNode* ANode)
{
    // The grid is updated first, so handlers of OnChangeSignals find the new state in it.
    atg->ChangeChildStateEvent(ANode);
    RaiseChangeSignals();
}

void TEtherFrame::OnCloseEditDlg(QObject* Sender)
{
    // Passes on the sender it was given, whereas OnChangeSignals and OnEditSignals send the frame.
    if (OnCloseEdit.Assigned())
        OnCloseEdit(Sender);
}

void TEtherFrame::AdjustDlgPosition(QObject* Sender)
{
    auto* dlg = qobject_cast<TForm*>(Sender);
    // This is null when the frame's owner is not a form; the window then keeps its position but
    // still gets the caption.
    auto* owner = qobject_cast<TForm*>(OwnerOf(this));
    if (dlg && owner)
        AdjustFormPosition(owner, dlg, 0, -1, true);
    if (dlg && !dlg_Caption.isEmpty())
        dlg->SetCaption(dlg_Caption);
}

// ---- module operations ----

TEtherFrame* CreateEtherFrameByConfigList(const TCreateEtherFrameParams& Params)
{
    auto* frame = new TEtherFrame(Params.AOwner);
    // Without a parent the frame is still fully set up, and the caller has to place and align it.
    if (Params.FParent) {
        frame->SetParent(Params.FParent);
        frame->SetAlign(alClient);
    }
    // Has to come before LoadGridLayout, which reads the stored parameter function.
    frame->AcceptParams(Params.btnCaption, Params.dlgCaption, Params.AParamsFunc);
    frame->LoadGridLayout(Params);
    return frame;
}

TEtherFrame* CreateEtherFrame(QObject* AOwner, TWinControl* AParent, const QString& btnCaption,
                              const QString& dlgCaption, const TEtherFloatParamsFunc& AParamsFunc)
{
    auto* frame = new TEtherFrame(AOwner);
    if (AParent) {
        frame->SetParent(AParent);
        frame->SetAlign(alClient);
    }
    frame->AcceptParams(btnCaption, dlgCaption, AParamsFunc);
    // The grid has no layout yet; the caller loads one with LoadGridLayout.
    frame->CreateGrid();
    return frame;
}

// Places the window in three steps: a raw position for each axis, a correction that depends on
// Beside, then the shift onto the screen. That shift comes last and wins, so near a screen edge
// the window may cover the owner. The size does not change.
QRect FormPositionBeside(const QRect& Owner, const QRect& Current, const QRect& Screen, int HorizAlign,
                         int VertAlign, bool Beside)
{
    using namespace uEtherFrame_impl;
    const int w = Current.width(), h = Current.height();
    int left = AlignedCoordinate(HorizAlign, Owner.left(), Owner.width(), w, Current.left(), 0);
    int top = AlignedCoordinate(VertAlign, Owner.top(), Owner.height(), h, Current.top(), 8);
    // An alignment outside -1 to 1 kept the current coordinate above; 0 here makes sure that the
    // corrections leave it alone as well.
    const int hAlign = HorizAlign >= -1 && HorizAlign <= 1 ? HorizAlign : 0;
    const int vAlign = VertAlign >= -1 && VertAlign <= 1 ? VertAlign : 0;
    if (Beside) {
        // Takes the full width back, so side edges line up: -1 ends at the owner's left edge, and
        // 1 ends with both right edges level.
        left -= hAlign * w;
        // Turns the 8-pixel overlap into a 2-pixel gap above or below the owner.
        top += vAlign * 10;
    } else {
        // Moves the window inside the owner: -1 makes the top edges level, 1 the bottom edges.
        top -= vAlign * (h - 8);
        // Lets the window overlap the owner's side by 14 pixels.
        left -= hAlign * 14;
    }
    top = KeepOnScreen(top, h, Screen.top(), Screen.height());
    left = KeepOnScreen(left, w, Screen.left(), Screen.width());
    return QRect(left, top, w, h);
}

void AdjustFormPosition(QWidget* Owner, QWidget* Form, int HorizAlign, int VertAlign, bool Beside)
{
    if (!Owner || !Form)
        return;
    // The owner's screen is used, so with several monitors the window stays on the one that shows
    // the owner.
    QScreen* screen = Owner->screen() ? Owner->screen() : QGuiApplication::primaryScreen();
    // The available area leaves out taskbars and the like; the fixed rectangle serves only when
    // there is no screen at all.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    const QRect bounds =
        FormPositionBeside(Owner->geometry(), Form->geometry(), available, HorizAlign, VertAlign, Beside);
    if (auto* control = qobject_cast<TControl*>(Form))
        control->SetBoundsRect(bounds);
    else
        Form->setGeometry(bounds);
}
