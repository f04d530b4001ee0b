/*
 * Moves property values between flat strings and the sections of a TQueryList, one string for each
 * key.
 */
#include "QueryList.h"
#include "TParseUtils.h"

void TParseUtils::ExportPropValuesFromArray(const TStringDynArray& Items, TQueryList* QList, QChar NameDelim,
                                            QChar ValueDelim)
{
    if (!QList) return;
    QList->Clear();
    for (const QString& item : Items) {
        QString section, key, value;
        // Only the first NameDelim cuts, so with '.' and '=' the item "a.b.c=1" goes to section
        // "a" under key "b.c".
        SplitStrWithTwoChars(item, NameDelim, ValueDelim, section, key, value, true);
        QList->FindItemList(section, true)->SetValueByKey(key, value);
    }
}

void TParseUtils::ImportPropValuesToArray(TStringDynArray& Items, TQueryList* QList, QChar NameDelim,
                                          QChar ValueDelim)
{
    // Cleared before the null test, so no stale items remain.
    Items.clear();
    if (!QList) return;
    for (int i = 0; i < QList->Count(); ++i) {
        const QString section = QList->Get(i);
        const TQueryList* keys = QList->GetDataList(i);
        if (!keys) continue;
        for (int j = 0; j < keys->Count(); ++j)
            Items.append(section + NameDelim + keys->Get(j) + ValueDelim +
                         keys->GetValueByIndex(j, QString()));
    }
}
