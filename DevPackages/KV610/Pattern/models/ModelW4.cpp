// The record of model KV610-W4: 33 inputs, 30 relays, two setting groups, its ratios and assignment
// tables, the configuration window's fifteen tabs and the frames made so far, in creation order. Model
// W5 (ModelW5.cpp) is this record without the DO, DT and DN protections.

#include "KV610/Pattern/models/ModelW4W5.h"

#include "KV610/Pattern/uKV610LNb_ConfigBasic.h"
#include "KV610/Pattern/uKV610LNb_ConfigDuty.h"
#include "KV610/Pattern/uKV610LNb_ConfigNTZVOV.h"
#include "KV610/Pattern/uKV610W4_BNN1.h"
#include "KV610/Pattern/uKV610W4_BNN2.h"
#include "KV610/Pattern/uKV610W4_ConfigKvit.h"
#include "KV610/Pattern/uKV610W4_ConfigVV.h"
#include "KV610/Pattern/uKV610W4_GroupSettings.h"
#include "KV610/Pattern/uKV610W4_Settings.h"
#include "KV610/Pattern/uKV610LNb_DFSettingsChanel.h"
#include "KV610/Pattern/uKV610LNb_DFSettingsPage.h"
#include "KV610/Pattern/ufrmKV610W4.h"
#include "KV610/Pattern/relays/uKV610LNb_KL.h"
#include "KV610/Pattern/inputs/uKV610LNb_DI.h"
#include "KV610/Pattern/inputs/uKV610LNb_VD.h"
#include "KV610/Pattern/uKV610LNb_CustomNameLst.h"
#include "KV610/Pattern/uKV610LNb_JournalMaskLsts.h"
#include "KV610/Pattern/uKV610LNb_OscillConfLst.h"

#include <algorithm>

namespace KV610Pattern {

namespace {

// QPointer resets itself to null when the widget it watches is destroyed, so a reader finds null
// and not a dangling address. ModelW4 stores the address of this variable in its record, which is
// const once built; through that address the record still leads to a pointer that can change. The
// variable has static storage, so the address stays valid for every copy of the record.
QPointer<QWidget> gW4EmulWindow;

// Builds the register lists as name patterns. A tail such as |1|4 gives the first and last number
// that % stands for, so UST_DI!_LogUse_blocking_MTZ%|1|4 covers MTZ1 to MTZ4 in one entry. The !
// is left in the text, as nothing here fills it in. The ranges have to agree with the stage counts
// in MakeSettingsW4: 4 for MTZ, 3 for KAM and ZNZ, 2 for OBR and ZC, 5 for ZN, 8 for DF.
TKV610AppointTables MakeAppointW4()
{
    TKV610AppointTables t;
    // The DO, DT and DN entries stand alone, without a range, because MakeModelW4W5 removes them
    // for W5 by comparing whole strings. If one is respelled here, it must be respelled there too,
    // or W5 keeps it.
    t.DI = LatinNames({"UST_DI!_LogUse_blocking_MTZ%|1|4", "UST_DI!_LogUse_blocking_KAM%|1|3",
                    "UST_DI!_LogUse_blocking_ZNZ%|1|3", "UST_DI!_LogUse_blocking_OBR%|1|2",
                    "UST_DI!_LogUse_blocking_DO", "UST_DI!_LogUse_blocking_DT", "UST_DI!_LogUse_blocking_DN",
                    "UST_DI!_LogUse_blocking_ZMT", "UST_DI!_LogUse_blocking_ZNR", "UST_DI!_LogUse_blocking_ZN%|1|5",
                    "UST_DI!_LogUse_blocking_ZC%|1|2", "UST_DI!_LogUse_blocking_ZZPBR",
                    "UST_DI!_LogUse_blocking_Overheat", "UST_DI!_LogUse_blocking_ZCP",
                    "UST_DI!_LogUse_blocking_UROV", "UST_DI!_LogUse_blocking_PLS", "UST_DI!_LogUse_blocking_APV",
                    "UST_DI!_LogUse_blocking_RRP", "UST_DI!_BLTU", "UST_DI!_LogUse_AcceP_MTZ%|1|4"});
    // MakeRelayDialogsW4 names these same patterns, range tails included, in the RegNames of its
    // function items. A pattern changed, added or removed here needs the same change there, so
    // that the dialogs and the table speak of the same registers.
    t.KLToOn = LatinNames({"UST_KL!_OnKL_DI%|1|33|2",         "UST_KL!_OnKL_PskDF%|1|8",
                        "UST_KL!_OnKL_RabDF%|1|8",         "UST_KL!_OnKL_AcceWP_MTZ%|1|4",
                        "UST_KL!_OnKL_RabProt_MTZ%|1|4",   "UST_KL!_OnKL_PskProt_MTZ%|1|4",
                        "UST_KL!_OnKL_RabProt_KAM%|1|3",   "UST_KL!_OnKL_PskProt_KAM%|1|3",
                        "UST_KL!_OnKL_RabProt_ZNZ%|1|3",   "UST_KL!_OnKL_PskProt_ZNZ%|1|3",
                        "UST_KL!_OnKL_RabProt_OBR%|1|2",   "UST_KL!_OnKL_PskProt_OBR%|1|2",
                        "UST_KL!_OnKL_RabProt_DO",         "UST_KL!_OnKL_PskProt_DO",
                        "UST_KL!_OnKL_RabProt_DT",         "UST_KL!_OnKL_PskProt_DT",
                        "UST_KL!_OnKL_RabProt_DN",         "UST_KL!_OnKL_PskProt_DN",
                        "UST_KL!_OnKL_RabProt_ZMT",        "UST_KL!_OnKL_PskProt_ZMT",
                        "UST_KL!_OnKL_RabProt_ZNR",        "UST_KL!_OnKL_PskProt_ZNR",
                        "UST_KL!_OnKL_RabProt_ZN%|1|5",    "UST_KL!_OnKL_PskProt_ZN%|1|5",
                        "UST_KL!_OnKL_RabProt_ZC%|1|2",    "UST_KL!_OnKL_PskProt_ZC%|1|2",
                        "UST_KL!_OnKL_RabProt_ZZP",        "UST_KL!_OnKL_RabProt_ZBR",
                        "UST_KL!_OnKL_RabProt_Overheat",   "UST_KL!_OnKL_RabProt_ZCP",
                        "UST_KL!_OnKL_RabProt_UROV",       "UST_KL!_OnKL_RabProt_PLS",
                        "UST_KL!_OnKL_RabProt_APV",        "UST_KL!_OnKL_RabProt_RRP",
                        "UST_KL!_OnKL_PskProt_BNN%|1|2",   "UST_KL!_OnKL_PskProt_OverheatAlarm",
                        "UST_KL!_OnKL_PskProt_IGS",        "UST_KL!_OnKL_PskProt_UROV",
                        "UST_KL!_OnKL_PskProt_PLS",        "UST_KL!_OnKL_PskProt_StartM",
                        "UST_KL!_OnKL_PskProt_WorkM",      "UST_KL!_OnKL_CS_ON",
                        "UST_KL!_OnKL_CS_OFF",             "UST_KL!_OnKL_CS_ErrOFF",
                        "UST_KL!_OnKL_CS_RBM",             "UST_KL!_OnKL_NCEVO",
                        "UST_KL!_LOGIC[2]"});
    // Both registers are bit fields: the logic output items of MakeRelayDialogsW4 divide their
    // bits among the protections.
    t.KLLogicOut = LatinNames({"UST_KL!_LogUse_blocking_Bs", "UST_KL!_LogUse_AcceP_B1"});
    // Entries 3 to 5 of the LOGIC array belong to the reset list, while entry 2 is in KLToOn and
    // has its own dialog item. The array is thus split between two lists and can't be moved as a
    // whole.
    t.KLReset = LatinNames({"UST_KL!_OffKL_DI", "UST_KL!_LOGIC[3]", "UST_KL!_LOGIC[4]", "UST_KL!_LOGIC[5]",
                         "UST_KL!_OffKL_DF[%]|0|7"});
    t.VD = LatinNames({"UST_VDs_ModeVD", "UST_VDs_ColorVD"});
    t.VDReset = LatinNames({"UST_VDs_VD!_OFF_DI", "UST_VDs_VD!_OFF_PuskDF", "UST_VDs_OffKVT", "UST_VDs_OffByOnVV",
                         "UST_VDs_OffByOffVV"});
    // The LED table in TablesW4 refers to these registers by what follows UST_VDs_VD!_ON_, for
    // instance Pusk_PRs_Bs or DIs_B1. An ending renamed here has to be renamed there as well.
    t.VDToOn = LatinNames({"UST_VDs_VD!_ON_DIs_B1", "UST_VDs_VD!_ON_DIs_B2", "UST_VDs_VD!_ON_DIs_B3",
                        "UST_VDs_VD!_ON_DIs_B4", "UST_VDs_VD!_ON_DIs_B5", "UST_VDs_VD!_ON_Pusk_DFs",
                        "UST_VDs_VD!_ON_Pusk_PRs_Bs", "UST_VDs_VD!_ON_Working_DFs", "UST_VDs_VD!_ON_Working_PRs_Bs",
                        "UST_VDs_VD!_ON_AcceWP_B1", "UST_VDs_VD!_ON_VV"});
    t.VV = LatinNames({"UST_CVV_RPV", "UST_CVV_RPO", "UST_CVV_ON_DI", "UST_CVV_ON_Ss", "UST_CVV_OFF_DI",
                    "UST_CVV_OFF_Ss", "UST_CVV_ErrOFF_DI", "UST_CVV_ErrOFF_OnWAlg_DFs",
                    "UST_CVV_ErrOFF_OnWAlg_PRs_Bs"});
    t.LogEvent = LatinNames({"UST_LogEvent_MaskDI", "UST_LogEvent_MaskKL", "UST_LogEvent_MaskPAlg_DFs",
                          "UST_LogEvent_MaskPAlg_PRs_Bs", "UST_LogEvent_MaskAlg_DFs", "UST_LogEvent_MaskAlg_PRs_Bs",
                          "UST_LogEvent_MaskAIInfo_Bs"});
    t.LogAlarm = LatinNames({"UST_LogFl_MaskAlg_DFs", "UST_LogFl_MaskAlg_PRs_Bs"});
    t.OScillConfig = LatinNames({"UST_OSC_StOnDI", "UST_OSC_StOnPAlg_DFs", "UST_OSC_StOnPAlg_PRs_Bs",
                              "UST_OSC_StOnWAlg_DFs", "UST_OSC_StOnWAlg_PRs_Bs", "UST_OSC_TZAP"});
    // From CPU firmware 1.01; before the version is known it is 0 and the table has six entries.
    t.OScillConfigNewer = QStringLiteral("UST_ResolutionTC[1]");
    // The version is counted in hundredths, so 1.01 is 101 and the first one above this limit. The
    // extra register then becomes the seventh entry of the table, the number that OscillFull in
    // TablesW4 is set to.
    t.OScillNewerAfter = 100;
    t.OScillNeedsVersion = false;

    t.DIChannels = 33;
    t.KLChannels = 30;
    t.ReadBack = TKV610AppointTables::TReadBack::ByTypes;
    // After the group: the registers naming an input, the active group's DF signals and their inversion
    // words of all eight DFs (the relays' read asks the same eight).
    t.GlobalDI = LatinNames({"UST_KVT_Input", "UST_NextMenuInput", "UST_CGroup_GRP", "UST_CGroup_Inp_A",
                          "UST_CGroup_Inp_B", "UST_CGroup_Inp_C", "UST_CGroup_Inp_D", "UST_CVV_ErrOFF_DI",
                          "UST_CVV_OFF_DI", "UST_CVV_ON_DI", "UST_CVV_ON_fLockDI", "UST_CVV_ON_sLockDI",
                          "UST_CVV_RPV", "UST_OSC_StOnDI", "UST_CGroup_GRP", "UST_KL%_OffKL_DI|1|40|2",
                          "UST_ToAI_BNN%_DI|1|2", "UST_VDs_VD%_OFF_DI|1|16|2", "UST_GRP!_DF%_not|1|8",
                          "UST_GRP!_ACHR%_ACHRDI|1|2", "UST_GRP!_DF%_VS01|1|8", "UST_GRP!_DF%_VS02|1|8",
                          "UST_GRP!_DF%_VS03|1|8", "UST_GRP!_DF%_VS04|1|8"});
    // Only %1 is a place marker for arg(); the % before _VS is followed by no digit, so it
    // survives as the DF number of the pattern. With vs = 9 the width of 2 and the fill character
    // 0 give UST_GRP!_DF%_VS09|1|8, and the loop ends with VS16. Without the padding the first
    // name would read VS9, unlike the two-digit VS01 to VS04 of GlobalDI.
    for (int vs = 9; vs <= 16; ++vs)
        t.GlobalKLDF << QStringLiteral("UST_GRP!_DF%_VS%1|1|8").arg(vs, 2, 10, QChar(u'0'));
    t.GlobalKLDF << QStringLiteral("UST_GRP!_DF%_not|1|8");
    return t;
}

// Describes one protection function. C and P are its channel and page classes; they are fixed at
// compile time inside the two lambdas, so functions with unrelated classes fit into one list of
// TKV610SettingsFunc. Nothing is constructed here: a channel or page comes into being when its
// lambda is called with an owner.
template <class C, class P>
TKV610SettingsFunc W4Func(const char* Name, int ListId, int TabId, int Stages, QStringList Masks)
{
    TKV610SettingsFunc f;
    f.Name = Name;
    f.Stages = Stages;
    f.ListCaptionId = ListId;
    f.TabCaptionId = TabId;
    f.Masks = std::move(Masks);
    // The lambda captures nothing and gets the masks as an argument, so it doesn't depend on the
    // parameter Masks, which has been moved from by now. SetMasks runs before the channel is
    // returned, so a caller never receives one without its masks. The explicit return type
    // converts C* to the base pointer that the record's signature asks for.
    f.CreateChanel = [](QObject* Owner, const QStringList& M) -> TfrmSettingsChanel* {
        auto* c = new C(Owner);
        c->SetMasks(M);
        return c;
    };
    f.CreatePage = [](QObject* Owner) -> TfrmSettingsPage* { return new P(Owner); };
    return f;
}

// Prefix followed by each ending, in order.
QStringList W4Masks(const char* Prefix, std::initializer_list<const char*> Endings)
{
    // The % of a staged prefix is kept as it is: UST_GRP!_ToAI_MTZ%_ with Tsr gives
    // UST_GRP!_ToAI_MTZ%_Tsr. No range is appended, unlike in the assignment tables, since the
    // number of stages travels separately in TKV610SettingsFunc::Stages.
    QStringList out;
    for (const char* e : Endings)
        out << QString::fromLatin1(Prefix) + QString::fromLatin1(e);
    return out;
}

// The relay dialogs' items: what switches a relay on (start box before operate box), the logic outputs by
// bit of the relay's blocking register; DO, DT and DN only in W4.
TKV610RelayDialogs MakeRelayDialogsW4(bool WithDODTDN)
{
    // FunctionItems and LogicOutItems are filled in turn, and the push order is the order of the
    // items. The caption numbers are shared with the other tables of this model: 618 is the MTZ
    // item here, in TablesW4 and in MakeSettingsW4.
    TKV610RelayDialogs d;
    d.FunctionTitleId = 40;
    d.LogicOutTitleId = 67;
    d.CopyLabelId = 70;
    const auto k = [](const char* Mask) { return QString::fromLatin1("UST_KL!_OnKL_") + QString::fromLatin1(Mask); };
    // Each box one mask, in the box order; the register list in the table's order.
    const auto item = [&](int Caption, int Groups, std::initializer_list<const char*> Names,
                          std::initializer_list<const char*> Boxes) {
        // Names and Boxes may hold the same masks in a different order, and both orders count. For
        // MTZ the registers run AcceWP, RabProt, PskProt, while the boxes run PskProt, RabProt,
        // AcceWP. Don't derive one list from the other.
        TKV610RelayItem i;
        i.CaptionId = Caption;
        i.GroupCaptionId = Groups;
        for (const char* n : Names) i.RegNames << k(n);
        for (const char* b : Boxes) i.Boxes << QStringList{k(b)};
        return i;
    };
    auto& f = d.FunctionItems;
    f.push_back(item(618, 2994, {"AcceWP_MTZ%|1|4", "RabProt_MTZ%|1|4", "PskProt_MTZ%|1|4"},
                     {"PskProt_MTZ%|1|4", "RabProt_MTZ%|1|4", "AcceWP_MTZ%|1|4"}));
    f.push_back(item(2963, 2995, {"RabProt_KAM%|1|3", "PskProt_KAM%|1|3"}, {"PskProt_KAM%|1|3", "RabProt_KAM%|1|3"}));
    f.push_back(item(13, 43, {"RabProt_ZNZ%|1|3", "PskProt_ZNZ%|1|3"}, {"PskProt_ZNZ%|1|3", "RabProt_ZNZ%|1|3"}));
    f.push_back(item(19, 46, {"RabProt_OBR%|1|2", "PskProt_OBR%|1|2"}, {"PskProt_OBR%|1|2", "RabProt_OBR%|1|2"}));
    // W5 skips these items at the source, so this function needs no later DropDODTDN as the tables
    // do.
    if (WithDODTDN) {
        f.push_back(item(623, 660, {"RabProt_DO", "PskProt_DO"}, {"PskProt_DO", "RabProt_DO"}));
        f.push_back(item(625, 661, {"RabProt_DT", "PskProt_DT"}, {"PskProt_DT", "RabProt_DT"}));
        f.push_back(item(627, 662, {"RabProt_DN", "PskProt_DN"}, {"PskProt_DN", "RabProt_DN"}));
    }
    f.push_back(item(2965, 2996, {"RabProt_ZMT", "PskProt_ZMT"}, {"PskProt_ZMT", "RabProt_ZMT"}));
    f.push_back(item(2967, 2997, {"RabProt_ZNR", "PskProt_ZNR"}, {"PskProt_ZNR", "RabProt_ZNR"}));
    f.push_back(item(1786, 1813, {"RabProt_ZN%|1|5", "PskProt_ZN%|1|5"}, {"PskProt_ZN%|1|5", "RabProt_ZN%|1|5"}));
    f.push_back(item(2969, 2998, {"RabProt_ZC%|1|2", "PskProt_ZC%|1|2"}, {"PskProt_ZC%|1|2", "RabProt_ZC%|1|2"}));
    f.push_back(item(2999, 3000, {"RabProt_Overheat", "PskProt_OverheatAlarm"}, {"PskProt_OverheatAlarm", "RabProt_Overheat"}));
    f.push_back(item(2971, 3001, {"RabProt_ZZP"}, {"RabProt_ZZP"}));
    f.push_back(item(2973, 3002, {"RabProt_ZBR"}, {"RabProt_ZBR"}));
    f.push_back(item(2990, 3003, {"RabProt_ZCP"}, {"RabProt_ZCP"}));
    f.push_back(item(638, 667, {"RabProt_UROV", "PskProt_UROV"}, {"PskProt_UROV", "RabProt_UROV"}));
    f.push_back(item(2979, 3004, {"RabProt_PLS", "PskProt_PLS"}, {"PskProt_PLS", "RabProt_PLS"}));
    f.push_back(item(636, 985, {"RabProt_APV"}, {"RabProt_APV"}));
    f.push_back(item(3005, 3006, {"RabProt_RRP"}, {"RabProt_RRP"}));
    f.push_back(item(7, 48, {"PskDF%|1|8", "RabDF%|1|8"}, {"PskDF%|1|8", "RabDF%|1|8"}));
    f.push_back(item(21, 1365, {"PskProt_BNN%|1|2"}, {"PskProt_BNN%|1|2"}));
    f.push_back(item(3007, 3007, {"PskProt_IGS"}, {"PskProt_IGS"}));
    f.push_back(item(3008, 3009, {"PskProt_StartM", "PskProt_WorkM"}, {"PskProt_StartM", "PskProt_WorkM"}));
    // The helper makes one box for each mask, but these four registers share a single box. The
    // item is therefore created with no boxes and gets one list of four masks afterwards.
    TKV610RelayItem cs = item(645, 645, {"CS_ON", "CS_OFF", "CS_ErrOFF", "CS_RBM"}, {});
    cs.Boxes << QStringList{k("CS_ON"), k("CS_OFF"), k("CS_ErrOFF"), k("CS_RBM")};
    f.push_back(cs);
    f.push_back(item(642, 3010, {"NCEVO"}, {"NCEVO"}));
    // One register pattern for 33 inputs is shown in three boxes of eleven: 1 to 11, 12 to 22 and
    // 23 to 33. Caption number 0 goes with the literal text DI set below. The three ranges
    // together must cover the range in the register name without gap or overlap.
    TKV610RelayItem di = item(0, 3011, {"DI%|1|33|2"}, {"DI%|1|11|2", "DI%|12|22|2", "DI%|23|33|2"});
    di.Literal = "DI";
    f.push_back(di);
    // This register doesn't begin with UST_KL!_OnKL_, which the helper puts before every name, so
    // the item is filled in by hand.
    TKV610RelayItem tu;
    tu.CaptionId = 29;
    tu.GroupCaptionId = 3012;
    tu.RegNames << QStringLiteral("UST_KL!_LOGIC[2]");
    tu.Boxes << QStringList{QStringLiteral("UST_KL!_LOGIC[2]")};
    f.push_back(tu);

    const QString blocking = QStringLiteral("UST_KL!_LogUse_blocking_Bs");
    // An item over bits First to Last of the blocking register. The arg() calls apply to the
    // literal before it is joined to the name, and the % in [%] is no place marker. Bits 4 to 6
    // give UST_KL!_LogUse_blocking_Bs[%]|4|6; a single bit such as 12 gives
    // UST_KL!_LogUse_blocking_Bs[12] with no range.
    const auto bits = [&](int Caption, int Groups, int First, int Last) {
        TKV610RelayItem i;
        i.CaptionId = Caption;
        i.GroupCaptionId = Groups;
        i.RegNames << blocking;
        i.Boxes << QStringList{First == Last ? blocking + QStringLiteral("[%1]").arg(First)
                                             : blocking + QStringLiteral("[%]|%1|%2").arg(First).arg(Last)};
        return i;
    };
    auto& o = d.LogicOutItems;
    // MTZ is the one logic output item with a second register: bits 0 to 3 of the blocking
    // register fill the first box, the same bits of UST_KL!_LogUse_AcceP_B1 the second.
    TKV610RelayItem mtz = bits(618, 632, 0, 3);
    mtz.RegNames << QStringLiteral("UST_KL!_LogUse_AcceP_B1");
    mtz.Boxes << QStringList{QStringLiteral("UST_KL!_LogUse_AcceP_B1[%]|0|3")};
    o.push_back(mtz);
    o.push_back(bits(2963, 2983, 4, 6));
    o.push_back(bits(13, 26, 7, 9));
    o.push_back(bits(19, 25, 10, 11));
    // Leaving these out for W5 doesn't move the other bits: caption 2965 is bit 15 in both models.
    // The bit numbers are positions in the register and must not be closed up.
    if (WithDODTDN) {
        o.push_back(bits(623, 629, 12, 12));
        o.push_back(bits(625, 630, 13, 13));
        o.push_back(bits(627, 631, 14, 14));
    }
    o.push_back(bits(2965, 2984, 15, 15));
    o.push_back(bits(2967, 2985, 16, 16));
    o.push_back(bits(1786, 1804, 17, 21));
    o.push_back(bits(2969, 2986, 22, 23));
    // Bit 24 serves the item that the input table ties to the joint register
    // LogUse_blocking_ZZPBR. No item covers bit 25, and the next one starts at 26. In the
    // operation registers, by contrast, bits 24 and 25 belong to two separate items.
    o.push_back(bits(2987, 2988, 24, 24));
    o.push_back(bits(2975, 3013, 26, 26));
    o.push_back(bits(2990, 2991, 27, 27));
    o.push_back(bits(638, 639, 28, 28));
    o.push_back(bits(2979, 2992, 29, 29));
    o.push_back(bits(636, 637, 30, 30));
    o.push_back(bits(2981, 2993, 31, 31));
    return d;
}

// The bar separates the captions of the three boxes, one for each. These texts have to match the
// bit ranges from ThreeBoxes and the name ranges in TablesW4: eleven inputs or ten relays to a
// box.
constexpr const char* cDIRanges = "DI1-11|DI12-22|DI23-33";
constexpr const char* cKLRanges = "KL1-10|KL11-20|KL21-30";

// Drops the DO, DT and DN items, which W5 lacks.
template <class I> void DropDODTDN(std::vector<I>& Items)
{
    const auto dodtdn = [](const I& Item) {
        return Item.Caption.Id == 623 || Item.Caption.Id == 625 || Item.Caption.Id == 627;
    };
    Items.erase(std::remove_if(Items.begin(), Items.end(), dodtdn), Items.end());
}

// The protection rows shared by the oscillograph list and the event mask: caption, group caption, and the
// bits of the pick-up and operation registers (-1: no box on that register).
struct TProtRow
{
    // The two ranges are kept apart because a bit number can mean different things in the two
    // registers. Both ends are inclusive, and a single bit has equal ends. ProtItems tests just
    // the From fields for a negative value, so -1 there is what suppresses a box.
    int Caption, Groups, PFrom, PTo, WFrom, WTo;
};
const std::vector<TProtRow>& ProtRows()
{
    // Up to bit 23, and at 26, 28 and 29, both registers agree. Elsewhere they differ: bits 24 and
    // 25 are caption 21 on pick-up but 2971 and 2973 on operation; bit 27 is 3023 or 2990; bits 30
    // and 31 are both 167 on pick-up but 636 and 2981 on operation. Taken together, the rows use
    // each of the 32 bits once for each register, which an edit should preserve.
    static const std::vector<TProtRow> rows{
        {618, 663, 0, 3, 0, 3},       {2963, 2995, 4, 6, 4, 6},    {13, 43, 7, 9, 7, 9},
        {19, 46, 10, 11, 10, 11},     {623, 660, 12, 12, 12, 12},  {625, 661, 13, 13, 13, 13},
        {627, 662, 14, 14, 14, 14},   {2965, 2996, 15, 15, 15, 15}, {2967, 2997, 16, 16, 16, 16},
        {1786, 1813, 17, 21, 17, 21}, {2969, 2998, 22, 23, 22, 23}, {21, 1365, 24, 25, -1, -1},
        {2975, 3022, 26, 26, 26, 26}, {3023, 3024, 27, 27, -1, -1}, {638, 667, 28, 28, 28, 28},
        {2979, 3004, 29, 29, 29, 29}, {167, 3025, 30, 31, -1, -1},  {2971, 3001, -1, -1, 24, 24},
        {2973, 3002, -1, -1, 25, 25}, {2990, 3003, -1, -1, 27, 27}, {636, 985, -1, -1, 30, 30},
        {2981, 3021, -1, -1, 31, 31},
    };
    return rows;
}

// The protection items over the pick-up register P and the operation register W; the row of caption 167
// shows its two bits in two boxes.
std::vector<TKV610BitItem> ProtItems(const char* P, const char* W)
{
    // Turns each row into an item with the pick-up boxes first and the operation box after them.
    // The row {618, 663, 0, 3, 0, 3} yields two boxes, bits 0-3 of P and bits 0-3 of W; the row of
    // caption 21 yields just the one on P, as its WFrom is -1.
    std::vector<TKV610BitItem> items;
    for (const TProtRow& r : ProtRows()) {
        TKV610BitItem i{r.Caption, r.Groups, {}};
        if (r.PFrom >= 0) {
            // Bits 30 and 31 become the boxes 30-30 and 31-31. The general branch would put both
            // into a single box.
            if (r.Caption == 167)
                for (int b = r.PFrom; b <= r.PTo; ++b) i.Groups.push_back({{P, b, b}});
            else
                i.Groups.push_back({{P, r.PFrom, r.PTo}});
        }
        if (r.WFrom >= 0) i.Groups.push_back({{W, r.WFrom, r.WTo}});
        items.push_back(std::move(i));
    }
    return items;
}

// Three boxes of the register's bits: 0-10, 11-21, 22-32 (Step 11) or 0-9, 10-19, 20-29 (Step 10).
std::vector<TKV610BitBox> ThreeBoxes(const char* Reg, int Step)
{
    std::vector<TKV610BitBox> boxes;
    // Bits count from 0 while the captions count from 1, so with Step 11 the second box holds bits
    // 11 to 21 under the caption DI12-22. The last bit is (k + 1) * Step - 1, as both ends are
    // inclusive.
    for (int k = 0; k < 3; ++k) boxes.push_back({{Reg, k * Step, (k + 1) * Step - 1}});
    return boxes;
}

// The input, LED, DF and list tables of W4, by numbered texts; W5 drops the input and list items of DO,
// DT and DN (its LED list keeps them).
TKV610ModelTables TablesW4(bool WithDODTDN)
{
    using B = TKV610Bits;
    // The tables are first filled for W4 in full and reduced at the end for W5. That keeps the bit
    // numbers and name indexes the same for both models.
    TKV610ModelTables t;
    t.NumberedInputFrame = true;
    const auto di = [](int Caption, int Groups, std::initializer_list<const char*> Endings) {
        // Each ending gets the prefix UST_DI!_, which makes the masks equal to the entries of the
        // DI list in MakeAppointW4. The first item has two masks, for blocking and for
        // acceleration, and the others one.
        TKV610InputItem i{Caption, Groups, {}};
        for (const char* e : Endings) i.Masks << QStringLiteral("UST_DI!_") + QLatin1String(e);
        return i;
    };
    t.InputItems = {
        di(618, 632, {"LogUse_blocking_MTZ%|1|4", "LogUse_AcceP_MTZ%|1|4"}),
        di(2963, 2983, {"LogUse_blocking_KAM%|1|3"}), di(13, 26, {"LogUse_blocking_ZNZ%|1|3"}),
        di(19, 25, {"LogUse_blocking_OBR%|1|2"}),     di(623, 629, {"LogUse_blocking_DO"}),
        di(625, 630, {"LogUse_blocking_DT"}),         di(627, 631, {"LogUse_blocking_DN"}),
        di(2965, 2984, {"LogUse_blocking_ZMT"}),      di(2967, 2985, {"LogUse_blocking_ZNR"}),
        di(1786, 1804, {"LogUse_blocking_ZN%|1|5"}),  di(2969, 2986, {"LogUse_blocking_ZC%|1|2"}),
        di(2987, 2988, {"LogUse_blocking_ZZPBR"}),    di(2975, 2989, {"LogUse_blocking_Overheat"}),
        di(2990, 2991, {"LogUse_blocking_ZCP"}),      di(638, 639, {"LogUse_blocking_UROV"}),
        di(2979, 2992, {"LogUse_blocking_PLS"}),      di(636, 637, {"LogUse_blocking_APV"}),
        di(2981, 2993, {"LogUse_blocking_RRP"}),      di(29, 30, {"BLTU"}),
    };

    // The LED items over the model's switch-on registers, bits a-b of each named one, one box each.
    const auto vd = [](int Caption, int Groups, std::initializer_list<const char*> Regs, int From, int To) {
        // Every register gets a box of its own with the same bit range, so {p, w} at 4 to 6 makes
        // two boxes of three bits. Items whose ranges differ between registers, or that join two
        // registers in one box, can't be made this way and are written out in the table.
        TKV610BitItem i{Caption, Groups, {}};
        for (const char* r : Regs) i.Groups.push_back({{r, From, To}});
        return i;
    };
    // Pick-up and operation registers of the LEDs, by the ending used in VDToOn. They follow the
    // bit layout of ProtRows: caption 21 is bits 24 and 25 of p, while 2971 and 2973 are bits 24
    // and 25 of w.
    const char* const p = "Pusk_PRs_Bs";
    const char* const w = "Working_PRs_Bs";
    // The inputs lie in registers of eight bits, so input n is bit (n - 1) % 8 of DIs_B with the
    // number (n - 1) / 8 + 1. Input 11 is bit 2 of DIs_B2 and ends the first box, input 12 is bit
    // 3 and opens the second, and input 33 is bit 0 of DIs_B5. Bit 1 of that last register is no
    // input but the item of caption 642. Item 3029 joins bit 26 of both registers in one box,
    // where vd would make two.
    t.LedItems = {
        vd(618, 3027, {p, w, "AcceWP_B1"}, 0, 3),
        vd(2963, 2995, {p, w}, 4, 6),   vd(13, 43, {p, w}, 7, 9),       vd(623, 660, {p, w}, 12, 12),
        vd(625, 661, {p, w}, 13, 13),   vd(627, 662, {p, w}, 14, 14),   vd(2965, 2996, {p, w}, 15, 15),
        vd(19, 46, {p, w}, 10, 11),     vd(2967, 2997, {p, w}, 16, 16), vd(1786, 1813, {p, w}, 17, 21),
        vd(2969, 2998, {p, w}, 22, 23), vd(2979, 3004, {p, w}, 29, 29), vd(2981, 3021, {w}, 31, 31),
        vd(2990, 3003, {w}, 27, 27),    vd(2971, 3001, {w}, 24, 24),    vd(2973, 3001, {w}, 25, 25),
        vd(21, 1365, {p}, 24, 25),      vd(3023, 3024, {p}, 27, 27),    vd(638, 667, {p, w}, 28, 28),
        vd(636, 985, {w}, 30, 30),      vd(7, 48, {"Pusk_DFs", "Working_DFs"}, 0, 7),
        vd(2479, 3028, {"VV"}, 0, 3),
        {3029, 3030, {{B{p, 26, 26}, B{w, 26, 26}}}},
        // The 33 inputs in three boxes of eleven, their bits captioned by the inputs' names.
        {"DI",
         3011,
         {{B{"DIs_B1", 0, 7}, B{"DIs_B2", 0, 2}},
          {B{"DIs_B2", 3, 7}, B{"DIs_B3", 0, 5}},
          {B{"DIs_B3", 6, 7}, B{"DIs_B4", 0, 7}, B{"DIs_B5", 0, 0}}}},
        {642, 3010, {{B{"DIs_B5", 1, 1}}}, true},
        {3031, 640, {{B{p, 30, 30}}, {B{p, 31, 31}}}},
    };
    t.LedCopyLabel = 85;
    t.LedFunctionButton = 86;
    t.LedFunctionTitle = 89;
    t.DF.LabelIds = {166, 7, 167, 7};

    // A: oscillograph start; every item records for the time of UST_OSC_TZAP, the telecontrol item from
    // the table's seventh entry on.
    t.Oscill = {{"DI", cDIRanges, ThreeBoxes("UST_OSC_StOnDI", 11)},
                {7, 48, {{B{"UST_OSC_StOnPAlg_DFs", 0, 7}}, {B{"UST_OSC_StOnWAlg_DFs", 0, 7}}}}};
    // ProtItems returns a fresh vector that lives until the loop ends, so its items can be moved
    // out; the shared rows behind it stay untouched.
    for (TKV610BitItem& i : ProtItems("UST_OSC_StOnPAlg_PRs_Bs", "UST_OSC_StOnWAlg_PRs_Bs"))
        t.Oscill.push_back(std::move(i));
    t.Oscill.push_back({29, 29, {{B{"UST_ResolutionTC[1]"}}}});
    // The six entries of OScillConfig plus OScillConfigNewer make seven. With a shorter table the
    // register of the item pushed last isn't in it.
    t.OscillFull = 7;

    // B: the event journal.
    t.Event = {{"DI", cDIRanges, ThreeBoxes("UST_LogEvent_MaskDI", 11)},
               {"KL", cKLRanges, ThreeBoxes("UST_LogEvent_MaskKL", 10)},
               {7, 48, {{B{"UST_LogEvent_MaskPAlg_DFs", 0, 7}}, {B{"UST_LogEvent_MaskAlg_DFs", 0, 7}}}}};
    for (TKV610BitItem& i : ProtItems("UST_LogEvent_MaskPAlg_PRs_Bs", "UST_LogEvent_MaskAlg_PRs_Bs"))
        t.Event.push_back(std::move(i));
    t.Event.push_back({3026, 824, {{B{"UST_LogEvent_MaskAIInfo_Bs", 0, 2}}}});

    // C: the alarm journal, one box each.
    const auto alarm = [](int Caption, int Groups, int From, int To) {
        // This journal has operation bits alone and its own group captions, so the items are not
        // taken from ProtItems. The bit numbers are still those of the operation column of
        // ProtRows, and both tables must change together.
        return TKV610BitItem{Caption, Groups, {{B{"UST_LogFl_MaskAlg_PRs_Bs", From, To}}}};
    };
    t.Alarm = {
        alarm(618, 651, 0, 3),     alarm(2963, 3014, 4, 6),   alarm(13, 3015, 7, 9),
        {7, 1831, {{B{"UST_LogFl_MaskAlg_DFs", 0, 7}}}},
        alarm(19, 654, 10, 11),    alarm(623, 648, 12, 12),   alarm(625, 649, 13, 13),
        alarm(627, 650, 14, 14),   alarm(2965, 3016, 15, 15), alarm(2967, 3017, 16, 16),
        alarm(1786, 1834, 17, 21), alarm(2969, 3018, 22, 23), alarm(2971, 3001, 24, 24),
        alarm(2973, 3002, 25, 25), alarm(2975, 3019, 26, 26), alarm(2990, 3003, 27, 27),
        alarm(638, 656, 28, 28),   alarm(2979, 3020, 29, 29), alarm(636, 985, 30, 30),
        alarm(2981, 3021, 31, 31),
    };

    // D: the user-defined names; the journals and COMTRADE files name all 24 masks, DO, DT and DN too.
    t.NameMasks = LatinNames(
        {"UseNameAlg_DI%|1|33|2", "UseNameAlg_KL%|1|30|2", "UseNameAlg_DF%|1|8", "UseNameAlg_MTZ%|1|4",
         "UseNameAlg_KAM%|1|3", "UseNameAlg_ZNZ%|1|3", "UseNameAlg_OBR%|1|2", "UseNameAlg_DO", "UseNameAlg_DT",
         "UseNameAlg_DN", "UseNameAlg_ZMT", "UseNameAlg_ZNR", "UseNameAlg_ZN%|1|5", "UseNameAlg_ZC%|1|2",
         "UseNameAlg_ZZP", "UseNameAlg_ZBR", "UseNameAlg_Overheat", "UseNameAlg_ZCP", "UseNameAlg_UROV",
         "UseNameAlg_PLS", "UseNameAlg_APV", "UseNameAlg_RRP", "SET_LINK", "SET_STATION"});
    // Mask from 1, all its names.
    const auto names = [](int Caption, int Groups, int Mask) {
        // The name items address NameMasks by position. Callers count from 1 and the stored index
        // from 0: names(618, 10, 4) refers to index 3, UseNameAlg_MTZ%|1|4. Inserting a mask in
        // the middle of NameMasks shifts every later index, here and in the items written out
        // below.
        return TKV610NameItem{Caption, Groups, {{{Mask - 1}}}};
    };
    // Written-out entries hold the index from 0 directly, followed by a first and last number
    // where one mask is split: {0, 12, 22} is the names 12 to 22 of the DI mask. The first item
    // takes indexes 22 and 23, SET_LINK and SET_STATION, in two boxes.
    t.Names = {
        {616, 617, {{{22}, {23}}}},
        {"DI", cDIRanges, {{{0, 1, 11}}, {{0, 12, 22}}, {{0, 23, 33}}}},
        {"KL", cKLRanges, {{{1, 1, 10}}, {{1, 11, 20}}, {{1, 21, 30}}}},
        names(7, 8, 3),        names(618, 10, 4),     names(2963, 2964, 5),  names(13, 14, 6),
        names(19, 20, 7),      names(623, 624, 8),    names(625, 626, 9),    names(627, 628, 10),
        names(2965, 2966, 11), names(2967, 2968, 12), names(1786, 1787, 13), names(2969, 2970, 14),
        names(2971, 2972, 15), names(2973, 2974, 16), names(2975, 2976, 17), names(2977, 2978, 18),
        names(638, 2447, 19),  names(2979, 2980, 20), names(636, 2452, 21),  names(2981, 2982, 22),
    };
    // Just the items are dropped. NameMasks keeps its 24 entries, because the remaining items find
    // their names by index; without DO, DT and DN, caption 2965 would reach three places too far
    // with its index 10.
    if (!WithDODTDN) {
        DropDODTDN(t.InputItems);
        DropDODTDN(t.Oscill);
        DropDODTDN(t.Event);
        DropDODTDN(t.Alarm);
        DropDODTDN(t.Names);
    }
    return t;
}

// The protection functions in list order with their list and tab caption texts and stages; DO, DT and
// DN only in W4.
std::vector<TKV610SettingsFunc> MakeSettingsW4(bool WithDODTDN)
{
    // In each call the three numbers after the name are the list caption, the tab caption and the
    // stage count. Functions with more than one stage have a % in their register prefix and those
    // with one stage have none, so the count and the prefix must be changed together. The masks
    // keep the listed order, which isn't sorted: Mode[1] of MTZ comes after TsrOU.
    std::vector<TKV610SettingsFunc> f;
    f.push_back(W4Func<KV610W4::TfrmMTZSettingsChanel, KV610W4::TfrmMTZSettingsPage>(
        "MTZ", 618, 732, 4,
        W4Masks("UST_GRP!_ToAI_MTZ%_", {"Mode[0]", "Imtz", "Tsr", "TMode", "Mode[4]", "Tvau", "Tau", "TsrOU", "Mode[1]",
                                         "Fms", "Fw", "Mode[2]", "BlocBNN", "BlocU", "BlocKAM", "Mode[3]"})));
    f.push_back(W4Func<KV610W4::TfrmKAMSettingsChanel, KV610W4::TfrmKAMSettingsPage>(
        "KAM", 2963, 3037, 3,
        W4Masks("UST_GRP!_ToAI_KAM%_",
                {"Mode[0]", "NAPR", "Tsr", "Pub", "Kub", "Plb", "Klb", "Pmin", "Mode[1]", "Mode[2]"})));
    // The name of a function doesn't always occur in its registers: ZVC uses those of PLS, TZ
    // those of TZP, IPD those of ISM and OBV those of RRP. Never build a register name from Name.
    f.push_back(W4Func<KV610W4::TfrmZVCSettingsChanel, KV610W4::TfrmZVCSettingsPage>(
        "ZVC", 2979, 3042, 1, W4Masks("UST_GRP!_ToAI_PLS_", {"Mode", "T", "CosFiL", "CosFiC", "BlocRPO"})));
    f.push_back(W4Func<KV610W4::TfrmZNZSettingsChanel, KV610W4::TfrmZNZSettingsPage>(
        "ZNZ", 13, 170, 3,
        W4Masks("UST_GRP!_ToAI_ZNZ%_",
                {"Mode[0]", "Mode[1]", "Mode[2]", "Tsr", "Iy", "Uy", "Uy0", "Fms", "Fw", "BlocBNN"})));
    // The position matters as well: in W4 these three come between ZNZ and ZMT, and in W5 the list
    // closes up around them.
    if (WithDODTDN) {
        f.push_back(W4Func<KV610W4::TfrmDOSettingsChanel, KV610W4::TfrmDOSettingsPage>(
            "DO", 623, 3034, 1, W4Masks("UST_GRP!_ToAI_DO_", {"Mode[0]", "Tsr", "Ido", "BlocDN"})));
        f.push_back(W4Func<KV610W4::TfrmDTSettingsChanel, KV610W4::TfrmDTSettingsPage>(
            "DT", 625, 3035, 1,
            W4Masks("UST_GRP!_ToAI_DT_", {"Mode[0]", "Tsr", "Idt0", "It0", "It_bnd", "Kt", "Kn", "Kk", "BlocDN"})));
        f.push_back(W4Func<KV610W4::TfrmDNSettingsChanel, KV610W4::TfrmDNSettingsPage>(
            "DN", 627, 627, 1, W4Masks("UST_GRP!_ToAI_DN_", {"Mode[0]", "Tsr", "Idn"})));
    }
    f.push_back(W4Func<KV610W4::TfrmZMTSettingsChanel, KV610W4::TfrmZMTSettingsPage>(
        "ZMT", 2965, 2965, 1,
        W4Masks("UST_GRP!_ToAI_ZMT_", {"Mode[0]", "Tsr", "IyL", "IyU", "Klb", "Kub", "Mode[1]"})));
    f.push_back(W4Func<KV610W4::TfrmOBRSettingsChanel, KV610W4::TfrmOBRSettingsPage>(
        "OBR", 19, 168, 2, W4Masks("UST_GRP!_ToAI_OBR%_", {"On", "Mode", "Tsr", "Iobr", "I2divI1"})));
    f.push_back(W4Func<KV610W4::TfrmZNRSettingsChanel, KV610W4::TfrmZNRSettingsPage>(
        "ZNR", 2967, 2967, 1, W4Masks("UST_GRP!_ToAI_ZNR_", {"Mode[0]", "divI", "Tsr", "IyL", "K", "Mode[1]"})));
    f.push_back(W4Func<KV610W4::TfrmZNSettingsChanel, KV610W4::TfrmZNSettingsPage>(
        "ZN", 1786, 1414, 5, W4Masks("UST_GRP!_ToAI_ZN%_", {"Mode", "Tsr", "U", "BF[0]", "BF[1]"})));
    f.push_back(W4Func<KV610W4::TfrmZCSettingsChanel, KV610W4::TfrmZCSettingsPage>(
        "ZC", 2969, 3041, 2, W4Masks("UST_GRP!_ToAI_ZC%_", {"Mode", "Tsr", "Tret", "Fsr", "pFret", "BlocRPO"})));
    f.push_back(W4Func<KV610W4::TfrmTZSettingsChanel, KV610W4::TfrmTZSettingsPage>(
        "TZ", 4055, 4055, 1,
        W4Masks("UST_GRP!_ToAI_TZP_",
                {"Mode[0]", "IC", "tKam", "tKam_n", "tKh", "Theat", "Tcd", "Icur", "Eoff", "Eon", "Eal"})));
    f.push_back(W4Func<KV610W4::TfrmZZP_ZBRSettingsChanel, KV610W4::TfrmZZP_ZBRSettingsPage>(
        "ZZP_ZBR", 3038, 3038, 1, W4Masks("UST_GRP!_ToAI_ZZPBR_", {"Mode[0]", "Ton", "Tbloc", "Ist"})));
    // The FL bits are listed as 1, 0, 2. The order is that of the masks handed to SetMasks and
    // must not be sorted by bit.
    f.push_back(W4Func<KV610W4::TfrmUROVSettingsChanel, KV610W4::TfrmUROVSettingsPage>(
        "UROV", 638, 638, 1, W4Masks("UST_GRP!_ToAI_UROV_", {"FL[1]", "FL[0]", "FL[2]", "Isrb", "Tsr"})));
    f.push_back(W4Func<KV610W4::TfrmAPVSettingsChanel, KV610W4::TfrmAPVSettingsPage>(
        "APV", 636, 636, 1, W4Masks("UST_GRP!_ToAI_APV_", {"Treadi", "TR1K", "FL[2]", "Ibl"})));
    f.push_back(W4Func<KV610W4::TfrmIPDSettingsChanel, KV610W4::TfrmIPDSettingsPage>(
        "IPD", 3036, 3036, 1, W4Masks("UST_GRP!_ToAI_ISM_", {"Tst_k", "Tst", "IL", "IU", "BVK"})));
    // OBV and, after it, ZCP have registers directly under UST_GRP!_, without the ToAI_ part that
    // the calls above use.
    f.push_back(W4Func<KV610W4::TfrmOBVSettingsChanel, KV610W4::TfrmOBVSettingsPage>(
        "OBV", 2981, 2981, 1, W4Masks("UST_GRP!_RRP_", {"Mode[0]", "Tst"})));
    f.push_back(W4Func<KV610W4::TfrmZCPSettingsChanel, KV610W4::TfrmZCPSettingsPage>(
        "ZCP", 2990, 2990, 1,
        W4Masks("UST_GRP!_ZCP_", {"Mode[0]", "Mode[1]", "Nstart", "NstartH", "NstartC", "Tstarts", "Tpause"})));
    // DF is filled in without W4Func, which would call SetMasks on the new channel. Here the
    // channel class supplies its own list through the static RegsName(), and the lambda ignores
    // the masks it is given. The record still carries them in Masks, as for the other functions.
    TKV610SettingsFunc df;
    df.Name = "DF";
    df.Stages = 8;
    df.ListCaptionId = 7;
    df.TabCaptionId = 162;
    df.Masks = KV610Pattern::TfrmDFSettingsChanel::RegsName();
    df.CreateChanel = [](QObject* Owner, const QStringList&) -> TfrmSettingsChanel* {
        return new KV610Pattern::TfrmDFSettingsChanel(Owner);
    };
    df.CreatePage = [](QObject* Owner) -> TfrmSettingsPage* { return new KV610Pattern::TfrmDFSettingsPage(Owner); };
    f.push_back(std::move(df));
    f.push_back(W4Func<KV610W4::TfrmBasicSettingsChanel, KV610W4::TfrmBasicSettingsPage>(
        "Basic", 1879, 1879, 1, W4Masks("UST_GRP!_ToAI_Common_", {"VMB", "Uvmb", "UFmin", "TretLGS"})));
    return f;
}

} // namespace

// Makes the part of the record common to both models and returns it by value. CreateWindow and
// EmulWindow are not set here: the caller has to add them, as ModelW4 does, before the record is
// complete.
TKV610PatternModel MakeModelW4W5(bool WithDODTDN)
{
    TKV610PatternModel m;
    m.Name = WithDODTDN ? QStringLiteral("KV610-W4") : QStringLiteral("KV610-W5");
    m.SettingsGroupCount = 2;
    // These relays keep one settings-status column for every firmware.
    m.DevUst410After = 0xFFFF;
    m.KTRegNames = LatinNames({"UST_ToAI_KT_KTT", "UST_ToAI_KT_KTT0", "UST_ToAI_KT_KTN", "UST_ToAI_KT_KTN0"});
    m.DecodeNoTypeMeas = WithDODTDN;
    m.Appoint = MakeAppointW4();
    if (!WithDODTDN) {
        // Three names belong to the DI list and six to KLToOn. They go through LatinNames just
        // like the lists themselves, so equal spelling gives equal strings.
        const QStringList dodtdn = LatinNames({"UST_DI!_LogUse_blocking_DO", "UST_DI!_LogUse_blocking_DT",
                                            "UST_DI!_LogUse_blocking_DN", "UST_KL!_OnKL_RabProt_DO",
                                            "UST_KL!_OnKL_PskProt_DO", "UST_KL!_OnKL_RabProt_DT",
                                            "UST_KL!_OnKL_PskProt_DT", "UST_KL!_OnKL_RabProt_DN",
                                            "UST_KL!_OnKL_PskProt_DN"});
        for (const QString& name : dodtdn) {
            // removeAll compares whole strings and does nothing when there is no match, so each
            // name can be tried on both lists. A misspelt name would stay in the table without any
            // error.
            m.Appoint.DI.removeAll(name);
            m.Appoint.KLToOn.removeAll(name);
        }
    }
    // The order here is that of the tabs, while ConfigFrames further down has its own order of
    // creation. The two are joined by the tab key: each of the fifteen keys occurs once in
    // ConfigFrames, and a renamed key must be changed in both places.
    m.ConfigTabs = {
        {"tsBasic", "Общие настройки"},
        {"tsKL", "Выходы KL"},
        {"tsDI", "Входы DI"},
        {"tsVD", "Светодиоды VD"},
        {"tsConfigVV", "Управление ВВ"},
        {"tsGroupSetting", "Группа уставок"},
        {"tsConfigKvit", "Квитирование"},
        {"tsLogAlarm", "Журнал аварий"},
        {"tsLogEvent", "Журнал событий"},
        {"tsOscillConf", "Конфиг. осциллографа"},
        {"tsNTZVOV", "НЦЭВО"},
        {"tsBNN1", "БНН1"},
        {"tsBNN2", "БНН2"},
        {"tsConfigDuty", "Меню дежурного оператора"},
        {"tsCustomName", "Пользовательские имена"},
    };
    // This has to be one of the keys in ConfigTabs.
    m.ConfigActiveTab = "tsConfigDuty";
    m.SettingsFuncs = MakeSettingsW4(WithDODTDN);
    m.RelayDialogs = MakeRelayDialogsW4(WithDODTDN);
    // Must come before the journal settings, which copy NameMasks out of these tables; in the
    // other order the copy would be empty.
    m.Tables = TablesW4(WithDODTDN);
    m.SettingsNoInfo = "Info not assigned";
    // Measurement: 3 x 11 inputs and 3 x 10 relays whatever the type code, every tile with its list, no
    // remote control or chart; W5 reads the transformer ratios before a refresh, W4 does not.
    m.Meas = {true, 3, 3, true, false, !WithDODTDN};
    m.Meas.ReadsWhilePending = true;
    // Journals: the alarm record of 72 bytes (W5 82) with its date at 11, no zone texts or computed values,
    // no analog-input journal; the event tree has the acceleration column. The user names are the name
    // list's masks.
    m.Log.InWindow = true;
    // The length depends on the model while the date offset is the same for both. An alarm record
    // read with the length of the other model would put every record after the first at a wrong
    // place.
    m.Log.AlarmRecordBytes = WithDODTDN ? 72 : 82;
    m.Log.AlarmDateAt = 11;
    m.Log.AlarmCalc = false;
    m.Log.AIJournal = false;
    m.Log.EventAcceleration = true;
    // This is a copy, so a later change to m.Tables.NameMasks doesn't reach the journals. W5 gets
    // the DO, DT and DN masks too, as TablesW4 leaves this list whole.
    m.Log.UserNames = m.Tables.NameMasks;
    // Oscillograms: twelve channels, the four ratios, the model's rules.
    m.Osc.InWindow = true;
    // The channels are known by position, so the order of the twelve names is part of the data:
    // two sets of three phase currents, 3I0, three voltages, 3U0 and Uf.
    m.Osc.Channels = LatinNames({"Ian", "Ibn", "Icn", "Iak", "Ibk", "Ick", "3I0", "Ua", "Ub", "Uc", "3U0", "Uf"});
    m.Osc.RatioRegs = LatinNames({"UST_ToAI_KT_KTT", "UST_ToAI_KT_KTT0", "UST_ToAI_KT_KTN", "UST_ToAI_KT_KTN0"});
    m.Osc.W4Rules = true;
    // The diagrams take numbered texts of the family table and draw whatever the language table holds:
    // pick-up delay 1810, pulse 35, drop-out and pause 37, the output box 36 and "KL"; the time axis 56
    // and the arrows by interval.
    m.DiagramsAnyCaptionCount = true;
    // A text starting with # is a number in the text table, and any other, such as KL, is drawn as
    // written. The texts go by position, so repeats count: frmKLDoubleImpulse has #35 twice, and
    // frmKLTimePotential has #66 and #60 twice each. Removing a repeat would move the later
    // captions to the wrong places.
    m.DiagramTexts = {
        {"frmKLImpuls", LatinNames({"#1810", "#35", "#36", "KL"}), 1.0},
        {"frmKLDoubleImpulse", LatinNames({"#1810", "#35", "#36", "KL", "#35", "#37"})},
        {"frmKLPotential", LatinNames({"#1810", "#37", "#36", "KL"}), 1.0},
        {"frmKLFixation", LatinNames({"#1810", "#36", "KL"})},
        {"frmTimeImpuls", LatinNames({"#56", "#57", "#58", "#59"})},
        {"frmKLTimeDoubleImpuls", LatinNames({"#56", "#57", "#58", "#59", "#60", "#59"})},
        {"frmKLTimePotential", LatinNames({"#56", "#57", "#58", "#66", "#60", "#66", "#60"})},
        {"frmKLTimeFixation", LatinNames({"#56", "#57", "#58", "#64", "#64"})},
        {"frmVDTimePotential", LatinNames({"#56"})},
        {"frmVDTimeFixation", LatinNames({"#56"})},
    };
    // Creation order.
    m.ConfigFrames = {
        ConfigFrameOf<TfrmConfigBasic>("tsBasic", "frmConfigBasic"),
        ConfigFrameOf<TfrmKL>("tsKL", "frmKL"),
        ConfigFrameOf<KV610W4::TfrmGroupSettings>("tsGroupSetting", "frmGroupSetting"),
        ConfigFrameOf<KV610W4::TfrmConfigKvit>("tsConfigKvit", "frmConfigKvit"),
        ConfigFrameOf<TfrmConfigDuty>("tsConfigDuty", "frmConfigDuty"),
        ConfigFrameOf<KV610W4::TfrmBNN1>("tsBNN1", "frmBNN1"),
        ConfigFrameOf<KV610W4::TfrmBNN2>("tsBNN2", "frmBNN2"),
        ConfigFrameOf<TfrmConfigNTZVOV>("tsNTZVOV", "frmConfigNTZVOV"),
        {"tsConfigVV", "frmConfigVV",
         [WithDODTDN](QObject* Owner) -> TfrmPage* { return new KV610W4::TfrmConfigVV(WithDODTDN, Owner); }},
        ConfigFrameOf<TfrmDI>("tsDI", "frmDI"),
        ConfigFrameOf<TfrmVD>("tsVD", "frmVD"),
        ConfigFrameOf<TfrmLogAlarm>("tsLogAlarm", "frmLogAlarm"),
        ConfigFrameOf<TfrmLogEventLst>("tsLogEvent", "frmLogEventLst"),
        ConfigFrameOf<TfrmOscillConfLst>("tsOscillConf", "frmOscillConfLst"),
        ConfigFrameOf<TfrmCustomNameLst>("tsCustomName", "frmCustomNameLst"),
    };
    // The frame of tsConfigVV is the one made by a lambda of its own, since its constructor also
    // takes WithDODTDN. The lambda holds the flag by value because it is called after this
    // function has returned; a reference to the parameter would dangle by then.
    return m;
}

const TKV610PatternModel& ModelW4()
{
    // The record is built on the first call and shared by all later ones; C++ guarantees a single
    // initialisation even with concurrent first calls. The lambda that is called at once lets the
    // window members be set while the record is still modifiable, before it becomes const.
    static const TKV610PatternModel model = [] {
        TKV610PatternModel m = MakeModelW4W5(true);
        // Storing the lambda creates no window, so the record can be requested without opening
        // one. Each call makes a new TfrmKV610W4.
        m.CreateWindow = [](QObject* Owner, QObject* Info) -> QWidget* { return new TfrmKV610W4(Owner, Info); };
        // The record gets the address of the QPointer, not the widget it holds at this moment, so
        // whoever follows it sees the current window or null.
        m.EmulWindow = &gW4EmulWindow;
        return m;
    }();
    return model;
}

} // namespace KV610Pattern
