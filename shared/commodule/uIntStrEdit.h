#pragma once

#include "StdCtrls.h"
#include "uBaseTypes.h"

// Values[Start] .. Values[Start + Count - 1], each with at least Places digits (upper-case hexadecimal
// or decimal), joined by Delim. A range beyond Values raises the range error.
QString BytesToStringEx(TConstMemBlock Values, QChar Delim, int Start, int Count, int Places, bool AsHex);
// Zeroes the first MaxCount bytes of Values, then stores the items of S (split at Delim) in order, each
// as the low 8 bits of its number (0 when it is none). Nothing is written beyond Values.
void StringToBytesEx(const QString& S, QChar Delim, bool AsHex, TMemBlock Values, int MaxCount);

// An edit that shows a run of bytes as delimited numbers.
class TIntStrEdit : public TEdit
{
    Q_OBJECT
    Q_PROPERTY(QChar Delim READ Delim WRITE SetDelim)
    Q_PROPERTY(int GrayNum READ GrayNum WRITE SetGrayNum)
    Q_PROPERTY(bool AsHex READ AsHex WRITE SetAsHex)
public:
    Q_INVOKABLE explicit TIntStrEdit(QObject* AOwner = nullptr);

    QChar Delim() const { return fDelim; }
    void SetDelim(QChar v) { fDelim = v; }
    int GrayNum() const { return fGrayNum; }
    // The edit's colour becomes the grey with red, green and blue all Value.
    void SetGrayNum(int Value);
    bool AsHex() const { return fAsHex; }
    void SetAsHex(bool v) { fAsHex = v; }

    // The text shows the whole block; returns the text's length.
    int LoadStrData(TConstMemBlock Source);
    void SaveStrData(TMemBlock Source);

private:
    QChar fDelim = u':';
    quint8 fGrayNum = 0;
    bool fAsHex = false;
};
