// The record of model KV610-GYD: 44 inputs, 40 relays, 14 LEDs on shared registers, four setting groups,
// its assignment tables (no transformer ratios and no bypass disconnector), the read-back by types as
// GHT's, the input, LED, DF and list tables, the relay dialogs' items, the configuration window's tabs and
// the twelve protection functions of the settings window.

#include "KV610/Pattern/uKV610Pattern_Model.h"

#include "KV610/Pattern/inputs/uKV610LNb_DI.h"
#include "KV610/Pattern/inputs/uKV610LNb_VD.h"
#include "KV610/Pattern/relays/uKV610LNb_KL.h"
#include "KV610/Pattern/uKV610GHT_GroupSettings.h"
#include "KV610/Pattern/uKV610GHT_KRV.h"
#include "KV610/Pattern/uKV610GHT_Settings.h"
#include "KV610/Pattern/uKV610LNb_ConfigBasic.h"
#include "KV610/Pattern/uKV610LNb_ConfigDuty.h"
#include "KV610/Pattern/uKV610LNb_CustomNameLst.h"
#include "KV610/Pattern/uKV610LNb_JournalMaskLsts.h"
#include "KV610/Pattern/uKV610LNb_OscillConfLst.h"
#include "KV610/Pattern/uKV610W4_ConfigKvit.h"
#include "KV610/Pattern/uKV610GYD_ConfigLR.h"
#include "KV610/Pattern/uKV610GYD_ConfigVV.h"
#include "KV610/Pattern/uKV610GYD_frmTU.h"
#include "KV610/Pattern/uKV610GYD_MTZSettingsPage.h"
#include "KV610/Pattern/uKV610GYD_Info.h"
#include "KV610/Pattern/uKV610LNb_DFSettingsChanel.h"
#include "KV610/Pattern/ufrmKV610GYD.h"

#include <QByteArray>
#include <memory>
#include <vector>

namespace KV610Pattern {

namespace {

using KV610GHT::GHTBits;
using KV610GHT::GHTFunc;
using KV610GHT::GHTMasks;

// The model record keeps the address of this pointer in EmulWindow, so it must have static
// storage. Being a QPointer, it turns null by itself once the window is destroyed, so later
// readers see null and not a dangling widget.
QPointer<QWidget> gGYDEmulWindow;

// The nine protection functions every list names in this order, with their user-name captions.
struct TGYDFunction
{
    // A text id that serves both as the item's caption and, printed into a "#%t" format, as the
    // start of its box captions.
    int Title;
    int NameBox;
};
// The order is a contract: row i owns bit 10 + i of the start and operate registers, name mask 6 +
// i, and positions 8 + i and 22 + i of the relay switch-on table. Row 5 (title 2450), for example,
// means bit 15, name mask 11 and the relay masks at 13 and 27, all ZNXX. Inserting or moving a row
// shifts all of these at once.
constexpr TGYDFunction cGYDFunctions[] = {{9, 2443},    {11, 2444},  {2445, 2446}, {638, 2447}, {2448, 2449},
                                          {2450, 2451}, {636, 2452}, {17, 2453},   {15, 2454}};

// Start and operate boxes over the same bits of a start and an operate register, titled "<title> Пуск"
// and "<title> Работа".
TKV610BitItem StartOperate(TKV610Caption Caption, const char* Boxes, const char* Start, const char* Operate, int First,
                           int Last)
{
    // The boxes follow the order of the registers, so Boxes must carry two captions split by "|",
    // the start one first.
    return {Caption, TKV610Caption::Of(Boxes), SameBits({Start, Operate}, First, Last)};
}

// A caption of parts built from a format ("%t" the title's text id), kept for the program's life as the
// record's captions point into it.
const char* FunctionBoxes(int Title, const char* Format)
{
    // Growth of the vector moves the owning pointers but leaves the byte arrays where they are, so
    // addresses handed out earlier stay valid. Entries are not removed or shared: a second call
    // with the same title and format adds another one.
    static std::vector<std::unique_ptr<QByteArray>> kept;
    // The replacement takes in each occurrence of "%t": title 9 with "#%t #2470|#%t #2471" gives
    // "#9 #2470|#9 #2471".
    kept.push_back(std::make_unique<QByteArray>(QByteArray(Format).replace("%t", QByteArray::number(Title))));
    // The pointer goes into the kept array's own buffer, so a kept array must not be changed
    // afterwards.
    return kept.back()->constData();
}

// Four boxes of eleven inputs or ten relays over one register.
TKV610BitItem Quarters(TKV610Caption Caption, const char* Boxes, const char* Reg, int Per)
{
    // Boxes has to list four captions, since the loop below adds exactly four groups.
    TKV610BitItem item{Caption, TKV610Caption::Of(Boxes), {}};
    // Bits count from 0 with both ends included, while the captions count from 1: with Per = 11
    // the groups are 0-10, 11-21, 22-32 and 33-43, shown as 1-11 up to 34-44. The register is
    // named in the first group, and the null in the other three means the same register goes on.
    for (int q = 0; q < 4; ++q) item.Groups.push_back({TKV610Bits{q == 0 ? Reg : nullptr, q * Per, q * Per + Per - 1}});
    return item;
}

// The LED, alarm, event, oscillograph and user-name lists, item by item as the model's lists show them;
// a caption of several parts joins its texts as written.
void AddListTablesGYD(TKV610ModelTables& t)
{
    using B = TKV610Bits;
    const auto c = [](const char* Parts) { return TKV610Caption::Of(Parts); };
    // The "%t" is filled in by FunctionBoxes, so this format must pass through it before it
    // becomes a caption.
    const char* so = "#%t #2470|#%t #2471";

    // Registers are given here without their beginning, which is LedPrefix: "DIs_Bs" stands for
    // "UST_VD_VD!_ON_DIs_Bs", the first entry of the VDToOn table. The protection registers are
    // divided into bits 0-3, 4-7 and 8-9 here, with the nine functions from bit 10 on.
    t.LedItems = {Quarters("DI", "DI 1-11|DI 12-22|DI 23-33|DI 34-44", "DIs_Bs", 11),
                  StartOperate(7, "#7 #2470|#7 #2471", "Pusk_DFs", "Working_DFs", 0, 7),
                  StartOperate(2472, "#2472 #2470|#2472 #2471", "Pusk_PRs_Bs", "Working_PRs_Bs", 0, 3),
                  StartOperate(2475, "#2475 #2470|#2475 #2471", "Pusk_PRs_Bs", "Working_PRs_Bs", 4, 7),
                  StartOperate(2233, "#2233 #2470|#2233 #2471", "Pusk_PRs_Bs", "Working_PRs_Bs", 8, 9)};
    // One item per function with a single bit in each box, so the loop covers bits 10 to 18 and
    // the next item can start at 19.
    for (int i = 0; i < 9; ++i)
        t.LedItems.push_back(StartOperate(cGYDFunctions[i].Title, FunctionBoxes(cGYDFunctions[i].Title, so), "Pusk_PRs_Bs",
                                          "Working_PRs_Bs", 10 + i, 10 + i));
    // These four bits have an operate box and no start box, so the item is written out and not
    // made by StartOperate.
    t.LedItems.push_back({1800, c("#166 #1800"), {{B{"Working_PRs_Bs", 19, 22}}}});
    // One box may gather bits of several registers: here the sixteen of "VV" together with bit 2
    // of "REL".
    t.LedItems.push_back({2514, c("#2514"), {{B{"VV", 0, 15}, B{"REL", 2, 2}}}});
    // Bit 2 of "REL" is left out because the item above already holds it; listing it twice would
    // put one bit under two boxes.
    t.LedItems.push_back({2515, c("#2515"), {{B{"REL", 0, 1}, B{"REL", 3, 11}}}});
    t.LedItems.push_back({2516, c(" #2516"), {{B{"APV", 0, 3}}}});

    // Makes an alarm item of one box over a bit range of the protections' operate register; the
    // alarm list has no start boxes.
    const auto fl = [&](TKV610Caption Caption, const char* Boxes, int First, int Last) {
        return TKV610BitItem{Caption, c(Boxes), {{B{"UST_LogFL_WAlg_PRs_Bs", First, Last}}}};
    };
    // Where an item has two boxes, the second group's null register continues the first one's, so
    // title 618 covers bits 0-1 and 2-3 of the same register.
    t.Alarm = {{7, c("#1831"), {{B{"UST_LogFL_WAlg_DFs", 0, 7}}}},
               {618, c("#166 #2488|#166 #2489"), {{B{"UST_LogFL_WAlg_PRs_Bs", 0, 1}}, {B{nullptr, 2, 3}}}},
               {2490, c("#166 #2488|#166 #2489"), {{B{"UST_LogFL_WAlg_PRs_Bs", 4, 5}}, {B{nullptr, 6, 7}}}},
               fl(2233, "#166 #2233", 8, 9)};
    for (int i = 0; i < 9; ++i)
        t.Alarm.push_back(fl(cGYDFunctions[i].Title, FunctionBoxes(cGYDFunctions[i].Title, "#166 #%t"), 10 + i, 10 + i));
    // The numbering jumps from 18 to 22: bits 19 to 21 have no item in the alarm list, though the
    // event list shows them.
    t.Alarm.push_back(fl(2491, " #2491", 22, 23));

    // The start and operate registers of the protections, kept in variables because the items
    // below pair them over equal bit ranges.
    const char* pe = "UST_LogEV_PAlg_PRs_Bs";
    const char* we = "UST_LogEV_WAlg_PRs_Bs";
    t.Event = {Quarters("DI", "DI 1-11|DI 12-22|DI 23-33|DI 34-44", "UST_LogEV_DI_Bs", 11),
               Quarters("KL", "KL 1-10|KL 11-20|KL 21-30|KL 31-40", "UST_LogEV_KL_Bs", 10),
               Quarters(29, "KL 1-10|KL 11-20|KL 21-30|KL 31-40", "UST_LogEV_TC_Bs", 10),
               StartOperate(7, "#7 #2470|#7 #2471", "UST_LogEV_PAlg_DFs", "UST_LogEV_WAlg_DFs", 0, 7),
               StartOperate(2472, "#2472 #2470|#2472 #2471", pe, we, 0, 3),
               StartOperate(2475, "#2475 #2470|#2475 #2471", pe, we, 4, 7),
               StartOperate(2492, "#2492 #2470|#2492 #2471", pe, we, 8, 9)};
    // The event list has its own run of captions, 2493 to 2501, in place of the titles in
    // cGYDFunctions. The bits are still 10 to 18 in the same order, so k = 3 is caption 2496 on
    // bit 13.
    for (int k = 0; k < 9; ++k)
        t.Event.push_back(StartOperate(2493 + k, FunctionBoxes(2493 + k, so), pe, we, 10 + k, 10 + k));
    t.Event.push_back({2502, c(" #2502"), {{B{we, 19, 21}}}});
    t.Event.push_back({2503, c(" #2503"), {{B{"UST_LogEV_VV", 0, 15}}}});
    // Both ranges belong to one box, and the null repeats "UST_LogEV_REL" within the group. Bit 2
    // lies between them and is not part of the box.
    t.Event.push_back({2504, c("#2504"), {{B{"UST_LogEV_REL", 0, 1}, B{nullptr, 3, 11}}}});
    t.Event.push_back({2491, c(" #2491"), {{B{we, 22, 23}}}});
    t.Event.push_back({2506, c("#2505 #2506"), {{B{"UST_LogEV_InfoAI", 0, 7}}}});

    // The same arrangement as for events, with the oscillograph's own start and operate registers.
    const char* po = "UST_OSC_StOnPAlg_PRs_Bs";
    const char* wo = "UST_OSC_StOnWAlg_PRs_Bs";
    t.Oscill = {Quarters("DI", "DI 1-11|DI 12-22|DI 23-33|DI 34-44", "UST_OSC_StOnDI_Bs", 11),
                Quarters("KL", "KL 1-10|KL 11-20|KL 21-30|KL 31-40", "UST_OSC_StOnKL_Bs", 10),
                StartOperate(7, "#7 #2470|#7 #2471", "UST_OSC_StOnPAlg_DFs", "UST_OSC_StOnWAlg_DFs", 0, 7),
                StartOperate(2472, "#2472 #2470|#2472 #2471", po, wo, 0, 3),
                StartOperate(2475, "#2475 #2470|#2475 #2471", po, wo, 4, 7),
                StartOperate(2233, "#2233 #2470|#2233 #2471", po, wo, 8, 9)};
    // The titles come from cGYDFunctions again, unlike the event list, while the bit numbers are
    // the same 10 to 18.
    for (int i = 0; i < 9; ++i)
        t.Oscill.push_back(StartOperate(cGYDFunctions[i].Title, FunctionBoxes(cGYDFunctions[i].Title, so), po, wo, 10 + i,
                                        10 + i));
    t.Oscill.push_back({1800, c("#166 #1800"), {{B{wo, 19, 22}}}});
    // A single flag shown as a box of its own: bit 0 of an element that is itself addressed by
    // index, not a range within a mask register.
    t.Oscill.push_back({29, c("#459"), {{B{"UST_ResolutionTC[1]", 0, 0}}}});
    t.OscillFull = 0;
    // A test device records up to 64 s.
    t.TestDevTimeType = "f20L1000h15000s100";
    // The limit is in milliseconds: 64 s is 64000.
    t.TestDevTimeMax = 64000;

    // The Names items below refer to these masks by position, counted from 0, so the order must
    // not change without them. A range such as "%|1|44|2" takes one position however many names it
    // expands to. ZSNTP and ZSNTO stand at the end, at 18 and 19, away from the other protections
    // with two stages.
    t.NameMasks = LatinNames({"UseNameAlg_DI%|1|44|2", "UseNameAlg_KL%|1|40|2", "UseNameAlg_DF%|1|8",
                              "UseNameAlg_MTZP%|1|2", "UseNameAlg_MTZO%|1|2", "UseNameAlg_DZ%|1|2", "UseNameAlg_ZMN",
                              "UseNameAlg_ZPN", "UseNameAlg_ZPT", "UseNameAlg_UROV", "UseNameAlg_VTZ", "UseNameAlg_ZNXX",
                              "UseNameAlg_APV", "UseNameAlg_CAPV", "UseNameAlg_ACR", "UseNameAlg_KRV", "UseNameAlg_KRVI",
                              "UseNameAlg_KRVN", "UseNameAlg_ZSNTP%|1|2", "UseNameAlg_ZSNTO%|1|2"});
    // Each inner entry is a mask position, optionally followed by the first and last number wanted
    // from it. {0, 12, 22} takes names 12 to 22 of "UseNameAlg_DI"; {2} alone takes the DF mask
    // whole, its eight names.
    t.Names = {
        {"DI", c("DI 1-11|DI 12-22|DI 23-33|DI 34-44"), {{{0, 1, 11}}, {{0, 12, 22}}, {{0, 23, 33}}, {{0, 34, 44}}}},
        {"KL", c("KL 1-10|KL 11-20|KL 21-30|KL 31-40"), {{{1, 1, 10}}, {{1, 11, 20}}, {{1, 21, 30}}, {{1, 31, 40}}}},
        {7, c("#8 1-8"), {{{2}}}},
        {2434, c("#2435 1-2"), {{{3}}}},
        {2436, c("#2437 1-2"), {{{4}}}},
        {2438, c("#2439 1-2"), {{{18}}}},
        {2440, c("#2441 1-2"), {{{19}}}},
        {2233, c("#2442 1-2"), {{{5}}}},
    };
    // Positions 6 to 14 are the masks from ZMN to ACR, in the same order as cGYDFunctions, so
    // title 9 gets position 6 and title 15 gets position 14.
    for (int i = 0; i < 9; ++i)
        t.Names.push_back({cGYDFunctions[i].Title, TKV610Caption(cGYDFunctions[i].NameBox), {{{6 + i}}}});
    // Positions 15, 16 and 17, the KRV, KRVI and KRVN masks, follow straight after the nine
    // functions.
    t.Names.push_back({1800, TKV610Caption(2455), {{{15}}}});
    t.Names.push_back({2456, TKV610Caption(2457), {{{16}}}});
    t.Names.push_back({2458, TKV610Caption(2459), {{{17}}}});
}

// The relay dialogs: the function list's twenty items and the logic-output list's thirteen, their boxes
// the switch-on table's masks by position.
TKV610RelayDialogs MakeRelayDialogsGYD(const QStringList& K)
{
    TKV610RelayDialogs d;
    d.FunctionTitleId = 40;
    d.LogicOutTitleId = 67;
    d.CopyLabelId = 70;
    // Each inner list is one box and holds positions in K, the switch-on table. Boxes keeps the
    // masks grouped by box, while RegNames takes the same masks as one flat list.
    const auto item = [&](int Caption, const char* Groups, std::initializer_list<std::initializer_list<int>> Boxes) {
        TKV610RelayItem i;
        i.CaptionId = Caption;
        i.GroupCaptionParts = Groups;
        for (const auto& box : Boxes) {
            QStringList masks;
            // value() returns an empty string for a position past the end and does not assert, so
            // a table that has become too short gives empty masks without any message.
            for (int at : box) masks << K.value(at);
            i.Boxes << masks;
            i.RegNames << masks;
        }
        return i;
    };
    auto& f = d.FunctionItems;
    // The inputs are built by hand because their four boxes are parts of a single mask: RegNames
    // holds the whole 1 to 44 range once, and each box names its own quarter.
    TKV610RelayItem di;
    di.Literal = "DI";
    di.GroupCaptionParts = "#2469 1-11|#2469 12-22|#2469 23-33|#2469 34-44";
    di.RegNames << K.value(0);
    // "%1" receives both ends of the range, while the "%" before "|" is no place marker for arg()
    // and survives. For "12|22" the result is "UST_KL!_OnKL_DI%|12|22|2".
    for (const char* range : {"1|11", "12|22", "23|33", "34|44"})
        di.Boxes << QStringList{QStringLiteral("UST_KL!_OnKL_DI%|%1|2").arg(QLatin1String(range))};
    f.push_back(di);
    // In the two-box items the start mask comes first, then the operate mask. Except for this DF
    // item, which uses neighbours 1 and 2, the two lie 14 positions apart, as 3 and 17 do for
    // MTZP.
    f.push_back(item(7, "#7 #2470|#7 #2471", {{1}, {2}}));
    f.push_back(item(2473, "#2472 #2470|#2472 #2471", {{3}, {17}}));
    f.push_back(item(2474, "#2472 #2470|#2472 #2471", {{4}, {18}}));
    f.push_back(item(2476, "#2475 #2470|#2475 #2471", {{5}, {19}}));
    f.push_back(item(2477, "#2475 #2470|#2475 #2471", {{6}, {20}}));
    f.push_back(item(2233, "#2233 #2470|#2233 #2471", {{7}, {21}}));
    // Runs from positions 8 and 22 (ZMN) to 16 and 30 (ACR1), which relies on the table listing
    // start and operate masks in the order of cGYDFunctions.
    for (int i = 0; i < 9; ++i)
        f.push_back(item(cGYDFunctions[i].Title, FunctionBoxes(cGYDFunctions[i].Title, "#%t #2470|#%t #2471"),
                         {{8 + i}, {22 + i}}));
    // All four masks share one box, since the inner list holds four positions; four inner lists
    // would make four boxes.
    f.push_back(item(1800, "#1800", {{31, 32, 33, 34}}));
    // The first box takes the "VV" masks, 42 to 50, and the second the "REL" masks, 35 to 41, so
    // the order of the boxes is the reverse of the table's.
    f.push_back(item(2478, "#2478 #2479|#2478 #2480", {{42, 43, 44, 45, 46, 47, 48, 49, 50}, {35, 36, 37, 38, 39, 40, 41}}));
    f.push_back(item(29, "#29", {{52}}));
    f.push_back(item(2481, "#2481", {{53}}));

    // All logic-output items work on bits of this one register, the same mask that KLLogicOut
    // lists.
    const QString blocking = QStringLiteral("UST_KL!_LogUse_BLK_Bs");
    // Builds an item with a single box over bits First to Last, both included. The whole register
    // goes into RegNames, while the box names just its own bits.
    const auto bits = [&](int Caption, int First, int Last) {
        TKV610RelayItem i;
        i.CaptionId = Caption;
        i.GroupCaptionParts = FunctionBoxes(Caption, "#%t #2483");
        i.RegNames << blocking;
        // One bit is written as a plain index, "[10]", and several as a range, "[%]|0|1".
        i.Boxes << QStringList{First == Last ? blocking + QStringLiteral("[%1]").arg(First)
                                             : blocking + QStringLiteral("[%]|%1|%2").arg(First).arg(Last)};
        return i;
    };
    auto& o = d.LogicOutItems;
    int bit = 0;
    // Each of the five captions takes two consecutive bits: 2482 gets 0-1, 2484 gets 2-3, and so
    // on up to 2233 with 8-9. That leaves bit 10 as the first for the single-bit functions.
    for (int caption : {2482, 2484, 2485, 2486, 2233}) {
        o.push_back(bits(caption, bit, bit + 1));
        bit += 2;
    }
    // The nine functions but ACR, one bit each.
    for (int i = 0; i < 8; ++i) o.push_back(bits(cGYDFunctions[i].Title, 10 + i, 10 + i));
    return d;
}

// Gathers the tables the windows draw their items from. The result must be complete before
// MakeSettingsGYD runs, which hands it on to the DF settings function.
TKV610ModelTables TablesGYD()
{
    TKV610ModelTables t;
    // Has to agree with Meas.VDCount, which gives the measurement page the same fourteen.
    t.LedCount = 14;
    // Each row is a title, a box caption and the masks behind it. The masks are those of the DI
    // assignment table apart from its first, "UST_DI!_TDEMP", and are spelled out again here, so a
    // renamed register must be changed in both places.
    t.InputItems = {
        {29, 30, {"UST_DI!_BLTU"}},
        {618, 2462, {"UST_DI!_LogUse_BLK_MTZP%|1|2", "UST_DI!_LogUse_BLK_MTZO%|1|2"}},
        {2463, 2464, {"UST_DI!_LogUse_BLK_ZSNTP%|1|2", "UST_DI!_LogUse_BLK_ZSNTO%|1|2"}},
        {2233, 2465, {"UST_DI!_LogUse_BLK_DZ%|1|2"}},
        {9, 23, {"UST_DI!_LogUse_BLK_ZMN"}},
        {11, 24, {"UST_DI!_LogUse_BLK_ZPN"}},
        {2445, 2466, {"UST_DI!_LogUse_BLK_ZPT"}},
        {638, 639, {"UST_DI!_LogUse_BLK_UROV1"}},
        {2448, 2467, {"UST_DI!_LogUse_BLK_VTZ"}},
        {2450, 2468, {"UST_DI!_LogUse_BLK_ZNXX"}},
        {636, 637, {"UST_DI!_LogUse_BLK_APV1"}},
        {17, 28, {"UST_DI!_LogUse_BLK_CAPV1"}},
    };
    // Completes the short register names of LedItems; the joined names have to match the entries
    // of VDToOn.
    t.LedPrefix = "UST_VD_VD!_ON_";
    AddListTablesGYD(t);
    t.DF.Groups = 4;
    t.DF.TabCaption = 162;
    t.DF.InvVS = true;
    // The output labels as W4's: without them they read the page's missing texts.
    t.DF.LabelIds = {166, 7, 167, 7};
    // The loop variable is a reference, so the widths themselves are set, all to 80.
    for (int& w : t.DF.Widths) w = 80;
    return t;
}

// Lists the register masks of each assignment. Some tables are read by position elsewhere, KLToOn
// by the relay dialogs for one, so new masks there belong at the end unless the positions are
// updated too.
TKV610AppointTables MakeAppointGYD()
{
    TKV610AppointTables t;
    t.DI = LatinNames({"UST_DI!_TDEMP", "UST_DI!_BLTU", "UST_DI!_LogUse_BLK_MTZP%|1|2",
                       "UST_DI!_LogUse_BLK_MTZO%|1|2", "UST_DI!_LogUse_BLK_ZSNTP%|1|2",
                       "UST_DI!_LogUse_BLK_ZSNTO%|1|2", "UST_DI!_LogUse_BLK_DZ%|1|2", "UST_DI!_LogUse_BLK_ZMN",
                       "UST_DI!_LogUse_BLK_ZPN", "UST_DI!_LogUse_BLK_ZPT", "UST_DI!_LogUse_BLK_UROV1",
                       "UST_DI!_LogUse_BLK_VTZ", "UST_DI!_LogUse_BLK_ZNXX", "UST_DI!_LogUse_BLK_APV1",
                       "UST_DI!_LogUse_BLK_CAPV1"});
    // MakeRelayDialogsGYD addresses these by position from 0, a range counting as one: 0 is the
    // inputs, 1-2 the DF pair, 3-16 the protection starts, 17-30 their operates, 31-34 the KRV
    // group with dTBK, 35-41 "REL" and 42-50 "VV". An insertion in the middle would silently tie
    // the later boxes to the wrong masks.
    t.KLToOn = LatinNames({"UST_KL!_OnKL_DI%|1|44|2",
                           "UST_KL!_OnKL_PskDF%|1|8",
                           "UST_KL!_OnKL_RabDF%|1|8",
                           "UST_KL!_OnKL_PskProt_MTZP%|1|2",
                           "UST_KL!_OnKL_PskProt_MTZO%|1|2",
                           "UST_KL!_OnKL_PskProt_ZSNTP%|1|2",
                           "UST_KL!_OnKL_PskProt_ZSNTO%|1|2",
                           "UST_KL!_OnKL_PskProt_DZ%|1|2",
                           "UST_KL!_OnKL_PskProt_ZMN",
                           "UST_KL!_OnKL_PskProt_ZPN",
                           "UST_KL!_OnKL_PskProt_ZPT",
                           "UST_KL!_OnKL_PskProt_UROV1",
                           "UST_KL!_OnKL_PskProt_VTZ",
                           "UST_KL!_OnKL_PskProt_ZNXX",
                           "UST_KL!_OnKL_PskProt_APV1",
                           "UST_KL!_OnKL_PskProt_CAPV1",
                           "UST_KL!_OnKL_PskProt_ACR1",
                           "UST_KL!_OnKL_RabProt_MTZP%|1|2",
                           "UST_KL!_OnKL_RabProt_MTZO%|1|2",
                           "UST_KL!_OnKL_RabProt_ZSNTP%|1|2",
                           "UST_KL!_OnKL_RabProt_ZSNTO%|1|2",
                           "UST_KL!_OnKL_RabProt_DZ%|1|2",
                           "UST_KL!_OnKL_RabProt_ZMN",
                           "UST_KL!_OnKL_RabProt_ZPN",
                           "UST_KL!_OnKL_RabProt_ZPT",
                           "UST_KL!_OnKL_RabProt_UROV1",
                           "UST_KL!_OnKL_RabProt_VTZ",
                           "UST_KL!_OnKL_RabProt_ZNXX",
                           "UST_KL!_OnKL_RabProt_APV1",
                           "UST_KL!_OnKL_RabProt_CAPV1",
                           "UST_KL!_OnKL_RabProt_ACR1",
                           "UST_KL!_OnKL_RabProt_KRV",
                           "UST_KL!_OnKL_RabProt_KRVI",
                           "UST_KL!_OnKL_RabProt_KRVN",
                           "UST_KL!_OnKL_RabProt_dTBK",
                           "UST_KL!_OnKL_REL_ON",
                           "UST_KL!_OnKL_REL_OFF",
                           "UST_KL!_OnKL_REL_RBM",
                           "UST_KL!_OnKL_REL_KVK",
                           "UST_KL!_OnKL_REL_NCV",
                           "UST_KL!_OnKL_REL_RPO",
                           "UST_KL!_OnKL_REL_RPV",
                           "UST_KL!_OnKL_VV_NCV4",
                           "UST_KL!_OnKL_VV_KVK",
                           "UST_KL!_OnKL_VV_NCV",
                           "UST_KL!_OnKL_VV_RPO",
                           "UST_KL!_OnKL_VV_RPV",
                           "UST_KL!_OnKL_VV_ON",
                           "UST_KL!_OnKL_VV_OFF",
                           "UST_KL!_OnKL_VV_AvOFF",
                           "UST_KL!_OnKL_VV_RBM",
                           "UST_KL!_OnKL_REL_VVBLK",
                           "UST_KL!_LOGIC[6]",
                           // Relay 1's register, whatever relay the list is opened for.
                           "UST_KL01_OnKL_RabProt_FaultMAI"});
    t.KLLogicOut = LatinNames({"UST_KL!_LogUse_BLK_Bs"});
    t.KLReset = LatinNames({"UST_KL!_OffKL_DI", "UST_KL!_LOGIC[3]", "UST_KL!_LOGIC[4]", "UST_KL!_LOGIC[5]",
                            "UST_KL!_OffKL_DF[%]|0|7"});
    // The eight registers that LedItems uses, here with their full names.
    t.VDToOn = LatinNames({"UST_VD_VD!_ON_DIs_Bs", "UST_VD_VD!_ON_Pusk_DFs", "UST_VD_VD!_ON_Pusk_PRs_Bs",
                           "UST_VD_VD!_ON_Working_DFs", "UST_VD_VD!_ON_Working_PRs_Bs", "UST_VD_VD!_ON_VV",
                           "UST_VD_VD!_ON_REL", "UST_VD_VD!_ON_APV"});
    // The LED tables, the read-back and the whole-device names are taken over from GHT's record,
    // so a change to them there also changes this model.
    const TKV610AppointTables& ght = ModelGHT().Appoint;
    t.VD = ght.VD;
    t.VDReset = ght.VDReset;
    // Positions 0 and 1 stay empty, as the breaker frame reads the table by position.
    t.VV = QStringList{QString(), QString()} +
           LatinNames({"UST_CVV_ON_DI", "UST_CVV_ON_Ss", "UST_CVV_ON_LockDI", "UST_CVV_OFF_DI", "UST_CVV_OFF_Ss",
                       "UST_CVV_ErrOFF_DI", "UST_CVV_ErrOFF_OnWAlg_DFs", "UST_CVV_ErrOFF_OnWAlg_PRs_Bs",
                       "UST_CVV_Modes", "UST_CVV_TsrNCV", "UST_CVV_TsrKVK", "UST_ToAI_AddFags[0]",
                       "UST_ToAI_AddFags[%]|5|7"});
    t.LR = LatinNames({"UST_REL_OnDI", "UST_REL_OffDI", "UST_REL_RPV", "UST_REL_RPO", "UST_REL_Modes",
                       "UST_REL_TsrNCV", "UST_REL_TsrKVK", "UST_REL_ZemDI"});
    // The same ten registers whose bits the Event list shows; a register added to that list needs
    // its mask here as well.
    t.LogEvent = LatinNames({"UST_LogEV_TC_Bs", "UST_LogEV_KL_Bs", "UST_LogEV_DI_Bs", "UST_LogEV_PAlg_DFs",
                             "UST_LogEV_PAlg_PRs_Bs", "UST_LogEV_WAlg_DFs", "UST_LogEV_WAlg_PRs_Bs",
                             "UST_LogEV_VV", "UST_LogEV_REL", "UST_LogEV_InfoAI"});
    // The two registers behind the Alarm list, one for the DFs and one for the protections.
    t.LogAlarm = LatinNames({"UST_LogFL_WAlg_DFs", "UST_LogFL_WAlg_PRs_Bs"});
    // The same nine for every firmware.
    t.OScillConfig = LatinNames({"UST_OSC_StOnDI_Bs", "UST_OSC_StOnPAlg_DFs", "UST_OSC_StOnPAlg_PRs_Bs",
                                 "UST_OSC_StOnWAlg_DFs", "UST_OSC_StOnWAlg_PRs_Bs", "UST_OSC_StOnVV_AvOFF",
                                 "UST_OSC_TZAP", "UST_OSC_StOnKL_Bs", "UST_ResolutionTC[1]"});
    t.OScillNeedsVersion = false;

    // These counts match the mask ranges above and in the name lists, DI 1 to 44 and KL 1 to 40.
    t.DIChannels = 44;
    t.KLChannels = 40;
    // The LED tab takes its fourteen from the tables; with LEDs here the read-back would serve them too.
    t.VDChannels = 0;
    // GHT's read-back by types with its whole-device names; those this model lacks are not read.
    t.ReadBack = ght.ReadBack;
    t.OscStartDI = ght.OscStartDI;
    t.GlobalDI = ght.GlobalDI;
    t.GlobalKLDF = ght.GlobalKLDF;
    return t;
}

// The APV masks, positions 1 to 31: the mode bits, the protection starts, the DF starts, then the times
// and the blocking current.
QStringList APVRegsGYD()
{
    const char* p = "UST_GRP!_ToAI_APV_";
    // The pieces add up to the positions the page relies on: 6 mode bits are 1-6, 13 protection
    // starts 7-19, 8 DF starts 20-27 and the last four masks 28-31. Widening a bit range moves
    // everything after it, and the page's numbers must follow.
    return GHTBits("UST_GRP!_ToAI_APV_Modes", 0, 5) + GHTBits("UST_GRP!_ToAI_APV_PuskZ_PRs", 0, 12) +
           GHTBits("UST_GRP!_ToAI_APV_PuskZ_DFs", 0, 7) + GHTMasks(p, {"Tgot", "Trab1K", "Trab2K", "Iblok"});
}

// The page receives APVRegsGYD as a function, and MakeSettingsGYD calls the same function for the
// APV entry, so box positions and masks come from one source. In the first box the range 0 to -1
// is empty and the explicit list supplies the positions; the other two use a range and an empty
// list.
class TfrmAPVSettingsPageGYD : public TSettingsBoxPage
{
public:
    // Boxes by 1-based mask position: main 1-6 and 28-31, DF 20-27, protections 7-19 four pixels apart.
    explicit TfrmAPVSettingsPageGYD(QObject* AOwner)
        : TSettingsBoxPage(&APVRegsGYD,
                           {{0, 0, -1, {1, 2, 3, 4, 5, 6, 28, 29, 30, 31}, 7}, {1, 20, 27, {}, 7}, {2, 7, 19, {}, 4}},
                           AOwner)
    {}
};

// GHTFunc takes the page as a type, which leaves no place for a constructor argument of its own.
// The title id is therefore made part of the type, and each title used gives a separate page
// class.
template <int Title> class TMTZPageOf : public KV610GYD::TfrmMTZSettingsPage
{
public:
    explicit TMTZPageOf(QObject* AOwner) : KV610GYD::TfrmMTZSettingsPage(Title, AOwner) {}
};

// The twelve protection functions in list order with their caption texts, stages and masks; the
// basic-settings function of the relay is not offered.
std::vector<TKV610SettingsFunc> MakeSettingsGYD(const TKV610ModelTables& Tables)
{
    const auto withModes = [](const char* Prefix, std::initializer_list<const char*> Endings) {
        return GHTMasks(Prefix, Endings);
    };
    std::vector<TKV610SettingsFunc> f;
    // The 2 is the number of stages and "%" the place of the stage number. Prefix and ending are
    // simply joined, so "P%_Ton" becomes "UST_GRP!_ToAI_MTZP%_Ton", and the P and O masks can
    // share one function.
    f.push_back(GHTFunc<TMTZPageOf<2525>>(
        "MTZ", 618, 732, 2,
        GHTMasks("UST_GRP!_ToAI_MTZ", {"P%_Modes[0]", "P%_Ton", "P%_Iy", "O%_Modes[0]", "O%_Ton", "O%_Iy"})));
    f.push_back(GHTFunc<TMTZPageOf<2529>>(
        "ZSNT", 2490, 2528, 2,
        GHTMasks("UST_GRP!_ToAI_ZSNT", {"P%_Modes[0]", "P%_Ton", "P%_Ipt", "O%_Modes[0]", "O%_Ton", "O%_Ipt"})));
    // Here the "%" is in the prefix, so all three masks carry the stage number. Without a template
    // argument GHTFunc uses its default page.
    f.push_back(GHTFunc("DZ", 2233, 2524, 2, withModes("UST_GRP!_ToAI_DZ%_", {"Modes[0]", "Ton", "Zy"})));
    f.push_back(GHTFunc("ZMN", 9, 9, 1, withModes("UST_GRP!_ToAI_ZMN_", {"Modes[0]", "Ton", "Uy"})));
    f.push_back(GHTFunc("ZPN", 11, 11, 1, withModes("UST_GRP!_ToAI_ZPN_", {"Modes[0]", "Ton", "Uy"})));
    f.push_back(
        GHTFunc("ZPT", 2445, 2445, 1, withModes("UST_GRP!_ToAI_ZPT_", {"Modes[0]", "Ton", "Ti", "Iyp", "Ka"})));
    // The order is as for APV but with four mode bits, which shifts the positions: modes 1-4,
    // protection starts 5-17, DF starts 18-25, then Ton at 26 and Isrb at 27.
    QStringList urov = GHTBits("UST_GRP!_ToAI_UROV_Modes", 0, 3);
    urov << GHTBits("UST_GRP!_ToAI_UROV_PuskZ_PRs", 0, 12) << GHTBits("UST_GRP!_ToAI_UROV_PuskZ_DFs", 0, 7)
         << GHTMasks("UST_GRP!_ToAI_UROV_", {"Ton", "Isrb"});
    f.push_back(GHTFunc("UROV", 638, 1415, 1, urov));
    f.push_back(GHTFunc("VTZ", 2448, 2448, 1, withModes("UST_GRP!_ToAI_VTZ_", {"Modes[0]", "Ton", "Iy"})));
    f.push_back(GHTFunc("ZNXX", 2450, 2450, 1, withModes("UST_GRP!_ToAI_ZNXX_", {"Modes[0]", "Ton", "Uy"})));
    // The masks must come from the function the page was given, as its boxes pick them by
    // position.
    f.push_back(GHTFunc<TfrmAPVSettingsPageGYD>("APV", 636, 636, 1, APVRegsGYD()));
    // The only masks without "ToAI".
    f.push_back(GHTFunc("ACR_CAPV", 1885, 1885, 1,
                        GHTMasks("UST_GRP!_ACRCAPV_", {"ACHRDI", "CAPVDI", "Ton1", "Ton2"})));
    // Takes its layout from the tables passed in, which is why they have to be filled by this
    // time.
    f.push_back(DFSettingsFunc(Tables));
    return f;
}

} // namespace

// Returns the one shared record, so callers may keep the reference or pointers into it for the
// program's life.
const TKV610PatternModel& ModelGYD()
{
    // Built on the first call, and the language makes other threads wait until it is done.
    // ModelGHT and ModelW4 are called meanwhile, so neither may call ModelGYD in turn: entering
    // the initialiser again is undefined behaviour.
    static const TKV610PatternModel model = [] {
        TKV610PatternModel m;
        m.Name = QStringLiteral("KV610-GYD");
        m.SettingsGroupCount = 4;
        // One settings-status column for every firmware.
        m.DevUst410After = 0xFFFF;
        m.DecodeNoTypeMeas = true;
        // The order of these steps matters: the relay dialogs read KLToOn from Appoint, and the
        // journal's names and the settings functions read Tables. Moved ahead of their source,
        // they would be built from empty tables.
        m.Appoint = MakeAppointGYD();
        m.Tables = TablesGYD();
        m.RelayDialogs = MakeRelayDialogsGYD(m.Appoint.KLToOn);
        m.Log.UserNames = m.Tables.NameMasks;
        // The journals: the 55-byte alarm record (arriving as 28 registers) with its date at 13, no
        // acceleration or mode field, the text columns as wide as the record; no computed values and no
        // analog-input journal.
        m.Log.InWindow = true;
        // Registers are two bytes wide, so 55 bytes need 28 of them and the last byte of the 56
        // received lies outside the record.
        m.Log.AlarmRecordBytes = 55;
        m.Log.AlarmDateAt = 13;
        m.Log.AlarmCalc = false;
        m.Log.AIJournal = false;
        m.Log.AlarmFastList.clear();
        m.Log.AlarmFlagsFromFirstByte = true;
        // Equal to AlarmRecordBytes; the two have to change together.
        m.Log.AlarmDataSize = 55;
        m.Log.AlarmSkipsShort = true;
        // The oscillograms: five samples a record, the pair completed by the stored rules from the maximum
        // current and voltage and the connection scheme.
        m.Osc.InWindow = true;
        m.Osc.PointsPerCycle = 5;
        m.Osc.RecordsFactor = 20;
        m.Osc.Generator = true;
        m.Osc.GeneratorRegs = LatinNames({"UST_ToAI_Imax", "UST_ToAI_Umax", "UST_ToAI_Ncx"});
        m.Osc.ReplacedTextId = 2522;
        m.Osc.SampleSizeTextId = 2523;
        // The configuration window's fifteen tabs with their pictures; the BNN tab stays hidden and gets no
        // frame.
        m.ConfigTabs = {
            {"tsBasic", "Общие настройки", true, 0},
            {"tsKL", "Выходы KL", true, 1},
            {"tsDI", "Входы DI", true, 2},
            {"tsVD", "Светодиоды VD", true, 3},
            {"tsConfigVV", "Управление ВВ", true, 15},
            {"tsKRV", "Конфиг. КРВ", true, 14},
            {"tsConfigLR", "Управление ЛР", true, 15},
            {"tsGroupSetting", "Группа уставок", true, 4},
            {"tsConfigKvit", "Квитирование", true, 5},
            {"tsLogAlarm", "Журнал аварий", true, 8},
            {"tsLogEvent", "Журнал событий", true, 7},
            {"tsOscillConf", "Конфиг. осциллографа", true, 6},
            {"tsBNN1", "БНН", false, 9},
            {"tsConfigDuty", "Меню дежурного оператора", true, 12},
            {"tsCustomName", "Пользовательские имена", true, 11},
        };
        // Must be the name of a tab in the list above, and of a visible one.
        m.ConfigActiveTab = "tsBasic";
        // Creation order: basic, relays, inputs, LEDs, breaker, disconnector, group, acknowledgement, KRV, duty menu, oscillograph
        // list, event journal, alarm journal, user names.
        m.ConfigFrames = {
            ConfigFrameOf<TfrmConfigBasic>("tsBasic", "frmConfigBasic"),
            ConfigFrameOf<TfrmKL>("tsKL", "frmKL"),
            ConfigFrameOf<TfrmDI>("tsDI", "frmDI"),
            ConfigFrameOf<TfrmVD>("tsVD", "frmVD"),
            ConfigFrameOf<KV610GYD::TfrmConfigVV>("tsConfigVV", "frmConfigVV"),
            ConfigFrameOf<KV610GYD::TfrmConfigLR>("tsConfigLR", "frmConfigLR"),
            ConfigFrameOf<KV610GHT::TfrmGroupSettings>("tsGroupSetting", "frmGroupSetting"),
            ConfigFrameOf<KV610W4::TfrmConfigKvit>("tsConfigKvit", "frmConfigKvit"),
            ConfigFrameOf<KV610GHT::TfrmKRV>("tsKRV", "frmConfigKRV"),
            ConfigFrameOf<TfrmConfigDuty>("tsConfigDuty", "frmConfigDuty"),
            ConfigFrameOf<TfrmOscillConfLst>("tsOscillConf", "frmOscillConfLst"),
            ConfigFrameOf<TfrmLogEventLst>("tsLogEvent", "frmLogEventLst"),
            ConfigFrameOf<TfrmLogAlarm>("tsLogAlarm", "frmLogAlarm"),
            ConfigFrameOf<TfrmCustomNameLst>("tsCustomName", "frmCustomNameLst"),
        };
        // The first three are also the registers in Osc.GeneratorRegs, from which the oscillograms
        // are completed.
        m.ConfigBasicRegs = LatinNames({"UST_ToAI_Imax", "UST_ToAI_Umax", "UST_ToAI_Ncx", "UST_ToAI_AddFags[0]"});
        m.ConfigKRVRegs = LatinNames({"UST_ToAI_KRV_Inom", "UST_ToAI_KRV_Imax", "UST_ToAI_KRV_Nonom", "UST_ToAI_KRV_Nomax",
                                      "UST_ToAI_KRV_Rc", "UST_ToAI_KRV_Ic", "UST_ToAI_KRV_Nc", "UST_ToAI_KRV_Rt",
                                      "UST_ToAI_KRV_It", "UST_ToAI_KRV_Nt", "UST_ToAI_KRV_FL[0]"});
        m.GroupInputRegs = LatinNames({"UST_CGroup_Inp_A", "UST_CGroup_Inp_B"});
        // The relay and LED diagrams are W4's, with its numbered texts, as GHT's.
        m.DiagramsAnyCaptionCount = ModelW4().DiagramsAnyCaptionCount;
        m.DiagramTexts = ModelW4().DiagramTexts;
        // The measurement page: GHT's status windows (no lists asked, one LED colour register) for
        // fourteen LEDs, the remote control with the breaker and the disconnector, no chart, and the
        // breaker-control inputs window.
        m.Meas.InWindow = true;
        m.Meas.Chart = false;
        m.Meas.AsksAssignments = false;
        m.Meas.KLTypeButton = false;
        m.Meas.VDColourReg = QStringLiteral("UST_VD_Colors");
        m.Meas.VDCount = 14;
        // The record holds functions that create windows, not the windows, since it is built once
        // and outlives them; each call makes a new one for the owner given.
        m.Meas.TUWindow = [](QObject* Owner) -> TKV610LNb_frmTU* { return new KV610GYD::TKV610GYD_frmTU(Owner); };
        m.Meas.BreakerInputs = true;
        m.Meas.Buttons = LatinNames({"frmTeleMesurment", "frmDIStatus", "frmKLStatus", "frmVDStatus", "frmDateTime",
                                     "frmTU", "frmCntrl_BV_DI"});
        // Runs after m.Tables is set, because the DF entry is made from it.
        m.SettingsFuncs = MakeSettingsGYD(m.Tables);
        m.SettingsNoInfo = "Info not assigned";
        m.CreateWindow = [](QObject* Owner, QObject* Info) -> QWidget* { return new TfrmKV610GYD(Owner, Info); };
        m.CreateInfo = [](const TKV610PatternModel& Model) -> TKV610Pattern_Info* { return new TKV610GYD_Info(Model); };
        // The address is stored, not the present value, so a window opened later is seen through
        // the record although the record itself is const.
        m.EmulWindow = &gGYDEmulWindow;
        return m;
    }();
    return model;
}

} // namespace KV610Pattern
