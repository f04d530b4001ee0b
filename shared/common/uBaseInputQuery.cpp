/*
 * Asks for one line of text in a modal window and hands the edited text back only after OK.
 * InputQuery creates a new window for each call, fills in the caption, prompt and old value, runs
 * it and copies the text out. Leaving by Escape or Cancel does not touch the caller's string.
 */
#include "uBaseInputQuery.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "uDialogControls.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <memory>

TfmBaseInputQuery::TfmBaseInputQuery(QObject* AOwner) : TForm(AOwner)
{
    SetCaption(QStringLiteral("Dialog"));
    SetBorderStyle(bsDialog);
    SetPosition(poOwnerFormCenter);
    SetClientWidth(405);
    SetClientHeight(112);

    lbeValue = new TLabeledEdit(this);
    lbeValue->SetName(QStringLiteral("lbeValue"));
    lbeValue->SetParent(this);
    lbeValue->SetBounds(16, 32, 373, 23);
    OKBtn = uDialogControls::AddButton(this, this, QStringLiteral("OKBtn"), QStringLiteral("OK"), 118, 72, 75,
                                       25);
    uDialogControls::MakeOkButton(OKBtn);
    CancelBtn = uDialogControls::AddButton(this, this, QStringLiteral("CancelBtn"), QStringLiteral("Cancel"),
                                           212, 72, 75, 25);
    uDialogControls::MakeCancelButton(CancelBtn);
    SetActiveControl(lbeValue);
}

void TfmBaseInputQuery::keyPressEvent(QKeyEvent* event)
{
    // Escape answers as the cancel button does.
    if (event->key() == Qt::Key_Escape) {
        SetModalResult(mrCancel);
        // The key stops here; passing it on could have the base form act on it a second time.
        return;
    }
    TForm::keyPressEvent(event);
}

bool uBaseInputQuery::InputQuery(const QString& ACaption, const QString& APrompt, QString& AValue)
{
    auto form = std::make_unique<TfmBaseInputQuery>(nullptr);
    form->SetCaption(ACaption);
    form->lbeValue->EditLabel()->SetCaption(APrompt);
    form->lbeValue->SetText(AValue);
    // With the whole old value selected, the first typed character replaces it.
    form->lbeValue->LineEdit()->selectAll();
    if (form->ShowModal() != mrOk) return false;
    AValue = form->lbeValue->Text();
    return true;
}
