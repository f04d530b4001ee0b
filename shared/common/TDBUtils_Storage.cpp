// Records addressed by key texts, the storage tables and the data-set text format.
#include "TDBUtils.h"

#include "TDataSet.h"
#include "TEncoding.h"
#include "TMemIniFile.h"
#include "TParseUtils.h"
#include "TStrings.h"
#include "uBaseConst.h"

#include <memory>

namespace {

// Section and key joined by a backslash name the same record as joined by a bar; further
// backslashes stay in the key.
QString StorageKey(const QString& KeyValues)
{
    QString key = KeyValues;
    const qsizetype slash = key.indexOf(u'\\');
    if (slash >= 0) key[slash] = u'|';
    return key;
}

QString FieldText(const TField* f)
{
    if (f->IsNull()) return cNullStr;
    return f->IsBlob() ? cBlobStr : f->AsString();
}

const QString cValue = QStringLiteral("Value");

} // namespace

TStringDynArray TDBUtils::SplitKeyFields(const QString& KeyFields)
{
    TStringDynArray names;
    if (KeyFields.trimmed().isEmpty()) return names;
    for (const QString& n : KeyFields.split(u';'))
        names.append(n.trimmed());
    return names;
}

TStringDynArray TDBUtils::SplitKeyValues(const QString& KeyValues)
{
    if (KeyValues.contains(u'|')) return KeyValues.split(u'|');
    if (KeyValues.contains(u'\\')) return KeyValues.split(u'\\');
    return {KeyValues};
}

// ================================================================ records by key texts

void TDBUtils::PrepareDataSet(TDataSet* DataSet, const QString& KeyFields, const QString& KeyValues,
                              QVariant& V, bool DoAppend)
{
    V = QVariant();
    const QStringList names = TDBUtils::SplitKeyFields(KeyFields);
    const TStringDynArray values = SplitKeyValues(KeyValues);
    if (!DataSet || names.isEmpty() || names.size() != values.size()) return;
    QVariantList v;
    for (const QString& s : values)
        v.append(s);
    V = v;
    if (!DoAppend || DataSet->Locate(KeyFields, v)) return;
    DataSet->Append();
    for (int i = 0; i < names.size(); ++i)
        DataSet->FieldByName(names[i])->SetAsString(values[i]);
    DataSet->Post();
    DataSet->Refresh();
}

bool TDBUtils::PrepareAndLocateInDataSet(TDataSet* DataSet, const QString& KeyFields,
                                         const QString& KeyValues)
{
    QVariant v;
    PrepareDataSet(DataSet, KeyFields, KeyValues, v, false);
    return v.isValid() && DataSet->Locate(KeyFields, v.toList());
}

TField* TDBUtils::LocateRecordAndFindField(TDataSet* DataSet, const QString& KeyFields,
                                           const QString& KeyValues, const QString& FieldName)
{
    if (!DataSet) return nullptr;
    if (!KeyFields.isEmpty() && !KeyValues.isEmpty() &&
        !PrepareAndLocateInDataSet(DataSet, KeyFields, KeyValues))
        return nullptr;
    return DataSet->FindField(FieldName);
}

int TDBUtils::InitTableData(TDataSet* DataSet, const QString& KeyFields, const QString& KeyValues,
                            const QString& FieldName, int DataSize, quint8 Value)
{
    TField* f = LocateRecordAndFindField(DataSet, KeyFields, KeyValues, FieldName);
    if (!f) return -1;
    if (f->AsBytes().size() <= 0 && DataSize > 0) WriteBlobData(f, TBytes(DataSize, char(Value)), true);
    return int(f->AsBytes().size());
}

int TDBUtils::WriteDataToTable(TDataSet* DataSet, const QString& KeyFields, const QString& KeyValues,
                               const QString& FieldName, QIODevice* Stream)
{
    TField* f = LocateRecordAndFindField(DataSet, KeyFields, KeyValues, FieldName);
    return f ? WriteBlobData(f, Stream, true) : -1;
}

int TDBUtils::ReadDataFromTable(TDataSet* DataSet, const QString& KeyFields, const QString& KeyValues,
                                const QString& FieldName, QIODevice* Stream)
{
    TField* f = LocateRecordAndFindField(DataSet, KeyFields, KeyValues, FieldName);
    return f ? ReadBlobData(f, Stream) : -1;
}

int TDBUtils::ReadDataToStream(TField* DataField, QIODevice* Stream, const QString& KeyFields,
                               const QString& KeyValues, bool OnlyCheck)
{
    if (!DataField) return -1;
    if (!PrepareAndLocateInDataSet(DataField->DataSet(), KeyFields, KeyValues)) return 0;
    return OnlyCheck ? 1 : ReadBlobData(DataField, Stream);
}

QString TDBUtils::ReadDataToString(TField* DataField, const QString& KeyFields, const QString& KeyValues,
                                   const QString& DefValue)
{
    if (!DataField) return DefValue;
    if (!KeyFields.isEmpty() && !PrepareAndLocateInDataSet(DataField->DataSet(), KeyFields, KeyValues))
        return DefValue;
    return DataField->AsString();
}

QString TDBUtils::ReadDataToString(TDataSet* DataSet, const QString& ValueField, const QString& KeyFields,
                                   const QString& KeyValues, const QString& DefValue)
{
    return ReadDataToString(DataSet ? DataSet->FindField(ValueField) : nullptr, KeyFields, KeyValues,
                            DefValue);
}

bool TDBUtils::WriteDataAsString(TDataSet* DataSet, const QString& ValueField, const QString& KeyFields,
                                 const QString& KeyValues, const QString& Value)
{
    TField* f = DataSet ? DataSet->FindField(ValueField) : nullptr;
    if (!f) return false;
    if (!KeyFields.isEmpty()) {
        QVariant v;
        PrepareDataSet(DataSet, KeyFields, KeyValues, v, true);
        if (!v.isValid() || !DataSet->Locate(KeyFields, v.toList())) return false;
    }
    DataSet->Edit();
    f->SetAsString(Value);
    DataSet->Post();
    return true;
}

// ================================================================ storage tables

QString TDBUtils::ReadDataToStringDef(TDataSet* DataSet, const QString& KeyValues)
{
    if (!DataSet || !DataSet->Active()) return {};
    if (KeyValues.isEmpty()) return ReadDataToString(DataSet, cValue, QString(), QString(), QString());
    return ReadDataToString(DataSet, cValue, cSectionKey, StorageKey(KeyValues), QString());
}

QString TDBUtils::ReadDataToStringDef(TDataSet* DataSet, const QString& Section, const QString& Key)
{
    if (!DataSet || !DataSet->Active()) return {};
    TField* f = DataSet->FindField(cValue);
    if (!f || !DataSet->Locate(cSectionKey, QVariantList{Section, Key})) return {};
    return f->AsString();
}

bool TDBUtils::WriteDataAsStringDef(TDataSet* DataSet, const QString& KeyValues, const QString& Value)
{
    if (!DataSet || !DataSet->Active()) return false;
    if (KeyValues.isEmpty()) return WriteDataAsString(DataSet, cValue, QString(), QString(), Value);
    return WriteDataAsString(DataSet, cValue, cSectionKey, StorageKey(KeyValues), Value);
}

int TDBUtils::ReadWriteDataToStreamDef(TDataSet* DataSet, QIODevice* Stream, bool DoRead,
                                       const QString& KeyValues, const QString& KeyFields)
{
    if (!DataSet) return -1;
    const QStringList names = TDBUtils::SplitKeyFields(KeyFields);
    const TStringDynArray keys = SplitKeyValues(StorageKey(KeyValues));
    if (names.size() != 3 || keys.size() != 2) return -1;
    if (!DataSet->Active()) DataSet->Open();
    if (!DataSet->Locate(names[0] + u';' + names[1], QVariantList{keys[0], keys[1]})) return -1;
    TField* blob = DataSet->FindField(names[2]);
    return blob ? ReadWriteBlobData(blob, Stream, DoRead, true) : -1;
}

// ================================================================ the data-set text

void TDBUtils::SaveStringItemsAsIniSection(const TStrings* Src, TStrings* Dst, const QString& Section,
                                           bool InvOrder)
{
    if (!Src || !Dst) return;
    if (!Section.isEmpty()) Dst->Add(u'[' + Section + u']');
    for (int i = 0; i < Src->Count(); ++i) {
        const QString n = QString::number(i);
        Dst->Add(InvOrder ? Src->Strings(i) + u'=' + n : n + u'=' + Src->Strings(i));
    }
}

QString TDBUtils::GetListFieldsStrVal(TDataSet* DataSet, const TStringDynArray& ListFields,
                                      const QString& Separator, const TRefObjBoolFunc& EnableFunc,
                                      bool UseFieldName)
{
    if (!DataSet) return {};
    QStringList parts;
    for (const QString& name : ListFields) {
        TField* f = DataSet->FindField(name);
        if (!f || (EnableFunc && !EnableFunc(f))) continue;
        parts.append(UseFieldName ? f->FieldName() + u'=' + FieldText(f) : FieldText(f));
    }
    return parts.join(Separator);
}

void TDBUtils::SaveDataSetInStrings(TDataSet* Src, TStrings* Dst, bool WithID, QChar Delimiter, bool,
                                    bool AddSections, const TRefObjBoolFunc&)
{
    if (!Src || !Dst) return;
    if (!Src->Active()) Src->Open();
    Dst->BeginUpdate();
    Src->DisableControls();
    try {
        Dst->Clear();
        if (AddSections) {
            Dst->Add(FieldsSection);
            for (int i = 0; i < Src->FieldCount(); ++i)
                Dst->Add(Src->Fields(i)->FieldName() + u'=' + QString::number(i));
        }
        if (!Src->IsEmpty()) {
            if (AddSections) {
                Dst->Add(QString());
                Dst->Add(DataSection);
            }
            int row = 0;
            for (Src->First(); !Src->Eof(); Src->Next(), ++row) {
                QStringList values;
                for (int i = 0; i < Src->FieldCount(); ++i)
                    values.append(FieldText(Src->Fields(i)));
                const QString line = values.join(Delimiter);
                Dst->Add(AddSections && WithID ? QString::number(row) + u'=' + line : line);
            }
        }
    } catch (...) {
        Src->EnableControls();
        Dst->EndUpdate();
        throw;
    }
    Src->EnableControls();
    Dst->EndUpdate();
}

void TDBUtils::SaveDataSetToFile(const QString& FileName, TDataSet* Src, TStrings* Temp)
{
    TStringList local;
    TStrings* lines = Temp ? Temp : &local;
    SaveDataSetInStrings(Src, lines, true, cDelim, false, true);
    // UTF-8 with a byte-order mark, so the reader can tell these files from the Windows-1251 ones.
    const bool bom = lines->WriteBOM();
    lines->SetWriteBOM(true);
    try {
        lines->SaveToFile(FileName, TEncoding::UTF8());
    } catch (...) {
        lines->SetWriteBOM(bom);
        throw;
    }
    lines->SetWriteBOM(bom);
}

int TDBUtils::SetListFieldsStrVal(TDataSet* DataSet, const TStringDynArray& Fields, const QString& Values,
                                  QChar Delimiter)
{
    if (!DataSet || Fields.isEmpty()) return 0;
    int set = 0;
    int pos = 1;
    for (const QString& name : Fields) {
        if (pos > Values.size()) break;
        const QString value = TParseUtils::ExtractParamField(Values, pos, Delimiter);
        TField* f = DataSet->FindField(name);
        if (!f || f->IsBlob() || value == cBlobStr) continue;
        if (value == cNullStr)
            f->Clear();
        else
            f->SetAsString(value);
        ++set;
    }
    return set;
}

void TDBUtils::LoadDataSetFromFile(const QString& FileName, TDataSet* Dst, TStrings* Temp)
{
    if (!Dst) return;
    // The encoding comes from the byte-order mark; files of the Windows installations have none and
    // are read in the default code page, Windows-1251.
    const TMemIniFile ini(FileName, nullptr);
    TStringList fields;
    ini.ReadSection(QStringLiteral("Fields"), fields);
    TStringList local;
    TStrings* lines = Temp ? Temp : &local;
    ini.ReadSectionValues(QStringLiteral("Data"), *lines);
    const TStringDynArray names = fields.ToStringList();
    if (!Dst->Active()) Dst->Open();
    for (int i = 0; i < lines->Count(); ++i) {
        const QString line = lines->Strings(i);
        Dst->Append();
        SetListFieldsStrVal(Dst, names, line.mid(line.indexOf(u'=') + 1), cDelim);
        Dst->Post();
    }
}
