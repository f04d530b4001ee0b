/*
 * Supplies the entries of the relay list dialogs and turns them into list items bound to
 * registers. A TRelayListItem names the registers to load and, separately, the masks shown in each
 * group box. The items come either from the fixed LNb tables, built on the model's register masks,
 * or from the model's own dialog tables through ModelRelayList. AddRelayListItem then resolves the
 * box masks for one relay, and the small text helpers cope with a missing language database.
 */
#include "uKV610LNb_KLListItems.h"

#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/uLstFrame.h"
#include "KV610/KV610Forms/Units/ufrmFunctionLst.h"
#include "TMBLib.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610LNb_Info.h"
#include "uKV610Pattern_Model.h"
#include "uLanguage.h"

namespace KV610Pattern {

QList<TRelayListItem> LNbFunctionItems(const QStringList& k)
{
    // The table reads indexes 0 to 28, so a shorter list yields no items at all.
    if (k.size() < 29) return {};
    const auto item = [&](const char* Key, std::initializer_list<int> Names, QList<QStringList> Boxes) {
        TRelayListItem i{QString::fromLatin1(Key), {}, Boxes};
        for (int n : Names)
            i.RegNames << k[n];
        return i;
    };
    // Gives each register a box of its own: {3, 4, 5} makes three boxes with one mask each, while
    // a row written out by hand can put two registers in one box.
    const auto each = [&](std::initializer_list<int> Names) {
        QList<QStringList> boxes;
        for (int n : Names)
            boxes << QStringList{k[n]};
        return boxes;
    };
    // The order of the rows is a contract with the caption text, which is matched by index: 15
    // rows for the 15 captions that TfrmKLFunctionLst requires by default.
    return {
        item("OZGroupCaption", {3, 4, 5}, each({3, 4, 5})),
        item("ZNZGroupCaption", {6, 7, 8}, each({6, 7, 8})),
        item("OBRGroupCaption", {9, 10, 11}, each({9, 10, 11})),
        item("ZNGroupCaption", {12, 13, 14}, each({12, 13, 14})),
        item("UROVGroupCaption", {15, 16}, each({15, 16})),
        item("ACRGroupCaption", {18}, each({18})),
        item("APVGroupCaption", {19}, each({19})),
        item("CAPVGroupCaption", {20}, each({20})),
        item("KSGroupCaption", {27, 28}, {{k[27], k[28]}}),
        item("DFGroupCaption", {1, 2}, each({1, 2})),
        item("BNNGroupCaption", {17}, each({17})),
        item("AUVGroupCaption", {22, 23, 24, 25}, {{k[22], k[25]}, {k[23], k[24]}}),
        item("NCVOGroupCaption", {26}, each({26})),
        // The 44 inputs in four boxes of eleven.
        item("DIGroupCaption", {0},
             {{QStringLiteral("UST_KL!_OnKL_DI%|1|11|2")},
              {QStringLiteral("UST_KL!_OnKL_DI%|12|22|2")},
              {QStringLiteral("UST_KL!_OnKL_DI%|23|33|2")},
              {QStringLiteral("UST_KL!_OnKL_DI%|34|44|2")}}),
        item("TUGroupCaption", {21}, each({21})),
    };
}

QList<TRelayListItem> LNbLogicOutItems(const QStringList& o)
{
    // Indexes 0 to 6 are read below.
    if (o.size() < 7) return {};
    const auto item = [&](const char* Key, QList<QPair<int, const char*>> Boxes) {
        TRelayListItem i{QString::fromLatin1(Key), {}, {}};
        for (const auto& b : Boxes) {
            // A register is loaded once even if two boxes of an item show different parts of it;
            // the box keeps its own range suffix.
            if (!i.RegNames.contains(o[b.first])) i.RegNames << o[b.first];
            i.Boxes << QStringList{o[b.first] + QString::fromLatin1(b.second)};
        }
        return i;
    };
    // Items may share a register and differ only in the range: OBR takes 0 to 1 of registers 2 and
    // 6, ZN takes 2 to 3 of the same two.
    return {
        item("OZGroupCaption", {{0, "[%]|0|7"}, {4, "[%]|0|7"}}),
        item("ZNZGroupCaption", {{1, "[%]|0|7"}, {5, "[%]|0|7"}}),
        item("OBRGroupCaption", {{2, "[%]|0|1"}, {6, "[%]|0|1"}}),
        item("ZNGroupCaption", {{2, "[%]|2|3"}, {6, "[%]|2|3"}}),
        item("UROVGroupCaption", {{2, "[%]|4|5"}}),
        item("APVGroupCaption", {{2, "[%]|6|7"}}),
        item("CAPVGroupCaption", {{3, "[%]|0|1"}}),
    };
}

void AddRelayListItem(TfrmFunctionLst* List, const QString& Caption, const QString& GroupCaptions,
                      const TRelayListItem& Item)
{
    Tdm* dm = List->AddItem(Caption);
    // The list's relay number must be set before items are added, since it is stored in each DM
    // and resolved into the box masks here.
    const int relay = List->ChanelID;
    const QString format = Item.Format;
    dm->DBAutoFill->SetChanelID(relay);
    dm->DBAutoFill->SetChanelIDMask(format);
    // These names are handed over as masks, unlike the box masks, which are decoded below.
    for (const QString& name : Item.RegNames)
        dm->DBAutoFill->RegNameList()->Add(name);
    dm->RegGroupNames = GroupCaptions;
    dm->RegGroups.clear();
    for (const QStringList& box : Item.Boxes) {
        QStringList names;
        // In a mask "!" stands for the relay and "%" for a running number whose range follows the
        // bars, so "%|1|11|2" covers inputs 1 to 11. The names of all masks of a box go into one
        // group.
        for (const QString& mask : box)
            names << TMBLib::RegNameDecode(mask, QStringLiteral("%"), QStringLiteral("|"),
                                           QStringLiteral("!"), relay, format);
        dm->RegGroups << names;
    }
    // Comes last because the DM must already hold its register names and groups.
    TlstFrame::FillItemRegs(dm);
}

QString RelayLangText(TKV610_RootInfo* Info, const QString& Form, const QString& Element, const QString& Name)
{
    const QString fallback = QStringLiteral("Error");
    // The connection is tested before DB_KV610Forms is dereferenced. The same "Error" text is also
    // the default passed to the lookup.
    if (!Info || !TKV610_RootInfo::DB_KV610_Connected() || !DB_KV610Forms->Lang) return fallback;
    return DB_KV610Forms->Lang->LangReadStr(Info->DevIdentName(), Form, Element, Name, fallback);
}

QHash<QString, QString> RelayGroupCaptions(TKV610_RootInfo* Info, const QString& Form,
                                           const QList<TRelayListItem>& Items)
{
    QHash<QString, QString> captions;
    // Items with the same key share one entry, which the list looks up by GroupKey.
    for (const TRelayListItem& i : Items)
        captions.insert(i.GroupKey, RelayLangText(Info, Form, i.GroupKey, QStringLiteral("Value")));
    return captions;
}

bool ModelRelayList(TKV610_RootInfo* Info, bool LogicOut, QString& Title, QStringList& Captions,
                    QList<TRelayListItem>& Items, QHash<QString, QString>& GroupCaptions)
{
    auto* info = dynamic_cast<TKV610Pattern_Info*>(Info);
    // Returning false leaves the caller's title and lists untouched, so it can fill them from the
    // LNb tables. FunctionTitleId decides this for both dialogs, also when LogicOut is set.
    if (!info || info->Model().RelayDialogs.FunctionTitleId <= 0 || !DB_KV610Forms) return false;
    const TKV610RelayDialogs& d = info->Model().RelayDialogs;
    Title = DB_KV610Forms->getLangValue(LogicOut ? d.LogicOutTitleId : d.FunctionTitleId);
    Captions.clear();
    Items.clear();
    GroupCaptions.clear();
    for (const TKV610RelayItem& i : LogicOut ? d.LogicOutItems : d.FunctionItems) {
        // An item without caption parts gets a key made from its caption number, so 57 becomes
        // "#57" and items with that number share one group caption.
        const QString key = i.GroupCaptionParts ? QString::fromUtf8(i.GroupCaptionParts)
                                                : QStringLiteral("#%1").arg(i.GroupCaptionId);
        Captions << (i.Literal ? QString::fromLatin1(i.Literal) : DB_KV610Forms->getLangValue(i.CaptionId));
        // The last field is the channel mask, which AddRelayListItem passes on when it resolves
        // the relay number; the LNb tables leave it unset.
        Items << TRelayListItem{key, i.RegNames, i.Boxes, info->Model().Appoint.KLChannelMask};
        GroupCaptions.insert(key, i.GroupCaptionParts ? KV610Pattern::TKV610Caption::ComposedText(key)
                                                      : DB_KV610Forms->getLangValue(i.GroupCaptionId));
    }
    return true;
}

// Null for a null Info or one that is not a TKV610Pattern_Info. The pointer refers to the info's
// own model, so the caller must not delete it.
const TKV610PatternModel* PatternModelOf(TKV610_RootInfo* Info)
{
    const auto* info = dynamic_cast<TKV610Pattern_Info*>(Info);
    return info ? &info->Model() : nullptr;
}

// Without a database the result is an empty string, not the "Error" of RelayLangText.
QString NumberedText(int Id)
{
    return TKV610_RootInfo::DB_KV610_Connected() && DB_KV610Forms ? DB_KV610Forms->getLangValue(Id) : QString();
}

// An unknown Kind or a foreign Info gives an empty list, which the LNb table functions turn into
// no items. The comparison is case-sensitive.
QStringList RelayMasks(TKV610_RootInfo* Info, const QString& Kind)
{
    auto* info = dynamic_cast<TKV610Pattern_Info*>(Info);
    if (!info) return {};
    const TKV610AppointTables& t = info->Model().Appoint;
    if (Kind == u"KLToOn") return t.KLToOn;
    if (Kind == u"KLLogicOut") return t.KLLogicOut;
    if (Kind == u"KLReset") return t.KLReset;
    return {};
}

} // namespace KV610Pattern
