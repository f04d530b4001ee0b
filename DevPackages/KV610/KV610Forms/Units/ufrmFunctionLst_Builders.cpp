// The builders of function-table items: register names, display groups and group captions from compact
// descriptions. Every index a description relies on is checked; a missing one raises an exception naming
// the builder instead of reading past an array.
#include "ufrmFunctionLst.h"

#include "Exception.h"
#include "Format.h"
#include "TMBLib.h"
#include "uDBAutoFill.h"
#include "uDM.h"

namespace {

// The channel number as the module's fill prints it into register names.
QString ChanelTextOf(const Tdm* DM)
{
    return Format(DM->DBAutoFill->ChanelIDMask(), {DM->DBAutoFill->ChanelID()});
}

int FirstIndex(int Bound)
{
    return int(std::uint32_t(Bound) & 0xFFFF);
}

int LastIndex(int Bound)
{
    return int(std::uint32_t(Bound) >> 16);
}

// Entry i of List, its first entry when i lies past it; Routine names the builder when the list is empty.
template <class T> const T& EntryOrFirst(const QList<T>& List, int i, const char* Routine, const char* What)
{
    if (List.isEmpty()) throw Exception(QStringLiteral("%1: no %2").arg(QLatin1String(Routine), QLatin1String(What)));
    return i < List.size() ? List[i] : List[0];
}

template <class T> const T& Entry(const QList<T>& List, int i, const char* Routine, const char* What)
{
    if (i < 0 || i >= List.size())
        throw Exception(QStringLiteral("%1: %2 %3 missing").arg(QLatin1String(Routine), QLatin1String(What)).arg(i));
    return List[i];
}

QString StrBeforePercent(const QString& Name)
{
    const qsizetype at = Name.indexOf(u'%');
    return at < 0 ? Name : Name.left(at);
}

// The counter suffix of MaskOption 1 (bits First .. Last) and 2 (registers First+1 .. Last+1).
QString SetRegMask(int MaskOption, int First, int Last, int DigitCount)
{
    QString suffix;
    if (MaskOption == 1) suffix = QStringLiteral("[%]|%1|%2").arg(First).arg(Last);
    else if (MaskOption == 2) suffix = QStringLiteral("%|%1|%2").arg(First + 1).arg(Last + 1);
    else return suffix;
    if (DigitCount > 0) suffix += QStringLiteral("|%1").arg(DigitCount);
    return suffix;
}

QStringList Decode(const QString& Mask, int ChanelID, const QString& ChanelFormat)
{
    return TMBLib::RegNameDecode(Mask, QStringLiteral("%"), QStringLiteral("|"), QStringLiteral("!"), ChanelID,
                                 ChanelFormat);
}

QString RangeText(int First, int Last)
{
    return QStringLiteral("%1-%2").arg(First + 1).arg(Last + 1);
}

} // namespace

QString ApplyBoundsToMask(const QString& Mask, int Lo, int Hi)
{
    const qsizetype percent = Mask.indexOf(u'%');
    if (percent < 0) return Mask;
    const qsizetype first = Mask.indexOf(u'|', percent);
    if (first < 0) return Mask;
    const qsizetype second = Mask.indexOf(u'|', first + 1);
    if (second < 0) return Mask.left(first + 1) + QString::number(Lo);
    const qsizetype third = Mask.indexOf(u'|', second + 1);
    const QString rest = third < 0 ? QString() : Mask.mid(third);
    return Mask.left(first + 1) + QString::number(Lo) + u'|' + QString::number(Hi) + rest;
}

TIntegerDynArray ExpandIntArray(const TIntegerDynArray& Source)
{
    TIntegerDynArray result;
    for (int i = 0; i < Source.size(); ++i) {
        const int v = Source[i];
        if (v < 0 && i > 0)
            for (int x = Source[i - 1] < 0 ? -Source[i - 1] : Source[i - 1]; x < -v; ++x)
                result << x + 1;
        else
            result << (v < 0 ? -v : v);
    }
    return result;
}

void TfrmFunctionLst::AddRegGroupsPerTitle(const QStringList& RegNames, const TIntegerDynArray& Bounds,
                                           const QString& ItemCaption, const QStringList& ItemTitles,
                                           const QStringList& ItemNames, const QStringList& AddFirstRegs,
                                           const QString& ChanelFormat)
{
    const char* routine = "AddRegGroups";
    const int m = int(std::max(Bounds.size(), RegNames.size()));
    for (int i = 0; i < ItemTitles.size(); ++i) {
        Tdm* item = AddItem(ItemTitles[i]);
        item->DBAutoFill->SetChanelID(ChanelID);
        TStringList* names = item->DBAutoFill->RegNameList();
        QString captions;
        for (int j = 0; j < m; ++j) {
            const QString reg = EntryOrFirst(RegNames, j, routine, "register name");
            names->Add(reg);
            const int bit = FirstIndex(EntryOrFirst(Bounds, j, routine, "bound")) + i;
            if (j > 0) captions += u'|';
            captions += ItemCaption.isEmpty() ? ItemTitles[i] : ItemCaption + u' ' + ItemTitles[i];
            if (j < ItemNames.size()) captions += u' ' + ItemNames[j];
            item->RegGroups << Decode(QStringLiteral("%1[%2]").arg(reg).arg(bit), ChanelID, ChanelFormat);
        }
        for (const QString& name : AddFirstRegs)
            names->Add(name);
        item->RegGroupNames = captions;
        item->DBAutoFill->SetChanelIDMask(ChanelFormat);
        FillItemRegs(item);
    }
}

void TfrmFunctionLst::AddRegGroups(const QStringList& RegNames, const TIntegerDynArray& Bounds,
                                   const QString& ItemCaption, const QStringList& ItemTitles,
                                   const QStringList& ItemNames, const QStringList& AddFirstRegs, bool AutoGenCaption,
                                   bool AllRegsFirst, int DigitCount, int MaskOption, int ChanelIDigits, bool)
{
    const char* routine = "AddRegGroups";
    const QString format = ChanelIDigits != 0 ? QStringLiteral("%.%1d").arg(ChanelIDigits) : QStringLiteral("%d");
    if (ItemTitles.size() > 1) {
        AddRegGroupsPerTitle(RegNames, Bounds, ItemCaption, ItemTitles, ItemNames, AddFirstRegs, format);
        return;
    }
    const int k = int(ItemNames.size());
    const int b = int(Bounds.size());
    const int n = MaskOption == -1 ? b : int(RegNames.size());
    const int m = std::max(b, n);
    if (m == 0 || n == 0) return;
    const QString& title = Entry(ItemTitles, 0, routine, "title");

    // The range of names a bound selects with MaskOption -1.
    const auto range = [&](int Bound) {
        const int first = FirstIndex(Bound), last = LastIndex(Bound);
        if (last < first) throw Exception(QStringLiteral("AddRegGroups: LastIndex < FirstIndex"));
        QStringList names;
        for (int x = first; x <= last; ++x)
            names << Entry(RegNames, x, routine, "register name");
        return names;
    };

    Tdm* item = AddItem(title);
    item->DBAutoFill->SetChanelID(ChanelID);
    TStringList* names = item->DBAutoFill->RegNameList();
    if (AllRegsFirst) {
        if (MaskOption == -1)
            for (int bound : Bounds)
                for (const QString& name : range(bound))
                    names->Add(name);
        else
            for (const QString& name : RegNames)
                names->Add(name);
    }
    for (const QString& name : AddFirstRegs)
        names->Add(name);

    QString captions;
    for (int i = 0; i < m; ++i) {
        QStringList group;
        int first = 0, last = 0;
        if (MaskOption == -1) {
            const int bound = Entry(Bounds, i, routine, "bound");
            first = FirstIndex(bound);
            last = LastIndex(bound);
            for (const QString& name : range(bound))
                group << Decode(name, ChanelID, format);
        } else {
            const int bound = EntryOrFirst(Bounds, i, routine, "bound");
            first = FirstIndex(bound);
            last = LastIndex(bound);
            const QString reg = StrBeforePercent(EntryOrFirst(RegNames, i, routine, "register name"));
            const QString suffix = SetRegMask(MaskOption, first, last, DigitCount);
            if (!AllRegsFirst) names->Add(reg + suffix);
            if (MaskOption == 1 && first == last) group << QStringLiteral("%1[%2]").arg(reg).arg(first);
            else group = Decode(reg + suffix, ChanelID, format);
        }
        if (k > 0 || AutoGenCaption) {
            if (i < k || AutoGenCaption) {
                if (i > 0) captions += u'|';
                if (!ItemCaption.isEmpty() || AutoGenCaption) {
                    const QString c = ItemCaption.isEmpty() ? title : ItemCaption;
                    captions += c + u' ' +
                                (AutoGenCaption && MaskOption != -1 ? RangeText(first, last)
                                                                     : Entry(ItemNames, i, routine, "item name"));
                } else {
                    captions += title + u' ' + ItemNames[i];
                }
            }
        } else {
            captions = ItemCaption + u' ' + title;
        }
        item->RegGroups << group;
    }
    item->RegGroupNames = captions;
    item->DBAutoFill->SetChanelIDMask(format);
    FillItemRegs(item);
}

void TfrmFunctionLst::AddRegGroupsByMask(const QStringList& RegNameMasks, const TIntegerDynArray& Bounds,
                                         const QString& ItemCaption, const QString& ItemTitle, bool AddAllFirst)
{
    const int b = int(Bounds.size());
    const int r = int(RegNameMasks.size());
    const int m = std::max(b, r);
    Tdm* item = AddItem(ItemCaption);
    TStringList* names = item->DBAutoFill->RegNameList();
    if (AddAllFirst && r == 1) names->Add(RegNameMasks[0]);
    item->DBAutoFill->SetChanelID(ChanelID);
    QString captions;
    for (int i = 0; i < m; ++i) {
        QString reg = EntryOrFirst(RegNameMasks, i, "AddRegGroupsByMask", "register name mask");
        if (i > 0) captions += u'|';
        captions += ItemTitle.isEmpty() ? ItemCaption : ItemTitle;
        if (b > 0) {
            const int bound = EntryOrFirst(Bounds, i, "AddRegGroupsByMask", "bound");
            captions += u' ' + RangeText(FirstIndex(bound), LastIndex(bound));
            reg = ApplyBoundsToMask(reg, FirstIndex(bound) + 1, LastIndex(bound) + 1);
        }
        if (!AddAllFirst || r > 1) names->Add(reg);
        item->RegGroups << Decode(reg, -1, QStringLiteral("%d"));
    }
    item->RegGroupNames = captions;
    FillItemRegs(item);
}

void TfrmFunctionLst::AddRegGroupsInBatch(const QStringList& RegNames, const TIntegerDynArray& Bounds,
                                          const QStringList& ItemTitles, const QStringList& ItemNames,
                                          int DigitCount, int MaskOption, int ChanelIDigits)
{
    if (ItemTitles.isEmpty() || Bounds.isEmpty()) return;
    const int option = MaskOption == 255 ? -1 : MaskOption;
    for (int i = 0; i < ItemTitles.size(); ++i) {
        QStringList column;
        for (int offset : Bounds)
            column << Entry(RegNames, i + offset, "AddRegGroupsInBatch", "register name");
        AddRegGroups(column, {0}, QString(), {ItemTitles[i]}, ItemNames, {}, false, true, DigitCount, option,
                     ChanelIDigits, false);
    }
}

void TfrmFunctionLst::AddRegGroupsFast(const QStringList& RegNames, const QList<TIntegerDynArray>& IndexGroups,
                                       const QString& ItemCaption, const QStringList& GroupNames,
                                       const QString& ChanelIDMask, bool AppendGroupName)
{
    if (IndexGroups.isEmpty()) return;
    const char* routine = "AddRegGroupsFast";
    const int n = int(std::max(IndexGroups.size(), GroupNames.size()));
    Tdm* item = AddItem(ItemCaption);
    item->RegGroupNames.clear();
    item->DBAutoFill->SetChanelID(ChanelID);
    item->DBAutoFill->SetChanelIDMask(ChanelIDMask);
    const QString chanel = ChanelTextOf(item);
    TStringList* names = item->DBAutoFill->RegNameList();
    for (int i = 0; i < n; ++i) {
        const TIntegerDynArray indexes = ExpandIntArray(EntryOrFirst(IndexGroups, i, routine, "index group"));
        if (i > 0) item->RegGroupNames += u'|';
        QString name = EntryOrFirst(GroupNames, i, routine, "group name");
        if (AppendGroupName) name = name.isEmpty() ? ItemCaption : ItemCaption + u' ' + name;
        item->RegGroupNames += name;
        QStringList group;
        for (int x : indexes) {
            const QString& reg = Entry(RegNames, x, routine, "register name");
            group << QString(reg).replace(u'!', chanel);
            names->Add(reg);
        }
        item->RegGroups << group;
    }
    FillItemRegs(item);
}
