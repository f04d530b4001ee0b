#pragma once

// A text that nests sections three levels deep, each level with its own section lines:
//   level 0  --Name--      level 1  <Name>      level 2  {Name}
// handed out one section at a time.

#include <QString>
#include <array>
#include <memory>

class TQueryList;
class TStrings;

// The default section of level 1.
extern const QString BlobTextDefSection;

class TMultiLevelStrings
{
public:
    TMultiLevelStrings();
    ~TMultiLevelStrings();
    TMultiLevelStrings(const TMultiLevelStrings&) = delete;
    TMultiLevelStrings& operator=(const TMultiLevelStrings&) = delete;

    // 1 makes and decorates the three level lists, 0 clears them, -1 frees them; others nothing.
    void ProcessBlobs(int Option);
    TQueryList* GetFiltQueryList(int Index) const; // nullptr outside 0..2
    int GetFiltQueryIndex(const TQueryList* List) const; // -1 for any other list
    // Level 0 reads List as sections.
    void LoadFromList(const TStrings& List);
    // Level Index reads Source (only the section KeyName when it is not empty) and gives that
    // section's lines, or the whole level list for an empty KeyName; nullptr without Source, for a
    // level outside 0..2 or an absent section. The lines belong to the level list until its next read.
    TStrings* FindFiltItemStrings(int Index, const QString& KeyName, const TStrings* Source);
    // The DATA section of Source when its first line is "<DATA>" (any letter case), else Source.
    const TStrings* FindFiltItemStringsDef(const TStrings* Source);
    // The lines of section KeyName1 of QList (level 0 when QList is nullptr); with KeyName2 the next
    // level reads them and gives its section KeyName2. nullptr for level 2 and absent sections.
    TStrings* ParseFiltItemStrings(TQueryList* QList, const QString& KeyName1, const QString& KeyName2);

private:
    std::array<std::unique_ptr<TQueryList>, 3> Blobs;
};
