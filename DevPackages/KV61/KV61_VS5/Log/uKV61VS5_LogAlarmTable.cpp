#include "uKV61VS5_LogAlarmTable.h"

#include "FormatFloat.h"
#include "MBRegTypeCollections.h"
#include "MBRegTypeItems.h"
#include "SysUtils.h"
#include "TMBTypeInfo.h"
#include "uDBAutoFill.h"
#include "uMBStructurDataSet.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <cstddef>

namespace KV61VS5 {

namespace {

constexpr int cVS5AlarmRecSize = int(sizeof(TKV61_VS5_LogAlarmRec));
// Angle words the relay sends for an angle it could not measure.
constexpr int cVS5NoAngle = 7200;
constexpr int cVS5NoAngleNoCurrent = 8100;

int VS5LogWord(const TBytes& B, std::size_t Pos)
{
    const qsizetype p = qsizetype(Pos);
    return p + 1 < B.size() ? (std::uint8_t(B[p]) << 8 | std::uint8_t(B[p + 1])) : 0;
}

int VS5LogByte(const TBytes& B, std::size_t Pos)
{
    return qsizetype(Pos) < B.size() ? std::uint8_t(B[qsizetype(Pos)]) : 0;
}

// The text of Value in the list type of the structure's item Name.
QString VS5LogListText(TMBTypeInfo* Types, const QString& Structur, const QString& Name, int Value)
{
    if (!Types) return {};
    const TMBRegTypeStructure* item = Types->TypeStructurs()->GetItemByName(Name, Structur);
    if (!item || !item->MBRegTypeItem) return {};
    return item->MBRegTypeItem->DataToValue(TBytes(1, char(Value))).Srt;
}

class TVS5ReadRecordsEvent : public QEvent
{
public:
    TVS5ReadRecordsEvent() : QEvent(QEvent::Type(TfrmRK5_Ext_LogAlarmTable::cReadRecordsMessage)) {}
};

} // namespace

TdmVS5_LogAlarmTable::TdmVS5_LogAlarmTable(QObject* AOwner) : TdmRK5_BaseLogAlarmTable(AOwner)
{
    setObjectName(QStringLiteral("dmVS5_LogAlarmTable"));
    fRec_Size = cVS5AlarmRecSize;
}

TfrmVS5_LogAlarmTable::TfrmVS5_LogAlarmTable(QObject* AOwner)
    : TfrmRK5_Ext_LogAlarmTable(AOwner, KV61LogAlarmTableClass<TdmVS5_LogAlarmTable>())
{
    setObjectName(QStringLiteral("frmLogAlarmTableVS5"));
}

void TfrmVS5_LogAlarmTable::Init(TKV61RK5_Info* Info)
{
    TfrmRK5_Ext_LogAlarmTable::Init(Info);
    dmLogAlarmTable()->DBAutoFill->FillRegs();
}

void TfrmVS5_LogAlarmTable::Handle_LogAlarmRec(TBytes& Rec)
{
    const int size = VS5LogByte(Rec, 0);
    if (size == cVS5AlarmRecSize) return;
    constexpr int first = offsetof(TKV61_VS5_LogAlarmRec, w_Iavn);
    const int last = std::min<int>(int(Rec.size()), first + std::max(0, cVS5AlarmRecSize - size));
    for (int i = first; i < last; ++i)
        Rec[i] = char(0xFF);
}

void TfrmVS5_LogAlarmTable::PrepareLogAlarmData()
{
    // The records follow the count at once: this model reads nothing before them.
    TdmRK5_BaseLogAlarmTable* dm = dmLogAlarmTable();
    dm->SetWorkType(KV61::lwtNone);
    dm->OnReadCustomData = nullptr;
    QCoreApplication::postEvent(this, new TVS5ReadRecordsEvent);
}

TRegValue TfrmVS5_LogAlarmTable::OnLogDataToValue(TMBRegTypeStructure* Item, const TBytes& Data,
                                                  const TBytes& Rec, bool& Done)
{
    TRegValue value = TfrmRK5_Ext_LogAlarmTable::OnLogDataToValue(Item, Data, Rec, Done);
    if (Done || !Item || VS5LogByte(Rec, 0) != cVS5AlarmRecSize) return value;
    value.Srt = AlarmValue(Item->Name(), Rec);
    Done = !value.Srt.isNull();
    return value;
}

QString TfrmVS5_LogAlarmTable::AlarmValue(const QString& Name, const TBytes& Rec)
{
    using R = TKV61_VS5_LogAlarmRec;
    auto w = [&Rec](std::size_t Offset) { return VS5LogWord(Rec, Offset); };
    const double vn = w(offsetof(R, w_Ktt_vn)) * 0.01;
    const double nn = w(offsetof(R, w_Ktt_nn)) * 0.01;
    const double ktt0 = w(offsetof(R, w_Ktt0)) * 0.001;
    const double ktn = w(offsetof(R, w_Ktn)) * 0.01;
    const auto fmt = [](const char* Pattern, double V) { return FormatFloat(QString::fromLatin1(Pattern), V); };

    // Item -> (word, scale); the scale holds the record's ratio where the value is a primary one.
    const QHash<QString, std::pair<std::size_t, double>> scaled{
        {"Ia_vn", {offsetof(R, w_Iavn), vn}}, {"Ib_vn", {offsetof(R, w_Ibvn), vn}},
        {"Ic_vn", {offsetof(R, w_Icvn), vn}}, {"Ia_nn", {offsetof(R, w_Iann), nn}},
        {"Ib_nn", {offsetof(R, w_Ibnn), nn}}, {"Ic_nn", {offsetof(R, w_Icnn), nn}},
        {"Ida", {offsetof(R, w_Ida), 0.01}},  {"Idb", {offsetof(R, w_Idb), 0.01}},
        {"Idc", {offsetof(R, w_Idc), 0.01}},  {"I0_c", {offsetof(R, w_I0_c), vn}},
        {"I2_vn", {offsetof(R, w_I2vn), vn}}, {"I2_nn", {offsetof(R, w_I2nn), nn}},
        {"U0", {offsetof(R, w_U0), ktn}},     {"I_Work", {offsetof(R, w_Iwork), 0.1}},
        {"T_Work", {offsetof(R, w_Twork), 0.01}}, {"T_Real", {offsetof(R, w_TReal), 0.01}}};
    if (const auto it = scaled.constFind(Name); it != scaled.constEnd())
        return fmt("0.00", w(it->first) * it->second);
    if (Name == QLatin1String("I0_m")) return fmt("0.000", w(offsetof(R, w_I0_m)) * ktt0);
    if (Name == QLatin1String("I0_mcU0") || Name == QLatin1String("I0_ecU0")) {
        const int v = w(Name == QLatin1String("I0_mcU0") ? offsetof(R, w_I0_mcU0) : offsetof(R, w_I0_ecU0));
        if (v == cVS5NoAngle) return QStringLiteral(" ");
        if (v == cVS5NoAngleNoCurrent) return QStringLiteral("-");
        // A signed word, as the sister model's angles: FF FF is -0.1.
        return FloatToStr(std::int16_t(v) * 0.1);
    }
    if (Name == QLatin1String("ModeChar")) {
        TMBTypeInfo* types = dmLogAlarmTable()->mbCDS->MBTypeInfo();
        const int code = VS5LogByte(Rec, offsetof(R, Code));
        const QString kind = VS5LogListText(types, GetStructurName(), QStringLiteral("Code"), code).section(u' ', 0, 0);
        static const QStringList stages{QStringLiteral("МТЗ"), QStringLiteral("ОБР"), QStringLiteral("MTZ"),
                                        QStringLiteral("OBR")};
        if (!stages.contains(kind)) return QStringLiteral("-");
        return VS5LogListText(types, GetStructurName(), QStringLiteral("ModeChar"),
                              VS5LogByte(Rec, offsetof(R, w_ModeChar)) & 0x0F);
    }
    return QString(); // null: the table's own decoding
}

TfrmVS5_LogEventTable::TfrmVS5_LogEventTable(QObject* AOwner) : TfrmRK5_LogEventTable(AOwner)
{
    setObjectName(QStringLiteral("frmLogEventTableVS5"));
}

TfrmpgcLogVS5::TfrmpgcLogVS5(QObject* AOwner) : TfrmpgcLogRK5(AOwner)
{
    setObjectName(QStringLiteral("frmpgcLogVS5"));
}

TfrmRK5_Ext_LogAlarmTable* TfrmpgcLogVS5::CreateAlarmPage()
{
    return new TfrmVS5_LogAlarmTable(this);
}

TfrmRK5_Ext_LogAlarmTable* TfrmpgcLogVS5::CreateEventPage()
{
    return new TfrmVS5_LogEventTable(this);
}

} // namespace KV61VS5
