#include "uKVBlobs.h"
#include "SysUtils.h"

#include "Exception.h"
#include "TDBUtils.h"
#include "TDataSet.h"
#include "TField.h"
#include "TStringUtils.h"

#include <QBuffer>
#include <QFileDevice>

namespace KVGlobal {

namespace {

[[noreturn]] void NotNumeric(const QString& item)
{
    throw Exception(QStringLiteral("Not numeric data: ") + item, ExceptionKind::Convert);
}

bool LocateRow(TField* Field, const QString& KeyFields, const QString& KeyValues)
{
    return TDBUtils::PrepareAndLocateInDataSet(Field->DataSet(), KeyFields, KeyValues);
}

} // namespace

int ReadBlobData(TField* Field, TBytes& AData)
{
    const int size = TDBUtils::GetBlobDataSize(Field);
    if (size < 0) return -1;
    AData = Field->AsBytes();
    return size;
}

QString ReadBlobData(TField* Field, bool OutputAsHex)
{
    TBytes bytes;
    if (ReadBlobData(Field, bytes) <= 0) return {};
    if (OutputAsHex) return QString::fromLatin1(bytes.toHex().toUpper());
    QStringList values;
    values.reserve(bytes.size());
    for (char b : std::as_const(bytes))
        values << QString::number(std::uint8_t(b));
    return values.join(u',');
}

TBytes CreateDataArray(const QString& DataStr, bool DataAsHex)
{
    TBytes bytes;
    if (DataAsHex) {
        bytes.reserve(DataStr.size() / 2);
        for (qsizetype i = 0; i + 1 < DataStr.size(); i += 2) {
            const int hi = HexDigit(DataStr[i]);
            const int lo = HexDigit(DataStr[i + 1]);
            if (hi < 0 || lo < 0) NotNumeric(DataStr.mid(i, 2));
            bytes.append(char(hi * 16 + lo));
        }
        return bytes;
    }
    for (const QString& part : DataStr.split(u',')) {
        const QString item = part.trimmed();
        bool ok = false;
        const qlonglong value = item.toLongLong(&ok);
        if (!ok) NotNumeric(item);
        if (value > 255)
            throw Exception(QStringLiteral("Invalid data: %1 > 255").arg(item), ExceptionKind::Convert);
        if (value < 0)
            throw Exception(QStringLiteral("Invalid data: %1 < 0").arg(item), ExceptionKind::Convert);
        bytes.append(char(value));
    }
    return bytes;
}

int WriteBlobData(TField* Field, const TBytes& AData, bool ChangeState, bool)
{
    if (!Field || !Field->IsBlob()) return -1;
    return TDBUtils::WriteBlobData(Field, AData, ChangeState);
}

int WriteBlobData(TField* Field, const QString& DataStr, bool ChangeState, bool DataAsHex)
{
    if (DataStr.isEmpty()) return 0;
    return WriteBlobData(Field, CreateDataArray(DataStr, DataAsHex), ChangeState);
}

int ReadBlobToStream(TField* Field, QIODevice* Dest)
{
    TBytes bytes;
    if (!Dest || ReadBlobData(Field, bytes) < 0) return -1;
    if (auto* buffer = qobject_cast<QBuffer*>(Dest)) {
        buffer->buffer().clear();
        buffer->seek(0);
    } else if (auto* file = qobject_cast<QFileDevice*>(Dest)) {
        file->resize(0);
        file->seek(0);
    }
    Dest->write(bytes);
    return int(bytes.size());
}

int WriteBlobFromStream(TField* Field, QIODevice* Source)
{
    if (!Field || !Field->IsBlob()) return -1;
    return TDBUtils::WriteBlobData(Field, Source, true);
}

void PrepareDataSet(TDataSet* DataSet, const QString& KeyFields, const QString& KeyValues, QVariant& V)
{
    TDBUtils::PrepareDataSet(DataSet, KeyFields, KeyValues, V, false);
}

int ReadDataToArray(TField* Field, TBytes& AData, const QString& KeyFields, const QString& KeyValues,
                    bool AsBlob)
{
    if (!Field) return -1;
    if (!LocateRow(Field, KeyFields, KeyValues)) return 0;
    if (AsBlob) return ReadBlobData(Field, AData);
    AData = Field->RawData();
    return int(AData.size());
}

int WriteDataFromArray(TField* Field, const TBytes& AData, const QString& KeyFields, const QString& KeyValues,
                       bool AsBlob)
{
    if (!Field) return -2;
    if (!LocateRow(Field, KeyFields, KeyValues)) return 0;
    if (AsBlob) return WriteBlobData(Field, AData, true);
    TDataSet* ds = Field->DataSet();
    ds->Edit();
    try {
        Field->SetRawData(AData);
        ds->Post();
    } catch (...) {
        ds->Cancel();
        throw;
    }
    return int(AData.size());
}

int WriteDataFromStream(TField* Field, QIODevice* Source, const QString& KeyFields, const QString& KeyValues)
{
    if (!Field) return -2;
    if (!LocateRow(Field, KeyFields, KeyValues)) return 0;
    return WriteBlobFromStream(Field, Source);
}

int ReadDataToStream(TField* Field, QIODevice* Dest, const QString& KeyFields, const QString& KeyValues,
                     bool OnlyCheck)
{
    if (!Field) return -1;
    if (!LocateRow(Field, KeyFields, KeyValues)) return 0;
    return OnlyCheck ? 1 : ReadBlobToStream(Field, Dest);
}

QString ReadDataToString(TField* Field, const QString& KeyFields, const QString& KeyValues,
                         const QString& DefValue)
{
    return TDBUtils::ReadDataToString(Field, KeyFields, KeyValues, DefValue);
}

QString ReadDataToString(TDataSet* DataSet, const QString& ValueField, const QString& KeyFields,
                         const QString& KeyValues, const QString& DefValue)
{
    return TDBUtils::ReadDataToString(DataSet, ValueField, KeyFields, KeyValues, DefValue);
}

QString ReadDataToStringDef(TDataSet* DataSet, const QString& KeyValues)
{
    return TDBUtils::ReadDataToStringDef(DataSet, KeyValues);
}

void StringArray2VarArray(const TStringDynArray& Values, TVariantDynArray& Dest)
{
    TStringUtils::StringArray2VarArray(Values, Dest);
}

} // namespace KVGlobal
