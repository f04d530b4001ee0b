#include "AdvSpin.h"

#include <QDoubleSpinBox>
#include <cfloat>
#include <cmath>

TAdvSpinEdit::TAdvSpinEdit(QObject* AOwner) : TWinControl(AOwner), fSpin(new QDoubleSpinBox(this))
{
    SetTabStop(true);
    SetInitialBounds(121, 22);
    fSpin->setRange(-DBL_MAX, DBL_MAX);
    fSpin->setDecimals(0);
}

double TAdvSpinEdit::FloatValue() const
{
    return fSpin->value();
}

void TAdvSpinEdit::SetFloatValue(double value)
{
    fSpin->setValue(value);
}

qint64 TAdvSpinEdit::Value() const
{
    return qint64(std::llround(fSpin->value()));
}

double TAdvSpinEdit::MinFloatValue() const
{
    return fSpin->minimum();
}

void TAdvSpinEdit::SetMinFloatValue(double value)
{
    fSpin->setMinimum(value);
}

double TAdvSpinEdit::MaxFloatValue() const
{
    return fSpin->maximum();
}

void TAdvSpinEdit::SetMaxFloatValue(double value)
{
    fSpin->setMaximum(value);
}

double TAdvSpinEdit::IncrementFloat() const
{
    return fSpin->singleStep();
}

void TAdvSpinEdit::SetIncrementFloat(double value)
{
    fSpin->setSingleStep(value);
}

int TAdvSpinEdit::Precision() const
{
    return fSpin->decimals();
}

void TAdvSpinEdit::SetPrecision(int value)
{
    fSpin->setDecimals(std::max(0, value));
}

void TAdvSpinEdit::SizeChanged(const QSize& oldSize)
{
    fSpin->setGeometry(rect());
    TWinControl::SizeChanged(oldSize);
}
