#pragma once

#include "KV61RT/Lib/RegInfo/RegPath.h"
#include "KV61RT/Lib/RegInfo/RegTypes.h"

namespace KV61RT {

// Where a register lies in its cluster, how long it is, which bit it is and how it is typed.
// The bit registers of one register share its offset and length.
class TRegInfo : public TObject
{
public:
    TRegInfo(const QString& dPath, quint32 dOffset, quint32 dCount, qint8 dBitNumber);

    TRegPath fPath;
    TDataCaption fCaption;
    quint32 fOffset = 0;
    quint32 fCount = 0;
    qint8 fBitNumber = -1;
    TRegType* fRegType = nullptr; // not owned

    const TRegPath& Path() const { return fPath; }
    quint32 Offset() const { return fOffset; }
    quint32 Count() const { return fCount; }
    qint8 BitNumber() const { return fBitNumber; }
    TRegType* RegType() const { return fRegType; }
    TDataCaption& Caption() { return fCaption; }
    const TDataCaption& Caption() const { return fCaption; }
    QString FullPath() const { return fPath.GetFullPath(); }

    // Raises "IsBitReg error" when the bit name and the bit number disagree.
    bool IsBitReg() const;
    bool IsNumReg() const;
    TDataCaption ShortCaption() const;
    TDataCaption BitCaption() const;
    TDataCaption SafeBitCaption() const;
    TBitInfo* SafeBitInfo() const;
    TDataCaption RangeCaption() const;
    TDataCaption FullCaption() const;
    QString ConstraintStr() const;
    // Empty for Null.
    TBytes ValueToData(const QVariant& Value) const;

private:
    TRegTypeBinary* BinaryType() const;
};

} // namespace KV61RT
