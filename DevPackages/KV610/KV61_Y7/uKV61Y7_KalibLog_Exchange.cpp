/*
 * Copies a device's calibration table to an SQLite file and writes such a file back into a device,
 * using custom Modbus requests. Each action first passes the password check and a file dialog,
 * then opens a modal window whose AfterShow event starts the work. From there replies drive the
 * run: OnAnswer picks the handler by the current work state, which therefore has to be set before
 * a request is sent. ResetAll ends a run and clears the label, so any final message is shown after
 * it. Init has to be called before the actions can do anything.
 */
#include "uKV61Y7_KalibLog_Exchange.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "SQLite.h"
#include "TLetterOwnerInfo.h"
#include "TMBClient.h"
#include "uDataFlow.h"
#include "uKVPassword.h"
#include "uKVPaths.h"
#include "uKV_ModBusMap.h"
#include "uKV61Y7_ModBusMap.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

namespace KV61Y7Kalib {

namespace {

// Joins two bytes with the high one first: 0x01 and 0x2C give 300. The casts keep a byte such as
// 0xFF from turning negative, and the caller must make sure that At + 1 lies inside the data.
int Word(const QByteArray& Data, qsizetype At)
{
    return std::uint8_t(Data.at(At)) << 8 | std::uint8_t(Data.at(At + 1));
}

// Writes the high byte first, so 300 becomes 0x01 0x2C. Bits above the lower sixteen are lost.
void PutWord(TBytes& Data, int Value)
{
    Data.append(char(Value >> 8));
    Data.append(char(Value));
}

} // namespace

// Two zero words: the second stands where a read request carries its record number, so
// RequestedRecord gives 0 for this request and real records are counted from 1.
TBytes CountRequest()
{
    return TBytes(4, '\0');
}

// A zero word and then the record number: record 5 gives the bytes 00 00 00 05.
TBytes ReadRequest(int Record)
{
    TBytes data(2, '\0');
    PutWord(data, Record);
    return data;
}

// The marker word comes first, then the record's first field, then all eight fields, so the first
// field is sent twice. That makes 2 + 2 + 16 = 20 bytes.
TBytes WriteRequest(const TRecord& Record)
{
    TBytes data;
    PutWord(data, 0x6446);
    PutWord(data, Record.Fields[0]);
    for (std::uint16_t field : Record.Fields)
        PutWord(data, field);
    return data;
}

// The full request has two bytes, address and function, ahead of the data, so the data's second
// word is at offset 4. A request too short for it gives -1, which is neither a count request nor a
// record.
int RequestedRecord(const QByteArray& Request)
{
    return Request.size() >= 6 ? Word(Request, 4) : -1;
}

// Looks at the first data word, which is zero in both kinds of read request and the marker in a
// write.
bool IsWriteRequest(const QByteArray& Request)
{
    return Request.size() >= 4 && Word(Request, 2) == 0x6446;
}

std::optional<TCounts> CountsOf(const QByteArray& Reply)
{
    // Six bytes reach to the end of the second word; anything shorter gives no counts at all.
    if (Reply.size() < 6) return std::nullopt;
    return TCounts{Word(Reply, 2), Word(Reply, 4)};
}

// Takes as many fields as the announced byte count, the bytes received and the record size all
// allow, leaving out four bytes in front and two at the end. A 22-byte reply announcing 16 bytes
// gives 8 fields; cut to 12 bytes it gives 3, and FieldsSet says so.
TRecord RecordOf(const QByteArray& Reply)
{
    TRecord record;
    if (Reply.size() < 4) return record;
    const qsizetype received = std::max<qsizetype>(0, Reply.size() - 4 - 2);
    const int words = int(std::min<qsizetype>({qsizetype(Word(Reply, 2) / 2), received / 2, qsizetype(cFieldCount)}));
    for (int i = 0; i < words; ++i)
        record.Fields[std::size_t(i)] = std::uint16_t(Word(Reply, 4 + 2 * i));
    record.FieldsSet = words;
    return record;
}

} // namespace KV61Y7Kalib

// ---------------------------------------------------------------------------------------------------

namespace {

using namespace KV61Y7Kalib;

const QString cForm = QStringLiteral("TKalibLog_Exchange");
const QString cFilter = QStringLiteral("Табл. колибр. коэф. логометра (*.kl)|*.kl");
const char* const cFieldNames[cFieldCount] = {"Count", "I1", "I2", "I1Rev", "I2Rev", "K", "R1", "R2"};
// Two bytes in front, two words of counts and two closing bytes.
constexpr int cCountReplyLength = 8;

// Serves both the INSERT and the SELECT, so the column order in the file's statements matches the
// index into Fields.
QString FieldList()
{
    QStringList names;
    for (const char* name : cFieldNames)
        names << QString::fromLatin1(name);
    return names.join(QStringLiteral(", "));
}

// The texts of a work state: exactly Parts parts of the language text, else the language is broken.
QStringList WorkTexts(const QString& Text, int Parts)
{
    // The bar separates the parts. The fallback text "Error" has no bar, counts as one part and so
    // is refused as well.
    const QStringList parts = Text.split(QLatin1Char('|'));
    if (parts.size() != Parts) throw Exception(QStringLiteral("Lang string read error"));
    return parts;
}

} // namespace

TKalibLog_Exchange::TKalibLog_Exchange(QObject* AOwner) : TComponent(AOwner)
{
    SetName(QStringLiteral("KalibLog_Exchange"));
    actSave = new QAction(QStringLiteral("Сохранить колбр. коэф. логометра на ПК"), this);
    actSave->setObjectName(QStringLiteral("actSave"));
    actLoad = new QAction(QStringLiteral("Записать колибр. коэф. логометра в устройство"), this);
    actLoad->setObjectName(QStringLiteral("actLoad"));
    connect(actSave, &QAction::triggered, this, GuardedSlot([this] { actSaveExecute(); }));
    connect(actLoad, &QAction::triggered, this, GuardedSlot([this] { actLoadExecute(); }));
    dlgSave = new TSaveDialog(this);
    dlgSave->SetName(QStringLiteral("dlgSave"));
    dlgOpen = new TOpenDialog(this);
    dlgOpen->SetName(QStringLiteral("dlgOpen"));
    for (TOpenDialog* dialog : {static_cast<TOpenDialog*>(dlgSave), dlgOpen}) {
        dialog->SetDefaultExt(QStringLiteral("kl"));
        dialog->SetFilter(cFilter);
    }
    // A function member does the sending. It gives false without a client, and it passes this
    // object along so that the reply can be recognised as its own.
    Send = [this](const TBytes& Data, TReplyFraming Framing) {
        // Custom requests go over a serial line only: an emulated relay is never asked.
        return fMBClient && fMBClient->InitCustomTransaction(cFunction, Data, this, Framing);
    };
}

TKalibLog_Exchange::~TKalibLog_Exchange()
{
    // The handler captured this object, so it has to leave the client's list before the object is
    // gone.
    if (fMBClient) fMBClient->OnCastomTrunsaction.Remove(this);
    delete fDataFlow.data();
}

TfrmDataFlow* TKalibLog_Exchange::frmDataFlow() const
{
    return fDataFlow;
}

QString TKalibLog_Exchange::Text(const QString& Element, const QString& Name) const
{
    return KV61Y7_ModBusMap ? KV61Y7_ModBusMap->LangText(cForm, Element, Name) : QStringLiteral("Error");
}

void TKalibLog_Exchange::Init(TMBClient* MBClient, TKVPassword* Pasword, TKV_ModBusMap* Storage)
{
    // Init may be called again with another client; the old one must stop calling this object
    // first.
    if (fMBClient) fMBClient->OnCastomTrunsaction.Remove(this);
    fMBClient = MBClient;
    fPasword = Pasword;
    fStorage = Storage;
    for (QAction* action : {actSave, actLoad}) {
        const QString caption = Text(action->objectName(), QStringLiteral("Caption"));
        // A missing translation comes back as "Error", and then the caption given in the
        // constructor stays.
        if (caption != QStringLiteral("Error")) action->setText(caption);
    }
    SWorkType = WorkTexts(Text(QStringLiteral("SWorkType"), QStringLiteral("Items")), 3);
    SWork = WorkTexts(Text(QStringLiteral("SWork"), QStringLiteral("Items")), 6);
    if (fMBClient)
        fMBClient->OnCastomTrunsaction.Add(this, [this](TModbusClient*, TModbusTransaction& T, std::uint8_t Func) {
            const auto* owner = dynamic_cast<const TLetterOwnerInfo*>(T.Info().UserData.get());
            // The handler sees the client's custom transactions, so it passes on only normal
            // replies to this function code that this very object asked for.
            if (Func != cFunction || !owner || owner->LetterOwner != this || T.Reply() != srNormalReply) return;
            const QByteArray request = T.RequestBuffer();
            const QByteArray reply = T.ReplyBuffer();
            Guarded([&] { OnAnswer(request, reply); });
        });
    const auto folder = [this](const QString& Key) {
        const QString stored = fStorage ? fStorage->GetStorageStrValue(Key + objectName()) : QString();
        // A remembered folder counts only while it still exists; otherwise the dialog opens in the
        // program's data folder.
        return !stored.isEmpty() && QDir(stored).exists() ? stored : TKVPaths::DataDir();
    };
    dlgSave->SetInitialDir(folder(QStringLiteral("SaveFileDir/")));
    dlgOpen->SetInitialDir(folder(QStringLiteral("LoadFileDir/")));
    ResetAll();
}

// Leaves fFileName alone and sets the work type directly, so the window keeps its caption. SetWork
// replaces the label with the idle text.
void TKalibLog_Exchange::ResetAll()
{
    fTable.clear();
    fWorkType = wtNone;
    SetWork(wNone);
    fRecords = -1;
}

void TKalibLog_Exchange::ShowLabel(const QString& Text)
{
    // The text is kept as well, so that Run can put it on a window created later.
    fLabel = Text;
    if (fDataFlow) fDataFlow->lbl->setText(Text);
}

// The state's numeric value is the index into the six texts, so the enumeration and the language
// text must keep the same order. Before Init the list is empty and the label is blank.
void TKalibLog_Exchange::SetWork(TWork W)
{
    fWork = W;
    ShowLabel(W < SWork.size() ? SWork[W] : QString());
}

void TKalibLog_Exchange::SetWorkType(TWorkType T)
{
    fWorkType = T;
    if (fDataFlow) fDataFlow->SetCaption(T < SWorkType.size() ? SWorkType[T] : QString());
}

// The reset has to come first, since it would overwrite the word "Error".
void TKalibLog_Exchange::Error()
{
    ResetAll();
    ShowLabel(QStringLiteral("Error"));
}

void TKalibLog_Exchange::Progress(int Maximum)
{
    fPosition = 0;
    fMaximum = std::max(0, Maximum);
    if (fDataFlow) fDataFlow->SetPBResiveCount(fMaximum);
}

void TKalibLog_Exchange::Step()
{
    // The position stops at the maximum, so extra replies cannot push it beyond the end.
    if (fPosition < fMaximum) ++fPosition;
    if (fDataFlow) fDataFlow->pbInc();
}

// The action runs only if EnterPassword succeeds. Weak pointers are checked in the queued call,
// because this object or the password object may be deleted while the read is under way.
void TKalibLog_Exchange::WithPassword(const std::function<void()>& Then)
{
    if (!fPasword) return;
    const QPointer<TKalibLog_Exchange> self = this;
    const QPointer<TKVPassword> password = fPasword;
    // The password is read again first; the dialogs open after the read's completion has returned.
    password->UpdatePassword([self, password, Then] {
        QMetaObject::invokeMethod(
            self.data(),
            [self, password, Then] {
                if (self && password && password->EnterPassword()) Guarded([&] { Then(); });
            },
            Qt::QueuedConnection);
    });
}

void TKalibLog_Exchange::actSaveExecute()
{
    WithPassword([this] {
        // Cancelling the dialog returns before the reset, so the earlier state and label stay as
        // they were.
        if (!dlgSave->Execute()) return;
        ResetAll();
        fFileName = dlgSave->FileName();
        if (fStorage) fStorage->SetStorageStrValue(QStringLiteral("SaveFileDir/") + objectName(), QFileInfo(fFileName).absolutePath());
        Run(wtSave);
    });
}

void TKalibLog_Exchange::actLoadExecute()
{
    WithPassword([this] {
        if (!dlgOpen->Execute()) return;
        ResetAll();
        fFileName = dlgOpen->FileName();
        if (fStorage) fStorage->SetStorageStrValue(QStringLiteral("LoadFileDir/") + objectName(), QFileInfo(fFileName).absolutePath());
        Run(wtLoad);
    });
}

void TKalibLog_Exchange::Run(TWorkType T)
{
    delete fDataFlow.data();
    fDataFlow = new TfrmDataFlow(this);
    fDataFlow->SetName(QStringLiteral("frmDataFlow"));
    fDataFlow->lbl->show();
    // ShowModal does not return until the window closes, so the work has to be started from inside
    // it.
    fDataFlow->AfterShow = [this](QObject*) {
        if (fWorkType == wtSave) SaveStart();
        if (fWorkType == wtLoad) LoadStart();
    };
    // Has to come before ShowModal, as AfterShow chooses between saving and loading by the work
    // type.
    SetWorkType(T);
    ShowLabel(fLabel);
    fDataFlow->ShowModal();
    // The weak pointer turns null here. The display methods test it, so replies that arrive later
    // are still handled, just without a window.
    delete fDataFlow.data();
}

void TKalibLog_Exchange::SaveStart()
{
    if (fWorkType != wtSave) return;
    // The state is set first because the reply is sorted by it.
    SetWork(wReadCount);
    Send(CountRequest(), TReplyFraming::Fixed(cCountReplyLength));
}

void TKalibLog_Exchange::OnAnswer(const QByteArray& Request, const QByteArray& Reply)
{
    switch (fWork) {
    case wReadCount:
        OnReadCount(Request, Reply);
        return;
    case wReadItem:
        OnReadItem(Request, Reply);
        return;
    case wWrite:
        OnWriteItem(Request);
        return;
    default:
        // Replies still on their way after a run ended leave its last word ("Error") on the label.
        if (fWork != wNone) ResetAll();
        return;
    }
}

void TKalibLog_Exchange::OnReadCount(const QByteArray& Request, const QByteArray& Reply)
{
    // Accepts only the reply to the count request, the one that names record 0.
    if (IsWriteRequest(Request) || RequestedRecord(Request) != 0) return;
    const std::optional<TCounts> counts = CountsOf(Reply);
    if (!counts) return;
    fRecords = counts->Records;
    // A device that reports more records than it has room for is not believed, and the run ends
    // with an error.
    if (counts->Capacity < counts->Records) {
        Error();
        return;
    }
    Progress(fRecords);
    SetWork(wReadItem);
    // All requests are queued at once: with 3 records, numbers 1, 2 and 3 go out here and
    // OnReadItem collects the replies.
    for (int k = 1; k <= fRecords; ++k)
        Send(ReadRequest(k), TReplyFraming::Silence());
}

void TKalibLog_Exchange::OnReadItem(const QByteArray& Request, const QByteArray& Reply)
{
    if (IsWriteRequest(Request)) return;
    const int k = RequestedRecord(Request);
    if (k <= 0) return;
    Step();
    fTable.push_back(RecordOf(Reply));
    // The reply to the highest record number ends the reading, which relies on replies coming in
    // the order of the requests.
    if (k != fRecords) return;
    SetWork(wSaving);
    try {
        SaveTable(fFileName, fTable);
    } catch (...) {
        // A table that could not be written is not reported saved; the error itself goes to the user.
        Error();
        // The rethrown exception reaches the guard around OnAnswer in the client handler.
        throw;
    }
    ResetAll();
    ShowLabel(Text(QStringLiteral("frmDataFlow"), QStringLiteral("lblSavedSuc")));
}

void TKalibLog_Exchange::LoadStart()
{
    if (fWorkType != wtLoad) return;
    try {
        SetWork(wLoading);
        // The whole file is read and checked before the first write, so a file with one bad value
        // changes nothing in the device.
        fTable = LoadTable(fFileName);
        SetWork(wWrite);
        // Sets the number of replies OnWriteItem waits for, so it has to precede the sending.
        Progress(int(fTable.size()));
        for (const TRecord& record : fTable)
            Send(WriteRequest(record), TReplyFraming::Silence());
    } catch (...) {
        // Whatever stops the load (no such file, not a table of ours, a value out of range) ends it here.
        Error();
    }
}

// Counts replies instead of looking at record numbers: for a table of 12 records the twelfth write
// reply ends the run with the success text.
void TKalibLog_Exchange::OnWriteItem(const QByteArray& Request)
{
    if (!IsWriteRequest(Request)) return;
    Step();
    if (fPosition < fMaximum) return;
    ResetAll();
    ShowLabel(Text(QStringLiteral("frmDataFlow"), QStringLiteral("lblLoadSuc")));
}

void TKalibLog_Exchange::SaveTable(const QString& FileName, const TRecords& Records)
{
    TRecords sorted = Records;
    // Orders the rows by Count; rows with equal numbers keep the order in which they were
    // received.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const TRecord& a, const TRecord& b) { return a.Fields[0] < b.Fields[0]; });
    // Written beside the target and moved over it at the end, so a failed save leaves the old file.
    const QString part = FileName + QStringLiteral(".part");
    // A partial file left by an earlier attempt would already hold the table, and CREATE TABLE
    // would fail on it.
    QFile::remove(part);
    {
        // The inner block closes the statement and then the database before the file is renamed;
        // an open file could not be moved on Windows.
        TSQLiteConnection db;
        db.Open(part, TSQLiteConnection::TOpenMode::CreateUTF8);
        QStringList columns;
        for (const char* name : cFieldNames)
            columns << QString::fromLatin1(name) + QStringLiteral(" INTEGER NOT NULL");
        db.ExecScript(QStringLiteral("CREATE TABLE KalibLog (%1); BEGIN;").arg(columns.join(QStringLiteral(", "))));
        // The eight placeholders are written out by hand and must agree with cFieldNames if a
        // field is added.
        TSQLiteStatement insert(db, QStringLiteral("INSERT INTO KalibLog (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                                        .arg(FieldList()));
        for (const TRecord& record : sorted) {
            insert.Reset();
            // SQLite numbers its parameters from 1, hence i + 1 for field i.
            for (int i = 0; i < cFieldCount; ++i)
                insert.Bind(i + 1, int(record.Fields[std::size_t(i)]));
            insert.Step();
        }
        db.ExecScript(QStringLiteral("COMMIT;"));
    }
    // QFile::rename does not overwrite an existing file, so the target has to be removed first.
    // Errors before this step leave it as it was.
    QFile::remove(FileName);
    if (!QFile::rename(part, FileName))
        throw Exception(QStringLiteral("Cannot write the file %1").arg(FileName), ExceptionKind::File);
}

TKalibLog_Exchange::TRecords TKalibLog_Exchange::LoadTable(const QString& FileName)
{
    // Checked first so that a missing file or a folder gives a clear file error.
    if (!QFileInfo(FileName).isFile())
        throw Exception(QStringLiteral("Cannot open the file %1").arg(FileName), ExceptionKind::File);
    TSQLiteConnection db;
    db.Open(FileName, TSQLiteConnection::TOpenMode::ReadOnly);
    // Sorted again on reading, so the records go to the device in ascending order whatever the row
    // order in the file.
    TSQLiteStatement select(db, QStringLiteral("SELECT %1 FROM KalibLog ORDER BY Count").arg(FieldList()));
    TRecords records;
    while (select.Step()) {
        TRecord record;
        for (int i = 0; i < cFieldCount; ++i) {
            const QVariant v = select.Column(i);
            // Anything that is not a 64-bit integer, such as text or NULL, becomes -1 and fails
            // the same range check: 65535 passes, 65536 and "12" as text do not.
            const qint64 value = v.typeId() == QMetaType::LongLong ? v.toLongLong() : -1;
            if (value < 0 || value > 0xFFFF)
                throw Exception(QStringLiteral("%1 is not a calibration table").arg(FileName));
            record.Fields[std::size_t(i)] = std::uint16_t(value);
        }
        record.FieldsSet = cFieldCount;
        records.push_back(record);
    }
    return records;
}
