/*
 * Reads a journal in two stages over custom client requests and shows the decoded records in a
 * grid. KVUpdate asks for the record count, and the answer enables the button that requests the
 * records themselves. Replies come back through the client's shared event, are filtered by
 * function and owner, and are routed by fWork, which says whether a count or items are awaited.
 * Each record goes into the structure data set, whose hook decodes the columns that the plain
 * structure types cannot express. The free functions at the top build requests and take replies
 * apart without touching any window state.
 */
#include "ufrmKV61Y7_pgcLog.h"

#include "uKV61Y7_Info.h"
#include "uKV61Y7_ModBusMap.h"

#include "ComCtrls.h"
#include "DateUtils.h"
#include "ExceptionGuard.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "MBRegTypeItems.h"
#include "ModbusFrame.h"
#include "ModbusTransaction.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TFDConnection.h"
#include "TKVRegLable.h"
#include "TLetterOwnerInfo.h"
#include "TMBClient.h"
#include "TMBTypeInfo.h"
#include "uAdvProcs.h"
#include "uDBAutoFill.h"
#include "uDMLog.h"
#include "uKVImages.h"
#include "uKVLibRoutines.h"
#include "uLanguage.h"
#include "uMBStructurDataSet.h"

#include <QHeaderView>
#include <QProgressBar>
#include <QTableView>
#include <QTimer>
#include <algorithm>

namespace KV61Y7Journal {

namespace {

int Byte(const QByteArray& Data, qsizetype At)
{
    // Plain char may be signed: without the cast a byte of 0xF0 would become -16 and spoil the
    // words built from it.
    return std::uint8_t(Data.at(At));
}

int Word(const QByteArray& Data, qsizetype At)
{
    // High byte first: 0x01 0x2C gives 1 * 256 + 44 = 300. The caller must have checked that At +
    // 1 is inside the data.
    return Byte(Data, At) << 8 | Byte(Data, At + 1);
}

} // namespace

TBytes CountRequest()
{
    return TBytes(4, '\0');
}

TBytes ItemRequest(int First, int Count)
{
    // Two words, high byte first, whose high bytes stay zero. ItemRequest(14, 13) gives 00 0E 00
    // 0D.
    TBytes data(4, '\0');
    data[1] = char(First);
    data[3] = char(Count);
    return data;
}

QList<int> FirstRecords(const TParams& Journal, int Count)
{
    QList<int> out;
    if (Count < 1 || Count > 255 || Journal.PerRequest < 1) return out;
    // With 10 alarms, four per request, the list is 1, 5, 9. The last request then asks for
    // records 9 to 12, beyond the count; OnItemsAnswer drops the surplus.
    for (int k = 1; k <= Count; k += Journal.PerRequest)
        out << k;
    return out;
}

bool IsCountRequest(const QByteArray& Request)
{
    // Bytes 2 to 5 hold the first record and the number of records. Item requests start at record
    // 1 or later, so two zero words can only be a count request.
    return Request.size() >= 6 && Word(Request, 2) == 0 && Word(Request, 4) == 0;
}

int CountOf(const QByteArray& Reply)
{
    if (Reply.size() < 6) return -1;
    const int capacity = Word(Reply, 2);
    const int count = Word(Reply, 4);
    // A count equal to the capacity is accepted: that is a full journal.
    if (capacity < count) throw Exception(FamilyText(cTextCountAboveCapacity));
    return count;
}

QList<TBytes> RecordsOf(const TParams& Journal, const QByteArray& Reply)
{
    QList<TBytes> out;
    if (Reply.size() < 4) return out;
    // The byte count is a word here, so the records begin at byte 4 of the frame.
    const int bytes = Word(Reply, 2);
    // A reply cut short (or one whose byte count is not the journal's) is not walked at all.
    if (bytes != Journal.ReplyBytes || Reply.size() < 4 + bytes) return out;
    // Each step skips the byte that precedes a record. For alarms the step is 32 and the end 4 +
    // 128 = 132, so at takes 4, 36, 68 and 100 and yields four records of 31 bytes.
    for (int at = 4; at + 1 + Journal.RecordLength <= 4 + bytes; at += 1 + Journal.RecordLength)
        out << Reply.mid(at + 1, Journal.RecordLength);
    return out;
}

QString DateTimeText(const TBytes& Data)
{
    const QDateTime at = DateTimeToQDateTime(TKVLibRoutines::ByteArToDateTime(Data));
    return at.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss zzz"));
}

QString FamilyText(int Id)
{
    return DB_KV610_Connected() ? DB_KV610Forms->getLangValue(Id) : QString();
}

} // namespace KV61Y7Journal

namespace KV61Y7 {

namespace {

// The suffix a nibble selects: the first text for 0, the second for 1, nothing for other values.
QString NibbleSuffix(int Nibble, int WhenZero, int WhenOne)
{
    if (Nibble == 0) return KV61Y7Journal::FamilyText(WhenZero);
    if (Nibble == 1) return KV61Y7Journal::FamilyText(WhenOne);
    return {};
}

TRegValue TextValue(const QString& Text)
{
    TRegValue v;
    v.Srt = Text;
    return v;
}

} // namespace

TfrmLogTable::TfrmLogTable(const KV61Y7Journal::TParams& Journal, QObject* AOwner)
    : ::TfrmLogTable(AOwner), fJournal(Journal)
{
    auto* dm = new TdmLog(nullptr);
    InitdmLog(dm);
    // The hook sees a column before the usual decoding; setting Done makes its own text the
    // result.
    dm->mbCDS->OnDataToValue = [this](TMBStructurDataSet* Sender, TMBRegTypeStructure* Item, const TBytes& Data,
                                      const TBytes& Line, bool& Done) {
        return OnDataToValue(Sender, Item, Data, Line, Done);
    };
    btnGet->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { btnGetClick(); }); }));
    // Until a count arrives the label shows a dash and the button stays disabled.
    SetCount(-1);
}

TfrmLogTable::~TfrmLogTable()
{
    // The handler captures this, so it must leave the client's event before the page is gone. The
    // guarded pointer covers a client that was destroyed first.
    if (fListened) fListened->OnCastomTrunsaction.Remove(this);
}

TMBClient* TfrmLogTable::Client() const
{
    return fInfo ? fInfo->Client : nullptr;
}

void TfrmLogTable::Init(TKV61Y7_Info* Info)
{
    fInfo = Info;
    if (!Info) return;
    dmLog()->Init(Info->Client, Info->GetMBTypeInfo(), Info->GetDevDBCon());
    dmLog()->mbCDS->SetMBTypeInfo(Info->GetMBTypeInfo());
    // A repeated Init must not leave a handler on the earlier client or add a second one to the
    // same client, which would deliver each reply twice. fListened remembers where the handler was
    // actually added.
    if (fListened) fListened->OnCastomTrunsaction.Remove(this);
    fListened = Info->Client;
    if (!fListened) return;
    fListened->OnCastomTrunsaction.Add(this, [this](TModbusClient*, TModbusTransaction& Transaction,
                                                    std::uint8_t Func) {
        const auto* owner = dynamic_cast<const TLetterOwnerInfo*>(Transaction.Info().UserData.get());
        // The event is shared by everyone using the client. The owner is the this passed to
        // InitCustomTransaction, so a page takes only replies to its own requests.
        if (Func != fJournal.Function || !owner || owner->LetterOwner != this) return;
        // A failed transaction changes nothing: fWork stays as it was and the page goes on
        // waiting.
        if (Transaction.Reply() != srNormalReply) return;
        const QByteArray request = Transaction.RequestBuffer();
        const QByteArray reply = Transaction.ReplyBuffer();
        Guarded([&] { OnAnswer(request, reply); });
    });
}

void TfrmLogTable::FirstActive()
{
    ::TfrmLogTable::FirstActive();
    TdmLog* dm = dmLog();
    TMBStructurDataSet* cds = dm->mbCDS;
    TMBTypeInfo* types = cds->MBTypeInfo();
    const QString structur = QString::fromLatin1(fJournal.Structur);
    // The structure must be loaded into the type info before the data set is given its name and
    // builds its table from it.
    dm->DBAutoFill->LoadStructurType(structur, types, 0);
    // EventValueText decodes event code 12 through this list and does not load it itself, so it
    // has to be ready before the first event row.
    if (fJournal.Function == KV61Y7Journal::Events.Function && fInfo && fInfo->GetMBTypeInfo())
        dm->DBAutoFill->LoadType(rtList, QStringLiteral("flstSummerDate"), fInfo->GetMBTypeInfo());
    cds->SetDataSize(fJournal.DataSize);
    cds->SetStructurName(structur);
    cds->CreateMemTableByStructurName();
    if (!cds->Active()) cds->Open();
    OnAfterDataSetOpen(cds);
    grd->resizeColumnsToContents();
    for (int c = 0; c < grd->model()->columnCount(); ++c)
        grd->setColumnWidth(c, grd->columnWidth(c) + 4);
}

void TfrmLogTable::KVUpdate()
{
    ::TfrmLogTable::KVUpdate();
    // The client sends custom requests over a serial line only: an emulated device is never asked.
    if (TMBClient* client = Client())
        client->InitCustomTransaction(fJournal.Function, KV61Y7Journal::CountRequest(), this,
                                      TReplyFraming::Fixed(8));
    // From here on OnAnswer treats replies as counts, so a refresh during a download ends the
    // taking in of items.
    fWork = wCount;
}

void TfrmLogTable::SetCount(int Value)
{
    // Negative means not known and zero means an empty journal; both disable the button, but only
    // the first shows a dash.
    fCount = Value;
    lblCount->SetText(Value < 0 ? QStringLiteral("-") : QString::number(Value));
    btnGet->setEnabled(Value > 0);
}

void TfrmLogTable::btnGetClick()
{
    TMBStructurDataSet* cds = dmLog()->mbCDS;
    // Replies append to the data set, so a second press without clearing would list the records
    // twice.
    if (cds->Active()) EmptyDataSet(cds);
    const QList<int> firsts = KV61Y7Journal::FirstRecords(fJournal, fCount);
    if (firsts.isEmpty()) return;
    TMBClient* client = Client();
    // The requests are queued in record order without waiting for replies. The fixed reply length
    // is the 4-byte head, the records and two closing bytes: 4 + 128 + 2 = 134 for alarms.
    for (int k : firsts)
        if (client)
            client->InitCustomTransaction(fJournal.Function, KV61Y7Journal::ItemRequest(k, fJournal.PerRequest), this,
                                          TReplyFraming::Fixed(4 + fJournal.ReplyBytes + 2));
    fWork = wItems;
    // The progress bar doubles as the counter of received records, so its range must be the
    // journal's count for OnItemsAnswer to see the end.
    PBStart(fCount);
}

void TfrmLogTable::OnAnswer(const QByteArray& Request, const QByteArray& Reply)
{
    // The reply must carry the journal's function code in its second byte; shorter frames are
    // dropped before that byte is read.
    if (Reply.size() < 2 || std::uint8_t(Reply.at(1)) != fJournal.Function) return;
    if (fWork == wCount)
        OnCountAnswer(Request, Reply);
    else if (fWork == wItems)
        OnItemsAnswer(Reply);
}

void TfrmLogTable::OnCountAnswer(const QByteArray& Request, const QByteArray& Reply)
{
    // Item replies still on their way when KVUpdate switched to wCount arrive here too. Only the
    // request tells them apart, as their bytes could otherwise be read as a capacity and a count.
    if (!KV61Y7Journal::IsCountRequest(Request)) return;
    const int count = KV61Y7Journal::CountOf(Reply); // raises and keeps waiting for a count
    if (count < 0) return;
    SetCount(count);
    fWork = wNone;
}

void TfrmLogTable::OnItemsAnswer(const QByteArray& Reply)
{
    TMBStructurDataSet* cds = dmLog()->mbCDS;
    for (const TBytes& record : KV61Y7Journal::RecordsOf(fJournal, Reply)) {
        cds->AddData(record);
        PBInc();
        // With 10 alarms the replies bring 4, 4 and 4 records; the bar reaches 10 at the second
        // record of the third reply, and the download ends there.
        if (pb->value() < fCount) continue;
        PBStop();
        grd->resizeColumnsToContents();
        for (int c = 0; c < grd->model()->columnCount(); ++c)
            grd->setColumnWidth(c, grd->columnWidth(c) + (c == 1 ? 150 : 10));
        // Any later item reply is now ignored by OnAnswer.
        fWork = wNone;
        break; // the rest of the reply lies past the journal's last record
    }
}

QString TfrmLogTable::EventValueText(const TBytes& Data, const TBytes& Line, int Offset)
{
    // The event code is the two bytes just before the value. Offset may equal the line's length,
    // because only bytes up to Offset - 1 are read.
    if (Offset < 2 || Offset > Line.size()) return {};
    const int code = std::uint8_t(Line[Offset - 2]) << 8 | std::uint8_t(Line[Offset - 1]);
    if (code == 1 || code == 2 || code == 6) return QStringLiteral("-");
    TMBTypeInfo* types = fInfo ? fInfo->GetMBTypeInfo() : nullptr;
    if (!types) return {};
    if (code == 12)
        return types->DataToValue(rtList, QStringLiteral("flstSummerDate"), Data, QStringLiteral("Value")).Srt;
    TFDConnection* con = fInfo->GetDevDBCon();
    if (!con) return {};
    // The event code serves as a register address: the name found for it is the key for the
    // register's type in the next two queries. An address without a name gives an empty text.
    const QVariant name = con->ExecSQLScalar(QStringLiteral("SELECT Name FROM AddressMap WHERE Address = ?"), {code});
    if (!name.isValid() || name.isNull()) return {};
    const QVariant kind =
        con->ExecSQLScalar(QStringLiteral("SELECT ValueType FROM AddressMap WHERE Name = ?"), {name});
    const QVariant typeName =
        con->ExecSQLScalar(QStringLiteral("SELECT TypeName FROM AddressMap WHERE Name = ?"), {name});
    const auto found = std::find(RegTypeDBName.begin(), RegTypeDBName.end(), kind.toString());
    if (found == RegTypeDBName.end()) return {};
    // The position of the name in RegTypeDBName is used directly as the TRegType value, so that
    // list and the enumeration must keep the same order.
    const auto regType = TRegType(found - RegTypeDBName.begin());
    // The register's type has to be loaded before DataToValue can use it, and which one is needed
    // is known only from the row being decoded.
    dmLog()->DBAutoFill->LoadType(regType, typeName.toString(), types);
    return types->DataToValue(regType, typeName.toString(), Data, name.toString()).Srt;
}

TRegValue TfrmLogTable::OnDataToValue(TMBStructurDataSet*, TMBRegTypeStructure* Item, const TBytes& Data,
                                      const TBytes& Line, bool& Done)
{
    // Returning without setting Done leaves the column to the data set's own decoding; this holds
    // for every early exit below.
    if (!Item) return {};
    const QString& name = Item->Name();
    const QString& type = Item->RegTypeName;
    // Name and type are tested together: a dash marks a column without a type of its own, so
    // giving it a real type in the model database turns this branch off.
    if (name == QLatin1String("DateTime") && type == QLatin1String("-")) {
        Done = true;
        return TextValue(KV61Y7Journal::DateTimeText(Data));
    }
    if (Data.isEmpty()) return {};
    const int b = std::uint8_t(Data[0]);
    if (fJournal.Function == KV61Y7Journal::Events.Function && name == QLatin1String("Value") &&
        type == QLatin1String("-")) {
        Done = true;
        return TextValue(EventValueText(Data, Line, Item->Offset));
    }
    // The columns below are packed two values to a byte, and their texts need the column's loaded
    // list item.
    if (fJournal.Function != KV61Y7Journal::Switches.Function || !Item->MBRegTypeItem) return {};
    // The low nibble selects the list text and the high nibble the suffix. For 0x12 the list is
    // asked for 2, and the high nibble 1 adds the cTextRemote text.
    if (name == QLatin1String("Direction") && type == QLatin1String("flstDirection")) {
        Done = true;
        return TextValue(Item->MBRegTypeItem->DataToValue(TBytes(1, char(b & 0x0F))).Srt +
                         NibbleSuffix(b >> 4, KV61Y7Journal::cTextLocal, KV61Y7Journal::cTextRemote));
    }
    // The nibbles are the other way round here: for 0x21 the list is asked for 2, and the low
    // nibble 1 adds the cTextFailure text.
    if (name == QLatin1String("RPN") && type == QLatin1String("flstRPNMode")) {
        Done = true;
        return TextValue(Item->MBRegTypeItem->DataToValue(TBytes(1, char(b >> 4))).Srt +
                         NibbleSuffix(b & 0x0F, KV61Y7Journal::cTextSuccess, KV61Y7Journal::cTextFailure));
    }
    return {};
}

TfrmpgcLog::TfrmpgcLog(QObject* AOwner) : TfrmPageControl(AOwner)
{
    SetName(QStringLiteral("frmpgcLog"));
    TKVImages::AddResImgsToImageList(fImages,
                                     {QStringLiteral("ImgMesurment"), QStringLiteral("ImgConfig"),
                                      QStringLiteral("ImgSettings"), QStringLiteral("ImgLog")},
                                     clWhite);
    pgc->SetImages(fImages);
    // Image is an index into fImages, so the order of the names loaded above decides which picture
    // a tab gets.
    auto sheet = [this](const char* Name, const QString& Caption, int Image) {
        auto* ts = new TTabSheet(this);
        ts->SetName(QString::fromLatin1(Name));
        ts->SetPageControl(pgc);
        ts->SetCaption(Caption);
        ts->SetImageIndex(Image);
        return ts;
    };
    tsLogAlarmTable = sheet("tsLogAlarmTable", QStringLiteral("Журнал аварий"), 2);
    tsLogEventTable = sheet("tsLogEventTable", QStringLiteral("Журнал событий"), 3);
    tsLogSwitchTable = sheet("tsLogSwitchTable", QStringLiteral("Журнал переключений"), 2);
    pgc->SetActivePage(tsLogAlarmTable);
}

void TfrmpgcLog::Init(TKV61Y7_Info* Info)
{
    tmrLoad->stop();
    fInfo = Info;
    // Without the map or its language object the Russian captions set in the constructor stay.
    if (KV61Y7_ModBusMap && KV61Y7_ModBusMap->Lang) KV61Y7_ModBusMap->Lang->LangLoadFormClassCaptions(this);
    // The journal row is copied into the page, and the sheet is set as parent before the page is
    // aligned to fill it. Binding to the device comes last and sends no request; reading starts
    // with KVUpdate.
    auto make = [this, Info](const KV61Y7Journal::TParams& Journal, TTabSheet* Sheet, const char* Name) {
        auto* page = new TfrmLogTable(Journal, this);
        page->SetName(QString::fromLatin1(Name));
        page->SetParent(Sheet);
        page->SetAlign(alClient);
        page->Init(Info);
        return page;
    };
    frmLogAlarmTable = make(KV61Y7Journal::Alarms, tsLogAlarmTable, "frmLogAlarmTable");
    frmLogEventTable = make(KV61Y7Journal::Events, tsLogEventTable, "frmLogEventTable");
    frmLogSwitchTable = make(KV61Y7Journal::Switches, tsLogSwitchTable, "frmLogSwitchTable");
}

} // namespace KV61Y7
