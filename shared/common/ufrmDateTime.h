#pragma once

#include "DateTimePicker.h"
#include "Forms.h"

class TButton;

// The date or time input window.
class TfrmDateTime : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmDateTime(QObject* AOwner = nullptr);

    TDateTimePicker* dtpValue;
    TButton* OKBtn;
    TButton* CancelBtn;
};

// The picker starts at AValue in the given kind; OK writes the picked value back and gives true.
bool InputDateTime(const QString& ACaption, TDateTime& AValue, TDateTimeKind Kind);
