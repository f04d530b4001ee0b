/*
 * Reads the alarm journal into the table and completes each row with texts and computed values. A
 * read goes from btnGetClick to StartAskedRead, which waits for an idle client and asks for the
 * count; CountArrived then empties the table and requests the records, and Finish closes the read.
 * The hooks set in Init reshape a record before it is added and complete its row afterwards.
 * fGetAsked marks a read waiting for the line, fWantLog one waiting for its count, and fExpected
 * holds the records still to come, or -1. The model's Log settings choose which texts and
 * calculations apply.
 */
#include "ufrmKV610LNb_LogAlarmTable.h"

#include "uKV610LNb_CustomNameLst.h"
#include "uKV610Pattern_Model.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "KV610/KV610Forms/Log/udmKV610_LogAlarmTable.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "StdCtrls.h"
#include "TFDConnection.h"
#include "TField.h"
#include "TKVRegLable.h"
#include "TMBClient.h"
#include "TMBLib.h"
#include "TMBConnection.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uAdvProcs.h"
#include "uDBAutoFill.h"
#include "uKV610LNb_AlarmCalc.h"
#include "uMBLetters.h"
#include "uMBStructurDataSet.h"
#include "MBRegTypeItems.h"
#include "uAppErrorForm.h"

#include <QApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>

#include <algorithm>

namespace KV610LNbAlarmPage {

constexpr std::uint16_t cAlarmFile = 256;
// Texts of the family forms database.
constexpr int cWriteError = 100;
constexpr int cAccelerated = 686;
constexpr int cModeMTZ = 1281;
constexpr int cModeDZ = 1282;
constexpr int cOutOfZone = 1283;
constexpr int cCalcError = 1284;

QString Text(int Id)
{
    // Without the forms database the text is empty, so appending it to a code adds nothing.
    return DB_KV610_Connected() ? DB_KV610Forms->getLangValue(Id) : QString();
}

bool OnLine(const TMBClient* Client)
{
    return Client && Client->Connection() && !Client->Connection()->IsEmul();
}

std::function<void()>& BeepHook()
{
    // One hook serves all pages of this class, and it is created at the first call. While it is
    // empty, grdButtonClick uses the application's beep.
    static std::function<void()> hook;
    return hook;
}

// How long an asked read waits before it looks at the line again.
constexpr int cRetryMs = 100;

KV610LNbAlarm::TPhasor Phasor(const TMBStructurDataSet& Cds, const QString& Name)
{
    // The name is put between fixed parts: Ua reads Analog_Ua_Value and Analog_Ua_Angle. The
    // numbers come from the field info, not from the displayed text.
    const double modul = Cds.FieldInfoByName(QStringLiteral("Analog_%1_Value").arg(Name)).Value.R;
    const double angle = Cds.FieldInfoByName(QStringLiteral("Analog_%1_Angle").arg(Name)).Value.R;
    return {modul, angle};
}

} // namespace KV610LNbAlarmPage

TfrmKV610LNb_LogAlarmTable::TfrmKV610LNb_LogAlarmTable(QObject* AOwner, const TKV610PatternModel* Model)
    : TfrmKV610_LogAlarmTable(AOwner), fModel(Model ? *Model : KV610Pattern::ModelLNb())
{
    SetName(QStringLiteral("frmLogAlarmTable"));
    btnGet->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { btnGetClick(); }); }));
    fRetry = new QTimer(this);
    // One shot at a time: StartAskedRead starts the timer again whenever it finds the client still
    // busy.
    fRetry->setSingleShot(true);
    fRetry->setInterval(KV610LNbAlarmPage::cRetryMs);
    connect(fRetry, &QTimer::timeout, this, [this] { Guarded([this] { StartAskedRead(); }); });
}

TfrmKV610LNb_LogAlarmTable::~TfrmKV610LNb_LogAlarmTable()
{
    // The handler captures this page and its data module, so it has to be removed before they go.
    if (fClient) fClient->OnReadFile.Remove(this);
}

void TfrmKV610LNb_LogAlarmTable::Init(TKV610_RootInfo* Info)
{
    if (!Info) throw Exception(QStringLiteral("DevInfo not Assigned"));
    fDevInfo = Info;
    TdmKV610_LogAlarmTable* dm = dmLogAlarmTable();
    fClient = Info->GetClient();
    dm->Init(fClient, Info->GetMBTypeInfo(), Info->GetDevDBCon());
    // This one setting stands for the whole LNb way of working here: the OZ list, the bit order,
    // the data size and the loop factors below, and the computed values of each row.
    const bool lnb = fModel.Log.AlarmCalc;
    // An empty fast list: the model's codes name no acceleration field.
    QStringList lists;
    if (!fModel.Log.AlarmFastList.isEmpty()) lists << fModel.Log.AlarmFastList;
    if (!fModel.Log.AlarmStateList.isEmpty()) lists << fModel.Log.AlarmStateList;
    // The OZ list is added only when the model's own lists do not name it yet.
    if (lnb && !lists.contains(QStringLiteral("lstAlarmLog_OZ_RegBit"))) lists << QStringLiteral("lstAlarmLog_OZ_RegBit");
    LoadTableColumns(QStringLiteral("sAlarmLog"), QStringLiteral("sLog_Alg_Work"), lists, {}, {});
    TMBStructurDataSet* cds = dm->mbCDS;
    MoveComputedColumnsLast();
    // LNb: bit n of a flag item is bit n mod 8 of its n div 8-th byte, and the texts are long; W4 and W5
    // keep the data set's numbering and sizes. Flags read "1" or "0".
    if (lnb || fModel.Log.AlarmFlagsFromFirstByte) {
        // With this numbering bit 10 is bit 2 of byte 1, since 10 div 8 is 1 and 10 mod 8 is 2.
        cds->SetHiFirst(false);
        cds->SetDataSize(lnb ? 50 : fModel.Log.AlarmDataSize);
    }
    cds->SetBoolValAs10(true);
    cds->OnDataToValue = [](TMBStructurDataSet*, TMBRegTypeStructure* Item, const TBytes& Part, const TBytes&,
                            bool& Done) {
        TRegValue v;
        if (Item->Name() == QLatin1String("DateTime")) {
            v.Srt = KV610LNbAlarm::DateTimeText(Part);
            Done = true;
        } else if (Item->RegTypeName == QLatin1String("f20U")) {
            v.Srt = KV610LNbAlarm::F20UText(Part);
            Done = true;
        } else if (Item->Name() == QLatin1String("ItemNumber") && Part.size() >= 2) {
            // The number is stored high byte first and counts from zero, while the table counts
            // from one: bytes 01 02 give 258 and show as 259.
            v.Int = ((quint8(Part[0]) << 8) | quint8(Part[1])) + 1;
            v.Srt = QString::number(v.Int);
            Done = true;
        }
        return v;
    };
    dm->OnBeforAddRecord = [this](TdmKV610_LogAlarmTable*, std::uint16_t RecordNumber, TBytes& Data) {
        // Taken before Data is replaced: an empty result does not tell what was wrong with the
        // length, so the size on arrival chooses between the two messages below.
        const int size = int(Data.size());
        // The code byte's bit 7 is no part of the code (Y5).
        if (fModel.Log.AlarmCodeBit7Cleared && !Data.isEmpty()) Data[0] = char(std::uint8_t(Data[0]) & 0x7F);
        // The code is byte 0 before this call and byte 2 after it, where OnAfterAddRecord reads
        // it. The masking of bit 7 above therefore has to come first.
        Data = KV610LNbAlarm::RearrangeRecord(Data, RecordNumber, fModel.Log.AlarmRecordBytes, fModel.Log.AlarmDateAt);
        // A record the relay cut short is no journal entry.
        if (Data.isEmpty() && fModel.Log.AlarmSkipsShort)
            TfrmAppError::AddError(ErrorLine(QStringLiteral("OnBeforAddRecord"), KV610LNbAlarmPage::cWriteError,
                                             size < KV610LNbAlarm::RecordArrivalBytes(fModel.Log.AlarmRecordBytes)
                                                 ? QStringLiteral("record too short")
                                                 : QStringLiteral("record too long")));
    };
    dm->OnAfterAddRecord = [this](TdmKV610_LogAlarmTable*, std::uint16_t, TBytes& Data) {
        // A record shorter than three bytes gives -1, for which the lookups by code find neither a
        // name nor a field.
        const int code = Data.size() > 2 ? std::uint8_t(Data[2]) : -1;
        // Kept before the row is completed, because CalculateRow tests the raw distance bytes of
        // this very record.
        fLastRecord = Data;
        // CompleteRow calls CalculateRow itself, so it stands alone; the list-driven way needs the
        // separate call. Without AlarmCalc only the code's text is completed.
        if (Data.isEmpty()) {
            // Left out: only counted.
        } else if (fModel.Log.AlarmCalc && fModel.Log.AlarmStateList.isEmpty()) CompleteRow(code);
        else if (fModel.Log.AlarmCalc) {
            // The mode and acceleration fields the code names, then the computed values.
            CompleteRowByFastList(code);
            CalculateRow();
        } else CompleteRowByFastList(code);
        if (!Data.isEmpty() && fModel.Log.AlarmDamageTextId > 0) MarkDamage();
        // After Finish has set -1, a late record is still added but moves no bar and ends nothing.
        // During a read, records left out are counted too, or the count would not reach zero:
        // three expected go 2, 1, 0, and the third closes the read.
        if (fExpected < 0) return;
        PBInc();
        if (--fExpected == 0) Finish();
    };
    // The compensation factors of every group for the loop values (LNb), and the stages' user-defined names.
    TStrings* names = dm->DBAutoFill->RegNameList();
    if (lnb) {
        // As many groups as the model has (LNb 16, KV61-JR 4).
        const int groups = fModel.SettingsGroupCount > 0 ? fModel.SettingsGroupCount : 16;
        // Qt replaces only the numbered marker, so the bare percent sign stays for the name list
        // to expand. For 16 groups the tail becomes |1|16|2; CalculateRow later looks the factors
        // up by a two-digit group number.
        names->Add(QStringLiteral("UST_GRP%_ToAI_Common_KRe|1|%1|2").arg(groups));
        names->Add(QStringLiteral("UST_GRP%_ToAI_Common_KIm|1|%1|2").arg(groups));
    }
    const QStringList userNames =
        fModel.Log.UserNames.isEmpty() ? KV610Pattern::TfrmCustomNameLst::RegNames() : fModel.Log.UserNames;
    // The first two names are left out both here and in fUserNameRegs, so the two cover the same
    // registers.
    for (int i = 2; i < userNames.size(); ++i) names->Add(userNames[i]);
    fUserNameRegs = TMBLib::RegStrDynArDecode(userNames.mid(2), 0, QStringLiteral("%d"));
    dm->DBAutoFill->FillRegs();
    // The label also gets the counts that KVUpdate asks for between reads. Only a count awaited by
    // an asked read goes on to the records.
    lblCount->OnRegValue = [this](QObject*, const TMBReg& Reg, bool&) {
        if (fWantLog) CountArrived(Reg.GetValueInt());
    };
    // An error answer, or silence as handled below, ends a read still waiting for its count.
    // Otherwise the button would stay disabled.
    dm->DBLetter->OnExeptionAnswer = [this](TMBLetter*, std::uint8_t) {
        if (fWantLog) Finish();
    };
    dm->DBLetter->OnNoneAnswer = [this](TMBLetter*, std::uint8_t) {
        if (fWantLog) Finish();
    };
    // A failed journal reply empties the client's queue: the rest will not come, so the rows that did
    // arrive are shown and the bar goes.
    if (fClient)
        fClient->OnReadFile.Add(this, [this, dm](TMBClient*, TServerReply Reply, const TModbusFileRecordList&,
                                                 TLetterOwner Owner) {
            // The client serves other pages too, so only failures of this data module's requests
            // count. The test of fExpected lets the first failure end the read and ignores the
            // rest.
            if (Owner == static_cast<const void*>(dm) && Reply != srNormalReply && fExpected >= 0) Finish();
        });
}

void TfrmKV610LNb_LogAlarmTable::MoveComputedColumnsLast()
{
    // The computed columns have no bytes in the record and so come first in the structure; the
    // engineer reads the record's own values first.
    QHeaderView* header = grd ? grd->horizontalHeader() : nullptr;
    if (!header) return;
    const std::vector<TMBFieldInfo>& fields = dmLogAlarmTable()->mbCDS->FieldInfoAr();
    // The loop runs over logical columns, while moveSection wants current visual places, hence
    // visualIndex. With X and Y computed and A and B stored, X Y A B becomes Y A B X and then A B
    // X Y, so the computed columns keep their order among themselves.
    for (int i = 0; i < int(fields.size()) && i < header->count(); ++i)
        if (fields[std::size_t(i)].StructurItem && fields[std::size_t(i)].StructurItem->Offset < 0)
            header->moveSection(header->visualIndex(i), header->count() - 1);
}

void TfrmKV610LNb_LogAlarmTable::SortByList(const TMBRegTypeList& List)
{
    // The names are kept, not just applied, because Finish has to put the columns in this order
    // again after each read.
    fSortedFields.clear();
    const TTypeDictionary& items = List.Dictionary();
    for (int i = 0; i < items.Count(); ++i)
        fSortedFields << items.ValueFromIndex(i).trimmed();
    ApplySortedFields();
}

void TfrmKV610LNb_LogAlarmTable::ApplySortedFields()
{
    QHeaderView* header = grd ? grd->horizontalHeader() : nullptr;
    if (!header || fSortedFields.isEmpty()) return;
    const std::vector<TMBFieldInfo>& fields = dmLogAlarmTable()->mbCDS->FieldInfoAr();
    // Next free place from the left, used up only by a name that is found. For columns A B C D and
    // the list C, Z, A, column C goes to 0, Z is passed over and A goes to 1, which gives C A B D.
    int next = 0;
    for (const QString& name : std::as_const(fSortedFields)) {
        const auto at = std::find_if(fields.begin(), fields.end(),
                                     [&](const TMBFieldInfo& f) { return f.FieldName == name; });
        const int column = at == fields.end() ? -1 : int(at - fields.begin());
        if (column < 0 || column >= header->count()) continue;
        header->moveSection(header->visualIndex(column), next++);
    }
}

void TfrmKV610LNb_LogAlarmTable::grdButtonClick(int, int)
{
    if (!fModel.Log.AlarmCellButtonBeeps) return;
    if (KV610LNbAlarmPage::BeepHook()) KV610LNbAlarmPage::BeepHook()();
    else QApplication::beep();
}

void TfrmKV610LNb_LogAlarmTable::SetBeepHook(std::function<void()> Hook)
{
    KV610LNbAlarmPage::BeepHook() = std::move(Hook);
}

void TfrmKV610LNb_LogAlarmTable::KVUpdate()
{
    TfrmKV610_LogAlarmTable::KVUpdate();
    TdmKV610_LogAlarmTable* dm = dmLogAlarmTable();
    // Only the count between reads: a read of the journal keeps the line busy on its own. An asked read
    // waits until the client has nothing pending; the count alone may queue behind other requests.
    if (Reading() || !fClient) return;
    // The asked read requests the count itself, so no separate count is asked for here.
    if (fGetAsked) return StartAskedRead();
    // Without AlarmCalc the count is enough between reads. With it all registers are read, among
    // them the loop factors and the user-defined names that completing a row needs.
    if (!fModel.Log.AlarmCalc) dm->DBLetter->ReadRegsByName({QStringLiteral("Log_Alarm_Count")});
    else if (dm->DBLetter->Regs()->Count() > 0) dm->DBLetter->ReadAllRegs();
}

void TfrmKV610LNb_LogAlarmTable::btnGetClick()
{
    TdmKV610_LogAlarmTable* dm = dmLogAlarmTable();
    // A click is ignored while a read runs or waits. It is also ignored without a client or
    // registers, when no count could come to give the button back.
    if (Reading() || fGetAsked || !dm->DBLetter->Client() || dm->DBLetter->Regs()->Count() == 0) return;
    fGetAsked = true;
    btnGet->SetEnabled(false);
    StartAskedRead();
}

void TfrmKV610LNb_LogAlarmTable::StartAskedRead()
{
    TdmKV610_LogAlarmTable* dm = dmLogAlarmTable();
    // The button, the timer and KVUpdate all lead here. When KVUpdate has started the read first,
    // the timer's later shot finds fGetAsked cleared and does nothing.
    if (!fGetAsked || Reading()) return;
    TMBClient* client = dm->DBLetter->Client();
    if (!client) {
        // The client went while the read was waiting: the request is dropped and the button is
        // given back, since Finish will not run for it.
        fGetAsked = false;
        btnGet->SetEnabled(true);
        return;
    }
    // The names and the count must not queue behind another page's requests: the read waits.
    if (client->CountPendingTransactions() > 0) {
        fRetry->start();
        return;
    }
    fGetAsked = false;
    // Set before the request goes out, so that the count, an error answer or silence is taken as
    // belonging to this read.
    fWantLog = true;
    // W4 and W5: the stages' names for the code texts, then the count alone.
    if (!fModel.Log.AlarmCalc) dm->DBLetter->ReadRegsByName(fUserNameRegs + QStringList{QStringLiteral("Log_Alarm_Count")});
    else dm->DBLetter->ReadAllRegs();
}

void TfrmKV610LNb_LogAlarmTable::CountArrived(int Count)
{
    // Cleared first, so that the next count from an ordinary update does not start another read.
    fWantLog = false;
    TdmKV610_LogAlarmTable* dm = dmLogAlarmTable();
    // The old rows go only now, so a read whose count never arrives leaves the previous table in
    // place.
    EmptyDataSet(dm->mbCDS);
    // Has to be set before the records are requested, as each arrival counts it down; a negative
    // count is taken as none. For ten records the bar gets ten steps with AlarmCalc and nine
    // without.
    fExpected = std::max(0, Count);
    // W4 and W5 count the bar's steps from the first record's arrival.
    PBStart(fModel.Log.AlarmCalc ? fExpected : std::max(0, fExpected - 1));
    // With no records to come, or no serial line, no arrival would close the read, so it is
    // finished right after this call.
    dm->ReadLogItems(KV610LNbAlarmPage::cAlarmFile, fExpected, fModel.Log.AlarmRecordBytes);
    // File records go over a serial line only.
    if (fExpected == 0 || !KV610LNbAlarmPage::OnLine(fClient)) Finish();
}

// Common end of a read, whether the last record came, the journal was empty or the relay failed to
// answer. With -1 set, later records and failures cannot end the same read twice.
void TfrmKV610LNb_LogAlarmTable::Finish()
{
    fWantLog = false;
    fExpected = -1;
    PBStop();
    // The grid's model was reset with the rows: its columns come back in the structure's order.
    MoveComputedColumnsLast();
    // Has to follow the move of the computed columns: the listed fields go to the front, and a
    // computed one among them would otherwise be sent back to the end.
    ApplySortedFields();
    if (grd) grd->resizeColumnsToContents();
    btnGet->SetEnabled(true);
}

QString TfrmKV610LNb_LogAlarmTable::UserName(int Code) const
{
    // Two steps lead to the name: the type list gives the register that belongs to the code, and
    // that register's text is the name. A negative code, a code not listed, a missing database or
    // an unknown register gives an empty name, and the callers then leave the code's text as it
    // is.
    TFDConnection* db = fDevInfo ? fDevInfo->GetDevDBCon() : nullptr;
    if (Code < 0 || !db) return QString();
    const QString reg = db->ExecSQLScalar(QStringLiteral("SELECT Ru FROM TypeList WHERE ListName = 'sLog_Alg_Work' AND Value = ?"),
                                          {Code})
                            .toString();
    const TMBReg* r = reg.isEmpty() ? nullptr : dmLogAlarmTable()->DBLetter->Regs()->GetItemByName(reg);
    return r ? r->DataToStr().trimmed() : QString();
}

void TfrmKV610LNb_LogAlarmTable::CompleteRow(int CodeValue)
{
    using namespace KV610LNbAlarmPage;
    TMBStructurDataSet* cds = dmLogAlarmTable()->mbCDS;
    try {
        // The record just added is the last row, so that is the row to complete.
        cds->Last();
        cds->Edit();
        TField* code = cds->FindField(QStringLiteral("Code"));
        // A field the structure lacks reads as empty text, which is neither "1" nor "0", so no
        // mode text is added for it.
        auto flag = [cds](const char* Name) {
            const TField* f = cds->FindField(QLatin1String(Name));
            return f ? f->AsString() : QString();
        };
        if (code) {
            if (const QString name = UserName(CodeValue); !name.isEmpty())
                code->SetAsString(QStringLiteral("%1 (%2)").arg(code->AsString(), name));
            const QString oz = flag("Flags_OZ[0]");
            if (oz == QLatin1String("1")) code->SetAsString(code->AsString() + KV610LNbAlarmPage::Text(cModeMTZ));
            else if (oz == QLatin1String("0")) code->SetAsString(code->AsString() + KV610LNbAlarmPage::Text(cModeDZ));
            if (flag("Flags_Fast[0]") == QLatin1String("1")) code->SetAsString(code->AsString() + KV610LNbAlarmPage::Text(cAccelerated));
        }
        cds->Post();
    } catch (const Exception& e) {
        cds->Post();
        TfrmAppError::AddError(KV610LNbAlarmPage::Text(cWriteError) + QLatin1Char(' ') + e.Message());
    }
    // Runs even when the code's text failed, as the computed values do not depend on it.
    CalculateRow();
}

void TfrmKV610LNb_LogAlarmTable::CompleteRowByFastList(int CodeValue)
{
    using namespace KV610LNbAlarmPage;
    TMBStructurDataSet* cds = dmLogAlarmTable()->mbCDS;
    cds->Last();
    TField* code = cds->FindField(QStringLiteral("Code"));
    if (code) {
        // The code's text is followed by its stage's user-defined name.
        if (const QString name = UserName(CodeValue); !name.isEmpty()) {
            cds->Edit();
            code->SetAsString(QStringLiteral("%1 (%2)").arg(code->AsString(), name));
            cds->Post();
        }
    }
    try {
        if (!code) throw Exception(QStringLiteral("Code structure not assigned"));
        TFDConnection* db = fDevInfo ? fDevInfo->GetDevDBCon() : nullptr;
        // Finds the field that the given list names for this code. A negative code or one not in
        // the list gives null, and the caller then adds no text.
        const auto field = [&](const QString& List) -> const TField* {
            const QVariant name = db->ExecSQLScalar(
                QStringLiteral("SELECT Ru FROM TypeList WHERE ListName = ? AND Value = ?"), {List, CodeValue});
            return CodeValue < 0 || name.toString().isEmpty() ? nullptr : cds->FindField(name.toString());
        };
        // Each text has its own edit and post, so a failure cancels only that one and keeps those
        // already posted. The exception goes on to the outer handler, which reports it.
        const auto append = [&](int Text) {
            cds->Edit();
            try {
                code->SetAsString(code->AsString() + KV610LNbAlarmPage::Text(Text));
                cds->Post();
            } catch (const Exception&) {
                cds->Cancel();
                throw;
            }
        };
        // The mode field the code names: "1" the overcurrent, "0" the distance mode.
        if (db && !fModel.Log.AlarmStateList.isEmpty())
            if (const TField* state = field(fModel.Log.AlarmStateList)) {
                if (state->AsString() == QLatin1String("1")) append(cModeMTZ);
                else if (state->AsString() == QLatin1String("0")) append(cModeDZ);
            }
        // No fast list in the model is a normal case and ends quietly here. A list that is named
        // but has no entries in TypeList is reported as an error below.
        if (fModel.Log.AlarmFastList.isEmpty()) return;
        const QString listSql = QStringLiteral("SELECT Ru FROM TypeList WHERE ListName = ?");
        if (!db || !db->ExecSQLScalar(listSql, {fModel.Log.AlarmFastList}).isValid())
            throw Exception(QStringLiteral("TypeList '%1' not assigned").arg(fModel.Log.AlarmFastList));
        // The code names the bit that tells whether its stage operated accelerated.
        const QString bit = CodeValue < 0 ? QString()
                                          : db->ExecSQLScalar(listSql + QStringLiteral(" AND Value = ?"),
                                                              {fModel.Log.AlarmFastList, CodeValue})
                                                .toString();
        // A code without an entry in the fast list has no such bit, and its text stays without the
        // acceleration mark.
        const TField* fast = bit.isEmpty() ? nullptr : cds->FindField(bit);
        if (fast && fast->AsString() == QLatin1String("1")) append(cAccelerated);
    } catch (const Exception& e) {
        TfrmAppError::AddError(ErrorLine(QStringLiteral("OnAfterAddRecord"), cWriteError, e.Message()));
    }
}

void TfrmKV610LNb_LogAlarmTable::MarkDamage()
{
    // The damage byte means something only for the codes whose text names the earth-fault protection.
    TMBStructurDataSet* cds = dmLogAlarmTable()->mbCDS;
    cds->Last();
    const TField* code = cds->FindField(QStringLiteral("Code"));
    TField* damage = cds->FindField(QStringLiteral("Damage"));
    // The test looks at the code's text, not its number: when it contains the model's earth-fault
    // text the damage value stays, otherwise a dash replaces it.
    if (!code || !damage || code->AsString().contains(KV610LNbAlarmPage::Text(fModel.Log.AlarmDamageTextId))) return;
    cds->Edit();
    try {
        damage->SetAsString(QStringLiteral("-"));
        cds->Post();
    } catch (const Exception& e) {
        cds->Cancel();
        TfrmAppError::AddError(ErrorLine(QStringLiteral("OnAfterAddRecord"), KV610LNbAlarmPage::cWriteError, e.Message()));
    }
}

QString TfrmKV610LNb_LogAlarmTable::ErrorLine(const QString& Step, int TextId, const QString& Message) const
{
    // Three forms in order of precedence: a pair of fixed texts, the second for calculation errors
    // and the first for the others; then a prefix that takes the step's name; then the database
    // text with a space.
    const QStringList& texts = fModel.Log.AlarmErrorTexts;
    if (texts.size() == 2) return texts[TextId == KV610LNbAlarmPage::cCalcError ? 1 : 0] + Message;
    const QString& prefix = fModel.Log.AlarmErrorPrefix;
    return prefix.isEmpty() ? KV610LNbAlarmPage::Text(TextId) + QLatin1Char(' ') + Message
                            : prefix.arg(Step) + Message;
}

void TfrmKV610LNb_LogAlarmTable::CalculateRow()
{
    using namespace KV610LNbAlarmPage;
    TMBStructurDataSet* cds = dmLogAlarmTable()->mbCDS;
    try {
        KV610LNbAlarm::TInput in;
        in.Ua = Phasor(*cds, QStringLiteral("Ua"));
        in.Ub = Phasor(*cds, QStringLiteral("Ub"));
        in.Uc = Phasor(*cds, QStringLiteral("Uc"));
        in.Ia = Phasor(*cds, QStringLiteral("Ia"));
        in.Ib = Phasor(*cds, QStringLiteral("Ib"));
        in.Ic = Phasor(*cds, QStringLiteral("Ic"));
        in.I0 = Phasor(*cds, QStringLiteral("3Io"));
        in.U0 = Phasor(*cds, QStringLiteral("3Uo"));
        const int group = cds->FieldInfoByName(QStringLiteral("UstGroup")).Value.Int;
        TMBRegs* regs = dmLogAlarmTable()->DBLetter->Regs();
        // The group is written with two digits, so group 3 looks for UST_GRP03_ToAI_Common_KRe. K0
        // is assigned only when both factors are found; otherwise it stays as TInput made it.
        TMBReg* kre = nullptr;
        TMBReg* kim = nullptr;
        if (regs->TryGetRegByName(QStringLiteral("UST_GRP%1_ToAI_Common_KRe").arg(group, 2, 10, QLatin1Char('0')), kre)
            && regs->TryGetRegByName(QStringLiteral("UST_GRP%1_ToAI_Common_KIm").arg(group, 2, 10, QLatin1Char('0')), kim))
            in.K0 = std::pair{kre->GetValueRe(), kim->GetValueRe()};
        cds->Last();
        cds->Edit();
        // A computed value whose field is not in the data set is passed over.
        for (const KV610LNbAlarm::TCalcField& f : KV610LNbAlarm::CalculateValues(in))
            if (TField* field = cds->FindField(f.Name)) field->SetAsString(f.Text);
        TField* lkz = cds->FindField(QStringLiteral("Analog_Lkz"));
        const TMBFieldInfo lkzInfo = cds->FieldInfoByName(QStringLiteral("Analog_Lkz"));
        // The relay writes FF FE for a distance beyond its range: the raw bytes tell, not the scaled value.
        const int at = lkzInfo.StructurItem ? lkzInfo.StructurItem->Offset : -1;
        // Either sign is enough: the value is 0xFFFE, or the two bytes at the field's offset are
        // FF and FE. The offset counts in the rearranged record, which is what fLastRecord holds.
        // A field without bytes has a negative offset, and a record that ends before the second
        // byte fails the size test.
        const bool beyond = lkzInfo.Value.Int == 0xFFFE
                            || (at >= 0 && at + 1 < fLastRecord.size() && quint8(fLastRecord[at]) == 0xFF
                                && quint8(fLastRecord[at + 1]) == 0xFE);
        // Written after the computed values, so this text is the one that stays in the cell.
        if (lkz && beyond)
            lkz->SetAsString(fModel.Log.AlarmLkzOverText.isEmpty() ? KV610LNbAlarmPage::Text(cOutOfZone)
                                                                   : fModel.Log.AlarmLkzOverText);
        cds->Post();
    } catch (const Exception& e) {
        cds->Post();
        TfrmAppError::AddError(ErrorLine(QStringLiteral("CalculateValues"), cCalcError, e.Message()));
    }
}

void KV610JournalHeaders(TKV610_RootInfo* Info, TStrings* Lines, const QStringList& Captions)
{
    if (!Lines || !Info) return;
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss dd.MM.yyyy"));
    const QString values[] = {time, Info->DeviceName(), Info->Spec(), Info->Serial(), Info->SubStation(), Info->Fider()};
    // The default captions are texts 94 to 99 in the order of the values, so text 94 belongs to
    // the time and 99 to Fider. A caption list is used only when it has exactly six entries; any
    // other length falls back to the database texts for all lines.
    for (int i = 0; i < 6; ++i) {
        const QString caption = Captions.size() == 6 ? Captions[i] : KV610LNbAlarmPage::Text(94 + i);
        Lines->Add(caption + QStringLiteral(" : ") + values[i]);
    }
}

void TfrmKV610LNb_LogAlarmTable::OnNeedHeders(TStrings* Lines)
{
    KV610JournalHeaders(fDevInfo, Lines, fModel.Log.AlarmHeaderCaptions);
}
