// The record of model KV610-LNb: sixteen setting groups, its ratios, the configuration window's tabs in
// their order and the frames made so far, in the order they are created.

#include "KV610/Pattern/ufrmKV610LNb.h"
#include "KV610/Pattern/uKV610LNb_BNN1.h"
#include "KV610/Pattern/uKV610LNb_BNN2.h"
#include "KV610/Pattern/uKV610LNb_ConfigBK.h"
#include "KV610/Pattern/uKV610LNb_ConfigBasic.h"
#include "KV610/Pattern/uKV610LNb_ConfigDuty.h"
#include "KV610/Pattern/uKV610LNb_ConfigKvit.h"
#include "KV610/Pattern/uKV610LNb_ConfigNTZVOV.h"
#include "KV610/Pattern/uKV610LNb_GroupSettings.h"
#include "KV610/Pattern/uKV610Pattern_Model.h"

namespace KV610Pattern {

namespace {

template <class F> TKV610ConfigFrame LNbFrame(const char* Tab, const char* Field)
{
    return {Tab, Field, [](QObject* Owner) -> TfrmPage* { return new F(Owner); }};
}

QPointer<QWidget> gLNbEmulWindow;

TKV610PatternModel MakeModelLNb()
{
    TKV610PatternModel m;
    m.Name = QStringLiteral("KV610-LNb");
    m.SettingsGroupCount = 16;
    m.DevUst410After = 410;
    m.KTRegNames = {QStringLiteral("UST_ToAI_KT_KTT"), QStringLiteral("UST_ToAI_KT_KTT0"),
                    QStringLiteral("UST_ToAI_KT_KTN"), QStringLiteral("UST_ToAI_KT_KTN0"),
                    QStringLiteral("UST_ToAI_KT_KTNcx")};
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
    m.ConfigActiveTab = "tsCustomName";
    // Creation order; the relay, input, LED, journal, name and breaker frames join this list.
    m.ConfigFrames = {
        LNbFrame<TfrmConfigBasic>("tsBasic", "frmConfigBasic"),
        LNbFrame<TfrmGroupSettings>("tsGroupSetting", "frmGroupSetting"),
        LNbFrame<TfrmConfigKvit>("tsConfigKvit", "frmConfigKvit"),
        LNbFrame<TfrmConfigDuty>("tsConfigDuty", "frmConfigDuty"),
        LNbFrame<TfrmBNN1>("tsBNN1", "frmBNN1"),
        LNbFrame<TfrmBNN2>("tsBNN2", "frmBNN2"),
        LNbFrame<TfrmConfigNTZVOV>("tsNTZVOV", "frmConfigNTZVOV"),
        LNbFrame<TfrmConfigBK>("tsConfigBK", "frmConfigBK"),
    };
    m.CreateWindow = [](QObject* Owner, QObject* Info) -> QWidget* { return new TfrmKV610LNb(Owner, Info); };
    m.EmulWindow = &gLNbEmulWindow;
    return m;
}

} // namespace

const TKV610PatternModel& ModelLNb()
{
    static const TKV610PatternModel model = MakeModelLNb();
    return model;
}

} // namespace KV610Pattern
