#pragma once

#include "ufmEditSizeValue.h"

#include <QStringList>

class TRadioGroup;

namespace DiagEdit {

// One item of a list, as radio buttons.
class TfmSelectItem : public TForm
{
    Q_OBJECT
public:
    explicit TfmSelectItem(QObject* AOwner = nullptr);

    void SetItems(const QStringList& Items, int ItemIndex);

    TRadioGroup* RadioGroup1;
    TButton* bbOk;
    TButton* bbCancel;
};

// The index of the chosen item (ItemIndex preselected, the first one when out of range), or -1 on Cancel.
int SelectItemFromArray(const QString& Caption, const QStringList& Items, int ItemIndex);

TDiagDialogRunner SetSelectItemRunner(TDiagDialogRunner runner);

} // namespace DiagEdit
