#pragma once

#include "Forms.h"

#include <QPoint>

class TPanel;
class TSpeedButton;

enum TMouseAction
{
    maNone,
    maMove,
    maResize
};

// A frame with a caption bar and a close button that lets the user move its parent panel by the caption
// bar and resize it by the corner mark, inside the window. Positions of a drag are screen positions.
class TPanelFrame : public TFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPanelFrame(QObject* AOwner = nullptr);
    ~TPanelFrame() override;

    void Init();
    void SetCaption(const QString& ACaption);
    void ActivateCaption(bool Value);
    void PlaceMarkAtCorner();
    // The parent panel's mouse down, move and up go to this frame's handlers.
    void AssignEvents();
    // True: captures the mouse for the parent and sets its events; false: releases it and clears them.
    void AssignParentEvents(bool Value);
    bool NearBRCorner(int X, int Y) const;
    bool Active() const { return fActive; }
    TMouseAction MouseAction() const { return ma; }

    TNotifyEvent OnClose() const { return fOnClose; }
    void SetOnClose(const TNotifyEvent& e) { fOnClose = e; }

    TPanel* pnlTop;
    TSpeedButton* sbnClose;
    TPanel* pnlMain;
    TPanel* shpMark;

    Q_INVOKABLE void FrameMouseDown(QObject* Sender, Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y);
    Q_INVOKABLE void FrameMouseMove(QObject* Sender, Vcl::TShiftState Shift, int X, int Y);
    Q_INVOKABLE void FrameMouseUp(QObject* Sender, Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y);
    Q_INVOKABLE void pnlTopMouseDown(QObject* Sender, Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y);
    Q_INVOKABLE void sbnCloseClick(QObject* Sender);
    Q_INVOKABLE void shpMarkMouseDown(QObject* Sender, Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X,
                                      int Y);
    Q_INVOKABLE void shpMarkMouseEnter(QObject* Sender);
    Q_INVOKABLE void shpMarkMouseLeave(QObject* Sender);
    Q_INVOKABLE void shpMarkMouseMove(QObject* Sender, Vcl::TShiftState Shift, int X, int Y);
    Q_INVOKABLE void shpMarkMouseUp(QObject* Sender, Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y);

private:
    TPanel* ParentPanel() const;
    void SetCursorShape(Qt::CursorShape Shape);
    void SetParentMouseEvents(bool Assign);

    QPoint LastPt;
    QPoint NextPt;
    QPoint ParentPt;
    QPoint ParentSz;
    TNotifyEvent fOnClose;
    TMouseAction ma = maNone;
    bool fActive = false;
};
