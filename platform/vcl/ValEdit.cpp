#include "ValEdit.h"

#include "TStrings.h"

#include <algorithm>

namespace ValEdit_impl {

QString KeyOf(const TStrings& Lines, int Index)
{
    const QString line = Lines.Strings(Index);
    return line.contains(Lines.NameValueSeparator()) ? Lines.Names(Index) : line;
}

QString ValueOf(const TStrings& Lines, int Index)
{
    return Lines.ValueFromIndex(Index);
}

QString Line(const QString& Key, const QString& Value)
{
    return Key + u'=' + Value;
}

} // namespace ValEdit_impl

TValueListEditor::TValueListEditor(QObject* AOwner)
    : TStringGrid(AOwner), fStrings(std::make_unique<TStringList>()), fTitles(std::make_unique<TStringList>())
{
    SetColCount(2);
    SetFixedCols(0);
    SetFixedRows(1);
    fTitles->Add(QStringLiteral("Key"));
    fTitles->Add(QStringLiteral("Value"));
    fTitles->OnChange = [this](TStrings*) { ShowTitles(); };
    fStrings->OnChange = [this](TStrings*) { ShowRows(); };
    ShowRows();
}

TValueListEditor::~TValueListEditor() = default;

TStrings* TValueListEditor::Strings() const
{
    return fStrings.get();
}

TStrings* TValueListEditor::TitleCaptions() const
{
    return fTitles.get();
}

QString TValueListEditor::Keys(int Row) const
{
    return Cells(0, Row);
}

QString TValueListEditor::Values(const QString& Key) const
{
    for (int i = 0; i < fStrings->Count(); ++i)
        if (ValEdit_impl::KeyOf(*fStrings, i) == Key) return ValEdit_impl::ValueOf(*fStrings, i);
    return QString();
}

void TValueListEditor::SetValues(const QString& Key, const QString& Value)
{
    for (int i = 0; i < fStrings->Count(); ++i) {
        if (ValEdit_impl::KeyOf(*fStrings, i) != Key) continue;
        fStrings->Put(i, ValEdit_impl::Line(Key, Value));
        return;
    }
    fStrings->Add(ValEdit_impl::Line(Key, Value));
}

int TValueListEditor::InsertRow(const QString& Key, const QString& Value, bool Append)
{
    const int index = Append ? fStrings->Count() : std::clamp(Row() - FixedRows(), 0, fStrings->Count());
    fStrings->Insert(index, ValEdit_impl::Line(Key, Value));
    return index + FixedRows();
}

void TValueListEditor::ShowTitles()
{
    for (int c = 0; c < ColCount(); ++c) SetCells(c, 0, c < fTitles->Count() ? fTitles->Strings(c) : QString());
}

void TValueListEditor::ShowRows()
{
    SetRowCount(FixedRows() + fStrings->Count());
    ShowTitles();
    for (int i = 0; i < fStrings->Count(); ++i) {
        SetCells(0, i + FixedRows(), ValEdit_impl::KeyOf(*fStrings, i));
        SetCells(1, i + FixedRows(), ValEdit_impl::ValueOf(*fStrings, i));
    }
}
