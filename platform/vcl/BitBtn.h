#pragma once

#include "StdCtrls.h"

enum TBitBtnKind
{
    bkCustom,
    bkOK,
    bkCancel
};

// A push button of a kind: bkOK is the default button answering mrOk with the caption "OK", bkCancel
// the cancel button answering mrCancel with the caption "Cancel".
class TBitBtn : public TButton
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBitBtn(QObject* AOwner = nullptr) : TButton(AOwner) {}

    TBitBtnKind Kind() const { return fKind; }
    void SetKind(TBitBtnKind value);

private:
    TBitBtnKind fKind = bkCustom;
};
