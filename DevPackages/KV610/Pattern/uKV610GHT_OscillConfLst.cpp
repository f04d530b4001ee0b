/*
 * Turns a constant table of items into the mask list's registers and bit groups. Items reads the
 * model's start registers from the appointment object and resolves each table row against them,
 * while the two caption methods look up the same table by item index. Row order therefore ties an
 * item to its captions, and TOscEntry's order must match that of the model's register list.
 */
#include "uKV610GHT_OscillConfLst.h"

#include "Exception.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "uKV610LNb_Appointment.h"

#include <vector>

namespace KV610GHT {

namespace {

// The start-register table's entries: inputs, DF pick-ups, protection pick-ups, DF operations, protection
// operations, breaker (unused here), recording time, telecontrol.
enum TOscEntry { eDI, ePDF, ePPR, eWDF, eWPR, eVV, eTZAP, eTC, eEntries };

// One item: its caption text (0: "DI"), its group-caption text (0: the input ranges), its registers
// and its boxes as entry and bit range.
struct TOscBox
{
    // Both ends of the bit range are included: 0 to 10 covers eleven bits.
    TOscEntry Entry;
    int From;
    int To;
};
struct TOscItem
{
    int CaptionId;
    int GroupId;
    std::vector<TOscEntry> Registers;
    std::vector<TOscBox> Boxes;
};

const std::vector<TOscItem>& OscItems()
{
    // Pick-up bits 22 and 23 belong to item 1788 as a third box, while operation bits 22 and 23
    // form items of their own.
    static const std::vector<TOscItem> items{
    {0, 0, {eDI, eTZAP}, {{eDI, 0, 10}, {eDI, 11, 21}, {eDI, 22, 32}, {eDI, 33, 43}}},
    {1782, 1845, {ePPR, eWPR, eTZAP}, {{ePPR, 0, 7}, {eWPR, 0, 7}}},
    {1784, 1812, {ePPR, eWPR, eTZAP}, {{ePPR, 8, 9}, {eWPR, 8, 9}}},
    {1786, 1813, {ePPR, eWPR, eTZAP}, {{ePPR, 10, 11}, {eWPR, 10, 11}}},
    {1788, 1814, {ePPR, eWPR, eTZAP}, {{ePPR, 12, 13}, {eWPR, 12, 13}, {ePPR, 22, 23}}},
    {1829, 1846, {ePPR, eWPR, eTZAP}, {{ePPR, 14, 14}, {eWPR, 14, 14}}},
    {638, 667, {ePPR, eWPR, eTZAP}, {{ePPR, 15, 16}, {eWPR, 15, 16}}},
    {1792, 1816, {ePPR, eWPR, eTZAP}, {{ePPR, 17, 18}, {eWPR, 17, 18}}},
    {1794, 1817, {ePPR, eWPR, eTZAP}, {{ePPR, 19, 20}, {eWPR, 19, 20}}},
    {1797, 1818, {ePPR, eWPR, eTZAP}, {{ePPR, 21, 21}, {eWPR, 21, 21}}},
    {7, 48, {ePDF, eWDF, eTZAP}, {{ePDF, 0, 7}, {eWDF, 0, 7}}},
    {1800, 1819, {eWPR, eTZAP}, {{eWPR, 22, 22}}},
    {21, 1820, {eWPR, eTZAP}, {{eWPR, 23, 23}}},
    {636, 985, {eWPR, eTZAP}, {{eWPR, 24, 24}}},
    {15, 1821, {eWPR, eTZAP}, {{eWPR, 27, 28}}},
    {17, 1822, {eWPR, eTZAP}, {{eWPR, 25, 26}}},
    {29, 459, {eTC, eTZAP}, {}},
    };
    return items;
}

QString FormsText(int Id)
{
    // Without a database connection the caption is empty.
    return DB_KV610_Connected() ? DB_KV610Forms->getLangValue(Id) : QString();
}

} // namespace

TfrmOscillConfLst::TfrmOscillConfLst(QObject* AOwner)
    : TKV610LNb_MaskList(QStringLiteral("TfrmOscillConfLst"), new KV610Pattern::TfrmOscillConfPage, AOwner)
{
    SetName(QStringLiteral("frmOscillConfLst"));
}

// Throws when there is no device, when its appointment object is of another class, or when the
// register table is short, so a partial list is never returned.
std::vector<KV610Pattern::TKV610ListItem> TfrmOscillConfLst::Items() const
{
    const auto* appoint =
        DevInfo() ? qobject_cast<const TKV610Pattern_Appointment*>(DevInfo()->Appointment) : nullptr;
    if (!appoint) throw Exception(QStringLiteral("Appointment not assigned"));
    const QStringList entries = appoint->OScillConfigRegNameAr(DevInfo());
    // eEntries counts the enumerators before it, so eight names are required and every entry index
    // used below is in range.
    if (entries.size() < eEntries) throw Exception(QStringLiteral("Oscillograph table too short"));
    std::vector<KV610Pattern::TKV610ListItem> items;
    // Item 1784, for example, gets registers 2, 4 and 6 of the table and two groups, bits 8 to 9
    // of entry 2 and of entry 4.
    for (const TOscItem& row : OscItems()) {
        KV610Pattern::TKV610ListItem item;
        // The recording time ends every register list.
        for (TOscEntry e : row.Registers)
            if (e != eTZAP) item.Registers << entries[e];
        item.Registers << entries[eTZAP];
        for (const TOscBox& box : row.Boxes) item.Groups << KV610Pattern::BitNames(entries[box.Entry], box.From, box.To);
        // The telecontrol entry is itself one bit.
        if (row.Boxes.empty()) item.Groups << QStringList{entries[eTC]};
        items.push_back(std::move(item));
    }
    return items;
}

QString TfrmOscillConfLst::ItemCaption(int Index, const QStringList&) const
{
    // An index outside the table gives an empty caption.
    if (Index < 0 || Index >= int(OscItems().size())) return QString();
    const int id = OscItems()[size_t(Index)].CaptionId;
    return id ? FormsText(id) : QStringLiteral("DI");
}

QString TfrmOscillConfLst::ItemGroupCaptions(int Index, const KV610Pattern::TKV610ListItem&) const
{
    if (Index < 0 || Index >= int(OscItems().size())) return QString();
    const int id = OscItems()[size_t(Index)].GroupId;
    // One caption per box, parted by bars: the four ranges stand for the four input boxes,
    // numbered from 1 where the bits start at 0.
    return id ? FormsText(id) : QStringLiteral("DI1-11|DI12-22|DI23-33|DI34-44");
}

} // namespace KV610GHT
