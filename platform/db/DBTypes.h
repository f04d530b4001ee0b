#pragma once

#include <QString>
#include <cstdint>

// Field types, in the platform's order (a subset: the types this layer produces or callers test).
enum TFieldType
{
    ftUnknown,
    ftString,
    ftSmallint,
    ftInteger,
    ftWord,
    ftBoolean,
    ftFloat,
    ftCurrency,
    ftBCD,
    ftDate,
    ftTime,
    ftDateTime,
    ftBytes,
    ftAutoInc,
    ftBlob,
    ftMemo,
    ftWideString,
    ftLargeint,
    ftWideMemo,
    ftLongWord,
    ftShortint,
    ftByte,
    ftExtended,
    ftSingle,
};

enum TDataSetState
{
    dsInactive,
    dsBrowse,
    dsEdit,
    dsInsert
};

enum TBlobStreamMode
{
    bmRead,
    bmWrite,
    bmReadWrite
};

// A position in a dataset that survives inserts, deletes and refreshes of other records.
struct TBookmark
{
    quint64 Id = 0;
    bool IsEmpty() const { return Id == 0; }
    friend bool operator==(const TBookmark&, const TBookmark&) = default;
};

// The field type of a column from its declared type (see README.md beside this file).
// An empty declared type gives ftUnknown: the caller decides from the values.
TFieldType FieldTypeFromDecl(const QString& declType, int* size = nullptr);

bool IsBlobType(TFieldType type);
bool IsIntegerType(TFieldType type);
bool IsFloatType(TFieldType type);
bool IsStringType(TFieldType type);

// Errors of the dataset layer: the exception class with kind Database; "<Name>: " in front when the
// component has a name, as the platform reports them.
[[noreturn]] void DatabaseError(const QString& message, const QString& componentName = {});
