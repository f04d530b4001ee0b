#pragma once

#include "Forms.h"

class TButton;
class TPanel;

// An empty dialog to start new dialogs from: a bottom panel with OK and Cancel, no behaviour.
class TForm1 : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TForm1(QObject* AOwner = nullptr);

    TPanel* pnlButtons;
    TButton* btnOK;
    TButton* btnCancel;
};
