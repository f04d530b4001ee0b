#pragma once

#include "Controls.h"

class QDoubleSpinBox;

// A number edit with up and down buttons for whole or fractional values: Precision digits after
// the point (0 for whole numbers), kept within MinValue..MaxValue.
class TAdvSpinEdit : public TWinControl
{
    Q_OBJECT
    Q_PROPERTY(double FloatValue READ FloatValue WRITE SetFloatValue)
    Q_PROPERTY(double MinFloatValue READ MinFloatValue WRITE SetMinFloatValue)
    Q_PROPERTY(double MaxFloatValue READ MaxFloatValue WRITE SetMaxFloatValue)
    Q_PROPERTY(double IncrementFloat READ IncrementFloat WRITE SetIncrementFloat)
    Q_PROPERTY(double IncrementFloatPage READ IncrementFloatPage WRITE SetIncrementFloatPage)
    Q_PROPERTY(int Precision READ Precision WRITE SetPrecision)
    // The names every spin edit answers to, for code that binds values by property name.
    Q_PROPERTY(double Value READ FloatValue WRITE SetFloatValue STORED false)
    Q_PROPERTY(double MinValue READ MinFloatValue WRITE SetMinFloatValue STORED false)
    Q_PROPERTY(double MaxValue READ MaxFloatValue WRITE SetMaxFloatValue STORED false)
public:
    Q_INVOKABLE explicit TAdvSpinEdit(QObject* AOwner = nullptr);

    double FloatValue() const;
    void SetFloatValue(double value);
    qint64 Value() const;
    void SetValue(qint64 value) { SetFloatValue(double(value)); }
    double MinFloatValue() const;
    void SetMinFloatValue(double value);
    double MaxFloatValue() const;
    void SetMaxFloatValue(double value);
    double IncrementFloat() const;
    void SetIncrementFloat(double value);
    double IncrementFloatPage() const { return fPageStep; }
    void SetIncrementFloatPage(double value) { fPageStep = value; }
    int Precision() const;
    void SetPrecision(int value);

    QDoubleSpinBox* SpinBox() const { return fSpin; }

protected:
    void SizeChanged(const QSize& oldSize) override;

private:
    QDoubleSpinBox* fSpin;
    double fPageStep = 1;
};
