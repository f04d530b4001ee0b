// The record of model KV610-GHT: 44 inputs, 40 relays, 14 LEDs, two setting groups, its ratios and
// assignment tables (LED names with the prefix "UST_VD_"), the configuration window's sixteen tabs and the
// frames made so far, in creation order. The read-back binds the input registers by type, as W4's does.

#include "KV610/Pattern/uKV610Pattern_Model.h"

#include "KV610/Pattern/inputs/uKV610LNb_DI.h"
#include "KV610/Pattern/inputs/uKV610LNb_VD.h"
#include "KV610/Pattern/relays/uKV610LNb_KL.h"
#include "KV610/Pattern/uKV610GHT_ConfigOR.h"
#include "KV610/Pattern/uKV610GHT_ConfigVV.h"
#include "KV610/Pattern/uKV610GHT_GroupSettings.h"
#include "KV610/Pattern/uKV610W4_ConfigKvit.h"
#include "KV610/Pattern/uKV610GHT_KRV.h"
#include "KV610/Pattern/uKV610GHT_OscillConfLst.h"
#include "KV610/Pattern/uKV610LNb_CustomNameLst.h"
#include "KV610/Pattern/uKV610LNb_DFSettingsChanel.h"
#include "KV610/Pattern/uKV610LNb_JournalMaskLsts.h"
#include "KV610/Pattern/uKV610GHT_Settings.h"
#include "KV610/Pattern/uKV610LNb_SettingsChanels.h"
#include "KV610/Pattern/uKV610LNb_BNN1.h"
#include "KV610/Pattern/uKV610LNb_ConfigBasic.h"
#include "KV610/Pattern/uKV610LNb_ConfigDuty.h"
#include "KV610/Pattern/ufrmKV610GHT.h"

namespace KV610Pattern {

namespace {

// The model record keeps the address of this pointer, so it must have static lifetime. It turns
// null by itself when the window it points to is destroyed.
QPointer<QWidget> gGHTEmulWindow;

TKV610AppointTables MakeAppointGHT()
{
    // In the masks "!" stands for the channel or settings group and "%" for a number from the
    // range that follows: "UST_DI!_LogUse_BLK_TO%|1|2" covers stages 1 and 2 of one input.
    TKV610AppointTables t;
    // The same thirteen masks return in InputItems of TablesGHT, grouped there by function. A mask
    // added to one list needs its place in the other.
    t.DI = LatinNames({"UST_DI!_LogUse_BLK_DZMTZ%|1|8", "UST_DI!_LogUse_BLK_TO%|1|2", "UST_DI!_LogUse_BLK_ZN%|1|2",
                     "UST_DI!_LogUse_BLK_DgZ%|1|2", "UST_DI!_LogUse_BLK_LZSh", "UST_DI!_LogUse_BLK_UROV%|1|2",
                     "UST_DI!_LogUse_BLK_ACRC%|1|2", "UST_DI!_LogUse_BLK_CAPVC%|1|2", "UST_DI!_LogUse_BLK_KPM",
                     "UST_DI!_LogUse_BLK_CAPV%|1|2", "UST_DI!_LogUse_BLK_APV", "UST_DI!_LogUse_AcceP_DZMTZ%|1|8",
                     "UST_DI!_BLTU"});
    // MakeRelayDialogsGHT addresses these masks by position, counted from 0 for the inputs to 53
    // for LOGIC[2]. Inserting or moving a mask shifts the later ones and silently puts the wrong
    // registers into the dialog boxes, so the numbers there must change together with this list.
    t.KLToOn = LatinNames({"UST_KL!_OnKL_DI%|1|44|2",
                         "UST_KL!_OnKL_NCEVO",
                         "UST_KL!_OnKL_NCEOR",
                         "UST_KL!_OnKL_NCELR",
                         "UST_KL!_OnKL_PskDF%|1|8",
                         "UST_KL!_OnKL_RabDF%|1|8",
                         "UST_KL!_OnKL_PskProt_DZMTZ%|1|8",
                         "UST_KL!_OnKL_PskProt_TO%|1|2",
                         "UST_KL!_OnKL_PskProt_ZN%|1|2",
                         "UST_KL!_OnKL_PskProt_DgZ%|1|2",
                         "UST_KL!_OnKL_PskProt_LZSh",
                         "UST_KL!_OnKL_PskProt_UROV%|1|2",
                         "UST_KL!_OnKL_PskProt_ACRC%|1|2",
                         "UST_KL!_OnKL_PskProt_CAPVC%|1|2",
                         "UST_KL!_OnKL_PskProt_KPM",
                         "UST_KL!_OnKL_PskProt_DgZN%|1|2",
                         "UST_KL!_OnKL_RabProt_DZMTZ%|1|8",
                         "UST_KL!_OnKL_RabProt_TO%|1|2",
                         "UST_KL!_OnKL_RabProt_ZN%|1|2",
                         "UST_KL!_OnKL_RabProt_DgZ%|1|2",
                         "UST_KL!_OnKL_RabProt_LZSh",
                         "UST_KL!_OnKL_RabProt_UROV%|1|2",
                         "UST_KL!_OnKL_RabProt_ACRC%|1|2",
                         "UST_KL!_OnKL_RabProt_CAPVC%|1|2",
                         "UST_KL!_OnKL_RabProt_KPM",
                         "UST_KL!_OnKL_RabProt_KRV",
                         "UST_KL!_OnKL_RabProt_APV",
                         "UST_KL!_OnKL_RabProt_BNN",
                         "UST_KL!_OnKL_RabProt_ACR%|1|2",
                         "UST_KL!_OnKL_RabProt_CAPV%|1|2",
                         "UST_KL!_OnKL_AcceWP_DZMTZ%|1|8",
                         "UST_KL!_OnKL_CS_ON",
                         "UST_KL!_OnKL_CS_OFF",
                         "UST_KL!_OnKL_CS_ErrOFF",
                         "UST_KL!_OnKL_CS_RBM",
                         "UST_KL!_OnKL_CS_OnOR",
                         "UST_KL!_OnKL_CS_OffOR",
                         "UST_KL!_OnKL_CS_OnLR",
                         "UST_KL!_OnKL_CS_OffLR",
                         "UST_KL!_OnKL_BLK_PuskI_DZMTZ%|1|8",
                         "UST_KL!_OnKL_BLK_Sens_DZMTZ%|1|8",
                         "UST_KL!_OnKL_BLK_VMB_DZMTZ%|1|8",
                         "UST_KL!_OnKL_BLK_PoUmin_DZMTZ%|1|8",
                         "UST_KL!_OnKL_BLK_Comb_SPCh",
                         "UST_KL!_OnKL_BLK_Comb_G2If1",
                         "UST_KL!_OnKL_BLK_Comb_G2If2",
                         "UST_KL!_OnKL_BLK_Comb_G3If1",
                         "UST_KL!_OnKL_BLK_Comb_G3If2",
                         "UST_KL!_OnKL_BLK_Comb_SSChUf1",
                         "UST_KL!_OnKL_BLK_Comb_SSChUsh",
                         "UST_KL!_OnKL_BLK_Comb_PoUf1",
                         "UST_KL!_OnKL_BLK_Comb_PoUsh",
                         "UST_KL!_OnKL_BLK_Comb_FU",
                         "UST_KL!_LOGIC[2]"});
    // Position 0 is the blocking and 1 the acceleration; the logic-output item of the relay
    // dialogs relies on that order.
    t.KLLogicOut = LatinNames({"UST_KL!_LogUse_BLK_Bs", "UST_KL!_LogUse_AcceP_Bs"});
    // The LOGIC register is shared between tables: bits 3 to 5 belong to the reset, while bit 2
    // closes the switch-on list above. The last mask covers bits 0 to 7 of one register.
    t.KLReset = LatinNames({"UST_KL!_OffKL_DI", "UST_KL!_LOGIC[3]", "UST_KL!_LOGIC[4]", "UST_KL!_LOGIC[5]",
                          "UST_KL!_OffKL_DF[%]|0|7"});
    // The mode register must stay first, since the LED frame takes the first LED register as its
    // mode register.
    t.VD = LatinNames({"UST_VD_Modes", "UST_VD_Colors"});
    // The LED reset dialog depends on this order. The first two masks carry "!" and exist once per
    // LED: its input, then its function bits. The other three are shared registers in which each
    // LED has one bit.
    t.VDReset = LatinNames({"UST_VD_VD!_OFF_DI", "UST_VD_VD!_OFF_PuskDF", "UST_VD_OffKVT", "UST_VD_OffByOnVV",
                          "UST_VD_OffByOffVV"});
    // LedItems in TablesGHT uses the same seventeen registers, written there without the
    // "UST_VD_VD!_ON_" prefix. A register missing from either list would be known to one side
    // only.
    t.VDToOn = LatinNames({"UST_VD_VD!_ON_DIs_Bs", "UST_VD_VD!_ON_Pusk_DFs", "UST_VD_VD!_ON_Pusk_PRs_Bs",
                         "UST_VD_VD!_ON_Working_DFs", "UST_VD_VD!_ON_Working_PRs_Bs", "UST_VD_VD!_ON_AcceWP_Bs",
                         "UST_VD_VD!_ON_VV", "UST_VD_VD!_ON_RE_State", "UST_VD_VD!_ON_RE_Contr",
                         "UST_VD_VD!_ON_RE_Other", "UST_VD_VD!_ON_InfoAI_PuskI", "UST_VD_VD!_ON_InfoAI_Sens",
                         "UST_VD_VD!_ON_InfoAI_VMB", "UST_VD_VD!_ON_InfoAI_PoUmin", "UST_VD_VD!_ON_InfoAI_Comb",
                         "UST_VD_VD!_ON_ModeAI_OnMTZ", "UST_VD_VD!_ON_APV"});
    t.VV = LatinNames({"UST_CVV_RPV", "UST_CVV_RPO", "UST_CVV_ON_DI", "UST_CVV_ON_Ss", "UST_CVV_OFF_DI",
                     "UST_CVV_OFF_Ss", "UST_CVV_ErrOFF_DI", "UST_CVV_ErrOFF_OnWAlg_DFs",
                     "UST_CVV_ErrOFF_OnWAlg_PRs_Bs", "UST_CVV_ModeNCV", "UST_CVV_TsrNCV"});
    // The same six settings as for LR below, differing only in the stem of the register name.
    t.OR = LatinNames({"UST_RzedObx_Modes", "UST_RzedObx_OnDI", "UST_RzedObx_OffDI", "UST_RzedObx_RPV",
                     "UST_RzedObx_RPO", "UST_RzedObx_TsrNCE"});
    t.LR = LatinNames({"UST_RzedLin_Modes", "UST_RzedLin_OnDI", "UST_RzedLin_OffDI", "UST_RzedLin_RPV",
                     "UST_RzedLin_RPO", "UST_RzedLin_TsrNCE"});
    // These sixteen registers are the ones the Event table of TablesGHT spreads over its boxes,
    // there with bit ranges.
    t.LogEvent = LatinNames({"UST_LogEV_TC_Bs", "UST_LogEV_DI_Bs", "UST_LogEV_KL_Bs", "UST_LogEV_PAlg_DFs",
                           "UST_LogEV_PAlg_PRs_Bs", "UST_LogEV_WAlg_DFs", "UST_LogEV_WAlg_PRs_Bs", "UST_LogEV_VV",
                           "UST_LogEV_RE_State", "UST_LogEV_RE_Contr", "UST_LogEV_RE_Other",
                           "UST_LogEV_InfoAI_PuskI", "UST_LogEV_InfoAI_Sens", "UST_LogEV_InfoAI_VMB",
                           "UST_LogEV_InfoAI_PoUmin", "UST_LogEV_InfoAI_Comb"});
    // The Alarm table of TablesGHT draws on exactly these four registers.
    t.LogAlarm = LatinNames({"UST_LogFL_WAlg_DFs", "UST_LogFL_WAlg_PRs_Bs", "UST_LogFL_Lkz_PAlg", "UST_LogFL_Lkz_WAlg"});
    // The same eight for every firmware.
    t.OScillConfig = LatinNames({"UST_OSC_StOnDI_Bs", "UST_OSC_StOnPAlg_DFs", "UST_OSC_StOnPAlg_PRs_Bs",
                               "UST_OSC_StOnWAlg_DFs", "UST_OSC_StOnWAlg_PRs_Bs", "UST_OSC_StOnVV", "UST_OSC_TZAP",
                               "UST_ResolutionTC[1]"});
    t.OScillNeedsVersion = false;

    // The 44 is repeated in the relay mask for inputs, in the four boxes of eleven in the dialogs
    // and tables, and in the user-name masks. The 40 relays likewise recur in the name masks and
    // the KL boxes. A changed count has to be carried through all of them.
    t.DIChannels = 44;
    t.KLChannels = 40;
    t.ReadBack = TKV610AppointTables::TReadBack::ByTypes;
    // This model's oscillograph start register by input; without it in the input module and in the second
    // read no input would ever be listed as starting the oscillograph.
    t.OscStartDI = QStringLiteral("UST_OSC_StOnDI_Bs");
    // Here the relay number is a "%" with the range 1 to 40, where KLReset has "!" for the same
    // register: this list spans every relay at once, not one selected channel. Some breaker
    // registers and the oscillograph start register also appear in their own tables above.
    t.GlobalDI = LatinNames({"UST_KVT_Input", "UST_NextMenuInput", "UST_CGroup_GRP", "UST_CGroup_Inp_A",
                           "UST_CGroup_Inp_B", "UST_CGroup_Inp_C", "UST_CGroup_Inp_D", "UST_CVV_ErrOFF_DI",
                           "UST_CVV_OFF_DI", "UST_CVV_ON_DI", "UST_CVV_ON_fLockDI", "UST_CVV_ON_sLockDI",
                           "UST_CVV_RPV", "UST_OSC_StOnDI", "UST_OSC_StOnDI_Bs", "UST_KL%_OffKL_DI|1|40|2",
                           "UST_ToAI_BNN%_DI|1|2", "UST_VD_VD%_OFF_DI|1|16|2", "UST_GRP!_DF%_not|1|8",
                           "UST_GRP!_ACHR%_ACHRDI|1|2", "UST_GRP!_DF%_VS01|1|8", "UST_GRP!_DF%_VS02|1|8",
                           "UST_GRP!_DF%_VS03|1|8", "UST_GRP!_DF%_VS04|1|8"});
    // Yields "UST_GRP!_DF%_VS09|1|8" up to VS16; the padding matters because the names have two
    // digits. arg() replaces only the "%1", as the "%" after DF has no digit behind it and stays
    // for the range 1 to 8.
    for (int vs = 9; vs <= 16; ++vs)
        t.GlobalKLDF << QStringLiteral("UST_GRP!_DF%_VS%1|1|8").arg(vs, 2, 10, QChar(u'0'));
    // The inversion register stands in GlobalDI as well, so both lists name it.
    t.GlobalKLDF << QStringLiteral("UST_GRP!_DF%_not|1|8");
    return t;
}

using KV610GHT::GHTBits;
using KV610GHT::GHTFunc;
using KV610GHT::GHTMasks;

// The fourteen protection functions in list order with their caption texts, stages and masks.
std::vector<TKV610SettingsFunc> MakeSettingsGHT()
{
    // Each entry has a key, two text numbers, the count of stages and the masks. The two numbers
    // differ where there are several stages (1784 and 1884 for TO) and are equal where there is
    // one (1790 twice for LZC). The first number mostly identifies the same function in the relay,
    // input, LED and journal tables too.
    std::vector<TKV610SettingsFunc> f;
    // The template argument gives this function a page class of its own; entries without one use
    // the default page. The FL entries are bits of a single register, 0 to 11, each listed once
    // but not in numeric order, so the list order must not be taken for the bit order.
    f.push_back(GHTFunc<KV610GHT::TfrmDZ_MTZSettingsPage>("DZ_MTZ", 1782, 1882, 8,
                        GHTMasks("UST_GRP!_ToAI_DZMTZ%_",
                                 {"Mode", "IsrbDZ", "IsrbMTZ", "Fmc", "Fsz", "T_SrDZ", "T_SrMTZ", "Zy", "Ry", "XyH",
                                  "XyK", "FL[3]", "FL[0]", "T_VvAU", "T_SrAU", "T_SrOU", "FL[5]", "FL[6]", "Usrb",
                                  "FL[1]", "FL[2]", "FL[4]", "FL[9]", "FL[10]", "Kg", "FL[7]", "FL[8]", "FL[11]"})));
    f.push_back(GHTFunc("TO", 1784, 1884, 2, GHTMasks("UST_GRP!_ToAI_TO%_", {"Mode", "Ton", "Isrb"})));
    f.push_back(GHTFunc("ZN", 1786, 1414, 2, GHTMasks("UST_GRP!_ToAI_ZN%_", {"Mode", "Ton", "Usrb", "FL[0]"})));
    f.push_back(GHTFunc("DgZ", 1788, 1881, 2, GHTMasks("UST_GRP!_ToAI_DgZ%_", {"DgzDI", "Mode", "Ton", "Isrb"})));
    // One stage, therefore no "%" in the prefix, as with KPM, OMP and Basic. The key says LZC
    // while the registers say LZSh.
    f.push_back(GHTFunc("LZC", 1790, 1790, 1, GHTMasks("UST_GRP!_ToAI_LZSh_", {"Mode", "Ton", "Isrb"})));
    // Assembled in three parts because two runs of single bits stand in the middle: three masks,
    // then bits 0 to 14 of the PRs register, bits 0 to 7 of the DFs register, and three more
    // masks. The first run ends at 14; in the LED and journal tables positions 15 and 16 of the
    // PRs registers belong to text 638, which is this same function.
    QStringList urov = GHTMasks("UST_GRP!_ToAI_UROV%_", {"Modes[0]", "PoI", "Modes[1]"});
    urov << GHTBits("UST_GRP!_ToAI_UROV%_PuskZ_PRs", 0, 14) << GHTBits("UST_GRP!_ToAI_UROV%_PuskZ_DFs", 0, 7)
         << GHTMasks("UST_GRP!_ToAI_UROV%_", {"Modes[2]", "Ton", "Isrb"});
    f.push_back(GHTFunc("UROV", 638, 1415, 2, urov));
    // One entry here holds the inputs of both functions, while the relay, LED and journal tables
    // keep them apart under texts 15 and 17.
    f.push_back(GHTFunc("ACR_CAPV", 1885, 1878, 2, GHTMasks("UST_GRP!_ACRCAPV%_", {"ACHRDI", "CAPVDI", "Ton"})));
    f.push_back(GHTFunc("ACRC", 1792, 1877, 2,
                        GHTMasks("UST_GRP!_ToAI_ACRC%_", {"Mode", "Ton", "Toff", "F", "KvzvF", "FL[0]", "FL[1]"})));
    f.push_back(GHTFunc("CAPVC", 1794, 1880, 2,
                        GHTMasks("UST_GRP!_ToAI_CAPVC%_",
                                 {"Modes[0]", "Ton", "Toff", "F", "Check", "KvzvF", "Modes[1]", "Modes[2]"})));
    f.push_back(GHTFunc("KPM", 1797, 1797, 1, GHTMasks("UST_GRP!_ToAI_KPM_", {"Mode", "Ton"})));
    // The second function with a page class of its own; its masks come ready made from APVRegs
    // instead of being put together here.
    f.push_back(GHTFunc<KV610GHT::TfrmAPVSettingsPage>("APV", 636, 636, 1, KV610GHT::APVRegs()));
    f.push_back(GHTFunc("OMP", 1883, 1883, 1, GHTMasks("UST_GRP!_ToAI_OMP_", {"Xo", "Mz"})));
    // The DF logic page on the one inversion register of this model's table.
    f.push_back(DFSettingsFunc(TablesGHT()));
    f.push_back(GHTFunc("Basic", 1879, 1879, 1,
                        GHTMasks("UST_GRP!_ToAI_Common_", {"Tvv2g", "Po2g", "Po3g", "SSCh", "SPCh"})));
    return f;
}

// The relay dialogs by numbered texts over the model's own masks (positions in the switch-on and
// logic-output tables above): one item per function, every mask of both tables in an item.
TKV610RelayDialogs MakeRelayDialogsGHT(const TKV610AppointTables& Appoint)
{
    TKV610RelayDialogs d;
    d.FunctionTitleId = 40;
    d.LogicOutTitleId = 67;
    d.CopyLabelId = 70;
    // A reference to the caller's table, not a copy, so the positions used below are those of
    // MakeAppointGHT.
    const QStringList& k = Appoint.KLToOn;
    // Each inner list is one box, holding positions in KLToOn. The first item, {6}, {16}, {30},
    // gives three boxes for the eight DZMTZ stages: PskProt, RabProt and AcceWP. Two numbers in
    // one list, such as {32, 33}, put two masks into the same box. The null text means the caption
    // comes from its number; the DI item does the reverse.
    const auto item = [&k](int Caption, int Groups, std::initializer_list<std::initializer_list<int>> Boxes) {
        return RelayItemOf(k, Caption, nullptr, Groups, Boxes);
    };
    d.FunctionItems = {
        item(1782, 2994, {{6}, {16}, {30}}), item(1784, 1812, {{7}, {17}}), item(1786, 1813, {{8}, {18}}),
        item(1788, 1814, {{9}, {19}, {15}}), item(1790, 48, {{10}, {20}}),  item(638, 48, {{11}, {21}}),
        item(1792, 1816, {{12}, {22}}),      item(1794, 1817, {{13}, {23}}), item(1797, 1818, {{14}, {24}}),
        item(1800, 1819, {{25}}),            item(636, 985, {{26}}),         item(21, 1820, {{27}}),
        item(15, 1821, {{28}}),              item(17, 1822, {{29}}),         item(7, 48, {{4}, {5}}),
        // The control-circuit faults of the breaker, bypass and line disconnector.
        item(9000, 9001, {{1}, {2}, {3}}),
        // Each switching device: open (and fault trip), close (and the breaker's closed position).
        item(645, 646, {{32, 33}, {31, 34}}), item(9002, 646, {{36}, {35}}), item(9003, 646, {{38}, {37}}),
        // The distance/overcurrent stages' blockings, by kind, and the combined blockings.
        item(9004, 9005, {{39}, {40}, {41}, {42}}),
        item(9006, 1804, {{43, 44, 45, 46, 47, 48, 49, 50, 51, 52}}),
        RelayItemOf(k, 0, "DI", 49, {{0}}),
        item(29, 3012, {{53}}),
    };
    // The inputs item: four boxes of eleven inputs.
    TKV610RelayItem& di = d.FunctionItems[d.FunctionItems.size() - 2];
    // The item was created with the whole range 1 to 44 in one box, which is replaced here. It is
    // found as the last but one, so appending an item to the list above would make this code
    // rewrite the wrong one.
    di.Boxes.clear();
    // The loop runs for 1, 12, 23 and 34, giving the ranges 1 to 11, 12 to 22, 23 to 33 and 34 to
    // 44. The bare "%" after DI is no placeholder for arg() and survives as the mark for the input
    // number.
    for (int from = 1; from <= 34; from += 11)
        di.Boxes << QStringList{QStringLiteral("UST_KL!_OnKL_DI%|%1|%2|2").arg(from).arg(from + 10)};
    // Blocking and acceleration of the eight distance/overcurrent stages.
    d.LogicOutItems = {LogicOutItemOf(Appoint.KLLogicOut, 1782, 632, {{0, 0, 7}, {1, 0, 7}})};
    return d;
}

} // namespace

// The record is built on the first call and lives until the program ends, so callers may keep the
// reference. Building on demand also lets it use ModelW4 without depending on the order in which
// static objects of different files are initialised.
const TKV610PatternModel& ModelGHT()
{
    static const TKV610PatternModel model = [] {
        TKV610PatternModel m;
        m.Name = QStringLiteral("KV610-GHT");
        // Has to agree with DF.Groups in TablesGHT, which is also 2.
        m.SettingsGroupCount = 2;
        // One settings-status column for every firmware.
        m.DevUst410After = 0xFFFF;
        // Used a second time as the oscillogram ratios below; the same four names stand in the
        // last column of Osc.Table.
        m.KTRegNames = LatinNames({"UST_ToAI_KT_KttF1", "UST_ToAI_KT_KttF2", "UST_ToAI_KT_KtnF1", "UST_ToAI_KT_KtnSh"});
        m.Appoint = MakeAppointGHT();
        m.Tables = TablesGHT();
        // Must follow the assignment of m.Appoint: the dialogs pick their masks out of it by
        // position.
        m.RelayDialogs = MakeRelayDialogsGHT(m.Appoint);
        // This order differs from that of ConfigFrames, so the two lists are matched by the tab
        // name, not by index. Each of the sixteen tabs has exactly one frame there; a renamed tab
        // has to be renamed in both.
        m.ConfigTabs = {
            {"tsBasic", "Общие настройки"},
            {"tsKL", "Выходы KL"},
            {"tsDI", "Входы DI"},
            {"tsVD", "Светодиоды VD"},
            {"tsConfigVV", "Управление ВВ"},
            {"tsConfigOR", "Управление ОР"},
            {"tsConfigLR", "Управление ЛР"},
            {"tsGroupSetting", "Группа уставок"},
            {"tsConfigKvit", "Квитирование"},
            {"tsLogAlarm", "Журнал аварий"},
            {"tsLogEvent", "Журнал событий"},
            {"tsOscillConf", "Конфиг. осциллографа"},
            {"tsBNN1", "БНН"},
            {"tsKRV", "КРВ"},
            {"tsConfigDuty", "Меню дежурного оператора"},
            {"tsCustomName", "Пользовательские имена"},
        };
        m.ConfigActiveTab = "tsBasic";
        // The relay and LED diagrams are W4's, with its numbered texts.
        m.DiagramsAnyCaptionCount = ModelW4().DiagramsAnyCaptionCount;
        // Copied from the W4 record, so a change to W4's texts or count reaches this model as
        // well.
        m.DiagramTexts = ModelW4().DiagramTexts;
        // Creation order: basic, relays, inputs, LEDs, breaker, OR, LR, group, acknowledgement, duty menu,
        // BNN, KRV, oscillograph list, event journal, alarm journal, user names.
        m.ConfigFrames = {
            ConfigFrameOf<TfrmConfigBasic>("tsBasic", "frmConfigBasic"),
            ConfigFrameOf<TfrmKL>("tsKL", "frmKL"),
            ConfigFrameOf<TfrmDI>("tsDI", "frmDI"),
            ConfigFrameOf<TfrmVD>("tsVD", "frmVD"),
            ConfigFrameOf<KV610GHT::TfrmConfigVV>("tsConfigVV", "frmConfigVV"),
            ConfigFrameOf<KV610GHT::TfrmConfigOR>("tsConfigOR", "frmConfigOR"),
            ConfigFrameOf<KV610GHT::TfrmConfigLR>("tsConfigLR", "frmConfigLR"),
            ConfigFrameOf<KV610GHT::TfrmGroupSettings>("tsGroupSetting", "frmGroupSetting"),
            ConfigFrameOf<KV610W4::TfrmConfigKvit>("tsConfigKvit", "frmConfigKvit"),
            ConfigFrameOf<TfrmConfigDuty>("tsConfigDuty", "frmConfigDuty"),
            ConfigFrameOf<TfrmBNN1>("tsBNN1", "frmBNN1"),
            ConfigFrameOf<KV610GHT::TfrmKRV>("tsKRV", "frmKRV"),
            ConfigFrameOf<KV610GHT::TfrmOscillConfLst>("tsOscillConf", "frmOscillConfLst"),
            ConfigFrameOf<TfrmLogEventLst>("tsLogEvent", "frmLogEventLst"),
            ConfigFrameOf<TfrmLogAlarm>("tsLogAlarm", "frmLogAlarm"),
            ConfigFrameOf<TfrmCustomNameLst>("tsCustomName", "frmCustomNameLst"),
        };
        // The measurement page: inputs and relays as the type code has them, no lists asked, one LED
        // colour register, the remote control without the breaker and no chart.
        m.Meas.InWindow = true;
        m.Meas.Chart = false;
        m.Meas.AsksAssignments = false;
        m.Meas.KLTypeButton = false;
        // The second register of Appoint.VD, named here on its own.
        m.Meas.VDColourReg = QStringLiteral("UST_VD_Colors");
        m.Meas.TURelaysByDevice = true;
        m.Meas.TUBreaker = false;
        // The oscillograms under W4's rules: the four channels with their factors and ratios, the two
        // low-range voltages left out of the data lines, six channels' calibration read.
        m.Osc.InWindow = true;
        m.Osc.W4Rules = true;
        // The inputs' bits as the template's 44 digital channels.
        m.Osc.BitsApart = true;
        // The first ratio belongs to If1, the second to If2, the third to Uf1 and the fourth to
        // Ush, as the table below spells out.
        m.Osc.RatioRegs = m.KTRegNames;
        m.Osc.Table = {{"If1", "tnOscil_K_I", "UST_ToAI_KT_KttF1"},
                       {"If2", "tnOscil_K_I", "UST_ToAI_KT_KttF2"},
                       {"Uf1", "tnOscil_K_U", "UST_ToAI_KT_KtnF1"},
                       {"Ush", "tnOscil_K_U", "UST_ToAI_KT_KtnSh"}};
        m.Osc.Dropped = {6, 7};
        m.Osc.Calibrations = 6;
        // The journals: the 100-byte alarm record with the date at 13, the mode and acceleration fields
        // named by the code, no computed values and no analog-input journal; the event journal as LNb's.
        m.Log.InWindow = true;
        m.Log.AlarmCalc = false;
        m.Log.AIJournal = false;
        m.Log.AlarmFastList = QStringLiteral("lstAlarmLog_Fast");
        m.Log.AlarmStateList = QStringLiteral("lstAlarmLog_DZ_MTZ");
        m.Log.AlarmFlagsFromFirstByte = true;
        m.Log.AlarmSkipsShort = true;
        // The same seventeen masks in the same order as NameMasks in TablesGHT. They are written
        // out twice, so a new or changed name belongs in both places.
        m.Log.UserNames = LatinNames({"UseNameAlg_DI%|1|44|2", "UseNameAlg_KL%|1|40|2", "UseNameAlg_DF%|1|8",
                                      "UseNameAlg_DZMTZ%|1|8", "UseNameAlg_TO%|1|2", "UseNameAlg_ZN%|1|2",
                                      "UseNameAlg_DgZ%|1|2", "UseNameAlg_LZSh", "UseNameAlg_ACRC%|1|2",
                                      "UseNameAlg_CAPVC%|1|2", "UseNameAlg_UROV%|1|2", "UseNameAlg_KPM",
                                      "UseNameAlg_APV", "UseNameAlg_KRV", "UseNameAlg_BNN", "UseNameAlg_ACR%|1|2",
                                      "UseNameAlg_CAPV%|1|2"});
        m.SettingsFuncs = MakeSettingsGHT();
        m.SettingsNoInfo = "Info not assigned";
        // Captures nothing and creates a new window on each call, passing on the owner it is
        // given.
        m.CreateWindow = [](QObject* Owner, QObject* Info) -> QWidget* { return new TfrmKV610GHT(Owner, Info); };
        m.EmulWindow = &gGHTEmulWindow;
        return m;
    }();
    return model;
}

} // namespace KV610Pattern

namespace KV610Pattern {

// The input, LED, DF and list tables of GHT: 44 inputs, 14 LEDs, the DF page on one inversion register.
TKV610ModelTables TablesGHT()
{
    using B = TKV610Bits;
    // Each call builds a fresh table. MakeSettingsGHT asks for one for the DF page and ModelGHT
    // for another as m.Tables, so changing one copy at run time would not reach the other.
    TKV610ModelTables t;
    t.LedCount = 14;
    // An item has the function's text, the text for its boxes and its masks. The first one joins
    // blocking and acceleration of the eight stages; the others have a single mask each.
    t.InputItems = {
        {1782, 1802, {"UST_DI!_LogUse_BLK_DZMTZ%|1|8", "UST_DI!_LogUse_AcceP_DZMTZ%|1|8"}},
        {1784, 1803, {"UST_DI!_LogUse_BLK_TO%|1|2"}},
        {1786, 1804, {"UST_DI!_LogUse_BLK_ZN%|1|2"}},
        {1788, 1805, {"UST_DI!_LogUse_BLK_DgZ%|1|2"}},
        {1790, 1806, {"UST_DI!_LogUse_BLK_LZSh"}},
        {638, 639, {"UST_DI!_LogUse_BLK_UROV%|1|2"}},
        {1792, 1807, {"UST_DI!_LogUse_BLK_ACRC%|1|2"}},
        {1794, 1808, {"UST_DI!_LogUse_BLK_CAPVC%|1|2"}},
        {1797, 1809, {"UST_DI!_LogUse_BLK_KPM"}},
        {17, 28, {"UST_DI!_LogUse_BLK_CAPV%|1|2"}},
        {636, 637, {"UST_DI!_LogUse_BLK_APV"}},
        {29, 9007, {"UST_DI!_BLTU"}},
    };
    // Put before the short names in LedItems: "APV" stands for "UST_VD_VD!_ON_APV", which must be
    // listed in Appoint.VDToOn.
    t.LedPrefix = "UST_VD_VD!_ON_";
    // Makes two boxes with the same bits of both registers, because start and operation of a stage
    // share a position: pw(8, 9) is bits 8 and 9 of Pusk_PRs_Bs, then of Working_PRs_Bs.
    const auto pw = [](int First, int Last) {
        return std::vector<TKV610BitBox>{{B{"Pusk_PRs_Bs", First, Last}}, {B{"Working_PRs_Bs", First, Last}}};
    };
    // The bits of Working_PRs_Bs from 0 to 28 are divided among the functions without gap or
    // overlap: 0 to 7 for 1782, 8 and 9 for 1784, and so on up to 27 and 28 for 15. Functions from
    // bit 22 on have no start box. The items are not sorted by bit, so a new one needs its range
    // checked against all the others. Inputs count from zero: DI12 is bit 11.
    t.LedItems = {
        {1782, 1867, {{B{"Pusk_PRs_Bs", 0, 7}}, {B{"Working_PRs_Bs", 0, 7}}, {B{"AcceWP_Bs", 0, 7}}}},
        {1784, 1812, pw(8, 9)},
        {1786, 1813, pw(10, 11)},
        {1788, 1868, pw(12, 13)},
        {1790, 1815, pw(14, 14)},
        {638, 667, pw(15, 16)},
        {1792, 1816, pw(17, 18)},
        {1794, 1817, pw(19, 20)},
        {1797, 1818, pw(21, 21)},
        {1800, 1819, {{B{"Working_PRs_Bs", 22, 22}}}},
        {636, 1869, {{B{"Working_PRs_Bs", 24, 24}, B{"APV", 0, 4}}}},
        {21, 1820, {{B{"Working_PRs_Bs", 23, 23}}}},
        {15, 1821, {{B{"Working_PRs_Bs", 27, 28}}}},
        {17, 1822, {{B{"Working_PRs_Bs", 25, 26}}}},
        {7, 48, {{B{"Pusk_DFs", 0, 7}}, {B{"Working_DFs", 0, 7}}}},
        {"DI", 49, {{B{"DIs_Bs", 0, 10}}, {B{"DIs_Bs", 11, 21}}, {B{"DIs_Bs", 22, 32}}, {B{"DIs_Bs", 33, 43}}}},
        {1870, 1274, {{B{"VV", 0, 7}}}},
        {1871, 1872, {{B{"RE_State", 0, 7}, B{"RE_Other", 0, 1}}, {B{"RE_Contr", 0, 7}}}},
        {1825, 1873,
         {{B{"InfoAI_PuskI", 0, 7}},
          {B{"InfoAI_Sens", 0, 7}},
          {B{"InfoAI_VMB", 0, 7}},
          {B{"InfoAI_PoUmin", 0, 7}},
          {B{"InfoAI_Comb", 0, 8}}}},
        {1874, 1874, {{B{"ModeAI_OnMTZ", 0, 7}}}},
    };
    t.DF.Groups = 2;
    t.DF.TabCaption = 162;
    t.DF.InvVS = true;
    t.DF.LabelIds = {166, 7, 167, 7};
    t.DF.Widths[0] = 60;
    t.DF.Widths[1] = 60;
    t.DF.Widths[2] = 80;
    t.DF.Widths[3] = 50;
    t.DF.Widths[4] = 60;
    t.DF.Widths[5] = 50;

    // The counterpart of pw for the event journal, with the register names in full since this
    // table has no prefix.
    const auto pwe = [](int First, int Last) {
        return std::vector<TKV610BitBox>{{B{"UST_LogEV_PAlg_PRs_Bs", First, Last}},
                                         {B{"UST_LogEV_WAlg_PRs_Bs", First, Last}}};
    };
    // A null name carries on the register of the first box, so DI12-22 is bits 11 to 21 of
    // UST_LogEV_DI_Bs. Bits follow the LED layout with one catch: 22 and 23 depend on the
    // register. In PAlg they are the third box of 1788, in WAlg they belong to 1800 and 21. Bit 14
    // is listed under 1829 here, but under 1790 for LEDs and alarms.
    t.Event = {
        {"DI",
         "DI1-11|DI12-22|DI23-33|DI34-44",
         {{B{"UST_LogEV_DI_Bs", 0, 10}}, {B{nullptr, 11, 21}}, {B{nullptr, 22, 32}}, {B{nullptr, 33, 43}}}},
        {"KL",
         "KL1-10|KL11-20|KL21-30|KL31-40",
         {{B{"UST_LogEV_KL_Bs", 0, 9}}, {B{nullptr, 10, 19}}, {B{nullptr, 20, 29}}, {B{nullptr, 30, 39}}}},
        {29, 1844, {{B{"UST_LogEV_TC_Bs", 0, 9}}, {B{nullptr, 10, 19}}, {B{nullptr, 20, 29}}, {B{nullptr, 30, 39}}}},
        {1782, 1845, pwe(0, 7)},
        {1784, 1812, pwe(8, 9)},
        {1786, 1813, pwe(10, 11)},
        {1788,
         1814,
         {{B{"UST_LogEV_PAlg_PRs_Bs", 12, 13}},
          {B{"UST_LogEV_WAlg_PRs_Bs", 12, 13}},
          {B{"UST_LogEV_PAlg_PRs_Bs", 22, 23}}}},
        {1829, 1846, pwe(14, 14)},
        {638, 667, pwe(15, 16)},
        {1792, 1816, pwe(17, 18)},
        {1794, 1817, pwe(19, 20)},
        {1797, 1818, pwe(21, 21)},
        {7, 48, {{B{"UST_LogEV_PAlg_DFs", 0, 7}}, {B{"UST_LogEV_WAlg_DFs", 0, 7}}}},
        {1800, 1819, {{B{"UST_LogEV_WAlg_PRs_Bs", 22, 22}}}},
        {21, 1820, {{B{"UST_LogEV_WAlg_PRs_Bs", 23, 23}}}},
        {636, 985, {{B{"UST_LogEV_WAlg_PRs_Bs", 24, 24}}}},
        {15, 1821, {{B{"UST_LogEV_WAlg_PRs_Bs", 27, 28}}}},
        {17, 1822, {{B{"UST_LogEV_WAlg_PRs_Bs", 25, 26}}}},
        {1825, 1847,
         {{B{"UST_LogEV_InfoAI_PuskI", 0, 7}},
          {B{"UST_LogEV_InfoAI_Sens", 0, 7}},
          {B{"UST_LogEV_InfoAI_VMB", 0, 7}},
          {B{"UST_LogEV_InfoAI_PoUmin", 0, 7}},
          {B{"UST_LogEV_InfoAI_Comb", 0, 8}}}},
        {1848, 1849, {{B{"UST_LogEV_VV", 0, 7}}}},
        {1850, 1851, {{B{"UST_LogEV_RE_State", 0, 7}}, {B{"UST_LogEV_RE_Contr", 0, 7}}, {B{"UST_LogEV_RE_Other", 0, 1}}}},
    };
    // A single box is enough, as the alarm journal's PRs register exists for operation only.
    // fl(1784, 1833, 8, 9) is bits 8 and 9 of it, the same positions as in the LED table.
    const auto fl = [](int Caption, int Boxes, int First, int Last) {
        return TKV610BitItem{Caption, Boxes, {{B{"UST_LogFL_WAlg_PRs_Bs", First, Last}}}};
    };
    // The last two items split the same pair of Lkz registers between them: bits 0 to 7 in the
    // first, 8 and 9 in the second.
    t.Alarm = {
        {7, 9009, {{B{"UST_LogFL_WAlg_DFs", 0, 7}}}},
        fl(1782, 1832, 0, 7),
        fl(1784, 1833, 8, 9),
        fl(1786, 9010, 10, 11),
        fl(1788, 1835, 12, 13),
        fl(1790, 1836, 14, 14),
        fl(638, 9008, 15, 16),
        fl(1792, 1837, 17, 18),
        fl(1794, 1838, 19, 20),
        fl(1797, 1839, 21, 21),
        fl(1800, 1819, 22, 22),
        fl(636, 985, 24, 24),
        fl(21, 1820, 23, 23),
        fl(15, 1821, 27, 28),
        fl(17, 1822, 25, 26),
        {1840, 1841, {{B{"UST_LogFL_Lkz_PAlg", 0, 7}}, {B{"UST_LogFL_Lkz_WAlg", 0, 7}}}},
        {1842, 1843, {{B{"UST_LogFL_Lkz_PAlg", 8, 9}}, {B{"UST_LogFL_Lkz_WAlg", 8, 9}}}},
    };
    // Names below refers to these masks by index, from 0 for the inputs to 16 for CAPV, so new
    // masks are safest to number at the end.
    t.NameMasks = LatinNames({"UseNameAlg_DI%|1|44|2", "UseNameAlg_KL%|1|40|2", "UseNameAlg_DF%|1|8",
                              "UseNameAlg_DZMTZ%|1|8", "UseNameAlg_TO%|1|2", "UseNameAlg_ZN%|1|2",
                              "UseNameAlg_DgZ%|1|2", "UseNameAlg_LZSh", "UseNameAlg_ACRC%|1|2",
                              "UseNameAlg_CAPVC%|1|2", "UseNameAlg_UROV%|1|2", "UseNameAlg_KPM", "UseNameAlg_APV",
                              "UseNameAlg_KRV", "UseNameAlg_BNN", "UseNameAlg_ACR%|1|2", "UseNameAlg_CAPV%|1|2"});
    // The innermost braces hold a mask index and, where the mask is split, the first and last
    // number: {1, 11, 20} is KL11 to KL20 of mask 1. These count from one, unlike the bit ranges
    // in the tables above. An index alone, such as {2}, takes the whole mask. The order of items
    // is free: 638 comes after 1794 although the LED table has it before 1792.
    t.Names = {
        {"DI", "DI1-11|DI12-22|DI23-33|DI34-44", {{{0, 1, 11}}, {{0, 12, 22}}, {{0, 23, 33}}, {{0, 34, 44}}}},
        {"KL", "KL1-10|KL11-20|KL21-30|KL31-40", {{{1, 1, 10}}, {{1, 11, 20}}, {{1, 21, 30}}, {{1, 31, 40}}}},
        {7, 8, {{{2}}}},
        {1782, 1783, {{{3}}}},
        {1784, 1785, {{{4}}}},
        {1786, 1787, {{{5}}}},
        {1788, 1789, {{{6}}}},
        {1790, 1791, {{{7}}}},
        {1792, 1793, {{{8}}}},
        {1794, 1795, {{{9}}}},
        {638, 1796, {{{10}}}},
        {1797, 1798, {{{11}}}},
        {636, 1799, {{{12}}}},
        {1800, 1801, {{{13}}}},
        {21, 22, {{{14}}}},
        {15, 16, {{{15}}}},
        {17, 18, {{{16}}}},
    };
    return t;
}

} // namespace KV610Pattern
