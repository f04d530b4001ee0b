#include "DBTypes.h"

#include "Exception.h"

#include <QRegularExpression>

TFieldType FieldTypeFromDecl(const QString& declType, int* size)
{
    if (size) *size = 0;
    const QString t = declType.trimmed().toUpper();
    if (t.isEmpty()) return ftUnknown;
    // Exact names that SQLite's affinity rules would blur and callers rely on.
    if (t == QLatin1String("BOOLEAN") || t == QLatin1String("BOOL") || t == QLatin1String("BIT"))
        return ftBoolean;
    if (t == QLatin1String("DATETIME") || t == QLatin1String("TIMESTAMP")) return ftDateTime;
    if (t == QLatin1String("SMALLINT")) return ftSmallint;
    if (t == QLatin1String("BIGINT") || t == QLatin1String("INT64")) return ftLargeint;
    // Tables made by the device libraries declare text columns "STRING" (numeric affinity in SQLite, but
    // their values are names and keys).
    if (t == QLatin1String("STRING")) return ftWideString;
    // SQLite's affinity rules, in their order.
    if (t.contains(QLatin1String("INT"))) return ftInteger;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) ||
        t.contains(QLatin1String("TEXT"))) {
        static const QRegularExpression length(QStringLiteral("\\(\\s*(\\d+)\\s*\\)"));
        const auto m = length.match(t);
        if (m.hasMatch() && size) *size = m.captured(1).toInt();
        return ftWideString;
    }
    if (t.contains(QLatin1String("BLOB"))) return ftBlob;
    // REAL, FLOAT, DOUBLE, and the NUMERIC affinity (NUMERIC, DECIMAL, DATE, ...): a number that may
    // have a fraction.
    return ftFloat;
}

bool IsBlobType(TFieldType type)
{
    return type == ftBlob || type == ftMemo || type == ftWideMemo;
}

bool IsIntegerType(TFieldType type)
{
    switch (type) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
    case ftLargeint:
    case ftLongWord:
    case ftShortint:
    case ftByte:
        return true;
    default:
        return false;
    }
}

bool IsFloatType(TFieldType type)
{
    return type == ftFloat || type == ftCurrency || type == ftBCD || type == ftExtended || type == ftSingle;
}

bool IsStringType(TFieldType type)
{
    return type == ftString || type == ftWideString;
}

void DatabaseError(const QString& message, const QString& componentName)
{
    throw Exception(componentName.isEmpty() ? message : componentName + QStringLiteral(": ") + message,
                    ExceptionKind::Database);
}
