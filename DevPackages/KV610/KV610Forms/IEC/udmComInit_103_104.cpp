#include "udmComInit_103_104.h"

#include "Exception.h"
#include "KV610/KV610Forms/IEC/uIECDBNames.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "MBRegTypeCollections.h"
#include "MBRegTypeItems.h"
#include "TDataSet.h"
#include "TEncoding.h"
#include "TFDConnection.h"
#include "TFDMemTable.h"
#include "TField.h"
#include "TMBClient.h"
#include "TMBLib.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uMBLetters.h"

#include <QRegularExpression>
#include <QStringList>
#include <memory>

namespace {

const QString cKeyDevName = QStringLiteral("ComInit_103_104\\DevName");
const QString cKeyDevFunction = QStringLiteral("ComInit_103_104\\DevFunction");
const QString cKeyNormVal = QStringLiteral("ComInit_103_104\\NormVal");
const QString cRegTbl = QStringLiteral("COM_103_Tbl_AI");
const QString cRegFuncType = QStringLiteral("COM_103_FuncType");
const QString cRegDevName = QStringLiteral("COM_103_DevName");
constexpr int cDevNameChars = 8;

bool FunctionInRange(int Value)
{
    return (Value >= 162 && Value <= 175) || (Value >= 178 && Value <= 191) || (Value >= 194 && Value <= 207);
}

QString HexText(const TBytes& Data)
{
    QStringList parts;
    for (char b : Data)
        parts << QStringLiteral("$%1").arg(std::uint8_t(b), 2, 16, QLatin1Char('0')).toUpper();
    return parts.join(u' ');
}

// The number in square brackets of a type name ("NUM_U[1]" gives 1), -1 without one.
int BracketNumber(const QString& TypeName)
{
    static const QRegularExpression re(QStringLiteral("\\[(\\d+)\\]"));
    const QRegularExpressionMatch m = re.match(TypeName);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

TdmComInit_103_104::TdmComInit_103_104(QObject* AOwner)
    : TDataModule(AOwner), dmDev(new Tdm(this)), dmForms(new Tdm(this)), tblBin(new TFDMemTable(this))
{
    dmDev->SetName(QStringLiteral("dmDev"));
    dmForms->SetName(QStringLiteral("dmForms"));
    tblBin->SetName(QStringLiteral("tblBin"));
    TFieldDefs& defs = tblBin->FieldDefs();
    defs.Add(QStringLiteral("Item"), ftInteger);
    defs.Add(QStringLiteral("RegName"), ftString, 50);
    defs.Add(QStringLiteral("Adres"), ftString, 4);
    defs.Add(QStringLiteral("RegCaption"), ftString, 100);
    defs.Add(QStringLiteral("Tag"), ftByte);
    defs.Add(QStringLiteral("NormValue"), ftString, 20);
    defs.Add(QStringLiteral("Data"), ftBytes, cItemBytes);
    defs.Add(QStringLiteral("StrData"), ftString, 50);
    ResetTable();
}

TdmComInit_103_104::~TdmComInit_103_104() = default;

void TdmComInit_103_104::ResetTable()
{
    tblBin->CreateDataSet();
}

bool TdmComInit_103_104::IsEmul() const
{
    return !fDevInfo || fDevInfo->IsEmul();
}

void TdmComInit_103_104::Init(TKV610_RootInfo* DevInfo)
{
    fDevInfo = DevInfo;
    ResetTable();
    dmDev->ClearAll();
    dmForms->ClearAll();
    if (!DevInfo) return;
    dmDev->Init(DevInfo->GetClient(), DevInfo->GetMBTypeInfo(), DevInfo->GetDevDBCon());
    TFDConnection* forms = DB_KV610Forms ? DB_KV610Forms->DBCon : nullptr;
    dmForms->Init(DevInfo->GetClient(), DevInfo->GetMBTypeInfo(), forms);
    const QStringList names = KV610IEC::NamesInDB(forms, {cRegTbl, cRegFuncType, cRegDevName});
    for (const QString& name : names)
        dmForms->DBAutoFill->RegNameList()->Add(name);
    if (!names.isEmpty()) dmForms->DBAutoFill->FillRegs();

    fDevName = DevInfo->GetStorageStrValue(cKeyDevName).left(cDevNameChars);
    const int function = DevInfo->GetStorageIntValue(cKeyDevFunction) & 0xFF;
    if (!FunctionInRange(function))
        throw Exception(QStringLiteral("103, 104 protocol device function not in range"));
    fDevFunction = std::uint8_t(function);
}

void TdmComInit_103_104::SetDevName(const QString& Value)
{
    fDevName = Value.left(cDevNameChars);
    if (fDevInfo) fDevInfo->SetMapStorageStrValue(cKeyDevName, fDevName);
}

TMBReg* TdmComInit_103_104::FormsReg(const QString& Name) const
{
    TMBReg* reg = dmForms->DBLetter->Regs()->GetItemByName(Name);
    if (!reg) throw Exception(QStringLiteral("Reg not found: ") + Name);
    return reg;
}

TFDMemTable* TdmComInit_103_104::GetBinDataTbl()
{
    const QVariant current = tblBin->RecordCount() > 0 ? tblBin->FieldByName(QStringLiteral("Item"))->Value()
                                                       : QVariant();
    ResetTable();
    if (!fDevInfo || !fDevInfo->GetDevDBCon()) return tblBin;
    TFDConnection* db = fDevInfo->GetDevDBCon();
    std::unique_ptr<TDataSet> rows;
    db->ExecSQL(QStringLiteral("SELECT RegName, Caption_Ru, Prot_103_104_Tag FROM AnalogChannels "
                               "ORDER BY Prot_103_104_Tag, IndexInTeleMease"),
                {}, rows);
    QStringList names;
    if (!rows) return tblBin;
    tblBin->DisableControls();
    try {
        int item = 0;
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const int tag = rows->Fields(2)->AsInteger();
            const QString name = rows->Fields(0)->AsString().trimmed();
            if (tag == 0 || name.isEmpty() || name == QLatin1String("-")) continue;
            names << name;
            tblBin->Append();
            tblBin->FieldByName(QStringLiteral("Item"))->SetAsInteger(++item);
            tblBin->FieldByName(QStringLiteral("RegName"))->SetAsString(name);
            tblBin->FieldByName(QStringLiteral("RegCaption"))->SetAsString(rows->Fields(1)->AsString());
            tblBin->FieldByName(QStringLiteral("Tag"))->SetAsInteger(tag & 0xFF);
            tblBin->Post();
        }
        // Only the names the model describes: a missing one is reported by its row below.
        for (const QString& name : KV610IEC::NamesInDB(db, names))
            dmDev->DBAutoFill->RegNameList()->Add(name);
        dmDev->DBAutoFill->FillRegs();
        for (tblBin->First(); !tblBin->Eof(); tblBin->Next())
            FillRow();
    } catch (...) {
        if (!current.isNull()) tblBin->Locate(QStringLiteral("Item"), current);
        tblBin->EnableControls();
        throw;
    }
    if (!current.isNull()) tblBin->Locate(QStringLiteral("Item"), current);
    tblBin->EnableControls();
    return tblBin;
}

QString TdmComInit_103_104::StoredNormValue(const QString& RegName, bool& Found) const
{
    Found = false;
    const QString pairs = fDevInfo ? fDevInfo->GetStorageStrValue(cKeyNormVal) : QString();
    for (const QString& pair : pairs.split(u',', Qt::SkipEmptyParts)) {
        const int eq = pair.indexOf(u'=');
        if (eq < 0 || pair.left(eq).trimmed() != RegName) continue;
        Found = true;
        return pair.mid(eq + 1).trimmed();
    }
    return {};
}

void TdmComInit_103_104::FillRow()
{
    const QString name = tblBin->FieldByName(QStringLiteral("RegName"))->AsString();
    TMBReg* reg = dmDev->DBLetter->Regs()->GetItemByName(name);
    if (!reg) throw Exception(QStringLiteral("Reg not found:") + name);
    TBytes item(cItemBytes, '\0');
    item[0] = char(tblBin->FieldByName(QStringLiteral("Tag"))->AsInteger());
    item[1] = char(reg->Adress() & 0xFF);
    double value = 0;
    TMBTypeInfo* types = dmDev->DBLetter->Regs()->MBTypeInfo();
    const QString typeName = reg->RegTypeName();
    if (reg->RegType() == rtNum) {
        TMBRegTypeNumber* number = types ? types->TypeNumbers()->GetItemByName(typeName) : nullptr;
        if (!number) throw Exception(QStringLiteral("TypyNumber not found: ") + typeName);
        const int bytes = number->IntPart + number->RealPart;
        // The item has four bytes for the value.
        if (bytes > 4) throw Exception(QStringLiteral("Number type longer than 4 bytes: ") + name);
        item[2] = char(BracketNumber(typeName) == 1 ? 1 : 0);
        item[3] = char(bytes | (number->MinValue < 0 ? 0x80 : 0));
        bool stored = false;
        const QString text = StoredNormValue(name, stored);
        bool ok = false;
        const double parsed = stored ? text.toDouble(&ok) : 0;
        value = ok ? parsed : number->MaxValue;
        const TBytes big = TMBLib::RealToByteAr(value, number->IntPart, number->RealPart);
        const TBytes padded = TBytes(4 - big.size(), '\0') + big;
        for (int i = 0; i < 4; ++i)
            item[4 + i] = padded[3 - i];
    } else if (reg->RegType() == rtList) {
        TMBRegTypeList* list = types ? types->TypeLists()->GetItemByName(typeName) : nullptr;
        const TTypeDictionary* entries = list ? &list->Dictionary() : nullptr;
        const int count = entries ? entries->Count() : 0;
        item[2] = 0;
        item[3] = char(reg->CountInByte());
        value = count;
        if (count > 0) item[4] = char(entries->Names(count - 1).toInt());
    } else {
        throw Exception(QStringLiteral("Unnoun data type: ") + typeName);
    }
    tblBin->Edit();
    tblBin->FieldByName(QStringLiteral("Adres"))
        ->SetAsString(QStringLiteral("%1").arg(reg->Adress(), 4, 16, QLatin1Char('0')).toUpper());
    tblBin->FieldByName(QStringLiteral("NormValue"))->SetAsString(QString::number(value));
    tblBin->FieldByName(QStringLiteral("Data"))->SetAsBytes(item);
    tblBin->FieldByName(QStringLiteral("StrData"))->SetAsString(HexText(item));
    tblBin->Post();
}

void TdmComInit_103_104::WriteBinDataTblToDev()
{
    TBytes data(cItemBytes, '\0');
    data[0] = char(tblBin->RecordCount() & 0xFF);
    const int recNo = tblBin->RecNo();
    tblBin->DisableControls();
    for (tblBin->First(); !tblBin->Eof(); tblBin->Next())
        data += tblBin->FieldByName(QStringLiteral("Data"))->AsBytes();
    if (recNo > 0) tblBin->SetRecNo(recNo);
    tblBin->EnableControls();

    TMBReg* reg = FormsReg(cRegTbl);
    if (IsEmul()) return;
    TMBClient* client = fDevInfo->GetClient();
    for (int at = 0; at < data.size(); at += cPieceBytes)
        client->Write(reg->MBFuncWrite(), reg->Adress() + std::uint32_t(at), data.mid(at, cPieceBytes), this);
}

void TdmComInit_103_104::WriteDevNameToDev()
{
    TMBReg* reg = FormsReg(cRegDevName);
    TBytes name = TEncoding::ANSI()->GetBytes(fDevName).left(reg->CountInByte());
    name += TBytes(reg->CountInByte() - name.size(), ' ');
    if (IsEmul()) return;
    dmDev->DBLetter->WriteReg(reg, 0, name);
}

void TdmComInit_103_104::WriteDevFuncIdToDev()
{
    TMBReg* reg = FormsReg(cRegFuncType);
    if (IsEmul()) return;
    dmDev->DBLetter->WriteReg(reg, 0, TBytes(1, char(fDevFunction)));
}
