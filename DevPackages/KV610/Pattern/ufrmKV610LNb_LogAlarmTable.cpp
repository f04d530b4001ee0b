#include "ufrmKV610LNb_LogAlarmTable.h"

#include "uKV610LNb_CustomNameLst.h"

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
#include "TMBConnection.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uAdvProcs.h"
#include "uDBAutoFill.h"
#include "uKV610LNb_AlarmCalc.h"
#include "uMBLetters.h"
#include "uMBStructurDataSet.h"
#include "uAppErrorForm.h"

#include <QDateTime>
#include <QHeaderView>
#include <QTableView>

namespace KV610LNbAlarmPage {

constexpr std::uint16_t cAlarmFile = 256;
constexpr int cRecordBytes = 100;
// Texts of the family forms database.
constexpr int cWriteError = 100;
constexpr int cAccelerated = 686;
constexpr int cModeMTZ = 1281;
constexpr int cModeDZ = 1282;
constexpr int cOutOfZone = 1283;
constexpr int cCalcError = 1284;

QString Text(int Id)
{
    return DB_KV610_Connected() ? DB_KV610Forms->getLangValue(Id) : QString();
}

bool OnLine(const TMBClient* Client)
{
    return Client && Client->Connection() && !Client->Connection()->IsEmul();
}

KV610LNbAlarm::TPhasor Phasor(const TMBStructurDataSet& Cds, const QString& Name)
{
    const double modul = Cds.FieldInfoByName(QStringLiteral("Analog_%1_Value").arg(Name)).Value.R;
    const double angle = Cds.FieldInfoByName(QStringLiteral("Analog_%1_Angle").arg(Name)).Value.R;
    return {modul, angle};
}

} // namespace KV610LNbAlarmPage

TfrmKV610LNb_LogAlarmTable::TfrmKV610LNb_LogAlarmTable(QObject* AOwner) : TfrmKV610_LogAlarmTable(AOwner)
{
    SetName(QStringLiteral("frmLogAlarmTable"));
    btnGet->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { btnGetClick(); }); }));
}

TfrmKV610LNb_LogAlarmTable::~TfrmKV610LNb_LogAlarmTable()
{
    if (fClient) fClient->OnReadFile.Remove(this);
}

void TfrmKV610LNb_LogAlarmTable::Init(TKV610_RootInfo* Info)
{
    if (!Info) throw Exception(QStringLiteral("DevInfo not Assigned"));
    fDevInfo = Info;
    TdmKV610_LogAlarmTable* dm = dmLogAlarmTable();
    fClient = Info->GetClient();
    dm->Init(fClient, Info->GetMBTypeInfo(), Info->GetDevDBCon());
    LoadTableColumns(QStringLiteral("sAlarmLog"), QStringLiteral("sLog_Alg_Work"),
                     {QStringLiteral("lstAlarmLog_Fast_RegBit"), QStringLiteral("lstAlarmLog_OZ_RegBit")}, {}, {});
    TMBStructurDataSet* cds = dm->mbCDS;
    MoveComputedColumnsLast();
    // Bit n of a flag item is bit n mod 8 of its n div 8-th byte; flags read "1" or "0".
    cds->SetHiFirst(false);
    cds->SetDataSize(50);
    cds->SetBoolValAs10(true);
    cds->OnDataToValue = [](TMBStructurDataSet*, TMBRegTypeStructure* Item, const TBytes& Part, const TBytes&,
                            bool& Done) {
        TRegValue v;
        if (Item->Name() == QLatin1String("DateTime")) {
            v.Srt = KV610LNbAlarm::DateTimeText(Part);
            Done = true;
        } else if (Item->Name() == QLatin1String("ItemNumber") && Part.size() >= 2) {
            v.Int = ((quint8(Part[0]) << 8) | quint8(Part[1])) + 1;
            v.Srt = QString::number(v.Int);
            Done = true;
        }
        return v;
    };
    dm->OnBeforAddRecord = [](TdmKV610_LogAlarmTable*, std::uint16_t RecordNumber, TBytes& Data) {
        Data = KV610LNbAlarm::RearrangeRecord(Data, RecordNumber);
    };
    dm->OnAfterAddRecord = [this](TdmKV610_LogAlarmTable*, std::uint16_t, TBytes& Data) {
        CompleteRow(Data.size() > 2 ? std::uint8_t(Data[2]) : -1);
        if (fExpected < 0) return;
        PBInc();
        if (--fExpected == 0) Finish();
    };
    // The compensation factors of every group for the loop values, and the stages' user-defined names.
    TStrings* names = dm->DBAutoFill->RegNameList();
    names->Add(QStringLiteral("UST_GRP%_ToAI_Common_KRe|1|16|2"));
    names->Add(QStringLiteral("UST_GRP%_ToAI_Common_KIm|1|16|2"));
    const QStringList userNames = KV610Pattern::TfrmCustomNameLst::RegNames();
    for (int i = 2; i < userNames.size(); ++i) names->Add(userNames[i]);
    dm->DBAutoFill->FillRegs();
    lblCount->OnRegValue = [this](QObject*, const TMBReg& Reg, bool&) {
        if (fWantLog) CountArrived(Reg.GetValueInt());
    };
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
    for (int i = 0; i < int(fields.size()) && i < header->count(); ++i)
        if (fields[std::size_t(i)].StructurItem && fields[std::size_t(i)].StructurItem->Offset < 0)
            header->moveSection(header->visualIndex(i), header->count() - 1);
}

void TfrmKV610LNb_LogAlarmTable::KVUpdate()
{
    TfrmKV610_LogAlarmTable::KVUpdate();
    TdmKV610_LogAlarmTable* dm = dmLogAlarmTable();
    // Only the count between reads: a read of the journal keeps the line busy on its own.
    if (Reading() || !fClient) return;
    if (dm->DBLetter->Regs()->Count() > 0) dm->DBLetter->ReadAllRegs();
}

void TfrmKV610LNb_LogAlarmTable::btnGetClick()
{
    TdmKV610_LogAlarmTable* dm = dmLogAlarmTable();
    if (Reading() || !dm->DBLetter->Client() || dm->DBLetter->Regs()->Count() == 0) return;
    fWantLog = true;
    btnGet->SetEnabled(false);
    dm->DBLetter->ReadAllRegs();
}

void TfrmKV610LNb_LogAlarmTable::CountArrived(int Count)
{
    fWantLog = false;
    TdmKV610_LogAlarmTable* dm = dmLogAlarmTable();
    EmptyDataSet(dm->mbCDS);
    fExpected = std::max(0, Count);
    PBStart(fExpected);
    dm->ReadLogItems(KV610LNbAlarmPage::cAlarmFile, fExpected, KV610LNbAlarmPage::cRecordBytes);
    // File records go over a serial line only.
    if (fExpected == 0 || !KV610LNbAlarmPage::OnLine(fClient)) Finish();
}

void TfrmKV610LNb_LogAlarmTable::Finish()
{
    fWantLog = false;
    fExpected = -1;
    PBStop();
    // The grid's model was reset with the rows: its columns come back in the structure's order.
    MoveComputedColumnsLast();
    if (grd) grd->resizeColumnsToContents();
    btnGet->SetEnabled(true);
}

QString TfrmKV610LNb_LogAlarmTable::UserName(int Code) const
{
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
        cds->Last();
        cds->Edit();
        TField* code = cds->FindField(QStringLiteral("Code"));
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
    CalculateRow();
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
        TMBReg* kre = nullptr;
        TMBReg* kim = nullptr;
        if (regs->TryGetRegByName(QStringLiteral("UST_GRP%1_ToAI_Common_KRe").arg(group, 2, 10, QLatin1Char('0')), kre)
            && regs->TryGetRegByName(QStringLiteral("UST_GRP%1_ToAI_Common_KIm").arg(group, 2, 10, QLatin1Char('0')), kim))
            in.K0 = std::pair{kre->GetValueRe(), kim->GetValueRe()};
        cds->Last();
        cds->Edit();
        for (const KV610LNbAlarm::TCalcField& f : KV610LNbAlarm::CalculateValues(in))
            if (TField* field = cds->FindField(f.Name)) field->SetAsString(f.Text);
        TField* lkz = cds->FindField(QStringLiteral("Analog_Lkz"));
        const TMBFieldInfo lkzInfo = cds->FieldInfoByName(QStringLiteral("Analog_Lkz"));
        if (lkz && lkzInfo.Value.Int == 0xFFFE) lkz->SetAsString(KV610LNbAlarmPage::Text(cOutOfZone));
        cds->Post();
    } catch (const Exception& e) {
        cds->Post();
        TfrmAppError::AddError(KV610LNbAlarmPage::Text(cCalcError) + QLatin1Char(' ') + e.Message());
    }
}

void TfrmKV610LNb_LogAlarmTable::OnNeedHeders(TStrings* Lines)
{
    if (!Lines || !fDevInfo) return;
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss dd.MM.yyyy"));
    const QString values[] = {time, fDevInfo->DeviceName(), fDevInfo->Spec(), fDevInfo->Serial(),
                              fDevInfo->SubStation(), fDevInfo->Fider()};
    for (int i = 0; i < 6; ++i)
        Lines->Add(KV610LNbAlarmPage::Text(94 + i) + QStringLiteral(" : ") + values[i]);
}
