/*
 * Fills a tree with a device's event journal: one top node per record, the changed fields under it
 * and a detail node with the full before and after table. Pressing the button re-reads the
 * registers, and the count that arrives while fWantLog is set starts the file read in
 * CountArrived. Each record then passes through OnAftermbCDSAddData, which cuts out its two
 * values, and AfterAddNewRecord, which builds the nodes and counts fExpected down to the call of
 * Finish. fWantLog means the count is awaited, fExpected holds the records still due and is -1
 * when no read runs. Init with a device has to come before a read, because it connects these
 * handlers.
 */
#include "ufrmKV610LNb_LogEventTable.h"

#include "Exception.h"
#include "Format.h"
#include "TFDConnection.h"
#include "TFDMemTable.h"
#include "TDataSet.h"
#include "ExceptionGuard.h"
#include "KV610/KV610Forms/Log/udmLogEventTable.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "StdCtrls.h"
#include "TField.h"
#include "TKVRegLable.h"
#include "TMBClient.h"
#include "TMBConnection.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uAdvProcs.h"
#include "uDBAutoFill.h"
#include "uKV610LNb_AlarmCalc.h"
#include "uKV610LNb_CustomNameLst.h"
#include "uKV610Pattern_Model.h"
#include "ufrmKV610LNb_LogAlarmTable.h"
#include "uLanguage.h"
#include "uMBLetters.h"
#include "uMBStructurDataSet.h"

#include <QProgressBar>
#include <QTreeWidget>
#include <algorithm>

namespace KV610LNbEventPage {

constexpr std::uint16_t cEventFile = 768;
// The record number is kept as an integer on each top node, so the sort doesn't have to parse the
// node's text.
constexpr int cItemRole = Qt::UserRole + 1;
// Numbered texts of the family forms database (W4 and W5): the column titles, the changed-field lines,
// the detail node.
constexpr int cColumnTitles[] = {101, 102, 103, 687};
constexpr int cJumpMask = 104;
constexpr int cDetail = 105;
constexpr int cJumpAccelMask = 688;
// The event code whose changed fields tell an accelerated operation.
constexpr int cAccelCode = 12;

// Without a connected forms database the result is an empty string, so titles and masks come out
// blank and the page still builds.
QString Text(int Id)
{
    return DB_KV610_Connected() ? DB_KV610Forms->getLangValue(Id) : QString();
}

// CountArrived asks this to tell a real line from an emulated or absent one, where it ends the
// read at once.
bool OnLine(const TMBClient* Client)
{
    return Client && Client->Connection() && !Client->Connection()->IsEmul();
}

} // namespace KV610LNbEventPage

// The database's mask with the three texts; the texts joined when the mask does not fit them.
QString SafeFormat(const QString& Mask, const QStringList& Values)
{
    // Values is indexed without a check, so it needs at least three entries. A W4 or W5 row has a
    // fourth, the acceleration, which the mask never gets but the joined fallback does show.
    try {
        return Format(Mask, {TVarRec(Values[0]), TVarRec(Values[1]), TVarRec(Values[2])});
    } catch (const Exception&) {
        return Values.join(QLatin1Char(' '));
    }
}

void SortEventTreeByItem(QTreeWidget* Tree)
{
    if (!Tree) return;
    QList<QTreeWidgetItem*> items;
    // takeTopLevelItem hands the node over to the caller together with its children, so each node
    // taken here must go back through addTopLevelItems below or it would be lost from the tree and
    // leak.
    while (Tree->topLevelItemCount() > 0)
        items.append(Tree->takeTopLevelItem(0));
    // Numbers are compared, not texts: as text "1000." would come before "999.". Nodes with equal
    // numbers keep their order of arrival, and a node without a number counts as 0.
    std::stable_sort(items.begin(), items.end(), [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return a->data(0, KV610LNbEventPage::cItemRole).toInt() < b->data(0, KV610LNbEventPage::cItemRole).toInt();
    });
    Tree->addTopLevelItems(items);
}

// fModel is a reference, so a record passed in Model has to outlive the page.
TfrmKV610LNb_LogEventTable::TfrmKV610LNb_LogEventTable(QObject* AOwner, const TKV610PatternModel* Model)
    : TfrmKV610_LogEventTable(AOwner), fModel(Model ? *Model : KV610Pattern::ModelLNb())
{
    SetName(QStringLiteral("frmLogIvent"));
    btnGet->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { btnGetClick(); }); }));
}

TfrmKV610LNb_LogEventTable::~TfrmKV610LNb_LogEventTable()
{
    // The handler was added under this page's pointer and captures it, so a client that outlives
    // the page must not keep it. fClient is a QPointer and reads as null if the client went first.
    if (fClient) fClient->OnReadFile.Remove(this);
}

// Models with acceleration take four titles and their masks by text number and leave early. The
// others look everything up under the device's ident, with the titles in one string separated by
// '|'.
void TfrmKV610LNb_LogEventTable::ColumnCreate()
{
    if (fModel.Log.EventAcceleration) {
        using namespace KV610LNbEventPage;
        CaptionAr.clear();
        for (const int id : cColumnTitles)
            CaptionAr << KV610LNbEventPage::Text(id);
        DetailStr = KV610LNbEventPage::Text(cDetail);
        JumpMaskStr = KV610LNbEventPage::Text(cJumpMask);
        JumpAccelMaskStr = KV610LNbEventPage::Text(cJumpAccelMask);
        tree->setColumnCount(4);
        tree->setHeaderLabels(CaptionAr);
        for (int c = 1; c < 4; ++c)
            tree->setColumnWidth(c, 50);
        return;
    }
    const QString ident = fDevInfo ? fDevInfo->DevIdentName() : QString();
    QString captions;
    if (DB_KV610_Connected() && DB_KV610Forms->Lang)
        captions = DB_KV610Forms->Lang->LangReadStr(ident, QStringLiteral("TfrmLogEventTable"),
                                                    QStringLiteral("CaptionAr"), QStringLiteral("Items"),
                                                    QStringLiteral("Error"));
    CaptionAr = captions.isEmpty() ? QStringList{QStringLiteral("Error")} : captions.split(QLatin1Char('|'));
    auto text = [&](const char* Element) {
        return DB_KV610_Connected() && DB_KV610Forms->Lang
                   ? DB_KV610Forms->Lang->LangReadStr(ident, QStringLiteral("TfrmLogEventTable"), QLatin1String(Element),
                                                      QStringLiteral("Value"), QStringLiteral("Error"))
                   : QStringLiteral("Error");
    };
    DetailStr = text("DetailStr");
    JumpMaskStr = text("JumpMaskStr");
    // The tree gets exactly three titles here: "A|B" is padded with an empty third one, and a
    // fourth part is cut off by mid(0, 3).
    while (CaptionAr.size() < 3)
        CaptionAr << QString();
    tree->setColumnCount(3);
    tree->setHeaderLabels(CaptionAr.mid(0, 3));
    tree->setColumnWidth(1, 50);
    tree->setColumnWidth(2, 50);
}

void TfrmKV610LNb_LogEventTable::Init(TKV610_RootInfo* Info)
{
    if (!Info) throw Exception(QStringLiteral("DevInfo not Assigned"));
    // Set before anything that builds columns, because ColumnCreate takes the ident for its text
    // lookup from fDevInfo.
    fDevInfo = Info;
    Init();
    TdmLogEventTable* dm = dmLogEventTable;
    fClient = Info->GetClient();
    dm->Init(fClient, Info->GetMBTypeInfo(), Info->GetDevDBCon());
    dm->DBAutoFill->LoadStructurType(QStringLiteral("sEventLog"), Info->GetMBTypeInfo(), 0);
    dm->CreateLogTable();
    // Only the "DateTime" field is given its text here. For the other fields Done stays as it came
    // and an empty value is returned.
    dm->mbCDS->OnDataToValue = [](TMBStructurDataSet*, TMBRegTypeStructure* Item, const TBytes& Part, const TBytes&,
                                  bool& Done) {
        TRegValue v;
        if (Item->Name() == QLatin1String("DateTime")) {
            v.Srt = KV610LNbAlarm::DateTimeText(Part);
            Done = true;
        }
        return v;
    };
    dm->mbCDS->OnAfterAddData = [this](TMBStructurDataSet*, const TBytes& Data) { OnAftermbCDSAddData(Data); };
    dm->OnAfterAddRecord = [this](QObject*) { AfterAddNewRecord(); };
    // The structures of the events' values, by code.
    if (TFDConnection* db = Info->GetDevDBCon()) {
        std::unique_ptr<TDataSet> rows;
        db->ExecSQL(QStringLiteral("SELECT Value, En FROM TypeList WHERE ListName = 'lstLogEvent'"), rows);
        for (rows->First(); rows && !rows->Eof(); rows->Next())
            fStructurNames.insert(rows->Fields(0)->AsInteger(), rows->Fields(1)->AsString());
    }
    // Without this list no event code leads to a structure, so the page refuses to start. A single
    // code with an empty name is allowed: its records are shown without values.
    if (fStructurNames.isEmpty()) throw Exception(QStringLiteral("StructurName type not assigned"));
    for (const QString& name : fStructurNames)
        if (!name.isEmpty()) dm->DBAutoFill->LoadStructurType(name, Info->GetMBTypeInfo(), 0);
    // The register names have to be in the list before FillRegs below, which builds the letter's
    // registers from it; StageCaption later finds the stage names among those registers.
    dm->DBAutoFill->RegNameList()->Add(QStringLiteral("Log_Event_Count"));
    dm->DBAutoFill->RegNameList()->Add(QStringLiteral("Log_Event_Change"));
    // LNb: the stages' user-defined names caption a protection event's fields.
    if (!fModel.Log.EventAcceleration)
        dm->DBAutoFill->RegNameList()->Add(fModel.Log.UserNames.size() > 3 ? fModel.Log.UserNames[3]
                                                                             : KV610Pattern::TfrmCustomNameLst::RegNames()[3]);
    dm->DBAutoFill->FillRegs();
    lblCount->SetRegName(QStringLiteral("Log_Event_Count"));
    // The same register is also polled by KVUpdate, so a new count starts a journal read only if
    // the button asked for one.
    lblCount->OnRegValue = [this](QObject* Sender, const TMBReg& Reg, bool& IsChange) {
        lblCountRegValue(Sender, Reg, IsChange);
        if (fWantLog) CountArrived(Reg.GetValueInt());
    };
    // If the count never comes, Finish has to run from here and from the handler below, or the
    // button would stay disabled and Reading() would stay true.
    dm->DBLetter->OnExeptionAnswer = [this](TMBLetter*, std::uint8_t) {
        if (fWantLog) Finish();
    };
    dm->DBLetter->OnNoneAnswer = [this](TMBLetter*, std::uint8_t) {
        if (fWantLog) Finish();
    };
    // A failed reply ends the read: the records that came stay, the bar goes.
    if (fClient)
        fClient->OnReadFile.Add(this, [this, dm](TMBClient*, TServerReply Reply, const TModbusFileRecordList&,
                                                 TLetterOwner Owner) {
            // The client serves other owners too, so only failures of this page's own file read
            // count, and only while records are still due.
            if (Owner == static_cast<const void*>(dm) && Reply != srNormalReply && fExpected >= 0) Finish();
        });
}

void TfrmKV610LNb_LogEventTable::OnNeedHeders(TStrings* Lines)
{
    if (fModel.Log.EventAcceleration) KV610JournalHeaders(fDevInfo, Lines);
}

void TfrmKV610LNb_LogEventTable::KVUpdate()
{
    TfrmKV610_LogEventTable::KVUpdate();
    TdmLogEventTable* dm = dmLogEventTable;
    // Only the count between reads: a read of the journal keeps the line busy on its own.
    if (Reading() || !fClient) return;
    if (dm->DBLetter->Regs()->Count() > 0) dm->DBLetter->ReadAllRegs();
}

void TfrmKV610LNb_LogEventTable::btnGetClick()
{
    TdmLogEventTable* dm = dmLogEventTable;
    if (Reading() || !dm->DBLetter->Client() || dm->DBLetter->Regs()->Count() == 0) return;
    // Raised before the request, so that the count is recognised as the answer to this press.
    fWantLog = true;
    btnGet->SetEnabled(false);
    dm->DBLetter->ReadAllRegs();
}

void TfrmKV610LNb_LogEventTable::CountArrived(int Count)
{
    fWantLog = false;
    TdmLogEventTable* dm = dmLogEventTable;
    EmptyDataSet(dm->mbCDS);
    EmptyDataSet(dm->cdsAdition);
    tree->clear();
    // fExpected has to be set before ReadLogItems, since AfterAddNewRecord drops whatever comes
    // while it is negative. A negative count is taken as 0. The bar's maximum is at least 1,
    // because a QProgressBar with the range 0 to 0 shows a busy animation.
    fExpected = std::max(0, Count);
    pb->setRange(0, std::max(1, fExpected));
    pb->setValue(0);
    pnlPB->show();
    dm->ReadLogItems(KV610LNbEventPage::cEventFile, fExpected);
    // In these cases no record will count fExpected down to zero, so the read is closed here.
    if (fExpected == 0 || !KV610LNbEventPage::OnLine(fClient)) Finish();
}

// Cuts the record's additional data into two equal blocks, the value before and the value after.
// With a structure of 4 bytes and the data at offset 12, bytes 12–15 are the first, 16–19 the
// second, and the record needs 20 bytes. The exits that skip CopyDataFromTempCDS call
// AfterAddNewRecord themselves, so that the record still gets its node and is counted.
void TfrmKV610LNb_LogEventTable::OnAftermbCDSAddData(const TBytes& Data)
{
    TdmLogEventTable* dm = dmLogEventTable;
    EmptyDataSet(dm->cdsAdition);
    const QString structur = fStructurNames.value(dm->mbCDS->FieldByName(QStringLiteral("Code_Int"))->AsInteger());
    fStructur = structur;
    if (structur.isEmpty()) {
        AfterAddNewRecord();
        return;
    }
    TMBStructurDataSet* temp = dm->mbTemp;
    temp->SetMBTypeInfo(dm->mbCDS->MBTypeInfo());
    temp->SetStructurName(structur);
    // The columns of the previous event's structure go: each code brings its own.
    temp->FieldDefs().Clear();
    temp->CreateMemTableByStructurName();
    temp->SetHiFirst(fModel.Log.EventBitsHiFirst);
    temp->SetBoolValAs10(true);
    if (!temp->Active()) temp->Open();
    EmptyDataSet(temp);
    const TMBFieldInfo adition = dm->mbCDS->FieldInfoByName(QStringLiteral("AditionData"));
    int length = 0;
    // The length is the furthest end of a field, not the sum of the sizes, so fields that share
    // bytes aren't counted twice: two fields of 2 bytes at offsets 0 and 2 give 4, both at offset
    // 0 give 2.
    for (const TMBFieldInfo& f : temp->FieldInfoAr())
        if (f.StructurItem) length = std::max(length, int(f.StructurItem->Offset + f.StructurItem->Size));
    const int at = adition.StructurItem ? int(adition.StructurItem->Offset) : -1;
    // A record too short for both values is shown without them.
    if (length <= 0 || at < 0 || Data.size() < at + 2 * length) {
        AfterAddNewRecord();
        return;
    }
    temp->AddData(Data.mid(at, length));
    // An acknowledgement has no value before it: what it set shows against zero.
    temp->AddData(structur == QLatin1String("sLog_Kvit") ? TBytes(length, 0) : Data.mid(at + length, length));
    const int item = dm->mbCDS->FieldByName(QStringLiteral("Item"))->AsInteger();
    if (!fModel.Log.EventAcceleration) {
        dm->CopyDataFromTempCDS(item, structur == QLatin1String("sLog_Alg_Work") && Data.size() >= at + 3 * length);
        return;
    }
    // A protection event keeps after its two values the stages that operated accelerated, in the low half
    // of one byte: the third row of the detail table, beside the stage of the second byte.
    const bool accel = structur == QLatin1String("sLog_Alg_Work") && Data.size() > at + 2 * length && length >= 2;
    if (accel) {
        TBytes third(length, 0);
        // The mask keeps the low four bits, so 0xA5 becomes 0x05. Writing to index 1 is why the
        // condition above asks for a length of at least 2.
        third[1] = char(quint8(Data[at + 2 * length]) & 0x0F);
        temp->AddData(third);
    }
    dm->CopyDataFromTempCDS(item, accel);
}

void TfrmKV610LNb_LogEventTable::AfterAddNewRecord()
{
    // A record that arrives after Finish is ignored: it would add a node to a closed list and push
    // the counter further below zero.
    if (fExpected < 0) return;
    TMBStructurDataSet* cds = dmLogEventTable->mbCDS;
    const auto text = [cds](const char* Field) {
        TField* field = cds->FindField(QLatin1String(Field));
        return field ? field->AsString() : QString();
    };
    const int item = cds->FieldByName(QStringLiteral("Item"))->AsInteger();
    // The number is padded to three digits, so record 7 reads "007. (time) - code".
    auto* top = new QTreeWidgetItem(tree, {QStringLiteral("%1. (%2) - %3")
                                               .arg(item, 3, 10, QLatin1Char('0'))
                                               .arg(text("DateTime"), text("Code"))});
    top->setData(0, KV610LNbEventPage::cItemRole, item);
    TFDMemTable* detail = dmLogEventTable->cdsAdition;
    if (detail->Active() && detail->RecordCount() > 0) {
        const bool accel = fModel.Log.EventAcceleration;
        QList<QStringList> rows;
        for (detail->First(); !detail->Eof(); detail->Next()) {
            rows << QStringList{detail->FieldByName(QStringLiteral("Caption"))->AsString(),
                                detail->FieldByName(QStringLiteral("Befor"))->AsString(),
                                detail->FieldByName(QStringLiteral("After"))->AsString()};
            if (accel) rows.last() << detail->FieldByName(QStringLiteral("Acceleration"))->AsString();
        }
        if (!accel && fStructur == QLatin1String("sLog_Alg_Work"))
            for (int i = 0; i < rows.size(); ++i)
                rows[i][0] = StageCaption(i, rows[i][0]);
        const bool accelCode = accel && cds->FieldByName(QStringLiteral("Code_Int"))->AsInteger() == KV610LNbEventPage::cAccelCode;
        // Before and after are compared as shown text, and only differing fields get a line
        // directly under the event. The accelerated wording needs both the event code 12 and "1"
        // in the row's fourth entry; value(3) gives an empty string for rows that have three.
        for (const QStringList& r : rows)
            if (r[1] != r[2])
                new QTreeWidgetItem(top, {SafeFormat(accelCode && r.value(3) == QLatin1String("1") ? JumpAccelMaskStr
                                                                                                  : JumpMaskStr,
                                                     r)});
        auto* details = new QTreeWidgetItem(top, {DetailStr});
        for (const QStringList& r : rows)
            new QTreeWidgetItem(details, r);
    }
    pb->setValue(pb->value() + 1);
    // The last record due closes the read, which sorts the tree and enables the button again.
    if (--fExpected == 0) Finish();
}

// Index counts from 0 and the registers from 1, so row 0 asks for "UseNameAlg_OZ1". A missing
// register or a blank name leaves the caption unchanged; otherwise the name follows it in
// brackets.
QString TfrmKV610LNb_LogEventTable::StageCaption(int Index, const QString& Caption) const
{
    // The structure's fields are the stages in order, one bit each.
    const TMBReg* reg = dmLogEventTable->DBLetter->Regs()->GetItemByName(QStringLiteral("UseNameAlg_OZ%1").arg(Index + 1));
    const QString name = reg ? reg->DataToStr().trimmed() : QString();
    return name.isEmpty() ? Caption : QStringLiteral("%1 (%2)").arg(Caption, name);
}

// Every end of a read comes here: the last record, an empty journal, no line, a failed reply.
// Calling it again does no harm, as it only sets the idle state and sorts what is there.
void TfrmKV610LNb_LogEventTable::Finish()
{
    fWantLog = false;
    fExpected = -1;
    // Ordered by the record number itself: from 1000 on its first three characters no longer tell.
    SortEventTreeByItem(tree);
    pnlPB->hide();
    btnGet->SetEnabled(true);
}
