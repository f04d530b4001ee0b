/*
 * Copies field contents of a dataset to and from byte arrays and streams, for a record chosen by
 * key. The keyed calls move to that record first and append it if it is missing, even when they
 * only read. Blob writes share one path that edits, replaces and posts, and that cancels the edit
 * before passing an exception on. A negative result means there is nothing usable to copy from or
 * to, 0 means no record or no data, and a positive one is the number of bytes.
 */
#include "uBinUtils.h"

#include "Exception.h"
#include "TDataSet.h"
#include "TField.h"

#include <QBuffer>
#include <QFileDevice>
#include <QIODevice>
#include <QStringList>

namespace DiagEdit {

namespace uBinUtils_impl {

// Empty parts are kept, so "7||x" gives three values, and an empty string gives one empty value.
QVariantList KeyValueList(const QString& KeyValues)
{
    QVariantList values;
    for (const QString& v : KeyValues.split(u'|'))
        values << v;
    return values;
}

// Moves to the keyed record, appending it (key fields set) when there is none; false when it still
// cannot be found.
bool EnsureRecord(TDataSet* ds, const QString& KeyFields, const QString& KeyValues)
{
    const QVariantList values = KeyValueList(KeyValues);
    if (!ds->Locate(KeyFields, values)) {
        const QStringList names = KeyFields.split(u';');
        ds->Append();
        try {
            // Names are split at ; and values at |, so "a;b" with "1|2" sets a to 1 and b to 2. If
            // the counts differ, the surplus is left out.
            for (qsizetype i = 0; i < names.size() && i < values.size(); ++i)
                ds->FieldByName(names[i].trimmed())->SetValue(values[i]);
            ds->Post();
        } catch (...) {
            ds->Cancel();
            throw;
        }
        ds->Refresh();
    }
    // Looks the record up again after the refresh, which also tells whether the new one can be
    // found by its key.
    return ds->Locate(KeyFields, values);
}

void PostPending(TDataSet* ds)
{
    if (ds->State() == dsEdit || ds->State() == dsInsert) ds->Post();
}

// Empties a stream before it takes new content.
void Truncate(QIODevice* Stream)
{
    if (auto* buffer = qobject_cast<QBuffer*>(Stream)) {
        buffer->buffer().clear();
        // Clearing the array does not move the buffer's position; a write from the old one would
        // leave a gap before it.
        buffer->seek(0);
    } else if (auto* file = qobject_cast<QFileDevice*>(Stream)) {
        file->resize(0);
        file->seek(0);
    }
}

// Edits the record, replaces the blob by bytes and posts.
void ReplaceBlob(TField* Field, const QByteArray& bytes)
{
    TDataSet* ds = Field->DataSet();
    // Posts changes already pending, so that the Cancel below undoes only the blob edit.
    PostPending(ds);
    ds->Edit();
    try {
        {
            // The inner block destroys the stream before Post runs.
            std::unique_ptr<QIODevice> blob = ds->CreateBlobStream(Field, bmWrite);
            if (!bytes.isEmpty() && blob->write(bytes) != bytes.size())
                throw Exception(QStringLiteral("Stream write error"), ExceptionKind::Stream);
        }
        ds->Post();
    } catch (...) {
        ds->Cancel();
        throw;
    }
}

} // namespace uBinUtils_impl

int ReadBlobData(TField* Field, QByteArray& Data)
{
    if (!Field || !Field->IsBlob() || Field->IsNull()) return -1;
    const QByteArray bytes = Field->AsBytes();
    // An empty blob returns 0 and leaves Data as the caller passed it.
    if (!bytes.isEmpty()) Data = bytes;
    return int(bytes.size());
}

int WriteBlobData(TField* Field, const QByteArray& Data)
{
    if (!Field || !Field->IsBlob()) return -1;
    uBinUtils_impl::ReplaceBlob(Field, Data);
    return int(Data.size());
}

int ReadDataToArray(TField* Field, QByteArray& Data, const QString& KeyFields, const QString& KeyValues,
                    bool AsBlob)
{
    if (!Field) return -1;
    if (!uBinUtils_impl::EnsureRecord(Field->DataSet(), KeyFields, KeyValues)) return 0;
    if (AsBlob) return ReadBlobData(Field, Data);
    // Unlike the blob path, this replaces Data even when the field holds no bytes.
    Data = Field->RawData();
    return int(Data.size());
}

int WriteDataFromArray(TField* Field, const QByteArray& Data, const QString& KeyFields,
                       const QString& KeyValues, bool AsBlob)
{
    // A missing field gives -2 here, which keeps it apart from the -1 that WriteBlobData returns
    // for a field that is no blob.
    if (!Field) return -2;
    TDataSet* ds = Field->DataSet();
    if (!uBinUtils_impl::EnsureRecord(ds, KeyFields, KeyValues)) return 0;
    if (AsBlob) return WriteBlobData(Field, Data);
    ds->Edit();
    try {
        Field->SetRawData(Data);
        ds->Post();
    } catch (...) {
        ds->Cancel();
        throw;
    }
    return int(Data.size());
}

int ReadDataToStream(TField* Field, QIODevice* Stream, const QString& KeyFields, const QString& KeyValues)
{
    if (!Field) return -1;
    // Checked before the record is ensured, so that a call that can read nothing changes nothing.
    if (!Field->IsBlob() || !Stream) return -1;
    if (!uBinUtils_impl::EnsureRecord(Field->DataSet(), KeyFields, KeyValues)) return 0;
    const QByteArray bytes = Field->AsBytes();
    // An empty blob leaves the stream's old content and position alone.
    if (!bytes.isEmpty()) {
        uBinUtils_impl::Truncate(Stream);
        if (Stream->write(bytes) != bytes.size())
            throw Exception(QStringLiteral("Stream write error"), ExceptionKind::Stream);
    }
    return int(bytes.size());
}

int WriteDataFromStream(TField* Field, QIODevice* Stream, const QString& KeyFields, const QString& KeyValues)
{
    if (!Field) return -2;
    if (!Field->IsBlob() || !Stream) return -1;
    if (!uBinUtils_impl::EnsureRecord(Field->DataSet(), KeyFields, KeyValues)) return 0;
    const qint64 size = Stream->size();
    QByteArray bytes;
    if (size > 0) {
        // size covers the whole stream, but reading starts at the current position, so the caller
        // has to rewind first: 10 bytes with the position at 4 yield only 6, and the call raises.
        bytes = Stream->read(size);
        if (bytes.size() != size) throw Exception(QStringLiteral("Stream read error"), ExceptionKind::Stream);
    }
    uBinUtils_impl::ReplaceBlob(Field, bytes);
    return int(size);
}

} // namespace DiagEdit
