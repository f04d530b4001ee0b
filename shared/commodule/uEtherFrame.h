#pragma once

// The page element with which one region of the Ethernet table is edited: the signal grid above a row
// of buttons, a popup menu on the grid, and the signal tree window opened on demand to choose the
// signals. Also the routine that places a window next to its owner.

#include "Events.h"
#include "Forms.h"
#include "uBaseTypes.h"
#include "uEtherTypes.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>

class QBuffer;
class TAdvTreeViewNode;
class TButton;
class TEtherGrid;
class TEtherTreeDlg;
class TImageList;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TQueryList;
class TStrings;
class TWinControl;

struct TCreateEtherFrameParams
{
    QObject* AOwner = nullptr;
    TWinControl* FParent = nullptr;
    TQueryList* ConfigList = nullptr;
    TQueryList* CfgDevList = nullptr;
    QString btnCaption;  // empty keeps "Edit Signals..."
    QString dlgCaption;  // empty leaves the window's own caption
    TEtherFloatParamsFunc AParamsFunc;
    TStrStrFunc ALangStrFunc;
    bool HideVolColumn = false;
    bool HideClsColumn = false;
};

class TEtherFrame;
// Called per region (ascending) with its frame.
using TProcessEtherFrame = std::function<void(quint8 RegID, TEtherFrame* Frame)>;

class TEtherFrame : public TFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEtherFrame(QObject* AOwner = nullptr);
    ~TEtherFrame() override;

    TPanel* pnlGrid = nullptr;
    TPanel* pnlControls = nullptr;
    TButton* btnClear = nullptr;
    TButton* btnEditSignals = nullptr;
    TButton* btnLoad = nullptr;
    TButton* btnSave = nullptr;
    TPopupMenu* pmGrid = nullptr;
    TMenuItem* mnuCollapseAllRows = nullptr;
    TMenuItem* mnuExpandAllRows = nullptr;
    TMenuItem* mnuFindCategory = nullptr;
    TMenuItem* mnuCopyCell = nullptr;
    // Images 0 and 1: the collapsed and expanded node marks of the grid.
    TImageList* Images = nullptr;

    void AcceptParams(const QString& btnCaption, const QString& dlgCaption, const TEtherFloatParamsFunc& AParamsFunc);
    void LoadGridLayout(const TCreateEtherFrameParams& Params);
    // A grid with the callback, node marks and menu, without layout.
    void CreateGrid();
    void LoadGridLayout(TQueryList* ConfigList, TQueryList* CfgDevList, bool HideVolColumn, bool HideClsColumn);
    void CreateGridAndLoadLayout(TQueryList* ConfigList, TQueryList* CfgDevList, bool HideVolColumn,
                                 bool HideClsColumn);

    void LoadFromStreamByRegID(QBuffer& Src, int RegID);
    void SaveToStreamWithRegID(QBuffer& Dst, int RegID);
    void LoadFromList(TStrings* List, int RegID);
    void SaveToList(TStrings* List, int RegID);
    void LoadControls();
    void SaveControls();
    void LoadControlsAndEditSignals();
    bool DataChanged() const;
    QString GridColWidthStr() const;
    void ShowExtraButtons(bool Value);

    void EditSignals();
    void ChangeChildStateEvent(TAdvTreeViewNode* ANode);
    void OnCloseEditDlg(QObject* Sender);
    void AdjustDlgPosition(QObject* Sender);

    void btnClearClick();
    void btnLoadClick();
    void btnSaveClick();
    void mnuCollapseAllRowsClick();
    void mnuExpandAllRowsClick();
    void mnuCopyCellClick();

    TEtherGrid* Grid() const { return atg; }
    TEtherTreeDlg* TreeDlg() const { return fTreeDlg; }
    QString TreeDlgCaption() const { return dlg_Caption; }
    void SetTreeDlgCaption(const QString& Value) { dlg_Caption = Value; }
    TEtherFloatParamsFunc ParamsFunc() const { return fParamsFunc; }
    bool NodesLoaded() const { return fNodesLoaded; }

    TNotifyEvent OnEditSignals;
    TNotifyEvent OnChangeSignals;
    TNotifyEvent OnCloseEdit;

private:
    void AttachGrid();
    void RaiseChangeSignals();

    TEtherGrid* atg = nullptr;
    QPointer<TEtherTreeDlg> fTreeDlg;
    QString dlg_Caption;
    TEtherFloatParamsFunc fParamsFunc;
    TQueryList* fConfigList = nullptr;
    bool fNodesLoaded = false;
};

TEtherFrame* CreateEtherFrameByConfigList(const TCreateEtherFrameParams& Params);
TEtherFrame* CreateEtherFrame(QObject* AOwner, TWinControl* AParent, const QString& btnCaption,
                              const QString& dlgCaption, const TEtherFloatParamsFunc& AParamsFunc);

// Where a W x H window goes next to Owner on Screen: alignments -1, 0, 1 (another value keeps that
// coordinate of Current); Beside puts it beside the owner rather than over its edge. 10 pixels stay
// free at the screen's edges.
QRect FormPositionBeside(const QRect& Owner, const QRect& Current, const QRect& Screen, int HorizAlign,
                         int VertAlign, bool Beside);
// The same for two windows, on the owner's screen (best effort where windows cannot be placed).
void AdjustFormPosition(QWidget* Owner, QWidget* Form, int HorizAlign, int VertAlign, bool Beside);
