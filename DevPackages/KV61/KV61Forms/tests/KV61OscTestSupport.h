// What the oscillogram tests share: the relay's scenario (two oscillograms of 3 and 2 records, numbered 0
// and 1 in their headers and asked for as 1 and 2), a receiver of the reader's completion messages, and a
// line to the relay simulator serving a copy of the test model.
#pragma once

#include "KV61/KV61Forms/Osc/uKV61_CustFunc.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestInfo.h"

#include "MessageBoxService.h"
#include "PtyClientFixture.h"
#include "TestBytes.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

namespace KV61OscTest {

// One period: 50.00 Hz, channel 1 X 0 Y 100, channel 2 X 3 Y 4, inputs 02.
inline const char* const Record = "1388 0000 0064 0003 0004 02";
inline const char* const Header1 = "00 0003 18030F0A141E00FA 01";
inline const char* const Header2 = "01 0002 18030F0B00000000 02";

inline QJsonObject Scenario(const QJsonObject& Replies = {}, bool WithThird = false)
{
    QJsonObject descriptions{{"1", Header1}, {"2", Header2}};
    QJsonObject records{{"1", QJsonArray{Record, Record, Record}}, {"2", QJsonArray{Record, Record}}};
    if (WithThird) records.insert("3", QJsonArray{Record, Record, Record, Record, Record});
    QJsonObject scenario{
        {"family", "KV61"},
        {"oscillograms",
         QJsonObject{{"capacity", 32}, {"descriptions", descriptions}, {"records", records}}}};
    if (!Replies.isEmpty()) scenario.insert("replies", Replies);
    return scenario;
}

// Records the completion messages posted to it.
class TMessageSink : public QObject
{
public:
    struct TMsg
    {
        int Msg;
        qintptr WParam;
        qintptr LParam;
    };
    QList<TMsg> Messages;
    bool event(QEvent* Event) override
    {
        if (TMessage* m = MessageOf(Event)) {
            Messages.append({m->Msg, m->WParam, m->LParam});
            return true;
        }
        return QObject::event(Event);
    }
    int Count(int Msg) const
    {
        return int(
            std::count_if(Messages.begin(), Messages.end(), [&](const TMsg& m) { return m.Msg == Msg; }));
    }
};

// The test model's device object on a line to the relay simulator serving a copy of the model.
class OscLineFixture : public PtyClientFixture
{
protected:
    OscLineFixture()
    {
        copy = dir.filePath(QStringLiteral("KV61Test.db"));
        copied = QFile::copy(QStringLiteral(VORNA_KV61TEST_DB), copy);
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    }

    TPtyModbusSlave::TOptions SlaveOptions() const override
    {
        TPtyModbusSlave::TOptions options =
            TPtyModbusSlave::RelaySimOptions({copy}, Scenario(Replies(), WithThird()), dir.path(), Faults());
        if (!copied) options.Failure = QStringLiteral("the test model could not be copied to ") + copy;
        return options;
    }
    virtual QJsonObject Replies() const { return {}; }
    virtual QStringList Faults() const { return {}; }
    virtual bool WithThird() const { return false; }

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
    QString Shown() const
    {
        QStringList texts;
        for (const auto& r : Boxes.Requests())
            texts << r.Text;
        return texts.join('\n');
    }

    QTemporaryDir dir;
    QString copy;
    bool copied = false;
    TKV61_ModBusMap map;
    TKV61Test_Info info;
    TScopedRecordingMessageBoxes Boxes;
};

} // namespace KV61OscTest
