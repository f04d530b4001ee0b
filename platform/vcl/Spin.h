/*
 * Declares two number fields that put platform-style properties over Qt spin boxes. The inner
 * boxes hold the value, while limits and most other settings are kept in fields of the control and
 * have to be passed on whenever they change. TSpinEdit does that with ApplyRange for its one box;
 * TJvSpinEdit does it with ApplySettings for a pair of boxes, one of them visible at a time.
 */
#pragma once

#include "Controls.h"
#include "VclTypesExt.h"

class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;

// An integer edit with up and down buttons.
class TSpinEdit : public TWinControl
{
    Q_OBJECT
    Q_PROPERTY(int Value READ Value WRITE SetValue)
    Q_PROPERTY(int MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(int MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(int Increment READ Increment WRITE SetIncrement)
    Q_PROPERTY(bool EditorEnabled READ EditorEnabled WRITE SetEditorEnabled)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(QString Text READ Text WRITE SetText STORED false)
    Q_PROPERTY(TNotifyEvent OnChange READ OnChange WRITE SetOnChange)
public:
    Q_INVOKABLE explicit TSpinEdit(QObject* AOwner = nullptr);

    // The platform keeps the value within the bounds only when they differ (0, 0 = no bounds).
    int Value() const;
    // QSpinBox clamps the value to the range in force: with bounds 1 to 10, setting 50 holds 10.
    // Widen the bounds before setting a value outside them.
    void SetValue(int value);
    int MinValue() const { return fMinValue; }
    // A new bound that cuts the current value changes Value and so fires OnChange, except while
    // loading.
    void SetMinValue(int value);
    int MaxValue() const { return fMaxValue; }
    void SetMaxValue(int value);
    int Increment() const;
    void SetIncrement(int value);
    bool EditorEnabled() const { return fEditorEnabled; }
    void SetEditorEnabled(bool value);
    bool ReadOnly() const;
    void SetReadOnly(bool value);
    QString Text() const override;
    void SetText(const QString& value) override;

    TNotifyEvent OnChange() const { return fOnChange; }
    void SetOnChange(const TNotifyEvent& e) { fOnChange = e; }

    // A range set directly on this box lasts only until the next ApplyRange().
    QSpinBox* SpinBox() const { return fSpin; }

protected:
    void SizeChanged(const QSize& oldSize) override;
    void ColorChanged() override;

private:
    // Has to follow every write to fMinValue or fMaxValue, since the box doesn't see the fields.
    void ApplyRange();

    // Made with this control as its Qt parent, which deletes it.
    QSpinBox* fSpin;
    int fMinValue = 0;
    int fMaxValue = 0;
    bool fEditorEnabled = true;
    TNotifyEvent fOnChange;
};

// The JVCL spin edit: integer, float or hexadecimal values between limits that apply only while their
// Check flag is set. A typed value is checked when the edit is left and cut back to the limits.
class TJvSpinEdit : public TWinControl
{
    Q_OBJECT
    Q_PROPERTY(double Value READ Value WRITE SetValue)
    Q_PROPERTY(VclExt::TValueType ValueType READ ValueType WRITE SetValueType)
    Q_PROPERTY(double MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(double MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(bool CheckMinValue READ CheckMinValue WRITE SetCheckMinValue)
    Q_PROPERTY(bool CheckMaxValue READ CheckMaxValue WRITE SetCheckMaxValue)
    Q_PROPERTY(double Increment READ Increment WRITE SetIncrement)
    Q_PROPERTY(int Decimal READ Decimal WRITE SetDecimal)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(QString Text READ Text WRITE SetText STORED false)
    Q_PROPERTY(TNotifyEvent OnChange READ OnChange WRITE SetOnChange)
public:
    Q_INVOKABLE explicit TJvSpinEdit(QObject* AOwner = nullptr);

    // Comes from the box of the current type, so it is already rounded and limited.
    double Value() const;
    // Rounds to what the type can show, so 3.7 becomes 4 as an integer or hex value. OnChange
    // fires only if the value held by the box changes.
    void SetValue(double value);
    TValueType ValueType() const { return fValueType; }
    // Carries the value over, rounded and limited as the new type requires, without firing
    // OnChange.
    void SetValueType(TValueType value);
    double MinValue() const { return fMinValue; }
    void SetMinValue(double value);
    double MaxValue() const { return fMaxValue; }
    void SetMaxValue(double value);
    bool CheckMinValue() const { return fCheckMinValue; }
    void SetCheckMinValue(bool value);
    bool CheckMaxValue() const { return fCheckMaxValue; }
    void SetCheckMaxValue(bool value);
    double Increment() const { return fIncrement; }
    void SetIncrement(double value);
    int Decimal() const { return fDecimal; }
    // Counts for vtFloat only and is clamped to 0 to 15 when applied: 20 works as 15, though
    // Decimal() still returns 20.
    void SetDecimal(int value);
    int MaxLength() const { return fMaxLength; }
    // Zero or less means no limit of its own; the line edits then take up to 32767 characters.
    void SetMaxLength(int value);
    bool ReadOnly() const { return fReadOnly; }
    void SetReadOnly(bool value);
    QString Text() const override;
    void SetText(const QString& value) override;

    TNotifyEvent OnChange() const { return fOnChange; }
    void SetOnChange(const TNotifyEvent& e) { fOnChange = e; }

    // The inner editor of the current value type.
    QWidget* Editor() const;
    // Belongs to the current editor, so a pointer kept by a caller refers to the hidden box after
    // a change to or from vtHex.
    QLineEdit* LineEdit() const;

protected:
    // Told after the user or code changed the value; fires OnChange.
    virtual void Change();
    void SizeChanged(const QSize& oldSize) override;
    void ColorChanged() override;

private:
    // Gives all settings to both boxes while keeping the value where the limits allow. Setters
    // call it after storing their field.
    void ApplySettings();
    void Changed();

    // Serves vtInteger as well as vtFloat.
    QDoubleSpinBox* fFloat;
    QSpinBox* fHex;
    TValueType fValueType = vtInteger;
    double fMinValue = 0;
    double fMaxValue = 0;
    bool fCheckMinValue = false;
    bool fCheckMaxValue = false;
    double fIncrement = 1;
    int fDecimal = 2;
    int fMaxLength = 0;
    bool fReadOnly = false;
    // Set while the control itself writes to the boxes, so that Changed() can tell those writes
    // from real changes.
    bool fApplying = false;
    TNotifyEvent fOnChange;
    // What the inner box was last given (see ApplySettings).
    int fAppliedDecimals = -1;
    // The starting zeros are never compared: the first ApplySettings() replaces them with NaN.
    double fAppliedLo = 0;
    double fAppliedHi = 0;
};
