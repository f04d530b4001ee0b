#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;
class TField;

// Diagrams in and out of blob fields, at the record found by key fields: KeyFields names them separated
// by ";", KeyValues gives their values as text separated by "|". A record that does not exist is
// appended with its key fields set. Results: bytes moved; 0 when the record cannot be found after that;
// -1 (reads, and operations on fields that are no blobs) or -2 (keyed writes) without a field.
namespace DiagEdit {

// -1 for no field, a field that is no blob, or a null blob; else the blob's size, Data filled when the
// size is above 0.
int ReadBlobData(TField* Field, QByteArray& Data);
// -1 for no field or a field that is no blob; else the bytes written (an empty Data leaves the blob
// empty). A pending edit or insert is posted first.
int WriteBlobData(TField* Field, const QByteArray& Data);
// AsBlob: the blob's bytes; otherwise the field's raw value (TField::RawData).
int ReadDataToArray(TField* Field, QByteArray& Data, const QString& KeyFields, const QString& KeyValues,
                    bool AsBlob);
int WriteDataFromArray(TField* Field, const QByteArray& Data, const QString& KeyFields,
                       const QString& KeyValues, bool AsBlob);
// The blob replaces Stream's content; Stream is left at its end.
int ReadDataToStream(TField* Field, QIODevice* Stream, const QString& KeyFields, const QString& KeyValues);
// Stream's bytes from its position replace the blob.
int WriteDataFromStream(TField* Field, QIODevice* Stream, const QString& KeyFields, const QString& KeyValues);

} // namespace DiagEdit
