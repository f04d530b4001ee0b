#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// What went wrong, for callers that need to tell platform errors apart.
enum class ExceptionKind {
    General,        // an error the system raises with its own text
    ListIndex,      // index out of bounds of a list or array
    InvalidCast,    // an object of another class than asked for
    Convert,        // text that is not a number, a format that does not match its arguments
    File,           // a file that cannot be opened, read or written
    Database,       // an error of the database layer
    Stream,         // a stream read or write that could not complete
    Range,          // an argument outside what the routine can handle (a bit index beyond a block, a zero divisor)
};

// The one exception class of the system: an English message plus a kind.
class Exception : public std::exception
{
public:
    explicit Exception(const QString& message, ExceptionKind kind = ExceptionKind::General);

    const QString& Message() const noexcept { return fMessage; }
    ExceptionKind Kind() const noexcept { return fKind; }
    const char* what() const noexcept override { return fUtf8.constData(); }

    // The platform's standard errors, with their fixed texts.
    static Exception ListIndexError(qsizetype index);
    static Exception InvalidCast();
    static Exception ConvertError(const QString& message);
    static Exception RangeError(const QString& message);

private:
    QString fMessage;
    QByteArray fUtf8;
    ExceptionKind fKind;
};
