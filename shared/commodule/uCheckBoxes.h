#pragma once

#include "StdCtrls.h"
#include "uBaseTypes.h"

#include <QPointer>

// A check box bound to one bit of a memory block (bit b is bit b mod 8 of byte b div 8). It can
// enable a linked control while checked, and answer its state from a bound block.
class TBitCheckBox : public TCheckBox
{
    Q_OBJECT
    Q_PROPERTY(int BitNum READ BitNum WRITE SetBitNum)
    Q_PROPERTY(QObject* ControlProp READ ControlProp WRITE SetControlProp)
    Q_PROPERTY(QString BitListName READ BitListName WRITE SetBitListName)
    Q_PROPERTY(TNotifyEvent OnChange READ OnChange WRITE SetOnChange)
public:
    Q_INVOKABLE explicit TBitCheckBox(QObject* AOwner = nullptr);

    int BitNum() const { return FBitNum; }
    void SetBitNum(int v) { FBitNum = v; }
    QObject* ControlProp() const { return FControl; }
    void SetControlProp(QObject* v) { FControl = v; }
    // The block the state is read from while it is set (and BitNum >= 0); set by code only.
    TConstMemBlock SourceProp() const { return FSource; }
    void SetSourceProp(TConstMemBlock v) { FSource = v; }
    QString BitListName() const { return FBitListName; }
    void SetBitListName(const QString& v) { FBitListName = v; }
    TNotifyEvent OnChange() const { return FOnChange; }
    void SetOnChange(const TNotifyEvent& e) { FOnChange = e; }

    bool Checked() const override;
    void SetChecked(bool Value) override;

    // Value < 0: the state follows bit BitNum of Source; else Value != 0. 0 and nothing done without
    // data, without a bit number or for a bit beyond the block; else 1.
    int LoadBinData(TConstMemBlock Source, int Value = -1);
    // Bit BitNum of Source follows Value (Value < 0: the box's state). Same results as loading.
    int SaveBinData(TMemBlock Source, int Value = -1);

    // A click moves the state to the linked control and then tells OnChange; without one, nothing.
    void Click() override;

private:
    bool HasBit(std::size_t Size) const;
    void FollowLinkedControl(bool Value);

    int FBitNum = -1;
    QPointer<QObject> FControl;
    TConstMemBlock FSource;
    QString FBitListName;
    TNotifyEvent FOnChange;
};

// A bit check box whose width can follow its caption.
class TAutoCheckBox : public TBitCheckBox
{
    Q_OBJECT
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
public:
    Q_INVOKABLE explicit TAutoCheckBox(QObject* AOwner = nullptr);

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);

private:
    bool FAutoSize = false;
};
