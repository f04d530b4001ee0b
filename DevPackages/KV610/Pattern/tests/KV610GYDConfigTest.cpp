// The KV610-GYD configuration's content in the shipped databases: every bit register as wide as the bits its
// lists show, the record time's type, the breaker, disconnector, KRV and scale registers with the emulated
// relay's values, the user names, the schemes' storage columns and the lists' texts.

#include "Forms.h"
#include "QBPanel.h"
#include "SQLite.h"
#include "uDiagConnections.h"
#include "uDiagContr.h"
#include "uDiagElements.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QString>
#include <QVariant>

namespace {

// Checks two shipped SQLite databases by their content alone: nearly every test reduces a rule to
// one SQL value and compares it with a literal. SetUp opens both files read-only, so no test can
// alter what is shipped. Model asks the device configuration, and Scalar with fForms asks the
// family's table of texts. The last test goes past SQL and feeds the stored bytes of two schemes
// to a diagram container. The tests share no state, because gtest builds a new fixture for each
// one, and they can run in any order.
class KV610GYDConfigContent : public testing::Test
{
protected:
    void SetUp() override
    {
        // VORNA_BUILD_DIR is joined to the path as adjacent string literals, so it must be defined
        // as a quoted string when the tests are compiled.
        fModel.Open(QStringLiteral(VORNA_BUILD_DIR "/bin/DevMap/KV610/KV610_GYD.db"), TSQLiteConnection::TOpenMode::ReadOnly);
        fForms.Open(QStringLiteral(VORNA_BUILD_DIR "/bin/KV610Forms.db"), TSQLiteConnection::TOpenMode::ReadOnly);
    }
    // Returns the first column of the first row, or an invalid QVariant when no row matches. toInt
    // then gives 0 and toString an empty text, so a missing row and a stored zero look alike to
    // the caller. A count query has a row even when nothing matches.
    static QVariant Scalar(TSQLiteConnection& Db, const QString& Sql, const QVariant& Arg = {})
    {
        TSQLiteStatement st(Db, Sql);
        // Parameters are numbered from 1. Without an argument nothing is bound, which suits the
        // queries that have no placeholder.
        if (Arg.isValid()) st.Bind(1, Arg);
        return st.Step() ? st.Column(0) : QVariant();
    }
    QVariant Model(const QString& Sql, const QVariant& Arg = {}) { return Scalar(fModel, Sql, Arg); }

    TSQLiteConnection fModel;
    TSQLiteConnection fForms;
};

// A bit register's type names as many bits as its lists show, and no bit lies past the register (a bit
// there gets no control; a number register shown bit by bit fails).
TEST_F(KV610GYDConfigContent, EveryBitRegisterHoldsTheBitsItsListsShow)
{
    // TypeBinary.Count is a bit number from 0, while AddressMap.Count is a number of 16-bit
    // registers. A list whose highest bit is 43 needs 44 bits: two registers hold 32 and would be
    // counted here, three hold 48 and pass.
    EXPECT_EQ(Model(QStringLiteral("SELECT count(*) FROM AddressMap a WHERE a.ValueType = 'bit' AND "
                                   "(SELECT max(Count) + 1 FROM TypeBinary t WHERE t.BinName = a.TypeName) > 16 * a.Count"))
                  .toInt(),
              0);
    // A type with no list rows makes max() NULL above, and a NULL comparison is not counted, so
    // such registers have to be looked for separately.
    EXPECT_EQ(Model(QStringLiteral("SELECT count(*) FROM AddressMap a WHERE a.ValueType = 'bit' AND NOT EXISTS "
                                   "(SELECT 1 FROM TypeBinary t WHERE t.BinName = a.TypeName)"))
                  .toInt(),
              0);
    // The numbers are bits with a Russian text, not register widths: a row with an empty or NULL
    // text is not counted. The join goes through the type, so registers that share a type share
    // its list, and a register name occurring twice would double its number.
    const std::pair<const char*, int> bits[] = {
        {"UST_KL07_LogUse_BLK_Bs", 18},   {"UST_VD_VD07_ON_DIs_Bs", 44},  {"UST_VD_VD07_ON_Pusk_DFs", 8},
        {"UST_VD_VD07_ON_Working_DFs", 8}, {"UST_VD_VD07_ON_Pusk_PRs_Bs", 24}, {"UST_VD_VD07_ON_Working_PRs_Bs", 24},
        {"UST_VD_VD07_ON_VV", 16},        {"UST_VD_VD07_ON_REL", 12},     {"UST_VD_VD07_ON_APV", 4},
        {"UST_LogFL_WAlg_DFs", 8},        {"UST_LogFL_WAlg_PRs_Bs", 24},  {"UST_LogEV_TC_Bs", 40},
        {"UST_LogEV_KL_Bs", 40},          {"UST_LogEV_DI_Bs", 44},        {"UST_LogEV_PAlg_DFs", 8},
        {"UST_LogEV_WAlg_DFs", 8},        {"UST_LogEV_PAlg_PRs_Bs", 24},  {"UST_LogEV_WAlg_PRs_Bs", 24},
        {"UST_LogEV_VV", 16},             {"UST_LogEV_REL", 12},          {"UST_LogEV_InfoAI", 8},
        {"UST_OSC_StOnDI_Bs", 44},        {"UST_OSC_StOnPAlg_DFs", 8},    {"UST_OSC_StOnWAlg_PRs_Bs", 24},
        {"UST_OSC_StOnKL_Bs", 40},        {"UST_ResolutionTC", 2},        {"UST_CVV_ON_Ss", 8},
        {"UST_CVV_OFF_Ss", 2},            {"UST_CVV_Modes", 5},           {"UST_CVV_ErrOFF_OnWAlg_DFs", 8},
        {"UST_CVV_ErrOFF_OnWAlg_PRs_Bs", 14}, {"UST_ToAI_AddFags", 8},    {"UST_REL_Modes", 8}};
    for (const auto& [name, count] : bits)
        EXPECT_EQ(Model(QStringLiteral("SELECT count(*) FROM TypeBinary t JOIN AddressMap a ON a.TypeName = t.BinName "
                                       "WHERE a.Name = ? AND t.Ru <> ''"),
                        QString::fromLatin1(name))
                      .toInt(),
                  count)
            << name;
    // The journal and oscillograph masks from 0x0C00.
    EXPECT_EQ(Model(QStringLiteral("SELECT Address FROM AddressMap WHERE Name = 'UST_LogFL_WAlg_DFs'")).toInt(), 0x0C00);
}

// Places, types and the emulated relay's values of the breaker, disconnector, KRV and scale registers,
// the record time and the user names.
TEST_F(KV610GYDConfigContent, TheFramesRegistersHaveTheirPlacesTypesAndEmulatedValues)
{
    struct TReg
    {
        const char* Name;
        int Address;
        const char* Type;
        // Two lower-case hex digits a byte, high byte first in a number: "00c8" is 200 and "03e8"
        // is 1000. A user name is sixteen bytes of 20, which is all spaces.
        const char* Emul;
    };
    // A user name takes 8 registers, so the name with index 113 starts at 0x4000 + 904 = 0x4388.
    // The empty type of the names would also match a missing row, but the address check rules that
    // out.
    for (const TReg& r : {TReg{"UST_CVV_ON_DI", 0x0700, "lstsOffDIs", "0000"}, TReg{"UST_CVV_TsrNCV", 0x0709, "tnT", "00c8"},
                          TReg{"UST_ToAI_AddFags", 0x070B, "bfAddFlags", "0000"}, TReg{"UST_REL_OnDI", 0x0720, "lstsOffDIs", "0000"},
                          TReg{"UST_REL_ZemDI", 0x0727, "lstsOffDIs", "0000"}, TReg{"UST_ToAI_KRV_Inom", 0x0740, "tnI", "0000"},
                          TReg{"UST_ToAI_KRV_FL", 0x074A, "bfKRVFL", "0000"}, TReg{"UST_ToAI_Imax", 0x074B, "tnN", "03e8"},
                          TReg{"UST_ToAI_Umax", 0x074C, "tnN", "0064"}, TReg{"UST_ToAI_Ncx", 0x074D, "lstNcx", "0000"},
                          TReg{"UST_OSC_TZAP", 0x0C1F, "f20L1000h15000s100", "03e8"},
                          TReg{"UseNameAlg_DI01", 0x4000, "", "20202020202020202020202020202020"},
                          TReg{"UseNameAlg_ZSNTO2", 0x4000 + 8 * 113, "", "20202020202020202020202020202020"}}) {
        SCOPED_TRACE(r.Name);
        const QString name = QString::fromLatin1(r.Name);
        EXPECT_EQ(Model(QStringLiteral("SELECT Address FROM AddressMap WHERE Name = ?"), name).toInt(), r.Address);
        EXPECT_EQ(Model(QStringLiteral("SELECT TypeName FROM AddressMap WHERE Name = ?"), name).toString(), QLatin1String(r.Type));
        // SQLite's hex() writes upper-case digits, so the result is lowered to match the table.
        EXPECT_EQ(Model(QStringLiteral("SELECT hex(EmulData) FROM RegData WHERE RegName = ?"), name).toString().toLower(),
                  QLatin1String(r.Emul));
    }
    // A bare underscore in LIKE matches any character. The escape makes it literal, and the
    // backslash is doubled for C++.
    EXPECT_EQ(Model(QStringLiteral("SELECT count(*) FROM AddressMap WHERE Name LIKE 'UST\\_ToAI\\_KRV\\_%' ESCAPE '\\'")).toInt(), 11);
    // Indexes 0 to 113 make 114 names, in agreement with the last address checked above. A name of
    // another type or length drops out of the count.
    EXPECT_EQ(Model(QStringLiteral("SELECT count(*) FROM AddressMap WHERE Name LIKE 'UseNameAlg\\_%' ESCAPE '\\' "
                                   "AND ValueType = 'str' AND Count = 8"))
                  .toInt(),
              114);
    // Joining with || puts both limits and the step into one comparison. A NULL in any of them
    // makes the whole result NULL, which fails.
    EXPECT_EQ(Model(QStringLiteral("SELECT MinValue || '-' || MaxValue || '/' || Step FROM TypeNumber "
                                   "WHERE NumName = 'f20L1000h15000s100'"))
                  .toString(),
              QStringLiteral("1000.0-15000.0/100.0"));
    // The schemes are read from "BinData_" and the language.
    for (const char* column : {"BinData_Ru", "BinData_En", "BinData_Ua"})
        EXPECT_EQ(Model(QStringLiteral("SELECT count(*) FROM pragma_table_info('Storage') WHERE name = ?"),
                        QString::fromLatin1(column))
                      .toInt(),
                  1)
            << column;
    // A lower bound lets the version grow without a change here, and a missing row reads as 0 and
    // fails. Key is quoted because it is an SQL keyword.
    EXPECT_GE(Model(QStringLiteral("SELECT Value FROM Storage WHERE Section = 'Model' AND \"Key\" = 'Version'")).toInt(), 2);
}

// Every text the lists name is in the family table in three languages; shipped texts keep theirs.
TEST_F(KV610GYDConfigContent, TheListsTextsAreShipped)
{
    // The ranges leave out 2460, 2461, 2487 and 2507 to 2513, so nothing is required of those ids.
    // The list comes to 75.
    QList<int> ids{23, 24};
    for (int id = 2434; id <= 2459; ++id) ids << id;
    for (int id = 2462; id <= 2486; ++id) ids << id;
    for (int id = 2488; id <= 2506; ++id) ids << id;
    ids << 2514 << 2515 << 2516;
    for (int id : ids)
        EXPECT_EQ(Scalar(fForms, QStringLiteral("SELECT count(*) FROM LanguageStrings WHERE id = ? AND Ru <> '' "
                                                "AND En <> '' AND Ua <> ''"),
                         id)
                      .toInt(),
                  1)
            << id;
    // Exact wording is checked for a few ids only. The first five lie outside the list above, and
    // 29 and 459 carry the same text under separate ids.
    for (const auto& [id, ru] : {std::pair{7, "Д.Ф."}, std::pair{8, "Имена Д.Ф."}, std::pair{29, "ТУ"},
                                 std::pair{459, "ТУ"}, std::pair{1800, "КРВ"}, std::pair{2469, "Входы"},
                                 std::pair{2481, "Неисправность МАИ"}, std::pair{2516, "АПВ"}})
        EXPECT_EQ(Scalar(fForms, QStringLiteral("SELECT Ru FROM LanguageStrings WHERE id = ?"), id).toString(),
                  QString::fromUtf8(ru))
            << id;
}

// Each stored scheme is one drawing in the three language columns and loads into the diagram model with
// its gates, texts and lines.
TEST_F(KV610GYDConfigContent, TheBreakerAndDisconnectorSchemesLoadWithTheirElements)
{
    using namespace DiagEdit;
    for (const char* frame : {"frmConfigVV", "frmConfigLR"}) {
        SCOPED_TRACE(frame);
        const QString section = QStringLiteral("frmMain.frmConfig.") + QLatin1String(frame);
        const QString where = QStringLiteral(" FROM Storage WHERE Section = ? AND \"Key\" = 'DiagramChart'");
        const QByteArray ru = Model(QStringLiteral("SELECT BinData_Ru") + where, section).toByteArray();
        // Stops here on an empty scheme: three empty columns would compare equal below, and there
        // would be nothing to load.
        ASSERT_FALSE(ru.isEmpty());
        EXPECT_EQ(Model(QStringLiteral("SELECT BinData_En") + where, section).toByteArray(), ru);
        EXPECT_EQ(Model(QStringLiteral("SELECT BinData_Ua") + where, section).toByteArray(), ru);

        // Locals are destroyed in reverse order, so the container declared below goes before the
        // form that its panel and canvas belong to.
        TForm form;
        auto* panel = new TQBPanel(&form);
        panel->SetParent(&form);
        panel->SetBounds(0, 0, 1400, 900);
        TDiagContainer c(panel, panel->Canvas(), nullptr);
        QBuffer stream;
        // The data is set before the buffer is opened, since QBuffer ignores setData while it is
        // open.
        stream.setData(ru);
        stream.open(QIODevice::ReadOnly);
        c.LoadFromStream(stream);
        QMap<TDiagObjectType, int> kinds;
        // A kind seen for the first time starts at 0. An unexpected kind adds a key of its own, so
        // the comparison of whole maps catches extra elements as well as missing ones.
        for (int i = 0; i < c.ObjList()->Count(); ++i) ++kinds[c.ObjList()->Items(i)->DiagObjType()];
        // Character 9 is the first after "frmConfig": V for frmConfigVV, L for frmConfigLR. Both
        // schemes have eight elements, 3+1+3+1 and 3+2+2+1, so a total alone would not tell them
        // apart.
        EXPECT_EQ(kinds, (QMap<TDiagObjectType, int>{{doText, 3}, {doAndLogic, frame[9] == 'V' ? 1 : 2},
                                                     {doOrLogic, frame[9] == 'V' ? 3 : 2}, {doRSTrigger, 1}}));
        // Lines are kept in a list apart from the elements, and both schemes have the same number
        // of them.
        EXPECT_EQ(c.ConList()->Count(), 12);
    }
}

} // namespace
