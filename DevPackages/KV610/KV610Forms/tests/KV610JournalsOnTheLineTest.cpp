// The family's journal data modules and oscillogram reader talking to the relay simulator over a
// pseudo-terminal line at slave 5: request grouping, decoding, owners and failed replies.
#include "KV610Model.h"

#include "Exception.h"
#include "KV610/KV610Forms/Log/udmKV610_LogAlarmTable.h"
#include "KV610/KV610Forms/Log/udmLogEventTable.h"
#include "KV610/KV610Forms/Log/ufrmLogComGoose.h"
#include "KV610/KV610Forms/Osc/uKV610_OscilRead.h"
#include "KV610Test.h"
#include "ModbusTestSlave.h"
#include "PtyModbusSlave.h"
#include "TFDMemTable.h"
#include "StdCtrls.h"
#include "TField.h"
#include "TKVRegLable.h"
#include "TMBClient.h"
#include "TMBRTUConnection.h"
#include "TMBTypeInfo.h"
#include "uDBAutoFill.h"
#include "uMBErrorForm.h"
#include "uMBStructurDataSet.h"

#include <QJsonObject>
#include <QCoreApplication>
#include <QProgressBar>
#include <QTemporaryDir>
#include <limits>

namespace {

// Writes each value as two hex bytes, high byte first, the order of Modbus registers: 100 becomes
// "00 64" and 513 "02 01". Values must lie in 0 to 65535, as a larger one would give more than two
// digits for its high byte.
QString Words(const QList<int>& Values)
{
    QStringList out;
    for (const int v : Values)
        out << QStringLiteral("%1 %2").arg(v >> 8, 2, 16, QChar('0')).arg(v & 0xFF, 2, 16, QChar('0'));
    return out.join(' ');
}

// Journal files as the family's relays keep them: alarms (256, 50 words), events (768, 9 words),
// oscillogram information (512, 5 words) and data (513, 37 words: the index, then 3 points of 12 words),
// and a file of 12 records of 10 words.
QJsonObject Scenario(const QString& GooseJournal)
{
    QJsonObject alarms, events, info, data, tens;
    for (int n = 0; n < 5; ++n) {
        QList<int> w(50, 0);
        // Codes alternate between 1 and 2 and the values run from 100 to 104, so both a lost
        // record and a swapped one show up in the decoded columns.
        w[0] = 1 + n % 2;
        w[1] = 100 + n;
        alarms[QString::number(n)] = Words(w);
        info[QString::number(n)] = Words({n, 3, 0, 0, 0});
    }
    // The third word is the record number plus one, which makes the last of the 30 records end
    // with 30.
    for (int n = 0; n < 30; ++n) {
        QList<int> w(9, 0);
        w[0] = 1 + n % 2;
        w[1] = n;
        w[2] = n + 1;
        events[QString::number(n)] = Words(w);
    }
    for (int r = 0; r < 3; ++r) {
        // The leading 0 is the oscillogram index. The 36 words after it are numbered from r x 100,
        // so a point's first word tells its record and place: 112 is record 1, second point.
        QList<int> w{0};
        for (int i = 0; i < 36; ++i)
            w << r * 100 + i;
        data[QString::number(r)] = Words(w);
    }
    for (int n = 0; n < 12; ++n)
        tens[QString::number(n)] = Words(QList<int>(10, n));
    QJsonObject files;
    files["256"] = alarms;
    files["768"] = events;
    files["512"] = info;
    files["513"] = data;
    files["300"] = tens;
    return QJsonObject{{"files", files}, {"memory", QJsonObject{{"0x600000", GooseJournal}}}};
}

class KV610Journals : public KV610Model
{
protected:
    // Extra arguments for the simulator. SetUp asks for them and for GooseJournal, so a derived
    // fixture changes the relay's behaviour by overriding these and needs no SetUp of its own.
    virtual QStringList Faults() const { return {}; }
    // The board's GOOSE journal from its first address: two items, then an unwritten one.
    virtual QString GooseJournal() const
    {
        const QString items = "23 00 01 00 00 00 00 80 00 01 00 00 00 00 00 00 00 00 00 00 03 00 00 00 00 00 "
                              "00 00 00 00 00 12 "
                              "23 00 02 65 F2 E6 C0 40 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                              "01 00 00 00 00 05";
        // Two items of 32 bytes and 64 zero bytes make 128, the size of one block the page
        // requests. The end of the journal is thus found inside the first reply.
        return items + QString(" 00").repeated(64);
    }

    void SetUp() override
    {
        KV610Model::SetUp();
        StartModel();
        const QString why = TPtyModbusSlave::RelaySimUnavailable();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // line that was never started.
        if (!why.isEmpty()) FAIL() << why.toStdString();
        const QString copy = fSim.filePath("KV610Test.db");
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_KV610TEST_DB), copy));
        // The copied file takes over the permissions of its source, which may be read-only, so
        // write access is set explicitly.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        TPtyModbusSlave::TOptions options =
            TPtyModbusSlave::RelaySimOptions({copy}, Scenario(GooseJournal()), fSim.path(), Faults());
        // The same number goes to CreateDevInfo below and is the first byte, 05, of the requests
        // compared in the tests.
        options.SlaveAddress = 5;
        ASSERT_TRUE(fLine.Start(options)) << fLine.Error().toStdString();
        // The master's end of the pseudo-terminal has a path to open once the line has started, so
        // this can't move above Start.
        fRtu.SetComSettings(TComSet{fLine.MasterPath(), br115200, psNone, db8, sb1, 3, 400});
        fRtu.Open();

        TKV610Test_DevInfo descriptor(false);
        descriptor.ModBusMap = fMap.get();
        fInfo.reset(static_cast<TKV610_RootInfo*>(descriptor.CreateDevInfo(5)));
        // Routes the relay's client through the test's own port object. The client keeps using
        // fRtu from here on, which is why TearDown drops fInfo before it closes the port.
        fInfo->Client->Connection()->SetRTU(&fRtu);
    }
    void TearDown() override
    {
        // An error form may have been made by a failed reply. It is removed here so that it
        // doesn't carry over into the next test; deleting a null pointer does nothing.
        delete frmMBError();
        fInfo.reset();
        fRtu.Close();
        fLine.Stop();
        KV610Model::TearDown();
    }

    // A journal module on the relay's client whose dataset decodes Structur.
    template <class TModule> std::unique_ptr<TModule> Module(const QString& Structur)
    {
        auto dm = std::make_unique<TModule>();
        dm->Init(fInfo->Client, fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon());
        // The structure has to be in the type info before the dataset is given its name, because
        // the table's fields are later created by that name.
        dm->DBAutoFill->LoadStructurType(Structur, fInfo->GetMBTypeInfo(), 0);
        dm->mbCDS->SetStructurName(Structur);
        return dm;
    }
    TMBRegTypeStructureArray Items(const QString& Structur)
    {
        // The module is made for its side effect: it loads the structure into the type info, which
        // belongs to fInfo and outlives the module. The lookup below then finds the items.
        auto dm = Module<TdmLog>(Structur);
        return fInfo->GetMBTypeInfo()->TypeStructurs()->ItemsByStructurName(Structur);
    }
    // The frames as hex text with slave address and checksum, in order of arrival since the line
    // was started. The list grows through a test, so later checks skip the earlier ones or count
    // them in.
    QStringList Requests() const { return fLine.RelaySimRequests(); }
    // Waits until the line is quiet: every queued request answered or dropped.
    void Drain()
    {
        // The result is not checked: after 15 seconds the test goes on and its own expectations
        // fail. The extra round of events below lets through what the last reply has posted.
        ProcessEventsUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }, 15000);
        QCoreApplication::processEvents();
    }
    // Leaves the dataset behind its last row, so a test that reads single fields afterwards has to
    // call First again.
    static QStringList Column(TDataSet* DataSet, const QString& Field)
    {
        QStringList out;
        for (DataSet->First(); !DataSet->Eof(); DataSet->Next())
            out << DataSet->FieldByName(Field)->AsString();
        return out;
    }

    // Members are destroyed in reverse order: the device object goes before the port it uses, and
    // the directory with the simulator's files goes last.
    QTemporaryDir fSim;
    TPtyModbusSlave fLine;
    TMBRTUConnection fRtu;
    std::unique_ptr<TKV610_RootInfo> fInfo;
};

// The simulator answers the second file-record request with exception 2.
class KV610JournalsSecondReadFails : public KV610Journals
{
protected:
    QStringList Faults() const override
    {
        return {"--exception", "2", "--fault-at", "2", "--fault-functions", "0x14"};
    }
};

// A full GOOSE journal: 1024 written items.
class KV610JournalsFullGoose : public KV610Journals
{
protected:
    QString GooseJournal() const override
    {
        QStringList items;
        // Marker, number and six zero bytes make 9, and 23 more fill the item up to 32. With 1024
        // items the journal takes 32768 bytes and holds no unwritten item that could end the read.
        for (int n = 1; n <= 1024; ++n)
            items << QStringLiteral("23 %1 %2 00 00 00 00 00 00").arg(n >> 8, 2, 16, QChar('0')).arg(n & 0xFF, 2, 16, QChar('0')) +
                         QString(" 00").repeated(23);
        return items.join(' ');
    }
};

// The simulator answers every request of function 0x43 with exception 2.
class KV610JournalsGooseFails : public KV610Journals
{
protected:
    QStringList Faults() const override { return {"--exception", "2", "--fault-functions", "0x43"}; }
};

} // namespace

// Follows records from the request to the table. Two modules listen to one client, and the hooks
// before and after adding a row see the raw bytes.
TEST_F(KV610Journals, AlarmRecordsAreReadTwoARequestAndDecodedForTheirOwnerOnly)
{
    auto dm = Module<TdmKV610_LogAlarmTable>(QStringLiteral("sAlarmLog"));
    dm->mbCDS->CreateMemTableByStructurName();
    // A second journal module of the same client hears the replies too, but they are not its own.
    auto other = Module<TdmKV610_LogAlarmTable>(QStringLiteral("sAlarmLog"));
    other->mbCDS->CreateMemTableByStructurName();
    QList<int> afterValues;
    dm->OnBeforAddRecord = [](TdmKV610_LogAlarmTable*, std::uint16_t Record, TBytes& Data) {
        // Byte 3 is the low byte of the second word, so changing it here, before decoding, turns
        // up in the "Value" column and in the bytes the second hook gets.
        if (Record == 4) Data[3] = char(200); // the value 104 becomes 200
    };
    dm->OnAfterAddRecord = [&](TdmKV610_LogAlarmTable*, std::uint16_t, TBytes& Data) {
        afterValues << (quint8(Data[2]) << 8 | quint8(Data[3]));
    };

    dm->ReadLogItems(256, 5, 100);
    Drain();
    // In the first frame 0E is 14 bytes, two sub-requests of 7: type 06, file 0100 (256), record,
    // length 0032 (50 registers). Each record returns as 102 bytes, so two take 204 and a third
    // would pass the 256 bytes of a frame. Five records need 2 + 2 + 1.
    EXPECT_EQ(Requests(), QStringList({"05 14 0E 06 01 00 00 00 00 32 06 01 00 00 01 00 32 D3 A4",
                                       "05 14 0E 06 01 00 00 02 00 32 06 01 00 00 03 00 32 D3 AE",
                                       "05 14 07 06 01 00 00 04 00 32 79 34"}));
    EXPECT_EQ(Column(dm->mbCDS, "Code"),
              QStringList({"Пуск МТЗ", "Отключение МТЗ", "Пуск МТЗ", "Отключение МТЗ", "Пуск МТЗ"}));
    EXPECT_EQ(Column(dm->mbCDS, "Value"), QStringList({"100", "101", "102", "103", "200"}));
    EXPECT_EQ(afterValues, QList<int>({100, 101, 102, 103, 200}));
    // The second module has the same type and structure, so the owner given with the request is
    // what keeps these rows out of its table.
    EXPECT_EQ(other->mbCDS->RecordCount(), 0);
    EXPECT_EQ(dm->mbCDS->FieldByName("Code")->Alignment(), Qt::AlignLeft);

    // Four records take two requests; none, nothing.
    dm->ReadLogItems(256, 4, 100);
    dm->ReadLogItems(256, 0, 100);
    Drain();
    // Three requests from the first read and two from the second. The read of no records adds
    // none.
    EXPECT_EQ(Requests().size(), 5);
    // A new read adds to the table and does not empty it: 5 + 4 rows.
    EXPECT_EQ(dm->mbCDS->RecordCount(), 9);
}

TEST_F(KV610Journals, RecordsPerRequestKeepTheReplyWithinAFrame)
{
    auto dm = Module<TdmKV610_LogAlarmTable>(QStringLiteral("sAlarmLog"));
    dm->mbCDS->CreateMemTableByStructurName();
    // 20-byte records: 11 a request, so the reply's 11 x 22 bytes fit; the simulator answers both.
    int replies = 0;
    // The handler is registered under this fixture and refers to a local counter, so it is removed
    // below before the counter goes out of scope.
    fInfo->Client->OnReadFile.Add(this, [&](TMBClient*, TServerReply Reply, const TModbusFileRecordList&,
                                            TLetterOwner) { replies += Reply == srNormalReply; });
    // 11 records take 242 bytes of the reply, while 12 would take 264 and pass the 256 of a frame.
    // The twelfth record therefore travels in a second request.
    dm->ReadLogItems(300, 12, 20);
    Drain();
    EXPECT_EQ(replies, 2);
    ASSERT_EQ(Requests().size(), 2);
    EXPECT_TRUE(Requests()[0].startsWith("05 14 4D")) << Requests()[0].toStdString(); // 11 x 7 bytes
    EXPECT_EQ(dm->mbCDS->RecordCount(), 12);
    fInfo->Client->OnReadFile.Remove(this);

    // A length that can't be served raises before anything is queued, which the unchanged count of
    // two requests confirms at the end.
    for (const int length : {0, 243, 300}) {
        try {
            dm->ReadLogItems(256, 5, length);
            ADD_FAILURE() << length;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("ReadLogItems: record length %1 does not fit a Modbus frame").arg(length));
        }
    }
    Drain();
    EXPECT_EQ(Requests().size(), 2);
}

// A record of 9 registers returns as 20 bytes, so 12 of them take 240 and a thirteenth would pass
// the frame. 30 records split into 12 + 12 + 6, starting at records 0, 0C (12) and 18 (24).
TEST_F(KV610Journals, EventRecordsCarryTheirNumberAndCode)
{
    auto dm = Module<TdmLogEventTable>(QStringLiteral("sEventLog"));
    dm->CreateLogTable();
    dm->ReadLogItems(768, 30);
    Drain();
    const QStringList sent = Requests();
    ASSERT_EQ(sent.size(), 3);
    // 12, 12 and 6 sub-requests of 9 registers.
    EXPECT_TRUE(sent[0].startsWith("05 14 54 06 03 00 00 00 00 09")) << sent[0].toStdString();
    EXPECT_TRUE(sent[1].startsWith("05 14 54 06 03 00 00 0C 00 09")) << sent[1].toStdString();
    EXPECT_TRUE(sent[2].startsWith("05 14 2A 06 03 00 00 18 00 09")) << sent[2].toStdString();
    ASSERT_EQ(dm->mbCDS->RecordCount(), 30);
    QStringList items, codes, expectItems, expectCodes;
    for (int n = 0; n < 30; ++n) {
        // "Item" counts from 1 while the file's records count from 0, so record 29 is shown as 30.
        expectItems << QString::number(n + 1);
        expectCodes << QString::number(1 + n % 2);
    }
    EXPECT_EQ(Column(dm->mbCDS, "Item"), expectItems);
    EXPECT_EQ(Column(dm->mbCDS, "Code_Int"), expectCodes);
    // Record 1 holds code 2. The text column shows its meaning, while "Code_Int" keeps the number
    // itself.
    EXPECT_EQ(Column(dm->mbCDS, "Code")[1], "Вход DI1");
    EXPECT_EQ(Column(dm->mbCDS, "After")[29], "30");

    // A structure without "Code" stores the largest integer.
    auto plain = Module<TdmLogEventTable>(QStringLiteral("sOscilInfo"));
    // The column "Code_Int" exists for this structure too, so it needs a value that can't be
    // mistaken for a real code.
    plain->CreateLogTable();
    plain->ReadLogItems(512, 1);
    Drain();
    ASSERT_EQ(plain->mbCDS->RecordCount(), 1);
    plain->mbCDS->First();
    EXPECT_EQ(plain->mbCDS->FieldByName("Code_Int")->AsInteger(), std::numeric_limits<int>::max());
}

TEST_F(KV610Journals, AnEventsAdditionalValuesBecomeOneRowPerField)
{
    auto dm = Module<TdmLogEventTable>(QStringLiteral("sEventLog"));
    EXPECT_THROW(dm->CopyDataFromTempCDS(5, false), Exception); // nothing decoded yet
    try {
        // The call is repeated to read the message, since the check above tests just the type.
        dm->CopyDataFromTempCDS(5, false);
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Temp client data set not assigned");
    }
    dm->DBAutoFill->LoadStructurType(QStringLiteral("sOscilInfo"), fInfo->GetMBTypeInfo(), 0);
    dm->mbTemp->SetStructurName(QStringLiteral("sOscilInfo"));
    dm->mbTemp->CreateMemTableByStructurName();
    // The first record holds the values before the event, the second those after it. Fields pair
    // up by position: "Номер" is 1 and 3, "Периодов" is 2 and 4.
    dm->mbTemp->AddData(TBytes::fromHex("0001000200000000000000"));
    dm->mbTemp->AddData(TBytes::fromHex("0003000400000000000000"));
    int raised = 0;
    dm->OnAfterAddRecord = [&](QObject*) { ++raised; };
    dm->CopyDataFromTempCDS(5, false);
    // The hook is raised once for the whole copy, not for each of the three rows.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Column(dm->cdsAdition, "Count"), QStringList({"1", "2", "3"}));
    // The number passed in is repeated in each row and ties the values to their event.
    EXPECT_EQ(Column(dm->cdsAdition, "Item"), QStringList({"5", "5", "5"}));
    EXPECT_EQ(Column(dm->cdsAdition, "Caption"), QStringList({"Номер", "Периодов", "Резерв"}));
    EXPECT_EQ(Column(dm->cdsAdition, "Befor").mid(0, 2), QStringList({"1", "2"}));
    EXPECT_EQ(Column(dm->cdsAdition, "After").mid(0, 2), QStringList({"3", "4"}));
    EXPECT_EQ(Column(dm->cdsAdition, "Acceleration"), QStringList({"0", "0", "0"}));
}

// 30 records make three requests. The first brings records 0 to 11, the second fails, and the
// table must keep the 12 good rows without a blank one for the failure.
TEST_F(KV610JournalsSecondReadFails, OnlyNormalRepliesAddEventRows)
{
    auto dm = Module<TdmLogEventTable>(QStringLiteral("sEventLog"));
    dm->CreateLogTable();
    dm->ReadLogItems(768, 30);
    Drain();
    // The failed reply also cleared the client's queue: the third request never went out.
    EXPECT_EQ(Requests().size(), 2);
    ASSERT_EQ(dm->mbCDS->RecordCount(), 12);
    EXPECT_FALSE(Column(dm->mbCDS, "Code").contains(QString()));
    EXPECT_EQ(Column(dm->mbCDS, "Item").last(), "12");
}

// Runs one reader through an information read, a data read, and a data read that overtakes an
// information read. A reader without a client comes last.
TEST_F(KV610Journals, OscillogramInformationAndDataArriveAsItems)
{
    TOscilRead reader;
    reader.SetClient(fInfo->Client);
    reader.FileIDInfo = 512;
    reader.StructureInfoAr = Items(QStringLiteral("sOscilInfo"));
    reader.StructureDataAr = Items(QStringLiteral("sOscill"));
    QList<int> infoNumbers, lastInfo;
    reader.OnInfo = [&](TOscilRead*, const TMBRegTypeStructureArray&, std::uint16_t RecNumber, const TBytes& Data,
                        bool LastItem) {
        infoNumbers << RecNumber;
        EXPECT_EQ(Data.size(), 10);
        if (LastItem) lastInfo << RecNumber;
    };
    QList<int> dataRecords, firstChannel, lastData;
    reader.OnData = [&](TOscilRead*, const TMBRegTypeStructureArray&, std::uint16_t RecNumber,
                        std::uint16_t OscilIndex, const TBytes& Data, bool LastItem) {
        EXPECT_EQ(OscilIndex, 0);
        // A data record has 37 words: one for the index and 36 for the points. At 12 words, or 24
        // bytes, a point, each record gives 3 calls.
        EXPECT_EQ(Data.size(), 24);
        dataRecords << RecNumber;
        firstChannel << (quint8(Data[0]) << 8 | quint8(Data[1]));
        // Stores how many points had arrived when the flag came. A single 9 means it was raised
        // once, on the last of 3 x 3 points.
        if (LastItem) lastData << dataRecords.size();
    };
    int excepts = 0;
    reader.OnExcept = [&](TOscilRead*, TServerReply) { ++excepts; };

    // Nothing to read: nothing sent.
    reader.GetInfo(0);
    // A negative file number counts as "no file", so the call returns without a request, just like
    // a count of 0.
    reader.FileIDInfo = -1;
    reader.GetInfo(5);
    reader.FileIDInfo = 512;
    reader.GetInfo(5);
    Drain();
    // All five records fit one request: 23 is 35 bytes, five sub-requests of 7, each for 5
    // registers of file 0200 (512).
    EXPECT_EQ(Requests(), QStringList({"05 14 23 06 02 00 00 00 00 05 06 02 00 00 01 00 05 06 02 00 00 02 00 05 06 "
                                       "02 00 00 03 00 05 06 02 00 00 04 00 05 B4 BC"}));
    EXPECT_EQ(infoNumbers, QList<int>({0, 1, 2, 3, 4}));
    EXPECT_EQ(lastInfo, QList<int>({4}));

    reader.GetData(513, 3);
    Drain();
    // Data records go out one to a request, each asking for 0025 (37) registers of file 0201
    // (513).
    EXPECT_EQ(Requests().mid(1), QStringList({"05 14 07 06 02 01 00 00 00 25 45 08",
                                              "05 14 07 06 02 01 00 01 00 25 14 C8",
                                              "05 14 07 06 02 01 00 02 00 25 E4 C8"}));
    EXPECT_EQ(dataRecords, QList<int>({0, 0, 0, 1, 1, 1, 2, 2, 2}));
    // The first word of each point: steps of 12 within a record and of 100 between records, so
    // neither points nor records have changed places.
    EXPECT_EQ(firstChannel, QList<int>({0, 12, 24, 100, 112, 124, 200, 212, 224}));
    EXPECT_EQ(lastData, QList<int>({9}));
    EXPECT_EQ(excepts, 0);

    // An information read overtaken by a data read: its late replies are not delivered.
    infoNumbers.clear();
    dataRecords.clear();
    reader.GetInfo(5);
    // There is no wait between the two calls, so the information request is still open when the
    // reader turns to data. The three points of the one data record must arrive all the same.
    reader.GetData(513, 1);
    Drain();
    EXPECT_TRUE(infoNumbers.isEmpty());
    EXPECT_EQ(dataRecords.size(), 3);

    TOscilRead unbound;
    try {
        unbound.GetInfo(1);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Client not assigned");
    }
    // Both kinds of read check for a client first.
    EXPECT_THROW(unbound.GetData(513, 1), Exception);
}

TEST_F(KV610JournalsSecondReadFails, AFailedDataReplyOfAnyOwnerEndsTheWaitAndKeepsTheCounters)
{
    TOscilRead reader;
    reader.SetClient(fInfo->Client);
    reader.StructureDataAr = Items(QStringLiteral("sOscill"));
    int points = 0;
    QList<TServerReply> excepts;
    reader.OnData = [&](TOscilRead*, const TMBRegTypeStructureArray&, std::uint16_t, std::uint16_t, const TBytes&,
                        bool) { ++points; };
    reader.OnExcept = [&](TOscilRead*, TServerReply Reply) { excepts << Reply; };
    // This read uses up the first file request, the one that still gets a normal answer. The next
    // one on the line will be the failing one.
    reader.GetData(513, 1);
    Drain();
    EXPECT_EQ(points, 3);
    // The counter holds the points still expected, so it is back at 0 after one complete record.
    ASSERT_EQ(reader.PointsInDataFile(), 0);

    // The second file read fails: it is another module's, and the reader takes it all the same.
    auto dm = Module<TdmKV610_LogAlarmTable>(QStringLiteral("sAlarmLog"));
    dm->mbCDS->CreateMemTableByStructurName();
    const int pointsBefore = points;
    // Queued ahead of the reader's own requests, so the failing second place falls to the alarm
    // module.
    dm->ReadLogItems(256, 1, 100);
    reader.GetData(513, 3);
    Drain();
    EXPECT_EQ(excepts, QList<TServerReply>({srExceptionReply}));
    EXPECT_EQ(dm->mbCDS->RecordCount(), 0);
    // Its requests were dropped with the queue; nothing counted down for the failure.
    EXPECT_EQ(points - pointsBefore, 0);
    // Three records of 3 points were expected and none came, so the counter still stands at its
    // starting value.
    EXPECT_EQ(reader.PointsInDataFile(), 9);
}

TEST_F(KV610Journals, TheGooseJournalEndsAtTheFirstUnwrittenItem)
{
    TfrmLogComGoose page;
    page.Init(fInfo.get());
    page.ReadLog();
    // ReadLog returns before the reply arrives. The button is disabled meanwhile, and the wait
    // below runs the events that finish the read.
    EXPECT_FALSE(page.btnGet->isEnabled());
    ASSERT_TRUE(ProcessEventsUntil([&] { return !page.Reading(); }, 10000));
    // One request of function 43 for 80 (128) bytes from address 600000, four items at once. The
    // third is unwritten, so no second block is asked for.
    EXPECT_EQ(Requests(), QStringList({"05 43 60 00 00 80 5A 21"}));
    ASSERT_EQ(page.tbl->RecordCount(), 2);
    page.tbl->First();
    EXPECT_EQ(page.tbl->FieldByName("ItemNumber")->AsInteger(), 1);
    EXPECT_EQ(page.tbl->FieldByName("DT")->AsString(), "1970.01.01 00:00:00.500");
    EXPECT_EQ(page.tbl->FieldByName("MSecOfDay")->AsInteger(), 500);
    EXPECT_EQ(page.tbl->FieldByName("DI_Befor_Str")->AsString(), "10000000000 00000000000 00000000000 00000000000");
    EXPECT_EQ(page.tbl->FieldByName("DI_After_Str")->AsString(), "11000000000 00000000000 00000000000 00000000000");
    EXPECT_EQ(page.tbl->FieldByName("DI_Dif")->AsString(), "DI02 (0 - 1)");
    EXPECT_EQ(page.tbl->FieldByName("SourceStr")->AsString(), "Отправлен GOOSE 2");
    page.tbl->Next();
    EXPECT_EQ(page.tbl->FieldByName("DT")->AsString(), "2024.03.14 12:00:00.250");
    EXPECT_EQ(page.tbl->FieldByName("MSecOfDay")->AsInteger(), 43200250);
    EXPECT_EQ(page.tbl->FieldByName("KL_Dif")->AsString(), "KL01 (0 - 1)");
    EXPECT_EQ(page.tbl->FieldByName("SourceStr")->AsString(), "");
    EXPECT_TRUE(page.btnGet->isEnabled());
    // The page is never shown in this test, so isVisible would be false in either case; isHidden
    // tells whether the bar itself was hidden.
    EXPECT_TRUE(page.pb->isHidden());
    EXPECT_EQ(page.lblCount->Text(), "2");
    // The grid shows the ten text columns only.
    EXPECT_EQ(page.GridHeader(2), "Дата/время");
    EXPECT_FALSE(page.GridColHidden(10));
    // Columns 11 and up start with the fields kept for the program, so the last visible one is 10.
    EXPECT_TRUE(page.GridColHidden(11));
}

TEST_F(KV610JournalsFullGoose, AFullJournalTakesEveryBlockOneAtATime)
{
    TfrmLogComGoose page;
    page.Init(fInfo.get());
    int highest = 0, mostPending = 0;
    // The bar is hidden once a read ends, so its highest value is caught while the read runs.
    QObject::connect(page.pb, &QProgressBar::valueChanged, [&](int v) { highest = std::max(highest, v); });
    // Counts the open requests at the moment of each reply. More than one would mean that a block
    // was asked for before the previous one was answered.
    fInfo->Client->OnReadList.Add(this, [&](TMBClient*, TServerReply, std::uint8_t, std::uint32_t, const TBytes&,
                                            TLetterOwner) {
        mostPending = std::max(mostPending, fInfo->Client->CountPendingTransactions());
    });
    page.ReadLog();
    ASSERT_TRUE(ProcessEventsUntil([&] { return !page.Reading(); }, 60000));
    fInfo->Client->OnReadList.Remove(this);
    const QStringList sent = Requests();
    // 1024 items of 32 bytes in blocks of 128 make 256 requests. The last starts at 600000 + 255 x
    // 80 = 607F80, and the read stops there by the number of items, as no unwritten one ends it.
    ASSERT_EQ(sent.size(), 256);
    EXPECT_TRUE(sent.last().startsWith("05 43 60 7F 80 80")) << sent.last().toStdString();
    EXPECT_EQ(page.tbl->RecordCount(), 1024);
    EXPECT_EQ(highest, 1024);
    EXPECT_LE(mostPending, 1);
}

TEST_F(KV610JournalsGooseFails, AFailedBlockEndsTheReadQuietly)
{
    TfrmLogComGoose page;
    page.Init(fInfo.get());
    page.ReadLog();
    ASSERT_TRUE(ProcessEventsUntil([&] { return !page.Reading(); }, 10000));
    // The block is not asked for again after the exception reply. The read ends there, with an
    // empty table and the button ready for another try.
    EXPECT_EQ(Requests().size(), 1);
    EXPECT_EQ(page.tbl->RecordCount(), 0);
    EXPECT_TRUE(page.btnGet->isEnabled());
}
