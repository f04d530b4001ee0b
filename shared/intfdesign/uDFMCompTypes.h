#pragma once

// Records describing a component found in a page's form text and the page it belongs to.

#include "udmData.h"

#include <QString>
#include <QVector>
#include <cstdint>
#include <memory>

class TStrings;

namespace IntfDesign {

// TIDInfoRec (where a page stands) is the design data module's record.
struct TDBInfo
{
    TIDInfoRec IDRec;
    QString FormKey, Alias;
    bool Disabled = false;
    void ExportInfo(TStrings& List) const;
};

// A component's lines in the form text.
struct TDFMInfo
{
    int StartLine = 0, LineCount = 0;
};

struct TDsnInfo
{
    QString FName, FType, LinkID, OwnerKey;
    int ItemCount = 0;
    QString CompoundKey() const;     // "owner;link"
    QString NameCompoundKey() const; // "name=owner;link"
};

struct TRegInfo
{
    int DataOffset = 0, DataSize = 0, BitIndex = 0, BitShift = 0;
    QString Template, TokenSizeStr, TokenValueStr;
};

struct TExtInfo
{
    QString ApplyBitName, DataSenderID, TargetKey;
};

struct TNumInfo
{
    double Increment = 0, MaxValue = 0, MinValue = 0;
    uint8_t FracSize = 0;
};

struct TDFMCompInfoRec
{
    TDsnInfo DsnInfo;
    TRegInfo RegInfo;
    TNumInfo NumInfo;
    TExtInfo ExtInfo;
    void ExportInfo(TStrings& List) const;
};

using TDFMCompInfoArray = QVector<TDFMCompInfoRec>;

// A page and its components (the array is shared, as its holders pass it around).
struct TDBInfoRec
{
    TDBInfo DBInfo;
    std::shared_ptr<TDFMCompInfoArray> Recs;
};

} // namespace IntfDesign
