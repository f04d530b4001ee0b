#pragma once

// The value-list editor: keys and their values in two columns under a title row.

#include "Grids.h"

#include <memory>

class TStrings;
class TStringList;

// A string grid of two columns whose row 0 shows the title captions and whose other rows show the
// lines of Strings ("key=value"; a line without "=" is a key with an empty value). Strings holds the
// rows and the grid follows every change of it; change rows through Strings, SetValues or InsertRow,
// not through the cells.
class TValueListEditor : public TStringGrid
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TValueListEditor(QObject* AOwner = nullptr);
    ~TValueListEditor() override;

    TStrings* Strings() const;
    // "Key" and "Value" until changed; a caption beyond the second is kept but not shown.
    TStrings* TitleCaptions() const;

    // The key shown in grid row Row (row 0: the first title caption); "" outside the grid.
    QString Keys(int Row) const;
    // The value of the first row of that key; "" when there is none.
    QString Values(const QString& Key) const;
    // Sets the value of the first row of that key, adding a row for a new key.
    void SetValues(const QString& Key, const QString& Value);
    // A row of Key and Value at the end (Append) or before the selected row; answers its grid row.
    int InsertRow(const QString& Key, const QString& Value, bool Append);

private:
    void ShowTitles();
    void ShowRows();

    std::unique_ptr<TStringList> fStrings;
    std::unique_ptr<TStringList> fTitles;
};
