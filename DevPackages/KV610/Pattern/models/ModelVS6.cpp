// The record of model KV610-VS6: 44 inputs, 40 relays, 16 LEDs, two setting groups, the ratios of the
// three sides and the assignment tables; its device object checks the CPU firmware (uKV610VS6_Info).

#include "KV610/Pattern/Measurement/uKV610VS6_frmBrakingChart.h"
#include "KV610/Pattern/uKV610Pattern_Model.h"
#include "KV610/Pattern/uKV610LNb_DFSettingsChanel.h"
#include "KV610/Pattern/uKV610LNb_DFSettingsPage.h"
#include "KV610/Pattern/uKV610VS6_Info.h"
#include "KV610/Pattern/uKV610VS6_Settings.h"
#include "KV610/Pattern/models/ModelSettingsFuncs.h"
#include "KV610/Pattern/ufrmKV610VS6.h"
#include "KV610/Pattern/uKV610VS5_Info.h"
#include "KV610/Pattern/ufrmKV610VS5.h"

namespace KV610Pattern {

namespace {

QPointer<QWidget> gVS6EmulWindow;

TKV610AppointTables MakeAppointVS6()
{
    TKV610AppointTables t;
    t.DI = LatinNames({"UST_DI!_TDEMP", "UST_DI!_BLTU", "UST_DI!_LogUse_blocking_MTZ%|1|6",
                     "UST_DI!_LogUse_blocking_TZ%|1|2", "UST_DI!_LogUse_blocking_TZNP%|1|2",
                     "UST_DI!_LogUse_blocking_I2max%|1|2", "UST_DI!_LogUse_blocking_DO", "UST_DI!_LogUse_blocking_DT",
                     "UST_DI!_LogUse_blocking_DN", "UST_DI!_LogUse_blocking_UROV", "UST_DI!_LogUse_AcceP_MTZ%|1|6",
                     "UST_DI!_LogUse_AcceP_TZ%|1|2", "UST_DI!_LogUse_AcceP_TZNP%|1|2",
                     "UST_DI!_LogUse_AcceP_I2max%|1|2", "UST_DI!_LogUse_blockingAPV"});
    t.KLToOn = LatinNames({"UST_KL!_OnKL_DI%|1|44|2",        "UST_KL!_OnKL_PskDF%|1|8",
                         "UST_KL!_OnKL_RabDF%|1|8",        "UST_KL!_OnKL_NCEVO",
                         "UST_KL!_OnKL_PskProt_MTZ%|1|6",  "UST_KL!_OnKL_RabProt_MTZ%|1|6",
                         "UST_KL!_OnKL_AcceWP_MTZ%|1|6",   "UST_KL!_OnKL_PskProt_TZ%|1|2",
                         "UST_KL!_OnKL_RabProt_TZ%|1|2",   "UST_KL!_OnKL_AcceWP_TZ%|1|2",
                         "UST_KL!_OnKL_PskProt_TZNP%|1|2", "UST_KL!_OnKL_RabProt_TZNP%|1|2",
                         "UST_KL!_OnKL_AcceWP_TZNP%|1|2",  "UST_KL!_OnKL_PskProt_I2max%|1|2",
                         "UST_KL!_OnKL_RabProt_I2max%|1|2", "UST_KL!_OnKL_AcceWP_I2max%|1|2",
                         "UST_KL!_OnKL_PskProt_DO",        "UST_KL!_OnKL_RabProt_DO",
                         "UST_KL!_OnKL_PskProt_DT",        "UST_KL!_OnKL_RabProt_DT",
                         "UST_KL!_OnKL_PskProt_DN",        "UST_KL!_OnKL_RabProt_DN",
                         "UST_KL!_OnKL_PskProt_UROV",      "UST_KL!_OnKL_RabProt_UROV",
                         "UST_KL!_LOGIC[2]",               "UST_KL!_OnKL_CS_ON",
                         "UST_KL!_OnKL_CS_OFF",            "UST_KL!_OnKL_CS_ErrOFF",
                         "UST_KL!_OnKL_CS_RBM",            "UST_KL!_OnKL_APV"});
    t.KLLogicOut = LatinNames({"UST_KL!_LogUse_blocking_B1", "UST_KL!_LogUse_blocking_B2", "UST_KL!_LogUse_AcceP_B1",
                             "UST_KL!_LogUse_AcceP_B2", "UST_KL!_LogUse_blockingB3"});
    t.KLReset = LatinNames({"UST_KL!_OffKL_DI", "UST_KL!_LOGIC[%]|3|5", "UST_KL!_OffKL_DF[%]|0|7"});
    t.VD = LatinNames({"UST_VDs_ModeVD", "UST_VDs_ColorVD"});
    t.VDReset = LatinNames({"UST_VDs_VD!_OFF_DI", "UST_VDs_VD!_OFF_PuskDF", "UST_VDs_OffKVT", "UST_VDs_OffByOnVV",
                          "UST_VDs_OffByOffVV"});
    t.VDToOn = LatinNames({"UST_VDs_VD!_ON_DIs_B1", "UST_VDs_VD!_ON_DIs_B2", "UST_VDs_VD!_ON_DIs_B3",
                         "UST_VDs_VD!_ON_DIs_B4", "UST_VDs_VD!_ON_DIs_B5", "UST_VDs_VD!_ON_DIs_B6",
                         "UST_VDs_VD!_ON_Pusk_DFs", "UST_VDs_VD!_ON_Pusk_PRs_B1", "UST_VDs_VD!_ON_Pusk_PRs_B2",
                         "UST_VDs_VD!_ON_Working_DFs", "UST_VDs_VD!_ON_Working_PRs_B1",
                         "UST_VDs_VD!_ON_Working_PRs_B2", "UST_VDs_VD!_ON_AcceWP_B1", "UST_VDs_VD!_ON_AcceWP_B2",
                         "UST_VDs_VD!_ON_VV", "UST_VDs_OnByAPV[!]", "UST_VDs_OnByReadiAPV[!]"});
    t.VV = LatinNames({"UST_CVV_RPV", "UST_CVV_RPO", "UST_CVV_ON_DI", "UST_CVV_ON_Ss", "UST_CVV_OFF_DI",
                     "UST_CVV_OFF_Ss", "UST_CVV_ErrOFF_DI", "UST_CVV_ErrOFF_OnWAlg_DFs",
                     "UST_CVV_ErrOFF_OnWAlg_PRs_B1", "UST_CVV_ErrOFF_OnWAlg_PRs_B2"});
    t.LogEvent = LatinNames({"UST_LogEvent_MaskDI", "UST_LogEvent_MaskKL", "UST_LogEvent_MaskPAlg_DFs",
                           "UST_LogEvent_MaskPAlg_PRs_B1", "UST_LogEvent_MaskPAlg_PRs_B2", "UST_LogEvent_MaskAlg_DFs",
                           "UST_LogEvent_MaskAlg_PRs_B1", "UST_LogEvent_MaskAlg_PRs_B2", "UST_MaskAIInfo_B1",
                           "UST_MaskAIInfo_B2"});
    t.LogAlarm = LatinNames({"UST_LogFl_MaskAlg_DFs", "UST_LogFl_MaskAlg_PRs_B1", "UST_LogFl_MaskAlg_PRs_B2"});
    t.OScillConfig = LatinNames({"UST_OSC_StOnDI", "UST_OSC_StOnPAlg_DFs", "UST_OSC_StOnPAlg_PRs_B1",
                               "UST_OSC_StOnPAlg_PRs_B2", "UST_OSC_StOnWAlg_DFs", "UST_OSC_StOnWAlg_PRs_B1",
                               "UST_OSC_StOnWAlg_PRs_B2", "UST_OSC_TZAP"});
    // From CPU firmware 1.01 (version word above 100).
    t.OScillConfigNewer = QStringLiteral("UST_ResolutionTC[1]");
    t.OScillNewerAfter = 100;
    t.OScillNeedsVersion = false;
    t.DIChannels = 44;
    t.KLChannels = 40;
    t.VDChannels = 16;
    t.KLChannelMask = QStringLiteral("%d");
    t.ReadBack = TKV610AppointTables::TReadBack::Fixed;
    // The inputs of the whole device, then the DF inputs and inversion words of group "!".
    t.GlobalDI = LatinNames({"UST_KVT_Input", "UST_NextMenuInput", "UST_CGroup_GRP", "UST_CGroup_Inp_A",
                           "UST_OSC_StOnDI", "UST_CVV_RPV", "UST_CVV_RPO", "UST_CVV_ON_DI", "UST_CVV_OFF_DI",
                           "UST_CVV_ErrOFF_DI", "UST_GRP!_DF%_VS01|1|8", "UST_GRP!_DF%_VS02|1|8",
                           "UST_GRP!_DF%_VS03|1|8", "UST_GRP!_DF%_VS04|1|8", "UST_GRP!_DF%_not|1|8"});
    for (int vs = 9; vs <= 16; ++vs)
        t.GlobalKLDF << QStringLiteral("UST_GRP!_DF%_VS%1|1|8").arg(vs, 2, 10, QChar(u'0'));
    t.GlobalKLDF << QStringLiteral("UST_GRP!_DF%_not|1|8");
    return t;
}

// The protection functions in list order. A function's mode is one list register ("Выведена", "Введена",
// "Сигнализация"): it stands once on its page, not as bits; the test mode and the current blocking are
// bit 0 of their flag registers.
std::vector<TKV610SettingsFunc> MakeSettingsVS6()
{
    using TChanel = KV610Pattern::TSettingsChanel;
    using TPage = KV610Pattern::TSettingsColumnPage;
    std::vector<TKV610SettingsFunc> f;
    f.push_back(VS6Func<TChanel, TPage>(
        "DO", 623, 623, 1,
        VS6Masks("UST_GRP!_ToAI_DO_", {"Mode", "TestMode[0]", "Ido", "Tsr"})));
    f.push_back(VS6Func<TChanel, TPage>(
        "DT", 625, 625, 1,
        VS6Masks("UST_GRP!_ToAI_DT_", {"Mode", "TestMode[0]", "Idt0", "Itorm", "It0", "Tsr", "Kt", "Kt_vn", "Kt_sn",
                                       "Kt_nn"})));
    f.push_back(VS6Func<TChanel, TPage>("DN", 627, 627, 1,
                                        VS6Masks("UST_GRP!_ToAI_DN_", {"Mode", "TestMode[0]", "Isr", "Tsr"})));
    f.push_back(VS6Func<TChanel, TPage>(
        "MTZ", 618, 732, 6,
        VS6Masks("UST_GRP!_ToAI_MTZ%_", {"Mode", "Isr", "T_Sr", "FL[0]", "T_VAU", "T_SrAU", "T_SrOU", "FL[1]"})));
    f.push_back(VS6Func<KV610VS6::TfrmTZSettingsChanel, TPage>(
        "TZ", 619, 733, 2,
        VS6Masks("UST_GRP!_ToAI_TZ%_",
                 {"Mode", "IsrH", "IsrL", "T_Sr", "T_VAU", "T_SrAU", "T_SrOU"})));
    f.push_back(VS6Func<TChanel, TPage>(
        "TZNP", 621, 735, 2,
        VS6Masks("UST_GRP!_ToAI_TZNP%_", {"Mode", "Isr", "T_Sr", "FL[0]", "T_VAU", "T_SrAU", "T_SrOU", "FL[1]"})));
    f.push_back(VS6Func<TChanel, TPage>(
        "OBR", 19, 168, 2,
        VS6Masks("UST_GRP!_ToAI_OBR%_", {"Mode", "FL[0]", "Isr", "I2I1", "T_Sr", "FL[1]", "T_VAU", "T_SrAU", "T_SrOU"})));
    f.push_back(DFFunc());
    // APV and UROV: every start bit a mask of its own (the pages' boxes count them).
    QStringList apv = VS6Masks("UST_GRP!_ToAI_APV_", {"BlocI[0]", "Ibl"});
    apv << VS6Bits("UST_GRP!_ToAI_APV_PuskZ_DFs", 0, 7) << VS6Bits("UST_GRP!_ToAI_APV_PuskZ_PRs_B1", 0, 7)
        << VS6Bits("UST_GRP!_ToAI_APV_PuskZ_PRs_B2", 0, 3)
        << VS6Masks("UST_GRP!_ToAI_APV_", {"FL[0]", "FL[1]", "Treadi", "TR1K", "TR2K"});
    f.push_back(VS6Func<TChanel, KV610VS6::TfrmAPVSettingsPage>("APV", 636, 636, 1, apv));
    QStringList urov = VS6Masks("UST_GRP!_ToAI_UROV_", {"BlocI[0]", "Ibl", "Tsr"});
    urov << VS6Bits("UST_GRP!_ToAI_UROV_PuskZ_DFs", 0, 7) << VS6Bits("UST_GRP!_ToAI_UROV_PuskZ_PRs_B1", 0, 7)
         << VS6Bits("UST_GRP!_ToAI_UROV_PuskZ_PRs_B2", 0, 5) << QStringLiteral("UST_GRP!_ToAI_UROV_FL[0]");
    f.push_back(VS6Func<TChanel, KV610VS6::TfrmUROVSettingsPage>("UROV", 638, 638, 1, urov));
    f.push_back(VS6Func<TChanel, TPage>(
        "Bloc", 731, 731, 1,
        VS6Masks("UST_GRP!_ToAI_HB_", {"P2gHig", "T2gHig", "P2gMid", "T2gMid", "P2gLow", "T2gLow", "P2gIn1", "T2gIn1",
                                       "P2gIn2", "T2gIn2", "P2g3IoHig", "T2g3IoHig", "P2g3IoMid", "T2g3IoMid", "P2gIdif",
                                       "T2gIdif", "P5gIdif", "T5gIdif"})));
    return f;
}

// ---- Oscillograms and journals of the VS6 record ----
// The oscillograms under W4's rules: the eleven currents of the three sides and the two neutral inputs,
// each with its factor type and its ratio; the neutral inputs' factors by the type code's 7th
// character. What keeps the configuration from being made is reported and the data written alone.
void AddOscAndLogVS6(TKV610PatternModel& m)
{
    m.Osc.InWindow = true;
    m.Osc.W4Rules = true;
    m.Osc.RatioRegs = m.KTRegNames;
    m.Osc.Table = {{"Ia_vn", "tnOscil_K_I_v1", "UST_ToAI_KttVN"},    {"Ib_vn", "tnOscil_K_I_v1", "UST_ToAI_KttVN"},
                   {"Ic_vn", "tnOscil_K_I_v1", "UST_ToAI_KttVN"},    {"Ia_sn", "tnOscil_K_I_v1", "UST_ToAI_KttSN"},
                   {"Ib_sn", "tnOscil_K_I_v1", "UST_ToAI_KttSN"},    {"Ic_sn", "tnOscil_K_I_v1", "UST_ToAI_KttSN"},
                   {"Ia_nn", "tnOscil_K_I_v1", "UST_ToAI_KttNN"},    {"Ib_nn", "tnOscil_K_I_v1", "UST_ToAI_KttNN"},
                   {"Ic_nn", "tnOscil_K_I_v1", "UST_ToAI_KttNN"},    {"In1", "tnOscil_K_Inn1_v#", "UST_ToAI_KttIn1"},
                   {"In2", "tnOscil_K_Inn2_v#", "UST_ToAI_KttIn2"}};
    m.Osc.SpecCharAt = 7;
    m.Osc.ReportsConfigErrors = true;
    m.Osc.BitsHiFirst = true;
    // The journals: the 72-byte alarm record with the acceleration byte before the date, no zone texts or
    // computed values and no analog-input journal; the event journal as LNb's.
    m.Log.InWindow = true;
    m.Log.AlarmRecordBytes = 72;
    m.Log.AlarmDateAt = 2;
    m.Log.AlarmCalc = false;
    m.Log.AIJournal = false;
    // The user names the configuration's tokens and the journals take.
    m.Log.UserNames = LatinNames({"UseNameAlg_DI%|1|44|2", "UseNameAlg_KL%|1|40|2", "UseNameAlg_DF%|1|8",
                                  "UseNameAlg_MTZ%|1|6", "UseNameAlg_TZ%|1|2", "UseNameAlg_TZNP%|1|2",
                                  "UseNameAlg_OBR%|1|2", "UseNameAlg_DO", "UseNameAlg_DT", "UseNameAlg_DN",
                                  "SET_LINK", "SET_STATION"});
}
// ---- end of oscillograms and journals ----

TKV610MeasPage MakeMeasVS6();
void AddConfigVS6(TKV610PatternModel& m);

TKV610PatternModel MakeModelVS6()
{
    TKV610PatternModel m;
    m.Name = QStringLiteral("KV610-VS6");
    m.SettingsGroupCount = 2;
    // One settings-status column for every firmware.
    m.DevUst410After = 0xFFFF;
    // The firmware counts its versions in thousandths (0.089 is 89).
    m.VersionDecimals = 3;
    m.KTRegNames = LatinNames({"UST_ToAI_KttVN", "UST_ToAI_KttSN", "UST_ToAI_KttNN", "UST_ToAI_KttIn1",
                             "UST_ToAI_KttIn2", "UST_ToAI_KvVN", "UST_ToAI_KvSN", "UST_ToAI_KvNN", "UST_ToAI_TCCGr"});
    m.Appoint = MakeAppointVS6();
    m.Tables = TablesVS6();
    m.SettingsFuncs = MakeSettingsVS6();
    m.SettingsNoInfo = "MTZ info not assigned";
    m.Meas = MakeMeasVS6();
    AddConfigVS6(m);
    m.CreateInfo = [](const TKV610PatternModel& Model) -> TKV610Pattern_Info* { return new TKV610VS6_Info(Model); };
    m.CreateWindow = [](QObject* Owner, QObject* Info) -> QWidget* { return new TfrmKV610_VS6(Owner, Info); };
    m.EmulWindow = &gVS6EmulWindow;
    AddOscAndLogVS6(m);
    return m;
}

} // namespace

const TKV610PatternModel& ModelVS6()
{
    static const TKV610PatternModel model = MakeModelVS6();
    return model;
}

// ---- VS5: the braking chart, oscillograms and event journal of two sides ----
namespace {

// The chart of two sides, asked for its groups by the page's refresh alone; the oscillograms without
// the medium side's ratio, its channels' ratio 0 and its three currents and three further values out of
// every data line; the event values' bits numbered from their last byte.
void AddPatternVS5(TKV610PatternModel& m)
{
    m.Meas.BrakingChartVariant = &KV610VS6::BrakingChartVS5;
    m.Meas.BrakingChartOnActivate = false;
    m.Osc.RatioRegs.removeAll(QStringLiteral("UST_ToAI_KttSN"));
    m.Osc.RatioRegs.removeAll(QStringLiteral("UST_ToAI_KvSN"));
    for (TKV610OscChannel& c : m.Osc.Table)
        if (QByteArray(c.Name).endsWith("_sn")) c.KTReg = nullptr;
    m.Osc.Dropped = {5, 6, 7};
    m.Osc.DroppedFromEnd = {16, 13, 11};
    m.Log.EventBitsHiFirst = true;
}

} // namespace
// ---- end of VS5 ----

// ---- the VS5 record: package, ratios and settings ----
// VS5 is VS6 without the medium-voltage side: its ratio registers, the DT stage's medium-side weight and
// the four medium-side blockings go; its own window, device object and emulation window.
namespace {

QPointer<QWidget> gVS5EmulWindow;

void WithoutMasks(TKV610PatternModel& m, const char* Func, std::initializer_list<const char*> Endings)
{
    for (TKV610SettingsFunc& f : m.SettingsFuncs)
        if (QLatin1String(f.Name) == QLatin1String(Func))
            for (const char* e : Endings)
                f.Masks.removeAll(QString::fromLatin1(e));
}

void MakeVS5(TKV610PatternModel& m)
{
    m.Name = QStringLiteral("KV610-VS5");
    m.KTRegNames = LatinNames({"UST_ToAI_KttVN", "UST_ToAI_KttNN", "UST_ToAI_KttIn1", "UST_ToAI_KttIn2",
                               "UST_ToAI_KvVN", "UST_ToAI_KvNN", "UST_ToAI_TCCGr"});
    WithoutMasks(m, "DT", {"UST_GRP!_ToAI_DT_Kt_sn"});
    WithoutMasks(m, "Bloc", {"UST_GRP!_ToAI_HB_P2gMid", "UST_GRP!_ToAI_HB_T2gMid", "UST_GRP!_ToAI_HB_P2g3IoMid",
                             "UST_GRP!_ToAI_HB_T2g3IoMid"});
    m.CreateInfo = [](const TKV610PatternModel& Model) -> TKV610Pattern_Info* { return new TKV610VS5_Info(Model); };
    m.CreateWindow = [](QObject* Owner, QObject* Info) -> QWidget* { return new TfrmKV610_VS5(Owner, Info); };
    m.EmulWindow = &gVS5EmulWindow;
}

} // namespace
// ---- end of the VS5 record's package, ratios and settings ----

const TKV610PatternModel& ModelVS5()
{
    static const TKV610PatternModel model = [] {
        TKV610PatternModel m = MakeModelVS6();
        MakeVS5(m);
        m.Tables.Event = TablesVS6(true).Event;
        AddPatternVS5(m);
        return m;
    }();
    return model;
}

// The LED, DF and list tables of VS6 and VS5.
TKV610ModelTables TablesVS6(bool VS5)
{
    using B = TKV610Bits;
    TKV610ModelTables t;
    t.LedItems = {
        {623, 660, {{B{"Pusk_PRs_B2", 4, 4}}, {B{"Working_PRs_B2", 4, 4}}}},
        {625, 661, {{B{"Pusk_PRs_B2", 5, 5}}, {B{"Working_PRs_B2", 5, 5}}}},
        {627, 662, {{B{"Pusk_PRs_B2", 6, 6}}, {B{"Working_PRs_B2", 6, 6}}}},
        {618, 680, {{B{"Pusk_PRs_B1", 0, 5}}, {B{"Working_PRs_B1", 0, 5}}, {B{"AcceWP_B1", 0, 5}}}},
        {619, 681, {{B{"Pusk_PRs_B1", 6, 7}}, {B{"Working_PRs_B1", 6, 7}}, {B{"AcceWP_B1", 6, 7}}}},
        {621, 682, {{B{"Pusk_PRs_B2", 0, 1}}, {B{"Working_PRs_B2", 0, 1}}, {B{"AcceWP_B2", 0, 1}}}},
        {19, 683, {{B{"Pusk_PRs_B2", 2, 3}}, {B{"Working_PRs_B2", 2, 3}}, {B{"AcceWP_B2", 2, 3}}}},
        {7, 90, {{B{"Pusk_DFs", 0, 7}}, {B{"Working_DFs", 0, 7}}}},
        {"DI",
         684,
         {{B{"DIs_B1", 0, 7}, B{"DIs_B2", 0, 2}},
          {B{"DIs_B2", 3, 7}, B{"DIs_B3", 0, 5}},
          {B{"DIs_B3", 6, 7}, B{"DIs_B4", 0, 7}, B{"DIs_B5", 0, 0}},
          {B{"DIs_B5", 1, 7}, B{"DIs_B6", 0, 3}},
          {B{"DIs_B6", 4, 4}}}},
        {638, 667, {{B{"Pusk_PRs_B2", 7, 7}}, {B{"Working_PRs_B2", 7, 7}}}},
        {645, 645, {{B{"VV", 0, 3}}}},
        // The LED's own bit of the two registers all LEDs share.
        {636, 685, {{B{"UST_VDs_OnByAPV", -1, -1}}, {B{"UST_VDs_OnByReadiAPV", -1, -1}}}},
    };
    t.LedResetByControl = true;
    t.DF.Groups = 2;
    t.DF.TabCaption = 162;
    // The W4 DF page: "Работа" and "Пуск", each over "Д.Ф.".
    t.DF.LabelIds = {166, 7, 167, 7};

    t.Oscill = {
        {"DI",
         "DI1-11|DI12-22|DI23-33|DI34-44",
         {{B{"UST_OSC_StOnDI", 0, 10}}, {B{nullptr, 11, 21}}, {B{nullptr, 22, 32}}, {B{nullptr, 33, 43}}}},
        {7, 48, {{B{"UST_OSC_StOnPAlg_DFs", 0, 7}}, {B{"UST_OSC_StOnWAlg_DFs", 0, 7}}}},
        {618, 663, {{B{"UST_OSC_StOnPAlg_PRs_B1", 0, 5}}, {B{"UST_OSC_StOnWAlg_PRs_B1", 0, 5}}}},
        {619, 664, {{B{"UST_OSC_StOnPAlg_PRs_B1", 6, 7}}, {B{"UST_OSC_StOnWAlg_PRs_B1", 6, 7}}}},
        {621, 665, {{B{"UST_OSC_StOnPAlg_PRs_B2", 0, 1}}, {B{"UST_OSC_StOnWAlg_PRs_B2", 0, 1}}}},
        {19, 46, {{B{"UST_OSC_StOnPAlg_PRs_B2", 2, 3}}, {B{"UST_OSC_StOnWAlg_PRs_B2", 2, 3}}}},
        {623, 660, {{B{"UST_OSC_StOnPAlg_PRs_B2", 4, 4}}, {B{"UST_OSC_StOnWAlg_PRs_B2", 4, 4}}}},
        {625, 661, {{B{"UST_OSC_StOnPAlg_PRs_B2", 5, 5}}, {B{"UST_OSC_StOnWAlg_PRs_B2", 5, 5}}}},
        {627, 662, {{B{"UST_OSC_StOnPAlg_PRs_B2", 6, 6}}, {B{"UST_OSC_StOnWAlg_PRs_B2", 6, 6}}}},
        {638, 667, {{B{"UST_OSC_StOnPAlg_PRs_B2", 7, 7}}, {B{"UST_OSC_StOnWAlg_PRs_B2", 7, 7}}}},
        {29, 29, {{B{"UST_ResolutionTC[1]", 0, 0}}}},
    };
    t.OscillFull = 9;
    t.Event = {
        {657,
         658,
         {{B{"UST_LogEvent_MaskDI", 0, 10}},
          {B{nullptr, 11, 21}},
          {B{nullptr, 22, 32}},
          {B{nullptr, 33, 43}},
          {B{nullptr, 44, 46}}}},
        {659,
         "KL1-10|KL11-20|KL21-30|KL31-40",
         {{B{"UST_LogEvent_MaskKL", 0, 9}}, {B{nullptr, 10, 19}}, {B{nullptr, 20, 29}}, {B{nullptr, 30, 39}}}},
        {623, 660, {{B{"UST_LogEvent_MaskPAlg_PRs_B2", 4, 4}}, {B{"UST_LogEvent_MaskAlg_PRs_B2", 4, 4}}}},
        {625, 661, {{B{"UST_LogEvent_MaskPAlg_PRs_B2", 5, 5}}, {B{"UST_LogEvent_MaskAlg_PRs_B2", 5, 5}}}},
        {627, 662, {{B{"UST_LogEvent_MaskPAlg_PRs_B2", 6, 6}}, {B{"UST_LogEvent_MaskAlg_PRs_B2", 6, 6}}}},
        {618, 663, {{B{"UST_LogEvent_MaskPAlg_PRs_B1", 0, 5}}, {B{"UST_LogEvent_MaskAlg_PRs_B1", 0, 5}}}},
        {619, 664, {{B{"UST_LogEvent_MaskPAlg_PRs_B1", 6, 7}}, {B{"UST_LogEvent_MaskAlg_PRs_B1", 6, 7}}}},
        {621, 665, {{B{"UST_LogEvent_MaskPAlg_PRs_B2", 0, 1}}, {B{"UST_LogEvent_MaskAlg_PRs_B2", 0, 1}}}},
        {19, 46, {{B{"UST_LogEvent_MaskPAlg_PRs_B2", 2, 3}}, {B{"UST_LogEvent_MaskAlg_PRs_B2", 2, 3}}}},
        {7, 666, {{B{"UST_LogEvent_MaskPAlg_DFs", 0, 7}}, {B{"UST_LogEvent_MaskAlg_DFs", 0, 7}}}},
        {638, 667, {{B{"UST_LogEvent_MaskPAlg_PRs_B2", 7, 7}}, {B{"UST_LogEvent_MaskAlg_PRs_B2", 7, 7}}}},
        VS5 ? TKV610BitItem{668,
                            669,
                            {{B{"UST_MaskAIInfo_B1", 0, 0}, B{nullptr, 2, 3}, B{nullptr, 5, 5},
                              B{"UST_MaskAIInfo_B2", 0, 3}}}}
            : TKV610BitItem{668, 669, {{B{"UST_MaskAIInfo_B1", 0, 6}, B{"UST_MaskAIInfo_B2", 0, 3}}}},
    };
    t.Alarm = {
        {623, 648, {{B{"UST_LogFl_MaskAlg_PRs_B2", 4, 4}}}},
        {625, 649, {{B{"UST_LogFl_MaskAlg_PRs_B2", 5, 5}}}},
        {627, 650, {{B{"UST_LogFl_MaskAlg_PRs_B2", 6, 6}}}},
        {618, 651, {{B{"UST_LogFl_MaskAlg_PRs_B1", 0, 5}}}},
        {619, 652, {{B{"UST_LogFl_MaskAlg_PRs_B1", 6, 7}}}},
        {621, 653, {{B{"UST_LogFl_MaskAlg_PRs_B2", 0, 1}}}},
        {19, 654, {{B{"UST_LogFl_MaskAlg_PRs_B2", 2, 3}}}},
        {7, 655, {{B{"UST_LogFl_MaskAlg_DFs", 0, 7}}}},
        {638, 656, {{B{"UST_LogFl_MaskAlg_PRs_B2", 7, 7}}}},
    };
    t.NameMasks = LatinNames({"UseNameAlg_DI%|1|44|2", "UseNameAlg_KL%|1|40|2", "UseNameAlg_DF%|1|8",
                              "UseNameAlg_MTZ%|1|6", "UseNameAlg_TZ%|1|2", "UseNameAlg_TZNP%|1|2",
                              "UseNameAlg_OBR%|1|2", "UseNameAlg_DO", "UseNameAlg_DT", "UseNameAlg_DN", "SET_LINK",
                              "SET_STATION"});
    t.Names = {
        {616, 617, {{{10}, {11}}}},
        {"DI", "DI1-11|DI12-22|DI23-33|DI34-44", {{{0, 1, 11}}, {{0, 12, 22}}, {{0, 23, 33}}, {{0, 34, 44}}}},
        {"KL", "KL1-10|KL11-20|KL21-30|KL31-40", {{{1, 1, 10}}, {{1, 11, 20}}, {{1, 21, 30}}, {{1, 31, 40}}}},
        {7, 8, {{{2}}}},
        {618, 10, {{{3}}}},
        {619, 620, {{{4}}}},
        {621, 622, {{{5}}}},
        {19, 19, {{{6}}}},
        {623, 624, {{{7}}}},
        {625, 626, {{{8}}}},
        {627, 628, {{{9}}}},
    };
    return t;
}

} // namespace KV610Pattern

// The configuration window's frames.
#include "KV610/Pattern/inputs/uKV610LNb_DI.h"
#include "KV610/Pattern/inputs/uKV610LNb_VD.h"
#include "KV610/Pattern/relays/uKV610LNb_KL.h"
#include "KV610/Pattern/uKV610LNb_ConfigBasic.h"
#include "KV610/Pattern/uKV610LNb_ConfigNTZVOV.h"
#include "KV610/Pattern/uKV610LNb_JournalMaskLsts.h"
#include "KV610/Pattern/uKV610LNb_OscillConfLst.h"
#include "KV610/Pattern/uKV610W4_ConfigKvit.h"
#include "KV610/Pattern/uKV610W4_GroupSettings.h"
// ---- breaker control, user names and additional settings ----
#include "KV610/Pattern/uKV610LNb_ConfigAdition.h"
#include "KV610/Pattern/uKV610LNb_CustomNameLst.h"
#include "KV610/Pattern/uKV610VS6_ConfigVV.h"
// ---- end of breaker control, user names and additional settings ----

namespace KV610Pattern {
namespace {

// The measurement page: 4 x 11 inputs and 4 x 10 relays with their assignment lists, the protection status
// rows, the currents of the three sides on the chart, and the buttons in their order.
TKV610MeasPage MakeMeasVS6()
{
    TKV610MeasPage meas;
    meas.InWindow = true;
    meas.DIGroups = 4;
    meas.KLGroups = 4;
    meas.ListsShown = true;
    meas.RemoteAndChart = true;
    meas.ReadsRatios = true;
    meas.DIStatesAfterGlobal = true;
    meas.BrakingChart = true;
    meas.ProtectRows = {{"STATUS_DF1", 114},   {"STATUS_DF2", 115},   {"STATUS_DF3", 116},   {"STATUS_DF4", 117},
                        {"STATUS_DF5", 118},   {"STATUS_DF6", 119},   {"STATUS_DF7", 120},   {"STATUS_DF8", 121},
                        {"STATUS_MTZ1", 715},  {"STATUS_MTZ2", 716},  {"STATUS_MTZ3", 717},  {"STATUS_MTZ4", 718},
                        {"STATUS_MTZ5", 719},  {"STATUS_MTZ6", 720},  {"STATUS_TZ1", 721},   {"STATUS_TZ2", 722},
                        {"STATUS_TZNP1", 723}, {"STATUS_TZNP2", 724}, {"STATUS_OBR1", 142},  {"STATUS_OBR2", 143},
                        {"STATUS_DO", 623},    {"STATUS_DT", 625},    {"STATUS_DN", 627},    {"STATUS_UROV", 638}};
    constexpr std::uint32_t a = 52428, b = 4227072, c = 255, n = 33023;
    meas.ChartChannels = {
        {692, 697, "MEAS_Ia_vn", nullptr, a},      {692, 698, "MEAS_Ib_vn", nullptr, b},
        {692, 699, "MEAS_Ic_vn", nullptr, c},      {693, 700, "MEAS_Ia_cn", nullptr, a},
        {693, 701, "MEAS_Ib_cn", nullptr, b},      {693, 702, "MEAS_Ic_cn", nullptr, c},
        {694, 703, "MEAS_Ia_nn", nullptr, a},      {694, 704, "MEAS_Ib_nn", nullptr, b},
        {694, 705, "MEAS_Ic_nn", nullptr, c},      {"In", "In1", "MEAS_In1", nullptr, n},
        {"In", "In2", "MEAS_In2", nullptr, n},     {"3I0", 706, "MEAS_3I0_vn", nullptr, n},
        {"3I0", 707, "MEAS_3I0_cn", nullptr, n},   {"3I0", 708, "MEAS_3I0_nn", nullptr, n},
        {695, 709, "MEAS_Ia_vn_cf", nullptr, a},   {695, 710, "MEAS_Ib_vn_cf", nullptr, b},
        {695, 711, "MEAS_Ic_vn_cf", nullptr, c},   {696, 712, "MEAS_Ia_cn_cf", nullptr, a},
        {696, 713, "MEAS_Ib_cn_cf", nullptr, b},   {696, 714, "MEAS_Ic_cn_cf", nullptr, c},
        {"Id", "Id_a", "MEAS_Id_a", nullptr, a},   {"Id", "Id_b", "MEAS_Id_b", nullptr, b},
        {"Id", "Id_c", "MEAS_Id_c", nullptr, c}};
    meas.Buttons = LatinNames({"frmTeleMesurment", "frmBrakingChart", "frmProtectStatus", "frmDIStatus", "frmKLStatus",
                               "frmVDStatus", "frmDateTime", "frmTU", "frmChart"});
    return meas;
}

// The configuration window's thirteen tabs and their frames, in the order of creation.
void AddConfigVS6(TKV610PatternModel& m)
{
    m.ConfigTabs = {
        {"tsBasic", "Общие настройки"},
        {"tsKL", "Выходы KL"},
        {"tsDI", "Входы DI"},
        {"tsVD", "Светодиоды VD"},
        {"tsVV", "АУВ"},
        {"tsGroupSetting", "Группа уставок"},
        {"tsConfigKvit", "Квитирование"},
        {"tsLogAlarm", "Журнал аварий"},
        {"tsLogEvent", "Журнал событий"},
        {"tsOscillConf", "Конфиг. осцилографа"},
        {"tsNTZVOV", "НЦЭВО"},
        {"tsCustomName", "Пользовательские имена"},
        {"tsAdition", "Дополнительно"},
    };
    m.ConfigActiveTab = "tsBasic";
    // ---- relay and LED diagrams ----
    // W4's, with its numbered texts.
    m.DiagramsAnyCaptionCount = ModelW4().DiagramsAnyCaptionCount;
    m.DiagramTexts = ModelW4().DiagramTexts;
    // ---- end of relay and LED diagrams ----
    // The function lists: items by numbered texts over the model's masks, each box one or more masks of
    // the input's or relay's table (by position).
    const auto item = RelayItemOf;
    const QStringList& di = m.Appoint.DI;
    const auto input = [&di](int Caption, int Groups, std::initializer_list<int> Masks) {
        TKV610InputItem i{Caption, Groups, {}};
        for (int k : Masks) i.Masks << di.value(k);
        return i;
    };
    m.Tables.NumberedInputFrame = true;
    m.Tables.InputItems = {input(623, 629, {6}),     input(625, 630, {7}),     input(627, 631, {8}),
                           input(618, 632, {2, 10}), input(619, 633, {3, 11}), input(621, 634, {4, 12}),
                           input(19, 635, {5, 13}),  input(636, 637, {14}),    input(638, 639, {9}),
                           input(29, 9100, {1})};
    // The LED frame's copy label and function buttons ("!" the LED).
    m.Tables.LedCopyLabel = 85;
    m.Tables.LedFunctionButton = 86;
    const QStringList& kl = m.Appoint.KLToOn;
    TKV610RelayDialogs& d = m.RelayDialogs;
    d.FunctionTitleId = 40;
    d.LogicOutTitleId = 67;
    d.CopyLabelId = 70;
    d.FunctionItems = {item(kl, 623, nullptr, 9101, {{16}, {17}}),         item(kl, 625, nullptr, 9101, {{18}, {19}}),
                       item(kl, 627, nullptr, 9101, {{20}, {21}}),         item(kl, 618, nullptr, 641, {{4}, {5}, {6}}),
                       item(kl, 619, nullptr, 641, {{7}, {8}, {9}}),      item(kl, 621, nullptr, 641, {{10}, {11}, {12}}),
                       item(kl, 19, nullptr, 641, {{13}, {14}, {15}}),    item(kl, 7, nullptr, 48, {{1}, {2}}),
                       item(kl, 642, nullptr, 643, {{3}}),                item(kl, 0, "DI", 49, {{0}}),
                       item(kl, 638, nullptr, 9101, {{22}, {23}}),         item(kl, 29, nullptr, 644, {{24}}),
                       item(kl, 645, nullptr, 646, {{26, 27}, {25, 28}}), item(kl, 636, nullptr, 647, {{29}})};
    // The inputs item: four boxes of eleven inputs.
    d.FunctionItems[9].Boxes.clear();
    for (int from = 1; from <= 34; from += 11)
        d.FunctionItems[9].Boxes << QStringList{QStringLiteral("UST_KL!_OnKL_DI%|%1|%2|2").arg(from).arg(from + 10)};
    // The logic outputs: blocking (and acceleration) of each protection by its bits of the five masks.
    const QStringList& lo = m.Appoint.KLLogicOut;
    const auto out = [&lo](int Caption, int Groups, std::initializer_list<TKV610BitRun> Boxes) {
        return LogicOutItemOf(lo, Caption, Groups, Boxes);
    };
    d.LogicOutItems = {out(618, 632, {{0, 0, 5}, {2, 0, 5}}), out(619, 632, {{0, 6, 7}, {2, 6, 7}}),
                       out(621, 632, {{1, 0, 1}, {3, 0, 1}}), out(19, 632, {{1, 2, 3}, {3, 2, 3}}),
                       out(623, 629, {{1, 4, 4}}),           out(625, 630, {{1, 5, 5}}),
                       out(627, 631, {{1, 6, 6}}),           out(638, 639, {{1, 7, 7}}),
                       out(636, 637, {{4, 0, 0}})};
    // Creation order.
    m.ConfigFrames = {
        ConfigFrameOf<TfrmConfigBasic>("tsBasic", "frmConfigBasic"),
        ConfigFrameOf<TfrmKL>("tsKL", "frmKL"),
        ConfigFrameOf<TfrmDI>("tsDI", "frmDI"),
        ConfigFrameOf<TfrmVD>("tsVD", "frmVD"),
        ConfigFrameOf<KV610W4::TfrmGroupSettings>("tsGroupSetting", "frmGroupSetting"),
        ConfigFrameOf<KV610W4::TfrmConfigKvit>("tsConfigKvit", "frmConfigKvit"),
        ConfigFrameOf<TfrmOscillConfLst>("tsOscillConf", "frmOscillConfLst"),
        ConfigFrameOf<TfrmLogEventLst>("tsLogEvent", "frmLogEventLst"),
        ConfigFrameOf<TfrmLogAlarm>("tsLogAlarm", "frmLogAlarm"),
        // ---- breaker control and user names ----
        ConfigFrameOf<KV610VS6::TfrmConfigVV>("tsVV", "frmVV"),
        ConfigFrameOf<TfrmCustomNameLst>("tsCustomName", "frmCustomNameLst"),
        // ---- end of breaker control and user names ----
        ConfigFrameOf<TfrmConfigNTZVOV>("tsNTZVOV", "frmConfigNTZVOV"),
        // ---- additional settings ----
        // The relay has no duty-operator tab: its menu input, the one general setting no other tab edits,
        // stands here.
        {"tsAdition", "frmConfigAdition",
         [](QObject* Owner) -> TfrmPage* {
             return new TfrmConfigAdition(LatinNames({"UST_NextMenuInput"}), Owner);
         }},
        // ---- end of additional settings ----
    };
}

} // namespace
} // namespace KV610Pattern
