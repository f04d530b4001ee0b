#pragma once

#include "Controls.h"
#include "DateUtils.h"

class QDateTimeEdit;

enum TDateTimeKind
{
    dtkDate,
    dtkTime
};

// A date or a time picker (date: long form with a calendar drop-down).
class TDateTimePicker : public TWinControl
{
    Q_OBJECT
    Q_PROPERTY(double DateTime READ DateTime WRITE SetDateTime)
public:
    Q_INVOKABLE explicit TDateTimePicker(QObject* AOwner = nullptr);

    TDateTime DateTime() const;
    void SetDateTime(TDateTime value);
    TDateTimeKind Kind() const { return fKind; }
    void SetKind(TDateTimeKind value);

    QDateTimeEdit* Editor() const { return fEdit; }

protected:
    void SizeChanged(const QSize& oldSize) override;

private:
    QDateTimeEdit* fEdit;
    TDateTimeKind fKind = dtkDate;
};
