/*
 * Supplies the contents of the event- and alarm-journal mask lists: the registers each list item
 * loads and the bits shown in each of its boxes. The shared base class does the building; it asks
 * TableItems first and takes Items only when that comes back empty, so a model's own tables
 * replace the fixed lists here. The class names passed to the base constructor are also the keys
 * for looking up the list's texts.
 */
#include "uKV610LNb_JournalMaskLsts.h"

#include "uKV610Pattern_Model.h"

namespace KV610Pattern {

TfrmLogEventPage::TfrmLogEventPage(QObject* AOwner) : TKV610LNb_MaskPage(AOwner)
{
    SetName(QStringLiteral("frmLogEventPage"));
}

TfrmLogEventLst::TfrmLogEventLst(QObject* AOwner)
    : TKV610LNb_MaskList(QStringLiteral("TfrmLogEventLst"), new TfrmLogEventPage, AOwner)
{
    SetName(QStringLiteral("frmLogEventLst"));
}

std::vector<TKV610ListItem> TfrmLogEventLst::Items() const
{
    const QString di = QStringLiteral("UST_LogEvent_MaskDI");
    const QString kl = QStringLiteral("UST_LogEvent_MaskKL");
    // Makes an item of two registers with one box each, over the same bit range. For PRs_B1 with 0
    // to 7 these are UST_LogEvent_MaskPAlg_PRs_B1 and UST_LogEvent_MaskAlg_PRs_B1, eight bits
    // each; the group text then needs two parts divided by a bar, in that order.
    auto pair = [](const char* Suffix, int From, int To, const char* Key) {
        const QString p = QStringLiteral("UST_LogEvent_MaskPAlg_") + QLatin1String(Suffix);
        const QString w = QStringLiteral("UST_LogEvent_MaskAlg_") + QLatin1String(Suffix);
        return TKV610ListItem{{p, w}, QLatin1String(Key), {BitNames(p, From, To), BitNames(w, From, To)}};
    };
    // One register, one box. It takes the full register name because its callers draw on several
    // register families.
    auto one = [](const QString& Reg, int From, int To, const char* Key) {
        return TKV610ListItem{{Reg}, QLatin1String(Key), {BitNames(Reg, From, To)}};
    };
    // The order is a contract: captions are matched to items by position in the CaptionAr text, so
    // moving or inserting an entry needs the same change there. Ranges include both ends: di bits
    // 0 to 43 fill four boxes of 11, and bits 44 to 46 go to the last item. Items may share a
    // register, as those on PRs_B3 do, each with its own bits.
    return {
        {{di},
         QStringLiteral("DIGroupCaption"),
         {BitNames(di, 0, 10), BitNames(di, 11, 21), BitNames(di, 22, 32), BitNames(di, 33, 43)}},
        {{kl},
         QStringLiteral("KLGroupCaption"),
         {BitNames(kl, 0, 9), BitNames(kl, 10, 19), BitNames(kl, 20, 29), BitNames(kl, 30, 39)}},
        pair("PRs_B1", 0, 7, "OZGroupCaption"),
        pair("PRs_B2", 0, 7, "ZNZGroupCaption"),
        pair("PRs_B3", 0, 1, "OBRGroupCaption"),
        pair("PRs_B3", 2, 3, "ZNGroupCaption"),
        pair("DFs", 0, 7, "DFGroupCaption"),
        pair("PRs_B3", 4, 5, "UROVGroupCaption"),
        one(QStringLiteral("UST_LogEvent_MaskPAlg_PRs_B3"), 6, 7, "BNNGroupCaption"),
        one(QStringLiteral("UST_LogEvent_MaskAlg_PRs_B3"), 6, 7, "ACRGroupCaption"),
        one(QStringLiteral("UST_LogEvent_MaskAlg_PRs_B4"), 0, 1, "APVGroupCaption"),
        one(QStringLiteral("UST_LogEvent_MaskAlg_PRs_B4"), 2, 3, "CAPVGroupCaption"),
        one(QStringLiteral("UST_LogEvent_MaskAlg_PRs_B4"), 4, 5, "KSGroupCaption"),
        one(QStringLiteral("UST_LogEvent_MaskAIInfo_B1"), 0, 7, "BlockGroupCaption"),
        one(di, 44, 46, "VVGroupCaption"),
    };
}

TfrmAlarmPage::TfrmAlarmPage(QObject* AOwner) : TKV610LNb_MaskPage(AOwner)
{
    SetName(QStringLiteral("frmAlarmPage"));
}

TfrmLogAlarm::TfrmLogAlarm(QObject* AOwner)
    : TKV610LNb_MaskList(QStringLiteral("TfrmLogAlarm"), new TfrmAlarmPage, AOwner)
{
    SetName(QStringLiteral("frmLogAlarm"));
}

std::vector<TKV610ListItem> TfrmLogAlarm::Items() const
{
    // All alarm masks share one prefix, so the suffix is enough: DFs gives UST_LogFl_MaskAlg_DFs.
    auto one = [](const char* Suffix, int From, int To, const char* Key) {
        const QString r = QStringLiteral("UST_LogFl_MaskAlg_") + QLatin1String(Suffix);
        return TKV610ListItem{{r}, QLatin1String(Key), {BitNames(r, From, To)}};
    };
    return {
        one("PRs_B1", 0, 7, "OZGroupCaption"),   one("PRs_B2", 0, 7, "ZNZGroupCaption"),
        one("PRs_B3", 0, 1, "OBRGroupCaption"),  one("PRs_B3", 2, 3, "ZNGroupCaption"),
        one("PRs_B4", 4, 5, "KSGroupCaption"),   one("DFs", 0, 7, "DFGroupCaption"),
        one("PRs_B3", 4, 5, "UROVGroupCaption"), one("PRs_B3", 6, 7, "ACRGroupCaption"),
        one("PRs_B4", 0, 1, "APVGroupCaption"),  one("PRs_B4", 2, 3, "CAPVGroupCaption"),
    };
}

namespace {

// Keeps the table's order, which becomes the order of the list.
std::vector<TKV610BuiltItem> BuiltOf(const std::vector<TKV610BitItem>& Table)
{
    std::vector<TKV610BuiltItem> out;
    for (const TKV610BitItem& item : Table) out.push_back(BuildBitItem(item));
    return out;
}

} // namespace

// An empty Event table has the same effect as no tables: the fixed list is used.
std::vector<TKV610BuiltItem> TfrmLogEventLst::TableItems() const
{
    return Tables() ? BuiltOf(Tables()->Event) : std::vector<TKV610BuiltItem>{};
}

std::vector<TKV610BuiltItem> TfrmLogAlarm::TableItems() const
{
    return Tables() ? BuiltOf(Tables()->Alarm) : std::vector<TKV610BuiltItem>{};
}

} // namespace KV610Pattern
