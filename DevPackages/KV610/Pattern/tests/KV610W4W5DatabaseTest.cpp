// The shipped KV610-W4 and KV610-W5 model databases checked against themselves: every emulation and
// factory value inside its type, no two registers sharing an address, and every register-name mask the
// configuration pages and the assignment read-back use expanding to registers the database holds.

#include "TMBLib.h"
#include "uKV610Pattern_Model.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>

namespace {

class TW4Database
{
public:
    explicit TW4Database(const QString& Path)
    {
        if (sqlite3_open_v2(Path.toUtf8().constData(), &fDB, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) Close();
    }
    ~TW4Database() { Close(); }
    bool IsOpen() const { return fDB != nullptr; }
    // Runs Sql, calling Row for every result row.
    void Query(const char* Sql, const std::function<void(sqlite3_stmt*)>& Row) const
    {
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(fDB, Sql, -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(fDB);
        while (sqlite3_step(st) == SQLITE_ROW) Row(st);
        sqlite3_finalize(st);
    }

private:
    void Close()
    {
        if (fDB) sqlite3_close(fDB);
        fDB = nullptr;
    }
    sqlite3* fDB = nullptr;
};

QString Text(sqlite3_stmt* St, int Col)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(St, Col)));
}

// The first register of a blob as a big-endian word; -1 when it holds less.
int FirstWord(sqlite3_stmt* St, int Col)
{
    const int n = sqlite3_column_bytes(St, Col);
    const auto* b = static_cast<const unsigned char*>(sqlite3_column_blob(St, Col));
    return n >= 2 && b ? (b[0] << 8) | b[1] : -1;
}

QStringList PageMasks(const TKV610PatternModel& Model)
{
    QStringList masks = Model.KTRegNames;
    masks << QStringList{"UST_ToAI_GYST", "UST_ToAI_AddFags[0]", "UST_CGroup_GRP", "UST_CGroup_Inp_A",
                         "UST_KVT_Input", "UST_ResolutionTC[0]", "UST_NextMenuInput", "UST_NCV_Mode[0]",
                         "UST_NCV_Tsr", "UST_ToAI_BNN1_DI", "UST_ToAI_BNN1_Mode[3]", "UST_ToAI_BNN1_Ubnn",
                         "UST_ToAI_BNN1_Uds", "UST_ToAI_BNN1_Imin", "UST_ToAI_BNN1_Imax", "UST_ToAI_BNN1_Uis",
                         "UST_ToAI_BNN1_Iis", "UST_ToAI_BNN1_Uzs", "UST_ToAI_BNN1_Izs", "UST_ToAI_BNN2_Mode[0]",
                         "UST_ToAI_BNN2_DI", "INFO_UstInfo", "UST_OSC_StOnDI", "UST_CGroup_Inp_B",
                         "UST_CGroup_Inp_C", "UST_CGroup_Inp_D"};
    masks << Model.Appoint.VV;
    return masks;
}

void CheckModel(const char* File, const TKV610PatternModel& Model)
{
    TW4Database db(QStringLiteral(VORNA_BUILD_DIR "/bin/DevMap/KV610/") + QString::fromLatin1(File));
    ASSERT_TRUE(db.IsOpen());

    // Values inside their types: numbers within their limits, lists holding the value.
    QStringList bad;
    db.Query("SELECT a.Name, a.ValueType, a.TypeName, r.EmulData, r.DevUstData, r.DevUst FROM AddressMap a "
             "JOIN RegData r ON r.RegName = a.Name WHERE a.ValueType IN ('num', 'list') AND a.Count = 1 "
             // fPODI: one board version a byte
             "AND a.TypeName <> 'fPODI'",
             [&](sqlite3_stmt* st) {
                 const QString name = Text(st, 0), kind = Text(st, 1), type = Text(st, 2);
                 QList<int> values{FirstWord(st, 3)};
                 if (sqlite3_column_int(st, 5) == 1) values << FirstWord(st, 4);
                 for (int v : values) {
                     bool ok = false;
                     const QByteArray sql =
                         kind == u"num" ? QStringLiteral("SELECT 1 FROM TypeNumber WHERE NumName = '%1' AND "
                                                         "%2 BETWEEN MinValue AND MaxValue").arg(type).arg(v).toUtf8()
                                        : QStringLiteral("SELECT 1 FROM TypeList WHERE ListName = '%1' AND Value = %2")
                                              .arg(type).arg(v).toUtf8();
                     db.Query(sql.constData(), [&](sqlite3_stmt*) { ok = true; });
                     if (!ok) bad << QStringLiteral("%1=%2").arg(name).arg(v);
                 }
             });
    EXPECT_TRUE(bad.isEmpty()) << bad.mid(0, 10).join(u' ').toStdString();

    // No two registers share an address. The spans go into an indexed table of the connection's own, so
    // that each register is compared with those starting less than the longest span before its end, not
    // with every other (the bounds follow from the overlap itself).
    QStringList overlaps;
    db.Query("CREATE TEMP TABLE Spans AS SELECT Name, Address, Address + Size / 2 * Count AS Stop FROM AddressMap",
             [](sqlite3_stmt*) {});
    db.Query("CREATE INDEX temp.SpansByAddress ON Spans(Address)", [](sqlite3_stmt*) {});
    db.Query("SELECT a.Name, b.Name FROM Spans a JOIN Spans b "
             "ON b.Address > a.Address - (SELECT MAX(Stop - Address) FROM Spans) AND b.Address < a.Stop "
             "AND a.Name < b.Name AND a.Address < b.Stop",
             [&](sqlite3_stmt* st) { overlaps << Text(st, 0) + u'/' + Text(st, 1); });
    EXPECT_TRUE(overlaps.isEmpty()) << overlaps.mid(0, 10).join(u' ').toStdString();

    // Every mask of the pages and the read-back names registers of the database.
    QSet<QString> names;
    db.Query("SELECT Name FROM AddressMap", [&](sqlite3_stmt* st) { names.insert(Text(st, 0)); });
    QStringList missing;
    auto check = [&](const QStringList& Masks, int Channel) {
        for (const QString& reg : TMBLib::RegStrDynArDecode(Masks, Channel, QStringLiteral("%.2d")))
            if (!names.contains(TMBLib::DeleteBitFromRegName(reg))) missing << reg;
    };
    check(PageMasks(Model), -1);
    // The user names the journals and oscillograms read, and the stage registers the alarm codes name.
    check(Model.Log.UserNames, -1);
    QStringList stageNames;
    db.Query("SELECT Ru FROM TypeList WHERE ListName = 'sLog_Alg_Work'", [&](sqlite3_stmt* st) { stageNames << Text(st, 0); });
    EXPECT_FALSE(stageNames.isEmpty());
    check(stageNames, -1);
    for (int di = 1; di <= Model.Appoint.DIChannels; ++di) check(Model.Appoint.DI, di);
    for (int kl = 1; kl <= Model.Appoint.KLChannels; ++kl)
        check(Model.Appoint.KLToOn + Model.Appoint.KLLogicOut + Model.Appoint.KLReset, kl);
    for (int g = 1; g <= Model.SettingsGroupCount; ++g)
        check({"UST_GRP!_DF%_VS01|1|8", "UST_GRP!_DF%_VS16|1|8", "UST_GRP!_DF%_not|1|8", "UST_GRP!_DF%_not01_06|1|8",
               "UST_GRP!_DF%_not09_16|1|8"},
              g);
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << ": " << missing.mid(0, 10).join(u' ').toStdString();
}

TEST(KV610W4W5Database, ValuesAddressesAndMasksAgree)
{
    {
        SCOPED_TRACE("KV610-W4");
        CheckModel("KV610_W4.db", KV610Pattern::ModelW4());
    }
    {
        SCOPED_TRACE("KV610-W5");
        CheckModel("KV610_W5.db", KV610Pattern::ModelW5());
    }
}

// Every numbered text of the configuration lists is in the family forms database, a group-caption text of
// an item with several boxes in one part per box; every register the items show is in the model database.
TEST(KV610W4W5Database, TheConfigurationListsTextsAndRegistersAreShipped)
{
    TW4Database forms(QStringLiteral(VORNA_BUILD_DIR "/bin/KV610Forms.db"));
    ASSERT_TRUE(forms.IsOpen());
    QHash<int, QString> texts;
    forms.Query("SELECT id, Ru FROM LanguageStrings", [&](sqlite3_stmt* st) { texts.insert(sqlite3_column_int(st, 0), Text(st, 1)); });
    for (const char* file : {"KV610_W4.db", "KV610_W5.db"}) {
        SCOPED_TRACE(file);
        const TKV610PatternModel& model = QLatin1String(file) == u"KV610_W4.db" ? KV610Pattern::ModelW4() : KV610Pattern::ModelW5();
        const KV610Pattern::TKV610ModelTables& t = model.Tables;
        TW4Database db(QStringLiteral(VORNA_BUILD_DIR "/bin/DevMap/KV610/") + QString::fromLatin1(file));
        ASSERT_TRUE(db.IsOpen());
        QSet<QString> names;
        db.Query("SELECT Name FROM AddressMap", [&](sqlite3_stmt* st) { names.insert(Text(st, 0)); });
        QSet<int> missingTexts;
        QStringList badGroups, missingRegs;
        const QList<int> frame{t.LedCopyLabel.Id, t.LedFunctionButton.Id, t.LedFunctionTitle.Id, 31, 162};
        for (int id : frame + t.DF.LabelIds)
            if (!texts.contains(id)) missingTexts.insert(id);
        // Each item with its captions and, built for inputs or LEDs 1 and 16, its boxes.
        using KV610Pattern::TKV610Caption;
        const auto check = [&](const TKV610Caption& Caption, const TKV610Caption& Boxes, const auto& Build) {
            if (!Caption.Literal && !texts.contains(Caption.Id)) missingTexts.insert(Caption.Id);
            if (!Boxes.Literal && !texts.contains(Boxes.Id)) missingTexts.insert(Boxes.Id);
            const QString groups = Boxes.Literal ? QString::fromUtf8(Boxes.Literal) : texts.value(Boxes.Id);
            for (int ch : {1, 16}) {
                const KV610Pattern::TKV610BuiltItem b = Build(ch);
                if (ch == 1 && b.Groups.size() > 1 && groups.split(u'|').size() != b.Groups.size())
                    badGroups << QStringLiteral("%1:%2").arg(Boxes.Id).arg(groups);
                for (const QStringList& box : b.Groups)
                    for (const QString& reg : box)
                        if (!names.contains(TMBLib::DeleteBitFromRegName(reg).section(u'{', 0, 0)))
                            missingRegs << reg;
            }
        };
        for (const auto& i : t.InputItems)
            check(i.Caption, i.Boxes, [&](int Ch) { return KV610Pattern::BuildInputItem(i, Ch); });
        for (const auto& i : t.LedItems)
            check(i.Caption, i.Boxes, [&](int Ch) { return KV610Pattern::BuildLedItem(t, i, Ch); });
        for (const auto* table : {&t.Oscill, &t.Event, &t.Alarm})
            for (const auto& i : *table)
                check(i.Caption, i.Boxes, [&](int) { return KV610Pattern::BuildBitItem(i); });
        for (const auto& i : t.Names)
            check(i.Caption, i.Boxes, [&](int) { return KV610Pattern::BuildNameItem(t.NameMasks, i); });
        for (const QString& reg : TMBLib::RegStrDynArDecode(t.NameMasks, -1, QStringLiteral("%.2d")))
            if (!names.contains(reg)) missingRegs << reg;
        QList<int> ids = missingTexts.values();
        std::sort(ids.begin(), ids.end());
        QStringList idTexts;
        for (int id : ids) idTexts << QString::number(id);
        EXPECT_TRUE(ids.isEmpty()) << idTexts.join(u' ').toStdString();
        EXPECT_TRUE(badGroups.isEmpty()) << badGroups.join(u' ').toStdString();
        EXPECT_TRUE(missingRegs.isEmpty()) << missingRegs.size() << ": " << missingRegs.mid(0, 10).join(u' ').toStdString();
    }
}

// The journal and oscillogram structures: items in offset order without gap or overlap, each as long as
// its record (W4's alarm line 74 bytes, W5's 84; a sample 42, three whole in 64 registers).
TEST(KV610W4W5Database, TheJournalAndOscillogramStructuresCoverTheirRecords)
{
    for (const auto& [file, alarm] : {std::pair{"KV610_W4.db", 74}, std::pair{"KV610_W5.db", 84}}) {
        SCOPED_TRACE(file);
        TW4Database db(QStringLiteral(VORNA_BUILD_DIR "/bin/DevMap/KV610/") + QString::fromLatin1(file));
        ASSERT_TRUE(db.IsOpen());
        const std::pair<const char*, int> lengths[] = {{"sAlarmLog", alarm},    {"sEventLog", 22},     {"sOscilInfo", 14},
                                                       {"sOscill", 42},         {"sLog_DIs_State", 5}, {"sLog_KLs_State", 4},
                                                       {"sLog_Alg_Start", 5},   {"sLog_Alg_Work", 5}};
        for (const auto& [name, length] : lengths) {
            int end = 0;
            QStringList gaps;
            const QByteArray sql = QStringLiteral("SELECT Name, \"Offset\", Size FROM TypeStructur WHERE StrucrurName = '%1' "
                                                  "ORDER BY \"Offset\"").arg(QLatin1String(name)).toUtf8();
            db.Query(sql.constData(), [&](sqlite3_stmt* st) {
                if (sqlite3_column_int(st, 1) != end) gaps << Text(st, 0);
                end = sqlite3_column_int(st, 1) + sqlite3_column_int(st, 2);
            });
            EXPECT_EQ(end, length) << name;
            EXPECT_TRUE(gaps.isEmpty()) << name << ": " << gaps.join(u' ').toStdString();
        }
        // Every event code's structure is there.
        QStringList missing;
        db.Query("SELECT En FROM TypeList WHERE ListName = 'lstLogEvent' AND En NOT IN (SELECT StrucrurName FROM TypeStructur)",
                 [&](sqlite3_stmt* st) { missing << Text(st, 0); });
        EXPECT_TRUE(missing.isEmpty()) << missing.join(u' ').toStdString();
    }
}

// W5 lacks exactly the DO, DT and DN rows of W4.
TEST(KV610W4W5Database, W5LacksOnlyTheDODTAndDNRows)
{
    QSet<QString> w4, w5;
    TW4Database a(QStringLiteral(VORNA_BUILD_DIR "/bin/DevMap/KV610/KV610_W4.db"));
    TW4Database b(QStringLiteral(VORNA_BUILD_DIR "/bin/DevMap/KV610/KV610_W5.db"));
    ASSERT_TRUE(a.IsOpen() && b.IsOpen());
    a.Query("SELECT Name FROM AddressMap", [&](sqlite3_stmt* st) { w4.insert(Text(st, 0)); });
    b.Query("SELECT Name FROM AddressMap", [&](sqlite3_stmt* st) { w5.insert(Text(st, 0)); });
    EXPECT_TRUE((w5 - w4).isEmpty());
    const QSet<QString> only = w4 - w5;
    // Inputs, relays, and the settings of both groups (DO 4, DT 9, DN 3 registers).
    EXPECT_EQ(only.size(), 33 * 3 + 30 * 6 + 2 * (4 + 9 + 3));
    for (const QString& n : only)
        EXPECT_TRUE(n.endsWith(u"_DO") || n.endsWith(u"_DT") || n.endsWith(u"_DN") || n.contains(u"_ToAI_DO_") ||
                    n.contains(u"_ToAI_DT_") || n.contains(u"_ToAI_DN_"))
            << n.toStdString();
}

} // namespace
