#include "DateTimePicker.h"

#include <QDateTimeEdit>

TDateTimePicker::TDateTimePicker(QObject* AOwner) : TWinControl(AOwner), fEdit(new QDateTimeEdit(this))
{
    SetTabStop(true);
    SetInitialBounds(186, 23);
    SetKind(dtkDate);
}

TDateTime TDateTimePicker::DateTime() const
{
    return QDateTimeToDateTime(fEdit->dateTime());
}

void TDateTimePicker::SetDateTime(TDateTime value)
{
    fEdit->setDateTime(DateTimeToQDateTime(value));
}

void TDateTimePicker::SetKind(TDateTimeKind value)
{
    fKind = value;
    fEdit->setCalendarPopup(value == dtkDate);
    fEdit->setDisplayFormat(value == dtkDate ? QStringLiteral("dddd, d MMMM yyyy") : QStringLiteral("HH:mm:ss"));
}

void TDateTimePicker::SizeChanged(const QSize& oldSize)
{
    fEdit->setGeometry(rect());
    TWinControl::SizeChanged(oldSize);
}
