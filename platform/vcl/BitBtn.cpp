/*
 * Applies a button kind by writing caption, key role and modal result together; bkCustom changes
 * only the stored kind.
 */
#include "BitBtn.h"

#include "Forms.h"

void TBitBtn::SetKind(TBitBtnKind value)
{
    fKind = value;
    if (value == bkOK) {
        SetCaption(QStringLiteral("OK"));
        SetDefault(true);
        SetModalResult(mrOk);
    } else if (value == bkCancel) {
        SetCaption(QStringLiteral("Cancel"));
        SetCancel(true);
        SetModalResult(mrCancel);
    }
}
