#pragma once

#include "uIntStrEdit.h"

// A read-only edit showing bytes as colon-separated hexadecimal pairs ("00:1A:2B:3C:4D:5E").
class TMacAddress : public TIntStrEdit
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TMacAddress(QObject* AOwner = nullptr);
};
