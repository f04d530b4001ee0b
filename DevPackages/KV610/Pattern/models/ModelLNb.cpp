// The record of model KV610-LNb: sixteen setting groups, its ratios, the configuration window's tabs in
// their order and the frames made so far, in the order they are created.

#include "KV610/Pattern/uKV610LNb_BNN1.h"
#include "KV610/Pattern/uKV610LNb_BNN2.h"
#include "KV610/Pattern/uKV610LNb_ConfigBK.h"
#include "KV610/Pattern/uKV610LNb_ConfigBasic.h"
#include "KV610/Pattern/uKV610LNb_ConfigDuty.h"
#include "KV610/Pattern/uKV610LNb_ConfigKvit.h"
#include "KV610/Pattern/uKV610LNb_ConfigNTZVOV.h"
#include "KV610/Pattern/uKV610LNb_ConfigVV.h"
#include "KV610/Pattern/uKV610LNb_CustomNameLst.h"
#include "KV610/Pattern/uKV610LNb_DFSettingsChanel.h"
#include "KV610/Pattern/uKV610LNb_DFSettingsPage.h"
#include "KV610/Pattern/uKV610LNb_JournalMaskLsts.h"
#include "KV610/Pattern/uKV610LNb_OscillConfLst.h"
#include "KV610/Pattern/uKV610LNb_GroupSettings.h"
#include "KV610/Pattern/uKV610LNb_OZSettingsChanel.h"
#include "KV610/Pattern/uKV610LNb_OZSettingsPage.h"
#include "KV610/Pattern/uKV610LNb_SettingsChanels.h"
#include "KV610/Pattern/uKV610LNb_SettingsPages.h"
#include "KV610/Pattern/uKV610Pattern_Model.h"
#include "KV610/Pattern/ufrmKV610LNb.h"
#include "KV610/Pattern/relays/uKV610LNb_KL.h"
#include "KV610/Pattern/inputs/uKV610LNb_DI.h"
#include "KV610/Pattern/inputs/uKV610LNb_VD.h"

namespace KV610Pattern {

namespace {

// The model publishes the address of this pointer in EmulWindow, so it has to live at namespace
// scope for as long as the static model does. QPointer turns null by itself when the widget is
// destroyed, so a closed window leaves no dangling address behind.
QPointer<QWidget> gLNbEmulWindow;

// Builds the register masks of the assignment windows. MakeAppointLNa starts from a copy of this
// result and overrides the channel counts, the read-back mode and the global lists, so a change to
// any other list here reaches KV610-LNa as well. The LED channel count and the read-back mode are
// not set here and keep the defaults of the struct.
TKV610AppointTables MakeAppointLNb()
{
    TKV610AppointTables t;
    // A '%' takes its range from the numbers after the bars, so OZ%|1|8 covers eight stages and
    // OBR%|1|2 two, while '!' carries no range of its own. ModelLNa's InputItems spell the same
    // masks, so a rename has to be made in both places.
    t.DI = LatinNames({"UST_DI!_LogUse_blocking_OZ%|1|8", "UST_DI!_LogUse_blocking_ZNZ%|1|8",
                  "UST_DI!_LogUse_blocking_OBR%|1|2", "UST_DI!_LogUse_blocking_ZN%|1|2",
                  "UST_DI!_LogUse_blocking_UROV%|1|2", "UST_DI!_LogUse_blocking_APV%|1|2", "UST_DI!_BLTU",
                  "UST_DI!_LogUse_AcceP_OZ%|1|8", "UST_DI!_LogUse_AcceP_ZNZ%|1|8",
                  "UST_DI!_LogUse_AcceP_OBR%|1|2", "UST_DI!_LogUse_AcceP_ZN%|1|2"});
    // Ranges that reach two digits end in a further 2, as in DI%|1|44|2; the one-digit ranges
    // leave it out. Keep that form when adding a mask, and keep the 44 in step with DIChannels
    // below.
    t.KLToOn = LatinNames({"UST_KL!_OnKL_DI%|1|44|2",
                      "UST_KL!_OnKL_PskDF%|1|8",
                      "UST_KL!_OnKL_RabDF%|1|8",
                      "UST_KL!_OnKL_PskProt_OZ%|1|8",
                      "UST_KL!_OnKL_RabProt_OZ%|1|8",
                      "UST_KL!_OnKL_AcceWP_OZ%|1|8",
                      "UST_KL!_OnKL_PskProt_ZNZ%|1|8",
                      "UST_KL!_OnKL_RabProt_ZNZ%|1|8",
                      "UST_KL!_OnKL_AcceWP_ZNZ%|1|8",
                      "UST_KL!_OnKL_PskProt_OBR%|1|2",
                      "UST_KL!_OnKL_RabProt_OBR%|1|2",
                      "UST_KL!_OnKL_AcceWP_OBR%|1|2",
                      "UST_KL!_OnKL_PskProt_ZN%|1|2",
                      "UST_KL!_OnKL_RabProt_ZN%|1|2",
                      "UST_KL!_OnKL_AcceWP_ZN%|1|2",
                      "UST_KL!_OnKL_PskProt_UROV%|1|2",
                      "UST_KL!_OnKL_RabProt_UROV%|1|2",
                      "UST_KL!_OnKL_PskProt_BNN%|1|2",
                      "UST_KL!_OnKL_RabProt_ACHR%|1|2",
                      "UST_KL!_OnKL_RabProt_APV%|1|2",
                      "UST_KL!_OnKL_RabProt_CAPV%|1|2",
                      "UST_KL!_LOGIC[2]",
                      "UST_KL!_OnKL_CS_ON",
                      "UST_KL!_OnKL_CS_OFF",
                      "UST_KL!_OnKL_CS_ErrOFF",
                      "UST_KL!_OnKL_CS_RBM",
                      "UST_KL!_OnKL_NCEVO",
                      "UST_KL!_OnKL_RabProt_KC",
                      "UST_KL!_OnKL_RabProt_KCKON"});
    t.KLLogicOut = LatinNames({"UST_KL!_LogUse_blocking_B1", "UST_KL!_LogUse_blocking_B2",
                          "UST_KL!_LogUse_blocking_B3", "UST_KL!_LogUse_blocking_B4",
                          "UST_KL!_LogUse_AcceP_B1", "UST_KL!_LogUse_AcceP_B2", "UST_KL!_LogUse_AcceP_B3"});
    // LOGIC is split between two lists: bit 2 belongs to KLToOn, bits 3 to 5 belong here. The
    // OffKL_DF range runs 0 to 7 and not 1 to 8 because the '%' stands inside the brackets, where
    // it is a bit number and not a stage number.
    t.KLReset = LatinNames({"UST_KL!_OffKL_DI", "UST_KL!_LOGIC[3]", "UST_KL!_LOGIC[4]", "UST_KL!_LOGIC[5]",
                       "UST_KL!_OffKL_DF[%]|0|7"});
    t.VD = LatinNames({"UST_VDs_ModeVD", "UST_VDs_ColorVD"});
    t.VDReset = LatinNames({"UST_VDs_VD!_OFF_DI", "UST_VDs_VD!_OFF_PuskDF", "UST_VDs_OffKVT", "UST_VDs_OffByOnVV",
                       "UST_VDs_OffByOffVV"});
    // Six registers are needed for 44 inputs at eight bits apiece: five hold inputs 1 to 40, and
    // inputs 41 to 44 fall in bits 0 to 3 of B6, the layout ModelLNa's LED items use. More inputs
    // than 48 would need a higher limit here and in the GlobalDITail loop.
    for (int b = 1; b <= 6; ++b)
        t.VDToOn << QStringLiteral("UST_VDs_VD!_ON_DIs_B%1").arg(b);
    // Appended with <<, so the input registers filled in by the loop stay at the head of the list;
    // assigning here would drop them.
    t.VDToOn << LatinNames({"UST_VDs_VD!_ON_Pusk_DFs", "UST_VDs_VD!_ON_Pusk_PRs_B1", "UST_VDs_VD!_ON_Pusk_PRs_B2",
                       "UST_VDs_VD!_ON_Pusk_PRs_B3", "UST_VDs_VD!_ON_Working_DFs",
                       "UST_VDs_VD!_ON_Working_PRs_B1", "UST_VDs_VD!_ON_Working_PRs_B2",
                       "UST_VDs_VD!_ON_Working_PRs_B3", "UST_VDs_VD!_ON_Working_PRs_B4",
                       "UST_VDs_VD!_ON_AcceWP_B1", "UST_VDs_VD!_ON_AcceWP_B2", "UST_VDs_VD!_ON_AcceWP_B3",
                       "UST_VDs_VD!_ON_VV"});
    // The input registers of this list, such as UST_CVV_RPV and UST_CVV_ON_DI, appear again in
    // GlobalDI below, so a renamed register has to be changed in both lists.
    t.VV = LatinNames({"UST_CVV_RPV", "UST_CVV_RPO", "UST_CVV_ON_DI", "UST_CVV_ON_Ss", "UST_CVV_ON_fLockDI",
                  "UST_CVV_ON_sLockDI", "UST_CVV_OFF_DI", "UST_CVV_OFF_Ss", "UST_CVV_ErrOFF_DI",
                  "UST_CVV_ErrOFF_OnWAlg_DFs", "UST_CVV_ErrOFF_OnWAlg_PRs_B1", "UST_CVV_ErrOFF_OnWAlg_PRs_B2",
                  "UST_CVV_ErrOFF_OnWAlg_PRs_B3", "UST_CVV_Mode"});
    // ModelLNa inherits this list, and its Event table binds single bits to these same register
    // names. A name changed here alone would leave that table pointing at a register the list no
    // longer holds.
    t.LogEvent =
        LatinNames({"UST_LogEvent_MaskDI", "UST_LogEvent_MaskKL", "UST_LogEvent_MaskPAlg_DFs",
               "UST_LogEvent_MaskPAlg_PRs_B1", "UST_LogEvent_MaskPAlg_PRs_B2", "UST_LogEvent_MaskPAlg_PRs_B3",
               "UST_LogEvent_MaskAlg_DFs", "UST_LogEvent_MaskAlg_PRs_B1", "UST_LogEvent_MaskAlg_PRs_B2",
               "UST_LogEvent_MaskAlg_PRs_B3", "UST_LogEvent_MaskAlg_PRs_B4", "UST_LogEvent_MaskAIInfo_B1"});
    // The same tie holds for ModelLNa's Alarm table, which names these five registers.
    t.LogAlarm = LatinNames({"UST_LogFl_MaskAlg_DFs", "UST_LogFl_MaskAlg_PRs_B1", "UST_LogFl_MaskAlg_PRs_B2",
                        "UST_LogFl_MaskAlg_PRs_B3", "UST_LogFl_MaskAlg_PRs_B4"});
    t.OScillConfig = LatinNames({"UST_OSC_StOnDI", "UST_OSC_StOnPAlg_DFs", "UST_OSC_StOnPAlg_PRs_B1",
                            "UST_OSC_StOnPAlg_PRs_B2", "UST_OSC_StOnPAlg_PRs_B3", "UST_OSC_StOnWAlg_DFs",
                            "UST_OSC_StOnWAlg_PRs_B1", "UST_OSC_StOnWAlg_PRs_B2", "UST_OSC_StOnWAlg_PRs_B3",
                            "UST_OSC_StOnWAlg_PRs_B4", "UST_OSC_TZAP"});
    // Kept apart from OScillConfig because it comes with a threshold of its own, the number in the
    // next field. MakeModelLNb puts the same 410 in DevUst410After, so look at both when either
    // changes.
    t.OScillConfigNewer = QStringLiteral("UST_ResolutionTC[1]");
    t.OScillNewerAfter = 410;

    // The two counts are repeated as literal ranges in the masks, for example 1|44 in KLToOn and
    // 1|40 in GlobalDITail. Nothing derives one from the other, so they must be changed together.
    t.DIChannels = 44;
    t.KLChannels = 40;
    // Registers from several windows that refer to inputs. Some are also edited on the settings
    // pages: KC_DItoPKB by the KC function, ACHRDI and CAPVDI by AChRChAPV. MakeAppointLNa
    // replaces this list with W4's and clears the two fields that follow it.
    t.GlobalDI = LatinNames({"UST_OSC_StOnDI",
                        "UST_NextMenuInput",
                        "UST_CVV_RPV",
                        "UST_CVV_RPO",
                        "UST_CVV_ON_DI",
                        "UST_CVV_ON_fLockDI",
                        "UST_CVV_ON_sLockDI",
                        "UST_CVV_OFF_DI",
                        "UST_CVV_ErrOFF_DI",
                        "UST_CGroup_GRP",
                        "UST_CGroup_Inp_A",
                        "UST_CGroup_Inp_B",
                        "UST_CGroup_Inp_C",
                        "UST_CGroup_Inp_D",
                        "UST_KVT_Input",
                        "UST_GRP!_ToAI_KC_DItoPKB",
                        "UST_GRP!_DF%_VS01|1|8",
                        "UST_GRP!_DF%_VS02|1|8",
                        "UST_GRP!_DF%_VS03|1|8",
                        "UST_GRP!_DF%_VS04|1|8",
                        "UST_GRP!_DF%_not01_06|1|8",
                        "UST_GRP!_ACHR%_ACHRDI|1|2",
                        "UST_GRP!_ACHR%_CAPVDI|1|2",
                        "UST_ToAI_BNN1_DI"});
    // A mask with two ranges: '%' takes 1 to 40 from the bars, and '$' takes 1 to 44 from the part
    // after the backslashes, which are doubled only for the C++ literal. Together they span 40 x
    // 44 = 1760 register names, relay by input.
    t.GlobalDIByInput = QStringLiteral("UST_KL%_OnKL_DI$|1|40|2\\1\\44\\2");
    t.GlobalDITail << QStringLiteral("UST_KL%_OffKL_DI|1|40|2");
    // The '%' before the underscore survives arg(), which replaces just '%' followed by a digit.
    // For b = 1 the result is UST_VDs_VD%_ON_DIs_B1|1|16|2, with the LED range still to be
    // expanded.
    for (int b = 1; b <= 6; ++b)
        t.GlobalDITail << QStringLiteral("UST_VDs_VD%_ON_DIs_B%1|1|16|2").arg(b);
    t.GlobalDITail << QStringLiteral("UST_VDs_VD%_OFF_DI|1|16|2");
    // The number is padded to two digits with a zero, so 9 gives VS09 and 16 gives VS16. Without
    // the padding the first name would come out as VS9, unlike the VS01 to VS04 spelling used in
    // GlobalDI. VS01 to VS04 are listed there because they refer to inputs.
    for (int vs = 9; vs <= 16; ++vs)
        t.GlobalKLDF << QStringLiteral("UST_GRP!_DF%_VS%1|1|8").arg(vs, 2, 10, QChar(u'0'));
    t.GlobalKLDF << QStringLiteral("UST_GRP!_DF%_not|1|8");
    return t;
}

// Packs one protection function into a record. C is the channel editor and P the page: both need a
// constructor taking the owner, C also needs SetMasks, and they must convert to TfrmSettingsChanel
// and TfrmSettingsPage. The types are fixed at compile time, so the record itself needs no
// knowledge of the concrete classes.
template <class C, class P>
TKV610SettingsFunc LNbFunc(const char* Name, int CaptionItem, int Stages, bool StageInTab, QStringList Masks)
{
    TKV610SettingsFunc f;
    f.Name = Name;
    f.CaptionItem = CaptionItem;
    f.Stages = Stages;
    f.StageInTab = StageInTab;
    f.Masks = std::move(Masks);
    // Captures nothing: the masks arrive as an argument at call time, which lets the caller pass a
    // list other than the one stored in Masks. They are set before the pointer is returned, so a
    // caller never receives a channel without its masks. Each call creates a new object, and no
    // pointer to it is kept here.
    f.CreateChanel = [](QObject* Owner, const QStringList& M) -> TfrmSettingsChanel* {
        auto* c = new C(Owner);
        c->SetMasks(M);
        return c;
    };
    f.CreatePage = [](QObject* Owner) -> TfrmSettingsPage* { return new P(Owner); };
    return f;
}

// "UST_GRP!_ToAI_<F>%_" followed by each ending, in order.
QStringList StageMasks(const char* Prefix, std::initializer_list<const char*> Endings)
{
    // The prefix goes in unchanged, so it need not contain '%': KC, Common and OMP pass prefixes
    // without a stage. "UST_GRP!_ToAI_OZ%_" with "FL[4]" gives UST_GRP!_ToAI_OZ%_FL[4]. No bar
    // range is added; the number of stages travels separately in the function's Stages.
    QStringList out;
    for (const char* e : Endings)
        out << QString::fromLatin1(Prefix) + QString::fromLatin1(e);
    return out;
}

// Bits First..Last of a bit-set register, each editor captioned with the register's and the bit's caption.
QStringList BitMasks(const QString& Reg, int First, int Last)
{
    // Both bounds are included, so 0 to 7 gives eight masks and 0 to 1 gives two; First above Last
    // gives an empty list. The two arg() calls are chained, so Reg must not contain '%' followed
    // by a digit, or the second call could fill that place instead of the bit number. The "%_" in
    // the callers' names is left alone.
    QStringList out;
    for (int b = First; b <= Last; ++b)
        out << QStringLiteral("%1[%2]{@RegStr @BitStr}").arg(Reg).arg(b);
    return out;
}

// Builds the eleven functions in list order. The second argument of LNbFunc equals the position in
// this vector, 0 for OZ up to 10 for OMP, so inserting a function in the middle means renumbering
// those after it.
std::vector<TKV610SettingsFunc> MakeSettingsLNb()
{
    std::vector<TKV610SettingsFunc> funcs;
    // 26 stage masks and three shared ones, 29 in all. MakeSettingsLNa takes the three out again
    // by exact text, and removeAll does nothing when the text differs, so respelling one of them
    // here would silently bring it back on KV610-LNa's page.
    funcs.push_back(LNbFunc<TfrmOZSettingsChanel, TfrmOZSettingsPage>(
        "OZ", 0, 8, true,
        StageMasks("UST_GRP!_ToAI_OZ%_",
                   {"Mode",   "CH",     "Zsrb",  "K",     "Xy",      "Rpr",   "Fpr",   "FL[4]", "Zsz",
                    "FL[5]",  "Isrb",   "FL[1]", "Fms",   "Fw",      "T_Sr",  "Tmtz",  "FL[0]", "T_VAU",
                    "T_SrAU", "T_SrOU", "FL[2]", "FL[6]", "BlocBNN", "BlocU", "FL[3]", "BlocSw"})
            << QStringLiteral("UST_ToAI_GYST") << QStringLiteral("UST_GRP!_ToAI_Common_Zn")
            << QStringLiteral("UST_GRP!_ToAI_Common_Fn")));
    // IsrbL is likewise removed by its full text for KV610-LNa; keep the two spellings equal.
    funcs.push_back(LNbFunc<TfrmZNZSettingsChanel, TfrmZNZSettingsPage>(
        "ZNZ", 1, 8, true,
        StageMasks("UST_GRP!_ToAI_ZNZ%_",
                   {"Mode",   "CH",    "IsrbL", "Zsrb", "K",       "Xy",    "Rpr",   "Fpr",
                    "Isrb",   "FL[1]", "Fms",   "Fw",   "T_Sr",    "FL[0]", "T_VAU", "T_SrAU",
                    "T_SrOU", "FL[2]", "FL[3]", "3Uo",  "BlocBNN", "BlocU"})));
    funcs.push_back(LNbFunc<TfrmOBRSettingsChanel, TfrmOBRSettingsPage>(
        "OBR", 2, 2, true,
        StageMasks("UST_GRP!_ToAI_OBR%_",
                   {"Mode", "I2", "I2I1", "T_Sr", "FL[0]", "T_VAU", "T_SrAU", "T_SrOU"})));
    funcs.push_back(LNbFunc<TfrmZNSettingsChanel, TfrmZNSettingsPage>(
        "ZN", 3, 2, true,
        StageMasks("UST_GRP!_ToAI_ZN%_",
                   {"Mode", "FL[1]", "U", "T_Sr", "FL[0]", "T_VAU", "T_SrAU", "T_SrOU"})));
    // The masks come from a static function of the channel class, so the register list is
    // maintained there and not in this file.
    funcs.push_back(
        LNbFunc<TfrmDFSettingsChanel, TfrmDFSettingsPage>("DF", 4, 8, true, TfrmDFSettingsChanel::RegsName()));
    const QString apv = QStringLiteral("UST_GRP!_ToAI_APV%_");
    // The start bits come first, 8 + 8 + 2 + 8 = 26 of them, followed by seven plain registers.
    // The split matches the stage counts of OZ, ZNZ, OBR and DF above; a change to one of those
    // counts calls for a change of the bit ranges here and in UROV.
    funcs.push_back(LNbFunc<TfrmAPVSettingsChanel, TfrmAPVSettingsPage>(
        "APV", 5, 2, true,
        BitMasks(apv + QStringLiteral("PuskZ_PRs_B1"), 0, 7) + BitMasks(apv + QStringLiteral("PuskZ_PRs_B2"), 0, 7) +
            BitMasks(apv + QStringLiteral("PuskZ_PRs_B3"), 0, 1) + BitMasks(apv + QStringLiteral("PuskZ_DFs"), 0, 7) +
            StageMasks("UST_GRP!_ToAI_APV%_", {"FL[1]", "Treadi", "TR1K", "FL[0]", "TR2K", "BlocI", "Ibl"})));
    funcs.push_back(LNbFunc<TfrmAChRChAPVSettingsChanel, TfrmAChRChAPVSettingsPage>(
        "AChRChAPV", 6, 2, true, StageMasks("UST_GRP!_ACHR%_", {"ACHRDI", "CAPVDI", "Tsrb"})));
    const QString urov = QStringLiteral("UST_GRP!_ToAI_UROV%_");
    // Here the 26 start bits sit between two pairs of plain registers, which is why StageMasks is
    // called twice: a single call would lose that order.
    funcs.push_back(LNbFunc<TfrmUROVSettingsChanel, TfrmUROVSettingsPage>(
        "UROV", 7, 2, true,
        StageMasks("UST_GRP!_ToAI_UROV%_", {"PuskI", "FL[0]"}) + BitMasks(urov + QStringLiteral("PuskZ_PRs_B1"), 0, 7) +
            BitMasks(urov + QStringLiteral("PuskZ_PRs_B2"), 0, 7) + BitMasks(urov + QStringLiteral("PuskZ_PRs_B3"), 0, 1) +
            BitMasks(urov + QStringLiteral("PuskZ_DFs"), 0, 7) + StageMasks("UST_GRP!_ToAI_UROV%_", {"Isrb", "Tsr"})));
    funcs.push_back(LNbFunc<TfrmKCSettingsChanel, TfrmKCSettingsPage>(
        "KC", 8, 1, true,
        StageMasks("UST_GRP!_ToAI_KC_", {"Mode[2]", "Mode[6]", "Ukon", "Ukonsh", "KLtoKON", "Mode[0]",
                                         "KLtoKC", "Mode[1]", "Mode[5]", "Ukc", "Uminkc", "Mode[4]", "fUcx",
                                         "aUkc", "Mode[3]", "Fkc", "Twkc", "DItoPKB"})));
    // Basic and OMP pass false for StageInTab, unlike the functions before them, and have a single
    // stage with no '%' in their masks.
    funcs.push_back(LNbFunc<TfrmBasicSettingsChanel, TfrmBasicSettingsPage>(
        "Basic", 9, 1, false,
        StageMasks("UST_GRP!_ToAI_Common_",
                   {"P2gI", "T2gI", "P2g3Io", "T2g3Io", "Zn", "Fn", "KRe", "KIm", "Uvmb", "VMB"})));
    funcs.push_back(LNbFunc<TfrmOMPSettingsChanel, TfrmOMPSettingsPage>(
        "OMP", 10, 1, false,
        StageMasks("UST_GRP!_ToAI_", {"OMP1_L", "OMP1_ZUD", "OMP2_L", "OMP2_ZUD", "OMP3_L", "OMP3_ZUD",
                                      "OMP4_L", "OMP4_ZUD", "OMP5_L", "OMP5_ZUD"})));
    return funcs;
}

// Fills the whole record by value. Tables, Meas, Osc and Log are not touched here and keep their
// defaults, whereas ModelLNa sets them for itself.
TKV610PatternModel MakeModelLNb()
{
    TKV610PatternModel m;
    m.Name = QStringLiteral("KV610-LNb");
    m.SettingsGroupCount = 16;
    m.DevUst410After = 410;
    m.KTRegNames = {QStringLiteral("UST_ToAI_KT_KTT"), QStringLiteral("UST_ToAI_KT_KTT0"),
                    QStringLiteral("UST_ToAI_KT_KTN"), QStringLiteral("UST_ToAI_KT_KTN0"),
                    QStringLiteral("UST_ToAI_KT_KTNcx")};
    m.Appoint = MakeAppointLNb();
    // The tab names are keys: a frame in ConfigFrames is tied to its tab by the same text.
    // MakeConfigFramesLNa also looks for "tsConfigVV" and "tsGroupSetting" by strcmp, so renaming
    // either one would leave KV610-LNa with this model's frame and raise no error. tsBNN2 is the
    // one tab marked false, yet it still has a frame.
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
        {"tsBNN2", "БНН2", false},
        {"tsConfigBK", "БК"},
        {"tsConfigDuty", "Меню дежурного оператора"},
        {"tsCustomName", "Пользовательские имена"},
    };
    // Must be one of the names in ConfigTabs; here it is the last of them. ModelLNa copies the
    // value together with the tabs.
    m.ConfigActiveTab = "tsCustomName";
    // Creation order; the relay, input, LED, journal, name and breaker frames join this list.
    m.ConfigFrames = {
        ConfigFrameOf<TfrmConfigBasic>("tsBasic", "frmConfigBasic"),
        ConfigFrameOf<TfrmGroupSettings>("tsGroupSetting", "frmGroupSetting"),
        ConfigFrameOf<TfrmConfigKvit>("tsConfigKvit", "frmConfigKvit"),
        ConfigFrameOf<TfrmConfigDuty>("tsConfigDuty", "frmConfigDuty"),
        ConfigFrameOf<TfrmBNN1>("tsBNN1", "frmBNN1"),
        ConfigFrameOf<TfrmBNN2>("tsBNN2", "frmBNN2"),
        ConfigFrameOf<TfrmConfigNTZVOV>("tsNTZVOV", "frmConfigNTZVOV"),
        ConfigFrameOf<TfrmConfigBK>("tsConfigBK", "frmConfigBK"),
        ConfigFrameOf<TfrmKL>("tsKL", "frmKL"),
        ConfigFrameOf<TfrmConfigVV>("tsConfigVV", "frmConfigVV"),
        ConfigFrameOf<TfrmDI>("tsDI", "frmDI"),
        ConfigFrameOf<TfrmVD>("tsVD", "frmVD"),
        ConfigFrameOf<TfrmLogAlarm>("tsLogAlarm", "frmLogAlarm"),
        ConfigFrameOf<TfrmLogEventLst>("tsLogEvent", "frmLogEventLst"),
        ConfigFrameOf<TfrmOscillConfLst>("tsOscillConf", "frmOscillConfLst"),
        ConfigFrameOf<TfrmCustomNameLst>("tsCustomName", "frmCustomNameLst"),
    };
    m.CreateWindow = [](QObject* Owner, QObject* Info) -> QWidget* { return new TfrmKV610LNb(Owner, Info); };
    m.EmulWindow = &gLNbEmulWindow;
    m.SettingsFuncs = MakeSettingsLNb();
    return m;
}

} // namespace

// The record is built on the first call and lives until the program ends, so references to it may
// be kept. ModelLNa calls this function while building its own static record, which works in any
// order of first use. Nothing called from MakeModelLNb may call ModelLNa or ModelLNb in turn,
// because re-entering a static that is still being initialized is undefined behaviour.
const TKV610PatternModel& ModelLNb()
{
    static const TKV610PatternModel model = MakeModelLNb();
    return model;
}

} // namespace KV610Pattern
