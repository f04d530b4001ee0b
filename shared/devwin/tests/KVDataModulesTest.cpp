/*
 * Checks the data modules that tie a client, register types and a database connection together,
 * and the model database behind them. The plain tests build modules in memory or open the test
 * model read-only. The fixture tests give each run its own program and data folders, because
 * opening a model writes an SQL log and changing a value creates a copy in the data folder.
 * Settings, log lines and window sizes are then read back from those places.
 */
#include "Exception.h"
#include "TFDConnection.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "uDBAutoFill.h"
#include "TDataSetTableModel.h"
#include "uDM.h"
#include "uDMLog.h"
#include "uMBStructurDataSet.h"
#include "uProgSettings.h"
#include "uKVPaths.h"
#include "uKVDevWindow.h"
#include "uKV_ModBusMap.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Lets a test compare a file's content before and after an action without keeping the content. A
// file that cannot be opened gives an empty array.
QByteArray FileHash(const QString& Path)
{
    QFile f(Path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

// A program folder holding the test model under DevMap/ and a private, empty data folder.
class KVModBusMapFolders : public ::testing::Test
{
protected:
    // The environment variable and the program directory are process-wide, so the old data path is
    // kept for TearDown. Both are redirected before a test creates a map, since the map's database
    // and log paths depend on them.
    void SetUp() override
    {
        OldXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", Data.path().toUtf8());
        TKVPaths::SetProgramDir(Prog.path());
        QDir().mkpath(Prog.filePath("DevMap"));
        ASSERT_TRUE(QFile::copy(VORNA_TESTMODEL_DB, Model()));
    }
    void TearDown() override
    {
        TKVPaths::SetProgramDir({});
        qputenv("XDG_DATA_HOME", OldXdg);
    }
    QString Model() const { return Prog.filePath("DevMap/TestModel.db"); }

    QTemporaryDir Prog, Data;
    QByteArray OldXdg;
};

} // namespace

// With GroupIndex 0 and IndexInList 2 the mask UST_GRP!_MTZ%_I finds UST_GRP01_MTZ3_I: both
// indexes count from 0 while the names count from 1, and the group is expected in its two-digit
// form although UST_GRP1_MTZ3_I is in the list too. A mask without placeholders is a plain name,
// compared with case, and a failed search sets the result to null.
TEST(KVDataModule, RegisterByMask)
{
    Tdm dm;
    for (const char* name : {"UST_GRP01_MTZ3_I", "UST_GRP1_MTZ3_I", "PLAIN"})
        dm.DBLetter->Regs()->Add()->SetName(name);
    dm.GroupIndex = 0;
    dm.IndexInList = 2;
    TMBReg* reg = nullptr;
    ASSERT_TRUE(dm.RegByRegMask("UST_GRP!_MTZ%_I", reg));
    EXPECT_EQ(reg->Name(), "UST_GRP01_MTZ3_I");
    ASSERT_TRUE(dm.RegByRegMask("PLAIN", reg));
    EXPECT_EQ(reg->Name(), "PLAIN");
    EXPECT_FALSE(dm.RegByRegMask("plain", reg));
    EXPECT_EQ(reg, nullptr);
}

TEST(KVDataModule, AssignCopiesSettingsButNotTheOwnersState)
{
    Tdm source, target;
    source.DBAutoFill->SetChanelID(4);
    source.DBAutoFill->RegNameList()->Add("A");
    source.DBLetter->SetMaxHole(7);
    source.RegGroupNames = "groups";
    source.RegGroups = {{"A", "B"}};
    source.IndexInList = 3;
    source.GroupIndex = 5;
    target.GroupIndex = 1;
    target.RegGroups = {{"KEEP"}};

    // An object of the wrong type must be refused before anything is copied, so IndexInList still
    // has its initial -1 after the exception.
    QObject notAModule;
    EXPECT_THROW(target.Assign(&notAModule), Exception);
    EXPECT_EQ(target.IndexInList, -1);

    target.Assign(&source);
    EXPECT_EQ(target.DBAutoFill->ChanelID(), 4);
    EXPECT_EQ(target.DBAutoFill->RegNameList()->Count(), 1);
    // The fill's settings are copied but its link is not: it must go on working with the target's
    // own letter, or filling the target would change the source's registers.
    EXPECT_EQ(target.DBAutoFill->MBLetter(), target.DBLetter);
    EXPECT_EQ(target.DBLetter->MaxHole(), 7);
    EXPECT_EQ(target.RegGroupNames, "groups");
    EXPECT_EQ(target.RegGroups, (QList<QStringList>{{"A", "B"}}));
    EXPECT_EQ(target.IndexInList, 3);
    // GroupIndex says which place the target itself has, so it stays 1 although the source holds
    // 5.
    EXPECT_EQ(target.GroupIndex, 1);

    Tdm empty;
    target.Assign(&empty);
    EXPECT_EQ(target.RegGroups, (QList<QStringList>{{"A", "B"}})); // an empty source keeps the target's
}

// An empty alias falls back to the device name, KV here. A missing store key is no error either:
// the plain integer read gives 0 and the other one gives the caller's default, 42.
TEST_F(KVModBusMapFolders, StoreNamesAndTheSqlLog)
{
    TKV_ModBusMap map;
    map.SetDevIdent("KV", "ID", "");
    EXPECT_EQ(map.DevAliasName(), "KV");
    map.SetDevIdent("KV", "ID", "Alias");
    EXPECT_EQ(map.DevAliasName(), "Alias");

    map.InitDB(Model());
    ASSERT_TRUE(map.DBConnected());
    EXPECT_EQ(map.GetStorageStrValue("Model\\Version"), "1");
    EXPECT_EQ(map.GetStorageIntValue("Model\\Missing"), 0);
    EXPECT_EQ(map.StorageIntValueDef("Model\\Missing", 42), 42);

    QFile log(TKVPaths::DataDir() + "SQL_Log.txt");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.join('\n').contains("Storage"));
    // Five fields mean exactly four tabs, so a statement containing tabs or line breaks must not
    // bring them into the log unchanged, or its line would split differently.
    for (const QString& line : lines)
        EXPECT_EQ(line.split('\t').size(), 5) << line.toStdString();
}

// Every package has a map or two, and all of them log to one file: they share one open handle for it, and
// each still numbers its own lines from 1, every line whole. The file is closed with the last map.
TEST_F(KVModBusMapFolders, MapsShareOneOpenSqlLog)
{
    const QString logPath = TKVPaths::DataDir() + "SQL_Log.txt";
    // Counts the descriptors of this process that point at the log, using the links under
    // /proc/self/fd. QDir::System is needed to list links to things other than regular files as
    // well; the path comparison then picks out the log.
    const auto handles = [&logPath] {
        int count = 0;
        for (const QFileInfo& fd : QDir("/proc/self/fd").entryInfoList(QDir::Files | QDir::System))
            count += fd.symLinkTarget() == logPath;
        return count;
    };
    {
        auto first = std::make_unique<TKV_ModBusMap>();
        TKV_ModBusMap second;
        first->InitDB(Model());
        second.InitDB(Model());
        EXPECT_EQ(handles(), 1);
        first.reset();
        // The column alias serves as a marker: it is found again in the last log line, which
        // proves that the second map can still write after the first one has gone.
        EXPECT_EQ(second.DBCon->ExecSQLScalar("SELECT 42 AS after_first").toInt(), 42);
        EXPECT_EQ(handles(), 1);
    }
    EXPECT_EQ(handles(), 0);

    QFile log(logPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    int firstLines = 0;
    for (const QString& line : lines) {
        EXPECT_EQ(line.split('\t').size(), 5) << line.toStdString();
        // The tab after the digit matters: a line numbered 10 or 12 also begins with 1 but is not
        // counted.
        firstLines += line.startsWith("1\t");
    }
    EXPECT_EQ(firstLines, 2); // two maps, each from 1
    EXPECT_TRUE(lines.last().contains("after_first")) << lines.last().toStdString();
}

// The installed model stays as shipped: the first write moves the module to the data folder's copy.
TEST_F(KVModBusMapFolders, WritesGoToTheDataFoldersCopy)
{
    // Taken before the map opens the file, so that the last check covers opening, reading and both
    // writes.
    const QByteArray shipped = FileHash(Model());
    TKV_ModBusMap map;
    map.InitDB(Model());
    map.SetStorageStrValue("Model\\Note", "written");
    map.SetStorageIntValue("Model\\Version", 2);
    EXPECT_EQ(map.GetStorageStrValue("Model\\Note"), "written");
    EXPECT_EQ(map.GetStorageIntValue("Model\\Version"), 2);
    // The connection itself has moved to the copy, which is why the two reads above see the new
    // values.
    EXPECT_EQ(map.DBCon->Database().Path(), TKVPaths::DataDir() + "DevMap/TestModel.db");
    EXPECT_EQ(FileHash(Model()), shipped);
}

// The second module is given just the first one and must end up with the same three objects, by
// address. The connection is never opened, so binding cannot depend on an open database. Client,
// types and connection are declared first and thus outlive both modules.
TEST(KVDataModule, InitBindsTheGroupAndTheFill)
{
    TMBClient client;
    TMBTypeInfo types;
    TFDConnection con;
    Tdm first, second;
    first.Init(&client, &types, &con);
    second.Init(&first);
    EXPECT_EQ(second.DBLetter->Client(), &client);
    EXPECT_EQ(second.DBLetter->Regs()->MBTypeInfo(), &types);
    EXPECT_EQ(second.DBAutoFill->DBConnection(), &con);
}

// The log module's dataset shows the model's log structure with the captions of the current language.
TEST(KVDataModule, LogColumnsInATable)
{
    // The language is a global and matters while the structure is loaded, which is when the
    // captions are chosen. It is put back before the table is built so that other tests do not
    // inherit English.
    const TLangInfo savedLanguage = ProgLanguage;
    ProgLanguage = {QStringLiteral("En"), QStringLiteral("English")};
    TFDConnection con;
    con.Params().Add(QStringLiteral("Database=" VORNA_TESTMODEL_DB));
    con.Params().Add(QStringLiteral("OpenMode=ReadOnly"));
    con.Open();
    TMBTypeInfo types;
    TMBClient client;
    TdmLog dm;
    dm.Init(&client, &types, &con);
    dm.DBAutoFill->LoadStructurType(QStringLiteral("LOG_STRUCT"), &types, 1);
    ProgLanguage = savedLanguage;
    dm.mbCDS->SetStructurName(QStringLiteral("LOG_STRUCT"));
    dm.mbCDS->CreateMemTableByStructurName();
    // The six bytes form one log record, hence the single row expected at the end.
    dm.mbCDS->AddData(QByteArray::fromHex("0003050001F4"));

    TDataSetTableModel model(dm.mbCDS);
    QTableView view;
    view.setModel(&model);
    QStringList titles;
    for (int c = 0; c < model.columnCount(); ++c) {
        titles << model.headerData(c, Qt::Horizontal).toString();
        // The mask drops the vertical flags, so the check holds whatever vertical alignment the
        // header reports.
        EXPECT_EQ(model.headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() &
                      Qt::AlignHorizontal_Mask,
                  Qt::AlignHCenter);
    }
    EXPECT_EQ(titles, (QStringList{"Event", "Flag 0", "Flag 1", "Flag 2", "Flag 3", "Value"}));
    EXPECT_EQ(view.model()->rowCount(), 1);
}

// A device window comes back at the size stored in its model's store when that size is sane, else at its
// client size; in the work area its frame is what is sized and what the store keeps.
TEST_F(KVModBusMapFolders, DeviceWindowSizeKeptInTheModelsStore)
{
    TKV_ModBusMap map;
    map.InitDB(Model());
    const QString key = QStringLiteral("frmTest\\");
    const QSize client(759, 386);
    // The cases sit on both sides of the limits: width 200 to 10000 and height 150 to 10000, ends
    // included. One bad side rejects the pair: 199 x 480 gives the client size 759 x 386, not a
    // mix of stored and default values.
    struct
    {
        int W, H;
        bool Kept;
    } const cases[] = {{640, 480, true},  {200, 150, true},  {10000, 10000, true}, {199, 480, false},
                       {640, 149, false}, {10001, 480, false}, {640, 10001, false}, {-1, -1, false}};
    for (const auto& c : cases) {
        map.SetStorageIntValue(key + "Width", c.W);
        map.SetStorageIntValue(key + "Height", c.H);
        QWidget form;
        KVDevWindow::RestoreSize(&form, client, &map, key);
        EXPECT_EQ(form.size(), c.Kept ? QSize(c.W, c.H) : client) << c.W << "x" << c.H;
    }
    // Without a store there is nothing to look up, and the client size is used.
    QWidget noStore;
    KVDevWindow::RestoreSize(&noStore, client, nullptr, key);
    EXPECT_EQ(noStore.size(), client);

    QMdiArea area;
    area.resize(1600, 1200);
    auto* form = new QWidget;
    QMdiSubWindow* sub = area.addSubWindow(form);
    area.show();
    sub->show();
    // The frame is what the subwindow adds around the form, measured after showing. The store
    // still holds -1 x -1 from the last case, so the subwindow must become 759 x 386 plus this
    // frame.
    const QSize frame = sub->size() - form->size();
    KVDevWindow::RestoreSize(form, client, &map, key);
    EXPECT_EQ(sub->size(), client + frame);
    sub->resize(900, 600);
    // The form is passed in, but the subwindow's 900 x 600 is what gets stored; the form alone is
    // smaller by the frame.
    KVDevWindow::SaveSize(form, &map, key);
    EXPECT_EQ(map.GetStorageIntValue(key + "Width"), 900);
    EXPECT_EQ(map.GetStorageIntValue(key + "Height"), 600);
    QWidget hidden;
    KVDevWindow::SaveSize(&hidden, &map, key); // a window that does not show leaves the store as it is
    EXPECT_EQ(map.GetStorageIntValue(key + "Width"), 900);
}
