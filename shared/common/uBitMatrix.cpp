/*
 * Parses a bit table from indented text and answers cell lookups from one 32-bit word per row.
 * LoadFromStr fills the query list that owns all the text, then Load finds the title, header and
 * line items in it, checks that their sizes agree and packs the cells. The lookups by name turn
 * both names into positions and use the lookup by number.
 */
#include "uBitMatrix.h"

#include "QueryList.h"

TBitMatrix::TBitMatrix() = default;
TBitMatrix::~TBitMatrix() = default;

TStrings* TBitMatrix::GetListItems(const QString& Key) const
{
    if (!QList) return nullptr;
    const int i = QList->IndexOf(Key);
    return i < 0 ? nullptr : TQueryList::StringsOrNil(QList->GetSlot(i));
}

int TBitMatrix::LoadFromStr(const QString& QListStr)
{
    if (!QList) QList = std::make_unique<TQueryGroupList>();
    // Both pointers lead into QList, so they are dropped before its items are cleared.
    FTitles = FHeaders = nullptr;
    FValues.clear();
    QList->Clear();
    QList->ImportFromStrWithTabs(QListStr, true);
    return Load();
}

int TBitMatrix::Load()
{
    TStrings* options = GetListItems(QStringLiteral("Options"));
    if (!options) return 0;
    const auto value = [&](const QString& key) {
        const int i = options->IndexOf(key);
        const TStrings* child = i < 0 ? nullptr : TQueryList::StringsOrNil(options->GetSlot(i));
        return child && child->Count() > 0 ? child->Get(0) : QString();
    };
    FHeaders = GetListItems(value(QStringLiteral("Headers")));
    if (!FHeaders) return 0;
    FTitles = GetListItems(value(QStringLiteral("Titles")));
    if (!FTitles) return 0;
    const TStrings* lines = GetListItems(QStringLiteral("BitLines"));
    const int rows = FTitles->Count(), cols = FHeaders->Count();
    // Each row is one 32-bit word.
    if (!lines || lines->Count() != rows || cols > 32) return 0;
    for (int r = 0; r < rows; ++r)
        if (lines->Get(r).size() != cols) return 0;
    const QString chars = value(QStringLiteral("Chars"));
    if (chars.size() != 2 || chars[0] == chars[1]) return 0;

    // The checks above return before this point, so after such a failure FValues is empty and
    // lookups give FDefValue.
    FValues.assign(size_t(rows), 0);
    int counted = 0;
    for (int r = 0; r < rows; ++r) {
        const QString line = lines->Get(r);
        for (int c = 0; c < cols; ++c) {
            // Column 0 is the lowest bit: with Chars=01 the line "011" sets bits 1 and 2, giving
            // 6.
            if (line[c] == chars[1]) FValues[size_t(r)] |= std::uint32_t(1) << c;
            if (line[c] == chars[0] || line[c] == chars[1]) ++counted;
        }
    }
    return counted == rows * cols ? 1 : 0;
}

bool TBitMatrix::BitValue(int Row, int Col) const
{
    const int cols = FHeaders ? FHeaders->Count() : 0;
    if (Row < 0 || Col < 0 || Row >= int(FValues.size()) || Col >= cols) return FDefValue;
    return (FValues[size_t(Row)] >> Col) & 1u;
}

bool TBitMatrix::BitValue(const QString& Title, const QString& Header) const
{
    if (!FTitles || !FHeaders) return FDefValue;
    // An unknown name has a negative index, which the range check turns into FDefValue.
    return BitValue(FTitles->IndexOf(Title), FHeaders->IndexOf(Header));
}
