#include "ufrmKV610LNb_LogEventTable.h"

#include "Exception.h"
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
#include "uLanguage.h"
#include "uMBLetters.h"
#include "uMBStructurDataSet.h"

#include <QProgressBar>
#include <QTreeWidget>
#include <algorithm>

namespace KV610LNbEventPage {

constexpr std::uint16_t cEventFile = 768;
constexpr int cItemRole = Qt::UserRole + 1;

bool OnLine(const TMBClient* Client)
{
    return Client && Client->Connection() && !Client->Connection()->IsEmul();
}

} // namespace KV610LNbEventPage

void SortEventTreeByItem(QTreeWidget* Tree)
{
    if (!Tree) return;
    QList<QTreeWidgetItem*> items;
    while (Tree->topLevelItemCount() > 0)
        items.append(Tree->takeTopLevelItem(0));
    std::stable_sort(items.begin(), items.end(), [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return a->data(0, KV610LNbEventPage::cItemRole).toInt() < b->data(0, KV610LNbEventPage::cItemRole).toInt();
    });
    Tree->addTopLevelItems(items);
}

TfrmKV610LNb_LogEventTable::TfrmKV610LNb_LogEventTable(QObject* AOwner) : TfrmKV610_LogEventTable(AOwner)
{
    SetName(QStringLiteral("frmLogIvent"));
    btnGet->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { btnGetClick(); }); }));
}

TfrmKV610LNb_LogEventTable::~TfrmKV610LNb_LogEventTable()
{
    if (fClient) fClient->OnReadFile.Remove(this);
}

void TfrmKV610LNb_LogEventTable::ColumnCreate()
{
    const QString ident = fDevInfo ? fDevInfo->DevIdentName() : QString();
    QString captions;
    if (DB_KV610_Connected() && DB_KV610Forms->Lang)
        captions = DB_KV610Forms->Lang->LangReadStr(ident, QStringLiteral("TfrmLogEventTable"),
                                                    QStringLiteral("CaptionAr"), QStringLiteral("Items"),
                                                    QStringLiteral("Error"));
    CaptionAr = captions.isEmpty() ? QStringList{QStringLiteral("Error")} : captions.split(QLatin1Char('|'));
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
    fDevInfo = Info;
    Init();
    TdmLogEventTable* dm = dmLogEventTable;
    fClient = Info->GetClient();
    dm->Init(fClient, Info->GetMBTypeInfo(), Info->GetDevDBCon());
    dm->DBAutoFill->LoadStructurType(QStringLiteral("sEventLog"), Info->GetMBTypeInfo(), 0);
    dm->CreateLogTable();
    dm->mbCDS->OnDataToValue = [](TMBStructurDataSet*, TMBRegTypeStructure* Item, const TBytes& Part, const TBytes&,
                                  bool& Done) {
        TRegValue v;
        if (Item->Name() == QLatin1String("DateTime")) {
            v.Srt = KV610LNbAlarm::DateTimeText(Part);
            Done = true;
        }
        return v;
    };
    dm->mbCDS->OnAfterAddData = [this](TMBStructurDataSet*, const TBytes&) { AfterAddNewRecord(); };
    dm->DBAutoFill->RegNameList()->Add(QStringLiteral("Log_Event_Count"));
    dm->DBAutoFill->RegNameList()->Add(QStringLiteral("Log_Event_Change"));
    dm->DBAutoFill->FillRegs();
    lblCount->SetRegName(QStringLiteral("Log_Event_Count"));
    lblCount->OnRegValue = [this](QObject* Sender, const TMBReg& Reg, bool& IsChange) {
        lblCountRegValue(Sender, Reg, IsChange);
        if (fWantLog) CountArrived(Reg.GetValueInt());
    };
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
            if (Owner == static_cast<const void*>(dm) && Reply != srNormalReply && fExpected >= 0) Finish();
        });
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
    fExpected = std::max(0, Count);
    pb->setRange(0, std::max(1, fExpected));
    pb->setValue(0);
    pnlPB->show();
    dm->ReadLogItems(KV610LNbEventPage::cEventFile, fExpected);
    if (fExpected == 0 || !KV610LNbEventPage::OnLine(fClient)) Finish();
}

void TfrmKV610LNb_LogEventTable::AfterAddNewRecord()
{
    if (fExpected < 0) return;
    TMBStructurDataSet* cds = dmLogEventTable->mbCDS;
    const auto text = [cds](const char* Field) {
        TField* field = cds->FindField(QLatin1String(Field));
        return field ? field->AsString() : QString();
    };
    const int item = cds->FieldByName(QStringLiteral("Item"))->AsInteger();
    auto* top = new QTreeWidgetItem(tree, {QStringLiteral("%1. (%2) - %3")
                                               .arg(item, 3, 10, QLatin1Char('0'))
                                               .arg(text("DateTime"), text("Code"))});
    top->setData(0, KV610LNbEventPage::cItemRole, item);
    pb->setValue(pb->value() + 1);
    if (--fExpected == 0) Finish();
}

void TfrmKV610LNb_LogEventTable::Finish()
{
    fWantLog = false;
    fExpected = -1;
    // Ordered by the record number itself: from 1000 on its first three characters no longer tell.
    SortEventTreeByItem(tree);
    pnlPB->hide();
    btnGet->SetEnabled(true);
}
