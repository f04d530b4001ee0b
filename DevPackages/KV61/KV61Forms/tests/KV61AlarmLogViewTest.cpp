// The alarm log views on an emulated device of the family's test model: the stored stream as the only
// source, streams and replies walked by the lengths they carry (never past them), the hidden service
// menu, column visibility kept in the model, and the log page control.
#include "KV61TestModelFixture.h"

#include "KV61/KV61Forms/Log/Alarm/udmKV61_LogAlarmTable.h"
#include "KV61/KV61Forms/Log/Alarm/ufrmKV61_LogAlarmTable.h"
#include "KV61/KV61Forms/Log/ufrmKV61_pgcLog.h"
#include "KV61/KV61Forms/Units/uDBUtils.h"
#include "KV61/KV61Forms/Units/uKV61_DevInfo.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestInfo.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestLog.h"

#include "ComCtrls.h"
#include "Dialogs.h"
#include "Exception.h"
#include "FileDialogs.h"
#include "MessageBoxService.h"
#include "TFDConnection.h"
#include "TField.h"
#include "uKVPaths.h"
#include "uMBStructurDataSet.h"

#include "TestExceptions.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>

namespace KV61AlarmLogViewTest_impl {

// Hands out the test info class whatever device byte it is asked for, and makes no device form, so
// a view under test is the only window on the device.
class TKV61LogTest_DevInfo : public TKV61Common_DevInfo
{
public:
    using TKV61Common_DevInfo::TKV61Common_DevInfo;
    QObject* CreateDevInfo(std::uint8_t) override
    {
        auto* info = new TKV61Test_Info;
        // The new info knows nothing of this object by itself: the emulation flag and the register
        // map are passed on before it leaves the factory.
        info->SetEmul(Emul());
        info->AssignModBusMap(ModBusMap);
        return info;
    }
    QWidget* CreateDevForm(QObject*, QObject*) override { return nullptr; }
};

// Records padded before decoding are kept as the view hands them over.
class TRecordingAlarms : public TfrmKV61Test_Alarms
{
public:
    using TfrmKV61Test_Alarms::TfrmKV61Test_Alarms;
    // The base handler is deliberately not called: it would decode the record, while the test
    // wants the bytes as they arrive.
    void Handle_LogAlarmRec(TBytes& Rec) override { Handled << Rec; }
    QList<TBytes> Handled;
};

// Builds 11 bytes whatever Size says: Size goes only into the first byte, the identifier into
// bytes 1 and 2 with the high byte first, the code into byte 10. So Record(9, 5, 2) is an 11-byte
// array that claims to be 9 bytes long.
TBytes Record(int Size, int Id, int Code)
{
    TBytes rec = QByteArray::fromHex("0B000018030F0A141E1901");
    rec[0] = char(Size);
    rec[1] = char(Id >> 8);
    rec[2] = char(Id);
    rec[10] = char(Code);
    return rec;
}

// A reply frame from its function code: 20, the end word, the records, a CRC (not checked here).
TBytes Chunk(int E, const QList<TBytes>& Records)
{
    // E is written as given and not checked against Records, which lets a case lie about the
    // length. With one record the chunk has 1 + 2 + 11 + 2 = 16 bytes, and an honest end word is
    // 11.
    TBytes chunk;
    chunk.append(char(0x20)).append(char(E >> 8)).append(char(E));
    for (const TBytes& r : Records)
        chunk.append(r);
    return chunk.append("\xAA\xBB", 2);
}

// Lays out a stored stream: a four-byte header with the record count and the record size, each
// followed by a zero byte, then each chunk behind its own two-byte length. These lengths have the
// low byte first, unlike the end word inside a chunk. Count and RecSize must fit in one byte.
TBytes Stream(int Count, int RecSize, const QList<TBytes>& Chunks, int LastLength = -1)
{
    TBytes s;
    s.append(char(Count)).append(char(0)).append(char(RecSize)).append(char(0));
    for (int i = 0; i < Chunks.size(); ++i) {
        // LastLength replaces only the length written for the last chunk, never its bytes. With
        // 500 the stream says F4 01 while 16 bytes follow; -1 keeps the real length.
        const int len = i == Chunks.size() - 1 && LastLength >= 0 ? LastLength : int(Chunks[i].size());
        s.append(char(len & 0xFF)).append(char(len >> 8)).append(Chunks[i]);
    }
    return s;
}

// Each test gets a fresh emulated device on a started model. Message boxes are recorded in Boxes,
// so a test can check the text of the last one or that none came.
class KV61AlarmLogView : public KV61TestModelFixture
{
protected:
    void SetUp() override
    {
        FormsOnKVLib::SetUp();
        StartOnTheTestModel(QStringLiteral("Ru"));
        // A fatal assertion inside a helper returns only from that helper, so set-up has to stop
        // here itself before it makes an info without a model.
        if (HasFatalFailure()) return;
        Info = MakeEmulatedInfo<TKV61LogTest_DevInfo, TKV61Test_Info>();
        ASSERT_NE(Info, nullptr);
    }
    void TearDown() override
    {
        // Taken down in the reverse of set-up: the device info first, then the map, then the
        // library, and the base fixture last.
        Info.reset();
        fMap.reset();
        KV61::DestroyKV61_Lib();
        SetDeviceID(0);
        FormsOnKVLib::TearDown();
    }
    // A view of the test model's alarm log, built as its first showing builds it.
    template <class TView = TfrmKV61Test_Alarms> std::unique_ptr<TView> Shown()
    {
        // The view has no parent, so the returned pointer is its sole owner. Info stays with the
        // fixture; views are locals of the test bodies and are gone before TearDown releases it.
        // InitWithInfo must come before KVActive, which shows data of the bound device.
        auto view = std::make_unique<TView>(nullptr);
        view->InitWithInfo(Info.get());
        view->KVActive();
        return view;
    }
    // Reads the rows by index in data set order, so comparing the result checks the sorting as
    // well as the contents. An inactive data set gives an empty list.
    static QStringList Ids(TfrmKV61_LogAlarmTable* View)
    {
        QStringList out;
        TMBStructurDataSet* cds = View->dmLogAlarmTable()->mbCDS;
        for (int r = 0; cds->Active() && r < cds->RecordCount(); ++r)
            out << cds->RecordValue(r, cds->FindField("ID")->Index()).toString();
        return out;
    }
    // Writes through a data module of its own on the map's connection, under the key of the alarm
    // stream. The function returns void because ASSERT_EQ needs that; a failure here ends only
    // this function.
    void Store(const TBytes& Data)
    {
        TdmKV61_LogAlarmTable dm;
        dm.Init(Info->Client, Info->GetTypeInfo(), fMap->DBCon);
        ASSERT_EQ(KV61::SaveBinData(dm.GetBinDataSet(), QStringLiteral("AlarmLog\\Stream"), Data), 0);
    }

    std::unique_ptr<TKV61Test_Info> Info;
    TScopedRecordingMessageBoxes Boxes;
};

} // namespace KV61AlarmLogViewTest_impl

using namespace KV61AlarmLogViewTest_impl;

TEST_F(KV61AlarmLogView, TheModelGetsItsStreamTableInTheDataFolderCopy)
{
    const QString shipped = fProg.filePath(QStringLiteral("DevMap/KV61/KV61Test.db"));
    // The lambda closes the file before the data module starts work. If the file can't be opened,
    // the result is empty, and the ASSERT_TRUE on the second open keeps two empty reads from
    // passing as equal.
    const QByteArray before = [&] {
        QFile f(shipped);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    TdmKV61_LogAlarmTable dm;
    dm.Init(Info->Client, Info->GetTypeInfo(), fMap->DBCon);
    ASSERT_NE(dm.GetBinDataSet(), nullptr);
    EXPECT_TRUE(KV61::TableExists(fMap->DBCon, QStringLiteral("BinData")));
    // Together with the byte comparison below, this shows that the table was added to the copy and
    // not to the shipped database.
    EXPECT_TRUE(fMap->DBCon->Database().Path().startsWith(TKVPaths::DataDir()))
        << fMap->DBCon->Database().Path().toStdString();
    QFile f(shipped);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);

    TBytes data;
    EXPECT_LE(dm.LoadBinData(QStringLiteral("AlarmLog\\Missing"), data), 0);
    // The module's decoders are the model's log address map.
    EXPECT_EQ(dm.EventTypeByValue(2), "Отключение");
    EXPECT_EQ(dm.ParamNameByAddress(100), dm.AddrMap->ParamNameByAddress(100));
}

TEST_F(KV61AlarmLogView, AnEmulatedDeviceShowsOnlyAStreamThatFitsItsLog)
{
    {
        // The inner scope destroys this view before anything is stored, so the second view has to
        // find the stream by itself.
        auto view = Shown();
        EXPECT_EQ(view->lblCountValue->Caption(), "0"); // nothing stored
        view->btnGet->Click();
        EXPECT_TRUE(Ids(view.get()).isEmpty());
        EXPECT_TRUE(Boxes.Requests().empty());
    }
    // Records of 12 bytes are no records of this log.
    const TBytes rec12 = Record(12, 1, 1) + TBytes(1, '\0');
    // The stream agrees with itself: header, end word, first record byte and real length all say
    // 12. Only the comparison with the log's own record size can turn it down.
    Store(Stream(1, 12, {Chunk(12, {rec12})}));
    auto view = Shown();
    EXPECT_EQ(view->dmLogAlarmTable()->LogItemCount, -1);
    view->btnGet->Click();
    EXPECT_TRUE(Ids(view.get()).isEmpty());
    EXPECT_TRUE(Boxes.Requests().empty());
}

// Stored streams walked by the lengths they carry: duplicates dropped, short records padded, empty slots
// skipped, a chunk running past the stream ending the walk, a record never read past its chunk's CRC.
TEST_F(KV61AlarmLogView, StoredStreamsAreWalkedByTheirOwnLengthsOnly)
{
    struct Case
    {
        const char* Name;
        TBytes Data;
        QStringList Ids;
    };
    // The header count may exceed what the chunks hold, as in the last four cases: the walk then
    // ends with the data. An end word of 14 is 3 + 11, counting the function code and the end word
    // itself, and would reach past the record into the CRC.
    const Case cases[] = {
        {"in identifier order", Stream(3, 11, {Chunk(11, {Record(11, 3, 1)}), Chunk(11, {Record(11, 1, 1)}),
                                                Chunk(11, {Record(11, 2, 2)})}),
         {"1", "2", "3"}},
        {"the same identifier twice", Stream(2, 11, {Chunk(11, {Record(11, 1, 1)}), Chunk(11, {Record(11, 1, 2)})}),
         {"1"}},
        {"an empty slot after the log's end", Stream(2, 11, {Chunk(22, {Record(11, 1, 1), TBytes(11, '\0')})}),
         {"1"}},
        {"a last chunk claiming 500 bytes",
         Stream(3, 11, {Chunk(11, {Record(11, 1, 1)}), Chunk(11, {Record(11, 2, 1)})}, 500), {"1"}},
        {"an end word of FFFF", Stream(2, 11, {Chunk(0xFFFF, {Record(11, 1, 1)})}), {"1"}},
        {"an end word counted from the function code", Stream(2, 11, {Chunk(14, {Record(11, 1, 1)})}), {"1"}},
    };
    for (const Case& c : cases) {
        auto view = Shown();
        // Replaces the whole buffer, so neither the device nor the database takes part. Each case
        // has a new view, so no rows are left from the one before.
        view->DataStream()->buffer() = c.Data;
        view->SortAllRecords(true);
        EXPECT_EQ(Ids(view.get()), c.Ids) << c.Name;
    }

    auto view = Shown<TRecordingAlarms>();
    view->DataStream()->buffer() = Stream(1, 11, {Chunk(11, {Record(9, 5, 2)})});
    view->SortAllRecords(false);
    ASSERT_EQ(view->Handled.size(), 1);
    // The record claims 9 bytes, so the last two of its 11, among them code 2 in byte 10, are cut
    // off and replaced by zeros. The code 0 in the expected value doesn't matter, since left(9)
    // drops it too.
    EXPECT_EQ(view->Handled[0], Record(9, 5, 0).left(9) + TBytes(2, '\0'));

    // Neither of these two streams has a chunk, so both errors must come from the four header
    // bytes alone.
    view->DataStream()->buffer() = Stream(0, 11, {});
    EXPECT_EQ(ExceptionText([&] { view->SortAllRecords(false); }), "SortAllRecords: ItemCount must be > 0");
    view->DataStream()->buffer() = Stream(1, 12, {});
    EXPECT_EQ(ExceptionText([&] { view->SortAllRecords(false); }), "SortAllRecords: RecSize is 11 but must be 12");
}

// The record collector counts a record only when it lies inside the records the end word gives and before
// the CRC; the read completes at the count, not before.
TEST_F(KV61AlarmLogView, TheCollectorCountsOnlyRecordsInsideTheReply)
{
    struct Case
    {
        const char* Name;
        int E;
        QList<TBytes> Records;
        int Counted;
    };
    // An empty slot inside the end word's 33 bytes is passed over, giving 2 and not 3. The record
    // cut to 6 bytes has only 8 left with the CRC, too few for 11, so nothing is counted.
    const Case cases[] = {
        {"one record, its length as end word", 11, {Record(11, 1, 1)}, 1},
        {"end word counted from the function code: the CRC is no record", 14, {Record(11, 1, 1)}, 1},
        {"end word FFFF", 0xFFFF, {Record(11, 1, 1)}, 1},
        {"two records and an empty slot", 33, {Record(11, 1, 1), Record(11, 2, 1), TBytes(11, '\0')}, 2},
        {"a record cut short", 11, {Record(11, 1, 1).left(6)}, 0},
    };
    for (const Case& c : cases) {
        auto view = Shown();
        TdmKV61_LogAlarmTable* dm = view->dmLogAlarmTable();
        // Five is more than any case holds, so the read never reaches its count and DataIdx shows
        // just what this one reply added to 0.
        dm->LogItemCount = 5;
        dm->DataIdx = 0;
        // Chunk starts at the function code; a whole frame has one more byte in front of it.
        TBytes frame = TBytes(1, '\x01') + Chunk(c.E, c.Records);
        view->AddAllRecords(frame, 1);
        EXPECT_EQ(dm->DataIdx, c.Counted) << c.Name;
    }
}

TEST_F(KV61AlarmLogView, TheHiddenMenuSavesOnlyWhatThereIsWhereItMayGo)
{
    auto view = Shown();
    // The menu opens on a right click with Ctrl above the grid, and only so.
    view->resize(600, 300);
    // The view is never shown, so the layout is applied by hand; otherwise the point (3, 3) might
    // not lie above the grid.
    view->layout()->activate();
    // The plain click goes first, while the menu is still closed. After the Ctrl click it would be
    // open already and the check for "not visible" would mean nothing.
    for (const Qt::KeyboardModifiers keys : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        QMouseEvent click(QEvent::MouseButtonRelease, QPointF(3, 3), view->mapToGlobal(QPointF(3, 3)), Qt::RightButton,
                          Qt::RightButton, keys);
        // sendEvent returns only when the handler is done, so the menu has to open without waiting
        // for a choice.
        QCoreApplication::sendEvent(view.get(), &click);
        EXPECT_EQ(view->pmHidden->isVisible(), keys == Qt::ControlModifier);
    }
    view->pmHidden->hide();
    const auto lastText = [&] { return Boxes.Requests().empty() ? QString() : Boxes.Requests().back().Text; };

    view->SaveStreamToFile();
    EXPECT_EQ(lastText(), "Data Stream is empty!");
    // The stream is empty in this call too, yet the answer differs: on an emulated device the
    // database is refused before the stream is looked at.
    view->SaveStreamToDB();
    EXPECT_EQ(lastText(), "Database is used for Data Stream itself!");

    // A real device with a read behind it.
    TKV61Test_Info real;
    // Emulation is not switched on for this info, and it gets the map directly. It is declared
    // before the view that uses it, so it is destroyed after it.
    real.AssignModBusMap(fMap.get());
    TfrmKV61Test_Alarms live(nullptr);
    live.InitWithInfo(&real);
    live.KVActive();
    live.SaveStreamToDB();
    EXPECT_EQ(lastText(), "Data Stream is empty!");
    live.DataStream()->buffer() = Stream(1, 11, {Chunk(11, {Record(11, 7, 1)})});

    QString caption, prompt;
    // Answers the input query in place of a user and accepts it. "Alarms" has no backslash and so
    // can't be split into section and key. The lambda refers to local strings, hence the previous
    // runner is put back right after the call.
    const TInputQueryRunner previous = SetInputQueryRunner([&](const QString& C, const QString& P, QString& Value) {
        caption = C;
        prompt = P;
        Value = "Alarms";
        return true;
    });
    live.SaveStreamToDB();
    SetInputQueryRunner(previous);
    EXPECT_EQ(caption, "Input [Bindata] key as \"Section\\Key\"");
    EXPECT_EQ(prompt, "Section\\Key");
    EXPECT_EQ(lastText(), "Invalid Section\\Key format in Alarms");

    QString proposed;
    // Notes the folder and name the dialog starts with, then accepts exactly that path, so the
    // file is really written and can be read back below.
    const auto oldRunner = TFileDialog::SetRunner([&](TFileDialog& d) {
        proposed = QDir(d.InitialDir()).filePath(d.FileName());
        d.SetFileName(proposed);
        return true;
    });
    live.SaveStreamToFile();
    TFileDialog::SetRunner(oldRunner);
    EXPECT_EQ(proposed, QDir(TKVPaths::DataDir()).filePath("Binary.dat"));
    QFile saved(proposed);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The file must hold the whole stream, header and chunk lengths included, not just the
    // records.
    EXPECT_EQ(saved.readAll(), live.DataStream()->data());
}

TEST_F(KV61AlarmLogView, HiddenColumnsComeBackInANewViewAndTheViewNeedsItsDevice)
{
    {
        auto view = Shown();
        EXPECT_GE(view->GridColCount(), 5);
        // The scope ends this view, so the next one can get the columns only from the storage of
        // the model, where they are kept as the text "1,3".
        view->SetHideColsIndex({"1", "3"});
        ASSERT_EQ(view->GetHideColsIndex(), (TStringDynArray{"1", "3"}));
    }
    auto view = Shown();
    EXPECT_EQ(view->GetHideColsIndex(), (TStringDynArray{"1", "3"}));
    EXPECT_EQ(Info->GetMapStorageStrValue(view->HiddenColumnsKey()), "1,3");

    TfrmKV61Test_Alarms unbound(nullptr);
    EXPECT_EQ(ExceptionText([&] { unbound.InitWithInfo(nullptr); }),
              "TfrmKV61_LogAlarmTable.InitdmLog: TKV61Common_Info object is not assigned");
}

TEST_F(KV61AlarmLogView, TheLogPageControlShowsAlarmsFirstAndKeepsTheChosenTab)
{
    {
        // This control is destroyed before the second one is made, so the chosen tab has to be
        // remembered outside it.
        TfrmKV61_pgcLog pgc(nullptr);
        pgc.Init(Info.get());
        EXPECT_EQ(pgc.pgc->ActivePage(), pgc.tsAlarmLog);
        // The captions of the program's language table ("Alarm Log" and "Event Log" without it).
        EXPECT_EQ(pgc.tsAlarmLog->Caption(), "Журнал аварий");
        EXPECT_EQ(pgc.tsEventLog->Caption(), "Журнал событий");
        EXPECT_TRUE(pgc.tsEventLog->TabVisible());
        EXPECT_FALSE(pgc.tsLoadLog->TabVisible());
        EXPECT_EQ(pgc.tsEventLog->ImageIndex(), 3);
        pgc.pgc->SetActivePage(pgc.tsEventLog);
    }
    TfrmKV61_pgcLog again(nullptr);
    again.Init(Info.get());
    again.KVActive();
    // Lets posted events run before the active page is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(again.pgc->ActivePage(), again.tsEventLog);
}
