#pragma once

// What the assignment tests of the KV610-pattern models share: the program with the family forms database
// and a copy of a built model database, the emulated relay's answers set as another program would set
// them, the whole device's reads and one channel's list.

#include "../../../../shared/devwin/tests/FormsOnKVLib.h"

#include "KV610/KV610Forms/Log/udmKV610_LogAlarmTable.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "MessageBoxService.h"
#include "ModbusErrors.h"
#include "Forms.h"
#include "ModbusFileRecord.h"
#include "StdCtrls.h"
#include "TFDConnection.h"
#include "TField.h"
#include "TMBClient.h"
#include "TStrings.h"
#include "TestWait.h"
#include "uAppErrorForm.h"
#include "uKV610Pattern_Model.h"
#include "uKVDevInfo.h"
#include "uKVLib.h"
#include "uMBLetters.h"
#include "uMBStructurDataSet.h"
#include "ufrmKV610LNb_LogAlarmTable.h"
#include "ufrmKV610LNb_pgcLog.h"

#include <QDir>
#include <QMdiArea>
#include <QObject>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>

// A device window in front of the work area: its relay's address and model name.
class TPatternFrontWindow : public TForm, public IDevFormInfo
{
    Q_OBJECT
    Q_INTERFACES(IDevFormInfo)
public:
    TPatternFrontWindow(std::uint8_t Adres, QString Name) : fAdres(Adres), fName(std::move(Name)) {}
    std::uint8_t DevAdres() override { return fAdres; }
    QString DevName() override { return fName; }
    void DoOnClose() override {}

private:
    std::uint8_t fAdres;
    QString fName;
};

// A register's emulated answer: its name and the bytes in hex.
struct TPatternEmul
{
    const char* Reg;
    const char* Hex;
};

// Where a program folder keeps its copy of the model database Model.
inline QString PatternModelCopy(const QString& Prog, const QString& Model)
{
    return QDir(Prog).filePath(QStringLiteral("DevMap/KV610/") + Model);
}

// The program folder Prog given a writable copy of the built model database Model (none when Model is
// empty) and, with Forms, of the family forms database.
inline void CopyPatternDatabases(const QString& Prog, const QString& Model, bool Forms = true)
{
    if (!Model.isEmpty()) {
        ASSERT_TRUE(QDir(Prog).mkpath(QStringLiteral("DevMap/KV610")));
        const QString copy = PatternModelCopy(Prog, Model);
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/DevMap/KV610/") + Model, copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    }
    if (Forms) {
        const QString forms = QDir(Prog).filePath(QStringLiteral("KV610Forms.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/KV610Forms.db"), forms));
        QFile::setPermissions(forms, QFile::ReadOwner | QFile::WriteOwner);
    }
}

// A model's emulated relay at address 1 in the program: the model's map, the relay's descriptor and device
// object, and the message boxes a test records; freed before the program after each test.
template <class TMap, class TDescriptor, class TInfo>
class TPatternRelayFixture : public FormsOnKVLib
{
protected:
    void TearDown() override
    {
        fObject.reset();
        fBoxes.reset();
        fDescriptor.reset();
        fMap.reset();
        SetDeviceID(0);
        FormsOnKVLib::TearDown();
    }
    // The program started over the database copies made before, the map of Model under library LibID and
    // the relay over it.
    void StartEmulatedRelay(const TKV610PatternModel& Model, int LibID)
    {
        ASSERT_NO_FATAL_FAILURE(Start());
        TDB_KV610Forms::Create_DB_KV610Forms();
        SetDeviceID(LibID);
        fMap = std::make_unique<TMap>(Model);
        ASSERT_NO_FATAL_FAILURE(CreateEmulatedRelay());
    }
    // The relay's descriptor and device object over the map made before.
    void CreateEmulatedRelay()
    {
        fDescriptor = std::make_unique<TDescriptor>(fMap.get(), true);
        fObject.reset(fDescriptor->CreateDevInfo(1));
        fInfo = qobject_cast<TInfo*>(fObject.get());
        ASSERT_NE(fInfo, nullptr);
    }
    bool Idle()
    {
        return SpinUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; });
    }
    // A page's refresh tick (Tick) asks the relay for more only while a window of this relay (Self) is
    // in front of the work area and nothing is pending: not under another model's window (Other) at the
    // same address, not while a request is out.
    void ExpectTickPollsOnlyInFrontWhenIdle(const QString& Self, const QString& Other, const std::function<void()>& Tick)
    {
        QMdiArea area;
        area.resize(400, 300);
        area.show();
        KVLib->SetMDIArea(&area);
        const struct
        {
            const char* What;
            QString Name;
            bool Pending, Polled;
        } cases[] = {
            {"another model at this address", Other, false, false},
            {"this relay with a request pending", Self, true, false},
            {"this relay idle", Self, false, true},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.What);
            TPatternFrontWindow front(1, c.Name);
            area.setActiveSubWindow(area.addSubWindow(&front));
            front.show();
            EXPECT_TRUE(Idle());
            if (c.Pending) fInfo->DBLetter->ReadRegsByName({QStringLiteral("INFO_COD")});
            const int before = fInfo->Client->CountPendingTransactions();
            EXPECT_EQ(before, c.Pending ? 1 : 0);
            Tick();
            EXPECT_EQ(fInfo->Client->CountPendingTransactions() > before, c.Polled);
            EXPECT_TRUE(Idle());
            area.removeSubWindow(&front);
        }
        KVLib->SetMDIArea(nullptr);
    }
    // The captions of a window's group boxes from left to right.
    static QStringList GroupCaptions(QWidget* Window)
    {
        QList<TGroupBox*> boxes = Window->findChildren<TGroupBox*>();
        std::sort(boxes.begin(), boxes.end(), [](TGroupBox* a, TGroupBox* b) { return a->Left() < b->Left(); });
        QStringList out;
        for (TGroupBox* b : boxes) out << b->Caption();
        return out;
    }
    // What the relay answers for register RegName from now on (bytes in hex), and what it answers now.
    void SetEmul(const QString& RegName, const char* Hex)
    {
        fInfo->GetDevDBCon()->ExecSQL(QStringLiteral("UPDATE RegData SET EmulData = ? WHERE RegName = ?"),
                                      {QByteArray::fromHex(Hex), RegName});
    }
    QByteArray Emul(const QString& RegName)
    {
        return fInfo->GetDevDBCon()
            ->ExecSQLScalar(QStringLiteral("SELECT EmulData FROM RegData WHERE RegName = ?"), {RegName})
            .toByteArray()
            .toHex();
    }

    std::unique_ptr<TMap> fMap;
    std::unique_ptr<TDescriptor> fDescriptor;
    std::unique_ptr<QObject> fObject;
    TInfo* fInfo = nullptr;
    std::unique_ptr<TScopedRecordingMessageBoxes> fBoxes;
};

template <class TMap, class TDescriptor, class TInfo, class TAppoint>
class TPatternAppointFixture : public TPatternRelayFixture<TMap, TDescriptor, TInfo>
{
protected:
    using TRelayBase = TPatternRelayFixture<TMap, TDescriptor, TInfo>;
    using TUndo = QList<QPair<QString, QByteArray>>;
    using TAsk = void (TAppoint::*)(std::uint8_t, const TAppointIndexProc&);

    void TearDown() override
    {
        SetModbusErrorHook({});
        TRelayBase::TearDown();
    }
    // The program with the forms database and a writable copy of the built model database Model, the
    // model's map under library LibID.
    void StartProgram(const QString& Model, int LibID, bool WithModelDatabase = true, bool WithForms = true)
    {
        ASSERT_NO_FATAL_FAILURE(
            CopyPatternDatabases(this->fProg.path(), WithModelDatabase ? Model : QString(), WithForms));
        this->Start();
        SetModbusErrorHook([this](const QString& Message) { fErrors << Message; });
        TDB_KV610Forms::Create_DB_KV610Forms();
        SetDeviceID(LibID);
    }
    // The emulated relay's device object and its assignment object, over the map made before.
    void CreateRelay()
    {
        ASSERT_NO_FATAL_FAILURE(this->CreateEmulatedRelay());
        fAppoint = dynamic_cast<TAppoint*>(this->fInfo->Appointment);
        ASSERT_NE(fAppoint, nullptr);
    }
    // What the emulated relay answers for each register from now on; Undo keeps what it answered before.
    void Relay(std::initializer_list<TPatternEmul> Values, TUndo* Undo = nullptr)
    {
        TFDConnection* db = this->fInfo->GetDevDBCon();
        for (const TPatternEmul& v : Values) {
            const QString reg = QString::fromLatin1(v.Reg);
            ASSERT_EQ(
                db->ExecSQLScalar(QStringLiteral("SELECT count(*) FROM RegData WHERE RegName = ?"), {reg})
                    .toInt(),
                1)
                << v.Reg;
            if (Undo)
                Undo->append(
                    {reg, db->ExecSQLScalar(QStringLiteral("SELECT EmulData FROM RegData WHERE RegName = ?"),
                                            {reg})
                              .toByteArray()});
            db->ExecSQL(QStringLiteral("UPDATE RegData SET EmulData = ? WHERE RegName = ?"),
                        {QByteArray::fromHex(v.Hex), reg});
        }
    }
    void Restore(const TUndo& Undo)
    {
        for (const auto& [reg, data] : Undo)
            this->fInfo->GetDevDBCon()->ExecSQL(
                QStringLiteral("UPDATE RegData SET EmulData = ? WHERE RegName = ?"), {data, reg});
    }
    void ReadGlobal(bool Inputs)
    {
        bool done = false;
        if (Inputs)
            fAppoint->GetGlobalDIAppoint([&] { done = true; });
        else
            fAppoint->GetGlobalKLAppoint([&] { done = true; });
        ASSERT_TRUE(SpinUntil([&] { return done; }));
    }
    QStringList List(TAsk Ask, std::uint8_t Chanel)
    {
        bool done = false;
        QStringList lines;
        (fAppoint->*Ask)(Chanel, [&](std::uint8_t Index, TStringList* List) {
            EXPECT_EQ(Index, Chanel);
            lines = List->ToStringList();
            done = true;
        });
        EXPECT_TRUE(SpinUntil([&] { return done; }));
        return lines;
    }

    TAppoint* fAppoint = nullptr;
    QStringList fErrors;
};

// The journal page of a model over the emulated relay: the page made for the model over the relay
// created before, its alarm table, and the relay's answers to the table's record requests.
template <class TMap, class TDescriptor, class TInfo, class TAppoint>
class TPatternJournalFixture : public TPatternAppointFixture<TMap, TDescriptor, TInfo, TAppoint>
{
protected:
    using TBase = TPatternAppointFixture<TMap, TDescriptor, TInfo, TAppoint>;

    void TearDown() override
    {
        delete frmAppError();
        fLog.reset();
        TBase::TearDown();
    }
    // The journal page of Model over the relay, shown.
    void ShowPage(const TKV610PatternModel& Model)
    {
        fLog = std::make_unique<TfrmKV610LNb_pgcLog>(nullptr, &Model);
        fLog->resize(900, 500);
        fLog->Init(this->fInfo);
        fLog->show();
        fAlarms = fLog->findChild<TfrmKV610LNb_LogAlarmTable*>();
        ASSERT_NE(fAlarms, nullptr);
    }
    // The records as one answer of the relay to the data module's request; numbered on from the last.
    void Answer(const QList<QByteArray>& Records)
    {
        TModbusFileRecordList list;
        QByteArray frame = QByteArray::fromHex("0114");
        QByteArray body;
        for (int i = 0; i < Records.size(); ++i) {
            list.Add(256, std::uint16_t(fNext++), std::uint16_t(Records[i].size() / 2));
            body += char(1 + Records[i].size());
            body += char(6);
            body += Records[i];
        }
        frame += char(body.size());
        frame += body;
        frame += QByteArray(2, 0);
        ASSERT_TRUE(list.ReadReply(frame));
        TdmKV610_LogAlarmTable* dm = fAlarms->dmLogAlarmTable();
        dm->OnReadFile(this->fInfo->Client, srNormalReply, list, dm);
    }
    QString Cell(int Row, const char* Field) const
    {
        TMBStructurDataSet* cds = fAlarms->dmLogAlarmTable()->mbCDS;
        cds->First();
        for (int i = 0; i < Row; ++i) cds->Next();
        const TField* f = cds->FindField(QLatin1String(Field));
        return f ? f->AsString() : QStringLiteral("<none>");
    }

    std::unique_ptr<TfrmKV610LNb_pgcLog> fLog;
    TfrmKV610LNb_LogAlarmTable* fAlarms = nullptr;
    int fNext = 0;
};
