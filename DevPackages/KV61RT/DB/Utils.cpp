#include "KV61RT/DB/Utils.h"

#include "KV61RT/Lib/DBRowCache.h"
#include "KV61RT/Lib/RegInfo/Exceptions.h"
#include "SQLite.h"
#include "TDataSet.h"
#include "TFDConnection.h"
#include "TField.h"
#include "uKVLibRoutines.h"
#include "uKVPaths.h"

#include <QFile>
#include <QTextStream>

#include <cstring>

namespace KV61RT::DBUtils {

bool IsTableColumn(TFDConnection* Connection, const QString& Table, const QString& Column)
{
    if (!Connection || !Connection->Connected() || Column.isEmpty()) return false;
    // Asked before nearly every cluster query: the columns are read once per state of the file.
    std::shared_ptr<TKV61RT_DBRowCache> holder;
    const std::shared_ptr<const TDBRowSet> columns = TKV61RT_DBRowCache::ReadOnlyRows(
        Connection, QStringLiteral("SELECT name FROM pragma_table_info(?1)"), {Table}, holder);
    for (const QVariantList& row : columns->Rows)
        if (!row.isEmpty() && row.front().toString().compare(Column, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString CheckedColumn(TFDConnection* Connection, const QString& Table, const QString& Column)
{
    if (!IsTableColumn(Connection, Table, Column))
        throw TKV61RT_Exception(QStringLiteral("Column '%1' not in table '%2'").arg(Column, Table));
    return QLatin1Char('"') + Column + QLatin1Char('"');
}

static bool uDBUtils_ReadBlob(TFDConnection* Connection, const QString& ClusterName, const QString& FieldName,
                              QByteArray& Blob)
{
    if (!IsTableColumn(Connection, QStringLiteral("tblAdresMap"), FieldName)) return false;
    TSQLiteStatement st(Connection->Database(),
                        QStringLiteral("SELECT \"%1\" FROM tblAdresMap WHERE Name = ?1").arg(FieldName));
    st.Bind(1, ClusterName);
    if (!st.Step()) return false;
    Blob = st.Column(0).toByteArray();
    return true;
}

static bool uDBUtils_WriteBlob(TFDConnection* Connection, const QString& ClusterName,
                               const QString& FieldName, const QByteArray& Blob)
{
    const QString sql = QStringLiteral("UPDATE tblAdresMap SET \"%1\" = ?1 WHERE Name = ?2").arg(FieldName);
    return Connection->ExecSQL(sql, {Blob, ClusterName}) == 1;
}

void AppendDiagLine(const QString& Msg)
{
    if (!LogFileName().isEmpty()) {
        WriteLogMessage(Msg);
        return;
    }
    QFile f(TKVPaths::DataDir() + QStringLiteral("AppMessages.log"));
    if (!f.open(QIODevice::Append | QIODevice::Text)) return;
    QTextStream(&f) << Msg << QStringLiteral("\r\n");
}

int ReadClusterData(TFDConnection* Connection, const QString& ClusterName, const QString& FieldName,
                    quint8* Buf, int Offset, int Size)
{
    QByteArray blob;
    if (!uDBUtils_ReadBlob(Connection, ClusterName, FieldName, blob)) return -1;
    if (Offset < 0 || Size < 0 || qint64(Offset) + Size > blob.size()) return -1;
    if (Size > 0) std::memcpy(Buf, blob.constData() + Offset, size_t(Size));
    return Size;
}

int WriteBytesToBlob(QByteArray& Blob, const quint8* Buf, int Offset, int Size)
{
    if (Size <= 0 || Offset < 0) return -1;
    if (Offset == 0) {
        Blob = QByteArray(reinterpret_cast<const char*>(Buf), Size);
        return Size;
    }
    if (qint64(Offset) + Size > Blob.size()) return -2;
    std::memcpy(Blob.data() + Offset, Buf, size_t(Size));
    return Size;
}

std::unique_ptr<TDataSet> GetDataSetByClusterName(TFDConnection* Connection, const QString& ClusterName)
{
    if (!Connection || !Connection->Connected()) return nullptr;
    std::unique_ptr<TDataSet> result;
    if (ClusterName.isEmpty())
        Connection->ExecSQL(QStringLiteral("SELECT * FROM tblAdresMap"), result);
    else
        Connection->ExecSQL(QStringLiteral("SELECT * FROM tblAdresMap WHERE Name = ?1"), {ClusterName},
                            result);
    if (result && result->IsEmpty()) result.reset();
    return result;
}

void SaveDataSetToStrings(TDataSet* DataSet, QStringList& Lines)
{
    if (!DataSet || !DataSet->Active()) return;
    Lines << QStringLiteral("[Fields]");
    for (int i = 0; i < DataSet->FieldCount(); ++i)
        Lines << DataSet->Fields(i)->FieldName() + QLatin1Char('=') + QString::number(i);
    Lines << QString() << QStringLiteral("[Data]");
    DataSet->First();
    for (int rec = 0; !DataSet->Eof(); ++rec, DataSet->Next()) {
        QStringList values;
        for (int i = 0; i < DataSet->FieldCount(); ++i)
            values << DataSet->Fields(i)->AsString();
        Lines << QStringLiteral("%1=").arg(rec, 4, 10, QLatin1Char('0')) + values.join(QLatin1Char('|'));
    }
}

int ReadBytesFromDataSet(TDataSet* DataSet, const QString& FieldName, quint8* Buf, int Offset, int Size)
{
    TField* field = DataSet && DataSet->Active() ? DataSet->FindField(FieldName) : nullptr;
    if (!field || !field->IsBlob() || Offset < 0 || Size < 0) return -1;
    const QByteArray blob = field->AsBytes();
    if (qint64(Offset) + Size > blob.size()) return -1;
    if (Size > 0) std::memcpy(Buf, blob.constData() + Offset, size_t(Size));
    return Size;
}

int WriteBytesForDataSet(TDataSet* DataSet, const QString& FieldName, const quint8* Buf, int Offset, int Size)
{
    TField* field = DataSet && DataSet->Active() ? DataSet->FindField(FieldName) : nullptr;
    if (!field || !field->IsBlob() || Size <= 0) return -1;
    QByteArray blob = field->AsBytes();
    const int result = WriteBytesToBlob(blob, Buf, Offset, Size);
    if (result <= 0) return result;
    DataSet->CheckBrowseMode();
    DataSet->Edit();
    field->SetAsBytes(blob);
    DataSet->Post();
    return result;
}

int WriteClusterData(TFDConnection* Connection, const QString& ClusterName, const QString& FieldName,
                     const quint8* Buf, int Offset, int Size)
{
    QByteArray blob;
    if (!uDBUtils_ReadBlob(Connection, ClusterName, FieldName, blob)) return -1;
    const int result = WriteBytesToBlob(blob, Buf, Offset, Size);
    if (result <= 0) return result;
    return uDBUtils_WriteBlob(Connection, ClusterName, FieldName, blob) ? result : -1;
}

int ReadClusterBytes(TFDConnection* Connection, const QString& ClusterName, const QString& FieldName,
                     TBytes& Bytes)
{
    QByteArray blob;
    if (!uDBUtils_ReadBlob(Connection, ClusterName, FieldName, blob)) return -1;
    Bytes = blob;
    return int(Bytes.size());
}

int WriteClusterBytes(TFDConnection* Connection, const QString& ClusterName, const QString& FieldName,
                      const TBytes& Bytes)
{
    if (!IsTableColumn(Connection, QStringLiteral("tblAdresMap"), FieldName)) return -1;
    return uDBUtils_WriteBlob(Connection, ClusterName, FieldName, Bytes) ? int(Bytes.size()) : -1;
}

} // namespace KV61RT::DBUtils
