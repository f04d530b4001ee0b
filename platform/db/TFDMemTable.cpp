/*
 * Holds records in memory under fields taken from code-made definitions, and sorts them on
 * request. Opening turns the definitions into columns and starts with no records; posting numbers
 * new records; setting the index fields on an open table goes through Refresh, whose hook hands
 * back a sorted copy of the records.
 */
#include "TFDMemTable.h"

#include "TField.h"

#include <algorithm>

void TFDMemTable::CreateDataSet()
{
    Close();
    Open();
}

void TFDMemTable::InternalOpen(std::vector<TColumn>& columns, std::vector<TRecord>& records)
{
    records.clear();
    for (int i = 0; i < fFieldDefs.Count(); ++i) {
        const auto& def = fFieldDefs.Items(i);
        // A field without a type holds text.
        columns.push_back({def.Name, def.DataType == ftUnknown ? ftWideString : def.DataType, def.Size});
    }
}

void TFDMemTable::InternalPost(TRecord& record, bool inserting, const std::vector<bool>&)
{
    // Numbers start at 1, as 0 means not yet numbered. The counter is not reset on reopening, so
    // numbers are not reused.
    if (inserting && record.RowId == 0) record.RowId = ++fLastRowId;
}

void TFDMemTable::SetIndexFieldNames(const QString& names)
{
    fIndexFieldNames = names;
    if (Active()) Refresh();
}

bool TFDMemTable::InternalRefresh(std::vector<TRecord>& records)
{
    struct TKey
    {
        int Index;
        bool Descending;
    };
    std::vector<TKey> keys;
    for (const QString& item : fIndexFieldNames.split(u';', Qt::SkipEmptyParts)) {
        QString name = item.trimmed();
        bool descending = false;
        const qsizetype colon = name.lastIndexOf(u':');
        if (colon > 0) {
            descending = name.mid(colon + 1).trimmed().contains(u'D', Qt::CaseInsensitive);
            name = name.left(colon).trimmed();
        }
        keys.push_back({FieldByName(name)->Index(), descending}); // an unknown name raises
    }
    records = Records();
    std::stable_sort(records.begin(), records.end(), [&](const TRecord& a, const TRecord& b) {
        for (const TKey& key : keys) {
            const QVariant& x = a.Values.at(key.Index);
            const QVariant& y = b.Values.at(key.Index);
            // With exactly one null, the null sorts first ascending and last under ":D". Two
            // nulls, or values that cannot be ordered, fall through to the next key.
            if (x.isNull() != y.isNull()) return key.Descending ? y.isNull() : x.isNull();
            const QPartialOrdering order = QVariant::compare(x, y);
            if (order == QPartialOrdering::Less) return !key.Descending;
            if (order == QPartialOrdering::Greater) return key.Descending;
        }
        return false;
    });
    return true;
}
