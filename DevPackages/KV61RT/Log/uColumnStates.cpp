/*
 * Keeps a grid's column layout in two structures: a key list in display order and a hash from key
 * to index, width and visibility, so moving a column reorders just the list. AcceptTitles has to
 * run before FromString and AddHiddenStates, which both compare keys with those titles.
 * UpdateHeaders pushes the layout into the grid, UpdateStates reads widths and hidden flags back,
 * and ToString writes the text that FromString reads. Without a grid the layout can still be
 * filled, stored and mapped.
 */
#include "KV61RT/Log/uColumnStates.h"

#include "Format.h"
#include "Grids.h"
#include "SysUtils.h"
#include "TStrings.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QStringList>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <utility>
#include <vector>

namespace uColumnStates_impl {

// The order must match TSpecialColumnKey: GetSpecialKey returns the list position plus one and
// SpecialKeyName subtracts it again, so COD_Acce at position 0 is value 1.
const QStringList cSpecialKeys{QStringLiteral("COD_Acce"), QStringLiteral("COD_Num")};

// Lays out the grid once, after every change of it.
class TGridUpdate
{
public:
    explicit TGridUpdate(TStringGrid* Grid) : fTable(Grid ? Grid->Table() : nullptr)
    {
        if (fTable) fTable->setUpdatesEnabled(false);
    }
    ~TGridUpdate()
    {
        if (fTable) fTable->setUpdatesEnabled(true);
    }
    // A copy would switch painting back on when it is destroyed, while the first guard is still at
    // work.
    TGridUpdate(const TGridUpdate&) = delete;
    TGridUpdate& operator=(const TGridUpdate&) = delete;

private:
    QTableWidget* fTable;
};

// One "X:n" field of a stored line; false for anything else.
bool ParseField(const QString& Field, QChar& Name, int& Value)
{
    // The shortest field has three characters, such as W:0. The name comes back in upper case, so
    // w:80 reads as W with 80.
    if (Field.size() < 3 || Field[1] != u':') return false;
    bool ok = false;
    Value = Field.mid(2).toInt(&ok);
    Name = Field[0].toUpper();
    return ok;
}

} // namespace uColumnStates_impl

namespace KV61RT {

TColumnStates::TColumnStates() : fKeys(std::make_unique<TStringList>()) {}

TColumnStates::~TColumnStates() = default;

void TColumnStates::Init(TStringGrid* AGrid, const TNamesDic* ColNamesDic)
{
    grd = AGrid;
    fNamesDic = ColNamesDic;
}

void TColumnStates::AcceptTitles(const TStrings* ATitles)
{
    // A null list leaves no titles, and TitleNumber then answers -1 for every key.
    fTitles.clear();
    for (int i = 0; ATitles && i < ATitles->Count(); ++i)
        fTitles.insert(ATitles->Get(i), int(ATitles->IntObjects(i)));
}

int TColumnStates::TitleNumber(const QString& Key) const
{
    return fTitles.value(Key, -1);
}

int TColumnStates::KeyCount() const
{
    return fKeys->Count();
}

bool TColumnStates::TryGetState(const QString& Key, TColumnState& State) const
{
    const auto it = fColDic.constFind(Key);
    if (it == fColDic.cend()) return false;
    State = *it;
    return true;
}

void TColumnStates::AppendKey(const QString& Key, int Index)
{
    fKeys->AddIntObject(Key, Index);
}

// New keys go behind the existing ones: with 5 keys present and DoClear false, the first new key
// gets index 5.
void TColumnStates::FillStateDic(const TStrings* Source, bool DoClear)
{
    if (DoClear) {
        fKeys->Clear();
        fColDic.clear();
    }
    // Counted after clearing: a cleared layout starts again at position 0.
    const int n = fKeys->Count();
    // Declared outside the branch because Source may point to it until the loop below has ended.
    TStringList specials;
    if (!Source) {
        for (const QString& key : uColumnStates_impl::cSpecialKeys)
            specials.Add(key);
        Source = &specials;
    } else if (n == 0) {
        // Set before the loop because CalcColumnWidth compares positions with it. Appending to a
        // filled layout keeps the old count.
        fNormalCount = Source->Count();
    }
    if (grd) grd->UnHideColumnsAll();
    for (int i = 0; i < Source->Count(); ++i) {
        const QString key = Source->Get(i);
        // The key must be in the list first: CalcColumnWidth finds its caption through position n
        // + i.
        AppendKey(key, n + i);
        fColDic.insert(key, {n + i, CalcColumnWidth(n + i), true});
    }
}

void TColumnStates::AddHiddenStates()
{
    QList<std::pair<int, QString>> titles;
    for (auto it = fTitles.cbegin(); it != fTitles.cend(); ++it)
        titles.append({it.value(), it.key()});
    // QHash iterates in no defined order; sorting by column number appends the missing titles in
    // the engine's order.
    std::sort(titles.begin(), titles.end());
    TStringList missing;
    for (const auto& [number, title] : titles)
        if (fKeys->IndexOf(title) < 0) missing.Add(title);
    for (const QString& key : uColumnStates_impl::cSpecialKeys)
        if (fKeys->IndexOf(key) < 0) missing.Add(key);
    if (missing.Count() > 0) FillStateDic(&missing, false);
}

bool TColumnStates::FromString(const QString& S)
{
    // The old layout is dropped before the text is checked, so after a false result the caller
    // holds either no keys at all (fewer than two lines) or keys whose states were read in part.
    fKeys->Clear();
    fColDic.clear();
    if (grd) grd->UnHideColumnsAll();
    const QStringList lines = S.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::SkipEmptyParts);
    if (lines.size() < 2) return false;
    bool good = true;
    // Lives across the lines: a line without a W or V field takes over the value of the line
    // before it.
    TColumnState state;
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        const QString key = eq < 0 ? line : line.left(eq);
        // After the first unreadable field no further fields are parsed, but the remaining keys
        // are still added, so the column order is kept.
        if (good && eq >= 0) {
            for (const QString& field : line.mid(eq + 1).split(u';', Qt::SkipEmptyParts)) {
                QChar name;
                int value = 0;
                if (!uColumnStates_impl::ParseField(field, name, value)) {
                    good = false;
                    break;
                }
                if (name == u'W')
                    state.Width = value;
                else if (name == u'V')
                    state.Visible = value != 0;
            }
        }
        // The stored position follows the current titles; a special key keeps its place behind them.
        const TSpecialColumnKey special = GetSpecialKey(key);
        // With 10 titles numbered 0 to 9, COD_Acce gets 10 + 1 - 1 = 10 and COD_Num gets 11. A key
        // that is neither a title nor special gets -1.
        state.Index = special != spkNone ? int(fTitles.size()) + int(special) - 1 : TitleNumber(key);
        AppendKey(key, state.Index);
        fColDic.insert(key, state);
    }
    fNormalCount = int(fTitles.size());
    return good;
}

QString TColumnStates::ToString() const
{
    // The sequence of the lines is the display order; a line looks like COD_Num=I:11;W:80;V:1.
    QStringList lines;
    for (int i = 0; i < fKeys->Count(); ++i) {
        const QString key = fKeys->Get(i);
        const TColumnState state = fColDic.value(key);
        lines << key + u'=' +
                     Format(QStringLiteral("I:%d;W:%d;V:%d"),
                            {state.Index, state.Width, state.Visible ? 1 : 0});
    }
    return lines.join(QStringLiteral("\r\n"));
}

void TColumnStates::UpdateStates()
{
    if (!grd) return;
    // Key i is taken to be grid column i, so list and grid must be in the same order here, or
    // widths would go to the wrong keys.
    for (int i = 0; i < fKeys->Count() && i < grd->ColCount(); ++i) {
        const auto it = fColDic.find(fKeys->Get(i));
        if (it == fColDic.end()) continue;
        it->Width = grd->ColWidths(i);
        it->Visible = !grd->IsHiddenColumn(i);
    }
}

void TColumnStates::UpdateHeaders()
{
    if (!grd) return;
    const uColumnStates_impl::TGridUpdate update(grd);
    // The grid hides by position, not by key. Without this a column could stay hidden after
    // another key has moved into its place.
    grd->UnHideColumnsAll();
    grd->SetColCount(fKeys->Count());
    for (int i = 0; i < fKeys->Count(); ++i) {
        grd->SetCells(i, 0, GetHeader(i));
        TColumnState state;
        if (!TryGetState(fKeys->Get(i), state)) continue;
        grd->SetColWidths(i, state.Width);
        if (!state.Visible) grd->HideColumn(i);
    }
}

void TColumnStates::ResetOrder()
{
    std::vector<std::pair<QString, int>> keys;
    for (int i = 0; i < fKeys->Count(); ++i)
        keys.emplace_back(fKeys->Get(i), int(fKeys->IntObjects(i)));
    // Stable, so keys that share an index, such as several unknown ones with -1, keep their order
    // among themselves.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    fKeys->Clear();
    for (const auto& [key, index] : keys) {
        AppendKey(key, index);
        // Hiding is undone, but the widths stay as they are.
        if (auto it = fColDic.find(key); it != fColDic.end()) it->Visible = true;
    }
    if (!grd) return;
    const uColumnStates_impl::TGridUpdate update(grd);
    grd->UnHideColumnsAll();
    for (int i = 0; i < fKeys->Count() && i < grd->ColCount(); ++i) {
        TColumnState state;
        if (TryGetState(fKeys->Get(i), state)) grd->SetColWidths(i, state.Width);
        grd->SetCells(i, 0, GetHeader(i));
    }
}

int TColumnStates::KeyPositionOfVisible(int Index) const
{
    if (!grd) return Index;
    const int first = grd->FixedCols();
    if (grd->NumHiddenColumns() == 0 || (Index == first && !grd->IsHiddenColumn(first))) return Index;
    // With one fixed column and column 2 hidden, Index 2 gives 3: column 1 counts as 1, column 2
    // is skipped, column 3 counts as 2. An Index beyond the visible columns comes back unchanged.
    int visible = first - 1;
    for (int col = first; col < grd->ColCount(); ++col) {
        if (grd->IsHiddenColumn(col)) continue;
        if (++visible == Index) return col;
    }
    return Index;
}

void TColumnStates::MoveColumn(int SrcIndex, int DstIndex)
{
    const int src = KeyPositionOfVisible(SrcIndex);
    const int dst = KeyPositionOfVisible(DstIndex);
    if (src < 0 || src >= fKeys->Count()) return;
    // The target is clamped into the list: with 8 keys, a target of 12 becomes 7. States are
    // looked up by key and need no change.
    fKeys->Move(src, std::clamp(src + (dst - src), 0, fKeys->Count() - 1));
}

int TColumnStates::MapColumnIndex(int ACol) const
{
    // Without a grid one fixed column is assumed, so ACol 0 is key position 1.
    const int pos = ACol + (grd ? grd->FixedCols() : 1);
    if (pos < 0 || pos >= fKeys->Count()) return -1;
    const QString key = fKeys->Get(pos);
    // The complement keeps special keys apart from -1: COD_Acce (1) becomes -2, COD_Num (2)
    // becomes -3, and a second ~ restores the key.
    if (const TSpecialColumnKey special = GetSpecialKey(key); special != spkNone) return ~int(special);
    const int number = TitleNumber(key);
    return number > 0 ? number - 1 : -1;
}

QString TColumnStates::GetHeader(int K) const
{
    return K >= 0 && K < fKeys->Count() ? GetHeader(fKeys->Get(K)) : QString();
}

QString TColumnStates::GetHeader(const QString& Key) const
{
    const QString caption = fNamesDic ? fNamesDic->value(Key) : QString();
    return caption.isEmpty() ? Key : caption;
}

TSpecialColumnKey TColumnStates::GetSpecialKey(const QString& TitleKey)
{
    const int i = int(uColumnStates_impl::cSpecialKeys.indexOf(TitleKey));
    return i < 0 ? spkNone : TSpecialColumnKey(i + 1);
}

QString TColumnStates::SpecialKeyName(TSpecialColumnKey Key)
{
    return Key == spkNone ? QString() : uColumnStates_impl::cSpecialKeys[int(Key) - 1];
}

QString TColumnStates::GetKeyByIdx(int Idx) const
{
    return Idx >= 0 && Idx < fKeys->Count() ? fKeys->Get(Idx) : QString();
}

void TColumnStates::SaveHeaders(TStrings* List, bool OnlyVisible) const
{
    if (!List) return;
    List->BeginUpdate();
    List->Clear();
    for (int i = 0; i < fKeys->Count(); ++i) {
        if (OnlyVisible && grd && grd->IsHiddenColumn(i)) continue;
        // The position goes along as the object, so an entry still identifies its column when
        // hidden ones before it were left out.
        List->AddIntObject(GetHeader(i), i);
    }
    List->EndUpdate();
}

void TColumnStates::ExportColumnKeys(TStrings* Dest) const
{
    if (Dest) Dest->Assign(*fKeys);
}

int TColumnStates::GetStrWidth(const QString& S) const
{
    // With no font to measure, 7 pixels a character are assumed: 10 characters at factor 1.3 give
    // 91.
    if (!grd) return int(Round(int(S.size()) * 7 * WidthFactor));
    const int width = QFontMetrics(grd->Table()->font()).horizontalAdvance(S);
    // A cell draws its text inside the margins of the style; without them short captions are cut.
    return int(Round(width * WidthFactor)) + 2 * grd->Table()->style()->pixelMetric(QStyle::PM_HeaderMargin);
}

int TColumnStates::DefaultColumnWidth(int K) const
{
    const QString key = GetKeyByIdx(K);
    // The number column is sized for a five-digit row number, since its own caption is a single
    // character.
    return GetStrWidth(key == QLatin1String("#") ? QStringLiteral("56890") : GetHeader(key));
}

int TColumnStates::CalcColumnWidth(int K) const
{
    const int width = DefaultColumnWidth(K);
    // WidthFunc can widen a column but not narrow it, and is not asked for positions from
    // fNormalCount on.
    if (WidthFunc && K < fNormalCount) return std::max(width, WidthFunc(K));
    return width;
}

} // namespace KV61RT
