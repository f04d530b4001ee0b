#pragma once

// The base of the two list dialogs of a relay: a modal dialog holding a function list at its top left,
// titled from its caption mask with the relay number, which selects the first item while it is being
// shown and then takes the size of the list and its page.

#include "Forms.h"

#include <QString>

class TfrmFunctionLst;

namespace KV610Pattern {

class TRelayListDialog : public TForm
{
    Q_OBJECT
public:
    explicit TRelayListDialog(QObject* AOwner = nullptr);

    QString CaptionMask;
    virtual TfrmFunctionLst* List() const = 0;
    // Selects the first item (which builds its page and reads it) and fits the dialog around it.
    void OnMyMessage();
    // The dialog around the list and the shown item's page.
    void FitToList();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace KV610Pattern
