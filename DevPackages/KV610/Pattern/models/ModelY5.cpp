// The record of model KV610-Y5 as far as its input, LED, DF and list tables go: 44 inputs, 16 LEDs with
// three reset registers (one shared reset bit), two setting groups, its assignment masks and the items of
// its lists.

#include "KV610/Pattern/uKV610Pattern_Model.h"
#include "KV610/Pattern/uKV610LNb_DFSettingsChanel.h"
#include "KV610/Pattern/uKV610LNb_DFSettingsPage.h"
#include "KV610/Pattern/uKV610VS6_Settings.h"
#include "KV610/Pattern/models/ModelSettingsFuncs.h"
#include "KV610/Pattern/ufrmKV610Y5.h"
// The configuration window's frames.
#include "KV610/Pattern/inputs/uKV610LNb_DI.h"
#include "KV610/Pattern/inputs/uKV610LNb_VD.h"
#include "KV610/Pattern/relays/uKV610LNb_KL.h"
#include "KV610/Pattern/uKV610LNb_BNN1.h"
#include "KV610/Pattern/uKV610LNb_BNN2.h"
#include "KV610/Pattern/uKV610LNb_ConfigBasic.h"
#include "KV610/Pattern/uKV610LNb_ConfigDuty.h"
#include "KV610/Pattern/uKV610LNb_CustomNameLst.h"
#include "KV610/Pattern/uKV610LNb_JournalMaskLsts.h"
#include "KV610/Pattern/uKV610LNb_OscillConfLst.h"
#include "KV610/Pattern/uKV610W4_ConfigKvit.h"
#include "KV610/Pattern/uKV610W4_GroupSettings.h"

namespace KV610Pattern {

namespace {

// Builds the item tables shown in the model's lists. In every table here the leading number of a
// staged function is the same text: 9 is ZMN, 11 ZPN, 13 ZNZ, 15 ACR, 17 CAPV, 19 U2max, 21 BNN
// and 7 DF. The spelling of a function differs between register families (ACR and AChR, CAPV and
// ChAPV, U2max and OBR), so a name must not be carried over from one table to another.
TKV610ModelTables TablesY5()
{
    using B = TKV610Bits;
    TKV610ModelTables t;
    t.LedCount = 16;
    // The range after a mask gives its stages, so "ZMN%|1|4" stands for the four registers ZMN1 to
    // ZMN4 of an input. The same seven masks stand in the same order in Appoint.DI, filled in
    // ModelY5; a mask changed here has to change there too.
    t.InputItems = {
        {9, 23, {"UST_DI!_LogUse_blocking_ZMN%|1|4"}},
        {11, 24, {"UST_DI!_LogUse_blocking_ZPN%|1|4"}},
        {19, 25, {"UST_DI!_LogUse_blocking_U2max%|1|2"}},
        {13, 26, {"UST_DI!_LogUse_blocking_ZNZ%|1|4"}},
        {15, 27, {"UST_DI!_LogUse_blocking_ACR%|1|4"}},
        {17, 28, {"UST_DI!_LogUse_blocking_CAPV%|1|4"}},
        {29, 30, {"UST_DI!_BLTU"}},
    };
    t.LedBitCaption = "{@RegStr @BitStr}";
    // The protections share three bytes: B1 holds ZMN in bits 0-3 and ZPN in 4-7, B2 ZNZ in 0-3
    // and ACR in 4-7, B3 CAPV in 0-3, U2max in 4-5 and BNN in 6-7. The 44 inputs run through six
    // bytes in boxes of eleven, so a box crosses byte borders: input 23 is bit 22 counted from
    // zero, which is bit 6 of DIs_B3 and opens the third box.
    t.LedItems = {
        {9, 41, SameBits({"Pusk_PRs_B1", "Working_PRs_B1"}, 0, 3)},
        {11, 42, SameBits({"Pusk_PRs_B1", "Working_PRs_B1"}, 4, 7)},
        {19, 46, SameBits({"Pusk_PRs_B3", "Working_PRs_B3"}, 4, 5)},
        {13, 43, SameBits({"Pusk_PRs_B2", "Working_PRs_B2"}, 0, 3)},
        {21, 47, SameBits({"Pusk_PRs_B3", "Working_PRs_B3"}, 6, 7)},
        {15, 44, SameBits({"Pusk_PRs_B2", "Working_PRs_B2"}, 4, 7)},
        {17, 45, SameBits({"Pusk_PRs_B3", "Working_PRs_B3"}, 0, 3)},
        {7, 90, SameBits({"Pusk_DFs", "Working_DFs"}, 0, 7)},
        {"DI",
         49,
         {{B{"DIs_B1", 0, 7}, B{"DIs_B2", 0, 2}},
          {B{"DIs_B2", 3, 7}, B{"DIs_B3", 0, 5}},
          {B{"DIs_B3", 6, 7}, B{"DIs_B4", 0, 7}, B{"DIs_B5", 0, 0}},
          {B{"DIs_B5", 1, 7}, B{"DIs_B6", 0, 3}}}},
    };
    t.DF.Groups = 2;
    t.DF.TabCaption = 162;
    // W4's DF page: its output labels by W4's numbered texts.
    t.DF.LabelIds = {166, 7, 167, 7};

    // Box captions divided by "|", one for each box of the item that uses them: four boxes of
    // eleven inputs and four of ten relays. The captions count from 1 while the bits count from 0,
    // so "DI12-22" heads bits 11 to 21.
    const char* di = "DI1-11|DI12-22|DI23-33|DI34-44";
    const char* kl = "KL1-10|KL11-20|KL21-30|KL31-40";
    // Pairs the P and W registers of one function. Both keep the function at the same bits, so a
    // single range serves the two.
    const auto osc = [&](int Caption, int Boxes, const char* P, const char* W, int First, int Last) {
        return TKV610BitItem{Caption, Boxes, SameBits({P, W}, First, Last)};
    };
    // The input item names its register in the first box only; the bits of the later boxes run on
    // without a gap up to 43, one for each of the 44 inputs. The protection items follow the byte
    // layout of the LED table.
    t.Oscill = {
        {"DI", di, {{B{"UST_OSC_StOnDI", 0, 10}}, {B{nullptr, 11, 21}}, {B{nullptr, 22, 32}}, {B{nullptr, 33, 43}}}},
        osc(7, 48, "UST_OSC_StOnPAlg_DFs", "UST_OSC_StOnWAlg_DFs", 0, 7),
        osc(9, 41, "UST_OSC_StOnPAlg_PRs_B1", "UST_OSC_StOnWAlg_PRs_B1", 0, 3),
        osc(11, 42, "UST_OSC_StOnPAlg_PRs_B1", "UST_OSC_StOnWAlg_PRs_B1", 4, 7),
        osc(13, 43, "UST_OSC_StOnPAlg_PRs_B2", "UST_OSC_StOnWAlg_PRs_B2", 0, 3),
        osc(15, 44, "UST_OSC_StOnPAlg_PRs_B2", "UST_OSC_StOnWAlg_PRs_B2", 4, 7),
        osc(17, 45, "UST_OSC_StOnPAlg_PRs_B3", "UST_OSC_StOnWAlg_PRs_B3", 0, 3),
        osc(19, 46, "UST_OSC_StOnPAlg_PRs_B3", "UST_OSC_StOnWAlg_PRs_B3", 4, 5),
        osc(21, 47, "UST_OSC_StOnPAlg_PRs_B3", "UST_OSC_StOnWAlg_PRs_B3", 6, 7),
        {29, 29, {{B{"UST_ResolutionTC[1]", 0, 0}}}},
    };
    t.OscillFull = 11;
    // An item with a single box over one register, for the journal masks, which have one register
    // where the oscillograph has a P and W pair.
    const auto one = [](int Caption, int Boxes, const char* Reg, int First, int Last) {
        return TKV610BitItem{Caption, Boxes, {{B{Reg, First, Last}}}};
    };
    // The journal of events takes inputs, relays and protections. The relay mask runs over bits 0
    // to 39, ten to a box, which has to agree with the 40 relays of KLChannels.
    t.Event = {
        {"DI", di,
         {{B{"UST_LogEvent_MaskDI", 0, 10}}, {B{nullptr, 11, 21}}, {B{nullptr, 22, 32}}, {B{nullptr, 33, 43}}}},
        {"KL", kl,
         {{B{"UST_LogEvent_MaskKL", 0, 9}}, {B{nullptr, 10, 19}}, {B{nullptr, 20, 29}}, {B{nullptr, 30, 39}}}},
        one(9, 9, "UST_LogEvent_MaskAlg_PRs_B1", 0, 3),
        one(11, 11, "UST_LogEvent_MaskAlg_PRs_B1", 4, 7),
        one(19, 19, "UST_LogEvent_MaskAlg_PRs_B3", 4, 5),
        one(13, 13, "UST_LogEvent_MaskAlg_PRs_B2", 0, 3),
        one(21, 21, "UST_LogEvent_MaskAlg_PRs_B3", 6, 7),
        one(15, 15, "UST_LogEvent_MaskAlg_PRs_B2", 4, 7),
        one(17, 17, "UST_LogEvent_MaskAlg_PRs_B3", 0, 3),
        one(7, 71, "UST_LogEvent_MaskAlg_DFs", 0, 7),
    };
    // The same protection bits as in the event table, in the LogFl registers and without inputs
    // and relays.
    t.Alarm = {
        one(9, 9, "UST_LogFl_MaskAlg_PRs_B1", 0, 3),
        one(11, 11, "UST_LogFl_MaskAlg_PRs_B1", 4, 7),
        one(19, 19, "UST_LogFl_MaskAlg_PRs_B3", 4, 5),
        one(13, 13, "UST_LogFl_MaskAlg_PRs_B2", 0, 3),
        one(21, 21, "UST_LogFl_MaskAlg_PRs_B3", 6, 7),
        one(15, 15, "UST_LogFl_MaskAlg_PRs_B2", 4, 7),
        one(17, 17, "UST_LogFl_MaskAlg_PRs_B3", 0, 3),
        one(7, 71, "UST_LogFl_MaskAlg_DFs", 0, 7),
    };
    // The order is part of the data: the Names table below picks these masks by position, from 0
    // for DI and 1 for KL to 9 for BNN. A mask inserted in the middle would shift the names of
    // every function after it.
    t.NameMasks = LatinNames({"UseNameAlg_DI%|1|44|2", "UseNameAlg_KL%|1|40|2", "UseNameAlg_DF%|1|8",
                              "UseNameAlg_ZMN%|1|4", "UseNameAlg_ZPN%|1|4", "UseNameAlg_ZNZ%|1|4",
                              "UseNameAlg_AChR%|1|4", "UseNameAlg_ChAPV%|1|4", "UseNameAlg_OBR%|1|2",
                              "UseNameAlg_BNN%|1|2"});
    // The innermost numbers are the mask's position in NameMasks and, where a box takes only a
    // part, its first and last channel counted from 1. So {0, 12, 22} is the names of inputs 12 to
    // 22, and {3} alone is the whole ZMN mask with its four stages.
    t.Names = {
        {"DI", di, {{{0, 1, 11}}, {{0, 12, 22}}, {{0, 23, 33}}, {{0, 34, 44}}}},
        {"KL", kl, {{{1, 1, 10}}, {{1, 11, 20}}, {{1, 21, 30}}, {{1, 31, 40}}}},
        {7, 8, {{{2}}}},
        {9, 10, {{{3}}}},
        {11, 12, {{{4}}}},
        {13, 14, {{{5}}}},
        {15, 16, {{{6}}}},
        {17, 18, {{{7}}}},
        {19, 20, {{{8}}}},
        {21, 22, {{{9}}}},
    };
    return t;
}

// The model keeps the address of this pointer, so it lives at namespace scope as long as the
// program. Being a QPointer it turns null by itself when the window is destroyed.
QPointer<QWidget> gY5EmulWindow;

// The assignment tables of the relays and the whole-device registers of the read-back.
void AddAppointY5(TKV610AppointTables& a)
{
    // AddConfigY5 picks these masks by position: 0 is the inputs, 1 and 2 the DF pair, then a Psk
    // and Rab pair for each protection from ZMN at 3 and 4 to BNN at 15 and 16, and LOGIC[2] at
    // 17. New masks belong at the end, or the positions there have to be renumbered.
    a.KLToOn = LatinNames({"UST_KL!_OnKL_DI%|1|44|2",           "UST_KL!_OnKL_PskDF%|1|8",
                           "UST_KL!_OnKL_RabDF%|1|8",           "UST_KL!_OnKL_PskProt_ZMN%|1|4",
                           "UST_KL!_OnKL_RabProt_ZMN%|1|4",     "UST_KL!_OnKL_PskProt_ZPN%|1|4",
                           "UST_KL!_OnKL_RabProt_ZPN%|1|4",     "UST_KL!_OnKL_PskProt_ZNZ%|1|4",
                           "UST_KL!_OnKL_RabProt_ZNZ%|1|4",     "UST_KL!_OnKL_PskProt_ACR%|1|4",
                           "UST_KL!_OnKL_RabProt_ACR%|1|4",     "UST_KL!_OnKL_PskProt_CAPV%|1|4",
                           "UST_KL!_OnKL_RabProt_CAPV%|1|4",    "UST_KL!_OnKL_PskProt_U2max%|1|2",
                           "UST_KL!_OnKL_RabProt_U2max%|1|2",   "UST_KL!_OnKL_PskProt_BNN%|1|2",
                           "UST_KL!_OnKL_RabProt_BNN%|1|2",     "UST_KL!_LOGIC[2]"});
    // Also read by position in AddConfigY5, where 0, 1 and 2 stand for B1, B2 and B3.
    a.KLLogicOut =
        LatinNames({"UST_KL!_LogUse_blocking_B1", "UST_KL!_LogUse_blocking_B2", "UST_KL!_LogUse_blocking_B3"});
    a.KLReset = LatinNames({"UST_KL!_OffKL_DI", "UST_KL!_LOGIC[3]", "UST_KL!_OffKL_DF[%]|0|7"});
    a.LogEvent = LatinNames({"UST_LogEvent_MaskDI", "UST_LogEvent_MaskKL", "UST_LogEvent_MaskAlg_DFs",
                             "UST_LogEvent_MaskAlg_PRs_B1", "UST_LogEvent_MaskAlg_PRs_B2",
                             "UST_LogEvent_MaskAlg_PRs_B3"});
    a.LogAlarm = LatinNames({"UST_LogFl_MaskAlg_DFs", "UST_LogFl_MaskAlg_PRs_B1", "UST_LogFl_MaskAlg_PRs_B2",
                             "UST_LogFl_MaskAlg_PRs_B3"});
    a.KLChannels = 40;
    // Relay numbers carry no leading zero in this model: relay 7 has UST_KL7_TPulse, where the
    // "%.2d" mask would give UST_KL07_TPulse. With the wrong mask TfrmKLConfig would not find the
    // relay's registers and would throw.
    a.KLChannelMask = QStringLiteral("%d");
    a.ReadBack = TKV610AppointTables::TReadBack::Fixed;
    // The inputs of the whole device (the UFLS start input where VS6 has its breaker inputs), then the DF
    // inputs and inversion words of group "!".
    a.GlobalDI = LatinNames({"UST_KVT_Input", "UST_NextMenuInput", "UST_CGroup_GRP", "UST_CGroup_Inp_A",
                             "UST_OSC_StOnDI", "UST_CST_ACR_OnDI", "UST_GRP!_DF%_VS01|1|8", "UST_GRP!_DF%_VS02|1|8",
                             "UST_GRP!_DF%_VS03|1|8", "UST_GRP!_DF%_VS04|1|8", "UST_GRP!_DF%_not|1|8"});
    // The number is padded to two digits, so the first mask is "UST_GRP!_DF%_VS09|1|8" and the
    // last has VS16. Only "%1" is a place for arg; the "%" before the underscore has no digit
    // after it and stays as the mark of the DF number.
    for (int vs = 9; vs <= 16; ++vs)
        a.GlobalKLDF << QStringLiteral("UST_GRP!_DF%_VS%1|1|8").arg(vs, 2, 10, QChar(u'0'));
    a.GlobalKLDF << QStringLiteral("UST_GRP!_DF%_not|1|8");
}

// The protection functions in list order, each a stage's masks with "!" the group and "%" the stage.
std::vector<TKV610SettingsFunc> MakeSettingsY5()
{
    using TChanel = KV610Pattern::TSettingsChanel;
    using TPage = KV610Pattern::TSettingsColumnPage;
    std::vector<TKV610SettingsFunc> f;
    // The number before the masks is the count of stages, four here and two for OBR, and agrees
    // with the ranges the same functions have in NameMasks.
    f.push_back(VS6Func<TChanel, TPage>("ZMN", 9, 169, 4,
                                        VS6Masks("UST_GRP!_ToAI_ZMN%_", {"Mode", "Usr", "Tsr", "FL[0]", "FL[1]"})));
    f.push_back(VS6Func<TChanel, TPage>(
        "ZPN", 11, 171, 4, VS6Masks("UST_GRP!_ToAI_ZPN%_", {"Mode[0]", "Mode[3]", "Usr", "Tsr", "Mode[1]", "Mode[2]"})));
    // Named OBR as in the name masks and the status rows, while its setting registers are spelled
    // U2max.
    f.push_back(VS6Func<TChanel, TPage>("OBR", 19, 168, 2,
                                        VS6Masks("UST_GRP!_ToAI_U2max%_", {"Mode[0]", "Usr", "Tsr", "Mode[1]"})));
    QStringList znz = VS6Masks("UST_GRP!_ToAI_ZNZ%_", {"Mode[0]", "Usr", "Tsr", "Mode[1]"});
    // The offset voltage has no stage: every stage tab of a group binds the same register.
    znz << QStringLiteral("UST_GRP!_ToAI_Uof");
    f.push_back(VS6Func<TChanel, TPage>("ZNZ", 13, 170, 4, znz));
    f.push_back(VS6Func<TChanel, TPage>(
        "AChR", 15, 160, 4,
        VS6Masks("UST_GRP!_ToAI_AChR%_", {"Mode[0]", "Fsr", "Kv", "Tsr", "Tvz", "Mode[2]", "VF", "Mode[1]"})));
    f.push_back(VS6Func<TChanel, TPage>(
        "ChAPV", 17, 161, 4,
        VS6Masks("UST_GRP!_ToAI_ChAPV%_",
                 {"Mode[0]", "Fsr", "Kv", "Tsr", "Tp", "Mode[2]", "VF", "Mode[1]", "ChekcAChR"})));
    f.push_back(DFFunc());
    return f;
}

// The relay dialogs' items by numbered texts over the Y5 masks by position (the list captions of the
// settings window), and the configuration window's thirteen tabs and frames.
void AddConfigY5(TKV610PatternModel& m)
{
    // Turns a compact description into a relay item. Each entry starts with the position of a mask
    // in Table, and whatever follows the digits is appended to it. In the relay table "3" gives
    // "UST_KL!_OnKL_PskProt_ZMN%|1|4"; in the logic table "2[%]|4|5" gives
    // "UST_KL!_LogUse_blocking_B3[%]|4|5". Each inner list becomes one box.
    const auto item = [](const QStringList& Table, int Caption, const char* Literal, int Groups,
                         std::initializer_list<std::initializer_list<const char*>> Boxes) {
        TKV610RelayItem i;
        i.CaptionId = Caption;
        i.Literal = Literal;
        i.GroupCaptionId = Groups;
        for (const auto& box : Boxes) {
            QStringList masks;
            for (const char* k : box) {
                // "n" a mask of the table by position, with what follows the position's digits appended.
                const QString entry = QString::fromLatin1(k);
                int digits = 0;
                while (digits < entry.size() && entry.at(digits).isDigit()) ++digits;
                // QStringList::value returns an empty string for a position outside the table, so
                // a wrong number raises no error and yields an empty mask. An entry without
                // leading digits converts to 0 and takes the first mask.
                const QString mask = Table.value(entry.left(digits).toInt());
                masks << mask + entry.mid(digits);
                // The register names are kept without the appended bit range and without repeats,
                // so boxes that show different bits of one register name it once.
                if (!i.RegNames.contains(mask)) i.RegNames << mask;
            }
            i.Boxes << masks;
        }
        return i;
    };
    // Read from the model under construction, so AddAppointY5 must have filled Appoint before this
    // function runs; otherwise the lookups by position would all come back empty.
    const QStringList& kl = m.Appoint.KLToOn;
    const QStringList& lo = m.Appoint.KLLogicOut;
    TKV610RelayDialogs& d = m.RelayDialogs;
    d.FunctionTitleId = 40;
    d.LogicOutTitleId = 67;
    d.CopyLabelId = 70;
    // The inputs item has to stay at index 8, because the lines below replace its boxes by that
    // index. Its single box made from "0" is dropped there, but RegNames keeps the whole mask of
    // 44 inputs.
    d.FunctionItems = {item(kl, 9, nullptr, 41, {{"3"}, {"4"}}),   item(kl, 11, nullptr, 42, {{"5"}, {"6"}}),
                       item(kl, 19, nullptr, 46, {{"13"}, {"14"}}), item(kl, 13, nullptr, 43, {{"7"}, {"8"}}),
                       item(kl, 21, nullptr, 47, {{"15"}, {"16"}}), item(kl, 15, nullptr, 44, {{"9"}, {"10"}}),
                       item(kl, 17, nullptr, 45, {{"11"}, {"12"}}), item(kl, 7, nullptr, 48, {{"1"}, {"2"}}),
                       item(kl, 0, "DI", 49, {{"0"}}),              item(kl, 29, nullptr, 644, {{"17"}})};
    // The inputs item: four boxes of eleven inputs.
    d.FunctionItems[8].Boxes.clear();
    // Four passes, from 1, 12, 23 and 34, give the ranges 1-11, 12-22, 23-33 and 34-44. The "%"
    // before the first bar is not followed by a digit, so arg leaves it as the mark of the input
    // number.
    for (int from = 1; from <= 34; from += 11)
        d.FunctionItems[8].Boxes << QStringList{QStringLiteral("UST_KL!_OnKL_DI%|%1|%2|2").arg(from).arg(from + 10)};
    // The bit ranges repeat the byte layout of the protection registers: U2max, for example, is
    // bits 4 and 5 of the third register. DF and inputs have no item, as the three registers hold
    // protections only.
    d.LogicOutItems = {item(lo, 9, nullptr, 23, {{"0[%]|0|3"}}),  item(lo, 11, nullptr, 24, {{"0[%]|4|7"}}),
                       item(lo, 19, nullptr, 25, {{"2[%]|4|5"}}), item(lo, 13, nullptr, 26, {{"1[%]|0|3"}}),
                       item(lo, 21, nullptr, 30, {{"2[%]|6|7"}}), item(lo, 15, nullptr, 27, {{"1[%]|4|7"}}),
                       item(lo, 17, nullptr, 28, {{"2[%]|0|3"}})};
    // W4's relay and LED diagrams with its numbered texts.
    m.DiagramsAnyCaptionCount = ModelW4().DiagramsAnyCaptionCount;
    m.DiagramTexts = ModelW4().DiagramTexts;
    // The first string is the key by which a frame in ConfigFrames names its tab, so a renamed tab
    // has to be renamed there and in ConfigActiveTab as well. The two lists differ in order: the
    // BNN frames are created before the oscillograph and journal ones but their tabs stand after
    // them.
    m.ConfigTabs = {
        {"tsBasic", "Общие настройки"},
        {"tsKL", "Выходы KL"},
        {"tsDI", "Входы DI"},
        {"tsVD", "Светодиоды VD"},
        {"tsGroupSetting", "Группа уставок"},
        {"tsConfigKvit", "Квитирование"},
        {"tsConfigDuty", "Меню дежурного оператора"},
        {"tsOscillConf", "Конфиг. осцилографа"},
        {"tsLogEvent", "Журнал событий"},
        {"tsLogAlarm", "Журнал аварий"},
        {"tsBNN1", "БНН1"},
        {"tsBNN2", "БНН2"},
        {"tsCustomName", "Пользовательские имена"},
    };
    m.ConfigActiveTab = "tsBasic";
    // Creation order.
    m.ConfigFrames = {
        ConfigFrameOf<TfrmConfigBasic>("tsBasic", "frmConfigBasic"),
        ConfigFrameOf<TfrmKL>("tsKL", "frmKL"),
        ConfigFrameOf<TfrmDI>("tsDI", "frmDI"),
        ConfigFrameOf<TfrmVD>("tsVD", "frmVD"),
        ConfigFrameOf<KV610W4::TfrmGroupSettings>("tsGroupSetting", "frmGroupSetting"),
        ConfigFrameOf<KV610W4::TfrmConfigKvit>("tsConfigKvit", "frmConfigKvit"),
        ConfigFrameOf<TfrmConfigDuty>("tsConfigDuty", "frmConfigDuty"),
        ConfigFrameOf<TfrmBNN1>("tsBNN1", "frmBNN1"),
        ConfigFrameOf<TfrmBNN2>("tsBNN2", "frmBNN2"),
        ConfigFrameOf<TfrmOscillConfLst>("tsOscillConf", "frmOscillConfLst"),
        ConfigFrameOf<TfrmLogEventLst>("tsLogEvent", "frmLogEventLst"),
        ConfigFrameOf<TfrmLogAlarm>("tsLogAlarm", "frmLogAlarm"),
        ConfigFrameOf<TfrmCustomNameLst>("tsCustomName", "frmCustomNameLst"),
    };
}

// The journals: the 77-byte alarm record (arriving as 78 bytes) with its date at 13 and no acceleration
// list, the code's bit 7 cleared and the damage byte shown for the earth-fault codes only; no computed
// values and no analog-input journal; the event journal as VS6's.
void AddLogY5(TKV610PatternModel& m)
{
    TKV610LogPages& l = m.Log;
    l.InWindow = true;
    l.AlarmRecordBytes = 77;
    l.AlarmDateAt = 13;
    l.AlarmCalc = false;
    l.AIJournal = false;
    l.AlarmSkipsShort = true;
    l.AlarmFastList.clear();
    l.AlarmCodeBit7Cleared = true;
    l.AlarmDamageTextId = 13;
    // Taken from the finished tables, so Tables must be assigned before this function is called.
    l.UserNames = m.Tables.NameMasks;
}

// The measurement page: input and relay tiles from the type code with their lists hidden, the 32
// protection rows, the remote control without the breaker and the voltages on the chart, the line
// voltages drawn between the phase ones.
TKV610MeasPage MakeMeasY5()
{
    TKV610MeasPage meas;
    meas.InWindow = true;
    meas.DIGroups = 0;
    meas.KLGroups = 0;
    meas.ListsShown = false;
    meas.RemoteAndChart = true;
    meas.ReadsRatios = true;
    meas.DIStatesAfterGlobal = true;
    meas.TUBreaker = false;
    // Rows in the status window's order, texts 114-145.
    static const char* const stems[] = {
        "STATUS_DF1",    "STATUS_DF2",    "STATUS_DF3",    "STATUS_DF4",    "STATUS_DF5",   "STATUS_DF6",
        "STATUS_DF7",    "STATUS_DF8",    "STATUS_ZMN1",   "STATUS_ZMN2",   "STATUS_ZMN3",  "STATUS_ZMN4",
        "STATUS_ZPN1",   "STATUS_ZPN2",   "STATUS_ZPN3",   "STATUS_ZPN4",   "STATUS_ZNZ1",  "STATUS_ZNZ2",
        "STATUS_ZNZ3",   "STATUS_ZNZ4",   "STATUS_AChR1",  "STATUS_AChR2",  "STATUS_AChR3", "STATUS_AChR4",
        "STATUS_ChAPV1", "STATUS_ChAPV2", "STATUS_ChAPV3", "STATUS_ChAPV4", "STATUS_OBR1",  "STATUS_OBR2",
        "STATUS_BNN1",   "STATUS_BNN2"};
    // Numbers the rows in step with the list: STATUS_DF1 gets text 114, STATUS_ZMN1, the ninth,
    // 122 and STATUS_BNN2, the last, 145. A row put in or moved shifts the texts of all rows after
    // it.
    int text = 114;
    for (const char* stem : stems) meas.ProtectRows.push_back({stem, text++});
    constexpr unsigned a = 52428, b = 4227072, c = 255, n = 33023;
    // A line voltage shares its last number with the phase it starts from, Uab with Ua, and then
    // names the two phase registers it is drawn between, the second phase first: Ub and Ua for
    // Uab, Ua and Uc for Uca. The last three channels have no literal caption; a text number
    // stands in its place.
    meas.ChartChannels = {
        {106, "Ua", "MEAS_Ua", "MEAS_UaAngle", a},
        {106, "Ub", "MEAS_Ub", "MEAS_UbAngle", b},
        {106, "Uc", "MEAS_Uc", "MEAS_UcAngle", c},
        {107, "Uab", "MEAS_Uab", "MEAS_UabAngle", a, "MEAS_Ub", "MEAS_Ua"},
        {107, "Ubc", "MEAS_Ubc", "MEAS_UbcAngle", b, "MEAS_Uc", "MEAS_Ub"},
        {107, "Uca", "MEAS_Uca", "MEAS_UcaAngle", c, "MEAS_Ua", "MEAS_Uc"},
        {{}, 108, "MEAS_3U0", "MEAS_3U0Angle", n},
        {{}, 110, "MEAS_Uni", "MEAS_UniAngle", n},
        {{}, 109, "MEAS_Uop", "MEAS_UopAngle", n},
    };
    meas.ChartVoltagesOnly = true;
    meas.Buttons = LatinNames({"frmTeleMesurment", "frmProtectStatus", "frmDIStatus", "frmKLStatus", "frmVDStatus",
                               "frmDateTime", "frmTU", "frmChart"});
    return meas;
}

// The oscillograms under W4's rules: the phase voltages, the 3U0 input, Uni, Uf and the current input with
// their factors, ratios and calibration pairs, the block bits from their last byte, and the zero-sequence
// voltage from the computed value or the input as each sample says.
void AddOscY5(TKV610PatternModel& m)
{
    TKV610OscPage& o = m.Osc;
    o.InWindow = true;
    o.W4Rules = true;
    o.RatioRegs = m.KTRegNames;
    // Each row joins a signal to its factor register and its ratio register. 3U0 is the one row on
    // UST_ToAI_KTN0, the other voltages use UST_ToAI_KTN, and both names are in KTRegNames, which
    // must be set before this function runs. The current input has no ratio register.
    o.Table = {{"Ua", "tnOscil_K_U_v1", "UST_ToAI_KTN", 1},  {"Ub", "tnOscil_K_U_v1", "UST_ToAI_KTN", 2},
               {"Uc", "tnOscil_K_U_v1", "UST_ToAI_KTN", 3},  {"3U0", "tnOscil_K_U_v1", "UST_ToAI_KTN0", 4},
               {"Uni", "tnOscil_K_U_v1", "UST_ToAI_KTN", 6}, {"Uf", "tnOscil_K_U_v1", "UST_ToAI_KTN", 7},
               {"Ink", "tnOscil_K_I_v1", nullptr, 8, 1}};
    o.Calibrations = 8;
    o.BitsHiFirst = true;
    // The block bits as the template's eight digital channels.
    o.BitsApart = true;
    o.ReportsConfigErrors = true;
    o.ZeroSeq.On = true;
}

} // namespace

// Returns the one shared record, built on the first call and constant from then on, so references
// and pointers into it stay valid while the program runs. The builder fills the parts in order of
// need: Appoint before AddConfigY5, Tables before AddLogY5 and KTRegNames before AddOscY5.
const TKV610PatternModel& ModelY5()
{
    // C++ runs this initialiser once, even when several threads make the first call. It calls
    // ModelW4 and ModelLNb, so neither may call ModelY5 while being built: entering the
    // initialisation again is undefined.
    static const TKV610PatternModel model = [] {
        TKV610PatternModel m;
        m.Name = QStringLiteral("KV610-Y5");
        m.SettingsGroupCount = 2;
        TKV610AppointTables& a = m.Appoint;
        a.DI = LatinNames({"UST_DI!_LogUse_blocking_ZMN%|1|4", "UST_DI!_LogUse_blocking_ZPN%|1|4",
                           "UST_DI!_LogUse_blocking_U2max%|1|2", "UST_DI!_LogUse_blocking_ZNZ%|1|4",
                           "UST_DI!_LogUse_blocking_ACR%|1|4", "UST_DI!_LogUse_blocking_CAPV%|1|4", "UST_DI!_BLTU"});
        // Six input bytes cover the 44 inputs, five full ones and four bits of the last. The LED
        // items name these registers by their endings, such as DIs_B1 or Pusk_PRs_B1.
        a.VDToOn = LatinNames({"UST_VDs_VD!_ON_DIs_B1", "UST_VDs_VD!_ON_DIs_B2", "UST_VDs_VD!_ON_DIs_B3",
                               "UST_VDs_VD!_ON_DIs_B4", "UST_VDs_VD!_ON_DIs_B5", "UST_VDs_VD!_ON_DIs_B6",
                               "UST_VDs_VD!_ON_Pusk_DFs", "UST_VDs_VD!_ON_Pusk_PRs_B1", "UST_VDs_VD!_ON_Pusk_PRs_B2",
                               "UST_VDs_VD!_ON_Pusk_PRs_B3", "UST_VDs_VD!_ON_Working_DFs",
                               "UST_VDs_VD!_ON_Working_PRs_B1", "UST_VDs_VD!_ON_Working_PRs_B2",
                               "UST_VDs_VD!_ON_Working_PRs_B3"});
        a.VD = ModelLNb().Appoint.VD;
        a.VDReset = LatinNames({"UST_VDs_VD!_OFF_DI", "UST_VDs_VD!_OFF_PuskDF", "UST_VDs_OffKVT"});
        a.OScillConfig = LatinNames({"UST_OSC_StOnDI", "UST_OSC_StOnPAlg_DFs", "UST_OSC_StOnPAlg_PRs_B1",
                                     "UST_OSC_StOnPAlg_PRs_B2", "UST_OSC_StOnPAlg_PRs_B3", "UST_OSC_StOnWAlg_DFs",
                                     "UST_OSC_StOnWAlg_PRs_B1", "UST_OSC_StOnWAlg_PRs_B2", "UST_OSC_StOnWAlg_PRs_B3",
                                     "UST_OSC_TZAP"});
        // The telecontrol start from CPU firmware 1.01; an unread version counts as 0.
        a.OScillConfigNewer = QStringLiteral("UST_ResolutionTC[1]");
        a.OScillNewerAfter = 100;
        a.OScillNeedsVersion = false;
        a.DIChannels = 44;
        a.VDChannels = 16;
        // Fills m.Appoint, since a is a reference to it and not a copy.
        AddAppointY5(a);
        m.Tables = TablesY5();
        // The two voltage-transformer ratios; one settings-status column for every firmware.
        m.KTRegNames = LatinNames({"UST_ToAI_KTN", "UST_ToAI_KTN0"});
        // No 16-bit version number is above 0xFFFF, so this threshold is never passed.
        m.DevUst410After = 0xFFFF;
        m.SettingsFuncs = MakeSettingsY5();
        m.SettingsNoInfo = "Info not assigned";
        AddConfigY5(m);
        // The lambda captures nothing, so the shared record holds no window state; each call makes
        // a new window for the given owner and device.
        m.CreateWindow = [](QObject* Owner, QObject* Info) -> QWidget* { return new TfrmKV610_Y5(Owner, Info); };
        m.EmulWindow = &gY5EmulWindow;
        AddLogY5(m);
        m.Meas = MakeMeasY5();
        AddOscY5(m);
        return m;
    }();
    return model;
}

} // namespace KV610Pattern
