/*
 * Reads the relay's alarm and event logs into a table and turns raw record bytes into display
 * text. A reading runs as a chain of replies: the button asks for the record count,
 * ChangeTotalCount passes on to PrepareLogAlarmData, and ReadLogAlarmData then requests the
 * records, whose frames AddRecords cuts up. The alarm page may read a register in between, while
 * the event page goes through the count again. The flags fPrepareDataAfterCount and
 * fReadDataAfterCount choose the next step, and fIsBusy keeps a second count from starting.
 * EndRead closes a reading, whether finished or failed.
 */
#include "uKV61RK5_LogAlarmTable.h"

#include "uKV61RK5_Info.h"
#include "uKV61RK5_ModBusMap.h"
#include "udmAddrMapRK5.h"

#include "DateUtils.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "FormatFloat.h"
#include "KV61/KV61Forms/Log/uKV61_LogEventItems.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "MBRegTypeCollections.h"
#include "MBRegTypeItems.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TKVRegLable.h"
#include "TMBClient.h"
#include "TMBLib.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "uDBAutoFill.h"
#include "uKVLib.h"
#include "uLanguage.h"
#include "uMBLetters.h"
#include "uMBStructurDataSet.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <cmath>

namespace uKV61RK5_LogAlarmTable_impl {

constexpr int cCrcSize = 2;
// Both sizes, like the offsetof lookups further down, take the struct layout as the byte layout of
// a record on the wire. Padding or a moved field would shift the values that follow it.
constexpr int cAlarmRecSize = int(sizeof(TKV61_RK5_LogAlarmRec));
constexpr int cEventRecSize = int(sizeof(TKV61_RK5_LogEventRec));
// Angle words the relay sends for an angle it could not measure.
constexpr int cNoAngle = 7200;
constexpr int cNoAngleNoCurrent = 8100;

// Reads two bytes, high byte first: 0x1C 0x20 gives 7200. The unsigned casts keep bytes from 0x80
// up from turning negative. A position past the end yields 0, which callers can't tell from a
// stored zero.
int Word(const TBytes& B, int Pos)
{
    return Pos + 1 < B.size() ? (std::uint8_t(B[Pos]) << 8 | std::uint8_t(B[Pos + 1])) : 0;
}

int Byte(const TBytes& B, int Pos)
{
    return Pos < B.size() ? std::uint8_t(B[Pos]) : 0;
}

QString ModelText(const QString& Form, const QString& Element, const QString& Name)
{
    if (!KV61RK5_ModBusMap || !KV61RK5_ModBusMap->Lang) return QStringLiteral("Error");
    return KV61RK5_ModBusMap->Lang->LangReadStr(Form, Element, Name);
}

QString ProgText(const QString& SectionKey)
{
    // Unlike ModelText, which answers "Error" without a language table, this gives an empty
    // string, so the caller can put in a text of its own.
    return KVLib ? KVLib->LangStrFunc(SectionKey) : QString();
}

// Posted to the page to start the record reading from the event loop, once the reply handler that
// asked for it has returned.
class TReadRecordsEvent : public QEvent
{
public:
    TReadRecordsEvent() : QEvent(QEvent::Type(TfrmRK5_Ext_LogAlarmTable::cReadRecordsMessage)) {}
};

// The text of Value in the list type of the structure's item Name.
QString ListText(TMBTypeInfo* Types, const QString& Structur, const QString& Name, int Value)
{
    // The null string returned here and below matters: AlarmValue passes it on, and null there
    // leaves the column to the table's own decoding.
    if (!Types) return {};
    const TMBRegTypeStructure* item = Types->TypeStructurs()->GetItemByName(Name, Structur);
    if (!item || !item->MBRegTypeItem) return {};
    // The value is passed as a single byte, so list values above 255 would lose their upper bits.
    return item->MBRegTypeItem->DataToValue(TBytes(1, char(Value))).Srt;
}

} // namespace uKV61RK5_LogAlarmTable_impl

using namespace uKV61RK5_LogAlarmTable_impl;

// ---------------------------------------------------------------------------------------------------
// Readers

TdmRK5_BaseLogAlarmTable::TdmRK5_BaseLogAlarmTable(QObject* AOwner) : TdmKV61_LogAlarmTable(AOwner)
{
    setObjectName(QStringLiteral("dmRK5_BaseLogAlarmTable"));
    OneRequestPerReply = true;
    // AddRecords adds an offset that starts at 1 to this, so the size byte of the first record is
    // byte 4 of the frame.
    fRec_Start = 3;
    KV61RK5::SetAddrMapRules(*AddrMap);
}

void TdmRK5_BaseLogAlarmTable::Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon)
{
    TdmKV61_LogAlarmTable::Init(MBClient, MBTypeInfo, DBCon);
    // OnReadCustomData is looked up when the reply arrives, not here, so a page can set it for one
    // register read and clear it afterwards.
    DBLetter->OnReadAllRegs = [this](TMBLetter*) {
        if (OnReadCustomData) OnReadCustomData(this);
    };
}

TMBReg* TdmRK5_BaseLogAlarmTable::Reg(const QString& Name) const
{
    TMBReg* reg = nullptr;
    return DBLetter->Regs() && DBLetter->Regs()->TryGetRegByName(Name, reg) ? reg : nullptr;
}

TdmRK5_LogAlarmTable::TdmRK5_LogAlarmTable(QObject* AOwner) : TdmRK5_BaseLogAlarmTable(AOwner)
{
    setObjectName(QStringLiteral("dmRK5_LogAlarmTable"));
    fRec_Size = cAlarmRecSize;
}

void TdmRK5_LogAlarmTable::Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon)
{
    TdmRK5_BaseLogAlarmTable::Init(MBClient, MBTypeInfo, DBCon);
    // The name has to be in the list before the page calls FillRegs and looks the register up
    // through Reg. The test keeps a repeated Init from adding it twice.
    if (DBAutoFill->RegNameList()->IndexOf(QStringLiteral("CONFIG_KTN0")) < 0)
        DBAutoFill->RegNameList()->Add(QStringLiteral("CONFIG_KTN0"));
}

TdmRK5_LogEventTable::TdmRK5_LogEventTable(QObject* AOwner) : TdmRK5_BaseLogAlarmTable(AOwner)
{
    setObjectName(QStringLiteral("dmRK5_LogEventTable"));
    fRec_Size = cEventRecSize;
}

// ---------------------------------------------------------------------------------------------------
// Pages

TfrmKV_RK5_LogAlarmTable::TfrmKV_RK5_LogAlarmTable(QObject* AOwner) : TfrmKV61_LogAlarmTable(AOwner)
{
    setObjectName(QStringLiteral("frmKV_RK5_LogAlarmTable"));
}

TdmRK5_BaseLogAlarmTable* TfrmKV_RK5_LogAlarmTable::dmLogAlarmTable() const
{
    // The cast is unchecked. It relies on the extended page's constructor having put in a module
    // derived from TdmRK5_BaseLogAlarmTable, so a class passed as AdmLogClass must derive from it
    // too.
    return static_cast<TdmRK5_BaseLogAlarmTable*>(TfrmKV61_LogAlarmTable::dmLogAlarmTable());
}

TfrmRK5_Ext_LogAlarmTable::TfrmRK5_Ext_LogAlarmTable(QObject* AOwner,
                                                     const TdmKV61_LogAlarmTableClass& AdmLogClass)
    : TfrmKV_RK5_LogAlarmTable(AOwner)
{
    setObjectName(QStringLiteral("frmRK5_Ext_LogAlarmTable"));
    // The base made the family's module; this page reads with the model's.
    TdmLog* own = dmLog();
    // The new module goes in before the old one is deleted, so the page does not point at a
    // destroyed module in between.
    InitdmLog(AdmLogClass ? AdmLogClass(nullptr) : new TdmRK5_BaseLogAlarmTable(nullptr));
    delete own;
    // The count and capacity read as one text in the caption of the count line.
    lblCountValue->hide();
}

TfrmRK5_Ext_LogAlarmTable::~TfrmRK5_Ext_LogAlarmTable()
{
    // Replies still queued must not reach this page.
    TdmRK5_BaseLogAlarmTable* dm = dmLogAlarmTable();
    dm->OnBeforAddRecord = nullptr;
    dm->OnAfterAddRecord = nullptr;
    dm->OnChangeTotalCount = nullptr;
    dm->OnCountFailed = nullptr;
    dm->OnItemsEnded = nullptr;
    dm->OnReadFailed = nullptr;
    dm->OnReadCustomData = nullptr;
}

void TfrmRK5_Ext_LogAlarmTable::Init(TKV61RK5_Info* Info)
{
    if (!Info) throw Exception(QStringLiteral("TfrmRK5_Ext_LogAlarmTable.Init: no device object"));
    fInfoRK5 = Info;
    const QString spec = Info->Spec();
    // The seventh character of the spec counts only as a digit: "3ABCDE5" gives 5, while a shorter
    // spec or a letter in that place gives 0.
    fCode7 = spec.size() >= 7 && spec[6].isDigit() ? spec[6].digitValue() : 0;
    fThreePhaseSpec = spec.startsWith(u'3');
    InitWithDevice({Info->Client, Info->GetTypeInfo(), Info->ModBusMap(), spec, Info->Emul()});
    TdmRK5_BaseLogAlarmTable* dm = dmLogAlarmTable();
    TMBStructurDataSet* cds = dm->mbCDS;
    cds->SetOffsetsInBits(true);
    cds->SetHiFirst(true);
    cds->OnDataToValue = [this](TMBStructurDataSet*, TMBRegTypeStructure* Item, const TBytes& Data,
                                const TBytes& Rec, bool& Done) {
        TRegValue value;
        Done = false;
        try {
            value = OnLogDataToValue(Item, Data, Rec, Done);
        } catch (...) {
            // A value that fails to decode is shown as an error in its own cell. Done has to be
            // true here, otherwise the table would go on to decode the same bytes itself.
            value.Srt = QStringLiteral("<Error>");
            Done = true;
        }
        return value;
    };
    dm->OnBeforAddRecord = [this](QObject*, std::uint16_t, TBytes& Frame) {
        Guarded([&] { AddRecords(Frame); });
    };
    dm->OnAfterAddRecord = nullptr; // the reader asks the next record itself
    dm->OnChangeTotalCount = [this](QObject*, int Counts) { Guarded([&] { ChangeTotalCount(Counts); }); };
    dm->OnItemsEnded = [this](QObject*) { EndRead(); };
    dm->OnReadFailed = [this](QObject*) { ReadStopped(); };
    lblCountValue->hide();
    ShowCountText(CountText(0, 0));
}

QString TfrmRK5_Ext_LogAlarmTable::CountCaption() const
{
    return lblCountCaption ? lblCountCaption->text() : QString();
}

void TfrmRK5_Ext_LogAlarmTable::FirstActive()
{
    TfrmKV_RK5_LogAlarmTable::FirstActive();
    TdmRK5_BaseLogAlarmTable* dm = dmLogAlarmTable();
    TMBStructurDataSet* cds = dm->mbCDS;
    TMBTypeInfo* types = cds->MBTypeInfo();
    const QString structur = GetStructurName();
    for (const QString& name : {structur})
        dm->DBAutoFill->LoadStructurType(name, types, 0);
    // Set before the table is created from the structure, so that both text columns are defined
    // with room for 200 characters; their decoded texts are longer than the raw values.
    cds->OnAddFieldDef = [](TFieldDefs::TFieldDef& Def) {
        if (Def.Name == QLatin1String("NewValue") || Def.Name == QLatin1String("Code")) Def.Size = 200;
    };
    cds->SetStructurName(structur);
    cds->CreateMemTableByStructurName();
    if (!cds->Active()) cds->Open();
    OnAfterDataSetOpen(cds);
    HideLastEmptyCols();
    grd->verticalHeader()->setFixedWidth(40);
    grd->resizeColumnsToContents();
    dm->DBAutoFill->FillRegs();
    LoadHiddenColumnsFromStorage();
    ReadCount();
}

void TfrmRK5_Ext_LogAlarmTable::KVUpdate()
{
    TfrmKV_RK5_LogAlarmTable::KVUpdate();
    if (fInfoRK5 && !fInfoRK5->Emul() && !IsFirstActive()) ReadCount();
}

QString TfrmRK5_Ext_LogAlarmTable::CountText(int Real, int Max) const
{
    // A missing model text gives an empty result, which ShowCountText ignores, leaving the
    // previous caption in place. With a text of "{real} of {max}", 12 records and room for 500
    // give "12 of 500" after the prefix.
    QString text = ModelText(CountForm(), QStringLiteral("minmaxVal"),
                             QStringLiteral("strMinMax"));
    if (text.isEmpty()) return {};
    text.replace(QStringLiteral("{max}"), QString::number(Max))
        .replace(QStringLiteral("{real}"), QString::number(Real));
    const QString prefix = ModelText(QStringLiteral("LogAlarmTable"), QStringLiteral("recminmax"),
                                     QStringLiteral("strRecCount"));
    return prefix.isEmpty() ? QStringLiteral("-----") : prefix + text;
}

void TfrmRK5_Ext_LogAlarmTable::ShowCountText(const QString& Text)
{
    if (Text.isEmpty() || !lblCountCaption) return;
    // Kept without the limit note, so that ReadLogAlarmData can show the same count again with a
    // new note instead of adding one note to another.
    fCountText = Text;
    lblCountCaption->setText(fLimitText.isEmpty() ? Text : Text + QStringLiteral("  ") + fLimitText);
}

void TfrmRK5_Ext_LogAlarmTable::ReadCount()
{
    TdmRK5_BaseLogAlarmTable* dm = dmLogAlarmTable();
    if (!fInfoRK5) return;
    if (fInfoRK5->Emul()) {
        // The emulated relay keeps no records.
        dm->LogItemCount = 0;
        ChangeTotalCount(0);
        return;
    }
    if (fIsBusy || dm->WorkType() != KV61::lwtNone) return;
    // Set before the request, because the reply handler is what clears it. If the work type shows
    // that no request started, no reply will come, and the flag is taken back at once so that
    // later counts are not blocked.
    fIsBusy = true;
    dm->ReadLogCount(0);
    if (dm->WorkType() == KV61::lwtNone) fIsBusy = false; // nothing went out
}

void TfrmRK5_Ext_LogAlarmTable::ChangeTotalCount(int Counts)
{
    // One int carries both numbers, the record count in the low 16 bits and the capacity in the
    // high 16. For example, 0x01F4000C means 12 records out of 500.
    const int real = Counts & 0xFFFF;
    const int max = (Counts >> 16) & 0xFFFF;
    fLimitText.clear();
    ShowCountText(CountText(real, max));
    // Must be cleared before the branches below: the event page's PrepareLogAlarmData calls
    // ReadCount again, which returns at once while the page is busy.
    fIsBusy = false;
    fDataIdx = 0;
    // The read flag is tested first, so a count started by the preparing step leads to the records
    // and not back to preparing. With neither flag set the count is only displayed.
    if (fReadDataAfterCount)
        ReadLogAlarmData();
    else if (fPrepareDataAfterCount)
        PrepareLogAlarmData();
    else
        dmLogAlarmTable()->SetWorkType(KV61::lwtNone);
}

void TfrmRK5_Ext_LogAlarmTable::btnGetClick()
{
    // A count on its way carries the reading on; records on their way finish first.
    if (dmLogAlarmTable()->WorkType() == KV61::lwtReadItems) return;
    fReadDataAfterCount = false;
    fPrepareDataAfterCount = true;
    ReadCount();
}

bool TfrmRK5_Ext_LogAlarmTable::event(QEvent* Event)
{
    if (int(Event->type()) == cReadRecordsMessage) {
        Guarded([this] { ReadLogAlarmData(); });
        return true;
    }
    return TfrmKV_RK5_LogAlarmTable::event(Event);
}

void TfrmRK5_Ext_LogAlarmTable::ReadLogAlarmData()
{
    TdmRK5_BaseLogAlarmTable* dm = dmLogAlarmTable();
    fReadDataAfterCount = false;
    fPrepareDataAfterCount = false;
    // An empty log ends here, before the grid's updates are switched off, so EndRead is not needed
    // to switch them on again.
    if (dm->LogItemCount <= 0) {
        fIsBusy = false;
        dm->SetWorkType(KV61::lwtNone);
        return;
    }
    // Record 256 would go out as record 0: a longer log is read to its 255th record and says so.
    fToRead = std::min(dm->LogItemCount, cMaxRecords);
    fLimitText.clear();
    if (dm->LogItemCount > cMaxRecords) {
        QString limit = ProgText(QStringLiteral("MainProg\\LogRecordLimit"));
        if (limit.isEmpty()) limit = QStringLiteral("The first 255 of %d records were read");
        fLimitText = limit.contains(QLatin1String("%d"))
                         ? QString(limit).replace(QStringLiteral("%d"), QString::number(dm->LogItemCount))
                         : limit;
        ShowCountText(fCountText);
    }
    fDataIdx = 0;
    // The grid stays frozen while rows arrive and is released in EndRead, so each way out from
    // here on has to pass through EndRead.
    grd->setUpdatesEnabled(false);
    PBStart(fToRead);
    dm->ReadLogItems(0, fToRead, 0);
    if (dm->WorkType() == KV61::lwtNone) ReadStopped(); // nothing went out
}

void TfrmRK5_Ext_LogAlarmTable::AddRecords(const TBytes& Frame)
{
    TdmRK5_BaseLogAlarmTable* dm = dmLogAlarmTable();
    // Drops frames that come after the wanted number of records is reached, and replies to a
    // command other than the one this module sends.
    if (fDataIdx >= fToRead || Byte(Frame, 1) != dm->MBCommand()) return;
    const int recSize = dm->Rec_Size();
    const int recStart = dm->Rec_Start();
    const int length = Word(Frame, 2);
    // Nothing of the frame's CRC is record data.
    const int dataEnd = int(Frame.size()) - cCrcSize;
    // With 40-byte records and a length of 81, p takes the values 1 and 41, so the records begin
    // at frame bytes 4 and 44. The length comes from the frame itself, which is why dataEnd is
    // checked separately against the bytes really received.
    for (int p = 1; p < length && fDataIdx < fToRead; p += recSize) {
        const int at = recStart + p;
        if (at >= dataEnd) break;
        const int s = Byte(Frame, at);
        // A size byte of 0 marks a slot without a record; it is skipped and not counted towards
        // fToRead.
        if (s == 0) continue;
        // A record longer than the layout or than the frame's data is counted and shown as an error.
        const bool valid = s <= recSize && at + s <= dataEnd;
        // The buffer has the full record size whatever arrived, so fixed offsets stay inside it. A
        // shorter record leaves zeros behind it, and an invalid one stays all zero, so its size
        // byte no longer matches and AlarmValue is not used for it.
        TBytes rec(recSize, '\0');
        if (valid) std::copy_n(Frame.constData() + at, s, rec.data());
        AddRecord(rec, valid);
    }
}

void TfrmRK5_Ext_LogAlarmTable::AddRecord(TBytes Rec, bool Valid)
{
    TdmRK5_BaseLogAlarmTable* dm = dmLogAlarmTable();
    if (!dm->mbCDS->Active()) dm->mbCDS->Open();
    if (Valid) Handle_LogAlarmRec(Rec);
    Guarded([&] { dm->AddData(Rec); });
    // Counts invalid records as well as valid ones. The reading ends when this reaches fToRead, so
    // a bad record left out of the count would keep the page waiting.
    ++fDataIdx;
    PBInc();
    if (fDataIdx >= fToRead) EndRead();
}

// Reached from the last record, from the reader's end signal and from a failed reply, so it can
// run more than once for one reading and must stay repeatable. Clearing both flags keeps a later
// plain count from going on to read records.
void TfrmRK5_Ext_LogAlarmTable::EndRead()
{
    PBStop();
    grd->setUpdatesEnabled(true);
    grd->resizeColumnsToContents();
    dmLogAlarmTable()->SetWorkType(KV61::lwtNone);
    fReadDataAfterCount = false;
    fPrepareDataAfterCount = false;
    fIsBusy = false;
}

void TfrmRK5_Ext_LogAlarmTable::ReadStopped()
{
    // The client has reported the failed reply; the page only becomes free for the next reading.
    EndRead();
}

TRegValue TfrmRK5_Ext_LogAlarmTable::OnLogDataToValue(TMBRegTypeStructure* Item, const TBytes& Data,
                                                      const TBytes&, bool& Done)
{
    TRegValue value;
    Done = false;
    // Done tells the caller who decodes the column: false passes it on to the derived page or the
    // table, true makes the returned text final. Only the time stamp is settled at this level.
    if (!Item || Item->Name() != QLatin1String("DateTime")) return value;
    Done = true;
    const TDateTime dt = KV61::KV61_DateTimeToValue(Data);
    const QDateTime qdt = DateTimeToQDateTime(dt);
    value.Srt = dt == 0 || !qdt.isValid() ? QStringLiteral("<Error>")
                                          : qdt.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss.zzz"));
    return value;
}

// ---------------------------------------------------------------------------------------------------
// Alarm log

TfrmRK5_LogAlarmTable::TfrmRK5_LogAlarmTable(QObject* AOwner)
    : TfrmRK5_Ext_LogAlarmTable(AOwner, KV61LogAlarmTableClass<TdmRK5_LogAlarmTable>())
{
    setObjectName(QStringLiteral("frmLogAlarmTableRK5"));
}

void TfrmRK5_LogAlarmTable::Init(TKV61RK5_Info* Info)
{
    TfrmRK5_Ext_LogAlarmTable::Init(Info);
    TdmRK5_BaseLogAlarmTable* dm = dmLogAlarmTable();
    dm->DBAutoFill->FillRegs();
    // Reset first, so that a second Init with a device that does not need this register can't keep
    // the pointer from the one before.
    fKtn0_Reg = nullptr;
    // A device that needs the register but lacks it in the map stops here, since U0 would
    // otherwise be scaled with the wrong ratio without notice.
    if (Info->Need_KTN0()) {
        fKtn0_Reg = dm->Reg(QStringLiteral("CONFIG_KTN0"));
        if (!fKtn0_Reg) throw Exception(QStringLiteral("TfrmRK5_LogAlarmTable.Init: Ktn0_Reg not found"));
    }
}

void TfrmRK5_LogAlarmTable::Handle_LogAlarmRec(TBytes& Rec)
{
    // A short record's missing values read as "no value" (all ones) from the currents on.
    const int size = Byte(Rec, 0);
    if (size == cAlarmRecSize) return;
    constexpr int first = offsetof(TKV61_RK5_LogAlarmRec, w_Ia);
    const int last = std::min<int>(int(Rec.size()), first + (cAlarmRecSize - size));
    for (int i = first; i < last; ++i)
        Rec[i] = char(0xFF);
}

void TfrmRK5_LogAlarmTable::PrepareLogAlarmData()
{
    TdmRK5_BaseLogAlarmTable* dm = dmLogAlarmTable();
    dm->SetWorkType(KV61::lwtNone);
    auto readNow = [this](QObject*) {
        dmLogAlarmTable()->OnReadCustomData = nullptr;
        dmLogAlarmTable()->SetWorkType(KV61::lwtNone);
        // Posting instead of calling lets the register reply finish before the first record
        // request goes out.
        QCoreApplication::postEvent(this, new TReadRecordsEvent);
    };
    // Without the extra register there is nothing to fetch and the records are requested right
    // away. Otherwise they wait for the register reply, because the U0 column is calculated from
    // its value.
    if (!fKtn0_Reg) {
        readNow(dm);
        return;
    }
    dm->OnReadCustomData = readNow;
    dm->DBLetter->ReadAllRegs();
}

TRegValue TfrmRK5_LogAlarmTable::OnLogDataToValue(TMBRegTypeStructure* Item, const TBytes& Data,
                                                  const TBytes& Rec, bool& Done)
{
    TRegValue value = TfrmRK5_Ext_LogAlarmTable::OnLogDataToValue(Item, Data, Rec, Done);
    // Offsets are valid for full-size records only, so a record that states another size is left
    // to the table's own decoding.
    if (Done || !Item || Byte(Rec, 0) != cAlarmRecSize) return value;
    value.Srt = AlarmValue(Item->Name(), Rec);
    Done = !value.Srt.isNull();
    return value;
}

QString TfrmRK5_LogAlarmTable::AlarmValue(const QString& Name, const TBytes& Rec)
{
    auto w = [&Rec](std::size_t Offset) { return Word(Rec, int(Offset)); };
    using R = TKV61_RK5_LogAlarmRec;
    // These factors come from the record itself, so old records keep the ratios they were stored
    // with. A w_Ktt word of 2000 gives e = 20, and a w_Ia word of 15 is then shown as 300.00.
    const double e = w(offsetof(R, w_Ktt)) * 0.01;
    const double d = w(offsetof(R, w_Ktt0)) * (Code7() == 5 ? 0.01 : 0.001);
    const double n = w(offsetof(R, w_Ktn));
    // One byte holds three things: the low four bits select the ModeChar text, bit 4 the ModeU
    // text and bits 7 to 5 the letters A, B and C. For example, 0x93 means ModeChar 3, ModeU 1 and
    // damage "A".
    const int mode = Byte(Rec, offsetof(R, w_Mode));
    const int code = Byte(Rec, offsetof(R, Code));
    const auto fmt = [](const char* Pattern, double V) {
        return FormatFloat(QString::fromLatin1(Pattern), V);
    };

    static const QHash<QString, std::size_t> phase{
        {"Ia", offsetof(R, w_Ia)}, {"Ib", offsetof(R, w_Ib)}, {"Ic", offsetof(R, w_Ic)}};
    static const QHash<QString, std::size_t> line{{"Uab", offsetof(R, w_Uab)},
                                                  {"Ubc", offsetof(R, w_Ubc)},
                                                  {"Uca", offsetof(R, w_Uca)},
                                                  {"U2", offsetof(R, w_U2)}};
    static const QHash<QString, std::size_t> phaseU{
        {"Ua", offsetof(R, w_Ua)}, {"Ub", offsetof(R, w_Ub)}, {"Uc", offsetof(R, w_Uc)}};
    static const QHash<QString, std::size_t> angle{{"IaUbc", offsetof(R, w_IaUbc)},
                                                   {"IbUca", offsetof(R, w_IbUca)},
                                                   {"IcUab", offsetof(R, w_IcUab)},
                                                   {"I0_mcU0", offsetof(R, w_I0_mcU0)},
                                                   {"I0_ecU0", offsetof(R, w_I0_ecU0)}};

    if (phase.contains(Name)) return fmt("0.00", e * w(phase[Name]));
    if (Name == QLatin1String("I0_mc")) return fmt("0.000", d * w(offsetof(R, w_I0_mc)));
    if (Name == QLatin1String("I0_ec"))
        return fmt("0.000", (ThreePhaseSpec() ? e : d) * w(offsetof(R, w_I0_ec)));
    if (Name == QLatin1String("I2")) return fmt("0.00", e * w(offsetof(R, w_I2)));
    if (line.contains(Name)) return fmt("0.00", w(line[Name]) * 0.01 * n);
    if (Name == QLatin1String("U0")) {
        // Uses the register value when the device has that register, and otherwise the ratio
        // stored in the record. The register holds the present setting, not the one in force when
        // the record was made.
        const double ktn0 = fKtn0_Reg ? fKtn0_Reg->GetValueRe() : n;
        return fmt("0.00", w(offsetof(R, w_U0)) * 0.01 * ktn0);
    }
    // Phase voltages are shown only when bit 4 of the mode byte is set, the same bit that selects
    // the ModeU text; otherwise the cell gets a dash.
    if (phaseU.contains(Name))
        return (mode & 0x10) ? fmt("0.00", w(phaseU[Name]) * 0.01 * n) : QStringLiteral("-");
    if (angle.contains(Name)) {
        const int v = w(angle[Name]);
        // Both markers must be caught before the conversion below, which would show them as 720
        // and 810. Other words are signed tenths: 65286 becomes -250 and is shown as -25.
        if (v == cNoAngle) return QStringLiteral("-");
        if (v == cNoAngleNoCurrent) return QStringLiteral("--");
        return FloatToStr(std::int16_t(v) * 0.1);
    }
    if (Name == QLatin1String("I_Work")) {
        const int v = w(offsetof(R, w_Iwork));
        // The scale depends on the alarm code. A word of 1234 reads 123.40 for codes other than 5
        // and 6; for those two it reads 1.23 on a three-phase spec and 12.340 on others.
        if (code != 5 && code != 6) return fmt("0.00", v * 0.1);
        return ThreePhaseSpec() ? fmt("0.00", v * 0.001) : fmt("0.000", v * 0.01);
    }
    if (Name == QLatin1String("T_Work")) return fmt("0.00", w(offsetof(R, w_Twork)) * 0.01);
    if (Name == QLatin1String("T_Real")) return fmt("0.00", w(offsetof(R, w_TReal)) * 0.01);
    TMBTypeInfo* types = dmLogAlarmTable()->mbCDS->MBTypeInfo();
    if (Name == QLatin1String("ModeChar")) {
        const QString alarm = ListText(types, GetStructurName(), QStringLiteral("Code"), code);
        // The decision rests on the first word of the alarm's displayed text, not on its code. The
        // list below holds Cyrillic and Latin spellings, so a language table that words these
        // alarms differently turns the column into a dash.
        const QString kind = alarm.section(u' ', 0, 0);
        static const QStringList mtz{QStringLiteral("МТЗ"), QStringLiteral("ОБР"), QStringLiteral("MTZ"),
                                     QStringLiteral("OBR")};
        return mtz.contains(kind)
                   ? ListText(types, GetStructurName(), QStringLiteral("ModeChar"), mode & 0x0F)
                   : QStringLiteral("-");
    }
    if (Name == QLatin1String("ModeU"))
        return ListText(types, GetStructurName(), QStringLiteral("ModeU"), (mode >> 4) & 1);
    if (Name == QLatin1String("Analog_Damage")) {
        QString damage;
        if (mode & 0x80) damage += u'A';
        if (mode & 0x40) damage += u'B';
        if (mode & 0x20) damage += u'C';
        return damage;
    }
    return QString(); // null: the table's own decoding
}

// ---------------------------------------------------------------------------------------------------
// Event log

TfrmRK5_LogEventTable::TfrmRK5_LogEventTable(QObject* AOwner)
    : TfrmRK5_Ext_LogAlarmTable(AOwner, KV61LogAlarmTableClass<TdmRK5_LogEventTable>())
{
    setObjectName(QStringLiteral("frmLogEventTableRK5"));
}

void TfrmRK5_LogEventTable::Init(TKV61RK5_Info* Info)
{
    TfrmRK5_Ext_LogAlarmTable::Init(Info);
    dmLogAlarmTable()->SetOnAssignResultEvent(&TfrmRK5_LogEventTable::OnAssignResult);
}

// Setting the read flag makes ChangeTotalCount go to ReadLogAlarmData next time instead of back
// here, which keeps the two methods from calling each other without end.
void TfrmRK5_LogEventTable::PrepareLogAlarmData()
{
    // The records follow a second count.
    fReadDataAfterCount = true;
    fPrepareDataAfterCount = false;
    ReadCount();
}

TRegValue TfrmRK5_LogEventTable::OnLogDataToValue(TMBRegTypeStructure* Item, const TBytes& Data,
                                                  const TBytes& Rec, bool& Done)
{
    TRegValue value = TfrmRK5_Ext_LogAlarmTable::OnLogDataToValue(Item, Data, Rec, Done);
    if (Done) return value;
    // The shared event decoder sees only columns the base has not settled, and its result goes out
    // through Done, so columns it does not handle are still decoded by the table.
    Done = KV61::DecodeEventLogItem(dmLogAlarmTable(), Item, Data, Rec, value);
    return value;
}

void TfrmRK5_LogEventTable::OnAssignResult(const KV61::TEventAssignRec& Rec, QString& Res)
{
    KV61::CorrectEventAssignResult(Rec, Res);
}
