/*
 * Reads a parameter list in INI form, with an Item section and a Selections section, and hands it
 * out as captions, bit numbers or number limits. AcceptList or AcceptListFast must come first:
 * they load the text and set FTypeIdent and FWaitIdent, which GetBitIndex and ExportCaptions test
 * later. Tmp is shared working storage that ReadSelections fills anew, so its lines hold only
 * until the next such call. CheckBinTypeIdent may rewrite the Item section, after which a bit with
 * two choices is served as a list.
 */
#include "uRegIniList.h"

#include "SysUtils.h"
#include "TConvertUtils.h"
#include "uRegCommon.h"

#include <cmath>

namespace uRegIniList_impl {

const QString cItem = QStringLiteral("Item");
const QString cSelections = QStringLiteral("Selections");

// The kind whose name equals the text without regard to case; tiUnknown for none.
TTypeIdent KindOfName(const QString& name)
{
    // The names must stand in TypeIdentNames at the positions of their enum values.
    for (int i = tiNum; i <= tiImage; ++i)
        if (SameText(name, TypeIdentNames[i])) return TTypeIdent(i);
    return tiUnknown;
}

} // namespace uRegIniList_impl

QString TRegIniList::ItemStr(const char* key) const
{
    return ReadString(uRegIniList_impl::cItem, QString::fromLatin1(key), {});
}

int TRegIniList::ItemSize() const
{
    return ReadInteger(uRegIniList_impl::cItem, QStringLiteral("ItemSize"), 0);
}

int TRegIniList::ItemOffset() const
{
    // The default -1 tells a missing offset from an offset of 0.
    return ReadInteger(uRegIniList_impl::cItem, QStringLiteral("ItemOffset"), -1);
}

bool TRegIniList::LoadChecked(TStrings* List)
{
    // Cleared first, so a null list leaves no sections and fails the check below.
    Clear();
    if (List) SetStrings(*List);
    TStringList sections;
    ReadSections(sections);
    // The order counts: Item must be the first section and Selections the second, while further
    // sections are allowed.
    return sections.Count() >= 2 && sections[0] == uRegIniList_impl::cItem &&
           sections[1] == uRegIniList_impl::cSelections;
}

int TRegIniList::AcceptList(TStrings* List, TTypeIdent WaitForIdent)
{
    if (!LoadChecked(List)) return 0;
    // Reset before CheckBinTypeIdent, whose GetBitIndex would otherwise act on the type left by an
    // earlier list.
    FWaitIdent = tiUnknown;
    FTypeIdent = GetTypeIdent();
    if ((FTypeIdent == tiBin || FTypeIdent == tiImage) && WaitForIdent == tiList) CheckBinTypeIdent();
    // 0 means a bad structure, 1 another type and 2 the awaited one; a bit just converted to a
    // list counts as 2.
    return FTypeIdent == WaitForIdent ? 2 : 1;
}

int TRegIniList::AcceptListFast(TStrings* List, TTypeIdent WaitForIdent)
{
    if (!LoadChecked(List)) return 0;
    FWaitIdent = tiUnknown;
    FTypeIdent = GetTypeIdent();
    // Without the conversion, a bit offered where a list is awaited gives 1.
    return FTypeIdent == WaitForIdent ? 2 : 1;
}

QString TRegIniList::GetErrorMessage(int Code, TTypeIdent Param)
{
    // The codes are the results of AcceptList, so 2 has no message.
    if (Code == 0) return QStringLiteral("Bad param list structure");
    if (Code == 1) return QStringLiteral("TypeIdent is not '%1'").arg(TTypeIdentHelper::ToString(Param));
    return {};
}

TTypeIdent TRegIniList::GetTypeIdent() const
{
    return uRegIniList_impl::KindOfName(ItemStr("ItemType"));
}

void TRegIniList::ReadSelections()
{
    ReadSectionValues(uRegIniList_impl::cSelections, Tmp);
}

QString TRegIniList::GetItemCaptionEx(int AIndex)
{
    return AIndex < 0 ? ItemCaption() : GetSelectedCaption(AIndex);
}

QString TRegIniList::GetSelectedCaption(int Index) const
{
    // Index is the name of the entry, not its position in the section.
    const QString value = ReadString(uRegIniList_impl::cSelections, IntToStr(Index), {});
    const qsizetype p = value.lastIndexOf(u'|');
    return p < 0 ? value : value.mid(p + 1);
}

int TRegIniList::GetBitIndex()
{
    ReadSelections();
    // A single bit carries its number as the entry's name: "5=Pump|0=Off;1=On" gives 5, and a name
    // that is no number gives -1.
    if (Tmp.Count() == 1 && FTypeIdent == tiBin) return StrToIntDef(Tmp.Names(0), -1);
    // FWaitIdent is tiBin after a conversion, which lets a single entry through to the BitIndex
    // that CheckBinTypeIdent wrote.
    if (Tmp.Count() != 2 && FWaitIdent != tiBin) return -1;
    if (FTypeIdent != tiList && FTypeIdent != tiImage) return -1;
    return ReadInteger(uRegIniList_impl::cItem, QStringLiteral("BitIndex"), -1);
}

void TRegIniList::CheckBinTypeIdent()
{
    // This call also fills Tmp, which the lines below read.
    const int bit = GetBitIndex();
    if (bit < 0 || Tmp.Count() == 0) return;
    const QString value = Tmp.ValueFromIndex(0);
    const qsizetype p = value.indexOf(u'|');
    // Exactly two choices are needed after the first bar: "Pump|0=Off;1=On" turns into a list with
    // the caption "Pump", while three choices leave the item as it is.
    if (p < 0 || value.mid(p + 1).split(u';').size() != 2) return;
    // Keeps the former type, by which ExportCaptions knows that the choices are all in one entry.
    FWaitIdent = FTypeIdent;
    FTypeIdent = tiList;
    WriteInteger(uRegIniList_impl::cItem, QStringLiteral("BitIndex"), bit);
    WriteString(uRegIniList_impl::cItem, QStringLiteral("ItemType"), TypeIdentNames[tiList]);
    WriteString(uRegIniList_impl::cItem, QStringLiteral("ItemCaption"), value.left(p));
}

QString TRegIniList::GetBitStr()
{
    // The type is read from the text, so a converted item, now a list, gives an empty string.
    const TTypeIdent kind = GetTypeIdent();
    if (kind != tiBin && kind != tiImage) return {};
    ReadSelections();
    QStringList bits;
    for (int i = 0; i < Tmp.Count(); ++i)
        bits << Tmp.Names(i);
    // Without MultipleBits only the first bit counts: entries 3 and 7 give "3" instead of "3,7".
    if (!GetMultipleBits() && bits.size() > 1) bits = bits.mid(0, 1);
    return bits.join(u',');
}

bool TRegIniList::GetCountable() const
{
    return ItemStr("Countable") == QStringLiteral("True");
}

bool TRegIniList::GetMultipleBits() const
{
    return ItemStr("MultipleBits") == QStringLiteral("True");
}

int TRegIniList::ExportCaptions(TStrings* Captions, bool ValueAsObj, bool SwapParts, bool OnlyFirst)
{
    if (!Captions) return 0;
    ReadSelections();
    // The choices of a converted bit need their own parsing, and the three flags have no effect on
    // them.
    if (FWaitIdent != tiUnknown) return ExportBinCaptions(Captions);
    Captions->Clear();
    for (int i = 0; i < Tmp.Count(); ++i) {
        const QString key = Trim(Tmp.Names(i));
        const QString value = Trim(Tmp.ValueFromIndex(i));
        // "1=On" gives the caption "On" with number 1; swapped, the caption is "1" and the number
        // 0, since "On" does not parse.
        const QString caption = SwapParts ? key : value;
        const QString number = SwapParts ? value : key;
        if (ValueAsObj)
            Captions->AddIntObject(caption, StrToIntDef(number, 0));
        else
            Captions->Add(caption);
        if (OnlyFirst) break;
    }
    return Captions->Count();
}

int TRegIniList::ExportBinCaptions(TStrings* Captions)
{
    if (!Captions) return 0;
    Captions->Clear();
    if (Tmp.Count() == 0) return 0;
    // Tmp must already be filled by the caller. From "5=Pump|0=Off;1=On" the part after the last
    // bar gives "Off" with 0 and "On" with 1; without a bar the whole line is split.
    const QString line = Tmp.Strings(0);
    const qsizetype p = line.lastIndexOf(u'|');
    for (const QString& choice : line.mid(p + 1).split(u';')) {
        const qsizetype eq = choice.indexOf(u'=');
        int value = 0;
        if (eq >= 0) {
            value = StrToIntDef(Trim(choice.left(eq)), 0);
            Captions->AddIntObject(Trim(choice.mid(eq + 1)), value);
        } else if (TryStrToInt(Trim(choice), value)) {
            // A bare number keeps its value but gets an empty caption; other text without an
            // equals sign becomes a caption with value 0.
            Captions->AddIntObject(QString(), value);
        } else {
            Captions->AddIntObject(choice, 0);
        }
    }
    return Captions->Count();
}

bool TRegIniList::ExportFloatParams(TRegNumberParams& RegParams)
{
    ReadSelections();
    TStringList named;
    for (int i = 0; i < Tmp.Count(); ++i) {
        const QString value = Tmp.ValueFromIndex(i);
        const qsizetype p = value.indexOf(u'|');
        // Turns an entry such as "1=MinValue|0" into "MinValue=0", so that parameters are found by
        // name.
        if (p >= 0) named.Add(Trim(value.left(p)) + u'=' + Trim(value.mid(p + 1)));
    }
    TRegNumSelParams sel;
    int found = 0;
    const auto text = [&](const char* name, QString& field) {
        const int i = named.IndexOfName(QString::fromLatin1(name));
        if (i < 0) return;
        field = named.ValueFromIndex(i);
        // Counts names that are present, even if their number does not parse.
        ++found;
    };
    const auto real = [&](const char* name, double& field) {
        QString s;
        text(name, s);
        // Either decimal separator: lists come from designers with different locales.
        if (named.IndexOfName(QString::fromLatin1(name)) >= 0) TConvertUtils::TryStrToFloat(s, &field, true);
    };
    const auto integer = [&](const char* name, int& field) {
        QString s;
        text(name, s);
        if (named.IndexOfName(QString::fromLatin1(name)) >= 0) TConvertUtils::TryStrToInt(s, &field, true);
    };
    text("DataType", sel.DataType);
    text("FUnit", sel.FUnit);
    real("MinValue", sel.MinValue);
    real("MaxValue", sel.MaxValue);
    real("Step", sel.Step);
    integer("IntPart", sel.IntPart);
    integer("RealPart", sel.RealPart);
    integer("Multiplier", sel.Multiplier);
    // Six of the eight names are enough, the others keep their defaults; on failure RegParams is
    // left untouched.
    if (found < 6) return false;
    RegParams.DecimPart = sel.RealPart;
    // The multiplier scales the limits but not the step: 0 to 50 with multiplier 2 gives 0 to 100.
    RegParams.MinVal = sel.Multiplier * sel.MinValue;
    RegParams.MaxVal = sel.Multiplier * sel.MaxValue;
    RegParams.MeasUnit = sel.FUnit;
    // The precision comes from the unscaled step too: 0.01 has the logarithm -2 and gives 2 when
    // IntPart is above 0.
    RegParams.IncVal = sel.Step;
    // A step of 0 or less has no logarithm: such a number shows no decimals.
    RegParams.PrecVal = (sel.IntPart > 0 && sel.Step > 0) ? -int(std::nearbyint(std::log10(sel.Step))) : 0;
    return true;
}

void TRegIniList::SaveObjectsAsIntStrValues(const TStrings* Source, TStrings* Dest)
{
    if (!Source || !Dest) return;
    // Source and Dest must be different lists, as this would empty the source as well. The caption
    // "On" with number 1 is written as "On=1".
    Dest->Clear();
    for (int i = 0; i < Source->Count(); ++i)
        Dest->Add(Source->Strings(i) + u'=' + IntToStr(Source->IntObjects(i)));
}
