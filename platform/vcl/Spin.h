#pragma once

#include "Controls.h"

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
    void SetValue(int value);
    int MinValue() const { return fMinValue; }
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

    QSpinBox* SpinBox() const { return fSpin; }

protected:
    void SizeChanged(const QSize& oldSize) override;
    void ColorChanged() override;

private:
    void ApplyRange();

    QSpinBox* fSpin;
    int fMinValue = 0;
    int fMaxValue = 0;
    bool fEditorEnabled = true;
    TNotifyEvent fOnChange;
};
