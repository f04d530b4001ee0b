#include "Spin.h"

#include "ExceptionGuard.h"

#include <QLineEdit>
#include <QSpinBox>
#include <climits>

TSpinEdit::TSpinEdit(QObject* AOwner) : TWinControl(AOwner), fSpin(new QSpinBox(this))
{
    SetTabStop(true);
    SetInitialBounds(121, 22);
    SetColor(clWindow);
    ApplyRange();
    connect(fSpin, &QSpinBox::valueChanged, this, GuardedSlot([this](int) {
                if (fOnChange.Assigned() && !IsLoading()) fOnChange(this);
            }));
}

void TSpinEdit::ApplyRange()
{
    if (fMinValue == 0 && fMaxValue == 0)
        fSpin->setRange(INT_MIN, INT_MAX);
    else
        fSpin->setRange(std::min(fMinValue, fMaxValue), std::max(fMinValue, fMaxValue));
}

int TSpinEdit::Value() const
{
    return fSpin->value();
}

void TSpinEdit::SetValue(int value)
{
    fSpin->setValue(value);
}

void TSpinEdit::SetMinValue(int value)
{
    fMinValue = value;
    ApplyRange();
}

void TSpinEdit::SetMaxValue(int value)
{
    fMaxValue = value;
    ApplyRange();
}

int TSpinEdit::Increment() const
{
    return fSpin->singleStep();
}

void TSpinEdit::SetIncrement(int value)
{
    fSpin->setSingleStep(value);
}

void TSpinEdit::SetEditorEnabled(bool value)
{
    fEditorEnabled = value;
    if (auto* edit = fSpin->findChild<QLineEdit*>()) edit->setReadOnly(!value);
}

bool TSpinEdit::ReadOnly() const
{
    return fSpin->isReadOnly();
}

void TSpinEdit::SetReadOnly(bool value)
{
    fSpin->setReadOnly(value);
}

QString TSpinEdit::Text() const
{
    return fSpin->text();
}

void TSpinEdit::SetText(const QString& value)
{
    bool ok = false;
    const int v = value.trimmed().toInt(&ok);
    if (ok) SetValue(v);
}

void TSpinEdit::SizeChanged(const QSize& oldSize)
{
    fSpin->setGeometry(rect());
    TWinControl::SizeChanged(oldSize);
}

void TSpinEdit::ColorChanged()
{
    TWinControl::ColorChanged();
    QPalette pal = fSpin->palette();
    const QColor c = ColorToQColor(Color());
    if (c.isValid()) {
        pal.setColor(QPalette::Base, c);
        fSpin->setPalette(pal);
    }
}
