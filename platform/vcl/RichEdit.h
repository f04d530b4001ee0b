#pragma once

#include "StdCtrlsExt.h"

// A rich edit used in plain-text mode: a memo whose lines are shown without formatting.
class TRichEdit : public TMemo
{
    Q_OBJECT
    Q_PROPERTY(bool PlainText READ PlainText WRITE SetPlainText)
public:
    Q_INVOKABLE explicit TRichEdit(QObject* AOwner = nullptr) : TMemo(AOwner) {}

    bool PlainText() const { return true; }
    void SetPlainText(bool) {}
};
