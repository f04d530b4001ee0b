#pragma once

#include "DynArrays.h"
#include "uBaseTypes.h"

#include <QString>
#include <QVariant>

class QIODevice;
class TDataSet;
class TField;

// Bytes between blob fields, byte arrays, streams and texts, and the same on the record found by key
// fields. Key fields are one text separated by ";", their values one text separated by "|" (a key text
// with another number of values than fields matches no record). Results: the number of bytes moved;
// 0 when no record matches; -1 (reads) or -2 (keyed writes) when there is no field.
namespace KVGlobal {

// -1 for no field, a field that is no blob, or a null value; else the size, with AData the blob's bytes.
int ReadBlobData(TField* Field, TBytes& AData);
// Two upper-case hex digits per byte ("0AFF"), or the decimal values separated by "," ("10,255");
// "" for an empty or unreadable blob.
QString ReadBlobData(TField* Field, bool OutputAsHex);
// 0 for an empty array (the blob is left alone); -1 for no field or a field that is no blob. With
// ChangeState a pending edit is posted first, the record is edited and posted after the write.
int WriteBlobData(TField* Field, const TBytes& AData, bool ChangeState, bool DataAsHex = false);
// The text converted first (CreateDataArray); an empty text writes nothing and answers 0.
int WriteBlobData(TField* Field, const QString& DataStr, bool ChangeState, bool DataAsHex);
// The blob's bytes replace Dest's content (Dest is left at its end); -1 for no field, stream or blob.
int ReadBlobToStream(TField* Field, QIODevice* Dest);
// Posts a pending edit, edits the record, replaces the blob by Source's bytes from its position, posts.
int WriteBlobFromStream(TField* Field, QIODevice* Source);

// V: the key values as a variant array for a locate; null when their number does not fit the fields.
void PrepareDataSet(TDataSet* DataSet, const QString& KeyFields, const QString& KeyValues, QVariant& V);
// AsBlob: the blob's bytes; otherwise the field's value in its raw form (TField::RawData).
int ReadDataToArray(TField* Field, TBytes& AData, const QString& KeyFields, const QString& KeyValues,
                    bool AsBlob);
int WriteDataFromArray(TField* Field, const TBytes& AData, const QString& KeyFields, const QString& KeyValues,
                       bool AsBlob);
int WriteDataFromStream(TField* Field, QIODevice* Source, const QString& KeyFields, const QString& KeyValues);
// OnlyCheck: 1 for a matching record without reading.
int ReadDataToStream(TField* Field, QIODevice* Dest, const QString& KeyFields, const QString& KeyValues,
                     bool OnlyCheck);
QString ReadDataToString(TField* Field, const QString& KeyFields, const QString& KeyValues,
                         const QString& DefValue);
QString ReadDataToString(TDataSet* DataSet, const QString& ValueField, const QString& KeyFields,
                         const QString& KeyValues, const QString& DefValue);
// The "Value" of a settings table's record "Section\Key" (or "Section|Key"); "" unless the dataset is open.
QString ReadDataToStringDef(TDataSet* DataSet, const QString& KeyValues);

void StringArray2VarArray(const TStringDynArray& Values, TVariantDynArray& Dest);
// The bytes of a text of hex pairs, or of decimal values separated by ",". Raises "Invalid data: <v> > 255"
// for a value past a byte and "Not numeric data: <v>" for an item that is no number.
TBytes CreateDataArray(const QString& DataStr, bool DataAsHex);

} // namespace KVGlobal
