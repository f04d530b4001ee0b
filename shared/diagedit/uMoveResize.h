#pragma once

#include "Classes.h"
#include "Controls.h"

#include <QList>
#include <QPoint>
#include <QPointer>

class TWinControl;

namespace DiagEdit {

// Moves a diagram's hosted controls with the mouse and resizes them by eight small square nodes that
// frame the control: the corners and the middles of the sides, from the top-left corner clockwise.
class TdmMoveResize : public TDataModule
{
    Q_OBJECT
public:
    explicit TdmMoveResize(QObject* AOwner = nullptr);
    ~TdmMoveResize() override;

    static constexpr int NodeCount = 8;
    static constexpr int NodeSize = 5;

    // Makes the nodes "_Node_0".."_Node_7" on AParent, owned by AOwner, unless AOwner has them already.
    void CreateNodes(QObject* AOwner, TWinControl* AParent);
    // Installs (or with SetEmpty clears) the move handlers on Control; false for a node and with SetEmpty.
    bool AssignControlEvents(TControl* Control, bool SetEmpty);
    void PositionNodes(TControl* Control);
    void SetNodesVisible(bool Visible);

    void ControlMouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void ControlMouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void ControlMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void NodeMouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void NodeMouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
    void NodeMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

    bool EnableMoveResize() const { return FEnableMoveResize; }
    void SetEnableMoveResize(bool value) { FEnableMoveResize = value; }
    bool InResizeMode() const { return inReposition; }
    TControl* CurrentNodeControl() const { return FCurrentNodeControl.data(); }
    int NodeListCount() const { return int(FNodes.size()); }
    TControl* Node(int index) const { return FNodes.value(index).data(); }

private:
    void DataModuleCreate();
    void DataModuleDestroy();

    bool inReposition = false;
    bool FNodePositioning = false;
    QPoint oldPos;
    QList<QPointer<TControl>> FNodes;
    QPointer<TControl> FCurrentNodeControl;
    bool FEnableMoveResize = false;
};

} // namespace DiagEdit
