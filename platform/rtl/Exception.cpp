#include "Exception.h"

Exception::Exception(const QString& message, ExceptionKind kind)
    : fMessage(message), fUtf8(message.toUtf8()), fKind(kind)
{
}

Exception Exception::ListIndexError(qsizetype index)
{
    return Exception(QStringLiteral("List index out of bounds (%1)").arg(index), ExceptionKind::ListIndex);
}

Exception Exception::InvalidCast()
{
    return Exception(QStringLiteral("Invalid class typecast"), ExceptionKind::InvalidCast);
}

Exception Exception::ConvertError(const QString& message)
{
    return Exception(message, ExceptionKind::Convert);
}

Exception Exception::RangeError(const QString& message)
{
    return Exception(message, ExceptionKind::Range);
}
