/*
 * Implements two number fields over Qt spin boxes. TSpinEdit hands its bounds to a single
 * QSpinBox. TJvSpinEdit keeps its settings in fields and has ApplySettings push them into two
 * boxes, of which the one for the current value type is visible. Signals from the boxes reach
 * OnChange through GuardedSlot, but not while the control is loading, nor while TJvSpinEdit is
 * writing its settings.
 */
#include "Spin.h"

#include "ExceptionGuard.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPalette>
#include <QSpinBox>
#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

TSpinEdit::TSpinEdit(QObject* AOwner) : TWinControl(AOwner), fSpin(new QSpinBox(this))
{
    SetTabStop(true);
    SetInitialBounds(121, 22);
    SetColor(clWindow);
    // A new QSpinBox accepts 0 to 99 only, so the range is opened before a value is set.
    ApplyRange();
    connect(fSpin, &QSpinBox::valueChanged, this, GuardedSlot([this](int) {
                if (fOnChange.Assigned() && !IsLoading()) fOnChange(this);
            }));
}

void TSpinEdit::ApplyRange()
{
    // The bounds may arrive in either order: MinValue 10 with MaxValue still 0 gives 0 to 10, and
    // MaxValue 20 then gives 10 to 20. Without min and max the first step would hand the box a
    // reversed range.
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
    // Only the line edit is locked here, so the buttons still step the value; SetReadOnly stops
    // typing and stepping.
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
    // Text that is not a whole decimal number leaves the value as it was: " 42 " sets 42, "4x"
    // does nothing.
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

// --- TJvSpinEdit ---

TJvSpinEdit::TJvSpinEdit(QObject* AOwner)
    : TWinControl(AOwner), fFloat(new QDoubleSpinBox(this)), fHex(new QSpinBox(this))
{
    SetTabStop(true);
    SetInitialBounds(121, 21);
    SetColor(clWindow);
    fHex->setDisplayIntegerBase(16);
    fHex->hide();
    // Values typed in are checked when the field is left, not per key.
    fFloat->setKeyboardTracking(false);
    fHex->setKeyboardTracking(false);
    fFloat->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    fHex->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    connect(fFloat, &QDoubleSpinBox::valueChanged, this, GuardedSlot([this](double) { Changed(); }));
    connect(fHex, &QSpinBox::valueChanged, this, GuardedSlot([this](int) { Changed(); }));
    ApplySettings();
}

// Both boxes report here. Writes made under fApplying and changes during loading are dropped, so
// an override of Change() doesn't have to test for them.
void TJvSpinEdit::Changed()
{
    if (!fApplying && !IsLoading()) Change();
}

void TJvSpinEdit::Change()
{
    if (fOnChange.Assigned()) fOnChange(this);
}

QWidget* TJvSpinEdit::Editor() const
{
    return fValueType == vtHex ? static_cast<QWidget*>(fHex) : static_cast<QWidget*>(fFloat);
}

QLineEdit* TJvSpinEdit::LineEdit() const
{
    return Editor()->findChild<QLineEdit*>();
}

void TJvSpinEdit::ApplySettings()
{
    // Settings never count as a change of the value, but a value cut back to new limits keeps its cut.
    const double value = Value();
    // The value is read before this point because setDecimals() and setRange() can round or cut
    // what the box holds. From here on the signals of both boxes are ignored.
    fApplying = true;
    const double lo = fCheckMinValue ? std::min(fMinValue, fMaxValue) : -DBL_MAX;
    const double hi = fCheckMaxValue ? std::max(fMinValue, fMaxValue) : DBL_MAX;
    // Integers use the same box as floats, with no decimals.
    const int decimals = fValueType == vtFloat ? std::clamp(fDecimal, 0, 15) : 0;
    // The box rounds its limits through their text whenever the range or the decimals are set, and an
    // open limit (DBL_MAX) is hundreds of digits: a page of number fields spent most of its build time
    // there. Only what changed since the last call is given to the box again.
    if (decimals != fAppliedDecimals) {
        fFloat->setDecimals(decimals);
        fAppliedDecimals = decimals;
        // NaN equals nothing, so the test below fails and the range is set again after a change of
        // decimals, which may have rounded the limits. fAppliedDecimals starts at -1, a count the
        // clamp cannot give, so the first call comes through here too.
        fAppliedLo = fAppliedHi = std::nan("");
    }
    if (!(lo == fAppliedLo && hi == fAppliedHi)) {
        fFloat->setRange(lo, hi);
        fAppliedLo = lo;
        fAppliedHi = hi;
    }
    fFloat->setSingleStep(fIncrement);
    // Converting a double outside the int range is undefined, and an open limit of DBL_MAX is far
    // outside it, so the clamp comes before the cast.
    const auto clampInt = [](double v) { return int(std::clamp(v, double(INT_MIN), double(INT_MAX))); };
    // Rounding inwards keeps whole numbers within the limits: 1.5 to 9.5 becomes 2 to 9.
    fHex->setRange(clampInt(std::ceil(lo)), clampInt(std::floor(hi)));
    // An increment of 0.25 would be cut to 0 and the buttons would do nothing; the hex box steps
    // by at least 1.
    fHex->setSingleStep(std::max(1, clampInt(fIncrement)));
    fFloat->setVisible(fValueType != vtHex);
    fHex->setVisible(fValueType == vtHex);
    for (QAbstractSpinBox* box : {static_cast<QAbstractSpinBox*>(fFloat), static_cast<QAbstractSpinBox*>(fHex)}) {
        box->setReadOnly(fReadOnly);
        if (auto* edit = box->findChild<QLineEdit*>()) edit->setMaxLength(fMaxLength > 0 ? fMaxLength : 32767);
    }
    // Both boxes get the value, clamped to their ranges: 50 under a new upper limit of 20 becomes
    // 20, without an OnChange.
    fFloat->setValue(value);
    fHex->setValue(clampInt(std::round(value)));
    fApplying = false;
    // Only the current editor is kept at the control's size, so one that has just become current
    // must be placed here.
    Editor()->setGeometry(rect());
}

double TJvSpinEdit::Value() const
{
    return fValueType == vtHex ? double(fHex->value()) : fFloat->value();
}

void TJvSpinEdit::SetValue(double value)
{
    if (fValueType == vtHex)
        fHex->setValue(int(std::clamp(std::round(value), double(INT_MIN), double(INT_MAX))));
    else
        fFloat->setValue(value);
}

void TJvSpinEdit::SetValueType(TValueType value)
{
    if (fValueType == value) return;
    // Read while the old type still selects the box; after the switch Value() may ask the other
    // one.
    const double v = Value();
    fValueType = value;
    ApplySettings();
    // ApplySettings has ended with fApplying off and may have spread the new box's older value, so
    // the saved value is written again, silently. A float of 10.25 turned into vtHex ends as 10.
    fApplying = true;
    SetValue(v);
    fApplying = false;
}

// A setter that keeps its setting changes nothing: the boxes already hold it, and a number field that
// takes its register's type with every value would otherwise rebuild both boxes several times per value.
void TJvSpinEdit::SetMinValue(double value)
{
    if (fMinValue == value) return;
    fMinValue = value;
    ApplySettings();
}

void TJvSpinEdit::SetMaxValue(double value)
{
    if (fMaxValue == value) return;
    fMaxValue = value;
    ApplySettings();
}

void TJvSpinEdit::SetCheckMinValue(bool value)
{
    if (fCheckMinValue == value) return;
    fCheckMinValue = value;
    ApplySettings();
}

void TJvSpinEdit::SetCheckMaxValue(bool value)
{
    if (fCheckMaxValue == value) return;
    fCheckMaxValue = value;
    ApplySettings();
}

void TJvSpinEdit::SetIncrement(double value)
{
    if (fIncrement == value) return;
    fIncrement = value;
    ApplySettings();
}

void TJvSpinEdit::SetDecimal(int value)
{
    if (fDecimal == value) return;
    fDecimal = value;
    ApplySettings();
}

void TJvSpinEdit::SetMaxLength(int value)
{
    if (fMaxLength == value) return;
    fMaxLength = value;
    ApplySettings();
}

void TJvSpinEdit::SetReadOnly(bool value)
{
    if (fReadOnly == value) return;
    fReadOnly = value;
    ApplySettings();
}

QString TJvSpinEdit::Text() const
{
    return fValueType == vtHex ? fHex->text() : fFloat->text();
}

void TJvSpinEdit::SetText(const QString& value)
{
    if (QLineEdit* edit = LineEdit()) {
        // The text goes in as if typed. With keyboard tracking off the box would hold its change
        // signal back, so interpretText() makes it read the text at once.
        edit->setText(value);
        if (fValueType == vtHex)
            fHex->interpretText();
        else
            fFloat->interpretText();
    }
}

void TJvSpinEdit::SizeChanged(const QSize& oldSize)
{
    Editor()->setGeometry(rect());
    TWinControl::SizeChanged(oldSize);
}

void TJvSpinEdit::ColorChanged()
{
    TWinControl::ColorChanged();
    const QColor c = ColorToQColor(Color());
    if (!c.isValid()) return;
    // The hidden box is coloured too, so a later change of value type shows the right background.
    for (QWidget* w : {static_cast<QWidget*>(fFloat), static_cast<QWidget*>(fHex)}) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Base, c);
        w->setPalette(pal);
    }
}
