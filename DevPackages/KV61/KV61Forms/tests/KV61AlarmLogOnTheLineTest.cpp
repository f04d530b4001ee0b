// The alarm log of the family's test model read over a serial line from the relay simulator (maker's log
// function 0x20, three records of 11 bytes): the data module's requests, the view's rows, progress and data
// stream, the stream stored in the model database and shown again by an emulated device, and the reads that
// fail: replies that never come, an exception for one item, two logs on one client.
#include "KV61/KV61Forms/Log/Alarm/udmKV61_LogAlarmTable.h"
#include "KV61/KV61Forms/Log/Alarm/ufrmKV61_LogAlarmTable.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestInfo.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestLog.h"

#include "Dialogs.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "TField.h"
#include "TFDConnection.h"
#include "uMBStructurDataSet.h"

#include "ModbusTestSlave.h"
#include "PtyClientFixture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProgressBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace KV61AlarmLogOnTheLineTest_impl {

QJsonObject LogScenario()
{
    QFile file(QStringLiteral(VORNA_KV61TEST_LOGS));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

class KV61AlarmLogOnTheLine : public PtyClientFixture
{
protected:
    KV61AlarmLogOnTheLine()
    {
        copy = dir.filePath(QStringLiteral("KV61Test.db"));
        copied = QFile::copy(QStringLiteral(VORNA_KV61TEST_DB), copy);
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    }

    TPtyModbusSlave::TOptions SlaveOptions() const override
    {
        QJsonObject scenario = LogScenario();
        const QJsonObject replies = Replies();
        if (!replies.isEmpty()) scenario.insert(QStringLiteral("replies"), replies);
        TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({copy}, scenario, dir.path(), Faults());
        if (!copied) options.Failure = QStringLiteral("the test model could not be copied to ") + copy;
        if (scenario.isEmpty()) options.Failure = QStringLiteral("no log scenario at ") + VORNA_KV61TEST_LOGS;
        return options;
    }
    virtual QStringList Faults() const { return {}; }
    virtual QJsonObject Replies() const { return {}; }

    void SetUp() override
    {
        PtyClientFixture::SetUp();
        if (!Ready()) return;
        map.InitDB(copy);
        map.AddRegListAndFillRegInfo();
        map.SetDataToValueFunc();
        info.Client->Connection()->SetRTU(&rtu);
        info.SetAdres(1);
        info.AssignModBusMap(&map);
    }

    QStringList Requests() const { return line.RelaySimRequests(); }
    // The texts of one column of the view's rows, in row order.
    static QStringList Column(TdmKV61_LogAlarmTable* Dm, const QString& Field)
    {
        QStringList out;
        TMBStructurDataSet* cds = Dm->mbCDS;
        if (!cds->Active()) return out;
        const int col = cds->FindField(Field) ? cds->FindField(Field)->Index() : -1;
        for (int r = 0; r < cds->RecordCount() && col >= 0; ++r)
            out << cds->RecordValue(r, col).toString();
        return out;
    }

    QTemporaryDir dir;
    QString copy;
    bool copied = false;
    TKV61_ModBusMap map;
    TKV61Test_Info info;
    TScopedRecordingMessageBoxes Boxes;
    // Every message shown, for a failing expectation.
    QString Shown() const
    {
        QStringList texts;
        for (const auto& r : Boxes.Requests())
            texts << r.Text;
        return texts.join('\n');
    }
};

} // namespace KV61AlarmLogOnTheLineTest_impl

using namespace KV61AlarmLogOnTheLineTest_impl;

TEST_F(KV61AlarmLogOnTheLine, TheModuleAsksTheCountOnceAndEveryItemAtOnce)
{
    ASSERT_TRUE(Ready());
    TdmKV61Test_Alarms unbound;
    unbound.ReadLogCount(0); // no client: nothing goes out

    TdmKV61Test_Alarms dm;
    dm.Init(info.Client, info.GetTypeInfo(), map.DBCon);
    QList<int> counts;
    dm.OnChangeTotalCount = [&](QObject*, int Counts) { counts << Counts; };
    dm.ReadLogCount(0);
    dm.ReadLogCount(0); // refused while the first waits
    ASSERT_TRUE(ProcessEventsUntil([&] { return !counts.isEmpty(); }, 5000));
    EXPECT_EQ(Requests(), QStringList{"01 20 00 00 00 00 80 0D"});
    EXPECT_EQ(counts, QList<int>{3 | (100 << 16)});
    EXPECT_EQ(dm.LogItemCount, 3);
    EXPECT_EQ(dm.WorkType(), KV61::lwtNone);

    dm.ReadLogItems(0, 0, 0);
    EXPECT_EQ(dm.WorkType(), KV61::lwtNone);

    QStringList events;
    dm.OnBeforAddRecord = [&](QObject*, std::uint16_t StartReg, TBytes& Frame) {
        events << QStringLiteral("before %1 %2").arg(StartReg).arg(Frame.mid(4, 3).toHex(' ').toUpper());
    };
    dm.OnAfterAddRecord = [&](QObject*, std::uint16_t StartReg, TBytes&) { events << QStringLiteral("after %1").arg(StartReg); };
    dm.ReadLogItems(0, 3, 0);
    EXPECT_EQ(dm.PendingItems(), 3); // all three queued before the first reply
    ASSERT_TRUE(ProcessEventsUntil([&] { return events.size() == 6; }, 5000));
    EXPECT_EQ(Requests().mid(1), (QStringList{"01 20 00 01 00 01 10 0D", "01 20 00 02 00 01 E0 0D",
                                              "01 20 00 03 00 01 B1 CD"}));
    EXPECT_EQ(events, (QStringList{"before 1 0B 00 01", "after 1", "before 1 0B 00 02", "after 1",
                                   "before 1 0B 00 03", "after 1"}));
    EXPECT_EQ(dm.WorkType(), KV61::lwtNone); // no view ends this read: the module ends it itself
}

// Two logs on one client take only the replies of their own requests.
TEST_F(KV61AlarmLogOnTheLine, TwoModulesOnOneClientEachTakeOnlyTheirOwnReplies)
{
    ASSERT_TRUE(Ready());
    TdmKV61Test_Alarms first, second;
    int firstFrames = 0, secondFrames = 0;
    for (auto [dm, frames] : {std::pair{&first, &firstFrames}, std::pair{&second, &secondFrames}}) {
        dm->Init(info.Client, info.GetTypeInfo(), map.DBCon);
        dm->OnBeforAddRecord = [frames = frames](QObject*, std::uint16_t, TBytes&) { ++*frames; };
    }
    first.ReadLogItems(0, 3, 11);
    second.ReadLogItems(0, 2, 11);
    ASSERT_TRUE(ProcessEventsUntil([&] { return first.WorkType() == KV61::lwtNone && second.WorkType() == KV61::lwtNone; },
                                   5000));
    EXPECT_EQ(firstFrames, 3);
    EXPECT_EQ(secondFrames, 2);
}

TEST_F(KV61AlarmLogOnTheLine, TheViewShowsTheRecordsInOrderKeepsEveryReplyAndStoresThemForEmulation)
{
    ASSERT_TRUE(Ready());
    auto view = std::make_unique<TfrmKV61Test_Alarms>(nullptr);
    view->InitWithInfo(&info);
    view->resize(600, 300);
    EXPECT_EQ(view->Code7(), 0); // a type code shorter than seven characters
    view->KVActive();
    ASSERT_TRUE(ProcessEventsUntil([&] { return view->lblCountValue->Caption() == "3"; }, 5000));
    EXPECT_EQ(Requests(), QStringList{"01 20 00 00 00 00 80 0D"}); // the count only

    QList<int> steps;
    QObject::connect(view->pb, &QProgressBar::valueChanged, [&](int v) { steps << v; });
    view->btnGet->Click();
    TdmKV61_LogAlarmTable* dm = view->dmLogAlarmTable();
    ASSERT_TRUE(ProcessEventsUntil([&] { return !view->Reading(); }, 5000));
    EXPECT_TRUE(Boxes.Requests().empty()) << Shown().toStdString();
    EXPECT_EQ(Requests().size(), 5); // the count twice, three items
    EXPECT_TRUE(steps.contains(3) && !steps.contains(4)) << steps.size();
    EXPECT_TRUE(view->pb->isHidden());
    EXPECT_EQ(Column(dm, "ID"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(Column(dm, "DateTime"), QStringList(3, "15.03.2024 10:20:30.250"));
    EXPECT_EQ(Column(dm, "AlarmCode"), (QStringList{"Пуск МТЗ", "Отключение", "Пуск МТЗ"}));
    TMBStructurDataSet* cds = dm->mbCDS;
    EXPECT_EQ(cds->FieldByName("AlarmCode")->Alignment(), Qt::AlignLeft);
    EXPECT_EQ(cds->FieldByName("ID")->Alignment(), Qt::AlignHCenter);

    // Count, record size, then each reply from its function code to its CRC behind its length.
    const TBytes stream = view->DataStream()->data();
    ASSERT_EQ(stream.size(), 4 + 3 * (2 + 16));
    EXPECT_EQ(stream.left(4), QByteArray::fromHex("03000B00"));
    EXPECT_EQ(stream.mid(4, 6), QByteArray::fromHex("1000" "20000B0B"));

    // Stored in the model database; an emulated device then shows the same rows without a request.
    const TInputQueryRunner previous = SetInputQueryRunner([](const QString&, const QString&, QString& Value) {
        return Value == "AlarmLog\\Stream";
    });
    view->SaveStreamToDB();
    SetInputQueryRunner(previous);
    const int sent = int(Requests().size());
    TKV61Test_Info emul;
    emul.SetEmul(true);
    emul.AssignModBusMap(&map);
    auto shown = std::make_unique<TfrmKV61Test_Alarms>(nullptr);
    shown->InitWithInfo(&emul);
    shown->KVActive();
    EXPECT_EQ(shown->lblCountValue->Caption(), "3");
    shown->btnGet->Click();
    EXPECT_EQ(Column(shown->dmLogAlarmTable(), "ID"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(Column(shown->dmLogAlarmTable(), "DateTime"), QStringList(3, "15.03.2024 10:20:30.250"));
    QCoreApplication::processEvents();
    EXPECT_EQ(Requests().size(), sent);
}

// Every reply of the log function is lost: after the client's retries the read ends, and the next read
// asks the count again.
class KV61AlarmLogUnanswered : public KV61AlarmLogOnTheLine
{
protected:
    QStringList Faults() const override { return {"--drop", "--fault-functions", "0x20"}; }
};

TEST_F(KV61AlarmLogUnanswered, TheReadEndsAndTheNextReadAsksAgain)
{
    ASSERT_TRUE(Ready());
    TfrmKV61Test_Alarms view(nullptr);
    view.InitWithInfo(&info);
    view.KVActive();
    ASSERT_TRUE(ProcessEventsUntil([&] { return !view.Reading(); }, 10000));
    const int before = int(Requests().size());
    EXPECT_GE(before, 1);
    view.btnGet->Click();
    ASSERT_TRUE(ProcessEventsUntil([&] { return Requests().size() > before; }, 5000));
    EXPECT_EQ(Requests()[before], "01 20 00 00 00 00 80 0D");
    ASSERT_TRUE(ProcessEventsUntil([&] { return !view.Reading(); }, 10000));
    EXPECT_TRUE(view.pb->isHidden());
    EXPECT_EQ(Requests().filter("01 20 00 01").size(), 0);
}

// Item 2 answered with exception 02: the other two are shown and the read ends.
class KV61AlarmLogItemRefused : public KV61AlarmLogOnTheLine
{
protected:
    QJsonObject Replies() const override { return {{"20 00 02 00 01", "A0 02"}}; }
};

TEST_F(KV61AlarmLogItemRefused, TheOtherRecordsAreShownAndTheBarStops)
{
    ASSERT_TRUE(Ready());
    TfrmKV61Test_Alarms view(nullptr);
    view.InitWithInfo(&info);
    view.KVActive();
    ASSERT_TRUE(ProcessEventsUntil([&] { return view.lblCountValue->Caption() == "3" && !view.Reading(); }, 5000));
    view.btnGet->Click();
    ASSERT_TRUE(ProcessEventsUntil([&] { return !view.Reading(); }, 10000));
    EXPECT_EQ(Column(view.dmLogAlarmTable(), "ID"), (QStringList{"1", "3"}));
    EXPECT_TRUE(view.pb->isHidden());
}

// A relay that stores no record: the count shows 0 and no item is asked.
class KV61AlarmLogEmpty : public KV61AlarmLogOnTheLine
{
protected:
    QJsonObject Replies() const override { return {{"20 00 00 00 00", "20 00 64 00 00"}}; }
};

TEST_F(KV61AlarmLogEmpty, ACountOfZeroIsShownAndNoItemIsAsked)
{
    ASSERT_TRUE(Ready());
    TfrmKV61Test_Alarms view(nullptr);
    view.InitWithInfo(&info);
    QList<int> counts;
    auto* dm = view.dmLogAlarmTable();
    const auto shown = dm->OnChangeTotalCount;
    dm->OnChangeTotalCount = [&](QObject* Sender, int Counts) {
        counts << Counts;
        shown(Sender, Counts);
    };
    view.KVActive();
    view.btnGet->Click();
    ASSERT_TRUE(ProcessEventsUntil([&] { return counts.size() == 1; }, 5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(counts, QList<int>{100 << 16});
    EXPECT_EQ(dm->LogItemCount, 0);
    EXPECT_EQ(view.lblCountValue->Caption(), "0");
    EXPECT_EQ(Requests(), QStringList{"01 20 00 00 00 00 80 0D"});
}
