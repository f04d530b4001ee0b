#include "uBitNameDic.h"

void TCustomBitNameRec::Convert(const QString& s)
{
    const qsizetype p = s.indexOf(u';');
    BitName = p < 0 ? s : s.left(p);
    UserNamePath = p < 0 ? QString() : s.mid(p + 1);
}

int TConvertBitNameDic::AddItem(const QString& s)
{
    const qsizetype p = s.indexOf(u'=');
    const QString key = p < 0 ? s : s.left(p);
    if (fItems.contains(key)) return 0;
    TCustomBitNameRec rec;
    rec.Convert(p < 0 ? QString() : s.mid(p + 1));
    fItems.insert(key, rec);
    return 0;
}

int TConvertBitNameDic::FindItem(const QString& key, QString& value, QString& path) const
{
    value.clear();
    path.clear();
    const auto it = fItems.constFind(key);
    if (it == fItems.cend()) return 0;
    value = it->BitName;
    path = it->UserNamePath;
    return path.isEmpty() ? 1 : 2;
}
