#include "Exception.h"
#include "TFDConnection.h"
#include "TMBRegs.h"
#include "uMBRegsContr.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <vector>

namespace {

struct Member
{
    QString Collection; // the main register's name
    QString Name;
    QVariant Address; // an integer, or text where a model database holds one
};

// A register database holding just the two tables the container reads: every collection register
// named in Members, its type named after it, and the members.
class RegDB
{
public:
    explicit RegDB(const std::vector<Member>& Members, bool WithCollections = true)
    {
        Conn.Params().Add(QStringLiteral("Database=:memory:"));
        Conn.Open();
        // Address without a declared type keeps text as text, as some model databases hold it.
        Conn.ExecSQL(QStringLiteral("CREATE TABLE AddressMap (Name VARCHAR(50) UNIQUE, Address, "
                                    "ValueType VARCHAR(20), TypeName VARCHAR(50))"));
        if (!WithCollections) return;
        Conn.ExecSQL(
            QStringLiteral("CREATE TABLE TypeCollection (TypeName VARCHAR(50), RegName VARCHAR(50))"));
        for (const Member& m : Members) {
            const QString type = QStringLiteral("T_") + m.Collection;
            Conn.ExecSQL(QStringLiteral("INSERT OR IGNORE INTO AddressMap VALUES (?, 0, 'collection', ?)"),
                         {m.Collection, type});
            if (!m.Address.isNull())
                Conn.ExecSQL(QStringLiteral("INSERT OR IGNORE INTO AddressMap VALUES (?, ?, 'num', NULL)"),
                             {m.Name, m.Address});
            Conn.ExecSQL(QStringLiteral("INSERT INTO TypeCollection VALUES (?, ?)"), {type, m.Name});
        }
    }

    TFDConnection Conn;
};

// Registers by name, as the settings pipeline hands them to the container.
class Regs
{
public:
    TMBReg* Add(const QString& Name, const QByteArray& Data)
    {
        TMBReg* reg = List.Add();
        reg->SetName(Name);
        reg->SetDataAr(Data);
        return reg;
    }
    TRegByNameFunc Func()
    {
        return [this](const QString& Name, TMBReg*& Reg) { return List.TryGetRegByName(Name, Reg); };
    }

    TMBRegs List;
};

const std::vector<Member> TwoRanges = {
    {"COL_A", "A1", 100}, {"COL_A", "A2", 102}, {"COL_A", "A3", 104},
    {"COL_B", "B1", 200}, {"COL_B", "B2", 202},
};

} // namespace

TEST(MBRegsContainer, CreatedOnlyWhenBothTablesExist)
{
    RegDB full(TwoRanges);
    RegDB noCollections({}, false);
    TFDConnection closed;
    EXPECT_NE(TMBRegsContainer::CreateContainer(&full.Conn, {}), nullptr);
    EXPECT_EQ(TMBRegsContainer::CreateContainer(&noCollections.Conn, {}), nullptr);
    EXPECT_EQ(TMBRegsContainer::CreateContainer(&closed, {}), nullptr);
    EXPECT_EQ(TMBRegsContainer::CreateContainer(nullptr, {}), nullptr);

    // The name is a value, never part of the statement.
    for (const QString& name : {QString(), QStringLiteral("AddressMap' OR '1'='1")})
        EXPECT_FALSE(TMBRegsContainer::TableExists(&full.Conn, name)) << name.toStdString();
}

TEST(MBRegsContainer, CollectionsInSeparateRangesGiveDisjointRuns)
{
    // S1 is listed under two mains; the container's rows come in address order.
    std::vector<Member> members = TwoRanges;
    members.push_back({"COL_Y", "S1", 300});
    members.push_back({"COL_X", "S1", 300});
    RegDB db(members);
    TMBRegsContainer contr(&db.Conn, {});
    contr.ProcessQuery();
    ASSERT_TRUE(contr.IsReady());

    ASSERT_EQ(contr.MainCount(), 4);
    EXPECT_EQ(contr.FindMainIndex("COL_A"), 0);
    EXPECT_EQ(contr.FindMainIndex("COL_B"), 1);
    EXPECT_EQ(contr.FindMainIndex("A1"), -1);
    EXPECT_EQ(contr.MainRun(0), std::make_pair(0, 2));
    EXPECT_EQ(contr.MainRun(1), std::make_pair(3, 4));
    EXPECT_EQ(contr.LinkAdress(3), 200);
    EXPECT_EQ(contr.MainNameOf("A3"), "COL_A");
    EXPECT_EQ(contr.MainNameOf("B1"), "COL_B");
    EXPECT_EQ(contr.MainNameOf("S1"), "COL_X");
    EXPECT_EQ(contr.MainNameOf("COL_A"), "");

    QStringList walk;
    contr.EnumerateNames([&](const QString& Link, const QString& Main, int m, int k) {
        walk << QStringLiteral("%1>%2:%3:%4").arg(Link, Main).arg(m).arg(k);
    });
    EXPECT_EQ(walk.mid(0, 5),
              QStringList({"A1>COL_A:0:0", "A2>COL_A:0:1", "A3>COL_A:0:2", "B1>COL_B:1:3", "B2>COL_B:1:4"}));
}

TEST(MBRegsContainer, ProcessQueryRunsOnceAndFailsOnMemberWithoutAddress)
{
    RegDB db({{"COL_A", "A1", 100}, {"COL_A", "GONE", QVariant()}});
    TMBRegsContainer contr(&db.Conn, {});
    EXPECT_THROW(contr.ProcessQuery(), Exception);
    EXPECT_FALSE(contr.IsReady());

    db.Conn.ExecSQL(QStringLiteral("INSERT INTO AddressMap VALUES ('GONE', 102, 'num', NULL)"));
    contr.ProcessQuery();
    ASSERT_TRUE(contr.IsReady());
    EXPECT_EQ(contr.Count(), 2);

    // Built once: later rows are not seen.
    db.Conn.ExecSQL(QStringLiteral("DELETE FROM TypeCollection"));
    contr.ProcessQuery();
    EXPECT_EQ(contr.Count(), 2);
}

TEST(MBRegsContainer, ProcessRegNamesAppendsEachMainOnceInNameOrder)
{
    RegDB db(TwoRanges);
    TMBRegsContainer contr(&db.Conn, {});
    contr.ProcessQuery();

    TStringList names;
    names.AddStrings(QStringList{"B2", "A1", "OTHER", "A3", "COL_A"});
    std::vector<int> progress;
    contr.ProcessRegNames(&names, [&](int v) { progress.push_back(v); });
    // The mains are appended whether or not the list holds them already.
    EXPECT_EQ(names.ToStringList(), QStringList({"B2", "A1", "OTHER", "A3", "COL_A", "COL_A", "COL_B"}));
    EXPECT_EQ(progress, std::vector<int>({-5, 1, 2, 3, 4, 5}));
}

TEST(MBRegsContainer, MembersAndMainExchangeBytesByAddressOffset)
{
    RegDB db(TwoRanges);
    Regs regs;
    TMBReg* main = regs.Add("COL_A", QByteArray::fromHex("0102030405060708"));
    TMBReg* a1 = regs.Add("A1", QByteArray(2, 0));
    TMBReg* a2 = regs.Add("A2", QByteArray(2, 0));
    TMBReg* a3 = regs.Add("A3", QByteArray(2, 0));
    TMBRegsContainer contr(&db.Conn, regs.Func());
    contr.ProcessQuery();

    std::vector<int> progress;
    contr.UpdateLinkRegs([&](int v) { progress.push_back(v); });
    EXPECT_EQ(a1->DataAr().toHex(), "0102");
    EXPECT_EQ(a2->DataAr().toHex(), "0304");
    EXPECT_EQ(a3->DataAr().toHex(), "0506");
    // One step per main, also for COL_B whose registers the list lacks.
    EXPECT_EQ(progress, std::vector<int>({-2, 1, 2}));

    a1->SetDataAr(QByteArray::fromHex("a1a1"));
    a3->SetDataAr(QByteArray::fromHex("a3a3"));
    contr.UpdateMainRegs();
    EXPECT_EQ(main->DataAr().toHex(), "a1a10304a3a30708");
}

TEST(MBRegsContainer, OffsetsOutsideTheMainAreNotCopied)
{
    // Text sorts after every integer in SQLite, so "90" ends the run below its base; 110 lies past the
    // main's six bytes; A3 at offset 4 runs two bytes past the end.
    RegDB db({{"COL_A", "A1", 100},
              {"COL_A", "A2", 102},
              {"COL_A", "A3", 104},
              {"COL_A", "FAR", 110},
              {"COL_A", "LOW", QStringLiteral("90")}});
    Regs regs;
    TMBReg* main = regs.Add("COL_A", QByteArray::fromHex("010203040506"));
    TMBReg* a3 = regs.Add("A3", QByteArray::fromHex("eeeeeeee"));
    TMBReg* far = regs.Add("FAR", QByteArray::fromHex("ffff"));
    TMBReg* low = regs.Add("LOW", QByteArray::fromHex("cccc"));
    TMBRegsContainer contr(&db.Conn, regs.Func());
    contr.ProcessQuery();
    ASSERT_EQ(contr.MainRun(0), std::make_pair(0, 4));

    contr.UpdateMainRegs();
    EXPECT_EQ(main->DataAr().toHex(), "010203040506");

    contr.UpdateLinkRegs();
    EXPECT_EQ(a3->DataAr().toHex(), "0506"); // the bytes up to the main's end
    EXPECT_EQ(far->DataAr().toHex(), "ffff");
    EXPECT_EQ(low->DataAr().toHex(), "cccc");
}

TEST(MBRegsContainer, RegistersFoundUnderAnotherNameAreSkipped)
{
    RegDB db(TwoRanges);
    Regs regs;
    // The list finds names without regard to case or bit suffix; the container wants the exact name.
    regs.Add("col_a", QByteArray::fromHex("0102030405060708"));
    regs.Add("COL_B", QByteArray::fromHex("01020304"));
    TMBReg* b1 = regs.Add("B1[0]", QByteArray(2, 0));
    TMBReg* b2 = regs.Add("B2", QByteArray(2, 0));
    TMBRegsContainer contr(&db.Conn, regs.Func());
    contr.ProcessQuery();

    int calls = 0;
    contr.EnumerateRegs([&](TMBReg* Main, TMBReg* Link, int Offset, int Index) {
        ++calls;
        EXPECT_EQ(Main->Name(), "COL_B");
        EXPECT_EQ(Link, b2);
        EXPECT_EQ(Offset, 2);
        EXPECT_EQ(Index, 1);
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(b1->DataAr().toHex(), "0000");
}
