#include "uLangIdent.h"

namespace LangIdent {

bool IsWellFormed(const QString& Ident)
{
  if (Ident.isEmpty() || Ident.size() > 3)
    return false;
  for (QChar C : Ident)
    if (!((C >= u'A' && C <= u'Z') || (C >= u'a' && C <= u'z')))
      return false;
  return true;
}

QString QuotedColumn(const QString& Ident)
{
  return IsWellFormed(Ident) ? QLatin1Char('"') + Ident + QLatin1Char('"') : QString();
}

} // namespace LangIdent
