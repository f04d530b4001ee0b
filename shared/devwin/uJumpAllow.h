#pragma once

#include "Forms.h"

class TButton;
class TImage;
class TLabel;

// The question a page asks before its unsaved data is left: "Не сохранять" answers mrIgnore,
// "Сохранить" mrOk, "Отмена" mrCancel. "Отмена" is the default button, so Enter does not save.
// Its texts are the language rows of form "TfrmJumpAllow" in section "KVGlobal" (elements "-" for the
// caption, "lbl", "btnNoSave", "btnSave", "btnCancel").
class TfrmJumpAllow : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmJumpAllow(QObject* AOwner = nullptr);

    // A non-empty text replaces the question.
    void SetMessageText(const QString& AMessage);

    TImage* img;
    TLabel* lbl;
    TButton* btnNoSave;
    TButton* btnSave;
    TButton* btnCancel;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
