// The signal lists behind the grid's rows, the value column and the text forms of a region.

#include "uEtherGrid.h"

#include "Exception.h"
#include "Format.h"
#include "QueryList.h"
#include "SysUtils.h"
#include "TConvertUtils.h"
#include "uEtherVars.h"

#include <QBuffer>
#include <bit>
#include <cmath>

namespace uEtherGrid_Data_impl {

// The floats are compared bit by bit, so a NaN equals the same NaN, while 0.0 and -0.0 count as
// different.
bool SameInfData(const TInfData& A, const TInfData& B)
{
    return A.InfID == B.InfID && A.InfNum == B.InfNum && std::bit_cast<quint32>(A.F) == std::bit_cast<quint32>(B.F);
}

// "G_N;V" split at the first "_" and then at the first ";", each part trimmed.
struct TListLine
{
    QString Group;
    QString Number;
    QString Value;
};

// "ABC_4;1.5" gives "ABC", "4" and "1.5". Without "_" the whole line becomes the group, and number
// and value stay empty; without ";" just the value is empty.
TListLine SplitListLine(const QString& Line)
{
    TListLine parts;
    const int us = Line.indexOf(QLatin1Char('_'));
    parts.Group = (us < 0 ? Line : Line.left(us)).trimmed();
    const QString rest = us < 0 ? QString() : Line.mid(us + 1);
    const int sc = rest.indexOf(QLatin1Char(';'));
    parts.Number = (sc < 0 ? rest : rest.left(sc)).trimmed();
    parts.Value = sc < 0 ? QString() : rest.mid(sc + 1).trimmed();
    return parts;
}

} // namespace uEtherGrid_Data_impl

// ---- value editing ----

bool TEtherGrid::FetchParams(int AIndex)
{
    // fParams is one shared buffer that each successful start of a fetch overwrites, so callers
    // read it before fetching again. It is reset first, so that limits or a format of an earlier
    // position can't remain when the callback fills in part of the answer.
    if (!fParamsFunc || AIndex < 0)
        return false;
    fParams = TEtherFloatParamsAnswer();
    return fParamsFunc(AIndex, fParams);
}

// Searched anew at each call, since rows inserted or removed above the group move it.
int TEtherGrid::FindValueGroupRow() const
{
    return FloatKey.isEmpty() ? -1 : FindParent(FloatKey);
}

bool TEtherGrid::CanEditCell(int ACol, int ARow) const
{
    return ValueColumnShown() && ACol == ctgValue && ARow >= 1 && ARow < RowCount() && !IsNode(ARow) &&
           CellObject(ACol, ARow) > 0;
}

// The cell object is the position + 1, hence the - 1 before the fetch. fPntFloatRow has to be set
// here, because UpdateDstData refuses to store anything while it is negative.
bool TEtherGrid::BeginValueEdit(int ACol, int ARow)
{
    if (!CanEditCell(ACol, ARow) || !FetchParams(int(CellObject(ACol, ARow)) - 1))
        return false;
    EditStr = Cells(ACol, ARow);
    fPntFloatRow = FindValueGroupRow();
    fChangeMode = true;
    return true;
}

// With limits 0 to 10 a typed "12" becomes 10 before it is formatted. When no parameters can be
// fetched, the number is accepted without limits and formatted with an empty format string.
bool TEtherGrid::ValidateValueText(int ACol, int ARow, const QString& AText)
{
    double value = 0;
    if (!TConvertUtils::TryStrToFloat(AText, &value)) {
        SetCells(ACol, ARow, EditStr);
        return false;
    }
    const int index = int(CellObject(ACol, ARow)) - 1;
    QString fmt;
    if (FetchParams(index)) {
        value = TConvertUtils::EnsureFloatRange(value, fParams.Params.MinVal, fParams.Params.MaxVal);
        fmt = fParams.Params.FmtStr;
    }
    const QString text = TConvertUtils::SmartFormatFloat(value, fmt).trimmed();
    SetCells(ACol, ARow, text);
    CellValueChanged(ACol, text, ARow);
    return true;
}

// EditStr follows the stored text, so a second call with the same text, such as EndValueEdit after
// a validation, raises no event and sets fCellChanged back to false.
void TEtherGrid::CellValueChanged(int ACol, const QString& AText, int ARow)
{
    if (AText == EditStr) {
        fCellChanged = false;
        return;
    }
    fCellChanged = true;
    // The list and EditStr are brought up to date before the event, so a handler that reads
    // DstData() or ends the edit meets the new state.
    UpdateDstData(ARow, ACol, AText);
    EditStr = AText;
    if (fOnCellChanged.Assigned())
        fOnCellChanged(this);
}

void TEtherGrid::EndValueEdit()
{
    if (!fChangeMode)
        return;
    // Cleared before the change step, so a handler that calls EndValueEdit again returns at once.
    // The cell comes from the current selection, not from one remembered by BeginValueEdit.
    fChangeMode = false;
    if (CanEditCell(Col(), Row()))
        CellValueChanged(Col(), Cells(Col(), Row()), Row());
}

// ---- signal lists ----

void TEtherGrid::LoadNodes()
{
    // ClearNodes also empties the destination list, so that list is filled after the rows are
    // built. Copying the whole source keeps entries that lie in no range and got no row, and makes
    // DataChanged report false right after the copy.
    ClearNodes();
    for (const TInfData& entry : fSrcData) {
        TEtherCellData cell;
        if (GetNodeInfo(entry, cell))
            AddRowByCellInfo(cell);
    }
    fDstData = fSrcData;
    SelectCell(1, 1);
}

// Builds the list from the keys held in the ranges, not from the rows, so it comes out in range
// order. The values start at 0 and are filled in last, because SaveFloatValues looks up a row for
// each entry already in the list; without a value column they remain 0.
void TEtherGrid::SaveNodes()
{
    fDstData.clear();
    for (const TEtherNodeRangeRec& rec : fLayout.RangeRecs.Recs)
        for (const std::uint16_t key : rec.AData)
            fDstData.push_back(TInfData{rec.AnID, key, 0});
    SaveFloatValues();
}

void TEtherGrid::LoadSrcDataFromStream(QBuffer& Src, int RegID)
{
    LoadArrayFromStream(fSrcData, Src, RegID);
}

void TEtherGrid::LoadNodesFromStream(QBuffer& Src, int RegID)
{
    LoadSrcDataFromStream(Src, RegID);
    LoadNodes();
}

void TEtherGrid::SaveSrcDataToStream(QBuffer& Dst, int RegID)
{
    SaveNodes();
    // The source takes over the saved state, so DataChanged compares later edits with what was
    // written.
    fSrcData = fDstData;
    SaveArrayToStream(fDstData, Dst, RegID);
}

void TEtherGrid::SyncronizeBuffers(bool FromSrcData)
{
    if (FromSrcData)
        fDstData = fSrcData;
    else
        fSrcData = fDstData;
}

// Entries are compared position by position: the same signals in another order count as a change.
bool TEtherGrid::DataChanged() const
{
    if (fSrcData.size() != fDstData.size())
        return true;
    for (std::size_t i = 0; i < fSrcData.size(); ++i)
        if (!uEtherGrid_Data_impl::SameInfData(fSrcData[i], fDstData[i]))
            return true;
    return false;
}

// Returns false and leaves CellData as it was when the number lies in no range. The value text is
// made just for signals of the value group.
bool TEtherGrid::GetNodeInfo(const TInfData& InfData, TEtherCellData& CellData)
{
    TEtherNodeRec rec;
    if (!fLayout.RangeRecs.FindAndExportNodeRec(InfData.InfNum, &rec, QString(), false))
        return false;
    FillCellData(rec, CellData);
    if (CellData.AddFloat)
        CellData.FValue = GetFloatValueStr(CellData.AIndex, InfData.F);
    return true;
}

// With AMin 100, AStart 1 and AValue 103 the index is 3 and the number shown in the caption is 4;
// the information text is formatted from 103 itself.
void TEtherGrid::FillCellData(const TEtherNodeRec& NodeRec, TEtherCellData& CellData) const
{
    CellData.AParentRow = FindParent(NodeRec.AKey);
    CellData.AIndex = NodeRec.AValue - NodeRec.AMin;
    CellData.LineIdx = CellData.AIndex + NodeRec.AStart;
    CellData.LValue = NodeRec.AValue;
    CellData.AText = Format(fLayout.CapFormat, {NodeRec.AKey, CellData.LineIdx});
    CellData.AInfo = Format(fLayout.InfoFormat, {NodeRec.AValue});
    CellData.AddFloat = ValueColumnShown() && NodeRec.AKey == FloatKey;
}

void TEtherGrid::AddRowByCellInfo(const TEtherCellData& CellData)
{
    if (!IsNode(CellData.AParentRow))
        return;
    // InsertChild has no parameter for the value text, so the text is handed over in ValueStr. It
    // is cleared on both ways out, since a later insert could otherwise pick up the value of this
    // signal.
    ValueStr = CellData.FValue;
    try {
        InsertChild(CellData.AParentRow, CellData.AIndex, CellData.LineIdx, CellData.AText, CellData.AInfo,
                    CellData.AddFloat);
    } catch (...) {
        ValueStr.clear();
        throw;
    }
    ValueStr.clear();
    SetNodeStyleInfo(CellData.AParentRow);
}

// "Min", "Max" and "Mid" ignore AValue: limits 4 and 20 give 12 for "Mid". Any other option
// formats AValue as it is, without applying the limits.
QString TEtherGrid::GetFormattedValue(int AIndex, double AValue, const QString& DefValue, const QString& Option)
{
    if (!FetchParams(AIndex))
        return DefValue;
    const TEtherFloatEditParams& p = fParams.Params;
    double value = AValue;
    if (Option == QLatin1String("Min"))
        value = p.MinVal;
    else if (Option == QLatin1String("Max"))
        value = p.MaxVal;
    else if (Option == QLatin1String("Mid"))
        value = (p.MinVal + p.MaxVal) * 0.5;
    return TConvertUtils::SmartFormatFloat(value, p.FmtStr).trimmed();
}

QString TEtherGrid::GetFloatValueStr(int AIndex, double AValue)
{
    return GetFormattedValue(AIndex, AValue, QString());
}

void TEtherGrid::SaveFloatValues()
{
    if (!ValueColumnShown())
        return;
    // Refreshed here as well, so that UpdateDstData works with the group's current row after a
    // save.
    fPntFloatRow = FindValueGroupRow();
    if (fPntFloatRow < 0 || GetChildCount(fPntFloatRow) == 0)
        return;
    for (TInfData& entry : fDstData) {
        // The search covers the value group's rows, so entries of other groups find no row and
        // keep their value, as does an entry whose cell text is not a number.
        const int row = FindInfNumIndex(fPntFloatRow, entry.InfNum);
        double value = 0;
        if (row >= 0 && TryStrToFloat(Cells(ctgValue, row), value, FormatSettings))
            entry.F = float(value);
    }
}

// Writes into the record passed in, not into fDstData. A group in row 5 with 3 signals accepts
// rows 6 to 8, and the row's information number must match the record's.
bool TEtherGrid::SaveFloatValueEx(int FParentRow, int FChildRow, TInfData& InfData, double AValue)
{
    if (!IsNode(FParentRow) || FChildRow <= FParentRow || FChildRow > FParentRow + GetChildCount(FParentRow) ||
        GetInfoNumAtRow(FChildRow) != InfData.InfNum)
        return false;
    InfData.F = float(AValue);
    return true;
}

// Needs fPntFloatRow from BeginValueEdit or SaveFloatValues and a row below it. The number is
// parsed with FormatSettings, and on failure the entry keeps its old value.
bool TEtherGrid::UpdateDstData(int ARow, int ACol, const QString& AValue)
{
    Q_UNUSED(ACol);
    if (fPntFloatRow < 0)
        return false;
    const int infNum = GetInfoNumAtRow(ARow);
    if (infNum <= 0)
        return false;
    const int index = IndexInDstData(infNum);
    double value = 0;
    if (index < 0 || ARow <= fPntFloatRow || !TryStrToFloat(AValue, value, FormatSettings))
        return false;
    fDstData[std::size_t(index)].F = float(value);
    return true;
}

// With duplicate numbers the first entry wins.
int TEtherGrid::IndexInDstData(int InfNum) const
{
    for (std::size_t i = 0; i < fDstData.size(); ++i)
        if (fDstData[i].InfNum == InfNum)
            return int(i);
    return -1;
}

// Gives the index of the range that holds the number, not the position inside that range.
int TEtherGrid::GetNodeRecIndex(int InfNum) const
{
    const auto& recs = fLayout.RangeRecs.Recs;
    for (std::size_t i = 0; i < recs.size(); ++i)
        if (recs[i].RangeIndex(InfNum) >= 0)
            return int(i);
    return -1;
}

void TEtherGrid::SetInfData(TInfData& InfData, const TEtherNodeRec& NodeRec) const
{
    InfData = TInfData{std::uint16_t(NodeRec.AnID), std::uint16_t(NodeRec.AValue), 0};
}

void TEtherGrid::SaveItemStates(const QMap<QString, QList<int>>& SrDic, TInfDataArray& Dst) const
{
    Q_UNUSED(SrDic);
    Dst.clear();
}

void TEtherGrid::SaveItemStatesDef(const QMap<QString, QList<int>>& SrDic)
{
    Q_UNUSED(SrDic);
    fDstData.clear();
}

// ---- text forms ----

void TEtherGrid::SaveNodesToList(TStrings* List, int RegID)
{
    if (!List)
        return;
    // Brings the list up to date with the chosen keys and the cell texts before it is written out.
    SaveNodes();
    auto* grouped = dynamic_cast<TQueryList*>(List);
    for (const TInfData& entry : fDstData) {
        TEtherNodeRec rec;
        if (!fLayout.RangeRecs.FindAndExportNodeRec(entry.InfNum, &rec, QString(), false))
            continue;
        const int row = FindInfNumIndex(FindParent(rec.AKey), entry.InfNum);
        if (row < 0)
            continue;
        const QString name = Cells(ctgName, row);
        // The first blank of the row's name separates group and number, so "ABC 4" becomes
        // "ABC_4". A row whose name has no blank, or nothing on one side of it, is left out.
        const int blank = name.indexOf(QLatin1Char(' '));
        if (blank < 0)
            continue;
        const QString group = name.left(blank), number = name.mid(blank + 1);
        if (group.isEmpty() || number.isEmpty())
            continue;
        QString line = group + QLatin1Char('_') + number;
        // Region 8 alone carries values, as in "ABC_4;1.5", and just for rows whose value cell has
        // an object.
        if (RegID == 8 && ValueColumnShown() && CellObject(ctgValue, row) > 0)
            line += QLatin1Char(';') + Cells(ctgValue, row);
        if (grouped) {
            if (TStrings* items = grouped->FindItemStrings(group, true, qlNewStringList))
                items->Add(line);
        } else {
            List->Add(line);
        }
    }
}

void TEtherGrid::LoadNodesFromList(TStrings* List, int RegID)
{
    using namespace uEtherGrid_Data_impl;
    fSrcData.clear();
    if (!List) {
        LoadNodes();
        return;
    }
    auto* grouped = dynamic_cast<TQueryList*>(List);
    // Both list kinds are flattened to the same lines first, so the parsing below is shared.
    QStringList lines;
    if (grouped) {
        for (int i = 0; i < grouped->Count(); ++i)
            if (TStrings* items = grouped->GetData(i))
                for (int j = 0; j < items->Count(); ++j)
                    lines << items->Strings(j);
    } else {
        for (int i = 0; i < List->Count(); ++i)
            lines << List->Strings(i);
    }
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const TListLine parts = SplitListLine(line);
        // The number is the display number the forms write; its key comes from the range holding it.
        const int number = StrToInt(parts.Number);
        const TEtherNodeRangeRec* rec = fLayout.RangeRecs.GetNodeRangeRec(parts.Group);
        // An unknown group or a number outside the range is stored with key 0 instead of being
        // dropped, so each line that isn't blank and gets parsed yields one entry.
        const int key = rec ? rec->GetKey(number, -1) : -1;
        // Text that isn't a number counts as 0. The grouped form rounds to four decimals, 1.23456
        // to 1.2346; the flat form keeps the value as parsed.
        double value = 0;
        if (!TConvertUtils::TryStrToFloat(parts.Value, &value))
            value = 0;
        else if (grouped)
            value = std::round(value * 10000.0) / 10000.0;
        fSrcData.push_back(TInfData{std::uint16_t(RegID), std::uint16_t(key >= 0 ? key : 0), float(value)});
    }
    LoadNodes();
}
