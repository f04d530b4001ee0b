#pragma once

// The directional stage pages (MTZ, ZNZ): six groups in two columns, the rows (1, 6), (2, 4) and (3, 5)
// lined up, and in group 6 the characteristic circle that shows the operating sector while the two
// angles are typed. A family gives its table, the height of its first group and what follows it.

#include "Controls.h"
#include "uKV61RK5_StageFrame.h"

class TKVSpinEditRK5;

class TKV61RK5_DirStageFrame : public TKV61RK5_StageFrame
{
    Q_OBJECT
public:
    // Function is the register-name family ("MTZ", "ZNZ"); RegNames the stage's registers by position.
    TKV61RK5_DirStageFrame(const QString& Function, int Stage, int Group, const QStringList& RegNames,
                           QObject* AOwner = nullptr);
    ~TKV61RK5_DirStageFrame() override;

    // The register-name prefix of the page: <function><stage>_<group>_.
    QString Prefix() const { return fPrefix; }

    void FirstActive() override;
    // The signed direction as the angle edit's hint, then the circle and the save button.
    void DBLetterReadAllRegs(TMBLetter* Sender) override;

protected:
    virtual const TStageFamily& StageFamily() const = 0;
    // Group 1's height from its content height.
    virtual int Group1Height(int ContentHeight) const = 0;
    // Called once group 1 is sized.
    virtual void Group1Built(TGroupBox*) {}
    virtual TKeyEvent KeyHandler() { return TKeyEvent(); }
    // What the right column's boxes add to the widest content measured so far.
    virtual int RightExtraWidth(const TStageLangFactor& Factor) const { return Factor.ExtraWidth; }

    // The redraw of the sector for the angles typed, then the save button.
    void UpdateDiagCircleEvent(QObject* Sender);
    TKVSpinEditRK5* AngleEdit(TWinControl* Below, const QString& Name) const;

private:
    void AddDirectionObjects();
    void FillDiagCircles();
    void AddCircleGroup(TGroupBox* Group6, int H1, int W2);
    QString CircleBoxPrefix() const { return QStringLiteral("gbxCircle_") + fFunction; }

    QString fFunction;
    QString fPrefix;
};
