#include "KV61RT/Lib/Procs.h"

#include "KV61RT/Lib/Common.h"
#include "SysUtils.h"

#include <QHash>

namespace KV61RT {

namespace Procs_TreeInfo_impl {

using TKeyTable = QHash<QString, QString>;

QString Lookup(const TKeyTable& Table, const QString& Key)
{
    return Table.value(Key);
}

const TKeyTable& RootNames()
{
    static const TKeyTable table = [] {
        TKeyTable t;
        const auto add = [&t](const QString& cluster, std::initializer_list<const char*> keys) {
            for (const char* k : keys)
                t.insert(QString::fromLatin1(k), cluster);
        };
        add(QStringLiteral("MapSInfo_ERInfo"), {"DevInfo", "InfoRoot", "CpuInfo"});
        add(QStringLiteral("MapSetingsB_UserInfo"),
            {"UserInfo", "UserNames", "UserWorkNames", "UserWorkData", "MeasInfo"});
        add(QStringLiteral("MapSetingsB_UST"),
            {"Settings", "Config", "CfgRoot", "SetGroup", "ConfigDI", "ConfigKL", "ConfigVD", "ControlHV",
             "Oscil", "EventLog", "AlarmLog"});
        add(QStringLiteral("MapRamAIRx_vrIOAI_RX"), {"Meas", "MeasCalc"});
        add(QStringLiteral("MapLogs"),
            {"EventList", "AlarmList", "FLCommon", "LogStates", "DateTime", "FLMeas", "FLWork", "FLData",
             "FLMode", "EVCommon", "EVDateTime", "EV_DEPCOD", "OscilList", "OscCommon", "OscDateTime",
             "LDCommon", "LDDateTime", "LDMeas"});
        return t;
    }();
    return table;
}

const TKeyTable& SettingsPaths()
{
    static const TKeyTable table{{"Settings", "ToAI_Ix_GRP"},
                                 {"Config", "ToAI_StDataAI"},
                                 {"SetGroup", "CGroup"},
                                 {"CfgRoot", "."},
                                 {"ConfigDI", "DIs"},
                                 {"ConfigKL", "KLs"},
                                 {"ConfigVD", "VDs"},
                                 {"ControlHV", "CVV"},
                                 {"Oscil", "OSC"},
                                 {"EventLog", "LogEV"},
                                 {"AlarmLog", "LogFL"},
                                 {"OscilLog", "eOSC"},
                                 {"EventList", "LOGEV_REC"},
                                 {"AlarmList", "LOGFL_REC"}};
    return table;
}

const TKeyTable& InfoPaths()
{
    static const TKeyTable table{{"DevInfo", "."},
                                 {"UserInfo", "Dev"},
                                 {"UserNames", "Names"},
                                 {"UserWorkNames", "Names_Works"},
                                 {"UserWorkData", "WorcData"},
                                 {"InfoRoot", "."},
                                 {"CpuInfo", "."}};
    return table;
}

const TKeyTable& MeasPaths()
{
    static const TKeyTable table{{"Meas", "Meas"}, {"MeasCalc", "MeasCalc"}, {"MeasInfo", "."}};
    return table;
}

// A key in this table with an empty path is known; a key not in it gives the same empty path.
const TKeyTable& LogPaths()
{
    static const TKeyTable table{{"FLCommon", ""},     {"LDCommon", ""},        {"EVCommon", ""},
                                 {"OscCommon", ""},    {"FLData", "Data"},      {"LogStates", "Data"},
                                 {"FLWork", "Data"},   {"FLMode", "Data"},      {"DateTime", "Data_DT"},
                                 {"LDDateTime", "DT"}, {"EVDateTime", "DT"},    {"OscDateTime", "DT"},
                                 {"LDMeas", "Meas"},   {"FLMeas", "Data_Meas"}, {"EV_DEPCOD", "DEPCOD"}};
    return table;
}

const TKeyTable& NodeCaptions()
{
    static const TKeyTable table{
        {"Settings", "Уставки"},        {"Config", "Конфиг."},          {"SetGroup", "Группа уст."},
        {"CfgRoot", "Другое"},          {"ConfigDI", "Конфиг. DI"},     {"ConfigKL", "Конфиг. KL"},
        {"ConfigVD", "Конфиг. VD"},     {"ControlHV", "Управл. ВВ"},    {"Oscil", "Осциллограф"},
        {"DevInfo", "Информация"},      {"EventLog", "Журнал событий"}, {"EventList", "Журнал событий"},
        {"AlarmLog", "Журнал аварий"},  {"AlarmList", "Журнал аварий"}, {"LoadLog", "Журнал нагрузок"},
        {"LoadList", "Журнал нагрузок"}};
    return table;
}

const TKeyTable& InfoCaptions()
{
    static const TKeyTable table{{"DevInfo", "Информация"},
                                 {"UserInfo", "Инф. об устр."},
                                 {"UserNames", "Польз. имена"},
                                 {"UserWorkNames", "Имена работ"},
                                 {"UserWorkData", "Рабочие данные"},
                                 {"InfoRoot", "Общие"},
                                 {"CpuInfo", "CPU"}};
    return table;
}

const TKeyTable& MeasCaptions()
{
    static const TKeyTable table{{"Meas", "Измерения"}, {"MeasCalc", "Расчет"}, {"MeasInfo", "Информация"}};
    return table;
}

// The run-time library's strict decimal conversion.
template <typename T> T DecimalField(const QString& Text)
{
    return T(StrToInt(Text));
}

void AssignOption(TTreeInfoRec& Rec, const QString& Key, const QString& Value)
{
    if (Key == u"Root")
        Rec.ARoot = Value;
    else if (Key == u"Mask")
        Rec.AMask = Value;
    else if (Key == u"Name")
        Rec.AName = Value;
    else if (Key == u"Last")
        Rec.ALast = Value;
    else if (Key == u"Inc")
        Rec.Included = Value;
    else if (Key == u"Exc")
        Rec.Excluded = Value;
    else if (Key == u"Cap")
        Rec.ACaption = CommonLangValue(Value);
    else if (Key == u"Rep")
        Rec.RepItems = Value;
    else if (Key == u"Dig")
        Rec.Digits = DecimalField<std::uint8_t>(Value);
    else if (Key == u"Min")
        Rec.MinValue = DecimalField<std::int16_t>(Value);
    else if (Key == u"Max")
        Rec.MaxValue = DecimalField<std::int16_t>(Value);
    else if (Key == u"Cnt")
        Rec.PathCount = DecimalField<std::uint8_t>(Value);
    else if (Key == u"Meas")
        Rec.UseMeasRoot = Value == u"1";
}

} // namespace Procs_TreeInfo_impl

void ChangeConfigInfo(TTreeInfoRec& Rec, const QString& Text)
{
    if (Text.isEmpty()) return;
    const QStringList parts = Text.split(u'|');
    if (parts.size() > 0) Rec.AMask = parts[0];
    if (parts.size() > 1) Rec.ACaption = CommonLangValue(parts[1]);
    if (parts.size() > 2) Rec.PathCount = Procs_TreeInfo_impl::DecimalField<std::uint8_t>(parts[2]);
    if (parts.size() > 3) Rec.RepItems = parts[3];
}

void AddTreeInfoConfigCustomChild(TTreeInfoRecArray& Arr, const QString& Text, int Count)
{
    TTreeInfoRec& rec = Arr.emplace_back();
    if (Count > 0) {
        rec.MinValue = 1;
        rec.MaxValue = std::int16_t(Count);
        rec.Digits = 1;
    }
    ChangeConfigInfo(rec, Text);
    rec.ADesc = rec.ACaption;
}

void ParseStrToAddConfigCustomChild(TTreeInfoRecArray& Arr, const QString& Text)
{
    if (Text.isEmpty()) return;
    TTreeInfoRec& rec = Arr.emplace_back();
    rec.AMask = QStringLiteral(".");
    for (const QString& part : Text.split(u';')) {
        QString key, value;
        SplitStrWithChar(part, u'=', key, value, true);
        if (!key.isEmpty()) Procs_TreeInfo_impl::AssignOption(rec, key, value);
    }
}

void ParseStrToAddConfigCustomChildren(TTreeInfoRecArray& Arr, QString& Caption, const QString& Text)
{
    Arr.clear();
    QString items;
    SplitStrWithChar(Text, u'\\', Caption, items, false);
    // The branch caption is shown as the node texts of the tables are: through the language hook.
    Caption = CommonLangValue(Caption);
    if (items.isEmpty()) return;
    for (const QString& item : items.split(u'|'))
        ParseStrToAddConfigCustomChild(Arr, item);
}

bool ParseConfigRecToAddConfigCustomChildren(TTreeInfoRecArray& Arr, TConfigStringRec& Rec)
{
    if (!Rec.NeedParsing) return false;
    const QString& text = Rec.NodeCaption;
    QString root, options;
    const qsizetype open = text.indexOf(u'[');
    if (text.size() > 2 && open >= 0) {
        root = text.left(open);
        if (text.endsWith(u']'))
            options = text.mid(open + 1, text.size() - open - 2);
        else if (const qsizetype close = text.indexOf(u']', open + 1); close >= 0)
            options = text.mid(open + 1, close - open - 1);
    }
    SplitStrWithChar(root, u'\\', Rec.RootName, Rec.RootPath, true);
    QString caption;
    ParseStrToAddConfigCustomChildren(Arr, caption, options);
    Rec.NodeCaption = caption;
    return true;
}

void InitTreeInfoSysRootArray(TTreeInfoRecArray& Arr)
{
    for (const QString& text : {QStringLiteral("$SysInfo|Общие|0"), QStringLiteral("VerCPU|Вер. CPU|0"),
                                QStringLiteral("VerAI|Вер. AI|0"), QStringLiteral("VerCOM|Вер. COM|0")})
        AddTreeInfoConfigCustomChild(Arr, text, 0);
}

QString GetRootName(const QString& Key)
{
    return Procs_TreeInfo_impl::Lookup(Procs_TreeInfo_impl::RootNames(), Key);
}

QString GetRootPath(const QString& Key)
{
    return Procs_TreeInfo_impl::Lookup(Procs_TreeInfo_impl::SettingsPaths(), Key);
}

QString GetInfoPath(const QString& Key)
{
    return Procs_TreeInfo_impl::Lookup(Procs_TreeInfo_impl::InfoPaths(), Key);
}

QString GetMeasPath(const QString& Key)
{
    return Procs_TreeInfo_impl::Lookup(Procs_TreeInfo_impl::MeasPaths(), Key);
}

QString GetRootPathFull(const QString& Key, const QString& ClusterName)
{
    if (ClusterName == u"MapSInfo_ERInfo" || ClusterName == u"MapSetingsB_UserInfo") return GetInfoPath(Key);
    if (ClusterName == u"MapRamAIRx_vrIOAI_RX") return GetMeasPath(Key);
    if (ClusterName == u"MapSetingsB_UST") return GetRootPath(Key);
    if (ClusterName == u"MapLogs") return Procs_TreeInfo_impl::Lookup(Procs_TreeInfo_impl::LogPaths(), Key);
    return {};
}

QString GetNodeCaption(const QString& Key)
{
    return Procs_TreeInfo_impl::Lookup(Procs_TreeInfo_impl::NodeCaptions(), Key);
}

QString GetInfoCaption(const QString& Key)
{
    return Procs_TreeInfo_impl::Lookup(Procs_TreeInfo_impl::InfoCaptions(), Key);
}

QString GetMeasCaption(const QString& Key)
{
    return Procs_TreeInfo_impl::Lookup(Procs_TreeInfo_impl::MeasCaptions(), Key);
}

} // namespace KV61RT
