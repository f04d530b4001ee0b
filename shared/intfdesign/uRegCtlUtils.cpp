#include "uRegCtlUtils.h"

#include "TParseUtils.h"

int LinkTextToInt(const QString& Text)
{
    const QString s = Text.trimmed();
    if (s.isEmpty()) return 0;
    bool ok = false;
    const quint32 v = s.startsWith(u'$') ? s.mid(1).toUInt(&ok, 16) : quint32(s.toInt(&ok));
    return ok ? int(v) : 0;
}

void SplitTitleAndBitName(const QString& Caption, QString& Title, QString& BitName)
{
    int p1 = 0, p2 = 0;
    BitName = TParseUtils::ExtractOptionsWithBracketsEx(p1, p2, Caption, QStringLiteral("[]"));
    // p1 is the 1-based position of the opening bracket when one was found.
    Title = (!BitName.isEmpty() && p1 > 0) ? Caption.left(p1 - 1) : Caption;
}
