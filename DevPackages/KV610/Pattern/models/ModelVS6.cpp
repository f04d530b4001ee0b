// The record of model KV610-VS6: 44 inputs, 40 relays, 16 LEDs, two setting groups, the ratios of the
// three sides and the assignment tables; its device object checks the CPU firmware (uKV610VS6_Info).

#include "KV610/Pattern/uKV610Pattern_Model.h"
#include "KV610/Pattern/uKV610VS6_Info.h"
#include "KV610/Pattern/ufrmKV610VS6.h"

namespace KV610Pattern {

namespace {

QStringList VS6Names(std::initializer_list<const char*> List)
{
    QStringList out;
    for (const char* n : List)
        out << QString::fromLatin1(n);
    return out;
}

QPointer<QWidget> gVS6EmulWindow;

TKV610AppointTables MakeAppointVS6()
{
    TKV610AppointTables t;
    t.DI = VS6Names({"UST_DI!_TDEMP", "UST_DI!_BLTU", "UST_DI!_LogUse_blocking_MTZ%|1|6",
                     "UST_DI!_LogUse_blocking_TZ%|1|2", "UST_DI!_LogUse_blocking_TZNP%|1|2",
                     "UST_DI!_LogUse_blocking_I2max%|1|2", "UST_DI!_LogUse_blocking_DO", "UST_DI!_LogUse_blocking_DT",
                     "UST_DI!_LogUse_blocking_DN", "UST_DI!_LogUse_blocking_UROV", "UST_DI!_LogUse_AcceP_MTZ%|1|6",
                     "UST_DI!_LogUse_AcceP_TZ%|1|2", "UST_DI!_LogUse_AcceP_TZNP%|1|2",
                     "UST_DI!_LogUse_AcceP_I2max%|1|2", "UST_DI!_LogUse_blockingAPV"});
    t.KLToOn = VS6Names({"UST_KL!_OnKL_DI%|1|44|2",        "UST_KL!_OnKL_PskDF%|1|8",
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
    t.KLLogicOut = VS6Names({"UST_KL!_LogUse_blocking_B1", "UST_KL!_LogUse_blocking_B2", "UST_KL!_LogUse_AcceP_B1",
                             "UST_KL!_LogUse_AcceP_B2", "UST_KL!_LogUse_blockingB3"});
    t.KLReset = VS6Names({"UST_KL!_OffKL_DI", "UST_KL!_LOGIC[%]|3|5", "UST_KL!_OffKL_DF[%]|0|7"});
    t.VD = VS6Names({"UST_VDs_ModeVD", "UST_VDs_ColorVD"});
    t.VDReset = VS6Names({"UST_VDs_VD!_OFF_DI", "UST_VDs_VD!_OFF_PuskDF", "UST_VDs_OffKVT", "UST_VDs_OffByOnVV",
                          "UST_VDs_OffByOffVV"});
    t.VDToOn = VS6Names({"UST_VDs_VD!_ON_DIs_B1", "UST_VDs_VD!_ON_DIs_B2", "UST_VDs_VD!_ON_DIs_B3",
                         "UST_VDs_VD!_ON_DIs_B4", "UST_VDs_VD!_ON_DIs_B5", "UST_VDs_VD!_ON_DIs_B6",
                         "UST_VDs_VD!_ON_Pusk_DFs", "UST_VDs_VD!_ON_Pusk_PRs_B1", "UST_VDs_VD!_ON_Pusk_PRs_B2",
                         "UST_VDs_VD!_ON_Working_DFs", "UST_VDs_VD!_ON_Working_PRs_B1",
                         "UST_VDs_VD!_ON_Working_PRs_B2", "UST_VDs_VD!_ON_AcceWP_B1", "UST_VDs_VD!_ON_AcceWP_B2",
                         "UST_VDs_VD!_ON_VV", "UST_VDs_OnByAPV[!]", "UST_VDs_OnByReadiAPV[!]"});
    t.VV = VS6Names({"UST_CVV_RPV", "UST_CVV_RPO", "UST_CVV_ON_DI", "UST_CVV_ON_Ss", "UST_CVV_OFF_DI",
                     "UST_CVV_OFF_Ss", "UST_CVV_ErrOFF_DI", "UST_CVV_ErrOFF_OnWAlg_DFs",
                     "UST_CVV_ErrOFF_OnWAlg_PRs_B1", "UST_CVV_ErrOFF_OnWAlg_PRs_B2"});
    t.LogEvent = VS6Names({"UST_LogEvent_MaskDI", "UST_LogEvent_MaskKL", "UST_LogEvent_MaskPAlg_DFs",
                           "UST_LogEvent_MaskPAlg_PRs_B1", "UST_LogEvent_MaskPAlg_PRs_B2", "UST_LogEvent_MaskAlg_DFs",
                           "UST_LogEvent_MaskAlg_PRs_B1", "UST_LogEvent_MaskAlg_PRs_B2", "UST_MaskAIInfo_B1",
                           "UST_MaskAIInfo_B2"});
    t.LogAlarm = VS6Names({"UST_LogFl_MaskAlg_DFs", "UST_LogFl_MaskAlg_PRs_B1", "UST_LogFl_MaskAlg_PRs_B2"});
    t.OScillConfig = VS6Names({"UST_OSC_StOnDI", "UST_OSC_StOnPAlg_DFs", "UST_OSC_StOnPAlg_PRs_B1",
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
    t.GlobalDI = VS6Names({"UST_KVT_Input", "UST_NextMenuInput", "UST_CGroup_GRP", "UST_CGroup_Inp_A",
                           "UST_OSC_StOnDI", "UST_CVV_RPV", "UST_CVV_RPO", "UST_CVV_ON_DI", "UST_CVV_OFF_DI",
                           "UST_CVV_ErrOFF_DI", "UST_GRP!_DF%_VS01|1|8", "UST_GRP!_DF%_VS02|1|8",
                           "UST_GRP!_DF%_VS03|1|8", "UST_GRP!_DF%_VS04|1|8", "UST_GRP!_DF%_not|1|8"});
    for (int vs = 9; vs <= 16; ++vs)
        t.GlobalKLDF << QStringLiteral("UST_GRP!_DF%_VS%1|1|8").arg(vs, 2, 10, QChar(u'0'));
    t.GlobalKLDF << QStringLiteral("UST_GRP!_DF%_not|1|8");
    return t;
}

TKV610PatternModel MakeModelVS6()
{
    TKV610PatternModel m;
    m.Name = QStringLiteral("KV610-VS6");
    m.SettingsGroupCount = 2;
    // One settings-status column for every firmware.
    m.DevUst410After = 0xFFFF;
    m.KTRegNames = VS6Names({"UST_ToAI_KttVN", "UST_ToAI_KttSN", "UST_ToAI_KttNN", "UST_ToAI_KttIn1",
                             "UST_ToAI_KttIn2", "UST_ToAI_KvVN", "UST_ToAI_KvSN", "UST_ToAI_KvNN", "UST_ToAI_TCCGr"});
    m.Appoint = MakeAppointVS6();
    m.CreateInfo = [](const TKV610PatternModel& Model) -> TKV610Pattern_Info* { return new TKV610VS6_Info(Model); };
    m.CreateWindow = [](QObject* Owner, QObject* Info) -> QWidget* { return new TfrmKV610_VS6(Owner, Info); };
    m.EmulWindow = &gVS6EmulWindow;
    return m;
}

} // namespace

const TKV610PatternModel& ModelVS6()
{
    static const TKV610PatternModel model = MakeModelVS6();
    return model;
}

} // namespace KV610Pattern
