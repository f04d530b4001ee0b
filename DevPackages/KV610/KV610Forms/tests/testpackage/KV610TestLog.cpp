/*
 * Reads a device's alarm journal, event journal and oscillograms. Both journals run one cycle:
 * ReadLog requests the count register, CountArrived empties the table and requests that many
 * records, RecordAdded counts them down and Finish returns the page to idle. fWantLog marks the
 * wait for the count, fExpected the records still due, -1 when idle. The oscillogram page lists
 * the stored records after its count arrives; SaveOscil then collects sample points, and the last
 * one starts WriteComtrade. Results come through callbacks, so state is set before each request.
 */
#include "KV610TestLog.h"

#include "ComCtrls.h"
#include "Events.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "KV610/KV610Forms/Log/udmKV610_LogAlarmTable.h"
#include "KV610/KV610Forms/Log/udmLogEventTable.h"
#include "KV610/KV610Forms/Osc/UChannelValueGen.h"
#include "KV610/KV610Forms/Osc/uKV610_OscilRead.h"
#include "KV610TestComtrade.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "StdCtrls.h"
#include "TField.h"
#include "TKVGrid.h"
#include "TKVRegLable.h"
#include "TMBClient.h"
#include "TMBConnection.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "TStrings.h"
#include "uAdvProcs.h"
#include "uKVPaths.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uMBLetters.h"
#include "uMBStructurDataSet.h"

#include <QDir>
#include <QProgressBar>
#include <QTreeWidget>

namespace {

constexpr std::uint16_t kAlarmFile = 256;
constexpr int kAlarmRecordBytes = 100;
constexpr std::uint16_t kEventFile = 768;
constexpr int kOscilInfoFile = 512;
// The data file number is this plus the grid index: the third oscillogram, index 2, is read from
// file 515.
constexpr std::uint16_t kOscilFirstDataFile = 513;

// File records go over a serial line only: on an emulated client nothing was sent, so nothing comes.
bool OnLine(const TMBClient* Client)
{
    return Client && Client->Connection() && !Client->Connection()->IsEmul();
}

} // namespace

// --- alarm journal ---

TfrmKV610Test_Alarms::TfrmKV610Test_Alarms(QObject* AOwner) : TfrmKV610_LogAlarmTable(AOwner)
{
    SetName(QStringLiteral("frmLogAlarm"));
    btnGet->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { ReadLog(); }); }));
}

TfrmKV610Test_Alarms::~TfrmKV610Test_Alarms()
{
    // The handler added in Init captures this page, so it must not outlive it. fClient is a
    // QPointer and is null if the client was destroyed first.
    if (fClient) fClient->OnReadFile.Remove(this);
}

void TfrmKV610Test_Alarms::Init(TKV610_RootInfo* Info)
{
    if (!Info) return;
    TdmKV610_LogAlarmTable* dm = dmLogAlarmTable();
    fClient = Info->GetClient();
    dm->Init(fClient, Info->GetMBTypeInfo(), Info->GetDevDBCon());
    LoadTableColumns(QStringLiteral("sAlarmLog"), QString(), {QStringLiteral("ALARM_CODES")}, {}, {});
    // The count arrives here after a plain refresh as well as after ReadLog; fWantLog tells them
    // apart, so a refresh does not start reading the journal.
    lblCount->OnRegValue = [this](QObject*, const TMBReg& Reg, bool&) {
        if (fWantLog) CountArrived(Reg.GetValueInt());
    };
    dm->OnAfterAddRecord = [this](TdmKV610_LogAlarmTable*, std::uint16_t, TBytes&) { RecordAdded(); };
    // A count that does not come ends the read before it began.
    dm->DBLetter->OnExeptionAnswer = [this](TMBLetter*, std::uint8_t) {
        if (fWantLog) Finish();
    };
    dm->DBLetter->OnNoneAnswer = [this](TMBLetter*, std::uint8_t) {
        if (fWantLog) Finish();
    };
    // A failed journal reply also empties the client's queue: the rest of the journal will not come.
    if (fClient)
        fClient->OnReadFile.Add(this, [this, dm](TMBClient*, TServerReply Reply, const TModbusFileRecordList&,
                                                 TLetterOwner Owner) {
            // OnReadFile belongs to the client and reports other readers' replies too, so the
            // owner is compared with this page's data module. The fExpected test ignores a failure
            // that comes when no journal is being read.
            if (Owner == static_cast<const void*>(dm) && Reply != srNormalReply && fExpected >= 0) Finish();
        });
}

void TfrmKV610Test_Alarms::KVUpdate()
{
    TfrmKV610_LogAlarmTable::KVUpdate();
    TdmKV610_LogAlarmTable* dm = dmLogAlarmTable();
    // No refresh while a read runs: the count is then already requested or already used.
    if (!Reading() && dm->DBLetter->Client() && dm->DBLetter->Regs()->Count() > 0)
        dm->DBLetter->ReadAllRegs();
}

void TfrmKV610Test_Alarms::ReadLog()
{
    TdmKV610_LogAlarmTable* dm = dmLogAlarmTable();
    // A second click during a read is ignored, and without a client or a count register no reply
    // could ever end the read.
    if (Reading() || !dm->DBLetter->Client() || dm->DBLetter->Regs()->Count() == 0) return;
    // Set before the request, so that a count delivered from within the call would still start the
    // journal.
    fWantLog = true;
    btnGet->SetEnabled(false);
    dm->DBLetter->ReadAllRegs();
}

void TfrmKV610Test_Alarms::CountArrived(int Count)
{
    fWantLog = false;
    TdmKV610_LogAlarmTable* dm = dmLogAlarmTable();
    // The old records go only now, when the count has come; a failed count request leaves the
    // previous journal on screen.
    EmptyDataSet(dm->mbCDS);
    // A negative count is taken as 0. The value has to be set before ReadLogItems, because
    // RecordAdded ignores records while it is below 0.
    fExpected = std::max(0, Count);
    PBStart(fExpected);
    dm->ReadLogItems(kAlarmFile, fExpected, kAlarmRecordBytes);
    // With no records to come RecordAdded would never close the read, so it is closed here. With a
    // count of 3 on a live line, RecordAdded takes fExpected through 2 and 1 to 0 and calls Finish
    // itself.
    if (fExpected == 0 || !OnLine(fClient)) Finish();
}

void TfrmKV610Test_Alarms::RecordAdded()
{
    // A record that comes after Finish is not counted; otherwise fExpected would run below -1.
    if (fExpected < 0) return;
    PBInc();
    if (--fExpected == 0) Finish();
}

// The one way back to idle, for success, failure and an empty journal alike. A second call does no
// harm, since it sets the same values again.
void TfrmKV610Test_Alarms::Finish()
{
    fWantLog = false;
    fExpected = -1;
    PBStop();
    btnGet->SetEnabled(true);
}

// --- event journal ---

TfrmKV610Test_Events::TfrmKV610Test_Events(QObject* AOwner) : TfrmKV610_LogEventTable(AOwner)
{
    SetName(QStringLiteral("frmLogIvent"));
    btnGet->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { ReadLog(); }); }));
}

TfrmKV610Test_Events::~TfrmKV610Test_Events()
{
    if (fClient) fClient->OnReadFile.Remove(this);
}

void TfrmKV610Test_Events::ColumnCreate()
{
    tree->setColumnCount(3);
    tree->setHeaderLabels({QStringLiteral("Событие"), QStringLiteral("До"), QStringLiteral("После")});
}

void TfrmKV610Test_Events::Init(TKV610_RootInfo* Info)
{
    // The base's Init without arguments; it runs even when Info is null, and the device part below
    // is then skipped.
    Init();
    if (!Info) return;
    TdmLogEventTable* dm = dmLogEventTable;
    fClient = Info->GetClient();
    dm->Init(fClient, Info->GetMBTypeInfo(), Info->GetDevDBCon());
    dm->DBAutoFill->LoadStructurType(QStringLiteral("sEventLog"), Info->GetMBTypeInfo(), 0);
    dm->CreateLogTable();
    // Here the dataset itself reports each added record, and RecordAdded builds the tree node from
    // its fields.
    dm->mbCDS->OnAfterAddData = [this](TMBStructurDataSet*, const TBytes&) { RecordAdded(); };
    // The name has to be listed before FillRegs; with no registers in DBLetter both ReadLog and
    // KVUpdate would return without asking for anything.
    dm->DBAutoFill->RegNameList()->Add(QStringLiteral("Log_Event_Count"));
    dm->DBAutoFill->FillRegs();
    lblCount->SetRegName(QStringLiteral("Log_Event_Count"));
    lblCount->OnRegValue = [this](QObject* Sender, const TMBReg& Reg, bool& IsChange) {
        // This lambda takes the label's handler slot, so the base's handler is called from it to
        // keep its effect.
        lblCountRegValue(Sender, Reg, IsChange);
        if (fWantLog) CountArrived(Reg.GetValueInt());
    };
    dm->DBLetter->OnExeptionAnswer = [this](TMBLetter*, std::uint8_t) {
        if (fWantLog) Finish();
    };
    dm->DBLetter->OnNoneAnswer = [this](TMBLetter*, std::uint8_t) {
        if (fWantLog) Finish();
    };
    if (fClient)
        fClient->OnReadFile.Add(this, [this, dm](TMBClient*, TServerReply Reply, const TModbusFileRecordList&,
                                                 TLetterOwner Owner) {
            if (Owner == static_cast<const void*>(dm) && Reply != srNormalReply && fExpected >= 0) Finish();
        });
}

void TfrmKV610Test_Events::KVUpdate()
{
    TfrmKV610_LogEventTable::KVUpdate();
    TdmLogEventTable* dm = dmLogEventTable;
    if (!Reading() && dm->DBLetter->Client() && dm->DBLetter->Regs()->Count() > 0)
        dm->DBLetter->ReadAllRegs();
}

void TfrmKV610Test_Events::ReadLog()
{
    TdmLogEventTable* dm = dmLogEventTable;
    // The same conditions as in the alarm journal: one read at a time, and only with a client and
    // a count register to answer.
    if (Reading() || !dm->DBLetter->Client() || dm->DBLetter->Regs()->Count() == 0) return;
    fWantLog = true;
    btnGet->SetEnabled(false);
    dm->DBLetter->ReadAllRegs();
}

void TfrmKV610Test_Events::CountArrived(int Count)
{
    fWantLog = false;
    TdmLogEventTable* dm = dmLogEventTable;
    EmptyDataSet(dm->mbCDS);
    EmptyDataSet(dm->cdsAdition);
    // The tree mirrors the dataset and is emptied with it; otherwise the new records would be
    // added below those of the last read.
    tree->clear();
    fExpected = std::max(0, Count);
    // At least 1, because QProgressBar shows a busy indicator for the range 0 to 0.
    pb->setRange(0, std::max(1, fExpected));
    pb->setValue(0);
    pnlPB->show();
    dm->ReadLogItems(kEventFile, fExpected);
    // An empty journal or an emulated client delivers no record that could end the read.
    if (fExpected == 0 || !OnLine(fClient)) Finish();
}

void TfrmKV610Test_Events::RecordAdded()
{
    if (fExpected < 0) return;
    TMBStructurDataSet* cds = dmLogEventTable->mbCDS;
    // A field the structure does not have gives an empty text instead of an error.
    const auto text = [cds](const char* Field) {
        TField* field = cds->FindField(QLatin1String(Field));
        return field ? field->AsString() : QString();
    };
    // The model's records carry no time of their own.
    auto* top = new QTreeWidgetItem(
        tree, {QString::asprintf("%.3d. (%s) - %s", cds->FieldByName(QStringLiteral("Item"))->AsInteger(),
                                 "-", qUtf8Printable(text("Code")))});
    auto* values = new QTreeWidgetItem(top, {QStringLiteral("Значения")});
    new QTreeWidgetItem(values, {QStringLiteral("Значение"), text("Befor"), text("After")});
    pb->setValue(pb->value() + 1);
    if (--fExpected == 0) Finish();
}

void TfrmKV610Test_Events::Finish()
{
    fWantLog = false;
    fExpected = -1;
    // Sorting waits until the read is over; after a failure the records that did arrive are sorted
    // and stay visible.
    SortTree();
    pnlPB->hide();
    btnGet->SetEnabled(true);
}

// --- journal page ---

TfrmKV610Test_Log::TfrmKV610Test_Log(QObject* AOwner) : TfrmKV610_pgcLog(AOwner)
{
    SetName(QStringLiteral("frmLog"));
}

void TfrmKV610Test_Log::Init(TKV610_RootInfo* Info)
{
    TfrmKV610_pgcLog::Init(Info);
    // The pages are passed Info unchecked, since the Init of each copes with null by skipping its
    // device part.
    frmAlarms = new TfrmKV610Test_Alarms(this);
    frmAlarms->SetParent(tsLogAlarmTable);
    frmAlarms->SetAlign(alClient);
    frmAlarms->Init(Info);
    frmEvents = new TfrmKV610Test_Events(this);
    frmEvents->SetParent(tsLogEventTable);
    frmEvents->SetAlign(alClient);
    frmEvents->Init(Info);
    pgc->SetActivePage(tsLogAlarmTable);
}

// --- oscillograms ---

TfrmKV610Test_Osc::TfrmKV610Test_Osc(QObject* AOwner)
    : TfrmKV610_OscilRead(AOwner), dmCount(new Tdm(this)), dmRatios(new Tdm(this))
{
    SetName(QStringLiteral("frmOsc"));
    grd->SetTypyInfoName(QStringLiteral("sOscilInfo"));
    // The grid's row number includes the fixed rows: with one fixed row, grid row 1 is index 0. A
    // selection inside the fixed rows gives a negative index, which SaveOscil rejects.
    btnSave->SetOnClick(
        TNotifyEvent([this](QObject*) { Guarded([this] { SaveOscil(grd->Row() - grd->FixedRows()); }); }));
}

void TfrmKV610Test_Osc::Init(TKV610_RootInfo* Info)
{
    TfrmKV610_OscilRead::Init(Info);
    if (!Info) return;
    dmCount->Init(Info->GetClient(), Info->GetMBTypeInfo(), Info->GetDevDBCon());
    dmCount->DBAutoFill->RegNameList()->Add(QStringLiteral("Oscil_Count"));
    dmCount->DBAutoFill->FillRegs();
    dmCount->DBLetter->OnReadAllRegs = [this](TMBLetter*) { CountArrived(); };
    dmRatios->Init(Info->GetClient(), Info->GetMBTypeInfo(), Info->GetDevDBCon());
    // The registers the channel rules can use; any other name looked up in WriteComtrade yields 0.
    for (const char* name : {"UST_KTT", "UST_KTN", "Scheme_N"})
        dmRatios->DBAutoFill->RegNameList()->Add(QString::fromLatin1(name));
    dmRatios->DBAutoFill->FillRegs();
    // Created only when there is a device, so the other methods test Reader for null before using
    // it.
    Reader = new TOscilRead(this);
    Reader->SetClient(Info->GetClient());
    Reader->FileIDInfo = kOscilInfoFile;
    Reader->PointsPerCycle = PointsPerCycle();
    // The record goes to Infos and to the grid together, so that a data row and its index in Infos
    // stay in step.
    Reader->OnInfo = [this](TOscilRead*, const TMBRegTypeStructureArray&, std::uint16_t, const TBytes& Data,
                            bool) {
        Infos << Data;
        grd->AddData(Data);
    };
    // Runs once a sample point. Saved is set before the files are written: it says that the points
    // are complete, not that the pair is on disk.
    Reader->OnData = [this](TOscilRead*, const TMBRegTypeStructureArray&, std::uint16_t, std::uint16_t,
                            const TBytes& Data, bool LastItem) {
        Points << TBytes(Data); // the reader reuses its buffer
        if (Reader->PointsPerCycle > 0) pbWait->setValue(int(Points.size()));
        if (!LastItem) return;
        Saved = true;
        ProgBarReset();
        Guarded([this] { WriteComtrade(); });
    };
    // After a failed reply Saved stays false and both paths stay empty, as SaveOscil left them;
    // the points received so far remain in Points.
    Reader->OnExcept = [this](TOscilRead*, TServerReply) { ProgBarReset(); };
}

void TfrmKV610Test_Osc::FirstActive()
{
    TfrmKV610_OscilRead::FirstActive();
    if (!fDevInfo || !Reader) return;
    TMBTypeInfo* types = fDevInfo->GetMBTypeInfo();
    dmCount->DBAutoFill->LoadStructurType(QStringLiteral("sOscilInfo"), types, 0);
    dmCount->DBAutoFill->LoadStructurType(QStringLiteral("sOscill"), types, 0);
    // Until these two arrays are filled, CountArrived and SaveOscil return at once, so no
    // oscillogram is requested before the page was first shown.
    Reader->StructureInfoAr = types->TypeStructurs()->ItemsByStructurName(QStringLiteral("sOscilInfo"));
    Reader->StructureDataAr = types->TypeStructurs()->ItemsByStructurName(QStringLiteral("sOscill"));
    OscilInit(types);
}

void TfrmKV610Test_Osc::KVUpdate()
{
    TfrmKV610_OscilRead::KVUpdate();
    if (dmCount->DBLetter->Client() && dmCount->DBLetter->Regs()->Count() > 0)
        dmCount->DBLetter->ReadAllRegs();
}

void TfrmKV610Test_Osc::CountArrived()
{
    TMBReg* count = dmCount->DBLetter->Regs()->GetItemByName(QStringLiteral("Oscil_Count"));
    if (!count || !Reader || Reader->StructureInfoAr.isEmpty()) return;
    // Both are emptied before the new request, or OnInfo would add the same records a second time.
    Infos.clear();
    grd->ClearGridData();
    // GetInfo takes an 8-bit count: 300 is cut to 255, where a bare cast would wrap it to 44.
    Reader->GetInfo(std::uint8_t(std::clamp(int(count->GetValueInt()), 0, 255)));
}

void TfrmKV610Test_Osc::SaveOscil(int Index)
{
    // An invalid index returns before anything is cleared, so the result of the previous save is
    // kept.
    if (!Reader || Index < 0 || Index >= Infos.size() || Reader->StructureDataAr.isEmpty()) return;
    const TBytes& info = Infos[Index];
    // The information record's second word: the oscillogram's periods, one data record each.
    const int periods = info.size() >= 4 ? (quint8(info[2]) << 8 | quint8(info[3])) : 0;
    // Cleared before the check for zero periods, so that an empty oscillogram does not show the
    // points or paths of the one before.
    Points.clear();
    Saved = false;
    SavedSource.clear();
    SavedDerived.clear();
    fSaving = Index;
    if (periods <= 0) return;
    // The ratios and the scheme go out first: they have arrived when the last point has.
    if (dmRatios->DBLetter->Client() && dmRatios->DBLetter->Regs()->Count() > 0) dmRatios->DBLetter->ReadAllRegs();
    // The bar counts points: 20 periods of 24 points give a range of 480. If PointsPerCycle is 0
    // the range is the number of periods and OnData does not move the bar.
    pbWait->setRange(0, periods * std::max(1, Reader->PointsPerCycle));
    pbWait->setValue(0);
    pnlWait->show();
    Reader->GetData(std::uint16_t(kOscilFirstDataFile + Index), std::uint16_t(periods));
    // On an emulated client no last point will come to take the wait panel down.
    if (!OnLine(Reader->Client())) ProgBarReset();
}

void TfrmKV610Test_Osc::WriteComtrade()
{
    using namespace KV610TestComtrade;
    if (!fDevInfo || fSaving < 0) return;
    const QString dir = TKVPaths::DataDir() + QStringLiteral("/Oscil");
    QDir().mkpath(dir);
    // Numbered from 1 as the user counts: index 2 of device D gives the base name D_3. Saving the
    // same one again uses the same name.
    const QString base = dir + QStringLiteral("/%1_%2").arg(TKVPaths::SafeFileNamePart(fDevInfo->DeviceName())).arg(fSaving + 1);
    TStringList dat, cfg;
    // The data lines come first, because the configuration needs their number: DatLines drops
    // short points, so 480 points with one short give 479.
    dat.AddStrings(DatLines(Points));
    cfg.AddStrings(CfgLines(fDevInfo->DeviceName(), QString::number(fSaving + 1), dat.Count(),
                            QDateTime::currentDateTime()));
    if (!WriteLines(base + QStringLiteral(".cfg"), cfg.ToStringList()) ||
        !WriteLines(base + QStringLiteral(".dat"), dat.ToStringList()))
        throw Exception(QStringLiteral("Cannot write ") + base);
    // Set only when both files are written; a failure above throws and leaves it empty, and OnData
    // runs this method inside Guarded.
    SavedSource = base;

    const QString ruleText = fDevInfo->GetMapStorageStrValue(QStringLiteral("frmKV610Test_Osc\\ChannelRules"));
    if (ruleText.isEmpty()) return;
    TStringList rules, newCfg, newDat;
    rules.SetText(ruleText);
    TChannelValueGenerator gen;
    // The generator works on the addresses of the local lists, so it must not be used beyond this
    // method. The callback gives it a register's value by name, and 0.0 for an unknown one.
    gen.Init(
        [this](const QString& Name) {
            TMBReg* reg = dmRatios->DBLetter->Regs()->GetItemByName(Name);
            return reg ? reg->DataToValue().R : 0.0;
        },
        &dat, &rules, &cfg, &newCfg, &newDat);
    // Without the device's ratios there is nothing to derive.
    if (gen.Compile() != 0) return;
    gen.Build();
    // The suffix keeps the derived pair apart from the source pair, which stays as written.
    const QString derived = base + QStringLiteral("_ext");
    if (!WriteLines(derived + QStringLiteral(".cfg"), newCfg.ToStringList()) ||
        !WriteLines(derived + QStringLiteral(".dat"), newDat.ToStringList()))
        throw Exception(QStringLiteral("Cannot write ") + derived);
    SavedDerived = derived;
}
