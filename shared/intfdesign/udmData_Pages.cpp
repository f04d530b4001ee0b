#include "udmData.h"

#include "Exception.h"
#include "FormStreaming.h"
#include "SQLite.h"
#include "TDBUtils.h"
#include "TDataSet.h"
#include "TFDCommand.h"
#include "TFDConnection.h"
#include "TFDQuery.h"
#include "TFDTable.h"
#include "TField.h"
#include "TParams.h"
#include "TSavepoint.h"
#include "TStrings.h"
#include "uAdvProcs.h"
#include "udmDataPrivate.h"

#include <QBuffer>

namespace IntfDesign {

namespace udmData_Pages_impl {

const QString KeyWhere = QStringLiteral(" WHERE DevID = :DevID AND TreeID = :TreeID AND ID = :ID");

void SetParams(TFDQuery* Q, const QStringList& Names, const QVariantList& Values)
{
    Q->Close();
    for (int i = 0; i < Names.size(); ++i)
        Q->ParamByName(Names[i])->SetValue(Values[i]);
    Q->Open();
}

void RefreshIfOpen(TDataSet* DS)
{
    if (DS && DS->Active()) DS->Refresh();
}

QString TrimRight(const QString& s)
{
    int n = int(s.size());
    while (n > 0 && s[n - 1].isSpace())
        --n;
    return s.left(n);
}

QString JoinLines(TStrings* Lines)
{
    return Lines ? Lines->ToStringList().join(QStringLiteral("\r\n")) : QString();
}

using udmData_impl::IsOpen;

} // namespace udmData_Pages_impl

// ================================================================ identifiers

int TdmData::ConvertID(int TreeID, int ID)
{
    return (ID >= 100 || TreeID <= 0) ? ID : ID + TreeID * 100;
}

bool TdmData::CompareIDs(int TreeID, int OldID, int NewID)
{
    return OldID == NewID || (OldID < 100 && OldID + TreeID * 100 == NewID);
}

// ================================================================ columns

QString TdmData::FormTextColumn()
{
    const QString name = GetDFMFieldName();
    if (name.isEmpty() || !ColumnExists(IntfDevCon, QStringLiteral("FormData"), name)) return {};
    return name;
}

QString TdmData::CheckedFormDataColumn(const QString& Field)
{
    if (!ColumnExists(IntfDevCon, QStringLiteral("FormData"), Field))
        throw Exception(QStringLiteral("no such column: ") + Field, ExceptionKind::Database);
    return QuoteIdentifier(Field);
}

void TdmData::RefreshPageSets()
{
    udmData_Pages_impl::RefreshIfOpen(fdqFormIDData);
    udmData_Pages_impl::RefreshIfOpen(fdqFormData);
    udmData_Pages_impl::RefreshIfOpen(fdqAllForms);
}

bool TdmData::OpenAllForms()
{
    if (!udmData_Pages_impl::IsOpen(IntfDevCon)) return false;
    udmData_Pages_impl::SetParams(fdqAllForms, {QStringLiteral("FormKey"), QStringLiteral("FullMode")},
                                  {QVariant(), QVariant()});
    return true;
}

// ================================================================ page and tree datasets

bool TdmData::InitTreeData(int DevID, int TreeID, int Option)
{
    if (!udmData_Pages_impl::IsOpen(IntfDevCon) && Option != 3) return false;
    switch (Option) {
    case 1:
        udmData_Pages_impl::SetParams(
            fdqTreeData, {QStringLiteral("DevID"), QStringLiteral("TreeID"), QStringLiteral("LangID")},
            {DevID, TreeID, fLangID});
        return true;
    case 2:
        udmData_Pages_impl::SetParams(fdqTreeDataRu, {QStringLiteral("DevID"), QStringLiteral("TreeID")},
                                      {DevID, TreeID});
        return true;
    case 3:
        return fdtLangCaps->Active();
    default:
        return false;
    }
}

bool TdmData::InitFormData(int DevID, int TreeID, int Option)
{
    if (!udmData_Pages_impl::IsOpen(IntfDevCon) && Option != 3) return false;
    switch (Option) {
    case 1:
        udmData_Pages_impl::SetParams(
            fdqFormData, {QStringLiteral("DevID"), QStringLiteral("TreeID"), QStringLiteral("LangID")},
            {DevID, TreeID, fLangID});
        return true;
    case 2:
        udmData_Pages_impl::SetParams(fdqFormDataRu, {QStringLiteral("DevID"), QStringLiteral("TreeID")},
                                      {DevID, TreeID});
        return true;
    case 3:
        return fdtLangForms->Active();
    default:
        return false;
    }
}

TDataSet* TdmData::InitFormDataFast(int TreeID, int ID, int* NewID)
{
    if (!udmData_Pages_impl::IsOpen(IntfDevCon)) return nullptr;
    if (!fdqFormIDData->Active()) fdqFormIDData->Open();
    const int id = ConvertID(TreeID, ID);
    if (NewID) *NewID = id;
    // Every ID is located, short ones as well: a dataset left on another row would hand that row's
    // text to the caller.
    return fdqFormIDData->Locate(QStringLiteral("ID"), id) ? fdqFormIDData : nullptr;
}

bool TdmData::InitFormDataWithID(int DevID, int TreeID, int ID)
{
    if (!fdqFormData->Active() || fdqFormData->IsEmpty()) return false;
    return fdqFormData->Locate(QStringLiteral("DevID;TreeID;ID"), QVariantList{DevID, TreeID, ID});
}

bool TdmData::InitEqnDataWithID(int DevID, int TreeID, int ID)
{
    return InitFormDataWithID(DevID, TreeID, ID);
}

bool TdmData::InitFormDataWithIDLong(int DevID, int TreeID, int ID)
{
    if (!InitFormData(DevID, TreeID, 1)) return false;
    if (ID <= 0) return true;
    if (ID < 100 && fdqFormData->Locate(QStringLiteral("ID"), ID)) return true;
    return fdqFormData->Locate(QStringLiteral("ID"), ConvertID(TreeID, ID));
}

bool TdmData::InitAllFormsDataWithID(int DevID, int TreeID, int ID)
{
    if (!OpenAllForms()) return false;
    if (ID == 0) return true;
    return fdqAllForms->Locate(QStringLiteral("DevID;TreeID;ID"), QVariantList{DevID, TreeID, ID});
}

TDataSet* TdmData::GetFormDataSetForTreeID(int TreeID)
{
    if (!udmData_Pages_impl::IsOpen(IntfDevCon)) return nullptr;
    udmData_Pages_impl::SetParams(fdqAllForms, {QStringLiteral("FormKey"), QStringLiteral("FullMode")},
                                  {QVariant(), TreeID});
    fdqAllForms->First();
    return fdqAllForms;
}

TDataSet* TdmData::GetFormDataSet(const QString& FormKey)
{
    if (!udmData_Pages_impl::IsOpen(IntfDevCon)) return nullptr;
    udmData_Pages_impl::SetParams(fdqAllForms, {QStringLiteral("FormKey"), QStringLiteral("FullMode")},
                                  {FormKey, 1});
    fdqAllForms->First();
    return fdqAllForms;
}

// ================================================================ form texts

int TdmData::SaveLoadLangFormWithDB(TStrings* List, int DevID, int TreeID, int ID, const QString& FormKey,
                                    bool DoLoad, const TDataSetFunc& Proc)
{
    Q_UNUSED(DevID)
    if (!List) return -1;
    const QString column = FormTextColumn();
    if (column.isEmpty()) return -1;
    int id = 0;
    TDataSet* ds = InitFormDataFast(TreeID, ID, &id);
    if (!ds) return -1;
    if (DoLoad) {
        const QString text = ds->FieldByName(column)->AsString();
        List->SetText(text);
        if (Proc) Proc(ds);
        return int(text.size());
    }
    const QString text = List->Text();
    if (SaveTextByID(text, id, column) > 0 && !FormKey.isEmpty()) {
        TDataSet* row = InitFormDataFast(TreeID, ID, nullptr);
        if (row && row->FieldByName(QStringLiteral("FormKey"))->AsString() != FormKey)
            SaveTextByID(FormKey, id, QStringLiteral("FormKey"));
    }
    return int(text.size());
}

bool TdmData::LoadFormDataWithID(int DevID, int TreeID, int ID, TStrings* List)
{
    return SaveLoadLangFormWithDB(List, DevID, TreeID, ID, QString(), true, nullptr) >= 0;
}

int TdmData::SaveLangFormToDB(TStrings* List, int DevID, int TreeID, int ID, const QString& FormKey,
                              const TDataSetFunc& Proc)
{
    return SaveLoadLangFormWithDB(List, DevID, TreeID, ID, FormKey, false, Proc);
}

bool TdmData::SaveFormDataWithID(int DevID, int TreeID, int ID, TStrings* List, const QString& FormKey,
                                 const TDataSetFunc& Proc)
{
    return SaveLangFormToDB(List, DevID, TreeID, ID, FormKey, Proc) >= 0;
}

bool TdmData::SaveFormDataWithID_fdc(int DevID, int TreeID, int ID, TStrings* List)
{
    if (!List || !udmData_Pages_impl::IsOpen(IntfDevCon)) return false;
    try {
        fdcSaveFormData->ParamByName(QStringLiteral("DFM"))->SetValue(List->Text());
        fdcSaveFormData->ParamByName(QStringLiteral("DevID"))->SetValue(DevID);
        fdcSaveFormData->ParamByName(QStringLiteral("TreeID"))->SetValue(TreeID);
        fdcSaveFormData->ParamByName(QStringLiteral("ID"))->SetValue(ID);
        fdcSaveFormData->Execute();
        RefreshPageSets();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TdmData::LoadEqnDataWithID(int DevID, int TreeID, int ID, TStrings* List)
{
    const QString column = FormTextColumn();
    if (!List || column.isEmpty() || !InitEqnDataWithID(DevID, TreeID, ID)) return false;
    List->SetText(fdqFormData->FieldByName(column)->AsString());
    return true;
}

void TdmData::SaveFormToLines(const QString& KeyStr, TStrings* Lines)
{
    if (!Lines) return;
    Lines->Clear();
    const QString column = FormTextColumn();
    if (column.isEmpty() || !OpenAllForms()) return;
    if (TDBUtils::SplitStrAndLocateRecord(fdqAllForms, KeyStr) == 1)
        Lines->SetText(fdqAllForms->FieldByName(column)->AsString());
}

void TdmData::SaveFormInfoToLines(const QString& KeyStr, TStrings* Lines)
{
    if (!Lines) return;
    Lines->Clear();
    if (!OpenAllForms() || TDBUtils::SplitStrAndLocateRecord(fdqAllForms, KeyStr) != 1) return;
    for (const char* name : {"TreeID", "ID", "FormAlias"}) {
        const QString n = QString::fromLatin1(name);
        Lines->Add(QStringLiteral("%1=%2").arg(n, fdqAllForms->FieldByName(n)->AsString()));
    }
}

void TdmData::SaveFormImageToStream(const QString& KeyStr, QIODevice* Stream)
{
    if (!Stream) return;
    if (auto* buffer = qobject_cast<QBuffer*>(Stream)) {
        if (!buffer->isOpen()) buffer->open(QIODevice::ReadWrite);
        buffer->buffer().clear();
        buffer->seek(0);
    }
    if (!fdqAllForms->Active() || TDBUtils::SplitStrAndLocateRecord(fdqAllForms, KeyStr) != 1) return;
    Stream->write(fdqAllForms->FieldByName(QStringLiteral("FormImage"))->AsBytes());
}

// ================================================================ values by ID

int TdmData::SaveVarByID(const QVariant& Value, int ID, const QString& Field)
{
    const QString column = CheckedFormDataColumn(Field);
    const int n = IntfDevCon->ExecSQL(
        QStringLiteral("UPDATE FormData SET %1 = :Value WHERE ID = :ID").arg(column), {Value, ID});
    RefreshPageSets();
    return n;
}

int TdmData::SaveTextByID(const QString& Text, int ID, const QString& Field)
{
    return SaveVarByID(Text, ID, Field);
}

int TdmData::SaveBytesByID(const QByteArray& Bytes, int ID, const QString& Field)
{
    return SaveVarByID(Bytes, ID, Field);
}

bool TdmData::AssignFormFieldValue(int DevID, int TreeID, int ID, const QString& FieldName,
                                   const QVariant& Value)
{
    try {
        if (!InitAllFormsDataWithID(DevID, TreeID, ID) || !fdqAllForms->FindField(FieldName)) return false;
        IntfDevCon->ExecSQL(
            QStringLiteral("UPDATE FormData SET %1 = :Value").arg(QuoteIdentifier(FieldName)) +
                udmData_Pages_impl::KeyWhere,
            {Value, DevID, TreeID, ID});
        udmData_Pages_impl::RefreshIfOpen(fdqAllForms);
        udmData_Pages_impl::RefreshIfOpen(fdqFormData);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QString TdmData::GetCompName(int ID)
{
    if (!udmData_Pages_impl::IsOpen(IntfDevCon)) return {};
    const QVariant v =
        IntfDevCon->ExecSQLScalar(QStringLiteral("SELECT CompName FROM FmExtData WHERE ID = :ID"), {ID});
    return v.isNull() ? QString() : v.toString();
}

bool TdmData::IsVisible(int ID)
{
    if (!udmData_Pages_impl::IsOpen(IntfDevCon)) return false;
    const QVariant v =
        IntfDevCon->ExecSQLScalar(QStringLiteral("SELECT Visible FROM FormData WHERE ID = :ID"), {ID});
    return !v.isNull() && v.toLongLong() != 0;
}

// ================================================================ page information

bool TdmData::GetFormInfoRec(int DevID, int TreeID, TFormInfoRec& Rec)
{
    const bool found = InitAllFormsDataWithID(DevID, TreeID, Rec.ID) && Rec.ID != 0;
    if (found) {
        Rec.Alias = fdqAllForms->FieldByName(QStringLiteral("FormAlias"))->AsString();
        Rec.Key = fdqAllForms->FieldByName(QStringLiteral("FormKey"))->AsString();
        bool ok = false;
        Rec.SubCount = fdqAllForms->FieldByName(QStringLiteral("SubForms"))->AsString().trimmed().toInt(&ok);
        if (!ok) Rec.SubCount = -1;
        const QString column = FormTextColumn();
        Rec.DataSize =
            column.isEmpty() ? -1 : int(fdqAllForms->FieldByName(column)->AsString().toUtf8().size());
        Rec.Disabled = IsValueDisabled(fdqAllForms->FindField(QStringLiteral("Disabled")));
        Rec.LazyLoad = IsValueLazy(fdqAllForms->FindField(QStringLiteral("LazyLoad")));
        Rec.Visible = Rec.ID % 100 != 0 && IsValueVisible(fdqAllForms->FindField(QStringLiteral("Visible")));
    } else {
        Rec.Alias.clear();
        Rec.Key = QStringLiteral("$00000000");
        Rec.SubCount = -1;
        Rec.DataSize = -1;
        Rec.Disabled = Rec.LazyLoad = Rec.Visible = false;
    }
    const QString base = GetFormBaseName(DevID, TreeID, Rec.ID);
    if (!base.isEmpty()) Rec.Alias += QLatin1Char('|') + base;
    Rec.IsFound = found;
    return found;
}

bool TdmData::SetFormInfoRec(int DevID, int TreeID, const TFormInfoRec& Rec)
{
    if (!udmData_Pages_impl::IsOpen(IntfDevCon)) return false;
    const int bar = Rec.Alias.indexOf(QLatin1Char('|'));
    const QString alias = bar < 0 ? Rec.Alias : Rec.Alias.left(bar);
    try {
        TSavepoint tx(IntfDevCon);
        const QVariantList values{Rec.Disabled, Rec.LazyLoad, Rec.Visible,
                                  alias,        Rec.Key,      QString::number(Rec.SubCount),
                                  DevID,        TreeID,       Rec.ID};
        if (IntfDevCon->ExecSQL(
                QStringLiteral("UPDATE FormData SET Disabled = :Disabled, LazyLoad = :LazyLoad, "
                               "Visible = :Visible, FormAlias = :FormAlias, FormKey = :FormKey, "
                               "SubForms = :SubForms") +
                    udmData_Pages_impl::KeyWhere,
                values) == 0)
            IntfDevCon->ExecSQL(
                QStringLiteral("INSERT INTO FormData (Disabled, LazyLoad, Visible, FormAlias, FormKey, "
                               "SubForms, DevID, TreeID, ID) VALUES (:Disabled, :LazyLoad, :Visible, "
                               ":FormAlias, :FormKey, :SubForms, :DevID, :TreeID, :ID)"),
                values);
        if (bar >= 0 && !SetFormBaseName(DevID, TreeID, Rec.ID, Rec.Alias.mid(bar + 1)))
            throw Exception(QStringLiteral("SetFormInfoRec: base name not stored"));
        tx.Commit();
    } catch (const std::exception&) {
        udmData_Pages_impl::RefreshIfOpen(fdqDevExtData);
        return false;
    }
    udmData_Pages_impl::RefreshIfOpen(fdqAllForms);
    udmData_Pages_impl::RefreshIfOpen(fdqFormData);
    udmData_Pages_impl::RefreshIfOpen(fdqFormIDData);
    return true;
}

bool TdmData::GetIDInfoRec(const QString& FormKey, TIDInfoRec& Rec)
{
    if (!OpenAllForms() || !fdqAllForms->Locate(QStringLiteral("FormKey"), FormKey)) return false;
    Rec.LangID = std::uint8_t(fLangID & 0xFF);
    Rec.VendID = 0;
    Rec.DevID = std::uint8_t(fdqAllForms->FieldByName(QStringLiteral("DevID"))->AsInteger());
    Rec.TreeID = std::uint8_t(fdqAllForms->FieldByName(QStringLiteral("TreeID"))->AsInteger());
    Rec.FormID = std::uint16_t(fdqAllForms->FieldByName(QStringLiteral("ID"))->AsInteger());
    return true;
}

QString TdmData::GetFormKey(int DevID, int TreeID, int ID)
{
    Q_UNUSED(DevID)
    if (!fdqAllForms->Active() && !OpenAllForms()) return {};
    const QString keys = QStringLiteral("TreeID;ID");
    if (fdqAllForms->Locate(keys, QVariantList{TreeID, ID}) ||
        fdqAllForms->Locate(keys, QVariantList{TreeID, ID + TreeID * 100}))
        return fdqAllForms->FieldByName(QStringLiteral("FormKey"))->AsString();
    return {};
}

int TdmData::GetFormCount(int DevID, int TreeID)
{
    return InitFormData(DevID, TreeID, 1) ? fdqFormData->RecordCount() : 0;
}

int TdmData::GetNodeCount(int DevID, int TreeID)
{
    return InitTreeData(DevID, TreeID, 1) ? fdqTreeData->RecordCount() : 0;
}

int TdmData::GetNodeID(int TreeID, int Parent_ID, const QString& Name)
{
    if (!InitTreeData(-1, TreeID, 1)) return -1;
    TField* name = fdqTreeData->FindField(GetNodeFieldName());
    TField* parent = fdqTreeData->FindField(QStringLiteral("Parent_ID"));
    if (!name || !parent) return -1;
    for (fdqTreeData->First(); !fdqTreeData->Eof(); fdqTreeData->Next())
        if (!parent->IsNull() && parent->AsInteger() == Parent_ID && name->AsString() == Name)
            return fdqTreeData->FieldByName(QStringLiteral("ID"))->AsInteger();
    return -1;
}

// ================================================================ aliases and base names

bool TdmData::LoadFormAliasWithID(int DevID, int TreeID, int ID, QString& Alias)
{
    Alias.clear();
    if (!InitFormDataWithID(DevID, TreeID, ID)) return false;
    Alias = fdqFormData->FieldByName(QStringLiteral("FormAlias"))->AsString();
    return true;
}

bool TdmData::SaveFormAliasWithID(int DevID, int TreeID, int ID, const QString& Alias)
{
    if (!udmData_Pages_impl::IsOpen(IntfDevCon)) return false;
    try {
        const QVariantList values{Alias, DevID, TreeID, ID};
        if (IntfDevCon->ExecSQL(QStringLiteral("UPDATE FormData SET FormAlias = :FormAlias") +
                                    udmData_Pages_impl::KeyWhere,
                                values) == 0)
            IntfDevCon->ExecSQL(QStringLiteral("INSERT INTO FormData (FormAlias, DevID, TreeID, ID) "
                                               "VALUES (:FormAlias, :DevID, :TreeID, :ID)"),
                                values);
    } catch (const std::exception&) {
        return false;
    }
    RefreshPageSets();
    return true;
}

QString TdmData::GetFormBaseName(int DevID, int TreeID, int ID)
{
    if (!udmData_Pages_impl::IsOpen(IntfDevCon)) return {};
    if (!fdqDevExtData->Active()) fdqDevExtData->Open();
    if (!fdqDevExtData->Locate(QStringLiteral("DevID;TreeID;ID"), QVariantList{DevID, TreeID, ID})) return {};
    return fdqDevExtData->FieldByName(QStringLiteral("CompName"))->AsString();
}

bool TdmData::SetFormBaseName(int DevID, int TreeID, int ID, const QString& Value)
{
    if (!udmData_Pages_impl::IsOpen(IntfDevCon)) return false;
    try {
        const QVariantList values{Value, DevID, TreeID, ID};
        if (IntfDevCon->ExecSQL(QStringLiteral("UPDATE FmExtData SET CompName = :CompName") +
                                    udmData_Pages_impl::KeyWhere,
                                values) == 0)
            IntfDevCon->ExecSQL(QStringLiteral("INSERT INTO FmExtData (CompName, DevID, TreeID, ID) "
                                               "VALUES (:CompName, :DevID, :TreeID, :ID)"),
                                values);
    } catch (const std::exception&) {
        return false;
    }
    udmData_Pages_impl::RefreshIfOpen(fdqDevExtData);
    udmData_Pages_impl::RefreshIfOpen(fdqFormData);
    return true;
}

// ================================================================ extended properties

int TdmData::SaveExtPropsByID(const QString& ExtProps, int ID)
{
    if (!udmData_Pages_impl::IsOpen(IntfDevCon)) return 0;
    const int n = IntfDevCon->ExecSQL(
        QStringLiteral("UPDATE FmExtData SET ExtProps = :ExtProps WHERE ID = :ID"), {ExtProps, ID});
    udmData_Pages_impl::RefreshIfOpen(fdqDevExtData);
    return n;
}

int TdmData::AddExtPropsByID(const QString& FormKey, const QString& ExtProps)
{
    const int eq = FormKey.indexOf(QLatin1Char('='));
    if (eq < 0 || FormKey.left(eq).trimmed().compare(QLatin1String("FormKey"), Qt::CaseInsensitive) != 0)
        return -1;
    if (!udmData_Pages_impl::IsOpen(IntfDevCon)) return -1;
    if (!fdqFormIDData->Active()) fdqFormIDData->Open();
    if (!fdqFormIDData->Locate(QStringLiteral("FormKey"), FormKey.mid(eq + 1))) return -1;
    const int n = IntfDevCon->ExecSQL(
        QStringLiteral(
            "INSERT INTO FmExtData (DevID, TreeID, ID, ExtProps) VALUES (:DevID, :TreeID, :ID, :ExtProps)"),
        {fdqFormIDData->FieldByName(QStringLiteral("DevID"))->Value(),
         fdqFormIDData->FieldByName(QStringLiteral("TreeID"))->Value(),
         fdqFormIDData->FieldByName(QStringLiteral("ID"))->Value(), ExtProps});
    udmData_Pages_impl::RefreshIfOpen(fdqDevExtData);
    return n;
}

void TdmData::SaveExtPropsToLines(const QString& KeyStr, TStrings* Lines)
{
    if (!Lines) return;
    Lines->Clear();
    if (!udmData_Pages_impl::IsOpen(IntfDevCon)) return;
    if (!fdqDevExtData->Active()) fdqDevExtData->Open();
    if (TDBUtils::SplitStrAndLocateRecord(fdqDevExtData, KeyStr) == 1)
        Lines->SetText(fdqDevExtData->FieldByName(QStringLiteral("ExtProps"))->AsString());
}

void TdmData::WriteExtPropsFromLines(const QString& KeyStr, TStrings* Lines)
{
    if (!udmData_Pages_impl::IsOpen(IntfDevCon)) return;
    if (!fdqDevExtData->Active()) fdqDevExtData->Open();
    const QString text = udmData_Pages_impl::JoinLines(Lines);
    const int found = TDBUtils::SplitStrAndLocateRecord(fdqDevExtData, KeyStr);
    if (found == 1)
        SaveExtPropsByID(text, fdqDevExtData->FieldByName(QStringLiteral("ID"))->AsInteger());
    else if (found == -2)
        AddExtPropsByID(KeyStr, text);
}

bool TdmData::DeleteDevExtRecord(int ID)
{
    if (!udmData_Pages_impl::IsOpen(IntfDevCon)) return false;
    if (!fdqDevExtData->Active()) fdqDevExtData->Open();
    if (!fdqDevExtData->Locate(QStringLiteral("ID"), ID)) return false;
    IntfDevCon->ExecSQL(QStringLiteral("DELETE FROM FmExtData") + udmData_Pages_impl::KeyWhere,
                        {fdqDevExtData->FieldByName(QStringLiteral("DevID"))->Value(),
                         fdqDevExtData->FieldByName(QStringLiteral("TreeID"))->Value(), ID});
    fdqDevExtData->Refresh();
    return true;
}

QString TdmData::LoadCustomExtStr(int DevID, int TreeID, int ID, const QString& Key)
{
    QString value;
    LoadSaveCustomExtStr(DevID, TreeID, ID, Key, value, true);
    return value;
}

void TdmData::LoadSaveCustomExtStr(int DevID, int TreeID, int ID, const QString& Key, QString& Value,
                                   bool DoRead)
{
    if (!udmData_Pages_impl::IsOpen(dbcCustom)) {
        if (DoRead) Value.clear();
        return;
    }
    const QVariantList key{DevID, TreeID, ID};
    const QVariant stored = dbcCustom->ExecSQLScalar(
        QStringLiteral("SELECT ExtProps FROM FmExtData") + udmData_Pages_impl::KeyWhere, key);
    TStringList lines;
    lines.SetText(stored.toString());
    if (DoRead) {
        Value = lines.Values(Key);
        return;
    }
    lines.SetValue(Key, Value);
    const QString text = udmData_Pages_impl::JoinLines(&lines);
    const QVariantList values{text, DevID, TreeID, ID};
    if (dbcCustom->ExecSQL(QStringLiteral("UPDATE FmExtData SET ExtProps = :ExtProps") +
                               udmData_Pages_impl::KeyWhere,
                           values) == 0)
        dbcCustom->ExecSQL(QStringLiteral("INSERT INTO FmExtData (ExtProps, DevID, TreeID, ID) "
                                          "VALUES (:ExtProps, :DevID, :TreeID, :ID)"),
                           values);
    udmData_Pages_impl::RefreshIfOpen(fdqExtData);
}

// ================================================================ identifier maintenance

bool TdmData::SetNewIDValue(int DevID, int TreeID, int ID, int NewID)
{
    if (!udmData_Pages_impl::IsOpen(IntfDevCon)) return false;
    try {
        TSavepoint tx(IntfDevCon);
        for (const char* table : {"TreeData", "FormData", "FmExtData"})
            IntfDevCon->ExecSQL(QStringLiteral("UPDATE %1 SET ID = :NewID").arg(QString::fromLatin1(table)) +
                                    udmData_Pages_impl::KeyWhere,
                                {NewID, DevID, TreeID, ID});
        tx.Commit();
    } catch (const std::exception&) {
        return false;
    }
    OpenDataSetsOf(IntfDevCon);
    return true;
}

int TdmData::RenumberID(int TreeID, int ID)
{
    if (ID >= 100) return 3;
    const int newID = ID + TreeID * 100;
    int count = 0;
    {
        TSavepoint tx(IntfDevCon);
        if (IntfDevCon->ExecSQL(
                QStringLiteral("UPDATE FmExtData SET ID = :NewID WHERE TreeID = :TreeID AND ID = :ID"),
                {newID, TreeID, ID}) > 0)
            ++count;
        // Only short parent IDs take the tree's long form; a top node keeps its parent 0.
        if (IntfDevCon->ExecSQL(
                QStringLiteral(
                    "UPDATE TreeData SET ID = :NewID, Parent_ID = CASE WHEN :ID > 0 AND Parent_ID > 0 "
                    "AND Parent_ID < 100 THEN Parent_ID + :Shift ELSE Parent_ID END "
                    "WHERE TreeID = :TreeID AND ID = :ID"),
                {newID, ID, TreeID * 100, TreeID}) > 0)
            ++count;
        if (IntfDevCon->ExecSQL(
                QStringLiteral("UPDATE FormData SET ID = :NewID WHERE rowid = (SELECT rowid FROM "
                               "FormData WHERE TreeID = :TreeID AND ID = :ID ORDER BY DevID LIMIT 1)"),
                {newID, TreeID, ID}) > 0)
            ++count;
        tx.Commit();
    }
    OpenDataSetsOf(IntfDevCon);
    return count;
}

int TdmData::ReplaceDevID(int DevID)
{
    int count = 0;
    {
        TSavepoint intf(IntfDevCon);
        std::unique_ptr<TSavepoint> custom;
        if (udmData_Pages_impl::IsOpen(dbcCustom)) custom = std::make_unique<TSavepoint>(dbcCustom);
        count += IntfDevCon->ExecSQL(QStringLiteral("UPDATE TreeData SET DevID = :DevID"), {DevID});
        count += IntfDevCon->ExecSQL(QStringLiteral("UPDATE FormData SET DevID = :DevID"), {DevID});
        // The model's own extended properties follow its pages, or their keys would no longer match.
        IntfDevCon->ExecSQL(QStringLiteral("UPDATE FmExtData SET DevID = :DevID"), {DevID});
        if (custom) {
            dbcCustom->ExecSQL(QStringLiteral("UPDATE FmExtData SET DevID = :DevID"), {DevID});
            custom->Commit();
        }
        intf.Commit();
    }
    OpenDataSetsOf(IntfDevCon);
    if (udmData_Pages_impl::IsOpen(dbcCustom)) udmData_Pages_impl::RefreshIfOpen(fdqExtData);
    return count;
}

bool TdmData::ClearFormDataWithID(int DevID, int TreeID, int ID)
{
    if (!InitFormDataWithID(DevID, TreeID, ID)) return false;
    const int n = IntfDevCon->ExecSQL(QStringLiteral("DELETE FROM FormData") + udmData_Pages_impl::KeyWhere,
                                      {DevID, TreeID, ID});
    RefreshPageSets();
    return n > 0;
}

// ================================================================ whole-database passes

void TdmData::ProcessAllFormsData(TUpdateFormKind UpdateKind, const TLinesDataSetProc& Proc,
                                  const TDataSetFunc& EndProc)
{
    if (!OpenAllForms()) return;
    const bool usesText = UpdateKind == ukImport || UpdateKind == ukExport || UpdateKind == ukCollectLang;
    const QString column = FormTextColumn();
    if (usesText && column.isEmpty()) return;
    const QString update = QStringLiteral("UPDATE FormData SET %1 = :Text").arg(QuoteIdentifier(column)) +
                           udmData_Pages_impl::KeyWhere;
    // One transaction for the whole pass: a failure leaves every page as it was.
    std::unique_ptr<TSavepoint> tx;
    if (UpdateKind == ukImport) tx = std::make_unique<TSavepoint>(IntfDevCon);
    TStringList lines;
    TDataSet* ds = fdqAllForms;
    const int rows = ds->RecordCount();
    for (int row = 1; row <= rows; ++row) {
        ds->SetRecNo(row);
        lines.Clear();
        switch (UpdateKind) {
        case ukImport:
            if (Proc) Proc(&lines, ds);
            if (lines.Count() > 0) {
                ds->SetRecNo(row);
                IntfDevCon->ExecSQL(update, {udmData_Pages_impl::TrimRight(lines.Text()),
                                             ds->FieldByName(QStringLiteral("DevID"))->Value(),
                                             ds->FieldByName(QStringLiteral("TreeID"))->Value(),
                                             ds->FieldByName(QStringLiteral("ID"))->Value()});
            }
            break;
        case ukExport:
        case ukCollectLang:
            lines.SetText(udmData_Pages_impl::TrimRight(ds->FieldByName(column)->AsString()));
            if (Proc) Proc(&lines, ds);
            break;
        case ukRefresh:
            if (Proc) Proc(&lines, ds);
            break;
        default:
            break;
        }
        if (EndProc) {
            ds->SetRecNo(row);
            EndProc(ds);
        }
    }
    if (tx) {
        tx->Commit();
        RefreshPageSets();
    }
}

int TdmData::UpdateFormBinData()
{
    if (!OpenAllForms()) return 0;
    QString column = FormTextColumn();
    if (column.isEmpty()) column = QStringLiteral("DFM");
    TSavepoint tx(IntfDevCon);
    // Prepared once for the whole pass: the database work stays small beside compiling the texts.
    TSQLiteStatement update(
        IntfDevCon->Database(),
        QStringLiteral("UPDATE FmBinData SET BinData = :BinData WHERE FormKey = :FormKey"));
    std::unique_ptr<TSQLiteStatement> insert;
    TField* keyField = fdqAllForms->FieldByName(QStringLiteral("FormKey"));
    TField* textField = fdqAllForms->FieldByName(column);
    int total = 0;
    for (fdqAllForms->First(); !fdqAllForms->Eof(); fdqAllForms->Next()) {
        const QString text = textField->AsString();
        if (text.trimmed().isEmpty()) continue;
        // The stored text goes to the compiler as it is: splitting it into lines only to join them
        // again would cost as much as the database work of the pass.
        const QByteArray bytes = ObjectTextToBinary(text);
        if (bytes.isEmpty()) continue;
        const int size = int(bytes.size());
        const QString key = keyField->AsString();
        update.Reset();
        update.Bind(1, bytes);
        update.Bind(2, key);
        update.Step();
        if (IntfDevCon->Database().Changes() == 0) {
            if (!insert)
                insert = std::make_unique<TSQLiteStatement>(
                    IntfDevCon->Database(),
                    QStringLiteral("INSERT INTO FmBinData (BinData, FormKey) VALUES (:BinData, :FormKey)"));
            insert->Reset();
            insert->Bind(1, bytes);
            insert->Bind(2, key);
            insert->Step();
        }
        total += size;
    }
    tx.Commit();
    udmData_Pages_impl::RefreshIfOpen(fdqBinData);
    return total;
}

bool TdmData::LoadComponentFromBinData(const QString& FormKey, QObject* Comp)
{
    if (!Comp || !udmData_Pages_impl::IsOpen(IntfDevCon)) return false;
    const QByteArray data =
        IntfDevCon
            ->ExecSQLScalar(QStringLiteral("SELECT BinData FROM FmBinData WHERE FormKey = :FormKey"),
                            {FormKey})
            .toByteArray();
    if (data.size() <= 1) return false;
    ReadComponentFromBinary(Comp, data);
    return true;
}

void TdmData::SaveLoadChildrenWithList(int DevID, int TreeID, int ID, TStrings* List,
                                       const TDataSetFunc& NewProc, bool DoLoad)
{
    if (!udmData_Pages_impl::IsOpen(IntfDevCon)) return;
    udmData_Pages_impl::SetParams(fdqAllForms, {QStringLiteral("FormKey"), QStringLiteral("FullMode")},
                                  {QVariant(), TreeID});
    if (!DoLoad) return;
    if (List) List->Clear();
    if (fdqAllForms->Locate(QStringLiteral("DevID;ID"), QVariantList{DevID, ID})) return;
    fdqAllForms->Append();
    fdqAllForms->FieldByName(QStringLiteral("DevID"))->SetAsInteger(DevID);
    fdqAllForms->FieldByName(QStringLiteral("TreeID"))->SetAsInteger(TreeID);
    fdqAllForms->FieldByName(QStringLiteral("ID"))->SetAsInteger(ID);
    if (NewProc) NewProc(fdqAllForms);
    fdqAllForms->Post();
}

} // namespace IntfDesign
