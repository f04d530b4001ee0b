#pragma once

#include <QString>

// A language ident names a text column in SQL ("Ru", "En", "Ua"), so it is only ever used as an
// identifier after these checks; it never reaches a statement as free text.
namespace LangIdent {

// One to three Latin letters.
bool IsWellFormed(const QString& Ident);
// The ident quoted as an SQL identifier ("Ru" -> "\"Ru\""); empty when it is not well formed.
QString QuotedColumn(const QString& Ident);

} // namespace LangIdent
