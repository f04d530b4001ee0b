#pragma once

#include "uDiagElements.h"

#include "Menus.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QIODevice;
class TCanvas;
class TControl;
class TPopupMenu;
class TWinControl;

namespace DiagEdit {

class TControlList;
class TDiagConnectList;
class TDiagConnection;
class TdmMoveResize;

// Shows Rect as "left,top,right,bottom" in an input box; the answer is ignored.
void ShowRectParams(const QRect& Rect, const QString& Caption);
// Lets the user edit Rect in that form; false (Rect unchanged) on Cancel. Raises the conversion error
// on a number that is not one.
bool SetRectParams(QRect& Rect, const QString& Caption);
// An error box with one OK button.
void ErrorMessageDlg(const QString& Msg);

// One logic diagram on a parent control: its elements, the connections between them and the parent's
// own child controls whose bounds are stored with it. Paints the connections when the parent paints,
// stores the diagram in the binary stream, and in design mode lets the user edit it with the mouse and
// the commands of two context menus.
class TDiagContainer : public QObject
{
    Q_OBJECT
public:
    TDiagContainer(TWinControl* AParent, TCanvas* ACanvas, TdmMoveResize* AMoveResize);
    ~TDiagContainer() override;

    // Whether Shift is down now (the platform's key state, not an event's).
    static bool ShiftHeld();

    TWinControl* Parent() const { return FParent; }
    TCanvas* Canvas() const { return FCanvas; }
    TDiagObjectList* ObjList() const { return FObjList.get(); }
    TDiagConnectList* ConList() const { return FConList.get(); }
    TControlList* CntList() const { return FCntList.get(); }
    TDiagObject* SelObj() const { return FSelObj.data(); }
    std::uint32_t SelInfo() const { return FSelInfo; }
    int ResizeMode() const { return FResizeMode; }
    QPoint ClickPoint() const { return FClickPoint; }
    void SetClickPoint(const QPoint& p) { FClickPoint = p; }
    TPopupMenu* pmConnections() const { return FpmConnections.data(); }
    TPopupMenu* pmObjects() const { return FpmObjects.data(); }

    void AssignPaintEvent();
    void AssignControlEventsForParent();
    void AssignControlEventsForChildren(bool Disable);
    void AssignContextMenus(TPopupMenu* AConnections, TPopupMenu* AObjects);
    bool DesignMode() const { return FDesignMode; }
    void SetDesignMode(bool Value);
    void Clear(bool OnlyControls);
    void Refresh();
    TControl* GetCurrentNodeControl() const;

    void SaveToStream(QIODevice& Stream) const;
    void LoadFromStream(QIODevice& Stream);
    void SaveDiagramToFile(const QString& FileName) const;
    void LoadDiagramFromFile(const QString& FileName);
    // The program's own diagram file "vorna.dgm": written to the data folder, read from there or else
    // from the program folder, and only when it exists.
    void SaveDefaultDiagramFile() const;
    void LoadDefaultDiagramFile();
    void SaveDiagramToText(const QString& FileName) const;
    void LoadDiagramFromText(const QString& FileName);

    TDiagObject* CreateObjByDiagType(TDiagObjectType AType, const QRect& ARect);
    TDiagObject* CreateObjectAtMousePos(TDiagObjectType AType);
    void CreateDiagObEvent(QObject* Sender);

    void AssignObjEventsEx(TDiagObject* Element, bool Remove);
    void AssignObjEvents(TDiagObject* Element) { AssignObjEventsEx(Element, false); }
    void AssignObjEventsForDesignMode(TDiagObject* Element) { AssignObjEventsEx(Element, !FDesignMode); }
    void ResolveObjLinks(TDiagConnection* Connection);
    void OnModifyBounds(QObject* Sender);
    void PaintEvent(QObject* Sender);

    void DiagMouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void DiagMouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void DiagMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void ParentMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void SelectBestSegment(const QPoint& P);

    // Editing commands of the context menus.
    void AddSegmentToConnection();
    bool AddDiagConnection(int Size, bool Repaint);
    void AddDiagConnections(int Size, bool Repaint);
    void EditSegmentOfConnection();
    void DeleteCurSegment();
    void AlignCurSegment();
    void EndDiagConnection();
    void EndConnectionWithCross();
    void EndConnectionWithSegment();
    void ShowSegmentIndex();
    void ShowSegmentRect();
    void DelSelectedObject();
    void ShiftByDelta();
    void ChangeMarkerSize();
    void ChangeMarkerPos();
    void ChangeMarkerType(QObject* Sender);
    void SetTextValues();
    void SetTextPosValues();
    void SetTextHeights();
    void AlignTitles();
    void SetHorizMargin();
    void SetInputCount();
    void SetOutputCount();
    void SetObjTitle() {}

private:
    void MoveDiagObj(TDiagObject* Element, const QPoint& Cursor);
    int CornerDistance(const TDiagObject* Element, const QPoint& Cursor) const;
    TDiagText* SelText() const;
    bool SelMarkerReady() const;
    void InvalidateParent() const;
    void PopupAt(TPopupMenu* Menu, const QPoint& ParentPoint) const;
    void SetParentMouseUp(bool On);
    void DropCursor();

    QPointer<TPopupMenu> FpmConnections;
    QPointer<TPopupMenu> FpmObjects;
    std::unique_ptr<TDiagConnectList> FConList;
    std::unique_ptr<TDiagObjectList> FObjList;
    std::unique_ptr<TControlList> FCntList;
    QPointer<TDiagObject> FSelObj;
    std::uint32_t FSelInfo = 0;
    QPointer<TWinControl> FParent;
    TCanvas* FCanvas;
    QPointer<TdmMoveResize> dmMoveResize;
    QPoint FOldPos;
    QPoint FClickPoint;
    bool FDesignMode = false;
    int FResizeMode = 0;
    bool FCursorSet = false;
};

} // namespace DiagEdit
