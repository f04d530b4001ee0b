#pragma once

#include "Forms.h"

class TBevel;
class TButton;
class TLabeledEdit;

// The one-line input window: a prompt above an edit line, OK and Cancel.
class TfmBaseInputQuery : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmBaseInputQuery(QObject* AOwner = nullptr);

    TLabeledEdit* lbeValue;
    TButton* OKBtn;
    TButton* CancelBtn;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

namespace uBaseInputQuery {
// The window with the caption, the prompt and AValue in the edit line. OK: true and the edited
// text in AValue; Cancel: false and AValue unchanged. Kept in its own namespace: the platform's
// Dialogs.h has a prompt of the same signature, and one program may link both.
bool InputQuery(const QString& ACaption, const QString& APrompt, QString& AValue);
} // namespace uBaseInputQuery
