#pragma once

// Cyrillic-to-Latin transliteration used to prefill English captions from Russian ones.

#include <QChar>
#include <QString>

namespace IntfDesign {

struct TTransRec
{
    QChar Letter; // a Cyrillic capital letter
    QString Text; // its Latin text, upper case, at most five characters
};

// The row of C's upper-case form, or nullptr when C has none.
const TTransRec* GetTransRec(QChar C);

// Every letter with a row becomes its Latin text (lower case for a lower-case letter); every other
// character is copied.
QString RusToEng(const QString& S);

} // namespace IntfDesign
