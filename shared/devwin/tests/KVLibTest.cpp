/*
 * Runs the TKVLib service, reached through the global KVLib, against real SQLite files in
 * temporary folders and checks both its answers and what it leaves on disk. A test usually edits
 * the shipped ProgSet.db with Exec, creates the service with Start(), works through its methods
 * and reads the working copy back with Scalar, which uses a connection of its own. Upgrades and
 * restarts are played by destroying the service, changing the shipped file and starting again. The
 * service, the language, the program folder, the serial port source and the KV610 guard values are
 * process-wide, so they have to be put back before the next test.
 */
#include "Exception.h"
#include "KV610Command.h"
#include "MessageBoxService.h"
#include "ModbusLoopTransport.h"
#include "SQLite.h"
#include "SerialPortList.h"
#include "TDataSet.h"
#include "TFDConnection.h"
#include "TMBRTUConnection.h"
#include "uKVComEvent.h"
#include "uKVDevInfo.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uProgSettings.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// VORNA_BUILD_DIR has to be a macro that expands to a string literal, because QStringLiteral
// accepts nothing else.
QString BuiltProgSet()
{
    return QStringLiteral(VORNA_BUILD_DIR) + QStringLiteral("/bin/ProgSet.db");
}

// Reads the first column of the first row through a separate read-only connection, so the result
// is what reached the file and not what the running service holds. With no row it returns an
// invalid QVariant, which toInt() turns into 0 and toString() into an empty string; a check
// against those values can't tell a missing row from a stored one.
QVariant Scalar(const QString& file, const QString& sql, const QVariantList& values = {})
{
    TSQLiteConnection db;
    db.Open(file, TSQLiteConnection::TOpenMode::ReadOnly);
    TSQLiteStatement st(db, sql);
    // SQL parameters are numbered from 1, the list from 0.
    for (int i = 0; i < values.size(); ++i)
        st.Bind(i + 1, values[i]);
    return st.Step() ? st.Column(0) : QVariant();
}

// Runs the event loop for ms milliseconds, or until done() when given.
bool Wait(int ms, const std::function<bool()>& done = {})
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        // Tested before the events are processed, so a condition that already holds returns
        // without a delay.
        if (done && done()) return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    // One last look after the deadline: a condition met during the final pass still counts.
    // Without done the wait has nothing to miss and returns true.
    return done ? done() : true;
}

// Runs a script of one or more statements. The open mode creates a missing file, which is how the
// tests make LangData.db, ProgData.db and the model databases; the folder must already exist.
void Exec(const QString& file, const QString& sql)
{
    TSQLiteConnection db;
    db.Open(file, TSQLiteConnection::TOpenMode::CreateUTF8);
    db.ExecScript(sql);
}

// A program folder holding a copy of the built ProgSet.db and an empty data folder of its own; the
// service object is destroyed at the end whatever the test did.
class KVLibTest : public ::testing::Test
{
protected:
    // The data folder is redirected through XDG_DATA_HOME and the program folder through TKVPaths
    // before a service exists, so that nothing touches the real user's files.
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(BuiltProgSet()));
        fOldXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", fData.path().toUtf8());
        TKVPaths::SetProgramDir(fProg.path());
        ASSERT_TRUE(QFile::copy(BuiltProgSet(), Shipped()));
        // QFile::copy takes over the permissions of the source. If the built database is
        // read-only, the copy would be too, and Exec could not change it.
        QFile::setPermissions(Shipped(), QFile::permissions(Shipped()) | QFileDevice::WriteOwner);
        // Counts the requests to quit instead of ending the test process.
        TKVLib::SetTerminateHandler([this] { ++fTerminated; });
        ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
    }
    void TearDown() override
    {
        // Comes first, while both folders still point to the temporary ones: destroying the
        // service can write the working copy back, and after the lines below it would go
        // elsewhere.
        DestroyKVLib();
        TKVLib::SetTerminateHandler({});
        TKVPaths::SetProgramDir({});
        SetSerialPortSource({});
        qputenv("XDG_DATA_HOME", fOldXdg);
        ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
    }

    QString Shipped() const { return fProg.filePath(QStringLiteral("ProgSet.db")); }
    // DataDir() ends with a separator, so the name is appended directly.
    QString Working() const { return TKVPaths::DataDir() + QStringLiteral("ProgSet.db"); }
    // Creates the service and returns it. CreateKVLib keeps an object that already exists, so a
    // test that wants a restart must call DestroyKVLib() first; references from the earlier
    // Start() are then dangling.
    TKVLib& Start()
    {
        CreateKVLib();
        return *KVLib;
    }

    QTemporaryDir fProg;
    QTemporaryDir fData;
    QByteArray fOldXdg;
    // Number of times the service asked to end the program.
    int fTerminated = 0;
};

} // namespace

TEST_F(KVLibTest, StartsOnTheShippedDatabaseAndMakesTheWorkingCopy)
{
    TKVLib& lib = Start();
    EXPECT_FALSE(lib.DBFailed());
    EXPECT_EQ(lib.AppVendor(), "NVL");
    EXPECT_EQ(lib.VendorID(), 1);
    EXPECT_EQ(lib.GlobalCode(), "NVL");
    EXPECT_EQ(lib.AppTitle(), "VORNA");
    EXPECT_EQ(StatusList[slUnKnown], "Состояние неизвестно");
    EXPECT_EQ(StatusList[slNormal], "Норма");
    EXPECT_EQ(lib.MainDir(), fProg.path() + "/");
    EXPECT_TRUE(QFile::exists(Working()));
    EXPECT_EQ(lib.GetAllowLangNames(), QStringList({"Ru", "En", "Ua"}));

    // A second creation must leave the object alone, since other code may hold pointers to it.
    // DevInfoList() exists as long as the service does.
    TKVLib* first = KVLib;
    CreateKVLib();
    EXPECT_EQ(KVLib, first);
    ASSERT_NE(DevInfoList(), nullptr);
    DestroyKVLib();
    EXPECT_EQ(KVLib, nullptr);
    EXPECT_EQ(DevInfoList(), nullptr);
}

TEST_F(KVLibTest, WithoutProgramDatabaseReportsAndAsksToQuit)
{
    // Removed before Start(), because the database is looked for while the service is created.
    QFile::remove(Shipped());
    TScopedRecordingMessageBoxes boxes;
    TKVLib& lib = Start();
    // The dialog is in English although the language is Russian: the translations are in the
    // database that could not be opened. A recording message box service stands in, so no window
    // waits for a click.
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text, "DB connect error");
    EXPECT_EQ(boxes.Requests()[0].Caption, "Error");
    EXPECT_EQ(boxes.Requests()[0].Icon(), MB_ICONERROR);
    EXPECT_EQ(fTerminated, 1);
    EXPECT_TRUE(lib.DBFailed());

    // The line's events are not bound on this path.
    int calls = 0;
    lib.AddFatalHandler(TNotifyEvent([&](QObject*) { ++calls; }));
    emit lib.RTUConnection()->fatalError(QStringLiteral("gone"));
    emit lib.RTUConnection()->closed();
    EXPECT_EQ(calls, 0);
    DestroyKVLib();
    EXPECT_FALSE(QFile::exists(Working())); // nothing to write back
}

TEST_F(KVLibTest, FatalLineErrorCallsHandlersWithTheErrorThenTheEventOrTheDialog)
{
    TScopedRecordingMessageBoxes boxes;
    TKVLib& lib = Start();
    QStringList seen;
    // One handler type serves two events, told apart by the sender: a TKVFatalError object carries
    // the message of a fatal error, while the connection itself as sender means that the line was
    // closed.
    const TNotifyEvent handler([&](QObject* sender) {
        if (auto* e = qobject_cast<TKVFatalError*>(sender))
            seen << "error:" + e->Message();
        else if (sender == lib.RTUConnection())
            seen << "closed";
    });
    // Registered twice, followed by an empty handler. The count of 1 after the break shows that
    // the duplicate is dropped, and the empty one must do no harm when the handlers are called.
    lib.AddFatalHandler(handler);
    lib.AddFatalHandler(handler);
    lib.AddFatalHandler(TNotifyEvent());

    auto [master, slave] = TModbusLoopTransport::CreatePair();
    // The raw pointer is taken before the move, because the connection owns the transport
    // afterwards and the test still needs it to break the line.
    TModbusLoopTransport* line = master.get();
    lib.RTUConnection()->SetTransport(std::move(master));
    lib.RTUConnection()->SetPort(QStringLiteral("loop"));
    lib.RTUConnection()->Open();
    line->Break(QStringLiteral("Device removed"));
    QCoreApplication::processEvents();
    EXPECT_EQ(seen.count("error:Device removed"), 1);
    // No OnFatalThreadException is set yet, so the error ends in a dialog.
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Icon(), MB_ICONERROR);
    EXPECT_TRUE(boxes.Requests()[0].Text.contains("последовательному порту"));

    QString eventMessage;
    // Once set, this event takes the place of the dialog. The registered handlers still run, which
    // is why seen gets its entry while the number of dialogs stays at 1.
    lib.OnFatalThreadException = [&](QObject* con, const Exception& e) {
        EXPECT_EQ(con, lib.RTUConnection());
        eventMessage = e.Message();
    };
    seen.clear();
    emit lib.RTUConnection()->fatalError(QStringLiteral("again"));
    EXPECT_EQ(seen, QStringList({"error:again"}));
    EXPECT_EQ(eventMessage, "again");
    EXPECT_EQ(boxes.Requests().size(), 1u);

    seen.clear();
    emit lib.RTUConnection()->closed();
    EXPECT_EQ(seen, QStringList({"closed"}));
}

TEST_F(KVLibTest, NewerShippedFileUpgradesTheWorkingCopyAndKeepsTheUsersValues)
{
    // Two values of the user: a Storage key and a variable set to 42, which the newer shipped file
    // will offer as 7.
    Start().SetStorageStrValue(QStringLiteral("MainProg\\OnlyOneDev"), QStringLiteral("1"));
    KVLib->ProgSettings()->VariableSave(QStringLiteral("Dev"), QStringLiteral("Form"), QStringLiteral("V"),
                                        42);
    // Destroying the service brings the changes into the working copy, from which the version is
    // read next.
    DestroyKVLib();
    // The shipped file's own version, whatever it is now; the newer file is one above it.
    const int version = Scalar(Working(), "SELECT Value FROM Storage WHERE Key = 'ProgSetVersion'").toInt();
    // Guards the arithmetic below: a missing or unreadable version would come out as 0.
    ASSERT_GE(version, 1);
    const QString newer = QString::number(version + 1);

    // The newer file holds a new key, a new variable and a new text, and also the variable V that
    // the user already has. The version must grow, as it is what marks the shipped file as newer
    // than the working copy.
    Exec(Shipped(), "UPDATE Storage SET Value = '" + newer + "' WHERE Key = 'ProgSetVersion';"
                    "INSERT INTO Storage VALUES ('MainProg', 'NewKey', 'new');"
                    "INSERT INTO Variables (DevName, FormName, Name, SValue, IValue) VALUES "
                    "('Dev', 'Form', 'V', NULL, 7), ('NewDev', 'Form', 'Path', 'new/path.db', NULL);"
                    "INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES "
                    "('MainProg', '-', 'MainProg', 'NewText', 'string', 'новый', 'new', 'новий');");
    // The merge happens during this start: new rows arrive, and 42 wins over the shipped 7.
    TKVLib& lib = Start();
    EXPECT_EQ(lib.GetStorageStrValue(QStringLiteral("MainProg\\NewKey")), "new");
    EXPECT_EQ(lib.GetStorageStrValue(QStringLiteral("MainProg\\OnlyOneDev")), "1");
    EXPECT_EQ(lib.LangStrFunc(QStringLiteral("NewText")), "новый");
    EXPECT_EQ(lib.ProgSettings()->VariableRead("Dev", "Form", "V", 0, "").Number, 42);
    EXPECT_EQ(Scalar(Working(), "SELECT Value FROM Storage WHERE Key = 'ProgSetVersion'").toString(), newer);
    EXPECT_EQ(Scalar(Working(), "SELECT IValue FROM Variables WHERE Name = 'V'").toInt(), 42);
    // The merge must not put the shipped row beside the user's one; a second row would make the
    // value read depend on the row order.
    EXPECT_EQ(Scalar(Working(), "SELECT count(*) FROM Variables WHERE Name = 'V'").toInt(), 1);
    EXPECT_EQ(Scalar(Working(), "SELECT SValue FROM Variables WHERE DevName = 'NewDev'").toString(),
              "new/path.db");
}

TEST_F(KVLibTest, ChangesReachTheWorkingCopyOnceShortlyAfterABurst)
{
    TKVLib& lib = Start();
    const int before = lib.ProgSetWriteCount();
    // The loop never returns to the event loop, so the deferred write can't run in between and the
    // counter has to stand still.
    for (int i = 0; i < 100; ++i)
        lib.ProgSettings()->VariableSave(QStringLiteral("Dev"), QStringLiteral("F"), QStringLiteral("N"), i);
    EXPECT_EQ(lib.ProgSetWriteCount(), before);
    // The first wait ends as soon as a write is counted. The second one gives a surplus write 400
    // ms to show up; without it the difference of 1 would prove little.
    ASSERT_TRUE(Wait(1000, [&] { return lib.ProgSetWriteCount() > before; }));
    Wait(400);
    EXPECT_EQ(lib.ProgSetWriteCount() - before, 1);
    // What a process killed now would leave on disk.
    EXPECT_EQ(Scalar(Working(), "SELECT IValue FROM Variables WHERE Name = 'N'").toInt(), 99);
    // The .tmp file beside the working copy must be gone once the write is finished.
    EXPECT_FALSE(QFile::exists(Working() + ".tmp"));
}

TEST_F(KVLibTest, LanguageTextsFromProgramDatabaseOrLanguageDatabase)
{
    TKVLib& lib = Start();
    EXPECT_TRUE(lib.LangStrFunc(QStringLiteral("LibModuleNotFound")).startsWith("Ошибка|"));
    // A key without a section is looked up in MainProg, so both spellings give the same text.
    EXPECT_EQ(lib.LangStrFunc(QStringLiteral("MainProg\\LibModuleNotFound")),
              lib.LangStrFunc(QStringLiteral("LibModuleNotFound")));
    // At most one backslash is accepted, between section and key. More parts, or no key, give an
    // empty text and not an error.
    EXPECT_EQ(lib.LangStrFunc(QStringLiteral("A\\B\\C")), "");
    EXPECT_EQ(lib.LangStrFunc(QString()), "");
    // The arguments replace the %s marks in order: 03 becomes the command and 0100 the register
    // address.
    EXPECT_EQ(lib.FormatLangStrFunc("MainProg", "ReplyErrorCmdAddrMsg",
                                    {QStringLiteral("03"), QStringLiteral("0100")}),
              "Ошибочный ответ. Команда: $03 Адрес регистра: $0100");
    ProgLanguage.Ident = QStringLiteral("En");
    EXPECT_EQ(lib.LangStrFunc(QStringLiteral("NoConnectionMsg")), "No connection");
    DestroyKVLib();

    // Made while no service exists, so that the next start finds it. From then on the program
    // database's own texts no longer count, as the empty NoConnectionMsg below shows.
    Exec(fProg.filePath("LangData.db"),
         "CREATE TABLE Storage (Section TEXT, Key TEXT, Ru TEXT, En TEXT, Ua TEXT);"
         "INSERT INTO Storage VALUES ('MainProg', 'Only', 'да', 'yes', 'так');");
    ProgLanguage.Ident = QStringLiteral("Ru");
    TKVLib& lib2 = Start();
    EXPECT_EQ(lib2.LangStrFunc(QStringLiteral("Only")), "да");
    EXPECT_EQ(lib2.LangStrFunc(QStringLiteral("NoConnectionMsg")), ""); // only the language database counts
    EXPECT_EQ(lib2.LangStrFuncEx("MainProg", "Only", "Ua"), "так");
    ProgLanguage.Ident = QStringLiteral("En");
    EXPECT_EQ(lib2.LangStrFunc(QStringLiteral("Only")), "yes");
    // The language ident selects a column (Ru, En or Ua), so it must match one exactly. The quoted
    // "Ru" is the telling case: pasted into SQL it would name the real column and return a text,
    // but an empty one is expected.
    for (const char* ident : {"Xx", "Ru;", "\"Ru\"", "Russ"}) {
        ProgLanguage.Ident = QString::fromUtf8(ident);
        EXPECT_EQ(lib2.LangStrFunc(QStringLiteral("Only")), "") << ident;
    }
    ASSERT_NE(lib2.GetLangDataSet(lngStorage), nullptr);
}

TEST_F(KVLibTest, EveryTextTheProgramAsksForIsThereInEachLanguage)
{
    struct TKey
    {
        const char* Section;
        const char* Key;
        int Bars; // -1: a dialog text, at least one "|"
    };
    // Bars is the exact number of "|" separators in the text. With 1 the text has two parts, like
    // the one starting with "Ошибка|"; with 0 it is plain.
    const TKey keys[] = {
        {"MainProg", "LibModuleNotFound", 1},   {"MainProg", "DatabaseNotFound", 1},
        {"MainProg", "LangNotReady", 1},        {"MainProg", "ReplaceDevModule", 1},
        {"MainProg", "ExecRequestError", 1},    {"MainProg", "DeviceMoveError", 1},
        {"MainProg", "ApplyNewLangMessage", 1}, {"MainProg", "COMPortError", 1},
        {"ComConfig", "COMPortWindowError", 1}, {"MainProg", "EmulCaption", 1},
        {"MainProg", "AppErrorMsg", 1},         {"ComConfig", "AdditionalCaptions", 1},
        {"MainProg", "ReplyErrorShortMsg", 0},  {"MainProg", "ReplyErrorCmdAddrMsg", 0},
        {"MainProg", "NoConnectionMsg", 0},     {"MainProg", "NewConnectionCap", 0},
        {"MainProg", "NewConnectionMsg1", 0},   {"MainProg", "NewConnectionMsg2", 0},
        {"MainProg", "NewConnectionMsg3", 0},   {"PasswordForm", "IncorrectPassword", 0},
        {"MainProg", "SettingsIncomplete", 1},
    };
    TKVLib& lib = Start();
    for (const char* ident : {"Ru", "En", "Ua"}) {
        ProgLanguage.Ident = QString::fromLatin1(ident);
        for (const TKey& k : keys) {
            const QString text = lib.LangStrFunc(k.Section, k.Key);
            EXPECT_FALSE(text.isEmpty()) << ident << " " << k.Key;
            // A translation that lost its separator would still be non-empty, so the bars are
            // counted for each language.
            EXPECT_EQ(text.count(u'|'), k.Bars) << ident << " " << k.Key;
        }
        // FormatLangStrFunc fills this text with a command and an address, so a translation needs
        // both marks.
        EXPECT_EQ(lib.LangStrFunc("ReplyErrorCmdAddrMsg").count("%s"), 2) << ident;
        // The language is inserted with arg() because a column name can't be bound as a parameter.
        // Rows where the column is NULL fail the comparison as well, so the 5 counts real texts.
        EXPECT_EQ(
            Scalar(BuiltProgSet(), QString("SELECT count(*) FROM Language WHERE DevName = 'KVGlobal' AND "
                                           "FormName = 'TfrmJumpAllow' AND %1 <> ''")
                                       .arg(ident))
                .toInt(),
            5);
    }
}

TEST_F(KVLibTest, SettingsStoreAndFileNames)
{
    TKVLib& lib = Start();
    // With no CommonDB entry for the vendor, both numbers fall back to the same default name.
    EXPECT_EQ(lib.GetCommonDBName(0), "KV610Forms.db");
    EXPECT_EQ(lib.GetCommonDBName(3), "KV610Forms.db");
    // The number becomes part of the section except for 0: 0 reads CommonDB\NVL and 3 reads
    // CommonDB3\NVL.
    lib.SetStorageStrValue(QStringLiteral("CommonDB\\NVL"), QStringLiteral("Forms0.db"));
    lib.SetStorageStrValue(QStringLiteral("CommonDB3\\NVL"), QStringLiteral("Forms3.db"));
    EXPECT_EQ(lib.GetCommonDBName(0), "Forms0.db");
    EXPECT_EQ(lib.GetCommonDBName(3), "Forms3.db");
    EXPECT_EQ(lib.GetDataDBName(QStringLiteral("Lang")), "LangData.db");

    EXPECT_EQ(lib.GetStorageIntValue(QStringLiteral("X\\Missing")), 0);
    lib.SetStorageStrValue(QStringLiteral("X\\Y"), QStringLiteral("abc"));
    // The key exists, but "abc" is not a number, so the default 7 is returned as for a missing
    // key.
    EXPECT_EQ(lib.StorageIntValueDef(QStringLiteral("X\\Y"), 7), 7);
    lib.SetStorageIntValue(QStringLiteral("X\\Y"), -12);
    EXPECT_EQ(lib.GetStorageIntValue(QStringLiteral("X\\Y")), -12);
    const std::pair<const char*, bool> bools[] = {{"TRUE", true},   {"yes", true}, {"Y", true},
                                                  {"FALSE", false}, {"no", false}, {"N", false}};
    for (const auto& [text, value] : bools) {
        lib.SetStorageStrValue(QStringLiteral("X\\B"), QString::fromLatin1(text));
        // The default is the opposite of the expected value, so a word that is not recognised
        // fails the test instead of passing through the default.
        EXPECT_EQ(lib.StorageBoolValueDef(QStringLiteral("X\\B"), !value), value) << text;
    }
    EXPECT_EQ(lib.GetVendorName(), "NVL");
    EXPECT_EQ(lib.GetStorageStrValue(QStringLiteral("Device\\CmdGuard")), "FEFF00");
}

TEST_F(KVLibTest, ReplaceRulesOfTheVendorBecomeTasks)
{
    // The rules are a text indented by tabs: char(10) ends a line and char(9) adds a level.
    // Vendors are at level 0, tasks at level 1 and their fields at level 2.
    Exec(Shipped(),
         "INSERT INTO Storage VALUES ('MainProg', 'ReplaceRules', 'NVL' || char(10) || char(9) || "
         "'T1' || char(10) || char(9) || char(9) || 'SubText = a' || char(10) || char(9) || char(9) || "
         "'Replace = b' || char(10) || 'Other' || char(10) || char(9) || 'T2' || char(10) || char(9) || "
         "char(9) || 'SubText = c');");
    TKVLib& lib = Start();
    // NVL has the task T1 and Other has T2; only the current vendor's branch is taken, which
    // leaves one task with SubText "a".
    ASSERT_EQ(lib.GetTaskArrayPtr()->size(), 1);
    EXPECT_EQ(lib.GetTaskArrayPtr()->at(0).SubText, "a");
}

namespace {

// Two vendors, three packages of NVL (one inactive) and one of another vendor.
const char* const cLibraries =
    // Only these libraries: the shipped database's own package rows are not part of the case.
    "DELETE FROM LibInfo; DELETE FROM LibNames;"
    "INSERT INTO Vendors VALUES (2, 'ACME', 'acme', 'AC', '');"
    "INSERT INTO DirList VALUES (1, 'KV1/');"
    "INSERT INTO DirList VALUES (2, '../etc/');"
    "INSERT INTO LibNames VALUES (10, 'NVL', 1, 1, 'KV-1', 'ID1', 'libkv1.so', 'KV1.db', 0);"
    "INSERT INTO LibNames VALUES (11, 'NVL', 1, 1, 'KV-2', 'ID2', 'libkv2.so', 'KV2.db', 0);"
    "INSERT INTO LibNames VALUES (12, 'NVL', 1, 2, 'KV-3', 'ID3', '/tmp/evil.so', 'KV3.db', 0);"
    "INSERT INTO LibNames VALUES (20, 'ACME', 2, 1, 'AC-1', 'A1', 'libac.so', 'AC.db', 0);"
    "INSERT INTO LibInfo VALUES (10, 1, 'Alias1', 'TFRMKV1', '');"
    "INSERT INTO LibInfo VALUES (11, 0, '', 'TFRMKV2', '');"
    "INSERT INTO LibInfo VALUES (12, 1, '', '', '');"
    "INSERT INTO LibInfo VALUES (20, 1, '', '', '');";

// Writes entries as "Name=ID", so one comparison covers names, numbers and order.
QStringList Names(const TNameIDList& list)
{
    QStringList names;
    for (const TNameID& n : list)
        names << QStringLiteral("%1=%2").arg(n.Name).arg(n.ID);
    return names;
}

} // namespace

TEST_F(KVLibTest, LibraryListOfTheVendor)
{
    Exec(Shipped(), cLibraries);
    TKVLib& lib = Start();
    int queries = 0;
    // Adds 1 for each traced statement that reads LibNames, which makes the caching visible.
    lib.DBCon()->SetOnTrace([&](const QString& sql) { queries += sql.contains("FROM LibNames"); });
    // The argument filters by the Active flag: -1 takes everything, 1 the active and 0 the
    // inactive libraries. Repeating -1 costs no query, while each new filter costs one: 1 after
    // two calls, 3 after the other two filters.
    EXPECT_EQ(lib.GetLibInfoDataSet(-1)->RecordCount(), 3);
    EXPECT_EQ(lib.GetLibInfoDataSet(-1)->RecordCount(), 3);
    EXPECT_EQ(queries, 1);
    EXPECT_EQ(lib.GetLibInfoDataSet(1)->RecordCount(), 2);
    EXPECT_EQ(lib.GetLibInfoDataSet(0)->RecordCount(), 1);
    EXPECT_EQ(queries, 3);

    TNameIDList on, off;
    lib.LoadDevNames(&on, &off);
    EXPECT_EQ(Names(on), QStringList({"KV-1=10", "KV-3=12"}));
    EXPECT_EQ(Names(off), QStringList({"KV-2=11"}));
    EXPECT_EQ(lib.GetLibIDByIdentName("ID2"), 11);
    // A1 exists but belongs to ACME. The search is limited to the current vendor, and 0 means not
    // found.
    EXPECT_EQ(lib.GetLibIDByIdentName("A1"), 0);
    QString dev, ident, alias;
    EXPECT_TRUE(lib.GetDeviceAndIdentName(10, dev, ident, &alias));
    EXPECT_EQ(dev + ident + alias, "KV-1ID1Alias1");
    QString db;
    // The stored form name is TFRMKV2, so case doesn't matter, and the library is found although
    // it is inactive.
    EXPECT_TRUE(lib.Load_DB_and_Dev_Names("TfrmKV2", db, dev));
    EXPECT_EQ(dev, "KV-2");
    TScanIdentList scan;
    lib.FillScanIdentList(scan);
    // The scan list takes the active libraries, 10 and 12, so ID3 is at index 1.
    EXPECT_EQ(scan.size(), 2);
    EXPECT_EQ(scan.IndexOfIdent("ID3"), 1);

    // Only the rows that change are written; an unknown name changes nothing.
    QStringList updates;
    lib.DBCon()->SetOnTrace([&](const QString& sql) {
        if (sql.startsWith("UPDATE LibInfo")) updates << sql;
    });
    // The names given become the whole active set. KV-1 is already on and needs no write, KV-2
    // goes on and KV-3, not being named, goes off: two updates.
    lib.SaveDevNames({"KV-1", "KV-2", "Nobody"});
    EXPECT_EQ(updates.size(), 2);
    // The lists are filled afresh; what they held from the first call does not stay.
    lib.LoadDevNames(&on, &off);
    EXPECT_EQ(Names(on), QStringList({"KV-1=10", "KV-2=11"}));
    EXPECT_EQ(Names(off), QStringList({"KV-3=12"}));
}

TEST_F(KVLibTest, UnknownVendorHasNoLibraries)
{
    Exec(Shipped(), cLibraries);
    // No row of Vendors has this name, so the vendor number is -1 and no library matches, though
    // the tables are full.
    Exec(Shipped(), "UPDATE Storage SET Value = 'NOBODY' WHERE Key = 'Vendor'");
    TKVLib& lib = Start();
    EXPECT_EQ(lib.VendorID(), -1);
    EXPECT_EQ(lib.GetLibInfoDataSet(-1)->RecordCount(), 0);
    EXPECT_EQ(lib.GetLibraryPath(10), "");
}

TEST_F(KVLibTest, PathsStayBelowTheProgramAndDataFolders)
{
    Exec(Shipped(), cLibraries);
    TKVLib& lib = Start();
    const QString prog = fProg.path() + "/";
    // The package name goes below DevPackages. The model database goes below DevMap in the folder
    // found through the library's fourth column: 1 leads to KV1/ in DirList.
    EXPECT_EQ(lib.GetLibraryPath(10), prog + "DevPackages/libkv1.so");
    EXPECT_EQ(lib.GetDBPath(10), prog + "DevMap/KV1/KV1.db");
    EXPECT_EQ(lib.GetLibraryPath(12), ""); // absolute package name
    EXPECT_EQ(lib.GetDBPath(12), "");      // ".." in the folder
    EXPECT_EQ(lib.GetLibraryPath(99), "");
    TNameIDList libs;
    lib.LoadLibNames(&libs);
    // A library with a refused path keeps its place in the list with an empty name, so its ID is
    // not lost.
    EXPECT_EQ(Names(libs), QStringList({prog + "DevPackages/libkv1.so=10", "=12"}));

    // Once the program has written the model database, its copy in the data folder is the one.
    QDir().mkpath(prog + "DevMap/KV1");
    Exec(prog + "DevMap/KV1/KV1.db", "CREATE TABLE T (A INTEGER);");
    TFDConnection con;
    con.Params().Add("Database=" + prog + "DevMap/KV1/KV1.db");
    con.Open();
    // MakeWritable moves the open connection from the program folder to a copy below the data
    // folder with the same relative path. GetDBPath has to follow, or readers and writers would
    // use different files.
    ASSERT_TRUE(TKVPaths::MakeWritable(&con));
    const QString copy = TKVPaths::DataDir() + "DevMap/KV1/KV1.db";
    EXPECT_EQ(con.Database().Path(), copy);
    EXPECT_EQ(lib.GetDBPath(10), copy);

    // Backslashes become slashes before the check. Absolute paths, drive letters and paths that
    // climb out give an empty string, and so does "a/..", which leads back to the folder itself
    // and names no file.
    const std::pair<const char*, const char*> cases[] = {
        {"a\\b.db", "a/b.db"}, {"a/b.db", "a/b.db"}, {"", ""},         {"/etc/passwd", ""},
        {"..\\x.db", ""},      {"a/../../x.db", ""}, {"C:\\x.db", ""}, {"a/..", ""},
    };
    for (const auto& [stored, safe] : cases)
        EXPECT_EQ(TKVPaths::SafeRelativePath(QString::fromLatin1(stored)), QString::fromLatin1(safe))
            << stored;
}

// What the user changed in the library tables (an identification written from the terminal, a library
// switched on) survives a newer shipped file; what the user left alone takes the shipped values.
TEST_F(KVLibTest, UpgradeKeepsTheUsersLibraryValuesAndTakesTheShippedOnes)
{
    Exec(Shipped(), cLibraries);
    {
        TKVLib& lib = Start();
        // Changes just one column of row 10, so that the merge has to decide by column and not by
        // row.
        lib.DBCon()->ExecSQL("UPDATE LibNames SET Ident = ? WHERE LibID = ?", {"MYID", 10});
        // Switches KV-2 on; the other two are active already.
        lib.SaveDevNames({"KV-1", "KV-2", "KV-3"});
        DestroyKVLib();
    }
    const int version = Scalar(Working(), "SELECT Value FROM Storage WHERE Key = 'ProgSetVersion'").toInt();
    // The newer file touches other columns than the user did: DBName in row 10, Ident and Alias in
    // row 11. Row 14 is new.
    Exec(Shipped(),
         QStringLiteral("UPDATE Storage SET Value = '%1' WHERE Key = 'ProgSetVersion';"
                        "UPDATE LibNames SET DBName = 'KV1v2.db' WHERE LibID = 10;"
                        "UPDATE LibNames SET Ident = 'ID2v2' WHERE LibID = 11;"
                        "UPDATE LibInfo SET Alias = 'Two' WHERE LibID = 11;"
                        "INSERT INTO LibNames VALUES (14, 'NVL', 1, 1, 'KV-4', 'ID4', 'libkv4.so', "
                        "'KV4.db', 0);")
             .arg(version + 1));
    TKVLib& lib = Start();
    // The column name is placed with arg() because it can't be a bound parameter; the ID is bound.
    const auto libName = [&](int id, const char* column) {
        return Scalar(Working(), QStringLiteral("SELECT %1 FROM LibNames WHERE LibID = ?").arg(column), {id})
            .toString();
    };
    EXPECT_EQ(lib.GetLibIDByIdentName("MYID"), 10);
    // Row 10 ends up mixed: Ident from the user and DBName from the newer file.
    EXPECT_EQ(libName(10, "Ident"), "MYID");
    EXPECT_EQ(libName(10, "DBName"), "KV1v2.db");
    EXPECT_EQ(libName(11, "Ident"), "ID2v2");
    EXPECT_EQ(libName(14, "Name"), "KV-4");
    // Row 11 of LibInfo is mixed as well: the user's Active = 1 beside the shipped alias.
    EXPECT_EQ(Scalar(Working(), "SELECT Active FROM LibInfo WHERE LibID = 11").toInt(), 1);
    EXPECT_EQ(Scalar(Working(), "SELECT Alias FROM LibInfo WHERE LibID = 11").toString(), "Two");
}

TEST_F(KVLibTest, LibraryOfTheRootFolderLiesInTheRootAlone)
{
    Exec(Shipped(), cLibraries);
    // The folder number is 0, for which DirList has no row; such a library lies directly in
    // DevMap.
    Exec(Shipped(), "INSERT INTO LibNames VALUES (13, 'NVL', 1, 0, 'KV-0', 'ID0', 'libkv0.so', 'KV0.db', 0);"
                    "INSERT INTO LibInfo VALUES (13, 1, '', '', '');");
    TKVLib& lib = Start();
    const QString prog = fProg.path() + "/";
    EXPECT_EQ(lib.GetDBPath(13), prog + "DevMap/KV0.db");
    EXPECT_EQ(lib.GetDBPath(10), prog + "DevMap/KV1/KV1.db");
}

// A newer installed model database replaces the data folder's copy, and what the program wrote into the
// copy (stored settings, emulation data) comes along.
TEST_F(KVLibTest, NewerInstalledModelDatabaseRefreshesTheCopyAndKeepsTheProgramsWrites)
{
    const QString installed = fProg.filePath("DevMap/KV1/KV1.db");
    QDir().mkpath(QFileInfo(installed).absolutePath());
    // arg() replaces both occurrences of %1, so the version and the Shipped value change together
    // from 1 to 2.
    const QString schema =
        "CREATE TABLE tblStorage (Section TEXT, Key TEXT, Value TEXT);"
        "CREATE TABLE tblAdresMap (Name TEXT PRIMARY KEY, EmulData BLOB);"
        "INSERT INTO tblAdresMap VALUES ('A', X'01'), ('B', X'02');"
        "INSERT INTO tblStorage VALUES ('Model', 'Version', '%1'), ('Dev', 'Shipped', '%1');";
    Exec(installed, schema.arg(1) + "INSERT INTO tblAdresMap VALUES ('D', X'04');");
    TFDConnection con;
    con.Params().Add("Database=" + installed);
    con.Open();
    ASSERT_TRUE(TKVPaths::MakeWritable(&con));
    // The connection works on the copy by now, so the installed file stays as delivered.
    con.ExecSQL("UPDATE tblAdresMap SET EmulData = X'AA' WHERE Name = 'A'");
    con.ExecSQL("INSERT INTO tblStorage VALUES ('MainForm', 'SettingsFileName', 'my.set')");
    con.ExecSQL("UPDATE tblStorage SET Value = 'mine' WHERE Key = 'Shipped'");
    con.Close();
    const QString copy = TKVPaths::DataDir() + "DevMap/KV1/KV1.db";
    // The versions are equal here, so asking for the path leaves the copy as it is.
    EXPECT_EQ(TKVPaths::ProgramFilePath("DevMap/KV1/KV1.db"), copy);
    EXPECT_EQ(Scalar(copy, "SELECT Value FROM tblStorage WHERE Key = 'Version'").toString(), "1");

    QFile::remove(installed);
    // Area D grew in the new file: the old copy's emulation data of the old layout is not carried over.
    Exec(installed, schema.arg(2) + "INSERT INTO tblAdresMap VALUES ('C', X'03'), ('D', X'0505');");
    // Asking for the path is what refreshes the copy. This call has to come before the reads
    // below, which open the copy directly.
    EXPECT_EQ(TKVPaths::ProgramFilePath("DevMap/KV1/KV1.db"), copy);
    EXPECT_EQ(Scalar(copy, "SELECT Value FROM tblStorage WHERE Key = 'Version'").toString(), "2");
    EXPECT_EQ(Scalar(copy, "SELECT EmulData FROM tblAdresMap WHERE Name = 'C'").toByteArray(), "\x03");
    // A was changed by the program and keeps AA, B was not touched, C is new. D had one byte
    // before and has two now, so the shipped 0505 is taken.
    EXPECT_EQ(Scalar(copy, "SELECT EmulData FROM tblAdresMap WHERE Name = 'A'").toByteArray(), "\xAA");
    EXPECT_EQ(Scalar(copy, "SELECT EmulData FROM tblAdresMap WHERE Name = 'B'").toByteArray(), "\x02");
    EXPECT_EQ(Scalar(copy, "SELECT EmulData FROM tblAdresMap WHERE Name = 'D'").toByteArray(), "\x05\x05");
    EXPECT_EQ(Scalar(copy, "SELECT Value FROM tblStorage WHERE Key = 'SettingsFileName'").toString(),
              "my.set");
    // The program had changed this value, so "mine" wins over the shipped 2, whereas Version
    // follows the new file. If the old version came along too, the copy would look outdated at the
    // next request.
    EXPECT_EQ(Scalar(copy, "SELECT Value FROM tblStorage WHERE Key = 'Shipped'").toString(), "mine");
    EXPECT_EQ(Scalar(copy, "SELECT count(*) FROM tblStorage WHERE Key = 'Version'").toInt(), 1);
}

TEST_F(KVLibTest, SerialSettingsRoundTripAndThePortThatIsKept)
{
    // The stored port is among the listed ones, so loading has no reason to replace it.
    SetSerialPortSource([] { return QStringList{"/dev/ttyS0", "/dev/ttyUSB0"}; });
    const TComSet custom{"/dev/ttyS0", br19200, psEven, db7, sb2, 5, 250};
    // Two rounds for two stores: first without ProgData.db, when the settings go to Variables in
    // the working copy, then with it, when they go to its Storage table.
    for (bool withProgData : {false, true}) {
        SCOPED_TRACE(withProgData);
        if (withProgData)
            Exec(TKVPaths::DataDir() + "ProgData.db",
                 "CREATE TABLE Storage (Section TEXT, Key TEXT, Value TEXT);");
        TKVLib& lib = Start();
        const TComSet defaults = lib.RTUConnection()->ComSettings();
        lib.LoadComSettings(); // nothing stored: every field keeps its value
        EXPECT_EQ(lib.RTUConnection()->ComSettings().Speed, defaults.Speed);
        lib.RTUConnection()->SetComSettings(custom);
        lib.SaveComSettings();
        // Puts the defaults back, so that the comparison below can succeed only through what
        // LoadComSettings read.
        lib.RTUConnection()->SetComSettings(defaults);
        lib.LoadComSettings();
        EXPECT_TRUE(lib.RTUConnection()->ComSettings() == custom);
        DestroyKVLib();
    }
    // Parity is stored as the number of the enum value, not as a name.
    EXPECT_EQ(Scalar(TKVPaths::DataDir() + "ProgData.db",
                     "SELECT Value FROM Storage WHERE Section = 'Connection' AND Key = 'Parity'")
                  .toString(),
              "2");
    EXPECT_EQ(
        Scalar(Working(), "SELECT SValue FROM Variables WHERE FormName = 'Connection' AND Name = 'Name'")
            .toString(),
        "/dev/ttyS0");
    EXPECT_EQ(Scalar(Working(), "SELECT IValue FROM Variables WHERE FormName = 'KVLib' AND Name = "
                                "'RTUReceiveTimeout'")
                  .toInt(),
              250);

    struct TCase
    {
        QStringList listed;
        QString stored;
        QString kept;
    };
    // A stored port is kept while it is listed or exists as a device file. Otherwise the last
    // listed port takes its place, so ttyGone9 becomes ttyUSB0; with an empty list the result is
    // empty.
    const TCase cases[] = {
        {{"/dev/ttyS0", "/dev/ttyUSB0"}, "/dev/ttyS0", "/dev/ttyS0"},
        {{"/dev/ttyS0", "/dev/ttyUSB0"}, "/dev/null", "/dev/null"}, // a device file the list leaves out
        {{"/dev/ttyS0", "/dev/ttyUSB0"}, "/dev/ttyGone9", "/dev/ttyUSB0"},
        {{}, "/dev/ttyGone9", ""},
    };
    for (const TCase& c : cases) {
        SetSerialPortSource([&] { return c.listed; });
        QString port = c.stored;
        TKVLib::SetLastAvailableCOMPort(port);
        EXPECT_EQ(port, c.kept) << c.stored.toStdString();
    }
}

TEST_F(KVLibTest, PortThatComesIsOpenedWhenNoneIsSetAndPortThatGoesIsClosed)
{
    TKVLib& lib = Start();
    QStringList ports;
    // The enumerator reads ports by reference, so assigning the list and calling CheckPorts()
    // plays a port being plugged in or removed without waiting for a real event.
    lib.KVComEvent()->SetEnumerator([&] { return ports; });
    auto [master, slave] = TModbusLoopTransport::CreatePair();
    lib.RTUConnection()->SetTransport(std::move(master));
    // A new port is opened only when no port is set, so the name has to be cleared first.
    lib.RTUConnection()->SetPort(QString());

    ports = {"/dev/ttyUSB3"};
    lib.KVComEvent()->CheckPorts();
    EXPECT_EQ(lib.RTUConnection()->Port(), "/dev/ttyUSB3");
    EXPECT_TRUE(lib.RTUConnection()->Active());

    ports = {"/dev/ttyUSB3", "/dev/ttyUSB4"}; // a port is set: the new one is left alone
    lib.KVComEvent()->CheckPorts();
    EXPECT_EQ(lib.RTUConnection()->Port(), "/dev/ttyUSB3");

    // The port in use is gone from the list, which must close the connection even though another
    // port is present.
    ports = {"/dev/ttyUSB4"};
    lib.KVComEvent()->CheckPorts();
    EXPECT_FALSE(lib.RTUConnection()->Active());
}

TEST_F(KVLibTest, StoredCommandGuardAndFileNamesReachTheirUsers)
{
    Exec(Shipped(), "UPDATE Storage SET Value = '0A0B0C' WHERE Key = 'CmdGuard';"
                    "UPDATE Storage SET Value = '01020304' WHERE Key = 'Func42Arg';"
                    "UPDATE Storage SET Value = '0506' WHERE Key = 'Func68Arg';"
                    "UPDATE Storage SET Value = 'A1B2' WHERE Key = 'LogEraseCode';"
                    "INSERT INTO Variables VALUES ('NVL', 'Files', 'Good', 'DevMap\\x.db', NULL);"
                    "INSERT INTO Variables VALUES ('NVL', 'Files', 'Bad', '../x.db', NULL);");
    // Creating the service is enough: it decodes the hexadecimal Storage values and hands them to
    // the KV610 command code.
    Start();
    EXPECT_EQ(KV610CommandGuard(), QByteArray::fromHex("0A0B0C"));
    EXPECT_EQ(KV610Func42Arg(), QByteArray::fromHex("01020304"));
    EXPECT_EQ(KV610Func68Arg(), QByteArray::fromHex("0506"));
    EXPECT_EQ(KV610LogEraseCode(), QByteArray::fromHex("A1B2"));
    // The stored backslash path is resolved below the program folder. A path that climbs out gives
    // the same empty result as a missing entry, so callers have one case to handle.
    EXPECT_EQ(TKVLib::GetDBFileName(QString(), "Files", "Good"), fProg.path() + "/DevMap/x.db");
    EXPECT_EQ(TKVLib::GetDBFileName(QString(), "Files", "Bad"), "");
    EXPECT_EQ(TKVLib::GetDBFileName(QString(), "Files", "None"), "");
    DestroyKVLib();
    // These values outlive the service and would leak into later tests. An empty value restores
    // the default, as the FEFF of the erase code shows.
    SetKV610CommandGuard({});
    SetKV610Func42Arg({});
    SetKV610Func68Arg({});
    SetKV610LogEraseCode({});
    EXPECT_EQ(KV610LogEraseCode(), QByteArray::fromHex("FEFF"));
}

// The erase commands' guard is a setting of its own: the apply command's guard does not change it.
TEST_F(KVLibTest, StoredEraseGuardReachesTheEraseCommands)
{
    Exec(Shipped(), "UPDATE Storage SET Value = '0D0E0F' WHERE Key = 'EraseGuard';"
                    "UPDATE Storage SET Value = '0A0B0C' WHERE Key = 'CmdGuard';");
    Start();
    // The data is the command byte followed by the three guard bytes: 03 and 0D0E0F give 030D0E0F.
    EXPECT_EQ(KV610EraseCommandData(0x03), QByteArray::fromHex("030D0E0F"));
    EXPECT_EQ(KV610CommandData(0x02), QByteArray::fromHex("020A0B0C"));
    DestroyKVLib();
    SetKV610CommandGuard({});
    // Another length than three bytes is the default.
    SetKV610EraseGuard(QByteArray::fromHex("0102"));
    EXPECT_EQ(KV610EraseCommandData(0x01), QByteArray::fromHex("01FEFF00"));
}

TEST_F(KVLibTest, BlobsOfTheProgramDatabase)
{
    Exec(Shipped(), "INSERT INTO BinData VALUES ('Splash', '1', 'JPG', 'NVL', X'FFD8FFE0');");
    TKVLib& lib = Start();
    QBuffer picture;
    picture.open(QIODevice::ReadWrite);
    // The column names, separated by ";", are paired by position with the values, separated by
    // "|". The result is the number of bytes written to the stream.
    EXPECT_EQ(lib.ReadBlobDataToMemStream("BinData", "Section;Key;ResType;Hint", "Splash|1|JPG|NVL", "Value",
                                          &picture),
              4);
    EXPECT_EQ(picture.data(), QByteArray::fromHex("FFD8FFE0"));
    // One differing value, the vendor in Hint, is enough for no row to match, and the result is 0.
    EXPECT_EQ(lib.ReadBlobDataToMemStream("BinData", "Section;Key;ResType;Hint", "Splash|1|JPG|ACME", "Value",
                                          &picture),
              0);
}

TEST_F(KVLibTest, AValueStoredBeforeTheProcessIsKilledIsThereAtTheNextStart)
{
    // The child is a fork of this process, with the folders of this test.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // The fast style forks without starting the program anew. The threadsafe style would run the
    // fixture again in the child with other temporary folders, and the value would never reach
    // this test's data folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    // The child waits for the deferred write and then leaves without destroying the service, so
    // the write at destruction can't help. It exits with 0 even if the wait runs out; the check
    // that decides is the read after the restart.
    EXPECT_EXIT(
        {
            CreateKVLib();
            KVLib->SetStorageStrValue(QStringLiteral("Test\\Killed"), QStringLiteral("kept"));
            Wait(1000, [] { return KVLib->ProgSetWriteCount() > 1; });
            std::_Exit(0); // no destruction, no orderly exit
        },
        ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
    TKVLib& lib = Start();
    EXPECT_EQ(lib.GetStorageStrValue(QStringLiteral("Test\\Killed")), "kept");
}

TEST_F(KVLibTest, AWorkingCopyThatIsNoDatabaseIsSetAsideAndTheShippedFileStartsOver)
{
    // No service has run yet, so the data folder may not exist.
    QDir().mkpath(TKVPaths::DataDir());
    QFile bad(Working());
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // 4096 bytes of "x" have the size of a database page but not the SQLite header, so opening the
    // file as a database fails.
    bad.write(QByteArray(4096, 'x'));
    bad.close();
    TScopedRecordingMessageBoxes boxes;
    TKVLib& lib = Start();
    EXPECT_FALSE(lib.DBFailed());
    // The recovery is silent: no dialog, and the start counts as successful. The unusable file is
    // kept under the name with .bad, and a new working copy comes from the shipped file.
    EXPECT_TRUE(boxes.Requests().empty());
    EXPECT_EQ(lib.AppVendor(), "NVL");
    EXPECT_TRUE(QFile::exists(Working() + ".bad"));
    EXPECT_EQ(Scalar(Working(), "SELECT Value FROM Storage WHERE Key = 'Vendor'").toString(), "NVL");
}
