/*
 * Reads nested sections one level at a time, with one list per level that is told by its
 * decoration strings which lines are headings. Text enters at level 0, and when a nested section
 * is asked for, the lines of the outer section are imported into the list of the next level.
 * Returned pointers lead into these lists, so a result has to be used before its level is read
 * again.
 */
#include "uMultiLevelStrings.h"

#include "QueryList.h"
#include "SysUtils.h"

const QString BlobTextDefSection = QStringLiteral("DATA");

namespace uMultiLevelStrings_impl {

struct TBlobBrackets
{
    // 0 means no brackets, 1 only the opening one, 2 both.
    int Count;
    QString Open;
    QString Close;
};

// Per level: the brackets around a section name and the marker outside them.
const TBlobBrackets BlobTextBrackets[3] = {
    {0, QString(), QString()},
    {2, QStringLiteral("<"), QStringLiteral(">")},
    {2, QStringLiteral("{"), QStringLiteral("}")},
};
const QString BlobTextComments[3] = {QStringLiteral("--"), QString(), QString()};

// Level 0 gives "--", level 1 "<", level 2 "{".
QString LeftDecoration(int level)
{
    const TBlobBrackets& b = BlobTextBrackets[level];
    return BlobTextComments[level] + (b.Count >= 1 ? b.Open : QString());
}

// Mirrors the left side: the bracket comes first here, so the marker stays outermost.
QString RightDecoration(int level)
{
    const TBlobBrackets& b = BlobTextBrackets[level];
    return (b.Count == 2 ? b.Close : QString()) + BlobTextComments[level];
}

} // namespace uMultiLevelStrings_impl

TMultiLevelStrings::TMultiLevelStrings()
{
    ProcessBlobs(1);
}

TMultiLevelStrings::~TMultiLevelStrings()
{
    ProcessBlobs(-1);
}

void TMultiLevelStrings::ProcessBlobs(int Option)
{
    using namespace uMultiLevelStrings_impl;
    for (int level = 0; level < 3; ++level) {
        auto& blob = Blobs[std::size_t(level)];
        if (Option == 1) {
            blob = std::make_unique<TQueryList>();
            blob->SetLeftAndRightChars(LeftDecoration(level), RightDecoration(level));
        } else if (Option == 0) {
            // After -1 the lists are gone, so clearing has to test for them.
            if (blob) blob->Clear();
        } else if (Option == -1) {
            blob.reset();
        }
    }
}

TQueryList* TMultiLevelStrings::GetFiltQueryList(int Index) const
{
    return Index >= 0 && Index < 3 ? Blobs[std::size_t(Index)].get() : nullptr;
}

int TMultiLevelStrings::GetFiltQueryIndex(const TQueryList* List) const
{
    // List is tested because freed levels hold nullptr, and a null List would otherwise match
    // level 0.
    for (int level = 0; level < 3; ++level)
        if (List && Blobs[std::size_t(level)].get() == List) return level;
    return -1;
}

void TMultiLevelStrings::LoadFromList(const TStrings& List)
{
    if (TQueryList* blob = GetFiltQueryList(0)) blob->ImportFromStrings(List, QString(), false);
}

TStrings* TMultiLevelStrings::FindFiltItemStrings(int Index, const QString& KeyName, const TStrings* Source)
{
    TQueryList* blob = GetFiltQueryList(Index);
    if (!Source || !blob) return nullptr;
    blob->ImportFromStrings(*Source, KeyName, false);
    return KeyName.isEmpty() ? blob : blob->GetItemStrings(KeyName);
}

const TStrings* TMultiLevelStrings::FindFiltItemStringsDef(const TStrings* Source)
{
    // An empty Source leaves here, before its first line is read below.
    if (!Source || Source->Count() == 0) return Source;
    const QString defLine = QStringLiteral("<") + BlobTextDefSection + QStringLiteral(">");
    if (CompareText(Source->Get(0), defLine) != 0) return Source;
    return FindFiltItemStrings(1, BlobTextDefSection, Source);
}

TStrings* TMultiLevelStrings::ParseFiltItemStrings(TQueryList* QList, const QString& KeyName1,
                                                   const QString& KeyName2)
{
    int level = 0;
    if (!QList)
        QList = GetFiltQueryList(0);
    else
        level = GetFiltQueryIndex(QList);
    // Level 2 has no level beneath it that could take a nested section.
    if (level == 2 || !QList) return nullptr;
    TStrings* lines = QList->GetItemStrings(KeyName1);
    if (!lines || KeyName2.isEmpty()) return lines;
    TQueryList* next = GetFiltQueryList(level + 1);
    // With "--A--" holding "<B>", the names A and B load A's lines into level 1 and return B's
    // lines from there.
    next->ImportFromStrings(*lines, QString(), false);
    return next->GetItemStrings(KeyName2);
}
