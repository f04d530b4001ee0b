#pragma once

#include "DBTypes.h"
#include "DynArrays.h"
#include "uBaseTypes.h"

#include <QString>
#include <QVariant>
#include <span>

class QBuffer;
class QIODevice;
class QObject;
class TDataSet;
class TField;
class TStrings;

// The toolbox for datasets: blob fields and list texts in fields, records located by several key
// fields, records created or edited through a caller's procedure, walks over every record, collected
// values, the storage tables addressed by "Section|Key" texts and the data-set text format.
// Key fields are one ";"-separated text; key values one value per field (variants), or one text split
// at "|" (else at "\") in the routines that take them as text. Locating is always an exact match.
class TDBUtils
{
public:
    TDBUtils() = delete;

    // --- blobs and list texts ---
    // The blob's size; -1 for no field, a field that is no blob, or a null value.
    static int GetBlobDataSize(TField* FBlob);
    // Size bytes from Offset (Size -1: up to the end) into Dest; returns Size. -1 for no field, a field
    // that is no blob, a size of 0 or below, a range past the end, or a Dest shorter than the range.
    static int ReadBlobData(TField* FBlob, std::span<char> Dest, int Offset, int Size);
    // Reading appends the whole blob to Stream; writing replaces the blob by Stream's size in bytes
    // read from its position (fewer left raise "Stream read error"), posting around the write when
    // DoPost. Returns the bytes copied; -1 for no field, no stream or a field that is no blob.
    static int ReadWriteBlobData(TField* FBlob, QIODevice* Stream, bool DoRead, bool DoPost);
    static int ReadBlobData(TField* FBlob, QIODevice* Dest);
    static int ReadBlobData(TDataSet* DataSet, const QString& FieldName, QIODevice* Dest);
    static int WriteBlobData(TField* FBlob, QIODevice* Source, bool PostBefore);
    static int WriteBlobData(TDataSet* DataSet, const QString& FieldName, QIODevice* Source, bool DoPost);
    // ASize * ACount bytes of AData (-1 when AData is shorter); ASize or ACount 0 or below empties the
    // blob and returns 0.
    static int WriteBlobData(TField* FBlob, std::span<const char> AData, int ASize, int ACount,
                             bool ChangeState);
    static int WriteMemBlobData(TField* FBlob, QBuffer* Stream, bool ChangeState);
    // An empty array returns 0 and leaves the field untouched.
    static int WriteBlobData(TField* FBlob, const TBytes& AData, bool ChangeState);
    static int WriteListText(TField* Field, TStrings* List, bool DoPost);
    static int WriteListText(TDataSet* DataSet, const QString& FieldName, TStrings* List, bool DoPost);
    static int ReadListText(TField* Field, TStrings* List);
    static int ReadListText(TDataSet* DataSet, const QString& FieldName, TStrings* List);

    // --- locating and assigning (key values as variants) ---
    static bool PrepareAndLocateInDataSet(TDataSet* DataSet, const QString& KeyFields,
                                          const QVariantList& KeyValues);
    static TField* LocateRecordAndFindField(TDataSet* DataSet, const QString& KeyFields,
                                            const QVariantList& KeyValues, const QString& FieldName);
    static bool AssignValuesInDataSet(TDataSet* DataSet, const QString& KeyFields,
                                      const QVariantList& KeyValues, bool DoCompare);
    // These three answer false for any error inside and cancel the edit or insert they started; a
    // caller's own pending edit stays.
    static bool SaveObjectToDataSetEx(TDataSet* DS, const QString& KeyFields, const QVariantList& KeyValues,
                                      const TDataSetProc& Proc, bool DoEdit, bool DoCompare);
    static bool SaveObjectToDataSet(TDataSet* DS, const QString& KeyFields, const QVariantList& KeyValues,
                                    const TDataSetProc& Proc);
    static bool LoadSaveObjectInDataSet(TDataSet* DS, const QString& KeyFields, const QVariantList& KeyValues,
                                        const TDataSetProc& Proc, bool DoRead);
    static bool LoadObjectFromDataSet(TDataSet* DS, const QString& KeyFields, const QVariantList& KeyValues,
                                      const TDataSetProc& Proc);
    static bool LoadSaveStringInDataSet(TDataSet* DS, const QString& KeyFields, const QString& DataField,
                                        const QVariantList& KeyValues, QString& Res, bool DoRead,
                                        const TDataSetProc& Proc = {});
    static bool SaveListToDataSet(TDataSet* DS, const QString& KeyFields, const QVariantList& KeyValues,
                                  TStrings* List, const QString& DataField);
    static bool LoadListFromDataSet(TDataSet* DS, const QString& KeyFields, const QVariantList& KeyValues,
                                    TStrings* List, const QString& DataField);
    static int FindRecordsInDataSet(TDataSet* DS, const QString& KeyFields, const QVariantList& KeyValues,
                                    TStrings* List, const QString& DataField, bool DoDelete);
    // 1 found, -2 not found, -1 when the names that are fields do not match the values, 0 for an
    // object that is no dataset.
    static int BatchLocateRecord(QObject* DataObj, const QString& FieldNames, const QVariantList& Values);
    static int BatchCreateLocateVars(QObject* DataObj, const TStringDynArray& FieldNames,
                                     const TStringDynArray& Values, QString& LocateStr, QVariant& LocateVar);
    static int BatchLocateRecordStr(QObject* DataObj, const TStringDynArray& FieldNames,
                                    const TStringDynArray& Values);
    static int SplitStrAndLocateRecord(QObject* DataObj, const QString& KeyStr);

    // --- visiting records and collecting values ---
    // Func on every record (all records without Func); the count of true answers (of records). The
    // position comes back only with SaveBookmark, also after an exception.
    static int ProcessDataSetValues(TDataSet* DataSet, const TDataSetEnableFunc& Func, bool SaveBookmark);
    // These three count the true answers and always restore the position.
    static int ProcessDataSetValuesWithParam(TDataSet* DataSet, void* Param,
                                             const TDataSetParamEnableFunc& Func);
    static int ProcessFieldValues(TField* Fld, const TFieldEnableFunc& Func, bool ForceAsText);
    static int ProcessKeyFieldValues(TField* Key, TField* Fld, const TKeyFieldEnableFunc& Func,
                                     bool ForceAsText);
    static int SaveFieldValuesToList(TDataSet* DataSet, TStrings* List, const QString& FieldName);
    static int GetListItemsFast(TDataSet* DataSet, const QString& FieldName, TStrings* List);
    static int GetListItemsFast2(TDataSet* DataSet, const QString& KeyField, const QString& ValueField,
                                 TStrings* List, QChar Delim);
    static void CollectDataSetValues(TDataSet* DataSet, const QString& KeyField, const QString& ValueField,
                                     const TStringDynArray& KeyValues, TStringDynArray& ResValues,
                                     const QString& Prefix, const QString& DisableField,
                                     const TRefIntVarProc& Proc = {});
    // The number of records copied.
    static int CopyDataSetValues(TDataSet* Src, TDataSet* Dst, const TFieldEnableFunc& Func = {});
    // 0 integer types, 1 float types, -1 others.
    static int GetFloatStatus(TFieldType FieldType);
    // The largest non-null value of an integer or float field; with no values AValue is -2147483646
    // (integers) or the most negative double (floats).
    static bool GetMaxValueFromDataSet(TDataSet* DataSet, const QString& ValueField, double& AValue);

    // --- records by key texts ---
    // V: the key values as a variant array of texts when their number fits the key fields, else null.
    static void PrepareDataSet(TDataSet* DataSet, const QString& KeyFields, const QString& KeyValues,
                               QVariant& V, bool DoAppend);
    static bool PrepareAndLocateInDataSet(TDataSet* DataSet, const QString& KeyFields,
                                          const QString& KeyValues);
    static TField* LocateRecordAndFindField(TDataSet* DataSet, const QString& KeyFields,
                                            const QString& KeyValues, const QString& FieldName);
    static int InitTableData(TDataSet* DataSet, const QString& KeyFields, const QString& KeyValues,
                             const QString& FieldName, int DataSize, quint8 Value);
    static int WriteDataToTable(TDataSet* DataSet, const QString& KeyFields, const QString& KeyValues,
                                const QString& FieldName, QIODevice* Stream);
    static int ReadDataFromTable(TDataSet* DataSet, const QString& KeyFields, const QString& KeyValues,
                                 const QString& FieldName, QIODevice* Stream);
    static int ReadDataToStream(TField* DataField, QIODevice* Stream, const QString& KeyFields,
                                const QString& KeyValues, bool OnlyCheck);
    static QString ReadDataToString(TField* DataField, const QString& KeyFields, const QString& KeyValues,
                                    const QString& DefValue);
    static QString ReadDataToString(TDataSet* DataSet, const QString& ValueField, const QString& KeyFields,
                                    const QString& KeyValues, const QString& DefValue);
    static bool WriteDataAsString(TDataSet* DataSet, const QString& ValueField, const QString& KeyFields,
                                  const QString& KeyValues, const QString& Value);

    // --- storage tables: fields Section, Key and Value ---
    static QString ReadDataToStringDef(TDataSet* DataSet, const QString& KeyValues);
    static QString ReadDataToStringDef(TDataSet* DataSet, const QString& Section, const QString& Key);
    static bool WriteDataAsStringDef(TDataSet* DataSet, const QString& KeyValues, const QString& Value);
    static int ReadWriteDataToStreamDef(TDataSet* DataSet, QIODevice* Stream, bool DoRead,
                                        const QString& KeyValues, const QString& KeyFields);

    // --- the data-set text ---
    static void SaveStringItemsAsIniSection(const TStrings* Src, TStrings* Dst, const QString& Section,
                                            bool InvOrder);
    static QString GetListFieldsStrVal(TDataSet* DataSet, const TStringDynArray& ListFields,
                                       const QString& Separator, const TRefObjBoolFunc& EnableFunc,
                                       bool UseFieldName);
    // SaveBookMark and EnableFunc have no effect: the dataset ends after its last record and every
    // field is written.
    static void SaveDataSetInStrings(TDataSet* Src, TStrings* Dst, bool WithID, QChar Delimiter,
                                     bool SaveBookMark, bool AddSections,
                                     const TRefObjBoolFunc& EnableFunc = {});
    // Writes UTF-8 with a byte-order mark. Temp may be nullptr.
    static void SaveDataSetToFile(const QString& FileName, TDataSet* Src, TStrings* Temp = nullptr);
    static int SetListFieldsStrVal(TDataSet* DataSet, const TStringDynArray& Fields, const QString& Values,
                                   QChar Delimiter);
    // Reads a file with a byte-order mark as UTF-8, one without as Windows-1251. Temp may be nullptr.
    static void LoadDataSetFromFile(const QString& FileName, TDataSet* Dst, TStrings* Temp = nullptr);

    // The names of a ";"-separated field text, trimmed (none for a blank text).
    static TStringDynArray SplitKeyFields(const QString& KeyFields);
    // The key values of a key text (split at "|", else at "\").
    static TStringDynArray SplitKeyValues(const QString& KeyValues);
};
