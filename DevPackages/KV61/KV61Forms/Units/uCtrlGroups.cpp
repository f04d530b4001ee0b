/*
 * Reads model rows into plain records and places group controls on a parent by column and row
 * order. AddWinControl stores the parent, has CalcGroupPos derive the corner from the edges of the
 * groups already listed, then creates the control and appends it. The list holds weak pointers, so
 * a freed control leaves its entry behind. The order of calls shapes the layout, because later
 * places depend on earlier entries. Separately, TryAddSpecialChannels turns an item's number lists
 * into a pair of sets for its register.
 */
#include "KV61/KV61Forms/Units/uCtrlGroups.h"

#include "Controls.h"
#include "SysUtils.h"
#include "TDataSet.h"
#include "TField.h"
#include "uBasicLib.h"
#include "uCtrlUtils.h"
#include "uPropUtils.h"

#include <algorithm>

namespace KV61 {

namespace {

int IntOf(TDataSet* D, const char* Name)
{
    return D->FieldByName(QString::fromLatin1(Name))->AsInteger();
}

// -1 for an empty field.
int IntOrNone(TDataSet* D, const char* Name)
{
    TField* f = D->FieldByName(QString::fromLatin1(Name));
    return f->IsNull() ? -1 : f->AsInteger();
}

QString TextOf(TDataSet* D, const char* Name)
{
    return D->FieldByName(QString::fromLatin1(Name))->AsString();
}

// The edges of a placed group; a group its parent has freed counts as empty at (0, 0).
int Left(const TWinControl* C)
{
    return C ? C->Left() : 0;
}

int Top(const TWinControl* C)
{
    return C ? C->Top() : 0;
}

int Right(const TWinControl* C)
{
    return C ? C->Left() + C->Width() : 0;
}

int Bottom(const TWinControl* C)
{
    return C ? C->Top() + C->Height() : 0;
}

// Every number of the expanded list from 0 to 255 in the set.
void AddChannels(const QString& Nums, TByteSet& Set)
{
    for (const QString& part : ExpandStringAsIntArray(Nums).split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = part.toInt(&ok);
        // For "1-3,300" this sets 1, 2 and 3; the bound check drops 300, which has no place in the
        // set.
        if (ok && n >= 0 && n < int(Set.size())) Set.set(size_t(n));
    }
}

} // namespace

// Leaves the G... overrides as they are, so a record filled again for another row keeps those set
// before.
void TGroupPosRec::FillRec(TDataSet* DataSet)
{
    FLeft = IntOf(DataSet, "FLeft");
    FTop = IntOf(DataSet, "FTop");
    FWidth = IntOf(DataSet, "FWidth");
    FHeight = IntOf(DataSet, "FHeight");
    HOrder = IntOf(DataSet, "HOrder");
    VOrder = IntOf(DataSet, "VOrder");
    FSpace = IntOf(DataSet, "FSpace");
    FMargin = IntOf(DataSet, "FMargin");
    FontSize = IntOf(DataSet, "FontSize");
}

void TLangRec::FillRec(TDataSet* DataSet)
{
    Ru = TextOf(DataSet, "Ru");
    En = TextOf(DataSet, "En");
    Ua = TextOf(DataSet, "Ua");
}

void TGroupInfoRec::FillRec(TDataSet* DataSet)
{
    GroupID = IntOf(DataSet, "GroupID");
    GrpName = TextOf(DataSet, "GrpName");
    // The nested records read the same current row, so it must carry the language and position
    // columns too.
    LangRec.FillRec(DataSet);
    CSpace = IntOf(DataSet, "CSpace");
    CMargin = IntOf(DataSet, "CMargin");
    CapFontSize = IntOf(DataSet, "CapFontSize");
    GrpFontSize = IntOf(DataSet, "GrpFontSize");
    GrpWidth = IntOf(DataSet, "GrpWidth");
    MinHeight = IntOf(DataSet, "MinHeight");
    HiFirst = IntOf(DataSet, "HiFirst") != 0;
    PosRec.FillRec(DataSet);
}

void TItemDlgLinkRec::FillRec(TDataSet* DataSet)
{
    ID = IntOf(DataSet, "ID");
    GrpName = TextOf(DataSet, "GrpName");
    ImgName = TextOf(DataSet, "ImgName");
    ProcName = TextOf(DataSet, "ProcName");
    Context = TextOf(DataSet, "Context");
    Ru = TextOf(DataSet, "Ru");
    En = TextOf(DataSet, "En");
    Ua = TextOf(DataSet, "Ua");
    FLeft = IntOf(DataSet, "FLeft");
    FTop = IntOf(DataSet, "FTop");
    FWidth = IntOf(DataSet, "FWidth");
    FHeight = IntOf(DataSet, "FHeight");
    FontSize = IntOf(DataSet, "FontSize");
}

void TButtonItemRec::FillRec(TDataSet* DataSet)
{
    LangRec.FillRec(DataSet);
    PosRec.FillRec(DataSet);
}

void TGroupItemRec::FillRec(TDataSet* DataSet)
{
    ID = IntOf(DataSet, "ID");
    RegName = TextOf(DataSet, "RegName");
    UseDialog = IntOf(DataSet, "UseDialog") != 0;
    BitNumber = IntOf(DataSet, "BitNumber");
    BitNums = TextOf(DataSet, "BitNums");
    DisNums = TextOf(DataSet, "Disabled");
    HidNums = TextOf(DataSet, "Hidden");
    ALeft = IntOrNone(DataSet, "ALeft");
    ATop = IntOrNone(DataSet, "ATop");
    AWidth = IntOrNone(DataSet, "AWidth");
    AHeight = IntOrNone(DataSet, "AHeight");
    Space = IntOrNone(DataSet, "Space");
    Margin = IntOrNone(DataSet, "Margin");
}

// Bound is written even when the result is false, and sides not given stay -1: a row with only
// AWidth 120 yields (-1, -1, 120, -1) and true.
bool TGroupItemRec::UseBound(TSmallBound& Bound) const
{
    Bound.FLeft = std::int16_t(ALeft);
    Bound.FTop = std::int16_t(ATop);
    Bound.FWidth = std::int16_t(AWidth);
    Bound.FHeight = std::int16_t(AHeight);
    return ALeft != -1 || ATop != -1 || AWidth != -1 || AHeight != -1;
}

int TGroupDataList::AddGroup(int x, int y, TWinControl* Grp)
{
    append({std::int16_t(x), std::int16_t(y), Grp});
    return int(size()) - 1;
}

int TGroupDataList::IndexOfPos(int ax, int ay) const
{
    for (int i = 0; i < size(); ++i) {
        const TGroupData& d = at(i);
        if ((ax == 0 || d.x == ax) && (ay == 0 || d.y == ay)) return i;
    }
    return -1;
}

int TGroupDataList::IndexOfNearestGroup(int X, int Y, bool Horizontal) const
{
    for (int i = int(size()) - 1; i >= 0; --i) {
        const TWinControl* c = at(i).Grp;
        if (!c || c->Parent() != FParent) continue;
        // The centre decides, not the edge: a group from 10 to 110 matches only while X is below
        // 60.
        const bool match = Horizontal ? (Left(c) + Right(c)) / 2 > X && Y - Bottom(c) > 0
                                      : (Top(c) + Bottom(c)) / 2 > Y && X - Right(c) > 0;
        if (match) return i;
    }
    return -1;
}

int TGroupDataList::IndexFromOrderDown(int Order, bool Column, int& At) const
{
    // For Order 4 with columns 1 and 2 placed, 4 and 3 fail and At ends at 2. The loop must stop
    // before 0, which IndexOfPos takes as matching any entry.
    for (At = Order; At >= 1; --At) {
        const int i = Column ? IndexOfPos(At, 0) : IndexOfPos(0, At);
        if (i >= 0) return i;
    }
    return -1;
}

TLongRec TGroupDataList::CalcGroupPos(const TGroupPosRec& PosRec, TLongRec Shift, bool UseOrder) const
{
    TLongRec pos;
    // The first group, column 1 row 1, and any group placed without order go to the parent's
    // corner at the margin.
    if (isEmpty() || !UseOrder || (PosRec.HOrder == 1 && PosRec.VOrder == 1)) {
        pos.Lo = pos.Hi = std::uint16_t(PosRec.FMargin);
    } else {
        // The column: left of a group in the same column, else right of the nearest column before it.
        int col = 0, row = 0;
        const int c = IndexFromOrderDown(PosRec.HOrder, true, col);
        if (c < 0) return pos;
        // X is kept one FSpace short, as the gap is added back at the end. Beside a group from 10
        // to 110 with FSpace 5, the same column gives 5 and so left 10, the next column 110 and so
        // left 115.
        int X = col == PosRec.HOrder ? Left(at(c).Grp) - PosRec.FSpace : Right(at(c).Grp);
        // The row, likewise: above a group in the same row, else below the nearest row above.
        const int r = IndexFromOrderDown(PosRec.VOrder, false, row);
        if (r < 0) return pos;
        int Y = row == PosRec.VOrder ? Top(at(r).Grp) - PosRec.FSpace : Bottom(at(r).Grp);
        // From the second row found on, a group outside column 1 starts no further right than one
        // gap past the group added last.
        if (row > 1 && PosRec.HOrder > 1) X = std::min(X, Right(last().Grp));
        // A group that lies above and reaches past the new one's left edge pushes it below itself.
        const int n = IndexOfNearestGroup(X + 1, Y + 1, true);
        // Only groups ending at or above Y match (the + 1 admits a bottom equal to Y), so Y stays
        // or moves up to that bottom edge.
        if (n >= 0) Y = Bottom(at(n).Grp);
        pos.Lo = std::uint16_t(X + PosRec.FSpace);
        pos.Hi = std::uint16_t(Y + PosRec.FSpace);
    }
    // (0, 0) means no place and must stay recognizable, so Shift is applied only to a place that
    // was found.
    if ((pos.Lo != 0 || pos.Hi != 0) && (Shift.Lo != 0 || Shift.Hi != 0)) {
        pos.Lo = std::uint16_t(pos.Lo + Shift.Lo);
        pos.Hi = std::uint16_t(pos.Hi + Shift.Hi);
    }
    return pos;
}

TWinControl* TGroupDataList::AddWinControl(const TGroupPosRec& PosRec, const QString& ACaption,
                                           TWinControl* AParent, TLongRec Shift, bool UseOrder)
{
    // Must precede CalcGroupPos, whose search for the nearest group skips controls on any other
    // parent.
    FParent = AParent;
    const TLongRec pos = CalcGroupPos(PosRec, Shift, UseOrder);
    if (pos.Lo == 0 && pos.Hi == 0) return nullptr;
    QObject* made = CreateComponent(fWinClass, AParent);
    auto* control = qobject_cast<TWinControl*>(made);
    // The cast also gives nullptr for a null object, so this covers both a failed creation and an
    // object that is no windowed control, which is deleted here.
    if (!control) {
        delete made;
        return nullptr;
    }
    control->SetParent(AParent);
    control->SetWidth(PosRec.GWidth > 0 ? PosRec.GWidth : PosRec.FWidth);
    control->SetHeight(PosRec.GHeight > 0 ? PosRec.GHeight : PosRec.FHeight);
    // A size of 0 keeps the control's own font (a font has no size 0).
    const int fontSize = PosRec.GFontSize > 0 ? PosRec.GFontSize : PosRec.FontSize;
    if (fontSize > 0) SetObjPropInt(control, QStringLiteral("Font.Size"), fontSize);
    if (!ACaption.isEmpty()) SetObjPropString(control, QStringLiteral("Caption"), ACaption);
    control->SetLeft(pos.Lo);
    control->SetTop(pos.Hi);
    // Recorded only once the control is complete; it is now last() for the next CalcGroupPos and
    // the first candidate of the backward search.
    AddGroup(PosRec.HOrder, PosRec.VOrder, control);
    return control;
}

TLongRec TGroupDataList::MaxPosValues() const
{
    int right = 0, bottom = 0;
    for (const TGroupData& d : *this) {
        // Freed groups are passed over; with none left the result is (0, 0).
        if (!d.Grp) continue;
        right = std::max(right, Right(d.Grp));
        bottom = std::max(bottom, Bottom(d.Grp));
    }
    return {std::uint16_t(right), std::uint16_t(bottom)};
}

void TryAddSpecialChannels(const TGroupItemRec& Item, TSpecialChannels& Dictionary)
{
    // The first row with a list wins for its register. A row with both lists empty adds no entry,
    // so a later row of the same register can still supply one.
    if ((Item.DisNums.isEmpty() && Item.HidNums.isEmpty()) || Dictionary.contains(Item.RegName)) return;
    TByteSetRec rec;
    AddChannels(Item.DisNums, rec.Disabled);
    AddChannels(Item.HidNums, rec.Hidden);
    // Inserted only after both lists are expanded, so a range that raises leaves the dictionary
    // unchanged.
    Dictionary.insert(Item.RegName, rec);
}

} // namespace KV61
