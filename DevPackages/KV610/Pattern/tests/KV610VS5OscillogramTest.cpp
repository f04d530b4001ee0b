// The KV610-VS5 oscillograms: a save reads no medium-side ratio, the medium side's channels take ratio 0,
// every data line loses the medium side's currents and three values counted from its end (never the
// number, the time or values before a short line's end), and the eight-channel pair an independent reader
// accepts.

#include "MBRegTypeItems.h"
#include "SQLite.h"
#include "uKV610LNb_Comtrade.h"
#include "uKV610Pattern_Model.h"
#include "ufrmKV610LNb_OscilRead.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace KV610LNbComtrade;

const TKV610PatternModel& VS5()
{
    return KV610Pattern::ModelVS5();
}

// Texts "1" .. "Count".
QStringList Values(int Count)
{
    QStringList out;
    for (int i = 1; i <= Count; ++i)
        out << QString::number(i);
    return out;
}

// The values numbered in Ranges ({from, to} each), joined as a data line.
QString Line(std::initializer_list<std::pair<int, int>> Ranges)
{
    QStringList out;
    for (const auto& [from, to] : Ranges)
        for (int i = from; i <= to; ++i)
            out << QString::number(i);
    return out.join(QLatin1Char(','));
}

TEST(KV610VS5Osc, ASaveReadsNeitherMediumSideRatio)
{
    TfrmKV610LNb_OscilRead page(nullptr, &VS5());
    const QStringList names = page.SaveRegNames();
    ASSERT_EQ(names.size(), 7 + 11 + 11 + 12);
    EXPECT_EQ(names.mid(0, 8),
              (QStringList{"UST_ToAI_KttVN", "UST_ToAI_KttNN", "UST_ToAI_KttIn1", "UST_ToAI_KttIn2",
                           "UST_ToAI_KvVN", "UST_ToAI_KvNN", "UST_ToAI_TCCGr", "CalibFactor_1"}));
    EXPECT_EQ(names[17], QStringLiteral("CalibFactor_11"));
    EXPECT_EQ(names[28], QStringLiteral("CalibZiro_11"));
    EXPECT_EQ(page.Channels().size(), 11);
}

TEST(KV610VS5Osc, DataLinesLoseTheMediumSideAndThreeValuesCountedFromTheEnd)
{
    const auto vs5 = [](QStringList Texts) {
        return ItemSampleLine(std::move(Texts), VS5().Osc.Dropped, VS5().Osc.DroppedFromEnd);
    };
    const struct
    {
        const char* What;
        QStringList Texts;
        QString Expected;
    } cases[] = {
        {"40 values", Values(40), Line({{1, 5}, {9, 24}, {26, 27}, {29, 29}, {31, 40}})},
        {"40 values and a trailing empty one", Values(40) << QString(),
         Line({{1, 5}, {9, 24}, {26, 27}, {29, 29}, {31, 40}})},
        // Counted from the end, 13th and 11th would be the number and a high-side current: kept.
        {"the shipped 13-value point", Values(13), Line({{1, 5}, {9, 13}})},
        {"8 values", Values(8), Line({{1, 5}})},
        {"7 values, short of the medium side's last", Values(7), Line({{1, 7}})},
        {"5 values", Values(5), Line({{1, 5}})},
        {"nothing", {}, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vs5(c.Texts), c.Expected) << c.What;
    // VS6 keeps every value.
    EXPECT_EQ(ItemSampleLine(Values(13), KV610Pattern::ModelVS6().Osc.Dropped,
                             KV610Pattern::ModelVS6().Osc.DroppedFromEnd),
              Line({{1, 13}}));
}

// The channels of the VS5 table over registers that have no medium-side ratio: asking for one fails.
std::vector<TChannel> VS5Channels()
{
    std::vector<QByteArray> types;
    std::vector<TKV610OscChannel> table;
    for (const TKV610OscChannel& c : VS5().Osc.Table)
        types.push_back(CodedType(QString::fromLatin1(c.KType), QStringLiteral("44440020"), 7).toLatin1());
    for (std::size_t i = 0; i < types.size(); ++i)
        table.push_back({VS5().Osc.Table[i].Name, types[i].constData(), VS5().Osc.Table[i].KTReg});
    const QMap<QString, int> regs{{"UST_ToAI_KttVN", 200},
                                  {"UST_ToAI_KttNN", 1000},
                                  {"UST_ToAI_KttIn1", 100},
                                  {"UST_ToAI_KttIn2", 100}};
    return TableChannels(
        table,
        [](const QString& T) -> std::optional<double> {
            return T.contains(QLatin1String("Inn")) ? 0.25 : 0.5;
        },
        [&regs](const QString& R) -> std::optional<int> {
            if (R.startsWith(QLatin1String("Calib"))) return R.contains(u'F') ? 20000 : 32767;
            if (!regs.contains(R)) return std::nullopt;
            return regs.value(R);
        });
}

TConfigInput VS5Input(const QString& Template)
{
    TConfigInput in;
    in.Template = Template;
    in.Station = QStringLiteral("ПС Южная");
    in.Feeder = QStringLiteral("Т-2");
    in.DeviceName = QStringLiteral("KV610-VS5");
    in.Serial = QStringLiteral("5");
    in.Channels = VS5Channels();
    in.EndSamp = 12;
    in.Start = QDateTime(QDate(2026, 12, 15), QTime(9, 30, 5, 123));
    return in;
}

TEST(KV610VS5Osc, TheMediumSidesRatioPlaceholdersBecomeZero)
{
    const QStringList lines = ConfigLines(
        VS5Input(QStringLiteral("{Ia_sn_KT},{Ib_sn_KT},{Ic_sn_KT},{Ia_vn_KT},{Ic_nn_KT},{In2_KT}")),
        QString());
    EXPECT_EQ(lines, QStringList{"0,0,0,200,1000,100"});
}

// The shipped sample items and the Russian template of two sides: twelve samples of the 13-value point,
// written as the page writes them, read back by the checker.
TEST(KV610VS5Osc, TheShippedTemplateAndSamplesMakeAPairAnIndependentReaderAccepts)
{
    TSQLiteConnection db;
    db.Open(QStringLiteral(VORNA_KV610_VS5_OSC_DB), TSQLiteConnection::TOpenMode::ReadOnly);
    std::vector<std::unique_ptr<TMBRegTypeStructure>> owned;
    QList<TMBRegTypeStructure*> items;
    {
        TSQLiteStatement q(db, QStringLiteral("SELECT Name, \"Offset\", Size, TypeName FROM TypeStructur "
                                              "WHERE StrucrurName = 'sOscill' ORDER BY \"Offset\""));
        while (q.Step()) {
            auto item = std::make_unique<TMBRegTypeStructure>();
            item->SetName(q.Column(0).toString());
            item->Offset = std::int16_t(q.Column(1).toInt());
            item->Size = std::uint16_t(q.Column(2).toInt());
            item->SetRegType(rtNone);
            item->RegTypeName = q.Column(3).toString();
            items << item.get();
            owned.push_back(std::move(item));
        }
    }
    ASSERT_EQ(items.size(), 13);
    QString templ;
    for (const char* lang : {"Ru", "En", "Ua"}) {
        TSQLiteStatement q(
            db, QStringLiteral("SELECT Value FROM Storage WHERE Section = 'frmGetOscil' AND \"Key\" = ?"));
        q.Bind(1, QStringLiteral("ComTradeConfigFile_") + QLatin1String(lang));
        ASSERT_TRUE(q.Step()) << lang;
        const QString text = q.Column(0).toString();
        EXPECT_TRUE(text.contains(QStringLiteral("\r\n8,8A,0D\r\n"))) << lang;
        EXPECT_FALSE(text.contains(QStringLiteral("_sn"))) << lang;
        if (templ.isEmpty()) templ = text;
    }
    QStringList data;
    for (int p = 0; p < 12; ++p) {
        QByteArray s(30, '\0');
        s[0] = char(p + 1);
        // The time stamp, least significant byte first: p * 100 passes 255, so it takes two bytes.
        s[4] = char((p * 100) & 0xFF);
        s[5] = char((p * 100) >> 8);
        for (int k = 8; k < 30; k += 2)
            s[k] = char(k + p);
        data << ItemSampleLine(SampleItems(items, s, QStringLiteral("size")), VS5().Osc.Dropped,
                               VS5().Osc.DroppedFromEnd);
    }
    // Number, time, the high side's three currents (bytes 8..13), then the low side's (20..25) and the
    // neutrals'.
    EXPECT_EQ(data[0], QStringLiteral("1,0,8,10,12,20,22,24,26,28"));
    const QStringList cfg = ConfigLines(VS5Input(templ), QString());
    ASSERT_GE(cfg.size(), 10);
    EXPECT_EQ(cfg[1], QStringLiteral("8,8A,0D"));
    EXPECT_EQ(cfg[2], QStringLiteral("1,Ia_vn,,,A,1,0,0,-32767,32767,200,1,P"));
    EXPECT_EQ(cfg[9], QStringLiteral("8,In2,,,A,0.5,0,0,-32767,32767,100,1,P"));
    QTemporaryDir dir;
    const QString cfgPath = dir.filePath(QStringLiteral("osc.cfg"));
    for (const auto& [path, lines] :
         {std::pair{cfgPath, cfg}, std::pair{dir.filePath(QStringLiteral("osc.dat")), data}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(FileBytes(lines));
    }
    QProcess check;
    check.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(KV610LNB_COMTRADE_CHECK), cfgPath, QStringLiteral("cp866")});
    ASSERT_TRUE(check.waitForFinished(30000));
    const QString out = QString::fromUtf8(check.readAllStandardOutput());
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString() << out.toStdString();
}

} // namespace
