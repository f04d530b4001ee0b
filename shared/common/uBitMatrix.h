#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class TQueryGroupList;
class TStrings;

// A Boolean table with named rows and columns, read from tab-indented query-list text:
//   Options
//   	Headers=<item listing the column names>
//   	Titles=<item listing the row names>
//   	Chars=01            (false character, true character)
//   <the two items named there, one child line per name>
//   BitLines
//   	10                  (one line per row, one character per column)
// At most 32 columns.
class TBitMatrix
{
public:
    TBitMatrix();
    ~TBitMatrix();
    TBitMatrix(const TBitMatrix&) = delete;
    TBitMatrix& operator=(const TBitMatrix&) = delete;

    // 1 when every cell held one of the two characters, else 0.
    int LoadFromStr(const QString& QListStr);
    bool BitValue(int Row, int Col) const;
    bool BitValue(const QString& Title, const QString& Header) const;
    // The child lines of an item of the text; none when absent.
    TStrings* GetListItems(const QString& Key) const;

    TStrings* Titles() const { return FTitles; }
    TStrings* Headers() const { return FHeaders; }
    bool DefValue() const { return FDefValue; }
    void SetDefValue(bool Value) { FDefValue = Value; }

private:
    int Load();

    std::unique_ptr<TQueryGroupList> QList;
    TStrings* FTitles = nullptr;  // belongs to QList
    TStrings* FHeaders = nullptr; // belongs to QList
    std::vector<std::uint32_t> FValues;
    bool FDefValue = false;
};
